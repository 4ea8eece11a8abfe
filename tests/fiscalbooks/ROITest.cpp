// The ROI file of a fixture month against lines written by hand from the record layouts: three exits (two CFOP/rate
// groups with ST in one), a cancelled exit, a client return of a note of the month and one whose returned note has
// no items; finality 05, the number list "?-4; 6" with and without "Diferentes de", record 75 on and off. Every line
// is checked at 126.
#include "fiscalbooks/sintegra/UnFormROI.h"
#include "fiscalbooks/sintegra/UnROI.h"
#include "framework/dispatch/UnTelas.h"
#include "sales/datamodule/UnDMVen.h"
#include "sales/registers/UnFormEstGT.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/MenuTeste.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/ServidorFTPTeste.h"

#include "framework/data/Database.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosFaixas.h"

#include <QRegularExpression>

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSettings>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Pads with blanks on the right to w characters and, through the last argument, also cuts a longer
// text to w. An expected field therefore keeps its width whatever text it is given, and the fields
// after it stay in their columns.
QString P(const QString& t, int w) { return t.leftJustified(w, u' ', true); }
// Zeros for a numeric field expected to hold nothing; the blanks of B() do the same for text
// fields.
QString Z(int w) { return QString(w, u'0'); }
QString B(int w) { return QString(w, u' '); }

