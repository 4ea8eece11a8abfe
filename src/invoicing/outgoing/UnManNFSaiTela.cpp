// The outgoing invoice maintenance screen: every component, its caption and place, and the fields of its lines. The
// behaviour is in UnManNFSai.cpp; how to read this: docs/screens.md.

#include "UnManNFSai.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

namespace {

using F = TFormManNFSai;

// A sum of the lines the totals panel shows, read only.
TItem Soma(const char* nome, const char* legenda)
{
    // Edit, not Campo: no column stands behind a sum, so a changed line does not reach the box by
    // itself and the form has to write the text again each time the lines are summed.
    return Edit(nome, legenda).Dinheiro().SomenteLeitura().LarguraMaxima(110);
}

} // namespace

// Entries are read in order, so their place in the list is their place on the screen. Painel,
// Abas, Pagina and Grupo stay open until their Fim(): the last two Fim() close the page TabNota
// and then PageControl1, and one lost or added would put what follows into another container. An
// entry without Fonte belongs to "nf", named once on Tela; the access key names "nfe" and the grid
// "nfi". A header column that loses its control here needs a Dado in its place to remain declared.
const TDeclaracaoTela& DeclaracaoFormManNFSai()
{
    using namespace Lookups;
    // Built at the first call and then shared by every form of this class, so it holds pointers to
    // members such as &F::tbGravar and nothing that belongs to one form or one invoice. cbModelo
    // and MemoObs have an empty column name: nothing ties them to a field, and the form has to
    // load and store their values itself. The freight type pairs its two lists by position, CIF
    // with C and FOB with F, so both must keep the same order. Number, series and key carry no
    // SomenteLeitura; a rule on who may change them has to come from the form.
    static const TDeclaracaoTela t{
        Tela("FormManNFSai", "Manutenção de Notas de Saída").Dimensoes(1320, 730).Margens(4).Fonte("nf"),
        Faixa("PanelTitulo", kTituloManNFSai).Colunas(8),
        Linha(),
        Painel("ToolBar1").Colunas(8),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").Dica("Grava as alterações").LarguraMinima(70).AoClicar(&F::tbGravarClick)
              .Em(&F::tbGravar),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        // The header's columns without a control of their own.
        Dado("nfcod").TituloCampo("Código"), Dado("nfempparcod").TituloCampo("Empresa"), Dado("nfparcod").TituloCampo("Parceiro"), Dado("nftipoemissao"), Dado("nfmodelo"),
        Dado("nfaltusuparcod"), Dado("nfalthorario"), Dado("nfrcaparcod"), Dado("nfsupparcod"),
        // The NF-e row's: its invoice's key, number and series, who made and who last changed it.
        Dado("nfenfcod").Fonte("nfe"), Dado("nfenfempparcod").Fonte("nfe"), Dado("nfenfparcod").Fonte("nfe"),
        Dado("nfenfnum").Fonte("nfe"), Dado("nfenfserie").Fonte("nfe"), Dado("nfecadusuparcod").Fonte("nfe"),
        Dado("nfecadhorario").Fonte("nfe"), Dado("nfealtusuparcod").Fonte("nfe"), Dado("nfealthorario").Fonte("nfe"),
        Abas("PageControl1").Colunas(8).Esticada().Em(&F::PageControl1),
        Pagina("TabNota", "Nota Fiscal"),
          Grupo("GroupBoxCabecalho", "Cabeçalho").Colunas(1).Esticada(Qt::Horizontal),
            Campo("DBEditNFNum", "nfnum", "Número").LarguraMinima(70).LarguraMaxima(90).Em(&F::DBEditNFNum),
            Campo("DBEditNFSerie", "nfserie", "Série").Tamanho(4).LarguraMinima(40).LarguraMaxima(50).Em(&F::DBEditNFSerie),
            Campo("DBEditDtEmi", "nfdtemi", "Dt. Emissão").Mascara("99/99/9999").Obrigatorio().LarguraMinima(90),
            Campo("DBEditDtSai", "nfdtsai", "Dt. Saída").Mascara("99/99/9999").Obrigatorio().LarguraMinima(90),
            Campo("DBEditHrSai", "nfhrsai", "Hr. Saída").Mascara("99:99:99").LarguraMinima(70),
            Campo("DBEditCadHorario", "nfcadhorario", "Dt. Lanc.").SomenteLeitura().LarguraMinima(150).Colunas(2),
            Linha(),
            Campo("DBEditOpNFCod", "nfopnfcod", "Operação").SomenteLeitura().TituloCampo("Operação").LarguraMinima(60)
                .LarguraMaxima(80),
            Edit("EditOpNFDes").SomenteLeitura().Colunas(6),
            Combo("cbModelo", "", "Modelo").Itens({"55 - NFe", "01 - Formulário"}).Colunas(3).Em(&F::cbModelo),
            Linha(),
            Edit("EditParDes", "Parceiro").SomenteLeitura().Colunas(7),
            Edit("EditCNPJ", "CNPJ/CPF").SomenteLeitura().Colunas(3),
            Linha(),
            Campo("DBEditTranspCod", "nftranspcod", "Transportadora").LarguraMinima(60).LarguraMaxima(80).Em(&F::DBEditTranspCod)
                .Lookup(Transportadora, "bbTransp", {{"EditTranspDes", 5}}),
            Opcoes("RadioGroupFrete", "nftipofrete", "Tipo de Frete").Itens({"CIF", "FOB"}, {"C", "F"}).ColunasItens(2)
                .Colunas(3).Em(&F::RadioGroupFrete),
            Linha(),
            Campo("DBEditChave", "nfechave", "Chave de Acesso").Fonte("nfe").Tamanho(47).Colunas(7)
                .Em(&F::DBEditChave),
            Linha(),
            Memo("MemoObs", "", "Observação").Colunas(11).AlturaMaxima(50).Em(&F::MemoObs),
          Fim(),
          Grupo("GroupBoxTotais", "Totais").Colunas(1),
            Campo("DBEditVl", "nfvl", "Valor Total").Dinheiro().LarguraMaxima(110).Em(&F::DBEditVl),
            Campo("DBEditVlPro", "nfvlpro", "Valor Produtos").Dinheiro().SomenteLeitura().LarguraMaxima(110),
            Linha(),
            Campo("DBEditVol", "nfvol", "Volumes").LarguraMaxima(110),
            Campo("DBEdit10", "nfvlfrete", "Frete").Dinheiro().LarguraMaxima(110).AoSair(&F::DBEdit10Exit)
                .Em(&F::DBEdit10),
            Linha(),
            Soma("EditBCICMS", "BC ICMS"), Soma("EditVlICMS", "ICMS"),
            Linha(),
            Soma("EditBCST", "BC ICMS ST"), Soma("EditVlST", "ICMS ST"),
            Linha(),
            Soma("EditSeguro", "Seguro"), Soma("EditOutrasDesp", "Outras Desp."),
            Linha(),
            Soma("EditIPI", "IPI"), Soma("EditDesc", "Desconto"),
            Linha(),
            Soma("EditIsento", "Isento"), Soma("EditOutros", "Outros"),
          Fim(),
          Linha(),
          tavoren::Grade("DBGridNFI", "nfi",
                         {{"nfiprocod", "Código", 55}, {"nfipuvecod", "Emb.", 45}, {"ProRef", "Referência", 80},
                          {"ProDes", "Descrição", 200}, {"nfiqtde", "Qtde", 60}, {"nfiuvemult", "Mult", 45},
                          {"nfivl", "Valor", 80, ColunaDinheiro}, {"nficstcod", "CST", 40},
                          {"nficstpiscofinscod", "CST PIS/COFINS", 100}, {"nficstipicod", "CST IPI", 50},
                          {"nficfopcod", "CFOP", 45}, {"nficsosncod", "CSOSN", 50},
                          {"nfibcicms", "BC ICMS", 80, ColunaDinheiro}, {"nfialiqicms", "Alíq. ICMS", 70},
                          {"nfivlicms", "Valor ICMS", 80, ColunaDinheiro}, {"nfivlisento", "Isento", 70, ColunaDinheiro},
                          {"nfivloutros", "Outros", 70, ColunaDinheiro}, {"nfibcicmsst", "BC ST", 80, ColunaDinheiro},
                          {"nfivlicmsst", "ICMS ST", 70, ColunaDinheiro}, {"nfialiqiva", "Alíq. IVA", 60},
                          {"nfivlicmsst", "Valor ST", 70, ColunaDinheiro}, {"nfivlipi", "Valor IPI", 70, ColunaDinheiro},
                          {"nfialiqipi", "Alíq. IPI", 60}, {"nfivldespnrat", "Desp. não Rat.", 80, ColunaDinheiro},
                          {"nfivldesprat", "Desp. Rat.", 70, ColunaDinheiro}, {"nfivlfrete", "Frete", 70, ColunaDinheiro},
                          {"nfivlseguro", "Seguro", 70, ColunaDinheiro},
                          {"nfivloutrasdesp", "Outras Desp.", 80, ColunaDinheiro}, {"nficbenef", "Benefício", 70}})
              .Colunas(2).Esticada().Em(&F::DBGridNFI),
        Fim(),
        Fim(),
    };
    return t;
}

