/*
 * Checks fiscal text files by reading them again from their bytes and recounting what they claim
 * about themselves, with each fault gathered as a text so that one run shows as many as possible.
 * The Sintegra check cuts lines by column with a layout table, then compares counts and product
 * codes gathered along the way. Both fiscal books go through one shared walk over "|" lines,
 * driven by a table of registers; it checks fields, blocks and block 9, and can hand the split
 * lines back to its caller. The Dexion check uses those lines for a second pass that sums block C
 * and compares it with E310 and E360. Money is held as whole cents in qint64, so sums compare
 * exactly.
 */
#include "tests/support/ConferenciaArquivosFiscais.h"

#include "framework/routines/ImpressaoTexto.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace tavoren::test {

namespace {

// Sintegra's records field by field as "width kind": n digits, d a date or zeros, x any text, b blanks, a a rate,
// "CANC" or "I   "; "=..." the constant the line holds there (its width is its own).
const std::map<QString, QStringList>& LayoutsSintegra()
{
    // The split is on single blanks and keeps empty parts, so a layout text must have exactly one
    // blank between two fields. A doubled blank would give an empty field description, which has
    // no width and no kind to read.
    const auto campos = [](const char* l) { return QString::fromLatin1(l).split(u' '); };
    static const std::map<QString, QStringList> l{
        {"10", campos("=10 14x 14n 35x 30x 2x 10n 8d 8d 1n 1n 1n")},
        {"11", campos("=11 34x =00001 22b 15x 8n 28x 12n")},
        {"50", campos("=50 14n 14x 8d 2x 2n 3x 6n 4n 1x 13n 13n 13n 13n 13n 4n 1x")},
        {"53", campos("=53 14n 14x 8d 2x 2n 3x 6n 4n 1x 13n 13n 13n 1x 30b")},
        {"54", campos("=54 14n 2n 3x 6n 4n 3x 3n 14x 11n 12n 12n 12n 12n 12n 4n")},
        {"60M", campos("=60M 8d 20x 3n 2x 6n 6n 6n 3n 16n 16n 37b")},
        {"60A", campos("=60A 8d 20x 4a 12n 79b")},
        {"60D", campos("=60D 8d 20x 14x 13n 16n 16n 4a 13n 19b")},
        {"60I", campos("=60I 8d 20x 2x 6n 3n 14x 13n 13n 12n 4a 12n 16b")},
        {"70", campos("=70 14n 14x 8d 2x 2n 1x 2x 6n 4n 13n 14n 14n 14n 14n 1x 1x")},
        {"74", campos("=74 8d 14x 13n 13n =1 =00000000000000 14b 2x 45b")},
        {"75", campos("=75 8d 8d 14x 8x 53x 6x =00000 4n 5n 13n")},
        {"90", campos("=90 14x 14x =50 8n =51 =00000000 =53 8n =54 8n =60 8n =70 8n =74 8n =75 8n =99 8n 5b =1")},
    };
    return l;
}

// A rate field ("a") holds a rate of four digits or a situation code, left-aligned: substitution, exempt,
// non-incidence, cancelled, discount, ISS.
const QStringList& SituacoesTributarias()
{
    // The codes keep their padding to four characters, since the field is compared as it was cut
    // from the line, without trimming.
    static const QStringList s{QStringLiteral("F   "), QStringLiteral("I   "), QStringLiteral("N   "),
                               QStringLiteral("CANC"), QStringLiteral("DESC"), QStringLiteral("ISS ")};
    return s;
}

// Walks the line with the layout, cutting one field after another, and returns the first field
// that does not fit its kind, numbered from 1. An empty text means that the line holds. The caller
// passes lines of 126 characters, so the columns can be relied on here.
QString FaltaCampo(const QString& l, const QStringList& layout)
{
    int pos = 0, campo = 0;
    for (const QString& c : layout) {
        ++campo;
        const bool constante = c.startsWith(u'=');
        // A constant is as wide as its text without the "=", so "=50" takes 2 characters;
        // otherwise the width is what precedes the kind letter, so "14n" takes 14.
        const int largura = constante ? int(c.size()) - 1 : c.chopped(1).toInt();
        const QString v = l.mid(pos, largura);
        pos += largura;
        const QChar forma = c.back();
        // all_of is true for an empty range, so the emptiness test is what stops a missing field
        // from passing as digits.
        const bool digitos = !v.isEmpty() && std::all_of(v.begin(), v.end(), [](QChar x) { return x.isDigit(); });
        // Eight zeros stand for a date that is absent. Other values must be real calendar days, so
        // 20230230 is digits and still fails.
        const bool data = digitos && (v == QString(8, u'0') || QDate::fromString(v, u"yyyyMMdd").isValid());
        // The constant is tested first because its last character is not a kind letter: the "=50"
        // entry would otherwise be judged by its "0".
        const bool ok = constante       ? v == c.mid(1)
                        : forma == u'n' ? digitos
                        : forma == u'd' ? data
                        : forma == u'b' ? v.trimmed().isEmpty()
                        : forma == u'a' ? digitos || SituacoesTributarias().contains(v)
                                        : true;
        if (!ok)
            return QStringLiteral("field %1: \"%2\"").arg(campo).arg(v);
    }
    // Reached when every field fits, so a sum other than 126 points at the layout table and not at
    // the file.
    return pos == 126 ? QString() : QStringLiteral("the layout adds to %1").arg(pos);
}

} // namespace

