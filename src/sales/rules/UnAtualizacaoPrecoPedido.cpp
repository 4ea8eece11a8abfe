/*
 * Recomputes the line prices of a list of orders, one order after another inside a single
 * transaction. Atualizar opens the transaction and sorts the order codes by what AtualizarPedido
 * returns. AtualizarPedido first goes through the reasons to leave an order alone, then collects
 * the new prices in two parallel lists, writes them with one statement and lets the server derive
 * taxes, freight and totals from the stored lines. That order matters, since each later step reads
 * what an earlier one wrote. The log is a callback that may be left unset.
 */
#include "UnAtualizacaoPrecoPedido.h"

#include "UnGravacaoPedido.h"
#include "UnRegrasPreco.h"
#include "UnReservaEstoque.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnControleTransacao.h"

namespace tavoren {

namespace {

// For the log text alone: the prices sent to the database are the unformatted values.
QString Dinheiro(double Valor)
{
    return FormatFloat(QString::fromLatin1(kFormatoDinheiro), Valor);
}

} // namespace

// Padding and letter case do not matter: " ta " gives "TL", "tl" gives "TL", and an empty channel
// stays empty.
QString CanalPrecoPedido(const QString& CanalAtendimento)
{
    const QString canal = CanalAtendimento.trimmed().toUpper();
    return canal == QLatin1String("TP") || canal == QLatin1String("TA") ? QStringLiteral("TL") : canal;
}

void TAtualizacaoPrecoPedido::Log(const QString& Linha) const
{
    // Calling an empty std::function throws, so a caller that wants no log can leave Registrar
    // unset.
    if (Registrar)
        Registrar(Linha);
}

TResultadoAtualizacaoPreco TAtualizacaoPrecoPedido::Atualizar(const QList<int>& Pedidos)
{
    // Filled by the lambda through its reference. If an order throws, the function is left before
    // the return, so a caller never receives lists describing changes that were rolled back.
    TResultadoAtualizacaoPreco r;
    TControleTransacao::Executar(dbkuo(), [&] {
        for (const int pedido : Pedidos)
            (AtualizarPedido(pedido) ? r.Atualizados : r.Mantidos) << pedido;
    });
    return r;
}

bool TAtualizacaoPrecoPedido::AtualizarPedido(int Pedido)
{
    // The same connection the transaction was opened on; the lock, the reads and the writes of
    // this order all go through it.
    TDatabase& banco = dbkuo();
    Log(QStringLiteral("Atualizando pedido: ") + QString::number(Pedido));
    // Logs the reason, closes the order's block in the log and yields false, so that each refusal
    // below is a single return placed before any write.
    const auto manter = [&](const QString& motivo) {
        Log(QStringLiteral("pedido ") + QString::number(Pedido) + QStringLiteral(" mantido: ") + motivo);
        Log(QString(76, u'-'));
        return false;
    };
    // Locked to the end of the transaction, then read again: what the selection saw may have changed.
    const TStatusPedidoTravado pv = TravarStatusPedido(Pedido, m_empresa, banco);
    if (!pv.Encontrado)
        return manter(QStringLiteral("não encontrado."));
    // The statuses with a word of their own are "FT" and "EX"; another one is logged by its code,
    // for example "situação AP."
    if (pv.Status != QLatin1String("AA") && pv.Status != QLatin1String("MP") && pv.Status != QLatin1String("FN"))
        return manter(pv.Status == QLatin1String("FT")   ? QStringLiteral("faturado.")
                      : pv.Status == QLatin1String("EX") ? QStringLiteral("excluído.")
                                                         : QStringLiteral("situação ") + pv.Status + u'.');
    if (const int usuario = ObterUsuarioEmAlteracao(QStringLiteral("pedido"), Pedido, banco); usuario != 0)
        return manter(QStringLiteral("em alteração por ")
                      + AbrirConsultaValor(banco, QStringLiteral("select pardes from par where parcod = :0"), usuario)
                            .toString()
                            .trimmed()
                      + u'.');
    if (PedidoEmDigitacao(Pedido, m_empresa, banco))
        return manter(QStringLiteral("em digitação."));

    // Read after the refusals, with the order's row already locked. Nulls become 0 or an empty
    // channel, so the pricing call gets plain values.
    const QVariantList o =
        AbrirConsultaValor(banco,
                           QStringLiteral("select pvcliparcod, coalesce(pvparcod, 0), coalesce(pvppcod, 0), "
                                          "coalesce(pvtccod, 0), coalesce(pvca, '') from pv where pvcod = :0 and "
                                          "pvempparcod = :1"),
                           QVariantList{Pedido, m_empresa})
            .toList();
    const int cliente = o.value(0).toInt(), representante = o.value(1).toInt(), plano = o.value(2).toInt();
    const int cobranca = o.value(3).toInt();
    const QString canal = CanalPrecoPedido(o.value(4).toString());
    // Book and column depend on the client, the company and the plan, not on the product, so they
    // are found once per order instead of once per line.
    const int livro = LivroDoCliente(cliente, m_empresa);
    const int coluna = ObterColunaPrecoPlano(cliente, plano);

    // The left join keeps a line whose product is missing from pro: it is still offered for
    // pricing, with an empty description in the log.
    TQuery itens(QStringLiteral("select pviseq, pviprocod, coalesce(pviuvessegcod, 0) as pviuvessegcod, "
                                "coalesce(pviuvecod, 0) as pviuvecod, coalesce(prodes, '') as prodes from pvi "
                                "left join pro on procod = pviprocod where pvipvempparcod = :0 and pvipvcod = :1 "
                                "order by pviseq"));
    itens.SetDatabase(&banco);
    itens.Open(QVariantList{m_empresa, Pedido});
    // Parallel lists: position i of one belongs to position i of the other. Both are appended
    // together below, because the update pairs them by position.
    QList<int> sequencias;
    QList<double> precos;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const int produto = itens[u"pviprocod"].AsInteger();
        Log(QStringLiteral("produto: ") + QString::number(produto) + QStringLiteral(" - ")
            + itens[u"prodes"].AsString().trimmed());
        const double preco = CalcularPrecoVendaEmbalagem(canal, cliente, livro, true, representante, plano, cobranca,
                                                         itens[u"pviuvessegcod"].AsInteger(),
                                                         itens[u"pviuvecod"].AsInteger(), produto, coluna);
        // A line skipped here enters neither list, so the update cannot reach it.
        if (preco <= 0) {
            Log(QStringLiteral("preço: sem preço no livro ") + QString::number(livro)
                + QStringLiteral(", o item mantém o seu."));
            continue;
        }
        Log(QStringLiteral("preço: ") + Dinheiro(preco));
        sequencias << itens[u"pviseq"].AsInteger();
        precos << preco;
    }
    // With no priced line there is nothing to send, but taxes, freight and totals are still
    // recomputed below and the order counts as updated. The unit price is rounded before it is
    // multiplied, so total and unit price agree: a price of 12.34567 is stored as 12.3457, and
    // with 2 attended pvivltotal becomes 24.6914.
    if (!sequencias.isEmpty())
        ExecutarComando(banco,
                        QStringLiteral("update pvi set pvivv = round(a.v, 4), pvivvate = round(a.v, 4), "
                                       "pvi_val_vendido = round(a.v, 4), pvivltab = round(a.v, 4), pvivltotal = "
                                       "pviqtdeate * round(a.v, 4) from unnest(cast(:0 as integer[]), cast(:1 as "
                                       "numeric[])) a(seq, v) where pvipvempparcod = :2 and pvipvcod = :3 and "
                                       "pviseq = a.seq"),
                        QVariantList{ListaInteiros(sequencias), ListaNumeros(precos), m_empresa, Pedido});
    // Must follow the price update: the taxes are computed from the stored sale value and the
    // totals from the stored pvivv.
    AtualizarImpostosItensPedido(banco, m_empresa, Pedido);
    RatearFretePedido(banco, Pedido);
    RecalcularTotaisPedido(banco, m_empresa, Pedido);
    // Read back because the server computed it. pvvtate is the attended value of the lines without
    // freight, so the logged figure can be lower than the order's total with freight.
    const double total = AbrirConsultaValor(banco,
                                            QStringLiteral("select pvvtate from pv where pvcod = :0 and pvempparcod "
                                                           "= :1"),
                                            QVariantList{Pedido, m_empresa})
                             .toDouble();
    Log(QStringLiteral("preço final do pedido: ") + Dinheiro(total));
    Log(QString(76, u'-'));
    return true;
}

} // namespace tavoren
