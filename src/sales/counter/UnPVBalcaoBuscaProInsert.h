#pragma once
// The counter item dialog "FormPVBalcaoBuscaProInsert": opened modally by the counter sale order for the product
// chosen in the counter product search, it shows the product with its price, stocks, promotion and discounts for the
// order's client, plan and payment type, lets the seller type the quantity and either a sale value or a discount
// rate, shows the final value with the tax substitution (f_retornar_st, its inputs bound), and on Enter in the
// quantity hands everything to the counter screen, which inserts the item. It refuses nothing itself: missing tax
// data is only warned about. Esc closes it with nothing handed over. See docs/counter.md.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"
#include "sales/rules/UnItemPedido.h"

#include <QLabel>

namespace tavoren {

class TFormPVBalcao;

class TFormPVBalcaoBuscaProInsert : public TFormBase {
    Q_OBJECT
public:
    explicit TFormPVBalcaoBuscaProInsert(TFormPVBalcao& Tela, QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QLabel* ImgFotoProduto = nullptr;

    // The product of the counter screen's entry (loaded there from the search's row): price, stocks, promotion,
    // rates, the quantity this order holds of it, the picture; the tax warnings; the quantity's band.
    void CarregarDadosDoItem();
    // The band of the quantity typed (truncated): its rate and value, or the product value back.
    void localizarDescQtde();
    // "Vl.Final": the sale value x quantity plus the tax substitution.
    void calculaSTIPI();
    void EditQtdeKeyUp();
    void EditVlVendaExit();
    void EditPercDescAplicadoExit();
    void bbOrigemPrecoClick();
    void bbDescQtdeClick();
    // The dialog's values into the counter screen's entry, InserirItem there, and the dialog closed either way.
    void Button1Click();

    // F1 opens the dialog's own help context (declared); Esc closes it with nothing handed over (the base's).
    void FormShow() override;

private:
    QLineEdit* edit(const char* Nome) const;
    TFormPVBalcao& m_tela;
    bool m_descontoQtde = false;
};

const TDeclaracaoTela& DeclaracaoFormPVBalcaoBuscaProInsert();

} // namespace tavoren
