/*
 * Assembles a load from approved orders and takes orders off a load again, either all of them when
 * it is deleted or just those with nothing loaded. MontarCarga takes the number, inserts the load
 * and moves the orders one by one, and a single refusal undoes everything. In
 * TServicoCarregamento, Excluir locks and validates the load before it changes anything, and both
 * it and RetirarPedidosSemCarga hand each order to EstornarPedido. The small functions before them
 * each run one step on the connection they are given, so they take part in the transaction open
 * there.
 */
#include "UnServicoCarregamento.h"

#include "UnModeloMotorista.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "sales/rules/UnGravacaoPedido.h"

#include <QStringList>

namespace tavoren {

void MarcarCargaMontada(TDatabase& Banco, int Empresa, int Carga, const QString& Historico, const QVariant& Usuario)
{
    ExecutarComando(Banco, QStringLiteral("select f_mudar_status_carga(:0, :1, 'MT', :2, :3)"),
                    QVariantList{Empresa, Carga, Historico, Usuario});
}

// Changes only the link: the order's status stays as it is, and a load it was already on is
// replaced without a test, so the caller has to have judged the order first.
void LigarPedidoCarga(int Carga, int Pedido, int Empresa, TDatabase& Banco)
{
    ExecutarComando(Banco, QStringLiteral("update pv set pvcarcod = :0 where pvcod = :1 and pvempparcod = :2"),
                    QVariantList{Carga, Pedido, Empresa});
}

int NovoCodigoCarga(TDatabase& Banco)
{
    return int(ObterProximoValorSequencia(Banco, QStringLiteral("car_carcod_seq")));
}

// The row locks last until the transaction ends, so this has to be called inside one. The fixed
// code order keeps two transactions over the same orders from each holding a row the other waits
// for.
QList<int> TravarPedidosCarga(int Carga, int Empresa, TDatabase& Banco)
{
    TQuery trava(QStringLiteral("select pvcod from pv where pvcarcod = :0 and pvempparcod = :1 order by pvcod "
                                "for update"));
    // Set before opening, so that the locks belong to the caller's connection and its transaction.
    trava.SetDatabase(&Banco);
    trava.Open(QVariantList{Carga, Empresa});
    QList<int> pedidos;
    for (trava.First(); !trava.Eof(); trava.Next())
        pedidos << trava.Fields(0).AsInteger();
    return pedidos;
}

void BloquearNumeracaoCarga(int Empresa, TDatabase& Banco)
{
    ExecutarComando(Banco, QStringLiteral("select f_travar_numeracao_carga(:0)"), Empresa);
}

int ProximoNumeroCarga(int Empresa, TDatabase& Banco)
{
    return AbrirConsultaValor(Banco, QStringLiteral("select f_proximo_numero_carga(:0)"), Empresa).toInt();
}

TCargaMontada MontarCarga(const TNovaCarga& Carga, const QList<int>& Pedidos, TDatabase& Banco)
{
    // Tested before the transaction starts, so an empty selection takes neither a number nor a
    // lock.
    if (Pedidos.isEmpty())
        throw ECarregamento("Selecione pelo menos um pedido.");
    TCargaMontada r;
    // Its address serves as this function's owner key for the transaction, as "this" does in
    // Excluir; the value is not read.
    static const char dono = 0;
    TControleTransacao::Executar(Banco, &dono, [&] {
        // Comes before any order is touched: taking the numbering lock after order rows could
        // leave two assemblies waiting for each other.
        r.Numero = ProximoNumeroCarga(Carga.Empresa, Banco);
        r.Carga = NovoCodigoCarga(Banco);
        // Read once, so the load and all its orders carry the same time.
        const QDateTime agora = ObterDataHoraServidor(Banco);
        ExecutarComando(Banco,
                        QStringLiteral("insert into car (carcod, carempparcod, carnum, carsta, caracao, cartf, carveicod, "
                                       "carmotparcod, carconferenteparcod, carobs, car_conf_cega_liberado, "
                                       "carcadusuparcod, carcadhorario) values (:0, :1, :2, 'MT', 'CARREGAMENTO VIA "
                                       "PEDIDO BALCAO', 'F', :3, :4, :5, :6, 'N', :7, :8)"),
                        QVariantList{r.Carga, Carga.Empresa, r.Numero, Carga.Veiculo, Carga.Motorista,
                                     Carga.Conferente > 0 ? QVariant(Carga.Conferente) : QVariant(),
                                     Carga.Observacao, Sessao().Usuario, agora});
        MarcarCargaMontada(Banco, Carga.Empresa, r.Carga, QStringLiteral("CARREGAMENTO VIA PEDIDO"), Sessao().Usuario);
        // Each order moves only while it is still approved, on no load, saved (not in typing) and has something
        // loaded: an order another workstation loaded or is altering meanwhile, or one a workstation that died
        // while it was typed left behind, moves nothing, and the whole assembly is refused naming it.
        QStringList recusados;
        // A refusal doesn't end the loop, so the message can name all the refused orders. A code
        // listed twice is refused too: for 10, 11, 10 the second 10 is already "MT" on this load,
        // moves 0 rows and undoes the assembly.
        for (int pedido : Pedidos) {
            const int movidos =
                AbrirConsultaValor(Banco,
                                   QStringLiteral("with m as (update pv set pvsta = 'MT', pvaltusuparcod = :0, "
                                                  "pvalthorario = :1, pvcarcod = :2 where pvcod = :3 and pvempparcod = "
                                                  ":4 and pvsta = 'AA' and pvcarcod is null and coalesce(pvbloq,'N') <> "
                                                  "'S' and ") + QLatin1String(kPedidoForaDeDigitacao)
                                       + QStringLiteral(" and exists (select 1 from pvi where pvipvcod = pvcod and "
                                                        "pvipvempparcod = pvempparcod and pviqtdeatecar > 0) returning 1) "
                                                        "select count(*) from m"),
                                   QVariantList{Sessao().Usuario, agora, r.Carga, pedido, Carga.Empresa})
                    .toInt();
            // The statement counts the rows it updated, so 1 means this order passed every
            // condition and 0 that at least one failed.
            if (movidos == 1)
                ++r.Pedidos;
            else
                recusados << QString::number(pedido);
        }
        // A driver with an old unsettled load is blocked by the load saved for him (he is refused from the next one).
        const int dias = ValorConf(Banco, QStringLiteral("confbloqmotefetpend"), Carga.Empresa).toInt();
        // With the setting at 0 or empty, dias is 0 and the test answers false without a query, so
        // nobody is blocked.
        if (recusados.isEmpty() && Carga.Motorista > 0 && ModeloMotorista(Carga.Motorista, Banco).PossuiPendenciaAcerto(dias))
            ModeloMotorista(Carga.Motorista, Banco).Bloquear();
        // Thrown inside the transaction's function so that the load, its number and the orders
        // already moved are rolled back together.
        if (!recusados.isEmpty())
            throw ECarregamento((QStringLiteral("Os pedidos ") + recusados.join(QStringLiteral(", "))
                                 + QStringLiteral(" não estão mais disponíveis para carregamento."))
                                    .toStdString());
    });
    return r;
}

// Keeps a reference to the connection, which therefore has to outlive this object.
TServicoCarregamento::TServicoCarregamento(int Carga, int Empresa, TDatabase& Banco)
    : m_carga(Carga), m_empresa(Empresa), m_banco(Banco)
{
}

// A status of "MP" is refused with confexccarmap "N" and passes with "S"; "FT" and "EX" are
// refused under either. A load that isn't found has an empty status and passes, which is why
// Excluir tests for the row first.
void TServicoCarregamento::ValidarExclusao()
{
    const bool mapaExclui =
        ValorConf(m_banco, QStringLiteral("confexccarmap"), m_empresa)
            .toString()
            .trimmed()
        == QLatin1String("S");
    const QString status =
        AbrirConsultaValor(m_banco, QStringLiteral("select trim(carsta) from car where carcod = :0 and carempparcod = :1"),
                           QVariantList{m_carga, m_empresa})
            .toString();
    if (status == QLatin1String("FT") || (!mapaExclui && status == QLatin1String("MP")) || status == QLatin1String("EX"))
        throw ECarregamento("Exclusão Cancelada! Este carregamento não mais está disponível para exclusão.");
}

void TServicoCarregamento::Excluir(int Motivo)
{
    TControleTransacao::Executar(m_banco, this, [&] {
        // The load's row locked before its status is judged: two deletions, or a deletion and the invoicing, follow
        // one another.
        if (!ExisteRegistro(m_banco,
                            QStringLiteral("select carcod from car where carcod = :0 and carempparcod = :1 for update"),
                            QVariantList{m_carga, m_empresa}))
            throw ECarregamento("Exclusão Cancelada! Este carregamento não mais está disponível para exclusão.");
        // Judged only after the lock, since a status read earlier could be changed by another
        // transaction before the deletion is written.
        ValidarExclusao();
        // Records reason and user but not the status, which is changed by the function called
        // next.
        ExecutarComando(m_banco,
                        QStringLiteral("update car set cartmecod=:0,caraltusuparcod=:1,caralthorario=now(),"
                                       "caracao='EXCLUSÃO' where carcod=:2 and carempparcod=:3"),
                        QVariantList{Motivo, Sessao().Usuario, m_carga, m_empresa});
        ExecutarComando(m_banco, QStringLiteral("select f_mudar_status_carga(:0, :1, 'EX', 'EXCLUSÃO', :2)"),
                        QVariantList{m_empresa, m_carga, Sessao().Usuario});
        // The list of codes is complete before the first order is released; EstornarPedido clears
        // pvcarcod, the very column by which the orders are found.
        for (const int pedido : TravarPedidosCarga(m_carga, m_empresa, m_banco))
            EstornarPedido(pedido);
    });
}

// An order stays if at least one line has a loaded quantity above 0; lines with 0 or null don't
// count, nor does an order without lines stay. With order 10 at quantities 0 and 0 and order 11 at
// 5 and 0, only 10 is released and returned. Orders in "FT" or "EX" are left alone.
QList<int> TServicoCarregamento::RetirarPedidosSemCarga()
{
    QList<int> retirados;
    TQuery q(QStringLiteral("select pvcod from pv where pvcarcod = :0 and pvempparcod = :1 and pvsta not in "
                            "('FT','EX') and not exists (select 1 from pvi where pvipvcod = pvcod and pvipvempparcod = "
                            "pvempparcod and pviqtdeatecar > 0) order by pvcod"));
    q.SetDatabase(&m_banco);
    q.Open(QVariantList{m_carga, m_empresa});
    for (; !q.Eof(); q.Next())
        retirados << q[u"pvcod"].AsInteger();
    // The codes are already copied, so the query is closed before the updates change the rows it
    // selected.
    q.Close();
    for (int pedido : retirados)
        EstornarPedido(pedido);
    return retirados;
}

// Meant for a list with at least one code: an empty one would give the plural sentence with no
// codes in it.
QString TServicoCarregamento::AvisoRetirados(const QList<int>& Pedidos)
{
    QStringList codigos;
    for (int p : Pedidos)
        codigos << QString::number(p);
    if (codigos.size() == 1)
        return QStringLiteral("O pedido ") + codigos.first()
               + QStringLiteral(" não tem itens carregados e foi retirado do carregamento.");
    return QStringLiteral("Os pedidos ") + codigos.join(QStringLiteral(", "))
           + QStringLiteral(" não têm itens carregados e foram retirados do carregamento.");
}

void TServicoCarregamento::EstornarPedido(int Pedido)
{
    // Read from the logged-in company, while the status setting in the update below comes from the
    // order's own company; this value counts only when that setting is none of A, M or F.
    const bool bloqueia =
        AbrirConsultaValor(m_banco, QStringLiteral("select conf_usa_bloq_pv from conf where confempparcod = :0"),
                           Sessao().Empresa)
            .toString()
            .trimmed()
        == QLatin1String("S");
    // The right-hand sides see the row as it was before the update, so an order on load 50 ends
    // with pvcarcodorig 50 and pvcarcod null in one statement.
    ExecutarComando(m_banco,
                    QStringLiteral("update pv set pvsta = case (select trim(confcarregpvsta) from conf where "
                                   "confempparcod = pvempparcod) when 'A' then 'AA' when 'M' then 'MP' when 'F' then "
                                   "'FT' else :0 end, pvcarcodorig = pvcarcod, pvcarcod = null where pvcod = :1 and "
                                   "pvempparcod = :2"),
                    QVariantList{bloqueia ? QStringLiteral("AB") : QStringLiteral("AA"), Pedido, m_empresa});
    // Has to follow the status update, because it looks for the "FT" that may just have been set.
    // For any other status the subquery is null, which equals no nfpvcod, and no invoice changes.
    ExecutarComando(m_banco,
                    QStringLiteral("update nf set nfcarcod=null where nfpvcod = (select pvcod from pv where pvsta='FT' "
                                   "and pvcod=:0 and pvempparcod = :1) "),
                    QVariantList{Pedido, m_empresa});
}

} // namespace tavoren
