// The draft selection screen's components in screen order; the behaviour is in UnImprRascNF.cpp.

#include "UnImprRascNF.h"

#include "framework/search/CatalogoLookups.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormImprRascNF()
{
    using F = TFormImprRascNF;
    // One shared instance, built on the first call. "EditSerie" and "EditNFCod" have no entry of
    // their own: they are named as the extra fields of the invoice number's lookup, and the
    // constructor fetches them by these same names to make them read-only. The empty labels take
    // up the leading cells of their row, ahead of the titles for those two fields.
    static const TDeclaracaoTela t{
        Tela("FormImprRascNF", "Imprimir Rascunho").Dimensoes(364, 213).Margens(4),
        Faixa("PanelTitulo", "IMPRIMIR RASCUNHO [V24.02.20.1]").Colunas(5),
        Linha(),
        Painel("PanelBarra").Colunas(5),
          Botao("tbImprimir", "&Imprimir").Dica("Imprimir Rascunho").LarguraMinima(70)
              .AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbSair", "&Sair").Dica("Retorna").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Painel("Panel1").Colunas(5).Em(&F::Panel1),
          Edit("EditCar", "Carregamento:").Tamanho(255).Em(&F::EditCar).AoSair(&F::EditCarExit)
              .Lookup(Lookups::CarregamentoRascunho, "bbLCar", {}),
          Combo("CBModelo", "", "Modelo").Itens({"TODOS", "RASCUNHO", "DANFE"}).Em(&F::CBModelo),
          Linha(),
          Edit("EditPed", "Pedido:").Tamanho(255).Em(&F::EditPed).AoSair(&F::EditPedExit)
              .Lookup(Lookups::PedidoRascunho, "bbLPed", {}),
          Linha(),
          Rotulo("LabelNumVazio", ""),
          Rotulo("LabelEditVazio", ""),
          Rotulo("LabelBotaoVazio", ""),
          Rotulo("LabelSerie", "Série"),
          Rotulo("LabelNFCod", "Código"),
          Linha(),
          Edit("EditNum", "Nota Fiscal:").Tamanho(255).Em(&F::EditNum).AoSair(&F::EditNumExit)
              .Lookup(Lookups::NotaFiscalRascunho, "bbLNum", {{"EditSerie"}, {"EditNFCod"}}),
          Linha(),
          Esticar(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
