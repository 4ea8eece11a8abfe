// The fiscal printer and card-payment data module: the coupon of an invoice made at the counter's coupon operation,
// printed on the simulated printer, closed and recorded in its nfecf row; the card client's events; its dialogs.

#include "devices/UnDMEcf.h"
#include "devices/cardclient/UnForm4.h"
#include "devices/cardclient/UnForm5.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "framework/data/ValoresRegistro.h"
#include "tests/invoicing/FaturamentoTeste.h"
#include "tests/support/BematechSimulada.h"
#include "tests/support/DriverECFTeste.h"
#include "tests/support/ImpressoraSimulada.h"
#include "tests/tef/DuplosTEF.h"
#include "tests/support/ScriptedAnswers.h"

#include "framework/data/PastaPrograma.h"
#include "tests/support/Digitacao.h"

#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class Observador : public IObserverECF {
public:
    QStringList operacoes, mensagens, logs;
    QList<bool> telas;
    void AtualizarBobina(const QString&, const QString& o) override { operacoes << o; }
    int ExibirMensagem(const QString& t, quint8, int) override
    {
        mensagens << t;
        return mrOk;
    }
    void RegistrarLog(const QString& t) override { logs << t; }
    void HabilitarTela(bool h) override { telas << h; }
    void MudouEstado(TVUVuECFEstado, TVUVuECFEstado) override {}
    void RestaurarFoco() override {}
};

class DMEcfTest : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        anterior = InstalarRelogioDispositivo(&relogio);
        RegistrarDriverECFTeste();
        TVUVuDevice::DefinirListaPortasSeriais([] { return QStringList(); });
        GravarValorRegistro(QStringLiteral("ecf_porta"), impressora.Porta());
        GravarValorRegistro(QStringLiteral("ecf_tipo"), QStringLiteral("9"));  // keeps the module's stored model
        GravarValorRegistro(QStringLiteral("ecf_velocidade"), QStringLiteral("9600"));
        impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Aliquotas = QStringLiteral("01T12.00;02T18.00"); });
        // Coupon invoices: an operation numbered in series "ECF".
        sql("insert into lay (laycod, laydes) values (2, 'CUPOM FISCAL')"
            " on conflict (laycod) do update set laydes = excluded.laydes;"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 2, 1, 'ECF');"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfcpr) values"
            " (503, 'VENDA CUPOM FISCAL', 'S', 'A', 'VE', 'GC', 'CF', 'S');"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 503, 2);"
            "update est set estgtcodecf = 10 where estempparcod = 1;");  // the coupon's tax group
    }
    void TearDown() override
    {
        dm.reset();
        for (const char* v : {"ecf_porta", "ecf_tipo", "ecf_velocidade"})
            GravarValorRegistro(QLatin1String(v), QString());
        TVUVuDevice::DefinirListaPortasSeriais({});
        InstalarRelogioDispositivo(anterior);
        FaturamentoTeste::TearDown();
    }
    void criarModulo()
    {
        dm = std::make_unique<TDMEcf>();
        dm->VUVuECF1.SetModelo(ecfTeste);
        dm->VUVuECF1.SetTimeOut(3);
        dm->RegistrarObservador(&observador);
    }
    // A counter order invoiced on the coupon operation; its invoice code.
    int notaCupom(int codigo, const char* cpf)
    {
        pedido(codigo, 50, {{100, "2", "5.50"}, {101, "1", "8"}});
        db().exec(QStringLiteral("update pv set pvopnfcod = 503, pvecfcpf = '%1', pvnomecliente = 'JOSE DA SILVA' "
                                 "where pvcod = %2")
                      .arg(QLatin1String(cpf))
                      .arg(codigo)
                      .toUtf8()
                      .constData());
        const QString r = faturar(codigo);
        EXPECT_GT(r.section(u',', 0, 0).toInt(), 0) << r.toStdString();
        return r.section(u',', 0, 0).toInt();
    }
    QString comando(const QString& prefixo) const
    {
        for (const QString& c : impressora.Comandos())
            if (c.startsWith(prefixo))
                return c;
        return {};
    }

    TRelogioAcelerado relogio{10};
    const IRelogioDispositivo* anterior = nullptr;
    TImpressoraSimulada impressora{10};
    Observador observador;
    std::unique_ptr<TDMEcf> dm;
};

