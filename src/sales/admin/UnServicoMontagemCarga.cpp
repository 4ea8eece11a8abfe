#include "UnServicoMontagemCarga.h"

#include "UnModeloMotorista.h"
#include "UnServicoCarregamento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"

#include <QStringList>
#include <algorithm>

namespace tavoren {

namespace {

QVariant codigo(int c)
{
    return c > 0 ? QVariant(c) : QVariant();
}

// The setting of the order's own company.
const char* const kSituacaoEmpresaPedido = "(select trim(confcarregpvsta) from conf where confempparcod = pvempparcod)";

} // namespace

EPedidosIndisponiveis::EPedidosIndisponiveis(const QList<int>& Pedidos)
    : ECarregamento(Mensagem(Pedidos).toStdString()), m_pedidos(Pedidos)
{
}

QString EPedidosIndisponiveis::Mensagem(const QList<int>& Pedidos)
{
    QStringList codigos;
    for (int p : Pedidos)
        codigos << QString::number(p);
    const QString fim = QStringLiteral(" para esta montagem de carregamento. Complete seu carregamento e clique "
                                       "novamente em \"Gravar\"");
    if (codigos.size() == 1)
        return QStringLiteral("O pedido ") + codigos.first() + QStringLiteral(" não está disponível") + fim;
    return QStringLiteral("Os pedidos ") + codigos.join(QStringLiteral(", ")) + QStringLiteral(" não estão disponíveis")
           + fim;
}

QString CondicaoPedidoCarregavel(bool ConferenciaCega, bool Desbloqueado)
{
    const QString situacao = QString::fromLatin1(kSituacaoEmpresaPedido);
    // Plain comparisons (no coalesce) so that the planner estimates the free orders well: with its default guess for
    // expressions a list of thousands of orders was read as one row and joined to its items by a scan per order.
    // Any other setting gives null, which no status equals.
    return QStringLiteral("pvsta = (case ") + situacao
           + QStringLiteral(" when 'A' then 'AA' when 'M' then 'MP' when 'F' then 'FT' end) ")
           + (Desbloqueado ? QStringLiteral("and (pvbloq = 'N' or pvbloq is null) ") : QString())
           + (ConferenciaCega ? QStringLiteral("and (case when (select opnfsta from opnf where opnfcod = pvopnfcod) = "
                                               "'C' then true else pv_conf_cega_liberado = 'S' end) = true ")
                              : QString());
}

bool ExigeConferenciaCega(int Empresa, TDatabase& Banco)
{
    return AbrirConsultaValor(Banco,
                              QStringLiteral("select coalesce(conf_usa_conf_cega,'N') = 'S' and "
                                             "coalesce(conf_tipo_conf_cega,0) = 0 from conf where confempparcod = :0"),
                              Empresa)
        .toBool();
}

TCargaGravada GravarMontagemCarga(const TMontagemCarga& Montagem, TDatabase& Banco)
{
    if (Montagem.Carga <= 0 && Montagem.Pedidos.isEmpty())
        throw ECarregamento("O carregamento deve ter ao menos um pedido marcado!");
    TCargaGravada r;
    r.Carga = Montagem.Carga;
    static const char dono = 0;
    TControleTransacao::Executar(Banco, &dono, [&] {
        const int usuario = Sessao().Usuario;
        if (Montagem.Carga <= 0) {
            // The numbering lock first, then the load and its orders.
            r.Numero = ProximoNumeroCarga(Montagem.Empresa, Banco);
            r.Carga = NovoCodigoCarga(Banco);
            ExecutarComando(
                Banco,
                QStringLiteral("insert into car (carcod, carempparcod, carnum, carsta, caracao, carveicod, carmotparcod, "
                               "cartranspparcod, carconferenteparcod, carobs, car_conf_cega_liberado, carcadusuparcod, "
                               "carcadhorario) values (:0, :1, :2, 'MT', 'INSERT-TELA MONTAGEM DE CARREGAMENTO', :3, :4, "
                               ":5, :6, :7, :8, :9, now())"),
                QVariantList{r.Carga, Montagem.Empresa, r.Numero, codigo(Montagem.Veiculo), codigo(Montagem.Motorista),
                             codigo(Montagem.Transportadora), codigo(Montagem.Conferente), Montagem.Observacao,
                             Montagem.ConferenciaCegaLiberada, usuario});
            MarcarCargaMontada(Banco, Montagem.Empresa, r.Carga, QStringLiteral("Carregamento Montado."), usuario);
        } else {
            // The load locked, and judged open again under the lock: a map printed or an invoicing finished since
            // the screen showed it refuses the alteration.
            const QVariantList atual =
                AbrirConsultaValor(Banco,
                                   QStringLiteral("select trim(carsta), carnum, (select coalesce(confexccarmap,'N') "
                                                  "from conf where confempparcod = carempparcod) from car where carcod "
                                                  "= :0 and carempparcod = :1 for update"),
                                   QVariantList{Montagem.Carga, Montagem.Empresa})
                    .toList();
            const QString status = atual.value(0).toString();
            if (atual.isEmpty() || status == QLatin1String("FT") || status == QLatin1String("EX")
                || status == QLatin1String("AT") || (status == QLatin1String("MP") && atual.value(2).toString() != u"S"))
                throw ECarregamento("Este carregamento não mais está disponível para alteração.");
            r.Numero = atual.value(1).toInt();
            ExecutarComando(Banco,
                            QStringLiteral("update car set carveicod = :0, carmotparcod = :1, cartranspparcod = :2, "
                                           "carconferenteparcod = :3, carobs = :4 where carcod = :5 and carempparcod = "
                                           ":6"),
                            QVariantList{codigo(Montagem.Veiculo), codigo(Montagem.Motorista),
                                         codigo(Montagem.Transportadora), codigo(Montagem.Conferente),
                                         Montagem.Observacao, Montagem.Carga, Montagem.Empresa});
        }
        // Each order moves only while it is still loadable and on no load (with something loaded: an order left
        // at its header by a workstation that died while it was typed never goes on); the orders in code order, as
        // every path locks them.
        const QString situacao = QString::fromLatin1(kSituacaoEmpresaPedido);
        const QString mover =
            QStringLiteral("with m as (update pv set pvcarcod = :0, pvsta = case when ") + situacao
            + QStringLiteral(" in ('A','M') then 'MT' else pvsta end, pvvltotalatecar = case when ") + situacao
            + QStringLiteral(" in ('A','M') then (select coalesce(sum(pvivlven * pviqtdeatecar), 0) from pvi where "
                             "pvipvcod = pvcod and pvipvempparcod = pvempparcod) else pvvltotalatecar end where pvcod = "
                             ":1 and coalesce(pvcarcod,0) = 0 and ")
            + CondicaoPedidoCarregavel(ExigeConferenciaCega(Montagem.Empresa, Banco))
            + QStringLiteral("and exists (select 1 from pvi where pvipvcod = pvcod and pvipvempparcod = pvempparcod "
                             "and pviqtdeatecar > 0) returning 1) select count(*) from m");
        QList<int> pedidos = Montagem.Pedidos;
        std::sort(pedidos.begin(), pedidos.end());
        QList<int> recusados;
        for (int pedido : pedidos)
            if (AbrirConsultaValor(Banco, mover, QVariantList{r.Carga, pedido}).toInt() != 1)
                recusados << pedido;
        if (!recusados.isEmpty())
            throw EPedidosIndisponiveis(recusados);
        const QVariantList conf =
            AbrirConsultaValor(Banco,
                               QStringLiteral("select coalesce(confbloqmotefetpend,0), trim(confcarregpvsta) from conf "
                                              "where confempparcod = :0"),
                               Montagem.Empresa)
                .toList();
        // A driver with an old unsettled load is blocked by the load saved for him.
        if (Montagem.Motorista > 0) {
            const ModeloMotorista motorista(Montagem.Motorista, Banco);
            if (motorista.PossuiPendenciaAcerto(conf.value(0).toInt()))
                motorista.Bloquear();
        }
        // A company loading invoiced orders closes the load at once, its invoices taking load, driver and vehicle.
        if (conf.value(1).toString() == QLatin1String("F")) {
            ExecutarComando(Banco, QStringLiteral("select f_mudar_status_carga(:0, :1, 'FT', :2, :3)"),
                            QVariantList{Montagem.Empresa, r.Carga, QStringLiteral("Carregamento faturado."), usuario});
            ExecutarComando(Banco,
                            QStringLiteral("update nf set nfcarcod = pvcarcod, nfmotparcod = carmotparcod, nfveicod = "
                                           "carveicod, nfcarcodorig = pvcarcod from (select pvcod, pvcarcod, "
                                           "carmotparcod, carveicod from pv join car on pvcarcod = carcod where pvcarcod "
                                           "= :0) as u where nfpvcod = pvcod"),
                            r.Carga);
        }
    });
    return r;
}

} // namespace tavoren
