/*
 * Composes one item of a purchase order in a modal dialog and writes it to the order's item set,
 * QueryPCI. The edits themselves are the working state: a price typed by package or by unit is
 * converted into the other, RecalcularComponentes reapplies the percentages, and RecalcularCustos
 * reads the resulting amounts back to show costs, sale price and margin beside the current ones.
 * The price part needs m_politica, which CarregarDadosFiscaisPreco fills, so a product is loaded
 * before the dialog is shown. bbIncluirItemClick saves through GravarItemPedido, calls the two
 * hooks and closes.
 */
#include "UnFormPedCompraIncluiPCI.h"

#include "UnDMPC.h"
#include "framework/data/Arredondamento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "products/policies/UnPoliticaCusto.h"
#include "products/pricing/UnPercValorEdits.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QShowEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavoren {

namespace {

// Four decimals for unit figures, two for package totals and percentages. The format is also the
// rounding, because later steps read the text back: 10,00 over a multiplier of 3 is kept as
// 3,3333.
const QString k4 = QStringLiteral("#,##0.0000");
const QString k2 = QStringLiteral("#,##0.00");
const QColor kVermelho(0xFF, 0, 0);
const QColor kVerde(0, 0x80, 0);

// An edit's figure as an exact decimal: its digits, ',' and '-' (thousands separators ignored), 0 when empty.
TDecimal Decimal(const QLineEdit* e)
{
    // The decimal separator has to be a comma: "1.234,50" becomes "1234,50", and a point is
    // dropped wherever it stands. Text that still does not parse counts as 0.
    QString t;
    for (QChar c : e->text())
        if (c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('-'))
            t += c;
    return TDecimal::DeTexto(t).value_or(TDecimal());
}

} // namespace

TFormPedCompraIncluiPCI::TFormPedCompraIncluiPCI(TDMPC& Pedido, QWidget* parent)
    : QDialog(parent), Tela(this), m_pedido(Pedido)
{
    setWindowFlag(Qt::Window); // a taskbar button of its own
    auto* area = new QWidget(this);
    // The controls come from the declaration, so this has to run before any Controle or E() lookup
    // below.
    Tela.Construir(area, DeclaracaoFormPedCompraIncluiPCI());
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(area);
    setObjectName(QStringLiteral("FormPedCompraIncluiPCI"));
    setWindowTitle(QStringLiteral("Incluir Item no Pedido [v24.09.02.01]"));
    resize(1280, 640); // fits a 1366x768 display
    cbAproveitaCred = Tela.Controle<QCheckBox>(QStringLiteral("cbAproveitaCred"));
    bbIncluirItem = Tela.Controle<QPushButton>(QStringLiteral("bbIncluirItem"));
    bbCancelar = Tela.Controle<QPushButton>(QStringLiteral("bbCancelar"));
    // An auto-default button would be pressed by Enter inside an edit; here Enter moves on like
    // Tab (CaracterePrevia).
    for (QPushButton* b : {bbIncluirItem, bbCancelar})
        b->setAutoDefault(false);
    connect(bbIncluirItem, &QPushButton::clicked, this, [this] { bbIncluirItemClick(); });
    // The qualified call skips this class's reject() and with it the question. The base reject()
    // still goes through the virtual done().
    connect(bbCancelar, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    connect(cbAproveitaCred, &QCheckBox::clicked, this, [this] { cbAproveitaCredClick(); });

    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!e->isReadOnly())
            TCompCtrl::Create(e)->FiltrarNumerico();
    const auto recalcular = [this] { RecalcularCustos(); };
    // m_componentes follows the order of ComponentesPCI(). CarregarCreditoPisCofins relies on that
    // order when it takes the last entry for the PIS/COFINS credit.
    for (size_t i = 0; i < ComponentesPCI().size(); ++i) {
        const TComponentePCI& c = ComponentesPCI()[i];
        m_componentes[i] = new TPercValorEdits(E(c.EditPerc), E("EditVlUnCompra"), E(c.EditVlUn), E("EditVlCompra"),
                                               E(c.EditVl), recalcular, this);
    }
    // Wraps an exit action so that the field gets its colour back before the action runs, which
    // may move the focus to another edit.
    const auto sair = [](std::function<void()> f) {
        return [f](QWidget* w) {
            RestaurarCorCampo(w);
            f();
        };
    };
    auto* vl = TEventosControle::De(E("EditVlCompra"));
    vl->OnEnter = DestacarCorCampo;
    vl->OnExit = sair([this] { EditVlCompraExit(); });
    auto* vlun = TEventosControle::De(E("EditVlUnCompra"));
    vlun->OnEnter = DestacarCorCampo;
    vlun->OnExit = sair([this] { EditVlUnCompraExit(); });
    for (const char* q : {"EditQtde", "EditQtdeUnit", "EditMult"}) {
        auto* ev = TEventosControle::De(E(q));
        ev->OnEnter = DestacarCorCampo;
        ev->OnExit = sair([this] {
            RecalcularComponentes();
            RecalcularCustos();
        });
    }
    // textEdited fires for typing only, not for setText, so filling EditQtde from code leaves
    // EditQtdeUnit as the caller set it.
    connect(E("EditQtde"), &QLineEdit::textEdited, this, [this] { EditQtdeEdited(); });
    // setChecked does not emit clicked, so no calculation starts here while the edits are still
    // empty; showEvent does the first one.
    cbAproveitaCred->setChecked(true);
}

