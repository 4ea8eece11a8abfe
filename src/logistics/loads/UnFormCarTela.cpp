// The load assembly's components and its filter window's, in screen order; the behaviour is in UnFormCar.cpp
// (docs/screens.md).

#include "UnFormCar.h"

#include "framework/search/CatalogoLookups.h"

#include <QProgressBar>
#include <QTreeWidget>

namespace tavoren {

// Works like DeclaracaoFormCarNf, with one static table shared by the screens, but differs in ways
// that matter when copying entries between the two. Here the date is bound to carcadhorario, the
// record's lookup buttons carry the mark "busca" instead of "edicao", and no field is declared
// mandatory. The button tbSair has a handler but no member, so code that wants its widget has to
// look it up by object name.
const TDeclaracaoTela& DeclaracaoFormCar()
{
    using F = TFormCar;
    using namespace Lookups;
    // Leaving the vehicle or the driver runs a handler of the form, which the carrier and checker
    // fields do not have. Capacity and total volume are separate edits that accept typing, not
    // outputs of the vehicle lookup as in DeclaracaoFormCarNf. The tree takes 8 of the 10 columns
    // and the side panel the other 2, so widening one means narrowing the other. The side panel's
    // labels come in pairs, a title and an empty label for the figure; they have no member, so
    // their object names are the handle for filling them and must not change alone.
    static const TDeclaracaoTela t{
        Tela("FormCar", "Montagem de Carregamento").Dimensoes(1180, 720).Margens(4).Fonte("car"),
        Faixa("PanelTitulo", "MONTAGEM DE CARREGAMENTO").Colunas(10),
        Linha(),
        Painel("PanelBarra").Colunas(10),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(70).AoClicar(&F::tbExcluirClick).Em(&F::tbExcluir),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbImprMapa", "Impr.Mapa").LarguraMinima(70).AoClicar(&F::tbImprMapaClick).Em(&F::tbImprMapa),
          Botao("tbFaturar", "Faturar Carregamento").AoClicar(&F::tbFaturarClick).Em(&F::tbFaturar),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
          Rotulo("PanelCodigo", "").LarguraMinima(160),
        Fim(),
        Linha(),
        Grupo("GroupBoxCarga", "").Colunas(10),
          Campo("DBEditNumero", "carnum", "Número").SomenteLeitura(),
          Campo("DBEditData", "carcadhorario", "Data").SomenteLeitura().LarguraMinima(120),
          Edit("EditQtde", "Qt.Pedidos").SomenteLeitura(),
          Edit("EditEntregas", "Qt.Entregas").SomenteLeitura(),
          Edit("EditValor", "Valor").Dinheiro().SomenteLeitura(),
          Edit("EditPeso", "Peso Bruto").SomenteLeitura(),
          Edit("EditVolume", "Volume").SomenteLeitura(),
          Campo("DBEditSta", "carsta", "Sta").Tamanho(2).Fixo().SomenteLeitura(),
          Linha(),
          Campo("DBEditVei", "carveicod", "Veículo").TituloCampo("Veículo").LarguraMaxima(90)
              .AoSair(&F::DBEditVeiExit)
              .Lookup(Veiculo, "bbVei", {{"EditVeiDes", 3}}).MarcaBotoes("busca"),
          Edit("EditCapacidade", "Capacidade").LarguraMaxima(90).Em(&F::EditCapacidade),
          Edit("EditVolumeTotal", "Volume Total").LarguraMaxima(90).Em(&F::EditVolumeTotal),
          Linha(),
          Campo("DBEditMot", "carmotparcod", "Motorista").TituloCampo("Motorista").LarguraMaxima(90)
              .AoSair(&F::DBEditMotExit)
              .Lookup(Motorista, "bbMot", {{"EditMotDes", 3}}).MarcaBotoes("busca"),
          Controle<QProgressBar>("ProgressBar").Colunas(3).Em(&F::ProgressBar),
          Linha(),
          Campo("DBEditTransp", "cartranspparcod", "Transportadora").TituloCampo("Transportadora").LarguraMaxima(90)
              .Lookup(TransportadoraAtiva, "bbTransp", {{"EditTranspDes", 3}}).MarcaBotoes("busca"),
          Campo("DBEditConf", "carconferenteparcod", "Conferente").TituloCampo("Conferente").LarguraMaxima(90)
              .Lookup(Conferente, "bbConf", {{"EditConfDes", 3}}).MarcaBotoes("busca"),
          Campo("DBEditObs", "carobs", "Obs").Tamanho(254).Colunas(8),
        Fim(),
        Linha(),
        Controle<QTreeWidget>("TreeView").Colunas(8).Em(&F::TreeView).Esticada(),
        Painel("PanelLateral").Colunas(2),
          Grupo("GroupBoxDadosGerais", "Dados Gerais").Formulario(),
            Rotulo("LabelDadosTitulo", ""), Rotulo("LabelDadosCodigo", ""), Linha(),
            Rotulo("LabelDadosQtdeTitulo", ""), Rotulo("LabelDadosQtde", ""), Linha(),
            Rotulo("LabelDadosValorTitulo", "Valor:"), Rotulo("LabelDadosValor", ""), Linha(),
            Rotulo("LabelDadosPesoTitulo", "Peso:"), Rotulo("LabelDadosPeso", ""), Linha(),
            Rotulo("LabelDadosVolumeTitulo", "Volume:"), Rotulo("LabelDadosVolume", ""), Linha(),
            Rotulo("LabelDadosEntregasTitulo", "Entregas:"), Rotulo("LabelDadosEntregas", ""),
          Fim(),
          Linha(),
          Grupo("GroupBoxLivres", "Totalização de Pedidos Livres").Formulario(),
            Rotulo("LabelLivresQtdeTitulo", "Qtde Pedidos:"), Rotulo("LabelLivresQtde", ""), Linha(),
            Rotulo("LabelLivresEntregasTitulo", "Entregas:"), Rotulo("LabelLivresEntregas", ""), Linha(),
            Rotulo("LabelLivresValorTitulo", "Valor:"), Rotulo("LabelLivresValor", ""), Linha(),
            Rotulo("LabelLivresPesoTitulo", "Peso:"), Rotulo("LabelLivresPeso", ""), Linha(),
            Rotulo("LabelLivresVolumeTitulo", "Volume:"), Rotulo("LabelLivresVolume", ""),
          Fim(),
          Esticar(),
        Fim(),
    };
    return t;
}

// The filter window has no data source: company, salesperson and customer group are plain edits,
// each with a lookup for its description, and their values exist only in the controls. Code reads
// them through the three members, as text that may be empty.
const TDeclaracaoTela& DeclaracaoFormCarNovo()
{
    using F = TFormCarNovo;
    using namespace Lookups;
    // Each Linha() starts a new row, so every criterion stands alone with its code box and a
    // description 3 columns wide. A further filter needs its own Linha() and more height than the
    // 170 given to the window.
    static const TDeclaracaoTela t{
        Tela("FormCarNovo", "Filtro").Dimensoes(560, 170).Margens(6),
        Edit("EditEmpCod", "Empresa").LarguraMaxima(90).Em(&F::EditEmpCod)
            .Lookup(Empresa, "bbEmp", {{"EditEmpDes", 3}}),
        Linha(),
        Edit("EditRcaCod", "Vendedor").LarguraMaxima(90).Em(&F::EditRcaCod)
            .Lookup(Vendedor, "bbRca", {{"EditRcaDes", 3}}),
        Linha(),
        Edit("EditGrupoCod", "Grupo Cliente").LarguraMaxima(90).Em(&F::EditGrupoCod)
            .Lookup(GrupoCliente, "bbGrupo", {{"EditGrupoDes", 3}}),
        Linha(),
        Espaco(),
        Comando("bbSelecionar", "Selecionar").AoClicar(&F::bbSelecionarClick),
    };
    return t;
}

} // namespace tavoren
