/*
 * Builds the older item pricing dialog and recalculates its figures, and serves as the base of
 * TFormPrecoItemLivro. A recalculation goes from the entry costs to a price policy, writes the
 * prices and margins into their edits, turns the percentages into values over the presented price
 * and ends in Concluir, which marks the warnings and redraws the bar. The order matters because
 * the later steps read edits that the earlier ones wrote. The bar draws from Distribuicao, which
 * AtualizarGrafico fills.
 */
#include "UnFormPrecoItemold.h"

#include "UnPartesPrecoItem.h"
#include "UnPercValorEdits.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnPoliticaPreco.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace tavoren {

namespace {

// The stacked bar of cost, STP and margin over the price.
class TBarraDistribuicao : public QWidget {
public:
    // Keeps a pointer to the dialog's figures rather than a copy, so new figures need just an
    // update() to show. The figures must live as long as the bar is painted.
    explicit TBarraDistribuicao(const TDistribuicaoPreco* d) : m_d(d) { setMinimumHeight(60); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const struct {
            double valor;
            QColor cor;
            const char* nome;
        } partes[] = {{m_d->Custo, QColor(200, 60, 60), "Custo"},
                      {m_d->STP, QColor(230, 170, 40), "STP"},
                      {m_d->Margem, QColor(60, 160, 60), "Margem"}};
        // The slices run from left to right at width / 100 pixels per percentage point. At 400
        // pixels, a cost of 50, an STP of 30 and a margin of 20 take 200, 120 and 80 pixels.
        double x = 0;
        const double escala = width() / 100.0;
        for (const auto& parte : partes) {
            // A negative share gets no width, so x does not move back over the slice before it.
            const double w = qMax(0.0, parte.valor) * escala;
            const QRectF r(x, 0, w, height());
            p.fillRect(r, parte.cor);
            p.drawText(r, Qt::AlignCenter,
                       QStringLiteral("%1 %2%").arg(QString::fromLatin1(parte.nome),
                                                     FormatFloat(QStringLiteral("#,##0.00"), parte.valor)));
            x += w;
        }
    }

private:
    const TDistribuicaoPreco* m_d;
};

const TDeclaracaoTela& DeclaracaoFormPrecoItemold()
{
    static const TDeclaracaoTela d = [] {
        std::vector<TItem> t{Tela("FormPrecoItemold", "Preficificar Item [v19.09.17.01]")};
        for (auto parte : {LinhasCabecalhoPrecoItem(), LinhasEntradaPrecoItem(true)})
            t.insert(t.end(), parte.begin(), parte.end());
        t.push_back(Grupo("GroupBoxComercializacao", "Custo de Comercialização").Colunas(1));
        t.insert(t.end(), {Rotulo("", ""), Rotulo("", "%"), Rotulo("", "R$"), Linha()});
        LinhasFiguras(t, FigurasImpostosVenda(), true);
        LinhasFiguras(t, {{"+ IPI", "EditVlIPISaida", "EditPercIPISaida", true}}, true);
        LinhasFiguras(t, FigurasDespesasVenda(), true);
        LinhasFiguras(t,
                      {{"+ IRPJ", "EditVlIRPJ", "EditPercIRPJ", true},
                       {"+ CSLL", "EditVlCSLL", "EditPercCSLL", true},
                       {"+ Desp. Fixa", "EditVlDespFixa", "EditPercDespFixa", true}},
                      true);
        t.push_back(Fim());
        t.push_back(Linha());
        t.push_back(Grupo("GroupBoxPrecos", "Preços").Colunas(1));
        LinhasFiguras(t, FigurasPrecosApresentacao(false), true);
        t.push_back(Fim());
        t.push_back(Grupo("GroupBoxDistribuicao", "Distribuição").Colunas(1));
        t.push_back(Fim());
        t.push_back(Linha());
        // The order of the items is the order of `precos` in ApresentarValores and of the cases in
        // Concluir: 0 ideal, 1 future, 2 current. Change all three together.
        t.push_back(Opcoes("rgAprValores", "", "Apresentar valores para STP em relação:")
                        .Itens({"Preço Ideal", "Preço Futuro", "Preço Atual"})
                        .AoMudar(&TFormPrecoItemold::Calcular));
        return TDeclaracaoTela(std::move(t));
    }();
    return d;
}

} // namespace

TFormPrecoItemold::TFormPrecoItemold(QWidget* parent) : TFormPrecoItemold(parent, DeclaracaoFormPrecoItemold())
{
    // The switch exists once the delegated constructor has run Montar; before that the pointer is
    // null.
    cbAproveitaCredPisCofins->setEnabled(false); // the pricing screen's state, not the user's
    // Tied here and not in the shared constructor, because TFormPrecoItemLivro gives these edits
    // exits of its own that compare the text first.
    RecalcularAoSair({"EditPercICMS", "EditPercPis", "EditPercCofins", "EditPercIPISaida", "EditPercFreteSaida",
                      "EditPercIRPJ", "EditPercCSLL", "EditPercDespFixa", "EditPercDesc", "EditPercAum",
                      "EditVlPrecoAtual", "EditVlPrecoFuturo"});
}

