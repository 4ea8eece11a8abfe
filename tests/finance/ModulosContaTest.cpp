// The account entry data modules: an entry with its installments checked and numbered; an entry saved with its
// installments in one transaction; an entry cancelled with its titles and the cancellation reversed, or refused once
// a title moved between.
#include "finance/services/UnBaixaDocumentos.h"
#include "finance/services/UnDMCPR.h"
#include "finance/services/UnDMCprCprpg.h"
#include "finance/services/UnDMDoc.h"
#include "finance/services/UnDMDocCDE.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "tests/support/CadastroTest.h"

#include <functional>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class ModulosContaTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql("insert into par (parcod, pardes) values (50, 'MERCADO');"
            "insert into cx (cxcod, cxdes) values (1, 'CAIXA');"
            "insert into tc (tccod, tcdes, tclancx) values (1, 'DINHEIRO', 'S')");
    }
    // A new entry of the party, document 123, with installments (number, value).
    static void Lancar(TDMCprCprpg& m, const char* total, std::initializer_list<std::pair<int, const char*>> parcelas)
    {
        m.Abrir(0);
        m.QCPR.Append();
        m.QCPR[u"cprtipo"].SetAsString(QStringLiteral("CRO"));
        m.QCPR[u"cprparcod"].SetAsInteger(50);
        m.QCPR[u"cprdocnum"].SetAsInteger(123);
        m.QCPR[u"cprdocserie"].SetAsString(QStringLiteral("1"));
        m.QCPR[u"cprvt"].SetAsDecimal(*TDecimal::DeTexto(QString::fromLatin1(total)));
        for (const auto& [numero, valor] : parcelas) {
            m.QCPRPg.Append();
            m.QCPRPg[u"cprpgcod"].SetAsInteger(numero);
            m.QCPRPg[u"cprpgv"].SetAsDecimal(*TDecimal::DeTexto(QString::fromLatin1(valor)));
            m.QCPRPg[u"cprpgtccod"].SetAsInteger(1);
            m.QCPRPg[u"cprpgdvenc"].SetAsDate(QDate(2026, 12, 30));
            m.QCPRPg.Post();
        }
    }
};

TEST_F(ModulosContaTest, AnEntryIsCheckedWholeAndNumberedFromItsCompanysSequence)
{
    const QString ordem = QStringLiteral("As parcelas não estão lançadas em ordem. Observe a coluna Parc da tabela de "
                                         "parcelas.\r\nElas devem começar com 1 e ir aumentando de uma em uma.");
    const QString total = QStringLiteral("Valor total da conta não confere com o valor total das parcelas.");
    struct Caso {
        const char* nome;
        const char* total;
        std::initializer_list<std::pair<int, const char*>> parcelas;
        QString recusa;
    };
    const Caso casos[] = {
        {"1, 2, 2", "100", {{1, "33.33"}, {2, "33.33"}, {2, "33.34"}}, ordem},
        {"1, 3", "100", {{1, "50"}, {3, "50"}}, ordem},
        {"three of 33,33", "100", {{1, "33.33"}, {2, "33.33"}, {3, "33.33"}}, total},
        {"none", "100", {}, QStringLiteral("Uma conta deve ter ao menos uma parcela.")},
    };
    for (const Caso& c : casos) {
        TDMCprCprpg m;
        Lancar(m, c.total, c.parcelas);
        EXPECT_EQ(Recusa([&] { m.Gravar(); }), c.recusa) << c.nome;
        EXPECT_EQ(valor("select count(*) from cpr"), QStringLiteral("0")) << c.nome;
    }
    // An installment without value or collection type is refused as it is posted.
    TDMCprCprpg sem;
    Lancar(sem, "10", {});
    sem.QCPRPg.Append();
    sem.QCPRPg[u"cprpgcod"].SetAsInteger(1);
    EXPECT_EQ(Recusa([&] { sem.QCPRPg.Post(); }), QStringLiteral("O valor da parcela deve ser maior que zero."));
    sem.QCPRPg[u"cprpgv"].SetAsFloat(10);
    EXPECT_EQ(Recusa([&] { sem.QCPRPg.Post(); }), QStringLiteral("Informe o tipo de cobrança da parcela."));
    EXPECT_EQ(Recusa([&] { sem.QCPR[u"cprvt"].SetAsFloat(-1); }), QStringLiteral("Valor deve ser maior que zero."));
    EXPECT_EQ(sem.QCPR[u"cprvt"].AsFloat(), 0);

    // 33,34 + 33,33 + 33,33 make 100,00: saved under the company's next number, the installments under it.
    TDMCprCprpg m;
    Lancar(m, "100", {{1, "33.34"}, {2, "33.33"}, {3, "33.33"}});
    ASSERT_EQ(Recusa([&] { m.Gravar(); }), QString());
    const int proximo = valor("select last_value from seq_cpr1").toInt();
    EXPECT_EQ(linhas("select cprcod, cprempparcod, cprdevparcod, cpr_notafiscal, cprnat, cprprev, cprfunparcod from cpr"),
              QStringLiteral("%1,1,50,123,A,N,2").arg(proximo));
    EXPECT_EQ(linhas("select string_agg(cprpgcprcod || ':' || cprpgcod || ':' || cprpgv || ':' || cprpgsta || ':' || "
                     "cprpgparc, ' ' order by cprpgcod) from cprpg"),
              QStringLiteral("%1:1:33.3400:E:1 %1:2:33.3300:E:2 %1:3:33.3300:E:3").arg(proximo));

    // The same document, party and total again is a duplicate, until every installment of the first is cancelled.
    const QString duplicado = QStringLiteral("Já existe um lançamento com essas mesmas caracteristicas.\r\nParceiro: 50"
                                             "\r\nNum Nota: 123\r\nSérie Nota: 1\r\nValor: 100,00\r\n");
    TDMCprCprpg outra;
    Lancar(outra, "100", {{1, "100"}});
    EXPECT_EQ(Recusa([&] { outra.Gravar(); }), duplicado);
    sql("update cprpg set cprpgsta = 'X'");
    EXPECT_EQ(Recusa([&] { outra.Gravar(); }), QString());

    // An entry with an open title is not edited.
    sql(QStringLiteral("insert into doc (docempparcod, doccod, doctipo, docsta, docv) values (1, 900, 'CRO', 'LA', 10);"
                       "insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) values "
                       "(1, %1, 1, 900)")
            .arg(proximo)
            .toUtf8()
            .constData());
    TDMCprCprpg leitura;
    leitura.Abrir(proximo);
    EXPECT_EQ(Recusa([&] { leitura.QCPR.Edit(); }),
              QStringLiteral("Esta conta possui parcelas que já foram efetivadas! Não é possivel alterar as parcelas "
                             "que já foram efetivadas."));
}

