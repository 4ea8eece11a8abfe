#include "UnDMMapa.h"

#include "UnMapaSeparacao.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "reports/UnDMImpressao.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

namespace tavoren {

TDMMapa& DMMapa()
{
    static TDMMapa modulo;
    return modulo;
}

namespace {

// The run of one map report: the current line position Y in centimetres, the page, the cells and rules.
class TRelatorioMapa {
public:
    TRelatorioMapa(QPdfWriter& pdf, QPainter& pintor, const TDMMapa& mapa) : m_pdf(pdf), m_p(pintor), m_mapa(mapa) {}

    int Desenhar();

private:
    double cm(double v) const { return v * m_pdf.resolution() / 2.54; }
    double alturaLinha() const { return QFontMetricsF(m_p.font(), &m_pdf).height() * 2.54 / m_pdf.resolution(); }
    void fonte(int tamanho, bool negrito)
    {
        QFont f(QStringLiteral("Verdana"));
        f.setPointSizeF(tamanho);
        f.setBold(negrito);
        m_p.setFont(f);
    }
    // A text cell: drawn when the line is above the bottom limit, else on a new page.
    void celula(const QString& texto, int tamanho, bool negrito, bool avancar, double x)
    {
        if (!(kLimite > m_y))
            novaPagina();
        fonte(tamanho, negrito);
        m_p.drawText(QPointF(cm(x), cm(m_y) + QFontMetricsF(m_p.font(), &m_pdf).ascent()), texto);
        if (avancar)
            m_y += alturaLinha();
    }
    void traco()
    {
        m_p.setPen(QPen(Qt::black, 2));
        m_p.drawLine(QPointF(cm(0.3), cm(m_y)), QPointF(cm(40), cm(m_y)));
        m_y += alturaLinha();
    }
    void novaPagina()
    {
        traco();
        ++m_pagina;
        m_pdf.newPage();
        cabecalho();
    }
    void cabecalho();
    void testarFim()
    {
        if (m_y >= kLimite)
            novaPagina();
    }

