#pragma once
// The routines of the counter and fiscal printer screens that talk to the fiscal printer's library directly: the
// cash drawer, the meaning of the library's return codes and the printer's status bytes. Messages are system
// message boxes (caption and icon, one OK button) shown through the answer provider.

#include "platform/BibliotecaImpressoraFiscal.h"

#include <QString>
#include <QStringList>

#include <optional>

class QPlainTextEdit;

namespace tavoren {

// The library in use: the one installed, else the workstation's configured file (setting
// "ImpressoraFiscal/Biblioteca"; default "BEMAFI32" in the program folder), loaded at the first call.
IBibliotecaImpressoraFiscal& BibliotecaImpressoraFiscal();
// Installs a library (tests install their double); nullptr goes back to the configured file. Returns the one
// installed before (nullptr when none was). The caller keeps ownership.
IBibliotecaImpressoraFiscal* InstalarBibliotecaImpressoraFiscal(IBibliotecaImpressoraFiscal* Biblioteca);

// The logged-in company as the library's Sintegra and SPED files name their owner: its name, address and contact
// cut to the widths of the library's fields.
TProprietarioArquivoFiscal ProprietarioEmpresaLogada();

// True when the library reports the drawer's state 0 (the counter screens read it as open).
bool VerificarGavetaAberta();
// Opens the cash drawer; the library's return code.
int AcionarGaveta();
// A known error code (0, -1 to -8, -18 to -28) shows its message and gives false; any other code gives true
// silently.
bool MostrarRetornoImpressoraFiscal(int Codigo);
// The printer's status. A NAK (21) shows "A Impressora retornou NAK. O programa será abortado!", asks the program
// to end (SolicitarEncerramentoPrograma: open screens ask to save) and gives nothing. An ACK (6) gives one line
// per set bit, from bit 7 down to 0, of status byte 1 and then byte 2 ("BIT 7 - Fim de Papel" ...); any other
// acknowledgement an empty list. The lines are also appended to `Log` when given.
std::optional<QStringList> LerStatusImpressoraFiscal(QPlainTextEdit* Log = nullptr);

} // namespace tavoren
