// The load finalisation screen offscreen: a load chosen, its invoice marked, "&Efetivar" marking every installment
// on "Desdobramento" and finalising them; a split into a cash document with change; an invoice not yet sent to
// the tax authority refused by name; the demonstrative and the consultation printed.
#include "tests/finance/EfetivacaoTest.h"

#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnMensSenha.h"
#include "sales/finalisation/UnEf.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormEfTest : public EfetivacaoTest {
protected:
    void SetUp() override
    {
        EfetivacaoTest::SetUp();
        sql("insert into fun (funparcod, funempparcod, funcxcod) values (2, 1, 2) "
            "on conflict (funparcod, funempparcod) do update set funcxcod = excluded.funcxcod");
    }
    TFormEf* abrir()
    {
        auto* f = new TFormEf;
        MostrarAtiva(f);
        return f;
    }
    static void clicar(TFormEf* f, const char* nome) { Achar<QToolButton>(f, nome)->click(); }
    // The load chosen on tab 0 and its invoices marked on tab 1.
    void escolherEMarcar(TFormEf* f, const QList<int>& notas)
    {
        ASSERT_TRUE(f->QueryCar.Locate(QStringLiteral("carcod"), 7));
        f->DBGridCarDblClick();
        ASSERT_EQ(f->PageControl1->currentIndex(), 1);
        for (int n : notas) {
            ASSERT_TRUE(f->QueryNF.Locate(QStringLiteral("codigo"), n));
            f->QueryNF.Edit();
            f->QueryNF[u"chk"].SetAsString(QStringLiteral("X"));
            f->QueryNF.Post();
        }
    }
    // The password dialog answered with this password; its message kept in `pedidos`.
    std::function<int(QWidget&)> senha(const char* texto)
    {
        return [this, texto](QWidget& w) {
            auto& d = static_cast<TFormMensSenha&>(w);
            d.show();
            pedidos << d.Memo1->toPlainText();
            Digitar(d.EditSenha, QString::fromLatin1(texto));
            d.bbOk->click();
            return d.ModalResult() ? d.ModalResult() : int(mrCancel);
        };
    }
    QStringList pedidos;
    ScriptedAnswers respostas;
};

TEST_F(FormEfTest, ALoadFinalisedOneTitlePerInstallment)
{
    nota(10, {"100", "50"}, 2);
    auto* f = abrir();
    EXPECT_EQ(f->EditCXCod->text(), QStringLiteral("2")) << "the user's cash desk";
    EXPECT_EQ(f->QueryCar.RecordCount(), 1);
    EXPECT_EQ(f->QueryCar[u"situacao"].AsString(), QStringLiteral("PENDENTE"));
    escolherEMarcar(f, {10});
    EXPECT_EQ(f->LabelTotalPendente->text(), QStringLiteral("Total Pendente: 150,00"));

    // "&Efetivar" on the documents: every installment marked on "Desdobramento", nothing written yet.
    clicar(f, "tbGravar");
    ASSERT_EQ(f->PageControl1->currentIndex(), 2);
    EXPECT_EQ(f->QuantidadeMarcada(), 2);
    EXPECT_EQ(Achar(f, "EditTotalParcelas")->text(), QStringLiteral("150,00"));
    EXPECT_EQ(escrito(), QStringLiteral(" | 10/1A 10/2A |  | cde 0"));
    // Typing payment documents shows only the marked installments.
    f->QueryCPRPG.First();
    f->DBGridCPRPGDblClick();
    f->DBGridDoc->setFocus();
    EXPECT_EQ(f->QueryCPRPG.RecordCount(), 1);
    f->DBGridCPRPG->setFocus();
    EXPECT_EQ(f->QueryCPRPG.RecordCount(), 2);
    f->QueryCPRPG.First();
    f->DBGridCPRPGDblClick();
    // Unmarking one and marking it again by double click.
    f->QueryCPRPG.First();
    f->DBGridCPRPGDblClick();
    EXPECT_EQ(Achar(f, "EditTotalParcelas")->text(), QStringLiteral("50,00"));
    EXPECT_TRUE(f->QueryCPRPG[u"cprpgdpag"].IsNull());
    f->DBGridCPRPGDblClick();
    EXPECT_EQ(f->QuantidadeMarcada(), 2);
    // Space on the mark column does the same.
    f->DBGridCPRPG->setFocus();
    f->DBGridCPRPG->SetSelectedIndex(0);
    QTest::keyClick(f->DBGridCPRPG, Qt::Key_Space);
    EXPECT_EQ(f->QuantidadeMarcada(), 1);
    QTest::keyClick(f->DBGridCPRPG, Qt::Key_Space);
    EXPECT_EQ(f->QuantidadeMarcada(), 2);

    respostas.Responder(mrYes);
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Deseja efetivar estas parcelas?"));
    EXPECT_EQ(escrito(), QStringLiteral("LA 100.00, LA 50.00 | 10/1E 10/2E |  | cde 2"));
    EXPECT_EQ(linhas("select nfefetusuparcod from nf"), QStringLiteral("2"));
    EXPECT_EQ(linhas("select distinct doc_cx_ef || ' ' || doccarcod from doc"), QStringLiteral("2 7"));
    EXPECT_EQ(f->PageControl1->currentIndex(), 1);
    EXPECT_TRUE(f->QueryNF.IsEmpty()) << "nothing pending is left on the load";
    // The clerk is told what was written.
    EXPECT_EQ(f->StatusBar1->TextoPainel(0), QStringLiteral("Efetivação gravada: 2 parcela(s), total 150,00"));
    // Closing asks nothing: the list read 150,00 open when the load was chosen, the database holds none now.
    const qsizetype vistas = respostas.Mensagens().size();
    QPointer<TFormEf> tela(f);
    f->close();
    EXPECT_EQ(respostas.Mensagens().size(), vistas) << respostas.Ultima().mensagem.toStdString();
    if (tela)
        EXPECT_FALSE(tela->isVisible());
    delete tela.data();
}

