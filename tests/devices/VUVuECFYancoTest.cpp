// The Yanco driver through the fiscal printer component on the simulated Yanco printer of a pseudo-terminal: the
// sequence and its frame, the acknowledgement 20 and its retry, the result codes, the item, discount and surcharge
// fields, and the amount paid kept in the state file across a restart.

#include "devices/yanco/VUVuECFYanco.h"
#include "framework/data/PastaPrograma.h"
#include "tests/devices/CupomLinhaRuim.h"
#include "tests/devices/DocumentosLinhaRuim.h"
#include "tests/devices/BancadaECF.h"
#include "tests/support/FalhaTeste.h"
#include "tests/support/YancoSimulada.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

using P = TProtocoloYancoSimulado;
using Bancada = TBancadaECF<P>;

TVUVuECFYanco& drv(Bancada& b) { return b.driver<TVUVuECFYanco>(); }

const QString kErro = QStringLiteral("Erro retornado pela Impressora: Yanco\n\n");

QByteArray num4(int n) { return QByteArray::number(n > 9999 ? 1 : n).rightJustified(4, '0'); }

void partes(Bancada& b, const QByteArray& comando, std::vector<IProtocoloImpressoraSimulada::Trecho> t)
{
    b.impressora.Roteiro({TImpressoraSimulada::Resposta::Partes, {}, 0, {}, comando, std::move(t)});
}

TEST(VUVuECFYanco, ProtocoloEOperacoes)
{
    struct Caso {
        const char* nome;
        std::function<void(Bancada&)> corpo;
    };
    const Caso casos[] = {
        {"the first frame carries 0001, the one after 9999 carries 0001 again",
         [](Bancada& b) {
             b.ecf.Desativar();
             b.ecf.SetModelo(ecfNenhum);
             b.ecf.SetModelo(ecfYanco);
             b.ecf.SetPorta(b.impressora.Porta());
             b.ecf.Ativar();
             EXPECT_EQ(b.impressora.Quadros().value(0).mid(1, 4), QByteArray("0001"));
             EXPECT_EQ(b.impressora.Comandos().value(0), QStringLiteral("1FVUVU"));
             b.impressora.LimparComandos();
             drv(b).Sequencia = 9999;
             b.ecf.ECF().AbreGaveta();
             EXPECT_EQ(b.impressora.Quadros().value(0).mid(1, 4), QByteArray("0001"));
         }},
        {"a stale sequence is refused",
         [](Bancada& b) {
             partes(b, "26", {{QByteArray(1, char(20)) + P::Quadro("0999", "00"), 0}});
             EXPECT_EQ(MensagemFalha([&] { b.ecf.ECF().AbreGaveta(); }), kErro + QStringLiteral("Retorno da Impressora inválido."));
         }},
        {"codes 00, 10 and 99",
         [](Bancada& b) {
             const QByteArray seq = num4(drv(b).Sequencia + 1);
             partes(b, "26", {{QByteArray(1, char(20)) + P::Quadro(seq, "10"), 0}});
             b.ecf.ECF().AbreGaveta();
             EXPECT_EQ(b.semPapel, 1);
             partes(b, "26", {{QByteArray(1, char(20)) + P::Quadro(num4(drv(b).Sequencia + 1), "99"), 0}});
             EXPECT_EQ(MensagemFalha([&] { b.ecf.ECF().AbreGaveta(); }), kErro + QStringLiteral("Erro Código (99)"));
             b.ecf.ECF().AbreGaveta();
         }},
        {"the byte 6 is no acknowledgement",
         [](Bancada& b) {
             partes(b, "26", {{QByteArray(1, char(6)), 0}});
             EXPECT_EQ(MensagemFalha([&] { b.ecf.ECF().AbreGaveta(); }), QStringLiteral("Erro. Resposta da Impressora Yanco inválida"));
         }},
        {"a retry sends the frame again and waits anew; each wait for the acknowledgement ends after 5 s",
         [](Bancada& b) {
             int perguntas = 0;
             qint64 pergunta = 0;
             b.ecf.SetTimeOut(30);
             b.ecf.SetOnMsgRetentar([&](const QString&, const QString& passo, bool& r) {
                 EXPECT_EQ(passo, QStringLiteral("LerACK"));
                 pergunta = b.relogio.AgoraMs();
                 r = ++perguntas == 1;
             });
             b.impressora.Silenciar();
             const qint64 inicio = b.relogio.AgoraMs();
             b.ecf.ECF().AbreGaveta();
             EXPECT_EQ(perguntas, 1);
             EXPECT_EQ(b.comandos(QStringLiteral("26")).size(), 2);
             // The port's 30 s do not stretch it: 5 s, and a read of 1.5 s at most begun before they ran out.
             EXPECT_GE(pergunta - inicio, 5000);
             EXPECT_LT(pergunta - inicio, 6600);
         }},
        {"the third item's description, the discount and the surcharge",
         [](Bancada& b) {
             b.ecf.AbreCupom();
             for (int i = 0; i < 3; ++i)
                 drv(b).VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ TIPO 1 LONGO FINO PACOTE 5KG"), QStringLiteral("01"),
                                  2, 5, i == 1 ? 10 : i == 2 ? 2.5 : 0, {}, i == 1 ? QStringLiteral("%") : QStringLiteral("$"),
                                  i == 2 ? QStringLiteral("A") : QStringLiteral("D"), 0);
             const QStringList itens = b.comandos(QStringLiteral("14"));
             ASSERT_EQ(itens.size(), 3);
             EXPECT_EQ(itens[2].mid(15, 30), QStringLiteral("003 ARROZ TIPO 1 LONGO FINO PA"));
             EXPECT_EQ(b.comandos(QStringLiteral("18")),
                       QStringList({QStringLiteral("18") + QString(12, u'0') + "10001", "1800000000250000002"}));
         }},
        {"one subtotal command",
         [](Bancada& b) {
             b.ecf.AbreCupom();
             b.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("T01"), 1, 10);
             b.ecf.ECF().SubtotalizaCupom(-1);
             b.ecf.ECF().SubtotalizaCupom(-1);
             EXPECT_EQ(b.comandos(QStringLiteral("1B")).size(), 1);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Bancada b(ecfYanco);
        c.corpo(b);
    }
}

