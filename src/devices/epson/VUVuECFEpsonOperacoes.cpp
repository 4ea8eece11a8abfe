// The Epson printers' documents: the fiscal coupon, non-fiscal receipts, reports and linked receipts, readings,
// the tables and their programming, the operator and PAF lines, cheques and CMC7. Each builds one command and
// sends it; the answer caches are emptied after whatever changes the printer's data.

#include "VUVuECFEpson.h"

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuUtil.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cmath>

namespace tavoren {

namespace {

// A form number the printer does not know keeps answering "090C"; past this one the scan stops.
constexpr int kMaiorFormaPagamento = 99;
// Fifteen position fields for a cheque, used by PosicaoCheque when the layout file has no usable
// line for the bank and no "000" line. Without the commas it is 42 digits, the length
// ImprimeCheque slices, so a changed value must keep the number of digits of every field.
const QString kPosicaoPadrao = QStringLiteral("840,290,500,330,14,19,37,840,476,240,150,840,205,840,247");

// Blank text or text that is not a whole number gives `padrao`, so with the usual 0 a caller
// cannot tell an unreadable field from a real zero. Where that difference matters, as in the item
// counter of VendeItem, the conversion is done by hand.
int inteiro(const QString& s, int padrao = 0)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : padrao;
}

// Amounts come as whole cents with no decimal point: "1234" gives 12.34. A blank or unreadable
// field gives 0 and raises no error. Rates are read the same way, "1800" giving 18.00.
double dinheiro(const QString& s)
{
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    return ok ? ArredondaMeio(v / 100.0, 2) : 0;
}

// The printer's error code is looked for as text inside the message, so the callers' retries
// depend on the message carrying the code. Any exception that is not an EVUVuECFErro answers
// false, whatever its text says.
bool contem(const std::exception& e, const char* codigo)
{
    const auto* x = dynamic_cast<const EVUVuECFErro*>(&e);
    return x && x->Mensagem().contains(QLatin1String(codigo));
}

// Accented letters, blanks and punctuation are dropped, not replaced: "AB-12 ç" gives "AB12". The
// result can therefore be shorter than the input, or empty.
QString somenteAlfanumericos(const QString& s)
{
    QString r;
    for (const QChar c : s)
        if (c.unicode() < 128 && c.isLetterOrNumber())
            r += c;
    return r;
}

// The text wrapped at the columns, cut at line feeds, in `n` lines (missing ones empty).
QStringList linhas(const QString& Texto, int Colunas, int n)
{
    QStringList l = AjustaLinhas(Texto, Colunas).split(u'\n');
    for (QString& s : l)
        s.remove(u'\r');
    // Padding gives the command the same number of fields whatever the length of the text.
    while (l.size() < n)
        l << QString();
    // Lines past the n-th are dropped without notice: with n = 8, the ninth line of an observation
    // is not printed.
    return l.mid(0, n);
}

QString pastaPrograma() { return QCoreApplication::applicationDirPath() + u'/'; }

} // namespace

// ---- fiscal coupon ---------------------------------------------------------------------------------------------

void TVUVuECFEpson::textoDoDocumento(const QString& Verificar, const std::function<void()>& Preparar)
{
    // Preparar runs inside the lambda, so the command is built at the moment it is sent, right
    // before Envia. The empty string returned means that nothing from the printer's answer is
    // handed back.
    LinhaAntesDoFechamento(Verificar, [&] {
        Preparar();
        Envia();
        return QString();
    });
}

void TVUVuECFEpson::enviarConsumidor(const QString& Extensao)
{
    // The address is cut into two fields of 40 characters: one of 55 goes as 40 and 15, and
    // anything past 80 is lost. This method does not mark the consumer as sent; that is left to
    // the caller.
    TVUVuECFConsumidor& c = Consumidor();
    textoDoDocumento(QStringLiteral("se o consumidor foi impresso no documento"), [&] {
        auto& k = comando(QStringLiteral("0A20"), Extensao);
        k.AddParamString(c.Documento().left(20));
        k.AddParamString(c.Nome().left(30));
        k.AddParamString(c.Endereco().mid(0, 40));
        k.AddParamString(c.Endereco().mid(40, 40));
    });
}

void TVUVuECFEpson::enviarObservacao(const QString& Observacao)
{
    // A blank observation sends no command at all. Otherwise its first line alone goes into the
    // question about whether the text was printed.
    if (Observacao.trimmed().isEmpty())
        return;
    textoDoDocumento(VerificarLinha(Observacao.section(u'\n', 0, 0)), [&] {
        auto& k = comando(QStringLiteral("0A22"));
        for (const QString& l : linhas(Observacao, Colunas, 8))
            k.AddParamString(l);
    });
}

void TVUVuECFEpson::AbreCupom()
{
    TVUVuECFConsumidor& c = Consumidor();
    if (c.Atribuido())
        enviarConsumidor(QStringLiteral("0001"));
    // Told by the COO, which the opening moves by one, and the coupon open.
    const int coo = ExecutarLeitura([this] { return contadorLido(0); });
    // The arguments follow the pattern used in the whole file: a name for the operation, a lambda
    // that builds the command, a check that reads the printer and answers Feito, NaoFeito or
    // Desconhecido, and the question that names what to look for on the paper. The check must not
    // change anything in the printer.
    enviarMemoria(
        QStringLiteral("abertura do cupom"),
        [this] {
            auto& k = comando(QStringLiteral("0A01"));
            k.AddParamString({});
            k.AddParamString({});
        },
        [this, coo] {
            // Both signs have to agree. With the COO at 150 before, an open coupon and 151 mean
            // done, no document and 150 mean not done; a mixture, such as no document open but
            // 151, is left as unknown rather than guessed.
            const QString documento = documentoAberto();
            const int agora = contadorLido(0);
            if (documento == u"0001" && agora == coo + 1)
                return TVUVuECFConferencia::Feito;
            return documento == u"0000" && agora == coo ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
        },
        QStringLiteral("se há um cupom aberto na impressora"));
    // FechaCupom sends the consumer only while this mark is off, so setting it here keeps the same
    // data from being sent again at the closing. It comes after the opening, so an opening that
    // throws does not set it.
    c.SetEnviado(true);
    LimpaCache();
    Subtotalizado = false;
    TotalPagoLocal = 0;
}

void TVUVuECFEpson::VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                              double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                              const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int)
{
    // The code is cut to 14 characters before the filter, so punctuation counts towards the 14:
    // "7891-000" goes as "7891000". The unit is filtered first and cut to 3 afterwards.
    const QString codigo = somenteAlfanumericos(Codigo.left(14));
    const QString unidade = somenteAlfanumericos(Unidade).left(3).trimmed();
    const QString descricao = Descricao.left(233);
    // The rounding flag goes to the printer only in the FBIII form of the command. For the other
    // models it is switched off in the object itself, and it stays off after the sale.
    if (!ModeloFBIII)
        ArredondaItemMFD = false;
    // The printer's item counter ("0903"), read before, against the one after; a counter that is no number is none.
    const auto lerItens = [this] {
        comando(QStringLiteral("0903"));
        Envia();
        // The helper `inteiro` would turn an unreadable counter into 0, and that 0 would then be
        // compared as if it were a real count of items. Throwing keeps a false starting point out
        // of the check below.
        bool ok = false;
        const int n = m_resposta->Campo(0).trimmed().toInt(&ok);
        if (!ok)
            throw EVUVuECFSemResposta(QStringLiteral("Contador de itens da impressora ") + ModeloStr
                                      + QStringLiteral(" não lido"));
        return n;
    };
    const int itens = ExecutarLeitura(lerItens);
    enviarMemoria(
        QStringLiteral("venda do item"),
        [&] {
            auto& k = comando(ModeloFBIII ? QStringLiteral("0A12") : QStringLiteral("0A02"));
            k.AddParamString(codigo);
            k.AddParamString(descricao);
            k.AddParamDouble(DecimaisQtd, Qtd);
            k.AddParamString(unidade);
            k.AddParamDouble(DecimaisPreco, ValorUnitario);
            k.AddParamString(AliquotaECF);
            // The FBIII form also states how many decimals the quantity and the price have. These
            // must be the same DecimaisQtd and DecimaisPreco used to write the two values above.
            // The fields go by position, so their order must not change.
            if (ModeloFBIII) {
                k.AddParamInteger(DecimaisQtd);
                k.AddParamInteger(DecimaisPreco);
                k.AddParamBool(ArredondaItemMFD);
                k.AddParamString(QStringLiteral("N"));
            }
        },
        [this, itens, lerItens] {
            // Without an open coupon the item counter proves nothing about this sale, so the
            // answer is unknown before the counter is even read. With 3 items before, 4 means
            // sold, 3 means not sold and any other number is unknown.
            if (documentoAberto() != u"0001")
                return TVUVuECFConferencia::Desconhecido;
            const int agora = lerItens();
            return agora == itens + 1 ? TVUVuECFConferencia::Feito
                   : agora == itens   ? TVUVuECFConferencia::NaoFeito
                                      : TVUVuECFConferencia::Desconhecido;
        },
        QStringLiteral("se o item \"") + Descricao.trimmed().left(29)
            + QStringLiteral("\" foi registrado no cupom (o último item impresso)"));
    LimpaCache();
    Subtotalizado = false;
    TotalPagoLocal = 0;
    // Wherever this file uses the two together, LimpaCache comes first and armazenar after it,
    // since emptying the caches afterwards would undo what was just kept.
    armazenar(QStringLiteral("NumUltItem"), 0);
    // The discount or surcharge is a second command, sent once the item is registered. If it
    // throws, the item remains sold in the coupon without it. Zero and negative values send
    // nothing.
    if (ValorDescontoAcrescimo > 0) {
        // The worth in money serves the check in descontoItem and is not what the printer
        // receives. For 2 units at 5.25 the item is 10.50, so 10 per cent is worth 1.05, while a
        // discount given as an amount of 3.00 is worth 3.00.
        const double item = std::round(Qtd * ValorUnitario * 100) / 100;
        const bool percentual = TipoDescontoAcrescimo.contains(u'%');
        descontoItem(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, 0,
                     percentual ? item * ValorDescontoAcrescimo / 100 : ValorDescontoAcrescimo);
    }
}

