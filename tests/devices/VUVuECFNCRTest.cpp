// The NCR driver through the fiscal printer component on the simulated NCR printer of a pseudo-terminal: the packets
// and their checksums, the ACK, ENQ, DC1 and CAN exchange, the state, and the documents and tables.

#include "devices/ncr/VUVuECFNCR.h"
#include "tests/devices/BancadaECF.h"
#include "tests/devices/DocumentosLinhaRuim.h"
#include "tests/support/FalhaTeste.h"
#include "tests/support/NCRSimulada.h"

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

using P = TProtocoloNCRSimulado;
using Bancada = TBancadaECF<P>;

QByteArray bytes(const QString& t) { return t.toLatin1(); }

// The sequence of the driver's next packet.
int proxima(Bancada& b)
{
    const int s = b.driver<TVUVuECFNCR>().Comando().Sequencia;
    return s >= 255 ? 1 : s + 1;
}

TEST(VUVuECFNCR, PacotesEChecksums)
{
    TVUVuECFNCRComando c;
    c.Sequencia = 4;
    c.SetComando(12);
    EXPECT_EQ(bytes(c.MontaPacote()), QByteArray::fromHex("01050c0011"));
    c.SetComando(220);
    c.AddParam(QStringLiteral("1"));
    c.AddParam(QStringLiteral("02"));
    const QByteArray p = bytes(c.MontaPacote());
    EXPECT_EQ(p.mid(3), QByteArray::fromHex("05315c30325c") + char((6 + 220 + 5 + 0x31 + 0x5c + 0x30 + 0x32 + 0x5c) & 0xFF));
    c.Sequencia = 255;
    c.SetComando(7);
    EXPECT_EQ(c.Sequencia, 1);

    TVUVuECFNCRResposta r;
    r.SetResposta(QString::fromLatin1(P::Pacote(3, 65, "1150326")));
    EXPECT_EQ(r.Sequencia, 3);
    EXPECT_EQ(r.Params, QStringList({QStringLiteral("1"), QStringLiteral("150326")}));
    r.SetResposta(QString::fromLatin1(P::Pacote(3, 216, "<123<456>")));
    EXPECT_TRUE(r.Params.isEmpty());
    QByteArray ruim = P::Pacote(3, 65, "1150326");
    ruim[ruim.size() - 1] = char(ruim.back() + 1);
    try {
        r.SetResposta(QString::fromLatin1(ruim));
        ADD_FAILURE();
    } catch (const EVUVuECFErro& e) {
        EXPECT_TRUE(e.Mensagem().endsWith(QStringLiteral("CheckSum da Resposta não está correto.")));
    }
    EXPECT_EQ(MensagemFalha([&] { r.SetResposta(QStringLiteral("\x02xx")); }),
              QStringLiteral("Resposta inválida. Não inicia com SOH (01) ou CAN (24) "));
}

