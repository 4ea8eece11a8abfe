// The Sintegra file of a fixture month against files written by hand from the record layouts (an entry, an exit of
// two CFOP/rate groups with ST and a seven-digit number, a cancelled exit, a printer day with a cancelled rate, a
// freight bill and two inventory rows), through the entry/exit choices, the first nature and finality 5; the edge
// cases of the records and of the selection as one table; a value that does not fit, refused with no file left; the
// screen's refusals, its inventory grid and its settings. Every file written is checked field by field against the
// layouts' widths.
#include "fiscalbooks/printerimports/UnImportacaoSintegraECF.h"
#include "fiscalbooks/sintegra/RegistroFixo.h"
#include "fiscalbooks/sintegra/UnFormSintegra.h"
#include "fiscalbooks/sintegra/UnSintegra.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ConferenciaArquivosFiscais.h"
#include "tests/support/Digitacao.h"
#include "tests/support/GoldenTeste.h"
#include "tests/support/ScriptedAnswers.h"

#include "framework/data/Database.h"
#include "framework/data/Sessao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormMens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTabWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>

using namespace tavoren;
using namespace Qt::Literals::StringLiterals;
using namespace tavoren::test;

namespace {

// Fixture for the file's tests: it seeds one company's November 2026 in the database and offers
// helpers that generate the file from it and cut it into lines. FormSintegraTest derives from it
// and runs the same month through the screen. Many expected counts and totals below are sums over
// these rows, so changing one row moves the written goldens, the record 90 counts and the progress
// figures together.
class SintegraTest : public CadastroTest {
protected:
    // Inserts go from the tables referred to towards the tables that refer to them: municipalities
    // before parties, parties before clients, products before stock and closings, notes before
    // their items. Tests then alter single rows by the codes used here, such as party 71 or note
    // 2, so the codes are part of what they rely on.
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Party 1 is the company, in DF; the supplier 60 and the client 71 are in GO, the client
        // 70 in DF and the carrier 80 in SP. Closing 9001, of 31 December 2025, holds 2 of product
        // 100 at 10 and 5 of product 101 at 4, which gives 20 for each and 40 in all.
        sql("insert into mun (muncod, mundes, munufsigla, muncodibge) values (99001, 'BRASILIA', 'DF', '5300108'),"
            " (99002, 'GOIANIA', 'GO', '5208707'), (99003, 'SAO PAULO', 'SP', '3550308');"
            "insert into regtrib (regtribcod, regtribdes) values (900, 'NORMAL');"
            "update par set pardes = 'DISTRIBUIDORA TESTE', parcnpjcpf = '11222333000181',"
            " parierg = '07.123.456/001-00', parmuncod = 99001, parcep = '70.000-100', parrua = 'SCS QUADRA 1',"
            " parbai = 'ASA SUL', parfax = '6133330001' where parcod = 1;"
            "update emp set empcontdes = 'MARIA CONTATO', empconttel = '(61) 3333-0000', empregtribcod = 900"
            " where empparcod = 1;"
            "insert into par (parcod, pardes, parcnpjcpf, parierg, parmuncod) values"
            " (60, 'FORNECEDOR UM', '44555666000177', '0712345600101', 99002),"
            " (70, 'CLIENTE DF', '123.456.789-01', '', 99001),"
            " (71, 'CLIENTE GO', '55666777000188', '', 99002),"
            " (80, 'TRANSPORTADORA SP', '33444555000166', '0744455500155', 99003);"
            // 71 has no delivery municipality: it is placed by its registered one.
            "insert into cli (cliparcod, climuncodent, cli_ie_ent) values (70, 99001, null),"
            " (71, null, '10.987.654-3');"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values"
            " (910, 'COMPRA', 'E', 'A', 'CO', 'GC', 'NF'), (920, 'VENDA', 'S', 'A', 'VE', 'GC', 'NF');"
            "insert into cfop (cfopcod, cfopdes, cfopnat) values (1353, 'FRETE', 'E')"
            " on conflict (cfopcod) do update set cfopnat = 'E';"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
            "insert into seg (segcod, segdes) values (1, 'ALIMENTOS') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prosegcod, prodeppcod, proncm) values"
            " (100, 'ARROZ', 1, 1, 1, '10063021'), (101, 'FEIJAO', 1, 1, 1, '07133319');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) values"
            " (1000, 100, 'P', 'UNIDADE', 'UN', 1), (1010, 101, 'P', 'UNIDADE', 'UN', 1);"
            "insert into gt (gtcod, gtdes, gtcstcod, gtaliqicms, gtpercredbc) values (900, 'TRIBUTADO', '000', 12, 0)"
            " on conflict (gtcod) do update set gtcstcod = '000', gtaliqicms = 12, gtpercredbc = 0;"
            "insert into trib (tribncm, tribregtribcod, tribuforig, tribufdest, tribgtcod) values"
            " ('10063021', 900, 'DF', 'DF', 900), ('07133319', 900, 'DF', 'DF', 900);"
            "insert into est (estempparcod, estprocod, estqtde, estgenero, estgtcode) values (1, 100, 50, '10', 900),"
            " (1, 101, 20, '07', 900);"
            "insert into estfech (estfechcod, estfechcadhorario, estfechempparcod, estfechdt) values"
            " (9001, '2025-12-31 20:00', 1, '2025-12-31');"
            "insert into estfechi (estfechiestfechcod, estfechiprocod, estfechiqtde, estfechicustocompra) values"
            " (9001, 100, 2, 10), (9001, 101, 5, 4);");
        // November 2026: 1 an entry, 2 an exit of seven digits with two CFOP/rate groups and ST, 3 a cancelled exit.
        sql("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfespecie, nfcadhorario,"
            " nfdtemi, nfvlicmsst) values"
            " (1, 1, 60, 1001, '1', 910, 'FT', 'NF', '2026-11-05 10:00', '2026-11-04', 0),"
            " (2, 1, 71, 1234567, '1', 920, 'FT', 'NF', '2026-11-10 09:00', '2026-11-10', 5),"
            " (3, 1, 70, 2002, '1', 920, 'EX', 'NF', '2026-11-11 09:00', '2026-11-11', 0);"
            "insert into nfi (nfinfcod, nfinfempparcod, nfiseq, nfiitem, nfiprocod, nfiuvecod, nfiuvemult, nfiqtde,"
            " nfivlunit, nfivl, nfivldesc, nficstcod, nficfopcod, nfibcicms, nfialiqicms, nfivlicms, nfibcicmsst,"
            " nfivlicmsst, nfivlipi, nfivlisento, nfivloutros, nfivlfrete, nfivlseguro, nfivldesprat) values"
            " (1, 1, 1, 1, 100, 1000, 1, 10, 5, 50, 0, '000', 1102, 50, 12, 6, 0, 0, 0, 0, 0, 2, 1, 0),"
            " (2, 1, 1, 1, 100, 1000, 1, 2, 50, 100, 0, '000', 6102, 100, 12, 12, 0, 0, 0, 0, 0, 0, 0, 3),"
            " (2, 1, 2, 2, 101, 1010, 1, 4, 50, 200, 10, '010', 6403, 190, 12, 22.8, 250, 5, 0, 0, 0, 0, 0, 0),"
            " (2, 1, 3, 3, 100, 1000, 1, 1, 50, 50, 0, '000', 6102, 50, 12, 6, 0, 0, 0, 0, 0, 0, 0, 0),"
            " (3, 1, 1, 1, 100, 1000, 1, 20, 5, 100, 0, '000', 5102, 100, 18, 18, 0, 0, 0, 0, 0, 0, 0, 0);");
        // The company's printer's day, one rate cancelled; the freight bill of an SP carrier.
        sql("insert into maq_ecf (maq_ecf_mod, maq_ecf_fab, maq_ecf_cx, maq_empparcod) values"
            " ('MP-4000 TH FI', 'BE0912345678901', '1', 1);"
            "insert into sint60m values (1, 1, 60, 'M', '2026-11-20', 'BE0912345678901', 1, '2D', 100, 120, 10, 1,"
            " 150, 12345.67);"
            "insert into sint60a (sint60a_id, sint60a_arqid, sint60a_tip, sint60a_subtip, sint60a_dtemi,"
            " sint60a_numserie, sint60a_staliq, sint60a_totalparcial, sint60a_excluido, sint60a_isento) values"
            " (1, 1, 60, 'A', '2026-11-20', 'BE0912345678901', 17, 100, 'N', 'N'),"
            " (2, 1, 60, 'A', '2026-11-20', 'BE0912345678901', 12, 50, 'S', 'N');"
            "insert into sint60d values (1, 1, 60, 'D', '2026-11-20', 'BE0912345678901', '100', 3, 150, 150, 17, 25.5);"
            "insert into sint60i values (1, 1, 60, 'I', '2026-11-20', 'BE0912345678901', '2D', 101, 1, '100', 3, 150,"
            " 150, 17, 25.5, 'N');"
            "insert into cfrete (cfrete_id, cfrete_empparcod, cfrete_conhecimento, cfrete_serie, cfrete_subserie,"
            " cfrete_modelo, cfrete_situacao, cfrete_dlan, cfrete_demi, cfrete_cfop, cfrete_comp_totalserv,"
            " cfrete_comp_bcicms, cfrete_comp_vicms, cfrete_comp_isento, cfrete_comp_outros, cfrete_frete,"
            " cfrete_fornecedor_cod) values (1, 1, 4501, '1', '', '08', 'N', '2026-11-06', '2026-11-05', '1353',"
            " 85.40, 85.40, 10.25, 0, 0, 'C', 80);");
    }