TEST_F(ModulosContaTest, AnEntrySavedWithItsInstallments)
{
    TDMCPR conta;
    conta.Abrir(QVariantList{0, 1});
    conta.Novo();
    conta.Q[u"cprempparcod"].SetAsInteger(1);
    conta.Q[u"cprtipo"].SetAsString(QStringLiteral("CPO"));
    conta.Q[u"cprparcod"].SetAsInteger(50);
    TDMCprpg& parcelas = conta.getCprpg();
    for (int i = 1; i <= 2; ++i) {
        parcelas.Novo();
        parcelas.Q[u"cprpgcod"].SetAsInteger(i);
        parcelas.Q[u"cprpgv"].SetAsDecimal(*TDecimal::DeTexto(i == 1 ? "60.05" : "39.95"));
        parcelas.Q[u"cprpgsta"].SetAsString(QStringLiteral("E"));
        parcelas.Q.Post();
    }
    ASSERT_TRUE(conta.Gravar());
    const int codigo = conta.Q[u"cprcod"].AsInteger();
    EXPECT_GT(codigo, 0);
    EXPECT_EQ(linhas("select cprvt, cprdevparcod, cprfunparcod from cpr"), QStringLiteral("100.0000,50,2"));
    EXPECT_EQ(linhas("select string_agg(cprpgcprcod || ':' || cprpgcod || ':' || cprpgfunparcod, ' ' order by "
                     "cprpgcod) from cprpg"),
              QStringLiteral("%1:1:2 %1:2:2").arg(codigo));
    EXPECT_FALSE(parcelas.Q.UpdatesPending()) << "confirmed with the entry's commit";
}

