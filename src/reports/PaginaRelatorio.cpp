/*
 * Draws report text, tables and rules through a borrowed PDF writer and painter. Linha and Tabela
 * flow down the page: Altura sets the font and breaks the page if needed, the text is drawn at
 * m_y, and m_y then moves down by the height returned. The methods in centimetres take absolute
 * positions and leave m_y alone, so their caller picks the font with FonteCm and turns pages with
 * NovaPagina. Both ways share m_fonte, which has to match the painter's font because heights and
 * widths are measured from it.
 */
#include "PaginaRelatorio.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>

namespace tavoren {

namespace {

double PontosCm(const QPdfWriter& Pdf) { return Pdf.resolution() / 2.54; }

} // namespace

TPaginaRelatorio::TPaginaRelatorio(QPdfWriter& Pdf, QPainter& Pintor, int Margem)
    : m_pdf(Pdf), m_pintor(Pintor), m_margem(Margem), m_largura(Pdf.width() - 2 * Margem),
      m_altura(Pdf.height() - 2 * Margem), m_y(Margem), m_fonte(QStringLiteral("Sans"), 9)
{
}

int TPaginaRelatorio::Altura(bool Negrito, int Tamanho)
{
    m_fonte.setBold(Negrito);
    m_fonte.setPointSize(Tamanho);
    m_pintor.setFont(m_fonte);
    const int h = QFontMetrics(m_fonte).height() + 2;
    // Tested before anything is drawn, so a line is not split between pages; one that ends exactly
    // on the bottom margin still fits.
    if (m_y + h > m_margem + m_altura) {
        m_pdf.newPage();
        m_y = m_margem;
    }
    return h;
}

void TPaginaRelatorio::Linha(const QString& Texto, bool Negrito, int Tamanho)
{
    const int h = Altura(Negrito, Tamanho);
    m_pintor.drawText(QRect(m_margem, m_y, m_largura, h), Qt::AlignLeft | Qt::AlignVCenter, Texto);
    m_y += h;
}

void TPaginaRelatorio::Tabela(const QList<int>& Larguras, const QStringList& Titulos, const QList<QStringList>& Linhas,
                              int Direita, int Tamanho)
{
    const auto celulas = [&](const QStringList& c, bool negrito) {
        const int h = Altura(negrito, Tamanho);
        int x = m_margem;
        for (int i = 0; i < c.size(); ++i) {
            // Counted from the row's end: with 5 cells and Direita 2, cells 3 and 4 go right. The
            // 4 units taken off the width keep neighbouring columns apart.
            const Qt::Alignment lado = i >= c.size() - Direita ? Qt::AlignRight : Qt::AlignLeft;
            m_pintor.drawText(QRect(x, m_y, Larguras.value(i) - 4, h), lado | Qt::AlignVCenter, c[i]);
            x += Larguras.value(i);
        }
        m_y += h;
    };
    celulas(Titulos, true);
    m_pintor.drawLine(m_margem, m_y, m_margem + m_largura, m_y);
    for (const QStringList& l : Linhas)
        celulas(l, false);
    m_y += 8;
}

void TPaginaRelatorio::Traco()
{
    m_pintor.drawLine(m_margem, m_y + 2, m_margem + m_largura, m_y + 2);
    m_y += 10;
}

void TPaginaRelatorio::FonteCm(int Tamanho, bool Negrito)
{
    m_fonte.setBold(Negrito);
    m_fonte.setPointSize(Tamanho);
    m_pintor.setFont(m_fonte);
}

void TPaginaRelatorio::TextoCm(double X, double Y, const QString& Texto)
{
    const double p = PontosCm(m_pdf);
    // Y is the top of the line but drawText wants the baseline, hence the ascent, measured for
    // m_pdf so that it is in the same units as p.
    m_pintor.drawText(QPointF(X * p, Y * p + QFontMetricsF(m_fonte, &m_pdf).ascent()), Texto);
}

double TPaginaRelatorio::LarguraCm(const QString& Texto) const
{
    return QFontMetricsF(m_fonte, &m_pdf).horizontalAdvance(Texto) / PontosCm(m_pdf);
}

double TPaginaRelatorio::AlturaLinhaCm() const { return QFontMetricsF(m_fonte, &m_pdf).lineSpacing() / PontosCm(m_pdf); }

void TPaginaRelatorio::TracoCm(double X1, double X2, double Y, int Espessura)
{
    const double p = PontosCm(m_pdf);
    m_pintor.save();
    m_pintor.setPen(QPen(Qt::black, Espessura));
    m_pintor.drawLine(QPointF(X1 * p, Y * p), QPointF(X2 * p, Y * p));
    m_pintor.restore();
}

void TPaginaRelatorio::NovaPagina() { m_pdf.newPage(); }

} // namespace tavoren
