#pragma once
// The bad-line tables of a fiscal printer make, on the make's bench (BancadaECF.h). A script (`TRoteiroLinhaRuim`)
// is a run of steps - the whole coupon (the opening, three sales with the second one's item cancelled where the make
// cancels items, the totalling, two payments, the closing), or one of the other documents the builders below give:
// a sale with an item discount, a non-fiscal receipt, a linked receipt, a management report, the withdrawal and the
// supply, the readings, the cancellations - run once clean and then once per case, each case a fresh bench with one
// fault on the line: the answer to one step's command that changes the memory garbled, cut, lost before the printer
// acts or lost after it acts; and the same for the read the step makes before that command and for the request for
// its answer after it, where the protocol has them. Every case ends with the printer's memory holding each document,
// item and payment once (the script's own check). A step the driver tells is reported done (and sent once more when
// the printer had not acted); a step no read tells raises EVUVuECFEstadoIncerto naming what to check, with nothing
// sent again, and the case then does what the operator would: repeats the step when the printer had not acted.
//
//   TCupomLinhaRuim c;
//   c.Modelo = ecfNCR;
//   c.Passos = {{.Passo = TPassoCupom::Abertura, .Comando = {"21:"}, .Desfecho = TDesfecho::Conferido,
//                .Pedido = {"ENQ"}}, ...};
//   CorrerCupomLinhaRuim<TProtocoloNCRSimulado>(c);
//   CorrerRoteiroLinhaRuim<TProtocoloNCRSimulado>(c, NaoFiscalLinhaRuim(c, {{.Passo = ..., .Comando = {...}}}));
//
// CorrerLixoLinhaRuim (below) puts answers of random bytes, from a seed, in place of the answers of the same places.

#include "devices/devicelayer/VUVuDevice.h"
#include "tests/devices/BancadaECF.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace tavoren::test {

// What the driver makes of a step whose answer was unclear.
enum class TDesfecho {
    Feito,      // asked again or read back: reported done, its command sent once
    Conferido,  // read back: done when the printer acted; sent once more when it had not
    Incerto,    // nothing tells: EVUVuECFEstadoIncerto, its command sent once
    // nothing tells, inside the component's whole non-fiscal receipt before its payment: the receipt cancelled and
    // EVUVuECFDocumentoCancelado said (nothing to check), its command sent once; the operator makes it again
    Cancelado,
};

// The steps of the scripts. The coupon: 2 × 10,00 (ARROZ), 1 × 5,00 (CAFE, then cancelled as item 2), 1 × 8,50
// (FEIJAO); the totalling with the coupon's `DescontoSubtotal`; 20,00 in `Forma1` and the rest in `Forma2`; the
// closing. The other documents: ARROZ sold with `DescontoItem` off and that discount cancelled, the whole coupon paid
// in `Forma1` (`PagamentoUnico`); the non-fiscal receipt of 10,00 of the kind `CNF` paid in `Forma1`; the linked
// receipt of the last coupon's `FormaVinculado` and one line; the management report and one line; the closing of
// either; the withdrawal and the supply of 10,00; the readings; the cancellation of the coupon (open or the last).
// `Documento` is the one step of a script given as a function (DocumentosLinhaRuim.h).
enum class TPassoCupom {
    Abertura, Venda1, Venda2, CancelamentoItem, Venda3, Totalizacao, Pagamento1, Pagamento2, Fechamento,
    VendaComDesconto, CancelamentoDescontoItem, PagamentoUnico,
    AberturaNaoFiscal, ItemNaoFiscal, TotalizacaoNaoFiscal, PagamentoNaoFiscal, FechamentoNaoFiscal,
    AberturaVinculado, LinhaVinculado, AberturaRelatorio, LinhaRelatorio, FechamentoRelatorio,
    Sangria, Suprimento, LeituraX, ReducaoZ, CancelamentoCupom, Documento
};

// A place on the line: the `Ordem`-th command of the step whose bytes (as the simulated printer lists them) start
// with `Inicio`; for the request for an answer, counted from the step's command on.
struct TPontoLinha {
    QByteArray Inicio;
    int Ordem = 1;
    bool vazio() const { return Inicio.isEmpty(); }
};

// One command of a step in the table (a step that sends two memory commands has two): where its faults go and what
// the driver must make of them. An entry without a command names one more read of its step (a table the step loads
// first, as the rates before the first sale and the payment forms before the first payment).
struct TPassoLinhaRuim {
    TPassoCupom Passo;
    TPontoLinha Comando;                         // the command that changes the memory
    TDesfecho Desfecho = TDesfecho::Conferido;   // ... after an unclear answer to it
    TPontoLinha Leitura;                         // the read before it (empty: none)
    TPontoLinha Pedido;                          // the request for its answer after it (empty: none)
    TDesfecho DesfechoPedido = TDesfecho::Feito; // ... after an unclear answer to the request
    QString Verificar;                           // a piece of the unknown message
    // A text the driver sends once per document whatever became of it (the coupon's consumer and observation):
    // the operator, told to check it, asks for the step again whether or not the printer had acted.
    bool RepetirIncerto = false;
};

struct TCupomLinhaRuim {
    int Modelo = 0;
    // Before the component's activation: the printer's protocol and state, the component's settings.
    std::function<void(TImpressoraSimulada&)> PrepararImpressora;
    std::function<void(TVUVuECF&)> PrepararComponente;
    QString Aliquota = QStringLiteral("T01");
    QString Forma1 = QStringLiteral("01"), Forma2 = QStringLiteral("02");
    double DescontoSubtotal = 0;  // below 0 a discount
    bool CancelaItem = true;      // false: the make cancels no item, and CAFE is not sold
    // The printer answers a frame it gets again (the same sequence) without doing it twice: a command is counted once
    // per distinct frame.
    bool QuadroRepetidoUmaVez = false;
    std::vector<TPassoLinhaRuim> Passos;
    // The other documents: the item's discount (in money), the non-fiscal receipt's kind, the form of the coupon a
    // linked receipt follows (one that allows it), the withdrawal's and the supply's receipt and form descriptions.
    double DescontoItem = 1.50;
    QString CNF = QStringLiteral("01");
    QString FormaVinculado = QStringLiteral("02");
    QString DescricaoSangria = QStringLiteral("SANGRIA"), DescricaoSuprimento = QStringLiteral("SUPRIMENTO");
    QString DescricaoFormaCaixa = QStringLiteral("DINHEIRO");
    // Each fault of the bad-line tables put on the line this many times in a row: a protocol whose exchange sends
    // the same frame again by itself reads the printer back only after its last sending is unclear too.
    int Repeticoes = 1;
};

using TEstadoLinhaRuim = TEstadoImpressoraSimulada;

// A script: what it does first on a clean line, its steps (`Executar` in place of the step's own action, for
// `Documento`), the places of its faults, and the printer's memory it must leave, against the memory before it.
struct TRoteiroLinhaRuim {
    std::string Nome;
    std::function<void(TVUVuECF&)> Antes;
    std::vector<TPassoCupom> Passos;
    std::vector<TPassoLinhaRuim> Tabela;
    std::function<void(const TEstadoLinhaRuim& Antes, const TEstadoLinhaRuim& Depois)> Conferir;
    std::function<void(TVUVuECF&)> Executar;
    // After `Antes`, on the printer itself (the day's closing owed from a day before).
    std::function<void(TImpressoraSimulada&)> AntesNaImpressora;
    // Before `Antes`, on the printer itself (answers the printer gives to what `Antes` sends).
    std::function<void(TImpressoraSimulada&)> PrepararImpressora;
};

