// Vouchers paid back: their settlement (TFormBaiVale), their receipt and renegotiation (TFormRenDocVale) and the voucher
// screen's lists and prints, each driven as the clerk does, with the exact rows each writes and what each refuses.
#include "finance/vouchers/UnFormBaiVale.h"
#include "finance/vouchers/UnFormLancVale.h"
#include "finance/vouchers/UnFormRenDocVale.h"
#include "finance/services/UnDMCprCprpg.h"
#include "framework/widgets/DBGrid.h"
#include "reports/UnDMImpressao.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>

#include <functional>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Employee 400 works for companies 1 and 3 (a cost centre in each); 401 is also a client with a billing address.
// Vouchers of company 1: 21 (50,00, type 30 posting to the desk, with its 'VL' movement 901) and 22 (50,00, type 31 not
// posting, movement 902) of 400, 23 of 401 without account, 25 already settled, 26 renegotiated from the entries 1
// and 2; 24 is company 3's.
const char* const kVales =
    "insert into par (parcod, pardes, parfan, parsit) values (400, 'JOSE DA SILVA', 'ZE', 'A'), "
    "  (401, 'ANA SOUZA', 'ANA', 'A'), (3, 'FILIAL', 'FILIAL', 'A');"
    "insert into emp (empparcod) values (3);"
    "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (11, 'LOJA', 1), (12, 'FILIAL', 1);"
    "insert into fun (funparcod, funempparcod, funcentrocustocod) values (400, 1, 11), (400, 3, 12), (401, 1, 11);"
    "insert into cli (cliparcod, cliruacob, clibaicob, clicepcob, clifonecob, clicontcob, climuncodent) "
    "  select 401, 'RUA DA COBRANCA 10', 'CENTRO', '01000000', '1133334444', 'MARIA', min(muncod) from mun;"
    "insert into cx (cxcod, cxdes, cxempparcod) values (1, 'CAIXA', 1);"
    "insert into tc (tccod, tcdes, tctdoc, tclancx, tcbaidoc, tccancdoc) values (30, 'VALE', 'VL', 'S', 'N', 'N'),"
    "  (31, 'VALE SEM CAIXA', 'VL', 'N', 'N', 'N'), (32, 'VALE A VISTA', 'VL', 'S', 'S', 'N'),"
    "  (33, 'CHEQUE', 'CH', 'N', 'N', 'N');"
    "insert into conta (conta_id, conta_descricao, conta_tipo) values (950, 'VALES A FUNCIONARIOS', 'D'),"
    "  (960, 'RECEBIMENTO DE VALES', 'R');"
    "select f_conta_padrao(1320, 'RETORNO DE VALE', 'R', 1320);"
    "update confconta set confcontavalecontacod = 950;"
    "insert into carteiras (cart_codigo, cart_descricao) values (1, 'SIMPLES') on conflict (cart_codigo) do nothing;"
    "insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprvt, cprfunparcod, cpr_conta_id) values "
    "  (1, 1, 'CRV', 400, 400, 50, 2, 950), (1, 2, 'CRV', 400, 400, 50, 2, 950), (1, 3, 'CRV', 401, 401, 80, 2, 950);"
    "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgtccod) values (1, 1, 1, 50, 30),"
    "  (1, 2, 1, 50, 31), (1, 3, 1, 80, 30);"
    "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, docdvenc, docdemi, docdlan, "
    "  doc_conta_id, doc_cc_id, doc_cart_codigo, doc_d_competencia, docdevparcod, docobs, doccxmvcod) values"
    " (1, 21, 'CRV', 'LA', 50, 'V21', 30, current_date - 5, current_date, now(), 950, 10, 1, current_date, 400, "
    "  'QUINZENA', 901),"
    " (1, 22, 'CRV', 'LA', 50, 'V22', 31, current_date, current_date, now(), 950, 10, 1, current_date, 400, 'FERIAS', 902),"
    " (1, 23, 'CRV', 'LA', 80, 'V23', 30, current_date, current_date, now(), null, 10, 1, current_date, 401, null, null),"
    " (3, 24, 'CRV', 'LA', 70, 'V24', 30, current_date, current_date, now(), 950, 12, 1, current_date, 400, null, null),"
    " (1, 25, 'CRV', 'BA', 30, 'V25', 30, current_date, current_date, now(), 950, 10, 1, current_date, 400, null, null),"
    " (1, 26, 'CRV', 'LA', 35, 'V26', 30, current_date + 3, current_date, now(), 950, 10, 1, current_date, 400, null, "
    "  null);"
    "update doc set docdbai = now(), docdpag = current_date where doccod = 25;"
    "insert into cde values (1, 1, 1, 21), (1, 2, 1, 22), (1, 3, 1, 23), (1, 1, 1, 26), (1, 2, 1, 26);"
    "insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtipo, cxmvv, cxmvdlanc, cxmv_d_conc, cxmvsta, cxmvdoccod, "
    "  cxmvtcxmvcod) select 1, c, 1, 'D', 50, now(), current_date, 'B', d, (select tcxmvcod from tcxmv where "
    "  tcxmvsigla = 'VL' limit 1) from (values (901, 21), (902, 22)) v (c, d);"
    "select setval('seq_doc', 100);";

