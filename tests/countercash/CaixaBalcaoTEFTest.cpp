// The card-payment cash desk offscreen: its list opened from the menu panel, the receiving screen's three billings
// (the draft printed through the print manager's double, the NF-e sent to the tax authority stand-in, the hand-off
// to a point-of-sale station stood in for by a loopback server) and the settlement of the invoice's installment
// without a load through the finance services.
#include "CaixaBalcaoTeste.h"

#include "app/UnMenuArvore.h"
#include "app/UnMenuPrincipal.h"
#include "countercash/TelasCaixaBalcao.h"
#include "countercash/UnCaixaBalcao.h"
#include "countercash/UnFormCaixaBalcaoRecebDetTEF.h"
#include "countercash/UnFormCaixaBalcaoRecebTEF.h"
#include "countercash/UnFormCaixaBalcaoTEF.h"
#include "framework/data/Sessao.h"
#include "framework/data/ValoresRegistro.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "tests/support/AmbienteNFeTeste.h"
#include "tests/support/MenuTeste.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBrowser>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// The point-of-sale station: a loopback server on a port of its own that takes one connection, keeps what it was
// sent up to the first line break, answers with its lines and hangs up.
class EstacaoPDV {
public:
    explicit EstacaoPDV(QByteArrayList linhas)
    {
        m_escuta = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t tamanho = sizeof a;
        if (::bind(m_escuta, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(m_escuta, 1) != 0 ||
            ::getsockname(m_escuta, reinterpret_cast<sockaddr*>(&a), &tamanho) != 0)
            ADD_FAILURE() << "station not listening";
        porta = ntohs(a.sin_port);
        m_thread = std::thread([this, linhas = std::move(linhas)] {
            pollfd p{m_escuta, POLLIN, 0};
            if (::poll(&p, 1, 10000) <= 0)
                return;
            const int c = ::accept(m_escuta, nullptr, nullptr);
            char b;
            while (::read(c, &b, 1) == 1 && b != '\n')
                recebido += b;
            for (const QByteArray& l : linhas)
                (void)::write(c, l.constData(), size_t(l.size()));
            ::close(c);
        });
    }
    ~EstacaoPDV()
    {
        ::shutdown(m_escuta, SHUT_RDWR);
        m_thread.join();
        ::close(m_escuta);
    }
    EstacaoPDV(const EstacaoPDV&) = delete;
    EstacaoPDV& operator=(const EstacaoPDV&) = delete;

    quint16 porta = 0;
    QByteArray recebido;

private:
    int m_escuta = -1;
    std::thread m_thread;
};

// A loopback port nobody listens on.
quint16 PortaFechada()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof a;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &tamanho);
    ::close(s);
    return ntohs(a.sin_port);
}

class CaixaBalcaoTEFTest : public CaixaBalcaoTeste {
protected:
    void SetUp() override
    {
        CaixaBalcaoTeste::SetUp();
        respostas.AceitarAvisos(); // warnings are read back from respostas.Ultima()
        // The desk's three operations come with the installation; the cashier's own cash desk; cash settles at once,
        // a credit card is a card of the TEF.
        sql("insert into cx (cxcod, cxdes) values (5, 'CAIXA TEF');"
            "insert into fun (funparcod, funempparcod, funcxcod) values (2, 1, 5) "
            "on conflict (funparcod, funempparcod) do update set funcxcod = excluded.funcxcod;"
            "update tc set tcbaidoc = 'S', tccancdoc = 'N', tclancx = 'S' where tccod = 1;"
            "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tccancdoc, tclancx) values"
            " (7, 'CARTAO CREDITO', 'CCR', 'N', 'N', 'N');"
            // The company issues the desk's NF-e: its document, registration and address.
            "update par set parcnpjcpf = '11222333000181', parierg = '0730000100109', parrua = 'SCS QUADRA 1',"
            " parbai = 'ASA SUL' where parcod = 1;");
    }
    void TearDown() override
    {
        m_recebimento.reset();
        m_lista.reset();
        FecharTelasDoTeste();
        DefinirFabricaGerenciadorImpressao(nullptr);
        CaixaBalcaoTeste::TearDown();
    }

