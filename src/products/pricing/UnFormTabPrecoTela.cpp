/*
 * Describes the price table screen as data: a title band, the filter group, the sales channel, two
 * options and the report options, with the toolbar joined in ahead of them. Nothing is read or
 * requested here. Each Em(&F::...) ties a control to a member of TFormTabPreco, and those pointers
 * are null until a screen has been built from this declaration.
 */
#include "UnFormTabPreco.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormTabPreco()
{
    using F = TFormTabPreco;
    // Built once, on the first call, and kept for the rest of the program, so the returned
    // reference stays valid and the declaration must hold nothing that belongs to one open form.
    // Juntar takes the parts in screen order; the final Esticar comes after the report options so
    // that the spare height falls below them.
    static const TDeclaracaoTela d = TDeclaracaoTela::Juntar({
        {Tela("FormTabPreco", "Tabela de Preços").Dimensoes(640, 520).Margens(4)},
        BarraRelatorioJasper<F>(),
        {Faixa("PanelTitulo", "TABELA DE PREÇOS"), Linha(),
         Grupo("GroupBoxFiltros", "Filtros").Colunas(2),
           Edit("EditLP", "Livro de Preço").Em(&F::EditLP), Botao("bbLP", "..."),
           Descricao("EditLPDes").Colunas(3).Em(&F::EditLPDes), Linha(),
           Edit("EditForn", "Fornecedor").Em(&F::EditForn), Botao("bbForn", "..."),
           Descricao("EditForDes").Colunas(3).Em(&F::EditForDes), Linha(),
           Edit("EditDeppCod", "Departamento").Em(&F::EditDeppCod), Botao("bbDepp", "..."),
           Descricao("EditDeppDes").Colunas(3).Em(&F::EditDeppDes), Linha(),
           Edit("EditSecpCod", "Seção").Em(&F::EditSecpCod), Botao("bbSecp", "..."),
           Descricao("EditSecpDes").Colunas(3).Em(&F::EditSecpDes), Linha(),
           Edit("EditCatCod", "Categoria").Em(&F::EditCatCod), Botao("bbCat", "..."),
           Descricao("EditCatDes").Colunas(3).Em(&F::EditCatDes), Linha(),
           Edit("EditSCatCod", "Sub-Categoria").Em(&F::EditSCatCod), Botao("bbSCat", "..."),
           Descricao("EditSCatDes").Colunas(3).Em(&F::EditSCatDes), Linha(),
           Combo("cbAgrupamento", "", "Agrupamento")
               .Itens({QStringLiteral("Sem Agrupamento"), QStringLiteral("Fornecedor"), QStringLiteral("Departamento")})
               .Em(&F::cbAgrupamento).Colunas(2),
         Fim(), Linha(),
         Opcoes("RgCanal", "", "Canal")
             .Itens({QStringLiteral("Telemarketing"), QStringLiteral("Balcão"), QStringLiteral("Força de Vendas (Palm)")})
             .Em(&F::RgCanal).Colunas(2),
         Grupo("GroupBoxOpcoes", "Opções").Colunas(2),
           Check("checkContribuinte", "", "Contribuinte").Em(&F::checkContribuinte), Linha(),
           Check("CheckSemEstoque", "", "Listar produtos sem estoque").Em(&F::CheckSemEstoque),
         Fim()},
        OpcoesRelatorioJasper(),
        {Linha(), Esticar()},
    });
    return d;
}

} // namespace tavoren
