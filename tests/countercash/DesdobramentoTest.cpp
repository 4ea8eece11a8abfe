// The counter cash desk's settlement page offscreen: which installments it lists, 150,00 paid by 50,00 in cash and
// a cheque of 120,00 giving 20,00 change, a closed cash desk, a second workstation settling first, a card's number
// read back as its last four digits, the invoices without receivables, and the desk's rounding.
#include "tests/finance/EfetivacaoTest.h"

#include "countercash/settlement/UnPainelDesdobramento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/UnBase.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QTabWidget>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Runs the settlement panel without its cash desk window: contexto takes the window's place, and
// its callbacks note in emissores which invoices went to an issuer and in gravar whether saving is
// enabled. A test creates invoices with notaBalcao(), opens the panel, lists with Selecionar(),
// checks installments, enters documents in QueryDoc and calls Gravar(). Results are read from the
// status bars and from the base fixture's queries on the written rows. The panel holds the address
// of contexto, so each test that opens one deletes it before the fixture goes.
class DesdobramentoTest : public EfetivacaoTest {
protected:
    void SetUp() override
    {
        EfetivacaoTest::SetUp();
        // The employee row gives the user desk 2, which the panel then proposes. It may exist
        // already, so the insert turns into an update of the desk. Bank 341 is needed by the
        // cheque.
        sql("insert into fun (funparcod, funempparcod, funcxcod) values (2, 1, 2) "
            "on conflict (funparcod, funempparcod) do update set funcxcod = excluded.funcxcod;"
            "insert into ban (bancod, bandes) values (341, 'ITAU')");
        contexto.AbrirEmissor = [this](const QString& especie, int nota) {
            emissores << especie + QLatin1Char(' ') + QString::number(nota);
        };
        contexto.HabilitarGravar = [this](bool h) { gravar = h; };
    }
    // An invoice of a counter order (channel `canal`) with its open installments, launched today.
    void notaBalcao(int codigo, const QList<const char*>& valores, int tc = 2, const char* canal = "BL")
    {
        // The base fixture creates the invoice and one installment per value. The statements after
        // it add an order with the same code, tie the invoice to it and date the receivable now,
        // because the list goes by the order's channel and, unless told otherwise, by the last
        // seven days.
        nota(codigo, valores, tc);
        executar(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcanal, pvsta) values (%1, 1, '%2', 'FT');"
                                "update nf set nfpvcod = %1 where nfcod = %1;"
                                "update cpr set cprdlan = now() where cprcod = %1")
                     .arg(codigo)
                     .arg(QString::fromLatin1(canal)));
    }
    TPainelDesdobramento* abrir()
    {
        // The panel has no parent, so the test that called this owns it. AoMostrar is called by
        // hand, since no window does it here, and gets the server's time so that the period
        // matches rows dated by the database's now().
        auto* p = new TPainelDesdobramento(nullptr, &contexto);
        p->resize(1200, 760);
        MostrarAtiva(p);
        p->AoMostrar(ObterDataHoraServidor());
        return p;
    }
    // In the bars read here, panel 1 holds a count and panel 3 an amount.
    static QString painel(TBarraStatus* b, int i) { return b->TextoPainel(i); }
    // Checks every listed installment by the check column's title.
    static void marcarTodas(TPainelDesdobramento* p) { p->DBGridCPRPGTitleClick(0); }

    TContextoCaixaBalcao contexto;
    QStringList emissores;
    bool gravar = false;
    ScriptedAnswers respostas;
};

