// The component and the driver base against a file-exchange card client answering from a thread, with a
// recording fiscal printer: payments, vouchers, confirmations, undoing, limits and the recovery after a crash.

#include "DuplosTEF.h"

#include "tests/support/CaminhosTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavoren;
using tavoren::test::ClienteTEFArquivos;
using tavoren::test::ImpressoraTEF;

namespace {

using Requisicao = ClienteTEFArquivos::Requisicao;

using tavoren::test::RespostaAprovada;

class TEFClienteArquivosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Connected before anything is started, because Inicializar can already raise messages and
        // settle the transactions of an earlier run.
        impressora.Ligar(tef);
        tef.SetPathBackup(pasta.filePath(QStringLiteral("backup")));
        tef.SetArqLOG(pasta.filePath(QStringLiteral("logtef.txt")));
        tef.EsperaSTS = 1;
        // Both sides have to agree on the file names before Inicializar, which already sends an
        // ATV and waits for its status file.
        cliente.Configurar(tef.TEFDial);
        // Approves each CRT; the empty list for the other headers stands for no answer lines.
        // Tests replace this handler to refuse a card or to answer a cancellation.
        cliente.Responder = [](const Requisicao& r) {
            return r.Header == QLatin1String("CRT") ? RespostaAprovada(r) : QStringList();
        };
    }
    // Names without their path. A folder that was never created also gives an empty list, so "no
    // backups" holds whether they were deleted or never written.
    QStringList backups() const
    {
        return QDir(pasta.filePath(QStringLiteral("backup"))).entryList(QDir::Files);
    }
    // A log that cannot be opened reads as empty text, so a check that it contains something fails
    // instead of passing unnoticed.
    QString log() const
    {
        QFile f(pasta.filePath(QStringLiteral("logtef.txt")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Writes by hand what a crash would leave behind: an approved CRT over 10,00 (field 3 holds
    // cents, 1000) with the given NSU in field 12. With confirmado the mark 899-001 = S is added.
    void gravarBackup(const QString& nome, const QString& nsu, bool confirmado)
    {
        TVUVuTEFArquivo a;
        tavoren::test::GravarLinhasTEF(a, {"000-000 = CRT", "001-000 = 5", "003-000 = 1000", "009-000 = 0",
                                           "010-000 = REDE", "027-000 = FIN", "899-002 = 01"});
        a.GravaInformacao(12, 0, nsu);
        if (confirmado)
            a.GravaInformacao(899, 1, QStringLiteral("S"));
        // The backup is written before the client starts, so the folder may not exist yet; mkpath
        // also succeeds when it does.
        QDir().mkpath(pasta.filePath(QStringLiteral("backup")));
        a.GravarArquivo(pasta.filePath(QStringLiteral("backup/") + nome));
    }

    // Declared first: cliente takes its path when constructed, and members are destroyed in
    // reverse order, so the folder is removed after the objects that use files in it.
    QTemporaryDir pasta;
    TVUVuTEFD tef;
    ImpressoraTEF impressora;
    ClienteTEFArquivos cliente{pasta.path()};
};

// Follows one sale from payment to confirmation. The card covers the whole 100,00, so the single
// CRT call also closes the coupon, prints both copies and sends the CNF before it returns.
TEST_F(TEFClienteArquivosTest, ACardPaysTheCouponPrintsItsVouchersAndIsConfirmed)
{
    cliente.RespostaAlheia = true;  // an answer of another request comes first: discarded, the wait goes on
    tef.Inicializar(gpTefDial);
    impressora.AbrirCupom(100);
    ASSERT_TRUE(tef.TEFDial.CRT(100, QStringLiteral("01"), QStringLiteral("123")));

    EXPECT_EQ(impressora.eventos,
              (QStringList{"Subtotaliza:0,00", "opeImprimePagamentos", "Pagamento:01:100,00", "opeFechaCupom",
                           "Vinculado:123:01:100,00", "Via:trVinculado:1:V1-10000", "opePulaLinhas",
                           "Via:trVinculado:2:V2-10000", "opeFechaVinculado"}));
    EXPECT_EQ(impressora.Mensagens(QStringLiteral("opmDestaqueVia")), QStringList{QStringLiteral("Destaque a 1ª Via")});
    // One ATV comes from Inicializar, and one more goes ahead of the CRT and of the CNF.
    EXPECT_EQ(cliente.Headers(), (QStringList{"ATV", "ATV", "CRT", "ATV", "CNF"}));
    // The confirmation has to name the transaction it settles: fields 12 and 27 repeat the values
    // of the answer, field 2 the document number given to CRT.
    const Requisicao cnf = cliente.Requisicoes().last();
    EXPECT_EQ(cnf.Campo(12), QStringLiteral("10000"));
    EXPECT_EQ(cnf.Campo(27), QStringLiteral("FIN10000"));
    EXPECT_EQ(cnf.Campo(2), QStringLiteral("123"));
    // Index 2 skips the two ATV requests. The trailer 999-999 has to be the last line, as it marks
    // the end of the request.
    const Requisicao crt = cliente.Requisicoes()[2];
    EXPECT_EQ(crt.Linhas.last(), QStringLiteral("999-999 = 0"));
    // Nothing may remain after the confirmation: a backup left here would be taken for an
    // unsettled transaction at the next start.
    EXPECT_TRUE(backups().isEmpty());
    EXPECT_FALSE(QFile::exists(cliente.ArqResp));
    EXPECT_EQ(tef.RespostasPendentes().Count(), 0);
    EXPECT_TRUE(log().contains(QStringLiteral("Arquivo inválido desprezado")));
}

// Three situations in turn on one component: a silent client with automatic starting off, the same
// with it on, and a status file of another request.
TEST_F(TEFClienteArquivosTest, AClientThatDoesNotAnswerIsStartedAndOneThatAnswersAnotherRequestFails)
{
    // Without starting it: the client's silence is the failure.
    tef.AutoAtivarGP = false;
    cliente.AtvIgnorados = 1;
    // Caught by hand instead of with EXPECT_THROW because the message is checked too; ADD_FAILURE
    // is reached only when nothing was thrown.
    try {
        tef.Inicializar(gpTefDial);
        ADD_FAILURE();
    } catch (const EVUVuTEFDGPNaoResponde& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("O gerenciador padrão TEF_DIAL não está ativo !"));
    }
    EXPECT_FALSE(tef.Inicializado(gpTefDial));

    const QString iniciado = pasta.filePath(QStringLiteral("iniciado"));
    // Tells the started program where to leave its mark. It must be set before the start, since a
    // child process takes its environment from the parent at that moment.
    qputenv("TAVOREN_REGISTRO_ARGUMENTOS", QFile::encodeName(iniciado));
    tef.TEFDial.SetGPExeName(tavoren::test::CaminhoCompilacao(TAVOREN_REGISTRA_ARGUMENTOS));
    tef.AutoAtivarGP = true;
    // The first ATV goes unanswered, the program is started and the second ATV succeeds. With the
    // failed one of the first situation that makes the three requests expected below.
    cliente.AtvIgnorados = 1;
    tef.Inicializar(gpTefDial);
    EXPECT_TRUE(tef.Inicializado(gpTefDial));
    EXPECT_EQ(impressora.Mensagens(QStringLiteral("opmOK")),
              QStringList{QStringLiteral("O Gerenciador Padrão não está ativo e será ativado automaticamente!")});
    EXPECT_TRUE(QFile::exists(iniciado));
    EXPECT_EQ(cliente.Headers(), (QStringList{"ATV", "ATV", "ATV"}));
    // The environment belongs to the whole test process and would otherwise carry over into later
    // tests.
    qunsetenv("TAVOREN_REGISTRO_ARGUMENTOS");

    // A status file that belongs to another request is a failure of the exchange, and its answer goes with it.
    cliente.StatusAlheio = true;
    try {
        tef.TEFDial.ATV();
        ADD_FAILURE();
    } catch (const EVUVuTEFDSTSInvalido& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Falha na comunicação com o Gereciador Padrão: TEF_DIAL"));
    }
    EXPECT_NO_THROW(tef.TEFDial.ATV());
}

// Calls the check on its own, without a payment, against a balance of 50,00. An empty expected
// text means the amount is accepted.
TEST_F(TEFClienteArquivosTest, AmountsAreCheckedAgainstTheBalanceTheChangeAndTheCardLimit)
{
    tef.Inicializar(gpTefDial);
    // With 10,00 of change allowed the ceiling is 50 + 10: 60 passes and 60.02 does not. Without
    // change 50.01 is already too much. With a limit of 2 cards and 2 pending, a further card is
    // refused even for the exact balance; with 1 pending the next card is the last, so it must pay
    // the whole 50: 10 is refused, 50 accepted.
    struct Caso {
        double troco;
        int maximo, pendentes;
        double valor;
        char estado;
        const char* erro;
    } casos[] = {
        {10, 0, 0, 60, 'V', ""},
        {10, 0, 0, 60.02, 'V', "Operação TEF permite Troco Máximo de R$ 10,00"},
        {0, 0, 0, 50.01, 'P', "Operação TEF deve ser limitada ao Saldo restante a Pagar"},
        {0, 0, 0, 0, 'V', "Valor inválido"},
        {0, 0, 0, 10, 'L', "ECF deve estar em Estado de \"Venda\", \"Pagamento\" ou \"Não Fiscal\""},
        {0, 2, 2, 50, 'V', "Multiplos Cartões Limitado a 2 operações."},
        {0, 2, 1, 10, 'V', "Multiplos Cartões Limitado a 2 operações.\r\nEsta Operação TEF deve ser igual ao Saldo a Pagar"},
        {0, 2, 1, 50, 'N', ""},
    };
    for (const Caso& c : casos) {
        // The rows share one component, so cards pending from an earlier row would count against
        // this row's limit.
        tef.RespostasPendentes().Clear();
        tef.MultiplosCartoes = c.maximo > 0;
        tef.NumeroMaximoCartoes = c.maximo;
        tef.TrocoMaximo = c.troco;
        for (int i = 0; i < c.pendentes; ++i) {
            auto r = std::make_unique<TVUVuTEFDRespTXT>();
            r->OrdemPagamento = 1;  // registered at the printer: no longer part of the balance
            tef.RespostasPendentes().Add(std::move(r));
        }
        impressora.estado = QLatin1Char(c.estado);
        impressora.subtotal = 50;
        QString erro;
        try {
            tef.TEFDial.VerificarTransacaoPagamento(c.valor);
        } catch (const EVUVuTEFDErro& e) {
            erro = e.Mensagem();
        }
        EXPECT_EQ(erro, QString::fromUtf8(c.erro)) << c.valor;
    }
    // The library client's limit leaves the last card free.
    EXPECT_NO_THROW(tef.TEFCliSiTef.VerificarTransacaoPagamento(10));
    // A negative limit is kept as 0.
    tef.NumeroMaximoCartoes = -3;
    EXPECT_EQ(int(tef.NumeroMaximoCartoes), 0);
}

// The first card pays 40,00 of 100,00, the second is refused for the remaining 60,00. No yes is
// queued for the question about other forms of payment, so the coupon is cancelled and the first
// card with it.
TEST_F(TEFClienteArquivosTest, ARefusedSecondCardForTheRestUndoesTheFirst)
{
    // The return type is spelled out because it cannot be deduced from a braced list. The amount
    // in field 3 tells the cards apart: 6000 cents is refused with a status other than 0, 4000
    // falls through to the approval.
    cliente.Responder = [](const Requisicao& r) -> QStringList {
        if (r.Header == QLatin1String("CNC"))
            return {QStringLiteral("009-000 = 0"), QStringLiteral("012-000 = 555")};
        if (r.Header == QLatin1String("CRT") && r.Campo(3) == QLatin1String("6000"))
            return {QStringLiteral("009-000 = 5"), QStringLiteral("030-000 = CARTAO RECUSADO")};
        return r.Header == QLatin1String("CRT") ? RespostaAprovada(r) : QStringList();
    };
    tef.MultiplosCartoes = true;
    tef.Inicializar(gpTefDial);
    impressora.AbrirCupom(100);
    ASSERT_TRUE(tef.TEFDial.CRT(40, QStringLiteral("01"), QStringLiteral("123")));
    // With 60,00 still to pay the first card stays pending, so its answer must be on disk in case
    // the program stops here.
    ASSERT_EQ(backups().size(), 1);
    const QFileInfo backup(pasta.filePath(QStringLiteral("backup/") + backups().first()));
    // In Qt's permission flags the digit 0x0070 belongs to the group and 0x0007 to other users;
    // both must be zero.
    EXPECT_EQ(backup.permissions() & 0x0077, 0);  // the owner's only
    EXPECT_FALSE(tef.TEFDial.CRT(60, QStringLiteral("01"), QStringLiteral("123")));

    // The first card was confirmed before the second started (one unconfirmed transaction per client), so it is
    // cancelled, not merely undone.
    QStringList h = cliente.Headers();
    EXPECT_EQ(h.mid(h.indexOf(QStringLiteral("CRT")) + 1),
              (QStringList{"ATV", "CNF", "ATV", "CRT", "ATV", "CNC"}));
    EXPECT_EQ(cliente.Requisicoes().last().Campo(12), QStringLiteral("4000"));
    EXPECT_EQ(impressora.Mensagens(QStringLiteral("opmOK")).first(), QStringLiteral("CARTAO RECUSADO"));
    EXPECT_EQ(impressora.Mensagens(QStringLiteral("opmYesNo")),
              QStringList{QStringLiteral("Gostaria de continuar a transação com outra(s) forma(s) de pagamento ?")});
    EXPECT_TRUE(impressora.eventos.contains(QStringLiteral("opeCancelaCupom")));
    EXPECT_TRUE(backups().isEmpty());
    EXPECT_EQ(tef.RespostasPendentes().Count(), 0);
}

// The client approves the card but the printer does not take the payment. CRT must then return
// false, or the caller would treat the coupon as paid although the card was undone.
TEST_F(TEFClienteArquivosTest, APaymentThePrinterRefusesIsUndoneAndNotReportedPaid)
{
    tef.AutoEfetuarPagamento = true;
    tef.Inicializar(gpTefDial);
    impressora.AbrirCupom(100);
    // Fails each registration of a payment, whatever its form or amount, so trying again would not
    // help either.
    impressora.falhar = [](const QString& e) { return e.startsWith(QLatin1String("Pagamento:")); };
    EXPECT_FALSE(tef.TEFDial.CRT(100, QStringLiteral("01"), QStringLiteral("123")));
    EXPECT_EQ(impressora.Mensagens(QStringLiteral("opmYesNo")),
              QStringList{QStringLiteral("Erro na impressão.\r\nDeseja tentar novamente ?")});
    EXPECT_TRUE(impressora.eventos.contains(QStringLiteral("opeCancelaCupom")));
    // Undone once: the client's answer file of the same transaction is no second undo.
    EXPECT_EQ(cliente.Headers().count(QStringLiteral("NCN")), 1);
    EXPECT_EQ(cliente.Headers().last(), QStringLiteral("NCN"));
    EXPECT_TRUE(backups().isEmpty());
    EXPECT_FALSE(QFile::exists(cliente.ArqResp));
    EXPECT_EQ(tef.RespostasPendentes().Count(), 0);
}

// Leaves two unsettled backups and starts the client with the printer in a given state. L, with no
// coupon open, means the sale was finished, so both are confirmed; V means it was still open, so
// both are undone.
TEST_F(TEFClienteArquivosTest, AfterACrashTheStartConfirmsWhenTheCouponClosedAndUndoesWhenItIsOpen)
{
    tef.ConfirmarAntesDosComprovantes = true;
    int confirmadas = 0, desfeitas = 0;
    // The two counters add up over calls, so the totals hold whether the transactions arrive in
    // one list or in several.
    tef.OnDepoisConfirmarTransacoes = [&](TVUVuTEFDRespostasPendentes& p) { confirmadas += p.Count(); };
    tef.OnDepoisCancelarTransacoes = [&](TVUVuTEFDRespostasPendentes& p) { desfeitas += p.Count(); };
    struct Caso {
        char estado;
        const char* pedido;
        int confirmadas, desfeitas;
        const char* mensagem;
    } casos[] = {
        {'L', "CNF", 2, 0,
         "Transação TEF efetuada.\r\nFavor reimprimir último Cupom.\r\nNSU: 111\r\nNSU: 222\r\n\r\n"
         "(Para Cielo utilizar os 6 últimos dígitos.)"},
        // Undone newest first.
        {'V', "NCN", 0, 2, "Última Transação TEF foi cancelada\r\n\r\nRede: REDE\r\nNSU: 111\r\nValor: 10,00"},
    };
    for (const Caso& c : casos) {
        // Written anew for each row, since settling the previous row deleted them.
        gravarBackup(QStringLiteral("VUVu_TEF_DIAL_001.tef"), QStringLiteral("111"), false);
        gravarBackup(QStringLiteral("VUVu_TEF_DIAL_002.tef"), QStringLiteral("222"), false);
        impressora.estado = QLatin1Char(c.estado);
        impressora.mensagens.clear();
        confirmadas = desfeitas = 0;
        const int antes = int(cliente.Requisicoes().size());
        tef.Inicializar(gpTefDial);
        QStringList nsus;
        for (const Requisicao& r : cliente.Requisicoes().mid(antes))
            if (r.Header == QLatin1String(c.pedido))
                nsus << r.Campo(12);
        // Sorted because the order depends on the row: undoing sends 222 before 111.
        nsus.sort();
        EXPECT_EQ(nsus, (QStringList{"111", "222"})) << c.estado;
        EXPECT_EQ(confirmadas, c.confirmadas) << c.estado;
        EXPECT_EQ(desfeitas, c.desfeitas) << c.estado;
        EXPECT_EQ(impressora.Mensagens(QStringLiteral("opmOK")).last(), QString::fromUtf8(c.mensagem)) << c.estado;
        EXPECT_TRUE(backups().isEmpty()) << c.estado;
        // Takes the client back to the stopped state, so that the next row's Inicializar goes
        // through the recovery again.
        tef.DesInicializar(gpTefDial);
    }
}

// Two cards pay 40,00 and 60,00, and the second linked voucher fails to open. The repeat covers
// both cards, including the copies of the first that had already been printed.
TEST_F(TEFClienteArquivosTest, APrintFailureAnsweredYesPrintsEveryVoucherAgainInOneManagerialReport)
{
    tef.MultiplosCartoes = true;
    tef.Inicializar(gpTefDial);
    impressora.AbrirCupom(100);
    int vinculados = 0;
    // The short-circuit counts voucher openings alone: the first goes through, the second fails,
    // and any later one would succeed.
    impressora.falhar = [&](const QString& e) { return e.startsWith(QLatin1String("Vinculado:")) && ++vinculados == 2; };
    impressora.sim = {kTEFSim};
    ASSERT_TRUE(tef.TEFDial.CRT(40, QStringLiteral("01"), QStringLiteral("123")));
    ASSERT_TRUE(tef.TEFDial.CRT(60, QStringLiteral("02"), QStringLiteral("123")));

    const QStringList& e = impressora.eventos;
    const int falha = int(e.indexOf(QStringLiteral("Vinculado:123:02:60,00")));
    // indexOf gives -1 when the event is missing, and the slice below would then silently start at
    // the beginning of the list.
    ASSERT_GE(falha, 0);
    EXPECT_EQ(e.mid(falha + 1), (QStringList{"opeAbreGerencial", "Via:trGerencial:1:V1-4000", "opePulaLinhas",
                                             "Via:trGerencial:2:V2-4000", "opePulaLinhas",
                                             "Via:trGerencial:1:V1-6000", "opePulaLinhas",
                                             "Via:trGerencial:2:V2-6000", "opeFechaGerencial"}));
    EXPECT_EQ(e.count(QStringLiteral("opeAbreGerencial")), 1);
    EXPECT_EQ(impressora.Mensagens(QStringLiteral("opmYesNo")),
              QStringList{QStringLiteral("Erro na impressão.\r\nDeseja tentar novamente ?")});
    // The print failure costs no confirmation: the first card is confirmed before the second
    // starts, the second after the repeat succeeded.
    EXPECT_EQ(cliente.Headers().count(QStringLiteral("CNF")), 2);
    EXPECT_TRUE(backups().isEmpty());
    EXPECT_EQ(tef.RespostasPendentes().Count(), 0);
}

} // namespace
