// The Urano driver through the fiscal printer component on the simulated Urano printer of a pseudo-terminal: the
// status character and its texts, the state letters, the item and subtotal fields, the reports in blocks of 480
// bytes, the registers and the serial fiscal-memory reading that arrives in pieces, however slowly.

#include "devices/urano/VUVuECFUrano.h"
#include "tests/devices/CupomLinhaRuim.h"
#include "tests/devices/DocumentosLinhaRuim.h"
#include "tests/devices/BancadaECF.h"
#include "tests/support/FalhaTeste.h"
#include "tests/support/UranoSimulada.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tavoren::test {
namespace {

using P = TProtocoloUranoSimulado;
using Bancada = TBancadaECF<P>;

TVUVuECFUrano& drv(Bancada& b) { return b.driver<TVUVuECFUrano>(); }

TEST(VUVuECFUrano, ProtocoloEOperacoes)
{
    struct Caso {
        const char* nome;
        std::function<void(Bancada&)> corpo;
    };
    auto item = [](Bancada& b, double qtd, double preco) {
        b.impressora.LimparComandos();
        drv(b).VendeItem(QStringLiteral("7891"), QStringLiteral("ARROZ"), QStringLiteral("T01"), qtd, preco, 0,
                         QStringLiteral("UN"), QStringLiteral("%"), QStringLiteral("D"), 0);
        return b.comandos(QStringLiteral("01")).value(0);
    };
    const Caso casos[] = {
        {"a whole quantity with mark 0, a fraction with mark 2",
         [&](Bancada& b) {
             b.ecf.AbreCupom();
             QString c = item(b, 2, 1.5);
             EXPECT_EQ(c.mid(81, 16), QStringLiteral("0000002000000150"));
             EXPECT_EQ(c.mid(97), QStringLiteral("T01UN0XXXXX"));
             c = item(b, 0.75, 2);
             EXPECT_EQ(c.mid(81, 16), QStringLiteral("000,750000002000"));
             EXPECT_EQ(c.mid(102, 1), QStringLiteral("2"));
         }},
        {"a coupon whose header is already printed opens: that refusal is passed over",
         [](Bancada& b) {
             b.impressora.Responder("I");
             EXPECT_NO_THROW(drv(b).AbreCupom());
             b.impressora.Responder("5");
             EXPECT_NE(MensagemFalha([&] { drv(b).AbreCupom(); }), QString()) << "any other refusal stops it";
         }},
        {"a subtotal of -2.5 and of 0",
         [](Bancada& b) {
             b.ecf.AbreCupom();
             b.ecf.ECF().SubtotalizaCupom(-2.5);
             b.ecf.ECF().SubtotalizaCupom(0);
             EXPECT_EQ(b.comandos().filter(QRegularExpression(QStringLiteral("^(090|100)"))),
                       QStringList({QStringLiteral("100") + QString(10, u' ') + "0000000250XXXXX"}));
         }},
        {"! is done; an empty answer is no answer",
         [](Bancada& b) {
             b.ecf.ECF().AbreGaveta();
             b.impressora.Roteiro({TImpressoraSimulada::Resposta::Partes, {}, 0, {}, "19", {{QByteArray(1, '\0'), 0}}});
             EXPECT_EQ(MensagemFalha([&] { b.ecf.ECF().AbreGaveta(); }),
                       QStringLiteral("Erro retornado pela Impressora: Urano\n\nNenhuma resposta do ECF"));
             b.impressora.Responder("W");
             b.ecf.ECF().AbreGaveta();
             EXPECT_EQ(b.semPapel, 1);
         }},
        {"the state letters y and ~",
         [](Bancada& b) {
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Estado = 'P'; });
             EXPECT_EQ(b.ecf.Estado(), estPagamento);
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Estado = 'R'; });
             EXPECT_EQ(b.ecf.Estado(), estRelatorio);
         }},
        {"25 report lines go in three commands of 480 bytes",
         [](Bancada& b) {
             QStringList l;
             for (int i = 1; i <= 25; ++i)
                 l << QStringLiteral("LINHA %1").arg(i);
             b.ecf.ECF().LinhaRelatorioGerencial(l.join(u'\n'));
             const QStringList c = b.comandos(QStringLiteral("06"));
             ASSERT_EQ(c.size(), 3);
             for (const QString& x : c)
                 EXPECT_EQ(x.size(), 2 + 480 + 5);
             EXPECT_TRUE(c[2].mid(2, 5 * 48).startsWith(QStringLiteral("LINHA 21")));
             EXPECT_EQ(c[2][2 + 5 * 48].unicode(), 0);
         }},
        {"the rates' totals from registers 06 and 07",
         [](Bancada& b) {
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) {
                 e.Aliquotas = QStringLiteral("01T18.00;02T07.00");
                 e.Totais[QStringLiteral("01")] = 12.5;
                 e.Totais[QStringLiteral("02")] = 3;
             });
             b.ecf.ECF().CarregaAliquotas();
             b.impressora.LimparComandos();
             b.ecf.ECF().LerTotaisAliquota();
             EXPECT_EQ(b.comandos(QStringLiteral("24")), QStringList({"2406XXXXX", "2407XXXXX"}));
             EXPECT_DOUBLE_EQ((*b.ecf.ECF().Aliquotas())[0]->Total, 12.5);
         }},
        {"a long serial reading arriving in pieces is read whole",
         [](Bancada& b) {
             QStringList l;
             b.ecf.ECF().LeituraMemoriaFiscalSerialPorData(QDateTime(QDate(2026, 3, 1), QTime()),
                                                          QDateTime(QDate(2026, 3, 31), QTime()), l);
             EXPECT_TRUE(l.contains(QStringLiteral("FIM"))) << l.join(u'|').toStdString();
             EXPECT_EQ(l.value(0), QStringLiteral("LEITURA DA MEMORIA FISCAL"));
         }},
        {"a slow printer's reading, a piece every 1.5 s, is read whole up to its last line",
         [](Bancada& b) {
             b.protocolo([](P& p) { p.PausaPedacoMs = 1500; });
             QStringList l;
             b.ecf.ECF().LeituraMemoriaFiscalSerialPorData(QDateTime(QDate(2026, 3, 1), QTime()),
                                                          QDateTime(QDate(2026, 3, 2), QTime()), l);
             EXPECT_EQ(l.join(u'|'), QStringLiteral("LEITURA DA MEMORIA FISCAL|CRZ 0001 15/03/26|CRZ 0002 16/03/26|FIM|"));
         }},
        {"registers",
         [](Bancada& b) {
             EXPECT_EQ(b.ecf.NumVersao(), QStringLiteral("01.00"));
             EXPECT_EQ(b.ecf.DataHora(), QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
             EXPECT_EQ(b.ecf.NumCupom(), QStringLiteral("000100"));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Bancada b(ecfUrano);
        c.corpo(b);
    }
}

TEST(VUVuECFUrano, CupomInteiro)
{
    Bancada b(ecfUrano);
    b.abrirCupomDeDoisItens();
    EXPECT_EQ(b.ecf.Estado(), estVenda);
    b.ecf.SubtotalizaCupom(-0.3);
    b.ecf.EfetuaPagamento(QStringLiteral("00"), 30);
    EXPECT_DOUBLE_EQ(b.ecf.TotalPago(), 30);
    b.ecf.FechaCupom(QStringLiteral("OBRIGADO"));
    EXPECT_EQ(b.ecf.Estado(), estLivre);
    const TEstadoImpressoraSimulada e = b.impressora.Estado();
    EXPECT_EQ(e.CuponsFechados, 1);
    EXPECT_NEAR(e.GrandeTotal, 28, 0.001);
}

// A whole coupon on a bad line: the answer has no check of its own, so a status character no printer sends is an
// unclear answer, never a refusal. A sale, an item's cancellation and the totalling are told by the subtotal
// (register 00) read before them, a payment by its form's day total (registers 52 on), the opening and closing by
// the state character. The faults of the steps `Passos` only: each case waits out the printer's own time-outs, so
// the table runs in three parts side by side.
std::vector<TPassoLinhaRuim> CupomUrano()
{
    using C = TPassoCupom;
    const TPontoLinha subtotal{"2400"};
    return {
        {.Passo = C::Abertura, .Comando = {"00"}},
        {.Passo = C::Venda1, .Comando = {"01"}, .Leitura = subtotal},
        {.Passo = C::Venda2, .Comando = {"01"}, .Leitura = subtotal},
        {.Passo = C::CancelamentoItem, .Comando = {"02"}, .Leitura = subtotal},
        {.Passo = C::Venda3, .Comando = {"01"}, .Leitura = subtotal},
        {.Passo = C::Totalizacao, .Comando = {"100"}, .Leitura = subtotal},
        {.Passo = C::Pagamento1, .Comando = {"04"}, .Leitura = {"2452"}},
        {.Passo = C::Pagamento2, .Comando = {"04"}, .Leitura = {"2453"}},
        {.Passo = C::Fechamento, .Comando = {"050"}},
        // The rates and the payment forms the first sale and the first payment read.
        {.Passo = C::Venda1, .Leitura = {"2434"}},
        {.Passo = C::Pagamento1, .Leitura = {"2442"}},
        {.Passo = C::Fechamento, .Comando = {"170"}, .Desfecho = TDesfecho::Feito},
    };
}

TCupomLinhaRuim LinhaRuimUrano();

void CupomNaLinhaRuim(std::initializer_list<TPassoCupom> Passos)
{
    TCupomLinhaRuim c = LinhaRuimUrano();
    c.Passos = CupomUrano();
    std::erase_if(c.Passos, [&](const TPassoLinhaRuim& t) { return std::find(Passos.begin(), Passos.end(), t.Passo) == Passos.end(); });
    CorrerCupomLinhaRuim<P>(c);
}

TEST(VUVuECFUrano, CupomNaLinhaRuimAberturaEVendas)
{
    CupomNaLinhaRuim({TPassoCupom::Abertura, TPassoCupom::Venda1, TPassoCupom::Venda2});
}

TEST(VUVuECFUrano, CupomNaLinhaRuimCancelamentoETotalizacao)
{
    CupomNaLinhaRuim({TPassoCupom::CancelamentoItem, TPassoCupom::Venda3, TPassoCupom::Totalizacao});
}

TEST(VUVuECFUrano, CupomNaLinhaRuimPagamentosEFechamento)
{
    CupomNaLinhaRuim({TPassoCupom::Pagamento1, TPassoCupom::Pagamento2, TPassoCupom::Fechamento});
}

// The readings by the COO (register 18) and the closings counter (register 24) read before them, the open coupon's
// cancellation by the state character, the last coupon's by the COO its cancellation takes.
TEST(VUVuECFUrano, DocumentosNaLinhaRuim)
{
    CorrerDocumentosLinhaRuim<P>(ecfUrano, {}, DocumentosPadrao("110", "111", "07", "081", QStringLiteral("T01"), QStringLiteral("00")));
}

TCupomLinhaRuim LinhaRuimUrano()
{
    TCupomLinhaRuim c;
    c.Modelo = ecfUrano;
    c.Forma1 = QStringLiteral("00");
    c.Forma2 = QStringLiteral("01");
    c.FormaVinculado = QStringLiteral("01");
    c.DescontoSubtotal = -1.50;
    return c;
}

// The closing's observation ("170"): a text no read tells, never sent again; the closing follows all the same.
TPassoLinhaRuim Observacao(TPassoCupom p) { return {.Passo = p, .Comando = {"170"}, .Desfecho = TDesfecho::Feito}; }

// The other documents: an item's discount ("030") by the subtotal; a linked receipt opened by the state (in the
// document, then free) and closed the same way, a report opened by its first line; each group of lines ("06")
// unknown; the non-fiscal receipt's item by its subtotal, its payment by its form's day total, its closing by the
// state; the withdrawal and the supply are such a receipt in one step.
std::vector<TRoteiroLinhaRuim> DocumentosUrano(const TCupomLinhaRuim& c)
{
    using C = TPassoCupom;
    using D = TDesfecho;
    const TPontoLinha subtotal{"2400"};
    std::vector<TRoteiroLinhaRuim> r;
    r.push_back(VendaComDescontoLinhaRuim(c, false, {
        {.Passo = C::Abertura, .Comando = {"00"}},
        {.Passo = C::VendaComDesconto, .Comando = {"01"}, .Leitura = subtotal},
        {.Passo = C::VendaComDesconto, .Comando = {"030"}, .Leitura = {"2400", 2}},
        {.Passo = C::Totalizacao, .Comando = {"100"}, .Leitura = subtotal},
        {.Passo = C::PagamentoUnico, .Comando = {"04"}, .Leitura = {"2452"}},
        {.Passo = C::Fechamento, .Comando = {"050"}},
        Observacao(C::Fechamento),
    }));
    r.push_back(VinculadoLinhaRuim(c, {
        {.Passo = C::AberturaVinculado, .Comando = {"4400"}},
        {.Passo = C::LinhaVinculado, .Comando = {"06"}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("se a linha \"COMPROVANTE DO CARTAO\" foi impressa")},
        {.Passo = C::FechamentoRelatorio, .Comando = {"12"}},
    }));
    r.push_back(RelatorioLinhaRuim({
        {.Passo = C::LinhaRelatorio, .Comando = {"06"}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("se a linha \"RELATORIO DO CAIXA\" foi impressa")},
        {.Passo = C::FechamentoRelatorio, .Comando = {"12"}},
    }));
    r.push_back(NaoFiscalLinhaRuim(c, {
        {.Passo = C::ItemNaoFiscal, .Comando = {"41"}, .Leitura = subtotal},
        {.Passo = C::PagamentoNaoFiscal, .Comando = {"04"}, .Leitura = {"2452"}},
        {.Passo = C::FechamentoNaoFiscal, .Comando = {"050"}},
        Observacao(C::FechamentoNaoFiscal),
    }, QStringLiteral("SUPRIMENTO")));
    for (const bool suprimento : {false, true}) {
        const C p = suprimento ? C::Suprimento : C::Sangria;
        r.push_back(CaixaLinhaRuim(suprimento, {
            {.Passo = p, .Comando = {"41"}, .Leitura = subtotal},
            {.Passo = p, .Comando = {"04"}, .Leitura = {"2452"}},
            {.Passo = p, .Comando = {"050"}},
            Observacao(p),
        }));
    }
    return r;
}

// Each document in a test of its own: every case waits out the printer's own time-outs.
void DocumentoNaLinhaRuim(std::size_t Indice)
{
    const TCupomLinhaRuim c = LinhaRuimUrano();
    CorrerRoteirosLinhaRuim<P>(c, DocumentosUrano(c), Indice, Indice + 1);
}

TEST(VUVuECFUrano, VendaComDescontoNaLinhaRuim) { DocumentoNaLinhaRuim(0); }
TEST(VUVuECFUrano, VinculadoNaLinhaRuim) { DocumentoNaLinhaRuim(1); }
TEST(VUVuECFUrano, RelatorioNaLinhaRuim) { DocumentoNaLinhaRuim(2); }
TEST(VUVuECFUrano, NaoFiscalNaLinhaRuim) { DocumentoNaLinhaRuim(3); }
TEST(VUVuECFUrano, SangriaNaLinhaRuim) { DocumentoNaLinhaRuim(4); }
TEST(VUVuECFUrano, SuprimentoNaLinhaRuim) { DocumentoNaLinhaRuim(5); }

// The fiscal memory's printed readings by the COO they take (a day and a reduction, each waiting its time-out when
// its answer is lost); a coupon's cancellation asked with a report open, the report closed by the state and then the
// last coupon cancelled by its COO; a payment the printer refused, asked again, by its form's day total.
TEST(VUVuECFUrano, LeiturasCancelamentoNoRelatorioEPagamentoRecusadoNaLinhaRuim)
{
    using C = TPassoCupom;
    TCupomLinhaRuim c = LinhaRuimUrano();
    c.PrepararComponente = RelogioMaisRapido(100);
    for (const TDocumentoLinhaRuim& d : LeiturasMemoriaFiscalLinhaRuim("160", "161"))
        CorrerRoteiroLinhaRuim<P>(c, RoteiroDocumento(d));
    CorrerRoteiroLinhaRuim<P>(c, CancelamentoComDocumentoAbertoLinhaRuim(
                                     c, TDocumentoAberto::Relatorio,
                                     {{.Passo = C::Documento, .Comando = {"12"}},
                                      {.Passo = C::Documento, .Comando = {"081"}, .Leitura = {"2418"}}}));
    CorrerRoteiroLinhaRuim<P>(c, PagamentoAposFalhaLinhaRuim(c,
                                                             {{.Passo = C::PagamentoUnico, .Comando = {"04"}, .Leitura = {"2452"}},
                                                              {.Passo = C::Fechamento, .Comando = {"050"}}},
                                                             {{TImpressoraSimulada::Resposta::NAK, {}, 0, {}, "04"}}));
}

// The state correction of each document a printer can be left in: the coupon and the non-fiscal receipt left open
// cancelled ("07") by the state, the report closed by the state, the Z owed made once by the CRZ.
TEST(VUVuECFUrano, CorrecaoDeEstadoNaLinhaRuim)
{
    TCupomLinhaRuim c = LinhaRuimUrano();
    c.PrepararComponente = RelogioMaisRapido(30);
    for (const TDocumentoLinhaRuim& d : CorrecoesEstado({.CancelaCupom = {"07"}, .FechaRelatorio = {"12"}, .CancelaNaoFiscal = {"07"},
                                                         .ReducaoZ = {"111"}, .Forma = c.Forma1}))
        CorrerRoteiroLinhaRuim<P>(c, RoteiroDocumento(d));
}

// The state a conference reads before a report's closing is one of the printer's own characters: a byte that is
// none, whatever the line made of it, is read again, never taken as "no report open" - the report is closed.
TEST(VUVuECFUrano, EstadoIlegivelNuncaPulaOFechamento)
{
    TBancadaECF<P> b(ecfUrano);
    b.ecf.SetIntervaloAposComando(0);
    b.ecf.LinhaRelatorioGerencial(QStringLiteral("RELATORIO DO CAIXA\n"));
    // The driver, knowing the report its line opened, closes it without asking.
    b.ecf.FechaRelatorio();
    EXPECT_EQ(b.impressora.Estado().Estado, 'L');
    // A report it did not open (a program started again) is asked for: a garbled state is asked again.
    b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Estado = 'R'; });
    b.impressora.Roteiro({TImpressoraSimulada::Resposta::Partes, {}, 0, {}, "23", {{"\xd8", 0}}});
    b.ecf.FechaRelatorio();
    EXPECT_EQ(b.impressora.Estado().Estado, 'L') << "the report left open";
    EXPECT_EQ(b.comandos(QStringLiteral("12")).size(), 2);
}