TEST_F(DesdobramentoTest, ListsTheCompanysCounterInstallmentsOnly)
{
    // Number and code are the same, so the listing tells which channel came through: BL and BR do,
    // TV does not, and FV depends on the company's setting.
    notaBalcao(10, {"100"});
    notaBalcao(11, {"60"}, 2, "BR");
    notaBalcao(12, {"70"}, 2, "FV");
    notaBalcao(13, {"80"}, 2, "TV");
    // Another company's counter invoice with an open installment of the same number.
    sql("insert into par (parcod, pardes) values (9, 'FILIAL'); insert into emp (empparcod) values (9);"
        "insert into nf (nfcod, nfempparcod, nfnum, nfparcod, nfsta, nfvl, nfcarcod, nfpvcod, nfopnfcod) "
        "values (20, 9, 10, 50, 'FT', 0, 7, 20, 500);"
        "insert into pv (pvcod, pvempparcod, pvcanal, pvsta) values (20, 9, 'BL', 'FT');"
        "insert into cpr (cprempparcod, cprcod, cprtipo, cprnfcod, cprdevparcod, cprdocnum, cprdlan) "
        "values (9, 10, 'CRC', 20, 50, 10, now());"
        "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgsta, cprpgv, cprpgtccod, cprpgdvenc) "
        "values (9, 10, 1, 'A', 999, 2, current_date)");
    sql("update conf set confusafvnocaixabalcao = '' where confempparcod = 1");
    auto* p = abrir();
    // Selects anew at every call, so each expectation sees the filters and settings of that
    // moment. The company is part of the text because company 9 has a receivable 10 with an
    // installment 1 too: a join that forgot the company would show up as an extra row.
    const auto listadas = [&] {
        p->Selecionar();
        QStringList l;
        p->QueryCPRPG.VisitarRegistros([&](bool) {
            l << p->QueryCPRPG[u"cprpgcprempparcod"].AsString() + QLatin1Char('/') +
                     p->QueryCPRPG[u"cprdocnum"].AsString();
        });
        return l.join(u' ');
    };
    EXPECT_EQ(listadas(), QStringLiteral("1/10 1/11 1/12")) << "sales-force orders come too unless the company says N";
    // Saving follows the list: enabled while it has rows, disabled further down when a filter
    // leaves it empty.
    EXPECT_TRUE(gravar);
    sql("update conf set confusafvnocaixabalcao = 'N' where confempparcod = 1");
    EXPECT_EQ(listadas(), QStringLiteral("1/10 1/11"));
    // Filters: a number above 0 filters, "0" does not.
    Achar(p, "EditNota")->setText(QStringLiteral("11"));
    EXPECT_EQ(listadas(), QStringLiteral("1/11"));
    // The number filter keeps "0" for the rest of the test, and the later lists that show invoices
    // 10 and 11 prove that it does not filter.
    Achar(p, "EditNota")->setText(QStringLiteral("0"));
    Achar(p, "EditDev")->setText(QStringLiteral("51"));
    EXPECT_EQ(listadas(), QString());
    EXPECT_FALSE(gravar);
    Achar(p, "EditDev")->clear();
    // The load filter offers loads with open installments, with their driver.
    sql("update nf set nfmotparcod = 50 where nfcod = 10");
    // The description of load 7 is the name of partner 50, set as the driver just above. No open
    // installment belongs to load 8, so the lookup does not know it.
    EXPECT_EQ(Lookups::CarregamentoDesdobramento.Descricao(7), QStringLiteral("MERCADO BOM PRECO LTDA"));
    EXPECT_FALSE(Lookups::CarregamentoDesdobramento.Existe(8));
    // The period: entries launched in the last seven days unless "Qualquer Data".
    sql("update cpr set cprdlan = now() - interval '9 days' where cprcod = 11");
    // Nine days is outside the seven, so invoice 11 drops out until the box is checked. Invoice 12
    // stays away in both lists, as the setting is still 'N'.
    EXPECT_EQ(listadas(), QStringLiteral("1/10"));
    Achar<QCheckBox>(p, "CheckQData")->setChecked(true);
    EXPECT_EQ(listadas(), QStringLiteral("1/10 1/11"));
    delete p;
}

