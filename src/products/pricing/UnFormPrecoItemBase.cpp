/*
 * Carries what the item price dialogs share: the button panel, the entry costs and credits, the
 * transfer of edits into a price policy, the writing of its results, and short accessors that find
 * an edit by name. The edits themselves are the working state. A derived class calls Montar from
 * its constructor, and the accessors depend on the controls built there. User changes then lead to
 * Calcular, which the derived class supplies, and which calls back CalcularCustos, a policy
 * builder and EscreverPrecos in that order. Confirmado becomes true only through the OK button.
 */
#include "UnFormPrecoItemBase.h"

#include "UnPercValorEdits.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/widgets/AreaRolagem.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "products/policies/UnPoliticaCusto.h"

#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tavoren {

namespace {

// The entry costs and credits kept as a percentage of the purchase value.
constexpr std::pair<const char*, const char*> kParesEntrada[] = {
    {"EditPercFreteNFEntrada", "EditVlFreteNFEntrada"}, {"EditPercIPIEntrada", "EditVlIPIEntrada"},
    {"EditPercST", "EditVlST"}, {"EditPercOutrasDespEntrada", "EditVlOutrasDespEntrada"},
    {"EditPercOutrasDespCompra", "EditVlOutrasDespCompra"}, {"EditPercNFDesc", "EditVlNFDesc"},
    {"EditPercCredICMS", "EditVlCredICMS"}, {"EditPercBenefICMS", "EditVlBenefICMS"},
    {"EditPercCredPisCofins", "EditVlCredPisCofins"}};

} // namespace

// Creates the button panel only; the edits and checks exist after Montar.
TFormPrecoItemBase::TFormPrecoItemBase(QWidget* parent) : QDialog(parent), Tela(this)
{
    m_painel = new QWidget(this);
    m_painel->setObjectName("PanelBotoes");
    lbSimulacao = new QLabel(QStringLiteral("**** MODO DE SIMULAÇÃO ****"), m_painel);
    lbSimulacao->setObjectName("lbSimulacao");
    lbSimulacao->setStyleSheet("color: red; font-weight: bold");
    lbSimulacao->hide();
    bbOK = new QPushButton(QStringLiteral("OK"), m_painel);
    bbOK->setObjectName("bbOK");
    BitBtn1 = new QPushButton(QStringLiteral("&Cancelar"), m_painel);
    BitBtn1->setObjectName("BitBtn1");
    // An auto-default button in a QDialog would be pressed by Enter, which here only moves the
    // focus.
    for (QPushButton* b : {bbOK, BitBtn1})
        b->setAutoDefault(false);
    auto* l = new QHBoxLayout(m_painel);
    l->addWidget(lbSimulacao);
    l->addStretch();
    l->addWidget(bbOK);
    l->addWidget(BitBtn1);
    connect(bbOK, &QPushButton::clicked, this, [this] {
        Confirmado = true;
        done(mrOk);
    });
    // Cancel ends the dialog through done directly and so skips the question that reject asks when
    // a simulation is abandoned.
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        Confirmado = false;
        done(mrCancel);
    });
}

QWidget* TFormPrecoItemBase::PainelBotoes() { return m_painel; }

void TFormPrecoItemBase::Montar(const TDeclaracaoTela& declaracao, bool paresEntrada)
{
    // The area has no parent yet. E searches the dialog's children, so the lookups below work only
    // once the scroll area holding it is in the layout.
    auto* area = new QWidget;
    Tela.Construir(area, declaracao);
    auto* l = new QVBoxLayout(this);
    // Taller than a small display: the item's panels scroll, the buttons stay in reach below them.
    l->addWidget(new TAreaRolagem(area, this), 1);
    l->addWidget(PainelBotoes());
    resize(sizeHint()); // all it holds, cut to the display when shown
    for (QCheckBox* c : {cbAproveitaCred, cbAproveitaCredPisCofins, cbAproveitaCredIPI}) {
        // A screen may lack one of these checks, in which case its pointer stays null; the IPI one
        // is tested the same way wherever it is used.
        if (!c)
            continue;
        c->setChecked(true);
        // The signal clicked follows the user's action but not setChecked, so ticking a check from
        // code neither enables edits nor recalculates.
        connect(c, &QCheckBox::clicked, this, [this] {
            HabilitarCreditos();
            Calcular();
        });
    }
    auto* compra = TEventosControle::De(E("EditVlCompra"));
    compra->OnEnter = [this](QWidget* w) {
        DestacarCorCampo(w);
        // The text on entering is kept so that EditVlCompraExit can tell a real change from merely
        // passing through.
        m_vlCompraEntrada = E("EditVlCompra")->text();
    };
    compra->OnExit = [this](QWidget* w) {
        RestaurarCorCampo(w);
        EditVlCompraExit();
    };
    // The import dialog passes false and creates these pairs itself, over other bases.
    if (paresEntrada)
        for (const auto& [perc, valor] : kParesEntrada)
            CriarPares(E("EditVlCompra"), {{E(perc), E(valor)}});
    SetApresentacao(0);
}

