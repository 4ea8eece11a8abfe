#pragma once
// The month's printers and prints, shared by its steps: a matrix printer on a pseudo-terminal registered while it
// lives, the print manager answered with the layout it proposes, a desktop file read back, and a print kept page by
// page among the artefacts as the matrix printer lays it out.

#include "framework/data/DataSet.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "printing/manager/UnGerImpr.h"
#include "tests/devices/labels/ImpressoraEtiquetaSimulada.h"
#include "tests/support/PaginasEscP.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace tavoren::cenario {

inline QByteArray ArquivoDesktop(const char* nome)
{
    QFile f(ObterPastaDesktop() + u'/' + QLatin1String(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A print as the matrix printer lays it out, for a user to read: each page under a rule with its number.
inline void GravarPaginas(const QString& arquivo, const QByteArray& bytes)
{
    const test::TImpressoEscP impresso = test::LerEscP(bytes);
    QStringList texto;
    for (int p = 0; p < impresso.Paginas.size(); ++p)
        texto << QStringLiteral("---- página %1 ----").arg(p + 1) << impresso.Paginas[p];
    QFile f(arquivo);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write((texto.join(u'\n') + u'\n').toUtf8());
}

// A matrix printer on a pseudo-terminal, registered under `nome` while it lives (no printer register screen is
// driven yet).
class TImpressoraTerminal {
public:
    explicit TImpressoraTerminal(const QString& nome) : m_nome(nome)
    {
        TQuery q{QStringLiteral("insert into impressora (impr_nome, impr_porta) values (:0, :1)")};
        q.SetParams(QVariantList{m_nome, m_terminal.Porta()});
        q.ExecSQL();
    }
    ~TImpressoraTerminal()
    {
        TQuery q{QStringLiteral("delete from impressora where impr_nome = :0")};
        q.SetParams(QVariantList{m_nome});
        q.ExecSQL();
    }
    QString Porta() const { return m_terminal.Porta(); }
    QByteArray Recebido() { return m_terminal.Recebido(); }

private:
    QString m_nome;
    test::TImpressoraEtiquetaSimulada m_terminal;
};

// The print manager answered with the layout it proposes, or with the one of key `escolhido` picked in its list,
// "&Imprimir"; `layouts` gets the key of the layout printed ("" when the list has no such layout).
inline std::function<int(QWidget&)> ImprimirNoGerenciador(QStringList& layouts, const QString& escolhido = {})
{
    return [&layouts, escolhido](QWidget& w) {
        auto& g = dynamic_cast<TFormGerImpr&>(w);
        if (!escolhido.isEmpty() && !g.QueryLay.Locate(QStringLiteral("gerimprarquivo"), escolhido)) {
            layouts << QString();
            return int(mrCancel);
        }
        layouts << g.QueryLay[u"gerimprarquivo"].AsString();
        g.bbImpr->click();
        return g.ModalResult();
    };
}

} // namespace tavoren::cenario