// Base fixture shared by the three screens' tests. It seeds the vouchers and gives the
// table-driven tests a pair of tools: estado() turns what a save may have written into one
// comparable string, and restaurar() puts titles, movements and sequence back so that the cases of
// a table don't depend on each other.
class ValeRecebimentoTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // The seeded cost centres 11 and 12 are at level 1, so the session's maximum level is set
        // to match them.
        Sessao().Configuracao.NivelMaximoCentroCusto = 1;
        // The seed ends by setting seq_doc to 100, so the first title a test creates is 101.
        // estado() and restaurar() rely on this to tell new titles (code above 100) from the
        // seeded ones.
        sql(kVales);
    }
    // Titles 21 and 22, every new title, and the desk's movements: what a save may have written.
    QString estado()
    {
        // Four parts joined by '|': titles, desk movements, count of docs rows, count of links to
        // new titles. A title reads code:status:value:type:cost centre:account:has movement, so
        // 21:BA:50.0000:30:11:960:true is voucher 21 settled on account 960. The coalesce calls
        // matter: in SQL a null makes the whole concatenation null and string_agg skips nulls, so
        // a title without account would vanish from the snapshot. Movements are sorted by type
        // before code, which puts a new credit 'C' ahead of the seeded debits 'D' even though its
        // code is higher.
        return linhas("select string_agg(doccod || ':' || trim(docsta) || ':' || docv || ':' || doctccod || ':' || "
                      "coalesce(doc_cc_id::text, '') || ':' || coalesce(doc_conta_id::text, '') || ':' || "
                      "(doccxmvcod is not null), ' ' order by doccod) from doc where doccod in (21, 22) or doccod > 100") +
               QLatin1Char('|') +
               linhas("select string_agg(m.cxmvcod || ':' || trim(t.tcxmvsigla) || ':' || m.cxmvtipo || ':' || m.cxmvv "
                      "|| ':' || coalesce(m.cxmv_legado, '-') || ':' || coalesce(c.conta_descricao, '') || ':' || "
                      "m.cxmvcxcod, ' ' order by m.cxmvtipo, m.cxmvcod) from cxmv m join tcxmv t on t.tcxmvcod = "
                      "m.cxmvtcxmvcod left join conta c on c.conta_id = m.cxmv_conta_id") +
               QLatin1Char('|') + linhas("select count(*) from docs") + QLatin1Char('|') +
               linhas("select count(*) from cde where cdedoccod > 100");
    }
    // The two vouchers of 400 open again, nothing written since the fixture.
    void restaurar()
    {
        // Links to the new titles go before the titles themselves. The account renamed to 'SEM
        // RETORNO' by one renegotiation case gets its name back; when no such row exists the
        // subquery is null and the update matches nothing. Setting seq_doc back to 100 makes the
        // next title 101 again, as the expected strings require. The movement sequence isn't reset
        // here: the tests that compare movement codes do it themselves.
        sql("delete from cde where cdedoccod > 100; delete from cxmvs; delete from docs;"
            "delete from cxmv where cxmvcod not in (901, 902); delete from doc where doccod > 100;"
            "update cxmv set cxmv_legado = null; update conta set conta_descricao = 'RETORNO DE VALE' "
            "where conta_id = (select min(conta_id) from conta where conta_descricao = 'SEM RETORNO');"
            "update doc set docsta = 'LA', docdbai = null, docdpag = null, docdescb = 0, docjurosb = 0, "
            "doc_conta_id = 950, doc_cc_id = 10, docnum = 'V' || doccod where doccod in (21, 22);"
            "select setval('seq_doc', 100)");
    }
    ScriptedAnswers respostas;
};

// ---- settlement ------------------------------------------------------------------------------------------------------

