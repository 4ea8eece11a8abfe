// The Sweda printers' documents: the coupon, the non-fiscal receipt, the reports and linked receipts, the Z, the
// tables of rates, payment forms, reports and non-fiscal receipts, the cheque. The commands that change the
// printer's memory go through ExecutarComandoMemoria, read back by the state ("28") and the counters.

#include "VUVuECFSweda.h"

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "devices/devicelayer/VUVuUtil.h"
#include "framework/data/FormatoMensagem.h"
#include "framework/widgets/EventosMensagem.h"

#include <QCoreApplication>

#include <cfenv>
#include <cmath>

namespace tavoren {

namespace {

// Halves to even, after taking off the floating point's noise.
qint64 inteiroPar(double v) { return qint64(std::nearbyint(ArredondaMeio(v, 9))); }

QString numero(qint64 n, int Digitos)
{
    // Wider numbers are cut on the right, as the printer's fields take them.
    const QString s = QStringLiteral("%1").arg(n, Digitos, 10, QChar(u'0'));
    return s.left(Digitos);
}

// Cuts or fills with blanks to exactly N characters. The commands are positional, so one field of
// another length would shift those after it.
QString padR(const QString& x, int N) { return x.left(N).leftJustified(N, u' '); }

QString crlf() { return QStringLiteral("\r\n"); }

} // namespace

// Amount in cents, without separator: 12.34 in twelve digits is "000000001234". An exact half cent
// goes to the even side, so 0.125 becomes 12 cents, not 13.
QString TVUVuECFSweda::Quantia(double Valor, int Digitos) { return numero(inteiroPar(Valor * 100), Digitos); }

// Chooses between the time for generation 5 and the one for the other printers, in seconds
// wherever it feeds a command's timeout.
int TVUVuECFSweda::Tempo(int Geracao5, int Outras) const { return Geracao == 5 ? Geracao5 : Outras; }

// The flag is set before sending because it concerns the command about to go out, one that prints.
QString TVUVuECFSweda::ComImpressao(const QString& cmd, int Segundos)
{
    AguardaImpressao = true;
    return EnviaComandoComTimeOut(cmd, Segundos);
}

// Common entry for commands whose effect must be confirmed. Enviar sends, Conferir answers Feito,
// NaoFeito or Desconhecido from a fresh reading, and Verificar is the phrase naming what would be
// left in doubt. Callers capture their locals by reference, so both functions must run before this
// returns.
QString TVUVuECFSweda::Memoria(const QString& Nome, const std::function<QString()>& Enviar,
                               const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar)
{
    return ExecutarComandoMemoria(Nome, Enviar, Conferir, Verificar);
}

// A COO that is not a number goes to ilegivel() instead of passing as 0, which the
// before-and-after comparison would take for a real counter.
int TVUVuECFSweda::COO()
{
    bool ok = false;
    const int n = GetNumCupom().trimmed().toInt(&ok);
    if (!ok)
        ilegivel(QStringLiteral("COO"));
    return n;
}

namespace {

// No document open: the printer free, or waiting for a reading.
bool semDocumento(TVUVuECFEstado e)
{
    // The four states count alike as closed, so a document that ends while an X or a Z is due is
    // still told as closed.
    return e == estLivre || e == estRequerX || e == estRequerZ || e == estBloqueada;
}

} // namespace

// ConferirPeloContador is evaluated as an argument, before Memoria sends anything, so the COO it
// starts from is the one before this document. Moving it after the send would compare the new
// number with itself.
void TVUVuECFSweda::abrirDocumento(const QString& Nome, const QString& Cmd, int Segundos, const QString& Verificar)
{
    Memoria(Nome, [&] { return ComImpressao(Cmd, Segundos); }, ConferirPeloContador([this] { return COO(); }),
            Verificar);
}

// Confirmed by the printer's state rather than by the COO. Payment, non-fiscal and report states
// mean that the document is still open; a state outside both groups, estVenda among them, is left
// as unknown instead of being guessed.
void TVUVuECFSweda::fecharDocumento(const QString& Nome, const QString& Cmd, int Segundos)
{
    Memoria(
        Nome, [&] { return ComImpressao(Cmd, Segundos); },
        [&] {
            const TVUVuECFEstado e = estadoLido();
            return semDocumento(e) ? TVUVuECFConferencia::Feito
                   : e == estPagamento || e == estNaoFiscal || e == estRelatorio ? TVUVuECFConferencia::NaoFeito
                                                                                : TVUVuECFConferencia::Desconhecido;
        },
        QStringLiteral("se o documento foi fechado"));
}

// Confirms a payment by the total the printer holds, read before and after. With 10.00 paid and a
// payment of 5.50, a reading of 15.50 is done, 10.00 is not done, and another amount is unknown.
void TVUVuECFSweda::enviarPagamento(const QString& Cmd, double Valor, int Segundos)
{
    const double pagoAntes = ExecutarLeitura([this] { return TotalPagoImpressora(); });
    Memoria(
        QStringLiteral("EfetuaPagamento"),
        [&] {
            // With a time given, as in the recovery of CancelaCupom, the payment goes as a
            // printing command with that limit. Otherwise it goes as an ordinary command, and only
            // the model letters B and C get the print wait.
            if (Segundos > 0)
                return ComImpressao(Cmd, Segundos);
            if (LetraModelo == u'B' || LetraModelo == u'C')
                AguardaImpressao = true;
            return EnviaComando(Cmd);
        },
        [&] {
            const double agora = TotalPagoImpressora();
            // Half a cent of tolerance, since the totals are doubles and equality could fail on
            // representation alone.
            if (std::abs(agora - ArredondaMeio(pagoAntes + Valor, 2)) < 0.005)
                return TVUVuECFConferencia::Feito;
            // An unchanged total is not proof by itself: the printer must also still be in payment
            // or in sale. If the coupon has left those states, the answer is unknown.
            if (std::abs(agora - pagoAntes) < 0.005 && (EmPagamento() || estadoLido() == estVenda))
                return TVUVuECFConferencia::NaoFeito;
            return TVUVuECFConferencia::Desconhecido;
        },
        QStringLiteral("o total pago no cupom"));
}

// The letter sits at position 7 up to generation 1 and at position 10 on the later ones, counted
// from 1, hence the -1 for mid(). The same positions are used in FechaRelatorio.
bool TVUVuECFSweda::EmPagamento() { return estado28().mid((Geracao <= 1 ? 7 : 10) - 1, 1).toUpper() == u"P"; }

// Sets the kept total to -1, which stands for "not known", so that GetTotalPago asks the printer,
// and then puts the kept value back. enviarPagamento depends on this: checking against the
// driver's own sum would prove nothing about the printer.
double TVUVuECFSweda::TotalPagoImpressora()
{
    const double antes = TotalPagoCupom;
    TotalPagoCupom = -1;
    const double pago = GetTotalPago();
    TotalPagoCupom = antes;
    return pago;
}

// ---- the coupon --------------------------------------------------------------------------------------------------

void TVUVuECFSweda::AbreCupom()
{
    UltimoAvisoPoucoPapel = 0;
    TVUVuECFConsumidor& c = Consumidor();
    // The customer's document goes with the opening from generation 2 on, in a field of twenty
    // characters. Older printers get the bare "17".
    const bool documento = Geracao > 1 && !c.Documento().trimmed().isEmpty();
    const QString cmd = documento ? QStringLiteral("17") + padR(c.Documento(), 20) : QStringLiteral("17");
    Memoria(
        QStringLiteral("AbreCupom"), [&] { return ComImpressao(cmd, Tempo(5, 10)); },
        [&] {
            const TVUVuECFEstado e = estadoLido();
            if (e == estLivre)
                return TVUVuECFConferencia::NaoFeito;
            // The sale state alone could belong to a coupon that was already open, so from
            // generation 2 on it must also show no item sold. Up to generation 1 the state is
            // enough.
            return e == estVenda && (Geracao <= 1 || GetNumUltimoItem() == 0) ? TVUVuECFConferencia::Feito
                                                                               : TVUVuECFConferencia::Desconhecido;
        },
        QStringLiteral("se o cupom foi aberto"));
    // The two fields start differently on purpose: -1 marks the paid total as not known, while 0
    // is a real count of items, which VendeItem needs to confirm the first sale.
    TotalPagoCupom = -1;
    ItensVendidos = 0;
    // Marked as sent only if there is no name or address left, because the opening carried just
    // the document.
    if (documento && c.Nome().trimmed().isEmpty() && c.Endereco().trimmed().isEmpty())
        c.SetEnviado(true);
    AguardaEstado({estVenda}, 2000);
}

// Sends the item as one positional command and confirms it by the number of the printer's last
// item. A discount follows as a second command, so a failure there leaves the item sold without
// it.
void TVUVuECFSweda::VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                              double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                              const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int)
{
    // The quantity travels in thousandths in seven digits. 10000 would need eight, "10000000", and
    // the cut on the right would send "1000000", which is a quantity of 1000.
    if (Qtd > 9999)
        throw EVUVuECFCMDInvalido(QStringLiteral("Quantidade deve ser inferior a 9999."));
    if (ValorDescontoAcrescimo > 0 && DescontoAcrescimo.trimmed().toUpper() == u"A")
        throw EVUVuECFCMDInvalido(QStringLiteral("ECF ") + ModeloStr + QStringLiteral(" não permite Acréscimo por Item"));
    QString descricao = Descricao;
    if (!Unidade.isEmpty())
        descricao += u' ' + padR(Unidade, 2);
    QString longa;
    // The first 23 characters go in the fixed field and the remainder is put after the rate.
    // Generation 5 takes up to 209 more with trailing blanks removed; the others take a block of
    // exactly 40. A remainder of blanks alone is dropped altogether.
    if (DescricaoGrande) {
        longa = descricao.mid(23, Geracao == 5 ? 209 : 40);
        if (longa.trimmed().isEmpty())
            longa.clear();
        else if (Geracao == 5)
            while (longa.endsWith(u' '))
                longa.chop(1);
        else
            longa = longa.leftJustified(40, u' ');
    }
    // The total is sent to the printer, so it must follow the same rule, rounding or truncation.
    // When truncating, 1.5 x 3.33 = 4.995 gives 4.99. The rounding to nine places comes first
    // because 0.57 x 100 is held as 56.99999999999999 and would be cut to 56.
    const double total = Arredondamento ? ArredondaABNT(Qtd * ValorUnitario, 2)
                                        : std::trunc(ArredondaMeio(Qtd * ValorUnitario * 100, 9)) / 100;
    // Quantity and price are in thousandths and the total in cents: 1.5 at 3.33 with a total of
    // 4.99 goes as "0001500", "000003330" and "000000000499".
    const QString cmd = QStringLiteral("01") + padR(Codigo, 13) + numero(inteiroPar(Qtd * 1000), 7) +
                        numero(inteiroPar(ValorUnitario * 1000), 9) + Quantia(total, 12) + u'~' +
                        padR(descricao, 23) + AliquotaECF + longa;
    const int intervalo = IntervaloAposComando;
    // Printers without MFD get an interval of at least 200 after the command; a longer one already
    // set is kept.
    if (!MFD)
        IntervaloAposComando = std::max(IntervaloAposComando, 200);
    // Restores the interval on leaving, also by exception. It lives to the end of the method, so
    // the discount sent below still runs with the longer interval.
    struct Volta {
        TVUVuECFSweda& d;
        int intervalo;
        ~Volta() { d.IntervaloAposComando = intervalo; }
    } volta{*this, intervalo};
    // The count before the sale is what the check compares with: from 3, a last item of 4 is done
    // and 3 is not done. A negative count means that the driver does not know where the coupon
    // stands, and the answer is then unknown.
    const int vendidos = ItensVendidos;
    Memoria(
        QStringLiteral("VendeItem"), [&] { return EnviaComandoComEspera(cmd, 5, 5); },
        [&] {
            if (vendidos < 0)
                return TVUVuECFConferencia::Desconhecido;
            const int n = GetNumUltimoItem();
            return n == vendidos + 1 ? TVUVuECFConferencia::Feito
                   : n == vendidos   ? TVUVuECFConferencia::NaoFeito
                                     : TVUVuECFConferencia::Desconhecido;
        },
        QStringLiteral("se o item foi vendido"));
    // Reached only when Memoria did not throw. A count that is not known stays so, since adding
    // one to -1 would make it look like an empty coupon.
    if (ItensVendidos >= 0)
        ++ItensVendidos;
    TotalPagoCupom = -1;
    if (ValorDescontoAcrescimo > 0) {
        // A percentage is taken on the item total as sent: 10% of 4.99 is 0.499, so 0.50. The
        // original figure is passed along too, because the older command has a field for it.
        const double valor = TipoDescontoAcrescimo.trimmed() == u"%"
                                 ? ArredondaMeio(ValorDescontoAcrescimo / 100 * total, 2)
                                 : ValorDescontoAcrescimo;
        enviarDescontoItem(ValorDescontoAcrescimo, valor);
    }
}

