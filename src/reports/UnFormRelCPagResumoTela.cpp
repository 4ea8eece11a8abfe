// "Relatório de Contas a Pagar Resumo": every component, its caption and place. The behaviour is in the family's base
// (UnFormBaseRelFiltros.cpp) and UnFormRelCPagResumo.cpp; how to read this: docs/screens.md.

#include "UnFormRelCPagResumo.h"

#include "LinhasRelFiltros.h"
#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// Builds the component tree of the summary's filters: one date range with its date type, situation
// and presentation, then four code lookups and the output block. The names given here are the ones
// the parameter table looks up, and the order of the items matters too, because the choices are
// passed on as positions.
const TDeclaracaoTela& DeclaracaoFormRelCPagResumo()
{
    using namespace Lookups;
    using F = TFormRelCPagResumo;
    // Inserting an item in the middle of cbTipoDt, rgTipoconta or cbApresentacao changes the
    // numbers the report receives: "A Vencer" is position 2 of P_SIT, and a new entry before it
    // would make it 3. The last Fim() closes GroupBox1, so the output block stands outside the
    // group.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelCPagResumo", "Relatório de Contas a Pagar Resumo").Dimensoes(780, 640).Margens(4),
         Faixa("Panel5", "RELATÓRIO DE CONTAS A PAGAR RESUMO [v16.04.20.1]").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {Combo("cbTipoDt", "", "Tipo de Data").Itens({"Dt.Emissão", "Dt.Vencimento", "Dt.Lançamento"})},
        DatasRel("", "Dti", "Dtf", "cbQualquerdata"),
        {Linha(),
         Opcoes("rgTipoconta", "", "Situação").Itens({"Todas", "Vencidas", "A Vencer"}).Colunas(3).ColunasItens(3),
         Combo("cbApresentacao", "", "Apresentação").Itens({"Dt.Venc", "Mês/Semana", "Mês", "Fornecedor", "Conta", "Grupo de Conta"}),
         Linha(),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"),
         Linha(),
         CodigoRel("EditForn", "Parceiro", Fornecedor, "bbForn", "EditFornDes"),
         Linha(),
         CodigoRel("EditConta", "Conta", ContaAtiva, "bbConta", "EditContaDes"),
         Linha(),
         CodigoRel("EditGConta", "Grupo Conta", GrupoConta, "bbGConta", "EditGContaDes"),
         Linha()},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