TEST(VUVuECFYanco, CupomInteiroComReinicio)
{
    Bancada b(ecfYanco);
    b.abrirCupomDeDoisItens();
    EXPECT_EQ(b.ecf.Estado(), estVenda);
    b.ecf.SubtotalizaCupom(-0.3);
    b.ecf.EfetuaPagamento(QStringLiteral("01"), 10);
    // The program stops in mid-coupon and starts again: what was paid comes back from the state file.
    b.ecf.Desativar();
    b.ecf.SetModelo(ecfNenhum);
    b.ecf.SetModelo(ecfYanco);
    b.ecf.SetPorta(b.impressora.Porta());
    b.ecf.Ativar();
    EXPECT_DOUBLE_EQ(b.ecf.TotalPago(), 10);
    // While active the file is this printer's: another program cannot take it.
    TArquivoEstadoECF outro;
    outro.SetCaminho(ArquivoPastaDados(QStringLiteral("VUVuECFYanco.ini")));
    EXPECT_THROW(outro.Travar(QStringLiteral("Yanco")), EVUVuECFErro);
    b.ecf.EfetuaPagamento(QStringLiteral("01"), 20);
    b.ecf.FechaCupom(QStringLiteral("OBRIGADO"));
    EXPECT_DOUBLE_EQ(b.ecf.TotalPago(), 0);
    const TEstadoImpressoraSimulada e = b.impressora.Estado();
    EXPECT_EQ(e.CuponsFechados, 1);
    EXPECT_NEAR(e.GrandeTotal, 28, 0.001);
    EXPECT_TRUE(QFile::exists(ArquivoPastaDados(QStringLiteral("VUVuECFYanco.ini"))));
}

// A whole coupon on a bad line: a sale, an item's cancellation and the totalling are told by the subtotal ("34072")
// read before them, the opening and closing by the status ("25"); the printer does not tell what a coupon was paid,
// so a payment's unclear answer is said, naming what to check, and nothing is sent again.
std::vector<TPassoLinhaRuim> CupomYanco()
{
    using C = TPassoCupom;
    const TPontoLinha subtotal{"34072"};
    return {
        {.Passo = C::Abertura, .Comando = {"130"}},
        {.Passo = C::Venda1, .Comando = {"14"}, .Leitura = subtotal},
        {.Passo = C::Venda2, .Comando = {"14"}, .Leitura = subtotal},
        {.Passo = C::CancelamentoItem, .Comando = {"35"}, .Leitura = subtotal},
        {.Passo = C::Venda3, .Comando = {"14"}, .Leitura = subtotal},
        {.Passo = C::Totalizacao, .Comando = {"1B"}, .Leitura = subtotal},
        {.Passo = C::Pagamento1, .Comando = {"15"}, .Desfecho = TDesfecho::Incerto,
         .Verificar = QStringLiteral("o total pago do cupom")},
        {.Passo = C::Pagamento2, .Comando = {"15"}, .Desfecho = TDesfecho::Incerto,
         .Verificar = QStringLiteral("o total pago do cupom")},
        {.Passo = C::Fechamento, .Comando = {"1600"}},
        // The payment forms the first payment reads (the rate text names its index: no table read).
        {.Passo = C::Pagamento1, .Leitura = {"2E"}},
    };
}

