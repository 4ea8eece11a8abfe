// The invoice guards on the real server: the NF-e kind of an operation, the alteration guard by the protocols
// stored, the return credit, the cancellation window and the active invoice.
#include "invoicing/cancellation/UnGuardasNotaFiscal.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include "framework/data/EventosConsulta.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Four operations and three invoices cover every branch: invoices 10 and 12 hang on operation 1,
// invoice 11 on the managerial operation 2, and only invoice 12 has status 'EX'. Changing a row
// here shifts what several tests prove.
class GuardasNotaFiscalTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("caixa"));
        // 1 fiscal and managerial NF, 2 managerial only, 3 a transport document, 4 a species kept as "NF  ".
        sql("insert into opnf (opnfcod, opnfdes, opnfsta, opnfesp, opnfnat) values (1, 'VENDA', 'GC', 'NF', 'S'),"
            " (2, 'GERENCIAL', 'G', 'NF', 'S'), (3, 'FRETE', 'C', 'CT', 'E'), (4, 'ESPECIE LARGA', 'C', 'NF  ', 'E');"
            "update conf set conf_usa_nfe = 'S' where confempparcod = 1;"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfvlcreddevol) values"
            " (10, 1, 1, 55, '1', 1, 'SA', 100), (11, 1, 1, 56, '1', 2, 'SA', 0), (12, 1, 1, 57, '1', 1, 'EX', 0)");
    }
};

// Operation 2 differs from 1 only in status 'G', so the status alone turns the answer. Operation 4
// shows that trailing blanks in the species do not matter, and 99, which has no row, gives false
// instead of an error.
TEST_F(GuardasNotaFiscalTest, AnOperationIssuesAnNFeWhenFiscalOfSpeciesNFUnderAnNFeCompany)
{
    EXPECT_TRUE(OperacaoEmiteNFePorCodigo(1));
    EXPECT_FALSE(OperacaoEmiteNFePorCodigo(2));
    EXPECT_FALSE(OperacaoEmiteNFePorCodigo(3));
    EXPECT_TRUE(OperacaoEmiteNFePorCodigo(4));
    EXPECT_FALSE(OperacaoEmiteNFePorCodigo(99));
    // Operation 1 passed above, so only the company's switch can make it fail here.
    sql("update conf set conf_usa_nfe = 'N' where confempparcod = 1");
    EXPECT_FALSE(OperacaoEmiteNFePorCodigo(1));
}

TEST_F(GuardasNotaFiscalTest, AlterationRefusedByTheFirstProtocolStored)
{
    // The first field is spliced unquoted into an insert, so it must hold four SQL values in the
    // column order. Where several protocols are stored, the leftmost one picks the message: '1'
    // with '2' reports the sending, '3' with '4' the inutilisation.
    const struct {
        const char* protocolos; // authorisation, cancellation, inutilisation, denial
        int nota;
        const char* mensagem;   // '' allowed
    } casos[] = {
        {"null, null, null, null", 10, ""},
        {"'1', '2', null, null", 10, "Não é possível alterar a nota.\r\nEssa nota já foi enviada para receita."},
        {"null, '2', null, null", 10, "Não é possível alterar a nota.\r\nEssa nota já foi cancelada na receita."},
        {"null, null, '3', '4'", 10, "Não é possível alterar a nota.\r\nEssa nota já foi inutilizada na receita."},
        {"null, null, null, '4'", 10, "Não é possível alterar a nota.\r\nEssa nota já foi denegada receita."},
        // An operation that issues no NF-e: altered whatever is stored.
        {"'1', '2', '3', '4'", 11, ""},
    };
    for (const auto& c : casos) {
        // Invoice 10 comes back in several cases; a row left from the case before would mix its
        // protocols into this one.
        sql("delete from nfe");
        db().exec(QStringLiteral("insert into nfe (nfenfcod, nfe_infprot_nprot, nfe_infcanc_nprot, nfe_infinut_nprot, "
                                 "nfe_infdeneg_nprot) values (%1, %2)")
                      .arg(c.nota)
                      .arg(QLatin1String(c.protocolos))
                      .toUtf8()
                      .constData());
        ScriptedAnswers respostas;
        // An empty message doubles as the expected result: allowed, with no dialog to answer.
        const bool esperado = !*c.mensagem;
        if (!esperado)
            respostas.Responder(mrOk);
        EXPECT_EQ(ValidarAlteracaoNota(c.nota), esperado) << c.protocolos;
        if (!esperado)
            EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem)) << c.protocolos;
    }
    sql("delete from nfe");
    EXPECT_TRUE(ValidarAlteracaoNota(10)); // no nfe row
}

TEST_F(GuardasNotaFiscalTest, ReturnCreditCoversTheValueToTheCent)
{
    ScriptedAnswers respostas;
    EXPECT_TRUE(ValidarCreditoDevolucaoDisponivel(10, 100.00));
    EXPECT_TRUE(ValidarCreditoDevolucaoDisponivel(10, 0.1 + 0.2 + 99.7));
    // The answer is queued before the call, because the refusal shows its message while the call
    // runs.
    respostas.Responder(mrOk);
    // Invoice 10 holds a credit of 100.00: an equal value passes, and one cent more is refused.
    EXPECT_FALSE(ValidarCreditoDevolucaoDisponivel(10, 100.01));
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Não é possível cancelar essa nota pois o valor da mesma já foi utilizado no abatimento na "
                             "efetivação de carregamento.\r\nVl Cred. Devolução: 100,00\r\nVl Nota Fiscal    : 100,01"));
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
}

TEST_F(GuardasNotaFiscalTest, CancellationWindowIsTwentyFourHoursInclusive)
{
    // The ages are counted from the server's time, so a test machine with a different clock does
    // not shift the limit.
    const QDateTime agora = ObterDataHoraServidor();
    int limite = 0;
    double decorridas = 0;
    // The server's clock moves on between the calls: a few seconds' margin on either side of the limit.
    EXPECT_TRUE(DentroDoPrazoCancelamentoNFe(limite, decorridas, agora.addSecs(-24 * 3600 + 5)));
    EXPECT_EQ(limite, 24);
    // The tolerance of 0.01 hour is 36 seconds; an age of 86,395 seconds reads as 23.9986 hours
    // and stays inside it.
    EXPECT_NEAR(decorridas, 24.0, 0.01);
    // Time passing only makes this invoice older, so the minute beyond the limit cannot shrink.
    EXPECT_FALSE(DentroDoPrazoCancelamentoNFe(limite, decorridas, agora.addSecs(-24 * 3600 - 60)));
    EXPECT_TRUE(DentroDoPrazoCancelamentoNFe(limite, decorridas, agora));
}

// Both numbers exist in the table, so the second answer comes from status 'EX' and not from an
// absent row.
TEST_F(GuardasNotaFiscalTest, DeletedInvoiceIsNotActive)
{
    EXPECT_TRUE(NotaFiscalAtiva(55, QStringLiteral("1"), 1, 1));
    EXPECT_FALSE(NotaFiscalAtiva(57, QStringLiteral("1"), 1, 1));
}

} // namespace
