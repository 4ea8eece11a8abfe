/*
 * Plays the printer's side of the ESC/ECF line for tests: it cuts received bytes into commands,
 * carries them out on the shared TEstadoImpressoraSimulada and builds the answers. Extrair turns
 * bytes into the text form and Responder acts on that text; a packet gets only an ACK, while its
 * result waits in m_pendente until status requests fetch it block by block. Executar holds the
 * printer's behaviour, and Texto reaches it directly, with no framing. Situacao and the printer
 * state carry over from one command to the next, so a document has to be opened, filled, paid and
 * closed in order.
 */
#include "EscECFSimulada.h"

#include <cmath>

namespace tavoren::test {

namespace {

// A refusal in short form. With CAT other than 0, Responder sends the codes without fields, so
// Campos stays empty here.
TProtocoloEscECFSimulado::TResultado resultado(int CAT, int RET1)
{
    TProtocoloEscECFSimulado::TResultado r;
    r.CAT = CAT;
    r.RET1 = RET1;
    return r;
}

constexpr char SOH = 1, ENQ = 5, ACK = 6, DC1 = 0x11, SYN = 0x16;

// Both ends are included, and the sum is kept to one byte: 0xFF + 0x02 = 0x101 gives 0x01.
int soma(const QByteArray& b, int de, int ate)
{
    int r = 0;
    for (int i = de; i <= ate && i < b.size(); ++i)
        r += uchar(b[i]);
    return r & 0xFF;
}

} // namespace

// Goes out as the first field of register 15|0.
QByteArray TProtocoloEscECFSimulado::Marca() const
{
    switch (Fabricante) {
    case Bematech:
        return "BEMATECH";
    case Daruma:
        return "Daruma Automacao";
    default:
        return "EPSON";
    }
}

// Builds an answer block: SOH at 0, SEQ, CMD, EXT and CAT at 1 to 4, RET at 5 to 8, the length of
// BRS at 9 and 10, then BRS and the sum. With BRS empty that makes 12 bytes, the least Moldar
// accepts.
QByteArray TProtocoloEscECFSimulado::Bloco(int SEQ, int CMD, int EXT, int CAT, const QByteArray& RET,
                                            const QByteArray& BRS)
{
    QByteArray b;
    b += SOH;
    b += char(SEQ);
    b += char(CMD);
    b += char(EXT);
    b += char(CAT);
    // Padded with zeros or cut to exactly four bytes, because the length after it must stay at
    // offset 9.
    b += RET.leftJustified(4, '\0', true);
    // Low byte first: 300 bytes go as 0x2C, 0x01.
    b += char(BRS.size() & 0xFF);
    b += char(BRS.size() >> 8);
    b += BRS;
    // The sum runs from SEQ to the last byte of BRS and leaves SOH out, the same range Extrair
    // checks in a packet.
    b += char(soma(b, 1, int(b.size()) - 1));
    return b;
}

std::optional<QByteArray> TProtocoloEscECFSimulado::Moldar(TFormaLixo Forma, const QByteArray& comando,
                                                           const QByteArray& Base, bool Feito, std::mt19937& g)
{
    if (Forma != TFormaLixo::QuadroErrado)
        return IProtocoloImpressoraSimulada::Moldar(Forma, comando, Base, Feito, g);
    // An ACK, a synchronism or a six-byte busy answer has no sequence and sum to spoil, so no
    // wrong frame is made from it.
    if (Base.size() < 12 || Base[0] != SOH)
        return std::nullopt;
    QByteArray b = Base;
    if (std::bernoulli_distribution(0.5)(g)) {
        // The sum is made again after the sequence changes, so that the sequence is the only thing
        // wrong and a reader checking just the sum would accept the block.
        b[1] = char(quint8(b[1]) + 1);
        b[b.size() - 1] = char(soma(b, 1, int(b.size()) - 2));
    } else {
        // Here the sum alone is wrong; one more than the right value can't match, even when 255
        // wraps to 0.
        b[b.size() - 1] = char(quint8(b[b.size() - 1]) + 1);
    }
    return b;
}

// Takes one command from the front of the buffer per call. An incomplete frame stays there and
// gives nullopt, so the call can be repeated when more bytes arrive; a byte that starts no known
// frame is dropped and the search goes on from the next one.
std::optional<IProtocoloImpressoraSimulada::Comando> TProtocoloEscECFSimulado::Extrair(QByteArray& recebido)
{
    while (!recebido.isEmpty()) {
        const char c = recebido[0];
        // Seen only where a frame may start. A packet is taken whole by its length, so a byte of
        // this value inside its parameters isn't read as a synchronism.
        if (c == SYN) {
            recebido.remove(0, 1);
            return Comando{"SYN", QByteArray(1, SYN), true};
        }
        if (c == 2) {
            if (recebido.size() < 6)
                return std::nullopt;
            // The size is given because the zeros would otherwise end the literal after its first
            // byte. Six bytes that don't match fall through, and only the leading 2 is dropped.
            if (recebido.startsWith(QByteArray("\x02\x00\x00\x00\x05", 5))) {
                const QByteArray q = recebido.left(6);
                recebido.remove(0, 6);
                return Comando{"ENQ" + QByteArray::number(uchar(q[5])), q, true};
            }
        }
        if (c == SOH) {
            if (recebido.size() < 6)
                return std::nullopt;
            // A packet is six header bytes, n of parameters and the sum, 7 + n in all; "16|5|" has
            // n = 5 and takes 12 bytes.
            const int n = uchar(recebido[4]) + 256 * uchar(recebido[5]);
            if (recebido.size() < 7 + n)
                return std::nullopt;
            const QByteArray q = recebido.left(7 + n);
            recebido.remove(0, 7 + n);
            Comando k;
            k.quadro = q;
            // A packet with a wrong sum is still removed from the buffer and returned, marked as
            // not valid.
            k.valido = soma(q, 1, 5 + n) == uchar(q[6 + n]);
            // The text form has no place for the sequence, so it is kept here for Responder to
            // echo.
            m_seqPacote = uchar(q[1]);
            // Two digits even for small codes: command 1 is recorded as "01|", command 26 as
            // "1A|".
            k.comando = QByteArray::number(uchar(q[2]), 16).toUpper().rightJustified(2, '0') + '|' + q.mid(6, n);
            return k;
        }
        recebido.remove(0, 1);
    }
    return std::nullopt;
}

std::vector<IProtocoloImpressoraSimulada::Trecho> TProtocoloEscECFSimulado::Responder(const QByteArray& comando,
                                                                                     TEstadoImpressoraSimulada& e)
{
    if (comando == "SYN") {
        if (FalharSincronismo > 0) {
            --FalharSincronismo;
            return {{QByteArray(1, SYN)}};
        }
        return {{QByteArray(1, SYN) + char(Sequencia)}};
    }
    if (comando.startsWith("ENQ")) {
        // No packet has been taken yet, so there is nothing to report; these are the same bytes
        // Recusar gives.
        if (!m_pendente)
            return {{QByteArray("\x15\x0F\x02\x00\x00\x00", 6)}};
        // A reference, so that the busy countdown is kept between requests. With Ocupado at 2, two
        // requests get busy and the third gets the block.
        TPendente& p = *m_pendente;
        if (p.ocupado > 0) {
            --p.ocupado;
            return {{QByteArray("\x11\x00\x00\x00\x00\x00", 6)}};
        }
        const int bloco = comando.mid(3).toInt();
        // At least 1 even for an answer without fields, as the next line divides by it.
        const int porBloco = CamposPorBloco > 0 ? CamposPorBloco : std::max<int>(1, int(p.r.Campos.size()));
        // Rounded up, and at least one block: 14 fields at 4 per block give (14 + 3) / 4 = 4
        // blocks, the last holding fields 12 and 13.
        const int blocos = std::max<int>(1, int((p.r.Campos.size() + porBloco - 1) / porBloco));
        QByteArray brs;
        for (int i = bloco * porBloco; i < std::min<int>(int(p.r.Campos.size()), (bloco + 1) * porBloco); ++i)
            brs += p.r.Campos[i] + '|';
        const bool ultimo = bloco + 1 >= blocos || p.r.CAT != 0;
        QByteArray ret;
        // The last-block bit is set only on success. In a refusal RET1 is part of the error, and
        // setting the bit would turn 5/10 into 5/11, a different refusal.
        ret += char(p.r.CAT == 0 ? (p.r.RET1 | (ultimo ? 1 : 0)) : p.r.RET1);
        ret += char(p.r.RET2);
        ret += char(p.r.RET3);
        ret += char(p.r.RET4);
        // m_pendente is kept after sending, so the same block can be asked for again until another
        // packet replaces it.
        return {{Bloco(p.SEQ, p.CMD, p.EXT, p.r.CAT, ret, p.r.CAT == 0 ? brs : QByteArray())}};
    }
    // A packet: acknowledged, its answer kept for the status requests.
    const int sep = comando.indexOf('|');
    const int cmd = comando.left(sep).toInt(nullptr, 16);
    // Each field is closed by "|", so the split leaves an empty piece at the end: "16|5|" gives
    // "16", "5" and "", and the last is removed.
    QList<QByteArray> params = comando.mid(sep + 1).split('|');
    if (!params.isEmpty())
        params.removeLast();
    TPendente p;
    // The answer echoes the packet's sequence, whatever the printer expected.
    p.SEQ = Sequencia = m_seqPacote;
    p.CMD = cmd;
    // Copied for this answer, so a later change of Ocupado affects only the packets that follow.
    p.ocupado = Ocupado;
    if (!Roteiro.empty()) {
        // A scripted answer takes the place of Executar, so the command leaves the printer's state
        // as it was.
        p.r = Roteiro.front();
        Roteiro.pop_front();
    } else {
        p.r = Executar(cmd, 0, params, e);
    }
    m_pendente = p;
    return {{QByteArray(1, ACK)}};
}

// Carries out one command and gives its whole answer, not yet cut into blocks. Money is held in
// the state as a double and travels as whole cents, hence the factors of 100. Refusals return
// early through resultado; a command with no branch here succeeds with no fields. The first
// matching branch wins, so their order matters.
TProtocoloEscECFSimulado::TResultado TProtocoloEscECFSimulado::Executar(int CMD, int, const QList<QByteArray>& Params,
                                                                        TEstadoImpressoraSimulada& e)
{
    TResultado r;
    if (CMD == 26) {
        // The register's number and index travel as one parameter holding its own "|".
        const QByteArray reg = QByteArrayList(Params).join('|');
        // The test's own registers come first and can replace any built-in one; a register found
        // nowhere is answered with its own key.
        if (Registros.contains(reg))
            r.Campos = Registros.value(reg);
        else if (reg == "15|0")
            r.Campos = {Marca(), "MODELO ESC", "MF", "1", NumECF, "", "", "", e.CNPJ.toLatin1(), e.IE.toLatin1(), "",
                        "", "", Versao};
        else if (reg == "15|4")
            r.Campos = {e.NumSerie.toLatin1()};
        else if (reg == "1|1")
            r.Campos = {"1", QByteArray::number(e.COO)};
        else if (reg == "1|4")
            r.Campos = {"4", QByteArray::number(e.CRZ)};
        else if (reg == "4|2")
            r.Campos = {"2", QByteArray::number(qRound64(e.VendaBruta * 100))};
        else if (reg == "4|1")
            r.Campos = {"1", QByteArray::number(qRound64(e.GrandeTotal * 100))};
        else if (reg == "16|5") {
            r.Campos = {QByteArray::number(Situacao)};
            r.RET4 = RET4Situacao;
        } else if (reg == "16|4")
            r.Campos = {QByteArray::number(Bloqueio)};
        else if (reg == "8|0")
            r.Campos = {e.Dia().toString(QStringLiteral("ddMMyyyy")).toLatin1(), QByteArray::number(SituacaoZ),
                        QByteArray::number(e.COO), QByteArray::number(qRound64(e.GrandeTotal * 100))};
        else if (reg == "99|10")
            r.Campos = {QByteArray::number(Bits99_10)};
        else if (reg == "99|03")
            r.Campos = {QByteArray::number(UltimoItem)};
        else if (reg == "99|09")
            r.Campos = {QByteArray::number(UltimoDocumento)};
        else if (reg == "5|0")
            r.Campos = Aliquotas;
        else if (reg == "99|17" || reg == "130|0")
            r.Campos = {Operador};
        else if (reg == "99|05")
            r.Campos = {"5", "001", Operador};
        else if (reg == "14|0")
            r.Campos = {"01", "DINHEIRO", "0", "02", "CARTAO", "1", "03", "CHEQUE", "1"};
        else if (reg == "12|0")
            r.Campos = {"01", "SANGRIA", "02", "SUPRIMENTO"};
        else if (reg == "13|0")
            r.Campos = {"01", "DIVERSOS"};
        else if (reg == "9|0")
            r.Campos = {e.Agora().toString(QStringLiteral("ddMMyyyyhhmmss")).toLatin1()};
        else
            r.Campos = {reg};
    } else if (CMD == 81) {
        // Four entries make a rate, so the new index comes from the size: with the initial eight
        // entries, 8 / 4 + 1 gives "03".
        Aliquotas << QByteArray::number(Aliquotas.size() / 4 + 1).rightJustified(2, '0') << Params.value(1)
                  << Params.value(2) << "0";
    } else if (CMD == 1 || CMD == 12 || CMD == 8 || CMD == 13) {
        // Opening a coupon, a report or a linked receipt (and its reversal): a new document.
        if (CMD == 13 && !Vinculados.contains(Params.value(0).toInt()))
            return resultado(7, 6);
        // Counted only after the check above, so a refused reversal uses no document number.
        ++e.COO;
        // From 30 up, command 9 also keeps its text in the open document, and commands 5 and 10
        // depend on this value when closing.
        Situacao = CMD == 1 ? 10 : 31;
        if (CMD == 1) {
            e.Itens = 0;
            e.Subtotal = 0;
            e.TotalPago = 0;
            e.Estado = 'V';
            // Linked receipts belong to the coupon before, so a new coupon starts with none to
            // hold back its cancellation.
            Vinculados.clear();
        } else if (CMD == 8) {
            e.AbrirDocumentoMemoria('V');
            // Kept by its own number, which command 13 must give to reverse it.
            Vinculados << e.COO;
            UltimoDocumento = 27;
        } else if (CMD == 12) {
            e.AbrirDocumentoMemoria('G');
            UltimoDocumento = 29;
        } else {
            // A reversal: its own document, outside the memory of documents; counted.
            Vinculados.removeOne(Params.value(0).toInt());
            ++e.Contadores[QStringLiteral("ESTORNOS CCD")];
            UltimoDocumento = 28;
        }
        r.Campos = {QByteArray::number(e.COO), e.Agora().toString(QStringLiteral("ddMMyyyyhhmmss")).toLatin1(),
                    QByteArray::number(qRound64(e.VendaBruta * 100)), e.NumSerie.toLatin1()};
        if (CMD == 8 || CMD == 13)
            r.Campos << "1" << "1" << "0";
    } else if (CMD == 2) {
        // Quantity and price come as whole numbers, each followed by its count of decimals: "1500"
        // with 3 is 1.5 and "250" with 2 is 2.50, for a total of 3.75.
        const double qtd = Params.value(4).toDouble() / std::pow(10, Params.value(5).toInt());
        const double preco = Params.value(6).toDouble() / std::pow(10, Params.value(7).toInt());
        // Rounded to the cent before it is added, so that Subtotal is a sum of the item values
        // reported: 0.333 at 1.99 is 0.66267 and counts as 0.66.
        const double total = std::round(qtd * preco * 100) / 100;
        ++e.Itens;
        e.Subtotal += total;
        e.VendaBruta += total;
        e.MemorizarItem(QString::fromLatin1(Params.value(2)), qtd, total, QString::fromLatin1(Params.value(0)));
        r.Campos = {QByteArray::number(e.Itens), QByteArray::number(qRound64(total * 100)),
                    QByteArray::number(qRound64(e.Subtotal * 100))};
    } else if (CMD == 27) {
        // An item's discount (0) or increase (1), in money (1) or percent (0), on the item given or the last one.
        const int item = Params.value(3).toInt() > 0 ? Params.value(3).toInt() : e.Itens;
        // Two decimals in either case: "150" is 1.50 in money, "1000" is 10.00 percent.
        double v = Params.value(2).toDouble() / 100;
        // The percentage becomes money, rounded to the cent: 10.00 on an item of 25.00 gives 250 /
        // 100 = 2.50. Items count from 1 and ItensCupom from 0, so the range is checked before the
        // index is used.
        if (Params.value(1) == "0" && item >= 1 && item <= int(e.ItensCupom.size()))
            v = std::round(e.ItensCupom[size_t(item - 1)].Valor * v) / 100;
        // An increase is handled as a negative discount, so the one subtraction below serves both:
        // 1.00 more on a Subtotal of 20.00 gives 21.00.
        if (Params.value(0) != "0")
            v = -v;
        if (!e.DescontarItemMemoria(item, v))
            return resultado(5, 13);
        e.Subtotal -= v;
        r.Campos = {QByteArray::number(qRound64(e.ItensCupom[size_t(item - 1)].Valor * 100)),
                    QByteArray::number(qRound64(e.Subtotal * 100))};
    } else if (CMD == 28) {
        const int item = Params.value(1).toInt();
        const std::optional<double> d = e.CancelarDescontoItemMemoria(item);
        // Tests whether there is a value at all, not whether it is zero.
        if (!d)
            return resultado(5, 13);
        e.Subtotal += *d;
        r.Campos = {QByteArray::number(qRound64(e.ItensCupom[size_t(item - 1)].Valor * 100)),
                    QByteArray::number(qRound64(e.Subtotal * 100))};
    } else if (CMD == 3) {
        // When no value comes back, Subtotal stays as it was and the answer is still a success.
        if (const std::optional<double> v = e.CancelarItemMemoria(Params.value(0).toInt()))
            e.Subtotal -= *v;
        r.Campos = {QByteArray::number(qRound64(e.Subtotal * 100))};
    } else if (CMD == 31) {
        // The open coupon or non-fiscal receipt cancelled.
        if (Situacao >= 20 && Situacao <= 23)
            e.FecharDocumentoMemoria(true);
        else
            e.DescartarCupom();
        e.Estado = 'L';
        Situacao = 0;
        // The cancellation takes a document number of its own, reported in the answer.
        ++e.COO;
        r.Campos = {QByteArray::number(e.COO), e.Agora().toString(QStringLiteral("ddMMyyyyhhmmss")).toLatin1(),
                    QByteArray::number(qRound64(e.VendaBruta * 100))};
    } else if (CMD == 29) {
        const double v = Params.value(2).toDouble() / 100;
        // The amount is always money here: "250" with type "0" takes 2.50 off, and another type
        // adds it.
        e.Subtotal += Params.value(0) == "0" ? -v : v;
        Situacao = 11;
        e.Estado = 'P';
        r.Campos = {QByteArray::number(qRound64(e.Subtotal * 100))};
    } else if (CMD == 4) {
        const double v = Params.value(1).toDouble() / 100;
        e.TotalPago += v;
        // 20 to 23 is a non-fiscal receipt, opened by command 16. It keeps a state in that range,
        // so command 31 can still tell it from a coupon.
        if (Situacao >= 20 && Situacao <= 23) {
            Situacao = 22;
            if (auto* d = e.DocumentoAbertoMemoria())
                d->Pago += v;
        } else {
            Situacao = 12;
            e.Estado = 'P';
        }
        // What is left to pay, held at zero when more was paid: 10.00 with 4.00 paid gives 600,
        // with 12.00 paid gives 0.
        r.Campos = {QByteArray::number(std::max<qint64>(0, qRound64((e.Subtotal - e.TotalPago) * 100)))};
    } else if (CMD == 5 || CMD == 10) {
        if (CMD == 5) {
            // The margin absorbs the rounding of sums in double yet is smaller than a cent: 9.99
            // paid on 10.00 is still refused. The check comes before any total changes, so payment
            // can go on after a refusal.
            if (e.TotalPago + 0.001 < e.Subtotal)
                return resultado(5, 11);
            ++e.CuponsFechados;
            e.GrandeTotal += e.Subtotal;
            e.MemorizarCupom(e.Subtotal);
            UltimoDocumento = 1;
        } else if (Situacao >= 30) {
            e.FecharDocumentoMemoria();
        }
        // Cleared only now, because the branch above still needs the old state to know whether a
        // document is open.
        Situacao = 0;
        e.Estado = 'L';
        r.Campos = {QByteArray::number(e.COO), e.Agora().toString(QStringLiteral("ddMMyyyyhhmmss")).toLatin1(),
                    QByteArray::number(qRound64(e.VendaBruta * 100))};
    } else if (CMD == 16 || CMD == 23) {
        ++e.COO;
        // Command 23 opens and closes its receipt in one step, so it leaves the printer free.
        Situacao = CMD == 16 ? 20 : 0;
        // Coupons and receipts share these totals, so a receipt must start from zero or command 18
        // would compare against the previous document.
        e.Subtotal = e.TotalPago = 0;
        e.AbrirDocumentoMemoria('N');
        UltimoDocumento = 24;
        if (CMD == 23) {
            // The withdrawal (2) or the supply (1): a whole receipt of its own.
            const double v = Params.value(1).toDouble() / 100;
            // Relies on the document opened just above, as the pointer isn't checked.
            e.DocumentoAbertoMemoria()->Itens.push_back(
                {Params.value(0) == "2" ? QStringLiteral("SANGRIA") : QStringLiteral("SUPRIMENTO"), v});
            e.DocumentoAbertoMemoria()->Pago = v;
            e.FecharDocumentoMemoria();
        }
        r.Campos = {QByteArray::number(e.COO), e.Agora().toString(QStringLiteral("ddMMyyyyhhmmss")).toLatin1(),
                    QByteArray::number(qRound64(e.VendaBruta * 100)), e.NumSerie.toLatin1()};
    } else if (CMD == 17) {
        const double v = Params.value(1).toDouble() / 100;
        e.Subtotal += v;
        if (auto* d = e.DocumentoAbertoMemoria())
            d->Itens.push_back({QString::fromLatin1(Params.value(0)), v});
        r.Campos = {"1", QByteArray::number(qRound64(e.Subtotal * 100))};
    } else if (CMD == 18) {
        // The same margin as for a coupon, but with a refusal code of its own.
        if (e.TotalPago + 0.001 < e.Subtotal)
            return resultado(6, 10);
        Situacao = 0;
        e.FecharDocumentoMemoria();
        r.Campos = {QByteArray::number(e.COO), e.Agora().toString(QStringLiteral("ddMMyyyyhhmmss")).toLatin1(),
                    QByteArray::number(qRound64(e.VendaBruta * 100))};
    } else if (CMD == 9) {
        // Every line printed goes to Impresso; a report or linked receipt also keeps it in its own
        // document.
        e.Impresso << QString::fromLatin1(Params.value(0));
        if (auto* d = Situacao >= 30 ? e.DocumentoAbertoMemoria() : nullptr)
            d->Linhas << QString::fromLatin1(Params.value(0));
    } else if (CMD == 7) {
        // The last coupon cancelled: a document of its own; the coupon stays in the memory, marked. Not while a
        // linked receipt of it stands.
        if (!Vinculados.isEmpty())
            return resultado(5, 10);
        ++e.COO;
        UltimoDocumento = 23;
        e.CancelarUltimoCupom();
        r.Campos = {QByteArray::number(e.COO), e.Agora().toString(QStringLiteral("ddMMyyyyhhmmss")).toLatin1(),
                    QByteArray::number(qRound64(e.VendaBruta * 100))};
    } else if (CMD == 21) {
        ++e.CRZ;
        // Only the gross sale starts again; GrandeTotal is left alone, so register 4|1 carries on
        // after a Z while 4|2 returns to 0.
        e.VendaBruta = 0;
        ++e.COO;
        e.MemorizarReducaoZ();
    } else if ((CMD == 20 || CMD == 22) && Params.value(0) == "1") {
        // This branch has to stay ahead of the plain 20 and 22 below, or a serial reading would be
        // counted or memorised as a printed one and return no fields.
        r.Campos = Leitura;
    } else if (CMD == 14 || CMD == 15) {
        // A linked receipt's second copy and its reprint.
        ++e.Contadores[CMD == 14 ? QStringLiteral("SEGUNDAS VIAS CCD") : QStringLiteral("REIMPRESSOES CCD")];
    } else if (CMD == 20) {
        ++e.COO;
    } else if (CMD == 22) {
        e.MemorizarLeituraMemoriaFiscal();
    }
    return r;
}

// Runs a command without frames, sequence, busy answers or blocks, but takes from the same Roteiro
// and state as Responder.
QByteArray TProtocoloEscECFSimulado::Texto(const QByteArray& Comando, TEstadoImpressoraSimulada& e)
{
    const int sep = Comando.indexOf('|');
    QList<QByteArray> params = Comando.mid(sep + 1).split('|');
    if (!params.isEmpty())
        params.removeLast();
    TResultado r;
    if (!Roteiro.empty()) {
        r = Roteiro.front();
        Roteiro.pop_front();
    } else {
        r = Executar(Comando.left(sep).toInt(nullptr, 16), 0, params, e);
    }
    // The answer is always whole, so a success carries the last-block bit: "1A|1|1|" with COO at 7
    // gives "0|1|0|0|0|1|7|". A refusal keeps its RET1, as in "5|10|0|0|0|".
    QByteArray t = QByteArray::number(r.CAT) + '|' + QByteArray::number(r.CAT == 0 ? (r.RET1 | 1) : r.RET1) + '|' +
                   QByteArray::number(r.RET2) + '|' + QByteArray::number(r.RET3) + '|' + QByteArray::number(r.RET4) +
                   '|';
    for (const QByteArray& c : r.Campos)
        t += c + '|';
    return t;
}

} // namespace tavoren::test
