/*
 * Builds the copy dialog and turns its two buttons into one confirmed call of the rights service.
 * The constructor builds the declared fields, then wires the lookup that fills in the origin's
 * name and login; both buttons end in copiar and differ only in the flag they pass. The name
 * serves the question, while the login is what goes to the service.
 */
#include "UnFormUsrCopiarPermissoes.h"

#include "UnServicoUsrCopiarPermissoes.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/EventosMensagem.h"

namespace tavoren {

TFormUsrCopiarPermissoes::TFormUsrCopiarPermissoes(int UsuarioDestino, QString LoginDestino, QString NomeDestino,
                                                   QWidget* parent)
    : TFormBase(parent), m_usuario(UsuarioDestino), m_login(std::move(LoginDestino)), m_nome(std::move(NomeDestino))
{
    // The user lookup leaves the destination out: its value comes from the dialog, not from a record.
    Componentes.LigarLookups = false;
    // LigarLookups has to be false before this call, and the lookup created below needs the
    // EditUsrCod that this call fills in.
    Componentes.Construir(AreaCliente(), DeclaracaoFormUsrCopiarPermissoes());
    EditUsrDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditUsrDes"));
    EditUsrLogin = Componentes.Controle<QLineEdit>(QStringLiteral("EditUsrLogin"));
    auto* lookup = new TCriadorLookup(EditUsrCod, {EditUsrDes, EditUsrLogin},
                                      Componentes.Controle<QAbstractButton>(QStringLiteral("bbUsrCod")),
                                      Lookups::OutroUsuario);
    lookup->ValoresTela = [this] { return QVariantList{m_usuario}; };
    StatusBar1->hide();
}

void TFormUsrCopiarPermissoes::FormClose(TCloseAction& Action)
{
    TFormBase::FormClose(Action);
    // Set after the base handler, so that hiding wins over whatever it chose and the caller's
    // object stays alive.
    Action = TCloseAction::caHide;
}

void TFormUsrCopiarPermissoes::copiar(bool adicionar)
{
    const QString origem = EditUsrDes->text();
    const QString pergunta =
        adicionar ? QStringLiteral("Tem certeza que deseja adicionar as permissões do usuário ") + origem
                        + QStringLiteral(" ao usuário ") + m_nome + QStringLiteral("?")
                  : QStringLiteral("Tem certeza que deseja substituir as permissões do usuário usuário ") + m_nome
                        + QStringLiteral(" pelas permissões do usuário ") + origem + QStringLiteral("?");
    if (MostrarMensagem(pergunta, tmConfirmacao) != mrYes)
        return;
    try {
        TServicoUsrCopiarPermissoes(EditUsrLogin->text(), m_login).Copiar(adicionar);
    } catch (const std::exception& e) {
        // With no origin chosen the login is empty and the service's complaint lands here; the
        // dialog stays open for another choice.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    MostrarMensagem(QStringLiteral("Permissões copiadas com sucesso"), tmInformacao);
    SetModalResult(mrYes);
}

} // namespace tavoren
