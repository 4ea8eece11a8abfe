/*
 * Prints a one-page summary of sales, setting invoices and approved orders beside the part sold to
 * holders of a CPF. A click reads the four sums from the database first and then passes them to
 * the drawing, which works out the percentages and the forecast and queries only the company's
 * city. The invoices follow the period on the screen; the orders are counted by their present
 * status, whatever their date.
 */
#include "UnRelTotalVenCpf.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "reports/PaginaRelatorio.h"
#include "reports/UnDMImpressao.h"

#include <QDateEdit>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

namespace tavoren {

namespace {

// Brazilian format with two decimals whatever the system locale: 1234.5 becomes 1.234,50.
QString Valor(double v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

// Takes the first column of the first row, so the statement must put its total there.
double Soma(const QString& sql, const QVariantList& valores)
{
    TQuery q(sql);
    q.Open(valores);
    return q.IsEmpty() ? 0.0 : q.Fields(0).AsFloat();
}

} // namespace

TTotaisVendaCPF LerTotaisVendaCPF(const QDate& De, const QDate& Ate, int Empresa)
{
    // The %1 is a slot for an extra join, left empty for the overall total. Both ends of the
    // period are included, and the cast drops the time of day, so an invoice entered late on the
    // last day still counts.
    static const QString notas = QStringLiteral(
        "select coalesce(sum(nfvc), 0) from nf join opnf on opnfesp = 'NF' and opnftopnfcod = 'VE' and opnfsta in "
        "('GC','C') and opnfcod = nfopnfcod %1 where cast(nfdlan as date) between :0 and :1 and nfempparcod = :2 "
        "and nfsta <> 'EX'");
    static const QString pedidos = QStringLiteral(
        "select coalesce(sum(pvvtate), 0) from pv join opnf on opnfesp = 'NF' and %1 and opnfsta in ('GC','C') and "
        "opnfcod = pvopnfcod %2 where pvsta in ('AA','MT','FN','MP') and pvempparcod = :0");
    // A CPF has 11 digits and a CNPJ 14, so the length tells them apart as long as the number is
    // stored without punctuation.
    const QString cpfNota = QStringLiteral("join par on nfparcod = parcod and length(parcnpjcpf) <= 11");
    const QString cpfPedido = QStringLiteral("join par on pvcliparcod = parcod and length(parcnpjcpf) <= 11");
    TTotaisVendaCPF t;
    t.T1 = Soma(notas.arg(QString()), {De, Ate, Empresa});
    t.T2 = Soma(notas.arg(cpfNota), {De, Ate, Empresa});
    t.T3 = Soma(pedidos.arg(QStringLiteral("opnftopnfcod = 'VE'"), QString()), {Empresa});
    t.T4 = Soma(pedidos.arg(QStringLiteral("opnfnat = 'S' and opnftopnfcod <> 'AJ'"), cpfPedido), {Empresa});
    return t;
}

// For example, 25 out of 200 gives "12,50 %".
QString PercentualCPF(double Parte, double Base)
{
    // A base of 0 has no share to show; the page says 0,00 % rather than stop.
    return Valor(Base == 0 ? 0.0 : Parte / Base * 100) + QStringLiteral(" %");
}

// The screen is built before its date editors are touched. Both start at the server's current
// date, so the workstation's clock doesn't matter.
TFormRelTotalVenCPF::TFormRelTotalVenCPF(QWidget* parent) : TFormBase(parent)
{
    Tela.Construir(AreaCliente(), DeclaracaoFormRelTotalVenCPF());
    const QDate hoje = ObterDataHoraServidor().date();
    DtmI->setDate(hoje);
    DtmF->setDate(hoje);
}

void TFormRelTotalVenCPF::ToolButton1Click()
{
    // Read before the report starts and captured by value, so redrawing the page doesn't run the
    // sums again. The drawing also uses the form's date editors for the heading, so the form must
    // still exist then.
    const TTotaisVendaCPF t = LerTotaisVendaCPF(DtmI->date(), DtmF->date(), Sessao().Empresa);
    DMImpressao().ExecutarRelatorioA4(
        QStringLiteral("RvSystem1"), [this, t](QPdfWriter& pdf, QPainter& p) { Desenhar(pdf, p, t); }, true);
}

// Positions are in centimetres, and y is the running height that each step moves down. The rules
// reach x = 28, which fits only along the 29.7 cm side of an A4 sheet.
void TFormRelTotalVenCPF::Desenhar(QPdfWriter& Pdf, QPainter& Pintor, const TTotaisVendaCPF& T)
{
    TPaginaRelatorio pag(Pdf, Pintor);
    double y = 0.3;
    pag.FonteCm(10, false);
    const double linha = pag.AlturaLinhaCm();
    // Here x is the right edge: a text 3 cm wide placed at 15.0 starts at 12.0, which lines up the
    // amounts.
    const auto direita = [&](double x, double yy, const QString& texto) { pag.TextoCm(x - pag.LarguraCm(texto), yy, texto); };
    const auto duplo = [&] {
        pag.TracoCm(0.3, 28.0, y);
        y += 0.05;
        pag.TracoCm(0.3, 28.0, y);
        y += 0.07;
    };
    pag.TracoCm(0.3, 28.0, y);
    y += 0.1;
    pag.FonteCm(10, true);
    pag.TextoCm(0.3, y, QStringLiteral("Relatório Total de Vendas para CPF"));
    pag.FonteCm(10, false);
    TQuery cidade(QStringLiteral("select mundes from par join mun on parcod = :0 and parmuncod = muncod"));
    cidade.Open(Sessao().Empresa);
    const QDate hoje = ObterDataHoraServidor().date();
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    // The month name is taken from the Brazilian locale, because the date's own formatting
    // wouldn't ensure Portuguese.
    direita(28.2, y, (cidade.IsEmpty() ? QString() : cidade.Fields(0).AsString()) + QStringLiteral(", ") +
                         hoje.toString(QStringLiteral("dd")) + QStringLiteral(" de ") + br.monthName(hoje.month()) +
                         QStringLiteral(" de ") + hoje.toString(QStringLiteral("yyyy")));
    y += linha;
    direita(28.0, y, QStringLiteral("Pagina: 0001"));
    y += linha;
    duplo();
    pag.FonteCm(10, true);
    // The full text takes 34 characters, so the cut at 50 doesn't shorten it.
    pag.TextoCm(0.3, y, (QStringLiteral("Periodo: ") + DtmI->date().toString(QStringLiteral("dd/MM/yyyy")) +
                         QStringLiteral(" até ") + DtmF->date().toString(QStringLiteral("dd/MM/yyyy")))
                            .left(50));
    y += 2 * linha;
    const auto item = [&](const QString& rotulo, double valor, const QString& percentual = {}) {
        pag.FonteCm(10, true);
        pag.TextoCm(0.3, y, rotulo);
        pag.FonteCm(10, false);
        direita(15.0, y, Valor(valor));
        if (!percentual.isEmpty())
            direita(20.0, y, percentual);
        y += linha;
    };
    item(QStringLiteral("Total de Notas Fiscais Faturadas: "), T.T1);
    item(QStringLiteral("Total de Notas Fiscais Faturadas para CPF: "), T.T2, PercentualCPF(T.T2, T.T1));
    y += 2 * linha;
    item(QStringLiteral("Total de Pedidos Aprovados até o momento: "), T.T3);
    item(QStringLiteral("Total de Pedidos Aprovados até o momento para CPF: "), T.T4, PercentualCPF(T.T4, T.T3));
    y += 2 * linha;
    // The forecast adds invoices and orders, and its share is worked out from the sums, not from
    // the two percentages above: 100 + 50 out of 1000 + 500 is 10,00 %.
    item(QStringLiteral("Previsão de Faturamento até o momento : "), T.T1 + T.T3);
    item(QStringLiteral("Previsão de Faturamento até o momento para CPF: "), T.T2 + T.T4,
         PercentualCPF(T.T2 + T.T4, T.T1 + T.T3));
    duplo();
}

} // namespace tavoren
