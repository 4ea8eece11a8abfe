/*
 * Runs the entry, display and deletion of utility bills over the data module's cached bill and
 * lines. A line is typed in loose edits, checked, and then posted to the line set, with the bill's
 * total corrected at each change. Saving copies the lists into the bill, posts it, hands its code
 * to the lines, and applies everything with the payable in one transaction. Showing a record goes
 * the other way, from the fields back to the lists. The fiscal operation kept in m_operacao
 * supplies the payable's accounts, so it must be loaded before a save.
 */
#include "UnFormNFEntradaAguaEnergiaGas.h"

#include "finance/services/UnMovimentoCaixa.h"
#include "finance/services/UnTitulosContaPagar.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/Decimal.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTabWidget>

#include <stdexcept>

namespace tavoren {

namespace {

// Four groups of three: rate, base, amount. CalcularImpostosItem steps through them by position,
// and kColunasTributos pairs with them index by index, so both arrays must change together.
const char* const kTributos[] = {"EditAliqICMS",   "EditBCICMS",   "EditVlICMS",   "EditAliqICMSST",
                                 "EditBCICMSST",   "EditVlICMSST", "EditAliqPis",  "EditBCPis",
                                 "EditVlPis",      "EditAliqCofins", "EditBCCofins", "EditVlCofins"};
// Line columns of the tax fields, in the order above.
const char16_t* const kColunasTributos[] = {u"servialiqicms",   u"servibcicms",   u"servivlicms",
                                            u"servialiqicmsst", u"servibcicmsst", u"servivlicmsst",
                                            u"servialiqpis",    u"servibcpis",    u"servivlpis",
                                            u"servialiqcofins", u"servibccofins", u"servivlcofins"};

// An amount as typed or shown, empty or unreadable as 0.
TDecimal Quantia(const QString& texto)
{
    return TDecimal::DeTextoDigitado(texto).value_or(TDecimal());
}

// Formatting goes through double, so the result is for display; amounts are added and subtracted
// as TDecimal.
QString Formatado(TDecimal v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v.Texto().toDouble());
}

// The entry of a list whose first characters are the stored code; the blank entry (0) when none.
int EntradaDoCodigo(const QComboBox* lista, const QString& codigo, int caracteres)
{
    // The stored code may carry padding, so both sides are trimmed before they are compared. The
    // search starts at 1 because entry 0 is the blank one.
    const QString c = codigo.trimmed();
    if (c.isEmpty())
        return 0;
    for (int i = 1; i < lista->count(); ++i)
        if (lista->itemText(i).left(caracteres).trimmed() == c)
            return i;
    return 0;
}

// The code at the head of the chosen entry: "06 - ..." with 2 characters gives "06". The blank
// entry, or no selection, gives an empty text, which callers take as not chosen.
QString Prefixo(const QComboBox* lista, int caracteres)
{
    return lista->currentIndex() > 0 ? lista->currentText().left(caracteres).remove(u' ') : QString();
}

} // namespace

