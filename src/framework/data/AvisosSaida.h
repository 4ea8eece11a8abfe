#pragma once
// What a print or a written file tells the clerk when it ends: where it went ("Arquivo gravado: ..."), or why
// nothing was written. The notice never asks anything (a run of fifty slips is not fifty boxes to close): the
// program shows it beside the screen for a while (start-up sets the shower); every notice is also kept, the last
// ones first to go, for the screens and tests that look back. Any thread may call; the shower runs on the caller's.

#include <QString>
#include <QStringList>

#include <functional>

namespace tavoren {

void AvisarSaida(const QString& Texto);

// The notices given since the last Limpar, oldest first (at most the last 100).
QStringList AvisosSaida();
void LimparAvisosSaida();

// Who shows the notices; returns the one replaced. None: they are only kept.
using TExibidorAvisos = std::function<void(const QString& Texto)>;
TExibidorAvisos DefinirExibidorAvisos(TExibidorAvisos Exibidor);

// The notice texts every print gives, so each reads the same wherever it comes from.
QString AvisoArquivoGravado(const QString& Caminho);
QString AvisoEnviadoImpressora(const QString& Impressora, int Copias = 1);

} // namespace tavoren