inline const char* NomePassoCupom(TPassoCupom p)
{
    static const char* const nomes[] = {
        "abertura", "venda 1", "venda 2", "cancelamento do item", "venda 3", "totalizacao", "pagamento 1",
        "pagamento 2", "fechamento", "venda com desconto", "cancelamento do desconto do item", "pagamento unico",
        "abertura do nao fiscal", "item nao fiscal", "totalizacao do nao fiscal", "pagamento do nao fiscal",
        "fechamento do nao fiscal", "abertura do vinculado", "linha do vinculado", "abertura do relatorio",
        "linha do relatorio", "fechamento do relatorio", "sangria", "suprimento", "leitura X", "reducao Z",
        "cancelamento do cupom", "documento"};
    return nomes[int(p)];
}

namespace linharuim {

using R = TImpressoraSimulada::Resposta;
using E = TEstadoLinhaRuim;

struct Falha {
    R::Tipo tipo;
    const char* nome;
};
inline const Falha kFalhas[] = {
    {R::Ilegivel, "ilegivel"}, {R::Cortada, "cortada"}, {R::Silencio, "perdida antes"}, {R::Perdida, "perdida depois"}};
// A read or a request for an answer changes nothing: lost before or after the printer answers is the same to it.
inline const Falha kFalhasLeitura[] = {{R::Ilegivel, "ilegivel"}, {R::Cortada, "cortada"}, {R::Perdida, "perdida"}};

enum Local { Comando, Leitura, Pedido };
inline const char* kLocais[] = {"comando", "leitura antes", "pedido da resposta"};

inline double total(const TCupomLinhaRuim& c) { return std::round((28.50 + c.DescontoSubtotal) * 100) / 100; }
// The line of the linked receipt and of the report.
inline const QString kLinhaVinculado = QStringLiteral("COMPROVANTE DO CARTAO");
inline const QString kLinhaRelatorio = QStringLiteral("RELATORIO DO CAIXA");

inline void vender(TVUVuECF& ecf, const TCupomLinhaRuim& c, const char* Codigo, const char* Descricao, double Qtd,
                   double Preco, double Desconto = 0)
{
    ecf.VendeItem(QLatin1String(Codigo), QLatin1String(Descricao), c.Aliquota, Qtd, Preco, Desconto,
                  QStringLiteral("UN"), QStringLiteral("$"));
}

inline void executar(TVUVuECF& ecf, const TCupomLinhaRuim& c, TPassoCupom p)
{
    switch (p) {
    case TPassoCupom::Abertura: ecf.AbreCupom(); break;
    case TPassoCupom::Venda1: vender(ecf, c, "7891", "ARROZ", 2, 10.00); break;
    case TPassoCupom::Venda2: vender(ecf, c, "7893", "CAFE", 1, 5.00); break;
    case TPassoCupom::CancelamentoItem: ecf.ECF().CancelaItemVendido(2); break;
    case TPassoCupom::Venda3: vender(ecf, c, "7892", "FEIJAO", 1, 8.50); break;
    case TPassoCupom::Totalizacao: ecf.SubtotalizaCupom(c.DescontoSubtotal); break;
    case TPassoCupom::Pagamento1: ecf.EfetuaPagamento(c.Forma1, 20.00); break;
    case TPassoCupom::Pagamento2: ecf.EfetuaPagamento(c.Forma2, total(c) - 20.00); break;
    case TPassoCupom::Fechamento: ecf.FechaCupom(QStringLiteral("Volte sempre")); break;
    case TPassoCupom::VendaComDesconto: vender(ecf, c, "7891", "ARROZ", 2, 10.00, c.DescontoItem); break;
    case TPassoCupom::CancelamentoDescontoItem: ecf.ECF().CancelaDescontoAcrescimoItem(1, QStringLiteral("D")); break;
    case TPassoCupom::PagamentoUnico: ecf.EfetuaPagamento(c.Forma1, ecf.ECF().GetSubTotal()); break;
    case TPassoCupom::AberturaNaoFiscal: ecf.AbreNaoFiscal(); break;
    case TPassoCupom::ItemNaoFiscal: ecf.RegistraItemNaoFiscal(c.CNF, 10.00); break;
    case TPassoCupom::TotalizacaoNaoFiscal: ecf.SubtotalizaNaoFiscal(0); break;
    case TPassoCupom::PagamentoNaoFiscal: ecf.EfetuaPagamentoNaoFiscal(c.Forma1, 10.00); break;
    case TPassoCupom::FechamentoNaoFiscal: ecf.FechaNaoFiscal(QStringLiteral("Volte sempre")); break;
    case TPassoCupom::AberturaVinculado: ecf.AbreCupomVinculado(ecf.NumCupom(), c.FormaVinculado, 10.00); break;
    case TPassoCupom::LinhaVinculado: ecf.LinhaCupomVinculado(kLinhaVinculado + u'\n'); break;
    case TPassoCupom::AberturaRelatorio: ecf.AbreRelatorioGerencial(); break;
    case TPassoCupom::LinhaRelatorio: ecf.LinhaRelatorioGerencial(kLinhaRelatorio + u'\n'); break;
    case TPassoCupom::FechamentoRelatorio: ecf.FechaRelatorio(); break;
    case TPassoCupom::Sangria:
        ecf.ECF().Sangria(10.00, QStringLiteral("Troco"), c.DescricaoSangria, c.DescricaoFormaCaixa, 0);
        break;
    case TPassoCupom::Suprimento:
        ecf.ECF().Suprimento(10.00, QStringLiteral("Troco"), c.DescricaoSuprimento, c.DescricaoFormaCaixa, 0);
        break;
    case TPassoCupom::LeituraX: ecf.LeituraX(); break;
    case TPassoCupom::ReducaoZ: ecf.ReducaoZ(); break;
    case TPassoCupom::CancelamentoCupom: ecf.CancelaCupom(); break;
    case TPassoCupom::Documento: break;
    }
}

inline void executar(TVUVuECF& ecf, const TCupomLinhaRuim& c, const TRoteiroLinhaRuim& r, TPassoCupom p)
{
    if (p == TPassoCupom::Documento && r.Executar)
        r.Executar(ecf);
    else
        executar(ecf, c, p);
}

inline std::vector<TPassoCupom> passos(const TCupomLinhaRuim& c)
{
    std::vector<TPassoCupom> r;
    for (int p = 0; p <= int(TPassoCupom::Fechamento); ++p)
        if (c.CancelaItem || (TPassoCupom(p) != TPassoCupom::Venda2 && TPassoCupom(p) != TPassoCupom::CancelamentoItem))
            r.push_back(TPassoCupom(p));
    return r;
}

inline int contar(const QStringList& comandos, const TPontoLinha& p)
{
    int n = 0;
    for (const QString& c : comandos)
        n += c.toLatin1().startsWith(p.Inicio);
    return n;
}

// The commands of a step as the printer took them, a frame sent again the same counted once where the protocol
// answers it without doing it twice.
struct TPassoNaLinha {
    QStringList comandos;
    QList<QByteArray> quadros;
    int enviados(const TPontoLinha& p, bool Distintos) const
    {
        if (!Distintos)
            return contar(comandos, p);
        QSet<QByteArray> vistos;
        for (qsizetype i = 0; i < comandos.size(); ++i)
            if (comandos[i].toLatin1().startsWith(p.Inicio))
                vistos.insert(quadros.value(i));
        return int(vistos.size());
    }
};

inline TPassoNaLinha desde(const TImpressoraSimulada& i, qsizetype Inicio)
{
    return {i.Comandos().mid(Inicio), i.Quadros().mid(Inicio)};
}

inline const TPontoLinha& ponto(const TPassoLinhaRuim& p, Local l)
{
    return l == Comando ? p.Comando : l == Leitura ? p.Leitura : p.Pedido;
}

// The items of a coupon as "20.00|cancelado|8.50".
inline std::string itens(const E::TCupomMemoria& cupom)
{
    QStringList r;
    for (const auto& i : cupom.Itens)
        r << (i.Cancelado ? QStringLiteral("cancelado") : QString::number(i.Valor, 'f', 2));
    return r.join(u'|').toStdString();
}

// The printer's memory after the coupon: each item and each payment once, one coupon closed with the program's
// total.
inline void conferirMemoria(const E& e, const TCupomLinhaRuim& c)
{
    EXPECT_EQ(e.Estado, 'L') << "the coupon left open";
    EXPECT_EQ(e.CuponsFechados, 1) << "one coupon closed";
    ASSERT_EQ(e.CuponsMemoria.size(), 1u);
    const auto& cupom = e.CuponsMemoria.back();
    QStringList esperados;
    esperados << QStringLiteral("20.00");
    if (c.CancelaItem)
        esperados << QStringLiteral("cancelado");
    esperados << QStringLiteral("8.50");
    EXPECT_EQ(itens(cupom), esperados.join(u'|').toStdString()) << "each item sold once";
    EXPECT_NEAR(cupom.Total, total(c), 0.001) << "the coupon's total";
    EXPECT_NEAR(e.GrandeTotal, total(c), 0.001);
    EXPECT_NEAR(cupom.Pago, total(c), 0.001) << "each payment once";
}

// The documents outside the coupons made since `Antes`.
inline std::vector<E::TDocumentoMemoria> novos(const E& Antes, const E& Depois)
{
    return {Depois.DocumentosMemoria.begin() + qsizetype(Antes.DocumentosMemoria.size()), Depois.DocumentosMemoria.end()};
}

// One document of `Tipo` made once and closed, not cancelled, with `Itens` ("SANGRIA:10.00"), `Pago` and `Linha`
// (when given) printed once in it - besides, at most, one of the same given up and cancelled before it.
inline void conferirDocumento(const E& Antes, const E& Depois, char Tipo, const QString& Itens, double Pago,
                              const QString& Linha = {})
{
    auto docs = novos(Antes, Depois);
    if (docs.size() == 2 && docs.front().Cancelado && !docs.front().Aberto && docs.front().Tipo == Tipo)
        docs.erase(docs.begin());
    ASSERT_EQ(docs.size(), 1u) << "one document, " << Tipo;
    const auto& d = docs.front();
    EXPECT_EQ(d.Tipo, Tipo);
    EXPECT_FALSE(d.Aberto) << "the document left open";
    EXPECT_FALSE(d.Cancelado);
    QStringList itens;
    for (const auto& [k, v] : d.Itens)
        itens << k + u':' + QString::number(v, 'f', 2);
    EXPECT_EQ(itens.join(u'|').toStdString(), Itens.toStdString()) << "each item once";
    EXPECT_NEAR(d.Pago, Pago, 0.001) << "each payment once";
    if (!Linha.isEmpty()) {
        EXPECT_EQ(d.Linhas.join(u'\n').count(Linha), 1) << "its line printed once: " << d.Linhas.join(u'|').toStdString();
    }
    EXPECT_EQ(Depois.Estado, 'L') << "the printer left in a document";
    EXPECT_EQ(Depois.CuponsMemoria.size(), Antes.CuponsMemoria.size()) << "no coupon made";
}

template <typename Protocolo>
std::unique_ptr<TBancadaECF<Protocolo>> bancada(const TCupomLinhaRuim& c)
{
    auto b = std::make_unique<TBancadaECF<Protocolo>>(c.Modelo, false, c.PrepararImpressora);
    // The pause after each command paces a real printer; here it would only add up over the cases.
    b->ecf.SetIntervaloAposComando(0);
    if (c.PrepararComponente)
        c.PrepararComponente(b->ecf);
    b->ecf.Ativar();
    b->impressora.LimparComandos();
    return b;
}

// A coupon closed on a clean line: 2 × 10,00 in `Forma` (the linked receipt's form for the script of the linked
// receipt).
inline void cupomPago(TVUVuECF& ecf, const TCupomLinhaRuim& c, const QString& Forma)
{
    ecf.AbreCupom();
    vender(ecf, c, "7891", "ARROZ", 2, 10.00);
    ecf.SubtotalizaCupom(0);
    ecf.EfetuaPagamento(Forma, 20.00);
    ecf.FechaCupom();
}

// That coupon paid in `FormaVinculado`, then its linked receipt of 10,00 with one line, closed when `Fechar`.
inline void vinculadoDoCupom(TVUVuECF& ecf, const TCupomLinhaRuim& c, bool Fechar)
{
    cupomPago(ecf, c, c.FormaVinculado);
    ecf.AbreCupomVinculado(ecf.NumCupom(), c.FormaVinculado, 10.00);
    ecf.LinhaCupomVinculado(kLinhaVinculado + u'\n');
    if (Fechar)
        ecf.FechaRelatorio();
}

} // namespace linharuim

