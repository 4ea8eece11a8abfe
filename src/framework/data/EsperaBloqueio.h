#pragma once
// Waiting for a lock that another workstation holds, without waiting in silence: the lock is tried for a few seconds
// at a time, and after each try the caller is asked whether to keep waiting. Also the connection's limit for a
// transaction left idle (a frozen workstation holding locks), read from the user's settings.

#include "Database.h"

#include <QString>

#include <functional>

namespace tavoren {

// Settings (ValoresRegistro.h): "Conexao/EsperaNumeracao", the seconds a numbering lock is waited for before the
// user is asked (default 5); "Conexao/LimiteTransacaoOciosa", the seconds after which the server ends a session whose
// transaction stays idle (default 600; 0 no limit).
int EsperaNumeracaoMs();
int LimiteTransacaoOciosaSegundos();
// "Conexao/LimiteConsulta": the seconds a statement typed by a user may run on the reporting role's connection before
// the server cuts it (default 120; 0 no limit).
int LimiteConsultaSegundos();
// "Conexao/EsperaReconexao": the seconds a lost connection is tried again before the user is asked whether to keep
// trying (default 30).
int EsperaReconexaoMs();

// Runs `Comando` (a statement that takes a lock, such as "lock table el in exclusive mode") inside the transaction
// running on `Banco`, waiting at most `EsperaMs` at a time. When the wait runs out, `ContinuarEsperando` is asked:
// true tries again, false gives up with EAbort, the transaction as it was before the call (the try is undone to a
// savepoint). Other errors pass on.
void TravarComEspera(TDatabase& Banco, const QString& Comando, int EsperaMs,
                     const std::function<bool()>& ContinuarEsperando);

} // namespace tavoren
