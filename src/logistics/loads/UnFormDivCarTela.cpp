// The load divergences' components in screen order; the behaviour is in UnFormDivCar.cpp (docs/screens.md).

#include "UnFormDivCar.h"

namespace tavoren {

// Lays the screen out as data. The names "car", "itens", "ipv" and "lote" are keys for data
// sources, so they must match the keys given to the builder, and the field names must exist in the
// queries behind them. The pointers named in Em start as null in the class, so code that uses a
// grid, an edit or the check box depends on the form having been built from this declaration
// first.
const TDeclaracaoTela& DeclaracaoFormDivCar()
{
    using F = TFormDivCar;
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid. It holds pointers to members and no form instance, which lets several TFormDivCar
    // objects share it. Entries between Painel or Grupo and the matching Fim belong to that
    // container: moving the lots grid past its Fim would take it out of GroupBoxLotes.
    static const TDeclaracaoTela t{
        Tela("FormDivCar", "Lançamento de Divergências - Carregamento").Dimensoes(1000, 680).Margens(4).Fonte("car"),
        Painel("ToolBar1"),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Campo("DBEditCarga", "carcod", "Carregamento").SomenteLeitura(),
        Campo("DBEditData", "carcadhorario", "Data").SomenteLeitura(),
        Campo("DBEditQtde", "Qtde", "Qt. Pedidos").SomenteLeitura(),
        Campo("DBEditValor", "Valor", "Valor").SomenteLeitura().Dinheiro(),
        Campo("DBEditPeso", "Peso", "Peso").SomenteLeitura(),
        Campo("DBEditStatus", "carsta", "Status").SomenteLeitura(),
        Campo("DBEditEntregas", "Entregas", "Qt.Entregas").SomenteLeitura(),
        Campo("DBEditVolume", "Volume", "Volume").SomenteLeitura(),
        Linha(),
        Edit("EditLocalizar", "Localizar Produto").Em(&F::EditLocalizar),
        Edit("EditQtde", "Qtde. Atendida").Em(&F::EditQtde),
        Check("CheckRatear", "", "Ratear nos Itens")
            .Dica("Se marcado o sistema automaticamente corrige a qtde. de todos os pedidos.")
            .Em(&F::CheckRatear),
        Espaco(),
        Linha(),
        Grade("DBGridItens", "itens",
              {{"procod", "Código", 70}, {"prodes", "Descrição", 300}, {"pviqtdeate", "Qtde. Atendida", 90},
               {"qtde", "Qtde. Carregamento", 110}, {"proemb", "Embalagem", 100},
               {"estendresumido", "Endereçamento", 120}})
            .Colunas(16).Esticada().Em(&F::DBGridItens),
        Linha(),
        Grade("DBGridIPV", "ipv",
              {{"pvipvcod", "Pedido", 70}, {"pvsta", "Status", 50}, {"pvcadhorario", "Data e Hora", 130},
               {"pviqtde", "Qtde. Pedida", 90}, {"pviqtdeate", "Qtde. Atend. Pedido", 120},
               {"pviqtdeatecar", "Qtde. Atend. Carregamento", 160}, {"pviacao", "Ação", 260}})
            .Colunas(16).AlturaMinima(150).Em(&F::DBGridIPV),
        Linha(),
        Grupo("GroupBoxLotes", "Lotes").Colunas(16).Em(&F::GroupBoxLotes),
          Grade("DBGridLotes", "lote",
                {{"pvilotelotecod", "Lote", 60}, {"lotedes", "Descrição", 250}, {"pviloteqtde", "Qtde.", 70},
                 {"pviloteqtdeatecar", "Qtde. Atendida Car.", 120}})
              .AlturaMaxima(120).Em(&F::DBGridLotes),
        Fim(),
    };
    return t;
}

} // namespace tavoren