void TVUVuECFEpson::DescontoAcrescimoItemAnterior(double Valor, const QString& DescontoAcrescimo,
                                                  const QString& Tipo, int NumItem)
{
    // A percentage of an item this call does not know the worth of.
    descontoItem(Valor, DescontoAcrescimo, Tipo, NumItem, Tipo.contains(u'%') ? -1 : Valor);
}

void TVUVuECFEpson::descontoItem(double Valor, const QString& DescontoAcrescimo, const QString& Tipo, int NumItem,
                                 double Quanto)
{
    // A "D" anywhere in the text makes it a discount, and any text without a capital "D" is taken
    // as a surcharge. A "%" anywhere in Tipo makes the value a percentage.
    const bool desconto = DescontoAcrescimo.contains(u'D');
    const bool percentual = Tipo.contains(u'%');
    QString ext;
    if (ModeloFBIII)
        ext = QLatin1String(percentual ? (desconto ? "0000" : "0001") : (desconto ? "0010" : "0011"));
    else
        ext = QLatin1String(percentual ? (desconto ? "0000" : "0001") : (desconto ? "0004" : "0005"));
    // Told by the coupon's subtotal, read before (the amount a percentage makes is the printer's own); the subtotal
    // the same tells nothing of a discount worth less than its cent, or of one whose worth is not known.
    const double antes = ExecutarLeitura([this] { return valorLido(QStringLiteral("0A03"), 0); });
    // When this is false, an unchanged subtotal is reported as unknown instead of not done. That
    // covers the -1 passed by DescontoAcrescimoItemAnterior for percentages, and tiny amounts such
    // as 10 per cent of 0.04, which may leave the subtotal where it was even though the printer
    // accepted the command.
    const bool conta = Quanto >= 0 && !AbaixoDoCentavo(Quanto);
    enviarMemoria(
        desconto ? QStringLiteral("desconto no item") : QStringLiteral("acréscimo no item"),
        [&] {
            auto& k = comando(ModeloFBIII ? QStringLiteral("0A07") : QStringLiteral("0A04"), ext);
            // Only the FBIII command names the item. On the other models NumItem is not sent at
            // all.
            if (ModeloFBIII)
                k.AddParamInteger(NumItem);
            k.AddParamDouble(2, Valor);
        },
        [this, antes, desconto, conta] {
            // Half a cent is the tolerance for comparing amounts held as doubles. A discount that
            // takes 10.50 to 9.45 counts as done, and a subtotal that moved the opposite way is
            // unknown, since something else must have changed it.
            const double agora = valorLido(QStringLiteral("0A03"), 0);
            if (desconto ? agora < antes - 0.005 : agora > antes + 0.005)
                return TVUVuECFConferencia::Feito;
            return conta && std::abs(agora - antes) < 0.005 ? TVUVuECFConferencia::NaoFeito
                                                            : TVUVuECFConferencia::Desconhecido;
        },
        QStringLiteral("se o desconto ou acréscimo foi lançado no item"));
    LimpaCache(false);
    armazenar(QStringLiteral("SubTotal"), 0);
    Subtotalizado = false;
}

void TVUVuECFEpson::SubtotalizaCupom(double DescontoAcrescimo, const QString&)
{
    // No command exists here for the subtotal alone: with a value of 0 the printer is not
    // contacted and only the local state changes. The sum of payments starts again from zero.
    TotalPagoLocal = 0;
    if (DescontoAcrescimo != 0) {
        // The sign chooses the direction and the printer gets the absolute value. With a subtotal
        // of 50.00 and a value of -5, the command carries 5.00 with extension "0006", and the
        // check expects the subtotal to have moved by -5, to 45.00.
        const double antes = ExecutarLeitura([this] { return valorLido(QStringLiteral("0A03"), 0); });
        enviarMemoria(
            QStringLiteral("desconto ou acréscimo no subtotal"),
            [&] {
                auto& k = comando(QStringLiteral("0A04"),
                                  DescontoAcrescimo >= 0 ? QStringLiteral("0007") : QStringLiteral("0006"));
                k.AddParamDouble(2, std::fabs(DescontoAcrescimo));
            },
            [=, this] { return conferirValor(antes, valorLido(QStringLiteral("0A03"), 0), DescontoAcrescimo); },
            QStringLiteral("se o desconto ou acréscimo foi lançado no subtotal do cupom"));
        LimpaCache();
        armazenar(QStringLiteral("SubTotal"), 0);
    }
    Subtotalizado = true;
}

void TVUVuECFEpson::pagar(const QString& Codigo, const QString& Nome, const std::function<TVUVuECFConferencia()>& Conferir,
                          const QString& Documento, const QString& CodFormaPagto, double Valor, const QString& Observacao)
{
    // Coupons and non-fiscal receipts share this path and differ in the command code, the check
    // and the name of the document in the question. The observation fills two fields of 40
    // characters; what goes past 80 is cut.
    enviarMemoria(
        Nome,
        [&] {
            auto& k = comando(Codigo);
            k.AddParamString(CodFormaPagto);
            k.AddParamDouble(2, Valor);
            k.AddParamString(Observacao.mid(0, 40));
            k.AddParamString(Observacao.mid(40, 40));
        },
        Conferir, QStringLiteral("se o pagamento de ") + Dinheiro(Valor) + QStringLiteral(" foi registrado no ") + Documento);
    // Reached only when enviarMemoria returns, so a payment that throws is not added to the local
    // sum. Each value is rounded to the cent before it is added, which keeps fractions from
    // building up over several payments.
    TotalPagoLocal += ArredondaMeio(Valor, 2);
    LimpaCache();
    armazenar(QStringLiteral("TotalAPagar"), 0);
    armazenar(QStringLiteral("TotalTroco"), 1);
}

void TVUVuECFEpson::EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao, bool, int)
{
    // The amount paid ("0A0A"), read before, moved by the payment.
    const double antes = ExecutarLeitura([this] { return valorLido(QStringLiteral("0A0A"), 2); });
    // With 20.00 already paid and a payment of 30.00, the check looks for a total of 50.00 in the
    // amount the printer reports as paid.
    pagar(QStringLiteral("0A05"), QStringLiteral("pagamento"),
          [=, this] { return conferirValor(antes, valorLido(QStringLiteral("0A0A"), 2), Valor); },
          QStringLiteral("cupom"), CodFormaPagto, Valor, Observacao);
}

