// The paper-roll mirror of the fiscal printer component: what each document operation printed, rendered as HTML or
// plain text from the layout in MemoParams and handed to the memo and to OnBobinaAdicionaLinhas.

#include "VUVuECF.h"

#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuUtil.h"
#include "framework/data/FormatoNumero.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

#include <algorithm>

namespace tavoren {

namespace {

// Every line join and split in the mirror uses this pair, so the two-character chops further down
// match its length exactly.
const QString kCRLF = QStringLiteral("\r\n");

QString valor(double v) { return FormatFloat(QStringLiteral("#,###,##0.00"), v, u',', u'.'); }

// The layout's INI text: sections and keys without regard to case.
class TLayout {
public:
    // Flattens the text into one map keyed "section/key", both parts in lower case; "Colunas=48"
    // under "[Formato]" is stored as "formato/colunas". A key repeated within a section keeps its
    // last value, and keys ahead of the first section header are filed under an empty section
    // name.
    explicit TLayout(const QStringList& linhas)
    {
        QString secao;
        for (const QString& l : linhas) {
            const QString t = l.trimmed();
            if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
                secao = t.mid(1, t.size() - 2).toLower();
                continue;
            }
            // The split is at the first equals sign, so values may hold more of them, as HTML
            // attributes do. Lines without one, or starting with one, are skipped; that is how the
            // blank separator lines of the default layout drop out. The value is kept untrimmed,
            // since its blanks may matter to the printed line.
            const int igual = int(l.indexOf(QLatin1Char('=')));
            if (igual <= 0)
                continue;
            m_valores.insert(secao + QLatin1Char('/') + l.left(igual).trimmed().toLower(), l.mid(igual + 1));
        }
    }
    QString Ler(const QString& secao, const QString& chave, const QString& padrao) const
    {
        return m_valores.value(secao.toLower() + QLatin1Char('/') + chave.toLower(), padrao);
    }
    bool Existe(const QString& secao, const QString& chave) const
    {
        return m_valores.contains(secao.toLower() + QLatin1Char('/') + chave.toLower());
    }
    // Collects LIN000, LIN001 and so on until the first missing number or a value of "*FIM*". A
    // gap therefore ends the block: with LIN000, LIN001 and LIN003 present, LIN003 is not
    // returned. A section without LIN000 gives an empty string.
    QString Linhas(const QString& secao) const
    {
        QStringList linhas;
        for (int i = 0;; ++i) {
            const QString chave = QStringLiteral("LIN%1").arg(i, 3, 10, QLatin1Char('0'));
            if (!Existe(secao, chave))
                break;
            const QString v = Ler(secao, chave, {});
            if (v == QLatin1String("*FIM*"))
                break;
            linhas << v;
        }
        return linhas.join(kCRLF);
    }

private:
    QHash<QString, QString> m_valores;
};

// A table line spread over the columns: the pieces between bars trimmed, the bars turned into runs of blanks that
// fill the line, the blanks left over going to the last gaps.
QString espalhar(const QString& linha, int colunas)
{
    QStringList partes = linha.split(QLatin1Char('|'));
    for (QString& p : partes)
        p = p.trimmed();
    // A line without bars is cut or padded to the width. Returning here also guarantees at least
    // one gap for the division below.
    if (partes.size() == 1)
        return partes[0].left(colunas).leftJustified(colunas);
    qsizetype ocupado = 0;
    for (const QString& p : partes)
        ocupado += p.size();
    const int lacunas = int(partes.size()) - 1;
    const int livre = colunas - int(ocupado);
    // When the pieces do not leave at least one blank per gap (the free space may even be
    // negative), they are joined by single blanks and cut at the right edge.
    if (livre < lacunas)
        return partes.join(QLatin1Char(' ')).left(colunas);
    // With 13 columns and "ab|cd|ef", 6 characters are taken and 7 are free for 2 gaps: base is 3
    // and the remainder 1. The first gap gets 3 blanks and the last 4, which adds up to 13 again.
    const int base = livre / lacunas, sobra = livre % lacunas;
    QString out = partes[0];
    for (int i = 1; i < partes.size(); ++i)
        out += QString(base + (i > lacunas - sobra ? 1 : 0), u' ') + partes[i];
    return out;
}

// Removes each run from "<" to the next ">". A "<" with no ">" after it is ordinary text and
// stays.
QString semTags(const QString& linha)
{
    QString out;
    for (int i = 0; i < linha.size(); ++i) {
        if (linha[i] == QLatin1Char('<')) {
            const int fim = int(linha.indexOf(QLatin1Char('>'), i));
            if (fim > i) {
                i = fim;
                continue;
            }
        }
        out += linha[i];
    }
    return out;
}

} // namespace