int TFormPedCompraIncluiPCI::ShowModal() { return ProvedorRespostas().ExecutarModal(*this); }

QLineEdit* TFormPedCompraIncluiPCI::E(const char* nome) const
{
    // The name must belong to a declared component: callers use the result without testing it, and
    // the assertion exists only in builds with assertions enabled.
    auto* e = findChild<QLineEdit*>(QLatin1String(nome));
    Q_ASSERT_X(e, "TFormPedCompraIncluiPCI::E", nome);
    return e;
}

// For the calculations on screen. GravarItemPedido reads the edits with Decimal() instead, so the
// stored figures are exactly the digits shown.
double TFormPedCompraIncluiPCI::N(const char* nome) const { return ConverterTextoNumero(E(nome)->text()); }

void TFormPedCompraIncluiPCI::Texto(const char* nome, const char* formato, double valor) const
{
    E(nome)->setText(FormatFloat(QString::fromLatin1(formato), valor));
}

// Derives the unit price from the package price: 120,00 with a multiplier of 12 gives 10,0000. A
// multiplier that is empty or not above 0 counts as 1, which avoids the division by zero. The
// components come next because their amounts depend on the price, and the costs last because they
// read those amounts.
void TFormPedCompraIncluiPCI::AplicarValorCompra()
{
    const double mult = N("EditMult") > 0 ? N("EditMult") : 1;
    E("EditVlUnCompra")->setText(FormatFloat(k4, N("EditVlCompra") / mult));
    RecalcularComponentes();
    RecalcularCustos();
}

void TFormPedCompraIncluiPCI::EditVlCompraExit()
{
    AplicarValorCompra();
    E("EditQtde")->setFocus();
}

// The reverse of AplicarValorCompra. The typed unit price is not derived again from the rounded
// package price, which would change it: 1,2346 x 12 is shown as 14,82, and 14,82 / 12 would return
// 1,2350.
void TFormPedCompraIncluiPCI::EditVlUnCompraExit()
{
    E("EditVlCompra")->setText(FormatFloat(k2, N("EditVlUnCompra") * N("EditMult")));
    RecalcularComponentes();
    RecalcularCustos();
    E("EditQtde")->setFocus();
}

// Keeps the unit quantity in step while the user types, rounded to whole units: 1,5 packages of 12
// give 18. Components and costs wait until the field is left.
void TFormPedCompraIncluiPCI::EditQtdeEdited()
{
    E("EditQtdeUnit")->setText(FormatFloat(QStringLiteral("#,##0"), ArredondarValor(N("EditQtde") * N("EditMult"), 0)));
}

