#pragma once
// The invoicing data that the invoicing screens ask for and the client-side invoicing takes as a value: dates of
// issue and exit, carrier, vehicle, driver, the bank-slip collection type and the freight type; and the date checks
// every invoicing run makes against the server's date.

#include <QDate>
#include <QString>
#include <QTime>

namespace tavoren {

struct TDadosFaturamento {
    // Issue and exit: null dates take the server's clock at the run (the counter's immediate invoicing).
    QDate Emissao;
    QDate Saida;
    QTime HoraSaida;
    // "C" CIF, "F" FOB; '' leaves the invoice's freight type empty and a load's as it is.
    QString TipoFrete;
    int Transportadora = 0;
    int Veiculo = 0;
    int Motorista = 0;
    // A bank-slip collection type (above 0) that takes the place of the order's one where that type allows a
    // change at invoicing (tc_per_alt_fat 'S').
    int CobrancaBoleto = 0;
};

// The four checks of the dates of a run against the server's date `Hoje`; throws the first one that fails: exit
// before today, issue before yesterday, exit before issue, exit more than five days after issue.
void ValidarDatasFaturamento(const QDate& Emissao, const QDate& Saida, const QDate& Hoje);

// The refusal of a run whose orders carry a bank-slip collection with no bank while "Boleto" names none: what to
// choose and where the collection types and their banks are kept.
QString MensagemBoletoSemBanco();

// A code typed in an edit: 0 when empty or not a whole number.
int CodigoDigitado(const QString& Texto);

} // namespace tavoren
