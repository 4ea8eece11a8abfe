#pragma once
// Moving open titles to another collection portfolio (carteiras). In one transaction - the caller's when one runs on
// the connection, else one of the call's own - the titles are locked in code order (TravarTitulos) and each one,
// still without a settlement date, gets only its portfolio (doc_cart_codigo) and a history row of its unchanged
// status at the transaction's time, by the user. Nothing else of the title is written, so what another workstation
// changed since the list was read stays. A title settled or gone meanwhile refuses the whole move by its number;
// nothing of it stays.

#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <utility>

namespace tavoren {

class TDatabase;

struct TMovimentoCarteira {
    int Carteira = 0;                   // cart_codigo of the destination
    int Usuario = 0;                    // the user's party, on the history rows
    QList<std::pair<int, int>> Titulos; // (company, doccod)
    QStringList Status;                 // the states a title may move in; empty: any open one
};

// A move refused before anything was written: no title, or a destination that is no portfolio.
class TRecusaCarteira : public std::runtime_error {
public:
    explicit TRecusaCarteira(const QString& Mensagem) : std::runtime_error(Mensagem.toStdString()) {}
};

// Moves the titles; returns how many moved. A title settled, gone or in a state `Status` leaves out is refused with
// TRecusaTitulo (UnTravaTitulos.h).
int MoverCarteiraTitulos(TDatabase& Banco, const TMovimentoCarteira& Movimento);

} // namespace tavoren
