#include "SwedaSimulada.h"

#include <cmath>

namespace tavoren::test {

namespace {

QByteArray num(qint64 n, int Digitos)
{
    return QByteArray::number(n).rightJustified(Digitos, '0', true);
}

QByteArray centavos(double v, int Digitos) { return num(std::llround(v * 100), Digitos); }

QByteArray data(const QDate& d) { return d.toString(QStringLiteral("ddMMyy")).toLatin1(); }

} // namespace

QByteArray TProtocoloSwedaSimulado::Seq()
{
    Sequencia = (Sequencia + 1) % 1000;
    return "0" + num(Sequencia, 3);
}

QByteArray TProtocoloSwedaSimulado::Campos(const QByteArray& Inicio, int Tamanho, const std::map<int, QByteArray>& c)
{
    QByteArray r = Inicio.leftJustified(Tamanho, ' ', true);
    for (const auto& [pos, v] : c) {
        if (r.size() < pos - 1 + v.size())
            r = r.leftJustified(pos - 1 + int(v.size()), ' ');
        r.replace(pos - 1, v.size(), v);
    }
    return r + "}";
}

std::optional<IProtocoloImpressoraSimulada::Comando> TProtocoloSwedaSimulado::Extrair(QByteArray& recebido)
{
    const int i = int(recebido.indexOf("\x1b."));
    if (i < 0) {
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
    c.comando = recebido.mid(2, f - 2);
    recebido.remove(0, f + 1);
    return c;
}

std::vector<IProtocoloImpressoraSimulada::Trecho> TProtocoloSwedaSimulado::Responder(const QByteArray& k,
                                                                                     TEstadoImpressoraSimulada& e)
{
    auto um = [](QByteArray b) { return std::vector<Trecho>{{std::move(b), 0}}; };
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
    if (k.startsWith("29") && k.size() == 3 && k[2] >= 'H' && k[2] <= 'L') {
        const TUsuario& u = Usuarios[k[2] - 'H'];
        return um(Campos(".+T" + num(e.NumeroOrdem, 3) + k.mid(2, 1), 66,
                         {{8, u.CNPJ.leftJustified(22, ' ', true)}, {30, u.IE.leftJustified(21, ' ', true)},
                          {51, u.IM.leftJustified(16, ' ', true)}}));
    }
    if (k == "23") {
        const char papel = e.SemPapel || e.PoucoPapel ? '5' : '0';
        return um(QByteArray(".+0") + '0' + (Cheque ? '0' : '1') + papel + "}");
    }
    if (k == "28") {
        const int p = 60;
        const int f = Geracao <= 1 ? 7 : 10;
        QByteArray letra = "A", w;
        char s1 = 'N', s2 = 'N';
        double rest = e.Subtotal - e.TotalPago, nf = 0;
        switch (e.Estado) {
        case 'V': w = "VENDAS"; rest = e.Subtotal; break;
        case 'P': w = "VENDAS"; break;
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
        if (f == 10)
            c[7] = num(e.Itens, 3);
        return um(Campos(".+" + Seq(), p + 77, c));
    }
    return um(ok);
}

} // namespace tavoren::test
