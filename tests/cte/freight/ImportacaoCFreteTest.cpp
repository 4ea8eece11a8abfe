// The freight bill import: a workbook written here (.xlsx with libxlsxwriter, .xls with PlanilhaXls.h), read back
// through the project's own reader,
// its lines imported with who pays in the screen's code, rate 0 as exempt, a lost leading zero of a CNPJ restored and
// the date of use no earlier than the launch month's first working day; a bad line rolls every line back and is
// named; an empty sheet says so; the screen's checks before it imports.
#include "tests/registers/RegistrosTest.h"

#include "cte/freight/UnFrmCFreteXml.h"
#include "cte/freight/UnImportacaoCFrete.h"
#include "platform/LeitorPlanilha.h"
#include "tests/cte/freight/PlanilhaXls.h"

#include <QFile>

#include <QLineEdit>
#include <QTemporaryDir>

#include <variant>
#include <vector>
#include <xlsxwriter.h>

namespace tavoren::test {
namespace {

using Celula = std::variant<const char*, double>;
// A line of the sheet: column (1 = A) and value.
using Linha = std::vector<std::pair<int, Celula>>;

// Writes real workbook files into a temporary folder and imports them through the reader, so the
// format and the import's rules are tested together. The partners seeded in SetUp decide the CFOP
// by their state and the recipient by their document.
class ImportacaoCFreteTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        // A fatal check: without the folder the test body doesn't run.
        ASSERT_TRUE(pasta.isValid());
        // Company 1 and carrier 61 both in SP (CFOP 1352), carrier 62 in RJ (2352); three destinations.
        sql("insert into mun (muncod, mundes, munufsigla) values (901, 'SEDE', 'SP'), (902, 'RIO', 'RJ') "
            "on conflict do nothing;"
            "update par set parmuncod = 901 where parcod = 1;"
            "insert into par (parcod, pardes, parsit, parcnpjcpf, parmuncod) values "
            "(61, 'TRANSP SP', 'A', '22333444000155', 901), (62, 'TRANSP RJ', 'A', '33444555000166', 902), "
            "(70, 'DESTINO UM', 'A', '01234567000189', 901), (71, 'DESTINO DOIS', 'A', '12345678909', 901);"
            "insert into tforn (tforcod, tfordes) values ('SE', 'SERVICOS') on conflict do nothing;"
            "insert into forn (forparcod, fortforcod) values (61, 'SE'), (62, 'SE') on conflict do nothing");
    }
    // Writes the lines under a header row and returns the file's path; the extension picks the
    // writer. The first line given lands on the sheet's second row, so the importer's messages
    // call it "Linha 2". Columns count from 1 in a Linha and from 0 in both writers, hence the
    // subtraction.
    QString planilha(const char* nome, const std::vector<Linha>& linhas)
    {
        const QString caminho = pasta.filePath(QString::fromLatin1(nome));
        // A name ending in ".xlsx" doesn't end in ".xls", so it goes on to the other writer.
        if (caminho.endsWith(u".xls")) {
            xls::Celulas celulas{{{0, 0}, QStringLiteral("Cabecalho")}};
            for (size_t l = 0; l < linhas.size(); ++l)
                for (const auto& [coluna, valor] : linhas[l]) {
                    // A text stays a text cell and a number a numeric cell. The importer has to
                    // cope with both, for instance with a CNPJ stored as a number.
                    if (const auto* t = std::get_if<const char*>(&valor))
                        celulas[{int(l + 1), coluna - 1}] = QString::fromUtf8(*t);
                    else
                        celulas[{int(l + 1), coluna - 1}] = std::get<double>(valor);
                }
            QFile f(caminho);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            // The file is closed when f goes out of scope on return, before the caller opens the
            // path.
            f.write(xls::Livro(celulas));
            return caminho;
        }
        lxw_workbook* livro = workbook_new(caminho.toUtf8().constData());
        lxw_worksheet* folha = workbook_add_worksheet(livro, nullptr);
        worksheet_write_string(folha, 0, 0, "Cabecalho", nullptr);
        for (size_t l = 0; l < linhas.size(); ++l)
            for (const auto& [coluna, valor] : linhas[l]) {
                if (const auto* t = std::get_if<const char*>(&valor))
                    worksheet_write_string(folha, lxw_row_t(l + 1), lxw_col_t(coluna - 1), *t, nullptr);
                else
                    worksheet_write_number(folha, lxw_row_t(l + 1), lxw_col_t(coluna - 1), std::get<double>(valor), nullptr);
            }
        // The workbook reaches the disk, and its memory is released, only in this call.
        EXPECT_EQ(workbook_close(livro), LXW_NO_ERROR);
        return caminho;
    }
    // One complete line, by sheet column: number in 4, issue in 5, recipient's document in 9, who
    // pays in 15, then total, ICMS base, rate and ICMS in 20 and 22 to 24. The "X" in column 1
    // only has to be there, since an empty column A ends the reading.
    static Linha linha(double numero, const char* emissao, Celula documento, const char* frete, double total,
                       double base, double aliquota, double icms)
    {
        return {{1, "X"},  {4, numero}, {5, emissao}, {9, documento}, {15, frete},
                {20, total}, {22, base}, {23, aliquota}, {24, icms}};
    }
    // Settings for company 1 launching on 18 March 2026. What counts is the month: no expected row
    // is dated the 18th.
    static TImportacaoCFrete importacao(int fornecedor = 61)
    {
        TImportacaoCFrete i;
        i.Empresa = 1;
        i.Fornecedor = fornecedor;
        i.Lancamento = QDate(2026, 3, 18);
        return i;
    }
    // Created for each test and removed from the disk with its files at the end.
    QTemporaryDir pasta;
};

