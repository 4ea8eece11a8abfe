/*
 * Puts the recovery's notices and questions to the user as message boxes and switches the busy
 * cursor.
 */
#include "RecuperacaoConexaoTela.h"

#include "EventosMensagem.h"

#include <QApplication>
#include <QCursor>

namespace tavoren {

void TRecuperacaoConexaoTela::Restabelecida(const QString& mensagem) { MostrarMensagem(mensagem, tmAdvertencia); }

bool TRecuperacaoConexaoTela::ContinuarTentando(const QString& mensagem)
{
    return MostrarMensagem(mensagem, tmConfirmacao) == mrYes;
}

bool TRecuperacaoConexaoTela::EntrarNovamente(const QString& mensagem)
{
    MostrarMensagem(mensagem, tmAdvertencia);
    return Entrar && Entrar();
}

void TRecuperacaoConexaoTela::Aguardando(bool aguardando)
{
    // Override cursors stack, so a repeated state is skipped: two waits in a row push one cursor,
    // and the single restore removes it.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || aguardando == m_cursor)
        return;
    m_cursor = aguardando;
    if (aguardando)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QApplication::restoreOverrideCursor();
}

} // namespace tavoren
