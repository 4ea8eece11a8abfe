// The electronic fiscal book of a fixture month: the normal book against a file written by hand from the registers
// (an entry without an order, an exit of two CFOPs and two rates, a cancelled invoice, ST sales to clients of two
// states, an entry without ICMS credit, a products total of zero); the TARE book's own registers; an empty period;
// every file through the fiscal files' checker; the screen's refusals.
#include "fiscalbooks/electronicbook/EscritorLivroFiscal.h"
#include "fiscalbooks/electronicbook/UnLivroEletronico.h"
#include "fiscalbooks/electronicbook/UnLivro_Eletronico.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ConferenciaArquivosFiscais.h"
#include "tests/support/GoldenTeste.h"
#include "tests/support/ScriptedAnswers.h"

#include "framework/routines/ImpressaoTexto.h"

#include <QBuffer>
#include <QFileInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>

#include <map>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Runs the book's generator against a small invented company in the test database and reads back
// the files it writes. SetUp loads the registers and invoices, parametros() describes November
// 2026 and gerar() runs the generator and returns the bytes, which registros() cuts into fields
// for the assertions. Each test has its own temporary folder and list of questions, but runs
// inside one test share both, so a later run meets the files and questions of the earlier ones.
// The tests change rows by SQL between runs, and the order of those changes matters. The last test
// drives the same generation through the screen.
class LivroEletronicoTest : public CadastroTest {
protected:
    // The totals are built so that each part can be recognised in the file: note 2 is 310 = 300 of
    // products + 10 of other expenses, note 4 is 103,60 = 100 + 3,60 of ST, and note 5 is 105 =
    // 100 + 5 of ST although its products total is zero. Note 7 enters at 08:00 on 1 December,
    // just past the period, so a loose upper bound would let it in.
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Codes are chosen to be traceable in the output. The packings in uve (1000, 1001, 1010)
        // have the same codes as the sseg rows, which supply the last word of an item's
        // description, and gt 900 supplies the 33,33 expected in the TARE book's C300. Tax numbers
        // and postal codes come both with and without punctuation. Where a row may already exist,
        // "on conflict do nothing" keeps the existing one, text included.
        sql("insert into mun (muncod, mundes, munufsigla, muncodibge) values (99001, 'BRASILIA', 'DF', '5300108'),"
            " (99002, 'GOIANIA', 'GO', '5208707');"
            "update par set pardes = 'DISTRIBUIDORA TESTE', parcnpjcpf = '11222333000181', parierg = '07.123.456/001-00',"
            " parmuncod = 99001, parfan = 'DIST', parcep = '70.000-100', parrua = 'SCS QUADRA 1', parbai = 'ASA SUL',"
            " parfone = '6133330000', parfax = '', paremail = 'fiscal@dist.com.br' where parcod = 1;"
            "update emp set emp_cont_nome = 'JOAO CONTADOR', emp_cont_cnpj = '', emp_cont_cpf = '12345678909',"
            " emp_cont_crc = 'DF-1234', emp_cont_uf = 'DF', emp_cont_cep = '70000-000', emp_cont_rua = 'SQS 100',"
            " emp_cont_bairro = 'ASA SUL', emp_cont_fone = '6199990000', emp_cont_fax = '',"
            " emp_cont_email = 'joao@cont.com.br' where empparcod = 1;"
            "insert into par (parcod, pardes, parcnpjcpf, parierg, parmuncod, parcep, parrua, parbai, parfone, parfax)"
            " values (60, 'FORNECEDOR UM', '44555666000177', '0712345600101', 99001, '70.300-500', 'SIA TRECHO 1',"
            " 'SIA', '6134440000', '6134440001'), (70, 'CLIENTE DF', '12345678901', '', 99001, '', 'QNM 10',"
            " 'CEILANDIA', '', ''), (71, 'CLIENTE GO', '55666777000188', '109876543', 99002, '74000-000', 'AV GOIAS',"
            " 'CENTRO', '6232220000', '');"
            "insert into cli (cliparcod, climuncodent) values (70, 99001), (71, 99002);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values"
            " (910, 'COMPRA', 'E', 'A', 'CO', 'GC', 'NF'), (920, 'VENDA', 'S', 'A', 'VE', 'GC', 'NF');"
            "insert into cfop (cfopcod, cfopdes) values (1102, 'COMPRA PARA COMERCIALIZACAO'), (5102, 'VENDA'),"
            " (6102, 'VENDA FORA DO ESTADO'), (5403, 'VENDA ST'), (6403, 'VENDA ST FORA DO ESTADO')"
            " on conflict do nothing;"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
            "insert into seg (segcod, segdes) values (1, 'ALIMENTOS') on conflict do nothing;"
            "insert into sseg (ssegcod, ssegdes) values (1000, 'PACOTE'), (1001, 'FARDO'), (1010, 'SACO')"
            " on conflict do nothing;"
            "insert into unidade (uncod, undes) values ('UN', 'UNIDADE'), ('CX', 'CAIXA') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prosegcod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, 1, '10063021'),"
            " (101, 'FEIJAO', 1, 1, 1, '07133319');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) values (1000, 100, 'P', 'UNIDADE',"
            " 'UN', 1), (1001, 100, 'V', 'CAIXA', 'CX', 12), (1010, 101, 'P', 'UNIDADE', 'UN', 1);"
            "insert into gt (gtcod, gtdes, gtpercrbcicms) values (900, 'TRIBUTADO', 33.33) on conflict do nothing;"
            "insert into est (estempparcod, estprocod, estqtde, estgenero, estgtcode) values (1, 100, 50, '10', 900),"
            " (1, 101, 20, '07', 900);"
            "insert into plpg (plpgcod, plpgdes, plpgpzmedio) values (30, '30 DIAS', 30) on conflict do nothing;"
            "insert into pv (pvcod, pvempparcod, pvplpgcod) values (500, 1, 30);");
        // Invoices of November 2026: 1 and 6 entries (6 without ICMS credit), 2 an exit of two CFOPs and rates
        // from an order with a plan, 3 cancelled, 4 and 5 ST sales to DF and GO (5 with a products total of zero).
        sql("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfespecie, nfcadhorario,"
            " nfdtemi, nfvl, nfvlpro, nfvldesc, nftipofrete, nfvlfrete, nfvlseguro, nfvloutrasdesp, nfpvcod, nfvicms)"
            " values"
            " (1, 1, 60, 1001, '1', 910, 'FT', 'NF', '2026-11-05 10:00', '2026-11-04', 50, 50, 0, 'C', 0, 0, null, null, 6),"
            " (2, 1, 70, 2001, '1', 920, 'FT', 'NF', '2026-11-10 09:00', '2026-11-10', 310, 300, 0, 'F', 0, 0, 10, 500, 42),"
            " (3, 1, 70, 2002, '1', 920, 'EX', 'NF', '2026-11-11 09:00', '2026-11-11', 100, 100, 0, 'F', 0, 0, 0, null, 18),"
            " (4, 1, 70, 2003, '1', 920, 'FT', 'NF', '2026-11-12 09:00', '2026-11-12', 103.6, 100, 0, 'F', 0, 0, 0, null, 18),"
            " (5, 1, 71, 2004, '1', 920, 'FT', 'NF', '2026-11-13 09:00', '2026-11-13', 105, 0, 0, 'F', 0, 0, 0, null, 12),"
            " (6, 1, 60, 1002, '1', 910, 'FT', 'NF', '2026-11-20 10:00', '2026-11-19', 30, 30, 0, 'C', 0, 0, 0, null, 3.6),"
            " (7, 1, 60, 1003, '1', 910, 'FT', 'NF', '2026-12-01 08:00', '2026-12-01', 40, 40, 0, 'C', 0, 0, 0, null, 4.8);"
            "insert into nfi (nfinfcod, nfinfempparcod, nfiseq, nfiitem, nfiprocod, nfiuvecod, nfiuvemult, nfiqtde,"
            " nfivlunit, nfivl, nfivldesc, nficstcod, nficfopcod, nfibcicms, nfialiqicms, nfivlicms, nfiaprovcredicms,"
            " nfibcicmsst, nfialiqicmsst, nfivlicmsst, nfialiqipi, nfivlipi, nfivlisento, nfivloutros, nfialiqtare)"
            " values"
            " (1, 1, 1, 1, 100, 1000, 1, 10, 5, 50, 0, '000', 1102, 50, 12, 6, 'S', 0, 0, 0, 0, 0, 0, 0, 1),"
            " (2, 1, 1, 1, 100, 1001, 12, 2, 50, 100, 0, '000', 5102, 100, 18, 18, 'S', 0, 0, 0, 0, 0, 0, 0, 2),"
            " (2, 1, 2, 2, 101, 1010, 1, 4, 50, 200, 0, '000', 6102, 200, 12, 24, 'S', 0, 0, 0, 0, 0, 0, 0, 2),"
            " (3, 1, 1, 1, 100, 1000, 1, 20, 5, 100, 0, '000', 5102, 100, 18, 18, 'S', 0, 0, 0, 0, 0, 0, 0, 2),"
            " (4, 1, 1, 1, 101, 1010, 1, 2, 50, 100, 0, '010', 5403, 100, 18, 18, 'S', 120, 18, 3.6, 0, 0, 0, 0, 2),"
            " (5, 1, 1, 1, 101, 1010, 1, 2, 50, 100, 0, '010', 6403, 100, 12, 12, 'S', 130, 12, 5, 0, 0, 0, 0, 2),"
            " (6, 1, 1, 1, 100, 1000, 1, 6, 5, 30, 0, '000', 1102, 30, 12, 3.6, 'N', 0, 0, 0, 0, 0, 0, 0, 1),"
            " (7, 1, 1, 1, 100, 1000, 1, 8, 5, 40, 0, '000', 1102, 40, 12, 4.8, 'S', 0, 0, 0, 0, 0, 0, 0, 1)");
    }

    // A fresh set of parameters on each call, so a test can alter its copy without touching
    // another run.
    TParametrosLivroEletronico parametros(bool tare = false)
    {
        TParametrosLivroEletronico p;
        p.Empresa = 1;
        p.Inicio = QDate(2026, 11, 1);
        p.Fim = QDate(2026, 11, 30);
        p.Finalidade = QStringLiteral("00");
        p.Pasta = m_pasta.path();
        p.Tare = tare;
        // Both amounts are non-zero so that they show up in the assessment: 12,50 as code 499 of
        // E340 and in E360, and 1,00 as the balance brought forward in E360.
        p.OutrosCreditos = 12.5;
        p.SaldoCredorAnterior = 1;
        // Filled by position, so the values must stay in the order of the structure's fields.
        p.SoftwareHouse = {QStringLiteral("TAVOREN SISTEMAS"), QStringLiteral("99888777000166"),
                           QStringLiteral("11144477735"), QStringLiteral("6130000000"),
                           QStringLiteral("suporte@tavoren.com.br")};
        return p;
    }
    // The file of a generation; every question answered `confirmar`.
    QByteArray gerar(const TParametrosLivroEletronico& p, QStringList* memo = nullptr, bool confirmar = true)
    {
        // The callbacks hold the caller's memo pointer and this fixture, which is enough because
        // both outlive the call below. Without a memo the progress lines are dropped.
        TEventosLivroEletronico ev;
        ev.Aviso = [memo](const QString& l) {
            if (memo)
                *memo << l;
        };
        // Questions are kept in the fixture and not cleared between runs; a test that counts them
        // after an earlier run has to clear the list first.
        ev.Confirmar = [this, confirmar](const QString& pergunta) {
            m_perguntas << pergunta;
            return confirmar;
        };
        // An exception from the generator is not caught here, so the test of the halfway failure
        // can expect it.
        const QString caminho = GerarLivroEletronico(dbkuo(), p, ev);
        // An empty path means that no file was made, as when the question is declined; the caller
        // sees empty bytes.
        if (caminho.isEmpty())
            return {};
        QFile f(caminho);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and would not
        // compile in a function that returns bytes.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        return f.readAll();
    }
    // The registers of a file whose code is `registro`, each as its fields.
    static QList<QStringList> registros(const QByteArray& arquivo, const QString& registro)
    {
        QList<QStringList> r;
        // The file ends in a line break, so splitting leaves an empty last piece, which is
        // skipped.
        for (const QString& l : TextoDeWindows1252(arquivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            // The outer bars are removed before splitting, so "|E350|002|3,60|" gives E350 at
            // index 0, 002 at 1 and 3,60 at 2. Index n is therefore field n + 1 of the layout.
            // Empty fields are kept, otherwise the later indexes would shift.
            const QStringList c = l.mid(1, l.size() - 2).split(u'|');
            if (c.value(0) == registro)
                r << c;
        }
        return r;
    }
    // Removed with the fixture, along with the files written into it.
    QTemporaryDir m_pasta;
    QStringList m_perguntas;
};

