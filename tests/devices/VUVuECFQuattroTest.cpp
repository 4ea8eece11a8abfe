// The Quattro driver through the fiscal printer component on the simulated Quattro printer of a pseudo-terminal:
// the answers and their check list, the paper rule, the state and the owners' table, the readings in blocks, the
// coupon, the tables and the cheques.

#include "devices/quattro/VUVuECFQuattro.h"
#include "framework/data/PastaPrograma.h"
#include "tests/devices/BancadaECF.h"
#include "tests/devices/DocumentosLinhaRuim.h"
#include "tests/support/FalhaTeste.h"
#include "tests/support/QuattroSimulada.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

using P = TProtocoloQuattroSimulado;
using Bancada = TBancadaECF<P>;

TVUVuECFQuattro& drv(Bancada& b) { return b.driver<TVUVuECFQuattro>(); }

const QString kLista = QStringLiteral("\r\nVerifique:\r\n- A impressora está ligada ? \r\n- A tampa está aberta ?\r\n"
                                      "- Os cabos estão conectados ?");
const QString kErro = QStringLiteral("Erro retornado pela Impressora: Quattro\r\n\r\n");

void responder(Bancada& b, const QByteArray& comando, const QByteArray& resposta)
{
    b.impressora.Roteiro({TImpressoraSimulada::Resposta::Partes, {}, 0, {}, comando, {{resposta, 0}}});
}