void TVUVuECFSweda::enviarDescontoItem(double Valor, double Quantia_)
{
    const QString cmd = Geracao <= 3 ? QStringLiteral("02") + padR(QString::asprintf("%05.2f", Valor), 10) +
                                           Quantia(Quantia_, 12)
                                     : QStringLiteral("020000") + Quantia(Quantia_, 12);
    // A discount below the cent the subtotal shows moves nothing a read tells.
    const auto conferir = AbaixoDoCentavo(Quantia_) ? std::function<TVUVuECFConferencia()>(LinhaNaoConferida)
                                                    : ConferirPelaMudanca([this] { return GetSubTotal(); });
    Memoria(QStringLiteral("DescontoAcrescimoItemAnterior"), [&] { return EnviaComando(cmd); }, conferir,
            QStringLiteral("o desconto do último item"));
}

void TVUVuECFSweda::DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const QString&, const QString&, int)
{
    // Kind and sense are not read here: the value is taken as an amount of money and goes in both
    // fields.
    enviarDescontoItem(ValorDescontoAcrescimo, ValorDescontoAcrescimo);
}

// Confirmed by a change in the subtotal. ItensVendidos is left alone, because VendeItem matches it
// with the number of the last item and not with the items still valid.
void TVUVuECFSweda::CancelaItemVendido(int NumItem)
{
    const QString cmd = QStringLiteral("04") + numero(NumItem, 3);
    Memoria(QStringLiteral("CancelaItemVendido"), [&] { return EnviaComando(cmd); },
            ConferirPelaMudanca([this] { return GetSubTotal(); }), QStringLiteral("se o item foi cancelado"));
}