// The consumption classes offered for a bill model, with a blank entry first. The first two
// characters of each text are the code that is stored, so they must stay unique within a model. A
// model outside the ones tested yields the blank entry alone.
QStringList TFormNFEntradaAguaEnergiaGas::ClassesConsumo(const QString& Modelo)
{
    QStringList classes;
    if (Modelo == QLatin1String("06") || Modelo == QLatin1String("28"))
        classes = {"01 - Comercial", "02 - Consumo Próprio", "03 - Iluminação Pública", "04 - Industrial",
                   "05 - Poder Público", "06 - Residencial", "07 - Rural", "08 -Serviço Público."};
    else if (Modelo == QLatin1String("29")) {
        const QString r = QStringLiteral("01 registro consolidando os documentos de consumo ");
        classes = {"00 - " + r + "residencial até R$ 50,00", "01 - " + r + "residencial de R$ 50,01 a R$ 100,00",
                   "02 - " + r + "residencial de R$ 100,01 a R$ 200,00",
                   "03 - " + r + "residencial de R$ 200,01 a R$ 300,00",
                   "04 - " + r + "residencial de R$ 300,01 a R$ 400,00",
                   "05 - " + r + "residencial de R$ 400,01 a R$ 500,00",
                   "06 - " + r + "residencial de R$ 500,01 a R$ 1000,00",
                   "07 - " + r + "residencial acima de R$ 1.000,01",
                   "20 - " + r + "comercial/industrial até R$ 50,00",
                   "21 - " + r + "comercial/industrial de R$ 50,01 a R$ 100,00",
                   "22 - " + r + "comercial/industrial de R$ 100,01 a R$ 200,00",
                   "23 - " + r + "comercial/industrial de R$ 200,01 a R$ 300,00",
                   "24 - " + r + "comercial/industrial de R$ 300,01 a R$ 400,00",
                   "25 - " + r + "comercial/industrial de R$ 400,01 a R$ 500,00",
                   "26 - " + r + "comercial/industrial de R$ 500,01 a R$ 1.000,00",
                   "27 - 01 registro por documento fiscal de consumo comercial/industrial acima de R$ 1.000,01",
                   "80 - " + r + "de órgão público",
                   "90 - " + r + "de outros tipos de consumo até R$ 50,00",
                   "91 - " + r + "de outros tipos de consumo de R$ 50,01 a R$ 100,00",
                   "92 - " + r + "de outros tipos de consumo de R$ 100,01 a R$ 200,00",
                   "93 - " + r + "de outros tipos de consumo de R$ 200,01 a R$ 300,00",
                   "94 - " + r + "de outros tipos de consumo de R$ 300,01 a R$ 400,00",
                   "95 - " + r + "de outros tipos de consumo de R$ 400,01 a R$ 500,00",
                   "96 - " + r + "de outros tipos de consumo de R$ 500,01 a R$ 1.000,00",
                   "97 - " + r + "de outros tipos de consumo acima de R$ 1.000,01",
                   "99 - 01 registro por documento fiscal emitido"};
    }
    // Entries are padded to the widest one: for model 06 that is 23 characters, so "01 -
    // Comercial", with 14, gains 9 spaces. Readers of these texts therefore take the prefix or
    // trim.
    qsizetype largura = 0;
    for (const QString& c : classes)
        largura = std::max(largura, c.size());
    for (QString& c : classes)
        c = c.leftJustified(largura);
    // Added after the padding, so that the blank entry stays truly empty.
    classes.prepend(QString());
    return classes;
}

// The controls come from a declaration, so they must be built before any is looked up or
// connected. The record and state callbacks are set before Inicializar runs, so they are in place
// for whatever it triggers.
TFormNFEntradaAguaEnergiaGas::TFormNFEntradaAguaEnergiaGas(QWidget* parent)
    : TFormCRUD(parent), DM(new TDMServ(this))
{
    Componentes.Construir(AreaCliente(), DeclaracaoFormNFEntradaAguaEnergiaGas(),
                          {{"serv", &DM->DsServ}, {"servi", &DM->DsServI}});
    EditServDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditServDes"));
    for (QToolButton* b : {tbAlterar, tbImprimir, tbListagem, tbCopiar})
        b->hide();
    connect(tbNovo, &QToolButton::clicked, this, &TFormNFEntradaAguaEnergiaGas::tbNovoClick);
    connect(tbGravar, &QToolButton::clicked, this, &TFormNFEntradaAguaEnergiaGas::tbGravarClick);
    connect(tbExcluir, &QToolButton::clicked, this, &TFormNFEntradaAguaEnergiaGas::tbExcluirClick);
    connect(tbBuscar, &QToolButton::clicked, this, &TFormNFEntradaAguaEnergiaGas::tbBuscarClick);
    // Each change of model rebuilds the consumption list. Code that sets the model and then a
    // class must therefore do it in that order.
    connect(cbModelo, &QComboBox::currentIndexChanged, this, [this] { AplicarModelo(); });
    for (const char* nome : kTributos)
        connect(Imposto(nome), &QLineEdit::editingFinished, this, [this] { CalcularImpostosItem(); });
    // Enter in the line's observation adds the line; in the due date it goes on to the lines.
    EditObsItem->setProperty("EnterComoTab", false);
    // Enter is cleared after use so that the edit does not receive it as text.
    TEventosControle::De(EditObsItem)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == QChar(13)) {
            k = QChar();
            IncluirItem();
            return;
        }
        ConverterTeclaMaiuscula(k);
    };
    DateVencimento->setProperty("EnterComoTab", false);
    TEventosControle::De(DateVencimento)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k != QChar(13))
            return;
        k = QChar();
        PageControl1->setCurrentIndex(1);
        EditServCod->setFocus();
    };
    // Enter bypasses the decimal filter and so reaches the edit unchanged.
    TEventosControle::De(EditVlTotal)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k != QChar(13))
            FiltrarTeclaDecimal(k, EditVlTotal->text());
    };
    for (const char* nome : kTributos)
        TEventosControle::De(Imposto(nome))->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    // Leaving the line panel empties its edits, so a line that was typed but not added does not
    // linger there.
    AoSairDoGrupo(Componentes.Controle<QWidget>(QStringLiteral("PanelItem")), [this] { LimparItem(); });
    if (auto* grade = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridItens")))
        grade->OnDblClick = [this](TDBGrid&) { DBGridItensDblClick(); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet&) { AoMudarDeRegistro(); };
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela) { AoMudarEstado(); };
    PageControl1->setCurrentIndex(0);
    AplicarModelo();
    Inicializar();
}

