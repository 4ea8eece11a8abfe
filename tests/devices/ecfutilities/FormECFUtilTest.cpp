// The fiscal printer screens opened from the menu: the ECF utilities workbench printing coupons for the waiting
// invoices and cancelling the last one with its invoice, its Sintegra page importing the printer's month; the
// coupon cancellation screen; the CAT52 files.

#include "UtilitarioECFTeste.h"
#include "app/UnMenuPrincipal.h"
#include "devices/ecfutilities/TelasUtilitariosECF.h"
#include "devices/ecfutilities/UnFormCancelaCupomECF.h"
#include "devices/ecfutilities/UnFormCat52.h"
#include "devices/ecfutilities/UnFormECFUtil.h"
#include "framework/data/Database.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/DBGrid.h"
#include "platform/PortaDispositivo.h"
#include "tests/support/Digitacao.h"
#include "tests/support/MenuTeste.h"

#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>

#include <thread>

namespace tavoren::test {
namespace {

class FormECFUtilTest : public UtilitarioECFTeste {
protected:
    void SetUp() override
    {
        UtilitarioECFTeste::SetUp();
        InstalarTelasUtilitariosECF();
        menu = std::make_unique<TMenuPrincipal>();
    }
    void TearDown() override
    {
        FecharTelasDoTeste();
        menu.reset();
        UtilitarioECFTeste::TearDown();
    }
    template <class T> T* abrir(const char* chave, const char* classe)
    {
        EXPECT_TRUE(AbrirMenuForm(QString::fromLatin1(chave)));
        return qobject_cast<T*>(TelaAberta(QString::fromLatin1(classe)));
    }
    TFormECFUtil* utilitario()
    {
        auto* f = abrir<TFormECFUtil>("formecfutil", "TFormECFUtil");
        EXPECT_NE(f, nullptr);
        if (f) {
            f->cbQualquerData->setChecked(true);
            f->VUVuECF1.SetTimeOut(3);
        }
        return f;
    }
    // The items of an invoice at 17 %, exempt (040) and by substitution (060).
    void taxarItens(int nota)
    {
        db().exec(QStringLiteral("update nfi set nfialiqicms = case nfiprocod when 100 then 17 else 0 end, "
                                 "nficstcod = case nfiprocod when 100 then '000' when 101 then '040' else '060' end "
                                 "where nfinfcod = %1")
                      .arg(nota)
                      .toUtf8()
                      .constData());
    }
    std::unique_ptr<TMenuPrincipal> menu;
};

TEST_F(FormECFUtilTest, CouponsArePrintedOnceForTheWaitingInvoicesOfARegisteredPrinter)
{
    const int a = notaCupom(10), b = notaCupom(11, "123");  // b: not a CPF
    taxarItens(a);
    TFormECFUtil* f = utilitario();
    ASSERT_NE(f, nullptr);
    f->bbSelecionarClick();
    EXPECT_EQ(f->QueryNF.RecordCount(), 2);
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from nf where nfcod in (%1, %2) and nfserie = 'ECF'").arg(a).arg(b)),
              QStringLiteral("2"));

    // This printer is not registered for the company: nothing is printed.
    f->bbImprimirClick();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Esta impressora instalada não está configurada para a esta empresa."));
    EXPECT_TRUE(comandos(QStringLiteral("AC|")).isEmpty());