// Has to run before RecalcularCustos, which reads the amounts and not the percentages.
void TFormPedCompraIncluiPCI::RecalcularComponentes()
{
    for (TPercValorEdits* c : m_componentes)
        c->AplicarPercentualValores();
}

// Rebuilds the results from the unit amounts in the edits, so it can be called after any change
// and in any number. The purchase and accounting costs are shown even without a price policy; the
// sale figures need one.
void TFormPedCompraIncluiPCI::RecalcularCustos()
{
    TPoliticaCusto custo(0, 0);
    custo.ValorItem = N("EditVlUnCompra");
    custo.ValorFrete = N("EditVlUnFrete");
    custo.ValorIPI = N("EditVlUnIPI");
    custo.ValorST = N("EditVlUnST");
    custo.ValorOutrasDesp = N("EditVlUnOutrasDesp");
    custo.ValorOutrasDespForn = N("EditVlUnDespForn");
    custo.ValorDesconto = N("EditVlUnDesc");
    custo.InformarValorICMS(N("EditVlUnCredICMS"));
    custo.InformarValorPisCofins(N("EditVlUnCredPisCofins"));
    custo.InformarCreditaICMS(cbAproveitaCred->isChecked());
    const double compra = custo.CalcularCustoCompra();
    const double contabil = custo.CalcularCustoContabil();
    E("EditCustoCompra")->setText(FormatFloat(k4, compra));
    E("EditCustoContabil")->setText(FormatFloat(k4, contabil));
    // Totals for one package, not for the ordered quantity, taken from the cost before it is
    // rounded to four decimals.
    E("EditTotCustoCompra")->setText(FormatFloat(k2, compra * N("EditMult")));
    E("EditTotCustoContabil")->setText(FormatFloat(k2, N("EditMult") * contabil));

    E("EditcpCustoCompra")->setText(FormatFloat(k4, compra));
    E("EditcpCustoContabil")->setText(FormatFloat(k4, contabil));
    // For costs and for the ideal price a rise is red and a fall green. The total cost and the
    // margin further down pass black twice, so their difference carries no direction.
    MostrarDiferenca(compra, N("EditcpCustoCompraAtual"), E("EditcpCustoCompraDifer"), kVermelho, kVerde);
    MostrarDiferenca(contabil, N("EditcpCustoContabilAtual"), E("EditcpCustoContabilDifer"), kVermelho, kVerde);

    // Empty until CarregarDadosFiscaisPreco finds the product, and again after LimparCamposItem.
    // The sale figures are then left untouched.
    if (!m_politica)
        return;
    // Replaces the stock cost the policy was loaded with. The "Atual" edits were already written
    // from that cost, so they remain the basis of comparison.
    m_politica->Custo = contabil;
    // Expenses, taxes and margin of 100 % or more form no price: the figures show 0 and the hint says why.
    double pmz = 0, preco = 0;
    QString recusa;
    try {
        // Calculated in this order so that a refusal of the ideal price alone still leaves the
        // total cost on screen, with only the price at 0.
        pmz = m_politica->CalcularCustoTotal();
        preco = m_politica->CalcularPrecoIdeal();
    } catch (const EPoliticaPreco& e) {
        recusa = QString::fromStdString(e.what());
    }
    const double margem = m_politica->CalcularMargemAtual();
    // Also removes an earlier hint: the text is empty when nothing was refused.
    E("EditPreco")->setToolTip(recusa);
    E("EditPMZ")->setText(FormatFloat(k2, pmz));
    E("EditMarg")->setText(FormatFloat(k2, margem));
    E("EditPreco")->setText(FormatFloat(k2, preco));
    MostrarDiferenca(pmz, N("EditPMZAtual"), E("EditPMZDifer"), Qt::black, Qt::black);
    MostrarDiferenca(margem, N("EditMargAtual"), E("EditMargDifer"), Qt::black, Qt::black);
    MostrarDiferenca(preco, N("EditPrecoAtual"), E("EditPrecoDifer"), kVermelho, kVerde);
}

