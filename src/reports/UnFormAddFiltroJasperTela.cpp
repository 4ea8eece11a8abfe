// The new-filter dialog of the report designer: name, kind and its two buttons. Behaviour: UnFormAddFiltroJasper.cpp.

#include "UnFormAddFiltroJasper.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormAddFiltroJasper()
{
    using F = TFormAddFiltroJasper;
    static const TDeclaracaoTela t{
        tavoren::Tela("FormAddFiltroJasper", "Adicionar Filtro").Dimensoes(320, 220).Margens(6),
        Edit("EditNome", "Nome").Colunas(3).Minusculas().Em(&F::EditNome),
        Linha(),
        Opcoes("rgTipo", "", "Tipo").Itens({"Valor", "Data", "LooKup de Busca", "ComboBox", "Radio"}).Colunas(4)
            .Em(&F::rgTipo),
        Linha(),
        Espaco(), Comando("bbOk", "&OK").AoClicar(&F::bbOkClick), Comando("bbCancel", "&Cancelar").AoClicar(&F::bbCancelClick),
        Esticar(),
    };
    return t;
}

} // namespace tavoren
