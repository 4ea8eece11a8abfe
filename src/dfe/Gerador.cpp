/*
 * Formats field values for the document's XML, keeps the path of open groups that alerts quote,
 * and feeds the record-based text form. The header's templates drive it: Grupo updates the path
 * and calls GrupoTXT, while CampoDoValor has the value formatted, then size-checked, then passed
 * to CampoTXT, and finally written by Elemento. Numbers go through a Decimal, so rounding works on
 * decimal digits and not on the binary value. Many returned views point into scratch members such
 * as m_tag, m_texto and m_valor, so a view holds only until its member is next used. A new
 * document starts with LimparCaminho and LimparArquivoTXT, and AjustarArquivoTXT closes its text
 * form.
 */
#include "Gerador.h"

#include "DFeAuxiliar.h"
#include "DFeException.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace tavoren::dfe {

namespace {

using detalhe::Decimal;
using detalhe::Texto;

// Day zero of the numeric dates, and also the mark of "no date": the date kinds treat a value
// falling on this day as empty.
const QDate kDataZero(1899, 12, 30);

const QString kNenhumValor = QStringLiteral("Nenhum valor informado");
const QString kMenorMinimo = QStringLiteral("Tamanho menor que o mínimo permitido");
const QString kMaiorMaximo = QStringLiteral("Tamanho maior que o máximo permitido");
const QString kConteudoInvalido = QStringLiteral("Conteúdo inválido");

// A date-time as the model holds it: a QDateTime/QDate/QTime, or days since 30/12/1899 with the time as fraction.
// The result is the wall-clock reading itself, held in UTC: formatting it needs no time-zone look-up (a local
// QDateTime asks the C library's zone on every construction), and a reading inside a summer-time gap is kept as
// written.
QDateTime ParaDataHora(const QVariant& v)
{
    const auto leitura = [](const QDate& d, const QTime& t) { return QDateTime(d, t, Qt::UTC); };
    switch (v.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.isValid() ? leitura(dt.date(), dt.time()) : leitura(kDataZero, QTime(0, 0));
    }
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        return leitura(d.isValid() ? d : kDataZero, QTime(0, 0));
    }
    case QMetaType::QTime: {
        const QTime t = v.toTime();
        return leitura(kDataZero, t.isValid() ? t : QTime(0, 0));
    }
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: {
        const double dias = v.toDouble();
        // The bound keeps the cast and addDays well inside their ranges and turns away NaN and
        // infinities, which then reach the throw below.
        if (std::isfinite(dias) && std::fabs(dias) < 3.0e6) {
            const double inteiro = std::trunc(dias);
            // Negative date-times keep their time as a positive fraction of the day.
            const qint64 ms = std::llround(std::fabs(dias - inteiro) * 86400000.0);
            // 1.5 gives 31/12/1899 12:00. -1.25 truncates to -1 with a fraction of 0.25, which
            // gives 29/12/1899 06:00. A fraction that rounds up to a full 86400000 ms simply rolls
            // over to the next day.
            return leitura(kDataZero.addDays(static_cast<qint64>(inteiro)), QTime(0, 0)).addMSecs(ms);
        }
        break;
    }
    // A null variant counts as day zero, like an invalid date above. Other types, text included,
    // are not parsed as dates and end in the exception.
    default:
        if (v.isNull())
            return leitura(kDataZero, QTime(0, 0));
        break;
    }
    throw EVUVuDFeException(QStringLiteral("Valor de data/hora inválido: ") + v.toString());
}

// Only ever lengthens: text already at or beyond `largura` comes back whole.
QString Pad(const QString& s, int largura, QChar c = QLatin1Char('0'))
{
    return s.size() >= largura ? s : QString(largura - s.size(), c) + s;
}

QString ValorComoTexto(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float:
        // Fifteen digits hide the noise of binary fractions: 0.1 + 0.2 reads 0.3.
        return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return v.toString();
    }
}


} // namespace

// ---- numbers ---------------------------------------------------------------------------------------------------