// Works in up to two steps: the discount (negative value) or surcharge (positive), then "10",
// which moves the coupon to payment from generation 2 on. With zero the first step is skipped, so
// on generation 1 nothing is sent.
void TVUVuECFSweda::SubtotalizaCupom(double DescontoAcrescimo, const QString&)
{
    QString cmd;
    int segundos = 10;
    if (DescontoAcrescimo < 0) {
        // The sign is taken off, as the command itself says that it is a discount: -2.50 goes as
        // "000000000250".
        const QString q = Quantia(-DescontoAcrescimo, 12);
        switch (Geracao) {
        case 1: cmd = QStringLiteral("03        R$") + q; break;
        case 2:
            cmd = CacheVersao.trimmed() == u"1.1" ? QStringLiteral("030000") + q + u'S'
                                                   : QStringLiteral("03        R$") + q + u'S';
            break;
        case 3: cmd = QStringLiteral("03        R$") + q + u'S'; break;
        case 4: cmd = QStringLiteral("030000") + q + u'S'; break;
        default: cmd = QStringLiteral("030000") + q; break;
        }
    } else if (DescontoAcrescimo > 0) {
        segundos = 3;
        // The surcharge has eleven digits, one fewer than the discount, so 2.50 is "00000000250"
        // here.
        const QString q = Quantia(DescontoAcrescimo, 11);
        if (Geracao <= 1)
            cmd = QStringLiteral("11530000") + q + QStringLiteral("   N");
        else if (Geracao == 4)
            cmd = QStringLiteral("11510000") + q;
        else
            cmd = QStringLiteral("11510000") + q + u'S';
    }
    if (!cmd.isEmpty())
        Memoria(QStringLiteral("SubtotalizaCupom"), [&] { return EnviaComandoComTimeOut(cmd, segundos); },
                ConferirPelaMudanca([this] { return GetSubTotal(); }), QStringLiteral("o desconto ou acréscimo do cupom"));
    if (Geracao > 1)
        Memoria(
            QStringLiteral("SubtotalizaCupom"), [&] { return EnviaComando(QStringLiteral("10")); },
            [&] {
                // The payment state is tested before the wider reading: if the printer shows it,
                // the totalling is done, and a sale or receipt still open means that it is not.
                if (EmPagamento())
                    return TVUVuECFConferencia::Feito;
                const TVUVuECFEstado e = estadoLido();
                return e == estVenda || e == estNaoFiscal ? TVUVuECFConferencia::NaoFeito
                                                          : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("se o cupom foi totalizado"));
    // Payment starts from known figures: no linked receipt pending and nothing paid.
    // EfetuaPagamento and FechaCupom build on these two.
    VinculadosPendentes = 0;
    TotalPagoCupom = 0;
}

void TVUVuECFSweda::CancelaDescontoAcrescimoSubTotal(QChar)
{
    Memoria(QStringLiteral("CancelaDescontoAcrescimoSubTotal"), [this] { return EnviaComando(QStringLiteral("630")); },
            ConferirPelaMudanca([this] { return GetSubTotal(); }), QStringLiteral("o subtotal do cupom"));
}

void TVUVuECFSweda::EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao,
                                    bool ImprimeVinculado, int)
{
    if (ImprimeVinculado) {
        // Refused before the payment is sent, because afterwards it could not be taken back by
        // this check. The count is raised below, once a payment with a linked receipt has been
        // confirmed.
        if (Geracao >= 1 && Geracao <= 3 && VinculadosPendentes > 0)
            throw EVUVuECFErro(QStringLiteral("Já existe Forma de Pagamento com \r\ncomprovante NAO fiscal vinculado "
                                              "pendente. \r\nImpressora: ") +
                               ModeloStr + QStringLiteral(" Modelo: ") + LetraModelo + QStringLiteral("\r\n") +
                               QStringLiteral(" aceita apenas 1 Compr.NAO Fiscal Viculado por Cupom."));
    }
    // The note is opened by "{" and limited to 80 characters. Generation 1 and below get the
    // payment without it.
    const QString obs = Geracao <= 1 || Observacao.trimmed().isEmpty() ? QString()
                                                                       : QStringLiteral("{") + Observacao.left(80);
    enviarPagamento(QStringLiteral("10") + CodFormaPagto + Quantia(Valor, 12) + obs, Valor);
    if (ImprimeVinculado)
        ++VinculadosPendentes;
    // True for 0 and for -1, that is, for the first payment. Before generation 5 the printer may
    // take a moment to show it, so it is polled up to ten times at 200 ms, two seconds of pauses.
    // A failure there is ignored because the payment is already confirmed.
    if (!(TotalPagoCupom > 0)) {
        if (Geracao < 5) {
            try {
                for (int i = 0; i < 10 && GetTotalPago() == 0; ++i)
                    RelogioDispositivo().Pausar(200);
            } catch (const std::exception&) {
            }
        }
        // Needed before the addition: from -1, a payment of 10.00 would be kept as 9.00.
        TotalPagoCupom = 0;
    }
    TotalPagoCupom += Valor;
}

// Wraps the message to the paper's width, drops the empty lines at its end and sends at most
// eight, in the same command as the closing.
void TVUVuECFSweda::FechaCupom(const QString& Observacao, int)
{
    QStringList linhas = AjustaLinhas(Observacao, Colunas).split(u'\n');
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    QString texto;
    // Each line takes a "0" in front and is filled to Colunas, so the lines can follow one another
    // without a separator.
    for (int i = 0; i < std::min<int>(8, int(linhas.size())); ++i)
        texto += u'0' + padR(linhas[i], Colunas);
    QString cmd = QStringLiteral("12");
    if (Geracao > 1) {
        // This letter tells whether a linked receipt will follow. Generation 5 with one pending
        // sends "12SN" and with none "12NN"; version 1.1 and generation 4 do not take the letter
        // and send "12N"; generation 1 sends "12".
        if (GetNumVersao().trimmed() != u"1.1" && Geracao != 4)
            cmd += VinculadosPendentes > 0 ? u'S' : u'N';
        cmd += u'N';
    }
    if (Geracao < 5)
        RelogioDispositivo().Pausar(1000);
    fecharDocumento(QStringLiteral("FechaCupom"), cmd + texto, Tempo(5, 20));
    // Reset only after the closing is confirmed. If fecharDocumento throws, the count of linked
    // receipts is still there for another attempt.
    VinculadosPendentes = 0;
    TotalPagoCupom = -1;
    ItensVendidos = -1;
    AguardaEstado({estLivre}, 5000);
}

// Tries the cancellation directly and, if the printer refuses, prepares the ground and tries
// again: before generation 5 by paying and closing the open coupon, on generation 5 by reversing
// linked receipts. Only the last failure is reported.
void TVUVuECFSweda::CancelaCupom(int)
{
    const int t = Tempo(10, 25);
    // Forgotten before anything is sent, since whatever the outcome these figures can no longer be
    // relied on.
    TotalPagoCupom = -1;
    ItensVendidos = -1;
    // A report or linked receipt open is closed first: the cancellation is the coupon's.
    if (ExecutarLeitura([this] { return estadoLido(); }) == estRelatorio)
        FechaRelatorio();
    // The open coupon (or receipt) is told cancelled by the state; the last one closed by the COO its cancellation
    // takes.
    auto cancelar = [&] {
        // Read anew at each attempt, because the recovery turns an open coupon into a closed one
        // and so changes the proof: the state for the first attempt, the COO for the second.
        const TVUVuECFEstado antes = ExecutarLeitura([this] { return estadoLido(); });
        const bool aberto = !semDocumento(antes);
        const auto conferir = aberto ? std::function<TVUVuECFConferencia()>([this] {
            const TVUVuECFEstado e = estadoLido();
            return semDocumento(e)                                               ? TVUVuECFConferencia::Feito
                   : e == estVenda || e == estPagamento || e == estNaoFiscal ? TVUVuECFConferencia::NaoFeito
                                                                                : TVUVuECFConferencia::Desconhecido;
        })
                                     : ConferirPeloContador([this] { return COO(); });
        Memoria(QStringLiteral("CancelaCupom"), [&] { return ComImpressao(QStringLiteral("05"), t); }, conferir,
                QStringLiteral("se o cupom foi cancelado"));
    };
    QString mensagem;
    try {
        cancelar();
    } catch (const EVUVuECFEstadoIncerto&) {
        // An uncertain result stops here. The recovery would put a payment and a closing on top of
        // a command whose effect is not known.
        throw;
    } catch (const EVUVuECFErro& e) {
        mensagem = e.Mensagem();
    }
    if (!mensagem.isEmpty()) {
        if (Geracao < 5) {
            // Pays what is open and closes it, then cancels it: only a failure of that recovery is reported.
            try {
                const double sub = ExecutarLeitura([this] { return GetSubTotal(); });
                // Command "10" with payment form "01" for the whole subtotal. Passing a time makes
                // enviarPagamento treat it as a printing command.
                enviarPagamento(QStringLiteral("1001") + Quantia(sub, 12), sub, t);
                // The closing here is "12N" on generations 1 and 4, and "12NN" on 2 and 3.
                fecharDocumento(QStringLiteral("FechaCupom"),
                                QStringLiteral("12") + (Geracao > 1 ? QStringLiteral("N") : QString()) +
                                    (Geracao < 4 ? QStringLiteral("N") : QString()),
                                10);
                // The coupon is closed by now, so this attempt cancels the last document and is
                // confirmed by the COO.
                cancelar();
                mensagem.clear();
            } catch (const EVUVuECFEstadoIncerto&) {
                throw;
            } catch (const EVUVuECFErro& e) {
                mensagem = e.Mensagem();
            }
        } else {
            // Repeats as long as the refusal asks for a linked receipt to be reversed, so a coupon
            // with several is undone one by one. The message is cleared first: if the whole turn
            // succeeds it stays empty and the loop ends.
            while (mensagem.contains(QLatin1String("ESTORNAR CCD"))) {
                mensagem.clear();
                try {
                    // The linked receipt's reversal prints with the next COO; then it is closed.
                    Memoria(QStringLiteral("EstornoVinculado"), [this] { return EnviaComando(QStringLiteral("53")); },
                            ConferirPeloContador([this] { return COO(); }), QStringLiteral("se o comprovante foi estornado"));
                    fecharDocumento(QStringLiteral("FechaCupom"), QStringLiteral("12"), t);
                    cancelar();
                } catch (const EVUVuECFEstadoIncerto&) {
                    throw;
                } catch (const EVUVuECFErro& e) {
                    mensagem = e.Mensagem();
                }
            }
        }
    }
    if (!mensagem.isEmpty())
        throw EVUVuECFErro(mensagem);
    // Reached only after a successful cancellation. FechaRelatorio looks at the state first and
    // sends a closing only if it finds something to close.
    FechaRelatorio();
}