    // Registered; meanwhile another workstation is printing b, holding its coupon row until it commits: this one
    // waits for it at b, then finds b printed and prints only a's coupon.
    registrarImpressora();
    pg::Connection outra;
    outra.open(params());
    outra.exec("begin");
    outra.exec(QStringLiteral("update nfecf set nfecfcupom = '000555', nfecfnumserie = 'OUTRA' where nfecfnfcod = %1")
                   .arg(b)
                   .toUtf8()
                   .constData());
    std::thread estacao = QuandoBloquear([&] { outra.exec("commit"); });
    f->bbImprimirClick();
    estacao.join();
    EXPECT_EQ(comandos(QStringLiteral("AC|")), QStringList{QStringLiteral("AC|12345678909|JOSE DA SILVA|")});
    const QStringList itens = comandos(QStringLiteral("VI|"));
    ASSERT_EQ(itens.size(), 3);
    EXPECT_EQ(itens[0].section(u'|', 3, 3), QStringLiteral("02"));  // 17,00 at the printer's index
    EXPECT_EQ(itens[1].section(u'|', 3, 3), QStringLiteral("I1"));  // exempt, the printer's first
    EXPECT_EQ(itens[2].section(u'|', 3, 3), QStringLiteral("F1"));  // substitution
    EXPECT_EQ(comandos(QStringLiteral("FC|")).size(), 1);
    EXPECT_EQ(linhas(QStringLiteral("select nfecfnfcod = %1, nfecfcupom, nfecfnumserie, nfecfalthorario is not null "
                                    "from nfecf where nfecfnfcod in (%1, %2) order by 1")
                         .arg(a)
                         .arg(b)),
              QStringLiteral("f,000555,OUTRA,f;t,000101,SIM0012345,t"));
    // Printed invoices leave the list.
    EXPECT_EQ(f->QueryNF.RecordCount(), 0);
}

// A new installation's port is one of this machine's serial lines, offered as a list, never a Windows name.
TEST_F(FormECFUtilTest, ANewInstallationOffersThisMachinesSerialLines)
{
    GravarValorRegistro(QStringLiteral("ecf_porta"), QString());
    const QStringList portas{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyS1")};
    TVUVuDevice::DefinirListaPortasSeriais([portas] { return portas; });
    TFormECFUtil* f = utilitario();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->EditPorta->text(), portas.first());
    QStringList oferecidas;
    for (int i = 0; i < f->ListaPortas->model()->rowCount(); ++i)
        oferecidas << f->ListaPortas->model()->index(i, 0).data().toString();
    EXPECT_EQ(oferecidas, portas);
}

// The port typed on the screen as the workstation names it, a device path in lower case, keeps its case and reaches
// the printer: the X reading and, confirmed, the Z reading are sent to it.
TEST_F(FormECFUtilTest, ThePortTypedOnTheScreenKeepsItsCaseAndTheReadingsReachThePrinter)
{
    GravarValorRegistro(QStringLiteral("ecf_porta"), QString());
    TFormECFUtil* f = utilitario();
    ASSERT_NE(f, nullptr);
    MostrarAtiva(f);
    Redigitar(f->EditPorta, impressora.Porta());
    EXPECT_EQ(f->EditPorta->text(), impressora.Porta());
    f->bbLeituraXClick();
    respostas.Responder(mrYes);
    f->bbReducaoZClick();
    EXPECT_EQ(comandos(QStringLiteral("LX")).size(), 1);
    EXPECT_EQ(comandos(QStringLiteral("RZ")).size(), 1);
    EXPECT_EQ(impressora.Estado().CRZ, 1);
}

// The readings and the reduction show what the printer printed - its paper roll - on the reports page, and that
// they were done: on the virtual printer, which prints nothing else, and on a printer of any other make alike.
TEST_F(FormECFUtilTest, TheReadingsShowWhatThePrinterPrintedAndThatTheyWereDone)
{
    GravarValorRegistro(QStringLiteral("ecf_tipo"), QString());
    TFormECFUtil* f = utilitario();
    ASSERT_NE(f, nullptr);
    MostrarAtiva(f);
    f->PageControl1->setCurrentIndex(2);
    f->cbTipo->setCurrentIndex(f->cbTipo->findText(QStringLiteral("ECF Virtual")));
    ASSERT_EQ(f->cbTipo->currentText(), QStringLiteral("ECF Virtual"));
    f->bbLeituraXClick();
    const QString leitura = f->Memo1->toPlainText();
    EXPECT_TRUE(leitura.contains(QStringLiteral("LEITURA X"))) << leitura.toStdString();
    EXPECT_TRUE(leitura.endsWith(QStringLiteral("Leitura X feita na impressora ECF Virtual (porta %1).")
                                     .arg(f->EditPorta->text())))
        << leitura.toStdString();
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 2,
                       .Textos = {{"cbTipo", QStringLiteral("ECF Virtual")}, {"Memo1", leitura}},
                       .Arquivo = "ecfutil-leitura-x.png"});
    respostas.Responder(mrYes);
    f->bbReducaoZClick();
    const QString reducao = f->Memo1->toPlainText();
    EXPECT_TRUE(reducao.contains(QStringLiteral("REDUCAO Z"))) << reducao.toStdString();
    EXPECT_FALSE(reducao.contains(QStringLiteral("LEITURA X"))) << "only what this command printed";
    EXPECT_TRUE(reducao.endsWith(QStringLiteral("Redução Z feita na impressora ECF Virtual (porta %1).")
                                     .arg(f->EditPorta->text())));

    // Another make: its reading reaches the printer and is said done the same way.
    f->cbTipo->setCurrentIndex(0);
    f->VUVuECF1.Desativar();
    Redigitar(f->EditPorta, impressora.Porta());
    f->bbLeituraXClick();
    EXPECT_EQ(comandos(QStringLiteral("LX")).size(), 1);
    EXPECT_TRUE(f->Memo1->toPlainText().endsWith(
        QStringLiteral("Leitura X feita na impressora %1 (porta %2).").arg(f->cbTipo->currentText(), impressora.Porta())))
        << f->Memo1->toPlainText().toStdString();
}

