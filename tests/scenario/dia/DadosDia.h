#pragma once
// The day's data as the morning types it and later steps expect it: the clients' kinds and places, the products'
// prices, and document numbers with their check digits.

#include <QString>

namespace tavoren::cenario {

// A document number with its check digits: CNPJ from 12 digits, CPF from 9.
inline QString ComDigitos(QString base)
{
    const bool cnpj = base.size() == 12;
    for (int d = 0; d < 2; ++d) {
        int soma = 0;
        const int n = base.size();
        for (int i = 0; i < n; ++i) {
            const int peso = cnpj ? ((n - 1 - i) % 8) + 2 : n + 1 - i;
            soma += base[i].digitValue() * peso;
        }
        const int resto = soma % 11;
        base += QString::number(resto < 2 ? 0 : 11 - resto);
    }
    return base;
}

// The municipalities of the day: the company's and most clients' São Paulo, clients in Campinas, and out of state
// in Rio de Janeiro.
constexpr int SaoPaulo = 3550308, Campinas = 3509502, Rio = 3304557;

// The day's clients: companies (contributors) and individuals, in and out of state; the 20th with little credit.
// Their codes are the client register's; `semente` (2001..2020) makes their document numbers and streets.
struct TCliente {
    int semente;
    bool empresa;
    int municipio;
};

inline TCliente Cliente(int i) // i in 1..20
{
    const int municipio = i % 4 == 0 ? Rio : (i % 3 == 0 ? Campinas : SaoPaulo);
    return {2000 + i, i % 5 != 2, municipio};
}

// The day's products, each sold by the unit (a packaging for sale) and kept in a box of 12; their codes are the
// product register's. The price in São Paulo's book (Rio's is 10 % more).
inline double PrecoProduto(int p) { return 4.0 + (p % 37) * 0.75; } // p in 1..50

} // namespace tavoren::cenario