TEST_F(ImportacaoCFreteTest, TheLinesAreImportedWithTheirRules)
{
    for (const char* formato : {"xlsx", "xls"}) {
        SCOPED_TRACE(formato);
        // The second format imports the same numbers, and a repeated bill is refused.
        sql("delete from cfrete");
        // "CIF" is stored as 0, "FOB" as 1 and anything else, the lower-case "cif" included, as 2.
        // Bill 102 has rate 0, so its 80 goes to the exempt amount while base and ICMS become 0,
        // though the sheet gives an ICMS of 9.6. It was issued on 28 February, before the launch
        // month, so its launch moves to 2 March; the other two keep their issue date.
        const QString arquivo = planilha(
            QStringLiteral("fretes.%1").arg(QLatin1String(formato)).toLatin1().constData(),
            {linha(101, "05/03/2026 10:00:00", "01234567000189", "CIF", 150.5, 150.5, 12, 18.06),
             // 13 digits: the CNPJ's leading zero lost; rate 0: column V is the exempt amount; "cif" is no code.
             linha(102, "28/02/2026 09:00:00", 1234567000189.0, "cif", 80, 80, 0, 9.6),
             linha(103, "2026-03-10 08:30:00", "123.456.789-09", "FOB", 40, 40, 12, 4.8),
             {{4, 999.0}}}); // column A empty: the end
        // Collects the pairs of lines done and total. The line with an empty column A is in
        // neither: three calls, the last one 3 of 3.
        std::vector<std::pair<int, int>> progresso;
        EXPECT_EQ(ImportarConhecimentosFrete(TPlanilha::Abrir(arquivo), importacao(),
                                             [&](int f, int t) { progresso.push_back({f, t}); }),
                  3);
        EXPECT_EQ(progresso.size(), 3u);
        EXPECT_EQ(progresso.back(), std::make_pair(3, 3));
        // March 1st 2026 is a Sunday: the first working day is the 2nd.
        EXPECT_EQ(linhas("select cfrete_conhecimento, cfrete_empparcod, cfrete_tipo, cfrete_serie, cfrete_modelo, "
                         "cfrete_situacao, cfrete_cfop, cfrete_fornecedor_cod, cfrete_destinatario_cod, cfrete_frete, "
                         "cfrete_demi, cfrete_dlan, cfrete_comp_totalserv, cfrete_comp_bcicms, cfrete_comp_aliqicms, "
                         "cfrete_comp_vicms, cfrete_comp_isento from cfrete order by 1"),
                  u"101,1,E,U,08,N,1352,61,70,0,2026-03-05,2026-03-05,150.50,150.50,12.0000,18.0600,0.00;"
                  u"102,1,E,U,08,N,1352,61,70,2,2026-02-28,2026-03-02,80.00,0.00,0.0000,0.0000,80.00;"
                  u"103,1,E,U,08,N,1352,61,71,1,2026-03-10,2026-03-10,40.00,40.00,12.0000,4.8000,0.00");

        // Another state's carrier: 2352.
        const QString outro = planilha(QStringLiteral("outro.%1").arg(QLatin1String(formato)).toLatin1().constData(),
                                       {linha(201, "05/03/2026 10:00:00", "01234567000189", "FOB", 10, 10, 12, 1.2)});
        ImportarConhecimentosFrete(TPlanilha::Abrir(outro), importacao(62));
        // Selected by number because the three earlier bills are still in the table.
        EXPECT_EQ(linhas("select cfrete_cfop from cfrete where cfrete_conhecimento = 201"), u"2352");
    }
}

