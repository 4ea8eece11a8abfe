/*
 * Computes an order line's figures from its stored values and keeps the counter order's lines in
 * memory. In TPVControle, GravarItem and ExcluirItem change the list, then sum the whole discount
 * again and pass it to the order, if there is one. CarregarItens and RemoverItem change the list
 * silently.
 */
#include "UnPoliticaPVI.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"

namespace tavoren {

double TPoliticaPVI::CalcularValorUnitario() const
{
    // A sale value of 24.00 with 12 units gives 2.00; a divisor of 0 or less leaves 24.00.
    return ValorVenda / (DivisorUnidade > 0 ? DivisorUnidade : 1);
}

double TPoliticaPVI::CalcularPercentualDesconto() const
{
    // Table 80 and sale 70 give 12.5; a sale above the table value gives a negative percentage.
    return ValorTabela > 0 ? ArredondarDuasCasas((ValorTabela - ValorVenda) / ValorTabela * 100) : 0;
}

double TPoliticaPVI::CalcularValorDesconto() const
{
    return ValorTabela - ValorVenda;
}

double TPoliticaPVI::ObterValorST() const
{
    return Quantidade > 0 ? ValorST : 0;
}

double TPoliticaPVI::ObterValorIPI() const
{
    return Quantidade > 0 ? ValorIPI : 0;
}

double TPoliticaPVI::CalcularValorTotal() const
{
    return ValorVenda * Quantidade + ValorST + ValorIPI;
}

double TPoliticaPVI::CalcularValorFinalUnitario() const
{
    return ValorVenda + ObterValorST() + ObterValorIPI();
}

TPVControle::TPVControle(std::shared_ptr<IPedido> Pedido) : m_pedido(std::move(Pedido)) {}

void TPVControle::CarregarItens(int Pedido)
{
    // Cleared before the code is tested, so lines of an earlier order never remain.
    m_itens.clear();
    if (Pedido <= 0)
        return;
    TQuery q(QStringLiteral("select pviprocod, pviuvecod, pvivltab, pvivlven, pviqtdeatecar from pvi where pvipvcod "
                            "= :0 and pvipvempparcod = :1 order by pviseq"));
    q.Open(QVariantList{Pedido, Sessao().Empresa});
    for (q.First(); !q.Eof(); q.Next())
        m_itens.append({q[u"pviprocod"].AsInteger(), q[u"pviuvecod"].AsInteger(), q[u"pvivltab"].AsFloat(),
                        q[u"pvivlven"].AsFloat(), q[u"pviqtdeatecar"].AsFloat()});
}

void TPVControle::GravarItem(int Produto, int Embalagem, double Quantidade, double ValorVenda, double ValorTabela)
{
    // Without this removal LocalizarItem would keep returning the older line, as it stops at the
    // first match.
    RemoverItem(Produto, Embalagem);
    // The values follow the member order of TPVIBean, table before sale, the reverse of the
    // parameters.
    m_itens.append({Produto, Embalagem, ValorTabela, ValorVenda, Quantidade});
    if (m_pedido)
        m_pedido->AtualizarValorDesconto(CalcularTotalDesconto());
}

void TPVControle::ExcluirItem(int Produto, int Embalagem)
{
    RemoverItem(Produto, Embalagem);
    if (m_pedido)
        m_pedido->AtualizarValorDesconto(CalcularTotalDesconto());
}

// The pointer leads into m_itens, so it must not be kept across a change to the list.
const TPVIBean* TPVControle::LocalizarItem(int Produto, int Embalagem) const
{
    for (const TPVIBean& i : m_itens)
        if (i.Produto == Produto && i.Embalagem == Embalagem)
            return &i;
    return nullptr;
}

void TPVControle::RemoverItem(int Produto, int Embalagem)
{
    for (qsizetype i = 0; i < m_itens.size(); ++i)
        if (m_itens[i].Produto == Produto && m_itens[i].Embalagem == Embalagem) {
            m_itens.removeAt(i);
            return;
        }
}

double TPVControle::CalcularTotalDesconto() const
{
    double total = 0;
    for (const TPVIBean& i : m_itens)
        total += i.CalcularValorDesconto();
    return total;
}

bool TPVControle::ValidarSaldoFlexivel(double Percentual, double Saldo) const
{
    double tabela = 0, liquido = 0;
    for (const TPVIBean& i : m_itens) {
        tabela += i.ValorTabela * i.Quantidade;
        liquido += i.Quantidade * i.ValorTabela * (1 - Percentual / 100);
    }
    // Both to cents through their text, as they are shown.
    const auto centavos = [](double v) { return ConverterTextoNumero(FormatFloat(QStringLiteral("#,##0.00"), v)); };
    // Two packagings at 50.00 with 10 percent need 10.00: a balance of 10.00 passes and 9.99
    // fails. The -0.001 absorbs floating-point residue, well below one cent.
    return centavos(Saldo) - centavos(tabela - liquido) >= -0.001;
}

} // namespace tavoren