    // The choices the tests start from. It returns a new value at each call, so a case can change
    // one field without the next case seeing it. Side, nature and finality are not set here and
    // keep the defaults of TOpcoesSintegra.
    TOpcoesSintegra opcoes() const
    {
        TOpcoesSintegra o;
        o.Empresa = 1;
        o.Inicio = QDateTime(QDate(2026, 11, 1), QTime(0, 0));
        // The end reaches the last millisecond of the 30th, so that a time of day on the last day
        // still lies inside the period.
        o.Fim = QDateTime(QDate(2026, 11, 30), QTime(23, 59, 59, 999));
        o.Especie = QStringLiteral("NF");
        // A position counted from zero, not the code that is written: 2 comes out as "3" in record
        // 10.
        o.Convenio = 2;
        o.EnviarInventario = true;
        o.DataInventario = QDate(2025, 12, 31);
        // The same figures as closing 9001, given by hand because no screen loads them here. The
        // third value is the row's total, not the unit cost: 2 at 10 is 20, and 5 at 4 is 20.
        o.Inventario = {{QStringLiteral("100"), 2, 20, QStringLiteral("DF")},
                        {QStringLiteral("101"), 5, 20, QStringLiteral("DF")}};
        // The fixture's own folder, so the file names and leftovers seen by one test cannot come
        // from another.
        o.Pasta = m_pasta.path();
        return o;
    }
    // Generates the file, reads back what was really written to disk and checks its layout before
    // handing over the bytes, so a test that goes through here gets the width check without
    // asking. The checks are EXPECT because an ASSERT cannot be used in a function that returns a
    // value; after a failure the caller still gets whatever was read.
    QByteArray gerar(const TOpcoesSintegra& o)
    {
        QFile f(GerarArquivoSintegra(dbkuo(), o));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray arquivo = f.readAll();
        // The checker returns a list of faults. Joined and compared with an empty text, a failure
        // prints the faults themselves and not just their number.
        EXPECT_EQ(ConferirSintegra(arquivo).join(u'|'), QString());
        return arquivo;
    }
    // Picks lines by the text they start with, in file order: "60" gives 60M, 60A, 60D and 60I
    // together, "60M" the first alone, and the default gives all the lines. Decoding from
    // Windows-1252 makes one character of each byte, so a position in the string is also the
    // column in the file.
    static QStringList registros(const QByteArray& arquivo, const QString& tipo = {})
    {
        QStringList r;
        for (const QString& l : TextoDeWindows1252(arquivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            if (l.startsWith(tipo))
                r << l;
        return r;
    }
    // Hidden files are listed too, so a temporary file left under a dotted name would also make
    // the comparisons fail.
    QStringList arquivosDaPasta() const { return QDir(m_pasta.path()).entryList(QDir::Files | QDir::Hidden); }

    // Removed with its contents when the fixture is destroyed, after each test.
    QTemporaryDir m_pasta;
};

// Each case changes at most one choice of opcoes(), so a golden that stops matching points at that
// choice. The database is not altered between cases.
TEST_F(SintegraTest, TheMonthAndItsChoicesAreTheFilesWrittenByHand)
{
    // A case is the golden's file name and the change to make to the starting choices; the first
    // one changes nothing.
    struct Caso {
        const char* Golden;
        std::function<void(TOpcoesSintegra&)> Escolha;
    };
    const Caso casos[] = {
        {"Sintegra_mes.txt", [](TOpcoesSintegra&) {}},
        {"Sintegra_entradas.txt", [](TOpcoesSintegra& o) { o.Lado = TLadoSintegra::Entrada; }},
        {"Sintegra_saidas.txt", [](TOpcoesSintegra& o) { o.Lado = TLadoSintegra::Saida; }},
        {"Sintegra_natureza1.txt", [](TOpcoesSintegra& o) { o.Natureza = 0; }},
        {"Sintegra_desfazimento.txt", [](TOpcoesSintegra& o) { o.Finalidade = 3; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Golden);
        TOpcoesSintegra o = opcoes();
        c.Escolha(o);
        const QByteArray arquivo = gerar(o);
        // A second run of the same choices, made for the path it returns. The name is built from
        // the period alone as far as these cases show: side, nature and finality differ and the
        // name does not, which is why all the runs end in the one file expected after the loop.
        EXPECT_EQ(QFileInfo(GerarArquivoSintegra(dbkuo(), o)).fileName(), "Sintegra01-11-2026ate30-11-2026.txt");
        // Compared through the routine for goldens written by hand, whose behaviour when recording
        // is asked for is tested in the next test.
        ConferirGoldenEscrito(arquivo, CaminhoFonte(TAVOREN_GOLDEN "/") + QLatin1String(c.Golden));
    }
    // Generating again overwrites the file; nothing else is left in the folder.
    EXPECT_EQ(arquivosDaPasta(), QStringList{"Sintegra01-11-2026ate30-11-2026.txt"});
    // Progress is told note by note (printer day by day).
    std::map<QString, int> feitos;
    TEventosSintegra ev;
    // Each call overwrites the figure of its record type, so the map ends with the last number
    // told. For 50 that is 3 notes, though they make 4 lines; 53 tells 1, the note with ST; 54
    // tells 2, because the cancelled exit has no items written; 60 tells the one printer day.
    ev.Progresso = [&](const QString& registro, int n) { feitos[registro] = n; };
    GerarArquivoSintegra(dbkuo(), opcoes(), ev);
    EXPECT_EQ(feitos, (std::map<QString, int>{
                          {"Registro 50", 3}, {"Registro 53", 1}, {"Registro 54", 2}, {"Registro 60", 1}}));
}

// The month's file written by hand stays the expectation: a file one byte off fails, and asking to record goldens
// anew leaves it as it was written.
TEST_F(SintegraTest, TheHandWrittenGoldenIsOnlyRead)
{
    const QString caminho = CaminhoFonte(TAVOREN_GOLDEN "/Sintegra_mes.txt");
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Kept from before anything else runs, to be compared with the file at the end of the test.
    const QByteArray escrito = f.readAll();
    f.close();
    QByteArray arquivo = gerar(opcoes());
    // ASSERT, because if the untouched file did not match, the mismatch expected further down
    // would prove nothing.
    ASSERT_TRUE(GoldenEscritoConfere(arquivo, caminho));
    // Changes the middle byte and keeps the length. The choice between '0' and '1' makes sure that
    // the new byte differs from the old: a '0' becomes '1' and anything else becomes '0'.
    arquivo[arquivo.size() / 2] = arquivo[arquivo.size() / 2] == '0' ? '1' : '0';
    // With the variable set and the contents different, a golden open to recording would be
    // overwritten here.
    qputenv("TAVOREN_GRAVAR_GOLDEN", "1");
    // EXPECT and not ASSERT: the test must go on to the line that clears the variable, which
    // otherwise would stay set for the tests that follow in the same process.
    EXPECT_FALSE(GoldenEscritoConfere(arquivo, caminho));
    qunsetenv("TAVOREN_GRAVAR_GOLDEN");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), escrito);
}

// Each row of the table alters the fixture's month by SQL, by the choices or by both, generates
// the file and looks only at the fields concerned. The rows do not depend on each other or on
// their order.
TEST_F(SintegraTest, EdgeCasesOfTheRecordsAndOfTheSelection)
{
    // Sql may be null and Escolha may be empty when a case needs no such change; the loop below
    // tests both before using them. Conferir is called for each case and receives the bytes that
    // gerar has already checked.
    struct Caso {
        const char* Caso;
        const char* Sql;
        std::function<void(TOpcoesSintegra&)> Escolha;
        std::function<void(const QByteArray&)> Conferir;
    };
    // Takes the column as a layout gives it, counted from 1, while mid counts from 0: campo(l, 17,
    // 14) reads columns 17 to 30, that is mid(16, 14).
    const auto campo = [](const QString& linha, int de, int largura) { return linha.mid(de - 1, largura); };
    const Caso casos[] = {
        {"an exempt company: zeros in 10, blanks in 90", "update par set parierg = 'ISENTO' where parcod = 1", {},
         [&](const QByteArray& a) {
             // Columns 17 to 30 are the state registration in both records. value(0) gives an
             // empty text when the record is missing, so the comparison fails with a message where
             // an index would stop the program.
             EXPECT_EQ(campo(registros(a, "10").value(0), 17, 14), QString(14, u'0'));
             EXPECT_EQ(campo(registros(a, "90").value(0), 17, 14), QString(14, u' '));
         }},
        {"a party without CNPJ or CPF: 14 zeros in 50, 54 and 70",
         "update par set parcnpjcpf = '' where parcod in (60, 80)", {},
         [&](const QByteArray& a) {
             // The first 50 and the first 54 are of the entry, whose party is 60, and the only 70
             // is of the carrier 80: these are the two parties emptied above.
             EXPECT_EQ(campo(registros(a, "50").value(0), 3, 14), QString(14, u'0'));
             EXPECT_EQ(campo(registros(a, "54").value(0), 3, 14), QString(14, u'0'));
             EXPECT_EQ(campo(registros(a, "70").value(0), 3, 14), QString(14, u'0'));
         }},
        {"a carrier without state registration: 14 blanks in 70, no \"ISENTO\"",
         "update par set parierg = '' where parcod = 80", {},
         [&](const QByteArray& a) { EXPECT_EQ(campo(registros(a, "70").value(0), 17, 14), QString(14, u' ')); }},
        {"a client with a delivery municipality is placed by it",
         "update cli set climuncodent = 99003 where cliparcod = 71", {},
         [&](const QByteArray& a) { EXPECT_EQ(campo(registros(a, "50").value(1), 39, 2), "SP"); }},
        {"invoicing at the registered address places the client by it",
         "update cli set climuncodent = 99003 where cliparcod = 71; update conf set conf_faturar_end_cad = 'S'", {},
         [&](const QByteArray& a) { EXPECT_EQ(campo(registros(a, "50").value(1), 39, 2), "GO"); }},
        {"an exit item's ICMS base joins its group at two decimals, halves to even; an entry's as stored",
         "update nfi set nfibcicms = 50.125 where (nfinfcod = 2 and nfiseq = 3) or nfinfcod = 1", {},
         [&](const QByteArray& a) {
             // 50.125 is an exact binary fraction, so the two roundings really do differ. The
             // entry's base goes to 50,13. The exit's item becomes 50,12 first and then gives 100
             // + 50,12 = 150,12; summed before rounding, 150.125 would be written 150,13. The
             // exit's 6102 group is the third line, after the entry and the exit's other group.
             EXPECT_EQ(campo(registros(a, "50").value(0), 70, 13), "0000000005013") << "50,125 written 50,13";
             EXPECT_EQ(campo(registros(a, "50").value(2), 70, 13), "0000000015012") << "100 + 50,12";
         }},
        {"notes XX, operations AJ and CF and another month are never written",
         "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values"
         " (930, 'AJUSTE', 'S', 'A', 'AJ', 'GC', 'NF'), (940, 'CUPOM', 'S', 'A', 'CF', 'GC', 'NF');"
         "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfespecie, nfcadhorario,"
         " nfdtemi, nfvlicmsst) values (4, 1, 70, 3001, '1', 920, 'XX', 'NF', '2026-11-12', '2026-11-12', 0),"
         " (5, 1, 70, 3002, '1', 930, 'FT', 'NF', '2026-11-12', '2026-11-12', 0),"
         " (6, 1, 70, 3003, '1', 940, 'FT', 'NF', '2026-11-12', '2026-11-12', 0),"
         " (7, 1, 70, 3004, '1', 920, 'FT', 'NF', '2026-12-01', '2026-12-01', 0);"
         "insert into nfi (nfinfcod, nfinfempparcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde, nfivl, nficstcod,"
         " nficfopcod, nfibcicms, nfialiqicms, nfivlicms) select n, 1, 1, 100, 1000, 1, 10, '000', 5102, 10, 18, 1.8"
         " from generate_series(4, 7) n",
         {},
         [&](const QByteArray& a) {
             // After the first 30 characters come blocks of two digits for the type and eight for
             // the count. These read 50: 4, 51: 0, 53: 1 and 54: 4, the fixture's own lines: one,
             // two and one of 50 for its three notes, and one and three items of 54. Any of the
             // four added notes let through would raise them.
             EXPECT_EQ(registros(a, "90").value(0).mid(30, 40), "5000000004510000000053000000015400000004");
         }},
        {"the exit date setting chooses the column: by cadastre time note 2 moves to December",
         "update conf set conf_sint_data_nf_sai = 'nfcadhorario'; update nf set nfcadhorario = '2026-12-02' where"
         " nfcod = 2", {},
         [&](const QByteArray& a) { EXPECT_EQ(registros(a, "50").size(), 2) << "the entry and the cancelled note"; }},
        {"the first nature keeps an import only with ST: party UF EX",
         "update opnf set opnforigem = 'E' where opnfcod = 920", [](TOpcoesSintegra& o) { o.Natureza = 0; },
         [&](const QByteArray& a) {
             const QStringList l50 = registros(a, "50");
             // ASSERT because the next line takes l50[0]. Note 2 is the one with ST (5); the entry
             // has none either and is left out like the cancelled note.
             ASSERT_EQ(l50.size(), 2) << "note 2's two groups, not the cancelled note without ST";
             EXPECT_EQ(campo(l50[0], 39, 2), "EX");
         }},
        {"a printer of another company, and an excluded coupon item: CANC in 60I",
         "insert into sint60m values (2, 2, 60, 'M', '2026-11-21', 'OUTRA0000000001', 1, '2D', 1, 2, 3, 1, 10, 10);"
         "update sint60i set sint60i_excluido = 'S'", {},
         [&](const QByteArray& a) {
             // The second day belongs to a printer that has no row in maq_ecf for this company, so
             // its day must not join the one already there.
             EXPECT_EQ(registros(a, "60M").size(), 1);
             // Columns 95 to 98 hold the rate, which would be 1700 here; the mark takes the place
             // of the number.
             EXPECT_EQ(campo(registros(a, "60I").value(0), 95, 4), "CANC");
         }},
        {"product codes compared as text: a printer's 0100 and a note's 100 are two products",
         "insert into sint75 (sint75_id, sint75_arqid, sint75_tip, sint75_dti, sint75_dtf, sint75_codpro, sint75_desc,"
         " sint75_un, sint75_aliqicms, sint75_percredbcicms, sint75_bcicmsst) values (1, 1, 75, '2026-11-01',"
         " '2026-11-30', '0100', 'ARROZ ECF', 'UN', 17, 0, 0); update sint60i set sint60i_codpro = '0100'", {},
         [&](const QByteArray& a) {
             // 0100 from the coupon, and 100 and 101 from the notes and the inventory. Compared as
             // numbers the first two would merge and leave two records.
             EXPECT_EQ(registros(a, "75").size(), 3);
             // First in the list because the order is that of text, where "0100" comes before
             // "100". The code is filled with blanks on the right up to 14 places.
             EXPECT_EQ(campo(registros(a, "75").value(0), 19, 14), "0100          ");
         }},
        {"the inventory products come from the company's closing of the inventory date",
         "insert into estfech (estfechcod, estfechcadhorario, estfechempparcod, estfechdt) values"
         " (9002, '2026-01-02 08:00', 1, '2026-01-02');"
         "insert into estfechi values (9002, 101, 7, 7, 4, 4)",
         [](TOpcoesSintegra& o) {
             // Entries alone keep the exit's and the printer's products out of the file, so
             // product 101 could only get there from a closing.
             o.Lado = TLadoSintegra::Entrada;
             // Neither closing is of this day: one is of 31 December 2025, the other of 2 January
             // 2026.
             o.DataInventario = QDate(2024, 12, 31);
             o.Inventario.clear();
         },
         [&](const QByteArray& a) {
             // The grid's rows are what 74 is written from, and the case has emptied them.
             EXPECT_TRUE(registros(a, "74").isEmpty());
             EXPECT_EQ(registros(a, "75").size(), 1) << "no closing that day: the entry's product only";
         }},
        {"no inventory and no notes: the pairs of 74 and 75 with zero counts", "delete from nfi; delete from nf",
         [](TOpcoesSintegra& o) {
             // Without the notes the freight bill still gives its record 70, as it comes from a
             // table of its own.
             o.EnviarInventario = false;
             o.Lado = TLadoSintegra::Entrada;
         },
         [&](const QByteArray& a) {
             // The last three blocks: 74 and 75 with eight zeros each, then 99 with the total of
             // lines, 4, which counts the record 90 itself.
             EXPECT_EQ(registros(a, "90").value(0).mid(90, 30), "740000000075000000009900000004")
                 << "70 and 10, 11, 90";
         }},
        {"a grid row of zero quantity is left out of 74", nullptr,
         [](TOpcoesSintegra& o) { o.Inventario[0].Quantidade = 0; },
         [&](const QByteArray& a) {
             // ASSERT so that the next check is made on the one row left; the product code starts
             // at column 11.
             ASSERT_EQ(registros(a, "74").size(), 1);
             EXPECT_EQ(campo(registros(a, "74").value(0), 11, 3), "101");
             EXPECT_EQ(registros(a, "75").size(), 2) << "its product still listed from the stock closing";
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Caso);
        // The file is generated through this same connection, so it sees the case's changes before
        // any commit, and the rollback below gives the next case the fixture as it was.
        dbkuo().StartTransaction();
        if (c.Sql)
            dbkuo().Exec(QByteArray(c.Sql));
        // Taken afresh for each case, since Escolha changes it in place.
        TOpcoesSintegra o = opcoes();
        if (c.Escolha)
            c.Escolha(o);
        // An ASSERT that fails inside Conferir leaves only that function, so the rollback after it
        // is still reached.
        c.Conferir(gerar(o));
        dbkuo().Rollback();
    }
}

// Every product code of 54, 60D, 60I and 74 has its one record 75 (gerar checks it of every file): here a file of
// the second half of the month, of exits alone with the inventory, where the printer's import covers the whole
// month and describes a coupon's product the register does not know, and the grid holds a product of no closing
// and no taxation.
TEST_F(SintegraTest, EveryProductWrittenHasOneRecord75WhateverThePeriodAndTheSide)
{
    // Product 102 has no row in the closing or in the taxation and is sold as LT, so its record 75
    // must come from its own registration. P7 is the opposite: it is not registered, and only the
    // printer's import gives its NCM, description and unit.
    sql("insert into pro (procod, prodes, promarcascod, prosegcod, prodeppcod, proncm) values"
        " (102, 'OLEO', 1, 1, 1, '15079011');"
        "insert into unidade (uncod, undes) values ('LT', 'LATA') on conflict do nothing;"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) values (1020, 102, 'P', 'LATA', 'LT', 1);"
        "insert into sint75 (sint75_id, sint75_arqid, sint75_tip, sint75_dti, sint75_dtf, sint75_codpro,"
        " sint75_codncm, sint75_desc, sint75_un, sint75_aliqicms, sint75_percredbcicms, sint75_bcicmsst) values"
        " (1, 1, 75, '2026-11-01', '2026-11-30', 'P7', '22011000', 'AGUA ECF', 'UN', 18, 0, 0);"
        "insert into sint60i values (2, 1, 60, 'I', '2026-11-20', 'BE0912345678901', '2D', 101, 2, 'P7', 1, 2, 2,"
        " 18, 0.36, 'N');");
    struct Caso {
        const char* Caso;
        std::function<void(TOpcoesSintegra&)> Escolha;
        const char* Produtos; // code, NCM, description and unit of each record 75, in code order
    };
    const Caso casos[] = {
        {"exits alone", [](TOpcoesSintegra& o) { o.Lado = TLadoSintegra::Saida; },
         "100|10063021|ARROZ|UN;101|07133319|FEIJAO|UN;102|15079011|OLEO|LT;P7|22011000|AGUA ECF|UN"},
        {"both sides", {}, "100|10063021|ARROZ|UN;101|07133319|FEIJAO|UN;102|15079011|OLEO|LT;P7|22011000|AGUA ECF|UN"},
        // Entries alone write no records 60: the coupon's product has no record 75 either.
        {"entries alone", [](TOpcoesSintegra& o) { o.Lado = TLadoSintegra::Entrada; },
         "100|10063021|ARROZ|UN;101|07133319|FEIJAO|UN;102|15079011|OLEO|LT"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Caso);
        TOpcoesSintegra o = opcoes();
        // None of the three notes falls on or after the 15th, so the codes come from the printer's
        // day and the inventory alone. The import's description of P7 is dated from the 1st,
        // before this start, and must be found all the same.
        o.Inicio = QDateTime(QDate(2026, 11, 15), QTime(0, 0));
        // A third row, whose product no closing mentions: 74 is written from the rows given, and
        // 75 has to follow it.
        o.Inventario << TLinhaInventarioSintegra{QStringLiteral("102"), 1, 8, QStringLiteral("DF")};
        if (c.Escolha)
            c.Escolha(o);
        QStringList produtos;
        // Here mid counts from 0: the type and two dates take 18 characters, then come the code
        // (14), the NCM (8), the description (53) and the unit (6).
        for (const QString& l : registros(gerar(o), "75"))
            produtos << QStringList{l.mid(18, 14).trimmed(), l.mid(32, 8), l.mid(40, 53).trimmed(),
                                    l.mid(93, 6).trimmed()}
                            .join(u'|');
        // Sorted so that the case does not depend on the order in the file; digits come before
        // letters, which puts P7 last. A product written twice would stay in the list twice and
        // fail.
        produtos.sort();
        EXPECT_EQ(produtos.join(u';'), QString::fromLatin1(c.Produtos));
    }
}

// A printer's day whose totals and items carry tax situation codes in place of rates ("F" substitution, "N"
// non-incidence, "I" exempt, "CANC", "DESC"), imported from both the file and the printer's own report, comes back
// in the company's file as the printer wrote it, line for line; the "F" item's ICMS is not made up from the 12,00
// the rate column keeps for a code.
TEST_F(SintegraTest, APrintersSituationCodesAreWrittenBackAsImported)
{
    // Past the fixture's own rows.
    sql("select setval('seq_sint60m', 10), setval('seq_sint60a', 10), setval('seq_sint60d', 10),"
        " setval('seq_sint60i', 10), setval('seq_sint_ecf_arqid', 10)");
    // The serial number has 15 characters and its field 20.
    const QString serie = QStringLiteral("BE0912345678901").leftJustified(20);
    // Amounts are given as whole numbers without the decimal point, as they stand in the file:
    // n(3000, 12) is 30,00, and n(2000, 13) as a quantity is 2,000.
    const auto n = [](qint64 v, int largura) { return QString::number(v).rightJustified(largura, u'0'); };
    // The start shared by the printer's lines: type and subtype (3), date (8) and serial number
    // (20), 31 characters in all.
    const auto dia = [&](const char* tipo, const char* data) { return QLatin1String(tipo) + QLatin1String(data) + serie; };
    // Each way of importing has a day of its own, because the first one's rows are committed and
    // are still there when the second runs.
    for (const auto& [variante, data] : {std::pair{TVarianteSintegra::Arquivo, "20261121"},
                                         std::pair{TVarianteSintegra::Impressora, "20261122"}}) {
        SCOPED_TRACE(data);
        const QStringList linhas{
            dia("60M", data) + "0012D" + n(121, 6) + n(125, 6) + n(11, 6) + n(1, 3) + n(8150, 16) + n(1243717, 16) +
                QString(37, u' '),
            dia("60A", data) + "F   " + n(3000, 12) + QString(79, u' '),
            dia("60A", data) + "N   " + n(1000, 12) + QString(79, u' '),
            dia("60A", data) + "I   " + n(500, 12) + QString(79, u' '),
            dia("60A", data) + "CANC" + n(650, 12) + QString(79, u' '),
            dia("60A", data) + "DESC" + n(100, 12) + QString(79, u' '),
            dia("60A", data) + "1800" + n(3650, 12) + QString(79, u' '),
            dia("60D", data) + QStringLiteral("100").leftJustified(14) + n(2000, 13) + n(3000, 16) + n(3000, 16) +
                "F   " + n(0, 13) + QString(19, u' '),
            dia("60I", data) + "2D" + n(121, 6) + n(1, 3) + QStringLiteral("100").leftJustified(14) + n(2000, 13) +
                n(3000, 13) + n(3000, 12) + "F   " + n(0, 12) + QString(16, u' '),
            dia("60I", data) + "2D" + n(122, 6) + n(1, 3) + QStringLiteral("101").leftJustified(14) + n(1000, 13) +
                n(1000, 13) + n(0, 12) + "N   " + n(0, 12) + QString(16, u' '),
            dia("60I", data) + "2D" + n(123, 6) + n(1, 3) + QStringLiteral("101").leftJustified(14) + n(1000, 13) +
                n(650, 13) + n(0, 12) + "CANC" + n(0, 12) + QString(16, u' '),
            dia("60I", data) + "2D" + n(124, 6) + n(1, 3) + QStringLiteral("100").leftJustified(14) + n(1000, 13) +
                n(3650, 13) + n(3650, 12) + "1800" + n(657, 12) + QString(16, u' '),
        };
        const QString arquivo = m_pasta.filePath(QStringLiteral("ecf-%1.txt").arg(QLatin1String(data)));
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The last line ends with a line break too, as the others do.
        f.write((linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        f.close();
        dbkuo().StartTransaction();
        // The import returns how many lines it took: 12, that is one 60M, six 60A, one 60D and
        // four 60I. A smaller number would mean that a line with a code in place of the rate was
        // skipped.
        EXPECT_EQ(LerArquivoSintegra(dbkuo(), arquivo, variante), linhas.size());
        dbkuo().Commit();
        // Removed before the company's file is generated, so what is compared next can only have
        // come from the tables.
        QFile::remove(arquivo);
        QStringList escritas;
        // The file covers the whole month, so it also holds the fixture's day, the 20th, and on
        // the second pass the first day imported. The date after the three characters of the type
        // picks out this pass's lines.
        for (const QString& l : registros(gerar(opcoes()), "60"))
            if (l.mid(3, 8) == QLatin1String(data))
                escritas << l;
        // One text against another, so a missing, extra or displaced line fails as well as a
        // changed one.
        EXPECT_EQ(escritas.join(u'\n'), linhas.join(u'\n'));
    }
}

// Each case makes the run fail for a different reason and then checks three things: the exact
// message, the bytes of the earlier file and the contents of the folder. As a refused run would
// write to the same file name, writing straight over the old file would show up here.
TEST_F(SintegraTest, AValueThatCannotFitStopsTheRunAndLeavesThePreviousFile)
{
    // A good run made first, so that there is a file to lose.
    const QByteArray anterior = gerar(opcoes());
    const QString arquivo = m_pasta.filePath(QStringLiteral("Sintegra01-11-2026ate30-11-2026.txt"));
    struct Caso {
        const char* Sql;
        const char* Mensagem;
    };
    // In the first case each 99999999999,00 would fit in 13 digits, two of them decimals; their
    // sum plus the 3 of nfivldesprat on the first item, 200000000001,00, does not. Items 1 and 3
    // are chosen because they share a CFOP and rate and so add up in one record 50. The third case
    // sets a limit that notes do not have: the fixture's note 1234567 is accepted, while a freight
    // bill with the same number is refused.
    const Caso casos[] = {
        {"update nfi set nfivl = 99999999999 where nfinfcod = 2 and nfiseq in (1, 3)",
         "Nota 1234567 série 1, registro 50, campo \"Valor Total\": o valor 200000000001.00 não cabe em 13 "
         "dígitos."},
        {"update nfi set nfivldesc = -1 where nfinfcod = 1",
         "Nota 1001 série 1, registro 54, campo \"Desconto\": valor negativo (-1.00)."},
        {"update cfrete set cfrete_conhecimento = 1234567",
         "Conhecimento 1234567, registro 70, campo \"Número\": o valor 1234567 não cabe em 6 dígitos."},
        // A coupon's product neither registered nor described by the printer's import cannot have its record 75.
        {"update sint60i set sint60i_codpro = 'X9'",
         "O produto \"X9\" do registro 60I não tem cadastro nem registro 75 importado da impressora fiscal: o seu "
         "registro 75 não pode ser escrito."},
        // The setting is pasted into the statements: anything but a date column of the list is refused first.
        {"update conf set conf_sint_data_nf_sai = 'nfdtemi) or (1=1'",
         "A data das notas de saída configurada para o Sintegra (conf_sint_data_nf_sai = \"nfdtemi) or (1=1\") "
         "não é "
         "uma destas datas da nota: nfdtemi, nfdtsai, nfcadhorario, nfdtlan, nfefetdt, nfdemi, nfdsai, nfdlan."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Sql);
        dbkuo().StartTransaction();
        dbkuo().Exec(QByteArray(c.Sql));
        try {
            GerarArquivoSintegra(dbkuo(), opcoes());
            // Reached only if nothing was thrown; without it a run that wrongly succeeds would
            // pass unseen.
            ADD_FAILURE() << "generated";
        } catch (const std::exception& e) {
            // The whole text is compared, since it is what tells the user which document, record
            // and field to correct.
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.Mensagem));
        }
        // After the catch, so it runs whether the generation threw or not.
        dbkuo().Rollback();
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Compared byte by byte, as a file of the same name could have been rewritten with other
        // contents.
        EXPECT_EQ(f.readAll(), anterior) << "the previous file as it was";
        EXPECT_EQ(arquivosDaPasta(), QStringList{"Sintegra01-11-2026ate30-11-2026.txt"}) << "no partial file left";
    }
}

// Exercises the writer and the number formats without a database file in between, so a fault here
// can be told from one in the selection of notes.
TEST_F(SintegraTest, TheWriterRefusesALineOfAnotherWidth)
{
    QBuffer saida;
    saida.open(QIODevice::WriteOnly);
    TEscritorRegistrosFixos e(saida);
    // The line is only the two characters of the constant, far from the width of a record.
    EXPECT_THROW(e.Escrever(TRegistroFixo(QStringLiteral("11"), QStringLiteral("Empresa")).Constante("11")),
                 TErroRegistroFixo);
    // The width is checked before anything goes out: a refused line leaves no first part of itself
    // behind.
    EXPECT_TRUE(saida.data().isEmpty());
    // The checker of the tests' files sees a field out of its layout.
    EXPECT_FALSE(ConferirSintegra(QByteArray("11") + QByteArray(124, ' ') + "\r\n").isEmpty());
    // Halves away from zero, after the stored decimals' binary noise; a number's last six digits.
    TRegistroFixo r(QStringLiteral("50"));
    // 2.675 is held in binary as slightly less, and times 100 must still give 0268 and not 0267.
    // 0.0005 times 1000 is 0.5 and gives 01. Of 1234567 the last six digits stay, 234567.
    // "00.061-3" loses its punctuation and fills five places as 00613. The names and the "50" are
    // not part of the line.
    r.Numero("a", 2.675, 4, 100).Numero("b", 0.0005, 2, 1000).Final("c", 1234567, 6).Digitos("d", "00.061-3", 5);
    EXPECT_EQ(r.Linha(), "02680123456700613");
}

// A company that never chose the agreement code (a new installation's) takes the code of the layout in force:
// "3" on the screen and in record 10.
TEST_F(SintegraTest, ANewInstallationTakesTheAgreementCodeInForce)
{
    // Makes sure that the fixture starts with a stored choice, so that the null set next really is
    // the case of a company without one.
    EXPECT_EQ(valor("select confconvsintegra from conf where confempparcod = 1"), "2");
    sql("update conf set confconvsintegra = null where confempparcod = 1");
    const TConfiguracaoSintegra c = LerConfiguracaoSintegra(dbkuo(), 1);
    // The same position that the stored "2" stands for: counted from zero, it is the third item,
    // whose code is "3".
    EXPECT_EQ(c.Convenio, 2);
    // The QPointer becomes null if the form is destroyed by other means, and deleting null does
    // nothing, so the delete below cannot free it twice.
    QPointer<TFormSintegra> tela = new TFormSintegra;
    EXPECT_EQ(tela->ComboConvenio->currentText(), "3-Convênio ICMS xx/04");
    delete tela.data();
    TOpcoesSintegra o = opcoes();
    // Passes on the value read from the settings, so that the record is checked with what a new
    // installation really gets and not with the fixture's own 2.
    o.Convenio = c.Convenio;
    EXPECT_EQ(registros(gerar(o), "10").value(0).mid(123, 1), "3");
}

// The same month, driven through the screen's buttons. The screen takes its choices from the
// company's settings, so these are stored before a form is created, and the message boxes are
// answered by respostas, which has to be told the answer before the click that opens the box.
class FormSintegraTest : public SintegraTest {
protected:
    // Stores choices that match those of opcoes(): species NF, November 2026 and the temporary
    // folder. The 'N' in confsintegraparcial opens the screen with a start and an end date; tests
    // that want it by year and month store 'S' before they create the form.
    void SetUp() override
    {
        SintegraTest::SetUp();
        sql(QStringLiteral("update conf set confespsintegra = 'NF', confdirsintegra = '%1', confconvsintegra = '2',"
                           " confnatsintegra = '2', conffinsintegra = '0', confsintegraparcial = 'N',"
                           " confdtisintegra = '2026-11-01 00:00', confdtfsintegra = '2026-11-30 23:59:59',"
                           " confmodnfsintegra = '01', confmodnfdevsintegra = '01' where confempparcod = 1")
                .arg(m_pasta.path())
                .toUtf8()
                .constData());
    }
    // The stored choices as one text, to compare before and after a run. concat_ws leaves out null
    // columns together with their separator, so a setting that is null shifts the ones after it to
    // the left.
    QString configuracao()
    {
        return DatabaseTest::linhas(QStringLiteral("select concat_ws('|', confanosintegra, confmessintegra, "
                                                   "confdirsintegra, confespsintegra, confdtisintegra) from conf "
                                                   "where confempparcod = 1"));
    }
    // Answers as scripted; the message that ends a run is also shown in its real box, which must show the summary
    // the run worked out from its file, and pictured as "sintegra-resumo.png" (the picture of docs/sintegra.md).
    class TRespostasComRetrato : public ScriptedAnswers {
    public:
        // Called for each message box. Only the one announcing success is pictured; for the others
        // it is the scripted answer alone.
        int ExibirMensagem(TFormMens& janela, const TMensagemExibida& mensagem) override
        {
            if (mensagem.mensagem.startsWith(QStringLiteral("Arquivo gerado com sucesso"))) {
                // The box has to be visible and painted before the picture is taken, hence the
                // pass through the event loop.
                janela.show();
                QApplication::processEvents();
                // The box shows the message after the upper-cased login and a line end.
                FotografarTela(&janela, {.Textos = {{"Memo1", Sessao().Login.toUpper() + u'\n'
                                                                  + QString(mensagem.mensagem).replace("\r\n", "\n")}},
                                         .Arquivo = "sintegra-resumo.png"});
                // Hidden again before the answer is given, so the run goes on as it does after the
                // other messages.
                janela.hide();
            }
            // The scripted answer is given in both cases, so the picture changes nothing in what
            // the test records or returns.
            return ScriptedAnswers::ExibirMensagem(janela, mensagem);
        }
    } respostas;
};

// Follows one form through its two states, choosing and ready. A refusal of the month or of the
// folder leaves it ready to be corrected, a run that fails sends it back to choosing, and the
// settings are stored only by a run that succeeds.
TEST_F(FormSintegraTest, AnUnfinishedMonthAndAMissingFolderAreRefusedAndAFailureKeepsTheSettings)
{
    // confmessintegra counts months from zero, like the screen's list: 10 is November.
    sql("update conf set confsintegraparcial = 'S', confanosintegra = 2026, confmessintegra = 10");
    QPointer<TFormSintegra> tela = new TFormSintegra;
    MostrarAtiva(tela);
    EXPECT_TRUE(tela->ComboMes->isVisible());
    EXPECT_FALSE(tela->Dtini->isVisible());
    // Generating is only possible after tbNovo has made the screen ready.
    EXPECT_FALSE(tela->tbGerar->isEnabled());
    EXPECT_EQ(tela->DtInventario->date(), QDate(2025, 12, 31)) << "31 December before the start's year";

    // The server's month is not over: refused, and the screen stays ready.
    const QDate hoje = QDate::currentDate();
    // Today's own month is by definition unfinished, so this case holds on whatever day the test
    // runs.
    tela->EditAno->setValue(hoje.year());
    // January is item 0 of the list.
    tela->ComboMes->setCurrentIndex(hoje.month() - 1);
    tela->tbNovo->click();
    ASSERT_TRUE(tela->Pronto());
    // Queued before the click, because the box opens and is answered while the click is being
    // handled.
    respostas.Responder(mrOk);
    tela->tbGerar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "O arquivo somente pode ser gerado para um mês finalizado.");
    EXPECT_TRUE(tela->Pronto());
    // The refusal comes before any file is created.
    EXPECT_TRUE(arquivosDaPasta().isEmpty());