TEST_F(FormEfTest, ASplitIntoCashWithChange)
{
    nota(10, {"100"}, 2);
    auto* f = abrir();
    escolherEMarcar(f, {10});
    clicar(f, "tbGravar");
    ASSERT_EQ(f->PageControl1->currentIndex(), 2);

    // A new payment document covers what is still open; paid in cash, 120,00 with 20,00 back.
    Achar<QToolButton>(f, "bbImprExtPro")->click();
    ASSERT_EQ(f->QueryDoc.State(), TDataSetState::dsEdit);
    EXPECT_EQ(f->QueryDoc[u"docv"].AsString(), QStringLiteral("100"));
    EXPECT_EQ(f->QueryDoc[u"docparc"].AsString(), QStringLiteral("1/1"));
    f->QueryDoc[u"doctccod"].SetAsInteger(1);
    EXPECT_EQ(f->QueryDoc[u"tctdoc"].AsString(), QStringLiteral("DH"));
    f->QueryDoc[u"docv"].SetAsString(QStringLiteral("120"));
    f->QueryDoc[u"doctroco"].SetAsString(QStringLiteral("20"));
    f->QueryDoc.Post();
    EXPECT_EQ(Achar(f, "EditQtdeDocumentos")->text(), QStringLiteral("1"));
    EXPECT_EQ(Achar(f, "EditTotalDocumentos")->text(), QStringLiteral("120,00"));
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 2, .Textos = {{"DBGridCPRPG[0,0]", "X"}, {"DBGridDoc[0,0]", "1"}, {"EditCXCod", "2"}, {"EditCXDes", "CAIXA NOVO"}, {"Label_EditCXCod", "Caixa"}}});

    respostas.Responder(mrYes);
    clicar(f, "tbGravar");
    EXPECT_EQ(escrito(), QStringLiteral("BA 120.00 | 10/1E | D 20.00, C 120.00 | cde 1"));
    EXPECT_EQ(linhas("select string_agg(cxmvtipo || cxmv_conta_id || ' ' || cxmvcxcod, ',' order by cxmvcod) "
                     "from cxmv"),
              QStringLiteral("D9 2,C3 2"));
    EXPECT_EQ(f->PageControl1->currentIndex(), 1);
    delete f;
}