TEST_F(DesdobramentoTest, CashAndAChequeWithChangePayTheInstallments)
{
    contexto.UsaDesdobramento = true;
    notaBalcao(10, {"100", "50"});
    auto* p = abrir();
    EXPECT_EQ(p->EditCxCod->text(), QStringLiteral("2")) << "the user's cash desk";
    p->Selecionar();
    ASSERT_EQ(p->QueryCPRPG.RecordCount(), 2);
    // Checks both installments, 100 + 50. Checking also fills the payment date, and the second
    // click has to empty it again along with the sum, or an unchecked installment would look paid.
    marcarTodas(p);
    EXPECT_EQ(painel(p->StatusBar2, 1), QStringLiteral("02"));
    EXPECT_EQ(painel(p->StatusBar2, 3), QStringLiteral("150,00"));
    EXPECT_FALSE(p->QueryCPRPG[u"cprpgdpag"].IsNull());
    // Unchecking all and checking all again.
    marcarTodas(p);
    EXPECT_EQ(painel(p->StatusBar2, 3), QStringLiteral("00,00"));
    EXPECT_TRUE(p->QueryCPRPG[u"cprpgdpag"].IsNull());
    marcarTodas(p);

    // Insert on the installments: a document of what is still open, from the installment, posted at once.
    p->DBGridCPRPG->setFocus();
    // The key goes to the installments' grid, not the documents' one, which is why the focus is
    // set first. The new document takes the whole 150 still uncovered, so the difference becomes
    // 0,00.
    QTest::keyClick(p->DBGridCPRPG, Qt::Key_Insert);
    ASSERT_EQ(p->QueryDoc.RecordCount(), 1);
    EXPECT_EQ(p->QueryDoc[u"docv"].AsString(), QStringLiteral("150"));
    EXPECT_EQ(painel(p->StatusBar4, 3), QStringLiteral("0,00"));
    // Paid 50,00 in cash: a change typed on cash is not kept, and the change column shows only for cheques.
    p->QueryDoc.Edit();
    p->QueryDoc[u"doctccod"].SetAsInteger(1);
    p->QueryDoc[u"docv"].SetAsString(QStringLiteral("50"));
    // Change belongs to cheques: Post sets it back to zero for cash. The document then covers 50
    // of 150 and leaves a difference of 100,00.
    p->QueryDoc[u"doctroco"].SetAsString(QStringLiteral("5"));
    p->QueryDoc.Post();
    EXPECT_EQ(DecimalCampo(p->QueryDoc, QStringLiteral("doctroco")), TDecimal());
    EXPECT_FALSE(p->DBGridDoc->Columns(7)->Visible());
    EXPECT_EQ(painel(p->StatusBar4, 3), QStringLiteral("100,00"));
    // A cheque of 120,00 with 20,00 back covers the remaining 100,00.
    p->QueryDoc.Append();
    // A new document proposes what the others leave uncovered, 150 - 50.
    EXPECT_EQ(p->QueryDoc[u"docv"].AsString(), QStringLiteral("100"));
    p->QueryDoc[u"doctccod"].SetAsInteger(3);
    EXPECT_TRUE(p->DBGridDoc->Columns(7)->Visible());
    p->QueryDoc[u"docv"].SetAsString(QStringLiteral("120"));
    p->QueryDoc[u"doctroco"].SetAsString(QStringLiteral("20"));
    p->QueryDoc[u"docnum"].SetAsString(QStringLiteral("000123"));
    p->QueryDoc[u"docbancod"].SetAsInteger(341);
    p->QueryDoc[u"docag"].SetAsString(QStringLiteral("0001"));
    respostas.AceitarAvisos();
    // The cheque lacks its current account. Post throws but the record stays in entry with its
    // values, so filling in the one field and posting again is enough.
    EXPECT_THROW(p->QueryDoc.Post(), EAbort);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe a Conta Corrente."));
    p->QueryDoc[u"doccc"].SetAsString(QStringLiteral("12345"));
    p->QueryDoc.Post();
    EXPECT_EQ(painel(p->StatusBar3, 1), QStringLiteral("2"));
    // The sum counts a cheque less its change: 50 + (120 - 20) = 150, which leaves nothing to
    // cover.
    EXPECT_EQ(painel(p->StatusBar3, 3), QStringLiteral("150,00"));
    EXPECT_EQ(painel(p->StatusBar4, 1), QStringLiteral("00"));
    EXPECT_EQ(painel(p->StatusBar4, 3), QStringLiteral("0,00"));
    FotografarTela(p, {.Abas = "PageControl2", .Aba = 0, .Textos = {{"DBGridCPRPG[0,0]", "X"}, {"DBGridDoc[0,1]", "1"}, {"DBEdit1", "MERCADO BOM PRECO LTDA"}, {"EditCxCod", "2"}, {"Label_DBEdit1", "Parceiro padrão"}}});

    // With documents it settles without a question; the invoice then goes to its issuer.
    p->Gravar();
    // The cheque is stored at its full 120 and stays open, while the desk gets a credit of 50 for
    // the cash and a debit of 20 for the change handed out. Two documents for two installments
    // make four links.
    EXPECT_EQ(escrito(), QStringLiteral("BA 50.00, LA 120.00 | 10/1E 10/2E | C 50.00, D 20.00 | cde 4"));
    EXPECT_EQ(linhas("select docnum || ' ' || docbancod || ' ' || doctroco::numeric(15,2) from doc where doctccod = 3"),
              QStringLiteral("000123 341 20.00"));
    // One entry, although two installments of the invoice were settled: the issuer is asked for
    // once per invoice.
    EXPECT_EQ(emissores, QStringList{QStringLiteral("NF 10")});
    EXPECT_TRUE(p->QueryCPRPG.IsEmpty()) << "listed again";
    EXPECT_EQ(p->QueryDoc.RecordCount(), 0);
    EXPECT_EQ(painel(p->StatusBar2, 3), QStringLiteral("00,00"));
    delete p;
}