    static constexpr double kLimite = 27;
    QPdfWriter& m_pdf;
    QPainter& m_p;
    const TDMMapa& m_mapa;
    double m_y = 0.3;
    int m_pagina = 1;
    QString m_emissao;
};

void TRelatorioMapa::cabecalho()
{
    m_y = 0.3;
    traco();
    celula(ObterNomeFantasiaEmpresa(), 10, false, false, 0.7);
    celula(QStringLiteral("Pagina: ") + FormatFloat(QStringLiteral("0000"), m_pagina), 10, false, true, 17.8);
    celula(QStringLiteral("Mapa de separacao - Carregamento: ") + m_mapa.CargasMapa, 10, true, false, 0.7);
    const QString login = Sessao().Login.toUpper();
    celula(AlinharTexto(QStringLiteral("Emissao:") + m_emissao, 21, QLatin1Char('e'), false) + QStringLiteral("Usuario:")
               + AlinharTexto(login, 10, QLatin1Char('d'), false),
           10, false, true, 13.2);
    traco();
    celula(QStringLiteral("Qtde"), 8, true, false, 0.7);
    celula(QStringLiteral("UN"), 8, true, false, 2.0);
    celula(QStringLiteral("Produto"), 8, true, false, 2.9);
    celula(QStringLiteral("Embalagem"), 8, true, false, 16.3);
    celula(QStringLiteral("Referência"), 8, true, true, 15.0);
    celula(QStringLiteral("Codigo"), 8, true, true, 19.0);
}

int TRelatorioMapa::Desenhar()
{
    m_emissao = ObterDataHoraServidor().toString(QStringLiteral("dd/MM/yyyy"));
    TQuery itens(m_mapa.SQLMapa);
    itens.Open(m_mapa.ValoresMapa);
    cabecalho();
    int total = 0;
    for (; !itens.Eof(); itens.Next()) {
        testarFim();
        celula(FormatFloat(QStringLiteral("#0"), itens[u"qtde"].AsFloat()), 8, false, false, 0.7);
        celula(itens[u"proun"].AsString(), 8, false, false, 2.0);
        celula(itens[u"prodes"].AsString(), 8, false, false, 2.9);
        celula(itens[u"embalagem"].AsString(), 8, false, false, 16.3);
        celula(FormatFloat(QStringLiteral("#0000"), itens[u"procod"].AsInteger()), 8, false, true, 19.0);
        ++total;
    }
    testarFim();
    traco();
    if (!m_mapa.PedidosMapa.isEmpty())
        for (const QString& l : QuebrarTextoLinhas(QStringLiteral("Pedidos: ") + m_mapa.PedidosMapa, 100, true, true))
            celula(l, 10, false, true, 0.3);
    celula((QStringLiteral("Qtde de Itens:  ") + FormatFloat(QStringLiteral("#0000"), total)).left(20), 10, false, true, 0.3);
    traco();
    return total;
}

} // namespace

void TDMMapa::ImprimirMapaSeparacaoLayout5()
{
    // One row per product, sale unit and packaging of the loads, by stock address; the loads bound as one array.
    SQLMapa = QStringLiteral(
        "select sum(pviqtdeatecar) as qtde, pviuveun as proun, cast(segdes as varchar(254)) as prodes, cast(ssegdes as "
        "varchar(254)) as embalagem, pviprocod as procod, proref, estend from pv join pvi on pvsta <> 'EX' and "
        "pvempparcod = :0 and pvcarcod = any(cast(string_to_array(:1, ',') as integer[])) and pvempparcod = "
        "pvipvempparcod and pvcod = pvipvcod and pviqtdeatecar > 0 join opnf on opnfcod = pvopnfcod and opnfnat = 'S' "
        "and opnfsta in ('GC','G') join pro on pviprocod = procod join est on estprocod = procod and estempparcod = "
        "pvempparcod join marcas on marcascod = promarcascod join seg on segcod = prosegcod join sseg on ssegcod = "
        "pviuvessegcod group by pviprocod, segdes, ssegdes, estend, proref, pviuveun, proqem, pviuvemult, marcasdes "
        "order by estend, prodes");
    if (ItensNotas)
        // A load built from invoices: what its invoices of the company carry, per product and packaging.
        SQLMapa = QStringLiteral(
            "select sum(nfiqtde) as qtde, nfipuveun as proun, cast(segdes as varchar(254)) as prodes, cast(ssegdes as "
            "varchar(254)) as embalagem, nfipprocod as procod, proref, estend from nf join nfi on nfsta <> 'EX' and "
            "nfempparcod = :0 and nfpvcarcod = any(cast(string_to_array(:1, ',') as integer[])) and nfinfnum = nfnum "
            "and nfinfserie = nfserie and nfinfempparcod = nfempparcod and nfinfparcod = nfparcod join opnf on opnfcod "
            "= nfopnfcod and opnfnat = 'S' and opnfsta in ('GC','G') join pro on nfipprocod = procod join est on "
            "estprocod = procod and estempparcod = nfempparcod join marcas on marcascod = promarcascod join seg on "
            "segcod = prosegcod join sseg on ssegcod = nfipuvessegcod group by nfipprocod, segdes, ssegdes, estend, "
            "proref, nfipuveun, proqem, nfipuvemult, marcasdes order by estend, prodes");
    ValoresMapa = QVariantList{Sessao().Empresa, ListaCodigos(CargasMapa)};
    m_itens = 0;
    DMImpressao().ExecutarRelatorioA4(
        QStringLiteral("RvSysMapa"),
        [this](QPdfWriter& pdf, QPainter& pintor) { m_itens = TRelatorioMapa(pdf, pintor, *this).Desenhar(); });
}

} // namespace tavoren
