// The ESC/ECF driver's documents: the fiscal coupon, linked receipts and their reversal, management reports and free
// text, the drawer, the cut, the operator and the PAF lines.

#include "VUVuECFEscECF.h"

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"

#include <QLocale>

#include <cmath>

namespace tavoren {

namespace {

// Turns each document operation into a numbered command: Zera starts it, the AddParam calls fill
// it in a fixed order, and Envia or EnviaMemoria sends it. The fields of the answer, in
// m_resposta->Params, are then stored by name through DefineInfo. Where EnviaMemoria is given a
// check, its result tells an answer that brought fields from an operation only confirmed by
// reading the printer back. Subtotalizado, the consumer's sent mark and the stored payments carry
// state from one call to the next, so a coupon runs through opening, items, subtotal, payments and
// closing, and linked receipts look up the payments recorded before them.
const QChar ESC(0x1B), LF(0x0A), CR(0x0D), NUL(0);

} // namespace

// ---- text helpers ----------------------------------------------------------------------------------------------

QString TVUVuECFEscECF::FormataTexto(const QString& Texto, int MaxLinhas) const
{
    // At least one column, so the loop below always takes something off the paragraph and ends.
    const int colunas = std::max(1, Colunas);
    QStringList linhas;
    for (const QString& paragrafo : Texto.split(LF)) {
        QString resto = paragrafo;
        // The body runs once even for an empty paragraph, so blank lines survive. With 48 columns,
        // 100 characters become lines of 48, 48 and 4.
        do {
            int corte = std::min<int>(int(resto.size()), colunas);
            // A tag is never split from its "<" or "</".
            if (corte < resto.size()) {
                // When the cut would fall right behind the opening of a tag, two more characters
                // stay with it, so the piece may be two longer than the column count.
                if (resto.mid(corte - 1, 1) == u"<" || resto.mid(corte - 2, 2) == u"</")
                    corte = std::min<int>(int(resto.size()), corte + 2);
            }
            linhas << resto.left(corte);
            resto = resto.mid(corte);
        } while (!resto.isEmpty());
    }
    // MaxLinhas of 0 means no limit. The limit counts wrapped lines, not the paragraphs of the
    // caller.
    if (MaxLinhas > 0 && linhas.size() > MaxLinhas)
        linhas = linhas.mid(0, MaxLinhas);
    // On Bematech each line is filled with blanks to the full width.
    if (EhBematech())
        for (QString& l : linhas)
            l = l.leftJustified(colunas, u' ', true);
    QString r = linhas.join(LF);
    // The text always ends in NUL, even when it is empty, so callers that take the result apart
    // must expect that last character.
    return r + NUL;
}

// Puts CR before each plain LF, so "a LF b" becomes "a CR LF b". An LF behind ESC is data or an
// already escaped break and gets no CR. Daruma, and Epson without the DLL, take the text as it is.
QString TVUVuECFEscECF::AjustaQuebrasDeLinha(const QString& Texto) const
{
    if (EhDaruma() || (EhEpson() && !UsandoDLL()))
        return Texto;
    QString r;
    for (int i = 0; i < Texto.size(); ++i) {
        const QChar c = Texto[i];
        const bool depoisDeESC = i > 0 && Texto[i - 1] == ESC;
        if (c == LF && depoisDeESC && EhBematech()) {
            // The ESC was copied in the round before, so it is the last character of r. It is
            // taken off again and the bare LF takes the place of the pair.
            r.chop(1);
            r += LF;
            continue;
        }
        if (c == LF && !depoisDeESC)
            r += CR;
        r += c;
    }
    return r;
}

// Appends the consumer as three parameters, in the order document, name, address. It must follow
// Zera and any parameter that comes earlier in the command. Empty values are added too, which
// keeps the count of parameters the same.
void TVUVuECFEscECF::AddConsumidor()
{
    TVUVuECFConsumidor& c = Consumidor();
    QString doc;
    // Only digits go to the printer: "12.3-4" is sent as "1234".
    for (const QChar ch : c.Documento())
        if (ch.isDigit())
            doc += ch;
    m_comando->AddParamString(doc.left(14));
    m_comando->AddParamString(c.Nome().left(30));
    m_comando->AddParamString(c.Endereco().left(79));
}

// Stores the fields that open the answer of a document command. The short form needs at least
// three fields, the long one four. With fewer nothing is stored, so a partial answer never mixes
// with older values.
void TVUVuECFEscECF::blocoRecibo(bool Curto)
{
    const QStringList& f = m_resposta->Params;
    const int minimo = Curto ? 2 : 3;
    if (f.size() <= minimo)
        return;
    DefineInfo(QStringLiteral("COO"), f[0]);
    DefineInfo(QStringLiteral("DataHora"), f[1]);
    DefineInfo(QStringLiteral("VendaBruta"), f[2]);
    if (!Curto)
        DefineInfo(QStringLiteral("NumSerie"), f[3]);
}

// Pairs names with answer fields by position. Minimo is the highest index that must be present,
// not a count: a value of 2 asks for at least three fields, and with fewer nothing is stored.
void TVUVuECFEscECF::camposInfo(const QStringList& Nomes, int Minimo)
{
    const QStringList& f = m_resposta->Params;
    if (f.size() <= Minimo)
        return;
    for (int i = 0; i < Nomes.size() && i < f.size(); ++i)
        DefineInfo(Nomes[i], f[i]);
}

// ---- the fiscal coupon -----------------------------------------------------------------------------------------

void TVUVuECFEscECF::AbreCupom()
{
    m_comando->Zera(1);
    AddConsumidor();
    const bool respondido = EnviaMemoria(QStringLiteral("AbreCupom"), QStringLiteral("se o cupom foi aberto"), [this] {
        // State 10 proves the coupon open and 0 proves it is not. Any other state proves neither
        // and is reported as unknown.
        const int s = Situacao();
        return s == 10 ? TVUVuECFConferencia::Feito : s == 0 ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
    });
    // Cleared only after the command went through, so an exception from EnviaMemoria leaves the
    // data of the previous document in place. The new fields must be stored after this line.
    Informacoes().Clear();
    if (respondido)
        blocoRecibo(false);
    // The consumer went with the opening command, so FechaCupom must not print it a second time.
    Consumidor().SetEnviado(true);
    Subtotalizado = false;
    GravaInfo();
}

void TVUVuECFEscECF::VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                               double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                               const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int)
{
    QString codigo = Codigo.left(14);
    // Short codes are filled with zeros on the left to three characters: "7" is sent as "007".
    if (codigo.size() < 3)
        codigo = codigo.rightJustified(3, u'0');
    QString unidade;
    // Only ASCII letters and digits are kept, then the first three of them: "m²" is sent as "m".
    for (const QChar c : Unidade)
        if (c.unicode() < 128 && c.isLetterOrNumber())
            unidade += c;
    m_comando->Zera(2);
    m_comando->AddParamString(codigo);
    m_comando->AddParamString(Descricao.left(233));
    m_comando->AddParamString(AliquotaECF);
    m_comando->AddParamString(unidade.left(3).trimmed());
    // Quantity and price are each followed by the number of decimals they were written with. Both
    // must use the same setting, or the amount would be read on the wrong scale.
    m_comando->AddParamDouble(DecimaisQtd, Qtd);
    m_comando->AddParamInteger(DecimaisQtd);
    m_comando->AddParamDouble(DecimaisPreco, ValorUnitario);
    m_comando->AddParamInteger(DecimaisPreco);
    m_comando->AddParamString(ArredondaItemMFD ? QStringLiteral("A") : QStringLiteral("T"));
    EnviaMemoria(QStringLiteral("VendeItem"), QStringLiteral("os itens do cupom"));
    camposInfo({QStringLiteral("NumUltItem"), QStringLiteral("TotalItem"), QStringLiteral("SubTotal")}, 2);
    Subtotalizado = false;
    GravaInfo(true);
    // The discount or increase is a second command on the item just sold, with item number 0. If
    // it fails, the sale above has already been printed and stored, so repeating the whole call
    // would sell the item twice.
    if (ValorDescontoAcrescimo > 0)
        DescontoAcrescimoItemAnterior(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, 0);
}

