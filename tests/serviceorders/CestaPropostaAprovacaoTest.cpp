// The bulk approval of basket proposals: its cases as one table on the screen (nothing marked, No to the question,
// 0 and 5 baskets to produce, a column's title search, quantities typed that are no whole number above zero, a proposal of value 0 listed),
// and one proposal whose basket creation is made to fail: the others approved, it stays pending and is named.
#include "serviceorders/baskets/UnAprovacaoPropostasCesta.h"
#include "serviceorders/baskets/UnFormCestaPropAprov.h"
#include "tests/registers/RegistrosTest.h"

#include "framework/data/Sessao.h"

#include <functional>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Approves several basket proposals in one go, first through the list on the screen and then
// through the function that takes pairs of proposal and baskets to produce. SetUp stores a
// catalogue with ample stock, so no case fails for lack of units. Each test saves its pending
// proposals, approves them and reads their state and orders back through one summary string. On
// the screen the mark, the quantity and the title search all act on the list's current row, so the
// helpers move the cursor first.
class CestaPropostaAprovacaoTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        // ARROZ (200) 1,50 and FEIJAO (201) 2,00, in stock; the basket CESTA A (210) of 2 FEIJAO.
        sql("insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (200, 'ARROZ', 1, 1, '1'), "
            "  (201, 'FEIJAO', 1, 1, '1'), (210, 'CESTA A', 1, 1, '1');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvedispven, uvepesoliq, uvepesobruto) values "
            "  (6000, 200, 'P', 'UN', 1, 'S', 0.5, 0.6), (6001, 201, 'P', 'UN', 1, 'S', 1, 1.1), "
            "  (6010, 210, 'P', 'UN', 1, 'S', 0, 0);"
            "insert into est (estempparcod, estprocod, estqtde, estqtderes, estappcod) values (1, 200, 500, 0, null), "
            "  (1, 201, 500, 0, null), (1, 210, 0, 0, (select appcod from app where appsigla = 'CB'));"
            "insert into lp (lpcod, lpdes, lpempparcod) values (901, 'LIVRO', 1);"
            "insert into preco (precolpcod, precoprocod, precodisp, precovlvendaatual) values (901, 200, 'S', 1.5), "
            "  (901, 201, 'S', 2), (901, 210, 'S', 4);"
            "insert into cbi (cbicbprocod, cbiitemprocod, cbiqtde) values (210, 201, 2);"
            "insert into par (parcod, pardes, parcnpjcpf, parsit) values (50, 'CLIENTE', '11444777000161', 'A');"
            "insert into cli (cliparcod) values (50);"
            "update confcb set confcbpromarcascod = 1, confcbprodepcod = 1");
        // Accepts the notices for every test here; questions still need their own answer.
        respostas.AceitarAvisos();
    }
    // A pending proposal: a new basket ('C') or over CESTA A.
    int proposta(const char* descricao, bool nova = true, qint64 preco = 150)
    {
        // One line of 2 ARROZ with the price in cents, so the default makes a proposal of 3,00 and
        // a price of 0 makes one whose total is 0.
        TPropostaCesta p;
        p.Descricao = QString::fromUtf8(descricao);
        p.LivroPreco = 901;
        p.Cliente = 50;
        p.ModoCadastro = nova ? QStringLiteral("C") : QStringLiteral("A");
        p.CestaReferencia = nova ? 0 : 210;
        TItemPropostaCesta i;
        i.Produto = 200;
        i.Descricao = QStringLiteral("ARROZ");
        i.Preco = preco;
        i.Quantidade = 2;
        i.Disponivel = 99;
        p.Itens << i;
        return GravarPropostaCesta(dbkuo(), p);
    }
    // Moves the list's cursor to the proposal and leaves it there, so that the caller's next
    // action falls on that row. On false the cursor has run off the end and no row may be acted
    // on.
    static bool ir(TFormCestaPropAprov* f, int codigo)
    {
        for (f->QueryCBProp.First(); !f->QueryCBProp.Eof(); f->QueryCBProp.Next())
            if (f->QueryCBProp[u"cbpropcod"].AsInteger() == codigo)
                return true;
        return false;
    }
    // State, then state and quantity of the proposal's orders: "A AA:5" is approved with an order
    // of 5 baskets in AA, "P -" pending without an order.
    QString situacao(int codigo)
    {
        return valor(QStringLiteral("select trim(cbpropsta) || ' ' || coalesce((select string_agg(trim(opsta) || ':' || "
                                    "trim_scale(opiqtde)::text, ',') from op join opi on opiopcod = opcod where "
                                    "opcbpropcod = cbpropcod), '-') from cbprop where cbpropcod = %1")
                         .arg(codigo));
    }
    // Gives an empty string when no message was shown, since value() accepts an index outside the
    // list.
    QString ultima() { return respostas.TextosMensagens().value(respostas.TextosMensagens().size() - 1); }
};

