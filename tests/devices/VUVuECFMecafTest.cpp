// The Mecaf driver through the fiscal printer component on the simulated Mecaf printer of a pseudo-terminal: the
// frame, the "+" and "-" answers with their codes, the registers, the two generations' item layouts, the linked
// payment rule, the cancellation of an empty coupon and register 83's date in both layouts.

#include "devices/mecaf/VUVuECFMecaf.h"
#include "tests/devices/BancadaECF.h"
#include "tests/devices/CupomLinhaRuim.h"
#include "tests/devices/DocumentosLinhaRuim.h"
#include "tests/support/FalhaTeste.h"
#include "tests/support/MecafSimulada.h"

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

using P = TProtocoloMecafSimulado;
using Bancada = TBancadaECF<P>;

TVUVuECFMecaf& drv(Bancada& b) { return b.driver<TVUVuECFMecaf>(); }

std::function<void(TImpressoraSimulada&)> versao(const char* v)
{
    return [v](TImpressoraSimulada& i) { i.AlterarProtocolo<P>([v](P& p) { p.Versao = v; }); };
}

TEST(VUVuECFMecaf, ProtocoloRegistrosEOperacoes)
{
    struct Caso {
        const char* nome;
        const char* versao;
        std::function<void(Bancada&)> corpo;
    };
    auto item = [](Bancada& b, double qtd, double preco, const QString& descricao = QStringLiteral("ARROZ")) {
        b.impressora.LimparComandos();
        drv(b).VendeItem(QStringLiteral("7891"), descricao, QStringLiteral("T01"), qtd, preco, 0, QStringLiteral("UN"),
                         QStringLiteral("%"), QStringLiteral("D"), 0);
        return b.comandos(QStringLiteral("11")).value(0);
    };
    const Caso casos[] = {
        {"the frame of GetNumCupom", "V 100  ",
         [](Bancada& b) {
             EXPECT_EQ(b.ecf.NumCupom(), QStringLiteral("000100"));
             EXPECT_EQ(b.impressora.Quadros().value(0), QByteArray("\x02\x1b$34M41\x03"));
         }},
        {"code 01 of a \"+\" answer is paper low, a register's value too", "V 100  ",
         [](Bancada& b) {
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.PoucoPapel = true; });
             b.ecf.ECF().AbreGaveta();
             EXPECT_EQ(b.poucoPapel, 1);
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.PoucoPapel = false; e.COO = 12345; });
             b.ecf.ECF().UltimoAvisoPoucoPapel = 0;
             EXPECT_EQ(b.ecf.NumCupom(), QStringLiteral("012345"));
             EXPECT_EQ(b.poucoPapel, 2);
         }},
        {"a refusal and the end of paper", "V 100  ",
         [](Bancada& b) {
             b.impressora.Responder("-000029");
             EXPECT_EQ(MensagemFalha([&] { b.ecf.ECF().AbreGaveta(); }),
                       QStringLiteral("Erro retornado pela Impressora: Mecaf\n\nFechamento diário (Redução Z) já realizada"));
             b.impressora.Responder("-000033");
             b.ecf.ECF().AbreGaveta();
             EXPECT_EQ(b.semPapel, 1);
         }},
        {"1.5 × 2.345 with H, × 2.35 with G", "V 100  ",
         [&](Bancada& b) {
             b.ecf.AbreCupom();
             EXPECT_TRUE(item(b, 1.5, 2.345).startsWith(QStringLiteral("11H000150000000002345T01"))) << item(b, 1, 1).toStdString();
             EXPECT_TRUE(item(b, 1.5, 2.35).startsWith(QStringLiteral("11G000150000000000235T01")));
         }},
        {"50 characters as two lines of 38, or as the first 20", "V 100  ",
         [&](Bancada& b) {
             b.ecf.AbreCupom();
             const QString d = QString(50, u'D');
             EXPECT_TRUE(item(b, 1, 1, d).endsWith(QStringLiteral("0") + QString(20, u'D')));
             drv(b).DescricaoGrande = true;
             EXPECT_TRUE(item(b, 1, 1, d).endsWith(QStringLiteral("2") + d.leftJustified(76)));
         }},
        {"a second linked payment is refused before it is sent", "V 100  ",
         [&](Bancada& b) {
             b.ecf.AbreCupom();
             item(b, 1, 10);
             b.ecf.SubtotalizaCupom(0);
             b.ecf.ECF().EfetuaPagamento(QStringLiteral("01"), 5, {}, true);
             b.impressora.LimparComandos();
             EXPECT_TRUE(MensagemFalha([&] { b.ecf.ECF().EfetuaPagamento(QStringLiteral("02"), 5, {}, true); })
                             .startsWith(QStringLiteral("Já existe Forma de Pagamento com")));
             EXPECT_TRUE(b.comandos(QStringLiteral("07")).isEmpty());
         }},
        {"a cancellation answered 51 sells the 0,01 item and cancels again", "V 100  ",
         [&](Bancada& b) {
             b.ecf.AbreCupom();
             b.impressora.LimparComandos();
             b.ecf.ECF().CancelaCupom();
             const QStringList c = b.comandos().filter(QRegularExpression(QStringLiteral("^(11|14)")));
             ASSERT_EQ(c.size(), 3);
             EXPECT_EQ(c[0], QStringLiteral("14"));
             EXPECT_TRUE(c[1].startsWith(QStringLiteral("11G000100000000000001NN%0000")));
             EXPECT_TRUE(c[1].endsWith(QStringLiteral("CUPOM SERA CANCELADO")));
             EXPECT_EQ(c[2], QStringLiteral("14"));
             EXPECT_EQ(b.impressora.Estado().Estado, 'L');
         }},
        {"firmware 201 prints 48 columns and takes the new layout", "V 201  ",
         [&](Bancada& b) {
             EXPECT_EQ(b.ecf.Colunas(), 48);
             EXPECT_TRUE(drv(b).NovaGeracao());
             b.ecf.AbreCupom();
             EXPECT_TRUE(item(b, 1.5, 2.35).startsWith(QStringLiteral("11-00150000000000235T01")));
         }},
        {"firmware 302 keeps 40 columns", "V 302  ",
         [&](Bancada& b) { EXPECT_EQ(b.ecf.Colunas(), 40); }},
        {"register 83 in both layouts gives one date, and the day closed blocks the printer", "V 100  ",
         [&](Bancada& b) {
             EXPECT_EQ(b.ecf.DataMovimento().date(), QDate(2026, 3, 15));
             b.protocolo([](P& p) { p.DataComBarras = false; });
             EXPECT_EQ(b.ecf.DataMovimento().date(), QDate(2026, 3, 15));
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Estado = 'B'; });
             EXPECT_EQ(b.ecf.Estado(), estBloqueada);
             b.protocolo([](P& p) { p.DataComBarras = true; });
             EXPECT_EQ(b.ecf.Estado(), estBloqueada);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Bancada b(ecfMecaf, true, versao(c.versao));
        c.corpo(b);
    }
}