// A new purchase value carries the entry values kept as percentages along, whatever the "%" buttons show.
void TFormPrecoItemBase::EditVlCompraExit()
{
    // Reapplying without a change could shift the entered amounts: a cost of 33.33 over 1000 held
    // as 3.33% would come back as 33.30. Calcular runs in either case.
    if (E("EditVlCompra")->text() != m_vlCompraEntrada)
        AplicarPercentuaisEntrada();
    Calcular();
}

void TFormPrecoItemBase::AplicarPercentuaisEntrada()
{
    // Each value is rewritten from its percentage; with freight at 5%, a purchase value going from
    // 100 to 120 moves the freight from 5 to 6.
    for (const auto& [perc, valor] : kParesEntrada)
        Sobre(perc, valor, N("EditVlCompra"));
}

void TFormPrecoItemBase::AlternarRegistroPercentual(QAbstractButton* botao)
{
    // The caption is the state: "%" becomes "$", and anything else becomes "%".
    botao->setText(botao->text() == QLatin1String("%") ? "$" : "%");
    // The enabled colour is taken from the palette, so the edits follow the current theme.
    const QColor janela = palette().color(QPalette::Base);
    HabilitarCamposCor({E("EditPercCredICMS"), E("EditVlCredICMS"), E("EditPercBenefICMS"), E("EditVlBenefICMS")},
                       cbAproveitaCred->isChecked(), janela);
    HabilitarCamposCor({E("EditPercCredPisCofins"), E("EditVlCredPisCofins")}, cbAproveitaCredPisCofins->isChecked(),
                       janela);
    if (cbAproveitaCredIPI)
        HabilitarCamposCor({E("EditPercCredIPI"), E("EditVlCredIPI")}, cbAproveitaCredIPI->isChecked(), janela);
    Calcular();
}

// Only the edits are enabled or disabled and their amounts stay in place. CalcularCustos passes
// each check to the cost policy beside the amount, so ticking it again needs nothing retyped.
void TFormPrecoItemBase::HabilitarCreditos()
{
    const QColor janela = palette().color(QPalette::Base);
    HabilitarCamposCor({E("EditFinalPercCredICMS"), E("EditFinalVlCredICMS")}, cbAproveitaCred->isChecked(), janela);
    HabilitarCamposCor({E("EditPercCredPisCofins"), E("EditVlCredPisCofins")}, cbAproveitaCredPisCofins->isChecked(),
                       janela);
    if (cbAproveitaCredIPI)
        HabilitarCamposCor({E("EditPercCredIPI"), E("EditVlCredIPI")}, cbAproveitaCredIPI->isChecked(), janela);
}

// The ICMS credit can be edited only when the credit is used and there is no benefit percentage; a
// benefit of 5 disables it even with the check ticked.
void TFormPrecoItemBase::HabilitarCreditoICMSOculto()
{
    HabilitarCamposCor({E("EditPercCredICMS"), E("EditVlCredICMS")},
                       cbAproveitaCred->isChecked() && N("EditPercBenefICMS") <= 0, palette().color(QPalette::Base));
}

// The handler is assigned, so it replaces any OnExit set earlier on the same edit.
void TFormPrecoItemBase::RecalcularAoSair(std::initializer_list<const char*> nomes)
{
    for (const char* n : nomes)
        TEventosControle::De(E(n))->OnExit = [this](QWidget* w) {
            RestaurarCorCampo(w);
            Calcular();
        };
}

