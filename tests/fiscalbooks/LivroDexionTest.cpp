// The adapted fiscal book file for the Dexion accounting system of a fixture month against a file written by hand
// from the registers (sales in and out of the state, ST 5403 and 6403, a client's return, an import from a foreign
// supplier, a cancelled invoice with its bill, a service order at 5 % and 0 % registered on the last day, freight
// bills and CT-e, one cancelled and one 'AA', a party named with "|"); the counts of block 9 recounted; one
// snapshot for the whole file; a failure keeps the previous file; the screen's refusals and memory.
#include "fiscalbooks/accounting/EventosContabil.h"
#include "fiscalbooks/accounting/LivroDexion.h"
#include "fiscalbooks/accounting/UnAmbienteDexion.h"
#include "fiscalbooks/electronicbook/EscritorLivroFiscal.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ConferenciaArquivosFiscais.h"
#include "tests/support/GoldenTeste.h"
#include "tests/support/ScriptedAnswers.h"

#include "framework/routines/ImpressaoTexto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Generates the fiscal book of a seeded company for November 2026 and checks the file through its
// registers. SetUp seeds the documents, parametros() gives the month's usual settings and gerar()
// runs the generator with callbacks that collect memo lines and questions, then reads the result
// back from disk. registros() cuts that text into fields for the tests to examine. Besides the
// golden file, most tests pass the bytes to ConferirLivroDexion, whose empty result means that it
// found nothing to report. The last test drives the same generation through the screen.
class LivroDexionTest : public CadastroTest {
protected:
    // Builds the month in three batches. The rows of nfe are selected from nf, so the invoices
    // have to be inserted first. Records just outside the month, such as invoice 9 and CT-e 14 of
    // December, are there to be left out. The service order is registered on 30 November at 14:00:
    // a period that ended at that day's midnight would lose it.
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Several values are stored with their punctuation, such as the postal code '70.000-100'
        // and the NCM '1006.30.21', while others are plain digits, so both forms pass through the
        // generator. The trib row repeats the NCM exactly as product 100 has it. The upserts force
        // the values the golden file relies on even where the base data already has that code.
        sql("insert into mun (muncod, mundes, munufsigla, muncodibge) values (99001, 'BRASILIA', 'DF', 5300108),"
            " (99002, 'GOIANIA', 'GO', 5208707);"
            "insert into regtrib (regtribcod, regtribdes, regtribtipo) values (91, 'LUCRO REAL', 'LR')"
            " on conflict (regtribcod) do update set regtribtipo = 'LR';"
            "update par set pardes = 'DISTRIBUIDORA TESTE', parcnpjcpf = '11222333000181', parierg = '0712345600100',"
            " parmuncod = 99001, parfan = 'DIST', parcep = '70.000-100', parrua = 'SCS QUADRA 1', parbai = 'ASA SUL',"
            " parfone = '6133330000', parfax = '', paremail = 'fiscal@dist.com.br', parpaiscod = 1058 where parcod = 1;"
            "update emp set empregtribcod = 91, emp_cont_nome = 'JOÃO CONTADOR', emp_cont_cnpj = '',"
            " emp_cont_cpf = '12345678909', emp_cont_crc = 'DF-1234', emp_cont_uf = 'DF', emp_cont_cep = '70000000',"
            " emp_cont_rua = 'SQS 100', emp_cont_bairro = 'ASA SUL', emp_cont_fone = '6199990000', emp_cont_fax = '',"
            " emp_cont_email = 'joao@cont.com.br' where empparcod = 1;"
            "insert into par (parcod, pardes, parcnpjcpf, parierg, parmuncod, parpaiscod, parcep, parrua, parbai,"
            " parfone, parfax) values"
            " (60, 'FORNECEDOR UM', '44555666000177', 'ISENTO', 99001, 1058, '70.300-500', 'SIA TRECHO 1', 'SIA',"
            " '6134440000', '6134440001'),"
            " (70, 'CLIENTE DF', '12345678901', '', 99001, 1058, '', 'QNM 10', 'CEILANDIA', '', ''),"
            " (71, 'CLIENTE | GO', '55666777000188', '109876543', 99002, 1058, '74000-000', 'AV GOIAS', 'CENTRO',"
            " '6232220000', ''),"
            " (72, 'FOREIGN SUPPLIER INC', '', '', 9999999, 2496, '', '5TH AVENUE', 'MANHATTAN', '', ''),"
            " (73, 'TRANSPORTADORA', '66777888000199', '0798765400111', 99001, 1058, '70200-000', 'SAAN', 'SAAN', '',"
            " '');"
            "insert into cli (cliparcod, climuncodent) values (70, 99001), (71, 99002);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfpis_cst) values"
            " (910, 'COMPRA', 'E', 'A', 'CO', 'GC', 'NF', null), (920, 'VENDA', 'S', 'A', 'VE', 'GC', 'NF', null),"
            " (930, 'DEVOLUCAO DE CLIENTE', 'E', 'A', 'DC', 'GC', 'NF', null),"
            " (940, 'IMPORTACAO', 'E', 'A', 'IM', 'GC', 'NF', null),"
            " (950, 'PRESTACAO DE SERVICO', 'S', 'A', 'VE', 'GC', 'NF', '01'),"
            " (960, 'FRETE', 'E', 'A', 'CO', 'GC', 'NF', null), (970, 'CONHECIMENTO', 'S', 'A', 'VE', 'GC', 'NF', null);"
            "insert into cfop (cfopcod, cfopdes) values (1102, 'COMPRA PARA COMERCIALIZACAO'),"
            " (1202, 'DEVOLUCAO DE VENDA'), (3102, 'COMPRA DO EXTERIOR'), (5102, 'VENDA'), (6102, 'VENDA FORA'),"
            " (5403, 'VENDA ST'), (6403, 'VENDA ST FORA') on conflict do nothing;"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values"
            " (100, 'ARROZ', 1, 1, '1006.30.21'), (101, 'FEIJÃO', 1, 1, '07133319');"
            "insert into unidade (uncod, undes) values ('UN', 'UNIDADE'), ('PC', 'PACOTE') on conflict do nothing;"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) values"
            " (1000, 100, 'P', 'UNIDADE', 'UN', 1), (1010, 101, 'P', 'PACOTE', 'PC', 1);"
            "insert into gt (gtcod, gtdes, gtaliqicms, gtpercredbc, gtcstcod) values (900, 'TRIBUTADO', 18, 0, '000')"
            " on conflict (gtcod) do update set gtaliqicms = 18, gtpercredbc = 0, gtcstcod = '000';"
            "insert into trib (tribncm, tribregtribcod, tribuforig, tribufdest, tribgtcod) values"
            " ('1006.30.21', 91, 'DF', 'DF', 900);"
            "insert into est (estempparcod, estprocod, estqtde, estgenero, estcstpiscofinscod, estnatreceita,"
            " estcustocompra, estcustoreal) values (1, 100, 50, '10', '01', '', 12.5, 9),"
            " (1, 101, 20, '07', '03', '999', 0, 0);"
            "insert into tc (tccod, tcdes, tctdoc) values (81, 'DUPLICATA', 'DP'), (82, 'CHEQUE', 'CH')"
            " on conflict (tccod) do update set tcdes = excluded.tcdes, tctdoc = excluded.tctdoc;");
        // Invoices of November 2026: 1 a purchase, 2 a sale in the state with two bills, 3 out of it, 4 and 5 ST
        // sales, 6 a client's return, 7 cancelled, 8 an import; 9 of December.
        sql("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfmodelo, nfopnfcod, nfsta, nfespecie,"
            " nfcadhorario, nfdtemi, nfdtsai, nfvl, nfvlpro, nfvldesc, nftipofrete, nfvlfrete, nfvlseguro,"
            " nfvloutrasdesp) values"
            " (1, 1, 60, 1001, '1', '55', 910, 'FT', 'NF', '2026-11-05 10:00', '2026-11-04', null, 50, 50, 0, 'C', 0, 0, 0),"
            " (2, 1, 70, 2001, '1', '55', 920, 'FT', 'NF', '2026-11-10 09:00', '2026-11-10', '2026-11-10 10:00', 100, 100, 5, 'F', 0, 0, 0),"
            " (3, 1, 71, 2002, '1', '55', 920, 'FT', 'NF', '2026-11-11 09:00', '2026-11-11', '2026-11-11 10:00', 200, 200, 0, 'C', 0, 0, 0),"
            " (4, 1, 70, 2003, '1', '55', 920, 'FT', 'NF', '2026-11-12 09:00', '2026-11-12', '2026-11-12 10:00', 103.6, 100, 0, 'F', 0, 0, 0),"
            " (5, 1, 71, 2004, '1', '55', 920, 'FT', 'NF', '2026-11-13 09:00', '2026-11-13', '2026-11-13 10:00', 105, 100, 0, 'F', 0, 0, 0),"
            " (6, 1, 70, 1002, '1', '55', 930, 'FT', 'NF', '2026-11-20 10:00', '2026-11-19', null, 30, 30, 0, 'C', 0, 0, 0),"
            " (7, 1, 70, 2005, '1', '55', 920, 'EX', 'NF', '2026-11-21 09:00', '2026-11-21', '2026-11-21 10:00', 40, 40, 0, 'F', 0, 0, 0),"
            " (8, 1, 72, 1003, '1', '55', 940, 'FT', 'NF', '2026-11-25 10:00', '2026-11-24', null, 80, 80, 0, 'C', 0, 0, 0),"
            " (9, 1, 60, 1004, '1', '55', 910, 'FT', 'NF', '2026-12-01 08:00', '2026-12-01', null, 40, 40, 0, 'C', 0, 0, 0);"
            "insert into nfe (nfenfcod, nfenfempparcod, nfenfparcod, nfenfnum, nfenfserie, nfechave)"
            " select nfcod, 1, nfparcod, nfnum, nfserie, '5326 1111 2223 3300 0181 5500 1000 00' || nfcod from nf;"
            "insert into nfi (nfinfcod, nfinfempparcod, nfiseq, nfiitem, nfiprocod, nfiuvecod, nfiuvemult, nfiqtde,"
            " nfivlunit, nfivl, nfivldesc, nficstcod, nficfopcod, nfibcicms, nfialiqicms, nfivlicms, nfibcicmsst,"
            " nfialiqicmsst, nfivlicmsst, nfialiqipi, nfivlipi, nficstipicod, nfivlisento, nfivloutros,"
            " nfivloutrasdesp, nfivlfrete, nfivlseguro, nfipercredbcicms, nficstpiscofinscod, nfialiqpis,"
            " nfialiqcofins, nfivlpis, nfivlcofins) values"
            " (1, 1, 1, 1, 100, 1000, 1, 10, 5, 50, 0, '000', 1102, 50, 12, 6, 0, 0, 0, 0, 0, '49', 0, 0, 0, 0, 0, 0, '50', 1.65, 7.6, 0.83, 3.8),"
            " (2, 1, 1, 1, 100, 1000, 1, 20, 5, 100, 5, '020', 5102, 70, 18, 12.6, 0, 0, 0, 0, 0, null, 0, 30, 0, 0, 0, 30, '01', 1.65, 7.6, 1.65, 7.6),"
            " (3, 1, 1, 1, 101, 1010, 1, 8, 25, 200, 0, '000', 6102, 200, 12, 24, 0, 0, 0, 0, 0, '50', 0, 0, 2.5, 1.25, 0.5, 0, '03', 0, 0, 0, 0),"
            " (4, 1, 1, 1, 101, 1010, 1, 4, 25, 100, 0, '010', 5403, 100, 18, 18, 120, 18, 3.6, 0, 0, null, 0, 0, 0, 0, 0, 0, '04', 0, 0, 0, 0),"
            " (5, 1, 1, 1, 101, 1010, 1, 4, 25, 100, 0, '060', 6403, 0, 0, 0, 130, 12, 5, 0, 0, null, 100, 0, 1, 0, 0, 0, '04', 0, 0, 0, 0),"
            " (6, 1, 1, 1, 100, 1000, 1, 6, 5, 30, 0, '000', 1202, 30, 18, 5.4, 0, 0, 0, 0, 0, null, 0, 0, 0, 0, 0, 0, '01', 1.65, 7.6, 0.5, 2.28),"
            " (7, 1, 1, 1, 100, 1000, 1, 8, 5, 40, 0, '000', 5102, 40, 18, 7.2, 0, 0, 0, 0, 0, null, 0, 0, 0, 0, 0, 0, '01', 0, 0, 0, 0),"
            " (8, 1, 1, 1, 101, 1010, 1, 3.125, 25.6, 80, 0, '000', 3102, 80, 4, 3.2, 0, 0, 0, 10, 8, '00', 0, 0, 0, 0, 0, 0, '01', 0, 0, 0, 0),"
            " (9, 1, 1, 1, 100, 1000, 1, 8, 5, 40, 0, '000', 1102, 40, 12, 4.8, 0, 0, 0, 0, 0, null, 0, 0, 0, 0, 0, 0, '01', 0, 0, 0, 0);"
            // The purchase's bill, due after its entry; the sale's two bills, one of cheques (its installments due
            // on the day and a month on) and one of a bank slip; the cancelled sale's bill.
            "insert into cpr (cprempparcod, cprcod, cprtipo, cprnfcod, cprvt, cprdemi) values"
            " (1, 801, 'CPF', 1, 50, '2026-11-05'), (1, 802, 'CRC', 2, 60, '2026-11-10'),"
            " (1, 803, 'CRC', 2, 35, '2026-11-10'), (1, 804, 'CRC', 7, 40, '2026-11-21');"
            "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgtccod, cprpgdvenc) values"
            " (1, 801, 1, 50, 81, '2026-12-05'), (1, 802, 1, 30, 82, '2026-11-10'), (1, 802, 2, 30, 82, '2026-12-10'),"
            " (1, 803, 1, 35, 81, '2026-11-10'), (1, 804, 1, 40, 81, '2026-11-21');");
        // A service order registered on the last day after midnight, with items at 5 % and at 0 %; freight bills
        // and CT-e: one authorised, one cancelled, one 'AA' and one of December.
        sql("insert into proserv (proservcod, proservdes, proservun, proservncm, proservvl) values"
            " (300, 'MANUTENCAO', 'SV', '0000.00.00', 100), (301, 'INSTALACAO', 'SV', '', 100);"
            "insert into serv (servcod, servempparcod, servcliparcod, servsta, servnfserie, servnfnum, servdtemi,"
            " servopnfcod, servvltotal, servvldesc, servcadhorario) values"
            " (1, 1, 70, 'FT', 'S1', 501, '2026-11-30', 950, 300, 0, '2026-11-30 14:00');"
            "insert into servi (serviservcod, serviservempparcod, serviproservcod, serviqtde, servivltotal,"
            " servialiqissqn, servibasecalc, servivlissqn) values"
            " (1, 1, 300, 2, 200, 5, 200, 10), (1, 1, 301, 1, 100, 0, 100, 0);"
            "insert into cfrete (cfrete_id, cfrete_empparcod, cfrete_conhecimento, cfrete_serie, cfrete_subserie,"
            " cfrete_modelo, cfrete_demi, cfrete_dlan, cfrete_opnfcod, cfrete_cfop, cfrete_fornecedor_cod,"
            " cfrete_remetente_cod, cfrete_frete, cfrete_cst, cfrete_comp_totalserv, cfrete_comp_bcicms,"
            " cfrete_comp_aliqicms, cfrete_comp_vicms, cfrete_comp_isento, cfrete_comp_outros) values"
            " (1, 1, 7001, '1', '', '08', '2026-11-06', '2026-11-07', 960, '1353', 73, 73, '1', '000', 150, 150, 12,"
            " 18, 0, 0);"
            "insert into cte (ctecod, cteempparcod, ctenum, cteserie, ctemodelo, ctesta, ctedtemi, ctedtsai,"
            " cteopnfcod, ctedestparcod, ctevl, cterespseguro, ctecstcod, ctecfopcod, ctebcicms, ctealiqicms,"
            " ctevlicms) values"
            " (11, 1, 301, '1', '57', 'FT', '2026-11-14', '2026-11-14', 970, 71, 250, 4, 0, 6353, 250, 12, 30),"
            " (12, 1, 302, '1', '57', 'EX', '2026-11-15', '2026-11-15', 970, 70, 90, 3, 0, 5353, 90, 12, 10.8),"
            " (13, 1, 303, '1', '57', 'AA', '2026-11-16', '2026-11-16', 970, 70, 70, 0, 0, 5353, 70, 12, 8.4),"
            " (14, 1, 304, '1', '57', 'FT', '2026-12-02', '2026-12-02', 970, 70, 60, 0, 0, 5353, 60, 12, 7.2);"
            "insert into ctexml (ctexmlctecod, ctexml_infprot_nprot, ctexml_infcanc_nprot) values"
            " (11, '353260000001', null), (12, '353260000002', '353260000099'), (13, '353260000003', null),"
            " (14, '353260000004', null);");
    }

    // Returns a fresh copy at each call, so a test can change its own settings without touching
    // those of another run. The nature and the kinds of operation keep the defaults of the
    // structure, which let both entries and exits through.
    TParametrosLivroDexion parametros()
    {
        TParametrosLivroDexion p;
        p.Empresa = 1;
        p.Inicio = QDate(2026, 11, 1);
        p.Fim = QDate(2026, 11, 30);
        p.Pasta = m_pasta.path();
        // The cents are deliberate: they must come out as 1500,50 in E340 and E360. Together with
        // the balance of 10 below they make the 1510,50 expected in E360.
        p.OutrosCreditos = 1500.5;
        p.SaldoCredorAnterior = 10;
        p.SoftwareHouse = {QStringLiteral("TAVOREN SISTEMAS"), QStringLiteral("99888777000166"),
                           QStringLiteral("11144477735"), QStringLiteral("6130000000"),
                           QStringLiteral("suporte@tavoren.com.br")};
        return p;
    }
    // The file of a generation; every question answered `confirmar`; `aviso` sees each memo line.
    QByteArray gerar(const TParametrosLivroDexion& p, QStringList* memo = nullptr, bool confirmar = true,
                     std::function<void(const QString&)> aviso = {})
    {
        TEventosLivroEletronico ev;
        // Both parameters are captured by value: the pointer still reaches the caller's list, and
        // the copied function stays valid for as long as ev lives.
        ev.Aviso = [memo, aviso](const QString& l) {
            // The line is stored before the test's own callback runs, so a callback that throws
            // still leaves its line in the memo.
            if (memo)
                *memo << l;
            if (aviso)
                aviso(l);
        };
        ev.Confirmar = [this, confirmar](const QString& pergunta) {
            // Questions pile up over all the runs of one test, so a count taken at the end also
            // covers the earlier runs.
            m_perguntas << pergunta;
            return confirmar;
        };
        const QString caminho = GerarArquivoDexion(dbkuo(), p, ev);
        // An empty path means that no file was produced, as when the question is declined. The
        // caller gets empty bytes, which is why tests that expect a file first assert that the
        // result is not empty.
        if (caminho.isEmpty())
            return {};
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        return f.readAll();
    }
    // Returns the fields of each line, or just the lines of one register when its code is given.
    // Index 0 is the register code, so what a layout counts as field 7 is value(6) here.
    static QList<QStringList> registros(const QByteArray& arquivo, const QString& registro = {})
    {
        QList<QStringList> r;
        // The file is decoded from Windows-1252 before it is split, so accented fields compare as
        // normal text. Skipping empty parts drops the piece after the last line break, but it
        // would also hide a blank line in the middle; the block 9 test catches that by counting
        // the line breaks.
        for (const QString& l : TextoDeWindows1252(arquivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            // Removes the bar at each end before splitting, since they would otherwise give an
            // empty first and last field: "|9900|C020|7|" becomes 9900, C020, 7.
            const QStringList c = l.mid(1, l.size() - 2).split(u'|');
            if (registro.isEmpty() || c.value(0) == registro)
                r << c;
        }
        return r;
    }
    // Reads November's file by its fixed name instead of a path returned by a run, so it also
    // serves after a run that threw or was declined. A missing file gives empty bytes.
    QByteArray arquivoAtual() const
    {
        QFile f(m_pasta.filePath(QStringLiteral("DEXION_01112026_30112026.txt")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir m_pasta;
    QStringList m_perguntas;
};

TEST_F(LivroDexionTest, TheMonthIsTheFileWrittenByHand)
{
    QStringList memo;
    const QByteArray arquivo = gerar(parametros(), &memo);
    ASSERT_FALSE(arquivo.isEmpty());
    // Every CFOP used by the seeded invoices is known to the generator, so the normal month must
    // pass without a question.
    EXPECT_TRUE(m_perguntas.isEmpty()) << m_perguntas.join(u'\n').toStdString();
    ConferirGoldenEscrito(arquivo, CaminhoFonte(TAVOREN_GOLDEN "/DEXION_novembro.txt"));
    // The list is joined before comparing so that a failure prints its findings as readable lines.
    EXPECT_EQ(ConferirLivroDexion(arquivo).join(u'\n'), QString());
    EXPECT_EQ(memo.first(), "Exportando ATO COTEPE ADAPTADO para Dexion no período 01/11/2026 a 30/11/2026...");
    // The success line has to be the very last one, after the "ok!" of the step before it.
    EXPECT_EQ(memo.mid(memo.size() - 2), (QStringList{"ok!", "Arquivo gerado com sucesso."}));
    EXPECT_TRUE(memo.contains("REGISTRO E360: APURAÇÃO DO ICMS"));
    // The accented texts in the code page, byte for byte.
    EXPECT_TRUE(arquivo.contains("|JO\xC3O CONTADOR|"));
    // In Windows-1252 the letter Ã is the single byte C3. In UTF-8 it would be C3 83, and the O
    // would not follow directly, so this search fails if the file is written in the wrong
    // encoding.
    EXPECT_TRUE(arquivo.contains("|FEIJ\xC3O|"));
}

// Needs no fixture, as CampoNumerico turns text into text without a database.
TEST(CampoNumericoTest, TheServersDecimalTextRoundedOnItsOwnDigits)
{
    // 2.675 and 1.005 have no exact binary form: rounded through a double they lose their half cent.
    const std::pair<const char*, const char*> casos[] = {
        {"2.6750", "2,68"}, {"1.005", "1,01"}, {"9.995", "10,00"}, {"-1.2350", "-1,24"}, {"-0.004", "0,00"},
        {"0", "0,00"}, {"", "0,00"}, {"1500", "1500,00"}, {"0012.5", "12,50"}, {"999.999", "1000,00"},
    };
    // Halves round away from zero on both sides, so -1.2350 gives -1,24. A negative that rounds to
    // nothing loses its sign, as with -0.004. A carry may lengthen the whole part, 999.999
    // becoming 1000,00. Leading zeros are dropped and an empty text counts as zero.
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(CampoNumerico(texto, 2), QString::fromLatin1(esperado)) << texto;
    // The fifth decimal is the half that rounds up here, 25.6000|5 to 25,6001, while the next case
    // is short of digits and is padded with a zero.
    EXPECT_EQ(CampoNumerico("25.60005", 4), "25,6001");
    EXPECT_EQ(CampoNumerico("3.125", 4), "3,1250");
}

// Works out the expected closing block from the lines themselves, so it holds whatever documents
// the seed contains, apart from the fixed checks at its end.
TEST_F(LivroDexionTest, BlockNineCountsRecountedFromTheFile)
{
    const QByteArray arquivo = gerar(parametros());
    const QList<QStringList> linhas = registros(arquivo);
    ASSERT_FALSE(linhas.isEmpty());
    // The codes in the order they first appear, before block 9's 9900 lines.
    QStringList ordem;
    std::map<QString, int> quantos;
    for (const QStringList& c : linhas) {
        // Stops at the first 9900 line: the codes before it, 9001 included, are the ones whose
        // counts can be taken directly. The 9900 code is added by hand below, and 9990 and 9999 in
        // the comparison.
        if (c.value(0) == u"9900")
            break;
        // Must be asked before the increment, because operator[] on the map creates the key and
        // every code would then look already seen.
        if (!quantos.count(c.value(0)))
            ordem << c.value(0);
        ++quantos[c.value(0)];
    }
    ordem << QStringLiteral("9900");
    // Counts the codes up to and including 9900. With 9990 and 9999 there are n + 2 lines of
    // register 9900. With ten codes, for example, there would be twelve.
    const int n = int(ordem.size());
    QStringList lidos;
    for (const QStringList& c : registros(arquivo, "9900"))
        lidos << c.value(1);
    EXPECT_EQ(lidos, ordem + QStringList({"9990", "9999"})) << "a 9900 line per code in the order it first appeared";
    const QList<QStringList> r9900 = registros(arquivo, "9900");
    // The entry for 9900 itself is the last one of ordem, at index n - 1, and counts all the 9900
    // lines, its own among them.
    EXPECT_EQ(r9900.value(n - 1), (QStringList{"9900", "9900", QString::number(n + 2)}));
    EXPECT_EQ(registros(arquivo, "9990").value(0).value(1), QString::number(n + 5));
    EXPECT_EQ(registros(arquivo, "9999").value(0).value(1), QString::number(linhas.size()));
    // One line break per parsed line proves that there are no blank lines and that the last line
    // is terminated too.
    EXPECT_EQ(arquivo.count("\r\n"), linhas.size());
    // Stops short of n - 1 because the line for 9900 was checked above and is not in quantos.
    for (int i = 0; i < n - 1; ++i)
        EXPECT_EQ(r9900[i].value(2), QString::number(quantos[ordem[i]])) << ordem[i].toStdString();
    EXPECT_EQ(registros(arquivo, "0001").value(0), (QStringList{"0001", "0"}));
    // Blocks B and 8 hold just their opening and closing lines, and block H has one H020 between
    // them, so these totals are fixed.
    EXPECT_EQ(registros(arquivo, "B990").value(0).value(1), "2");
    EXPECT_EQ(registros(arquivo, "H990").value(0).value(1), "3");
    EXPECT_EQ(registros(arquivo, "8990").value(0).value(1), "2");
}

// In the seed, 36,60 is the 12,60 and 24,00 of invoices 2 and 3, and 14,60 is the 6,00, 5,40 and
// 3,20 of invoices 1, 6 and 8. The 18,00 of the ST sale 4 and the 7,20 of the cancelled sale 7 are
// in neither sum.
TEST_F(LivroDexionTest, OutrosCreditosKeepsItsCentsAndBalancesGoToTheSideThatExceeds)
{
    // The exits' ICMS 36,60 and the entries' 14,60 (value 5: 51,20) against value 11, both with the other credits and
    // the balance brought forward: the difference goes to value 12, or to 13 and 15 when the balance is negative.
    struct Caso {
        double Outros, Saldo;
        const char* E340; // the 499 line, '' none
        QStringList Valores; // fields 7, 12, 13, 15
    };
    // Since the month's own tax cancels out, what remains is the other credits plus the balance:
    // 1500,50 + 10 = 1510,50 in the first case, and 0 - 20 in the last, which moves to the
    // opposite side as a positive 20,00. The second and third cases show that a zero balance
    // leaves that side at 0,00 and that zero credits write no 499 line.
    const Caso casos[] = {
        {1500.5, 10, "1500,50", {"1500,50", "1510,50", "0,00", "0,00"}},
        {1500, 0, "1500,00", {"1500,00", "1500,00", "0,00", "0,00"}},
        {0, 0, "", {"0,00", "0,00", "0,00", "0,00"}},
        {0, -20, "", {"0,00", "0,00", "20,00", "20,00"}},
    };
    // Each pass overwrites the same November file, which is fine because gerar() has already read
    // it into memory.
    for (const Caso& c : casos) {
        TParametrosLivroDexion p = parametros();
        p.OutrosCreditos = c.Outros;
        p.SaldoCredorAnterior = c.Saldo;
        const QByteArray arquivo = gerar(p);
        QString e499;
        for (const QStringList& l : registros(arquivo, "E340"))
            if (l.value(1) == u"499")
                e499 = l.value(2);
        // When no 499 line was found e499 is still a null string, which Qt treats as equal to the
        // empty text of the table.
        EXPECT_EQ(e499, QString::fromLatin1(c.E340)) << c.Outros;
        const QStringList e360 = registros(arquivo, "E360").value(0);
        // Fields 7, 12, 13 and 15 count the register code as the first, so they are one lower as
        // indexes.
        EXPECT_EQ((QStringList{e360.value(6), e360.value(11), e360.value(12), e360.value(14)}), c.Valores) << c.Outros;
    }
}

TEST_F(LivroDexionTest, AnInvoiceCommittedDuringTheRunIsInNoBlock)
{
    // Another workstation saves a sale with its items while block C is being written: it is in no block, and the
    // assessment still adds up to block C.
    bool salva = false;
    // The callback is run by the generator itself when it announces C001, which places the insert
    // in the middle of the run without threads or timing.
    const QByteArray arquivo = gerar(parametros(), nullptr, true, [&](const QString& l) {
        // The flag keeps the insert to a single time; a second one would repeat the keys of party
        // 74 and invoice 20.
        if (salva || !l.startsWith(QStringLiteral("REGISTRO C001")))
            return;
        salva = true;
        // The invoice is dated and registered on 18 November and has its nfe row and its item, so
        // it meets every condition of the month. The moment at which it was saved is the one thing
        // that keeps it out.
        sql("insert into par (parcod, pardes, parcnpjcpf, parmuncod) values (74, 'CLIENTE NOVO', '98765432100', 99001);"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfespecie, nfcadhorario,"
            " nfdtemi, nfdtsai, nfvl, nfvlpro, nfvldesc, nftipofrete) values (20, 1, 74, 2020, '1', 920, 'FT', 'NF',"
            " '2026-11-18 09:00', '2026-11-18', '2026-11-18', 500, 500, 0, 'F');"
            "insert into nfe (nfenfcod, nfenfempparcod, nfenfparcod, nfenfnum, nfenfserie) values (20, 1, 74, 2020, '1');"
            "insert into nfi (nfinfcod, nfinfempparcod, nfiseq, nfiitem, nfiprocod, nfiuvecod, nfiuvemult, nfiqtde,"
            " nfivlunit, nfivl, nfivldesc, nficstcod, nficfopcod, nfibcicms, nfialiqicms, nfivlicms) values"
            " (20, 1, 1, 1, 100, 1000, 1, 100, 5, 500, 0, '000', 5102, 500, 18, 90)");
    });
    // Without this check a change in the memo's wording would stop the insert from happening, and
    // the rest of the test would pass without proving anything.
    ASSERT_TRUE(salva);
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_EQ(ConferirLivroDexion(arquivo).join(u'\n'), QString());
    // Searches the raw bytes for the invoice number, so no seeded value that reaches the file may
    // contain 2020.
    EXPECT_FALSE(arquivo.contains("2020")) << "neither its C020 nor anything of it";
    // The 12,60 is invoice 2 alone. The late sale has the same CFOP and would have raised it by
    // 90,00 to 102,60.
    for (const QStringList& c : registros(arquivo, "E310"))
        if (c.value(1) == u"5102")
            EXPECT_EQ(c.value(4), "12,60");
    // The next run has it everywhere.
    const QByteArray depois = gerar(parametros());
    // Shows that the sale really was committed and fit for the file, so its absence above came
    // from the snapshot. The party code is padded to ten digits.
    EXPECT_TRUE(depois.contains("|0000000074|CLIENTE NOVO|"));
    EXPECT_EQ(ConferirLivroDexion(depois).join(u'\n'), QString());
}

TEST_F(LivroDexionTest, AFailureMidFileKeepsThePreviousFileAndADeclinedQuestionWritesNothing)
{
    const QByteArray anterior = gerar(parametros());
    ASSERT_FALSE(anterior.isEmpty());
    // A failure while block D is read: told in the memo, passed on, the previous file whole, no temporary left.
    sql("alter table cfrete rename column cfrete_remetente_cod to cfrete_remetente_antes");
    // Passed by pointer so that the lines collected before the exception are still here after
    // gerar() has been left by it.
    QStringList falha;
    // The renamed column makes the query over cfrete fail, by which time the earlier blocks have
    // already been produced.
    EXPECT_THROW(gerar(parametros(), &falha), std::exception);
    EXPECT_TRUE(falha.last().startsWith("Arquivo não gerado: ")) << falha.last().toStdString();
    EXPECT_EQ(arquivoAtual(), anterior);
    // One single name in the folder means that the unfinished output was cleared away as well.
    EXPECT_EQ(QDir(m_pasta.path()).entryList(QDir::Files), QStringList{"DEXION_01112026_30112026.txt"});
    EXPECT_FALSE(dbkuo().InTransaction()) << "the snapshot ended with the run";
    // The column must be back before the next run, which would otherwise fail here again instead
    // of at the memo line it is meant to test.
    sql("alter table cfrete rename column cfrete_remetente_antes to cfrete_remetente_cod");
    // A failure thrown by the memo's own line halfway through block C likewise.
    EXPECT_THROW(gerar(parametros(), nullptr, true,
                       [](const QString& l) {
                           // Throws from inside a callback, so the generator must clean up after
                           // an error that did not come from the database.
                           if (l.startsWith(QStringLiteral("REGISTRO C300")))
                               throw std::runtime_error("disco cheio");
                       }),
                 std::exception);
    EXPECT_EQ(arquivoAtual(), anterior);

    // 5403 is in its own list and asked about never; 5404 is in none: listed, its description cut at 50.
    const QString longa = QStringLiteral("VENDA DE MERCADORIA SUJEITA AO REGIME DE SUBSTITUICAO TRIBUTARIA RETIDA");
    // Invoice 7 is the cancelled sale, so this also shows that the CFOP of a cancelled document is
    // checked. The temporary made by toUtf8() lives until the end of the statement, which keeps
    // the pointer from constData() valid during the call.
    sql(QStringLiteral("insert into cfop (cfopcod, cfopdes) values (5404, '%1') on conflict do nothing;"
                       "update nfi set nficfopcod = 5404 where nfinfcod = 7")
            .arg(longa)
            .toUtf8()
            .constData());
    QStringList memo;
    EXPECT_TRUE(gerar(parametros(), &memo, false).isEmpty());
    // The three runs before this one added nothing to the list, so the single question belongs to
    // the declined run. It is an ASSERT because the lines below read element 0.
    ASSERT_EQ(m_perguntas.size(), 1);
    EXPECT_TRUE(m_perguntas[0].startsWith("CFOPs não cadastrados para ATO_COTEPE:\r\n" + QString(103, u'-') + "\r\n"));
    // The fiftieth character falls inside a word, so the expected text stops at "SUBSTITUI" and
    // the dots follow directly.
    EXPECT_TRUE(m_perguntas[0].contains("\r\n5404 :: " + longa.left(50) + "...\r\n")) << m_perguntas[0].toStdString();
    EXPECT_FALSE(m_perguntas[0].contains("5403"));
    EXPECT_TRUE(m_perguntas[0].endsWith("Deseja gerar mesmo assim?"));
    // The question is asked before the first progress line, so declining it leaves no trace of a
    // run that started.
    EXPECT_TRUE(memo.isEmpty()) << "nothing written, the memo untouched";
    EXPECT_EQ(arquivoAtual(), anterior);
}

// An invoice of another species (a coupon) is in no register of block C, so neither in E310 nor in the assessment:
// E360's debits are those of the file's own documents.
TEST_F(LivroDexionTest, AnotherSpeciesIsInNeitherBlockCNorTheAssessment)
{
    // Invoice 3 carries 24,00 of the month's 36,60 of exit tax. If the assessment still counted
    // it, its debits would exceed what block C shows.
    sql("update nf set nfespecie = 'CF' where nfcod in (3, 4)");
    const QByteArray arquivo = gerar(parametros());
    ASSERT_FALSE(arquivo.isEmpty());
    // The recount compares the registers with one another, so the test needs no golden file of its
    // own.
    EXPECT_EQ(ConferirLivroDexion(arquivo).join(u'\n'), QString());
}

TEST_F(LivroDexionTest, OnlyTheChosenNatureAndKindsOfOperation)
{
    // "Saídas": entries are left out of every block; only "Vendas" ticked: the return and the import go too.
    TParametrosLivroDexion p = parametros();
    // Filters by the nature of the operation alone; the kinds of operation keep their defaults.
    p.Natureza = u'S';
    QStringList numeros;
    for (const QStringList& c : registros(gerar(p), "C020"))
        numeros << c.value(7);
    // The cancelled 2005 stays in the list: a cancelled invoice is still a document of block C.
    EXPECT_EQ(numeros, (QStringList{"2001", "2002", "2003", "2004", "2005"}));
    p = parametros();
    // Sales are the one group left on. The seeded purchase, return and import have the kinds CO,
    // DC and IM, none of which is in the list expected next.
    p.Compras = p.OutrasEntradas = p.OutrasSaidas = false;
    EXPECT_EQ(TiposOperacaoDexion(p), (QStringList{"VE", "VI", "VV"}));
    const QByteArray vendas = gerar(p);
    numeros.clear();
    for (const QStringList& c : registros(vendas, "C020"))
        numeros << c.value(7);
    // The same five numbers as with the nature filter, reached by another way, because every exit
    // invoice in the seed is of kind VE.
    EXPECT_EQ(numeros, (QStringList{"2001", "2002", "2003", "2004", "2005"}));
    EXPECT_EQ(ConferirLivroDexion(vendas).join(u'\n'), QString());

    // An invoice without its NF-e row is in no line of block C.
    sql("delete from nfe where nfenfcod = 3");
    numeros.clear();
    for (const QStringList& c : registros(gerar(parametros()), "C020"))
        numeros << c.value(7);
    // 2002 is the number of invoice 3, whose nfe row was deleted. The others follow the order in
    // which they were registered, from 5 to 25 November, with entries and exits mixed. The
    // purchase 1004 of December is absent as in every run.
    EXPECT_EQ(numeros, (QStringList{"1001", "2001", "2003", "2004", "1002", "2005", "1003"}));
}

TEST_F(LivroDexionTest, AnEmptyPeriodGivesEveryBlockOpenedAndClosed)
{
    TParametrosLivroDexion p = parametros();
    // Both ends on one day make the shortest period the screen would accept, and no seeded
    // document falls on it.
    p.Inicio = p.Fim = QDate(2026, 10, 15);
    // The two amounts typed by the user do not depend on the period, so they have to be zeroed or
    // they would appear in the assessment of an empty month.
    p.OutrosCreditos = 0;
    p.SaldoCredorAnterior = 0;
    const QByteArray arquivo = gerar(p);
    EXPECT_EQ(ConferirLivroDexion(arquivo).join(u'\n'), QString());
    QStringList codigos;
    // The 9900 lines are left out because there is one for each code, which would merely repeat
    // the list.
    for (const QStringList& c : registros(arquivo))
        if (c.value(0) != u"9900")
            codigos << c.value(0);
    // Registers such as 0005, 0100, E300, E360 and H020 do not depend on documents and appear even
    // here, between the opening and closing lines of their blocks.
    EXPECT_EQ(codigos.join(u' '), "0000 0001 0005 0100 0125 0990 A001 A990 B001 B990 C001 C990 D001 D990 E001 E300 "
                                  "E360 E990 H001 H020 H990 8001 8990 9001 9990 9999");
    EXPECT_EQ(registros(arquivo, "D990").value(0).value(1), "2");
    // Skips the register code and expects 21 amounts, all written as 0,00 and none left blank.
    EXPECT_EQ(registros(arquivo, "E360").value(0).mid(1).join(u' '), QStringList(21, QStringLiteral("0,00")).join(u' '));
    EXPECT_EQ(registros(arquivo, "E350").size(), 0);
}

TEST_F(LivroDexionTest, ScreenRefusesABadPeriodAndAMissingFolderAndRemembersItsInputs)
{
    // Stands ready before the form exists, so that a message box raised by the screen finds its
    // answer instead of waiting for a user.
    ScriptedAnswers respostas;
    QPointer<TFormAmbienteDexion> tela = new TFormAmbienteDexion;
    MostrarAtiva(tela);
    EXPECT_EQ(tela->windowTitle().left(15), "Ambiente Dexion");
    // Sales are ticked and locked, so the user cannot produce a book without them.
    EXPECT_TRUE(tela->CheckVendas->isChecked());
    EXPECT_FALSE(tela->CheckVendas->isEnabled());
    tela->Dtinicio->setDate(QDate(2026, 11, 30));
    tela->Dtfim->setDate(QDate(2026, 11, 1));
    tela->EditLocal->setText(m_pasta.path());
    // The answer is queued before the click because the message is shown, and must be answered,
    // while the click is still being handled.
    respostas.Responder(mrOk);
    tela->tbGerar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "A data inicial deve ser anterior ou igual a data final.");
    tela->Dtinicio->setDate(QDate(2026, 11, 1));
    tela->Dtfim->setDate(QDate(2026, 11, 30));
    // A name inside the temporary folder that is never created, so it is certain not to exist.
    const QString falta = m_pasta.filePath("nao-existe");
    tela->EditLocal->setText(falta);
    respostas.Responder(mrOk);
    tela->tbGerar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Local Inexistente.\r\n\"" + falta + "\"");
    // Checked after both refusals, so neither of them left a file behind.
    EXPECT_TRUE(QDir(m_pasta.path()).entryList(QDir::Files).isEmpty());

    tela->EditLocal->setText(m_pasta.path());
    // Typed in the Brazilian form with a dot for the thousands; the file has it as 1500,50,
    // without the dot.
    tela->Edit06->setText(QStringLiteral("1.500,50"));
    tela->ComboFinalidade->setCurrentIndex(1);
    tela->tbGerar->click();
    // On failure the messages the screen raised are printed, which tell why it refused.
    ASSERT_FALSE(tela->UltimoArquivo().isEmpty()) << respostas.TextosMensagens().join(u'|').toStdString();
    const QByteArray arquivo = arquivoAtual();
    // The second choice of the combo, index 1, is written as "01" in field 5 of the opening
    // register.
    EXPECT_EQ(registros(arquivo, "0000").value(0).value(4), "01");
    EXPECT_EQ(registros(arquivo, "E360").value(0).value(6), "1500,50");
    EXPECT_EQ(ConferirLivroDexion(arquivo).join(u'\n'), QString());
    const QStringList memo = tela->Memo1->toPlainText().split(u'\n');
    // The two lines sit fifth and fourth from the end, so the summary adds three more lines after
    // them.
    EXPECT_EQ(memo.mid(memo.size() - 5, 2), (QStringList{"Arquivo gerado com sucesso.",
                                                                          "Arquivo: " + QFileInfo(tela->UltimoArquivo()).fileName()}));
    // The pattern asks for at least one invoice and for the count per register to begin with 0000,
    // without fixing the other numbers.
    EXPECT_TRUE(tela->Memo1->toPlainText().contains(QRegularExpression("\nNotas: [1-9]\\d*\nRegistros: 0000: 1, ")))
        << tela->Memo1->toPlainText().toStdString();
    FotografarTela(tela, {.Textos = {{"Memo1", tela->Memo1->toPlainText()}}});
    // The first form must be gone before the next is created, so that the values read below come
    // from what was stored and not from a screen still open.
    delete tela.data();

    tela = new TFormAmbienteDexion;
    // November was set before the successful run; the refused attempt with the dates reversed has
    // left nothing behind.
    EXPECT_EQ(tela->Dtinicio->date(), QDate(2026, 11, 1));
    EXPECT_EQ(tela->Dtfim->date(), QDate(2026, 11, 30));
    EXPECT_EQ(tela->EditLocal->text(), m_pasta.path());
    EXPECT_EQ(tela->ComboFinalidade->currentIndex(), 1);
    // This combo was not touched, so it must come back with its first state and not with something
    // stored by mistake.
    EXPECT_EQ(tela->cbOpnfNat->currentText(), "Todas");
    delete tela.data();
}

} // namespace