TEST(VUVuECFMecaf, CupomInteiro)
{
    Bancada b(ecfMecaf);
    b.abrirCupomDeDoisItens();
    EXPECT_EQ(b.ecf.Estado(), estVenda);
    b.ecf.SubtotalizaCupom(-0.3);
    EXPECT_EQ(b.ecf.Estado(), estPagamento);
    EXPECT_DOUBLE_EQ(b.ecf.Subtotal(), 28);
    b.ecf.EfetuaPagamento(QStringLiteral("00"), 30);
    b.ecf.FechaCupom(QStringLiteral("OBRIGADO"));
    EXPECT_EQ(b.ecf.Estado(), estLivre);
    const TEstadoImpressoraSimulada e = b.impressora.Estado();
    EXPECT_EQ(e.CuponsFechados, 1);
    EXPECT_NEAR(e.GrandeTotal, 28, 0.001);
    EXPECT_EQ(b.comandos(QStringLiteral("08S")).value(0), QStringLiteral("08S040") + QStringLiteral("OBRIGADO").leftJustified(40));
}

// The bad-line table: an answer lost, cut or garbled (it then never ends in ETX) is read back: the opening by the COO
// and the coupon open, a sale and an item's cancellation by the subtotal ("34M96"), the totalling by the payment
// bits, a payment by the amount paid ("34M97"), the closing by no coupon open.
TCupomLinhaRuim LinhaRuimMecaf()
{
    TCupomLinhaRuim c;
    c.Modelo = ecfMecaf;
    c.Forma1 = QStringLiteral("00");
    c.Forma2 = QStringLiteral("01");
    c.FormaVinculado = QStringLiteral("01");
    c.CNF = QStringLiteral("16");
    c.DescontoSubtotal = -1.50;
    return c;
}

