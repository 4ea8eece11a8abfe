// The order invoicing's components in screen order; the behaviour is in UnFormFatPed.cpp (docs/screens.md).

#include "UnFormFatPed.h"

#include "framework/search/CatalogoLookups.h"

#include <QDateEdit>
#include <QTimeEdit>

namespace tavoren {

// Control names are a contract with UnFormFatPed.cpp. EditVDes, EditMDes, CBQDataAb, ComboPVData
// and RGTipoDeFrete are looked up there by text, so a renamed one still compiles but its behaviour
// silently drops out: without EditVDes the driver is no longer filled in, without CBQDataAb the
// period always applies. Controls bound with Em are used through their pointers without a null
// check, so those bindings must stay.
const TDeclaracaoTela& DeclaracaoFormFatPed()
{
    using F = TFormFatPed;
    using namespace Lookups;
    // Built at the first call and kept for the life of the program. Position carries meaning: each
    // container runs until its Fim, so a missing one would put the following controls in the wrong
    // parent. Page 0 must remain the data and page 1 the log, since the form selects them by
    // number. In the date combo, item 1 filters by pvdtprog and item 0 by pvcadhorario. The blank
    // title of "check" is the unmarked state that the title click tests. The other column titles
    // are repeated in the form's AfterOpen, so a changed title belongs in both places.
    static const TDeclaracaoTela t{
        Tela("FormFatPed", "Faturar Pedido").Dimensoes(1150, 720).Margens(4).Fonte("pv"),
        Faixa("PanelTitulo", "FATURAR PEDIDO [v25.01.20.01]").Colunas(8),
        Linha(),
        Painel("PanelBarra").Colunas(8),
          Botao("ToolButton4", "Manutenção de volumes - NF").LarguraMinima(170).AoClicar(&F::ToolButton4Click),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Em(&F::PageControl1).Colunas(8).Esticada(),

        Pagina("TabFaturamento", "Faturamento"),
          Grupo("GroupBoxFiltros", "Filtros").Colunas(8),
            Edit("EditCliCod", "Cliente").LarguraMaxima(80).Em(&F::EditCliCod)
                .Lookup(Cliente, "bbCli", {{"EditCliDes", 3}}),
            Edit("EditRcaCod", "R.C.A.").LarguraMaxima(80).Em(&F::EditRcaCod)
                .Lookup(Vendedor, "bbRCA", {{"EditRcaDes", 2}}),
            Linha(),
            Edit("EditTcCod", "Tipo de Cobrança").LarguraMaxima(80).Em(&F::EditTcCod)
                .Lookup(TipoCobrancaComercial, "bbTc", {{"EditTcDes", 3}}),
            Edit("EditppCod", "Plano de Pagamento").LarguraMaxima(80).Em(&F::EditppCod)
                .Lookup(PlanoPagamentoDisponivel, "bbPP", {{"EditppDes", 2}}),
            Linha(),
            Edit("EditOpnfCod", "Operação da Nota Fiscal").LarguraMaxima(80).Em(&F::EditOpnfCod)
                .Lookup(OperacaoSaidaAtiva, "bbOPNF", {{"EditOpnfDes", 3}}),
            Combo("ComboPVData", "", "Data").Itens({"Lançamento", "Programação"}),
            Rotulo("LabelPeriodo", "Período"),
            SeletorData("PVDti").Em(&F::PVDti),
            SeletorData("PVDtf").Em(&F::PVDtf),
            Check("CBQDataAb", "", "Qualquer Data"),
            Comando("bbImprimir", "&Selecionar").AoClicar(&F::bbImprimirClick),
          Fim(),
          Linha(),
          tavoren::Grade("DBGrid1", "pv",
                {{"check", " ", 24}, {"pvcod", "Pedido", 70}, {"parcod", "Cód.Cliente", 75},
                 {"pardes", "Cliente", 220}, {"pvvltotal", "Valor", 85}, {"pvvltotalate", "Vl.Total.Ate", 85},
                 {"pvcadhorario", "Dt. Lanc", 80}, {"pvdtprog", "Dt. Prog", 80}, {"tccod", "Cód.Cob", 60},
                 {"tcdes", "Cobrança", 120}, {"plpgcod", "Cód.Plpg", 60}, {"plpgdes", "Plano de Pagamento", 140},
                 {"parcod_1", "Cód.RCA", 60}, {"pardes_1", "R.C.A.", 160}})
              .Em(&F::DBGrid1).Colunas(8).Esticada(),
          Linha(),
          Grupo("GroupBoxDados", "Dados do Faturamento").Colunas(8),
            Rotulo("LabelDEmi", "Data de Emissão"),
            SeletorData("DEmi").Em(&F::DEmi),
            Rotulo("LabelDSaida", "Data de Saída"),
            SeletorData("DSaida").Em(&F::DSaida),
            Rotulo("LabelHSaida", "Hora de Saída"),
            Controle<QTimeEdit>("HSaida").Em(&F::HSaida).Ajuste([](QWidget* w) {
                // The cast holds because this control is declared as a QTimeEdit just above. Hours
                // run from 00 to 23 and seconds are not shown: 15:07:42 appears as 15:07.
                static_cast<QTimeEdit*>(w)->setDisplayFormat(QStringLiteral("HH:mm"));
            }),
            Opcoes("RGTipoDeFrete", "", "Tipo de Frete").Itens({"CIF", "FOB"}).Oculto(),
            Linha(),
            Edit("EditT", "Transportadora").LarguraMaxima(80).Em(&F::EditT)
                .Lookup(Transportadora, "bbT", {{"EditTDes", 3}}),
            Edit("EditV", "Veículo").LarguraMaxima(80).Em(&F::EditV)
                .Lookup(Veiculo, "bbV", {{"EditVDes", 3}}),
            Linha(),
            Edit("EditM", "Motorista").LarguraMaxima(80).Em(&F::EditM)
                .Lookup(MotoristaAtivo, "bbM", {{"EditMDes", 3}}),
            Edit("EditBol", "Boleto").LarguraMaxima(80).Em(&F::EditBol)
                .Lookup(CobrancaBoleto, "bbBol", {{"EditBolDes", 3}}),
            Linha(),
            Comando("bbFaturar", "Faturar").Em(&F::bbFaturar).AoClicar(&F::bbFaturarClick),
          Fim(),
        Fim(),

        Pagina("TabResultado", "Resultado"),
          Memo("MemoLog", "", "").Em(&F::MemoLog).Esticada(),
        Fim(),
        Fim(),
    };
    // Returning a reference is valid because the object is static; the form's constructor reads it
    // to build the controls.
    return t;
}

} // namespace tavoren