    TFormCaixaBalcaoTEF* lista()
    {
        auto* f = new TFormCaixaBalcaoTEF;
        MostrarAtiva(f);
        return f;
    }
    // The receiving screen on an order of the list, as the double click opens it but not modal.
    TFormCaixaBalcaoRecebTEF* receber(TFormCaixaBalcaoTEF* l, int pedido)
    {
        auto* r = new TFormCaixaBalcaoRecebTEF(*l, 1, pedido);
        r->EsperaPDV = {300, 3};
        r->resize(1000, 680);
        MostrarAtiva(r);
        return r;
    }
    std::unique_ptr<TFormCaixaBalcaoTEF> m_lista;
    std::unique_ptr<TFormCaixaBalcaoRecebTEF> m_recebimento;
    // Order 1 of 100,00 invoiced by "1-&NF", its draft shown by the print manager's double: the receiving screen
    // on its settlement page (the screens go at the end of the test).
    TFormCaixaBalcaoRecebTEF* recebimentoNF()
    {
        pedidoBalcao(1, 50, {{100, "10", "10"}});
        DefinirFabricaGerenciadorImpressao([](const QString&, const QString&) { return std::make_unique<QWidget>(); });
        m_lista.reset(lista());
        m_recebimento.reset(receber(m_lista.get(), 1));
        respostas.Responder(mrYes).ResponderDialogo(mrCancel);
        clicar(m_recebimento.get(), "bbNF");
        return m_recebimento.get();
    }
    static void clicar(QWidget* tela, const char* botao) { Achar<QPushButton>(tela, botao)->click(); }
    // A payment line typed: collection type and value, Enter.
    static void pagar(TFormCaixaBalcaoRecebTEF* r, int cobranca, const char* valor)
    {
        r->EditTCCod->setText(QString::number(cobranca));
        r->EditDocV->setText(QString::fromLatin1(valor));
        r->AdicionarPagamento();
    }
    // The money written: documents, installments, cash movements.
    QString escrito()
    {
        return linhas("select coalesce(string_agg(docsta || ' ' || doctccod || ' ' || docv::numeric(15,2), ', ' "
                      "order by doccod), '') from doc") +
               QStringLiteral(" | ") +
               linhas("select coalesce(string_agg(cprpgsta || ' ' || cprpgv::numeric(15,2), ', '), '') from cprpg") +
               QStringLiteral(" | ") +
               linhas("select coalesce(string_agg(cxmvtipo || ' ' || cxmvv::numeric(15,2) || ' cx' || cxmvcxcod, ', ' "
                      "order by cxmvcod), '') from cxmv");
    }
    QString pedido(int codigo)
    {
        return valor(QStringLiteral("select pvsta || ' ' || pvopnfcod || ' ' || (select count(*) from nf where "
                                    "nfpvcod = pvcod) from pv where pvcod = %1")
                         .arg(codigo));
    }
};