// The text has the form the layout parser reads: sections, numbered LIN lines, and single-blank
// entries that the parser ignores.
QStringList TVUVuECF::MemoParamsPadrao()
{
    return {QStringLiteral("[Cabecalho]"),
            QStringLiteral("LIN000=<center><b>Nome da Empresa</b></center>"),
            QStringLiteral("LIN001=<center>Nome da Rua , 1234  -  Bairro</center>"),
            QStringLiteral("LIN002=<center>Cidade  -  UF  -  99999-999</center>"),
            QStringLiteral("LIN003=<center>CNPJ: 01.234.567/0001-22    IE: 012.345.678.90</center>"),
            QStringLiteral("LIN004=<table width=100%><tr><td align=left><code>Data</code> <code>Hora</code></td><td "
                           "align=right>COO: <b><code>NumCupom</code></b></td></tr></table>"),
            QStringLiteral("LIN005=<hr>"),
            QStringLiteral(" "),
            QStringLiteral("[Cabecalho_Item]"),
            QStringLiteral("LIN000=ITEM   CODIGO      DESCRICAO"),
            QStringLiteral("LIN001=QTD         x UNITARIO       Aliq     VALOR (R$)"),
            QStringLiteral("LIN002=<hr>"),
            QStringLiteral("MascaraItem=III CCCCCCCCCCCCCC DDDDDDDDDDDDDDDDDDDDDDDDDDDDDQQQQQQQQ UU x VVVVVVVVVVVVV AAAAAA "
                           "TTTTTTTTTTTTT"),
            QStringLiteral(" "),
            QStringLiteral("[Rodape]"),
            QStringLiteral("LIN000=<hr>"),
            QStringLiteral("LIN001=<table width=100%><tr><td align=left><code>Data</code> <code>Hora</code></td><td "
                           "align=right>Projeto VUVu: <b><code>VUVU</code></b></td></tr></table>"),
            QStringLiteral("LIN002=<center>Obrigado Volte Sempre</center>"),
            QStringLiteral("LIN003=<hr>"),
            QStringLiteral(" "),
            QStringLiteral("[Formato]"),
            QStringLiteral("Colunas=48"),
            QStringLiteral("HTML=1"),
            QStringLiteral("HTML_Title_Size=2"),
            QStringLiteral("HTML_Font=<font size=\"2\" face=\"Lucida Console\">")};
}

// The memo is held by a QPointer, so once the widget is destroyed this stops counting it without
// anyone clearing the link.
bool TVUVuECF::BobinaEmUso() const
{
    return m_memoBobina != nullptr || static_cast<bool>(OnBobinaAdicionaLinhas);
}

