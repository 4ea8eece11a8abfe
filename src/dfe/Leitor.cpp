/*
 * Turns XML text into a parsed document, narrows it to groups by level, and converts the content
 * of a group's fields to typed QVariant values. Text comes in through TextoXML, is held in Arquivo
 * and is parsed on first need; ExtrairGrupo, ExtrairFilho and CortarNo then set Grupo, which
 * LerCampo and LerAtributo search. Levels run from 0, the whole text, to 10, and extraction at a
 * level searches the view left in the level above, so outer groups must be extracted before inner
 * ones. Views are index ranges into a shared document, which spares parsing each group again. The
 * free functions give the same conversions for a child of a node, without any reader state.
 */
#include "Leitor.h"

#include "DFeException.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <charconv>
#include <cmath>
#include <limits>

namespace tavoren::dfe {

namespace {

struct Abertura {
    QByteArray nome;
    std::vector<std::pair<QByteArray, QString>> atributos;
};

// "det nItem=\"2\"" -> det with nItem = 2; values in double quotes, apostrophes or bare.
Abertura LerAbertura(const QString& texto)
{
    Abertura a;
    const QString t = texto.trimmed();
    qsizetype i = 0;
    while (i < t.size() && !t[i].isSpace())
        ++i;
    a.nome = t.left(i).toUtf8();
    if (i == t.size())
        return a;
    // The bare form comes last in the alternation, so a quoted value with blanks inside is taken
    // whole rather than cut at its first blank. An empty quoted value matches with no length in
    // group 3 or 4 and stays the empty capture of group 2.
    static const QRegularExpression re(QStringLiteral(R"re(([^\s=]+)\s*=\s*(?:"([^"]*)"|'([^']*)'|(\S+)))re"));
    for (auto it = re.globalMatch(t, i); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString valor = m.captured(2);
        if (m.capturedLength(3) > 0)
            valor = m.captured(3);
        else if (m.capturedLength(4) > 0)
            valor = m.captured(4);
        a.atributos.emplace_back(m.captured(1).toUtf8(), valor);
    }
    return a;
}

// A tag name in UTF-8, trimmed, in a buffer of its own: names are short, so reading a field allocates nothing
// for its name.
class TNomeUtf8 {
public:
    // The view returned points into m_buffer: it holds until the next call on the same object or
    // the object's end. Plain ASCII is copied character by character; the first other character
    // drops what was copied and converts the whole name through QString.
    QByteArrayView De(QStringView texto)
    {
        texto = texto.trimmed();
        m_buffer.resize(0);
        for (const QChar c : texto) {
            if (c.unicode() >= 0x80) {
                const QByteArray utf8 = texto.toUtf8();
                m_buffer.resize(0);
                m_buffer.append(utf8.constData(), utf8.size());
                break;
            }
            m_buffer.append(char(c.unicode()));
        }
        return QByteArrayView(m_buffer.constData(), m_buffer.size());
    }

private:
    QVarLengthArray<char, 64> m_buffer;
};

// Being noreturn lets a switch case or a function end with this call, without a break or a return
// value after it.
[[noreturn]] void ConteudoInvalido(const QString& tag, const QString& conteudo)
{
    throw EVUVuDFeException(QStringLiteral("Tag <") + tag.trimmed().toUpper() + QStringLiteral("> com conteúdo inválido. ")
                            + conteudo);
}

// Digits at 1-based position `de`, `n` characters; the field is invalid when they are not all digits.
int Parte(const QString& c, int de, int n, const QString& tag)
{
    // mid gives fewer characters when the text ends early, so the size comparison is what rejects
    // a truncated field. isDigit also accepts digits of other scripts, hence the limit to ASCII.
    const QString s = c.mid(de - 1, n);
    bool ok = s.size() == n;
    for (const QChar ch : s)
        ok = ok && ch.isDigit() && ch.unicode() < 128;
    if (!ok)
        ConteudoInvalido(tag, c);
    return s.toInt();
}

// The calendar is checked here, not in Parte: 30 February has only digits but makes an invalid
// QDate and throws. The result carries no offset from the text.
QVariant Data(int a, int m, int d, int h, int n, int s, const QString& tag, const QString& c)
{
    const QDate data(a, m, d);
    const QTime hora(h, n, s);
    if (!data.isValid() || !hora.isValid())
        ConteudoInvalido(tag, c);
    return QDateTime(data, hora);
}

// A time alone is given a fixed date so that it fits a QDateTime; two such values differ only by
// their clock time.
QVariant Hora(int h, int n, int s, const QString& tag, const QString& c)
{
    return Data(1899, 12, 30, h, n, s, tag, c);
}

// "-1.234" gives -1234, and a minus after the first digit is ignored. Text without digits gives 0,
// as does a value outside int when de64 is false.
QVariant Inteiro(const QString& c, bool de64)
{
    // Points, blanks and other marks go; the sign stays. A number past 64 bits reads 0.
    quint64 v = 0;
    bool digitos = false;
    bool negativo = false;
    bool cabe = true;
    for (const QChar ch : c) {
        const char16_t u = ch.unicode();
        if (u >= u'0' && u <= u'9') {
            // Tests before multiplying whether v * 10 plus the digit still fits in qint64. Once
            // false, cabe stays false, so whatever v holds after that is not used. The bound is
            // the positive maximum for both signs, which keeps the negation below from
            // overflowing.
            cabe = cabe && v <= (quint64(std::numeric_limits<qint64>::max()) - (u - u'0')) / 10;
            v = v * 10 + (u - u'0');
            digitos = true;
        } else if (u == u'-' && !digitos) {
            negativo = true;
        }
    }
    const qint64 r = digitos && cabe ? (negativo ? -qint64(v) : qint64(v)) : 0;
    if (de64)
        return QVariant(qint64(r));
    if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max())
        return QVariant(0);
    return QVariant(int(r));
}

// With floatIsIntString the text is an integer whose last `casas` digits are the decimals, and
// anything but digits after an optional minus throws. Without it, text that is not a number gives
// 0.0 instead of throwing.
QVariant Decimal(const QString& c, int casas, bool floatIsIntString, const QString& tag)
{
    if (c.isEmpty())
        return QVariant(0.0);
    if (floatIsIntString) {
        QString d = c;
        const bool negativo = d.startsWith(u'-');
        if (negativo)
            d.remove(0, 1);
        for (const QChar ch : d) {
            if (!(ch.isDigit() && ch.unicode() < 128))
                ConteudoInvalido(tag, c);
        }
        // Padding guarantees at least `casas` digits, so the insert position cannot be negative.
        // With two decimals, "12345" becomes "123.45" and "5" becomes "05", then ".05".
        d = d.rightJustified(casas, u'0');
        d.insert(d.size() - casas, u'.');
        const double v = d.toDouble();
        return QVariant(negativo ? -v : v);
    }
    return QVariant(NumeroDecimal(c).value_or(0.0));
}

} // namespace

// Text comes back unchanged, numbers go through Inteiro or Decimal, and dates and times are cut at
// fixed positions by Parte. The four types at the top throw whatever the content is, even when it
// is empty.
QVariant ConverterCampo(TdfeFormatoCampo tipo, const QString& tag, const QString& c, bool floatIsIntString)
{
    switch (tipo) {
    case fcLogico:
    case fcTextoIntegral:
    case fcTextoNumerico:
    case fcDec1:
        ConteudoInvalido(tag, c);
    case fcTexto:
    case fcDigitos:
        return c;
    case fcInteiro:
        return Inteiro(c, false);
    case fcInteiro64:
        return Inteiro(c, true);
    case fcDec2:
    case fcDec3:
    case fcDec4:
    case fcDec5:
    case fcDec6:
    case fcDec7:
    case fcDec8:
    case fcDec10:
        return Decimal(c, CasasDecimais(tipo), floatIsIntString, tag);
    default:
        break;
    }
    // Reached only by the types the first switch leaves over. An empty date or time gives the
    // integer 0, not a QDateTime, so callers that need a date must test for empty text first, as
    // DataDoFilho does.
    if (c.isEmpty())
        return QVariant(0);
    switch (tipo) {
    case fcData:
        return Data(Parte(c, 1, 4, tag), Parte(c, 6, 2, tag), Parte(c, 9, 2, tag), 0, 0, 0, tag, c);
    case fcDataHora: {
        // Whatever follows the seconds (a fraction, the zone offset) is left out: the clock time as written.
        const auto segundos = [&c](int de) {
            bool ok = false;
            const int s = c.mid(de - 1, 2).toInt(&ok);
            return ok ? s : 0;
        };
        // A slash anywhere selects the day-first layout; otherwise the year comes first. Up to ten
        // characters is a date alone, read as midnight.
        if (!c.contains(u'/')) {
            if (c.size() <= 10)
                return Data(Parte(c, 1, 4, tag), Parte(c, 6, 2, tag), Parte(c, 9, 2, tag), 0, 0, 0, tag, c);
            return Data(Parte(c, 1, 4, tag), Parte(c, 6, 2, tag), Parte(c, 9, 2, tag), Parte(c, 12, 2, tag),
                        Parte(c, 15, 2, tag), segundos(18), tag, c);
        }
        const int d = Parte(c, 1, 2, tag), m = Parte(c, 4, 2, tag), a = Parte(c, 7, 4, tag);
        if (c.size() <= 10)
            return Data(a, m, d, 0, 0, 0, tag, c);
        // c[10] exists because shorter texts returned above. In "10/05/2024 14:30:00" it is the
        // blank, so the hour starts at position 12; with no T or blank there, the hour starts
        // right after the year, at 11.
        const int h = (c[10] == u'T' || c[10] == u' ') ? 12 : 11;
        return Data(a, m, d, Parte(c, h, 2, tag), Parte(c, h + 3, 2, tag), segundos(h + 6), tag, c);
    }
    case fcHora:
        return Hora(Parte(c, 1, 2, tag), Parte(c, 4, 2, tag), Parte(c, 7, 2, tag), tag, c);
    case fcDataCompacta:
        return Data(Parte(c, 1, 4, tag), Parte(c, 5, 2, tag), Parte(c, 7, 2, tag), 0, 0, 0, tag, c);
    case fcHoraCompacta:
        return Hora(Parte(c, 1, 2, tag), Parte(c, 3, 2, tag), Parte(c, 5, 2, tag), tag, c);
    case fcDataBarras:
        return Data(Parte(c, 7, 4, tag), Parte(c, 4, 2, tag), Parte(c, 1, 2, tag), 0, 0, 0, tag, c);
    case fcDataHoraCompacta:
        return Data(Parte(c, 1, 4, tag), Parte(c, 5, 2, tag), Parte(c, 7, 2, tag), Parte(c, 9, 2, tag),
                    Parte(c, 11, 2, tag), Parte(c, 13, 2, tag), tag, c);
    case fcDataDMA:
        return Data(Parte(c, 5, 4, tag), Parte(c, 3, 2, tag), Parte(c, 1, 2, tag), 0, 0, 0, tag, c);
    default:
        ConteudoInvalido(tag, c);
    }
}

namespace {

// Works on UTF-16 and Latin-1 views alike, without converting the text first. A single separator
// is a decimal one, so "1.234" is 1.234 and not 1234. Empty text gives nullopt, which callers can
// tell from a real zero.
template <typename Vista>
std::optional<double> NumeroDecimalDe(Vista texto)
{
    // '.' and ',' both separate the decimals; only the last separator counts (1.234,56 and 1,234.56 are
    // 1234.56).
    const Vista n = texto.trimmed();
    qsizetype ultimo = n.size() - 1;
    while (ultimo >= 0 && n[ultimo] != u'.' && n[ultimo] != u',')
        --ultimo;
    // Written through a pointer into room for the whole text: a number is read for nearly every field.
    QVarLengthArray<char, 64> t(n.size());
    char* fim = t.data();
    for (qsizetype i = 0; i < n.size(); ++i) {
        const char16_t u = n[i].unicode();
        // Must come before the cast to char below, which would cut a wider character down to some
        // unrelated one.
        if (u >= 0x80)
            return std::nullopt;
        // Separators before the last one are dropped and the last becomes the point from_chars
        // expects: "1.234,56" is written as "1234.56". A leading plus is dropped too, because
        // from_chars does not accept it.
        if (u == u'.' || u == u',') {
            if (i == ultimo)
                *fim++ = '.';
        } else if (!(u == u'+' && fim == t.data())) {
            *fim++ = char(u);
        }
    }
    double v = 0;
    const auto [lido, erro] = std::from_chars(t.constData(), fim, v);
    // lido must reach fim, or "12abc" would pass as 12. from_chars also accepts words such as
    // "inf" and "nan", which the isfinite test turns away.
    if (fim == t.data() || erro != std::errc() || lido != fim || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

std::optional<double> NumeroDecimal(QStringView texto)
{
    return NumeroDecimalDe(texto);
}

std::optional<double> NumeroDecimalUtf8(QByteArrayView texto)
{
    // A number is ASCII: read as it stands; any other text as the characters it spells.
    for (const char c : texto) {
        // Decoding matters for more than digits: a no-break space around the number takes two
        // bytes in UTF-8 and is trimmed only once it is a single character.
        if (uchar(c) >= 0x80)
            return NumeroDecimalDe(QStringView(QString::fromUtf8(texto)));
    }
    return NumeroDecimalDe(QLatin1StringView(texto));
}

QByteArray LerArquivoXML(const QString& nomeArquivo, TTipoXML tipo)
{
    QFile f(nomeArquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EVUVuDFeException(QStringLiteral("Não foi possível ler o arquivo ") + nomeArquivo + QStringLiteral(": ")
                                + f.errorString());
    // A regular file's size is known before it is read; a device or pipe is read up to one byte past the limit.
    if (!f.isSequential())
        VerificarTamanhoXML(f.size(), tipo, nomeArquivo);
    // The extra byte tells an input over the limit from one that exactly fills it; reading just
    // the limit would return the same number of bytes for both.
    const QByteArray bytes = f.read(LimiteXML(tipo) + 1);
    VerificarXMLRecebido(bytes, tipo, nomeArquivo);
    return bytes;
}

QString TextoFilho(TNoXML pai, QByteArrayView nome)
{
    return TDocumentoXML::Conteudo(TDocumentoXML::Filho(pai, nome));
}

// Uses plain toInt, which is stricter than Inteiro: "1.234" gives 0 here but 1234 there. Missing
// or unreadable content also gives 0.
int InteiroFilho(TNoXML pai, QByteArrayView nome)
{
    return TextoFilho(pai, nome).toInt();
}

double DecimalFilho(TNoXML pai, QByteArrayView nome)
{
    return NumeroDecimal(TextoFilho(pai, nome)).value_or(0.0);
}

namespace {
// Invalid dates give a null QDateTime here, where LerCampo lets the exception through. The empty
// test comes first because ConverterCampo would answer with an integer 0.
QDateTime DataDoFilho(TNoXML pai, QByteArrayView nome, TdfeFormatoCampo tipo)
{
    const QString t = TextoFilho(pai, nome);
    if (t.isEmpty())
        return {};
    try {
        return ConverterCampo(tipo, QString::fromLatin1(nome.data(), nome.size()), t, false).toDateTime();
    } catch (const std::exception&) {
        return {};
    }
}
} // namespace

QDateTime DataFilho(TNoXML pai, QByteArrayView nome)
{
    return DataDoFilho(pai, nome, fcData);
}

QDateTime DataHoraFilho(TNoXML pai, QByteArrayView nome)
{
    return DataDoFilho(pai, nome, fcDataHora);
}

// Returns an empty string both when the element is absent and when the text cannot be parsed, so a
// caller cannot tell the two apart.
QString ElementoComoEscrito(const QString& xml, QByteArrayView nome)
{
    try {
        const TDocumentoXML doc(xml);
        const int i = doc.PrimeiroNomeado(nome, 0, int(doc.Elementos().size()) - 1, false);
        return i < 0 ? QString() : doc.Texto(i);
    } catch (const std::exception&) {
        return {};
    }
}

// When given, utf8 receives the bytes only if they were read as UTF-8, without the byte order
// mark. For any other encoding it stays empty, and the caller has to encode the returned text
// itself.
QString TextoXML(const QByteArray& bytes, QByteArray* utf8)
{
    if (utf8)
        utf8->clear();
    // Bytes read as UTF-8 are the text's UTF-8 as they stand when they are valid UTF-8.
    const auto comoUtf8 = [utf8](const QByteArray& b) {
        VerificarUtf8XML(b);
        if (utf8)
            *utf8 = b;
        return QString::fromUtf8(b);
    };
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return comoUtf8(bytes.sliced(3));
    // The XML declaration names the encoding of a file saved by other programs (ISO-8859-1 is common).
    static const QRegularExpression reCodificacao(QStringLiteral(R"(^\s*<\?xml[^>]*encoding\s*=\s*["']([^"']+)["'])"));
    // Latin-1 maps every byte to one character, so the declaration can be searched before the
    // encoding is known. Only the first 200 bytes are looked at.
    const QString codificacao = reCodificacao.match(QString::fromLatin1(bytes.left(200))).captured(1);
    if (codificacao.isEmpty() || codificacao.compare(u"UTF-8", Qt::CaseInsensitive) == 0)
        return comoUtf8(bytes);
    QStringDecoder decodificador(codificacao.toLatin1().constData());
    // An encoding name Qt does not know falls back to the UTF-8 path and its check.
    if (!decodificador.isValid())
        return comoUtf8(bytes);
    const QString texto = decodificador.decode(bytes);
    if (decodificador.hasError())
        throw EVUVuDFeException(QStringLiteral("O XML tem bytes que não são ") + codificacao
                                + QStringLiteral(" válido, a codificação que a sua declaração nomeia: não foi lido."));
    return texto;
}

// Every line ends up closed by CR LF, whichever of LF or CR LF the file used: "a\nb" becomes
// "a\r\nb\r\n". The empty last item left by a final line break is removed so that no blank line is
// added. Failures come as exceptions; the result is never false.
bool TLeitor::CarregarArquivo(const QString& nomeArquivo, TTipoXML tipo)
{
    QString texto = TextoXML(LerArquivoXML(nomeArquivo, tipo));
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList linhas = texto.split(u'\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    Arquivo.clear();
    for (const QString& linha : linhas)
        Arquivo += linha + QStringLiteral("\r\n");
    return true;
}

// A document passed in must have been parsed from this same texto: m_fonteArquivo is set to match,
// so Documento will return it without checking. With a null document the text is parsed on first
// use.
void TLeitor::DefinirArquivo(const QString& texto, std::shared_ptr<const TDocumentoXML> documento)
{
    Arquivo = texto;
    Grupo.clear();
    m_fonteArquivo = texto;
    m_docArquivo = std::move(documento);
    m_niveis = {};
    m_grupo = {};
}

std::shared_ptr<const TDocumentoXML> TLeitor::Documento(const QString& texto,
                                                        std::shared_ptr<const TDocumentoXML>& cache, QString& fonte)
{
    // Holding a copy of the text read keeps its buffer from being changed in place, so the same buffer means the
    // same text.
    if (cache && ((texto.constData() == fonte.constData() && texto.size() == fonte.size()) || texto == fonte))
        return cache;
    // fonte is updated only after parsing succeeds. If the constructor throws, the cache and its
    // source text still belong together.
    cache = std::make_shared<const TDocumentoXML>(texto);
    fonte = texto;
    return cache;
}

std::shared_ptr<const TDocumentoXML> TLeitor::DocumentoDoArquivo()
{
    return Documento(Arquivo, m_docArquivo, m_fonteArquivo);
}

TLeitor::Visao TLeitor::VisaoDoArquivo()
{
    Visao v;
    v.doc = DocumentoDoArquivo();
    v.ultimo = int(v.doc->Elementos().size()) - 1;
    v.texto = Arquivo;
    return v;
}

// Finds the document range behind Grupo, comparing buffers first and contents only when they
// differ. A group just extracted matches m_grupo and keeps its range in the parent document; one
// equal to Arquivo shares that document; any other text is parsed by itself. An empty Grupo gives
// a view without a document, which readers treat as nothing found.
const TLeitor::Visao& TLeitor::VisaoDoGrupo()
{
    static const Visao nenhuma;
    if (Grupo.isEmpty())
        return nenhuma;
    if (m_grupo.doc && ((Grupo.constData() == m_grupo.texto.constData() && Grupo.size() == m_grupo.texto.size()) ||
                        Grupo == m_grupo.texto))
        return m_grupo;
    if ((Grupo.constData() == Arquivo.constData() && Grupo.size() == Arquivo.size()) || Grupo == Arquivo) {
        m_grupo = VisaoDoArquivo();
        return m_grupo;
    }
    Visao v;
    v.doc = Documento(Grupo, m_docGrupo, m_fonteGrupo);
    v.ultimo = int(v.doc->Elementos().size()) - 1;
    v.texto = Grupo;
    m_grupo = v;
    return m_grupo;
}

// Counts matches at any depth inside the level above, in document order. The closing tag is not
// needed because the parsed element already knows where it ends.
QString TLeitor::ExtrairGrupo(int nivel, const QString& abertura, const QString& fechamento, int ocorrencia)
{
    Q_UNUSED(fechamento);
    return Extrair(nivel, abertura, ocorrencia, false);
}

// Counts only direct children of the level above, so an element of the same name nested deeper is
// skipped.
QString TLeitor::ExtrairFilho(int nivel, const QString& nome, int ocorrencia)
{
    return Extrair(nivel, nome, ocorrencia, true);
}

// Searches the view at nivel - 1 for the requested occurrence and stores it as the view of nivel.
// ocorrencia starts at 1. Grupo is cleared before searching, so a miss leaves it empty and returns
// empty text, which lets callers loop until nothing comes back.
QString TLeitor::Extrair(int nivel, const QString& abertura, int ocorrencia, bool soFilhos)
{
    if (nivel < 1 || nivel > 10)
        throw EVUVuDFeException(QStringLiteral("Nível de grupo inválido: ") + QString::number(nivel));
    m_niveis[0] = VisaoDoArquivo();
    Grupo.clear();
    m_grupo = {};
    const Visao& pai = m_niveis[size_t(nivel - 1)];
    const Abertura a = LerAbertura(abertura);
    if (!pai.doc || a.nome.isEmpty() || ocorrencia < 1)
        return {};
    int achado = -1;
    int restantes = ocorrencia;
    int inicio = pai.primeiro;
    Cursor& cursor = m_cursores[size_t(nivel)];
    // Makes a loop over occurrences 1, 2, 3 resume where it stopped instead of recounting from the
    // start. Everything that affects the count must match the previous search. Searches with
    // attributes do not use the cursor.
    if (a.atributos.empty() && cursor.indice >= 0 && cursor.doc == pai.doc && cursor.primeiro == pai.primeiro &&
        cursor.ultimo == pai.ultimo && cursor.soFilhos == soFilhos && ocorrencia == cursor.ocorrencia + 1 &&
        cursor.nome == a.nome) {
        // The item after the last one found: a child lies past the last one's descendants.
        inicio = soFilhos ? pai.doc->Elementos()[size_t(cursor.indice)].ultimoDescendente + 1 : cursor.indice + 1;
        restantes = 1;
    }
    // Cleared before the search so that a miss leaves no position to resume from.
    cursor.indice = -1;
    // The whole text's level has no element of its own: its children are the elements at the top.
    const int elementoPai = nivel == 1 ? -1 : pai.primeiro;
    // The callback returns true to go on and false to stop. Each requested attribute must be
    // present with exactly the given value, and only elements passing every test reduce restantes.
    pai.doc->Nomeados(a.nome, inicio, pai.ultimo, false, [&](int i) {
        bool confere = !soFilhos || pai.doc->Elementos()[size_t(i)].pai == elementoPai;
        for (const auto& [nome, valor] : a.atributos)
            confere = confere && TDocumentoXML::AtributoSe(pai.doc->No(i), nome) == valor;
        if (confere && --restantes == 0)
            achado = i;
        return achado < 0;
    });
    if (achado < 0)
        return {};
    if (a.atributos.empty())
        cursor = {pai.doc, pai.primeiro, pai.ultimo, a.nome, soFilhos, ocorrencia, achado};
    Visao v;
    v.doc = pai.doc;
    v.primeiro = achado;
    v.ultimo = pai.doc->Elementos()[size_t(achado)].ultimoDescendente;
    v.texto = pai.doc->Texto(achado);
    m_niveis[size_t(nivel)] = v;
    m_grupo = v;
    Grupo = v.texto;
    return Grupo;
}

// An element with descendants gives its inner markup as written, trimmed; a leaf gives its text
// content.
QString TLeitor::ConteudoDe(const TDocumentoXML& doc, int indice)
{
    const TDocumentoXML::Elemento& e = doc.Elementos()[size_t(indice)];
    if (e.ultimoDescendente > indice)
        return QString::fromUtf8(doc.Bytes().constData() + e.fimAbertura, e.inicioFechamento - e.fimAbertura).trimmed();
    return doc.Conteudo(indice);
}

// A missing field is converted as empty text, so it reads as 0 for numbers and dates and as an
// empty string for text.
QVariant TLeitor::LerCampo(TdfeFormatoCampo tipo, const QString& tag, const QString& parar)
{
    const Visao& v = VisaoDoGrupo();
    QString conteudo;
    if (v.doc) {
        TNomeUtf8 nome;
        int i = v.doc->PrimeiroNomeado(nome.De(tag), v.primeiro, v.ultimo, true);
        if (i >= 0 && !parar.trimmed().isEmpty()) {
            // The field counts only if it comes before the first `parar` element. With parar at
            // index 4 and the field at 7, the field is treated as absent, which keeps a same-named
            // field of a later block from being read in its place.
            const int p = v.doc->PrimeiroNomeado(parar.trimmed().toUtf8(), v.primeiro, v.ultimo, true);
            if (p >= 0 && p < i)
                i = -1;
        }
        if (i >= 0)
            conteudo = ConteudoDe(*v.doc, i);
    }
    return ConverterCampo(tipo, tag, conteudo, FloatIsIntString);
}

// Accepts the name with trailing equals signs, as in "Id=". An explicit tag takes precedence over
// an element name written before the attribute.
QString TLeitor::LerAtributo(const QString& atributo, const QString& tag)
{
    QString nome = atributo.trimmed();
    while (nome.endsWith(u'='))
        nome.chop(1);
    nome = nome.trimmed();
    QString elemento = tag.trimmed();
    // "Reference URI": the attribute URI of the element Reference.
    const qsizetype branco = nome.indexOf(u' ');
    if (branco > 0) {
        if (elemento.isEmpty())
            elemento = nome.left(branco);
        nome = nome.mid(branco + 1).trimmed();
    }
    if (nome.isEmpty())
        return {};
    const Visao v = VisaoDoGrupo();
    if (!v.doc)
        return {};
    // The element only sets where the search starts: the first element from there to the end of
    // the group that has the attribute supplies the value. If the named element is absent, the
    // whole group is searched.
    int de = v.primeiro;
    if (!elemento.isEmpty()) {
        const int e = v.doc->PrimeiroNomeado(elemento.toUtf8(), v.primeiro, v.ultimo, false);
        if (e >= 0)
            de = e;
    }
    const QByteArray chave = nome.toUtf8();
    for (int i = de; i <= v.ultimo; ++i) {
        if (const auto valor = TDocumentoXML::AtributoSe(v.doc->No(i), chave))
            return valor->trimmed();
    }
    return {};
}

// A CNPJ that is present but blank also falls through to the CPF. The same stop tag limits both
// searches.
QString TLeitor::LerCNPJCPF(const QString& parar)
{
    const QString cnpj = LerCampo(fcTexto, QStringLiteral("CNPJ"), parar).toString();
    if (!cnpj.trimmed().isEmpty())
        return cnpj;
    return LerCampo(fcTexto, QStringLiteral("CPF"), parar).toString();
}

// Level 0 is filled by Extrair and CortarNo, so it holds the text as of the last such call and is
// empty right after DefinirArquivo. A level out of range gives empty text instead of throwing.
QString TLeitor::Nivel(int nivel) const
{
    return nivel >= 0 && nivel <= 10 ? m_niveis[size_t(nivel)].texto : QString();
}

// Makes a node already at hand the view of a level, just as if Extrair had found it, so deeper
// extractions can start from it.
QString TLeitor::CortarNo(int nivel, TNoXML no)
{
    if (nivel < 1 || nivel > 10)
        throw EVUVuDFeException(QStringLiteral("Nível de grupo inválido: ") + QString::number(nivel));
    m_niveis[0] = VisaoDoArquivo();
    Grupo.clear();
    m_grupo = {};
    m_cursores[size_t(nivel)].indice = -1;
    // The node's index means something only in the document it came from. A node of another
    // document is refused even if its text is identical.
    if (!no || no.Documento() != m_niveis[0].doc.get())
        return {};
    Visao v;
    v.doc = m_niveis[0].doc;
    v.primeiro = no.Indice();
    v.ultimo = v.doc->Elementos()[size_t(no.Indice())].ultimoDescendente;
    v.texto = v.doc->Texto(no.Indice());
    m_niveis[size_t(nivel)] = v;
    m_grupo = v;
    Grupo = v.texto;
    return Grupo;
}

// Level 0 gives an empty node, unlike Nivel, because the whole text has no element of its own.
TNoXML TLeitor::NoDoNivel(int nivel) const
{
    if (nivel < 1 || nivel > 10 || !m_niveis[size_t(nivel)].doc)
        return {};
    const Visao& v = m_niveis[size_t(nivel)];
    return v.doc->No(v.primeiro);
}

} // namespace tavoren::dfe
