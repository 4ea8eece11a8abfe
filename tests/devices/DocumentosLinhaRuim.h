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

// The printed fiscal-memory reading of a fortnight (`LeituraMemoriaFiscalPorData`), by the command's first bytes: a
// document of its own, printed once - the COO moved by one, nothing else.
inline TDocumentoLinhaRuim LeituraMemoriaFiscalLinhaRuim(const QByteArray& Comando,
                                                         TDesfecho Desfecho = TDesfecho::Conferido)
{
    using E = TEstadoImpressoraSimulada;
    return {"leitura da memoria fiscal", {Comando}, Desfecho, {},
            [](TVUVuECF& ecf) {
                ecf.ECF().LeituraMemoriaFiscalPorData(QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
                                                      QDateTime(QDate(2026, 3, 15), QTime(0, 0)));
            },
            [](const E& a, const E& d) {
                EXPECT_EQ(d.COO, a.COO + 1) << "one fiscal-memory reading";
                EXPECT_EQ(d.CRZ, a.CRZ);
                EXPECT_EQ(d.CuponsMemoria.size(), a.CuponsMemoria.size());
            },
            QStringLiteral("se a leitura da memória fiscal foi impressa")};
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