class BaiValeTest : public ValeRecebimentoTest {
protected:
    // Opens the settlement screen with its list loaded. Ticking CheckQData lifts the date filter,
    // so vouchers overdue, due today and due later are listed together. The caller owns the form
    // and deletes it.
    TFormBaiVale* abrir()
    {
        auto* f = new TFormBaiVale;
        MostrarAtiva(f);
        f->CheckQData->setChecked(true);
        f->ToolButton3Click();
        return f;
    }
    // One "code:cost centre" entry per listed row, in list order, so a voucher that came twice
    // would show up twice.
    static QString listados(TFormBaiVale* f)
    {
        QStringList l;
        f->QueryDoc.VisitarRegistros([&](bool) {
            l << f->QueryDoc[u"doccod"].AsString() + QLatin1Char(':') + f->QueryDoc[u"doc_cc_id"].AsString();
        });
        return l.join(u' ');
    }
    // Toggles the mark of one voucher: the double click acts on the current row, so the row is
    // located first, and a second call on the same voucher unmarks it. The ASSERT leaves just this
    // helper, not the calling test.
    static void marcar(TFormBaiVale* f, int titulo)
    {
        ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), titulo));
        f->DBGrid1DblClick();
    }
};

// Only the company's open vouchers with an account are listed, once each: 400 is employed by two companies and his
// voucher comes once, with the cost centre of the voucher's company. Marking dates the payment today and the totals
// follow; marking all skips nothing listed, and again unmarks all.
TEST_F(BaiValeTest, OneRowPerVoucherAndTheMarksTotals)
{
    QPointer<TFormBaiVale> f = abrir();
    // The titles themselves store cost centre 10; the 11 shown comes from the employee's row in
    // company 1, while the row in company 3 would give 12. Missing are 23 (no account), 24
    // (company 3) and 25 (settled).
    EXPECT_EQ(listados(f), QStringLiteral("21:11 22:11 26:11"));
    EXPECT_EQ(f->Editconta->text(), QStringLiteral("950")) << "the configured voucher account";
    // Read from the row that is current after the visit. That is 21, due five days ago; 22 is due
    // today and 26 in three days, so neither could give 5.
    EXPECT_EQ(f->QueryDoc[u"dias_atraso"].AsInteger(), 5);
    marcar(f, 21);
    EXPECT_EQ(f->QueryDoc[u"docdpag"].AsDate(), QDate::currentDate());
    EXPECT_EQ(f->Quantidade(), 1);
    EXPECT_EQ(f->ValorPago().Texto(), QStringLiteral("50.0000"));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("LabelTotal"))->text(),
              QStringLiteral("Valor Total Documentos selecionados: 50,00"));
    marcar(f, 21);
    EXPECT_TRUE(f->QueryDoc[u"docdpag"].IsNull());
    EXPECT_EQ(f->Quantidade(), 0);
    f->MarcarTodos();
    EXPECT_EQ(f->Quantidade(), 3);
    // 50 + 50 + 35, the three listed vouchers.
    EXPECT_EQ(f->ValorTotal().Texto(), QStringLiteral("135.0000"));
    f->MarcarTodos();
    EXPECT_EQ(f->Quantidade(), 0);
    EXPECT_EQ(f->ValorPago().Texto(), QStringLiteral("0.0000"));
    // With CheckQData off the period chosen in the combo applies: 21 is five days overdue and 26
    // is due in three days, which leaves 22.
    f->CheckQData->setChecked(false);
    f->ComboData->setCurrentIndex(1);
    f->ToolButton3Click();
    EXPECT_EQ(listados(f), QStringLiteral("22:11")) << "due today only";
    // The combo still holds the period for today, so CheckQData has to be ticked again; otherwise
    // 26, due in three days, would be left out by its date whatever its value.
    f->EditValorAb->setText(QStringLiteral("35"));
    f->CheckQData->setChecked(true);
    f->ToolButton3Click();
    EXPECT_EQ(listados(f), QStringLiteral("26:11")) << "the value's text contains the typed text";
    delete f;
}

