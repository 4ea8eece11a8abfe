// The parts of the layout the screens of the "|"-delimited books show alike; the behaviour is in
// UnBaseLivroFiscal.cpp (docs/screens.md).

#include "UnBaseLivroFiscal.h"

namespace tavoren {

using F = TFormBaseLivroFiscal;

// The items are a flat sequence in which a container stays open until its Fim. The panel is closed
// here, but the tabs and TabSheet1 are left open so that the parts joined after this one land
// inside the first tab. The Em calls fill the form's pointers, which the base class then uses
// without checking them.
std::vector<TItem> CabecalhoTelaLivro(const char* Faixa_)
{
    return {Faixa("PanelTitulo", Faixa_).Colunas(4),
            Linha(),
            Painel("PanelBarra").Colunas(4),
              Botao("tbGerar", "&Gerar").LarguraMinima(70).Dica("Gera Arquivos Sintegra").AoClicar(&F::tbGerarClick)
                  .Em(&F::tbGerar),
              Botao("tbAjuda", "A&juda").LarguraMinima(70).Dica("Conteúdo de Ajudas"),
              Botao("tbSair", "&Sair").LarguraMinima(70).Dica("Retorna").AoClicar(&F::tbSairClick),
              Espaco(),
            Fim(),
            Linha(),
            Abas("PageControl1").Colunas(4).Esticada(),
            Pagina("TabSheet1", "Livro Eletrônico"),
              Rotulo("LabelDtinicio", "Data Inicial"), SeletorData("Dtinicio").LarguraMaxima(120).Em(&F::Dtinicio),
              Rotulo("LabelDtfim", "Data Final"), SeletorData("Dtfim").LarguraMaxima(120).Em(&F::Dtfim),
              Linha()};
}

std::vector<TItem> FinalidadeTelaLivro()
{
    // The form's destructor stores this combo's index, not its text, so reordering the items
    // changes what a stored number means.
    return {Combo("ComboFinalidade", "", "Finalidade do Arquivo")
                .Itens({"00 - Remessa regular de arquivo", "01 - Remessa de arquivo substituto"})
                .Colunas(3).LarguraMaxima(260).Em(&F::ComboFinalidade),
            Linha()};
}

std::vector<TItem> LocalTelaLivro()
{
    // Read-only: the text is filled by bbLocalClick, which passes this field to the folder
    // chooser.
    return {Edit("EditLocal", "Local do Arquivo").SomenteLeitura().Colunas(2).LarguraMaxima(400).Em(&F::EditLocal),
            Botao("bbLocal", "...").Dica("Procurar Diretório").Estilo("color: red; font-weight: bold;")
                .AoClicar(&F::bbLocalClick).Em(&F::bbLocal),
            Linha()};
}

std::vector<TItem> ProcessamentoEApuracaoTelaLivro()
{
    // The first Fim closes the group and the second closes the tab CabecalhoTelaLivro left open;
    // without it TabSheet2 would be nested in TabSheet1.
    return {Grupo("GroupBoxProcessamento", "Processamento").Colunas(4).Esticada(),
              Memo("Memo1", "", "").Colunas(4).Em(&F::Memo1),
            Fim(),
            Fim(),
            Pagina("TabSheet2", "REGISTRO E360: APURAÇÃO DO ICMS"),
              Edit("Edit06", "06- Valor total de \"Outros créditos\"").LarguraMaxima(120).Em(&F::Edit06),
              Linha(),
              Edit("Edit09", "09- Valor total de \"Saldo credor do período anterior\"").LarguraMaxima(120)
                  .Em(&F::Edit09),
              Linha(),
              Esticar(),
            Fim()};
}

} // namespace tavoren
