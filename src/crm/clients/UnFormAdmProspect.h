#pragma once
// "Administração de Prospects": the prospects chosen by the filters (SQLProspects, UnAdmProspect.h), the visits of
// the one at the cursor, and the removal of those marked (ExcluirProspects): a failure is shown naming the prospect
// and the list stays as it was. Components in UnFormAdmProspectTela.cpp.

#include "UnAdmProspect.h"

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

const TDeclaracaoTela& DeclaracaoFormAdmProspect();

class TFormAdmProspect : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAdmProspect(QWidget* parent = nullptr);
    ~TFormAdmProspect() override;

    TQuery QueryCli, QVisitas;
    TDataSource DsCli, DsVisitas;
    TConstrutorTela Componentes{this};
    QTabWidget* PageControl1 = nullptr;
    TDBGrid *DBGrid1 = nullptr, *DBGridVisitas = nullptr;
    QPlainTextEdit* MemoVisita = nullptr;
    QLineEdit *EditCliente = nullptr, *EditVendedor = nullptr, *EditVendedorAlt = nullptr, *EditLocalidade = nullptr,
              *EditMunicipio = nullptr, *EditUF = nullptr, *EditRamo = nullptr, *EditGrupo = nullptr,
              *EditAnimais1 = nullptr, *EditAnimais2 = nullptr, *EditLimite = nullptr;
    QComboBox *ComboEndereco = nullptr, *ComboFlagQtde = nullptr, *ComboDocumento = nullptr, *ComboOrdem = nullptr,
              *ComboDirecao = nullptr;
    QDateEdit *DataIni = nullptr, *DataFim = nullptr;
    QCheckBox* CheckQualquerData = nullptr;
    TGridCustomizado* Marcacao = nullptr;

    TFiltroProspect Filtro() const;
    void tbSelecionarClick();
    // "Excluir": the marked prospects removed; false when the removal was refused.
    bool ToolButton1Click();
    void ComboFlagQtdeChange();

    void FormShow() override;

private:
    void lerVisitas();
};

} // namespace tavoren