void TVUVuECFEscECF::DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const QString& DescontoAcrescimo,
                                                   const QString& TipoDescontoAcrescimo, int NumItem)
{
    m_comando->Zera(27);
    // Only an exact "D" means discount and only an exact "%" means percentage. Any other text, a
    // lower case "d" included, is sent as an increase or as an amount.
    m_comando->AddParamInteger(DescontoAcrescimo == u"D" ? 0 : 1);
    m_comando->AddParamInteger(TipoDescontoAcrescimo == u"%" ? 0 : 1);
    m_comando->AddParamDouble(2, ValorDescontoAcrescimo);
    m_comando->AddParamInteger(NumItem);
    EnviaMemoria(QStringLiteral("DescontoAcrescimoItemAnterior"), QStringLiteral("os itens do cupom"));
    camposInfo({QStringLiteral("TotalItem"), QStringLiteral("SubTotal")}, 1);
    GravaInfo();
}

void TVUVuECFEscECF::CancelaItemVendido(int NumItem)
{
    m_comando->Zera(3);
    m_comando->AddParamInteger(NumItem);
    EnviaMemoria(QStringLiteral("CancelaItemVendido"), QStringLiteral("os itens do cupom"));
    camposInfo({QStringLiteral("SubTotal")}, 0);
    GravaInfo();
}

// Items of a non-fiscal receipt are cancelled with the same command as coupon items, so a change
// to CancelaItemVendido affects both documents.
void TVUVuECFEscECF::CancelaItemNaoFiscal(int NumItem) { CancelaItemVendido(NumItem); }

void TVUVuECFEscECF::CancelaItemVendidoParcial(int NumItem, double Quantidade)
{
    m_comando->Zera(151);
    m_comando->AddParamInteger(NumItem);
    // The quantity always goes with three decimals here, whatever DecimaisQtd says: 1.5 is written
    // as 1.500.
    m_comando->AddParamDouble(3, Quantidade);
    EnviaMemoria(QStringLiteral("CancelaItemVendidoParcial"), QStringLiteral("os itens do cupom"));
    camposInfo({QStringLiteral("TotalItem"), QStringLiteral("SubTotal")}, 1);
    GravaInfo();
}

