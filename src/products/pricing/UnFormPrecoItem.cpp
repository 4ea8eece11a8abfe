/*
 * Works out an item's price formation in a single pass over the dialog's edits, which hold both
 * the inputs and the results. Calcular goes from costs to a price policy, from the policy to ideal
 * and current prices, then to amounts over the presented price and finally to taxes and net
 * margin. Later steps read edits written by earlier ones, so their order matters. One class serves
 * both the plain and the import screen, switched by m_importacao. The import dialog adds its own
 * percentage/value pairs, which rest on different bases.
 */
#include "UnFormPrecoItem.h"

#include "UnPercValorEdits.h"
#include "framework/data/Arredondamento.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnPoliticaPreco.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "products/policies/UnPoliticaCusto.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDate>
#include <QVBoxLayout>

#include <memory>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormPrecoItem();
const TDeclaracaoTela& DeclaracaoFormPrecoItemDRE();

namespace {

// The percentage edit comes first in each pair, the order in which CriarPares unpacks them.
constexpr std::pair<const char*, const char*> kParesVenda[] = {
    {"EditPercComissao", "EditVlComissao"}, {"EditPercFreteSaida", "EditVlFreteSaida"},
    {"EditPercComercial", "EditVlComercial"}, {"EditPercOutrasDespVenda", "EditVlOutrasDespVenda"},
    {"EditPercICMS", "EditVlICMS"}, {"EditPercPis", "EditVlPis"}, {"EditPercCofins", "EditVlCofins"},
    {"EditPercDespFixa", "EditVlDespFixa"}, {"EditPercMargemIdeal", "EditVlMargemIdeal"}};

// The constructor looks up each of these names on both screens, so both declarations must contain
// them.
constexpr const char* kDecimais[] = {
    "EditVlCompra", "EditVlFreteNFEntrada", "EditVlIPIEntrada", "EditVlST", "EditVlOutrasDespEntrada",
    "EditVlOutrasDespCompra", "EditVlNFDesc", "EditCustoCompra", "EditFinalVlCredICMS", "EditVlCredPisCofins",
    "EditVlCredIPI", "EditCustoContabil", "EditPercFreteNFEntrada", "EditPercIPIEntrada", "EditPercST",
    "EditPercOutrasDespEntrada", "EditPercOutrasDespCompra", "EditPercNFDesc", "EditFinalPercCredICMS",
    "EditPercCredPisCofins", "EditPercCredIPI", "EditPercComissao", "EditPercFreteSaida", "EditPercComercial",
    "EditPercOutrasDespVenda", "EditPercICMS", "EditPercPis", "EditPercCofins", "EditPercDespFixa",
    "EditPercMargemIdeal", "EditPercIRPJ", "EditPercCSLL", "EditVlPrecoAtual", "EditPercIRPJAtual",
    "EditPercCSLLAtual", "EditPercDesc", "EditPercAum", "EditPIPercIPIVenda"};

} // namespace

TFormPrecoItem::TFormPrecoItem(QWidget* parent) : TFormPrecoItem(parent, false) {}

