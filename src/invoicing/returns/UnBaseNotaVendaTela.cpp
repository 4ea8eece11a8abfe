// The parts of the layout the screens made from a sale invoice show alike; the behaviour is in UnBaseNotaVenda.cpp.

#include "UnBaseNotaVenda.h"

#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

// Returns a flat list in which nesting is by position: Painel is closed by its Fim, but the Abas
// at the end stays open. The caller must follow it with its pages and then close PageControl1 with
// one more Fim.
std::vector<TItem> BarraNotaVenda(const char* Titulo, const char* Excluir, const char* DicaExcluir,
                                  bool BuscarAntesDeImprimir)
{
    using F = TFormBaseNotaVenda;
    // Both buttons are built first because only their order varies: true gives Buscar then
    // Imprimir, as on the customer return screen, and false swaps them.
    TItem buscar = Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar);
    TItem imprimir =
        Botao("tbImprimir", "&Imprimir").LarguraMinima(70).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir);
    return {Faixa("PanelTitulo", Titulo).Colunas(8).Em(&F::PanelTitulo),
            Linha(),
            Painel("PanelBarra").Colunas(8),
              Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
              Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
              Botao("tbExcluir", Excluir).Dica(DicaExcluir).LarguraMinima(70).AoClicar(&F::tbExcluirClick)
                  .Em(&F::tbExcluir),
              BuscarAntesDeImprimir ? buscar : imprimir,
              BuscarAntesDeImprimir ? imprimir : buscar,
              Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
              Espaco(),
            Fim(),
            Linha(),
            Abas("PageControl1").Colunas(8).Esticada().Em(&F::PageControl1)};
}

// The sale invoice shown for reference. The group closes itself and ends with a Linha, so the
// caller's next group starts on a new row.
std::vector<TItem> GrupoNotaVenda()
{
    // The fields read from the "nfv" source, which the form must supply when it builds the screen;
    // all are read-only because the sale itself is never edited here.
    return {Grupo("GroupBoxVenda", "NF de Venda").Fonte("nfv").Colunas(8),
              Campo("DBEditNFVNum", "nfnum", "Número").SomenteLeitura(),
              Campo("DBEditNFVSerie", "nfserie", "Série").SomenteLeitura(),
              Campo("DBEditNFVCli", "nfparcod", "Cliente").SomenteLeitura(),
              Campo("DBEditNFVCliDes", "pardes", "").SomenteLeitura().Colunas(3).LarguraMinima(260),
              Linha(),
              Campo("DBEditNFVValor", "nfvl", "Valor").SomenteLeitura(),
              Campo("DBEditNFVTipo", "opnftopnfcod", "Tipo da Operação").SomenteLeitura(),
              Campo("DBEditNFVStatus", "opnfsta", "Status da Operação").SomenteLeitura(),
            Fim(),
            Linha()};
}

} // namespace tavoren
