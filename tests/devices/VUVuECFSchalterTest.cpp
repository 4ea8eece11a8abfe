// The Schalter driver through the fiscal printer component on the simulated Schalter printer of a pseudo-terminal:
// the frame and its two's-complement checksum, the one-byte codes, the data answers checked again, the state and the
// counters, and the coupon, receipts and tables of the newer and older firmware.

#include "devices/schalter/VUVuECFSchalter.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "tests/devices/BancadaECF.h"
#include "tests/devices/CupomLinhaRuim.h"
#include "tests/devices/DocumentosLinhaRuim.h"
#include "tests/support/FalhaTeste.h"
#include "tests/support/SchalterSimulada.h"
#include "tests/support/ScriptedAnswers.h"

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

using P = TProtocoloSchalterSimulado;
using Bancada = TBancadaECF<P>;

TVUVuECFSchalter& drv(Bancada& b) { return b.driver<TVUVuECFSchalter>(); }

const QString kErro = QStringLiteral("Erro retornado pela Impressora: Schalter\n\n");

void responder(Bancada& b, const QByteArray& comando, const QByteArray& resposta)
{
    b.impressora.Roteiro({TImpressoraSimulada::Resposta::Partes, {}, 0, {}, comando, {{resposta, 0}}});
}

std::function<void(TImpressoraSimulada&)> versao(const char* v)
{
    return [v](TImpressoraSimulada& i) { i.AlterarProtocolo<P>([v](P& p) { p.Versao = v; }); };
}

