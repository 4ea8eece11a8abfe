/*
 * Records a verdict on discount requests and derives the order's state from it inside one
 * transaction. The keys lead to an order, which is locked and checked; then the requests are
 * updated, all of that order's requests are counted again, and flag, remark, status and totals are
 * written. The sequence matters: the counts must see the new verdicts. A refusal comes back in the
 * result, while a failing statement surfaces as an exception.
 */
#include "UnParecerDesconto.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

namespace tavoren {

TParecerDesconto RegistrarParecer(const QList<int>& Requisicoes, QChar Parecer, const QString& Observacao,
                                  int Usuario, TDatabase& Banco)
{
    TParecerDesconto r;
    const QString chaves = ListaInteiros(Requisicoes);
    TControleTransacao::Executar(Banco, [&] {
        // Cleared inside the body, so a repeated run would start without leftovers. The lowest key
        // picks the order, whatever the list's sequence: for 15 and 12, it is the order of request
        // 12.
        r = {};
        r.Pedido = AbrirConsultaValor(Banco,
                                      QStringLiteral("select descpvpvcod from descpv where descpvcod = any(cast(:0 as "
                                                     "integer[])) order by descpvcod limit 1"),
                                      chaves)
                       .toInt();
        // The order locked before its requests are touched, as every writer of an order takes it first.
        TQuery pv(QStringLiteral("select pvsta, pvcanal from pv where pvcod = :0 for update"));
        pv.SetDatabase(&Banco);
        pv.Open(r.Pedido);
        const QString status = pv.IsEmpty() ? QString() : pv.Fields(0).AsString().trimmed();
        if (r.Pedido <= 0 || pv.IsEmpty())
            r.Recusa = QStringLiteral("O pedido da requisição não existe mais: a decisão não foi gravada.");
        else if (status == QLatin1String("EX"))
            r.Recusa = QStringLiteral("O pedido %1 foi excluído desde a última seleção: a decisão não foi gravada.")
                           .arg(r.Pedido);
        else if (status == QLatin1String("FT"))
            r.Recusa = QStringLiteral("O pedido %1 foi faturado desde a última seleção: a decisão não foi gravada.")
                           .arg(r.Pedido);
        // Leaves only the lambda: the caller still gets the order number and the reason, with
        // Gravado false.
        if (!r.Recusa.isEmpty())
            return;
        const bool balcao = pv.Fields(1).AsString().trimmed() == QLatin1String("BL");
        pv.Close();
        // Only the order's own requests among the keys: a key of another order is no part of this decision.
        ExecutarComando(Banco,
                        QStringLiteral("update descpv set descpvparecer = :0, descpvparecerusuparcod = :1, "
                                       "descpvparecerhorario = now(), descpvparecerobs = :2 where descpvcod = "
                                       "any(cast(:3 as integer[])) and descpvpvcod = :4"),
                        QVariantList{QString(Parecer), Usuario,
                                     Parecer == u'A' ? QVariant(QString()) : QVariant(Observacao), chaves, r.Pedido});
        // A request counts as decided only when its verdict user is above zero, so Usuario must be
        // positive or the rows just updated would still count as pending. Order-level requests
        // have product 0, which nullif turns into null so that no product is joined.
        TQuery contagem(
            QStringLiteral(
                "select count(*) filter (where coalesce(descpvparecerusuparcod, 0) > 0 and descpvparecer = 'A'), "
                "count(*) filter (where coalesce(descpvparecerusuparcod, 0) > 0 and descpvparecer = 'N'), "
                "count(*) filter (where coalesce(descpvparecerusuparcod, 0) = 0), "
                "coalesce(string_agg(left(coalesce(prodes, '') || ' - ' || descpvparecerobs, 254), ' ' order by "
                "descpvcod) filter (where coalesce(descpvparecerobs, '') <> ''), '') "
                "from descpv left join pro on procod = nullif(descpvpviprocod, 0) where descpvpvcod = :0"));
        // Only the requests that carry a remark make up the order's block remark.
        contagem.SetDatabase(&Banco);
        contagem.Open(r.Pedido);
        const int negados = contagem.Fields(1).AsInteger();
        const int pendentes = contagem.Fields(2).AsInteger();
        // One open or denied request is enough to block: with two approved and one pending,
        // pendentes is 1 and pvbloq becomes "S".
        r.Bloqueado = pendentes > 0 || negados > 0;
        const QString obs = r.Bloqueado ? contagem.Fields(3).AsString() : QString();
        // The status depends on the channel alone, even after a denial; the block flag carries the
        // outcome.
        r.Status = balcao ? QStringLiteral("MP") : QStringLiteral("AA");
        ExecutarComando(Banco,
                        QStringLiteral("update pv set pvbloqobs = :0 ,pvbloq = :1 ,pvsta = :2 where pvcod = :3 "),
                        QVariantList{obs, r.Bloqueado ? QStringLiteral("S") : QStringLiteral("N"), r.Status, r.Pedido});
        // The order's totals from its lines.
        const QVariant soma =
            AbrirConsultaValor(Banco, QStringLiteral("select coalesce(sum(pvivltotal), 0) from pvi where pvipvcod = :0"),
                               r.Pedido);
        // All three totals take the same sum, which is 0 for an order without lines.
        ExecutarComando(Banco,
                        QStringLiteral("update pv set pvvltotal = :0, pvvltotalate = :1, pvvltotalatecar = :2 where "
                                       "pvcod = :3"),
                        QVariantList{soma, soma, soma, r.Pedido});
        r.Gravado = true;
    });
    return r;
}

} // namespace tavoren
