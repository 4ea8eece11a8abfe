// The print manager: every component, its caption and place. The behaviour is in UnGerImpr.cpp; how to read this:
// docs/screens.md.

#include "UnGerImpr.h"
#include "framework/widgets/ConstrutorTela.h"

namespace tavoren {

// Built once and shared by every dialog, which works because Em stores member pointers, not
// widgets. The source name "lay" must match the one the TFormGerImpr constructor passes to
// Construir. The order of the format options must follow CodigosFormatoSaida, since only the
// chosen index is read: moving "PDF" from third place would make it request another format.
const TDeclaracaoTela& DeclaracaoFormGerImpr()
{
    using F = TFormGerImpr;
    static const TDeclaracaoTela t{
        Tela("FormGerImpr", "Gerenciador de Impressão - [v22.08.12.01]").Dimensoes(437, 246).Margens(4),
        Grupo("GroupBox1", "Opções de Layout -> ").Colunas(4).Esticada().Em(&F::GroupBox1),
        Grade("DBGrid1", "lay", {{"gerimprrelatorio", "Relatório", 230}, {"gerimprarquivo", "Arquivo", 181}})
            .SomenteLeitura()
            .Esticada()
            .Em(&F::DBGrid1),
        Fim(), Linha(),
        Opcoes("RGFormatoSaida", "", "Formato de Saída")
            .Itens({"Visualização", "Xls(Excel)", "PDF", "Texto", "CSV", "Html (Página Web)", "Docx (Word)",
                    "Impressora"})
            .ColunasItens(3)
            .Colunas(4)
            .Em(&F::RGFormatoSaida),
        Linha(),
        Comando("bbImpr", "&Imprimir").AoClicar(&F::bbImprClick).Em(&F::bbImpr),
        Check("CheckBox1", "", "Não perguntar novamente").Em(&F::CheckBox1),
        Check("cbExibSQL", "", "Exibe parametros").Em(&F::cbExibSQL),
        Espaco(),
    };
    return t;
}

} // namespace tavoren