// The callers use the result unchecked, so every name in kTributos must exist as a line edit in
// the screen's declaration.
QLineEdit* TFormNFEntradaAguaEnergiaGas::Imposto(const char* nome) const
{
    return Componentes.Controle<QLineEdit>(QString::fromLatin1(nome));
}

void TFormNFEntradaAguaEnergiaGas::FormShow()
{
    TFormCRUD::FormShow();
    PrepararTela(this, nullptr);
    // An empty screen shows no record to take its due date from.
    if (!DM->QServ.Active() || DM->QServ.IsEmpty())
        DateVencimento->setDate(ObterDataHoraServidor().date());
    AoMudarEstado();
}

// Enables the controls for the bill's current state. The lists and the due date are not bound to a
// field, so they are switched here by hand; the observation becomes read-only instead of disabled,
// so a stored text can still be scrolled and copied.
void TFormNFEntradaAguaEnergiaGas::AoMudarEstado()
{
    const bool editando = DM->QServ.IsEditing();
    Componentes.Habilitar("edicao", editando);
    for (QWidget* w : std::initializer_list<QWidget*>{cbModelo, cbConsumo, DateVencimento})
        w->setEnabled(editando);
    MemoObs->setReadOnly(!editando);
    HabilitarEletrica();
}

// Called on a change of state and on a change of model, because the answer depends on both.
void TFormNFEntradaAguaEnergiaGas::HabilitarEletrica()
{
    // Connection type and voltage group belong to electricity bills only.
    const bool eletrica = DM->QServ.IsEditing() && Prefixo(cbModelo, 2) == QLatin1String("06");
    cbTipoLigacao->setEnabled(eletrica);
    cbGrupoTensao->setEnabled(eletrica);
}

// Starts the model's dependent choices afresh. Connection type, voltage group and class go back to
// blank, so a choice made for one model never carries over to another.
void TFormNFEntradaAguaEnergiaGas::AplicarModelo()
{
    const QString modelo = Prefixo(cbModelo, 2);
    cbTipoLigacao->setCurrentIndex(0);
    cbGrupoTensao->setCurrentIndex(0);
    HabilitarEletrica();
    cbConsumo->clear();
    cbConsumo->addItems(ClassesConsumo(modelo));
    cbConsumo->setCurrentIndex(0);
}

// The observation has its own read and write, since the bill's generated statements leave servobs
// out. A bill without a code yet shows an empty text.
void TFormNFEntradaAguaEnergiaGas::CarregarObservacao()
{
    const int codigo = DM->QServ.Active() && !DM->QServ.IsEmpty() ? DM->QServ[u"servcod"].AsInteger() : 0;
    m_observacao = codigo > 0
                       ? AbrirConsultaValor(QStringLiteral("select servobs from serv where servcod = :0 "), codigo).toString()
                       : QString();
    MemoObs->setPlainText(m_observacao);
}

// Updates the row by its code, so on a new bill it must run after the bill was applied; before
// that there would be no row to update. An unchanged text sends no statement.
void TFormNFEntradaAguaEnergiaGas::GravarObservacao()
{
    if (MemoObs->toPlainText() == m_observacao)
        return;
    ExecutarSQL(TControleTransacao::ObterDatabase(), QStringLiteral("update serv set servobs = :0 where servcod = :1"),
                {MemoObs->toPlainText(), DM->QServ[u"servcod"].AsInteger()});
    m_observacao = MemoObs->toPlainText();
}

