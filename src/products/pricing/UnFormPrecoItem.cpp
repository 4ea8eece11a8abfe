#include "UnFormPrecoItem.h"

#include "CompCtrl.h"
#include "DataSet.h"
#include "EventosConsulta.h"
#include "EventosControle.h"
#include "EventosMensagem.h"
#include "EventosTela.h"
#include "EventosTexto.h"
#include "FormatoNumero.h"
#include "UnPercValorEdits.h"
#include "ProvedorRespostas.h"
#include "UnPoliticaCusto.h"
#include "UnPoliticaPreco.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDate>
#include <QVBoxLayout>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormPrecoItem();

namespace {

// The entry costs and credits kept as a percentage of the purchase value: their values follow it.
constexpr std::pair<const char*, const char*> kParesEntrada[] = {
    {"EditPercFreteNFEntrada", "EditVlFreteNFEntrada"}, {"EditPercIPIEntrada", "EditVlIPIEntrada"},
    {"EditPercST", "EditVlST"}, {"EditPercOutrasDespEntrada", "EditVlOutrasDespEntrada"},
    {"EditPercOutrasDespCompra", "EditVlOutrasDespCompra"}, {"EditPercNFDesc", "EditVlNFDesc"},
    {"EditPercCredICMS", "EditVlCredICMS"}, {"EditPercBenefICMS", "EditVlBenefICMS"},
    {"EditPercCredPisCofins", "EditVlCredPisCofins"}};

constexpr std::pair<const char*, const char*> kParesVenda[] = {
    {"EditPercComissao", "EditVlComissao"}, {"EditPercFreteSaida", "EditVlFreteSaida"},
    {"EditPercComercial", "EditVlComercial"}, {"EditPercOutrasDespVenda", "EditVlOutrasDespVenda"},
    {"EditPercICMS", "EditVlICMS"}, {"EditPercPis", "EditVlPis"}, {"EditPercCofins", "EditVlCofins"},
    {"EditPercDespFixa", "EditVlDespFixa"}, {"EditPercMargemIdeal", "EditVlMargemIdeal"}};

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

TFormPrecoItem::TFormPrecoItem(QWidget* parent) : TFormPrecoItemBase(parent), Tela(this)
{
    setObjectName("FormPrecoItem");
    auto* area = new QWidget(this);
    Tela.Construir(area, DeclaracaoFormPrecoItem());
    setWindowTitle(QStringLiteral("Preficificar Item [v24.08.20.01]"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(area);
    l->addWidget(PainelBotoes());
    for (QCheckBox* c : {cbAproveitaCred, cbAproveitaCredPisCofins, cbAproveitaCredIPI}) {
        c->setChecked(true);
        connect(c, &QCheckBox::clicked, this, [this] {
            HabilitarCreditos();
            Calcular();
        });
    }
    SetApresentacao(0);

    for (const char* n : kDecimais)
        TCompCtrl::Create(E(n))->FiltrarDecimal();
    // The purchase value keeps its entry text; the price edits recalculate on leaving.
    auto* compra = TEventosControle::De(E("EditVlCompra"));
    compra->OnEnter = [this](QWidget* w) {
        DestacarCorCampo(w);
        m_vlCompraEntrada = E("EditVlCompra")->text();
    };
    compra->OnExit = [this](QWidget* w) {
        RestaurarCorCampo(w);
        EditVlCompraExit();
    };
    for (const char* n : {"EditPIPercIPIVenda", "EditVlPrecoAtual"}) {
        auto* ev = TEventosControle::De(E(n));
        ev->OnExit = [this](QWidget* w) {
            RestaurarCorCampo(w);
            Calcular();
        };
    }
    for (const auto& [perc, valor] : kParesEntrada)
        CriarPares(E("EditVlCompra"), {{E(perc), E(valor)}});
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
    for (const auto& i : informacoes)
        connect(Tela.Controle<QAbstractButton>(i.botao), &QAbstractButton::clicked, this,
                [this, i] { Informar(i.texto, i.perc, i.valor); });
}

int TFormPrecoItem::Apresentacao() const
{
    return findChild<QWidget*>("rgAprValores")->property("ItemIndex").toInt();
}

void TFormPrecoItem::SetApresentacao(int item)
{
    findChild<QAbstractButton*>(item == 0 ? "rgAprValores_0" : "rgAprValores_1")->click();
}

void TFormPrecoItem::Informar(const char* texto, const char* percentual, const char* valor)
{
    MostrarMensagem(QString::fromUtf8(texto) + E(percentual)->text() + "\r\n - Vl.: " + E(valor)->text(),
                    tmInformacao);
}

// A new purchase value carries the entry values kept as percentages along.
void TFormPrecoItem::EditVlCompraExit()
{
    if (E("EditVlCompra")->text() != m_vlCompraEntrada)
        for (const auto& [perc, valor] : kParesEntrada)
            Sobre(perc, valor, N("EditVlCompra"));
    Calcular();
}

void TFormPrecoItem::HabilitarCreditos()
{
    const QColor janela = palette().color(QPalette::Base);
    HabilitarCamposCor({E("EditFinalPercCredICMS"), E("EditFinalVlCredICMS")}, cbAproveitaCred->isChecked(), janela);
    HabilitarCamposCor({E("EditPercCredPisCofins"), E("EditVlCredPisCofins")}, cbAproveitaCredPisCofins->isChecked(),
                       janela);
    HabilitarCamposCor({E("EditPercCredIPI"), E("EditVlCredIPI")}, cbAproveitaCredIPI->isChecked(), janela);
}

void TFormPrecoItem::RecalcularPares()
{
    DispararSaidas({E("EditVlFreteNFEntrada"), E("EditVlIPIEntrada"), E("EditVlST"), E("EditVlOutrasDespEntrada"),
                    E("EditVlOutrasDespCompra"), E("EditVlNFDesc"), E("EditPercComissao"), E("EditPercComercial"),
                    E("EditPercMargemIdeal"), E("EditPercOutrasDespVenda")});
}

void TFormPrecoItem::CarregarUltimaEntrada()
{
    const QVariant r = AbrirConsultaValor(
        QStringLiteral("select estdtultentr, estnfultentr, estserieultentr, estforparcodultentr, pardes "
                       "from est left join par on parcod = estforparcodultentr "
                       "where estempparcod = :0 and estprocod = :1"),
        QVariantList{ObterCodigoEmpresa(), E("EditProcod")->text().trimmed().toLongLong()});
    const QVariantList c = r.toList();
    if (c.size() < 5) {
        for (const char* n : {"EditUltEntrData", "EditUltEntrNFNum", "EditUltEntrNFSerie", "EditUltEntrNFParCod",
                              "EditUltEntrPardes"})
            E(n)->clear();
        return;
    }
    E("EditUltEntrData")->setText(c[0].isNull() ? QString() : c[0].toDate().toString("dd/MM/yyyy"));
    E("EditUltEntrNFNum")->setText(c[1].toString());
    E("EditUltEntrNFSerie")->setText(c[2].toString());
    E("EditUltEntrNFParCod")->setText(c[3].toString());
    E("EditUltEntrPardes")->setText(c[4].toString());
}

void TFormPrecoItem::Calcular()
{
    // 1. Purchase and accounting cost: no product and no supplier, so no supplier rule applies.
    TPoliticaCusto custo(0, 0);
    custo.ValorItem = N("EditVlCompra");
    custo.ValorFrete = N("EditVlFreteNFEntrada");
    custo.ValorIPI = N("EditVlIPIEntrada");
    custo.ValorST = N("EditVlST");
    custo.ValorOutrasDesp = N("EditVlOutrasDespEntrada");
    custo.ValorOutrasDespForn = N("EditVlOutrasDespCompra");
    custo.ValorDesconto = N("EditVlNFDesc");
    custo.InformarValorICMS(N("EditFinalVlCredICMS"));
    custo.InformarValorICMSEfetivo(N("EditVlBenefICMS"));
    custo.InformarValorPisCofins(N("EditVlCredPisCofins"));
    custo.InformarValorIPI(N("EditVlCredIPI"));
    custo.InformarCreditaICMS(cbAproveitaCred->isChecked());
    custo.InformarCreditaPisCofins(cbAproveitaCredPisCofins->isChecked());
    custo.InformarCreditaIPI(cbAproveitaCredIPI->isChecked());
    const double custoCompra = custo.CalcularCustoCompra();
    V("EditCustoCompra", custoCompra);
    const double contabil = custo.CalcularCustoContabil();
    V("EditCustoContabil", contabil);
    V("EditPICustoContabil", contabil);

    // 2. The sale price policy.
    TPoliticaPreco p;
    p.Custo = N("EditCustoContabil");
    p.CustoCompra = custoCompra;
    p.Despesas.PercComissao = N("EditPercComissao");
    p.Despesas.PercFrete = N("EditPercFreteSaida");
    p.Despesas.PercComercial = N("EditPercComercial");
    p.Despesas.PercOutrasDespVenda = N("EditPercOutrasDespVenda");
    p.Impostos.PercICMS = N("EditPercICMS");
    p.Impostos.PercPIS = N("EditPercPis");
    p.Impostos.PercCOFINS = N("EditPercCofins");
    p.Impostos.PercIPI = N("EditPIPercIPIVenda");
    p.Previsao.PercIRPJ = N("EditPercIRPJ");
    p.Previsao.PercCSLL = N("EditPercCSLL");
    p.Previsao.PercDespFixa = N("EditPercDespFixa");
    p.MargemIdeal = N("EditPercMargemIdeal");
    p.PrecoFuturo = N("EditVlPrecoFuturo");
    p.PrecoAtual = N("EditVlPrecoAtual");

    const double cc = p.CalcularPercentualVariavel();
    const double pr = p.ObterPercDespesaFixa();
    P("EditPercSTP", p.CalcularPercentualTotal());
    P("EditPercCMV", cc);
    // Expenses, taxes and margin of 100 % or more form no ideal price: its figures show 0 and the reason.
    double pi = 0;
    QString recusa;
    try {
        pi = p.CalcularPrecoIdeal();
    } catch (const EPoliticaPreco& e) {
        recusa = QString::fromStdString(e.what());
    }
    E("EditPIVl")->setToolTip(recusa);
    const bool formado = recusa.isEmpty();
    V("EditVlPrecoIdealMG", pi);
    P("EditPercMarkupIdeal", formado ? p.CalcularMarkupIdeal() : 0);
    V("EditVlMarkupIdeal", formado ? p.CalcularValorMarkupIdeal() : 0);
    P("EditPercMargemFuturo", p.CalcularMargemFutura());
    V("EditVlMargemFuturo", p.CalcularValorMargemFutura());
    P("EditPercMarkupFuturo", p.CalcularMarkupFuturo());
    V("EditVlMarkupFuturo", p.CalcularValorMarkupFuturo());
    P("EditPercMargemAtual", p.CalcularMargemAtual());
    V("EditVlMargemAtual", p.CalcularValorMargemAtual());
    P("EditPercMarkupAtual", p.CalcularMarkupAtual());
    V("EditVlMarkupAtual", p.CalcularValorMarkupAtual());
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
    E("EditPIPercCustoContabil")->setText(
        FormatFloat(QStringLiteral("#,##0.0000"), formado ? p.CalcularPercCustoPrecoIdeal() : 0));

    // 3. Values over the presentation price.
    const bool ideal = Apresentacao() == 0;
    const double b = ideal ? N("EditVlPrecoIdealMG") : N("EditVlPrecoAtual");
    for (const char* x : {"Comissao", "FreteSaida", "Comercial", "OutrasDespVenda", "ICMS"})
        Sobre(("EditPerc" + QByteArray(x)).constData(), ("EditVl" + QByteArray(x)).constData(), b);
    const double icmsEfet = N("EditVlICMS") - N("EditFinalVlCredICMS");
    V("EditVlICMSEfet", icmsEfet > 0 ? icmsEfet : 0);
    Sobre("EditPercICMSOrig", "EditVlICMSOrig", b);
    CalcularPercentual(true, E("EditPercICMSEfet"), E("EditVlICMSEfet"), b);
    Sobre("EditPercPis", "EditVlPis", b);
    Sobre("EditPercCofins", "EditVlCofins", b);
    Sobre("EditPercDespFixa", "EditVlDespFixa", b);
    Sobre("EditPercSTP", "EditVlSTP", b);
    Sobre("EditPercCMV", "EditVlCMV", b);
    Sobre("EditPercMargemIdeal", "EditVlMargemIdeal", b);
    Sobre("EditPIPercIPIVenda", "EditPIVlIPIVenda", N("EditVlPrecoIdealMG"));
    Sobre("EditPAPercIPIVenda", "EditPAVlIPIVenda", N("EditVlPrecoAtual"));
    const bool sobreMargem =
        AbrirConsultaValor(QStringLiteral("select coalesce(empregtribcod,1) from emp where empparcod = :0"),
                           ObterCodigoEmpresa())
            .toInt() == 1;
    Sobre("EditPercIRPJ", "EditVlIRPJ", sobreMargem ? N("EditVlMargemIdeal") : N("EditVlPrecoIdealMG"));
    Sobre("EditPercCSLL", "EditVlCSLL", sobreMargem ? N("EditVlMargemIdeal") : N("EditVlPrecoIdealMG"));
    Sobre("EditPercIRPJAtual", "EditVlIRPJAtual", sobreMargem ? N("EditPAVlMargem") : N("EditVlPrecoAtual"));
    Sobre("EditPercCSLLAtual", "EditVlCSLLAtual", sobreMargem ? N("EditPAVlMargem") : N("EditVlPrecoAtual"));
    const double preco = ideal ? pi : p.PrecoAtual;
    V("EditPICMV", cc * preco / 100 + p.Custo);
    V("EditPIPMZ", p.CalcularPercentualTotal() * preco / 100 + p.Custo);
    Sobre("EditPIPercCCom", "EditPIVlCCom", b);
    Sobre("EditPIPercProv", "EditPIVlProv", b);
    Sobre("EditPercProv", "EditVlProv", b);

    // 4. Final prices, flexible range and net profit.
    V("EditPIVlPrecoFinal", finalIdeal);
    V("EditPAVlPrecoFinal", p.CalcularPrecoAtualComIPI());
    Sobre("EditPercDesc", "EditVlDesc", N("EditVlPrecoAtual"));
    Sobre("EditPercAum", "EditVlAum", N("EditVlPrecoAtual"));
    V("EditVlMargemFinalIdeal", N("EditVlMargemIdeal") - N("EditVlIRPJ") - N("EditVlCSLL"));
    V("EditPAVlMargemFinal", p.CalcularValorMargemAtual() - N("EditVlIRPJAtual") - N("EditVlCSLLAtual"));
    CalcularPercentual(true, E("EditPercMargemFinalIdeal"), E("EditVlMargemFinalIdeal"),
                       N("EditPIVl") - N("EditVlIRPJ") - N("EditVlCSLL"));
    CalcularPercentual(true, E("EditPAPercMargemFinal"), E("EditPAVlMargemFinal"),
                       N("EditVlPrecoAtual") - N("EditVlIRPJAtual") - N("EditVlCSLLAtual"));

    // 5. Warning colours; 6. the hidden ICMS credit edits.
    MarcarAbaixoReferencia("EditPercMargemFuturo", "EditPercMargemIdeal");
    MarcarAbaixoReferencia("EditPercMargemAtual", "EditPercMargemIdeal");
    MarcarAbaixoReferencia("EditPercMarkupFuturo", "EditPercMarkupIdeal");
    MarcarAbaixoReferencia("EditPercMarkupAtual", "EditPercMarkupIdeal");
    MarcarAbaixoReferencia("EditVlPrecoFuturo", "EditVlPrecoIdealMG");
    MarcarAbaixoReferencia("EditVlPrecoAtual", "EditVlPrecoIdealMG");
    HabilitarCamposCor({E("EditPercCredICMS"), E("EditVlCredICMS")},
                       cbAproveitaCred->isChecked() && N("EditPercBenefICMS") <= 0, palette().color(QPalette::Base));
}

} // namespace tavoren
