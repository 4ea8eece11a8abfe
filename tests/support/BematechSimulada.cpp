/*
 * Plays the printer's side of the serial protocol. Extrair cuts one frame out of the received
 * bytes and checks it by rebuilding it with Quadro; Responder decodes the command, checks it
 * against the printer's state, changes that state and lays out the answer from a Saida filled on
 * the way. Totals, counters and the open document live in the TEstadoImpressoraSimulada passed in,
 * while this object keeps the model's options and the time until which it is printing. The state
 * letter decides what is accepted: 'L' idle, 'V' selling, 'P' paying, 'N' non-fiscal document, 'R'
 * report, 'B' after the Z.
 */
#include "BematechSimulada.h"

#include <chrono>
#include <cmath>

namespace tavoren::test {

namespace {

constexpr char STX = 2, ETX = 3, ESC = 27, FS = 28;

// Read from the steady clock, so a change of the computer's time neither shortens nor prolongs a
// simulated printing. The value is good just for comparing with another of its kind.
qint64 agoraMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Rounds instead of truncating, because a double often falls just below the cent: 1.15 * 100 gives
// 114.99999999999999, which has to become 115.
qint64 cent(double v)
{
    return std::llround(v * 100);
}

// Decimal digits packed two to a byte, high nibble first.
QByteArray empacotar(const QByteArray& digitos)
{
    QByteArray r;
    // "1234" becomes the bytes 0x12 0x34. The input must be ASCII digits in an even number: an odd
    // last digit is left out.
    for (int i = 0; i + 1 < digitos.size(); i += 2)
        r += char(((digitos[i] - '0') << 4) | (digitos[i + 1] - '0'));
    return r;
}

// Fills with zeros on the left and keeps the rightmost digits when the value is too long:
// bcd(1234, 3) is 00 12 34 and bcd(123456, 2) is 34 56. The value must not be negative, since the
// minus sign would be packed as if it were a digit.
QByteArray bcd(qint64 v, int bytes)
{
    return empacotar(QByteArray::number(v).rightJustified(2 * bytes, '0').right(2 * bytes));
}

// Exactly n bytes, filled with blanks or cut; Latin-1 has one byte to a character, so fixed
// positions in the answers hold with accents too.
QByteArray texto(const QString& t, int n)
{
    return t.toLatin1().leftJustified(n, ' ', true);
}

// A run of BCD digits numbered from 1, filled field by field.
struct Digitos {
    // One ASCII digit to a position until bytes() packs them in pairs, so digits 3 and 4 end up in
    // the second byte.
    QByteArray d;
    explicit Digitos(int bytes) : d(2 * bytes, '0') {}
    // Both ends are included. por(3, 6, 12) writes "0012", and a value too long for its field
    // loses its high digits, so the fields after it never shift.
    void por(int de, int ate, qint64 v) { d.replace(de - 1, ate - de + 1, QByteArray::number(v).rightJustified(ate - de + 1, '0').right(ate - de + 1)); }
    QByteArray bytes() const { return empacotar(d); }
};

struct Aliquota {
    QByteArray indice;
    bool iss;
    double valor;
};

QList<Aliquota> aliquotas(const TEstadoImpressoraSimulada& e)
{
    QList<Aliquota> r;
    // An entry is two digits of index, 'T' or 'S' and the percentage: "01T18.00" gives index "01",
    // not ISS, 18.00. Command 7 writes entries in this same form, so the two must change together.
    for (const QString& a : e.Aliquotas.split(u';', Qt::SkipEmptyParts))
        r.push_back({a.left(2).toLatin1(), a[2] == u'S', a.mid(3).toDouble()});
    return r;
}

// Gives the bytes a register's answer takes. Responder fills or cuts the data to this width, so a
// wrong number here moves the status bytes that follow them.
int largura(int r, bool& raw)
{
    raw = false;
    switch (r) {
    case 0: raw = true; return 15;
    case 2: raw = true; return 33;
    case 3: return 9;
    case 4: case 5: case 22: case 30: case 66: return 7;
    case 7: case 27: case 41: case 54: case 55: case 56: return 3;
    case 13: raw = true; return 186;
    case 17: case 28: case 65: case 76: raw = true; return 1;
    case 29: raw = true; return 2;
    case 23: case 26: case 72: return 6;
    case 32: raw = true; return 1925;
    case 33: raw = true; return 1550;
    case 40: case 42: case 43: case 44: case 58: raw = true; return 20;
    case 47: return 60;
    case 49: raw = true; return 620;
    case 51: raw = true; return 570;
    case 60: raw = true; return 42;
    default: return 2;
    }
}

// What a command did: its data, whether they are of variable length, its status and whether it prints.
struct Saida {
    QByteArray dados;
    // Fixed data are filled with NULs or cut to this many bytes at the end of Responder, so a
    // command that sets `dados` and leaves this at 0 sends none of them. It is ignored when
    // `variavel` is set.
    int tamanho = 0;
    bool variavel = false;
    quint8 st1 = 0, st2 = 0;
    int st3 = 0;
    bool imprime = false;
};

} // namespace

// STX, length, command and checksum, both numbers low byte first; the length counts the command
// and the two bytes of checksum. For ESC 19 the sum is 27 + 19 = 46 and the length 4, so the frame
// is 02 04 00 1B 13 2E 00.
QByteArray TProtocoloBematechSimulado::Quadro(const QByteArray& c)
{
    int soma = 0;
    // The cast makes bytes above 127 add to the sum; where char is signed they would subtract from
    // it.
    for (char b : c)
        soma += quint8(b);
    const int n = int(c.size()) + 2;
    return QByteArray(1, STX) + char(n % 256) + char(n / 256) + c + char(soma % 256) + char((soma / 256) % 256);
}

// The position in these lists is the number used by the commands: RECEBIMENTO is non-fiscal total
// 01 and GERAL is report 1.
void TProtocoloBematechSimulado::Iniciar(TEstadoImpressoraSimulada& e)
{
    e.NumSerie = QStringLiteral("BE0912345678");
    e.CNFs = {QStringLiteral("RECEBIMENTO")};
    e.Relatorios = {QStringLiteral("GERAL")};
}

// Takes at most one frame out of `recebido`. An incomplete frame stays in the buffer from its STX
// on, so the caller can append what arrives next and call again.
std::optional<IProtocoloImpressoraSimulada::Comando> TProtocoloBematechSimulado::Extrair(QByteArray& recebido)
{
    // Bytes before the STX are noise between frames and are dropped; without an STX nothing in the
    // buffer can begin a frame.
    const qsizetype inicio = recebido.indexOf(STX);
    if (inicio < 0) {
        recebido.clear();
        return std::nullopt;
    }
    recebido.remove(0, inicio);
    if (recebido.size() < 3)
        return std::nullopt;
    // The low byte comes first: 04 01 means 4 + 256 = 260 bytes after the three of the header.
    const int n = quint8(recebido[1]) + 256 * quint8(recebido[2]);
    if (recebido.size() < 3 + n)
        return std::nullopt;
    Comando c;
    c.quadro = recebido.left(3 + n);
    c.comando = recebido.mid(3, n - 2);
    recebido.remove(0, 3 + n);
    // Rebuilding the frame checks the checksum in one comparison, and n >= 3 asks for at least one
    // byte of command. A bad frame has already left the buffer by now, so it cannot hold up the
    // next one.
    c.valido = n >= 3 && Quadro(c.comando) == c.quadro;
    return c;
}

std::vector<IProtocoloImpressoraSimulada::Trecho> TProtocoloBematechSimulado::Responder(const QByteArray& comando,
                                                                                         TEstadoImpressoraSimulada& e)
{
    // An empty command gets prefix 0 and is refused like an unknown one. FS commands exist just
    // where Estendido is set.
    const char prefixo = comando.isEmpty() ? 0 : comando[0];
    if ((prefixo == FS && !Estendido) || (prefixo != FS && prefixo != ESC))
        return {{Recusar(), 0}};
    // The older printers' totalizers read is the bare ESC.
    const QByteArray c = comando.size() == 1 ? QByteArray(1, ESC) : comando.mid(1);
    // From here on c[0] is the command's code and its parameters begin at c[1]; the positions
    // below count from the code, not from the prefix. FS and ESC are no longer told apart.
    const quint8 k = quint8(c[0]);
    const bool imprimindo = agoraMs() < m_imprimindoAte;
    // While a document prints, the status query gets a bare ACK without status bytes. Other
    // commands are carried out without waiting.
    if (k == 19 && imprimindo)
        return {{QByteArray(1, char(Ack)), 0}};

    Saida s;
    const QList<Aliquota> taxas = aliquotas(e);
    // A refusal: the code of extended status, or the ST1 and ST2 bits of the older printers.
    auto recusar = [&](int codigo, quint8 st1, quint8 st2 = 0) {
        // Older printers have no extended status, so their refusals show in the ST1 and ST2 bits
        // alone.
        s.st3 = Estendido ? codigo : 0;
        s.st1 = st1;
        s.st2 = st2;
        // Guarantees that a refusal given without bits still counts as an error on the older
        // printers.
        if (!st1 && !st2)
            s.st1 = 0x01;
    };
    // A fiscal coupon is open while selling or paying. Reports ('R') and non-fiscal documents
    // ('N') do not count.
    auto aberto = [&] { return e.Estado == 'V' || e.Estado == 'P'; };
    auto soma = [&](const QString& chave, double v) { e.Totais[chave] += v; };
    auto conta = [&](const QString& chave) { ++e.Contadores[chave]; };
    // The fixed codes hold without registration; a numbered index must be among the registered
    // rates. The list was read before the command ran, so a rate added by command 7 can be used
    // from the next command on.
    auto taxaValida = [&](const QByteArray& a) {
        if (a == "FF" || a == "II" || a == "NN" || a == "SF" || a == "SI" || a == "SN")
            return true;
        for (const Aliquota& t : taxas)
            if (t.indice == a)
                return true;
        return false;
    };
    auto vender = [&](const QByteArray& taxa, double qtd, double preco, double desconto, double acrescimo,
                      const QByteArray& codigo = {}) {
        // Leaves state 'V' alone: once paying has begun, no more items are taken.
        if (!aberto() || e.Estado == 'P')
            return recusar(8, 0, 0x01);
        if (!taxaValida(taxa))
            return recusar(14, 0, 0x10);
        // The product is rounded to the cent before the discount and the increase: 0.333 * 9.99 =
        // 3.32667 counts as 3.33, and with 0.33 of discount the item is worth 3.00.
        const double total = std::round(qtd * preco * 100) / 100 - desconto + acrescimo;
        ++e.Itens;
        e.Subtotal += total;
        soma(QString::fromLatin1(taxa), total);
        soma(QStringLiteral("DESCONTOS"), desconto);
        soma(QStringLiteral("ACRESCIMOS"), acrescimo);
        // This key is what the commands that cancel or discount an item look up by its number;
        // without it the item does not exist for them.
        e.Totais[QStringLiteral("ITEM%1").arg(e.Itens)] = total;
        e.Totais[QStringLiteral("TAXAITEM%1").arg(e.Itens)] = taxa.toInt();
        e.MemorizarItem(QString::fromLatin1(taxa), qtd, total, QString::fromLatin1(codigo));
        // One signed figure for both: 1.00 of discount with 3.00 of increase is kept as -2.00. It
        // has to follow MemorizarItem, as it writes to the last item of the coupon.
        e.ItensCupom.back().Desconto = std::round((desconto - acrescimo) * 100) / 100;
        e.Impresso << QStringLiteral("ITEM %1 %2").arg(QString::fromLatin1(taxa)).arg(total, 0, 'f', 2);
    };
    // Takes the next document number. A `memoria` of 0 opens nothing in the memory, as for the
    // fiscal coupon, whose items vender stores one by one.
    auto abrirDocumento = [&](char estado, char memoria = 0) {
        e.Estado = estado;
        ++e.COO;
        s.imprime = true;
        if (memoria)
            e.AbrirDocumentoMemoria(memoria);
    };
    auto linha = [&](const QByteArray& texto) {
        if (auto* d = e.DocumentoAbertoMemoria())
            d->Linhas << QString::fromLatin1(texto);
    };

    // Out of paper before it acts, the printer does nothing but the reads: its status alone says so.
    const bool leitura = k == 19 || k == '#' || k == 29 || k == 30;
    switch (e.SemPapel && NadaSemPapel && !leitura ? -1 : k) {
    // No command code can be -1, since k is a byte, so this case is reached just from the paper
    // check. The status for missing paper is set after the switch.
    case -1:
        break;
    case 19:
        if (!Estendido && aberto())
            s.st1 |= 0x02;
        break;
    case '#': {
        const int r = c.size() > 1 ? quint8(c[1]) : 0;
        bool raw = false;
        s.tamanho = largura(r, raw);
        // Older printers do not have the registers from 40 up and refuse them as an unknown
        // command.
        if (!Estendido && r >= 40) {
            recusar(1, 0x04);
            break;
        }
        const QDateTime agora = e.Agora();
        // A Z owed: the movement of the day before.
        const QDate movimento = e.Estado == 'Z' ? agora.date().addDays(-1)
                                : e.DataMovimento.isValid() ? e.DataMovimento : agora.date();
        const QList<QString> formas = e.Formas;
        switch (r) {
        case 0: s.dados = texto(e.NumSerie, 15); break;
        case 40: case 58: s.dados = texto(e.NumSerie, 20); break;
        case 1: s.dados = empacotar(VersaoAntiga); break;
        case 41: s.dados = empacotar(Versao); break;
        case 2: s.dados = texto(QStringLiteral("11.222.333/0001-81123.456.789.11"), 33); break;
        case 42: s.dados = texto(QStringLiteral("11.222.333/0001-81"), 20); break;
        case 43: s.dados = texto(QStringLiteral("123.456.789.110"), 20); break;
        case 44: s.dados = texto(QString(), 20); break;
        case 3: s.dados = bcd(cent(e.GrandeTotal), 9); break;
        case 4: s.dados = bcd(cent(e.Totais[QStringLiteral("CANCELAMENTOS")]), 7); break;
        case 5: s.dados = bcd(cent(e.Totais[QStringLiteral("DESCONTOS")]), 7); break;
        case 30: s.dados = bcd(cent(e.Totais[QStringLiteral("ACRESCIMOS")]), 7); break;
        case 22: s.dados = bcd(cent(e.TotalPago), 7); break;
        case 66: s.dados = bcd(cent(e.Subtotal), 7); break;
        case 7: s.dados = bcd(e.Contadores[QStringLiteral("GNF")], 3); break;
        case 8: s.dados = bcd(e.Contadores[QStringLiteral("CFC")], 2); break;
        case 9: s.dados = bcd(e.CRZ, 2); break;
        case 10: s.dados = bcd(e.CRO, 2); break;
        case 11: case 14: case 15: s.dados = bcd(1, 2); break;
        case 12: s.dados = bcd(e.Itens, 2); break;
        case 52: s.dados = bcd(e.Contadores[QStringLiteral("CDC")], 2); break;
        case 53: s.dados = bcd(e.Contadores[QStringLiteral("GNFC")], 2); break;
        case 54: s.dados = bcd(e.Contadores[QStringLiteral("GRG")], 3); break;
        case 55: s.dados = bcd(e.Contadores[QStringLiteral("CCF")], 3); break;
        case 56: s.dados = bcd(e.Contadores[QStringLiteral("CFD")], 3); break;
        case 57: s.dados = bcd(e.Contadores[QStringLiteral("NCN")], 2); break;
        case 59: s.dados = bcd(500, 2); break;
        case 13: s.dados = texto(QStringLiteral("DISTRIBUIDORA TAVOREN LTDA"), 186); break;
        // Bits add up: 0x01 coupon open, 0x02 paying, 0x08 after the Z, 0x20 open coupon with
        // items. A coupon with two items being paid reads 0x01 + 0x02 + 0x20 = 0x23.
        case 17: {
            int b = 0;
            if (aberto())
                b |= 0x01;
            if (e.Estado == 'P')
                b |= 0x02;
            if (e.Estado == 'B')
                b |= 0x08;
            if (aberto() && e.Itens > 0)
                b |= 0x20;
            s.dados = QByteArray(1, char(b));
            break;
        }
        case 65: {
            int b = 0;
            if (e.Estado == 'N')
                b |= 0x01;
            if (e.Estado == 'R')
                b |= 0x02;
            s.dados = QByteArray(1, char(b));
            break;
        }
        case 76: s.dados = QByteArray(1, char(0x10)); break;
        case 28: s.dados = QByteArray(1, char(1)); break;
        case 23: s.dados = empacotar(agora.toString(QStringLiteral("ddMMyyhhmmss")).toLatin1()); break;
        // Before the first Z there is no date, and six zero bytes stand for that.
        case 26: s.dados = e.DataUltimaZ.isValid() ? empacotar(e.DataUltimaZ.toString(QStringLiteral("ddMMyyhhmmss")).toLatin1())
                                                  : QByteArray(6, '\0');
            break;
        case 27: s.dados = empacotar(movimento.toString(QStringLiteral("ddMMyy")).toLatin1()); break;
        case 72: s.dados = bcd(qint64(e.Contadores[QStringLiteral("COOINICIAL")]), 6); break;
        // One bit to a rate, set for ISS, with the first rate in the highest bit and the high byte
        // sent first. If just the second rate is ISS, the map is 1 << 14 and the bytes are 40 00.
        case 29: {
            int mapa = 0;
            for (int i = 0; i < taxas.size() && i < 16; ++i)
                if (taxas[i].iss)
                    mapa |= 1 << (15 - i);
            s.dados = QByteArray(1, char(mapa >> 8)) + char(mapa & 0xFF);
            break;
        }
        case 32: {
            QByteArray d(1925, ' ');
            // The names start at offset 1, in steps of 16, and leave the first byte blank; the
            // values start at offset 833, in steps of 10, with four decimals, so 12.50 is sent as
            // 125000. The 50th value ends at offset 1332, inside the 1925.
            for (int i = 1; i <= formas.size() && i <= 50; ++i) {
                d.replace(16 * i - 15, 16, texto(formas[i - 1], 16));
                d.replace(10 * i + 823, 10, bcd(std::llround(e.Totais[QStringLiteral("FP%1").arg(i, 2, 10, QLatin1Char('0'))] * 10000), 10));
            }
            s.dados = d;
            break;
        }
        case 49: {
            QByteArray d(620, ' ');
            // Here the names start at offset 0 and the values, in cents, at 320. One flag for each
            // form follows from offset 600: blank for the first, 'U' for the others registered.
            for (int i = 1; i <= formas.size() && i <= 20; ++i) {
                d.replace(16 * i - 16, 16, texto(formas[i - 1], 16));
                d.replace(7 * i + 313, 7, bcd(cent(e.Totais[QStringLiteral("FP%1").arg(i, 2, 10, QLatin1Char('0'))]), 7));
                d[600 + i - 1] = i >= 2 ? 'U' : ' ';
            }
            s.dados = d;
            break;
        }
        case 33: {
            QByteArray d(1550, ' ');
            // Records of 31 bytes: 2 of counter, 10 of value with four decimals and 19 of name.
            // The list counts from 0 but the keys from 1, so its first name goes with CNF01.
            for (int i = 0; i < e.CNFs.size() && i < 50; ++i) {
                const QString chave = QStringLiteral("CNF%1").arg(i + 1, 2, 10, QLatin1Char('0'));
                d.replace(31 * i, 31, bcd(e.Contadores[chave], 2) + bcd(std::llround(e.Totais[chave] * 10000), 10)
                                           + texto(e.CNFs[i], 19));
            }
            s.dados = d;
            break;
        }
        case 47: {
            // Counters of four digits for 30 totals. Numbers 29 and 30 are the withdrawal and the
            // supply, as in command 'N', hence digits (29 - 1) * 4 + 1 = 113 and 117. The 28
            // before them stay at zero.
            Digitos d(60);
            d.por(113, 116, e.Contadores[QStringLiteral("SANGRIA")]);
            d.por(117, 120, e.Contadores[QStringLiteral("SUPRIMENTO")]);
            s.dados = d.bytes();
            break;
        }
        case 51: {
            // Thirty records of 19 bytes, the counter in 2 and the name in 17. A free position has
            // a zero counter and a blank name.
            QByteArray d(570, ' ');
            for (int i = 0; i < 30; ++i)
                d.replace(19 * i, 19, i < e.Relatorios.size() && !e.Relatorios[i].isEmpty()
                                          ? bcd(e.Contadores[QStringLiteral("RG%1").arg(i + 1)], 2) + texto(e.Relatorios[i], 17)
                                          : QByteArray(2, '\0') + QByteArray(17, ' '));
            s.dados = d;
            break;
        }
        case 60:
            s.dados = texto(Termica ? QStringLiteral("BEMATECH       MP-4000 TH FI       ") : QStringLiteral("BEMATECH       MP-20 FI II"), 42);
            break;
        // A register that is not simulated answers zeros in its proper width, so the status bytes
        // stay where they are expected.
        default:
            s.dados = bcd(0, s.tamanho);
            break;
        }
        break;
    }
    case 30: s.tamanho = 3; s.dados = bcd(e.COO, 3); break;
    case 29: s.tamanho = 7; s.dados = bcd(cent(e.Subtotal), 7); break;
    case 23: s.tamanho = 1; s.dados = QByteArray(1, '\0'); break;
    // 'W' and the bare ESC share their first fields and differ in length and in where the
    // withdrawal and the supply lie. Positions count from 1 in fields of 7 bytes; sixteen rates
    // fill 1 to 112, which is why II starts at 113.
    case 'W': case ESC: {
        const bool w = k == 'W';
        s.tamanho = w ? 436 : 219;
        QByteArray d(s.tamanho, '\0');
        auto por = [&d](int posicao, double v) {
            if (posicao + 6 <= d.size())
                d.replace(posicao - 1, 7, bcd(cent(v), 7));
        };
        for (int i = 0; i < taxas.size(); ++i)
            por(1 + 7 * i, e.Totais[QString::fromLatin1(taxas[i].indice)]);
        por(113, e.Totais[QStringLiteral("II")]);
        por(120, e.Totais[QStringLiteral("NN")]);
        por(127, e.Totais[QStringLiteral("FF")]);
        por(w ? 393 : 197, e.Totais[QStringLiteral("SANGRIA")]);
        por(w ? 400 : 204, e.Totais[QStringLiteral("SUPRIMENTO")]);
        s.dados = d;
        break;
    }
    case 26: {
        s.tamanho = 33;
        // The number of rates in one byte, then sixteen of two bytes: 18.00 goes as 18 00, and
        // unused places as zeros. That makes the 33 bytes.
        QByteArray d(1, char(taxas.size()));
        for (int i = 0; i < 16; ++i)
            d += bcd(i < taxas.size() ? cent(taxas[i].valor) : 0, 2);
        s.dados = d;
        break;
    }
    case 7: {
        // The rate comes in hundredths: "1200" followed by "1", as the third rate, is stored as
        // "03S12.00". The index is the new place in the list.
        const double valor = c.mid(1, 4).toInt() / 100.0;
        QStringList lista = e.Aliquotas.split(u';', Qt::SkipEmptyParts);
        lista << QStringLiteral("%1%2%3").arg(lista.size() + 1, 2, 10, QLatin1Char('0')).arg(c.mid(5, 1) == "1" ? u'S' : u'T').arg(valor, 0, 'f', 2);
        e.Aliquotas = lista.join(u';');
        break;
    }
    case 'G': {
        s.tamanho = 2;
        const QString descricao = QString::fromLatin1(c.mid(1, 16)).trimmed();
        // A form already registered, whatever its case, gives back its old number, so sending a
        // name twice does not take a second place. The number counts from 1 and is the one command
        // 'H' expects.
        qsizetype i = 0;
        while (i < e.Formas.size() && e.Formas[i].compare(descricao, Qt::CaseInsensitive) != 0)
            ++i;
        if (i == e.Formas.size())
            e.Formas << descricao;
        s.dados = QByteArray::number(i + 1).rightJustified(2, '0');
        break;
    }
    case '(': {
        // The number must be 1 or more, as it becomes a place in the list. Empty names fill the
        // gap when it lies beyond the end, so that places and numbers keep matching.
        const int i = c.mid(1, 2).toInt();
        while (e.CNFs.size() < i)
            e.CNFs << QString();
        e.CNFs[i - 1] = QString::fromLatin1(c.mid(3, 19)).trimmed();
        break;
    }
    case 'R': {
        // Works as for the non-fiscal totals above; the empty names that fill a gap are what
        // register 51 shows as free positions.
        const int i = c.mid(1, 2).toInt();
        while (e.Relatorios.size() < i)
            e.Relatorios << QString();
        e.Relatorios[i - 1] = QString::fromLatin1(c.mid(3, 17)).trimmed();
        break;
    }
    case 0:
        // A coupon opens from idle alone: with another document open, or after the Z, it is
        // refused.
        if (e.Estado != 'L') {
            recusar(7, 0x02);
            break;
        }
        abrirDocumento('V');
        e.Itens = 0;
        e.Subtotal = e.TotalPago = 0;
        e.Impresso << QStringLiteral("CUPOM ") + QString::fromLatin1(c.mid(1)).simplified();
        break;
    case 9: case 56: {
        // code 13, description 29, rate 2, then quantity (4 or 7), price 8 and discount (4 or 8)
        const QByteArray resto = c.mid(45);
        // The length tells the variants apart: 4 + 8 + 4 = 16 and 4 + 8 + 8 = 20 have the short
        // quantity, 7 + 8 + 4 = 19 and 7 + 8 + 8 = 23 the long one.
        const int n = int(resto.size());
        const int q = n == 16 || n == 20 ? 4 : 7;
        // Four digits are whole units, seven have three decimals: "0002" is 2 and "0001500" is
        // 1.5.
        const double qtd = q == 4 ? resto.left(4).toDouble() : resto.left(7).toDouble() / 1000;
        // Code 9 sends the price with two decimals and code 56 with three: "00001250" is 12.50 for
        // one and 1.250 for the other.
        const double preco = resto.mid(q, 8).toDouble() / (k == 9 ? 100 : 1000);
        const QByteArray desconto = resto.mid(q + 8);
        const double total = std::round(qtd * preco * 100) / 100;
        const double d = desconto.size() == 4 ? std::round(total * desconto.toDouble()) / 100 : desconto.toDouble() / 100;
        vender(c.mid(43, 2), qtd, preco, d, 0, c.mid(1, 13));
        break;
    }
    case '?': {
        // Price and quantity have three decimals, the discount and the increase that follow are in
        // cents. The code begins at 63 because department, zeros and unit take 2 + 20 + 2 bytes
        // after position 39.
        const QByteArray taxa = c.mid(1, 2);
        const double preco = c.mid(3, 9).toDouble() / 1000, qtd = c.mid(12, 7).toDouble() / 1000;
        // ... then the department, 20 zeros, the unit, and the code up to a NUL.
        vender(taxa, qtd, preco, c.mid(19, 10).toDouble() / 100, c.mid(29, 10).toDouble() / 100,
               c.mid(63).split('\0').value(0));
        break;
    }
    case '>': {
        const char sub = c.size() > 1 ? c[1] : 0;
        if (sub == 'I') {
            // Gives the same refusal as an unknown command, so a test can play a printer that does
            // not have this sale.
            if (RecusaVendaMFD) {
                recusar(1, 0x04);
                break;
            }
            const QByteArray taxa = c.mid(16, 2);
            const double qtd = c.mid(20, 7).toDouble() / 1000, preco = c.mid(27, 8).toDouble() / 1000;
            // Fields ended by NUL: the first is the discount, the second the increase. A missing
            // one reads as empty and counts as zero.
            const QList<QByteArray> campos = c.mid(35).split('\0');
            const double total = std::round(qtd * preco * 100) / 100;
            auto valor = [total](const QByteArray& f) { return f.size() == 4 ? std::round(total * f.toDouble()) / 100 : f.toDouble() / 100; };
            vender(taxa, qtd, preco, valor(campos.value(0)), valor(campos.value(1)), c.mid(2, 14));
        } else if (sub == '7') {
            // Answers from the copy made by the last Z, not from the running totals. The 308 bytes
            // hold 616 digits, and sixteen rates of 14 digits fill 113 to 336, just before II.
            s.tamanho = 308;
            Digitos d(308);
            auto z = [&](const QString& chave) { return cent(e.TotaisUltimaZ[chave]); };
            d.por(3, 20, z(QStringLiteral("GT")));
            d.por(21, 34, z(QStringLiteral("CANCELAMENTOS")));
            d.por(35, 48, z(QStringLiteral("DESCONTOS")));
            for (int i = 0; i < taxas.size(); ++i)
                d.por(113 + 14 * i, 126 + 14 * i, z(QString::fromLatin1(taxas[i].indice)));
            d.por(337, 350, z(QStringLiteral("II")));
            d.por(351, 364, z(QStringLiteral("NN")));
            d.por(365, 378, z(QStringLiteral("FF")));
            // The withdrawal and the supply come first here, unlike in command 'X', where they
            // follow the numbered totals. Eleven places leave room for CNF01 to CNF09.
            QStringList naoFiscais = {QStringLiteral("SANGRIA"), QStringLiteral("SUPRIMENTO")};
            for (int i = 0; i < e.CNFs.size(); ++i)
                naoFiscais << QStringLiteral("CNF%1").arg(i + 1, 2, 10, QLatin1Char('0'));
            for (int i = 0; i < naoFiscais.size() && i < 11; ++i)
                d.por(379 + 14 * i, 392 + 14 * i, z(naoFiscais[i]));
            d.por(569, 574, e.ContadoresUltimaZ[QStringLiteral("COO")]);
            // The date passes through a number and loses its leading zero, which por puts back:
            // 050324 becomes 50324 and is written as 050324.
            if (e.DataUltimaZ.isValid())
                d.por(583, 588, e.DataUltimaZ.toString(QStringLiteral("ddMMyy")).toLongLong());
            d.por(589, 602, z(QStringLiteral("ACRESCIMOS")));
            s.dados = d.bytes();
        } else if (sub == '0') {
            s.tamanho = 1;
            s.dados = QByteArray(1, '\0');
        } else if (sub == 'E') {
            s.variavel = true;
            s.dados = "MFD " + c.mid(2);
        }
        break;
    }
    case 'X': {
        // 621 bytes are 1242 digits, the last six being the date. CRO and CRZ come from the
        // running state; the other figures come from what the last Z saved.
        s.tamanho = 621;
        Digitos d(621);
        auto z = [&](const QString& chave) { return cent(e.TotaisUltimaZ[chave]); };
        auto n = [&](const QString& chave) { return qint64(e.ContadoresUltimaZ[chave]); };
        d.por(3, 6, e.CRO);
        d.por(7, 10, e.CRZ);
        d.por(11, 16, n(QStringLiteral("COO")));
        d.por(17, 22, n(QStringLiteral("GNF")));
        d.por(23, 28, n(QStringLiteral("CCF")));
        d.por(29, 34, n(QStringLiteral("GRG")));
        // Counters of 4 digits fill 49 to 160 and values of 14 digits fill 711 to 1102. The
        // withdrawal and the supply come right after each run, as numbers 29 and 30.
        for (int i = 0; i < 28; ++i) {
            const QString chave = QStringLiteral("CNF%1").arg(i + 1, 2, 10, QLatin1Char('0'));
            d.por(49 + 4 * i, 52 + 4 * i, n(chave));
            d.por(711 + 14 * i, 724 + 14 * i, z(chave));
        }
        d.por(161, 164, n(QStringLiteral("SANGRIA")));
        d.por(165, 168, n(QStringLiteral("SUPRIMENTO")));
        for (int i = 0; i < 30; ++i)
            d.por(169 + 4 * i, 172 + 4 * i, n(QStringLiteral("RG%1").arg(i + 1)));
        d.por(301, 318, z(QStringLiteral("GT")));
        for (int i = 0; i < taxas.size(); ++i)
            d.por(319 + 14 * i, 332 + 14 * i, z(QString::fromLatin1(taxas[i].indice)));
        d.por(543, 556, z(QStringLiteral("II")));
        d.por(557, 570, z(QStringLiteral("NN")));
        d.por(571, 584, z(QStringLiteral("FF")));
        d.por(627, 640, z(QStringLiteral("DESCONTOS")));
        d.por(655, 668, z(QStringLiteral("ACRESCIMOS")));
        d.por(683, 696, z(QStringLiteral("CANCELAMENTOS")));
        d.por(1103, 1116, z(QStringLiteral("SANGRIA")));
        d.por(1117, 1130, z(QStringLiteral("SUPRIMENTO")));
        if (e.DataUltimaZ.isValid())
            d.por(1237, 1242, e.DataUltimaZ.toString(QStringLiteral("ddMMyy")).toLongLong());
        s.dados = d.bytes();
        break;
    }
    case 31: {
        const int item = c.mid(1, 4).toInt();
        const QString chave = QStringLiteral("ITEM%1").arg(item);
        // Without its key the item was not sold or is already cancelled. Cancelling is still
        // possible while paying, because aberto() includes 'P'.
        if (!aberto() || !e.Totais.count(chave)) {
            recusar(115, 0, 0x04);
            break;
        }
        e.Subtotal -= e.Totais[chave];
        soma(QStringLiteral("CANCELAMENTOS"), e.Totais[chave]);
        // Erasing the key makes a second cancelling of the item fail. Itens is not reduced, so the
        // numbers of the later items stay valid.
        e.Totais.erase(chave);
        e.CancelarItemMemoria(item);
        break;
    }
    case ' ': {
        // The step from selling to paying, needed even when the value is zero, since a coupon
        // takes payments in 'P' alone. A repeated one gets a code of its own, 169.
        if (e.Estado != 'V') {
            recusar(e.Estado == 'P' ? 169 : 8, 0, 0x01);
            break;
        }
        const double v = c.mid(2, 14).toDouble() / 100;
        if (c[1] == 'd') {
            e.Subtotal -= v;
            soma(QStringLiteral("DESCONTOS"), v);
        } else {
            e.Subtotal += v;
            soma(QStringLiteral("ACRESCIMOS"), v);
        }
        e.Estado = 'P';
        break;
    }
    case 'H': {
        // A non-fiscal document is paid straight from 'N', without the step that brings a coupon
        // to 'P'.
        const bool naoFiscal = e.Estado == 'N';
        if (e.Estado != 'P' && !naoFiscal) {
            recusar(23, 0, 0x01);
            break;
        }
        const QByteArray forma = c.mid(1, 2);
        // The number counts from 1 in the list of forms, and its two digits make the key ("FP02")
        // that registers 32 and 49 read.
        if (forma.toInt() < 1 || forma.toInt() > e.Formas.size()) {
            recusar(20, 0, 0x01);
            break;
        }
        const double v = c.mid(3, 14).toDouble() / 100;
        e.TotalPago += v;
        soma(QStringLiteral("FP") + QString::fromLatin1(forma), v);
        // The payment is also kept in the memory for non-fiscal documents; a coupon goes there as
        // a whole when it closes.
        if (auto* d = naoFiscal ? e.DocumentoAbertoMemoria() : nullptr)
            d->Pago += v;
        break;
    }
    case 34: {
        // The tolerance absorbs the error of adding doubles: items of 0.10 and 0.20 add up to
        // 0.30000000000000004, and a payment of 0.30 must still close them. A missing cent is
        // refused.
        if ((e.Estado != 'P' && e.Estado != 'N') || e.TotalPago + 0.001 < e.Subtotal) {
            recusar(38, 0, 0x01);
            break;
        }
        // Just a coupon adds to the grand total and to the CCF. Its value stays in ULTIMOCUPOM so
        // that command 14 can cancel it after closing.
        if (e.Estado == 'P') {
            ++e.CuponsFechados;
            conta(QStringLiteral("CCF"));
            e.GrandeTotal += e.Subtotal;
            e.Totais[QStringLiteral("ULTIMOCUPOM")] = e.Subtotal;
            e.MemorizarCupom(e.Subtotal);
        }
        if (e.Estado == 'N')
            e.FecharDocumentoMemoria();
        e.Estado = 'L';
        s.imprime = true;
        e.Impresso << QStringLiteral("FECHA ") + QString::fromLatin1(c.mid(1));
        break;
    }
    case 14:
        // Two cases: an open coupon with items is discarded, or the last closed one is cancelled
        // from idle. An open coupon without items is refused and stays open.
        if (aberto()) {
            if (e.Itens == 0) {
                recusar(25, 0, 0x04);
                break;
            }
            soma(QStringLiteral("CANCELAMENTOS"), e.Subtotal);
            e.DescartarCupom();
        } else if (e.Estado == 'L' && e.Totais[QStringLiteral("ULTIMOCUPOM")] > 0) {
            // The grand total keeps what was registered: the cancellation has a totalizer of its own.
            const double v = e.Totais[QStringLiteral("ULTIMOCUPOM")];
            soma(QStringLiteral("CANCELAMENTOS"), v);
            // Zero prevents cancelling the same coupon twice. The Z has the same effect, as it
            // clears the totals.
            e.Totais[QStringLiteral("ULTIMOCUPOM")] = 0;
            e.CancelarUltimoCupom();
        } else {
            recusar(27, 0, 0x04);
            break;
        }
        e.Estado = 'L';
        ++e.COO;
        e.Subtotal = e.TotalPago = 0;
        s.imprime = true;
        e.Impresso << QStringLiteral("CANCELADO");
        break;
    case 20:
        // Without text the command opens the general report; with text it prints a line of the one
        // already open.
        if (c.size() == 1) {
            if (e.Estado != 'L') {
                recusar(42, 0x02);
                break;
            }
            abrirDocumento('R', 'G');
            conta(QStringLiteral("GNF"));
        } else if (e.Estado != 'R') {
            recusar(101, 0, 0x01);
        } else {
            e.Impresso << QStringLiteral("RG ") + QString::fromLatin1(c.mid(1));
            linha(c.mid(1));
        }
        break;
    case 'S':
        if (e.Estado != 'L') {
            recusar(42, 0x02);
            break;
        }
        abrirDocumento('R', 'G');
        // The key has no leading zero, "RG1" and not "RG01", unlike the CNF and FP keys; register
        // 51 and command 'X' build it the same way.
        conta(QStringLiteral("RG%1").arg(c.mid(1, 2).toInt()));
        conta(QStringLiteral("GRG"));
        break;
    case 'B':
        if (e.Estado != 'L') {
            recusar(28, 0x02);
            break;
        }
        // Shares state 'R' with the reports, so command 21 closes this document too; in the memory
        // the letter 'V' sets it apart from their 'G'.
        abrirDocumento('R', 'V');
        conta(QStringLiteral("CDC"));
        e.Impresso << QStringLiteral("VINCULADO ") + QString::fromLatin1(c.mid(1)).simplified();
        break;
    case 'C':
        if (e.Estado != 'R') {
            recusar(30, 0, 0x01);
            break;
        }
        e.Impresso << QStringLiteral("CV ") + QString::fromLatin1(c.mid(1));
        linha(c.mid(1));
        break;
    // Ends what was opened by 20, 'S' or 'B'. The document number was taken at the opening, so it
    // does not advance here.
    case 21:
        if (e.Estado != 'R') {
            recusar(101, 0, 0x01);
            break;
        }
        e.Estado = 'L';
        s.imprime = true;
        e.FecharDocumentoMemoria();
        break;
    case 'M':
        if (e.Estado != 'L') {
            recusar(33, 0x02);
            break;
        }
        abrirDocumento('N', 'N');
        // The same two fields serve coupons and non-fiscal documents, which lets commands 'H' and
        // 34 work on both; they must start from zero here.
        e.Subtotal = e.TotalPago = 0;
        break;
    case 'N': {
        if (e.Estado != 'N') {
            recusar(30, 0, 0x01);
            break;
        }
        const int i = c.mid(1, 2).toInt();
        // Numbers 29 and 30 are the withdrawal and the supply; another number keeps its two
        // digits, so 3 becomes CNF03. The value, in 14 digits, is in cents.
        const QString chave = i == 29 ? QStringLiteral("SANGRIA") : i == 30 ? QStringLiteral("SUPRIMENTO")
                                                                            : QStringLiteral("CNF%1").arg(i, 2, 10, QLatin1Char('0'));
        const double v = c.mid(3, 14).toDouble() / 100;
        e.Subtotal += v;
        soma(chave, v);
        conta(chave);
        if (auto* d = e.DocumentoAbertoMemoria())
            d->Itens.push_back({i == 29 || i == 30 ? chave : QString::fromLatin1(c.mid(1, 2)), v});
        break;
    }
    case 'O':
        if (e.Estado != 'N')
            recusar(30, 0, 0x01);
        break;
    case 'Q':
        if (e.Estado != 'N') {
            recusar(30, 0, 0x01);
            break;
        }
        e.Estado = 'L';
        e.FecharDocumentoMemoria(true);
        break;
    case 25: {
        if (e.Estado != 'L') {
            recusar(33, 0x02);
            break;
        }
        const QString chave = QStringLiteral("CNF") + QString::fromLatin1(c.mid(1, 2));
        const double v = c.mid(3, 14).toDouble() / 100;
        soma(chave, v);
        conta(chave);
        // The document opens, receives one item, is paid and closes within this command, so the
        // state stays 'L' and the number is taken here instead of in abrirDocumento.
        ++e.COO;
        e.AbrirDocumentoMemoria('N');
        const QByteArray cnf = c.mid(1, 2);
        e.DocumentoAbertoMemoria()->Itens.push_back(
            {cnf == "SA" ? QStringLiteral("SANGRIA") : cnf == "SU" ? QStringLiteral("SUPRIMENTO") : QString::fromLatin1(cnf), v});
        e.DocumentoAbertoMemoria()->Pago = v;
        e.FecharDocumentoMemoria();
        s.imprime = true;
        e.Impresso << QStringLiteral("NAOFISCAL ") + QString::fromLatin1(c.mid(1)).simplified();
        break;
    }
    case 6:
        if (aberto()) {
            recusar(7, 0x02);
            break;
        }
        ++e.COO;
        s.imprime = true;
        // The reading releases a printer that was waiting for it; from other states it changes
        // nothing but the document number.
        if (e.Estado == 'X')
            e.Estado = 'L';
        break;
    case 5:
        if (aberto()) {
            recusar(7, 0x02);
            break;
        }
        ++e.COO;
        ++e.CRZ;
        // The order matters: the number and the grand total go in before the copies, and the
        // copies and MemorizarReducaoZ come before the totals are cleared. Clearing first would
        // leave the last Z empty for '>7' and 'X'. The counters are copied but keep running.
        e.Totais[QStringLiteral("GT")] = e.GrandeTotal;
        e.TotaisUltimaZ = e.Totais;
        e.ContadoresUltimaZ = e.Contadores;
        e.ContadoresUltimaZ[QStringLiteral("COO")] = e.COO;
        e.MemorizarReducaoZ();
        e.Totais.clear();
        e.DataUltimaZ = e.Agora();
        e.DataMovimento = e.DataUltimaZ.date();
        // Commands that open a document from 'L' are refused from here on.
        e.Estado = 'B';
        s.imprime = true;
        break;
    case 'E':
        s.variavel = true;
        s.dados = QByteArray("LEITURA X\nGRANDE TOTAL: ") + QByteArray::number(e.GrandeTotal, 'f', 2) + "\nCOO: "
                  + QByteArray::number(e.COO) + "\n";
        break;
    case 8:
        // The final letter chooses the output: 'r' or 'R' sends the reading back as text, another
        // prints it.
        if (c.endsWith('r') || c.endsWith('R')) {
            s.variavel = true;
            s.dados = "MEMORIA FISCAL " + c.mid(1, 12) + "\n";
        } else if (!aberto()) {
            // The printed reading: a document of its own.
            e.MemorizarLeituraMemoriaFiscal();
            s.imprime = true;
            e.Impresso << QStringLiteral("LEITURA DA MEMORIA FISCAL ") + QString::fromLatin1(c.mid(1));
        } else {
            recusar(7, 0x02);
        }
        break;
    case '9':
        // Kept in hexadecimal, as the data may hold bytes that are not text.
        e.Impresso << QStringLiteral("CHEQUE ") + QString::fromLatin1(c.mid(1).toHex());
        break;
    case '%':
        abrirDocumento('V');
        break;
    case 10: {
        const double qtd = c.mid(139, 7).toDouble() / 1000, preco = c.mid(146, 8).toDouble() / 1000;
        vender(c.mid(135, 2), qtd, preco, 0, 0);
        break;
    }
    case ']': {
        // The discount (or increase) of an item: 'A'/'D', the item in 3 digits, 4 digits of percent or 8 of money.
        const int item = c.mid(2, 3).toInt();
        const QByteArray campo = c.mid(5);
        const QString chave = QStringLiteral("ITEM%1").arg(item);
        if (!aberto() || e.Estado == 'P' || !e.Totais.count(chave)) {
            recusar(115, 0, 0x04);
            break;
        }
        // The item's present value is the base, so a second discount works on what the first one
        // left.
        const double base = e.Totais[chave];
        double v = campo.size() == 4 ? std::round(base * campo.toDouble()) / 100 : campo.toDouble() / 100;
        // An increase is a negative discount: 2.00 on an item of 10.00 makes v = -2.00, which
        // raises the subtotal by 2.00, the item to 12.00 and ACRESCIMOS by 2.00.
        if (c[1] == 'A')
            v = -v;
        e.Subtotal -= v;
        e.Totais[chave] = base - v;
        soma(v >= 0 ? QStringLiteral("DESCONTOS") : QStringLiteral("ACRESCIMOS"), std::abs(v));
        e.DescontarItemMemoria(item, v);
        break;
    }
    case 'r': {
        const int item = c.mid(2, 3).toInt();
        // The memory is asked just while selling, as the call may change it; without a discount to
        // undo it gives nothing and the command is refused.
        const std::optional<double> v = aberto() && e.Estado != 'P' ? e.CancelarDescontoItemMemoria(item) : std::nullopt;
        if (!v) {
            recusar(115, 0, 0x04);
            break;
        }
        e.Subtotal += *v;
        e.Totais[QStringLiteral("ITEM%1").arg(item)] += *v;
        break;
    }
    // Accepted without effect: the answer is the ACK and a status without errors.
    case 'f': case 'F': case 18: case '\'': case '|': case 22:
        break;
    default:
        recusar(1, 0x04);
        break;
    }

    if (e.PoucoPapel)
        s.st1 |= 0x40;
    if (e.SemPapel) {
        s.st1 |= 0x80;
        // Missing paper replaces the code of a refusal made above, while the ST1 and ST2 bits of
        // both remain.
        if (Estendido)
            s.st3 = 11;
    }
    // Bits 0x40 (little paper) and 0x02 (coupon open) of ST1 are information: 0x42 alone is no
    // error, 0x80 is.
    const bool erro = s.st1 & ~0x42 || s.st2 || (s.st3 && Estendido);
    QByteArray status;
    status += char(s.st1);
    status += char(s.st2);
    // Low byte first: code 169 goes as A9 00.
    if (Estendido)
        status += char(s.st3 & 0xFF) + QByteArray(1, char(s.st3 >> 8));
    QByteArray resposta(1, char(Ack));
    // Variable data follow the status and end with ETX, and a refusal sends none. Fixed data come
    // before the status and keep their width even when refused, so the status is found at the same
    // place.
    if (s.variavel)
        resposta += status + (erro ? QByteArray() : s.dados + ETX);
    else
        resposta += s.dados.leftJustified(s.tamanho, '\0', true) + status;
    // Printing lasts ImpressaoMs divided by the clock's factor, 3000 ms at factor 10 taking 300;
    // max() keeps a factor of 0 from dividing. Until then the status query gets the bare ACK.
    if (s.imprime && e.ImpressaoMs > 0 && !erro)
        m_imprimindoAte = agoraMs() + e.ImpressaoMs / std::max(FatorRelogio, 1);
    return {{resposta, 0}};
}

} // namespace tavoren::test