TEST(VUVuECFNCR, TrocaComAImpressora)
{
    struct Caso {
        const char* nome;
        std::function<void(Bancada&)> corpo;
    };
    const Caso casos[] = {
        {"activation synchronises, reads the mode and the capabilities",
         [](Bancada& b) {
             b.ecf.Desativar();
             b.protocolo([](P& p) { p.Sequencia = 40; p.Cheque = true; });
             b.ecf.Ativar();
             EXPECT_EQ(b.impressora.Comandos().mid(0, 5),
                       QStringList({"SYN", "63:", "ENQ", "187:", "ENQ"}));
             EXPECT_EQ(b.impressora.Quadros()[1][1], char(41));
             EXPECT_TRUE(b.driver<TVUVuECFNCR>().SuportaCheque);
             EXPECT_TRUE(b.ecf.IdentificaConsumidorRodape());
             EXPECT_FALSE(b.driver<TVUVuECFNCR>().SuportaCMC7);
         }},
        {"a printer in technical intervention does not activate",
         [](Bancada& b) {
             b.ecf.Desativar();
             b.protocolo([](P& p) { p.Intervencao = true; });
             EXPECT_EQ(MensagemFalha([&] { b.ecf.Ativar(); }), QStringLiteral("Erro inicializando a impressora NCR 7167/7197"));
             EXPECT_FALSE(b.ecf.Ativo());
         }},
        {"busy instead of the ACK: the same packet again after a second",
         [](Bancada& b) {
             TImpressoraSimulada::Resposta r;
             r.tipo = TImpressoraSimulada::Resposta::Partes;
             r.partes = {{QByteArray(1, char(17)), 0}};
             r.paraComando = "7:";
             b.impressora.Roteiro(r);
             EXPECT_EQ(b.ecf.NumECF(), QStringLiteral("001"));
             const auto q = b.impressora.Quadros();
             ASSERT_GE(q.size(), 3);
             EXPECT_EQ(q[0], q[1]);
         }},
        {"busy instead of the answer: ENQ again",
         [](Bancada& b) {
             TImpressoraSimulada::Resposta r;
             r.tipo = TImpressoraSimulada::Resposta::Partes;
             r.partes = {{QByteArray(1, char(17)), 0}};
             r.paraComando = "ENQ";
             b.impressora.Roteiro(r);
             EXPECT_EQ(b.ecf.NumECF(), QStringLiteral("001"));
             EXPECT_EQ(b.impressora.Comandos(), QStringList({"7:", "ENQ", "ENQ"}));
         }},
        {"a CAN pair the printer names, and one it does not",
         [](Bancada& b) {
             b.impressora.Roteiro({TImpressoraSimulada::Resposta::Partes, {}, 0, {}, "ENQ", {{P::Erro(proxima(b), 7, 12, 15), 0}}});
             EXPECT_EQ(MensagemFalha([&] { b.ecf.NumECF(); }),
                       QStringLiteral("Erro retornado pela Impressora: NCR 7167/7197\n\nErro: 012/015 - O comando enviado "
                                      "não pode ser executado pois o ECF está em repouso."));
             b.impressora.Roteiro({TImpressoraSimulada::Resposta::Partes, {}, 0, {}, "ENQ", {{P::Erro(proxima(b), 7, 99, 200), 0}}});
             EXPECT_EQ(MensagemFalha([&] { b.ecf.NumECF(); }),
                       QStringLiteral("Erro retornado pela Impressora: NCR 7167/7197\n\nErro: 099/200 - "));
         }},
        {"a CAN of another command is no refusal: the answer asked for again; of another sequence, not this one's",
         [](Bancada& b) {
             b.impressora.Roteiro({TImpressoraSimulada::Resposta::Partes, {}, 0, {}, "ENQ", {{P::Erro(proxima(b), 12, 12, 15), 0}}});
             EXPECT_EQ(b.ecf.NumECF(), QStringLiteral("001"));
             EXPECT_EQ(b.impressora.Comandos().count(QStringLiteral("ENQ")), 2);
             b.impressora.Roteiro({TImpressoraSimulada::Resposta::Partes, {}, 0, {}, "ENQ", {{P::Erro(proxima(b) - 1, 7, 12, 15), 0}}});
             EXPECT_EQ(MensagemFalha([&] { b.ecf.ECF().GetNumECF(); }),
                       QStringLiteral("Erro retornado pela Impressora: NCR 7167/7197\n\nSequencia de Resposta diferente da enviada"));
         }},
        {"a closing or a cancellation whose state read back names nothing known: unknown, not sent again",
         [](Bancada& b) {
             using R = TImpressoraSimulada::Resposta;
             b.ecf.AbreRelatorioGerencial();
             b.impressora.FalharResposta(R::Perdida, "22:");
             b.impressora.Roteiro({R::Responder, "9900000000", 0, {}, "ENQ"});
             EXPECT_THROW(b.ecf.FechaRelatorio(), EVUVuECFEstadoIncerto);
             EXPECT_EQ(b.comandos(QStringLiteral("22:")).size(), 1);
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Estado = 'V'; });
             // The state ("64") and "68" before the cancellation answer for themselves.
             b.impressora.Roteiro({R::Padrao, {}, 0, {}, "ENQ"});
             b.impressora.Roteiro({R::Padrao, {}, 0, {}, "ENQ"});
             b.impressora.FalharResposta(R::Perdida, "37:");
             b.impressora.Roteiro({R::Responder, "5", 0, {}, "ENQ"});
             EXPECT_THROW(b.ecf.CancelaCupom(), EVUVuECFEstadoIncerto);
             EXPECT_EQ(b.comandos(QStringLiteral("37:")).size(), 1);
         }},
        {"busy where a done reading's acknowledgement goes: read back, never sent again",
         [](Bancada& b) {
             TImpressoraSimulada::Resposta r;
             r.tipo = TImpressoraSimulada::Resposta::Lixo;
             r.dados = QByteArray(1, char(17));
             r.paraComando = "19:";
             b.impressora.Roteiro(r);
             const int coo = b.impressora.Estado().COO;
             EXPECT_EQ(MensagemFalha([&] { b.ecf.LeituraX(); }), QStringLiteral("(nada)"));
             EXPECT_EQ(b.impressora.Estado().COO, coo + 1);
             EXPECT_EQ(b.comandos(QStringLiteral("19:")).size(), 1);
         }},
        {"the roll's end answering a reading the printer made: the paper-out event, read back as done",
         [](Bancada& b) {
             using R = TImpressoraSimulada::Resposta;
             const int coo = b.impressora.Estado().COO, leitura = proxima(b) % 255 + 1;
             b.impressora.Roteiro({R::Padrao, {}, 0, {}, "ENQ"});
             b.impressora.Roteiro({R::Partes, {}, 0, {}, "ENQ", {{P::Erro(leitura, 19, 21, 64), 0}}});
             EXPECT_EQ(MensagemFalha([&] { b.ecf.LeituraX(); }), QStringLiteral("(nada)"));
             EXPECT_EQ(b.semPapel, 1);
             EXPECT_EQ(b.impressora.Estado().COO, coo + 1);
             EXPECT_EQ(b.comandos(QStringLiteral("19:")).size(), 1);
         }},
        {"an answer of another sequence",
         [](Bancada& b) {
             b.impressora.Roteiro({TImpressoraSimulada::Resposta::Partes, {}, 0, {}, "ENQ", {{P::Pacote(0, 7, "001"), 0}}});
             EXPECT_EQ(MensagemFalha([&] { b.ecf.ECF().GetNumECF(); }),
                       QStringLiteral("Erro retornado pela Impressora: NCR 7167/7197\n\nSequencia de Resposta diferente da enviada"));
         }},
        {"the state by the day, the document and the payment",
         [](Bancada& b) {
             EXPECT_EQ(b.ecf.Estado(), estLivre);
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Estado = 'X'; });
             EXPECT_EQ(b.ecf.Estado(), estRequerX);
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Estado = 'Z'; });
             EXPECT_EQ(b.ecf.Estado(), estRequerZ);
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Estado = 'P'; });
             EXPECT_EQ(b.ecf.Estado(), estPagamento);
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Estado = 'X'; });
             b.protocolo([](P& p) { p.UltimaZ = "150326"; });
             EXPECT_EQ(b.ecf.Estado(), estBloqueada);  // 10:00 of the 15th: before 02:00 of the 16th
         }},
        {"registers",
         [](Bancada& b) {
             EXPECT_EQ(b.ecf.NumSerie().trimmed(), QStringLiteral("SIM0012345"));
             EXPECT_EQ(b.ecf.CNPJ().trimmed(), QStringLiteral("11222333000181"));
             EXPECT_EQ(b.ecf.NumVersao(), QStringLiteral("01.02.03"));
             EXPECT_EQ(b.ecf.DataHora(), QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
             EXPECT_EQ(b.ecf.DataMovimento().date(), QDate(2026, 3, 15));
             EXPECT_EQ(b.ecf.Subtotal(), 0);  // at rest: 012/015
             EXPECT_EQ(b.ecf.NumCupom(), QStringLiteral("000100"));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Bancada b(ecfNCR);
        c.corpo(b);
    }
}

TEST(VUVuECFNCR, CupomEItens)
{
    struct Caso {
        const char* nome;
        const char* aliquota;
        double qtd, preco, desconto;
        const char* tipo;
        QStringList venda;   // the parameters of "30" from the quantity on
        QString ajuste;      // the item discount or surcharge command, or empty
    };
    const Caso casos[] = {
        {"3 × 0.333", "F", 3, 0.333, 0, "%", {"3", "UN", "0,333", "0,99", "3", "0,00"}, {}},
        {"1.5 × 2.99 with 10 %", "F", 1.5, 2.99, 10, "%", {"1,5", "UN", "2,99", "4,48", "3", "0,00"}, "31:0\\0,45\\"},
        {"the second rate", "2", 1, 1, 0, "%", {"1", "UN", "1", "1", "1", "7,00"}, {}},
        {"non-taxed", "N", 1, 1, 0.5, "$", {"1", "UN", "1", "1", "4", "0,00"}, "31:0\\0,5\\"},
        {"exempt and anything else", "I", 1, 1, 0, "%", {"1", "UN", "1", "1", "2", "0,00"}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Bancada b(ecfNCR);
        b.driver<TVUVuECFNCR>().AbreCupom();
        b.driver<TVUVuECFNCR>().VendeItem(QStringLiteral("7891"), QStringLiteral("ARROZ"), QString::fromLatin1(c.aliquota),
                                          c.qtd, c.preco, c.desconto, QStringLiteral("UN"), QString::fromLatin1(c.tipo),
                                          QStringLiteral("D"), 0);
        const QStringList v = b.comandos(QStringLiteral("30:"));
        ASSERT_EQ(v.size(), 1);
        EXPECT_EQ(v[0].mid(3).split(u'\\').mid(2, 6), c.venda);
        const QStringList a = b.comandos(QStringLiteral("31:"));
        EXPECT_EQ(a.value(0), c.ajuste);
    }

    struct Outro {
        const char* nome;
        std::function<void(Bancada&)> corpo;
    };
    const Outro outros[] = {
        {"a zero subtotal sends only 36",
         [](Bancada& b) {
             b.ecf.AbreCupom();
             b.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("FF"), 1, 1);
             b.impressora.LimparComandos();
             b.ecf.SubtotalizaCupom(0);
             EXPECT_EQ(b.comandos().filter(QRegularExpression(QStringLiteral("^\\d"))), QStringList({"36:"}));
         }},
        {"an item's discount of 0,006 with no answer: unknown, never given again (the printer may keep it at 0,00)",
         [](Bancada& b) {
             b.ecf.AbreCupom();
             b.impressora.FalharResposta(TImpressoraSimulada::Resposta::Silencio, "31:");
             EXPECT_THROW(b.ecf.VendeItem(QStringLiteral("7892"), QStringLiteral("FEIJAO"), QStringLiteral("T01"), 1, 8.5,
                                          0.006, QStringLiteral("UN"), QStringLiteral("$")),
                          EVUVuECFEstadoIncerto);
             EXPECT_EQ(b.comandos(QStringLiteral("31:")).size(), 1);
         }},
        {"a closing observation of four lines sends two",
         [](Bancada& b) {
             b.ecf.AbreCupom();
             b.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("FF"), 1, 1);
             b.ecf.SubtotalizaCupom(0);
             b.ecf.EfetuaPagamento(QStringLiteral("01"), 1);
             b.ecf.FechaCupom(QStringLiteral("L1\nL2\nL3\nL4"));
             EXPECT_EQ(b.comandos(QStringLiteral("233:")), QStringList({"233:L1\\L2\\"}));
         }},
        {"a payment form at position 25 takes the first free one",
         [](Bancada& b) {
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) {
                 e.Formas = {QStringLiteral("DINHEIRO"), QStringLiteral("CARTAO"), QStringLiteral("CHEQUE")};
             });
             QString d = QStringLiteral("VALE");
             b.ecf.ProgramaFormaPagamento(d, true, QStringLiteral("25"));
             EXPECT_EQ(b.comandos(QStringLiteral("109:")), QStringList({"109:4\\1\\VALE\\"}));
             EXPECT_NE(b.ecf.ECF().AchaFPGIndice(QStringLiteral("4")), nullptr);
         }},
        {"a report closed on a printer at rest ends without error",
         [](Bancada& b) { EXPECT_EQ(MensagemFalha([&] { b.ecf.FechaRelatorio(); }), QStringLiteral("(nada)")); }},
        {"CMC7 is the answer's whole data",
         [](Bancada& b) {
             b.driver<TVUVuECFNCR>().SuportaCMC7 = true;
             EXPECT_EQ(b.ecf.ECF().LeituraCMC7(), QStringLiteral("<00100010<0180000012>000000000001"));
         }},
        {"a cheque without the printer's cheque station is refused and sends nothing",
         [](Bancada& b) {
             const QString f = MensagemFalha([&] {
                 b.ecf.ECF().ImprimeCheque(QStringLiteral("001"), 10, QStringLiteral("JOSE"), QStringLiteral("SP"),
                                     QDateTime(QDate(2026, 3, 15), QTime()));
             });
             EXPECT_EQ(f, QStringLiteral("Rotina de Impressão de Cheques não implementada para Impressora NCR 7167/7197 "));
             EXPECT_TRUE(b.comandos(QStringLiteral("232:")).isEmpty());
             b.driver<TVUVuECFNCR>().SuportaCheque = true;
             b.ecf.ECF().ImprimeCheque(QStringLiteral("001"), 10, QStringLiteral("JOSE"), QStringLiteral("SP"),
                                 QDateTime(QDate(2026, 3, 15), QTime()));
             EXPECT_EQ(b.comandos(QStringLiteral("232:")), QStringList({"232:10\\JOSE\\SP\\\\"}));
         }},
    };
    for (const Outro& c : outros) {
        SCOPED_TRACE(c.nome);
        Bancada b(ecfNCR);
        c.corpo(b);
    }
}

