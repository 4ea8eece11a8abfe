#pragma once
// "Ajuste de Custos" (key "formajustecusto"): the real and purchase costs of the stock rows of products chosen by
// filters, typed in the grid and applied together. The apply is one transaction (TControleTransacao::Executar): the
// changed rows' costs go in one statement through the pricing save's checked write (GravarEstoqueConferido), each
// cost written only while the stock row still holds the cost the grid shows; another station's change stops the
// apply naming product and company, with nothing written and the typed values kept for a new selection.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QComboBox;
class QLineEdit;
class QTabWidget;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

class TFormAjusteCusto : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAjusteCusto(QWidget* parent = nullptr);

    TQuery QueryPro;
    TDataSource DSPro;
    TConstrutorTela Tela;
    QTabWidget* PageControl1 = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    QLineEdit *EditNumRegistros = nullptr, *EditFForCod = nullptr, *EditFDepCod = nullptr, *EditFSecpCod = nullptr;
    QLineEdit *EditFCatCod = nullptr, *EditFScatCod = nullptr, *EditFNCMCod = nullptr, *EditFGTCod = nullptr;
    QLineEdit *EditFCSTPISCod = nullptr, *EditFCECod = nullptr, *EditFApCod = nullptr, *EditFFamCod = nullptr;
    QLineEdit *EditEmpCod = nullptr, *EditEmpDes = nullptr, *EditFBusca = nullptr;
    QComboBox *cbNCM = nullptr, *CBFCampo = nullptr;

    void tbSelecionarClick();
    void bbAplicarClick();
    void tbSairClick() { close(); }
    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

    // The selection's statement with its values, from the filters.
    TTrechoSQL SQLSelecao() const;
    // Rows typed with a new cost not yet applied.
    bool HaAlteracoes();

private:
    void Habilitar(bool Habilitado);
    TGridCustomizado* m_busca = nullptr;
};

const TDeclaracaoTela& DeclaracaoFormAjusteCusto();

} // namespace tavoren
