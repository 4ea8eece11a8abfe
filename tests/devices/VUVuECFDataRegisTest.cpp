// The DataRegis driver through the fiscal printer component on the simulated DataRegis printer of a pseudo-terminal:
// the frame and its sequence, the answers and their error letters, the state file of the open coupon, the coupon,
// tables, reports and cheques.

#include "devices/dataregis/VUVuECFDataRegis.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "framework/data/PastaPrograma.h"
#include "platform/IniFile.h"
#include "tests/devices/BancadaECF.h"
#include "tests/devices/CupomLinhaRuim.h"
#include "tests/devices/DocumentosLinhaRuim.h"
#include "tests/support/DataRegisSimulada.h"
#include "tests/support/FalhaTeste.h"

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

using P = TProtocoloDataRegisSimulado;
using Bancada = TBancadaECF<P>;

std::function<void(TImpressoraSimulada&)> versao(const char* v)
{
    return [v](TImpressoraSimulada& i) { i.AlterarProtocolo<P>([v](P& p) { p.Versao = v; }); };
}

TVUVuECFDataRegis& drv(Bancada& b) { return b.driver<TVUVuECFDataRegis>(); }

QString arquivoEstado() { return ArquivoPastaDados(QStringLiteral("VUVuECFDataRegis001.ini")); }