TEST_F(FormECFUtilTest, TheLastCouponIsCancelledWithItsInvoiceWithinTwentyFourWholeHours)
{
    registrarImpressora();
    const int nota = notaCupom(10);
    TFormECFUtil* f = utilitario();
    ASSERT_NE(f, nullptr);
    f->bbSelecionarClick();
    f->bbImprimirClick();
    ASSERT_EQ(valor(QStringLiteral("select nfecfcupom from nfecf where nfecfnfcod = %1").arg(nota)), "000101");
    const QString estoque = QStringLiteral("select estqtde from est where estempparcod = 1 and estprocod = 100");
    ASSERT_EQ(valor(estoque), QStringLiteral("98.0000"));

    // The printer moves its counter on when it cancels (the cancellation is a document of its own).
    const auto cancelaCupom = [this] {
        impressora.Roteiro({TImpressoraSimulada::Resposta::Responder, {}, 0,
                            [](TEstadoImpressoraSimulada& e) { ++e.COO; }, "CC"});
    };
    struct Caso {
        const char* registro;
        bool recusaImpressora;
        const char* mensagem;  // '' when none
        const char* situacao;
    } casos[] = {
        {"25 hours", false, "Diferença:25 hora(s).\r\nLimite   : 24 hora(s).", "GC,000101"},
        {"24 hours 59 minutes", true, "Erro ao cancelar cupom.\r\n", "GC,000101"},
        {"24 hours 59 minutes", false, "", "EX,000101"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.registro);
        sql(QStringLiteral("update nf set nfcadhorario = now() - interval '%1', nfsta = 'GC' where nfcod = %2")
                .arg(QLatin1String(c.registro))
                .arg(nota)
                .toUtf8()
                .constData());
        f->PageControl1->setCurrentIndex(0);
        f->PageControl1->setCurrentIndex(1);
        ASSERT_EQ(f->EditNFCodCanc->text(), QString::number(nota));
        impressora.LimparComandos();
        const bool alcancaImpressora = QByteArray(c.registro) != "25 hours";
        if (!alcancaImpressora)
            ;
        else if (c.recusaImpressora)
            impressora.Roteiro({TImpressoraSimulada::Resposta::Responder, "ERRO:Cancelamento nao permitido", 0, {},
                                "CC"});
        else
            cancelaCupom();
        respostas.Limpar();
        respostas.Responder(mrYes);
        f->Button6Click();
        const QString mensagens = respostas.TextosMensagens().join(u'|');
        if (*c.mensagem)
            EXPECT_TRUE(mensagens.contains(QString::fromUtf8(c.mensagem))) << mensagens.toStdString();
        else
            EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Tem certeza que deseja Cancelar o último cupom?")});
        EXPECT_EQ(linhas(QStringLiteral("select nfsta, nfecfcupom from nf join nfecf on nfecfnfcod = nfcod where nfcod "
                                        "= %1")
                             .arg(nota)),
                  QString::fromLatin1(c.situacao));
        // Refused by the time limit before the printer is touched.
        if (!alcancaImpressora)
            EXPECT_TRUE(comandos(QStringLiteral("CC")).isEmpty());
        else
            impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.COO = 101; });
    }
    // The invoice's stock given back by the cancellation.
    EXPECT_EQ(valor(estoque), QStringLiteral("100.0000"));
    EXPECT_EQ(f->PageControl1->currentIndex(), 0);

    // A last coupon that is no sale touches neither printer nor database.
    f->PageControl1->setCurrentIndex(1);
    f->EditNFCodCanc->clear();
    impressora.LimparComandos();
    respostas.Responder(mrYes);
    f->Button6Click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Erro ao cancelar cupom.\r\nO último cupom não se refere à "
                                                          "uma venda.\r\nNão é possível realizar o cancelamento"));
    EXPECT_TRUE(comandos(QStringLiteral("CC")).isEmpty());
}

