// The entry invoice maintenance screen: every component, its caption and place, and the fields of its lines. The
// behaviour is in UnManNFEnt.cpp; how to read this: docs/screens.md.

#include "UnManNFEnt.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

namespace {

using F = TFormManNFEnt;

// Builds a money box of the tax group, tied to the header column given in campo. The item comes
// back by value, so a declaration can go on chaining: the second row adds SomenteLeitura(), and
// the discount also its exit handler and member pointer. Left as it is, the box can be typed in,
// as the seven of the first row are.
TItem Valor(const char* nome, const char* campo, const char* legenda)
{
    return Campo(nome, campo, legenda).Dinheiro().LarguraMinima(80).LarguraMaxima(100);
}

// A sum of the lines the "Totais Itens" group shows, read only.
TItem Soma(const char* nome, const char* legenda)
{
    // Made with Edit rather than Campo, so it names no column and is tied to no field: its text
    // has to be set by code, and nothing in it can reach the nf row. Six of the seven editable
    // header totals have such a counterpart; the freight has none.
    return Edit(nome, legenda).Dinheiro().SomenteLeitura().LarguraMinima(80).LarguraMaxima(100);
}

} // namespace

// The order of the items is the layout: Linha() starts a new row, and a Painel or Grupo runs to
// its Fim(), so a moved or dropped Fim() shifts what follows into another container. Controls take
// their columns from nf, the source set on Tela, unless they name their own, as the access key
// does with nfe. cbModelo and MemoObs name no column, so the form has to move their values to and
// from the note itself.
const TDeclaracaoTela& DeclaracaoFormManNFEnt()
{
    using namespace Lookups;
    // Built once, at the first call, and kept until the program ends, so the reference returned
    // stays valid and further forms reuse it. That works because the handlers and controls are
    // given as pointers to members of the class, never to a particular form. Dado() entries
    // declare fields that get no control here, such as nfcod; removing one because it is not seen
    // on the screen would take the field from the code that reads it.
    static const TDeclaracaoTela t{
        Tela("FormManNFEnt", "Manutenção de Notas de Entrada").Dimensoes(1300, 740).Margens(4).Fonte("nf"),
        Faixa("PanelTitulo", "MANUTENÇÃO DE NOTAS DE ENTRADA [v24.11.05.01]").Colunas(8),
        Linha(),
        Painel("ToolBar1").Colunas(8),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Dado("nfcod").TituloCampo("Código"), Dado("nfempparcod").TituloCampo("Empresa"), Dado("nfmodelo"), Dado("nfaltusuparcod"), Dado("nfalthorario"),
        Dado("nftipofrete"),
        Dado("nfenfcod").Fonte("nfe"), Dado("nfenfempparcod").Fonte("nfe"), Dado("nfenfparcod").Fonte("nfe"),
        Dado("nfenfnum").Fonte("nfe"), Dado("nfenfserie").Fonte("nfe"), Dado("nfecadusuparcod").Fonte("nfe"),
        Dado("nfecadhorario").Fonte("nfe"), Dado("nfealtusuparcod").Fonte("nfe"), Dado("nfealthorario").Fonte("nfe"),
        Grupo("GroupBoxCabecalho", "Nota Fiscal").Colunas(5),
          Campo("DBEditOpNFCod", "nfopnfcod", "Operação").SomenteLeitura().LarguraMaxima(70),
          Edit("EditOpNFDes").SomenteLeitura().Colunas(3).LarguraMaxima(300),
          Campo("DBEditNFNum", "nfnum", "Número").SomenteLeitura().LarguraMaxima(90),
          Campo("DBEditNFSerie", "nfserie", "Série").Tamanho(4).SomenteLeitura().LarguraMaxima(50),
          Linha(),
          Campo("DBEditDtEmi", "nfdtemi", "Dt.Emissão").Mascara("99/99/9999").Obrigatorio().LarguraMinima(90),
          Campo("DBEdit7", "nfdtsai", "Dt.Saída").Mascara("99/99/9999").Obrigatorio().LarguraMinima(90)
              .AoSair(&F::DBEdit7Exit).Em(&F::DBEditDtSai),
          Campo("DBEditCadHorario", "nfcadhorario", "Dt.Lançamento").SomenteLeitura().LarguraMinima(150),
          Combo("cbModelo", "", "Modelo").Itens({"55 - NFe", "01 - Formulário"}).Em(&F::cbModelo),
          Edit("EditTipoFrete", "Frete").SomenteLeitura().LarguraMaxima(60),
          Linha(),
          Campo("DBEditParCod", "nfparcod", "CNPJ").LarguraMaxima(80).Em(&F::DBEditParCod)
              .Lookup(ParceiroClienteFornecedor, "bbPar", {{"EditParDes", 2}}),
          Edit("EditCNPJ", "CNPJ/CPF").SomenteLeitura(),
          Linha(),
          Edit("EditFantasia", "Fantasia").SomenteLeitura().Colunas(3).LarguraMaxima(300),
          Edit("EditCidade", "Cidade").SomenteLeitura().Colunas(2),
          Linha(),
          Campo("DBEditChave", "nfechave", "Chave").Fonte("nfe").Tamanho(55).Colunas(4).LarguraMaxima(420)
              .Em(&F::DBEditChave),
          Linha(),
          Campo("DBEditPesoLiq", "nfpesoliq", "Peso Liquido").Exibicao("#,##0.000").LarguraMaxima(100),
          Campo("DBEditPesoBruto", "nfpesobruto", "Peso Bruto").Exibicao("#,##0.000").LarguraMaxima(100),
          Campo("DBEditEspVol", "nfespecievolume", "Especie do Volume").Tamanho(30).LarguraMaxima(160),
          Campo("DBEditVol", "nfvol", "Volume").LarguraMaxima(80),
          Linha(),
          Campo("DBEditTranspCod", "nftranspcod", "Transportadora").LarguraMaxima(80).Em(&F::DBEditTranspCod)
              .Lookup(Transportadora, "bbT", {{"EditTranspDes", 2}}),
          Linha(),
          Memo("MemoObs", "", "Observação").Colunas(5).AlturaMaxima(50).LarguraMaxima(700).Em(&F::MemoObs),
        Fim(),
        Linha(),
        Grupo("GroupBoxImposto", "Cálculo do Imposto").Colunas(8),
          Valor("DBEditBCICMS", "nfbcicms", "Base ICMS"), Valor("DBEditVlICMS", "nfvlicms", "Valor ICMS"),
          Valor("DBEditBCST", "nfbcicmsst", "Base ICMS ST"), Valor("DBEditVlST", "nfvlicmsst", "Valor ICMS ST"),
          Valor("DBEditVlPro", "nfvlpro", "Valor Produtos"), Valor("DBEditFrete", "nfvlfrete", "Frete"),
          Valor("DBEditIPI", "nfvlipi", "Valor IPI"),
          Linha(),
          Valor("DBEditSeguro", "nfvlseguro", "Seguro").SomenteLeitura(),
          Valor("DBEditOutrasDesp", "nfvloutrasdesp", "Outras Despesas").SomenteLeitura(),
          Valor("DBEdit20", "nfvldesc", "Desconto").SomenteLeitura().AoSair(&F::DBEdit20Exit).Em(&F::DBEdit20),
          Valor("DBEditIsento", "nfvlisento", "Isento").SomenteLeitura(),
          Valor("DBEditOutros", "nfvloutros", "Outros").SomenteLeitura(),
          Valor("DBEditVl", "nfvl", "Valor Total da Nota :").SomenteLeitura(),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxTotais", "Totais Itens").Colunas(8),
          Soma("EditSomaBCICMS", "Base ICMS"), Soma("EditSomaICMS", "ICMS"), Soma("EditSomaBCST", "Base ICMS ST"),
          Soma("EditSomaST", "ICMS ST"), Soma("EditSomaPro", "Produtos"), Soma("EditSomaIPI", "IPI"),
          Espaco(),
        Fim(),
        Linha(),
        tavoren::Grade("DBGridNFI", "nfi",
                       {{"nfiprocod", "Código", 55}, {"nfiuvecod", "Emb.", 45}, {"proref", "Referência", 80},
                        {"prodes", "Descrição", 200}, {"nfiqtde", "Qtde", 60}, {"nfiuvemult", "Mult", 45},
                        {"nfivl", "Valor", 80, ColunaDinheiro}, {"nfivldesc", "Desconto", 70, ColunaDinheiro},
                        {"nfiaprovcredicms", "Cred.ICMS.NF", 80}, {"estaprovcredicms", "Créd.ICMS.Pro", 80},
                        {"nficfopcod", "CFOP", 50}, {"nficsosncod", "CSOSN", 50}, {"nficstcod", "CST.ICMS", 60},
                        {"nfibcicms", "BC ICMS", 80, ColunaDinheiro}, {"nfialiqicms", "Alíq. ICMS", 70},
                        {"nfivlicms", "Valor ICMS", 80, ColunaDinheiro}, {"nfibcicmsst", "BC ST", 80, ColunaDinheiro},
                        {"nfivlicmsst", "ICMS ST", 70, ColunaDinheiro}, {"nficstpiscofinscod", "CST.Pis/Cofins", 90},
                        {"nfibcpis", "BC PIS", 70, ColunaDinheiro}, {"nfialiqpis", "Alíq. PIS", 60},
                        {"nfibcqtpis", "BC Qtde PIS", 70}, {"nfivlpautapis", "Pauta PIS", 60},
                        {"nfivlpis", "Valor PIS", 70, ColunaDinheiro}, {"vlpis", "Vl.PIS.Calc", 70, ColunaDinheiro},
                        {"nfibccofins", "BC COFINS", 70, ColunaDinheiro}, {"nfialiqcofins", "Alíq. COFINS", 60},
                        {"nfibcqtcofins", "BC Qtde COFINS", 70}, {"nfivlpautacofins", "Pauta COFINS", 60},
                        {"nfivlcofins", "Valor COFINS", 70, ColunaDinheiro},
                        {"vlcofins", "Vl.COFINS.Calc", 70, ColunaDinheiro}, {"nficstipicod", "CST.IPI", 50},
                        {"nfialiqipi", "Alíq. IPI", 60}, {"nfivlipi", "Valor IPI", 70, ColunaDinheiro},
                        {"nfivlisento", "Isento", 70, ColunaDinheiro}, {"nfivloutros", "Outros", 70, ColunaDinheiro},
                        {"nfivldespnrat", "Desp.Não.Rat", 80, ColunaDinheiro},
                        {"nfivldesprat", "Desp. Rat.", 70, ColunaDinheiro}, {"nfivlfrete", "Frete", 70, ColunaDinheiro},
                        {"nfivlseguro", "Seguro", 70, ColunaDinheiro}, {"nficbenef", "Cod.Beneficio", 80}})
            .Colunas(8).Esticada().Em(&F::DBGridNFI),
    };
    return t;
}