TFormPrecoItem::TFormPrecoItem(QWidget* parent, bool importacao) : TFormPrecoItemBase(parent), m_importacao(importacao)
{
    setObjectName(importacao ? "FormPrecoItemDRE" : "FormPrecoItem");
    // The entry pairs over the purchase value are made only for the plain dialog. The import
    // constructor ties the same edits to other bases, and creating both would link one edit to two
    // bases.
    Montar(importacao ? DeclaracaoFormPrecoItemDRE() : DeclaracaoFormPrecoItem(), !importacao);
    setWindowTitle(importacao ? QStringLiteral("Preficificar Item DRE [v22.12.28.01]")
                              : QStringLiteral("Preficificar Item [v24.08.20.01]"));
    for (const char* n : kDecimais)
        TCompCtrl::Create(E(n))->FiltrarDecimal();
    // These two edits belong to no percentage/value pair, so leaving them has to trigger the
    // recalculation directly.
    RecalcularAoSair({"EditPIPercIPIVenda", "EditVlPrecoAtual"});
    // The ideal price is the base of these pairs, although Calcular may show their values over the
    // current price when that one is selected.
    for (const auto& [perc, valor] : kParesVenda)
        CriarPares(E("EditVlPrecoIdealMG"), {{E(perc), E(valor)}});

    const struct {
        const char* botao;
        const char* texto;
        const char* perc;
        const char* valor;
    } informacoes[] = {
        {"SpeedButton1", "** Valores efetivos considerando beneficios e descontando o crédito de ICMS\r\n - Aliq.: ",
         "EditPercICMSEfet", "EditVlICMSEfet"},
        {"SpeedButton3", "** Valor referente ao Cred. de ICMS:\r\n - Aliq.: ", "EditFinalPercCredICMSEfet",
         "EditFinalVlCredICMSEfet"},
        {"SpeedButton2", "** Valor referente ao ICMS de:\r\n - Aliq.: ", "EditPercICMSOrig", "EditVlICMSOrig"}};
    // Each entry is captured by value because the table disappears when the constructor returns;
    // its pointers refer to string literals, which stay valid.
    for (const auto& i : informacoes)
        connect(Tela.Controle<QAbstractButton>(i.botao), &QAbstractButton::clicked, this,
                [this, i] { Informar(i.texto, i.perc, i.valor); });
}

// Shows the edits' text as it stands, that is, the figures left by the last Calcular.
void TFormPrecoItem::Informar(const char* texto, const char* percentual, const char* valor)
{
    MostrarMensagem(QString::fromUtf8(texto) + E(percentual)->text() + "\r\n - Vl.: " + E(valor)->text(),
                    tmInformacao);
}

