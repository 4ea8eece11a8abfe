// The other outgoing invoices screen: every component, its caption and place, and the fields of its data sets. The
// behaviour is in UnOutrasNFEs.cpp; how to read this: docs/screens.md.

#include "UnOutrasNFEs.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/TaxaEdit.h"

namespace tavoren {

namespace {

using F = TFormOutrasNFEs;

// An edit of the item panel the clerk types into while the invoice is being written.
TItem EditItem(const char* nome, const char* legenda, QLineEdit* F::*membro, int largura = 80)
{
    // The "item" mark goes on the edits the clerk can type into: product, value, quantity, tax
    // edits and additional information. The read-only packaging, unit, multiple and available
    // quantity, and the hidden EditUveCod, are declared with plain Edit and stay outside the
    // group. A new panel edit meant to be typed into has to be built through this helper, or it
    // will lack the mark.
    return Edit(nome, legenda).Em(membro).Marca("item").LarguraMaxima(largura);
}

// A tax edit of the panel: proposed from the tax rules, typed over by the clerk.
TItem EditTributo(const char* nome, const char* legenda, QLineEdit* F::*membro, void (F::*aoSair)() = nullptr)
{
    TItem i = EditItem(nome, legenda, membro).LarguraMinima(48);
    // The handler is optional because some tax edits are end results that feed no other edit on
    // leaving: EditVlCredSN, EditVLICMSST, EditVLIPI and the four FCP ones pass none. Where
    // several edits feed one calculation they share a handler: rate, pauta and base of the ICMS
    // all run EditAliqICMSExit, so that method cannot assume which of the three was left.
    if (aoSair)
        i.AoSair(aoSair);
    return i;
}

// Used for the tax bases and amounts, which get the money format on top of what EditTributo sets.
// Rates and pautas go straight to EditTributo instead: the rates add MostrarComoTaxa, while the
// pautas keep neither format.
TItem EditValorTributo(const char* nome, const char* legenda, QLineEdit* F::*membro, void (F::*aoSair)() = nullptr)
{
    return EditTributo(nome, legenda, membro, aoSair).Dinheiro();
}

// A code of the panel the proposal fills (CFOP, CST, CSOSN): digits only, at most `tamanho` of them.
TItem EditCodigoTributo(const char* nome, const char* legenda, QLineEdit* F::*membro, int tamanho)
{
    // The length limit comes from the caller: 4 for the CFOP, 3 for the CST, CSOSN and IPI CST.
    // The maximum width of 60 replaces the default 80, and 36 is the narrowest the edit may get.
    // No exit handler is attached, so leaving one of these codes does not by itself run a tax
    // handler.
    return EditItem(nome, legenda, membro, 60).LarguraMinima(36).Tamanho(tamanho);
}

} // namespace

// The layout is a flat list whose nesting comes from order alone: Painel, Abas, Pagina and Grupo
// open a container and Fim() closes the innermost one still open. The three closings after the
// grid end ScrollBoxItens, TabNF and PageControl1 in that order, so a Fim() added or dropped
// shifts everything after it into another container. In the item panel the tax groups take 9, 5
// and 4 columns, together the 18 given to PanelProduto and to the grid; widening one group upsets
// that sum.
const TDeclaracaoTela& DeclaracaoFormOutrasNFEs()
{
    using namespace Lookups;
    // Built on the first call and shared by every instance of the screen, so it may hold nothing
    // that belongs to one form. That is why controls and handlers are given as member pointers
    // such as &F::tbNovo, which are resolved against a particular form. Campo names a header
    // column, while Edit names none: the text of the cost centre, account, state, municipality and
    // item panel edits reaches the data sets only through the form's own code.
    static const TDeclaracaoTela t{
        Tela("FormOutrasNFEs", "Saída de Outras NFs").Dimensoes(1340, 760).Margens(4).Fonte("nf"),
        Faixa("PanelTitulo", kTituloOutrasNFEs).Colunas(8),
        Linha(),
        Painel("ToolBar1").Colunas(8),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbGravar", "&Gravar").Dica("Grava as alterações").LarguraMinima(70).AoClicar(&F::tbGravarClick)
              .Em(&F::tbGravar),
          Botao("tbSelecionar", "Buscar").LarguraMinima(70).AoClicar(&F::tbSelecionarClick).Em(&F::tbSelecionar),
          Botao("tbDuplicar", "Duplicar").LarguraMinima(70).AoClicar(&F::tbDuplicarClick).Em(&F::tbDuplicar),
          Botao("tbEditar", "Editar").Oculto().AoClicar(&F::tbEditarClick).Em(&F::tbEditar),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(70).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        // The header's columns without a control of their own; the checks name the required ones by these titles.
        Dado("nfcod").TituloCampo("Código"), Dado("nfempparcod").TituloCampo("Empresa").Obrigatorio().TituloCampo("Empresa"), Dado("nfsta").Obrigatorio()
            .TituloCampo("Sta"), Dado("nfdtemi").Obrigatorio().TituloCampo("Dt. Emi").Mascara("99/99/9999"),
        Dado("nfdtsai").Mascara("99/99/9999"), Dado("nfhrsai"), Dado("nfcadusuparcod").TituloCampo("Usuário"), Dado("nfcadhorario").TituloCampo("Dt. Lançamento"),
        Dado("nfaltusuparcod"), Dado("nfalthorario"), Dado("nfespecie"), Dado("nftipoemissao"), Dado("nfmodelo"),
        Dado("nfvl").TituloCampo("Valor").Dinheiro(), Dado("nfvlpro").Dinheiro(), Dado("nfbcicms").Dinheiro(), Dado("nfvlicms").Dinheiro(),
        Dado("nftipofrete"), Dado("nfpesobruto"), Dado("nfpesoliq"), Dado("nfnumvol"), Dado("nfobs"), Dado("nfpvcod").TituloCampo("Pedido"),
        Dado("nfplpgcod"), Dado("nftccod"), Dado("nfrcaparcod"), Dado("nfsupparcod"), Dado("nfrcaauxparcod"),
        Dado("nfcarcod"), Dado("nfcarcodorig"), Dado("nfordcar"), Dado("nfmotparcod"), Dado("nfconhecfretecod"),
        Dado("nfpccod"), Dado("nfdevolnum"), Dado("nfdevolserie"), Dado("nfmotivdevolnfcod"), Dado("nf_conta_id"),
        Dado("nf_cc_id"), Dado("nfmuncod"), Dado("nfufsigla"), Dado("nfoutrasnfesit").Fixo(),
        Dado("nfusuparcodalterando"), Dado("nfsessaoalterando"),
        Abas("PageControl1").Colunas(8).Esticada().Em(&F::PageControl1),
        Pagina("TabNF", "Nota Fiscal"),
          Grupo("PanelCabecalho", "").Colunas(12),
            Campo("DBEditParCod", "nfparcod", "Parceiro").Obrigatorio().TituloCampo("Parceiro").LarguraMaxima(80)
                .Em(&F::DBEditParCod).Lookup(ClienteFantasia, "bbPar", {{"EditParDes", 5}, {"EditParFan", 4}}),
            Linha(),
            Campo("DBEditOpnfCod", "nfopnfcod", "Operação").Obrigatorio().TituloCampo("Operação").LarguraMaxima(80)
                .Em(&F::DBEditOpnfCod).Lookup(OperacaoSaidaEmpresa, "bbOpNF", {{"EditOpNFDes", 5}}),
            Combo("cbModelo", "", "Modelo").Itens({"55 - NFe", "01 - Formulário"}).Colunas(3).Em(&F::cbModelo),
            Linha(),
            Edit("EditCentroCustoCod", "Centro de Custo").LarguraMaxima(80).Em(&F::EditCentroCustoCod)
                .Lookup(CentroCustoNivelMaximo, "bbCentroCusto", {{"EditCentroCustoDes", 3}}),
            Edit("EditContaCod", "Conta").LarguraMaxima(80).Em(&F::EditContaCod)
                .Lookup(ContaAtiva, "bbConta", {{"EditContaDes", 4}}),
            Linha(),
            Campo("DBEditTranspCod", "nftranspcod", "Transportadora").LarguraMaxima(80)
                .Lookup(TransportadoraNaoInativa, "bbTransp", {{"EditTranspDes", 3}}),
            Campo("DBEditVeiCod", "nfveicod", "Veículo").LarguraMaxima(80)
                .Lookup(VeiculoPlaca, "bbVei", {{"EditVeiDes", 3}, {"EditVeiPlaca", 1}}),
            Linha(),
            Combo("cbTipoFrete", "", "Tipo de Frete").Itens({"Emitente", "Destinatário", "Terceiros"}).Colunas(2)
                .Em(&F::cbTipoFrete),
            Grupo("GroupBox1", "Local de Saída").Colunas(9).Em(&F::GroupBox1),
              Rotulo("Label19", "UF"),
              Edit("EditUF").Tamanho(2).LarguraMaxima(50).Em(&F::EditUF).Lookup(Estado, "bbUF", {{"EditUFDes", 2}}),
              Rotulo("Label18", "Município"),
              Edit("EditMun").LarguraMaxima(80).Em(&F::EditMun).Lookup(MunicipioEstado, "bbMun", {{"EditMunDes", 3}}),
            Fim(),
            Linha(),
            Memo("MemoObs", "", "Observação").Colunas(5).AlturaMaxima(44).Em(&F::MemoObs),
            Campo("DBEditNFVol", "nfvol", "Volume").LarguraMaxima(80),
            Campo("DBEditNFNum", "nfnum", "Número").Tamanho(8).SomenteLeitura().LarguraMaxima(90),
            Campo("DBEditNFSerie", "nfserie", "Série").Tamanho(4).SomenteLeitura().LarguraMaxima(60),
          Fim(),
          Linha(),
          Grupo("ScrollBoxItens", "Itens").Colunas(12).Esticada().Em(&F::ScrollBoxItens),
            Grupo("PanelProduto", "").Colunas(18).Em(&F::PanelProduto),
              Botao("bbPro", "Pro.").AoClicar(&F::bbProClick).Em(&F::bbPro),
              Botao("bbseta", "»").AoClicar(&F::bbsetaClick),
              Botao("bbPro2", "...").Oculto().AoClicar(&F::bbPro2Click),
              EditItem("Edit10", "Produto", &F::Edit10, 100).AoEntrar(&F::Edit10Enter).AoSair(&F::Edit10Exit),
              Edit("EditUveCod").Oculto().Em(&F::EditUveCod),
              Descricao("EditProDes").Colunas(5).Em(&F::EditProDes),
              Edit("EditUveDes", "Embalagem").SomenteLeitura().Colunas(2).Em(&F::EditUveDes),
              Edit("EditUN", "UN").SomenteLeitura().LarguraMaxima(40).Em(&F::EditUN),
              Edit("EditMult", "Mult").SomenteLeitura().LarguraMaxima(60).Em(&F::EditMult),
              Edit("EditQtdeDisp", "Qtde. Disp.").SomenteLeitura().LarguraMaxima(80).Em(&F::EditQtdeDisp),
              Linha(),
              EditItem("EditValor", "Valor", &F::EditValor).Dinheiro(2, 4),
              EditItem("EditQtde", "Qtde.", &F::EditQtde).AoEntrar(&F::EditQtdeEnter).AoSair(&F::EditQtdeExit),
              EditCodigoTributo("EditCFOP", "CFOP", &F::EditCFOP, 4),
              Espaco(),
              Linha(),
              Grupo("gbicms", "ICMS").Colunas(9),
                EditCodigoTributo("EditCST", "CST", &F::EditCST, 3),
                EditTributo("EditAliqICMS", "Alíq.", &F::EditAliqICMS, &F::EditAliqICMSExit).Ajuste(&MostrarComoTaxa),
                EditTributo("EditPautaICMS", "Pauta", &F::EditPautaICMS, &F::EditAliqICMSExit),
                EditValorTributo("EditBCICMS", "BC ICMS", &F::EditBCICMS, &F::EditAliqICMSExit),
                EditValorTributo("EditVLICMS", "Vl. ICMS", &F::EditVLICMS, &F::EditVLICMSExit),
                Linha(),
                EditCodigoTributo("EditCSOSN", "CSOSN", &F::EditCSOSN, 3),
                EditTributo("EditAliqCredSN", "% Cred", &F::EditAliqCredSN, &F::EditAliqCredSNExit)
                    .Ajuste(&MostrarComoTaxa),
                EditValorTributo("EditVlCredSN", "Valor Cred", &F::EditVlCredSN),
                EditTributo("EditAliqFCP", "% FCP", &F::EditAliqFCP).Ajuste(&MostrarComoTaxa),
                EditValorTributo("EditVlFCP", "Vl. FCP", &F::EditVlFCP),
              Fim(),
              Grupo("gbicmsst", "Substituição Tributária").Colunas(5),
                EditTributo("EditAliqICMSST", "Alíq.", &F::EditAliqICMSST, &F::EditAliqICMSSTExit)
                    .Ajuste(&MostrarComoTaxa),
                EditTributo("EditPautaICMSST", "Pauta", &F::EditPautaICMSST, &F::EditAliqICMSSTExit),
                EditValorTributo("EditBCST", "BC ST", &F::EditBCST, &F::EditAliqICMSSTExit),
                Linha(),
                EditValorTributo("EditVLICMSST", "Vl. ST", &F::EditVLICMSST),
                EditTributo("EditAliqFCPST", "% FCP ST", &F::EditAliqFCPST).Ajuste(&MostrarComoTaxa),
                EditValorTributo("EditVlFCPST", "Vl. FCP ST", &F::EditVlFCPST),
              Fim(),
              Grupo("gbipi", "IPI").Colunas(4),
                EditCodigoTributo("EditCSTIPI", "CST", &F::EditCSTIPI, 3),
                EditTributo("EditAliqIPI", "Alíq.", &F::EditAliqIPI, &F::EditAliqIPIExit).Ajuste(&MostrarComoTaxa),
                Linha(),
                EditTributo("EditPautaIPI", "Pauta", &F::EditPautaIPI, &F::EditAliqIPIExit),
                EditValorTributo("EditVLIPI", "Vl. IPI", &F::EditVLIPI),
              Fim(),
              Linha(),
              EditItem("EditInfAdc", "Informações Adicinionais", &F::EditInfAdc, 1000).Tamanho(254).Colunas(16)
                  .AoEntrar(&F::EditInfAdcEnter).AoSair(&F::EditInfAdcExit),
            Fim(),
            Linha(),
            tavoren::Grade("DBGrid2", "nfi",
                           {{"nfiprocod", "Cód.Pro", 60}, {"proref", "Ref.", 70}, {"prodes", "Produto", 220},
                            {"nfiuvedes", "Embalagem", 90}, {"nfiuveun", "Un", 35}, {"nfiuvemult", "Mult", 45},
                            {"nficustoreal", "Custo", 80}, {"nfiqtde", "Qtde", 60}, {"valorTotal", "Custo Total", 90},
                            {"nficfopcod", "CFOP", 45}, {"nficstcod", "CST", 40}, {"nfialiqicms", "Aliq.ICMS", 65},
                            {"nfivlpautaicms", "Pauta", 60}, {"nfibcicms", "BC.ICMS", 80, ColunaDinheiro},
                            {"nfivlicms", "Vl.ICMS", 75, ColunaDinheiro}, {"nficsosncod", "CSOSN", 50},
                            {"nfialiqcredsn", "Aliq.Cred.SN", 80}, {"nfivlcredicmssn", "Vl.Cred.SN", 80, ColunaDinheiro},
                            {"nfialiqicmsst", "Aliq.ST", 60}, {"nfivlpautaicmsst", "Pauta ST", 65},
                            {"nfibcicmsst", "BC.ST", 80, ColunaDinheiro}, {"nfivlicmsst", "Vl.ST", 75, ColunaDinheiro},
                            {"nficstipicod", "CST IPI", 55}, {"nfialiqipi", "Aliq.IPI", 60},
                            {"nfivlpautaipi", "Pauta IPI", 65}, {"nfivlipi", "Vl.IPI", 70, ColunaDinheiro},
                            {"nfiinfadprod", "Inf. Adicionais", 200}})
                .SomenteLeitura().Colunas(18).Esticada().Em(&F::DBGrid2),
          Fim(),
        Fim(),
        Fim(),
    };
    // Returning a reference is valid because the static object outlives the call; callers share it
    // and cannot change it.
    return t;
}

// Field list of the invoice's items, built anew at each call, so a caller may alter its copy.
// Every column of DBGrid2 names a field defined here, including the mixed-case valorTotal;
// renaming one means changing the grid's declaration too. Each name is added once, either in the
// plain list or with its own settings further down.
std::vector<TFieldDef> CamposItensOutrasNFEs()
{
    std::vector<TFieldDef> campos;
    // These fields get a name and nothing else: no size, format or flag. To give one of them a
    // setting, take it out of this list and push it separately, otherwise the same name is defined
    // twice.
    for (const char* c :
         {"nficadusuparcod", "nficadhorario", "nfialtusuparcod", "nfialthorario", "nfinfempparcod", "nfinfparcod",
          "nfinfnum", "nfinfserie", "nfinfcod", "nfiprocod", "nfiuvecod", "nfiuvemult", "nfiqtde", "nfivltabunit",
          "nfivlunit", "nfivlfrete", "nfivldesc", "nfivldesprat", "nfivldespnrat", "nficustocompra", "nfivlvensug",
          "nfiforparcod", "nficfopcod", "nficstcod", "nficsosncod", "nfialiqcredsn", "nfivlpautaicms",
          "nfipercredbcicms", "nfialiqicms", "nfivlpautaicmsst", "nfipercredbcicmsst", "nfialiqicmsst", "nficstipicod",
          "nfialiqipi", "nfivlpautaipi", "nficstpiscofinscod", "nfialiqpis", "nfivlpautapis", "nfivlpis",
          "nfialiqcofins", "nfivlpautacofins", "nfivlcofins", "nfivloutrasdesp", "nfivlisento", "nfivloutros",
          "nfivlseguro", "nfipuvecod", "nfipuvedes", "nfipuveun", "nfipuvemult", "nfipqtde", "nfipvltabunit",
          "nfipvlunit", "nfiuvenf", "nfiseq", "nfialiqiva", "nfifcpaliqicms", "nfifcpvlqicms", "nfifcpaliqicmsst",
          "nfifcpvlqicmsst", "nfibcfcpst", "nficbenef"})
        campos.emplace_back(c);
    campos.push_back(TFieldDef("nfiuvedes").Size(60));
    campos.push_back(TFieldDef("nfiuveun").Size(10));
    // Equal to the 254 characters EditInfAdc accepts; the two limits have to change together so
    // that whatever can be typed still fits the field.
    campos.push_back(TFieldDef("nfiinfadprod").Size(254));
    // Six of these are the grid's ColunaDinheiro columns; the seventh, nfivl, has no column there.
    // The FCP amounts are in the plain list and carry no money format.
    for (const char* c : {"nfivl", "nfibcicms", "nfivlicms", "nfivlcredicmssn", "nfibcicmsst", "nfivlicmsst", "nfivlipi"})
        campos.push_back(TFieldDef(c).Money());
    // Four decimals because a unit cost can have fractions of a cent: 0.3333 would read as 0.33
    // with two places. The calculated valorTotal uses the same mask, so cost and total cost show
    // the same precision side by side.
    campos.push_back(TFieldDef("nficustoreal").DisplayFormat(QStringLiteral("#,##0.0000")));
    // Read with the row, never written by this screen.
    campos.push_back(TFieldDef("nfibcfcp").NoUpdate());
    campos.push_back(TFieldDef("nfioutrasnfesit").NoUpdate());
    // The item row stores only the product's code, so its description and reference are calculated
    // fields, filled in memory by the form and not saved with the item. The form declares
    // QueryNFICalcFields for this and m_descricoes, which holds texts by product code.
    campos.push_back(TFieldDef("prodes").Calculated(TFieldType::ftString, 254));
    campos.push_back(TFieldDef("proref").Calculated(TFieldType::ftString, 254));
    campos.push_back(TFieldDef("valorTotal").Calculated(TFieldType::ftFloat).DisplayLabel(QStringLiteral("Custo Total"))
                         .DisplayFormat(QStringLiteral("#,##0.0000")));
    // Calculated like valorTotal but in money format, and without a grid column: it is there for
    // code that reads the items.
    campos.push_back(TFieldDef("vlContabil").Calculated(TFieldType::ftFloat).Money());
    return campos;
}

// The NF-e row carries only the invoice's identity (code, company, party, number and series) and
// who created it and when. Items and batches repeat the same five identity columns under their own
// prefixes, so a change to any of them in the header has to reach all three sets. Number and
// series are settled only when the invoice is saved, so they cannot be final here before that.
std::vector<TFieldDef> CamposNFeOutrasNFEs()
{
    std::vector<TFieldDef> campos;
    for (const char* c : {"nfenfcod", "nfenfempparcod", "nfenfparcod", "nfenfnum", "nfenfserie", "nfecadusuparcod",
                          "nfecadhorario"})
        campos.emplace_back(c);
    return campos;
}

std::vector<TFieldDef> CamposLotesOutrasNFEs()
{
    std::vector<TFieldDef> campos;
    // A batch row repeats the product and packaging columns of its item (nfiloteprocod beside
    // nfiprocod, nfiloteuvecod beside nfiuvecod) and adds the batch code and a quantity of its
    // own. The nfilotepuve columns likewise mirror the item's nfipuve ones. Unlike the items,
    // there are creation columns but none for a later change, and the packaging texts have no size
    // set.
    for (const char* c :
         {"nfilotecadusuparcod", "nfilotecadhorario", "nfilotenfempparcod", "nfilotenfparcod", "nfilotenfnum",
          "nfilotenfserie", "nfilotenfcod", "nfiloteprocod", "nfiloteuvecod", "nfiloteuvedes", "nfiloteuveun",
          "nfiloteuvemult", "nfilotelotecod", "nfiloteqtde", "nfiloteqtdedevolpend", "nfilotepuvecod",
          "nfilotepuvedes", "nfilotepuveun", "nfilotepuvemult", "nfilotepqtde", "nfiloteuvenf"})
        campos.emplace_back(c);
    return campos;
}

} // namespace tavoren
