// The cheque number typed into a document grid: six digits, or a CMC-7 band that fills bank, agency and account.
#include "finance/settlement/UnChequeDocumento.h"
#include "framework/data/Database.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Runs typed numbers through ValidarNumeroCheque on an in-memory row and checks either the fields
// it filled or its refusal, which shows a message, empties the number and throws EAbort. Only the
// database seed for the document types comes from the base fixture.
class ChequeDocumentoTest : public CadastroTest {};

TEST_F(ChequeDocumentoTest, NumbersAndBands)
{
    sql("insert into tc (tccod, tcdes, tctdoc) values (1, 'CHEQUE', 'CH'), (2, 'DUPLICATA', 'DP')");
    // Counting from 0, the expected values sit in the band at 1-3 (bank 237), 4-7 (agency 1234),
    // 13-18 (cheque 000123) and 25-31 (account 234567-8).
    const QString banda = QStringLiteral("<23712345<0180001235>700123456789:");
    QString trocada = banda;
    // Position 20 holds the '>' separator; changing that one character must be enough to have the
    // band refused.
    trocada[20] = u'<';
    struct Caso {
        QString digitado;
        int tipo;
        bool aceito;
        // Rows that leave these out expect empty strings: a plain number fills no bank data.
        QString numero, banco, agencia, conta;
    } casos[] = {
        {QStringLiteral("000123"), 1, true, QStringLiteral("000123")},
        {QStringLiteral("123"), 1, false},
        {QStringLiteral("000000"), 1, false},
        {QStringLiteral("00A123"), 1, false},
        {QStringLiteral("123"), 2, true, QStringLiteral("123")},
        {banda, 1, true, QStringLiteral("000123"), QStringLiteral("237"), QStringLiteral("1234"),
         QStringLiteral("234567-8")},
        {trocada, 1, false},
    };
    // Size 40 leaves room for the 34 characters of the band, which is typed into the number field
    // first.
    auto texto = [](const char* n) { return TFieldDef(n).DataType(TFieldType::ftString).Size(40); };
    TDataSet d{texto("numero"), texto("banco"), texto("agencia"), texto("conta")};
    d.Open();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado.toStdString());
        ScriptedAnswers respostas;
        if (!c.aceito)
            respostas.Responder(mrOk);
        d.Append();
        d[u"numero"].SetAsString(c.digitado);
        DefinirUltimoNumeroDocumento(c.digitado);
        bool recusado = false;
        try {
            ValidarNumeroCheque(d[u"numero"], c.tipo, d[u"banco"], d[u"agencia"], d[u"conta"]);
        } catch (const EAbort&) {
            recusado = true;
        }
        EXPECT_EQ(recusado, !c.aceito);
        if (c.aceito) {
            EXPECT_EQ(d[u"numero"].AsString(), c.numero);
            EXPECT_EQ(d[u"banco"].AsString(), c.banco);
            EXPECT_EQ(d[u"agencia"].AsString(), c.agencia);
            EXPECT_EQ(d[u"conta"].AsString(), c.conta);
        } else {
            EXPECT_EQ(respostas.Ultima().mensagem,
                      QStringLiteral("O Número do cheque deve ter um formato de 6 dígitos - 000000."));
            EXPECT_TRUE(d[u"numero"].IsNull()) << "the cell emptied";
        }
        // Drops the row so that the next case starts with empty fields.
        d.Cancel();
    }
}

} // namespace
