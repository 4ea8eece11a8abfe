#pragma once
// Secrets an installation is made with: the support login's first password and the passwords of the program's
// database roles. They live in the owner-only file instalacao.ini under the user's configuration folder
// (section "Instalacao"); a value not set there is drawn at random on first use and written back, so no
// password is ever a constant of the program.

#include <QString>

namespace tavoren {

struct InstallSecrets {
    QString supportPassword; // "SenhaSuporte": first password of the support login "tavoren"
    QString appPassword;     // "SenhaBanco": the program's database role "tavoren"
    QString reportPassword;  // "SenhaConsulta": the read-only report role "consulta"
};

inline constexpr const char* kAppRole = "tavoren";
inline constexpr const char* kReportRole = "consulta";

QString installSettingsPath(); // <XDG config home>/Tavoren/instalacao.ini
InstallSecrets loadInstallSecrets(const QString& path = installSettingsPath());
InstallSecrets randomInstallSecrets();

} // namespace tavoren
