// The FiscNET printers' fiscal operations: the coupon, the tables and their day totals, non-fiscal receipts, reports
// and linked receipts, the readings, the last Z's data and the tags.

#include "VUVuECFFiscNET.h"

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuUtil.h"

#include <QLocale>

#include <cmath>

namespace tavoren {

namespace {

// Reads printer text as a number without throwing: surrounding blanks are dropped, so " 007 "
// gives 7, and text that is empty or no number gives Padrao. Callers that must tell a missing
// number from a real zero pass -1 as Padrao.
int inteiro(const QString& s, int Padrao = 0)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : Padrao;
}

// Two-digit index for the bracketed register names, 7 becoming "07". A number of three digits is
// not cut.
QString dois(int n) { return QString::number(n).rightJustified(2, u'0'); }

// Refusals are told apart by looking for an error code or name inside the exception's message.
// Changing how those messages are worded would silently switch off the retries and the skipping of
// undefined table entries that depend on this.
bool contem(const std::exception& e, const char* Texto) { return QString::fromUtf8(e.what()).contains(QLatin1String(Texto)); }

} // namespace

// Adds the consumer's three fields to the frame being built, so IniciaComando must already have
// been called and Envia not yet. Longer data is cut to 29, 30 and 80 characters rather than
// refused. AbreCupom and FechaCupom share it.
void TVUVuECFFiscNET::consumidor()
{
    TVUVuECFConsumidor& c = Consumidor();
    m_comando->AdicionaParamTexto(QStringLiteral("IdConsumidor"), c.Documento().left(29));
    m_comando->AdicionaParamTexto(QStringLiteral("NomeConsumidor"), c.Nome().left(30));
    m_comando->AdicionaParamTexto(QStringLiteral("EnderecoConsumidor"), c.Endereco().left(80));
}

// The common path for commands that change the printer's memory. Montar starts the command and
// adds its parameters but must not send it, since Envia follows here; Conferir is the read that
// settles whether a send with a doubtful outcome took effect, and Verificar is the text naming
// what to check.
void TVUVuECFFiscNET::enviarMemoria(const QString& Nome, const std::function<void()>& Montar,
                                    const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar)
{
    // Each send builds its frame: a read between two (the conference's) is a frame of its own.
    ExecutarComandoMemoria(
        Nome,
        [&] {
            // Montar runs inside the action handed to ExecutarComandoMemoria, not before it. Built
            // outside, the frame could be replaced by that of a read made in between, as both go
            // through the same m_comando.
            Montar();
            Envia();
            return QString();
        },
        Conferir, Verificar);
}

// The check for commands that print a document of their own, judged by the COO counter. It is
// built before the command is sent, as an argument of enviarMemoria, and suits only commands that
// move the COO.
std::function<TVUVuECFConferencia()> TVUVuECFFiscNET::conferirCOO()
{
    return ConferirPeloContador([this] { return LeValorInteiro(QStringLiteral("COO")); });
}

// Judges an ending by the printer's state alone, with no earlier value to compare: 1 is done, and
// 4, 8, 16, 32, 64 or 128 is not done. Other values, 2 among them, are left as unknown rather than
// guessed at.
std::function<TVUVuECFConferencia()> TVUVuECFFiscNET::conferirEncerramento()
{
    return [this] {
        const int e = LeValorInteiro(QStringLiteral("EstadoFiscal"));
        return e == 1                                                       ? TVUVuECFConferencia::Feito
               : e == 4 || e == 8 || e == 16 || e == 32 || e == 64 || e == 128 ? TVUVuECFConferencia::NaoFeito
                                                                              : TVUVuECFConferencia::Desconhecido;
    };
}

// One EncerraDocumento command ends coupons, reports and reversals alike; Nome only changes the
// name under which the operation is run. FechaCupom and FechaRelatorio wait 5, while estornarCCD
// passes 0.
void TVUVuECFFiscNET::encerrarDocumento(const QString& Nome, int TempoEspera)
{
    enviarMemoria(
        Nome,
        [&] {
            m_comando->IniciaComando(QStringLiteral("EncerraDocumento"));
            m_comando->AdicionaParamTexto(QStringLiteral("Operador"), Operador);
            m_comando->TempoEspera = TempoEspera;
        },
        conferirEncerramento(), QStringLiteral("se o documento foi encerrado"));
}

// ---- the coupon --------------------------------------------------------------------------------------------------

void TVUVuECFFiscNET::AbreCupom()
{
    // Opened, the coupon takes the next COO and the printer is in a sale; neither moved, not done.
    const int coo = ExecutarLeitura([this] { return LeValorInteiro(QStringLiteral("COO")); });
    // The COO was read before this send and is captured by value in the check below. Read
    // afterwards, it could already count the new coupon and the comparison would tell nothing.
    enviarMemoria(
        QStringLiteral("AbreCupom"),
        [&] {
            m_comando->IniciaComando(QStringLiteral("AbreCupomFiscal"));
            // The consumer goes along with the opening, which is why Enviado is set once the
            // command has succeeded; FechaCupom then does not print the consumer a second time.
            consumidor();
            m_comando->TempoEspera = 10;
        },
        [this, coo] {
            const int e = LeValorInteiro(QStringLiteral("EstadoFiscal"));
            const int agora = LeValorInteiro(QStringLiteral("COO"));
            // Both signs must agree. With the COO at 120 before the send, state 2 and 121 is done,
            // state 1 and 120 is not done, and a mix such as state 1 with 121 is unknown.
            if (e == 2 && agora == coo + 1)
                return TVUVuECFConferencia::Feito;
            return e == 1 && agora == coo ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
        },
        QStringLiteral("se o cupom foi aberto"));
    // Reached only when the opening did not throw, so a failed opening leaves both the consumer's
    // mark and the subtotal flag as they were.
    Consumidor().SetEnviado(true);
    CupomSubtotalizado = false;
}

// Sells one item and then, if asked, sends its discount or surcharge as a second command. Two
// refusals are handled by changing a member and calling itself again: one about the department
// used for rounding, the other about the name of the sale command. Other errors go to the caller.
void TVUVuECFFiscNET::vendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                                double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                                const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo,
                                int CodDepartamento)
{
    // The unit is made exactly two characters long: "L" becomes "L " and "KILO" becomes "KI".
    const QString unidade = Unidade.leftJustified(2, u' ', true);
    bool ok = false;
    // The rate must be the printer's numeric code, already translated: "3" and "-2" pass, "FF"
    // throws. It is checked before anything is sent, so a bad rate leaves the coupon untouched.
    const int aliquota = AliquotaECF.trimmed().toInt(&ok);
    if (!ok)
        throw EVUVuECFCMDInvalido(QStringLiteral("Aliquota Inválida: ") + AliquotaECF);
    // -1 means that no department was given, and the parameter is then left out of the frame.
    // While ArredondaItemMFD is on and GetArredonda() is false, department 1 is sent in its place.
    int departamento = CodDepartamento;
    if (departamento == -1 && ArredondaItemMFD && !GetArredonda())
        departamento = 1;
    // The item count before the sale is what the check compares against, so it has to be read
    // ahead of the send.
    const int itens = ExecutarLeitura([this] { return GetNumUltimoItem(); });
    try {
        ExecutarComandoMemoria(
            QStringLiteral("VendeItem"),
            [&] {
                // ComandoVenda is empty until a printer has refused "VendeItem" as unknown; after
                // that it holds the other name. It is looked up each time the frame is built, so
                // the repeated call picks up the new name.
                m_comando->IniciaComando(ComandoVenda.isEmpty() ? QStringLiteral("VendeItem") : ComandoVenda);
                if (departamento != -1)
                    m_comando->AdicionaParamInteiro(QStringLiteral("CodDepartamento"), departamento);
                m_comando->AdicionaParamInteiro(QStringLiteral("CodAliquota"), aliquota);
                m_comando->AdicionaParamTexto(QStringLiteral("CodProduto"), Codigo.left(48));
                m_comando->AdicionaParamTexto(QStringLiteral("NomeProduto"), Descricao.left(200));
                m_comando->AdicionaParamValor(QStringLiteral("PrecoUnitario"), ValorUnitario);
                m_comando->AdicionaParamValor(QStringLiteral("Quantidade"), Qtd);
                m_comando->AdicionaParamTexto(QStringLiteral("Unidade"), unidade);
                Envia();
                return QString();
            },
            [this, itens] {
                // With 3 items before the sale, 4 means sold and 3 means not sold. A count such as
                // 0 or 5 cannot be explained by this one sale and stays unknown.
                const int agora = GetNumUltimoItem();
                return agora == itens + 1 ? TVUVuECFConferencia::Feito
                       : agora == itens   ? TVUVuECFConferencia::NaoFeito
                                          : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("os itens do cupom"));
    } catch (const EVUVuECFSemResposta& e) {
        // Error 8031 with no department from the caller: the rounding flag is turned off, so the
        // repeated sale leaves out the department 1 chosen above. The test looks at
        // CodDepartamento, not at the local value, so this branch does not touch a department the
        // caller asked for.
        if (contem(e, "8031") && CodDepartamento == -1) {
            ArredondaItemMFD = false;
            vendeItem(Codigo, Descricao, AliquotaECF, Qtd, ValorUnitario, ValorDescontoAcrescimo, Unidade,
                      TipoDescontoAcrescimo, DescontoAcrescimo, -1);
            // The repeated call has already sent the discount and cleared the subtotal flag.
            // Falling through would apply the same discount to the item twice.
            return;
        }
        // Requiring ComandoVenda to be empty limits the change of name to one attempt: if the
        // second name is refused as well, the error is thrown instead of being tried again.
        if (contem(e, "ComandoInexistente") && ComandoVenda.isEmpty()) {
            // Older firmware knows the sale by its other name: kept for the rest of the activation.
            ComandoVenda = QStringLiteral("VendaDeItem");
            vendeItem(Codigo, Descricao, AliquotaECF, Qtd, ValorUnitario, ValorDescontoAcrescimo, Unidade,
                      TipoDescontoAcrescimo, DescontoAcrescimo, -1);
            return;
        }
        throw;
    }
    if (ValorDescontoAcrescimo > 0) {
        // The item's worth in whole cents, needed to know what a percentage comes to: 2.5 x 1.25 =
        // 3.125 gives 3.13, and 10% of it is 0.313. This amount goes only to descontoItem's check;
        // the printer receives the percentage itself.
        const double item = std::round(Qtd * ValorUnitario * 100) / 100;
        // Item number 0 makes descontoItem leave NumItem out of the frame, as the discount is for
        // the item just sold.
        descontoItem(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, 0,
                     TipoDescontoAcrescimo == u"%" ? item * ValorDescontoAcrescimo / 100 : ValorDescontoAcrescimo);
    }
    CupomSubtotalizado = false;
}

void TVUVuECFFiscNET::VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF,
                                double Qtd, double ValorUnitario, double ValorDescontoAcrescimo,
                                const QString& Unidade, const QString& TipoDescontoAcrescimo,
                                const QString& DescontoAcrescimo, int CodDepartamento)
{
    vendeItem(Codigo, Descricao, AliquotaECF, Qtd, ValorUnitario, ValorDescontoAcrescimo, Unidade,
              TipoDescontoAcrescimo, DescontoAcrescimo, CodDepartamento);
}

