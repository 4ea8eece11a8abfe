// The correction letters of invoices and of service orders driven by their components: the corrections written into
// the registers and the document with the numbered letter and its lines, two stations numbering letters of one
// invoice at once, a second letter repeating the first, and the edge cases of each screen as one table.
#include "NotasSaidaTeste.h"

#include "framework/data/Database.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "invoicing/outgoing/UnCartaCorrecao.h"
#include "invoicing/outgoing/UnNFCCe.h"
#include "invoicing/outgoing/UnNFCCeServ.h"
#include "tests/support/ProgramaExterno.h"

#include <QComboBox>
#include <QSet>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Fixture of both letter screens. Its helpers take the common base TFormCartaCorrecaoBase or a
// template type, so invoice and service order letters go through the same steps: novo() opens a
// document, codigoLinha() corrects a line, gravar() saves and letras() reads the letter back.
class NFCCeTest : public NotasSaidaTeste {
protected:
    void SetUp() override
    {
        // The base supplies the parties, invoices and operations the rows below refer to. The
        // three orders differ in servsta: 8001 is FT, while 8002 (AP) and 8003 (EX) serve the
        // cases about which orders each list offers and which of them can be opened.
        NotasSaidaTeste::SetUp();
        // Service order 8001 of client 50, invoiced: the service item 1 twice over and item 2 once, CFOP 5933.
        sql("insert into proserv (proservcod, proservdes, proservvl, proservref) values (1, 'INSTALACAO', 100, 'INS'),"
            " (2, 'MANUTENCAO', 50, 'MAN');"
            "insert into serv (servcod, servempparcod, servnfnum, servnfserie, servsta, servcadhorario, servvltotal,"
            " servopnfcod, servcliparcod, servtipofrete, servobs) values (8001, 1, 301, '1', 'FT', now(), 250, 500, 50,"
            " 'C', 'SERVICO NO LOCAL'), (8002, 1, 302, '1', 'AP', now(), 10, 500, 51, 'C', ''),"
            " (8003, 1, 303, '1', 'EX', now(), 10, 500, 51, 'C', '');"
            "insert into servi (serviservcod, serviservempparcod, serviproservcod, serviqtde, servivltotal, servicfopcod)"
            " values (8001, 1, 1, 2, 200, 5933), (8001, 1, 2, 1, 50, 5933);");
    }
    // Novo with the document of that code picked from its list.
    template <class T> void novo(T* f, const char* campo, int codigo)
    {
        // Queued before the click, since tbNovo opens the list inside its handler and takes the
        // answer from there.
        respostas.ResponderDialogo(escolherNaLista(campo, codigo));
        f->tbNovo->click();
    }
    void gravar(TFormCartaCorrecaoBase* f)
    {
        // One Yes answers the confirmation of the save. A document whose dates raise a further
        // question needs a second answer, so those cases queue their answers themselves.
        respostas.Responder(mrYes);
        f->tbGravar->click();
    }
    // A new code typed into the line's edit and left.
    static void codigoLinha(TFormCartaCorrecaoBase* f, TQuery& itens, const char* campo, int codigo, const char* edit,
                            const QString& valor)
    {
        // The lines are on the second page, and its edits work on the current record. Locate
        // therefore has to come before the typing, or the value would land on another line.
        f->PageControl1->setCurrentIndex(1);
        ASSERT_TRUE(itens.Locate(QString::fromLatin1(campo), codigo));
        Redigitar(Achar<QLineEdit>(f, edit), valor);
        // Moving the focus away makes the edit lose it, which is when the new code is taken up.
        // The second move puts the focus back among the line's edits.
        f->tbNovo->setFocus();
        Achar<QLineEdit>(f, "DBEditCFOPAtual")->setFocus();
    }
    QString letras(const char* documento)
    {
        // The argument is a condition on nfcce that selects the letters. Each correction becomes
        // one row, and an old value that was empty shows as nothing between two commas. The join
        // is an inner one, so a letter without corrections does not appear here and has to be
        // counted in nfcce.
        return texto(QStringLiteral("select nfcceseq, nfcceiseq, nfcceiitem, nfcceiitemdes, nfcceiitemcod, "
                                    "nfcceivaloranterior, nfcceivaloratual from nfcce join nfccei on nfcceinfccecod = "
                                    "nfccecod where %1 order by nfcceseq, nfcceiseq")
                         .arg(QString::fromLatin1(documento)));
    }
};

} // namespace

