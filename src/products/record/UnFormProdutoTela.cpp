// The retail product register: every component, its field, caption, place and lookup, in screen order. The
// behaviour is in UnFormProduto.cpp; how to read this: docs/screens.md.

#include "UnFormProduto.h"

#include "UnFrameConsultaProduto.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/search/CatalogoLookups.h"

#include <QComboBox>

namespace tavoren {

// The screen is a flat list: Grupo, Abas and Pagina open a container and Fim closes the last one
// opened, so a lost or extra Fim moves everything after it to another parent. A field takes its
// source from the container around it unless it names its own: the stock page reads est, yet
// proqtdiavenc on it asks for pro. Em puts the built control in the form's member, null until
// then. The four hierarchy levels have no Lookup because the base wires them by the names of code
// edit, description and button; renaming one here means renaming it in the list given to
// MontarProduto.
const TDeclaracaoTela& DeclaracaoFormProduto()
{
    using F = TFormProduto;
    using namespace Lookups;
    // Tags: "edicao" lookup buttons and cost selectors (enabled while editing), "numerico" digits and comma only.
#define TIPO_CUSTO(grupo, titulo, combo, membro, campo)                                                              \
    Grupo(grupo, titulo).Colunas(2), Combo(combo, "", "Tipo").Ajuste(TiposValorCusto).Marca("edicao").Em(&F::membro),     \
        Campo("DBEdit" combo, campo, "Valor/Perc").Fonte("fpe").Marca("numerico"), Fim()
    // Juntar joins the literal lists and the parts shared with the wholesale register in the order
    // written, and a container may stay open across a seam: GroupBoxUltEntrada opens in one list,
    // takes in the credits and the real cost, and is closed by the Fim that starts the next list.
    // A shared part must therefore close whatever it opens. TIPO_CUSTO glues its edit's name from
    // literals, so cbFPEFreteTipo gives DBEditcbFPEFreteTipo, and a variable in that place would
    // not compile. The macro brings its own Fim; the one after its last use closes
    // GroupBoxFornecedor.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({{
        Tela("FormProduto", "Cadastro de Produtos Varejo").Dimensoes(1000, 760).Margens(4).Fonte("pro"),
        Grupo("GroupBoxCabecalho", "").Colunas(6),
          Campo("DBEditProcod", "procod", "Código").LarguraMaxima(90).Marca("numerico").AoSair(&F::DBEditProcodExit)
              .ComBotao("bbProcod", "...", &F::bbProcodClick).Em(&F::DBEditProcod),
          Rotulo("PanelCodigo", "").Em(&F::PanelCodigo),
          Grupo("GroupBoxBuscaRapida", "Busca Rápida").Colunas(3),
            Edit("EditBuscaRapida", "").Colunas(2).AoEntrar(&F::EditBuscaRapidaEnter).AoSair(&F::EditBuscaRapidaExit)
                .Em(&F::EditBuscaRapida),
            Combo("cbOpcaoBusca", "", "").Itens({"por Cód. Barras"}, {}).Em(&F::cbOpcaoBusca),
          Fim(), Linha(),
          Campo("DBEditProdes", "prodes", "Descrição").Colunas(5).Em(&F::DBEditProdes), Linha(),
          Campo("DBEditProref", "proref", "Referência"),
          Campo("DBEditProdesreduzida", "prodesreduzida", "Descrição Reduzida").Colunas(3), Linha(),
          Campo("DBEditProespecificacao", "proespecificacao", "Especificação").Colunas(5),
        Fim(), Linha(),
        Abas("PageControl1").Colunas(6).Esticada().Em(&F::PageControl1),
        Pagina("TabProduto", "Produto"),
          Campo("DBEditMarca", "promarcascod", "Marca").LarguraMaxima(90).Lookup(Marca, "sbMarca", {{"EditMarcaDes", 2}}).Cadastro("SBMarca", AcaoAbrirMenuForm("formmarca"))
              .MarcaBotoes("edicao"), Linha(),
          Campo("DBEditFamilia", "profamcod", "Família").LarguraMaxima(90).Lookup(Familia, "sbFamilia", {{"EditFamiliaDes", 2}}).Cadastro("sbFam", AcaoAbrirMenuForm("formfam"))
              .MarcaBotoes("edicao"), Linha(),
          Campo("DBEditAppCod", "estappcod", "Aplicação").LarguraMaxima(90).Fonte("est")
              .Lookup(Aplicacao, "sbApp", {{"EditAppDes", 2}}).MarcaBotoes("edicao"), Linha(),
          Campo("DBEditCECod", "estcecod", "Comissão").LarguraMaxima(90).Fonte("est")
              .Lookup(ComissaoProduto, "sbCE", {{"EditCEDes", 2}}).MarcaBotoes("edicao"), Linha(),
          Campo("DBEditDepp", "prodeppcod", "Departamento").LarguraMaxima(90),
          Botao("sbDepp", "...").Marca("edicao"), Descricao("EditDeppDes").Colunas(2), Botao("sbDeppCad", "+").Marca("edicao").AoClicar(AcaoAbrirMenuForm("formdepp")), Linha(),
          Campo("DBEditSecp", "prosecpcod", "Seção").LarguraMaxima(90),
          Botao("sbSecp", "...").Marca("edicao"), Descricao("EditSecpDes").Colunas(2), Botao("sbSecpCad", "+").Marca("edicao").AoClicar(AcaoAbrirMenuForm("formsecp")), Linha(),
          Campo("DBEditCat", "procatcod", "Categoria").LarguraMaxima(90),
          Botao("sbCat", "...").Marca("edicao"), Descricao("EditCatDes").Colunas(2), Botao("sbCatCad", "+").Marca("edicao").AoClicar(AcaoAbrirMenuForm("formcat")), Linha(),
          Campo("DBEditSCat", "proscatcod", "Sub-Categoria").LarguraMaxima(90),
          Botao("sbSCat", "...").Marca("edicao"), Descricao("EditSCatDes").Colunas(2), Botao("sbSCatCad", "+").Marca("edicao").AoClicar(AcaoAbrirMenuForm("formscat")), Linha(),
          Rotulo("LabelImagem", "Imagem (F4)"),
          Rotulo("DBTextProArqFoto", "").Colunas(7).Em(&F::DBTextProArqFoto), Linha(),
          Grupo("GroupBoxEmbalagem", "Embalagem").Colunas(8).Fonte("uve"),
            Campo("DBEditUVEDes", "uvedes", "Descrição").Colunas(3),
            Campo("DBEditUVEUN", "uveun", "UN").LarguraMaxima(90).Lookup(Unidade, "sbUnidade", {}).Cadastro("sbUnidadeCad", AcaoAbrirMenuForm("formunidade")).MarcaBotoes("edicao"),
            Campo("DBEditUVEMult", "uvemult", "Mult").Marca("numerico"), Linha(),
            Campo("DBEditUVECodBar", "uvecodbar", "Cod.Barras"),
            Campo("DBEditUVEPesoLiq", "uvepesoliq", "Peso Líq.").Marca("numerico"),
            Campo("DBEditUVEPesoBruto", "uvepesobruto", "Peso Bruto").Marca("numerico"),
            Campo("DBEditUVEVolume", "uvevolume", "Volume").Marca("numerico"), Linha(),
            Check("DBCheckBoxFrac", "uvepermitirvendafracionada", "Vende Qtde Frac"),
            Check("DBCheckBoxEtiq", "uvedispetiq", "Disp. Etiqueta"),
            Check("DBCheckBoxEntr", "uvedispentr", "Disp. Entrada"),
            Check("DBCheckBoxVen", "uvedispven", "Disp. Venda"),
            Check("DBCheckBoxFV", "uvedispfv", "Disp. Força de Vendas"),
          Fim(), Linha(),
          Grupo("GroupBoxFornecedor", "Fornecedor").Colunas(8).Fonte("fpe"),
            Campo("DBEditFPEForCod", "fpeforparcod", "Código").LarguraMaxima(90)
                .Lookup(Fornecedor, "sbFPEFor", {{"EditFPEForDes", 3}}).Cadastro("sbForn", AcaoAbrirMenuForm("formforn")).MarcaBotoes("edicao"), Linha(),
            Campo("DBEditFPECodProForn", "fpecodproforn", "Código do Produto"),
            Campo("DBEditFPEMult", "fpemult", "Multiplicador").Marca("numerico"),
            Campo("DBEditFPEQtMaster", "fpeqtmaster", "Qt. Master").Marca("numerico"), Linha(),
            TIPO_CUSTO("GroupBoxFrete", "Frete", "cbFPEFreteTipo", cbFPEFreteTipo, "fpefrete"),
            TIPO_CUSTO("GroupBoxIPI", "IPI", "cbFPEIPITipo", cbFPEIPITipo, "fpeipi"),
            TIPO_CUSTO("GroupBoxST", "Subst. Tributária", "cbFPESTTipo", cbFPESTTipo, "fpest"), Linha(),
            TIPO_CUSTO("GroupBoxOutras", "Outras Desp.", "cbFPEOutrasDespTipo", cbFPEOutrasDespTipo, "fpeoutrasdesp"),
            TIPO_CUSTO("GroupBoxOutrasForn", "Outras Desp. Fornecedor", "cbFPEOutrasDespFornTipo",
                       cbFPEOutrasDespFornTipo, "fpeoutrasdespforn"),
          Fim(),
          Esticar(),
        Fim(),
        Pagina("TabEstoque", "Estoque").Fonte("est"),
          Campo("DBEditEstQtde", "estqtde", "Físico").SomenteLeitura(),
          Campo("DBEditEstQtdeRes", "estqtderes", "Reservado (Ven)").SomenteLeitura(),
          Campo("DBEditEstQtdeBloq", "estqtdebloq", "Bloqueado (Entr)").SomenteLeitura(),
          Campo("DBEditEstQtdeDiverg", "estqtdediverg", "Divergência (Sep)").SomenteLeitura(), Linha(),
          Campo("DBEditEstQtdePend", "estqtdepend", "Pendente (Dev)").Marca("numerico"),
          Campo("DBEditQtdeDisp", "qtdedisp", "DISPONÍVEL").SomenteLeitura(),
          Campo("DBEditEstQtdeCompra", "estqtdecompra", "Est. a Chegar").Marca("numerico"), Linha(),
          Campo("DBEditEstQtdeMin", "estqtdemin", "Est. Mínimo").Marca("numerico"),
          Campo("DBEditEstQtdePontoPed", "estqtdepontoped", "Pt. de Pedido").Marca("numerico"),
          Campo("DBEditProQtDiaVenc", "proqtdiavenc", "Prazo de validade").Fonte("pro").Marca("numerico"), Linha(),
        }, EnderecoEstoque(), {
          Grupo("GroupBoxDisponivel", "Disponível para").Colunas(8),
            Check("DBCheckBoxForaLinha", "estforalinha", "Fora Linha"),
            Check("DBCheckBoxDispFV", "estdispfv", "Força de Vendas"),
            Check("DBCheckBoxDispVen", "estdispven", "Venda"),
            Check("DBCheckBoxLote", "estusacontrolelote", "Usa controle de lote"),
            Check("DBCheckBoxBalanca", "probalanca", "Balança").Fonte("pro"),
            Check("DBCheckBoxCalcDebCred", "estcalcdebcred", "Calcula Débito/Crédito"),
          Fim(), Linha(),
        }, TipoProduto(), {
          // The last entry's figures are the invoices' to write; only the ICMS credit follows the product's rule.
          Grupo("GroupBoxUltEntrada", "Última Entrada").Colunas(8),
            Campo("DBEditEstDtUltEntr", "estdtultentr", "Data").SomenteLeitura(),
            Campo("DBEditEstQtdeUltEntr", "estqtdeultentr", "Quantidade").SomenteLeitura(),
            Campo("DBEditEstNFUltEntr", "estnfultentr", "Nota Fiscal").SomenteLeitura(),
            Campo("DBEditEstVlNFUltEntr", "estvlnfultentr", "Vl.Aquisição").SomenteLeitura(), Linha(),
            Campo("DBEditEstForUltEntr", "estforparcodultentr", "Fornecedor").SomenteLeitura(),
            Descricao("EditForUltEntrDes").Colunas(5), Linha(),
            Campo("DBEditEstVlSTUltEntr", "estvlstultentr", "Sub. Trib").SomenteLeitura(),
            Campo("DBEditEstVlOutrosUltEntr", "estvloutrosultentr", "Outros").SomenteLeitura(),
            Campo("DBEditEstVlIPIUltEntr", "estvlipiultentr", "IPI").SomenteLeitura(),
            Campo("DBEditEstCustoCompra", "estcustocompra", "Custo Compra").SomenteLeitura(), Linha(),
            Campo("DBEditEstVlFreteUltEntr", "estvlfreteultentr", "Frete").SomenteLeitura(),
            Campo("DBEditEstVlDescUltEntr", "estvldescultentr", "Vlr Desconto").SomenteLeitura(),
            Campo("DBEditEstVlOutrasDespFornUltEntr", "estvloutrosdespfornultentr", "Outras Desp. Forn.")
                .SomenteLeitura(), Linha(),
        }, CreditosUltimaEntrada(), CustoRealUltimaEntrada(), {
          Fim(), Linha(),
          Grupo("GroupBoxUltCompra", "Última Compra").Colunas(8),
            Campo("DBEditEstDtUltCompra", "estdtultcompra", "Data").SomenteLeitura(),
            Campo("DBEditEstQtdeUltCompra", "estqtdeultcompra", "Quantidade").SomenteLeitura(),
            Campo("DBEditEstForUltCompra", "estforparcodultcompra", "Fornecedor").SomenteLeitura(),
            Descricao("EditForUltCompraDes").Colunas(2),
          Fim(), Linha(),
          Grupo("GroupBoxCadastro", "Dados de cadastro").Colunas(4).Fonte("pro"),
            Campo("DBEditProCadHorario", "procadhorario", "Data").SomenteLeitura(),
            Descricao("EditCadUsuDes").Colunas(2),
          Fim(),
          Grupo("GroupBoxAlteracao", "Dados de alteração").Colunas(4).Fonte("pro"),
            Campo("DBEditProAltHorario", "proalthorario", "Data").SomenteLeitura(),
            Descricao("EditAltUsuDes").Colunas(2),
          Fim(),
          Esticar(),
        Fim(),
        Pagina("TabTributacao", "Tributação"),
          Grade("DBGridTrib", "tribe", {{"regtribdes", "Regime", 120}, {"tribuforig", "UF.Orig", 60},
                                        {"tribufdest", "UF.Dest", 60}, {"gtcfopcod", "CFOP", 60},
                                        {"tribgtcod", "Grupo Trib.", 70}, {"gtdes", "Descrição", 200},
                                        {"gtaliqicms", "Alíq.ICMS", 70}})
              .Colunas(6).SomenteLeitura().AlturaMaxima(160), Linha(),
          Campo("DBEditNCM", "proncm", "NCM/SH"), Campo("DBEditNCMEx", "proncmex", "Ex"),
          Campo("DBEditCestCod", "procest", "CEST"), Linha(),
          Campo("DBEditPisCofins_cst", "estcstpiscofinscod", "CST PIS/COFINS").Fonte("est")
              .Lookup(CSTPisCofinsSaida, "sbPisCofins", {{"EditPisCofinsDes", 4}}).MarcaBotoes("edicao"), Linha(),
          Campo("DBEditIPI_CST", "estcstipicod", "CST IPI").Fonte("est")
              .Lookup(CSTIPISaida, "sbIPICST", {{"EditIPICSTDes", 4}}).MarcaBotoes("edicao"),
          Campo("DBEditAliqIPI", "estaliqipi", "Alíquota IPI").Fonte("est").Marca("numerico"),
          Esticar(),
        Fim(),
        Pagina("TabConsulta", "Consulta"),
          Controle<TFrameConsultaProduto>("FrameConsultaProduto1").Esticada().Em(&F::FrameConsultaProduto1),
        Fim(),
        Fim(),
    }});
#undef TIPO_CUSTO
    // The list is built on the first call and lives until the program ends, so the reference stays
    // valid and later registers read the same list. Sharing works because the entries here hold
    // pointers to members, such as &F::bbProcodClick, and not to one form. Whatever depends on the
    // state of a form or on the product shown has to be set after the components are built:
    // written here, it would stay as the first call found it.
    return t;
}

} // namespace tavoren