void TVUVuECFFiscNET::DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const QString& DescontoAcrescimo,
                                                    const QString& TipoDescontoAcrescimo, int NumItem)
{
    // A percentage of an item this call does not know the worth of.
    descontoItem(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, NumItem,
                 TipoDescontoAcrescimo == u"%" ? -1 : ValorDescontoAcrescimo);
}

// Applies a discount or surcharge to an item already sold, for vendeItem and
// DescontoAcrescimoItemAnterior. Quanto is its worth in money, or -1 when that is not known; it is
// not sent and only decides how far the check can be believed.
void TVUVuECFFiscNET::descontoItem(double ValorDescontoAcrescimo, const QString& DescontoAcrescimo,
                                   const QString& TipoDescontoAcrescimo, int NumItem, double Quanto)
{
    // Direction is carried by the sign: 5 with "D" is sent as -5, and with other text it stays +5,
    // a surcharge. The same sign applies to a percentage and to an amount.
    const double v = DescontoAcrescimo == u"D" ? -ValorDescontoAcrescimo : ValorDescontoAcrescimo;
    // The subtotal moved, it was done; the same tells nothing of a discount worth less than its cent (or of one
    // whose worth is not known).
    const auto mudou = ConferirPelaMudanca([this] { return GetSubTotal(); });
    // True when the change is big enough to show in a subtotal kept in cents, so that an unmoved
    // subtotal can count as proof that nothing was done. An unknown worth, -1, makes it false.
    const bool conta = Quanto >= 0 && !AbaixoDoCentavo(Quanto);
    ExecutarComandoMemoria(
        QStringLiteral("DescontoAcrescimoItemAnterior"),
        [&] {
            m_comando->IniciaComando(QStringLiteral("AcresceItemFiscal"));
            m_comando->AdicionaParamLogico(QStringLiteral("Cancelar"), false);
            if (NumItem > 0)
                m_comando->AdicionaParamInteiro(QStringLiteral("NumItem"), NumItem);
            // The unit is chosen by the parameter's name: the same number is a percentage under
            // ValorPercentual and money under ValorAcrescimo.
            m_comando->AdicionaParamValor(TipoDescontoAcrescimo == u"%" ? QStringLiteral("ValorPercentual")
                                                                        : QStringLiteral("ValorAcrescimo"),
                                          v);
            Envia();
            return QString();
        },
        [mudou, conta] {
            // A subtotal that moved is accepted in both cases, but "not done" stands only when
            // conta is true. For 10% of an item of 0.03, worth 0.003, an unmoved subtotal becomes
            // unknown, since calling it not done could lead to a second discount.
            const TVUVuECFConferencia c = mudou();
            return conta || c == TVUVuECFConferencia::Feito ? c : TVUVuECFConferencia::Desconhecido;
        },
        QStringLiteral("os itens do cupom"));
}

// Uses the same AcresceItemFiscal command as descontoItem, with Cancelar true and no value.
// NumItem is sent only when above zero. The proof is again a subtotal that moved, so the check is
// prepared before the send.
void TVUVuECFFiscNET::CancelaDescontoAcrescimoItem(int NumItem, const QString&)
{
    // Each send builds its frame: a read between two (the conference's) is a frame of its own.
    const auto conferir = ConferirPelaMudanca([this] { return GetSubTotal(); });
    ExecutarComandoMemoria(
        QStringLiteral("CancelaDescontoAcrescimoItem"),
        [&] {
            m_comando->IniciaComando(QStringLiteral("AcresceItemFiscal"));
            m_comando->AdicionaParamLogico(QStringLiteral("Cancelar"), true);
            if (NumItem > 0)
                m_comando->AdicionaParamInteiro(QStringLiteral("NumItem"), NumItem);
            Envia();
            return QString();
        },
        conferir, QStringLiteral("os itens do cupom"));
}

// Judged by the change of the subtotal, not by the number of the last item, which is what
// vendeItem relies on. NumItem is sent as given, with no default for zero.
void TVUVuECFFiscNET::CancelaItemVendido(int NumItem)
{
    // Each send builds its frame: a read between two (the conference's) is a frame of its own.
    const auto conferir = ConferirPelaMudanca([this] { return GetSubTotal(); });
    ExecutarComandoMemoria(
        QStringLiteral("CancelaItemVendido"),
        [&] {
            m_comando->IniciaComando(QStringLiteral("CancelaItemFiscal"));
            m_comando->AdicionaParamInteiro(QStringLiteral("NumItem"), NumItem);
            Envia();
            return QString();
        },
        conferir, QStringLiteral("os itens do cupom"));
}

// The printer hears of the subtotal only when there is an amount to apply. With 0, nothing is sent
// and just the flag changes.
void TVUVuECFFiscNET::SubtotalizaCupom(double DescontoAcrescimo, const QString&)
{
    if (DescontoAcrescimo != 0) {
        const auto conferir = ConferirPelaMudanca([this] { return GetSubTotal(); });
        ExecutarComandoMemoria(
            QStringLiteral("SubtotalizaCupom"),
            [&] {
                m_comando->IniciaComando(QStringLiteral("AcresceSubtotal"));
                m_comando->AdicionaParamLogico(QStringLiteral("Cancelar"), false);
                // The amount goes with the caller's own sign, as the second argument is not used
                // here: a discount has to arrive already negative.
                m_comando->AdicionaParamValor(QStringLiteral("ValorAcrescimo"), DescontoAcrescimo);
                Envia();
                return QString();
            },
            conferir, QStringLiteral("o subtotal do cupom"));
    }
    // Set after the send, so a refused discount does not leave the coupon marked as subtotalled.
    // Opening, selling another item, closing and cancelling clear it again.
    CupomSubtotalizado = true;
}

// Pays part or all of the coupon. The form's code is checked before any exchange with the printer,
// and the total paid so far is read before the send, so that the check can recognise this payment
// by its amount.
void TVUVuECFFiscNET::EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao, bool,
                                      int)
{
    bool ok = false;
    const int codigo = CodFormaPagto.trimmed().toInt(&ok);
    if (!ok)
        throw EVUVuECFErro(QStringLiteral("'") + CodFormaPagto + QStringLiteral("' is not a valid integer value"));
    const double pago = ExecutarLeitura([this] { return GetTotalPago(); });
    ExecutarComandoMemoria(
        QStringLiteral("EfetuaPagamento"),
        [&] {
            m_comando->IniciaComando(QStringLiteral("PagaCupom"));
            m_comando->AdicionaParamInteiro(QStringLiteral("CodMeioPagamento"), codigo);
            m_comando->AdicionaParamTexto(QStringLiteral("TextoAdicional"), Observacao);
            m_comando->AdicionaParamValor(QStringLiteral("Valor"), Valor);
            Envia();
            return QString();
        },
        [this, pago, Valor] {
            const double agora = GetTotalPago();
            // Amounts are doubles, so they are compared within half a cent. With 10.00 already
            // paid and 5.00 sent, 15.00 is done, 10.00 is not done, and 12.00 is unknown.
            return std::abs(agora - pago - Valor) < 0.005 ? TVUVuECFConferencia::Feito
                   : std::abs(agora - pago) < 0.005     ? TVUVuECFConferencia::NaoFeito
                                                        : TVUVuECFConferencia::Desconhecido;
        },
        QStringLiteral("os pagamentos do cupom"));
}

