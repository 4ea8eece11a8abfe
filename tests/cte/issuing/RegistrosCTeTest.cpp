// The program's CT-e records: a first save numbered from the sequence with its defaults, the installment due-date
// rule, installments addressed by both keys, the protocol that makes a CT-e sent, one number per company and series,
// the company's settings, and the installments proposed by the payment plan.
#include "cte/issuing/UnDMCTe.h"
#include "tests/support/CadastroTest.h"

#include <functional>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// The fixture under both groups of tests: it signs in and seeds the client, operation and
// collection type, then builds a CT-e and its installments through the data module's datasets.
// Novo must run before Parcela, because an installment belongs to the CT-e open in the same
// module. The tests then compare the module's answers with what SQL reads straight from the
// tables.
class RegistrosCTeTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        // The user signed in here, 2, is the one the tests later expect in the created-by and
        // changed-by columns.
        Entrar(2, QStringLiteral("tavoren"));
        sql("insert into par (parcod, pardes) values (50, 'MERCADO');"
            "insert into opnf (opnfcod, opnfdes) values (7, 'FRETE');"
            "insert into tc (tccod, tcdes) values (1, 'BOLETO')");
    }
    // A new CT-e for client 50 issued on `emissao`, left in insert.
    static void Novo(TDMCTe& m, const QDate& emissao)
    {
        m.Abrir(0);
        m.QCTe.Append();
        m.QCTe[u"cteempparcod"].SetAsInteger(1);
        m.QCTe[u"ctedtemi"].SetAsDate(emissao);
        m.QCTe[u"cteopnfcod"].SetAsInteger(7);
        m.QCTe[u"ctecstcod"].SetAsInteger(0);
        m.QCTe[u"ctecfopcod"].SetAsInteger(5353);
        m.QCTe[u"ctedestparcod"].SetAsInteger(50);
        m.QCTe[u"cterespseguro"].SetAsInteger(4);
        m.QCTe[u"ctevl"].SetAsDecimal(*TDecimal::DeTexto(QStringLiteral("150.40")));
    }
    // Only the installment's own fields are set. The link to the CT-e is left to the module, and
    // the row reaches the database only with Gravar.
    static void Parcela(TDMCTe& m, int numero, const QDate& vencimento)
    {
        m.QCTePlpg.Append();
        m.QCTePlpg[u"cteplpgparc"].SetAsInteger(numero);
        m.QCTePlpg[u"cteplpgtccod"].SetAsInteger(1);
        m.QCTePlpg[u"cteplpgv"].SetAsDecimal(*TDecimal::DeTexto(QStringLiteral("75.20")));
        m.QCTePlpg[u"cteplpgdtvenc"].SetAsDate(vencimento);
        m.QCTePlpg.Post();
    }
};

