// The one rule of the ports the program writes to: devices and print queues, never a plain file.

#include "platform/PortaDispositivo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

using namespace tavoren;

// Runs a table of port texts through ResolverPorta: accepted rows must return the expected kind
// and path, and refused ones must throw EPortaRecusada with the text quoted in its message. The
// rows lean on a pseudo-terminal and a temporary folder made first, which must outlive the loop.
TEST(PortaDispositivoTest, DevicesAndQueuesTakenAnythingElseRefused)
{
    int mestre = -1, escravo = -1;
    char nome[256] = {};
    // The slave's path exists only while the master end is open, so both descriptors are closed
    // after the last check.
    ASSERT_EQ(::openpty(&mestre, &escravo, nome, nullptr, nullptr), 0);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("lpt1.prn"));
    // The file must exist, so that its row is refused for being a plain file and not for being
    // missing; the temporary QFile closes it at once.
    QFile(arquivo).open(QIODevice::WriteOnly);

    struct Caso {
        QString porta;
        bool aceita;
        // Compared for accepted rows only; refused rows leave this and the path empty.
        TTipoPorta tipo;
        QString caminho;
    };
    const Caso casos[] = {
        {QString::fromLocal8Bit(nome), true, TTipoPorta::Serial, QString::fromLocal8Bit(nome)},
        {QStringLiteral("/dev/null"), true, TTipoPorta::Dispositivo, QStringLiteral("/dev/null")},
        {QStringLiteral("Zebra_LP2844"), true, TTipoPorta::Fila, QStringLiteral("Zebra_LP2844")},
        {QStringLiteral("fiscal@loja.1"), true, TTipoPorta::Fila, QStringLiteral("fiscal@loja.1")},
        {arquivo, false, {}, {}},
        {pasta.path(), false, {}, {}},
        {QStringLiteral("/dev/nao-existe"), false, {}, {}},
        {QStringLiteral("-d"), false, {}, {}},
        {QStringLiteral("../spool/x"), false, {}, {}},
        {QStringLiteral("fila com espaco"), false, {}, {}},
        {QString(), false, {}, {}},
        {QStringLiteral("COM257"), false, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porta.toStdString());
        if (c.aceita) {
            const TPortaResolvida r = ResolverPorta(c.porta);
            EXPECT_EQ(r.Tipo, c.tipo);
            EXPECT_EQ(r.Caminho, c.caminho);
        } else {
            try {
                ResolverPorta(c.porta);
                // Reached only when nothing was thrown; it records the failure and the loop goes
                // on.
                ADD_FAILURE();
            } catch (const EPortaRecusada& e) {
                EXPECT_EQ(e.Mensagem(),
                          QStringLiteral("A porta \"%1\" não é um dispositivo nem uma fila de impressão.").arg(c.porta));
            }
        }
    }
    // The serial lines of the Windows names, when the machine has them.
    if (QFile::exists(QStringLiteral("/dev/ttyS0"))) {
        // Lower case is accepted and the number drops by one: com1 gives ttyS0.
        EXPECT_EQ(ResolverPorta(QStringLiteral("com1")).Caminho, QStringLiteral("/dev/ttyS0"));
    }
    ::close(mestre);
    ::close(escravo);
}
