// Food-basket approval and production: the proposal screen's approval, disapproval and production cases as one
// table, a basket creation made to fail leaving nothing, two workstations approving and producing one proposal, the
// basket production order screen offscreen (components of 12 units a packaging, the reservation equal to a recount
// after each save and deletion), two workstations taking a component's last free units, and the maps' requests to
// the report server.
#include "serviceorders/baskets/UnAprovacaoPropostaCesta.h"
#include "serviceorders/baskets/UnFormCestaOP.h"
#include "serviceorders/baskets/UnFormCestaProp.h"
#include "stock/production/UnServicoProducao.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ServidorHTTPTeste.h"

#include "framework/data/Sessao.h"
#include "framework/search/FormL.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QTabWidget>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Runs basket proposals and production orders against a PostgreSQL database, partly through the
// screens and partly through the data functions they share, and compares the last message and the
// stored rows. SetUp stores one small catalogue; a test adds proposals or orders, scripts the
// answers to the questions, acts, and reads the outcome back with SQL. The rows of a table share
// one screen and one database, so each starts from what the rows above it left. The two-connection
// tests keep the first transaction open while a thread repeats the action on a second connection.
class CestaProducaoTest : public RegistrosTest {
protected:
    // Prices in preco are in currency units, while the proposals built below carry cents. The
    // closing update gives confcb a brand and a department, without which no proposal of a new
    // basket could be approved.
    void SetUp() override
    {
        // The base fixture goes first: the statements below look up the app row 'CB' and update
        // confcb, and neither is inserted here.
        RegistrosTest::SetUp();
        // ARROZ (200) 1,50, 50 in stock, 0,5 kg; FEIJAO (201) 2,00, 25 in stock, 1 kg; the basket CESTA A (210) holds
        // 2 FEIJAO, without a price in book 901. Components ACUCAR (220, 20 boxes of 12) and CAFE (221, 10 boxes of 12)
        // make the basket CESTA B (230): 2 ACUCAR and 1 CAFE.
        sql("insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (200, 'ARROZ', 1, 1, '1'), "
            "  (201, 'FEIJAO', 1, 1, '1'), (210, 'CESTA A', 1, 1, '1'), (220, 'ACUCAR', 1, 1, '1'), "
            "  (221, 'CAFE', 1, 1, '1'), (230, 'CESTA B', 1, 1, '1');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod, uvedispven, uvepesoliq, "
            "  uvepesobruto) values (6000, 200, 'P', 'UN', 1, 3, 'S', 0.5, 0.6), (6001, 201, 'P', 'UN', 1, 3, 'S', 1, "
            "  1.1), (6010, 210, 'P', 'UN', 1, 3, 'S', 0, 0), (6020, 220, 'P', 'CX', 12, 3, 'S', 12, 12), "
            "  (6021, 221, 'P', 'CX', 12, 3, 'S', 6, 6), (6030, 230, 'P', 'UN', 1, 3, 'S', 0, 0);"
            "insert into est (estempparcod, estprocod, estqtde, estqtderes, estappcod) values (1, 200, 50, 0, null), "
            "  (1, 201, 25, 0, null), (1, 210, 0, 0, (select appcod from app where appsigla = 'CB')), "
            "  (1, 220, 240, 0, null), (1, 221, 120, 0, null), "
            "  (1, 230, 0, 0, (select appcod from app where appsigla = 'CB'));"
            "insert into lp (lpcod, lpdes, lpempparcod) values (901, 'LIVRO', 1);"
            "insert into preco (precolpcod, precoprocod, precodisp, precovlvendaatual) values (901, 200, 'S', 1.5), "
            "  (901, 201, 'S', 2);"
            "insert into cbi (cbicbprocod, cbiitemprocod, cbiqtde) values (210, 201, 2), (230, 220, 2), (230, 221, 1);"
            "insert into par (parcod, pardes, parcnpjcpf, parsit) values (50, 'CLIENTE', '11444777000161', 'A');"
            "insert into cli (cliparcod) values (50);"
            "update confcb set confcbpromarcascod = 1, confcbprodepcod = 1");
    }
    // One proposal line, its price in cents: 150 is 1,50. The 99 put in Disponivel does not decide
    // whether a production fits; the refusal tested below quotes the 25 units held in est.
    static TItemPropostaCesta item(int produto, qint64 preco, qint64 quantidade)
    {
        TItemPropostaCesta i;
        i.Produto = produto;
        i.Descricao = QStringLiteral("P%1").arg(produto);
        i.Preco = preco;
        i.Quantidade = quantidade;
        i.Disponivel = 99;
        return i;
    }
    // A pending proposal stored: mode 'C' (a new basket) or 'A' over `referencia`.
    int proposta(QList<TItemPropostaCesta> itens, int referencia = 0, const char* descricao = "CESTA DO CLIENTE")
    {
        TPropostaCesta p;
        p.Descricao = QString::fromUtf8(descricao);
        p.LivroPreco = 901;
        p.Cliente = 50;
        // Mode and reference are set from the same argument, so a proposal of mode 'A' always
        // names the basket it rewrites and one of mode 'C' carries reference 0.
        p.ModoCadastro = referencia > 0 ? QStringLiteral("A") : QStringLiteral("C");
        p.CestaReferencia = referencia;
        p.Itens = itens;
        // Stored through the data function, without the screen; the code returned is what the
        // tests later give to Carregar or use in their queries.
        return GravarPropostaCesta(dbkuo(), p);
    }
    // Reads the proposal back through the screen and takes a copy before closing it, so the caller
    // holds a state that later changes in the database do not touch.
    TPropostaCesta carregada(int codigo)
    {
        auto* f = abrir<TFormCestaProp>("formcestaprop");
        f->Carregar(codigo);
        TPropostaCesta p = f->Proposta;
        f->close();
        return p;
    }
    // What the company's open basket orders still need of each component, in base units, against est.
    QString reservas()
    {
        // Each component gives "product:reserved=recount". The recount takes the baskets still to
        // be made times the boxes per basket times 12, which holds only because both components
        // come in boxes of 12: 5 baskets x 2 ACUCAR x 12 = 120. Orders in states other than AA and
        // SP count nothing, and coalesce turns the absence of orders into 0.
        return valor("select string_agg(estprocod || ':' || trim_scale(estqtderes) || '=' || trim_scale(coalesce((select "
                     "sum((opiqtde - opiqtdeate - opiqtdeperda) * opimpqtde * 12) from op join opi on opiopcod = opcod "
                     "join opimp on opimpopiopcod = opiopcod and opimpopiprocod = opiprocod where opsta in ('AA', 'SP') "
                     "and opimpprocod = estprocod), 0)), ' ' order by estprocod) from est where estprocod in (220, 221)");
    }
};