// Field definitions for the nfi lines, grouped by how a column is stored and shown. The columns of
// DBGridNFI all have their definition here, so a new grid column needs one too. Three fields have
// no column in the grid: nfinfcod, nfiseq and nfivloutrasdesp.
std::vector<TFieldDef> CamposItensManNFEnt()
{
    std::vector<TFieldDef> campos;
    // Keys, quantities, rates and the per-unit pauta values get neither a size nor the money
    // format. A rate or a pauta added to the money list below would be shown as an amount.
    for (const char* c : {"nfinfcod", "nfiprocod", "nfiuvecod", "nfiseq", "nfiqtde", "nfiuvemult", "nficfopcod",
                          "nfialiqicms", "nfialiqpis", "nfialiqcofins", "nfialiqipi", "nfibcqtpis", "nfibcqtcofins",
                          "nfivlpautapis", "nfivlpautacofins"})
        campos.emplace_back(c);
    // The size limits what can be typed: three characters hold a CSOSN such as 102, or an ICMS CST
    // with its origin digit, such as 060.
    for (const char* c : {"nficstcod", "nficstipicod", "nficsosncod"})
        campos.push_back(TFieldDef(c).Size(3));
    // The CST of PIS and COFINS has two digits, such as 01 or 50, so it stays out of the loop
    // above.
    campos.push_back(TFieldDef("nficstpiscofinscod").Size(2));
    campos.push_back(TFieldDef("nfiaprovcredicms").Size(1));
    campos.push_back(TFieldDef("nficbenef").Size(10));
    // The amounts of the line. The ones shown in the grid are marked ColunaDinheiro there as well,
    // so a change of kind has to be made in both places.
    for (const char* c : {"nfivl", "nfivldesc", "nfibcicms", "nfivlicms", "nfibcicmsst", "nfivlicmsst", "nfibcpis",
                          "nfivlpis", "nfibccofins", "nfivlcofins", "nfivlipi", "nfivlisento", "nfivloutros",
                          "nfivldespnrat", "nfivldesprat", "nfivlfrete", "nfivlseguro", "nfivloutrasdesp"})
        campos.push_back(TFieldDef(c).Money());
    // The description, the reference and the product's credit flag are there to be read beside the
    // line. NoUpdate() keeps them out of what is written to nfi; another column brought in from a
    // different table needs the same mark, or the save would try to write it.
    campos.push_back(TFieldDef("prodes").Size(254).NoUpdate());
    campos.push_back(TFieldDef("proref").Size(254).NoUpdate());
    campos.push_back(TFieldDef("estaprovcredicms").Size(1).NoUpdate());
    // Calculated fields hold no stored value: the dataset's calculation handler has to fill them.
    // In the grid they stand right after nfivlpis and nfivlcofins, so the clerk can compare the
    // recorded tax with the calculated one.
    campos.push_back(TFieldDef("vlpis").Calculated(TFieldType::ftFloat).Money());
    campos.push_back(TFieldDef("vlcofins").Calculated(TFieldType::ftFloat).Money());
    return campos;
}

} // namespace tavoren
