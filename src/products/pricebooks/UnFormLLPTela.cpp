#include "UnFormLLP.h"

#include "framework/search/CatalogoLookups.h"

#include <QCheckBox>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormLLP()
{
    using F = TFormLLP;
    static const TDeclaracaoTela d{
        Tela("FormLLP", "Cotação de Preço").Dimensoes(1150, 640).Margens(4),
        Faixa("PanelTitulo", "COTAÇÃO DE PREÇO"), Linha(),
        Painel("PanelBarra"),
          Botao("bbSel", "Selecionar").LarguraMinima(80).AoClicar(&F::bbSelClick),
          Botao("ToolButton1", "Exportar").LarguraMinima(70).AoClicar(&F::ToolButton1Click),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbSair", "Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxFiltros", "Filtros"),
          Edit("EditLP", "Livro").Em(&F::EditLP).Lookup(Lookups::LivroPreco, "bbLP", {{"EditLPDes", 3}}), Linha(),
          Edit("EditProCod", "Produto").Em(&F::EditProCod).AoSair(&F::EditProCodExit)
              .ComBotao("bbPro", "...", &F::bbProClick),
          Descricao("EditProDes").Colunas(3).Em(&F::EditProDes), Edit("Edit1").Oculto().Em(&F::Edit1), Linha(),
          Edit("EditFornCod", "Fornecedor").Em(&F::EditFornCod)
              .Lookup(Lookups::Fornecedor, "bbForn", {{"EditFornDes", 3}}), Linha(),
          Opcoes("RgCanal", "", "Canal de Atendimento").Itens({"Telemarketing", "Balcão", "Força de Vendas (Paml)"})
              .ColunasItens(3).Colunas(3).Em(&F::RgCanal),
          Check("checkContribuinte", "", "Contribuinte").Em(&F::checkContribuinte),
        Fim(), Linha(),
        Grade("DBGridB", "loc", {}).Em(&F::DBGridB).Esticada(),
    };
    return d;
}

} // namespace tavoren
