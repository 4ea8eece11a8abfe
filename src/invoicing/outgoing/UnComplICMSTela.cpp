// The complement invoice screen: every component, its caption and place, and the fields of its data sets. The
// behaviour is in UnComplICMS.cpp and UnComplICMSImportacao.cpp; how to read this: docs/screens.md.

#include "UnComplICMS.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Describes the screen as one flat list in which position gives the structure. Abas, Pagina, Grupo
// and Painel each open a container that a later Fim closes, so adding or removing one without its
// Fim moves everything after it into the wrong parent. AoClicar ties a button to a method of the
// form, and Em stores the created control in a member, so both stop compiling if the form loses
// that name.
const TDeclaracaoTela& DeclaracaoFormComplICMS()
{
    using F = TFormComplICMS;
    using namespace Lookups;
    // Built once and shared by every caller, so it must hold nothing that differs from one form to
    // another. Controls take their field from "nf" unless they name another source: the access key
    // and the protocol come from "nfe", and the grid of lines reads "nfi". The fields of those two
    // sources are declared by CamposNFeComplICMS and CamposItensComplICMS below, and a column
    // added to the grid needs its field there too.
    static const TDeclaracaoTela t{
        Tela("FormComplICMS", "Complemento de Nota Fiscal").Dimensoes(1240, 720).Margens(4).Fonte("nf"),
        Faixa("PanelTitulo", kTituloComplICMS).Colunas(8),
        Linha(),
        // The header's columns without a control of their own.
        Dado("nfcod").TituloCampo("Código"), Dado("nfempparcod").TituloCampo("Empresa"), Dado("nfsta"), Dado("nfcadusuparcod").TituloCampo("Usuário"), Dado("nfcadhorario").TituloCampo("Dt. Lançamento"),
        Dado("nftipofrete"), Dado("nfmodelo"), Dado("nfdevolnfcod"), Dado("nfespecie"), Dado("nftipoemissao"),
        Dado("nfpesobruto"), Dado("nfpesoliq"), Dado("nfvol"), Dado("nfvlpro"), Dado("nfvlfrete"), Dado("nfvlseguro"),
        Dado("nfvldesc"), Dado("nfvloutrasdesp"), Dado("nfvlipi"), Dado("nfvlisento"), Dado("nfvloutros"),
        Abas("PageControl1").Colunas(8).Esticada().Em(&F::PageControl1),
        Pagina("TSTipoNota", "Tipo de Nota"),
          Grupo("GroupBoxTipo", "Tipo do complemento").Colunas(2),
            Comando("bbSaida", "Complemento de &Saída").LarguraMinima(220).AoClicar(&F::bbSaidaClick),
            Comando("bbEntrada", "Complemento de &Entrada").LarguraMinima(220).AoClicar(&F::bbEntradaClick),
          Fim(),
          Espaco(),
          Linha(),
          Esticar(),
        Fim(),
        Pagina("TSNota", "Nota Fiscal"),
          Painel("ToolBar1").Colunas(4),
            Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
            Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
            Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
            Botao("tbImportarXML", "Importar &XML").LarguraMinima(90).AoClicar(&F::tbImportarXMLClick)
                .Em(&F::tbImportarXML),
            Botao("tbSair", "&Sair").Dica("Volta à escolha do tipo do complemento").LarguraMinima(70)
                .AoClicar(&F::tbSairClick).Em(&F::tbSair),
            Espaco(),
          Fim(),
          Linha(),
          Grupo("GroupBoxCabecalho", "").Colunas(3).Esticada(Qt::Horizontal),
            Campo("DBEdit1", "nfopnfcod", "Operação").Obrigatorio().TituloCampo("Operação").LarguraMaxima(80)
                .Em(&F::DBEdit1).Lookup(OperacaoComplemento, "bbOpNF", {{"EditOpNFDes", 5}}),
            Linha(),
            Campo("DBEdit22", "nfdevolnum", "Nota Base").SomenteLeitura().LarguraMaxima(90).Em(&F::DBEdit22)
                .ComBotao("bbLnf", "...", &F::bbLnfClick),
            Campo("DBEditDevolSerie", "nfdevolserie", "Série Base").SomenteLeitura().LarguraMaxima(50),
            Espaco(),
            Linha(),
            Campo("DBEditParCod", "nfparcod", "Cliente").SomenteLeitura().LarguraMaxima(80),
            Edit("EditParDes").SomenteLeitura().Colunas(4),
            Edit("EditParFan", "Fantasia").SomenteLeitura().Colunas(2),
            Linha(),
            Campo("DBEditNFNum", "nfnum", "Número").LarguraMaxima(90).Em(&F::DBEditNFNum),
            Campo("DBEditNFSerie", "nfserie", "Série").Tamanho(4).LarguraMaxima(50).Em(&F::DBEditNFSerie),
            Campo("DBEditDtEmi", "nfdtemi", "Dt. Emissão").Mascara("99/99/9999").Obrigatorio().LarguraMinima(90).LarguraMaxima(110),
            Campo("DBEditDtSai", "nfdtsai", "Dt. Saída").Mascara("99/99/9999").LarguraMinima(90).LarguraMaxima(110),
            Linha(),
            Campo("DBEditChave", "nfechave", "Chave NF-e").Fonte("nfe").SomenteLeitura().Colunas(5),
            Campo("DBEditProt", "nfe_infprot_nprot", "Protocolo").Fonte("nfe").SomenteLeitura().Colunas(2),
            Linha(),
            Memo("Mnfobs", "", "Observação").Colunas(9).AlturaMaxima(50).Em(&F::Mnfobs),
          Fim(),
          Grupo("GroupBoxTotais", "Totais").Colunas(1),
            Campo("DBEditBCICMS", "nfbcicms", "BC ICMS").Dinheiro().SomenteLeitura().LarguraMaxima(110),
            Linha(),
            Campo("DBEditVlICMS", "nfvlicms", "ICMS").Dinheiro().SomenteLeitura().LarguraMaxima(110),
            Linha(),
            Campo("DBEditBCST", "nfbcicmsst", "BC ICMS ST").Dinheiro().SomenteLeitura().LarguraMaxima(110),
            Linha(),
            Campo("DBEditVlST", "nfvlicmsst", "ICMS ST").Dinheiro().SomenteLeitura().LarguraMaxima(110),
            Linha(),
            Campo("DBEditVl", "nfvl", "Valor Total").Dinheiro().SomenteLeitura().LarguraMaxima(110),
          Fim(),
          Linha(),
          tavoren::Grade("DBGridNFEntr", "nfi",
                         {{"nfiprocod", "Código", 60}, {"proref", "Referência", 80}, {"fpecodproforn", "Cód. Forn.", 80},
                          {"prodes", "Descrição", 240}, {"nfiuvedes", "Embalagem", 90},
                          {"nfibcicms", "BC. ICMS", 85, ColunaDinheiro}, {"nfialiqicms", "Aliq. ICMS", 75},
                          {"nfivlicms", "Valor ICMS", 85, ColunaDinheiro},
                          {"nfibcicmsst", "BC. ICMS ST.", 95, ColunaDinheiro}, {"nfialiqicmsst", "Aliq. ICMS ST", 95},
                          {"nfivlicmsst", "Valor ICMS ST.", 100, ColunaDinheiro},
                          {"nfivloutrasdesp", "Valor Outras Desp.", 125, ColunaDinheiro},
                          {"nfidifalpercicmsdest", "Difal Aliq.ICMS", 105},
                          {"nfidifalvlicmsdest", "Difal Vl.ICMS", 95, ColunaDinheiro}})
              .Colunas(4).Esticada().Em(&F::DBGridNFEntr),
        Fim(),
        Fim(),
    };
    // The reference stays valid until the program ends, because the object is static.
    return t;
}

