#pragma once
// The payment plans' data module, one per register screen: the plan (plpg) read by its code with cached updates,
// written through statements over every column keyed by plpgcod.
//   - a new plan is available, not negotiated, not offered to the sales force, of type 'P', with 0 % financial;
//   - the condition is normalised when typed ("60; 30;;90" is stored as 30;60;90) and gives the number of
//     installments and the average term (the sum of the day counts over their number, truncated);
//   - before a post the required fields are checked and a new plan draws its key from plpg_plpgcod_seq;
//   - a plan that a client (cli_plano_pagamento) or an order (pvplpgcod) names cannot be deleted; a deletion is
//     written at once.

#include "framework/data/DataSet.h"

#include <QObject>

namespace tavoren {

class TDMPlpg : public QObject {
    Q_OBJECT
public:
    explicit TDMPlpg(QObject* parent = nullptr);

    TUpdateSQL UPlpg;
    TQuery QPlpg;
    TDataSource DsPlpg;

    // Number of installments and average term of a condition ("30;60;90" -> 3 and 60; "" -> 1 and 0).
    static void CalcularCondicao(const QString& Condicao, int& Parcelas, int& PrazoMedio);

    void QPlpgNewRecord(TDataSet& DataSet);
    void QPlpgplpgcondicaoSetText(TField& Sender, const QString& Text);
    void QPlpgplpgcondicaoChange(TField& Sender);
    void QPlpgBeforePost(TDataSet& DataSet);
    void QPlpgBeforeDelete(TDataSet& DataSet);
    void QPlpgAfterDelete(TDataSet& DataSet);
};

} // namespace tavoren