namespace {

// Indexed by the exponent; 10^19 is the last power of ten that fits in 64 unsigned bits, so index
// 19 is the limit.
constexpr std::uint64_t kPot10[20] = {1ULL,
                                      10ULL,
                                      100ULL,
                                      1000ULL,
                                      10000ULL,
                                      100000ULL,
                                      1000000ULL,
                                      10000000ULL,
                                      100000000ULL,
                                      1000000000ULL,
                                      10000000000ULL,
                                      100000000000ULL,
                                      1000000000000ULL,
                                      10000000000000ULL,
                                      100000000000000ULL,
                                      1000000000000000ULL,
                                      10000000000000000ULL,
                                      100000000000000000ULL,
                                      1000000000000000000ULL,
                                      10000000000000000000ULL};

// The two digits of each number below 100 as the two characters they are written as, in one word each.
constexpr std::array<std::uint32_t, 100> kPares = [] {
    std::array<std::uint32_t, 100> t{};
    for (int n = 0; n < 100; ++n)
        t[n] = std::bit_cast<std::uint32_t>(std::array<char16_t, 2>{char16_t(u'0' + n / 10), char16_t(u'0' + n % 10)});
    return t;
}();

// The two digits of `n` (below 100) just before `p`; gives where they begin.
inline char16_t* Par(char16_t* p, std::uint64_t n)
{
    p -= 2;
    // bit_cast and memcpy both keep storage order, so the tens digit comes first in memory
    // whatever the byte order of the machine. `n` is an unchecked index and must stay below 100.
    std::memcpy(p, &kPares[n], sizeof(std::uint32_t));
    return p;
}

// n / 10^k, the divisions by constants (k < 20).
std::uint64_t DividirPorPotencia(std::uint64_t n, int k)
{
    switch (k) {
    case 0: return n;
    case 1: return n / 10;
    case 2: return n / 100;
    case 3: return n / 1000;
    case 4: return n / 10000;
    case 5: return n / 100000;
    case 6: return n / 1000000;
    case 7: return n / 10000000;
    case 8: return n / 100000000;
    default: return n / kPot10[k];
    }
}

// The digits and the power of ten of a text "d.ddde±XX" of std::to_chars (scientific), `d` as its significant
// digits, the last one at 10^expoente.
void LerCientifico(const char* p, const char* fim, detalhe::Decimal& d)
{
    // -1 means that no point has been seen, so a text such as "5e+00" has no places to take off
    // the exponent. `d` must arrive fresh, since the digits accumulate on what it holds.
    int casas = -1;
    for (; *p != 'e'; ++p) {
        if (*p == '.') {
            casas = 0;
            continue;
        }
        d.digitos = 10 * d.digitos + std::uint64_t(*p - '0');
        if (casas >= 0)
            ++casas;
    }
    int expoente = 0;
    // Starts after the sign because from_chars does not accept a '+'; p[1] supplies the sign
    // afterwards.
    std::from_chars(p + 2, fim, expoente);
    // "1.2345e+03" gives 12345 with four places, so the exponent is 3 - 4 = -1, and 12345 × 10^-1
    // is 1234.5.
    d.expoente = (p[1] == '-' ? -expoente : expoente) - qMax(casas, 0);
}

} // namespace

// The value's 15 significant digits, rounded from its exact binary value (as printf's %.14e). The shortest text
// that reads back as the double is those digits whenever it has 15 digits or fewer (15-digit decimals are more
// than twice as far apart as doubles are), which is what amounts, quantities and rates have; std::to_chars gives
// it much faster than the rounding to 15 digits, needed for the others.
detalhe::Decimal detalhe::DecimalDoReal(double v)
{
    // NaN and infinities have no digits to read, so they are written as zero.
    if (!std::isfinite(v))
        v = 0;
    Decimal d;
    d.negativo = v < 0;
    const double a = std::fabs(v);
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    // 0.1 + 0.2 has the shortest text 3.0000000000000004e-01, which is too long. The second call
    // gives 3.00000000000000e-01, so the stray last digit is gone before any rounding to places.
    if (std::find(buf, r.ptr, 'e') - buf > 16) // "d." and more than 14 digits
        r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
    LerCientifico(buf, r.ptr, d);
    return d;
}

