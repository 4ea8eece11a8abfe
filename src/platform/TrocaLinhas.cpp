/*
 * Runs one exchange on asynchronous socket signals: the handlers send the lines, cut the incoming
 * bytes into lines and pass them to the caller, while a local event loop holds TrocarLinhas until
 * terminou is set. One timer covers the connection and each silence after it. A failure is kept as
 * text and thrown only after the loop has ended.
 */
#include "TrocaLinhas.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

#include <stdexcept>

namespace tavoren {

void TrocarLinhas(const TTrocaLinhas& t)
{
    QTcpSocket socket;
    QEventLoop laco;
    QTimer espera;
    espera.setSingleShot(true);
    QString erro;
    bool terminou = false;
    QByteArray pendente;
    const auto falhar = [&](const QString& texto) {
        // The first ending wins: a socket error may be followed by disconnected, which must not
        // replace its text.
        if (terminou)
            return;
        erro = texto;
        terminou = true;
        laco.quit();
    };
    QObject::connect(&espera, &QTimer::timeout, &laco, [&] { falhar(QStringLiteral("Tempo de espera esgotado")); });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &laco, [&](QAbstractSocket::SocketError) {
        if (!terminou)
            falhar(socket.errorString());
    });
    QObject::connect(&socket, &QTcpSocket::connected, &laco, [&] {
        if (t.AoConectar)
            t.AoConectar();
        for (const QString& l : t.Enviar)
            socket.write(l.toUtf8() + "\r\n");
        espera.start(t.Espera);
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, &laco, [&] {
        espera.start(t.Espera);
        pendente += socket.readAll();
        qsizetype fim;
        while (!terminou && (fim = pendente.indexOf('\n')) >= 0) {
            QByteArray linha = pendente.left(fim);
            pendente.remove(0, fim + 1);
            if (linha.endsWith('\r'))
                linha.chop(1);
            // Decoded only once the line is whole, since a read may stop inside a UTF-8 character.
            const QString texto = QString::fromUtf8(linha);
            if (texto == t.Fim) {
                terminou = true;
                laco.quit();
                return;
            }
            if (t.AoLer)
                t.AoLer(texto);
        }
        if (!terminou && pendente.size() > t.LinhaMaxima)
            falhar(QStringLiteral("Linha maior que %1 caracteres").arg(t.LinhaMaxima));
    });
    QObject::connect(&socket, &QTcpSocket::disconnected, &laco,
                     [&] { falhar(QStringLiteral("Conexão encerrada antes do fim")); });
    espera.start(t.Espera);
    socket.connectToHost(t.Host, t.Porta);
    // A failure reported inside connectToHost calls quit before the loop runs, where it has no
    // effect; entering exec then would wait with nothing left to end it.
    if (!terminou)
        laco.exec();
    espera.stop();
    socket.abort();
    if (!erro.isEmpty())
        throw std::runtime_error(erro.toStdString());
}

} // namespace tavoren