TEST_F(DesdobramentoTest, RefusalsWriteNothing)
{
    notaBalcao(10, {"100"});
    auto* p = abrir();
    respostas.AceitarAvisos();
    // Nothing has been listed yet, so there is no installment to settle and the save stops at its
    // first message.
    p->Gravar();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione pelo menos uma parcela."));
    p->Selecionar();
    // A document needs a checked installment.
    try {
        // The test allows Append to throw EAbort or to return. What counts is the message and that
        // no document is left behind.
        p->QueryDoc.Append();
    } catch (const EAbort&) {
    }
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Indique o Parceiro padrão para a renegociação posicionando o cursor no registro desejado."));
    EXPECT_EQ(p->QueryDoc.RecordCount(), 0);
    p->DBGridCPRPGDblClick();

    // The cash desk closed today: refused with and without documents.
    sql("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (1, 2, current_date + time '08:00')");
    // Settling without documents asks a question first, and yes is the answer that lets the save
    // get as far as the closed desk.
    respostas.Responder(mrYes);
    p->Gravar();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(
        QStringLiteral("Data de Lançamento não permitida. Caixa fechado.\r\nUltimo Fechamento:")))
        << respostas.Ultima().mensagem.toStdString();
    // With a document there is no question, and the same closing has to stop this path as well.
    p->InserirDocumentoParcela();
    ASSERT_EQ(p->QueryDoc.RecordCount(), 1);
    p->Gravar();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Data de Lançamento não permitida. Caixa fechado.")));
    EXPECT_EQ(escrito(), QStringLiteral(" | 10/1A |  | cde 0"));

    // Documents that do not add up to the installments.
    sql("delete from cxf where cxfcxcod = 2");
    p->QueryDoc.Edit();
    // 90 against an installment of 100. The closing was deleted first, since it would have refused
    // the save before the sums were compared.
    p->QueryDoc[u"docv"].SetAsString(QStringLiteral("90"));
    p->QueryDoc.Post();
    p->Gravar();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(
        QStringLiteral("Soma total das parcelas não confere com a soma total dos documentos.")));
    // No cash desk.
    p->EditCxCod->clear();
    // The document still says 90, yet the message is about the desk: a missing desk is reported
    // before the sums are compared.
    p->Gravar();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe o Caixa para Efetivação"));
    EXPECT_EQ(escrito(), QStringLiteral(" | 10/1A |  | cde 0"));
    delete p;
}

