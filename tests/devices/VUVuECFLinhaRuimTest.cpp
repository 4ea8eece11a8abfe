// The base's own routines on the line that goes bad, on the scripted test printer (DriverECFTeste.h): the coupon and
// the other documents, the component's whole non-fiscal receipt and the state correction on the bad-line runner and
// under garbage; the whole receipt and the state correction after a step the printer refused or left unknown; the
// program's table loads under the makes' frame checks.

#include "tests/devices/DocumentosLinhaRuim.h"
#include "tests/support/BematechSimulada.h"
#include "tests/support/DarumaSimulada.h"
#include "tests/support/DriverECFTeste.h"
#include "tests/support/QuattroSimulada.h"
#include "tests/support/SwedaSimulada.h"

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

using C = TPassoCupom;
using D = TDesfecho;
using P = TProtocoloTesteSimulado;
using R = TImpressoraSimulada::Resposta;
using E = TEstadoImpressoraSimulada;

TCupomLinhaRuim LinhaRuimTeste()
{
    RegistrarDriverECFTeste();
    TCupomLinhaRuim c;
    c.Modelo = ecfTeste;
    c.CancelaItem = false;
    // A third kind of non-fiscal receipt beside the withdrawal and the supply.
    c.PrepararImpressora = [](TImpressoraSimulada& i) { i.Alterar([](E& e) { e.CNFs << QStringLiteral("RECEBIMENTO"); }); };
    c.CNF = QStringLiteral("03");
    c.Passos = {
        {.Passo = C::Abertura, .Comando = {"AC"}, .Leitura = {"CO"}},
        {.Passo = C::Venda1, .Comando = {"VI"}, .Leitura = {"UI"}},
        {.Passo = C::Venda3, .Comando = {"VI"}, .Leitura = {"UI"}},
        {.Passo = C::Totalizacao, .Comando = {"SC"}},
        {.Passo = C::Pagamento1, .Comando = {"PG"}, .Leitura = {"TP"}},
        {.Passo = C::Pagamento2, .Comando = {"PG"}, .Leitura = {"TP"}},
        {.Passo = C::Fechamento, .Comando = {"FC"}},
        // The rates and the payment forms the first sale and the first payment read.
        {.Passo = C::Venda1, .Leitura = {"AL"}},
        {.Passo = C::Pagamento1, .Leitura = {"FP"}},
    };
    return c;
}

// The documents of the test printer: the readings and both cancellations; the non-fiscal receipt step by step, its
// totalling unknown; the linked receipt and the report, each line unknown; the withdrawal and the supply through the
// component's whole receipt, which gives the receipt up, cancelled, when its totalling is unknown; the state
// correction of each document the printer can be left in.
std::vector<TRoteiroLinhaRuim> DocumentosTeste(const TCupomLinhaRuim& c)
{
    const QString totalizado = QStringLiteral("se o comprovante não fiscal foi totalizado");
    std::vector<TRoteiroLinhaRuim> r;
    for (const TDocumentoLinhaRuim& d : DocumentosPadrao("LX", "RZ", "CC", "CC"))
        r.push_back(RoteiroDocumento(d));
    for (const TDocumentoLinhaRuim& d :
         CorrecoesEstado({.CancelaCupom = {"CC"}, .FechaRelatorio = {"FR"}, .CancelaNaoFiscal = {"XN"}, .ReducaoZ = {"RZ"}}))
        r.push_back(RoteiroDocumento(d));
    r.push_back(NaoFiscalLinhaRuim(c, {
        {.Passo = C::AberturaNaoFiscal, .Comando = {"AN"}, .Leitura = {"CO"}},
        {.Passo = C::ItemNaoFiscal, .Comando = {"RN"}, .Leitura = {"ST"}},
        {.Passo = C::TotalizacaoNaoFiscal, .Comando = {"SN"}, .Desfecho = D::Incerto, .Verificar = totalizado},
        {.Passo = C::PagamentoNaoFiscal, .Comando = {"PG"}, .Leitura = {"TP"}},
        {.Passo = C::FechamentoNaoFiscal, .Comando = {"FN"}},
    }));
    r.push_back(VinculadoLinhaRuim(c, {
        {.Passo = C::AberturaVinculado, .Comando = {"AV"}, .Leitura = {"CO"}},
        {.Passo = C::LinhaVinculado, .Comando = {"LV"}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("se a linha \"COMPROVANTE DO CARTAO\" foi impressa")},
        {.Passo = C::FechamentoRelatorio, .Comando = {"FR"}},
    }));
    r.push_back(RelatorioLinhaRuim({
        {.Passo = C::AberturaRelatorio, .Comando = {"RG"}, .Leitura = {"CO"}},
        {.Passo = C::LinhaRelatorio, .Comando = {"LR"}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("se a linha \"RELATORIO DO CAIXA\" foi impressa")},
        {.Passo = C::FechamentoRelatorio, .Comando = {"FR"}},
    }));
    for (TRoteiroLinhaRuim& x : CaixasLinhaRuim({{.Comando = {"AN"}}, {.Comando = {"RN"}}, {.Comando = {"SN"}, .Desfecho = D::Cancelado},
                                                  {.Comando = {"PG"}}, {.Comando = {"FN"}}}))
        r.push_back(std::move(x));
    return r;
}