TEST(VUVuECFDataRegis, QuadroRespostasEEstado)
{
    struct Caso {
        const char* nome;
        std::function<void(Bancada&)> corpo;
    };
    const Caso casos[] = {
        {"the PS frame, and the 251st frame takes sequence 1",
         [](Bancada& b) {
             TVUVuECFDataRegis& d = drv(b);
             d.Sequencia = 9;
             EXPECT_EQ(d.MontaQuadro(QStringLiteral("PS")).toLatin1(),
                       QByteArray("\xfe\x0aP\x01S", 5) + char(('P' + 1 + 'S') & 0xFF));
             d.Sequencia = 250;
             EXPECT_EQ(d.MontaQuadro(QStringLiteral("R"))[1].unicode(), 1);
         }},
        {"an ACK whose status is too short to tell the error",
         [](Bancada& b) {
             b.impressora.Roteiro({TImpressoraSimulada::Resposta::Partes, {}, 0, {}, "N", {{"\x06\r", 0}}});
             b.impressora.Roteiro({TImpressoraSimulada::Resposta::Responder, "LS", 0, {}, "R"});
             EXPECT_EQ(MensagemFalha([&] { b.ecf.ECF().AbreGaveta(); }),
                       QStringLiteral("Erro retornado pela Impressora: DataRegis\n\nNão foi possivel detectar o Erro"));
         }},
        {"an error letter, and paper out to its event",
         [](Bancada& b) {
             b.protocolo([](P& p) { p.Erro = 'T'; });
             b.impressora.Roteiro({TImpressoraSimulada::Resposta::Partes, {}, 0, {}, "N", {{"\x06\r", 0}}});
             EXPECT_EQ(MensagemFalha([&] { b.ecf.ECF().AbreGaveta(); }),
                       QStringLiteral("Erro retornado pela Impressora: DataRegis\n\nIndice do Tributo Inválido"));
             b.protocolo([](P& p) { p.Erro = 'P'; });
             b.ecf.ECF().AbreGaveta();
             EXPECT_EQ(b.semPapel, 1);
         }},
        {"a data answer of another letter or sequence, or a block whose length or checksum fails, is none: asked again",
         [](Bancada& b) {
             const QByteArray dia = "15/03/26 10:00N000100";
             // How often the date was asked for, read right in the end.
             const auto pedidos = [&](const QByteArray& Resposta) {
                 b.impressora.LimparComandos();
                 b.impressora.Roteiro({TImpressoraSimulada::Resposta::Partes, {}, 0, {}, "d", {{Resposta, 0}}});
                 EXPECT_EQ(b.ecf.DataHora(), QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
                 return b.comandos(QStringLiteral("d")).size();
             };
             EXPECT_EQ(pedidos(P::Dados('x', dia, drv(b).Sequencia + 1)), 2) << "another letter";
             EXPECT_EQ(pedidos(P::Dados('d', dia, drv(b).Sequencia + 2)), 2) << "another command's sequence";
             QByteArray soma = P::Dados('d', dia, drv(b).Sequencia + 1);
             soma[soma.size() - 3] = char(soma[soma.size() - 3] ^ 1);
             EXPECT_EQ(pedidos(soma), 2) << "a wrong checksum";
             QByteArray curta = P::Dados('d', dia, drv(b).Sequencia + 1);
             curta.remove(8, 1);
             EXPECT_EQ(pedidos(curta), 2) << "a block shorter than its length";
             EXPECT_EQ(pedidos(P::Dados('d', dia, drv(b).Sequencia + 1)), 1);
         }},
        {"a subtotal answered T subtracts",
         [](Bancada& b) {
             drv(b).TotalPagoCupom = 10;
             b.impressora.Roteiro({TImpressoraSimulada::Resposta::Responder, "T00000000000250", 0, {}, "C"});
             EXPECT_DOUBLE_EQ(drv(b).GetSubTotal(), 7.5);
             b.impressora.Roteiro({TImpressoraSimulada::Resposta::Responder, "S00000000000250", 0, {}, "C"});
             EXPECT_DOUBLE_EQ(drv(b).GetSubTotal(), 12.5);
         }},
        {"registers of the newer firmware",
         [](Bancada& b) {
             EXPECT_EQ(b.ecf.NumVersao(), QStringLiteral("01.05"));
             EXPECT_EQ(b.ecf.NumECF(), QStringLiteral("001"));
             EXPECT_EQ(b.ecf.NumSerie(), QStringLiteral("SIM0012"));
             EXPECT_EQ(b.ecf.NumCupom(), QStringLiteral("000100"));
             EXPECT_EQ(b.ecf.DataHora(), QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
             EXPECT_EQ(b.ecf.Estado(), estLivre);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Bancada b(ecfDataRegis);
        c.corpo(b);
    }
}

TEST(VUVuECFDataRegis, FamiliaAntiga)
{
    Bancada b(ecfDataRegis, true, versao("01.03"));
    EXPECT_EQ(drv(b).Familia(), QStringLiteral("03"));
    EXPECT_EQ(b.ecf.NumECF(), QStringLiteral("001"));
    EXPECT_EQ(b.ecf.NumCupom(), QStringLiteral("000100"));
    EXPECT_EQ(b.ecf.NumCRO(), QString());
    EXPECT_EQ(MensagemFalha([&] {
                  b.ecf.ECF().LeituraMemoriaFiscalPorData(QDateTime(QDate(2026, 3, 1), QTime()),
                                                          QDateTime(QDate(2026, 3, 2), QTime()));
              }),
              QStringLiteral("Essa Impressora Fiscal não possui este recurso"));
}

TEST(VUVuECFDataRegis, CupomTabelasECheques)
{
    struct Caso {
        const char* nome;
        std::function<void(Bancada&)> corpo;
    };
    auto venda = [](Bancada& b, double qtd, double preco, double desc = 0, const char* tipo = "%",
                    const char* da = "D") {
        drv(b).VendeItem(QStringLiteral("123"), QStringLiteral("ARROZ"), QStringLiteral("T01"), qtd, preco, desc,
                         QStringLiteral("UN"), QString::fromLatin1(tipo), QString::fromLatin1(da), 0);
        return b.impressora.Comandos().filter(QRegularExpression(QStringLiteral("^[AavwD]"))).last();
    };
    const Caso casos[] = {
        {"1000 refused, 999.999 sent as 999999",
         [&](Bancada& b) {
             EXPECT_EQ(MensagemFalha([&] { venda(b, 1000, 1); }), QStringLiteral("Quantidade deve ser inferior a 9999."));
             EXPECT_TRUE(venda(b, 999.999, 1).contains(QLatin1String("999999000000100")));
         }},
        {"a three-decimal price takes a, the plain one A; a surcharge w and v",
         [&](Bancada& b) {
             QString c = venda(b, 1, 1.234);
             EXPECT_TRUE(c.startsWith(u'a') && c.endsWith(QLatin1String("0010000000012340000A01"))) << c.toStdString();
             c = venda(b, 1, 1.23);
             EXPECT_TRUE(c.startsWith(u'A') && c.endsWith(QLatin1String("001000000000123000001"))) << c.toStdString();
             EXPECT_TRUE(venda(b, 1, 1.234, 1, "%", "A").startsWith(u'w'));
             EXPECT_TRUE(venda(b, 1, 1.23, 1, "%", "A").startsWith(u'v'));
         }},
        {"a $ discount as a percentage: 1.00 on 2 × 5.00 is 1000",
         [&](Bancada& b) { EXPECT_TRUE(venda(b, 2, 5, 1, "$").endsWith(QLatin1String("000000500100001"))); }},
        {"the item text: the code to six digits, the item number, the description",
         [&](Bancada& b) {
             EXPECT_TRUE(venda(b, 1, 1).startsWith(u'A' + QStringLiteral("000123 001 ARROZ").leftJustified(36) + QStringLiteral("T01")));
         }},
        {"a second subtotal after a payment is refused",
         [&](Bancada& b) {
             venda(b, 1, 10);
             b.ecf.SubtotalizaCupom(0);
             b.ecf.EfetuaPagamento(QStringLiteral("00"), 5);
             EXPECT_EQ(MensagemFalha([&] { b.ecf.ECF().SubtotalizaCupom(0); }), QStringLiteral("SubTotalizaCupom já efetuado"));
         }},
        {"cancelling a coupon of nothing sends no cancel and clears the state",
         [&](Bancada& b) {
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Estado = 'V'; });
             drv(b).ItensVendidos << QStringLiteral("x");
             b.ecf.ECF().CancelaCupom();
             EXPECT_TRUE(b.comandos(QStringLiteral("F")).isEmpty());
             EXPECT_TRUE(drv(b).ItensVendidos.isEmpty());
         }},
        {"a cheque of bank 1 takes bank 001's layout; an unlisted bank is refused",
         [&](Bancada& b) {
             b.ecf.ECF().ImprimeCheque(QStringLiteral("1"), 12.5, QStringLiteral("JOSE"), QStringLiteral("SAO PAULO"),
                                       QDateTime(QDate(2026, 3, 15), QTime()));
             EXPECT_EQ(b.comandos(QStringLiteral("UA")).value(0),
                       QStringLiteral("UA0275041207001000132500000000001250") + QStringLiteral("JOSE").leftJustified(50)
                           + QStringLiteral("SAO PAULO").leftJustified(20) + QStringLiteral("150326"));
             EXPECT_EQ(MensagemFalha([&] {
                           b.ecf.ECF().ImprimeCheque(QStringLiteral("5"), 1, {}, {}, QDateTime::currentDateTime());
                       }),
                       QStringLiteral("Modelo de cheque do Banco: 005 não encontrado"));
         }},
        {"prgbco.txt of the program folder replaces the built-in layouts",
         [&](Bancada& b) {
             QFile f(ArquivoPastaPrograma(QStringLiteral("prgbco.txt")));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("005" + QByteArray("BANCO DE TESTE").leftJustified(24) + "11112222333344445555\r\n");
             f.close();
             b.ecf.ECF().ImprimeCheque(QStringLiteral("5"), 1, {}, {}, QDateTime(QDate(2026, 3, 15), QTime()));
             EXPECT_TRUE(b.comandos(QStringLiteral("UA")).value(0).startsWith(QLatin1String("UA11112222333344445555")));
         }},
        {"a non-fiscal code outside 90-99 is refused; an empty text is 36 underscores",
         [&](Bancada& b) {
             EXPECT_EQ(MensagemFalha([&] { b.ecf.ECF().RegistraItemNaoFiscal(QStringLiteral("89"), 1); }),
                       QStringLiteral("CodCnf fora da faixa permitida de 90 a 99"));
             b.ecf.ECF().RegistraItemNaoFiscal(QStringLiteral("90"), 1);
             EXPECT_EQ(b.comandos(QStringLiteral("A")).value(0),
                       QStringLiteral("A") + QString(36, u'_') + QStringLiteral("90001000000000100000000"));
         }},
        {"the rate table with the substitution index",
         [&](Bancada& b) {
             b.ecf.ECF().CarregaAliquotas();
             EXPECT_EQ(drv(b).IndiceF, QStringLiteral("03"));
             QString f = QStringLiteral("F");
             EXPECT_NE(drv(b).AchaICMSAliquotaPorTexto(f), nullptr);
             EXPECT_EQ(f, QStringLiteral("03"));
         }},
        {"the daylight-saving refusals by the printer's time of day",
         [&](Bancada& b) {
             b.protocolo([](P& p) { p.Verao = true; });
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.DataHora = QDateTime(QDate(2026, 3, 15), QTime(22, 59)); });
             EXPECT_EQ(MensagemFalha([&] { b.ecf.ECF().MudaHorarioVerao(); }),
                       QStringLiteral("Não é possível retornar do horário de verão.\rAguarde ate as 00:00 para poder alterar."));
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.DataHora = QDateTime(QDate(2026, 3, 15), QTime(23, 0)); });
             b.ecf.ECF().MudaHorarioVerao();
             EXPECT_EQ(b.comandos(QStringLiteral("T")), QStringList({"TD"}));
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.DataHora = QDateTime(QDate(2026, 3, 16), QTime(0, 30)); });
             EXPECT_EQ(MensagemFalha([&] { b.ecf.ECF().MudaHorarioVerao(); }),
                       QStringLiteral("Não é possível mudar para o horário de verão.\rAguarde ate a hora 01:00 para poder alterar"));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Bancada b(ecfDataRegis);
        c.corpo(b);
    }
}