void TVUVuECFEpson::EnviaLinhasPAF()
{
    // When just one of the two lines is filled, both are still sent, the other one as an empty
    // field.
    if (LinhasPAF[0].isEmpty() && LinhasPAF[1].isEmpty())
        return;
    // Lines the printer keeps for the document's end: one it refuses leaves the document to close without them.
    try {
        textoDoDocumento(QStringLiteral("se as linhas do PAF foram impressas"), [this] {
            auto& k = comando(QStringLiteral("0A23"));
            k.AddParamString(LinhasPAF[0]);
            k.AddParamString(LinhasPAF[1]);
        });
    } catch (const std::exception& e) {
        GravaLog(QStringLiteral("   linhas do PAF: ") + QString::fromUtf8(e.what()));
    }
}

void TVUVuECFEpson::FechaCupom(const QString& Observacao, int)
{
    TVUVuECFConsumidor& c = Consumidor();
    // This covers a consumer not yet marked as sent when the coupon was opened. The mark is set
    // only after the sending works; a failure is logged and the coupon closes without the
    // consumer's data.
    if (c.Atribuido() && !c.Enviado()) {
        try {
            enviarConsumidor(QStringLiteral("0002"));
            c.SetEnviado(true);
        } catch (const std::exception& e) {
            GravaLog(QStringLiteral("   consumidor: ") + QString::fromUtf8(e.what()));
        }
    }
    // The texts before the closing: whatever became of one, the closing follows.
    enviarObservacao(Observacao);
    // The PAF lines go after the observation and before the closing command, because they belong
    // to the document that is still open.
    EnviaLinhasPAF();
    // Closed, no document is open; the coupon still open, not done.
    enviarMemoria(
        QStringLiteral("fechamento do cupom"), [this] { comando(QStringLiteral("0A06"), QStringLiteral("0001")); },
        [this] {
            const QString documento = documentoAberto();
            return documento == u"0000"   ? TVUVuECFConferencia::Feito
                   : documento == u"0001" ? TVUVuECFConferencia::NaoFeito
                                          : TVUVuECFConferencia::Desconhecido;
        },
        QStringLiteral("se o cupom foi fechado"));
    LimpaCache();
    armazenar(QStringLiteral("NumCCF"), 0);
    armazenar(QStringLiteral("TotalPago"), 1);
    armazenar(QStringLiteral("TotalTroco"), 2);
    Subtotalizado = false;
    TotalPagoLocal = 0;
}

void TVUVuECFEpson::CancelaCupom(int)
{
    // Clearing comes before anything is sent, so a cancellation that throws also leaves no old
    // answers and no old sum of payments behind.
    LimpaCache();
    Subtotalizado = false;
    TotalPagoLocal = 0;
    try {
        // An open coupon cancelled leaves no document open; the last coupon closed, cancelled, prints a document of
        // its own, the next COO.
        const bool aberto = ExecutarLeitura([this] { return documentoAberto(); }) == u"0001";
        // The kind of proof is chosen before sending, since the two cases leave different traces.
        // If the wrong one were used, the cancellation of an already closed coupon would look done
        // without having printed anything, because no document was open to begin with.
        enviarMemoria(
            QStringLiteral("cancelamento do cupom"),
            [this] { comando(QStringLiteral("0A18"), QStringLiteral("0008")).AddParamInteger(1); },
            aberto ? conferirFechamento() : conferirCOO(),
            QStringLiteral("se o cupom foi cancelado (o último documento impresso)"));
        armazenar(QStringLiteral("SubTotal"), 0);
        armazenar(QStringLiteral("ValorCancelado"), 1);
    } catch (const EVUVuECFEstadoIncerto&) {
        // This handler has to stay ahead of the next one. When it is not known whether the
        // cancellation happened, the retries below must not run: a second command could cancel
        // something else.
        throw;
    } catch (const EVUVuECFErro& e) {
        // On this code the credit or debit receipts are reversed first, all of them, and the
        // cancellation then starts again from the top, with a new reading of whether a coupon is
        // open.
        if (e.Mensagem().contains(QLatin1String("0A15"))) {
            Dono().EstornaCCD(true);
            CancelaCupom(0);
            return;
        }
        // Refused while a report or linked receipt is open: that document closed, the cancellation is asked once
        // more, and its own answer tells the clerk what the printer did; a report still open leaves the refusal.
        if (!m_cancelamentoReenviado && GetEstado() == estRelatorio) {
            FechaRelatorio();
            // The destructor switches the flag off on both ways out, return and exception, so that
            // a later cancellation gets its own retry.
            struct Volta {
                bool& b;
                ~Volta() { b = false; }
            } volta{m_cancelamentoReenviado};
            // Set before the nested call: if that one is refused too, it finds the flag on, skips
            // this branch and throws the refusal to the caller. Without the flag, a report that
            // stays open would make the method call itself without end.
            m_cancelamentoReenviado = true;
            CancelaCupom(0);
            return;
        }
        throw;
    }
}

void TVUVuECFEpson::CancelaItemVendido(int NumItem)
{
    // The item's value leaves the subtotal; a printer refuses an item cancelled twice.
    const double antes = ExecutarLeitura([this] { return valorLido(QStringLiteral("0A03"), 0); });
    enviarMemoria(
        QStringLiteral("cancelamento do item"),
        [this, NumItem] { comando(QStringLiteral("0A18"), QStringLiteral("0004")).AddParamInteger(NumItem); },
        [this, antes] {
            const double agora = valorLido(QStringLiteral("0A03"), 0);
            if (agora < antes - 0.005)
                return TVUVuECFConferencia::Feito;
            return std::abs(agora - antes) < 0.005 ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
        },
        QStringLiteral("se o item %1 foi cancelado no cupom").arg(NumItem));
    LimpaCache();
    armazenar(QStringLiteral("SubTotal"), 0);
    armazenar(QStringLiteral("ValorCancelado"), 1);
}

// Tipo has to be exactly "D" after trimming, in either case, to cancel a discount; any other text
// cancels a surcharge. This is stricter than descontoItem, which accepts a "D" anywhere in the
// text.
void TVUVuECFEpson::CancelaDescontoAcrescimoItem(int NumItem, const QString& Tipo)
{
    // The discount given back moves the coupon's subtotal.
    const QString ext = Tipo.trimmed().toUpper() == u"D" ? QStringLiteral("0000") : QStringLiteral("0001");
    enviarMemoria(
        QStringLiteral("cancelamento do desconto ou acréscimo do item"),
        [&] { comando(QStringLiteral("0A18"), ext).AddParamInteger(NumItem); }, conferirValorLido(QStringLiteral("0A03"), 0),
        QStringLiteral("se o desconto ou acréscimo do item %1 foi cancelado").arg(NumItem));
    LimpaCache();
    armazenar(QStringLiteral("SubTotal"), 0);
    armazenar(QStringLiteral("ValorCancelado"), 1);
}

// ---- non-fiscal receipts ---------------------------------------------------------------------------------------

void TVUVuECFEpson::AbreNaoFiscal(const QString& CPF_CNPJ, const QString& Nome, const QString& Endereco)
{
    TVUVuECFConsumidor& c = Consumidor();
    // Without a document number, Nome and Endereco are ignored and a consumer assigned earlier, if
    // there is one, is the one that goes to the printer.
    if (!CPF_CNPJ.trimmed().isEmpty())
        c.AtribuiConsumidor(CPF_CNPJ, Nome, Endereco);
    if (c.Atribuido())
        enviarConsumidor(QStringLiteral("0001"));
    // The receipt takes the next COO.
    enviarMemoria(
        QStringLiteral("abertura do comprovante não fiscal"), [this] { comando(QStringLiteral("0E01")).AddParamString({}); },
        conferirCOO(), QStringLiteral("se há um comprovante não fiscal aberto na impressora"));
    LimpaCache();
}

// conferirValorLido is evaluated as an argument, so it runs before enviarMemoria starts and the
// value it starts from belongs to the time before the command. Calling it later, from inside the
// check, would compare the new subtotal with itself.
void TVUVuECFEpson::RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString&)
{
    // The item moves the receipt's subtotal.
    enviarMemoria(
        QStringLiteral("item não fiscal"),
        [&] {
            auto& k = comando(QStringLiteral("0E15"));
            k.AddParamString(CodCNF);
            k.AddParamDouble(2, Valor);
        },
        conferirValorLido(QStringLiteral("0E03"), 0),
        QStringLiteral("se o item não fiscal de ") + Dinheiro(Valor) + QStringLiteral(" foi registrado"));
    TotalPagoLocal = 0;
    LimpaCache();
}