// Recalculates everything on each call instead of tracking what changed. Values written with V are
// read back with N from their text, so the steps that do so work with four decimals.
void TFormPrecoItem::Calcular()
{
    // 0. Imports: the customs value, the IPI base and the import ICMS base.
    double encargos = 0;
    // The order follows the dependencies: the customs value enters the IPI base, and both the
    // customs value and the charges enter the ICMS base. That last base contains its own tax,
    // hence the division. With charges and customs value adding up to 820 and a rate of 18, it is
    // 820 / 0.82 = 1000, and 18% of 1000 is the missing 180.
    if (m_importacao) {
        V("EditVlAduaneiro", N("EditVlCompra") + N("EditVlFreteNFEntrada"));
        V("EditBCIPI", N("EditVlAduaneiro") + N("EditVlII"));
        const double bc = (N("EditVlAduaneiro") + N("EditVlSiscomex") + N("EditVlII") + N("EditVlIPIEntrada") +
                           N("EditVlImpPis") + N("EditVlImpCofins") + N("EditVlMarMerc")) /
                          (1 - N("EditAliqICMS") / 100);
        E("EditBCICMS")->setText(FormatFloat(QStringLiteral("#0.00"), ArredondarValor(bc, 2)));
        // Freight and IPI are left out of this sum because CalcularCustos reads them from their
        // own edits; adding them here would count them twice.
        for (const char* x : {"EditVlSiscomex", "EditVlMarMerc", "EditVlII", "EditVlImpPis", "EditVlImpCofins",
                              "EditVlImpICMS"})
            encargos += N(x);
    }
    // 1. Purchase and accounting cost.
    const double custoCompra =
        CalcularCustos(m_importacao ? "EditVlCredICMS" : "EditFinalVlCredICMS", encargos);
    E("EditPICustoContabil")->setText(E("EditCustoContabil")->text());

    // 2. The sale price policy.
    const TPoliticaPreco p = PoliticaVenda(custoCompra, "EditPIPercIPIVenda", !m_importacao);

    // Both rates stay in doubles at full precision for the formulas further down, while the edits
    // receive them with two decimals.
    const double cc = p.CalcularPercentualVariavel();
    const double pr = p.ObterPercDespesaFixa();
    P("EditPercSTP", p.CalcularPercentualTotal());
    P("EditPercCMV", cc);
    // EscreverPrecos must run before the next line, since it writes the ideal price that pi reads.
    // When the policy refuses to form a price, the ideal price becomes 0 and the reason appears as
    // the tooltip of EditPIVl.
    const bool formado = EscreverPrecos(p, "EditPIVl");
    const double pi = N("EditVlPrecoIdealMG");
    // The ideal price with IPI is asked for only when an ideal price was formed; otherwise 0 is
    // shown.
    const double finalIdeal = formado ? p.CalcularPrecoIdealComIPI() : 0;
    V("EditPIVlPrecoFinal", finalIdeal);
    P("EditPercProv", pr);
    P("EditPIPercProv", pr);
    P("EditPIPercCCom", cc);
    V("EditPIVl", pi);
    P("EditPAPercMargem", p.CalcularMargemAtual());
    V("EditPAVlMargem", p.CalcularValorMargemAtual());
    P("EditPAPercMark", p.CalcularMarkupAtual());
    V("EditPAVlMark", p.CalcularValorMarkupAtual());
    // Formatted here directly because P would keep only two decimals.
    E("EditPIPercCustoContabil")->setText(
        FormatFloat(QStringLiteral("#,##0.0000"), formado ? p.CalcularPercCustoPrecoIdeal() : 0));

    // 3. Values over the presentation price.
    const bool ideal = Apresentacao() == 0;
    const double b = ideal ? N("EditVlPrecoIdealMG") : N("EditVlPrecoAtual");
    // Turns each percentage into an amount over the presented price: a commission of 5% over 200
    // gives 10.
    for (const char* x : {"Comissao", "FreteSaida", "Comercial", "OutrasDespVenda", "ICMS"})
        Sobre(("EditPerc" + QByteArray(x)).constData(), ("EditVl" + QByteArray(x)).constData(), b);
    // The ICMS really borne is the sale's ICMS less the entry credit, and it does not go below
    // zero: 36 with a credit of 20 gives 16, while 36 with a credit of 40 gives 0. It needs
    // EditVlICMS from the loop above.
    const double icmsEfet = N("EditVlICMS") - N("EditFinalVlCredICMS");
    V("EditVlICMSEfet", icmsEfet > 0 ? icmsEfet : 0);
    Sobre("EditPercICMSOrig", "EditVlICMSOrig", b);
    // Runs the other way from its neighbours: the amount is known and the percentage comes from
    // it, so 16 over 200 gives 8%.
    CalcularPercentual(true, E("EditPercICMSEfet"), E("EditVlICMSEfet"), b);
    Sobre("EditPercPis", "EditVlPis", b);
    Sobre("EditPercCofins", "EditVlCofins", b);
    Sobre("EditPercDespFixa", "EditVlDespFixa", b);
    Sobre("EditPercSTP", "EditVlSTP", b);
    Sobre("EditPercCMV", "EditVlCMV", b);
    Sobre("EditPercMargemIdeal", "EditVlMargemIdeal", b);
    // The ideal and the current IPI each rest on their own price, whichever price is being
    // presented.
    Sobre("EditPIPercIPIVenda", "EditPIVlIPIVenda", N("EditVlPrecoIdealMG"));
    Sobre("EditPAPercIPIVenda", "EditPAVlIPIVenda", N("EditVlPrecoAtual"));
    // A result of 1 puts IRPJ and CSLL over the margin, any other result over the price. With a
    // rate of 1.2%, a price of 200 and a margin of 40, that is 0.48 against 2.40. The margin edits
    // used below must already be written by this point.
    const bool sobreMargem =
        AbrirConsultaValor(QStringLiteral("select f_regime_tributacao(:0)"),
                           ObterCodigoEmpresa())
            .toInt() == 1;
    Sobre("EditPercIRPJ", "EditVlIRPJ", sobreMargem ? N("EditVlMargemIdeal") : N("EditVlPrecoIdealMG"));
    Sobre("EditPercCSLL", "EditVlCSLL", sobreMargem ? N("EditVlMargemIdeal") : N("EditVlPrecoIdealMG"));
    Sobre("EditPercIRPJAtual", "EditVlIRPJAtual", sobreMargem ? N("EditPAVlMargem") : N("EditVlPrecoAtual"));
    Sobre("EditPercCSLLAtual", "EditVlCSLLAtual", sobreMargem ? N("EditPAVlMargem") : N("EditVlPrecoAtual"));
    const double preco = ideal ? pi : p.PrecoAtual;
    // The variable expenses at this price plus the accounting cost: 20% of 200 plus a cost of 100
    // gives 140. The next line does the same with the policy's total percentage.
    V("EditPICMV", cc * preco / 100 + p.Custo);
    V("EditPIPMZ", p.CalcularPercentualTotal() * preco / 100 + p.Custo);
    Sobre("EditPIPercCCom", "EditPIVlCCom", b);
    Sobre("EditPIPercProv", "EditPIVlProv", b);
    Sobre("EditPercProv", "EditVlProv", b);

    // 4. Final prices, flexible range and net profit.
    V("EditPIVlPrecoFinal", finalIdeal);
    V("EditPAVlPrecoFinal", p.CalcularPrecoAtualComIPI());
    // The discount and increase limits are measured from the current price, even when the ideal
    // price is presented.
    Sobre("EditPercDesc", "EditVlDesc", N("EditVlPrecoAtual"));
    Sobre("EditPercAum", "EditVlAum", N("EditVlPrecoAtual"));
    // Net margin is the margin less IRPJ and CSLL, so it has to follow the lines that write those
    // amounts.
    V("EditVlMargemFinalIdeal", N("EditVlMargemIdeal") - N("EditVlIRPJ") - N("EditVlCSLL"));
    V("EditPAVlMargemFinal", p.CalcularValorMargemAtual() - N("EditVlIRPJAtual") - N("EditVlCSLLAtual"));
    // The base is the price after the two taxes, not the full price. For a price of 200, a margin
    // of 40 and taxes of 2.40 and 2.00, the net margin of 35.60 is taken over 195.60, which gives
    // 18.20%.
    CalcularPercentual(true, E("EditPercMargemFinalIdeal"), E("EditVlMargemFinalIdeal"),
                       N("EditPIVl") - N("EditVlIRPJ") - N("EditVlCSLL"));
    CalcularPercentual(true, E("EditPAPercMargemFinal"), E("EditPAVlMargemFinal"),
                       N("EditVlPrecoAtual") - N("EditVlIRPJAtual") - N("EditVlCSLLAtual"));

    // 5. Warning colours; 6. the hidden ICMS credit edits.
    MarcarAvisos("EditVlPrecoIdealMG");
    HabilitarCreditoICMSOculto();
}