// Closes the coupon in three steps: the footer text, the consumer if not yet sent, and then the
// closing itself. The order matters, as the first two can only be printed while the coupon is
// still open.
void TVUVuECFFiscNET::FechaCupom(const QString& Observacao, int)
{
    QString rodape = Observacao;
    // TextoPAF goes on top unless the observation already has it, so it is not printed twice. Only
    // the joined text is wrapped to the column and line limits here; an observation standing alone
    // goes as the caller wrote it.
    if (!TextoPAF.isEmpty() && !rodape.contains(TextoPAF)) {
        rodape = rodape.isEmpty() ? TextoPAF : TextoPAF + u'\n' + rodape;
        rodape = AjustaLinhas(rodape, Colunas, GetNumMaxLinhasRodape());
    }
    if (!rodape.isEmpty()) {
        // Printed in the coupon before its closing: no read tells it, and the closing follows whatever became of it.
        LinhaAntesDoFechamento(VerificarLinha(rodape.section(u'\n', 0, 0)), [&] {
            m_comando->IniciaComando(QStringLiteral("ImprimeTexto"));
            m_comando->AdicionaParamTexto(QStringLiteral("TextoLivre"), rodape);
            Envia();
            return QString();
        });
    }
    // False when the opening already carried the consumer. Otherwise it is printed now, the last
    // moment at which it can still appear on this coupon.
    if (!Consumidor().Enviado()) {
        // Printed in the coupon before its closing: whatever became of it, the closing follows.
        try {
            LinhaAntesDoFechamento(QStringLiteral("se o consumidor foi impresso no cupom"), [this] {
                m_comando->IniciaComando(QStringLiteral("IdentificaConsumidor"));
                consumidor();
                Envia();
                return QString();
            });
            // Marked only after the line went through; an exception skips this and leaves the
            // consumer as not sent.
            Consumidor().SetEnviado(true);
        } catch (const std::exception& e) {
            // The failure is logged and goes no further, since letting it out would skip the
            // closing below and leave the coupon open for want of one line.
            GravaLog(QStringLiteral("   IdentificaConsumidor: ") + QString::fromUtf8(e.what()));
        }
    }
    // Unlike the consumer's line, a failure here reaches the caller, and CupomSubtotalizado then
    // keeps its value.
    encerrarDocumento(QStringLiteral("FechaCupom"), 5);
    CupomSubtotalizado = false;
}

// Tries a plain cancellation first. If the printer refuses with 8000 or 8086, linked receipts are
// reversed one at a time, from the newest document backwards, with a new cancellation after each.
// An uncertain outcome at any step leaves at once, as further commands could act on a document
// already changed.
void TVUVuECFFiscNET::CancelaCupom(int)
{
    // The printer cancels nothing from inside a report or linked receipt: one left open is ended first. An ending
    // left unknown stops here, before anything else is sent - never reported as the coupon cancelled.
    FechaRelatorio();
    // Holds the text of the latest refusal. Empty means that the cancellation succeeded, and this
    // one string steers the loop and the final throw.
    QString falha;
    // A cancellation prints its own document: the COO moved by one with no document open is done; the COO and the
    // state as they were, not done.
    const auto cancelar = [this] {
        // Both values are read anew on each attempt. A reversal prints documents of its own and
        // moves the COO, so values kept from the first attempt would make a later cancellation
        // look wrong.
        const int coo = ExecutarLeitura([this] { return LeValorInteiro(QStringLiteral("COO")); });
        const int estado = ExecutarLeitura([this] { return LeValorInteiro(QStringLiteral("EstadoFiscal")); });
        enviarMemoria(
            QStringLiteral("CancelaCupom"),
            [this] {
                m_comando->IniciaComando(QStringLiteral("CancelaCupom"));
                m_comando->AdicionaParamTexto(QStringLiteral("Operador"), Operador);
                m_comando->TempoEspera = 30;
            },
            [this, coo, estado] {
                const int agora = LeValorInteiro(QStringLiteral("COO"));
                const int e = LeValorInteiro(QStringLiteral("EstadoFiscal"));
                // With COO 200 and state 2 before, 201 and state 1 is done, and 200 and state 2 is
                // not done. The state is needed too: 200 with state 1 fits neither and is left
                // unknown.
                if (agora == coo + 1 && e == 1)
                    return TVUVuECFConferencia::Feito;
                return agora == coo && e == estado ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("se o cupom foi cancelado"));
    };
    try {
        cancelar();
    } catch (const EVUVuECFEstadoIncerto&) {
        // Caught ahead of EVUVuECFErro so that an unknown outcome is not stored in falha, where it
        // could be taken for a refusal and sent again.
        throw;
    } catch (const EVUVuECFErro& e) {
        falha = e.Mensagem();
    }
    if (!falha.isEmpty()) {
        // The search starts from the coupon number the printer gives now. A number that does not
        // parse becomes 0, and the limit inside the loop then stops before any reversal.
        int n = inteiro(GetNumCupom());
        // The printer refuses while linked receipts stand; each one reversed from the last, but never below the
        // day's first document: past it there is nothing of this day left to reverse.
        const int primeiro = inteiro(GetNumCOOInicial());
        // Only these two codes lead to a reversal. Any other text, whether from the cancellation
        // or from a refused reversal, ends the loop and is thrown below.
        while (falha.contains(QLatin1String("8000")) || falha.contains(QLatin1String("8086"))) {
            // Leaves with falha still filled, so running out of documents is reported with the
            // printer's last refusal and not taken for success.
            if (n < primeiro || n <= 0)
                break;
            // Cleared before the new attempt: if both commands pass it stays empty and the loop
            // ends, and if either is refused it receives the new text.
            falha.clear();
            // Steps down before the attempt, so a refused COO is not tried again. With n at 105
            // and primeiro at 101, the candidates are 105 down to 101; at 100 the test above
            // breaks off.
            const int coo = n--;
            try {
                estornarCCD(coo);
                cancelar();
            } catch (const EVUVuECFEstadoIncerto&) {
                throw;
            } catch (const EVUVuECFErro& e) {
                falha = e.Mensagem();
            }
        }
    }
    if (!falha.isEmpty())
        throw EVUVuECFErro(falha);
    CupomSubtotalizado = false;
}

// ---- non-fiscal receipts, linked receipts and reports -----------------------------------------------------------

void TVUVuECFFiscNET::AbreNaoFiscal(const QString& CPF_CNPJ, const QString& Nome, const QString& Endereco)
{
    // The receipt takes the next COO.
    enviarMemoria(
        QStringLiteral("AbreNaoFiscal"),
        [&] {
            // The consumer here comes from the arguments, not from Consumidor(), so the method
            // does not use consumidor() and does not mark the consumer as sent. The length limits
            // are the same.
            m_comando->IniciaComando(QStringLiteral("AbreCupomNaoFiscal"));
            m_comando->AdicionaParamTexto(QStringLiteral("IdConsumidor"), CPF_CNPJ.left(29));
            m_comando->AdicionaParamTexto(QStringLiteral("NomeConsumidor"), Nome.left(30));
            m_comando->AdicionaParamTexto(QStringLiteral("EnderecoConsumidor"), Endereco.left(80));
            m_comando->TempoEspera = 5;
        },
        conferirCOO(), QStringLiteral("se há um comprovante não fiscal aberto na impressora"));
}

// Adds one item to an open non-fiscal receipt. There is no item count to go by here, so the proof
// is the subtotal, read for comparison before the command is sent.
void TVUVuECFFiscNET::RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString&)
{
    const auto conferir = ConferirPelaMudanca([this] { return GetSubTotal(); });
    ExecutarComandoMemoria(
        QStringLiteral("RegistraItemNaoFiscal"),
        [&] {
            m_comando->IniciaComando(QStringLiteral("EmiteItemNaoFiscal"));
            m_comando->AdicionaParamInteiro(QStringLiteral("CodNaoFiscal"), inteiro(CodCNF));
            m_comando->AdicionaParamValor(QStringLiteral("Valor"), Valor);
            m_comando->TempoEspera = 5;
            Envia();
            return QString();
        },
        conferir, QStringLiteral("os itens do comprovante"));
}

void TVUVuECFFiscNET::NaoFiscalCompleto(const QString& CodCNF, double Valor, const QString& CodFormaPagto,
                                        const QString& Obs, int IndiceBMP)
{
    // A closing the printer refuses with its observation is asked once more without it.
    NaoFiscalCompletoPorPassos(CodCNF, Valor, CodFormaPagto, [&] {
        try {
            Dono().FechaNaoFiscal(Obs, IndiceBMP);
        } catch (const EVUVuECFEstadoIncerto&) {
            // A closing with an unknown outcome may have been carried out, so it must not be asked
            // for again; only a definite failure gets the second attempt without the observation.
            throw;
        } catch (const std::exception&) {
            Dono().FechaNaoFiscal({}, IndiceBMP);
        }
    });
}

// Reverses linked receipts from the last document backwards and returns how many were reversed. It
// gives 0, with no reversal sent, when the last document is not a linked receipt. Without
// EstornarTodos the loop body runs just once.
int TVUVuECFFiscNET::EstornaCCD(bool EstornarTodos)
{
    if (GetTipoUltimoDocumento() != docCCD)
        return 0;
    int n = inteiro(GetNumCupom());
    int conta = 0;
    do {
        try {
            estornarCCD(n);
        } catch (const EVUVuECFEstadoIncerto&) {
            throw;
        } catch (const EVUVuECFErro& e) {
            // While going back, this refusal is the normal end and not a failure. If 310 and 309
            // are reversed and 308 is refused this way, the result is 2. Other refusals are
            // thrown, and the count so far is lost to the caller.
            if (contem(e, "ErroCMDCOOInvalido"))
                break;
            throw;
        }
        --n;
        ++conta;
    } while (EstornarTodos);
    return conta;
}

// Used by EstornaCCD and by the loop in CancelaCupom. It is two commands: if the reversal throws,
// the ending is not sent, and if the ending throws, the reversal may already stand.
void TVUVuECFFiscNET::estornarCCD(int COO)
{
    // The reversal prints a document of its own, the next COO, and is ended as the others.
    enviarMemoria(
        QStringLiteral("EstornaCCD"),
        [&] {
            m_comando->IniciaComando(QStringLiteral("EstornaCreditoDebito"));
            m_comando->AdicionaParamInteiro(QStringLiteral("COO"), COO);
        },
        conferirCOO(), QStringLiteral("se o comprovante de crédito ou débito %1 foi estornado").arg(COO));
    encerrarDocumento(QStringLiteral("FechaRelatorio"), 0);
}

