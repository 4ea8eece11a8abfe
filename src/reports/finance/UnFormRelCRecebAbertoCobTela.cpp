// FormRelCRecebAbertoCob's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelCRecebAbertoCob.cpp.

#include "UnFormRelCRecebAbertoCob.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// Built once, on the first call, and shared from then on. The parameter table and the constructor
// in UnFormRelCRecebAbertoCob.cpp refer to these components by name, so a component renamed here
// alone would no longer match its row there.
const TDeclaracaoTela& DeclaracaoFormRelCRecebAbertoCob()
{
    using namespace Lookups;
    using F = TFormRelCRecebAbertoCob;
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelCRecebAbertoCob", "Relatório de Contas a Receber em Aberto - Cobrança").Dimensoes(800, 680).Margens(4),
         Faixa("Panel5", "RELATÓRIO DE CONTAS A RECEBER EM ABERTO - COBRANÇA").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        DatasRel("Dt.Emissão", "Dti1", "Dtf1", "cbQualquerdata1"),
        {Linha()},
        DatasRel("Dt.Vencimento", "Dti2", "Dtf2", "cbQualquerdata2"),
        {Linha()},
        IncluirContasRel(),
        {Linha(),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditGrupoCli", "Grupo de Clientes", GrupoCliente, "bbGrupoCli", "EditGrupoCliDes"), Linha(),
         CodigoRel("EditCli", "Cliente", Cliente, "bbCli", "EditCliDes"), Linha(),
         CodigoRel("EditRCA", "Vendedor", Vendedor, "bbRCA", "EditRCADes"), Linha(),
         CodigoRel("EditLoc", "Localidade", Localidade, "bbLoc", "EditLocDes"), Linha(),
         CodigoRel("EditCob", "Cobrança", TipoCobranca, "bbCob", "EditCobDes"), Linha(),
         CodigoRel("EditCart", "Carteira Financeira", CarteiraTitulo, "bbCart", "EditCartDes"), Linha(),
         CodigoRel("EditCartCli", "Carteira de Clientes", CarteiraCliente, "bbCartCli", "EditCartCliDes"), Linha(),
         CodigoRel("EditSup", "Supervisor", SupervisorAtivo, "bbSup", "EditSupDes"), Linha(),
         Combo("cbTipoCobranca", "", "Tipo de Cobrança").Itens({"Todos"}),
         Combo("cbStatus", "", "Status").Itens({"Todos", "Aguard. Baixa", "Aguard. Compen.", "Antecipados", "Devolvidos Reapre.", "Em Custódia"}),
         Linha(),
         Combo("cbOrdem", "", "Ordenação").Itens({"Dt.Vencimento", "Dt.Emissão", "Nº Documento", "Cliente", "Filial"}),
         Combo("cbAgrup", "", "Agrupamento").Itens({"Geral", "Dt.Vencimento", "Cliente", "Grupo de Cliente", "Vendedor", "Cobrança"}),
         Combo("cbStaCli", "", "Status Cliente").Itens({"Todos", "Ativo", "Inativo"}),
         Linha(),
         Edit("EditNF", "Nota Fiscal").LarguraMaxima(120), Edit("EditDocCheque", "Doc/Cheque").LarguraMaxima(120),
         Edit("EditNNum", "Nosso Número").LarguraMaxima(120)},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
