// The lot control's components in screen order; the behaviour is in UnFrmCtrlLote.cpp (docs/screens.md).

#include "UnFrmCtrlLote.h"

#include <QToolButton>

namespace tavoren {

// Columns are named by text alone, so a misspelt one still compiles, while click handlers and
// button members are pointers into TFrmCtrlLote that the compiler checks. Order carries meaning:
// the five buttons lie between Painel and Fim, and a Linha precedes each row of fields. The
// freight labels CIF and FOB pair by position with the codes C and F, so both lists must change
// together.
const TDeclaracaoTela& DeclaracaoFrmCtrlLote()
{
    using F = TFrmCtrlLote;
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid; C++ constructs it once even when two threads arrive together. It is shared by every
    // caller and const, so nothing belonging to one open form can be kept in it. The handlers fit
    // this as member pointers, which need an object only when they are called.
    static const TDeclaracaoTela t{
        Tela("FrmCtrlLote", "Controle de Lote").Dimensoes(980, 640).Margens(4).Fonte("nf"),
        Faixa("PanelTitulo", "CONTROLE DE LOTE").Colunas(12),
        Linha(),
        Painel("PanelBarra").Colunas(12),
          Botao("tbBuscar", "Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbAlterar", "Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbImprimir", "Imprimir").LarguraMinima(70).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbSair", "Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Dado("nfempparcod").TituloCampo("Empresa"),
        Campo("DBEditCliente", "nfparcod", "Cliente").SomenteLeitura(),
        Campo("DBEditClienteDes", "clides", "").SomenteLeitura().Colunas(3),
        Campo("DBEditNumero", "nfnum", "Número").SomenteLeitura(),
        Campo("DBEditSerie", "nfserie", "Série").SomenteLeitura(),
        Linha(),
        Campo("DBEditEmissao", "nfdemi", "Emissão").SomenteLeitura().Exibicao("dd/mm/yyyy"),
        Campo("DBEditSaida", "nfdsai", "Saída").SomenteLeitura().Exibicao("dd/mm/yyyy"),
        Campo("DBEditOperacao", "nfopnfcod", "Operação").SomenteLeitura(),
        Campo("DBEditOperacaoDes", "opnfdes", "").SomenteLeitura().Colunas(3),
        Linha(),
        Campo("DBEditPesoB", "nfpesob", "Peso Bruto").SomenteLeitura().Exibicao("#,##0.000"),
        Campo("DBEditPesoL", "nfpesol", "Peso Líquido").SomenteLeitura().Exibicao("#,##0.000"),
        Campo("DBEditVolumes", "nfvol", "Volumes").SomenteLeitura(),
        Campo("DBEditCarga", "nfpvcarcod", "Carregamento").SomenteLeitura(),
        Linha(),
        Campo("DBEditRCA", "nfrcaparcod", "Representante").SomenteLeitura(),
        Campo("DBEditRCADes", "rcades", "").SomenteLeitura().Colunas(2),
        Campo("DBEditTransp", "nftranspcod", "Transportadora").SomenteLeitura(),
        Campo("DBEditTranspDes", "transpdes", "").SomenteLeitura().Colunas(2),
        Linha(),
        Opcoes("RadioFrete", "nftf", "Frete").Itens({"CIF", "FOB"}, {"C", "F"}).ColunasItens(2).SomenteLeitura()
            .Dica("CIF: Frete pago pelo fornecedor    FOB: Frete pago pela empresa"),
        Esticar(),
        Linha(),
        Grade("DBGridItens", "nfi",
              {{"nfipprocod", "Produto", 70}, {"proref", "Referência", 100}, {"descricao", "Descrição", 260},
               {"nfipuveun", "Unidade", 60}, {"nfiqtde", "Qtde", 70}, {"nfi_lote", "Lote", 200}})
            .Colunas(12).Esticada(),
    };
    return t;
}

} // namespace tavoren