TEST(VUVuECFNCR, CupomInteiro)
{
    Bancada b(ecfNCR);
    b.ecf.AbreCupom();
    b.ecf.VendeItem(QStringLiteral("7891"), QStringLiteral("ARROZ"), QStringLiteral("T01"), 2, 10.5);
    b.ecf.VendeItem(QStringLiteral("7892"), QStringLiteral("FEIJAO"), QStringLiteral("FF"), 1, 7.3, 10, {}, QStringLiteral("%"));
    EXPECT_EQ(b.ecf.Estado(), estVenda);
    b.ecf.SubtotalizaCupom(-1);
    EXPECT_DOUBLE_EQ(b.ecf.Subtotal(), 26.57);
    b.ecf.EfetuaPagamento(QStringLiteral("01"), 30);
    EXPECT_EQ(b.ecf.Estado(), estPagamento);
    b.ecf.FechaCupom(QStringLiteral("Obrigado"));
    EXPECT_EQ(b.ecf.Estado(), estLivre);
    const TEstadoImpressoraSimulada e = b.impressora.Estado();
    EXPECT_EQ(e.CuponsFechados, 1);
    EXPECT_NEAR(e.GrandeTotal, 26.57, 0.001);
    EXPECT_EQ(b.comandos().filter(QRegularExpression(QStringLiteral("^(21|30|31|38|36|42|233|22):"))),
              QStringList({"21:4\\", "30:7891\\ARROZ\\2\\UN\\10,5\\21\\1\\18,00\\", "30:7892\\FEIJAO\\1\\UN\\7,3\\7,3\\3\\0,00\\",
                           "31:0\\0,73\\", "38:1\\", "36:", "42:01\\1\\30\\\\", "233:Obrigado\\", "22:"}));

    // The linked receipt of that payment, then the cancellation of the last coupon.
    b.ecf.AbreCupomVinculado(QString(), QStringLiteral("01"), 30);
    b.ecf.LinhaCupomVinculado(QStringLiteral("VIA DO CLIENTE"));
    b.ecf.FechaRelatorio();
    EXPECT_EQ(b.comandos(QStringLiteral("210:")), QStringList({"210:01\\1\\0\\"}));
}