// An entry of three installments: one with an open title, one whose title was settled into the desk, one without a
// title. Cancelled, its installments are 'X', the open title 'EX' without movement, the settled one 'EX' with a
// counter-movement dated the settlement's reconciliation day; reversed, everything is back. Cancelled again and a
// title's own cancellation reversed and settled between, the reversal of the entry is refused.
TEST_F(ModulosContaTest, AnEntryCancelledAndItsCancellationReversedOrRefused)
{
    const QDate pagamento = ObterDataHoraServidor().date();
    sql("insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprvt) values (1, 77, 'CRO', 50, 300);"
        "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgsta, cprpgobs) values "
        "  (1, 77, 1, 100, 'E', null), (1, 77, 2, 100, 'E', null), (1, 77, 3, 100, 'A', 'sem titulo');"
        "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, docdvenc) values "
        "  (1, 701, 'CRO', 'LA', 100, '000701', 1, current_date), (1, 702, 'CRO', 'LA', 100, '000702', 1, current_date);"
        "insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod) values "
        "  (1, 701, 'LA', now() - interval '1 day', 2), (1, 702, 'LA', now() - interval '1 day', 2);"
        "insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) values (1, 77, 1, 701), "
        "  (1, 77, 2, 702)");
    TTituloBaixa b;
    b.Empresa = 1;
    b.Codigo = 702;
    b.Numero = QStringLiteral("000702");
    b.ValorPago = *TDecimal::DeTexto("100");
    b.DataPagamento = pagamento;
    b.Conta = 1;
    b.TipoCobranca = 1;
    TOpcoesBaixa o;
    o.Caixa = 1;
    o.Usuario = 2;
    BaixarDocumentos(dbkuo(), {b}, o);
    const QString antes = linhas("select string_agg(doccod || docsta, ' ' order by doccod) from doc") + u'|'
                          + linhas("select string_agg(cprpgcod || cprpgsta || coalesce(cprpgobs, '-'), ' ' order by "
                                   "cprpgcod) from cprpg");
    ASSERT_EQ(antes, QStringLiteral("701LA 702BA|1E- 2E- 3Asem titulo"));
    const auto saldo = [&] {
        return valor("select coalesce(sum(case cxmvtipo when 'C' then cxmvv else -cxmvv end), 0) from cxmv where "
                     "cxmvsta = 'B'");
    };
    ASSERT_EQ(saldo(), QStringLiteral("100.0000"));

    TDMCPR conta;
    conta.Abrir(QVariantList{77, 1});
    conta.CancelarTitulo();
    EXPECT_EQ(linhas("select string_agg(doccod || docsta, ' ' order by doccod) from doc"), QStringLiteral("701EX 702EX"));
    EXPECT_EQ(valor("select string_agg(cprpgsta, '' order by cprpgcod) from cprpg"), QStringLiteral("XXX"));
    EXPECT_EQ(saldo(), QStringLiteral("0.0000"));
    EXPECT_EQ(linhas("select count(*), min(cxmv_d_conc) = max(cxmv_d_conc) from cxmv where cxmvdoccod = 702"),
              QStringLiteral("2,t"));
    EXPECT_EQ(valor("select count(*) from cxmv where cxmvdoccod = 701"), QStringLiteral("0"));

    conta.EstornarCancelamento();
    EXPECT_EQ(linhas("select string_agg(doccod || docsta, ' ' order by doccod) from doc") + u'|'
                  + linhas("select string_agg(cprpgcod || cprpgsta || coalesce(cprpgobs, '-'), ' ' order by cprpgcod) "
                           "from cprpg"),
              QStringLiteral("701LA 702BA|1E- 2E- 3A-"));
    EXPECT_EQ(saldo(), QStringLiteral("100.0000"));
    EXPECT_EQ(Recusa([&] { conta.EstornarCancelamento(); }),
              QStringLiteral("O cancelamento não pode ser estornado: a conta não está cancelada."));

    // Cancelled again; the open title's own cancellation reversed and the title settled between.
    conta.CancelarTitulo();
    TDMDoc titulo;
    titulo.Abrir(QVariantList{701, 1});
    ASSERT_TRUE(titulo.EstornarCancelamento());
    b.Codigo = 701;
    b.Numero = QStringLiteral("000701");
    BaixarDocumentos(dbkuo(), {b}, o);
    const QString entre = linhas("select string_agg(doccod || docsta, ' ' order by doccod) from doc") + u'|'
                          + valor("select string_agg(cprpgsta, '' order by cprpgcod) from cprpg") + u'|' + saldo();
    EXPECT_EQ(entre, QStringLiteral("701BA 702EX|XXX|100.0000"));
    EXPECT_EQ(Recusa([&] { conta.EstornarCancelamento(); }),
              QStringLiteral("O cancelamento não pode ser estornado: o documento 000701 (Cod.Lanc 701) mudou de "
                             "situação depois do cancelamento da conta (situação BA)."));
    EXPECT_EQ(linhas("select string_agg(doccod || docsta, ' ' order by doccod) from doc") + u'|'
                  + valor("select string_agg(cprpgsta, '' order by cprpgcod) from cprpg") + u'|' + saldo(),
              entre);
    EXPECT_FALSE(dbkuo().InTransaction());
}