// A new payment document is posted at once and put back in edit: it counts in the totals, so the next one takes
// what is still to cover; one the checks refuse (nothing left to cover) stays in insert.
TEST_F(FormEfTest, APaymentDocumentIsPostedAtOnceAndEditedAgain)
{
    nota(10, {"100", "50"}, 2);
    auto* f = abrir();
    escolherEMarcar(f, {10});
    clicar(f, "tbGravar");
    ASSERT_EQ(f->PageControl1->currentIndex(), 2);
    auto* inserir = Achar<QToolButton>(f, "bbImprExtPro");
    inserir->click();
    EXPECT_EQ(f->QueryDoc.State(), TDataSetState::dsEdit);
    EXPECT_EQ(Achar(f, "EditQtdeDocumentos")->text(), QStringLiteral("1"));
    EXPECT_EQ(Achar(f, "EditDifParcelas")->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f->QueryDoc[u"docparc"].AsString(), QStringLiteral(" 1/2, 2/2"));
    f->QueryDoc[u"docv"].SetAsFloat(100);
    f->QueryDoc.Post();
    inserir->click();
    EXPECT_EQ(f->QueryDoc.State(), TDataSetState::dsEdit);
    EXPECT_EQ(f->QueryDoc[u"docv"].AsFloat(), 50.0);
    EXPECT_EQ(Achar(f, "EditQtdeDocumentos")->text(), QStringLiteral("2"));
    f->QueryDoc.Post();

    respostas.AceitarAvisos();
    inserir->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("O valor do Documento deve ser maior que zero."));
    EXPECT_EQ(f->QueryDoc.State(), TDataSetState::dsInsert);
    EXPECT_EQ(Achar(f, "EditQtdeDocumentos")->text(), QStringLiteral("2"));
    f->QueryDoc.Cancel();
    // The load's finalisation needs its load, though all is one invoice.
    Achar(f, "EditCarCod")->clear();
    respostas.Responder(mrYes);
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione o Carregamento."));
    EXPECT_EQ(escrito(), QStringLiteral(" | 10/1A 10/2A |  | cde 0"));
    Achar(f, "EditCarCod")->setText(QStringLiteral("7"));
    respostas.Responder(mrYes);
    clicar(f, "tbGravar");
    EXPECT_EQ(escrito(), QStringLiteral("LA 100.00, LA 50.00 | 10/1E 10/2E |  | cde 4"));
    delete f;
}

// Splitting several source documents at once, or an installment a bank return already made a title for, is
// confirmed with the user's password: a wrong one gives the new document up. The bank return is confirmed once
// per loading of the installments.
TEST_F(FormEfTest, SplittingConfirmedWithThePassword)
{
    sql("update usu set ususenha = md5('s3nha') where usufunparcod = 2");
    nota(10, {"100"}, 2);
    nota(20, {"80"}, 2);
    nota(30, {"60"}, 2);
    sql("insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) values (1, 30, 1, 900)");
    struct Caso {
        QList<int> notas;
        const char* pedido;
        bool sempre; // asked at every new document
    };
    const Caso casos[] = {
        {{10, 20}, "Você selecionou mais de um Item para desdobrar ao mesmo tempo.", true},
        {{30}, "Você selecionou um título que já foi processado via retorno.", false},
    };
    for (const Caso& c : casos) {
        pedidos.clear();
        auto* f = abrir();
        escolherEMarcar(f, c.notas);
        clicar(f, "tbGravar");
        ASSERT_EQ(f->PageControl1->currentIndex(), 2);
        auto* inserir = Achar<QToolButton>(f, "bbImprExtPro");
        respostas.ResponderDialogo(senha("errada")).Responder(mrOk);
        inserir->click();
        EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Senha Incorreta!"));
        EXPECT_TRUE(f->QueryDoc.IsEmpty()) << c.pedido;
        respostas.ResponderDialogo(senha("s3nha"));
        inserir->click();
        EXPECT_EQ(f->QueryDoc.RecordCount(), 1) << c.pedido;
        ASSERT_EQ(pedidos.size(), 2);
        EXPECT_TRUE(pedidos[1].startsWith(QStringLiteral("TAVOREN\n") + QString::fromUtf8(c.pedido)))
            << pedidos[1].toStdString();
        // A second document: several documents are confirmed again, the bank return is not.
        respostas.AceitarAvisos(); // nothing left to cover: the second stays in insert
        if (c.sempre)
            respostas.ResponderDialogo(senha("s3nha"));
        inserir->click();
        EXPECT_EQ(pedidos.size(), c.sempre ? 3 : 2) << c.pedido;
        EXPECT_EQ(f->QueryDoc.RecordCount(), 2) << c.pedido;
        f->QueryDoc.Cancel();
        respostas.AceitarAvisos(false);
        delete f;
    }
    EXPECT_EQ(escrito(), QStringLiteral(" | 10/1A 20/1A 30/1A |  | cde 1"));
}

