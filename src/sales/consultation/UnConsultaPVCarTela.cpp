// The order consultation by route and locality: its components in screen order; the behaviour is in
// UnConsultaPVCar.cpp.

#include "UnConsultaPVCar.h"

#include "framework/routines/FaixaValorTela.h"
#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// Describes the screen as one flat list in which a panel, group or splitter stays open until its
// Fim, the indentation showing the nesting. A missing or extra Fim would move all that follows
// into another container. The control names are a contract with the form's code, which finds the
// controls by these texts at run time: renaming one here, such as "EditRotaPeso" or
// "PanelMaisFiltros", compiles but breaks the lookup. The same holds for "rota", "loc" and "pv" in
// the grids, which must equal the keys the constructor gives to Construir.
const TDeclaracaoTela& DeclaracaoFormConsultaPVCar()
{
    using F = TFormConsultaPVCar;
    using namespace Lookups;
    // Built once, on the first call. Juntar joins three pieces because the value range comes
    // ready-made from GrupoFaixaValor; PanelMaisFiltros is opened in the first piece and closed in
    // the third, so the range lies inside it. The order of the combo items matters: Filtro passes
    // on the index of ComboSta, ComboBoxStaEmb and ComboBox1, so "G" in ComboSta is 4 and
    // "Convertida" is 2, and a new item in the middle would shift the later ones. In ComboStaPed
    // the first two letters are the status sent, and the constructor preselects index 1.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({{
            Tela("FormConsultaPVCar", "Consulta Pedido de Venda Carregamento").Dimensoes(1100, 720).Margens(4),
            Painel("PanelBarra").Colunas(10),
              Botao("ToolButton3", "&Selecionar").LarguraMinima(80).AoClicar(&F::ToolButton3Click),
              Botao("ToolButton5", "Exportar").LarguraMinima(70).AoClicar(&F::ToolButton5Click),
              Botao("ToolButton4", "Imprimir").LarguraMinima(70).AoClicar(&F::ToolButton4Click),
              Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
              Espaco(),
            Fim(),
            Linha(),
            Grupo("GroupBoxFiltros", "Filtros").Colunas(10),
              Edit("Editcli", "Cliente").LarguraMaxima(80).Lookup(ClienteNaoInativo, "bbCli", {{"EditcliDes", 3}}),
              Edit("EditRotaCod", "Rota").LarguraMaxima(80).Lookup(Rota, "bbRota", {{"EditRotaDes", 2}}),
              Comando("BitBtn3", "&Mais Filtros").AoClicar(&F::BitBtn3Click),
              Linha(),
              Painel("PanelMaisFiltros").Colunas(10),
                Edit("EditApelido", "Apelido").Colunas(2),
                Edit("EditCarCod", "Carregamento").LarguraMaxima(90).Lookup(Carregamento, "bbCar", {}),
                Linha(),
                Edit("EditRcaCod", "R.C.A.").LarguraMaxima(80)
                    .Lookup(RepresentanteAvalista, "bbRca", {{"EditRcaDes", 3}}),
                Edit("EditRcaAltCod", "R.C.A. Alt.").LarguraMaxima(80)
                    .Lookup(RepresentanteAvalista, "bbRcaAlt", {{"EditRcaAltDes", 3}}),
                Linha(),
                Edit("EditOpnfCod", "Operação").LarguraMaxima(80)
                    .Lookup(OperacaoFiscal, "bbOpnf", {{"EditOPNFDes", 3}}),
                Edit("EditProCod", "Produto").LarguraMaxima(80).AoSair(&F::ConferirProduto)
                    .ComBotao("bbPro", "...", &F::bbProClick),
                Edit("Edit2").Oculto(),
                Descricao("EditProDes").Colunas(3),
                Linha(),
                Check("CheckQData", "", "Qualquer Data"),
                SeletorData("Dti"),
                SeletorData("Dtf"),
                }, GrupoFaixaValor("gbValor", "Valor do Pedido"), {
                Linha(),
                Grupo("GroupBoxOperacoes", "Operações"),
                  Combo("ComboSta", "").Itens({"Todas", "GC e C", "GC e G", "G e C", "G", "GC", "C"}),
                Fim(),
                Grupo("GroupBoxStatus", "Status"),
                  Combo("ComboStaPed", "").Itens({"Todos", "AA Aceito/Aprovado", "AP Aceito/Pendente",
                                                  "CA Crédito/Analisado", "EX Excluido", "FN Finalizado",
                                                  "FT Faturado", "RE Recusado", "RJ Rejeitado"}),
                Fim(),
                Grupo("GroupBoxStaEmb", "Sta. Embalagens"),
                  Combo("ComboBoxStaEmb", "").Itens({"Todos", "Original", "Convertida"}),
                Fim(),
                Grupo("GroupBoxOrdem", "Ordenar por").Colunas(2),
                  Combo("ComboBox1", "").Itens({"Dt. Lançamento", "Dt. Emissão", "Dt. Saída", "Parceiro",
                                                "Carregamento"}),
                  Check("CheckBox1", "", "Crescente"),
                Fim(),
              Fim(),
            Fim(),
            Linha(),
            Divisao("Divisao").Esticada(),
            Painel("PanelNiveis").Esticada(),
            Divisao("DivisaoNiveis", Qt::Horizontal).Esticada(),
              Grupo("GroupBoxRotas", "Rotas").Esticada(),
                tavoren::Grade("DBGrid2", "rota", {{"rotacod", "Cod.Rota", 70}, {"rotades", "Descrição", 300}}).Esticada(),
              Fim(),
              Grupo("GroupBoxLocalidades", "Localidades").Esticada(),
                tavoren::Grade("DBGrid3", "loc", {{"loccod", "Cod.Local", 70}, {"locdes", "Descrição", 300}}).Esticada(),
              Fim(),
            Fim(),
            Fim(),
              Grupo("GroupBoxPedidos", "Pedidos").Esticada(),
                tavoren::Grade("DBGrid1", "pv",
                               {{"pvcod", "Cod Pd.", 60}, {"parcod", "Cliente", 60}, {"pardes", "Nome do Cliente", 200},
                                {"pvvt", "Volor Total", 90, ColunaDinheiro},
                                {"pvvtate", "Valor Aten.", 90, ColunaDinheiro},
                                {"pvvtatecar", "Valor Ate. Car.", 90, ColunaDinheiro}, {"tcdes", "Tipo Cob.", 100},
                                {"pvdlanc", "Data Lanc", 120}, {"vendedor", "Vendedor", 150}, {"pvsta", "Sta", 40},
                                {"parcnpjcpf", "CNPJ/CPF", 120}, {"opnfdes", "OPNF", 150}})
                    .Esticada(),
              Fim(),
            Fim(),
            Linha(),
            // The totals of the route and of the locality under the cursor.
            Grupo("GroupBoxTotaisRota", "Totais por Rota").Colunas(5),
              Rotulo("LabelRotaPedidos", "Qtd pedidos:"), Descricao("EditRotaPedidos").LarguraMinima(60),
              Rotulo("LabelRotaValor", "Valor Total:"), Descricao("EditRotaValor").LarguraMinima(100).Dinheiro(),
              Rotulo("LabelRotaPeso", "Peso:"), Descricao("EditRotaPeso").LarguraMinima(100),
              Rotulo("LabelRotaClientes", "Qtd Clientes:"), Descricao("EditRotaClientes").LarguraMinima(60),
              Rotulo("LabelRotaItens", "Qtd Itens:"), Descricao("EditRotaItens").LarguraMinima(60),
            Fim(),
            Linha(),
            Grupo("GroupBoxTotaisLocalidade", "Totais por Localidade").Colunas(5),
              Rotulo("LabelLocPedidos", "Qtd pedidos:"), Descricao("EditLocPedidos").LarguraMinima(60),
              Rotulo("LabelLocValor", "Valor Total:"), Descricao("EditLocValor").LarguraMinima(100).Dinheiro(),
              Rotulo("LabelLocPeso", "Peso:"), Descricao("EditLocPeso").LarguraMinima(100),
              Rotulo("LabelLocClientes", "Qtd Clientes:"), Descricao("EditLocClientes").LarguraMinima(60),
              Rotulo("LabelLocItens", "Qtd Itens:"), Descricao("EditLocItens").LarguraMinima(60),
            Fim(),
    }});
    // The reference stays valid until the program ends, and each form of this class is built from
    // the same object, so nothing belonging to a single window may be kept in it. That is why the
    // clicks are given as member pointers such as &F::ToolButton3Click and not bound to a form.
    // The fields named in the grids, such as "pvvtatecar" or "tcdes", have to be columns of the
    // statement opened for that level; the totals at the bottom have no data source and are filled
    // by the two scroll handlers.
    return t;
}

} // namespace tavoren
