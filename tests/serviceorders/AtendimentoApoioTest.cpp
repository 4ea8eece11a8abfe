// The desk's attendance beyond the order: the code lookups of its edits, the client record typed on the client
// pages, the visit lists and a visit served from them, and the save's visits - two desks scheduling one client's
// next visit at once, and a visit write that fails taking the whole attendance with it.
#include "MesaApoioTest.h"
#include "tests/support/EscolhaLista.h"

#include "crm/UnServicoVisitas.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "serviceorders/desk/UnAtendimentoApoio.h"
#include "serviceorders/desk/UnItemApoio.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QStyleOptionViewItem>
#include <QTabWidget>

#include <memory>

namespace tavoren::test {
namespace {

// Fixture that drives the attendance form TFrmApoio as an operator would: clicks by component
// name, values set in its datasets, then tbGravarClick. Replies to dialogs are queued in
// `respostas` before the action that opens them, and the outcome is read back from the messages
// collected there and from the database through valor(). SetUp lays down areas, groups and a
// usable client 50. The tables of cases run from top to bottom on one database, so a case has to
// undo whatever a later one must not see.
class AtendimentoApoioTest : public MesaApoioTest {
protected:
    // Adds to what the base fixture prepared. The "on conflict do nothing" clauses leave an area
    // or group row that is already there as it stands, so the codes 1 to 3 can be relied on but
    // the descriptions may be the existing ones.
    void SetUp() override
    {
        MesaApoioTest::SetUp();
        sql("insert into area_venda (av_codigo, av_descricao) values (1, 'PROSPECT'), (2, 'ATIVO'), (3, 'OUTRA') "
            "  on conflict do nothing;"
            "insert into cliente_grupo (cg_codigo, cg_descricao) values (1, 'G1'), (2, 'G2'), (3, 'G3') on conflict "
            "  do nothing");
        // The lowest city code present stands in for a fixed number. Client 50 and the clients
        // typed by basico() share it, which the city filter of the visit lists relies on.
        m_municipio = valor("select min(muncod) from mun").toInt();
        // Client 50 has what an edited client record needs.
        db().exec(QStringLiteral("update par set parfone = '5533', parmuncod = %1 where parcod = 50")
                      .arg(m_municipio)
                      .toUtf8()
                      .constData());
    }
    int m_municipio = 0;