// Shows the change as a percentage of the larger figure, without a sign; the colour tells the
// direction. From 10 to 12 it is 2 / 12 = 16,67, and from 12 to 10 also 16,67. A new figure
// against a current 0 gives 100,00. Equal figures, or a larger one that is not above 0, give 0,00
// in black, so there is no division by zero.
void TFormPedCompraIncluiPCI::MostrarDiferenca(double novo, double atual, QLineEdit* diferenca, const QColor& corMaior,
                                               const QColor& corMenor)
{
    double d = 0;
    QColor cor = Qt::black;
    if (novo > atual && novo > 0) {
        d = (novo - atual) / novo * 100;
        cor = corMaior;
    } else if (novo < atual && atual > 0) {
        d = (atual - novo) / atual * 100;
        cor = corMenor;
    }
    diferenca->setText(FormatFloat(k2, d));
    QPalette p = diferenca->palette();
    p.setColor(QPalette::Text, cor);
    diferenca->setPalette(p);
}

void TFormPedCompraIncluiPCI::CarregarDadosFiscaisPreco(int ProCod)
{
    // The columns are read by position below, so the select list and the indexes must change
    // together. The product needs a stock row in the logged company, while tax, price list and
    // price are left joins and may be missing, their figures then being 0. A tax group set for the
    // product goes before the one set for its NCM, and both are looked up with the company's own
    // state as origin and destination.
    const QVariantList r =
        AbrirConsultaValor(
            QStringLiteral(
                "select pro.proncm, gt.gtcod, gt.gtdes, coalesce(gt.gtaliqefet, 0), gt.gtcstcod, "
                "coalesce(gt.gtpercredbc, 0), lp.lpcod, lp.lpdes, coalesce(est.estcustoreal, 0), "
                "coalesce(preco.precoperccom, 0), coalesce(lp.lppercfrete, 0), coalesce(preco.precoperccomercial, 0), "
                "coalesce(cstpiscofins_aliq_pis, 0), coalesce(cstpiscofins_aliq_cofins, 0), "
                "coalesce(emp.emppercirpj, 0), coalesce(emp.empperccsll, 0), coalesce(emp.emppercdespfixa, 0), "
                "coalesce(preco.precomargideal, 0), coalesce(preco.precovlvendafuturo, 0), "
                "coalesce(preco.precovlvendaatual, 0) "
                "from pro join est on est.estprocod = pro.procod and est.estempparcod = :0 "
                "join emp on emp.empparcod = est.estempparcod join par pe on pe.parcod = emp.empparcod "
                "left join mun origem on origem.muncod = pe.parmuncod "
                "join conf on conf.confempparcod = emp.empparcod "
                "left join regtrib on regtrib.regtribcod = coalesce(emp.empregtribcod, 1) "
                "left join lp on lp.lpcod = conf.conflpcod and lp.lpempparcod = emp.empparcod "
                "left join preco on preco.precolpcod = lp.lpcod and preco.precoprocod = pro.procod "
                "left join cstpiscofins on cstpiscofins_cod = est.estcstpiscofinscod "
                "and cstpiscofins_regtribcod = coalesce(emp.empregtribcod, 1) "
                "left join tribpro on tribproprocod = pro.procod and tribproregtribcod = coalesce(emp.empregtribcod, 1) "
                "and tribprouforig = origem.munufsigla and tribproufdest = origem.munufsigla "
                "left join trib on tribncm = pro.proncm and tribregtribcod = coalesce(emp.empregtribcod, 1) "
                "and tribuforig = origem.munufsigla and tribufdest = origem.munufsigla "
                "left join gt on gt.gtcod = coalesce(tribprogtcod, tribgtcod) "
                "where pro.procod = :1"),
            QVariantList{ObterCodigoEmpresa(), ProCod})
            .toList();
    // Dropped before the size test, so that a product without data is not priced with the policy
    // of the previous one.
    m_politica.reset();
    if (r.size() < 20)
        return;
    E("EditNCM")->setText(r[0].toString());
    E("EditGTCod")->setText(r[1].isNull() ? QString() : r[1].toString());
    E("EditGTDes")->setText(r[2].toString());
    E("EditAliq")->setText(FormatFloat(k2, r[3].toDouble()));
    E("EditCST")->setText(r[4].toString());
    E("EditPercRed")->setText(FormatFloat(k2, r[5].toDouble()));
    E("EditLPCod")->setText(r[6].isNull() ? QString() : r[6].toString());
    E("EditLPDes")->setText(r[7].toString());
    TPoliticaPreco p;
    // The stock cost serves the current figures shown below; RecalcularCustos later puts the cost
    // of this purchase in its place.
    p.Custo = r[8].toDouble();
    p.Despesas.PercComissao = r[9].toDouble();
    p.Despesas.PercFrete = r[10].toDouble();
    p.Despesas.PercComercial = r[11].toDouble();
    p.Impostos.PercICMS = r[3].toDouble();
    p.Impostos.PercPIS = r[12].toDouble();
    p.Impostos.PercCOFINS = r[13].toDouble();
    p.Previsao.PercIRPJ = r[14].toDouble();
    p.Previsao.PercCSLL = r[15].toDouble();
    p.Previsao.PercDespFixa = r[16].toDouble();
    p.MargemIdeal = r[17].toDouble();
    p.PrecoFuturo = r[18].toDouble();
    p.PrecoAtual = r[19].toDouble();
    m_politica = p;
    double pmzAtual = 0, precoIdeal = 0;
    // A refused calculation leaves its figure at 0. Without the catch the exception would leave
    // the method before the edits below are filled.
    try {
        pmzAtual = p.CalcularCustoTotal();
        precoIdeal = p.CalcularPrecoIdeal();
    } catch (const EPoliticaPreco&) {
    }
    E("EditPMZAtual")->setText(FormatFloat(k2, pmzAtual));
    E("EditSTP")->setText(FormatFloat(k2, p.CalcularPercentualTotal()));
    E("EditMargAtual")->setText(FormatFloat(k2, p.CalcularMargemAtual()));
    E("EditMargIdeal")->setText(FormatFloat(k2, p.MargemIdeal));
    E("EditPrecoAtual")->setText(FormatFloat(k2, p.PrecoAtual));
    E("EditPrecoIdeal")->setText(FormatFloat(k2, precoIdeal));
}