void TVUVuECFEpson::SubtotalizaNaoFiscal(double DescontoAcrescimo, const QString&)
{
    // As with the coupon, a value of 0 only resets the local sum and sends nothing. Otherwise the
    // sign picks the extension and the amount goes without it: 2.50 is sent as 2.50 with "0007",
    // -2.50 as 2.50 with "0006".
    TotalPagoLocal = 0;
    if (DescontoAcrescimo == 0)
        return;
    enviarMemoria(
        QStringLiteral("desconto ou acréscimo no subtotal do comprovante não fiscal"),
        [&] {
            comando(QStringLiteral("0E16"), DescontoAcrescimo >= 0 ? QStringLiteral("0007") : QStringLiteral("0006"))
                .AddParamDouble(2, std::fabs(DescontoAcrescimo));
        },
        conferirValorLido(QStringLiteral("0E03"), 0),
        QStringLiteral("se o desconto ou acréscimo foi lançado no subtotal do comprovante não fiscal"));
    LimpaCache();
    armazenar(QStringLiteral("SubTotal"), 0);
}

void TVUVuECFEpson::EfetuaPagamentoNaoFiscal(const QString& CodFormaPagto, double Valor, const QString& Observacao,
                                             bool)
{
    // The receipt's amount paid ("0E0B"), read before, moved by the payment.
    pagar(QStringLiteral("0E1A"), QStringLiteral("pagamento do comprovante não fiscal"),
          conferirValorLido(QStringLiteral("0E0B"), 2), QStringLiteral("comprovante não fiscal"), CodFormaPagto, Valor,
          Observacao);
}

void TVUVuECFEpson::FechaNaoFiscal(const QString& Observacao, int)
{
    // Both texts must go while the receipt is still open, hence before the closing command.
    enviarObservacao(Observacao);
    EnviaLinhasPAF();
    enviarMemoria(
        QStringLiteral("fechamento do comprovante não fiscal"),
        [this] { comando(QStringLiteral("0E06"), QStringLiteral("0001")); }, conferirFechamento(),
        QStringLiteral("se o comprovante não fiscal foi fechado"));
    LimpaCache();
}

void TVUVuECFEpson::CancelaNaoFiscal()
{
    // An open receipt cancelled leaves the printer out of it; the last one closed, cancelled, prints a document of
    // its own.
    const bool aberto = ExecutarLeitura([this] { return documentoAberto(); }) != u"0000";
    // Any open document counts as open here, whereas CancelaCupom looks for the coupon's own
    // "0001". The choice of check depends on the reading made just before the command.
    enviarMemoria(
        QStringLiteral("cancelamento do comprovante não fiscal"),
        [this] { comando(QStringLiteral("0E18"), QStringLiteral("0008")).AddParamInteger(1); },
        aberto ? conferirFechamento() : conferirCOO(), QStringLiteral("se o comprovante não fiscal foi cancelado"));
    LimpaCache();
    armazenar(QStringLiteral("SubTotal"), 0);
    armazenar(QStringLiteral("ValorCancelado"), 1);
}

void TVUVuECFEpson::CancelaItemNaoFiscal(int NumItem)
{
    // The item leaves the receipt's subtotal.
    enviarMemoria(
        QStringLiteral("cancelamento do item não fiscal"),
        [this, NumItem] { comando(QStringLiteral("0E18"), QStringLiteral("0004")).AddParamInteger(NumItem); },
        conferirValorLido(QStringLiteral("0E03"), 0), QStringLiteral("se o item não fiscal %1 foi cancelado").arg(NumItem));
    LimpaCache();
}

void TVUVuECFEpson::NaoFiscalCompleto(const QString& CodCNF, double Valor, const QString& CodFormaPagto,
                                      const QString& Obs, int)
{
    // An observation the printer refuses (0A27) is left out of the closing.
    NaoFiscalCompletoPorPassos(CodCNF, Valor, CodFormaPagto, [&] {
        // The closing is repeated with an empty observation on this one refusal. An uncertain
        // result is passed on at once, because the receipt may already be closed and a second
        // closing would then be sent to a printer with nothing open.
        try {
            Dono().FechaNaoFiscal(Obs);
        } catch (const EVUVuECFEstadoIncerto&) {
            throw;
        } catch (const std::exception& e) {
            if (!contem(e, "0A27"))
                throw;
            Dono().FechaNaoFiscal(QString());
        }
    });
}

void TVUVuECFEpson::Suprimento(double Valor, const QString& Obs, const QString& DescricaoCNF,
                               const QString& DescricaoFPG, int IndiceBMP)
{
    // On these printers the name SUPRIMENTO stands for the receipt FUNDO DE TROCO.
    // AchaCNFDescricao makes the same exchange, and the two must stay in step for the receipt to
    // be found by either name.
    const QString d = DescricaoCNF.trimmed().toUpper() == u"SUPRIMENTO" ? QStringLiteral("FUNDO DE TROCO") : DescricaoCNF;
    TVUVuECFClass::Suprimento(Valor, Obs, d, DescricaoFPG, IndiceBMP);
}

TVUVuECFComprovanteNaoFiscal* TVUVuECFEpson::AchaCNFDescricao(const QString& Descricao, bool BuscaExata,
                                                              bool IgnorarCase)
{
    const QString d = Descricao.trimmed().toUpper() == u"SUPRIMENTO" ? QStringLiteral("FUNDO DE TROCO") : Descricao;
    return TVUVuECFClass::AchaCNFDescricao(d, BuscaExata, IgnorarCase);
}

int TVUVuECFEpson::EstornaCCD(bool EstornarTodos)
{
    // Nothing is reversed unless the last document printed was a credit or debit receipt, and the
    // caller gets 0.
    if (GetTipoUltimoDocumento() != docCCD)
        return 0;
    // The two numbers bound the loop below: the first is the newest document to reverse, the
    // second the one at which to stop. Fields that cannot be read become 0, and with both at 0 no
    // reversal is sent.
    const auto [c, f] = ExecutarLeitura([this] {
        comando(QStringLiteral("0907"));
        Envia();
        return std::pair(inteiro(m_resposta->Campo(0)), inteiro(m_resposta->Campo(12)));
    });
    int n = 0;
    // Receipts are reversed from the newest back. With c = 120 and f = 117 the loop reverses 120,
    // 119 and 118 and returns 3; without EstornarTodos it reverses 120 alone and returns 1.
    while (c - n > f) {
        // Each reversal prints a document of its own, the next COO.
        const int coo = c - n;
        enviarMemoria(
            QStringLiteral("estorno do comprovante de crédito ou débito"),
            [this, coo] {
                auto& k = comando(QStringLiteral("0E30"), QStringLiteral("0001"));
                k.AddParamString({});
                k.AddParamString({});
                k.AddParamString({});
                k.AddParamInteger(coo);
            },
            conferirCOO(), QStringLiteral("se o comprovante de crédito ou débito %1 foi estornado").arg(coo));
        // A reversal that leaves its document open would stand in the way of the next one.
        // FechaRelatorio sends nothing when no report is open, so it can be called here without
        // asking first.
        FechaRelatorio();
        ++n;
        if (!EstornarTodos)
            break;
    }
    return n;
}

// ---- reports and readings --------------------------------------------------------------------------------------

void TVUVuECFEpson::AbreRelatorioGerencial(int Indice)
{
    // The report takes the next COO.
    enviarMemoria(
        QStringLiteral("abertura do relatório gerencial"),
        [this, Indice] { comando(QStringLiteral("0E01"), QStringLiteral("0004")).AddParamInteger(std::max(Indice, 1)); },
        conferirCOO(), QStringLiteral("se há um relatório gerencial aberto na impressora"));
    LimpaCache();
}

void TVUVuECFEpson::LinhaRelatorioGerencial(const QString& Linha, int)
{
    // Inner blank lines are kept: "A", an empty line and "B" print as three lines. An empty text
    // has a single empty piece, which the size test below keeps, so it still prints one blank
    // line.
    QStringList linhas = AjustaLinhas(Linha, Colunas).split(u'\n');
    // A text ending in a line feed has no line after it.
    if (linhas.size() > 1 && linhas.last().isEmpty())
        linhas.removeLast();
    // Each line is a command of its own, so a failure on the third leaves the first two already on
    // the paper. A caller that repeats the whole text would print those again.
    for (const QString& l : linhas) {
        const QString linha = QString(l).remove(u'\r');
        try {
            // A line shows in no read.
            enviarMemoria(
                QStringLiteral("linha do relatório"), [this, &linha] { comando(QStringLiteral("0E02")).AddParamString(linha); },
                LinhaNaoConferida, VerificarLinha(linha));
        } catch (const EVUVuECFEstadoIncerto&) {
            throw;
        } catch (const std::exception& e) {
            // On this code the open report is closed as a clean-up, but the error still goes on to
            // the caller and the remaining lines are not printed.
            if (contem(e, "0E01"))
                FechaRelatorio();
            throw;
        }
    }
}