char16_t* detalhe::EscreverDecimal(const Decimal& d, int casas, char16_t* fim)
{
    // The value times 10^casas as a whole number m × 10^zeros: its digits down to the last place kept (the first
    // one left out rounds them).
    std::uint64_t m = d.digitos;
    // Negative when digits must be dropped, positive when zeros must be added. 2.675 with two
    // places is 2675 × 10^-3, so zeros is -1; 1234.5 is 12345 × 10^-1, so zeros is 1 and the text
    // is 1234.50.
    int zeros = d.expoente + casas;
    if (zeros < 0) {
        // Divides down to one digit more than is kept, adds 5 and drops that digit: 2675 becomes
        // 2680 / 10 = 268, written 2.68. The digits beyond the first one dropped cannot change a
        // half-away-from-zero result. `digitos` is below 10^16, so dropping more than 17 places
        // leaves nothing, and the test also keeps the power within its table.
        m = -zeros > 17 ? 0 : (DividirPorPotencia(m, -zeros - 1) + 5) / 10;
        zeros = 0;
    }
    // Decided after rounding, so -0.001 with two places is written 0.00 and not -0.00.
    const bool negativo = d.negativo && m != 0;
    if (m == 0)
        zeros = 0;
    // Written from the last place back: the places (the number's zeros first), the point, the whole part (the rest
    // of its zeros and its digits, two at a time, at least one), the sign.
    char16_t* p = fim;
    // With no places the point is left out too.
    if (casas > 0) {
        int c = casas;
        for (; zeros > 0 && c > 0; --zeros, --c)
            *--p = u'0';
        for (; c >= 2; c -= 2) {
            p = Par(p, m % 100);
            m /= 100;
        }
        if (c > 0) {
            *--p = char16_t(u'0' + m % 10);
            m /= 10;
        }
        *--p = u'.';
    }
    // 1e20 with two places arrives as 1 × 10^22: two of the zeros went to the places, the other
    // twenty are written here.
    for (; zeros > 0; --zeros)
        *--p = u'0';
    for (; m >= 100; m /= 100)
        p = Par(p, m % 100);
    if (m >= 10)
        p = Par(p, m);
    else
        *--p = char16_t(u'0' + m);
    if (negativo)
        *--p = u'-';
    return p;
}

// Reached when the room at the end runs out or the buffer is shared; reserve then also detaches
// it. The buffer may move, which is why Reservar reads its address again afterwards.
void detalhe::Crescer(QString& s, qsizetype n)
{
    // The second term covers a single piece larger than the doubled capacity, with one more
    // character for the terminating null.
    s.reserve(qMax(2 * s.capacity(), s.size() + n + 1));
}

// Formats into plain characters first and widens them on copying; the longest value, the lowest
// qint64, takes 20.
char16_t* detalhe::EscreverInteiro(qint64 n, char16_t* destino)
{
    char buf[24];
    const char* fim = std::to_chars(buf, buf + sizeof buf, n).ptr;
    return std::copy(static_cast<const char*>(buf), fim, destino);
}

TValorCampo::TValorCampo(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QString:
        m_tipo = vcTexto;
        // Points at the text inside the variant without copying it, so the variant must outlive
        // this object.
        m_texto = static_cast<const QString*>(v.constData());
        break;
    case QMetaType::Double:
        m_tipo = vcReal;
        m_real = v.toDouble();
        break;
    case QMetaType::Int: case QMetaType::LongLong:
        m_tipo = vcInteiro;
        m_inteiro = v.toLongLong();
        break;
    case QMetaType::Bool:
        m_tipo = vcLogico;
        m_logico = v.toBool();
        break;
    default:
        // Dates, unsigned integers, floats and the other types stay in the caller's variant, to be
        // converted later by the field's kind.
        m_tipo = vcVariante;
        m_variante = &v;
        break;
    }
}

QVariant TValorCampo::variante() const
{
    switch (m_tipo) {
    case vcTexto: return *m_texto;
    case vcReal: return m_real;
    case vcInteiro: return m_inteiro;
    case vcLogico: return m_logico;
    case vcDataHora: return *m_dataHora;
    case vcData: return *m_data;
    case vcHora: return *m_hora;
    case vcVariante: return *m_variante;
    // Raw amounts count ten-thousandths: 12345 becomes 1.2345.
    case vcFixo: return double(m_inteiro) / 10000;
    }
    return {};
}