// ---- non-fiscal receipts -----------------------------------------------------------------------------------------

void TVUVuECFSweda::AbreNaoFiscal(const QString&, const QString&, const QString&) {}

// The first item also opens the receipt: unless the printer is already in the non-fiscal state,
// the opening goes out with the group's title, and then the item itself. Later items find the
// receipt open and skip that part.
void TVUVuECFSweda::RegistraItemNaoFiscal(const QString& Codigo, double Valor, const QString&)
{
    // The withdrawal's and the supply's "A " and "B " come trimmed from the component: the printer takes two.
    const TVUVuECFComprovanteNaoFiscal* cnf = AchaCNFIndice(Codigo);
    // Takes the index as kept in the table, with its two characters. A code not found there is
    // sent as it came.
    const QString CodCNF = cnf ? cnf->Indice : Codigo;
    if (ExecutarLeitura([this] { return estadoLido(); }) != estNaoFiscal) {
        QString titulo = CodCNF;
        try {
            // Walks back from the item to the nearest entry with "&" among its first three
            // characters, which marks a group title. For "05" it tries "04", "03" and so on. With
            // "A " or "B ", toInt() gives 0 and the loop does not run, so the code serves as its
            // own title, as it does when no title is found or the search fails.
            for (int i = CodCNF.toInt() - 1; i >= 1; --i) {
                TVUVuECFComprovanteNaoFiscal* c = AchaCNFIndice(numero(i, 2));
                if (!c)
                    break;
                if (c->Descricao.left(3).contains(u'&')) {
                    titulo = c->Indice;
                    break;
                }
            }
        } catch (const std::exception&) {
        }
        // The receipt opens with its first item and prints with the next COO.
        abrirDocumento(QStringLiteral("AbreNaoFiscal"), QStringLiteral("19") + titulo, Tempo(5, 15),
                       QStringLiteral("se o comprovante não fiscal foi aberto"));
        // Set once the opening is confirmed, and read by NaoFiscalCompleto to decide whether there
        // is a receipt of its own to cancel.
        NaoFiscalAberto = true;
        TotalPagoCupom = -1;
    }
    const QString cmd = QStringLiteral("07") + CodCNF + Quantia(Valor, 12) +
                        (Geracao > 1 ? QString(40, u' ') : QString());
    Memoria(QStringLiteral("RegistraItemNaoFiscal"), [&] { return EnviaComando(cmd); },
            ConferirPelaMudanca([this] { return GetSubTotal(); }), QStringLiteral("o comprovante não fiscal"));
    TotalPagoCupom = -1;
}

void TVUVuECFSweda::NaoFiscalCompleto(const QString& CodCNF, double Valor, const QString& CodFormaPagto,
                                      const QString& Obs, int)
{
    // Cancelled only once this driver opened it: its opening goes with the first item, and a cancellation with no
    // receipt open takes the last coupon.
    NaoFiscalAberto = false;
    // The flag is passed as a function so that it is read when asked, after the steps may have
    // opened the receipt; a plain value would be the false set just above.
    NaoFiscalCompletoPorPassos(CodCNF, Valor, CodFormaPagto, [&] { Dono().FechaNaoFiscal(Obs); },
                               [this] { return NaoFiscalAberto; });
}

// Descriptions are compared whole and again without their first character, because programming
// puts the sign there: "SANGRIA" finds "+SANGRIA" on the second pass. Without BuscaExata a
// matching beginning is enough, so an empty text returns the first entry.
TVUVuECFComprovanteNaoFiscal* TVUVuECFSweda::AchaCNFDescricao(const QString& Descricao, bool BuscaExata,
                                                               bool IgnorarCase)
{
    TVUVuECFComprovantesNaoFiscais* lista = ListaCNFCarregada();
    QString texto = Descricao.trimmed();
    if (IgnorarCase)
        texto = texto.toUpper();
    for (int i = 0; i < lista->Count(); ++i) {
        TVUVuECFComprovanteNaoFiscal* c = (*lista)[i];
        const QString d = IgnorarCase ? c->Descricao.toUpper() : c->Descricao;
        for (int p = 0; p < 2; ++p)
            if (d.mid(p).startsWith(texto) && (!BuscaExata || d.mid(p) == texto))
                return c;
    }
    return nullptr;
}

// ---- reports and linked receipts ---------------------------------------------------------------------------------

void TVUVuECFSweda::AbreRelatorioGerencial(int Indice)
{
    // Index 0 opens the general report with "13S" alone. With another index the printer is given
    // the description, not the number, so the report must be found in the table first.
    QString cmd = QStringLiteral("13S");
    if (Indice > 0) {
        TVUVuECFRelatorioGerencial* r = AchaRGIndice(numero(Indice, 2));
        if (!r)
            throw EVUVuECFErro(QStringLiteral("Relatório Gerencial: ") + QString::number(Indice) +
                               QStringLiteral(" não foi cadastrado."));
        cmd += padR(r->Descricao, 15);
    }
    // Up to generation 4 a moment 30 seconds ahead on the device clock is set before the opening
    // is sent.
    if (Geracao <= 4)
        AguardarAte = RelogioDispositivo().AgoraMs() + 30000;
    abrirDocumento(QStringLiteral("AbreRelatorioGerencial"), cmd, Tempo(10, 50),
                   QStringLiteral("se o relatório gerencial foi aberto"));
}

void TVUVuECFSweda::LinhaRelatorioGerencial(const QString& Linha, int) { ImprimirLinhaALinha(Linha, QStringLiteral("080")); }
void TVUVuECFSweda::LinhaCupomVinculado(const QString& Linha) { ImprimirLinhaALinha(Linha, QStringLiteral("080")); }

void TVUVuECFSweda::AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString&, double)
{
    bool ok = false;
    const int n = COO.trimmed().toInt(&ok);
    // Kept for CupomVinculado, which reopens further copies with the same header. COO is the
    // parameter here, not the method of that name: 123 with form "02" gives "012302", and a COO
    // that is not a number leaves four blanks.
    CabecalhoVinculado = (ok ? numero(n, 4) : QStringLiteral("    ")) + CodFormaPagto;
    QString cmd = QStringLiteral("1900") + CabecalhoVinculado;
    if (Geracao == 2 || Geracao == 4 || Geracao == 5)
        cmd += QString(20, u' ') + QStringLiteral("01");
    abrirDocumento(QStringLiteral("AbreCupomVinculado"), cmd, Tempo(5, 10), QStringLiteral("se o cupom vinculado foi aberto"));
    AguardaEstado({estNaoFiscal}, 2000);
    // Tells FechaRelatorio that a linked receipt was opened, which matters on generation 2 with
    // version 1.1.
    VinculadoAberto = true;
}

