#pragma once
// A fiscal printer's Sintegra records of one month (the fixed-width 60M, 60A, 60D, 60I, 60R and 75) read into the
// tables sint60m ... sint75, all rows of one file under one file id (seq_sint_ecf_arqid).
//
// What is written, and in whose transaction: an import of an existing file deletes the earlier import of the
// period (after the user's two answers) and inserts the file's rows in one transaction, so a line failing
// halfway leaves the earlier import as it was. The monthly import from the printer adds one transaction per month,
// after the last month stored for the serial, and deletes nothing.

#include <QDate>
#include <QString>

#include <functional>

namespace tavoren {

class TDatabase;

// Progress of a long file: bytes read and the file's size.
using TProgressoImportacao = std::function<void(qint64 Lidos, qint64 Total)>;

enum class TVarianteSintegra {
    Arquivo,   // an existing file: 60A with its cancelled and exempt marks, 75's product code trimmed
    Impressora // the printer's monthly report: 60A without both marks, 75's code as it stands
};

// Reads one file on `Banco` inside the caller's transaction; a failing line raises std::runtime_error with its
// number and message, and the caller rolls back. An empty file takes no file id. The number of rows written.
int LerArquivoSintegra(TDatabase& Banco, const QString& Arquivo, TVarianteSintegra Variante,
                       const TProgressoImportacao& Progresso = {});

// The import of an existing file for one month and printer serial, with its questions and messages.
void ImportarArquivoSintegra(int Mes, int Ano, const QString& Arquivo, const QString& Serie,
                             const TProgressoImportacao& Progresso = {});

// Brings the tables up to the month of `Referencia` for the serial, month by month, from the Bematech printer
// attached here (its report written in a private work folder). `Status` gets "T;..." or "F;..." (left as it was
// when the printer cannot tell its serial number). A serial never imported starts at the month of `Referencia`.
void ImportarSintegraECF(const QString& Serie, QString& Status, const QDate& Referencia);

} // namespace tavoren