// Fills everything on the screen that is not bound to a field: observation, due date, lists and
// the fiscal operation.
void TFormNFEntradaAguaEnergiaGas::AoMudarDeRegistro()
{
    CarregarObservacao();
    TQuery& q = DM->QServ;
    const bool registro = q.Active() && !q.IsEmpty();
    const int codigo = registro ? q[u"servcod"].AsInteger() : 0;
    Componentes.PreencherDescricoes(&DM->DsServ);
    // Today's server date is the default; the due date of the bill's payable replaces it when
    // there is one. One row is enough, as this screen writes a single instalment.
    DateVencimento->setDate(ObterDataHoraServidor().date());
    if (codigo > 0) {
        const QVariant venc = AbrirConsultaValor(
            QStringLiteral("select cprpgdvenc from cpr join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = "
                           "cprempparcod and cprservcod =:0 limit 1"),
            codigo);
        if (venc.isValid() && !venc.isNull())
            DateVencimento->setDate(venc.toDate());
    }
    {
        // Signals are blocked so that the model's change handler does not run here. AplicarModelo
        // is called explicitly below instead, which also covers a model equal to the previous one,
        // when no signal would come.
        const QSignalBlocker b(cbModelo);
        cbModelo->setCurrentIndex(registro ? EntradaDoCodigo(cbModelo, q[u"servmodelo"].AsString(), 2) : 0);
    }
    AplicarModelo();
    // Only now can the class be found: AplicarModelo has just filled the list for this model and
    // reset the other two lists.
    if (registro) {
        cbConsumo->setCurrentIndex(EntradaDoCodigo(cbConsumo, q[u"servcodconsumo"].AsString(), 2));
        cbTipoLigacao->setCurrentIndex(EntradaDoCodigo(cbTipoLigacao, q[u"servcodtipoligacao"].AsString(), 1));
        cbGrupoTensao->setCurrentIndex(EntradaDoCodigo(cbGrupoTensao, q[u"servcodgrupotensao"].AsString(), 2));
    }
    if (!q[u"servopnfcod"].IsNull())
        CarregarOperacaoFiscal(q[u"servopnfcod"].AsInteger(), m_operacao);
}

// The operation may have been changed by hand, so its account and cost centre are read again for
// the payable.
void TFormNFEntradaAguaEnergiaGas::EditOperacaoExit()
{
    if (DM->QServ.IsEditing() && !DM->QServ[u"servopnfcod"].IsNull())
        CarregarOperacaoFiscal(DM->QServ[u"servopnfcod"].AsInteger(), m_operacao);
}

void TFormNFEntradaAguaEnergiaGas::sbAddForClick()
{
    // The party register reads the rights of the client menu entry; an open one is brought to the front.
    DefinirMenuAtual(QStringLiteral("venpvpvoa"));
    AbrirMenuForm(QStringLiteral("formcli"));
    if (DM->QServ.State() == TDataSetState::dsInsert)
        DM->QServ[u"servcliparcod"].Clear();
}

// Starts a blank bill on the first page. The unbound controls are reset here one by one, as a new
// record does not touch them.
void TFormNFEntradaAguaEnergiaGas::tbNovoClick()
{
    PageControl1->setCurrentIndex(0);
    // No bill is stored under code 0, so this opens an empty but active set that can take the
    // insertion.
    if (!DM->QServ.Active())
        DM->QServ.Open(0);
    Controle()->Novo();
    DateVencimento->setDate(ObterDataHoraServidor().date());
    for (QComboBox* c : {cbModelo, cbConsumo, cbTipoLigacao, cbGrupoTensao})
        c->setCurrentIndex(0);
    MemoObs->clear();
    m_observacao.clear();
    LimparItem();
    AoMudarEstado();
    if (QWidget* w = Componentes.Controle(QStringLiteral("DBEditForCod")))
        w->setFocus();
}

// Clears the edits only; a line already posted to the set is not touched.
void TFormNFEntradaAguaEnergiaGas::LimparItem()
{
    for (QLineEdit* e : {EditServCod, EditServDes, EditVlTotal, EditObsItem, EditCFOP, EditCST, EditCSTPisCofins})
        e->clear();
    for (const char* nome : kTributos)
        Imposto(nome)->clear();
}

// Recomputes the amount of each tax as base times rate over 100: a base of 250 at 18 gives 45. An
// empty rate or base counts as 0. All four amounts are rewritten whichever edit was left, so an
// amount typed by hand gives way to the computed one. Setting text from code does not raise
// editingFinished, so this does not call itself.
void TFormNFEntradaAguaEnergiaGas::CalcularImpostosItem()
{
    for (int i = 0; i < 12; i += 3) {
        const TDecimal aliquota = Quantia(Imposto(kTributos[i])->text());
        const TDecimal base = Quantia(Imposto(kTributos[i + 1])->text());
        const double valor = base.Texto().toDouble() * aliquota.Texto().toDouble() / 100.0;
        Imposto(kTributos[i + 2])->setText(FormatFloat(QStringLiteral("#,##0.00"), valor));
    }
}