TEST_F(DMEcfTest, TheCouponOfAnInvoiceIsPrintedClosedAndRecorded)
{
    const int nota = notaCupom(10, "12345678909");
    ASSERT_GT(nota, 0);
    EXPECT_EQ(linhas(QStringLiteral("select nfserie, coalesce(nfecfcupom, '-') from nf join nfecf on nfecfnfcod = nfcod "
                                    "where nfcod = %1")
                         .arg(nota)),
              QStringLiteral("ECF,-"));  // the invoice's coupon row, made with the invoice
    impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Estado = 'V'; });  // left open by an earlier failure
    criarModulo();
    ASSERT_TRUE(dm->ImprimirCupom(nota)) << observador.mensagens.join(u'|').toStdString();
    const QStringList c = impressora.Comandos();
    EXPECT_LT(c.indexOf(QStringLiteral("CC")), c.indexOf(comando("AC|")));
    EXPECT_EQ(comando("AC|"), QStringLiteral("AC|12345678909|JOSE DA SILVA|"));
    // Each item at its own rate of the printer's table (12 % ICMS), not as exempt.
    EXPECT_EQ(comando("VI|100").section(u'|', 3, 3), QStringLiteral("01"));
    EXPECT_EQ(comando("VI|101").section(u'|', 3, 3), QStringLiteral("01"));
    EXPECT_EQ(comando("SC|"), QStringLiteral("SC|0.000|SubTotal Cupom"));

    // The settlement registers the payment; the documents close the coupon.
    const double total = impressora.Estado().Subtotal;
    dm->VUVuECF1.EfetuaPagamento(QStringLiteral("01"), total);
    EXPECT_TRUE(dm->FinalizarCupom(*DocumentoPagamentoCupom(QStringLiteral("DINHEIRO"), QStringLiteral("DH")), nota));
    // Closed with its message, in the printer's code page, and the consumer this printer did not print at the opening.
    EXPECT_EQ(comando("FC|"), QStringLiteral("FC|Agradecemos a prefer") + QChar(0x88)
                                  + QStringLiteral("ncia\nCPF/CNPJ consumidor: 12345678909\nNome: JOSE DA SILVA\n"));
    EXPECT_EQ(linhas(QStringLiteral("select nfecfcupom, nfecfnumserie from nfecf where nfecfnfcod = %1").arg(nota)),
              QStringLiteral("000101,SIM0012345"));
    EXPECT_FALSE(dm->VUVuECF1.Ativo());
    EXPECT_TRUE(observador.operacoes.contains(QStringLiteral("fechacupom")));
}

TEST_F(DMEcfTest, RefusalsAndTheirEffects)
{
    const int nota = notaCupom(11, "12345678900");  // not a valid CPF
    criarModulo();
    ASSERT_TRUE(dm->ImprimirCupom(nota));
    EXPECT_EQ(comando("AC|"), QStringLiteral("AC|||"));  // no consumer, although a name was typed

    // No payment document: nothing closes, nothing is written.
    TDataSet vazio(std::vector<TFieldDef>{TFieldDef(QStringLiteral("tcdes")).DataType(TFieldType::ftString)});
    vazio.Open();
    EXPECT_FALSE(dm->FinalizarCupom(vazio, nota));
    EXPECT_EQ(comando("FC|"), QString());

    // An invoice without a coupon row is refused before the coupon closes, and the coupon is cancelled.
    pedido(12, 50, {{100, "1", "5.50"}});
    const int outra = faturar(12).section(u',', 0, 0).toInt();
    ASSERT_TRUE(dm->ImprimirCupom(nota));
    const auto documentos = DocumentoPagamentoCupom(QStringLiteral("DINHEIRO"), QStringLiteral("DH"));
    impressora.LimparComandos();
    EXPECT_THROW(dm->FinalizarCupom(*documentos, outra), EVUVuECFErro);
    EXPECT_EQ(comando("FC|"), QString());
    EXPECT_EQ(comando("CC"), QStringLiteral("CC"));
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from nfecf where nfecfnfcod = %1 or nfecfcupom is not null").arg(outra)),
              QStringLiteral("0"));

    // A workstation without the printer's settings drives the first model on no port: the coupon fails, shown.
    dm.reset();
    for (const char* v : {"ecf_porta", "ecf_tipo", "ecf_velocidade"})
        GravarValorRegistro(QLatin1String(v), QString());
    dm = std::make_unique<TDMEcf>();
    dm->RegistrarObservador(&observador);
    observador.mensagens.clear();
    EXPECT_FALSE(dm->ImprimirCupom(nota));
    EXPECT_EQ(dm->VUVuECF1.Modelo(), ecfDaruma);
    EXPECT_EQ(observador.mensagens, QStringList{QStringLiteral("Porta não definida")});

    EXPECT_EQ(TDMEcf::AliquotaItem(17, QStringLiteral("000")), QStringLiteral("17,00"));
    EXPECT_EQ(TDMEcf::AliquotaItem(0, QStringLiteral("040")), QStringLiteral("II"));
    EXPECT_EQ(TDMEcf::AliquotaItem(0, QStringLiteral("260")), QStringLiteral("FF"));
    EXPECT_EQ(TDMEcf::AliquotaItem(0, QStringLiteral("090")), QString());
}

