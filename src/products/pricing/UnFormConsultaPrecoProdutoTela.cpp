/*
 * Holds the price checker's layout as one static declaration, built on the first call and returned
 * by reference afterwards. The window's constructor uses it twice, first for the query's field
 * definitions and then to build the controls, so the columns bound here and those of the query
 * have to agree by name.
 */
#include "UnFormConsultaPrecoProduto.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormConsultaPrecoProduto()
{
    using F = TFormConsultaPrecoProduto;
    static const char* const kGrande = "font-size: 30pt; font-weight: bold;";
    // The source name "preco" is also the key the constructor gives to Campos and Construir, so it
    // has to change in all three places.
    static const TDeclaracaoTela d{
        Tela("FormConsultaPrecoProduto", "Consulta de Preço por Produto [v17.08.28.01]").Dimensoes(1000, 600)
            .Margens(8).Fonte("preco"),
        Faixa("PanelTitulo", "CONSULTAR PREÇO DE PRODUTO"), Linha(),
        Rotulo("Label1", "Informe o Cód.Barras ou o Cód.Produto ou a Referência ou a Descrição:"), Linha(),
        Edit("EditParametro").Estilo("font-size: 20pt;").Em(&F::EditParametro), Linha(),
        Dado("procod"), Dado("proref"), Dado("prodes"), Dado("uvecodbar"), Dado("uveun"), Dado("uvemult"),
        Dado("uvedispven"), Dado("vlbase").Exibicao("#,##0.00"),
        Rotulo("Label2", "Descrição:"), Linha(),
        Campo("DBEditProDes", "prodesreduzida").SomenteLeitura().Estilo(kGrande), Linha(),
        Rotulo("Label3", "Embalagem"), Linha(),
        Campo("DBEditUveDes", "uvedes").SomenteLeitura().Estilo(kGrande), Linha(),
        Grupo("GroupBoxPreco", ""),
          Rotulo("Label4", "Preço Unit.:").Estilo(kGrande),
          Campo("DBEditPreco", "vlunit").Dinheiro().Exibicao("R$ #,##0.00").SomenteLeitura().Estilo(kGrande).Colunas(3),
        Fim(),
        Esticar(),
    };
    return d;
}

} // namespace tavoren