// The body of a linked receipt uses the same line command as a report, including the split into
// lines and the handling of errors.
void TVUVuECFEpson::LinhaCupomVinculado(const QString& Linha) { LinhaRelatorioGerencial(Linha, 0); }

void TVUVuECFEpson::AbreCupomVinculado(const QString&, const QString& CodFormaPagto, const QString&, double Valor)
{
    // The payment form is checked against the loaded table, so an unknown index stops here, before
    // the opening command is sent.
    if (!AchaFPGIndice(CodFormaPagto))
        throw EVUVuECFErro(QStringLiteral("Forma de Pagamento: ") + CodFormaPagto + QStringLiteral(" não foi cadastrada."));
    // The linked receipt takes the next COO.
    enviarMemoria(
        QStringLiteral("abertura do cupom vinculado"),
        [&] {
            auto& k = comando(QStringLiteral("0E30"));
            k.AddParamString(CodFormaPagto);
            k.AddParamDouble(2, Valor);
            k.AddParamInteger(1);
            k.AddParamString({});
        },
        conferirCOO(), QStringLiteral("se há um cupom vinculado aberto na impressora"));
    LimpaCache();
}

void TVUVuECFEpson::FechaRelatorio()
{
    // The destructor empties the caches on all ways out: nothing open to close, closed normally,
    // or an exception from the closing.
    struct Fim {
        TVUVuECFEpson& d;
        ~Fim() { d.LimpaCache(); }
    } fim{*this};
    // This test makes the method harmless to call when no report is open, which EstornaCCD relies
    // on.
    if (GetEstado() != estRelatorio)
        return;
    EnviaLinhasPAF();
    enviarMemoria(
        QStringLiteral("fechamento do relatório"), [this] { comando(QStringLiteral("0E06"), QStringLiteral("0001")); },
        conferirFechamento(), QStringLiteral("se o relatório foi fechado"));
}

// The state last known in Estado selects the command: a printer that asks for the reading at the
// start of the day gets "0805", any other state gets "0802". The time-out is raised for this
// command to leave time for the printing.
void TVUVuECFEpson::LeituraX()
{
    // Told by the COO, which the reading moves by one.
    const QString codigo = Estado == estRequerX ? QStringLiteral("0805") : QStringLiteral("0802");
    const int coo = ExecutarLeitura([this] { return contadorLido(0); });
    enviarMemoria(
        QStringLiteral("leitura X"), [&] { comando(codigo).TimeOut = TempoInicioMsg + 2; },
        [this, coo] { return conferirValor(coo, contadorLido(0), 1); }, QStringLiteral("se a leitura X foi impressa"));
    LimpaCache();
}

void TVUVuECFEpson::LeituraXSerial(QStringList& Linhas)
{
    comando(QStringLiteral("0802"), QStringLiteral("0001"));
    Envia();
    RelogioDispositivo().Pausar(200);
    Linhas.clear();
    // Field 1 of the answer says whether more follows ("S") and the text starts at field 2. An
    // answer with fewer than two fields also ends the reading.
    while (m_resposta->Campos.size() > 1) {
        Linhas << m_resposta->Campos.mid(2);
        if (m_resposta->Campo(1) != u"S")
            break;
        try {
            comando(QStringLiteral("0802"), QStringLiteral("0003"));
            Envia();
        } catch (const std::exception&) {
            // An error on a continuation ends the reading quietly, and the caller keeps the lines
            // gathered so far. An error on the first request, above the loop, does reach the
            // caller.
            break;
        }
    }
}

void TVUVuECFEpson::ReducaoZ(const QDateTime& DataHora)
{
    QDateTime d = DataHora;
    if (d.isValid()) {
        const QDateTime relogio = GetDataHora();
        // The requested time is held within five minutes of the printer's clock: with the clock at
        // 10:00, a request for 10:20 goes as 10:05 and one for 9:50 as 9:55. If the clock does not
        // read as valid, the request goes unchanged.
        if (relogio.isValid())
            d = std::clamp(d, relogio.addSecs(-300), relogio.addSecs(300));
    }
    try {
        // Told by the closings counter.
        const int crz = ExecutarLeitura([this] { return contadorLido(1); });
        enviarMemoria(
            QStringLiteral("redução Z"),
            [&] {
                // An invalid date selects the form without a date: no extension and two empty
                // fields in the places of date and time.
                auto& k = comando(QStringLiteral("0801"), d.isValid() ? QStringLiteral("0001") : QString());
                k.TimeOut = TempoInicioMsg + 30;
                if (d.isValid()) {
                    k.AddParamDateTime(u'D', d);
                    k.AddParamDateTime(u'H', d);
                } else {
                    k.AddParamString({});
                    k.AddParamString({});
                }
            },
            [this, crz] { return conferirValor(crz, contadorLido(1), 1); }, QStringLiteral("se a redução Z foi impressa"));
    } catch (const EVUVuECFEstadoIncerto&) {
        // An uncertain closing must not reach the retries below, as each of them would ask for
        // another Z when the first may already have been printed.
        throw;
    } catch (const std::exception& e) {
        // Refused with a date, the closing is asked again without one. The nested call has an
        // invalid date, so this branch cannot be taken a second time there.
        if (d.isValid() && (contem(e, "0107") || contem(e, "0503"))) {
            ReducaoZ(QDateTime());
            return;
        }
        // Here the coupon is cancelled and the closing starts over with the date the caller gave,
        // not the adjusted one, so the limits are worked out again from the clock as it stands by
        // then. Both retries return early because the nested call empties the caches itself.
        if (contem(e, "0102")) {
            CancelaCupom(0);
            ReducaoZ(DataHora);
            return;
        }
        throw;
    }
    LimpaCache();
}

// The printed reading is a document of its own: told by the COO, as the X.
void TVUVuECFEpson::leituraMemoriaFiscal(const QString& Extensao,
                                         const std::function<void(TVUVuECFEpsonComando&)>& Faixa)
{
    // Faixa fills in the range, and the extension tells the printer how to read it. The command
    // has four fields in fixed places: the two reduction numbers, then the two dates.
    enviarMemoria(
        QStringLiteral("leitura da memória fiscal"), [&] { Faixa(comando(QStringLiteral("0910"), Extensao)); },
        conferirCOO(), QStringLiteral("se a leitura da memória fiscal foi impressa"));
    LimpaCache();
}

void TVUVuECFEpson::LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                bool Simplificada)
{
    // A range by date leaves the first two fields empty; they are still sent, so that the dates
    // fall in the third and fourth places.
    leituraMemoriaFiscal(Simplificada ? QStringLiteral("0003") : QStringLiteral("0001"), [&](TVUVuECFEpsonComando& k) {
        k.AddParamString({});
        k.AddParamString({});
        k.AddParamDateTime(u'D', DataInicial);
        k.AddParamDateTime(u'D', DataFinal);
    });
}

void TVUVuECFEpson::LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool Simplificada)
{
    // A range by reduction is the mirror of the one by date: numbers in front, two empty fields
    // after them.
    leituraMemoriaFiscal(Simplificada ? QStringLiteral("0002") : QStringLiteral("0000"), [&](TVUVuECFEpsonComando& k) {
        k.AddParamInteger(ReducaoInicial);
        k.AddParamInteger(ReducaoFinal);
        k.AddParamString({});
        k.AddParamString({});
    });
}

void TVUVuECFEpson::linhasSerial(const QString& Codigo, const QString& Primeira, const QString& Seguintes,
                                 const std::function<void(TVUVuECFEpsonComando&)>& Parametros, QStringList& Linhas)
{
    // The range parameters are sent again with each continuation, and only the extension changes
    // from Primeira to Seguintes. That is why they are passed as a function and not as a command
    // already built.
    Parametros(comando(Codigo, Primeira));
    Envia();
    RelogioDispositivo().Pausar(200);
    Linhas.clear();
    while (m_resposta->Campos.size() > 1) {
        // The last field is the mark that more follows and the ones before it are text: an answer
        // of two texts and "S" adds both and asks again. The reference points into the current
        // answer, so it must not be used after the next Envia.
        const QStringList& c = m_resposta->Campos;
        Linhas << c.mid(0, c.size() - 1);
        if (c.last() != u"S")
            break;
        try {
            Parametros(comando(Codigo, Seguintes));
            Envia();
        } catch (const std::exception&) {
            // A failed continuation keeps what was read and ends without an error, so a short list
            // can mean an interrupted reading. A failure of the first request is thrown.
            break;
        }
    }
}