// The routine of the menu panel opens the list: the company's counter orders waiting at the cash desk only, a blank
// name typed on the order giving the client's trade name; a double click opens the receiving screen on the order.
TEST_F(CaixaBalcaoTEFTest, TheMenuPanelOpensTheCompanysWaitingCounterOrders)
{
    pedidoBalcao(1, 50, {{100, "2", "10"}});
    pedidoBalcao(2, 51, {{101, "1", "7.5"}});
    pedidoBalcao(3, 50, {{102, "1", "30"}});
    pedidoBalcao(4, 50, {{100, "1", "10"}});
    pedidoBalcao(5, 50, {{100, "1", "10"}});
    pedidoBalcao(6, 50, {{100, "1", "10"}});
    sql("update par set parfan = 'GOIANO' where parcod = 51;"
        "update pv set pvnomecliente = '   ' where pvcod = 2;"
        "update pv set pvnomecliente = 'JOSE DA SILVA', pvcanal = 'BR' where pvcod = 3;"
        "update pv set pvcanal = 'FV' where pvcod = 4;"
        "update pv set pvsta = 'EP' where pvcod = 5;"
        "update pv set pvsta = 'FT' where pvcod = 6;"
        "insert into par (parcod, pardes) values (9, 'FILIAL'); insert into emp (empparcod) values (9);"
        "insert into pv (pvcod, pvempparcod, pvcliparcod, pvsta, pvcanal, pvopnfcod, pvtccod, pvplpgcod, pvrcaparcod)"
        " values (9, 9, 50, 'MP', 'BL', 500, 1, 1, 7);"
        "insert into priv (privusulogin, privmenuform, priva, privi, prive) values "
        "('CAIXA', 'formcaixabalcaotef', 'S', 'S', 'S')");
    TMenuPrincipal menu;
    InstalarTelasCaixaBalcao();
    MontarMenuArvore(QStringLiteral("CAIXA"), nullptr, QString());
    ASSERT_TRUE(AbrirRotinaMenu(QStringLiteral("Caixa Balcão TEF"), QStringLiteral("230")));
    auto* f = qobject_cast<TFormCaixaBalcaoTEF*>(TelaAberta(QStringLiteral("TFormCaixaBalcaoTEF")));
    ASSERT_NE(f, nullptr);
    QStringList listados;
    f->QueryPV.VisitarRegistros([&](bool) {
        listados << f->QueryPV[u"pvcod"].AsString() + QLatin1Char(' ') + f->QueryPV[u"cliente"].AsString();
    });
    EXPECT_EQ(listados, (QStringList{"3 JOSE DA SILVA", "2 GOIANO", "1 MERCADO CENTRAL LTDA"}));
    f->resize(1200, 600);
    FotografarTela(f, {.Textos = {{"DBGrid1[0,0]", "JOSE DA SILVA"}, {"PanelTitulo", "CAIXA BALCÃO TEF"}}});

    ASSERT_TRUE(f->QueryPV.Locate(QStringLiteral("pvcod"), 2));
    QString aberto;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto* r = dynamic_cast<TFormCaixaBalcaoRecebTEF*>(&w);
        aberto = r ? r->EditPvCod->text() + QLatin1Char(' ') + r->EditCliDes->text() : QStringLiteral("?");
        return mrCancel;
    });
    f->DBGrid1DblClick();
    EXPECT_EQ(aberto, QStringLiteral("2 GOIANO"));
    EXPECT_EQ(pedido(2), QStringLiteral("MP 500 0")) << "opening writes nothing";
}