// The installment is checked here while another workstation settles it: this one is refused, one title exists.
TEST_F(DesdobramentoTest, TwoWorkstationsSettleOneInstallmentOnce)
{
    notaBalcao(10, {"100"});
    auto* p = abrir();
    // Listed and checked before the other connection settles, so the panel goes on with an
    // installment that is no longer open in the database.
    p->Selecionar();
    p->DBGridCPRPGDblClick();

    TDatabase outro;
    outro.Open(params());
    auto q = parcelas({10}, outro);
    // Settles invoice 10's installment completely through the second connection, which is then
    // closed, so the panel meets a finished settlement and not a lock.
    TServicoEfetivacaoComContas(TTipoEfetivacao::NF, outro).Efetivar(2, 7, q->marcar().Ds);
    outro.Close();

    respostas.Responder(mrYes).AceitarAvisos();
    p->Gravar();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("A parcela 1/1 (conta 10) não está mais em aberto")))
        << respostas.Ultima().mensagem.toStdString();
    // The single title and link are those of the other connection. The panel's attempt added
    // nothing.
    EXPECT_EQ(escrito(), QStringLiteral("LA 100.00 | 10/1E |  | cde 1"));
    delete p;
}

TEST_F(DesdobramentoTest, ACardNumberReadsBackAsItsLastFourDigits)
{
    // The type settles and posts to the desk, so a movement is written too and its document number
    // can be checked as well as the title's.
    sql("insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tccancdoc, tclancx, tctipo) values "
        "(7, 'CARTAO CREDITO', 'CC', 'S', 'N', 'S', 'CARTAO_CREDITO')");
    notaBalcao(10, {"80"});
    auto* p = abrir();
    p->Selecionar();
    p->DBGridCPRPGDblClick();
    p->InserirDocumentoParcela();
    p->QueryDoc.Edit();
    p->QueryDoc[u"doctccod"].SetAsInteger(7);
    // Typed in full with blanks. Post cuts it to the last four digits, before anything is saved,
    // so neither the title nor the desk movement receives the whole number.
    p->QueryDoc[u"docnum"].SetAsString(QStringLiteral("4111 1111 1111 1234"));
    p->QueryDoc.Post();
    EXPECT_EQ(p->QueryDoc[u"docnum"].AsString(), QStringLiteral("1234"));
    p->Gravar();
    EXPECT_EQ(linhas("select docnum from doc"), QStringLiteral("1234"));
    EXPECT_EQ(linhas("select cxmvnumdoc from cxmv"), QStringLiteral("1234"));
    delete p;
}

TEST_F(DesdobramentoTest, InvoicesWithoutReceivablesAreListedNotWritten)
{
    // Of the four invoices two belong in the list: 30, with load 7, and 31, without a load.
    // Invoice 32 has an operation of type AJ and 33 is another company's.
    sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp, opnfcpr) values "
        "(501, 'BONIFICACAO', 'S', 'BN', 'C', 'NF', 'N'), (502, 'AJUSTE', 'S', 'AJ', 'C', 'NF', 'N');"
        "insert into nf (nfcod, nfempparcod, nfnum, nfparcod, nfsta, nfvl, nfcarcod, nfopnfcod) values "
        "(30, 1, 30, 50, 'FT', 25.5, 7, 501), (31, 1, 31, 50, 'FT', 10, 0, 501), (32, 1, 32, 50, 'FT', 5, 7, 502),"
        "(33, 9, 33, 50, 'FT', 5, 7, 501)");
    auto* p = abrir();
    // The tab decides what Selecionar and Gravar work on, here invoices instead of installments,
    // and with it the message for an empty choice.
    p->PageControl2->setCurrentIndex(1);
    respostas.AceitarAvisos();
    p->Gravar();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione pelo menos uma nota."));
    p->Selecionar();
    EXPECT_EQ(p->QNF.RecordCount(), 2);
    // On this tab "0" filters too: invoices without a load.
    Achar(p, "EditCarCod")->setText(QStringLiteral("0"));
    p->Selecionar();
    // Invoice 31 has load 0 and is the one left. On the installments' tab the number filter
    // ignores a "0".
    ASSERT_EQ(p->QNF.RecordCount(), 1);
    EXPECT_EQ(p->QNF[u"nfnum"].AsInteger(), 31);
    Achar(p, "EditCarCod")->clear();
    p->Selecionar();
    p->DBGridNFTitleClick(0);
    EXPECT_EQ(painel(p->StatusBar5, 3), QStringLiteral("35,50"));
    // Both invoices are checked, 25,50 + 10,00. The tables are read before and after, because
    // saving on this tab may only list again, which resets the count to 00.
    const QString antes = escrito();
    p->Gravar();
    EXPECT_EQ(escrito(), antes);
    EXPECT_EQ(painel(p->StatusBar5, 1), QStringLiteral("00")) << "listed again";
    delete p;
}