std::vector<TPassoLinhaRuim> CupomMecaf()
{
    using C = TPassoCupom;
    return {
        {.Passo = C::Abertura, .Comando = {"10"}, .Leitura = {"34M41"}},
        {.Passo = C::Venda1, .Comando = {"11"}, .Leitura = {"34M96"}},
        {.Passo = C::Venda2, .Comando = {"11"}, .Leitura = {"34M96"}},
        {.Passo = C::CancelamentoItem, .Comando = {"12"}, .Leitura = {"34M96"}},
        {.Passo = C::Venda3, .Comando = {"11"}, .Leitura = {"34M96"}},
        {.Passo = C::Totalizacao, .Comando = {"06"}},
        {.Passo = C::Pagamento1, .Comando = {"07"}, .Leitura = {"34M97"}},
        {.Passo = C::Pagamento2, .Comando = {"07"}, .Leitura = {"34M97"}},
        {.Passo = C::Fechamento, .Comando = {"08S"}},
        // The rates and the payment forms the first sale and the first payment read.
        {.Passo = C::Venda1, .Leitura = {"34M86"}},
        {.Passo = C::Pagamento1, .Leitura = {"34M50"}},
    };
}

TEST(VUVuECFMecaf, CupomNaLinhaRuim)
{
    TCupomLinhaRuim c = LinhaRuimMecaf();
    c.Passos = CupomMecaf();
    CorrerCupomLinhaRuim<P>(c);
}

// The other documents: the X by the COO, the Z by the closings counter, a coupon's cancellation by no coupon open
// (the open one) or by the COO its cancellation takes (the last one); a sale's discount goes with the sale; a
// report, a linked receipt and a non-fiscal receipt opened by the COO they take, closed by register 84's document
// bits cleared, each line unknown; the non-fiscal item by the receipt's subtotal, its payment by the amount paid;
// the withdrawal and the supply are such a receipt in one step.
std::vector<TRoteiroLinhaRuim> DocumentosMecaf(const TCupomLinhaRuim& c)
{
    using C = TPassoCupom;
    using D = TDesfecho;
    const TPontoLinha coo{"34M41"}, subtotal{"34M96"}, pago{"34M97"};
    std::vector<TRoteiroLinhaRuim> r;
    for (const TDocumentoLinhaRuim& d : DocumentosPadrao("150", "160", "14", "14", QStringLiteral("T01"), QStringLiteral("00")))
        r.push_back(RoteiroDocumento(d));
    r.push_back(VendaComDescontoLinhaRuim(c, false, {
        {.Passo = C::Abertura, .Comando = {"10"}, .Leitura = coo},
        {.Passo = C::VendaComDesconto, .Comando = {"11"}, .Leitura = subtotal},
        {.Passo = C::Totalizacao, .Comando = {"06"}},
        {.Passo = C::PagamentoUnico, .Comando = {"07"}, .Leitura = pago},
        {.Passo = C::Fechamento, .Comando = {"08S"}},
    }));
    r.push_back(VinculadoLinhaRuim(c, {
        // The script reads the COO it names first.
        {.Passo = C::AberturaVinculado, .Comando = {"20"}, .Leitura = {"34M41", 2}},
        {.Passo = C::LinhaVinculado, .Comando = {"260"}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("se a linha \"COMPROVANTE DO CARTAO\" foi impressa")},
        {.Passo = C::FechamentoRelatorio, .Comando = {"21"}},
    }));
    r.push_back(RelatorioLinhaRuim({
        {.Passo = C::AberturaRelatorio, .Comando = {"151"}, .Leitura = coo},
        {.Passo = C::LinhaRelatorio, .Comando = {"260"}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("se a linha \"RELATORIO DO CAIXA\" foi impressa")},
        {.Passo = C::FechamentoRelatorio, .Comando = {"21"}},
    }));
    r.push_back(NaoFiscalLinhaRuim(c, {
        {.Passo = C::AberturaNaoFiscal, .Comando = {"22"}, .Leitura = coo},
        {.Passo = C::ItemNaoFiscal, .Comando = {"23"}, .Leitura = subtotal},
        {.Passo = C::PagamentoNaoFiscal, .Comando = {"07"}, .Leitura = pago},
        {.Passo = C::FechamentoNaoFiscal, .Comando = {"21"}},
    }, QStringLiteral("SANGRIA")));
    for (const bool suprimento : {false, true}) {
        const C p = suprimento ? C::Suprimento : C::Sangria;
        r.push_back(CaixaLinhaRuim(suprimento, {
            {.Passo = p, .Comando = {"22"}, .Leitura = coo},
            {.Passo = p, .Comando = {"23"}, .Leitura = subtotal},
            {.Passo = p, .Comando = {"07"}, .Leitura = pago},
            {.Passo = p, .Comando = {"21"}},
        }));
    }
    return r;
}