// Quotes the value the caller gave, before any trimming, padding or rounding to the field's
// places.
QString TValorCampo::textoAlerta() const
{
    switch (m_tipo) {
    case vcTexto: return *m_texto;
    case vcReal: return QString::number(m_real, 'g', 15);
    case vcFixo: return QString::number(double(m_inteiro) / 10000, 'g', 15);
    case vcInteiro: return QString::number(m_inteiro);
    case vcLogico: return m_logico ? QStringLiteral("true") : QStringLiteral("false");
    default: return ValorComoTexto(variante());
    }
}

// EscreverDecimal fills the buffer backwards, so the text runs from the returned start to the end
// of the buffer. The separator options of a generator play no part here.
QString FormatarDecimalXML(double valor, int casas)
{
    char16_t buf[detalhe::kTamanhoDecimal];
    char16_t* const fim = buf + detalhe::kTamanhoDecimal;
    const char16_t* inicio = detalhe::EscreverDecimal(detalhe::DecimalDoReal(valor), casas, fim);
    return QString(reinterpret_cast<const QChar*>(inicio), fim - inicio);
}

// The leading blank lets the result be appended directly to a group name. For fields
// AtributoAparado trims it off, because Elemento writes its own blank.
QString AtributoXML(const QString& nome, const QString& valor)
{
    return QLatin1Char(' ') + nome + QLatin1String("=\"") + EscaparTextoXML(valor) + QLatin1Char('"');
}


// ---- groups ------------------------------------------------------------------------------------------------------

void TGerador::ListaDePrefixos::Ler(const QString& lista)
{
    // Must come first: the items are views into this copy, which also keeps the text alive while
    // Combina compares its address with the list's.
    fonte = lista;
    itens.clear();
    iniciais.fill(false);
    outrasIniciais = false;
    // "|a|b|" yields a and b. Skipping the empty parts is also what makes front() valid below and
    // in Procurar.
    for (const QStringView item : QStringView(fonte).tokenize(u'|', Qt::SkipEmptyParts)) {
        itens.push_back(item);
        const char16_t c = item.front().unicode();
        (c < iniciais.size() ? iniciais[c] : outrasIniciais) = true;
    }
}

// An item "/pro" matches the closing of prod but not its opening, while an item "prod" matches
// only the opening.
bool TGerador::ListaDePrefixos::Procurar(QStringView nome, bool fechamento) const
{
    // '|' + item occurs in '|' + tag exactly when the tag ('/' + nome when closing) begins with the item (items
    // hold no '|').
    for (const QStringView item : itens)
        if (fechamento ? item.front() == u'/' && detalhe::ComecaCom(nome, item.sliced(1))
                       : detalhe::ComecaCom(nome, item))
            return true;
    return false;
}


// The view lasts until the next call with a prefix, which reuses m_grupo.
QStringView TGerador::ComPrefixo(QStringView tag)
{
    if (Prefixo.isEmpty())
        return tag;
    m_grupo = Prefixo;
    m_grupo += tag;
    return m_grupo;
}

// `texto` may be no longer than `tamanho`, which the callers check first, and must not be a view
// of m_texto, which is overwritten before `texto` is read.
QStringView TGerador::ComZeros(QStringView texto, int tamanho)
{
    m_texto = QString(tamanho - texto.size(), u'0');
    m_texto += texto;
    return m_texto;
}