// The settlement's edge cases, each from the fixture: what refuses writes nothing; a type posting to the desk settles
// with a 'BR' credit into the desk on the typed account and supersedes the 'VL' movement; a type that does not post
// leaves the 'VL' movement as it was; a voucher settled elsewhere after the selection is refused.
TEST_F(BaiValeTest, SettlementEdgeCases)
{
    // Taken before the first case and compared after the last restaurar(), which proves that the
    // reset really leads back to the seeded state as far as estado() can see.
    const QString inicial = estado();
    // One row of the table: what the clerk marks and types, what happens in between, and the
    // expected message and snapshot. An empty estado stands for a refusal, and then the marks are
    // checked too.
    struct Caso {
        const char* nome;
        QList<int> marcados;
        const char* caixa;
        const char* conta;
        // Runs after the vouchers are marked and before the save, so the screen still holds the
        // old status when the row changes under it.
        std::function<void()> antes; // another workstation meanwhile
        QString mensagem;            // the last message shown ('' none)
        QString estado;              // '' unchanged
    };
    // In the posting case, type 30 writes movement 903, a credit of 50 on the typed account, and
    // 901 gets the legacy flag 'S' while 902 keeps none ('-'). In the other case, type 31 has
    // tclancx 'N', so no movement is added and both old ones stay unflagged. In both, the settled
    // title takes the typed account 960 in place of 950 and the employee's cost centre 11 in place
    // of 10. The closing 1|0 is one docs row and no link to a new title.
    const Caso casos[] = {
        {"nothing marked", {}, "1", "960", {}, QStringLiteral("Selecione ao menos um documento."), {}},
        {"no desk", {21}, "", "960", {}, QStringLiteral("Informe o caixa para possíveis baixas."), {}},
        {"no account", {21}, "1", "", {}, QStringLiteral("Informe a Conta."), {}},
        {"settled elsewhere", {21}, "1", "960",
         [this] { sql("update doc set docsta = 'BA', docdbai = now() where doccod = 21"); },
         QStringLiteral("O Documento: V21 já foi baixado anteriormente"), {}},
        {"posting to the desk", {21}, "1", "960", {}, {},
         QStringLiteral("21:BA:50.0000:30:11:960:true 22:LA:50.0000:31:10:950:true|"
                        "903:BR:C:50.0000:-:RECEBIMENTO DE VALES:1 901:VL:D:50.0000:S::1 902:VL:D:50.0000:-::1|1|0")},
        {"not posting", {22}, "1", "960", {}, {},
         QStringLiteral("21:LA:50.0000:30:10:950:true 22:BA:50.0000:31:11:960:true|"
                        "901:VL:D:50.0000:-::1 902:VL:D:50.0000:-::1|1|0")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        restaurar();
        // The next movement is then 903, the code written in the expected string. Without this,
        // movements created by earlier cases would shift it.
        sql("select setval('seq_cxmv', 902)");
        QPointer<TFormBaiVale> f = abrir();
        for (int t : c.marcados)
            marcar(f, t);
        f->EditCxCod->setText(QString::fromLatin1(c.caixa));
        // The screen opens with the configured account 950 already in this field, so the "no
        // account" case has to overwrite it with an empty text to reach the refusal.
        f->Editconta->setText(QString::fromLatin1(c.conta));
        if (c.antes)
            c.antes();
        // Taken after the other workstation's change, so that change isn't counted as something
        // the save wrote.
        const QString antes = estado();
        // The recorded messages are emptied first, so that index 0 below is the first message of
        // this save and not one from an earlier case.
        respostas.Limpar();
        respostas.AceitarAvisos();
        f->tbGravarClick();
        respostas.AceitarAvisos(false);
        // value(0) gives an empty string when no message was shown, which equals the unset
        // mensagem of the cases that succeed.
        EXPECT_EQ(respostas.TextosMensagens().value(0), c.mensagem);
        if (c.estado.isEmpty()) {
            EXPECT_EQ(estado(), antes);
            EXPECT_EQ(f->Quantidade(), c.marcados.size()) << "the marks stay";
        } else {
            EXPECT_EQ(estado(), c.estado);
            // After a successful save the list is loaded again, and the settled voucher, now 'BA',
            // no longer belongs to it.
            EXPECT_FALSE(f->QueryDoc.Locate(QStringLiteral("doccod"), c.marcados.first())) << "selected again";
        }
        delete f;
    }
    restaurar();
    EXPECT_EQ(estado(), inicial);
}

TEST_F(BaiValeTest, Screenshot)
{
    QPointer<TFormBaiVale> f = abrir();
    marcar(f, 21);
    // The desk is typed and left with Tab, as the clerk does, because the description checked
    // below has to be filled in from the code. The account's description needs no typing: it
    // belongs to the account proposed on opening.
    FocarEDigitar(f->EditCxCod, QStringLiteral("1"));
    QTest::keyClick(f->EditCxCod, Qt::Key_Tab);
    FotografarTela(f, {.Textos = {{"DBGrid1[0,5]", "JOSE DA SILVA"}, {"EditCxDes", "CAIXA"},
                                  {"LabelQtde", "Qt Documentos selecionados: 1"},
                                  {"EditContaDes", "VALES A FUNCIONARIOS"}}});
    delete f;
}

// ---- receipt and renegotiation -----------------------------------------------------------------------------------

class RenDocValeTest : public ValeRecebimentoTest {
protected:
    // The vouchers of 400 listed and both marked (21 and 22, 26 left out by value), the cash desk 1.
    TFormRenDocVale* abrir()
    {
        auto* f = new TFormRenDocVale;
        MostrarAtiva(f);
        f->CheckQData->setChecked(true);
        f->EditCxCod->setText(QStringLiteral("1"));
        // Typed and left with Tab, so that the field is committed as it would be by hand before
        // the selection runs.
        FocarEDigitar(f->EditDev, QStringLiteral("400"));
        QTest::keyClick(f->EditDev, Qt::Key_Tab);
        // The value filter compares text: "50" matches 21 and 22 and leaves out 26, worth 35. The
        // marked total is therefore 100 in the tests built on this.
        f->EditValorAb->setText(QStringLiteral("50"));
        f->tbSelecionarClick();
        // An EXPECT and not an ASSERT, because ASSERT macros return without a value and can't be
        // used in a function that returns the form.
        EXPECT_EQ(f->QueryDoc.RecordCount(), 2);
        f->MarcarTodos();
        return f;
    }
    // A new title from the list's current row, with these columns; false when its post was refused.
    using Campos = std::vector<std::pair<const char*, const char*>>;
    // Adds a title as proposed by the screen, then edits it. A title given no docv keeps the
    // proposed value, so a sole new title that sets just its type is worth the full 100.
    static bool novo(TFormRenDocVale* f, const Campos& campos)
    {
        f->InserirNovoTitulo();
        f->QueryDocRen.Last();
        f->QueryDocRen.Edit();
        for (const auto& [campo, texto] : campos)
            f->QueryDocRen[QString::fromLatin1(campo)].SetAsString(QString::fromLatin1(texto));
        // A refused post arrives as EAbort. It's turned into a false result so that the test can
        // go on to the save with the row as it stands.
        try {
            f->QueryDocRen.Post();
        } catch (const EAbort&) {
            return false;
        }
        return true;
    }
};

TEST_F(RenDocValeTest, RenegotiationEdgeCases)
{
    // Vectors, not braced lists: a list kept in the table outlives the storage of its elements.
    struct Caso {
        const char* nome;
        std::vector<Campos> novos;
        std::function<void()> antes;
        QString mensagem; // the first message shown after the save ('' none)
        QString estado;   // '' nothing written
    };
    // The start shared by the successful cases: both old titles become 'RN' and keep their value,
    // account, cost centre and movement. The trailing space separates them from the new titles
    // that follow in the same aggregated string.
    const QString rn = QStringLiteral("21:RN:50.0000:30:10:950:true 22:RN:50.0000:31:10:950:true ");
    // The marked total is 100. 60 + 40 matches, 60 + 30 = 90 is refused; 90 passes because its
    // discount of 10 is added back, and 110 because its interest of 10 is taken off. The counts at
    // the end are docs rows and links: every new title is linked to both source vouchers, so two
    // new titles give 4 links and one gives 2. Type 32 has tcbaidoc 'S': its title is 'BA' at
    // once, with a credit 903 of 100 on 'RETORNO DE VALE' and a docs row more than the 90 and 110
    // cases. The {{}} of the last case is one new title with nothing changed.
    const Caso casos[] = {
        {"50+50 against 60+40", {{{"docv", "60"}}, {{"docv", "40"}}}, {},
         QStringLiteral("Número de documentos a renegociar: 2. Prosseguir renegociação?"),
         rn + QStringLiteral("101:LA:60.0000:30:10:950:false 102:LA:40.0000:30:10:950:false|"
                             "901:VL:D:50.0000:-::1 902:VL:D:50.0000:-::1|4|4")},
        {"50+50 against 60+30", {{{"docv", "60"}}, {{"docv", "30"}}}, {},
         QStringLiteral("Soma total das parcelas não confere com a soma total dos documentos."), {}},
        {"90 with 10 of discount", {{{"docv", "90"}, {"docdesc", "10"}}}, {}, {},
         rn + QStringLiteral("101:LA:90.0000:30:10:950:false|901:VL:D:50.0000:-::1 902:VL:D:50.0000:-::1|3|2")},
        {"110 with 10 of interest", {{{"docv", "110"}, {"docjuros", "10"}}}, {}, {},
         rn + QStringLiteral("101:LA:110.0000:30:10:950:false|901:VL:D:50.0000:-::1 902:VL:D:50.0000:-::1|3|2")},
        {"settled at once into the desk", {{{"doctccod", "32"}}}, {}, {},
         rn + QStringLiteral("101:BA:100.0000:32:10:950:true|903:RN:C:100.0000:-:RETORNO DE VALE:1 "
                             "901:VL:D:50.0000:-::1 902:VL:D:50.0000:-::1|4|2")},
        {"no RETORNO DE VALE", {{{"doctccod", "32"}}},
         [this] { sql("update conta set conta_descricao = 'SEM RETORNO' where conta_descricao = 'RETORNO DE VALE'"); },
         QStringLiteral("É necessário configurar uma conta 'RETORNO DE VALE' "), {}},
        {"a cheque without bank", {{{"doctccod", "33"}, {"docnum", "123456"}}}, {},
         QStringLiteral("Informe o Banco."), {}},
        {"settled elsewhere after the selection", {{}},
         [this] { sql("update doc set docsta = 'BA', docdbai = now() where doccod = 22"); },
         QStringLiteral("O Documento: V22 (Cod.Lanc 22) não está mais em aberto (situação BA): foi baixado ou "
                        "renegociado em outra estação. Renegociação cancelada."),
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        restaurar();
        sql("select setval('seq_cxmv', 902)");
        QPointer<TFormRenDocVale> f = abrir();
        respostas.AceitarAvisos();
        // The result of novo() is ignored on purpose of the table: the recorded messages are
        // cleared further down, so an expected refusal has to be shown by the save itself.
        for (const Campos& campos : c.novos)
            novo(f, campos);
        if (c.antes)
            c.antes();
        // Taken after the case's own change to the database, so a refusal is measured against what
        // the save found.
        const QString antes = estado();
        respostas.Limpar();
        // Yes to the question whether to go on with the renegotiation, which a save that succeeds
        // has to ask.
        respostas.Responder(mrYes);
        f->tbGravarClick();
        respostas.AceitarAvisos(false);
        const QStringList mostradas = respostas.TextosMensagens();
        const QString primeira = mostradas.value(0);
        // Three kinds of case. With no message given, the first one shown must be the confirmation
        // question, whatever its count. For a refusal the last message counts, since the question
        // may have come before it. With both a message and a new state, the question's full text
        // is compared.
        if (c.mensagem.isEmpty())
            EXPECT_TRUE(primeira.startsWith(QStringLiteral("Número de documentos a renegociar:"))) << primeira.toStdString();
        else if (c.estado.isEmpty())
            EXPECT_EQ(mostradas.last(), c.mensagem);
        else
            EXPECT_EQ(primeira, c.mensagem);
        EXPECT_EQ(estado(), c.estado.isEmpty() ? antes : c.estado);
        delete f;
    }
}

// The first new title is proposed as the whole marked total, the second as what is still missing; a new title is
// refused while the list's current row is unmarked. After the save the new voucher titles are listed.
TEST_F(RenDocValeTest, ProposalsAndTheListAfterTheSave)
{
    QPointer<TFormRenDocVale> f = abrir();
    // The part before " - [" is the screen's own title; whatever the caption carries after it is
    // left out of the comparison.
    EXPECT_EQ(f->windowTitle().section(QStringLiteral(" - ["), 0, 0), QStringLiteral("Renegociação de Títulos"));
    f->InserirNovoTitulo();
    EXPECT_EQ(f->QueryDocRen[u"docv"].AsDecimal().Texto(), QStringLiteral("100.0000"));
    EXPECT_EQ(f->QueryDocRen[u"doctipo"].AsString(), QStringLiteral("CRV"));
    // The lower value must be posted before the next title is added: the second proposal is 100 -
    // 70 = 30.
    f->QueryDocRen.Edit();
    f->QueryDocRen[u"docv"].SetAsString(QStringLiteral("70"));
    f->QueryDocRen.Post();
    f->InserirNovoTitulo();
    EXPECT_EQ(f->QueryDocRen[u"docv"].AsDecimal().Texto(), QStringLiteral("30.0000"));
    FotografarTela(f, {.Textos = {{"DBGrid1[0,3]", "JOSE DA SILVA"}, {"DBGrid2[1,3]", "30,00"},
                                  {"EditDevDes", "JOSE DA SILVA"}}});

    respostas.Responder(mrYes);
    f->tbGravarClick();
    // 21 and 22 are gone from the open titles as 'RN'. 26 wasn't marked and keeps its 35, and the
    // new titles 101 and 102 carry the 70 and 30 entered above.
    EXPECT_EQ(linhas("select string_agg(doccod || ':' || docv, ' ' order by doccod) from doc where docsta = 'LA' "
                     "and docdevparcod = 400 and docempparcod = 1"),
              QStringLiteral("26:35.0000 101:70.0000 102:30.0000"));
    // With the filter on "50" still set, neither 26 (35) nor the new titles (70 and 30) would be
    // listed.
    f->EditValorAb->clear();
    f->tbSelecionarClick();
    EXPECT_EQ(f->QueryDoc.RecordCount(), 3) << "26 and the two new vouchers";

    // The first call marks every row and the second unmarks them, so the row made current next is
    // certainly unmarked, which is the condition for the refusal.
    f->MarcarTodos();
    f->MarcarTodos();
    f->QueryDoc.First();
    respostas.Responder(mrOk);
    f->InserirNovoTitulo();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Indique o Parceiro padrão para a renegociação posicionando o cursor no registro "
                             "desejado no Grid Documentos a Renegociar."));
    EXPECT_TRUE(f->QueryDocRen.IsEmpty());
    delete f;
}