// ---- the scripts of the other documents --------------------------------------------------------------------------
// Each takes the make's settings and the table of its places; the check is each document's once.

// ARROZ sold with the item's discount (and, with `CancelaDesconto`, that discount cancelled), the whole coupon paid
// in `Forma1` and closed: one coupon, its one item at 18,50 (20,00 with the discount cancelled).
inline TRoteiroLinhaRuim VendaComDescontoLinhaRuim(const TCupomLinhaRuim& c, bool CancelaDesconto,
                                                   std::vector<TPassoLinhaRuim> Tabela)
{
    using P = TPassoCupom;
    TRoteiroLinhaRuim r;
    r.Nome = CancelaDesconto ? "venda com o desconto do item cancelado" : "venda com desconto no item";
    r.Passos = {P::Abertura, P::VendaComDesconto};
    if (CancelaDesconto)
        r.Passos.push_back(P::CancelamentoDescontoItem);
    r.Passos.insert(r.Passos.end(), {P::Totalizacao, P::PagamentoUnico, P::Fechamento});
    r.Tabela = std::move(Tabela);
    const double item = CancelaDesconto ? 20.00 : std::round((20.00 - c.DescontoItem) * 100) / 100;
    const double totalCupom = std::round((item + c.DescontoSubtotal) * 100) / 100;
    r.Conferir = [item, totalCupom](const linharuim::E& a, const linharuim::E& d) {
        EXPECT_EQ(d.Estado, 'L') << "the coupon left open";
        ASSERT_EQ(d.CuponsMemoria.size(), a.CuponsMemoria.size() + 1) << "one coupon closed";
        const auto& cupom = d.CuponsMemoria.back();
        EXPECT_EQ(linharuim::itens(cupom), QString::number(item, 'f', 2).toStdString()) << "the item and its discount once";
        EXPECT_NEAR(cupom.Total, totalCupom, 0.001) << "the coupon's total";
        EXPECT_NEAR(cupom.Pago, totalCupom, 0.001) << "the payment once";
    };
    return r;
}

