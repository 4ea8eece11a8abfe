/*
 * Formats and reads the texts that users type or see: padding and wrapping, clean-ups, lists
 * separated by ';', amounts, instalments, check digits, numbers and dates in Portuguese words, and
 * dates from masked edits. The larger functions build on the small ones: GerarParcelas reads the
 * days with LerDiasCondicao and splits the total with RatearValor, the two functions that write in
 * words share NumeroPorExtenso, and DataTextoValida checks what CompletarData has filled in. Text
 * that must be a whole number goes through LerInteiro, which throws ConversionError. No state is
 * kept between calls, and the word tables are constant.
 */
#include "EventosTexto.h"

#include "Acentos.h"
#include "ConversionError.h"
#include "DigitosDecimais.h"
#include "FormatoNumero.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tavoren {

namespace {

// Blanks and control characters off both ends, as the line output of the wrapped texts wants.
QString TrimControle(const QString& s)
{
    qsizetype ini = 0;
    qsizetype fim = s.size();
    while (ini < fim && s[ini].unicode() <= u' ')
        ++ini;
    while (fim > ini && s[fim - 1].unicode() <= u' ')
        --fim;
    return ini == 0 && fim == s.size() ? s : s.mid(ini, fim - ini);
}

// ASCII digits only, and false for an empty text, so a caller may pass a short accepted text to
// toInt without checking for failure.
bool SoDigitos(QStringView s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
    return true;
}

int LerInteiro(QStringView s)
{
    bool ok = false;
    const int v = s.toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(s));
    return v;
}

} // namespace

// ---- text ------------------------------------------------------------------------------------------------

QString AlinharTexto(const QString& texto, int largura, QChar alinhamento, bool truncar)
{
    if (largura < 0)
        largura = 0;
    const qsizetype d = largura - texto.size();
    if (d < 0) {
        if (!truncar)
            return texto;
        // Left-aligned and centred texts keep their beginning, others their end: "12345" cut to 3
        // gives "123" with 'e' and "345" with 'd'.
        return alinhamento == u'e' || alinhamento == u'c' ? texto.left(largura) : texto.right(largura);
    }
    if (d == 0)
        return texto;
    switch (alinhamento.unicode()) {
    case u'e':
        return texto + QString(d, u' ');
    case u'd':
        return QString(d, u' ') + texto;
    case u'c': {
        // An odd blank goes to the right: "abc" centred in 6 has one blank before it and two
        // after.
        const qsizetype antes = d / 2;
        QString out;
        out.reserve(largura);
        out.append(QString(antes, u' ')).append(texto).append(QString(d - antes, u' '));
        return out;
    }
    default:
        return texto;
    }
}

QString RepetirCaractere(QChar c, int quantidade)
{
    // A quantity below 1 still gives one character, so the result is not empty even for zero or a
    // negative number.
    return QString(quantidade < 1 ? 1 : quantidade, c);
}

