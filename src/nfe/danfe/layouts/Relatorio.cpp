/*
 * Lays out band-based reports into prepared pages and paints those pages on a printer or into a
 * PDF. TRelatorio::Preparar walks the bands group by group, ImprimirBanda decides where pages
 * break, and Colocar clones the visible controls into the current page at their final position.
 * The output functions replay the clones through QPainter, scaled from 96 units per inch to the
 * device's resolution. The page total exists only after the last page is laid out, so labels fill
 * in page numbers while drawing. The cursor, page number and pending-header flags live in the
 * report, so one TRelatorio can prepare one document at a time.
 */
#include "Relatorio.h"

#include "framework/data/AvisosSaida.h"


#include <QBuffer>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <zint.h>

#include <algorithm>
#include <stdexcept>

namespace tavoren::rl {

namespace {

// The Liberation families have the same character widths as the fonts they stand in for, so line
// breaks and alignment stay as designed. Other names pass through unchanged.
QString Face(const QString& nome)
{
    if (nome.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (nome.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (nome.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    return nome;
}

// "Folha {pagina}/{paginas}" on page 2 of 3 becomes "Folha 2/3". The closing brace keeps the first
// replacement from touching {paginas}, so the order of the two does not matter.
QString ComPaginas(const QString& texto, const TContextoDesenho& c)
{
    if (!texto.contains(QLatin1Char('{')))
        return texto;
    QString t = texto;
    t.replace(QLatin1String("{pagina}"), QString::number(c.pagina));
    t.replace(QLatin1String("{paginas}"), QString::number(c.paginas));
    return t;
}

QStringList LinhasDoRotulo(const QString& texto)
{
    // CRLF has to be folded before the lone CR, or each CRLF would turn into two breaks and a
    // blank line. Empty text still gives one empty line.
    QString t = texto;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

// Font sizes are whole points, so 8 at a factor of 0.9 (7.2) becomes 7; the floor of 1 keeps a
// strong reduction from reaching size zero.
double EscalarTamanho(int tamanho, double fator)
{
    return std::max(1L, std::lround(tamanho * fator));
}

// Draws `linhas` one under the other in `r`, each aligned on its own.
void DesenharLinhas(QPainter& p, const QRectF& r, const QStringList& linhas, const TFonteTexto& fonte,
                    TAlinhamento alinhamento, TAlinhamentoVertical vertical, bool soInteiras = false)
{
    const QFont f = fonte.Fonte();
    const QFontMetricsF fm(f);
    const double alturaLinha = fm.height();
    const double total = alturaLinha * linhas.size();
    // Text taller than the box is not moved back inside: centred it overflows above and below,
    // base-aligned it overflows at the top.
    double y = r.top();
    if (vertical == TAlinhamentoVertical::Centro)
        y += (r.height() - total) / 2;
    else if (vertical == TAlinhamentoVertical::Base)
        y = r.bottom() - total;
    p.setFont(f);
    p.setPen(fonte.cor);
    for (const QString& linha : linhas) {
        // With 12-unit lines in a 30-unit box, two are drawn (24) and the third, ending at 36, is
        // dropped with all after it. The 0.01 absorbs rounding when the lines fill the box
        // exactly.
        if (soInteiras && y + alturaLinha > r.bottom() + 0.01)
            break;
        const double largura = fm.horizontalAdvance(linha);
        double x = r.left();
        if (alinhamento == TAlinhamento::Centro)
            x += (r.width() - largura) / 2;
        else if (alinhamento == TAlinhamento::Direita)
            x = r.right() - largura;
        // drawText takes the baseline, so the ascent is added to the line's top. Empty lines draw
        // nothing but still advance y.
        if (!linha.isEmpty())
            p.drawText(QPointF(x, y + fm.ascent()), linha);
        y += alturaLinha;
    }
}

// The page as the printer or PDF writer is told it: a landscape page is its portrait size turned, and a size
// within a hair of a standard one (A4 is 793.7 x 1122.5 units) is that standard size.
QPageLayout LayoutDaPagina(const QSizeF& unidades)
{
    // Report units are 1/96 inch and points 1/72: 793.7 units become about 595.3 points.
    const double w = unidades.width() * 72.0 / 96.0;
    const double h = unidades.height() * 72.0 / 96.0;
    const QPageSize tamanho(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Point, QString(),
                            QPageSize::FuzzyMatch);
    return QPageLayout(tamanho, w > h ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

void DesenharPagina(QPainter& p, const TPaginaPreparada& pagina, double escala)
{
    // One painter serves all pages, so without save and restore the scale would multiply from page
    // to page.
    p.save();
    p.scale(escala, escala);
    const TContextoDesenho c{pagina.numero, pagina.total};
    for (const auto& controle : pagina.controles)
        controle->Desenhar(p, c);
    p.restore();
}

// A PDF text string: UTF-16BE with its byte-order mark, in hexadecimal.
QByteArray TextoPDF(const QString& texto)
{
    QByteArray r = "<FEFF";
    // Setting bit 16 forces five hexadecimal digits and dropping the first leaves four, zeros
    // included: "A" is 0x41, then 10041, then 0041.
    for (const QChar ch : texto)
        r += QByteArray::number(ch.unicode() | 0x10000, 16).mid(1).toUpper();
    return r + '>';
}

// Qt's writer fills only the title, creator and producer of the information dictionary: an incremental update
// appends a dictionary with everything and points the trailer at it.
QByteArray ComInformacoes(const QByteArray& pdf, const TInfoPDF& info)
{
    // The last startxref and the trailer before it describe the newest state of the file. If these
    // or the entries read from them are missing, the PDF is returned as it came, with the writer's
    // own information.
    const qsizetype pos = pdf.lastIndexOf("startxref");
    const qsizetype trailer = pdf.lastIndexOf("trailer", pos);
    if (pos < 0 || trailer < 0)
        return pdf;
    const QString cauda = QString::fromLatin1(pdf.mid(trailer));
    const auto raiz = QRegularExpression(QStringLiteral("/Root\\s+(\\d+)\\s+(\\d+)\\s+R")).match(cauda);
    const auto tamanho = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(cauda);
    const auto anterior = QRegularExpression(QStringLiteral("startxref\\s+(\\d+)")).match(cauda);
    if (!raiz.hasMatch() || !tamanho.hasMatch() || !anterior.hasMatch())
        return pdf;
    // /Size is one more than the highest object number in use, so it is the first free number for
    // the new dictionary, and the new trailer declares one more.
    const int objeto = tamanho.captured(1).toInt();

    // The existing bytes stay in place and everything is appended, so the offsets in the old
    // cross-reference table remain valid.
    QByteArray r = pdf;
    if (!r.endsWith('\n'))
        r += '\n';
    const qsizetype posObjeto = r.size();
    r += QByteArray::number(objeto) + " 0 obj\n<<\n";
    // An empty value leaves its entry out of the dictionary instead of writing an empty string.
    const auto campo = [&r](const char* nome, const QString& valor) {
        if (!valor.isEmpty())
            r += QByteArray("/") + nome + ' ' + TextoPDF(valor) + '\n';
    };
    campo("Title", info.titulo);
    campo("Author", info.autor);
    campo("Subject", info.assunto);
    campo("Keywords", info.palavrasChave);
    campo("Creator", info.criador);
    campo("Producer", info.criador);
    r += "/CreationDate (D:" + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
         "Z)\n>>\nendobj\n";
    const qsizetype posXref = r.size();
    // A cross-reference entry must be exactly 20 bytes: a ten-digit offset, the generation, the
    // letter and a two-character line end, hence the space before the newline. Offset 12345 is
    // written as 0000012345.
    r += "xref\n0 1\n0000000000 65535 f \n" + QByteArray::number(objeto) + " 1\n" +
         QByteArray::number(posObjeto).rightJustified(10, '0') + " 00000 n \n";
    // Readers start from this last trailer, so it repeats /Root, while /Prev leads them to the
    // earlier table for all the other objects.
    r += "trailer\n<<\n/Size " + QByteArray::number(objeto + 1) + "\n/Root " + raiz.captured(1).toLatin1() + ' ' +
         raiz.captured(2).toLatin1() + " R\n/Info " + QByteArray::number(objeto) + " 0 R\n/Prev " +
         anterior.captured(1).toLatin1() + "\n>>\nstartxref\n" + QByteArray::number(posXref) + "\n%%EOF\n";
    return r;
}

// Replacements for the desktop's viewer and print dialog. While they are empty, Visualizar and
// MostrarDialogoImpressora use their own default behaviour.
TVisualizador g_visualizador;
TDialogoImpressora g_dialogo;

} // namespace

// The width of an A4 sheet, 210 mm, gives about 793.7 units.
double MmParaUnidades(double mm)
{
    return mm * 96.0 / 25.4;
}

QFont TFonteTexto::Fonte() const
{
    QFont f(Face(nome));
    // The size is set in pixels of the 96-per-inch layout, so the device's resolution does not
    // enter twice: 8 points are 10.67, rounded to 11. Zero is not a valid pixel size, hence the
    // minimum.
    f.setPixelSize(std::max(1, int(std::lround(tamanho * 96.0 / 72.0))));
    f.setBold(negrito);
    f.setItalic(italico);
    // Hinting would adjust glyph widths to one resolution; without it, the widths measured during
    // layout also hold when the page is scaled for the printer.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// ---- controls -------------------------------------------------------------------------------------------------

void TControle::Escalar(double fator)
{
    ret = QRectF(ret.x() * fator, ret.y() * fator, ret.width() * fator, ret.height() * fator);
}

double TRotulo::LarguraTexto() const
{
    const QFontMetricsF fm(fonte.Fonte());
    double largura = 0;
    for (const QString& linha : LinhasDoRotulo(texto))
        largura = std::max(largura, fm.horizontalAdvance(linha));
    return largura;
}

// An autosized label keeps the edge it is aligned to. In a box from 100 to 200, a 40-wide text
// covers 160 to 200 when right-aligned, 130 to 170 when centred and 100 to 140 otherwise. Rotated
// labels keep their fixed box.
QRectF TRotulo::Area() const
{
    if (!autoTamanho || rotacao != 0)
        return ret;
    const double largura = LarguraTexto();
    QRectF r = ret;
    if (alinhamento == TAlinhamento::Direita)
        r.setLeft(ret.right() - largura);
    else if (alinhamento == TAlinhamento::Centro)
        r = QRectF(ret.center().x() - largura / 2, ret.top(), largura, ret.height());
    else
        r.setWidth(largura);
    return r;
}

void TRotulo::Desenhar(QPainter& p, const TContextoDesenho& c) const
{
    const QRectF r = Area();
    if (fundo.isValid())
        p.fillRect(r, fundo);
    const QStringList linhas = LinhasDoRotulo(ComPaginas(texto, c));
    if (rotacao == 0) {
        DesenharLinhas(p, r, linhas, fonte, alinhamento, vertical);
        return;
    }
    p.save();
    // At 90 the origin moves to the bottom left corner and the text reads upwards; any other
    // non-zero value starts at the top right corner and reads downwards.
    if (rotacao == 90) {
        p.translate(r.left(), r.bottom());
        p.rotate(-90);
    } else {
        p.translate(r.right(), r.top());
        p.rotate(90);
    }
    // In the turned coordinates the text runs along the box's height, so width and height change
    // places.
    DesenharLinhas(p, QRectF(0, 0, r.height(), r.width()), linhas, fonte, alinhamento, vertical);
    p.restore();
}

void TRotulo::Escalar(double fator)
{
    TControle::Escalar(fator);
    fonte.tamanho = int(EscalarTamanho(fonte.tamanho, fator));
}

// Cuts the text by the positions QuebrarLinhas returns, the same breaking AlturaNecessaria counts,
// so the measured height and the drawn lines agree for one width.
QStringList TMemo::Linhas() const
{
    QStringList r;
    for (const TLinhaTexto& l : QuebrarLinhas(texto, fonte.Fonte(), ret.width()))
        r << texto.mid(l.inicio, l.tamanho);
    return r;
}

double TMemo::AlturaLinha() const
{
    return QFontMetricsF(fonte.Fonte()).height();
}

// Empty text breaks into no lines and so needs no height.
double TMemo::AlturaNecessaria() const
{
    return QuebrarLinhas(texto, fonte.Fonte(), ret.width()).size() * AlturaLinha();
}

void TMemo::Desenhar(QPainter& p, const TContextoDesenho& c) const
{
    if (fundo.isValid())
        p.fillRect(ret, fundo);
    // The text goes in as typed, without ComPaginas, so page placeholders are filled in for labels
    // but not for memos.
    DesenharLinhas(p, ret, Linhas(), fonte, alinhamento, TAlinhamentoVertical::Topo, linhasInteiras);
}

void TMemo::Escalar(double fator)
{
    TControle::Escalar(fator);
    fonte.tamanho = int(EscalarTamanho(fonte.tamanho, fator));
}

void TLinha::Desenhar(QPainter& p, const TContextoDesenho&) const
{
    QPen caneta(cor, espessura, estilo);
    // Qt's default square cap would lengthen the line by half its thickness at both ends; a flat
    // cap stops it exactly at the end points.
    caneta.setCapStyle(Qt::FlatCap);
    p.setPen(caneta);
    QPointF fim = ret.bottomRight();
    if (ret.height() == 0)
        fim = ret.topRight();
    else if (ret.width() == 0)
        fim = ret.bottomLeft();
    p.drawLine(ret.topLeft(), fim);
}

void TRetangulo::Desenhar(QPainter& p, const TContextoDesenho&) const
{
    if (preenchimento.isValid())
        p.fillRect(ret, preenchimento);
    // A pen of width zero still paints a hairline in Qt, so a rectangle without border has to skip
    // the drawing altogether.
    if (espessura > 0) {
        p.setPen(QPen(cor, espessura));
        p.setBrush(Qt::NoBrush);
        p.drawRect(ret);
    }
}

void TImagem::Desenhar(QPainter& p, const TContextoDesenho&) const
{
    if (imagem.isNull())
        return;
    QRectF alvo = ret;
    // Keeping proportions takes precedence over stretching; with neither, the picture is drawn at
    // one unit per pixel. A 200 x 100 picture kept in proportion in a 100 x 100 box becomes 100 x
    // 50, and centring leaves 25 above and below.
    if (proporcional || !esticar) {
        QSizeF tamanho = imagem.size();
        if (proporcional)
            tamanho.scale(ret.size(), Qt::KeepAspectRatio);
        alvo = QRectF(ret.topLeft(), tamanho);
        if (centralizar)
            alvo.moveCenter(ret.center());
    }
    p.drawImage(alvo, imagem);
}

void TCodigoBarras::Desenhar(QPainter& p, const TContextoDesenho&) const
{
    const QByteArray d = dados.toLatin1();
    if (d.isEmpty())
        return;
    zint_symbol* s = ZBarcode_Create();
    s->symbology = BARCODE_CODE128;
    s->show_hrt = 0;
    // Zint's warnings are numbered below ZINT_ERROR, so a symbol encoded with a warning is still
    // drawn. A failed encoding leaves the area blank.
    if (ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>(d.constData()), int(d.size())) < ZINT_ERROR &&
        ZBarcode_Buffer_Vector(s, 0) < ZINT_ERROR && s->vector && s->vector->width > 0) {
        // The symbol is fitted to the control's width, and its own height is ignored: each bar
        // takes the control's full height.
        const double escala = ret.width() / s->vector->width;
        for (const zint_vector_rect* r = s->vector->rectangles; r; r = r->next)
            p.fillRect(QRectF(ret.left() + r->x * escala, ret.top(), r->width * escala, ret.height()), Qt::black);
    }
    // Reached on success and on failure alike; it also frees the vector the loop above walks
    // through.
    ZBarcode_Delete(s);
}

// ---- bands ----------------------------------------------------------------------------------------------------

TBanda* TBanda::AdicionarFilha(TTipoBanda t, const QString& n, double a)
{
    // The band owns the child. The returned pointer stays good when more children are added,
    // because the vector moves the unique_ptrs and not the bands.
    filhas.push_back(std::make_unique<TBanda>(t, n, a));
    return filhas.back().get();
}

// Gives the first control of that name, or null when the band has none, so callers must check
// before using it.
TControle* TBanda::Controle(const QString& n) const
{
    for (const auto& c : controles)
        if (c->nome == n)
            return c.get();
    return nullptr;
}

// A growing band becomes as tall as its neediest visible control requires, keeping the space
// designed below that control. With a height of 30, a memo from 5 to 25 that needs 48 gives 5 + 48
// + 5 = 58. The result is not below the designed height.
double TBanda::AlturaFinal() const
{
    if (!crescer)
        return altura;
    double h = altura;
    for (const auto& c : controles)
        if (c->visivel && c->Cresce())
            h = std::max(h, c->ret.top() + c->AlturaNecessaria() + std::max(0.0, altura - c->ret.bottom()));
    return h;
}

// ---- report ---------------------------------------------------------------------------------------------------

TBanda* TRelatorio::AdicionarBanda(TTipoBanda tipo, const QString& nome, double altura)
{
    bandas.push_back(std::make_unique<TBanda>(tipo, nome, altura));
    return bandas.back().get();
}

// Searches the top-level bands and their direct children, each band before its own children. The
// first match wins; null when there is none.
TBanda* TRelatorio::Banda(const QString& nome) const
{
    for (const auto& b : bandas) {
        if (b->nome == nome)
            return b.get();
        for (const auto& f : b->filhas)
            if (f->nome == nome)
                return f.get();
    }
    return nullptr;
}

std::vector<TControle*> TRelatorio::Controles() const
{
    // The pointers are borrowed from the bands, so they hold only as long as the controls stay in
    // the report.
    std::vector<TControle*> r;
    const auto juntar = [&r](const TBanda& b) {
        for (const auto& c : b.controles)
            r.push_back(c.get());
    };
    for (const auto& b : bandas) {
        juntar(*b);
        for (const auto& f : b->filhas)
            juntar(*f);
    }
    return r;
}

void TRelatorio::Escalar(double fator)
{
    // The design width shrinks or grows with the controls, or Colocar would take the scaling for a
    // difference in page width and shift the anchored ones. Page size and margins are left alone.
    larguraProjeto *= fator;
    const auto escalar = [fator](TBanda& b) {
        b.altura *= fator;
        b.largura *= fator;
        b.posicao *= fator;
        for (auto& c : b.controles)
            c->Escalar(fator);
    };
    for (auto& b : bandas) {
        escalar(*b);
        for (auto& f : b->filhas)
            escalar(*f);
    }
}

// The lowest position a flowing band may reach: a page 1123 high with a bottom margin of 20 and a
// 100-high footer gives 1003. Footers count by their visible flag here, before their own events
// run.
double TRelatorio::AreaAte() const
{
    double rodapes = 0;
    for (const auto& b : bandas)
        if (b->tipo == TTipoBanda::RodapePagina && b->visivel)
            rodapes += b->AlturaFinal();
    return pagina.height() - margemInferior - rodapes;
}

void TRelatorio::Colocar(const TBanda& b, double y, double altura)
{
    double x = margemEsquerda + recuoEsquerda;
    double delta = 0;
    // Overlays are placed from the corner of the page by their own position; margins, indents and
    // the y passed in do not apply.
    if (b.tipo == TTipoBanda::Sobreposta) {
        x = b.posicao.x();
        y = b.posicao.y();
    } else {
        // delta is how much wider the real area is than the designed one. Designed for 700 and
        // printed on 740, right-anchored controls move 40, stretched ones widen by 40 and centred
        // ones move 20. A band with its own width gives 0.
        const double projetada = b.largura > 0 ? b.largura : larguraProjeto > 0 ? larguraProjeto : LarguraUtil();
        const double real = b.largura > 0 ? b.largura : LarguraUtil() - recuoEsquerda - recuoDireita;
        delta = real - projetada;
    }
    // How far the band grew: from 30 to 58 gives 28. Controls tied to the base move down by that,
    // and those that stretch with the band get that much taller.
    const double dh = altura - b.altura;
    auto& destino = m_doc->paginas.back().controles;
    for (const auto& c : b.controles) {
        if (!c->visivel)
            continue;
        // The page holds a copy, because events refill the same controls for the next record and
        // would otherwise change what is already placed.
        auto copia = c->Clonar();
        QRectF& r = copia->ret;
        switch (c->ancora) {
        case TAncora::Direita:
            r.translate(delta, 0);
            break;
        case TAncora::Esticar:
            r.setWidth(r.width() + delta);
            break;
        case TAncora::Centro:
            r.translate(delta / 2, 0);
            break;
        case TAncora::Esquerda:
            break;
        }
        if (c->naBase)
            r.translate(0, dh);
        else if (c->esticarComBanda)
            r.setHeight(r.height() + dh);
        else if (c->Cresce())
            r.setHeight(std::max(r.height(), c->AlturaNecessaria()));
        r.translate(x, y);
        destino.push_back(std::move(copia));
    }
}

void TRelatorio::IniciarPagina()
{
    ++m_pagina;
    m_doc->paginas.emplace_back();
    TPaginaPreparada& p = m_doc->paginas.back();
    p.tamanho = pagina;
    p.numero = m_pagina;
    // Cleared before the callback, so an indent set in AoIniciarPagina applies to this page alone.
    recuoEsquerda = 0;
    recuoDireita = 0;
    if (AoIniciarPagina)
        AoIniciarPagina(m_pagina);
    m_y = margemSuperior;
    // Controls are drawn in the order they were placed, so overlays go first and the other bands
    // print over them.
    for (const auto& b : bandas) {
        if (b->tipo != TTipoBanda::Sobreposta || !b->visivel)
            continue;
        bool imprimir = true;
        if (b->AntesDeImprimir)
            b->AntesDeImprimir(imprimir);
        if (imprimir && b->visivel)
            Colocar(*b, 0, b->AlturaFinal());
    }
    for (const auto& b : bandas)
        if (b->tipo == TTipoBanda::CabecalhoPagina)
            ImprimirBanda(*b);
    // Cleared on a new page so that its first band is accepted whatever its height; a band taller
    // than the page would otherwise keep asking for another one.
    m_temDetalhe = false;
    m_colunasPendentes = true;
}

void TRelatorio::ImprimirCabecalhosColuna()
{
    m_colunasPendentes = false;
    for (const auto& b : bandas)
        if (b->tipo == TTipoBanda::CabecalhoColuna)
            ImprimirBanda(*b);
}

double TRelatorio::AlturaCabecalhosColuna() const
{
    double h = 0;
    for (const auto& b : bandas)
        if (b->tipo == TTipoBanda::CabecalhoColuna && b->visivel)
            h += b->AlturaFinal();
    return h;
}

void TRelatorio::FecharPagina()
{
    // Two passes are needed: events may hide a footer or change its height, and the total of those
    // that remain must be known before the first one can be placed.
    std::vector<std::pair<TBanda*, double>> rodapes;
    double total = 0;
    for (const auto& b : bandas) {
        if (b->tipo != TTipoBanda::RodapePagina || !b->visivel)
            continue;
        bool imprimir = true;
        if (b->AntesDeImprimir)
            b->AntesDeImprimir(imprimir);
        if (!imprimir || !b->visivel)
            continue;
        rodapes.emplace_back(b.get(), b->AlturaFinal());
        total += rodapes.back().second;
    }
    // On a page of unlimited height the footers follow the content, and the page is then cut to
    // end below them; otherwise they sit against the bottom margin.
    double y = alturaIlimitada ? m_y : pagina.height() - margemInferior - total;
    for (const auto& [b, h] : rodapes) {
        Colocar(*b, y, h);
        y += h;
    }
    if (alturaIlimitada)
        m_doc->paginas.back().tamanho.setHeight(y + margemInferior);
}

void TRelatorio::ImprimirBanda(TBanda& b)
{
    if (!b.visivel)
        return;
    if (b.tipo == TTipoBanda::SubDetalhe) {
        // A sub-detail prints nothing of its own. Registro is called with 1, 2, 3 and so on until
        // it returns false, and its child bands are printed for each record; without Registro
        // there are none.
        for (int n = 1; b.Registro && b.Registro(n); ++n)
            for (auto& f : b.filhas)
                ImprimirBanda(*f);
        return;
    }
    bool imprimir = true;
    // Reset before the event, so a page break has to be requested anew each time the band prints.
    b.novaPagina = false;
    if (b.AntesDeImprimir)
        b.AntesDeImprimir(imprimir);
    if (!imprimir || !b.visivel)
        return;
    // Measured after the event, which may have changed the text and therefore the height.
    const double h = b.AlturaFinal();
    const bool fixa = b.tipo == TTipoBanda::CabecalhoPagina || b.tipo == TTipoBanda::CabecalhoColuna;
    if (!fixa) {
        // Column headers go right before the page's first band that is no title; a band that would run into the
        // footers starts a new page, unless the page holds nothing yet.
        const bool titulo = b.tipo == TTipoBanda::Titulo;
        const double colunas = !titulo && m_colunasPendentes ? AlturaCabecalhosColuna() : 0;
        // With the cursor at 950 and a limit of 1003, a band of 58 would end at 1008 and moves to
        // a new page. Pending column headers count too, as they would print above it. An explicit
        // request breaks the page even when it is still empty.
        if (b.novaPagina || (!alturaIlimitada && m_temDetalhe && m_y + colunas + h > AreaAte())) {
            FecharPagina();
            IniciarPagina();
        }
        // Tested again after the break, because IniciarPagina marks the headers as pending for the
        // new page.
        if (!titulo && m_colunasPendentes)
            ImprimirCabecalhosColuna();
    }
    Colocar(b, m_y, h);
    m_y += h;
    if (!fixa)
        m_temDetalhe = true;
    // Runs once the copies are on the page, so the event can change controls or totals without
    // affecting what was just printed.
    if (b.DepoisDeImprimir)
        b.DepoisDeImprimir();
}

TDocumentoPreparado TRelatorio::Preparar()
{
    TDocumentoPreparado doc;
    // Points at a local, valid only while this method runs; it is cleared before returning.
    m_doc = &doc;
    m_pagina = 0;
    bool imprimir = true;
    // A cancelled report returns a document without pages, which GerarPDF turns into a single
    // blank page.
    if (AntesDeImprimir)
        AntesDeImprimir(imprimir);
    if (imprimir) {
        IniciarPagina();
        // Titles belong to the first page (ones that do not fit there continue on the next), then the details in
        // their order, then the summary.
        const auto imprimir = [this](auto escolhida) {
            for (const auto& b : bandas)
                if (escolhida(b->tipo))
                    ImprimirBanda(*b);
        };
        imprimir([](TTipoBanda t) { return t == TTipoBanda::Titulo; });
        imprimir([](TTipoBanda t) { return t == TTipoBanda::Detalhe || t == TTipoBanda::SubDetalhe; });
        imprimir([](TTipoBanda t) { return t == TTipoBanda::Sumario; });
        // No band after the titles has claimed the column headers, so a report without records
        // still shows them.
        if (m_colunasPendentes)
            ImprimirCabecalhosColuna();
        FecharPagina();
    }
    for (auto& p : doc.paginas)
        p.total = int(doc.paginas.size());
    m_doc = nullptr;
    return doc;
}

// ---- text -----------------------------------------------------------------------------------------------------

std::vector<TLinhaTexto> QuebrarLinhas(const QString& texto, const QFont& fonte, double largura)
{
    // Lines are positions and lengths in the original text. "ab cd" with room for one word gives
    // {0,2} and {3,2}: the space at the break belongs to neither line. Empty text gives an empty
    // list.
    std::vector<TLinhaTexto> linhas;
    const QFontMetricsF fm(fonte);
    const qsizetype n = texto.size();
    const auto cabe = [&](qsizetype ini, qsizetype fim) {
        // The whole candidate line is measured instead of adding up words, so kerning and spaces
        // are included.
        return fm.horizontalAdvance(QStringView(texto).sliced(ini, fim - ini).toString()) <= largura + 0.01;
    };
    qsizetype pos = 0;
    while (pos < n) {
        qsizetype fimParagrafo = pos;
        while (fimParagrafo < n && texto[fimParagrafo] != u'\n' && texto[fimParagrafo] != u'\r')
            ++fimParagrafo;
        qsizetype ini = pos;
        // A blank paragraph still takes a line: "a\n\nb" gives {0,1}, {2,0} and {3,1}.
        if (ini == fimParagrafo)
            linhas.push_back({ini, 0});
        while (ini < fimParagrafo) {
            qsizetype fimLinha = ini;
            while (fimLinha < fimParagrafo) {
                qsizetype k = fimLinha;
                while (k < fimParagrafo && texto[k] == u' ')
                    ++k;
                while (k < fimParagrafo && texto[k] != u' ')
                    ++k;
                if (cabe(ini, k)) {
                    fimLinha = k;
                    continue;
                }
                if (fimLinha == ini) {
                    // A word wider than the line is cut where it stops fitting.
                    qsizetype m = ini + 1;
                    // At least one character is taken even if it does not fit, or the loop would
                    // not advance. With room for three, "ABCDEF" is cut into "ABC" and "DEF".
                    while (m < k && cabe(ini, m + 1))
                        ++m;
                    fimLinha = m;
                }
                break;
            }
            qsizetype tamanho = fimLinha - ini;
            // Trailing spaces are left out so that right-aligned and centred lines are positioned
            // by their visible text.
            while (tamanho > 0 && texto[ini + tamanho - 1] == u' ')
                --tamanho;
            linhas.push_back({ini, tamanho});
            ini = fimLinha;
            while (ini < fimParagrafo && texto[ini] == u' ')
                ++ini;
        }
        pos = fimParagrafo;
        if (pos < n) {
            // CRLF is one break, not two. A break at the very end adds an empty last line: "a\n"
            // gives {0,1} and {2,0}.
            pos += (texto[pos] == u'\r' && pos + 1 < n && texto[pos + 1] == u'\n') ? 2 : 1;
            if (pos == n)
                linhas.push_back({pos, 0});
        }
    }
    return linhas;
}

// ---- output ---------------------------------------------------------------------------------------------------

namespace {

// Every page of the documents on a printer or PDF writer, each page with its own size; false when the device
// cannot start (nothing at all is drawn for documents without pages).
bool DesenharDocumentos(const std::vector<const TDocumentoPreparado*>& documentos, QPagedPaintDevice& dispositivo)
{
    QPainter p;
    bool primeira = true;
    for (const TDocumentoPreparado* doc : documentos) {
        for (const TPaginaPreparada& pagina : doc->paginas) {
            // The layout applies to the next page started, so it must be set before begin for the
            // first page and before newPage for the others.
            dispositivo.setPageLayout(LayoutDaPagina(pagina.tamanho));
            if (primeira) {
                if (!p.begin(&dispositivo))
                    return false;
                primeira = false;
            } else {
                dispositivo.newPage();
            }
            // A device of 1200 dots per inch gives a scale of 12.5 from the 96-per-inch layout.
            DesenharPagina(p, pagina, dispositivo.logicalDpiX() / 96.0);
        }
    }
    // The painter was not started, and ending an inactive painter would report a failure.
    if (primeira)
        return true;
    return p.end();
}

} // namespace

QByteArray GerarPDF(const std::vector<const TDocumentoPreparado*>& documentos, const TInfoPDF& info)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer before the buffer is read, so the PDF is complete when
        // ComInformacoes looks for its trailer.
        QPdfWriter escritor(&buffer);
        escritor.setTitle(info.titulo);
        escritor.setCreator(info.criador);
        // Stays true for an empty list as well as for documents that all lack pages.
        bool vazio = true;
        for (const TDocumentoPreparado* doc : documentos)
            vazio = vazio && doc->paginas.empty();
        if (vazio) {
            // A PDF with no page at all is no PDF: an empty page stands for an empty report.
            escritor.setPageLayout(LayoutDaPagina(QSizeF(794, 1123)));
            QPainter p(&escritor);
        } else if (!DesenharDocumentos(documentos, escritor)) {
            // An empty array tells the caller that the writer could not paint; a report without
            // pages does not end up here.
            return {};
        }
    }
    return ComInformacoes(buffer.data(), info);
}

bool Imprimir(const std::vector<const TDocumentoPreparado*>& documentos, QPrinter& impressora)
{
    // Positions count from the paper's edge, because the report's margins are already part of
    // them.
    impressora.setFullPage(true);
    if (!DesenharDocumentos(documentos, impressora))
        return false;
    if (!impressora.outputFileName().isEmpty())
        AvisarSaida(AvisoArquivoGravado(impressora.outputFileName()));
    else
        AvisarSaida(AvisoEnviadoImpressora(impressora.printerName(), impressora.copyCount()));
    return true;
}

QPrinter& ImpressoraAtual()
{
    // Created on the first call and shared afterwards, so settings chosen for one print carry over
    // to the next.
    static QPrinter impressora(QPrinter::HighResolution);
    return impressora;
}

// Hands back the previous viewer so that the caller can restore it later; an empty function brings
// the default behaviour back.
TVisualizador DefinirVisualizador(TVisualizador v)
{
    return std::exchange(g_visualizador, std::move(v));
}

void Visualizar(const QByteArray& pdf, const QString& titulo)
{
    if (g_visualizador) {
        g_visualizador(pdf, titulo);
        return;
    }
    QString nome = titulo;
    // Keeps the title usable as a file name: "NF-e 123" gives tavoren-NF-e_123.pdf. Titles that
    // reduce to the same name share one file, and the later replaces the earlier.
    nome.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    if (nome.isEmpty())
        nome = QStringLiteral("relatorio");
    const QString caminho = QDir::temp().filePath(QStringLiteral("tavoren-") + nome + QStringLiteral(".pdf"));
    // QSaveFile puts the new contents in place only on commit, so a failed write leaves an earlier
    // file as it was. Failures are thrown as a runtime_error with the path and the reason.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(pdf) != pdf.size() || !arquivo.commit())
        throw std::runtime_error(("Não foi possível gravar o relatório em " + caminho + ": " + arquivo.errorString())
                                     .toStdString());
    QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
    AvisarSaida(AvisoArquivoGravado(caminho));
}

TDialogoImpressora DefinirDialogoImpressora(TDialogoImpressora d)
{
    return std::exchange(g_dialogo, std::move(d));
}

bool MostrarDialogoImpressora(QPrinter& impressora)
{
    // A replacement dialog decides alone; neither the check for installed printers nor the
    // system's dialog runs.
    if (g_dialogo)
        return g_dialogo(impressora);
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        // The system's dialog would offer nothing to print on: the pages go to a file instead, and the clerk is told.
        AvisarSaida(
            QStringLiteral("Nenhuma impressora instalada nesta máquina: a impressão vai para um arquivo PDF."));
        impressora.setOutputFormat(QPrinter::PdfFormat);
        // The name carries the time to the second, so prints made at different times do not
        // overwrite each other.
        impressora.setOutputFileName(
            QDir::temp().filePath(QStringLiteral("tavoren-impressao-%1.pdf")
                                      .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")))));
        // Counts as accepted, so the caller goes on to print; a cancelled dialog returns false.
        return true;
    }
    QPrintDialog dialogo(&impressora);
    return dialogo.exec() == QDialog::Accepted;
}

} // namespace tavoren::rl