TEST(VUVuECFDataRegis, CupomInteiroRetomadoDepoisDeReiniciar)
{
    {
        Bancada b(ecfDataRegis);
        b.abrirCupomDeDoisItens();
        EXPECT_DOUBLE_EQ(drv(b).TotalAcumulado, 28.3);
        b.ecf.Desativar();

        // The program starts again: the coupon's items and amounts come back from the state file.
        b.ecf.Ativar();
        EXPECT_EQ(drv(b).ItensVendidos.size(), 2);
        EXPECT_DOUBLE_EQ(drv(b).TotalAcumulado, 28.3);
        b.ecf.SubtotalizaCupom(-0.3, QStringLiteral("OBRIGADO"));
        b.ecf.EfetuaPagamento(QStringLiteral("00"), 20);
        b.ecf.Desativar();
        b.ecf.Ativar();
        EXPECT_DOUBLE_EQ(b.ecf.TotalPago(), 20.3);
        b.ecf.EfetuaPagamento(QStringLiteral("00"), 8);
        b.ecf.FechaCupom();
        const TEstadoImpressoraSimulada e = b.impressora.Estado();
        EXPECT_EQ(e.CuponsFechados, 1);
        EXPECT_NEAR(e.GrandeTotal, 28.0, 0.001);
        EXPECT_EQ(b.comandos(QStringLiteral("c")).size(), 1);
        EXPECT_EQ(b.comandos(QStringLiteral("S")).value(0).left(2), QStringLiteral("SS"));
        EXPECT_EQ(b.ecf.Estado(), estLivre);
    }
    {
        // Another printer's state file (another serial number) says nothing of this one's coupon.
        Bancada b(ecfDataRegis, false);
        IniFile ini(arquivoEstado());
        ini.writeString(QStringLiteral("ECF"), QStringLiteral("NumECF"), QStringLiteral("001"));
        ini.writeString(QStringLiteral("ECF"), QStringLiteral("NumSerie"), QStringLiteral("OUTRA"));
        ini.writeString(QStringLiteral("Variaveis"), QStringLiteral("TotalPago"), QStringLiteral("5"));
        ini.writeString(QStringLiteral("Itens"), QStringLiteral("000"), QStringLiteral("ITEM"));
        b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Estado = 'V'; });
        b.ecf.Ativar();
        EXPECT_DOUBLE_EQ(b.ecf.TotalPago(), 0);
        EXPECT_TRUE(drv(b).ItensVendidos.isEmpty());
    }
}

