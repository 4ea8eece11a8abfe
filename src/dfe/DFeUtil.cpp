/*
 * Builds and reads the 44-digit access key, checks codes against the layouts' rules, cuts and
 * assembles XML text, and looks municipalities up in a list read from disk. The key is written in
 * fixed widths and closed by a modulo-11 digit; the extractors reach its fields by position, so a
 * changed width in the writer has to be followed in them. The municipality list is the state
 * shared between calls: it stays in memory and is read again when another file is asked for.
 * ExtraiURI supplies the reference that SignatureElement writes into its template.
 */
#include "DFeUtil.h"

#include "DFeDocumentos.h"
#include "DFeException.h"
#include "DFeFusoHorario.h"
#include "Gerador.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cstdint>

namespace tavoren::dfe {

namespace {

// Plain subtraction with no range test: callers pass text already filtered or tested, since
// another character would give a number that is no digit.
inline int Dig(QChar c) { return c.unicode() - '0'; }

// Modulo-11 check digit with weights 2..9 repeating from the right; 0 when 11 - remainder gives 10 or 11.
int DigitoModulo11(const QString& digitos)
{
    // For "261" the sum is 1*2 + 6*3 + 2*4 = 28; 28 % 11 is 6, so the digit is 11 - 6 = 5.
    int soma = 0;
    int peso = 2;
    for (int i = digitos.size() - 1; i >= 0; --i) {
        soma += Dig(digitos.at(i)) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int d = 11 - soma % 11;
    return d >= 10 ? 0 : d;
}

// Weights rising 1, 2, 3 ... from the right, without wrapping.
int DigitoModulo11Crescente(const QString& digitos)
{
    // The same "261" gives 1*1 + 6*2 + 2*3 = 19 here, remainder 8 and digit 3, so the two routines
    // are not interchangeable.
    int soma = 0;
    for (int i = digitos.size() - 1, peso = 1; i >= 0; --i, ++peso)
        soma += Dig(digitos.at(i)) * peso;
    const int d = 11 - soma % 11;
    return d >= 10 ? 0 : d;
}

int AnoCorrente2() { return QDate::currentDate().year() % 100; }

// Two-digit years compared across the turn of the century.
int DistanciaAnos(int a, int b)
{
    // Years 99 and 1 differ by 98, and 100 - 98 = 2 is the distance returned. Both must lie in 0
    // to 99.
    const int d = std::abs(a - b);
    return std::min(d, 100 - d);
}

// The layout's country table.
constexpr std::array<int, 249> kPaises = {
    132, 175, 230, 310, 370, 400, 418, 434, 477, 531, 590, 639, 647, 655, 698, 728, 736, 779, 809, 817, 833, 850,
    876, 884, 906, 930, 973, 981, 1015, 1058, 1082, 1112, 1155, 1198, 1279, 1376, 1414, 1457, 1490, 1504, 1508, 1511,
    1538, 1546, 1589, 1600, 1619, 1635, 1651, 1694, 1732, 1775, 1830, 1872, 1902, 1937, 1953, 1961, 1988, 1996, 2291,
    2321, 2356, 2399, 2402, 2437, 2445, 2453, 2461, 2470, 2496, 2518, 2534, 2550, 2593, 2674, 2712, 2755, 2810, 2852,
    2895, 2917, 2933, 2976, 3018, 3050, 3093, 3131, 3174, 3255, 3298, 3310, 3344, 3379, 3417, 3450, 3514, 3557, 3573,
    3595, 3611, 3654, 3697, 3727, 3751, 3794, 3832, 3867, 3913, 3964, 3999, 4030, 4111, 4200, 4235, 4260, 4278, 4316,
    4340, 4383, 4405, 4421, 4456, 4472, 4499, 4502, 4525, 4553, 4588, 4618, 4642, 4677, 4723, 4740, 4766, 4774, 4855,
    4880, 4885, 4901, 4936, 4944, 4952, 4979, 4985, 4995, 5010, 5053, 5070, 5088, 5118, 5177, 5215, 5258, 5282, 5312,
    5355, 5380, 5428, 5452, 5487, 5517, 5568, 5665, 5738, 5754, 5762, 5780, 5800, 5860, 5894, 5932, 5991, 6033, 6076,
    6114, 6238, 6254, 6289, 6408, 6475, 6602, 6653, 6700, 6750, 6769, 6777, 6781, 6858, 6874, 6904, 6912, 6955, 6971,
    7005, 7056, 7102, 7153, 7200, 7285, 7315, 7358, 7370, 7412, 7447, 7480, 7501, 7544, 7560, 7595, 7600, 7641, 7676,
    7706, 7722, 7765, 7803, 7820, 7838, 7889, 7919, 7951, 8001, 8052, 8109, 8150, 8206, 8230, 8249, 8273, 8281, 8311,
    8338, 8451, 8478, 8486, 8508, 8583, 8630, 8664, 8702, 8737, 8885, 8907, 8958, 9903, 9946, 9950, 9970,
};

struct Municipio {
    int codigo;
    QString nome;
    QString uf;
};

// ObterCodigoMunicipio passes both the searched name and the list's names through this; treating
// only one side would stop them matching.
QString SemAcentoMaiusculo(const QString& s)
{
    return TratarTextoXML(true, s, true, false).toUpper();
}

// The localities list, read once per cache file.
const QList<Municipio>& Municipios(const QString& cachePath)
{
    // arquivoLido names the file that lista came from, so the two change together. Callers get a
    // reference to this shared list: a call with another folder replaces its contents. A file
    // altered under the same path is not read again while the process runs.
    static QString arquivoLido;
    static QList<Municipio> lista;
    const QString pasta = cachePath.isEmpty() ? PastaProgramaDFe() : cachePath;
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("VUVuIBGE.txt"));
    if (arquivo == arquivoLido)
        return lista;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw EVUVuDFeException(QStringLiteral("Arquivo de municípios não encontrado: ") + arquivo);
    // Filled apart and moved in after the last line. A file that fails to open has already thrown,
    // leaving the earlier list and its name in place.
    QList<Municipio> nova;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList p = in.readLine().split(QLatin1Char(';'));
        // A line whose first field is not a number, or that has fewer than three fields, is passed
        // over without an error.
        bool ok = false;
        const int codigo = p.value(0).trimmed().toInt(&ok);
        if (ok && p.size() >= 3)
            nova.append({codigo, p.at(1).trimmed(), p.at(2).trimmed().toUpper()});
    }
    lista = std::move(nova);
    arquivoLido = arquivo;
    return lista;
}

} // namespace