// A letter of invoice 9001: the client's delivery address and telephone, the freight, the company name and the
// observation, a line's CFOP and the CST of a line that had none. Each goes into the register or the invoice it
// corrects and the letter records it with its old and new value and its sentence, in the order compared; a value
// typed as it stands (the district) is no correction.
TEST_F(NFCCeTest, AnInvoiceLetterCorrectsItsRegistersAndRecordsEachCorrection)
{
    // One letter that touches four tables: cli, par, nf and nfi. The checks follow the same path,
    // first each register, then the letter's header, its lines and its sentences, and last the
    // screen.
    TFormNFCCe* f = tela<TFormNFCCe>();
    novo(f, "nfcod", 9001);
    ASSERT_TRUE(f->QueryNF.IsEditing()) << respostas.TextosMensagens().join(u'|').toStdString();
    // For a client the current address is the delivery address of cli, not the street kept in par,
    // which is RUA DO PARCEIRO.
    EXPECT_EQ(f->EditEnderecoAtual->text(), QStringLiteral("RUA DA ENTREGA 1"));
    EXPECT_EQ(f->cbTipoFreteAtual->currentText(), QStringLiteral("CIF"));
    EXPECT_EQ(f->EditForDes->text(), QStringLiteral("MERCADO CENTRAL LTDA"));
    EXPECT_EQ(f->EditCNPJ->text(), QStringLiteral("33.000.167/0001-01"));
    Redigitar(f->EditEnderecoNovo, QStringLiteral("RUA NOVA 200"));
    // The district is typed exactly as it stands. It must not appear among the letter's lines, and
    // the numbering must not leave a gap for it.
    Redigitar(f->EditBairroNovo, QStringLiteral("ASA NORTE"));
    Redigitar(f->EditFoneNovo, QStringLiteral("6199998888"));
    // Index 2 is FOB, stored as F; index 1 is CIF, stored as C.
    f->cbTipoFreteNovo->setCurrentIndex(2);
    Redigitar(f->EditRazaoNova, QStringLiteral("MERCADO CENTRAL EIRELI"));
    f->MemoObsNova->setPlainText(QStringLiteral("ENTREGAR A TARDE"));
    // The product code picks the line, 5403 is typed as its new CFOP, and the description that
    // appears beside it shows the code was looked up when the edit was left.
    codigoLinha(f, f->QueryNFI, "nfiprocod", 100, "DBEditCFOP", QStringLiteral("5403"));
    EXPECT_TRUE(Achar<QLineEdit>(f, "EditCFOPDes")->text().contains(QStringLiteral("substituição tributária")));
    codigoLinha(f, f->QueryNFI, "nfiprocod", 101, "DBEditCST", QStringLiteral("060"));
    FotografarTela(f, {.Abas = "PageControl1",
                       .Aba = 1,
                       .Textos = {{"EditForDes", QStringLiteral("MERCADO CENTRAL LTDA")},
                                  {"DBGridNFI[0,3]", QStringLiteral("ARROZ")},
                                  {"DBEditCST", QStringLiteral("060")}}});

    gravar(f);
    ASSERT_EQ(ultima(), QStringLiteral("Carta de Correção salva com sucesso."))
        << respostas.TextosMensagens().join(u'|').toStdString();
    // The first letter of an invoice gets number 1, and the screen keeps the letter it has just
    // saved in UltimaCarta().
    EXPECT_EQ(f->UltimaCarta().Numero, 1);
    EXPECT_EQ(texto("select cliruaent, clibaient, clifoneent from cli where cliparcod = 50"),
              QStringLiteral("RUA NOVA 200,ASA NORTE,6199998888"));
    // The company name is corrected in par, but the street there stays as it was: the new address
    // went to the client's delivery data alone.
    EXPECT_EQ(texto("select pardes, parrua from par where parcod = 50"),
              QStringLiteral("MERCADO CENTRAL EIRELI,RUA DO PARCEIRO"));
    EXPECT_EQ(texto("select nftipofrete, nfobs from nf where nfcod = 9001"), QStringLiteral("F,ENTREGAR A TARDE"));
    EXPECT_EQ(texto("select nfiprocod, nficfopcod, nfigtcfopcod, coalesce(nficstcod, '-') from nfi where nfinfcod = 9001 "
                    "order by nfiseq"),
              QStringLiteral("100,5403,5403,000;101,5102,5102,060"));
    // The save records the user and the time but leaves nfccecstat and nfccenprot null, so a new
    // letter carries no status and no protocol.
    EXPECT_EQ(texto("select nfcceseq, nfccenfcod, coalesce(nfcceservcod, 0), nfccecadusuparcod, nfccecadhorario is "
                    "not null, nfccecstat is null and nfccenprot is null from nfcce"),
              QStringLiteral("1,9001,0,2,t,t"));
    // The corrections of the header and registers come first and those of the lines after them,
    // numbered without gaps. The code beside each is that of the record it concerns: party 50,
    // invoice 9001, or product 100 or 101. The CST had no old value, hence the two commas
    // together.
    EXPECT_EQ(letras("nfccenfcod = 9001"),
              QStringLiteral("1,1,ENDERECO_DESTINATARIO,cliente,50,RUA DA ENTREGA 1,RUA NOVA 200;"
                             "1,2,FONE_DESTINATARIO,cliente,50,6133334444,6199998888;"
                             "1,3,TIPO_FRETE,nf,9001,C,F;"
                             "1,4,RAZAO,cliente,50,MERCADO CENTRAL LTDA,MERCADO CENTRAL EIRELI;"
                             "1,5,OBS,nf,9001,ENTREGAR PELA MANHA,ENTREGAR A TARDE;"
                             "1,6,CFOP,nfi,100,5102,5403;"
                             "1,7,CST_ICMS,nfi,101,,060"));
    // Three kinds of sentence: a plain field, the freight, which is written with its stored
    // letters C and F and not as CIF and FOB, and a line's field, which opens with its product.
    EXPECT_EQ(texto("select string_agg(nfcceidescricao, '|' order by nfcceiseq) from nfccei where nfcceiseq in (1, 3, 6)"),
              QStringLiteral("No campo Endereço do destinatário, onde se lê: RUA DA ENTREGA 1 leia-se: RUA NOVA 200|"
                             "No campo Tipo de Frete, onde se lê: C leia-se: F|"
                             "Produto:100. No campo CFOP, onde se lê: 5102 leia-se: 5403"));
    // Shown as it now stands.
    EXPECT_FALSE(f->QueryNF.IsEditing());
    // After the save the screen reads the data again: the new address has become the current one
    // and the edit for a new value is empty.
    EXPECT_EQ(f->EditEnderecoAtual->text(), QStringLiteral("RUA NOVA 200"));
    EXPECT_TRUE(f->EditEnderecoNovo->text().isEmpty());
    EXPECT_TRUE(f->tbImprimir->isEnabled());
}

