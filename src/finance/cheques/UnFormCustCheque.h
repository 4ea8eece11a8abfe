#pragma once
// "Custodia de Cheque": the logged-in company's open receivable cheques ('LA') under bound filters; the clerk marks
// cheques (each needs an account and a cost centre), adjusts what was received (discount, interest or the amount
// itself), the payment date and the cheque's data, and "&Gravar" takes the marked ones into custody on the typed
// desk through CustodiarCheques (finance/services/UnCustodiaCheques.h): one 'CR' movement per cheque or, with
// "Agrupa Lançamento", one for all. Marks and edits live in the list only; the service writes the custody's columns
// and only the columns the clerk edited. The descriptions beside the codes and the days late come with the list's
// own statement. See docs/cheques.md.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

class TColumn;
class TCriadorLookupGrid;
class TDBGrid;
class TGridCustomizado;

class TFormCustCheque : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCustCheque(QWidget* parent = nullptr);

    TQuery QueryDoc;
    TDataSource DsDoc;
    TConstrutorTela Componentes{this};

    QToolButton *tbGravar = nullptr, *ToolButton3 = nullptr, *tbSair = nullptr;
    QLineEdit *EditCxCod = nullptr, *EditDoc = nullptr, *EditNF = nullptr, *EditTCCod = nullptr, *EditDev = nullptr,
              *Editnn = nullptr, *EditGrupo = nullptr;
    QCheckBox *CheckAgrupLanc = nullptr, *CheckOutrasCob = nullptr, *CheckQData = nullptr;
    QComboBox* ComboData = nullptr;
    QDateEdit *DTPVenc1 = nullptr, *DTPVenc2 = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    TBarraStatus* StatusLanc = nullptr;

    // The list again from the filters, every value bound; marks and totals start empty.
    void ToolButton3Click();
    // The marked cheques into custody, after the checks and questions; then the list again.
    void tbGravarClick();
    void tbSairClick();
    // A double click marks or unmarks the row (one without account or cost centre is refused).
    void DBGrid1DblClick();
    // The mark column's title: every row with an account marked, or every row unmarked.
    void MarcarTodos();
    // F9: one value into the selected column of the marked rows.
    void AtribuirMesmoValor();

    int Quantidade() const;
    double TotalDocumentos() const;
    double TotalPago() const;

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void aoMudarMarca();
    void aoMudarValores();
    void aoMudarValorPago();
    void aoMudarDataPagamento();
    void totalizar();
    void custodiar();

    TGridCustomizado* m_marcas = nullptr;
    TCriadorLookupGrid* m_celulas = nullptr;
    bool m_recalculando = false;
    bool m_marcandoTodos = false;
    bool m_celulasLigadas = false;
    QDateTime m_agora;
};

const TDeclaracaoTela& DeclaracaoFormCustCheque();

} // namespace tavoren
