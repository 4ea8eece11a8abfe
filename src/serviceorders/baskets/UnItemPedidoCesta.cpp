/*
 * Checks a line typed for a basket order and applies the discount given to the order as a whole.
 * Texts from the screen are turned into scaled integers, so comparisons are exact and free of
 * floating-point rounding. The checks stop at the first failure and return its message with the
 * control to focus. The discount functions change the order only once the typed value has passed,
 * apart from an order without lines, where the percentage form clears the discount.
 */
#include "UnItemPedidoCesta.h"

namespace tavoren {

namespace {

// Text that can't be read counts as 0, so the "<= 0" checks below catch missing and invalid input
// alike.
qint64 numero(const QString& t, qint64 Unidade) { return LerNumeroCesta(t, Unidade).value_or(0); }

} // namespace

TFalhaItemCesta ValidarRepresentanteClienteCesta(int Representante, int Cliente)
{
    if (Representante <= 0)
        return {QStringLiteral("Informe o R.C.A. deste pedido"), QStringLiteral("EditRCA")};
    if (Cliente <= 0)
        return {QStringLiteral("Informe o cliente deste pedido"), QStringLiteral("EditCliente")};
    return {};
}

// The line is changed along the way: blanks filled with "0" remain in it even when a later check
// refuses it.
TFalhaItemCesta ValidarItemCesta(TItemLinhaCesta& l, const TPedidoCesta& Pedido, const TContextoItemCesta& c)
{
    if (numero(l.Produto, kUnidadeQuantidade) <= 0)
        return {QStringLiteral("Informe o produto."), QStringLiteral("EditProduto")};
    if (numero(l.Embalagem, kUnidadeQuantidade) <= 0)
        return {QStringLiteral("Informe a embalagem de venda."), QStringLiteral("EditProduto")};
    if (numero(l.ValorProduto, kUnidadeValor) <= 0)
        return {QStringLiteral("Este produto está sem valor para venda. Escolha outro produto."),
                QStringLiteral("EditVlProduto")};
    // One of the two is enough. With only the price typed, the blank discount becomes "0" just
    // below, and the limit check then has nothing to refuse.
    if (l.ValorVenda.trimmed().isEmpty() && l.DescontoAplicado.trimmed().isEmpty())
        return {QStringLiteral("Informe o valor ou o desconto do produto."), QStringLiteral("EditVlVenda")};
    if (l.DescontoAplicado.trimmed().isEmpty())
        l.DescontoAplicado = QStringLiteral("0");
    const qint64 desconto = numero(l.DescontoAplicado, kUnidadePercentual);
    // A negative discount is a price increase, limited by the line's own percentage. With a limit
    // of 5, -5 passes and -6 is refused with the permitted price range in the message.
    if (desconto < 0 && -desconto > numero(l.PercentualAumento, kUnidadePercentual))
        return {QStringLiteral("Aumento não permitido.\r\n")
                    + FaixaPrecoCesta(numero(l.ValorProduto, kUnidadeValor), numero(l.PercentualDesconto, kUnidadePercentual),
                                      numero(l.PercentualAumento, kUnidadePercentual)),
                QStringLiteral("EditDescAplicado")};
    const qint64 estoque = numero(l.Estoque, kUnidadeQuantidade);
    const qint64 quantidade = numero(l.Quantidade, kUnidadeQuantidade);
    // An operation of status "C" is exempt from this check only; the stock checks under UsaCortes
    // further down don't look at the status.
    if (c.StatusOperacao.trimmed() != QLatin1String("C") && quantidade > estoque && c.TravaEstoque)
        return {QStringLiteral("Essa quantidade é maior que a quantidade disponivel."), QStringLiteral("EditQuantidade")};
    if (l.Quantidade.trimmed().isEmpty())
        l.Quantidade = QStringLiteral("0");
    // Looks for the comma in the text, not at the value, so "2,0" is refused as well as "2,5".
    if (!c.QuantidadeFracionada && l.Quantidade.contains(QLatin1Char(',')))
        return {QStringLiteral("O sistema está configurado para utilizar somente quantidades inteiras.\r\nNão é "
                               "permitido inserir valores fracionados!\r\nSe você deseja trabalhar com quantidades "
                               "fracionadas vá em: \r\nParâmetros -> Parâmetros, na aba Pedidos de venda e marque a "
                               "opção \"usar quantidade fracionada.\" "),
                QStringLiteral("EditQuantidade")};
    if (quantidade <= 0)
        return {QStringLiteral("A quantidade deve ser maior que zero!"), QStringLiteral("EditQuantidade")};
    // With stock 10, a quantity of 10 passes and 12 is refused. Zero stock is reported first, with
    // the focus on the stock box.
    if (!c.UsaCortes) {
        if (estoque <= 0)
            return {QStringLiteral("Este produto precisa ter estoque!"), QStringLiteral("EditEstoque")};
        if (estoque < quantidade)
            return {QStringLiteral("Estoque insuficiente!"), QStringLiteral("EditQuantidade")};
    }
    // The codes were read at the quantity scale, so dividing by the same unit gives back the whole
    // number to compare with the order's rows.
    const int produto = int(numero(l.Produto, kUnidadeQuantidade) / kUnidadeQuantidade);
    const int embalagem = int(numero(l.Embalagem, kUnidadeQuantidade) / kUnidadeQuantidade);
    // An empty order takes any basket. Once it has a line, only the same product in the same
    // packaging is accepted, so the existing basket can be entered again but no second one added.
    if (!Pedido.Linhas.isEmpty()) {
        bool mesma = false;
        for (const TLinhaCesta& r : Pedido.Linhas)
            mesma = mesma || (r.Produto == produto && r.Embalagem == embalagem);
        if (!mesma)
            return {QStringLiteral("O pedido cesta Básica pode possuir apenas uma cesta."), QStringLiteral("EditProduto")};
    }
    return {};
}

TResultadoDescontoCesta DescontoPercentualPedidoCesta(TPedidoCesta& Pedido, const QString& Texto)
{
    if (Pedido.Linhas.isEmpty()) {
        Pedido.ValorDesconto = 0;
        Pedido.TextoPercentualDesconto.clear();
        return {};
    }
    const qint64 q = numero(Texto, kUnidadePercentual);
    // Both sides are in percentage units: 99,99 passes, 100 is refused, and the order is left as
    // it was.
    if (q >= 100 * kUnidadePercentual)
        return {false, QStringLiteral("Só é possível conceder um desconto menor que 100%")};
    const qint64 r = ValorDescontoPercentualCesta(Pedido.SubTotal, q);
    AplicarDescontoPedido(Pedido, r, q);
    return {};
}

// Unlike the percentage form, an order without lines is a refusal here, and the percentage text is
// cleared. Percentual may be null when the caller doesn't need it.
TResultadoDescontoCesta DescontoValorPedidoCesta(TPedidoCesta& Pedido, const QString& Texto, QString* Percentual)
{
    if (Pedido.Linhas.isEmpty()) {
        if (Percentual)
            Percentual->clear();
        return {false, QStringLiteral("Não há nenhum valor a ser descontado")};
    }
    const qint64 r = numero(Texto, kUnidadeValor);
    // The amount must stay below the subtotal: of 50,00, a discount of 49,99 is accepted and 50,00
    // refused. With a subtotal of zero even a zero amount is refused.
    if (Pedido.SubTotal <= r)
        return {false, QStringLiteral("Só é possível conceder um desconto menor que o valor do pedido")};
    const qint64 q = PercentualDescontoValorCesta(Pedido.SubTotal, r);
    AplicarDescontoPedido(Pedido, r, q);
    // The percentage is rescaled to the money unit because the money formatter writes it. The
    // integer division needs kUnidadeValor to be a whole multiple of kUnidadePercentual.
    if (Percentual)
        *Percentual = TextoValorCesta(q * (kUnidadeValor / kUnidadePercentual), true);
    return {};
}

} // namespace tavoren
