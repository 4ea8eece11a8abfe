#pragma once
// The program's start-up, from the application object to the message loop, and the steps it is made of.
//
// The steps that belong to later parts of the program (the login, the long-lived data modules, the main window)
// are reached through the hooks of TEtapasInicio, which those parts fill; see docs/startup.md.

#include "framework/data/DataSet.h"
#include "platform/PgConnection.h"
#include "platform/ReleasePrograma.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace tavoren {

class TDMComp;
struct DatabaseLocation;

// The support login: passes the release check with any release.
inline constexpr const char* kLoginSuporte = "tavoren";
// The start-up marker: its presence in the program's folder stops the start.
inline constexpr const char* kMarcadorInicio = "startTavoren.INI";
inline constexpr const char* kMensagemMarcadorInicio =
    "O sistema será executado apenas pelo atalho criado na instalação!";

// ---- the steps ---------------------------------------------------------------------------------------------------

// Deletes every file matching "*.MB" (any letter case, hidden ones too) in `pasta`; a file that cannot be deleted
// is skipped. Returns how many were deleted.
int ApagarArquivosMB(const QString& pasta);

// True when `pasta` holds the start-up marker (its name compared without regard to letter case).
bool ExisteMarcadorInicio(const QString& pasta);

// "select confrelease from conf limit 1" as an integer, 0 without a row.
int ObterReleaseBanco();
// Whether the database has its configuration table with the release column: a first upgrade cut off half-way leaves
// a database without it, whose release is 0 and on which no one can log in.
bool ExisteConfiguracaoBanco();

// The release check. Shows the mismatch message (information) and returns false when the program must end;
// returns true when the releases match or the login is the support login.
bool VerificarRelease(int releasePrograma, int releaseBanco, const QString& login);

// Rewrites "conf.ini" in `pasta` for the report viewer: only section "Jasper" with driverName, url (from the
// server, port and database of `conexao`), userName "consulta" and passWord = `senhaConsulta`. The file is
// readable by its owner only. Throws std::runtime_error when it cannot be written.
void GravarConfRelatorios(const QString& pasta, const pg::ConnectionParams& conexao, const QString& senhaConsulta);

// The company's daily stock snapshot (estfech + estfechi), once a day per company: nothing when a closing of the
// company was created on the day of `agora`; otherwise one closing dated the day before, "INSERT DIARIO", with a
// copy of the company's stock rows. Workstations that start at once take turns on a lock of the company, and the
// whole snapshot is one transaction (a failure leaves no half snapshot behind). Returns true when it wrote one.
bool GerarFechamentoEstoqueDiario(int empresa, int usuario, const QDateTime& agora, TDatabase& banco = dbkuo());

// ---- the sequence ----------------------------------------------------------------------------------------------

// Hooks of the parts that start-up calls but does not own. Each part installs its hook; what is not installed
// takes the default described with it.
struct TEtapasInicio {
    // The login (sets Sessao().Empresa, Sessao().Usuario, Sessao().Login). False: the user left it; the program ends.
    // Default: EfetuarLogin (UnLogin.h), the login screen.
    std::function<bool()> EfetuarLogin;
    // The long-lived data modules, created in their order as children of `dono`, which lives until the end.
    // Default: none yet.
    std::function<void(QObject* dono)> CriarModulosDados;
    // The main window (the application's main form); start-up maximises it and the message loop runs until it
    // closes. Default: CriarJanelaPrincipalProvisoria.
    std::function<QWidget*()> CriarJanelaPrincipal;
    // The program's release caption, as the main window shows it; read before the login, for the release check.
    // Default: kLegendaRelease.
    std::function<QString()> LegendaRelease;
    // After the message loop: stop what the main window runs on its own. Default: nothing.
    std::function<void(QWidget* janela)> Encerrar;
};
TEtapasInicio& EtapasInicio(); // the program's hooks

// Where and how the program starts; tests point these at their own folder, database and clock.
struct TOpcoesInicio {
    QStringList argumentos;                                  // the command line (argument 0 the program)
    QString pasta;                                           // the program's folder; '' = PastaPrograma()
    std::function<DatabaseLocation(const QString& alias)> localizarBanco; // default locateDatabase with progress
    std::function<QString()> senhaConsulta;                  // default: the installation's report password
    std::function<QDateTime()> agora;                        // the workstation's clock
    std::function<void(const QString&)> progresso;           // progress lines; default stderr
};

// What a start-up left behind. Freeing it frees the main window, then the data modules, then the connection data
// module.
struct TResultadoInicio {
    enum Estado {
        SemConexao,     // the database could not be connected (the translated error was shown)
        Marcador,       // stopped by the start-up marker
        LoginRecusado,  // the login was left
        Encerrar,       // refused by the release check: no window, nothing written (the login's rows neither)
        Executar,       // the main window is up; run the message loop
    };
    Estado estado = SemConexao;
    std::unique_ptr<TDMComp> dmComp;   // the connection data module, alive until the end
    QPointer<QObject> donoModulos;     // owner of the long-lived data modules
    QPointer<QWidget> janelaPrincipal;
    int releasePrograma = 0;
    int releaseBanco = 0;
    bool fechamentoGerado = false;

    TResultadoInicio();
    TResultadoInicio(TResultadoInicio&& o) noexcept;
    TResultadoInicio& operator=(TResultadoInicio&&) = delete;
    ~TResultadoInicio();
};

// Steps 1 to 12 of the start-up (everything before the message loop). Errors of the steps after the login are
// not caught here: they end the program with their text (see Executar).
TResultadoInicio IniciarPrograma(const TOpcoesInicio& opcoes);

// The whole program: IniciarPrograma, the message loop, the end. Returns the process exit code.
int ExecutarPrograma(const TOpcoesInicio& opcoes);

// ---- provisional hooks ---------------------------------------------------------------------------------------------

// An empty main window with the main window's caption for the login.
QWidget* CriarJanelaPrincipalProvisoria();

} // namespace tavoren