TEST_F(FormECFUtilTest, ThePrintersMonthIsImportedOnTheSintegraPage)
{
    TFormECFUtil* f = utilitario();
    ASSERT_NE(f, nullptr);
    f->cbTipo->setCurrentIndex(1);
    f->PageControl1->setCurrentIndex(4);
    f->cbMesSintegra->setCurrentIndex(2);
    f->EditAnoSintegra->setText(QStringLiteral("2025"));
    respostas.Responder(mrYes);
    f->bbImportarSintegraClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Arquivo importado com sucesso."));
    const QString chamada = biblioteca.Chamadas.filter(QStringLiteral("RelatorioSintegraMFD")).value(0);
    EXPECT_EQ(chamada.section(u'|', 2, 3), QStringLiteral("3|2025"));
    // Read back against the file the library wrote for that month.
    const QStringList arquivo =
        ImpressoraFiscalTeste::SintegraPadrao(biblioteca.Serie, QDate(2025, 3, 1)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(linhas(QStringLiteral("select trim(sint60m_numserie), sint60m_dtemi::date, sint60m_contadorz, "
                                    "sint60m_valorvendabruta, sint60m_totalgeral from sint60m")),
              biblioteca.Serie + QStringLiteral(",2025-03-01,1,300.50,1500.00"));
    EXPECT_EQ(linhas(QStringLiteral("select sint60a_staliq, sint60a_totalparcial, sint60a_excluido from sint60a order "
                                    "by sint60a_id")),
              QStringLiteral("17.00,300.50,N;12.00,10.00,S"));
    EXPECT_EQ(linhas(QStringLiteral("select sint60i_numordem, sint60i_vicms from sint60i")), QStringLiteral("118,0.70"));
    EXPECT_EQ(linhas(QStringLiteral("select sint75_codpro, sint75_desc from sint75")),
              QStringLiteral("100,") + arquivo.filter(QStringLiteral("75")).last().mid(40, 53));
    f->PageControl1->setCurrentIndex(4);
    MostrarAtiva(f);
    FotografarTela(f, {"PageControl1", 4, {{"EditAnoSintegra", QStringLiteral("2025")}}});
}

TEST_F(FormECFUtilTest, TheCouponCancellationScreenCancelsOnThePrinterOnly)
{
    const int nota = notaCupom(10);
    sql(QStringLiteral("update nfecf set nfecfcupom = '000778', nfecfnumserie = '%1' where nfecfnfcod = %2")
            .arg(biblioteca.Serie)
            .arg(nota)
            .toUtf8()
            .constData());
    biblioteca.Cupom = QStringLiteral("000777");
    auto* f = abrir<TFormCancelaCupomECF>("formcancelarcupom", "TFormCancelaCupomECF");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->EditCupom->text(), QStringLiteral("000777"));
    f->tbCancelarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Esse cupom não está associado a nenhuma nota fiscal"));
    EXPECT_FALSE(biblioteca.Chamadas.contains(QStringLiteral("CancelaCupom()")));
    delete f;

    biblioteca.Cupom = QStringLiteral("000778");
    f = abrir<TFormCancelaCupomECF>("formcancelarcupom", "TFormCancelaCupomECF");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->EditNota->text(), valor(QStringLiteral("select nfnum from nf where nfcod = %1").arg(nota)));
    EXPECT_EQ(f->EditValor->text(), QStringLiteral("22,00"));
    // Its invoice still issued: refused here, pointed to the joint cancellation, the printer untouched.
    respostas.Responder(mrYes);
    f->tbCancelarClick();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Esse cupom pertence à nota fiscal %1 série %2, que está emitida.\r\nCancele o cupom junto "
                             "com a nota no Utilitário ECF, página \"Cancelamento de Cupom\".")
                  .arg(f->EditNota->text(), f->EditSerie->text()));
    EXPECT_FALSE(biblioteca.Chamadas.contains(QStringLiteral("CancelaCupom()")));
    delete f;

    // The invoice cancelled: the coupon left on the printer is cancelled there alone.
    sql(QStringLiteral("update nf set nfsta = 'EX' where nfcod = %1").arg(nota).toUtf8().constData());
    f = abrir<TFormCancelaCupomECF>("formcancelarcupom", "TFormCancelaCupomECF");
    ASSERT_NE(f, nullptr);
    const QString antes = linhas(QStringLiteral("select nfsta, nfecfcupom from nf join nfecf on nfecfnfcod = nfcod"));
    respostas.Responder(mrYes);
    f->tbCancelarClick();
    EXPECT_TRUE(biblioteca.Chamadas.contains(QStringLiteral("CancelaCupom()")));
    EXPECT_EQ(linhas(QStringLiteral("select nfsta, nfecfcupom from nf join nfecf on nfecfnfcod = nfcod")), antes);
    MostrarAtiva(f);
    FotografarTela(f, {nullptr, -1, {{"EditCupom", QStringLiteral("000778")}, {"EditValor", QStringLiteral("22,00")}}});
}