void TVUVuECFEscECF::CancelaDescontoAcrescimoItem(int NumItem, const QString& TipoAcrescimoDesconto)
{
    m_comando->Zera(28);
    m_comando->AddParamInteger(TipoAcrescimoDesconto == u"D" ? 0 : 1);
    m_comando->AddParamInteger(NumItem);
    EnviaMemoria(QStringLiteral("CancelaDescontoAcrescimoItem"), QStringLiteral("os itens do cupom"));
    camposInfo({QStringLiteral("TotalItem"), QStringLiteral("SubTotal")}, 1);
    GravaInfo();
}

void TVUVuECFEscECF::CancelaDescontoAcrescimoSubTotal(QChar TipoAcrescimoDesconto)
{
    m_comando->Zera(30);
    m_comando->AddParamInteger(TipoAcrescimoDesconto == u'D' ? 0 : 1);
    EnviaMemoria(QStringLiteral("CancelaDescontoAcrescimoSubTotal"), QStringLiteral("o subtotal do cupom"));
    camposInfo({QStringLiteral("SubTotal")}, 0);
    GravaInfo();
}

void TVUVuECFEscECF::EstornaPagamento(const QString& CodFormaPagtoEstornar, const QString& CodFormaPagtoEfetivar,
                                      double Valor, const QString& Observacao)
{
    m_comando->Zera(19);
    m_comando->AddParamString(CodFormaPagtoEstornar);
    m_comando->AddParamString(CodFormaPagtoEfetivar);
    m_comando->AddParamDouble(2, Valor);
    m_comando->AddParamInteger(1);
    m_comando->AddParamString(Observacao.left(84));
    EnviaMemoria(QStringLiteral("EstornaPagamento"), QStringLiteral("se o estorno do pagamento foi impresso"));
    // Called without looking at the result of EnviaMemoria; blocoRecibo itself stores nothing when
    // the answer has fewer than four fields.
    blocoRecibo(false);
    GravaInfo();
}

// A copy prints a document, and nothing the printer reports tells it: unknown after an unclear answer, never sent
// again.
void TVUVuECFEscECF::SegundaViaVinculado()
{
    m_comando->Zera(14);
    EnviaMemoria(QStringLiteral("SegundaViaVinculado"), QStringLiteral("se a segunda via do comprovante vinculado foi impressa"));
}

void TVUVuECFEscECF::ReimpressaoVinculado()
{
    m_comando->Zera(15);
    EnviaMemoria(QStringLiteral("ReimpressaoVinculado"), QStringLiteral("se a reimpressão do comprovante vinculado foi impressa"));
}

// A negative value is a discount, a positive one an increase. With 0 no command is sent and the
// coupon is only marked as subtotalled.
void TVUVuECFEscECF::SubtotalizaCupom(double DescontoAcrescimo, const QString&)
{
    if (DescontoAcrescimo != 0) {
        // Read before Zera starts the command and before the printer applies the change, because
        // the fallback below needs the old value.
        const double subtotal = GetSubTotal();
        m_comando->Zera(29);
        // The sign travels in this flag and the amount goes as an absolute value: -5 becomes flag
        // 0 and 5.00.
        m_comando->AddParamInteger(DescontoAcrescimo < 0 ? 0 : 1);
        m_comando->AddParamInteger(1);
        m_comando->AddParamDouble(2, std::abs(DescontoAcrescimo));
        const bool respondido = EnviaMemoria(QStringLiteral("SubtotalizaCupom"), QStringLiteral("o subtotal do cupom"), [this] {
            // States 11 to 13 lie past the subtotal, so the command was taken. State 10 is still
            // the sale, so it was not.
            const int s = Situacao();
            return s >= 11 && s <= 13 ? TVUVuECFConferencia::Feito : s == 10 ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
        });
        // Read back done, the subtotal is the one before moved by the discount or increase.
        if (respondido)
            camposInfo({QStringLiteral("SubTotal")}, 0);
        else
            DefineInfo(QStringLiteral("SubTotal"), QString::number(qRound64((subtotal + DescontoAcrescimo) * 100)));
        GravaInfo();
    }
    Subtotalizado = true;
}