TEST_F(RegistrosCTeTest, AFirstSaveTakesTheSequenceAndTheDefaultsWithItsRecordAndInstallments)
{
    const QDate emissao(2026, 12, 10);
    TDMCTe m;
    Novo(m, emissao);
    // The status and the departure date were never set by Novo. The date is today's although the
    // CT-e is issued on another day, so the default does not follow the issue date.
    EXPECT_EQ(m.QCTe[u"ctesta"].AsString(), u"AA");
    EXPECT_EQ(m.QCTe[u"ctedtsai"].AsDate(), QDate::currentDate());
    m.QCTe.Post();
    m.QCTeXML.Append();
    m.QCTeXML[u"ctexmlchave"].SetAsString(QStringLiteral("35261212345678000195570010000000011000000010"));
    m.QCTeXML.Post();
    Parcela(m, 1, emissao.addDays(30));
    Parcela(m, 2, emissao.addDays(60));
    m.Gravar();

    // Reading last_value does not advance the sequence, so it still holds the code this save drew.
    const QString codigo = valor(QStringLiteral("select last_value from cte_ctecod_seq"));
    EXPECT_EQ(m.QCTe[u"ctecod"].AsString(), codigo);
    // concat_ws skips nulls, so a default left null would drop its piece and shorten the text
    // instead of showing as an empty place. The closing t says that a first save records no
    // changing user.
    EXPECT_EQ(valor(QStringLiteral("select concat_ws('|', ctenum, cteserie, ctesta, ctemodelo, ctevl, ctecadusuparcod, "
                                   "ctealtusuparcod is null) from cte where ctecod = ")
                    + codigo),
              QStringLiteral("0|0|AA|57|150.4000|2|t"));
    EXPECT_EQ(valor(QStringLiteral("select concat_ws('|', ctexmlchave, ctexmlcadusuparcod) from ctexml where "
                                   "ctexmlctecod = ")
                    + codigo),
              QStringLiteral("35261212345678000195570010000000011000000010|2"));
    EXPECT_EQ(valor(QStringLiteral("select string_agg(cteplpgparc || ':' || cteplpgv, ',' order by cteplpgparc) from "
                                   "cteplpg where cteplpgctecod = ")
                    + codigo),
              QStringLiteral("1:75.2000,2:75.2000"));
    // Number 0 counts as not numbered, and an XML record that holds only a key does not count as a
    // protocol.
    EXPECT_FALSE(m.PossuiNumero());
    EXPECT_FALSE(m.PossuiProtocolo());

    // An edit stamps the change, and the record is read back as saved.
    TDMCTe outro;
    // A second module reads the CT-e from the database, so nothing can come from the first one's
    // datasets.
    outro.Abrir(codigo.toInt());
    ASSERT_EQ(outro.QCTePlpg.RecordCount(), 2);
    EXPECT_EQ(outro.QCTePlpg[u"tcdes"].AsString(), u"BOLETO");
    outro.QCTe.Edit();
    outro.QCTe[u"cteobs"].SetAsString(QStringLiteral("entrega"));
    // Gravar is called with the edit still open; the change stamp checked next shows that it
    // completes the pending edit itself.
    outro.Gravar();
    EXPECT_EQ(valor(QStringLiteral("select ctealtusuparcod from cte where ctecod = ") + codigo), u"2");
}

TEST_F(RegistrosCTeTest, SavesAreRefusedByTheirRules)
{
    const QDate emissao(2026, 12, 10);
    const QString vencimento = QStringLiteral("A data de Vencimento deve ser maior que a data de emissão");
    // An empty recusa means the action must be accepted. The issue date itself passes as a due
    // date, and a day earlier is refused.
    struct Caso {
        const char* nome;
        std::function<void(TDMCTe&)> fazer;
        QString recusa;
    };
    const Caso casos[] = {
        {"due a day before the issue", [&](TDMCTe& m) { Parcela(m, 1, emissao.addDays(-1)); }, vencimento},
        {"due on the issue date", [&](TDMCTe& m) { Parcela(m, 1, emissao); }, {}},
        {"no client",
         [](TDMCTe& m) {
             m.QCTe.Edit();
             m.QCTe[u"ctedestparcod"].Clear();
             m.QCTe.Post();
         },
         QStringLiteral("É obrigatório o preenchimento do campo \"Cliente\"")},
    };
    for (const Caso& c : casos) {
        TDMCTe m;
        Novo(m, emissao);
        // Posted outside Recusa, so the CT-e must be valid before each case and the text compared
        // comes from the case's own action.
        m.QCTe.Post();
        EXPECT_EQ(Recusa([&] { c.fazer(m); }), c.recusa) << c.nome;
    }
}