// ---- access key ----------------------------------------------------------------------------------------------

bool CodigoDFeProibido(int codigo, int digitos)
{
    if (digitos < 2) // a single digit is no pattern
        return false;
    // Leading zeros count as part of the pattern: 1234567 in eight digits is 01234567, an
    // ascending run.
    const QString c = FormatarComZeros(codigo, digitos);
    bool repetido = true;
    bool crescente = true;
    for (int i = 1; i < c.size(); ++i) {
        repetido = repetido && c.at(i) == c.at(0);
        // The modulo lets a run pass from 9 to 0, so 78901234 is refused too.
        crescente = crescente && Dig(c.at(i)) == (Dig(c.at(i - 1)) + 1) % 10;
    }
    return repetido || crescente;
}

int GerarCodigoDFe(int numero, int digitos)
{
    // Nine nines still fit an int; ten would overflow limite.
    digitos = std::clamp(digitos, 1, 9);
    int limite = 9;
    for (int i = 1; i < digitos; ++i)
        limite = limite * 10 + 9;
    int codigo = 0;
    do {
        // bounded leaves its upper limit out: eight digits draw 0 to 99999998. The 99999999 left
        // out is a repeated pattern the loop would refuse anyway.
        codigo = QRandomGenerator::global()->bounded(limite);
    } while (codigo == numero || CodigoDFeProibido(codigo, digitos));
    return codigo;
}

