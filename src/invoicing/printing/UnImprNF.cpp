/*
 * Runs one print dialog in two modes, first print and reprint, over the same widgets. FormShow
 * dresses the screen for the mode, and the list buttons append chosen codes to the formula edits.
 * A print run goes through MontarSelecao, which turns the edits into a selection and options, then
 * a query for the lowest layout number among the matching invoices, which steers the choice of
 * output, and last the form dispatcher. The mode is read from the "Tipo" property each time it is
 * needed, so the property has to be set before the form is shown and stay the same while it is
 * open.
 */
#include "UnImprNF.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosFaixas.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "printing/forms/ImpressaoFormulario.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace tavoren {

namespace {

// What a formula edit takes: digits, the range signs, editing keys and the clipboard's (Ctrl+C, Ctrl+V, Ctrl+Z).
bool TeclaFormula(QChar c)
{
    return c.isDigit() || c == u'-' || c == u';' || c == u'?' || c == u'\b' || c == u'\t' || c == u'\r'
           || c == QChar(3) || c == QChar(22) || c == QChar(26);
}

} // namespace

TFormImprNF::TFormImprNF(QWidget* parent) : TFormBase(parent)
{
    // The declaration's Em bindings fill the edit pointers here. The array below copies their
    // values, so it has to come after this call.
    Componentes.Construir(AreaCliente(), DeclaracaoFormImprNF(), {});
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    const struct {
        QLineEdit* edit;
        void (TFormImprNF::*lista)();
    } formulas[] = {{EditCar, &TFormImprNF::bbLCarClick}, {EditPed, &TFormImprNF::bbLPedClick},
                    {EditNum, &TFormImprNF::bbLNumClick}};
    // The list method is captured by value: the array is gone by the time a key is pressed.
    for (const auto& f : formulas)
        TEventosControle::De(f.edit)->OnKeyPress = [this, lista = f.lista](QWidget*, QChar& Key) {
            // A space opens the edit's list instead of being typed. Emptying Key is what swallows
            // the keystroke, both here and for characters a formula does not take.
            if (Key == u' ') {
                Key = QChar();
                (this->*lista)();
            } else if (!TeclaFormula(Key)) {
                Key = QChar();
            }
        };
}

TFormImprNF::~TFormImprNF() = default;

QChar TFormImprNF::Modo() const
{
    // Case and outer blanks do not matter: " i " gives 'I'. An unset property reads as an empty
    // text and so falls to 'R', like any other value.
    const QString tipo = property("Tipo").toString().trimmed().toUpper();
    return tipo == QLatin1String("I") ? u'I' : u'R';
}

void TFormImprNF::FormShow()
{
    TFormBase::FormShow();
    const bool imprimir = Modo() == u'I';
    // The mode is known once the opener has set it: each mode has its help.
    DefinirAjudaBotao(this, imprimir ? 105 : 115);
    setWindowTitle(imprimir ? QStringLiteral("Imprimir Notas Fiscais de Venda")
                            : QStringLiteral("ReImprimir Notas Fiscais de Venda"));
    Panel1->setText(imprimir ? QStringLiteral("IMPRIMIR NOTAS FISCAIS") : QStringLiteral("REIMPRESSÃO DE NOTAS FISCAIS"));
    tbImprimir->setText(imprimir ? QStringLiteral("&Imprimir") : QStringLiteral("&ReImprimir"));
    tbImprimir->setToolTip(imprimir ? QStringLiteral("Imprimir Notas Fiscais") : QStringLiteral("Reimprime Notas Fiscais"));
    GroupMemo->setVisible(!imprimir);
    CheckTodas->setVisible(imprimir);
    // The box is hidden in this mode, so it must not keep a tick the user can no longer see.
    // MontarSelecao ignores it in a reprint as well.
    if (!imprimir)
        CheckTodas->setChecked(false);
    // The form is 80 pixels shorter when the reason group is hidden.
    resize(width(), imprimir ? 300 : 380);
}

// Gives the history status that marks a load as closed: 'AT' when the company's setting is 'S',
// 'EF' for any other value. The load list and the print options both take it from here, so that
// they agree on which loads are closed.
QString TFormImprNF::statusFechamento() const
{
    return AbrirConsultaValor(QStringLiteral("select confportaria from conf where confempparcod = :0"), Sessao().Empresa)
                   .toString()
                   .trimmed()
               == QLatin1String("S")
               ? QStringLiteral("AT")
               : QStringLiteral("EF");
}

void TFormImprNF::CheckTodasClick()
{
    // Ticking the box only disables the edits and keeps their text, so unticking brings the
    // formulas back. EditSerie stays enabled, but MontarSelecao does not read it while the box
    // counts.
    const bool todas = CheckTodas->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{EditCar, EditPed, EditNum, bbLCar, bbLPed, bbLNum})
        w->setEnabled(!todas);
    if (!todas)
        EditCar->setFocus();
}