void TFormNFEntradaAguaEnergiaGas::EditServCodExit()
{
    // Moving the focus leaves the code edit again: the line is handled once.
    if (m_tratandoItem || EditServCod->text().trimmed().isEmpty())
        return;
    // The guard is restored on every way out, including an exception, so the edit cannot stay
    // blocked.
    const QScopedValueRollback guarda(m_tratandoItem, true);
    EditVlTotal->setFocus();
    TratarItemExistente();
}

// Loads the clicked line by way of the same question as a repeated code. Outside editing the grid
// is for viewing only.
void TFormNFEntradaAguaEnergiaGas::DBGridItensDblClick()
{
    TQuery& i = DM->QServI;
    if (!DM->QServ.IsEditing() || !i.Active() || i.IsEmpty())
        return;
    EditServCod->setText(i[u"serviproservcod"].AsString());
    EditServDes->setText(i[u"proservdes"].AsString());
    EditVlTotal->setFocus();
    TratarItemExistente();
}

// A service without an amount shows 0, which ValidarItem will then refuse.
void TFormNFEntradaAguaEnergiaGas::EditVlTotalExit()
{
    if (!EditServCod->text().trimmed().isEmpty() && EditVlTotal->text().trimmed().isEmpty())
        EditVlTotal->setText(QStringLiteral("0"));
}

// When the typed service is already on the bill, asks whether to alter or delete that line; a new
// or unreadable code returns without a question. Locate also makes the line current, and the rest
// of the method works on that row.
void TFormNFEntradaAguaEnergiaGas::TratarItemExistente()
{
    TQuery& i = DM->QServI;
    const int servico = EditServCod->text().trimmed().toInt();
    if (servico <= 0 || !i.Active() || !i.Locate(QStringLiteral("serviproservcod"), servico))
        return;
    const QString resposta = PerguntarRegistroExistente();
    // Altering only copies the line into the edits. The row and the bill's total stay as they are
    // until GravarItem replaces them, so giving up here costs nothing.
    if (resposta == QLatin1String("mrAlterar")) {
        EditServDes->setText(i[u"proservdes"].AsString());
        EditObsItem->setText(i[u"serviobs"].AsString());
        EditVlTotal->setText(Formatado(i[u"servivltotal"].AsDecimal()));
        for (int k = 0; k < 12; ++k)
            Imposto(kTributos[k])->setText(Formatado(i[kColunasTributos[k]].AsDecimal()));
        EditCFOP->setText(i[u"servicfopcod"].IsNull() ? QString() : i[u"servicfopcod"].AsString());
        EditCST->setText(i[u"servicstcod"].AsString());
        EditCSTPisCofins->setText(i[u"servicstpiscofinscod"].AsString());
        EditVlTotal->selectAll();
    } else if (resposta == QLatin1String("mrExcluir")) {
        TQuery& s = DM->QServ;
        // The amount leaves the total before the row is deleted, because afterwards the set no
        // longer stands on it.
        s[u"servvltotal"].SetAsDecimal(s[u"servvltotal"].AsDecimal() - i[u"servivltotal"].AsDecimal());
        i.Delete();
        LimparItem();
    } else {
        // Any other answer drops the typed code, so the existing line remains as it was.
        LimparItem();
    }
}

// Returns the refusal text, empty when the line is acceptable, and puts the focus on the edit at
// fault. It checks in the order of the tests, so the user sees one message at a time.
QString TFormNFEntradaAguaEnergiaGas::ValidarItem()
{
    if (EditServCod->text().trimmed().isEmpty()) {
        EditServCod->setFocus();
        return QStringLiteral("Informe o Serviço.");
    }
    // Thousands points and other signs are dropped before the test: "1.234,50" is read as 1234,50.
    // The minus is kept so that a negative amount is refused rather than turned positive.
    QString total;
    for (QChar c : EditVlTotal->text())
        if (c.isDigit() || c == u',' || c == u'-')
            total += c;
    if (Quantia(total) <= TDecimal()) {
        EditVlTotal->setFocus();
        return QStringLiteral("O valor Total do Serviço deve ser maior que zero.");
    }
    if (EditCFOP->text().trimmed().isEmpty()) {
        EditCFOP->setFocus();
        return QStringLiteral("Informe o CFOP.");
    }
    if (EditCST->text().trimmed().isEmpty()) {
        EditCST->setFocus();
        return QStringLiteral("Informe o CST.");
    }
    return {};
}