// The non-fiscal receipt: opened, 10,00 of the kind `CNF`, totalled, paid in `Forma1`, closed.
inline TRoteiroLinhaRuim NaoFiscalLinhaRuim(const TCupomLinhaRuim& c, std::vector<TPassoLinhaRuim> Tabela,
                                            const QString& ItemNaMemoria = {})
{
    using P = TPassoCupom;
    TRoteiroLinhaRuim r;
    r.Nome = "comprovante nao fiscal";
    r.Passos = {P::AberturaNaoFiscal, P::ItemNaoFiscal, P::TotalizacaoNaoFiscal, P::PagamentoNaoFiscal,
                P::FechamentoNaoFiscal};
    r.Tabela = std::move(Tabela);
    const QString item = (ItemNaMemoria.isEmpty() ? c.CNF : ItemNaMemoria) + QStringLiteral(":10.00");
    r.Conferir = [item](const linharuim::E& a, const linharuim::E& d) { linharuim::conferirDocumento(a, d, 'N', item, 10.00); };
    return r;
}

// The linked receipt of a coupon closed first (2 × 10,00 paid in `FormaVinculado`): opened for 10,00, one line,
// closed.
inline TRoteiroLinhaRuim VinculadoLinhaRuim(const TCupomLinhaRuim& c, std::vector<TPassoLinhaRuim> Tabela)
{
    using P = TPassoCupom;
    TRoteiroLinhaRuim r;
    r.Nome = "cupom vinculado";
    r.Antes = [c](TVUVuECF& ecf) { linharuim::cupomPago(ecf, c, c.FormaVinculado); };
    r.Passos = {P::AberturaVinculado, P::LinhaVinculado, P::FechamentoRelatorio};
    r.Tabela = std::move(Tabela);
    r.Conferir = [](const linharuim::E& a, const linharuim::E& d) {
        linharuim::conferirDocumento(a, d, 'V', {}, 0, linharuim::kLinhaVinculado);
    };
    return r;
}

// The management report: opened, one line, closed.
inline TRoteiroLinhaRuim RelatorioLinhaRuim(std::vector<TPassoLinhaRuim> Tabela)
{
    using P = TPassoCupom;
    TRoteiroLinhaRuim r;
    r.Nome = "relatorio gerencial";
    r.Passos = {P::AberturaRelatorio, P::LinhaRelatorio, P::FechamentoRelatorio};
    r.Tabela = std::move(Tabela);
    r.Conferir = [](const linharuim::E& a, const linharuim::E& d) {
        linharuim::conferirDocumento(a, d, 'G', {}, 0, linharuim::kLinhaRelatorio);
    };
    return r;
}

// The withdrawal or the supply of 10,00: one non-fiscal receipt with that item (as the printer keeps it).
inline TRoteiroLinhaRuim CaixaLinhaRuim(bool Suprimento, std::vector<TPassoLinhaRuim> Tabela)
{
    TRoteiroLinhaRuim r;
    r.Nome = Suprimento ? "suprimento" : "sangria";
    r.Passos = {Suprimento ? TPassoCupom::Suprimento : TPassoCupom::Sangria};
    r.Tabela = std::move(Tabela);
    const QString item = Suprimento ? QStringLiteral("SUPRIMENTO:10.00") : QStringLiteral("SANGRIA:10.00");
    r.Conferir = [item](const linharuim::E& a, const linharuim::E& d) { linharuim::conferirDocumento(a, d, 'N', item, 10.00); };
    return r;
}

// ---- the runner --------------------------------------------------------------------------------------------------

namespace linharuim {

// The rates and payment forms the driver holds, as text (reading them when it holds none).
inline QString tabelas(TVUVuECF& ecf)
{
    QStringList r;
    try {
        for (auto* a : *ecf.ECF().Aliquotas())
            r << a->Indice + u'=' + QString::number(a->Aliquota, 'f', 2) + a->Tipo();
    } catch (const std::exception& e) {
        r << QStringLiteral("aliquotas: ") + QString::fromUtf8(e.what());
    }
    try {
        for (auto* f : *ecf.ECF().FormasPagamento())
            r << f->Indice + u'=' + f->Descricao;
    } catch (const std::exception& e) {
        r << QStringLiteral("formas: ") + QString::fromUtf8(e.what());
    }
    return r.join(u';');
}

// A fresh bench with the script's first part done on a clean line (none when it failed, the failure added).
template <typename Protocolo>
std::unique_ptr<TBancadaECF<Protocolo>> bancadaDoRoteiro(const TCupomLinhaRuim& c, const TRoteiroLinhaRuim& roteiro)
{
    auto b = bancada<Protocolo>(c);
    try {
        if (roteiro.PrepararImpressora)
            roteiro.PrepararImpressora(b->impressora);
        if (roteiro.Antes)
            roteiro.Antes(b->ecf);
        if (roteiro.AntesNaImpressora)
            roteiro.AntesNaImpressora(b->impressora);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "on a clean line: " << e.what();
        return nullptr;
    }
    return b;
}

// The script on a clean line: each place of the table is there; how often each entry's command goes on the line in
// its step, and the tables the driver then holds.
template <typename Protocolo>
std::vector<int> correrLimpo(const TCupomLinhaRuim& c, const TRoteiroLinhaRuim& roteiro, QString* Tabelas = nullptr,
                             E* Antes = nullptr, E* Depois = nullptr)
{
    const auto& tabela = roteiro.Tabela;
    std::vector<int> envios(tabela.size(), 0);
    SCOPED_TRACE("sem falhas");
    for (const TPassoLinhaRuim& t : tabela)
        EXPECT_NE(std::find(roteiro.Passos.begin(), roteiro.Passos.end(), t.Passo), roteiro.Passos.end())
            << NomePassoCupom(t.Passo) << " is no step of the script";
    auto b = bancadaDoRoteiro<Protocolo>(c, roteiro);
    if (!b)
        return envios;
    const E antes = b->impressora.Estado();
    for (TPassoCupom p : roteiro.Passos) {
        const qsizetype inicio = b->impressora.Comandos().size();
        try {
            executar(b->ecf, c, roteiro, p);
        } catch (const std::exception& e) {
            ADD_FAILURE() << NomePassoCupom(p) << ": " << e.what();
            return envios;
        }
        const TPassoNaLinha passo = desde(b->impressora, inicio);
        for (std::size_t i = 0; i < tabela.size(); ++i) {
            const TPassoLinhaRuim& t = tabela[i];
            if (t.Passo != p)
                continue;
            for (const Local l : {Comando, Leitura, Pedido}) {
                const TPontoLinha& pt = ponto(t, l);
                if (!pt.vazio()) {
                    EXPECT_GE(contar(passo.comandos, pt), pt.Ordem)
                        << NomePassoCupom(p) << ", " << kLocais[l] << " " << pt.Inicio.toHex().constData() << " in "
                        << passo.comandos.join(u' ').toStdString();
                }
            }
            if (!t.Comando.vazio())
                envios[i] = passo.enviados(t.Comando, c.QuadroRepetidoUmaVez);
        }
    }
    const E depois = b->impressora.Estado();
    roteiro.Conferir(antes, depois);
    if (Tabelas)
        *Tabelas = tabelas(b->ecf);
    if (Antes)
        *Antes = antes;
    if (Depois)
        *Depois = depois;
    return envios;
}

// The answers before the one to fail: the printer's own.
inline void proprias(TImpressoraSimulada& i, const QByteArray& Inicio, int Vezes)
{
    R r;
    r.tipo = R::Padrao;
    r.paraComando = Inicio;
    for (int k = 0; k < Vezes; ++k)
        i.Roteiro(r);
}

} // namespace linharuim

