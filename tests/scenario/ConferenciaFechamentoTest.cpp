// The month's end checkers (tests/scenario/dia/ConferenciaFechamento.h) on files written here by hand: each holds
// as written and each copy with one planted fault is refused by name.
#include "tests/scenario/dia/ConferenciaFechamento.h"

#include "framework/routines/ImpressaoTexto.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tavoren;
using namespace tavoren::cenario;
using namespace Qt::StringLiterals;

namespace {

// Builds small fiscal files line by line, turns them into bytes and gives them to the checkers.
// Each test first reads the file as written and compares the result with values worked out by
// hand. It then changes a fresh copy per case and looks for that case's own message or, for the
// critique, for a different reading. No state passes between cases, but many of them change a line
// by its position, so a line added to a builder shifts the faults planted after it.
QByteArray Registro(const char* tipo, char enchimento = ' ') { return QByteArray(tipo).leftJustified(126, enchimento); }

// The widths must add up to the 126 characters of the other records: 2 + 14 + 14 for the type and
// the two identity fields, seven groups of 10 (a type and its 8-digit count), then 17 zeros, the
// 8-digit total and a closing "1".
QByteArray Registro90(int r50, int r52, int r53, int r54, int r75, int total)
{
    QByteArray r = QByteArray("90") + QByteArray("11222333000181").leftJustified(14) + QByteArray("ISENTO").leftJustified(14);
    // Types 10 and 11 are fixed at one record each: "10" and "11", each followed by the count
    // 00000001. The case without an 11 therefore still has a 90 that claims one.
    r += "1000000001" "1100000001";
    const std::pair<const char*, int> pares[] = {{"50", r50}, {"52", r52}, {"53", r53}, {"54", r54}, {"75", r75}};
    for (const auto& [tipo, n] : pares)
        r += QByteArray(tipo) + QByteArray::number(n).rightJustified(8, '0');
    r += QByteArray(17, '0') + QByteArray::number(total).rightJustified(8, '0') + "1";
    return r;
}

// The 90 agrees with the lines above it: two records 50, no 52, one 53, one 54, no 75. Its total
// of 7 takes in every line, the 10, the 11 and the 90 itself included. A case that adds or drops a
// line must write the 90 anew unless the count is the fault it plants.
QList<QByteArray> LinhasROI()
{
    return {Registro("10"), Registro("11"), Registro("50A"), Registro("50B"), Registro("53"), Registro("54"),
            Registro90(2, 0, 1, 1, 0, 7)};
}

// The last line gets its CR LF too; the case "no final CR LF" relies on this when it chops two
// bytes.
QByteArray Juntar(const QList<QByteArray>& linhas)
{
    QByteArray a;
    for (const QByteArray& l : linhas)
        a += l + "\r\n";
    return a;
}

TEST(ConferenciaFechamento, TheROIFileWithOnePlantedFaultIsRefused)
{
    EXPECT_EQ(ConferirROI(Juntar(LinhasROI())).join(u'|'), QString());
    const struct {
        const char* caso;
        std::function<QByteArray(QList<QByteArray>)> mudar;
        const char* falta;
    } casos[] = {
        {"a line one short", [](QList<QByteArray> l) { l[3].chop(1); return Juntar(l); }, "line 4 has 125 characters"},
        {"a line without CR", [](QList<QByteArray> l) { return Juntar(l).replace("54" + QByteArray(124, ' ') + "\r\n", "54" + QByteArray(124, ' ') + "\n"); },
         "line 6 ends without CR"},
        {"53 before 50", [](QList<QByteArray> l) { l.swapItemsAt(3, 4); return Juntar(l); }, "line 5: record 50 after record 53"},
        {"no 11", [](QList<QByteArray> l) { l.removeAt(1); l.last() = Registro90(2, 0, 1, 1, 0, 6); return Juntar(l); },
         "0 records 11"},
        {"a record 50 the 90 does not count", [](QList<QByteArray> l) { l.insert(3, Registro("50C")); l.last() = Registro90(2, 0, 1, 1, 0, 8); return Juntar(l); },
         "record 90 counts 2 records 50, the file has 3"},
        {"the total off", [](QList<QByteArray> l) { l.last() = Registro90(2, 0, 1, 1, 0, 6); return Juntar(l); },
         "record 90's total is \"00000006\", the file has 7 lines"},
        {"an unknown type", [](QList<QByteArray> l) { l[4] = Registro("51"); l.last() = Registro90(2, 0, 0, 1, 0, 7); return Juntar(l); },
         "line 5: record type \"51\""},
        {"no final CR LF", [](QList<QByteArray> l) { QByteArray a = Juntar(l); a.chop(2); return a; },
         "the file does not end in CR LF"},
        {"90 not last", [](QList<QByteArray> l) { l.move(6, 5); return Juntar(l); }, "the last line is no record 90"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QStringList faltas = ConferirROI(c.mudar(LinhasROI()));
        // The message must match a whole entry of the list, not a part of one. Other entries are
        // allowed, since one change can break more than one rule.
        EXPECT_TRUE(faltas.contains(QString::fromLatin1(c.falta))) << faltas.join(u'|').toStdString();
    }
}

// The total line is the sum of the three rows, column by column: 1.200,00 + 158,00 + 76,00 =
// 1.434,00 in the first and 144,00 + 25,50 = 169,50 in the third. A changed amount must be changed
// there as well.
QStringList LivroCFOP()
{
    const auto linha = [](const char* cfop, const char* aliq, const char* a, const char* b, const char* c,
                          const char* d, const char* e) {
        // 22 characters up to the bar after the rate, then five columns of 20, give the 122 of the
        // rulers. The total line's label is also 22 wide, so its amounts stand under those of the
        // rows.
        QString l = u"|"_s + QString::fromLatin1(cfop).rightJustified(7).leftJustified(10) + u"|"_s +
                    QString::fromLatin1(aliq).rightJustified(8) + u" |"_s;
        for (const char* v : {a, b, c, d, e})
            l += QString::fromLatin1(v).rightJustified(18) + u" |"_s;
        return l;
    };
    QString total = u"|      TOTAL :       |"_s;
    for (const char* v : {"1.434,00", "1.350,00", "169,50", "80,00", "10,00"})
        total += QString::fromLatin1(v).rightJustified(18) + u" |"_s;
    return {QString(122, u'-'), u"|   REGISTRO  DE  ENTRADAS  POR  CFOP   |"_s,
            u"|   CFOP   |  ALIQ   |  Valor Contabil   |    BASE CALC.     |   IMP.DEBITADO    |      ISENTAS      |      OUTRAS       |"_s,
            linha("1102", "12,00", "1.200,00", "1.200,00", "144,00", "0,00", "0,00"),
            linha("1102", "17,00", "158,00", "150,00", "25,50", "0,00", "10,00"),
            linha("1403", "0,00", "76,00", "0,00", "0,00", "80,00", "0,00"), total, QString(122, u'=')};
}

QByteArray Arquivo(const QStringList& l) { return TextoWindows1252(l.join(u"\r\n"_s) + u"\r\n"_s); }

// A copy of a text book with one planted fault, and the fault its reader must name.
struct TFaltaPlantada {
    const char* caso;
    // Changes the lines in place, before they are joined and encoded.
    std::function<void(QStringList&)> mudar;
    const char* falta;
};

// Each case's copy of `livro` read by `ler`, which reports its faults in its second argument.
template <class Leitor>
void RecusarCadaCopia(const QStringList& livro, std::initializer_list<TFaltaPlantada> casos, Leitor ler)
{
    for (const TFaltaPlantada& c : casos) {
        SCOPED_TRACE(c.caso);
        QStringList copia = livro;
        c.mudar(copia);
        // A new list for each case, so that a message left by an earlier copy cannot make a later
        // one pass.
        QStringList faltas;
        ler(Arquivo(copia), faltas);
        EXPECT_TRUE(faltas.contains(QString::fromLatin1(c.falta))) << faltas.join(u'|').toStdString();
    }
}

TEST(ConferenciaFechamento, TheCfopBookIsReadAndACopyWithOnePlantedFaultIsRefused)
{
    QStringList faltas;
    // A row is read as its CFOP, its rate as printed and its five amounts in cents: 158,00 becomes
    // 15800 and 25,50 becomes 2550.
    EXPECT_EQ(LerLivroCFOP(Arquivo(LivroCFOP()), faltas),
              (QStringList{"1102 12,00 120000 120000 14400 0 0", "1102 17,00 15800 15000 2550 0 1000",
                           "1403 0,00 7600 0 0 8000 0"}));
    EXPECT_EQ(faltas.join(u'|'), QString());
    // The messages number the amount columns from 1 and give the rows' sum in cents: 14400 + 2551
    // = 16951 for the tax, and 120000 + 15800 = 135800 once the 1403 row is gone. The unreadable
    // amount is quoted with its padding, so that text depends on the column width in `LivroCFOP`.
    RecusarCadaCopia(
        LivroCFOP(),
        {{"a row's tax a cent off", [](QStringList& l) { l[4].replace(u"25,50"_s, u"25,51"_s); },
          "total column 3 is \"169,50\", its rows add to 16951"},
         {"a row left out", [](QStringList& l) { l.removeAt(5); },
          "total column 1 is \"1.434,00\", its rows add to 135800"},
         {"no total", [](QStringList& l) { l.removeAt(6); }, "no total line"},
         {"an amount unreadable", [](QStringList& l) { l[3].replace(u"1.200,00 |      "_s, u"1.200.00 |      "_s); },
          "CFOP 1102 12,00: \"          1.200.00 \" is no amount"}},
        LerLivroCFOP);
}

// An REA as its screen writes it: three debit groups (one without an item), one credit, the net.
QStringList LivroREA()
{
    const auto linha = [](const char* mes, const char* cfop, const char* item, const char* base, const char* icms) {
        return u"|       "_s + QString::fromLatin1(mes) + u"        |       "_s + QString::fromLatin1(cfop) +
               u"        |      "_s + QString::fromLatin1(item).leftJustified(9) + u"|"_s +
               QString::fromLatin1(base).rightJustified(27) + u"   |"_s + QString::fromLatin1(icms).rightJustified(27) +
               u"   |"_s;
    };
    // The label fills the width of the first three columns and their bars, 58 characters, so the
    // two amounts fall under those of the rows.
    const auto resumo = [](const char* rotulo, const char* base, const char* icms) {
        return u"|"_s + QString::fromLatin1(rotulo).rightJustified(58) + u"|"_s +
               QString::fromLatin1(base).rightJustified(27) + u"   |"_s + QString::fromLatin1(icms).rightJustified(27) +
               u"   |"_s;
    };
    const QString separador = u"|"_s + QString(120, u'-') + u"|"_s;
    const QString titulos = u"|       Mes/Ano        |       CFOP        |     Item      |       Base de Cálculo        |"
                            u"          ICMS (REA)          |"_s;
    return {QString(122, u'-'),
            u"| Folha : 000001                                     Mes ou periodo/Ano : 01/11/2026 a 30/11/2026 |"_s,
            separador, u"|   D E B I T O   |"_s, separador, titulos, separador,
            linha("11/2026", "5102", "10", "300,50", "6,01"),
            linha("11/2026", "5102", "9", "50,00", "0,50"),
            linha("11/2026", "6102", "", "1.000,25", "0,00"),
            separador, resumo("Debito : ", "1.350,75", "6,51"),
            separador, u"|   C R E D I T O   |"_s, separador, titulos, separador,
            linha("11/2026", "1202", "10", "40,00", "0,80"),
            separador, resumo("Credito : ", "40,00", "0,80"),
            separador, resumo("TOTAL : ", "1.310,75", "5,71"),
            QString(122, u'=')};
}

TEST(ConferenciaFechamento, TheREAIsReadAndACopyWithOnePlantedFaultIsRefused)
{
    QStringList faltas;
    const TLivroREA rea = LerREA(Arquivo(LivroREA()), faltas);
    EXPECT_EQ(faltas.join(u'|'), QString());
    // The group without an item comes out with four parts instead of five; no empty place is kept
    // for the item.
    EXPECT_EQ(rea.debitos, (QStringList{"11/2026 5102 10 30050 601", "11/2026 5102 9 5000 50", "11/2026 6102 100025 0"}));
    EXPECT_EQ(rea.creditos, QStringList{u"11/2026 1202 10 4000 80"_s});
    EXPECT_EQ(QStringLiteral("%1 %2").arg(rea.base).arg(rea.icms), u"131075 571"_s);
    // Gives the first line holding the text. The cases use the result as an index without testing
    // for -1, so their text must be in the book, and its first appearance must be the line meant.
    const auto linhaCom = [](const QStringList& l, const QString& texto) {
        for (int i = 0; i < l.size(); ++i)
            if (l[i].contains(texto))
                return i;
        return -1;
    };
    // Amounts in the messages are base / ICMS in cents. With 6,02 the debit rows make 602 + 50 =
    // 652 against the printed 651; without its one row the credit makes 0 / 0. An unreadable
    // amount is quoted without padding, together with the other amount of its row.
    RecusarCadaCopia(
        LivroREA(),
        {{"a debit's ICMS a cent off", [&](QStringList& l) { l[linhaCom(l, u"6,01"_s)].replace(u"6,01"_s, u"6,02"_s); },
          "\"Debito :\" is 135075 / 651, its rows make 135075 / 652"},
         {"the credit left out", [&](QStringList& l) { l.removeAt(linhaCom(l, u"1202"_s)); },
          "\"Credito :\" is 4000 / 80, its rows make 0 / 0"},
         {"the net not the debits less the credits",
          [&](QStringList& l) { l[linhaCom(l, u"TOTAL"_s)].replace(u"1.310,75"_s, u"1.390,75"_s); },
          "\"TOTAL :\" is 139075 / 571, its rows make 131075 / 571"},
         {"no net", [&](QStringList& l) { l.removeAt(linhaCom(l, u"TOTAL"_s)); }, "0 lines \"TOTAL :\""},
         {"an amount unreadable",
          [&](QStringList& l) { l[linhaCom(l, u"1.000,25"_s)].replace(u"1.000,25"_s, u"1.000.25"_s); },
          "11/2026 6102: \"1.000.25\" / \"0,00\" is no amount"}},
        LerREA);
}

// A critique as the confrontation writes it: the differences' two rows per note, a note under each missing heading.
TEST(ConferenciaFechamento, TheCritiqueNamesEachNoteUnderItsHeadingOnce)
{
    // The differences' table has one more column in front, so the note number is the second cell
    // there and the first under the missing notes.
    const QStringList critica{
        u"==========="_s,
        u"                 ANALISE DAS NOTAS DE SAIDA            "_s,
        u"Período avaliado: 01/11/2026 ate 30/11/2026"_s,
        u" |------------------------------------|"_s,
        u" |        DIVERGENCIA DE VALORES      |"_s,
        u" |------------------------------------|"_s,
        u" |      |  Nota   |Serie| Parceiro  |       CNPJ       |CFOP|"_s,
        u" | Arq  |  2002   |  1  |    71     |  55666777000188  |6102|"_s,
        u" |Vardel|  2002   |  1  |    71     |  55666777000188  |6102|"_s,
        u" |------------------------------------|"_s,
        u" |   NOTA NAO ENCONTRADA NO ARQUIVO   |"_s,
        u" |------------------------------------|"_s,
        u" |  Nota   |Serie| Parceiro  |       CNPJ       |CFOP|"_s,
        u" |  2003   |  8  |    70     |   12345678901    |5102|"_s,
        u" |   122   |  1  |    70     |   12345678901    |5102|"_s,
        u"          ================= FIM =================     "_s,
    };
    const QMap<QString, QStringList> notas = NotasCriticadas(Arquivo(critica));
    EXPECT_EQ(notas.keys(), (QStringList{"DIVERGENCIA DE VALORES", "NOTA NAO ENCONTRADA NO ARQUIVO"}));
    // Two rows, one from each side of the comparison, give a single entry of the form note/series.
    EXPECT_EQ(notas.value(u"DIVERGENCIA DE VALORES"_s), QStringList{u"2002/1"_s});
    // The notes keep the order of the file, 2003 before 122.
    EXPECT_EQ(notas.value(u"NOTA NAO ENCONTRADA NO ARQUIVO"_s), (QStringList{u"2003/8"_s, u"122/1"_s}));

    // A copy with one planted fault reads otherwise, so the month's comparison refuses it.
    const struct {
        const char* falha;
        // Position in `critica`, from 0. The line is replaced and never removed, so the others
        // stay in place; the note left out becomes a ruler.
        int linha;
        QString texto;
    } plantadas[] = {
        {"another note under the differences", 7, u" | Arq  |  2004   |  1  |    71     |  55666777000188  |6102|"_s},
        {"a missing note's series changed", 13, u" |  2003   |  9  |    70     |   12345678901    |5102|"_s},
        {"a heading renamed", 10, u" |   NOTA NAO ENCONTRADA NO LIVRO     |"_s},
        {"a missing note left out", 14, u" |------------------------------------|"_s},
    };
    for (const auto& p : plantadas) {
        SCOPED_TRACE(p.falha);
        QStringList copia = critica;
        copia[p.linha] = p.texto;
        // `NotasCriticadas` is given no list for faults, so a planted change can show only as a
        // different map. In the first case just one of the two rows for 2002 changes, and that
        // alone must be enough.
        EXPECT_NE(NotasCriticadas(Arquivo(copia)), notas);
    }
}

} // namespace