TEST_F(LivroEletronicoTest, TheNormalBookOfAMonthIsTheFileWrittenByHand)
{
    QStringList memo;
    const QByteArray arquivo = gerar(parametros(), &memo);
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_TRUE(m_perguntas.isEmpty()) << "every CFOP of the month is one the book handles";
    ConferirGoldenEscrito(arquivo, CaminhoFonte(TAVOREN_GOLDEN "/LE_normal_novembro.txt"));
    // The checker returns a list of complaints; joining it and comparing with an empty text makes
    // a failure print them all.
    EXPECT_EQ(ConferirLivroEletronico(arquivo).join(u'|'), QString());
    EXPECT_EQ(memo.first(), "Gerando livro Eletrônico no período 01/11/2026 a 30/11/2026...");
    EXPECT_EQ(memo.mid(memo.size() - 2), (QStringList{"ok!", "Arquivo gerado com sucesso."}));
    // The name carries both dates as day, month and year, so another run of the same period
    // replaces this file while a run of another period leaves it alone.
    EXPECT_TRUE(QFile::exists(m_pasta.filePath("LE_01112026_30112026.txt")));
}

TEST_F(LivroEletronicoTest, TheTareBookWritesItsOwnRegisters)
{
    // Note 6 moves to participant 9 because the codes 60, 70 and 71 sort alike as numbers and as
    // text. With 9 among them the two orders differ: text puts it last.
    sql("update nf set nfparcod = 9 where nfcod = 6;"
        "insert into par (parcod, pardes, parcnpjcpf, parmuncod) values (9, 'FORNECEDOR NOVE', '33444555000166', 99001)");
    const QByteArray arquivo = gerar(parametros(true));
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_EQ(ConferirLivroEletronico(arquivo, true).join(u'|'), QString());
    // Participants in the order of their codes' text; items coded by product and sub-segment.
    QStringList participantes, itens;
    for (const QStringList& c : registros(arquivo, "0150"))
        participantes << c.value(1);
    EXPECT_EQ(participantes, (QStringList{"60", "70", "71", "9"}));
    for (const QStringList& c : registros(arquivo, "0200"))
        itens << c.value(1) + u' ' + c.value(2);
    // The code is the product in six digits followed by the sub-segment in four: 100 and 1001 give
    // 0001001001. The description is built from segment, brand and sub-segment, not from the
    // product's own name, so ARROZ appears nowhere. ARROZ sold in two packings makes two items.
    EXPECT_EQ(itens, (QStringList{"0001001000 ALIMENTOS MARCA PACOTE", "0001001001 ALIMENTOS MARCA FARDO",
                                  "0001011010 ALIMENTOS MARCA SACO"}));
    // These lines announce the extra fields by first position and count: C020 has one from field
    // 26, and C300 three from field 25. They must agree with the indexes checked below, 25 for
    // C020 and 24 to 26 for C300.
    EXPECT_EQ(registros(arquivo, "C005"),
              (QList<QStringList>{{"C005", "DF", "C020", "26", "1"}, {"C005", "DF", "C300", "25", "3"}}));
    // Every C020 carries field 26 and the invoice's own ICMS; C300 the item's sequence and the base reduction.
    const QList<QStringList> c020 = registros(arquivo, "C020");
    // Notes 1 to 6, the cancelled one included; note 7 falls in December.
    ASSERT_EQ(c020.size(), 6);
    EXPECT_EQ(c020[0].value(3), "60") << "the participant as stored";
    EXPECT_EQ(c020[0].value(12), "1") << "payment always 1";
    EXPECT_EQ(c020[0].value(25), "1");
    const QList<QStringList> c300 = registros(arquivo, "C300");
    ASSERT_FALSE(c300.isEmpty());
    EXPECT_EQ(c300[0].mid(24), (QStringList{"1", "1", "33,33"}));
    // 0450 and E340 with the TARE codes: 102 the TARE debit (value times the item's rate), 299 and 599 reversals.
    QStringList codigos0450, e340;
    for (const QStringList& c : registros(arquivo, "0450"))
        codigos0450 << c.value(1);
    // Code 499 is absent here although E340 uses it below.
    EXPECT_EQ(codigos0450, (QStringList{"000", "001", "002", "003", "102", "299", "300", "599"}));
    for (const QStringList& c : registros(arquivo, "E340"))
        e340 << c.value(1) + u'=' + c.value(2);
    // 000 is the ICMS of exits inside the state, 18 + 18, and 001 of those to another state, 24 +
    // 12. 002 and 003 are the ST of notes 4 and 5. 102 is 2% of the exits' items, 500 in all. 300
    // is the entries' 6 + 3,60, which 299 reverses, and 599 reverses the 72 of 000 and 001.
    EXPECT_EQ(e340, (QStringList{"000=36,00", "001=36,00", "002=3,60", "003=5,00", "102=10,00", "299=9,60",
                                 "300=9,60", "499=12,50", "599=72,00"}));
    // One ST obligation per destination state; the internal one's state field empty.
    QStringList e350;
    for (const QStringList& c : registros(arquivo, "E350"))
        e350 << c.value(1) + u' ' + c.value(2) + u' ' + c.value(5);
    // Note 4 stays in the company's own state, so its obligation is 002 with no state; note 5 goes
    // to GO and becomes 999.
    EXPECT_EQ(e350, (QStringList{"002 3,60 ", "999 5,00 GO"}));
    // Debits 72 + 10 + 9,60; credits 9,60 + 12,50 + 72; with 1,00 brought forward the credit balance is 13,50.
    const QList<QStringList> e360 = registros(arquivo, "E360");
    ASSERT_EQ(e360.size(), 1);
    // Traced in order: debits 72 + 10 + 9,60 = 91,60; credits 9,60 + 12,50 + 72 = 94,10; with 1,00
    // brought forward, 95,10. The difference, 95,10 - 91,60 = 3,50, is the credit balance, and the
    // debit balance is zero.
    EXPECT_EQ(e360[0].mid(1, 12), (QStringList{"72,00", "10,00", "9,60", "91,60", "9,60", "12,50", "72,00", "94,10",
                                               "1,00", "95,10", "3,50", "0,00"}));
}

