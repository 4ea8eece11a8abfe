/*
 * Moves an order between the cash desk and the point-of-sale station, and talks to the station in
 * lines over TCP. MarcarPedidoNoPDV takes the order from MP to EP in a transaction of its own,
 * EnviarPedidoPDV signals the station without touching the database, and DevolverPedidoDoPDV takes
 * the order back to MP. They share no state, so the caller has to keep that order and call the
 * return itself: a failed connection is reported by an exception and changes no status.
 */
#include "UnCaixaBalcaoTEF.h"

#include "UnCaixaBalcao.h"
#include "framework/data/ConversionError.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "sales/rules/UnReservaEstoque.h"

#include <QTcpSocket>

namespace tavoren {

QString SQLPedidosCaixaBalcaoTEF()
{
    // nullif turns a blank name into null, so coalesce moves on from the order's typed name to the
    // trade name and then to pardes.
    return QStringLiteral(
        "select pvcod, pvempparcod, pvcliparcod, "
        "coalesce(nullif(trim(pvnomecliente), ''), nullif(trim(c.parfan), ''), c.pardes) as cliente, "
        "c.parfan as fantasia, r.pardes as rca, pvvltotal, pvvltotalate, pvvltotalatecar, pvsta, pvcadhorario, "
        "locdes as localidade, mundes as cidade, munufsigla as uf, tctdoc as cob, plpgdes as plpg, pvcarcod, "
        "opnfcod, opnfdes, opnfesp, opnfsta, pvcanal, c.parcnpjcpf "
        "from pv "
        "join par c on c.parcod = pvcliparcod "
        "left join par r on r.parcod = pvrcaparcod "
        "left join cli on cliparcod = pvcliparcod "
        "left join mun on muncod = climuncodent "
        "left join loc on loccod = cliloccod "
        "left join tc on tccod = pvtccod "
        "left join plpg on plpgcod = pvplpgcod "
        "left join opnf on opnfcod = pvopnfcod "
        "where pvcanal in ('BL','BR') and pvempparcod = :0 and pvsta in ('MP') "
        "order by pvcod desc");
}

namespace {

[[noreturn]] void foraDoCaixa(int Pedido, const QString& Status)
{
    throw EPedidoForaDoCaixa(Status == QLatin1String("FT")
                                 ? QStringLiteral("O pedido %1 já foi faturado.").arg(Pedido).toStdString()
                                 : QStringLiteral("O pedido %1 não está mais no caixa.").arg(Pedido).toStdString());
}

} // namespace

void MarcarPedidoNoPDV(TDatabase& Banco, int Empresa, int Pedido, int Operacao)
{
    ExigirOperacaoCadastrada(Banco, Operacao);
    TControleTransacao::Executar(Banco, &Banco, [&] {
        const QString status = TravarStatusPedido(Pedido, Empresa, Banco).Status;
        if (status != QLatin1String("MP"))
            foraDoCaixa(Pedido, status);
        ExecutarComando(Banco,
                        QStringLiteral("update pv set pvopnfcod=:0 ,pvsta='EP' where pvcod =:1 and pvempparcod = :2"),
                        QVariantList{Operacao, Pedido, Empresa});
    });
}

void DevolverPedidoDoPDV(TDatabase& Banco, int Empresa, int Pedido)
{
    // The EP condition makes a repeated call harmless: an order that has moved on matches no row
    // and keeps its status.
    ExecutarComando(Banco,
                    QStringLiteral("update pv set pvsta = 'MP' where pvcod = :0 and pvempparcod = :1 and pvsta = 'EP'"),
                    QVariantList{Pedido, Empresa});
}

TRespostaPDV EnviarPedidoPDV(const QString& Host, const QString& Porta, const TEsperaPDV& Espera)
{
    bool ok = false;
    const int porta = Porta.trimmed().toInt(&ok);
    // Checked as an int before it is narrowed to quint16, where 70000 would wrap round to 4464.
    if (!ok || porta <= 0 || porta > 65535)
        throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(Porta));
    QTcpSocket socket;
    socket.connectToHost(Host.trimmed(), quint16(porta));
    // Qt takes a wait of -1 as no time limit, so the value is held at 1 ms or more.
    if (!socket.waitForConnected(std::max(Espera.EsperaMs, 1)))
        throw std::runtime_error(QStringLiteral("Não foi possível conectar ao PDV %1:%2: %3")
                                     .arg(Host)
                                     .arg(porta)
                                     .arg(socket.errorString())
                                     .toStdString());
    socket.write("i!\r\n");
    socket.waitForBytesWritten(std::max(Espera.EsperaMs, 1));
    TRespostaPDV resposta;
    // Silent reads and blank lines both count here, and a line with text does not reset the count.
    // With the defaults a silent but connected station is waited for up to 1000 x 2 s, and the
    // calling thread is blocked meanwhile.
    int vazias = 0;
    while (vazias < Espera.LeiturasVazias) {
        if (!socket.canReadLine() && !socket.waitForReadyRead(Espera.EsperaMs)) {
            ++vazias;
            if (socket.state() != QAbstractSocket::ConnectedState && !socket.canReadLine() && socket.bytesAvailable() == 0)
                break;  // the station hung up: nothing more will come
            continue;
        }
        // One arrival may bring several lines or part of one: the whole lines are drained here,
        // and a partial line stays in the socket until its end arrives.
        while (socket.canReadLine()) {
            const QString linha = QString::fromUtf8(socket.readLine()).trimmed();
            if (linha.isEmpty()) {
                ++vazias;
                continue;
            }
            resposta.Linhas << linha;
            if (linha == QLatin1String("fim")) {
                resposta.Fim = true;
                socket.disconnectFromHost();
                return resposta;
            }
        }
    }
    socket.disconnectFromHost();
    return resposta;
}

} // namespace tavoren