TFormPrecoItemold::TFormPrecoItemold(QWidget* parent, const TDeclaracaoTela& declaracao) : TFormPrecoItemBase(parent)
{
    setObjectName("FormPrecoItemold");
    // Creates the groups and edits, so it has to come before the lookups by name below.
    Montar(declaracao);
    setWindowTitle(QStringLiteral("Preficificar Item [v19.09.17.01]"));
    lbSimulacao->setText(QStringLiteral("**** SIMULAÇÃO ****"));
    auto* grupo = findChild<QWidget*>("GroupBoxDistribuicao");
    auto* barra = new TBarraDistribuicao(&Distribuicao);
    barra->setObjectName("BarraDistribuicao");
    // The cast gives null when the group has no layout yet, as well as when it is not a grid; a
    // vertical layout is then made for the bar.
    if (auto* grade = qobject_cast<QGridLayout*>(grupo->layout()))
        grade->addWidget(barra, 0, 0);
    else
        (new QVBoxLayout(grupo))->addWidget(barra);
    // Ties these percentages to their values over the ideal price: with an ideal price of 200, a
    // commission of 5 % pairs with 10.
    CriarPares(E("EditVlPrecoIdealMG"), {{E("EditPercComissao"), E("EditVlComissao")},
                                         {E("EditPercComercial"), E("EditVlComercial")},
                                         {E("EditPercOutrasDespVenda"), E("EditVlOutrasDespVenda")},
                                         {E("EditPercMargemIdeal"), E("EditVlMargemIdeal")}});
}

void TFormPrecoItemold::AtualizarGrafico(double stp, double margemIdeal)
{
    // Cost is what the other two leave, so the three add up to 100: an STP of 30 and a margin of
    // 20 give 50. It turns negative when those two pass 100.
    Distribuicao.Custo = 100 - stp - margemIdeal;
    Distribuicao.Margem = margemIdeal;
    Distribuicao.STP = stp;
    if (QWidget* barra = findChild<QWidget*>("BarraDistribuicao"))
        barra->update();
}

void TFormPrecoItemold::Calcular()
{
    const double custoCompra = CalcularCustos("EditVlCredICMS");
    const TPoliticaPreco p = PoliticaVenda(custoCompra, "EditPercIPISaida");

    const double stp = p.CalcularPercentualTotal();
    P("EditPercSTP", stp);
    const bool formado = EscreverPrecos(p, "EditVlPrecoIdealMG");
    // With no ideal price formed, the zero-margin price shows 0 as well.
    V("EditVlPMZ", formado ? p.CalcularCustoTotal() : 0);

    ApresentarValores({"Comissao", "FreteSaida", "Comercial", "OutrasDespVenda", "ICMS", "IPISaida", "Pis", "Cofins",
                       "IRPJ", "CSLL", "DespFixa", "STP", "MargemIdeal"});
    Concluir(stp, p.MargemIdeal);
}

void TFormPrecoItemold::ApresentarValores(std::initializer_list<const char*> figuras)
{
    const char* precos[] = {"EditVlPrecoIdealMG", "EditVlPrecoFuturo", "EditVlPrecoAtual"};
    // The bound keeps the index inside the array: below 0 it falls back to the ideal price, above
    // 2 to the current one.
    const double b = N(precos[qBound(0, Apresentacao(), 2)]);
    // Each name forms two edit names: "ICMS" gives EditPercICMS and EditVlICMS, so both must exist
    // in the dialog. With 12 % over a presented price of 80, EditVlICMS gets 9.60. The temporary
    // strings live until the call returns, which keeps the constData pointers valid.
    for (const char* x : figuras)
        Sobre(("EditPerc" + QByteArray(x)).constData(), ("EditVl" + QByteArray(x)).constData(), b);
    // Discount and increase are taken over the current price, whichever price is presented.
    Sobre("EditPercDesc", "EditVlDesc", N("EditVlPrecoAtual"));
    Sobre("EditPercAum", "EditVlAum", N("EditVlPrecoAtual"));
}

void TFormPrecoItemold::Concluir(double stp, double margemIdeal)
{
    MarcarAvisos("EditVlPrecoIdealMG");
    // The picture is of the price presented: the ideal one's margin, or the future or current price's own, so a
    // changed price moves it.
    const int apresentacao = Apresentacao();
    AtualizarGrafico(stp, apresentacao == 1   ? N("EditPercMargemFuturo")
                          : apresentacao == 2 ? N("EditPercMargemAtual")
                                              : margemIdeal);
    HabilitarCreditoICMSOculto();
}

} // namespace tavoren
