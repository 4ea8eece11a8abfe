// The fiscal confrontation: book files written here from the books' column positions (the entries book and the
// exits book in "PRN", the exits book saved from the RTF layouts) against a fixture month of two companies'
// invoices and freight bills; the critique reports compared with golden files checked by hand; the readers', the
// database side's and the comparison's cases as tables; the screen offscreen.
#include "fiscalbooks/confrontation/CriticasConfronto.h"
#include "fiscalbooks/confrontation/LeitoresBanco.h"
#include "fiscalbooks/confrontation/LeitoresLivro.h"
#include "fiscalbooks/confrontation/UnFrmConfrontoFiscal.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/GoldenTeste.h"
#include "tests/support/LivroFiscalTeste.h"
#include "tests/support/MenuTeste.h"
#include "tests/support/ScriptedAnswers.h"

#include "framework/data/EventosTexto.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/ImpressaoTexto.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Each pair gives the 1-based column where a text starts. A largura above 0 also fixes the length
// of the line, which matters because the readers choose where to look for the values by how long
// the note line is.
QString L(std::initializer_list<std::pair<int, QString>> campos, int largura = 0) { return LinhaColunas(campos, largura); }
// Gives the last column of a text instead of its first, so amounts stay right-aligned whatever
// their length. "150,00" ending at column 72 takes columns 67 to 72.
std::pair<int, QString> Ate(int fim, const QString& texto) { return AteColuna(fim, texto); }

// ---- the books of November 2026 --------------------------------------------------------------------------------

QStringList LivroEntradas()
{
    return {
        L({{1, "FOLHA  0001"}, {20, "REGISTRO DE ENTRADAS"}, {56, "11/26"}}),
        L({{1, "DATA  ESP SERIE NUMERO   EMITENTE"}}),
        // 1001: the values on the next line (the note line is 94 long).
        L({{1, "05/11"}, {20, "1"}, {24, "001001"}, {40, "44555666/0001-77"}, Ate(72, "150,00"), {78, "1102"},
           {93, "1"}},
          94),
        L({Ate(111, "150,00"), {112, "12,00"}, Ate(131, "18,00")}),
        QStringLiteral("----------------------------------------"),
        // 1003: the values further on the same line; the ICMS one cent above the invoice's.
        L({{1, "10/11"}, {20, "1"}, {24, "001003"}, {40, "44555666/0001-77"}, Ate(72, "200,00"), {78, "1102"},
           {93, "1"}, Ate(205, "200,00"), {206, "12,00"}, Ate(225, "24,01")}),
        QStringLiteral("OBSERVACAO: SEM OBSERVACOES"),
        // 1004: a consumer's note the database does not have, its CPF punctuated, exempt on the next line.
        L({{1, "12/11"}, {20, "1"}, {24, "001004"}, {40, "123.456.789-01"}, Ate(72, "30,00"), {78, "1102"},
           {93, "2"}},
          94),
        L({Ate(111, "30,00")}),
        QStringLiteral("----------------------------------------"),
        // The freight bill 500 of a carrier whose CNPJ starts with two zeros.
        L({{1, "15/11"}, {20, "U"}, {24, "000500"}, {40, "00123456/0001-90"}, Ate(72, "80,00"), {78, "1353"},
           {93, "1"}, Ate(205, "80,00"), {206, "12,00"}, Ate(225, "9,60")}),
        QStringLiteral("----------------------------------------"),
        L({{25, "TOTAL DO PERIODO"}, Ate(72, "460,00")}),
        // Past the total: never read.
        L({{1, "30/11"}, {20, "1"}, {24, "001099"}, {40, "44555666/0001-77"}, Ate(72, "9,00"), {78, "1102"}}),
    };
}

// An exits "PRN" note line.
QString NotaSaida(int numero, const char* valor, int cfop, const char* base, const char* aliquota, const char* icms,
                  const char* isento, const char* outros)
{
    // The series is fixed at "1", the series of the fixture's invoices, so a note of this book
    // differs from its invoice just in what a case sets on purpose.
    return NotaSaidaPrn(numero, QStringLiteral("1"), QString::fromLatin1(valor), cfop, QString::fromLatin1(base),
                        QString::fromLatin1(aliquota), QString::fromLatin1(icms), QString::fromLatin1(isento),
                        QString::fromLatin1(outros));
}

// The expected result of each note follows from the fixture. 2001 agrees with its invoice: base
// 100 plus others 50 make 150, and 17 % of 100 is 17. 2002 is worth 200,00 in the database against
// 200,01 here, and 2004 has no invoice. 2003 exists in the database and is left out of this book.
QStringList LivroSaidasPrn()
{
    // The FOLHA line must stay first, because the refusal case removes it with mid(1) to get a
    // book without a month.
    return {
        L({{1, "FOLHA 001"}, {24, "REGISTRO DE SAIDAS"}, {60, "11/26"}}),
        QStringLiteral("ESP  SER NUMERO"),
        NotaSaida(2001, "150,00", 5102, "100,00", "17,00", "17,00", "0,00", "50,00"),
        NotaSaida(2002, "200,01", 6102, "200,00", "12,00", "24,00", "0,00", "0,00"), // a cent above
        NotaSaida(2004, "10,00", 5102, "10,00", "17,00", "1,70", "0,00", "0,00"),   // not in the database
        L({{1, "CF   1"}, {10, "000120"}, Ate(72, "60,00")}), // not a note line
        TotalPeriodo(),
    };
}

// The exits book saved from the RTF layouts: a heading of 36 lines, the last one the month; one cell a line.
QStringList LivroSaidasRtf()
{
    // The reader reports an unrecognised record by its line in the file, so the number of cells
    // written here is part of what a test expects. Adding or dropping a cell before 002009 changes
    // the "Linha 76" of that message.
    QStringList l;
    for (int i = 1; i < 36; ++i)
        l << (i == 3 ? QStringLiteral("LIVRO REGISTRO DE SAÍDAS") : QString());
    // This layout carries the year in four digits, unlike the "11/26" of the PRN heading.
    l << QStringLiteral("11/2026");
    // A kind A record is species, series, number, day, state, value, CFOP, base, rate and ICMS,
    // then a closing cell. The closing cell varies on purpose: dashes here, "0001" after 2002 and
    // "A transportar" after the coupon range.
    l << "NF" << "1" << "002001" << "10" << "DF" << "150,00" << "5102" << "100,00" << "17,00" << "17,00"
      << "----------"; // kind A
    l << "NF" << "1" << "002002" << "11" << "GO" << "200,01" << "6102" << "200,00" << "12,00" << "24,00"
      << "0001"; // kind A, a cent above
    // A cancelled record has no amounts: the CFOP follows the state directly and the cancellation
    // mark stands where the amounts would begin.
    l << "NF" << "1" << "002005" << "12" << "DF" << "5102" << "***CANCELADA***" << "----------"; // kind D
    // One record stands for three coupons. Its 60,00 is the sum of invoices 120, 121 and 122 of
    // the fixture, at 20 each.
    l << "CF" << "1" << "000120-000122" << "15" << "DF" << "60,00" << "5102" << "60,00" << "A transportar"; // B
    // "XX" stands where the day should be, so the record fits no kind. The 2004 record after it
    // shows that the reader finds its place again and goes on.
    l << "NF" << "1" << "002009" << "XX" << "----------"; // of no kind
    l << "NF" << "1" << "002004" << "16" << "DF" << "10,00" << "5102" << "10,00" << "17,00" << "1,70"
      << "----------";
    // The cells after the total look like the start of another record, 2099, so reading past the
    // end of the book would show up as an extra record.
    l << "TOTAL GERAL" << "NF" << "1" << "002099";
    return l;
}