void TVUVuECFEpson::LeituraMemoriaFiscalSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                      QStringList& Linhas, bool Simplificada)
{
    linhasSerial(QStringLiteral("0910"), Simplificada ? QStringLiteral("000B") : QStringLiteral("0009"),
                 Simplificada ? QStringLiteral("000F") : QStringLiteral("000D"),
                 [&](TVUVuECFEpsonComando& k) {
                     k.AddParamString({});
                     k.AddParamString({});
                     k.AddParamDateTime(u'D', DataInicial);
                     k.AddParamDateTime(u'D', DataFinal);
                 },
                 Linhas);
}

void TVUVuECFEpson::LeituraMemoriaFiscalSerialPorReducao(int ReducaoInicial, int ReducaoFinal, QStringList& Linhas,
                                                         bool Simplificada)
{
    linhasSerial(QStringLiteral("0910"), Simplificada ? QStringLiteral("000A") : QStringLiteral("0008"),
                 Simplificada ? QStringLiteral("000E") : QStringLiteral("000C"),
                 [&](TVUVuECFEpsonComando& k) {
                     k.AddParamInteger(ReducaoInicial);
                     k.AddParamInteger(ReducaoFinal);
                     k.AddParamString({});
                     k.AddParamString({});
                 },
                 Linhas);
}

QString TVUVuECFEpson::GetDadosUltimaReducaoZ()
{
    IniciaDadosRZ();
    // The rates must be loaded beforehand, because the totals below are matched to them by value
    // and type.
    if (!ListaAliquotas())
        RecarregarTabela(TTabelaECF::Aliquotas);
    TVUVuECF& ecf = Dono();
    // The movement date, the state and the number of the reduction are read before the command,
    // since reading them may talk to the printer and replace the answer. The fields of the answer
    // are copied below for the same reason.
    const QDateTime movimento = ecf.DataMovimento();
    const TVUVuECFEstado estado = ecf.Estado();
    const QString crz = ecf.NumCRZ();
    TVUVuECFDadosRZ& rz = DadosReducaoZClass();
    comando(QStringLiteral("090D")).AddParamString(crz);
    Envia();
    const QStringList c = m_resposta->Campos;
    rz.DataHoraEmissao = dataHoraCampos(22, 23);
    QDateTime mov = movimento;
    // Once the printer is working again, the movement it reports may be later than the reduction.
    // A reduction issued on the 11th at 22:00, with a movement on the 12th, keeps its own date and
    // time. One issued on the 12th at 00:30, with a movement later on the 12th, closed the day
    // before and becomes the 11th at 23:59:59.999.
    if (estado != estBloqueada && estado != estRequerX && rz.DataHoraEmissao.isValid() &&
        rz.DataHoraEmissao < movimento) {
        mov = rz.DataHoraEmissao.date() != movimento.date()
                  ? rz.DataHoraEmissao
                  : QDateTime(rz.DataHoraEmissao.date().addDays(-1), QTime(23, 59, 59, 999));
    }
    rz.SetDataDoMovimento(mov);
    // `value` gives an empty text for a field the answer does not have, which becomes 0, so a
    // short answer leaves zeros instead of reading past the end.
    auto v = [&](int i) { return dinheiro(c.value(i)); };
    rz.CRZ = inteiro(c.value(0));
    rz.COO = inteiro(c.value(1));
    rz.CRO = inteiro(c.value(2));
    rz.VendaBruta = v(3);
    rz.TotalSubstituicaoTributaria = v(4);
    rz.TotalIsencao = v(5);
    rz.TotalNaoTributado = v(6);
    rz.TotalSubstituicaoTributariaISSQN = v(7);
    rz.TotalIsencaoISSQN = v(8);
    rz.TotalNaoTributadoISSQN = v(9);
    rz.TotalCancelamentos = v(10);
    rz.TotalCancelamentosISSQN = v(11);
    rz.TotalCancelamentosOPNF = v(12);
    rz.TotalDescontos = v(13);
    rz.TotalDescontosISSQN = v(14);
    rz.TotalDescontosOPNF = v(15);
    rz.TotalAcrescimos = v(16);
    rz.TotalAcrescimosISSQN = v(17);
    rz.TotalAcrescimosOPNF = v(18);
    rz.TotalNaoFiscal = v(21);
    rz.GrandeTotal = v(24);
    // Fields come in pairs of rate and total: "1800" and "10000" give 18.00 and 100.00. A last
    // field without its pair is ignored, and so is a rate that is not in the table.
    auto pares = [&](const QStringList& campos, int de, QChar tipo) {
        for (int i = de; i + 1 < campos.size(); i += 2) {
            TVUVuECFAliquota* a = AchaICMSAliquotaPorValor(dinheiro(campos[i]), tipo);
            if (!a)
                continue;
            // A copy receives the total of the reduction, so the running total held in the table
            // of rates is left as it was.
            auto* x = new TVUVuECFAliquota;
            x->Assign(*a);
            x->Total = dinheiro(campos[i + 1]);
            rz.AdicionaAliquota(x);
        }
    };
    // The "T" rates follow in the same answer from field 25 on, while the "S" rates need a second
    // command whose answer holds nothing but pairs.
    pares(c, 25, u'T');
    comando(QStringLiteral("090D"), QStringLiteral("0001")).AddParamString(crz);
    Envia();
    pares(m_resposta->Campos, 0, u'S');
    // Must come after all fields and rates are filled in, since it works from them, and before the
    // text is put together.
    rz.CalculaValoresVirtuais();
    return rz.MontaDadosReducaoZ();
}

// ---- tables ----------------------------------------------------------------------------------------------------

void TVUVuECFEpson::CarregaAliquotas()
{
    // The base method goes first, so that the list exists when the rates are added to it.
    TVUVuECFClass::CarregaAliquotas();
    try {
        comando(QStringLiteral("0542"));
        Envia();
        const QStringList c = m_resposta->Campos;
        // Each rate takes three fields: index, rate and total. An incomplete group at the end is
        // ignored. The type is the first letter of the index, or "T" when the index is blank.
        for (int i = 0; i + 2 < c.size(); i += 3) {
            auto* a = new TVUVuECFAliquota;
            a->Indice = c[i].trimmed();
            a->SetTipo(a->Indice.isEmpty() ? u'T' : a->Indice[0]);
            a->Aliquota = dinheiro(c[i + 1]);
            a->Total = dinheiro(c[i + 2]);
            ListaAliquotas()->Add(a);
        }
    } catch (...) {
        // A table read halfway is thrown away, because other methods take an existing list as a
        // loaded one. The same clean-up ends the other table loads.
        ListaAliquotas().reset();
        throw;
    }
}

void TVUVuECFEpson::LerTotaisAliquota() { RecarregarTabela(TTabelaECF::Aliquotas); }

void TVUVuECFEpson::ProgramaAliquota(double Aliquota, QChar Tipo, const QString&)
{
    // The rate goes as a whole number of hundredths: 18.00 as 1800. Rounding, rather than cutting,
    // protects rates whose product falls just below the whole number in floating point.
    comando(QStringLiteral("0540"), Tipo.toUpper() == u'S' ? QStringLiteral("0001") : QStringLiteral("0000"))
        .AddParamInteger(int(std::lround(Aliquota * 100)));
    Envia();
    // The table is read again from the printer so that the new rate appears with the index the
    // printer gave it.
    RecarregarTabela(TTabelaECF::Aliquotas);
    LimpaCache();
}

