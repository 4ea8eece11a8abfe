/*
 * Describes the operation screen as one table of pages, fields, lookups and switches, which
 * TFormOpNF hands to its base class when it is constructed. The order of the items is the layout:
 * Linha separates rows, while Abas, Pagina and Grupo each open a block that a Fim closes, the last
 * Fim closing Abas. Items that name a column are tied to the opnf record; EditLayout and
 * CheckVendeCPF name none, so the form loads them and the model saves them. Rules that depend on
 * several fields are kept in the model, not here.
 */
#include "UnFormOpNF.h"

#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/AjustesCadastro.h"

#include <QLineEdit>

namespace tavoren {

namespace {

// The operation's code: six digits at most.
void CodigoOperacao(QWidget* w)
{
    // With six digits the largest code is 999999. Zero can still be typed here; the model's
    // AntesGravar is what refuses it, through SemCodigo.
    SoDigitos(w);
    // The adjustment receives a plain QWidget, so the cast decides: a widget that is not a
    // QLineEdit gives null and simply goes without the length limit.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setMaxLength(6);
}

// "S"/"N" switches of the "Configurações" page.
TItem Chave(const char* nome, const char* campo, const char* texto) { return Check(nome, campo, texto).Colunas(2); }

} // namespace

const TDeclaracaoTela& DeclaracaoFormOpNF()
{
    using namespace Lookups;
    // A pointer to a string literal, which lives as long as the program, so the static table may
    // keep it after this local is gone. The mask shows two decimals and at least one digit before
    // them: 0.5 appears with its leading zero.
    const auto taxa = "#,##0.00";
    // In Itens the captions and the stored values pair up by position: "Entrada" with "E", "Saída"
    // with "S". Moving an entry in one list alone would store the wrong letter without any error.
    // The letters are also used in the model, which starts a new record with "E" for the nature,
    // "A" for the situation and "T" for the emission switch, so a changed value has to be changed
    // there too. The layout is not marked Obrigatorio because it has no column in opnf; Validar
    // demands it instead. The two register buttons use lambdas that capture nothing, so the table
    // holds no reference to a particular form.
    static const TDeclaracaoTela t{
        Tela("FormOpNF", "Manutenção de Operações da Nota Fiscal").Dimensoes(900, 620),
        Abas("PageControl1").Esticada(),
        Pagina("TabSheetCadastro", "Cadastro"),
          Campo("DBEditCod", "opnfcod", "Código").Obrigatorio().Exibicao("0").Ajuste(CodigoOperacao).LarguraMaxima(90),
          Espaco(),
          Linha(),
          Campo("DBEditDes", "opnfdes", "Descrição").Colunas(5).Tamanho(40).Obrigatorio(),
          Linha(),
          Opcoes("DBRGNatureza", "opnfnat", "Natureza da Operação").TituloCampo("Natureza").Obrigatorio()
              .Itens({QStringLiteral("Entrada"), QStringLiteral("Saída")}, {QStringLiteral("E"), QStringLiteral("S")})
              .Colunas(2).ColunasItens(2),
          Opcoes("DBRGStatus", "opnfsta", "Status")
              .Itens({QStringLiteral("G"), QStringLiteral("C"), QStringLiteral("GC")},
                     {QStringLiteral("G"), QStringLiteral("C"), QStringLiteral("GC")})
              .Colunas(2).ColunasItens(3),
          Opcoes("DBRGSituacao", "opnfsit", "Situação")
              .Itens({QStringLiteral("Ativa"), QStringLiteral("Inativa")}, {QStringLiteral("A"), QStringLiteral("I")})
              .Colunas(2).ColunasItens(2),
          Linha(),
          Campo("DBEditTipo", "opnftopnfcod", "Tipo de Operação").TituloCampo("Tipo").Tamanho(2).Obrigatorio()
              .LarguraMaxima(60).Lookup(TipoOperacaoFiscal, "bbTipo", {{"EditTipoDes", 3}}).MarcaBotoes("edicao"),
          Opcoes("DBRGRateio", "opnftrat", "Rateio")
              .Itens({QStringLiteral("Geral"), QStringLiteral("Parcial")}, {QStringLiteral("G"), QStringLiteral("P")})
              .Colunas(2).ColunasItens(2),
          Linha(),
          Campo("DBEditEsp", "opnfesp", "Espécie").Tamanho(4).Obrigatorio().LarguraMaxima(60),
          Campo("DBEditCodContabil", "opnfcc", "Código Contábil").Ajuste(SoDigitos).LarguraMaxima(90),
          Espaco(),
          Linha(),
          Campo("DBEditConta", "opnf_conta_id", "Conta").Obrigatorio().LarguraMaxima(90)
              .Lookup(ContaOperacaoFiscal, "bbConta", {{"EditContaDes", 4}})
              .Cadastro("bbCadConta", [] { AbrirTela(QStringLiteral("TFormConta")); }).MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEditCentroCusto", "opnf_cc_id", "Centro de Custo").LarguraMaxima(90)
              .Lookup(CentroCustoNivelMaximo, "bbCentroCusto", {{"EditCentroCustoDes", 4}})
              .Cadastro("bbCadCentroCusto", [] { AbrirTela(QStringLiteral("TFrmCentro_Custo")); }).MarcaBotoes("edicao"),
          Linha(),
          // Digits only by its lookup, which then also fills the description when the edit is left.
          Edit("EditLayout", "Layout").LarguraMaxima(90)
              .Lookup(LayoutEmpresa, "bbLayout", {{"EditLayoutDes", 3}}).MarcaBotoes("edicao"),
          Check("CheckVendeCPF", "", "Vende p/ CPF"),
          Esticar(),
        Fim(),
        Pagina("TabSheetTributacao", "Tributação"),
          Grupo("GroupBoxCFOP", "Códigos Fiscais de Operação (C.F.O.P.)").Colunas(6),
            Check("DBCheckCFOP", "opnfcfop", "Utilizar"),
            Linha(),
            Campo("DBEditCFOPE", "opnfcfopcode", "C.F.O.P. Estadual").LarguraMaxima(80)
                .Lookup(CFOPNaturezaOperacao, "bbCFOPE", {{"EditCFOPEDes", 4}}).MarcaBotoes("edicao"),
            Linha(),
            Campo("DBEditCFOPI", "opnfcfopcodi", "C.F.O.P. InterEstadual").LarguraMaxima(80)
                .Lookup(CFOPNaturezaOperacao, "bbCFOPI", {{"EditCFOPIDes", 4}}).MarcaBotoes("edicao"),
            Linha(),
            Campo("DBEditCFOPNC", "opnfcfopcodincontricms", "C.F.O.P. InterEstadual para cliente não  contribuinte")
                .LarguraMaxima(80).Lookup(CFOPNaturezaOperacao, "bbCFOPNC", {{"EditCFOPNCDes", 4}}).MarcaBotoes("edicao"),
          Fim(),
          Linha(),
          Grupo("GroupBoxGT", "Grupos de Tributação").Colunas(6),
            Check("DBCheckGT", "opnfgt", "Utilizar"),
            Linha(),
            Campo("DBEditGTE", "opnfgtcode", "Grupo de Tributacão Estadual").LarguraMaxima(80)
                .Lookup(GrupoTributacao, "bbGTE", {{"EditGTEDes", 4}}).MarcaBotoes("edicao"),
            Linha(),
            Campo("DBEditGTI", "opnfgtcodi", "Grupo de Tributação InterEstadual").LarguraMaxima(80)
                .Lookup(GrupoTributacao, "bbGTI", {{"EditGTIDes", 4}}).MarcaBotoes("edicao"),
          Fim(),
          Linha(),
          Grupo("GroupBoxPisCofins", "PIS/COFINS").Colunas(6),
            Check("DBCheckPisCofins", "opnfpiscofins", "Utilizar"),
            Linha(),
            Rotulo("LabelPis", "PIS"),
            Campo("DBEditPisCST", "opnfpis_cst", "CST").Tamanho(4).LarguraMaxima(60)
                .Lookup(CSTPisCofinsEmpresa, "bbPisCST", {}).MarcaBotoes("edicao"),
            Campo("DBEditPis", "opnfpis", "Aliq.%").Exibicao(taxa).LarguraMaxima(80),
            Campo("DBEditPisRed", "opnfpis_percred", "% Red.B.C.").Exibicao(taxa).LarguraMaxima(80),
            Campo("DBEditPisPauta", "opnfpis_aliqvalor", "Pauta").Exibicao(taxa).LarguraMaxima(80),
            Linha(),
            Rotulo("LabelCofins", "COFINS"),
            Campo("DBEditCofinsCST", "opnfcofins_cst", "CST").Tamanho(4).LarguraMaxima(60)
                .Lookup(CSTPisCofinsEmpresa, "bbCofinsCST", {}).MarcaBotoes("edicao"),
            Campo("DBEditCofins", "opnfcofins", "Aliq.%").Exibicao(taxa).LarguraMaxima(80),
            Campo("DBEditCofinsRed", "opnfcofins_percred", "% Red.B.C.").Exibicao(taxa).LarguraMaxima(80),
            Campo("DBEditCofinsPauta", "opnfcofins_aliqvalor", "Pauta").Exibicao(taxa).LarguraMaxima(80),
          Fim(),
          Linha(),
          Grupo("GroupBoxIPI", "IPI").Colunas(6),
            Check("DBCheckIPI", "opnfipi", "Utilizar"),
            Linha(),
            Campo("DBEditCSTIPI", "opnfcstipi", "CST").Tamanho(4).LarguraMaxima(60)
                .Lookup(CSTIPI, "bbCSTIPI", {}).MarcaBotoes("edicao"),
            Campo("DBEditAliqIPI", "opnfaliqipi", "Aliq.%").Exibicao(taxa).LarguraMaxima(80),
            Espaco(),
          Fim(),
          Esticar(),
        Fim(),
        Pagina("TabSheetObs", "Observação"),
          Memo("MemoObs", "opnfobs", "").TextoLongo().Colunas(4).Esticada(),
        Fim(),
        Pagina("TabSheetConfig", "Configurações"),
          Chave("DBCheckCpr", "opnfcpr", "Gerar Conta"),
          Chave("DBCheckCv", "opnfcv", "Calcula Custo"),
          Linha(),
          Chave("DBCheckCPed", "opnfcped", "Consiste com Pedido"),
          Chave("DBCheckDispFV", "opnfdispfv", "Enviar Força de Venda"),
          Linha(),
          Chave("DBCheckEntregaFutura", "opnfusaentregafutura", "Entrega Futura"),
          Chave("DBCheckEmissaoPropria", "opnftipoemissaonf", "Emissão Própria")
              .Itens({}, {QStringLiteral("P"), QStringLiteral("T")}),
          Linha(),
          Chave("DBCheckIPIBaseICMS", "opnfusaipinoicms", "Usa IPI na base de ICMS"),
          Chave("DBCheckEstPend", "opnfestpend", "Trata avaria"),
          Linha(),
          Chave("DBCheckNaoValidaNF", "opnfnaovalidanfentrada", "Não valida NF de venda na Devolução"),
          Chave("DBCheckNaoMovEst", "opnf_nao_mov_est", "Não movimenta estoque"),
          Linha(),
          Chave("DBCheckFatAuto", "opnf_fat_auto", "Fatura automaticamente")
              .Dica("Fatura o pedido automaticamente ao receber pelo Força de vendas"),
          Chave("DBCheckBloqEst", "opnfbloqest", "Entrada com estoque bloqueado"),
          Esticar(),
        Fim(),
        Fim(),
    };
    // The table is built on the first call and shared by later ones, so it must not depend on the
    // company or the form that happened to ask first. The reference stays valid until the program
    // ends, and the caller does not own it.
    return t;
}

} // namespace tavoren
