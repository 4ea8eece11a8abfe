/*
 * Resolves a port name typed by a person into a device path or a print queue name, or throws
 * EPortaRecusada. Windows names are translated to /dev paths and absolute paths taken as they are;
 * both must then exist as character devices, and the path's name decides between Serial and
 * Dispositivo. Any other text has to pass as a queue name, whose existence is not checked.
 */
#include "PortaDispositivo.h"

#include <QFile>
#include <QRegularExpression>

#include <sys/stat.h>

namespace tavoren {

namespace {

[[noreturn]] void recusar(const QString& porta)
{
    throw EPortaRecusada(QStringLiteral("A porta \"%1\" não é um dispositivo nem uma fila de impressão.").arg(porta));
}

// Sets `terminal` only when it returns true. Regular files, folders and block devices give false.
bool dispositivoCaractere(const QString& caminho, bool& terminal)
{
    struct stat st {};
    if (::stat(QFile::encodeName(caminho).constData(), &st) != 0 || !S_ISCHR(st.st_mode))
        return false;
    // Terminal lines: the serial ports and their USB adapters, and the pseudo-terminals.
    static const QRegularExpression linhas(QStringLiteral("^/dev/(tty\\w*|pts/\\d+|rfcomm\\d+)$"));
    terminal = linhas.match(caminho).hasMatch();
    return true;
}

} // namespace

TPortaResolvida ResolverPorta(const QString& Porta)
{
    const QString porta = Porta.trimmed();
    static const QRegularExpression com(QStringLiteral("^COM(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression lpt(QStringLiteral("^LPT(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fila(QStringLiteral("^[A-Za-z0-9_.@][A-Za-z0-9_.@-]*$"));
    QString caminho;
    // The Windows names: a number the machine cannot have is no queue either.
    if (const auto m = com.match(porta); m.hasMatch()) {
        // Digits too many for an int make toInt() return 0, which the range test refuses.
        const int n = m.captured(1).toInt();
        if (n < 1 || n > 256)
            recusar(Porta);
        // Windows counts from 1, Linux from 0: COM1 is /dev/ttyS0.
        caminho = QStringLiteral("/dev/ttyS%1").arg(n - 1);
    } else if (const auto l = lpt.match(porta); l.hasMatch()) {
        const int n = l.captured(1).toInt();
        if (n < 1 || n > 8)
            recusar(Porta);
        caminho = QStringLiteral("/dev/lp%1").arg(n - 1);
    } else if (porta.startsWith(QLatin1Char('/')))
        caminho = porta;
    if (!caminho.isEmpty()) {
        bool terminal = false;
        if (!dispositivoCaractere(caminho, terminal))
            recusar(Porta);
        return {terminal ? TTipoPorta::Serial : TTipoPorta::Dispositivo, caminho};
    }
    // "." and ".." match the pattern, so they are refused by name; empty text, a leading "-" or an
    // inner "/" fails the pattern itself.
    if (!fila.match(porta).hasMatch() || porta == QLatin1String(".") || porta == QLatin1String(".."))
        recusar(Porta);
    return {TTipoPorta::Fila, porta};
}

} // namespace tavoren