void TVUVuECFEscECF::EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao, bool,
                                     int MeioPagamento)
{
    // A means of payment outside 1 to 7 is sent, and stored, as 7.
    const int meio = MeioPagamento >= 1 && MeioPagamento <= 7 ? MeioPagamento : 7;
    m_comando->Zera(4);
    m_comando->AddParamString(CodFormaPagto);
    m_comando->AddParamDouble(2, Valor);
    m_comando->AddParamInteger(1);
    m_comando->AddParamString(Observacao.left(84));
    m_comando->AddParamInteger(meio);
    EnviaMemoria(QStringLiteral("EfetuaPagamento"), QStringLiteral("os pagamentos do cupom"));
    // The counters are read and raised only after EnviaMemoria returned, so a refused payment is
    // not counted. The first payment is stored as Pagto1.
    const int n = InfoInteiro(QStringLiteral("NumPagtos"));
    const double t = InfoNumero(QStringLiteral("TotalPago"));
    DefineInfo(QStringLiteral("NumPagtos"), QString::number(n + 1));
    // Code, value and means are joined with "|". AbreCupomVinculado splits this text again and
    // reads the value with the same default locale, so both places must change together.
    DefineInfo(QStringLiteral("Pagto") + QString::number(n + 1),
               CodFormaPagto + u'|' + QLocale().toString(Valor) + u'|' + QString::number(meio));
    DefineInfo(QStringLiteral("TotalAPagar"),
               m_resposta->Params.isEmpty() ? QStringLiteral("000") : m_resposta->Params[0]);
    // TotalPago is kept in cents, rounded to the nearest: 20.00 paid before plus 30.50 now gives
    // 5050.
    DefineInfo(QStringLiteral("TotalPago"), QString::number(qint64(std::floor(100 * (Valor + t) + 0.5))));
    GravaInfo();
}

// Sends the consumer as a line of its own. The sent mark is set only on success; a driver error is
// logged and goes no further, so the caller carries on with the closing.
void TVUVuECFEscECF::IdentificaConsumidor()
{
    // Printed in the coupon before its closing: whatever became of it, the closing follows.
    try {
        LinhaAntesDoFechamento(QStringLiteral("se o consumidor foi impresso no cupom"), [this] {
            m_comando->Zera(149);
            AddConsumidor();
            Envia();
            return QString();
        });
        Consumidor().SetEnviado(true);
    } catch (const EVUVuECFErro& e) {
        GravaLog(QStringLiteral("   Falha ao identificar o consumidor: ") + e.Mensagem());
    }
}

void TVUVuECFEscECF::FechaCupom(const QString& Observacao, int)
{
    // True when the consumer was not sent with the opening or since. It has to be printed now,
    // while the coupon is still open.
    if (!Consumidor().Enviado())
        IdentificaConsumidor();
    m_comando->Zera(5);
    m_comando->AddParamInteger(0);
    m_comando->AddParamInteger(1);
    m_comando->AddParamString(AjustaQuebrasDeLinha(Observacao));
    // The range 11 to 13 is the one SubtotalizaCupom reads as subtotalled; the check looks for the
    // printer having left it. Closing answers with the short block, so no serial number is stored.
    if (EnviaMemoria(QStringLiteral("FechaCupom"), QStringLiteral("se o cupom foi fechado"), conferirSaida(11, 13)))
        blocoRecibo(true);
    Subtotalizado = false;
    GravaInfo();
}

// Reverses linked receipts one after another from COO, upwards or downwards, until the printer
// refuses one, and returns how many were reversed. Starting at 120 downwards, with 120 and 119
// reversed and 118 refused, the result is 2.
int TVUVuECFEscECF::EstornaCCDs(int COO, bool Avancar)
{
    int conta = 0;
    for (;;) {
        bool respondido = false;
        try {
            // Each reversal prints a document of its own, the next COO.
            const auto conferir = conferirCOO();
            m_comando->Zera(13);
            m_comando->AddParamInteger(COO);
            AddConsumidor();
            respondido = EnviaMemoria(QStringLiteral("EstornaCCD"),
                                      QStringLiteral("se o comprovante de crédito ou débito %1 foi estornado").arg(COO),
                                      conferir);
        } catch (const EVUVuECFEstadoIncerto&) {
            // An uncertain outcome must reach the caller. Taken for a refusal, it would end the
            // count with a receipt that may or may not have been reversed.
            throw;
        } catch (const EVUVuECFErro&) {
            // A refusal of the first receipt is a real error. After at least one success it only
            // marks the end of the run.
            if (conta == 0)
                throw;
            return conta;
        }
        Informacoes().Clear();
        if (respondido)
            camposInfo({QStringLiteral("COO"), QStringLiteral("DataHora"), QStringLiteral("VendaBruta"),
                        QStringLiteral("NumSerie"), QStringLiteral("SeqPagto"), QStringLiteral("NumParcela")},
                       5);
        // The reversal leaves a document open, which has to be closed before the next one can be
        // sent.
        FechaRelatorio();
        ++conta;
        COO += Avancar ? 1 : -1;
    }
}

int TVUVuECFEscECF::EstornaCCD(bool)
{
    // Starts at the last document and works backwards. The count comes back to the caller, and if
    // the very first reversal is refused the exception passes through and the two marks below stay
    // as they were.
    const int r = EstornaCCDs(Owner()->NumCupom().trimmed().toInt(), false);
    Consumidor().SetEnviado(true);
    Subtotalizado = false;
    return r;
}