// ---- the lists and prints --------------------------------------------------------------------------------------------

class ValeListasTest : public ValeRecebimentoTest {
protected:
    // Opens the voucher screen with the date filters of both lists, open and settled, lifted. A
    // test that wants a period unticks the box itself.
    TFormLancVale* abrir()
    {
        auto* f = new TFormLancVale;
        MostrarAtiva(f);
        for (const char* nome : {"CBQDataAb", "CBQDataQui"})
            f->findChild<QCheckBox*>(QLatin1String(nome))->setChecked(true);
        return f;
    }
    static QString listados(TQuery& q)
    {
        QStringList l;
        q.VisitarRegistros([&](bool) { l << q[u"doccod"].AsString(); });
        return l.join(u' ');
    }
    static QString sumario(TFormLancVale* f, const char* nome)
    {
        return f->findChild<QLabel*>(QLatin1String(nome))->text();
    }
};

// Empty, ordered by value descending, filtered by a party that is no number; the settled list by type and settlement
// day; each list's print with its parameters, the date without its time.
TEST_F(ValeListasTest, OpenAndSettledListsAndTheirPrints)
{
    QPointer<TFormLancVale> f = abrir();
    auto* parceiro = f->findChild<QLineEdit*>(QStringLiteral("EditParCodAb"));
    // A party code that isn't a number must give an empty list and a zero total rather than an
    // error; the empty list then makes the print refuse.
    parceiro->setText(QStringLiteral("ABC"));
    f->bbSelAbClick();
    EXPECT_EQ(sumario(f, "PanelSumarioAb"), QStringLiteral("Qt.Títulos: 00              Total: 0,00"));
    respostas.Responder(mrOk);
    f->BitBtn1Click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não há o que ser Impresso"));

    parceiro->clear();
    f->findChild<QComboBox*>(QStringLiteral("CBOrdAb"))->setCurrentIndex(2);
    f->findChild<QCheckBox*>(QStringLiteral("CBCrescAb"))->setChecked(false);
    f->bbSelAbClick();
    // 80, 50, 50 and 35, which add up to the 215,00 of the summary. Voucher 23 has no account and
    // is listed here, though the settlement screen leaves it out. The two vouchers of 50 come with
    // the higher code first.
    EXPECT_EQ(listados(f->QueyDocAb), QStringLiteral("23 22 21 26")) << "value descending, company 1 only";
    EXPECT_EQ(sumario(f, "PanelSumarioAb"), QStringLiteral("Qt.Títulos: 04              Total: 215,00"));
    // The stored note is 'FERIAS', so the search has to ignore case.
    f->findChild<QLineEdit*>(QStringLiteral("EditObsAb"))->setText(QStringLiteral("ferias"));
    f->bbSelAbClick();
    EXPECT_EQ(listados(f->QueyDocAb), QStringLiteral("22"));
    f->findChild<QLineEdit*>(QStringLiteral("EditObsAb"))->clear();
    f->bbSelAbClick();

    QString visto;
    // The viewer is replaced by a lambda that holds a reference to the local visto. It must be set
    // back to nullptr before the test ends, or a later print would write to a variable that no
    // longer exists.
    DMImpressao().Visualizador = [&](const QString& pdf) { visto = pdf; };
    f->BitBtn1Click();
    // A reference to the last print, so its values are checked here, before the settled list is
    // printed further down.
    const TDMImpressao::TExecucao& e = DMImpressao().UltimaExecucao();
    EXPECT_EQ(e.Projeto, QStringLiteral("CPRValeAb.RAV"));
    EXPECT_EQ(e.Parametro(QStringLiteral("Total")), QStringLiteral("215,00"));
    EXPECT_EQ(e.Parametro(QStringLiteral("QtdeTitulos")), QStringLiteral("4"));
    EXPECT_FALSE(e.Parametro(QStringLiteral("Data")).contains(QLatin1Char(':'))) << "the day, not the time";
    EXPECT_TRUE(e.Parametro(QStringLiteral("Data")).contains(QStringLiteral(" de ")));
    EXPECT_EQ(e.Linhas, 4);
    EXPECT_FALSE(visto.isEmpty());

    f->PageControl1->setCurrentIndex(1);
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 1,
                       .Textos = {{"DBGridDocAb[0,2]", "ANA SOUZA"}, {"PanelSumarioAb", sumario(f, "PanelSumarioAb")}}});

    // 25 and 27 share due, entry, payment and competence days, all today. Moving the settlement of
    // 25 ten days back makes docdbai the one that tells them apart, so the period check below
    // can't pass by filtering on one of those other dates.
    sql("update doc set docdbai = current_date - 10 where doccod = 25;"
        "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, docdvenc, docdlan, docdbai, "
        "  docdpag, doc_conta_id, doc_cart_codigo, doc_d_competencia, docdevparcod) values "
        "  (1, 27, 'CRV', 'BA', 45, 'V27', 31, current_date, now(), now(), current_date, 950, 1, current_date, 401)");
    f->bbSelQuiClick();
    EXPECT_EQ(listados(f->QueryDocQui), QStringLiteral("25 27"));
    f->findChild<QLineEdit*>(QStringLiteral("EditTCCodQui"))->setText(QStringLiteral("31"));
    f->bbSelQuiClick();
    EXPECT_EQ(listados(f->QueryDocQui), QStringLiteral("27"));
    f->findChild<QLineEdit*>(QStringLiteral("EditTCCodQui"))->clear();
    f->findChild<QCheckBox*>(QStringLiteral("CBQDataQui"))->setChecked(false);
    f->findChild<QComboBox*>(QStringLiteral("CBDataQui"))->setCurrentIndex(2);
    f->bbSelQuiClick();
    EXPECT_EQ(listados(f->QueryDocQui), QStringLiteral("27")) << "settled today";
    f->bbImprTitCobClick();
    EXPECT_EQ(DMImpressao().UltimaExecucao().Projeto, QStringLiteral("CPRValeQui.RAV"));
    EXPECT_EQ(DMImpressao().UltimaExecucao().Parametro(QStringLiteral("Total")), QStringLiteral("45,00"));
    DMImpressao().Visualizador = nullptr;
    delete f;
}

