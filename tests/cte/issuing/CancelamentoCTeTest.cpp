// The cancellation of a CT-e: the road taken by its state (never numbered, managerial, numbered and unsent under a
// layout with and without disablement, authorised), the tax authority's refusals, a second cancellation, a CT-e
// without receivable, and a title settled by another workstation between the check and the cancellation.
#include "cte/issuing/UnAutoridadeCTe.h"
#include "cte/issuing/UnServicoCTeCancelamento.h"
#include "tests/cte/ComponenteCTeTeste.h"
#include "tests/support/CadastroTest.h"

#include "cte/ws/CTeWebServices.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// The CT-e component's side as the cancellation sees it: the requests it got and the answers it gives.
class AutoridadeTeste : public ICTeAutoridadeCancelamento {
public:
    // The layout version decides whether an unsent number is disabled ("3.00") or the CT-e is
    // cancelled in the system only ("4.00").
    QString Versao = QStringLiteral("3.00");
    // Returned to either request, so a test sets the answer that fits the road it expects.
    TResposta Resposta;
    // One line of text for each request, in order. Empty means that the authority was not asked.
    QStringList Pedidos;
    QString VersaoLayout() const override { return Versao; }
    TResposta Inutilizar(const QString& CNPJ, const QString& Justificativa, int Ano, int Modelo, int Serie,
                         int Inicial, int Final) override
    {
        // All the arguments go into the text, so one comparison checks them together, as in
        // "inutilizar 12345678000195 2026 57 1 15-15 Frete...". The justification is put in last
        // because a later arg() would replace a marker that happened to be in it.
        Pedidos << QStringLiteral("inutilizar %1 %2 %3 %4 %5-%6 %7")
                       .arg(CNPJ)
                       .arg(Ano)
                       .arg(Modelo)
                       .arg(Serie)
                       .arg(Inicial)
                       .arg(Final)
                       .arg(Justificativa);
        return Resposta;
    }
    TResposta EnviarCancelamento(const QString& Chave, const QString& Protocolo, const QString& Justificativa) override
    {
        Pedidos << QStringLiteral("cancelar %1 %2 %3").arg(Chave, Protocolo, Justificativa);
        return Resposta;
    }
};

// Stored for the CT-e unless a test passes the key of one that was really authorised.
const char* const Chave = "35261212345678000195570010000000151000000150";

// Keeps one CT-e at a time under fixed codes: 900 for the CT-e, 10 for its receivable and 500 for
// its title. A test that needs another calls Limpar before CTe, and Estado sums up the outcome in
// one line of text.
class CancelamentoCTeTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // The company's CNPJ is the one expected in the disablement request. Operations 7 and 8
        // differ in opnfsta, "C" against "G", which is what makes a CT-e of operation 8
        // managerial.
        sql("update par set parcnpjcpf = '12345678000195' where parcod = 1;"
            "insert into par (parcod, pardes) values (50, 'MERCADO');"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnfesp) values (7, 'FRETE', 'C', 'CT'), "
            "(8, 'FRETE GERENCIAL', 'G', 'CT');"
            "insert into tc (tccod, tcdes) values (1, 'BOLETO')");
    }
    // CT-e 900 of the operation, number (series 1 when numbered), status, authorisation protocol, with a receivable
    // entry of one installment and its open title when asked.
    void CTe(int operacao, int numero, const char* status, const char* protocolo, bool receber,
             const QString& chave = QString::fromLatin1(Chave))
    {
        // The ctexml row is created even for a CT-e that was never sent; its protocol is then an
        // empty text, not null. The UTF-8 bytes are a temporary that lives until sql returns.
        sql(QStringLiteral("insert into cte (ctecod, cteempparcod, ctenum, cteserie, ctesta, ctedtemi, ctedtsai, "
                           "cteopnfcod, ctecstcod, ctecfopcod, ctedestparcod, cterespseguro, ctevl) values (900, 1, %1, "
                           "'%2', '%3', current_date, current_date, %4, 0, 5353, 50, 4, 100);"
                           "insert into ctexml (ctexmlctecod, ctexmlchave, ctexml_infprot_nprot) values (900, '%5', '%6')")
                .arg(numero)
                .arg(numero > 0 ? u"1" : u"0")
                .arg(QString::fromLatin1(status))
                .arg(operacao)
                .arg(chave, QString::fromLatin1(protocolo))
                .toUtf8()
                .constData());
        // The cde row ties title 500 to the installment, so the cancellation can reach one from
        // the other. Both begin open: "E" for the installment, "LA" for the title.
        if (receber)
            sql("insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprvt, cprctecod) values "
                "(1, 10, 'CRO', 50, 50, 100, 900);"
                "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgsta, cprpgtccod, cprpgdvenc) "
                "values (1, 10, 1, 100, 'E', 1, current_date + 30);"
                "insert into doc (docempparcod, doccod, doctipo, docsta, docv, doctccod, docdvenc) values "
                "(1, 500, 'CRO', 'LA', 100, 1, current_date + 30);"
                "insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) values (1, 10, 1, 500)");
    }
    // Rows that refer to others go first: cde before doc and cprpg, cprpg before cpr, ctexml
    // before cte.
    void Limpar()
    {
        sql("delete from cde; delete from docs; delete from doc; delete from cprpg; delete from cpr; delete from ctexml; "
            "delete from cte");
    }
    // What the CT-e, its record, installment and title hold now.
    QString Estado()
    {
        // Seven fields in a fixed order: status, disablement protocol and time, cancellation
        // protocol and message, installment, title. The coalesce calls are needed because
        // concat_ws leaves nulls out, which would shift the fields after them. "FT|-|-|-|-|E|LA"
        // is an untouched CT-e, "EX|-|-|-|-|X|EX" one cancelled in the system only.
        return valor(QStringLiteral(
            "select concat_ws('|', ctesta, coalesce(ctexml_infinut_nprot, '-'), coalesce(ctexml_infinut_dhrecbto, '-'), "
            "coalesce(ctexml_infcanc_nprot, '-'), coalesce(ctexml_infcanc_msg, '-'), "
            "coalesce((select cprpgsta from cprpg where cprpgcprcod = 10), '-'), "
            "coalesce((select docsta from doc where doccod = 500), '-')) from cte left join ctexml on ctexmlctecod = "
            "ctecod where ctecod = 900"));
    }
};