// New titles with their links and first history row, as the payroll lays them down in its own transaction: the
// title, its row and its link written together; what is not a new title's part refuses before anything is written.
TEST_F(ModulosContaTest, NewTitlesAreLaidDownWithTheirLinksAndFirstHistoryRow)
{
    TDMCprCprpg conta;
    Lancar(conta, "100", {{1, "100"}});
    conta.Gravar();
    const int cpr = conta.QCPR[u"cprcod"].AsInteger();
    sql("insert into doc (docempparcod, doccod, doctipo, docsta, docv, docdvenc) values (1, 999, 'CRO', 'LA', 5, "
        "'2026-12-30')");
    struct Caso {
        const char* nome;
        int titulo;          // the title read and changed (0: a new one)
        int vinculo;         // the link's title (0: the new one)
        const char* historico; // the history row's status
        QString recusa;
    };
    const Caso casos[] = {
        {"a new title", 0, 0, "LA", {}},
        {"a link to a title read", 0, 999, "LA", QStringLiteral("O vínculo com o título 999 não é de um título novo.")},
        {"history of another status", 0, 0, "BA",
         QStringLiteral("O histórico do título %1 deve começar pelo seu lançamento.")},
        {"a title read and changed", 999, 0, "LA", QStringLiteral("O título 999 já existe: aqui só se criam títulos.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString antes = valor(QStringLiteral("select count(*) || '/' || (select count(*) from docs) || '/' || "
                                                   "(select count(*) from cde) from doc"));
        TDMDocCDE m;
        int codigo = c.titulo;
        if (c.titulo) {
            m.Abrir(c.titulo);
            m.QDoc.Edit();
            m.QDoc[u"docobs"].SetAsString(QStringLiteral("alterado"));
            m.QDoc.Post();
        } else {
            m.Abrir(0);
            m.QDoc.Append();
            m.QDoc[u"docempparcod"].SetAsInteger(1);
            m.QDoc[u"doctipo"].SetAsString(QStringLiteral("CPO"));
            m.QDoc[u"docsta"].SetAsString(QStringLiteral("LA"));
            m.QDoc[u"docdvenc"].SetAsDate(QDate(2026, 12, 30));
            m.QDoc[u"docv"].SetAsDecimal(*TDecimal::DeTexto(QStringLiteral("100.10")));
            m.QDoc[u"doctccod"].SetAsInteger(1);
            m.QDoc[u"docparc"].SetAsString(QStringLiteral("1"));
            m.QDoc.Post();
            codigo = m.QDoc[u"doccod"].AsInteger();
            m.QDocs.Append();
            m.QDocs[u"docsdocempparcod"].SetAsInteger(1);
            m.QDocs[u"docsdoccod"].SetAsInteger(codigo);
            m.QDocs[u"docsdocsta"].SetAsString(QString::fromLatin1(c.historico));
            m.QDocs[u"docsd"].SetAsDateTime(QDateTime(QDate(2026, 12, 1), QTime(8, 0)));
            m.QDocs[u"docsfunparcod"].SetAsInteger(2);
            m.QDocs.Post();
        }
        m.QCDE.Append();
        m.QCDE[u"cdedoccod"].SetAsInteger(c.vinculo ? c.vinculo : codigo);
        m.QCDE[u"cdecprpgcprempparcod"].SetAsInteger(1);
        m.QCDE[u"cdecprpgcprcod"].SetAsInteger(cpr);
        m.QCDE[u"cdecprpgcod"].SetAsInteger(1);
        m.QCDE.Post();
        int dono = 0;
        EXPECT_EQ(Recusa([&] {
                      TControleTransacao::Executar(&dono, [&] { m.AplicarAtualizacoes(); });
                      m.ConfirmarAtualizacoes();
                  }),
                  c.recusa.arg(codigo));
        if (!c.recusa.isEmpty()) {
            EXPECT_EQ(valor(QStringLiteral("select count(*) || '/' || (select count(*) from docs) || '/' || "
                                           "(select count(*) from cde) from doc")),
                      antes);
            continue;
        }
        EXPECT_EQ(valor(QStringLiteral("select concat_ws('|', doctipo, docsta, docv, docparc, (select "
                                       "string_agg(docsdocsta || ' ' || to_char(docsd, 'DD/MM/YYYY HH24:MI') || ' ' || "
                                       "docsfunparcod, ',') from docs where docsdoccod = doccod), (select "
                                       "string_agg(cdecprpgcprcod || '/' || cdecprpgcod, ',') from cde where cdedoccod "
                                       "= doccod)) from doc where doccod = %1")
                            .arg(codigo)),
                  QStringLiteral("CPO|LA|100.1000|1|LA 01/12/2026 08:00 2|%1/1").arg(cpr));
        EXPECT_FALSE(m.QDoc.UpdatesPending());
    }
}

} // namespace
