// Commission rates derived for the order saves, the goal save that keeps what the wholesale goals wrote, the goal
// statements of every kind, and the portfolio's selection (values bound) and apply (one transaction, code order).
#include "crm/clients/UnAdmCarteira.h"
#include "crm/goals/UnTiposMeta.h"
#include "sales/rules/UnTaxasComissao.h"
#include "tests/registers/RegistrosTest.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <atomic>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Adds nothing to RegistrosTest. The rate and goal tests seed the few rows they need themselves,
// while CarteiraTest derives from this class to add five hundred clients, so that heavier seed
// runs for the portfolio tests alone.
class ComissoesMetasCarteiraTest : public RegistrosTest {};

// comissao is what the screen writes; crce, read by the order saves, follows it in the same statement.
TEST_F(ComissoesMetasCarteiraTest, CategoryRatesFollowTheCommissionRows)
{
    // Codes 7 and 4 are the ones the comissao rows below carry in comisscatcomcod and comisscecod.
    sql("insert into cr (crcod, crdes) values (7, 'EXTERNO'); insert into ce (cecod, cedes, cesigla) values (4, 'G', 'G')");
    // The two rows differ only in company and rate, so each later change can be followed on its
    // own crce row.
    ExecutarComando(QStringLiteral("insert into comissao (comisssta, comisstipo, comisscatcomcod, comisscecod, "
                                   "comissempparcod, comissperccom, comisspercmin, comisspercmax) values ('A', 'RCA', "
                                   "7, 4, 1, 3, 1, 5), ('A', 'RCA', 7, 4, 2, 4, 1, 5)"));
    // The rates come back with the column's four decimals, so 3 reads 3.0000, and the rows are
    // joined by a semicolon.
    EXPECT_EQ(linhas("select crceempparcod || ':' || crceperccom from crce order by 1"),
              QStringLiteral("1:3.0000;2:4.0000"));
    ExecutarComando(QStringLiteral("update comissao set comissperccom = 4.5 where comissempparcod = 1"));
    // Here part of the key changes, not the rate. The derived row has to move from company 2 to
    // company 3; a row left behind for 2 would show up as a third entry in the list below.
    ExecutarComando(QStringLiteral("update comissao set comissempparcod = 3 where comissempparcod = 2"));
    EXPECT_EQ(linhas("select crceempparcod || ':' || crceperccom from crce order by 1"),
              QStringLiteral("1:4.5000;3:4.0000"));
    ExecutarComando(QStringLiteral("update comissao set comisssta = 'I' where comissempparcod = 3"));
    ExecutarComando(QStringLiteral("delete from comissao where comissempparcod = 1"));
    EXPECT_EQ(valor("select count(*) from crce"), QStringLiteral("0"));
}

TEST_F(ComissoesMetasCarteiraTest, CollectionTypeRatesAreReadForTheCompany)
{
    // Person 30 reaches the rates through category 7. Company 2's row is inserted first and holds
    // 9 in every rate, so a read that ignored the company could return 9 where 2.5 is expected.
    sql("insert into par (parcod, pardes) values (30, 'VENDEDOR'); insert into cr (crcod, crdes) values (7, 'X');"
        "insert into rca (rcaparcod, rcacrcod) values (30, 7); insert into tc (tccod, tcdes, tctdoc) values (3, 'DH', 'DH');"
        "insert into crtc values (2, 7, 3, 9, 9, 9), (1, 7, 3, 2.5, 1, 0.5)");
    const TTaxasTipoCobranca um = LerTaxasTipoCobranca(dbkuo(), 30, 3, 1);
    EXPECT_DOUBLE_EQ(um.Comissao, 2.5);
    EXPECT_DOUBLE_EQ(um.Deducao, 0.5);
    // Company 3 has no row in crtc, and the missing rate reads as 0 instead of raising an error.
    const TTaxasTipoCobranca tres = LerTaxasTipoCobranca(dbkuo(), 30, 3, 3);
    EXPECT_DOUBLE_EQ(tres.Comissao, 0) << "a company without a rate takes none of another company's";
}

// ---- goals --------------------------------------------------------------------------------------------------------