TEST_F(FormECFUtilTest, CAT52FilesOfEachDayInTheChosenFolder)
{
    // The dialog closes itself once the files are written: each run on a screen of its own.
    QTemporaryDir destino;
    auto tela = [] {
        auto* f = new TFormCat52;
        f->FormShow();
        return QPointer<TFormCat52>(f);
    };
    QPointer<TFormCat52> f = tela();
    f->EditArquivos->clear();
    f->BitBtn7Click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe a pasta dos Arquivos que serão gerados."));
    EXPECT_TRUE(biblioteca.Chamadas.isEmpty());

    struct Caso {
        QDate inicio, fim;
        int dias;
    } casos[] = {{QDate(2025, 3, 10), QDate(2025, 3, 10), 1}, {QDate(2025, 3, 10), QDate(2025, 3, 8), 3}};
    for (const Caso& c : casos) {
        biblioteca.Chamadas.clear();
        f->EditArquivos->setText(destino.path());
        f->dtpDataIni->setDate(c.inicio);
        f->dtpDataFim->setDate(c.fim);
        f->BitBtn7Click();
        EXPECT_EQ(biblioteca.Chamadas.filter(QStringLiteral("DownloadMFD")).size(), 1);
        const QStringList dias = biblioteca.Chamadas.filter(QStringLiteral("GeraRegistrosCAT52MFDEx"));
        ASSERT_EQ(dias.size(), c.dias);
        // Counted forward from the start, whatever the end.
        EXPECT_EQ(dias.last().section(u'|', 1, 1), c.inicio.addDays(c.dias - 1).toString(QStringLiteral("dd/MM/yyyy")));
        ASSERT_EQ(f->ArquivosGerados.size(), c.dias);
        for (const QString& a : f->ArquivosGerados)
            EXPECT_TRUE(QFile::exists(a) && QFileInfo(a).absolutePath() == QDir(destino.path()).absolutePath()) << a.toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (f)
            delete f;
        f = tela();
    }
    // A failed download says so (the library's message first), generates nothing and the screen stays open.
    biblioteca.Retornos[QStringLiteral("DownloadMFD")] = -1;
    biblioteca.Chamadas.clear();
    f->EditArquivos->setText(destino.path());
    respostas.ResponderDialogo(QMessageBox::Ok);
    f->BitBtn7Click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Não foi possível fazer o download do Arquivo MFD da memória da impressora."));
    EXPECT_TRUE(biblioteca.Chamadas.filter(QStringLiteral("GeraRegistrosCAT52MFDEx")).isEmpty());
    ASSERT_FALSE(f.isNull());
    MostrarAtiva(f);
    FotografarTela(f, {nullptr, -1, {{"BitBtn7", QStringLiteral("Gerar Arquivos")}}});
    delete f;
}

} // namespace
} // namespace tavoren::test