// Decides from the state what is open and sends the closing that suits it, or nothing. This lets
// it be called when it is not known whether a report is open, as CancelaCupom does.
void TVUVuECFSweda::FechaRelatorio()
{
    const QString r = ExecutarLeitura([this] { return estado28(); });
    const int f = Geracao <= 1 ? 7 : 10;
    const bool v11 = Geracao == 2 && GetNumVersao().trimmed() == u"1.1";
    // What follows the "12" differs by generation. Generation 4 has no suffix in this first
    // closing and gets a separate "12N" afterwards.
    const QString sufixo = Geracao == 2 ? (v11 ? QString() : QStringLiteral("NN"))
                           : Geracao == 3 ? QStringLiteral("NN")
                           : Geracao == 5 ? QStringLiteral("N")
                                          : QString();
    // From position f the answer gives one letter, eight characters of document name and two of a
    // code; with f = 10 these are indexes 9, 10 to 17 and 18 to 19. With "C" in the first, a
    // non-fiscal document or a Leitura X is not closed again; the sales case goes by the code "08"
    // instead.
    const QString c = r.mid(f - 1, 1).toUpper();
    const QString w = r.mid(f, 8).trimmed().toUpper();
    const QString k = r.mid(f + 8, 2).trimmed();
    bool esperar = false;
    if ((c != u"C" && w == u"N.FISCAL") || (k == u"08" && w == u"VENDAS")) {
        fecharDocumento(QStringLiteral("FechaRelatorio"), QStringLiteral("12") + sufixo, 10);
        if (Geracao == 4) {
            fecharDocumento(QStringLiteral("FechaRelatorio"), QStringLiteral("12N"), 10);
            esperar = true;
        }
    } else if (c != u"C" && w == u"LEIT. X") {
        fecharDocumento(QStringLiteral("FechaRelatorio"), QStringLiteral("08"), 10);
        esperar = true;
    }
    // The flag is cleared before the command, so the extra "13N" is tried once for each linked
    // receipt even if it fails. It prints a document and is therefore confirmed by the COO.
    if (v11 && VinculadoAberto) {
        VinculadoAberto = false;
        try {
            Memoria(QStringLiteral("FechaRelatorio"), [this] { return EnviaComando(QStringLiteral("13N")); },
                    ConferirPeloContador([this] { return COO(); }), QStringLiteral("se o relatório foi fechado"));
            GetDataHora();
        } catch (const EVUVuECFEstadoIncerto&) {
            // Left unknown, the closing is the operator's to check: never reported done.
            throw;
        } catch (const std::exception&) {
        }
    }
    if (esperar)
        AguardaEstado({estLivre}, 2000);
}

// Sends the lines through the owning component, cut to the paper's width, and keeps the events
// running between them. The report must already be open, and it is closed at the end even with
// zero copies.
void TVUVuECFSweda::RelatorioGerencial(const QStringList& Relatorio, int Vias, int)
{
    TVUVuECF& ecf = Dono();
    const QString nome = QStringLiteral("Relatório Gerencial");
    for (int via = 1; via <= Vias; ++via) {
        MostraMsgAguarde(Geracao <= 2 ? QStringLiteral("Enviando %1  %2ª Via ").arg(nome).arg(via)
                                      : FormatarMensagemOuTexto(MsgRelatorio, {nome, via}));
        for (const QString& l : Relatorio) {
            ecf.LinhaRelatorioGerencial(l.left(Colunas));
            QCoreApplication::processEvents();
        }
        // Feed, cut and, from generation 3, a pause come between copies. The last copy goes
        // straight to the closing.
        if (via < Vias) {
            ecf.PulaLinhas(0);
            ecf.CortaPapel();
            if (Geracao >= 3)
                PausarRelatorio(via);
        }
    }
    MostraMsgAguarde(Geracao <= 2 ? QStringLiteral("Imprimindo Relatório Gerencial")
                                  : QStringLiteral("Fechando Relatório Gerencial"));
    ecf.FechaRelatorio();
}

void TVUVuECFSweda::CupomVinculado(const QStringList& Relatorio, int Vias)
{
    if (Geracao >= 3) {
        TVUVuECFClass::CupomVinculado(Relatorio, Vias);
        return;
    }
    // The older printers keep one linked receipt per copy open and close them all at the end.
    TVUVuECF& ecf = Dono();
    // The caller must have opened the first receipt with AbreCupomVinculado, which also fills
    // CabecalhoVinculado. With three copies, two more are opened here, one after each copy but the
    // last.
    for (int via = 1; via <= Vias; ++via) {
        MostraMsgAguarde(QStringLiteral("Enviando %1  %2ª Via ").arg(QStringLiteral("Cupom Vinculado")).arg(via));
        for (const QString& l : Relatorio) {
            ecf.LinhaCupomVinculado(l.left(Colunas));
            QCoreApplication::processEvents();
        }
        if (via < Vias) {
            ecf.PulaLinhas(0);
            abrirDocumento(QStringLiteral("AbreCupomVinculado"), QStringLiteral("1900") + CabecalhoVinculado, Tempo(5, 10),
                           QStringLiteral("se o cupom vinculado foi aberto"));
        }
    }
    // One closing for each copy. With three copies via runs 3, 2, 1 and the pauses come after the
    // first two closings, numbered 1 and 2.
    for (int via = Vias; via >= 1; --via) {
        ecf.FechaRelatorio();
        if (via > 1)
            PausarRelatorio(Vias - via + 1);
    }
}

void TVUVuECFSweda::PulaLinhas(int NumLinhas)
{
    // Zero asks for the usual gap between coupons. The limit of 9 comes from the one-digit field:
    // 12 would be cut to "1".
    const int n = std::min(NumLinhas == 0 ? LinhasEntreCupons : NumLinhas, 9);
    EnviaComando((Geracao == 1 ? QStringLiteral("089D") : QStringLiteral("089")) + numero(n, 1));
}

void TVUVuECFSweda::CortaPapel(bool CorteParcial)
{
    if (MFD)
        EnviaComando(QStringLiteral("087"));
    else
        TVUVuECFClass::CortaPapel(CorteParcial);
}

// ---- other operations --------------------------------------------------------------------------------------------

void TVUVuECFSweda::ReducaoZ(const QDateTime& DataHora)
{
    QString cmd = QStringLiteral("14");
    if (Geracao > 1)
        cmd += u'N';
    // An invalid date leaves the field out of the command altogether.
    if (DataHora.isValid())
        cmd += DataHora.toString(QStringLiteral("ddMMyy"));
    // Told by the closings counter, read before it: one more, done.
    const auto conferir = ConferirPeloContador([this] { return CRZ(); });
    if (Geracao <= 4)
        AguardarAte = RelogioDispositivo().AgoraMs() + 30000;
    Memoria(QStringLiteral("ReducaoZ"), [&] { return ComImpressao(cmd, 180); }, conferir,
            QStringLiteral("se a Redução Z foi emitida"));
    // Both the free state and the one asking for a Leitura X are accepted as the end of the Z.
    AguardaEstado({estLivre, estRequerX}, 5000);
}

void TVUVuECFSweda::AbreGaveta()
{
    // The model's letter chooses the command: B, C, E and H take "21", the others "42". A failure
    // is swallowed after a short pause, so a drawer that does not answer does not interrupt the
    // operation around it.
    try {
        EnviaComando(QString(QStringLiteral("BCEH")).contains(LetraModelo) ? QStringLiteral("21")
                                                                            : QStringLiteral("42"));
    } catch (const std::exception&) {
        RelogioDispositivo().Pausar(300);
    }
}

void TVUVuECFSweda::MudaHorarioVerao() { MudaHorarioVeraoPara(!GetHorarioVerao()); }

void TVUVuECFSweda::MudaHorarioVeraoPara(bool EHorarioVerao)
{
    EnviaComandoComTimeOut(QStringLiteral("36") + (EHorarioVerao ? u'S' : u'N'), 3);
}

void TVUVuECFSweda::CorrigeEstadoErro(bool ReducaoZ_)
{
    // The clock set after the correction; its failure reaches the caller like the correction's own.
    TVUVuECFClass::CorrigeEstadoErro(ReducaoZ_);
    EnviaComando(QStringLiteral("35") + AgoraDispositivo().toString(QStringLiteral("hhmmssddMMyy")));
}

void TVUVuECFSweda::IdentificaPAF(const QString& NomeVersao, const QString& MD5)
{
    // Two fields of 42 characters, with the MD5 first, the reverse of the parameters' order.
    EnviaComando(QStringLiteral("57") + padR(MD5, 42) + padR(NomeVersao, 42));
}