QString GerarChaveAcesso(int codigoUF, const QDateTime& dataEmissao, const QString& cnpjCpf, int serie, int numero,
                         int tipoEmissao, int codigo, int modelo, int prefixoCodigo)
{
    if (codigo == -1 || codigo < -1)
        codigo = codigo == -1 ? 0 : 0;
    if (codigo == 0)
        codigo = GerarCodigoDFe(numero, 8);

    const QDateTime& naUF = dataEmissao;

    // Written in place: the numbers as FormatarComZeros gives them, the emitter's digits cut or padded to 14.
    QString chave;
    // The widths add up to 2 + 4 + 14 + 2 + 3 + 9 + 1 + 8 + 1 = 44.
    chave.reserve(44);
    const auto comZeros = [&chave](qint64 numero, int largura) {
        // Digits are taken from the right, so 7 in three places gives 007 and a wider number keeps
        // its low digits: 1234 gives 234. The sign is dropped, and buf limits largura to 20.
        std::uint64_t n = std::uint64_t(numero < 0 ? -numero : numero);
        char16_t buf[20];
        for (int i = largura - 1; i >= 0; --i, n /= 10)
            buf[i] = char16_t(u'0' + n % 10);
        chave.append(reinterpret_cast<const QChar*>(buf), largura);
    };
    comZeros(codigoUF, 2);
    const QDate data = naUF.date();
    if (naUF.isValid() && data.year() >= 1 && data.year() <= 9999) {
        comZeros(data.year() % 100, 2);
        comZeros(data.month(), 2);
    } else {
        chave += naUF.toString(QStringLiteral("yyMM"));
    }
    // The digits are counted before any is written because the zeros go in front: an 11-digit CPF
    // gets three. Of more than 14 digits the first 14 are kept.
    qsizetype digitos = 0;
    for (QChar c : cnpjCpf)
        digitos += c.unicode() >= '0' && c.unicode() <= '9';
    for (; digitos < 14; ++digitos)
        chave += QLatin1Char('0');
    digitos = 0;
    for (QChar c : cnpjCpf)
        if (c.unicode() >= '0' && c.unicode() <= '9' && digitos++ < 14)
            chave += c;
    comZeros(modelo, 2);
    comZeros(serie, 3);
    comZeros(numero, 9);
    comZeros(tipoEmissao, 1);
    // Both branches fill eight places. After a prefix only the low seven digits of the code are
    // written: code 87654321 with prefix 2 gives 27654321.
    if (prefixoCodigo != -1) {
        comZeros(prefixoCodigo, 1);
        comZeros(codigo, 7);
    } else {
        comZeros(codigo, 8);
    }
    // The check digit covers the 43 digits before it, so it has to be computed last.
    chave += QChar(u'0' + DigitoModulo11(chave));
    return chave;
}

QString FormatarChaveAcesso(const QString& chave)
{
    // Dropping the separators first lets a key already grouped be formatted again. 44 digits come
    // out as 11 groups and 10 blanks, 54 characters.
    const QString d = SomenteDigitos(chave);
    QString out;
    out.reserve(d.size() + d.size() / 4);
    for (int i = 0; i < d.size(); i += 4) {
        if (i)
            out += QLatin1Char(' ');
        out += QStringView(d).mid(i, 4);
    }
    return out;
}

QString FormatarNumeroDocumentoFiscal(const QString& valor)
{
    // "1234" is padded to "000001234" and becomes "000.001.234". Longer text is not cut: what
    // exceeds nine characters stays in the last group.
    QString v = valor.trimmed();
    if (v.size() < 9)
        v.prepend(QString(9 - v.size(), QLatin1Char('0')));
    return v.left(3) + QLatin1Char('.') + v.mid(3, 3) + QLatin1Char('.') + v.mid(6);
}

bool ValidarChaveAcessoDFe(const QString& chave) { return ValidarChaveAcesso(chave); }

