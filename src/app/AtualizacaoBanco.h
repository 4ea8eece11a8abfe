#pragma once
// The upgrade command, "tavoren --atualizar-banco [fonte]": brings the database of an odbc.ini data source (default
// "Tavoren") to the program's release on the road the embedded database takes at every start (migrateDatabase),
// and sets an empty one up the same way, the new installation's seed included. It needs no display. What it
// applies goes to standard output; a refusal or failure to standard error, with the migration the database was
// left at.

#include "platform/DatabaseMigrator.h"
#include "platform/InstallSettings.h"

#include <QStringList>

#include <functional>

namespace tavoren {

inline constexpr const char* kComandoAtualizarBanco = "--atualizar-banco";

struct TOpcoesAtualizacao {
    QString fonte = QStringLiteral("Tavoren"); // the data source
    QStringList arquivosOdbc;                   // where it is looked for; empty: odbcIniFiles()
    // The scripts and the release (the program's own unless a test plants others); the progress is the command's.
    MigrationOptions migracao;
    // The installation's secrets: the seed of a new installation takes the support login's first password from
    // them. Default loadInstallSecrets() of instalacao.ini.
    std::function<InstallSecrets()> segredos;
    QString arquivoSegredos;                    // named in the messages; default installSettingsPath()
    std::function<void(const QString&)> saida;  // default standard output
    std::function<void(const QString&)> erro;   // default standard error
};

// Runs the command. The exit code: 0 the database is at the program's release, 1 refused or failed.
int AtualizarBanco(const TOpcoesAtualizacao& opcoes = {});

// True when the command line (argument 0 the program) asks for the command.
bool PedeAtualizacaoBanco(const QStringList& argumentos);
// The command from its command line: "--atualizar-banco" and at most the data source. 2 on any other use.
int ExecutarAtualizacaoBanco(const QStringList& argumentos);

} // namespace tavoren
