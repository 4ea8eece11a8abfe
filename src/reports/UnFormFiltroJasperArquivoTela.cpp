// The user report's filter screen: its tool bar, title, output choice and the area its filters are built in at run
// time. The behaviour is in UnFormFiltroJasperArquivo.cpp.

#include "UnFormFiltroJasperArquivo.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormFiltroJasperArquivo()
{
    using F = TFormFiltroJasperArquivo;
    static const TDeclaracaoTela t{
        tavoren::Tela("FormFiltroJasperArquivo", "Filtro Arquivo").Dimensoes(520, 360).Margens(4),
        Painel("ToolBar1"),
          Botao("tbGerar", "&Gerar").LarguraMinima(70).AoClicar(&F::tbGerarClick),
          Botao("tbSair", "&Sair").LarguraMinima(60).Dica("Retorna").AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Faixa("PanelTitulo", "").Em(&F::PanelTitulo),
        Linha(),
        Opcoes("rgFormato", "", "Formato Saída").Itens({"Visualizar", "PDF", "Excel(XLS)"}).ColunasItens(3),
        Linha(),
        Painel("Panel2").Esticada().Em(&F::Panel2),
        Fim(),
    };
    return t;
}

} // namespace tavoren