// The bad-line table: the printer keeps each answer until the next command, so a lost, cut or garbled answer is
// asked for again (ENQ); a lost or garbled acknowledgement is read back: the opening by the COO and the document
// open, a sale, an item's cancellation and the subtotal's discount by the subtotal read before, the totalling and
// the closing by the document's state, a payment by the amount paid read before.
std::vector<TPassoLinhaRuim> CupomNCR()
{
    using C = TPassoCupom;
    const TPontoLinha enq{"ENQ"};
    return {
        {.Passo = C::Abertura, .Comando = {"21:"}, .Leitura = {"220:02"}, .Pedido = enq},
        {.Passo = C::Venda1, .Comando = {"30:"}, .Leitura = {"70:95"}, .Pedido = enq},
        {.Passo = C::Venda2, .Comando = {"30:"}, .Leitura = {"70:95"}, .Pedido = enq},
        {.Passo = C::CancelamentoItem, .Comando = {"35:"}, .Leitura = {"70:95"}, .Pedido = enq},
        {.Passo = C::Venda3, .Comando = {"30:"}, .Leitura = {"70:95"}, .Pedido = enq},
        {.Passo = C::Totalizacao, .Comando = {"38:"}, .Leitura = {"70:95"}, .Pedido = enq},
        {.Passo = C::Totalizacao, .Comando = {"36:"}, .Pedido = enq},
        {.Passo = C::Pagamento1, .Comando = {"42:"}, .Leitura = {"70:98"}, .Pedido = enq},
        {.Passo = C::Pagamento2, .Comando = {"42:"}, .Leitura = {"70:98"}, .Pedido = enq},
        {.Passo = C::Fechamento, .Comando = {"233:"}, .Desfecho = TDesfecho::Incerto, .Pedido = enq,
         .Verificar = QStringLiteral("se a linha \"Volte sempre\" foi impressa"), .RepetirIncerto = true},
        {.Passo = C::Fechamento, .Comando = {"22:"}, .Pedido = enq},
        // The rates and the payment forms the first sale and the first payment read.
        {.Passo = C::Venda1, .Leitura = {"160:"}},
        {.Passo = C::Pagamento1, .Leitura = {"167:"}},
    };
}