template <typename Protocolo>
void CorrerRoteiroLinhaRuim(const TCupomLinhaRuim& c, const TRoteiroLinhaRuim& roteiro)
{
    using namespace linharuim;
    SCOPED_TRACE(roteiro.Nome);
    const std::vector<TPassoCupom>& ordem = roteiro.Passos;
    const auto& tabela = roteiro.Tabela;
    const std::vector<int> enviosLimpos = correrLimpo<Protocolo>(c, roteiro);
    if (::testing::Test::HasFailure())
        return;

    for (const TPassoLinhaRuim& alvo : tabela)
        for (const Local local : {Comando, Leitura, Pedido}) {
            const TPontoLinha& onde = ponto(alvo, local);
            if (onde.vazio())
                continue;
            const TDesfecho desfecho =
                local == Comando ? alvo.Desfecho : local == Leitura ? TDesfecho::Feito : alvo.DesfechoPedido;
            const auto falhas = local == Comando ? std::span<const Falha>(kFalhas) : std::span<const Falha>(kFalhasLeitura);
            for (const Falha& f : falhas) {
                SCOPED_TRACE(std::string(NomePassoCupom(alvo.Passo)) + " " + alvo.Comando.Inicio.toHex().constData()
                             + ", " + kLocais[local] + " " + onde.Inicio.toHex().constData() + " " + f.nome);
                auto b = bancadaDoRoteiro<Protocolo>(c, roteiro);
                if (!b)
                    return;
                const E antes = b->impressora.Estado();
                for (TPassoCupom p : ordem) {
                    const bool aqui = p == alvo.Passo;
                    if (aqui) {
                        if (local == Pedido)
                            proprias(b->impressora, alvo.Comando.Inicio, alvo.Comando.Ordem);
                        proprias(b->impressora, onde.Inicio, onde.Ordem - 1);
                        R r;
                        r.tipo = f.tipo;
                        r.paraComando = onde.Inicio;
                        for (int vez = 0; vez < c.Repeticoes; ++vez)
                            b->impressora.Roteiro(r);
                    }
                    const qsizetype inicio = b->impressora.Comandos().size();
                    bool incerto = false, cancelado = false;
                    try {
                        executar(b->ecf, c, roteiro, p);
                        EXPECT_FALSE(aqui && (desfecho == TDesfecho::Incerto || desfecho == TDesfecho::Cancelado))
                            << NomePassoCupom(p) << ": an unknown step reported done";
                    } catch (const EVUVuECFEstadoIncerto& e) {
                        incerto = true;
                        EXPECT_TRUE(aqui && desfecho == TDesfecho::Incerto)
                            << NomePassoCupom(p) << ": said unknown: " << qPrintable(e.Mensagem());
                        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("verifique ") + alvo.Verificar))
                            << qPrintable(e.Mensagem());
                    } catch (const EVUVuECFDocumentoCancelado& e) {
                        // The outcome is certain: nothing for the operator to check.
                        cancelado = true;
                        EXPECT_TRUE(aqui && desfecho == TDesfecho::Cancelado)
                            << NomePassoCupom(p) << ": given up: " << qPrintable(e.Mensagem());
                        EXPECT_FALSE(e.Mensagem().contains(QStringLiteral("verifique"))) << qPrintable(e.Mensagem());
                    } catch (const std::exception& e) {
                        ADD_FAILURE() << NomePassoCupom(p) << ": reported failed: " << e.what();
                    }
                    // The operator, told to check a text sent once per document, asks for the step again: the
                    // step's commands are counted with that request.
                    const bool repetir = incerto && local == Comando && (f.tipo == R::Silencio || alvo.RepetirIncerto);
                    if (repetir && alvo.RepetirIncerto) {
                        try {
                            executar(b->ecf, c, roteiro, p);
                        } catch (const std::exception& e) {
                            ADD_FAILURE() << NomePassoCupom(p) << " repeated: " << e.what();
                        }
                    }
                    const TPassoNaLinha passo = desde(b->impressora, inicio);
                    for (std::size_t i = 0; i < tabela.size(); ++i) {
                        const TPassoLinhaRuim& t = tabela[i];
                        if (t.Passo != p || t.Comando.vazio())
                            continue;
                        const bool reenviado = &t == &alvo && local == Comando && f.tipo == R::Silencio
                                               && desfecho == TDesfecho::Conferido;
                        const int enviados = passo.enviados(t.Comando, c.QuadroRepetidoUmaVez);
                        // A document given up sent nothing after the step that failed.
                        if (cancelado && &t != &alvo)
                            EXPECT_LE(enviados, enviosLimpos[i]) << NomePassoCupom(p) << " " << t.Comando.Inicio.toHex().constData()
                                                                 << ": sent again; " << passo.comandos.join(u' ').toStdString();
                        else
                            EXPECT_EQ(enviados, enviosLimpos[i] + (reenviado ? 1 : 0))
                                << NomePassoCupom(p) << " " << t.Comando.Inicio.toHex().constData()
                                << (reenviado ? ": not done, to be sent once more" : ": sent again") << "; "
                                << passo.comandos.join(u' ').toStdString();
                    }
                    // The operator, told to check, finds the step not done and does it again; told the document
                    // was given up, makes it again.
                    if ((repetir && !alvo.RepetirIncerto) || cancelado) {
                        try {
                            executar(b->ecf, c, roteiro, p);
                        } catch (const std::exception& e) {
                            ADD_FAILURE() << NomePassoCupom(p) << " repeated: " << e.what();
                        }
                    }
                }
                EXPECT_TRUE(b->impressora.RoteiroVazio()) << "the fault never met its command";
                roteiro.Conferir(antes, b->impressora.Estado());
            }
        }
}

// The whole coupon as a script, its table the make's `Passos`.
inline TRoteiroLinhaRuim RoteiroCupom(const TCupomLinhaRuim& c)
{
    TRoteiroLinhaRuim r;
    r.Nome = "cupom";
    r.Passos = linharuim::passos(c);
    r.Tabela = c.Passos;
    r.Conferir = [c](const linharuim::E&, const linharuim::E& d) { linharuim::conferirMemoria(d, c); };
    return r;
}

template <typename Protocolo>
void CorrerCupomLinhaRuim(const TCupomLinhaRuim& c)
{
    CorrerRoteiroLinhaRuim<Protocolo>(c, RoteiroCupom(c));
}

// ---- random garbage ----------------------------------------------------------------------------------------------
// Each script run `Voltas` times, each run on a fresh bench with, at each step from one drawn on, the answer to one
// of its places (a memory command, the read before it or the request for its answer, drawn from the seed) replaced
// by garbage: nothing or 2 to 40 random bytes, or garbage shaped like the protocol's own answers where its simulated printer
// has the shape (IProtocoloImpressoraSimulada::Moldar: a good acknowledgement with the rest garbled, a frame with a
// wrong check or sequence, a refusal inside a longer answer, a lone code byte) - a memory command done by the
// printer or not, drawn too (the command of a request is done). Nothing a garbage answer says may be believed: a
// step reported done must be done in the printer (a command whose printer did not act is sent once more, else the
// step is not reported done), a command the printer did is never sent again nor reported failed (only unknown, or
// the document the component gave up as cancelled), and a table read from garbage is never kept (the rates and
// payment forms the driver holds after the step are a clean line's). A step that fails ends its run; a run that ends
// whole leaves the script's memory, one that ends on a failed step nothing beyond a clean run's - each item,
// payment, document, line and closing at most once. Every failure names its run's seed: TAVOREN_SEMENTE=<seed>
// runs it first (the others from it on), TAVOREN_VOLTAS sets the runs of each script (all made, whatever the time).
struct TLixoLinhaRuim {
    unsigned Semente = 277;
    int Voltas = 40;      // the runs of each script, at most
    int Respostas = 300;  // answers, at least, replaced over the scripts in all the runs (fewer in fewer)
    // The runs go round after round, every script once in each, and no round starts once this time is spent, so a
    // make's run stays within the tests' time however slow the machine (0: all the runs).
    int Segundos = 90;
};