void TVUVuECFEscECF::CancelaCupom(int NumCOOCancelar)
{
    Informacoes().Clear();
    // Taken once, before the report is closed. After FechaRelatorio the variable still holds
    // estRelatorio, which leads to the branch for the last coupon.
    const TVUVuECFEstado estado = Owner()->Estado();
    // A report or linked receipt open is closed first; the coupon to cancel is then the last one.
    if (estado == estRelatorio)
        FechaRelatorio();
    if (estado == estVenda || estado == estPagamento || estado == estNaoFiscal) {
        try {
            cancelarAberto();
        } catch (const EVUVuECFEstadoIncerto&) {
            throw;
        } catch (const EVUVuECFErro&) {
            // With the coupon subtotalled and an answer of category 11, the cancellation is tried
            // again from the start. The flag is cleared first, so the second round cannot come
            // through here again.
            if (!(Subtotalizado && m_resposta->CAT == 11))
                throw;
            Subtotalizado = false;
            CancelaCupom(0);
            return;
        }
    } else {
        // The last coupon, its linked receipts reversed first.
        const int ultimo = Owner()->NumCupom().trimmed().toInt();
        int alvo = NumCOOCancelar;
        if (NumCOOCancelar == 0 || NumCOOCancelar == ultimo) {
            alvo = ultimo;
            // Document type 6 marks linked receipts behind the coupon. With the last COO at 120
            // and two receipts reversed, the coupon to cancel is 118. A COO given by the caller
            // that is not the last is used unchanged.
            if (int(Owner()->TipoUltimoDocumento()) == 6)
                alvo -= EstornaCCDs(ultimo, false);
        }
        try {
            // The cancellation prints a document of its own: told by the COO, read before the packet is made.
            const auto conferir = conferirCOO();
            m_comando->Zera(7);
            m_comando->AddParamInteger(alvo);
            EnviaMemoria(QStringLiteral("CancelaCupom"), QStringLiteral("se o último cupom foi cancelado"), conferir);
        } catch (const EVUVuECFEstadoIncerto&) {
            throw;
        } catch (const EVUVuECFErro&) {
            // Copied now because EstornaCCDs below sends commands of its own and overwrites
            // m_resposta.
            const int cat = m_resposta->CAT, ret1 = m_resposta->RET.RET1;
            // Case a has the receipts after the coupon: they are reversed upwards from alvo + 1
            // and the target stays. Case c starts on a receipt: it reverses downwards from alvo,
            // and the target moves down by the number reversed.
            const bool a = (cat == 5 && ret1 == 10) || (EhEpson() && cat == 16 && ret1 == 21);
            const bool b = EhBematech() && cat == 2 && ret1 == 2;
            const bool c = !a && (b || (EhEpson() && cat == 16 && ret1 == 18) ||
                                  (EhDaruma() && cat == 16 && ret1 == 146));
            int estornados = 0;
            if (c || a) {
                // A plain refusal here leaves estornados at 0, and the first error is then the one
                // reported.
                try {
                    estornados = c ? EstornaCCDs(alvo, false) : EstornaCCDs(alvo + 1, true);
                } catch (const EVUVuECFEstadoIncerto&) {
                    throw;
                } catch (const EVUVuECFErro&) {
                }
                if (c)
                    alvo -= estornados;
            }
            // The cancellation is repeated only when at least one receipt was reversed, so each
            // round has made progress. The inner call does the final bookkeeping, hence the
            // return.
            if (estornados > 0) {
                CancelaCupom(alvo);
                return;
            }
            if (b)
                throw EVUVuECFErro(QStringLiteral("Cancelamento não permitido"));
            // Rethrows the printer's refusal of the cancellation, not the one swallowed during the
            // reversals.
            throw;
        }
    }
    Subtotalizado = false;
    GravaInfo();
}

void TVUVuECFEscECF::cancelarAberto()
{
    // Still in sale, payment or the non-fiscal receipt: the printer did not take it.
    m_comando->Zera(31);
    // The range 10 to 23 spans the coupon states 10 to 13 and the non-fiscal states 20 to 23,
    // since this command cancels either document.
    EnviaMemoria(QStringLiteral("CancelaCupom"), QStringLiteral("se o cupom foi cancelado"), conferirSaida(10, 23));
}

// ---- linked receipts and reports -------------------------------------------------------------------------------