// Loads the PIS/COFINS credit rate for an entry operation. EditProcod must be filled first, since
// the query takes the product from it.
void TFormPedCompraIncluiPCI::CarregarCreditoPisCofins(int OpnfCod)
{
    // An operation marked 'S' brings its own two rates. Otherwise they come from the purchase CST
    // linked to the product's sale CST, for the company's tax regime. The rates are added, so 1,65
    // and 7,60 give 9,25; a missing link counts as 0.
    const double taxa =
        AbrirConsultaValor(
            QStringLiteral(
                "select case when opnf.opnfpiscofins = 'S' then coalesce(opnf.opnfpis, 0) + coalesce(opnf.opnfcofins, 0) "
                "else coalesce(compra.cstpiscofins_aliq_pis, 0) + coalesce(compra.cstpiscofins_aliq_cofins, 0) end "
                "from emp left join opnf on opnf.opnfcod = :0 "
                "left join est on est.estempparcod = emp.empparcod and est.estprocod = :1 "
                "left join cstpiscofins venda on venda.cstpiscofins_cod = est.estcstpiscofinscod "
                "and venda.cstpiscofins_regtribcod = coalesce(emp.empregtribcod, 1) "
                "left join cstpiscofins compra on compra.cstpiscofins_cod = venda.cstpiscofins_cstcompra "
                "and compra.cstpiscofins_regtribcod = coalesce(emp.empregtribcod, 1) "
                "where emp.empparcod = :2"),
            QVariantList{OpnfCod, E("EditProcod")->text().trimmed().toInt(), ObterCodigoEmpresa()})
            .toDouble();
    E("EditPercCredPisCofins")->setText(FormatFloat(k2, taxa));
    // Only this component's percentage changed, so the others are not reapplied. It has to be the
    // last in ComponentesPCI().
    m_componentes.back()->AplicarPercentualValores();
    RecalcularCustos();
}

