/*
 * Prints the marked invoices with their item suggestions in two layouts, each built by a local
 * class that keeps its own page position and page number. Both walk the list the same way:
 * heading, invoice block with its installments and documents, items, then the total. When an item
 * no longer fits, both start a page and repeat the heading and the whole invoice block before
 * going on. The text layout measures a page in counted lines, the PDF layout in inches down the
 * page. The two functions at the end are the only way in and create a fresh writer per call.
 */
#include "UnImpressaoSugestaoPreco.h"

#include "framework/data/EventosTexto.h"
#include "framework/routines/ImpressaoTexto.h"

#include <QFont>
#include <QPainter>
#include <QPdfWriter>

namespace tavoren {

namespace {

// E, D and C differ only in the letter passed to AlinharTexto; n is the column width in
// characters. The text layout lines up only if titles and rows use the same widths.
QString E(const QString& t, int n) { return AlinharTexto(t, n, QLatin1Char('e'), true); }
QString D(const QString& t, int n) { return AlinharTexto(t, n, QLatin1Char('d'), true); }
QString C(const QString& t, int n) { return AlinharTexto(t, n, QLatin1Char('c'), true); }
// Pads with zeros to four digits: 7 gives "0007", while 12345 is not cut.
QString pagina(int n) { return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')); }

// ---- text ---------------------------------------------------------------------------------------------------------

constexpr int kLinhasPagina = 62;

// Holds references to the run and the heading, so both must outlive it. m_linhas is the count that
// decides page breaks, and each heading resets it.
class TTextoSugestao {
public:
    TTextoSugestao(TImpressaoTexto& impressao, const TCabecalhoSugestaoImpressao& c)
        : m_impressao(impressao), m_c(c), m_porta(!impressao.Arquivo())
    {
    }

    // Preparar gets an explicit length of 14 because the codes contain a zero byte, at which a
    // plain C string would end. The literal is split before the "2" so that the digit is not read
    // as part of the hexadecimal escape. Any change to the codes must keep the length in step.
    void Escrever(const QList<TNotaSugestaoImpressao>& notas)
    {
        // Fast draft without letter quality, 10 cpi, condensed, 1/6" spacing, no skip over perforation, 66/360".
        m_impressao.Preparar(QByteArray("\x1b\x78\x00\x1bP\x1b\x0f\x1b" "2\x1bO\x1b+B", 14));
        for (const TNotaSugestaoImpressao& n : notas) {
            cabecalho();
            bloco(n);
            for (const TItemSugestaoImpressao& i : n.Itens) {
                // cabe has already printed the new heading when it returns true, so only the
                // invoice block is repeated here, installments and documents included.
                if (cabe(1))
                    bloco(n);
                item(i);
            }
            // Keeps the four closing lines together. The result is ignored because the total needs
            // just the heading above it, not the invoice block again.
            cabe(4);
            linha(QStringLiteral(" "));
            linha(QStringLiteral("Total da Nota : ") + n.Valor);
            linha(QString(137, QLatin1Char('=')));
            linha(QStringLiteral(" "));
            m_linhas += 4;
            if (m_porta)
                linha(QStringLiteral("\x0c")); // each invoice on a sheet of its own
        }
    }

private:
    void linha(const QString& t) { m_impressao.Linha(t); }

    void cabecalho()
    {
        // The page number runs on across invoices; it does not restart with each one.
        ++m_pagina;
        linha(E(m_c.Empresa, 70) + D(QStringLiteral("Pagina: ") + pagina(m_pagina), 42) + QStringLiteral("  Emissao:")
              + D(m_c.Data, 13));
        linha(E(QStringLiteral("Sugestao de Preco: ") + m_c.Livro, 83) + D(QStringLiteral("Hora...:"), 40)
              + D(m_c.Hora, 13));
        linha(E(QStringLiteral("Periodo: ") + m_c.Inicio + QStringLiteral(" a ") + m_c.Fim, 113)
              + D(QStringLiteral("Usuario:"), 10) + D(m_c.Usuario.toUpper(), 13));
        linha(QString(137, QLatin1Char('=')));
        // An assignment, not an addition: the heading's own four lines open the count of the new
        // page.
        m_linhas = 4;
    }

    // True when the block of `n` counted lines starts a new page.
    bool cabe(int n)
    {
        // Example: heading 4 and block 6 make 10, so an invoice without installments or documents
        // fits 52 items on its first page. The 53rd finds 62 + 1 > 62 and moves to a new page.
        if (m_linhas + n <= kLinhasPagina)
            return false;
        m_impressao.SaltarPagina();
        cabecalho();
        return true;
    }

    void secao(const QString& titulos, const QList<QStringList>& linhas,
               const std::function<QString(const QStringList&)>& formatar)
    {
        // An empty section leaves no trace, not even its titles or the rule below it.
        if (linhas.isEmpty())
            return;
        linha(titulos);
        for (const QStringList& l : linhas) {
            // After a page break the titles are written again, so the continued rows still have
            // their headings. Only the rows advance m_linhas.
            if (cabe(1))
                linha(titulos);
            linha(formatar(l));
            ++m_linhas;
        }
        linha(QStringLiteral(" "));
        linha(QString(137, QLatin1Char('-')));
    }

    void bloco(const TNotaSugestaoImpressao& n)
    {
        // Space is reserved before anything is written, so the invoice's own lines are not split
        // between pages. The sections below check their rows one by one.
        cabe(6);
        m_linhas += 6;
        linha(QString());
        linha(E(QStringLiteral("N.Fiscal"), 10) + E(QStringLiteral("Dt.Lanc"), 12) + E(QStringLiteral("Cod.Forn"), 10)
              + E(QStringLiteral("Fornecedor"), 50) + E(QStringLiteral("Opnf"), 45) + E(QStringLiteral("Valor"), 10));
        linha(E(n.Numero, 10) + E(n.Lancamento, 12) + E(n.Fornecedor, 10) + E(n.NomeFornecedor, 50)
              + E(n.Operacao, 8) + E(n.DescricaoOperacao, 37) + E(n.Valor, 10));
        linha(QStringLiteral(" "));
        linha(QString(137, QLatin1Char('-')));
        secao(E(QStringLiteral("Nº Parcela"), 15) + E(QStringLiteral("Tipo de Cobrança"), 35)
                  + D(QStringLiteral("Valor"), 10) + D(QStringLiteral("Venc"), 15),
              n.Parcelas, [](const QStringList& p) {
                  // value() gives an empty text for a position the row lacks, so a short row
                  // prints blanks and keeps its columns.
                  return E(p.value(0), 15) + E(p.value(1), 35) + D(p.value(2), 10) + D(p.value(3), 15);
              });
        secao(E(QStringLiteral("Transportadora"), 40) + E(QStringLiteral("Conhecimento"), 40)
                  + D(QStringLiteral("Valor"), 10) + D(QStringLiteral("Venc"), 15),
              n.Documentos, [](const QStringList& d) {
                  return E(d.value(0), 40) + E(d.value(1), 40) + D(d.value(2), 10) + D(d.value(3), 15);
              });
        linha(E(QStringLiteral("Ref"), 8) + E(QStringLiteral("Cod.Pro"), 9) + E(QStringLiteral("Produto"), 37)
              + D(QStringLiteral("Master"), 8) + D(QStringLiteral("Mult"), 6) + D(QStringLiteral("Qtde"), 8)
              + D(QStringLiteral("C.Ant"), 10) + D(QStringLiteral("C.Ent"), 9) + D(QStringLiteral("Mg.Id"), 9)
              + D(QStringLiteral("Pr.V.At"), 9) + D(QStringLiteral("Pr.V.Id"), 9));
        linha(QStringLiteral(" "));
    }

    void item(const TItemSugestaoImpressao& i)
    {
        // Position 3, the packaging, is skipped in this layout, and Destacar is not used. The
        // widths repeat those of the item titles in bloco and must change together with them.
        const QStringList& c = i.Colunas;
        // The price under the suggestion is left blank for the buyer's hand.
        linha(E(c.value(0), 8) + E(c.value(1), 9) + E(c.value(2), 37) + D(c.value(4), 8) + D(c.value(5), 6)
              + D(c.value(6), 8) + D(c.value(7), 10) + D(c.value(8), 9) + D(c.value(9), 9) + D(c.value(10), 9)
              + D(c.value(11), 9) + QStringLiteral("______"));
        ++m_linhas;
    }

    TImpressaoTexto& m_impressao;
    const TCabecalhoSugestaoImpressao& m_c;
    const bool m_porta;
    int m_linhas = 0, m_pagina = 0;
};

// ---- report -------------------------------------------------------------------------------------------------------

constexpr double kAlturaLinha = 0.16; // inches
// Limits of the vertical position in inches. The checks add the space they want to keep free, so
// rows stop once m_y passes 7.
constexpr double kInicio = 0.5, kFimPagina = 8;

// Draws at m_y, which moves down only through proxima and goes back to the top only through
// novaPagina.
class TRelatorioSugestao {
public:
    TRelatorioSugestao(QPdfWriter& pdf, QPainter& p, const TCabecalhoSugestaoImpressao& c)
        : m_pdf(pdf), m_p(p), m_c(c), m_dpi(pdf.resolution())
    {
        m_fonte.setFamily(QStringLiteral("Helvetica"));
        m_fonte.setPointSizeF(7.5);
        m_p.setFont(m_fonte);
    }

    // A page is added only between invoices, so the file does not end with a blank one. An empty
    // list draws nothing and still returns 1, the page the PDF starts with.
    int Desenhar(const QList<TNotaSugestaoImpressao>& notas)
    {
        for (qsizetype k = 0; k < notas.size(); ++k) {
            const TNotaSugestaoImpressao& n = notas[k];
            cabecalho();
            bloco(n);
            for (const TItemSugestaoImpressao& i : n.Itens) {
                // Example: the heading ends at 0.5 + 4 x 0.16 = 1.14 and a block without sections
                // at 2.10, which leaves room for 31 items before m_y passes 7.
                if (m_y + 1 > kFimPagina) {
                    novaPagina();
                    cabecalho();
                    bloco(n);
                }
                item(i);
            }
            if (m_y + 1 > kFimPagina) {
                novaPagina();
                cabecalho();
            }
            proxima();
            texto(0.3, QStringLiteral("Total da Nota : ") + n.Valor);
            proxima();
            regua();
            proxima();
            if (k + 1 < notas.size())
                novaPagina();
        }
        return m_paginas;
    }

private:
    // Turns inches into device units: at 1200 dpi, x = 0.3 becomes 360. The y given to drawText is
    // the baseline, so the text stands above m_y.
    void texto(double x, const QString& t) { m_p.drawText(QPointF(x * m_dpi, m_y * m_dpi), t); }
    void proxima() { m_y += kAlturaLinha; }
    void regua()
    {
        // The thicker pen is undone by restore, so it does not reach later drawing.
        m_p.save();
        m_p.setPen(QPen(Qt::black, 2));
        m_p.drawLine(QPointF(0.3 * m_dpi, m_y * m_dpi), QPointF(11 * m_dpi, m_y * m_dpi));
        m_p.restore();
        proxima();
    }
    void novaPagina()
    {
        m_pdf.newPage();
        ++m_paginas;
        m_y = kInicio;
    }
    void negrito(bool sim)
    {
        // The painter keeps its own copy of the font, so changing m_fonte has no effect until it
        // is set again.
        m_fonte.setBold(sim);
        m_p.setFont(m_fonte);
    }

    void cabecalho()
    {
        ++m_pagina;
        texto(0.3, m_c.Empresa);
        texto(5.7, QStringLiteral("Pagina: ") + pagina(m_pagina) + QStringLiteral("  Emissao:") + m_c.Data);
        proxima();
        texto(0.3, QStringLiteral("Sugestao de Preco: ") + m_c.Livro);
        texto(5.7, QStringLiteral("Hora...:") + m_c.Hora);
        proxima();
        texto(0.3, QStringLiteral("Periodo: ") + m_c.Inicio + QStringLiteral(" a ") + m_c.Fim);
        texto(5.7, QStringLiteral("Usuario:") + m_c.Usuario.toUpper());
        proxima();
        regua();
    }

    // A section of rows at x positions, its titles repeated on a page of its own.
    void secao(const QList<QPair<double, QString>>& titulos, const QList<QStringList>& linhas,
               const QList<QPair<double, std::function<QString(const QStringList&)>>>& colunas)
    {
        if (linhas.isEmpty())
            return;
        const auto escreverTitulos = [&] {
            for (const auto& [x, t] : titulos)
                texto(x, t);
            proxima();
        };
        if (m_y + 1 > kFimPagina)
            novaPagina();
        escreverTitulos();
        for (const QStringList& l : linhas) {
            if (m_y + 1 > kFimPagina) {
                novaPagina();
                cabecalho();
                escreverTitulos();
            }
            for (const auto& [x, f] : colunas)
                texto(x, f(l));
            proxima();
        }
        proxima();
        regua();
    }

    void bloco(const TNotaSugestaoImpressao& n)
    {
        // Directly below a heading m_y is 1.14, and 1.14 + 6 stays under 8, so the block remains
        // on that page.
        if (m_y + 6 > kFimPagina) {
            novaPagina();
            cabecalho();
        }
        proxima();
        // These titles are plain ASCII, which fromLatin1 reads correctly. An accented title needs
        // QStringLiteral, as in the sections below.
        for (const auto& [x, t] : std::initializer_list<std::pair<double, const char*>>{
                 {0.3, "N.Fiscal"}, {1.4, "Dt.Lanc"}, {2.3, "Cod.Forn"}, {3, "Fornecedor"}, {5.7, "Opnf"},
                 {10, "Valor"}})
            texto(x, QString::fromLatin1(t));
        proxima();
        texto(0.3, n.Numero);
        texto(1.4, n.Lancamento);
        texto(2.3, C(n.Fornecedor, 10));
        texto(3, n.NomeFornecedor);
        texto(5.7, n.Operacao + QStringLiteral("-") + n.DescricaoOperacao);
        texto(10, n.Valor);
        proxima();
        proxima();
        regua();
        // Builds the reader of one column. The index is captured by value because the returned
        // function is used after col has ended.
        const auto col = [](int i) { return [i](const QStringList& l) { return l.value(i); }; };
        secao({{0.3, QStringLiteral("Nº Parcela")}, {1.4, QStringLiteral("Tipo de Cobrança")},
               {5.7, QStringLiteral("Valor")}, {6.7, QStringLiteral("Venc")}},
              n.Parcelas,
              {{0.3, [](const QStringList& l) { return C(l.value(0), 15); }}, {1.4, col(1)}, {5.7, col(2)},
               {6.7, col(3)}});
        secao({{0.3, QStringLiteral("Transportadora")}, {3, QStringLiteral("Conhecimento")},
               {5.3, QStringLiteral("Valor")}, {6.3, QStringLiteral("Venc")}},
              n.Documentos, {{0.3, col(0)}, {3, col(1)}, {5.3, col(2)}, {6.3, col(3)}});
        for (const auto& [x, t] : std::initializer_list<std::pair<double, const char*>>{
                 {0.3, "Ref"}, {0.8, "Cod.Pro"}, {1.4, "Produto"}, {5.7, "Master"}, {6.4, "Mult"}, {6.9, "Qtde"},
                 {7.5, "C.Atual"}, {8, "C.Ent"}, {8.5, "Mg.Ideal"}, {9.2, "Pr. Atual"}, {10, "Pr. Ideal"}})
            texto(x, QString::fromLatin1(t));
        proxima();
    }

    // The price and its blanks are cut to a fixed length: a five-character price gets 4
    // underscores in a highlighted row (9 in all) and 7 in a plain one (12 in all).
    void item(const TItemSugestaoImpressao& i)
    {
        const QStringList& c = i.Colunas;
        negrito(i.Destacar);
        texto(0.3, c.value(0));
        texto(0.8, C(c.value(1), 9));
        // The cut at 40 characters limits how far a long name can run towards the packaging at 4.5
        // inches.
        texto(1.4, c.value(2).left(40));
        texto(4.5, c.value(3));
        texto(5.7, C(c.value(4), 8));
        texto(6.4, c.value(5));
        texto(6.9, c.value(6));
        texto(7.5, c.value(7));
        texto(8, c.value(8));
        texto(8.5, c.value(9));
        texto(9.2, c.value(10));
        // The decided price is written by hand on the run of blanks.
        texto(10, i.Destacar ? (c.value(11) + QStringLiteral("____________")).left(9)
                             : (c.value(11) + QStringLiteral("__________")).left(12));
        // Without this the next titles or the invoice total would come out bold as well.
        negrito(false);
        proxima();
    }

    QPdfWriter& m_pdf;
    QPainter& m_p;
    const TCabecalhoSugestaoImpressao& m_c;
    const int m_dpi;
    QFont m_fonte;
    double m_y = kInicio;
    // m_pagina counts headings and is the number printed; m_paginas counts PDF pages and starts at
    // 1 because the first page needs no newPage.
    int m_pagina = 0, m_paginas = 1;
};

} // namespace

// The writer lives for this call only, so line count and page number start afresh in each run.
void ImprimirSugestaoPreco(TImpressaoTexto& Impressao, const TCabecalhoSugestaoImpressao& Cabecalho,
                           const QList<TNotaSugestaoImpressao>& Notas)
{
    TTextoSugestao(Impressao, Cabecalho).Escrever(Notas);
}

// Pintor must already be painting on Pdf, since the constructor sets its font at once. That font
// stays set on Pintor afterwards.
int DesenharSugestaoPreco(QPdfWriter& Pdf, QPainter& Pintor, const TCabecalhoSugestaoImpressao& Cabecalho,
                          const QList<TNotaSugestaoImpressao>& Notas)
{
    return TRelatorioSugestao(Pdf, Pintor, Cabecalho).Desenhar(Notas);
}

} // namespace tavoren