TEST_F(DesdobramentoTest, DocumentChecks)
{
    notaBalcao(10, {"100"});
    auto* p = abrir();
    p->Selecionar();
    p->DBGridCPRPGDblClick();
    p->DBGridDoc->setFocus();
    // A bank slip without a number takes the invoice's.
    p->QueryDoc.Append();
    // The number is filled in by Post, from the invoice of the checked installment, and the
    // document takes over the receivable's kind, CRC.
    p->QueryDoc[u"doctccod"].SetAsInteger(2);
    p->QueryDoc.Post();
    EXPECT_EQ(p->QueryDoc[u"docnum"].AsString(), QStringLiteral("10"));
    EXPECT_EQ(p->QueryDoc[u"doctipo"].AsString(), QStringLiteral("CRC"));
    // A due date before 1900 is refused.
    p->QueryDoc.Edit();
    // The last day that is refused. The field itself throws when the value is set, before any
    // Post.
    EXPECT_THROW(p->QueryDoc[u"docdvenc"].SetAsDateTime(QDateTime(QDate(1899, 12, 31), QTime())), std::runtime_error);
    // Credit used beyond the client's 100,00 is refused and the cell emptied; within it, it is kept.
    respostas.AceitarAvisos();
    p->QueryDoc[u"docbaicredcli"].SetAsString(QStringLiteral("150"));
    // Called directly, as no cell is edited here. The refusal also empties the field, so an amount
    // over the credit cannot stay behind and be posted.
    EXPECT_FALSE(p->VerificarCreditoCliente(p->QueryDoc[u"docbaicredcli"]));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Crédito insuficiente para esse cliente. "));
    EXPECT_TRUE(p->QueryDoc[u"docbaicredcli"].IsNull());
    p->QueryDoc[u"docbaicredcli"].SetAsString(QStringLiteral("30"));
    EXPECT_TRUE(p->VerificarCreditoCliente(p->QueryDoc[u"docbaicredcli"]));
    // What is left of the client's credit: 100 - 30.
    EXPECT_EQ(p->StatusBar3->TextoPainel(5), QStringLiteral("70,00"));
    delete p;
}

TEST_F(DesdobramentoTest, MoneyRoundsHalvesToEven)
{
    struct Caso {
        const char* valor;
        const char* arredondado;
    };
    // 10.005 lies midway between 10.00 and 10.01 and goes to the even cent, 10.00; 10.015 goes up
    // to 10.02 and 10.025 down to the same 10.02. 10.0051 is past the middle and goes up to 10.01.
    // Negative values mirror the positive ones. The values are read from text, so the halves are
    // exact decimals, which a binary floating-point number could not promise.
    for (const Caso c : {Caso{"10.005", "10.0000"}, Caso{"10.015", "10.0200"}, Caso{"10.025", "10.0200"},
                         Caso{"10.0051", "10.0100"}, Caso{"-10.005", "-10.0000"}, Caso{"-10.015", "-10.0200"},
                         Caso{"0.0049", "0.0000"}})
        EXPECT_EQ(ArredondarCentavosBalcao(*TDecimal::DeTexto(QString::fromLatin1(c.valor))).Texto(),
                  QString::fromLatin1(c.arredondado))
            << c.valor;
}

} // namespace