QStringList ConferirSintegra(const QByteArray& arquivo)
{
    // Faults are collected and the walk goes on. A line with a stray CR or LF, or of an unknown
    // type, is left out of the counts per type, so one such fault can bring further ones at the
    // end.
    QStringList faltas;
    if (!arquivo.endsWith("\r\n"))
        faltas << QStringLiteral("the file does not end with CR LF");
    // The last CR LF is cut off before the split, which would otherwise give an empty line after
    // it. Empty parts are kept: a blank line inside the file shows up as one of 0 characters, and
    // an empty file still gives one line, so linhas.last() has something to return.
    const QStringList linhas = TextoDeWindows1252(arquivo.endsWith("\r\n") ? arquivo.chopped(2) : arquivo)
                                   .split(QStringLiteral("\r\n"));
    // Counted by the first two characters, so 60M, 60A, 60D and 60I add up together under "60", as
    // record 90 counts them.
    std::map<QString, int> porTipo;
    // Product codes by where they are written: 54, 60D, 60I and 74 against 75.
    std::map<QString, QString> produtos;
    // How many records 75 each product code has; the comparison at the end wants exactly one.
    std::map<QString, int> descritos;
    QString anterior;
    for (int n = 0; n < linhas.size(); ++n) {
        const QString& l = linhas[n];
        const QString onde = QStringLiteral("line %1: ").arg(n + 1);
        // The split took the CR LF pairs, so what is found here is a CR or an LF standing alone.
        if (l.contains(u'\r') || l.contains(u'\n')) {
            faltas << onde + QStringLiteral("a CR or LF inside the line");
            continue;
        }
        if (l.size() != 126)
            faltas << onde + QStringLiteral("%1 characters").arg(l.size());
        const QString tipo = l.left(2);
        const auto layout = LayoutsSintegra().find(tipo == u"60" ? l.left(3) : tipo);
        if (layout == LayoutsSintegra().end()) {
            faltas << onde + QStringLiteral("no record \"%1\"").arg(l.left(3));
            continue;
        }
        // A line of another length has its columns shifted and would give misleading field faults;
        // its length has already been reported.
        if (l.size() == 126)
            if (const QString f = FaltaCampo(l, layout->second); !f.isEmpty())
                faltas << onde + QStringLiteral("record %1 ").arg(layout->first) + f;
        // Types are two characters and compare as text, with equal neighbours allowed. The
        // subtypes of 60 are not compared, so they may alternate.
        if (tipo < anterior)
            faltas << onde + QStringLiteral("record %1 after %2").arg(tipo, anterior);
        // Positions are counted from 1, as in record descriptions, hence the pos - 1 below. For 54
        // the fields before the code take 2+14+2+3+6+4+3+3 = 37 characters, which puts it at 38.
        // emplace keeps the first record that wrote a code, and that one is named in the fault.
        const std::pair<const char*, int> codigos[] = {{"54", 38}, {"60D", 32}, {"60I", 43}, {"74", 11}};
        for (const auto& [registro, pos] : codigos)
            if (l.startsWith(QLatin1String(registro)))
                produtos.emplace(l.mid(pos - 1, 14).trimmed(), QString::fromLatin1(registro));
        if (tipo == u"75")
            ++descritos[l.mid(18, 14).trimmed()];
        // Base, rate and ICMS: an ICMS of zero on a base at a rate is a value lost.
        if (tipo == u"50" && l.size() == 126 && l.mid(69, 13).toLongLong() > 0 && l.mid(121, 4).toInt() > 0 &&
            l.mid(82, 13).toLongLong() == 0)
            faltas << onde + QStringLiteral("record 50 of CFOP %1: a base and a rate with no ICMS").arg(l.mid(51, 4));
        anterior = tipo;
        ++porTipo[tipo];
    }
    if (linhas.value(0).left(2) != u"10" || linhas.value(1).left(2) != u"11")
        faltas << QStringLiteral("records 10 and 11 do not open the file");
    // Without exactly one record 90 as the last line there are no totals to compare, so the check
    // ends here with the faults found so far.
    if (porTipo["10"] != 1 || porTipo["11"] != 1 || porTipo["90"] != 1 || linhas.last().left(2) != u"90") {
        faltas << QStringLiteral("not one record 10, 11 and 90, the last");
        return faltas;
    }
    // Record 90's pairs: the lines of each type; "99" all of them, 10, 11 and 90 included.
    const QString total = linhas.last();
    const std::pair<const char*, int> pares[] = {{"50", 32}, {"53", 52}, {"54", 62}, {"60", 72},
                                                 {"70", 82}, {"74", 92}, {"75", 102}};
    // Each offset is where the eight digits start, counted from 0, just after their two-character
    // type: "50" is at 30 and its count at 32. Record 51 has no pair here because its count is a
    // constant zero in the layout.
    for (const auto& [tipo, pos] : pares)
        if (total.mid(pos, 8).toInt() != porTipo[QString::fromLatin1(tipo)])
            faltas << QStringLiteral("record 90 counts %1 lines of %2, the file has %3")
                          .arg(total.mid(pos, 8), QString::fromLatin1(tipo))
                          .arg(porTipo[QString::fromLatin1(tipo)]);
    if (total.mid(112, 8).toInt() != linhas.size())
        faltas << QStringLiteral("record 90 counts %1 lines in all, the file has %2").arg(total.mid(112, 8)).arg(linhas.size());
    // Looking a code up with [] creates it with a count of 0 when it has no record 75, and that 0
    // is the count reported.
    for (const auto& [codigo, registro] : produtos)
        if (descritos[codigo] != 1)
            faltas << QStringLiteral("product \"%1\" of record %2 has %3 records 75")
                          .arg(codigo, registro)
                          .arg(descritos[codigo]);
    // The loop above may have added codes with a count of 0; vezes > 0 passes over those, which
    // were not read from any record 75.
    for (const auto& [codigo, vezes] : descritos)
        if (vezes > 0 && !produtos.count(codigo))
            faltas << QStringLiteral("record 75 of product \"%1\", written in no record 54, 60D, 60I or 74").arg(codigo);
    return faltas;
}

