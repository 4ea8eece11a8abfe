// The freight bill screen: every component, its field, caption, page and lookup, in screen order. The behaviour is
// in UnFrmCFrete.cpp; how to read this: docs/screens.md.

#include "UnFrmCFrete.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/search/PainelParcelas.h"

namespace tavoren {

// Builds the whole table in a static on the first call, joining three lists: everything up to the
// opening of the "Financeiro" page, the shared installment editors from ItensParcelas bound to the
// columns in kParcelasCFrete, and the closing items. Order is structure here: Linha breaks a row,
// and a Fim closes the innermost open page, group or tab set, so the page opened at the end of the
// first list is closed by the first Fim of the third. ComboBoxModelo names no field, unlike the
// Campo items, so its value has to be carried to the bill by code.
const TDeclaracaoTela& DeclaracaoFrmCFrete()
{
    using F = TFrmCFrete;
    using namespace Lookups;
    // Tags: "edicao" usable while inserting or altering; "chave" the bill's number, series, carrier and total, locked
    // once its finance moved; "parcela" the installment editors.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({{
        Tela("FrmCFrete", "Conhecimento de Frete").Dimensoes(980, 640).Margens(4).Fonte("cfrete"),
        Faixa("PanelTitulo", "CONHECIMENTO DE FRETE - ENTRADA").Colunas(8).Em(&F::PanelTitulo), Linha(),
        Abas("PageControl1").Colunas(8).Esticada().Em(&F::PageControl1),
          Pagina("TabCadastro", "Cadastro"),
            Campo("DBEditNum", "cfrete_conhecimento", "Número").LarguraMaxima(100).Marca("chave"),
            Campo("DBEditSerie", "cfrete_serie", "Série").Tamanho(5).LarguraMaxima(60).Marca("chave"),
            Campo("DBEditSubSerie", "cfrete_subserie", "Sub-série").Tamanho(5).LarguraMaxima(60).Marca("chave"),
            Combo("ComboBoxModelo", "", "Modelo").Colunas(2).Marca("edicao").Em(&F::ComboBoxModelo)
                .Itens({"57 - CT-e", "08 - CT", "07 - CT", "67 - CT-e"}, {}),
            Linha(),
            Campo("DBEditDEmi", "cfrete_demi", "Data Emissão").LarguraMaxima(100),
            Campo("DBEditDLan", "cfrete_dlan", "Data Utilização").LarguraMaxima(100), Linha(),
            Campo("DBEditOpNF", "cfrete_opnfcod", "Operação").LarguraMaxima(90).Em(&F::DBEditOpNF)
                .Lookup(OperacaoConhecimentoFrete, "bbOpNF", {{"EditOpNFDes", 5}}).MarcaBotoes("edicao"),
            Linha(),
            Campo("DBEditChave", "cfrete_chave", "Chave").Tamanho(44).Colunas(5), Linha(),
            Opcoes("RadioGroupFrete", "cfrete_frete", "Frete por Conta").Colunas(3).Itens({"CIF", "FOB", "Outros"}, {"0", "1", "2"}),
            Linha(),
            Campo("DBEditForn", "cfrete_fornecedor_cod", "Transportadora").LarguraMaxima(90).Marca("chave")
                .Em(&F::DBEditForn).Lookup(Fornecedor, "bbForn", {{"EditFornDes", 4}, {"EditFornFan", 2}})
                .MarcaBotoes("chave"),
            Linha(),
            Campo("DBEditDest", "cfrete_destinatario_cod", "Destinatário").LarguraMaxima(90)
                .Lookup(Parceiro, "bbDest", {{"EditDestDes", 6}}).MarcaBotoes("edicao"),
            Linha(),
            Campo("DBEditRem", "cfrete_remetente_cod", "Remetente").LarguraMaxima(90)
                .Lookup(Parceiro, "bbRem", {{"EditRemDes", 6}}).MarcaBotoes("edicao"),
            Esticar(),
          Fim(),
          Pagina("TabTributacao", "Tributação"),
            Campo("DBEditCFOP", "cfrete_cfop", "CFOP").Tamanho(10).LarguraMaxima(80)
                .Lookup(CFOP, "bbCFOP", {{"EditCFOPDes", 5}}).MarcaBotoes("edicao"),
            Linha(),
            Campo("DBEditTotal", "cfrete_comp_totalserv", "Valor Total").Exibicao("#,##0.00").LarguraMaxima(120)
                .Marca("chave"),
            Linha(),
            Grupo("GroupBoxICMS", "ICMS").Colunas(8),
              Campo("DBEditCST", "cfrete_cst", "CST").Tamanho(3).LarguraMaxima(60)
                  .Lookup(CSTICMS, "bbCST", {{"EditCSTDes", 4}}).MarcaBotoes("edicao"),
              Linha(),
              Campo("DBEditBCICMS", "cfrete_comp_bcicms", "Base").Exibicao("#,##0.00").LarguraMaxima(110),
              Campo("DBEditAliqICMS", "cfrete_comp_aliqicms", "Alíquota").Exibicao("#,##0.00").LarguraMaxima(80),
              Campo("DBEditVICMS", "cfrete_comp_vicms", "Valor").Exibicao("#,##0.00").LarguraMaxima(110)
                  .AoEntrar(&F::DBEditVICMSEnter),
              Campo("DBEditIsento", "cfrete_comp_isento", "Isento").Exibicao("#,##0.00").LarguraMaxima(110),
              Campo("DBEditOutros", "cfrete_comp_outros", "Outros").Exibicao("#,##0.00").LarguraMaxima(110),
            Fim(), Linha(),
            Grupo("GroupBoxPisCofins", "PIS/COFINS").Colunas(8),
              Campo("DBEditCSTPis", "cfrete_cstpiscofinscod", "CST").Tamanho(2).LarguraMaxima(60).Em(&F::DBEditCSTPis)
                  .Lookup(CSTPisCofinsEmpresa, "bbCSTPis", {{"EditCSTPisDes", 4}}).MarcaBotoes("edicao"),
              Linha(),
              Campo("DBEditBCPis", "cfrete_vl_bc_pis", "Base PIS").Exibicao("#,##0.00").LarguraMaxima(110),
              Campo("DBEditAliqPis", "cfrete_aliq_pis", "Alíq. PIS").Exibicao("#,##0.00").LarguraMaxima(80)
                  .Em(&F::DBEditAliqPis),
              Campo("DBEditVlPis", "cfrete_vl_pis", "Valor PIS").Exibicao("#,##0.00").LarguraMaxima(110)
                  .AoEntrar(&F::DBEditVlPisEnter),
              Linha(),
              Campo("DBEditBCCofins", "cfrete_vl_bc_cofins", "Base COFINS").Exibicao("#,##0.00").LarguraMaxima(110),
              Campo("DBEditAliqCofins", "cfrete_aliq_cofins", "Alíq. COFINS").Exibicao("#,##0.00").LarguraMaxima(80),
              Campo("DBEditVlCofins", "cfrete_vl_cofins", "Valor COFINS").Exibicao("#,##0.00").LarguraMaxima(110)
                  .AoEntrar(&F::DBEditVlCofinsEnter),
            Fim(),
            Esticar(),
          Fim(),
          Pagina("TabComposicao", "Composição"),
            Campo("DBEditConsig", "cfrete_consignatario_des", "Consignatário").Tamanho(80).Colunas(3),
            Campo("DBEditConsigCNPJ", "cfrete_consignatario_cnpjcpf", "CNPJ/CPF").Tamanho(20),
            Campo("DBEditConsigInscr", "cfrete_consignatario_inscr", "Inscrição").Tamanho(20), Linha(),
            Campo("DBEditConsigEnd", "cfrete_consignatario_end", "Endereço").Tamanho(80).Colunas(3),
            Campo("DBEditConsigCid", "cfrete_consignatario_cid", "Cidade").Tamanho(80).Colunas(2),
            Campo("DBEditConsigUF", "cfrete_consignatario_uf", "UF").Tamanho(2).LarguraMaxima(40),
            Campo("DBEditConsigCEP", "cfrete_consignatario_cep", "CEP").Tamanho(20).LarguraMaxima(100), Linha(),
            Campo("DBEditRedesp", "cfrete_redespacho", "Redespacho").Tamanho(80).Colunas(3),
            Campo("DBEditRedespUF", "cfrete_redespacho_uf", "UF").Tamanho(2).LarguraMaxima(40), Linha(),
            Campo("DBEditRedespEnd", "cfrete_redespacho_end", "Endereço").Tamanho(80).Colunas(3),
            Campo("DBEditRedespCid", "cfrete_redespacho_cid", "Cidade").Tamanho(40).Colunas(2),
            Campo("DBEditRedespCEP", "cfrete_redespacho_cep", "CEP").Tamanho(10).LarguraMaxima(100), Linha(),
            Campo("DBEditVeiMarca", "cfrete_veimarca", "Marca Veículo").Tamanho(20).LarguraMaxima(160),
            Campo("DBEditPlaca", "cfrete_veiplaca", "Placa").Tamanho(8).LarguraMaxima(90),
            Campo("DBEditVeiLocal", "cfrete_veilocal", "Local Veículo").Tamanho(40).Colunas(2),
            Campo("DBEditVeiUF", "cfrete_veiuf", "UF Veículo").Tamanho(2).LarguraMaxima(40), Linha(),
            Campo("DBEditPeso", "cfrete_peso", "Peso").LarguraMaxima(100),
            Campo("DBEditPesoAfer", "cfrete_pesoaferido", "Peso Aferido").LarguraMaxima(100),
            Campo("DBEditCubagem", "cfrete_cubagem", "Cubagem").Tamanho(80).Colunas(2), Linha(),
            Campo("DBEditValorNotas", "cfrete_valornotas", "Valor Total NFs").Exibicao("#,##0.00").LarguraMaxima(110),
            Campo("DBEditVolumes", "cfrete_volumes", "Volumes").LarguraMaxima(80),
            Campo("DBEditEspecie", "cfrete_especie", "Espécie").Tamanho(10).LarguraMaxima(100), Linha(),
            Campo("DBEditIdEtiqueta", "cfrete_idetiqueta", "ID Etiqueta").Tamanho(80).Colunas(2),
            Campo("DBEditPreViagem", "cfrete_previagem", "Pré-Viagem").Tamanho(80).Colunas(2),
            Campo("DBEditUsuario", "cfrete_usuario", "Usuário").Tamanho(80).Colunas(2), Linha(),
            Campo("DBEditFrota", "cfrete_frota", "Frota").Tamanho(80).Colunas(2),
            Campo("DBEditRota", "cfrete_rota", "Rota").Tamanho(80).Colunas(2),
            Campo("DBEditDtAgendamento", "cfrete_dt_agendamento", "Data Agendamento").LarguraMaxima(100), Linha(),
            Campo("DBEditCompPeso", "cfrete_comp_peso", "F/Peso/%/M3").Exibicao("#,##0.00").LarguraMaxima(100),
            Campo("DBEditCompTAS", "cfrete_comp_tas", "TAS").Exibicao("#,##0.00").LarguraMaxima(100),
            Campo("DBEditCompGRIS", "cfrete_comp_gris", "GRIS").Exibicao("#,##0.00").LarguraMaxima(100),
            Campo("DBEditCompFValor", "cfrete_comp_fvalor", "F. Valor").Exibicao("#,##0.00").LarguraMaxima(100),
            Campo("DBEditCompCAT", "cfrete_comp_cat", "CAT").Exibicao("#,##0.00").LarguraMaxima(100), Linha(),
            Campo("DBEditCompDesp", "cfrete_comp_desp", "Despacho").Exibicao("#,##0.00").LarguraMaxima(100),
            Campo("DBEditCompITR", "cfrete_comp_itr", "ITR").Exibicao("#,##0.00").LarguraMaxima(100),
            Campo("DBEditCompPedagio", "cfrete_comp_pedagio", "Pedágio").Exibicao("#,##0.00").LarguraMaxima(100),
            Campo("DBEditCompSuframa", "cfrete_comp_suframa", "SUFRAMA").Exibicao("#,##0.00").LarguraMaxima(100),
            Campo("DBEditCompSubtotal", "cfrete_comp_subtotal", "Subtotal").Exibicao("#,##0.00").LarguraMaxima(100),
            Linha(),
            Campo("DBEditFormulario", "cfrete_formulario", "Formulário").Tamanho(40).Colunas(2), Linha(),
            Memo("DBMemoObs", "cfrete_obs", "Observação").Colunas(6).AlturaMaxima(60),
            Esticar(),
          Fim(),
          Pagina("TabNotas", "Notas Fiscais"),
            Edit("EditNFNum", "Número").LarguraMaxima(100).Marca("edicao").Em(&F::EditNFNum).AoSair(&F::EditNFNumExit),
            Edit("EditNFSerie", "Série").SomenteLeitura().LarguraMaxima(60).Em(&F::EditNFSerie),
            Edit("EditNFParc", "Parceiro").SomenteLeitura().LarguraMaxima(80).Em(&F::EditNFParc),
            Edit("EditNFParDes", "Nome").SomenteLeitura().Colunas(2).Em(&F::EditNFParDes),
            Comando("bbIncluirNF", "&Incluir").AoClicar(&F::IncluirNota).Marca("edicao"), Linha(),
            tavoren::Grade("DBGridNotas", "nf",
                           {{"nfnum", "Número", 90}, {"nfserie", "Série", 60}, {"nfparcod", "Parceiro", 80},
                            {"pardes", "Nome", 300}, {"nfempparcod", "Empresa", 70}})
                .Colunas(8).Esticada().SomenteLeitura().Em(&F::DBGridNotas),
          Fim(),
          Pagina("TabFinanceiro", "Financeiro"),
            }, ItensParcelas(nullptr, "parcela", "DBGridParcelas", "cfpg", kParcelasCFrete), {
          Fim(),
        Fim(),
    }});
    // The static outlives the screens, so the reference stays valid after the call. It refers to
    // components through member pointers of TFrmCFrete rather than through one screen's widgets,
    // which is what lets several instances share it; an item that captured a particular screen
    // would break that.
    return t;
}

} // namespace tavoren