// The caller names the edit holding the ICMS credit, since the plain and the import dialog use
// different ones. Both costs are written to their edits, but only the purchase cost is returned,
// at full precision.
double TFormPrecoItemBase::CalcularCustos(const char* editICMS, double encargos)
{
    TPoliticaCusto custo(0, 0);
    custo.ValorItem = N("EditVlCompra");
    custo.ValorFrete = N("EditVlFreteNFEntrada");
    custo.ValorIPI = N("EditVlIPIEntrada");
    custo.ValorST = N("EditVlST");
    custo.ValorOutrasDesp = N("EditVlOutrasDespEntrada");
    // The extra charges join the cost here without touching the edit: with 10 typed and 25 of
    // charges the policy receives 35, and the edit still shows 10.
    custo.ValorOutrasDespForn = N("EditVlOutrasDespCompra") + encargos;
    custo.ValorDesconto = N("EditVlNFDesc");
    custo.InformarValorICMS(N(editICMS));
    custo.InformarValorICMSEfetivo(N("EditVlBenefICMS"));
    custo.InformarValorPisCofins(N("EditVlCredPisCofins"));
    custo.InformarCreditaICMS(cbAproveitaCred->isChecked());
    custo.InformarCreditaPisCofins(cbAproveitaCredPisCofins->isChecked());
    // Without an IPI check on the screen, the policy is told nothing about an IPI credit.
    if (cbAproveitaCredIPI) {
        custo.InformarValorIPI(N("EditVlCredIPI"));
        custo.InformarCreditaIPI(cbAproveitaCredIPI->isChecked());
    }
    const double custoCompra = custo.CalcularCustoCompra();
    V("EditCustoCompra", custoCompra);
    V("EditCustoContabil", custo.CalcularCustoContabil());
    return custoCompra;
}

namespace {

// The selling expenses, taxes, provisions and prices of a policy of either kind from the dialog's edits.
template <class Politica> void preencherPolitica(const TFormPrecoItemBase& d, Politica& p, double custoCompra)
{
    // The accounting cost is read back from the edit that CalcularCustos writes, so that call has
    // to come first; otherwise the policy would take the previous cost.
    p.Custo = d.N("EditCustoContabil");
    p.CustoCompra = custoCompra;
    p.Despesas.PercComissao = d.N("EditPercComissao");
    p.Despesas.PercFrete = d.N("EditPercFreteSaida");
    p.Despesas.PercComercial = d.N("EditPercComercial");
    p.Despesas.PercOutrasDespVenda = d.N("EditPercOutrasDespVenda");
    p.Impostos.PercICMS = d.N("EditPercICMS");
    p.Impostos.PercPIS = d.N("EditPercPis");
    p.Impostos.PercCOFINS = d.N("EditPercCofins");
    p.Previsao.PercIRPJ = d.N("EditPercIRPJ");
    p.Previsao.PercCSLL = d.N("EditPercCSLL");
    p.Previsao.PercDespFixa = d.N("EditPercDespFixa");
    p.MargemIdeal = d.N("EditPercMargemIdeal");
    p.PrecoAtual = d.N("EditVlPrecoAtual");
}

} // namespace

// The edit with the IPI percentage is named by the caller. With comFuturo false the future price
// enters as 0 whatever its edit holds, which is how the import dialog calls it.
TPoliticaPreco TFormPrecoItemBase::PoliticaVenda(double custoCompra, const char* editIPI, bool comFuturo) const
{
    TPoliticaPreco p;
    preencherPolitica(*this, p, custoCompra);
    p.Impostos.PercIPI = N(editIPI);
    p.PrecoFuturo = comFuturo ? N("EditVlPrecoFuturo") : 0;
    return p;
}

// Unlike PoliticaVenda, this one passes no IPI percentage and always takes the future price.
TPoliticaPrecoVarejo TFormPrecoItemBase::PoliticaVarejo(double custoCompra) const
{
    TPoliticaPrecoVarejo p;
    preencherPolitica(*this, p, custoCompra);
    p.PrecoFuturo = N("EditVlPrecoFuturo");
    return p;
}