TEST(VUVuECFSchalter, QuadroCodigosEEstado)
{
    const QByteArray q = TVUVuECFSchalter::MontaComando(QStringLiteral("\xE0  ")).toLatin1();
    EXPECT_EQ(q, QByteArray::fromHex("1b66e020205f"));
    int soma = 0;
    for (char c : q)
        soma += quint8(c);
    EXPECT_EQ(soma, 512);
    EXPECT_EQ(TVUVuECFSchalter::MontaComando(QStringLiteral("nTEXTO")).toLatin1(), QByteArray("\x1bnTEXTO\r"));

    struct Caso {
        const char* nome;
        std::function<void(Bancada&)> corpo;
    };
    const Caso casos[] = {
        {"code 0 is done, 81 is the end of paper",
         [](Bancada& b) {
             b.ecf.ECF().AbreGaveta();
             responder(b, "\xFA", QByteArray(1, char(81)));
             b.ecf.ECF().AbreGaveta();
             EXPECT_EQ(b.semPapel, 1);
             responder(b, "\xFA", QByteArray(1, char(200)));
             EXPECT_EQ(MensagemFalha([&] { b.ecf.ECF().AbreGaveta(); }), kErro + QStringLiteral("Erro na impressora Schalter (200)"));
         }},
        // Unclear, a read is asked again: three in a row fail it.
        {"a data answer with a wrong checksum",
         [](Bancada& b) {
             QByteArray r = P::Quadro("\xE0" + QByteArray(69, '0'));
             r[r.size() - 1] = char(r.back() + 1);
             responder(b, "\xE0", r);
             EXPECT_EQ(MensagemFalha([&] { b.ecf.ECF().GetDataHora(); }), kErro + QStringLiteral("CheckSum do Retorno não é válido."));
         }},
        {"81 on a memory command: the paper-out event, and the sale left to its item counter - not made, sent once more",
         [](Bancada& b) {
             b.ecf.AbreCupom();
             responder(b, "\xD0", QByteArray(1, char(81)));
             b.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ITEM"), QStringLiteral("T01"), 1, 5);
             EXPECT_EQ(b.semPapel, 1);
             EXPECT_EQ(b.comandos(QStringLiteral("\xD0")).size(), 2);
             EXPECT_EQ(b.impressora.Estado().Itens, 1);
         }},
        {"a memory command answered by a data frame, not by a code: unclear, read back - the X not done, sent once more",
         [](Bancada& b) {
             const int coo = b.impressora.Estado().COO;
             responder(b, "\x14", P::Quadro("\x14" "0000"));
             b.ecf.LeituraX();
             EXPECT_EQ(b.comandos(QStringLiteral("\x14")).size(), 2);
             EXPECT_EQ(b.impressora.Estado().COO, coo + 1);
         }},
        {"73 bytes expected, the code 100 alone ends the read",
         [](Bancada& b) {
             responder(b, "\xE0", QByteArray(1, char(100)));
             EXPECT_EQ(MensagemFalha([&] { b.ecf.DataHora(); }),
                       kErro + QStringLiteral("Impressora em periodo de Venda. É necessário a impressão de uma REDUÇAO Z"));
         }},
        {"COO and CRZ by the state",
         [](Bancada& b) {
             EXPECT_EQ(b.ecf.NumCupom(), QStringLiteral("000100"));  // at rest the printer names the next
             b.ecf.AbreCupom();
             EXPECT_EQ(b.ecf.NumCupom(), QStringLiteral("000101"));
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.CRZ = 7; });
             EXPECT_EQ(b.ecf.NumCRZ(), QStringLiteral("0007"));
             EXPECT_EQ(b.ecf.Estado(), estVenda);
         }},
        {"registers",
         [](Bancada& b) {
             EXPECT_EQ(b.ecf.NumVersao(), QStringLiteral("4,10"));
             EXPECT_EQ(b.ecf.NumSerie(), QStringLiteral("SIM0012345"));
             EXPECT_EQ(b.ecf.DataHora(), QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
             EXPECT_EQ(b.ecf.CNPJ().trimmed(), QStringLiteral("11222333000181"));
         }},
        {"a consumer command that fails, the printer silent from then on: the wait ends at the port's time-out",
         [](Bancada& b) {
             b.ecf.ECF().Consumidor().AtribuiConsumidor(QStringLiteral("12345678901"), {}, {});
             b.protocolo([](P& p) {
                 p.ErroConsumidor = 89;
                 p.MudoDepoisDoConsumidor = true;
             });
             b.impressora.LimparComandos();
             EXPECT_EQ(MensagemFalha([&] { drv(b).AbreCupom(); }), kErro + QStringLiteral("Comando incompleto"));
             // The COO asked no more than its three times: one wait of the port's time-out each, then the
             // consumer's refusal.
             const QStringList c = b.impressora.Comandos();
             qsizetype consumidor = 0;
             while (consumidor < c.size() && !c[consumidor].startsWith(QChar(5)))
                 ++consumidor;
             ASSERT_LT(consumidor, c.size());
             EXPECT_LE(c.size() - consumidor - 1, 3) << c.mid(consumidor + 1).join(u' ').toStdString();
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Bancada b(ecfSchalter);
        c.corpo(b);
    }

    for (const char* porta : {"TCP:127.0.0.1:9100", "USB"}) {
        SCOPED_TRACE(porta);
        Bancada b(ecfSchalter, false);
        b.ecf.SetPorta(QString::fromLatin1(porta));
        EXPECT_EQ(MensagemFalha([&] { b.ecf.Ativar(); }),
                  QStringLiteral("A impressora: Schalter requer\nPorta Serial:  (COM1, COM2, COM3, ...)"));
    }
}

TEST(VUVuECFSchalter, OperacoesETabelas)
{
    struct Caso {
        const char* nome;
        const char* versao;
        std::function<void(Bancada&)> corpo;
    };
    // The sale's commands, without the reads (item counter, coupon data, status) that tell them after a bad line.
    auto item = [](Bancada& b, double qtd, double preco, double desc = 0, const char* da = "D") {
        b.impressora.LimparComandos();
        drv(b).VendeItem(QStringLiteral("7891"), QStringLiteral("ARROZ"), QStringLiteral("01"), qtd, preco, desc,
                         QStringLiteral("UN"), QStringLiteral("%"), QString::fromLatin1(da), 0);
        QStringList r;
        for (const QString& c : b.comandos())
            if (!c.startsWith(QChar(0xE8)) && !c.startsWith(QChar(0xE0)) && !c.startsWith(QChar(0xDF)))
                r << c;
        return r;
    };
    const Caso casos[] = {
        {"quantities and prices of the newer firmware", "4,10",
         [&](Bancada& b) {
             b.ecf.AbreCupom();
             EXPECT_EQ(item(b, 1.23456789, 1).value(0).mid(81, 7), QStringLiteral("1,23457"));
             EXPECT_EQ(item(b, 2, 1.5).value(0).mid(81, 29), QStringLiteral("0000002xUN         2000000150"));
             EXPECT_EQ(item(b, 1, 1.255).value(0).mid(100, 10), QStringLiteral("3000001255"));
         }},
        {"the 10 % line; a surcharge refused unsent", "4,10",
         [&](Bancada& b) {
             b.ecf.AbreCupom();
             const QStringList c = item(b, 2, 5, 10);
             EXPECT_EQ(c.value(1), QStringLiteral("\xD3\x03 ") + QChar(0) + QString(65, u' ') + QStringLiteral("000000100"));
             b.impressora.LimparComandos();
             EXPECT_EQ(MensagemFalha([&] { item(b, 1, 1, 1, "A"); }), QStringLiteral("ECF Schalter não permite Acréscimo por Item"));
             EXPECT_TRUE(b.comandos().isEmpty());
         }},
        {"cancelling in payment pays the rest in DINHEIRO, closes and cancels", "4,10",
         [&](Bancada& b) {
             b.ecf.AbreCupom();
             item(b, 1, 50);
             b.ecf.SubtotalizaCupom(0);
             b.ecf.EfetuaPagamento(QStringLiteral("01"), 30);
             b.impressora.LimparComandos();
             b.ecf.ECF().CancelaCupom();
             const QStringList c = b.comandos();
             const QStringList pagamento = c.filter(QRegularExpression(QStringLiteral("^\xD5")));
             ASSERT_EQ(pagamento.size(), 1);
             EXPECT_TRUE(pagamento[0].endsWith(QStringLiteral("000000002000"))) << pagamento[0].toStdString();
             EXPECT_TRUE(pagamento[0].contains(QStringLiteral("          00"))) << "the DINHEIRO form, 00";
             EXPECT_TRUE(c.contains(QStringLiteral("n") + QStringLiteral("CUPOM SERA CANCELADO").leftJustified(48)));
             EXPECT_FALSE(c.filter(QRegularExpression(QStringLiteral("^\x06"))).isEmpty());
             EXPECT_FALSE(c.filter(QRegularExpression(QStringLiteral("^\xC7"))).isEmpty());
             ASSERT_FALSE(b.impressora.Estado().CuponsMemoria.empty());
             EXPECT_TRUE(b.impressora.Estado().CuponsMemoria.back().Cancelado);
         }},
        {"SANGRIA without a type: flags SSSNN and no link", "4,10",
         [&](Bancada& b) {
             QString d = QStringLiteral("SANGRIA");
             b.ecf.ECF().ProgramaComprovanteNaoFiscal(d);
             EXPECT_EQ(b.comandos(QStringLiteral("#")).value(0),
                       QStringLiteral("#02") + QStringLiteral("SANGRIA").leftJustified(20) + QString(20, u' ') + "SSSNN-1");
         }},
        {"a link to form 02 asks first; declined, nothing is programmed", "4,10",
         [&](Bancada& b) {
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) {
                 e.Formas = {QStringLiteral("DINHEIRO"), QStringLiteral("CARTAO"), QStringLiteral("CHEQUE")};
             });
             ScriptedAnswers respostas;
             respostas.Responder(mrNo);
             QString d = QStringLiteral("CHEQUE VINC");
             EXPECT_EQ(MensagemFalha([&] { b.ecf.ECF().ProgramaComprovanteNaoFiscal(d, QStringLiteral("V02")); }),
                       QStringLiteral("Programaçao de Comprovante não Fiscal cancelada"));
             EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Atenção. Você irá criar um vinculo entre:")));
             EXPECT_TRUE(b.comandos(QStringLiteral("#")).isEmpty());
             respostas.Responder(mrYes);
             b.ecf.ECF().ProgramaComprovanteNaoFiscal(d, QStringLiteral("V02"));
             EXPECT_TRUE(b.comandos(QStringLiteral("#")).value(0).endsWith(QLatin1String("NNNNS02")));
             EXPECT_TRUE(MensagemFalha([&] { b.ecf.ECF().ProgramaComprovanteNaoFiscal(d, QStringLiteral("VXX")); })
                             .startsWith(QStringLiteral("A impressora Schalter necessita como")));
         }},
        {"sixteen rates leave no room, and nothing is sent", "4,10",
         [&](Bancada& b) {
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) {
                 QStringList a;
                 for (int i = 0; i < 16; ++i)
                     a << QStringLiteral("%1T%2.00").arg(i, 2, 10, QChar(u'0')).arg(i + 1, 2, 10, QChar(u'0'));
                 e.Aliquotas = a.join(u';');
             });
             EXPECT_EQ(MensagemFalha([&] { b.ecf.ECF().ProgramaAliquota(25); }),
                       QStringLiteral("Não há espaço para programar novas Aliquotas"));
             EXPECT_TRUE(b.comandos(QStringLiteral("\"")).isEmpty());
         }},
        {"F as 16 on the newer firmware", "4,10",
         [&](Bancada& b) {
             QString f = QStringLiteral("F");
             drv(b).AchaICMSAliquotaPorTexto(f);
             EXPECT_EQ(f, QStringLiteral("16"));
         }},
        {"F as 12 on firmware 2.04, and its items in the older layout", "2,04",
         [&](Bancada& b) {
             QString f = QStringLiteral("F");
             drv(b).AchaICMSAliquotaPorTexto(f);
             EXPECT_EQ(f, QStringLiteral("12"));
             b.ecf.AbreCupom();
             EXPECT_EQ(item(b, 2, 1234.5).value(0).mid(59),
                       QStringLiteral("     2,00  1.234,50000024690001"));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Bancada b(ecfSchalter, true, versao(c.versao));
        c.corpo(b);
    }
}