    // Esc when ready asks; No keeps it, Yes goes back to choosing.
    int tecla = Qt::Key_Escape;
    respostas.Responder(mrNo);
    tela->FormKeyDown(tecla, Qt::NoModifier);
    EXPECT_EQ(respostas.Ultima().mensagem, "Deseja realmente desistir da operação?");
    EXPECT_TRUE(tela->Pronto());
    // Set again so that the second call gets Escape whatever the first left in the variable.
    tecla = Qt::Key_Escape;
    respostas.Responder(mrYes);
    tela->FormKeyDown(tecla, Qt::NoModifier);
    EXPECT_FALSE(tela->Pronto());
    EXPECT_TRUE(tela->tbNovo->isEnabled());

    // November is over; a missing folder is refused.
    tela->EditAno->setValue(2026);
    // Item 10 is November, the month that holds the fixture's notes.
    tela->ComboMes->setCurrentIndex(10);
    // A path inside the temporary folder that the test does not create, so it is sure not to
    // exist.
    tela->EditLocal->setText(m_pasta.filePath(QStringLiteral("nao-existe")));
    tela->tbNovo->click();
    respostas.Responder(mrOk);
    tela->tbGerar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Local Inexistente.");

    // A failed run: its error shown, the settings as they were, the screen back to choosing.
    const QString antes = configuracao();
    sql("update cfrete set cfrete_conhecimento = 1234567");
    // No new click on tbNovo is needed: the missing folder was refused with the screen still
    // ready.
    tela->EditLocal->setText(m_pasta.path());
    respostas.Responder(mrOk);
    tela->tbGerar->click();
    // The screen puts its own sentence first and then the writer's message, which names the
    // document at fault.
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith("Ocorreu erro na geração do arquivo.\r\nConhecimento 1234567"))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(configuracao(), antes);
    EXPECT_FALSE(tela->Pronto());
    EXPECT_TRUE(arquivosDaPasta().isEmpty());

    // A good one stores them.
    sql("update cfrete set cfrete_conhecimento = 4501");
    // Needed this time, as the failed run took the screen out of the ready state.
    tela->tbNovo->click();
    respostas.Responder(mrOk);
    tela->tbGerar->click();
    // It ends with what the file holds: its name, its folder, its notes and its lines per record type.
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith("Arquivo gerado com sucesso em " + m_pasta.path()
                                                       + "\r\nArquivo: Sintegra01-11-2026ate30-11-2026.txt\r\nPasta: "
                                                       + m_pasta.path() + "\r\nNotas: "))
        << respostas.Ultima().mensagem.toStdString();
    // The number of 50 lines is left open, while 10, 11 and 90 must appear once each. The $ after
    // the count of 90 makes it the end of the message.
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QRegularExpression("\r\nRegistros: 10: 1, 11: 1, 50: \\d+, .*90: 1$")))
        << respostas.Ultima().mensagem.toStdString();
    // The year, the month counted from zero, the folder and the species. Only the beginning is
    // compared, so the start date that follows is not part of this check.
    EXPECT_TRUE(configuracao().startsWith(QStringLiteral("2026|10|%1|NF|").arg(m_pasta.path())))
        << configuracao().toStdString();
    EXPECT_EQ(QFileInfo(tela->UltimoArquivo()).fileName(), "Sintegra01-11-2026ate30-11-2026.txt");
    delete tela.data();
}