TEST_F(LivroEletronicoTest, AssessmentCarriesTheBalanceToTheSideThatExceeds)
{
    // Debits 42 (the exits' ICMS); credits the entries' 9,60 plus "Outros créditos" plus the balance brought forward.
    struct Caso {
        // The 42 of debits is note 2 alone, 18 + 24; the ICMS of the ST sales in notes 4 and 5
        // stays out of it, unlike in the TARE book. The 9,60 of credits is 6 from note 1 plus 3,60
        // from note 6, whose item is marked 'N'.
        double Outros, Saldo;
        QStringList Valores; // values 10, 11, 12, 14
    };
    // First case: 9,60 + 12,50 + 1 = 23,10 of credits, so 42 - 23,10 = 18,90 is owed. Second:
    // 44,60 exceeds the debits by 2,60, which becomes the credit balance. Third: 9,60 + 30 + 2,40
    // meets 42 exactly, and both sides must be zero.
    const Caso casos[] = {
        {12.5, 1, {"23,10", "0,00", "18,90", "18,90"}},
        {30, 5, {"44,60", "2,60", "0,00", "0,00"}},
        {30, 2.4, {"42,00", "0,00", "0,00", "0,00"}},
    };
    for (const Caso& c : casos) {
        TParametrosLivroEletronico p = parametros();
        p.OutrosCreditos = c.Outros;
        p.SaldoCredorAnterior = c.Saldo;
        // value() gives an empty list or text when the register or field is absent, so a lost E360
        // fails the comparison instead of stopping the program.
        const QStringList e360 = registros(gerar(p), "E360").value(0);
        EXPECT_EQ((QStringList{e360.value(10), e360.value(11), e360.value(12), e360.value(14)}), c.Valores)
            << c.Outros << " " << c.Saldo;
    }
}

