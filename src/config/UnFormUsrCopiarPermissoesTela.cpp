// The rights copy dialog's components. The behaviour is in UnFormUsrCopiarPermissoes.cpp.

#include "UnFormUsrCopiarPermissoes.h"

#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// The declaration is built at the first call and shared by every dialog, so it holds pointers to
// members, not to one dialog's fields. EditUsrDes and EditUsrLogin exist only as companions of the
// lookup, which is why the constructor fetches them by name.
const TDeclaracaoTela& DeclaracaoFormUsrCopiarPermissoes()
{
    using F = TFormUsrCopiarPermissoes;
    static const TDeclaracaoTela t{
        Tela("FormUsrCopiarPermissoes", "Copiar Permissões").Dimensoes(560, 150).Margens(8),
        Edit("EditUsrCod", "Usuário").Em(&F::EditUsrCod)
            .Lookup(Lookups::OutroUsuario, "bbUsrCod", {{"EditUsrDes", 3}, {"EditUsrLogin", 2}}),
        Linha(),
        Espaco().Colunas(5),
        Comando("bbEntrada", "Adicionar").LarguraMinima(90).AoClicar(&F::bbEntradaClick),
        Comando("bbSaida", "Substituir").LarguraMinima(90).AoClicar(&F::bbSaidaClick),
        Esticar(),
    };
    return t;
}

} // namespace tavoren