// Passing true to the base skips the entry pairs over the purchase value, so those edits get their
// pairs here. Freight rests on the purchase value, IPI on the customs value plus II, most other
// costs, credits and charges on the customs value, and import ICMS on its own base.
TFormPrecoItemDRE::TFormPrecoItemDRE(QWidget* parent) : TFormPrecoItem(parent, true)
{
    CriarPares(E("EditVlCompra"), {{E("EditPercFreteNFEntrada"), E("EditVlFreteNFEntrada")}});
    CriarPares(E("EditBCIPI"), {{E("EditPercIPIEntrada"), E("EditVlIPIEntrada")}});
    CriarPares(E("EditVlAduaneiro"),
               {{E("EditPercST"), E("EditVlST")},
                {E("EditPercOutrasDespEntrada"), E("EditVlOutrasDespEntrada")},
                {E("EditPercOutrasDespCompra"), E("EditVlOutrasDespCompra")},
                {E("EditPercNFDesc"), E("EditVlNFDesc")},
                {E("EditPercCredICMS"), E("EditVlCredICMS")},
                {E("EditPercBenefICMS"), E("EditVlBenefICMS")},
                {E("EditPercCredPisCofins"), E("EditVlCredPisCofins")},
                {E("EditPercSiscomex"), E("EditVlSiscomex")},
                {E("EditPercMarMerc"), E("EditVlMarMerc")},
                {E("EditPercII"), E("EditVlII")},
                {E("EditPercImpPis"), E("EditVlImpPis")},
                {E("EditPercImpCofins"), E("EditVlImpCofins")}});
    CriarPares(E("EditBCICMS"), {{E("EditPercImpICMS"), E("EditVlImpICMS")}});
    // A changed customs value carries the entry values along over the purchase value, as the purchase value does;
    // Calcular then sets it back to purchase value + freight.
    auto aduaneiro = std::make_shared<QString>();
    // The text seen on entering is shared by the two handlers, which outlive this constructor, so
    // it is kept in a shared pointer that they own together.
    auto* ev = TEventosControle::De(E("EditVlAduaneiro"));
    ev->OnEnter = [this, aduaneiro](QWidget*) { *aduaneiro = E("EditVlAduaneiro")->text(); };
    ev->OnExit = [this, aduaneiro](QWidget*) {
        if (E("EditVlAduaneiro")->text() != *aduaneiro)
            AplicarPercentuaisEntrada();
        Calcular();
    };
}