TEST_F(LivroEletronicoTest, AnEmptyPeriodGivesEveryBlockOpenedAndClosed)
{
    TParametrosLivroEletronico p = parametros();
    // A single day before the fixture's first invoice, which also covers a period whose start and
    // end coincide.
    p.Inicio = p.Fim = QDate(2026, 10, 15);
    // These two come from the parameters, not from invoices; left at their usual amounts they
    // would put figures into the E360 expected to be all zeros.
    p.OutrosCreditos = 0;
    p.SaldoCredorAnterior = 0;
    p.Finalidade = QStringLiteral("01");
    const QByteArray arquivo = gerar(p);
    EXPECT_EQ(ConferirLivroEletronico(arquivo).join(u'|'), QString());
    QStringList codigos;
    // The 9900 lines are left out, so the expected list shows only the order of the other
    // registers.
    for (const QString& l : TextoDeWindows1252(arquivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        if (!l.startsWith(QStringLiteral("|9900|")))
            codigos << l.mid(1, 4);
    EXPECT_EQ(codigos.join(u' '), "0000 0001 0005 0020 0100 0125 0990 A001 A990 B001 B990 C001 C990 D001 D990 E001 "
                                  "E300 E360 E990 H001 H020 H990 8001 8990 9001 9990 9999");
    // The closing line counts itself: 0000, 0001, 0005, 0020, 0100, 0125 and 0990 make seven.
    EXPECT_EQ(registros(arquivo, "0990").value(0).value(1), "7");
    EXPECT_EQ(registros(arquivo, "0000").value(0).value(4), "01");
    EXPECT_EQ(registros(arquivo, "E360").value(0).mid(1).join(u' '),
              QStringList(21, QStringLiteral("0,00")).join(u' '));
}

TEST_F(LivroEletronicoTest, FaultsOfTheFieldsTheItemsTheDueDateAFailureAndTheCfopQuestion)
{
    // A text holding "|" or a line break would split its line: a blank stands in its place.
    EXPECT_EQ(CampoTexto(QStringLiteral("RUA A | B\r\nFUNDOS")), "RUA A   B  FUNDOS");
    EXPECT_EQ(CampoValor(-3), "-3,00");
    EXPECT_EQ(CampoValor(1234.5), "1234,50");
    // An amount that rounds to zero loses its sign; "-0,00" must not reach the file.
    EXPECT_EQ(CampoValor(-0.001), "0,00");
    EXPECT_EQ(CampoQuantidade(12), "12,000");
    EXPECT_EQ(CampoCodigo(4711, 10), "0000004711");
    sql("update par set parrua = 'QNM 10 | LOTE 2' where parcod = 70");
    // ARROZ's NCM with an internal rule in two states for the company's regime: its items still once each.
    sql("insert into regtrib (regtribcod, regtribdes) values (90, 'NORMAL') on conflict do nothing;"
        "update emp set empregtribcod = 90 where empparcod = 1;"
        "insert into trib (tribncm, tribregtribcod, tribuforig, tribufdest, tribgtcod) values"
        " ('10063021', 90, 'DF', 'DF', 900), ('10063021', 90, 'GO', 'GO', 900)");
    // These bytes are the reference for the rest of the test: the failed run and the declined run
    // must both leave the November file equal to them.
    const QByteArray arquivo = gerar(parametros());
    EXPECT_EQ(registros(arquivo, "0175").value(1).value(2), "QNM 10   LOTE 2");
    // One for note 1, two for note 2 and one each for notes 4, 5 and 6; the cancelled note 3 has
    // none. If the two rules multiplied the rows, the ARROZ items would appear twice.
    EXPECT_EQ(registros(arquivo, "C300").size(), 6);

    // ST is due the 21st of the month after the period, whenever the book is made.
    sql("update nf set nfcadhorario = nfcadhorario - interval '1 month' where nfcod in (4, 5)");
    TParametrosLivroEletronico outubro = parametros();
    outubro.Inicio = QDate(2026, 10, 1);
    outubro.Fim = QDate(2026, 10, 31);
    QStringList vencimentos;
    for (const QStringList& c : registros(gerar(outubro), "E350"))
        vencimentos << c.value(1) + u' ' + c.value(3);
    EXPECT_EQ(vencimentos, (QStringList{"002 21112026", "999 21112026"}));
    sql("update nf set nfcadhorario = nfcadhorario + interval '1 month' where nfcod in (4, 5)");

    // A failure halfway is told in the memo and passes on; the file of the last run stays whole.
    sql("alter table emp rename column emp_cont_nome to emp_cont_nome_antes");
    QStringList falha;
    EXPECT_THROW(gerar(parametros(), &falha), std::exception);
    EXPECT_TRUE(falha.last().startsWith("Arquivo não gerado: ")) << falha.last().toStdString();
    {
        QFile ultimo(m_pasta.filePath("LE_01112026_30112026.txt"));
        ASSERT_TRUE(ultimo.open(QIODevice::ReadOnly));
        // Holds only if the November file is left alone until a run succeeds; the October run in
        // between wrote to another name.
        EXPECT_EQ(ultimo.readAll(), arquivo);
    }
    sql("alter table emp rename column emp_cont_nome_antes to emp_cont_nome");

    // A CFOP the book does not handle is asked about; declined, nothing is written and the earlier file stays.
    const QString longa = QStringLiteral("OUTRA SAIDA NAO ESPECIFICADA COM UMA DESCRICAO MUITO LONGA PARA A PERGUNTA");
    // Note 3 is cancelled and has no items in the book, yet its CFOP is asked about too. The
    // description is longer than 50 characters so that the cut and the dots can be seen.
    sql(QStringLiteral("insert into cfop (cfopcod, cfopdes) values (5999, '%1') on conflict do nothing;"
                       "update nfi set nficfopcod = 5999 where nfinfcod = 3").arg(longa).toUtf8().constData());
    // Drops whatever earlier runs asked, so that the count below is of this run alone.
    m_perguntas.clear();
    QStringList memo;
    EXPECT_TRUE(gerar(parametros(), &memo, false).isEmpty());
    ASSERT_EQ(m_perguntas.size(), 1);
    EXPECT_TRUE(m_perguntas[0].startsWith("CFOPs não cadastrados para Livro Eletrônico:\r\n" + QString(103, u'-')));
    EXPECT_TRUE(m_perguntas[0].contains("5999 :: " + longa.left(50) + "...\r\n")) << m_perguntas[0].toStdString();
    EXPECT_TRUE(m_perguntas[0].endsWith("Deseja gerar mesmo assim?"));
    // The question comes before the first progress line, so a declined run leaves the memo empty.
    EXPECT_TRUE(memo.isEmpty());
    QFile anterior(m_pasta.filePath("LE_01112026_30112026.txt"));
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), arquivo);

    // The TARE book asks about what its own lists leave out: 1117 is the normal book's only.
    sql("update nfi set nficfopcod = 1117 where nfinfcod = 6");
    m_perguntas.clear();
    EXPECT_TRUE(gerar(parametros(true), nullptr, false).isEmpty());
    // Note 3 still has 5999 from the step above; unknown CFOPs are gathered into a single
    // question, not asked one by one.
    ASSERT_EQ(m_perguntas.size(), 1);
    EXPECT_TRUE(m_perguntas[0].contains("\r\n1117 :: ")) << m_perguntas[0].toStdString();
}