namespace {

// A register's fields: how many (the code included) and which are money ("0.00"), three-decimal quantities and dates,
// by their position from 1 (the code is field 1).
struct TRegistroLivro {
    // Describes one register for the shared walk. A field listed in none of the sets is accepted
    // with any text, while a listed one must have its form, so an empty money field is a fault.
    int Campos;
    std::set<int> Dinheiro, Milesimos, Datas;
    std::set<int> DezMilesimos = {};
    QChar Bloco = {}; // for the adapted codes ("REG2"): the block they belong to
};

// The variant changes two registers: C020 has 26 fields instead of 25, and C300 has 27 instead of
// 24, its last one money.
std::map<QString, TRegistroLivro> RegistrosLivro(bool tare)
{
    std::map<QString, TRegistroLivro> r{
        {"0000", {18, {}, {}, {6, 7}}}, {"0001", {2}}, {"0005", {12}}, {"0020", {3}}, {"0100", {16}}, {"0125", {7}},
        {"0150", {14}}, {"0175", {10}}, {"0200", {5}}, {"0400", {3}}, {"0450", {3}}, {"0990", {2}},
        {"A001", {3}}, {"A990", {2}}, {"B001", {3}}, {"B990", {2}}, {"C001", {2}}, {"C005", {5}},
        {"C020", {tare ? 26 : 25, {12, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24}, {}, {9, 10}}},
        {"C300", {tare ? 27 : 24, {7, 8, 15, 16, 17, 18, 19, 20, 22, 23, 24}, {4, 5}, {}}},
        {"C990", {2}}, {"D001", {2}}, {"D990", {2}}, {"E001", {2}},
        {"E020", {24, {12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23}, {}, {9, 11}}},
        {"E025", {14, {3, 4, 5, 6, 7, 9, 11, 12}}},
        {"E300", {3, {}, {}, {2, 3}}},
        {"E310", {9, {3, 4, 5, 6, 7, 8, 9}}},
        {"E340", {8, {3}}},
        {"E350", {10, {3}, {}, {4}}},
        {"E360", {22}},
        {"E990", {2}}, {"H001", {2}}, {"H020", {3, {3}, {}, {2}}}, {"H990", {2}}, {"8001", {3}}, {"8990", {2}},
        {"9001", {2}}, {"9900", {3}}, {"9990", {2}}, {"9999", {2}},
    };
    // Fields 2 to 22 of E360 are all money, so they are filled in by the loop instead of being
    // written out in the table.
    for (int c = 2; c <= 22; ++c)
        r["E360"].Dinheiro.insert(c);
    if (tare)
        r["C300"].Dinheiro.insert(27);
    return r;
}

// "1234,50" in cents; false when it is not money with two decimals.
bool Centavos(const QString& v, qint64& centavos)
{
    // Needs a comma and exactly two decimals: "1234,5" and "1.234,50" are both refused. On a
    // refusal the output is left as it was, which is why callers start it at zero.
    static const QRegularExpression dinheiro(QStringLiteral("^(-?)(\\d+),(\\d{2})$"));
    const auto m = dinheiro.match(v);
    if (!m.hasMatch())
        return false;
    // The sign is applied after the cents are joined, because "-0" read as a number loses it:
    // "-0,05" gives (0 * 100 + 5) * -1 = -5.
    centavos = (m.captured(2).toLongLong() * 100 + m.captured(3).toLongLong()) * (m.captured(1).isEmpty() ? 1 : -1);
    return true;
}

QString Dinheiro(qint64 centavos)
{
    // The sign is written apart from the digits, since -5 / 100 is 0 and would lose it: -5 cents
    // become "-0,05".
    return QStringLiteral("%1%2,%3")
        .arg(centavos < 0 ? QStringLiteral("-") : QString())
        .arg(std::abs(centavos) / 100)
        .arg(std::abs(centavos) % 100, 2, 10, QChar(u'0'));
}

} // namespace