TEST_F(CestaProducaoTest, TheProposalScreensApprovalAndProductionAsATable)
{
    // Covers plain notices only; a question still needs its own scripted answer before the click
    // that raises it.
    respostas.AceitarAvisos();
    // The three proposals play different parts: `criar` makes a basket and is produced,
    // `atualizar` rewrites CESTA A (210) and is later disapproved, `faltar` needs more FEIJAO than
    // there is until a row raises the stock.
    const int criar = proposta({item(200, 150, 2), item(201, 200, 3)});
    const int atualizar = proposta({item(201, 200, 2), item(200, 150, 1)}, 210, "CESTA A NOVA");
    const int faltar = proposta({item(201, 200, 3)}, 0, "CESTA SEM FEIJAO");
    auto* f = abrir<TFormCestaProp>("formcestaprop");
    // Reads the basket that approval tied to the proposal; before approval a proposal of mode 'C'
    // has none, so call it only once that row has run.
    const auto basket = [&](int p) {
        return valor(QString("select cbpropcbprocod from cbprop where cbpropcod = %1").arg(p)).toInt();
    };
    // One row: the step on the screen, the last message it must leave, and what the database must
    // then hold.
    struct Caso {
        const char* nome;
        std::function<void()> passo;
        const char* mensagem;           // the last message
        // A function rather than a ready value, because the query has to run after the step; the
        // query for the produced order even needs the code of a basket that does not exist while
        // the table is being built.
        std::function<QString()> sql;   // then what the database holds
        QString esperado;
    };
    // The order of the rows matters. Production of `criar` needs its approval in the first row,
    // the disapproval needs `atualizar` approved in the second, and the cancelled box needs the 10
    // typed in the row that produced `criar`.
    const Caso casos[] = {
        {"mode C creates the basket priced at 2 x 1,50 + 3 x 2,00 with the rounded line weights",
         [&] { f->Carregar(criar); respostas.Responder(mrYes); clicar(f, "tbAprovar"); },
         "Proposta aprovada com sucesso.",
         [&] {
             // Expected figures: net weight 2 x 0,5 + 3 x 1 = 4, gross 2 x 0,6 + 3 x 1,1 = 4,5.
             // The join to preco also proves that the new basket got a price in book 901, since
             // without that row the query would return nothing.
             return linhas(QString("select trim(cbpropsta), cbpropacao, prodes, trim_scale(precovlvendafuturo), "
                                   "trim_scale(precovlvendaatual), trim_scale(uvepesoliq), trim_scale(uvepesobruto), "
                                   "(select string_agg(cbiitemprocod || 'x' || trim_scale(cbiqtde), ' ' order by "
                                   "cbiitemprocod) from cbi where cbicbprocod = procod), (select appsigla from est join "
                                   "app on appcod = estappcod where estprocod = procod) from cbprop join pro on procod = "
                                   "cbpropcbprocod join preco on precoprocod = procod and precolpcod = 901 join uve on "
                                   "uveprocod = procod where cbpropcod = %1").arg(criar));
         },
         "A,UPDATE-APROVACAO PROPOSTA NA TELA PROPOSTA,CESTA DO CLIENTE,9,9,4,4.5,200x2 201x3,CB"},
        {"mode A rewrites a basket without a price row and creates none",
         [&] { f->Carregar(atualizar); respostas.Responder(mrYes); clicar(f, "tbAprovar"); },
         "Proposta aprovada com sucesso.",
         [&] {
             // The single FEIJAO line of CESTA A is replaced by the proposal's two lines, and the
             // net weight follows: 1 x 0,5 + 2 x 1 = 2,5. The last column stays 0 because basket
             // 210 had no price in the book to update.
             return linhas("select (select string_agg(cbiitemprocod || 'x' || trim_scale(cbiqtde), ' ' order by "
                           "cbiitemprocod) from cbi where cbicbprocod = 210), trim_scale(uvepesoliq), (select count(*) "
                           "from preco where precoprocod = 210) from uve where uveprocod = 210");
         },
         "200x1 201x2,2.5,0"},
        {"approved twice", [&] { clicar(f, "tbAprovar"); }, "Proposta já foi aprovada anteriormente.",
         [&] { return valor("select count(*) from pro where prodes = 'CESTA A NOVA'"); }, "0"},
        {"10 baskets of 3 FEIJAO against 25: the critique, no order",
         [&] {
             // Approval and production each ask their own question, hence the two Yes answers; the
             // 10 goes to the box that asks for the number of baskets. `faltar` stays approved
             // after the refusal, which the row with the cancelled box relies on.
             f->Carregar(faltar);
             respostas.Responder(mrYes);
             clicar(f, "tbAprovar");
             respostas.Responder(mrYes).ResponderTexto("10");
             clicar(f, "tbProduzir");
         },
         "Crítica: \r\n** Produto (201) FEIJAO com estoque insuficiente.\r\n[Qt.Ven: 30, Qt.Estoque: 25]\r\n\r\n"
         "É necessário substituir o item para prosseguir.",
         [&] { return valor("select count(*) from op"); }, "0"},
        {"a fractional answer ends without a message",
         [&] { f->Carregar(criar); respostas.Limpar(); respostas.Responder(mrYes).ResponderTexto("2,5"); clicar(f, "tbProduzir"); },
         "Tem certeza que deseja produzir a proposta?", [&] { return valor("select count(*) from op"); }, "0"},
        {"10 baskets produced",
         [&] {
             // 10 baskets need 30 FEIJAO and only 25 were in stock. With 100 the order fits and 70
             // remain free, enough for the 30 that `faltar` takes further down.
             sql("update est set estqtde = 100 where estprocod = 201");
             respostas.Responder(mrYes).ResponderTexto("10");
             clicar(f, "tbProduzir");
         },
         "Proposta enviada pra produção com sucesso!",
         [&] {
             // The component quantities are per basket, 2 and 3, and are not multiplied by the 10
             // baskets, which stand in opiqtde. The comparison with %2 yields t when the order's
             // product is the very basket that approval created.
             return linhas(QString("select opsta, opacao, opobs, opiprocod = %2, trim_scale(opiqtde), string_agg(opimpprocod "
                                   "|| ':' || trim_scale(opimpqtde) || '/' || trim_scale(opimpvl) || '/' || "
                                   "trim_scale(opimpvlven), ' ' order by opimpprocod) from op join opi on opiopcod = "
                                   "opcod join opimp on opimpopiopcod = opcod where opcbpropcod = %1 group by 1, 2, 3, "
                                   "4, 5").arg(criar).arg(basket(criar)));
         },
         "AA,INSERT - AUTOMATICO POR APROVACAO DA PROPOSTA,LANCADO AUTOMATICAMENTE,t,10,200:2/1.5/1.5 201:3/2/2"},
        {"produced again", [&] { clicar(f, "tbProduzir"); }, "Proposta já enviada para produção!",
         [&] { return valor("select count(*) from op"); }, "1"},
        {"a proposal in production is not disapproved", [&] { clicar(f, "tbDesaprovar"); },
         "Proposta já enviada para produção!", [&] { return valor("select trim(cbpropsta) from cbprop where cbpropcod = " + QString::number(criar)); }, "A"},
        {"the box cancelled produces the last answer, 10",
         [&] {
             // Loading another proposal does not reset the quantity the screen remembers, so the
             // cancelled box falls back on 10. That order reserves another 10 x 3 = 30 FEIJAO on
             // top of the 30 for `criar`, which makes the 201:60 checked after the table; ARROZ
             // stays at 10 x 2 = 20.
             f->Carregar(faltar);
             respostas.Responder(mrYes).CancelarTexto();
             clicar(f, "tbProduzir");
         },
         "Proposta enviada pra produção com sucesso!",
         [&] { return valor(QString("select trim_scale(opiqtde) from op join opi on opiopcod = opcod where opcbpropcod = %1").arg(faltar)); },
         "10"},
        {"disapproval: pending, mode A, the basket kept",
         [&] { f->Carregar(atualizar); respostas.Responder(mrYes); clicar(f, "tbDesaprovar"); },
         "Proposta desaprovada com sucesso.",
         [&] { return linhas(QString("select trim(cbpropsta), cbpropcadpro, cbpropcbprocod, cbpropacao from cbprop where cbpropcod = %1").arg(atualizar)); },
         "P,A,210,UPDATE-DESAPROVACAO PROPOSTA NA TELA PROPOSTA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.passo();
        // value() with an index outside the list returns an empty string, so a step without
        // messages fails the comparison instead of stopping the program.
        EXPECT_EQ(respostas.TextosMensagens().value(respostas.TextosMensagens().size() - 1), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(c.sql(), c.esperado) << respostas.TextosMensagens().join('|').toStdString();
    }
    // The reservation follows both orders, in base units.
    EXPECT_EQ(valor("select string_agg(estprocod || ':' || trim_scale(estqtderes), ' ' order by estprocod) from est "
                    "where estprocod in (200, 201)"),
              "200:20 201:60");
    f->close();
}

TEST_F(CestaProducaoTest, ACreationMadeToFailLeavesThePendingProposalAndNoProduct)
{
    respostas.AceitarAvisos();
    // Mode 'C' is needed here: it is the creation of a new basket that inserts a price, and the
    // trigger below sits on that insert.
    const int codigo = proposta({item(200, 150, 2), item(201, 200, 3)});
    // The trigger refuses each new row of preco, so the creation breaks off at its price whatever
    // else it has written by then.
    sql("create function f_recusar() returns trigger language plpgsql as $$ begin raise exception 'preco recusado'; end $$;"
        "create trigger recusar before insert on preco for each row execute function f_recusar()");
    auto* f = abrir<TFormCestaProp>("formcestaprop");
    f->Carregar(codigo);
    respostas.Responder(mrYes);
    clicar(f, "tbAprovar");
    // Only a part of the text is compared, since the database's error reaches the user with more
    // around the trigger's own words.
    EXPECT_TRUE(respostas.TextosMensagens().last().contains("preco recusado")) << respostas.TextosMensagens().last().toStdString();
    // The action text is still the one written when the proposal was saved, so the approval's
    // update did not survive either; 0 stands for a basket that was never tied to it.
    EXPECT_EQ(linhas(QString("select trim(cbpropsta), coalesce(cbpropcbprocod, 0), cbpropacao from cbprop where cbpropcod = %1").arg(codigo)),
              "P,0,INSERT-Tela Proposta Cesta Básica");
    // The product is sought by its description, its stock, unit and component rows by product
    // codes above 230, the highest that SetUp stores.
    EXPECT_EQ(linhas("select (select count(*) from pro where prodes = 'CESTA DO CLIENTE'), (select count(*) from est "
                     "where estprocod > 230), (select count(*) from uve where uveprocod > 230), (select count(*) from cbi "
                     "where cbicbprocod > 230)"),
              "0,0,0,0");
    // The screen's copy must agree with the database; if it said approved, the user could go on to
    // produce a basket that does not exist.
    EXPECT_EQ(f->Proposta.Status, "P");
    f->close();
}

TEST_F(CestaProducaoTest, TwoConnectionsApproveAndProduceOneProposal)
{
    const int codigo = proposta({item(200, 150, 2), item(201, 200, 3)});
    // Both copies are taken while the proposal is pending, as on two workstations that opened it
    // at the same time. The second approval therefore cannot be refused from its copy, only from
    // what the database says by then.
    TPropostaCesta p = carregada(codigo), q = p;
    TDatabase primeira, segunda;
    primeira.Open(params());
    segunda.Open(params());
    // Runs one action on both connections so that they overlap, and returns the second one's error
    // text, empty when it went through. The first action must succeed, as its exceptions are not
    // caught here.
    const auto concorrer = [&](const std::function<void(TDatabase&)>& acao) {
        // The first connection's changes stay uncommitted while the second starts, so the second
        // has to cope with work it cannot see yet.
        primeira.StartTransaction();
        acao(primeira);
        QString erro;
        // The exception is caught inside the thread, because one that leaves a thread's function
        // ends the whole program; its text travels out through `erro`.
        std::thread outraEstacao([&] {
            try {
                acao(segunda);
            } catch (const std::exception& e) {
                erro = QString::fromUtf8(e.what());
            }
        });
        // Gives the second connection time to reach the rows the first one holds. Without the
        // pause the commit could come first, and the two actions would merely run one after the
        // other.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        primeira.Commit();
        // `erro` is written by the thread, so it may be read only after the join.
        outraEstacao.join();
        return erro;
    };
    // Gives each connection its own copy of the proposal. The flag changes after the first
    // approval has returned and before the thread starts, so the two never touch it at the same
    // moment.
    bool primeiro = true;
    EXPECT_EQ(concorrer([&](TDatabase& b) { AprovarPropostaCesta(b, primeiro ? p : q); primeiro = false; }),
              "Proposta já foi aprovada anteriormente.");
    EXPECT_EQ(valor("select count(*) from pro where prodes = 'CESTA DO CLIENTE'"), "1");
    EXPECT_EQ(concorrer([&](TDatabase& b) { ProduzirPropostaCesta(b, codigo, 2); }), "Proposta já enviada para produção!");
    // One order of 2 baskets: had the second connection also produced, the result would be "2 4".
    EXPECT_EQ(valor("select count(*) || ' ' || trim_scale(sum(opiqtde)) from op join opi on opiopcod = opcod"), "1 2");
}

TEST_F(CestaProducaoTest, TheProductionOrderScreenAsATable)
{
    respostas.AceitarAvisos();
    auto* f = abrir<TFormCestaOP>("formcestaop");
    f->bbPro->setText(QStringLiteral("Pro."));
    // Adds a basket to the order on the screen without saving it; the rows that store something
    // call tbGravarClick themselves. This is why a refused quantity leaves the reservation as it
    // was.
    const auto cesta = [&](const char* codigo, const char* quantidade) {
        digitar(f, "Editcodpro", QString::fromLatin1(codigo));
        // The exit handler is called by hand so that the product is looked up before the quantity
        // is typed and the basket added.
        f->EditcodproExit();
        digitar(f, "EditQtde", QString::fromLatin1(quantidade));
        f->AdicionarCesta();
    };
    struct Caso {
        const char* nome;
        std::function<void()> passo;
        const char* mensagem; // the last message ('' none)
        // Base units after the step. For 5 baskets: 5 x 2 x 12 = 120 ACUCAR and 5 x 1 x 12 = 60
        // CAFE.
        const char* reservas; // "product:reserved=recount" of the components
    };
    // For the order being altered, its own reservation counts as free: (240 - 120 + 120) / 12 = 20
    // boxes. So 11 baskets, which need 22, are refused, and 10, which need exactly 20, pass. The
    // next order then finds (240 - 240) / 12 = 0. The Yes is scripted in the rows where the
    // altered order already holds basket 230.
    const Caso casos[] = {
        {"5 baskets: 10 and 5 boxes of 12", [&] { f->tbNovoClick(); cesta("230", "5"); f->tbGravarClick(); }, "",
         "220:120=120 221:60=60"},
        {"a fraction refused", [&] { f->tbAlterarClick(); respostas.Responder(mrYes); cesta("230", "1,5"); },
         "A quantidade de cestas deve ser um número inteiro.", "220:120=120 221:60=60"},
        {"11 baskets need 22 of 20 boxes of ACUCAR (the order's own 10 given back)",
         [&] { respostas.Responder(mrYes); cesta("230", "11"); },
         "Não existe Ítens de Cesta-Básica sufucientes para produzir essa quantidade de Cesta-Básica\r\nÍtem da "
         "Cesta: ACUCAR\r\nQtde Disp: 20\r\nQtde Final:22",
         "220:120=120 221:60=60"},
        {"10 exactly: all of ACUCAR", [&] { respostas.Responder(mrYes); cesta("230", "10"); f->tbGravarClick(); }, "",
         "220:240=240 221:120=120"},
        {"a second order finds nothing free", [&] { f->tbNovoClick(); cesta("230", "1"); },
         "Não existe Ítens de Cesta-Básica sufucientes para produzir essa quantidade de Cesta-Básica\r\nÍtem da "
         "Cesta: ACUCAR\r\nQtde Disp: 0\r\nQtde Final:2",
         "220:240=240 221:120=120"},
        {"deleted: everything given back",
         [&] {
             // The second order was refused before being saved, so the highest code is still that
             // of the first; loading it also replaces the unsaved order on the screen.
             const int ordem = valor("select max(opcod) from op").toInt();
             f->CarregarOrdem(ordem);
             respostas.Responder(mrYes);
             f->tbExcluirClick();
         },
         "Ordem de produção excluída com sucesso!", "220:0=0 221:0=0"},
        {"deleted twice", [&] { f->tbExcluirClick(); },
         "Esta Ordem de Produção não pode mais ser excluída pois já está excluída.", "220:0=0 221:0=0"},
        {"two baskets", [&] { f->tbNovoClick(); cesta("230", "2"); f->tbGravarClick(); }, "",
         "220:48=48 221:24=24"},
        {"a produced order is not altered",
         [&] {
             // The state changes in the database while the screen still shows the order it saved,
             // so the refusal has to come from the stored state. f_tratar_reserva is called with
             // it because est must follow: a produced order no longer counts in the recount.
             sql("update op set opsta = 'PD' where opcod = (select max(opcod) from op); select f_tratar_reserva(1)");
             f->tbAlterarClick();
         },
         "Esta Ordem de Produção já não está mais diponivel para alteração.", "220:0=0 221:0=0"},
        {"nor deleted", [&] { f->tbExcluirClick(); },
         "Esta Ordem de Produção não pode mais ser excluída pois já foi produzida.", "220:0=0 221:0=0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clearing before each row lets an empty `mensagem` mean that this row showed nothing, not
        // that an older message was left over.
        respostas.Limpar();
        respostas.AceitarAvisos();
        c.passo();
        EXPECT_EQ(respostas.TextosMensagens().value(respostas.TextosMensagens().size() - 1), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(reservas(), c.reservas);
    }
    // Two rows: a deleted order stays in the table as EX, and the refused second order was never
    // stored. The 0 shows that orders made on this screen carry no proposal.
    EXPECT_EQ(valor("select string_agg(opsta || ':' || coalesce(opcbpropcod, 0), ' ' order by opcod) from op"),
              "EX:0 PD:0");

    // "Relação": every filter bound; a code that is no number refused.
    const auto relacao = [&](int status, bool qualquerData, const char* codigo) {
        // Status index 0 leaves the state open, while 3 lists the deleted orders.
        f->cbSta->setCurrentIndex(status);
        f->CBQData->setChecked(qualquerData);
        f->EditOpCod->setText(QString::fromLatin1(codigo));
        f->cbOrdem->setCurrentIndex(1);
        f->cbCresc->setChecked(true);
        f->SelecionarClick();
        QStringList l;
        // A refused filter may leave the query closed, so an empty result stands both for no rows
        // and for no query.
        if (f->QueryRelacao.Active())
            for (f->QueryRelacao.First(); !f->QueryRelacao.Eof(); f->QueryRelacao.Next())
                l << f->QueryRelacao[u"opsta"].AsString().trimmed();
        return l.join(' ');
    };
    EXPECT_EQ(relacao(0, false, ""), "EX PD");
    EXPECT_EQ(relacao(3, true, ""), "EX");
    // Both ends of the period are set to tomorrow, so today's orders fall outside it; the next
    // calls show that the "any date" box puts the period aside.
    f->DTP1->setText(QDate::currentDate().addDays(1).toString("dd/MM/yyyy"));
    f->DTP2->setText(f->DTP1->text());
    EXPECT_EQ(relacao(0, false, ""), "");
    EXPECT_EQ(relacao(0, true, "1"), "EX");
    // If this text became part of the statement it would match every order; it must instead be
    // refused as no number.
    EXPECT_EQ(relacao(0, true, "1 or 1=1"), "");
    EXPECT_EQ(respostas.TextosMensagens().last(), QString::fromUtf8("Informe um código numérico."));
    // The baskets of the order under the cursor with their components' value.
    relacao(2, true, "");
    EXPECT_EQ(f->QueryRelacaoCestas[u"opiprocod"].AsInteger(), 230);
    EXPECT_EQ(f->QueryRelacaoItens.RecordCount(), 2);
    f->close();
}

// The screen's rights: a user who may insert and alter but not delete finds "&Excluir" off, and its handler
// deletes nothing either; the reservation stays.
TEST_F(CestaProducaoTest, DeletingAnOrderNeedsTheDeleteRight)
{
    respostas.AceitarAvisos();
    sql("insert into priv (privusulogin, privmenuform, priva, privi, prive) values ('ana', 'formcestaop', 'S', 'S', "
        "'N')");
    // The user enters after the rights are stored and before the screen opens, so the screen is
    // under ana's rights from the start.
    Entrar(2, QStringLiteral("ana"));
    auto* f = abrir<TFormCestaOP>("formcestaop");
    f->bbPro->setText(QStringLiteral("Pro."));
    f->tbNovoClick();
    digitar(f, "Editcodpro", QStringLiteral("230"));
    f->EditcodproExit();
    digitar(f, "EditQtde", QStringLiteral("5"));
    f->AdicionarCesta();
    f->tbGravarClick();
    const int ordem = valor("select max(opcod) from op").toInt();
    // Without a stored order max() is null and toInt() gives 0; the test stops here rather than
    // check the rights on nothing.
    ASSERT_GT(ordem, 0);
    EXPECT_TRUE(f->tbAlterar->isEnabled());
    EXPECT_FALSE(f->tbExcluir->isEnabled());
    // No answer is scripted: the question itself would be a failure.
    f->tbExcluirClick();
    EXPECT_EQ(valor(QStringLiteral("select opsta from op where opcod = %1").arg(ordem)), "AA");
    EXPECT_EQ(reservas(), "220:120=120 221:60=60");
    f->close();
}

TEST_F(CestaProducaoTest, TwoConnectionsTakeAComponentsLastFreeUnits)
{
    // Builds and stores an order without the screen. Each component carries its product and the
    // boxes per basket, so 8 baskets ask for 16 boxes of ACUCAR and 8 of CAFE.
    const auto ordem = [](TDatabase& banco, double cestas) {
        TOrdemProducao o;
        o.Empresa = 1;
        o.Usuario = 2;
        TItemOrdem i;
        i.Produto = 230;
        i.Quantidade = cestas;
        i.MateriasPrimas << TMateriaPrimaOrdem{220, 2} << TMateriaPrimaOrdem{221, 1};
        o.Itens << i;
        return GravarOrdemProducao(banco, o);
    };
    TDatabase primeira, segunda;
    primeira.Open(params());
    segunda.Open(params());
    primeira.StartTransaction();
    // Takes 16 of the 20 boxes of ACUCAR without committing. Each order of 8 would fit alone, but
    // the two need 32 boxes.
    ordem(primeira, 8);
    QString erro;
    std::thread outraEstacao([&] {
        try {
            ordem(segunda, 8);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    primeira.Commit();
    outraEstacao.join();
    // The 4 boxes left do not cover 16. Had the second order counted the stock before the first
    // was committed, it would have found 20 and passed.
    EXPECT_TRUE(erro.contains("Matéria-Prima: ACUCAR")) << erro.toStdString();
    // Only the first order counts: 16 x 12 = 192 and 8 x 12 = 96.
    EXPECT_EQ(reservas(), "220:192=192 221:96=96");
    EXPECT_EQ(valor("select count(*) from op"), "1");
}

TEST_F(CestaProducaoTest, TheMapsAsTheReportServerReceivesThem)
{
    ServidorHTTPTeste servidor;
    // The server has to be running first, as its address goes into the settings. The temporary
    // byte array lives until the call ends, long enough for the pointer handed to sql().
    sql(QStringLiteral("update conf set conf_jasper_ip = '%1', conf_jasper_porta = '', conf_jasper_caminho = "
                       "'/jasper/', conf_jasper_banco = 'tavoren' where confempparcod = 1")
            .arg(servidor.Base())
            .toUtf8()
            .constData());
    respostas.AceitarAvisos();
    auto* f = abrir<TFormCestaOP>("formcestaop");
    f->bbPro->setText(QStringLiteral("Pro."));
    // The two maps refuse with slightly different texts when no order is loaded, and the
    // production map has a further one for an order not yet saved.
    f->tbImprMapaClick();
    EXPECT_EQ(respostas.TextosMensagens().last(), "Busque uma ordem produção.");
    f->tbImprProdClick();
    EXPECT_EQ(respostas.TextosMensagens().last(), "Busque uma ordem de produção.");
    f->tbNovoClick();
    f->tbImprProdClick();
    EXPECT_EQ(respostas.TextosMensagens().last(), "É necessário gravar os dados antes de imprimir o mapa de produção.");
    digitar(f, "Editcodpro", "230");
    f->EditcodproExit();
    digitar(f, "EditQtde", "3");
    f->AdicionarCesta();
    f->tbGravarClick();
    const QString ordem = valor("select max(opcod) from op");
    // None of the refused prints, nor the saving of the order, may have sent a request; the count
    // below starts from zero.
    EXPECT_TRUE(servidor.Pedidos().isEmpty());
    for (const char* botao : {"tbImprMapa", "tbImprProd"}) {
        const qsizetype antes = servidor.Pedidos().size();
        clicar(f, botao);
        // The request arrives some time after the click, so the test waits for the count to grow;
        // the check that follows then wants exactly one more.
        TProgramaExternoDuplo::Aguardar([&] { return servidor.Pedidos().size() > antes; });
        ASSERT_EQ(servidor.Pedidos().size(), antes + 1) << botao;
    }
    QStringList pedidos;
    for (const QByteArray& p : servidor.Pedidos()) {
        // Splits each request into its path and decoded parameters, so the comparison does not
        // depend on how characters were escaped. The path stored as '/jasper/' is expected as
        // '/jasper'.
        const QUrl u(QString::fromLatin1(p));
        QStringList pares{u.path()};
        for (const auto& [nome, v] : QUrlQuery(u).queryItems(QUrl::FullyDecoded))
            pares << nome + u'=' + v;
        pedidos << pares.join(' ');
    }
    EXPECT_EQ(pedidos, QStringList({"/jasper db=tavoren relatorio=ym_cb_mapa_separacao P_OPCOD=" + ordem,
                                    "/jasper db=tavoren relatorio=ym_cb_mapa_producao P_OPCOD=" + ordem}));
    // "&Buscar" finds the order made on this screen (no proposal), not an ordinary production order.
    sql("insert into op (opcod, opempparcod, opsta, opcadhorario) values (900, 1, 'AA', now());"
        "insert into opi (opiopcod, opiprocod, opiqtde) values (900, 200, 1)");
    // Leaves no order loaded, so the code checked at the end can only come from the search.
    f->CarregarOrdem(0);
    QStringList achadas;
    // The answer is set up before the click because the search dialog opens during it. The cast is
    // unchecked and relies on that dialog being a TFormL. After collecting the rows the cursor
    // returns to the first, which is the one mrOk accepts.
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
            achadas << l.QueryLoc.Fields(0).AsString().trimmed();
        l.QueryLoc.First();
        return int(mrOk);
    });
    f->tbBuscarClick();
    EXPECT_EQ(achadas, QStringList{ordem});
    EXPECT_EQ(QString::number(f->Ordem()), ordem);
    // The picture of the order's baskets and components.
    FotografarTela(f, TRetrato{"PageControlOrdem", 1, {{"LabelCodigo", "Código: " + ordem}}});
    f->close();
}

} // namespace