// Each case rebuilds the CT-e, cancels it once and compares four things: the refusal, the request
// made, the stored state and the messages given on the way.
TEST_F(CancelamentoCTeTest, TheRoadFollowsTheCTesState)
{
    const QString justificativa = QStringLiteral("Frete lancado em duplicidade");
    // The request carries the current year, so the expected one comes from the database's clock
    // and is not written as a constant.
    const QString ano = valor(QStringLiteral("select extract(year from now())::int"));
    // An accepted disablement. Its protocol and time must turn up in the second and third fields
    // of Estado.
    const ICTeAutoridadeCancelamento::TResposta inutilizada{102, QStringLiteral("Inutilizacao de numero homologado"),
                                                           QStringLiteral("135260000000077"),
                                                           QDateTime(QDate(2026, 12, 19), QTime(10, 5))};
    const ICTeAutoridadeCancelamento::TResposta cancelado{135, QStringLiteral("Evento registrado e vinculado a CT-e"),
                                                         QStringLiteral("135260000000088"),
                                                         QDateTime(QDate(2026, 12, 19), QTime(10, 6))};
    // An empty refusal stands for success and an empty request for an authority left alone; an
    // empty message is not checked.
    struct Caso {
        const char* nome;
        int operacao, numero;
        const char* status;
        const char* protocolo;
        bool receber;
        QString versao;
        ICTeAutoridadeCancelamento::TResposta resposta;
        QString justificativa, recusa, pedido, estado, mensagem;
    };
    // Without a number, or with a managerial operation, the authority is not asked, even for
    // number 15. A number without a protocol is disabled under 3.00 and only cancelled in the
    // system under 4.00, although an accepted answer is at hand. With a protocol the event is
    // sent. A refused event is reported with its code ("220 - ..."), a refused disablement by its
    // text alone; both leave status, installment and title as they were. A justification of blanks
    // counts as none.
    const Caso casos[] = {
        {"never numbered", 7, 0, "AA", "", true, {}, {}, justificativa, {}, {}, "EX|-|-|-|-|X|EX",
         QStringLiteral("NÃO Gerou Numeração")},
        {"managerial, numbered", 8, 15, "FT", "", true, {}, {}, justificativa, {}, {}, "EX|-|-|-|-|X|EX",
         QStringLiteral("Gerencial")},
        {"numbered, unsent, 3.00", 7, 15, "FT", "", true, QStringLiteral("3.00"), inutilizada, justificativa, {},
         QStringLiteral("inutilizar 12345678000195 %1 57 1 15-15 %2").arg(ano, justificativa),
         "EX|135260000000077|19/12/2026 10:05|-|-|X|EX", QStringLiteral("Inutilizando na receita")},
        {"numbered, unsent, 4.00", 7, 15, "FT", "", true, QStringLiteral("4.00"), inutilizada, justificativa, {}, {},
         "EX|-|-|-|-|X|EX",
         QStringLiteral("A partir da versão 4.00 não há inutilização de numeração: o CT-e é cancelado somente no "
                        "sistema.")},
        {"disablement refused", 7, 15, "FT", "", true, QStringLiteral("3.00"),
         {241, QStringLiteral("Rejeicao: Um numero da faixa ja foi utilizado"), {}, {}}, justificativa,
         QStringLiteral("Rejeicao: Um numero da faixa ja foi utilizado"),
         QStringLiteral("inutilizar 12345678000195 %1 57 1 15-15 %2").arg(ano, justificativa), "FT|-|-|-|-|E|LA", {}},
        {"authorised", 7, 15, "FT", "135260000000010", true, QStringLiteral("4.00"), cancelado, justificativa, {},
         QStringLiteral("cancelar %1 135260000000010 %2").arg(QString::fromLatin1(Chave), justificativa),
         "EX|-|-|135260000000088|Evento registrado e vinculado a CT-e|X|EX", QStringLiteral("Cancelando na receita")},
        {"authorised, event refused", 7, 15, "FT", "135260000000010", true, QStringLiteral("4.00"),
         {220, QStringLiteral("Rejeicao: Prazo de Cancelamento superior ao previsto na Legislacao"), {}, {}},
         justificativa, QStringLiteral("220 - Rejeicao: Prazo de Cancelamento superior ao previsto na Legislacao"),
         QStringLiteral("cancelar %1 135260000000010 %2").arg(QString::fromLatin1(Chave), justificativa),
         "FT|-|-|-|-|E|LA", {}},
        {"no receivable", 8, 0, "AA", "", false, {}, {}, justificativa, {}, {}, "EX|-|-|-|-|-|-",
         QStringLiteral("CPR: 0")},
        {"cancelled already", 8, 0, "EX", "", false, {}, {}, justificativa,
         QStringLiteral("Esse CTe já foi cancelado"), {}, "EX|-|-|-|-|-|-", {}},
        {"no justification", 8, 0, "AA", "", false, {}, {}, QStringLiteral("  "),
         QStringLiteral("Informe a Justificativa de Cancelamento"), {}, "AA|-|-|-|-|-|-", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The codes are fixed, so the previous case's rows must go before the same ones are
        // inserted.
        Limpar();
        CTe(c.operacao, c.numero, c.status, c.protocolo, c.receber);
        AutoridadeTeste autoridade;
        autoridade.Versao = c.versao;
        autoridade.Resposta = c.resposta;
        TServicoCTeCancelamento servico;
        QStringList mensagens;
        // Collects the progress messages; each must come with type 0.
        servico.AoMensagem = [&](const QString& texto, int tipo) {
            EXPECT_EQ(tipo, 0);
            mensagens << texto;
        };
        EXPECT_EQ(Recusa([&] { servico.Cancelar(&autoridade, 900, c.justificativa); }), c.recusa);
        // A refused event or disablement is still listed here: the request went out, and it was
        // the answer that stopped the cancellation.
        EXPECT_EQ(autoridade.Pedidos.join(u'\n'), c.pedido);
        EXPECT_EQ(Estado(), c.estado);
        if (!c.mensagem.isEmpty()) {
            // The message only has to be among those given, since a road gives others as well.
            EXPECT_TRUE(mensagens.contains(c.mensagem)) << mensagens.join(u'\n').toStdString();
        }
        if (c.recusa.isEmpty()) {
            // value() gives an empty text for an index out of range, so a run without messages
            // fails the comparison and doesn't crash.
            EXPECT_EQ(mensagens.value(mensagens.size() - 1), u"Finalizando");
        }
    }
}

// A cancellation accepted by the tax authority is kept and not asked for again: a second run after the system's
// part failed (here an old row without its CFOP refuses the status change) goes straight to the system.
TEST_F(CancelamentoCTeTest, AnAcceptedEventIsKeptWhenTheSystemsPartFails)
{
    CTe(7, 15, "FT", "135260000000010", true);
    // The missing CFOP lets the event through and makes the status change after it fail.
    sql("update cte set ctecfopcod = null");
    AutoridadeTeste autoridade;
    autoridade.Versao = QStringLiteral("4.00");
    autoridade.Resposta = {135, QStringLiteral("Evento registrado"), QStringLiteral("135260000000088"),
                           QDateTime(QDate(2026, 12, 19), QTime(10, 6))};
    TServicoCTeCancelamento servico;
    EXPECT_EQ(Recusa([&] { servico.Cancelar(&autoridade, 900, QStringLiteral("Frete em duplicidade")); }),
              QStringLiteral("É obrigatório o preenchimento do campo \"CFOP\""));
    // The protocol and message are stored while status, installment and title are unchanged: the
    // authority's answer is saved apart from the system's part, and undoing the latter must not
    // lose it.
    EXPECT_EQ(Estado(), u"FT|-|-|135260000000088|Evento registrado|E|LA");
    sql("update cte set ctecfopcod = 5353");
    // With the CFOP back, the same call must now finish without a refusal.
    EXPECT_EQ(Recusa([&] { servico.Cancelar(&autoridade, 900, QStringLiteral("Frete em duplicidade")); }), u"");
    // One request over both runs. The second finds the stored protocol and doesn't send the event
    // again.
    EXPECT_EQ(autoridade.Pedidos.size(), 1);
    EXPECT_EQ(Estado(), u"EX|-|-|135260000000088|Evento registrado|X|EX");
}

// Another workstation settles the title after the first check: the cancellation waits for its row, reads it again
// and refuses; nothing changes and nothing is asked of the tax authority.
TEST_F(CancelamentoCTeTest, ATitleSettledBetweenTheCheckAndTheCancellationRefusesIt)
{
    // Numbered and unsent under the default 3.00, a CT-e that would be disabled if nothing stood
    // in the way. An empty request list at the end therefore means something.
    CTe(7, 15, "FT", "", true);
    // Shared by two threads, hence atomic.
    std::atomic<bool> bloqueado{false};
    // The other workstation has its own connection, and so its own transaction and locks.
    std::thread outra([&] {
        pg::Connection c;
        c.open(params());
        // Until the commit other connections still read the title as open, so the first check
        // passes, while the row itself stays locked.
        c.exec("begin; update doc set docsta = 'BA' where doccod = 500");
        // Raised only after the update, when the lock is already held.
        bloqueado = true;
        // The time the cancellation has to pass its first check and reach the locked row. If it
        // started later than this, the first check would already see the settled title and the
        // wait would go untested.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        c.exec("commit");
    });
    // Starting before the lock is held could let the cancellation finish first.
    while (!bloqueado)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    AutoridadeTeste autoridade;
    // An acceptance is ready, so nothing but the title's state can cause the refusal.
    autoridade.Resposta = {102, QStringLiteral("Inutilizacao homologada"), QStringLiteral("1"), QDateTime()};
    TServicoCTeCancelamento servico;
    const QString recusa = Recusa([&] { servico.Cancelar(&autoridade, 900, QStringLiteral("Frete em duplicidade")); });
    // Joined before the checks: the commit is then done, and a thread object destroyed while still
    // joinable would end the program.
    outra.join();
    EXPECT_EQ(recusa, QStringLiteral("Essa nota possui títulos que já foram baixados e/ou antecipados."));
    EXPECT_TRUE(autoridade.Pedidos.isEmpty());
    // "BA" is the other workstation's change; the CT-e and its installment are as they were
    // created.
    EXPECT_EQ(Estado(), u"FT|-|-|-|-|E|BA");
}

// The same roads through the CT-e component against the tax authority stand-in: what reaches it, what it answers,
// and what the system keeps of that.
class CancelamentoCTeSefazTest : public CancelamentoCTeTest {
protected:
    cte::teste::ComponenteCTeTeste t{true};
    void SetUp() override
    {
        CancelamentoCTeTest::SetUp();
        ASSERT_EQ(t.sefaz->Erro(), QString());
        sql("update par set parcnpjcpf = '11222333000181' where parcod = 1"); // the certificate's company
    }
    // The stand-in's answers since the last call, "service status" each.
    QStringList Pedidos()
    {
        // Each call returns only what came in since the last one and marks it as seen. A second
        // call in the same case would return an empty list.
        QStringList r;
        const auto pedidos = t.sefaz->Pedidos();
        for (qsizetype i = m_vistos; i < pedidos.size(); ++i)
            r << pedidos[i].servico + u' ' + pedidos[i].resultado;
        m_vistos = pedidos.size();
        return r;
    }
    // CT-e status | disablement protocol stored | cancellation protocol stored | installment | title.
    QString Situacao()
    {
        return valor(QStringLiteral(
            "select concat_ws('|', ctesta, coalesce(trim(ctexml_infinut_nprot), '') <> '', "
            "coalesce(trim(ctexml_infcanc_nprot), '') <> '', (select cprpgsta from cprpg where cprpgcprcod = 10), "
            "(select docsta from doc where doccod = 500)) from cte join ctexml on ctexmlctecod = ctecod where ctecod = "
            "900"));
    }

private:
    qsizetype m_vistos = 0;
};

TEST_F(CancelamentoCTeSefazTest, TheComponentCarriesEachRoadToTheStandIn)
{
    // CT-e 16 of series 1 authorised by the stand-in.
    t.cte.Conhecimentos().Clear();
    cte::Conhecimento& doc = t.Novo(cte::moCTe);
    doc.CTe.ide.nCT = 16;
    // Everything about number 16 below depends on this authorisation, so a failure ends the test.
    ASSERT_TRUE(t.cte.Enviar(QStringLiteral("16")));
    // Copied out of the document, because the component's list is cleared at the end while the key
    // is still needed.
    const QString chave = doc.GetNumID(), protocolo = doc.GetProtocolo();
    ASSERT_EQ(chave.size(), 44);
    ASSERT_FALSE(protocolo.isEmpty());
    // Discards the requests of the authorisation, which would otherwise be counted in the first
    // case.
    Pedidos();

    const QString justificativa = QStringLiteral("Frete lancado em duplicidade");
    const QString catorze = QStringLiteral("Frete repetido");
    // One character under the minimum of 15; the assertion keeps an edit of the text from turning
    // it into a valid justification.
    ASSERT_EQ(catorze.size(), 14);
    // The version is the component's own setting here, and the expected refusal only the start of
    // the text.
    struct Caso {
        const char* nome;
        int numero;
        bool autorizado; // key and authorisation protocol stored
        cte::TVersaoCTe versao;
        QString justificativa, recusa; // the refusal's start
        QStringList pedidos;
        const char* situacao;
    };
    const Caso casos[] = {
        {"unsent, 3.00, 14 characters", 15, false, cte::ve300, catorze,
         QStringLiteral("A Justificativa para Inutilização de numeração do Conhecimento Eletronico deve ter no minimo "
                        "15 caracteres"),
         {}, "FT|f|f|E|LA"},
        {"unsent, 3.00: number disabled", 15, false, cte::ve300, justificativa, {},
         {QStringLiteral("CTeInutilizacao 102")}, "EX|t|f|X|EX"},
        {"unsent, 4.00: cancelled in the system only", 15, false, cte::ve400, justificativa, {}, {},
         "EX|f|f|X|EX"},
        {"unsent, 3.00, but the stand-in authorised its number", 16, false, cte::ve300, justificativa,
         QStringLiteral("Rejeição: Já existe CT-e autorizado ou denegado na faixa"),
         {QStringLiteral("CTeInutilizacao 563")}, "FT|f|f|E|LA"},
        {"authorised, 14 characters", 16, true, cte::ve400, catorze,
         QStringLiteral("Falha na validação dos dados do Evento: "), {}, "FT|f|f|E|LA"},
        {"authorised: cancellation event registered", 16, true, cte::ve400, justificativa, {},
         {QStringLiteral("CTeRecepcaoEvento 135")}, "EX|f|t|X|EX"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpar();
        // An authorised case stores the key and protocol really issued for number 16; the others
        // have the fixed key and no protocol.
        CTe(7, c.numero, "FT", c.autorizado ? qPrintable(protocolo) : "", true,
            c.autorizado ? chave : QString::fromLatin1(Chave));
        // The component is reused, so each case sets its version before the cancellation runs.
        t.cte.Configuracoes().Geral().VersaoDF = c.versao;
        // Takes the place of the recording class in the earlier tests: the service gets the same
        // interface, now answered by the component.
        TAutoridadeCTe autoridade(t.cte);
        TServicoCTeCancelamento servico;
        const QString recusa = Recusa([&] { servico.Cancelar(&autoridade, 900, c.justificativa); });
        // Any text starts with an empty one, so an expected success has to be compared exactly.
        if (c.recusa.isEmpty())
            EXPECT_EQ(recusa, QString());
        else
            EXPECT_TRUE(recusa.startsWith(c.recusa)) << qPrintable(recusa);
        // Called once per case, also when no request is expected, so that nothing is left over for
        // the next.
        EXPECT_EQ(Pedidos(), c.pedidos);
        EXPECT_EQ(Situacao(), QString::fromLatin1(c.situacao));
    }

    // The stand-in now answers the key as cancelled, with the protocol the system stored.
    t.cte.Conhecimentos().Clear();
    EXPECT_TRUE(t.cte.Consultar(chave));
    EXPECT_EQ(t.cte.WebServices().Consulta.cStat, 101);
    // Reads the row left by the last case. This holds only while that case is the one whose
    // cancellation is registered.
    EXPECT_EQ(t.cte.WebServices().Consulta.Protocolo,
              valor(QStringLiteral("select ctexml_infcanc_nprot from ctexml where ctexmlctecod = 900")));
}

} // namespace