// Every group kind with every item kind of another table gives a statement the database runs.
TEST_F(ComissoesMetasCarteiraTest, GoalStatementsOfEveryKindRun)
{
    // Four group kinds against twelve item kinds, leaving out the pair with equal numbers, make 44
    // item statements besides the 4 group ones. The tables may be empty: what counts is that the
    // database accepts each statement, not what it returns.
    for (int g = 0; g < 4; ++g) {
        // Group kind 3 is the one called with an extra condition. The fragment starts with "and",
        // so the statement has to offer a where clause it can follow.
        EXPECT_NO_THROW(AbrirConsultaValor(SQLGruposMeta(g, g == 3 ? QStringLiteral(" and empparcod  = 1") : QString()),
                                           0))
            << g;
        for (int i = 0; i < 12; ++i)
            if (i != g)
                EXPECT_NO_THROW(AbrirConsultaValor(SQLItensMeta(g, i), 0)) << g << "x" << i;
    }
    EXPECT_EQ(TipoGrupoMetaParaTexto(2), QStringLiteral("ÁREA DE VENDA"));
    EXPECT_EQ(TipoItemMetaParaTexto(11), QStringLiteral("DISTRIBUICAO"));
    // 12 is one past the last item kind and -1 is below the first group kind. Both give an empty
    // text, so a number out of range is no error here.
    EXPECT_EQ(TipoItemMetaParaTexto(12), QString());
    EXPECT_EQ(TipoGrupoMetaParaTexto(-1), QString());
}

TEST_F(ComissoesMetasCarteiraTest, SavingAGoalAgainKeepsPremiumsAndPositivationTargets)
{
    // Code 0 marks a goal not saved yet, and GravarMeta returns the code it was given. The start
    // and end are the same day, which is accepted.
    TMeta m{0, QStringLiteral("meta de marco"), true, QDate(2026, 3, 1), QDate(2026, 3, 1), 20, 1, 11,
            QStringLiteral("P"), 2};
    // The third and fourth values of an item are alternative targets: item 1 uses the first column
    // with 1000 and item 2 the second with 50. Item 1 of group 31 has neither.
    const int codigo = GravarMeta(dbkuo(), m, {{30, 1, 1000}, {30, 2, 0, 50}, {31, 1}}, 2);
    // The description is stored in capitals, and the group and item kinds are stored as their
    // texts, not as the numbers held in TMeta.
    EXPECT_EQ(valor("select metades || ' ' || metagrupo || ' ' || metaitem from meta"),
              QStringLiteral("META DE MARCO VENDEDOR DISTRIBUICAO"));
    // The wholesale goals screen adds its targets to item 1 and a positivation-only row.
    sql("update metai set metaiobjvltipo = 'V', metaiobjvlpremio = 5, metaiobjpospro = 12, metaiobjposcli = 3 "
        "where metaiitemcod = 1;"
        "insert into metai (metaimetacod, metaigrupocod, metaiitemcod, metaiobjposcli) "
        "  select metacod, 31, 3, 8 from meta");
    // With the returned code set, the next call changes the same goal, which is what lets the rows
    // written in between be kept or lost.
    m.Codigo = codigo;
    // Item 1 changes its value, item 2 loses its target, item 3 of group 31 is untouched by this screen.
    GravarMeta(dbkuo(), m, {{30, 1, 1200}, {30, 2}, {31, 3}, {31, 1}}, 2);
    // Item 30/1 goes from 1000 to 1200 and keeps V, 5, 12 and 3. Item 30/2 held only its target of
    // 50, so its row goes once that is empty. Item 31/3 arrives just as empty but holds the
    // positivation target 8, so it stays. Item 31/1 never had a target and has no row.
    EXPECT_EQ(linhas("select metaigrupocod || ':' || metaiitemcod || ' ' || coalesce(metaiobjvl::text, '-') || ' ' || "
                     "coalesce(metaiobjvltipo, '-') || ' ' || coalesce(metaiobjvlpremio::text, '-') || ' ' || "
                     "coalesce(metaiobjpospro::text, '-') || ' ' || coalesce(metaiobjposcli::text, '-') from metai "
                     "order by 1"),
              QStringLiteral("30:1 1200.0000 V 5.0000 12.0000 3.0000;31:3 - - - - 8.0000"));
}

