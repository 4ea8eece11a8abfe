// The wholesale product register: every component, its field, caption and place, in screen order. The behaviour is
// in UnFormPro.cpp; how to read this: docs/screens.md.

#include "UnFormPro.h"

#include "framework/dispatch/UnDespacho.h"
#include "framework/search/CatalogoLookups.h"
#include "products/record/UnFrameConsultaProduto.h"
#include "framework/widgets/TaxaEdit.h"

#include <QComboBox>
#include <QPlainTextEdit>

namespace tavoren {

// Builds the wholesale register as one flat list in which nesting comes from pairs: Grupo, Painel,
// Pagina and Abas open a container and the matching Fim() closes it, so one missing or extra Fim()
// moves all that follows into another container. Fonte on a container names the source of the
// Campo entries inside, and a nearer Fonte wins: the stock page reads "est", yet
// DBEditProQtDiaVenc and DBCheckBalanca there name "pro". NIVEL attaches no lookup to its code
// edit and gives its "..." button no click, unlike Marca and Família, whose Lookup call names the
// button itself.
const TDeclaracaoTela& DeclaracaoFormPro()
{
    using F = TFormPro;
    using namespace Lookups;
    // Tags: "edicao" controls enabled only while the product is inserted or altered; "numerico" digits and comma
    // (not on the hierarchy's code edits: their lookups filter the keys and must handle the edits' exits).
#define NIVEL(edit, campo, titulo, botao, descricao, mais, chave)                                                     \
    Campo(edit, campo, titulo).LarguraMaxima(90), Botao(botao, "...").Marca("edicao"),              \
        Descricao(descricao).Colunas(2), Botao(mais, "+").Marca("edicao").AoClicar(AcaoAbrirMenuForm(chave)), Linha()
// One cost of a supplier: a combo for how the figure is read, from TiposValorCusto, and an edit
// for the figure. Both are plain Combo and Edit with no field name, so typing here changes no row;
// the row is written by AdicionarFornecedor after its checks. The five uses share the captions
// "Tipo" and "Valor/Perc", and only the group's title tells the user which cost is meant. The
// expansion closes its own group and ends without a comma, so the caller supplies the comma and
// must not add another Fim().
#define CUSTO(grupo, titulo, combo, edit)                                                                             \
    Grupo(grupo, titulo).Colunas(2), Combo(combo, "", "Tipo").Ajuste(TiposValorCusto).Marca("edicao"),                    \
        Edit(edit, "Valor/Perc").Marca("edicao").Marca("numerico").Ajuste(&MostrarComoTaxa), Fim()
// An edit of the packaging panel, tied to no field: the grid above shows the cached rows and this
// panel holds the one being typed until AdicionarEmbalagem writes it. The macro ends in an open
// expression, so the calls after it, such as Tamanho(20) or Lookup(Unidade, ...), apply to this
// same edit. Keep EditUVEVDispFV as the last visible edit of the panel, since Enter in it is what
// adds the row, and an edit placed after it would be passed over. EditUveDesAnterior is written
// with Edit directly because it is hidden and needs no "edicao" tag.
#define UVE(nome, titulo) Edit(nome, titulo).Marca("edicao")
    // Built on the first call and kept, so later screens reuse it. Juntar splices literal pieces
    // with lists from functions such as EnderecoEstoque() and TipoProduto(), in the order written,
    // and a container may open in one piece and close in a later one: GroupBoxUltEntrada opens
    // after TipoProduto() and closes only after CustoRealUltimaEntrada(). Each shared list must
    // therefore close what it opens, or the Fim() calls here would close the wrong container.
    // Handlers and components are given as pointers to members of TFormPro, not as addresses in
    // one object, so the same declaration fits whichever screen is open.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({{
        Tela("FormPro", "Cadastro de Produtos").Dimensoes(1120, 720).Margens(4).Fonte("pro"),
        Faixa("PanelTitulo", "PRODUTO [v24.05.22.01]"), Linha(),
        Grupo("GroupBoxCabecalho", "").Colunas(6),
          Campo("DBEditProcod", "procod", "Código").LarguraMaxima(90).Marca("numerico").AoSair(&F::DBEditProcodExit)
              .ComBotao("bbProcod", "...", &F::bbProcodClick).Em(&F::DBEditProcod),
          Rotulo("PanelCodigo", "").Em(&F::PanelCodigo),
          Grupo("GroupBoxBuscaRapida", "Busca Rápida").Colunas(3),
            Edit("EditBuscaRapida", "").Colunas(2).AoEntrar(&F::EditBuscaRapidaEnter).AoSair(&F::EditBuscaRapidaExit)
                .Em(&F::EditBuscaRapida),
            Combo("cbOpcaoBusca", "", "").Itens({"por Cód. Barras"}, {}),
          Fim(), Linha(),
          Campo("DBEdit7", "prodes", "Descrição").Colunas(5).Em(&F::DBEdit7), Linha(),
          Campo("DBEditRef", "proref", "Referência"),
          Campo("DBEdit34", "prodesreduzida", "Descrição Reduzida").Tamanho(30).Colunas(3), Linha(),
          Campo("DBEditEspecificacao", "proespecificacao", "Especificação").Tamanho(250).Colunas(5),
        Fim(), Linha(),
        Abas("PageControl1").Colunas(6).Esticada().Em(&F::PageControl1),
        Pagina("TabSheet1", "Produto").Colunas(8),
          NIVEL("DBEditDeppCod", "prodeppcod", "Departamento", "bbDepp", "EditDepPDes", "sbDepp", "formdepp"),
          NIVEL("DBEditSecpCod", "prosecpcod", "Seção", "bbSecp", "EditSecPDes", "sbSecp", "formsecp"),
          NIVEL("DBEditCatCod", "procatcod", "Categoria", "bbCat", "EditCatDes", "sbCat", "formcat"),
          NIVEL("DBEditScatCod", "proscatcod", "Sub-Categoria", "bbSCat", "EditSCatDes", "sbSCat", "formscat"),
          Campo("DBEditMarca", "promarcascod", "Marca").LarguraMaxima(90).Lookup(Marca, "bbMarca", {{"EditMarcaDes", 2}})
              .Cadastro("SBMarca", AcaoAbrirMenuForm("formmarca")).MarcaBotoes("edicao"), Linha(),
          Campo("DBEditFamilia", "profamcod", "Família").LarguraMaxima(90).Lookup(Familia, "bbFam", {{"EditFamDes", 2}})
              .Cadastro("sbFam", AcaoAbrirMenuForm("formfam")).MarcaBotoes("edicao"), Linha(),
          Campo("DBEditAppCod", "estappcod", "Aplicação").LarguraMaxima(90).Fonte("est")
              .Lookup(Aplicacao, "bbApp", {{"EditAppDes", 2}}).MarcaBotoes("edicao"), Linha(),
          Campo("DBEditCECod", "estcecod", "Comissão").LarguraMaxima(90).Fonte("est")
              .Lookup(ComissaoProduto, "bbCE", {{"EditCEDes", 2}}).MarcaBotoes("edicao"), Linha(),
          Grupo("GroupBoxImagem", "Imagem").Colunas(6),
            Rotulo("ImgFotoProduto", "").Colunas(2).Em(&F::ImgFotoProduto),
            Edit("EditImagem", "").Colunas(3).SomenteLeitura().Em(&F::EditImagem),
            Botao("sbSelecionarImagem", "...").Dica("Buscar imagem").Marca("edicao").AoClicar(&F::sbSelecionarImagemClick),
            Botao("sbLimparImagem", "X").Marca("edicao").AoClicar(&F::sbLimparImagemClick),
          Fim(), Linha(),
          Grupo("GroupBoxEmbalagens", "Embalagens de venda").Colunas(10).Fonte("uve"),
            tavoren::Grade("DBGridUVES", "uve",
                           {{"uvedes", "Embalagem", 130}, {"uvetipo", "Tipo", 35}, {"uveun", "UN", 35},
                            {"uvemult", "Mult", 60}, {"uvedivunit", "Divisor", 60}, {"uvecodbar", "Cód. Barras", 100},
                            {"uvepesoliq", "Peso Líq.", 60}, {"uvepesobruto", "Peso Bruto", 60}, {"uvealtura", "Altura", 50},
                            {"uvelargura", "Largura", 50}, {"uveprofundidade", "Profundidade", 50},
                            {"uvevolume", "Volume", 50}, {"uvelitro", "Litros", 50}, {"uvepercdifpreco", "%Dif.Pr", 50},
                            {"uvepermitirvendafracionada", "Vende Qtde Frac.", 50}, {"uvedispetiq", "Disp.Etiq", 40},
                            {"uvedispentr", "Disp. Entr", 40}, {"uvedispven", "Disp. Venda", 40},
                            {"uvedispfv", "Disp. FV", 40}})
                .Colunas(10).SomenteLeitura().AlturaMaxima(150).Em(&F::DBGridUVES), Linha(),
            Painel("PanelSai").Colunas(10),
              UVE("EditUVEVDes", "Embalagem").Tamanho(20).Colunas(2),
              Combo("cbTipoUVE", "", "Tipo").Itens({"Principal", "Alternativo"}, {}).Marca("edicao").Em(&F::cbTipoUVE),
              UVE("EditUVEVUn", "UN").Tamanho(8).Lookup(Unidade, "bbUnidade", {}).Cadastro("sbUnidade", AcaoAbrirMenuForm("formunidade")),
              UVE("EditUVEVMult", "Mult"), UVE("EditUVEVDiv", "Divisor"), UVE("EditUVEVCodBar", "Cod.Barras").Colunas(2), Linha(),
              UVE("EditUVEVPesoLiq", "Peso Líq."), UVE("EditUVEVPesoBruto", "Peso Bruto"), UVE("EditUVEVAltura", "Altura"),
              UVE("EditUVEVLargura", "Largura"), UVE("EditUVEVProfundidade", "Profundidade"), Linha(),
              UVE("EditUVEVVolume", "Volume"), UVE("EditUVEVLitros", "Litros"),
              UVE("EditUVEVPercDifPreco", "%Dif.Pr").Ajuste(&MostrarComoTaxa),
              UVE("EditUVEUsaQtdeFrac", "Vende Qtde Frac.").Tamanho(1), UVE("EditUVEDispEtiq", "Disp.Etiq").Tamanho(1),
              UVE("EditUVEEntr", "Disp.Entr").Tamanho(1), UVE("EditUVEVDispVen", "Disp.Ven").Tamanho(1),
              UVE("EditUVEVDispFV", "Disp.FV").Tamanho(1),
              Edit("EditUveDesAnterior", "").Oculto(),
            Fim(),
          Fim(),
          Esticar(),
        Fim(),
        Pagina("TabSheet2", "Fornecedor").Colunas(8).Fonte("fpe"),
          tavoren::Grade("DBGridFPE", "fpe",
                         {{"fpeforparcod", "Fornecedor", 70}, {"pardes", "Nome", 200}, {"fpecodproforn", "Cod Produto", 90},
                          {"fpeqtmaster", "Qt. Master", 60}, {"fpetipo", "Tipo", 35}, {"fpefrete", "Frete", 60},
                          {"fpeipi", "IPI", 60}, {"fpest", "ST", 60}, {"fpeoutrasdesp", "Outras Desp", 60},
                          {"fpeoutrasdespforn", "Outras Desp Forn", 60}, {"fpemult", "Mult", 60},
                          {"fpeprodes", "Des.Produto", 200}})
              .Colunas(8).SomenteLeitura().AlturaMaxima(180).Em(&F::DBGridFPE), Linha(),
          Grupo("GBFPE", "").Colunas(8),
            Edit("EditFpeCod", "Fornecedor").LarguraMaxima(90).Tamanho(8).Marca("edicao").Marca("numerico")
                .Lookup(Fornecedor, "bbFPE", {{"EditFPEDes", 3}}).Cadastro("sbForn", AcaoAbrirMenuForm("formforn"))
                .MarcaBotoes("edicao"), Linha(),
            Edit("EditFPEcodproforn", "Código do Produto").Colunas(2).Marca("edicao"),
            Edit("EditFPEqtMaster", "Qt. Master").Marca("edicao").Marca("numerico"),
            Combo("cbFPETipo", "", "Tipo").Itens({"Principal", "Alternativo"}, {}).Marca("edicao").Em(&F::cbFPETipo), Linha(),
            Memo("MemoFornProDes", "", "Descrição do Produto para o Fornecedor").Colunas(6).AlturaMaxima(60).Marca("edicao"), Linha(),
            CUSTO("GroupBoxFrete", "Frete", "cbFPEFreteTipo", "EditFPEPercValorFrete"),
            CUSTO("GroupBoxIPI", "IPI", "cbFPEIPITipo", "EditFPEPercValorIPI"),
            CUSTO("GroupBoxST", "Subst. Tributária", "cbFPESTTipo", "EditFPEPercValorST"), Linha(),
            CUSTO("GroupBoxOutras", "Outras Desp.", "cbFPEOutrasDespTipo", "EditFPEPercValorOutrasDesp"),
            CUSTO("GroupBoxOutrasForn", "Outras Desp. Fornecedor", "cbFPEOutrasDespFornTipo", "EditFPEPercValorOutrasDespForn"),
            Linha(),
            Edit("EditFPEMult", "Multiplicador").Marca("edicao").Marca("numerico"),
            Edit("EditFPECodAnterior", "").Oculto(),
          Fim(),
          Esticar(),
        Fim(),
        Pagina("TabSheet3", "Estoque").Fonte("est").Colunas(8),
          Grupo("GroupBoxEstoque", "Estoque").Colunas(8),
            Campo("DBEditEstQtde", "estqtde", "Físico").SomenteLeitura(),
            Campo("DBEditEstQtdeRes", "estqtderes", "Reservado (Ven)").SomenteLeitura(),
            Campo("DBEditEstQtdeBloq", "estqtdebloq", "Bloqueado (Entr)").SomenteLeitura(),
            Campo("DBEditEstQtdePend", "estqtdepend", "Pendente (Dev)").SomenteLeitura(), Linha(),
            Campo("DBEditQtdeDisp", "qtdedisp", "DISPONÍVEL").SomenteLeitura(),
            Campo("DBEditEstQtdeDiverg", "estqtdediverg", "Divergência (Sep)").SomenteLeitura(),
            Campo("DBEditEstQtdeCompra", "estqtdecompra", "Est. a Chegar").SomenteLeitura(), Linha(),
            Campo("DBEditEstQtdeMin", "estqtdemin", "Est. Mínimo").Marca("numerico"),
            Campo("DBEditEstQtdePontoPed", "estqtdepontoped", "Pt. de Pedido").Marca("numerico"),
            Campo("DBEditProQtDiaVenc", "proqtdiavenc", "Prazo de validade").Fonte("pro").Marca("numerico"),
          Fim(), Linha(),
          Grupo("GroupBoxCustos", "Custos").Colunas(2),
            Campo("DBEditEstCustoRealAtual", "estcustoreal", "Real").SomenteLeitura(),
          Fim(), Linha(),
        }, EnderecoEstoque(), {
          Grupo("GroupBoxDisponivel", "Disponível para").Colunas(8),
            Check("DBCheckForaLinha", "estforalinha", "Fora Linha").Dica("Fora de linha é um produto que não será mais fabricado."),
            Check("DBCheckDispFV", "estdispfv", "Força de Vendas"),
            Check("DBCheckDispVenda", "estdispven", "Venda"),
            Check("DBCheckLote", "estusacontrolelote", "Usa controle de lote"),
            Check("DBCheckBalanca", "probalanca", "Balança").Fonte("pro"),
          Fim(),
          Grupo("GroupBoxFinanceiro", "Financeiro"),
            Check("DBCheckCalcDebCred", "estcalcdebcred", "Calcula Débito/Crédito"),
          Fim(), Linha(),
        }, TipoProduto(), {
          Grupo("GroupBoxUltEntrada", "Última Entrada").Colunas(8),
            Campo("DBEditEstDtUltEntr", "estdtultentr", "Data").SomenteLeitura(),
            Campo("DBEditEstQtdeUltEntr", "estqtdeultentr", "Quantidade").SomenteLeitura(),
            Campo("DBEditEstNFUltEntr", "estnfultentr", "Nota Fiscal").SomenteLeitura(),
            Campo("DBEditEstVlNFUltEntr", "estvlnfultentr", "Vl.Aquisição").SomenteLeitura(), Linha(),
            Campo("DBEditEstForUltEntr", "estforparcodultentr", "Fornecedor").SomenteLeitura(),
            Campo("DBEditEstVlSTUltEntr", "estvlstultentr", "Sub. Trib").SomenteLeitura(),
            Campo("DBEditEstVlOutrosUltEntr", "estvloutrosultentr", "Outros").SomenteLeitura(),
            Campo("DBEditEstVlIPIUltEntr", "estvlipiultentr", "IPI").SomenteLeitura(), Linha(),
            Campo("DBEditEstCustoCompra", "estcustocompra", "Custo Compra").SomenteLeitura(),
            Campo("DBEditEstVlFreteUltEntr", "estvlfreteultentr", "Frete").SomenteLeitura(),
            Campo("DBEditEstVlDescUltEntr", "estvldescultentr", "Vlr Desconto").SomenteLeitura(),
            Campo("DBEditEstVlOutrasDespForn", "estvloutrosdespfornultentr", "Outras Desp. Forn.").SomenteLeitura(), Linha(),
        }, CreditosUltimaEntrada(), {
            Grupo("GroupBoxCredICMSBenef", "Créd ICMS Benef").Colunas(4),
              Campo("DBEditEstPercCredICMSEfet", "estperccredicmsefetultentr", "%").Marca("numerico"),
              Campo("DBEditEstVlCredICMSEfet", "estvlcredicmsefetultentr", "Valor").Marca("numerico"),
            Fim(),
        }, CustoRealUltimaEntrada(), {
          Fim(), Linha(),
          Grupo("GroupBoxUltCompra", "Última Compra").Colunas(8),
            Campo("DBEditEstDtUltCompra", "estdtultcompra", "Data").SomenteLeitura(),
            Campo("DBEditEstForUltCompra", "estforparcodultcompra", "Fornecedor").SomenteLeitura(),
            Campo("DBEditEstQtdeUltCompra", "estqtdeultcompra", "Quantidade").SomenteLeitura(),
          Fim(), Linha(),
          Grupo("GroupBoxCadastro", "Dados de cadastro").Colunas(4).Fonte("pro"),
            Campo("DBEditProCadHorario", "procadhorario", "Data").SomenteLeitura(), Descricao("EditCadUsuDes").Colunas(2),
          Fim(),
          Grupo("GroupBoxAlteracao", "Dados de alteração").Colunas(4).Fonte("pro"),
            Campo("DBEditProAltHorario", "proalthorario", "Data").SomenteLeitura(), Descricao("EditAltUsuDes").Colunas(2),
          Fim(),
          Esticar(),
        Fim(),
        Pagina("TabSheet4", "Tributação").Colunas(8),
          Grupo("GroupBoxICMSRegras", "ICMS").Colunas(8),
            tavoren::Grade("DBGridTrib", "tribe",
                           {{"regtribcod", "Regime", 50}, {"regtribdes", "Descrição", 120}, {"tribuforig", "UF.Orig", 50},
                            {"tribufdest", "UF.Dest", 50}, {"gtcfopcod", "CFOP", 50}, {"tribgtcod", "Grupo Trib.", 60},
                            {"gtdes", "Descrição", 200}, {"gtaliqicms", "Alíq.ICMS", 60}})
                .Colunas(8).SomenteLeitura().AlturaMaxima(160),
          Fim(), Linha(),
          Grupo("GroupBoxNCM", "NCM/SH").Colunas(6),
            Campo("DBEditNCM", "proncm", "NCM").LarguraMaxima(110).Lookup(NCM, "bbNcm", {{"EditNCMDes", 3}}).MarcaBotoes("edicao"),
            Campo("DBEditNCMEx", "proncmex", "Ex").Tamanho(2).LarguraMaxima(40),
          Fim(), Linha(),
          Grupo("GroupBoxCEST", "CEST").Colunas(6),
            Campo("DBEditCestCod", "procest", "CEST").LarguraMaxima(110).Lookup(Cest, "bbCest", {{"EditCestDes", 3}}).MarcaBotoes("edicao"),
          Fim(), Linha(),
          Grupo("GroupBoxPisCofins", "PIS/COFINS").Colunas(8).Fonte("est"),
            Campo("DBEditPisCofins_cst", "estcstpiscofinscod", "CST").LarguraMaxima(60)
                .Lookup(CSTPisCofinsSaida, "bbPisCofins", {{"EditPisCofinsCstDes", 3}}).MarcaBotoes("edicao"), Linha(),
            Campo("DBEditVlPautaPis", "estvlpautapis", "Vl.Pauta.PIS").Marca("numerico"),
            Campo("DBEditVlPautaCofins", "estvlpautacofins", "Vl.Pauta.COFINS").Marca("numerico"),
            Campo("DBEditNatReceita", "estnatreceita", "Nat.Receita"),
          Fim(), Linha(),
          Grupo("GroupBoxICMS", "ICMS").Colunas(8).Fonte("est"),
            Campo("DBEditVlPautaICMS", "estvlpautaicms", "Vl.Pauta.ICMS").Marca("numerico"),
            Campo("DBEditVlPautaST", "estvlpautast", "Vl.Pauta.ST").Marca("numerico"),
            Campo("DBEditVlPautaICMSNContrib", "estvlpautaicmsncontrib", "Vl.Pauta.ICMS Não Contrib").Marca("numerico"),
            Check("DBCheckAprovCredICMS", "estaprovcredicms", "Aproveita Créd ICMS"),
          Fim(), Linha(),
          Grupo("GroupBoxIPI", "IPI").Colunas(8).Fonte("est"),
            Campo("DBEditAliqIPI", "estaliqipi", "Alíquota").Marca("numerico")
                .Dica("Coloque o percentual que a base de cálculo corresponderá do total"),
            Campo("DBEditIPI_CST", "estcstipicod", "CST").LarguraMaxima(60)
                .Lookup(CSTIPISaida, "bbIPICST", {{"EditIPICSTDes", 3}}).MarcaBotoes("edicao"),
            Campo("DBEditVlPautaIPI", "estvlpautaipi", "Vl.Pauta").Marca("numerico"),
            Check("DBCheckAprovCredIPI", "estaprovcredipi", "Aproveita Créd IPI"),
          Fim(), Linha(),
          Grupo("GroupBoxOutrosFiscais", "").Colunas(8).Fonte("est"),
            Campo("DBEditRenasem", "estrenasem", "RENASEM"),
            Campo("DBEditClassifFiscal", "estclassiffiscal", "Classificação Fiscal"),
            Campo("DBEditGenero", "estgenero", "Gênero").LarguraMaxima(60)
                .Lookup(Genero, "bbGenero", {{"EditGeneroDes", 3}}).MarcaBotoes("edicao"),
          Fim(),
          Esticar(),
        Fim(),
        Pagina("TabSheet5", "Itens da Cesta Básica"),
          tavoren::Grade("DBGrid3", "itens", {{"cbiitemprocod", "Código", 70}, {"prodes", "Produto", 300}, {"cbiqtde", "Qtde", 70}})
              .SomenteLeitura().Esticada(),
        Fim(),
        Pagina("TabSheet6", "Lotes"),
          tavoren::Grade("DBGridLote", "lote",
                         {{"lotecod", "Código", 60}, {"lotedes", "Descrição", 200}, {"lotepartida", "Partida", 100},
                          {"lotedtfab", "Dt. Fab", 80}, {"lotedtvenc", "Dt. Venc", 80}, {"estloteqtde", "Qtde", 70}})
              .SomenteLeitura().Esticada().Em(&F::DBGridLote), Linha(),
          tavoren::Grade("DBGridLoteMv", "lotemv",
                         {{"estlotemvcod", "Código", 60}, {"estlotemvcadhorario", "Dt. Lanc.", 120},
                          {"estlotemvnatcod", "Natureza", 50}, {"estlotemvesp", "Espécie", 50},
                          {"estlotemvuvemult", "Mult", 50}, {"estlotemvqtde", "Qtde", 60},
                          {"estlotemvqtdelote", "Qtde. Lote", 60}, {"estlotemvrotina", "Rotina", 120},
                          {"estlotemvhistorico", "Histórico", 200}, {"estlotemvdoccod", "Documento", 70},
                          {"estlotemvcadusuparcod", "Usuário", 60}, {"pardes", "Nome", 120}})
              .SomenteLeitura().Esticada().Em(&F::DBGridLoteMv),
        Fim(),
        Pagina("TabSheet7", "Desagregação").Colunas(6).Fonte("corte"),
          tavoren::Grade("DBGridDesagregacao", "corte",
                         {{"procorteitemprocod", "Item", 70}, {"prodes", "Descricao", 300},
                          {"procortepercdesag", "% Desagregação", 100}})
              .Colunas(6).SomenteLeitura().Esticada().Em(&F::DBGridDesagregacao), Linha(),
          Edit("EditProCorteItemCod", "Item").LarguraMaxima(90).Marca("edicao").Marca("numerico")
              .Lookup(Produto, "bbProCorte", {{"EditProCorteItemDes", 3}}).MarcaBotoes("edicao"),
          Edit("EditProCortePerc", "% Desagregação").Ajuste(&MostrarComoTaxa).Marca("edicao").Marca("numerico"),
        Fim(),
        Pagina("TabSheet8", "Conversão de Estoque").Colunas(6).Fonte("conv"),
          tavoren::Grade("DBGridProConversao", "conv",
                         {{"proconvertmpprocod", "Item", 70}, {"prodes", "Descricao", 300}, {"proconvertmult", "Mult.", 70}})
              .Colunas(6).SomenteLeitura().Esticada().Em(&F::DBGridProConversao), Linha(),
          Edit("EditProConvertCod", "Item").LarguraMaxima(90).Marca("edicao").Marca("numerico")
              .Lookup(OutroProduto, "bbProConvert", {{"EditProConvertDes", 3}}).MarcaBotoes("edicao"),
          Edit("EditProConvertMult", "Mult.").Marca("edicao").Marca("numerico"),
        Fim(),
        Pagina("TabSheet9", "Consulta"),
          Controle<TFrameConsultaProduto>("FrameConsultaProduto1").Esticada().Em(&F::FrameConsultaProduto1),
        Fim(),
        Fim(),
    }});
#undef NIVEL
#undef CUSTO
#undef UVE
    // The reference stays valid until the program ends, because t is static, and it is const, so
    // one screen cannot change what the next one is built from. Nothing in the list may depend on
    // the product, the user or the company, since it is evaluated once: such differences belong in
    // the form's code, after the components exist. The three macros are undefined just above so
    // that their short names do not reach code that follows in the same translation unit.
    return t;
}

} // namespace tavoren