TEST(VUVuECFLinhaRuim, CupomNaLinhaRuim)
{
    CorrerCupomLinhaRuim<P>(LinhaRuimTeste());
}

TEST(VUVuECFLinhaRuim, DocumentosNaLinhaRuim)
{
    const TCupomLinhaRuim c = LinhaRuimTeste();
    CorrerRoteirosLinhaRuim<P>(c, DocumentosTeste(c));
}

// The runner's own garbage on a protocol with no check of its own but the whole frame: nothing it says is believed.
TEST(VUVuECFLinhaRuim, LixoNaLinha)
{
    TCupomLinhaRuim c = LinhaRuimTeste();
    // Garbage without its ETX waits out the time-out.
    c.PrepararComponente = RelogioMaisRapido(100);
    CorrerLixoLinhaRuim<P>(c, RoteirosDoLixo(c, DocumentosTeste(c)), {.Voltas = 30});
}

// ---- the component's whole non-fiscal receipt -------------------------------------------------------------------

struct TBancadaTeste : TBancadaECF<P> {
    TBancadaTeste() : TBancadaECF<P>((RegistrarDriverECFTeste(), ecfTeste)) { ecf.SetIntervaloAposComando(0); }
    int enviados(const QString& Inicio) const { return int(comandos(Inicio).size()); }
};

// The next command starting with `Comando` refused by the printer.
std::function<void(TImpressoraSimulada&)> recusar(const QByteArray& Comando)
{
    return [Comando](TImpressoraSimulada& i) {
        R r;
        r.tipo = R::Responder;
        r.dados = "ERRO:Recusado";
        r.paraComando = Comando;
        i.Roteiro(r);
    };
}

// The next command starting with `Comando` done and its answer lost, and the read that would tell it (`Leitura`)
// answered with what is no state nor number: the step is unknown.
std::function<void(TImpressoraSimulada&)> perder(const QByteArray& Comando, const QByteArray& Leitura)
{
    return [Comando, Leitura](TImpressoraSimulada& i) {
        i.FalharResposta(R::Perdida, Comando);
        R r;
        r.tipo = R::Responder;
        r.dados = "??";
        r.paraComando = Leitura;
        i.Roteiro(r);
    };
}

