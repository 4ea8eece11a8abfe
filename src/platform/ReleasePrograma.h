#pragma once
// The program's release: the caption of the main window's release label and the number formed from it. The
// start-up compares that number with the database's conf.confrelease; the migrator moves confrelease to it, last.

#include <QString>

namespace tavoren {

// The caption of the main window's release label; the program's release is formed from it.
inline constexpr const char* kLegendaRelease = "r133.v02.25.02.20";

// The release formed from a release caption: the characters from the second up to the first '.', followed by the
// characters after the first 'v' up to the next '.'; "r133.v02.25.02.20" gives 13302. 0 when that is no number.
int ObterReleasePrograma(const QString& legenda);

// This program's release: ObterReleasePrograma(kLegendaRelease).
int ReleasePrograma();

// The texts of a release mismatch, for the start-up's check and the upgrade command alike.
QString MensagemBancoSuperior(int releaseBanco, int releasePrograma);
QString MensagemProgramaSuperior(int releasePrograma, int releaseBanco);

} // namespace tavoren