// Clears the read-only edits too. The policy goes with them, otherwise the next calculation would
// price an empty item with the old product's taxes.
void TFormPedCompraIncluiPCI::LimparCamposItem()
{
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    m_politica.reset();
}

void TFormPedCompraIncluiPCI::cbAproveitaCredClick()
{
    HabilitarCreditoICMS();
    RecalcularCustos();
}

// Only changes the access and colour of the three credit edits; their text stays. The costs learn
// of the choice through InformarCreditaICMS, hence the recalculation after a click.
void TFormPedCompraIncluiPCI::HabilitarCreditoICMS()
{
    HabilitarCamposCor({E("EditPercCredICMS"), E("EditVlUnCredICMS"), E("EditVlCredICMS")},
                       cbAproveitaCred->isChecked(), palette().color(QPalette::Base));
}

void TFormPedCompraIncluiPCI::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example on restoring a minimised window.
    // Going on would overwrite the unit price and move the focus in the middle of typing.
    if (event->spontaneous())
        return;
    m_fechando = false;
    HabilitarCreditoICMS();
    const double mult = N("EditMult") > 0 ? N("EditMult") : 1;
    // done() cleared the unit price, so it is built again from the package price, which must be
    // filled before the dialog is shown.
    E("EditVlUnCompra")->setText(FormatFloat(k4, N("EditVlCompra") / mult));
    RecalcularComponentes();
    RecalcularCustos();
    E("EditVlCompra")->setFocus();
}

// A key handled here is set to 0 to mark it as used. The arrows walk the focus order, and Esc
// takes the reject() that asks.
void TFormPedCompraIncluiPCI::TeclaBaixaPrevia(int& Key, Qt::KeyboardModifiers)
{
    switch (Key) {
    case Qt::Key_Escape:
        Key = 0;
        reject();
        break;
    case Qt::Key_Down:
        Key = 0;
        focusNextChild();
        break;
    case Qt::Key_Up:
        Key = 0;
        focusPreviousChild();
        break;
    case Qt::Key_F1:
        Key = 0;
        AbrirAjudaF1(this, 0);
        break;
    default:
        break;
    }
}

void TFormPedCompraIncluiPCI::CaracterePrevia(QChar& Key) { TeclaEnterComoTab(this, Key); }

// Esc and the close box ask first; "&Cancelar" closes at once.
void TFormPedCompraIncluiPCI::reject()
{
    // Any answer other than yes keeps the dialog open with its fields intact.
    if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes)
        return;
    QDialog::reject();
}

// Reached when the dialog is cancelled, by way of QDialog::reject(). Saving calls QDialog::done
// directly, after LimparCamposItem has already emptied the edits.
void TFormPedCompraIncluiPCI::done(int r)
{
    E("EditVlUnCompra")->clear();
    QDialog::done(r);
}

void TFormPedCompraIncluiPCI::bbIncluirItemClick()
{
    // Kept in a variable because LimparCamposItem empties the edit before AoIncluirProduto needs
    // the code.
    const int procod = E("EditProcod")->text().trimmed().toInt();
    if (AbrirConsultaValor(QStringLiteral("select pronaocompra from pro where procod = :0"), procod).toString() ==
        QLatin1String("S")) {
        MostrarMensagem(QStringLiteral("Produto bloqueado para compra."), tmInformacao);
        return;
    }
    const auto preenchido = [this](const char* n) { return !E(n)->text().trimmed().isEmpty(); };
    if (preenchido("EditVlUnCompra") && preenchido("EditQtdeUnit") && preenchido("EditQtde") &&
        preenchido("EditProcod")) {
        // The order matters: the item is written from the edits, AoGravarItem runs while they are
        // still filled, and only then are they cleared. Both hooks are optional.
        GravarItemPedido();
        if (AoGravarItem)
            AoGravarItem();
        LimparCamposItem();
        if (AoIncluirProduto)
            AoIncluirProduto(procod);
        QDialog::done(mrOk);
        return;
    }
    // One message at a time: the product first, then the price, and the quantity only when the
    // price is filled.
    if (!preenchido("EditProcod"))
        MostrarMensagem(QStringLiteral("Selecione o Produto."), tmAdvertencia);
    else if (preenchido("EditVlUnCompra"))
        MostrarMensagem(QStringLiteral("O campo Qt.Compra precisa ser prenchido"), tmAdvertencia);
    else
        MostrarMensagem(QStringLiteral("O campo Pr.Compra precisa ser prenchido"), tmAdvertencia);
}