// Random garbage in place of the answers of the coupon's and the documents' memory commands and table reads: the
// answer has no check of its own, so it holds only at its length, with a status character the printer sends. The
// scripts of more than one step only (a run meets garbage once a step), in two tests side by side, since every
// command waits its 300 ms: some three hundred answers in all.
TEST(VUVuECFUrano, LixoNaLinhaCupom)
{
    TCupomLinhaRuim c = LinhaRuimUrano();
    c.Passos = CupomUrano();
    const std::vector<TRoteiroLinhaRuim> roteiros = RoteirosDoLixo(c, {}, {.SemTextos = true});
    // Every command waits its 300 ms, each table register is read twice: the devices' clock runs faster here.
    c.PrepararComponente = RelogioMaisRapido(30);
    CorrerLixoLinhaRuim<P>(c, roteiros, {.Voltas = 60, .Respostas = 200});
}

// The readings (X, Z, the fiscal memory's), both cancellations and the cancellation with a report open, one step
// each, their garbage in a test of their own.
TEST(VUVuECFUrano, LixoNaLinhaLeiturasECancelamentos)
{
    TCupomLinhaRuim c = LinhaRuimUrano();
    std::vector<TRoteiroLinhaRuim> r;
    std::vector<TDocumentoLinhaRuim> documentos = DocumentosPadrao("110", "111", "07", "081", QStringLiteral("T01"), QStringLiteral("00"));
    for (const TDocumentoLinhaRuim& d : LeiturasMemoriaFiscalLinhaRuim("160", "161"))
        documentos.push_back(d);
    for (const TDocumentoLinhaRuim& d : documentos) {
        r.push_back(RoteiroDocumento(d));
        const QByteArray k = d.Comando.Inicio;
        r.back().Tabela[0].Leitura = k == "111" ? TPontoLinha{"2424"} : k == "07" ? TPontoLinha{"23"} : TPontoLinha{"2418"};
    }
    r.push_back(CancelamentoComDocumentoAbertoLinhaRuim(c, TDocumentoAberto::Relatorio,
                                                        {{.Passo = TPassoCupom::Documento, .Comando = {"12"}},
                                                         {.Passo = TPassoCupom::Documento, .Comando = {"081"}, .Leitura = {"2418"}}}));
    // The readings wait out time-outs of minutes: the devices' clock runs faster here.
    c.PrepararComponente = RelogioMaisRapido(60);
    CorrerLixoLinhaRuim<P>(c, RoteirosDoLixo(c, std::move(r), {.Cupom = false}), {.Semente = 2771, .Voltas = 25, .Respostas = 120});
}

TEST(VUVuECFUrano, LixoNaLinhaDocumentos)
{
    TCupomLinhaRuim c = LinhaRuimUrano();
    const std::vector<TRoteiroLinhaRuim> roteiros = RoteirosDoLixo(c, DocumentosUrano(c), {.Cupom = false, .SemTextos = true});
    c.PrepararComponente = RelogioMaisRapido(30);
    CorrerLixoLinhaRuim<P>(c, roteiros, {.Semente = 2770, .Voltas = 16, .Respostas = 100});
}

} // namespace
} // namespace tavoren::test