void TVUVuECFFiscNET::AbreRelatorioGerencial(int Indice)
{
    // Report 0 has to exist before it can be opened, so it is looked up first. The reply is not
    // used: what counts is whether the read is refused, in which case the report is defined with a
    // standard name.
    if (Indice == 0) {
        try {
            m_comando->IniciaComando(QStringLiteral("LeGerencial"));
            m_comando->AdicionaParamInteiro(QStringLiteral("CodGerencial"), 0);
            Envia();
        } catch (const EVUVuECFErro&) {
            m_comando->IniciaComando(QStringLiteral("DefineGerencial"));
            m_comando->AdicionaParamInteiro(QStringLiteral("CodGerencial"), 0);
            m_comando->AdicionaParamTexto(QStringLiteral("DescricaoGerencial"), QStringLiteral("Relatorio Gerencial"));
            m_comando->AdicionaParamTexto(QStringLiteral("NomeGerencial"), QStringLiteral("Relatorio Gerencial"));
            Envia();
        }
    }
    // The report takes the next COO.
    enviarMemoria(
        QStringLiteral("AbreRelatorioGerencial"),
        [&] {
            m_comando->IniciaComando(QStringLiteral("AbreGerencial"));
            m_comando->AdicionaParamInteiro(QStringLiteral("CodGerencial"), Indice);
            m_comando->TempoEspera = 5;
        },
        conferirCOO(), QStringLiteral("se há um relatório gerencial aberto na impressora"));
}

// Prints text of any length inside the open report, or the open linked receipt, by cutting it into
// frames of at most 492 characters, at line ends where possible. Empty text sends nothing.
void TVUVuECFFiscNET::LinhaRelatorioGerencial(const QString& Linha, int)
{
    // At least 1, because this width is also the fallback size of a piece: with 0 the loop would
    // take nothing off the text and not end.
    const int colunas = std::max(1, Colunas);
    QString texto = AjustaLinhas(Linha, colunas);
    while (!texto.isEmpty()) {
        int n = int(std::min<qsizetype>(492, texto.size()));
        if (texto.size() > 492) {
            // Cuts just after the last line break within the first 492 characters: a break at
            // index 479 gives a piece of 480 that keeps its break. With none, lastIndexOf gives
            // -1, the sum is 0, and one row of colunas characters is taken instead.
            n = int(texto.left(492).lastIndexOf(u'\n')) + 1;
            if (n <= 0)
                n = colunas;
        }
        const QString peca = texto.left(n);
        // The wait grows with the lines sent, one unit for every four line breaks, rounded down:
        // 12 breaks give 3 and 16 give 4. From 4 upwards the frame also asks to wait for the
        // printing.
        const int t = int(peca.count(u'\n')) / 4;
        // A line shows in no read.
        enviarMemoria(
            QStringLiteral("linha do relatório"),
            [&] {
                // Set inside the builder, so that it is renewed with each frame and not just once
                // for the whole text.
                AguardaImpressao = t > 3;
                m_comando->IniciaComando(QStringLiteral("ImprimeTexto"));
                m_comando->AdicionaParamTexto(QStringLiteral("TextoLivre"), peca);
                m_comando->TempoEspera = t;
            },
            LinhaNaoConferida, VerificarLinha(peca.section(u'\n', 0, 0)));
        // A piece cut at the full row width may be followed directly by the line break that ended
        // the row. That break is skipped, or the next piece would open with an empty line. Testing
        // n against the size first keeps the index inside the text.
        if (n == colunas && !peca.endsWith(u'\n') && n < texto.size() && texto[n] == u'\n')
            ++n;
        texto = texto.mid(n);
    }
}

void TVUVuECFFiscNET::AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString&, double Valor)
{
    // The payment form is looked up before anything is sent, so an unknown form is reported by its
    // code and no receipt is opened.
    if (!AchaFPGIndice(CodFormaPagto))
        throw EVUVuECFErro(QStringLiteral("Forma de Pagamento: ") + CodFormaPagto + QStringLiteral(" não foi cadastrada."));
    // The linked receipt takes the next COO.
    enviarMemoria(
        QStringLiteral("AbreCupomVinculado"),
        [&] {
            m_comando->IniciaComando(QStringLiteral("AbreCreditoDebito"));
            m_comando->AdicionaParamInteiro(QStringLiteral("CodMeioPagamento"), inteiro(CodFormaPagto));
            m_comando->AdicionaParamInteiro(QStringLiteral("COO"), inteiro(COO));
            m_comando->AdicionaParamValor(QStringLiteral("Valor"), Valor);
            m_comando->TempoEspera = 5;
        },
        conferirCOO(), QStringLiteral("se há um cupom vinculado aberto na impressora"));
}

// A linked receipt takes free text through the same command as a report, so cutting, waiting and
// error handling are shared.
void TVUVuECFFiscNET::LinhaCupomVinculado(const QString& Linha) { LinhaRelatorioGerencial(Linha, 0); }

// Does nothing unless the printer is in the report state, so CancelaCupom can call it first
// without knowing what is open. A state that cannot be read throws, and no ending is sent.
void TVUVuECFFiscNET::FechaRelatorio()
{
    if (ExecutarLeitura([this] { return GetEstado(); }) != estRelatorio)
        return;
    encerrarDocumento(QStringLiteral("FechaRelatorio"), 5);
}

// ---- readings ----------------------------------------------------------------------------------------------------

void TVUVuECFFiscNET::LeituraX()
{
    // The reading prints a document, the next COO.
    enviarMemoria(
        QStringLiteral("LeituraX"),
        [&] {
            m_comando->IniciaComando(QStringLiteral("EmiteLeituraX"));
            // "I" is used where the reading is printed and so takes a COO; the variants with "S"
            // send the text back to be fetched by leTexto, and make no check by COO.
            m_comando->AdicionaParamTexto(QStringLiteral("Destino"), QStringLiteral("I"));
            m_comando->AdicionaParamTexto(QStringLiteral("Operador"), Operador);
            m_comando->TempoEspera = 30;
        },
        conferirCOO(), QStringLiteral("se a Leitura X foi emitida"));
}

// Turns the raw print stream into plain rows: the paper's width is worked out, formatting
// sequences are removed, and longer lines are cut to that width. The result is again one text,
// with rows separated by line breaks.
QString TVUVuECFFiscNET::LimpaTextoLeitura(const QString& Texto) const
{
    QString t = Texto;
    int largura = Colunas;
    // A ruler of 40 or more dashes shows the real width of the print: one of 48 sets 48 whatever
    // Colunas says. The first one found decides, and without one Colunas is used.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("-{40,}")).match(t);
    if (m.hasMatch())
        largura = int(m.capturedLength());
    QStringList seqs = SequenciasFormatacao();
    // Longest first: if a short sequence is the beginning of a longer one, removing the short one
    // first would break the longer and leave its tail in the text.
    std::stable_sort(seqs.begin(), seqs.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& s : seqs)
        t.remove(s);
    QStringList linhas;
    for (const QString& l : t.split(u'\n')) {
        QString r = l;
        // Removed before the cut, or the carriage return would count as a character and push a
        // full row onto a second one.
        r.remove(u'\r');
        // The body runs once even for an empty line, which keeps blank lines in the reading. At
        // width 48, a line of 100 characters gives rows of 48, 48 and 4, while one of exactly 48
        // gives a single row.
        do {
            linhas << r.left(largura);
            r = r.mid(largura);
        } while (!r.isEmpty());
    }
    return linhas.join(u'\n');
}

// Collects a reading the printer has been told to send back. The command that produces it must
// already have been sent; the first pause gives the printer time to have something ready, and then
// LeImpressao is repeated until it returns no text.
void TVUVuECFFiscNET::leTexto(QStringList& Linhas, int PausaInicial)
{
    RelogioDispositivo().Pausar(PausaInicial);
    Linhas.clear();
    QString texto;
    for (;;) {
        m_comando->IniciaComando(QStringLiteral("LeImpressao"));
        Envia();
        const QString parte = m_resposta->Valor(QStringLiteral("TextoImpressao"));
        RelogioDispositivo().Pausar(100);
        // An empty part is the only end mark. The pause comes before this test, so it follows the
        // last read as well.
        if (parte.isEmpty())
            break;
        // Parts are joined before being cleaned, since a part may end in the middle of a row or of
        // a formatting sequence.
        texto += parte;
    }
    // If the printer returned nothing, the list has one empty string and not zero entries, because
    // splitting an empty text still gives one part.
    Linhas = LimpaTextoLeitura(texto).split(u'\n');
}

// Nothing is printed, so the command goes directly through Envia, without the memory check that
// LeituraX uses, and the text is then fetched.
void TVUVuECFFiscNET::LeituraXSerial(QStringList& Linhas)
{
    m_comando->IniciaComando(QStringLiteral("EmiteLeituraX"));
    m_comando->AdicionaParamTexto(QStringLiteral("Destino"), QStringLiteral("S"));
    m_comando->AdicionaParamTexto(QStringLiteral("Operador"), Operador);
    m_comando->TempoEspera = 10;
    Envia();
    leTexto(Linhas, 500);
}

void TVUVuECFFiscNET::ReducaoZ(const QDateTime& DataHora)
{
    // An invalid date and one equal to the epoch's zero both mean that no time was given, and the
    // Hora parameter is then left out.
    const bool comHora = DataHora.isValid() && DataHora.toMSecsSinceEpoch() != 0;
    try {
        // The closing moves the closings counter by one.
        enviarMemoria(
            QStringLiteral("ReducaoZ"),
            [&] {
                m_comando->IniciaComando(QStringLiteral("EmiteReducaoZ"));
                if (comHora)
                    m_comando->AdicionaParamDataHora(QStringLiteral("Hora"), u'T', DataHora);
                m_comando->AdicionaParamTexto(QStringLiteral("Operador"), Operador);
                // A far longer wait than for the other commands here, where the fixed waits do not
                // pass 30.
                m_comando->TempoEspera = 900;
            },
            ConferirPeloContador([this] { return LeValorInteiro(QStringLiteral("CRZ")); }),
            QStringLiteral("se a Redução Z foi feita"));
    } catch (const EVUVuECFEstadoIncerto&) {
        // A closing that may have been made must not be tried again by the branch below, so an
        // uncertain outcome goes out first.
        throw;
    } catch (const EVUVuECFErro& e) {
        // Code 8092 is retried only if a time was sent. The second call has no time, so comHora is
        // false there and a second refusal is thrown, which limits this to one retry.
        if (!comHora || !contem(e, "8092"))
            throw;
        ReducaoZ(QDateTime());
    }
}

