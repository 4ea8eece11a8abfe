#pragma once
// The arithmetic of one order line for the order screens: unit value, discount, tax and final values from six
// figures (TPoliticaPVI); and, for the counter order screen, the lines typed held in memory by product and packaging
// with the order's discount total and the flexible-balance test of a header discount (TPVControle over IPedido).
// Display figures: what is written goes through the server's numeric.

#include <QList>
#include <memory>

namespace tavoren {

class TPoliticaPVI {
public:
    double ValorVenda = 0;     // sale value of one packaging
    double ValorTabela = 0;    // table value of one packaging
    double DivisorUnidade = 0; // units in one packaging
    double Quantidade = 0;     // packagings
    double ValorST = 0;        // the line's tax-substitution value
    double ValorIPI = 0;       // the line's IPI value

    // Sale value per unit (the divisor when above 0, else 1).
    double CalcularValorUnitario() const;
    // (table - sale) / table x 100 to two places, halves away from zero; 0 without a table value.
    double CalcularPercentualDesconto() const;
    double CalcularValorDesconto() const;
    // The line's taxes, 0 for a line of no quantity.
    double ObterValorST() const;
    double ObterValorIPI() const;
    // Sale value x quantity plus the line's taxes.
    double CalcularValorTotal() const;
    // One packaging's sale value plus the whole line's taxes (not divided by the quantity).
    double CalcularValorFinalUnitario() const;
};

class IPedido {
public:
    virtual ~IPedido() = default;
    virtual void AtualizarValorDesconto(double Desconto) = 0;
};

struct TPVIBean {
    int Produto = 0;
    int Embalagem = 0;
    double ValorTabela = 0;
    double ValorVenda = 0;
    double Quantidade = 0;
    double CalcularValorDesconto() const { return ValorTabela * Quantidade - Quantidade * ValorVenda; }
};

class TPVControle {
public:
    explicit TPVControle(std::shared_ptr<IPedido> Pedido);

    // A new list: the order's lines (pviqtdeatecar as quantity) of the logged-in company; none for code 0. The
    // order is not told.
    void CarregarItens(int Pedido);
    // The line of that product and packaging replaced by one at the end; the order told the new discount total.
    void GravarItem(int Produto, int Embalagem, double Quantidade, double ValorVenda, double ValorTabela);
    void ExcluirItem(int Produto, int Embalagem);
    const TPVIBean* LocalizarItem(int Produto, int Embalagem) const;
    // Without telling the order.
    void RemoverItem(int Produto, int Embalagem);
    double CalcularTotalDesconto() const;
    // Whether a header discount of `Percentual` over the lines leaves the balance, both in cents, not negative.
    bool ValidarSaldoFlexivel(double Percentual, double Saldo) const;
    const QList<TPVIBean>& Itens() const { return m_itens; }

private:
    std::shared_ptr<IPedido> m_pedido;
    QList<TPVIBean> m_itens;
};

} // namespace tavoren