TVUVuECFAliquota* TVUVuECFEpson::AchaICMSAliquotaPorTexto(QString& AliquotaICMS)
{
    // The two letters are turned round for these three prefixes: "SF" becomes "FS", "SN" becomes
    // "NS" and "SI" becomes "IS". They must be tested before the plain "S", which would otherwise
    // catch them. For the rest, "T01" becomes "TT01" and "S05" becomes "TS05".
    QString t = AliquotaICMS.trimmed().toUpper();
    if (t.startsWith(QLatin1String("SF")))
        t = QStringLiteral("FS") + t.mid(2);
    else if (t.startsWith(QLatin1String("SN")))
        t = QStringLiteral("NS") + t.mid(2);
    else if (t.startsWith(QLatin1String("SI")))
        t = QStringLiteral("IS") + t.mid(2);
    else if (t.startsWith(u'S') || t.startsWith(u'T'))
        t = u'T' + t.mid(0, 3);
    // The parameter is changed as well as read: the caller gets the text back in the form the
    // printer takes, even when no rate is found.
    AliquotaICMS = t;
    TVUVuECFAliquota* a = TVUVuECFClass::AchaICMSAliquotaPorTexto(AliquotaICMS);
    if (!AliquotaICMS.isEmpty() && QStringLiteral("FIN").contains(AliquotaICMS[0]))
        AliquotaICMS = AliquotaICMS.size() > 1 && AliquotaICMS[1] == u'S' ? AliquotaICMS.left(2) : AliquotaICMS.left(1);
    return a;
}

void TVUVuECFEpson::CarregaFormasPagamento()
{
    TVUVuECFClass::CarregaFormasPagamento();
    try {
        // If the count cannot be read, 20 is assumed and the load goes on instead of failing.
        int total = 20;
        try {
            comando(QStringLiteral("0901"), QStringLiteral("0000"));
            Envia();
            total = inteiro(m_resposta->Campo(0), 20);
        } catch (const std::exception&) {
        }
        int achadas = 0;
        // The numbers may have gaps, so the loop counts the forms found and not the numbers tried.
        // With 3 forms at 1, 2 and 5, it skips 3 and 4 and stops after 5. Errors other than "090C"
        // discard the whole table.
        for (int n = 1; achadas < total && n <= kMaiorFormaPagamento; ++n) {
            try {
                comando(QStringLiteral("050D")).AddParamInteger(n);
                Envia();
            } catch (const std::exception& e) {
                if (contem(e, "090C"))
                    continue;
                throw;
            }
            auto* f = new TVUVuECFFormaPagamento;
            f->Indice = QString::number(n);
            f->Descricao = m_resposta->Campo(0).trimmed();
            f->PermiteVinculado = m_resposta->Campo(1) == u"S";
            ListaFormasPagamento()->Add(f);
            ++achadas;
        }
    } catch (...) {
        ListaFormasPagamento().reset();
        throw;
    }
}

void TVUVuECFEpson::LerTotaisFormaPagamento()
{
    if (!ListaFormasPagamento())
        RecarregarTabela(TTabelaECF::FormasPagamento);
    // The totals are refreshed in place, one command for each form, so the list and its entries
    // remain the same objects.
    for (auto* f : *ListaFormasPagamento()) {
        comando(QStringLiteral("0902"), QStringLiteral("0000")).AddParamString(f->Indice);
        Envia();
        f->Total = dinheiro(m_resposta->Campo(1));
    }
}

void TVUVuECFEpson::ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado, const QString& Posicao)
{
    // A position from 1 to 20 is used as given. Anything else, blank included, takes the first
    // free number from 2 on: with 2 and 3 taken, it is 4. Number 1 is used only when asked for by
    // name.
    int numero = inteiro(Posicao);
    if (numero < 1 || numero > 20) {
        if (!ListaFormasPagamento())
            RecarregarTabela(TTabelaECF::FormasPagamento);
        numero = 0;
        for (int n = 2; n <= 20 && numero == 0; ++n)
            if (!AchaFPGIndice(QString::number(n)))
                numero = n;
        if (numero == 0)
            throw EVUVuECFErro(QStringLiteral("Não há espaço para programar novas Formas de Pagamento"));
    }
    auto& k = comando(QStringLiteral("050C"), PermiteVinculado ? QStringLiteral("0001") : QString());
    k.AddParamInteger(numero);
    k.AddParamString(Descricao.left(15));
    Envia();
    // The list is updated only if it was already loaded. Creating it here with this one entry
    // would make it look like a complete table to the methods that merely test whether it exists.
    if (ListaFormasPagamento()) {
        auto* f = new TVUVuECFFormaPagamento;
        f->Indice = QString::number(numero);
        f->Descricao = Descricao.left(15);
        f->PermiteVinculado = PermiteVinculado;
        ListaFormasPagamento()->Add(f);
    }
    LimpaCache();
}

void TVUVuECFEpson::CarregaComprovantesNaoFiscais()
{
    TVUVuECFClass::CarregaComprovantesNaoFiscais();
    try {
        // All 20 numbers are tried, because receipts may leave gaps between them. A number refused
        // with "0701" or answered with two fields or fewer is skipped; any other error discards
        // the table.
        for (int n = 1; n <= 20; ++n) {
            try {
                comando(QStringLiteral("0902"), QStringLiteral("0001")).AddParamInteger(n);
                Envia();
            } catch (const std::exception& e) {
                if (contem(e, "0701"))
                    continue;
                throw;
            }
            if (m_resposta->Campos.size() <= 2)
                continue;
            auto* c = new TVUVuECFComprovanteNaoFiscal;
            c->Indice = QString::number(n);
            c->Descricao = m_resposta->Campo(0).trimmed();
            c->Total = dinheiro(m_resposta->Campo(1));
            c->Contador = inteiro(m_resposta->Campo(2));
            ListaComprovantesNaoFiscais()->Add(c);
        }
    } catch (...) {
        ListaComprovantesNaoFiscais().reset();
        throw;
    }
}

void TVUVuECFEpson::LerTotaisComprovanteNaoFiscal() { RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais); }

void TVUVuECFEpson::ProgramaComprovanteNaoFiscal(QString& Descricao, const QString&, const QString&)
{
    comando(QStringLiteral("0572")).AddParamString(Descricao);
    Envia();
    RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
    LimpaCache();
}

void TVUVuECFEpson::CarregaRelatoriosGerenciais()
{
    TVUVuECFClass::CarregaRelatoriosGerenciais();
    try {
        comando(QStringLiteral("0901"), QStringLiteral("0002"));
        Envia();
        // Unlike the payment forms, the reports are taken as numbered from 1 without gaps, so an
        // error on any of them ends the load. A count that cannot be read gives an empty table.
        const int total = inteiro(m_resposta->Campo(0));
        for (int n = 1; n <= total; ++n) {
            comando(QStringLiteral("0902"), QStringLiteral("0002")).AddParamInteger(n);
            Envia();
            auto* r = new TVUVuECFRelatorioGerencial;
            r->Indice = QString::number(n);
            r->Descricao = m_resposta->Campo(0).trimmed();
            r->Contador = inteiro(m_resposta->Campo(1));
            ListaRelatoriosGerenciais()->Add(r);
        }
    } catch (...) {
        ListaRelatoriosGerenciais().reset();
        throw;
    }
}

void TVUVuECFEpson::LerTotaisRelatoriosGerenciais() { RecarregarTabela(TTabelaECF::RelatoriosGerenciais); }

void TVUVuECFEpson::ProgramaRelatorioGerencial(QString& Descricao, const QString&)
{
    // The table is read afresh so that the search for a duplicate is made against what the printer
    // holds now, not against an older list.
    RecarregarTabela(TTabelaECF::RelatoriosGerenciais);
    // The comparison uses the name as it will be stored, cut to 15 characters and regardless of
    // case, so two names that differ only after the 15th character count as the same.
    const QString d = Descricao.trimmed().left(15);
    for (auto* r : *ListaRelatoriosGerenciais())
        if (r->Descricao.trimmed().compare(d, Qt::CaseInsensitive) == 0)
            throw EVUVuECFErro(QStringLiteral("Relatório Gerencial (") + Descricao + QStringLiteral(") já existe."));
    comando(QStringLiteral("0570"), QStringLiteral("0000")).AddParamString(d.leftJustified(15, u' '));
    Envia();
    RecarregarTabela(TTabelaECF::RelatoriosGerenciais);
}

// ---- the rest --------------------------------------------------------------------------------------------------

void TVUVuECFEpson::MudaHorarioVerao() { MudaHorarioVeraoPara(!GetHorarioVerao()); }

void TVUVuECFEpson::MudaHorarioVeraoPara(bool)
{
    // The command switches the printer's flag; the wanted value is the caller's concern.
    comando(QStringLiteral("0510"));
    Envia();
}

void TVUVuECFEpson::AbreGaveta()
{
    comando(QStringLiteral("0707"), QStringLiteral("0000"));
    Envia();
    comando(QStringLiteral("0707"), QStringLiteral("0001"));
    Envia();
}