// Numbers and formats that are absent or unreadable keep the value already in m_bobina, which may
// come from an earlier layout and not from the defaults. The header, footer and item header blocks
// differ: they are replaced each time and become empty when their section is missing.
void TVUVuECF::BobinaCarregaParametros()
{
    const TLayout layout(m_memoParams);
    bool ok = false;
    const int colunas = layout.Ler(QStringLiteral("Formato"), QStringLiteral("Colunas"), QString()).trimmed().toInt(&ok);
    if (ok && colunas > 0)
        m_bobina.colunas = colunas;
    const QString html = layout.Ler(QStringLiteral("Formato"), QStringLiteral("HTML"), QString()).trimmed();
    // Only "0" selects plain text; any other non-empty value selects HTML.
    if (!html.isEmpty())
        m_bobina.html = html != QLatin1String("0");
    const int titulo =
        layout.Ler(QStringLiteral("Formato"), QStringLiteral("HTML_Title_Size"), QString()).trimmed().toInt(&ok);
    if (ok)
        m_bobina.tamanhoTitulo = titulo;
    // An HTML_Font key that is present but empty clears the font, and the lines then go out
    // without a font wrapper.
    m_bobina.fonte = layout.Ler(QStringLiteral("Formato"), QStringLiteral("HTML_Font"), m_bobina.fonte);
    m_bobina.cabecalho = layout.Linhas(QStringLiteral("Cabecalho"));
    m_bobina.rodape = layout.Linhas(QStringLiteral("Rodape"));
    m_bobina.cabecalhoItem = layout.Linhas(QStringLiteral("Cabecalho_Item"));
    m_bobina.mascaraItem = layout.Ler(QStringLiteral("Cabecalho_Item"), QStringLiteral("MascaraItem"), m_bobina.mascaraItem);
}

// The layout is loaded first so that the header is already rendered with its width and format. The
// operation name is not set here: the header is reported under whatever m_bobina.operacao holds at
// the time of the call.
void TVUVuECF::BobinaNovoDocumento()
{
    BobinaCarregaParametros();
    BobinaAdicionaLinhas(m_bobina.cabecalho);
    m_bobina.itens = 0;
    m_bobina.subtotal = 0;
    m_bobina.totalPago = 0;
}

void TVUVuECF::BobinaTitulo(const QString& Texto)
{
    const QString h = QString::number(m_bobina.tamanhoTitulo);
    BobinaAdicionaLinhas(QStringLiteral("<h") + h + QStringLiteral("><center>") + Texto + QStringLiteral("</center></h")
                         + h + QLatin1Char('>'));
}

// In plain text the cell ends become the bar that separates the two sides, so the same markup
// serves both formats.
QString TVUVuECF::TabelaLinha(const QString& Esquerda, const QString& Direita) const
{
    return QStringLiteral("<table width=100%><tr><td align=left>") + Esquerda + QStringLiteral("</td><td align=right>")
           + Direita + QStringLiteral("</td></tr></table>");
}

// m_bobina.subtotal is taken as already including the adjustment, so the amount before it is
// recovered by subtraction. With a subtotal of 95 and a discount of -5, the lines show 100, then
// -5, then a total of 95.
void TVUVuECF::BobinaSubtotal(double DescontoAcrescimo)
{
    m_bobina.operacao = QStringLiteral("subtotalizanaofiscal");
    if (DescontoAcrescimo != 0) {
        BobinaAdicionaLinhas(TabelaLinha(QStringLiteral("<b>SUBTOTAL   R$</b>"),
                                         valor(m_bobina.subtotal - DescontoAcrescimo)));
        BobinaAdicionaLinhas(TabelaLinha(QStringLiteral("<b>")
                                             + (DescontoAcrescimo > 0 ? QStringLiteral("Acrescimo")
                                                                      : QStringLiteral("Desconto "))
                                             + QStringLiteral("  R$</b>"),
                                         valor(DescontoAcrescimo)));
    }
    BobinaTitulo(TabelaLinha(QStringLiteral("TOTAL  R$"), valor(m_bobina.subtotal)));
    // From here the item counter counts payments, which is how BobinaPagamento knows whether there
    // was more than one.
    m_bobina.itens = 0;
}