// "1-&NF" invoices the order by the draft operation and prints the draft; the settlement proposes the installment's
// value, takes 60,00 and then the remaining 40,00 and settles the 100,00 into the cashier's cash desk without a
// load. A closed cash desk is refused with nothing written and the line given back.
TEST_F(CaixaBalcaoTEFTest, TheDraftInvoiceSettledInTwoLinesWithoutALoad)
{
    pedidoBalcao(1, 50, {{100, "10", "10"}});
    QString operacao, parametros;
    DefinirFabricaGerenciadorImpressao([&](const QString& o, const QString& p) {
        operacao = o;
        parametros = p;
        return std::make_unique<QWidget>();
    });
    auto* l = lista();
    auto* r = receber(l, 1);
    const QString antes = pedido(1);
    respostas.Responder(mrNo);
    clicar(r, "bbNF");
    EXPECT_EQ(pedido(1), antes) << "No leaves the order as it was, its operation too";
    EXPECT_EQ(r->PageControl1->currentIndex(), 0);
    respostas.Responder(mrYes).ResponderDialogo(mrCancel);
    clicar(r, "bbNF");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Tem certeza que deseja realizar o faturamento?"));
    EXPECT_EQ(pedido(1), QStringLiteral("FT 211 1"));
    const QString nota = valor("select nfcod from nf where nfpvcod = 1");
    EXPECT_EQ(operacao, QStringLiteral("RASCUNHO_NF"));
    EXPECT_EQ(parametros, QStringLiteral("P_NFCOD=") + nota);
    EXPECT_EQ(r->EditNFnum->text(), valor("select nfnum from nf where nfpvcod = 1"));
    ASSERT_EQ(r->PageControl1->currentIndex(), 2);
    EXPECT_EQ(r->EditCxCod->text(), QStringLiteral("5")) << "the cashier's cash desk";
    EXPECT_EQ(r->EditDocV->text(), QStringLiteral("100,00"));
    EXPECT_EQ(r->EditTotal->text(), QStringLiteral("100,00"));
    EXPECT_FALSE(r->bbVoltar->isVisible());

    pagar(r, 1, "60,00");
    EXPECT_EQ(r->QueryDoc.RecordCount(), 1);
    EXPECT_EQ(r->EditDocV->text(), QStringLiteral("40,00")) << "what is left";
    EXPECT_EQ(escrito(), QStringLiteral(" | A 100.00 | "));
    FotografarTela(r, {.Textos = {{"DBGridDoc[0,1]", "1"}, {"EditCliDes", "MERCADO CENTRAL LTDA"}, {"LabelTotalDocumentos", "60,00"}}});

    sql("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (1, 5, current_date + time '08:00')");
    pagar(r, 1, "40,00");
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Data de Lançamento não permitida. Caixa fechado.")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(escrito(), QStringLiteral(" | A 100.00 | "));
    EXPECT_EQ(r->QueryDoc.RecordCount(), 1) << "the refused line given back";
    EXPECT_EQ(r->EditDocV->text(), QStringLiteral("40,00"));

    sql("delete from cxf where cxfcxcod = 5");
    pagar(r, 1, "40,00");
    EXPECT_EQ(escrito(), QStringLiteral("BA 1 60.00, BA 1 40.00 | E 100.00 | C 60.00 cx5, C 40.00 cx5"))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(valor("select count(*) from cde"), QStringLiteral("2"));
    EXPECT_EQ(r->PageControl1->currentIndex(), 3);
    EXPECT_EQ(r->QueryDocEF.RecordCount(), 2);
    EXPECT_EQ(r->EditTotalPagoEf->text(), QStringLiteral("100,00"));
    EXPECT_EQ(r->EditRestaEf->text(), QStringLiteral("0,00"));
    delete r;
    delete l;
}

// A card line is kept once typed; any other line is taken back after the question and its value proposed again.
TEST_F(CaixaBalcaoTEFTest, ACardLineIsNotDeleted)
{
    auto* r = recebimentoNF();
    ASSERT_EQ(r->PageControl1->currentIndex(), 2);
    r->EditDocNum->setText(QStringLiteral("4111 1111 1111 1111"));
    pagar(r, 7, "30,00");
    pagar(r, 1, "20,00");
    ASSERT_EQ(r->QueryDoc.RecordCount(), 2);
    r->QueryDoc.First();
    EXPECT_EQ(r->QueryDoc[u"docnum"].AsString(), QStringLiteral("1111")) << "the card's last four digits";
    r->DBGridDocDblClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não é possível excluir um documento pago com TEF."));
    EXPECT_EQ(r->QueryDoc.RecordCount(), 2);
    r->QueryDoc.Last();
    respostas.Responder(mrYes);
    r->DBGridDocDblClick();
    EXPECT_EQ(r->QueryDoc.RecordCount(), 1);
    EXPECT_EQ(r->EditDocV->text(), QStringLiteral("70,00"));
    pagar(r, 1, "70,00");
    EXPECT_EQ(escrito(), QStringLiteral("LA 7 30.00, BA 1 70.00 | E 100.00 | C 70.00 cx5"));
    EXPECT_EQ(valor("select docnum from doc where doctccod = 7"), QStringLiteral("1111"));
}