// Two stations record a letter of invoice 9001 at the same moment, each on its connection, both held at the invoice
// until a third lets it go: the letters are numbers 1 and 2, each with its own line, none refused.
TEST_F(NFCCeTest, TwoStationsSavingALetterOfOneInvoiceAtOnceNumberThemOneAndTwo)
{
    // This screen works on the test's usual connection and corrects the telephone; the other
    // station corrects the district. With different items the two letters can be told apart
    // afterwards.
    TFormNFCCe* f = tela<TFormNFCCe>();
    novo(f, "nfcod", 9001);
    Redigitar(f->EditFoneNovo, QStringLiteral("6199998888"));

    // A second connection is needed because a lock does not hold back the session that owns it. It
    // is opened here and then used by the other station's thread.
    TDatabase outra;
    outra.Open(params());
    // The letter is filled by hand and saved without a screen. A pair such as Bairro holds the old
    // value and the new one; user 3 differs from the screen's user 2, which the last query relies
    // on for its order.
    TCartaCorrecao c;
    c.Codigo = 9001;
    c.Usuario = 3;
    c.Bairro = {QStringLiteral("ASA NORTE"), QStringLiteral("ASA SUL")};
    QString erroOutra;
    int numeroOutra = 0;

    // The transaction is left open on purpose: its lock on the invoice stops both stations until
    // the commit below.
    sql("begin; select nfcod from nf where nfcod = 9001 for update");
    // An exception that leaves a std::thread ends the whole program, so it is caught here and its
    // text carried out to be checked.
    std::thread estacao([&] {
        try {
            numeroOutra = GravarCartaCorrecao(outra, c).Numero;
        } catch (const std::exception& e) {
            erroOutra = QString::fromUtf8(e.what());
        }
    });
    // Let go once both stations wait at the invoice.
    std::thread soltar = QuandoBloquear([&] { db().exec("commit"); }, 2);
    // Both threads are already running at this point, because the save blocks the test's own
    // thread until the commit. The commit waits for two blocked sessions; after just one, the
    // other station might arrive later and the two would not compete.
    gravar(f);
    // After both joins the number and the error text written by the other thread can be read
    // without a race.
    soltar.join();
    estacao.join();
    ASSERT_TRUE(erroOutra.isEmpty()) << erroOutra.toStdString();
    ASSERT_EQ(ultima(), QStringLiteral("Carta de Correção salva com sucesso."))
        << respostas.TextosMensagens().join(u'|').toStdString();
    // Which station gets the lock first is left open, so the two numbers are compared as a set.
    // Two equal numbers would shrink it to one element and fail.
    EXPECT_EQ(QSet<int>({f->UltimaCarta().Numero, numeroOutra}), QSet<int>({1, 2}));
    // The expected text takes the numbers as they were actually given: the row of user 2 must have
    // the telephone and that of user 3 the district, whichever came first.
    EXPECT_EQ(texto("select nfcceseq, nfccecadusuparcod, (select string_agg(nfcceiitem, '/') from nfccei where "
                    "nfcceinfccecod = nfccecod) from nfcce order by nfccecadusuparcod"),
              QStringLiteral("%1,2,FONE_DESTINATARIO;%2,3,BAIRRO_DESTINATARIO")
                  .arg(f->UltimaCarta().Numero)
                  .arg(numeroOutra));
}