TEST_F(ImportacaoCFreteTest, ABadLineRollsEverythingBackAndIsNamed)
{
    // The expected text is only the start of the message.
    struct Caso {
        const char* nome;
        std::vector<Linha> linhas;
        QString esperado;
    };
    // A valid line placed before a bad one gives the rollback something to undo.
    const Linha boa = linha(101, "05/03/2026 10:00:00", "01234567000189", "CIF", 10, 10, 12, 1.2);
    // A bad line after the valid one is on sheet row 3; alone it is on row 2. The sheet without
    // lines is an error too, not an import of zero bills. For the repeated bill only the row is
    // fixed, not the rest of the text.
    const std::vector<Caso> casos = {
        {"nothing", {{{4, 5.0}}}, QStringLiteral("A planilha não tem conhecimentos a importar.")},
        {"unknown CNPJ", {boa, linha(102, "05/03/2026 10:00:00", "55555555000155", "CIF", 10, 10, 12, 1.2)},
         QStringLiteral("Linha 3: nenhum parceiro com o CNPJ/CPF 55555555000155.")},
        {"bad date", {boa, linha(102, "31/02/2026", "01234567000189", "CIF", 10, 10, 12, 1.2)},
         QStringLiteral("Linha 3: a data de emissão \"31/02/2026\" não é uma data.")},
        {"bad number", {linha(10.5, "05/03/2026", "01234567000189", "CIF", 10, 10, 12, 1.2)},
         QStringLiteral("Linha 2: o número \"10.5\" não é um número de conhecimento.")},
        {"bad total", {{{1, "X"}, {4, 7.0}, {5, "05/03/2026"}, {9, "01234567000189"}, {20, "dez"}}},
         QStringLiteral("Linha 2: O valor total \"dez\" não é um número.")},
        {"bad rate, its name's accent kept", {{{1, "X"}, {4, 7.0}, {5, "05/03/2026"}, {9, "01234567000189"}, {23, "dez"}}},
         QStringLiteral("Linha 2: A alíquota \"dez\" não é um número.")},
        {"the same bill twice", {boa, boa}, QStringLiteral("Linha 3: ")},
    };
    for (const char* formato : {"xlsx", "xls"})
    for (const Caso& c : casos) {
        SCOPED_TRACE(formato);
        const QString arquivo =
            planilha(QStringLiteral("caso.%1").arg(QLatin1String(formato)).toLatin1().constData(), c.linhas);
        // The message has to be read, so the exception is caught here. One of another type is not
        // caught and fails the test.
        try {
            ImportarConhecimentosFrete(TPlanilha::Abrir(arquivo), importacao());
            ADD_FAILURE() << c.nome << ": imported";
        } catch (const TErroImportacaoCFrete& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(c.esperado)) << c.nome << ": " << e.what();
        }
        // Where a valid line came first, a count of 0 proves that its row was undone. It also
        // leaves the table empty for the next case.
        EXPECT_EQ(linhas("select count(*) from cfrete"), u"0") << c.nome;
    }
    // A file that doesn't exist fails on opening, before any import begins.
    EXPECT_THROW(TPlanilha::Abrir(pasta.filePath(QStringLiteral("nenhum.xlsx"))), std::runtime_error);
}

TEST_F(ImportacaoCFreteTest, TheScreenChecksThenImports)
{
    // Calls the import once for each step the user may have left undone. The checks stop at the
    // first thing missing: supplier, then file, then the confirmation.
    auto* f = abrir<TFrmCFreteXml>("frmcfretexml");
    respostas.AceitarAvisos();
    EXPECT_FALSE(f->Importar());
    f->EditForn->setText(QStringLiteral("61"));
    EXPECT_FALSE(f->Importar());
    f->EditArquivo->setText(planilha("tela.xlsx", {linha(301, "05/03/2026 10:00:00", "01234567000189", "CIF", 10, 10, 12, 1.2)}));
    f->EditLancamento->setText(QStringLiteral("18/03/2026"));
    // The answer is set before the call that asks the question. Refusing it must return false,
    // like a failed check.
    respostas.Responder(mrNo);
    EXPECT_FALSE(f->Importar());
    respostas.Responder(mrYes);
    EXPECT_TRUE(f->Importar());
    // The whole list is compared, so an extra or missing message fails too. The question is there
    // twice: once refused, once accepted.
    EXPECT_EQ(respostas.TextosMensagens(),
              QStringList({QStringLiteral("Selecione um Fornecedor."), QStringLiteral("Selecione o arquivo a ser importado."),
                           QStringLiteral("Tem certeza que deseja importar conhecimentos da data de 18/03/2026"),
                           QStringLiteral("Tem certeza que deseja importar conhecimentos da data de 18/03/2026"),
                           QStringLiteral("Importação realizada com sucesso")}));
    // One row shows that the refused attempt imported nothing.
    EXPECT_EQ(linhas("select cfrete_conhecimento, cfrete_empparcod from cfrete"), u"301,1");
}

} // namespace
} // namespace tavoren::test