// Writes the edits as a line, replacing the bill's line of the same service or appending one.
// ValidarItem must have passed first, since nothing is checked here.
void TFormNFEntradaAguaEnergiaGas::GravarItem()
{
    TQuery& i = DM->QServI;
    TQuery& s = DM->QServ;
    const int servico = EditServCod->text().trimmed().toInt();
    // A replaced line first takes its old amount out of the total. With a total of 300 and a line
    // going from 100 to 120, the total goes to 200 and then to 320.
    if (i.Locate(QStringLiteral("serviproservcod"), servico)) {
        s[u"servvltotal"].SetAsDecimal(s[u"servvltotal"].AsDecimal() - i[u"servivltotal"].AsDecimal());
        i.Edit();
    } else {
        i.Append();
        // On a new bill the code copied here is still 0; the save puts in the real one once the
        // bill has been posted.
        i[u"serviservempparcod"].SetValue(s[u"servempparcod"].Value());
        i[u"serviservcod"].SetValue(s[u"servcod"].Value());
    }
    const TDecimal total = Quantia(EditVlTotal->text());
    i[u"serviproservcod"].SetAsInteger(servico);
    // The description as the lookup shows it, read afresh when the code was typed without leaving it.
    i[u"proservdes"].SetAsString(EditServDes->text().isEmpty() ? Lookups::ServicoItem.Descricao(servico)
                                                                : EditServDes->text());
    i[u"serviqtde"].SetAsInteger(1);
    i[u"servivltotal"].SetAsDecimal(total);
    i[u"serviobs"].SetAsString(EditObsItem->text().left(254));
    i[u"servicfopcod"].SetAsInteger(EditCFOP->text().trimmed().toInt());
    // The code passes through a number, so leading zeros go: "060" is stored as "60".
    i[u"servicstcod"].SetAsString(QString::number(EditCST->text().trimmed().toInt()));
    i[u"servicstpiscofinscod"].SetAsString(EditCSTPisCofins->text().trimmed());
    // Amounts are stored as shown in the edits, including any tax amount last computed there; an
    // empty edit stores 0.
    for (int k = 0; k < 12; ++k)
        i[kColunasTributos[k]].SetAsDecimal(Quantia(Imposto(kTributos[k])->text()));
    i.Post();
    // Added only after the line was posted, so a refused post does not leave the new amount in the
    // total.
    s[u"servvltotal"].SetAsDecimal(s[u"servvltotal"].AsDecimal() + total);
    LimparItem();
}

void TFormNFEntradaAguaEnergiaGas::IncluirItem()
{
    const QString recusa = ValidarItem();
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        return;
    }
    if (!DM->QServ.IsEditing())
        return;
    // The focus returns to the service code for the next line, after GravarItem has emptied the
    // edits.
    GravarItem();
    EditServCod->setFocus();
}

// Creates the bill's payable on the running transaction's connection. It needs the bill's final
// code and total, so it comes after the post.
void TFormNFEntradaAguaEnergiaGas::LancarContaPagar()
{
    TQuery& s = DM->QServ;
    const int empresa = Sessao().Empresa;
    TContaPagarNota c;
    c.Empresa = empresa;
    c.Servico = s[u"servcod"].AsInteger();
    c.Parceiro = s[u"servcliparcod"].AsInteger();
    c.Usuario = Sessao().Usuario;
    c.Modelo.clear();
    c.Documento = s[u"servnfnum"].AsString();
    c.NotaFiscal = s[u"servnfnum"].AsString();
    // An operation without an account or cost centre passes a null value instead of the code 0.
    c.ContaGerencial = m_operacao.Conta > 0 ? QVariant(m_operacao.Conta) : QVariant();
    c.CentroCusto = m_operacao.CentroCusto > 0 ? QVariant(m_operacao.CentroCusto) : QVariant();
    c.Emissao = s[u"servdtemi"].AsDateTime();
    c.Lancamento = s[u"servdtemi"].AsDateTime();
    c.LancamentoParcela = s[u"servdtemi"].AsDateTime();
    c.Momento = ObterDataHoraServidor();
    c.AguardaAutorizacao = ConfSim(QStringLiteral("confusaautorizacaocpag"));
    // A single instalment, number 1, for the whole bill on the due date shown.
    c.Parcelas = {{1, DateVencimento->date(), s[u"servvltotal"].AsDecimal(), s[u"servtccod"].AsInteger()}};
    LancarContaPagarNota(TControleTransacao::ObterDatabase(), c);
}

