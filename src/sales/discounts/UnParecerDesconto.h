#pragma once
// A supervisor's decision on discount authorisation requests (the special authorisation screen): one or more
// requests of one order approved or denied, and the order's block flag, block remark, status and totals recomputed
// from all of its requests, in one transaction on the connection given.
//
// The order is locked and its status read again before anything is written: an order deleted ("EX") or invoiced
// ("FT") since the lists were read, or one no longer there, keeps every row as it is and the decision says why.
// A decision rewrites the listed requests whatever their present state, so when two supervisors decide one request
// the last to commit stands. Verdicts carry the server's clock. See docs/orderrules.md.

#include "framework/data/Database.h"

#include <QChar>
#include <QList>
#include <QString>

namespace tavoren {

struct TParecerDesconto {
    bool Gravado = false;
    int Pedido = 0;
    QString Recusa;   // why nothing was written ('' when written)
    bool Bloqueado = false;
    QString Status;   // "AA", or "MP" for a counter order
};

// `Parecer` 'A' approves (the remark is dropped), 'N' denies with `Observacao`. The requests are of one order (the
// first key's). Any failing statement rolls the whole decision back and is passed on.
TParecerDesconto RegistrarParecer(const QList<int>& Requisicoes, QChar Parecer, const QString& Observacao,
                                  int Usuario, TDatabase& Banco = dbkuo());

} // namespace tavoren