TEST_F(LivroEletronicoTest, ScreenRefusesABadPeriodAndAMissingFolderAndRemembersItsInputs)
{
    ScriptedAnswers respostas;
    // The pointer turns null when the form is deleted, so it never dangles between the two forms.
    QPointer<TFormLivro_Eletronico> tela = new TFormLivro_Eletronico;
    MostrarAtiva(tela);
    EXPECT_EQ(tela->cbOpnfNat->currentText(), "Todas");
    tela->Dtinicio->setDate(QDate(2026, 11, 30));
    tela->Dtfim->setDate(QDate(2026, 11, 1));
    tela->EditLocal->setText(m_pasta.path());
    // The answer is queued before the click because the message opens, and is answered, inside
    // click() itself.
    respostas.Responder(mrOk);
    tela->tbGerar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "A data inicial deve ser anterior ou igual a data final.");
    tela->Dtinicio->setDate(QDate(2026, 11, 1));
    tela->Dtfim->setDate(QDate(2026, 11, 30));
    tela->EditLocal->setText(m_pasta.filePath("nao-existe"));
    respostas.Responder(mrOk);
    tela->tbGerar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Local Inexistente.");
    // Checked after both refusals: neither left a file behind.
    EXPECT_TRUE(QDir(m_pasta.path()).entryList(QDir::Files).isEmpty());

    // "Saídas": the book of the exits only; "12,50" counted as twelve and a half in both places.
    tela->EditLocal->setText(m_pasta.path());
    tela->cbOpnfNat->setCurrentIndex(2);
    tela->Edit06->setText(QStringLiteral("12,50"));
    tela->ComboFinalidade->setCurrentIndex(1);
    // No answer is queued, as this run should end without a message; if one appears, the next
    // assertion prints its text.
    tela->tbGerar->click();
    ASSERT_FALSE(tela->UltimoArquivo().isEmpty()) << respostas.TextosMensagens().join(u'|').toStdString();
    QFile f(tela->UltimoArquivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray arquivo = f.readAll();
    EXPECT_EQ(registros(arquivo, "0000").value(0).value(4), "01");
    // Notes 2, 4 and 5; the cancelled exit, note 3, is not among them.
    EXPECT_TRUE(registros(arquivo, "E020").size() == 3) << "the three exits, no entry";
    // 499 is the last E340 code, so the final line is the one that carries the typed amount.
    EXPECT_EQ(registros(arquivo, "E340").last().value(2), "12,50");
    EXPECT_EQ(registros(arquivo, "E360").value(0).value(6), "12,50");
    // The run ends with what the file holds: its name and folder, its notes (C020) and its registers.
    const QStringList memo = tela->Memo1->toPlainText().split(u'\n');
    // Takes the four lines before the last; the last is the list of registers, checked on its own
    // below.
    EXPECT_EQ(memo.mid(memo.size() - 5, 4),
              (QStringList{"Arquivo gerado com sucesso.", "Arquivo: " + QFileInfo(tela->UltimoArquivo()).fileName(),
                           "Pasta: " + QFileInfo(tela->UltimoArquivo()).absolutePath(),
                           "Notas: " + QString::number(registros(arquivo, "C020").size())}));
    EXPECT_TRUE(tela->Memo1->toPlainText().contains("\nRegistros: 0000: 1, ")) << tela->Memo1->toPlainText().toStdString();
    FotografarTela(tela, {.Textos = {{"Memo1", tela->Memo1->toPlainText()}}});
    // The first form is gone before the second is built, so the values found below can only come
    // from what was stored outside the form.
    delete tela.data();

    tela = new TFormLivro_Eletronico;
    EXPECT_EQ(tela->Dtinicio->date(), QDate(2026, 11, 1));
    EXPECT_EQ(tela->Dtfim->date(), QDate(2026, 11, 30));
    EXPECT_EQ(tela->EditLocal->text(), m_pasta.path());
    EXPECT_EQ(tela->ComboFinalidade->currentIndex(), 1);
    EXPECT_EQ(tela->cbOpnfNat->currentText(), "Todas") << "the nature is never remembered";
    delete tela.data();
}

} // namespace