// Adds the item or replaces the one with the same product, keeping the order's totals in step. It
// changes the dataset of the open order; saving the order itself is not done here.
void TFormPedCompraIncluiPCI::GravarItemPedido()
{
    TQuery& itens = m_pedido.QueryPCI;
    const int procod = E("EditProcod")->text().trimmed().toInt();
    const QDateTime agora = ObterDataHoraServidor();
    // The product is the item's key: a product already in the order is replaced, whatever its packaging was.
    if (itens.Locate(QStringLiteral("pciprocod"), procod)) {
        // Takes the old figures out of the totals while the record still holds them; the call
        // after Post adds the new ones. An item going from 100,00 to 130,00 thus raises the total
        // by 30,00. After Edit and the assignments the old figures would be gone.
        m_pedido.AjustarTotaisItem(-1);
        itens.Edit();
        itens[u"pcialthorario"].SetAsDateTime(agora);
        itens[u"pcialtusuparcod"].SetValue(Sessao().Usuario);
    } else {
        // A new item gets the creation stamp, a replaced one only the alteration stamp, so its
        // original creation data survives.
        itens.Append();
        itens[u"pcicadhorario"].SetAsDateTime(agora);
        itens[u"pcicadusuparcod"].SetValue(Sessao().Usuario);
    }
    itens[u"pciprocod"].SetAsInteger(procod);
    itens[u"prodes"].SetAsString(E("EditProDes")->text());
    itens[u"pciuvecod"].SetAsInteger(E("EditEmb")->text().trimmed().toInt());
    itens[u"pciuvedes"].SetAsString(E("EditUveDes")->text());
    itens[u"pciuveun"].SetAsString(E("EditUN")->text());
    const TDecimal mult = Decimal(E("EditMult"));
    const TDecimal qtde = Decimal(E("EditQtde"));
    itens[u"pciuvemult"].SetAsDecimal(mult);
    itens[u"pcimultentr"].SetAsDecimal(mult);
    itens[u"pciqtde"].SetAsDecimal(qtde);
    itens[u"pcivlun"].SetAsDecimal(Decimal(E("EditVlUnCompra")));
    itens[u"pcivl"].SetAsDecimal(Decimal(E("EditVlCompra")));
    itens[u"pcivlvensug"].SetAsDecimal(Decimal(E("EditVlCompra")));
    // The same table that paired the edits in the constructor names the columns, so a component
    // added there needs its three columns in QueryPCI.
    for (const TComponentePCI& c : ComponentesPCI()) {
        itens[c.ColunaPerc].SetAsDecimal(Decimal(E(c.EditPerc)));
        itens[c.ColunaVlUn].SetAsDecimal(Decimal(E(c.EditVlUn)));
        itens[c.ColunaVl].SetAsDecimal(Decimal(E(c.EditVl)));
    }
    itens[u"pcicustocompra"].SetAsDecimal(Decimal(E("EditCustoCompra")));
    itens[u"pcicustoreal"].SetAsDecimal(Decimal(E("EditCustoContabil")));
    const QVariant peso = AbrirConsultaValor(
        QStringLiteral("select uvepesobruto from uve where uveprocod = :0 and uvecod = :1"),
        QVariantList{procod, E("EditEmb")->text().trimmed().toInt()});
    // Packages times units per package times the gross weight registered for the packaging: 10 x
    // 12 x 0,5 gives 60. A packaging without a readable weight gives 0.
    itens[u"pesototal"].SetAsDecimal(qtde * mult * TDecimal::DeTexto(peso.toString()).value_or(TDecimal()));
    itens.Post();
    // Only after Post, when the record holds the new figures.
    m_pedido.AjustarTotaisItem(1);
}

} // namespace tavoren
