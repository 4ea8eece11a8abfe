/*
 * Drives a two-page gatehouse screen: the first page picks the kind of trip, and the second takes
 * a code and shows the trip with its visit. Leaving the code edit runs the query of the chosen
 * kind, keeps the vehicle, driver and gatehouse record codes in members, and opens the groups and
 * buttons that the record's state allows. The action buttons share one routine, which checks the
 * screen, hands those members to TServicoPortaria and returns to the first page on success. The
 * kind of trip must be set before a code is read, since it decides which edit and query are used.
 */
#include "UnFormPortaria.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "framework/widgets/WizardPageControl.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>

namespace tavoren {

namespace {

// A check of the screen: its message as a warning, its edit focused.
struct TRecusaTela {
    // Thrown by the screen's checks and caught in Executar. It does not derive from
    // std::exception, so it needs a handler of its own.
    QString mensagem;
    QWidget* controle;
};

// The columns are read by position in MostrarViagem, so their order must not change: 0 to 2
// number, date and value, 3 to 6 vehicle and driver, 7 status, 8 order count, 9 and 10 weight and
// volume, 11 the gatehouse record or 0. Value and order count are subqueries because the join
// repeats an order for each item and would inflate them. The inner joins leave out a load with no
// served item, and a load with both gatehouse times filled gives no row.
const QString kCarregamento = QStringLiteral(
    "select c.carnum, to_char(c.carcadhorario, 'DD/MM/YYYY'), (select coalesce(sum(pvvltotalatecar), 0) from pv where "
    "pvcarcod = c.carcod), coalesce(c.carveicod, 0), coalesce(v.veides, ''), coalesce(c.carmotparcod, 0), "
    "coalesce(m.pardes, ''), c.carsta, (select count(*) from pv where pvcarcod = c.carcod), coalesce(sum(u.uvepesobruto "
    "* i.pviqtdeatecar), 0), coalesce(sum(u.uvevolume * i.pviqtdeatecar), 0), coalesce((select portcod from portaria "
    "where portcarcod = c.carcod and porttipooper = 'C'), 0) from car c join pv p on p.pvcarcod = c.carcod join pvi i "
    "on i.pvipvcod = p.pvcod and i.pvipvempparcod = p.pvempparcod and i.pviqtdeatecar > 0 left join uve u on u.uvecod "
    "= i.pviuvecod left join vei v on v.veicod = c.carveicod left join par m on m.parcod = c.carmotparcod where "
    "c.carcod = :0 and c.carempparcod = :1 and (c.carportariaentradahorariolan is null or "
    "c.carportariasaidahorariolan is null) group by c.carcod, c.carnum, c.carcadhorario, c.carveicod, c.carmotparcod, c.carsta, v.veides, "
    "m.pardes");

// Read by position too: 0 description, 1 to 4 vehicle and driver, 5 to 7 service and its value, 8
// and 9 company, 10 the gatehouse record or 0. The left joins keep an occurrence that has no
// service. It takes the same two parameters as the load's query, code and company, so one call
// serves both.
const QString kOcorrencia = QStringLiteral(
    "select o.portocorrdes, o.portocorrveicod, coalesce(v.veides, ''), o.portocorrmotparcod, coalesce(m.pardes, ''), "
    "coalesce(o.portocorrservportcod, 0), coalesce(s.servportdes, ''), coalesce(o.portocorrservportvl, 0), "
    "coalesce(o.portocorrempparcod, 0), coalesce(e.pardes, ''), coalesce((select portcod from portaria where "
    "portportocorrcod = o.portocorrcod and porttipooper = 'S'), 0) from portariaocorr o left join vei v on v.veicod = "
    "o.portocorrveicod left join par m on m.parcod = o.portocorrmotparcod left join servicoportaria s on "
    "s.servportcod = o.portocorrservportcod left join par e on e.parcod = o.portocorrempparcod where o.portocorrcod = "
    ":0 and o.portocorrempparcod = :1");

QString dinheiro(double v) { return FormatFloat(QStringLiteral("#,##0.00"), v); }

// Code 5 with "Truck" gives "5 - Truck"; code 0, which the queries return for a missing vehicle or
// driver of a load, gives an empty text.
QString codigoDescricao(const QVariant& codigo, const QVariant& descricao)
{
    return codigo.toInt() > 0 ? codigo.toString() + QStringLiteral(" - ") + descricao.toString() : QString();
}

} // namespace

// The declaration must be built first: it fills the control pointers that the wizard, the
// connections and Limpar use.
TFormPortaria::TFormPortaria(QWidget* parent) : TFormBase(parent)
{
    Componentes.Construir(AreaCliente(), DeclaracaoFormPortaria(), {});
    m_wizard = std::make_unique<TWizardPageControl>(PageControl1);
    // Both code edits lead to the same handler, which reads the one belonging to the current kind
    // of trip.
    for (QLineEdit* e : {EditCarregamento, EditOcorrencia})
        connect(e, &QLineEdit::editingFinished, this, [this] { EditCodigoExit(); });
    Limpar();
}

// Defined here, where TWizardPageControl is a complete type, because the unique_ptr in the header
// sees only a forward declaration.
TFormPortaria::~TFormPortaria() = default;

QLineEdit* TFormPortaria::EditCodigo() const
{
    return m_tipo == TTipoViagem::Carregamento ? EditCarregamento : EditOcorrencia;
}

// A name that matches no line edit is ignored without a message, so a renamed control would simply
// stay blank.
void TFormPortaria::Mostrar(const char* nome, const QString& texto)
{
    if (auto* e = Componentes.Controle<QLineEdit>(QString::fromLatin1(nome)))
        e->setText(texto);
}

void TFormPortaria::Limpar()
{
    // The odometer edits are skipped because Resetar, called below, clears them.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e != EditSaidaKM && e != EditEntradaKM)
            e->clear();
    m_registro = m_veiculo = m_motorista = 0;
    Resetar();
}

// Puts the visit's part of the page in its "no trip" state: now as date and time, fields unlocked,
// groups hidden and actions disabled. MostrarViagem starts from here and then opens only what the
// record allows, so whatever it locks or shows must be undone here.
void TFormPortaria::Resetar()
{
    MemoObs->clear();
    EditSaidaKM->clear();
    EditEntradaKM->clear();
    // The clock is read once, so date and time belong to the same instant even around midnight.
    const QDateTime agora = QDateTime::currentDateTime();
    for (QDateEdit* d : {DateSaida, DateEntrada})
        d->setDate(agora.date());
    for (QTimeEdit* t : {TimeSaida, TimeEntrada})
        t->setTime(QTime(agora.time().hour(), agora.time().minute(), agora.time().second()));
    for (QWidget* w : std::initializer_list<QWidget*>{EditSaidaKM, EditEntradaKM, DateSaida, DateEntrada, TimeSaida,
                                                      TimeEntrada, MemoObs})
        w->setEnabled(true);
    MemoObs->setReadOnly(false);
    GroupSaida->setVisible(false);
    GroupEntrada->setVisible(false);
    PanelObs->setVisible(false);
    for (QPushButton* b : {btnSaida, btnEntrada, btnDesfazer})
        b->setEnabled(false);
}

void TFormPortaria::Iniciar(TTipoViagem Tipo)
{
    // Set first, because EditCodigo, used below for the focus, depends on it.
    m_tipo = Tipo;
    Limpar();
    GroupCarregamento->setVisible(Tipo == TTipoViagem::Carregamento);
    GroupOcorrencia->setVisible(Tipo == TTipoViagem::Ocorrencia);
    m_wizard->IrParaPagina(1);
    EditCodigo()->setFocus();
}

void TFormPortaria::btnCarregamentoClick() { Iniciar(TTipoViagem::Carregamento); }
void TFormPortaria::btnServicoClick() { Iniciar(TTipoViagem::Ocorrencia); }

void TFormPortaria::btnVoltarClick()
{
    Limpar();
    m_wizard->IrParaPagina(0);
}

void TFormPortaria::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Escape asks for confirmation only on the second page. The key is zeroed and the base is not
    // called, so it gets no further meaning there, even when the answer is no.
    if (Key == Qt::Key_Escape && PageControl1->currentIndex() == 1) {
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja desistir da operação?"), tmConfirmacao) == mrYes)
            btnVoltarClick();
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormPortaria::EditCodigoExit()
{
    // This runs from a Qt signal, and an exception must not pass through Qt's event loop; a failed
    // query ends as a warning instead.
    try {
        MostrarViagem();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormPortaria::MostrarViagem()
{
    const QString texto = EditCodigo()->text().trimmed();
    // Keeps the typed code, clears what the last trip showed.
    for (QLineEdit* e : (m_tipo == TTipoViagem::Carregamento ? GroupCarregamento : GroupOcorrencia)
                            ->findChildren<QLineEdit*>())
        if (e != EditCodigo())
            e->clear();
    // Forgotten before the early returns below, so a code that is empty or not found cannot leave
    // the previous trip's record behind for an action.
    m_registro = m_veiculo = m_motorista = 0;
    Resetar();
    if (texto.isEmpty())
        return;
    bool ok = false;
    const int codigo = texto.toInt(&ok);
    // A code that is not an integer is searched as 0. The row comes back as a list in the column
    // order of the query.
    const QVariantList v = AbrirConsultaValor(m_tipo == TTipoViagem::Carregamento ? kCarregamento : kOcorrencia,
                                              QVariantList{ok ? codigo : 0, ObterCodigoEmpresa()})
                               .toList();
    if (m_tipo == TTipoViagem::Carregamento) {
        // value() tolerates an empty list, whereas the [] used below does not; this test must
        // therefore come before those reads.
        if (v.value(0).toString().isEmpty() && v.value(7).toString().isEmpty())
            return;
        Mostrar("EditCarNum", v[0].toString());
        Mostrar("EditCarData", v[1].toString());
        Mostrar("EditCarValor", dinheiro(v[2].toDouble()));
        Mostrar("EditCarVeiculo", codigoDescricao(v[3], v[4]));
        Mostrar("EditCarMotorista", codigoDescricao(v[5], v[6]));
        Mostrar("EditCarStatus", v[7].toString());
        Mostrar("EditCarPedidos", v[8].toString());
        Mostrar("EditCarPeso", FormatFloat(QStringLiteral("#,##0.000"), v[9].toDouble()));
        Mostrar("EditCarVolume", FormatFloat(QStringLiteral("#,##0.000"), v[10].toDouble()));
        m_veiculo = v[3].toInt();
        m_motorista = v[5].toInt();
        m_registro = v[11].toInt();
    } else {
        if (v.value(0).toString().isEmpty())
            return;
        Mostrar("EditOcorrDes", v[0].toString());
        Mostrar("EditOcorrVeiculo", codigoDescricao(v[1], v[2]));
        Mostrar("EditOcorrMotorista", codigoDescricao(v[3], v[4]));
        Mostrar("EditOcorrServico", codigoDescricao(v[5], v[6]));
        Mostrar("EditOcorrValor", dinheiro(v[7].toDouble()));
        Mostrar("EditOcorrEmpresa", codigoDescricao(v[8], v[9]));
        m_veiculo = v[1].toInt();
        m_motorista = v[3].toInt();
        m_registro = v[10].toInt();
    }
    Mostrar("EditRegistro", m_registro > 0 ? QString::number(m_registro) : QString());

    TDMPortaria dm(TControleTransacao::ObterDatabase());
    // The record code is 0 when the trip has no visit yet. The checks that follow tell three
    // states apart: not left, out, and back.
    dm.AbrirPorCodigo(m_registro);
    const TRegistroPortaria& r = dm.Registro();
    GroupSaida->setVisible(true);
    PanelObs->setVisible(true);
    if (!dm.SaidaRegistrada()) {
        // Not left yet: only the exit can be registered, and the entry group stays hidden as
        // Resetar left it.
        btnSaida->setEnabled(true);
        EditSaidaKM->setFocus();
        return;
    }
    EditSaidaKM->setText(QString::number(r.SaidaKM));
    DateSaida->setDate(r.SaidaHorario.date());
    TimeSaida->setTime(r.SaidaHorario.time());
    // A registered exit is shown but locked; the next action can only be the entry or the undoing.
    for (QWidget* w : std::initializer_list<QWidget*>{EditSaidaKM, DateSaida, TimeSaida})
        w->setEnabled(false);
    // While the vehicle is out, the memo holds the exit's remarks and stays editable; its text is
    // what Executar sends with the entry.
    MemoObs->setPlainText(r.SaidaObs);
    GroupEntrada->setVisible(true);
    // Undoing is offered from the exit onwards, with or without an entry.
    btnDesfazer->setEnabled(true);
    if (!dm.EntradaRegistrada()) {
        btnEntrada->setEnabled(true);
        EditEntradaKM->setFocus();
        return;
    }
    EditEntradaKM->setText(QString::number(r.EntradaKM));
    DateEntrada->setDate(r.EntradaHorario.date());
    TimeEntrada->setTime(r.EntradaHorario.time());
    for (QWidget* w : std::initializer_list<QWidget*>{EditEntradaKM, DateEntrada, TimeEntrada})
        w->setEnabled(false);
    // Once the vehicle is back, the entry's remarks replace the exit's in the same memo, which
    // becomes read only.
    MemoObs->setPlainText(r.EntradaObs);
    MemoObs->setReadOnly(true);
    btnVoltar->setFocus();
}

void TFormPortaria::Concluir(const QString& Mensagem)
{
    // Clearing and going back come first, so the first page is already showing behind the message
    // and the finished trip's codes are gone.
    btnVoltarClick();
    MostrarMensagem(Mensagem, tmInformacao);
}

void TFormPortaria::Executar(TOperacaoPortaria Operacao, const QString& Pergunta)
{
    if (MostrarMensagem(Pergunta, tmConfirmacao) != mrYes)
        return;
    try {
        const bool carga = m_tipo == TTipoViagem::Carregamento;
        if (EditCodigo()->text().trimmed().isEmpty())
            throw TRecusaTela{carga ? QStringLiteral("Informe o Carregamento para o evento.")
                                    : QStringLiteral("Informe a Ocorrencia para o evento."),
                              EditCodigo()};
        // Undoing also gets the exit's edit here, but the check below skips it, so its odometer is
        // sent as 0.
        QLineEdit* km = Operacao == TOperacaoPortaria::Entrada ? EditEntradaKM : EditSaidaKM;
        int valorKM = 0;
        if (Operacao != TOperacaoPortaria::Desfazer) {
            if (km->text().trimmed().isEmpty())
                throw TRecusaTela{QStringLiteral("Informe o valor de KM para o evento."), km};
            bool ok = false;
            valorKM = km->text().trimmed().toInt(&ok);
            // An odometer of "12a" is refused and the focus returns to its edit; "120" goes on as
            // 120.
            if (!ok)
                throw TRecusaTela{QStringLiteral("'") + km->text().trimmed()
                                      + QStringLiteral("' não é um valor inteiro válido"),
                                  km};
        }
        bool ok = false;
        const int trip = EditCodigo()->text().trimmed().toInt(&ok);
        if (!ok)
            throw TRecusaTela{QStringLiteral("'") + EditCodigo()->text().trimmed()
                                  + QStringLiteral("' não é um valor inteiro válido"),
                              EditCodigo()};
        {
            TAguarde aguarde(2);
            // An exit is identified by the trip's code, since no gatehouse record exists yet,
            // while an entry or an undoing uses the record's. Load 350 leaves with 350; if its
            // record is 42, its return is sent with 42.
            TServicoPortaria s(m_tipo, Operacao == TOperacaoPortaria::Saida ? trip : m_registro, Operacao);
            s.Observacao = MemoObs->toPlainText();
            s.KM = valorKM;
            const bool entrada = Operacao == TOperacaoPortaria::Entrada;
            // Date and time come from two controls and are joined as text, then parsed with the
            // same pattern. Both formats must change together, or the parsing yields an invalid
            // date and time.
            const QString quando = (entrada ? DateEntrada : DateSaida)->date().toString(QStringLiteral("dd/MM/yyyy"))
                                   + QLatin1Char(' ')
                                   + (entrada ? TimeEntrada : TimeSaida)->time().toString(QStringLiteral("hh:mm:ss"));
            s.DataHoraEvento = QDateTime::fromString(quando, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
            s.Veiculo = m_veiculo;
            s.Motorista = m_motorista;
            s.Executar();
        }
        Concluir(Operacao == TOperacaoPortaria::Desfazer
                     ? QStringLiteral("Processo de Entrada/Saída Portaria desfeito com sucesso.")
                     : QStringLiteral("Dados cadastrados com sucesso."));
    } catch (const TRecusaTela& r) {
        MostrarMensagem(r.mensagem, tmAdvertencia);
        if (r.controle)
            r.controle->setFocus();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormPortaria::btnSaidaClick()
{
    Executar(TOperacaoPortaria::Saida, QStringLiteral("Tem certeza que deseja executar o processo de Saída? "));
}

void TFormPortaria::btnEntradaClick()
{
    Executar(TOperacaoPortaria::Entrada, QStringLiteral("Tem certeza que deseja executar o processo de Entrada? "));
}

void TFormPortaria::btnDesfazerClick()
{
    Executar(TOperacaoPortaria::Desfazer, QStringLiteral("Tem certeza que deseja desfazer o processo de Entrada/Saída?"));
}

} // namespace tavoren