void TVUVuECFFiscNET::AbreGaveta()
{
    m_comando->IniciaComando(QStringLiteral("AbreGaveta"));
    Envia();
}

void TVUVuECFFiscNET::PulaLinhas(int NumLinhas)
{
    m_comando->IniciaComando(QStringLiteral("AvancaPapel"));
    // 0 stands for the configured gap between coupons. Each line counts for 30 units of paper
    // feed, so 7 lines send 210.
    m_comando->AdicionaParamInteiro(QStringLiteral("Avanco"), (NumLinhas == 0 ? LinhasEntreCupons : NumLinhas) * 30);
    Envia();
}

void TVUVuECFFiscNET::CortaPapel(bool CorteParcial)
{
    m_comando->IniciaComando(QStringLiteral("CortaPapel"));
    m_comando->AdicionaParamInteiro(QStringLiteral("TipoCorte"), CorteParcial ? 1 : 0);
    Envia();
    RelogioDispositivo().Pausar(100);
}

void TVUVuECFFiscNET::CancelaImpressaoCheque()
{
    m_comando->IniciaComando(QStringLiteral("ChancelaCheque"));
    Envia();
}

// This printer has no cheque command: a cheque asked for is refused, never reported as printed.
void TVUVuECFFiscNET::ImprimeCheque(const QString& Banco, double Valor, const QString& Favorecido,
                                    const QString& Cidade, const QDateTime& Data, const QString& Observacao)
{
    TVUVuECFClass::ImprimeCheque(Banco, Valor, Favorecido, Cidade, Data, Observacao);
}

QString TVUVuECFFiscNET::LeituraCMC7()
{
    AguardaImpressao = true;
    const QString r = LeValorTexto(QStringLiteral("CMC7Documento"));
    RelogioDispositivo().Pausar(500);
    return r;
}

// A toggle: the present setting is read and its opposite sent. Use MudaHorarioVeraoPara when the
// wanted setting is known, as repeating that call does not flip it back.
void TVUVuECFFiscNET::MudaHorarioVerao() { MudaHorarioVeraoPara(!GetHorarioVerao()); }

void TVUVuECFFiscNET::MudaHorarioVeraoPara(bool EHorarioVerao)
{
    m_comando->IniciaComando(QStringLiteral("AcertaHorarioVerao"));
    m_comando->AdicionaParamInteiro(QStringLiteral("EntradaHV"), EHorarioVerao ? 1 : 0);
    Envia();
}

void TVUVuECFFiscNET::CorrigeEstadoErro(bool ReducaoZ)
{
    // The printer still not free after the base's correction is restarted; a state that does not read, or a
    // restart that fails, reaches the caller - nothing is sent on a state not read.
    TVUVuECFClass::CorrigeEstadoErro(ReducaoZ);
    if (GetEstado() != estLivre) {
        m_comando->IniciaComando(QStringLiteral("ReinicializaEquipamento"));
        Envia();
        RelogioDispositivo().Pausar(200);
    }
}

// The printed reading is a document of its own: the COO it takes tells it, as the X's.
void TVUVuECFFiscNET::leituraMemoriaFiscal(const std::function<void()>& Faixa, int TempoEspera)
{
    enviarMemoria(
        QStringLiteral("LeituraMemoriaFiscal"),
        [&] {
            m_comando->IniciaComando(QStringLiteral("EmiteLeituraMF"));
            Faixa();
            m_comando->TempoEspera = TempoEspera;
        },
        conferirCOO(), QStringLiteral("se a leitura da memória fiscal foi impressa"));
}

// The wait grows with the number of closings asked for: from 100 to 150 it is 50 + 30 = 80.
void TVUVuECFFiscNET::LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool Simplificada)
{
    leituraMemoriaFiscal(
        [&] {
            m_comando->AdicionaParamTexto(QStringLiteral("Destino"), QStringLiteral("I"));
            m_comando->AdicionaParamLogico(QStringLiteral("LeituraSimplificada"), Simplificada);
            m_comando->AdicionaParamTexto(QStringLiteral("Operador"), Operador);
            m_comando->AdicionaParamInteiro(QStringLiteral("ReducaoFinal"), ReducaoFinal);
            m_comando->AdicionaParamInteiro(QStringLiteral("ReducaoInicial"), ReducaoInicial);
        },
        ReducaoFinal - ReducaoInicial + 30);
}

// As by closings, but the wait counts days: from the 1st to the 31st of a month it is 30 + 30 =
// 60.
void TVUVuECFFiscNET::LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                  bool Simplificada)
{
    leituraMemoriaFiscal(
        [&] {
            m_comando->AdicionaParamDataHora(QStringLiteral("DataFinal"), u'D', DataFinal);
            m_comando->AdicionaParamDataHora(QStringLiteral("DataInicial"), u'D', DataInicial);
            m_comando->AdicionaParamTexto(QStringLiteral("Destino"), QStringLiteral("I"));
            m_comando->AdicionaParamLogico(QStringLiteral("LeituraSimplificada"), Simplificada);
            m_comando->AdicionaParamTexto(QStringLiteral("Operador"), Operador);
        },
        int(DataInicial.date().daysTo(DataFinal.date())) + 30);
}

void TVUVuECFFiscNET::LeituraMemoriaFiscalSerialPorReducao(int ReducaoInicial, int ReducaoFinal, QStringList& Linhas,
                                                           bool Simplificada)
{
    m_comando->IniciaComando(QStringLiteral("EmiteLeituraMF"));
    m_comando->AdicionaParamTexto(QStringLiteral("Destino"), QStringLiteral("S"));
    m_comando->AdicionaParamLogico(QStringLiteral("LeituraSimplificada"), Simplificada);
    m_comando->AdicionaParamTexto(QStringLiteral("Operador"), Operador);
    m_comando->AdicionaParamInteiro(QStringLiteral("ReducaoFinal"), ReducaoFinal);
    m_comando->AdicionaParamInteiro(QStringLiteral("ReducaoInicial"), ReducaoInicial);
    // The same allowance as for the printed reading, though here it covers preparing the text; the
    // fetching that follows has its own pauses.
    m_comando->TempoEspera = ReducaoFinal - ReducaoInicial + 30;
    Envia();
    leTexto(Linhas, 500);
}

void TVUVuECFFiscNET::LeituraMemoriaFiscalSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                        QStringList& Linhas, bool Simplificada)
{
    m_comando->IniciaComando(QStringLiteral("EmiteLeituraMF"));
    m_comando->AdicionaParamDataHora(QStringLiteral("DataFinal"), u'D', DataFinal);
    m_comando->AdicionaParamDataHora(QStringLiteral("DataInicial"), u'D', DataInicial);
    m_comando->AdicionaParamTexto(QStringLiteral("Destino"), QStringLiteral("S"));
    m_comando->AdicionaParamLogico(QStringLiteral("LeituraSimplificada"), Simplificada);
    m_comando->AdicionaParamTexto(QStringLiteral("Operador"), Operador);
    m_comando->TempoEspera = int(DataInicial.date().daysTo(DataFinal.date())) + 30;
    Envia();
    leTexto(Linhas, 500);
}

// Builds the comma-separated list of document codes for the MFD readings; docLX with docCCD gives
// "1,12,13,14". An empty text is the form for no filter, and an empty set gives the same result as
// docTodos.
QString TVUVuECFFiscNET::TiposDocumentoFiscNET(const TVUVuECFTipoDocumentoSet& D)
{
    if (D.count(docTodos))
        return {};
    QStringList r;
    auto tem = [&](TVUVuECFTipoDocumento t) { return D.count(t) > 0; };
    if (tem(docLX)) r << QStringLiteral("1");
    if (tem(docRZ)) r << QStringLiteral("2");
    if (tem(docCF)) r << QStringLiteral("3");
    // docCNF already includes codes 5 and 6, so docSuprimento and docSangria are looked at only
    // without it; otherwise the codes would be repeated in the list.
    if (tem(docCNF)) {
        r << QStringLiteral("4") << QStringLiteral("5") << QStringLiteral("6");
    } else {
        if (tem(docSuprimento)) r << QStringLiteral("5");
        if (tem(docSangria)) r << QStringLiteral("6");
    }
    if (tem(docCFCancelamento)) r << QStringLiteral("7") << QStringLiteral("8");
    if (tem(docCNFCancelamento)) r << QStringLiteral("9");
    if (tem(docCupomAdicional)) r << QStringLiteral("10");
    if (tem(docLMF)) r << QStringLiteral("11");
    if (tem(docCCD)) r << QStringLiteral("12") << QStringLiteral("13") << QStringLiteral("14");
    if (tem(docRG)) r << QStringLiteral("15");
    if (tem(docEstornoPagto)) r << QStringLiteral("16");
    if (tem(docEstornoCCD)) r << QStringLiteral("17");
    return r.join(u',');
}