TEST(VUVuECFNCR, CupomNaLinhaRuim)
{
    TCupomLinhaRuim c;
    c.Modelo = ecfNCR;
    c.DescontoSubtotal = -1.50;
    c.Passos = CupomNCR();
    CorrerCupomLinhaRuim<P>(c);
}

// The bench of the other documents: a third kind of non-fiscal receipt beside the withdrawal and the supply.
TCupomLinhaRuim LinhaRuimNCR()
{
    TCupomLinhaRuim c;
    c.Modelo = ecfNCR;
    c.PrepararImpressora = [](TImpressoraSimulada& i) {
        i.Alterar([](TEstadoImpressoraSimulada& e) { e.CNFs << QStringLiteral("RECEBIMENTO"); });
    };
    c.CNF = QStringLiteral("03");
    return c;
}

// The other documents: the X by the COO and the Z by the CRZ read before them, a coupon's cancellation, open or the
// last one closed, by "68" (nothing left to cancel); a sale's item discount by the subtotal; the consumer and the
// observation before the closing, which no read tells, unknown (each sent once per coupon: the closing asked again
// goes straight on); a report and a linked receipt opened by the document of "64", each line unknown, closed by "64"
// free again; the non-fiscal receipt, the withdrawal and the supply like the coupon: the opening by the COO, the item
// by the subtotal, the totalling and the closing by "64", the payment by the amount paid. Every answer is asked again
// with ENQ when it is lost, cut or garbled.
std::vector<TRoteiroLinhaRuim> DocumentosNCR(const TCupomLinhaRuim& c)
{
    using C = TPassoCupom;
    using D = TDesfecho;
    const TPontoLinha enq{"ENQ"};
    std::vector<TRoteiroLinhaRuim> r;
    std::vector<TDocumentoLinhaRuim> documentos = DocumentosPadrao("19:", "17:", "37:", "37:");
    for (const TDocumentoLinhaRuim& l : LeiturasMemoriaFiscalLinhaRuim("25:", "26:"))
        documentos.push_back(l);
    for (const TDocumentoLinhaRuim& d : documentos) {
        r.push_back(RoteiroDocumento(d));
        r.back().Tabela[0].Pedido = enq;
        // The readings with the counters they are told by read before them.
        if (d.Comando.Inicio == "19:" || d.Comando.Inicio == "25:" || d.Comando.Inicio == "26:")
            r.back().Tabela[0].Leitura = {"220:02"};
        else if (d.Comando.Inicio == "17:")
            r.back().Tabela[0].Leitura = {"220:03"};
    }
    // A payment asked again after one that never reached the line, and after one the printer refused (a NAK alone).
    const std::vector<TPassoLinhaRuim> pagamento = {{.Passo = C::PagamentoUnico, .Comando = {"42:"}, .Leitura = {"70:98"}},
                                                    {.Passo = C::Fechamento, .Comando = {"22:"}}};
    r.push_back(PagamentoAposFalhaLinhaRuim(c, pagamento));
    r.push_back(PagamentoAposFalhaLinhaRuim(c, pagamento, {{TImpressoraSimulada::Resposta::NAK, {}, 0, {}, "42:"}}));
    for (const TDocumentoLinhaRuim& d : CorrecoesEstado({.CancelaCupom = {"37:"}, .FechaRelatorio = {"22:"},
                                                         .CancelaNaoFiscal = {"37:"}, .ReducaoZ = {"17:"}, .CNF = c.CNF})) {
        r.push_back(RoteiroDocumento(d));
        r.back().Tabela[0].Pedido = enq;
    }
    r.push_back(VendaComDescontoLinhaRuim(c, false, {
        {.Passo = C::Abertura, .Comando = {"21:"}},
        {.Passo = C::VendaComDesconto, .Comando = {"30:"}},
        {.Passo = C::VendaComDesconto, .Comando = {"31:"}, .Leitura = {"70:95"}, .Pedido = enq},
        {.Passo = C::Totalizacao, .Comando = {"36:"}},
        {.Passo = C::PagamentoUnico, .Comando = {"42:"}},
        {.Passo = C::Fechamento, .Comando = {"22:"}},
    }));
    {
        // A coupon of the consumer's: the identification before the closing.
        TRoteiroLinhaRuim consumidor = VendaComDescontoLinhaRuim(c, false, {
            {.Passo = C::Fechamento, .Comando = {"207:"}, .Desfecho = D::Incerto, .Pedido = enq,
             .Verificar = QStringLiteral("se o consumidor foi impresso"), .RepetirIncerto = true},
            {.Passo = C::Fechamento, .Comando = {"22:"}},
        });
        consumidor.Nome = "cupom do consumidor";
        consumidor.Passos.front() = C::Documento;
        consumidor.Executar = [](TVUVuECF& ecf) { ecf.AbreCupom(QStringLiteral("12345678909")); };
        r.push_back(consumidor);
    }
    const QString linhaVinculado = QStringLiteral("se a linha \"COMPROVANTE DO CARTAO\" foi impressa");
    r.push_back(VinculadoLinhaRuim(c, {
        {.Passo = C::AberturaVinculado, .Comando = {"210:"}, .Pedido = enq},
        {.Passo = C::LinhaVinculado, .Comando = {"204:"}, .Desfecho = D::Incerto, .Pedido = enq, .Verificar = linhaVinculado},
        {.Passo = C::FechamentoRelatorio, .Comando = {"22:"}},
    }));
    r.push_back(RelatorioLinhaRuim({
        {.Passo = C::AberturaRelatorio, .Comando = {"28:"}, .Pedido = enq},
        {.Passo = C::LinhaRelatorio, .Comando = {"204:"}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("se a linha \"RELATORIO DO CAIXA\" foi impressa")},
        {.Passo = C::FechamentoRelatorio, .Comando = {"22:"}, .Pedido = enq},
    }));
    r.push_back(NaoFiscalLinhaRuim(c, {
        {.Passo = C::AberturaNaoFiscal, .Comando = {"21:"}, .Leitura = {"220:02"}},
        {.Passo = C::ItemNaoFiscal, .Comando = {"201:"}, .Leitura = {"70:95"}, .Pedido = enq},
        {.Passo = C::TotalizacaoNaoFiscal, .Comando = {"36:"}},
        {.Passo = C::PagamentoNaoFiscal, .Comando = {"42:"}, .Leitura = {"70:98"}},
        {.Passo = C::FechamentoNaoFiscal, .Comando = {"22:"}},
    }));
    for (TRoteiroLinhaRuim& x : CaixasLinhaRuim({{.Comando = {"21:"}}, {.Comando = {"201:"}}, {.Comando = {"36:"}},
                                                  {.Comando = {"42:"}}, {.Comando = {"22:"}}}))
        r.push_back(std::move(x));
    // The last coupon's cancellation asked with a management report open: the report closed first, then the coupon
    // cancelled - each once.
    r.push_back(CancelamentoComDocumentoAbertoLinhaRuim(c, TDocumentoAberto::Relatorio,
                                                        {{.Passo = C::Documento, .Comando = {"22:"}, .Pedido = enq},
                                                         {.Passo = C::Documento, .Comando = {"37:"}, .Pedido = enq}}));
    // The last coupon's cancellation with its linked receipt printed: the receipt reversed ("211", told by "64" in
    // the reversal) and the reversal closed first; the same asked with the linked receipt still open closes it before
    // them (its closing the place there, the reversal's this script's).
    const TPassoLinhaRuim reversao = {.Passo = C::Documento, .Comando = {"211:"}, .Pedido = enq},
                          cancelamento = {.Passo = C::Documento, .Comando = {"37:"}, .Pedido = enq},
                          fechamento = {.Passo = C::Documento, .Comando = {"22:"}, .Pedido = enq};
    r.push_back(EstornoVinculadoLinhaRuim(c, {reversao, fechamento, cancelamento}));
    r.push_back(CancelamentoComDocumentoAbertoLinhaRuim(c, TDocumentoAberto::Vinculado, {fechamento, reversao, cancelamento}));
    return r;
}

