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

// The joins of a note statement to its issuer (emi_par, emi_mun, emi_uf) and its recipient (dest_par; its delivery
// municipality dest_mun and dest_uf and its state registration i.cli_ie_ent: a client's delivery ones, any other
// party's own), on the note's company and party columns.
QString JuncoesEmitenteDestinatario(const QString& colunaEmpresa, const QString& colunaParceiro);
// The carrier's joins (transp_par, transp_mun, transp_uf), left joins on the note's carrier column.
QString JuncoesTransportadora(const QString& colunaTransportadora);

// The payment form of a note: by the collection type's kind (`tipoCobranca`: "DINHEIRO", "CARTAO_CREDITO",
// "CARTAO_DEBITO"; '' where the note has none), then by its document ("DH", "CH", "BO"), then instalments as a
// trade bill; otherwise `semOutra`.
int FormaPagamentoNota(const QString& tipoCobranca, const QString& documento, bool comDuplicatas, int semOutra);

} // namespace tavoren
