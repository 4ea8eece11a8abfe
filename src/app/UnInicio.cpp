#include "UnInicio.h"

#include "AjudaAplicacao.h"
#include "UnDMComp.h"
#include "UnLogin.h"
#include "cte/model/CTeServicos.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/PastaPrograma.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/routines/UnFormImpressoras.h"
#include "framework/widgets/AvisoSaidaTela.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "framework/widgets/EventosAutorizacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosSistema.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "nfe/model/NFeLayoutTXT.h"
#include "nfe/model/NFeW.h"
#include "platform/DatabaseLocation.h"
#include "platform/DatabaseMigrator.h"
#include "platform/IniFile.h"
#include "platform/InstallSettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include <cstdio>
#include <optional>

namespace tavoren {

namespace {

// First key of the advisory lock that serialises the daily snapshot of one company (the second is the company).
constexpr int kBloqueioFechamentoEstoque = 0x45535446; // "ESTF"

void progressoPadrao(const QString& linha)
{
    std::fprintf(stderr, "Tavoren: %s\n", qPrintable(linha));
}

} // namespace

// ---- steps ------------------------------------------------------------------------------------------------------

int ApagarArquivosMB(const QString& pasta)
{
    QDir dir(pasta);
    const QStringList arquivos =
        dir.entryList({QStringLiteral("*.MB")}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    int apagados = 0;
    for (const QString& nome : arquivos)
        if (QFile::remove(dir.filePath(nome)))
            ++apagados;
    return apagados;
}

bool ExisteMarcadorInicio(const QString& pasta)
{
    return !QDir(pasta)
                .entryList({QLatin1String(kMarcadorInicio)}, QDir::Files | QDir::Hidden | QDir::System)
                .isEmpty();
}

bool ExisteConfiguracaoBanco()
{
    return AbrirConsultaValor(QStringLiteral("select exists (select 1 from pg_attribute where attrelid = "
                                             "to_regclass('conf') and attname = 'confrelease' and not attisdropped)"))
        .toBool();
}

int ObterReleaseBanco()
{
    if (!ExisteConfiguracaoBanco())
        return 0;
    return AbrirConsultaValor(QStringLiteral("select confrelease from conf limit 1")).toInt();
}

bool VerificarRelease(int releasePrograma, int releaseBanco, const QString& login)
{
    const bool suporte = login == QLatin1String(kLoginSuporte);
    bool continuar = true;
    if (releasePrograma < releaseBanco) {
        MostrarMensagem(MensagemBancoSuperior(releaseBanco, releasePrograma), tmInformacao);
        continuar = continuar && suporte;
    }
    if (releaseBanco < releasePrograma) {
        MostrarMensagem(MensagemProgramaSuperior(releasePrograma, releaseBanco), tmInformacao);
        continuar = continuar && suporte;
    }
    return continuar;
}

void GravarConfRelatorios(const QString& pasta, const pg::ConnectionParams& conexao, const QString& senhaConsulta)
{
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("conf.ini"));
    if (QFile::exists(arquivo) && !QFile::remove(arquivo))
        throw std::runtime_error(QStringLiteral("Não foi possível apagar %1.").arg(arquivo).toStdString());
    // The embedded database listens on a Unix socket, which a JDBC address cannot name: the viewer is pointed
    // at this machine.
    const QString servidor = conexao.networkHost();
    IniFile ini(arquivo);
    ini.setAutoSave(false);
    ini.setOwnerOnly(true); // it holds the report role's password
    const QString secao = QStringLiteral("Jasper");
    ini.writeString(secao, QStringLiteral("driverName"), QStringLiteral("org.postgresql.Driver"));
    ini.writeString(secao, QStringLiteral("url"),
                    QStringLiteral("jdbc:postgresql://%1:%2/%3").arg(servidor).arg(conexao.port).arg(conexao.database));
    ini.writeString(secao, QStringLiteral("userName"), QLatin1String(kReportRole));
    ini.writeString(secao, QStringLiteral("passWord"), senhaConsulta);
    if (!ini.save())
        throw std::runtime_error(
            QStringLiteral("Não foi possível gravar %1: %2").arg(arquivo, ini.errorString()).toStdString());
}

bool GerarFechamentoEstoqueDiario(int empresa, int usuario, const QDateTime& agora, TDatabase& banco)
{
    // The statements run on `banco` (dbkuo unless a caller gives another connection).
    auto valor = [&banco](const char* sql, const QVariant& parametros) {
        TQuery q(QString::fromUtf8(sql));
        q.SetDatabase(&banco);
        q.Open(parametros);
        return q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
    };
    auto executar = [&banco](const char* sql, const QVariant& parametros) {
        TQuery q(QString::fromUtf8(sql));
        q.SetDatabase(&banco);
        q.SetParams(parametros);
        q.ExecSQL();
    };
    banco.StartTransaction();
    try {
        // Two workstations of one company starting at once: the second waits here, then finds the first one's
        // snapshot. The unique index estfech_diario backs this up.
        executar("select pg_advisory_xact_lock(:0, :1)", QVariantList{kBloqueioFechamentoEstoque, empresa});
        if (valor("select coalesce(estfechcod,0) from estfech where date(estfechcadhorario) =date(:0) and "
                  "estfechempparcod =:1",
                  QVariantList{agora, empresa})
            != 0) {
            banco.Commit();
            return false;
        }
        const int codigo = valor("select nextval('estfech_estfechcod_seq')", QVariant());
        executar("INSERT INTO public.estfech (estfechcadusuparcod, estfechcadhorario, estfechacao, estfechempparcod, "
                 "estfechdt, estfechsta, estfechcod)VALUES(:0, :1, :2, :3, :4, :5, :6)",
                 QVariantList{usuario, agora, QStringLiteral("INSERT DIARIO"), empresa, agora.date().addDays(-1),
                              QStringLiteral("AA"), codigo});
        executar("INSERT INTO estfechi( select :0, estprocod, estqtde, estqtdecont, estcustocompra, estcustoreal "
                 "from est where estempparcod = :1)",
                 QVariantList{codigo, empresa});
        banco.Commit();
        return true;
    } catch (...) {
        banco.Rollback();
        throw;
    }
}

// ---- provisional hooks --------------------------------------------------------------------------------------------

QWidget* CriarJanelaPrincipalProvisoria()
{
    auto* janela = new QMainWindow;
    janela->setObjectName(QStringLiteral("FormPrincipal"));
    janela->setWindowTitle(QStringLiteral("Tavoren - Sistema Integrado de Gestão  -  [%1]").arg(Sessao().Login.toUpper()));
    auto* release = new QLabel(QLatin1String(kLegendaRelease), janela);
    release->setObjectName(QStringLiteral("LabelRelease"));
    janela->statusBar()->addPermanentWidget(release);
    return janela;
}

TEtapasInicio& EtapasInicio()
{
    static TEtapasInicio etapas;
    return etapas;
}

// ---- the sequence -------------------------------------------------------------------------------------------------

TResultadoInicio::TResultadoInicio() = default;

TResultadoInicio::TResultadoInicio(TResultadoInicio&& o) noexcept
    : estado(o.estado), dmComp(std::move(o.dmComp)), donoModulos(o.donoModulos), janelaPrincipal(o.janelaPrincipal),
      releasePrograma(o.releasePrograma), releaseBanco(o.releaseBanco), fechamentoGerado(o.fechamentoGerado)
{
    o.donoModulos = nullptr;
    o.janelaPrincipal = nullptr;
}

TResultadoInicio::~TResultadoInicio()
{
    // The main window and the data modules go first; the connection data module is freed last.
    delete janelaPrincipal.data();
    delete donoModulos.data();
    dmComp.reset();
}

TResultadoInicio IniciarPrograma(const TOpcoesInicio& opcoes)
{
    const TEtapasInicio& etapas = EtapasInicio();
    const auto progresso = opcoes.progresso ? opcoes.progresso : std::function<void(const QString&)>(progressoPadrao);
    const QString pasta = opcoes.pasta.isEmpty() ? PastaPrograma() : opcoes.pasta;
    TResultadoInicio r;

    // 1-2. The application and leftover files.
    Sessao().IdentificadorDadosRelatorio = QString::number(QCoreApplication::applicationPid());
    QCoreApplication::setApplicationName(QStringLiteral("Tavoren"));
    InstalarCursorEspera();
    InstalarTraducoesQt();
    ApagarArquivosMB(pasta);
    // The shared event readers convert a CT-e event code through the family's converter.
    cte::RegistrarEventosCTe();
    // The NF-e writer's text form, for writers that ask for it.
    nfe::RegistrarLayoutTXTNFe(nfe::LayoutTXT);

    // 3. The connection data module: the connection and the formats.
    TDMComp::TOpcoes dm;
    dm.argumentos = opcoes.argumentos;
    dm.localizarBanco = opcoes.localizarBanco ? opcoes.localizarBanco : [progresso](const QString& alias) {
        return locateDatabase(alias, progresso);
    };
    r.dmComp = std::make_unique<TDMComp>(std::move(dm));
    if (!r.dmComp->Conectado()) {
        progresso(r.dmComp->ErroConexao());
        r.estado = TResultadoInicio::SemConexao;
        return r;
    }
    if (r.dmComp->Localizacao().embedded)
        progresso(QStringLiteral("embedded database at %1 (%2 migrations applied now)")
                      .arg(r.dmComp->Localizacao().params.host)
                      .arg(r.dmComp->Localizacao().migrations.applied.size()));

    // A shared server being brought to a new release by the upgrade command: the start waits for it to end, so the
    // release check reads the release it leaves.
    const bool esperou = waitForMigrations(dbkuo().Connection(), [&progresso](const QString& linha) {
        MostrarAguarde(2);
        if (TFormAguarde* aguarde = FormAguarde())
            aguarde->Label1->setText(QStringLiteral("Atualizando o banco de dados"));
        progresso(linha);
    });
    if (esperou)
        FecharAguarde();

    // 4. Every controller transaction runs on the program's connection.
    TControleTransacao::DefinirDatabase(&dbkuo());
    DefinirPedidoCredenciais(&PedirCredenciais);
    // The shared printer choice routine asks through the printer dialog.
    RegistrarDialogoImpressoras();
    // Where each print and written file went is shown beside the screen.
    InstalarAvisosSaidaTela();
    // "Ajuda" and F1 open the installation's help pages.
    InstalarAjudaAplicacao(installSettingsPath());
    // A field that takes no typing says why when entered.
    InstalarMotivosSemDigitacao();

    // 5. The start-up marker.
    if (ExisteMarcadorInicio(pasta)) {
        MostrarMensagem(QString::fromUtf8(kMensagemMarcadorInicio), tmInformacao);
        r.estado = TResultadoInicio::Marcador;
        return r;
    }

    // 6. The login, and the release check inside it: a workstation of another release is refused once its user is
    // known (the support login may go on) and before the login or any later step writes (the online row, the day's
    // stock closing through a schema this program does not know).
    r.releasePrograma = ObterReleasePrograma(etapas.LegendaRelease ? etapas.LegendaRelease()
                                                                   : QString::fromLatin1(kLegendaRelease));
    if (!ExisteConfiguracaoBanco()) {
        // An upgrade cut off before it made the configuration: release 0, and nothing to log in with, the support
        // login included.
        r.releaseBanco = 0;
        VerificarRelease(r.releasePrograma, r.releaseBanco, QString());
        r.estado = TResultadoInicio::Encerrar;
        return r;
    }
    r.releaseBanco = ObterReleaseBanco();
    bool conferido = false;
    bool continuar = true;
    const auto conferirRelease = [&](const QString& login) {
        conferido = true;
        continuar = VerificarRelease(r.releasePrograma, r.releaseBanco, login);
        return continuar;
    };
    bool entrou = false;
    if (etapas.EfetuarLogin) {
        // A login hook writes nothing of its own: its user is checked once it is in.
        entrou = etapas.EfetuarLogin();
        if (entrou)
            conferirRelease(Sessao().Login);
    } else {
        entrou = EfetuarLogin(conferirRelease);
    }
    if (conferido && !continuar) {
        r.estado = TResultadoInicio::Encerrar;
        return r;
    }
    if (!entrou) {
        r.estado = TResultadoInicio::LoginRecusado;
        return r;
    }

    // 7-8. The long-lived data modules, then the main window.
    r.donoModulos = new QObject;
    r.donoModulos->setObjectName(QStringLiteral("ModulosDados"));
    if (etapas.CriarModulosDados)
        etapas.CriarModulosDados(r.donoModulos);
    r.janelaPrincipal = etapas.CriarJanelaPrincipal ? etapas.CriarJanelaPrincipal() : CriarJanelaPrincipalProvisoria();
    if (!r.dmComp->Ganchos.FecharJanelaPrincipal)
        r.dmComp->Ganchos.FecharJanelaPrincipal = [janela = r.janelaPrincipal] {
            if (janela)
                janela->close();
        };

    // 10-12.
    if (r.janelaPrincipal)
        r.janelaPrincipal->setWindowState(r.janelaPrincipal->windowState() | Qt::WindowMaximized);
    const QString senhaConsulta = opcoes.senhaConsulta ? opcoes.senhaConsulta() : loadInstallSecrets().reportPassword;
    GravarConfRelatorios(pasta, r.dmComp->Localizacao().params, senhaConsulta);
    // Typed queries run as the reporting role (the query check screen).
    DefinirSenhaConsulta([senhaConsulta] { return senhaConsulta; });
    const QDateTime agora = opcoes.agora ? opcoes.agora() : QDateTime::currentDateTime();
    r.fechamentoGerado = GerarFechamentoEstoqueDiario(Sessao().Empresa, Sessao().Usuario, agora);

    r.estado = TResultadoInicio::Executar;
    return r;
}

int ExecutarPrograma(const TOpcoesInicio& opcoes)
{
    std::optional<TResultadoInicio> inicio;
    try {
        inicio.emplace(IniciarPrograma(opcoes));
    } catch (const EAbort&) {
        return 1;
    } catch (const std::exception& e) {
        // Start-up runs outside the message loop: an error here ends the program with its text.
        const QString texto = QString::fromUtf8(e.what());
        progressoPadrao(texto);
        MostrarMensagem(texto, tmAdvertencia);
        return 1;
    }
    TResultadoInicio& r = *inicio;
    switch (r.estado) {
    case TResultadoInicio::SemConexao:
        return 1;
    case TResultadoInicio::Marcador:
    case TResultadoInicio::LoginRecusado:
    case TResultadoInicio::Encerrar: // refused by the release check before anything was written or opened
        return 0;
    case TResultadoInicio::Executar:
        break;
    }
    if (!r.janelaPrincipal)
        return 0;
    // Closing the main window ends the loop.
    r.janelaPrincipal->setAttribute(Qt::WA_QuitOnClose, true);
    r.janelaPrincipal->show();
    const int codigo = QApplication::exec();
    if (EtapasInicio().Encerrar)
        EtapasInicio().Encerrar(r.janelaPrincipal);
    return codigo;
}

} // namespace tavoren