// Fills lines greedily, each word carrying the blank before it; saida trims that blank when it
// starts a line. With width 7, "abc def ghi" is read as "abc", " def" and " ghi": the first two
// make exactly 7 and are written as "abc def", then "ghi" is written after the loop. A word longer
// than the width is not split and gets a line longer than the width.
QStringList QuebrarTextoLinhas(const QString& textoOriginal, int largura, bool juntarLinhas, bool manterLinhasVazias)
{
    QString texto = textoOriginal;
    if (juntarLinhas)
        texto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    // Texts typed in the program's own edits end their lines with a bare LF: it breaks (or joins) lines just as
    // CR LF does, instead of gluing the words on either side together.
    for (qsizetype k = texto.indexOf(u'\n'); k >= 0; k = texto.indexOf(u'\n', k + 1))
        if (k == 0 || texto[k - 1] != u'\r')
            texto[k] = juntarLinhas ? u' ' : u'\r';
    QStringList linhas;
    auto saida = [&](const QString& l) {
        const QString t = TrimControle(l);
        if (!t.isEmpty() || manterLinhasVazias)
            linhas.append(t);
    };

    QString linha;
    QString palavraComposta; // only for the rare word that has LFs to drop or a leading CR turned blank
    const QStringView v(texto);
    const qsizetype n = v.size();
    qsizetype i = 0;
    while (i < n) {
        // A word runs from the current character (usually the blank that ended the previous word) to the next
        // blank; a CR ends it and breaks the line, LF is dropped.
        const qsizetype ini = i;
        bool quebra = false;
        bool composta = false;
        if (v[i] == u'\r') {
            if (juntarLinhas)
                composta = true;
            else
                quebra = true;
            // A word that starts with CR means an empty line, since the CR that ended the previous
            // word was already consumed. The inner loop is then skipped and saida decides whether
            // the empty line is kept.
            ++i;
        } else {
            composta = v[i] == u'\n';
            ++i;
        }
        // `fim` stops before a closing CR while `i` moves past it, so the break is consumed
        // without becoming part of the word.
        qsizetype fim = i;
        while (!quebra && i < n && v[i] != u' ') {
            const QChar c = v[i++];
            if (c == u'\r')
                quebra = true;
            else {
                composta = composta || c == u'\n';
                fim = i;
            }
        }
        QStringView palavra = quebra && v[ini] == u'\r' && !juntarLinhas ? QStringView() : v.sliced(ini, fim - ini);
        if (composta) {
            palavraComposta.clear();
            for (QChar c : palavra)
                if (c != u'\n')
                    palavraComposta += c == u'\r' ? QChar(u' ') : c;
            palavra = palavraComposta;
        }

        const qsizetype total = linha.size() + palavra.size();
        // Also entered when the line is exactly full, which writes it now rather than on the next
        // word, and for a line break, which ends the line however short it is.
        if (total >= largura || quebra) {
            if (total <= largura) {
                linha += palavra;
                saida(linha);
                linha.clear();
            } else {
                // The word goes to the next line; a line break of the text that came with it still ends
                // that line, and nothing is written for a line that holds nothing yet.
                if (!linha.isEmpty())
                    saida(linha);
                if (quebra) {
                    saida(palavra.toString());
                    linha.clear();
                } else {
                    linha = palavra.toString();
                }
            }
        } else {
            linha += palavra;
        }
    }
    // The last line has no break or full width to push it out, so it is written here.
    if (!linha.isEmpty())
        saida(linha);
    return linhas;
}

QString RemoverAcentos(const QString& texto, bool percentual, bool ponto)
{
    // Asked only for characters that LetraSemAcento does not fold; what it refuses becomes a
    // blank, so the text keeps its positions. The quote, '^' and '`' are refused although they lie
    // inside the accepted range.
    auto permitido = [](char16_t c) {
        if (c >= u' ' && c <= u'}')
            return c != u'\'' && c != u'^' && c != u'`';
        switch (c) {
        case 3: case 8: case 9: case 10: case 13: case 22: case 26:
        case u'Ü': case u'ü':
            return true;
        default:
            return false;
        }
    };
    // 'ª' and 'º' grow into two characters; everything else maps one to one.
    QString out(texto.size() * 2, Qt::Uninitialized);
    // Written through a raw pointer into a buffer of twice the length, enough even if each
    // character grew into two; the truncate below cuts off the unwritten rest. The '.' added after
    // 'ª' or 'º' does not pass the `ponto` test, so it stays even when points are being blanked.
    char16_t* p = reinterpret_cast<char16_t*>(out.data());
    for (QChar qc : texto) {
        const char16_t c = qc.unicode();
        if ((c == u'%' && percentual) || (c == u'.' && ponto)) {
            *p++ = u' ';
        } else if (c == u'ª' || c == u'º') {
            *p++ = c == u'ª' ? u'a' : u'o';
            *p++ = u'.';
        } else if (const char16_t plana = detail::LetraSemAcento(c)) {
            *p++ = plana;
        } else {
            *p++ = permitido(c) ? c : u' ';
        }
    }
    out.truncate(p - reinterpret_cast<const char16_t*>(out.constData()));
    return out;
}

QString RemoverEspacos(const QString& texto)
{
    // Only the ordinary blank is removed; tabs and line breaks stay.
    if (!texto.contains(u' '))
        return texto;
    QString out = texto;
    out.remove(u' ');
    return out;
}

