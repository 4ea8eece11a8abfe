#pragma once
// What the counter NF-e and the service-order NF-e read alike from a row of their note statements.

#include <QString>

#include <functional>

namespace tavoren {

class TDataSet;

namespace nfe {
struct TImposto;
}

// The readers of a row's columns both note builders use: a text trimmed, a number, an integer; and a text without
// accents, trimmed.
struct TColunasNota {
    static QString T(const TDataSet& q, const char* coluna);
    static double D(const TDataSet& q, const char* coluna);
    static int I(const TDataSet& q, const char* coluna);
    static QString L(const QString& texto);
};

// The freight kind, carrier and vehicle columns both notes read from every item row (the last row's stay).
struct TTransporteNota {
    QString modFrete, CNPJ, Nome, Ender, Mun, UF, IE, placa, placaUF;
    void Ler(const TDataSet& q);
};

// The item's PIS and COFINS from the row: each CST from "pis_CST" / "cofins_CST" (a code outside the table is
// handed to `erroCST` with its message, the CST staying as the conversion gave it), then the rate ("Aliq") or
// quantity ("Qtde") group the group column names; any other group leaves the amounts as they are.
void LerPisCofinsItem(nfe::TImposto& imposto, const TDataSet& q, const QString& colunaGrupoPis,
                      const QString& colunaGrupoCofins, const std::function<void(const QString&)>& erroCST);

} // namespace tavoren