// Lets the user pick a row and adds its code to the end of a formula, with the hidden EditAux
// receiving the choice. With "12;" typed, picking 40 gives "12;40"; with "12" typed it gives
// "1240", because no separator is put in. Serie, when given, is passed to the search as a further
// control.
void TFormImprNF::escolher(QLineEdit* Formula, const QString& SQL, QLineEdit* Serie)
{
    // Cleared first, so that a code left by an earlier search cannot pass for a new choice when
    // the user picks nothing.
    EditAux->clear();
    TControles extras;
    if (Serie)
        extras << Serie;
    if (!MostrarPesquisaControles({EditAux}, extras, TConsultaBusca(SQL), false, true, false)
        || EditAux->text().trimmed().isEmpty())
        return;
    // Appended to what is typed: the user separates the items.
    Formula->setText(Formula->text() + EditAux->text().trimmed());
    Formula->setFocus();
    Formula->end(false);
}

void TFormImprNF::bbLCarClick()
{
    // A load is listed when its history has at least one 'FT' row and no row with the closing
    // status. The company and that status are put into the text here, while :0 is left for the
    // search to bind; the cast lets a numeric code be matched with "like".
    escolher(EditCar,
             QStringLiteral("select distinct carcod,carempparcod,carsta from car where cast(carcod as varchar(254)) like "
                            ":0 and carsta <> 'EX' and carempparcod = %1 and (select count(carscarsta) from cars where "
                            "carscarcod = carcod and carscarempparcod = carempparcod and (carscarsta = 'FT')) > 0 and "
                            "(select count(carscarsta) from cars where carscarcod = carcod and carscarempparcod = "
                            "carempparcod and carscarsta = '%2') = 0 order by carcod desc;")
                 .arg(Sessao().Empresa)
                 .arg(statusFechamento()));
}

void TFormImprNF::bbLPedClick()
{
    // The company's orders on loads still open; invoiced ones too, whose invoices are the ones to print.
    escolher(EditPed, QStringLiteral("select pvcod,pvempparcod,pvsta from pv join car on cast(pvcod as varchar(254)) like "
                                     ":0 and pvsta in ('FN','FT') and pvempparcod = %1 and pvcarcod = carcod and "
                                     "carempparcod = pvempparcod and carsta not in ('EF','EX') order by "
                                     "pvcod,pvempparcod;")
                          .arg(Sessao().Empresa));
}

void TFormImprNF::bbLNumClick()
{
    // The condition follows the mode: a reprint asks for invoices already printed, a first print
    // for those that are not. EditSerie goes along because a reprint by number is refused without
    // a series.
    escolher(EditNum,
             QStringLiteral("select distinct nfnum,nfserie,nfpvcarcod,nfempparcod,nfdlan,nfvc,nfparcod,pardes as "
                            "descricao from nf join opnf on nfopnfcod = opnfcod and opnfnat = 'S' and %1 join par on "
                            "parcod = nfparcod and cast(nfnum as varchar(254)) like :0 and (nfsta <> 'EX') and "
                            "nfempparcod = %2 order by nfnum,nfserie,nfparcod,nfempparcod")
                 .arg(CondicaoNotaImpressa(Modo() != u'I'))
                 .arg(Sessao().Empresa),
             EditSerie);
}

// Checks run from the cheapest to the formulas, and the first that fails ends the run. On false,
// the selection may be partly filled and the options are untouched, so the caller must use
// neither.
bool TFormImprNF::MontarSelecao(TSelecaoNotasFormulario& s, TOpcoesImpressaoFormulario& o)
{
    const bool reimpressao = Modo() == u'R';
    const bool todas = !reimpressao && CheckTodas->isChecked();
    if (reimpressao && Memo1->toPlainText().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Para reimprimir as notas fiscais é necessário informar o motivo da reimpressão."),
                        tmInformacao);
        return false;
    }
    // Only a reprint by number needs the series; one by load or order alone passes without it.
    if (reimpressao && !EditNum->text().trimmed().isEmpty() && EditSerie->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Para reimprimir as notas fiscais pelo nº é necessário informar a série"),
                        tmInformacao);
        return false;
    }
    s = TSelecaoNotasFormulario{};
    s.Empresa = Sessao().Empresa;
    if (!todas) {
        // The compacted text is written back, so the user sees exactly what is checked, and the
        // test for empty edits below works on that same text.
        for (QLineEdit* e : {EditCar, EditPed, EditNum})
            e->setText(CompactarFormula(e->text()));
        // One filled edit is enough.
        if (EditCar->text().isEmpty() && EditPed->text().isEmpty() && EditNum->text().isEmpty()) {
            MostrarMensagem(QStringLiteral("Informe a fórmula corretamente."), tmAdvertencia);
            return false;
        }
        const struct {
            QLineEdit* edit;
            TFaixasFormula* faixas;
        } formulas[] = {{EditNum, &s.FaixasNumeros}, {EditCar, &s.FaixasCargas}, {EditPed, &s.FaixasPedidos}};
        for (const auto& f : formulas) {
            // A blank edit leaves its ranges as the fresh selection made them.
            if (f.edit->text().isEmpty())
                continue;
            QStringList itens;
            if (!ValidarFormula(f.edit->text(), itens))
                return false;
            // A formula can pass the validation and still fail to be read as ranges. That
            // exception becomes a message and a refusal here; exceptions of other types travel on
            // to the caller.
            try {
                *f.faixas = LerFaixasFormula(itens);
            } catch (const std::invalid_argument&) {
                MostrarMensagem(QStringLiteral("Sintaxe da fórmula incorreta."), tmAdvertencia);
                return false;
            }
        }
        s.Serie = EditSerie->text().trimmed();
    }
    // The filter is the counterpart of the mode: 'S' takes printed invoices for a reprint, 'N'
    // unprinted ones for a first print. The reason travels as typed, line breaks included, and is
    // empty in a first print.
    o = TOpcoesImpressaoFormulario{};
    o.FiltroImpressas = reimpressao ? QStringLiteral("S") : QStringLiteral("N");
    o.StatusCarga = statusFechamento();
    o.Observacao = reimpressao ? Memo1->toPlainText() : QString();
    return true;
}

