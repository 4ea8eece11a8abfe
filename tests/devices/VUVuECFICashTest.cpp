// The ICash driver through the fiscal printer component on the simulated ICash printer of a pseudo-terminal: the
// frame with its two-byte sum, a garbled answer NAKed and sent again, the coupon's fields, the Z's clock adjustment,
// daylight saving and the rate texts.

#include "devices/icash/VUVuECFICash.h"
#include "tests/devices/CupomLinhaRuim.h"
#include "tests/devices/DocumentosLinhaRuim.h"
#include "tests/devices/BancadaECF.h"
#include "tests/support/FalhaTeste.h"
#include "tests/support/ICashSimulada.h"

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

using P = TProtocoloICashSimulado;
using Bancada = TBancadaECF<P>;

TVUVuECFICash& drv(Bancada& b) { return b.driver<TVUVuECFICash>(); }

TEST(VUVuECFICash, ProtocoloEOperacoes)
{
    EXPECT_EQ(TVUVuECFICash::MontaQuadro(QStringLiteral("10")).toLatin1(), QByteArray::fromHex("0231300300" "66"));

    struct Caso {
        const char* nome;
        std::function<void(Bancada&)> corpo;
    };
    auto item = [](Bancada& b, double preco) {
        b.impressora.LimparComandos();
        drv(b).VendeItem(QStringLiteral("7891"), QStringLiteral("ARROZ"), QStringLiteral("T18,00%"), 1, preco, 0,
                         QStringLiteral("UN"), QStringLiteral("%"), QStringLiteral("D"), 0);
        return b.comandos(QStringLiteral("21")).value(0).mid(54, 9);
    };
    const Caso casos[] = {
        {"a garbled answer is NAKed and the one sent again taken",
         [](Bancada& b) {
             QByteArray ruim = P::Resposta('0', ' ', "SIM0012345");
             ruim[ruim.size() - 1] = char(ruim.back() + 1);
             b.impressora.Roteiro({TImpressoraSimulada::Resposta::Partes, {}, 0, {}, "67091", {{"\x06", 0}, {ruim, 0}}});
             EXPECT_EQ(b.ecf.NumSerie(), QStringLiteral("SIM0012345"));
             EXPECT_EQ(b.impressora.Comandos(), QStringList({"67091", "NAK"}));
         }},
        {"an error byte with the status in its message",
         [](Bancada& b) {
             EXPECT_EQ(MensagemFalha([&] { b.ecf.ECF().FechaCupom(); }),
                       QStringLiteral("Erro retornado pela Impressora: ICash\r\n\r\nErro..: Erro de Sequencia de Operação"
                                      "\r\nStatus: Em período de vendas"));
         }},
        {"prices of three and two decimals",
         [&](Bancada& b) {
             b.ecf.AbreCupom();
             EXPECT_EQ(item(b, 1.234), QStringLiteral("000012343"));
             EXPECT_EQ(item(b, 1.20), QStringLiteral("000001202"));
         }},
        {"a Z 30 seconds behind the printer's clock",
         [](Bancada& b) {
             b.ecf.ECF().ReducaoZ(QDateTime(QDate(2026, 3, 15), QTime(9, 59, 30)));
             EXPECT_EQ(b.comandos(QStringLiteral("72")), QStringList({"7215"}));
             b.ecf.ECF().ReducaoZ(QDateTime(QDate(2026, 3, 15), QTime(10, 0, 0)));
             EXPECT_EQ(b.comandos(QStringLiteral("72")).value(1), QStringLiteral("7200"));
         }},
        {"150 lines fed as 99",
         [](Bancada& b) {
             b.ecf.ECF().PulaLinhas(150);
             EXPECT_EQ(b.comandos(QStringLiteral("44")), QStringList({"4499"}));
         }},
        {"a receipt kind of type - is type 2",
         [](Bancada& b) {
             QString d = QStringLiteral("TROCO");
             b.ecf.ECF().ProgramaComprovanteNaoFiscal(d, QStringLiteral("-"));
             EXPECT_EQ(b.comandos(QStringLiteral("09")).value(0), QStringLiteral("09032") + QStringLiteral("TROCO").leftJustified(15));
         }},
        {"daylight saving already as wanted sends nothing",
         [](Bancada& b) {
             b.protocolo([](P& p) { p.Verao = true; });
             b.ecf.ECF().MudaHorarioVeraoPara(true);
             EXPECT_TRUE(b.comandos(QStringLiteral("71")).isEmpty());
             b.ecf.ECF().MudaHorarioVeraoPara(false);
             EXPECT_EQ(b.comandos(QStringLiteral("71")).size(), 1);
         }},
        {"F and F1 as F1 padded; a rate as its type and value",
         [](Bancada& b) {
             for (const char* t : {"F", "F1"}) {
                 QString f = QString::fromLatin1(t);
                 EXPECT_EQ(drv(b).AchaICMSAliquotaPorTexto(f), nullptr);
                 EXPECT_EQ(f, QStringLiteral("F1     "));
             }
             QString t = QStringLiteral("T01");
             EXPECT_NE(drv(b).AchaICMSAliquotaPorTexto(t), nullptr);
             EXPECT_EQ(t, QStringLiteral("T18,00%"));
         }},
        {"the last coupon cancelled with its linked receipt open: the receipt closed first, then the coupon",
         [](Bancada& b) {
             TCupomLinhaRuim c;
             linharuim::vinculadoDoCupom(b.ecf, c, false);
             b.impressora.LimparComandos();
             b.ecf.CancelaCupom();
             EXPECT_EQ(b.comandos().filter(QRegularExpression(QStringLiteral("^(43|58|29|2A)"))), QStringList({"43", "2A"}));
             const TEstadoImpressoraSimulada e = b.impressora.Estado();
             EXPECT_TRUE(e.CuponsMemoria.back().Cancelado);
             EXPECT_FALSE(e.DocumentosMemoria.back().Aberto);
             EXPECT_EQ(e.Estado, 'L');
         }},
        {"a serial X reading as a long text",
         [](Bancada& b) {
             QStringList l;
             b.ecf.ECF().LeituraXSerial(l);
             EXPECT_EQ(l.value(0), QStringLiteral("LEITURA X"));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Bancada b(ecfICash);
        c.corpo(b);
    }
}

// An answer is believed only whole: the status and error bytes alone end the answer of a command without data or a
// refusal, never a data answer still coming; a counter the answer does not hold as a number is never read as 0, so a
// reading whose COO cannot be read back is said unknown, not done.
TEST(VUVuECFICash, RespostaSoInteira)
{
    using R = TImpressoraSimulada::Resposta;
    const QByteArray coo = P::Resposta('0', ' ', "000100000100");
    struct Caso {
        const char* nome;
        std::function<void(Bancada&)> corpo;
    };
    const Caso casos[] = {
        {"a data answer in pieces, the first its two bytes: the rest waited for",
         [&](Bancada& b) {
             b.impressora.Roteiro({R::Partes, {}, 0, {}, "67002", {{"\x06", 0}, {coo.left(2), 0}, {coo.mid(2), 500}}});
             EXPECT_EQ(b.ecf.NumCupom(), QStringLiteral("000100"));
         }},
        {"a data answer that stops at its two bytes: no value, never 0",
         [&](Bancada& b) {
             b.impressora.Roteiro({R::Partes, {}, 0, {}, "2E", {{"\x06", 0}, {"2 ", 0}}});
             EXPECT_THROW(drv(b).GetSubTotal(), EVUVuECFErro);
         }},
        {"a refusal is the two bytes alone",
         [&](Bancada& b) {
             b.impressora.Roteiro({R::Partes, {}, 0, {}, "67002", {{"\x06", 0}, {"0,", 0}}});
             EXPECT_EQ(MensagemFalha([&] { b.ecf.NumCupom(); }),
                       QStringLiteral("Erro retornado pela Impressora: ICash\r\n\r\nErro..: Erro de Sequencia de Operação"
                                      "\r\nStatus: Em período de vendas"));
         }},
        {"a Leitura X whose COO is read back as no number: unknown, not sent again",
         [&](Bancada& b) {
             b.impressora.Roteiro({R::Padrao, {}, 0, {}, "67002"});
             b.impressora.FalharResposta(R::Perdida, "510");
             for (int i = 0; i < 3; ++i)
                 b.impressora.Roteiro({R::Responder, "ABCDEFGHIJKL", 0, {}, "67002"});
             EXPECT_THROW(b.ecf.LeituraX(), EVUVuECFEstadoIncerto);
             EXPECT_EQ(b.comandos(QStringLiteral("510")).size(), 1);
             EXPECT_EQ(b.impressora.Estado().COO, 101);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Bancada b(ecfICash);
        c.corpo(b);
        EXPECT_TRUE(b.impressora.RoteiroVazio());
    }
}

TEST(VUVuECFICash, CupomInteiro)
{
    Bancada b(ecfICash);
    b.abrirCupomDeDoisItens(10);
    EXPECT_EQ(b.ecf.Estado(), estVenda);
    EXPECT_EQ(b.comandos(QStringLiteral("26")), QStringList({"2611000000000000000002"}));
    b.ecf.SubtotalizaCupom(-0.3);
    EXPECT_DOUBLE_EQ(b.ecf.Subtotal(), 27.27);
    b.ecf.EfetuaPagamento(QStringLiteral("01"), 30);
    EXPECT_EQ(b.ecf.Estado(), estPagamento);
    b.ecf.FechaCupom(QStringLiteral("OBRIGADO"));
    EXPECT_EQ(b.ecf.Estado(), estLivre);
    const TEstadoImpressoraSimulada e = b.impressora.Estado();
    EXPECT_EQ(e.CuponsFechados, 1);
    EXPECT_TRUE(e.Impresso.contains(QStringLiteral("OBRIGADO")));
    EXPECT_EQ(b.comandos(QStringLiteral("21")).value(0).mid(63), QStringLiteral("T18,00%"));
}

// The bench of the bad-line tables: the supply goes to the kind "FUNDO DE CAIXA" the printer keeps for it.
TCupomLinhaRuim LinhaRuimICash()
{
    TCupomLinhaRuim c;
    c.Modelo = ecfICash;
    c.DescontoSubtotal = -1.50;
    c.PrepararImpressora = [](TImpressoraSimulada& i) {
        i.Alterar([](TEstadoImpressoraSimulada& e) { e.CNFs = {QStringLiteral("SANGRIA"), QStringLiteral("FUNDO DE CAIXA")}; });
    };
    return c;
}

// A block of the closing's observation: a text no read tells, never sent again; the closing follows all the same.
const TPassoLinhaRuim kObservacao = {.Passo = TPassoCupom::Fechamento, .Comando = {"23"}, .Desfecho = TDesfecho::Feito};

// A whole coupon on a bad line: the printer keeps no item counter, so a sale, an item's cancellation and the
// totalling are told by the subtotal ("2E") read before them, a payment by the amount paid, the opening and closing
// by the status byte; a garbled or missing acknowledgement is never taken as the frame refused.
std::vector<TPassoLinhaRuim> CupomICash()
{
    using C = TPassoCupom;
    const TPontoLinha subtotal{"2E"};
    return {
        {.Passo = C::Abertura, .Comando = {"200"}},
        {.Passo = C::Venda1, .Comando = {"21"}, .Leitura = subtotal},
        {.Passo = C::Venda2, .Comando = {"21"}, .Leitura = subtotal},
        {.Passo = C::CancelamentoItem, .Comando = {"25"}, .Leitura = subtotal},
        {.Passo = C::Venda3, .Comando = {"21"}, .Leitura = subtotal},
        {.Passo = C::Totalizacao, .Comando = {"27"}, .Leitura = subtotal},
        {.Passo = C::Pagamento1, .Comando = {"22"}, .Leitura = subtotal},
        {.Passo = C::Pagamento2, .Comando = {"22"}, .Leitura = subtotal},
        {.Passo = C::Fechamento, .Comando = {"17"}},
        kObservacao,
        // The rates and the payment forms the first sale and the first payment read.
        {.Passo = C::Venda1, .Leitura = {"67019"}},
        {.Passo = C::Pagamento1, .Leitura = {"67065"}},
    };
}

TEST(VUVuECFICash, CupomNaLinhaRuim)
{
    TCupomLinhaRuim c = LinhaRuimICash();
    c.Passos = CupomICash();
    CorrerCupomLinhaRuim<P>(c);
}

// The other documents: the readings by the COO and the closings counter read before them, the open coupon's
// cancellation by the status, the last coupon's by the COO its cancellation takes; an item's discount by the
// subtotal; a report and a linked receipt opened and closed by the status ("B" or "F", then free), each line
// unknown; the non-fiscal receipt's opening and closing by the status, its item by its subtotal, its payment by the
// amount paid; the withdrawal and the supply, each a whole receipt of one command, by the COO.
std::vector<TRoteiroLinhaRuim> DocumentosICash(const TCupomLinhaRuim& c)
{
    using C = TPassoCupom;
    using D = TDesfecho;
    const TPontoLinha subtotal{"2E"}, coo{"67002"};
    std::vector<TRoteiroLinhaRuim> r;
    std::vector<TDocumentoLinhaRuim> documentos = DocumentosPadrao("510", "72", "29", "2A");
    for (const TDocumentoLinhaRuim& l : LeiturasMemoriaFiscalLinhaRuim("55", "54"))
        documentos.push_back(l);
    for (const TDocumentoLinhaRuim& d : documentos) {
        r.push_back(RoteiroDocumento(d));
        // The readings with the counters they are told by read before them.
        if (d.Comando.Inicio == "510" || d.Comando.Inicio == "55" || d.Comando.Inicio == "54")
            r.back().Tabela[0].Leitura = coo;
        else if (d.Comando.Inicio == "72")
            r.back().Tabela[0].Leitura = {"67001"};
    }
    // A payment asked again after one that never reached the line, and after one the printer refused (its status and
    // error bytes alone).
    const std::vector<TPassoLinhaRuim> pagamento = {{.Passo = C::PagamentoUnico, .Comando = {"22"}, .Leitura = {"2E", 2}},
                                                    {.Passo = C::Fechamento, .Comando = {"17"}}};
    r.push_back(PagamentoAposFalhaLinhaRuim(c, pagamento));
    r.push_back(PagamentoAposFalhaLinhaRuim(c, pagamento,
                                            {{TImpressoraSimulada::Resposta::Partes, {}, 0, {}, "22", {{"\x06", 0}, {"4-", 0}}}}));
    for (const TDocumentoLinhaRuim& d :
         CorrecoesEstado({.CancelaCupom = {"29"}, .FechaRelatorio = {"58"}, .CancelaNaoFiscal = {"38"}, .ReducaoZ = {"72"}}))
        r.push_back(RoteiroDocumento(d));
    {
        // A coupon of the consumer's: the identification, a text of the closing, goes at its opening.
        TRoteiroLinhaRuim consumidor = VendaComDescontoLinhaRuim(c, false, {
            {.Passo = C::Documento, .Comando = {"200"}},
            {.Passo = C::Documento, .Comando = {"2C"}, .Desfecho = D::Feito},
        });
        consumidor.Nome = "cupom do consumidor";
        consumidor.Passos.front() = C::Documento;
        consumidor.Executar = [](TVUVuECF& ecf) { ecf.AbreCupom(QStringLiteral("12345678909")); };
        r.push_back(consumidor);
    }
    r.push_back(VendaComDescontoLinhaRuim(c, false, {
        {.Passo = C::Abertura, .Comando = {"200"}},
        {.Passo = C::VendaComDesconto, .Comando = {"21"}, .Leitura = subtotal},
        {.Passo = C::VendaComDesconto, .Comando = {"26"}, .Leitura = {"2E", 2}},
        {.Passo = C::Totalizacao, .Comando = {"27"}, .Leitura = subtotal},
        // The script reads the subtotal it pays first.
        {.Passo = C::PagamentoUnico, .Comando = {"22"}, .Leitura = {"2E", 2}},
        {.Passo = C::Fechamento, .Comando = {"17"}},
        kObservacao,
    }));
    r.push_back(VinculadoLinhaRuim(c, {
        {.Passo = C::AberturaVinculado, .Comando = {"47"}},
        {.Passo = C::LinhaVinculado, .Comando = {"420"}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("se a linha \"COMPROVANTE DO CARTAO\" foi impressa")},
        {.Passo = C::FechamentoRelatorio, .Comando = {"43"}},
    }));
    r.push_back(RelatorioLinhaRuim({
        {.Passo = C::AberturaRelatorio, .Comando = {"5601"}},
        {.Passo = C::LinhaRelatorio, .Comando = {"570"}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("se a linha \"RELATORIO DO CAIXA\" foi impressa")},
        {.Passo = C::FechamentoRelatorio, .Comando = {"58"}},
    }));
    r.push_back(NaoFiscalLinhaRuim(c, {
        {.Passo = C::AberturaNaoFiscal, .Comando = {"30"}},
        {.Passo = C::ItemNaoFiscal, .Comando = {"31"}, .Leitura = subtotal},
        {.Passo = C::PagamentoNaoFiscal, .Comando = {"32"}, .Leitura = subtotal},
        {.Passo = C::FechamentoNaoFiscal, .Comando = {"18"}},
        {.Passo = C::FechamentoNaoFiscal, .Comando = {"33"}, .Desfecho = D::Feito},
    }));
    for (const bool suprimento : {false, true}) {
        const C p = suprimento ? C::Suprimento : C::Sangria;
        r.push_back(CaixaLinhaRuim(suprimento, {{.Passo = p, .Comando = {"41"}, .Leitura = coo}}));
    }
    // The last coupon's cancellation asked with a management report open: the report closed first, then the coupon
    // cancelled - each once.
    r.push_back(CancelamentoComDocumentoAbertoLinhaRuim(c, TDocumentoAberto::Relatorio,
                                                        {{.Passo = C::Documento, .Comando = {"58"}},
                                                         {.Passo = C::Documento, .Comando = {"2A"}}}));
    return r;
}

TEST(VUVuECFICash, DocumentosNaLinhaRuim)
{
    const TCupomLinhaRuim c = LinhaRuimICash();
    CorrerRoteirosLinhaRuim<P>(c, DocumentosICash(c));
}

// Random garbage in place of the answers of the coupon's and the documents' memory commands and table reads.
TEST(VUVuECFICash, LixoNaLinha)
{
    TCupomLinhaRuim c = LinhaRuimICash();
    c.Passos = CupomICash();
    c.PrepararComponente = RelogioMaisRapido(30);
    CorrerLixoLinhaRuim<P>(c, RoteirosDoLixo(c, DocumentosICash(c), {.SemTextos = true}), {.Voltas = 100});
}

} // namespace
} // namespace tavoren::test