// A step of the withdrawal refused by the printer or left unknown: before its payment the receipt, surely still
// open, is cancelled and the clerk told it was not made - nothing to check; after an unknown payment or closing
// nothing is sent (a cancellation could pay it again, or take the receipt just printed); a cancellation refused
// leaves the step's own failure.
TEST(VUVuECFLinhaRuim, NaoFiscalCompletoDesisteSoDoQueEstaAberto)
{
    struct Caso {
        const char* nome;
        std::function<void(TImpressoraSimulada&)> falhar;
        enum { Cancelado, Incerto, Recusado } desfecho;
        bool cancelamento;  // a cancellation sent
        char documento;     // what the receipt is left: 'X' cancelled, 'A' open, 'F' closed
        double pago;
    };
    const Caso casos[] = {
        {"item refused", recusar("RN"), Caso::Cancelado, true, 'X', 0},
        {"totalling unknown", [](TImpressoraSimulada& i) { i.FalharResposta(R::Perdida, "SN"); }, Caso::Cancelado, true,
         'X', 0},
        {"payment refused", recusar("PG"), Caso::Cancelado, true, 'X', 0},
        {"payment unknown", perder("PG", "TP"), Caso::Incerto, false, 'A', 10},
        {"closing refused", recusar("FN"), Caso::Cancelado, true, 'X', 10},
        {"closing unknown", perder("FN", "ES"), Caso::Incerto, false, 'F', 10},
        {"item refused, its cancellation too",
         [&](TImpressoraSimulada& i) {
             recusar("RN")(i);
             recusar("XN")(i);
         },
         Caso::Recusado, true, 'A', 0},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        TBancadaTeste b;
        b.impressora.LimparComandos();
        k.falhar(b.impressora);
        try {
            b.ecf.ECF().Sangria(10.00, QStringLiteral("Troco"), QStringLiteral("SANGRIA"), QStringLiteral("DINHEIRO"), 0);
            ADD_FAILURE() << "reported done";
        } catch (const EVUVuECFDocumentoCancelado& e) {
            EXPECT_EQ(k.desfecho, Caso::Cancelado) << qPrintable(e.Mensagem());
            EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("não foi emitido"))) << qPrintable(e.Mensagem());
            EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("foi cancelado"))) << qPrintable(e.Mensagem());
            EXPECT_FALSE(e.Mensagem().contains(QStringLiteral("verifique"))) << qPrintable(e.Mensagem());
        } catch (const EVUVuECFEstadoIncerto& e) {
            EXPECT_EQ(k.desfecho, Caso::Incerto) << qPrintable(e.Mensagem());
        } catch (const EVUVuECFErro& e) {
            EXPECT_EQ(k.desfecho, Caso::Recusado) << qPrintable(e.Mensagem());
            EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("Recusado"))) << "the step's own failure: " << qPrintable(e.Mensagem());
        }
        EXPECT_EQ(b.enviados(QStringLiteral("XN")), k.cancelamento ? 1 : 0) << b.comandos().join(u' ').toStdString();
        EXPECT_LE(b.enviados(QStringLiteral("PG")), 1) << "paid twice";
        const E e = b.impressora.Estado();
        ASSERT_EQ(e.DocumentosMemoria.size(), 1u);
        const auto& d = e.DocumentosMemoria.back();
        EXPECT_EQ(d.Cancelado ? 'X' : d.Aberto ? 'A' : 'F', k.documento);
        EXPECT_NEAR(d.Pago, k.pago, 0.001) << "paid once";
    }
}

// ---- the state correction ------------------------------------------------------------------------------------------