// A second letter of the invoice, on another station's screen, starts from the first: its old values shown as current
// and its corrections as new (the line's CFOP too), and saved unchanged it records the same corrections as number 2.
TEST_F(NFCCeTest, ASecondLetterRepeatsTheFirstsCorrections)
{
    // The first letter changes three things of different kinds: an address in a register, the
    // freight of the invoice and the CFOP of a line. The second screen has to bring back all
    // three.
    TFormNFCCe* a = tela<TFormNFCCe>();
    novo(a, "nfcod", 9001);
    Redigitar(a->EditEnderecoNovo, QStringLiteral("RUA NOVA 200"));
    a->cbTipoFreteNovo->setCurrentIndex(2);
    codigoLinha(a, a->QueryNFI, "nfiprocod", 100, "DBEditCFOP", QStringLiteral("5403"));
    gravar(a);
    ASSERT_EQ(a->UltimaCarta().Numero, 1) << respostas.TextosMensagens().join(u'|').toStdString();

    // The other station has its own connection, so what it shows comes from the committed tables
    // and not from anything the first screen still holds.
    TDatabase outra;
    outra.Open(params());
    TFormNFCCe* b = tela<TFormNFCCe>(&outra);
    novo(b, "nfcod", 9001);
    // The register already says RUA NOVA 200. The old address comes from the first letter, so the
    // second can still say what the printed invoice said before.
    EXPECT_EQ(b->EditEnderecoAtual->text(), QStringLiteral("RUA DA ENTREGA 1"));
    EXPECT_EQ(b->EditEnderecoNovo->text(), QStringLiteral("RUA NOVA 200"));
    EXPECT_EQ(b->cbTipoFreteAtual->currentText(), QStringLiteral("CIF"));
    EXPECT_EQ(b->cbTipoFreteNovo->currentText(), QStringLiteral("FOB"));
    // The lines carry both codes as columns of the query: cfop_atual from the letter's old value,
    // although nfi already has 5403, and cfop_novo from its new one.
    ASSERT_TRUE(b->QueryNFI.Locate(QStringLiteral("nfiprocod"), 100));
    EXPECT_EQ(b->QueryNFI[u"cfop_atual"].AsInteger(), 5102);
    EXPECT_EQ(b->QueryNFI[u"cfop_novo"].AsInteger(), 5403);
    // Saved without touching a field. The corrections count because they are measured against the
    // first letter's old values; measured against the registers there would be no difference left.
    gravar(b);
    ASSERT_EQ(b->UltimaCarta().Numero, 2) << respostas.TextosMensagens().join(u'|').toStdString();
    // Letter 2 repeats the three lines of letter 1 with the same old and new values and starts its
    // own line numbers at 1 again.
    EXPECT_EQ(letras("nfccenfcod = 9001"),
              QStringLiteral("1,1,ENDERECO_DESTINATARIO,cliente,50,RUA DA ENTREGA 1,RUA NOVA 200;"
                             "1,2,TIPO_FRETE,nf,9001,C,F;1,3,CFOP,nfi,100,5102,5403;"
                             "2,1,ENDERECO_DESTINATARIO,cliente,50,RUA DA ENTREGA 1,RUA NOVA 200;"
                             "2,2,TIPO_FRETE,nf,9001,C,F;2,3,CFOP,nfi,100,5102,5403"));
}