QString RemoverZerosEsquerda(const QString& texto)
{
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == u'0')
        ++i;
    if (i == 0)
        return texto;
    // A text made only of zeros keeps one: "000" gives "0" and "007" gives "7", while an empty
    // text has already been returned unchanged.
    return i == texto.size() ? QStringLiteral("0") : texto.mid(i);
}

QString ExtrairDigitos(const QString& texto)
{
    QString out;
    out.reserve(texto.size());
    for (QChar c : texto)
        if (c.unicode() >= u'0' && c.unicode() <= u'9')
            out += c;
    return out;
}

QString ExtrairCodigoTexto(const QString& texto)
{
    // Trimmed first, so that a leading blank is not taken as the end of the code: " 12 - Nome"
    // gives "12". A text that starts with '-' gives ''.
    const QString t = texto.trimmed();
    for (qsizetype i = 0; i < t.size(); ++i)
        if (t[i] == u'-' || t[i] == u' ')
            return t.left(i).trimmed();
    return t;
}

bool ContemVirgula(const QString& texto)
{
    return texto.contains(u',');
}

int ContarItensLista(const QString& texto)
{
    if (texto.isEmpty())
        return 0;
    // A closing separator does not open another item: "30;60" and "30;60;" both count 2.
    // LerDiasCondicao depends on this.
    return int(texto.count(u';')) + (texto.endsWith(u';') ? 0 : 1);
}

QString OrdenarListaNumeros(const QString& texto)
{
    // Kept in a local because the split parts are views into it. The order is numeric, not
    // alphabetic: "10;9;;2" gives "2;9;10". Empty items are skipped, duplicates stay, and an item
    // that is not a number throws.
    const QString s = RemoverEspacos(texto);
    QList<int> numeros;
    for (QStringView parte : QStringView(s).split(u';', Qt::SkipEmptyParts))
        numeros.append(LerInteiro(parte));
    std::sort(numeros.begin(), numeros.end());
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < numeros.size(); ++i) {
        if (i > 0)
            out += u';';
        out += QString::number(numeros[i]);
    }
    return out;
}

// ---- numbers ---------------------------------------------------------------------------------------------

double ConverterTextoNumero(const QString& texto)
{
    // Points are dropped as thousands separators and the comma is kept, so "R$ 1.234,56" reaches
    // the conversion as "1234,56". What still cannot be read gives 0.
    QString limpo;
    limpo.reserve(texto.size());
    for (QChar c : texto)
        if ((c.unicode() >= u'0' && c.unicode() <= u'9') || c == u',' || c == u'-')
            limpo += c;
    return StrToFloatDef(limpo, 0.0);
}

int ObterParteInteira(double valor)
{
    const detail::DigitosDecimais x = detail::Decompor(valor);
    // The value's text is in scientific form from 10^15 on and below 10^-5: no whole part can be read there.
    if (x.especial || x.n == 0 || x.exp > 15 || x.exp < -4)
        return 0;
    // `exp` is the number of digits before the decimal point; positions past the stored digits
    // count as 0. 1250.75 has exp 4 and gives 1250, and -2.9 gives -2. At most 15 digits are read,
    // which fit in 64 bits, and a result outside int gives 0.
    qint64 v = 0;
    for (int i = 0; i < x.exp; ++i)
        v = v * 10 + (i < x.n ? x.d[i] - '0' : 0);
    if (x.negativo)
        v = -v;
    return v < INT_MIN || v > INT_MAX ? 0 : int(v);
}

// Cuts the decimal digits instead of multiplying, because a product of doubles can fall just below
// the whole number: 0.29 * 100 is 28.999999999999996 and would lose a cent. A value marked
// `especial` gives 0 here, while ArredondarDuasCasas returns it as it came.
double TruncarDecimais(int casas, double valor)
{
    detail::DigitosDecimais x = detail::Decompor(valor);
    if (x.especial)
        return 0;
    detail::Truncar(x, std::clamp(casas, 0, 255));
    return detail::Recompor(x);
}

double TruncarDuasCasas(double valor)
{
    return TruncarDecimais(2, valor);
}

