#include "UnLogin.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/IPMaquina.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosSistema.h"

#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

#include <stdexcept>

namespace tavoren {

namespace {

// First key of the advisory lock that serialises the check and insert of one user's login (the second key is
// the user): two workstations logging in the same user at once cannot both find no row.
constexpr int kBloqueioLogin = 0x4C4F474E; // "LOGN"

// A failed attempt: its message is shown and the screen comes back.
struct FalhaLogin : std::runtime_error {
    explicit FalhaLogin(const QString& m) : std::runtime_error(m.toStdString()) {}
};

// The caller's check refused the confirmed login: the screen does not come back.
struct LoginEncerrado {};

bool EhSuporte(const QString& login)
{
    return login == QLatin1String(LoginSuporte);
}

} // namespace

TFormLogin::TFormLogin(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    static const TDeclaracaoTela tela{
        Tela("FormLogin", "Tavoren - Sistema Integrado de Gestão"),
        Combo("ComboEmp", "").Colunas(2).Em(&TFormLogin::ComboEmp),
        Linha(),
        Edit("EditUsuario").Colunas(2).Dica("Usuário:").TextoIndicativo("Usuário:").Em(&TFormLogin::EditUsuario),
        Linha(),
        Edit("EditSenha").Colunas(2).Dica("Senha:").TextoIndicativo("Senha:").Senha().Em(&TFormLogin::EditSenha),
        Linha(),
        Comando("spEntrar", "Entrar").Em(&TFormLogin::spEntrar),
        Comando("spSair", "Sair").Em(&TFormLogin::spSair),
        Linha(),
        Rotulo("LabelCapsLock", "A tecla CAPS LOCK está ativada. Isso pode fazer").Colunas(2).Estilo("color: red")
            .Dica("A tecla CAPS LOCK está ativada!").Oculto().Em(&TFormLogin::LabelCapsLock),
        Linha(),
        Rotulo("LabelCapsLock2", "com que você digite a senha incorretamente").Colunas(2).Estilo("color: red")
            .Dica("A tecla CAPS LOCK está ativada!").Oculto().Em(&TFormLogin::LabelCapsLock2),
        Linha(),
        Botao("Image1", "Suporte Online").Colunas(2).Dica("Suporte Online").Em(&TFormLogin::Image1)
            .AoClicar(&TFormLogin::Image1Click),
    };
    TConstrutorTela(this).Construir(this, tela);
    Image1->setAutoRaise(true);

    connect(EditUsuario, &QLineEdit::returnPressed, this, [this] { EditSenha->setFocus(Qt::TabFocusReason); });
    connect(EditSenha, &QLineEdit::returnPressed, this, &QDialog::accept);
    connect(spEntrar, &QPushButton::clicked, this, &QDialog::accept);
    connect(spSair, &QPushButton::clicked, this, &QDialog::reject);

    EditUsuario->setText(LerValorRegistro(QStringLiteral("usuario")));
    // While the screen exists, the login routine reads the user as typed here.
    DefinirLeitorLoginTela([this]() -> std::optional<QString> { return EditUsuario->text(); });
}

TFormLogin::~TFormLogin()
{
    DefinirLeitorLoginTela(nullptr);
}

void TFormLogin::FormShow()
{
    AtualizarCapsLock();
    ComboEmp->clear();
    const QString sql = FixarEmpresa
                            ? QStringLiteral("select empparcod,parfan from emp join par on parcod = empparcod "
                                             "where empparcod = :0 order by empparcod")
                            : QStringLiteral("select empparcod,parfan from emp      join par on parcod = empparcod "
                                             "order by empparcod");
    TQuery q(sql);
    if (FixarEmpresa)
        q.SetParams(Sessao().Empresa);
    q.Open();
    bool ok = false;
    int lembrada = LerValorRegistro(QStringLiteral("empresa")).toInt(&ok);
    if (!ok)
        lembrada = 0;
    int indice = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const int codigo = q.Fields(0).AsInteger();
        if (codigo == lembrada)
            indice = ComboEmp->count();
        ComboEmp->addItem(QString::number(codigo) + QLatin1Char(' ') + q.Fields(1).AsString());
    }
    ComboEmp->setCurrentIndex(ComboEmp->count() > 0 ? indice : -1);
    ComboEmp->setEnabled(!FixarEmpresa);
    EditUsuario->setFocus(Qt::OtherFocusReason); // FormActivate
}

void TFormLogin::FormClose()
{
    const QString texto = ComboEmp->currentText();
    qsizetype fim = texto.size();
    for (QChar c : {QChar(u'-'), QChar(u' ')}) {
        const qsizetype i = texto.indexOf(c);
        if (i >= 0 && i < fim)
            fim = i;
    }
    bool ok = false;
    const int empresa = texto.left(fim).trimmed().toInt(&ok);
    // No company listed: none can be chosen (the login then refuses to enter).
    Sessao().Empresa = ok ? empresa : 0;
    if (ok)
        GravarValorRegistro(QStringLiteral("empresa"), QString::number(empresa));
}