TEST_F(ComissoesMetasCarteiraTest, GoalRefusals)
{
    // The end date here lies before the start, but each case replaces it, so the dates are wrong
    // only in the case meant to test them.
    const TMeta m{0, QStringLiteral("M"), true, QDate(2026, 3, 2), QDate(2026, 3, 1), 0, 1, 11, QStringLiteral("V"), 0};
    // The first case fills both target columns (10 and 2), the second gives no item a target, and
    // the third has a good item but ends on 1 March, a day before the start. Each breaks a single
    // rule, so the message shows which check refused it.
    const struct {
        QList<TItemMeta> itens;
        QDate fim;
        const char* recusa;
    } casos[] = {
        {{{30, 1, 10, 2}}, QDate(2026, 3, 5), kApenasUmaColuna},
        {{{30, 1}, {30, 2}}, QDate(2026, 3, 5), kInformeItem},
        {{{30, 1, 10}}, QDate(2026, 3, 1), kDataInicioFim},
    };
    for (const auto& c : casos) {
        TMeta meta = m;
        meta.Fim = c.fim;
        EXPECT_EQ(Recusa([&] { GravarMeta(dbkuo(), meta, c.itens, 2); }), QString::fromUtf8(c.recusa));
    }
    // A refusal must come before the goal's own row is kept, so none of the three calls leaves a
    // header without items.
    EXPECT_EQ(valor("select count(*) from meta"), QStringLiteral("0"));
}

// ---- portfolio ----------------------------------------------------------------------------------------------------

class CarteiraTest : public ComissoesMetasCarteiraTest {
protected:
    // Clients 1001 to 1500 are named CLIENTE 1 to CLIENTE 500, then 1001 is renamed to hold a
    // quote and a percent sign, which leaves 499 with the common name. Client 1002 alone already
    // has collection type 3, at sequence 4, not 1, so a renumbering would be noticed.
    void SetUp() override
    {
        ComissoesMetasCarteiraTest::SetUp();
        sql("insert into loc (loccod, locdes) values (7, 'CENTRO') on conflict do nothing;"
            "insert into tc (tccod, tcdes, tctdoc) values (3, 'DH', 'DH') on conflict do nothing;"
            "insert into par (parcod, pardes, parsit) select 1000 + g, 'CLIENTE ' || g, 'A' "
            "  from generate_series(1, 500) g;"
            "insert into cli (cliparcod) select 1000 + g from generate_series(1, 500) g;"
            "update par set pardes = 'O''BRIEN 50%' where parcod = 1001;"
            "insert into clitc (clitccliparcod, clitctccod, clitcseq) values (1002, 3, 4)");
    }
    // Codes run downwards: clientes(3) gives 1003, 1002, 1001. A test that depends on code order
    // therefore passes only if the apply sorts the list itself.
    QList<int> clientes(int n)
    {
        QList<int> c;
        for (int i = n; i >= 1; --i)
            c << 1000 + i;
        return c;
    }
};

TEST_F(CarteiraTest, TypedTextIsBoundAndMatchesAsWritten)
{
    TFiltroCarteira f;
    // Lifts the date range, since the seeded clients have no purchase that could fall within one.
    f.QualquerData = true;
    f.Situacao = QStringLiteral("Ativo");
    const struct {
        // The lower case search finds the name in capitals. "50%" matches one name literally,
        // while "E%" finds none; taken as a wildcard it would match every CLIENTE. The last case
        // searches a column the seed leaves empty.
        const char* busca;
        const char* campo;
        int achados;
    } casos[] = {{"o'brien", "Razão", 1}, {"50%", "Razão", 1}, {"E%", "Razão", 0}, {"'; drop table cli; --", "Razão", 0},
                 {"CLIENTE", "Razão", 499}, {"zzq", "Fantasia", 0}};
    for (const auto& c : casos) {
        f.Busca = QString::fromUtf8(c.busca);
        f.BuscaCampo = QString::fromUtf8(c.campo);
        // A limit of 0 means no cap here, otherwise the 499 matches could not all be counted.
        f.Limite = 0;
        const TTrechoSQL s = MontarSelecaoCarteira(f, 1);
        // The typed text may appear only among the bound values, not in the statement.
        EXPECT_FALSE(s.Texto.contains(QString::fromUtf8(c.busca).toUpper())) << c.busca;
        EXPECT_EQ(linhas(TTrechoSQL(QStringLiteral("select count(*) from (") + s.Texto + QStringLiteral(") s"),
                                    s.Valores)),
                  QString::number(c.achados))
            << c.busca;
    }
    f.Busca.clear();
    f.Limite = 10;
    const TTrechoSQL s = MontarSelecaoCarteira(f, 1);
    EXPECT_EQ(linhas(TTrechoSQL(QStringLiteral("select count(*) from (") + s.Texto + QStringLiteral(") s"), s.Valores)),
              QStringLiteral("10"));
}