// Sends the payee, city and currency names, then the cheque itself, and waits for the paper to be
// taken out. The cheque must be in place beforehand, and this is checked before anything is sent.
void TVUVuECFSweda::ImprimeCheque(const QString& Banco, double Valor, const QString& Favorecido, const QString& Cidade,
                                  const QDateTime& Data, const QString& Observacao)
{
    if (!GetChequePronto())
        throw EVUVuECFErro(QStringLiteral("Cheque não está posicionado"));
    bool ok = false;
    int banco = Banco.trimmed().toInt(&ok);
    // A bank that is not a number goes as 1, written "001".
    if (!ok)
        banco = 1;
    EnviaComando(QStringLiteral("44") + padR(Favorecido, 80) + padR(Cidade, 30) + padR(QStringLiteral("Real"), 20) +
                 padR(QStringLiteral("Reais"), 20));
    RelogioDispositivo().Pausar(300);
    const bool retentar = ReTentar;
    // No resending from here on: a repeated command after a lost answer could print over a cheque
    // already filled in.
    ReTentar = false;
    // Gives the retry setting back on each way out of the method, including the returns inside the
    // waiting loop.
    struct Volta {
        TVUVuECFSweda& d;
        bool r;
        ~Volta() { d.ReTentar = r; }
    } volta{*this, retentar};
    const QDate d = Data.date();
    // 150.00 goes as "000000015000" and 5 March 2024 as "05032024", with the year in four digits.
    const QString cmd = QStringLiteral("24") + numero(banco, 3) + Quantia(Valor, 12) + u' ' + padR(Observacao, 120) +
                        u'4' + numero(d.day(), 2) + numero(d.month(), 2) + numero(d.year(), 4);
    ComImpressao(cmd, 25);
    if (Geracao == 2)
        ComImpressao(cmd, 25);
    const IRelogioDispositivo& relogio = RelogioDispositivo();
    qint64 limite = relogio.AgoraMs() + 25000;
    for (;;) {
        // Assumed present until a reading says otherwise, so a failed reading keeps the loop
        // waiting instead of ending it.
        bool presente = true;
        try {
            presente = GetChequePronto();
        } catch (const std::exception&) {
            relogio.Pausar(100);
        }
        if (!presente)
            return;
        // After 25 seconds the operator is asked to remove the cheque. OK gives 5 more seconds
        // before asking again; another answer ends the wait without an error, as the cheque has
        // already been sent.
        if (relogio.AgoraMs() >= limite) {
            if (MostrarMensagem(QStringLiteral("Favor remover o cheque e pressionar OK"), tmOkCancelar) != mrOk)
                return;
            limite = relogio.AgoraMs() + 5000;
        } else {
            relogio.Pausar(100);
        }
    }
}

void TVUVuECFSweda::CancelaImpressaoCheque() { EnviaComando(QStringLiteral("25")); }

QString TVUVuECFSweda::LeituraCMC7()
{
    QString r;
    if (MFD && Geracao == 5) {
        const QString a = EnviaComandoComTimeOut(QStringLiteral("492"), 13);
        // Drops the two opening characters and the last one: ".{123}" gives "123". With nothing
        // after ".{" there is no last character to take off, hence the test of the size. Other
        // answers, and other printers, give an empty string.
        if (a.startsWith(QLatin1String(".{")))
            r = a.mid(2).chopped(a.size() > 2 ? 1 : 0);
    }
    RelogioDispositivo().Pausar(100);
    return r;
}

// ---- tables ------------------------------------------------------------------------------------------------------

void TVUVuECFSweda::CarregaAliquotas()
{
    TVUVuECFClass::CarregaAliquotas();
    try {
        const bool antiga = Geracao <= 1;
        const int tam = antiga ? 16 : 7;
        QString texto;
        // Command, first and last position, counted from 1 and both included. With entries of 7
        // the parts give 28, 49 and 28 characters, that is 4 + 7 + 4 = 15 rates; with the older
        // entries of 16 they give 64, 112 and 64, again 15. Changing the width means changing the
        // ranges with it.
        const std::vector<std::tuple<QString, int, int>> partes =
            antiga ? std::vector<std::tuple<QString, int, int>>{{QStringLiteral("293"), 49, 112},
                                                                {QStringLiteral("294"), 8, 119},
                                                                {QStringLiteral("295"), 8, 71}}
                   : std::vector<std::tuple<QString, int, int>>{{QStringLiteral("293"), 49, 76},
                                                                {QStringLiteral("294"), 8, 56},
                                                                {QStringLiteral("295"), 8, 35}};
        // A part that does not begin as a table leaves the table unread, never short.
        for (const auto& [cmd, de, ate] : partes) {
            const QString r = EnviaComando(cmd);
            if (!r.startsWith(QLatin1String(".+T")))
                ilegivel(QStringLiteral("Tabela"));
            texto += r.mid(de - 1, ate - de + 1);
        }
        for (int i = 0; i < 15; ++i) {
            const QString e = texto.mid(i * tam, tam);
            if (e.size() < 3)
                break;
            const QChar tipo = e[0].toUpper();
            const int indice = e.mid(1, 2).trimmed().toInt();
            // An entry without a valid number or type is an empty place: it is skipped and the
            // search goes on.
            if (indice <= 0 || (tipo != u'T' && tipo != u'S'))
                continue;
            auto* a = new TVUVuECFAliquota;
            a->Indice = e.left(3);
            // In "T011800" the index is "T01" and the rate starts at character 3: 1800 / 100 =
            // 18.00. The older, wider entry has its rate at character 8.
            a->Aliquota = e.mid(antiga ? 8 : 3, 4).toInt() / 100.0;
            a->SetTipo(tipo == u'S' ? u'S' : u'T');
            ListaAliquotas()->Add(a);
        }
    } catch (...) {
        ListaAliquotas().reset();
        throw;
    }
}

void TVUVuECFSweda::LerTotaisAliquota()
{
    if (!ListaAliquotas())
        RecarregarTabela(TTabelaECF::Aliquotas);
    // Older printers have no totals read here, so the rates keep the totals they were loaded with.
    if (Geracao < 2)
        return;
    QString texto;
    // The parts give 15, 105 and 105 characters, room for 1 + 7 + 7 = 15 totals of 15 characters.
    for (const auto& [cmd, de, ate] : std::vector<std::tuple<QString, int, int>>{
             {QStringLiteral("273"), 94, 108}, {QStringLiteral("274"), 8, 112}, {QStringLiteral("275"), 8, 112}}) {
        const QString r = EnviaComando(cmd);
        if (r.startsWith(QLatin1String(".+C")))
            texto += r.mid(de - 1, ate - de + 1);
    }
    for (int i = 0; i < ListaAliquotas()->Count(); ++i)
        (*ListaAliquotas())[i]->Total = ArredondaMeio(texto.mid(i * 15 + 3, 12).toLongLong() / 100.0, 2);
}

void TVUVuECFSweda::ProgramaAliquota(double Aliquota, QChar Tipo, const QString& Posicao)
{
    const QChar tipo = Tipo.toUpper() == u'S' ? u'S' : u'T';
    RecarregarTabela(TTabelaECF::Aliquotas);
    bool ok = false;
    int pos = Posicao.trimmed().toInt(&ok);
    // Without a usable position the first free number is searched. A number counts as free only if
    // neither T nor S has it, because both kinds share the same fifteen places; ending at 16 means
    // that the table is full.
    if (!ok || pos < 1 || pos > 15) {
        pos = 1;
        while (pos <= 15 && (AchaICMSIndice(QStringLiteral("T") + numero(pos, 2)) ||
                             AchaICMSIndice(QStringLiteral("S") + numero(pos, 2))))
            ++pos;
    }
    if (pos > 15)
        throw EVUVuECFErro(QStringLiteral("Não há espaço para programar novas Aliquotas"));
    // A rate of 18 at place 1 goes as "33T011800". The entry is added to the list only afterwards,
    // so a command that throws leaves the list unchanged.
    EnviaComando(QStringLiteral("33") + tipo + numero(pos, 2) + Quantia(Aliquota, 4));
    auto* a = new TVUVuECFAliquota;
    a->Indice = tipo + numero(pos, 2);
    a->Aliquota = Aliquota;
    a->SetTipo(tipo);
    ListaAliquotas()->Add(a);
}

// Rewrites the caller's text in the printer's form before the table is searched, so AliquotaICMS
// is also an output: the caller gets the code to send even when no entry is returned.
TVUVuECFAliquota* TVUVuECFSweda::AchaICMSAliquotaPorTexto(QString& AliquotaICMS)
{
    QString a = AliquotaICMS.trimmed().toUpper();
    // A doubled letter loses one here and gets a "T" in front again below, so "T01" and "TT01"
    // both end as "TT01", and "S02" as "TS02".
    if (a.size() >= 2 && (a.left(2) == u"TT" || a.left(2) == u"SS"))
        a = a.mid(1);
    a = a.trimmed().left(5);
    static const std::pair<const char*, const char*> diretos[] = {
        {"SF", "FS1"}, {"SN", "NS1"}, {"SI", "IS1"}, {"F", "F  "}, {"I", "I  "}, {"N", "N  "}};
    // These codes have no entry in the table, hence the null result with the text already changed.
    // They must be tested before the letters below, or "SF" would be treated as a rate of type S.
    for (const auto& [de, para] : diretos)
        if (a == QLatin1String(de)) {
            AliquotaICMS = QLatin1String(para);
            return nullptr;
        }
    if (a.startsWith(u'S') || a.startsWith(u'T'))
        a = QStringLiteral("T") + a.left(1) + padR(a.mid(1), 2);
    AliquotaICMS = a;
    return TVUVuECFClass::AchaICMSAliquotaPorTexto(AliquotaICMS);
}