void TVUVuECFEscECF::AbreCupomVinculado(const QString&, const QString& CodFormaPagto, const QString&, double Valor)
{
    // Position of the payment among those that can have a linked receipt, counted from 1. With
    // "01" and "02" paid and "02" wanted, it ends at 2. A coupon with a single payment needs no
    // search.
    int seq = 1;
    int escolhido = 0;
    QString textoEscolhido;
    const int pagtos = InfoInteiro(QStringLiteral("NumPagtos"));
    if (pagtos > 1) {
        for (int i = 1; i <= pagtos; ++i) {
            const QString p = InfoTexto(QStringLiteral("Pagto") + QString::number(i));
            if (p.isEmpty())
                break;
            const QString forma = p.section(u'|', 0, 0);
            // Without a positive Valor both sides count as 0, so the form code alone decides.
            // Otherwise the values must agree to within half a cent.
            const double valor = Valor > 0 ? QLocale().toDouble(p.section(u'|', 1, 1)) : 0;
            if (forma == CodFormaPagto && std::abs(valor - (Valor > 0 ? Valor : 0)) < 0.005) {
                escolhido = i;
                // The asterisk marks the payment as used. Its code then no longer equals
                // CodFormaPagto, so a second receipt for the same form and value finds the next
                // payment.
                textoEscolhido = QStringLiteral("*") + p;
                break;
            }
            bool conta = true;
            // Epson numbers only the payments whose form permits a linked receipt. The mark is
            // removed before the lookup, so used payments still count; a form that is not found
            // does not.
            if (EhEpson()) {
                QString semMarca = forma;
                if (semMarca.startsWith(u'*'))
                    semMarca.remove(0, 1);
                TVUVuECFFormaPagamento* f = nullptr;
                try {
                    f = AchaFPGIndice(semMarca);
                } catch (const EVUVuECFErro&) {
                }
                conta = f && f->PermiteVinculado;
            }
            if (conta)
                ++seq;
        }
    }
    // The linked receipt takes the next COO.
    const auto conferir = conferirCOO();
    m_comando->Zera(8);
    m_comando->AddParamInteger(seq);
    m_comando->AddParamString(CodFormaPagto);
    m_comando->AddParamInteger(1);
    m_comando->AddParamInteger(1);
    AddConsumidor();
    const bool respondido = EnviaMemoria(QStringLiteral("AbreCupomVinculado"),
                                         QStringLiteral("se há um cupom vinculado aberto na impressora"), conferir);
    // The payment is marked as used only after the printer answered with all seven fields.
    if (respondido && m_resposta->Params.size() > 6) {
        if (escolhido > 0)
            DefineInfo(QStringLiteral("Pagto") + QString::number(escolhido), textoEscolhido);
        camposInfo({QStringLiteral("COO"), QStringLiteral("DataHora"), QStringLiteral("VendaBruta"),
                    QStringLiteral("NumSerie"), QStringLiteral("SeqPagto"), QStringLiteral("NumParcela"),
                    QStringLiteral("NumParcelaFalta")},
                   6);
    }
    Consumidor().SetEnviado(true);
    Subtotalizado = false;
    GravaInfo();
}

void TVUVuECFEscECF::LinhaRelatorioGerencial(const QString& Linha, int)
{
    const QString escCR = QString(ESC) + CR, escLF = QString(ESC) + LF;
    const QString trocaCR = QString(ESC) + QChar(0xD5), trocaLF = QString(ESC) + QChar(0xD2);
    QString texto = Linha;
    texto.replace(escCR, trocaCR).replace(escLF, trocaLF);
    texto = FormataTexto(texto, 0);
    texto.replace(trocaCR, escCR).replace(trocaLF, escLF);
    texto = AjustaQuebrasDeLinha(texto);
    const int colunas = std::max(1, Colunas);
    // Sends the text in blocks of at most 512 characters. An empty line still sends one, because
    // FormataTexto appends NUL. An exception stops the loop, with the earlier blocks already sent.
    while (!texto.isEmpty()) {
        int n = int(texto.size());
        if (n > 512) {
            n = int(texto.left(512).lastIndexOf(LF));
            // Without a usable line feed the block is cut at whole lines: 48 columns give 10
            // lines, 480 characters.
            if (n <= 0)
                n = colunas * (512 / colunas);
            else
                n += 1;  // the block keeps its line feed
        }
        QString bloco = texto.left(n);
        // A full block gives up its closing line feed. n is not reduced, so that character is
        // skipped and not sent with the next block.
        if (bloco.size() == 512 && bloco.endsWith(LF))
            bloco.chop(1);
        m_comando->Zera(9);
        m_comando->AddParamString(bloco);
        // Set after Zera for this command, and grows with the block: 10 line feeds give 2, fewer
        // than four give 0.
        m_comando->TimeOut = int(bloco.count(LF) / 4);
        // A line shows in no read.
        EnviaMemoria(QStringLiteral("linha do relatório"), VerificarLinha(bloco.section(LF, 0, 0).remove(NUL)),
                     LinhaNaoConferida);
        int pula = n;
        // The line feed right behind a block of exactly one line's width is skipped with it, so it
        // does not open the next block as a blank line.
        if (n == colunas && !bloco.endsWith(LF) && texto.mid(n, 1) == QString(LF))
            ++pula;
        texto = texto.mid(pula);
    }
}

void TVUVuECFEscECF::LinhaCupomVinculado(const QString& Linha) { LinhaRelatorioGerencial(Linha, 0); }

void TVUVuECFEscECF::FechaRelatorio()
{
    // Closed, the printer is out of the report or linked receipt.
    const auto conferir = conferirSaida(30, 32);
    m_comando->Zera(10);
    m_comando->AddParamInteger(1);
    if (EnviaMemoria(QStringLiteral("FechaRelatorio"), QStringLiteral("se o relatório foi fechado"), conferir))
        blocoRecibo(true);
    Subtotalizado = false;
    GravaInfo();
}

