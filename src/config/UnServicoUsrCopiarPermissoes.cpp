/*
 * Copies the rows of priv from one login to another inside one transaction, so that the deletion
 * made for a replacement and the insertion that follows stand or fall together. Empty logins are
 * refused before the transaction starts.
 */
#include "UnServicoUsrCopiarPermissoes.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <stdexcept>

namespace tavoren {

TServicoUsrCopiarPermissoes::TServicoUsrCopiarPermissoes(QString LoginOrigem, QString LoginDestino)
    : FLoginOrigem(std::move(LoginOrigem)), FLoginDestino(std::move(LoginDestino))
{
}

void TServicoUsrCopiarPermissoes::Copiar(bool Adicionar)
{
    if (FLoginOrigem.isEmpty())
        throw std::runtime_error("Informe o usuário de Origem");
    if (FLoginDestino.isEmpty())
        throw std::runtime_error("Informe o usuário de Destino");
    // Replacing a login's rights by its own would first delete them.
    if (FLoginOrigem == FLoginDestino)
        return;
    TControleTransacao::Executar(this, [&] {
        if (!Adicionar)
            ExcluirDireitosUsuario(FLoginDestino);
        // Screens the destination already has are skipped: if it holds A and the origin holds A
        // and B, adding inserts only B and leaves A's letters alone. After the deletion nothing is
        // skipped. The values follow the order in which the names first appear, destino and then
        // origem.
        ExecutarComando(QStringLiteral("insert into priv (privusulogin, priva, privi, prive, privmenuform) "
                                       "select cast(:destino as varchar(15)), o.priva, o.privi, o.prive, o.privmenuform from priv o "
                                       "where o.privusulogin = :origem and not exists (select 1 from priv d where "
                                       "d.privusulogin = :destino and d.privmenuform = o.privmenuform)"),
                        QVariantList{FLoginDestino, FLoginOrigem});
    });
}

} // namespace tavoren
