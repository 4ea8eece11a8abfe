#pragma once
// The report viewer's Java runtime stood in for by a program that records its arguments (duplos/
// RegistraArgumentos.cpp): while an object lives, the viewer the program starts is that stand-in.

#include "CaminhosTeste.h"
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
    }
    ~TProgramaExternoDuplo()
    {
        GravarValorRegistro(QStringLiteral("ProgramaJava"), QString());
        qunsetenv("TAVOREN_REGISTRO_ARGUMENTOS");
    }
    // The arguments of the program's last start (waits for it up to five seconds; none: empty).
    QStringList Argumentos()
    {
        QFile f(arquivo());
        const QDeadlineTimer prazo(5000);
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

private:
    QString arquivo() const { return m_pasta.filePath(QStringLiteral("argumentos.txt")); }
    QTemporaryDir m_pasta;
};

} // namespace tavoren::test
