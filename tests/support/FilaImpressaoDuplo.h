#pragma once
// A print queue of the machine stood in for: while an object lives, the machine's queue list is `fila` alone and
// the "lp" the text prints start is a script that appends the file it is given to <folder>/<queue>.prn. Also what a
// run of a text print wrote.

#include "framework/routines/ImpressaoTexto.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace tavoren::test {

class TFilaImpressaoDuplo {
public:
    explicit TFilaImpressaoDuplo(QString fila = QStringLiteral("fila_teste")) : m_fila(std::move(fila))
    {
        QFile lp(m_pasta.filePath(QStringLiteral("lp")));
        lp.open(QIODevice::WriteOnly);
        // lp -d <queue> -o raw <file>
        lp.write("#!/bin/sh\n[ \"$1\" = -d ] && [ \"$3\" = -o ] && [ \"$4\" = raw ] || exit 2\ncat \"$5\" >> \"" +
                 QFile::encodeName(m_pasta.path()) + "/$2.prn\"\n");
        lp.close();
        lp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_pasta.path()) + ':' + m_path);
        DefinirFilasImpressao([f = m_fila] { return QStringList{f}; });
    }
    ~TFilaImpressaoDuplo()
    {
        DefinirFilasImpressao({});
        qputenv("PATH", m_path);
    }
    const QString& Fila() const { return m_fila; }
    // What the queue received (every job, in order).
    QByteArray Recebido() const
    {
        QFile f(m_pasta.filePath(m_fila + QStringLiteral(".prn")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QString m_fila;
    QTemporaryDir m_pasta;
    QByteArray m_path;
};

// What a text run to `Porta` wrote of what `Escrever` put into it, the run sent (to a double's queue, or the desktop
// file `Arquivo` when the port is "<Arquivo>").
inline QByteArray TextoImpressao(const QString& Porta, const QString& Arquivo,
                                 const std::function<void(TImpressaoTexto&)>& Escrever)
{
    TImpressaoTexto run(Porta, Arquivo);
    Escrever(run);
    const QByteArray texto = run.Texto();
    run.Fechar();
    return texto;
}

} // namespace tavoren::test