void TGerador::GrupoTXT(QStringView nome, bool fechamento, QAnyStringView ID)
{
    // Done for closing tags as well: one without an ID leaves IDNivel empty.
    IniciarRegistroTXT(ID.toString());
    QString t = fechamento ? QStringLiteral("/") : QString();
    t += nome;
    const int igual = t.indexOf(QLatin1Char('='));
    // Takes the first attribute of the tag alone. From infNFe versao="4.00" the value 4.00 lies
    // between the first two quotes, and the field name versao between the first blank and the next
    // equals sign.
    if (igual >= 0 && (t.mid(igual + 1, 1) == QLatin1String("\"") || t.mid(igual + 1, 2) == QLatin1String(" \""))) {
        const int a1 = t.indexOf(QLatin1Char('"'));
        const int a2 = t.indexOf(QLatin1Char('"'), a1 + 1);
        // The value as written, escaped: the text form carries it as the document does.
        const QString valor = a2 > a1 ? RestaurarTextoXML(t.mid(a1 + 1, a2 - a1 - 1)) : QString();
        const int branco = t.indexOf(QLatin1Char(' '));
        const int igualDepois = branco >= 0 ? t.indexOf(QLatin1Char('='), branco) : -1;
        const QString nomeCampo = (branco >= 0 && igualDepois > branco)
                                      ? t.mid(branco + 1, igualDepois - branco - 1)
                                      : QString();
        PreencherCampoTXT(nomeCampo, valor);
    }
}

QString TGerador::CaminhoDeGrupos() const
{
    QString caminho;
    for (const GrupoNoCaminho& g : m_caminho) {
        caminho += u'<';
        caminho += NomeNoCaminho(g);
        caminho += u'>';
    }
    return caminho;
}

void TGerador::CortarCaminho(std::size_t i)
{
    // Names are stored in the order their groups opened, so the first stored name from `i` on has
    // the lowest offset, and cutting there drops the later ones too.
    for (std::size_t j = i; j < m_caminho.size(); ++j)
        if (!m_caminho[j].fixo) { // the names kept here from this one on go with it
            m_nomesDoCaminho.truncate(m_caminho[j].inicio);
            break;
        }
    m_caminho.resize(i);
}

void TGerador::FecharNoCaminhoFora(QStringView nome)
{
    // Compares beginnings, not whole names, because an item is usually on the path with its
    // attributes: closing det has to find det nItem="1".
    if (detalhe::ComecaCom(nome, u"det"_v)) {
        // Closing an item (or any "det…" group) cuts the path where the first item group opened.
        for (std::size_t i = 0; i < m_caminho.size(); ++i)
            if (detalhe::ComecaCom(NomeNoCaminho(m_caminho[i]), u"det"_v)) {
                CortarCaminho(i);
                return;
            }
        return;
    }
    // The first group of that name leaves the path; a group opened with attributes is not found.
    for (std::size_t i = 0; i < m_caminho.size(); ++i)
        if (NomeNoCaminho(m_caminho[i]) == nome) {
            // The name's characters stay in m_nomesDoCaminho, since removing them would shift the
            // offsets of the groups after it. They go when an earlier name is cut off or the path
            // is emptied.
            m_caminho.erase(m_caminho.begin() + qsizetype(i));
            return;
        }
}

// Takes the name without its "/" so that the prefix lands between the slash and the name.
void TGerador::GrupoVariavel(QStringView tag, bool fechamento, QAnyStringView ID, bool identar)
{
    Grupo(TNomeVariavel{ComPrefixo(tag), fechamento}, ID, identar);
}

// ---- fields ------------------------------------------------------------------------------------------------------

QStringView TGerador::TagCompleta(QStringView tag)
{
    // The result views either the caller's tag or m_tag, so it is good for one field only.
    if (Prefixo.isEmpty())
        return detalhe::Aparado(tag);
    m_tag = Prefixo;
    m_tag += tag.trimmed();
    return m_tag;
}

void TGerador::GerarCampo(const TCampo& campo, const TValorCampo& valor)
{
    // Works on a copy because the completed tag replaces the caller's; the alerts and the text
    // form then show the tag with its prefix, as the XML does.
    TCampo c = campo;
    c.tag = TagCompleta(campo.tag);
    Campo(c, valor);
}

char16_t* TGerador::AjustarDecimal(char16_t* inicio, char16_t* fim) const
{
    // Has to run before the separator is replaced, since it looks for '.'. 12.00 becomes 12, while
    // 12.50 keeps both places.
    if (Opcoes.SuprimirDecimais) {
        char16_t* ponto = std::find(inicio, fim, u'.');
        if (ponto != fim && std::all_of(ponto + 1, fim, [](char16_t u) { return u == '0'; }))
            fim = ponto;
    }
    if (Opcoes.DecimalChar != '.')
        std::replace(inicio, fim, u'.', char16_t(Opcoes.DecimalChar));
    return fim;
}