// Brings the two layouts to one shape, entries of 16 characters made of the permission letter and
// a name of 15, and then reads the entries in one loop.
void TVUVuECFSweda::CarregaFormasPagamento()
{
    QString entradas;
    // A part that does not begin as a table leaves the table unread, never short.
    auto parte = [&](const QString& cmd) {
        const QString r = EnviaComando(cmd);
        if (!r.startsWith(QLatin1String(".+T")))
            ilegivel(QStringLiteral("Tabela"));
        return r;
    };
    if (Geracao >= 4) {
        // The ranges hold 48, 112, 96 and 64 characters, that is 3 + 7 + 6 + 4 = 20 entries of 16
        // with the letter already in front.
        for (const auto& [cmd, de, ate] : std::vector<std::tuple<QString, int, int>>{{QStringLiteral("295"), 36, 83},
                                                                                   {QStringLiteral("296"), 8, 119},
                                                                                   {QStringLiteral("29Q"), 8, 103},
                                                                                   {QStringLiteral("29R"), 8, 71}}) {
            entradas += parte(cmd).mid(de - 1, ate - de + 1);
        }
    } else {
        const int f = Geracao <= 1 ? 72 : 36;
        // On these printers the letters come apart from the names. One beyond the end of the
        // answer counts as "S", so the form is then taken as permitting a linked receipt.
        auto flag = [](const QString& r, int pos) { return pos <= r.size() ? r.mid(pos - 1, 1) : QStringLiteral("S"); };
        const QString r1 = parte(QStringLiteral("295"));
        for (int i = 0; i < 3; ++i)
            entradas += flag(r1, 81 + i) + r1.mid(f - 1 + 15 * i, 15).leftJustified(15);
        const QString r2 = parte(QStringLiteral("296"));
        // Seven names from position 8, with their letters from position 113: 7 x 15 = 105
        // characters lie between the two.
        for (int i = 0; i < 7; ++i)
            entradas += flag(r2, 113 + i) + r2.mid(7 + 15 * i, 15).leftJustified(15);
    }
    // Called only after the parts have been read, so an unreadable part stops the method before
    // entries start to be added.
    TVUVuECFClass::CarregaFormasPagamento();
    for (int i = 0; i < 20; ++i) {
        QString e = entradas.mid(i * 16, 16);
        while (e.endsWith(u' '))
            e.chop(1);
        const QString descricao = e.mid(1, 15).trimmed();
        // The first empty name ends the table. The index is the place in it, counted from 1, so
        // the entries read are numbered without gaps.
        if (descricao.isEmpty())
            break;
        auto* fp = new TVUVuECFFormaPagamento;
        fp->Indice = numero(i + 1, 2);
        fp->Descricao = descricao;
        // Anything but "N" counts as permission.
        fp->PermiteVinculado = e.left(1) != u"N";
        ListaFormasPagamento()->Add(fp);
    }
}

void TVUVuECFSweda::LerTotaisFormaPagamento()
{
    if (!ListaFormasPagamento())
        RecarregarTabela(TTabelaECF::FormasPagamento);
    if (Geracao < 2)
        return;
    QString texto;
    std::vector<std::tuple<QString, int, int>> partes = {{QStringLiteral("276"), 8, 119},
                                                          {QStringLiteral("277"), 8, 55}};
    if (Geracao == 5)
        partes.emplace_back(QStringLiteral("27L"), 8, 127);
    for (const auto& [cmd, de, ate] : partes) {
        const QString r = EnviaComando(cmd);
        if (!r.startsWith(QLatin1String(".+C")))
            continue;
        const QString t = r.mid(de - 1, ate - de + 1);
        for (int i = 0; i + 12 <= t.size(); i += 12)
            texto += QStringLiteral("0000") + t.mid(i, 12);
    }
    for (int i = 0; i < ListaFormasPagamento()->Count(); ++i)
        (*ListaFormasPagamento())[i]->Total = ArredondaMeio(texto.mid(i * 16 + 4, 12).toLongLong() / 100.0, 2);
}

void TVUVuECFSweda::ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado, const QString& Posicao)
{
    // These generations do not choose: the form is programmed as permitting a linked receipt
    // whatever the caller asked.
    if (Geracao >= 1 && Geracao <= 3)
        PermiteVinculado = true;
    const bool longa = Geracao >= 3;
    auto entrada = [&](const QString& d, bool v) {
        // From generation 3 the entry has the letter and 15 characters, before it just the 15. The
        // size limit below depends on this width.
        return longa ? QString(v ? u'S' : u'N') + padR(d, 15) : padR(d, 15);
    };
    const QString nova = entrada(Descricao, PermiteVinculado);
    QString tabela;
    // Generation 5 takes the new form alone. The others take the whole table at once, so the
    // present forms are read first and sent back with the new one among them.
    if (Geracao == 5) {
        tabela = nova;
    } else {
        RecarregarTabela(TTabelaECF::FormasPagamento);
        bool ok = false;
        const int pos = Posicao.trimmed().toInt(&ok);
        bool posta = false;
        for (int i = 0; i < ListaFormasPagamento()->Count(); ++i) {
            // The new form goes in front of the one at that place and pushes the rest down:
            // position 2 among three forms gives first, new, second, third. A position that is
            // missing or beyond the list puts it at the end.
            if (ok && pos == i + 1 && pos >= 1 && pos <= 10) {
                tabela += nova;
                posta = true;
            }
            const TVUVuECFFormaPagamento* f = (*ListaFormasPagamento())[i];
            tabela += entrada(f->Descricao, f->PermiteVinculado);
        }
        if (!posta)
            tabela += nova;
        // Ten entries, 160 characters of 16 or 150 of 15. Checked before sending, so a full table
        // is left as it is.
        if (tabela.size() > (longa ? 160 : 150))
            throw EVUVuECFErro(QStringLiteral("Não há espaço para programar novas Formas de Pagamento"));
    }
    EnviaComando(QStringLiteral("39") + tabela);
    // The printer numbers its forms by position: the list is read again rather than guessed.
    ListaFormasPagamento().reset();
    RecarregarTabela(TTabelaECF::FormasPagamento);
}

void TVUVuECFSweda::CarregaRelatoriosGerenciais()
{
    TVUVuECFClass::CarregaRelatoriosGerenciais();
    // Without MFD the list exists but stays empty, which is not an error.
    if (!MFD)
        return;
    try {
        QString descricoes;
        // Entries of 15 characters: three parts of 120 hold 8 each and the last of 90 holds 6,
        // which makes 30.
        for (const auto& [cmd, de, ate] : std::vector<std::tuple<QString, int, int>>{{QStringLiteral("29M"), 8, 127},
                                                                                   {QStringLiteral("29N"), 8, 127},
                                                                                   {QStringLiteral("29O"), 8, 127},
                                                                                   {QStringLiteral("29P"), 8, 97}}) {
            const QString r = EnviaComando(cmd);
            // An answer that is not a table ends the reading quietly with no reports in the list.
            // Exceptions, by contrast, discard it.
            if (!r.startsWith(QLatin1String(".+T")))
                return;
            descricoes += r.mid(de - 1, ate - de + 1);
        }
        const QString k = EnviaComando(QStringLiteral("27K"));
        if (!k.startsWith(QLatin1String(".+C")))
            return;
        const QString contadores = k.mid(7, 120);
        for (int i = 0; i < 30; ++i) {
            const QString d = descricoes.mid(i * 15, 15);
            // Blank places and those with 0xFF in the second character are taken as unused. They
            // are skipped without renumbering, so the report in slot 5 is "05" even if slot 4 is
            // free.
            if (d.trimmed().isEmpty() || (d.size() > 1 && d[1].unicode() == 0xFF))
                continue;
            auto* rg = new TVUVuECFRelatorioGerencial;
            rg->Indice = numero(i + 1, 2);
            rg->Descricao = d.trimmed();
            // Counters have four digits and stand in slot order: 30 x 4 = 120 characters. The slot
            // number, not the place in the list, ties them to the name.
            rg->Contador = contadores.mid(i * 4, 4).toInt();
            ListaRelatoriosGerenciais()->Add(rg);
        }
    } catch (...) {
        ListaRelatoriosGerenciais().reset();
        throw;
    }
}