void TVUVuECFEpson::PulaLinhas(int NumLinhas)
{
    // Zero means the configured number of lines between coupons, not "feed nothing".
    comando(QStringLiteral("0701")).AddParamInteger(NumLinhas == 0 ? LinhasEntreCupons : NumLinhas);
    Envia();
}

void TVUVuECFEpson::CortaPapel(bool)
{
    comando(QStringLiteral("0702"));
    Envia();
    RelogioDispositivo().Pausar(100);
}

void TVUVuECFEpson::CorrigeEstadoErro(bool ReducaoZ)
{
    // The printer still not free after the base's correction is reset; a state that does not read, or a reset
    // that fails, reaches the caller - nothing is sent on a state not read. The cache goes whatever happened.
    struct Limpar {
        TVUVuECFEpson* ecf;
        ~Limpar() { ecf->LimpaCache(); }
    } limpar{this};
    TVUVuECFClass::CorrigeEstadoErro(ReducaoZ);
    if (GetEstado() != estLivre) {
        comando(QStringLiteral("0210"));
        Envia();
        RelogioDispositivo().Pausar(500);
    }
}

void TVUVuECFEpson::IdentificaOperador(const QString& Nome)
{
    // If the current operator cannot be read, this stays empty and any name that is not blank is
    // sent. A blank name then equals it and nothing is sent.
    QString atual;
    try {
        comando(QStringLiteral("0551"));
        Envia();
        atual = m_resposta->Campo(0).trimmed().toUpper();
    } catch (const std::exception&) {
    }
    const QString nome = Nome.trimmed().toUpper();
    if (nome == atual)
        return;
    try {
        comando(QStringLiteral("0550"), QStringLiteral("0001")).AddParamString(Nome.left(20));
        Envia();
    } catch (const std::exception&) {
        // A printer that refuses the name is not treated as an error: the method ends and the
        // caller is not told.
        return;
    }
    // The printer takes a moment to store the operator; it answers again when done. The wait ends at the
    // port's time-out, with the printer's own error when it still does not answer.
    const qint64 limite = RelogioDispositivo().AgoraMs() + qint64(std::max(TimeOut(), 1)) * 1000;
    for (;;) {
        RelogioDispositivo().Pausar(100);
        // The counters are emptied on each turn so that GetNumCupom has to ask the printer. With a
        // kept answer the wait would end at once without proving that the printer is ready.
        CacheContadores.clear();
        try {
            if (!GetNumCupom().isEmpty())
                return;
        } catch (const std::exception&) {
            if (RelogioDispositivo().AgoraMs() >= limite)
                throw;
        }
        // An empty answer without an exception also ends the wait at the limit, but quietly.
        if (RelogioDispositivo().AgoraMs() >= limite)
            return;
    }
}

void TVUVuECFEpson::IdentificaPAF(const QString& NomeVersao, const QString& MD5)
{
    // Nothing is sent here: the lines wait in the object until a document is about to close and
    // EnviaLinhasPAF sends them, the MD5 first. Each is cut to 42 characters.
    LinhasPAF[0] = MD5.left(42);
    LinhasPAF[1] = NomeVersao.left(42);
}

QString TVUVuECFEpson::GetPAF() { return LinhasPAF[0].leftJustified(42, u' ') + u'|' + LinhasPAF[1].leftJustified(42, u' '); }

QString TVUVuECFEpson::PosicaoCheque(const QString& Banco) const
{
    // The bank is padded to three digits to match the keys in the file: "1" looks for "001".
    const QString chave = Banco.trimmed().rightJustified(3, u'0');
    // A relative name is a file of the program's folder, as the other layout files.
    const QString arquivo = QFileInfo(ArqPosCheque).isRelative() ? pastaPrograma() + ArqPosCheque : ArqPosCheque;
    QString padrao = kPosicaoPadrao, achado;
    QFile f(arquivo);
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream s(&f);
        while (!s.atEnd()) {
            const QString l = s.readLine();
            const qsizetype p = l.indexOf(u'=');
            if (p < 0)
                continue;
            const QString k = l.left(p).trimmed(), v = l.mid(p + 1).trimmed();
            // The bank's own line is preferred, and a "000" line replaces the built-in default. If
            // a key is repeated, the last one wins. A file that does not open, or a bank line with
            // no value, falls back to the default.
            if (k == chave)
                achado = v;
            else if (k == u"000")
                padrao = v;
        }
    }
    return achado.isEmpty() ? padrao : achado;
}

void TVUVuECFEpson::ImprimeCheque(const QString& Banco, double Valor, const QString& Favorecido, const QString& Cidade,
                                  const QDateTime& Data, const QString& Observacao)
{
    if (!SuportaCheque)
        return;
    // 15 digit fields of fixed widths, read by position once the commas are gone.
    const QString p = QString(PosicaoCheque(Banco)).remove(u',').leftJustified(42, u' ', true);
    // The widths add up to the 42 characters of `p`, which was padded or cut to exactly that.
    // `campo` is numbered from 1 and its place 0 is unused. With the built-in positions, campo[5]
    // is "14" and campo[8] is "840".
    static const int larguras[15] = {3, 3, 3, 3, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3};
    QString campo[16];
    // The start moves on by the width of the current field before `i` grows. The other way round,
    // each step would use the width of the next field, and the last one would read past the end of
    // the table.
    for (int i = 0, de = 0; i < 15; de += larguras[i], ++i)
        campo[i + 1] = p.mid(de, larguras[i]);
    comando(QStringLiteral("0502"));
    Envia();
    // The cheque takes three commands in this order: positions 10 to 15, then positions 1 to 9,
    // then the contents. An error in one of them throws and leaves the following ones unsent.
    auto& k1 = comando(QStringLiteral("EE18"), QStringLiteral("0000"));
    k1.AddParamString(QStringLiteral("01"));
    for (int i = 10; i <= 15; ++i)
        k1.AddParamString(campo[i]);
    Envia();
    auto& k2 = comando(QStringLiteral("EE1A"), QStringLiteral("0001"));
    k2.AddParamString(QStringLiteral("01"));
    for (int i = 1; i <= 9; ++i)
        k2.AddParamString(campo[i]);
    Envia();
    auto& k3 = comando(QStringLiteral("EE10"), QStringLiteral("0000"));
    k3.AddParamString(QStringLiteral("01"));
    k3.AddParamDouble(DecimaisPreco, Valor);
    k3.AddParamString(Favorecido.left(40));
    k3.AddParamString(Cidade.left(30));
    k3.AddParamString(Observacao);
    k3.AddParamString({});
    k3.AddParamDateTime(u'D', Data);
    Envia();
    RelogioDispositivo().Pausar(300);
    comando(QStringLiteral("0001"));
    Envia();
    // The status is asked for again every 300 ms while bit 9 of the printer's status is on and bit
    // 10 is off. The wait also ends once bits 5 and 6 of the fiscal status are both off. No time
    // limit is set here.
    while ((m_resposta->StatusImpressora & (1 << 9)) && !(m_resposta->StatusImpressora & (1 << 10))) {
        RelogioDispositivo().Pausar(300);
        comando(QStringLiteral("0001"));
        Envia();
        if (!(m_resposta->StatusFiscal & ((1 << 5) | (1 << 6))))
            break;
    }
}

void TVUVuECFEpson::CancelaImpressaoCheque()
{
    if (!SuportaCheque)
        return;
    comando(QStringLiteral("EE12"));
    Envia();
    LimpaCache();
}

QString TVUVuECFEpson::LeituraCMC7()
{
    // A model without the reader answers with an empty text and no command is sent.
    if (!SuportaCMC7)
        return {};
    auto& k = comando(QStringLiteral("0721"));
    k.AddParamInteger(1);
    k.AddParamString(QStringLiteral("N"));
    k.AddParamString(QStringLiteral("N"));
    Envia();
    comando(QStringLiteral("0001"));
    Envia();
    // The status is asked for again while bits 9 and 10 are both on, with no pause of its own
    // between requests. Bit 4 ends the wait early, and the reading is then requested all the same.
    while ((m_resposta->StatusImpressora & (1 << 9)) && (m_resposta->StatusImpressora & (1 << 10))) {
        comando(QStringLiteral("0001"));
        Envia();
        if (m_resposta->StatusImpressora & (1 << 4))
            break;
    }
    comando(QStringLiteral("0724"));
    Envia();
    // The text is copied before the last command, whose answer takes the place of this one.
    const QString r = m_resposta->Campo(0);
    comando(QStringLiteral("0722"));
    Envia();
    return r;
}

} // namespace tavoren
