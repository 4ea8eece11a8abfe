#pragma once
// The lines and tables of a report page the program draws itself (ExecutarProjetoRave with a drawing): text
// written from the top down within a margin, a new page when a line no longer fits.

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class QPainter;
class QPdfWriter;

namespace tavoren {

class TPaginaRelatorio {
public:
    TPaginaRelatorio(QPdfWriter& Pdf, QPainter& Pintor, int Margem = 36);

    // One line of text across the page.
    void Linha(const QString& Texto, bool Negrito = false, int Tamanho = 9);
    // A table: bold headings, a rule, then the rows, each cell in its column's width; the last `Direita` columns
    // are right-aligned (money). A gap of 8 points follows.
    void Tabela(const QList<int>& Larguras, const QStringList& Titulos, const QList<QStringList>& Linhas,
                int Direita = 0, int Tamanho = 9);
    // A rule across the page, 2 points down, and the text going on 10 points below.
    void Traco();
    void Espaco(int Pontos) { m_y += Pontos; }

    // Listings placed in centimetres from the paper's top-left corner (ExecutarRelatorioA4): the font of what
    // follows, a text whose line starts at y, the printed width of a text, the height of a line and a rule.
    void FonteCm(int Tamanho, bool Negrito);
    void TextoCm(double X, double Y, const QString& Texto);
    double LarguraCm(const QString& Texto) const;
    double AlturaLinhaCm() const;
    void TracoCm(double X1, double X2, double Y, int Espessura = 2);
    void NovaPagina();

private:
    int Altura(bool Negrito, int Tamanho); // sets the font; a new page when a line of it no longer fits

    QPdfWriter& m_pdf;
    QPainter& m_pintor;
    int m_margem, m_largura, m_altura, m_y;
    QFont m_fonte;
};

} // namespace tavoren