// The state file is locked while the printer is active: a second program activating the same printer (another
// component on the same data folder) is refused until the first lets go. A frame the line did not take goes again
// when the user says yes, the port purged first, so the printer gets it once.
TEST(VUVuECFDataRegis, ArquivoDeEstadoTravadoEReenvioNoSim)
{
    Bancada b(ecfDataRegis);
    {
        TImpressoraSimulada outra(std::make_unique<P>(), 10);
        TVUVuECF segundo;
        segundo.SetModelo(ecfDataRegis);
        segundo.SetPorta(outra.Porta());
        segundo.SetTimeOut(3);
        segundo.SetExibeMensagem(false);
        segundo.SetBloqueiaMouseTeclado(false);
        segundo.SetReTentar(false);
        EXPECT_TRUE(MensagemFalha([&] { segundo.Ativar(); }).contains(QStringLiteral("já está ativa em outro programa")));
        EXPECT_FALSE(segundo.Ativo());
        b.ecf.Desativar();
        EXPECT_EQ(MensagemFalha([&] { segundo.Ativar(); }), QStringLiteral("(nada)"));
        segundo.Desativar();
        b.ecf.Ativar();
    }

    int falhas = 1, perguntas = 0;
    TVUVuDevice::DefinirFalhaEscrita([&](const QString&) { return falhas-- > 0; });
    struct Volta {
        ~Volta() { TVUVuDevice::DefinirFalhaEscrita({}); }
    } volta;
    b.ecf.SetOnMsgRetentar([&](const QString&, const QString& etapa, bool& r) {
        ++perguntas;
        EXPECT_EQ(etapa, QStringLiteral("TransmitirComando"));
        r = true;
    });
    b.impressora.LimparComandos();
    b.ecf.AbreCupom();
    b.ecf.VendeItem(QStringLiteral("7891"), QStringLiteral("ARROZ"), QStringLiteral("T01"), 2, 10);
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(b.comandos(QStringLiteral("A")).size(), 1);
    EXPECT_EQ(b.impressora.Estado().Itens, 1);
}

