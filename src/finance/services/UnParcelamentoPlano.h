#pragma once
// Installments proposed by a payment plan (plpg): an amount split by the plan's condition, a ';'-separated list of
// day counts from the server's current date and time ("30;60;90"), one installment per item. A plain calculation:
// it reads the plan and the clock, computes at construction and writes nothing; the CT-e entry and the purchase
// order take its list as their installments.

#include "framework/data/Decimal.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace tavoren {

struct TParcela {
    explicit TParcela(int Numero) : Numero(Numero) {}
    int Numero = 0; // from 1
    QDateTime Vencimento;
    TDecimal Valor;
};

class TParcelamentoPlano {
public:
    // Reads the plan's condition and the server's clock and computes the installments: the amount cut to cents in
    // equal parts, the first taking what is left (100,00 by 30;60;90: 33,34, 33,33, 33,33); installment i due the
    // base plus the condition's i-th day count plus the session's DiasAcrescimoParcelas, moved to the next working
    // day when the company asks for installments on working days only (holidays too when it counts them). An
    // empty condition, or a plan that does not exist, gives no installment. Throws ConversionError when an item of
    // the condition is not a whole number.
    TParcelamentoPlano(int Plano, TDecimal Valor);

    QList<TParcela> Parcelas; // in installment order
    int Plano = 0;
    QString Condicao; // plpgcondicao, ';'-terminated
    int QuantidadeParcelas = 0;
    TDecimal Valor;
    QDateTime DataBase;
};

} // namespace tavoren