QStringView TGerador::AtributoAparado(QAnyStringView atributo)
{
    m_atributo = atributo.toString().trimmed();
    return m_atributo;
}

// Optional empty values arrive here as well: while a layout is set, the formatting routines do not
// leave them out early, and CampoDoValor calls this before it drops them from the XML.
void TGerador::CampoTXT(QStringView tag, Texto t)
{
    if (!m_txt.TemRegistros())
        return;
    m_txt.UsarLayout(LayoutArquivoTXT);
    if (t.vazio)
        return m_txt.Preencher(IDNivel, tag, {});
    // Numbers, and texts passed with tratarTexto false, go in unchanged.
    if (!t.preparar)
        return m_txt.Preencher(IDNivel, tag, t.texto);
    // The text as the document carries it: accents, blanks and line breaks treated as for the XML, unescaped.
    const QString texto = RestaurarTextoXML(TratarTextoXML(Opcoes.RetirarEspacos, t.texto.toString(),
                                                           Opcoes.RetirarAcentos, true, Opcoes.QuebraLinha));
    m_txt.Preencher(IDNivel, tag, texto);
}

void TGerador::AlertarConteudo(const TCampo& c)
{
    AdicionarAlerta(c.ID.toString().trimmed(), c.tag, c.descricao, kConteudoInvalido);
}

// The text in `t` is a view of m_valor, m_texto, `buf` or a literal, so it must be written before
// the next field is formatted.
bool TGerador::TextoDaVariante(const TCampo& c, const QVariant& valor, char16_t* buf, Texto& t)
{
    switch (c.tipo) {
    case fcTexto: case fcTextoIntegral: case fcTextoNumerico: case fcDigitos:
        // Kept in a member because the view made from it outlives this call.
        m_valor = valor.toString();
        t = TextoDoTexto(c, m_valor);
        return t.escrever;
    case fcInteiro:
    case fcInteiro64: {
        qint64 n = 0;
        bool ok = false;
        switch (valor.typeId()) {
        case QMetaType::Int:
            n = valor.toInt();
            ok = true;
            break;
        case QMetaType::Double: case QMetaType::Float: {
            const double d = valor.toDouble();
            // Stays below the qint64 limit of about 9.22e18, beyond which llround has no defined
            // result.
            ok = std::isfinite(d) && std::fabs(d) < 9.2e18;
            n = ok ? std::llround(d) : 0;
            break;
        }
        case QMetaType::Bool:
            n = valor.toBool() ? 1 : 0;
            ok = true;
            break;
        // 64-bit and unsigned integers take this way too, through their text. " 42 " reads as 42;
        // text that is no whole number leaves `ok` false and counts as zero in TextoDoInteiro.
        default:
            n = valor.toString().trimmed().toLongLong(&ok);
        }
        t = TextoDoInteiro(c, n, ok, buf);
        return t.escrever;
    }
    case fcDec1: case fcDec2: case fcDec3: case fcDec4: case fcDec5: case fcDec6: case fcDec7: case fcDec8:
    case fcDec10: {
        bool ok = false;
        // Text is read with '.' as its decimal point whatever the system's locale; text that does
        // not convert is taken as zero.
        const double d = valor.typeId() == QMetaType::QString ? valor.toString().trimmed().toDouble(&ok)
                                                             : valor.toDouble(&ok);
        t = TextoDoDecimal(c, detalhe::DecimalDoReal(ok ? d : 0), buf);
        return t.escrever;
    }
    case fcData: case fcDataHora: case fcDataCompacta: case fcDataBarras: case fcDataHoraCompacta:
    case fcDataDMA: {
        const QDateTime dt = ParaDataHora(valor);
        // An optional empty date is left out before anything is formatted (lists of documents carry one each).
        if (dt.date() == kDataZero && c.ocorrencias == 0 && LayoutArquivoTXT.isEmpty())
            return false;
        static const char* const kFormatos[] = {"yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss", "yyyyMMdd", "dd/MM/yyyy",
                                                "yyyyMMddHHmmss", "ddMMyyyy"};
        // Index into kFormatos, with 0 for fcData: the cases below and the order of that table
        // must change together.
        int f = 0;
        switch (c.tipo) {
        case fcDataHora: f = 1; break;
        case fcDataCompacta: f = 2; break;
        case fcDataBarras: f = 3; break;
        case fcDataHoraCompacta: f = 4; break;
        case fcDataDMA: f = 5; break;
        default: break;
        }
        m_valor = dt.toString(QLatin1String(kFormatos[f]));
        // The date alone decides emptiness. A bare time given to a date-and-time kind falls on day
        // zero, so it counts as no value.
        t = {m_valor, dt.date() == kDataZero, c.min, c.max, c.tratarTexto};
        return true;
    }
    case fcHora:
    case fcHoraCompacta: {
        const QTime hora = ParaDataHora(valor).time();
        m_valor = hora.toString(c.tipo == fcHora ? QStringLiteral("HH:mm:ss") : QStringLiteral("HHmmss"));
        // Midnight to the second counts as no value: an optional field is left out, a required one
        // gets the empty element.
        t = {m_valor, hora.hour() == 0 && hora.minute() == 0 && hora.second() == 0, c.min, c.max, c.tratarTexto};
        return true;
    }
    case fcLogico:
        // False is a value like any other, so an optional field still writes it.
        t = {valor.toBool() ? u"true"_v : u"false"_v, false, c.min, c.max, false};
        return true;
    }
    return false;
}