namespace {

// The ideal price with its markup and the future and current margins and markups of a policy of either kind.
template <class Politica>
bool escreverPrecos(const TFormPrecoItemBase& d, const Politica& p, const char* editDica, bool comMarkupIdeal)
{
    // Stays 0 when the policy refuses, so the ideal price edit shows zero instead of an older
    // figure.
    double pi = 0;
    QString recusa;
    // A policy that cannot form a price throws EPoliticaPreco. The exception is caught here so
    // that the remaining figures are still written, and its message is kept as both the tooltip
    // and the sign of refusal.
    try {
        pi = p.CalcularPrecoIdeal();
    } catch (const EPoliticaPreco& e) {
        recusa = QString::fromStdString(e.what());
    }
    // Set on success too, which clears the reason left by an earlier refusal.
    d.E(editDica)->setToolTip(recusa);
    const bool formado = recusa.isEmpty();
    d.V("EditVlPrecoIdealMG", pi);
    // With comMarkupIdeal false the ideal markup percentage edit is left as it was, though its
    // amount is still written.
    if (comMarkupIdeal)
        d.P("EditPercMarkupIdeal", formado ? p.CalcularMarkupIdeal() : 0);
    d.V("EditVlMarkupIdeal", formado ? p.CalcularValorMarkupIdeal() : 0);
    // The future and current figures start from prices already given, so they are written even
    // when no ideal price could be formed.
    d.P("EditPercMargemFuturo", p.CalcularMargemFutura());
    d.V("EditVlMargemFuturo", p.CalcularValorMargemFutura());
    d.P("EditPercMarkupFuturo", p.CalcularMarkupFuturo());
    d.V("EditVlMarkupFuturo", p.CalcularValorMarkupFuturo());
    d.P("EditPercMargemAtual", p.CalcularMargemAtual());
    d.V("EditVlMargemAtual", p.CalcularValorMargemAtual());
    d.P("EditPercMarkupAtual", p.CalcularMarkupAtual());
    d.V("EditVlMarkupAtual", p.CalcularValorMarkupAtual());
    // Tells the caller whether further ideal figures may be asked of the policy;
    // TFormPrecoItem::Calcular shows 0 for them otherwise.
    return formado;
}

} // namespace

bool TFormPrecoItemBase::EscreverPrecos(const TPoliticaPreco& p, const char* editDica) const
{
    return escreverPrecos(*this, p, editDica, true);
}

bool TFormPrecoItemBase::EscreverPrecos(const TPoliticaPrecoVarejo& p, const char* editDica, bool comMarkupIdeal) const
{
    return escreverPrecos(*this, p, editDica, comMarkupIdeal);
}

// Reads the edits' current text, so the margins, markups and ideal price must be written first.
// The caller names the edit that holds the ideal price.
void TFormPrecoItemBase::MarcarAvisos(const char* precoIdeal) const
{
    MarcarAbaixoReferencia("EditPercMargemFuturo", "EditPercMargemIdeal");
    MarcarAbaixoReferencia("EditPercMargemAtual", "EditPercMargemIdeal");
    MarcarAbaixoReferencia("EditPercMarkupFuturo", "EditPercMarkupIdeal");
    MarcarAbaixoReferencia("EditPercMarkupAtual", "EditPercMarkupIdeal");
    MarcarAbaixoReferencia("EditVlPrecoFuturo", precoIdeal);
    MarcarAbaixoReferencia("EditVlPrecoAtual", precoIdeal);
}

void TFormPrecoItemBase::RecalcularPares()
{
    // Runs the handlers as if the user had left each edit. Entry costs are fired from the value
    // side and selling expenses from the percentage side, so whichever of the two was filled in is
    // the one left.
    DispararSaidas({E("EditVlFreteNFEntrada"), E("EditVlIPIEntrada"), E("EditVlST"), E("EditVlOutrasDespEntrada"),
                    E("EditVlOutrasDespCompra"), E("EditVlNFDesc"), E("EditPercComissao"), E("EditPercComercial"),
                    E("EditPercMargemIdeal"), E("EditPercOutrasDespVenda")});
}

void TFormPrecoItemBase::CalcularAbertura()
{
    // The pairs come first, because Calcular works from the percentages and values they settle.
    RecalcularPares();
    Calcular();
}

void TFormPrecoItemBase::CarregarUltimaEntrada()
{
    // EditProcod must be filled beforehand. The left join keeps the entry's data when no supplier
    // matches, leaving just the name empty.
    const QVariantList c =
        AbrirConsultaValor(QStringLiteral("select estdtultentr, estnfultentr, estserieultentr, estforparcodultentr, "
                                          "pardes from est left join par on parcod = estforparcodultentr "
                                          "where estempparcod = :0 and estprocod = :1"),
                           QVariantList{ObterCodigoEmpresa(), E("EditProcod")->text().trimmed().toLongLong()})
            .toList();
    // The order has to match the columns of the select above, as the loop pairs them by position.
    const char* edits[] = {"EditUltEntrData", "EditUltEntrNFNum", "EditUltEntrNFSerie", "EditUltEntrNFParCod",
                           "EditUltEntrPardes"};
    // Without a stock row the list is shorter than five and every edit is cleared; a single null
    // column clears only its own edit. Column 0 is the date and gets its own format.
    for (int i = 0; i < 5; ++i)
        E(edits[i])->setText(c.size() < 5 || c[i].isNull() ? QString()
                             : i == 0                       ? c[0].toDate().toString("dd/MM/yyyy")
                                                            : c[i].toString());
}

