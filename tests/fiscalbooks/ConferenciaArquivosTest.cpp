// The fiscal files' checkers against the files written by hand from the record rules (they hold) and against copies
// with one planted fault each (each is refused, saying what it found).
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ConferenciaArquivosFiscais.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace tavoren::test;

namespace {

// The file is opened without QIODevice::Text, so its CR LF reach the checkers as they stand on
// disk.
QByteArray Golden(const char* nome)
{
    QFile f(CaminhoFonte(TAVOREN_GOLDEN) + u'/' + QString::fromLatin1(nome));
    // A failed open is recorded and the test goes on with an empty array; an ASSERT would need a
    // function returning void.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

// A file's lines without their CR LF, changed by `mudar`, joined again with CR LF.
QByteArray Mudado(const QByteArray& arquivo, const std::function<void(QList<QByteArray>&)>& mudar)
{
    // Dropping the final CR LF before the split keeps an empty line from appearing at the end, so
    // `l.last()` in the cases is the file's real last record. The file has to end in CR LF for
    // this.
    QList<QByteArray> linhas = arquivo.chopped(2).split('\n');
    for (QByteArray& l : linhas)
        if (l.endsWith('\r'))
            l.chop(1);
    // Counts and totals are not worked out again after the change, so a line added or removed also
    // leaves the file's own counts stale.
    mudar(linhas);
    return linhas.join("\r\n") + "\r\n";
}

// The line whose start is `inicio` (the first such), its field `campo` (from 1, the code) replaced by `valor`.
void TrocarCampo(QList<QByteArray>& linhas, const QByteArray& inicio, int campo, const QByteArray& valor)
{
    // Only the first match changes, which keeps the planted fault to one line.
    for (QByteArray& l : linhas)
        if (l.startsWith(inicio)) {
            // The bar that opens the line makes item 0 empty, so the index is the field number: in
            // "|E310|5102|" item 1 is E310 and item 2 is 5102. `campo` is not checked against the
            // line's length.
            QList<QByteArray> c = l.split('|');
            c[campo] = valor;
            l = c.join('|');
            return;
        }
    // Without this, a start no longer found in the golden file would leave the copy unchanged and
    // the cause hard to see.
    ADD_FAILURE() << "no line " << inicio.constData();
}

TEST(ConferenciaArquivosFiscais, TheFilesWrittenByHandHold)
{
    for (const char* nome : {"Sintegra_mes.txt", "Sintegra_entradas.txt", "Sintegra_saidas.txt",
                             "Sintegra_natureza1.txt", "Sintegra_desfazimento.txt"})
        EXPECT_EQ(ConferirSintegra(Golden(nome)).join(u'|'), QString()) << nome;
    EXPECT_EQ(ConferirLivroEletronico(Golden("LE_normal_novembro.txt")).join(u'|'), QString());
    EXPECT_EQ(ConferirLivroDexion(Golden("DEXION_novembro.txt")).join(u'|'), QString());
}

TEST(ConferenciaArquivosFiscais, TheDexionFileWithOnePlantedFaultIsRefused)
{
    // `falta` only labels a failure, `mudar` plants the fault in the split lines, and `dito` is a
    // piece of the message expected back.
    struct Caso {
        const char* falta;
        std::function<void(QList<QByteArray>&)> mudar;
        const char* dito;
    };
    // The literals are tied to the golden file: `indexOf` needs a whole line equal to its text,
    // while TrocarCampo needs only the start. In the first case field 5 of the E310 of 5102
    // becomes 12,61 while block C still adds to 12,60, and the message shows both. The REG2 case
    // copies the line three above C990 to just after it, out of block C.
    const Caso casos[] = {
        {"an E310's ICMS off by a cent", [](auto& l) { TrocarCampo(l, "|E310|5102|", 5, "12,61"); },
         "E310 of CFOP 5102: 95,00 12,61 0,00, block C 95,00 12,60 0,00"},
        {"a C300 item's freight dropped from its REG3", [](auto& l) { TrocarCampo(l, "|REG3|2,50|1,25|", 3, "0,00"); },
         "E310 of CFOP 6102: 204,25"},
        {"E360's exits off by a cent", [](auto& l) { TrocarCampo(l, "|E360|", 2, "36,61"); },
         "E360 field 2 is 36,61, block C gives 36,60"},
        {"E360's ST of 6403 off", [](auto& l) { TrocarCampo(l, "|E360|", 22, "5,01"); }, "E360 field 22 is 5,01"},
        {"a CFOP of block C without its E310",
         [](auto& l) { l.removeAt(l.indexOf("|E310|1202|30,00|30,00|5,40|0,00|0,00|0,00|0,00|")); },
         "CFOP 1202 of block C has no E310"},
        {"a REG4 field missing", [](auto& l) { for (QByteArray& x : l) if (x.startsWith("|REG4|")) { x.chop(2); break; } },
         "REG4 has 58 fields, not 59"},
        {"a unit value with three decimals", [](auto& l) { TrocarCampo(l, "|C300|1|0000000100|", 4, "5,000"); },
         "C300 field 4: \"5,000\""},
        {"REG2 outside block C", [](auto& l) { l.insert(l.indexOf("|C990|41|") + 1, l[l.indexOf("|C990|41|") - 3]); },
         "REG2 outside its block"},
        {"9900 of 9900 off by one", [](auto& l) { TrocarCampo(l, "|9900|9900|", 3, "46"); }, "9900: "},
        {"9990 off by one", [](auto& l) { TrocarCampo(l, "|9990|", 2, "47"); }, "block 9 has 48 lines"},
    };
    const QByteArray dexion = Golden("DEXION_novembro.txt");
    for (const Caso& c : casos) {
        const QString faltas = ConferirLivroDexion(Mudado(dexion, c.mudar)).join(u'|');
        // Looking for a piece of the text lets a case pass when its fault brings further messages,
        // while no message at all fails it.
        EXPECT_TRUE(faltas.contains(QString::fromUtf8(c.dito))) << c.falta << ": " << faltas.toStdString();
    }
}

TEST(ConferenciaArquivosFiscais, ACopyWithOnePlantedFaultIsRefused)
{
    struct Caso {
        const char* falta;
        // Picks both the golden file and the checker: true for the electronic book, false for
        // Sintegra.
        bool livro;
        std::function<void(QList<QByteArray>&)> mudar;
        const char* dito;
    };
    // Returns a reference so that a case edits the line in place. Sintegra records are found by
    // their first two characters, the book's by the code between bars. With no match it gives the
    // first line, and reports nothing itself.
    const auto registro = [](QList<QByteArray>& l, const char* tipo) -> QByteArray& {
        for (QByteArray& x : l)
            if (x.startsWith(tipo))
                return x;
        return l.first();
    };
    const Caso casos[] = {
        {"a 127-character line", false, [&](auto& l) { registro(l, "54") += ' '; }, "127 characters"},
        {"a line ended by LF alone", false, [](auto& l) { l[3] += '\n' + l[4]; l.removeAt(4); },
         "CR or LF inside"},
        {"record 90's count of 54 off by one", false,
         [](auto& l) { l.last().replace(62, 8, QByteArray::number(l.last().mid(62, 8).toInt() + 1).rightJustified(8, '0')); },
         "record 90 counts 00000005 lines of 54, the file has 4"},
        {"record 90's total off by one", false, [](auto& l) { l.last().replace(112, 8, "00000021"); },
         "00000021 lines in all"},
        {"a letter in record 50's total", false, [&](auto& l) { registro(l, "50")[60] = 'O'; }, "record 50 field 11"},
        {"record 90 before the last record 75", false, [](auto& l) { l.swapItemsAt(l.size() - 1, l.size() - 2); },
         "record 75 after 90"},
        {"an E025's ICMS off by a cent", true, [](auto& l) { TrocarCampo(l, "|E025|1102|50,00|", 6, "6,01"); },
         "E020 of number 1001: field 14 is 6,00, its E025 lines add to 6,01"},
        {"C990 off by one", true, [](auto& l) { TrocarCampo(l, "|C990|", 2, "15"); }, "C990 says 15, the block has 14"},
        {"a 9900 count off by one", true, [](auto& l) { TrocarCampo(l, "|9900|C300|", 3, "999"); }, "9900: "},
        {"9999 off by one", true, [](auto& l) { l.last() = "|9999|" + QByteArray::number(l.size() + 1) + "|"; },
         "the file has"},
        {"a C300 field missing", true, [&](auto& l) { registro(l, "|C300|").chop(5); },
         "C300 has 23 fields, not 24"},
        {"money with a point", true, [](auto& l) { TrocarCampo(l, "|E310|", 3, "50.00"); }, "E310 field 3: \"50.00\""},
        {"a date that is none", true, [](auto& l) { TrocarCampo(l, "|E300|", 3, "31112026"); }, "E300 field 3"},
        {"a register outside its block", true, [](auto& l) { l.insert(l.indexOf("|C990|14|") + 1, "|C300|x|"); },
         "C300 outside its block"},
    };
    const QByteArray sintegra = Golden("Sintegra_mes.txt"), livro = Golden("LE_normal_novembro.txt");
    // Every case starts from the intact bytes, since Mudado edits its own list, so faults do not
    // pile up from one case to the next.
    for (const Caso& c : casos) {
        const QString faltas = c.livro ? ConferirLivroEletronico(Mudado(livro, c.mudar)).join(u'|')
                                       : ConferirSintegra(Mudado(sintegra, c.mudar)).join(u'|');
        EXPECT_TRUE(faltas.contains(QString::fromUtf8(c.dito))) << c.falta << ": " << faltas.toStdString();
    }
}

} // namespace
