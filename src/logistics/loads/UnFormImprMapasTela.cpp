// The load prints' components in screen order; the behaviour is in UnFormImprMapas.cpp (docs/screens.md).

#include "UnFormImprMapas.h"

#include "UnFormExped.h"

#include "framework/search/CatalogoLookups.h"

#include <QPushButton>

namespace tavoren {

// The declaration is static, so it is built on the first call and shared by later TFormImprRom
// instances. It therefore names fields and handlers as member pointers such as &F::EditCarga,
// never as members of one open form.
const TDeclaracaoTela& DeclaracaoFormImprRom()
{
    using F = TFormImprRom;
    static const TDeclaracaoTela t{
        Tela("FormImprRom", "Imprimir Romaneios de Entrega").Dimensoes(520, 130).Margens(6),
        Edit("EditCarga", "Carregamentos:").LarguraMaxima(90).Em(&F::EditCarga)
            .Lookup(Lookups::CarregamentoRomaneio, "bbListagem", {{"EditCargaNum"}}),
        Linha(),
        Espaco(),
        Comando("bbImprimir", "&Imprimir").AoClicar(&F::bbImprimirClick),
        Comando("bbSair", "&Sair").AoClicar(&F::tbSairClick),
    };
    return t;
}

namespace {

// Builds the items common to both map reprints; the callers vary the form name, the print button's
// name and caption, and the order lookup. Handlers and fields are those of TFormReImprMapaBase, so
// a change here reaches both screens.
std::vector<TItem> reimpressao(const char* nome, const char* botao, const char* texto, const TLookup& pedidos)
{
    using F = TFormReImprMapaBase;
    std::vector<TItem> itens{
        Tela(nome, "ReImprimir Mapa de Separação").Dimensoes(640, 260).Margens(4).Fonte("car"),
        Painel("PanelBarra"),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao(botao, texto).LarguraMinima(70).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
          Rotulo("PanelCodigo", "").LarguraMinima(160),
        Fim(),
        Linha(),
    };
    // The load's data group is spliced in here because position in the vector is position on the
    // screen: after the bar, before the order field.
    for (TItem& i : GrupoDadosCarga())
        itens.push_back(i);
    // The loop copies each item, since the elements of a braced list are const.
    for (TItem i : {Linha(), Edit("EditPedido", "Pedido").LarguraMaxima(90).Em(&F::EditPedido)
            .Lookup(pedidos, "bbPedido", {{"EditPedidoDes", 3}}),
                    Esticar()})
        itens.push_back(i);
    return itens;
}

} // namespace

const TDeclaracaoTela& DeclaracaoFormImprMapaNF()
{
    static const TDeclaracaoTela t(reimpressao("FormImprMapaNF", "tbImprimir", "&Imprimir", Lookups::PedidoFaturado));
    return t;
}

const TDeclaracaoTela& DeclaracaoFormReImprMapa()
{
    // The button is named "tbReimprimir" here, yet reimpressao still stores it in the base's
    // tbImprimir field. Base code reaches it through that field on both screens, while a search by
    // component name needs the name of the particular screen.
    static const TDeclaracaoTela t(
        reimpressao("FormReImprMapa", "tbReimprimir", "&Reimprimir", Lookups::PedidoMapeavelCarga));
    return t;
}

const TDeclaracaoTela& DeclaracaoFormImprMapaColeta()
{
    using F = TFormImprMapaColeta;
    // EditCargas has no lookup, because it takes a list expression rather than a single code; the
    // hint shows the accepted forms, with "?" as an open bound. The listing is thus a button with
    // its own handler, bbListagemClick, where the manifest screen passes "bbListagem" to its
    // lookup.
    static const TDeclaracaoTela t{
        Tela("FormImprMapaColeta", "Impressão Mapa Coleta").Dimensoes(560, 130).Margens(6),
        Edit("EditCargas", "Carregamentos").Colunas(3).Em(&F::EditCargas)
            .TextoIndicativo("?-4; 6; 12-20; 25-?"),
        Comando("bbListagem", "Listagem de Carregamentos").AoClicar(&F::bbListagemClick),
        Linha(),
        Espaco(),
        Comando("bbReImprimir", "&ReImprimir").AoClicar(&F::bbReImprimirClick).Em(&F::bbReImprimir),
        Comando("bbAjuda", "A&juda"),
        Comando("bbSair", "&Sair").AoClicar(&F::bbSairClick).Em(&F::bbSair),
    };
    return t;
}

} // namespace tavoren