// Seeds one company, two clients and a handful of notes, then compares the generated file with
// text put together by the static helpers. The tests start from Opcoes(), change a field or two
// and pass the options to Gerar(), which writes the file into m_pasta and reads it back; the
// screen test reaches the same folder through the form. The helpers repeat column widths and
// formats on purpose instead of calling the generator, so a change of layout has to be made here
// as well.
class ROITest : public CadastroTest {
protected:
    // Each seeded note has a job. Note 3 holds three items in two CFOP groups, 6 and 8 are plain
    // exits, and 5 has status EX. Number 2 is dated 1 December, just outside the period, yet fits
    // a list such as "?-4", so it shows up if the date filter is lost. Return 10 points at note 3;
    // return 11 points at number 99, which is not seeded.
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Tax numbers and postal codes are stored with or without punctuation, and the expected
        // lines show what must be stripped: '70.000-100' becomes 70000100 and '10.987.654-3'
        // becomes 109876543. The item rows repeat the company, client, number and series of their
        // note, so a change to a note's number must be made in both tables. Products 100 and 101
        // are only codes on the items here; no product row is inserted.
        sql("insert into mun (muncod, mundes, munufsigla, muncodibge) values (99001, 'BRASILIA', 'DF', '5300108'),"
            " (99002, 'GOIANIA', 'GO', '5208707');"
            "update par set pardes = 'DISTRIBUIDORA TESTE', parcnpjcpf = '11222333000181', parierg = 'ISENTO',"
            " parmuncod = 99001, parcep = '70.000-100', parrua = 'SCS QUADRA 1', parbai = 'ASA SUL',"
            " parfax = '6133330001' where parcod = 1;"
            "update emp set empcontdes = 'MARIA CONTATO' where empparcod = 1;"
            "insert into par (parcod, pardes, parcnpjcpf, parierg, parmuncod) values"
            " (70, 'CLIENTE DF', '12345678901', '', 99001), (71, 'CLIENTE GO', '55666777000188', '10.987.654-3', 99001);"
            // 71 is placed by its delivery municipality, 70 by its registered one.
            "insert into cli (cliparcod, climuncodent, clicontricms) values (70, null, 'N'), (71, 99002, 'S');"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values"
            " (920, 'VENDA', 'S', 'A', 'VE', 'GC', 'NF'), (930, 'DEVOLUCAO', 'E', 'A', 'DC', 'GC', 'NF');"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfespecie, nfdtemi,"
            " nfvlicmsst, nfdevolnum, nfdevolserie, nfdevpar) values"
            " (11, 1, 71, 3, '1', 920, 'FT', 'NF', '2026-11-10', 5, null, null, null),"
            " (12, 1, 70, 6, '1', 920, 'FT', 'NF', '2026-11-12', 0, null, null, null),"
            " (13, 1, 70, 5, '1', 920, 'EX', 'NF', '2026-11-11', 0, null, null, null),"
            " (14, 1, 70, 8, '1', 920, 'FT', 'NF', '2026-11-13', 0, null, null, null),"
            " (15, 1, 70, 2, '1', 920, 'FT', 'NF', '2026-12-01', 0, null, null, null),"
            " (21, 1, 71, 10, '1', 930, 'FT', 'NF', '2026-11-20', 0, 3, '1', null),"
            " (22, 1, 70, 11, '1', 930, 'FT', 'NF', '2026-11-21', 0, 99, '1', 70);"
            "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiitem, nfiprocod,"
            " nfiqtde, nfivl, nfivldesc, nfivldesprat, nficstcod, nficfopcod, nfibcicms, nfialiqicms, nfibcicmsst,"
            " nfivlicmsst, nfivlipi, nfivlisento, nfivloutros) values"
            " (11, 1, 71, 3, '1', 1, null, 100, 2, 100, 0, 3, '000', 6102, 100, 12, 0, 0, 0, 0, 0),"
            " (11, 1, 71, 3, '1', 2, null, 101, 4, 200, 10, 0, '010', 6403, 190, 12, 250, 5, 0, 0, 0),"
            " (11, 1, 71, 3, '1', 3, '07', 100, 1, 50, 0, 0, '000', 6102, 50, 12, 0, 0, 0, 0, 0),"
            " (12, 1, 70, 6, '1', 1, null, 100, 1.5, 30, 0, 0, '000', 5102, 30, 18, 0, 0, 0, 0, 0),"
            " (13, 1, 70, 5, '1', 1, null, 100, 1, 10, 0, 0, '000', 5102, 10, 18, 0, 0, 0, 0, 0),"
            " (14, 1, 70, 8, '1', 1, null, 101, 3, 60, 0, 0, '040', 5102, 0, 0, 0, 0, 0, 60, 0),"
            " (15, 1, 70, 2, '1', 1, null, 101, 3, 60, 0, 0, '040', 5102, 0, 0, 0, 0, 0, 60, 0),"
            " (21, 1, 71, 10, '1', 1, null, 100, 1, 50, 0, 0, '000', 2202, 50, 12, 0, 0, 0, 0, 0),"
            " (22, 1, 70, 11, '1', 1, null, 101, 1, 20, 0, 0, '000', 1202, 20, 18, 0, 0, 0, 0, 0);");
    }

    // The plain case: company 1, the whole of November 2026, finality 1. Number list, series and
    // record 75 stay at the defaults of the options, and the tests that need them set them on the
    // returned copy.
    TOpcoesROI Opcoes() const
    {
        TOpcoesROI o;
        o.Empresa = 1;
        o.Inicio = QDateTime(QDate(2026, 11, 1), QTime(0, 0));
        // The end carries the last second of the day, so a note of 30 November with a time of day
        // still falls inside the period.
        o.Fim = QDateTime(QDate(2026, 11, 30), QTime(23, 59, 59));
        o.Finalidade = 1;
        o.Pasta = m_pasta.path();
        // A fixed clock makes the file name predictable, ending here in 02122026083015, and
        // supplies the two dates expected in record 75.
        o.Agora = QDateTime(QDate(2026, 12, 2), QTime(8, 30, 15));
        return o;
    }

    // The file's lines, each checked at 126 and ending in CR LF.
    QStringList Gerar(const TOpcoesROI& o)
    {
        // The name joins the company's tax number and the moment of generation. Two calls with the
        // same options thus expect the same name in the same folder.
        const QString caminho = GerarArquivoROI(dbkuo(), o);
        EXPECT_EQ(QFileInfo(caminho).fileName(), QStringLiteral("ROI11222333000181") +
                                                     o.Agora.toString(QStringLiteral("ddMMyyyyhhmmss")) + ".txt");
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // Read as bytes and decoded as Latin-1, where one byte is one character, so the width
        // check below counts bytes of the file as well as characters.
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // The closing CR LF leaves an empty piece after the last split; it is dropped so that the
        // list holds records only and last() is record 90.
        QStringList linhas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        linhas.removeLast();
        for (const QString& l : linhas)
            EXPECT_EQ(l.size(), 126) << l.toStdString();
        return linhas;
    }

    // Company record: 2+14+14+35+30+2+10+8+8+2+1 = 126. State and city come from the company's
    // municipality, and the period is written as year, month, day. The finality is its last
    // character, which is all that differs between the finality tests.
    static QString R10(char finalidade)
    {
        return "10" + P("11222333000181", 14) + P("ISENTO", 14) + P("DISTRIBUIDORA TESTE", 35) + P("BRASILIA", 30) +
               "DF" + "6133330001" + "20261101" + "20261130" + "00" + QChar(finalidade);
    }
    // Address record, 2+34+5+22+15+8+28+12 = 126. The number is expected as five zeros and the
    // next 22 positions as blanks, as the seeded company has a street but neither of those. The
    // contact name comes from the company row, not from its registration.
    static QString R11()
    {
        return "11" + P("SCS QUADRA 1", 34) + "00000" + B(22) + P("ASA SUL", 15) + "70000100" +
               P("MARIA CONTATO", 28) + Z(12);
    }
    // Trailer with the counts of each record type. The counts of 10 and 11 are fixed at one, and
    // the grand total adds 3 for those two and the trailer itself: R90(4, 2, 1, 7, 0) gives 14 + 3
    // = 17, the number of lines in the full month. A type with no records is still listed, with a
    // zero count.
    static QString R90(int n50, int n52, int n53, int n54, int n75)
    {
        // Counts take eight digits, filled with zeros on the left.
        const auto n = [](int v) { return QString::number(v).rightJustified(8, u'0'); };
        return "90" + P("11222333000181", 14) + P("ISENTO", 14) + "10" + n(1) + "11" + n(1) + "50" + n(n50) + "52" +
               n(n52) + "53" + n(n53) + "54" + n(n54) + "75" + n(n75) + Z(17) + n(n50 + n52 + n53 + n54 + n75 + 3) +
               "1";
    }
    // The note heads: client 71 (GO, contributor), client 70 (DF, a person).
    static QString Cab71(const char* data, const char* num)
    {
        // The 49 characters after the record type that records 50, 52 and 53 share. GO is the
        // state of the delivery municipality, although the client is registered in DF. The series
        // is padded to three characters and the number to six digits.
        return "55666777000188" + P("109876543", 14) + data + "GO" + "01" + "1  " + num;
    }
    // Client 70 has no delivery municipality, so DF comes from the registered one. Its 11-digit
    // number is padded to 14, and its empty state registration is expected as 14 blanks.
    static QString Cab70(const char* data, const char* num)
    {
        return P("12345678901", 14) + B(14) + data + "DF" + "01" + "1  " + num;
    }
    // Item record, with the numbers passed as ready digits: the quantity has three decimals (1.5
    // is 00000001500) and the amounts have two. The value leaves the item's discount in but adds
    // its share of expenses: item 1 of note 3 gives 100 + 3 = 103.00, while item 2 stays at 200.00
    // despite a discount of 10. The two Z(12) fields are zero in every line expected here.
    static QString R54(const QString& cnpj, const char* num, const char* cfop, const char* cst, const char* item,
                       const char* tare, const char* pro, const char* qtde, const char* valor, const char* base,
                       const char* baseSt, const char* aliq)
    {
        return "54" + P(cnpj, 14) + "01" + "1  " + num + cfop + cst + item + P(tare, 2) + P(pro, 12) + qtde + valor +
               Z(12) + base + baseSt + Z(12) + aliq;
    }

    // Created anew for each test and removed with it, so a listing of the folder shows just what
    // that test generated.
    QTemporaryDir m_pasta;
};

