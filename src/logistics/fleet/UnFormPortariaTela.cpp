// The gatehouse screen: its two pages, every component with its caption and lookup, in screen order. The behaviour
// is in UnFormPortaria.cpp.

#include "UnFormPortaria.h"

#include "framework/search/CatalogoLookups.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>

namespace tavoren {

namespace {


// Passed to Controle as a function for both TimeSaida and TimeEntrada. Each call makes a new
// editor, so the two groups, and two open windows, do not share one; a ready widget stored in the
// static declaration would be shared.
QWidget* hora()
{
    // Created without a parent, so the code that calls this has to place it in the screen, which
    // then owns and deletes it.
    auto* t = new QTimeEdit;
    // The locale's short time format, Qt's default here, usually leaves the seconds out. They are
    // shown because the event time is recorded and compared to the second.
    t->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    return t;
}

} // namespace

// Em ties a component to a pointer member of TFormPortaria, and that member is usable only after
// the screen has been built. Components without Em, such as EditCarNum or EditOcorrDes, have no
// member named here, so their names are the handle on them and must stay stable.
const TDeclaracaoTela& DeclaracaoFormPortaria()
{
    using namespace Lookups;
    using F = TFormPortaria;
    // The entries form a tree written flat: a Pagina, Grupo or Painel takes what follows it until
    // its own Fim(), so a Fim() lost or moved puts the later components in the wrong container.
    // The lookups of EditCarregamento and EditOcorrencia have an empty list of boxes to fill,
    // unlike those of the registers, so the read-only details of the load and of the occurrence
    // have to be filled by the form's code. The exit and entry groups have their own KM, date and
    // time, but there is one MemoObs for both.
    static const TDeclaracaoTela t{
        Tela("FormPortaria", "Portaria").Dimensoes(760, 560),
        Faixa("PanelTitulo", "PORTARIA").Colunas(6),
        Linha(),
        Abas("PageControl1").Colunas(6).Esticada().Em(&F::PageControl1),
        Pagina("TabTipoViagem", "Tipo de Viagem"),
          Grupo("GroupTipo", "Tipo de Viagem").Colunas(2),
            Comando("btnCarregamento", "Carregamento").LarguraMinima(200).AoClicar(&F::btnCarregamentoClick),
            Comando("btnServico", "Serviço").LarguraMinima(200).AoClicar(&F::btnServicoClick),
          Fim(),
          Espaco(),
          Linha(),
          Esticar(),
        Fim(),
        Pagina("TabPortaria", "Portaria"),
          Grupo("GroupCarregamento", "Informações Carregamento").Colunas(6).Em(&F::GroupCarregamento),
            Edit("EditCarregamento", "Carregamento").Em(&F::EditCarregamento)
                .Lookup(CarregamentoPortaria, "sbCarregamento", {}),
            Edit("EditCarNum", "Número").SomenteLeitura(),
            Edit("EditCarData", "Data").SomenteLeitura(),
            Edit("EditCarValor", "Valor").SomenteLeitura().Dinheiro(),
            Edit("EditCarStatus", "Status").SomenteLeitura(),
            Linha(),
            Edit("EditCarVeiculo", "Veículo").SomenteLeitura().Colunas(3),
            Edit("EditCarMotorista", "Motorista").SomenteLeitura().Colunas(3),
            Linha(),
            Edit("EditCarPedidos", "Pedidos").SomenteLeitura(),
            Edit("EditCarPeso", "Peso").SomenteLeitura(),
            Edit("EditCarVolume", "Volume").SomenteLeitura(),
          Fim(),
          Linha(),
          Grupo("GroupOcorrencia", "Informações de Ocorrencia de Portaria").Colunas(6).Em(&F::GroupOcorrencia),
            Edit("EditOcorrencia", "Ocorrência").Em(&F::EditOcorrencia)
                .Lookup(OcorrenciaPortaria, "sbOcorrencia", {}),
            Edit("EditOcorrDes", "Descrição").SomenteLeitura().Colunas(5),
            Linha(),
            Edit("EditOcorrVeiculo", "Veículo").SomenteLeitura().Colunas(3),
            Edit("EditOcorrMotorista", "Motorista").SomenteLeitura().Colunas(3),
            Linha(),
            Edit("EditOcorrServico", "Serviço").SomenteLeitura().Colunas(3),
            Edit("EditOcorrValor", "Valor").SomenteLeitura().Dinheiro(),
            Linha(),
            Edit("EditOcorrEmpresa", "Empresa").SomenteLeitura().Colunas(3),
          Fim(),
          Linha(),
          Edit("EditRegistro", "Portaria").SomenteLeitura(),
          Linha(),
          Grupo("GroupSaida", "Saída").Colunas(3).Em(&F::GroupSaida),
            Edit("EditSaidaKM", "KM").Em(&F::EditSaidaKM),
            SeletorData("DateSaida").TituloCampo("Data Evento").Em(&F::DateSaida),
            Controle("TimeSaida", hora).TituloCampo("Hora do Evento").Em(&F::TimeSaida),
          Fim(),
          Grupo("GroupEntrada", "Entrada").Colunas(3).Em(&F::GroupEntrada),
            Edit("EditEntradaKM", "KM").Em(&F::EditEntradaKM),
            SeletorData("DateEntrada").TituloCampo("Data Evento").Em(&F::DateEntrada),
            Controle("TimeEntrada", hora).TituloCampo("Hora do Evento").Em(&F::TimeEntrada),
          Fim(),
          Linha(),
          Painel("PanelObs").Colunas(6).Em(&F::PanelObs),
            Memo("MemoObs", "", "Observação").Colunas(6).Em(&F::MemoObs),
          Fim(),
          Linha(),
          Comando("btnVoltar", "Voltar").AoClicar(&F::btnVoltarClick).Em(&F::btnVoltar),
          Comando("btnDesfazer", "Desfazer Portaria").AoClicar(&F::btnDesfazerClick).Em(&F::btnDesfazer),
          Comando("btnEntrada", "Entrada").AoClicar(&F::btnEntradaClick).Em(&F::btnEntrada),
          Comando("btnSaida", "Saída").AoClicar(&F::btnSaidaClick).Em(&F::btnSaida),
          Espaco(),
        Fim(),
    };
    // The reference stays valid until the program ends, since the object is static.
    return t;
}

} // namespace tavoren