// The payment line keeps what is typed while the cashier moves inside it and drops it once the cashier leaves it.
TEST_F(CaixaBalcaoTEFTest, LeavingThePaymentLineClearsIt)
{
    auto* r = recebimentoNF();
    ASSERT_EQ(r->PageControl1->currentIndex(), 2);
    auto linha = [r] {
        return QStringList{r->EditTCCod->text(), Achar(r, "EditTCDes")->text(), r->EditDocV->text(),
                           QString(r->EditDtVenc->text()).remove(QRegularExpression(QStringLiteral("[^0-9]")))};
    };
    const QStringList sugerida = linha();
    ASSERT_EQ(sugerida.value(2), QStringLiteral("100,00"));
    ASSERT_FALSE(sugerida.value(3).isEmpty());
    r->EditDtVenc->setFocus();
    r->EditTCCod->setFocus();
    EXPECT_EQ(linha(), sugerida) << "moving inside the line";
    r->EditCxCod->setFocus();
    EXPECT_EQ(linha(), QStringList({"", "", "", ""}));
    EXPECT_EQ(escrito(), QStringLiteral(" | A 100.00 | "));
}

// F2 opens the cheque's details: a CMC7 line that does not check is refused, a good one gives bank, agency, cheque
// number and account, which the cheque's payment line keeps.
TEST_F(CaixaBalcaoTEFTest, AChequeReadFromItsCMC7Line)
{
    sql("insert into ban (bancod, bandes) values (237, 'BRADESCO') on conflict do nothing;"
        "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tccancdoc, tclancx) values"
        " (8, 'CHEQUE', 'CH', 'N', 'N', 'N')");
    auto* r = recebimentoNF();
    ASSERT_EQ(r->PageControl1->currentIndex(), 2);
    const QString boa = QStringLiteral("<23712341<0180001235>200012345674:");
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& d = dynamic_cast<TFormCaixaBalcaoRecebDetTEF&>(w);
        d.EditCMC7->setText(QString(boa).replace(32, 1, u'3'));
        d.EditCMC7Exit();
        EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("CMC7 inválido."));
        EXPECT_TRUE(d.EditBanco->text().isEmpty());
        d.EditCMC7->setText(boa);
        d.EditCMC7Exit();
        EXPECT_EQ(QStringList({d.EditBanco->text(), d.EditAg->text(), d.EditNumCheque->text(), d.EditConta->text()}),
                  (QStringList{"237", "1234", "000123", "0001234567"}));
        EXPECT_EQ(Achar(&d, "EditBancoDes")->text(), QStringLiteral("BRADESCO"));
        d.EditDtVenc->setText(QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy")));
        d.show();
        FotografarTela(&d, {.Textos = {{"EditAg", "1234"}, {"EditBanco", "237"}, {"Label_EditAg", "Agência"}}});
        d.bbOKClick();
        return mrOk;
    });
    QTest::keyClick(r->EditDocV, Qt::Key_F2);
    pagar(r, 8, "100,00");
    EXPECT_EQ(escrito(), QStringLiteral("LA 8 100.00 | E 100.00 | ")) << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(linhas("select docbancod || ' ' || docag || ' ' || doccc || ' ' || docnum || ' ' || "
                     "(docdvenc::date - current_date) from doc"),
              QStringLiteral("237 1234 0001234567 000123 30"));
}