// The bad-line table: the coupon opens with its first item and closes with its last payment, so the opening, the
// totalling and the closing send nothing. An acknowledgement or the status after it ("R") lost, cut or garbled is read
// back: the first sale by the printer in a sale, the others and an item's cancellation by the subtotal ("C"), a
// payment by what is left to pay.
TCupomLinhaRuim LinhaRuimDataRegis()
{
    TCupomLinhaRuim c;
    c.Modelo = ecfDataRegis;
    c.Forma1 = QStringLiteral("00");
    c.Forma2 = QStringLiteral("01");
    c.FormaVinculado = QStringLiteral("01");
    c.CNF = QStringLiteral("90");
    c.DescontoSubtotal = -1.50;
    return c;
}

std::vector<TPassoLinhaRuim> CupomDataRegis()
{
    using C = TPassoCupom;
    const TPontoLinha status{"R"}, resto{"C"};
    return {
        {.Passo = C::Venda1, .Comando = {"A"}, .Leitura = status, .Pedido = status},
        {.Passo = C::Venda2, .Comando = {"A"}, .Leitura = resto, .Pedido = status},
        {.Passo = C::CancelamentoItem, .Comando = {"b"}, .Leitura = resto, .Pedido = status},
        {.Passo = C::Venda3, .Comando = {"A"}, .Leitura = resto, .Pedido = status},
        {.Passo = C::Pagamento1, .Comando = {"c"}, .Leitura = resto, .Pedido = status},
        {.Passo = C::Pagamento2, .Comando = {"D"}, .Leitura = resto, .Pedido = status},
        // The rates and the payment forms the first sale and the first payment read.
        {.Passo = C::Venda1, .Leitura = {"p"}},
        {.Passo = C::Pagamento1, .Leitura = {"L"}},
    };
}

