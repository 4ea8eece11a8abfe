// The load by order's components in screen order; the behaviour is in UnFormCarPV.cpp (docs/screens.md).

#include "UnFormCarPV.h"

#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// The texts here are a contract with the form's code, which looks up several controls by name and
// passes the sources by key. Renaming EditQtde or EditVeiDes, for example, raises no error:
// findChild finds nothing and the box simply stops being filled.
const TDeclaracaoTela& DeclaracaoFormCarPV()
{
    using F = TFormCarPV;
    using namespace Lookups;
    // A Campo is tied to a column of the source "car", while an Edit such as EditPeso belongs to
    // no column and is filled by mostrarTotais. ValidarMotorista hangs on leaving the driver
    // field, so a refused code is cleared before the user goes on. The title of the "check" column
    // must not start as "X", because DBGridNFTitleClick reads it to choose between marking and
    // unmarking. DBGridBloq is bound to no member and gets no click or key handler from the
    // constructor, so blocked orders are shown but cannot be marked.
    static const TDeclaracaoTela t{
        Tela("FormCarPV", "Carregamento por Pedido").Dimensoes(1100, 700).Margens(4).Fonte("car"),
        Faixa("PanelTitulo", "CARREGAMENTO POR PEDIDO").Colunas(10),
        Linha(),
        Painel("PanelBarra").Colunas(10),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(70).AoClicar(&F::tbExcluirClick).Em(&F::tbExcluir),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("ToolButton7", "Impr.Mapa").LarguraMinima(70).AoClicar(&F::ToolButton7Click).Em(&F::ToolButton7),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
          Rotulo("PanelCodigo", "").LarguraMinima(140),
        Fim(),
        Linha(),
        Grupo("GroupBoxCarga", "").Colunas(10),
          Campo("DBEditNumero", "carnum", "Número").SomenteLeitura(),
          Campo("DBEditSta", "carsta", "Sta").Tamanho(2).Fixo().SomenteLeitura(),
          Campo("DBEditData", "carcadhorario", "Data").SomenteLeitura().Exibicao("dd/mm/yyyy hh:nn"),
          Edit("EditQtde", "Qt.Pedidos").SomenteLeitura(),
          Edit("EditValor", "Valor").Dinheiro().SomenteLeitura(),
          Edit("EditPeso", "Peso").SomenteLeitura(),
          Edit("EditVolume", "Volume").SomenteLeitura(),
          Edit("EditEntregas", "Qt.Entregas").SomenteLeitura(),
          Linha(),
          Campo("DBEditVei", "carveicod", "Veículo").TituloCampo("Veículo").LarguraMaxima(90)
              .Lookup(Veiculo, "bbVei", {{"EditVeiDes", 3}}).MarcaBotoes("busca"),
          Linha(),
          Campo("DBEditMot", "carmotparcod", "Motorista").TituloCampo("Motorista").LarguraMaxima(90)
              .AoSair(&F::ValidarMotorista)
              .Lookup(Motorista, "bbMot", {{"EditMotDes", 3}}).MarcaBotoes("busca"),
          Linha(),
          Campo("DBEditConf", "carconferenteparcod", "Conferente").TituloCampo("Conferente").LarguraMaxima(90)
              .Lookup(Conferente, "bbConf", {{"EditConfDes", 3}}).MarcaBotoes("busca"),
          Linha(),
          Campo("DBEditObs", "carobs", "Obs").Tamanho(254).Colunas(8),
        Fim(),
        Linha(),
        Grupo("GroupBoxPedidos", "Pedidos").Colunas(10),
          Grade("DBGridNF", "pv",
                {{"check", " ", 24}, {"pvopnfcod", "Operação", 80}, {"pvcod", "Pedido", 70}, {"pvsta", "Sta", 40},
                 {"clicod", "Cliente", 60}, {"clides", "Fantasia", 180}, {"vencod", "RCA", 50},
                 {"vendes", "Vendedor", 140}, {"pvvltotal", "Valor", 85}, {"plpgdes", "Plano", 100},
                 {"peso", "Peso", 70}, {"volume", "Volume", 70}, {"pvcadhorario", "Data", 110}})
              .Em(&F::DBGridNF).Esticada(),
        Fim(),
        Linha(),
        Grupo("GroupBoxBloqueados", "Pedidos Bloqueados").Colunas(10),
          Grade("DBGridBloq", "pvbloq",
                {{"pvopnfcod", "Operação", 80}, {"pvcod", "Pedido", 70}, {"pvsta", "Sta", 40},
                 {"clicod", "Cliente", 60}, {"clides", "Fantasia", 180}, {"vendes", "Vendedor", 140},
                 {"pvvltotal", "Valor", 85}, {"plpgdes", "Plano", 100}}),
        Fim(),
    };
    // The same object is returned on each call. It holds member pointers and not controls, so
    // several forms can be built from it, each with its own widgets.
    return t;
}

} // namespace tavoren
