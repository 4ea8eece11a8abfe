#pragma once
// The bad-line table of a fiscal printer make: one whole coupon on the make's bench (BancadaECF.h) - the opening,
// three sales with the second one's item cancelled (where the make cancels items), the totalling, two payments and
// the closing - run once clean and then once per case, each case a fresh bench with one fault on the line: the
// answer to one step's command that changes the memory garbled, cut, lost before the printer acts or lost after it
// acts; and the same for the read the step makes before that command and for the request for its answer after it,
// where the protocol has them. Every case ends with the printer's memory holding each item and each payment once and
// the coupon closed once with the program's total. A step the driver tells is reported done (and sent once more when
// the printer had not acted); a step no read tells raises EVUVuECFEstadoIncerto naming what to check, with nothing
// sent again, and the case then does what the operator would: repeats the step when the printer had not acted.
//
//   TCupomLinhaRuim c;
//   c.Modelo = ecfNCR;
//   c.Passos = {{.Passo = TPassoCupom::Abertura, .Comando = {"21:"}, .Desfecho = TDesfecho::Conferido,
//                .Pedido = {"ENQ"}}, ...};
//   CorrerCupomLinhaRuim<TProtocoloNCRSimulado>(c);

#include "tests/devices/BancadaECF.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace tavoren::test {

// What the driver makes of a step whose answer was unclear.
enum class TDesfecho {
    Feito,      // asked again or read back: reported done, its command sent once
    Conferido,  // read back: done when the printer acted; sent once more when it had not
    Incerto,    // nothing tells: EVUVuECFEstadoIncerto, its command sent once
};

// The steps of the coupon: 2 × 10,00 (ARROZ), 1 × 5,00 (CAFE, then cancelled as item 2), 1 × 8,50 (FEIJAO); the
// totalling with the coupon's `DescontoSubtotal`; 20,00 in `Forma1` and the rest in `Forma2`; the closing.
enum class TPassoCupom { Abertura, Venda1, Venda2, CancelamentoItem, Venda3, Totalizacao, Pagamento1, Pagamento2, Fechamento };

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
};

inline const char* NomePassoCupom(TPassoCupom p)
{
    static const char* const nomes[] = {"abertura",     "venda 1",     "venda 2",     "cancelamento do item",
                                        "venda 3",      "totalizacao", "pagamento 1", "pagamento 2",
                                        "fechamento"};
    return nomes[int(p)];
}