// Called by CampoDoValor only when one of its size checks has failed, so one of the conditions
// here holds and `msg` is set. `t` brings the sizes actually applied, which for decimals usually
// include the separator.
void TGerador::AlertarTamanho(const TCampo& c, const TValorCampo& valor, Texto t)
{
    const QString* msg = nullptr;
    if (c.ocorrencias == 1 && t.vazio && t.min > 0)
        msg = &kNenhumValor;
    if (!t.texto.isEmpty() && t.texto.size() < t.min && !msg)
        msg = &kMenorMinimo;
    // Tested last so that excess length replaces either of the other messages.
    if (t.texto.size() > t.max)
        msg = &kMaiorMaximo;
    QString linha = *msg;
    // Recognises the "no value" message by address, so `msg` has to point at the constant itself
    // and not at a copy.
    if (msg != &kNenhumValor && !t.vazio)
        linha += QLatin1String(" [") + valor.textoAlerta() + QLatin1Char(']');
    AdicionarAlerta(c.ID.toString().trimmed(), c.tag, c.descricao, linha);
}

void TGerador::AdicionarAlerta(QAnyStringView ID, QAnyStringView tag, QAnyStringView descricao,
                               const QString& mensagem)
{
    // A blank message adds no line.
    if (mensagem.trimmed().isEmpty())
        return;
    // With the default format, path <prod>, ID I11, tag vProd and description Valor, a missing
    // value reads: TAG:<prod> ID:I11/vProd(Valor) - Nenhum valor informado.
    QString linha = Opcoes.FormatoAlerta;
    linha.replace(QLatin1String("%TAGNIVEL%"), CaminhoDeGrupos());
    linha.replace(QLatin1String("%TAG%"), tag.toString());
    linha.replace(QLatin1String("%ID%"), ID.toString());
    linha.replace(QLatin1String("%MSG%"), mensagem);
    linha.replace(QLatin1String("%DESCRICAO%"), descricao.toString().trimmed());
    ListaDeAlertas.append(linha);
}