// The readings and cancellations (the first six scripts and the last three), and the others, side by side.
constexpr std::size_t kLeiturasNCR = 6, kCancelamentosNCR = 3;

TEST(VUVuECFNCR, LeiturasECancelamentosNaLinhaRuim)
{
    const TCupomLinhaRuim c = LinhaRuimNCR();
    const std::vector<TRoteiroLinhaRuim> r = DocumentosNCR(c);
    CorrerRoteirosLinhaRuim<P>(c, r, 0, kLeiturasNCR);
    CorrerRoteirosLinhaRuim<P>(c, r, r.size() - kCancelamentosNCR);
}

TEST(VUVuECFNCR, DocumentosNaLinhaRuim)
{
    const TCupomLinhaRuim c = LinhaRuimNCR();
    const std::vector<TRoteiroLinhaRuim> r = DocumentosNCR(c);
    CorrerRoteirosLinhaRuim<P>(c, r, kLeiturasNCR, r.size() - kCancelamentosNCR);
}

// Random garbage in place of the acknowledgements of the memory commands and of the reads and tables before them,
// over the coupon and the documents.
TEST(VUVuECFNCR, LixoNaLinha)
{
    TCupomLinhaRuim c = LinhaRuimNCR();
    c.DescontoSubtotal = -1.50;
    c.Passos = CupomNCR();
    c.PrepararComponente = RelogioMaisRapido(30);
    CorrerLixoLinhaRuim<P>(c, RoteirosDoLixo(c, DocumentosNCR(c)), {.Voltas = 40, .Respostas = 300});
}

