#pragma once
// The bad-line table of a make's readings and cancellations, each a script of one step on the runner of
// CupomLinhaRuim.h: the Leitura X, the Redução Z, the cancellation of the open coupon and of the last coupon closed,
// each with its command's answer garbled, cut, lost before the printer acts and lost after it. Every case ends with
// the document done once - the COO moved by one for the X, the closings counter for the Z, the coupon dropped or the
// last one marked cancelled - the command sent once (once more only when the printer had not acted and a read told
// so), or EVUVuECFEstadoIncerto naming what to check with nothing sent again.
//
//   CorrerDocumentosLinhaRuim<TProtocoloICashSimulado>(ecfICash, {}, DocumentosPadrao("510", "72", "29", "2A"));

#include "tests/devices/CupomLinhaRuim.h"

#include <functional>
#include <utility>
#include <vector>

namespace tavoren::test {

struct TDocumentoLinhaRuim {
    const char* Nome;
    TPontoLinha Comando;
    TDesfecho Desfecho = TDesfecho::Conferido;  // after an unclear answer to it
    std::function<void(TVUVuECF&)> Antes;       // what the case does first, on a clean line
    std::function<void(TVUVuECF&)> Executar;
    // The printer's memory before and after the document: done once.
    std::function<void(const TEstadoImpressoraSimulada&, const TEstadoImpressoraSimulada&)> Conferir;
    QString Verificar;  // a piece of the unknown message
    std::function<void(TImpressoraSimulada&)> AntesNaImpressora;  // after `Antes`, on the printer itself
};

namespace linharuim {

inline void cupomVendido(TVUVuECF& ecf, const QString& Aliquota)
{
    ecf.AbreCupom();
    ecf.VendeItem(QStringLiteral("7891"), QStringLiteral("ARROZ"), Aliquota, 2, 10.00, 0, QStringLiteral("UN"),
                  QStringLiteral("$"));
}

} // namespace linharuim

// The X, the Z and both cancellations by the commands' first bytes as the simulated printer lists them; the coupon
// cancelled is one item of 20,00 at `Aliquota`, the last one paid in `Forma`.
inline std::vector<TDocumentoLinhaRuim> DocumentosPadrao(const QByteArray& X, const QByteArray& Z,
                                                         const QByteArray& CancelaAberto, const QByteArray& CancelaUltimo,
                                                         const QString& Aliquota = QStringLiteral("T01"),
                                                         const QString& Forma = QStringLiteral("01"))
{
    using E = TEstadoImpressoraSimulada;
    return {
        {"leitura X", {X}, TDesfecho::Conferido, {}, [](TVUVuECF& ecf) { ecf.LeituraX(); },
         [](const E& a, const E& d) { EXPECT_EQ(d.COO, a.COO + 1) << "one Leitura X"; }},
        {"redução Z", {Z}, TDesfecho::Conferido, {}, [](TVUVuECF& ecf) { ecf.ReducaoZ(); },
         [](const E& a, const E& d) {
             EXPECT_EQ(d.CRZ, a.CRZ + 1) << "one Redução Z";
             EXPECT_EQ(d.ReducoesMemoria.size(), a.ReducoesMemoria.size() + 1);
         }},
        {"cancelamento do cupom aberto", {CancelaAberto}, TDesfecho::Conferido,
         [Aliquota](TVUVuECF& ecf) { linharuim::cupomVendido(ecf, Aliquota); },
         [](TVUVuECF& ecf) { ecf.CancelaCupom(); },
         [](const E&, const E& d) {
             EXPECT_EQ(d.Estado, 'L') << "the coupon left open";
             EXPECT_EQ(d.CuponsFechados, 0);
             EXPECT_TRUE(d.ItensCupom.empty());
         }},
        {"cancelamento do último cupom", {CancelaUltimo}, TDesfecho::Conferido,
         [Aliquota, Forma](TVUVuECF& ecf) {
             linharuim::cupomVendido(ecf, Aliquota);
             ecf.SubtotalizaCupom(0);
             ecf.EfetuaPagamento(Forma, 20.00);
             ecf.FechaCupom();
         },
         [](TVUVuECF& ecf) { ecf.CancelaCupom(); },
         [](const E& a, const E& d) {
             ASSERT_EQ(d.CuponsMemoria.size(), 1u);
             EXPECT_TRUE(d.CuponsMemoria.back().Cancelado) << "the last coupon cancelled";
             EXPECT_EQ(d.COO, a.COO + 1) << "its cancellation printed once";
         }},
    };
}

// The printed fiscal-memory reading of a day (`LeituraMemoriaFiscalPorData`), by the command's first bytes: a
// document of its own, printed once - the COO moved by one and the simulated printer's count of readings
// ("LEITURAS MF") by one, nothing else.
inline TDocumentoLinhaRuim LeituraMemoriaFiscalLinhaRuim(const QByteArray& Comando,
                                                         TDesfecho Desfecho = TDesfecho::Conferido)
{
    using E = TEstadoImpressoraSimulada;
    return {"leitura da memoria fiscal", {Comando}, Desfecho, {},
            [](TVUVuECF& ecf) {
                const QDateTime dia(QDate(2026, 3, 1), QTime());
                ecf.ECF().LeituraMemoriaFiscalPorData(dia, dia, false);
            },
            [](const E& a, const E& d) {
                const auto lidas = [](const E& e) {
                    const auto i = e.Contadores.find(QStringLiteral("LEITURAS MF"));
                    return i == e.Contadores.end() ? 0 : i->second;
                };
                EXPECT_EQ(lidas(d), lidas(a) + 1) << "one reading printed";
                EXPECT_EQ(d.COO, a.COO + 1);
                EXPECT_EQ(d.CRZ, a.CRZ);
                EXPECT_EQ(d.CuponsMemoria.size(), a.CuponsMemoria.size());
            },
            QStringLiteral("se a leitura da memória fiscal foi impressa")};
}

// The fiscal memory's printed readings, by dates (the 1st to the 14th of March 2026) and by reductions (1 to 2), by
// their commands' first bytes: each a document of its own, printed once - the COO moved by one, and the simulated
// printer's count of readings ("LEITURAS MF") by one.
inline std::vector<TDocumentoLinhaRuim> LeiturasMemoriaFiscalLinhaRuim(const QByteArray& PorData, const QByteArray& PorReducao)
{
    using E = TEstadoImpressoraSimulada;
    const auto umaVez = [](const E& a, const E& d) {
        const auto leituras = [](const E& e) {
            const auto i = e.Contadores.find(QStringLiteral("LEITURAS MF"));
            return i == e.Contadores.end() ? 0 : i->second;
        };
        EXPECT_EQ(leituras(d), leituras(a) + 1) << "one reading printed";
        EXPECT_EQ(d.COO, a.COO + 1);
    };
    return {
        {"leitura da memoria fiscal por data", {PorData}, TDesfecho::Conferido, {},
         [](TVUVuECF& ecf) {
             ecf.ECF().LeituraMemoriaFiscalPorData(QDateTime(QDate(2026, 3, 1), QTime()), QDateTime(QDate(2026, 3, 14), QTime()));
         },
         umaVez},
        {"leitura da memoria fiscal por reducao", {PorReducao}, TDesfecho::Conferido, {},
         [](TVUVuECF& ecf) { ecf.ECF().LeituraMemoriaFiscalPorReducao(1, 2); }, umaVez},
    };
}

// The commands of the state correction (CorrigeEstadoErro) by their first bytes: the open coupon's cancellation, the
// management report's closing, the open non-fiscal receipt's cancellation (empty: the make has none) and the Z.
struct TComandosCorrecaoEstado {
    TPontoLinha CancelaCupom, FechaRelatorio, CancelaNaoFiscal, ReducaoZ;
    QString Aliquota = QStringLiteral("T01");
    QString Forma = QStringLiteral("01");
    QString CNF = QStringLiteral("01");
};

// The state correction of each document a printer can be left in, a script of one step each: a coupon left open
// (one item of 20,00) cancelled - no coupon closed; a management report left open (one line) closed, once; a
// non-fiscal receipt left open (10,00 of `CNF`) cancelled; the Z owed from a day before (a coupon closed first) made
// once - never followed by that coupon's cancellation nor by a second Z, whatever became of it.
inline std::vector<TDocumentoLinhaRuim> CorrecoesEstado(const TComandosCorrecaoEstado& k)
{
    using E = TEstadoImpressoraSimulada;
    const auto corrigir = [](TVUVuECF& ecf) { ecf.CorrigeEstadoErro(); };
    std::vector<TDocumentoLinhaRuim> r = {
        {"correcao do cupom aberto", k.CancelaCupom, TDesfecho::Conferido,
         [k](TVUVuECF& ecf) { linharuim::cupomVendido(ecf, k.Aliquota); }, corrigir,
         [](const E& a, const E& d) {
             EXPECT_EQ(d.Estado, 'L') << "the coupon left open";
             EXPECT_EQ(d.CuponsFechados, a.CuponsFechados);
             EXPECT_TRUE(d.ItensCupom.empty());
         }},
        {"correcao do relatorio aberto", k.FechaRelatorio, TDesfecho::Conferido,
         [](TVUVuECF& ecf) {
             ecf.AbreRelatorioGerencial();
             ecf.LinhaRelatorioGerencial(linharuim::kLinhaRelatorio + u'\n');
         },
         corrigir,
         [](const E& a, const E& d) {
             const auto docs = linharuim::novos(a, d);
             ASSERT_EQ(docs.size(), 0u) << "a report opened before";
             ASSERT_FALSE(d.DocumentosMemoria.empty());
             EXPECT_FALSE(d.DocumentosMemoria.back().Aberto) << "the report left open";
             EXPECT_EQ(d.DocumentosMemoria.back().Linhas.join(u'\n').count(linharuim::kLinhaRelatorio), 1);
             EXPECT_EQ(d.Estado, 'L');
         }},
        {"correcao da reducao Z pendente", k.ReducaoZ, TDesfecho::Conferido,
         [k](TVUVuECF& ecf) {
             linharuim::cupomVendido(ecf, k.Aliquota);
             ecf.SubtotalizaCupom(0);
             ecf.EfetuaPagamento(k.Forma, 20.00);
             ecf.FechaCupom();
         },
         corrigir,
         [](const E& a, const E& d) {
             EXPECT_EQ(d.CRZ, a.CRZ + 1) << "one Redução Z";
             EXPECT_EQ(d.ReducoesMemoria.size(), a.ReducoesMemoria.size() + 1);
             ASSERT_EQ(d.CuponsMemoria.size(), a.CuponsMemoria.size());
             EXPECT_FALSE(d.CuponsMemoria.back().Cancelado) << "the last coupon sold cancelled";
         },
         {}, [](TImpressoraSimulada& i) { i.Alterar([](E& e) { e.Estado = 'Z'; }); }},
    };
    if (!k.CancelaNaoFiscal.vazio())
        r.push_back({"correcao do nao fiscal aberto", k.CancelaNaoFiscal, TDesfecho::Conferido,
                     [k](TVUVuECF& ecf) {
                         ecf.AbreNaoFiscal();
                         ecf.RegistraItemNaoFiscal(k.CNF, 10.00);
                     },
                     corrigir,
                     [](const E& a, const E& d) {
                         ASSERT_EQ(linharuim::novos(a, d).size(), 0u) << "a receipt opened before";
                         ASSERT_FALSE(d.DocumentosMemoria.empty());
                         EXPECT_TRUE(d.DocumentosMemoria.back().Cancelado) << "the receipt not cancelled";
                         EXPECT_FALSE(d.DocumentosMemoria.back().Aberto);
                         EXPECT_EQ(d.Estado, 'L');
                     }});
    return r;
}

// A document of the table as a script of one step.
inline TRoteiroLinhaRuim RoteiroDocumento(const TDocumentoLinhaRuim& d)
{
    TRoteiroLinhaRuim r;
    r.Nome = d.Nome;
    r.Antes = d.Antes;
    r.Passos = {TPassoCupom::Documento};
    r.Tabela = {{.Passo = TPassoCupom::Documento, .Comando = d.Comando, .Desfecho = d.Desfecho, .Verificar = d.Verificar}};
    r.Conferir = d.Conferir;
    r.Executar = d.Executar;
    r.AntesNaImpressora = d.AntesNaImpressora;
    return r;
}

namespace linharuim {

// A coupon opened with ARROZ 2 x 10,00 sold (then `Depois`), its `Passos` the script's, to close once at 20,00 with
// the totalling's discount, paid once.
inline TRoteiroLinhaRuim arrozNoCupom(const TCupomLinhaRuim& c, std::string Nome, std::vector<TPassoCupom> Passos,
                                      std::vector<TPassoLinhaRuim> Tabela, std::function<void(TVUVuECF&)> Depois = {})
{
    TRoteiroLinhaRuim r;
    r.Nome = std::move(Nome);
    r.Antes = [c, Depois](TVUVuECF& ecf) {
        ecf.AbreCupom();
        vender(ecf, c, "7891", "ARROZ", 2, 10.00);
        if (Depois)
            Depois(ecf);
    };
    r.Passos = std::move(Passos);
    r.Tabela = std::move(Tabela);
    const double total = std::round((20.00 + c.DescontoSubtotal) * 100) / 100;
    r.Conferir = [total](const E& a, const E& d) {
        EXPECT_EQ(d.Estado, 'L') << "the coupon left open";
        ASSERT_EQ(d.CuponsMemoria.size(), a.CuponsMemoria.size() + 1) << "one coupon closed";
        EXPECT_NEAR(d.CuponsMemoria.back().Total, total, 0.001);
        EXPECT_NEAR(d.CuponsMemoria.back().Pago, total, 0.001) << "the payment once";
    };
    return r;
}

} // namespace linharuim

// ARROZ 2 x 10,00 sold, then (the step `Documento`) a discount of 0,004 on it - less than the cent the subtotal shows -,
// the whole coupon paid in `Forma1` and closed: one coupon of 20,00 paid once, the discount sent once.
inline TRoteiroLinhaRuim DescontoAbaixoDoCentavoLinhaRuim(const TCupomLinhaRuim& c, std::vector<TPassoLinhaRuim> Tabela)
{
    using P = TPassoCupom;
    TRoteiroLinhaRuim r = linharuim::arrozNoCupom(c, "desconto do item abaixo do centavo",
                                                  {P::Documento, P::Totalizacao, P::PagamentoUnico, P::Fechamento},
                                                  std::move(Tabela));
    r.Executar = [](TVUVuECF& ecf) {
        ecf.ECF().DescontoAcrescimoItemAnterior(0.004, QStringLiteral("D"), QStringLiteral("$"), 1);
    };
    return r;
}

// A coupon whose consumer is given after its opening (ARROZ 2 x 10,00 sold first): the closing prints it before it
// closes, a text no read tells - the closing follows whatever became of it. Totalled, paid in `Forma1`, closed: one
// coupon of 20,00 paid once.
inline TRoteiroLinhaRuim ConsumidorNoFechamentoLinhaRuim(const TCupomLinhaRuim& c, std::vector<TPassoLinhaRuim> Tabela)
{
    using P = TPassoCupom;
    return linharuim::arrozNoCupom(c, "consumidor no fechamento", {P::Totalizacao, P::PagamentoUnico, P::Fechamento},
                                   std::move(Tabela), [](TVUVuECF& ecf) {
                                       ecf.ECF().Consumidor().AtribuiConsumidor(QStringLiteral("11122233396"),
                                                                               QStringLiteral("CLIENTE"), {});
                                   });
}

// The last coupon's cancellation asked while its linked receipt is still open (EstornoVinculadoLinhaRuim but for the
// receipt left open): the printer closes it first, never reporting the coupon cancelled when only it closed.
inline TRoteiroLinhaRuim CancelamentoComVinculadoAbertoLinhaRuim(const TCupomLinhaRuim& c,
                                                                 std::vector<TPassoLinhaRuim> Tabela)
{
    TRoteiroLinhaRuim r = EstornoVinculadoLinhaRuim(c, std::move(Tabela));
    r.Nome = "cancelamento do cupom com o vinculado aberto";
    r.Antes = [c](TVUVuECF& ecf) { linharuim::vinculadoDoCupom(ecf, c, false); };
    return r;
}

// A linked receipt's second copy (or, `Reimpressao`, its reprint) after the last coupon's linked receipt: a document
// no read tells, unknown after an unclear answer, sent once; the simulated printers count it in "SEGUNDAS VIAS CCD"
// or "REIMPRESSOES CCD".
inline TRoteiroLinhaRuim CopiaVinculadoLinhaRuim(const TCupomLinhaRuim& c, bool Reimpressao, const TPontoLinha& Comando,
                                                 const QString& Verificar)
{
    TRoteiroLinhaRuim r;
    r.Nome = Reimpressao ? "reimpressao do vinculado" : "segunda via do vinculado";
    r.Antes = [c](TVUVuECF& ecf) { linharuim::vinculadoDoCupom(ecf, c, true); };
    r.Passos = {TPassoCupom::Documento};
    r.Executar = [Reimpressao](TVUVuECF& ecf) {
        if (Reimpressao)
            ecf.ECF().ReimpressaoVinculado();
        else
            ecf.ECF().SegundaViaVinculado();
    };
    r.Tabela = {{.Passo = TPassoCupom::Documento, .Comando = Comando, .Desfecho = TDesfecho::Incerto, .Verificar = Verificar}};
    const QString contador = Reimpressao ? QStringLiteral("REIMPRESSOES CCD") : QStringLiteral("SEGUNDAS VIAS CCD");
    r.Conferir = [contador](const TEstadoImpressoraSimulada& a, const TEstadoImpressoraSimulada& d) {
        const auto n = [&contador](const TEstadoImpressoraSimulada& e) {
            const auto i = e.Contadores.find(contador);
            return i == e.Contadores.end() ? 0 : i->second;
        };
        EXPECT_EQ(n(d), n(a) + 1) << "the copy printed once";
    };
    return r;
}

// The last coupon (2 × 10,00 paid in `Forma1`) with a management report opened after it and one line, then the
// coupon's cancellation asked (the step `Documento`): the report closed once, then the coupon cancelled once - never
// the report left open, nor the coupon reported cancelled untouched.
inline TRoteiroLinhaRuim CancelamentoNoRelatorioLinhaRuim(const TCupomLinhaRuim& c, std::vector<TPassoLinhaRuim> Tabela)
{
    TRoteiroLinhaRuim r;
    r.Nome = "cancelamento do cupom com um relatorio aberto";
    r.Antes = [c](TVUVuECF& ecf) {
        linharuim::cupomPago(ecf, c, c.Forma1);
        ecf.AbreRelatorioGerencial();
        ecf.LinhaRelatorioGerencial(linharuim::kLinhaRelatorio + u'\n');
    };
    r.Passos = {TPassoCupom::Documento};
    r.Executar = [](TVUVuECF& ecf) { ecf.CancelaCupom(); };
    r.Tabela = std::move(Tabela);
    r.Conferir = [](const TEstadoImpressoraSimulada& a, const TEstadoImpressoraSimulada& d) {
        ASSERT_FALSE(d.DocumentosMemoria.empty());
        const auto& relatorio = d.DocumentosMemoria.back();
        EXPECT_EQ(relatorio.Tipo, 'G');
        EXPECT_FALSE(relatorio.Aberto) << "the report left open";
        EXPECT_FALSE(relatorio.Cancelado);
        EXPECT_EQ(relatorio.Linhas.join(u'\n').count(linharuim::kLinhaRelatorio), 1);
        ASSERT_EQ(d.CuponsMemoria.size(), 1u);
        EXPECT_TRUE(d.CuponsMemoria.back().Cancelado) << "the coupon not cancelled";
        EXPECT_EQ(d.COO, a.COO + 1) << "its cancellation printed once";
        EXPECT_EQ(d.Estado, 'L') << "the printer left in a document";
    };
    return r;
}

// A payment the printer refused, then asked again: `Recusa` - the answers the printer gives in place of doing the
// payment, queued before the component's activation - meets the first payment of 20,00 in `Forma1` on a clean line
// (the coupon of ARROZ 2 × 10,00 opened and totalled), which must fail as a refusal; the script's steps are the
// payment asked again and the closing, the coupon ending paid once.
inline std::pair<TCupomLinhaRuim, TRoteiroLinhaRuim> PagamentoDepoisDaRecusaLinhaRuim(
    TCupomLinhaRuim c, std::vector<TImpressoraSimulada::Resposta> Recusa, std::vector<TPassoLinhaRuim> Tabela)
{
    c.PrepararImpressora = [Preparar = c.PrepararImpressora, Recusa](TImpressoraSimulada& i) {
        if (Preparar)
            Preparar(i);
        for (const TImpressoraSimulada::Resposta& r : Recusa)
            i.Roteiro(r);
    };
    TRoteiroLinhaRuim r;
    r.Nome = "pagamento depois de um recusado";
    r.Antes = [c](TVUVuECF& ecf) {
        ecf.AbreCupom();
        linharuim::vender(ecf, c, "7891", "ARROZ", 2, 10.00);
        ecf.SubtotalizaCupom(0);
        try {
            ecf.EfetuaPagamento(c.Forma1, 20.00);
            ADD_FAILURE() << "a payment the printer refused reported done";
        } catch (const EVUVuECFEstadoIncerto& e) {
            ADD_FAILURE() << "a refusal said unknown: " << qPrintable(e.Mensagem());
        } catch (const std::exception&) {
        }
    };
    r.Passos = {TPassoCupom::PagamentoUnico, TPassoCupom::Fechamento};
    r.Tabela = std::move(Tabela);
    r.Conferir = [](const TEstadoImpressoraSimulada& a, const TEstadoImpressoraSimulada& d) {
        ASSERT_EQ(d.CuponsMemoria.size(), a.CuponsMemoria.size() + 1) << "one coupon closed";
        EXPECT_NEAR(d.CuponsMemoria.back().Total, 20.00, 0.001);
        EXPECT_NEAR(d.CuponsMemoria.back().Pago, 20.00, 0.001) << "paid once";
        EXPECT_EQ(d.Estado, 'L');
    };
    return {c, r};
}

template <typename Protocolo>
void CorrerDocumentosLinhaRuim(int Modelo, const std::function<void(TImpressoraSimulada&)>& PrepararImpressora,
                               const std::vector<TDocumentoLinhaRuim>& Documentos)
{
    TCupomLinhaRuim c;
    c.Modelo = Modelo;
    c.PrepararImpressora = PrepararImpressora;
    for (const TDocumentoLinhaRuim& d : Documentos)
        CorrerRoteiroLinhaRuim<Protocolo>(c, RoteiroDocumento(d));
}

} // namespace tavoren::test
