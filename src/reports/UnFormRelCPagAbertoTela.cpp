// The open payables report's filters: every component, its caption and place. The behaviour is in the family's base
// (UnFormBaseRelFiltros.cpp); how to read this: docs/screens.md.

#include "UnFormRelCPagAberto.h"
#include "framework/search/CatalogoLookups.h"

namespace tavoren {

namespace {

using F = TFormRelCPagAberto;

// Makes one code filter: a narrow edit, its search button and the description that goes with it.
// nome must be the name the parameter table in UnFormRelCPagAberto.cpp uses for the filter, as
// "EditPar" is for P_PAR; botao and descricao name the two companion components.
TItem Codigo(const char* nome, const char* legenda, const TLookup& lookup, const char* botao, const char* descricao)
{
    return Edit(nome, legenda).LarguraMaxima(90).Lookup(lookup, botao, {{descricao, 3}});
}

} // namespace

// Builds the declaration on the first call and returns the same object from then on, so the
// reference stays valid while the program runs. The constructor in UnFormRelCPagAberto.cpp passes
// it to MontarRelatorio.
const TDeclaracaoTela& DeclaracaoFormRelCPagAberto()
{
    using namespace Lookups;
    static const TDeclaracaoTela t{
        Tela("FormRelCPagAberto", "Relatório de Contas a Pagar em Aberto").Dimensoes(760, 600).Margens(4),
        Faixa("Panel5", "RELATÓRIO DE CONTAS A PAGAR EM ABERTO [v21.04.22.1]").Colunas(6),
        Linha(),
        Grupo("GroupBox1", "Filtros").Colunas(6).Esticada(),
          Combo("cbTipoDt", "", "Tipo de Data").Itens({"Dt.Emissão", "Dt.Vencimento", "Dt.Lançamento"}),
          Rotulo("LabelDe", "De"), SeletorData("Dti"), Rotulo("LabelAte", "Até"), SeletorData("Dtf"),
          Check("cbQualquerdata", "", "Qualquer data"),
          Linha(),
          Opcoes("rgTipoConta", "", "Situação").Itens({"Todas", "Vencidas", "A Vencer"}).Colunas(3).ColunasItens(3),
          Opcoes("rgSitConta", "", "Contas a Pagar").Itens({"Todas", "Aprovadas", "Pendentes"}).Colunas(3)
              .ColunasItens(3),
          Linha(),
          Codigo("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"),
          Linha(),
          Codigo("EditPar", "Parceiro", ParceiroAtivoPapel, "bbPar", "EditParDes"),
          Linha(),
          Codigo("EditFun", "Usuário de Lançamento", Usuario, "bbFun", "EditFunDes"),
          Linha(),
          Codigo("EditConta", "Conta Gerencial", Conta, "bbConta", "EditContaDes"),
          Linha(),
          Codigo("EditCob", "Cobrança", TipoCobranca, "bbCob", "EditCobDes"),
          Linha(),
          Codigo("EditCentroCustoCod", "Centro de Custo", CentroCusto, "bbCentroCusto", "EditCentroCustoDes"),
          Linha(),
          Codigo("EditGrupoCli", "Grupo de Clientes", GrupoCliente, "bbGrupoCli", "EditGrupoCliDes"),
          Linha(),
          Edit("EditNF", "Nota Fiscal").LarguraMaxima(120), Edit("EditDocCheque", "Doc/Cheque").LarguraMaxima(120),
          Edit("EditValor", "Valor").LarguraMaxima(120).AoSair(&F::EditValorExit),
          Linha(),
          Edit("EditObs", "Observação").Colunas(5),
          Linha(),
          Combo("cbTipoCobranca", "", "Tipo de Cobrança")
              .Itens({"Todos", "AC", "AF", "AP", "AR", "BO", "BON", "CART", "CH", "CHPR", "CRED", "DC", "DEB", "DF",
                      "DH", "DP", "VL"}),
          Combo("cbGrupo", "", "Agrupamento").Itens({"Geral", "Dt.Vencimento", "Fornecedor"}),
          Linha(),
          Combo("cbOrdem", "", "Ordenar por").Itens({"N.Fiscal", "Dt.Emi", "Dt.Venc", "Fornecedor"}),
          Check("cbClassifOrdem", "", "Crescente"),
          Esticar(),
        Fim(),
        Linha(),
        Painel("Panel2").Colunas(6),
          Opcoes("rgFormato", "", "Formato").Itens({"Visualização", "PDF", "Excel(XLS)"}).Colunas(4).ColunasItens(3),
          Comando("bbImprimir", "&Imprimir").LarguraMinima(90).AoClicar(&F::bbImprimirClick),
        Fim(),
    };
    return t;
}

} // namespace tavoren