TEST_F(RegistrosCTeTest, InstallmentsAreAddressedByBothKeysAndAProtocolOfBlanksIsNotSent)
{
    // Both CT-es hold installments 1 and 2. A delete or update keyed by the installment number
    // alone would touch 902, and one keyed by the CT-e alone would touch both rows of 901.
    sql("insert into cte (ctecod, cteempparcod, ctenum) values (901, 1, 0), (902, 1, 0);"
        "insert into cteplpg (cteplpgctecod, cteplpgparc, cteplpgtccod, cteplpgv, cteplpgdtvenc) values "
        "(901, 1, 1, 10, '2026-12-30'), (901, 2, 1, 10, '2027-01-30'), (902, 1, 1, 20, '2026-12-30'), "
        "(902, 2, 1, 20, '2027-01-30')");
    TDMCTe m;
    m.Abrir(901);
    ASSERT_TRUE(m.QCTePlpg.Locate(QStringLiteral("cteplpgparc"), 2));
    m.QCTePlpg.Delete();
    // After the delete the cursor stands on the remaining installment, number 1, which is the one
    // raised to 15.
    m.QCTePlpg.Edit();
    m.QCTePlpg[u"cteplpgv"].SetAsInteger(15);
    m.QCTePlpg.Post();
    m.Gravar();
    EXPECT_EQ(valor(QStringLiteral("select string_agg(cteplpgctecod || '/' || cteplpgparc || ':' || cteplpgv::int, ',' "
                                   "order by cteplpgctecod, cteplpgparc) from cteplpg")),
              QStringLiteral("901/1:15,902/1:20,902/2:20"));

    struct Caso {
        const char* protocolo;
        bool enviado;
    };
    // A null protocol stands for no XML record at all, three blanks for a record whose protocol is
    // empty once trimmed.
    for (const Caso& c : {Caso{nullptr, false}, Caso{"   ", false}, Caso{"135260000012345", true}}) {
        sql("delete from ctexml");
        if (c.protocolo)
            db().exec(QStringLiteral("insert into ctexml (ctexmlctecod, ctexml_infprot_nprot) values (902, '%1')")
                          .arg(QString::fromLatin1(c.protocolo)));
        // The module has to be opened again to see the row just written by SQL.
        m.Abrir(902);
        EXPECT_EQ(m.PossuiProtocolo(), c.enviado) << (c.protocolo ? c.protocolo : "no record");
    }
    sql("update cte set ctenum = 15, cteserie = '1' where ctecod = 902");
    m.Abrir(902);
    EXPECT_TRUE(m.PossuiNumero());
}

TEST_F(RegistrosCTeTest, ANumberIsGivenOncePerCompanyAndSeries)
{
    sql("insert into par (parcod, pardes) values (3, 'FILIAL'); insert into emp (empparcod) values (3)");
    // Number 0 repeats within one company and series without conflict. Number 15 may repeat in
    // another series (row 4) or another company (row 5), and the sixth row repeats row 3 in all
    // three.
    sql("insert into cte (ctecod, cteempparcod, ctenum, cteserie) values (1, 1, 0, '0'), (2, 1, 0, '0'), "
        "(3, 1, 15, '1'), (4, 1, 15, '2'), (5, 3, 15, '1')");
    EXPECT_THROW(sql("insert into cte (ctecod, cteempparcod, ctenum, cteserie) values (6, 1, 15, '1')"),
                 std::exception);
}

TEST_F(RegistrosCTeTest, TheCompanysSettingsAreKeptByCompany)
{
    TDMConfCTe m;
    m.Abrir(1);
    // The company code is not set here; the row gets it from the code given to Abrir.
    m.QConfCTe.Append();
    m.QConfCTe[u"confcte_dir_arq_xml"].SetAsString(QStringLiteral("/dados/cte"));
    m.QConfCTe[u"confcte_ambiente"].SetAsInteger(2);
    m.Gravar();
    EXPECT_EQ(valor(QStringLiteral("select concat_ws('|', confcteempparcod, confcte_dir_arq_xml, confcte_ambiente) "
                                   "from confcte")),
              QStringLiteral("1|/dados/cte|2"));
}