TEST_F(CestaPropostaAprovacaoTest, TheApprovalsCasesOnTheScreen)
{
    // `semProducao` makes a new basket, `cinco` rewrites CESTA A, and `zero` is never marked, so
    // it must still be in the list at the end.
    const int semProducao = proposta("CESTA SEM PRODUCAO");
    const int cinco = proposta("CESTA CINCO", false);
    const int zero = proposta("CESTA DE VALOR ZERO", true, 0);
    auto* f = abrir<TFormCestaPropAprov>("formcestapropaprov");
    ASSERT_TRUE(ir(f, zero)) << "a proposal of value 0 is listed";
    EXPECT_EQ(f->QueryCBProp[u"percdesc"].AsFloat(), 0);
    // A column's title finds the first proposal starting with the text typed, case aside.
    respostas.ResponderTexto(QStringLiteral("cesta cin"));
    f->BuscarColuna(QStringLiteral("cbpropdes"), QStringLiteral("Proposta"));
    EXPECT_EQ(f->QueryCBProp[u"cbpropcod"].AsInteger(), cinco);
    respostas.ResponderTexto(QStringLiteral("XYZ"));
    // A search that finds nothing must leave the cursor on the row it was on; otherwise the next
    // mark or quantity would fall on another proposal.
    f->BuscarColuna(QStringLiteral("cbpropdes"), QStringLiteral("Proposta"));
    EXPECT_EQ(ultima(), "Documento não encontrado.");
    EXPECT_EQ(f->QueryCBProp[u"cbpropcod"].AsInteger(), cinco);
    // The double click marks the current row. A failed ASSERT inside the helper leaves only the
    // helper, not the whole test.
    const auto marcar = [&](int codigo) {
        ASSERT_TRUE(ir(f, codigo));
        f->DBGridNFDblClick();
    };
    // The answer is scripted before the call because the box asks for it while InformarQuantidade
    // runs.
    const auto quantidade = [&](int codigo, const char* texto) {
        ASSERT_TRUE(ir(f, codigo));
        respostas.ResponderTexto(QString::fromUtf8(texto));
        f->InformarQuantidade();
    };
    struct Caso {
        const char* nome;
        std::function<void()> passo;
        const char* mensagem;
        const char* semProducao;
        const char* cinco;
    };
    // Later rows build on earlier ones: the mark set before the No stays, and the refused
    // quantities leave 0 in the row.
    const Caso casos[] = {
        {"nothing marked", [&] { f->tbAplicarClick(); }, "Marque as propostas.", "P -", "P -"},
        {"No to the question",
         [&] {
             marcar(semProducao);
             respostas.Responder(mrNo);
             f->tbAplicarClick();
         },
         "Tem certeza que deseja aprovar a(s) proposta(s)?", "P -", "P -"},
        {"quantities that are no whole number above zero change nothing",
         [&] {
             for (const char* t : {"0", "-1", "abc", "2,5"})
                 quantidade(cinco, t);
             // Finds the row again so that the quantity read is that of `cinco`; it must still be
             // 0 after all four texts.
             ASSERT_TRUE(ir(f, cinco));
             EXPECT_EQ(f->QueryCBProp[u"qtproduz"].AsInteger(), 0);
         },
         "", "P -", "P -"},
        {"0 baskets: approved without an order; 5: an order of five in AA",
         [&] {
             // Only `cinco` is marked here. `semProducao` is still marked from the row answered
             // with No, which is why the message counts 2; its quantity was never typed, so it is
             // approved without an order.
             quantidade(cinco, "5");
             marcar(cinco);
             respostas.Responder(mrYes);
             f->tbAplicarClick();
         },
         "Número de propostas aprovadas: 2", "A -", "A AA:5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        respostas.Limpar();
        c.passo();
        // An empty `mensagem` skips the comparison, so the row with refused quantities checks only
        // what is stored, not what was shown.
        if (*c.mensagem)
            EXPECT_EQ(ultima(), QString::fromUtf8(c.mensagem)) << respostas.TextosMensagens().join('|').toStdString();
        EXPECT_EQ(situacao(semProducao), c.semProducao);
        EXPECT_EQ(situacao(cinco), c.cinco);
    }
    // Approved proposals leave the list; the basket of the new one was made.
    EXPECT_FALSE(ir(f, semProducao));
    EXPECT_TRUE(ir(f, zero));
    EXPECT_EQ(valor("select count(*) from pro where prodes = 'CESTA SEM PRODUCAO'"), "1");
    FotografarTela(f, TRetrato{.Textos = {{"DBGridItens[0,0]", "200"}, {"DBGridNF[0,1]", "3"}, {"PanelTitulo", "APROVAÇÃO PROPOSTA CESTA BÁSICA [V13.7.11.1]"}}});
}

TEST_F(CestaPropostaAprovacaoTest, AFailingBasketCreationLeavesItsProposalPendingAndNamedTheOthersApproved)
{
    // The failing proposal stands between the other two, so the test also shows that the run goes
    // on after a failure and keeps what was approved before it.
    const int a = proposta("CESTA UM"), falha = proposta("CESTA FALHA"), b = proposta("CESTA DOIS", false);
    // The condition limits the refusal to the product named CESTA FALHA. `a` also creates a
    // product and must get through, while `b` rewrites a basket that exists.
    sql("create function f_recusar() returns trigger language plpgsql as $$ begin raise exception 'cesta recusada'; "
        "end $$;"
        "create trigger recusar before insert on pro for each row when (new.prodes = 'CESTA FALHA') execute function "
        "f_recusar()");
    QList<int> vistas;
    // The callback receives the position counted from 1, the total and the proposal's code. It is
    // called for the failing proposal too, so a progress display would reach 3 of 3.
    const TResultadoAprovacaoPropostas r = AprovarPropostasCesta(
        dbkuo(), {{a, 2}, {falha, 3}, {b, 0}}, [&](int i, int n, int p) {
            EXPECT_EQ(n, 3);
            EXPECT_EQ(i, vistas.size() + 1);
            vistas << p;
        });
    EXPECT_EQ(vistas, (QList<int>{a, falha, b}));
    EXPECT_EQ(r.Aprovadas, 2);
    ASSERT_EQ(r.Falhas.size(), 1);
    EXPECT_EQ(r.Falhas[0].Proposta, falha);
    // Only the beginning is compared; after the proposal's code comes the database's own error
    // text.
    EXPECT_TRUE(MensagemAprovacaoPropostas(r).startsWith(
        QStringLiteral("Número de propostas aprovadas: 2\r\nPropostas não aprovadas:\r\n%1 - ").arg(falha)));
    EXPECT_TRUE(r.Falhas[0].Mensagem.contains(QStringLiteral("cesta recusada")));
    EXPECT_EQ(situacao(a), "A AA:2");
    // The 3 baskets asked for must not have become an order, since the approval they depend on was
    // undone.
    EXPECT_EQ(situacao(falha), "P -");
    EXPECT_EQ(situacao(b), "A -");
    EXPECT_EQ(valor("select count(*) from pro where prodes like 'CESTA FALHA%'"), "0");
}

// Defaults that name no brand or department refuse the basket naming the configuration's page that takes them.
TEST_F(CestaPropostaAprovacaoTest, DefaultsWithoutBrandOrDepartmentNameTheConfigurationsPage)
{
    const int p = proposta("CESTA SEM MARCA");
    // The department stays filled in: a missing brand alone is enough for the refusal.
    sql("update confcb set confcbpromarcascod = null");
    // The refusal comes back as an entry in Falhas, not as an exception, so the call itself
    // returns normally.
    const TResultadoAprovacaoPropostas r = AprovarPropostasCesta(dbkuo(), {{p, 0}}, [](int, int, int) {});
    ASSERT_EQ(r.Falhas.size(), 1);
    EXPECT_EQ(r.Falhas[0].Mensagem,
              QStringLiteral("Informe a marca e o departamento da cesta básica em Cadastros > Configurações do Sistema, "
                             "atalho 2, aba \"Cesta Básica\" antes de aprovar a proposta."));
    EXPECT_EQ(situacao(p), "P -");
}

} // namespace
