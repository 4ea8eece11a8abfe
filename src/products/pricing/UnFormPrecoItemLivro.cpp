/*
 * Drives the price book pricing dialog over the layout and figures that TFormPrecoItemold builds.
 * Entering one of the edits tied here records its text, and leaving it with other text runs
 * Calcular(Modo). Each run works from what the edits hold and writes its results back into them,
 * so their text is the state carried from one recalculation to the next. Ideal margin and ideal
 * markup determine each other, and the mode says which of the two is rewritten.
 */
#include "UnFormPrecoItemLivro.h"

#include "framework/data/FormatoNumero.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormPrecoItemLivro();

TFormPrecoItemLivro::TFormPrecoItemLivro(QWidget* parent) : TFormPrecoItemold(parent, DeclaracaoFormPrecoItemLivro())
{
    setObjectName("FormPrecoItemLivro");
    // Three columns of figures over the header: tight margins, a low bar and the presentation prices side by side
    // keep the dialog within a 1366x768 screen.
    layout()->setContentsMargins(4, 4, 4, 4);
    PainelBotoes()->layout()->setContentsMargins(4, 0, 4, 0);
    findChild<QWidget*>(QStringLiteral("BarraDistribuicao"))->setMinimumHeight(36);
    auto* apresentacao = findChild<QWidget*>(QStringLiteral("rgAprValores"));
    // A widget holds one layout, so the old one has to go before the QHBoxLayout is set. Deleting
    // a layout leaves its widgets alive as children of the group, so findChildren still returns
    // the buttons.
    delete apresentacao->layout();
    auto* itens = new QHBoxLayout(apresentacao);
    for (QRadioButton* b : apresentacao->findChildren<QRadioButton*>())
        itens->addWidget(b);
    // The percentages and prices outside the pairs recalculate margin-driven, and only when their text changed.
    for (const char* n : {"EditPercICMS", "EditPercPis", "EditPercCofins", "EditPercFreteSaida", "EditPercDespFixa",
                          "EditPercIRPJ", "EditPercCSLL", "EditPercDesc", "EditPercAum", "EditVlPrecoAtual",
                          "EditVlPrecoFuturo", "EditPercMarkupIdeal"}) {
        auto* eventos = TEventosControle::De(E(n));
        eventos->OnEnter = [this](QWidget* w) { Entrar(w); };
        eventos->OnExit = [this](QWidget* w) {
            RestaurarCorCampo(w);
            if (static_cast<QLineEdit*>(w)->text() != m_textoEntrada)
                Calcular(PorMargem);
        };
        eventos->OnKeyPress = [](QWidget*, QChar& Key) { FiltrarTeclaNumerica(Key); };
    }
    // Has to follow the loop: it replaces the margin-driven exit that the loop gave this edit,
    // while its OnEnter and OnKeyPress stay.
    TEventosControle::De(E("EditPercMarkupIdeal"))->OnExit = [this](QWidget*) { EditPercMarkupIdealExit(); };
    for (QRadioButton* b : findChild<QWidget*>(QStringLiteral("rgAprValores"))->findChildren<QRadioButton*>())
        connect(b, &QRadioButton::toggled, this, [this](bool marcado) {
            // toggled fires for the button switched off as well as the one switched on; without
            // this test one choice would recalculate twice.
            if (marcado)
                rgAprValoresClick();
        });
}

void TFormPrecoItemLivro::Entrar(QWidget* edit)
{
    m_textoEntrada = static_cast<QLineEdit*>(edit)->text();
    DestacarCorCampo(edit);
}

void TFormPrecoItemLivro::EditPercMarkupIdealExit()
{
    QLineEdit* e = E("EditPercMarkupIdeal");
    RestaurarCorCampo(e);
    if (e->text() != m_textoEntrada)
        Calcular(PorMarkup);
}

void TFormPrecoItemLivro::rgAprValoresClick()
{
    Calcular(PorMarkup);
}

void TFormPrecoItemLivro::RecalcularPares(int Modo)
{
    // The driving percentage goes first: the later exits recalculate margin-driven, which rewrites
    // the markup, so a typed markup must have become a margin by then.
    DispararSaidas({E(Modo == PorMarkup ? "EditPercMarkupIdeal" : "EditPercMargemIdeal"), E("EditVlIPIEntrada"),
                    E("EditVlST"), E("EditVlOutrasDespEntrada"), E("EditVlOutrasDespCompra"), E("EditVlNFDesc"),
                    E("EditPercComissao"), E("EditPercComercial"), E("EditVlFreteNFEntrada"),
                    E("EditPercOutrasDespVenda")});
}

void TFormPrecoItemLivro::CalcularAbertura()
{
    RecalcularPares(PorMarkup);
    Calcular(PorMarkup);
}

void TFormPrecoItemLivro::Calcular(int Modo)
{
    const double custoCompra = CalcularCustos("EditVlCredICMS");
    TPoliticaPrecoVarejo p = PoliticaVarejo(custoCompra);
    if (Modo == PorMarkup) {
        // A purchase cost of 0 gives the markup no price: the margin counts 0.
        p.MargemIdeal = 0;
        p.DefinirMargemPorMarkup(N("EditPercMarkupIdeal"));
        // Four decimals, where P writes two, keep more of the margin worked out from the markup.
        E("EditPercMargemIdeal")->setText(FormatFloat(QStringLiteral("#,##0.0000"), p.MargemIdeal));
    }
    const double stp = p.CalcularPercentualTotal();
    P("EditPercSTP", stp);
    double pmz = 0;
    try {
        pmz = p.CalcularPrecoMargemZero();
    } catch (const EPoliticaPreco&) {
        // 100 % or more of expenses and taxes: no zero-margin price (the ideal price's hint says why).
    }
    V("EditVlPMZ", pmz);
    EscreverPrecos(p, "EditVlPrecoIdealMG", Modo == PorMargem);
    // Comes after EscreverPrecos, which writes the ideal price that these values may be taken
    // over.
    ApresentarValores({"Comissao", "FreteSaida", "Comercial", "OutrasDespVenda", "ICMS", "Pis", "Cofins", "IRPJ", "CSLL",
                       "DespFixa", "STP", "MargemIdeal"});
    Concluir(stp, p.MargemIdeal);
}

} // namespace tavoren