// A CT-e's installments proposed by its payment plan: its value split with its collection type, nothing over
// installments already there or without a value, and a failure leaving no proposed installment behind.
class ParcelasCTeTest : public RegistrosCTeTest {
protected:
    void SetUp() override
    {
        RegistrosCTeTest::SetUp();
        // A plan's condition lists days separated by semicolons. In plan 4 the first item is valid
        // and the second is not, so it fails with one installment already worked out.
        sql("insert into plpg (plpgcod, plpgdes, plpgcondicao) values (3, '30/60/90', '30;60;90'), "
            "(4, 'QUEBRADO', '30;x'), (5, 'CINCO DIAS', '5')");
    }
    // A new CT-e of client 50 with the value, plan and collection type 1, issued `dias` from today, left in insert.
    static void Novo(TDMCTe& m, const char* valor, int plano, int dias = 0)
    {
        // The qualified name is needed because this Novo hides the inherited one. The value set
        // there, 150.40, is then replaced.
        RegistrosCTeTest::Novo(m, QDate::currentDate().addDays(dias));
        m.QCTe[u"ctevl"].SetAsDecimal(*TDecimal::DeTexto(QString::fromLatin1(valor)));
        m.QCTe[u"cteplpgcod"].SetAsInteger(plano);
        m.QCTe[u"ctetccod"].SetAsInteger(1);
    }
    // "parcel:value:days from today:collection type:its name" of each installment.
    static QString Parcelas(TDMCTe& m)
    {
        QStringList r;
        for (m.QCTePlpg.First(); !m.QCTePlpg.Eof(); m.QCTePlpg.Next())
            r << QStringLiteral("%1:%2:%3:%4:%5")
                     .arg(m.QCTePlpg[u"cteplpgparc"].AsInteger())
                     .arg(m.QCTePlpg[u"cteplpgv"].AsDecimal().Texto())
                     .arg(QDate::currentDate().daysTo(m.QCTePlpg[u"cteplpgdtvenc"].AsDate()))
                     .arg(m.QCTePlpg[u"cteplpgtccod"].AsInteger())
                     .arg(m.QCTePlpg[u"tcdes"].AsString());
        return r.join(u',');
    }
};

TEST_F(ParcelasCTeTest, TheValueIsSplitByThePlanOnceAndSavedWithTheCTe)
{
    TDMCTe m;
    Novo(m, "100", 3);
    m.GerarParcelas();
    // 100 in three parts gives 33.33 each and leaves one cent, which goes to the first: 33.34 +
    // 33.33 + 33.33 = 100.
    const QString tres = QStringLiteral("1:33.3400:30:1:BOLETO,2:33.3300:60:1:BOLETO,3:33.3300:90:1:BOLETO");
    EXPECT_EQ(Parcelas(m), tres);
    // Proposed again over installments already there: nothing changes.
    m.GerarParcelas();
    EXPECT_EQ(Parcelas(m), tres);
    m.Gravar();
    EXPECT_EQ(linhas("select string_agg(cteplpgparc || ':' || cteplpgv, ',' order by cteplpgparc) from cteplpg join "
                     "cte on ctecod = cteplpgctecod"),
              u"1:33.3400,2:33.3300,3:33.3300");
}

TEST_F(ParcelasCTeTest, NothingIsProposedWithoutValueAndAFailureLeavesNone)
{
    struct Caso {
        const char* nome;
        const char* valor;
        int plano, dias;
        QString recusa;
    };
    // In the last case the CT-e is issued 10 days from now and the plan gives 5 days. The refusal
    // shows that the days run from today: 5 falls before 10, while counting from the issue date
    // would give 15 and pass.
    const Caso casos[] = {
        {"no value", "0", 3, 0, {}},
        {"a plan item that is no number", "100", 4, 0, QStringLiteral("'x' não é um valor inteiro válido")},
        {"due before the issue date", "100", 5, 10,
         QStringLiteral("A data de Vencimento deve ser maior que a data de emissão")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDMCTe m;
        Novo(m, c.valor, c.plano, c.dias);
        EXPECT_EQ(Recusa([&] { m.GerarParcelas(); }), c.recusa);
        // The list must be empty in each case, also where no error was raised, since a CT-e
        // without value gets no installments and no message.
        EXPECT_EQ(Parcelas(m), u"");
    }
}

} // namespace
