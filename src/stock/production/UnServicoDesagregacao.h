#pragma once
// Disaggregation of entry invoices: the main products of an invoice's lines (procorte) turned into their cuts by
// the database's f_gerar_desagregacao (db/functions/desagregacao.sql) - the invoice's row locked, one already cut
// refused, the main product out and the cuts in through the stock functions, each cut valued at its quantity times
// the line's unit costs, the invoice's disaggregation time set. See docs/production.md.

#include <QList>
#include <QString>

#include <functional>

namespace tavoren {

class TDatabase;

// The invoices still to cut: entries (operation nature 'E') of an operation type other than 'DC', not excluded nor
// waiting for release ('EX', 'NA'), without a disaggregation time and with a line of a main product; with the mark
// column `check`, by issue date and number.
QString SQLNotasDesagregacao();
// The cuts of an invoice's main product (:0 invoice, :1 product): per cut its share of the line's base quantity
// (rounded to 2 places) and its value at the line's unit costs (line cost over base quantity).
QString SQLCortesNota();

// One invoice cut in a transaction of its own.
void GerarDesagregacao(TDatabase& Banco, int Nota, int Usuario);

// The invoices cut one by one in their order, each committed as it runs, `Progresso` told after each (done, total);
// the run stops at the first failure, whose invoice and text it reports, and the invoices before it stay cut.
struct TResultadoDesagregacao {
    int Desagregadas = 0;
    int NotaFalha = 0;
    QString Erro;
};
TResultadoDesagregacao DesagregarNotas(TDatabase& Banco, const QList<int>& Notas, int Usuario,
                                       const std::function<void(int Feitas, int Total)>& Progresso = {});

} // namespace tavoren