// The names must be those of the columns the lines' query returns and those the grid DBGridNFI
// asks for: each grid column has its definition here. Five more are declared without a grid
// column: nfinfcod, nfiuvecod, nfinfnum, nfinfserie and nfivldesc. A column added to the grid
// needs its line here too.
std::vector<TFieldDef> CamposItensManNFSai()
{
    std::vector<TFieldDef> campos;
    // Keys, quantities and rates take the plain definition. The rates (nfialiqicms, nfialiqiva,
    // nfialiqipi) stay out of the Money() group below because they are percentages, not amounts.
    for (const char* c : {"nfinfcod", "nfiprocod", "nfiuvecod", "nfipuvecod", "nfinfnum", "nfiqtde", "nfiuvemult",
                          "nficfopcod", "nfialiqicms", "nfialiqiva", "nfialiqipi"})
        campos.emplace_back(c);
    // Four characters, the same limit as the header's series box (Tamanho(4)); the two should
    // change together.
    campos.push_back(TFieldDef("nfinfserie").Size(4));
    // Tax codes are text, not numbers: the leading zeros of a CST such as 060 are part of the code
    // and an integer field would lose them. Three characters also hold a CSOSN such as 102.
    for (const char* c : {"nficstcod", "nficstipicod", "nficsosncod"})
        campos.push_back(TFieldDef(c).Size(3));
    // The CST of PIS and COFINS has two digits, such as 01, hence its own size.
    campos.push_back(TFieldDef("nficstpiscofinscod").Size(2));
    campos.push_back(TFieldDef("nficbenef").Size(10));
    // Amounts in money, matching the grid columns marked ColunaDinheiro. The discount nfivldesc is
    // here although the grid does not show it.
    for (const char* c : {"nfivl", "nfibcicms", "nfivlicms", "nfivlisento", "nfivloutros", "nfibcicmsst", "nfivlicmsst",
                          "nfivlipi", "nfivldespnrat", "nfivldesprat", "nfivlfrete", "nfivlseguro", "nfivloutrasdesp",
                          "nfivldesc"})
        campos.push_back(TFieldDef(c).Money());
    // Calculated fields have no column in the table: they stay blank until the query's
    // OnCalcFields handler fills them from the line's product, and they are not part of what a
    // save writes.
    campos.push_back(TFieldDef("ProDes").Calculated(TFieldType::ftString, 40));
    campos.push_back(TFieldDef("ProRef").Calculated(TFieldType::ftString, 254));
    return campos;
}

} // namespace tavoren