// A collection type taken from the search of the load's documents lists only the documents of that type.
TEST_F(FormEfTest, ACollectionTypeTakenReloadsTheDocuments)
{
    nota(10, {"100"}, 2);
    nota(20, {"80"}, 2);
    sql("update nf set nftccod = nfcod / 10");
    auto* f = abrir();
    escolherEMarcar(f, {});
    EXPECT_EQ(f->QueryNF.RecordCount(), 2);
    respostas.ResponderDialogo([](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        l.show();
        EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("codigo"), 2));
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    Achar<QToolButton>(f, "bbTC")->click();
    EXPECT_EQ(f->EditTCDes->text(), QStringLiteral("BOLETO"));
    EXPECT_EQ(f->QueryNF.RecordCount(), 1);
    EXPECT_EQ(f->QueryNF[u"codigo"].AsInteger(), 20);
    delete f;
}

TEST_F(FormEfTest, PartPaidWithTheCustomersCredit)
{
    nota(10, {"100"}, 2);
    auto* f = abrir();
    escolherEMarcar(f, {10});
    clicar(f, "tbGravar");
    ASSERT_EQ(f->PageControl1->currentIndex(), 2);
    Achar<QToolButton>(f, "bbImprExtPro")->click();
    f->QueryDoc[u"docv"].SetAsFloat(60);
    f->QueryDoc[u"docbaicredcli"].SetAsFloat(40);
    f->QueryDoc.Post();
    EXPECT_EQ(Achar(f, "EditCreditoCliente")->text(), QStringLiteral("60,00"));
    EXPECT_EQ(Achar(f, "EditDifParcelas")->text(), QStringLiteral("0,00"));
    respostas.Responder(mrYes);
    clicar(f, "tbGravar");
    EXPECT_EQ(escrito(), QStringLiteral("LA 60.00 | 10/1E |  | cde 1"));
    EXPECT_EQ(linhas("select clicred::numeric(15,2), (select clicredtipo || clicredv::numeric(15,2) from clicred) "
                     "from cli"),
              QStringLiteral("60.00,D40.00"));
    delete f;
}