namespace linharuim {

// Nothing, or 2 to 40 random bytes: a lone byte may be a whole answer of its own (a code the printer names), which no
// driver could tell from the printer's - the shapes give the lone byte that cannot be one.
inline QByteArray lixo(std::mt19937& g)
{
    std::uniform_int_distribution<int> tamanho(1, 40), byte(0, 255);
    const int n = tamanho(g);
    QByteArray r(n == 1 ? 0 : n, '\0');
    for (char& b : r)
        b = char(byte(g));
    return r;
}

// Half the garbage random bytes, the other half one of the protocol's shapes.
inline IProtocoloImpressoraSimulada::TFormaLixo formaLixo(std::mt19937& g)
{
    using F = IProtocoloImpressoraSimulada::TFormaLixo;
    static const F formas[] = {F::Aleatorio, F::Aleatorio, F::Aleatorio, F::Aleatorio,
                               F::ConfirmacaoInteira, F::QuadroErrado, F::RecusaNoMeio, F::CodigoSozinho};
    return formas[std::uniform_int_distribution<std::size_t>(0, std::size(formas) - 1)(g)];
}

// What a script left in the printer's memory since `Antes`, in the measures a step done twice would raise.
struct TFeitoNaMemoria {
    std::map<std::string, double> medidas;
    int cancelados = 0;  // documents and coupons cancelled: each may take a COO of its own
};

inline TFeitoNaMemoria feitoNaMemoria(const E& Antes, const E& Depois)
{
    TFeitoNaMemoria f;
    auto& m = f.medidas;
    // The open coupon's items and payments (a document open in payment keeps its own).
    const auto itensAbertos = [](const E& e) { return double(e.ItensCupom.size()); };
    const auto pagoAberto = [](const E& e) {
        const bool documento = !e.DocumentosMemoria.empty() && e.DocumentosMemoria.back().Aberto;
        return (e.Estado == 'V' || e.Estado == 'P') && !documento ? e.TotalPago : 0.0;
    };
    m["itens vendidos"] = itensAbertos(Depois) - itensAbertos(Antes);
    m["pago nos cupons"] = pagoAberto(Depois) - pagoAberto(Antes);
    m["cupons"] = double(Depois.CuponsMemoria.size() - Antes.CuponsMemoria.size());
    for (std::size_t i = Antes.CuponsMemoria.size(); i < Depois.CuponsMemoria.size(); ++i) {
        const auto& c = Depois.CuponsMemoria[i];
        m["itens vendidos"] += double(c.Itens.size());
        m["pago nos cupons"] += c.Pago;
        f.cancelados += c.Cancelado;
    }
    for (std::size_t i = 0; i < Antes.CuponsMemoria.size() && i < Depois.CuponsMemoria.size(); ++i)
        f.cancelados += Depois.CuponsMemoria[i].Cancelado && !Antes.CuponsMemoria[i].Cancelado;
    for (const auto& d : novos(Antes, Depois)) {
        const std::string tipo(1, d.Tipo);
        m["documentos " + tipo] += 1;
        m["itens dos documentos " + tipo] += double(d.Itens.size());
        m["pago nos documentos " + tipo] += d.Pago;
        m["linhas dos documentos " + tipo] += double(d.Linhas.size());
        f.cancelados += d.Cancelado;
    }
    m["reducoes Z"] = double(Depois.ReducoesMemoria.size() - Antes.ReducoesMemoria.size());
    m["CRZ"] = Depois.CRZ - Antes.CRZ;
    m["grande total"] = Depois.GrandeTotal - Antes.GrandeTotal;
    m["COO"] = Depois.COO - Antes.COO;
    return f;
}

// A run that ended on a failed step holds nothing beyond what the whole script holds on a clean line.
inline void conferirNadaAlemDoLimpo(const E& AntesLimpo, const E& DepoisLimpo, const E& Antes, const E& Depois,
                                    const std::string& Descricao)
{
    const TFeitoNaMemoria limpo = feitoNaMemoria(AntesLimpo, DepoisLimpo), aqui = feitoNaMemoria(Antes, Depois);
    for (const auto& [nome, valor] : aqui.medidas) {
        const auto i = limpo.medidas.find(nome);
        double limite = i == limpo.medidas.end() ? 0 : i->second;
        if (nome == "COO")
            limite += std::max(0, aqui.cancelados - limpo.cancelados);
        EXPECT_LE(valor, limite + 0.005) << Descricao << ": " << nome << " " << valor << ", a clean run's " << limite
                                         << " - done twice";
    }
}

} // namespace linharuim