// Valor is printed but not added to totalPago here; the sum and change lines rely on the stored
// total, so it must already include this payment. For a subtotal of 50 paid with 30 and then 40,
// the first call prints neither line, and the second prints a sum of 70 and a change of 20.
void TVUVuECF::BobinaPagamento(const QString& Descricao, const QString& Observacao, double Valor)
{
    m_bobina.operacao = QStringLiteral("efetuapagamento");
    ++m_bobina.itens;
    BobinaAdicionaLinhas(TabelaLinha(QStringLiteral("<b>") + Descricao + QStringLiteral("</b>"), valor(Valor)));
    QString obs = AjustaLinhas(Observacao, m_bobina.colunas, 2);
    if (obs.endsWith(QLatin1Char('\n')))
        obs.chop(1);
    // BobinaAdicionaLinhas ignores empty text, so a single blank stands in to keep an empty line
    // under the payment.
    BobinaAdicionaLinhas(obs.isEmpty() ? QStringLiteral(" ") : obs);
    if (m_bobina.totalPago >= m_bobina.subtotal) {
        if (m_bobina.itens > 1)
            BobinaAdicionaLinhas(TabelaLinha(QStringLiteral("<b>S O M A  R$</b>"), valor(m_bobina.totalPago)));
        // The difference is rounded to two places to drop the binary residue of subtracting two
        // doubles.
        if (m_bobina.totalPago > m_bobina.subtotal)
            BobinaTitulo(TabelaLinha(QStringLiteral("TROCO  R$"),
                                     valor(ArredondaMeio(m_bobina.totalPago - m_bobina.subtotal, 2))));
    }
}

// Replaces one code per pass and searches again from the start until no complete pair is left; an
// unclosed "<code>" ends the loop and stays in the text. Tag and code names match in any case. An
// unknown code is replaced by its own name in lower case. The document and serial number codes
// call the component's own readers, so rendering a header can depend on what those return.
QString TVUVuECF::BobinaTrocaCodigos(const QString& Texto)
{
    QString texto = Texto;
    for (;;) {
        const QString minusculo = texto.toLower();
        const int inicio = int(minusculo.indexOf(QLatin1String("<code>")));
        if (inicio < 0)
            break;
        const int fim = int(minusculo.indexOf(QLatin1String("</code>"), inicio + 6));
        if (fim < 0)
            break;
        const QString nome = minusculo.mid(inicio + 6, fim - inicio - 6);
        QString v;
        if (nome == QLatin1String("data"))
            v = AgoraDispositivo().toString(QStringLiteral("dd/MM/yyyy"));
        else if (nome == QLatin1String("hora"))
            v = AgoraDispositivo().toString(QStringLiteral("hh:mm:ss"));
        else if (nome == QLatin1String("numcupom") || nome == QLatin1String("numcoo"))
            v = NumCupom();
        else if (nome == QLatin1String("numserie"))
            v = NumSerie();
        else if (nome == QLatin1String("numseriemfd"))
            v = NumSerieMFD();
        else if (nome == QLatin1String("numecf"))
            v = NumECF();
        else if (nome == QLatin1String("vuvu"))
            v = QStringLiteral("0.9.0a");
        else
            v = nome;
        // The 7 is the length of "</code>", as the 6 above is that of "<code>", so both tags
        // disappear along with the name.
        texto.replace(inicio, fim + 7 - inicio, v);
    }
    return texto;
}

