#pragma once
// The report viewer's Java runtime stood in for by a program that records its arguments (duplos/
// RegistraArgumentos.cpp): while an object lives, the viewer the program starts is that stand-in, and the program's
// folder holds a viewer file ("jasperviewer.jar", empty) so the viewer counts as installed. The file stays: the tests
// of one executable run as parallel processes over the same program folder, and one removing it at its end left
// another's print between its own start and its click without a viewer.

#include "CaminhosTeste.h"
#include "framework/data/PastaPrograma.h"
#include "framework/data/ValoresRegistro.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace tavoren::test {

class TProgramaExternoDuplo {
public:
    TProgramaExternoDuplo()
    {
        qputenv("TAVOREN_REGISTRO_ARGUMENTOS", QFile::encodeName(arquivo()));
        GravarValorRegistro(QStringLiteral("ProgramaJava"), CaminhoCompilacao(TAVOREN_REGISTRA_ARGUMENTOS));
        InstalarVisualizador();
    }
    ~TProgramaExternoDuplo()
    {
        GravarValorRegistro(QStringLiteral("ProgramaJava"), QString());
        qunsetenv("TAVOREN_REGISTRO_ARGUMENTOS");
        qunsetenv("TAVOREN_REGISTRO_FALHA");
    }
    // The next starts end with 1 after writing `saida` to their error output (empty: they succeed again).
    void Falhar(const QString& saida)
    {
        if (saida.isEmpty())
            qunsetenv("TAVOREN_REGISTRO_FALHA");
        else
            qputenv("TAVOREN_REGISTRO_FALHA", saida.toLocal8Bit());
    }
    // Lets the events run until `condicao` holds or `esperaMs` passed (the viewer's end is announced later).
    template <class F> static bool Aguardar(F condicao, int esperaMs = 5000)
    {
        const QDeadlineTimer prazo(esperaMs);
        while (!condicao() && !prazo.hasExpired())
            QTest::qWait(10);
        return condicao();
    }
    // The arguments of the program's last start (waits for it up to five seconds; none: empty).
    QStringList Argumentos(int esperaMs = 5000)
    {
        QFile f(arquivo());
        const QDeadlineTimer prazo(esperaMs);
        while (!f.exists() && !prazo.hasExpired())
            QTest::qWait(10);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        linhas.removeLast();
        f.close();
        f.remove();
        return linhas;
    }

    // The viewer file in the program's folder as it is now (a test that moves the folder after the stand-in was made).
    void InstalarVisualizador()
    {
        const QString v = ArquivoPastaPrograma(QStringLiteral("jasperviewer.jar"));
        if (QFile::exists(v))
            return;
        QFile f(v);
        f.open(QIODevice::WriteOnly);
    }

private:
    QString arquivo() const { return m_pasta.filePath(QStringLiteral("argumentos.txt")); }
    QTemporaryDir m_pasta;
};

} // namespace tavoren::test