namespace linharuim {

using R = TImpressoraSimulada::Resposta;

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

inline void executar(TVUVuECF& ecf, const TCupomLinhaRuim& c, TPassoCupom p)
{
    switch (p) {
    case TPassoCupom::Abertura: ecf.AbreCupom(); break;
    case TPassoCupom::Venda1:
        ecf.VendeItem(QStringLiteral("7891"), QStringLiteral("ARROZ"), c.Aliquota, 2, 10.00, 0, QStringLiteral("UN"),
                      QStringLiteral("$"));
        break;
    case TPassoCupom::Venda2:
        ecf.VendeItem(QStringLiteral("7893"), QStringLiteral("CAFE"), c.Aliquota, 1, 5.00, 0, QStringLiteral("UN"),
                      QStringLiteral("$"));
        break;
    case TPassoCupom::CancelamentoItem: ecf.ECF().CancelaItemVendido(2); break;
    case TPassoCupom::Venda3:
        ecf.VendeItem(QStringLiteral("7892"), QStringLiteral("FEIJAO"), c.Aliquota, 1, 8.50, 0, QStringLiteral("UN"),
                      QStringLiteral("$"));
        break;
    case TPassoCupom::Totalizacao: ecf.SubtotalizaCupom(c.DescontoSubtotal); break;
    case TPassoCupom::Pagamento1: ecf.EfetuaPagamento(c.Forma1, 20.00); break;
    case TPassoCupom::Pagamento2: ecf.EfetuaPagamento(c.Forma2, total(c) - 20.00); break;
    case TPassoCupom::Fechamento: ecf.FechaCupom(QStringLiteral("Volte sempre")); break;
    }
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

// The printer's memory after the coupon: each item and each payment once, one coupon closed with the program's
// total.
inline void conferirMemoria(const TEstadoImpressoraSimulada& e, const TCupomLinhaRuim& c)
{
    EXPECT_EQ(e.Estado, 'L') << "the coupon left open";
    EXPECT_EQ(e.CuponsFechados, 1) << "one coupon closed";
    ASSERT_EQ(e.CuponsMemoria.size(), 1u);
    const auto& cupom = e.CuponsMemoria.back();
    QStringList itens, esperados;
    for (const auto& i : cupom.Itens)
        itens << (i.Cancelado ? QStringLiteral("cancelado") : QString::number(i.Valor, 'f', 2));
    esperados << QStringLiteral("20.00");
    if (c.CancelaItem)
        esperados << QStringLiteral("cancelado");
    esperados << QStringLiteral("8.50");
    EXPECT_EQ(itens.join(u'|').toStdString(), esperados.join(u'|').toStdString()) << "each item sold once";
    EXPECT_NEAR(cupom.Total, total(c), 0.001) << "the coupon's total";
    EXPECT_NEAR(e.GrandeTotal, total(c), 0.001);
    EXPECT_NEAR(cupom.Pago, total(c), 0.001) << "each payment once";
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

} // namespace linharuim

template <typename Protocolo>
void CorrerCupomLinhaRuim(const TCupomLinhaRuim& c)
{
    using namespace linharuim;
    const std::vector<TPassoCupom> ordem = passos(c);
    const auto& tabela = c.Passos;

    // The clean coupon: each place of the table is there, and how often each command goes on the line.
    std::vector<int> enviosLimpos(tabela.size(), 0);
    {
        SCOPED_TRACE("cupom sem falhas");
        auto b = bancada<Protocolo>(c);
        for (TPassoCupom p : ordem) {
            const qsizetype antes = b->impressora.Comandos().size();
            try {
                executar(b->ecf, c, p);
            } catch (const std::exception& e) {
                FAIL() << NomePassoCupom(p) << ": " << e.what();
            }
            const TPassoNaLinha passo = desde(b->impressora, antes);
            for (std::size_t i = 0; i < tabela.size(); ++i) {
                const TPassoLinhaRuim& t = tabela[i];
                if (t.Passo != p)
                    continue;
                for (const Local l : {Comando, Leitura, Pedido}) {
                    const TPontoLinha& pt = ponto(t, l);
                    if (!pt.vazio()) {
                        ASSERT_GE(contar(passo.comandos, pt), pt.Ordem)
                            << NomePassoCupom(p) << ", " << kLocais[l] << " " << pt.Inicio.toHex().constData()
                            << " in " << passo.comandos.join(u' ').toStdString();
                    }
                }
                if (!t.Comando.vazio())
                    enviosLimpos[i] = passo.enviados(t.Comando, c.QuadroRepetidoUmaVez);
            }
        }
        conferirMemoria(b->impressora.Estado(), c);
    }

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
                auto b = bancada<Protocolo>(c);
                for (TPassoCupom p : ordem) {
                    const bool aqui = p == alvo.Passo;
                    if (aqui) {
                        // The commands before the one to fail get the printer's own answers.
                        const auto proprias = [&](const QByteArray& Inicio, int Vezes) {
                            R r;
                            r.tipo = R::Padrao;
                            r.paraComando = Inicio;
                            for (int i = 0; i < Vezes; ++i)
                                b->impressora.Roteiro(r);
                        };
                        if (local == Pedido)
                            proprias(alvo.Comando.Inicio, alvo.Comando.Ordem);
                        proprias(onde.Inicio, onde.Ordem - 1);
                        R r;
                        r.tipo = f.tipo;
                        r.paraComando = onde.Inicio;
                        b->impressora.Roteiro(r);
                    }
                    const qsizetype inicio = b->impressora.Comandos().size();
                    bool incerto = false;
                    try {
                        executar(b->ecf, c, p);
                        EXPECT_FALSE(aqui && desfecho == TDesfecho::Incerto)
                            << NomePassoCupom(p) << ": an unknown step reported done";
                    } catch (const EVUVuECFEstadoIncerto& e) {
                        incerto = true;
                        EXPECT_TRUE(aqui && desfecho == TDesfecho::Incerto)
                            << NomePassoCupom(p) << ": said unknown: " << qPrintable(e.Mensagem());
                        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("verifique ") + alvo.Verificar))
                            << qPrintable(e.Mensagem());
                    } catch (const std::exception& e) {
                        ADD_FAILURE() << NomePassoCupom(p) << ": reported failed: " << e.what();
                    }
                    const TPassoNaLinha passo = desde(b->impressora, inicio);
                    for (std::size_t i = 0; i < tabela.size(); ++i) {
                        const TPassoLinhaRuim& t = tabela[i];
                        if (t.Passo != p || t.Comando.vazio())
                            continue;
                        const bool reenviado = &t == &alvo && local == Comando && f.tipo == R::Silencio
                                               && desfecho == TDesfecho::Conferido;
                        EXPECT_EQ(passo.enviados(t.Comando, c.QuadroRepetidoUmaVez), enviosLimpos[i] + (reenviado ? 1 : 0))
                            << NomePassoCupom(p) << " " << t.Comando.Inicio.toHex().constData()
                            << (reenviado ? ": not done, to be sent once more" : ": sent again") << "; "
                            << passo.comandos.join(u' ').toStdString();
                    }
                    // The operator, told to check, finds the step not done and does it again.
                    if (incerto && local == Comando && f.tipo == R::Silencio) {
                        try {
                            executar(b->ecf, c, p);
                        } catch (const std::exception& e) {
                            ADD_FAILURE() << NomePassoCupom(p) << " repeated: " << e.what();
                        }
                    }
                }
                EXPECT_TRUE(b->impressora.RoteiroVazio()) << "the fault never met its command";
                conferirMemoria(b->impressora.Estado(), c);
            }
        }
}

} // namespace tavoren::test