// The species picks the notes: an empty one is refused before anything is written, naming where species are
// registered; one that no operation has gives a file of the company's records alone, and the run says so instead of
// a success.
TEST_F(FormSintegraTest, AnEmptySpeciesIsRefusedAndARunWithNoNotesSaysSo)
{
    // Month mode with November 2026, so that the period is a finished one with notes and only the
    // species can be the reason for finding none.
    sql("update conf set confsintegraparcial = 'S', confanosintegra = 2026, confmessintegra = 10");
    QPointer<TFormSintegra> tela = new TFormSintegra;
    MostrarAtiva(tela);
    tela->EditLocal->setText(m_pasta.path());
    tela->EditEspecie->clear();
    tela->tbNovo->click();
    respostas.Responder(mrOk);
    tela->tbGerar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, MensagemEspecieSintegraVazia());
    // The line above compares the message with the function that makes it and would accept any
    // text; this one requires the name of the place where species are registered.
    EXPECT_TRUE(respostas.Ultima().mensagem.contains("Operações da Nota Fiscal"));
    EXPECT_TRUE(arquivosDaPasta().isEmpty());
    EXPECT_TRUE(tela->Pronto()) << "the clerk types the species and generates again";

    // Typed key by key, in small letters; the message is expected to show "ZZ". The screen is
    // still ready after the refusal, so tbNovo is not clicked again.
    QTest::keyClicks(tela->EditEspecie, "zz");
    respostas.Responder(mrOk);
    tela->tbGerar->click();
    const QString m = respostas.Ultima().mensagem;
    // The file was written, but the box is a warning, so that a clerk does not take it for an
    // ordinary success.
    EXPECT_EQ(respostas.Ultima().tipo, quint8(tmAdvertencia));
    EXPECT_TRUE(m.startsWith("Arquivo gerado sem nenhuma nota: nenhuma operação da espécie \"ZZ\" no período.\r\n"
                             "Arquivo: Sintegra01-11-2026ate30-11-2026.txt\r\n"))
        << m.toStdString();
    EXPECT_TRUE(m.contains("\r\nNotas: 0\r\nRegistros: 10: 1, 11: 1, ")) << m.toStdString();
    // Types without lines are left out of the list and not shown with a zero. The space before 50
    // keeps the search from matching the end of a longer number.
    EXPECT_FALSE(m.contains(" 50: ")) << m.toStdString();
    delete tela.data();
}