// Saves in two stages. The first checks and posts in memory, where a refusal leaves the bill in
// editing; the second writes bill, lines, observation and payable to the database together.
void TFormNFEntradaAguaEnergiaGas::tbGravarClick()
{
    TQuery& s = DM->QServ;
    if (!s.IsEditing())
        return;
    try {
        // Clicking a tool button does not normally take the focus, so the edit being typed in has
        // not been left yet and its code is checked here.
        Componentes.ValidarCodigoExistente(focusWidget());
        const QDate emissao = s[u"servdtemi"].AsDateTime().date();
        const QDate vencimento = DateVencimento->date();
        // A due date equal to the issue date passes. Without an issue date the comparison is
        // skipped, and the required fields are left to the post.
        if (emissao.isValid() && vencimento < emissao) {
            MostrarMensagem(QStringLiteral("A data de vencimento deve ser igual ou maior que a data de emissãoDt. Venc.: ") +
                                vencimento.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\r\nDt. Emi. : ") +
                                emissao.toString(QStringLiteral("dd/MM/yyyy")),
                            tmAdvertencia);
            return;
        }
        if (cbModelo->currentIndex() <= 0) {
            PageControl1->setCurrentIndex(0);
            cbModelo->setFocus();
            MostrarMensagem(QStringLiteral("Selecione o Modelo do Serviço"), tmAdvertencia);
            return;
        }
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar essa entrada de serviço?"), tmConfirmacao) !=
            mrYes)
            return;
        // The search list shows only bills in this status.
        s[u"servsta"].SetAsString(QStringLiteral("FT"));
        s[u"servmodelo"].SetAsString(Prefixo(cbModelo, 2));
        const QString consumo = Prefixo(cbConsumo, 2), tensao = Prefixo(cbGrupoTensao, 2);
        // A choice left blank is stored as NULL, not as empty text. These fields must be set
        // before the post, whose checks for electricity bills read them.
        consumo.isEmpty() ? s[u"servcodconsumo"].Clear() : s[u"servcodconsumo"].SetAsString(consumo);
        tensao.isEmpty() ? s[u"servcodgrupotensao"].Clear() : s[u"servcodgrupotensao"].SetAsString(tensao);
        s[u"servcodtipoligacao"].Clear();
        if (cbTipoLigacao->currentIndex() > 0)
            s[u"servcodtipoligacao"].SetAsInteger(cbTipoLigacao->currentText().left(1).toInt());
        // ICMS amount, ICMS base, ICMS ST amount and ICMS ST base, in this order. The bill has no
        // totals for PIS and Cofins, which stay on the lines only.
        TDecimal somas[4];
        TQuery& i = DM->QServI;
        for (i.First(); !i.Eof(); i.Next()) {
            somas[0] = somas[0] + i[u"servivlicms"].AsDecimal();
            somas[1] = somas[1] + i[u"servibcicms"].AsDecimal();
            somas[2] = somas[2] + i[u"servivlicmsst"].AsDecimal();
            somas[3] = somas[3] + i[u"servibcicmsst"].AsDecimal();
        }
        s[u"servvlicms"].SetAsDecimal(somas[0]);
        s[u"servbcicms"].SetAsDecimal(somas[1]);
        s[u"servvlicmsst"].SetAsDecimal(somas[2]);
        s[u"servbcicmsst"].SetAsDecimal(somas[3]);
        // Runs the data module's checks and gives a new bill its code. A bill without lines is
        // refused here.
        s.Post();
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e);
        return;
    } catch (const EAbort&) {
        return;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Read after the post, since a new bill had code 0 until then.
    const int codigo = s[u"servcod"].AsInteger();
    TQuery& i = DM->QServI;
    // Lines entered before the bill had a code now receive it. After a failed save they already
    // carry it, and the test leaves them alone.
    for (i.First(); !i.Eof(); i.Next())
        if (i[u"serviservcod"].AsInteger() <= 0) {
            i.Edit();
            i[u"serviservcod"].SetAsInteger(codigo);
            i[u"serviservempparcod"].SetValue(s[u"servempparcod"].Value());
            i.Post();
        }
    // The bill is applied first, because the lines, the observation's update and the payable all
    // refer to its code. If any step throws, the transaction is undone as a whole.
    try {
        TControleTransacao::Executar(this, [&] {
            s.ApplyUpdates();
            i.ApplyUpdates();
            GravarObservacao();
            LancarContaPagar();
        });
    } catch (const std::exception& e) {
        // Nothing was written: the bill is back in insertion as typed, its code kept.
        if (!s.IsEditing())
            s.RetomarEdicao();
        TratarExcecaoAplicacao(this, e);
        return;
    }
    // The cached changes are released only once the database has committed. Doing it earlier would
    // lose them if the transaction failed.
    s.CommitUpdates();
    i.CommitUpdates();
    PageControl1->setCurrentIndex(0);
    s.Close();
    // Read back from the database, so the screen shows the stored bill.
    s.Open(codigo);
    MostrarMensagem(QStringLiteral("Entrada gravada com sucesso."), tmInformacao);
}