// Amounts of note 3 by group: 6403 is 200 - 10 + 5 of ST = 195.00 on a base of 190.00, and 12%
// gives 22.80; 6102 joins items 1 and 3, 103 + 50 = 153.00 on a base of 150.00, giving 18.00. The
// group with ST also gets the single record 53. Note 8 is exempt, so its 60.00 stands in the
// fourth amount, with base and tax at zero.
TEST_F(ROITest, MesCompletoConfereComLinhasEscritasAMao)
{
    // Records are grouped by type, 50, 52, 53, then 54, and not note by note. The item records
    // cover exits and returns alike, which is why seven of them follow seven item rows of the four
    // exits' and returns' notes in the period.
    const QStringList esperado{
        R10('1'),
        R11(),
        // Note 3: the 6403 group is newer, so written first.
        "50" + Cab71("20261110", "000003") + "6403" + "C" + "0000000019500" + "0000000019000" + "0000000002280" +
            Z(13) + Z(13) + "1200" + " ",
        "50" + Cab71("20261110", "000003") + "6102" + "C" + "0000000015300" + "0000000015000" + "0000000001800" +
            Z(13) + Z(13) + "1200" + " ",
        "50" + Cab70("20261112", "000006") + "5102" + "F" + "0000000003000" + "0000000003000" + "0000000000540" +
            Z(13) + Z(13) + "1800" + " ",
        "50" + Cab70("20261113", "000008") + "5102" + "F" + "0000000006000" + Z(13) + Z(13) + "0000000006000" +
            Z(13) + "0000" + " ",
        // The return of note 3 carries that note's first CFOP and rate; note 99 has no items: zeros.
        "52" + Cab71("20261120", "000010") + "2202" + "1200" + "0000000005000" + "0000000005000" + "0000000000600" +
            "01" + "1  " + "000003" + "6102" + "1200" + B(9),
        "52" + Cab70("20261121", "000011") + "1202" + "1800" + "0000000002000" + "0000000002000" + "0000000000360" +
            "01" + "1  " + "000099" + "0000" + "0000" + B(9),
        "53" + Cab71("20261110", "000003") + "6403" + "C" + "0000000025000" + "0000000000500" + Z(13) + B(31),
        R54("55666777000188", "000003", "6102", "000", "001", "", "100", "00000002000", "000000010300", "000000010000",
            "000000000000", "1200"),
        R54("55666777000188", "000003", "6403", "010", "002", "", "101", "00000004000", "000000020000", "000000019000",
            "000000025000", "1200"),
        R54("55666777000188", "000003", "6102", "000", "003", "07", "100", "00000001000", "000000005000",
            "000000005000", "000000000000", "1200"),
        R54("12345678901", "000006", "5102", "000", "001", "", "100", "00000001500", "000000003000", "000000003000",
            "000000000000", "1800"),
        R54("12345678901", "000008", "5102", "040", "001", "", "101", "00000003000", "000000006000", "000000000000",
            "000000000000", "0000"),
        R54("55666777000188", "000010", "2202", "000", "001", "", "100", "00000001000", "000000005000",
            "000000005000", "000000000000", "1200"),
        R54("12345678901", "000011", "1202", "000", "001", "", "101", "00000001000", "000000002000", "000000002000",
            "000000000000", "1800"),
        R90(4, 2, 1, 7, 0),
    };
    const QStringList obtido = Gerar(Opcoes());
    // Stops here when the counts differ, as the loop below indexes both lists by the same
    // position; the whole file is printed to show which line is extra or lacking.
    ASSERT_EQ(obtido.size(), esperado.size()) << obtido.join('\n').toStdString();
    for (int i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(obtido[i], esperado[i]) << "linha " << i + 1;
}

TEST_F(ROITest, FinalidadeCancelamentoLevaSoAsCanceladas)
{
    TOpcoesROI o = Opcoes();
    o.Finalidade = 5;
    const QStringList esperado{
        R10('5'),
        R11(),
        "50" + Cab70("20261111", "000005") + "5102" + "F" + "0000000001000" + "0000000001000" + "0000000000180" +
            Z(13) + Z(13) + "1800" + " ",
        R54("12345678901", "000005", "5102", "000", "001", "", "100", "00000001000", "000000001000", "000000001000",
            "000000000000", "1800"),
        R90(1, 0, 0, 1, 0),
    };
    EXPECT_EQ(Gerar(o), esperado);
}

// The note numbers of the note records, in file order.
QStringList Numeros(const QStringList& linhas)
{
    // Records 50 and 52 give the bare number and 54 gives it with a prefix, so one list shows both
    // which notes passed and that their items passed with them. Other record types are skipped.
    QStringList n;
    for (const QString& l : linhas)
        if (l.startsWith("50") || l.startsWith("52"))
            n << l.mid(2 + 14 + 14 + 8 + 2 + 2 + 3, 6);
        else if (l.startsWith("54"))
            n << "54:" + l.mid(2 + 14 + 2 + 3, 6);
    return n;
}

// The filter has to reach notes and items together. Note 3 appears twice for its two groups and
// three times for its items. The reversed list yields exactly the other valid notes of the month:
// 8, 10 and 11. In "10-?" the bound itself stays out, so note 10 is not expected though it exists.
TEST_F(ROITest, ListaDeNumerosIguaisEDiferentes)
{
    struct Caso {
        const char* lista;
        bool diferentes;
        // Left empty, the series does not filter; the last case asks for series 2, and as the
        // seeded notes are all of series 1 even the listed number 8 is not written.
        QString serie;
        QStringList numeros;
    } casos[] = {
        {"?-4; 6", false, {}, {"000003", "000003", "000006", "54:000003", "54:000003", "54:000003", "54:000006"}},
        {"?-4; 6", true, {}, {"000008", "000010", "000011", "54:000008", "54:000010", "54:000011"}},
        {"10-?", false, {}, {"000011", "54:000011"}},
        {"8", false, "2", {}},
    };
    for (const Caso& c : casos) {
        TOpcoesROI o = Opcoes();
        // Parses the text into o.Numeros, the form the generator takes. A list that fails to parse
        // ends the test, since the comparison would otherwise run with no filter.
        ASSERT_TRUE(ValidarFormula(c.lista, o.Numeros)) << c.lista;
        o.DiferentesDe = c.diferentes;
        o.Serie = c.serie;
        EXPECT_EQ(Numeros(Gerar(o)), c.numeros) << c.lista << (c.diferentes ? " diferentes" : "");
    }
}

// The series must be compared as one plain value. Read as part of the statement, its quotes would
// close the text and the "or" would be true for every row, so notes would appear; as a value it
// equals no series and none do.
TEST_F(ROITest, SerieComAspasEhValorNaoTrechoDoComando)
{
    TOpcoesROI o = Opcoes();
    o.Serie = "1' or '1'='1";
    const QStringList linhas = Gerar(o);
    // A period without matching notes still gives a complete file, its trailer counting three
    // lines in total.
    EXPECT_EQ(linhas.size(), 3); // 10, 11 and 90 only
    EXPECT_EQ(linhas.last(), R90(0, 0, 0, 0, 0));
}

// Follows product 100 from its registers to record 75. The description joins product, brand and
// subsegment, "12" is the item code of the est row, and the CST, the 17% and the 10% come from
// group 901. Product 101 is sold in the month but has no product row, and no line is expected for
// it.
TEST_F(ROITest, Registro75LigadoEDesligado)
{
    // Rows that a prepared database may already hold are inserted with "on conflict do nothing";
    // group 901 is instead updated on conflict, because its rates appear in the expected lines.
    sql("insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
        "insert into seg (segcod, segdes) values (1, 'ARROZ') on conflict do nothing;"
        "insert into sseg (ssegcod, ssegdes) values (1, 'TIPO 1') on conflict do nothing;"
        "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
        "insert into pro (procod, prodes, promarcascod, prosegcod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, 1, '10063021');"
        "insert into unidade (uncod, undes) values ('UN', 'UNIDADE'), ('FD', 'FARDO') on conflict do nothing;"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod) values"
        " (1000, 100, 'P', 'UNIDADE', 'UN', 1, 1), (1001, 100, 'S', 'FARDO', 'FD', 10, 1);"
        "insert into gt (gtcod, gtdes, gtcstcod, gtaliqicms, gtpercredbc, gtaliqicmsret) values"
        " (901, 'ST', '010', 17, 10, 18) on conflict (gtcod) do update set gtcstcod = '010', gtaliqicms = 17,"
        " gtpercredbc = 10, gtaliqicmsret = 18;"
        "insert into est (estempparcod, estprocod, estgtcode, estitem) values (1, 100, 901, '12');"
        "insert into tabelas_preco (tp_lp_codigo, tp_pro_codigo, tp_preco_venda, tp_disp) values (1, 100, 2.345, 'S');");
    TOpcoesROI o = Opcoes();
    o.Registro75 = true;
    const QStringList linhas = Gerar(o);
    // Both dates are the day of generation, 2 December, and not the limits of the period.
    const QString r75 = "75" + QString("20261202") + "20261202" + P("100", 12) + B(8) + P("ARROZ MARCA TIPO 1", 53);
    // One line per packaging row; the ST base the packaging's multiple times the price, halves to even.
    EXPECT_EQ(linhas.filter(QRegularExpression("^75")),
              (QStringList{r75 + P("UN", 6) + "12" + "010" + "0000" + "1700" + "1000" + "000000000234",
                           r75 + P("FD", 6) + "12" + "010" + "0000" + "1700" + "1000" + "000000002345"}));
    EXPECT_EQ(linhas.last(), R90(4, 2, 1, 7, 2));
    // The product data stays in place, so the option alone accounts for the count falling from 2
    // to 0.
    o.Registro75 = false;
    EXPECT_EQ(Gerar(o).last(), R90(4, 2, 1, 7, 0));
}