TEST(VUVuECFDataRegis, CupomNaLinhaRuim)
{
    TCupomLinhaRuim c = LinhaRuimDataRegis();
    c.Passos = CupomDataRegis();
    CorrerCupomLinhaRuim<P>(c);
}

// The other documents. The X by the COO ("d"), the Z by the closings counter; the open coupon is paid to close it and
// then cancelled as the last one, by the COO its cancellation takes; a sale's discount goes with the sale; a report
// and a linked receipt opened and closed by the state letter ("R", then free), each line unknown; the non-fiscal
// item opens its receipt (told by the state letter "I"), its payment by what is left to pay, its last payment closing
// it; the footer, a text no read tells, is never sent again and the receipt goes on. The withdrawal and the supply
// are such a receipt in one step.
std::vector<TRoteiroLinhaRuim> DocumentosDataRegis(const TCupomLinhaRuim& c)
{
    using C = TPassoCupom;
    using D = TDesfecho;
    using E = TEstadoImpressoraSimulada;
    const TPontoLinha status{"R"}, resto{"C"};
    std::vector<TRoteiroLinhaRuim> r;
    const std::vector<TDocumentoLinhaRuim> padrao = DocumentosPadrao("G", "H", "F", "F", QStringLiteral("T01"), QStringLiteral("01"));
    for (const std::size_t i : {0u, 1u, 3u}) {
        TRoteiroLinhaRuim d = RoteiroDocumento(padrao[i]);
        d.Tabela[0].Leitura = i == 1 ? TPontoLinha{"o"} : TPontoLinha{"d"};
        d.Tabela[0].Pedido = status;
        r.push_back(d);
    }
    TRoteiroLinhaRuim aberto;
    aberto.Nome = "cancelamento do cupom aberto";
    aberto.Antes = [](TVUVuECF& ecf) {
        ecf.AbreCupom();
        ecf.VendeItem(QStringLiteral("7891"), QStringLiteral("ARROZ"), QStringLiteral("T01"), 2, 10.00, 0, QStringLiteral("UN"),
                      QStringLiteral("$"));
    };
    aberto.Passos = {C::Documento};
    aberto.Executar = [](TVUVuECF& ecf) { ecf.CancelaCupom(); };
    aberto.Tabela = {
        // The coupon's own subtotal read first, then what is left to pay before the payment that closes it.
        {.Passo = C::Documento, .Comando = {"D"}, .Leitura = {"C", 2}, .Pedido = status},
        {.Passo = C::Documento, .Comando = {"F"}, .Leitura = {"d"}, .Pedido = status},
    };
    aberto.Conferir = [](const E& a, const E& d) {
        EXPECT_EQ(d.Estado, 'L') << "the coupon left open";
        ASSERT_EQ(d.CuponsMemoria.size(), 1u);
        EXPECT_TRUE(d.CuponsMemoria.back().Cancelado) << "the coupon cancelled";
        EXPECT_NEAR(d.CuponsMemoria.back().Pago, 20.00, 0.001) << "paid once";
        EXPECT_EQ(d.COO, a.COO + 1) << "its cancellation printed once";
    };
    r.push_back(aberto);
    r.push_back(VendaComDescontoLinhaRuim(c, false, {
        {.Passo = C::VendaComDesconto, .Comando = {"A"}, .Leitura = status, .Pedido = status},
        {.Passo = C::PagamentoUnico, .Comando = {"c"}, .Leitura = {"C", 2}, .Pedido = status},
    }));
    const auto linha = [&](C p, const char* prefixo, const char* texto) {
        return TPassoLinhaRuim{.Passo = p, .Comando = {prefixo}, .Desfecho = D::Incerto,
                               .Verificar = QStringLiteral("se a linha \"") + QLatin1String(texto) + QStringLiteral("\" foi impressa")};
    };
    r.push_back(VinculadoLinhaRuim(c, {
        {.Passo = C::AberturaVinculado, .Comando = {"J"}, .Pedido = status},
        linha(C::LinhaVinculado, "J", "COMPROVANTE DO CARTAO"),
        {.Passo = C::FechamentoRelatorio, .Comando = {"k"}, .Pedido = status},
    }));
    r.push_back(RelatorioLinhaRuim({
        {.Passo = C::AberturaRelatorio, .Comando = {"j"}, .Pedido = status},
        linha(C::LinhaRelatorio, "j", "RELATORIO DO CAIXA"),
        {.Passo = C::FechamentoRelatorio, .Comando = {"k"}, .Pedido = status},
    }));
    r.push_back(NaoFiscalLinhaRuim(c, {
        {.Passo = C::ItemNaoFiscal, .Comando = {"A"}, .Leitura = status, .Pedido = status},
        {.Passo = C::PagamentoNaoFiscal, .Comando = {"D"}, .Leitura = resto, .Pedido = status},
        {.Passo = C::FechamentoNaoFiscal, .Comando = {"S"}, .Desfecho = D::Feito},
    }, QStringLiteral("SANGRIA")));
    for (const bool suprimento : {false, true}) {
        const C p = suprimento ? C::Suprimento : C::Sangria;
        r.push_back(CaixaLinhaRuim(suprimento, {
            {.Passo = p, .Comando = {"A"}, .Leitura = status, .Pedido = status},
            {.Passo = p, .Comando = {"D"}, .Leitura = resto, .Pedido = status},
        }));
    }
    return r;
}