TEST(VUVuECFQuattro, RespostasEstadoERegistros)
{
    struct Caso {
        const char* nome;
        std::function<void(Bancada&)> corpo;
    };
    const Caso casos[] = {
        {"an empty answer is error 98",
         [](Bancada& b) {
             bool pouco = false;
             int codigo = 0;
             EXPECT_EQ(drv(b).TextoErro(QStringLiteral(".-0001ERRO:         98}"), pouco, codigo),
                       QStringLiteral("Impressora não está respondendo."));
             EXPECT_EQ(codigo, 98);
         }},
        {"the line's status: not sent, and a digit without text",
         [](Bancada& b) {
             responder(b, "21", ".-P002}");
             EXPECT_EQ(MensagemFalha([&] { b.ecf.ECF().AbreGaveta(); }),
                       kErro + QStringLiteral("Comando não foi enviado a Impressora.") + kLista);
             responder(b, "21", ".-P001}");
             EXPECT_EQ(MensagemFalha([&] { b.ecf.ECF().AbreGaveta(); }), kErro + kLista);
         }},
        {"paper: a new sequence only warns, the last one's is the end of paper",
         [](Bancada& b) {
             responder(b, "21", ".+0042}");
             b.ecf.ECF().AbreGaveta();
             responder(b, "21", ".-P005  0043}");
             b.ecf.ECF().AbreGaveta();
             EXPECT_EQ(b.poucoPapel, 1);
             EXPECT_EQ(b.semPapel, 0);
             responder(b, "21", ".-P005  0042}");
             b.ecf.ECF().AbreGaveta();
             EXPECT_EQ(b.semPapel, 1);
         }},
        {"a code without a message takes the answer's text",
         [](Bancada& b) {
             responder(b, "21", ".-0001ERRO:         21}");
             EXPECT_EQ(MensagemFalha([&] { b.ecf.ECF().AbreGaveta(); }), kErro + QStringLiteral("ERRO:         21"));
             responder(b, "21", ".-0001ERRO:         77}");
             EXPECT_EQ(MensagemFalha([&] { b.ecf.ECF().AbreGaveta(); }), kErro + QStringLiteral("Comando não-definido"));
         }},
        {"character 18 F needs a Z even when 124 asks for an X",
         [](Bancada& b) {
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Estado = 'X'; });
             EXPECT_EQ(b.ecf.Estado(), estRequerX);
             responder(b, "28", P::Campos(".+0000", 125, {{7, "!"}, {18, "F"}, {124, "N"}}));
             EXPECT_EQ(b.ecf.Estado(), estRequerZ);
         }},
        {"the third owner's CNPJ",
         [](Bancada& b) {
             b.protocolo([](P& p) {
                 p.Donos = {{"11111111000111", "111"}, {"22222222000122", "222"}, {"33333333000133", "333"}};
             });
             EXPECT_EQ(b.ecf.CNPJ(), QStringLiteral("33333333000133"));
             EXPECT_EQ(b.ecf.IE(), QStringLiteral("333"));
         }},
        {"registers",
         [](Bancada& b) {
             EXPECT_EQ(b.ecf.NumVersao(), QStringLiteral("01.00"));
             EXPECT_EQ(b.ecf.NumCupom(), QStringLiteral("000100"));
             EXPECT_EQ(b.ecf.NumSerie(), QStringLiteral("SIM001"));
             EXPECT_EQ(b.ecf.DataHora(), QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
             EXPECT_EQ(b.ecf.Estado(), estLivre);
         }},
        {"a reading in blocks: \"++\" takes what waits on the line, unpurged",
         [](Bancada& b) {
             b.protocolo([](P& p) { p.Blocos.clear(); });
             b.impressora.Roteiro({TImpressoraSimulada::Resposta::Partes, {}, 0, {}, "13|",
                                   {{".+0001L1}", 0}, {".+0002L2}", 40}}});
             b.impressora.Roteiro({TImpressoraSimulada::Resposta::Silencio, {}, 0, {}, "++", {}});
             QStringList l;
             b.ecf.ECF().LeituraXSerial(l);
             EXPECT_EQ(l, QStringList({"L1", "L2"}));
         }},
        {"a block refused ends the reading with 41, keeping the lines read",
         [](Bancada& b) {
             b.protocolo([](P& p) { p.FalharBlocoNumero = 2; });
             QStringList l;
             b.ecf.ECF().LeituraMemoriaFiscalSerialPorReducao(1, 2, l);
             EXPECT_EQ(l, QStringList({"LINHA 1", "LINHA 2"}));
             EXPECT_EQ(b.comandos().last(), QStringLiteral("41"));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Bancada b(ecfQuattro);
        c.corpo(b);
    }
}

TEST(VUVuECFQuattro, OperacoesTabelasECheques)
{
    struct Caso {
        const char* nome;
        std::function<void(Bancada&)> corpo;
    };
    auto vender = [](Bancada& b, double qtd, double preco, double desconto = 0, const QString& descricao = QStringLiteral("ARROZ")) {
        b.ecf.AbreCupom();
        b.ecf.ECF().VendeItem(QStringLiteral("7891"), descricao, QStringLiteral("TT01"), qtd, preco, desconto, {},
                              QStringLiteral("%"), QStringLiteral("D"), 0);
    };
    const Caso casos[] = {
        {"1.5 × 2.345",
         [&](Bancada& b) {
             vender(b, 1.5, 2.345);
             EXPECT_EQ(b.comandos(QStringLiteral("01")).value(0).mid(15, 16), QStringLiteral("0001500000002345"));
         }},
        {"a long description's rest in 40-character lines",
         [&](Bancada& b) {
             drv(b).DescricaoGrande = true;
             const QString d = QString(23, u'A') + QString(40, u'B');
             ASSERT_EQ(d.size(), 63);
             vender(b, 1, 1, 0, d);
             const QString c = b.comandos(QStringLiteral("01")).value(0);
             EXPECT_EQ(c.mid(67 + 4), d.mid(23).trimmed().leftJustified(80));
         }},
        {"10 % of 3 × 3.333, truncated and rounded",
         [&](Bancada& b) {
             vender(b, 3, 3.333, 10);
             EXPECT_EQ(b.comandos(QStringLiteral("02")), QStringList({QStringLiteral("02") + QString(10, u' ') + "000000000100"}));
             b.ecf.ECF().CancelaCupom();
             b.protocolo([](P& p) { p.Arredonda = true; });
             drv(b).CacheArredonda = u' ';
             b.impressora.LimparComandos();
             vender(b, 3, 3.333, 10);
             EXPECT_EQ(b.comandos(QStringLiteral("02")), QStringList({QStringLiteral("02") + QString(10, u' ') + "000000000100"}));
         }},
        {"a -5.00 subtotal",
         [&](Bancada& b) {
             vender(b, 1, 10);
             b.ecf.SubtotalizaCupom(-5);
             EXPECT_EQ(b.comandos(QStringLiteral("03")), QStringList({QStringLiteral("03") + QString(10, u' ') + "000000000500"}));
         }},
        {"12 lines fed as 9",
         [&](Bancada& b) {
             b.ecf.ECF().PulaLinhas(12);
             EXPECT_EQ(b.comandos(QStringLiteral("089")), QStringList({"0899"}));
         }},
        {"a cheque of bank 356 takes its first layout; an unlisted bank none",
         [&](Bancada& b) {
             b.ecf.ECF().ImprimeCheque(QStringLiteral("356"), 10, QStringLiteral("JOSE"), QStringLiteral("SP"),
                                       QDateTime(QDate(2026, 3, 15), QTime()));
             EXPECT_EQ(b.comandos(QStringLiteral("5909")), QStringList({"5909356S08110506061005"}));
             b.ecf.ECF().ImprimeCheque(QStringLiteral("777"), 10, {}, {}, QDateTime(QDate(2026, 3, 15), QTime()));
             EXPECT_EQ(b.comandos(QStringLiteral("5909")).value(1), QStringLiteral("5909777S"));
         }},
        {"Formato_cheque.txt of the program folder",
         [&](Bancada& b) {
             QFile f(ArquivoPastaPrograma(QStringLiteral("Formato_cheque.txt")));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("001 11-22-33\r\n");
             f.close();
             b.ecf.ECF().ImprimeCheque(QStringLiteral("1"), 10, {}, {}, QDateTime(QDate(2026, 3, 15), QTime()));
             EXPECT_EQ(b.comandos(QStringLiteral("5909")), QStringList({"5909001S112233"}));
         }},
        {"a rate at position 0 takes the first free: 04",
         [&](Bancada& b) {
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Aliquotas = QStringLiteral("01T18.00;02S05.00;03T07.00"); });
             b.ecf.ECF().ProgramaAliquota(12, u'T', QStringLiteral("0"));
             EXPECT_EQ(b.comandos(QStringLiteral("33")), QStringList({"33T041200"}));
         }},
        {"a form programmed is found by the index the loaders give",
         [&](Bancada& b) {
             QString d = QStringLiteral("VALE");
             b.ecf.ECF().ProgramaFormaPagamento(d, true);
             EXPECT_EQ(d, QStringLiteral("$VALE").leftJustified(15));
             TVUVuECFFormaPagamento* f = b.ecf.ECF().AchaFPGIndice(QStringLiteral("03"));
             ASSERT_NE(f, nullptr);
             EXPECT_EQ(f->Descricao, QStringLiteral("$VALE"));
             EXPECT_TRUE(f->PermiteVinculado);
         }},
        {"a receipt kind other than &, + and - is refused",
         [&](Bancada& b) {
             QString d = QStringLiteral("TROCO");
             EXPECT_TRUE(MensagemFalha([&] { b.ecf.ECF().ProgramaComprovanteNaoFiscal(d, QStringLiteral("x")); })
                             .startsWith(QStringLiteral("Os Tipos válidos para Quattro são:")));
             b.ecf.ECF().ProgramaComprovanteNaoFiscal(d);
             EXPECT_NE(b.ecf.ECF().AchaCNFIndice(QStringLiteral("13")), nullptr);
         }},
        {"an item surcharge is refused",
         [&](Bancada& b) {
             b.ecf.AbreCupom();
             EXPECT_EQ(MensagemFalha([&] {
                           b.ecf.ECF().VendeItem(QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("TT01"), 1, 1, 1, {},
                                                 QStringLiteral("%"), QStringLiteral("A"), 0);
                       }),
                       QStringLiteral("ECF Quattro não permite Acréscimo por Item"));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Bancada b(ecfQuattro);
        c.corpo(b);
    }
}

TEST(VUVuECFQuattro, CupomInteiro)
{
    Bancada b(ecfQuattro);
    b.abrirCupomDeDoisItens();
    EXPECT_EQ(b.ecf.Estado(), estVenda);
    b.ecf.SubtotalizaCupom(-0.3);
    EXPECT_DOUBLE_EQ(b.ecf.Subtotal(), 28);
    b.ecf.EfetuaPagamento(QStringLiteral("01"), 30);
    EXPECT_EQ(b.ecf.Estado(), estPagamento);
    b.ecf.FechaCupom(QStringLiteral("OBRIGADO"));
    EXPECT_EQ(b.ecf.Estado(), estLivre);
    const TEstadoImpressoraSimulada e = b.impressora.Estado();
    EXPECT_EQ(e.CuponsFechados, 1);
    EXPECT_NEAR(e.GrandeTotal, 28, 0.001);
    EXPECT_EQ(b.comandos(QStringLiteral("01")).value(0).mid(67), QStringLiteral("T01"));
    EXPECT_EQ(b.comandos(QStringLiteral("12")).value(0), QStringLiteral("120") + QStringLiteral("OBRIGADO").leftJustified(40));
}

// The bad-line table: an answer lost, cut or garbled (it never ends in "}") is read back: the opening by the COO and
// the coupon open, a sale by the item counter of "28", an item's cancellation and the subtotal's discount by the
// subtotal, a payment by the amount paid, the closing by no coupon open.
TEST(VUVuECFQuattro, CupomNaLinhaRuim)
{
    using C = TPassoCupom;
    TCupomLinhaRuim c;
    c.Modelo = ecfQuattro;
    c.DescontoSubtotal = -1.50;
    c.Passos = {
        {.Passo = C::Abertura, .Comando = {"17"}, .Leitura = {"5609"}},
        {.Passo = C::Venda1, .Comando = {"01"}, .Leitura = {"28"}},
        {.Passo = C::Venda2, .Comando = {"01"}, .Leitura = {"28"}},
        {.Passo = C::CancelamentoItem, .Comando = {"04"}, .Leitura = {"28"}},
        {.Passo = C::Venda3, .Comando = {"01"}, .Leitura = {"28"}},
        {.Passo = C::Totalizacao, .Comando = {"03"}, .Leitura = {"28"}},
        {.Passo = C::Pagamento1, .Comando = {"10"}, .Leitura = {"5608"}},
        {.Passo = C::Pagamento2, .Comando = {"10"}, .Leitura = {"5608"}},
        {.Passo = C::Fechamento, .Comando = {"12"}},
        // The rates and the payment forms the first sale and the first payment read.
        {.Passo = C::Venda1, .Leitura = {"293"}},
        {.Passo = C::Pagamento1, .Leitura = {"295"}},
    };
    CorrerCupomLinhaRuim<TProtocoloQuattroSimulado>(c);
}

// The bench of the other documents: a form that allows a linked receipt ("$") and a third kind of non-fiscal receipt.
TCupomLinhaRuim LinhaRuimQuattro()
{
    TCupomLinhaRuim c;
    c.Modelo = ecfQuattro;
    c.PrepararImpressora = [](TImpressoraSimulada& i) {
        i.Alterar([](TEstadoImpressoraSimulada& e) {
            e.Formas = {QStringLiteral("DINHEIRO"), QStringLiteral("$CARTAO")};
            e.CNFs << QStringLiteral("RECEBIMENTO");
        });
    };
    c.CNF = QStringLiteral("13");
    c.DescricaoFormaCaixa = QStringLiteral("DINHEIRO");
    return c;
}

// The other documents: the X by the COO and the Z by the CRZ read before them; a coupon's cancellation, open by no
// document left open, the last one closed by the COO its own document takes; a sale's item discount by the
// subtotal; a report and a linked receipt opened by the COO moved by one, each line unknown, closed by no report
// ("5605") or receipt ("5606") left open; the non-fiscal receipt, the withdrawal and the supply: the opening by the
// COO and the receipt open, the item by the subtotal, the payment by the amount paid, the closing by no receipt
// open. And the report closing at the end of a coupon's cancellation, told the same way.
std::vector<TRoteiroLinhaRuim> DocumentosQuattro(const TCupomLinhaRuim& c)
{
    using C = TPassoCupom;
    using D = TDesfecho;
    std::vector<TRoteiroLinhaRuim> r;
    for (const TDocumentoLinhaRuim& d : DocumentosPadrao("13N", "14N", "05", "05"))
        r.push_back(RoteiroDocumento(d));
    r.push_back(VendaComDescontoLinhaRuim(c, false, {
        {.Passo = C::Abertura, .Comando = {"17"}},
        {.Passo = C::VendaComDesconto, .Comando = {"01"}},
        {.Passo = C::VendaComDesconto, .Comando = {"02"}, .Leitura = {"28"}},
        {.Passo = C::PagamentoUnico, .Comando = {"10"}},
        {.Passo = C::Fechamento, .Comando = {"12"}},
    }));
    r.push_back(VinculadoLinhaRuim(c, {
        {.Passo = C::AberturaVinculado, .Comando = {"1900"}, .Leitura = {"5609", 2}},
        {.Passo = C::LinhaVinculado, .Comando = {"080"}, .Desfecho = D::Incerto, .Verificar = QStringLiteral("se a linha \"COMPROVANTE")},
        {.Passo = C::FechamentoRelatorio, .Comando = {"12"}, .Leitura = {"5606"}},
    }));
    r.push_back(RelatorioLinhaRuim({
        {.Passo = C::AberturaRelatorio, .Comando = {"13S"}, .Leitura = {"5609"}},
        {.Passo = C::LinhaRelatorio, .Comando = {"080"}, .Desfecho = D::Incerto, .Verificar = QStringLiteral("se a linha \"RELATORIO")},
        {.Passo = C::FechamentoRelatorio, .Comando = {"08"}, .Leitura = {"5605"}},
    }));
    r.push_back(NaoFiscalLinhaRuim(c, {
        {.Passo = C::AberturaNaoFiscal, .Comando = {"19"}},
        {.Passo = C::ItemNaoFiscal, .Comando = {"07"}},
        {.Passo = C::PagamentoNaoFiscal, .Comando = {"10"}},
        {.Passo = C::FechamentoNaoFiscal, .Comando = {"12"}},
    }));
    for (TRoteiroLinhaRuim& x : CaixasLinhaRuim({{.Comando = {"19"}}, {.Comando = {"07"}}, {.Comando = {"10"}}, {.Comando = {"12"}}}))
        r.push_back(std::move(x));
    // A coupon cancelled with a report left open: the cancellation closes it ("08") too.
    r.push_back(CancelamentoComDocumentoAbertoLinhaRuim(c, TDocumentoAberto::Relatorio,
                                                        {{.Passo = C::Documento, .Comando = {"05"}},
                                                         {.Passo = C::Documento, .Comando = {"08"}}}));
    // The fiscal memory's printed readings by the COO they take.
    for (const TDocumentoLinhaRuim& d : LeiturasMemoriaFiscalLinhaRuim("16", "15"))
        r.push_back(RoteiroDocumento(d));
    return r;
}

// The readings and cancellations apart from the other documents: each prints long and waits out long time-outs.
void DocumentosNaLinhaRuim(bool Leituras)
{
    const TCupomLinhaRuim c = LinhaRuimQuattro();
    for (const TRoteiroLinhaRuim& r : DocumentosQuattro(c))
        if ((r.Passos == std::vector<TPassoCupom>{TPassoCupom::Documento}) == Leituras)
            CorrerRoteiroLinhaRuim<TProtocoloQuattroSimulado>(c, r);
}

TEST(VUVuECFQuattro, LeiturasECancelamentosNaLinhaRuim) { DocumentosNaLinhaRuim(true); }
TEST(VUVuECFQuattro, DocumentosNaLinhaRuim) { DocumentosNaLinhaRuim(false); }

// The state correction of each document a printer can be left in: the coupon left open and the non-fiscal receipt
// cancelled by no document left open, the report closed by no report open, the Z owed made once by the CRZ.
TEST(VUVuECFQuattro, CorrecaoDeEstadoNaLinhaRuim)
{
    const TCupomLinhaRuim c = LinhaRuimQuattro();
    for (const TDocumentoLinhaRuim& d : CorrecoesEstado({.CancelaCupom = {"05"}, .FechaRelatorio = {"08"}, .CancelaNaoFiscal = {"05"},
                                                         .ReducaoZ = {"14N"}, .CNF = c.CNF}))
        CorrerRoteiroLinhaRuim<TProtocoloQuattroSimulado>(c, RoteiroDocumento(d));
}

// A payment the printer refused, asked again: told by the amount paid as any other.
TEST(VUVuECFQuattro, PagamentoDepoisDaRecusaNaLinhaRuim)
{
    const TCupomLinhaRuim c = LinhaRuimQuattro();
    CorrerRoteiroLinhaRuim<TProtocoloQuattroSimulado>(
        c, PagamentoAposFalhaLinhaRuim(c,
                                       {{.Passo = TPassoCupom::PagamentoUnico, .Comando = {"10"}, .Leitura = {"5608"}},
                                        {.Passo = TPassoCupom::Fechamento, .Comando = {"12"}}},
                                       {{TImpressoraSimulada::Resposta::NAK, {}, 0, {}, "10"}}));
}

// The reads a conference makes hold nothing but their frame's numbers: a COO or a CRZ read before that is none, or
// an item counter read after the sale that is none, leaves the command unknown after its answer is lost - sent
// once, never again as "not done".
TEST(VUVuECFQuattro, LeiturasSemValorNuncaNaoFeito)
{
    using R = TImpressoraSimulada::Resposta;
    const struct {
        const char* nome;
        QByteArray leitura, resposta, comando;
        bool depois;
        std::function<void(TVUVuECF&)> executar;
    } casos[] = {
        {"the X by a COO of no digits", "5609", ".+09AB12}", "13N", false, [](TVUVuECF& ecf) { ecf.LeituraX(); }},
        {"the Z by a CRZ cut short", "5601", ".+0100}", "14N", false, [](TVUVuECF& ecf) { ecf.ReducaoZ(); }},
        {"the sale by an item counter of no digits", "28", ".+AB12!}", "01", true,
         [](TVUVuECF& ecf) {
             ecf.AbreCupom();
             ecf.VendeItem(QStringLiteral("7891"), QStringLiteral("ARROZ"), QStringLiteral("T01"), 1, 5.00);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Bancada b(ecfQuattro);
        if (c.depois)
            b.impressora.FalharResposta(R::Perdida, c.comando);
        for (int i = 0; i < 3; ++i)
            responder(b, c.leitura, c.resposta);
        if (!c.depois)
            b.impressora.FalharResposta(R::Perdida, c.comando);
        EXPECT_THROW(c.executar(b.ecf), EVUVuECFEstadoIncerto);
        EXPECT_EQ(b.comandos(QString::fromLatin1(c.comando)).size(), 1) << "sent again";
        EXPECT_TRUE(b.impressora.RoteiroVazio());
    }
}

// Random garbage, and garbage shaped like the protocol's answers, in place of the answers of the coupon's and the
// documents' memory commands and table reads; the readings and cancellations, each one step that prints long and
// waits out long time-outs, in a test of their own beside the others.
void LixoNaLinha(bool Leituras)
{
    TCupomLinhaRuim c = LinhaRuimQuattro();
    c.DescontoSubtotal = -1.50;
    c.Passos = {
        {.Passo = TPassoCupom::Abertura, .Comando = {"17"}, .Leitura = {"5609"}},
        {.Passo = TPassoCupom::Venda1, .Comando = {"01"}, .Leitura = {"293"}},
        {.Passo = TPassoCupom::CancelamentoItem, .Comando = {"04"}, .Leitura = {"28"}},
        {.Passo = TPassoCupom::Totalizacao, .Comando = {"03"}},
        {.Passo = TPassoCupom::Pagamento1, .Comando = {"10"}, .Leitura = {"295"}},
        {.Passo = TPassoCupom::Pagamento2, .Comando = {"10"}},
        {.Passo = TPassoCupom::Fechamento, .Comando = {"12"}},
    };
    std::vector<TRoteiroLinhaRuim> documentos = DocumentosQuattro(c);
    std::erase_if(documentos, [&](const TRoteiroLinhaRuim& r) {
        return (r.Passos == std::vector<TPassoCupom>{TPassoCupom::Documento}) != Leituras;
    });
    const std::vector<TRoteiroLinhaRuim> roteiros = RoteirosDoLixo(c, std::move(documentos), {.Cupom = !Leituras});
    // Each garbage answer without its "}" waits out a time-out: the devices' clock runs faster here.
    c.PrepararComponente = RelogioMaisRapido(30);
    if (Leituras)
        CorrerLixoLinhaRuim<TProtocoloQuattroSimulado>(c, roteiros, {.Semente = 2771, .Voltas = 10, .Respostas = 60});
    else
        CorrerLixoLinhaRuim<TProtocoloQuattroSimulado>(c, roteiros, {.Voltas = 30, .Respostas = 300});
}

TEST(VUVuECFQuattro, LixoNaLinha) { LixoNaLinha(false); }
TEST(VUVuECFQuattro, LixoNaLinhaLeiturasECancelamentos) { LixoNaLinha(true); }

// The component's whole non-fiscal receipt (the withdrawal here): a closing the printer may have done, its answer lost
// and no read answered after it, is left to the operator - never followed by a cancellation, which would take the
// withdrawal just printed, or the coupon before it. A step that failed before the closing cancels the open receipt.
TEST(VUVuECFQuattro, SangriaIncertaNaoCancelada)
{
    const TCupomLinhaRuim c = LinhaRuimQuattro();
    const auto cancelamentos = [](const QStringList& comandos) {
        return std::count_if(comandos.begin(), comandos.end(), [](const QString& x) { return x.startsWith(u"05"); });
    };
    {
        Bancada b(ecfQuattro, true, c.PrepararImpressora);
        b.impressora.FalharResposta(TImpressoraSimulada::Resposta::Perdida, "12");
        for (int i = 0; i < 3; ++i)
            b.impressora.Silenciar();
        EXPECT_THROW(b.ecf.ECF().Sangria(10.00, QStringLiteral("Troco"), c.DescricaoSangria, c.DescricaoFormaCaixa, 0),
                     EVUVuECFEstadoIncerto);
        EXPECT_EQ(cancelamentos(b.impressora.Comandos()), 0) << b.impressora.Comandos().join(u' ').toStdString();
        const TEstadoImpressoraSimulada e = b.impressora.Estado();
        ASSERT_EQ(e.DocumentosMemoria.size(), 1u);
        EXPECT_FALSE(e.DocumentosMemoria.back().Cancelado);
        EXPECT_FALSE(e.DocumentosMemoria.back().Aberto) << "the withdrawal printed once, closed";
    }
    {
        // The payment refused: the receipt, still open, is cancelled.
        Bancada b(ecfQuattro, true, c.PrepararImpressora);
        responder(b, "10", ".-0001ERRO:         21}");
        EXPECT_THROW(b.ecf.ECF().Sangria(10.00, QStringLiteral("Troco"), c.DescricaoSangria, c.DescricaoFormaCaixa, 0),
                     EVUVuECFErro);
        EXPECT_GE(cancelamentos(b.impressora.Comandos()), 1);
        const TEstadoImpressoraSimulada e = b.impressora.Estado();
        ASSERT_EQ(e.DocumentosMemoria.size(), 1u);
        EXPECT_TRUE(e.DocumentosMemoria.back().Cancelado);
    }
}

} // namespace
} // namespace tavoren::test
