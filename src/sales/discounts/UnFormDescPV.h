#pragma once
// "Desconto de Pedido de Venda" (dispatcher key "formdescpv"): the special discounts granted beforehand to a
// representative, a client and a payment plan (descontopv), which the order screens spend (TServicoAutorizacaoDesconto).
// A discount born available ('D'); once an order used it ('U') it can be neither changed nor deleted, whatever
// screen tries (the data module refuses). Keys from descontopv_descpvcod_seq; the stamps take the server's clock.

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class TDMDescPV : public ModeloBase {
public:
    explicit TDMDescPV(TDataSource* Fonte);
    void AoNovoRegistro(TDataSet& DataSet) override;
    void AntesGravar(TDataSet& DataSet) override;
    void AntesExcluir(TDataSet& DataSet) override;
};

const TDeclaracaoTela& DeclaracaoFormDescPV();

class TFormDescPV : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormDescPV(QWidget* parent = nullptr);
};

} // namespace tavoren
