// The alternative packagings and suppliers screens: every component, its field, caption and place, in screen order.
// The behaviour is in UnFormProdutoAlternativo.cpp; how to read this: docs/screens.md.

#include "UnFormProdutoAlternativo.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/TaxaEdit.h"

#include <QComboBox>

namespace tavoren {

namespace {

void TiposValor(QWidget* w)
{
    static_cast<QComboBox*>(w)->addItems({QStringLiteral("Percentual"), QStringLiteral("Valor")});
}

} // namespace

// The product's header, shared by both screens.
#define CABECALHO_PRODUTO                                                                                              \
    Grupo("GroupBoxProduto", "Produto").Colunas(6),                                                                   \
        Campo("DBEditProcod", "procod", "Código").SomenteLeitura().LarguraMaxima(90),                                 \
        Campo("DBEditProdes", "prodes", "Descrição").SomenteLeitura().Colunas(3),                                     \
        Campo("DBEditProref", "proref", "Referência").SomenteLeitura(), Fim(), Linha()

const TDeclaracaoTela& DeclaracaoFormProdutoUVE()
{
    static const TDeclaracaoTela t{
        Tela("FormProdutoUVE", "Embalagem Alternativa de Produto").Dimensoes(1000, 560).Margens(4).Fonte("pro"),
        CABECALHO_PRODUTO,
        Grupo("GroupBoxUVE", "Embalagens Alternativas").Colunas(10).Esticada().Fonte("uve"),
          tavoren::Grade("DBGridUVE", "uve",
                         {{"uvecod", "Código", 60}, {"uvedes", "Descrição", 160}, {"uveun", "UN", 40},
                          {"uvemult", "Mult", 70}, {"uvedivunit", "Divisor", 70}, {"uvecodbar", "Cód.Barras", 110},
                          {"uvepesoliq", "Peso Liq.", 70}, {"uvepesobruto", "Peso Bruto", 70},
                          {"uvevolume", "Volume", 60}, {"uvelitro", "Litro", 60}, {"uvepercdifpreco", "%Dif.Pr", 60},
                          {"uvepermitirvendafracionada", "Vende Qtde Frac.", 60}, {"uvedispetiq", "Disp.Etiq", 50},
                          {"uvedispentr", "Disp.Entr", 50}, {"uvedispven", "Disp.Ven", 50},
                          {"uvedispfv", "Disp.FV", 50}})
              .Colunas(10).Esticada(), Linha(),
          Edit("EditUVEDes", "Descrição").Colunas(2).Marca("painel"),
          Edit("EditUVETipo", "Tipo").Oculto(),
          Edit("EditUVEUn", "UN").Lookup(Lookups::Unidade, "bbUnidade", {}).MarcaBotoes("painel").Marca("painel"),
          Edit("EditUVEMult", "Mult").Marca("painel").Marca("numerico"),
          Edit("EditUVEDiv", "Divisor").Marca("painel").Marca("numerico"),
          Edit("EditUVECodBar", "Cód.Barras").Colunas(2).Marca("painel").Marca("numerico"), Linha(),
          Edit("EditUVEPesoLiq", "Peso Liq.").Marca("painel").Marca("numerico"),
          Edit("EditUVEPesoBruto", "Peso Bruto").Marca("painel").Marca("numerico"),
          Edit("EditUVEAltura", "Altura").Marca("painel").Marca("numerico"),
          Edit("EditUVELargura", "Largura").Marca("painel").Marca("numerico"),
          Edit("EditUVEProfundidade", "Profundidade").Marca("painel").Marca("numerico"), Linha(),
          Edit("EditUVEVolume", "Volume").Marca("painel").Marca("numerico"),
          Edit("EditUVELitros", "Litros").Marca("painel").Marca("numerico"),
          Edit("EditUVEPercDifPreco", "%Dif.Pr").Ajuste(&MostrarComoTaxa).Marca("painel").Marca("numerico"),
          Edit("EditUVEUsaQtdeFrac", "Vende Qtde Frac.").Tamanho(1).Marca("painel"),
          Edit("EditUVEDispEtiq", "Disp.Etiq").Tamanho(1).Marca("painel"),
          Edit("EditUVEDispEntr", "Disp.Entr").Tamanho(1).Marca("painel"),
          Edit("EditUVEDispVen", "Disp.Ven").Tamanho(1).Marca("painel"),
          Edit("EditUVEDispFV", "Disp.FV").Tamanho(1).Marca("painel"),
        Fim(),
    };
    return t;
}

const TDeclaracaoTela& DeclaracaoFormProdutoFPE()
{
#define TIPO_CUSTO(combo, edit, titulo)                                                                               \
    Combo(combo, "", titulo).Ajuste(TiposValor).Marca("painel"),                                                        \
        Edit(edit, "Valor/Perc").Marca("painel").Marca("numerico").Ajuste(&MostrarComoTaxa)
    static const TDeclaracaoTela t{
        Tela("FormProdutoFPE", "Fornecedor Alternativo de Produto").Dimensoes(1000, 560).Margens(4).Fonte("pro"),
        CABECALHO_PRODUTO,
        Grupo("GroupBoxFPE", "Fornecedores Alternativos").Colunas(10).Esticada().Fonte("fpe"),
          tavoren::Grade("DBGridFPE", "fpe",
                         {{"fpeforparcod", "Fornecedor", 70}, {"pardes", "Nome", 200},
                          {"fpecodproforn", "Código Produto", 100}, {"fpeqtmaster", "Qt. Master", 60},
                          {"fpemult", "Multiplicador", 80}, {"fpefretetipovalor", "T", 20}, {"fpefrete", "Frete", 70},
                          {"fpeipitipovalor", "T", 20}, {"fpeipi", "IPI", 70}, {"fpesttipovalor", "T", 20},
                          {"fpest", "ST", 70}, {"fpeoutrasdesptipovalor", "T", 20},
                          {"fpeoutrasdesp", "Outras Desp.", 70}, {"fpeoutrasdespforntipovalor", "T", 20},
                          {"fpeoutrasdespforn", "Outras Desp. Forn.", 70}})
              .Colunas(10).Esticada(), Linha(),
          Edit("EditFpeCod", "Fornecedor").Marca("painel").Marca("numerico")
              .Lookup(Lookups::Fornecedor, "bbFPE", {{"EditFPEDes", 3}}).MarcaBotoes("painel"),
          Edit("EditFPETipo", "Tipo").Oculto(),
          Edit("EditFPEcodproforn", "Código Produto").Colunas(2).Marca("painel"), Linha(),
          Edit("EditFPEqtMaster", "Qt. Master").Marca("painel").Marca("numerico"),
          Edit("EditFPEMult", "Multiplicador").Marca("painel").Marca("numerico"), Linha(),
          TIPO_CUSTO("cbFPEFreteTipo", "EditFPEPercValorFrete", "Frete"),
          TIPO_CUSTO("cbFPEIPITipo", "EditFPEPercValorIPI", "IPI"),
          TIPO_CUSTO("cbFPESTTipo", "EditFPEPercValorST", "ST"), Linha(),
          TIPO_CUSTO("cbFPEOutrasDespTipo", "EditFPEPercValorOutrasDesp", "Outras Desp."),
          TIPO_CUSTO("cbFPEOutrasDespFornTipo", "EditFPEPercValorOutrasDespForn", "Outras Desp. Forn."),
        Fim(),
    };
#undef TIPO_CUSTO
    return t;
}

} // namespace tavoren
