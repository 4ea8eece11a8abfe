#pragma once
// A fiscal printer's EFD block C records of one month (C400, C405, C410, C420, C425, C460, C470, C490) read into the
// tables sped_c400 ... sped_c490, each row tagged with the month, the printer's serial (the last C400's ECF_FAB)
// and a CFOP.
//
// What is written, and in whose transaction: after the user's answers, the earlier rows of the period and serial
// are deleted and the new ones inserted in one transaction - the whole month at once when the printer writes one
// file per CFOP - so a file failing halfway, or a missing one, leaves the earlier import as it was.

#include "UnImportacaoSintegraECF.h"

#include <QDate>
#include <QString>

#include <stdexcept>

namespace tavoren {

class TDatabase;

// The import was abandoned after its own message (the library failed to write a file); the screen reports it.
class EAbortImportacao : public std::runtime_error {
public:
    EAbortImportacao() : std::runtime_error("Operation aborted") {}
};

// Reads one file on `Banco` in the caller's transaction; a failing line raises with its number and message.
// `CFOP`: the tag of every row (the printer's file), or of C400 to C460 only with the records' own CFOP on C470 and
// C490 (an existing file, `ArquivoExistente`, whose all-zero CPF_CNPJ is also stored empty).
void LerArquivoSPED(TDatabase& Banco, const QString& Arquivo, const QDate& Inicio, const QDate& Fim,
                    const QString& CFOP, bool ArquivoExistente, const TProgressoImportacao& Progresso = {});

// The first CFOP of the logged-in company's coupon invoices of the period (0 when none).
int PrimeiroCFOPCuponsMes(const QDate& Inicio, const QDate& Fim);

// The month from the Bematech printer attached here, one file per CFOP of the month's coupon invoices, with its
// questions and messages. EAbortImportacao when the library failed to write a file.
void ImportarSPEDImpressora(int Mes, int Ano, const TProgressoImportacao& Progresso = {});
// An existing file for one month and serial, with its questions and messages.
void ImportarArquivoSPED(int Mes, int Ano, const QString& Arquivo, const QString& Serie,
                         const TProgressoImportacao& Progresso = {});

} // namespace tavoren