// Declares the fields of the complement's lines, grouped by the attributes they need. The fourteen
// columns of DBGridNFEntr are all among them. The list is returned by value, so a caller may
// change its own copy.
std::vector<TFieldDef> CamposItensComplICMS()
{
    std::vector<TFieldDef> campos;
    // These need no attribute beyond the name. The unit prices nfivltabunit and nfivlunit stand
    // here and not with the money amounts further down, as do the rates and the quantity.
    for (const char* c :
         {"nficadusuparcod", "nficadhorario", "nfinfempparcod", "nfinfparcod", "nfinfnum", "nfinfcod", "nfiseq",
          "nfiprocod", "nfiuvecod", "nfiuvemult", "nfialiqicms", "nfialiqicmsst", "nficfopcod", "nfialiqpis",
          "nfivlpautapis", "nfialiqcofins", "nfivlpautacofins", "nfialiqcredsn", "nficustoreal", "nficustocompra",
          "nfiqtde", "nfivltabunit", "nfivlunit", "nfidifalpercicmsdest", "nfipercredbcicms", "nfipercredbcicmsst",
          "nfialiqipi"})
        campos.emplace_back(c);
    // The same four characters that the screen allows for the series in DBEditNFSerie; the two
    // limits should change together.
    campos.push_back(TFieldDef("nfinfserie").Size(4));
    campos.push_back(TFieldDef("nfiuvedes").Size(60));
    campos.push_back(TFieldDef("nfiuveun").Size(10));
    // Size gives the longest text each code may hold: three characters for these, two for
    // nficstpiscofinscod.
    for (const char* c : {"nficstcod", "nficstipicod", "nficsosncod"})
        campos.push_back(TFieldDef(c).Size(3));
    campos.push_back(TFieldDef("nficstpiscofinscod").Size(2));
    // Amounts of the whole line. The six grid columns marked ColunaDinheiro are all in this group,
    // so a new money column belongs both here and in the grid.
    for (const char* c : {"nfivl", "nfibcicms", "nfivlicms", "nfibcicmsst", "nfivlicmsst", "nfivloutrasdesp",
                          "nfidifalvlicmsdest", "nfivlpis", "nfivlcofins", "nfivlcredicmssn", "nfivlisento",
                          "nfivloutros", "nfivlipi"})
        campos.push_back(TFieldDef(c).Money());
    // Read with the line for the grid, never written.
    for (const char* c : {"proref", "fpecodproforn", "prodes"})
        campos.push_back(TFieldDef(c).NoUpdate());
    // A one-character mark calculated and kept inside the data set. It is no column of the invoice
    // line, so it must not be expected in a statement that reads or writes the lines.
    campos.push_back(TFieldDef("alterado").InternalCalc(TFieldType::ftString, 1));
    return campos;
}

// Declares the fields of the electronic invoice record that goes with the complement. The screen
// shows two of them, nfechave and nfe_infprot_nprot, both read-only; the others have no control in
// the screen's declaration.
std::vector<TFieldDef> CamposNFeComplICMS()
{
    std::vector<TFieldDef> campos;
    // The nfe_infprot names follow the infProt group of the NF-e authorisation protocol:
    // nfe_infprot_cstat stands for its cStat, nfe_infprot_nprot for its nProt. None has a size or
    // a money attribute.
    for (const char* c : {"nfenfcod", "nfecadusuparcod", "nfecadhorario", "nfenfempparcod", "nfenfparcod", "nfenfnum",
                          "nfenfserie", "nfechave", "nfe_infprot_nprot", "nfe_infprot_dhrecbto", "nfe_infprot_msg",
                          "nfe_infprot_tpamb", "nfe_infprot_veraplic", "nfe_infprot_digval", "nfe_infprot_cstat"})
        campos.emplace_back(c);
    return campos;
}

} // namespace tavoren