double ArredondarDuasCasas(double valor)
{
    detail::DigitosDecimais x = detail::Decompor(valor);
    if (x.especial)
        return valor;
    detail::Arredondar(x, 2);
    return detail::Recompor(x);
}

QList<double> RatearValor(int partes, double total)
{
    QList<double> valores;
    if (partes <= 0)
        return valores;
    // Each part is cut down to cents and the first takes what is left over: 100 in 3 parts gives
    // 33.33 each, 99.99 together, so the first becomes 33.34.
    const double parte = TruncarDuasCasas(total / partes);
    valores.fill(parte, partes);
    valores[0] = parte + (total - partes * parte);
    return valores;
}

void RatearValor(int partes, QVariant& valores, double total)
{
    // With no parts the caller's variant is left as it was, not emptied; otherwise it is replaced
    // by a list of doubles.
    if (partes <= 0)
        return;
    QVariantList lista;
    lista.reserve(partes);
    for (double v : RatearValor(partes, total))
        lista.append(v);
    valores = lista;
}

QList<int> LerDiasCondicao(const QString& condicao)
{
    QList<int> dias;
    if (condicao.trimmed().isEmpty())
        return dias;
    QString lista = condicao;
    // The closing ';' makes split give one empty piece at the end, which ContarItensLista does not
    // count: "30;60;" splits into three pieces and two are read. An empty item in the middle, as
    // in "30;;60", is read and throws. The days keep the order in which they were typed.
    if (!lista.endsWith(u';'))
        lista += u';';
    const QList<QStringView> itens = QStringView(lista).split(u';');
    const int n = ContarItensLista(lista);
    dias.reserve(n);
    for (int i = 0; i < n; ++i)
        dias.append(LerInteiro(itens[i].trimmed()));
    return dias;
}

void GerarParcelas(const QString& plano, int tipo, vr& parcelas, const QDate& base, double total)
{
    // Cleared before the type is checked, so another type or an empty plan leaves no instalments
    // from an earlier call. The plan "30;60;90" with a total of 100 gives 33.34 at 30 days from
    // the base, then 33.33 at 60 and at 90.
    parcelas.clear();
    if (tipo != 1)
        return;
    const QList<int> dias = LerDiasCondicao(plano);
    const QList<double> valores = RatearValor(int(dias.size()), total);
    parcelas.reserve(dias.size());
    for (qsizetype i = 0; i < dias.size(); ++i)
        parcelas.append(r{QVariant(base.addDays(dias[i])), valores[i]});
}

// Appends two check digits, the second computed over the code with the first already in place.
// Weights run from 2 to 8 from the right and start again at 2. For 12: 2*2 + 1*3 = 7, digit 11 - 7
// = 4, giving 124; then 4*2 + 2*3 + 1*4 = 18, remainder 7, digit 4, giving 1244. Codes above
// 21474836 throw, as the result no longer fits an int.
int AcrescentarDigitosModulo11(int codigo)
{
    if (codigo < 0)
        throw ConversionError(QStringLiteral("'%1' não é um código válido").arg(codigo));
    qint64 v = codigo;
    for (int vez = 0; vez < 2; ++vez) {
        int soma = 0;
        int peso = 2;
        for (qint64 resto = v; resto > 0; resto /= 10) {
            soma += int(resto % 10) * peso;
            peso = peso == 8 ? 2 : peso + 1;
        }
        const int r = soma % 11;
        // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
        v = v * 10 + (r < 2 ? 0 : 11 - r);
    }
    if (v > INT_MAX)
        throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(v));
    return int(v);
}

// ---- words -----------------------------------------------------------------------------------------------