TCupomLinhaRuim LinhaRuimYanco()
{
    TCupomLinhaRuim c;
    c.Modelo = ecfYanco;
    c.DescontoSubtotal = -1.50;
    c.Passos = CupomYanco();
    return c;
}

TEST(VUVuECFYanco, CupomNaLinhaRuim) { CorrerCupomLinhaRuim<P>(LinhaRuimYanco()); }

// The readings by the COO ("34077") and the closings counter ("2E") read before them, the open coupon's
// cancellation by the status, the last coupon's by the COO its cancellation takes.
TEST(VUVuECFYanco, DocumentosNaLinhaRuim)
{
    CorrerDocumentosLinhaRuim<P>(ecfYanco, {}, DocumentosPadrao("241", "221", "1D", "1D"));
}

// The other documents: an item's discount by the subtotal; a report and a linked receipt opened by the COO they
// take, each line unknown; the linked receipt closed by no coupon open in the status, the report's end, which no read
// shows, unknown.
std::vector<TRoteiroLinhaRuim> DocumentosYanco(const TCupomLinhaRuim& c)
{
    using C = TPassoCupom;
    using D = TDesfecho;
    const TPontoLinha subtotal{"34072"}, coo{"34077"};
    std::vector<TRoteiroLinhaRuim> r;
    r.push_back(VendaComDescontoLinhaRuim(c, false, {
        {.Passo = C::Abertura, .Comando = {"130"}},
        {.Passo = C::VendaComDesconto, .Comando = {"14"}, .Leitura = subtotal},
        {.Passo = C::VendaComDesconto, .Comando = {"18"}, .Leitura = {"34072", 2}},
        {.Passo = C::Totalizacao, .Comando = {"1B"}, .Leitura = subtotal},
        {.Passo = C::PagamentoUnico, .Comando = {"15"}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("o total pago do cupom")},
        {.Passo = C::Fechamento, .Comando = {"1600"}},
    }));
    r.push_back(VinculadoLinhaRuim(c, {
        // The script reads the COO it names first.
        {.Passo = C::AberturaVinculado, .Comando = {"132"}, .Leitura = {"34077", 2}},
        {.Passo = C::LinhaVinculado, .Comando = {"2B0"}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("se a linha \"COMPROVANTE DO CARTAO\" foi impressa")},
        {.Passo = C::FechamentoRelatorio, .Comando = {"1600"}},
    }));
    r.push_back(RelatorioLinhaRuim({
        {.Passo = C::AberturaRelatorio, .Comando = {"240"}, .Leitura = coo},
        {.Passo = C::LinhaRelatorio, .Comando = {"2A0"}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("se a linha \"RELATORIO DO CAIXA\" foi impressa")},
        {.Passo = C::FechamentoRelatorio, .Comando = {"2C"}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("se o relatório foi fechado")},
    }));
    return r;
}

TEST(VUVuECFYanco, OutrosDocumentosNaLinhaRuim)
{
    const TCupomLinhaRuim c = LinhaRuimYanco();
    CorrerRoteirosLinhaRuim<P>(c, DocumentosYanco(c));
}

// The fiscal memory's printed readings by the COO they take; a payment the printer refused (code 41), asked again:
// unknown after an unclear answer, as any payment here, and paid once.
TEST(VUVuECFYanco, LeiturasEPagamentoRecusadoNaLinhaRuim)
{
    using D = TDesfecho;
    CorrerDocumentosLinhaRuim<P>(ecfYanco, {}, LeiturasMemoriaFiscalLinhaRuim("28", "28"));
    const TCupomLinhaRuim c = LinhaRuimYanco();
    CorrerRoteiroLinhaRuim<P>(c, PagamentoAposFalhaLinhaRuim(c,
                                                             {{.Passo = TPassoCupom::PagamentoUnico, .Comando = {"15"},
                                                               .Desfecho = D::Incerto,
                                                               .Verificar = QStringLiteral("o total pago do cupom")},
                                                              {.Passo = TPassoCupom::Fechamento, .Comando = {"1600"}}},
                                                             {{TImpressoraSimulada::Resposta::Responder, "41", 0, {}, "15"}}));
}