// The counters come with the table, so reading the table again is how they are refreshed.
void TVUVuECFSweda::LerTotaisRelatoriosGerenciais() { RecarregarTabela(TTabelaECF::RelatoriosGerenciais); }

void TVUVuECFSweda::ProgramaRelatorioGerencial(QString& Descricao, const QString&)
{
    RecarregarTabela(TTabelaECF::RelatoriosGerenciais);
    Descricao = Descricao.trimmed();
    if (!MFD)
        throw EVUVuECFErro(QStringLiteral("Impressoras sem MFD não suportam Programação de Relatórios Gerenciais"));
    TVUVuECFRelatoriosGerenciais* lista = ListaRelatoriosGerenciais().get();
    bool livre = false;
    // The comparison ignores case, so a report cannot be added twice under different capitals.
    for (int i = 0; i < lista->Count(); ++i)
        if ((*lista)[i]->Descricao.compare(Descricao, Qt::CaseInsensitive) == 0)
            throw EVUVuECFErro(QStringLiteral("Relatório Gerencial (") + Descricao + QStringLiteral(") já existe."));
    // Only finds out whether there is room among places 2 to 30. The number found is not sent: the
    // command carries the name alone, and the table is read again to learn where the printer put
    // it.
    for (int n = 2; n <= 30 && !livre; ++n)
        livre = AchaRGIndice(numero(n, 2)) == nullptr;
    if (!livre)
        throw EVUVuECFErro(QStringLiteral("Não há espaço para programar novos RGs"));
    EnviaComando(QStringLiteral("32") + padR(Descricao, 15));
    RecarregarTabela(TTabelaECF::RelatoriosGerenciais);
}

void TVUVuECFSweda::CarregaComprovantesNaoFiscais()
{
    std::vector<std::tuple<QString, int, int>> partes = {{QStringLiteral("297"), 8, 127},
                                                          {QStringLiteral("298"), 8, 127}};
    // Each full part has 120 characters, 8 entries of 15. From generation 2 there are six of them
    // and a shorter one; before that, two and a shorter one, 20 entries in all.
    if (Geracao >= 2) {
        for (const char* c : {"299", "29A", "29B", "29C"})
            partes.emplace_back(QLatin1String(c), 8, 127);
        partes.emplace_back(QStringLiteral("29D"), 8, 67);
    } else {
        partes.emplace_back(QStringLiteral("299"), 8, 67);
    }
    QString texto;
    for (const auto& [cmd, de, ate] : partes) {
        const QString r = EnviaComando(cmd);
        // This returns without an exception, so RecarregarTabela may end with no list.
        // ListaCNFCarregada is what turns that into an error.
        if (!r.startsWith(QLatin1String(".+T"))) {
            // An answer out of place leaves the list absent: nothing is built on half a table.
            ListaComprovantesNaoFiscais().reset();
            return;
        }
        texto += r.mid(de - 1, ate - de + 1);
    }
    TVUVuECFClass::CarregaComprovantesNaoFiscais();
    for (int i = 0; i < 50; ++i) {
        const QString e = texto.mid(i * 15, 15);
        if (e.trimmed().isEmpty())
            continue;
        auto* c = new TVUVuECFComprovanteNaoFiscal;
        // The first two places have letters, with a blank to make two characters, and the numbers
        // start at the third: i = 2 is "01". Blank places are skipped but still count, so later
        // entries keep their numbers.
        c->Indice = i == 0 ? QStringLiteral("A ") : i == 1 ? QStringLiteral("B ") : numero(i - 1, 2);
        c->Descricao = e.trimmed();
        ListaComprovantesNaoFiscais()->Add(c);
    }
}

// Loads the table on first use. The list is tested a second time because the reading may leave it
// absent. The pointer returned stays owned by the driver and is valid until the table is reset or
// read again.
TVUVuECFComprovantesNaoFiscais* TVUVuECFSweda::ListaCNFCarregada()
{
    if (!ListaComprovantesNaoFiscais())
        RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
    if (!ListaComprovantesNaoFiscais())
        throw EVUVuECFErro(QStringLiteral("Não foi possível ler os Comprovantes Não Fiscais da impressora ") +
                           ModeloStr);
    return ListaComprovantesNaoFiscais().get();
}

TVUVuECFComprovanteNaoFiscal* TVUVuECFSweda::AchaCNFIndice(const QString& Indice)
{
    TVUVuECFComprovantesNaoFiscais* lista = ListaCNFCarregada();
    for (int i = 0; i < lista->Count(); ++i)
        if ((*lista)[i]->Indice.trimmed() == Indice.trimmed())
            return (*lista)[i];
    return nullptr;
}

void TVUVuECFSweda::LerTotaisComprovanteNaoFiscal()
{
    if (Geracao < 2)
        return;
    TVUVuECFComprovantesNaoFiscais* lista = ListaCNFCarregada();
    QString texto;
    // Entries of 16 characters: 2 in the first part, 7 in each of the next six and 6 in the last,
    // which makes 50.
    std::vector<std::tuple<QString, int, int>> partes = {{QStringLiteral("277"), 88, 119}};
    for (const char* c : {"278", "279", "27A", "27B", "27C", "27D"})
        partes.emplace_back(QLatin1String(c), 8, 119);
    partes.emplace_back(QStringLiteral("27E"), 8, 103);
    for (const auto& [cmd, de, ate] : partes) {
        const QString r = EnviaComando(cmd);
        if (r.startsWith(QLatin1String(".+C")))
            texto += r.mid(de - 1, ate - de + 1);
    }
    // Starts at 2 because the two lettered entries are not in these answers. Each piece has four
    // digits of counter and twelve of cents: "0003000000001050" is 3 receipts and 10.50.
    for (int i = 2; i < lista->Count(); ++i) {
        const QString e = texto.mid((i - 2) * 16, 16);
        (*lista)[i]->Contador = e.left(4).toInt();
        (*lista)[i]->Total = e.mid(4, 12).toLongLong() / 100.0;
    }
}

void TVUVuECFSweda::ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo, const QString& Posicao)
{
    const QString tipo = Tipo.isEmpty() ? QStringLiteral("+") : Tipo;
    // The length is tested as well because contains() looks for a substring, and "&+" would
    // otherwise pass. An empty type has already become "+".
    if (tipo.size() > 1 || !QStringLiteral("&+-").contains(tipo))
        throw EVUVuECFErro(QStringLiteral(
            "Os Tipos válidos para Sweda são:\r\n&  Criaçao de um novo Grupo (Titulo)\r\n+  Entrada de Recursos\r\n"
            "-  Saida de Recursos\r\n\r\nDentro de um Grupo (titulo) deve ter\r\napenas legendas de mesmo sinal"));
    TVUVuECFComprovantesNaoFiscais* lista = ListaCNFCarregada();
    // The sign takes the first of the 15 characters, leaving 14 for the description.
    // RegistraItemNaoFiscal and AchaCNFDescricao count on finding it there.
    const QString nova = padR(tipo + Descricao, 15);
    QString tabela;
    if (Geracao == 5) {
        tabela = nova;
    } else {
        bool ok = false;
        const int pos = Posicao.trimmed().toInt(&ok);
        bool posta = false;
        // The two lettered entries are left out of the table sent. Position 1 therefore
        // corresponds to i = 2, and the new entry goes in front of the one already there; without
        // a matching position it goes to the end.
        for (int i = 2; i < lista->Count(); ++i) {
            if (ok && pos >= 1 && pos <= 50 && pos == i - 1) {
                tabela += nova;
                posta = true;
            }
            tabela += padR((*lista)[i]->Descricao, 15);
        }
        if (!posta)
            tabela += nova;
    }
    // Fifty entries of 15 characters. Tested before the command, so an overfull table does not
    // reach the printer.
    if (tabela.size() > 750)
        throw EVUVuECFErro(QStringLiteral("Não há espaço para programar novos Comprovantes não Fiscais"));
    EnviaComando(QStringLiteral("38N") + tabela);
    // Read the printer's numbering back rather than guess an index for the new entry.
    ListaComprovantesNaoFiscais().reset();
    RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
}

} // namespace tavoren
