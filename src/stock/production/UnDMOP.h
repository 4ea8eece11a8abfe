#pragma once
// The production order's data module: one order (op) of a company and its items (opi), read by code with cached
// updates, written on ApplyUpdates through update objects keyed as the tables are. The stock conversion writes its
// produced order through it.
//   - a new order: code 0, the company, "AA", the server time and the user as its creator, an empty action;
//   - before a post the required fields are checked, an order without items is refused ("Uma Ordem de Produção deve
//     ter ao menos um Item lançado."), and a new order draws its code from op_opcod_seq with the insertion action;
//   - an item posted while its order has a code takes that code.

#include "framework/data/DataSet.h"

#include <QObject>

namespace tavoren {

class TDatabase;

class TDMOP : public QObject {
    Q_OBJECT
public:
    TDMOP(TDatabase& Banco, int Empresa, int Usuario, QObject* parent = nullptr);

    TUpdateSQL UOP, UOPI;
    TQuery QOP, QOPI;

    // The order (0: none) with its items.
    void AbrirOrdem(int Ordem);
    // Both data sets' cached changes written, the order's first (its items refer to it), then taken as read.
    void AplicarAlteracoes();

private:
    void QOPNewRecord(TDataSet& DataSet);
    void QOPBeforePost(TDataSet& DataSet);
    void QOPIBeforePost(TDataSet& DataSet);
    TDatabase& m_banco;
    int m_empresa, m_usuario;
};

} // namespace tavoren