TEST_F(DMEcfTest, CardClientEventsCommandThePrinterAndItsLogKeepsCardsToTheirLastDigits)
{
    criarModulo();
    TVUVuTEFD& tef = dm->VUVuTEFD1;
    // The printer cannot start while the client is starting: the client is told "report" and waits.
    tef.SetGPAtual(gpCliSiTef);
    dm->VUVuECF1.SetPorta(QStringLiteral("/dev/nao-existe"));
    EXPECT_EQ(tef.InfoECF(ineEstadoECF), QStringLiteral("R"));

    dm->VUVuECF1.SetPorta(impressora.Porta());
    EXPECT_EQ(tef.InfoECF(ineEstadoECF), QStringLiteral("L"));
    impressora.Alterar([](TEstadoImpressoraSimulada& e) {
        e.Estado = 'P';
        e.Subtotal = 12.9;
        e.TotalPago = 2.5;
    });
    EXPECT_EQ(tef.InfoECF(ineSubTotal), QStringLiteral("10,4"));
    EXPECT_EQ(tef.InfoECF(ineEstadoECF), QStringLiteral("P"));
    impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Estado = 'L'; });

    // Feeding lines: the lines between coupons, then the cut (three more).
    impressora.LimparComandos();
    EXPECT_EQ(tef.ComandarECF(opePulaLinhas), 1);
    QList<int> linhas;
    for (const QString& c : impressora.Comandos())
        if (c.startsWith(QLatin1String("LR|")))
            linhas << int(c.count(QLatin1Char('\n')));
    EXPECT_EQ(linhas, (QList<int>{7, 3}));
    // A printer command that fails answers 0 to the client, which raises its own error; nothing else escapes.
    try {
        tef.ComandarECF(opeFechaGerencial);
        ADD_FAILURE();
    } catch (const EVUVuTEFDECF& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Erro ao executar Operação: [opeFechaGerencial]"));
    }
    tef.ECFAbreVinculado(QStringLiteral("101"), QStringLiteral("01"), 10);
    EXPECT_EQ(tef.ECFImprimeVia(trVinculado, 1, {QStringLiteral("COMPROVANTE"), QStringLiteral("VIA CLIENTE")}), 1);
    EXPECT_EQ(impressora.Comandos().filter(QRegularExpression(QStringLiteral("^LV"))),
              QStringList{QStringLiteral("LV|COMPROVANTE\nVIA CLIENTE")});
    tef.BloquearMouseTeclado(true);
    EXPECT_EQ(observador.telas, QList<bool>{false});

    // Both logs are the owner's, in the data folder; a card's number keeps its last four digits.
    tef.GravaLog(QStringLiteral("Cartao 4111 1111 1111 1111 aprovado, CPF 12345678909"));
    QFile log(ArquivoPastaDados(QStringLiteral("logtef.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("Cartao ************1111 aprovado, CPF 12345678909")));
    EXPECT_FALSE(texto.contains(QStringLiteral("4111 1111")));
    EXPECT_EQ(QFileInfo(log).permissions() & 0x0077, 0);
    EXPECT_EQ(dm->VUVuECF1.ArqLOG(), ArquivoPastaDados(QStringLiteral("erro.txt")));
    EXPECT_EQ(QFileInfo(dm->VUVuECF1.ArqLOG()).permissions() & 0x0077, 0);
}

// The card payment at the counter on a printer that keeps the lost-answer rule (the Bematech the counter drives): the
// linked receipt's opening done by the printer, its answer lost, is read back as opened - the vouchers printed once
// in it, the card payment confirmed, no refusal nor question put to the clerk. A voucher line whose answer is lost
// after that is unknown: the clerk is told what to check, and the line is never printed again blind.
TEST_F(DMEcfTest, TheCardsLinkedReceiptWhoseOpeningAnswerIsLostIsPrintedOnceAndThePaymentKept)
{
    using R = TImpressoraSimulada::Resposta;
    TImpressoraSimulada bematech{std::make_unique<TProtocoloBematechSimulado>(), 10};
    criarModulo();
    TVUVuECF& ecf = dm->VUVuECF1;
    ecf.SetModelo(ecfBematech);
    ecf.SetPorta(bematech.Porta());
    ecf.SetTimeOut(3);
    ecf.SetIntervaloAposComando(0);
    ecf.Ativar();
    ecf.AbreCupom();
    ecf.VendeItem(QStringLiteral("7891"), QStringLiteral("ARROZ"), QStringLiteral("T01"), 2, 10.00, 0, QStringLiteral("UN"),
                  QStringLiteral("$"));
    ecf.SubtotalizaCupom(0);

    QTemporaryDir pasta;
    TVUVuTEFD& tef = dm->VUVuTEFD1;
    TVUVuTEFDClass& driver = *tef.Driver(gpTefDial);
    ClienteTEFArquivos cliente(pasta.path());
    CartaoAprovado(tef, driver, cliente);
    ASSERT_TRUE(driver.CRT(20.00, QStringLiteral("02"), ecf.NumCupom()));
    ecf.FechaCupom();
    observador.mensagens.clear();
    bematech.LimparComandos();
    bematech.FalharResposta(R::Perdida, QByteArray("\x1c" "B"));
    tef.ImprimirTransacoesPendentes();

    EXPECT_TRUE(bematech.RoteiroVazio());
    EXPECT_EQ(bematech.Comandos().filter(QRegularExpression(QStringLiteral("^\\x1cB"))).size(), 1) << "opened once";
    const TEstadoImpressoraSimulada e = bematech.Estado();
    ASSERT_EQ(e.DocumentosMemoria.size(), 1u) << "one linked receipt, no report in its place";
    const auto& vinculado = e.DocumentosMemoria.front();
    EXPECT_EQ(vinculado.Tipo, 'V');
    EXPECT_FALSE(vinculado.Aberto);
    EXPECT_EQ(vinculado.Linhas.join(u'\n').count(QStringLiteral("V1-")), 1) << vinculado.Linhas.join(u'|').toStdString();
    ASSERT_EQ(e.CuponsMemoria.size(), 1u);
    EXPECT_FALSE(e.CuponsMemoria.back().Cancelado) << "the coupon paid by card kept";
    EXPECT_NEAR(e.Totais.at(QStringLiteral("FP02")), 20.00, 0.001);
    EXPECT_TRUE(cliente.Headers().contains(QStringLiteral("CNF"))) << cliente.Headers().join(u' ').toStdString();
    EXPECT_FALSE(cliente.Headers().contains(QStringLiteral("NCN")));
    EXPECT_TRUE(observador.mensagens.isEmpty()) << observador.mensagens.join(u'|').toStdString();

    // A voucher line of the next receipt whose answer is lost: unknown, shown to the clerk, never sent again.
    ecf.AbreCupomVinculado(ecf.NumCupom(), QStringLiteral("02"), 10.00);
    bematech.LimparComandos();
    bematech.FalharResposta(R::Perdida, QByteArray("\x1c" "C"));
    EXPECT_THROW(tef.ECFImprimeVia(trVinculado, 1, {QStringLiteral("COMPROVANTE")}), EVUVuTEFDECF);
    EXPECT_EQ(bematech.Comandos().filter(QRegularExpression(QStringLiteral("^\\x1cC"))).size(), 1);
    ASSERT_FALSE(observador.mensagens.isEmpty());
    EXPECT_TRUE(observador.mensagens.last().contains(QStringLiteral("verifique se a linha \"COMPROVANTE\" foi impressa")))
        << observador.mensagens.last().toStdString();
    tef.DesInicializar(gpTefDial);
}

TEST_F(DMEcfTest, CardClientMenuAndFieldDialogs)
{
    criarModulo();
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    // The menu closed with "&Reiniciar": back to the previous menu, no option chosen.
    respostas.ResponderDialogo([](QWidget& j) {
        EXPECT_EQ(j.findChild<QListWidget*>(QStringLiteral("ListBox1"))->currentRow(), 0);
        j.findChild<QPushButton*>(QStringLiteral("BitBtn3"))->click();
        return static_cast<QDialog&>(j).result();
    });
    int item = -1;
    bool voltar = false;
    dm->VUVuTEFD1.TEFCliSiTef.OnExibeMenu(QStringLiteral("Forma"), {QStringLiteral("Credito"), QStringLiteral("Debito")},
                                          item, voltar);
    EXPECT_EQ(item, -1);
    EXPECT_TRUE(voltar);

    // The field refuses OK below its minimum and keeps the dialog open; amounts take digits and the comma only.
    respostas.ResponderDialogo([](QWidget& j) {
        auto* edit = j.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        auto* ok = j.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        EXPECT_EQ(edit->text(), QStringLiteral("0,00"));
        edit->clear();
        Digitar(edit, QStringLiteral("1a2"));
        EXPECT_EQ(edit->text(), QStringLiteral("12"));
        ok->click();
        EXPECT_EQ(static_cast<QDialog&>(j).result(), 0);
        Digitar(edit, QStringLiteral(",50"));
        ok->click();
        return static_cast<QDialog&>(j).result();
    });
    QString resposta;
    bool digitado = false;
    voltar = false;
    dm->VUVuTEFD1.TEFCliSiTef.OnObtemCampo(QStringLiteral("Valor"), 4, 8, 0, tcDouble, resposta, digitado, voltar);
    EXPECT_TRUE(digitado);
    EXPECT_FALSE(voltar);
    EXPECT_EQ(resposta, QStringLiteral("12,50"));
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("O Tamanho Mínimo para este campo e: 4")});
}

} // namespace
