// "Relatório de Contas a Pagar Quitadas": every component, its caption and place. The behaviour is in the family's base
// (UnFormBaseRelFiltros.cpp) and UnFormRelCPagQuitado.cpp; how to read this: docs/screens.md.

#include "UnFormRelCPagQuitado.h"

#include "LinhasRelFiltros.h"
#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// Builds the component tree of the filter screen from fragments: the title band and the group box,
// the rows of filters, and the closing lines with the shared output block. The group opened in the
// first fragment stays open across the following ones until the Fim() after Esticar(), so
// fragments cannot be reordered or dropped alone. The filters fall into two date ranges, two
// panels of code lookups, and then grouping, order and free text fields.
const TDeclaracaoTela& DeclaracaoFormRelCPagQuitado()
{
    using namespace Lookups;
    using F = TFormRelCPagQuitado;
    // Juntar takes lists because DatasRel and FormatoRel deliver several components at a time. The
    // date ranges have an empty caption, as the combo before each one names the date it applies
    // to. The two code panels take 3 columns each, which fills the 6 of the group, and each needs
    // its own Fim(). EditValorExit is inherited: the form class declares nothing but its
    // constructor.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelCPagQuitado", "Relatório de Contas a Pagar Quitadas").Dimensoes(780, 640).Margens(4),
         Faixa("Panel5", "RELATÓRIO DE CONTAS A PAGAR QUITADO [v21.04.22.1]").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {Combo("cbTipoDt1", "", "Tipo de Data").Itens({"Dt.Emissão", "Dt.Vencimento", "Dt.Lançamento"})},
        DatasRel("", "Dti1", "Dtf1", "cbQualquerdata1"),
        {Linha(),
         Combo("cbTipoDt2", "", "Tipo de Data").Itens({"Dt.Pagamento", "Dt.Baixa"})},
        DatasRel("", "Dti2", "Dtf2", "cbQualquerdata2"),
        {Linha(),
         Painel("PanelCodigos1").Colunas(3),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"),
         Linha(),
         CodigoRel("EditPar", "Parceiro", ParceiroAtivoPapel, "bbPar", "EditParDes"),
         Linha(),
         CodigoRel("EditCob", "Cobrança", TipoCobranca, "bbCob", "EditCobDes"),
         Linha(),
         CodigoRel("EditFuncB", "Funcionário da Baixa", Funcionario, "bbFuncB", "EditFuncBDes"),
         Linha(),
         Fim(),
         Painel("PanelCodigos2").Colunas(3),
         CodigoRel("EditCXB", "Caixa da Baixa", Caixa, "bbCXB", "EditCXBDes"),
         Linha(),
         CodigoRel("EditConta", "Conta Gerencial", Conta, "bbConta", "EditContaDes"),
         Linha(),
         CodigoRel("EditCentroCustoCod", "Centro de Custo", CentroCusto, "bbCentroCusto", "EditCentroCustoDes"),
         Linha(),
         CodigoRel("EditGrupoCli", "Grupo de Clientes", GrupoCliente, "bbGrupoCli", "EditGrupoCliDes"),
         Linha(),
         Fim(),
         Linha(),
         Combo("cbAgrup", "", "Agrupamento").Itens({"Geral", "Dt.Pagamento", "Dt.Vencimento", "Dt.Emissão", "Cobrança", "Fornecedor", "Tipo Conta"}),
         Combo("cbOrdem", "", "Ordenar por").Itens({"N.Fiscal", "Dt.Emi", "Dt.Venc", "Dt.Pag", "Dt.Bai", "Cliente"}),
         Check("cbClassifOrdem", "", "Crescente"),
         Linha(),
         Rotulo("LabelNotas", "Notas Entre:"),
         Edit("EditNfIni").LarguraMaxima(90),
         Rotulo("LabelNotasE", "e"),
         Edit("EditNfFim").LarguraMaxima(90),
         Linha(),
         Edit("EditNF", "Nota Fiscal").LarguraMaxima(120),
         Edit("EditDocCheque", "Doc/Cheque").LarguraMaxima(120),
         Edit("EditValor", "Valor").LarguraMaxima(120).AoSair(&F::EditValorExit),
         Linha(),
         Edit("EditObs", "Observação").Colunas(5)},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // callers.
    return t;
}

} // namespace tavoren
