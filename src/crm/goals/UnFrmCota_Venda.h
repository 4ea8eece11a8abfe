#pragma once
// "Cotas de Venda": the quantity each representative may sell of a product, edited in one grid and written at each
// post in its own transaction. A quota typed twice for one representative and product is refused naming both, and
// the row stays in the grid for correction; the components are declared in UnFrmCota_VendaTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QGroupBox;
class QLineEdit;

namespace tavoren {

class TCriadorLookupGrid;
class TDBGrid;

const TDeclaracaoTela& DeclaracaoFrmCota_Venda();

class TFrmCota_Venda : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmCota_Venda(QWidget* parent = nullptr);
    ~TFrmCota_Venda() override;

    TQuery QCota;
    TDataSource DsCota;
    TConstrutorTela Componentes{this};
    TDBGrid* DBGrid1 = nullptr;
    QLineEdit* EditVendedor = nullptr;
    QGroupBox* GroupBoxFiltro = nullptr;

    // The quotas of the representative typed (every quota when none).
    void Carregar();
    // Asks "Deseja realmente excluir esta cota?" and deletes the current quota.
    void ExcluirCota();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void antesGravar(TDataSet& d);
    void gravar(TDataSet& d);
    TCriadorLookupGrid* m_lookups = nullptr;
};

} // namespace tavoren