// Returns the reason the bill cannot be deleted, or an empty text. The financial check looks for a
// document linked to the bill's payable whose status is other than 'LA'; the bill's status is read
// from the database, as another user may have deleted it since it was shown.
QString TFormNFEntradaAguaEnergiaGas::ValidarExclusao()
{
    const int codigo = DM->QServ[u"servcod"].AsInteger();
    if (ExisteRegistro(QStringLiteral("select distinct doccod from cpr join cprpg on cprpgcprcod = cprcod and "
                                      "cprpgcprempparcod = cprempparcod and cprservcod = :0 join cde on cdecprpgcprcod "
                                      "= cprcod and cdecprpgcprempparcod = cprempparcod join doc on doccod = cdedoccod "
                                      "and docempparcod = cprempparcod and docempparcod = :1 and docsta <> 'LA' limit 1"),
                       QVariantList{codigo, Sessao().Empresa}))
        return QStringLiteral("Não é possível excluir essa nota de serviço pois o financeiro já foi alterado.");
    if (AbrirConsultaValor(QStringLiteral("select servsta from serv where servcod =:0 "), codigo).toString() ==
        QLatin1String("EX"))
        return QStringLiteral("Esse nota de serviço já está excluída.");
    return {};
}

// Deletes by status: the row stays in the table as 'EX', and its payables are cancelled in the
// same transaction.
void TFormNFEntradaAguaEnergiaGas::tbExcluirClick()
{
    TQuery& s = DM->QServ;
    // A bill being edited must be saved or cancelled first, and one without a code has nothing
    // stored to delete.
    if (!s.Active() || s.IsEmpty() || s.IsEditing() || s[u"servcod"].AsInteger() <= 0)
        return;
    const QString recusa = ValidarExclusao();
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esssa entrada?"), tmConfirmacao) != mrYes)
        return;
    const int codigo = s[u"servcod"].AsInteger();
    const int empresa = Sessao().Empresa;
    try {
        TControleTransacao::Executar(this, [&] {
            TDatabase& banco = TControleTransacao::ObterDatabase();
            ExecutarSQL(banco, QStringLiteral("update serv set servsta = 'EX' where servcod = :0 "), {codigo});
            const pg::Result contas = ExecutarSQL(
                banco, QStringLiteral("select cprcod from cpr where cprservcod = :0 and cprempparcod = :1"),
                {codigo, empresa});
            for (int r = 0; r < contas.rows(); ++r) {
                const TCancelamentoContaPagar c = CancelarContaPagar(banco, empresa, contas.text(r, 0).toInt(),
                                                                     Sessao().Usuario);
                // The financial side may have changed since ValidarExclusao ran. Throwing here
                // undoes the new status and the payables already cancelled in this loop, so the
                // bill is never deleted by halves.
                if (!c.Cancelada())
                    throw std::runtime_error(
                        "Não é possível excluir essa nota de serviço pois o financeiro já foi alterado.");
            }
        });
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
        return;
    }
    s.Close();
    // The bill query leaves out 'EX', so reopening by the same code finds nothing and empties the
    // screen.
    s.Open(codigo);
    MostrarMensagem(QStringLiteral("Entrada excluída com sucesso"), tmInformacao);
}

// Lists saved bills by supplier name. The name is coalesced in the filter as well as in the
// columns: a NULL compared with like is not true, so a bill without a supplier would otherwise be
// missing even for the pattern that matches everything.
void TFormNFEntradaAguaEnergiaGas::tbBuscarClick()
{
    // The supplier is optional: a bill without one is listed with an empty name.
    MostrarListagem(QStringLiteral("select servcod,servnfnum,servnfserie,servnfsubserie        ,servcliparcod,"
                                   "coalesce(pardes,'') as pardes,servvltotal from serv left join par on servcliparcod "
                                   "= parcod where coalesce(pardes,'') like :0       and servsta = 'FT' order by pardes"),
                    DM->DsServ, nullptr, true);
}

} // namespace tavoren
