// "Relatório de Contas a Receber Resumo": every component, its caption and place. The behaviour is in the family's base
// (UnFormBaseRelFiltros.cpp) and UnFormRelCRecebResumo.cpp; how to read this: docs/screens.md.

#include "UnFormRelCRecebResumo.h"

#include "LinhasRelFiltros.h"
#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// Builds the component tree for the receivables summary filters. The rows come from literal lists
// and from fragments shared with the sister screens, joined in the order they appear, with the
// group box opened in the first list and closed near the end. The constructor of the form relies
// on names and positions set here, both to fill cbTipoCobranca and to preselect a presentation,
// and the parameter table does so for its encodings.
const TDeclaracaoTela& DeclaracaoFormRelCRecebResumo()
{
    using namespace Lookups;
    using F = TFormRelCRecebResumo;
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelCRecebResumo", "Relatório de Contas a Receber Resumo").Dimensoes(780, 640).Margens(4),
         Faixa("Panel5", "RELATÓRIO DE CONTAS A RECEBER RESUMO [v17.11.21.1]").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        DatasRel("Dt.Emissão", "Dti1", "Dtf1", "cbQualquerdata1"),
        {Linha()},
        DatasRel("Dt.Vencimento", "Dti2", "Dtf2", "cbQualquerdata2"),
        {Linha(),
         Opcoes("rgTipoconta", "", "Situação").Itens({"Todas", "Vencidas", "A Vencer"}).Colunas(3).ColunasItens(3),
         Opcoes("rgPosicao", "", "Posição").Itens({"Todas", "Efetivadas", "Em Trânsito"}).Colunas(3).ColunasItens(3),
         Linha()},
        IncluirContasRel(),
        {Linha(),
         Painel("PanelCodigos1").Colunas(3),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"),
         Linha(),
         CodigoRel("EditGrupoCli", "Grupo de Clientes", GrupoCliente, "bbGrupoCli", "EditGrupoCliDes"),
         Linha(),
         CodigoRel("EditCli", "Cliente", Cliente, "bbCli", "EditCliDes"),
         Linha(),
         CodigoRel("EditRCA", "Vendedor", Vendedor, "bbRCA", "EditRCADes"),
         Linha(),
         Fim(),
         Painel("PanelCodigos2").Colunas(3),
         CodigoRel("EditCob", "Cobrança", TipoCobranca, "bbCob", "EditCobDes"),
         Linha(),
         CodigoRel("EditCart", "Carteira Financeira", CarteiraTitulo, "bbCart", "EditCartDes"),
         Linha(),
         CodigoRel("EditCartCli", "Carteira de Clientes", CarteiraCliente, "bbCartCli", "EditCartCliDes"),
         Linha(),
         Fim(),
         Linha(),
         Combo("cbTipoCobranca", "", "Tipo de Cobrança").Itens({"Todos"}),
         Combo("cbCustodia", "", "Custódia").Itens({"Todos", "Custodiados", "Não Custodiados"}),
         Combo("cbDeposito", "", "Depósito").Itens({"Todos", "Depositados", "Não Depositados"}),
         Linha(),
         Combo("cbStatus", "", "Status").Itens({"Todos", "Aguard. Baixa", "Aguard. Compen.", "Antecipados", "Devolvidos Reapre.", "Em Custódia"}),
         Combo("cbApresentacao", "", "Apresentação").Itens({"Área de Venda", "Cliente", "Cobrança", "Dt.Venc", "Grupo de Cliente", "Mês", "Supervisor", "Vendedor"}),
         Linha(),
         Opcoes("rgAntecipacao", "", "Antecipação").Itens({"Todos", "Não Antecipáveis", "Antecipáveis"}).Colunas(3).ColunasItens(3),
         Check("chkAntecipavel", "", "Antecipáveis"),
         Linha(),
         Edit("EditNF", "Nota Fiscal").LarguraMaxima(120),
         Edit("EditDocCheque", "Doc/Cheque").LarguraMaxima(120),
         Edit("EditNNum", "Nosso Número").LarguraMaxima(120),
         Linha(),
         Edit("EditCarCod", "Carregamento").LarguraMaxima(120)},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    // The same object is returned on later calls, so what the form adds at run time, such as the
    // collection kinds, must go into its widgets and not in here.
    return t;
}

} // namespace tavoren
