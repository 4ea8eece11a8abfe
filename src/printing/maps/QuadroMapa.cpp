/*
 * Draws a print's text cells and rules on PDF pages and keeps a record of each cell drawn. Y is
 * the shared cursor: Celula draws at it, Linha moves it down by one line of the current font, and
 * a cell that finds it at the limit first goes through NovaPagina, which ends the page with a rule
 * and runs Iniciar. Cabecalho has to be set before Iniciar or a page break, since calling an empty
 * std::function throws.
 */
#include "QuadroMapa.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

namespace tavoren {

TQuadroMapa::TQuadroMapa(QPdfWriter& pdf, QPainter& pintor, QList<TTextoMapa>& textos, const TMedidasQuadro& medidas)
    : m_pdf(pdf), m_p(pintor), m_textos(textos), m_medidas(medidas)
{
}

TQuadroMapa::TQuadroMapa(QPdfWriter& pdf, QPainter& pintor, QList<TTextoMapa>& textos, double inicio)
    : TQuadroMapa(pdf, pintor, textos, TMedidasQuadro{.Inicio = inicio})
{
}

void TQuadroMapa::Celula(const QString& texto, int tamanho, bool negrito, bool avancar, double x)
{
    if (!(m_medidas.Limite > Y))
        NovaPagina();
    fonte(tamanho, negrito);
    // drawText takes the baseline, so the ascent is added to let Y stand for the top of the line.
    m_p.drawText(QPointF(unidade(x), unidade(Y) + QFontMetricsF(m_p.font(), &m_pdf).ascent()), texto);
    m_textos.append({Pagina, texto, x, Y, tamanho, negrito});
    if (avancar)
        Linha();
}

void TQuadroMapa::Traco(bool avancar, double de, double ate)
{
    m_p.setPen(QPen(Qt::black, 2));
    m_p.drawLine(QPointF(unidade(de == 0 ? m_medidas.TracoDe : de), unidade(Y)),
                 QPointF(unidade(ate == 0 ? m_medidas.TracoAte : ate), unidade(Y)));
    if (avancar)
        Linha();
}

void TQuadroMapa::Linha()
{
    // height() is in device dots: at 1200 dots and 2.54 units an inch, 200 dots move Y by about
    // 0.42.
    Y += QFontMetricsF(m_p.font(), &m_pdf).height() * m_medidas.PorPolegada / m_pdf.resolution();
}

void TQuadroMapa::NovaPagina()
{
    Traco();
    ++Pagina;
    m_pdf.newPage();
    Iniciar();
}

void TQuadroMapa::Iniciar()
{
    Y = m_medidas.Inicio;
    Cabecalho(*this);
}

void TQuadroMapa::TestarFim()
{
    if (Y >= m_medidas.Limite)
        NovaPagina();
}

void TQuadroMapa::Passos(std::initializer_list<TPassoMapa> passos, const TValores& valores)
{
    for (const TPassoMapa& p : passos) {
        if (!p.Texto) {
            Traco(p.Avancar);
            continue;
        }
        Celula(preencher(QString::fromUtf8(p.Texto), valores), p.Tamanho, p.Negrito, p.Avancar, p.X);
    }
}

QString TQuadroMapa::preencher(QString texto, const TValores& valores)
{
    for (qsizetype i = texto.indexOf(u'{'); i >= 0; i = texto.indexOf(u'{', i)) {
        const qsizetype f = texto.indexOf(u'}', i);
        const QString v = valores(QStringView(texto).mid(i + 1, f - i - 1));
        texto.replace(i, f - i + 1, v);
        // Goes on after the inserted value, so a brace inside it is not taken for a field.
        i += v.size();
    }
    return texto;
}

double TQuadroMapa::unidade(double v) const
{
    return v * m_pdf.resolution() / m_medidas.PorPolegada;
}

void TQuadroMapa::fonte(int tamanho, bool negrito)
{
    QFont f(QString::fromLatin1(m_medidas.Fonte));
    f.setPointSizeF(tamanho);
    f.setBold(negrito);
    m_p.setFont(f);
}

} // namespace tavoren