namespace linharuim {

// A script on a clean line, as the garbage runs compare with it.
struct TLimpo {
    std::vector<int> envios;
    QString tabelas;
    E antes, depois;
};

// One run of a script under garbage from `semente`; `Trocadas` counts the answers that went bad.
template <typename Protocolo>
void correrLixo(const TCupomLinhaRuim& c, const TRoteiroLinhaRuim& roteiro, const TLimpo& limpo, unsigned semente,
                int& trocadas)
{
    std::mt19937 g(semente);
    auto b = bancadaDoRoteiro<Protocolo>(c, roteiro);
    if (!b)
        return;
    const E antes = b->impressora.Estado();
    bool inteiro = true;
    std::string ultimo;
    // A run goes bad from a step of its own on, so the later steps meet garbage as often as the first.
    const std::size_t primeiro = std::uniform_int_distribution<std::size_t>(0, roteiro.Passos.size() - 1)(g);
    for (std::size_t k = 0; k < roteiro.Passos.size(); ++k) {
        const TPassoCupom p = roteiro.Passos[k];
        std::vector<std::pair<std::size_t, Local>> lugares;
        for (std::size_t i = 0; i < roteiro.Tabela.size() && k >= primeiro; ++i)
            if (roteiro.Tabela[i].Passo == p)
                for (const Local l : {Comando, Leitura, Pedido})
                    if (!ponto(roteiro.Tabela[i], l).vazio())
                        lugares.push_back({i, l});
        std::size_t alvo = roteiro.Tabela.size();
        Local local = Comando;
        bool feito = false;
        if (!lugares.empty()) {
            std::tie(alvo, local) = lugares[std::uniform_int_distribution<std::size_t>(0, lugares.size() - 1)(g)];
            // The command of a request was done: its answer waits to be asked for.
            feito = local == Pedido || (local == Comando && std::bernoulli_distribution(0.5)(g));
            const TPassoLinhaRuim& t = roteiro.Tabela[alvo];
            const TPontoLinha& onde = ponto(t, local);
            if (local == Pedido)
                proprias(b->impressora, t.Comando.Inicio, t.Comando.Ordem);
            proprias(b->impressora, onde.Inicio, onde.Ordem - 1);
            R r;
            r.tipo = R::Lixo;
            r.dados = lixo(g);
            r.feito = local != Leitura ? feito : true;
            r.paraComando = onde.Inicio;
            r.forma = formaLixo(g);
            r.semente = unsigned(g());
            b->impressora.Roteiro(r);
        }
        const qsizetype inicio = b->impressora.Comandos().size();
        bool ok = true, incerto = false, cancelado = false;
        QString falha;
        try {
            executar(b->ecf, c, roteiro, p);
        } catch (const EVUVuECFEstadoIncerto& e) {
            ok = false;
            incerto = true;
            falha = e.Mensagem();
        } catch (const EVUVuECFDocumentoCancelado& e) {
            ok = false;
            cancelado = true;
            falha = e.Mensagem();
        } catch (const std::exception& e) {
            ok = false;
            falha = QString::fromUtf8(e.what());
        }
        const QStringList lixos = b->impressora.Lixos();
        std::string descricao = std::string(NomePassoCupom(p));
        if (alvo < roteiro.Tabela.size())
            descricao += std::string(", ") + kLocais[local] + " "
                         + ponto(roteiro.Tabela[alvo], local).Inicio.toHex().constData()
                         + (local == Leitura ? "" : feito ? " (feito)" : " (nao feito)") + ", "
                         + (lixos.isEmpty() ? std::string("no garbage") : lixos.last().toStdString());
        descricao += ok ? ", reported done" : ", failed: " + falha.toStdString();
        ultimo = descricao;
        // A step that failed before the place of its garbage: no answer went bad.
        if (alvo < roteiro.Tabela.size() && b->impressora.RoteiroVazio()) {
            ++trocadas;
            const TPassoLinhaRuim& t = roteiro.Tabela[alvo];
            const TPassoNaLinha passo = desde(b->impressora, inicio);
            if (local != Leitura) {
                const int enviados = passo.enviados(t.Comando, c.QuadroRepetidoUmaVez);
                const int limpos = limpo.envios[alvo];
                if (feito)
                    EXPECT_LE(enviados, limpos) << descricao << ": a command the printer did sent again; "
                                                << passo.comandos.join(u' ').toStdString();
                else if (ok && c.QuadroRepetidoUmaVez) {
                    // Sent once more as the same frame (which the printer had not taken) or as a new one.
                    EXPECT_GE(passo.enviados(t.Comando, false), limpos + 1)
                        << descricao << ": reported done, the printer never did it; "
                        << passo.comandos.join(u' ').toStdString();
                    EXPECT_LE(enviados, limpos + 1) << descricao << ": sent again twice";
                } else if (ok)
                    EXPECT_EQ(enviados, limpos + 1)
                        << descricao << ": reported done, the printer never did it; "
                        << passo.comandos.join(u' ').toStdString();
                else
                    EXPECT_LE(enviados, limpos + 1) << descricao << ": sent again twice";
                // Garbage is no refusal: a command the printer did is done or unknown, never failed.
                EXPECT_FALSE(feito && !ok && !incerto && !cancelado)
                    << descricao << ": a command the printer did reported failed; "
                    << passo.comandos.join(u' ').toStdString();
            } else {
                EXPECT_EQ(tabelas(b->ecf).toStdString(), limpo.tabelas.toStdString())
                    << descricao << ": a table kept from garbage";
            }
        } else if (alvo < roteiro.Tabela.size()) {
            ok = false;
        }
        if (!ok) {
            inteiro = false;
            break;
        }
    }
    if (inteiro)
        roteiro.Conferir(antes, b->impressora.Estado());
    else
        conferirNadaAlemDoLimpo(limpo.antes, limpo.depois, antes, b->impressora.Estado(), ultimo);
}

} // namespace linharuim

template <typename Protocolo>
void CorrerLixoLinhaRuim(const TCupomLinhaRuim& c, const std::vector<TRoteiroLinhaRuim>& Roteiros,
                         TLixoLinhaRuim Lixo = {})
{
    using namespace linharuim;
    const QByteArray sementeFixa = qgetenv("TAVOREN_SEMENTE");
    if (!sementeFixa.isEmpty())
        Lixo.Semente = sementeFixa.toUInt();
    // Runs asked for by number are all made, whatever the time.
    const QByteArray voltas = qgetenv("TAVOREN_VOLTAS");
    if (!voltas.isEmpty()) {
        Lixo.Voltas = voltas.toInt();
        Lixo.Segundos = 0;
    }
    std::vector<TLimpo> limpos(Roteiros.size());
    for (std::size_t n = 0; n < Roteiros.size(); ++n) {
        SCOPED_TRACE(Roteiros[n].Nome);
        TLimpo& l = limpos[n];
        l.envios = correrLimpo<Protocolo>(c, Roteiros[n], &l.tabelas, &l.antes, &l.depois);
        if (::testing::Test::HasFailure())
            return;
    }
    // Round after round, every script once in each, until the runs or the time are spent.
    const auto inicio = std::chrono::steady_clock::now();
    int trocadas = 0, feitas = 0;
    for (int volta = 0; volta < Lixo.Voltas; ++volta, ++feitas) {
        if (volta > 0 && Lixo.Segundos > 0 && std::chrono::steady_clock::now() - inicio > std::chrono::seconds(Lixo.Segundos))
            break;
        for (std::size_t n = 0; n < Roteiros.size(); ++n) {
            SCOPED_TRACE(Roteiros[n].Nome);
            // Each script's runs have seeds of their own, unless one is given: then every script starts with it.
            const unsigned semente =
                Lixo.Semente + unsigned(volta) * 7919u + (sementeFixa.isEmpty() ? unsigned(n) * 104729u : 0u);
            SCOPED_TRACE("semente " + std::to_string(semente) + " (TAVOREN_SEMENTE=" + std::to_string(semente)
                         + " runs it first)");
            correrLixo<Protocolo>(c, Roteiros[n], limpos[n], semente, trocadas);
            if (::testing::Test::HasFailure())
                return;
        }
    }
    // Every run made must have replaced its share of answers.
    EXPECT_GE(trocadas, Lixo.Respostas * feitas / std::max(Lixo.Voltas, 1))
        << "answers replaced by garbage in " << feitas << " rounds of " << Lixo.Voltas;
}

// ---- more builders -------------------------------------------------------------------------------------------------

namespace linharuim {

// A coupon opened with ARROZ 2 x 10,00 sold (then `Depois`), its `Passos` the script's, to close once paid once: at
// 20,00 with the totalling's discount when the script totals it, else at 20,00 (what `Depois` gave it taken back).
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
    const bool totaliza = std::find(Passos.begin(), Passos.end(), TPassoCupom::Totalizacao) != Passos.end();
    r.Passos = std::move(Passos);
    r.Tabela = std::move(Tabela);
    const double total = std::round((20.00 + (totaliza ? c.DescontoSubtotal : 0)) * 100) / 100;
    r.Conferir = [total](const E& a, const E& d) {
        EXPECT_EQ(d.Estado, 'L') << "the coupon left open";
        ASSERT_EQ(d.CuponsMemoria.size(), a.CuponsMemoria.size() + 1) << "one coupon closed";
        EXPECT_NEAR(d.CuponsMemoria.back().Total, total, 0.001) << "the coupon's total";
        EXPECT_NEAR(d.CuponsMemoria.back().Pago, total, 0.001) << "the payment once";
    };
    return r;
}

} // namespace linharuim