// A service order's letter: the client's delivery data, the order's freight and observation, and the CFOP of a
// service item, which every line of that item takes; the letter names the service order and no invoice.
TEST_F(NFCCeTest, AServiceLetterCorrectsTheServiceOrderAndItsItems)
{
    // The same steps as for an invoice, with the order's own query, grid and tables. The delivery
    // data still belongs to client 50 and is corrected in cli.
    TFormNFCCeServ* f = tela<TFormNFCCeServ>();
    novo(f, "servcod", 8001);
    ASSERT_TRUE(f->QueryServ.IsEditing()) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(f->EditBairroAtual->text(), QStringLiteral("ASA NORTE"));
    EXPECT_EQ(f->EditOpNFDes->text(), QStringLiteral("VENDA - GC"));
    // One row for each of the two service items of the order.
    EXPECT_EQ(f->QueryServI.RecordCount(), 2);
    Redigitar(f->EditBairroNovo, QStringLiteral("LAGO SUL"));
    f->cbTipoFreteNovo->setCurrentIndex(2);
    f->MemoObsNova->setPlainText(QStringLiteral("SERVICO NA OFICINA"));
    // The line is found by the service item, and that item is also the code the letter gives for
    // the correction.
    codigoLinha(f, f->QueryServI, "serviproservcod", 1, "DBEditCFOP", QStringLiteral("5949"));
    FotografarTela(f, {.Abas = "PageControl1",
                       .Aba = 1,
                       .Textos = {{"EditForDes", QStringLiteral("MERCADO CENTRAL LTDA")},
                                  {"DBGridServI[0,2]", QStringLiteral("INSTALACAO")},
                                  {"DBEditCFOP", QStringLiteral("5949")}}});
    gravar(f);
    ASSERT_EQ(ultima(), QStringLiteral("Carta de Correção salva com sucesso."))
        << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(texto("select clibaient from cli where cliparcod = 50"), QStringLiteral("LAGO SUL"));
    EXPECT_EQ(texto("select servtipofrete, servobs from serv where servcod = 8001"),
              QStringLiteral("F,SERVICO NA OFICINA"));
    // Item 1 takes 5949, while item 2 keeps 5933 although both had the same CFOP before.
    EXPECT_EQ(texto("select serviproservcod, servicfopcod from servi where serviservcod = 8001 order by 1, 2"),
              QStringLiteral("1,5949;2,5933"));
    // The letter belongs to one document: nfcceservcod holds the order and nfccenfcod stays null,
    // which the coalesce shows as 0.
    EXPECT_EQ(texto("select nfcceseq, nfcceservcod, coalesce(nfccenfcod, 0) from nfcce"), QStringLiteral("1,8001,0"));
    EXPECT_EQ(letras("nfcceservcod = 8001"),
              QStringLiteral("1,1,BAIRRO_DESTINATARIO,cliente,50,ASA NORTE,LAGO SUL;1,2,TIPO_FRETE,nf,8001,C,F;"
                             "1,3,OBS,serv,8001,SERVICO NO LOCAL,SERVICO NA OFICINA;1,4,CFOP,servi,1,5933,5949"));
    // A line's sentence opens with the service here, where an invoice's opens with the product.
    EXPECT_EQ(valor("select nfcceidescricao from nfccei where nfcceiitem = 'CFOP'"),
              QStringLiteral("Serviço:1. No campo CFOP, onde se lê: 5933 leia-se: 5949"));
}

// ---- the edge cases of each letter screen, one row each ------------------------------------------------------------