// A sale done whose answer was lost, and the item counter (E8) read back as no number, in a frame that holds, every
// time: no counter - the sale unknown, never "not done" and sold twice.
TEST(VUVuECFSchalter, ContadorIlegivelDeixaAVendaIncerta)
{
    using R = TImpressoraSimulada::Resposta;
    Bancada b(ecfSchalter);
    b.ecf.AbreCupom();
    b.impressora.Roteiro({R::Padrao, {}, 0, {}, "\xE8"});
    b.impressora.FalharResposta(R::Perdida, "\xD0");
    for (int i = 0; i < 3; ++i)
        responder(b, "\xE8", P::Quadro("\xE8   XY0"));
    const QString f = MensagemFalha([&] { b.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ITEM"), QStringLiteral("T01"), 1, 5); });
    EXPECT_TRUE(f.contains(u"não confirmou: venda do item")) << f.toStdString();
    EXPECT_EQ(b.impressora.Estado().Itens, 1) << "sold once";
    EXPECT_TRUE(b.impressora.RoteiroVazio());
}

TEST(VUVuECFSchalter, CupomInteiro)
{
    Bancada b(ecfSchalter);
    b.abrirCupomDeDoisItens();
    EXPECT_EQ(b.ecf.Estado(), estVenda);
    b.ecf.SubtotalizaCupom(-0.3);
    EXPECT_EQ(b.ecf.Estado(), estPagamento);
    b.ecf.EfetuaPagamento(QStringLiteral("00"), 30, QStringLiteral("TROCO 2,00"));
    EXPECT_DOUBLE_EQ(b.ecf.TotalPago(), 30);
    b.ecf.FechaCupom(QStringLiteral("OBRIGADO"));
    EXPECT_EQ(b.ecf.Estado(), estLivre);
    const TEstadoImpressoraSimulada e = b.impressora.Estado();
    EXPECT_EQ(e.CuponsFechados, 1);
    EXPECT_NEAR(e.GrandeTotal, 28, 0.001);
    EXPECT_TRUE(e.Impresso.contains(QStringLiteral("OBRIGADO")));
}

// The bad-line table: an answer lost, cut or garbled (a data answer failing its checksum, a code the printer does not
// name) is read back: the opening, the totalling and the closing by the status letter, a sale by the item counter
// (E8), an item's cancellation and the subtotal's discount by the subtotal (E0). The printer gives no amount paid, so
// a payment is said unknown.
TCupomLinhaRuim LinhaRuimSchalter()
{
    TCupomLinhaRuim c;
    c.Modelo = ecfSchalter;
    c.Forma1 = QStringLiteral("00");
    c.Forma2 = QStringLiteral("01");
    c.FormaVinculado = QStringLiteral("01");
    c.DescontoSubtotal = -1.50;
    return c;
}

const QString kPagamento = QStringLiteral("se o pagamento de");
// The paper fed after a document is closed ("EC"): an answer to it that does not hold leaves the closing done.
const TPontoLinha kAvanco{"\xEC"};

// An observation's line before the closing ("n"): a text no read tells, never sent again; the closing follows all
// the same.
TPassoLinhaRuim Observacao(TPassoCupom p) { return {.Passo = p, .Comando = {"n"}, .Desfecho = TDesfecho::Feito}; }

std::vector<TPassoLinhaRuim> CupomSchalter()
{
    using C = TPassoCupom;
    const QString pagamento = kPagamento;
    return {
        {.Passo = C::Abertura, .Comando = {"\x01\x92"}},
        {.Passo = C::Venda1, .Comando = {"\xD0"}, .Leitura = {"\xE8"}},
        {.Passo = C::Venda2, .Comando = {"\xD0"}, .Leitura = {"\xE8"}},
        {.Passo = C::CancelamentoItem, .Comando = {"\xD4"}, .Leitura = {"\xE0"}},
        {.Passo = C::Venda3, .Comando = {"\xD0"}, .Leitura = {"\xE8"}},
        {.Passo = C::Totalizacao, .Comando = {"\xD1"}},
        {.Passo = C::Totalizacao, .Comando = {"\xD9"}, .Leitura = {"\xE0"}},
        {.Passo = C::Pagamento1, .Comando = {"\xD5"}, .Desfecho = TDesfecho::Incerto, .Verificar = pagamento},
        {.Passo = C::Pagamento2, .Comando = {"\xD5"}, .Desfecho = TDesfecho::Incerto, .Verificar = pagamento},
        {.Passo = C::Fechamento, .Comando = {"\x06"}},
        // The rates and the payment forms the first sale and the first payment read.
        {.Passo = C::Venda1, .Leitura = {"\xE1"}},
        {.Passo = C::Pagamento1, .Leitura = {"\xE2"}},
        Observacao(C::Fechamento),
    };
}

TEST(VUVuECFSchalter, CupomNaLinhaRuim)
{
    TCupomLinhaRuim c = LinhaRuimSchalter();
    c.Passos = CupomSchalter();
    CorrerCupomLinhaRuim<P>(c);
}

// The other documents: the X by the COO, the Z by the closings counter, the open coupon's cancellation by the state
// letter, the last coupon's by the COO its cancellation takes; an item's discount by the subtotal; a report and a
// linked receipt opened and closed by the state letter ("z" or "|", then free), each line unknown; the non-fiscal
// receipt opened by the state and the receipt's kind, its item by its subtotal, its closing by the state, its
// payment - the printer gives no amount paid - unknown; the withdrawal and the supply are such a receipt in one
// step (their payment's faults are the receipt's: an unknown step in the middle of one cancels it).
std::vector<TRoteiroLinhaRuim> DocumentosSchalter(const TCupomLinhaRuim& c)
{
    using C = TPassoCupom;
    using D = TDesfecho;
    std::vector<TRoteiroLinhaRuim> r;
    for (const TDocumentoLinhaRuim& d : DocumentosPadrao("\x14", "\x13", "\x07", "\xC7"))
        r.push_back(RoteiroDocumento(d));
    for (const TDocumentoLinhaRuim& d : LeiturasMemoriaFiscalLinhaRuim("\x15\x01", "\x15\x02"))
        r.push_back(RoteiroDocumento(d));
    // The state correction (the printer cancels no open non-fiscal receipt).
    for (const TDocumentoLinhaRuim& d : CorrecoesEstado({.CancelaCupom = {"\x07"}, .FechaRelatorio = {"\x06"},
                                                         .ReducaoZ = {"\x13"},
                                                         .Aliquota = c.Aliquota, .Forma = c.Forma1, .CNF = c.CNF}))
        r.push_back(RoteiroDocumento(d));
    r.push_back(VendaComDescontoLinhaRuim(c, false, {
        {.Passo = C::Abertura, .Comando = {"\x01\x92"}},
        {.Passo = C::VendaComDesconto, .Comando = {"\xD0"}, .Leitura = {"\xE8"}},
        {.Passo = C::VendaComDesconto, .Comando = {"\xD3"}, .Leitura = {"\xE0"}},
        {.Passo = C::Totalizacao, .Comando = {"\xD1"}},
        {.Passo = C::Totalizacao, .Comando = {"\xD9"}, .Leitura = {"\xE0"}},
        {.Passo = C::PagamentoUnico, .Comando = {"\xD5"}, .Desfecho = D::Incerto, .Verificar = kPagamento},
        {.Passo = C::Fechamento, .Comando = {"\x06"}},
        Observacao(C::Fechamento),
    }));
    r.push_back(VinculadoLinhaRuim(c, {
        {.Passo = C::AberturaVinculado, .Comando = {"\x01\x92"}},
        {.Passo = C::AberturaVinculado, .Comando = {"\xDE"}},
        {.Passo = C::LinhaVinculado, .Comando = {"n"}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("se a linha \"COMPROVANTE DO CARTAO\" foi impressa")},
        {.Passo = C::FechamentoRelatorio, .Comando = {"\x06"}, .Pedido = kAvanco},
    }));
    r.push_back(RelatorioLinhaRuim({
        {.Passo = C::AberturaRelatorio, .Comando = {"\x10"}},
        {.Passo = C::LinhaRelatorio, .Comando = {"n"}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("se a linha \"RELATORIO DO CAIXA\" foi impressa")},
        {.Passo = C::FechamentoRelatorio, .Comando = {"\x06"}, .Pedido = kAvanco},
    }));
    r.push_back(NaoFiscalLinhaRuim(c, {
        {.Passo = C::AberturaNaoFiscal, .Comando = {"\x01\x92"}},
        {.Passo = C::AberturaNaoFiscal, .Comando = {"\xDD"}},
        {.Passo = C::ItemNaoFiscal, .Comando = {"\xD6"}, .Leitura = {"\xE0"}},
        {.Passo = C::PagamentoNaoFiscal, .Comando = {"\xD5"}, .Desfecho = D::Incerto, .Verificar = kPagamento},
        {.Passo = C::FechamentoNaoFiscal, .Comando = {"\x06"}},
        Observacao(C::FechamentoNaoFiscal),
    }, QStringLiteral("SUPRIMENTO")));
    for (const bool suprimento : {false, true}) {
        const C p = suprimento ? C::Suprimento : C::Sangria;
        r.push_back(CaixaLinhaRuim(suprimento, {
            {.Passo = p, .Comando = {"\x01\x92"}},
            {.Passo = p, .Comando = {"\xDD"}},
            {.Passo = p, .Comando = {"\xD6"}, .Leitura = {"\xE0"}},
            {.Passo = p, .Comando = {"\x06"}},
            Observacao(p),
        }));
    }
    // The last coupon's cancellation asked with a management report open: the report closed first, then the coupon
    // cancelled - each once.
    r.push_back(CancelamentoComDocumentoAbertoLinhaRuim(c, TDocumentoAberto::Relatorio,
                                                        {{.Passo = C::Documento, .Comando = {"\x06"}, .Pedido = kAvanco},
                                                         {.Passo = C::Documento, .Comando = {"\xC7"}}}));
    // A payment asked again after one that never reached the line, and after one the printer refused (126).
    const std::vector<TPassoLinhaRuim> pagamento = {
        {.Passo = C::PagamentoUnico, .Comando = {"\xD5"}, .Desfecho = D::Incerto, .Verificar = kPagamento},
        {.Passo = C::Fechamento, .Comando = {"\x06"}}};
    r.push_back(PagamentoAposFalhaLinhaRuim(c, pagamento));
    r.push_back(PagamentoAposFalhaLinhaRuim(
        c, pagamento, {{TImpressoraSimulada::Resposta::Partes, {}, 0, {}, "\xD5", {{QByteArray(1, char(126)), 0}}}}));
    return r;
}

// The readings and cancellations (the first four scripts); the fiscal memory's readings, the state correction, the
// sale with an item's discount and the linked receipt (the next seven); and the others, side by side.
TEST(VUVuECFSchalter, LeiturasECancelamentosNaLinhaRuim)
{
    const TCupomLinhaRuim c = LinhaRuimSchalter();
    CorrerRoteirosLinhaRuim<P>(c, DocumentosSchalter(c), 0, 4);
}

TEST(VUVuECFSchalter, MemoriaFiscalECorrecoesNaLinhaRuim)
{
    const TCupomLinhaRuim c = LinhaRuimSchalter();
    CorrerRoteirosLinhaRuim<P>(c, DocumentosSchalter(c), 4, 11);
}

TEST(VUVuECFSchalter, DocumentosNaLinhaRuim)
{
    const TCupomLinhaRuim c = LinhaRuimSchalter();
    CorrerRoteirosLinhaRuim<P>(c, DocumentosSchalter(c), 11);
}

// The withdrawal's payment answered unclearly: the printer tells no amount paid, so it is unknown, and nothing is
// sent after it - neither its closing nor a cancellation, which on this printer pays what is due first: paid once.
TEST(VUVuECFSchalter, PagamentoIncertoDaSangriaNaoEhPagoDeNovo)
{
    using R = TImpressoraSimulada::Resposta;
    for (const R::Tipo falha : {R::Perdida, R::Cortada, R::Ilegivel}) {
        SCOPED_TRACE(int(falha));
        Bancada b(ecfSchalter);
        b.impressora.FalharResposta(falha, "\xD5");
        const QString f = MensagemFalha([&] {
            b.ecf.ECF().Sangria(10.00, QStringLiteral("Troco"), QStringLiteral("SANGRIA"), QStringLiteral("DINHEIRO"), 0);
        });
        EXPECT_TRUE(f.contains(u"não confirmou: pagamento")) << f.toStdString();
        const QStringList enviados = b.impressora.Comandos();
        qsizetype pago = 0;
        while (pago < enviados.size() && !enviados[pago].startsWith(u'\xD5'))
            ++pago;
        ASSERT_LT(pago, enviados.size()) << "no payment sent";
        // Only the state and the subtotal read after it.
        for (const QString& k : enviados.mid(pago + 1))
            EXPECT_TRUE(k.startsWith(u'\xDF') || k.startsWith(u'\xE0')) << "sent after the payment: " << k.toLatin1().toHex().constData();
        const auto& d = b.impressora.Estado().DocumentosMemoria;
        ASSERT_FALSE(d.empty());
        EXPECT_NEAR(d.back().Pago, 10.00, 0.001) << "paid once";
    }
}

// Random garbage in place of the answers of the coupon's and the documents' memory commands and table reads: a code
// is one byte alone, a data answer whole with its checksum.
TEST(VUVuECFSchalter, LixoNaLinha)
{
    TCupomLinhaRuim c = LinhaRuimSchalter();
    c.Passos = CupomSchalter();
    CorrerLixoLinhaRuim<P>(c, RoteirosDoLixo(c, DocumentosSchalter(c), {.SemTextos = true}), {.Voltas = 40});
}

} // namespace
} // namespace tavoren::test