// The same book printed by heading: 2001's two rates stand in one line, at the first item's rate; 2002 printed
// under series 2.
QStringList LivroSaidasRtfCabecalho()
{
    // The series is the cell just before the number, hence the index minus one. With series 2 in
    // the book and 1 in the database, 2002 has to be matched by something looser than the full
    // key.
    QStringList l = LivroSaidasRtf();
    l[l.indexOf("002002") - 1] = QStringLiteral("2");
    return l;
}

// Holds one month of two companies' documents, rebuilt before each test, and a temporary folder
// for the books. Tests write a book with Arquivo, run a reader or the whole confrontation with
// contexto, and read the report back with Ler. Some tests change rows with further SQL before
// reading, so an expected figure may come from the test's own update and not from SetUp.
class ConfrontoFiscalTest : public CadastroTest {
protected:
    // Each document is there for one rule. 1007 is dated 1 December, one day past the period. The
    // cancelled 1002 and 2005 carry status EX. The freight bill 500 was issued on the 14th and
    // entered on the 15th. Changing a date, status or amount here affects the golden reports as
    // well as the tables.
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // The two clients have home and delivery towns crossed: 70 lives in GO and receives in DF,
        // 71 the reverse. Reading the wrong town would therefore give the wrong state for both.
        // Party 72 has no municipality, for the case where the state cannot be found.
        sql("insert into mun (muncod, mundes, munufsigla, muncodibge) values (99001, 'BRASILIA', 'DF', '5300108'),"
            " (99002, 'GOIANIA', 'GO', '5208707') on conflict do nothing;"
            "insert into par (parcod, pardes, parcnpjcpf, parmuncod) values"
            " (60, 'FORNECEDOR UM', '44555666000177', 99001), (61, 'TRANSPORTADORA', '00123456000190', 99002),"
            " (70, 'CLIENTE DF', '12345678901', 99002), (71, 'CLIENTE GO', '55666777000188', 99001),"
            " (72, 'SEM MUNICIPIO', '99888777000166', null);"
            // 70 lives in GO but takes its goods in DF: the book's state is the delivery's.
            "insert into cli (cliparcod, climuncodent) values (70, 99001), (71, 99002);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values"
            " (910, 'COMPRA', 'E', 'A', 'CO', 'GC', 'NF'), (920, 'VENDA', 'S', 'A', 'VE', 'GC', 'NF')"
            " on conflict do nothing;");
        // Entries: 1001 of two items, 1002 cancelled, 1003, 1005 not in the book, 1007 of December; 1006 and the
        // freight bill 501 of company 2. Exits: 2001 at 17 % and 0 %, 2002, 2003 not in the book, 2005
        // cancelled, 120 to 122 the coupons a range record sums; 2006 of company 2.
        sql("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfespecie, nfdlan, nfvl)"
            " values"
            " (1, 1, 60, 1001, '1', 910, 'FT', 'NF', '2026-11-05', 150),"
            " (2, 1, 60, 1002, '1', 910, 'EX', 'NF', '2026-11-06', 70),"
            " (3, 1, 60, 1003, '1', 910, 'FT', 'NF', '2026-11-10', 200),"
            " (4, 1, 60, 1005, '1', 910, 'FT', 'NF', '2026-11-20', 40),"
            " (5, 1, 60, 1007, '1', 910, 'FT', 'NF', '2026-12-01', 40),"
            " (6, 2, 60, 1006, '1', 910, 'FT', 'NF', '2026-11-21', 90),"
            " (11, 1, 70, 2001, '1', 920, 'FT', 'NF', '2026-11-10', 150),"
            " (12, 1, 71, 2002, '1', 920, 'FT', 'NF', '2026-11-11', 200),"
            " (13, 1, 70, 2003, '1', 920, 'FT', 'NF', '2026-11-12', 80),"
            " (14, 1, 70, 2005, '1', 920, 'EX', 'NF', '2026-11-12', 99),"
            " (15, 1, 70, 120, '1', 920, 'FT', 'NF', '2026-11-15', 20),"
            " (16, 1, 70, 121, '1', 920, 'FT', 'NF', '2026-11-15', 20),"
            " (17, 1, 70, 122, '1', 920, 'FT', 'NF', '2026-11-15', 20),"
            " (18, 2, 70, 2006, '1', 920, 'FT', 'NF', '2026-11-15', 30);"
            "insert into nfi (nfinfcod, nfinfempparcod, nfiseq, nfiprocod, nficfopcod, nfivl, nfibcicms, nfialiqicms,"
            " nfivlisento, nfivloutros) values"
            " (1, 1, 1, 100, 1102, 100, 100, 12, 0, 0), (1, 1, 2, 101, 1102, 50, 50, 12, 0, 0),"
            " (2, 1, 1, 100, 1102, 70, 70, 12, 0, 0), (3, 1, 1, 100, 1102, 200, 200, 12, 0, 0),"
            " (4, 1, 1, 100, 1102, 40, 40, 12, 0, 0), (5, 1, 1, 100, 1102, 40, 40, 12, 0, 0),"
            " (6, 2, 1, 100, 1102, 90, 90, 12, 0, 0),"
            " (11, 1, 1, 100, 5102, 100, 100, 17, 0, 0), (11, 1, 2, 101, 5102, 50, 0, 0, 0, 50),"
            " (12, 1, 1, 100, 6102, 200, 200, 12, 0, 0), (13, 1, 1, 100, 5102, 80, 80, 17, 0, 0),"
            " (14, 1, 1, 100, 5102, 99, 99, 17, 0, 0),"
            " (15, 1, 1, 100, 5102, 20, 0, 0, 0, 20), (16, 1, 1, 100, 5102, 20, 0, 0, 0, 20),"
            " (17, 1, 1, 100, 5102, 20, 0, 0, 0, 20), (18, 2, 1, 100, 5102, 30, 30, 17, 0, 0);"
            "insert into cfrete (cfrete_id, cfrete_empparcod, cfrete_conhecimento, cfrete_serie, cfrete_dlan,"
            " cfrete_demi, cfrete_cfop, cfrete_fornecedor_cod, cfrete_comp_totalserv, cfrete_comp_bcicms,"
            " cfrete_comp_aliqicms, cfrete_comp_vicms, cfrete_comp_isento, cfrete_comp_outros) values"
            " (1, 1, 500, 'U', '2026-11-15', '2026-11-14', '1353', 61, 80, 80, 12, 9.6, 0, 0),"
            " (2, 2, 501, 'U', '2026-11-16', '2026-11-16', '1353', 61, 55, 55, 12, 6.6, 0, 0);");
        // Company 2's documents have the same parties, series and month as company 1's, so the
        // company filter alone keeps 1006, 2006 and freight bill 501 out of the results.
        contexto.Empresa = 1;
    }

    // The lines written to a file of the test's folder, in Windows-1252 with CR LF, as the office hands them over.
    QString Arquivo(const char* nome, const QStringList& linhas)
    {
        const QString caminho = m_pasta.filePath(QString::fromLatin1(nome));
        // A failed write is recorded here and the path is still returned, so the test goes on and
        // may show a second failure when the book is read.
        EXPECT_TRUE(GravarLivroFiscal(caminho, linhas));
        return caminho;
    }
    QByteArray Ler(const QString& caminho)
    {
        // Opened without text mode, so the golden comparison sees the report's bytes as written,
        // line breaks and code page included. If the file cannot be opened, the result is an empty
        // array.
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        return f.readAll();
    }

    TContextoConfronto contexto;
    // Belongs to the fixture object, so each test has its own folder, removed with its books when
    // the test ends.
    QTemporaryDir m_pasta;
};