// Client 1001 has an invoice of 100,00 two years ago and one of 50,00 today; 1002 none.
TEST_F(CarteiraTest, AnyDateSpansTheInvoicedFiguresToo)
{
    // Both clients get today as last purchase, so the one-day range selects both, and 1002 shows
    // what a client without invoices looks like.
    sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp) values "
        "  (1, 'VENDA', 'S', 'VE', 'G', 'NF') on conflict do nothing;"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtlan, nfcadhorario) values "
        "  (1, 1, 1001, 1, '1', 1, 'FT', current_date - 730, now() - interval '730 days'), "
        "  (2, 1, 1001, 2, '1', 1, 'FT', current_date, now());"
        "insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiqtde, nfivl) values (1, 1, 1, 1, 100), (2, 1, 1, 1, 50);"
        "update cli set cliducomp = current_date where cliparcod in (1001, 1002)");
    TFiltroCarteira f;
    f.Inicio = f.Fim = QDate::currentDate();
    f.Limite = 0;
    // The filter is captured by reference and the statement rebuilt on each call, so changing f
    // between two calls is enough to compare them.
    const auto figuras = [&] {
        const TTrechoSQL s = MontarSelecaoCarteira(f, 1);
        return linhas(TTrechoSQL(QStringLiteral("select cliparcod || ':' || vc_qt_ped || ':' || acumulado || ':' || "
                                                "vp_venda || ':' || coalesce(med_venda::text, '-') from (")
                                     + s.Texto + QStringLiteral(") s where cliparcod in (1001, 1002) order by 1"),
                                 s.Valores));
    };
    EXPECT_EQ(figuras(), QStringLiteral("1001:1:50.00:50.00:50.0000000000000000;1002:0:0:0:-"));
    f.QualquerData = true;
    // Any date now takes in the older invoice: 100 + 50 = 150 over 2 invoices gives an average of
    // 75. Client 1002 keeps zeros and a null average, shown as a dash, so nothing is divided by
    // zero.
    EXPECT_EQ(figuras(), QStringLiteral("1001:2:150.00:150.00:75.0000000000000000;1002:0:0:0:-"));
}

TEST_F(CarteiraTest, ApplyWritesEveryMarkedClientOnce)
{
    TAplicacaoCarteira v;
    v.Localidade = 7;
    v.Limite = 1500.5;
    v.TipoCobranca = 3;
    int ultimo = 0;
    // The callback receives the running count, so its last value equals the number of clients
    // returned.
    EXPECT_EQ(AplicarCarteira(dbkuo(), clientes(3), v, 1, 2, [&](int i) { ultimo = i; }), 3);
    EXPECT_EQ(ultimo, 3);
    EXPECT_EQ(linhas("select cliparcod || ':' || cliloccod || ':' || clilim from cli where cliloccod is not null "
                     "order by 1"),
              QStringLiteral("1001:7:1500.50;1002:7:1500.50;1003:7:1500.50"));
    // A client that had the type keeps its sequence; the others take their first.
    EXPECT_EQ(linhas("select clitccliparcod || ':' || clitcseq from clitc order by 1"),
              QStringLiteral("1001:1;1002:4;1003:1"));
    // Empty or 0 changes nothing.
    TAplicacaoCarteira vazio;
    // A locality of 0 means "leave as it is": client 1001 keeps the 7 written above.
    vazio.Localidade = 0;
    AplicarCarteira(dbkuo(), clientes(1), vazio, 1, 2);
    EXPECT_EQ(valor("select cliloccod from cli where cliparcod = 1001"), QStringLiteral("7"));
}

