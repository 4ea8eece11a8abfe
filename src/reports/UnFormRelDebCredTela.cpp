// "Relatório de Débito/Crédito": every component, its caption and place. The behaviour is in the family's base
// (UnFormBaseRelFiltros.cpp) and UnFormRelDebCred.cpp; how to read this: docs/screens.md.

#include "UnFormRelDebCred.h"

#include "LinhasRelFiltros.h"
#include "framework/search/CatalogoLookups.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormRelDebCred()
{
    using namespace Lookups;
    using F = TFormRelDebCred;
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelDebCred", "Relatório de Débito/Crédito").Dimensoes(780, 640).Margens(4),
         Faixa("Panel5", "RELATÓRIO DE DÉBITO/CRÉDITO [v17.06.01.1]").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        DatasRel("Dt.Emissão", "Dti", "Dtf", "cbQualquerdata"),
        {Linha(),
         Combo("cbOrdem", "", "Ordenar por:").Itens({"Dt.Base", "Vendedor", "Saldo"}),
         Linha(),
         CodigoRel("EditSup", "Supervisor", Supervisor, "bbSup", "EditSupDes"),
         Linha(),
         CodigoRel("EditRCA", "Vendedor", Vendedor, "bbRCA", "EditRCADes"),
         Linha()},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
