// The utility bill entry's screen: every component in screen order; the behaviour is in
// UnFormNFEntradaAguaEnergiaGas.cpp.

#include "UnFormNFEntradaAguaEnergiaGas.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/TaxaEdit.h"

namespace tavoren {

namespace {

// A field of the line panel, white while the bill is being entered.
TItem EditLinha(const char* nome, const char* legenda, int largura = 90)
{
    // The item comes back by value, so each caller goes on chaining what its own field needs:
    // Dinheiro() for amounts, Ajuste(&MostrarComoTaxa) for rates, Em() for a member of the form.
    // The width is 90 unless given: CFOP passes 70, the two CST fields 60 and the note 500.
    // EditServCod is built from Edit directly and sets the same "edicao" mark itself, so a change
    // of mark here must be repeated there and in the MarcaBotoes calls.
    return Edit(nome, legenda).LarguraMaxima(largura).Marca("edicao");
}

} // namespace

// The list is flat and its order gives the layout: Pagina and Grupo open a level that Fim()
// closes, and Linha() parts the rows. PanelItem is closed before the grid, so the grid belongs to
// TabItens and not to the panel; dropping or moving one Fim() would change the parent of what
// follows. The data source narrows in the same way: "serv" for the screen, "servi" for TabItens,
// and EditCFOP goes back to "serv" for itself.
const TDeclaracaoTela& DeclaracaoFormNFEntradaAguaEnergiaGas()
{
    using F = TFormNFEntradaAguaEnergiaGas;
    using namespace Lookups;
    // Built once, on the first call, and tied to no form instance, so fields and handlers are
    // named by pointer to member of F; this free function can do that only while those members are
    // public. The four combos carry an empty column name, their columns standing in the Dado
    // entries instead. cbConsumo also has no Itens, because its choices depend on the model,
    // through ClassesConsumo. The twelve tax fields have no Em(), so no member points at them and
    // their names identify them: renaming "EditVlPis" means changing the code that asks for it by
    // that name.
    static const TDeclaracaoTela t{
        Tela("FormNFEntradaAguaEnergiaGas", "Entrada de Água/Energia Elétrica/Gás").Dimensoes(980, 640).Margens(4)
            .Fonte("serv"),
        Dado("servcod").TituloCampo("Código"), Dado("servempparcod").TituloCampo("Empresa"), Dado("servsta"), Dado("servnumped"), Dado("servmodelo"),
        Dado("servcodconsumo"), Dado("servcodtipoligacao"), Dado("servcodgrupotensao"),
        Abas("PageControl1").Em(&F::PageControl1).Esticada(),
        Pagina("TabServ", "Entrada"),
          Campo("DBEditForCod", "servcliparcod", "Fornecedor").LarguraMaxima(80)
              .Lookup(Fornecedor, "sbFor", {{"EditForDes", 3}, {"EditForFan", 2}}).MarcaBotoes("edicao")
              .ComBotao("sbAddFor", "+", &F::sbAddForClick),
          Linha(),
          Campo("DBEditOpNFCod", "servopnfcod", "Operação").LarguraMaxima(80)
              .Lookup(OperacaoServicoEntrada, "sbOpNF", {{"EditOpNFDes", 5}}).MarcaBotoes("edicao")
              .AoSair(&F::EditOperacaoExit),
          Linha(),
          Campo("DBEditTCCod", "servtccod", "Cobrança").LarguraMaxima(80)
              .Lookup(TipoCobrancaComercial, "sbTC", {{"EditTCDes", 5}}).MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEditNum", "servnfnum", "Número").LarguraMaxima(100),
          Campo("DBEditSerie", "servnfserie", "Série").Tamanho(4).LarguraMaxima(50),
          Campo("DBEditSubSerie", "servnfsubserie", "Sub- Série").Tamanho(4).LarguraMaxima(50),
          Linha(),
          Campo("DBEditDtEmi", "servdtemi", "Emissão").Mascara("!99/99/9999;1;_").LarguraMaxima(100),
          Campo("DBEditDtEnt", "servdtentsai", "Entrada").Mascara("!99/99/9999;1;_").LarguraMaxima(100),
          Rotulo("LabelVencimento", "Vencimento"),
          SeletorData("DateVencimento").Em(&F::DateVencimento),
          Linha(),
          Combo("cbModelo", "", "Modelo").Em(&F::cbModelo).Colunas(2)
              .Itens({"", "06 - ENERGIA ELÉTRICA", "28 - GÁS", "29 - ÁGUA", "99 - OUTROS"}),
          Combo("cbConsumo", "", "Código de Consumo").Em(&F::cbConsumo).Colunas(3),
          Linha(),
          Combo("cbTipoLigacao", "", "Tipo de Ligação").Em(&F::cbTipoLigacao).Colunas(2)
              .Itens({"", "1 - Monofásico", "2 - Bifásico", "3 - Trifásico"}),
          Combo("cbGrupoTensao", "", "Grupo de Tensão").Em(&F::cbGrupoTensao).Colunas(3)
              .Itens({"", "01 - A1 - Alta Tensão (230kV ou mais)", "02 - A2 - Alta Tensão (88 a 138kV)",
                      "03 - A3 - Alta Tensão (69kV)", "04 - A3a - Alta Tensão (30kV a 44kV)",
                      "05 - A4 - Alta Tensão (2,3kV a 25kV)", "06 - AS - Alta Tensão Subterrâneo 06",
                      "07 - B1 - Residencial 07", "08 - B1 - Residencial Baixa Renda 08", "09 - B2 - Rural 09",
                      "10 - B2 - Cooperativa de Eletrificação Rural", "11 - B2 - Serviço Público de Irrigação",
                      "12 - B3 - Demais Classes", "13 - B4a - Iluminação Pública - rede de distribuição",
                      "14 - B4b - Iluminação Pública - bulbo de lâmpada"}),
          Linha(),
          Campo("DBEditVlTotalNota", "servvltotal", "Valor Total :").SomenteLeitura().LarguraMaxima(120),
          Linha(),
          Memo("MemoObs", "", "Observação").Em(&F::MemoObs).Colunas(6).AlturaMaxima(90),
          Esticar(),
        Fim(),
        Pagina("TabItens", "Itens").Fonte("servi"),
          Grupo("PanelItem", "Serviço").Colunas(10),
            Edit("EditServCod", "Produto").Em(&F::EditServCod).LarguraMaxima(80).Marca("edicao")
                .Lookup(ServicoItem, "sbServ", {{"EditServDes", 4}}).MarcaBotoes("edicao")
                .AoSair(&F::EditServCodExit),
            Linha(),
            EditLinha("EditVlTotal", "Vl.Total").Dinheiro().Em(&F::EditVlTotal).AoSair(&F::EditVlTotalExit),
            EditLinha("EditCFOP", "CFOP", 70).Em(&F::EditCFOP).Fonte("serv")
                .Lookup(CFOPEntradaServico, "sbCFOP", {}).MarcaBotoes("edicao"),
            EditLinha("EditCST", "CST", 60).Em(&F::EditCST).Lookup(CSTICMS, "sbCST", {}).MarcaBotoes("edicao"),
            EditLinha("EditCSTPisCofins", "CST Pis/Cofins", 60).Em(&F::EditCSTPisCofins)
                .Lookup(CSTPisCofinsEntrada, "sbCSTPisCofins", {}).MarcaBotoes("edicao"),
            Linha(),
            EditLinha("EditAliqICMS", "ICMS Alíq.").Ajuste(&MostrarComoTaxa),
            EditLinha("EditBCICMS", "Base de Cálc.").Dinheiro(),
            EditLinha("EditVlICMS", "Valor").Dinheiro(),
            Linha(),
            EditLinha("EditAliqICMSST", "ICMS ST Alíq.").Ajuste(&MostrarComoTaxa),
            EditLinha("EditBCICMSST", "Base de Cálc.").Dinheiro(),
            EditLinha("EditVlICMSST", "Valor").Dinheiro(),
            Linha(),
            EditLinha("EditAliqPis", "Pis Alíq.").Ajuste(&MostrarComoTaxa),
            EditLinha("EditBCPis", "Base de Cálc.").Dinheiro(),
            EditLinha("EditVlPis", "Valor").Dinheiro(),
            Linha(),
            EditLinha("EditAliqCofins", "Cofins Alíq.").Ajuste(&MostrarComoTaxa),
            EditLinha("EditBCCofins", "Base de Cálc.").Dinheiro(),
            EditLinha("EditVlCofins", "Valor").Dinheiro(),
            Linha(),
            EditLinha("EditObsItem", "Observação", 500).Em(&F::EditObsItem).Colunas(6).Tamanho(254),
          Fim(),
          Linha(),
          tavoren::Grade("DBGridItens", "servi",
                         {{"serviproservcod", "Código", 60}, {"proservdes", "Serviço", 300},
                          {"servivltotal", "Vl.Venda", 90}, {"serviqtde", "Qtde", 60}, {"serviobs", "Obs.:", 300}})
              .SomenteLeitura().Colunas(10).Esticada(),
        Fim(),
    };
    // The reference stays valid after the return because the list is static, and every caller
    // receives that same object. Whatever varies from one bill or open form to another, such as
    // the consumption classes of model 06 against those of model 28, therefore cannot be kept in
    // it and belongs to the form's own code.
    return t;
}

} // namespace tavoren
