/*
 * Simulates a printer that talks in blocks of STX, a sequence byte, the content, ETX and a
 * checksum. Extrair cuts one command out of the received bytes and remembers its sequence byte,
 * which Responder repeats in the blocks it answers with, so the two must run in that order.
 * Responder decides between a refusal, lack of paper, a scripted answer and real execution;
 * executar changes the printer's state and Registro renders it as fixed-width text. SubEstado ties
 * the commands together: opening a coupon or document sets it, and closing or cancelling looks at
 * it.
 */
#include "SwedaSTXSimulada.h"

namespace tavoren::test {

namespace {

constexpr char STX = 2, ETX = 3, ACK = 6, NAK = 21, ESC = 27;

int soma(const QByteArray& b)
{
    int s = 0;
    for (char c : b)
        s += uchar(c);
    return s & 0xFF;
}

// Below zero with its sign first.
QByteArray centavos(double v, int n)
{
    // Rounded, since a product such as 0.29 * 100 falls just below 29. With n = 13, 12.34 gives
    // "0000000001234" and -12.34 gives "-000000001234"; a longer number is not cut.
    const qint64 c = qRound64(v * 100);
    return c < 0 ? '-' + QByteArray::number(-c).rightJustified(n - 1, '0') : QByteArray::number(c).rightJustified(n, '0');
}

// Run-length coding: a run of four or more becomes the character, ESC and a count byte of n + 30.
// Five zeros become '0', ESC and 35. Shorter runs stay as they are, because the coded form takes
// three bytes and would save nothing. The limit of 200 keeps the count byte at 230 or less.
QByteArray comprimir(const QByteArray& d)
{
    QByteArray r;
    for (int i = 0; i < d.size();) {
        int n = 1;
        while (i + n < d.size() && d[i + n] == d[i] && n < 200)
            ++n;
        r += d[i];
        if (n >= 4) {
            r += ESC;
            r += char(n - 1 + 31);
        } else {
            r += d.mid(i + 1, n - 1);
        }
        i += n;
    }
    return r;
}

// A field of `Tamanho` characters at position `Inicio` (from 1) of `t`, filled with blanks.
void por(QByteArray& t, int Inicio, const QByteArray& v)
{
    // On an empty text a field at 22 first gets 21 blanks before it. Existing text is overwritten
    // in place, never shifted, so later fields keep their positions.
    if (t.size() < Inicio - 1 + v.size())
        t = t.leftJustified(Inicio - 1 + v.size(), ' ');
    t.replace(Inicio - 1, v.size(), v);
}

// Takes a decimal comma or point; an empty or malformed field counts as 0.
double numero(const QByteArray& s) { return QByteArray(s).replace(',', '.').toDouble(); }

} // namespace

// Builds one answer block. A '>' block carries a one-character code, the other types four digits,
// so code 125 goes out as "0125".
QByteArray TProtocoloSwedaSTXSimulado::Bloco(int SEQ, const QByteArray& Tarefa, char Tipo, const QByteArray& Codigo,
                                             const QByteArray& Dados, bool SomaErrada)
{
    QByteArray b;
    b += STX;
    b += char(SEQ);
    b += Tarefa.left(2);
    b += Tipo;
    if (Tipo != '>')
        b += Codigo.rightJustified(4, '0');
    else
        b += Codigo.left(1);
    b += Dados;
    b += ETX;
    // The sum is taken with STX and ETX already in the block, the same span Extrair checks. One
    // more is enough to make it wrong, even when it wraps from 255 to 0.
    b += char((soma(b) + (SomaErrada ? 1 : 0)) & 0xFF);
    return b;
}

// Spoils the last block of a good answer in one of two ways, by its checksum or by its sequence
// byte; the other forms of garbage are left to the base class.
std::optional<QByteArray> TProtocoloSwedaSTXSimulado::Moldar(TFormaLixo Forma, const QByteArray& comando,
                                                             const QByteArray& Base, bool Feito, std::mt19937& g)
{
    if (Forma != TFormaLixo::QuadroErrado)
        return IProtocoloImpressoraSimulada::Moldar(Forma, comando, Base, Feito, g);
    const qsizetype stx = Base.lastIndexOf(STX);
    // Nothing to spoil without a block, or with too few bytes after the STX found.
    if (stx < 0 || Base.size() < stx + 4)
        return std::nullopt;
    QByteArray r = Base;
    if (std::bernoulli_distribution(0.5)(g)) {
        // Adding 1 to 255 modulo 256 can never give the same byte back.
        r[r.size() - 1] = char(quint8(r.back()) + std::uniform_int_distribution<int>(1, 255)(g));
    } else {
        const int seq = quint8(r[stx + 1]);
        // Sequence bytes run from 43 to 254 and wrap. The checksum is then worked out again, so
        // that the sequence is the only thing wrong with the block.
        r[stx + 1] = char(seq >= 254 ? 43 : seq + 1);
        r[r.size() - 1] = char(soma(r.mid(stx, r.size() - stx - 1)));
    }
    return r;
}

// Takes at most one command off the front of the buffer. Bytes that start neither a frame nor an
// ACK or NAK are dropped one by one; nullopt means more bytes are needed.
std::optional<IProtocoloImpressoraSimulada::Comando> TProtocoloSwedaSTXSimulado::Extrair(QByteArray& recebido)
{
    while (!recebido.isEmpty()) {
        const char c = recebido[0];
        if (c == ACK || c == NAK) {
            recebido.remove(0, 1);
            return Comando{c == ACK ? "ACK" : "NAK", QByteArray(1, c), true};
        }
        if (c == STX) {
            const int etx = recebido.indexOf(ETX);
            // The checksum follows ETX, so a frame that ends at ETX is still incomplete and stays
            // in the buffer.
            if (etx < 0 || etx + 1 >= recebido.size())
                return std::nullopt;
            const QByteArray q = recebido.left(etx + 2);
            recebido.remove(0, etx + 2);
            Comando k;
            k.quadro = q;
            // A frame with a bad sum is still removed and returned, only marked invalid, and its
            // sequence byte is kept as well.
            k.valido = soma(q.left(etx + 1)) == uchar(q[etx + 1]);
            m_seq = uchar(q[1]);
            // The command is what lies between the sequence byte and ETX: with ETX at index 6, the
            // four bytes 2 to 5.
            k.comando = q.mid(2, etx - 2);
            return k;
        }
        recebido.remove(0, 1);
    }
    return std::nullopt;
}

// Gives the text of one register, built from the current state at each reading. A name that is not
// known gives an empty text.
QByteArray TProtocoloSwedaSTXSimulado::Registro(const QByteArray& Nome, TEstadoImpressoraSimulada& e) const
{
    // A value set by the test wins over the built-in one, and can also supply a register not
    // listed below.
    if (Registros.contains(Nome))
        return Registros.value(Nome);
    QByteArray t;
    if (Nome == "I1") {
        por(t, 22, QByteArray("ST120").leftJustified(21, ' '));
        por(t, 51, e.NumSerie.toLatin1().leftJustified(22, ' '));
        por(t, 73, QByteArray("01.00.05 "));
        por(t, 82, QByteArray(1, char(Letra.unicode())));
    } else if (Nome == "H2") {
        t = "00001001SSNSS";
    } else if (Nome == "U2") {
        t = "3";
    } else if (Nome == "R2") {
        por(t, 36, "A45");
        por(t, 45, "2520");
    } else if (Nome == "A4") {
        // Counters are zero-filled to fixed widths: CRO 2 and CRZ 15 start the text with
        // "00020015".
        t = QByteArray::number(e.CRO).rightJustified(4, '0') + QByteArray::number(e.CRZ).rightJustified(4, '0') +
            "000000000000" + QByteArray::number(e.CCF).rightJustified(6, '0') + "000000" +
            QByteArray::number(e.COO).rightJustified(6, '0') + "0000000000000000";
    } else if (Nome == "I8") {
        t = e.Agora().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")).toLatin1() + ' ';
    } else if (Nome == "L1") {
        por(t, 26, centavos(e.Subtotal, 13));
        por(t, 52, centavos(e.TotalPago, 13));
    } else if (Nome == "L2") {
        t = QByteArray::number(e.Itens).rightJustified(4, '0');
    } else if (Nome == "L8") {
        t = "00" + QByteArray::number(Vinculados).rightJustified(2, '0');
    } else if (Nome == "A1") {
        por(t, 1, centavos(e.GrandeTotal, 18));
        por(t, 33, centavos(e.VendaBruta, 14));
    } else if (Nome == "D4") {
        for (double a : RatesICMS)
            t += QByteArray::number(qRound(a * 100)).rightJustified(4, '0');
    } else if (Nome == "E4") {
        t = "0500";
    } else if (Nome == "B4") {
        t = QByteArray("DINHEIRO").leftJustified(21, ' ') + QByteArray("CARTAO").leftJustified(21, ' ');
    } else if (Nome == "B2") {
        t = "02";
    } else if (Nome == "C4") {
        t = QByteArray("-SANGRIA").leftJustified(20, ' ') + QByteArray("+SUPRIMENTO").leftJustified(20, ' ');
    } else if (Nome == "F1") {
        t = QByteArray("DIVERSOS").leftJustified(26, ' ') + QByteArray("CONFERENCIA").leftJustified(26, ' ');
    } else if (Nome == "F2") {
        t = "00010002";
    } else if (Nome == "H8") {
        t = "111000";
    }
    return t;
}

// Carries out one command, chosen by its first two characters, with its fields separated by bars.
// Absent fields read as empty, hence 0 as numbers. A command that matches no branch changes
// nothing and gets the default answer, and a refusal returns before the totals are touched.
TProtocoloSwedaSTXSimulado::TResposta TProtocoloSwedaSTXSimulado::executar(const QByteArray& comando,
                                                                            TEstadoImpressoraSimulada& e)
{
    TResposta r;
    const QList<QByteArray> p = comando.split('|');
    const QByteArray c = comando.left(2);
    if (c == "34") {
        if (p.size() > 1) {
            r.Dados = Registro(p[1], e);
        } else {
            // The high bit is set on both status bytes: a Cupom of 0x10 goes out as 0x90.
            r.Dados = QByteArray(1, e.Estado == 'Z' ? 'C' : Estado) + SubEstado + char(Status | 0x80) + char(Cupom | 0x80)
                      + "000000";
        }
    } else if (c == "01") {
        ++e.COO;
        ++e.CCF;
        e.Itens = 0;
        e.Subtotal = e.TotalPago = 0;
        SubEstado = 'C';
        Cupom = 0x10;
    } else if (c == "02") {
        // Each item is rounded to whole cents before it is added: 1,234 times 5,99 is 7.39166 and
        // counts as 7.39.
        const double total = qRound64(numero(p.value(1)) * numero(p.value(3)) * 100) / 100.0;
        ++e.Itens;
        e.Subtotal += total;
        e.VendaBruta += total;
        e.MemorizarItem(QString::fromLatin1(p.value(5)), numero(p.value(1)), total, QString::fromLatin1(p.value(2)));
    } else if (c == "03" || c == "04") {
        // A surcharge or discount on an item (the last one without its number).
        const double v = numero(p.value(1));
        const int n = p.size() > 2 ? p.value(2).toInt() : int(e.ItensCupom.size());
        e.Subtotal += c == "03" ? v : -v;
        // The memory takes discounts as positive amounts, so a surcharge goes in negative, the
        // reverse of its effect on the subtotal.
        e.DescontarItemMemoria(n, c == "03" ? -v : v);
    } else if (c == "69") {
        // Without a number the last item is meant. The amount returned goes back onto the
        // subtotal; no amount means refusal.
        const std::optional<double> v = e.CancelarDescontoItemMemoria(p.size() > 1 ? p.value(1).toInt() : int(e.ItensCupom.size()));
        if (!v) {
            r.Tipo = '-';
            r.Codigo = "0157";
            return r;
        }
        e.Subtotal += *v;
    } else if (c == "05") {
        const std::optional<double> v = e.CancelarItemMemoria(p.value(1).toInt());
        if (!v) {
            r.Tipo = '-';
            r.Codigo = "0009";
            return r;
        }
        e.Subtotal -= *v;
    } else if (c == "54" || c == "55") {
        e.Subtotal += (c == "54" ? 1 : -1) * numero(p.value(1));
    } else if (c == "64") {
        Cupom = 0x20;
    } else if (c == "06") {
        e.TotalPago += numero(p.value(2));
        // A payment also counts for the open document, but only in state 'D'.
        if (auto* d = SubEstado == 'D' ? e.DocumentoAbertoMemoria() : nullptr)
            d->Pago += numero(p.value(2));
    } else if (c == "07") {
        // The margin absorbs binary rounding: items of 0.10 and 0.20 add up to slightly more than
        // 0.30, and a payment of 0.30 must still close the coupon. One cent short is still
        // refused.
        if (SubEstado == 'C' && e.TotalPago + 0.001 < e.Subtotal) {
            r.Tipo = '-';
            r.Codigo = "0017";
            return r;
        }
        // Only a coupon adds to GrandeTotal and CuponsFechados; in any other state the close ends
        // the open document, with no check of what was paid.
        if (SubEstado == 'C') {
            ++e.CuponsFechados;
            e.GrandeTotal += e.Subtotal;
            e.MemorizarCupom(e.Subtotal);
        } else {
            e.FecharDocumentoMemoria();
        }
        e.Impresso << QString::fromLatin1(comando.mid(3));
        SubEstado = 'A';
        Cupom = 0;
    } else if (c == "08") {
        // The open coupon dropped, or the last one cancelled (it stays in the memory, marked).
        if (SubEstado == 'C')
            e.DescartarCupom();
        else if (SubEstado == 'D')
            e.FecharDocumentoMemoria(true);
        else
            e.CancelarUltimoCupom();
        SubEstado = 'A';
        Cupom = 0;
        ++e.COO;
    } else if (c == "15") {
        // With TXT the reading is sent as text blocks by Responder, and the document counter stays
        // as it is.
        if (p.value(1) == "TXT")
            return r;
        ++e.COO;
    } else if ((c == "17" || c == "18") && !comando.contains("|TXT")) {
        // The printed fiscal memory reading, a document of its own.
        e.MemorizarLeituraMemoriaFiscal();
        e.Impresso << QStringLiteral("LEITURA DA MEMORIA FISCAL ") + QString::fromLatin1(comando.mid(3));
    } else if (c == "16") {
        if (e.Estado == 'Z')
            e.Estado = 'L';
        ++e.CRZ;
        ++e.COO;
        // The day's gross sales start again from zero, while GrandeTotal is kept.
        e.VendaBruta = 0;
        e.MemorizarReducaoZ();
    } else if (c == "20") {
        ++e.COO;
        // State 'D' sends later payments to this document and lets "07" close it without the
        // coupon's payment check.
        SubEstado = 'D';
        Cupom = 0;
        e.Subtotal = e.TotalPago = 0;
        e.AbrirDocumentoMemoria('N');
    } else if (c == "21") {
        const double v = numero(p.value(2));
        e.Subtotal += v;
        if (auto* d = e.DocumentoAbertoMemoria())
            d->Itens.push_back({QString::fromLatin1(p.value(1)).trimmed(), v});
    } else if (c == "43" || c == "50") {
        ++e.COO;
        // Neither state is 'C', so "07" and "08" do not treat these as coupons.
        SubEstado = c == "43" ? 'G' : 'I';
        e.AbrirDocumentoMemoria(c == "43" ? 'G' : 'V');
    } else if (c == "52") {
        // A linked receipt reversed: a receipt of its own, closed by "07".
        ++e.COO;
        // Register L8 reports the lowered count from here on.
        --Vinculados;
        ++e.Contadores[QStringLiteral("ESTORNOS")];
        SubEstado = 'I';
        e.AbrirDocumentoMemoria('V');
    } else if (c == "25") {
        // The line is printed even with no document open; only the copy in the memory depends on
        // one.
        e.Impresso << QString::fromLatin1(comando.mid(3));
        if (auto* d = e.DocumentoAbertoMemoria())
            d->Linhas << QString::fromLatin1(comando.mid(3)).trimmed();
    }
    return r;
}

// Builds the whole reply to one command. The order of the checks matters: a refusal comes before
// the paper check, which comes before the script, and only the last branch executes normally.
// Extra blocks come ahead of the real answer, which is always the last one sent.
std::vector<IProtocoloImpressoraSimulada::Trecho> TProtocoloSwedaSTXSimulado::Responder(const QByteArray& comando,
                                                                                       TEstadoImpressoraSimulada& e)
{
    // These get no reply, and queued noise or status blocks wait for the next real command.
    if (comando == "ACK" || comando == "NAK")
        return {};
    TResposta r;
    bool recusado = false;
    // No break: when several prefixes match, the last one visited sets the code. The command is
    // not executed.
    for (auto i = Recusas.cbegin(); i != Recusas.cend(); ++i)
        if (comando.startsWith(i.key())) {
            r.Tipo = '-';
            r.Codigo = i.value();
            recusado = true;
        }
    if (recusado) {
    } else if (e.SemPapel && !comando.startsWith("34")) {
        // Out of paper: done before the paper ran out, or not at all; the answer says the paper is out.
        if (!NadaSemPapel)
            executar(comando, e);
        r.Tipo = '-';
        r.Codigo = "0125";
    } else if (!Roteiro.empty() && (Roteiro.front().Para.isEmpty() || comando.startsWith(Roteiro.front().Para))) {
        // A scripted answer replaces execution, so the state stays as it was. Only the front entry
        // is looked at, and it waits until a command matches its prefix.
        r = Roteiro.front();
        Roteiro.pop_front();
    } else {
        r = executar(comando, e);
    }
    const QByteArray tarefa = comando.left(2);
    QByteArray saida;
    saida += Ruido;
    Ruido.clear();
    for (int codigo : BlocosEstado)
        saida += Bloco(m_seq, tarefa, '!', QByteArray::number(codigo), {});
    BlocosEstado.clear();
    const QByteArray dados = Comprimir ? comprimir(r.Dados) : r.Dados;
    if (SequenciaVelha) {
        // The same answer under the previous sequence byte, 43 wrapping back to 254, sent once
        // ahead of the one with the current byte.
        saida += Bloco(m_seq == 43 ? 254 : m_seq - 1, tarefa, r.Tipo, r.Codigo, dados);
        SequenciaVelha = false;
    }
    // Each count sends one more copy with a bad checksum before the good one.
    for (; SomasErradas > 0; --SomasErradas)
        saida += Bloco(m_seq, tarefa, r.Tipo, r.Codigo, dados, true);
    if (comando.contains("|TXT"))
        for (const QByteArray& t : Textos)
            saida += Bloco(m_seq, tarefa, '>', "0", t);
    saida += Bloco(m_seq, tarefa, r.Tipo, r.Codigo, dados);
    // The pause serves one answer only and goes with the second piece, so the ACK is a piece of
    // its own without it.
    const int pausa = PausaResposta;
    PausaResposta = 0;
    return {{QByteArray(1, ACK)}, {saida, pausa}};
}

} // namespace tavoren::test
