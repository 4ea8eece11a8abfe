/*
 * Lays out the two category registers, each as a title band, the code label and a few fields bound
 * to columns of its own table. Each declaration is built once and reused.
 */
#include "UnFormCategoriasComissao.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormCE()
{
    // The column names given to Campo must exist in the `ce` data set; "cedes" is also the field
    // that kTelaCE names for the search focus.
    static const TDeclaracaoTela t{
        Tela("FormCE", "Manutenção de Categorias de Comissões dos Produtos").Dimensoes(560, 240).Margens(6),
        Faixa("PanelTitulo", "CATEGORIAS DE COMISSÕES DOS PRODUTOS").Colunas(5),
        Linha(),
        Rotulo("PanelCodigo", "").Colunas(5),
        Linha(),
        Campo("DBEdit1", "cedes", "Descrição").Colunas(4),
        Linha(),
        Campo("DBEdit2", "cesigla", "Sigla").LarguraMaxima(40),
        Esticar(),
    };
    return t;
}

const TDeclaracaoTela& DeclaracaoFormCR()
{
    // Has one field more than the product register, the discount in crdesc.
    static const TDeclaracaoTela t{
        Tela("FormCR", "Manutenção de Categorias de R.C.A").Dimensoes(560, 260).Margens(6),
        Faixa("PanelTitulo", "CATEGORIAS DE R.C.A").Colunas(5),
        Linha(),
        Rotulo("PanelCodigo", "").Colunas(5),
        Linha(),
        Campo("DBEdit1", "crdes", "Descrição").Colunas(4),
        Linha(),
        Campo("DBEdit2", "crdesc", "Desconto").LarguraMaxima(90),
        Campo("DBEdit3", "crsigla", "Sigla").LarguraMaxima(50),
        Esticar(),
    };
    return t;
}

} // namespace tavoren