// The readings and cancellations (the first four scripts), and the others, side by side.
TEST(VUVuECFMecaf, LeiturasECancelamentosNaLinhaRuim)
{
    const TCupomLinhaRuim c = LinhaRuimMecaf();
    CorrerRoteirosLinhaRuim<P>(c, DocumentosMecaf(c), 0, 4);
}

TEST(VUVuECFMecaf, DocumentosNaLinhaRuim)
{
    const TCupomLinhaRuim c = LinhaRuimMecaf();
    CorrerRoteirosLinhaRuim<P>(c, DocumentosMecaf(c), 4);
}

// The fiscal memory's printed readings by the COO they take (each waits out its long time-out when its answer is
// lost: the devices' clock runs faster here); a coupon's cancellation asked with a report open, the report closed by
// register 84's bits cleared and then the last coupon cancelled by its COO; a payment the printer refused, asked
// again, by the amount paid.
TEST(VUVuECFMecaf, LeiturasCancelamentoNoRelatorioEPagamentoRecusadoNaLinhaRuim)
{
    using C = TPassoCupom;
    TCupomLinhaRuim leituras = LinhaRuimMecaf();
    leituras.PrepararComponente = RelogioMaisRapido(200);
    for (const TDocumentoLinhaRuim& d : LeiturasMemoriaFiscalLinhaRuim("17", "18"))
        CorrerRoteiroLinhaRuim<P>(leituras, RoteiroDocumento(d));
    const TCupomLinhaRuim c = LinhaRuimMecaf();
    CorrerRoteiroLinhaRuim<P>(c, CancelamentoComDocumentoAbertoLinhaRuim(
                                     c, TDocumentoAberto::Relatorio,
                                     {{.Passo = C::Documento, .Comando = {"21"}},
                                      {.Passo = C::Documento, .Comando = {"14"}, .Leitura = {"34M41"}}}));
    CorrerRoteiroLinhaRuim<P>(c, PagamentoAposFalhaLinhaRuim(c,
                                                             {{.Passo = C::PagamentoUnico, .Comando = {"07"}, .Leitura = {"34M97"}},
                                                              {.Passo = C::Fechamento, .Comando = {"08S"}}},
                                                             {{TImpressoraSimulada::Resposta::NAK, {}, 0, {}, "07"}}));
}

// The state correction of each document a printer can be left in: the coupon left open cancelled by no coupon
// open, the report closed and the non-fiscal receipt cancelled by register 84's bits cleared, the Z owed made once
// by the CRZ.
TEST(VUVuECFMecaf, CorrecaoDeEstadoNaLinhaRuim)
{
    const TCupomLinhaRuim c = LinhaRuimMecaf();
    for (const TDocumentoLinhaRuim& d : CorrecoesEstado({.CancelaCupom = {"14"}, .FechaRelatorio = {"21"}, .CancelaNaoFiscal = {"25"},
                                                         .ReducaoZ = {"160"}, .Forma = c.Forma1, .CNF = c.CNF}))
        CorrerRoteiroLinhaRuim<P>(c, RoteiroDocumento(d));
}

