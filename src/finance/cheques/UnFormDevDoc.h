#pragma once
// "Devolução de Cheques": the cheques of every company that a desk settled, discounted or holds in custody, listed by
// bound filters; the clerk marks the cheques the bank sent back, gives each its reason (alínea) and return date, and
// "&Gravar" returns them through DevolverCheques (finance/services/UnDevolucaoCheques.h) in one transaction. The
// marks, dates and reasons live in the list only; nothing reaches the database before the service runs. Each row
// keeps its company, under which its history row and debit are written. See docs/returnedcheques.md.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

class TCriadorLookupGrid;
class TDBGrid;
class TGridCustomizado;

class TFormDevDoc : public TFormBase {
    Q_OBJECT
public:
    explicit TFormDevDoc(QWidget* parent = nullptr);

    TQuery QueryDoc;
    TDataSource DsDoc;
    TConstrutorTela Componentes{this};

    QToolButton *tbSelecionar = nullptr, *tbGravar = nullptr, *tbSair = nullptr;
    QLineEdit *EditCxCod = nullptr, *EditCli = nullptr, *EditNF = nullptr, *EditNumCheque = nullptr,
              *EditBanCod = nullptr, *EditAgencia = nullptr, *EditContaCorrente = nullptr;
    QDateEdit *DTPConc = nullptr, *DTPVencDe = nullptr, *DTPVencAte = nullptr, *DtiSit = nullptr, *DtfSit = nullptr;
    QCheckBox *cbQualquerdataDtVenc = nullptr, *cbQualquerDataSit = nullptr;
    QComboBox *cbSituacao = nullptr, *cbOrdem = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    TBarraStatus* StatusBar2 = nullptr;

    // The list built again from the filters, every value bound; the marks and the total start empty.
    void tbSelecionarClick();
    // The marked cheques returned; "Cheque devolvido com sucesso." for each once committed, then the list again.
    void tbGravarClick();
    void tbSairClick();
    // A double click marks the row; on the reason's column only a reason that allows re-presenting the cheque.
    void DBGrid1DblClick();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void devolverMarcados();
    void mostrarTotal(double Total);

    TGridCustomizado* m_marcas = nullptr;
    TCriadorLookupGrid* m_motivos = nullptr;
};

const TDeclaracaoTela& DeclaracaoFormDevDoc();

} // namespace tavoren