// The rules both books share (framing, the fields of each register, blocks, x990, block 9) and, with `somasE025`,
// the electronic book's E020 and E310 against their E025 lines. `linhasLidas` gets the lines, each as its fields.
static QStringList ConferirLivro(const QByteArray& arquivo, const std::map<QString, TRegistroLivro>& registros,
                          bool somasE025, QList<QStringList>* linhasLidas = nullptr)
{
    QStringList faltas;
    if (!arquivo.endsWith("\r\n"))
        faltas << QStringLiteral("the file does not end with CR LF");
    // Empty parts are dropped, among them the one after the last CR LF, so line numbers and totals
    // run over the lines that have text.
    const QStringList linhas = TextoDeWindows1252(arquivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    static const QRegularExpression dezMilesimos(QStringLiteral("^-?\\d+,\\d{4}$"));
    static const QRegularExpression milesimos(QStringLiteral("^-?\\d+,\\d{3}$"));
    // The order in which blocks may appear; a block's index in this text is its rank.
    const QString blocos = QStringLiteral("0ABCDEH89");

    QStringList ordem;
    std::map<QString, int> porCodigo, porBloco;
    // The block being read, or empty between a closing line and the next opening one.
    QString blocoAberto;
    int blocoAnterior = -1;
    // E025 lines summed per document (since the last E020) and per CFOP over the file.
    const int e020DeE025[][2] = {{12, 3}, {13, 4}, {14, 6}, {15, 7}, {18, 9}, {20, 11}, {21, 12}};
    // Pairs of field numbers counted from 1: field 5 of E310 must be the sum of field 6 of the
    // E025 lines of its CFOP.
    const int e310DeE025[][2] = {{3, 3}, {4, 4}, {5, 6}, {6, 7}, {8, 9}};
    QStringList documento;
    std::map<int, qint64> somaDocumento;
    std::map<QString, std::map<int, qint64>> somaCfop;
    QList<QStringList> consolidacoes;
    // Compares the E020 in hand with the sums of the E025 lines read since, then forgets both. It
    // does nothing with no document in hand, so it can be called at any register. Two E025 lines
    // with 60,00 and 40,00 in field 3 add to 10000 cents, and field 12 of the E020 must then be
    // "100,00".
    const auto fecharDocumento = [&] {
        if (documento.isEmpty())
            return;
        for (const auto& [e020, e025] : e020DeE025) {
            qint64 v = 0;
            Centavos(documento.value(e020 - 1), v);
            if (v != somaDocumento[e025])
                faltas << QStringLiteral("E020 of number %1: field %2 is %3, its E025 lines add to %4")
                              .arg(documento.value(7))
                              .arg(e020)
                              .arg(documento.value(e020 - 1))
                              .arg(Dinheiro(somaDocumento[e025]));
        }
        documento.clear();
        somaDocumento.clear();
    };

    for (int n = 0; n < linhas.size(); ++n) {
        const QString& l = linhas[n];
        const QString onde = QStringLiteral("line %1: ").arg(n + 1);
        // The length test matters for a line of one "|", which both starts and ends with it but
        // frames nothing.
        if (l.size() < 2 || !l.startsWith(u'|') || !l.endsWith(u'|')) {
            faltas << onde + QStringLiteral("not framed by \"|\"");
            continue;
        }
        // The outer bars go first so that the split gives just the fields: "|9990|5|" becomes
        // "9990" and "5". Empty fields stay as empty texts and keep the numbering right.
        const QStringList c = l.mid(1, l.size() - 2).split(u'|');
        if (linhasLidas)
            *linhasLidas << c;
        const QString codigo = c.value(0);
        const auto registro = registros.find(codigo);
        if (registro == registros.end()) {
            faltas << onde + QStringLiteral("no register \"%1\"").arg(codigo);
            continue;
        }
        const TRegistroLivro& r = registro->second;
        if (c.size() != r.Campos)
            faltas << onde + QStringLiteral("%1 has %2 fields, not %3").arg(codigo).arg(c.size()).arg(r.Campos);
        // A wrong number of fields does not stop the check: the fields that are there are still
        // tested by their position.
        for (int campo = 1; campo <= int(c.size()); ++campo) {
            const QString& v = c[campo - 1];
            qint64 centavos = 0;
            const bool ok = r.Dinheiro.count(campo)    ? Centavos(v, centavos)
                            : r.Milesimos.count(campo) ? milesimos.match(v).hasMatch()
                            : r.DezMilesimos.count(campo) ? dezMilesimos.match(v).hasMatch()
                            : r.Datas.count(campo)     ? QDate::fromString(v, u"ddMMyyyy").isValid()
                                                       : true;
            if (!ok)
                faltas << onde + QStringLiteral("%1 field %2: \"%3\"").arg(codigo).arg(campo).arg(v);
        }

        // Blocks: in their order, each from its x001 to its x990, nothing between two blocks.
        const QString bloco = r.Bloco.isNull() ? codigo.left(1) : QString(r.Bloco);
        // "0000" opens block 0 although it does not end in 001. The "0001" that follows also looks
        // like an opening, but the block is open by then, so it is judged as an ordinary line of
        // block 0.
        const bool abertura = codigo.mid(1) == u"001" || codigo == u"0000";
        if (abertura && blocoAberto.isEmpty()) {
            const int posicao = int(blocos.indexOf(bloco));
            if (posicao <= blocoAnterior)
                faltas << onde + QStringLiteral("block %1 out of order").arg(bloco);
            // The rank is taken over even when the block was out of order, so the blocks after it
            // are judged against this one.
            blocoAnterior = posicao;
            blocoAberto = bloco;
        } else if (bloco != blocoAberto) {
            faltas << onde + QStringLiteral("%1 outside its block").arg(codigo);
        }
        if (!porCodigo.count(codigo))
            ordem << codigo;
        ++porCodigo[codigo];
        ++porBloco[bloco];
        // The line was counted just above, so a block of E001, E300 and E990 must say 3. 9990 is
        // left for the end because its count includes the 9999 still to come.
        if (codigo.mid(1) == u"990" && codigo != u"9990") {
            if (c.value(1).toInt() != porBloco[bloco])
                faltas << onde + QStringLiteral("%1 says %2, the block has %3").arg(codigo, c.value(1)).arg(porBloco[bloco]);
            blocoAberto.clear();
        }
        // 9999 is what closes block 9, so a line after it is reported as outside its block.
        if (codigo == u"9999")
            blocoAberto.clear();

        if (!somasE025) {
        } else if (codigo == u"E020") {
            // A new E020 ends the one before it, whose sums must be compared before its fields are
            // replaced.
            fecharDocumento();
            documento = c;
        } else if (codigo == u"E025") {
            if (documento.isEmpty())
                faltas << onde + QStringLiteral("E025 without its E020");
            for (int campo : {3, 4, 6, 7, 9, 11, 12}) {
                qint64 v = 0;
                Centavos(c.value(campo - 1), v);
                somaDocumento[campo] += v;
                somaCfop[c.value(1)][campo] += v;
            }
        } else {
            // Any other register ends the document too, so an E025 that follows without a new E020
            // is reported.
            fecharDocumento();
            if (codigo == u"E310")
                consolidacoes << c;
        }
    }
    fecharDocumento();
    // The E310 lines were put aside and are compared here, once the sums per CFOP cover the whole
    // file.
    for (const QStringList& c : consolidacoes)
        for (const auto& [e310, e025] : e310DeE025) {
            qint64 v = 0;
            Centavos(c.value(e310 - 1), v);
            if (v != somaCfop[c.value(1)][e025])
                faltas << QStringLiteral("E310 of CFOP %1: field %2 is %3, the E025 lines of the CFOP add to %4")
                              .arg(c.value(1))
                              .arg(e310)
                              .arg(c.value(e310 - 1))
                              .arg(Dinheiro(somaCfop[c.value(1)][e025]));
        }

    // Block 9: a 9900 line per code in the order codes first appear, 9990 and 9999 last; 9990 the block's lines with
    // 9999; 9999 every line of the file.
    QStringList esperado, lidos;
    for (const QString& codigo : ordem)
        if (codigo != u"9990" && codigo != u"9999")
            esperado << QStringLiteral("%1|%2").arg(codigo).arg(porCodigo[codigo]);
    // Both are expected with a count of 1 and at the end, whatever place they first appeared in.
    esperado << QStringLiteral("9990|1") << QStringLiteral("9999|1");
    // Cuts "|9900|0000|1|" down to "0000|1", the form the expected texts have. One comparison of
    // the lists then finds missing, repeated, wrongly counted and misplaced lines.
    for (const QString& l : linhas)
        if (l.startsWith(u"|9900|"))
            lidos << l.mid(6, l.size() - 7);
    if (lidos != esperado)
        faltas << QStringLiteral("9900: ") + lidos.join(u' ') + QStringLiteral(" / recounted ") + esperado.join(u' ');
    // The return also covers a file with no lines at all, for which linhas.last() below would have
    // nothing to give.
    if (porCodigo["9990"] != 1 || porCodigo["9999"] != 1) {
        faltas << QStringLiteral("not one 9990 and one 9999");
        return faltas;
    }
    for (const QString& l : linhas)
        if (l.startsWith(u"|9990|") && l.mid(6).chopped(1).toInt() != porBloco["9"])
            faltas << QStringLiteral("%1: block 9 has %2 lines").arg(l).arg(porBloco["9"]);
    if (!linhas.last().startsWith(u"|9999|") || linhas.last().mid(6).chopped(1).toInt() != linhas.size())
        faltas << QStringLiteral("%1: the file has %2 lines, 9999 the last").arg(linhas.last()).arg(linhas.size());
    return faltas;
}

QStringList ConferirLivroEletronico(const QByteArray& arquivo, bool tare)
{
    // The last argument turns on the sums of E020 and E310 against the E025 lines.
    return ConferirLivro(arquivo, RegistrosLivro(tare), true);
}

namespace {

// Codes and ranges ({a, b}: every code from a to b; {a, 0} the code alone).
std::set<int> Faixas(std::initializer_list<std::pair<int, int>> faixas)
{
    std::set<int> r;
    for (const auto& [de, ate] : faixas)
        for (int c = de; c <= (ate ? ate : de); ++c)
            r.insert(c);
    return r;
}

// The accounting system's exits and entries (the ST codes 5403 and 6403 in neither).
const std::set<int>& SaidasDexion()
{
    // The set is built once and expands the ranges into single codes, so {5100, 5106} puts in
    // seven of them and a lookup needs no range logic.
    static const std::set<int> s = Faixas(
        {{5000, 0}, {5100, 5106}, {5109, 5120}, {5122, 5125}, {5150, 5153}, {5155, 0}, {5156, 0}, {5200, 5202},
         {5205, 5210}, {5250, 5258}, {5300, 5307}, {5350, 5357}, {5405, 0}, {5411, 0}, {5413, 0}, {5500, 5503},
         {5550, 5557}, {5600, 5603}, {5661, 0}, {5900, 5929}, {5931, 0}, {5932, 0}, {5949, 0}, {6000, 0},
         {6100, 6120}, {6122, 6125}, {6150, 6153}, {6155, 0}, {6156, 0}, {6200, 6202}, {6205, 6210}, {6250, 6258},
         {6404, 0}, {6411, 0}, {6500, 6503}, {6550, 6557}, {6600, 0}, {6603, 0}, {6661, 0}, {6900, 6925},
         {6927, 0}, {6931, 0}, {6932, 0}, {6949, 0}});
    return s;
}

const std::set<int>& EntradasDexion()
{
    static const std::set<int> s = Faixas(
        {{1000, 0}, {1100, 1102}, {1111, 0}, {1113, 0}, {1116, 1118}, {1120, 1122}, {1124, 1126}, {1150, 1154},
         {1200, 1209}, {1250, 1257}, {1300, 1306}, {1350, 1356}, {1400, 0}, {1401, 0}, {1403, 0}, {1406, 1411},
         {1414, 0}, {1415, 0}, {1450, 1452}, {1500, 0}, {1501, 0}, {1503, 0}, {1504, 0}, {1550, 1557},
         {1600, 1603}, {1652, 0}, {1653, 0}, {1656, 0}, {1900, 1926}, {1933, 0}, {1949, 0}, {2100, 2102},
         {2111, 0}, {2113, 0}, {2116, 2118}, {2120, 2122}, {2124, 2126}, {2150, 2154}, {2200, 2209}, {2250, 2257},
         {2300, 2306}, {2350, 2356}, {2400, 0}, {2401, 0}, {2403, 0}, {2406, 2411}, {2414, 0}, {2415, 0},
         {2500, 0}, {2501, 0}, {2503, 0}, {2504, 0}, {2550, 2557}, {2600, 0}, {2603, 0}, {2652, 0}, {2653, 0},
         {2900, 2925}, {2933, 0}, {2949, 0}, {3100, 3102}, {3126, 0}, {3127, 0}, {3200, 3202}, {3205, 0},
         {3206, 0}, {3211, 0}, {3250, 0}, {3251, 0}, {3300, 0}, {3301, 0}, {3350, 3356}, {3500, 0}, {3503, 0},
         {3550, 0}, {3551, 0}, {3553, 0}, {3556, 0}, {3900, 0}, {3930, 0}, {3949, 0}});
    return s;
}

std::map<QString, TRegistroLivro> RegistrosDexion()
{
    // The REG codes carry their block in the last member, since their first letter does not tell
    // it. The unit value and quantity of C300 are in the four-decimal set here, unlike in the
    // other book.
    std::map<QString, TRegistroLivro> r{
        {"0000", {19, {}, {}, {6, 7}}}, {"0001", {2}}, {"0005", {12}}, {"0100", {16}}, {"0125", {7}},
        {"0150", {14}}, {"0175", {15}}, {"0200", {5}}, {"REG4", {59, {3, 4, 8, 15, 16}, {}, {}, {}, u'0'}},
        {"REG5", {4, {4}, {}, {}, {}, u'0'}}, {"0400", {3}}, {"0450", {3}}, {"0990", {2}},
        {"A001", {3}}, {"A020", {26, {14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}, {}, {10}}}, {"A990", {2}},
        {"B001", {3}}, {"B990", {2}}, {"C001", {2}},
        {"C020", {26, {12, 14, 15}, {}, {9, 10}}},
        {"REG2", {43, {}, {}, {}, {}, u'C'}},
        {"C030", {7, {7}}}, {"C035", {4, {4}, {}, {3}}},
        {"C300", {27, {7, 8, 15, 16, 17, 18, 19, 20, 22, 23, 24, 27}, {}, {}, {4, 5}}},
        {"REG3", {40, {2, 3, 4, 25, 26, 27, 29, 30, 31}, {}, {}, {}, u'C'}},
        {"C990", {2}}, {"D001", {2}},
        {"D020", {24, {13, 14, 16, 19, 20, 21, 23, 24}, {}, {10, 11}}}, {"D990", {2}}, {"E001", {2}},
        {"E300", {3, {}, {}, {2, 3}}}, {"E310", {9, {3, 4, 5, 6, 7, 8, 9}}}, {"E340", {8, {3}}},
        {"E350", {10, {3}, {}, {4}}}, {"E360", {22}}, {"E990", {2}}, {"H001", {2}}, {"H020", {3, {3}, {}, {2}}},
        {"H990", {2}}, {"8001", {3}}, {"8990", {2}}, {"9001", {2}}, {"9900", {3}}, {"9990", {2}}, {"9999", {2}},
    };
    for (int c = 2; c <= 22; ++c)
        r["E360"].Dinheiro.insert(c);
    return r;
}

} // namespace

QStringList ConferirLivroDexion(const QByteArray& arquivo)
{
    QList<QStringList> linhas;
    // The sums over E025 are off, as this table has no such register. The split lines come back
    // for the sums over block C below.
    QStringList faltas = ConferirLivro(arquivo, RegistrosDexion(), false, &linhas);
    // Block C's items summed per CFOP: the accounting value (value less discount plus ST and IPI, and REG3's other
    // expenses, freight and insurance), the ICMS and the ST.
    struct TSoma {
        qint64 Vcont = 0, Icms = 0, St = 0;
    };
    std::map<int, TSoma> porCfop;
    const auto centavos = [](const QString& v) {
        qint64 c = 0;
        Centavos(v, c);
        return c;
    };
    // The CFOP of the last C300 read, carried forward to the REG3 lines that follow it; a REG3
    // before any item is passed over.
    int cfopItem = 0;
    for (const QStringList& c : linhas) {
        if (c.value(0) == u"C300") {
            cfopItem = c.value(13).toInt();
            TSoma& s = porCfop[cfopItem];
            // The indexes count from 0, so these are fields 7, 8, 20 and 24. A value of 100,00
            // less 10,00, plus 5,00 of ST and 2,00 of IPI gives 9700 cents, and a REG3 with 3,00
            // of freight brings it to 10000.
            s.Vcont += centavos(c.value(6)) - centavos(c.value(7)) + centavos(c.value(19)) + centavos(c.value(23));
            s.Icms += centavos(c.value(16));
            s.St += centavos(c.value(19));
        } else if (c.value(0) == u"REG3" && cfopItem) {
            porCfop[cfopItem].Vcont += centavos(c.value(1)) + centavos(c.value(2)) + centavos(c.value(3));
        }
    }
    std::map<int, TSoma> e310;
    QStringList e360;
    for (const QStringList& c : linhas) {
        // Fields 3, 5 and 6 of E310, in the order of TSoma's members. A second E310 of the same
        // CFOP takes the place of the first.
        if (c.value(0) == u"E310")
            e310[c.value(1).toInt()] = {centavos(c.value(2)), centavos(c.value(4)), centavos(c.value(5))};
        else if (c.value(0) == u"E360")
            e360 = c;
    }
    for (const auto& [cfop, s] : porCfop)
        if (!e310.count(cfop))
            faltas << QStringLiteral("CFOP %1 of block C has no E310").arg(cfop);
    for (const auto& [cfop, s] : e310) {
        // A CFOP that block C does not have counts as zeros, so its E310 must be zero in the three
        // values.
        const TSoma c = porCfop.count(cfop) ? porCfop.at(cfop) : TSoma{};
        if (s.Vcont != c.Vcont || s.Icms != c.Icms || s.St != c.St)
            faltas << QStringLiteral("E310 of CFOP %1: %2 %3 %4, block C %5 %6 %7")
                          .arg(cfop)
                          .arg(Dinheiro(s.Vcont), Dinheiro(s.Icms), Dinheiro(s.St), Dinheiro(c.Vcont), Dinheiro(c.Icms),
                               Dinheiro(c.St));
    }
    // E360: the exits' and the entries' ICMS and the two ST codes' ST, from block C.
    qint64 saidas = 0, entradas = 0, st5403 = 0, st6403 = 0;
    for (const auto& [cfop, s] : porCfop) {
        if (SaidasDexion().count(cfop))
            saidas += s.Icms;
        if (EntradasDexion().count(cfop))
            entradas += s.Icms;
        // The sets leave these two codes out, so their ICMS enters neither the exits nor the
        // entries; only their ST is taken.
        if (cfop == 5403)
            st5403 += s.St;
        if (cfop == 6403)
            st6403 += s.St;
    }
    // The size is 0 when no E360 was read; an E360 of another length also stops here, before its
    // fields are read by number.
    if (e360.size() != 22) {
        faltas << QStringLiteral("no E360");
        return faltas;
    }
    // The same totals are expected twice: the exits in fields 2 and 8, the entries in fields 4 and
    // 6.
    const std::pair<int, qint64> esperados[] = {{2, saidas}, {4, entradas}, {6, entradas}, {8, saidas},
                                                {17, st5403}, {22, st6403}};
    for (const auto& [campo, valor] : esperados)
        if (centavos(e360.value(campo - 1)) != valor)
            faltas << QStringLiteral("E360 field %1 is %2, block C gives %3")
                          .arg(campo)
                          .arg(e360.value(campo - 1), Dinheiro(valor));
    return faltas;
}

} // namespace tavoren::test
