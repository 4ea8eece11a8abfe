// The visit maintenance screen: its components in screen order; the behaviour is in UnFrmManVisitas.cpp.

#include "UnFrmManVisitas.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace tavoren {

// Builds the screen's description on the first call and hands out the same object on later calls.
// It holds pointers to members of TFrmManVisitas and no pointer to a form, which is why one shared
// description can serve every instance. The names passed to Em must therefore be members of that
// class, and the widget class of each entry has to fit the type of its member: a QDateEdit entry
// for DataCompraIni, a QDateTimeEdit entry for DataAgendamento. A new component needs both its
// entry here and, where the code uses it, a member in the class.
const TDeclaracaoTela& DeclaracaoFrmManVisitas()
{
    using F = TFrmManVisitas;
    using namespace Lookups;
    // Shared by ComboAnimais and ComboValor, so both offer the same comparisons at the same
    // positions: 0 for a minimum, 1 for an upper limit, 2 for a range. A change of order or a new
    // item reaches both combos at once, and whatever reads their index has to follow. Each combo
    // has two edits beside it, the second being the upper end of a range, and reports its changes
    // to AtualizarFaixas. The list is declared before the description because building that one
    // reads it.
    static const QStringList comparacoes{"Maior ou igual a :", "Inferior a   :", "Entre :"};
    static const TDeclaracaoTela t{
        Tela("FrmManVisitas", "Manutenção de visitas").Dimensoes(1180, 720).Margens(4),
        Painel("ToolBar1"),
          Botao("tbSelecionar", "Selecionar").LarguraMinima(80).AoClicar(&F::tbSelecionarClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->close(); }),
          Espaco(),
        Fim(), Linha(),
        Abas("PageControl1").Esticada().Em(&F::PageControl1),
          Pagina("TabFiltro", "Filtro"),
            Grupo("GroupBoxCliente", "Cliente").Colunas(8),
              Edit("EditLocalidade", "Localidade").LarguraMaxima(80).Em(&F::EditLocalidade)
                  .Lookup(Localidade, "bbLocalidade", {{"EditLocalidadeDes", 2}}),
              Edit("EditArea", "Área de Venda").LarguraMaxima(80).Em(&F::EditArea)
                  .Lookup(AreaVenda, "bbArea", {{"EditAreaDes", 2}}),
              Linha(),
              Edit("EditVendedor", "Vendedor").LarguraMaxima(80).Em(&F::EditVendedor)
                  .Lookup(VendedorNaoInativo, "bbVendedor", {{"EditVendedorDes", 2}}),
              Edit("EditVendedorAlt", "Vendedor (Alternativo)").LarguraMaxima(80).Em(&F::EditVendedorAlt)
                  .Lookup(VendedorNaoInativo, "bbVendedorAlt", {{"EditVendedorAltDes", 2}}),
              Linha(),
              Edit("EditUF", "UF").Tamanho(2).LarguraMaxima(40).Em(&F::EditUF),
              Edit("EditMunicipio", "Município").LarguraMaxima(80).Em(&F::EditMunicipio)
                  .Lookup(MunicipioEstado, "bbMunicipio", {{"EditMunicipioDes", 2}}),
              Opcoes("RGEndereco", "", "").Itens({"Endereço de Cadastro", "Endereço de Entrega"}).ColunasItens(2)
                  .Colunas(3).Em(&F::RGEndereco),
              Linha(),
              Edit("EditRamo", "Ramo de Atividade").LarguraMaxima(80).Em(&F::EditRamo)
                  .Lookup(RamoAtividade, "bbRamo", {{"EditRamoDes", 2}}),
              Edit("EditGrupo", "Grupo").LarguraMaxima(80).Em(&F::EditGrupo)
                  .Lookup(GrupoCliente, "bbGrupo", {{"EditGrupoDes", 2}}),
              Linha(),
              Edit("EditCliente", "Cliente").LarguraMaxima(80).Em(&F::EditCliente)
                  .Lookup(ClienteNaoInativo, "bbCliente", {{"EditClienteDes", 2}}),
              Check("CheckSemVisita", "", "Clientes sem visita em aberto").Colunas(3).Em(&F::CheckSemVisita),
              Linha(),
              Combo("ComboAnimais", "", "Qtde de Animais").Itens(comparacoes).Em(&F::ComboAnimais)
                  .AoMudar(&F::AtualizarFaixas),
              Edit("EditAnimais1").LarguraMaxima(80).Em(&F::EditAnimais1),
              Rotulo("LabelAnimaisE", "e"),
              Edit("EditAnimais2").LarguraMaxima(80).Em(&F::EditAnimais2),
              Linha(),
              Combo("ComboOrdemClientes", "", "Ordenar").Colunas(2).Em(&F::ComboOrdemClientes),
              Opcoes("RGOrdemClientes", "", "").Itens({"Cresc.", "Decre."}).ColunasItens(2).Colunas(2)
                  .Em(&F::RGOrdemClientes),
              Linha(),
              Edit("EditLimite", "Limitar número de registros:").LarguraMaxima(80).Em(&F::EditLimite),
            Fim(),
            Linha(),
            Grupo("GroupBoxCompras", "Acumulado de Compras").Colunas(8),
              Rotulo("LabelCompra", "Data da última Compra"),
              Controle<QDateEdit>("DataCompraIni").Em(&F::DataCompraIni),
              Rotulo("LabelCompraAte", "até"),
              Controle<QDateEdit>("DataCompraFim").Em(&F::DataCompraFim),
              Check("CheckCompraQualquer", "", "Qualquer Data").Em(&F::CheckCompraQualquer),
              Linha(),
              Combo("ComboValor", "", "Valor Acumulado").Itens(comparacoes).Em(&F::ComboValor)
                  .AoMudar(&F::AtualizarFaixas),
              Edit("EditValor1").LarguraMaxima(100).Em(&F::EditValor1),
              Rotulo("LabelValorE", "e"),
              Edit("EditValor2").LarguraMaxima(100).Em(&F::EditValor2),
            Fim(),
            Linha(),
            Grupo("GroupBoxVisita", "Visita").Colunas(8),
              Opcoes("RGPeriodo", "", "Período").Itens({"Dt. Lançamento", "Dt. Agendamento", "Dt. Realização"})
                  .ColunasItens(3).Colunas(3).Em(&F::RGPeriodo),
              Controle<QDateEdit>("DataVisitaIni").Em(&F::DataVisitaIni),
              Rotulo("LabelVisitaAte", "até"),
              Controle<QDateEdit>("DataVisitaFim").Em(&F::DataVisitaFim),
              Check("CheckVisitaQualquer", "", "Qualquer Data").Em(&F::CheckVisitaQualquer),
              Linha(),
              Combo("ComboSituacao", "", "Situação").Itens({"Pendentes", "Realizadas", "Todas"}).Em(&F::ComboSituacao),
              Combo("ComboTipo", "", "Tipo").Itens({"Todos", "Normal", "Retorno", "Pós Venda"}).Em(&F::ComboTipo),
              Edit("EditQtdeRealizadas", "Qtde de Visitas Realizadas").LarguraMaxima(80).Em(&F::EditQtdeRealizadas),
              Linha(),
              Edit("EditVendedorVisita", "Vendedor").LarguraMaxima(80).Em(&F::EditVendedorVisita)
                  .Lookup(VendedorOuFuncionario, "bbVendedorVisita", {{"EditVendedorVisitaDes", 2}}),
              Combo("ComboOrdemVisitas", "", "Ordenar").Colunas(2).Em(&F::ComboOrdemVisitas),
              Opcoes("RGOrdemVisitas", "", "").Itens({"Cresc.", "Decre."}).ColunasItens(2).Colunas(2)
                  .Em(&F::RGOrdemVisitas),
            Fim(),
            Linha(),
            Esticar(),
          Fim(),
          Pagina("TabVisitas", "Visitas"),
            Grade("DBGridVisitas", "visitas",
                  {{"visitas_cod", "Código", 60}, {"visitas_data_agendamento", "Dt. Agendamento", 100},
                   {"visitas_nat", "Natureza", 60}, {"tipo", "Tipo", 80}, {"cliparcod", "Cliente", 70},
                   {"razao", "Razão", 220}, {"tipocli", "Ativo/Prospect", 80},
                   {"vt", "Acumulado de compras", 110, ColunaDinheiro}, {"cli_cabecas_gado", "Qtde. de Animais", 80},
                   {"cliducomp", "Data últ. Compra", 90}, {"qtdev", "Qtde Visitas", 70},
                   {"dtultvisita", "Dt. últ. Visita", 90}, {"ramo", "Ramo de Atividade", 140},
                   {"diasatraso", "Dias de Atraso", 70}, {"mundes", "Município", 140}, {"munufsigla", "UF", 30},
                   {"locdes", "Localidade", 120}, {"visitas_dlan", "Dt. Lançamento", 120},
                   {"vendedorlancou", "Vendedor Lançou", 160}, {"visitas_cod_pedido", "Pedido", 70},
                   {"pvvt", "Valor", 90, ColunaDinheiro}, {"pvsta", "Status", 50},
                   {"visitas_data_realizacao", "Dt. Realização", 120},
                   {"vendedorrealizou", "Vendedor Realizou", 160}})
                .Colunas(8).Esticada().Em(&F::DBGridVisitas),
            Linha(),
            Grupo("GroupBoxObs", "Observação").Colunas(8),
              Memo("MemoObs", "").AlturaMaxima(70).SomenteLeitura().Em(&F::MemoObs),
            Fim(),
            Linha(),
            Rotulo("LabelVisitasSelecionadas", "").Em(&F::LabelVisitasSelecionadas),
            Rotulo("LabelVisitasPendentes", "").Em(&F::LabelVisitasPendentes),
            Rotulo("LabelVisitasRealizadas", "").Em(&F::LabelVisitasRealizadas),
            Rotulo("LabelClientesSelecionados", "").Em(&F::LabelClientesSelecionados),
            Rotulo("LabelProspects", "").Em(&F::LabelProspects),
            Rotulo("LabelClientesCompraram", "").Em(&F::LabelClientesCompraram),
            Rotulo("LabelPedidos", "").Em(&F::LabelPedidos),
            Rotulo("LabelValorPedidos", "").Em(&F::LabelValorPedidos),
          Fim(),
          Pagina("TabLancamento", "Lançamento de Visitas"),
            Grade("DBGridClientes", "clientes",
                  {{"chk", "  ", 24}, {"tipocli", "Tipo", 70}, {"cliparcod", "Cliente", 70}, {"razao", "Razão", 240},
                   {"vt", "Acumulado de Compras", 110, ColunaDinheiro}, {"cliducomp", "Dt. últ. compra", 90},
                   {"diasatraso", "Dias de Atraso", 70}, {"cli_cabecas_gado", "Qtde Animais", 70},
                   {"ramo", "Ramo de Atividade", 140}, {"mundes", "Município", 140}, {"munufsigla", "UF", 30},
                   {"locdes", "Localidade", 120}, {"dtultvisita", "Dt. últ. visita", 90},
                   {"qtdev", "Qtde de visitas", 70}})
                .Colunas(6).Esticada().Em(&F::DBGridClientes),
            Linha(),
            Rotulo("LabelQtdeClientes", "Qtde de clientes : 0").Colunas(6).Em(&F::LabelQtdeClientes),
            Linha(),
            Memo("MemoTexto", "", "Texto da Visita").Colunas(5).AlturaMaxima(80).Em(&F::MemoTexto),
            Linha(),
            Combo("ComboNatureza", "", "Natureza").Itens({"Interna", "Externa"}).Em(&F::ComboNatureza),
            Rotulo("LabelDataAgendamento", "Data de Agendamento"),
            Controle<QDateTimeEdit>("DataAgendamento").Em(&F::DataAgendamento),
            Comando("BtnIncluirVisita", "Incluir/Reagendar Visita")
                .Dica("Se já possuir visita em aberto o sistema reagendará")
                .Em(&F::BtnIncluirVisita)
                .AoClicar(&F::BtnIncluirVisitaClick),
          Fim(),
        Fim(),
    };
    // The reference stays valid until the program ends, since the object is a function static, so
    // a caller may keep it without copying or owning it. C++ runs the initialisation once, even if
    // two threads arrive together, and a later call comes straight here. Because the object is
    // const and shared, nothing that belongs to a single open screen, such as a typed value or a
    // selected item, can be kept in it; that state lives in the form's own members and widgets.
    return t;
}

} // namespace tavoren
