/*
 * Confirms an action by a password typed in a modal dialog, and passes requests for a supervisor's
 * credentials to one process-wide callback that must be installed first.
 */
#include "EventosAutorizacao.h"

#include "EventosMensagem.h"
#include "ProvedorRespostas.h"
#include "UnMensSenha.h"
#include "framework/data/Sessao.h"

#include <QPlainTextEdit>

#include <memory>

namespace tavoren {

int ConfirmarAcaoSenha(const QString& Mensagem, const QString& SQL)
{
    auto dialogo = std::make_unique<TFormMensSenha>();
    dialogo->Memo1->setPlainText(Sessao().Login.toUpper() + QLatin1Char('\n') + Mensagem);
    if (SQL.isEmpty()) {
        dialogo->SQL = QStringLiteral("select usufunparcod from usu where f_senha_confere(ususenha, :0) and usufunparcod = :1 limit 1");
        // Fills :1, since :0 is the typed password; a caller's own statement gets no values from
        // here.
        dialogo->Valores = {Sessao().Usuario};
    } else {
        dialogo->SQL = SQL;
    }
    const int resultado = dialogo->ShowModal();
    if (resultado != mrYes)
        MostrarMensagem(QStringLiteral("Senha Incorreta!"), tmAdvertencia);
    return resultado;
}

namespace {
TPedidoCredenciais& pedidoCredenciais()
{
    // Built on first use, so it starts empty whatever the initialisation order.
    static TPedidoCredenciais pedido;
    return pedido;
}
} // namespace

void DefinirPedidoCredenciais(TPedidoCredenciais Pedido)
{
    pedidoCredenciais() = std::move(Pedido);
}

bool PedirCredenciaisSupervisor(QString& Login, QString& Senha)
{
    // Calling an empty std::function would throw, so it is tested first.
    return pedidoCredenciais() && pedidoCredenciais()(Login, Senha);
}

} // namespace tavoren