void TVUVuECFFiscNET::LeituraMFDSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                              QStringList& Linhas, const TVUVuECFTipoDocumentoSet& Documentos)
{
    m_comando->IniciaComando(QStringLiteral("EmiteLeituraFitaDetalhe"));
    m_comando->AdicionaParamDataHora(QStringLiteral("DataFinal"), u'D', DataFinal);
    m_comando->AdicionaParamDataHora(QStringLiteral("DataInicial"), u'D', DataInicial);
    m_comando->AdicionaParamTexto(QStringLiteral("Destino"), QStringLiteral("S"));
    m_comando->AdicionaParamTexto(QStringLiteral("TipoDocumento"), TiposDocumentoFiscNET(Documentos));
    // Grows by one for each day in the range, over a base of 5 and not the 30 of the fiscal memory
    // readings.
    m_comando->TempoEspera = int(DataInicial.date().daysTo(DataFinal.date())) + 5;
    Envia();
    leTexto(Linhas, 500);
}

void TVUVuECFFiscNET::LeituraMFDSerialPorCOO(int COOInicial, int COOFinal, QStringList& Linhas,
                                             const TVUVuECFTipoDocumentoSet& Documentos)
{
    m_comando->IniciaComando(QStringLiteral("EmiteLeituraFitaDetalhe"));
    m_comando->AdicionaParamInteiro(QStringLiteral("COOFinal"), COOFinal);
    m_comando->AdicionaParamInteiro(QStringLiteral("COOInicial"), COOInicial);
    m_comando->AdicionaParamTexto(QStringLiteral("Destino"), QStringLiteral("S"));
    m_comando->AdicionaParamTexto(QStringLiteral("TipoDocumento"), TiposDocumentoFiscNET(Documentos));
    // Here the wait follows the number of documents: COO 1000 to 1200 gives 205.
    m_comando->TempoEspera = COOFinal - COOInicial + 5;
    Envia();
    leTexto(Linhas, 400);
}

void TVUVuECFFiscNET::IdentificaPAF(const QString& NomeVersao, const QString& MD5)
{
    // Kept in the member before the send, so FechaCupom adds it to the footer even if this command
    // fails. With both arguments empty the trimmed text is empty, and the footer then gets
    // nothing.
    TextoPAF = (MD5 + u'\n' + NomeVersao).trimmed();
    m_comando->IniciaComando(QStringLiteral("EscreveTexto"));
    m_comando->AdicionaParamTexto(QStringLiteral("NomeTexto"), QStringLiteral("TextoLivre"));
    m_comando->AdicionaParamTexto(QStringLiteral("ValorTexto"), TextoPAF);
    Envia();
}

// ---- the last Z ----------------------------------------------------------------------------------------------------

QString TVUVuECFFiscNET::GetDadosUltimaReducaoZ()
{
    // Gathers the last closing from several reads and one fixed-position text. The data object is
    // reset first, then the rate and non-fiscal tables are loaded if needed, because the text has
    // only amounts by position and the tables supply what each belongs to.
    IniciaDadosRZ();
    if (!ListaAliquotas() || ListaAliquotas()->Count() == 0)
        RecarregarTabela(TTabelaECF::Aliquotas);
    if (!ListaComprovantesNaoFiscais() || ListaComprovantesNaoFiscais()->Count() == 0)
        RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
    TVUVuECF& ecf = Dono();
    TVUVuECFDadosRZ& rz = DadosReducaoZClass();
    // -1 marks what could not be read. The reads below stand in separate try blocks, so one the
    // printer does not answer does not cost the others.
    int crz = -1, cro = -1;
    QDateTime emissao;
    double venda = -1;
    try {
        crz = inteiro(ecf.NumCRZ(), -1);
    } catch (const std::exception&) {
    }
    try {
        cro = inteiro(ecf.NumCRO(), -1);
    } catch (const std::exception&) {
    }
    try {
        emissao = ecf.DataHoraUltimaReducaoZ();
    } catch (const std::exception&) {
    }
    try {
        // Depends on the CRZ read above, as the register is indexed by the closing's number.
        venda = LeValorMoeda(QStringLiteral("VendaBrutaReducao[%1]").arg(crz));
    } catch (const std::exception&) {
    }
    // Not in a try block, unlike the reads before it: without this text there are no totals to
    // give, so the failure goes to the caller.
    const QString texto = LeValorTexto(QStringLiteral("DadosUltimaReducaoZ"));
    rz.DataHoraEmissao = emissao;
    rz.CRO = cro;
    rz.CRZ = crz;
    rz.VendaBruta = venda;
    // Positions count from 1, as in a layout table, while mid counts from 0: campo(3, 18) takes
    // indexes 2 to 19.
    auto campo = [&](int p, int l) { return texto.mid(p - 1, l); };
    // Amounts are digits in cents with no separator: "00000000012345" gives 123.45. A blank,
    // missing or non-numeric field gives 0 and does not throw.
    auto quantia = [&](int p, int l) {
        bool ok = false;
        const qint64 v = campo(p, l).trimmed().toLongLong(&ok);
        return ok ? ArredondaABNT(double(v) / 100.0, 2) : 0.0;
    };
    auto* aliquotas = ListaAliquotas().get();
    // The length of the text decides the layout: 468 characters is one, and anything else is read
    // with the positions of the other branch. The first three totals share positions; the fields
    // after them do not.
    if (texto.trimmed().size() == 468) {
        rz.GrandeTotal = quantia(3, 18);
        rz.TotalCancelamentos = quantia(21, 14);
        rz.TotalDescontos = quantia(35, 14);
        rz.TotalAcrescimos = quantia(63, 14);
        // Replaces the gross sale read from the register above; the other layout keeps that value.
        rz.VendaBruta = quantia(77, 14);
        if (aliquotas)
            for (int i = 0; i < aliquotas->Count(); ++i) {
                // A new object for the closing's data: writing the total into the table's own
                // entry would overwrite the day total that LerTotaisAliquota stores there.
                auto* x = new TVUVuECFAliquota;
                x->Assign(*(*aliquotas)[i]);
                // In this layout the amounts follow the order of the loaded table: the third rate,
                // i = 2, is at 155 + 28 = 183.
                x->Total = quantia(155 + 14 * i, 14);
                rz.AdicionaAliquota(x);
            }
        rz.TotalSubstituicaoTributaria = quantia(395, 14);
        rz.TotalIsencao = quantia(409, 14);
        rz.TotalNaoTributado = quantia(423, 14);
        rz.COO = inteiro(campo(451, 6), -1);
        // Qt reads a two-digit year as 19yy, so a century is added: "150324" is first 15 March
        // 1924 and then 2024.
        const QDate d = QDate::fromString(campo(463, 6), QStringLiteral("ddMMyy")).addYears(100);
        if (d.isValid()) {
            rz.DataHoraEmissao = QDateTime(d, QTime());
            rz.SetDataDoMovimento(QDateTime(d, QTime()));
        }
        // Worked out here from the fields just read: 1000.00 gross less 50.00 of discounts and
        // 20.00 cancelled gives 930.00.
        rz.VendaLiquida = rz.VendaBruta - rz.TotalDescontos - rz.TotalCancelamentos;
        rz.TotalISSQN = 0;
    } else {
        rz.GrandeTotal = quantia(3, 18);
        rz.TotalCancelamentos = quantia(21, 14);
        rz.TotalDescontos = quantia(35, 14);
        if (aliquotas)
            for (int i = 0; i < aliquotas->Count(); ++i) {
                auto* a = (*aliquotas)[i];
                // Here the amount is found by the rate's own index and not by its place in the
                // table, as undefined codes leave gaps: index "03" is at 113 + 42 = 155. The place
                // is used only if the index is no number.
                const int k = inteiro(a->Indice, i);
                auto* x = new TVUVuECFAliquota;
                x->Assign(*a);
                x->Total = quantia(113 + 14 * k, 14);
                rz.AdicionaAliquota(x);
            }
        rz.TotalSubstituicaoTributaria = quantia(337, 14);
        rz.TotalIsencao = quantia(351, 14);
        rz.TotalNaoTributado = quantia(365, 14);
        // The limit of nine comes from the layout: the ninth total starts at 407 + 112 = 519 and
        // ends at 532, right before the counters at 533. A tenth would read counters as money.
        if (auto* cnfs = ListaComprovantesNaoFiscais().get())
            for (int i = 0; i < cnfs->Count() && i < 9; ++i) {
                auto* x = rz.TotalizadoresNaoFiscais.Add(new TVUVuECFComprovanteNaoFiscal);
                x->Assign(*(*cnfs)[i]);
                x->Total = quantia(407 + 14 * i, 14);
                x->Contador = inteiro(campo(533 + 4 * i, 4));
            }
        // The trailing fields are read only if the text is long enough to reach them; a shorter
        // reply leaves them untouched instead of filling them from empty text.
        if (texto.size() > 569)
            rz.COO = inteiro(campo(569, 6));
        if (texto.size() > 587) {
            const QDate d = QDate::fromString(campo(583, 6), QStringLiteral("ddMMyy")).addYears(100);
            if (d.isValid())
                rz.SetDataDoMovimento(QDateTime(d, QTime()));
        }
        if (texto.size() > 589)
            rz.TotalAcrescimos = quantia(589, 14);
    }
    // The derived values depend on the totals set above, and the text returned is put together
    // from the finished object, so these two calls stay last and in this order.
    rz.CalculaValoresVirtuais();
    return rz.MontaDadosReducaoZ();
}

// ---- tags ----------------------------------------------------------------------------------------------------------

QString TVUVuECFFiscNET::TraduzirTag(const QString& Tag)
{
    const QChar ESC(27);
    // A substring search in one list of models. An empty Modelo would be found in any text, so it
    // is ruled out first and takes the codes for unlisted models.
    const bool listado =
        !Modelo.isEmpty() &&
        QStringLiteral("3202DT|X5|ELGIN FIT|ELGIN K|URANO/1FIT LOGGER|ZPM/1FIT LOGGER").contains(Modelo);
    // Listed models use ESC ! with a mode byte, the others a single control character. On listed
    // models both closing tags send mode 0, so either one ends whatever mode is on.
    if (Tag == u"<e>")
        return listado ? QString(ESC) + u'!' + QChar(0x20) : QString(QChar(0x0E));
    if (Tag == u"</e>")
        return listado ? QString(ESC) + u'!' + QChar(0) : QString();
    if (Tag == u"<n>")
        return listado ? QString(ESC) + u'!' + QChar(0x08) : QString(ESC) + u'E';
    if (Tag == u"</n>")
        return listado ? QString(ESC) + u'!' + QChar(0) : QString(ESC) + u'F';
    // A tag not known here is replaced by nothing, so it does not show up on the paper.
    return {};
}