TEST_F(CarteiraTest, ApplyFailingAtTheThreeHundredthChangesNothing)
{
    // The trigger refuses client 1300, the 300th in code order, so 299 clients have been handled
    // by then. The list comes in descending order, where 1300 would be only the 201st.
    sql("create function f_recusa_300() returns trigger language plpgsql as $$ begin "
        "if new.cliparcod = 1300 then raise exception 'cliente 1300 recusado'; end if; return new; end $$;"
        "create trigger recusa_300 before update on cli for each row execute function f_recusa_300()");
    TAplicacaoCarteira v;
    // The three values touch cli, clitc and par, so the counts below show that the rollback covers
    // every table the apply wrote. The one clitc row left is the seeded one of client 1002.
    v.Localidade = 7;
    v.TipoCobranca = 3;
    v.Inativar = true;
    EXPECT_THROW(AplicarCarteira(dbkuo(), clientes(500), v, 1, 2), std::exception);
    EXPECT_EQ(valor("select count(*) from cli where cliloccod is not null"), QStringLiteral("0"));
    EXPECT_EQ(valor("select count(*) from par where parsit = 'I'"), QStringLiteral("0"));
    EXPECT_EQ(valor("select count(*) from clitc"), QStringLiteral("1"));
}

TEST_F(CarteiraTest, TwoApplyRunsAtOnceNeitherDeadlockNorRepeatASequence)
{
    // Each thread needs its own connection, because two transactions on one connection could not
    // compete for locks.
    TDatabase primeira, segunda;
    primeira.Open(params());
    segunda.Open(params());
    TAplicacaoCarteira a, b;
    // The runs write different columns and types for the same 200 clients, so the work of both can
    // be checked afterwards.
    a.TipoCobranca = 3;
    a.Localidade = 7;
    sql("insert into tc (tccod, tcdes, tctdoc) values (4, 'BOLETO', 'BL')");
    b.TipoCobranca = 4;
    b.Limite = 10;
    // Opposite orders of the marks: the runs still lock in code order.
    QList<int> inversa = clientes(200);
    std::reverse(inversa.begin(), inversa.end());
    // Both threads may add to it, hence atomic. The catch is needed as well: an exception leaving
    // a thread's function would end the whole test program.
    std::atomic<int> falhas{0};
    std::thread t1([&] {
        try {
            AplicarCarteira(primeira, clientes(200), a, 1, 2);
        } catch (...) {
            ++falhas;
        }
    });
    std::thread t2([&] {
        try {
            AplicarCarteira(segunda, inversa, b, 1, 2);
        } catch (...) {
            ++falhas;
        }
    });
    t1.join();
    t2.join();
    EXPECT_EQ(falhas.load(), 0);
    // Both runs number new rows of the same clients. If they read the same last sequence at once,
    // they would write the same next one, which this grouping would find.
    EXPECT_EQ(valor("select count(*) from (select clitccliparcod, clitcseq from clitc group by 1, 2 "
                    "having count(*) > 1) d"),
              QStringLiteral("0"));
    EXPECT_EQ(valor("select count(*) from clitc where clitctccod = 4"), QStringLiteral("200"));
    // Locality comes from one run and limit from the other, so a client with both shows that
    // neither run put back old values of the other's column.
    EXPECT_EQ(valor("select count(*) from cli where cliloccod = 7 and clilim = 10"), QStringLiteral("200"));
}

TEST_F(CarteiraTest, AnalyticListParameter)
{
    // The list always opens with 0, so with no client it is still a value and not an empty text.
    EXPECT_EQ(ParametroClientesAnalitico({10, 20, 30}), QStringLiteral("0,10,20,30"));
    EXPECT_EQ(ParametroClientesAnalitico({}), QStringLiteral("0"));
}

} // namespace