// The import charges follow the ordinary entry costs, since freight is part of the customs value
// they are measured against. Import ICMS goes last because its base adds up the charges before it.
void TFormPrecoItemDRE::RecalcularPares()
{
    TFormPrecoItemBase::RecalcularPares();
    DispararSaidas({E("EditVlSiscomex"), E("EditVlMarMerc"), E("EditVlII"), E("EditVlImpPis"), E("EditVlImpCofins"),
                    E("EditVlImpICMS")});
}

// Where the item's other import expenses came from, as the database writes them (the product's first stock row).
void TFormPrecoItemDRE::MostrarOrigemDespesas()
{
    // Returns an SQL expression that prints one label and one amount. The coalesce matters beyond
    // showing a zero: in SQL a null joined with || makes the whole text null, so one empty column
    // would blank the entire message.
    auto linha = [](const char* rotulo, const char* coluna) {
        return QStringLiteral("'%1' || trim(to_char(coalesce(%2, 0), '999G999G990D99'))")
            .arg(QString::fromUtf8(rotulo), QLatin1String(coluna));
    };
    const QStringList linhas = {linha("1) Frete Porto: ", "estvlfreteportoultentr"),
                                linha("2) Frete Cliente: ", "estvlfreteclienteultentr"),
                                linha("3) Seguro Internacional: ", "estvlseguroultentr"),
                                linha("4) Armazenagem: ", "estvlarmazenagemultentr"),
                                linha("5) Assessoria Técnica: ", "estvlassessoriaultentr"),
                                linha("6) Taxas Dest. (BRL): ", "estvltaxadestbrultentr"),
                                linha("7) Taxas Dest. (USD): ", "estvltaxadestusdultentr"),
                                linha("8) Taxa Bancária: ", "estvltaxabancultentr"),
                                linha("9) Tx. Subscrição: ", "estvltaxanimmbtriultentr"),
                                linha("10) Tx. Transação: ", "estvltaxanimmbmenultentr")};
    // The labels and column names placed in the statement are the constants above; the product
    // code is passed as a parameter, rounded to a whole number after the decimal conversion.
    const QString mens =
        AbrirConsultaValor(QStringLiteral("select '.: ORIGEM DAS DESPESAS :.' || chr(10) || %1 as mens from est "
                                          "where estprocod = :0 order by estempparcod limit 1")
                               .arg(linhas.join(QStringLiteral(" || chr(10) || "))),
                           qRound64(N("EditProcod")))
            .toString();
    MostrarMensagem(mens, tmInformacao);
}

} // namespace tavoren