// A value wider than its field must raise an error instead of being cut, since a cut number would
// name another note.
TEST_F(ROITest, ValorQueNaoCabeNaoDeixaArquivo)
{
    // Seven digits for a field of six. Note and item rows are changed together to keep their
    // shared number equal.
    sql("update nf set nfnum = 1234567 where nfcod = 12; update nfi set nfinfnum = 1234567 where nfinfcod = 12");
    EXPECT_THROW(GerarArquivoROI(dbkuo(), Opcoes()), std::exception);
    // The folder is checked for any file at all, so neither a half-written file nor one under a
    // temporary name may remain there.
    EXPECT_TRUE(QDir(m_pasta.path()).entryList(QDir::Files).isEmpty());
}

// Takes one form through the whole path: refusals in order, generation, sending, then a second
// form that must find the choices again. The steps depend on each other, as each refusal is
// cleared by filling in just the field it asked for.
TEST_F(ROITest, TelaGeraListaEEnviaPorFTP)
{
    {
        // Choices kept by an earlier run would defeat the first-run checks below. The block ends
        // the settings object, and so writes the removals, before the form is created.
        QSettings r(QStringLiteral("Tavoren"), QStringLiteral("Tavoren"));
        for (const char* k : {"DtiROI", "DtfROI", "FinROI", "ModNFROI", "ModNFdevROI", "Tipo75ROI", "ItemNFROI",
                              "DirROI", "IPROI", "UsuarioROI", "FTPSROI", "CAFTPROI"})
            r.remove(QString::fromLatin1(k));
    }
    ScriptedAnswers respostas;
    QPointer<TFormROI> f = new TFormROI;
    MostrarAtiva(f);
    EXPECT_EQ(f->ComboFinalidade->currentIndex(), -1) << "a first run chooses no finality";
    EXPECT_EQ(f->EditCodModeloNF->text(), "01");
    EXPECT_EQ(f->EditSenha->echoMode(), QLineEdit::Password);
    f->Dtinicio->setDate(QDate(2026, 11, 1));
    // One day before the start, the nearest end date that must be refused.
    f->Dtfim->setDate(QDate(2026, 10, 31));
    // The answer is queued before the click because the message is shown and closed inside it;
    // when click() returns, its text is read from Ultima().
    respostas.Responder(mrOk);
    f->tbGerar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "A data inicial deve ser anterior ou igual a data final.");
    f->Dtfim->setDate(QDate(2026, 11, 30));
    // Asked in the screen's order: the finality before the folder, a folder not chosen yet.
    respostas.Responder(mrOk);
    f->tbGerar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Informe a finalidade do arquivo.");
    f->ComboFinalidade->setCurrentIndex(0);
    respostas.Responder(mrOk);
    f->tbGerar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Local Inexistente.");
    f->EditLocal->setText(m_pasta.path());
    // The number box swallows what a list cannot hold; a list of a bad shape is refused.
    f->EditNum->setFocus();
    // Real key events are used so that the box can drop the letters one by one; blanks are let
    // through.
    QTest::keyClicks(f->EditNum, "?-4a ; 6x");
    EXPECT_EQ(f->EditNum->text(), "?-4 ; 6");
    const QString lista = f->EditNum->text();
    // Made of accepted characters, yet a range without its end: the typing filter cannot catch
    // this, so the check at generation must.
    f->EditNum->setText("4-");
    respostas.Responder(mrOk);
    f->tbGerar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Sintaxe da fórmula incorreta.");
    // The refused list must stop the run before a file is written.
    EXPECT_EQ(f->FileListBox1->count(), 0);
    f->EditNum->setText(lista);
    respostas.Responder(mrOk);
    f->tbGerar->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith("Arquivo gerado com sucesso em " + m_pasta.path() + "\r\nArquivo: ROI"))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains("\r\nRegistros: 10: 1, 11: 1, ")) << respostas.Ultima().mensagem.toStdString();
    // After a successful run the box shows the list in its tidied form, without the blanks that
    // were typed.
    EXPECT_EQ(f->EditNum->text(), "?-4;6");
    ASSERT_EQ(f->FileListBox1->count(), 1);
    const QString arquivo = f->FileListBox1->item(0)->text();
    EXPECT_EQ(QDir(m_pasta.path()).filePath(arquivo), f->UltimoArquivo());
    QFile gerado(f->UltimoArquivo());
    ASSERT_TRUE(gerado.open(QIODevice::ReadOnly));
    const QByteArray bytes = gerado.readAll();
    // Split on LF alone, each line keeps its CR, hence 127; the empty piece after the last LF is
    // skipped.
    for (const QByteArray& l : bytes.split('\n'))
        if (!l.isEmpty())
            EXPECT_EQ(l.size(), 127) << l.toStdString(); // 126 and the CR

    // Nothing chosen: "Enviar" does nothing.
    f->ToolButton1->click();
    // The label still holds its resting text, which shows that no transfer was begun.
    EXPECT_EQ(f->Label10->text(), "A receita recebe arquivos com até 2 Mb.");
    // The transfer is tried only where the test server can run; the rest of the test does not
    // depend on it.
    if (TServidorFTPTeste::Disponivel()) {
        TServidorFTPTeste s;
        ASSERT_GT(s.Porta(), 0);
        f->EditIP->setText(QStringLiteral("127.0.0.1:%1").arg(s.Porta()));
        f->EditUsuario->setText(TServidorFTPTeste::Usuario());
        // The wrong password comes first, to see a failed transfer: the message names the file,
        // the label stays at "Enviando" and the server has received nothing.
        f->EditSenha->setText("errada");
        f->FileListBox1->item(0)->setSelected(true);
        respostas.Responder(mrOk);
        f->ToolButton1->click();
        EXPECT_TRUE(respostas.Ultima().mensagem.contains(arquivo)) << respostas.Ultima().mensagem.toStdString();
        EXPECT_EQ(f->Label10->text(), "Enviando arquivo " + arquivo);
        EXPECT_EQ(s.Recebido(arquivo), "(ausente)");
        f->EditSenha->setText(TServidorFTPTeste::Senha());
        // The file is still selected from the failed attempt, and no answer is queued because a
        // successful transfer reports through the labels.
        f->ToolButton1->click();
        EXPECT_EQ(f->Label10->text(), "Concluído.");
        EXPECT_EQ(f->Label11->text(), "Transmissão concluída.");
        // Compared with the bytes read from disk earlier, so a change of line ends on the way
        // would be noticed.
        EXPECT_EQ(s.Recebido(arquivo), bytes);
        EXPECT_TRUE(s.Comandos().contains("MODE S"));
    }
    FotografarTela(f, {nullptr, 0, {{"EditNum", QStringLiteral("?-4;6")}}});
    // Set whether or not the server part ran, so the value expected in the second form is the same
    // in both cases.
    f->EditIP->setText("10.1.2.3");
    delete f.data();

    // The choices come back, the password never.
    f = new TFormROI;
    EXPECT_EQ(f->ComboFinalidade->currentIndex(), 0);
    EXPECT_EQ(f->Dtinicio->date(), QDate(2026, 11, 1));
    EXPECT_EQ(f->Dtfim->date(), QDate(2026, 11, 30));
    EXPECT_EQ(f->EditLocal->text(), m_pasta.path());
    EXPECT_EQ(f->EditIP->text(), "10.1.2.3");
    EXPECT_TRUE(f->EditSenha->text().isEmpty());
    // The restored folder is listed as soon as the form opens, without a new generation.
    EXPECT_EQ(f->FileListBox1->count(), 1);
    EXPECT_FALSE(QSettings(QStringLiteral("Tavoren"), QStringLiteral("Tavoren")).allKeys().join(' ').contains("Senha"));
    delete f.data();
}

// Both screens of the file and its tax rules open from the new installation's menu.
TEST_F(ROITest, TelasAbremPeloMenu)
{
    InstalarTelaROI();
    RegistrarClasseTela(QStringLiteral("TFormEstGT"), [] { return new TFormEstGT; });
    // Declared before the menu and therefore destroyed after it, so it outlives the menu object
    // during the test's clean-up.
    TDMVen vendas; // created at start-up by the program
    TMenuTeste menu;
    // Rotina finds the entry by its caption, number and class name and returns the opened form; a
    // null result ends the test before the title is read.
    auto* roi = menu.Rotina<TFormROI>("Gerar Arquivos ROI", "290", "TFormROI");
    ASSERT_NE(roi, nullptr);
    EXPECT_TRUE(roi->windowTitle().startsWith("Gerar Arquivos ROI"));
    auto* estgt = menu.Rotina<QWidget>("Grupos de Tributações Especiais", "55", "TFormEstGT");
    ASSERT_NE(estgt, nullptr);
    EXPECT_EQ(estgt->findChild<QWidget*>("GroupBox1") != nullptr, true);
}

} // namespace
