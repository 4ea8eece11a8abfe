// The load invoicing screen's components in screen order; the behaviour is in UnFormFat.cpp (docs/screens.md).

#include "UnFormFat.h"

#include "framework/search/CatalogoLookups.h"

#include <QDateEdit>
#include <QTimeEdit>

namespace tavoren {

// Describes the load invoicing screen as one flat list that reads as a tree: Painel, Abas, Pagina
// and Grupo open a container, and it takes the entries that follow until its Fim(). A container
// added or removed needs its Fim() added or removed too, or later controls land in the wrong
// parent. Em ties a widget to a pointer member of TFormFat, and AoClicar and AoSair name the
// handlers. The load's own fields are read-only; the values to type in sit in GroupBoxFaturamento.
// RGTipoDeFrete is hidden but still tied to its member, so code can use that pointer.
const TDeclaracaoTela& DeclaracaoFormFat()
{
    using F = TFormFat;
    using namespace Lookups;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls reuse the same object. This works for more than one form because
    // &F::tbNovo and the like are pointers to members, not to the widgets of one particular form.
    static const TDeclaracaoTela t{
        Tela("FormFat", "Faturar Carregamento").Dimensoes(900, 560).Margens(4).Fonte("car"),
        Faixa("PanelTitulo", "FATURAR CARREGAMENTO [v25.01.20.01]").Colunas(8),
        Linha(),
        Painel("PanelBarra").Colunas(8),
          Botao("tbNovo", "&Novo").Dica("Novo faturamento").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbFaturar", "&Faturar").Dica("Gera Notas Fiscais de Venda").LarguraMinima(70)
              .AoClicar(&F::tbFaturarClick).Em(&F::tbFaturar),
          Botao("tbImprRomaneio", "&Impr.Rom").LarguraMinima(70).AoClicar(&F::tbImprRomaneioClick)
              .Em(&F::tbImprRomaneio),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
          Rotulo("PanelCodigo", "").LarguraMinima(160).Em(&F::PanelCodigo),
        Fim(),
        Linha(),
        Abas("PageControl1").Colunas(8).Esticada().Em(&F::PageControl1),
        Pagina("TabCarregamento", "Carregamento"),
          Grupo("GroupBoxCarga", "Carregamento"),
            Dado("carcod").TituloCampo("Código").Exibicao("0000000000"),
            Campo("DBEditData", "CarsDataHora", "Data").Exibicao("dd/mm/yyyy hh:nn").Edicao("dd/mm/yyyy hh:nn").SomenteLeitura(),
            Campo("DBEditStatus", "carsta", "Status").TituloCampo("Status").Tamanho(2).Fixo().SomenteLeitura(),
            Linha(),
            Campo("DBEditQtde", "Qtde", "Qtde Pedidos").Exibicao("00000").Edicao("00000").SomenteLeitura(),
            Campo("DBEditValor", "Valor", "Valor").Exibicao("#,##0.00").Edicao("#,##0.00").SomenteLeitura(),
            Campo("DBEditPeso", "Peso", "Peso").Exibicao("#,##0.00").Edicao("#,##0.00").SomenteLeitura(),
            Linha(),
            Campo("DBEditEntregas", "entregas", "Qtde Entregas").Exibicao("00000").Edicao("00000").SomenteLeitura(),
            Dado("Volume"),
            Dado("carnum").TituloCampo("Número"),
            Dado("carempparcod").TituloCampo("Empresa"),
            Dado("carparcod"),
            Dado("carmotparcod"),
            Dado("transpcod"),
            Dado("carveicod").TituloCampo("Veículo"),
            Dado("pardes").Tamanho(120),
            Dado("veides").Tamanho(40),
            Dado("transdes").Tamanho(120),
          Fim(),
          Linha(),
          Grupo("GroupBoxFaturamento", nullptr),
            Rotulo("LabelDEmi", "Data de Emissão"),
            SeletorData("DEmi").Em(&F::DEmi),
            Rotulo("LabelDSaida", "Data de Saída"),
            SeletorData("DSaida").Em(&F::DSaida),
            Rotulo("LabelHSaida", "Hora de Saída"),
            Controle<QTimeEdit>("HSaida").Ajuste([](QWidget* w) {
                // Ajuste hands over a plain QWidget pointer; the cast holds because the control
                // was declared as Controle<QTimeEdit>, so the two types must change together. This
                // is Qt's own format, where mm means minutes and HH the 24-hour clock (14:05),
                // unlike the field formats above, which write minutes as nn.
                static_cast<QTimeEdit*>(w)->setDisplayFormat(QStringLiteral("HH:mm"));
            }).Em(&F::HSaida),
            Linha(),
            Edit("EditT", "Transportadora").LarguraMaxima(90).Em(&F::EditT)
                .Lookup(Transportadora, "bbT", {{"EditTDes", 4}}),
            Linha(),
            Edit("EditV", "Veículo").LarguraMaxima(90).AoSair(&F::EditVExit).Em(&F::EditV)
                .Lookup(Veiculo, "bbV", {{"EditVDes", 4}}),
            Linha(),
            Edit("EditM", "Motorista").LarguraMaxima(90).Em(&F::EditM)
                .Lookup(MotoristaAtivo, "bbM", {{"EditMDes", 4}}),
            Linha(),
            Edit("EditBol", "Boleto").LarguraMaxima(90).Em(&F::EditBol)
                .Lookup(CobrancaBoleto, "bbBol", {{"EditBolDes", 4}}),
            Linha(),
            Opcoes("RGTipoDeFrete", "", "Tipo de Frete").Itens({"CIF", "FOB"}).Oculto().Em(&F::RGTipoDeFrete),
            Esticar(),
          Fim(),
          Esticar(),
        Fim(),
        Pagina("TabProcessamento", "Processamento"),
          Memo("MemoMensagem", "").Esticada().Em(&F::MemoMensagem),
        Fim(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