// A payment of 20,00 in `Forma1` that failed (the coupon of ARROZ 2 x 10,00 opened and totalled), then that payment
// asked again (`PagamentoUnico`) and the coupon closed: paid once, the payment asked again told against what the
// printer holds. The first fails before anything reaches the line (the printer never saw it), or, given `Recusa` -
// the printer's answers in place of doing it -, as the printer's refusal; never said unknown.
inline TRoteiroLinhaRuim PagamentoAposFalhaLinhaRuim(const TCupomLinhaRuim& c, std::vector<TPassoLinhaRuim> Tabela,
                                                     std::vector<TImpressoraSimulada::Resposta> Recusa = {})
{
    using P = TPassoCupom;
    const bool recusado = !Recusa.empty();
    TRoteiroLinhaRuim r = linharuim::arrozNoCupom(
        c, recusado ? "pagamento depois de um recusado" : "pagamento depois de um que falhou",
        {P::PagamentoUnico, P::Fechamento}, std::move(Tabela), [c, recusado](TVUVuECF& ecf) {
            ecf.SubtotalizaCupom(0);
            if (!recusado)
                TVUVuDevice::DefinirFalhaEscrita([](const QString&) { return true; });
            struct Volta {
                bool linhaCortada;
                ~Volta()
                {
                    if (linhaCortada)
                        TVUVuDevice::DefinirFalhaEscrita({});
                }
            } volta{!recusado};
            try {
                ecf.EfetuaPagamento(c.Forma1, 20.00);
                ADD_FAILURE() << "a payment that failed reported done";
            } catch (const EVUVuECFEstadoIncerto& e) {
                ADD_FAILURE() << "a payment that failed said unknown: " << qPrintable(e.Mensagem());
            } catch (const std::exception&) {
            }
        });
    if (recusado)
        r.PrepararImpressora = [Recusa](TImpressoraSimulada& i) {
            for (const TImpressoraSimulada::Resposta& k : Recusa)
                i.Roteiro(k);
        };
    return r;
}

// The withdrawal and the supply, each with the same table of its memory commands (its `Passo` set to the step).
inline std::vector<TRoteiroLinhaRuim> CaixasLinhaRuim(const std::vector<TPassoLinhaRuim>& Tabela)
{
    std::vector<TRoteiroLinhaRuim> r;
    for (const bool suprimento : {false, true}) {
        std::vector<TPassoLinhaRuim> t = Tabela;
        for (TPassoLinhaRuim& p : t)
            p.Passo = suprimento ? TPassoCupom::Suprimento : TPassoCupom::Sangria;
        r.push_back(CaixaLinhaRuim(suprimento, std::move(t)));
    }
    return r;
}

// The totalling's discount of 1,50 given, then cancelled: the discount given back once.
inline TRoteiroLinhaRuim CancelamentoDescontoSubtotalLinhaRuim(const TCupomLinhaRuim& c, std::vector<TPassoLinhaRuim> Tabela)
{
    using P = TPassoCupom;
    TRoteiroLinhaRuim r = linharuim::arrozNoCupom(c, "cancelamento do desconto do subtotal",
                                                  {P::Documento, P::PagamentoUnico, P::Fechamento}, std::move(Tabela),
                                                  [](TVUVuECF& ecf) { ecf.SubtotalizaCupom(-1.50); });
    r.Executar = [](TVUVuECF& ecf) { ecf.ECF().CancelaDescontoAcrescimoSubTotal(u'D'); };
    return r;
}

// A preparation of the component that runs the devices' clock `Fator` times faster than the bench's (for the garbage
// runs, whose answers without an end each wait out a time-out), then `Preparar`.
inline std::function<void(TVUVuECF&)> RelogioMaisRapido(int Fator, std::function<void(TVUVuECF&)> Preparar = {})
{
    return [Fator, Preparar](TVUVuECF& ecf) {
        static std::map<int, std::unique_ptr<TRelogioAcelerado>> relogios;
        auto& r = relogios[Fator];
        if (!r)
            r = std::make_unique<TRelogioAcelerado>(Fator);
        InstalarRelogioDispositivo(r.get());
        if (Preparar)
            Preparar(ecf);
    };
}

// The last coupon (2 × 10,00 paid in `FormaVinculado`) with its linked receipt of 10,00 and one line, cancelled:
// the linked receipt reversed first (a document of its own, closed; the simulated printer counts it in its counter
// "ESTORNOS CCD"), then the coupon - each once. `Tabela` names the places of the one step (`TPassoCupom::Documento`).
inline TRoteiroLinhaRuim EstornoVinculadoLinhaRuim(const TCupomLinhaRuim& c, std::vector<TPassoLinhaRuim> Tabela)
{
    TRoteiroLinhaRuim r;
    r.Nome = "cancelamento do cupom com o vinculado estornado";
    r.Antes = [c](TVUVuECF& ecf) { linharuim::vinculadoDoCupom(ecf, c, true); };
    r.Passos = {TPassoCupom::Documento};
    r.Executar = [](TVUVuECF& ecf) { ecf.CancelaCupom(); };
    r.Tabela = std::move(Tabela);
    r.Conferir = [](const linharuim::E& a, const linharuim::E& d) {
        ASSERT_FALSE(d.CuponsMemoria.empty());
        EXPECT_TRUE(d.CuponsMemoria.back().Cancelado) << "the last coupon cancelled";
        const QString estornos = QStringLiteral("ESTORNOS CCD");
        EXPECT_EQ(d.Contador(estornos), a.Contador(estornos) + 1) << "the linked receipt reversed once";
        EXPECT_EQ(d.COO, a.COO + 2) << "the reversal and the cancellation printed once each";
        EXPECT_EQ(d.Estado, 'L') << "the printer left in a document";
    };
    return r;
}

// What a make's garbage run takes: the whole coupon (its table the make's `Passos`) with `Cupom`, and every document
// with a place in its table - the one-step ones too (the readings, the cancellations, the withdrawal and the supply,
// the linked receipt's reversal). With `SemTextos`, a text a closing does not wait for - a command whose entry is
// `Feito`: the step goes on and is reported done whatever became of the text - is left out, since garbage in its
// place leaves a done step with a text perhaps missing (a make whose exchange sends a garbled frame again keeps them).
struct TOpcoesRoteirosDoLixo {
    bool Cupom = true;
    bool SemTextos = false;
};

inline std::vector<TRoteiroLinhaRuim> RoteirosDoLixo(const TCupomLinhaRuim& c, std::vector<TRoteiroLinhaRuim> Documentos,
                                                     TOpcoesRoteirosDoLixo Opcoes = {})
{
    std::vector<TRoteiroLinhaRuim> r;
    if (Opcoes.Cupom)
        r.push_back(RoteiroCupom(c));
    for (TRoteiroLinhaRuim& d : Documentos)
        if (!d.Tabela.empty())
            r.push_back(std::move(d));
    if (Opcoes.SemTextos)
        for (TRoteiroLinhaRuim& d : r)
            std::erase_if(d.Tabela, [](const TPassoLinhaRuim& t) { return !t.Comando.vazio() && t.Desfecho == TDesfecho::Feito; });
    return r;
}

// The scripts from `De` up to `Ate` of a list on the bad-line runner: a make's documents split among tests that run
// side by side.
template <typename Protocolo>
void CorrerRoteirosLinhaRuim(const TCupomLinhaRuim& c, const std::vector<TRoteiroLinhaRuim>& Roteiros, std::size_t De = 0,
                             std::size_t Ate = std::size_t(-1))
{
    for (std::size_t i = De; i < std::min(Ate, Roteiros.size()); ++i)
        CorrerRoteiroLinhaRuim<Protocolo>(c, Roteiros[i]);
}

} // namespace tavoren::test