namespace {

// Runs to 19 so that the teens, which have words of their own, are found at 10 plus the unit. The
// tables are read with fromUtf8, so their accented words must stay in UTF-8.
const char* const kUnidades[20] = {"", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove",
                                   "dez", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete",
                                   "dezoito", "dezenove"};
const char* const kDezenas[10] = {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta",
                                  "oitenta", "noventa"};
// "cem" stands for exactly 100; NumeroPorExtenso writes "cento" when tens or units follow.
const char* const kCentenas[10] = {"", "cem", "duzentos", "trezentos", "quatrocentos", "quinhentos", "seiscentos",
                                   "setecentos", "oitocentos", "novecentos"};
// By group counted from the right (1 = units, no word). Groups are joined by one blank, so no word carries its own.
const char* const kEscalaSingular[6] = {"", "", " mil", " milhão", " bilhão", " trilhão"};
const char* const kEscalaPlural[6] = {"", "", " mil", " milhões", " bilhões", " trilhões"};
const char* const kMeses[12] = {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto",
                                "setembro", "outubro", "novembro", "dezembro"};

void JuntarComE(QString& s, const char* palavra)
{
    if (!s.isEmpty())
        s += QLatin1StringView(" e ");
    s += QString::fromUtf8(palavra);
}

// Words of a whole number below 10^15; '' for zero.
QString NumeroPorExtenso(qint64 v)
{
    // Five groups of three digits hold any value below 10^15; a larger one would write past the
    // array, so callers must check the limit first. Groups are stored from the right and read from
    // the left, and a group of zeros is skipped with its scale word: 1000005 gives "um milhão
    // cinco".
    int grupos[5];
    int nGrupos = 0;
    for (; v > 0; v /= 1000)
        grupos[nGrupos++] = int(v % 1000);
    QString out;
    for (int k = nGrupos; k >= 1; --k) {
        const int g = grupos[k - 1];
        if (g == 0)
            continue;
        const int c = g / 100;
        const int d = g / 10 % 10;
        const int u = g % 10;
        QString palavras;
        if (c > 0)
            palavras = QString::fromUtf8(c == 1 && g % 100 != 0 ? "cento" : kCentenas[c]);
        if (d >= 2)
            JuntarComE(palavras, kDezenas[d]);
        // A ten of 1 takes its unit along in one word: 115 gives "cento e quinze".
        if (d == 1)
            JuntarComE(palavras, kUnidades[10 + u]);
        else if (u > 0)
            JuntarComE(palavras, kUnidades[u]);
        palavras += QString::fromUtf8(g == 1 ? kEscalaSingular[k] : kEscalaPlural[k]);
        if (!out.isEmpty())
            out += u' ';
        out += palavras;
    }
    return out;
}

} // namespace

QString EscreverPorExtenso(bool moeda, double valor)
{
    const double absoluto = std::fabs(valor);
    // Written as a negation so that NaN, for which each comparison is false, is refused too. The
    // sign is dropped: -5 reads like 5.
    if (!(absoluto < 1e15))
        throw ConversionError(QStringLiteral("Valor fora do intervalo do extenso: %1").arg(FloatToStr(valor)));
    qint64 inteiro = qint64(absoluto);
    // Cents to the nearest, halves to the even neighbour; 99.5 and up carry into the whole part.
    qint64 centavos = qint64(std::nearbyint((absoluto - double(inteiro)) * 100.0));
    // The carry cannot push the whole part to 10^15, which NumeroPorExtenso could not hold: just
    // below that limit doubles are 0.125 apart, so the cents there reach 88 at most.
    if (centavos >= 100) {
        ++inteiro;
        centavos -= 100;
    }
    QString textoInteiro = NumeroPorExtenso(inteiro);
    QString textoCentavos = NumeroPorExtenso(centavos);
    // Zero has no words of its own in NumeroPorExtenso, so it is named here, before the currency
    // is added: 0 gives "zero reais". With cents alone the whole part stays empty, and 0.50 gives
    // "cinquenta centavos".
    if (textoInteiro.isEmpty() && textoCentavos.isEmpty())
        textoInteiro = QStringLiteral("zero");
    if (moeda) {
        // A whole number of millions (or more) takes "de" before the currency: "dois milhões de reais".
        if (!textoInteiro.isEmpty())
            textoInteiro += textoInteiro == QLatin1StringView("um") ? QLatin1StringView(" real")
                            : inteiro >= 1000000 && inteiro % 1000000 == 0 ? QLatin1StringView(" de reais")
                                                                    : QLatin1StringView(" reais");
        if (!textoCentavos.isEmpty())
            textoCentavos += textoCentavos == QLatin1StringView("um") ? QLatin1StringView(" centavo")
                                                                     : QLatin1StringView(" centavos");
    }
    if (textoInteiro.isEmpty())
        return textoCentavos;
    if (textoCentavos.isEmpty())
        return textoInteiro;
    return textoInteiro + QLatin1StringView(" e ") + textoCentavos;
}