QString ExtrairModeloChave(const QString& chave) { return ModeloDaChave(chave); }

int ExtrairUFChave(const QString& chave) { return SomenteDigitos(chave).left(2).toInt(); }

int ExtrairSerieChave(const QString& chave) { return SerieDaChave(chave); }

// The number follows 2 + 4 + 14 + 2 + 3 = 25 digits, and nine digits fit an int.
int ExtrairNumeroChave(const QString& chave) { return SomenteDigitos(chave).mid(25, 9).toInt(); }

int ExtrairCodigoChave(const QString& chave)
{
    const QString d = SomenteDigitos(chave);
    const QString modelo = ModeloDaChave(d);
    if (modelo == QLatin1String("59"))
        return d.mid(37, 6).toInt();
    // For these models the digit at position 35 is left out of the code. That matches a key
    // GerarChaveAcesso wrote with a prefix, which sits at 35 with seven digits after it.
    if (modelo == QLatin1String("62") || modelo == QLatin1String("66") || modelo == QLatin1String("99"))
        return d.mid(36, 7).toInt();
    return d.mid(35, 8).toInt();
}

int ExtrairTipoEmissaoChave(const QString& chave) { return TipoEmissaoDaChave(chave); }

int ExtrairDigitoChave(const QString& chave)
{
    // Gives the digit found in the key without recomputing it. An empty key gives 0, which is also
    // a possible check digit.
    const QString d = SomenteDigitos(chave);
    return d.isEmpty() ? 0 : Dig(d.back());
}

QString ExtrairCNPJCPFChave(const QString& chave) { return DocumentoEmitenteDaChave(chave); }

QString ExtrairAnoMesChave(const QString& chave) { return SomenteDigitos(chave).mid(2, 4); }

// ---- validators ----------------------------------------------------------------------------------------------

bool ValidarCodigoUF(int codigo) { return CodigoUFValido(codigo); }

bool ValidarUF(const QString& uf)
{
    // The length is tested before both characters are read by index. Nothing is trimmed or
    // converted, so "sp" fails.
    if (uf.size() != 2)
        return false;
    static constexpr const char16_t* kUFs[] = {u"AC", u"AL", u"AP", u"AM", u"BA", u"CE", u"DF", u"ES", u"GO", u"MA",
                                               u"MT", u"MS", u"MG", u"PA", u"PB", u"PR", u"PE", u"PI", u"RJ", u"RN",
                                               u"RS", u"RO", u"RR", u"SC", u"SP", u"SE", u"TO", u"EX"};
    const char16_t a = uf[0].unicode(), b = uf[1].unicode();
    for (const char16_t* u : kUFs)
        if (u[0] == a && u[1] == b)
            return true;
    return false;
}

bool ValidarCNPJouCPF(const QString& texto)
{
    const QString d = SomenteDigitos(texto);
    // Any text of up to 11 digits, even a shorter one, is judged as a CPF; from 12 digits on it is
    // judged as a CNPJ.
    return d.size() <= 11 ? ValidarCPF(d) : ValidarCNPJ(d);
}

bool ValidarISUF(const QString& texto)
{
    // The registration's ninth digit checks the first eight (modulo 11, weights 9 down to 2).
    const QString d = SomenteDigitos(texto);
    if (d.size() < 9)
        return false;
    // For 10000000 the sum is 1*9 = 9 and the digit 11 - 9 = 2, so 100000002 passes. Digits after
    // the ninth are not looked at.
    int soma = 0;
    for (int i = 0; i < 8; ++i)
        soma += Dig(d.at(i)) * (9 - i);
    const int r = soma % 11;
    const int dv = r < 2 ? 0 : 11 - r;
    return dv == Dig(d.at(8));
}

bool ValidarAAMM(const QString& texto) { return ValidarAnoMesChave(texto); }