// CorrigeEstadoErro on the printer left in each state: the document it holds closed or cancelled, the Z owed made;
// a step that failed reaches the caller (after an unknown one nothing more is sent); a Z refused or unknown is
// followed by nothing - no coupon's cancellation, which would take the last one sold, no second Z; a state owed a Z
// with the Z not asked for, or a state not read, gets nothing at all.
TEST(VUVuECFLinhaRuim, CorrecaoDeEstadoNaoEnviaNadaAposFalha)
{
    struct Caso {
        const char* nome;
        char estado;                                  // the printer's state, after a coupon closed
        std::function<void(TVUVuECF&)> abrir;         // the document left open (none: the state only)
        std::function<void(TImpressoraSimulada&)> falhar;
        bool reducaoZ = true;
        enum { Feito, Incerto, Recusado } desfecho = Feito;
        QStringList enviados;                         // the memory commands sent, in order
    };
    // The receipt's cancellation answered done while the printer still holds the receipt.
    const auto semEfeito = [](TImpressoraSimulada& i) {
        R r;
        r.tipo = R::Responder;
        r.paraComando = "XN";
        i.Roteiro(r);
    };
    const auto relatorio = [](TVUVuECF& ecf) {
        ecf.AbreRelatorioGerencial();
        ecf.LinhaRelatorioGerencial(QStringLiteral("LINHA\n"));
    };
    const auto naoFiscal = [](TVUVuECF& ecf) {
        ecf.AbreNaoFiscal();
        ecf.RegistraItemNaoFiscal(QStringLiteral("01"), 10.00);
    };
    const Caso casos[] = {
        {"Z owed", 'Z', {}, {}, true, Caso::Feito, {"RZ"}},
        {"Z owed, refused", 'Z', {}, recusar("RZ"), true, Caso::Recusado, {"RZ"}},
        {"Z owed, unknown", 'Z', {}, perder("RZ", "CZ"), true, Caso::Incerto, {"RZ"}},
        {"Z owed, not asked for", 'Z', {}, {}, false, Caso::Feito, {}},
        {"state not known", '?', {}, {}, true, Caso::Feito, {}},
        {"coupon open", 'L', [](TVUVuECF& ecf) { linharuim::cupomVendido(ecf, QStringLiteral("T01")); }, {}, true,
         Caso::Feito, {"CC"}},
        {"report open", 'L', relatorio, {}, true, Caso::Feito, {"FR"}},
        {"report open, its closing refused", 'L', relatorio, recusar("FR"), true, Caso::Recusado, {"FR"}},
        {"report open, its closing unknown", 'L', relatorio, perder("FR", "ES"), true, Caso::Incerto, {"FR"}},
        {"receipt open", 'L', naoFiscal, {}, true, Caso::Feito, {"XN"}},
        {"receipt open, its cancellation refused", 'L', naoFiscal, recusar("XN"), true, Caso::Recusado, {"XN"}},
        // Still open after its cancellation: closed or cancelled again, a refusal on the way no failure once it is
        // gone; one still there after every try raises the last refusal.
        {"receipt still open, then cancelled", 'L', naoFiscal, semEfeito, true, Caso::Feito, {"XN", "FN|", "XN"}},
        {"receipt that stays open", 'L', naoFiscal,
         [&](TImpressoraSimulada& i) {
             semEfeito(i);
             recusar("XN")(i);
         },
         true, Caso::Recusado, {"XN", "FN|", "XN", "FR"}},
        {"receipt still open, its cancellation unknown", 'L', naoFiscal,
         [&](TImpressoraSimulada& i) {
             semEfeito(i);
             perder("XN", "ES")(i);
         },
         true, Caso::Incerto, {"XN", "FN|", "XN"}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        TBancadaTeste b;
        linharuim::cupomVendido(b.ecf, QStringLiteral("T01"));
        b.ecf.SubtotalizaCupom(0);
        b.ecf.EfetuaPagamento(QStringLiteral("01"), 20.00);
        b.ecf.FechaCupom();
        b.impressora.Alterar([&](E& e) { e.Estado = k.estado; });
        if (k.abrir)
            k.abrir(b.ecf);
        const E antes = b.impressora.Estado();
        b.impressora.LimparComandos();
        if (k.falhar)
            k.falhar(b.impressora);
        try {
            b.ecf.CorrigeEstadoErro(k.reducaoZ);
            EXPECT_EQ(k.desfecho, Caso::Feito) << "reported done";
        } catch (const EVUVuECFEstadoIncerto& e) {
            EXPECT_EQ(k.desfecho, Caso::Incerto) << qPrintable(e.Mensagem());
        } catch (const EVUVuECFErro& e) {
            EXPECT_EQ(k.desfecho, Caso::Recusado) << qPrintable(e.Mensagem());
        }
        EXPECT_EQ(b.comandos().filter(QRegularExpression(QStringLiteral("^(RZ|CC|FR|FN|XN|FC|LX)"))), k.enviados)
            << b.comandos().join(u' ').toStdString();
        const E e = b.impressora.Estado();
        ASSERT_FALSE(e.CuponsMemoria.empty());
        EXPECT_FALSE(e.CuponsMemoria.front().Cancelado) << "the coupon sold cancelled";
        EXPECT_LE(e.CRZ, antes.CRZ + 1) << "a second Z";
    }
}

// ---- the program's table loads ------------------------------------------------------------------------------------

// Whoever asks - the program's load of a table, a table's first use (through the component), a counter, the state -
// a read whose answer is garbled is asked again, three times in all and never more (a read inside a read is part of
// it), and then fails with the table left unread.
TEST(VUVuECFLinhaRuim, LeituraGuardadaQuemQuerQuePeca)
{
    struct Caso {
        const char* nome;
        QByteArray leitura;
        std::function<void(TVUVuECF&)> ler;
    };
    const Caso casos[] = {
        {"CarregaAliquotas", "AL", [](TVUVuECF& ecf) { ecf.CarregaAliquotas(); }},
        {"CarregaFormasPagamento", "FP", [](TVUVuECF& ecf) { ecf.CarregaFormasPagamento(); }},
        {"the rates' first use", "AL",
         [](TVUVuECF& ecf) {
             ecf.ECF().DescartarTabela(TVUVuECFClass::TTabelaECF::Aliquotas);
             ecf.Aliquotas();
         }},
        {"Subtotal", "ST", [](TVUVuECF& ecf) { ecf.Subtotal(); }},
        {"Estado", "ES", [](TVUVuECF& ecf) { ecf.Estado(); }},
    };
    for (const Caso& k : casos)
        for (const int vezes : {2, 3}) {
            SCOPED_TRACE(std::string(k.nome) + ", " + std::to_string(vezes) + " garbled");
            TBancadaTeste b;
            b.impressora.LimparComandos();
            for (int i = 0; i < vezes; ++i)
                b.impressora.FalharResposta(R::Ilegivel, k.leitura);
            bool lido = true;
            try {
                k.ler(b.ecf);
            } catch (const EVUVuECFErro&) {
                lido = false;
            }
            EXPECT_EQ(lido, vezes < 3);
            EXPECT_EQ(b.enviados(QString::fromLatin1(k.leitura)), 3) << b.comandos().join(u' ').toStdString();
            EXPECT_TRUE(b.impressora.RoteiroVazio());
            if (!lido && k.leitura == "AL")
                EXPECT_EQ(linharuim::tabelas(b.ecf), QStringLiteral("01=18.00T;02=7.00T;03=5.00S;01=DINHEIRO;02=CARTAO"))
                    << "the table left unread, read again at its next use";
        }
}

// The rates and the payment forms as the program loads them (TDMEcf::ConfigurarECF: the component's CarregaAliquotas
// and CarregaFormasPagamento), the answer to the make's read replaced by garbage: under the make's frame checks -
// the guarded read, whoever asks - a table read from garbage is never kept; the one the driver holds is a clean
// line's, read again.
template <typename Protocolo>
std::unique_ptr<TBancadaECF<Protocolo>> bancadaDeTabelas(int Modelo, const std::function<void(TImpressoraSimulada&)>& Preparar,
                                                         int TimeOut)
{
    auto b = std::make_unique<TBancadaECF<Protocolo>>(Modelo, false, Preparar);
    b->ecf.SetTimeOut(TimeOut);
    b->ecf.SetIntervaloAposComando(0);
    b->ecf.Ativar();
    b->impressora.LimparComandos();
    return b;
}

template <typename Protocolo>
void TabelasDoProgramaNuncaDoLixo(int Modelo, const std::function<void(TImpressoraSimulada&)>& Preparar,
                                  const QByteArray& LeituraAliquotas, const QByteArray& LeituraFormas, int Sementes,
                                  int TimeOut = 3)
{
    QString limpas;
    QByteArray respostas[2];  // the clean answers to both reads
    {
        auto b = bancadaDeTabelas<Protocolo>(Modelo, Preparar, TimeOut);
        b->ecf.CarregaAliquotas();
        b->ecf.CarregaFormasPagamento();
        limpas = linharuim::tabelas(b->ecf);
        const QStringList comandos = b->impressora.Comandos();
        for (int t = 0; t < 2; ++t)
            for (qsizetype i = 0; i < comandos.size(); ++i)
                if (comandos[i].toLatin1().startsWith(t ? LeituraFormas : LeituraAliquotas)) {
                    respostas[t] = b->impressora.Respostas().value(i);
                    break;
                }
    }
    for (int s = 0; s < Sementes; ++s) {
        const unsigned semente = 3301u + unsigned(s) * 7919u;
        SCOPED_TRACE("semente " + std::to_string(semente));
        std::mt19937 g(semente);
        auto b = bancadaDeTabelas<Protocolo>(Modelo, Preparar, TimeOut);
        const bool formas = s % 2 == 1;
        R r;
        r.tipo = R::Lixo;
        r.dados = linharuim::lixo(g);
        r.paraComando = formas ? LeituraFormas : LeituraAliquotas;
        r.forma = linharuim::formaLixo(g);
        r.semente = unsigned(g());
        if (s % 4 >= 2) {
            // The table's own answer with other digits behind a byte of noise: believed by a part, it is a table.
            r.forma = IProtocoloImpressoraSimulada::TFormaLixo::Aleatorio;
            r.dados = QByteArray(1, char(0x7F)) + respostas[formas];
            for (char& c : r.dados)
                if (c >= '0' && c <= '8')
                    ++c;
        }
        b->impressora.Roteiro(r);
        try {
            if (formas)
                b->ecf.CarregaFormasPagamento();
            else
                b->ecf.CarregaAliquotas();
        } catch (const std::exception&) {
            // Read again at its next use.
        }
        EXPECT_TRUE(b->impressora.RoteiroVazio()) << "the garbage never met its read";
        EXPECT_EQ(linharuim::tabelas(b->ecf).toStdString(), limpas.toStdString())
            << "a table kept from garbage: " << b->impressora.Lixos().join(u'|').toStdString();
    }
}

TEST(VUVuECFLinhaRuim, TabelasDoProgramaNuncaDoLixo)
{
    RegistrarDriverECFTeste();
    const auto daruma = [](TProtocoloDarumaSimulado::TFamilia f) {
        return [f](TImpressoraSimulada& i) {
            i.AlterarProtocolo<TProtocoloDarumaSimulado>([&](auto& p) { p.Familia = f; });
        };
    };
    {
        SCOPED_TRACE("impressora de teste");
        TabelasDoProgramaNuncaDoLixo<P>(ecfTeste, {}, "AL", "FP", 8);
    }
    {
        SCOPED_TRACE("Daruma FS-2000");
        TabelasDoProgramaNuncaDoLixo<TProtocoloDarumaSimulado>(ecfDaruma, daruma(TProtocoloDarumaSimulado::FS2000),
                                                              "\x1b\xe7", "\x1b\xea", 8, 8);
    }
    {
        SCOPED_TRACE("Daruma MFD");
        TabelasDoProgramaNuncaDoLixo<TProtocoloDarumaSimulado>(ecfDaruma, daruma(TProtocoloDarumaSimulado::MFD),
                                                              "\x1cR\xc8" "125", "\x1cR\xc8" "126", 8, 8);
    }
    {
        SCOPED_TRACE("Quattro");
        TabelasDoProgramaNuncaDoLixo<TProtocoloQuattroSimulado>(ecfQuattro, {}, "293", "295", 8);
    }
    {
        SCOPED_TRACE("Sweda");
        TabelasDoProgramaNuncaDoLixo<TProtocoloSwedaSimulado>(ecfSweda, {}, "293", "295", 8);
    }
    {
        SCOPED_TRACE("Bematech");
        TabelasDoProgramaNuncaDoLixo<TProtocoloBematechSimulado>(ecfBematech, {}, QByteArray("\x1c#") + char(29),
                                                                QByteArray("\x1c#") + char(49), 8);
    }
}

} // namespace
} // namespace tavoren::test
