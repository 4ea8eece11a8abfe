// The title history screen: every component, its caption and place. The behaviour is in UnFormHistDoc.cpp; how to
// read this: docs/screens.md.

#include "UnFormHistDoc.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// The second argument of each Grade is the key under which the grid's data source is named, the
// way "nf" stands for DsNF on the letters screen; renaming a key here needs the same change where
// the sources are handed over. Every Grupo and the Painel is closed by its own Fim(), so a block
// must be moved as a whole.
const TDeclaracaoTela& DeclaracaoFormHistDoc()
{
    using F = TFormHistDoc;
    // "Antes" and "Depois" declare the same seven columns at the same widths, so a title reads
    // alike in both; change them together. A column with an empty caption follows the code column
    // it goes with, as tcdes follows doctccod.
    static const TDeclaracaoTela t{
        Tela("FormHistDoc", "Histórico do Documento").Dimensoes(900, 620).Margens(4),
        Grupo("GroupBoxNotas", "Perspectiva (Notas)").Colunas(1),
          tavoren::Grade("DBGridNotas", "notas",
                {{"cprdocnum", "Número", 90}, {"cprdocserie", "Série", 50}, {"cprdevparcod", "Parceiro", 70},
                 {"pardes", "", 250}})
              .SomenteLeitura().Esticada(),
        Fim(),
        Grupo("GroupBoxEtapas", "Etapas").Colunas(1),
          tavoren::Grade("DBGridEtapas", "etapas",
                {{"docsd", "Dt. Lanc.", 150}, {"docfunparcod", "Func.", 60}, {"pardes", "", 200}})
              .SomenteLeitura().Esticada(),
        Fim(),
        Linha(),
        Grupo("GroupBoxAntes", "Antes").Colunas(1).Esticada(),
          tavoren::Grade("DBGridAntes", "antes",
                {{"docv", "Valor", 80}, {"docdvenc", "Venc", 80}, {"status", "Status", 45}, {"doctccod", "Cob", 40},
                 {"tcdes", "", 110}, {"parcod", "Parceiro", 60}, {"pardes", "", 150}})
              .SomenteLeitura().Esticada(),
        Fim(),
        Grupo("GroupBoxDepois", "Depois").Colunas(1).Esticada(),
          tavoren::Grade("DBGridDepois", "depois",
                {{"docv", "Valor", 80}, {"docdvenc", "Venc", 80}, {"status", "Status", 45}, {"doctccod", "Cob", 40},
                 {"tcdes", "", 110}, {"parcod", "Parceiro", 60}, {"pardes", "", 150}})
              .SomenteLeitura().Esticada(),
        Fim(),
        Linha(),
        Painel("PanelBarra").Colunas(2),
          Espaco(), Comando("bbSair", "&Sair").AoClicar(&F::bbSairClick),
        Fim(),
    };
    return t;
}

} // namespace tavoren
