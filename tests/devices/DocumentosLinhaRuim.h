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

// The fiscal memory's printed readings, by dates (the 1st to the 14th of March 2026) and by reductions (1 to 2), by
// their commands' first bytes: each a document of its own, printed once - the COO moved by one and the simulated
// printer's count of readings ("LEITURAS MF") by one, nothing else; `Desfecho` after an unclear answer to either.
inline std::vector<TDocumentoLinhaRuim> LeiturasMemoriaFiscalLinhaRuim(const QByteArray& PorData, const QByteArray& PorReducao,
                                                                       TDesfecho Desfecho = TDesfecho::Conferido)
{
    using E = TEstadoImpressoraSimulada;
    const auto umaVez = [](const E& a, const E& d) {
        const QString leituras = QStringLiteral("LEITURAS MF");
        EXPECT_EQ(d.Contador(leituras), a.Contador(leituras) + 1) << "one reading printed";
        EXPECT_EQ(d.COO, a.COO + 1);
        EXPECT_EQ(d.CRZ, a.CRZ);
        EXPECT_EQ(d.CuponsMemoria.size(), a.CuponsMemoria.size());
    };
    const QString verificar = QStringLiteral("se a leitura da memória fiscal foi impressa");
    return {
        {"leitura da memoria fiscal por data", {PorData}, Desfecho, {},
         [](TVUVuECF& ecf) {
             ecf.ECF().LeituraMemoriaFiscalPorData(QDateTime(QDate(2026, 3, 1), QTime()), QDateTime(QDate(2026, 3, 14), QTime()));
         },
         umaVez, verificar},
        {"leitura da memoria fiscal por reducao", {PorReducao}, Desfecho, {},
         [](TVUVuECF& ecf) { ecf.ECF().LeituraMemoriaFiscalPorReducao(1, 2); }, umaVez, verificar},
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
        EXPECT_EQ(d.Contador(contador), a.Contador(contador) + 1) << "the copy printed once";
    };
    return r;
}

// The document left open when the last coupon's cancellation is asked: a management report of one line, or that
// coupon's own linked receipt of one line.
enum class TDocumentoAberto { Relatorio, Vinculado };

// The last coupon's cancellation asked (the step `Documento`) while a document printed after it is still open: the
// document closed once, then the coupon cancelled once - never the document left open, nor the coupon reported
// cancelled when only the document closed. A linked receipt is the coupon's own (2 × 10,00 paid in
// `FormaVinculado`): reversed as EstornoVinculadoLinhaRuim reverses it; a report follows a coupon paid in `Forma1`.
inline TRoteiroLinhaRuim CancelamentoComDocumentoAbertoLinhaRuim(const TCupomLinhaRuim& c, TDocumentoAberto Aberto,
                                                                 std::vector<TPassoLinhaRuim> Tabela)
{
    if (Aberto == TDocumentoAberto::Vinculado) {
        TRoteiroLinhaRuim r = EstornoVinculadoLinhaRuim(c, std::move(Tabela));
        r.Nome = "cancelamento do cupom com o vinculado aberto";
        r.Antes = [c](TVUVuECF& ecf) { linharuim::vinculadoDoCupom(ecf, c, false); };
        const auto estorno = r.Conferir;
        r.Conferir = [estorno](const TEstadoImpressoraSimulada& a, const TEstadoImpressoraSimulada& d) {
            estorno(a, d);
            const auto aberto = a.DocumentosMemoria.empty() ? nullptr : &a.DocumentosMemoria.back();
            ASSERT_TRUE(aberto && aberto->Tipo == 'V' && aberto->Aberto) << "no linked receipt open before";
            ASSERT_GE(d.DocumentosMemoria.size(), a.DocumentosMemoria.size());
            const auto& vinculado = d.DocumentosMemoria[a.DocumentosMemoria.size() - 1];
            EXPECT_FALSE(vinculado.Aberto) << "the linked receipt left open";
            EXPECT_EQ(vinculado.Linhas.join(u'\n').count(linharuim::kLinhaVinculado), 1);
        };
        return r;
    }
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
