/*
 * Runs the database upgrade from the command line and reports it in sentences for the operator.
 * ExecutarAtualizacaoBanco() checks the arguments, then AtualizarBanco() finds the data source,
 * connects, loads the secrets and calls migrateDatabase(), in that order, so that a missing
 * source, connection or secret ends the command before a script runs. A failure during the
 * migration is followed by informarOndeFicou(), which reads back the point the database reached.
 */
#include "AtualizacaoBanco.h"

#include "UnInicio.h"
#include "platform/OdbcIni.h"

#include <cstdio>

namespace tavoren {

namespace {

// Writes each line as UTF-8 and flushes it at once, so progress is seen while a long script runs,
// also through a pipe. The returned function keeps only the pointer: the stream must stay open as
// long as the function is used.
std::function<void(const QString&)> linhaEm(std::FILE* arquivo)
{
    return [arquivo](const QString& linha) {
        std::fputs((linha + u'\n').toUtf8().constData(), arquivo);
        std::fflush(arquivo);
    };
}

// Chooses the sentence by the folder of the failed script: functions, initial data (seed or
// installation), and anything else as a migration. Script and reason go into one arg() call, so a
// "%1" inside the server's text is not taken for a placeholder.
QString motivoFalha(const MigrationError& e)
{
    const QString motivo = pg::ServerSentences(e.reason());
    if (e.folder() == QLatin1String("functions"))
        return QStringLiteral("O arquivo de funções %1 falhou, e nenhuma função foi trocada: %2").arg(e.script(), motivo);
    if (e.folder() == QLatin1String("seed") || e.folder() == QLatin1String("installation"))
        return QStringLiteral("Os dados iniciais %1 falharam, e nada deles ficou gravado: %2").arg(e.script(), motivo);
    return QStringLiteral("A migração %1 falhou, e nada dela ficou gravado: %2").arg(e.script(), motivo);
}

// After a failure: the migration the database was left at and its release, read on the command's connection or,
// when that was lost, on a new one.
void informarOndeFicou(pg::Connection& banco, const pg::ConnectionParams& params, int release,
                       const std::function<void(const QString&)>& erro)
{
    // This runs after another error was already reported, so a database error here becomes one
    // more line and the caller still returns its exit code.
    try {
        pg::Connection nova;
        pg::Connection* c = &banco;
        // The command's connection is reused while it is alive. The new one is declared outside
        // this block because the pointer to it is used by the queries below.
        if (!banco.isOpen() || banco.closedByServer()) {
            nova.open(params);
            c = &nova;
        }
        const QString ultima = lastAppliedMigration(*c);
        erro(ultima.isEmpty() ? QStringLiteral("Nenhuma migração foi concluída: o banco de dados continua vazio.")
                              : QStringLiteral("O banco de dados ficou na migração %1, a última concluída.").arg(ultima));
        erro(QStringLiteral("A versão do banco de dados continua %1: as estações da versão %2 são recusadas até que a "
                            "atualização termine. Corrija a causa e rode o comando de novo; ele continua dali.")
                 .arg(databaseRelease(*c))
                 .arg(release));
    } catch (const pg::PgError& e) {
        erro(QStringLiteral("Não foi possível ler até onde o banco de dados foi atualizado: %1")
                 .arg(pg::ServerSentences(e.message())));
    }
}

} // namespace

int AtualizarBanco(const TOpcoesAtualizacao& opcoes)
{
    const auto saida = opcoes.saida ? opcoes.saida : linhaEm(stdout);
    const auto erro = opcoes.erro ? opcoes.erro : linhaEm(stderr);
    const QStringList arquivos = opcoes.arquivosOdbc.isEmpty() ? odbcIniFiles() : opcoes.arquivosOdbc;
    const std::optional<DataSource> fonte = findDataSource(opcoes.fonte, arquivos);
    // Without an entry there are no connection parameters to try, so the command ends here and
    // lists the files it searched.
    if (!fonte) {
        erro(QStringLiteral("A fonte de dados \"%1\" não está em %2. O banco de dados embutido de uma estação é "
                            "atualizado pelo próprio programa ao iniciar.")
                 .arg(opcoes.fonte, arquivos.join(QStringLiteral(", "))));
        return 1;
    }
    pg::ConnectionParams params = fonte->connectionParams();
    params.applicationName = QStringLiteral("Tavoren %1").arg(QLatin1String(kComandoAtualizarBanco));
    const int release = opcoes.migracao.release;
    saida(QStringLiteral("Atualizando o banco de dados %1 (fonte de dados \"%2\" de %3) para a versão %4")
              .arg(params.describe(), fonte->name, fonte->file)
              .arg(release));

    pg::Connection banco;
    try {
        banco.open(params);
    } catch (const pg::PgError& e) {
        erro(QStringLiteral("Não foi possível conectar ao banco de dados: %1").arg(pg::ServerSentences(e.message())));
        return 1;
    }
    InstallSecrets segredos;
    try {
        // Loaded before migrateDatabase() is called, so unreadable secrets stop the command with
        // the schema untouched.
        segredos = opcoes.segredos ? opcoes.segredos() : loadInstallSecrets();
    } catch (const std::exception& e) {
        erro(QString::fromUtf8(e.what()));
        return 1;
    }
    // A copy, since the caller's options are const: the support password and the progress function
    // are added to it alone. The progress function holds saida by reference, which is valid
    // because both live until this function returns.
    MigrationOptions migracao = opcoes.migracao;
    migracao.seedSettings.insert(QStringLiteral("senha_suporte"), segredos.supportPassword);
    migracao.progress = [&saida](const QString& linha) { saida(QStringLiteral("  ") + linha); };
    try {
        const MigrationReport r = migrateDatabase(banco, migracao);
        if (r.seeded)
            saida(QStringLiteral("Nova instalação: a primeira senha do login de suporte \"%1\" é a SenhaSuporte de %2; "
                                 "troque-a no primeiro acesso.")
                      .arg(QLatin1String(kLoginSuporte),
                           opcoes.arquivoSegredos.isEmpty() ? installSettingsPath() : opcoes.arquivoSegredos));
        // Nothing to apply means no migration, function file or seed and an unchanged release. If
        // only two function files were loaded, the other sentence is printed, with 0 migrations
        // applied.
        if (r.applied.isEmpty() && r.functionFiles == 0 && r.seedFiles.isEmpty() && !r.seeded
            && r.releaseBefore == r.release)
            saida(QStringLiteral("Nada a aplicar: o banco de dados já está na versão %1.").arg(r.release));
        else
            saida(QStringLiteral("Banco de dados na versão %1: %2 migrações aplicadas.")
                      .arg(r.release)
                      .arg(r.applied.size()));
        return 0;
    } catch (const NewerDatabaseError& e) {
        // Returns at once, without informarOndeFicou(): no script ran, so there is no stopping
        // point to tell.
        erro(e.message() + QStringLiteral(" Nada foi aplicado."));
        return 1;
    } catch (const MigrationError& e) {
        erro(motivoFalha(e));
    } catch (const pg::PgError& e) {
        erro(QStringLiteral("A atualização falhou: %1").arg(pg::ServerSentences(e.message())));
    }
    // Reached from the two handlers above that do not return, after the cause itself was reported.
    informarOndeFicou(banco, params, release, erro);
    return 1;
}

bool PedeAtualizacaoBanco(const QStringList& argumentos)
{
    // Only the first argument after the program counts: the same word in a later position does not
    // start the command.
    return argumentos.size() > 1 && argumentos.at(1) == QLatin1String(kComandoAtualizarBanco);
}

int ExecutarAtualizacaoBanco(const QStringList& argumentos)
{
    // Two or three arguments are accepted, the program's name included. An empty third one is a
    // usage error, not a request for the default source.
    if (!PedeAtualizacaoBanco(argumentos) || argumentos.size() > 3
        || (argumentos.size() == 3 && argumentos.at(2).isEmpty())) {
        linhaEm(stderr)(QStringLiteral("uso: tavoren %1 [fonte de dados, \"Tavoren\" quando omitida]")
                            .arg(QLatin1String(kComandoAtualizarBanco)));
        return 2;
    }
    TOpcoesAtualizacao opcoes;
    if (argumentos.size() == 3)
        opcoes.fonte = argumentos.at(2);
    return AtualizarBanco(opcoes);
}

} // namespace tavoren
