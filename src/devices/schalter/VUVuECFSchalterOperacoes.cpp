// The Schalter driver's documents and tables: the coupon with its consumer, items and payments, non-fiscal and
// linked receipts, reports and readings, the clock, and the tables of rates, payment forms and non-fiscal receipts.

#include "VUVuECFSchalter.h"

#include "devices/VUVuECF.h"
#include "devices/VUVuECFCampos.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "devices/devicelayer/VUVuUtil.h"
#include "framework/widgets/EventosMensagem.h"

#include <cmath>

namespace tavoren {

using namespace campos;

namespace {

// ArredondaABNT decides how a half cent falls; llround then turns its whole result into an integer
// without truncating a double that lies just below it. 12.34 gives 1234.
qint64 cents(double v) { return qint64(std::llround(ArredondaABNT(v * 100, 0))); }

// The mask "###,##0.00" with the Brazilian separators, right-aligned in `Largura`.
QString mascara(double v, int Largura)
{
    QString s = QString::number(std::abs(v), 'f', 2);
    QString inteira = s.left(s.indexOf(u'.'));
    const QString dec = s.mid(s.indexOf(u'.') + 1);
    // Dots go in from the right, which keeps the lower positions valid: 1234567 takes one at 4,
    // then one at 1, so 1234567.5 ends as "1.234.567,50". The sign is added afterwards and not
    // counted as a digit. A text wider than Largura is not cut and would push the fields behind
    // it.
    for (int i = int(inteira.size()) - 3; i > 0; i -= 3)
        inteira.insert(i, u'.');
    return ((v < 0 ? QStringLiteral("-") : QString()) + inteira + u',' + dec).rightJustified(Largura, u' ');
}

// The shortest decimal text of a value and how many decimals it has.
int casas(double v)
{
    const QString s = numero(v);
    const int i = int(s.indexOf(u','));
    return i < 0 ? 0 : int(s.size()) - i - 1;
}

} // namespace

QString TVUVuECFSchalter::operador() const { return preenche(Operador, 8); }

// ---- commands that change the memory --------------------------------------------------------------------------

bool TVUVuECFSchalter::livre(QChar Letra)
{
    // Free means none of the letters named for another state, so it agrees with the default branch
    // of GetEstado. A letter added there must be excluded here, or the checks below would take
    // that state for a closed document.
    return !emVenda(Letra) && !emPagamento(Letra) && !QStringLiteral("cqsz").contains(Letra);
}

// A value the printer moved by `Passo` (done) or kept (not done); anything else is not known.
TVUVuECFConferencia TVUVuECFSchalter::conferirValor(double Antes, double Agora, double Passo)
{
    // A step under half a cent cannot be told from no change, so no verdict is given. Otherwise
    // the same half cent absorbs the error of doubles: from 50.00 with a step of -5.00, 45.00 is
    // done, 50.00 is not done and 47.00 is unknown.
    if (std::abs(Passo) < 0.005)
        return TVUVuECFConferencia::Desconhecido;
    if (std::abs(Agora - (Antes + Passo)) < 0.005)
        return TVUVuECFConferencia::Feito;
    return std::abs(Agora - Antes) < 0.005 ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
}

QString TVUVuECFSchalter::memoria(const QString& Nome, const std::function<QString()>& Enviar,
                                  const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar)
{
    return ExecutarComandoMemoria(Nome, Enviar, Conferir, Verificar);
}

// "06" closes the coupon in payment or the report or linked receipt open: the printer free tells it done, still in
// payment or in the report not done.
void TVUVuECFSchalter::fechar(int TimeOut, bool Aguarda)
{
    memoria(QStringLiteral("fechamento do documento"),
            [&] { return Enviar(QStringLiteral("\x06  ") + operador(), 1, TimeOut, Aguarda); },
            [this] {
                const QChar l = letraEstado();
                return livre(l) ? TVUVuECFConferencia::Feito
                       : emPagamento(l) || l == u'z' ? TVUVuECFConferencia::NaoFeito
                                                     : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("se o documento foi fechado"));
}

// A text line ("n" and the line) printed in a document before it closes: no read tells it, and it is never sent
// again.
void TVUVuECFSchalter::linha(const QString& Linha)
{
    LinhaAntesDoFechamento(VerificarLinha(Linha), [&] { return Enviar(u'n' + preenche(Linha, Colunas)); });
}

void TVUVuECFSchalter::consumidor(const QString& Documento)
{
    const QString d = Documento.trimmed();
    if (d.isEmpty())
        return;
    // The command has two fields, of 18 and 11 characters, and the length of the document picks
    // one: 14 characters go into the first with 11 blanks after, 11 go into the second behind 18
    // blanks.
    const QString cmd = d.size() > 11 ? QStringLiteral("\x05  ") + preenche(d, 18) + QString(11, u' ')
                                      : QStringLiteral("\x05  ") + QString(18, u' ') + preenche(d, 11);
    LinhaAntesDoFechamento(QStringLiteral("se o consumidor foi impresso no documento"), [&] { return Enviar(cmd, 1, 5); });
}

// ---- coupon -----------------------------------------------------------------------------------------------------

void TVUVuECFSchalter::AbreCupom()
{
    UltimoAvisoPoucoPapel = 0;
    // The header printed, the printer is in a sale; still free, it did not print it.
    const auto aberto = [this] {
        const QChar l = letraEstado();
        return emVenda(l) ? TVUVuECFConferencia::Feito
               : livre(l) ? TVUVuECFConferencia::NaoFeito
                          : TVUVuECFConferencia::Desconhecido;
    };
    memoria(QStringLiteral("abertura do cupom"), [this] { return Enviar(QStringLiteral("\x01\x92"), 1, 10, true); },
            aberto, QStringLiteral("se há um cupom aberto na impressora"));
    // Left over from an earlier coupon, EmPagamento would make GetEstado answer payment without
    // asking the printer. Both are cleared only once the header has gone through.
    TotalPagoLocal = 0;
    EmPagamento = false;
    TVUVuECFConsumidor& c = Consumidor();
    const QString doc = c.Documento().trimmed();
    if (Firmware3()) {
        TVUVuDevice& porta = *Device();
        const int timeOut = porta.TimeOut();
        std::exception_ptr falha;
        {
            // The consumer line gets a port time-out of only 1000 ms. The destructor puts the old
            // value back at the end of this block, also on an exception, so the waiting loop below
            // already runs with the normal one.
            struct Volta {
                TVUVuDevice& p;
                int ms;
                ~Volta() { p.SetTimeOut(ms); }
            } volta{porta, timeOut};
            porta.SetTimeOut(1000);
            try {
                consumidor(doc);
            } catch (const std::exception&) {
                falha = std::current_exception();
            }
        }
        if (falha) {
            // The printer may still be busy with the header: wait for it to tell its coupon again, but only as
            // long as the port's time-out, then say why.
            const IRelogioDispositivo& relogio = RelogioDispositivo();
            const qint64 limite = relogio.AgoraMs() + timeOut;
            bool pronto = false;
            while (!pronto) {
                try {
                    // A coupon number and a known state must both be read. The limit is tested
                    // after an attempt, so there is at least one. If the printer recovers in time,
                    // the failure is dropped and the sale goes on, since its header was confirmed
                    // before.
                    pronto = !GetNumCupom().trimmed().isEmpty() && GetEstado() != estDesconhecido;
                } catch (const std::exception&) {
                    relogio.Pausar(200);
                }
                if (!pronto && relogio.AgoraMs() >= limite)
                    std::rethrow_exception(falha);
            }
        }
        // consumidor sends the document alone, so the consumer counts as sent only when there is a
        // document and no name or address still to print.
        c.SetEnviado(!doc.isEmpty() && c.Nome().trimmed().isEmpty() && c.Endereco().trimmed().isEmpty());
    } else if (Versao() > 2.04) {
        // Versions above 2.04 and up to 3 get the column titles from the driver. The fallback
        // version of GetNumVersao is exactly 2.04 and prints none.
        linha(QStringLiteral("Item  Codigo      Descricao"));
        linha(QStringLiteral("                    Qtd            Preco"));
    }
    CacheDadosLeituraX.clear();
}

void TVUVuECFSchalter::VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                                 double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                                 const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int)
{
    if (Qtd > 99999)
        throw EVUVuECFCMDInvalido(QStringLiteral("Quantidade deve ser inferior a 99999."));
    if (ValorDescontoAcrescimo > 0 && DescontoAcrescimo == u"A")
        throw EVUVuECFCMDInvalido(QStringLiteral("ECF ") + ModeloStr + QStringLiteral(" não permite Acréscimo por Item"));
    QString cmd;
    if (Firmware3()) {
        QString qtd = numero(Qtd);
        if (qtd.size() > 7) {
            // The field holds 7 characters: 1234.5678 is "1234,5678", with 5 up to the comma, so 2
            // decimals remain and it is rounded to "1234,57".
            const int decimais = std::max(0, 7 - int(qtd.indexOf(u',') + 1));
            qtd = numero(std::round(Qtd * std::pow(10.0, decimais)) / std::pow(10.0, decimais));
        }
        qtd = qtd.rightJustified(7, u'0').left(7);
        // The digit tells the printer how many decimals the price has: 2.50 goes as 2 and
        // 000000250, 2.505 as 3 and 000002505. Prices with more decimals are scaled to three.
        const int digito = casas(ValorUnitario) <= 2 ? 2 : 3;
        cmd = QStringLiteral("\xD0    ") + preenche(Codigo, 13) + u' ' + preenche(Descricao, 62) + qtd + u'x'
              + preenche(Unidade, 2) + QString(9, u' ') + QString::number(digito) + num(escala(ValorUnitario, digito), 9)
              + AliquotaECF;
    } else {
        // This layout carries the item total worked out here, in cents: 2 at 3.50 give 0000000700.
        // The newer one above sends only quantity and price.
        cmd = QStringLiteral("\xD6") + preenche(Codigo, 10) + preenche(Descricao, 48) + mascara(Qtd, 9)
              + mascara(ValorUnitario, 10) + num(std::llround(ValorUnitario * Qtd * 100), 10) + AliquotaECF;
    }
    // The printer's item counter (E8), read before, against the one after.
    const int itens = ExecutarLeitura([this] { return itensLidos(); });
    memoria(QStringLiteral("venda do item"), [&] { return Enviar(cmd); },
            [this, itens] {
                // The counter is compared only while the printer shows a sale; in another state no
                // verdict is given. With 4 before, 5 is done, 4 is not done, and another value is
                // unknown.
                if (!emVenda(letraEstado()))
                    return TVUVuECFConferencia::Desconhecido;
                const int agora = itensLidos();
                return agora == itens + 1 ? TVUVuECFConferencia::Feito
                       : agora == itens   ? TVUVuECFConferencia::NaoFeito
                                          : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("se o item \"") + Descricao.trimmed().left(29)
                + QStringLiteral("\" foi registrado no cupom (o último item impresso)"));
    // After a new item the coupon counts as in sale again, so the payments summed so far and the
    // flag that overrides GetEstado are dropped.
    TotalPagoLocal = 0;
    EmPagamento = false;
    CacheDadosLeituraX.clear();
    if (ValorDescontoAcrescimo > 0) {
        // A percentage times price and quantity already gives cents, as the division by 100 and
        // the factor 100 cancel: 10% of 2 at 5.00 is 10 * 5 * 2 = 100, that is 1.00. An amount is
        // just scaled, 1.50 to 150.
        const qint64 c = TipoDescontoAcrescimo == u"%" ? std::llround(ValorDescontoAcrescimo * ValorUnitario * Qtd)
                                                       : std::llround(ValorDescontoAcrescimo * 100);
        // Read after the item is in, so that only the discount moves the subtotal; c / 100 is the
        // expected drop. If the discount fails, the item stays sold.
        const double antes = ExecutarLeitura([this] { return subtotalLido(); });
        memoria(QStringLiteral("desconto no item"),
                [&] { return Enviar(QStringLiteral("\xD3\x03 ") + QChar(0) + QString(65, u' ') + num(c, 9)); },
                [=, this] { return conferirValor(antes, subtotalLido(), -c / 100.0); },
                QStringLiteral("se o desconto foi lançado no último item"));
    }
}

void TVUVuECFSchalter::CancelaItemVendido(int NumItem)
{
    // The item's value leaves the subtotal; a printer refuses an item cancelled twice.
    const double antes = ExecutarLeitura([this] { return subtotalLido(); });
    memoria(QStringLiteral("cancelamento do item"),
            [&] { return Enviar(QStringLiteral("\xD4") + num(NumItem, 4) + QString(30, u' ')); },
            [=, this] {
                const double agora = subtotalLido();
                // The value of the item is not known here, so conferirValor cannot be used: any
                // drop counts as done. From 80.00, 65.00 is done, 80.00 is not done, and a higher
                // subtotal is unknown.
                if (agora < antes - 0.005)
                    return TVUVuECFConferencia::Feito;
                return std::abs(agora - antes) < 0.005 ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("se o item %1 foi cancelado no cupom").arg(NumItem));
    CacheDadosLeituraX.clear();
}

void TVUVuECFSchalter::SubtotalizaCupom(double DescontoAcrescimo, const QString&)
{
    memoria(QStringLiteral("totalização do cupom"), [this] { return Enviar(QStringLiteral("\xD1 "), 1, 0, true); },
            [this] {
                const QChar l = letraEstado();
                return emPagamento(l) ? TVUVuECFConferencia::Feito
                       : emVenda(l)   ? TVUVuECFConferencia::NaoFeito
                                      : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("se o cupom foi totalizado"));
    // From here GetEstado reports payment on this flag alone. It is set before the discount, so a
    // failure there still leaves the coupon known as totalled.
    EmPagamento = true;
    if (DescontoAcrescimo != 0) {
        // The sign chooses the kind byte, 0 for a discount and 1 for a surcharge, and the amount
        // goes without sign: -3.50 is sent as 0000000350. The check keeps the sign, so a subtotal
        // of 50.00 must become 46.50.
        const QString cmd = DescontoAcrescimo < 0
                                ? QStringLiteral("\xD9") + QChar(0) + QChar(0) + preenche(QStringLiteral("Desconto:"), 25)
                                      + num(cents(-DescontoAcrescimo), 10)
                                : QStringLiteral("\xD9\x01") + QChar(0) + preenche(QStringLiteral("Acrescimo:"), 25)
                                      + num(cents(DescontoAcrescimo), 10);
        const double antes = ExecutarLeitura([this] { return subtotalLido(); });
        memoria(QStringLiteral("desconto ou acréscimo no subtotal"), [&] { return Enviar(cmd); },
                [=, this] { return conferirValor(antes, subtotalLido(), DescontoAcrescimo); },
                QStringLiteral("se o desconto ou acréscimo foi lançado no subtotal do cupom"));
    }
    CacheDadosLeituraX.clear();
}

void TVUVuECFSchalter::EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao, bool, int)
{
    // The printer gives no amount paid: an unclear answer leaves the payment for the operator to check.
    const auto desconhecido = [] { return TVUVuECFConferencia::Desconhecido; };
    const QString verificar = QStringLiteral("se o pagamento de ") + QString::number(Valor, 'f', 2).replace(u'.', u',')
                              + QStringLiteral(" foi registrado no cupom");
    if (Firmware3()) {
        // The flag goes with the payment when a text line is to follow, which linha sends once the
        // payment is through. A blank observation sets it to 0 and sends no line.
        const bool obs = !Observacao.trimmed().isEmpty();
        memoria(QStringLiteral("pagamento"),
                [&] {
                    return Enviar(QStringLiteral("\xD5") + QChar(0) + QChar(obs ? 1 : 0) + QChar(0) + QString(10, u' ')
                                      + CodFormaPagto + num(cents(Valor), 10),
                                  1, 5, true);
                },
                desconhecido, verificar);
        if (obs)
            linha(Observacao);
    } else {
        // In this layout CodFormaPagto and the observation are not sent. The 12 blanks take the
        // room of the 10 blanks and the two-character form index above, so the amount keeps its
        // place.
        memoria(QStringLiteral("pagamento"),
                [&] {
                    return Enviar(QStringLiteral("\xD5") + QChar(0) + QChar(0) + QChar(0) + QString(12, u' ')
                                      + num(cents(Valor), 10),
                                  1, 5);
                },
                desconhecido, verificar);
    }
    // GetTotalPago returns this sum, and CancelaCupom works out from it what is still unpaid. The
    // line is reached only when memoria did not throw, so a payment that raised an error is not
    // added.
    TotalPagoLocal += Valor;
    EmPagamento = true;
    CacheDadosLeituraX.clear();
}

void TVUVuECFSchalter::FechaCupom(const QString& Observacao, int)
{
    // The observation's lines: the closing follows whatever became of each.
    if (!Observacao.trimmed().isEmpty()) {
        QStringList l = AjustaLinhas(Observacao, Colunas, 8).split(u'\n');
        // A final line break leaves an empty last entry, which would print as a blank line.
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        for (const QString& x : l)
            linha(x);
    }
    fechar(10);
    EmPagamento = false;
    TotalPagoLocal = 0;
    CacheDadosLeituraX.clear();
    avancarPapel();
}

void TVUVuECFSchalter::CancelaCupom(int)
{
    // The printer cancels no coupon from inside a report or linked receipt: one left open is closed first. A closing
    // left unknown stops here, before anything else is sent - never reported as the coupon cancelled.
    if (QStringLiteral("z|").contains(ExecutarLeitura([this] { return letraEstado(); })))
        FechaRelatorio();
    // A coupon still in sale is cancelled directly with 07. One in payment is first paid up and
    // closed, and is then cancelled as the last document with C7, the way a coupon already closed
    // is.
    const TVUVuECFEstado s = GetEstado();
    if (s == estVenda) {
        memoria(QStringLiteral("cancelamento do cupom"),
                [this] { return Enviar(QStringLiteral("\x07  ") + operador() + QString(4, u' '), 1, 15, true); },
                [this] {
                    const QChar l = letraEstado();
                    return livre(l) ? TVUVuECFConferencia::Feito
                           : emVenda(l) ? TVUVuECFConferencia::NaoFeito
                                        : TVUVuECFConferencia::Desconhecido;
                },
                QStringLiteral("se o cupom foi cancelado"));
    } else {
        if (s == estPagamento) {
            const double st = GetSubTotal(), pago = GetTotalPago();
            // Only the part not yet paid is added: with a subtotal of 100.00 and 60.00 paid,
            // 40.00. The rounding takes away the residue of subtracting doubles. Cash is
            // preferred, then the first form in the table, then index 00.
            if (st > 0 && st > pago) {
                try {
                    TVUVuECFFormaPagamento* f = AchaFPGDescricao(QStringLiteral("DINHEIRO"));
                    if (!f && FormasPagamento()->Count() > 0)
                        f = (*FormasPagamento())[0];
                    EfetuaPagamento(f ? f->Indice : QStringLiteral("00"), std::round((st - pago) * 100) / 100,
                                    QStringLiteral("CUPOM SERA CANCELADO"));
                } catch (const EVUVuECFEstadoIncerto&) {
                    // A payment whose outcome is unknown must stop here, before a closing is sent
                    // on top of it. Other failures are passed over: the closing is tried anyway,
                    // and its own check decides.
                    throw;
                } catch (const std::exception&) {
                }
            }
            fechar(15);
        }
        // The last coupon's cancellation prints a document of its own, which takes the next COO.
        const int coo = ExecutarLeitura([this] { return cooLido(); });
        // The COO was read after fechar, so the comparison sees the step of the cancellation and
        // nothing from the closing.
        memoria(QStringLiteral("cancelamento do cupom"),
                [this] { return Enviar(QStringLiteral("\xC7  ") + operador(), 1, 15, true); },
                [=, this] { return conferirValor(coo, cooLido(), 1); },
                QStringLiteral("se o cupom foi cancelado (o último documento impresso)"));
    }
    CacheDadosLeituraX.clear();
    EmPagamento = false;
    TotalPagoLocal = 0;
    avancarPapel();
}

// ---- non-fiscal, reports, linked receipts -----------------------------------------------------------------------

void TVUVuECFSchalter::AbreNaoFiscal(const QString& CPF_CNPJ, const QString&, const QString&)
{
    // The header is the same command as for a coupon; only the second command makes the document a
    // non-fiscal receipt. When that one fails, the document the header opened is still there.
    memoria(QStringLiteral("abertura do comprovante não fiscal"),
            [this] { return Enviar(QStringLiteral("\x01\x92"), 1, 10, true); },
            [this] {
                const QChar l = letraEstado();
                return emVenda(l) ? TVUVuECFConferencia::Feito
                       : livre(l) ? TVUVuECFConferencia::NaoFeito
                                  : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("se há um documento aberto na impressora"));
    // The receipt's kind: E0 tells a non-fiscal one ("0") from the coupon ("1").
    memoria(QStringLiteral("comprovante não fiscal"), [this] { return Enviar(QStringLiteral("\xDD "), 1, 5, true); },
            [this] {
                const QChar k = car(Enviar(QStringLiteral("\xE0  "), 73), 8);
                return k == u'0' ? TVUVuECFConferencia::Feito
                       : k == u'1' ? TVUVuECFConferencia::NaoFeito
                                   : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("se há um comprovante não fiscal aberto na impressora"));
    if (!CPF_CNPJ.trimmed().isEmpty()) {
        consumidor(CPF_CNPJ);
        TotalPagoLocal = 0;
        EmPagamento = false;
    }
    CacheDadosLeituraX.clear();
}

void TVUVuECFSchalter::RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString& Obs)
{
    // The subtotal must grow by exactly Valor: 20.00 with an item of 5.00 becomes 25.00. A Valor
    // of 0 gives conferirValor no step to see, so its verdict stays unknown.
    const double antes = ExecutarLeitura([this] { return subtotalLido(); });
    memoria(QStringLiteral("item não fiscal"),
            [&] { return Enviar(QStringLiteral("\xD6") + preenche(Obs, 78) + num(cents(Valor), 9) + CodCNF, 1, 5, true); },
            [=, this] { return conferirValor(antes, subtotalLido(), Valor); },
            QStringLiteral("se o item foi registrado no comprovante"));
    CacheDadosLeituraX.clear();
}

void TVUVuECFSchalter::LeituraX()
{
    // Told by the COO, which the reading moves by one.
    const int coo = ExecutarLeitura([this] { return cooLido(); });
    memoria(QStringLiteral("leitura X"), [this] { return Enviar(QStringLiteral("\x14") + operador(), 1, 35, true); },
            [=, this] { return conferirValor(coo, cooLido(), 1); }, QStringLiteral("se a leitura X foi impressa"));
    CacheDadosLeituraX.clear();
    avancarPapel();
}

void TVUVuECFSchalter::ReducaoZ(const QDateTime&)
{
    // Told by the closings counter of the reading data.
    const int crz = ExecutarLeitura([this] { return crzLido(); });
    memoria(QStringLiteral("redução Z"), [this] { return Enviar(QStringLiteral("\x13") + operador(), 1, 45, true); },
            [=, this] { return conferirValor(crz, crzLido(), 1); }, QStringLiteral("se a redução Z foi impressa"));
    CacheDadosLeituraX.clear();
    avancarPapel();
    // Comes last, once the closing is through, because it may issue receipts and cancel coupons of
    // its own.
    CancelaVinculosPendentes();
}

// A report or linked receipt open: the state letter "z" or "|"; still free, it was not opened.
std::function<TVUVuECFConferencia()> TVUVuECFSchalter::peloDocumento(QChar Letra, bool DaVenda)
{
    // Letra and DaVenda are captured by value because the function outlives this call. DaVenda
    // chooses what "not done" looks like: with "|" awaited after a header, a sale letter is not
    // done and a free printer is unknown; for a report it is the other way round.
    return [this, Letra, DaVenda] {
        const QChar l = letraEstado();
        return l == Letra ? TVUVuECFConferencia::Feito
               : (DaVenda ? emVenda(l) : livre(l)) ? TVUVuECFConferencia::NaoFeito
                                                   : TVUVuECFConferencia::Desconhecido;
    };
}

void TVUVuECFSchalter::AbreRelatorioGerencial(int)
{
    memoria(QStringLiteral("abertura do relatório gerencial"),
            [this] { return Enviar(QStringLiteral("\x10") + operador(), 1, 35, true); }, peloDocumento(u'z', false),
            QStringLiteral("se há um relatório gerencial aberto na impressora"));
    CacheDadosLeituraX.clear();
}

void TVUVuECFSchalter::LinhaRelatorioGerencial(const QString& Linha, int) { ImprimirLinhaALinha(Linha, QStringLiteral("n")); }
void TVUVuECFSchalter::LinhaCupomVinculado(const QString& Linha) { ImprimirLinhaALinha(Linha, QStringLiteral("n")); }

void TVUVuECFSchalter::AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto,
                                          const QString& CodComprovanteNaoFiscal, double Valor)
{
    // The lookups and checks all come before the first document command, so a wrong index cannot
    // leave a document open. The receipt is found by its own index when one is given, else by the
    // payment form.
    TVUVuECFFormaPagamento* f = AchaFPGIndice(CodFormaPagto);
    if (!f)
        throw EVUVuECFErro(QStringLiteral("Forma de Pagamento: ") + CodFormaPagto + QStringLiteral(" não foi cadastrada."));
    TVUVuECFComprovanteNaoFiscal* c = nullptr;
    if (!CodComprovanteNaoFiscal.isEmpty()) {
        c = AchaCNFIndice(CodComprovanteNaoFiscal);
        if (!c)
            throw EVUVuECFErro(QStringLiteral("Comprovante NÃO Fiscal: ") + CodComprovanteNaoFiscal
                               + QStringLiteral(" não cadastrado."));
    } else {
        c = AchaCNFFormaPagamento(f->Indice);
        if (!c)
            throw EVUVuECFErro(QStringLiteral("Não existe nenhum Comprovante NÃO Fiscal  associado a Forma de Pagamento: ")
                               + f->Indice);
    }
    if (!c->PermiteVinculado)
        throw EVUVuECFErro(QStringLiteral("O Comprovante não Fiscal: ") + c->Descricao
                           + QStringLiteral(" não permite Cupom NÃO Fiscal Vinculado"));
    // Its header opens it as a coupon's does; then the receipt names the coupon and the receipt kind.
    memoria(QStringLiteral("abertura do cupom vinculado"), [this] { return Enviar(QStringLiteral("\x01\x92"), 1, 10, true); },
            peloDocumento(u'A', false), QStringLiteral("se há um documento aberto na impressora"));
    // COO 123 goes as 000123 and 50.00 as 000005000. The header has already put the printer in a
    // sale, so the sale letter means that this second step was not done.
    memoria(QStringLiteral("cupom vinculado"),
            [&] { return Enviar(QStringLiteral("\xDE") + COO.trimmed().rightJustified(6, u'0') + c->Indice + num(cents(Valor), 9), 1, 10); },
            peloDocumento(u'|', true), QStringLiteral("se há um comprovante vinculado aberto na impressora"));
}

void TVUVuECFSchalter::FechaRelatorio()
{
    // The status is asked with waiting for printing, so the letter is read after the lines sent
    // before. With a letter other than Z, z or | no closing is sent, and the call changes nothing.
    const QChar s = ExecutarLeitura([this] { return car(Enviar(QStringLiteral("\xDF  "), 8, 0, true), 6); });
    if (s == u'Z' || s == u'z' || s == u'|') {
        fechar(10, false);
        avancarPapel();
    }
}

void TVUVuECFSchalter::PulaLinhas(int NumLinhas)
{
    Enviar(QStringLiteral("\xEC") + u'1' + num(NumLinhas == 0 ? LinhasEntreCupons : NumLinhas, 2));
}

void TVUVuECFSchalter::avancarPapel()
{
    try {
        PulaLinhas();
    } catch (const std::exception& e) {
        GravaLog(QStringLiteral("   avanço do papel depois do documento: ") + QString::fromUtf8(e.what()));
    }
}

void TVUVuECFSchalter::AbreGaveta()
{
    Enviar(QStringLiteral("\xFA  "), 1, 0, true);
    RelogioDispositivo().Pausar(100);
}

void TVUVuECFSchalter::MudaHorarioVerao()
{
    // The printer's clock takes the workstation's time, whatever change was asked.
    const QDateTime agora = RelogioDispositivo().DataHora();
    // Seconds come first: 14:30:05 goes as 053014.
    Enviar(QStringLiteral("\x16") + agora.toString(QStringLiteral("ssmmhh")) + u' ' + ddmmyy(agora.date()));
}

void TVUVuECFSchalter::MudaHorarioVeraoPara(bool) { MudaHorarioVerao(); }

void TVUVuECFSchalter::CorrigeEstadoErro(bool ReducaoZ)
{
    // The linked receipts left pending first; a step of theirs that failed or was left unknown stops the
    // correction and reaches the caller: the operator checks it first.
    CancelaVinculosPendentes();
    TVUVuECFClass::CorrigeEstadoErro(ReducaoZ);
}

void TVUVuECFSchalter::CancelaVinculosPendentes()
{
    if (!Firmware3())
        return;
    const QStringList linhas = {QStringLiteral("** CANCELANDO VINCULO PENDENTE **")};
    // Goes through 30 entries and settles those marked "S": the linked receipt is issued with one
    // line of text, then cancelled. The amount comes from the second field when the first is zero
    // or unreadable. An exception leaves the loop, so later entries wait for another call.
    for (int i = 0; i < 30; ++i) {
        const QString r = ExecutarLeitura([&] { return Enviar(QStringLiteral("\xE7") + num(i, 2), 67); });
        if (car(r, 4) != u'S')
            continue;
        double v = Numero(pos(r, 8, 20));
        if (v == 0)
            v = Numero(pos(r, 29, 20));
        CupomVinculadoCompleto(pos(r, 50, 6), pos(r, 5, 2), {}, v, linhas, 1);
        CancelaCupom();
    }
    CacheDadosLeituraX.clear();
}

// ---- tables -----------------------------------------------------------------------------------------------------

void TVUVuECFSchalter::CarregaAliquotas()
{
    TVUVuECFClass::CarregaAliquotas();
    try {
        for (int i = 0; i <= 15; ++i) {
            const QString r = Enviar(QStringLiteral("\xE1") + num(i, 2), 42);
            const double taxa = Numero(pos(r, 5, 5));
            // A slot whose rate reads as 0 is skipped, and so is a field Numero cannot read. Slots
            // keep their own number: a rate in slot 05 has index 05 even when 04 is empty.
            if (taxa <= 0)
                continue;
            auto* a = new TVUVuECFAliquota;
            a->Indice = num(i, 2);
            a->Aliquota = taxa;
            a->Total = Numero(pos(r, 11, 16));
            if (car(r, 4) == u'S')
                a->SetTipo(u'S');
            ListaAliquotas()->Add(a);
        }
    } catch (...) {
        // A table read halfway must not pass for the full one, so it is dropped before the error
        // goes on.
        ListaAliquotas().reset();
        throw;
    }
}

void TVUVuECFSchalter::ProgramaAliquota(double Aliquota, QChar Tipo, const QString& Posicao)
{
    const QString valor = num(std::llround(Aliquota * 100), 4);
    const QChar tipo = Tipo.toUpper();
    RecarregarTabela(TTabelaECF::Aliquotas);
    bool ok = false;
    int n = Posicao.trimmed().toInt(&ok);
    // Only a number from 0 to 15 is taken as the position; empty or other text leads to the first
    // free slot. With 00 to 02 in use that is 3; with all 16 in use n ends at 16 and the check
    // after it throws.
    if (!ok || n < 0 || n > 15) {
        n = 0;
        while (n <= 16 && AchaICMSIndice(num(n, 2)))
            ++n;
    }
    if (n > 15)
        throw EVUVuECFErro(QStringLiteral("Não há espaço para programar novas Aliquotas"));
    Enviar(u'"' + num(n, 2) + (tipo == u'S' ? u'S' : u'T') + valor);
    auto* a = new TVUVuECFAliquota;
    a->Indice = num(n, 2);
    a->Aliquota = Aliquota;
    a->SetTipo(tipo == u'S' ? u'S' : u'T');
    ListaAliquotas()->Add(a);
}

TVUVuECFAliquota* TVUVuECFSchalter::AchaICMSAliquotaPorTexto(QString& AliquotaICMS)
{
    const QString t = AliquotaICMS.trimmed().toUpper();
    const bool antiga = Versao() < 3;
    if (t == u"F" || t == u"I" || t == u"N") {
        const int base = t == u"F" ? 12 : t == u"I" ? 13 : 14;
        AliquotaICMS = QString::number(base + (antiga ? 0 : 4));
        return nullptr;
    }
    // One digit is widened to two, "T3" to "T03", and what follows the second digit is cut, so the
    // text matches the two-digit indices of the table.
    if (t.startsWith(u'T') && t.size() > 1 && t[1].isDigit())
        AliquotaICMS = u'T' + t.mid(1, 2).rightJustified(2, u'0');
    return TVUVuECFClass::AchaICMSAliquotaPorTexto(AliquotaICMS);
}

void TVUVuECFSchalter::CarregaFormasPagamento()
{
    TVUVuECFClass::CarregaFormasPagamento();
    try {
        // For this firmware no table is asked of the printer; cash is entered under 00, without
        // linked receipts, so that lookups still find a form.
        if (!Firmware3()) {
            auto* f = new TVUVuECFFormaPagamento;
            f->Indice = QStringLiteral("00");
            f->Descricao = QStringLiteral("Dinheiro");
            f->PermiteVinculado = false;
            ListaFormasPagamento()->Add(f);
            return;
        }
        for (int i = 0; i < 20; ++i) {
            const QString r = Enviar(QStringLiteral("\xE2") + num(i, 2), 48);
            const QString d = pos(r, 6, 20).trimmed();
            if (car(r, 4) != u'S' || d.isEmpty())
                continue;
            auto* f = new TVUVuECFFormaPagamento;
            f->Indice = num(i, 2);
            f->Descricao = d;
            f->PermiteVinculado = car(r, 5) == u'S';
            f->Total = Numero(pos(r, 27, 20));
            ListaFormasPagamento()->Add(f);
        }
    } catch (...) {
        ListaFormasPagamento().reset();
        throw;
    }
}

void TVUVuECFSchalter::ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado, const QString& Posicao)
{
    Descricao = preenche(Descricao, 20);
    RecarregarTabela(TTabelaECF::FormasPagamento);
    bool ok = false;
    int n = Posicao.trimmed().toInt(&ok);
    if (!ok || n < 0 || n > 19) {
        n = 0;
        while (n <= 20 && AchaFPGIndice(num(n, 2)))
            ++n;
    }
    if (n > 19)
        throw EVUVuECFErro(QStringLiteral("Não há espaço para programar novas Formas de Pagamento"));
    Enviar(u'$' + num(n, 2) + Descricao);
    auto* f = new TVUVuECFFormaPagamento;
    f->Indice = num(n, 2);
    f->Descricao = Descricao;
    // The form must be in the list before the receipt is programmed, because
    // ProgramaComprovanteNaoFiscal looks it up by the index in "V03" and throws when it is
    // missing.
    ListaFormasPagamento()->Add(f);
    if (PermiteVinculado) {
        QString d = Descricao;
        ProgramaComprovanteNaoFiscal(d, QStringLiteral("V") + num(n, 2), {});
    }
    // When programming the receipt throws, for example because the operator said no, the form is
    // already in the printer and in the list, and this line is not reached.
    f->PermiteVinculado = PermiteVinculado;
}

void TVUVuECFSchalter::CarregaComprovantesNaoFiscais()
{
    TVUVuECFClass::CarregaComprovantesNaoFiscais();
    try {
        for (int i = 0; i < 20; ++i) {
            const QString r = Enviar(QStringLiteral("\xE3") + num(i, 2), 124);
            const QString d = pos(r, 5, 20).trimmed();
            if (car(r, 4) != u'S' || d.isEmpty())
                continue;
            auto* c = new TVUVuECFComprovanteNaoFiscal;
            c->Indice = num(i, 2);
            c->Descricao = d;
            c->PermiteVinculado = car(r, 30) == u'S';
            c->FormaPagamento = pos(r, 31, 2);
            c->Contador = int(inteiro(pos(r, 34, 6)));
            c->Total = Numero(pos(r, 48, 18));
            ListaComprovantesNaoFiscais()->Add(c);
        }
    } catch (...) {
        ListaComprovantesNaoFiscais().reset();
        throw;
    }
}

void TVUVuECFSchalter::ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo, const QString& Posicao)
{
    QString tipo = Tipo.toUpper();
    Descricao = preenche(Descricao, 20);
    int a = -1;
    if (tipo.isEmpty()) {
        tipo = QStringLiteral("DAC");
    } else {
        // Tipo may be a form index ("5"), a link ("V05") or receipt letters ("DA"). The first two
        // give a = 5; the letters leave a at -1, which means no link. A "V" without a number after
        // it throws, as a link needs its form.
        bool ok = false;
        a = tipo.toInt(&ok);
        if (!ok) {
            a = -1;
            const int v = int(tipo.indexOf(u'V'));
            if (v >= 0) {
                a = tipo.mid(v + 1, 2).toInt(&ok);
                if (!ok)
                    throw EVUVuECFErro(QStringLiteral("A impressora ") + ModeloStr + QStringLiteral(" necessita como \r\n"
                                       "parâmetro o Indice de uma Forma de Pagamento para permitir \r\no Vinculado.\r\n\r\n"
                                       "Experimente passar para o parametro Tipo \r\no valor \"V01\" onde 01 é o indice "
                                       "da Forma de Pagamento a \r\nser usada para o Vinculo."));
            }
        }
    }
    TVUVuECFFormaPagamento* forma = nullptr;
    // A link replaces whatever letters were given. 99 is accepted without looking up a form, so
    // forma stays null, and later uses of forma must leave 99 out.
    if (a >= 0) {
        tipo = QStringLiteral("V");
        if (a != 99) {
            forma = AchaFPGIndice(num(a, 2));
            if (!forma)
                throw EVUVuECFErro(QStringLiteral("Forma de Pagamento: ") + num(a, 2) + QStringLiteral(" não encontrada."));
        }
    }
    // One S or N for each letter in the fixed order D, A, C, P, V: "DAC" gives SSSNN and a link
    // NNNNS. The last flag also sets PermiteVinculado below.
    QString flags;
    for (QChar l : {u'D', u'A', u'C', u'P', u'V'})
        flags += tipo.contains(l) ? u'S' : u'N';
    RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
    bool ok = false;
    int n = Posicao.trimmed().toInt(&ok);
    if (!ok || n < 0 || n > 19) {
        n = 0;
        while (n <= 20 && AchaCNFIndice(num(n, 2)))
            ++n;
    }
    if (n >= 20)
        throw EVUVuECFErro(QStringLiteral("Não há espaço para programar novos Comprovantes não Fiscais"));
    // Asked before the programming command goes out, so a refusal leaves the printer's table
    // unchanged. Forms 00 and 99 are linked without the question; for the others the lookup above
    // has made sure that forma is not null.
    if (a > 0 && a != 99) {
        const QString pergunta =
            QStringLiteral("Atenção. Você irá criar um vinculo entre:\r\nForma de Pagamento: ") + forma->Descricao
            + QStringLiteral(" e o \r\nComprovante não Fiscal: ") + Descricao
            + QStringLiteral("\r\n\r\nDessa maneira, toda vez que a Forma de Pagamento for utilizada, será OBRIGATÓRIA a "
                             "emissao de um Comprovante Não Fiscal Vinculado. (Consulte o manual da ")
            + ModeloStr + QStringLiteral(")\r\n\r\nContinua com a operação ?");
        if (MostrarMensagem(pergunta, tmConfirmaGravacao) != mrYes)
            throw EVUVuECFErro(QStringLiteral("Programaçao de Comprovante não Fiscal cancelada"));
    }
    // Two characters either way: -1 for no link, else the form index. The same text is kept as
    // FormaPagamento in the list.
    const QString link = a == -1 ? QStringLiteral("-1") : num(a, 2);
    Enviar(u'#' + num(n, 2) + Descricao + QString(20, u' ') + flags + link);
    auto* c = new TVUVuECFComprovanteNaoFiscal;
    c->Indice = num(n, 2);
    c->Descricao = Descricao;
    c->PermiteVinculado = flags.endsWith(u'S');
    c->FormaPagamento = link;
    ListaComprovantesNaoFiscais()->Add(c);
}

} // namespace tavoren