QString TVUVuECFFiscNET::TraduzirTagBloco(const QString& Tag, const QString& Conteudo)
{
    // Values of the symbology byte sent after GS k. A tag missing from this map is not a barcode
    // for this printer, and its content is returned as plain text.
    static const QMap<QString, int> simbologias = {{QStringLiteral("<ean8>"), 3},   {QStringLiteral("<ean13>"), 2},
                                                   {QStringLiteral("<inter>"), 5},  {QStringLiteral("<code39>"), 4},
                                                   {QStringLiteral("<upca>"), 0},   {QStringLiteral("<codabar>"), 6}};
    if (!simbologias.contains(Tag))
        return Conteudo;
    const QChar GS(0x1D);
    const TVUVuECFConfigBarras& cfg = GetConfigBarras();
    QString r;
    // GS H chooses whether the digits are printed with the bars: 2 puts them below, with GS f
    // choosing their font, and 0 hides them. It is sent in both cases so that an earlier barcode's
    // choice does not carry over.
    if (cfg.MostrarCodigo)
        r += QString(GS) + u'H' + QChar(0x02) + GS + u'f' + QChar(0);
    else
        r += QString(GS) + u'H' + QChar(0);
    // The height travels in one byte, so 300 is sent as 255. A height of 0 or less sends nothing
    // and leaves the printer's own setting.
    if (cfg.Altura > 0)
        r += QString(GS) + u'h' + QChar(std::clamp(cfg.Altura, 1, 255));
    // Held between 2 and 6 in the same way: 1 is sent as 2 and 9 as 6.
    if (cfg.LarguraLinha > 0)
        r += QString(GS) + u'w' + QChar(std::clamp(cfg.LarguraLinha, 2, 6));
    // The settings go ahead of the barcode they apply to. This form of GS k carries no length, so
    // the closing zero byte is what ends the data; without it the text that follows would be taken
    // as part of the code.
    return r + GS + u'k' + QChar(simbologias.value(Tag)) + Conteudo + QChar(0);
}

// ---- tables ----------------------------------------------------------------------------------------------------------

void TVUVuECFFiscNET::CarregaAliquotas()
{
    // The base runs first, as the loop below adds to ListaAliquotas() without testing it for null.
    // The sixteen codes are then asked for one at a time, there being no single read for the whole
    // table.
    TVUVuECFClass::CarregaAliquotas();
    for (int codigo = 0; codigo <= 15; ++codigo) {
        try {
            m_comando->IniciaComando(QStringLiteral("LeAliquota"));
            m_comando->AdicionaParamInteiro(QStringLiteral("CodAliquotaProgramavel"), codigo);
            Envia();
        } catch (const EVUVuECFErro& e) {
            // An undefined code is an ordinary gap and the loop goes on, so an entry's place in
            // the list can differ from its code. Use Indice, not the position, to address the
            // printer.
            if (contem(e, "ErroCMDAliquotaNaoCarregada"))
                continue;
            // Left unread, not empty: the next use reads the table again.
            ListaAliquotas().reset();
            throw;
        }
        auto* a = new TVUVuECFAliquota;
        a->Indice = m_resposta->Valor(QStringLiteral("CodAliquotaProgramavel"));
        a->Aliquota = QString(m_resposta->Valor(QStringLiteral("PercentualAliquota"))).replace(u',', u'.').toDouble();
        // The reply is a yes or no to ICMS: text starting with F or N makes the rate type S, and
        // anything else type T. ProgramaAliquota writes the same field the other way round.
        const QString icms = m_resposta->Valor(QStringLiteral("AliquotaICMS")).toUpper();
        a->SetTipo(icms.startsWith(u'F') || icms.startsWith(u'N') ? u'S' : u'T');
        ListaAliquotas()->Add(a);
    }
}

void TVUVuECFFiscNET::LerTotaisAliquota()
{
    if (!ListaAliquotas() || ListaAliquotas()->Count() == 0)
        RecarregarTabela(TTabelaECF::Aliquotas);
    // The register is addressed by the index the printer itself returned, without padding, so gaps
    // in the table do not shift the totals.
    for (auto* a : *ListaAliquotas())
        a->Total = LeValorMoeda(QStringLiteral("TotalDiaValorAliquota[") + a->Indice.trimmed() + u']');
}

void TVUVuECFFiscNET::ProgramaAliquota(double Aliquota, QChar Tipo, const QString& Posicao)
{
    // Case is ignored, and a type other than S is taken as T, so the logical field below has just
    // two outcomes.
    QChar tipo = Tipo.toUpper();
    if (tipo != u'S' && tipo != u'T')
        tipo = u'T';
    m_comando->IniciaComando(QStringLiteral("DefineAliquota"));
    m_comando->AdicionaParamLogico(QStringLiteral("AliquotaICMS"), tipo == u'T');
    // Without a usable position -1 is sent, and the code finally given to the rate is taken from
    // the reply below.
    m_comando->AdicionaParamInteiro(QStringLiteral("CodAliquotaProgramavel"), inteiro(Posicao, -1));
    m_comando->AdicionaParamTexto(QStringLiteral("DescricaoAliquota"),
                                  (tipo == u'T' ? QStringLiteral("ICMS: ") : QStringLiteral("ISS: ")) +
                                      QLocale().toString(Aliquota) + u'%');
    m_comando->AdicionaParamValor(QStringLiteral("PercentualAliquota"), Aliquota);
    Envia();
    // The new rate is added only to a table that is already loaded. Put into an empty one, it
    // would make the count 1, and the methods that reload on a count of 0 would take this single
    // rate for the whole table.
    if (ListaAliquotas() && ListaAliquotas()->Count() > 0) {
        auto* a = new TVUVuECFAliquota;
        a->Indice = m_resposta->Valor(QStringLiteral("CodAliquotaProgramavel"));
        a->Aliquota = Aliquota;
        a->SetTipo(tipo);
        ListaAliquotas()->Add(a);
    }
}

// Translates a rate written as text into what the sale command expects. AliquotaICMS is both input
// and output and may change even though the result is the base's own; special rates end up as
// negative codes, which vendeItem accepts because it parses a signed number.
TVUVuECFAliquota* TVUVuECFFiscNET::AchaICMSAliquotaPorTexto(QString& AliquotaICMS)
{
    // Brings the index to one form before the base's search: "T05" and "t5" both become "T5". Only
    // the two characters after the letter are read, and "TX" throws.
    if (AliquotaICMS.startsWith(u'T') || AliquotaICMS.startsWith(u't')) {
        bool ok = false;
        const int n = AliquotaICMS.mid(1, 2).toInt(&ok);
        if (!ok)
            throw EVUVuECFCMDInvalido(QStringLiteral("Aliquota inválida: ") + AliquotaICMS);
        AliquotaICMS = QStringLiteral("T") + QString::number(n);
    }
    TVUVuECFAliquota* a = TVUVuECFClass::AchaICMSAliquotaPorTexto(AliquotaICMS);
    const QString t = AliquotaICMS.toUpper();
    // The two-letter prefixes are tested before the single letters, because "FS" also starts with
    // F and would otherwise be sent as -2 in place of -11.
    if (t.startsWith(QLatin1String("FS")))
        AliquotaICMS = QStringLiteral("-11");
    else if (t.startsWith(QLatin1String("NS")))
        AliquotaICMS = QStringLiteral("-13");
    else if (t.startsWith(QLatin1String("IS")))
        AliquotaICMS = QStringLiteral("-12");
    else if (t.startsWith(u'F'))
        AliquotaICMS = QStringLiteral("-2");
    else if (t.startsWith(u'I'))
        AliquotaICMS = QStringLiteral("-3");
    else if (t.startsWith(u'N'))
        AliquotaICMS = QStringLiteral("-4");
    return a;
}

void TVUVuECFFiscNET::CarregaFormasPagamento()
{
    TVUVuECFClass::CarregaFormasPagamento();
    // Code -2 is asked for ahead of 0 to 14 so that, when defined, it comes first in the list:
    // LerTotaisFormaPagamento gives the first entry the cash total and counts the others from
    // there.
    QList<int> codigos = {-2};
    for (int i = 0; i <= 14; ++i)
        codigos << i;
    for (int codigo : codigos) {
        try {
            m_comando->IniciaComando(QStringLiteral("LeMeioPagamento"));
            m_comando->AdicionaParamInteiro(QStringLiteral("CodMeioPagamentoProgram"), codigo);
            Envia();
        } catch (const EVUVuECFErro& e) {
            // A code with no payment form is skipped; any other failure drops the half-read list,
            // so that a partial table is not mistaken for a complete one.
            if (contem(e, "ErroCMDFormaPagamentoIndefinida"))
                continue;
            // Left unread, not empty: the next use reads the table again.
            ListaFormasPagamento().reset();
            throw;
        }
        auto* f = new TVUVuECFFormaPagamento;
        f->Indice = m_resposta->Valor(QStringLiteral("CodMeioPagamentoProgram"));
        f->Descricao = m_resposta->Valor(QStringLiteral("NomeMeioPagamento"));
        const QString v = m_resposta->Valor(QStringLiteral("PermiteVinculado")).toUpper();
        // Text starting with T or Y allows a linked receipt; anything else, an empty reply
        // included, does not.
        f->PermiteVinculado = v.startsWith(u'T') || v.startsWith(u'Y');
        ListaFormasPagamento()->Add(f);
    }
}