bool ValidarCodigoMunicipio(int codigo)
{
    if (codigo == 9999999)
        return true;
    static constexpr int kExcecoes[] = {2201919, 2202251, 2201988, 2611533, 3117836,
                                        3152131, 4305871, 5203939, 5203962};
    // A code whose first six digits are those of an exception is valid only as that exception.
    if (codigo >= 100000) {
        // Cut to six digits for the comparison: 2201919 becomes 220191, so 2201915 stops here with
        // false and never reaches the general rule, while 2201919 itself is accepted.
        int seis = codigo;
        while (seis >= 1000000)
            seis /= 10;
        for (int e : kExcecoes)
            if (e / 10 == seis)
                return std::find(std::begin(kExcecoes), std::end(kExcecoes), codigo) != std::end(kExcecoes);
    }
    // The code needs seven digits, a valid state in the first two and a municipality part other
    // than 0000: 3500000 is refused whatever its last digit.
    if (codigo < 1000000 || codigo > 9999999 || !CodigoUFValido(codigo / 100000) || (codigo / 10) % 10000 == 0)
        return false;
    static constexpr int kPesos[] = {1, 2, 1, 2, 1, 2, 0};
    int d[7];
    for (int i = 6, n = codigo; i >= 0; --i, n /= 10)
        d[i] = n % 10;
    // The two digits of each product are added separately. For 3550308 the terms are 3, 1 (from
    // 10), 5, 0, 3 and 0, in all 12; 10 - 2 = 8 equals the last digit. The last weight is 0, so
    // the check digit does not count itself.
    int soma = 0;
    for (int i = 0; i < 7; ++i) {
        const int p = d[i] * kPesos[i];
        soma += p / 10 + p % 10;
    }
    const int r = soma % 10;
    return (r == 0 ? 0 : 10 - r) == d[6];
}

int ValidarCodigoPais(int codigo)
{
    // The table goes first because some entries do not follow the check-digit rule: 9950 is
    // listed, though the rule below gives 4 for it.
    if (std::find(kPaises.begin(), kPaises.end(), codigo) != kPaises.end())
        return 1;
    if (codigo < 0 || codigo > 9999)
        return -1;
    const QString c = FormatarComZeros(codigo, 4);
    // For 1007 the sum is 1*4 = 4 and the digit 11 - 4 = 7, so the code returns 0: unlisted but
    // consistent.
    const int r = (Dig(c.at(0)) * 4 + Dig(c.at(1)) * 3 + Dig(c.at(2)) * 2) % 11;
    const int esperado = r < 2 ? 0 : 11 - r;
    return (esperado < 10 && esperado == Dig(c.at(3))) ? 0 : -1;
}

bool ValidarCListServ(int item)
{
    // Both ends of each range are included. The gaps matter: 1707 lies between 1706 and 1708 and
    // is refused.
    static constexpr std::pair<int, int> kFaixas[] = {
        {101, 108},   {201, 201},   {302, 305},   {401, 423},   {501, 509},   {601, 605},   {701, 713},
        {716, 722},   {801, 802},   {901, 903},   {1001, 1010}, {1101, 1104}, {1201, 1217}, {1302, 1305},
        {1401, 1413}, {1501, 1518}, {1601, 1601}, {1701, 1706}, {1708, 1724}, {1801, 1801}, {1901, 1901},
        {2001, 2003}, {2101, 2101}, {2201, 2201}, {2301, 2301}, {2401, 2401}, {2501, 2504}, {2601, 2601},
        {2701, 2701}, {2801, 2801}, {2901, 2901}, {3001, 3001}, {3101, 3101}, {3201, 3201}, {3301, 3301},
        {3401, 3401}, {3501, 3501}, {3601, 3601}, {3701, 3701}, {3801, 3801}, {3901, 3901}, {4001, 4001}};
    for (const auto& [de, ate] : kFaixas)
        if (item >= de && item <= ate)
            return true;
    return false;
}

bool ValidarMod(int modelo, double versao)
{
    // The margin lets a version computed a hair below 4.0 still count as 4.00.
    if (versao >= 4.0 - 1e-9)
        return modelo == 1 || modelo == 2;
    return modelo == 1;
}