// The readings and cancellations (the first four scripts), and the others, side by side.
TEST(VUVuECFDataRegis, LeiturasECancelamentosNaLinhaRuim)
{
    const TCupomLinhaRuim c = LinhaRuimDataRegis();
    CorrerRoteirosLinhaRuim<P>(c, DocumentosDataRegis(c), 0, 4);
}

TEST(VUVuECFDataRegis, DocumentosNaLinhaRuim)
{
    const TCupomLinhaRuim c = LinhaRuimDataRegis();
    CorrerRoteirosLinhaRuim<P>(c, DocumentosDataRegis(c), 4);
}

// The fiscal memory's printed readings by the COO they take; a coupon's cancellation asked with a report open, the
// report closed by the state letter and then the last coupon cancelled by its COO; a payment the printer refused (its
// status naming the error), asked again, by what is left to pay.
TEST(VUVuECFDataRegis, LeiturasCancelamentoNoRelatorioEPagamentoRecusadoNaLinhaRuim)
{
    using C = TPassoCupom;
    using R = TImpressoraSimulada::Resposta;
    const TPontoLinha status{"R"};
    const TCupomLinhaRuim c = LinhaRuimDataRegis();
    for (const TDocumentoLinhaRuim& d : LeiturasMemoriaFiscalLinhaRuim("IN", "iN")) {
        TRoteiroLinhaRuim r = RoteiroDocumento(d);
        r.Tabela[0].Leitura = {"d"};
        r.Tabela[0].Pedido = status;
        CorrerRoteiroLinhaRuim<P>(c, r);
    }
    CorrerRoteiroLinhaRuim<P>(c, CancelamentoComDocumentoAbertoLinhaRuim(
                                     c, TDocumentoAberto::Relatorio,
                                     {{.Passo = C::Documento, .Comando = {"k"}, .Pedido = status},
                                      {.Passo = C::Documento, .Comando = {"F"}, .Leitura = {"d"}, .Pedido = status}}));
    CorrerRoteiroLinhaRuim<P>(
        c, PagamentoAposFalhaLinhaRuim(
               c, {{.Passo = C::PagamentoUnico, .Comando = {"D"}, .Leitura = {"C", 2}, .Pedido = status}},
               {{R::Partes, {}, 0, {}, "D", {{"\x06\r", 0}}}, {R::Responder, "VS N n", 0, {}, "R"}}));
}