// Random garbage, and garbage shaped like the protocol's answers, in place of the answers of the coupon's and the
// documents' memory commands and table reads; the readings and cancellations (the first four documents, the fiscal
// memory's readings, the cancellation with a report open), each one step that waits out long time-outs, in a test
// of their own beside the others.
TEST(VUVuECFMecaf, LixoNaLinha)
{
    TCupomLinhaRuim c = LinhaRuimMecaf();
    c.Passos = CupomMecaf();
    std::vector<TRoteiroLinhaRuim> documentos = DocumentosMecaf(c);
    documentos.erase(documentos.begin(), documentos.begin() + 4);
    const std::vector<TRoteiroLinhaRuim> roteiros = RoteirosDoLixo(c, std::move(documentos));
    // Each garbage answer without its ETX waits out a time-out: the devices' clock runs faster here.
    c.PrepararComponente = RelogioMaisRapido(30);
    CorrerLixoLinhaRuim<P>(c, roteiros, {.Voltas = 60});
}

TEST(VUVuECFMecaf, LixoNaLinhaLeiturasECancelamentos)
{
    TCupomLinhaRuim c = LinhaRuimMecaf();
    std::vector<TRoteiroLinhaRuim> r = DocumentosMecaf(c);
    r.resize(4);
    for (const TDocumentoLinhaRuim& d : LeiturasMemoriaFiscalLinhaRuim("17", "18")) {
        r.push_back(RoteiroDocumento(d));
        r.back().Tabela[0].Leitura = {"34M41"};
    }
    r.push_back(CancelamentoComDocumentoAbertoLinhaRuim(c, TDocumentoAberto::Relatorio,
                                                        {{.Passo = TPassoCupom::Documento, .Comando = {"21"}},
                                                         {.Passo = TPassoCupom::Documento, .Comando = {"14"}, .Leitura = {"34M41"}}}));
    // The readings wait out time-outs of minutes: the devices' clock runs faster here.
    c.PrepararComponente = RelogioMaisRapido(60);
    CorrerLixoLinhaRuim<P>(c, RoteirosDoLixo(c, std::move(r), {.Cupom = false}), {.Semente = 2771, .Voltas = 12, .Respostas = 60});
}

// A payment of more than the coupon's 28,50 gives the change: what was paid is known from the read before the
// payment and the payment itself, so whatever the driver reads after it - lost, cut or garbled - the payment is
// reported done, sent once and paid once, the change given once, and the coupon closes paid 30,00.
TEST(VUVuECFMecaf, PagamentoComTrocoPagoUmaVez)
{
    using R = TImpressoraSimulada::Resposta;
    for (const R::Tipo falha : {R::Perdida, R::Cortada, R::Ilegivel}) {
        SCOPED_TRACE(int(falha));
        Bancada b(ecfMecaf);
        b.ecf.SetIntervaloAposComando(0);
        b.ecf.AbreCupom();
        b.ecf.VendeItem(QStringLiteral("7891"), QStringLiteral("ARROZ"), QStringLiteral("T01"), 2, 10.00);
        b.ecf.VendeItem(QStringLiteral("7892"), QStringLiteral("FEIJAO"), QStringLiteral("T01"), 1, 8.50);
        b.ecf.SubtotalizaCupom(0);
        b.impressora.LimparComandos();
        R propria;
        propria.tipo = R::Padrao;
        propria.paraComando = "07";
        b.impressora.Roteiro(propria);
        b.impressora.FalharResposta(falha, "34M9");
        EXPECT_NO_THROW(b.ecf.EfetuaPagamento(QStringLiteral("00"), 30.00));
        EXPECT_EQ(b.comandos(QStringLiteral("07")),
                  QStringList({QStringLiteral("0700000000000003000"), QStringLiteral("0700000000000000000")}))
            << "paid once, the change once";
        EXPECT_NEAR(b.impressora.Estado().TotalPago, 30.00, 0.001);
        b.ecf.FechaCupom();
        const TEstadoImpressoraSimulada e = b.impressora.Estado();
        ASSERT_EQ(e.CuponsMemoria.size(), 1u);
        EXPECT_NEAR(e.CuponsMemoria.back().Total, 28.50, 0.001);
        EXPECT_NEAR(e.CuponsMemoria.back().Pago, 30.00, 0.001);
    }
}

} // namespace
} // namespace tavoren::test