bool ValidarNVE(const QString& texto)
{
    if (texto.size() != 6)
        return false;
    for (int i = 0; i < 2; ++i) {
        const char16_t c = texto.at(i).unicode();
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return TextoNumerico(texto.mid(2));
}

bool ValidarNRE(const QString& texto)
{
    if (texto.isEmpty() || texto == QLatin1String("000000000000"))
        return true;
    if (texto.size() != 12 || !TextoNumerico(texto))
        return false;
    // The first two digits must be a year at most one away from the current one, in either
    // direction, and the last three may not be 000.
    const int sequencia = texto.right(3).toInt();
    return DistanciaAnos(texto.left(2).toInt(), AnoCorrente2()) <= 1 && sequencia >= 1 && sequencia <= 999;
}

bool ValidarDrawback(const QString& texto)
{
    if (!TextoNumerico(texto))
        return false;
    // In the 11-digit form the first two digits are dropped; the year and the check digit are then
    // read from the nine that remain.
    const QString d = texto.size() == 11 ? texto.right(9) : texto;
    if (d.size() != 9)
        return false;
    if (DistanciaAnos(d.left(2).toInt(), AnoCorrente2()) > 2)
        return false;
    // For 24000001 the sum is 1*2 + 4*8 + 2*9 = 52, remainder 8 and digit 3, so the number must
    // end in 3.
    return DigitoModulo11(d.left(8)) == Dig(d.at(8));
}

bool ValidarRECOPI(const QString& texto)
{
    if (texto.size() != 20 || !TextoNumerico(texto))
        return false;
    // The second check digit covers the first one as well, so 19 digits enter its sum.
    return DigitoModulo11Crescente(texto.left(18)) == Dig(texto.at(18)) &&
           DigitoModulo11Crescente(texto.left(19)) == Dig(texto.at(19));
}

// ---- other routines -----------------------------------------------------------------------------------------

bool XmlEstaAssinado(const QString& xml) { return xml.contains(QLatin1String("<signature"), Qt::CaseInsensitive); }

QString CalcularHashCSRT(const QString& csrt, const QString& chave)
{
    // The 20 raw bytes of the hash are encoded, not their hexadecimal text, and the CSRT must come
    // before the key.
    return QString::fromLatin1(
        QCryptographicHash::hash((csrt + chave).toUtf8(), QCryptographicHash::Sha1).toBase64());
}

QString ExtrairGrupoDFe(const QString& xml, const QString& grupo, const QString& nameSpace)
{
    QString declaracao;
    const int d1 = xml.indexOf(QLatin1String("<?"));
    if (d1 >= 0) {
        const int d2 = xml.indexOf(QLatin1String("?>"), d1);
        if (d2 >= 0)
            declaracao = xml.mid(d1, d2 + 2 - d1);
    }

    // This form is found only when xmlns is the first attribute, after a single blank. The group
    // is then copied with its own namespace, and nameSpace is not used.
    const QString abertura = QLatin1Char('<') + grupo + QLatin1String(" xmlns");
    const QString fechamento = QLatin1String("</") + grupo + QLatin1Char('>');
    QString resultado;
    const int a = xml.indexOf(abertura);
    const int f = a >= 0 ? xml.indexOf(fechamento, a + abertura.size()) : -1;
    if (a >= 0 && f >= 0) {
        resultado = abertura + xml.mid(a + abertura.size(), f - a - abertura.size()) + fechamento;
    } else {
        // The element without a namespace of its own: its content under the given one.
        int p = 0;
        int inicioConteudo = -1;
        const QString marca = QLatin1Char('<') + grupo;
        while ((p = xml.indexOf(marca, p)) >= 0) {
            const int depois = p + marca.size();
            // The next character tells the group from longer names that start alike: looking for
            // "NFe" must not stop at "NFeSupl". The search then goes on after the match.
            if (depois < xml.size() && (xml.at(depois) == QLatin1Char('>') || xml.at(depois).isSpace())) {
                const int fimTag = xml.indexOf(QLatin1Char('>'), depois);
                // A self-closing tag has no content. The loop still ends, so the result is empty.
                if (fimTag >= 0 && xml.at(fimTag - 1) != QLatin1Char('/'))
                    inicioConteudo = fimTag + 1;
                break;
            }
            p = depois;
        }
        if (inicioConteudo >= 0) {
            const int fim = xml.indexOf(fechamento, inicioConteudo);
            const QString conteudo = fim >= 0 ? xml.mid(inicioConteudo, fim - inicioConteudo).trimmed() : QString();
            // The opening tag is rebuilt with nameSpace alone; other attributes it had are not
            // carried over.
            if (!conteudo.isEmpty())
                resultado = QLatin1Char('<') + grupo + AtributoXML(QStringLiteral("xmlns"), nameSpace) +
                            QLatin1Char('>') + conteudo + fechamento;
        }
    }
    // The declaration is added only to a group that was found, so an empty result keeps meaning
    // absent.
    if (!resultado.isEmpty())
        resultado.prepend(declaracao);
    return resultado;
}

QString SignatureElement(const QString& uri, bool addX509Data, const QString& idSignature, TSSLDgst digest,
                         const QString& idSignatureValue)
{
    const char* metodo = "http://www.w3.org/2000/09/xmldsig#rsa-sha1";
    const char* resumo = "http://www.w3.org/2000/09/xmldsig#sha1";
    // Signature and digest algorithms change together; any value other than these two leaves
    // SHA-1.
    if (digest == dgstSHA256) {
        metodo = "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256";
        resumo = "http://www.w3.org/2001/04/xmlenc#sha256";
    } else if (digest == dgstSHA512) {
        metodo = "http://www.w3.org/2001/04/xmldsig-more#rsa-sha512";
        resumo = "http://www.w3.org/2001/04/xmlenc#sha512";
    }
    const QString c14n = QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
    QString s;
    s += QLatin1String("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"") + idSignature + QLatin1Char('>');
    s += QLatin1String("<SignedInfo>");
    s += QLatin1String("<CanonicalizationMethod Algorithm=\"") + c14n + QLatin1String("\" />");
    s += QLatin1String("<SignatureMethod Algorithm=\"") + QLatin1String(metodo) + QLatin1String("\" />");
    // An empty uri gives an empty reference, which in XML-DSig means the whole document; otherwise
    // "#" points at the element with that identifier.
    const QString referencia = uri.isEmpty() ? QString() : QLatin1Char('#') + EscaparTextoXML(uri);
    s += QLatin1String("<Reference URI=\"") + referencia + QLatin1String("\">");
    s += QLatin1String("<Transforms>");
    // This transform takes the signature out of the digested content, which allows it to sit
    // inside the element it signs.
    s += QLatin1String("<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\" />");
    s += QLatin1String("<Transform Algorithm=\"") + c14n + QLatin1String("\" />");
    s += QLatin1String("</Transforms>");
    s += QLatin1String("<DigestMethod Algorithm=\"") + QLatin1String(resumo) + QLatin1String("\" />");
    s += QLatin1String("<DigestValue></DigestValue>");
    s += QLatin1String("</Reference>");
    s += QLatin1String("</SignedInfo>");
    s += QLatin1String("<SignatureValue") + idSignatureValue + QLatin1String("></SignatureValue>");
    s += QLatin1String("<KeyInfo>");
    if (addX509Data)
        s += QLatin1String("<X509Data><X509Certificate></X509Certificate></X509Data>");
    s += QLatin1String("</KeyInfo>");
    s += QLatin1String("</Signature>");
    return s;
}

QString ExtraiURI(const QString& xml, const QString& docElement, const QString& idAttr)
{
    const QString atributo = (idAttr.isEmpty() ? QStringLiteral("Id") : idAttr) + QLatin1Char('=');
    int inicio = 0;
    if (!docElement.isEmpty()) {
        // When the element is not found, the search falls back to the start of the text instead of
        // failing.
        inicio = xml.indexOf(QLatin1Char('<') + docElement);
        if (inicio < 0)
            inicio = 0;
    }
    const int p = xml.indexOf(atributo, inicio);
    if (p < 0)
        return {};
    // The search starts at the equals sign, and the quote may be at most two places after it, so
    // one blank between them is tolerated. The limit keeps a quote of some later attribute from
    // being taken for this one.
    const int a1 = xml.indexOf(QLatin1Char('"'), p + atributo.size() - 1);
    if (a1 < 0 || a1 > p + atributo.size() + 1)
        throw EVUVuDFeException(QStringLiteral("Não encontrei inicio do URI: aspas inicial"));
    const int a2 = xml.indexOf(QLatin1Char('"'), a1 + 1);
    if (a2 < 0)
        throw EVUVuDFeException(QStringLiteral("Não encontrei inicio do URI: aspas final"));
    // The attribute's value, not its escaped form: SignatureElement escapes it again.
    return RestaurarTextoXML(xml.mid(a1 + 1, a2 - a1 - 1));
}

QString PastaProgramaDFe()
{
    const QString home = qEnvironmentVariable("TAVOREN_HOME");
    return home.isEmpty() ? QCoreApplication::applicationDirPath() : QDir::cleanPath(home);
}

// ---- municipalities ------------------------------------------------------------------------------------------

bool ObterMunicipioPorCodigo(int cMun, QString& xMun, const QString& cachePath, bool gerarErro, QString& uf)
{
    xMun.clear();
    uf.clear();
    // Tested before the list is opened, so an invalid state prefix returns false without an error
    // even when gerarErro is true and the file is missing.
    if (!CodigoUFValido(QString::number(cMun).left(2).toInt()))
        return false;
    try {
        for (const Municipio& m : Municipios(cachePath)) {
            if (m.codigo == cMun) {
                xMun = m.nome;
                uf = m.uf;
                return true;
            }
        }
    } catch (const EVUVuDFeException&) {
        if (gerarErro)
            throw;
    }
    return false;
}

int ObterCodigoMunicipio(const QString& xMun, const QString& uf, const QString& cachePath)
{
    const QString nome = SemAcentoMaiusculo(xMun.trimmed());
    if (nome.isEmpty())
        return 0;
    try {
        // Part of a name is enough, and the first match in file order within the state wins. A
        // list that cannot be read gives 0, just like an unknown name.
        for (const Municipio& m : Municipios(cachePath))
            if (m.uf.compare(uf.trimmed(), Qt::CaseInsensitive) == 0 && SemAcentoMaiusculo(m.nome).contains(nome))
                return m.codigo;
    } catch (const EVUVuDFeException&) {
    }
    return 0;
}

void AjustarMunicipioUF(bool brasileiro, bool normatizar, const QString& pastaMunicipios, int cMun,
                        const QString& xMun, const QString& UF, int& cMunOut, QString& xMunOut, QString& UFOut)
{
    if (brasileiro) {
        cMunOut = cMun;
        xMunOut = xMun;
        UFOut = UF;
    } else {
        cMunOut = 9999999;
        xMunOut = QStringLiteral("EXTERIOR");
        UFOut = QStringLiteral("EX");
    }
    if (!normatizar)
        return;
    // Only one look-up runs: a zero code is sought by name, else an empty name is sought by code.
    // Foreign addresses already carry 9999999 and skip both.
    if (cMunOut == 0 && xMunOut != QLatin1String("EXTERIOR"))
        cMunOut = ObterCodigoMunicipio(xMunOut, UFOut, pastaMunicipios);
    else if (xMunOut.isEmpty() && cMunOut != 9999999)
        ObterMunicipioPorCodigo(cMunOut, xMunOut, pastaMunicipios, false, UFOut);
}

} // namespace tavoren::dfe
