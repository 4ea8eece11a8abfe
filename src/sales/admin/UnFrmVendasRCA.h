#pragma once
// "Manutenção de Vendas por RCA" (key "frmvendasrca"): the logged-in company's invoiced sales of a period (orders
// of the sale operation types with an invoice that is not cancelled), optionally of one representative, and the
// correction of the representative a sale is credited to. Only the "RCA Venda" column is edited; the change is
// written to the order and to its invoice together, in one transaction, and a representative that is not active
// is refused before anything is written.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QDateEdit;
class QLineEdit;

namespace tavoren {

class TDBGrid;
class TCodigosGrade;
class TGridCustomizado;

class TFrmVendasRCA : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmVendasRCA(QWidget* parent = nullptr);

    TUpdateSQL UpdateVendas;
    TQuery QueryVendas;
    TDataSource DsVendas;
    TConstrutorTela Componentes{this};
    QLineEdit *EditRCA = nullptr, *EditRCADes = nullptr;
    QDateEdit *DTPInicio = nullptr, *DTPFim = nullptr;
    TDBGrid* DBGrid1 = nullptr;

    // "&Selecionar": the list of the filter.
    void ToolButton1Click();
    void tbSairClick();
    void EditRCAChange();
    void QueryVendasBeforePost(TDataSet& DataSet);
    void QueryVendasAfterPost(TDataSet& DataSet);
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    TCodigosGrade* m_codigos = nullptr;
    TGridCustomizado* m_busca = nullptr;
};

const TDeclaracaoTela& DeclaracaoFrmVendasRCA();

} // namespace tavoren