// The state correction of each document a printer can be left in (it has no non-fiscal cancellation): the coupon
// left open paid and cancelled as the last one by its COO, the report closed by the state letter, the Z owed made
// once by the CRZ.
TEST(VUVuECFDataRegis, CorrecaoDeEstadoNaLinhaRuim)
{
    const TCupomLinhaRuim c = LinhaRuimDataRegis();
    std::vector<TDocumentoLinhaRuim> correcoes = CorrecoesEstado({.CancelaCupom = {"F"}, .FechaRelatorio = {"k"}, .ReducaoZ = {"H"},
                                                                  .Forma = c.Forma1});
    // The open coupon is closed by its payment before it is cancelled.
    correcoes[0].Conferir = [](const TEstadoImpressoraSimulada& a, const TEstadoImpressoraSimulada& d) {
        EXPECT_EQ(d.Estado, 'L') << "the coupon left open";
        ASSERT_EQ(d.CuponsMemoria.size(), a.CuponsMemoria.size() + 1);
        EXPECT_TRUE(d.CuponsMemoria.back().Cancelado) << "the coupon cancelled";
        EXPECT_NEAR(d.CuponsMemoria.back().Pago, 20.00, 0.001) << "paid once";
    };
    for (const TDocumentoLinhaRuim& d : correcoes)
        CorrerRoteiroLinhaRuim<P>(c, RoteiroDocumento(d));
}

// Random garbage, and garbage shaped like the protocol's answers (a block whole but for its checksum or sequence
// among them), in place of the answers of the coupon's and the documents' memory commands, the status "R" asked
// after them, and table reads; the readings and cancellations (the first four documents, the fiscal memory's
// readings, the cancellation with a report open), each one step that waits out long time-outs, in a test of their
// own beside the others.
TEST(VUVuECFDataRegis, LixoNaLinha)
{
    TCupomLinhaRuim c = LinhaRuimDataRegis();
    c.Passos = CupomDataRegis();
    std::vector<TRoteiroLinhaRuim> documentos = DocumentosDataRegis(c);
    documentos.erase(documentos.begin(), documentos.begin() + 4);
    const std::vector<TRoteiroLinhaRuim> roteiros = RoteirosDoLixo(c, std::move(documentos), {.SemTextos = true});
    // Each garbage answer without its CR waits out a time-out: the devices' clock runs faster here.
    c.PrepararComponente = RelogioMaisRapido(30);
    CorrerLixoLinhaRuim<P>(c, roteiros, {.Voltas = 40});
}

TEST(VUVuECFDataRegis, LixoNaLinhaLeiturasECancelamentos)
{
    const TPontoLinha status{"R"};
    TCupomLinhaRuim c = LinhaRuimDataRegis();
    std::vector<TRoteiroLinhaRuim> r = DocumentosDataRegis(c);
    r.resize(4);
    for (const TDocumentoLinhaRuim& d : LeiturasMemoriaFiscalLinhaRuim("IN", "iN")) {
        r.push_back(RoteiroDocumento(d));
        r.back().Tabela[0].Leitura = {"d"};
        r.back().Tabela[0].Pedido = status;
    }
    r.push_back(CancelamentoComDocumentoAbertoLinhaRuim(c, TDocumentoAberto::Relatorio,
                                                        {{.Passo = TPassoCupom::Documento, .Comando = {"k"}, .Pedido = status},
                                                         {.Passo = TPassoCupom::Documento, .Comando = {"F"}, .Leitura = {"d"}, .Pedido = status}}));
    c.PrepararComponente = RelogioMaisRapido(30);
    CorrerLixoLinhaRuim<P>(c, RoteirosDoLixo(c, std::move(r), {.Cupom = false}), {.Semente = 2771, .Voltas = 12, .Respostas = 60});
}

} // namespace
} // namespace tavoren::test
