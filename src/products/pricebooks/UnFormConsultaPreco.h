#pragma once
// "Cotação de Preço" (dispatcher key "formconsultapreco", header "CONSULTA DE PREÇOS"): for one price book, the
// current price of every packaging for sale (of type 'P') of the products the book prices and the filters pass, in
// the eight payment columns of the payment-plan table (plpg, kind 'P'), with the mark-up over the purchase cost,
// exported to a file. Read-only. The eight columns are the packaging simulation's (SQLPrecosColunasPagamento): a
// column whose plan has no factor above 0 quotes the base price, one without a plan is empty.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tavoren {

class TCriadorLookUpDepartamentalizacao;
class TDBGrid;

class TFormConsultaPreco : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConsultaPreco(QWidget* parent = nullptr);

    TQuery QContacao;
    TDataSource DsContacao;
    TConstrutorTela Tela;
    QLineEdit* EditLP = nullptr;
    QComboBox* cbEstoque = nullptr;
    QCheckBox* cbDispVen = nullptr;
    TDBGrid* DBGridPrecos = nullptr;

    void bbSelClick();
    void ToolButton1Click();
    void tbSairClick();

private:
    TCriadorLookUpDepartamentalizacao* m_hierarquia = nullptr;
};

const TDeclaracaoTela& DeclaracaoFormConsultaPreco();

} // namespace tavoren