// A double click opens the voucher of the title's latest link (a renegotiated title's: the highest entry); a client's
// voucher prints with the client's billing address.
TEST_F(ValeListasTest, ATitleOpensItsVoucherAndTheReceiptHasTheBillingAddress)
{
    QPointer<TFormLancVale> f = abrir();
    f->bbSelAbClick();
    f->PageControl1->setCurrentIndex(1);
    // 26 is linked to vouchers 1 and 2 and must open 2. The order of the pairs matters: 23 comes
    // last and leaves voucher 3 open, the one of client 401, whose billing address the print below
    // expects.
    for (const auto& [titulo, conta] : {std::pair{26, 2}, std::pair{21, 1}, std::pair{23, 3}}) {
        ASSERT_TRUE(f->QueyDocAb.Locate(QStringLiteral("doccod"), titulo));
        f->AbrirValeTitulo(false);
        EXPECT_EQ(f->DM->QCPR[u"cprcod"].AsInteger(), conta) << titulo;
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
    }
    QString visto;
    DMImpressao().Visualizador = [&](const QString& pdf) { visto = pdf; };
    f->tbImprimirClick();
    const TDMImpressao::TExecucao& e = DMImpressao().UltimaExecucao();
    EXPECT_EQ(e.Projeto, QStringLiteral("Vale.RAV"));
    // The same lowest municipality code that the seed gave to the client's billing address, so the
    // test doesn't depend on which municipalities the database holds.
    const QString municipio = linhas("select mundes from mun where muncod = (select min(muncod) from mun)");
    for (const auto& [nome, esperado] :
         {std::pair{"Parceiro", QStringLiteral("Devedor:")}, std::pair{"Rua", QStringLiteral("RUA DA COBRANCA 10")},
          std::pair{"Bai", QStringLiteral("CENTRO")}, std::pair{"CEP", QStringLiteral("01000000")},
          std::pair{"Fone", QStringLiteral("1133334444")}, std::pair{"Contato", QStringLiteral("MARIA")},
          std::pair{"Municipio", municipio}, std::pair{"Razao", QStringLiteral(" - ANA SOUZA")}})
        EXPECT_EQ(e.Parametro(QString::fromLatin1(nome)), esperado) << nome;
    EXPECT_FALSE(e.Parametro(QStringLiteral("Data")).contains(QLatin1Char(':')));
    EXPECT_FALSE(e.Parametro(QStringLiteral("Funcionario")).isEmpty()) << "who entered it";
    EXPECT_TRUE(f->tbImprimir->isEnabled());
    DMImpressao().Visualizador = nullptr;
    delete f;
}

} // namespace
