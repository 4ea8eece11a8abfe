#pragma once
// "Mala Direta" (key "frmmaladireta"): the clients chosen by locality, sales area, representatives, state,
// municipality, branch, group, client, birthday and last purchase (UnMalaDireta.h), listed with their last order's
// value and last visit's note, exported to a file on the desktop, and printed as address labels on a sheet of
// labels (confgetiq) into a PDF preview. The layout chosen at a print is stored for every company
// (conf.conflay_etiq_maladireta); the layout read last and the next free label stay for the run, so the next print
// goes on from there. Components in UnFrmMalaDiretaTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;

namespace tavoren {

struct TFiltroMalaDireta;

const TDeclaracaoTela& DeclaracaoFrmMalaDireta();

class TFrmMalaDireta : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmMalaDireta(QWidget* parent = nullptr);

    TQuery QueryCli;
    TDataSource DsCli;
    TConstrutorTela Componentes{this};
    QLineEdit *EditLoc = nullptr, *EditAV = nullptr, *EditRca = nullptr, *EditRcaAlt = nullptr, *EditUF = nullptr,
              *EditMun = nullptr, *EditRa = nullptr, *EditGrupo = nullptr, *EditCli = nullptr, *EditDia = nullptr,
              *EditLayout = nullptr, *EditLinha = nullptr, *EditColuna = nullptr;
    QWidget *RGEndereco = nullptr, *RGOrdem = nullptr;
    QComboBox *ComboMes = nullptr, *ComboOrdem = nullptr;
    QDateEdit *DataIni = nullptr, *DataFim = nullptr;
    QCheckBox* CheckQualquerData = nullptr;

    // The criteria as typed; nothing when one is refused (said why).
    std::optional<TFiltroMalaDireta> Filtro() const;
    // "Selecionar": the list by the criteria; false when a criterion was refused and nothing ran.
    bool ToolButton1Click();
    // "Exportar": the file written, '' when none was.
    QString ToolButton4Click();
    // "&Imprimir": one label per listed client from "Linha" and "Coluna" on; "Linha" and "Coluna" then name the next
    // free label.
    void tbNovoClick();
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

    // The next free label and the layout read last, for the run (tests start from a clean run).
    static void EsquecerPosicao();
};

} // namespace tavoren