void TVUVuECFEscECF::AbreRelatorioGerencial(int Indice)
{
    // The report takes the next COO.
    const auto conferir = conferirCOO();
    m_comando->Zera(12);
    // An index below 1 falls back to report 1.
    m_comando->AddParamInteger(std::max(1, Indice));
    const bool respondido = EnviaMemoria(QStringLiteral("AbreRelatorioGerencial"),
                                         QStringLiteral("se há um relatório gerencial aberto na impressora"), conferir);
    Informacoes().Clear();
    if (respondido)
        blocoRecibo(false);
    GravaInfo();
}

// ---- the rest --------------------------------------------------------------------------------------------------

void TVUVuECFEscECF::AbreGaveta()
{
    m_comando->Zera(6);
    Envia();
}

void TVUVuECFEscECF::CortaPapel(bool)
{
    // The argument is ignored: full or partial, the same command goes out. The pause afterwards
    // holds the caller back before it can send anything else.
    m_comando->Zera(11);
    Envia();
    RelogioDispositivo().Pausar(100);
}

void TVUVuECFEscECF::IdentificaOperador(const QString& Nome)
{
    const QString nome = Nome.left(20);
    QString atual;
    // Reads the name the printer holds, so the command goes out only on a change. A failed read
    // leaves atual empty, and a name that is not empty is then sent anyway.
    try {
        if (EhBematech())
            atual = registroCampo(QStringLiteral("99|05"), 2);
        else if (EhDaruma())
            atual = RetornaInfoECF(QStringLiteral("130"));
        else if (EhEpson())
            atual = RetornaInfoECF(QStringLiteral("99|17"));
    } catch (const EVUVuECFErro&) {
    }
    if (nome == atual)
        return;
    m_comando->Zera(154);
    m_comando->AddParamString(nome);
    Envia();
}

void TVUVuECFEscECF::IdentificaPAF(const QString& NomeVersao, const QString& MD5)
{
    const int colunas = std::max(0, Colunas);
    // The MD5 fills the first line and the version follows it. With 48 columns, 32 characters of
    // MD5 get 16 blanks, and 36 characters remain for the version, 35 on Bematech because of the
    // extra blank.
    PAF = (MD5.leftJustified(colunas, u' ', true) + (EhBematech() ? QStringLiteral(" ") : QString()) + NomeVersao)
              .left(84);
    m_comando->Zera(24);
    m_comando->AddParamString(PAF);
    Envia();
}

} // namespace tavoren

// ---- tables of forms, reports and non-fiscal receipts ----------------------------------------------------------

namespace tavoren {

void TVUVuECFEscECF::CarregaFormasPagamento()
{
    RetornaInfoECF(QStringLiteral("14"));
    // Kept as a copy, so that later use of m_resposta cannot change the fields while the list is
    // built. A failed read throws before the base class is called.
    const QStringList c = m_resposta->Params;
    TVUVuECFClass::CarregaFormasPagamento();
    try {
        // Three fields make one form: index, description and the permission for linked receipts,
        // which AbreCupomVinculado consults on Epson. An incomplete group at the end is ignored,
        // so 7 fields give 2 forms.
        for (int i = 0; i + 2 < c.size(); i += 3) {
            auto* f = new TVUVuECFFormaPagamento;
            f->Indice = c[i].trimmed();
            f->Descricao = c[i + 1].trimmed();
            f->PermiteVinculado = c[i + 2].trimmed() == u"1";
            ListaFormasPagamento()->Add(f);
        }
    } catch (...) {
        // A half-filled list would pass for a complete one, so it is dropped before the error goes
        // on.
        ListaFormasPagamento().reset();
        throw;
    }
}

void TVUVuECFEscECF::CarregaRelatoriosGerenciais()
{
    RetornaInfoECF(QStringLiteral("13"));
    const QStringList c = m_resposta->Params;
    TVUVuECFClass::CarregaRelatoriosGerenciais();
    try {
        // Reports come as pairs of index and description; a single field left at the end is
        // ignored.
        for (int i = 0; i + 1 < c.size(); i += 2) {
            auto* r = new TVUVuECFRelatorioGerencial;
            r->Indice = c[i].trimmed();
            r->Descricao = c[i + 1].trimmed();
            ListaRelatoriosGerenciais()->Add(r);
        }
    } catch (...) {
        ListaRelatoriosGerenciais().reset();
        throw;
    }
}

void TVUVuECFEscECF::CarregaComprovantesNaoFiscais()
{
    RetornaInfoECF(QStringLiteral("12"));
    const QStringList c = m_resposta->Params;
    TVUVuECFClass::CarregaComprovantesNaoFiscais();
    try {
        // Pairs again, as with the reports. On an error the list is dropped as a whole.
        for (int i = 0; i + 1 < c.size(); i += 2) {
            auto* n = new TVUVuECFComprovanteNaoFiscal;
            n->Indice = c[i].trimmed();
            n->Descricao = c[i + 1].trimmed();
            ListaComprovantesNaoFiscais()->Add(n);
        }
    } catch (...) {
        ListaComprovantesNaoFiscais().reset();
        throw;
    }
}

// ---- non-fiscal receipts ---------------------------------------------------------------------------------------

void TVUVuECFEscECF::AbreNaoFiscal(const QString& CPF_CNPJ, const QString& Nome, const QString& Endereco)
{
    // A blank document keeps the consumer that was set earlier, even when a name or address is
    // given.
    if (!CPF_CNPJ.trimmed().isEmpty())
        Consumidor().AtribuiConsumidor(CPF_CNPJ, Nome, Endereco);
    // The receipt takes the next COO.
    const auto conferir = conferirCOO();
    m_comando->Zera(16);
    // The parameters must be taken before Zera on the next line empties the consumer.
    AddConsumidor();
    Consumidor().Zera();
    const bool respondido = EnviaMemoria(QStringLiteral("AbreNaoFiscal"),
                                         QStringLiteral("se há um comprovante não fiscal aberto na impressora"), conferir);
    Informacoes().Clear();
    if (respondido)
        blocoRecibo(false);
    Subtotalizado = false;
    GravaInfo();
}

void TVUVuECFEscECF::RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString&)
{
    m_comando->Zera(17);
    m_comando->AddParamString(CodCNF);
    m_comando->AddParamDouble(2, Valor);
    EnviaMemoria(QStringLiteral("RegistraItemNaoFiscal"), QStringLiteral("os itens do comprovante"));
    camposInfo({QStringLiteral("NumUltItem"), QStringLiteral("SubTotal")}, 1);
    Subtotalizado = false;
    GravaInfo(true);
}