// A CAN of the printer is five bytes and comes only when asked for: garbage that starts with CAN after a sale the
// printer did is no refusal - whether it came with the acknowledgement (a refusal's five bytes behind an ACK) or as
// the answer asked for (a CAN with more behind it), the sale is reported done and never sold again.
TEST(VUVuECFNCR, LixoComCANNaoERecusa)
{
    using R = TImpressoraSimulada::Resposta;
    struct Caso {
        const char* nome;
        QByteArray para, lixo;
    };
    const Caso casos[] = {
        {"with the acknowledgement", "30:", QByteArray("\x06\x18\x00\x00\x14\x04", 6)},
        {"as the answer", "ENQ", QByteArray("\x18\x00\x00\x14\x04\x55\x66", 7)},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        Bancada b(ecfNCR);
        b.ecf.AbreCupom();
        b.ecf.VendeItem(QStringLiteral("7891"), QStringLiteral("ARROZ"), QStringLiteral("T01"), 2, 10);
        if (k.para == "ENQ") {
            // The subtotal's read before the sale keeps its own answer; the sale's is the garbage.
            b.impressora.Roteiro({R::Padrao, {}, 0, {}, "ENQ"});
        }
        R r;
        r.tipo = R::Lixo;
        r.dados = k.lixo;
        r.paraComando = k.para;
        b.impressora.Roteiro(r);
        EXPECT_EQ(MensagemFalha([&] {
                      b.ecf.VendeItem(QStringLiteral("7892"), QStringLiteral("FEIJAO"), QStringLiteral("T01"), 1, 8);
                  }),
                  QStringLiteral("(nada)"));
        EXPECT_TRUE(b.impressora.RoteiroVazio());
        EXPECT_EQ(b.impressora.Estado().Itens, 2);
        EXPECT_EQ(b.comandos(QStringLiteral("30:")).size(), 2);
    }
}

} // namespace
} // namespace tavoren::test