// "3-&Cupom Fiscal" hands the order to the station (its host and port in the workstation's settings): the station's
// lines with "fim" give the message and the order waits there ("EP"); lines without "fim" are told; a refused
// connection leaves the order at the cash desk ("MP") with the error. An order no longer waiting is not handed off.
TEST_F(CaixaBalcaoTEFTest, TheHandOffToTheStation)
{
    pedidoBalcao(1, 50, {{100, "1", "10"}});
    pedidoBalcao(2, 50, {{100, "1", "10"}});
    pedidoBalcao(3, 50, {{100, "1", "10"}});
    auto* l = lista();
    {
        EstacaoPDV estacao({"PEDIDO 1 RECEBIDO\r\n", "fim\r\n"});
        auto* r = receber(l, 1);
        r->EditHost->setText(QStringLiteral("127.0.0.1"));
        r->EditPorta->setText(QString::number(estacao.porta));
        respostas.Responder(mrYes);
        clicar(r, "bbCupom");
        EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Favor efetivar pedido no PDV."));
        EXPECT_EQ(pedido(1), QStringLiteral("EP 214 0"));
        EXPECT_EQ(r->MemoRetTCP->toPlainText(), QStringLiteral("PEDIDO 1 RECEBIDO\nfim"));
        EXPECT_FALSE(r->isVisible());
        EXPECT_EQ(LerValorRegistro(QStringLiteral("formcaixabalcaorecebtef_porta")), QString::number(estacao.porta));
        delete r;
        EXPECT_EQ(estacao.recebido, QByteArray("i!\r"));
    }
    EXPECT_EQ(l->QueryPV.RecordCount(), 2) << "the list read again";
    {
        EstacaoPDV estacao({"PEDIDO 2 RECEBIDO\r\n"});
        auto* r = receber(l, 2);
        EXPECT_EQ(r->EditHost->text(), QStringLiteral("127.0.0.1")) << "the settings kept";
        r->EditPorta->setText(QString::number(estacao.porta));
        respostas.Responder(mrYes);
        clicar(r, "bbCupom");
        EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("O PDV não confirmou")));
        EXPECT_EQ(pedido(2), QStringLiteral("EP 214 0"));
        delete r;
    }
    auto* r = receber(l, 3);
    r->EditPorta->setText(QString::number(PortaFechada()));
    respostas.Responder(mrYes);
    clicar(r, "bbCupom");
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Não foi possível conectar ao PDV 127.0.0.1")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(pedido(3), QStringLiteral("MP 214 0"));
    delete r;

    // Invoiced meanwhile: neither handed off nor marked.
    sql("update pv set pvsta = 'FT' where pvcod = 3");
    r = receber(l, 3);
    respostas.Responder(mrYes);
    clicar(r, "bbCupom");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("O pedido 3 já foi faturado."));
    EXPECT_EQ(valor("select pvsta from pv where pvcod = 3"), QStringLiteral("FT"));
    EXPECT_EQ(r->PageControl1->currentIndex(), 0);
    delete r;
    delete l;
}