// The state correction of a coupon left open, cancelled by the status (the status tells no report, no non-fiscal
// receipt and no Z owed: the other corrections do not apply).
TEST(VUVuECFYanco, CorrecaoDeEstadoNaLinhaRuim)
{
    const TCupomLinhaRuim c = LinhaRuimYanco();
    std::vector<TDocumentoLinhaRuim> d = CorrecoesEstado({.CancelaCupom = {"1D"}, .FechaRelatorio = {"2C"}, .ReducaoZ = {"221"}});
    d.resize(1);
    CorrerRoteiroLinhaRuim<P>(c, RoteiroDocumento(d.front()));
}

// A coupon's cancellation asked with a report or a linked receipt this driver opened: the status shows no report,
// so the driver closes what it opened first ("2C", the linked receipt's "1600") and then cancels the last coupon
// ("1D") - the coupon cancelled once, the document closed, nothing reported done that the printer did not do.
TEST(VUVuECFYanco, CancelamentoComRelatorioAbertoFechaOPrimeiro)
{
    for (const bool vinculado : {false, true}) {
        SCOPED_TRACE(vinculado ? "vinculado" : "relatorio");
        Bancada b(ecfYanco);
        b.ecf.SetIntervaloAposComando(0);
        linharuim::cupomPago(b.ecf, LinhaRuimYanco(), QStringLiteral("02"));
        if (vinculado)
            b.ecf.AbreCupomVinculado(b.ecf.NumCupom(), QStringLiteral("02"), 10.00);
        else
            b.ecf.AbreRelatorioGerencial();
        b.impressora.LimparComandos();
        b.ecf.CancelaCupom();
        EXPECT_EQ(b.impressora.Comandos().filter(QRegularExpression(QStringLiteral("^(2C|1600|1D|1E)"))),
                  QStringList({vinculado ? QStringLiteral("1600").leftJustified(172) : QStringLiteral("2C"), QStringLiteral("1D")}));
        const TEstadoImpressoraSimulada e = b.impressora.Estado();
        ASSERT_EQ(e.CuponsMemoria.size(), 1u);
        EXPECT_TRUE(e.CuponsMemoria.back().Cancelado);
        ASSERT_EQ(e.DocumentosMemoria.size(), 1u);
        EXPECT_FALSE(e.DocumentosMemoria.back().Aberto);
        EXPECT_EQ(e.Estado, 'L');
    }
}

// Random garbage, and garbage shaped like the protocol's answers (a frame whole but for its sum or sequence among
// them), in place of the answers of the coupon's and the documents' memory commands and table reads; the readings
// and cancellations, one step each, in a test of their own beside the others.
TEST(VUVuECFYanco, LixoNaLinha)
{
    const TCupomLinhaRuim c = LinhaRuimYanco();
    CorrerLixoLinhaRuim<P>(c, RoteirosDoLixo(c, DocumentosYanco(c)), {.Voltas = 60});
}

TEST(VUVuECFYanco, LixoNaLinhaLeiturasECancelamentos)
{
    TCupomLinhaRuim c = LinhaRuimYanco();
    std::vector<TRoteiroLinhaRuim> r;
    std::vector<TDocumentoLinhaRuim> documentos = DocumentosPadrao("241", "221", "1D", "1D");
    for (const TDocumentoLinhaRuim& d : LeiturasMemoriaFiscalLinhaRuim("28", "28"))
        documentos.push_back(d);
    for (const TDocumentoLinhaRuim& d : documentos) {
        r.push_back(RoteiroDocumento(d));
        r.back().Tabela[0].Leitura = QByteArray(d.Comando.Inicio) == "221" ? TPontoLinha{"2E"} : TPontoLinha{"34077"};
    }
    // The open coupon's cancellation reads its status, not the COO.
    r[2].Tabela[0].Leitura = {"25"};
    c.PrepararComponente = RelogioMaisRapido(30);
    CorrerLixoLinhaRuim<P>(c, RoteirosDoLixo(c, std::move(r), {.Cupom = false}), {.Semente = 2771, .Voltas = 40, .Respostas = 150});
}

} // namespace
} // namespace tavoren::test
