/*
 * Moves a load through its later stages: marking it dispatched, or taking orders or invoices off
 * it and closing it once nothing is left. Each of the three writing operations runs in one
 * transaction that first locks the load's row, so the status it tests cannot change before its own
 * writes are done. Status changes go through one database function, while orders and invoices are
 * updated directly. Refusals are thrown as ECarregamento from inside the transaction, which undoes
 * whatever had been written by then.
 */
#include "UnServicoExpedicaoCarga.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"

#include <QStringList>

namespace tavoren {

namespace {

// The load's status read holding its row to the end of the transaction; '' when there is no such load.
QString travarCarga(TDatabase& Banco, int Empresa, int Carga)
{
    // The "for update" lock lasts until the transaction ends, so this must be called inside one. A
    // blank or null status also comes back as '', the same as a load that does not exist.
    return AbrirConsultaValor(Banco,
                              QStringLiteral("select trim(carsta) from car where carempparcod = :0 and carcod = :1 for "
                                             "update"),
                              QVariantList{Empresa, Carga})
        .toString();
}

// The change is recorded under the session's user, so a session must be set. It opens no
// transaction of its own; the callers already hold the load's row lock.
void mudarStatus(TDatabase& Banco, int Empresa, int Carga, const char* Status, const QString& Texto)
{
    ExecutarComando(Banco, QStringLiteral("select f_mudar_status_carga(:0, :1, :2, :3, :4)"),
                    QVariantList{Empresa, Carga, QString::fromLatin1(Status), Texto, Sessao().Usuario});
}

} // namespace

// Looks for an "AT" row in cars instead of reading car.carsta, so the answer does not depend on
// the load's present status. Called outside a transaction that holds the load, the answer may be
// outdated by the time it is used.
bool CargaExpedida(int Empresa, int Carga, TDatabase& Banco)
{
    return ExisteRegistro(Banco,
                          QStringLiteral("select carscarsta from cars where carscarcod=:0 and carscarempparcod=:1 and "
                                         "carscarsta='AT'"),
                          QVariantList{Carga, Empresa});
}

void ExpedirCarga(int Empresa, int Carga, TDatabase& Banco)
{
    TControleTransacao::Executar(Banco, [&] {
        const QString status = travarCarga(Banco, Empresa, Carga);
        // A missing load gives an empty status and is refused together with an "EX" one; other
        // statuses go on to the next test.
        if (status.isEmpty() || status == QLatin1String("EX"))
            throw ECarregamento("Este carregamento não mais está disponível para expedição.");
        // Judged under the lock: a second workstation waits above and then finds the first one's row.
        if (CargaExpedida(Empresa, Carga, Banco))
            throw ECarregamento("Este carregamento já foi Expedido.");
        mudarStatus(Banco, Empresa, Carga, "AT", QStringLiteral("Carregamento Expedido."));
    });
}

TRetiradaCarga RetirarPedidosCarga(int EmpresaCarga, int Carga, const QList<TPedidoCarga>& Pedidos, TDatabase& Banco)
{
    return TControleTransacao::Executar(Banco, [&] {
        // Stricter than the other two operations: only "MT" passes, which also refuses a missing
        // load, since '' differs from "MT".
        if (travarCarga(Banco, EmpresaCarga, Carga) != QLatin1String("MT"))
            throw ECarregamento("Este carregamento não mais está disponível para alteração.");
        // The setting belongs to the session's company, not the load's. It is read once, so the
        // released orders all get the same status: "AB" when it is "S", otherwise "AA", also when
        // there is no conf row.
        const QString status =
            AbrirConsultaValor(Banco, QStringLiteral(" select conf_usa_bloq_pv from conf where confempparcod = :0 "),
                               Sessao().Empresa)
                        .toString()
                        .trimmed()
                    == QLatin1String("S")
                ? QStringLiteral("AB")
                : QStringLiteral("AA");
        TRetiradaCarga r;
        // The update returns one row per order changed, and that count is added up. An invoiced
        // ("FT") order, or one no longer on this load, adds 0 and is passed over without an error.
        // With three orders asked and one of them "FT", Retirados ends at 2 and the "FT" order
        // keeps the load from being closed.
        for (const TPedidoCarga& p : Pedidos)
            r.Retirados += AbrirConsultaValor(Banco,
                                              QStringLiteral("with m as (update pv set pvsta=:0 ,pvcarcod = null where "
                                                             "pvempparcod =:1 and pvcod =:2 and pvsta<>'FT' and "
                                                             "pvcarcod = :3 returning 1) select count(*) from m"),
                                              QVariantList{status, p.Empresa, p.Pedido, Carga})
                               .toInt();
        // Runs after the updates in the same transaction, so it sees the orders just released. It
        // does not depend on Retirados: a load that already had no orders is closed too.
        if (!ExisteRegistro(Banco, QStringLiteral("select pvcod from pv where pvcarcod = :0 limit 1"), Carga)) {
            mudarStatus(Banco, EmpresaCarga, Carga, "EX",
                        QStringLiteral("Carregamento excluido em 'Retirar pedido de Carregamento'. Não há mais pedidos "
                                       "nesse carregamento."));
            r.Excluida = true;
        }
        return r;
    });
}

TRetiradaCarga RetirarNotasCarga(int Empresa, int Carga, const QList<TNotaRetirada>& Notas, TDatabase& Banco)
{
    return TControleTransacao::Executar(Banco, [&] {
        // Here any status but "EX" is accepted, so invoices can also leave a load that was already
        // dispatched.
        const QString status = travarCarga(Banco, Empresa, Carga);
        if (status.isEmpty() || status == QLatin1String("EX"))
            throw ECarregamento("Este carregamento não mais está disponível para alteração.");
        TRetiradaCarga r;
        QStringList recusadas;
        for (const TNotaRetirada& n : Notas) {
            const QVariantList chave{n.Numero, n.Serie, n.Empresa, n.Parceiro, Carga};
            // An invoice leaves only if it is still on this load and has a payable or receivable
            // title row in cprpg with status "A"; its carrier, vehicle, driver and load ordering
            // are cleared along with the load. Because the load number is part of the condition,
            // an invoice listed twice matches the first time and gives 0 the second, which refuses
            // the whole request.
            const int movidas =
                AbrirConsultaValor(
                    Banco,
                    QStringLiteral(
                        "with m as (update nf set nfpvcarcod = null,nftranspcod = null, nfveicod = null, nfmotcod = "
                        "null,nf_car_ordenacao = null where nfnum =:0 and nfserie =:1 and nfempparcod =:2 and nfparcod "
                        "=:3 and nfpvcarcod = :4 and exists (select 1 from cpr join cprpg on cprpgcprcod = cprcod and "
                        "cprpgcprempparcod = cprempparcod and cprpgsta = 'A' where cprdocnum = nfnum and cprdocserie = "
                        "nfserie and cprdevparcod = nfparcod and cprempparcod = nfempparcod) returning 1) select "
                        "count(*) from m"),
                    chave)
                    .toInt();
            // Refused invoices are gathered as number/series, such as 123/1, and the loop goes on
            // so that the message can name them all at once.
            if (movidas != 1) {
                recusadas << QString::number(n.Numero) + u'/' + n.Serie.trimmed();
                continue;
            }
            ++r.Retirados;
            // Takes the lowest order number found on the invoice's items. When no item has one,
            // the empty result converts to 0 and the order update is skipped.
            const int pedido =
                AbrirConsultaValor(Banco,
                                   QStringLiteral("select nfippcod from nfi where nfinfnum =:0 and nfinfserie =:1 and "
                                                  "nfinfempparcod =:2 and nfinfparcod =:3 and nfippcod > 0 order by "
                                                  "nfippcod limit 1"),
                                   QVariantList{n.Numero, n.Serie, n.Empresa, n.Parceiro})
                    .toInt();
            // The load condition leaves alone an order that has since moved to another load.
            // Unlike the removal of orders, pvsta is kept as it is.
            if (pedido > 0)
                ExecutarComando(Banco,
                                QStringLiteral("update pv set pvcarcod = null where pvcod =:0 and pvempparcod =:1 and "
                                               "pvcarcod = :2"),
                                QVariantList{pedido, n.Empresa, Carga});
        }
        // All or nothing: one refused invoice undoes the removals already made in the loop, so
        // this must stay inside the transaction and ahead of the closing of the load.
        if (!recusadas.isEmpty())
            throw ECarregamento((QStringLiteral("As notas fiscais a seguir não estão mais disponíveis para retirada "
                                                "deste carregamento: ")
                                 + recusadas.join(QStringLiteral(", ")))
                                    .toStdString());
        // Counted after the removals, so invoices just taken off no longer hold the load open.
        if (AbrirConsultaValor(Banco,
                               QStringLiteral("select count(nfnum) from nf where nfempparcod = :0 and nfpvcarcod = :1"),
                               QVariantList{Empresa, Carga})
                .toInt()
            == 0) {
            mudarStatus(Banco, Empresa, Carga, "EX",
                        QStringLiteral("Carregamento excluido em 'Retirar nota de Carregamento'. Não há mais notas "
                                       "nesse carregamento."));
            r.Excluida = true;
        }
        return r;
    });
}

} // namespace tavoren
