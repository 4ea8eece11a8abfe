// "Relatório de Contas a Receber Quitadas": every component, its caption and place. The behaviour is in the family's base
// (UnFormBaseRelFiltros.cpp) and UnFormRelCRecebQuitado.cpp; how to read this: docs/screens.md.

#include "UnFormRelCRecebQuitado.h"

#include "LinhasRelFiltros.h"
#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// Builds the component tree for the settled receivables filters. Two date ranges, each preceded by
// a combo for the kind of date, come first, then the entry kinds, two panels of lookups, the
// combos and the text fields, and at last the output block. The parameter table refers to these
// components by name and passes several combos on by position, so names and item order here are
// bound to it.
const TDeclaracaoTela& DeclaracaoFormRelCRecebQuitado()
{
    using namespace Lookups;
    using F = TFormRelCRecebQuitado;
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelCRecebQuitado", "Relatório de Contas a Receber Quitadas").Dimensoes(780, 640).Margens(4),
         Faixa("Panel5", "RELATÓRIO DE CONTAS A RECEBER QUITADAS [v24.02.29.1]").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {Combo("cbTipoDt1", "", "Tipo de Data").Itens({"Dt.Emissão", "Dt.Vencimento"})},
        DatasRel("", "Dti1", "Dtf1", "cbQualquerdata1"),
        {Linha(),
         Combo("cbTipoDt2", "", "Tipo de Data").Itens({"Dt.Pagamento", "Dt.Baixa"})},
        DatasRel("", "Dti2", "Dtf2", "cbQualquerdata2"),
        {Linha()},
        IncluirContasRel(),
        {Linha(),
         Painel("PanelCodigos1").Colunas(3),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"),
         Linha(),
         CodigoRel("EditGrupoCli", "Grupo de Clientes", GrupoCliente, "bbGrupoCli", "EditGrupoCliDes"),
         Linha(),
         CodigoRel("EditCli", "Parceiro", Parceiro, "bbCli", "EditCliDes"),
         Linha(),
         CodigoRel("EditRCA", "Vendedor", Vendedor, "bbRCA", "EditRCADes"),
         Linha(),
         Fim(),
         Painel("PanelCodigos2").Colunas(3),
         CodigoRel("EditCob", "Cobrança", TipoCobranca, "bbCob", "EditCobDes"),
         Linha(),
         CodigoRel("EditFuncB", "Funcionário da Baixa", Funcionario, "bbFuncB", "EditFuncBDes"),
         Linha(),
         CodigoRel("EditCentroCustoCod", "Centro de Custo", CentroCusto, "bbCentroCusto", "EditCentroCustoDes"),
         Linha(),
         CodigoRel("EditConta", "Conta Gerencial", Conta, "bbConta", "EditContaDes"),
         Linha(),
         Fim(),
         Linha(),
         Combo("cbTipoCobranca", "", "Tipo de Cobrança").Itens({"Todos", "AC", "AF", "AP", "AR", "BO", "BON", "CART", "CH", "CHPR", "CRED", "DC", "DEB", "DF", "DH", "DP", "VL"}),
         Combo("cbStatus", "", "Status").Itens({"Todos os Títulos", "Antecipados"}),
         Linha(),
         Combo("cbAgrup", "", "Agrupamento").Itens({"Geral", "Dt.Pag", "Dt.Venc", "Dt.Emissão", "Dt.Baixa", "Cobrança", "Cliente"}),
         Combo("cbOrdem", "", "Ordenação").Itens({"Nota Fiscal", "Dt.Emissão", "Dt.Vencimento", "Dt.Pagamento", "Dt.Baixa", "Cliente"}),
         Linha(),
         Edit("EditNF", "Nota Fiscal").LarguraMaxima(120),
         Edit("EditDocCheque", "Doc/Cheque").LarguraMaxima(120),
         Edit("EditNNum", "Nosso Número").LarguraMaxima(120),
         Linha(),
         Edit("EditCarCod", "Carregamento").LarguraMaxima(120),
         Edit("EditValor", "Valor (R$)").LarguraMaxima(120).AoSair(&F::EditValorExit)},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>({Check("chkRelContabil", "", "Emitir relatório Contábil")}),
    });
    // A function-local static is initialised once, even with concurrent first calls, and outlives
    // the forms built from it.
    return t;
}

} // namespace tavoren
