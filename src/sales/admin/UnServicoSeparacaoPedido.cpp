/*
 * Moves orders from one status to another and reports which moved and which did not. The two
 * public moves only prepare a statement and its parameters; mover runs it once per order in a
 * single transaction and sorts the codes by the count each run returns. The remaining functions
 * turn such code lists into a print parameter and a message for the user.
 */
#include "UnServicoSeparacaoPedido.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <QStringList>
#include <algorithm>

namespace tavoren {

namespace {

// The statement must return the number of orders it moved. Its placeholders have to stand as
// status, company, order, extra; the first and last are left out when their QVariant is invalid.
TSeparacaoPedidos mover(const QString& sql, const QVariant& status, int Empresa, QList<int> Pedidos, TDatabase& Banco,
                        const QVariant& extra = QVariant())
{
    // One fixed order of row updates keeps two workstations with overlapping lists from waiting on
    // each other in a circle.
    std::sort(Pedidos.begin(), Pedidos.end());
    TSeparacaoPedidos r;
    static const char dono = 0;
    TControleTransacao::Executar(Banco, &dono, [&] {
        // Cleared inside the block, so running the block again would not list an order twice.
        r = {};
        for (int pedido : Pedidos) {
            // Parameters bind in the order they stand in the statement.
            QVariantList p;
            if (status.isValid())
                p << status;
            p << Empresa << pedido;
            if (extra.isValid())
                p << extra;
            // A code given twice is moved the first time and refused the second, since the row has
            // by then left the status the statement asks for.
            if (AbrirConsultaValor(Banco, sql, p).toInt() == 1)
                r.Movidos << pedido;
            else
                r.Recusados << pedido;
        }
    });
    return r;
}

} // namespace

// The statement's parts see the same snapshot, so the update that closes the open pvs row does not
// touch the "MP" row inserted beside it. Both draw on m: an order not matched there changes no
// history.
TSeparacaoPedidos MapearPedidos(int Empresa, const QList<int>& Pedidos, TDatabase& Banco)
{
    // The order's history follows: its open row closed and one "MP" row by the user, only for an order moved.
    return mover(QStringLiteral("with m as (update pv set pvsta = 'MP' where pvempparcod = :0 and pvcod = :1 and pvsta "
                                "= 'AA' returning pvempparcod, pvcod, pvtccod, pvppcod), "
                                "f as (update pvs set pvsdhf = now() where (pvspvempparcod, pvspvcod) in (select "
                                "pvempparcod, pvcod from m) and pvsdhf is null), "
                                "h as (insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, pvsdhi, pvsobs, "
                                "pvspvtccod, pvspvppcod) select pvempparcod, pvcod, :2, 'MP', now(), 'Pedido em "
                                "separação.', pvtccod, pvppcod from m) select count(*) from m"),
                 QVariant(), Empresa, Pedidos, Banco, ObterCodigoUsuario());
}

TSeparacaoPedidos DevolverPedidos(int Empresa, const QList<int>& Pedidos, TDatabase& Banco)
{
    const bool bloqueia =
        AbrirConsultaValor(Banco, QStringLiteral("select coalesce(conf_usa_bloq_pv,'N') from conf where confempparcod = :0"),
                           Empresa)
            .toString()
            .trimmed()
        == QLatin1String("S");
    // The new status is :0 here, which is why it travels as the status argument and binds before
    // company and order.
    return mover(QStringLiteral("with m as (update pv set pvsta = :0, pvcarcod = null where pvempparcod = :1 and pvcod = "
                                ":2 and pvsta = 'MP' returning 1) select count(*) from m"),
                 bloqueia ? QStringLiteral("AB") : QStringLiteral("AA"), Empresa, Pedidos, Banco);
}

QString ParametroMapaPedidos(const QList<int>& Pedidos)
{
    // The leading 0 keeps the list well formed when there are no orders: the result is then
    // "P_PVCOD=0".
    QString lista = QStringLiteral("0");
    for (int p : Pedidos)
        lista += u',' + QString::number(p);
    return QStringLiteral("P_PVCOD=") + lista;
}

// Expects at least one code. Verbo comes in the singular, such as "mapeado", and the plural
// message adds the "s" itself.
QString AvisoPedidosRecusados(const QList<int>& Pedidos, const QString& Verbo)
{
    QStringList codigos;
    for (int p : Pedidos)
        codigos << QString::number(p);
    if (codigos.size() == 1)
        return QStringLiteral("O pedido ") + codigos.first() + QStringLiteral(" não está mais disponível e não foi ")
               + Verbo + u'.';
    return QStringLiteral("Os pedidos ") + codigos.join(QStringLiteral(", "))
           + QStringLiteral(" não estão mais disponíveis e não foram ") + Verbo + QStringLiteral("s.");
}

} // namespace tavoren