// Finds the index at which a family of day totals begins and remembers it through Base, a member
// of the caller's object. 99 means not found yet; after a success later calls return without
// asking the printer.
int TVUVuECFFiscNET::baseTotalDia(const QString& Prefixo, int& Base)
{
    if (Base != 99)
        return Base;
    // The first index answered; a printer that answers none stops at 99 instead of asking forever.
    for (int i = 0; i < 99; ++i) {
        try {
            // The amount is thrown away: only whether the register answers matters. If [00] is
            // refused with 11017 and [01] answers, Base becomes 1.
            LeValorMoeda(Prefixo + dois(i) + u']');
            Base = i;
            return Base;
        } catch (const EVUVuECFErro& e) {
            // Only 11017 moves on to the next index. Any other error says nothing about the index
            // and is thrown, with Base still at 99 so that the next call searches again.
            if (!contem(e, "11017"))
                throw;
        }
    }
    throw EVUVuECFErro(QStringLiteral("Nenhum registrador ") + Prefixo + QStringLiteral("nn] até o índice 99"));
}

void TVUVuECFFiscNET::LerTotaisFormaPagamento()
{
    if (!ListaFormasPagamento() || ListaFormasPagamento()->Count() == 0)
        RecarregarTabela(TTabelaECF::FormasPagamento);
    auto& lista = *ListaFormasPagamento();
    if (lista.Count() == 0)
        return;
    // The first entry has a register of its own, outside the numbered family, so with a single
    // payment form the search for the base is not needed.
    lista[0]->Total = LeValorMoeda(QStringLiteral("TotalDiaDinheiro"));
    if (lista.Count() < 2)
        return;
    const int base = baseTotalDia(QStringLiteral("TotalDiaMeioPagamento["), BaseTotalDiaMeioPagamento);
    // One is taken off because the first entry is not in the numbered registers: with base 1,
    // entries 1 and 3 read [01] and [03]; with base 0 they read [00] and [02].
    for (int p = 1; p < lista.Count(); ++p)
        lista[p]->Total = LeValorMoeda(QStringLiteral("TotalDiaMeioPagamento[") + dois(base + p - 1) + u']');
}

void TVUVuECFFiscNET::ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado, const QString& Posicao)
{
    m_comando->IniciaComando(QStringLiteral("DefineMeioPagamento"));
    // The code is sent only for a valid position of 0 or more. Without it the choice is left to
    // the printer, and the index stored below comes from its reply.
    const int p = inteiro(Posicao, -1);
    if (p >= 0)
        m_comando->AdicionaParamInteiro(QStringLiteral("CodMeioPagamentoProgram"), p);
    m_comando->AdicionaParamTexto(QStringLiteral("DescricaoMeioPagamento"), Descricao.left(80));
    m_comando->AdicionaParamTexto(QStringLiteral("NomeMeioPagamento"), Descricao.left(16));
    m_comando->AdicionaParamLogico(QStringLiteral("PermiteVinculado"), PermiteVinculado);
    Envia();
    // As with the rates, only a loaded table gets the new entry; an empty one stays empty so that
    // its next use reads it whole.
    if (ListaFormasPagamento() && ListaFormasPagamento()->Count() > 0) {
        auto* f = new TVUVuECFFormaPagamento;
        f->Indice = m_resposta->Valor(QStringLiteral("CodMeioPagamentoProgram"));
        f->Descricao = Descricao;
        f->PermiteVinculado = PermiteVinculado;
        ListaFormasPagamento()->Add(f);
    }
}

// Follows the pattern of the other tables: codes 0 to 14 are read one by one, undefined ones are
// passed over, and any other error discards the list before being thrown.
void TVUVuECFFiscNET::CarregaComprovantesNaoFiscais()
{
    TVUVuECFClass::CarregaComprovantesNaoFiscais();
    for (int codigo = 0; codigo <= 14; ++codigo) {
        try {
            m_comando->IniciaComando(QStringLiteral("LeNaoFiscal"));
            m_comando->AdicionaParamInteiro(QStringLiteral("CodNaoFiscal"), codigo);
            Envia();
        } catch (const EVUVuECFErro& e) {
            if (contem(e, "ErroCMDNaoFiscalIndefinido"))
                continue;
            // Left unread, not empty: the next use reads the table again.
            ListaComprovantesNaoFiscais().reset();
            throw;
        }
        auto* n = new TVUVuECFComprovanteNaoFiscal;
        n->Indice = m_resposta->Valor(QStringLiteral("CodNaoFiscal"));
        n->Descricao = m_resposta->Valor(QStringLiteral("NomeNaoFiscal"));
        ListaComprovantesNaoFiscais()->Add(n);
    }
}

void TVUVuECFFiscNET::LerTotaisComprovanteNaoFiscal()
{
    if (!ListaComprovantesNaoFiscais() || ListaComprovantesNaoFiscais()->Count() == 0)
        RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
    auto& lista = *ListaComprovantesNaoFiscais();
    if (lista.Count() == 0)
        return;
    // Unlike the payment forms, no entry has a register apart, so the first receipt is at the base
    // itself and nothing is taken off.
    const int base = baseTotalDia(QStringLiteral("TotalDiaNaoFiscal["), BaseTotalDiaNaoFiscal);
    for (int i = 0; i < lista.Count(); ++i) {
        lista[i]->Total = LeValorMoeda(QStringLiteral("TotalDiaNaoFiscal[") + dois(base + i) + u']');
        // The counter uses the same index as the total, so one search for the base serves both:
        // with base 0, the third receipt reads [02] in each family.
        lista[i]->Contador = LeValorInteiro(QStringLiteral("CON[") + dois(base + i) + u']');
    }
}

void TVUVuECFFiscNET::ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo, const QString& Posicao)
{
    // A blank stands in for an empty Tipo, so that its first character is not read when there is
    // none.
    const QChar t = Tipo.isEmpty() ? QChar(u' ') : Tipo[0].toUpper();
    m_comando->IniciaComando(QStringLiteral("DefineNaoFiscal"));
    m_comando->AdicionaParamInteiro(QStringLiteral("CodNaoFiscal"), inteiro(Posicao, -1));
    m_comando->AdicionaParamTexto(QStringLiteral("DescricaoNaoFiscal"), Descricao);
    m_comando->AdicionaParamTexto(QStringLiteral("NomeNaoFiscal"), Descricao);
    // Only "-", "0" and "F", in either case, give false. "+" gives true, and so does an empty
    // Tipo.
    m_comando->AdicionaParamLogico(QStringLiteral("TipoNaoFiscal"), !(t == u'-' || t == u'0' || t == u'F'));
    Envia();
    if (ListaComprovantesNaoFiscais() && ListaComprovantesNaoFiscais()->Count() > 0) {
        auto* n = new TVUVuECFComprovanteNaoFiscal;
        n->Indice = m_resposta->Valor(QStringLiteral("CodNaoFiscal"));
        n->Descricao = Descricao;
        ListaComprovantesNaoFiscais()->Add(n);
    }
}

void TVUVuECFFiscNET::CarregaRelatoriosGerenciais()
{
    TVUVuECFClass::CarregaRelatoriosGerenciais();
    // Reports have codes 0 to 19, more than the other tables. Gaps are skipped as there, so Indice
    // and the place in the list may differ.
    for (int codigo = 0; codigo <= 19; ++codigo) {
        try {
            m_comando->IniciaComando(QStringLiteral("LeGerencial"));
            m_comando->AdicionaParamInteiro(QStringLiteral("CodGerencial"), codigo);
            Envia();
        } catch (const EVUVuECFErro& e) {
            if (contem(e, "ErroCMDGerencialNaoDefinido"))
                continue;
            // Left unread, not empty: the next use reads the table again.
            ListaRelatoriosGerenciais().reset();
            throw;
        }
        auto* r = new TVUVuECFRelatorioGerencial;
        r->Indice = m_resposta->Valor(QStringLiteral("CodGerencial"));
        r->Descricao = m_resposta->Valor(QStringLiteral("NomeGerencial"));
        ListaRelatoriosGerenciais()->Add(r);
    }
}

void TVUVuECFFiscNET::LerTotaisRelatoriosGerenciais()
{
    if (!ListaRelatoriosGerenciais() || ListaRelatoriosGerenciais()->Count() == 0)
        RecarregarTabela(TTabelaECF::RelatoriosGerenciais);
    // The counter is addressed by the report's own index exactly as the printer returned it,
    // without the two-digit padding used for the day totals.
    for (auto* r : *ListaRelatoriosGerenciais())
        r->Contador = LeValorInteiro(QStringLiteral("CER[") + r->Indice + u']');
}

void TVUVuECFFiscNET::ProgramaRelatorioGerencial(QString& Descricao, const QString& Posicao)
{
    m_comando->IniciaComando(QStringLiteral("DefineGerencial"));
    // As with the payment forms, a position that is no number, or is below 0, is left out of the
    // frame, and the code actually used is read from the reply.
    const int p = inteiro(Posicao, -1);
    if (p >= 0)
        m_comando->AdicionaParamInteiro(QStringLiteral("CodGerencial"), p);
    m_comando->AdicionaParamTexto(QStringLiteral("DescricaoGerencial"), Descricao);
    m_comando->AdicionaParamTexto(QStringLiteral("NomeGerencial"), Descricao);
    Envia();
    // An unread or empty table is not given this one report, or LerTotaisRelatoriosGerenciais
    // would skip the reload and see no other.
    if (ListaRelatoriosGerenciais() && ListaRelatoriosGerenciais()->Count() > 0) {
        auto* r = new TVUVuECFRelatorioGerencial;
        r->Indice = m_resposta->Valor(QStringLiteral("CodGerencial"));
        r->Descricao = Descricao;
        ListaRelatoriosGerenciais()->Add(r);
    }
}

} // namespace tavoren
