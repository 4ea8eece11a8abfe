// The client register's "Consulta" page: every component, its field, caption and place, in screen order. The
// behaviour is in ClienteConsultas.cpp; how to read this: docs/screens.md.

#include "ClienteConsultas.h"
#include "framework/widgets/AjustesCadastro.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"

#include <QDateEdit>
#include <QRadioButton>

namespace tavoren {

namespace {
} // namespace

// Builds the page as plain data: no query runs and no widget exists here, only names, captions and
// handlers in the order they are declared. Object names such as "EditEmp" and column names such as
// "creceb_vlatual" are strings, so the compiler checks none of them; renaming a component or a
// query column means searching for its text here and in the code that uses it. Handlers are
// pointers to members of TClienteConsultas and are checked. On the statement page the company,
// situation, ordering and overdue filters all end in AbrirExtrato, and ComboOrdem shares
// ComboStaChange with ComboSta for that reason.
const TDeclaracaoTela& DeclaracaoConsultasCliente()
{
    using F = TClienteConsultas;
    using namespace Lookups;
    // One recipe for the company filter that opens five pages: statement, invoices, items, orders
    // and pending orders. Each call passes its own edit, button and description names plus its own
    // handler, so changing the company on one page calls just that page's handler. For example,
    // the invoice page passes "EditEmpHN", "bbEmpHN", "EditEmpHNDes" and EditEmpHNChange. The
    // lambda captures nothing and is used only while the list below is being built. Its lowercase
    // name keeps it apart from the lookup Empresa, which comes in through the Lookups namespace.
    const auto empresa = [](const char* edit, const char* botao, const char* descricao, void (F::*mudou)()) {
        // The adjustment, the lookup and the change handler are chained on the same edit, so a
        // change made here reaches all five company filters at once. The handler is kept as a
        // member pointer without an object, because the declaration is shared and knows no
        // particular page; the pointer has to be paired with a TClienteConsultas before it can be
        // called.
        return Edit(edit, "Empresa").Ajuste(SoDigitos).Lookup(Empresa, botao, {{descricao, 2}}).AoMudar(mudou);
    };
    static const TDeclaracaoTela t{
        Abas("PageControlConsulta").Esticada(),
        Pagina("TabExtrato", "Extrato Financeiro"),
          Grupo("GroupBoxResumo", "Resumo").Fonte("dados").Colunas(8),
            Campo("DBEditPrimCompra", "clidpcomp", "1ª Compra").SomenteLeitura().Exibicao("dd/mm/yyyy"),
            Campo("DBEditUltCompra", "cliducomp", "Ult.Compra").SomenteLeitura().Exibicao("dd/mm/yyyy"),
            Campo("DBEditVencido", "vencido", "Vencido").SomenteLeitura().Exibicao("#,##0.00"),
            Campo("DBEditMaiorAtraso", "maior_atraso", "Maior Atraso").SomenteLeitura(),
            Campo("DBEditMaiorCompra", "maior_compra", "Maior.Compra").SomenteLeitura().Exibicao("#,##0.00"),
            Linha(),
            Campo("DBEditTotalCompra", "total_compra", "Total de Compras").SomenteLeitura().Exibicao("#,##0.00"),
            Campo("DBEditNumCompra", "num_compra", "Qtde de Compras").SomenteLeitura(),
            Campo("DBEditPrazoVenda", "clipz", "Prazo Max. Venda").SomenteLeitura(),
            Campo("DBEditMediaCompra", "media_compra", "Média de Compras").SomenteLeitura().Exibicao("#,##0.00"),
            Campo("DBEditMediaTrimestral", "media_trimestral_compra", "Média Trimestral").SomenteLeitura()
                .Exibicao("#,##0.00"),
          Fim(),
          Linha(),
          empresa("EditEmp", "bbEmp", "EditEmpDes", &F::EditEmpChange),
          Combo("ComboSta", "", "Situação").Itens({"Em trânsito", "Aberto", "Quitado", "Todos"})
              .Ajuste([](QWidget* w) { w->setProperty("currentIndex", 1); }).AoMudar(&F::ComboStaChange),
          Combo("ComboOrdem", "", "Ordenação")
              .Itens({"Dt.Vencimento", "Dt.Emissão", "Dt.Lançamento", "Nota Fiscal", "Nº. Documento"})
              .AoMudar(&F::ComboStaChange),
          Check("CBAtraso", "", "Atraso").AoClicar(&F::CBAtrasoClick),
          Linha(),
          tavoren::Grade("DBGridExtrato", "ext",
                         {{"creceb_emp_cod", "Filial", 40}, {"situacao", "Situação", 70}, {"pardes", "Cliente", 180},
                          {"nota_fiscal", "Nota Fiscal", 80}, {"creceb_docnum", "Núm.Doc", 80},
                          {"creceb_tc_tdoc", "Tipo.Cob", 50}, {"creceb_dtemi", "Dt.Emissão", 80},
                          {"creceb_dtlan", "Dt.Lanc", 80}, {"creceb_vlcomdesc", "Valor", 80},
                          {"creceb_vljuros", "Juros", 70}, {"creceb_vlmulta", "Multa", 70},
                          {"creceb_vlatual", "Valor Atual", 80}, {"creceb_dtvenc", "Dt.Venc", 80},
                          {"creceb_dtpag", "Data pag", 80}, {"creceb_atraso", "Atraso", 50},
                          {"creceb_dtbai", "Dt.Baixa", 80}, {"creceb_nn", "Nosso Número", 90},
                          {"creceb_bancod", "Banco", 50}, {"creceb_ag", "Agência", 60}, {"creceb_cc", "Conta", 70},
                          {"avalista", "Avalista", 150}, {"creceb_obs", "Observação", 200}})
              .Colunas(8).Esticada(),
          Linha(),
          Rotulo("LabelQtdeExt", ""), Rotulo("LabelTotalExt", ""), Rotulo("LabelJurosExt", ""),
          Rotulo("LabelMultaExt", ""), Rotulo("LabelAtualExt", ""),
          Linha(),
          Rotulo("", "Docs em atraso (em vermelho)").Estilo("color: red;"),
          Rotulo("", "Docs com avalista (em roxo)").Estilo("color: purple;"),
          Rotulo("", "Docs quitados (em verde)").Estilo("color: green;"),
          Rotulo("", "Docs quitados com atraso (em rosa)").Estilo("color: fuchsia;"),
        Fim(),
        Pagina("TabHistNotas", "Histórico de Notas"),
          empresa("EditEmpHN", "bbEmpHN", "EditEmpHNDes", &F::EditEmpHNChange),
          Linha(),
          tavoren::Grade("DBGridNF", "nf",
                         {{"nfempparcod", "Filial", 40}, {"nfdtemi", "Dt.Emissão", 80}, {"nfnum", "Nota", 70},
                          {"nfserie", "Série", 40}, {"nfvl", "Valor", 80}, {"nfsta", "Sit", 30},
                          {"opnfdes", "Operação", 150}, {"vendedor", "Vendedor", 150},
                          {"transportadora", "Transportadora", 150}, {"nfvlfrete", "Frete", 70},
                          {"nfvlseguro", "Seguro", 70}, {"nfcarcod", "Carga", 50}, {"nfpvcod", "Pedido", 60}})
              .Colunas(4).Esticada(),
          Linha(),
          tavoren::Grade("DBGridNFI", "nfi",
                         {{"procod", "Código", 60}, {"prodes", "Produto", 250}, {"nfiuvedes", "Embalagem", 100},
                          {"nfiuveun", "Un", 30}, {"nfiqtde", "Qtde", 60}, {"nfivlunit", "Vl.Unit", 70},
                          {"nfivl", "Valor", 80}})
              .Colunas(4).Esticada(),
        Fim(),
        Pagina("TabHistItens", "Histórico de Itens"),
          empresa("EditEmpHI", "bbEmpHI", "EditEmpHIDes", &F::EditEmpHIChange),
          Linha(),
          tavoren::Grade("DBGridHistItem", "histitem",
                         {{"nfdtemi", "Dt.Nota", 80}, {"nfnum", "Nota", 60}, {"pvcod", "Pedido", 60},
                          {"pviprocod", "Código", 60}, {"prodes", "Produto", 220}, {"pviuvedes", "Embalagem", 90},
                          {"vltab_media", "Vl.Tab.Médio", 80}, {"vlven_media", "Vl.Ven.Médio", 80},
                          {"vltab_min", "Vl.Tab.Mín", 70}, {"vltab_max", "Vl.Tab.Máx", 70},
                          {"vlven_min", "Vl.Ven.Mín", 70}, {"vlven_max", "Vl.Ven.Máx", 70},
                          {"perc_desc", "% Desc", 60}, {"qtde", "Qtde", 60}, {"qtdeate", "Qtde Atend.", 60},
                          {"vltotal", "Total", 80}})
              .Colunas(4).Esticada(),
        Fim(),
        Pagina("TabHistPedidos", "Histórico de Pedidos"),
          empresa("EditEmpHP", "bbEmpHP", "EditEmpHPDes", &F::EditEmpHPChange),
          Linha(),
          tavoren::Grade("DBGridHistPV", "histpv",
                         {{"pvcod", "Pedido", 60}, {"pvcadhorario", "Dt.Cadastro", 120}, {"pvsta", "Sit", 30},
                          {"vendedor", "Vendedor", 150}, {"plpgdes", "Plano", 120}, {"tcdes", "Cobrança", 120},
                          {"opnfdes", "Operação", 120}, {"total", "Total", 80}})
              .Colunas(4).Esticada(),
          Linha(),
          tavoren::Grade("DBGridHistPVI", "histpvi",
                         {{"pviprocod", "Código", 60}, {"prodes", "Produto", 220}, {"pviuvedes", "Embalagem", 90},
                          {"pvivltab", "Vl.Tabela", 70}, {"pvivlven", "Vl.Venda", 70}, {"perc_desc", "% Desc", 60},
                          {"pviqtde", "Qtde", 60}, {"pviqtdeate", "Qtde Atend.", 60}, {"valor_total", "Total", 80}})
              .Colunas(4).Esticada(),
        Fim(),
        Pagina("TabPedidosPendentes", "Pedidos Pendentes"),
          empresa("EditEmpPP", "bbEmpPP", "EditEmpPPDes", &F::EditEmpPPChange),
          Linha(),
          tavoren::Grade("DBGridiPV", "ipv",
                         {{"pvcod", "Pedido", 60}, {"pvcadhorario", "Dt.Cadastro", 120}, {"pvsta", "Sit", 30},
                          {"vendedor", "Vendedor", 150}, {"plpgdes", "Plano", 120}, {"tcdes", "Cobrança", 120},
                          {"opnfdes", "Operação", 120}, {"total", "Total", 80}})
              .Colunas(4).Esticada(),
          Linha(),
          tavoren::Grade("DBGridiPVI", "ipvi",
                         {{"pviprocod", "Código", 60}, {"prodes", "Produto", 220}, {"pviuvedes", "Embalagem", 90},
                          {"pvivltab", "Vl.Tabela", 70}, {"pvivlven", "Vl.Venda", 70}, {"perc_desc", "% Desc", 60},
                          {"pviqtde", "Qtde", 60}, {"pviqtdeate", "Qtde Atend.", 60}, {"valor_total", "Total", 80}})
              .Colunas(4).Esticada(),
        Fim(),
        Pagina("TabEstoqueCliente", "Estoque do Cliente"),
          tavoren::Grade("DBGridEstCli", "estcli",
                         {{"chk", " ", 20}, {"codbar", "Cód.Barras", 110}, {"prodes", "Descrição", 250},
                          {"proref", "Referência", 90}, {"estcliestmin", "Estoque Padrão", 90},
                          {"estclipercmax", "(%) Perc. Máximo", 90}, {"estcliest", "Qtde em estoque", 90}})
              .Esticada(),
        Fim(),
        Pagina("TabMovCredito", "Mov. Crédito"),
          Check("CBQualquerDataCred", "", "Qualquer Data").Ajuste([](QWidget* w) { w->setProperty("checked", true); }),
          Controle<QDateEdit>("DateIniCred"), Controle<QDateEdit>("DateFimCred"),
          Combo("ComboTipoCred", "", "Tipo").Itens({"Todos", "Crédito", "Débito"}),
          Edit("EditFunCred", "Funcionário").Ajuste(SoDigitos).Lookup(Funcionario, "bbFunCred", {{"EditFunCredDes", 2}}),
          Botao("bbCliCred", "&Selecionar").AoClicar(&F::bbCliCredClick),
          Botao("BitBtn2", "Exportar").AoClicar(&F::BitBtn2Click),
          Linha(),
          tavoren::Grade("DBGridCliCred", "clicred",
                         {{"clicredcod", "Código", 60}, {"clicreddlanc", "Dt.Lançamento", 120},
                          {"clicredtipo", "Tipo", 30}, {"clicredv", "Valor", 80}, {"nota", "Nota Fiscal", 90},
                          {"funcionario", "Funcionário", 160}, {"clicredobs", "Observação", 250}})
              .Colunas(10).Esticada(),
          Linha(),
          Rotulo("LabelSaldoCred", "").Colunas(3),
        Fim(),
        Pagina("TabRelacao", "Relação"),
          Abas("PageControlRelacao").Esticada(),
          Pagina("TabFiltroRel", "Filtro"),
            Edit("EditRCARel", "Vendedor").Ajuste(SoDigitos).Lookup(Vendedor, "bbRCARel", {{"EditRCARelDes", 3}}),
            Linha(),
            Edit("EditAVRel", "Área de Venda").Ajuste(SoDigitos).Lookup(AreaVenda, "bbAVRel", {{"EditAVRelDes", 3}}),
            Linha(),
            Edit("EditLocRel", "Localidade").Ajuste(SoDigitos).Lookup(Localidade, "bbLocRel", {{"EditLocRelDes", 3}}),
            Linha(),
            Edit("EditRotaRel", "Rota").Ajuste(SoDigitos),
            Linha(),
            Edit("EditRARel", "Ramo de Atividade").Ajuste(SoDigitos)
                .Lookup(RamoAtividade, "bbRARel", {{"EditRARelDes", 3}}),
            Linha(),
            Edit("EditLPRel", "Livro de Preço").Ajuste(SoDigitos).Lookup(LivroPreco, "bbLPRel", {{"EditLPRelDes", 3}}),
            Linha(),
            Edit("EditTCRel", "Tipo de Cobrança").Ajuste(SoDigitos).Lookup(TipoCobranca, "bbTCRel", {{"EditTCRelDes", 3}}),
            Linha(),
            Edit("EditFornRel", "Fornecedor").Ajuste(SoDigitos).Lookup(Fornecedor, "bbFornRel", {{"EditFornRelDes", 3}}),
            Linha(),
            Check("CBQualquerDataRel", "", "Qualquer Data").Ajuste([](QWidget* w) { w->setProperty("checked", true); }),
            Controle<QDateEdit>("DateIniRel"), Controle<QDateEdit>("DateFimRel"),
            Linha(),
            Combo("ComboSitRel", "", "Situação").Itens({"Ativo", "Inativo", "Todos"})
                .Ajuste([](QWidget* w) { w->setProperty("currentIndex", 2); }),
            Combo("ComboBloqRel", "", "Bloqueio").Itens({"Desbloqueado", "Bloqueado", "Todos"}),
            Linha(),
            Combo("ComboCepRel", "", "CEP").Itens({"CEP de Cadastro", "CEP de Cobrança", "CEP de Entrega"}),
            Edit("EditCepRel").Ajuste(SoDigitos),
            Linha(),
            Combo("ComboContribRel", "", "Tipo de Contribuinte")
                .Itens({"Contribuinte ICMS", "Simples Nacional", "Somente clientes sem contribuição", "Todos"})
                .Ajuste([](QWidget* w) { w->setProperty("currentIndex", 3); }),
            Combo("ComboOrdemRel", "", "Ordem")
                .Itens({"Código", "Razão Social", "Fantasia", "Bairro", "Município", "Localidade", "Ramo de Atividade",
                        "CNPJ/CPF"})
                .Ajuste([](QWidget* w) { w->setProperty("currentIndex", 1); }),
            Linha(),
            Check("CBNovos", "", "Somente Clientes Novos ( Sem Limite de Crédito, Cobrança ou Plano definidos)")
                .Colunas(4),
            Linha(),
            Opcoes("RGModeloImpr", "", "Modelo de Impressão").Itens({"Analítico", "Sitético"}).Colunas(2)
                .Ajuste([](QWidget* w) {
                    // The widget received here is the option group, not a button, so the first
                    // choice has to be found among its children by object name before it can be
                    // checked; the combos above need only a property set on themselves. The name
                    // repeats the group's own name plus "_0", so renaming RGModeloImpr means
                    // changing this string as well: findChild would return null, the test would
                    // skip the step without any message, and "Analítico" would not be preselected.
                    // The choice matters to bbImprimirClick, which prints a different report for
                    // the synthetic model.
                    if (auto* b = w->findChild<QRadioButton*>(QStringLiteral("RGModeloImpr_0")))
                        b->setChecked(true);
                }),
            Linha(),
            Botao("bbSelecionar", "&Selecionar").AoClicar(&F::bbSelecionarClick),
            Botao("bbImprimir", "Imprimir").AoClicar(&F::bbImprimirClick),
            Botao("BitBtn1", "Exportar").AoClicar(&F::BitBtn1Click),
            Esticar(),
          Fim(),
          Pagina("TabClientesRel", "Clientes"),
            tavoren::Grade("DBGridRelCli", "relcli",
                           {{"cliparcod", "Código", 60}, {"pardes", "Razão Social", 220}, {"parfan", "Fantasia", 150},
                            {"parfone", "Telefone", 90}, {"cliruaent", "Endereço", 180}, {"clibaient", "Bairro", 120},
                            {"mundes", "Município", 120}, {"munufsigla", "UF", 30}, {"locdes", "Localidade", 120},
                            {"cliducomp", "Ult.Compra", 80}, {"clilim", "Limite", 80}, {"limdisp", "Lim.Disp.", 80},
                            {"tipocobranca", "Tipo de Cobrança", 150}, {"clibloq", "Bloq", 30},
                            {"rades", "Ramo", 120}, {"parcnpjcpf", "CNPJ/CPF", 110}, {"parierg", "Insc.Est.", 100}})
                .Esticada(),
          Fim(),
          Fim(),
        Fim(),
        Fim(),
    };
    // The reference stays valid until the program's statics are destroyed, and each call returns
    // the same object, so callers need neither copy nor free it. The list above balances its
    // containers by hand: each Abas, Pagina and Grupo is closed by one Fim, and the indentation is
    // only a visual aid. The four closing ones at the end belong, in order, to TabClientesRel,
    // PageControlRelacao, TabRelacao and PageControlConsulta. A new page of the client list
    // therefore goes after the first of them, and a new page of the consultation after the third.
    return t;
}

} // namespace tavoren