void TVUVuECFEscECF::FechaNaoFiscal(const QString& Observacao, int)
{
    if (!Consumidor().Enviado())
        IdentificaConsumidor();
    m_comando->Zera(18);
    m_comando->AddParamInteger(1);
    // The observation is wrapped to the column width and cut to eight lines, unlike in FechaCupom,
    // which only adjusts the line breaks.
    m_comando->AddParamString(FormataTexto(Observacao, 8));
    if (EnviaMemoria(QStringLiteral("FechaNaoFiscal"), QStringLiteral("se o comprovante foi fechado"), conferirSaida(20, 23)))
        blocoRecibo(true);
    Subtotalizado = false;
    GravaInfo();
}

void TVUVuECFEscECF::Sangria(double Valor, const QString& Obs, const QString&, const QString&, int)
{
    // The withdrawal prints a receipt of its own, the next COO.
    const auto conferir = conferirCOO();
    m_comando->Zera(23);
    // Sangria and Suprimento share command 23; this first parameter tells them apart, 2 for the
    // withdrawal and 1 for the supply.
    m_comando->AddParamInteger(2);
    m_comando->AddParamDouble(2, Valor);
    m_comando->AddParamString(FormataTexto(Obs, 8));
    const bool respondido = EnviaMemoria(QStringLiteral("Sangria"), QStringLiteral("se a sangria foi impressa"), conferir);
    Informacoes().Clear();
    if (respondido)
        blocoRecibo(false);
    GravaInfo();
}

void TVUVuECFEscECF::Suprimento(double Valor, const QString& Obs, const QString&, const QString&, int)
{
    // The supply is also told by its COO, so the check must be made before the command is built.
    const auto conferir = conferirCOO();
    m_comando->Zera(23);
    m_comando->AddParamInteger(1);
    m_comando->AddParamDouble(2, Valor);
    m_comando->AddParamString(FormataTexto(Obs, 8));
    const bool respondido = EnviaMemoria(QStringLiteral("Suprimento"), QStringLiteral("se o suprimento foi impresso"), conferir);
    Informacoes().Clear();
    if (respondido)
        blocoRecibo(false);
    GravaInfo();
}

} // namespace tavoren

#include "devices/VUVuECFFabricantes.h"

namespace tavoren {

QString TVUVuECFEscECF::TraduzirTag(const QString& Tag)
{
    bool tratado = false;
    const QString r = TraduzirTagFabricante(FabricantePorMarca(Marca), Tag, UsandoDLL(), tratado);
    // tratado decides, not the text: a tag the manufacturer's table handles may yield an empty
    // string, and that still counts. Only an unhandled tag goes to the base class.
    return tratado ? r : TVUVuECFClass::TraduzirTag(Tag);
}

QString TVUVuECFEscECF::TraduzirTagBloco(const QString& Tag, const QString& Conteudo)
{
    bool tratado = false;
    QString r = TraduzirTagBlocoFabricante(FabricantePorMarca(Marca), Tag, Conteudo, this, tratado);
    if (!tratado)
        r = TVUVuECFClass::TraduzirTagBloco(Tag, Conteudo);
    // Daruma takes the content without escapes, so this must come before the loop below.
    if (EhDaruma())
        return r;
    // The printer takes these bytes inside a text only behind ESC.
    QString e;
    for (const QChar c : r) {
        // Applies to the manufacturer's result and the base class's alike: the bytes 1D 00 become
        // 1D 1B 00. The ESC in front of an LF is also what lets LinhaRelatorioGerencial and
        // AjustaQuebrasDeLinha tell data from a real line break.
        if (c == QChar(0) || c == QChar(0x0A) || (EhEpson() && c == QChar(0x0D)))
            e += QChar(0x1B);
        e += c;
    }
    return e;
}

} // namespace tavoren