TEST_F(FormEfTest, PaymentDocumentCellsAreCheckedOnLeaving)
{
    nota(10, {"100"}, 2, "30");
    auto* f = abrir();
    escolherEMarcar(f, {10});
    clicar(f, "tbGravar");
    ASSERT_EQ(f->PageControl1->currentIndex(), 2);
    EXPECT_EQ(Achar(f, "EditVlDevolucao")->text(), QStringLiteral("30,00"));
    Achar<QToolButton>(f, "bbImprExtPro")->click();
    TDBGrid* g = f->DBGridDoc;
    const auto ir = [g](const char* campo) {
        g->SetSelectedIndex(g->ColumnByFieldName(QString::fromLatin1(campo))->Index());
    };
    respostas.AceitarAvisos();

    // A return-credit document takes at most the credit left; typed beyond it, the value is refused and cleared.
    ir("doctccod");
    f->QueryDoc[u"doctccod"].SetAsInteger(6);
    ir("docv");
    EXPECT_EQ(f->QueryDoc[u"cobranca"].AsString(), QStringLiteral("DEVOLUCAO"));
    EXPECT_EQ(f->QueryDoc[u"docv"].AsFloat(), 30.0);
    f->QueryDoc[u"docv"].SetAsFloat(50);
    ir("doctroco");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Saldo para devolução insuficiente.\r\nSaldo disponível: "
                                                          "30,00\r\nValor Lançado   : 50,00"));
    EXPECT_TRUE(f->QueryDoc[u"docv"].IsNull());
    // Customer credit beside return credit is refused.
    ir("doclanccredcli");
    f->QueryDoc[u"doclanccredcli"].SetAsFloat(10);
    ir("docnum");
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Não possível utilizar crédiito de cliente em cobranças de devolução."));
    EXPECT_TRUE(f->QueryDoc[u"doclanccredcli"].IsNull());
    // A due date before today is confirmed; No puts the date back.
    ir("docdvenc");
    f->QueryDoc[u"docdvenc"].SetAsDate(QDate(2020, 1, 1));
    respostas.Responder(mrNo);
    ir("docv");
    EXPECT_EQ(f->QueryDoc[u"docdvenc"].AsDateTime().date(), QDate(2026, 3, 1));
    // Esc gives the changes up after the question: the document is back as it was inserted.
    respostas.Responder(mrYes);
    f->DBGridDoc->setFocus();
    QTest::keyClick(f->DBGridDoc, Qt::Key_Escape);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Deseja realmente desistir da operação?"));
    EXPECT_EQ(f->QueryDoc.RecordCount(), 1);
    EXPECT_EQ(f->QueryDoc[u"doctccod"].AsInteger(), 2);
    EXPECT_EQ(f->QueryDoc[u"docv"].AsFloat(), 100.0);

    // Closing while the load still has open installments asks first.
    respostas.Responder(mrNo);
    f->close();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Carregamento ainda possui parcelas não efetivadas. Continuar mesmo assim?"));
    EXPECT_EQ(escrito(), QStringLiteral(" | 10/1A |  | cde 0"));
    delete f;
}

TEST_F(FormEfTest, RefusalsOnTheDocuments)
{
    nota(10, {"100"}, 2);
    nota(20, {"80"}, 2);
    sql("update conf set conf_usa_nfe = 'S'; delete from nfe where nfe_nfcod = 20");
    auto* f = abrir();
    escolherEMarcar(f, {10, 20});
    respostas.AceitarAvisos();
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Não é possível efetivar Itens que ainda não foram enviadas para receita.\r\nNF: 20"));
    EXPECT_EQ(f->PageControl1->currentIndex(), 1);

    // All documents listed: only pending ones may be finalised.
    f->CBSituacao->setCurrentIndex(3);
    escolherEMarcar(f, {10});
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione apenas Notas pendentes."));
    EXPECT_EQ(escrito(), QStringLiteral(" | 10/1A 20/1A |  | cde 0"));
    delete f;
}

TEST_F(FormEfTest, DemonstrativeAndConsultationPrinted)
{
    nota(10, {"100"}, 2);
    auto* f = abrir();
    escolherEMarcar(f, {10});
    TProgramaExternoDuplo java;
    clicar(f, "tbImprimir");
    const QStringList argumentos = java.Argumentos();
    EXPECT_TRUE(argumentos.contains(QStringLiteral("P_CAR=7"))) << argumentos.join(u' ').toStdString();
    EXPECT_TRUE(argumentos.filter(QStringLiteral("tv_demonstrativo_efetivacao")).size() == 1);

    QString operacao, parametros;
    DefinirFabricaGerenciadorImpressao([&](const QString& o, const QString& p) {
        operacao = o;
        parametros = p;
        return std::make_unique<QWidget>();
    });
    f->EditFiltroCarCod->setText(QStringLiteral("7"));
    f->cbGrupo->setCurrentIndex(1);
    respostas.ResponderDialogo(mrCancel);
    Achar<QToolButton>(f, "bbSelAb")->click();
    DefinirFabricaGerenciadorImpressao(nullptr);
    EXPECT_EQ(operacao, QStringLiteral("EFETIVACAO"));
    EXPECT_TRUE(parametros.contains(QStringLiteral("P_CAR=7&P_GRUPO=2&P_SITUACAO=1&")))
        << parametros.toStdString();
    EXPECT_FALSE(parametros.contains(QStringLiteral("P_MOT")));
    delete f;
}

} // namespace
