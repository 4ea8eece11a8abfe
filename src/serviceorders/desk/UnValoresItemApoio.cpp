/*
 * Computes item totals, discount rates and sale values in integers, dividing by 1000 for
 * quantities and by 10000 for rates. The two list functions change the items in place through the
 * same single-item conversions, and both take the header discount from the finished items rather
 * than from the rate, so header and lines agree after rounding.
 */
#include "UnValoresItemApoio.h"

#include "sales/rules/UnGravacaoPedido.h"

#include <algorithm>

namespace tavoren {

QString CanalPrecoApoio()
{
    return QStringLiteral("TL");
}

qint64 TValorItemApoio::Total() const
{
    // 2500 thousandths at 1999 cents is 4997.5, which becomes 4998.
    return MultiplicarDividir(Quantidade, ValorVenda, 1000);
}

qint64 TValorItemApoio::TotalTabela() const
{
    return MultiplicarDividir(Quantidade, ValorTabela, 1000);
}

qint64 DescontoValorVendaApoio(qint64 ValorTabela, qint64 ValorVenda)
{
    // Table 2000 sold at 1800 gives 200 * 10000 / 2000 = 1000, that is 10 %. The test also avoids
    // a division by zero.
    return ValorTabela > 0 ? MultiplicarDividir(ValorTabela - ValorVenda, 10000, ValorTabela) : 0;
}

qint64 ValorVendaDescontoApoio(qint64 ValorTabela, qint64 Desconto)
{
    return ValorTabela - MultiplicarDividir(ValorTabela, Desconto, 10000);
}

bool DescontoAcimaPermitido(qint64 Desconto, qint64 LimiteUsuario, qint64 DescontoTabela, qint64 RegiaoVendedor,
                            qint64 RegiaoUsuario)
{
    // The user's limit replaces the others even when it is lower: with a limit of 500, a discount
    // of 700 is refused although the book allows 1000. A discount equal to the limit passes.
    if (LimiteUsuario > 0)
        return Desconto > LimiteUsuario;
    return Desconto > std::max({DescontoTabela, RegiaoVendedor, RegiaoUsuario});
}

namespace {

qint64 DescontoCabecalho(const QList<TValorItemApoio>& Itens)
{
    qint64 tabela = 0, venda = 0;
    for (const TValorItemApoio& i : Itens) {
        tabela += i.TotalTabela();
        venda += i.Total();
    }
    return tabela - venda;
}

} // namespace

qint64 RatearDescontoItensApoio(QList<TValorItemApoio>& Itens, qint64 Percentual)
{
    qint64 tabela = 0;
    for (const TValorItemApoio& i : Itens)
        tabela += i.TotalTabela();
    // The target rounds once over the whole order, while each unit value below rounds by itself;
    // the gap between the two is what gets corrected. Example at 10 %: 3 units at 105 and 1 unit
    // at 100 total 415, so the target is 373, but the units become 94 and 90, which sum to 372.
    const qint64 alvo = tabela - MultiplicarDividir(tabela, Percentual, 10000);
    qint64 soma = 0;
    for (TValorItemApoio& i : Itens) {
        i.ValorVenda = ValorVendaDescontoApoio(i.ValorTabela, Percentual);
        soma += i.Total();
    }
    // The difference in whole cents per unit: an item of whole quantity q takes it when q divides it.
    if (const qint64 diferenca = alvo - soma; diferenca != 0 && !Itens.isEmpty()) {
        // In that example the missing cent is 1000 thousandths: it does not divide by 3000 but
        // does by 1000, so the second item goes from 90 to 91.
        auto it = std::find_if(Itens.begin(), Itens.end(), [diferenca](const TValorItemApoio& i) {
            return i.Quantidade > 0 && (diferenca * 1000) % i.Quantidade == 0;
        });
        // With no exact taker the first item's correction is rounded and a difference can remain:
        // 1 cent over 3 units rounds to 0.
        TValorItemApoio& item = it != Itens.end() ? *it : Itens.first();
        if (item.Quantidade > 0)
            item.ValorVenda += MultiplicarDividir(diferenca, 1000, item.Quantidade);
    }
    // Summed again from the items because the target may not have been reached.
    return DescontoCabecalho(Itens);
}

qint64 ReprecificarItensApoio(QList<TValorItemApoio>& Itens, const std::function<qint64(int Indice)>& NovoPreco)
{
    for (int n = 0; n < Itens.size(); ++n) {
        TValorItemApoio& i = Itens[n];
        // The old rate must be read before ValorTabela is overwritten. An item of 2000 sold at
        // 1800 carries 1000, so a new table value of 2500 sells at 2250. An old table value of 0
        // gives rate 0, so the item sells at the new table value.
        const qint64 desconto = DescontoValorVendaApoio(i.ValorTabela, i.ValorVenda);
        i.ValorTabela = NovoPreco(n);
        i.ValorVenda = ValorVendaDescontoApoio(i.ValorTabela, desconto);
    }
    return DescontoCabecalho(Itens);
}

} // namespace tavoren