    // The order's visit page answered for a new attendance.
    static void atendimento(TFrmApoio* f, const char* status)
    {
        // On a combo that is not editable, setCurrentText only selects an item with exactly this
        // text; with no match the former choice stays and nothing is reported. A status passed
        // here must therefore be spelled as the form lists it.
        f->ComboAtend->setCurrentText(QStringLiteral("Ativo"));
        f->ComboStatus->setCurrentText(QString::fromLatin1(status));
        f->MemoObsVisita->setPlainText(QStringLiteral("LIGACAO"));
    }
    // A new attendance with no order data: the client alone.
    static void semPedido(TFrmApoio* f)
    {
        // Only the order's two payment fields are emptied. The order dataset stays in its editing
        // state, so the save still goes through tbGravarClick with the client, its record and its
        // visit.
        f->QueryPV[u"pvppcod"].Clear();
        f->QueryPV[u"pvtccod"].Clear();
    }
    // The scheduling dialog answered with a date `dias` ahead and a text.
    static std::function<int(QWidget&)> agendar(int dias, const char* obs)
    {
        // Runs later, when the dialog opens, so both arguments are captured by value. `obs` is
        // still a bare pointer and must outlive the call, which the string literals passed here
        // do.
        return [dias, obs](QWidget& w) {
            // The cast is unchecked: this reply may only be queued where the next dialog is the
            // scheduling one.
            auto& d = static_cast<TFrmAddVisita&>(w);
            d.DataProVisita->setDate(QDate::currentDate().addDays(dias));
            d.memoaddobs->setPlainText(QString::fromLatin1(obs));
            d.ComboTipo->setCurrentIndex(1);
            d.BtnOKClick();
            // The result is taken from the form after its own OK handler ran, so a date or text
            // the handler turns down is not reported as accepted.
            return d.ModalResult();
        };
    }
    // A new client typed on the client pages of a new attendance.
    TFrmApoio* novoCliente()
    {
        // The attendance is opened before the client, because the client pages belong to it. Both
        // the party and its client row must be in insert state afterwards. EXPECT is used because
        // an ASSERT cannot appear in a function that returns a value.
        TFrmApoio* f = abrir<TFrmApoio>("frmapoio");
        clicar(f, "tbNovo");
        clicar(f, "tbclinovo");
        EXPECT_EQ(f->QueryPar.State(), TDataSetState::dsInsert);
        EXPECT_EQ(f->QueryCli.State(), TDataSetState::dsInsert);
        return f;
    }
    // The document is typed first. As the supplier case shows, typing one can replace the record
    // on screen with an existing party, and a name entered earlier would go with the abandoned
    // insert. An empty document leaves the field untouched.
    void basico(TFrmApoio* f, const char* nome, const char* documento)
    {
        if (*documento)
            f->QueryPar[u"parcnpjcpf"].SetAsString(QString::fromLatin1(documento));
        f->QueryPar[u"pardes"].SetAsString(QString::fromLatin1(nome));
        f->QueryPar[u"parfone"].SetAsString(QStringLiteral("5533001122"));
        f->QueryPar[u"parmuncod"].SetAsInteger(m_municipio);
    }
    // Joins the field in the list's own order, so a comparison checks the sorting as well as the
    // rows; an empty list gives "". The cursor is left at the end, and a caller that needs a
    // certain row has to locate it again.
    static QString codigos(TQuery& q, const char16_t* campo)
    {
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q[campo].AsString();
        return r.join(u',');
    }
};

// The desk's code edits take the catalogue's lookups: the seller's product list, the operations a sales rep may use,
// the areas and groups of the user's own portfolio, the client's own collection types and a bank slip's minimum.
TEST_F(AtendimentoApoioTest, TheDesksLookups)
{
    respostas.AceitarAvisos();
    // Rows come in accepted and refused pairs. Operation 920 is 910 with opnfsit 'I'. Client 50
    // goes to seller 2, area 2 and group 2, while client 51 goes to seller 60 with area and group
    // 3. Collection type 3 is linked to client 50 like type 2, but has tccom 'N'.
    sql("insert into par (parcod, pardes, parcnpjcpf, parsit) values (61, 'RCA LISTA', '', 'A'), (51, 'OUTRO', '', 'A');"
        "insert into rca (rcaparcod, rcacrcod) values (61, 10);"
        "insert into rcapro (rcaprorcaparcod, rcaproprocod, rcaprouvessegcod) values (61, 100, 3);"
        "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfsit, opnfnat, opnfsta) values "
        "  (910, 'VENDA', 'VE', 'A', 'S', 'C'), (920, 'VENDA INATIVA', 'VE', 'I', 'S', 'C') on conflict do nothing;"
        "update cli set clircaparcod = 2, cli_av_codigo = 2, cli_cg_codigo = 2 where cliparcod = 50;"
        "insert into cli (cliparcod, clircaparcod, cli_av_codigo, cli_cg_codigo) values (51, 60, 3, 3);"
        "insert into tc (tccod, tcdes, tctdoc, tccom) values (2, 'BOLETO', 'BO', 'S'), (3, 'SEM VENDA', 'CA', 'N');"
        "insert into clitc (clitccliparcod, clitctccod, clitcseq) values (50, 2, 2), (50, 3, 3);"
        "update pp set ppparc = '30;60' where ppcod = 1");
    // Runs the product search for one seller with everything else held equal and returns the
    // number of rows. The "%" goes ahead of the search's own values because it fills the first
    // marker, the typed text, and matches every product.
    const auto produtos = [](int vendedor) {
        TContextoItemApoio c;
        c.Empresa = 1;
        c.Cliente = 50;
        c.Vendedor = vendedor;
        c.Plano = 1;
        c.Livro = 1;
        const TConsultaBusca busca = ListagemProdutosApoio(c);
        TQuery q(busca.SQL());
        q.Open(ValoresPorNumeroMarcador(busca.SQL(), QVariantList{QStringLiteral("%")} + busca.Valores()));
        return QString::number(q.RecordCount());
    };
    const auto sim = [](bool b) { return b ? QStringLiteral("sim") : QStringLiteral("não"); };
    // A new order of one item on an operation, the visit realised, saved.
    const auto gravarNaOperacao = [&](int operacao) {
        // The operation is set after the item is confirmed, replacing the one the new order came
        // with. Messages are cleared just before the save, so the first one kept belongs to the
        // save. The form is returned still open for the caller to examine or cancel.
        TFrmApoio* f = novoPedido();
        f->QueryPV[u"pvtccod"].SetAsInteger(1);
        produto(f, "C.B.", "7893000");
        confirmar(f, "1");
        f->QueryPV[u"pvopnfcod"].SetAsInteger(operacao);
        atendimento(f, "Realizada");
        respostas.Limpar();
        f->tbGravarClick();
        return f;
    };
    // The lambdas run one by one in the loop below, not while the table is built, so each case
    // sees the data as the previous one left it.
    struct Caso {
        const char* nome;
        std::function<QString()> resultado;
        const char* esperado;
    } casos[] = {
        // ARROZ's two packagings for the seller who sells only ARROZ, then every packaging.
        {"a seller with a product list, then one without", [&] { return produtos(61) + ' ' + produtos(60); }, "2 3"},
        {"a packaging kept for another company is not listed, one kept for this company is",
         [&] {
             // Packaging 5001 now belongs to company 9 and 5002 to company 1, the company of the
             // search. Seller 60 had three packagings, so losing only 5001 leaves two.
             sql("update uve set uveestempparcod = 9 where uvecod = 5001; update uve set uveestempparcod = 1 where "
                 "uvecod = 5002");
             const QString r = produtos(60);
             // Null opens a packaging to every company again, the state in which the case before
             // counted three.
             sql("update uve set uveestempparcod = null");
             return r;
         },
         "2"},
        {"any outgoing sales operation for a user who is no rep",
         [&] {
             // 920 is refused for being inactive, although it is otherwise the same as 910. 213 is
             // accepted too, so for this user the lookup is not limited to either number.
             return sim(Lookups::OperacaoApoio.Existe(910)) + ' ' + sim(Lookups::OperacaoApoio.Existe(920)) + ' '
                    + sim(Lookups::OperacaoApoio.Existe(213));
         },
         "sim não sim"},
        {"operations 213 and 223 only for a rep",
         [&] {
             // A row in rca for user 2 is what turns the user into a rep. The same two lookups
             // then answer differently: 910 is refused and 213 still accepted.
             sql("insert into rca (rcaparcod) values (2)");
             const QString r = sim(Lookups::OperacaoApoio.Existe(910)) + ' ' + sim(Lookups::OperacaoApoio.Existe(213));
             // Removed before returning, because the later case that saves on operation 910 needs
             // a user who is no rep.
             sql("delete from rca where rcaparcod = 2");
             return r;
         },
         "não sim"},
        {"a rep's order on another operation is refused at the save",
         [&] {
             sql("insert into rca (rcaparcod) values (2)");
             TFrmApoio* f = gravarNaOperacao(910);
             // value(0) gives an empty text when no message came, so a missing refusal shows as a
             // failed comparison instead of an index error. The count after the colon proves that
             // no order row was written.
             const QString r = respostas.TextosMensagens().value(0) + ':' + valor("select count(*) from pv");
             f->CancelarPedido();
             sql("delete from rca where rcaparcod = 2");
             return r;
         },
         "Código \"Operação\" inexistente!:0"},
        {"the order saved on the operation typed, not the new order's 213",
         [&] {
             gravarNaOperacao(910);
             const QString r = valor("select string_agg(pvopnfcod::text, ',') from pv");
             // Visits and items go before the orders they refer to. Emptying the tables also keeps
             // this saved order out of the cases that follow.
             sql("delete from visitas; delete from pvi; delete from pv");
             return r;
         },
         "910"},
        {"areas and groups of the user's portfolio",
         [&] {
             // Area 3 and group 3 exist as rows, so "não" comes from the portfolio: only client
             // 51, of seller 60, belongs to them.
             return sim(Lookups::AreaVendaCarteira.Existe(2)) + ' ' + sim(Lookups::AreaVendaCarteira.Existe(3)) + ' '
                    + sim(Lookups::GrupoClienteCarteira.Existe(2)) + ' '
                    + sim(Lookups::GrupoClienteCarteira.Existe(3));
         },
         "sim não sim não"},
        {"the client's own collection types allowed for sales",
         [&] {
             // Three ways to answer. Type 2 is linked to client 50 and sold; type 3 is linked but
             // not allowed for sales; type 2 for client 51 fails because that client has no link
             // to it.
             const auto de = [](int tipo, int cliente) {
                 return Lookups::TipoCobrancaVendaCliente.Existe(tipo, QVariantList{cliente});
             };
             return sim(de(2, 50)) + ' ' + sim(de(3, 50)) + ' ' + sim(de(2, 51));
         },
         "sim não não"},
        {"a city's button opens its list",
         [&] {
             TFrmApoio* f = novoCliente();
             int escolhido = 0;
             // The reply runs inside the click below, while `escolhido` is still alive, so
             // capturing it by reference works. It notes the city of the last row and chooses it
             // with the grid's double click, as a user would.
             respostas.ResponderDialogo([&escolhido](QWidget& w) {
                 auto& l = static_cast<TFormL&>(w);
                 l.show();
                 l.QueryLoc.Last();
                 escolhido = l.QueryLoc[u"muncod"].AsInteger();
                 l.DBGridBDblClick();
                 return l.ModalResult();
             });
             clicar(f, "bbMunEnt");
             // The "> 0" matters: if no city had been chosen, an empty field read as 0 would equal
             // the initial 0 and the case would pass for nothing.
             const QString r = QString::number(escolhido > 0 && f->QueryCli[u"climuncodent"].AsInteger() == escolhido)
                               + ' ' + QString::number(!Achar<QLineEdit>(f, "EditMunEntDes")->text().isEmpty());
             f->QueryCli.Cancel();
             f->QueryPar.Cancel();
             f->CancelarPedido();
             return r;
         },
         "1 1"},
        {"a bank slip with no client charge, then one with",
         [&] {
             TFrmApoio* f = novoPedido();
             // Setting the field moves no focus, so the exit handler, where the minimum is worked
             // out, is called by hand.
             const auto sair = [f](int tipo) {
                 f->QueryPV[u"pvtccod"].SetAsInteger(tipo);
                 f->DBEditTipoCobrancaExit();
             };
             respostas.Limpar();
             sair(2);
             const QString antes = respostas.TextosMensagens().join(u'|');
             // The charge is given only after the first pass, which had to stay silent. Leaving on
             // type 1 and then on 2 again makes the form meet a fresh change to the slip. The
             // 05,00 expected is twice the charge of 2.5.
             sql("update cli set clidespbol = 2.5 where cliparcod = 50");
             sair(1);
             sair(2);
             // The list was not cleared in between, so this text also covers the passes before it;
             // exactly one message means that type 1 told nothing either.
             const QString depois = respostas.TextosMensagens().join(u'|');
             f->QueryPV.Cancel();
             return QStringLiteral("[%1] [%2]").arg(antes, depois);
         },
         "[] [Valor mínimo para boleto: 05,00]"},
        {"a client offered no plan: the plan's list names where plans, the book's columns and the term are kept",
         [&] {
             TFrmApoio* f = novoPedido();
             // Plans open to sales are marked 'X' instead of 'N', so that the restore below turns
             // back these plans alone and leaves any that were closed before as they were.
             sql("update pp set ppcom = 'X' where ppcom = 'S'");
             respostas.Limpar();
             clicar(f, "bbPlano");
             const QString r = respostas.TextosMensagens().join(u'|');
             sql("update pp set ppcom = 'S' where ppcom = 'X'");
             f->CancelarPedido();
             // Each piece of the long message gives its own 1 or 0, so a failure such as "1 1 0 1"
             // tells which hint is missing.
             return QString::number(r.startsWith(u"Nenhum plano de pagamento para este cliente.")) + ' '
                    + QString::number(r.contains(u"Vendas > Planos de Pagamento, atalho 106")) + ' '
                    + QString::number(r.contains(u"colunas do livro: Preços > Colunas do Livro de Preços, atalho 36"))
                    + ' '
                    + QString::number(r.contains(u"Prazo Máximo p/ Venda"));
         },
         "1 1 1 1"},
    };
    // EXPECT lets the loop go on after a failed case, and the trace puts the case's name in the
    // report.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.resultado(), QString::fromUtf8(c.esperado));
    }
}

// The client record typed at the desk and saved with the attendance.
TEST_F(AtendimentoApoioTest, TheClientRecord)
{
    respostas.AceitarAvisos();
    // Party 70 has no client row, which makes it a supplier only. Party 80 already holds "*" as
    // its document, and 81 has the state registration 12'3 with a real quote in it. Client 50
    // starts with references 1 and 2, so new ones should go on from 3.
    sql("insert into par (parcod, pardes, parcnpjcpf, parsit) values (70, 'FORNECEDOR', '11222333000181', 'A'),"
        "  (80, 'SEM DOCUMENTO', '*', 'A');"
        "insert into par (parcod, pardes, parcnpjcpf, parierg, parsit) values (81, 'ASPAS', '', '12''3', 'A');"
        "insert into clir (clircliparcod, clircod, clirtipo, clircontato, clirfone) values "
        "  (50, 1, 'C', 'LOJA A', '111'), (50, 2, 'P', 'VIZINHO', '222');"
        "insert into par (parcod, pardes, parcnpjcpf, parsit) values (61, 'RCA DOIS', '', 'A');"
        "insert into rca (rcaparcod, rcacrcod) values (61, 10)");
    struct Caso {
        const char* nome;
        // Only types the data and returns the form; answering the visit page, saving and cleaning
        // up are done once, in the loop.
        std::function<TFrmApoio*()> passos;
        const char* mensagem;  // the first message ('' none)
        const char* consulta;  // what the database holds afterwards
        const char* esperado;
    } casos[] = {
        {"a new client of area 1: only the name, phone, city and duplicate rules",
         [&] {
             // The expected text ends in the two clicks: "SN" is clicontricms 'S' followed by
             // clientsab 'N'. Before them come area 1 and group 1, the client as its own
             // cliparcodm, the user 2 as its seller and the document with digits only.
             TFrmApoio* f = novoCliente();
             basico(f, "NOVO", "12345678909");
             f->QueryPar[u"parierg"].SetAsString(QStringLiteral("XYZ")); // not checked for a prospect
             // A contributor who takes no deliveries on Saturdays, as clicked.
             Achar<QAbstractButton>(f, "CheckContribuinte")->click();
             Achar<QAbstractButton>(f, "RGEntregaSabado_1")->click();
             return f;
         },
         "",
         "select clista || ':' || cli_av_codigo || ':' || cli_cg_codigo || ':' || (cliparcodm = cliparcod) || ':' || "
         "clircaparcod || ':' || parsit || ':' || parcnpjcpf || ':' || clilpcod || ':' || cli_aceita_visita || ':' || "
         "clicontricms || clientsab from cli join par on parcod = cliparcod where pardes = 'NOVO'",
         "M:1:1:true:2:A:12345678909:1:S:SN"},
        {"\"*\" is no document: no list, no duplicate",
         [&] {
             TFrmApoio* f = novoCliente();
             basico(f, "ESTRELA", "*");
             // Party 80 has the same "*", so a lookup by document would have opened the list here.
             // The count of 2 then shows both parties kept side by side.
             EXPECT_TRUE(respostas.Dialogos().isEmpty());
             return f;
         },
         "", "select count(*) from par where parcnpjcpf = '*' and parcod in (80, (select parcod from par where pardes = 'ESTRELA'))", "2"},
        {"a CPF with the birth date required",
         [&] {
             // The rule stays switched on for the CNPJ case after this one, which would otherwise
             // prove nothing, and is switched off in the case after that.
             sql("update conf set conf_clidtnasc_required = 'S'");
             TFrmApoio* f = novoCliente();
             // Eleven digits make it a CPF, a person's document, so the missing birth date stops
             // the save and the party is not written.
             basico(f, "PESSOA", "98765432100");
             return f;
         },
         "Informe a data de nascimento.", "select count(*) from par where pardes = 'PESSOA'", "0"},
        {"a CNPJ never needs one",
         [&] {
             TFrmApoio* f = novoCliente();
             // With fourteen digits it is a company's document: the same missing birth date is
             // accepted although the rule is still on.
             basico(f, "EMPRESA", "11444777000242");
             return f;
         },
         "", "select count(*) from par join cli on cliparcod = parcod where pardes = 'EMPRESA'", "1"},
        {"a state registration holding a quote is matched as text",
         [&] {
             sql("update conf set conf_clidtnasc_required = 'N'");
             TFrmApoio* f = novoCliente();
             // No document is given, so only the state registration can match party 81. The count
             // stays at 1, that party's own row, and the quote must not break the query.
             basico(f, "OUTRAS ASPAS", "");
             f->QueryPar[u"parierg"].SetAsString(QStringLiteral("12'3"));
             return f;
         },
         "Cliente já cadastrado!", "select count(*) from par where parierg = '12''3'", "1"},
        {"a supplier made client \"P\" at once",
         [&] {
             TFrmApoio* f = novoCliente();
             // Queued before the document is typed, because setting the field is what opens the
             // list. The document is typed with its punctuation and still finds party 70, which is
             // stored with digits only.
             respostas.ResponderDialogo(EscolherNaLista("Código", {70}));
             f->QueryPar[u"parcnpjcpf"].SetAsString(QStringLiteral("11.222.333/0001-81"));
             // Made before anything is saved; the party shown is the supplier.
             EXPECT_EQ(valor("select clista || ':' || cli_av_codigo || ':' || cli_cg_codigo from cli where cliparcod = 70"),
                       u"P:1:1");
             // The insert started by novoCliente() is gone: the form now shows party 70, an
             // existing row, and so it is not being edited. Running the creation a second time
             // below must neither fail nor add a row, hence the count of 1.
             EXPECT_EQ(f->QueryPar[u"parcod"].AsInteger(), 70);
             EXPECT_FALSE(f->QueryPar.IsEditing());
             // A second desk choosing the same supplier finds the row made.
             GarantirClienteApoio(70);
             return f;
         },
         "", "select count(*) from cli where cliparcod = 70", "1"},
        {"a client past the prospect area: the state registration checked for its state",
         [&] {
             // Area 2 takes the client out of the prospects, for whom "XYZ" was accepted above.
             // The area is left so for the next case, which needs the same stricter rules.
             sql("update cli set cli_av_codigo = 2 where cliparcod = 50; update par set parierg = '' where parcod = 50");
             TFrmApoio* f = novoPedido();
             semPedido(f);
             clicar(f, "tbclialterar");
             f->QueryPar[u"parierg"].SetAsString(QStringLiteral("123"));
             return f;
         },
         "Inscrição Estadual Inválida para o estado RO", "select count(*) from par where parcod = 50 and parierg = '123'", "0"},
        {"then its trade name",
         [&] {
             TFrmApoio* f = novoPedido();
             semPedido(f);
             clicar(f, "tbclialterar");
             // ISENTO gets past the check of the registration, so the save reaches the next rule,
             // the trade name. Nothing is written: the registration is still not ISENTO in the
             // table.
             f->QueryPar[u"parierg"].SetAsString(QStringLiteral("ISENTO"));
             f->QueryPar[u"parfan"].Clear();
             return f;
         },
         "INFORME O NOME FANTASIA DO CLIENTE!", "select count(*) from par where parcod = 50 and parierg = 'ISENTO'", "0"},
        {"references after 2, the portfolio seller the user",
         [&] {
             // Back in area 1 the stricter rules no longer stop the save. The seller is set to 0,
             // and the ":2" at the end of the expected text shows the user put in its place.
             sql("update cli set clircaparcod = 0, cli_av_codigo = 1 where cliparcod = 50");
             TFrmApoio* f = novoPedido();
             semPedido(f);
             clicar(f, "tbclialterar");
             // No code is typed for the two references. With 1 and 2 taken they must come out as 3
             // and 4, in the order they were added.
             for (const char* contato : {"MERCADO", "PADARIA"}) {
                 f->QueryCliR.Append();
                 f->QueryCliR[u"clirtipo"].SetAsString(QStringLiteral("C"));
                 f->QueryCliR[u"clircontato"].SetAsString(QString::fromLatin1(contato));
                 f->QueryCliR[u"clirfone"].SetAsString(QStringLiteral("333"));
                 f->QueryCliR.Post();
             }
             return f;
         },
         "",
         "select string_agg(clircod || clirtipo || clircontato, ',' order by clircod) || ':' || (select clircaparcod "
         "from cli where cliparcod = 50) from clir where clircliparcod = 50",
         "1CLOJA A,2PVIZINHO,3CMERCADO,4CPADARIA:2"},
        {"the portfolio seller becomes the order's",
         [&] {
             // The client belongs to seller 60 and the order is given 61 on purpose. Opening the
             // client's record for alteration brings it into the save, and the order is then
             // stored with 60.
             sql("update cli set clircaparcod = 60 where cliparcod = 50");
             TFrmApoio* f = novoPedido();
             f->QueryPV[u"pvparcod"].SetAsInteger(61);
             f->QueryPV[u"pvtccod"].SetAsInteger(1);
             produto(f, "C.B.", "7893000");
             confirmar(f, "1");
             clicar(f, "tbclialterar");
             return f;
         },
         "Pedido Gravado com Sucesso", "select pvparcod from pv where pvcliparcod = 50", "60"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Drops the messages and dialogs of the case before, so the first message and the check
        // for no dialogs concern this case alone.
        respostas.Limpar();
        TFrmApoio* f = c.passos();
        atendimento(f, "Realizada");
        f->tbGravarClick();
        EXPECT_EQ(respostas.TextosMensagens().value(0), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(valor(QString::fromUtf8(c.consulta)), QString::fromUtf8(c.esperado));
        // The success text is a message too, but after it nothing is left in edit. Only a refusal
        // must keep the record open with what was typed.
        if (*c.mensagem && QByteArray(c.mensagem) != "Pedido Gravado com Sucesso") {
            EXPECT_TRUE(f->QueryPar.IsEditing()); // still typed, to be corrected
        }
        // Only what the save left open is cancelled, since a case that succeeded has already
        // closed its datasets. The client row goes before the party it belongs to.
        if (f->QueryPV.IsEditing())
            f->CancelarPedido();
        if (f->QueryPar.IsEditing()) {
            f->QueryCli.Cancel();
            f->QueryPar.Cancel();
        }
        // Takes the "being altered" mark off client 50, whether or not this case set it, so the
        // next case can open the same record.
        MarcarRegistroEmAlteracao(false, QStringLiteral("cliente"), 50);
        delete f;
    }
    // A new party's code: the sequence's number with its two check digits.
    const int codigo = valor("select parcod from par where pardes = 'NOVO'").toInt();
    // Dividing by 100 drops the last two digits, the check digits. Adding them again to the
    // sequence number that remains must give back the very code stored.
    EXPECT_EQ(AcrescentarDigitosModulo11(codigo / 100), codigo);
}

// The visit lists: the user's own visits only, the prospects of area 1, a pending visit served as an attendance
// (an external one asked first), a served visit rescheduled, and an attempt on a client that has an open visit.
TEST_F(AtendimentoApoioTest, TheVisitListsAndTheirAttendances)
{
    respostas.AceitarAvisos();
    // One pending visit each: clients 50, 52 and 53 for the user 2, and 51 for seller 60. Party 52
    // is inactive, and client 50 is the only external one ('E') and the only one with a city.
    // Client 51 also has a visit already realised by 60.
    sql("insert into par (parcod, pardes, parcnpjcpf, parsit) values (51, 'PROSPECT', '', 'A'), "
        "  (52, 'PROSPECT INATIVO', '', 'I'), (53, 'ATIVO', '', 'A');"
        "insert into cli (cliparcod, cli_av_codigo) values (51, 1), (52, 1), (53, 2);"
        "update cli set cli_av_codigo = 2 where cliparcod = 50;"
        "insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_cod_vendedor, visitas_nat, "
        "  visitas_tipo) values (50, now(), 2, 'E', 'R'), (51, now(), 60, 'I', 'N'), (52, now(), 2, 'I', 'N'),"
        "  (53, now(), 2, 'I', 'N');"
        "insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_data_realizacao, "
        "  visitas_cod_vendedor, visitas_cod_vendedor_realizou) values (51, now(), now(), 60, 60)");
    // Kept now, while client 50 has a single visit; the cases below move the list's cursor and add
    // an order to it.
    const int externa = valor("select visitas_cod from visitas where visitas_cliparcod = 50").toInt();
    TFrmApoio* f = abrir<TFrmApoio>("frmapoio");
    // Each list has its own combo and filter, picked by comparing addresses. Index 0 asks for
    // pending visits and 1 for realised ones. The filter is run again every time, so data changed
    // by an earlier case is seen.
    const auto listar = [&](TQuery& lista, bool realizadas) {
        (&lista == &f->QVisitas ? f->ComboSitVisitas : f->ComboSitProspect)->setCurrentIndex(realizadas ? 1 : 0);
        if (&lista == &f->QVisitas)
            f->FiltrarVisitas();
        else
            f->FiltrarProspects();
        return codigos(lista, u"cliente");
    };
    struct Caso {
        const char* nome;
        std::function<QString()> resultado;
        const char* esperado;
    } casos[] = {
        {"the user's pending visits, never another seller's", [&] { return listar(f->QVisitas, false); }, "53,50,52"},
        {"a city of the filter", [&] {
             // Only client 50 was given this city. The edit is cleared afterwards, as the form and
             // its filters are shared by all the cases.
             f->EditCidadeVisitas->setText(QString::number(m_municipio));
             const QString r = listar(f->QVisitas, false);
             f->EditCidadeVisitas->clear();
             return r;
         }, "50"},
        {"the user realised none", [&] { return listar(f->QVisitas, true); }, ""},
        {"a range that ended yesterday", [&] {
             // All the visits were scheduled for today, so an end date of yesterday leaves none.
             // Today is put back for the cases below.
             f->DataVisitasFim->setDate(QDate::currentDate().addDays(-1));
             const QString r = listar(f->QVisitas, false);
             f->DataVisitasFim->setDate(QDate::currentDate());
             return r;
         }, ""},
        {"the prospects of one seller: scheduled for him, or realised by him", [&] {
             // Items start with the seller's code, and the blank after "60" keeps a code such as
             // 600 from matching.
             for (int i = 0; i < f->CBVendedorProspect->count(); ++i)
                 if (f->CBVendedorProspect->itemText(i).trimmed().startsWith(u"60 "))
                     f->CBVendedorProspect->setCurrentIndex(i);
             // Needed because index 0, every seller, would also give "51/51": without this check a
             // seller missing from the combo would pass unnoticed.
             EXPECT_GT(f->CBVendedorProspect->currentIndex(), 0);
             const QString r = listar(f->QProspect, false) + '/' + listar(f->QProspect, true);
             f->CBVendedorProspect->setCurrentIndex(0);
             return r;
         }, "51/51"},
        {"the prospects: active clients of area 1", [&] { return listar(f->QProspect, false); }, "51"},
        {"the prospects realised", [&] { return listar(f->QProspect, true) + ':' + f->LabelTotalProspect->text(); },
         "51:Total de visitas: 1"},
        {"a realised list serves nothing", [&] {
             listar(f->QVisitas, true);
             return QString::number(f->MenuVisitaDisponivel(f->QVisitas));
         }, "0"},
        {"an external visit is asked first: No serves nothing",
         [&] {
             listar(f->QVisitas, false);
             EXPECT_TRUE(f->QVisitas.Locate(QStringLiteral("cliente"), 50));
             respostas.Limpar();
             // The No answers the question asked for an external visit. VisitaEmAtendimento must
             // stay 0, the value for no visit being served.
             respostas.Responder(mrNo);
             f->RealizarVisita1Click(f->QVisitas);
             return respostas.TextosMensagens().join(u'|') + ':' + QString::number(f->VisitaEmAtendimento);
         },
         "Este atendimento é externo! Deseja realmente realizar esta visita?:0"},
        {"an external visit served: its order says so",
         [&] {
             sql("insert into visita_comentario (vc_visitas_cod, vc_comentario) select visitas_cod, 'LEVAR CATALOGO' "
                 "from visitas where visitas_cliparcod = 50");
             respostas.Responder(mrYes);
             f->RealizarVisita1Click(f->QVisitas);
             EXPECT_EQ(f->VisitaEmAtendimento, externa);
             EXPECT_EQ(f->MemoComentarioVisita->toPlainText(), u"LEVAR CATALOGO"); // "Comentários desta Visita"
             EXPECT_EQ(f->QueryPar[u"parcod"].AsInteger(), 50);
             // The visit fixes the client, so neither a new one nor another may be chosen during
             // this attendance.
             EXPECT_FALSE(f->tbclinovo->isEnabled());
             EXPECT_FALSE(f->tbclibuscar->isEnabled());
             // This attendance comes from the list and not from novoPedido(), so the seller, the
             // plan, the collection type and the price column are given here, before a product is
             // looked up.
             f->QueryPV[u"pvparcod"].SetAsInteger(60);
             f->QueryPV[u"pvppcod"].SetAsInteger(1);
             f->QueryPV[u"pvtccod"].SetAsInteger(1);
             f->ColunaPrecoPlano = 3;
             produto(f, "C.B.", "7893000");
             confirmar(f, "1");
             atendimento(f, "Realizada");
             f->tbGravarClick();
             // Reads in order: the visit has its realised date, it points at the order just saved,
             // that order is marked external, and the client's last visit is this one. The final 0
             // shows the form no longer serving any.
             return valor("select (visitas_data_realizacao is not null) || ':' || (visitas_cod_pedido = pvcod) || ':' "
                          "|| pv_rca_externo || ':' || ((select cli_id_ult_visita from cli where cliparcod = 50) = "
                          "visitas_cod) from visitas join pv on pvcliparcod = visitas_cliparcod where visitas_cod = "
                          + QString::number(externa))
                    + ':' + QString::number(f->VisitaEmAtendimento);
         },
         "true:true:S:true:0"},
        {"a served visit rescheduled: the same visit, a new date and text",
         [&] {
             listar(f->QVisitas, false);
             EXPECT_TRUE(f->QVisitas.Locate(QStringLiteral("cliente"), 53));
             // Remembered to prove further down that the client's last visit is this same row and
             // not a copy.
             const int visita = f->QVisitas[u"visitas_cod"].AsInteger();
             f->RealizarVisita1Click(f->QVisitas);
             semPedido(f);
             atendimento(f, "Reagendar");
             respostas.Limpar();
             // Queued before the save, because choosing "Reagendar" makes the save open the
             // scheduling dialog.
             respostas.ResponderDialogo(agendar(3, "VOLTAR SEXTA"));
             f->tbGravarClick();
             EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join(u'|').toStdString();
             // One row in all and no realised date: the visit was moved three days ahead, not
             // closed and replaced. count() over the date skips nulls, which gives the 0.
             return valor("select count(*) || ':' || max(visitas_obs) || ':' || (max(visitas_data_agendamento)::date - "
                          "current_date) || ':' || count(visitas_data_realizacao) from visitas where "
                          "visitas_cliparcod = 53")
                    + ':' + QString::number(visita == valor("select cli_id_ult_visita from cli where cliparcod = 53").toInt());
         },
         "1:VOLTAR SEXTA:3:0:1"},
        {"an attempt on a client with an open visit: recorded, told, nothing scheduled",
         [&] {
             respostas.Limpar();
             clicar(f, "tbNovo");
             // Client 53 still has the visit rescheduled by the case before, and that is the open
             // visit this attempt runs into. No scheduling reply is queued: the notice has to come
             // in place of the dialog.
             respostas.ResponderDialogo(escolherNaLista("parcod", 53));
             clicar(f, "tbclibuscar");
             atendimento(f, "Tentativa");
             f->tbGravarClick();
             return respostas.TextosMensagens().join(u'|') + ':'
                    + valor("select count(*) filter (where visitas_data_realizacao is null) || ':' || count(*) filter "
                            "(where visitas_tentativa = 'S') from visitas where visitas_cliparcod = 53");
         },
         "Novo Agendamento não poderá ser lançado porque este cliente já possui visita em aberto.:1:1"},
        {"a prospect's visit served, then the attendance given up with Esc",
         [&] {
             // One pending prospect is left, client 51, so the cursor stands on it even after the
             // list was walked to its end.
             listar(f->QProspect, false);
             f->RealizarVisita1Click(f->QProspect);
             // Noted before Esc, which puts VisitaEmAtendimento back to 0. The Yes queued next
             // confirms giving the attendance up.
             const QString servida = QString::number(f->VisitaEmAtendimento == f->QProspect[u"visitas_cod"].AsInteger())
                                     + ':' + f->QueryPar[u"parcod"].AsString();
             respostas.Responder(mrYes);
             int tecla = Qt::Key_Escape;
             f->FormKeyDown(tecla, Qt::NoModifier);
             return servida + ':' + QString::number(f->VisitaEmAtendimento) + ':'
                    + QString::number(f->QueryPV.IsEditing());
         },
         "1:51:0:0"},
    };
    // All the cases work on one form, so dates, combos and the visit being served carry over from
    // one to the next.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.resultado(), QString::fromUtf8(c.esperado));
    }
    delete f;
}

// Two desks attend one client at once: neither waits on the other's dialog, and the open-visit key leaves one open
// visit. Then a visit write refused by the database takes the client record, the order and its reservation with it.
TEST_F(AtendimentoApoioTest, TwoDesksAndAFailedVisit)
{
    respostas.AceitarAvisos();
    TDatabase outra;
    outra.Open(params());
    // Both desks run in this one thread. If the first held a lock while its dialog is open, the
    // second would wait for a reply that can never come; after three seconds the timeout turns
    // that wait into an error the test can report.
    ExecutarComando(outra, QStringLiteral("set lock_timeout = '3s'"), QVariantList{});
    TFrmApoio* f = novoPedido();
    semPedido(f);
    clicar(f, "tbclialterar");
    f->QueryCli[u"clicontato"].SetAsString(QStringLiteral("JOAO"));
    atendimento(f, "Tentativa");
    QString outraMesa;
    // While this desk's dialog is open, the other desk saves its attendance of the same client.
    respostas.ResponderDialogo([&](QWidget& w) {
        // Keeps the text of an error raised by the other desk; it must stay empty, which is
        // checked after the save.
        outraMesa = Recusa([&] {
            TControleTransacao::Executar(outra, [&] {
                TVisitasAtendimentoApoio v;
                v.Cliente = 50;
                v.Usuario = 60;
                v.Status = QStringLiteral("Tentativa");
                v.Atendimento = QStringLiteral("P");
                TAgendamentoVisita a;
                a.Cliente = 50;
                a.Vendedor = 60;
                a.Data = QDateTime::currentDateTime().addDays(2);
                v.Proxima = a;
                EXPECT_TRUE(GravarVisitasAtendimentoApoio(outra, v));
            });
        });
        // Only now is this desk's own dialog answered, for tomorrow, so its open visit comes
        // second and has to give way.
        return agendar(1, "RETORNAR")(w);
    });
    f->tbGravarClick();
    EXPECT_EQ(outraMesa, "");
    EXPECT_EQ(respostas.TextosMensagens().value(0), QString::fromUtf8(kVisitaEmAberto));
    // Of the three rows, two are the desks' attempts and one is the open visit. Losing the
    // scheduling does not undo the rest: this desk's attempt and the contact JOAO are saved.
    EXPECT_EQ(valor("select count(*) filter (where visitas_data_realizacao is null) || ':' || count(*) || ':' || "
                    "(select clicontato from cli where cliparcod = 50) from visitas where visitas_cliparcod = 50"),
              u"1:3:JOAO");
    // The open visit belongs to seller 60, the desk that committed first.
    EXPECT_EQ(valor("select visitas_cod_vendedor from visitas where visitas_data_realizacao is null"), u"60");
    delete f;

    // The plan's question, asked before the transaction: No writes nothing and leaves the order typed.
    respostas.Limpar();
    f = novoPedido();
    f->QueryPV[u"pvtccod"].SetAsInteger(1);
    produto(f, "C.B.", "7893000");
    confirmar(f, "1");
    atendimento(f, "Realizada");
    // With the warning switched on, the client's own plan 2 differs from the plan of the order,
    // which brings up the question at the save.
    sql("update conf set conf_emi_msg_pp_dife = 'S'; update cli set cli_plano_pagamento = 2 where cliparcod = 50");
    const QString pedidos = valor("select count(*) from pv");
    respostas.Responder(mrNo);
    f->tbGravarClick();
    EXPECT_TRUE(respostas.TextosMensagens().join(u'|').contains(u"não é o plano de pagamento máximo"))
        << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(valor("select count(*) from pv"), pedidos);
    EXPECT_TRUE(f->QueryPV.IsEditing());
    f->CancelarPedido();
    delete f;
    // Switched off again, or the same question would come up in the save below and hide the
    // failure it is meant to reach.
    sql("update conf set conf_emi_msg_pp_dife = 'N'");

    // A visit insert refused by the database: no client, order or stock change stays.
    sql("delete from visitas; update cli set cli_av_codigo = 1, cli_cg_codigo = 1 where cliparcod = 50;"
        "create function f_recusar_visita() returns trigger language plpgsql as $$ begin raise exception "
        "'visita recusada'; end $$;"
        "create trigger recusar_visita before insert on visitas for each row execute function f_recusar_visita()");
    // One text holds the orders, the reserved stock, the parties and the client's area and
    // contact, to be compared whole. coalesce keeps a null contact from making the entire text
    // null, and trim_scale keeps 5.00 and 5 from differing.
    const QString antes = valor("select (select count(*) from pv) || ':' || (select trim_scale(sum(estqtderes)) from "
                                "est) || ':' || (select count(*) from par) || ':' || (select cli_av_codigo || "
                                "coalesce(clicontato, '') from cli where cliparcod = 50)");
    respostas.Limpar();
    f = novoPedido();
    // The situation is found by its code, so the test does not depend on its position in the
    // combo.
    f->CBSituacao->setCurrentIndex(f->LocalizarSituacao(QStringLiteral("AA")));
    f->QueryPV[u"pvtccod"].SetAsInteger(1);
    produto(f, "C.B.", "7893000");
    confirmar(f, "2");
    clicar(f, "tbclialterar");
    f->QueryCli[u"clicontato"].SetAsString(QStringLiteral("MARIA"));
    atendimento(f, "Realizada");
    f->tbGravarClick();
    EXPECT_TRUE(respostas.TextosMensagens().join(u'|').contains(u"visita recusada"));
    // The same query as before the save: no order, no reservation of the 2 units and no contact
    // MARIA may remain.
    EXPECT_EQ(valor("select (select count(*) from pv) || ':' || (select trim_scale(sum(estqtderes)) from est) || ':' "
                    "|| (select count(*) from par) || ':' || (select cli_av_codigo || coalesce(clicontato, '') from "
                    "cli where cliparcod = 50)"),
              antes);
    // Still typed as it was, to be saved again.
    EXPECT_TRUE(f->QueryPV.IsEditing());
    // After the rollback the datasets must still be in edit with the typed values, otherwise a
    // second save would have nothing to write.
    EXPECT_TRUE(f->QueryCli.IsEditing());
    EXPECT_EQ(f->QueryCli[u"clicontato"].AsString(), u"MARIA");
    f->CancelarPedido();
    f->QueryCli.Cancel();
    f->QueryPar.Cancel();
    delete f;
}


// The client's visit history: its realised visits newest first, the selected one's text and comments (newest first,
// an author fitted beside its date, none for a comment without one); the record's memo written when it changed, and
// a saved client's valid document kept as it is.
TEST_F(AtendimentoApoioTest, TheClientsVisitsCommentsAndMemos)
{
    respostas.AceitarAvisos();
    // PRIMEIRA was realised yesterday by seller 60 and SEGUNDA today by user 2. The third visit
    // has no realised date and must be missing from the history. The null visitas_tentativa of
    // PRIMEIRA has to read "Não".
    sql("insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_data_realizacao, "
        "  visitas_cod_vendedor, visitas_cod_vendedor_realizou, visitas_obs, visitas_nat, visitas_tentativa) values "
        "  (50, now() - interval '2 days', now() - interval '1 day', 60, 60, 'PRIMEIRA', 'E', null),"
        "  (50, now() - interval '1 day', now(), 2, 2, 'SEGUNDA', 'I', 'S');"
        "insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_cod_vendedor) values (50, now(), 2)");
    // The first comment carries fixed dates for both question and answer, so the labels can be
    // compared as whole texts. The second has neither author nor date and, being the latest added,
    // must come first.
    sql("insert into visita_comentario (vc_visitas_cod, vc_comentario, vc_c_usuparcod, vc_c_data, vc_resposta, "
        "  vc_r_usuparcod, vc_r_data) select visitas_cod, 'VER PRECO', 2, '2026-01-05 10:00', 'OK', 60, "
        "  '2026-01-06 11:00' from visitas where visitas_obs = 'SEGUNDA';"
        "insert into visita_comentario (vc_visitas_cod, vc_comentario) select visitas_cod, 'SEM AUTOR' from visitas "
        "  where visitas_obs = 'SEGUNDA'");
    TFrmApoio* f = novoPedido();
    QStringList historico;
    for (f->QueryVisita.First(); !f->QueryVisita.Eof(); f->QueryVisita.Next())
        historico << f->QueryVisita[u"visitas_obs"].AsString() + '/' + f->QueryVisita[u"natureza"].AsString() + '/'
                         + f->QueryVisita[u"tentativa"].AsString();
    EXPECT_EQ(historico.join(u','), u"SEGUNDA/Interna/Sim,PRIMEIRA/Externa/Não");
    // The loop left the cursor at the end. Returning to the first visit also reloads its text and
    // its comments, which follow the selected row.
    f->QueryVisita.First();
    EXPECT_EQ(f->MemoObsVisitaCli->toPlainText(), u"SEGUNDA");
    EXPECT_EQ(f->QComentarios.RecordCount(), 2);
    EXPECT_EQ(f->MemoComentario->toPlainText() + '|' + f->LabelAutorComentario->text(), u"SEM AUTOR|");
    f->QComentarios.Next();
    // The author's name is cut or padded to 13 characters and then comes a blank and the date.
    // "RCA" gets ten blanks of padding, so eleven stand between it and 06/01/2026 in the answer's
    // label.
    EXPECT_EQ(f->MemoComentario->toPlainText() + '|' + f->LabelAutorComentario->text(),
              QStringLiteral("VER PRECO|De: ") + valor("select rpad(left(pardes, 13), 13) from par where parcod = 2")
                  + QStringLiteral(" 05/01/2026"));
    EXPECT_EQ(f->MemoResposta->toPlainText() + '|' + f->LabelAutorResposta->text(), u"OK|De: RCA           06/01/2026");
    f->QueryVisita.Next();
    // PRIMEIRA has no comments, so a count of 0 shows the comment list following the visit instead
    // of keeping the two rows of SEGUNDA.
    EXPECT_EQ(f->MemoObsVisitaCli->toPlainText() + ':' + QString::number(f->QComentarios.RecordCount()), u"PRIMEIRA:0");

    // The record altered: the document is kept, the observation memo written, the other two left alone.
    semPedido(f);
    EXPECT_TRUE(f->MemoObsCli->isReadOnly());
    // An alteration cancelled: what was typed in the memo is dropped, not written by the next save.
    clicar(f, "tbclialterar");
    // Goes into the edit box and not into a dataset field, so cancelling the dataset alone would
    // leave the text there.
    f->MemoObsCli->setPlainText(QStringLiteral("DIGITADO E CANCELADO"));
    {
        const int pagina = f->PageControlPrincipal->currentIndex();
        // Esc acts according to the page shown: here it must cancel the alteration of the client,
        // while the attendance goes on. The page is put back afterwards.
        f->PageControlPrincipal->setCurrentIndex(0); // the client's page
        respostas.Responder(mrYes);
        int tecla = Qt::Key_Escape;
        f->FormKeyDown(tecla, Qt::NoModifier);
        f->PageControlPrincipal->setCurrentIndex(pagina);
    }
    EXPECT_EQ(f->MemoObsCli->toPlainText(), valor("select coalesce(cliobs, '') from cli where cliparcod = 50"));
    clicar(f, "tbclialterar");
    // Client 50 already has a valid document saved, so it is locked even during an alteration,
    // while the memo opens for typing.
    EXPECT_TRUE(f->QueryPar[u"parcnpjcpf"].ReadOnly());
    EXPECT_FALSE(f->MemoObsCli->isReadOnly());
    f->MemoObsCli->setPlainText(QStringLiteral("CLIENTE NOVO NA PRACA"));
    atendimento(f, "Realizada");
    f->tbGravarClick();
    // The '-' stands for a null clirefent: a memo nobody changed must not be written, not even as
    // an empty text.
    EXPECT_EQ(valor("select cliobs || ':' || coalesce(clirefent, '-') from cli where cliparcod = 50"),
              u"CLIENTE NOVO NA PRACA:-")
        << respostas.TextosMensagens().join(u'|').toStdString();
    delete f;
}

// The record's side rows: a bank reference keyed from its sequence, a reference deleted only after a Yes, the
// satisfaction stored as its index, the read-only lists of "Gerencial"; and a list searched by a column's title.
TEST_F(AtendimentoApoioTest, TheClientsSideRowsAndAListSearch)
{
    respostas.AceitarAvisos();
    // One row for each side list of client 50, so each expected text is a single value. Client 51,
    // BAR DO ZE, is there only to be found by the search in the visit list.
    sql("insert into ban (bancod, bandes) values (1, 'BANCO UM') on conflict do nothing;"
        "insert into pcred (pcredcod, pcreddes) values (1, 'SPC') on conflict do nothing;"
        "insert into clipcred (clipcredcliparcod, clipcredpcredcod, clipcredobs) values (50, 1, 'CONSULTADO');"
        "insert into clirca (clircacliparcod, clircarcaparcod) values (50, 60);"
        "insert into clir (clircliparcod, clircod, clirtipo, clircontato, clirfone) values (50, 1, 'C', 'LOJA A', '1');"
        "insert into par (parcod, pardes, parcnpjcpf, parsit) values (51, 'BAR DO ZE', '', 'A');"
        "insert into cli (cliparcod) values (51);"
        "insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_cod_vendedor) values "
        "  (50, now(), 2), (51, now(), 2)");
    TFrmApoio* f = novoPedido();
    EXPECT_EQ(codigos(f->QueryCliTC, u"tcdes") + '|' + codigos(f->QueryCliRCA, u"pardes") + '|'
                  + codigos(f->QueryCliPCred, u"pcreddes") + ' ' + codigos(f->QueryCliPCred, u"obs"),
              u"CARTEIRA|RCA|SPC CONSULTADO");
    semPedido(f);
    // Not while the record is shown only.
    EXPECT_THROW(f->QueryCliBan.Append(), EAbort);
    EXPECT_FALSE(f->QueryCliBan.IsEditing());
    clicar(f, "tbclialterar");
    f->QueryCliBan.Append();
    // Only the bank and the branch are typed; the row's key and its client are left for the form
    // to fill in.
    f->QueryCliBan[u"clibanbancod"].SetAsInteger(1);
    f->QueryCliBan[u"clibanag"].SetAsString(QStringLiteral("0001"));
    f->QueryCliBan.Post();
    // The No answers the confirmation of the delete, which then ends in EAbort with the row still
    // there.
    respostas.Responder(mrNo);
    EXPECT_THROW(f->QueryCliR.Delete(), EAbort);
    EXPECT_EQ(f->QueryCliR.RecordCount(), 1);
    f->CBSatisfacao->setCurrentIndex(2);
    atendimento(f, "Realizada");
    f->tbGravarClick();
    // Reads in order: the key equals the sequence's last value, the client was filled in as 50,
    // the branch is as typed, the reference refused for deletion remains, and the satisfaction is
    // the index 2 of the combo.
    EXPECT_EQ(valor("select (clibanid = (select last_value from seq_cliban)) || ':' || clibancliparcod || ':' || clibanag || ':' || "
                    "(select count(*) from clir where clircliparcod = 50) || ':' || (select cli_satisfacao from cli "
                    "where cliparcod = 50) from cliban"),
              u"true:50:0001:1:2")
        << respostas.TextosMensagens().join(u'|').toStdString();

    // "Razao" searched in lower case finds the row in upper case; a text no row starts with is told.
    f->FiltrarVisitas();
    TColumn* razao = f->DBGridVisitas->ColumnByFieldName(QStringLiteral("razao"));
    ASSERT_NE(razao, nullptr);
    f->QVisitas.First();
    respostas.ResponderTexto(QStringLiteral("bar"));
    f->DBGridVisitasTitleClick(*f->DBGridVisitas, *razao);
    EXPECT_EQ(f->QVisitas[u"cliente"].AsInteger(), 51);
    respostas.Limpar();
    // No name starts with this text, so the search must say so instead of moving on in silence.
    respostas.ResponderTexto(QStringLiteral("xyz"));
    f->DBGridVisitasTitleClick(*f->DBGridVisitas, *razao);
    EXPECT_EQ(respostas.TextosMensagens().value(0), u"Registro não encontrado.");
    delete f;
}

// The bank references' grid: the bank code typed is checked on leaving its column and names the bank; a space there
// lists the banks, and is typed nowhere in the grid; Enter moves on to the next column.
TEST_F(AtendimentoApoioTest, TheBankReferenceGridLooksTheBankUp)
{
    respostas.AceitarAvisos();
    sql("insert into ban (bancod, bandes) values (1, 'BANCO UM'), (2, 'BANCO DOIS') on conflict do nothing");
    TFrmApoio* f = novoPedido();
    semPedido(f);
    clicar(f, "tbclialterar");
    TDBGrid* g = f->DBGridBan;
    TColumn* codigo = g->ColumnByFieldName(QStringLiteral("clibanbancod"));
    ASSERT_NE(codigo, nullptr);
    f->QueryCliBan.Append();
    // The handlers work on the selected column, so it is chosen before they are called. OnColEnter
    // may be unassigned and is tested first.
    g->SetSelectedIndex(codigo->Index());
    if (g->OnColEnter)
        g->OnColEnter(*g);
    f->QueryCliBan[u"clibanbancod"].SetAsInteger(2);
    // Called directly, as no focus moves in the test. Leaving the column is what checks code 2 and
    // fills in the bank's name.
    g->OnColExit(*g);
    EXPECT_EQ(f->QueryCliBan[u"bandes"].AsString(), u"BANCO DOIS");
    // A space in the code's column opens the banks' list; the row chosen fills code and name.
    QStringList oferecidos;
    respostas.ResponderDialogo([&oferecidos](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        // Walks the whole list before choosing, so its order is checked too: by name, with DOIS
        // before UM, although the codes run the other way.
        for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
            oferecidos << l.QueryLoc.Fields(1).AsString();
        EXPECT_TRUE(l.QueryLoc.Locate(l.QueryLoc.Fields(0).FieldName(), 1));
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    QChar espaco(u' ');
    // The handler gets the character by reference and sets it to null once it has dealt with it,
    // so the grid does not type it as well. A null afterwards means the space was consumed.
    TEventosControle::De(g)->OnKeyPress(g, espaco);
    EXPECT_TRUE(espaco.isNull());
    EXPECT_EQ(oferecidos, (QStringList{"BANCO DOIS", "BANCO UM"}));
    EXPECT_EQ(f->QueryCliBan[u"clibanbancod"].AsInteger(), 1);
    EXPECT_EQ(f->QueryCliBan[u"bandes"].AsString(), u"BANCO UM");
    // Elsewhere a space is swallowed; Enter goes to the next column.
    TColumn* agencia = g->ColumnByFieldName(QStringLiteral("clibanag"));
    g->SetSelectedIndex(agencia->Index());
    espaco = u' ';
    TEventosControle::De(g)->OnKeyPress(g, espaco);
    EXPECT_TRUE(espaco.isNull());
    // 13 is the code of Enter. Like the space it goes to the handler, and the selection must pass
    // from clibanag to clibancc.
    QChar enter(13);
    TEventosControle::De(g)->OnKeyPress(g, enter);
    EXPECT_EQ(g->SelectedColumn()->FieldName, u"clibancc");
    f->QueryCliBan.Cancel();
    delete f;
}

// The references' "Tipo" is chosen from "C - Comercial" / "P - Pessoal"; the first letter is stored, and a stored
// letter shows its item.
TEST_F(AtendimentoApoioTest, TheReferenceKindIsAPickList)
{
    respostas.AceitarAvisos();
    sql("insert into clir (clircliparcod, clircod, clirtipo, clircontato, clirfone) values (50, 1, 'C', 'LOJA A', '1')");
    TFrmApoio* f = novoPedido();
    semPedido(f);
    clicar(f, "tbclialterar");
    TDBGrid* g = f->DBGridRef;
    TColumn* tipo = g->ColumnByFieldName(QStringLiteral("clirtipo"));
    ASSERT_NE(tipo, nullptr);
    EXPECT_EQ(tipo->PickList, (QStringList{"C - Comercial", "P - Pessoal"}));
    // ASSERT, because the cell below needs a first row to exist.
    ASSERT_EQ(f->QueryCliR.RecordCount(), 1);
    f->QueryCliR.First();
    const QModelIndex celula = g->model()->index(0, tipo->Index());
    ASSERT_TRUE(celula.isValid());
    // Asks the grid's delegate for the editor of this very cell, as the view does when editing
    // starts. It is made without a parent, so the unique_ptr has to free it.
    std::unique_ptr<QWidget> editor(g->itemDelegate()->createEditor(nullptr, QStyleOptionViewItem(), celula));
    auto* lista = qobject_cast<QComboBox*>(editor.get());
    ASSERT_NE(lista, nullptr);
    // From storage to screen: the stored "C" must select the item that begins with that letter.
    g->itemDelegate()->setEditorData(lista, celula);
    EXPECT_EQ(lista->currentText(), u"C - Comercial");
    // The dataset must be in edit before the delegate writes the choice back into its field.
    f->QueryCliR.Edit();
    lista->setCurrentIndex(1);
    g->itemDelegate()->setModelData(lista, g->model(), celula);
    // Only the first letter of "P - Pessoal" is stored, and loading the editor again from it must
    // return to the full item.
    EXPECT_EQ(f->QueryCliR[u"clirtipo"].AsString(), u"P");
    g->itemDelegate()->setEditorData(lista, celula);
    EXPECT_EQ(lista->currentText(), u"P - Pessoal");
    f->QueryCliR.Cancel();
    delete f;
}

// The pictures of the desk's client pages and visit list (docs/serviceorders.md).
class RetratoApoioTest : public AtendimentoApoioTest {
protected:
    // Fills in everything the pictures show for client 50 and adds two more clients with visits,
    // one and two hours later than the first so that the order of the list is fixed. The client is
    // then chosen through the search list, as in use.
    TFrmApoio* desk()
    {
        sql("update par set parfan = 'MERCADO CENTRAL', parierg = 'ISENTO', parrua = 'RUA DAS FLORES, 100', parbai = "
            "'CENTRO', parcep = '01001-000', parcel = '11999990000', paremail = 'compras@mercado.com.br' where parcod = 50;"
            "update cli set clicontato = 'JOANA', cliruaent = 'RUA DAS FLORES, 100', clibaient = 'CENTRO', clicepent = "
            "'01001-000', clifoneent = '1133330000', clicontent = 'PEDRO', cliruacob = 'AV. PAULISTA, 900', clibaicob = "
            "'BELA VISTA', clicepcob = '01310-100', clifonecob = '1144440000', cli_av_codigo = 2, cli_cg_codigo = 2, "
            "clircaparcod = 2 where cliparcod = 50;"
            "insert into clir (clircliparcod, clircod, clirtipo, clircontato, clirfone, clircel) values (50, 1, 'C', "
            "'ATACADO BOM PRECO', '1135550000', ''), (50, 2, 'P', 'MARIA SOUZA', '1136660000', '11988887777');"
            "insert into par (parcod, pardes, parcnpjcpf, parsit) values (51, 'PADARIA ESTRELA', '', 'A'),"
            "  (52, 'EMPORIO DO BAIRRO', '', 'A');"
            "insert into cli (cliparcod, cli_av_codigo, cli_cg_codigo, clircaparcod) values (51, 2, 2, 2), (52, 2, 2, 2);"
            "insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_cod_vendedor, visitas_nat, "
            "  visitas_tipo, visitas_obs) values (50, now(), 2, 'I', 'N', 'OFERECER A LINHA NOVA'),"
            "  (51, now() + interval '1 hour', 2, 'E', 'R', 'RETORNO DO ORCAMENTO'),"
            "  (52, now() + interval '2 hours', 2, 'I', 'P', 'CONFERIR A ENTREGA')");
        sql(QStringLiteral("update cli set climuncodent = %1, climuncodcob = %1 where cliparcod = 50")
                .arg(m_municipio)
                .toUtf8()
                .constData());
        TFrmApoio* f = abrir<TFrmApoio>("frmapoio");
        // A maximised window would not keep the size asked for, so its state is reset first; the
        // fixed size keeps the pictures comparable between runs.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1280, 720);
        clicar(f, "tbNovo");
        respostas.ResponderDialogo(escolherNaLista("parcod", 50));
        clicar(f, "tbclibuscar");
        return f;
    }
    // A member called sql hides every base function of that name, so the const char* form is
    // forwarded next to the one for QByteArray.
    void sql(const char* texto) { MesaApoioTest::sql(texto); }
    void sql(const QByteArray& texto) { MesaApoioTest::sql(texto.constData()); }
    // The name is read from the table because the city code is whichever is lowest there.
    QString cidade() { return valor(QStringLiteral("select mundes from mun where muncod = %1").arg(m_municipio)); }
};

TEST_F(RetratoApoioTest, TheClientRegisterPage)
{
    respostas.AceitarAvisos();
    TFrmApoio* f = desk();
    // Each pair names a component and the text it must show, so the picture is tied to loaded data
    // and not to an empty page.
    FotografarTela(f, {"PageControlCliente", 0,
                       {{"DBEditParDes", QStringLiteral("CLIENTE")}, {"DBEditParFan", QStringLiteral("MERCADO CENTRAL")},
                        {"EditMunParDes", cidade()}, {"DBEditContato", QStringLiteral("JOANA")},
                        {"EditAreaDes", QStringLiteral("ATIVO")}}});
    // tbNovo left an order being typed, and it is given up here so nothing of it is saved.
    f->CancelarPedido();
}

TEST_F(RetratoApoioTest, TheClientAddressPage)
{
    respostas.AceitarAvisos();
    TFrmApoio* f = desk();
    // The page is selected first, and the same index 1 is handed to the picture.
    f->PageControlCliente->setCurrentIndex(1);
    FotografarTela(f, {"PageControlCliente", 1,
                       {{"DBEditRuaEnt", QStringLiteral("RUA DAS FLORES, 100")},
                        {"DBEditRuaCob", QStringLiteral("AV. PAULISTA, 900")}, {"EditMunEntDes", cidade()}}});
    f->CancelarPedido();
}

TEST_F(RetratoApoioTest, TheUsersVisitList)
{
    respostas.AceitarAvisos();
    TFrmApoio* f = desk();
    // The attendance is given up first, as the visit list is shown here without one.
    f->CancelarPedido();
    f->PageControlPrincipal->setCurrentIndex(2);
    // The last visit is two hours ahead: in a run at 22:30 it falls at 00:30 of the next day, and
    // a range ending today would miss it and count 2 instead of 3.
    f->DataVisitasFim->setDate(QDate::currentDate().addDays(1));
    f->FiltrarVisitas();
    // Grid cells are named [row,column]. The rows follow the hour of the visit and not the name,
    // so EMPORIO comes third, and its kind 'P' is shown as "Pós Venda".
    FotografarTela(f, {"PageControlPrincipal", 2,
                       {{"LabelTotalVisitas", QStringLiteral("Total de visitas: 3")},
                        {"DBGridVisitas[0,2]", QStringLiteral("CLIENTE")},
                        {"DBGridVisitas[1,2]", QStringLiteral("PADARIA ESTRELA")},
                        {"DBGridVisitas[2,4]", QStringLiteral("Pós Venda")}}});
}

} // namespace
} // namespace tavoren::test