QString Golden(const char* nome) { return CaminhoFonte(TAVOREN_GOLDEN) + "/" + QString::fromLatin1(nome); }

// ---- the whole runs against the golden reports ------------------------------------------------------------------

TEST_F(ConfrontoFiscalTest, EachConfrontationWritesItsCritiqueReport)
{
    // Must exist before the first run: the paths the confrontation opens are collected in its
    // abertos list.
    AbridorArquivos abridor;
    struct Caso {
        TLadoConfronto lado;
        TLayoutConfronto layout;
        const char* arquivo;
        QStringList linhas;
        const char* golden;
    };
    // The three exits runs write to the same report name on the desktop, each replacing the one
    // before. The report therefore has to be read and checked inside the loop, before the next
    // run.
    const Caso casos[] = {
        {TLadoConfronto::Entradas, TLayoutConfronto::Prn, "entradas.PRN", LivroEntradas(), "Critica_entradas_prn.txt"},
        {TLadoConfronto::Saidas, TLayoutConfronto::Prn, "saidas.PRN", LivroSaidasPrn(), "Critica_saidas_prn.txt"},
        {TLadoConfronto::Saidas, TLayoutConfronto::RtfItens, "saidas.TXT", LivroSaidasRtf(),
         "Critica_saidas_rtf_itens.txt"},
        {TLadoConfronto::Saidas, TLayoutConfronto::RtfCabecalho, "cabecalho.TXT", LivroSaidasRtfCabecalho(),
         "Critica_saidas_rtf_cabecalho.txt"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        const TResultadoConfronto r = ExecutarConfrontoFiscal(contexto, c.lado, c.layout, Arquivo(c.arquivo, c.linhas));
        EXPECT_EQ(r.Periodo.Inicio, QDate(2026, 11, 1));
        EXPECT_EQ(r.Periodo.Fim, QDate(2026, 11, 30));
        EXPECT_EQ(r.Relatorio, ObterPastaDesktop() + (c.lado == TLadoConfronto::Entradas
                                                          ? "/Critica - Notas de Entrada.txt"
                                                          : "/Critica - Notas de Saida.txt"));
        // value() gives an empty string for an index out of range, so a run that opened nothing
        // fails this comparison instead of reading outside the list.
        EXPECT_EQ(abridor.abertos.value(abridor.abertos.size() - 1), r.Relatorio) << "opened in the editor";
        ConferirGoldenEscrito(Ler(r.Relatorio), Golden(c.golden));
        // Another company's invoice or freight bill is never reported.
        const QString texto = TextoDeWindows1252(Ler(r.Relatorio));
        // Looks for the number as a whole cell, centred in nine characters between bars: 1006 is
        // searched as "|  1006   |". A bare "501" could also match digits inside an amount or a
        // CNPJ.
        for (const char* outra : {"1006", "501", "2006"})
            EXPECT_FALSE(texto.contains(u'|' + AlinharTexto(QLatin1String(outra), 9, u'c', false) + u'|')) << outra;
    }
}

// Covers the clean result: with one invoice in the database and the same invoice in the book, the
// report still has to be written, with its heading and its closing line.
TEST_F(ConfrontoFiscalTest, NothingDifferentGivesTheHeadingAndTheEndOnly)
{
    AbridorArquivos abridor;
    // Leaves just invoice 2002. The book below gives it at 200,00, the database's own value, and
    // not at the 200,01 of the standard book.
    sql("delete from nfi where nfinfcod <> 12; delete from nf where nfcod <> 12;");
    const QString caminho = Arquivo("uma.PRN", {L({{1, "FOLHA"}, {60, "11/26"}}),
                                                NotaSaida(2002, "200,00", 6102, "200,00", "12,00", "24,00",
                                                          "0,00", "0,00")});
    const TResultadoConfronto r = ExecutarConfrontoFiscal(contexto, TLadoConfronto::Saidas, TLayoutConfronto::Prn,
                                                          caminho);
    EXPECT_TRUE(r.Criticas.Vazia());
    const QStringList linhas = TextoDeWindows1252(Ler(r.Relatorio)).split(QStringLiteral("\r\n"));
    // The text ends with a line break, so split leaves an empty last element. Indexes 0 to 4 are
    // the heading, 5 the blank, 6 the closing line and 7 that empty element.
    ASSERT_EQ(linhas.size(), 8) << "five heading lines, a blank, the end and the last line break";
    EXPECT_EQ(linhas[1].trimmed(), "ANALISE DAS NOTAS DE SAIDA");
    EXPECT_EQ(linhas[2], "Período avaliado: 01/11/2026 ate 30/11/2026");
    EXPECT_EQ(linhas[6].trimmed(), "================= FIM =================");
}

// Each case stops at a different point: no file given, no period found, a period that is not a
// month, a note without a party, and a file that does not exist. In each, the refusal has to come
// before a report is opened.
TEST_F(ConfrontoFiscalTest, RefusalsLeaveNoReport)
{
    AbridorArquivos abridor;
    // The files are written while this table is being built, so they all exist before the first
    // case runs. In the bad month case the two-digit year is completed before the check, which is
    // why "AB/26" comes back as "AB/2026". The last case puts a valid note line under a valid
    // heading and leaves out just the document in columns 40 to 55.
    const struct {
        TLadoConfronto lado;
        TLayoutConfronto layout;
        QString caminho;
        const char* mensagem;
    } casos[] = {
        {TLadoConfronto::Entradas, TLayoutConfronto::Prn, QString(), "Escolha o arquivo do livro fiscal a confrontar."},
        {TLadoConfronto::Entradas, TLayoutConfronto::Prn, Arquivo("sem-folha.PRN", {LivroEntradas().mid(1)}),
         "Periodo Não Encontrado.\nO arquivo não tem a linha \"FOLHA\" com o mês do livro."},
        {TLadoConfronto::Saidas, TLayoutConfronto::Prn, Arquivo("sem-folha-saidas.PRN", {LivroSaidasPrn().mid(1)}),
         "Periodo Não Encontrado.\nO arquivo não tem a linha \"FOLHA\" com o mês do livro."},
        {TLadoConfronto::Saidas, TLayoutConfronto::RtfCabecalho, Arquivo("sem-mes.TXT", {LivroSaidasRtf().mid(1)}),
         "Periodo Não Encontrado.\nO arquivo não tem a linha do mês do livro (mm/aaaa)."},
        {TLadoConfronto::Entradas, TLayoutConfronto::Prn, Arquivo("mes-ruim.PRN", {L({{1, "FOLHA"}, {56, "AB/26"}})}),
         "Linha 1 do arquivo: o período \"AB/2026\" não é um mês válido."},
        {TLadoConfronto::Entradas, TLayoutConfronto::Prn,
         Arquivo("sem-cnpj.PRN", {L({{1, "FOLHA"}, {56, "11/26"}}), L({{1, "05/11"}, {20, "1"}, {24, "001001"}})}),
         "Linha 2 do arquivo: não há CNPJ ou CPF nas colunas 40 a 55."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Recusa runs the call and hands back the text of the refusal, so the whole message the
        // user would read is compared, line breaks and accents included.
        EXPECT_EQ(Recusa([&] { ExecutarConfrontoFiscal(contexto, c.lado, c.layout, c.caminho); }),
                  QString::fromUtf8(c.mensagem));
    }
    // Just the opening words are checked here, since the rest of the message is not fixed by this
    // test.
    EXPECT_NE(Recusa([&] {
                  ExecutarConfrontoFiscal(contexto, TLadoConfronto::Saidas, TLayoutConfronto::Prn,
                                          m_pasta.filePath("nao-existe.PRN"));
              }).indexOf("Não foi possível abrir o arquivo"),
              -1);
    EXPECT_TRUE(abridor.abertos.isEmpty());
}

// ---- the entry list ----------------------------------------------------------------------------------------------

TEST_F(ConfrontoFiscalTest, TheListFindsTheNewestEntryOfAKeyAndTheApproximateLevelsInOrder)
{
    // Checks the two keys side by side on the same pair of lines, which differ in rate, amounts
    // and CNPJ. The exits key includes the rate and keeps them apart. The entries key leaves the
    // rate out and sums them.
    TListaLancamentos lista;
    TLancamentoLivro a;
    a.numero = 10, a.serie = "1", a.parceiro = 70, a.empresa = 1, a.codigoCfop = 5102, a.aliquota = 17;
    a.valorContabil = 100, a.icms = 17, a.cnpj = "1";
    TLancamentoLivro b = a;
    b.aliquota = 12, b.valorContabil = 50, b.icms = 6, b.cnpj = "2";
    lista.Acumular(TChaveLancamento::Saidas, a);
    lista.Acumular(TChaveLancamento::Saidas, b);
    ASSERT_EQ(lista.Quantidade(), 2) << "under the exits key two rates stay two entries";
    EXPECT_EQ(lista.Item(0).aliquota, 12) << "newest first";
    // The repeated line is added to the entry it matches, 100 + 100 = 200, and that entry stays at
    // index 1. Summing does not move an entry to the front.
    lista.Acumular(TChaveLancamento::Saidas, a);
    EXPECT_EQ(lista.Item(1).valorContabil, 200);

    // Under the entries key the second line goes into the first: 100 + 50 = 150 of value and 17 +
    // 6 = 23 of ICMS. Fields that are not amounts keep what the first line brought, so the rate of
    // a summed entry need not explain its ICMS.
    TListaLancamentos cabecalho;
    cabecalho.Acumular(TChaveLancamento::Entradas, a);
    cabecalho.Acumular(TChaveLancamento::Entradas, b);
    ASSERT_EQ(cabecalho.Quantidade(), 1);
    EXPECT_EQ(cabecalho.Item(0).valorContabil, 150);
    EXPECT_EQ(cabecalho.Item(0).icms, 23);
    EXPECT_EQ(cabecalho.Item(0).aliquota, 17) << "the rate, CNPJ and the rest are the first line's";
    EXPECT_EQ(cabecalho.Item(0).cnpj, "1");

    // Each level of the approximate lookup, from the key down to the number alone.
    const struct {
        const char* caso;
        double aliquota;
        int cfop, empresa, parceiro;
        const char* serie;
        int numero;
        double achado; // the accounting value of the entry found; 0 none
    } niveis[] = {
        {"the key", 12, 5102, 1, 70, "1", 10, 50},   {"without the rate", 7, 5102, 1, 70, "1", 10, 50},
        {"without the CFOP", 7, 6102, 1, 70, "1", 10, 50}, {"without the company", 7, 6102, 2, 70, "1", 10, 50},
        {"without the party", 7, 6102, 2, 71, "1", 10, 50}, {"the number alone", 7, 6102, 2, 71, "2", 10, 50},
        {"another number", 7, 6102, 2, 71, "2", 11, 0},
    };
    // A fresh list is needed because the first one already holds the entry summed to 200, and the
    // values here are what tell the two entries apart.
    TListaLancamentos l;
    l.Acumular(TChaveLancamento::Saidas, a);
    l.Acumular(TChaveLancamento::Saidas, b);
    for (const auto& n : niveis) {
        SCOPED_TRACE(n.caso);
        TLancamentoLivro m = a;
        // The row's fields are laid over a copy of the first entry, so what the row does not name
        // stays equal to the stored lines.
        m.aliquota = n.aliquota, m.codigoCfop = n.cfop, m.empresa = n.empresa, m.parceiro = n.parceiro,
        m.serie = n.serie, m.numero = n.numero;
        const TLancamentoLivro* e = LocalizarLancamentoAproximado(l, TChaveLancamento::Saidas, m);
        EXPECT_EQ(e ? e->valorContabil : 0, n.achado);
    }
}

// ---- the readers ---------------------------------------------------------------------------------------------------

TEST_F(ConfrontoFiscalTest, TheEntriesBookReadsItsValueBlocksAndParties)
{
    // The two insertions depend on their order: the code 3 line goes to index 4, right under the
    // values of 1001, and the repeated note goes to 5, behind it. The separator that was at 4 ends
    // up at 6, so nothing separates the two notes.
    QStringList livro = LivroEntradas();
    // 1001 with a second value line (code 3: others), then printed again right after it, without a separator:
    // the second line is a note of its own, summed into the first.
    livro.insert(4, L({{93, "3"}, Ate(205, "5,00")}));
    // The repeat carries its amounts on its own line, up to column 225, while the first 1001 has
    // them on the next line. One entry therefore sums amounts read both ways: 150 + 10 of value
    // and 18,00 + 0,70 of ICMS.
    livro.insert(
        5, L({{1, "05/11"}, {20, "1"}, {24, "001001"}, {40, "44555666/0001-77"}, Ate(72, "10,00"), {78, "1102"},
              {93, "1"}, Ate(205, "10,00"), {206, "7,00"}, Ate(225, "0,70")}));
    TListaLancamentos lista;
    const TLeituraLivro r = LerArquivoEntradas(contexto, Arquivo("e.PRN", livro), lista);
    EXPECT_EQ(r.Periodo.Inicio, QDate(2026, 11, 1));
    // Has to stop the test on failure, because the items below are read by index up to 3. The
    // newest note comes first, so index 0 is the last note of the book.
    ASSERT_EQ(lista.Quantidade(), 4) << "1001 (two lines), 1003, 1004, the freight bill; nothing past the total";
    const TLancamentoLivro& frete = lista.Item(0);
    EXPECT_EQ(frete.numero, 500);
    // The book prints the number with its leading zeros, and they must survive. Without them 12
    // digits remain, more than the 11 of a CPF, which settles that it is a CNPJ.
    EXPECT_EQ(frete.cnpj, "00123456000190") << "12 digits after the zeros: a CNPJ of 14";
    EXPECT_EQ(frete.parceiro, 61) << "found among the freight bills";
    EXPECT_EQ(frete.codigoCfop, 1353);
    EXPECT_DOUBLE_EQ(frete.icms, 9.6);
    const TLancamentoLivro& cpf = lista.Item(1);
    EXPECT_EQ(cpf.cnpj, "12345678901");
    // Party 70 is registered with this very CPF, yet the result is 0. The party comes from a
    // matching document, and the database has no entry 1004.
    EXPECT_EQ(cpf.parceiro, 0) << "in neither the invoices nor the freight bills";
    EXPECT_EQ(cpf.isento, 30);
    const TLancamentoLivro& mesmaLinha = lista.Item(2);
    EXPECT_EQ(mesmaLinha.numero, 1003);
    EXPECT_EQ(mesmaLinha.baseIcms, 200) << "a line of 95 or more: columns 191 to 225";
    EXPECT_DOUBLE_EQ(mesmaLinha.icms, 24.01);
    const TLancamentoLivro& dupla = lista.Item(3);
    EXPECT_EQ(dupla.parceiro, 60);
    EXPECT_EQ(dupla.valorContabil, 160);
    EXPECT_EQ(dupla.baseIcms, 160) << "a 94-character line: the next line's columns 97 to 131, then summed";
    // The repeated line has rate 7, which is dropped when it is summed: the entries key ignores
    // the rate, and the entry keeps the 12 it started with.
    EXPECT_EQ(dupla.aliquota, 12) << "the first line's rate";
    EXPECT_DOUBLE_EQ(dupla.icms, 18.7);
    EXPECT_EQ(dupla.outros, 5) << "the code-3 line of the first block";

    // The period's total right under a note's values ends the book there.
    TListaLancamentos curta;
    // After the insertions index 7 is note 1003, placed here behind the total so that it would
    // appear as a second entry if reading went on. No separator stands between the values and the
    // total, so the total line itself has to close the note and end the book.
    LerArquivoEntradas(contexto,
                       Arquivo("t.PRN", {livro[0], livro[2], livro[3], L({{25, "TOTAL DO PERIODO"}}), livro[7]}),
                       curta);
    ASSERT_EQ(curta.Quantidade(), 1);
    EXPECT_EQ(curta.Item(0).baseIcms, 150);
}

TEST_F(ConfrontoFiscalTest, TheExitsBookDerivesTheOtherAmountsOfAShortLine)
{
    // The line stops at column 150, before the others amount, so the reader works it out as value
    // less base less exempt. That gives 150 - 100 - 0 = 50 in the first case and 150 - 100 - 50 =
    // 0 in the second.
    const struct {
        const char* caso;
        const char* isento;
        double outros;
    } casos[] = {{"exempt 0: the rest of the value", "0,00", 50}, {"exempt 50: nothing left", "50,00", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The width is padded to exactly 150 because the length of the line is what this case is
        // about. The assertion below guards it, since a field moved past that column would quietly
        // turn this into another case.
        QString linha = L({{1, "NF   1"}, {10, "2001  "}, Ate(72, "150,00"), {74, "5102"}, Ate(108, "100,00"),
                           Ate(115, "17,00"), Ate(130, "17,00"), Ate(145, c.isento)},
                          150);
        ASSERT_EQ(linha.size(), 150);
        TListaLancamentos lista;
        LerArquivoSaidas(contexto, Arquivo("s.PRN", {L({{1, "FOLHA"}, {60, "11/26"}}), linha}), lista);
        ASSERT_EQ(lista.Quantidade(), 1);
        EXPECT_EQ(lista.Item(0).outros, c.outros);
        EXPECT_EQ(lista.Item(0).numero, 2001) << "a number followed by blanks is still the number";
        // The line has no column for the party. Both the party and its CPF come from invoice 2001
        // in the database, found by the number and series read here.
        EXPECT_EQ(lista.Item(0).parceiro, 70);
        EXPECT_EQ(lista.Item(0).cnpj, "12345678901");
    }
}

TEST_F(ConfrontoFiscalTest, TheRtfBookReadsEachKindOfRecord)
{
    // An invoice of the cancelled record's number with no series at all is not that record's.
    sql("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfespecie, nfdlan, nfvl)"
        " values (19, 1, 71, 2011, null, 920, 'FT', 'NF', '2026-11-20', 10)");
    // The extra records go in just before the total, so the lines above keep their positions in
    // the file. The group starts with "NF " and a trailing blank, which must not open a record:
    // 2010 is absent from the expected list. The kind E record ends with a spare 99,00, which
    // would appear among the amounts if it were taken for one.
    QStringList livro = LivroSaidasRtf();
    const qsizetype fim = livro.indexOf("TOTAL GERAL");
    livro = livro.mid(0, fim)
            + QStringList{"NF ", "1", "002010", "NF", "002011", "20", "DF", "5102", "***CANCELADA***", "0001",
                          "NF", "1", "002012", "21", "DF", "5102", "30,00", "12,00", "3,60", "0,00", "0,00", "99,00",
                          "NF", "1", "002007", "22", "DF", "10,00", "5102", "10,00", "17,00", "1,70", "----------"}
            + livro.mid(fim);
    TListaLancamentos lista;
    const TLeituraLivro r =
        LerArquivoSaidasRTF(contexto, Arquivo("r.TXT", livro), TChaveLancamento::Saidas, lista);
    EXPECT_EQ(r.Periodo.Fim, QDate(2026, 11, 30));
    ASSERT_EQ(r.NaoReconhecidos.size(), 1);
    // The line follows from the cells before it: 36 of heading, 11 for 2001, 11 for 2002, 8 for
    // 2005 and 9 for the coupon range make 75, so this record starts at 76.
    EXPECT_EQ(r.NaoReconhecidos[0], "Linha 76: NF | 1 | 002009 | XX") << "skipped and listed";
    struct Esperado {
        const char* numero;
        const char* serie;
        int dia;
        const char* uf;
        const char* situacao;
        int cfop;
        double valor, base, aliquota, icms, isento, outros;
    };
    // The others of 2001, 2002 and the range are not in the file. They are what remains of the
    // value after base and exempt: 150 - 100 = 50, 200.01 - 200 = 0.01 and 60 - 0 = 60.
    const Esperado esperados[] = {
        // newest first
        {"2007", "1", 22, "DF", "", 5102, 10, 10, 17, 1.7, 0, 0},      // kind A after a kind E
        {"2012", "1", 21, "DF", "", 5102, 0, 30, 12, 3.6, 0, 0},       // kind E: ten cells, the 11th line eaten
        {"2011", "", 20, "DF", "EX", 5102, 0, 0, 0, 0, 0, 0},          // kind C: no series
        {"2004", "1", 16, "DF", "", 5102, 10, 10, 17, 1.7, 0, 0},      // kind A
        {"120-122", "1", 15, "DF", "", 5102, 60, 0, 0, 0, 0, 60},      // kind B: one entry for the range
        {"2005", "1", 12, "DF", "EX", 5102, 0, 0, 0, 0, 0, 0},         // kind D
        {"2002", "1", 11, "GO", "", 6102, 200.01, 200, 12, 24, 0, 0.01}, // kind A: the rest derived
        {"2001", "1", 10, "DF", "", 5102, 150, 100, 17, 17, 0, 50},
    };
    // Also guards the loop below, which uses the same index for the list and the table.
    ASSERT_EQ(lista.Quantidade(), int(std::size(esperados))) << "\"NF \" starts no record";
    for (int i = 0; i < lista.Quantidade(); ++i) {
        const TLancamentoLivro& l = lista.Item(i);
        const Esperado& e = esperados[i];
        SCOPED_TRACE(e.numero);
        EXPECT_EQ(l.TextoNumero(), e.numero);
        EXPECT_EQ(l.serie, e.serie);
        EXPECT_EQ(l.diaDocumento, e.dia);
        EXPECT_EQ(l.siglaUf, e.uf);
        EXPECT_EQ(l.situacao, e.situacao);
        EXPECT_EQ(l.codigoCfop, e.cfop);
        EXPECT_DOUBLE_EQ(l.valorContabil, e.valor);
        EXPECT_DOUBLE_EQ(l.baseIcms, e.base);
        EXPECT_DOUBLE_EQ(l.aliquota, e.aliquota);
        EXPECT_DOUBLE_EQ(l.icms, e.icms);
        EXPECT_DOUBLE_EQ(l.isento, e.isento);
        // Others may come from a subtraction: 200.01 - 200 is not exactly 0.01 in binary floating
        // point, so this field gets a tolerance where the others are compared as doubles.
        EXPECT_NEAR(l.outros, e.outros, 1e-9);
    }
    EXPECT_EQ(lista.Item(7).parceiro, 70);
    EXPECT_EQ(lista.Item(4).parceiro, 70) << "the range's party is its first number's";
    EXPECT_EQ(lista.Item(2).parceiro, 0) << "no invoice of number 2011 with an empty series";
}

// Reads one file under both keys. The file has no total line, so the end of the file closes the
// book here. The Entradas key is passed for an exits book on purpose: it is the key without the
// rate, the one that sums by heading.
TEST_F(ConfrontoFiscalTest, TheRtfKeysSumByHeadingOrKeepTheRates)
{
    const QStringList linhas = LivroSaidasRtf().mid(0, 36)
                               + QStringList{"NF", "1", "002001", "10", "DF", "100,00", "5102", "100,00", "17,00",
                                             "17,00", "----------", "NF", "1", "002001", "10", "DF", "50,00",
                                             "5102", "50,00", "12,00", "6,00", "----------"};
    TListaLancamentos itens, cabecalho;
    LerArquivoSaidasRTF(contexto, Arquivo("k.TXT", linhas), TChaveLancamento::Saidas, itens);
    LerArquivoSaidasRTF(contexto, Arquivo("k.TXT", linhas), TChaveLancamento::Entradas, cabecalho);
    EXPECT_EQ(itens.Quantidade(), 2);
    ASSERT_EQ(cabecalho.Quantidade(), 1);
    EXPECT_EQ(cabecalho.Item(0).valorContabil, 150);
}

// ---- the database side ----------------------------------------------------------------------------------------------

TEST_F(ConfrontoFiscalTest, TheDatabaseSideIsTheCompanysMonthSummedPerKey)
{
    // The updates below change the standard data for this test. The added freight bill writes its
    // CFOP as "1.102" with a point, and it still has to meet invoice 1005's 1102 under the same
    // key. Invoice 1003 gets a different amount in each extra column, so a column left out or
    // given the wrong sign changes the total.
    const TPeriodoConfronto novembro = TPeriodoConfronto::DoMes(2026, 11);
    // 1001's second item has the larger others and another rate: the first item's rate is kept.
    sql("update nfi set nfialiqicms = 7, nfivloutros = 2 where nfinfcod = 1 and nfiseq = 2;"
        // a freight bill of the same number, series, party and CFOP as invoice 1005
        "insert into cfrete (cfrete_id, cfrete_empparcod, cfrete_conhecimento, cfrete_serie, cfrete_dlan,"
        " cfrete_cfop, cfrete_fornecedor_cod, cfrete_comp_totalserv) values (3, 1, 1005, '1', '2026-11-20', '1.102',"
        " 60, 5);"
        "update nfi set nfivlipi = 1, nfivlfrete = 2, nfivlseguro = 3, nfivldesprat = 4, nfivret = 5, nfivldesc = 6,"
        " nfivdescrat = 7, nfivdescnrat = 8 where nfinfcod = 3;");
    TListaLancamentos entradas;
    LerBancoEntradas(contexto, novembro, entradas);
    QStringList numeros;
    for (int i = 0; i < entradas.Quantidade(); ++i)
        numeros << entradas.Item(i).TextoNumero();
    // The list is newest first, so this reads backwards: invoices in order of number, then the
    // freight bills. The freight bill added as 1005 does not appear on its own because it was
    // summed into the invoice already there.
    EXPECT_EQ(numeros.join(u' '), "500 1005 1003 1001")
        << "the freight bills after the invoices; no cancelled, December or other company's document";
    const TLancamentoLivro& e1001 = entradas.Item(3);
    EXPECT_EQ(e1001.valorContabil, 150);
    EXPECT_EQ(e1001.aliquota, 12);
    // Each item is taxed at its own rate before the sum: 12 % of 100 plus 7 % of 50 is 15.5. The
    // entry still shows 12, the first item's rate.
    EXPECT_DOUBLE_EQ(e1001.icms, 12 + 3.5);
    EXPECT_EQ(e1001.outros, 2);
    // The invoice is worth 40 and the freight bill 5.
    EXPECT_EQ(entradas.Item(1).valorContabil, 45) << "invoice 1005 and the freight bill of its key, summed";
    const TLancamentoLivro& e1003 = entradas.Item(2);
    // The additions come to 15 and the discounts to 21, so the value is 200 + 15 - 21 = 194. The
    // same 15 goes to others, which the discounts do not reduce.
    EXPECT_EQ(e1003.valorContabil, 200 + 4 + 1 + 5 + 2 + 3 - 7 - 8 - 6);
    EXPECT_EQ(e1003.outros, 4 + 1 + 5 + 2 + 3);
    EXPECT_EQ(e1003.cnpj, "44555666000177");

    TListaLancamentos saidas;
    LerBancoSaidas(contexto, novembro, saidas);
    numeros.clear();
    for (int i = 0; i < saidas.Quantidade(); ++i)
        numeros << saidas.Item(i).TextoNumero();
    // Read backwards, this is ascending order of number. The coupons 120 to 122 come first
    // although their dates and their codes in the database are later than those of 2001 to 2003.
    EXPECT_EQ(numeros.join(u' '), "2003 2002 2001 122 121 120") << "no cancelled invoice, nothing of company 2";
    const TLancamentoLivro& s2001 = saidas.Item(2);
    // The second item has rate 0 in the database. Kept that way, the exits key would split the
    // invoice into two entries, while the book shows it as one. Its base is 0, so borrowing the 17
    // does not add ICMS.
    EXPECT_EQ(s2001.aliquota, 17) << "the untaxed item takes the invoice's rate: one entry";
    EXPECT_EQ(s2001.valorContabil, 150);
    EXPECT_EQ(s2001.icms, 17) << "the untaxed item's own ICMS is 0";
    EXPECT_EQ(s2001.outros, 50);

    TListaLancamentos rtf;
    // Done after the plain exits were read, so just the RTF reading sees invoice 2003 under the
    // party without a municipality. A lookup that required the town would drop the invoice and
    // leave six entries.
    sql("update nf set nfparcod = 72 where nfcod = 13;");
    LerBancoSaidasRTF(contexto, novembro, TChaveLancamento::Saidas, rtf);
    ASSERT_EQ(rtf.Quantidade(), 7);
    EXPECT_EQ(rtf.Item(0).numero, 2005);
    EXPECT_EQ(rtf.Item(0).situacao, "EX") << "a cancelled invoice is there, marked";
    EXPECT_EQ(rtf.Item(0).diaDocumento, 12);
    EXPECT_EQ(rtf.Item(1).numero, 2003);
    EXPECT_EQ(rtf.Item(1).siglaUf, "") << "a party without a municipality still counts";
    // Party 71 lives in DF, so GO can come just from the delivery town. The next check is the
    // mirror case, with party 70.
    EXPECT_EQ(rtf.Item(2).siglaUf, "GO");
    EXPECT_EQ(rtf.Item(3).siglaUf, "DF") << "a client's state is its delivery address's";
}

// ---- the comparison ---------------------------------------------------------------------------------------------------

TEST_F(ConfrontoFiscalTest, TheComparisonRoundsToTheCentAndSkipsTheAmountsTheFileLacks)
{
    TLancamentoLivro base;
    base.numero = 1, base.serie = "1", base.parceiro = 70, base.empresa = 1, base.codigoCfop = 5102;
    base.valorContabil = 100, base.baseIcms = 100, base.aliquota = 17, base.icms = 17;
    const struct {
        const char* caso;
        // The changes touch amounts and leave the key fields alone, so the two entries still pair
        // up and the comparison of amounts alone decides the result. 100.004 and 100.001 both
        // round to 100.00, while 100.006 becomes 100.01. An exempt or others amount that is zero
        // in the file is not held against the database, but one filled in on both sides must
        // agree.
        std::function<void(TLancamentoLivro& f, TLancamentoLivro& d)> mudar;
        bool diverge;
    } casos[] = {
        {"100.004 against 100.001", [](auto& f, auto& d) { f.valorContabil = 100.004, d.valorContabil = 100.001; }, false},
        {"100.006 against 100.001", [](auto& f, auto& d) { f.valorContabil = 100.006, d.valorContabil = 100.001; }, true},
        {"exempt only in the database", [](auto&, auto& d) { d.isento = 30; }, false},
        {"others only in the database", [](auto&, auto& d) { d.outros = 30; }, false},
        {"exempt in both, different", [](auto& f, auto& d) { f.isento = 30, d.isento = 29; }, true},
        {"a cent of ICMS", [](auto& f, auto&) { f.icms = 17.01; }, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TLancamentoLivro f = base, d = base;
        c.mudar(f, d);
        TListaLancamentos arquivo, banco;
        arquivo.Acumular(TChaveLancamento::Saidas, f);
        banco.Acumular(TChaveLancamento::Saidas, d);
        TCriticasConfronto criticas;
        CompararLancamentos(arquivo, banco, TChaveLancamento::Saidas, criticas);
        // A divergence takes three lines of the list, hence 3 and not 1.
        EXPECT_EQ(criticas.Divergencias.size(), c.diverge ? 3 : 0);
        EXPECT_TRUE(criticas.FaltaSistema.isEmpty() && criticas.FaltaArquivo.isEmpty());
    }
}

TEST_F(ConfrontoFiscalTest, TheRtfComparisonOfCancelledOtherSeriesAndRanges)
{
    TLancamentoLivro base;
    base.numero = 1, base.serie = "1", base.parceiro = 70, base.empresa = 1, base.codigoCfop = 5102;
    base.valorContabil = 100, base.baseIcms = 100, base.aliquota = 17, base.icms = 17, base.diaDocumento = 3;
    base.siglaUf = "DF";
    // A cancelled document in both, amounts apart: no divergence.
    {
        // The amounts are set 99 apart so that they would count as a divergence if the EX status
        // did not take the pair out of the comparison.
        TLancamentoLivro f = base, d = base;
        f.situacao = d.situacao = "EX";
        f.valorContabil = 0, d.valorContabil = 99;
        TListaLancamentos a, b;
        a.Acumular(TChaveLancamento::Saidas, f);
        b.Acumular(TChaveLancamento::Saidas, d);
        TCriticasConfronto c;
        CompararLancamentosRTF(contexto, a, b, TChaveLancamento::Saidas, c);
        EXPECT_TRUE(c.Vazia());
    }
    // The database's number under another series in the file: a divergence, not missing on either side.
    {
        // With the series changed, the full key no longer matches and the pair is found by the
        // looser lookup. It has to count as present on both sides, or one invoice would be
        // reported as missing twice.
        TLancamentoLivro f = base, d = base;
        f.serie = "2";
        TListaLancamentos a, b;
        a.Acumular(TChaveLancamento::Saidas, f);
        b.Acumular(TChaveLancamento::Saidas, d);
        TCriticasConfronto c;
        CompararLancamentosRTF(contexto, a, b, TChaveLancamento::Saidas, c);
        EXPECT_EQ(c.Divergencias.size(), 3);
        EXPECT_TRUE(c.FaltaArquivo.isEmpty() && c.FaltaSistema.isEmpty());
        // Index 1 of the three lines is the database's side. The fixed width catches a label too
        // long for its column, which would push the whole row out of line with the heading.
        EXPECT_EQ(c.Divergencias[1].size(), 157) << "the database side's label fits its column";
        EXPECT_TRUE(c.Divergencias[1].startsWith("|Vardel|"));
    }
    // A range compared once with its numbers summed; a number the database has twice in it is summed too.
    for (const double terceiro : {20.0, 21.0}) {
        TLancamentoLivro f = base;
        f.numero = 120, f.numeroFinal = 122, f.valorContabil = 60, f.baseIcms = 0, f.aliquota = 0, f.icms = 0;
        TListaLancamentos a, b;
        a.Acumular(TChaveLancamento::Saidas, f);
        for (int n = 120; n <= 122; ++n) {
            TLancamentoLivro d = f;
            // The invoice is copied from the range entry, so its final number has to be cleared.
            // Left at 122, each database entry would itself be a range.
            d.numero = n, d.numeroFinal = 0, d.valorContabil = n == 122 ? terceiro : 20;
            b.Acumular(TChaveLancamento::Saidas, d);
        }
        TCriticasConfronto c;
        CompararLancamentosRTF(contexto, a, b, TChaveLancamento::Saidas, c);
        EXPECT_TRUE(c.FaltaArquivo.isEmpty()) << "the range's numbers are in the file";
        EXPECT_EQ(c.Divergencias.size(), terceiro == 20 ? 0 : 3);
        if (!c.Divergencias.isEmpty()) {
            EXPECT_TRUE(c.Divergencias[1].contains("| 120-122 |")) << c.Divergencias[1].toStdString();
        }
    }
}

// ---- the screen -----------------------------------------------------------------------------------------------------

TEST_F(ConfrontoFiscalTest, ScreenRunsEachButtonAndLayoutFromTheMenuAndRemembersTheChoice)
{
    ScriptedAnswers respostas;
    AbridorArquivos abridor;
    // A layout saved by an earlier run would otherwise be restored, and the check of the initial
    // choice would depend on what ran before.
    QSettings(QStringLiteral("Tavoren"), QStringLiteral("Tavoren")).remove(QStringLiteral("LayConfronto"));
    // Comes before the menu is built, so that the screen can be opened from it by its routine.
    InstalarTelaConfrontoFiscal();
    // Becomes null if the screen is deleted, so the checks after a run and after the exit button
    // can ask whether it still exists without touching a dead pointer.
    QPointer<TFrmConfrontoFiscal> tela;
    {
        TMenuTeste menu;
        tela = menu.Rotina<TFrmConfrontoFiscal>("Confronto Fiscal", "388", "TFrmConfrontoFiscal");
        ASSERT_TRUE(tela);
        EXPECT_EQ(tela->ComboLay->currentIndex(), 2) << "RTF by items until one is chosen";
        EXPECT_EQ(tela->StatusBar1->Painel(1)->width(), 190);

        // The file filter follows the layout.
        QStringList filtros;
        // Notes the filters of the dialog and then cancels it, so the file field stays empty for
        // the check that follows. The cast relies on the dialog being a QFileDialog.
        const auto filtro = [&](QWidget& w) {
            filtros << static_cast<QFileDialog&>(w).nameFilters().join(u';');
            return int(QDialog::Rejected);
        };
        // The answers are queued before the clicks because the dialog blocks inside click(): one
        // answer for each of the two openings.
        respostas.ResponderDialogo(filtro).ResponderDialogo(filtro);
        tela->ComboLay->setCurrentIndex(0);
        tela->SbArq->click();
        tela->ComboLay->setCurrentIndex(1);
        tela->SbArq->click();
        EXPECT_EQ(filtros, QStringList({"Arquivos de movimento (*.PRN *.prn)", "Arquivos de movimento (*.TXT *.txt)"}));

        // No file chosen: a clear word, no report.
        respostas.Responder(mrOk);
        tela->tbSaidas->click();
        EXPECT_EQ(respostas.Ultima().mensagem, "Escolha o arquivo do livro fiscal a confrontar.");
        EXPECT_TRUE(abridor.abertos.isEmpty());

        // Each button and layout: the reader, the database side and the report of its own.
        const struct {
            // The entries button gets the same column-based book under layouts 0 and 1, with just
            // the extension changed. For exits the layout picks the reader, and each row looks for
            // text proper to its report: the day, state and status columns under layout 1, and the
            // list of unrecognised records under layout 2.
            int layout;
            QAbstractButton* botao;
            QString arquivo;
            const char* relatorio;
            const char* marca; // a line the report holds
        } runs[] = {
            {0, tela->tbEntradas, Arquivo("e.PRN", LivroEntradas()), "Critica - Notas de Entrada.txt",
             "NOTA NAO ENCONTRADA NO SISTEMA"},
            {1, tela->tbEntradas, Arquivo("e.TXT", LivroEntradas()), "Critica - Notas de Entrada.txt",
             "|Vardel|  1003   |  1  |    60     |  44555666000177  |1102|"},
            {0, tela->tbSaidas, Arquivo("s.PRN", LivroSaidasPrn()), "Critica - Notas de Saida.txt",
             "NOTA NAO ENCONTRADA NO TAVOREN"},
            {1, tela->tbSaidas, Arquivo("r.TXT", LivroSaidasRtf()), "Critica - Notas de Saida.txt",
             "|Dia | UF |Sta |"},
            {2, tela->tbSaidas, Arquivo("r.TXT", LivroSaidasRtf()), "Critica - Notas de Saida.txt",
             "REGISTROS NAO RECONHECIDOS NO ARQUIVO"},
        };
        for (const auto& r : runs) {
            SCOPED_TRACE(r.arquivo.toStdString() + " " + std::to_string(r.layout));
            tela->ComboLay->setCurrentIndex(r.layout);
            tela->EditArq->setText(r.arquivo);
            // A close asked for while the run goes on is refused.
            bool fechou = true;
            // Queued before the click because click() returns just when the run is over. The close
            // request is carried out when the run lets events through, and at that moment the
            // screen must report itself busy and keep its exit button disabled.
            QTimer::singleShot(0, tela, [&] {
                fechou = tela->close();
                EXPECT_TRUE(tela->Executando());
                EXPECT_EQ(tela->StatusBar1->TextoPainel(0), "Aguarde...");
                EXPECT_FALSE(tela->tbSair->isEnabled());
            });
            r.botao->click();
            EXPECT_FALSE(fechou);
            // The refused close must also not have deleted the screen, and the lines below use it
            // directly.
            ASSERT_TRUE(tela);
            EXPECT_TRUE(tela->tbSair->isEnabled());
            EXPECT_EQ(tela->StatusBar1->TextoPainel(0), "");
            EXPECT_EQ(tela->UltimoRelatorio(), ObterPastaDesktop() + "/" + r.relatorio);
            EXPECT_EQ(abridor.abertos.value(abridor.abertos.size() - 1), tela->UltimoRelatorio());
            EXPECT_TRUE(TextoDeWindows1252(Ler(tela->UltimoRelatorio())).contains(QString::fromUtf8(r.marca)));
        }
        // The single message is the one about the missing file, from before the runs. A run that
        // showed a warning or an error would raise the count.
        EXPECT_EQ(respostas.TextosMensagens().size(), 1) << respostas.TextosMensagens().join(u'|').toStdString();
        FotografarTela(tela, {.Textos = {{"EditArq", tela->EditArq->text()}}});
        tela->tbSair->click();
        EXPECT_TRUE(!tela || !tela->isVisible());
    }

    // The file and the layout of the last run come back.
    auto* outra = new TFrmConfrontoFiscal;
    EXPECT_EQ(outra->EditArq->text(), m_pasta.filePath("r.TXT"));
    EXPECT_EQ(outra->ComboLay->currentIndex(), 2);
    delete outra;
}

} // namespace
