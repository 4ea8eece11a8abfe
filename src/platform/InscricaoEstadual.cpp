#include "InscricaoEstadual.h"

#include <QLibrary>

#include <array>
#include <initializer_list>
#include <stdexcept>

namespace tavoren {

namespace inscricao {

namespace {

// The digits of a registration, at most 14.
struct Digitos {
    std::array<int, 14> d{};
    int n = 0;
    bool rural = false; // São Paulo's "P" registrations

    int operator[](int i) const { return d[size_t(i)]; }
    // The number formed by digits [inicio, inicio + quantos).
    long long numero(int inicio, int quantos) const
    {
        long long v = 0;
        for (int i = inicio; i < inicio + quantos; ++i)
            v = v * 10 + d[size_t(i)];
        return v;
    }
    bool prefixo(int a, int b) const { return n >= 2 && d[0] == a && d[1] == b; }
};

// Reads the digits, skipping the usual punctuation. False on any other character or more than 14 digits.
bool ler(QStringView t, bool aceitaP, Digitos& out)
{
    qsizetype i = 0;
    if (aceitaP && !t.isEmpty() && (t[0] == u'P' || t[0] == u'p')) {
        out.rural = true;
        i = 1;
    }
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            if (out.n == int(out.d.size()))
                return false;
            out.d[size_t(out.n++)] = c.unicode() - u'0';
        } else if (c != u'.' && c != u'-' && c != u'/' && c != u' ') {
            return false;
        }
    }
    return out.n > 0;
}

// Sum of digits [inicio, inicio + pesos.size()) times the weights.
int soma(const Digitos& d, std::initializer_list<int> pesos, int inicio = 0)
{
    int s = 0;
    int i = inicio;
    for (int p : pesos)
        s += d[i++] * p;
    return s;
}

// Sum of the first `n` digits with weights n+1 down to 2.
int somaDecrescente(const Digitos& d, int n)
{
    int s = 0;
    for (int i = 0; i < n; ++i)
        s += d[i] * (n + 1 - i);
    return s;
}

// Sum of the first `n` digits with weights 2..9 from the rightmost, starting again at 2 after 9.
int somaCiclica(const Digitos& d, int n)
{
    int s = 0;
    int peso = 2;
    for (int i = n - 1; i >= 0; --i) {
        s += d[i] * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    return s;
}

// The common modulo-11 digit: 11 minus the remainder, 0 for remainders 0 and 1.
int mod11(int s)
{
    const int r = s % 11;
    return r < 2 ? 0 : 11 - r;
}

// 11 minus the remainder, less 10 when it reaches 10 (Rondônia, Pernambuco's old numbers).
int mod11Menos10(int s)
{
    const int v = 11 - s % 11;
    return v >= 10 ? v - 10 : v;
}

// Nine digits, weights 9..2, the common modulo-11 digit.
bool noveMod11(const Digitos& d) { return d.n == 9 && mod11(somaDecrescente(d, 8)) == d[8]; }

// Thirteen digits, two check digits with the cyclic weights (Acre, Distrito Federal).
bool trezeDoisDigitos(const Digitos& d)
{
    return d.n == 13 && mod11(somaCiclica(d, 11)) == d[11] && mod11(somaCiclica(d, 12)) == d[12];
}

bool ac(const Digitos& d) { return d.prefixo(0, 1) && trezeDoisDigitos(d); }

bool al(const Digitos& d)
{
    if (d.n != 9 || !d.prefixo(2, 4))
        return false;
    const int v = somaDecrescente(d, 8) * 10 % 11;
    return (v == 10 ? 0 : v) == d[8];
}

bool ap(const Digitos& d)
{
    if (d.n != 9 || !d.prefixo(0, 3))
        return false;
    const long long numero = d.numero(0, 8);
    int p = 0, dd = 0;
    if (numero >= 3000001 && numero <= 3017000) {
        p = 5;
    } else if (numero >= 3017001 && numero <= 3019022) {
        p = 9;
        dd = 1;
    }
    int v = 11 - (p + somaDecrescente(d, 8)) % 11;
    if (v == 10)
        v = 0;
    else if (v == 11)
        v = dd;
    return v == d[8];
}

bool am(const Digitos& d)
{
    if (d.n != 9)
        return false;
    const int s = somaDecrescente(d, 8);
    const int v = s < 11 ? 11 - s : mod11(s);
    return v == d[8];
}

bool ba(const Digitos& d)
{
    if (d.n != 8 && d.n != 9)
        return false;
    // The first digit (8 digits) or the second (9 digits) chooses modulo 10 or 11.
    const int escolha = d.n == 8 ? d[0] : d[1];
    const bool m11 = escolha == 6 || escolha == 7 || escolha == 9;
    auto dv = [m11](int s) {
        if (m11)
            return mod11(s);
        const int r = s % 10;
        return r == 0 ? 0 : 10 - r;
    };
    const int base = d.n - 2;
    // The last digit is computed first, over the base; the other over the base followed by the last digit.
    const int segundo = dv(somaDecrescente(d, base));
    if (segundo != d[d.n - 1])
        return false;
    int s = 0;
    for (int i = 0; i < base; ++i)
        s += d[i] * (base + 2 - i);
    s += segundo * 2;
    return dv(s) == d[base];
}

bool df(const Digitos& d) { return (d.prefixo(0, 7) || d.prefixo(0, 8)) && trezeDoisDigitos(d); }

bool go(const Digitos& d)
{
    if (d.n != 9)
        return false;
    const int pre = d[0] * 10 + d[1];
    if (pre != 10 && pre != 11 && pre != 15 && (pre < 20 || pre > 29))
        return false;
    const long long numero = d.numero(0, 8);
    // This one registration was issued with either digit.
    if (numero == 11094402)
        return d[8] == 0 || d[8] == 1;
    const int r = somaDecrescente(d, 8) % 11;
    int v = 11 - r;
    if (r == 0)
        v = 0;
    else if (r == 1)
        v = numero >= 10103105 && numero <= 10119997 ? 1 : 0;
    return v == d[8];
}

bool ma(const Digitos& d) { return d.prefixo(1, 2) && noveMod11(d); }

bool mt(const Digitos& lido)
{
    Digitos d = lido;
    // Eleven digits; shorter forms are the same number without its leading zeros.
    if (d.n < 9 || d.n > 11)
        return false;
    const int falta = 11 - d.n;
    for (int i = d.n - 1; i >= 0; --i)
        d.d[size_t(i + falta)] = d[i];
    for (int i = 0; i < falta; ++i)
        d.d[size_t(i)] = 0;
    d.n = 11;
    return mod11(soma(d, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[10];
}

bool ms(const Digitos& d) { return (d.prefixo(2, 8) || d.prefixo(5, 0)) && noveMod11(d); }

bool mg(const Digitos& d)
{
    if (d.n != 13)
        return false;
    // First digit: a 0 goes in after the municipality (3 digits); weights 1, 2, 1, 2 ... and the digits of the
    // products are added; the digit completes the sum to the next ten.
    int s = 0;
    int pos = 0;
    auto somar = [&](int digito) {
        const int p = digito * (pos % 2 == 0 ? 1 : 2);
        s += p / 10 + p % 10;
        ++pos;
    };
    for (int i = 0; i < 3; ++i)
        somar(d[i]);
    somar(0);
    for (int i = 3; i < 11; ++i)
        somar(d[i]);
    const int primeiro = (10 - s % 10) % 10;
    if (primeiro != d[11])
        return false;
    return mod11(soma(d, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2})) == d[12];
}

bool pa(const Digitos& d) { return d.prefixo(1, 5) && noveMod11(d); }

bool pr(const Digitos& d)
{
    return d.n == 10 && mod11(soma(d, {3, 2, 7, 6, 5, 4, 3, 2})) == d[8]
           && mod11(soma(d, {4, 3, 2, 7, 6, 5, 4, 3, 2})) == d[9];
}

bool pe(const Digitos& d)
{
    if (d.n == 9)
        return mod11(somaDecrescente(d, 7)) == d[7] && mod11(somaDecrescente(d, 8)) == d[8];
    if (d.n == 14) // the registrations issued before the current system
        return mod11Menos10(soma(d, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2})) == d[13];
    return false;
}

bool rj(const Digitos& d) { return d.n == 8 && mod11(soma(d, {2, 7, 6, 5, 4, 3, 2})) == d[7]; }

bool rn(const Digitos& d)
{
    if ((d.n != 9 && d.n != 10) || !d.prefixo(2, 0))
        return false;
    const int v = somaDecrescente(d, d.n - 1) * 10 % 11;
    return (v == 10 ? 0 : v) == d[d.n - 1];
}

bool rs(const Digitos& d) { return d.n == 10 && mod11(soma(d, {2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[9]; }

bool ro(const Digitos& d)
{
    if (d.n == 9) // before August 2000: municipality (3), company (5), digit over the company only
        return mod11Menos10(soma(d, {6, 5, 4, 3, 2}, 3)) == d[8];
    if (d.n == 14)
        return mod11Menos10(somaCiclica(d, 13)) == d[13];
    return false;
}

bool rr(const Digitos& d)
{
    if (d.n != 9 || !d.prefixo(2, 4))
        return false;
    return soma(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 9 == d[8];
}

bool sp(const Digitos& d)
{
    // The digit is the last digit of the remainder (10 gives 0).
    const int primeiro = soma(d, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10;
    if (d.rural) // P, 0 and 7 digits, the digit, 3 digits
        return d.n == 12 && d[0] == 0 && primeiro == d[8];
    return d.n == 12 && primeiro == d[8] && soma(d, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10 == d[11];
}

bool to(const Digitos& d)
{
    if (d.n == 9)
        return noveMod11(d);
    if (d.n != 11)
        return false;
    // Older form: digits 3 and 4 are the kind of company and stay out of the check.
    const int tipo = d[2] * 10 + d[3];
    if (tipo != 1 && tipo != 2 && tipo != 3 && tipo != 99)
        return false;
    const int s = d[0] * 9 + d[1] * 8 + d[4] * 7 + d[5] * 6 + d[6] * 5 + d[7] * 4 + d[8] * 3 + d[9] * 2;
    return mod11(s) == d[10];
}

using Regra = bool (*)(const Digitos&);

struct Estado {
    char uf[3];
    Regra regra;
};

// Ceará, Espírito Santo, Paraíba, Piauí, Santa Catarina and Sergipe share the plain nine-digit rule.
constexpr Estado estados[] = {
    {"AC", ac}, {"AL", al}, {"AM", am}, {"AP", ap}, {"BA", ba}, {"CE", noveMod11}, {"DF", df},
    {"ES", noveMod11}, {"GO", go}, {"MA", ma}, {"MG", mg}, {"MS", ms}, {"MT", mt}, {"PA", pa},
    {"PB", noveMod11}, {"PE", pe}, {"PI", noveMod11}, {"PR", pr}, {"RJ", rj}, {"RN", rn}, {"RO", ro},
    {"RR", rr}, {"RS", rs}, {"SC", noveMod11}, {"SE", noveMod11}, {"SP", sp}, {"TO", to},
};

const Estado* estado(QStringView uf)
{
    const QStringView u = uf.trimmed();
    if (u.size() != 2)
        return nullptr;
    const char a = char(u[0].toUpper().unicode());
    const char b = char(u[1].toUpper().unicode());
    for (const Estado& e : estados)
        if (e.uf[0] == a && e.uf[1] == b)
            return &e;
    return nullptr;
}

} // namespace

bool ufConhecida(QStringView uf) { return estado(uf) != nullptr; }

bool inscricaoEstadualValida(QStringView texto, QStringView uf)
{
    const Estado* e = estado(uf);
    if (!e)
        return false;
    const QStringView t = texto.trimmed();
    if (t == u"ISENTO")
        return true;
    Digitos d;
    if (!ler(t, e->regra == sp, d))
        return false;
    return e->regra(d);
}

} // namespace inscricao

// ---- the library interface ------------------------------------------------------------------------------------

int TInscricaoEstadualPadrao::ConsisteInscricaoEstadual(const QString& inscricao, const QString& uf)
{
    if (!inscricao::ufConhecida(uf))
        return 2;
    return inscricao::inscricaoEstadualValida(inscricao, uf) ? 0 : 1;
}

int TInscricaoEstadualBiblioteca::ConsisteInscricaoEstadual(const QString& inscricao, const QString& uf)
{
    QLibrary biblioteca(m_arquivo);
    if (!biblioteca.load())
        throw std::runtime_error("Dll não carregada");
    // Released on every way out.
    struct Liberar {
        QLibrary& b;
        ~Liberar() { b.unload(); }
    } liberar{biblioteca};
    using Funcao = int (*)(const char*, const char*);
    const auto funcao = reinterpret_cast<Funcao>(biblioteca.resolve("ConsisteInscricaoEstadual"));
    if (!funcao)
        throw std::runtime_error("DLL não encontrada na Dll");
    const QByteArray ie = inscricao.toLatin1();
    const QByteArray estado = uf.toLatin1();
    return funcao(ie.constData(), estado.constData());
}

namespace {
std::shared_ptr<IInscricaoEstadual>& instalada()
{
    static std::shared_ptr<IInscricaoEstadual> b = std::make_shared<TInscricaoEstadualPadrao>();
    return b;
}
} // namespace

IInscricaoEstadual& BibliotecaInscricaoEstadual() { return *instalada(); }

std::shared_ptr<IInscricaoEstadual> DefinirBibliotecaInscricaoEstadual(std::shared_ptr<IInscricaoEstadual> biblioteca)
{
    if (!biblioteca)
        biblioteca = std::make_shared<TInscricaoEstadualPadrao>();
    std::shared_ptr<IInscricaoEstadual> anterior = std::move(instalada());
    instalada() = std::move(biblioteca);
    return anterior;
}

} // namespace tavoren