// Follows a changed quantity from the grid through its totals to record 74, and then checks that
// the change went into the file alone.
TEST_F(FormSintegraTest, AnInventoryRowEditedFromTwoToThreeChangesRecord74)
{
    QPointer<TFormSintegra> tela = new TFormSintegra;
    MostrarAtiva(tela);
    EXPECT_TRUE(tela->Dtini->isVisible()) << "period mode";
    EXPECT_EQ(tela->ComboNat->currentText(), "Entrada / Saída");
    // Ticked before tbNovo, which is the click after which the grid is found loaded.
    tela->cbEnviarInv->setChecked(true);
    tela->tbNovo->click();
    // The number of rows, not of units, which would be 7. The total beside it is 2 x 10 + 5 x 4 =
    // 40,00.
    EXPECT_EQ(tela->lbQtde->text(), "2");
    EXPECT_EQ(tela->lbValotTotal->text(), "40,00");
    // Rows are neither inserted nor deleted.
    const int linhasAntes = tela->QInvPro.RecordCount();
    // The grid's rows come from the closing; a clerk may correct them but not change which
    // products there are.
    EXPECT_ANY_THROW(tela->QInvPro.Append());
    EXPECT_ANY_THROW(tela->QInvPro.Delete());
    EXPECT_EQ(tela->QInvPro.RecordCount(), linhasAntes);

    ASSERT_TRUE(tela->QInvPro.Locate(QStringLiteral("procod"), 100));
    EXPECT_EQ(tela->QInvPro[u"vl_item"].AsFloat(), 20);
    tela->QInvPro.Edit();
    // Only the quantity is set. The row's value follows from the unit cost when the row is posted,
    // 3 x 10 = 30, and the total on the screen with it, 30 + 20 = 50,00.
    tela->QInvPro[u"qtde"].SetAsFloat(3);
    tela->QInvPro.Post();
    EXPECT_EQ(tela->QInvPro[u"vl_item"].AsFloat(), 30);
    EXPECT_EQ(tela->lbValotTotal->text(), "50,00");
    // The tab with the grid has to be the current one for the picture.
    tela->PageControl1->setCurrentIndex(1);
    FotografarTela(tela, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"lbValotTotal", "50,00"}, {"lbQtde", "2"}}});
    respostas.Responder(mrOk);
    tela->tbGerar->click();
    // An empty path means that the run did not finish; the messages shown so far are printed, as
    // they say why.
    ASSERT_FALSE(tela->UltimoArquivo().isEmpty()) << respostas.TextosMensagens().join(u'|').toStdString();
    // Read from the path the screen gives and not through gerar, which would generate from
    // opcoes() and miss the edit. That is why the layout check is repeated here.
    QFile f(tela->UltimoArquivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray arquivo = f.readAll();
    EXPECT_EQ(ConferirSintegra(arquivo).join(u'|'), QString());
    const QStringList l74 = registros(arquivo, "74");
    ASSERT_EQ(l74.size(), 2);
    // The code in 14 places, the quantity in 13 with three decimals and the value in 13 with two:
    // 0000000003000 twice, once as 3,000 and once as 30,00.
    EXPECT_EQ(l74[0].mid(10, 40), "100           00000000030000000000003000");
    // The row that was not edited keeps its 5,000 and 20,00.
    EXPECT_EQ(l74[1].mid(10, 40), "101           00000000050000000000002000");
    EXPECT_EQ(DatabaseTest::linhas(QStringLiteral("select estfechiqtde::int from estfechi where estfechiestfechcod = "
                                                  "9001 and estfechiprocod = 100")),
              "2")
        << "the stock closing as it was";
    delete tela.data();
}

} // namespace