// Renders the text in the current format and hands the same result to the memo and the event.
// Empty text produces no output and no event.
void TVUVuECF::BobinaAdicionaLinhas(const QString& Texto)
{
    if (Texto.isEmpty())
        return;
    QString texto = Texto;
    // Existing CRLF pairs are first reduced to a bare line feed, so the second replacement does
    // not double their carriage return.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\n'), kCRLF);
    // Codes must be replaced before the tags are stripped: in plain text, semTags would otherwise
    // remove the code tags and leave just the word "data" on the paper.
    texto = BobinaTrocaCodigos(texto);
    if (texto.endsWith(kCRLF))
        texto.chop(2);  // a text ending in a line break has no empty line after it
    const QStringList linhas = texto.split(kCRLF);
    QString resultado;
    const int colunas = m_bobina.colunas;
    if (m_bobina.html) {
        // A line that ends in a block of its own breaks by itself; any other gets a break. (The original looked
        // its last nine characters up inside the list of those tags, so a short line such as "a" lost its break.)
        static const QStringList finais = {QStringLiteral("</center>"), QStringLiteral("</left>"),
                                           QStringLiteral("</right>"), QStringLiteral("</table>"),
                                           QStringLiteral("<br>"), QStringLiteral("<hr>")};
        for (QString linha : linhas) {
            const QString minusculo = linha.toLower();
            if (std::none_of(finais.begin(), finais.end(), [&](const QString& f) { return minusculo.endsWith(f); }))
                linha += QStringLiteral("<br>");
            // HTML collapses runs of blanks, which would break the column alignment of the item
            // lines. Pairs become non-breaking spaces, and a single leading blank is handled
            // separately below; that also keeps a line made of one blank visible.
            linha.replace(QLatin1String("  "), QLatin1String("&nbsp;&nbsp;"));
            if (linha.startsWith(QLatin1Char(' ')))
                linha = QStringLiteral("&nbsp;") + linha.mid(1);
            resultado += linha;
        }
        if (!m_bobina.fonte.isEmpty())
            resultado = m_bobina.fonte + resultado + QStringLiteral("</font>");
    } else {
        for (QString linha : linhas) {
            // A rule on its own line becomes a full row of dashes. It is tested before the tags
            // are stripped, which would leave an empty line.
            if (linha.trimmed().compare(QLatin1String("<hr>"), Qt::CaseInsensitive) == 0) {
                resultado += QString(colunas, u'-') + kCRLF;
                continue;
            }
            linha.replace(QLatin1String("<br>"), kCRLF, Qt::CaseInsensitive);
            const bool tabela = linha.contains(QLatin1String("<tr>"), Qt::CaseInsensitive);
            const bool centro = linha.contains(QLatin1String("<center>"), Qt::CaseInsensitive);
            // Each cell end turns into a bar and the last one is dropped, since it closes the row
            // and does not separate anything: cells A and B give "A|B|", then "A|B". Left in, the
            // final bar would add a gap after the right-hand cell and push it off the margin.
            if (tabela) {
                linha.replace(QLatin1String("</td>"), QLatin1String("|"), Qt::CaseInsensitive);
                const int ultima = int(linha.lastIndexOf(QLatin1Char('|')));
                if (ultima >= 0)
                    linha.remove(ultima, 1);
            }
            linha = semTags(linha);
            // The table test comes before the centre test because BobinaTitulo wraps table rows in
            // centre tags; such a title has to be spread to both margins.
            if (tabela)
                linha = espalhar(linha, colunas);
            else if (centro) {
                const QString t = linha.trimmed().left(colunas);
                // The text was cut to the width first, so this cannot be negative. An odd blank
                // goes to the right: 21 characters in 48 columns get 13 on the left and 14 on the
                // right.
                const int esquerda = (colunas - int(t.size())) / 2;
                linha = (QString(esquerda, u' ') + t).leftJustified(colunas);
            }
            resultado += linha + kCRLF;
        }
        // Both append calls start a new paragraph themselves, so a trailing break would show as an
        // extra empty line.
        if (resultado.endsWith(kCRLF))
            resultado.chop(2);
    }
    // Plain and rich text editors are served; with any other widget nothing is appended, yet the
    // event below still fires.
    if (QWidget* memo = m_memoBobina.data()) {
        if (auto* p = qobject_cast<QPlainTextEdit*>(memo))
            p->appendPlainText(resultado);
        else if (auto* t = qobject_cast<QTextEdit*>(memo))
            t->append(resultado);
    }
    if (OnBobinaAdicionaLinhas)
        OnBobinaAdicionaLinhas(resultado, m_bobina.operacao);
}

} // namespace tavoren
