/*
 * Plays the printer's side of a binary fiscal printer protocol, from raw bytes to changes in a
 * simulated printer's state. Extrair cuts one frame out of the receive buffer and turns it into
 * text fields joined by '|'; Responder has Executar apply them to the shared
 * TEstadoImpressoraSimulada and packs the result with Quadro. Extrair has to run before Responder,
 * because it leaves the sequence, the command code and the raw frame that the answer needs. The
 * last answer is kept in m_ultima, so a NAK or a repeated frame gets it again without a second
 * execution. Moldar and Enquadrar produce damaged and prescribed answers.
 */
#include "EpsonSimulada.h"

#include <cmath>

namespace tavoren::test {

namespace {

constexpr char STX = 2, ETX = 3, ESC = 27, FS = 28, ACK = 6, NAK = 21;

// Covers STX, ETX and the range that holds ESC and FS, so no data byte can be mistaken for the end
// of a frame or field.
bool escapavel(unsigned char c) { return c == 0x02 || c == 0x03 || (c >= 0x1A && c <= 0x1F); }

// Amounts travel as whole cents without a separator: 12.34 becomes "1234". Rounding, not
// truncation, absorbs binary fractions such as 1233.9999.
QByteArray centavos(double v) { return QByteArray::number(qRound64(v * 100)); }

QByteArray hex(const QByteArray& b) { return b.toHex().toUpper(); }

} // namespace

// Puts an ESC before each reserved byte and leaves the byte itself unchanged, so 1C becomes 1B 1C.
// Extrair undoes this.
QByteArray TProtocoloEpsonSimulado::Escapar(const QByteArray& b)
{
    QByteArray r;
    for (char c : b) {
        if (escapavel(uchar(c)))
            r += ESC;
        r += c;
    }
    return r;
}

// Adds the bytes as unsigned values and writes the sum in upper-case hexadecimal, padded on the
// left but not cut. FF, FF and 02 add up to 200, which is "0200" with four digits.
QByteArray TProtocoloEpsonSimulado::CheckSum(const QByteArray& b, int MinDigitos)
{
    qint64 soma = 0;
    for (char c : b)
        soma += uchar(c);
    return QByteArray::number(soma, 16).toUpper().rightJustified(MinDigitos, '0');
}

// Builds STX, sequence, the two status words, the command, the return code and the fields, then
// ETX and the checksum. The FS after the return code and the one before the first field leave an
// empty field between them.
QByteArray TProtocoloEpsonSimulado::Quadro(int Sequencia, const TResposta& r, const QByteArray& Comando)
{
    // Words go high byte first and are escaped after splitting: return 0304 is sent as 1B 03 04,
    // because 03 would otherwise read as ETX.
    auto palavra = [](int v) { return Escapar(QByteArray(1, char((v >> 8) & 0xFF)) + char(v & 0xFF)); };
    QByteArray q;
    q += STX;
    q += char(Sequencia);
    q += palavra(r.StatusImpressora) + FS + palavra(r.StatusFiscal) + FS + Escapar(Comando) + FS +
         palavra(r.Retorno) + FS;
    for (const QByteArray& c : r.Campos)
        q += FS + Escapar(c);
    q += ETX;
    // The sum covers STX to ETX inclusive, and only its last four digits are sent.
    return q + CheckSum(q).right(4);
}

// Takes at most one command from the front of the buffer. With an incomplete frame it returns
// nullopt and leaves the frame in place, so it can be called again when more bytes arrive.
std::optional<IProtocoloImpressoraSimulada::Comando> TProtocoloEpsonSimulado::Extrair(QByteArray& recebido)
{
    while (!recebido.isEmpty() && recebido[0] != STX) {
        const char c = recebido[0];
        recebido.remove(0, 1);
        // Bytes ahead of STX are dropped as noise, except NAK, which is the program's request to
        // hear the last answer again and becomes a command of its own.
        if (c == NAK) {
            Comando k;
            k.comando = QByteArray(1, NAK);
            k.quadro = k.comando;
            return k;
        }
    }
    if (recebido.isEmpty())
        return std::nullopt;
    qsizetype fim = -1;
    for (qsizetype i = 1; i < recebido.size(); ++i) {
        // The byte after an ESC is data, so it is skipped and an escaped ETX does not end the
        // frame.
        if (recebido[i] == ESC) {
            ++i;
            continue;
        }
        if (recebido[i] == ETX) {
            fim = i;
            break;
        }
    }
    if (fim < 0)
        return std::nullopt;
    // The expected sum also fixes how many digits to wait for, since CheckSum may give more than
    // four for a long frame.
    const QByteArray soma = CheckSum(recebido.left(fim + 1));
    if (recebido.size() < fim + 1 + soma.size())
        return std::nullopt;
    Comando k;
    k.quadro = recebido.left(fim + 1 + soma.size());
    k.valido = recebido.mid(fim + 1, soma.size()).toUpper() == soma;
    recebido.remove(0, k.quadro.size());
    Sequencia = uchar(k.quadro[1]);
    // A frame with a wrong checksum is removed from the buffer but leaves m_quadro empty, so
    // Responder does not treat it as a repetition.
    m_quadro = k.valido ? k.quadro : QByteArray();
    QList<QByteArray> campos;
    QByteArray atual;
    // The fields start after STX and the sequence byte. ESC is removed and the next byte taken
    // literally, while an unescaped FS closes a field.
    for (qsizetype i = 2; i < fim; ++i) {
        const char c = k.quadro[i];
        if (c == ESC && i + 1 < fim) {
            atual += k.quadro[++i];
        } else if (c == FS) {
            campos << atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    campos << atual;
    CodigoComando = campos.value(0);
    // The first two fields are binary and become hexadecimal, the rest stay as text. Bytes 0A 02
    // (the 02 escaped) and 00 04 give "0A02|0004", the form Executar compares with.
    k.comando = hex(campos.value(0)) + '|' + hex(campos.value(1));
    for (int i = 2; i < campos.size(); ++i)
        k.comando += '|' + campos[i];
    return k;
}

std::vector<IProtocoloImpressoraSimulada::Trecho> TProtocoloEpsonSimulado::Responder(const QByteArray& comando,
                                                                                     TEstadoImpressoraSimulada& e)
{
    if (comando == QByteArray(1, NAK))
        return {{m_ultima, 0}};
    // The same frame again (same sequence) as the last one the printer took: the program did not hear the answer;
    // it gets it again, the command is not done twice. A frame lost on its way was never taken.
    const bool repetido = !m_quadro.isEmpty() && m_quadro == m_ultimoQuadro;
    m_ultimoQuadro = m_quadro;
    if (!repetido)
        m_ultima = Quadro(Sequencia, Executar(comando, e), CodigoComando);
    return {{QByteArray(1, ACK) + m_ultima, e.ImpressaoMs}};
}

// Only QuadroErrado is made here; the other forms come from the base class. It starts from a good
// answer and gives nullopt when Base is too short or does not begin with ACK and STX.
std::optional<QByteArray> TProtocoloEpsonSimulado::Moldar(TFormaLixo Forma, const QByteArray& comando,
                                                          const QByteArray& Base, bool Feito, std::mt19937& g)
{
    if (Forma != TFormaLixo::QuadroErrado)
        return IProtocoloImpressoraSimulada::Moldar(Forma, comando, Base, Feito, g);
    if (Base.size() < 8 || Base[0] != ACK || Base[1] != STX)
        return std::nullopt;
    QByteArray q = Base.mid(1);
    if (std::bernoulli_distribution(0.5)(g)) {
        // The answer gets the previous sequence with a recomputed checksum, so only the sequence
        // is wrong: 85 becomes 84, and 81 or less wraps to FF.
        const quint8 s = quint8(q[1]);
        q[1] = char(s <= 0x81 ? 0xFF : s - 1);
        q = q.left(q.size() - 4) + CheckSum(q.left(q.size() - 4)).right(4);
    } else {
        // The last checksum digit is changed to one that is sure to differ: '0' becomes '1', any
        // other becomes '0'.
        q[q.size() - 1] = q[q.size() - 1] == '0' ? '1' : '0';
    }
    return QByteArray(1, ACK) + q;
}

// Reads "status|status|return|fields", the first three in hexadecimal; a missing or unreadable one
// counts as 0. The sequence and command code are those of the last extracted frame, and the answer
// is stored so that a NAK repeats it.
QByteArray TProtocoloEpsonSimulado::Enquadrar(const QByteArray& dados)
{
    const QList<QByteArray> f = dados.split('|');
    TResposta r;
    r.StatusImpressora = f.value(0).toInt(nullptr, 16);
    r.StatusFiscal = f.value(1).toInt(nullptr, 16);
    r.Retorno = f.value(2).toInt(nullptr, 16);
    r.Campos = f.mid(3);
    m_ultima = Quadro(Sequencia, r, CodigoComando);
    return QByteArray(1, ACK) + m_ultima;
}

// Compares the command code with one case after another; the first match returns. Refusals come
// before changes to the state, so a refused command leaves the documents and counters as they
// were.
TProtocoloEpsonSimulado::TResposta TProtocoloEpsonSimulado::Executar(const QByteArray& comando,
                                                                     TEstadoImpressoraSimulada& e)
{
    const QList<QByteArray> f = comando.split('|');
    const QByteArray c = f.value(0), x = f.value(1);
    // Numbers the fields after the code and the extension from 0. A missing field is empty and
    // converts to 0.
    auto p = [&f](int i) { return f.value(i + 2); };
    TResposta r;
    auto documento = [&] {
        switch (e.Estado) {
        case 'V':
        case 'P': return 0x0001;
        case 'N': return 0x0008;
        case 'R': return 0x0002;
        default: return 0;
        }
    };
    // The status words are taken from the state at the moment of the call, so a case has to set
    // e.Estado before it calls fim or campos.
    auto fim = [&](int retorno = 0) {
        r.Retorno = retorno;
        r.StatusFiscal = 0xC000 | documento();
        r.StatusImpressora = (e.PoucoPapel ? 1 : 0) | (Cheque ? 0x60 : 0);
        return r;
    };
    auto campos = [&](std::initializer_list<QByteArray> l) {
        r.Campos = QList<QByteArray>(l);
        return fim();
    };
    const QDateTime agora = e.Agora();
    // Without paper the printing commands are refused here, ahead of their own cases, so none of
    // them moves a counter.
    const bool imprime = c.startsWith("0A") || c.startsWith("0E") || c == "0801" || c == "0802";
    if (imprime && e.SemPapel)
        return fim(0x0304);
    if (c == "0001" || c == "0707" || c == "0701" || c == "0702" || c == "0A20" || c == "0A23" || c == "EE18" ||
        c == "EE1A" || c == "EE12" || c == "0721" || c == "0722")
        return fim();
    if (c == "0A22") {
        e.Impresso << QString::fromLatin1(f.mid(2).join('\n')).trimmed();
        return fim();
    }
    if (c == "EE10") {
        e.Impresso << QStringLiteral("CHEQUE ") + QString::fromLatin1(p(1) + ' ' + p(2));
        return fim();
    }
    if (c == "0724")
        return campos({"<00000000<0000000000>000000000000:"});
    if (c == "0905")
        return campos({QByteArray::number(Colunas)});
    if (c == "0585")
        return campos({"3", "2"});
    if (c == "090A") {
        QList<QByteArray> l(15, "N");
        l[4] = Cheque ? "S" : "N";
        l[14] = CMC7 ? "S" : "N";
        r.Campos = l;
        return fim();
    }
    if (c == "0402")
        return campos({e.NumSerie.toLatin1(), e.NumSerie.toLatin1() + "MFD", "EPSON", SubModelo, "", Versao, "", "",
                       "01072025"});
    if (c == "0507")
        return campos({"LOJA SIMULADA", "", "", "", "", e.CNPJ.toLatin1(), e.IE.toLatin1(), "IM123", "001",
                       "Loja 0001", "", Operador.toLatin1()});
    if (c == "0502")
        return campos({agora.toString(u"ddMMyyyy").toLatin1(), agora.toString(u"hhmmss").toLatin1()});
    if (c == "0810")
        return campos({e.Estado == 'B' ? "2" : e.Estado == 'Z' ? "4" : e.Estado == 'X' ? "3" : "1"});
    if (c == "0A03" || c == "0E03") {
        if (documento() == 0)
            return fim(0x0102);
        return campos({centavos(e.Subtotal)});
    }
    if (c == "0A0A" || c == "0E0B") {
        if (documento() == 0)
            return fim(0x0102);
        QList<QByteArray> l(11, "0");
        // What is left to pay does not go below zero: 50.00 paid on 42.00 gives "0", and the
        // change is reported by the payment itself.
        l[0] = centavos(std::max(e.Subtotal - e.TotalPago, 0.0));
        l[2] = centavos(e.TotalPago);
        l[10] = e.Estado == 'P' ? "2" : "1";
        r.Campos = l;
        return fim();
    }
    if (c == "0906") {
        QList<QByteArray> l(21, "0");
        l[0] = centavos(e.GrandeTotal);
        l[1] = centavos(e.VendaBruta);
        r.Campos = l;
        return fim();
    }
    if (c == "0907") {
        QList<QByteArray> l(13, "0");
        l[0] = QByteArray::number(e.COO).rightJustified(6, '0');
        l[1] = QByteArray::number(e.CRZ).rightJustified(4, '0');
        l[2] = QByteArray::number(e.CRO).rightJustified(4, '0');
        l[7] = QByteArray::number(e.CCF).rightJustified(6, '0');
        // Each linked receipt advances the COO and VinculadosPendentes together, so the difference
        // leads back to the coupon: coupon 100 with receipts 101 and 102 gives 102 - 2 = 100.
        l[12] = QByteArray::number(e.COO - VinculadosPendentes);
        r.Campos = l;
        return fim();
    }
    if (c == "080A") {
        const QDateTime z = e.DataUltimaZ;
        return campos({e.Dia().toString(u"ddMMyyyy").toLatin1(), "000000",
                       z.isValid() ? z.toString(u"ddMMyyyy").toLatin1() : "00000000",
                       z.isValid() ? z.toString(u"hhmmss").toLatin1() : "000000", "000001", "", "", "0800"});
    }
    if (c == "0903")
        return campos({QByteArray::number(e.Itens)});
    if (c == "0908")
        return campos({QByteArray::number(UltimoDocumento)});
    if (c == "0542") {
        // Each rate yields three fields: type and index in the order opposite to the stored one,
        // the rate in hundredths and its total in cents. "01T18.00" gives "T01" and "1800".
        for (const QString& a : e.Aliquotas.split(u';', Qt::SkipEmptyParts)) {
            const QByteArray indice = a.mid(2, 1).toLatin1() + a.left(2).toLatin1();
            r.Campos << indice << centavos(a.mid(3).toDouble()) << centavos(e.Totais[a.left(2)]);
        }
        return fim();
    }
    if (c == "0540") {
        // The new index is the number of rates present plus one. The rate arrives in hundredths,
        // so "700" is stored as "07.00"; the separator in front is harmless because empty parts
        // are skipped on reading.
        const int n = int(e.Aliquotas.split(u';', Qt::SkipEmptyParts).size()) + 1;
        e.Aliquotas += QStringLiteral(";%1%2%3")
                           .arg(n, 2, 10, QLatin1Char('0'))
                           .arg(x == "0001" ? u'S' : u'T')
                           .arg(p(0).toDouble() / 100, 5, 'f', 2, QLatin1Char('0'));
        return fim();
    }
    if (c == "0901")
        return campos({QByteArray::number(x == "0002" ? e.Relatorios.size() : e.Formas.size())});
    if (c == "050D") {
        const int n = p(0).toInt();
        if (n < 1 || n > e.Formas.size() || e.Formas[n - 1].isEmpty())
            return fim(0x090C);
        return campos({e.Formas[n - 1].toLatin1(), n > 1 ? "S" : "N"});
    }
    if (c == "050C") {
        const int n = p(0).toInt();
        // Positions count from 1 and the list grows to reach n. Writing form 5 into a list of two
        // leaves 3 and 4 empty, and 050D then refuses those two.
        while (e.Formas.size() < n)
            e.Formas << QString();
        e.Formas[n - 1] = QString::fromLatin1(p(1));
        return fim();
    }
    if (c == "0902") {
        const int n = p(0).toInt();
        if (x == "0001") {
            if (n < 1 || n > e.CNFs.size())
                return fim(0x0701);
            return campos({e.CNFs[n - 1].toLatin1(), "0", "0"});
        }
        if (x == "0002")
            return campos({e.Relatorios.value(n - 1).toLatin1(), "0"});
        // The total is looked up under "FP" and the plain number, the key the payment command
        // builds from its first field. Both must write the index alike: "FP2", not "FP02".
        return campos({e.Formas.value(n - 1).toLatin1(), centavos(e.Totais[QStringLiteral("FP%1").arg(n)])});
    }
    if (c == "0570") {
        e.Relatorios << QString::fromLatin1(p(0)).trimmed();
        return fim();
    }
    if (c == "0572") {
        e.CNFs << QString::fromLatin1(p(0));
        return fim();
    }
    if (c == "0550") {
        Operador = QString::fromLatin1(p(0));
        return fim();
    }
    if (c == "0551")
        return campos({Operador.toLatin1()});
    if (c == "0708" || c == "0513")
        return campos({c == "0513" ? "S" : "N"});
    if (c == "0511")
        return campos({HorarioVerao ? "S" : "N"});
    if (c == "0510") {
        HorarioVerao = !HorarioVerao;
        return fim();
    }
    if (c == "0210") {
        e.Estado = 'L';
        e.DescartarCupom();
        return fim();
    }
    if (c == "0A01") {
        if (e.Estado != 'L')
            return fim(0x0A02);
        e.Estado = 'V';
        ++e.COO;
        ++e.CCF;
        // Linked receipts belong to the coupon before, so a new one starts with none pending.
        VinculadosPendentes = 0;
        e.Itens = 0;
        e.Subtotal = e.TotalPago = 0;
        return fim();
    }
    if (c == "0A02" || c == "0A12") {
        if (e.Estado != 'V')
            return fim(0x0A01);
        // Quantity comes in thousandths and price in cents: "1333" and "333" are 1.333 x 3.33 =
        // 4.43889, rounded to a total of 4.44.
        const double qtd = p(2).toDouble() / 1000, preco = p(4).toDouble() / 100;
        const double total = std::round(qtd * preco * 100) / 100;
        e.Subtotal += total;
        ++e.Itens;
        e.MemorizarItem(QString::fromLatin1(p(5)), qtd, total, QString::fromLatin1(p(0)));
        // Remembered because a percentage discount or increase is worked out on this total.
        m_ultimoItem = total;
        return campos({QByteArray::number(e.Itens)});
    }
    if (c == "0A04" || c == "0A07") {
        if (e.Estado != 'V' && e.Estado != 'P')
            return fim(0x0A01);
        const bool acrescimo = x == "0001" || x == "0005" || x == "0007" || x == "0011";
        const bool percentual = x == "0000" || x == "0001";
        // 0A07 names the item in its first field, so its value is in the second; 0A04 has the
        // value first.
        const double v = (c == "0A07" ? p(1) : p(0)).toDouble() / 100;
        // A percentage falls on the last item.
        const double valor = percentual ? std::round(m_ultimoItem * v) / 100 : v;
        e.Subtotal += acrescimo ? valor : -valor;
        // Anything but the subtotal's discount or increase lies on an item: the last one, or the one named.
        if (!(c == "0A04" && (x == "0006" || x == "0007"))) {
            // Item number 0 or none means the last item. The memory takes a discount as positive
            // and an increase as negative, the reverse of the sign applied to the subtotal.
            const int item = c == "0A07" && p(0).toInt() > 0 ? p(0).toInt() : e.Itens;
            e.DescontarItemMemoria(item, acrescimo ? -valor : valor);
        }
        return campos({centavos(e.Subtotal)});
    }
    if (c == "0A05") {
        if (e.Estado != 'V' && e.Estado != 'P')
            return fim(0x0A01);
        // The first payment moves the coupon to P, after which 0A02 and 0A12 sell no more items;
        // further payments are still accepted.
        e.Estado = 'P';
        e.TotalPago += p(1).toDouble() / 100;
        e.Totais[QStringLiteral("FP%1").arg(QString::fromLatin1(p(0)))] += p(1).toDouble() / 100;
        // Answers with what is missing and with the change, one of them zero: 50.00 on 42.00 gives
        // "0" and "800".
        return campos({centavos(std::max(e.Subtotal - e.TotalPago, 0.0)),
                       centavos(std::max(e.TotalPago - e.Subtotal, 0.0))});
    }
    if (c == "0A06") {
        // The margin of 0.001 is far below one cent and absorbs rounding in sums of doubles: 0.1 +
        // 0.2 is slightly more than 0.3, and an exact payment would otherwise be refused.
        if (e.Estado != 'P' || e.TotalPago + 0.001 < e.Subtotal)
            return fim(0x0905);
        e.Estado = 'L';
        ++e.CuponsFechados;
        e.GrandeTotal += e.Subtotal;
        e.VendaBruta += e.Subtotal;
        e.MemorizarCupom(e.Subtotal);
        UltimoDocumento = 1;
        // From here the coupon can be cancelled once, until a Z or that cancellation clears the
        // flag.
        m_cancelavel = true;
        e.Impresso << QStringLiteral("CUPOM %1").arg(e.COO);
        return campos({QByteArray::number(e.CCF), centavos(e.TotalPago), centavos(e.TotalPago - e.Subtotal)});
    }
    if (c == "0A18") {
        if (x == "0008") {
            if (e.Estado == 'V' || e.Estado == 'P') {
                e.DescartarCupom();
            } else if (e.Estado == 'L' && m_cancelavel && VinculadosPendentes > 0) {
                return fim(0x0A15);
            } else if (e.Estado == 'L' && m_cancelavel) {
                e.CancelarUltimoCupom();
                // Cancelling a closed coupon is a document of its own and takes a COO, while
                // discarding an open one does not.
                ++e.COO;
            } else {
                return fim(0x0A13);
            }
            // Cleared for both kinds of cancellation, so a repeated request ends in 0A13 instead
            // of cancelling an earlier coupon.
            m_cancelavel = false;
            const double cancelado = e.Subtotal;
            e.Estado = 'L';
            UltimoDocumento = 23;
            return campos({"0", centavos(cancelado)});
        }
        if (x == "0004") {
            // The item leaves the subtotal; one cancelled already is refused.
            if (e.Estado != 'V')
                return fim(0x0A01);
            const std::optional<double> v = e.CancelarItemMemoria(p(0).toInt());
            if (!v)
                return fim(0x0A05);
            e.Subtotal -= *v;
            return campos({centavos(e.Subtotal), centavos(*v)});
        }
        if (x == "0000" || x == "0001") {
            // An item's discount or increase given back.
            if (e.Estado != 'V')
                return fim(0x0A01);
            const std::optional<double> d = e.CancelarDescontoItemMemoria(p(0).toInt());
            if (!d)
                return fim(0x0A25);
            // The amount is signed: a discount comes back positive and raises the subtotal, an
            // increase negative and lowers it. The answer shows its absolute value.
            e.Subtotal += *d;
            return campos({centavos(e.Subtotal), centavos(std::abs(*d))});
        }
        return campos({centavos(e.Subtotal), "0"});
    }
    if (c == "0E01") {
        if (e.Estado != 'L')
            return fim(0x0E03);
        // Extension 0004 opens a management report, any other a non-fiscal receipt. Both advance
        // the COO but not the CCF, which counts coupons.
        e.Estado = x == "0004" ? 'R' : 'N';
        ++e.COO;
        e.Subtotal = e.TotalPago = 0;
        UltimoDocumento = x == "0004" ? 14 : 24;
        e.AbrirDocumentoMemoria(x == "0004" ? 'G' : 'N');
        return fim();
    }
    if (c == "0E30") {
        if (e.Estado != 'L')
            return fim(0x0102);
        e.Estado = 'R';
        ++e.COO;
        UltimoDocumento = x == "0001" ? 28 : 27;
        if (x == "0001") {
            // A reversal: its own document, outside the memory of documents; counted.
            if (VinculadosPendentes > 0)
                --VinculadosPendentes;
            ++e.Contadores[QStringLiteral("ESTORNOS CCD")];
        } else {
            // The last coupon cannot be cancelled while its linked receipt stands.
            ++VinculadosPendentes;
            e.AbrirDocumentoMemoria('V');
        }
        return fim();
    }
    if (c == "0E02") {
        if (e.Estado != 'R')
            return fim(0x0E02);
        e.Impresso << QString::fromLatin1(p(0));
        // A reversal is in state R without an open document in memory, so its lines are printed
        // but not stored.
        if (auto* d = e.DocumentoAbertoMemoria())
            d->Linhas << QString::fromLatin1(p(0));
        return fim();
    }
    if (c == "0E06") {
        if (e.Estado != 'R' && e.Estado != 'N')
            return fim(0x0E02);
        // Only a non-fiscal receipt has to be paid in full before closing; a report carries no
        // payment.
        if (e.Estado == 'N' && e.TotalPago + 0.001 < e.Subtotal)
            return fim(0x0905);
        e.Estado = 'L';
        e.FecharDocumentoMemoria();
        return fim();
    }
    if (c == "0E15" || c == "0E1A" || c == "0E16") {
        if (e.Estado != 'N')
            return fim(0x0E02);
        const double v = p(1).toDouble() / 100;
        auto* d = e.DocumentoAbertoMemoria();
        if (c == "0E15") {
            e.Subtotal += v;
            // The withdrawal's and the supply's kinds by their names, any other by its index.
            const int n = p(0).toInt();
            const QString nome = n >= 1 && n <= e.CNFs.size() ? e.CNFs[n - 1].toUpper() : QString();
            const QString item = nome == u"SANGRIA"                                      ? QStringLiteral("SANGRIA")
                                 : nome == u"SUPRIMENTO" || nome == u"FUNDO DE TROCO" ? QStringLiteral("SUPRIMENTO")
                                                                                        : QString::fromLatin1(p(0));
            if (d)
                d->Itens.push_back({item, v});
        } else if (c == "0E1A") {
            e.TotalPago += v;
            if (d)
                d->Pago += v;
        } else {
            // An adjustment sends its value in the first field, unlike the item and the payment,
            // which send a code there. Extension 0007 adds, any other subtracts.
            const double valor = p(0).toDouble() / 100;
            e.Subtotal += x == "0007" ? valor : -valor;
        }
        return campos({centavos(e.Subtotal), "0"});
    }
    if (c == "0E18") {
        if (e.Estado != 'N')
            return fim(0x0E02);
        if (x == "0004") {
            const int n = p(0).toInt();
            auto* d = e.DocumentoAbertoMemoria();
            // Items count from 1, and erasing one moves the following ones down, so after item 1
            // is cancelled the former item 2 answers to 1.
            if (!d || n < 1 || n > int(d->Itens.size()))
                return fim(0x0E17);
            e.Subtotal -= d->Itens[size_t(n - 1)].second;
            d->Itens.erase(d->Itens.begin() + (n - 1));
            return campos({centavos(e.Subtotal), "0"});
        }
        e.Estado = 'L';
        e.FecharDocumentoMemoria(true);
        return campos({"0", centavos(e.Subtotal)});
    }
    if (c == "0802" || c == "0805") {
        // These two extensions return the reading's text in blocks and leave the COO and the state
        // alone; the rest print it.
        if (x == "0001")
            return campos({"", "S", "LEITURA X", "BLOCO 1"});
        if (x == "0003")
            return campos({"", "N", "BLOCO 2"});
        ++e.COO;
        // The printed reading is what releases a printer waiting for its X; other states are kept.
        if (e.Estado == 'X')
            e.Estado = 'L';
        UltimoDocumento = 3;
        return fim();
    }
    if (c == "0801") {
        if (e.Estado == 'V' || e.Estado == 'P')
            return fim(0x0102);
        // Checked before the counters move, so a Z refused for its date can be sent again and
        // still counts once.
        if (x == "0001" && RecusaDataZ)
            return fim(0x0503);
        ++e.CRZ;
        ++e.COO;
        // The day is closed and the printer stays in B, from which coupons and receipts are
        // refused because they require L.
        e.Estado = 'B';
        e.DataUltimaZ = agora;
        e.MemorizarReducaoZ();
        // A coupon from before the Z can no longer be cancelled.
        m_cancelavel = false;
        UltimoDocumento = 2;
        return fim();
    }
    if (c == "090D") {
        if (x == "0001")
            return campos({"500", "0"});
        QList<QByteArray> l(25, "0");
        l[0] = QByteArray::number(e.CRZ);
        l[1] = QByteArray::number(e.COO);
        l[2] = QByteArray::number(e.CRO);
        l[3] = centavos(e.VendaBruta);
        // Before the first Z there is no stored date, so the present moment stands in and the
        // fields still hold a valid date.
        const QDateTime z = e.DataUltimaZ.isValid() ? e.DataUltimaZ : agora;
        l[22] = z.toString(u"ddMMyyyy").toLatin1();
        l[23] = z.toString(u"hhmmss").toLatin1();
        l[24] = centavos(e.GrandeTotal);
        l << "1800" << centavos(e.VendaBruta);
        r.Campos = l;
        return fim();
    }
    if (c == "0910") {
        // The order of these tests matters: the printed extensions and the first text block are
        // picked out before the general "000" prefix below would take them.
        if (x == "0008" || x == "0009" || x == "000A" || x == "000B")
            return campos({"MEMORIA FISCAL", "BLOCO 1", "S"});
        if (x == "0000" || x == "0001" || x == "0002" || x == "0003") {
            // The fiscal memory's reading printed: a document of its own.
            e.MemorizarLeituraMemoriaFiscal();
            return fim();
        }
        if (x.startsWith("000"))
            return campos({"BLOCO 2", "N"});
        return fim();
    }
    // An unknown command gets an error code instead of silent success, so a test notices when the
    // program sends something the simulation does not handle.
    return fim(0x0202);
}

} // namespace tavoren::test