QString EscreverDataPorExtenso(const QDate& data)
{
    if (!data.isValid())
        return QString();
    // 05/03/2024 gives "cinco de março de dois mil vinte e quatro". The year loses its sign
    // because NumeroPorExtenso gives no words for a negative number.
    return NumeroPorExtenso(data.day()) + QLatin1StringView(" de ") + QString::fromUtf8(kMeses[data.month() - 1])
         + QLatin1StringView(" de ") + NumeroPorExtenso(std::abs(data.year()));
}

// ---- dates typed in masked edits -------------------------------------------------------------------------

int DiasDoMes(int mes, int ano)
{
    // A month outside 1 to 12 gets 30 days instead of an error, so DataTextoValida checks the
    // month before it asks.
    switch (mes) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 2:
        // The full Gregorian rule: a 29/02/2100 accepted here could never become a date.
        return (ano % 4 == 0 && (ano % 100 != 0 || ano % 400 == 0)) ? 29 : 28;
    default:
        return 30;
    }
}

bool TextoSemLacunas(const QString& texto)
{
    return !texto.contains(u' ') && !texto.contains(u'_');
}

// Completes without validating: "5/3/24" gives "05/03/2024", and parts that are not digits pass
// through for DataTextoValida to refuse. The last part is taken as the year, so a text without '/'
// is treated as a year alone.
QString CompletarData(const QString& texto)
{
    const QString s = RemoverEspacos(texto);
    const QList<QStringView> partes = QStringView(s).split(u'/');
    QString out;
    out.reserve(10);
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const QStringView p = partes[i];
        if (i + 1 < partes.size()) {
            if (p.isEmpty())
                out += QLatin1StringView("00");
            else if (p.size() == 1 && SoDigitos(p))
                out += u'0' + p.toString();
            else
                out += p;
            out += u'/';
            continue;
        }
        // The year: two digits are this century's, three or four stand as typed.
        if (p.isEmpty()) {
            out += QLatin1StringView("0000");
        } else if (p.size() < 4 && SoDigitos(p)) {
            const int ano = p.toInt();
            // Three digits are padded with a zero, "985" giving "0985"; one or two become '2' and
            // three padded digits, "24" giving "2024" and "5" giving "2005".
            if (ano >= 100)
                out += QStringLiteral("%1").arg(ano, 4, 10, QLatin1Char('0'));
            else
                out += u'2' + QStringLiteral("%1").arg(ano, 3, 10, QLatin1Char('0'));
        } else {
            out += p;
        }
    }
    return out;
}

bool DataTextoValida(const QString& texto)
{
    // A date left blank counts as valid, whether empty or showing only its mask; a caller that
    // requires a date must check for that itself.
    if (texto.isEmpty() || texto == QLatin1StringView("__/__/____") || texto == QLatin1StringView("  /  /    ")
        || texto == QLatin1StringView("          "))
        return true;
    // Must come before CompletarData, which removes blanks: "1 /03/2024" would otherwise be
    // completed to "01/03/2024" and accepted.
    if (!TextoSemLacunas(texto))
        return false;
    const QString c = CompletarData(texto);
    // The length and both bars are checked first because sliced requires its ranges to lie inside
    // the text.
    if (c.size() != 10 || c[2] != u'/' || c[5] != u'/')
        return false;
    const QStringView v(c);
    if (!SoDigitos(v.sliced(0, 2)) || !SoDigitos(v.sliced(3, 2)) || !SoDigitos(v.sliced(6, 4)))
        return false;
    const int dia = v.sliced(0, 2).toInt();
    const int mes = v.sliced(3, 2).toInt();
    const int ano = v.sliced(6, 4).toInt();
    // A missing part was completed with zeros and is refused here. The day is compared last, once
    // the month is known to be valid: "29/02/23" becomes 29/02/2023, a month of 28 days, and is
    // refused.
    return dia != 0 && mes >= 1 && mes <= 12 && ano > 0 && dia <= DiasDoMes(mes, ano);
}

} // namespace tavoren
