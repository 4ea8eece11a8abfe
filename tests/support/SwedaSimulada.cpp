/*
 * Answers a driver's commands from the state in `e`, and changes that state as the documents go
 * on. Extrair cuts one command from the received bytes; Responder answers the readings, laid out
 * by position with Campos, and passes the rest to Documento, which carries out or refuses the
 * document commands and hands the "29" tables to Tabela. `e.Estado` goes from 'L' (free) to 'V'
 * (sale), 'N' (receipt) or 'R' (report), to 'P' with a payment, and back to 'L' at the close. Both
 * 'N' and 'P' serve more than one kind of document, which m_naoFiscal tells apart.
 */
#include "SwedaSimulada.h"

#include <cmath>

namespace tavoren::test {

namespace {

// Exactly `Digitos` characters, since the answers are read by position: num(7, 3) is "007". A
// longer number is cut to the width, so it cannot push the next field along.
QByteArray num(qint64 n, int Digitos)
{
    return QByteArray::number(n).rightJustified(Digitos, '0', true);
}

// Below zero (the change of a coupon paid beyond its total) with its sign first.
QByteArray centavos(double v, int Digitos)
{
    // Rounded, not truncated: 0.29 * 100 is 28.999999999999996 in a double and would lose a cent.
    // The sign takes the place of one digit, so the width stays the same: -2.50 in 12 is
    // "-00000000250".
    const qint64 c = std::llround(v * 100);
    return c < 0 ? "-" + num(-c, Digitos - 1) : num(c, Digitos);
}

QByteArray data(const QDate& d) { return d.toString(QStringLiteral("ddMMyy")).toLatin1(); }

} // namespace

// Four characters, a fixed "0" and three digits that go from 999 back to 000. Each call moves the
// counter on, so calling it is not a plain read.
QByteArray TProtocoloSwedaSimulado::Seq()
{
    Sequencia = (Sequencia + 1) % 1000;
    return "0" + num(Sequencia, 3);
}

// Position 1 is index 0, hence the `pos - 1`. `Inicio` is padded or cut to `Tamanho`, and the "}"
// comes on top of that: 125 blanks give 126 bytes. The map runs in ascending position, so where
// two fields overlap the one that starts later wins.
QByteArray TProtocoloSwedaSimulado::Campos(const QByteArray& Inicio, int Tamanho, const std::map<int, QByteArray>& c)
{
    QByteArray r = Inicio.leftJustified(Tamanho, ' ', true);
    for (const auto& [pos, v] : c) {
        // A field that runs past `Tamanho` lengthens the answer first, so that the replace below
        // swaps equal lengths and moves nothing.
        if (r.size() < pos - 1 + v.size())
            r = r.leftJustified(pos - 1 + int(v.size()), ' ');
        r.replace(pos - 1, v.size(), v);
    }
    return r + "}";
}

// Takes at most one command per call and leaves what follows it in `recebido`. An unfinished
// command stays there too, until its "}" arrives.
std::optional<IProtocoloImpressoraSimulada::Comando> TProtocoloSwedaSimulado::Extrair(QByteArray& recebido)
{
    const int i = int(recebido.indexOf("\x1b."));
    if (i < 0) {
        // With no start in sight the bytes are noise and go, unless the last one is an ESC: its
        // "." may come with the next bytes.
        if (!recebido.endsWith('\x1b'))
            recebido.clear();
        return std::nullopt;
    }
    recebido.remove(0, i);
    const int f = int(recebido.indexOf('}'));
    if (f < 0)
        return std::nullopt;
    Comando c;
    c.quadro = recebido.left(f + 1);
    // The text without ESC, "." and "}": for ESC ".17}" the "}" is at index 4, and mid(2, 2) gives
    // "17".
    c.comando = recebido.mid(2, f - 2);
    recebido.remove(0, f + 1);
    return c;
}

std::vector<IProtocoloImpressoraSimulada::Trecho> TProtocoloSwedaSimulado::Responder(const QByteArray& k,
                                                                                     TEstadoImpressoraSimulada& e)
{
    auto um = [](QByteArray b) { return std::vector<Trecho>{{std::move(b), 0}}; };
    // Made before the command is looked at, so the sequence moves on for readings and refusals as
    // well, though their answers do not show it. "28" calls Seq again and moves it by two.
    const QByteArray ok = ".+" + Seq() + "}";
    if (k == "271") {
        return um(Campos(".+C" + num(e.NumeroOrdem, 3) + "1", 125,
                         {{8, data(e.Dia())}, {14, num(e.COO, 4)}, {20, centavos(e.GrandeTotal, 17)},
                          {41, num(e.CRZ, 4)}, {45, centavos(e.VendaBruta, 12)}, {121, num(e.CCF, 4)},
                          {125, QByteArray(1, Letra)}}));
    }
    if (k == "27G")
        return um(Campos(".+C" + num(e.NumeroOrdem, 3) + "G", 30,
                         {{8, num(1, 4)}, {16, num(e.CRO, 4)}, {28, Versao.leftJustified(3, ' ', true)}}));
    if (k == "27H")
        return um(Campos(".+C" + num(e.NumeroOrdem, 3) + "H", 82,
                         {{8, e.NumSerie.toLatin1().leftJustified(20, ' ', true)},
                          {28, (" " + VersaoST).leftJustified(12, ' ', true)}, {49, num(1, 6)}, {55, num(0, 6)},
                          {61, num(e.CCF, 6)}, {73, num(e.COO, 6)}, {79, num(0, 4)}}));
    if (k == "27F")
        return um(Campos(".+C" + num(e.NumeroOrdem, 3) + "F", 55, {}));
    // 'H' to 'L' are indexes 0 to 4 of `Usuarios`. These must be caught here, because Documento
    // sends any three-character "29" command to Tabela.
    if (k.startsWith("29") && k.size() == 3 && k[2] >= 'H' && k[2] <= 'L' && !(k[2] >= 'M')) {
        const TUsuario& u = Usuarios[k[2] - 'H'];
        return um(Campos(".+T" + num(e.NumeroOrdem, 3) + k.mid(2, 1), 66,
                         {{8, u.CNPJ.leftJustified(22, ' ', true)}, {30, u.IE.leftJustified(21, ' ', true)},
                          {51, u.IM.leftJustified(16, ' ', true)}}));
    }
    if (k == "23") {
        // Paper low and paper out give the same '5'. The cheque's digit is inverted: '0' with one
        // in the printer, '1' without.
        const char papel = e.SemPapel || e.PoucoPapel ? '5' : '0';
        return um(QByteArray(".+0") + '0' + (Cheque ? '0' : '1') + papel + "}");
    }
    if (k == "28") {
        const int p = 60;
        // The state letter and the eight-character document name after it move with the
        // generation; the fields counted from `p` stay where they are.
        const int f = Geracao <= 1 ? 7 : 10;
        QByteArray letra = "A", w;
        char s1 = 'N', s2 = 'N';
        // What is left to pay. A coupon of 50.00 with 20.00 paid gives "000000003000"; with 60.00
        // paid the change shows as "-00000001000".
        double rest = e.Subtotal - e.TotalPago, nf = 0;
        switch (e.Estado) {
        case 'V': w = "VENDAS"; rest = e.Subtotal; break;
        case 'P':
            w = m_naoFiscal ? "N.FISCAL" : "VENDAS";
            letra = "P";
            // At least one cent, so that a non-fiscal receipt with no value recorded yet still
            // differs from no receipt at all. The same holds for 'N' below.
            nf = m_naoFiscal ? std::max(e.Subtotal, 0.01) : 0;
            break;
        case 'N': w = "N.FISCAL"; nf = e.Subtotal > 0 ? e.Subtotal : 0.01; break;
        case 'R': w = "N.FISCAL"; break;
        case 'Z': letra = "C"; s2 = 'F'; break;
        case 'X': letra = "C"; s1 = 'F'; break;
        case 'B': letra = "C"; s2 = 'S'; break;
        default: letra = "C"; break;
        }
        const QDateTime agora = e.Agora();
        std::map<int, QByteArray> c = {{f, letra},
                                       {f + 1, w.leftJustified(8, ' ')},
                                       {p - 24, centavos(e.Subtotal, 12)},
                                       {p, "!"},
                                       {p + 1, agora.toString(QStringLiteral("ddMMyyhhmm")).toLatin1()},
                                       {p + 11, "N"},
                                       {p + 52, centavos(rest, 12)},
                                       {p + 64, centavos(nf, 12)},
                                       {p + 76, QByteArray(1, s1)},
                                       {p + 77, QByteArray(1, s2)}};
        // Characters 7 to 9 are free only in this layout; in the older one the state letter is at
        // 7.
        if (f == 10)
            c[7] = num(e.Itens, 3);
        return um(Campos(".+" + Seq(), p + 77, c));
    }
    return um(Documento(k, e, ok));
}

// Carries out a command by its prefix and returns `ok`, or a refusal with the state as it was. The
// offsets given to `quantia` count from 0 in the command text, unlike the positions of Campos, and
// its digits are hundredths: "000000001050" is 10.50.
QByteArray TProtocoloSwedaSimulado::Documento(const QByteArray& k, TEstadoImpressoraSimulada& e, const QByteArray& ok)
{
    auto recusa = [&](const QByteArray& texto) { return ".-0001" + texto + "}"; };
    auto quantia = [&](int de, int n) { return k.mid(de, n).toLongLong() / 100.0; };
    const QByteArray tabela = k.size() == 3 && k.startsWith("29") ? k.mid(2, 1) : QByteArray();
    if (!tabela.isEmpty())
        return Tabela(k, e);
    // Opens a sale coupon. The totals are cleared here and not at the close, so the last coupon's
    // values can still be read after "12".
    if (k.startsWith("17")) {
        if (e.Estado != 'L')
            return recusa("Cupom aberto");
        e.Estado = 'V';
        e.Itens = 0;
        e.Subtotal = e.TotalPago = 0;
        ++e.COO;
        ++e.CCF;
        return ok;
    }
    if (k.startsWith("01")) {
        if (e.Estado != 'V')
            return recusa("Cupom nao aberto");
        // Offsets in the item: code at 2, quantity in thousandths at 15 ("0001500" is 1.5), total
        // at 31, rate at 67. `VendaBruta` grows with each item sold, while `GrandeTotal` waits for
        // the coupon's close.
        const double total = quantia(31, 12);
        ++e.Itens;
        e.Subtotal += total;
        e.VendaBruta += total;
        e.MemorizarItem(QString::fromLatin1(k.mid(67, 3)), k.mid(15, 7).toInt() / 1000.0, total,
                        QString::fromLatin1(k.mid(2, 13)).trimmed());
        return ok;
    }
    if (k.startsWith("02")) {
        // The amount is the last 12 characters, whatever the length of the text before it. It is
        // taken from the subtotal and from the last item in the memory.
        e.Subtotal -= quantia(int(k.size()) - 12, 12);
        e.DescontarItemMemoria(int(e.ItensCupom.size()), quantia(int(k.size()) - 12, 12));
        return ok;
    }
    if (k.startsWith("04")) {
        // The memory gives back the item's value, which leaves the subtotal; with no value for
        // that number the command is refused and nothing changes.
        const std::optional<double> v = e.CancelarItemMemoria(k.mid(2, 3).toInt());
        if (!v)
            return recusa("Item nao encontrado");
        e.Subtotal -= *v;
        return ok;
    }
    if (k.startsWith("03")) {
        // The amount follows the "R$" where the command has one (12), else it starts at 6. It is
        // kept below zero, so "630" undoes a discount and a surcharge with the same subtraction:
        // 100.00 less 5.00 is 95.00, and 95.00 - (-5.00) is 100.00 again.
        m_ajusteSubtotal = -quantia(k.startsWith("03        R$") ? 12 : 6, 12);
        e.Subtotal += m_ajusteSubtotal;
        return ok;
    }
    if (k.startsWith("115")) {
        m_ajusteSubtotal = quantia(8, 11);
        e.Subtotal += m_ajusteSubtotal;
        return ok;
    }
    if (k == "630") {
        // The totalling's discount or surcharge given back.
        e.Subtotal -= m_ajusteSubtotal;
        // Zeroed so that a second "630" gives nothing back twice.
        m_ajusteSubtotal = 0;
        return ok;
    }
    if (k.startsWith("10")) {
        // A linked receipt is also in 'N' but takes no payment; m_naoFiscal makes the difference.
        if (e.Estado != 'V' && e.Estado != 'P' && !(e.Estado == 'N' && m_naoFiscal))
            return recusa("Cupom nao aberto");
        e.Estado = 'P';
        // A shorter command carries no amount: it moves the document to 'P' and pays nothing.
        if (k.size() >= 16) {
            e.TotalPago += quantia(4, 12);
            if (auto* d = m_naoFiscal ? e.DocumentoAbertoMemoria() : nullptr)
                d->Pago += quantia(4, 12);
        }
        return ok;
    }
    if (k.startsWith("12")) {
        // Closes what is not a sale. 'N' and 'R' close at once; a non-fiscal receipt in 'P' must
        // be paid in full first. None of them touches `GrandeTotal` or the closed coupons.
        if (e.Estado == 'N' || e.Estado == 'R' || (e.Estado == 'P' && m_naoFiscal)) {
            if (e.Estado == 'P' && e.TotalPago + 0.001 < e.Subtotal)
                return recusa("Pagamento nao efetuado");
            e.Estado = 'L';
            m_naoFiscal = false;
            e.FecharDocumentoMemoria();
            return ok;
        }
        // The 0.001 absorbs the rounding of doubles: items of 0.10 and 0.20 add up to
        // 0.30000000000000004, and a payment of 0.30 would otherwise fall short. A missing cent is
        // still refused.
        if (e.Estado != 'P' || e.TotalPago + 0.001 < e.Subtotal)
            return recusa("Pagamento nao efetuado");
        e.Impresso << QString::fromLatin1(k);
        e.Estado = 'L';
        e.GrandeTotal += e.Subtotal;
        ++e.CuponsFechados;
        e.MemorizarCupom(e.Subtotal);
        return ok;
    }
    if (k.startsWith("05")) {
        if (e.Estado == 'R')
            return recusa("Relatorio aberto");
        if (RecusarCancelamentoAberto && (e.Estado == 'V' || e.Estado == 'P'))
            return recusa("Cupom nao totalizado");
        // Asked only in 'L', where "05" means the last closed coupon. Each "53" takes one off, and
        // the receipt it opens must be closed by "12" to be in 'L' again.
        if (Vinculados > 0 && e.Estado == 'L')
            return recusa("ESTORNAR CCD");
        // A receipt open dropped; the open coupon dropped, or the last one cancelled by a document of its own (it
        // stays in the memory).
        if (m_naoFiscal) {
            e.FecharDocumentoMemoria(true);
            m_naoFiscal = false;
        } else if (e.Estado == 'L') {
            // The cancellation takes a number of its own; a coupon dropped while open keeps the
            // one "17" gave it.
            ++e.COO;
            e.CancelarUltimoCupom();
        } else {
            e.DescartarCupom();
        }
        e.Estado = 'L';
        return ok;
    }
    if (k.startsWith("14")) {
        ++e.CRZ;
        ++e.COO;
        e.Estado = 'L';
        e.MemorizarReducaoZ();
        return ok;
    }
    // With a '|' the command matches nothing here and is just acknowledged at the end.
    if ((k.startsWith("15") || k.startsWith("16")) && !k.contains('|')) {
        // The fiscal memory's reading printed: a document of its own.
        e.MemorizarLeituraMemoriaFiscal();
        return ok;
    }
    if (k == "13N") {
        ++e.COO;
        return ok;
    }
    if (k.startsWith("13S")) {
        // The report stays open until "12"; meanwhile "05" and "17" are refused.
        e.Estado = 'R';
        ++e.COO;
        e.AbrirDocumentoMemoria('G');
        return ok;
    }
    if (k == "53") {
        // A linked receipt reversed: a receipt of its own, closed by "12".
        ++e.COO;
        --Vinculados;
        ++e.Contadores[QStringLiteral("ESTORNOS")];
        e.Estado = 'N';
        e.AbrirDocumentoMemoria('V');
        return ok;
    }
    if (k.startsWith("19")) {
        // A linked receipt ("1900") or a non-fiscal receipt ("19" and its group), each with the next COO.
        const bool vinculado = k.startsWith("1900");
        e.Estado = 'N';
        ++e.COO;
        // Decides what the commands after it do: "10" pays only a non-fiscal receipt, and "12"
        // then asks for full payment. A linked receipt leaves the coupon's totals alone.
        m_naoFiscal = !vinculado;
        if (m_naoFiscal)
            e.Subtotal = e.TotalPago = 0;
        e.AbrirDocumentoMemoria(vinculado ? 'V' : 'N');
        return ok;
    }
    if (k.startsWith("07")) {
        const double v = quantia(4, 12);
        e.Subtotal += v;
        // The withdrawal and the supply by their names ("A ", "B "), any other kind by its index.
        const QByteArray codigo = k.mid(2, 2);
        // The first two names are the fixed ones, so index "01" is CNFs[2]; beyond the list,
        // value() gives an empty name. Unless the name is one of the two compared below, the item
        // is stored under its code.
        const QString nome = codigo == "A " ? e.CNFs.value(0) : codigo == "B " ? e.CNFs.value(1) : e.CNFs.value(codigo.toInt() + 1);
        if (auto* d = e.DocumentoAbertoMemoria())
            d->Itens.push_back({nome == u"SANGRIA" || nome == u"SUPRIMENTO" ? nome : QString::fromLatin1(codigo).trimmed(), v});
        return ok;
    }
    if (k.startsWith("080")) {
        e.Impresso << QString::fromLatin1(k.mid(3)).trimmed();
        if (auto* d = e.DocumentoAbertoMemoria())
            d->Linhas << QString::fromLatin1(k.mid(3)).trimmed();
        return ok;
    }
    if (k.startsWith("33")) {
        // Stored as index, type and rate: "33T051800" becomes ";05T18.00", which Tabela turns back
        // into "T051800".
        e.Aliquotas += QStringLiteral(";%1%2%3.%4")
                           .arg(QString::fromLatin1(k.mid(3, 2)), QString::fromLatin1(k.mid(2, 1)),
                                QString::fromLatin1(k.mid(5, 2)), QString::fromLatin1(k.mid(7, 2)));
        return ok;
    }
    if (k.startsWith("39")) {
        // From generation 3 each name has one character before it, which is skipped. The whole
        // list is replaced, and a last entry short of its full width is left out.
        const int tam = Geracao >= 3 ? 16 : 15;
        e.Formas.clear();
        for (int i = 2; i + tam <= k.size(); i += tam)
            e.Formas << QString::fromLatin1(k.mid(i + (tam - 15), 15)).trimmed();
        return ok;
    }
    if (k.startsWith("38N")) {
        // The two fixed names, which "07" finds as "A " and "B ", survive; those after them are
        // replaced.
        const QStringList fixos = e.CNFs.mid(0, 2);
        e.CNFs = fixos;
        for (int i = 3; i + 15 <= k.size(); i += 15)
            e.CNFs << QString::fromLatin1(k.mid(i, 15)).trimmed();
        return ok;
    }
    if (k.startsWith("24")) {
        e.Impresso << QStringLiteral("CHEQUE ") + QString::fromLatin1(k.mid(2, 3));
        // The next "23" then reports the printer without a cheque.
        if (RetirarCheque)
            Cheque = false;
        return ok;
    }
    // Any command not handled above is accepted with no effect.
    return ok;
}

// Builds each list whole, pads it with blanks to its full capacity (15 rates, 20 payment forms, 52
// non-fiscal names) and answers with the slice that belongs to the letter. The padding keeps each
// slice at full length when the lists are short or empty. The slices must join without gaps: the
// rates go 4, 7 and 4 to '3', '4' and '5'.
QByteArray TProtocoloSwedaSimulado::Tabela(const QByteArray& k, TEstadoImpressoraSimulada& e)
{
    const char t = k[2];
    const QByteArray inicio = ".+T" + num(e.NumeroOrdem, 3) + QByteArray(1, t);
    // The rates, seven characters each: type, index, rate in hundredths.
    QByteArray aliquotas;
    for (const QString& a : e.Aliquotas.split(u';', Qt::SkipEmptyParts))
        aliquotas += a.mid(2, 1).toLatin1() + a.left(2).toLatin1() + num(std::llround(a.mid(3).toDouble() * 100), 4);
    aliquotas = aliquotas.leftJustified(15 * 7, ' ');
    QByteArray formas;
    for (const QString& f : e.Formas)
        formas += "S" + f.toLatin1().leftJustified(15, ' ', true);
    formas = formas.leftJustified(20 * 16, ' ');
    QByteArray cnfs;
    for (const QString& c : e.CNFs)
        cnfs += c.toLatin1().leftJustified(15, ' ', true);
    cnfs = cnfs.leftJustified(52 * 15, ' ');
    auto em = [&](std::map<int, QByteArray> c) { return Campos(inicio, 127, c); };
    switch (t) {
    case '3': return em({{49, aliquotas.mid(0, 28)}});
    case '4': return em({{8, aliquotas.mid(28, 49)}});
    case '5':
        if (Geracao >= 4)
            return em({{8, aliquotas.mid(77, 28)}, {36, formas.mid(0, 48)}});
        // Before generation 4 the names go without their "S", and the flags follow together: three
        // names of 15 from 36 end at 80, so "SSS" is at 81.
        return em({{8, aliquotas.mid(77, 28)},
                   {36, formas.mid(1, 15) + formas.mid(17, 15) + formas.mid(33, 15)},
                   {81, "SSS"}});
    case '6':
        if (Geracao >= 4)
            return em({{8, formas.mid(48, 112)}});
        {
            QByteArray d;
            // Forms 4 to 10, the "S" at the start of each skipped; seven names from 8 end at 112.
            for (int i = 3; i < 10; ++i)
                d += formas.mid(i * 16 + 1, 15);
            return em({{8, d}, {113, "SSSSSSS"}});
        }
    case 'Q': return em({{8, formas.mid(160, 96)}});
    case 'R': return em({{8, formas.mid(256, 64)}});
    case '7': return em({{8, cnfs.mid(0, 120)}});
    case '8': return em({{8, cnfs.mid(120, 120)}});
    // Only four names before generation 2, eight from then on; 'A' starts at the same name either
    // way.
    case '9': return em({{8, cnfs.mid(240, Geracao >= 2 ? 120 : 60)}});
    case 'A': return em({{8, cnfs.mid(360, 120)}});
    case 'B': return em({{8, cnfs.mid(480, 120)}});
    case 'C': return em({{8, cnfs.mid(600, 120)}});
    case 'D': return em({{8, cnfs.mid(720, 60)}});
    default: return em({});
    }
}

} // namespace tavoren::test