void TFormImprNF::tbImprimirClick()
{
    QWidget* painel = Componentes.Controle<QWidget>(QStringLiteral("PanelFormulas"));
    const auto habilitar = [&](bool sim) {
        for (QWidget* w : std::initializer_list<QWidget*>{painel, tbImprimir, tbSair})
            w->setEnabled(sim);
    };
    habilitar(false);
    // Enables the controls again on every way out, early returns and exceptions included. It
    // refers to the lambda above, which has to be declared first so that it outlives this object.
    struct TReabilitar {
        std::function<void()> f;
        ~TReabilitar() { f(); }
    } reabilitar{[&] { habilitar(true); }};

    TSelecaoNotasFormulario s;
    TOpcoesImpressaoFormulario o;
    if (!MontarSelecao(s, o))
        return;
    const TSelecaoLayout filtro = FiltroNotasFormulario(s, o);
    // The filter's text continues the statement after the select list. Min over no rows is null,
    // which toInt turns into 0, so "nothing to print" and "no layout" end in the same message. If
    // the matches use layouts 16 and 20, 16 is the one that counts below.
    const int layout = AbrirConsultaValor(QStringLiteral("Select Min(eollaycod) ") + filtro.SQL, filtro.Parametros).toInt();
    if (layout <= 0) {
        MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmInformacao);
        return;
    }
    const QString login =
        AbrirConsultaValor(QStringLiteral("select usulogin from usu where usufunparcod=:0"), Sessao().Usuario).toString();
    // Two columns are read as a list; value(1) further down is the description, and gives an empty
    // text if the list is shorter.
    const QVariantList lay =
        AbrirConsultaValor(QStringLiteral("select laycod,laydes from lay where laycod=:0"), layout).toList();
    const QString serie =
        AbrirConsultaValor(QStringLiteral("select elserie,ellaycod from el where ellaycod =:0 limit 1"), layout).toString();
    const bool naoImprimeG =
        AbrirConsultaValor(QStringLiteral("select conf_ImprimeNotaG from conf where confempparcod =:0"), Sessao().Empresa)
            .toString()
            .trimmed()
        == QLatin1String("N");
    if (naoImprimeG && serie.trimmed().toUpper() == QLatin1String("G")) {
        o.Impressora = QStringLiteral("<Arquivo>");
    } else if (layout == 16 || layout == 41 || layout == 42) {
        o.Impressora.clear(); // the layout's own printer
    } else {
        // For a login "op1" and layout 7 the prompt begins "OP1, prepare a impressora com o
        // formulário: 7-", followed by the layout's description.
        const QVariant escolha = MostrarEscolhaImpressora(login.trimmed().toUpper()
                                                          + QStringLiteral(", prepare a impressora com o formulário: ")
                                                          + QString::number(layout) + u'-'
                                                          + lay.value(1).toString().trimmed());
        // Cancelling the choice ends the run before anything is sent, and the typed reason is
        // kept.
        if (!escolha.isValid() || escolha.toList().isEmpty())
            return;
        o.Impressora = escolha.toList().first().toString();
    }
    {
        // Scoped to the block, so the wait notice covers the printing only, not the printer dialog
        // before it.
        const TAguarde aguarde(1);
        ImprimirNotasFormulario(s, o);
    }
    // Each reprint needs its own reason: once this is empty, MontarSelecao refuses the next run
    // until a new one is typed.
    if (GroupMemo->isVisible())
        Memo1->clear();
}

void TFormImprNF::tbSairClick()
{
    close();
}

} // namespace tavoren
