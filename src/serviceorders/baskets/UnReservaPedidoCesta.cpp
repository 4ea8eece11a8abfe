/*
 * Turns a stored order into a sequence of text lines, sends it to a configured reservation server
 * and returns the non-empty lines of the answer. LerConfigReservaCesta provides the connection
 * settings and client identity, LinhasReservaPedidoCesta reads the order and its rows, and
 * ReservarPedidoCesta runs the exchange. The order must already be stored, because its contents
 * come from the database and not from the screen's record. Failures reach the caller as
 * exceptions.
 */
#include "UnReservaPedidoCesta.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "platform/TrocaLinhas.h"

#include <QSettings>

#include <cmath>
#include <stdexcept>

namespace tavoren {

namespace {

// "########0.00" with '.' for the decimal separator.
QString decimal(double v) { return QString::number(std::round(v * 100.0) / 100.0, 'f', 2); }

// A numeric column's text as the field shows it: whole numbers plain, fractions with ','.
QString quantidade(double v)
{
    // Whole values skip the fraction: 3.0 gives "3", while 2.5 goes through "2.5000" and "2.5" to
    // "2,5". Quantities thus use a comma where decimal() leaves a point.
    if (v == std::floor(v))
        return QString::number(qint64(v));
    QString s = QString::number(v, 'f', 4);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString cnpjMascarado(const QString& Texto)
{
    // Digits are collected first, so a number typed with or without its mask gives the same
    // result. Unless there are exactly 14, the text goes out trimmed but otherwise unchanged.
    QString d;
    for (QChar c : Texto)
        if (c.isDigit())
            d += c;
    if (d.size() != 14)
        return Texto.trimmed();
    return QStringLiteral("%1.%2.%3/%4-%5").arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
}

} // namespace

TConfigReservaCesta LerConfigReservaCesta()
{
    // Absent keys leave host, client and CNPJ empty; port and wait have defaults. An empty host is
    // what ReservarPedidoCesta refuses.
    QSettings s(QStringLiteral("Tavoren"), QStringLiteral("Tavoren"));
    TConfigReservaCesta c;
    c.Host = s.value(QStringLiteral("pvcb_reserva_host")).toString().trimmed();
    c.Porta = quint16(s.value(QStringLiteral("pvcb_reserva_porta"), 55256).toUInt());
    c.Cliente = s.value(QStringLiteral("pvcb_reserva_cliente")).toString().trimmed();
    c.CNPJ = s.value(QStringLiteral("pvcb_reserva_cnpj")).toString().trimmed();
    c.Espera = s.value(QStringLiteral("pvcb_reserva_espera"), 30000).toInt();
    return c;
}

QStringList LinhasReservaPedidoCesta(TDatabase& Banco, int Pedido, int Empresa, const TConfigReservaCesta& c)
{
    const QVariantList p = AbrirConsultaValorPorNumero(
                               Banco,
                               QStringLiteral("select pvcod, coalesce(pvrcaparcod, 0), coalesce(pvvltotal, 0), "
                                              "coalesce(pvopnfcod, 0), coalesce(pvplpgcod, 0), coalesce(pvtccod, 0), "
                                              "coalesce(pvpedcli, ''), coalesce(pvcliparcod, 0), to_char(pvdlanc, "
                                              "'YYYY-MM-DD') from pv where pvcod = :0 and pvempparcod = :1"),
                               QVariantList{Pedido, Empresa})
                               .toList();
    // Without a matching order the first value converts to 0, so this stops before any line is
    // built.
    if (p.value(0).toInt() <= 0)
        throw std::runtime_error("Pedido não encontrado.");
    const int operacao = p.value(3).toInt(), cobranca = p.value(5).toInt();
    // Fields are told apart by position alone, so order and count matter. The representative's
    // code loses its first character and keeps up to seven more: "1234" is sent as "234".
    QStringList l{QStringLiteral("pvcabv2"), QStringLiteral("200"), p.value(1).toString().mid(1, 7),
                  p.value(0).toString(), p.value(0).toString(), decimal(p.value(2).toDouble()), c.Cliente,
                  cnpjMascarado(c.CNPJ), QStringLiteral("1"),
                  operacao == 213 ? QStringLiteral("1") : operacao == 223 ? QStringLiteral("5") : QStringLiteral("0"),
                  p.value(4).toString(), p.value(5).toString()};
    // Only the three kinds the server knows; any other collection type goes without the line.
    if (cobranca >= 1 && cobranca <= 3)
        l << QStringList{QStringLiteral("DH"), QStringLiteral("CH"), QStringLiteral("BK")}.at(cobranca - 1);
    // These lines move up by one when the collection line above is left out.
    l << p.value(6).toString() << QStringLiteral("obs1") << p.value(7).toString() << p.value(8).toString()
      << QStringLiteral("F");
    TQuery q;
    q.SetDatabase(&Banco);
    q.SetSQL(QStringLiteral("select pviprocod, pviqtdeate, pvivlven from pvicb where pvipvcod = :0 and pvipvempparcod "
                            "= :1 order by pviprocod, pviuvecod"));
    q.Open(QVariantList{Pedido, Empresa});
    // Each row adds five lines: the marker, product, attended quantity, sale price and a fixed
    // "0". The price is cut to two decimals here, although the row may store more.
    for (q.First(); !q.Eof(); q.Next())
        l << QStringLiteral("pvdet") << q.Fields(0).AsString() << quantidade(q.Fields(1).AsFloat())
          << decimal(q.Fields(2).AsFloat()) << QStringLiteral("0");
    l << QStringLiteral("pvfim") << QStringLiteral("i!");
    return l;
}

QStringList ReservarPedidoCesta(TDatabase& Banco, int Pedido, int Empresa, const TConfigReservaCesta& c)
{
    if (c.Host.isEmpty())
        throw std::runtime_error("Servidor de reservas não configurado (pvcb_reserva_host).");
    TTrocaLinhas t;
    t.Host = c.Host;
    t.Porta = c.Porta;
    // The lines are built outside the try block, so a missing order keeps its own message and is
    // not reported as a server failure.
    t.Enviar = LinhasReservaPedidoCesta(Banco, Pedido, Empresa, c);
    t.Fim = QStringLiteral("fim");
    t.Espera = c.Espera;
    QStringList resposta;
    // The callback holds a reference to resposta, which therefore has to outlive the exchange.
    t.AoLer = [&resposta](const QString& linha) {
        if (!linha.isEmpty())
            resposta << linha;
    };
    try {
        TrocarLinhas(t);
    } catch (const std::exception& e) {
        // The error text is inserted last, so a "%1" inside it is not taken for a placeholder.
        throw std::runtime_error(QStringLiteral("Não foi possível concluir a reserva do pedido no servidor %1:%2.\r\n%3")
                                     .arg(c.Host)
                                     .arg(c.Porta)
                                     .arg(QString::fromUtf8(e.what()))
                                     .toStdString());
    }
    return resposta;
}

} // namespace tavoren
