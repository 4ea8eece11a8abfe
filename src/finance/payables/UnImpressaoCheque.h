#pragma once
// The company's cheque printed on a matrix printer: the value, the amount in words, the payee and the date line
// placed for the bank's cheque form, with the ESC/P codes of the printer. Four layouts serve the banks that have
// one: A (banks 1 and 3), B (237 and 399), C (70) and D (341).

#include "framework/data/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace tavoren {

class TImpressaoTexto;

struct TDadosImpressaoCheque {
    int Banco = 0;            // cheq_ban_id: chooses the layout
    TDecimal Valor;
    QString Nominal;          // the payee
    QString Municipio;        // of the company, on the date line
    QDate Data;               // the server's
};

// The amount in words in `Linhas` lines of exactly `Largura` characters: upper case without accents, after
// `Recuo` blanks; once the words are used up, the rest of every line is "-x-x..." (each line's filler starting
// with "-"); words beyond the last line are dropped.
QStringList MontarExtensoCheque(TDecimal Valor, int Recuo, int Largura, int Linhas);

// Whether the bank has a cheque layout.
bool LayoutChequeConfigurado(int Banco);

// The cheque in its bank's layout written into the run, lines ended by CR LF, the printer's initialisation as the
// run's set-up (a desktop file gets none). False for a bank without a layout: nothing written.
bool ImprimirChequeBanco(TImpressaoTexto& Impressao, const TDadosImpressaoCheque& Cheque);

} // namespace tavoren
