// "Relatório de Contas a Receber em Aberto": every component, its caption and place. The behaviour is in the family's base
// (UnFormBaseRelFiltros.cpp) and UnFormRelCRecebAberto.cpp; how to read this: docs/screens.md.

#include "UnFormRelCRecebAberto.h"

#include "LinhasRelFiltros.h"
#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// Builds the component tree for the open receivables filters out of literal rows and shared
// fragments for dates, entry kinds and output format. Control passes through it in reading order:
// a container such as a panel or the group box takes in what follows until its Fim(), and Linha()
// separates rows. The group therefore spans several fragments, and moving one past the closing
// lines would put its filters outside the group. Component names are the link to the form's code,
// while the lookup constants choose what a code field searches.
const TDeclaracaoTela& DeclaracaoFormRelCRecebAberto()
{
    using namespace Lookups;
    using F = TFormRelCRecebAberto;
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelCRecebAberto", "Relatório de Contas a Receber em Aberto").Dimensoes(780, 640).Margens(4),
         Faixa("Panel5", "RELATÓRIO DE CONTAS A RECEBER EM ABERTO [v24.09.30.1]").Colunas(6),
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
         CodigoRel("EditCli", "Parceiro", Parceiro, "bbCli", "EditCliDes"),
         Linha(),
         CodigoRel("EditRCA", "Vendedor", Vendedor, "bbRCA", "EditRCADes"),
         Linha(),
         CodigoRel("EditCob", "Cobrança", TipoCobranca, "bbCob", "EditCobDes"),
         Linha(),
         CodigoRel("EditCart", "Carteira Financeira", CarteiraTitulo, "bbCart", "EditCartDes"),
         Linha(),
         Fim(),
         Painel("PanelCodigos2").Colunas(3),
         CodigoRel("EditCartCli", "Carteira de Clientes", CarteiraCliente, "bbCartCli", "EditCartCliDes"),
         Linha(),
         CodigoRel("EditCentroCustoCod", "Centro de Custo", CentroCusto, "bbCentroCusto", "EditCentroCustoDes"),
         Linha(),
         CodigoRel("EditAreaVenda", "Área de Venda", AreaVenda, "bbAreaVenda", "EditAreaVendaDes"),
         Linha(),
         CodigoRel("EditLocalidade", "Localidade", Localidade, "bbLocalidade", "EditLocalidadeDes"),
         Linha(),
         CodigoRel("EditContaG", "Conta Gerencial", Conta, "bbContaG", "EditContaGDes"),
         Linha(),
         Fim(),
         Linha(),
         Combo("cbTipoCobranca", "", "Tipo de Cobrança").Itens({"Todos"}),
         Combo("cbCustodia", "", "Custódia").Itens({"Todos", "Custodiados", "Não Custodiados"}),
         Combo("cbDeposito", "", "Depósito").Itens({"Todos", "Depositados", "Não Depositados"}),
         Linha(),
         Combo("cbAntecipacao", "", "Antecipação").Itens({"Todos", "Antecipados", "Não Antecipados", "Antecipáveis", "Não Antecipáveis"}),
         Combo("cbAntecipacaoPeriodo", "", "Periodo de Antecipação").Itens({"Todos", "Até 15 dias", "Entre 16 e 30 dias", "Entre 31 e 60 dias", "Acima de 60 dias"}),
         Combo("cbAvalista", "", "Avalista").Itens({"Todos", "Com Avalista", "Sem Avalista"}),
         Linha(),
         Combo("cbAgrup", "", "Agrupamento").Itens({"Geral", "Dt.Vencimento", "Cliente", "Grupo de Cliente", "Vendedor", "Cobrança"}),
         Combo("cbOrdem", "", "Ordenação").Itens({"Dt.Vencimento", "Dt.Emissão", "Nº Documento", "Cliente", "Filial", "Nota Fiscal"}),
         Check("cbRenegociado", "", "Renegociado"),
         Linha(),
         Edit("EditNF", "Nota Fiscal").LarguraMaxima(120),
         Edit("EditDocCheque", "Doc/Cheque").LarguraMaxima(120),
         Edit("EditNNum", "Nosso Número").LarguraMaxima(120),
         Linha(),
         Edit("EditCarCod", "Carregamento").LarguraMaxima(120),
         Edit("EditValor", "Valor (R$)").LarguraMaxima(120).AoSair(&F::EditValorExit)},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    // The declaration is made once, at the first call, and shared by later openings of the screen;
    // callers get a const reference and cannot alter it.
    return t;
}

} // namespace tavoren