void TGerador::AlertarLimite(QAnyStringView ID, QAnyStringView tag, QAnyStringView descricao, const QString& maximo)
{
    AdicionarAlerta(ID, tag, descricao,
                    QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ") + maximo);
}

// The length left by SomenteDigitos picks the element: 1 to 11 characters write CPF under ID2, and
// longer or empty numbers write CNPJ under ID1.
void TGerador::GerarCampoCNPJCPF(const QString& ID1, const QString& ID2, const QString& numero, bool obrigatorio,
                                 bool preencherZeros)
{
    QString n = SomenteDigitos(numero.trimmed());
    int l = n.size();
    const int occ = obrigatorio ? 1 : 0;
    if (l > 0 && l <= 11) {
        if (preencherZeros && l != 11) {
            n = Pad(n, 11);
            l = 11;
        }
        GerarCampo(fcTexto, ID2, u"CPF", 0, 11, occ, n);
        if (!CPFValido(n))
            AdicionarAlerta(ID2, u"CPF", u"CPF", kConteudoInvalido);
    } else {
        // Twelve digits gain two zeros in front, and more than 14 are cut to the first 14. An
        // empty required number becomes 14 zeros and so goes through the validity check below; an
        // empty optional one stays empty and is left out.
        if (preencherZeros && (obrigatorio || l > 0) && l != 14) {
            n = l > 14 ? n.left(14) : Pad(n, 14);
            l = 14;
        }
        GerarCampo(fcTexto, ID1, u"CNPJ", 0, 14, occ, n);
        if (l > 0 && !CNPJValido(n))
            AdicionarAlerta(ID1, u"CNPJ", u"CNPJ", kConteudoInvalido);
    }
    // With preencherZeros `l` is by now 0, 11 or 14, so this alert arises only for numbers taken
    // without filling.
    if (l != 0 && l != 11 && l != 14)
        AdicionarAlerta(QString(ID1 + QLatin1Char('-') + ID2), u"CNPJ-CPF", u"CNPJ/CPF", kConteudoInvalido);
}

void TGerador::GerarCampoCNPJ(const QString& ID, const QString& numero, int codigoPais, bool obrigatorio)
{
    if (codigoPais == 1058) {
        const QString n = SomenteDigitos(numero.trimmed());
        GerarCampo(fcDigitos, ID, u"CNPJ", 14, 14, obrigatorio ? 1 : 0, n, u"CNPJ(MF)");
        if (!CNPJValido(n))
            AdicionarAlerta(ID, u"CNPJ", u"CNPJ(MF)", kConteudoInvalido);
    } else {
        // Required with a minimum of 0, so the empty element is written without an alert, whatever
        // `obrigatorio` says.
        GerarCampo(fcTexto, ID, u"CNPJ", 0, 0, 1, QString());
    }
}

// ---- text form ---------------------------------------------------------------------------------------------

void TGerador::IniciarRegistroTXT(const QString& ID)
{
    // Looks for a lower-case ASCII letter first, so an ID already in capitals is shared and not
    // converted.
    bool minusculas = false;
    for (QChar c : ID)
        if (c.unicode() >= 'a' && c.unicode() <= 'z') {
            minusculas = true;
            break;
        }
    IDNivel = minusculas ? ID.toUpper() : ID;
    // IDNivel is already set at this point, so it follows the group even when no record is opened.
    if (LayoutArquivoTXT.isEmpty() || ID.isEmpty() || Opcoes.SomenteValidar)
        return;
    // Handed over before each use because LayoutArquivoTXT is public and may change between calls.
    m_txt.UsarLayout(LayoutArquivoTXT);
    m_txt.IniciarRegistro(IDNivel);
}

void TGerador::PreencherCampoTXT(const QString& tag, const QString& valor)
{
    if (LayoutArquivoTXT.isEmpty())
        return;
    m_txt.UsarLayout(LayoutArquivoTXT);
    m_txt.Preencher(IDNivel, tag, valor);
}

void TGerador::AjustarArquivoTXT(const QString& idDocumento)
{
    // Without a layout ArquivoFormatoTXT keeps whatever it held.
    if (LayoutArquivoTXT.isEmpty())
        return;
    m_txt.UsarLayout(LayoutArquivoTXT);
    ArquivoFormatoTXT = m_txt.Concluir(idDocumento);
}

// The finished text and the records in m_txt are separate stores: clearing only the first would
// carry the old records into the next document.
void TGerador::LimparArquivoTXT()
{
    ArquivoFormatoTXT.clear();
    m_txt.LimparRegistros();
}

} // namespace tavoren::dfe