namespace {

// Declared ahead so that a case can take the fixture by reference before the class, which itself
// needs the case type, is complete.
class NFCCeCasosTest;

// One row of the table: the test's name, which GoogleTest wants unique and free of spaces, and the
// steps to run on the fixture.
struct CasoNFCCe {
    const char* nome;
    std::function<void(NFCCeCasosTest&)> caso;
};

// Makes a failing parameter print its name instead of its bytes.
void PrintTo(const CasoNFCCe& c, std::ostream* os) { *os << c.nome; }

// The using declarations open the protected helpers to the lambdas of the table, which are not
// members of the class.
class NFCCeCasosTest : public NFCCeTest, public testing::WithParamInterface<CasoNFCCe> {
public:
    using NFCCeTest::codigoLinha, NFCCeTest::gravar, NFCCeTest::letras, NFCCeTest::novo, NFCCeTest::respostas,
        NFCCeTest::sql, NFCCeTest::texto, NFCCeTest::ultima, NFCCeTest::valor, NFCCeTest::escolherNaLista;
    // Passes its arguments on to tela(), so a case opens either screen by naming its type.
    template <class T, class... A> T* abrir(A... argumentos) { return tela<T>(argumentos...); }
};

using T = NFCCeCasosTest;

// The first column of the rows the next search list shows; the list is left without a choice.
void listar(T& t, QStringList& listadas)
{
    // listadas is filled later, when the next click opens the list, so the caller's variable has
    // to live until then. The answer is good for one dialog: a case that looks at two lists calls
    // this twice.
    t.respostas.ResponderDialogo([&listadas](QWidget& w) {
        auto& l = dynamic_cast<TFormPesquisa&>(w);
        // The list is shown before its query is read and closed again once the codes have been
        // gathered, so the caller's screen gets a plain cancel.
        l.show();
        TQuery& q = l.Consulta();
        for (q.First(); !q.Eof(); q.Next())
            listadas << q.Fields(0).AsString();
        q.Close();
        l.close();
        return int(mrCancel);
    });
}

const CasoNFCCe kCasos[] = {
    {"ARecipientThatIsNoClientHasItsPartyCorrected",
     [](T& t) {
         // Party 7 has no client record, so the address shown and corrected is that of par. The
         // street is set first to give the letter a known old value.
         t.sql("update nf set nfparcod = 7 where nfcod = 9001; update par set parrua = 'RUA DO VENDEDOR' where parcod = 7");
         auto* f = t.abrir<TFormNFCCe>();
         t.novo(f, "nfcod", 9001);
         EXPECT_EQ(f->EditEnderecoAtual->text(), QStringLiteral("RUA DO VENDEDOR"));
         Redigitar(f->EditEnderecoNovo, QStringLiteral("RUA NOVA"));
         Redigitar(f->EditFantasiaNova, QStringLiteral("VENDEDOR"));
         t.gravar(f);
         EXPECT_EQ(t.texto("select parrua, parfan from par where parcod = 7"), QStringLiteral("RUA NOVA,VENDEDOR"));
         // Client 50 was the invoice's recipient before the change; its delivery address must stay
         // untouched.
         EXPECT_EQ(t.texto("select cliruaent from cli where cliparcod = 50"), QStringLiteral("RUA DA ENTREGA 1"));
         EXPECT_EQ(t.valor("select string_agg(nfcceiitem || ':' || nfcceiitemcod, '/' order by nfcceiseq) from nfccei"),
                   QStringLiteral("ENDERECO_DESTINATARIO:7/FANTASIA:7"));
     }},
    {"AValueTypedAsItStandsIsNoCorrectionButAChosenFreightIs",
     [](T& t) {
         auto* f = t.abrir<TFormNFCCe>();
         t.novo(f, "nfcod", 9001);
         // Address and name are typed exactly as they stand and drop out by comparison. The
         // freight is a choice, not a text: once an option is picked it is recorded even when it
         // equals the current one, hence the line with C and C.
         Redigitar(f->EditEnderecoNovo, QStringLiteral("RUA DA ENTREGA 1"));
         Redigitar(f->EditRazaoNova, QStringLiteral("MERCADO CENTRAL LTDA"));
         f->cbTipoFreteNovo->setCurrentIndex(1);
         t.gravar(f);
         EXPECT_EQ(t.ultima(), QStringLiteral("Carta de Correção salva com sucesso."));
         EXPECT_EQ(t.letras("nfccenfcod = 9001"), QStringLiteral("1,1,TIPO_FRETE,nf,9001,C,C"));
         EXPECT_EQ(t.texto("select nftipofrete from nf where nfcod = 9001"), QStringLiteral("C"));
     }},
    {"ALetterWithNothingCorrectedIsStillRecorded",
     [](T& t) {
         auto* f = t.abrir<TFormNFCCe>();
         t.novo(f, "nfcod", 9001);
         t.gravar(f);
         // The letter exists with number 1 and no lines. letras() would return nothing here, so
         // the header and the lines are counted directly.
         EXPECT_EQ(t.texto("select nfcceseq, (select count(*) from nfccei) from nfcce"), QStringLiteral("1,0"));
     }},
    {"TwoLinesOfOneProductAndPackagingBothTakeTheCFOP",
     [](T& t) {
         t.sql("insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde, nfivl, nficfopcod) values"
               " (9001, 3, 100, 1000, 1, 6, 5102)");
         auto* f = t.abrir<TFormNFCCe>();
         t.novo(f, "nfcod", 9001);
         t.codigoLinha(f, f->QueryNFI, "nfiprocod", 100, "DBEditCFOP", QStringLiteral("5403"));
         t.gravar(f);
         EXPECT_EQ(t.texto("select nfiseq, nficfopcod from nfi where nfinfcod = 9001 order by nfiseq"),
                   QStringLiteral("1,5403;2,5102;3,5403"));
         EXPECT_EQ(t.valor("select count(*) from nfccei where nfcceiitem = 'CFOP'"), QStringLiteral("1"));
     }},
    {"NovoOffersTheCompanysOwnFiscalInvoicesAndBuscarAnyOfItsOwn",
     [](T& t) {
         // Each added invoice misses one condition of Novo: 9002 was issued by the partner, 9003
         // has an operation of type AJ, 9004 belongs to company 2 and 9005 has an operation of
         // kind CF. That leaves 9001.
         t.sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values"
               " (502, 'AJUSTE', 'S', 'A', 'AJ', 'G', 'NF'), (503, 'CUPOM', 'S', 'A', 'VE', 'GC', 'CF');"
               "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao) values"
               " (9002, 1, 50, 7002, '1', 500, 'FT', 'T'), (9003, 1, 50, 7003, '1', 502, 'FT', 'P'),"
               " (9004, 2, 50, 7004, '1', 500, 'FT', 'P'), (9005, 1, 50, 7005, '1', 503, 'FT', 'P')");
         auto* f = t.abrir<TFormNFCCe>();
         QStringList novas, buscadas;
         listar(t, novas);
         f->tbNovo->click();
         EXPECT_EQ(novas, QStringList{QStringLiteral("9001")});
         // Leaving the list without a choice must not start a letter.
         EXPECT_FALSE(f->QueryNF.IsEditing()) << "no invoice chosen: nothing happens";
         listar(t, buscadas);
         f->tbBuscar->click();
         // Sorted before the comparison, since the order of the list is not what is checked.
         // Buscar takes in 9003 and 9005, whatever their operation, but still leaves out the
         // partner's invoice and the other company's.
         buscadas.sort();
         EXPECT_EQ(buscadas, QStringList({QStringLiteral("9001"), QStringLiteral("9003"), QStringLiteral("9005")}));
     }},
    {"AnExitFourDaysAfterIssueAsksAndNoRecordsNothing",
     [](T& t) {
         // Issued 5 days ago and out 1 day ago makes 4 days, the first number that raises the
         // question.
         t.sql("update nf set nfdtemi = current_date - 5, nfdtsai = current_date - 1 where nfcod = 9001");
         auto* f = t.abrir<TFormNFCCe>();
         t.novo(f, "nfcod", 9001);
         Redigitar(f->EditFoneNovo, QStringLiteral("6100000000"));
         // Two answers in the order they are asked for: Yes to the confirmation, No to the
         // question about the dates.
         t.respostas.Responder(mrYes).Responder(mrNo);
         f->tbGravar->click();
         EXPECT_EQ(t.ultima(), QStringLiteral("A data de saída pode estar errada. Ela supera em três dias a data de "
                                              "emissão. Deseja continuar?"));
         // The No keeps the letter open with its typed values, and neither a letter nor the new
         // telephone has been written.
         EXPECT_TRUE(f->QueryNF.IsEditing());
         EXPECT_EQ(t.valor("select count(*) from nfcce"), QStringLiteral("0"));
         EXPECT_EQ(t.valor("select clifoneent from cli where cliparcod = 50"), QStringLiteral("6133334444"));
         // The editing is cancelled so that Novo can start again and read the changed date. Issued
         // 12 days ago and out 1 day ago makes 11 days, which brings the other question.
         f->QueryNF.Cancel();
         t.sql("update nf set nfdtemi = current_date - 12 where nfcod = 9001");
         t.novo(f, "nfcod", 9001);
         t.respostas.Responder(mrYes).Responder(mrYes);
         f->tbGravar->click();
         EXPECT_EQ(t.ultima(), QStringLiteral("Carta de Correção salva com sucesso."));
         EXPECT_TRUE(t.respostas.TextosMensagens().contains(
             QStringLiteral("A data de saída não pode exceder em mais de dez dias a data de emissão! Deseja lançar "
                            "mesmo assim?")));
     }},
    {"AFailedSaveLeavesRegistersInvoiceAndLetterAsTheyWere",
     [](T& t) {
         // The trigger fails when the letter's lines are inserted. The checks then look at the
         // client, the line of the invoice and the letter's header, so all three have to share the
         // transaction that is rolled back.
         t.sql("create function f_falhar() returns trigger language plpgsql as $$ begin raise exception 'disco cheio';"
               " end $$; create trigger falhar before insert on nfccei for each row execute function f_falhar()");
         auto* f = t.abrir<TFormNFCCe>();
         t.novo(f, "nfcod", 9001);
         Redigitar(f->EditEnderecoNovo, QStringLiteral("RUA NOVA"));
         t.codigoLinha(f, f->QueryNFI, "nfiprocod", 100, "DBEditCFOP", QStringLiteral("5403"));
         t.gravar(f);
         EXPECT_TRUE(t.ultima().contains(QStringLiteral("disco cheio"))) << t.ultima().toStdString();
         // The editing stays open after the failure, so the typed corrections are not lost.
         EXPECT_TRUE(f->QueryNF.IsEditing());
         EXPECT_EQ(t.texto("select cliruaent from cli where cliparcod = 50"), QStringLiteral("RUA DA ENTREGA 1"));
         EXPECT_EQ(t.valor("select nficfopcod from nfi where nfinfcod = 9001 and nfiseq = 1"), QStringLiteral("5102"));
         EXPECT_EQ(t.valor("select count(*) from nfcce"), QStringLiteral("0"));
     }},
    {"PrintingHandsTheInvoiceAndTheUsersTradeNameAsOneValueEach",
     [](T& t) {
         // The row may exist already, so the trade name is forced either way. It contains spaces,
         // which is the point: it has to arrive as one argument.
         t.sql("insert into par (parcod, pardes, parfan) values (2, 'JOAO DA SILVA', 'JOAO DA SILVA') on conflict"
               " (parcod) do update set parfan = 'JOAO DA SILVA'");
         // The double stands in for the report viewer and has to exist before the first print, so
         // that no real program is started and the arguments can be read.
         TProgramaExternoDuplo visualizador;
         auto* f = t.abrir<TFormNFCCe>();
         EXPECT_FALSE(f->tbImprimir->isEnabled()) << "no invoice shown";
         // The handler is called directly, past the disabled button, to show that it also refuses
         // by itself when no invoice is shown: no program is started.
         f->tbImprimirClick();
         EXPECT_TRUE(visualizador.Argumentos(300).isEmpty());
         t.novo(f, "nfcod", 9001);
         t.gravar(f);
         f->tbImprimir->click();
         const QStringList a = visualizador.Argumentos();
         EXPECT_TRUE(a.join(u' ').contains(QStringLiteral("tv_carta_correcao_nfcce"))) << a.join(u' ').toStdString();
         // Each value is looked for as a whole entry of the argument list. A name split at its
         // spaces would give "P_USU=JOAO" and fail, though the joined text would look right.
         for (const char* p : {"VIS", "N", "P_EMP=1", "P_USU=JOAO DA SILVA", "P_NFCOD=9001"})
             EXPECT_TRUE(a.contains(QString::fromLatin1(p))) << p << ": " << a.join(u'|').toStdString();
     }},
    // ---- the service order's
    {"ServiceNovoOffersInvoicedOrdersAndBuscarAnyButACancelledOneOpensNothing",
     [](T& t) {
         // Of the three orders 8001 alone is invoiced, so Novo offers just that one. Buscar lists
         // all three, whatever their state.
         auto* f = t.abrir<TFormNFCCeServ>();
         QStringList novas, buscadas;
         listar(t, novas);
         f->tbNovo->click();
         EXPECT_EQ(novas, QStringList{QStringLiteral("8001")});
         listar(t, buscadas);
         f->tbBuscar->click();
         buscadas.sort();
         EXPECT_EQ(buscadas, QStringList({QStringLiteral("8001"), QStringLiteral("8002"), QStringLiteral("8003")}));
         // The cancelled order 8003 can be picked from the list but is not opened: the screen
         // stays without a document and there is nothing to print.
         t.respostas.ResponderDialogo(T::escolherNaLista("servcod", 8003));
         f->tbBuscar->click();
         EXPECT_EQ(f->CodigoDocumento(), 0);
         EXPECT_TRUE(f->QueryServ.IsEmpty());
         EXPECT_FALSE(f->tbImprimir->isEnabled());
     }},
    {"AServiceOrdersLettersAreNumberedAmongItsOwn",
     [](T& t) {
         // An invoice's letter comes first on purpose. If the numbers ran over all letters, the
         // first one of the service order would get 2.
         auto* nota = t.abrir<TFormNFCCe>();
         t.novo(nota, "nfcod", 9001);
         t.gravar(nota);
         // Novo offers invoiced orders, so 8002 has to become FT before it can have a letter.
         t.sql("update serv set servsta = 'FT' where servcod = 8002");
         auto* f = t.abrir<TFormNFCCeServ>();
         t.novo(f, "servcod", 8001);
         t.gravar(f);
         t.novo(f, "servcod", 8002);
         t.gravar(f);
         t.novo(f, "servcod", 8001);
         t.gravar(f);
         // In the order they were saved, each document counts for itself: 8001 gets 1, 8002 gets 1
         // as well, and the second letter of 8001 gets 2.
         EXPECT_EQ(t.texto("select coalesce(nfccenfcod, 0), coalesce(nfcceservcod, 0), nfcceseq from nfcce order by "
                           "nfccecod"),
                   QStringLiteral("9001,0,1;0,8001,1;0,8002,1;0,8001,2"));
     }},
    {"AServiceLetterPrintsItsOwnReportForTheServiceOrder",
     [](T& t) {
         // The order is opened through Buscar and no letter is saved in this case; a shown order
         // is enough to enable the printing.
         TProgramaExternoDuplo visualizador;
         auto* f = t.abrir<TFormNFCCeServ>();
         t.respostas.ResponderDialogo(T::escolherNaLista("servcod", 8001));
         f->tbBuscar->click();
         ASSERT_TRUE(f->tbImprimir->isEnabled());
         f->tbImprimir->click();
         const QStringList a = visualizador.Argumentos();
         EXPECT_TRUE(a.join(u' ').contains(QStringLiteral("tv_carta_correcao_nfcce_serv")))
             << a.join(u' ').toStdString() << t.respostas.TextosMensagens().join(u'|').toStdString();
         // The service report takes the order's code under the same parameter name, P_NFCOD, that
         // the invoice's report uses for the invoice. The report's own name is what tells the two
         // apart.
         EXPECT_TRUE(a.contains(QStringLiteral("P_NFCOD=8001"))) << a.join(u'|').toStdString();
     }},
};

TEST_P(NFCCeCasosTest, EdgeCase)
{
    // The lambda works on this very fixture, so the screens, queued answers and database it uses
    // belong to this one test.
    GetParam().caso(*this);
}

// Names each test after its row, so one case can be picked by a filter and a failure says which it
// was.
INSTANTIATE_TEST_SUITE_P(Casos, NFCCeCasosTest, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<CasoNFCCe>& i) { return std::string(i.param.nome); });

} // namespace