int TFormLogin::ShowModal()
{
    setResult(0);
    FormShow();
    const int resultado = ProvedorRespostas().ExecutarModal(*this);
    FormClose();
    return resultado;
}

void TFormLogin::AtualizarCapsLock()
{
    const bool ativo = CapsLockAtivo();
    LabelCapsLock->setVisible(ativo);
    LabelCapsLock2->setVisible(ativo);
}

void TFormLogin::keyReleaseEvent(QKeyEvent* event)
{
    QDialog::keyReleaseEvent(event);
    AtualizarCapsLock();
}

void TFormLogin::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    EditUsuario->setFocus(Qt::ActiveWindowFocusReason);
}

void TFormLogin::Image1Click()
{
    const QString endereco = LerValorRegistro(QStringLiteral("urlsuporte"));
    if (!endereco.isEmpty())
        QDesktopServices::openUrl(QUrl(endereco));
}

// ---- the login ------------------------------------------------------------------------------------------------------

namespace {

// One attempt with what the screen holds; throws FalhaLogin (or the database's error) when it fails.
void TentarLogin(TFormLogin& tela, const std::function<bool(const QString&)>& conferir)
{
    const QString login = tela.EditUsuario->text();
    if (Sessao().Empresa <= 0)
        throw FalhaLogin(QStringLiteral("O usuário digitado não possui acesso à empresa selecionada!"));
    const TUsuarioConferido usuario = ConferirUsuario(dbkuo(), Sessao().Empresa, login, tela.EditSenha->text());
    const int empresaUsuario = usuario.Empresa;
    const int codigo = usuario.Funcionario;
    const bool suporte = EhSuporte(usuario.Login);
    if (codigo <= 0)
        throw FalhaLogin(QStringLiteral("Login e/ou senha incorretos!"));
    if (!suporte && empresaUsuario <= 0)
        throw FalhaLogin(QStringLiteral("O usuário digitado não possui acesso à empresa selecionada!"));
    // Everything above only reads; a login the caller refuses (a workstation of another release) ends here, before
    // its first write.
    if (conferir && !conferir(usuario.Login))
        throw LoginEncerrado{};
    // A password still held as the old unsalted digest is stored again, as a salted slow hash, now that it is known.
    ExecutarComando(QStringLiteral("select f_usu_renovar_senha(:0, :1)"), QVariantList{login, tela.EditSenha->text()});

    if (!suporte) {
        // The check and the insert of one user's login are one step between workstations (a lock of the user):
        // two machines logging the same user in at once cannot both find no row. The question is asked after.
        bool entrou = false;
        qint64 sessao = 0;
        QString ipOutro;
        TControleTransacao::Executar(&tela, [&] {
            ExecutarComando(QStringLiteral("select pg_advisory_xact_lock(:0, :1)"), QVariantList{kBloqueioLogin, codigo});
            const QVariantList online =
                AbrirConsultaValor(QStringLiteral("select usuonlineempparcod,usuonlineusuparcod,usuonlineip,usuonlinedt "
                                                  "from usuonline where usuonlineempparcod = :0 and "
                                                  "usuonlineusuparcod =:1 "),
                                   QVariantList{Sessao().Empresa, codigo})
                    .toList();
            if (online.value(1).toInt() > 0) {
                ipOutro = online.value(2).toString();
                return;
            }
            // The row is this login's session on this server connection: the record-edit marks taken in it hold
            // while it is there and the connection lives.
            sessao = RegistrarSessaoUsuario(Sessao().Empresa, codigo, Sessao().Estacao());
            entrou = true;
        });
        if (!entrou) {
            if (MostrarMensagem(QStringLiteral("O usuário já esta logado na maquina: ") + ipOutro +
                                    QStringLiteral(", deseja utilizar o login nesse computador?"),
                                tmConfirmacao) != mrYes)
                throw FalhaLogin(QStringLiteral("Por favor, utilize outro usuário!"));
            ExecutarComando(QStringLiteral("delete from usuonline where usuonlineusuparcod = :0 "), codigo);
            throw FalhaLogin(QStringLiteral("Por favor, realize novamente o login!"));
        }
        Sessao().Numero = sessao;
    } else {
        Sessao().Numero = 0;
    }
    RegistrarLoginUsuario();
}

} // namespace

bool EfetuarLogin(const std::function<bool(const QString&)>& conferir)
{
    TFormLogin tela;
    while (tela.ShowModal() == mrOk) {
        try {
            TentarLogin(tela, conferir);
            return true;
        } catch (const LoginEncerrado&) {
            return false;
        } catch (const EAbort&) {
        } catch (const std::exception& e) {
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        }
    }
    return false;
}

bool PedirCredenciais(QString& Login, QString& Senha)
{
    TFormLogin tela;
    tela.FixarEmpresa = true;
    if (tela.ShowModal() != mrOk)
        return false;
    Login = tela.EditUsuario->text();
    Senha = tela.EditSenha->text();
    return true;
}

} // namespace tavoren