// Two cash desks invoicing one order at once: the operation goes in with the invoicing, under the order's lock, so
// the second finds the order invoiced and changes nothing.
TEST_F(CaixaBalcaoTEFTest, TwoConnectionsInvoiceOneOrderOnce)
{
    pedidoBalcao(1, 50, {{100, "2", "10"}});
    TDatabase primeira, segunda;
    primeira.Open(params());
    segunda.Open(params());
    primeira.StartTransaction();
    const TNotaBalcao nota = FaturarPedidoBalcao(primeira, 1, 1, QString(), 2, 1, 213);
    QString erro;
    std::thread outra([&] {
        try {
            FaturarPedidoBalcao(segunda, 1, 1, QString(), 2, 1, 211);
        } catch (const EPedidoForaDoCaixa& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    primeira.Commit();
    outra.join();
    EXPECT_GT(nota.NfCod, 0);
    EXPECT_EQ(erro, QStringLiteral("O pedido 1 já foi faturado."));
    EXPECT_EQ(pedido(1), QStringLiteral("FT 213 1"));
    EXPECT_EQ(valor("select nfopnfcod from nf where nfpvcod = 1"), QStringLiteral("213"));
    EXPECT_THROW(FaturarPedidoBalcao(dbkuo(), 1, 1, QString(), 2, 1, 299), std::runtime_error);
}

// "2-&NFe" invoices by the NF-e operation and sends the invoice: authorised, the settlement follows; refused or left
// without a protocol, the progress view stays with the panel of sending, consulting and skipping.
class CaixaBalcaoTEFNFeTest : public CaixaBalcaoTEFTest {
protected:
    void SetUp() override
    {
        CaixaBalcaoTEFTest::SetUp();
        ASSERT_EQ(PrepararAmbienteNFe(m_home, QStringLiteral("1"), sefaz), QString());
        sql("update par set parcnpjcpf = '11222333000181', parierg = '110.042.490.114', pardes = 'ORVANE "
            "DISTRIBUIDORA LTDA', parfan = 'ORVANE', parrua = 'RUA DAS FLORES', parbai = 'CENTRO', parcep = "
            "'01001-000', parmuncod = 3550308 where parcod = 1;"
            "update emp set emp_crt = 3 where empparcod = 1;"
            "update par set parcnpjcpf = '11.444.777/0001-61', parierg = '244.123.457.116', parrua = 'AVENIDA "
            "BRASIL', parbai = 'CENTRO', parcep = '13010-000', parmuncod = 3509502 where parcod = 50;"
            "update cli set climuncodent = 3509502, cli_ie_ent = '244.123.457.116' where cliparcod = 50");
    }
    void TearDown() override
    {
        sefaz.reset();
        CaixaBalcaoTEFTest::TearDown();
    }
    std::unique_ptr<AutoridadeFiscalTeste> sefaz;

private:
    QTemporaryDir m_home;
};

TEST_F(CaixaBalcaoTEFNFeTest, AnAuthorisedNFeGoesOnToTheSettlement)
{
    pedidoBalcao(1, 50, {{100, "5", "10.00"}, {101, "2", "25.00"}});
    auto* l = lista();
    auto* r = receber(l, 1);
    respostas.Responder(mrYes).Responder(mrYes);
    clicar(r, "bbNFe");
    EXPECT_EQ(pedido(1), QStringLiteral("FT 213 1"));
    EXPECT_FALSE(valor("select nfe_infprot_nprot from nfe join nf on nfcod = nfenfcod where nfpvcod = 1").isEmpty());
    EXPECT_EQ(r->PageControl1->currentIndex(), 2) << r->MemoLog->toPlainText().toStdString();
    EXPECT_FALSE(r->PanelNFe->isVisible());
    EXPECT_EQ(r->EditTotal->text(), QStringLiteral("100,00"));
    delete r;
    delete l;
}

TEST_F(CaixaBalcaoTEFNFeTest, ARefusedOrUnansweredNFeKeepsThePanel)
{
    const struct {
        const char* nome;
        const char* comando;
    } casos[] = {
        {"denied", "denegar 99999999000191"}, // the recipient under homologation
        {"service stopped", "paralisar NfeAutorizacao"},
    };
    int codigo = 0;
    auto* l = lista();
    for (const auto& c : casos) {
        ++codigo;
        pedidoBalcao(codigo, 50, {{100, "2", "10.00"}});
        ASSERT_EQ(sefaz->Comando(QString::fromLatin1(c.comando)), QString()) << c.nome;
        auto* r = receber(l, codigo);
        respostas.Responder(mrYes).Responder(mrYes);
        clicar(r, "bbNFe");
        EXPECT_EQ(pedido(codigo), QStringLiteral("FT 213 1")) << c.nome;
        EXPECT_EQ(r->PageControl1->currentIndex(), 1) << c.nome << r->MemoLog->toPlainText().toStdString();
        EXPECT_TRUE(r->PanelNFe->isVisible()) << c.nome;
        EXPECT_EQ(valor(QStringLiteral("select coalesce(nfe_infprot_nprot, '') from nf left join nfe on nfenfcod = "
                                       "nfcod where nfpvcod = %1")
                            .arg(codigo)),
                  QString())
            << c.nome;
        if (codigo == 1) {
            // What the authority answered is shown as text, never read as markup.
            EXPECT_TRUE(r->wbBobina->toPlainText().contains(QStringLiteral("<retEnviNFe")));
            FotografarTela(r, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"EditCliDes", "MERCADO CENTRAL LTDA"}, {"EditNFnum", "1"}, {"Label_EditCliDes", "Cliente"}}});
        }
        // "Próximo ->" goes on to the settlement after the question, with the way back.
        respostas.Responder(mrYes);
        clicar(r, "bbProximo");
        EXPECT_EQ(r->PageControl1->currentIndex(), 2) << c.nome;
        EXPECT_TRUE(r->bbVoltar->isVisible()) << c.nome;
        delete r;
    }
    delete l;
}

} // namespace