int TFormPrecoItemBase::Apresentacao() const
{
    return findChild<QWidget*>("rgAprValores")->property("ItemIndex").toInt();
}

void TFormPrecoItemBase::SetApresentacao(int item)
{
    // Clicks the button instead of setting a property, so the change takes the same path as a
    // choice made by the user.
    findChild<QAbstractButton*>(QStringLiteral("rgAprValores_%1").arg(item))->click();
}

void TFormPrecoItemBase::SetSimulacao(bool simulacao)
{
    // The enabled state of OK is the simulation flag itself, which Simulacao reads back. Disabling
    // OK for another reason would therefore also put the dialog in simulation.
    bbOK->setEnabled(!simulacao);
    lbSimulacao->setVisible(simulacao);
}

bool TFormPrecoItemBase::Simulacao() const { return !bbOK->isEnabled(); }

void TFormPrecoItemBase::DispararSaidas(std::initializer_list<QLineEdit*> edits)
{
    // The exits run in list order, which matters when one edit's base depends on an earlier one.
    for (QLineEdit* e : edits)
        TEventosControle::DispararExit(e);
}

QLineEdit* TFormPrecoItemBase::E(const char* nome) const
{
    // The accessors below use the result without testing it, so a name must exist in the
    // declaration that was built; a debug build stops at the assertion and reports the name.
    auto* e = findChild<QLineEdit*>(QLatin1String(nome));
    Q_ASSERT_X(e, "TFormPrecoItemBase::E", nome);
    return e;
}

double TFormPrecoItemBase::N(const char* nome) const { return ConverterTextoNumero(E(nome)->text()); }

void TFormPrecoItemBase::V(const char* nome, double valor) const
{
    // Four decimals are kept, and a later N reads this text: a third is stored as 0.3333.
    E(nome)->setText(FormatFloat(QStringLiteral("#,##0.0000"), valor));
}

void TFormPrecoItemBase::P(const char* nome, double percentual) const
{
    // Two decimals only: 33.3333 becomes 33.33 for whoever reads the edit afterwards. Formulas
    // that need the full rate must keep it in a variable.
    E(nome)->setText(FormatFloat(QStringLiteral("#,##0.00"), percentual));
}

void TFormPrecoItemBase::Sobre(const char* percentual, const char* valor, double base) const
{
    AplicarPercentual(true, E(percentual), E(valor), base);
}

void TFormPrecoItemBase::MarcarAbaixoReferencia(const char* nome, const char* referencia) const
{
    QLineEdit* e = E(nome);
    QPalette p = e->palette();
    // Only a strictly lower value is red: 29.99 against 30.00 is, 30.00 is not. Black is set
    // explicitly, so an edit that recovers loses its warning.
    p.setColor(QPalette::Text, N(referencia) > N(nome) ? Qt::red : Qt::black);
    e->setPalette(p);
}

void TFormPrecoItemBase::CriarPares(QLineEdit* base, std::initializer_list<std::pair<QLineEdit*, QLineEdit*>> pares)
{
    // Each object is handed the dialog as its last argument, and a change in either edit of the
    // pair comes back through Calcular.
    for (const auto& [perc, valor] : pares)
        new TPercValorEdits(perc, base, valor, [this] { Calcular(); }, this);
}

void TFormPrecoItemBase::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        // Goes through the overridden reject, so Esc meets the same question as the close box.
        reject();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The dialog previews its controls' keys: any key but Esc counts as typing.
void TFormPrecoItemBase::showEvent(QShowEvent* event)
{
    // Done on showing, when the derived constructors have finished adding controls. Showing the
    // dialog again does no harm, since Qt keeps one registration per filter object.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    QDialog::showEvent(event);
}

bool TFormPrecoItemBase::eventFilter(QObject* watched, QEvent* event)
{
    // Only takes note of the key; the event goes on to its control as usual.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        m_digitou = true;
    return QDialog::eventFilter(watched, event);
}

// Esc and the close box: never an acceptance. Leaving a simulation after typing is confirmed first.
void TFormPrecoItemBase::reject()
{
    // The question appears only in a simulation where something was typed. Any answer but yes
    // keeps the dialog open.
    if (Simulacao() && m_digitou &&
        MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes)
        return;
    // Clears an acceptance left from an earlier showing of the same dialog.
    Confirmado = false;
    QDialog::reject();
}

} // namespace tavoren
