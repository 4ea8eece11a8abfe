/*
 * Filters typed characters and form keys, paints the focus look of inputs, and takes a screen from
 * being shown to being closed, with its help and its errors along the way. Steps that belong to
 * upper layers go through functions kept in one process-wide record; while one of them is empty, a
 * built-in default runs or nothing happens. What concerns a single screen or control is kept on
 * the widget: dynamic properties hold help declarations and keyboard exceptions, and the palette
 * tells whether the focus look is on. Closing settles the pending edit first, then closes the
 * dataset, then marks the screen closed.
 */
#include "EventosTela.h"

#include "ControlesDados.h"
#include "DBGrid.h"
#include "EventosFormulario.h"
#include "EventosMensagem.h"
#include "EventosSistema.h"
#include "ProvedorRespostas.h"
#include "UnBase.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QThread>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <array>
#include <utility>

namespace tavoren {

namespace {

// The installed functions. Each may be empty, so every use tests it before the call; calling an
// empty std::function would throw.
struct Ganchos {
    std::function<void(QWidget*)> marcarTelaFechada;
    std::function<void(int)> ajuda;
    std::function<void(const QString&)> paginaAjuda;
    std::function<void(const QString&)> palavraChaveAjuda;
    std::function<void()> ativarMemoriaCodigo;
    TManipuladorExcecao manipuladorExcecao;
    std::function<void()> encerrar;
};

// Built on first use, so a hook can be installed during start-up without depending on the order in
// which static objects are constructed.
Ganchos& G()
{
    static Ganchos g;
    return g;
}

// One slot for each TDialogoFrente value, indexed by the enumerator, so the array size must follow
// the enum. The slot order is also the priority order in TrazerDialogoFrente. QPointer turns null
// when the dialog is destroyed, which is why no unregister call exists.
std::array<QPointer<QWidget>, 9>& Dialogos()
{
    static std::array<QPointer<QWidget>, 9> dialogos;
    return dialogos;
}

// focusNextPrevChild is protected; a pointer to it taken through a derived class calls it on any widget.
struct AcessoFoco : QWidget {
    using QWidget::focusNextPrevChild;
};

// Compares the name of the object's own class, not its ancestors: a class derived from QTextEdit
// under another name is not exempt unless its name is added here.
bool ClasseIsentaEnter(const QWidget* w)
{
    static const char* const isentas[] = {"QPlainTextEdit", "QTextEdit", "QTableView", "QTableWidget",
                                          "TMemo",          "TDBMemo",   "TDBGrid"};
    const QByteArray nome = NomeClasseSimples(w->metaObject());
    for (const char* isenta : isentas)
        if (nome == isenta)
            return true;
    return false;
}

// The control that has the focus, as the screen sees it: an editor open inside a grid is the grid.
QWidget* ControleAtivo(QWidget* form)
{
    QWidget* foco = form->focusWidget();
    if (!foco)
        return nullptr;
    // The search starts at the parent and stops at the form. A focused edit inside a table's
    // viewport yields the table, while a plain edit in a panel finds no item view and is returned
    // itself.
    for (QWidget* p = foco->parentWidget(); p && p != form; p = p->parentWidget())
        if (qobject_cast<QAbstractItemView*>(p))
            return p;
    return foco;
}

bool EhEditDados(const QObject* o)
{
    return HerdaClasse(o, "TDBEdit");
}

bool EhMemo(const QObject* o)
{
    return qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QTextEdit*>(o);
}

const QColor kCorDestaque(0, 128, 192); // the program's focus blue

// Sets both the active and inactive colour groups, so the look survives the window losing
// activation; the disabled group is left as it was. Combo boxes also get the button roles, because
// styles may paint their face with those. The font is set only when the weight changes, sparing a
// needless font change and relayout.
void AplicarCores(QWidget* w, const QColor& fundo, const QColor& texto, bool negrito)
{
    QPalette pal = w->palette();
    for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(grupo, QPalette::Base, fundo);
        pal.setColor(grupo, QPalette::Text, texto);
        if (qobject_cast<QComboBox*>(w)) {
            pal.setColor(grupo, QPalette::Button, fundo);
            pal.setColor(grupo, QPalette::ButtonText, texto);
        }
    }
    w->setPalette(pal);
    QFont fonte = w->font();
    if (fonte.bold() != negrito) {
        fonte.setBold(negrito);
        w->setFont(fonte);
    }
}

bool ControleComCor(const QObject* o)
{
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QComboBox*>(o) || EhMemo(o)
        || qobject_cast<const QDateTimeEdit*>(o);
}

// A button with the name wins over an action with the same name. Both run their handlers before
// returning, so the caller can inspect the result at once; a disabled button or action does
// nothing, and neither does a name that is not found.
void ClicarComponente(QWidget* form, const QString& nome)
{
    if (auto* bt = form->findChild<QAbstractButton*>(nome)) {
        bt->click();
        return;
    }
    if (auto* acao = form->findChild<QAction*>(nome))
        acao->trigger();
}

} // namespace

// ---- keys ------------------------------------------------------------------------------------------------------

void ConverterTeclaMaiuscula(QChar& Key)
{
    char16_t c = Key.unicode();
    // Folding comes before the permission test, since accented letters lie outside the allowed
    // range: 'ã' becomes 'A' and passes, whereas 'ñ', which has no case here, stays above '}' and
    // is refused.
    switch (c) {
    case u'À': case u'Á': case u'Â': case u'Ã': case u'à': case u'á': case u'â': case u'ã':
        c = u'A';
        break;
    case u'Ç': case u'ç':
        c = u'C';
        break;
    case u'È': case u'É': case u'Ê': case u'è': case u'é': case u'ê':
        c = u'E';
        break;
    case u'Ì': case u'Í': case u'Î': case u'ì': case u'í': case u'î':
        c = u'I';
        break;
    case u'Ò': case u'Ó': case u'Ô': case u'Õ': case u'ò': case u'ó': case u'ô': case u'õ':
        c = u'O';
        break;
    case u'Ù': case u'Ú': case u'Û': case u'Ü': case u'ù': case u'ú': case u'û': case u'ü':
        c = u'U';
        break;
    default:
        break;
    }

    bool permitido;
    switch (c) {
    case 3: case 8: case 9: case 10: case 13: case 22: case 26:
    case u'§': case u'ª': case u'º':
        permitido = true;
        break;
    case u'\'': case u'^': case u'`':
        permitido = false;
        break;
    default:
        // Control codes not listed above fall below the blank and are refused, as is a null key;
        // '~' comes just after '}' and is refused too.
        permitido = c >= u' ' && c <= u'}';
        break;
    }
    if (!permitido) {
        Key = QChar();
        return;
    }
    // Shifts by the distance between the alphabets: 'b' is 98, so 98 - 97 + 65 = 66, which is 'B'.
    // Accented letters are already capitals here.
    if (c >= u'a' && c <= u'z')
        c = c - u'a' + u'A';
    Key = QChar(c);
}

void TeclaEnterComoTab(QWidget* Sender, QChar& Key)
{
    // The active control is found before filtering because its "Minusculas" property decides
    // whether the filter runs at all. With that property set, every character passes unchanged,
    // including those the filter would refuse.
    QWidget* ativo = Sender ? ControleAtivo(Sender) : nullptr;
    // A control that keeps its letters as typed (e-mail and web addresses) says so in its property "Minusculas".
    if (!ativo || !ativo->property("Minusculas").toBool())
        ConverterTeclaMaiuscula(Key);
    // Enter is one of the codes the filter lets through, so it still reads as 13 here. Code 10
    // also passes the filter but does not move the focus.
    if (Key != QChar(13) || !Sender)
        return;
    if (!ativo || ClasseIsentaEnter(ativo))
        return;
    // An unset property reads as an invalid QVariant, whose toBool() is false; testing isValid()
    // first keeps undeclared controls on the Enter-as-Tab path.
    const QVariant enterComoTab = ativo->property("EnterComoTab");
    if (enterComoTab.isValid() && !enterComoTab.toBool())
        return;
    bool (QWidget::*proximo)(bool) = &AcessoFoco::focusNextPrevChild;
    (Sender->*proximo)(true);
    // The key is swallowed whether or not the focus found another control to go to.
    Key = QChar();
}

void TratarTeclasFormulario(IDadosTela* DataSource, int& Key, Qt::KeyboardModifiers Shift, QWidget* Form,
                            QTabWidget* PageControl)
{
    switch (Key) {
    case Qt::Key_Escape:
        if (DataSource && DataSource->HaEdicaoPendente()) {
            if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
                // Read before the cancel, because afterwards the dataset is no longer in the edit
                // being asked about. Only a cancelled change to an existing record triggers the
                // after-scroll step.
                const bool alteracao = !DataSource->EmInclusao();
                DataSource->CancelarEdicao();
                if (alteracao)
                    DataSource->ExecutarAposRolagem();
            }
        } else if (Form) {
            // Reached when no edit is pending or no dataset was given. Answering anything but Yes
            // above leaves both the edit and the screen open.
            Form->close();
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if ((Shift & Qt::ControlModifier) && PageControl && PageControl->count() > 0) {
            const int n = PageControl->count();
            const int passo = Key == Qt::Key_Left ? -1 : 1;
            // Adding n keeps the dividend from going negative: with 3 pages, Left from page 0
            // gives (0 - 1 + 3) % 3 = 2, and Right from page 2 gives (2 + 1 + 3) % 3 = 0. The
            // count test above rules out a division by zero.
            PageControl->setCurrentIndex((PageControl->currentIndex() + passo + n) % n);
        }
        break;
    case Qt::Key_F1:
        AbrirAjudaF1(Form, 0);
        // Zero tells the caller that the key was consumed. The Esc and arrow cases leave the key
        // as it came.
        Key = 0;
        break;
    default:
        break;
    }
}

// ---- focus colours ---------------------------------------------------------------------------------------------

void DestacarCorCampo(QObject* Sender)
{
    // Columns are tested before the widget check, which would turn away a sender that is not a
    // widget.
    if (auto* coluna = qobject_cast<TColumn*>(Sender)) {
        coluna->SetColor(kCorDestaque);
        coluna->SetFontColor(Qt::white);
        coluna->SetFontBold(true);
        return;
    }
    if (!Sender || !Sender->isWidgetType() || !ControleComCor(Sender))
        return;
    AplicarCores(static_cast<QWidget*>(Sender), kCorDestaque, Qt::white, true);
}

void RestaurarCorCampo(QObject* Sender)
{
    if (!Sender || !Sender->isWidgetType() || !ControleComCor(Sender))
        return;
    auto* w = static_cast<QWidget*>(Sender);
    // A plain edit disabled keeps the colours its disabling gave it, but never the focus look (disabled while
    // focused, as a saved record's panel is).
    if (qobject_cast<QLineEdit*>(w) && !EhEditDados(w) && !w->isEnabled() && !TemCorFoco(w))
        return;
    AplicarCores(w, Qt::white, Qt::black, false);
}

bool TemCorFoco(const QWidget* Controle)
{
    // Recognises the look by its background alone, in the active group that AplicarCores writes. A
    // different way of painting the focus would need this test changed with it, or
    // RestaurarCorCampo would leave disabled edits highlighted.
    return Controle && Controle->palette().color(QPalette::Active, QPalette::Base) == kCorDestaque;
}

void AplicarCorFoco(QWidget* Controle, bool Destacado)
{
    if (!Controle)
        return;
    if (Destacado)
        AplicarCores(Controle, kCorDestaque, Qt::white, true);
    else
        AplicarCores(Controle, Qt::white, Qt::black, false);
}

// ---- screens ---------------------------------------------------------------------------------------------------

void AcrescentarSessaoTitulo(QWidget* Form)
{
    Form->setWindowTitle(Form->windowTitle() + QLatin1String(" - [") + Sessao().Login.toUpper()
                         + QLatin1String("] - [") + ObterNomeFantasiaEmpresa() + QLatin1Char(']'));
}

void PrepararTela(QWidget* Form, IDadosTela* DataSource)
{
    if (!Form)
        return;
    PrepararDicasBalao(Form);
    MostrarInicioDosTextos(Form);
    if (DataSource)
        DataSource->ReabrirComParametrosZerados();
    // Guards against a second suffix when the screen is shown again: "X" becomes "X - [LOGIN] -
    // [NAME]", and the next call finds " - [". A title that already contains that sequence for
    // another reason gets no suffix.
    if (!Form->windowTitle().contains(QLatin1String(" - [")))
        AcrescentarSessaoTitulo(Form);
    if (G().ativarMemoriaCodigo)
        G().ativarMemoriaCodigo();
    else
        AtivarMemoriaCodigo();
    // The program's own status bar class is tried first because it has panels; a plain QStatusBar
    // of the same name merely has its temporary message cleared.
    if (auto* barra = Form->findChild<TBarraStatus*>(QStringLiteral("StatusBar1")))
        barra->DefinirTextoPainel(0, QString());
    else if (auto* status = Form->findChild<QStatusBar*>(QStringLiteral("StatusBar1")))
        status->clearMessage();
}

// Closes the dataset but not the widget: the result tells the caller's close handler whether to go
// on. Without a dataset, or with nothing pending, it goes straight to marking the screen closed.
bool FecharTela(QWidget* Form, IDadosTela* DataSet)
{
    if (DataSet && DataSet->HaEdicaoPendente()) {
        const int resposta =
            MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmConfirmaGravacao);
        if (resposta == mrYes) {
            try {
                if (Form)
                    ClicarComponente(Form, QStringLiteral("tbGravar"));
            } catch (const EAbort&) {
                return false;
            } catch (const std::exception& e) {
                TratarExcecaoAplicacao(Form, e);
                return false;
            }
            // A save that stopped on a validation message leaves the edit pending: closing now would lose it.
            if (DataSet->HaEdicaoPendente())
                return false;
        } else if (resposta == mrNo) {
            DataSet->CancelarEdicao();
        } else {
            // Any answer other than Yes or No counts as Cancel.
            return false;
        }
    }
    if (DataSet)
        DataSet->Fechar();
    MarcarTelaFechada(Form);
    return true;
}

// Stops at the first registered dialog, so at most one is raised per call. The test is for
// existence, not visibility: a hidden dialog still registered takes its turn ahead of later ones.
void TrazerDialogoFrente(QWidget* Tela)
{
    for (std::size_t i = 0; i < Dialogos().size(); ++i) {
        QWidget* dialogo = Dialogos()[i];
        if (!dialogo)
            continue;
        if (static_cast<TDialogoFrente>(i) == TDialogoFrente::Mensagem && Tela)
            Tela->lower();
        dialogo->raise();
        return;
    }
}

void RegistrarDialogoAberto(TDialogoFrente tipo, QWidget* dialogo)
{
    // A later dialog of the same kind replaces the earlier one, and a null pointer empties the
    // slot.
    Dialogos()[static_cast<std::size_t>(tipo)] = dialogo;
}

QWidget* DialogoAberto(TDialogoFrente tipo)
{
    return Dialogos()[static_cast<std::size_t>(tipo)];
}

// ---- hooks -----------------------------------------------------------------------------------------------------

void DefinirMarcadorTelaFechada(std::function<void(QWidget*)> marcador)
{
    G().marcarTelaFechada = std::move(marcador);
}

void MarcarTelaFechada(QWidget* tela)
{
    if (G().marcarTelaFechada && tela)
        G().marcarTelaFechada(tela);
}

std::function<void()> DefinirEncerramentoPrograma(std::function<void()> encerrar)
{
    // Handing back the previous function lets a temporary owner reinstall it when it finishes.
    return std::exchange(G().encerrar, std::move(encerrar));
}

void SolicitarEncerramentoPrograma()
{
    // A zero timer defers the request to the event loop, so the calling handler can unwind before
    // windows start closing. The hook is read when the timer fires, so one installed in the
    // meantime is the one that runs.
    QTimer::singleShot(0, qApp, [] {
        if (G().encerrar)
            G().encerrar();
        else
            QApplication::closeAllWindows();
    });
}

// Replaces all three together: an argument left at its default empties that hook rather than
// keeping the earlier one.
void DefinirAjudaAplicacao(std::function<void(int)> ajuda, std::function<void(const QString&)> pagina,
                           std::function<void(const QString&)> palavraChave)
{
    G().ajuda = std::move(ajuda);
    G().paginaAjuda = std::move(pagina);
    G().palavraChaveAjuda = std::move(palavraChave);
}

void AbrirAjuda(int contexto)
{
    if (G().ajuda)
        G().ajuda(contexto);
}

void AbrirPaginaAjuda(const QString& pagina)
{
    if (G().paginaAjuda)
        G().paginaAjuda(pagina);
}

void AbrirAjudaPalavraChave(const QString& palavra)
{
    if (G().palavraChaveAjuda)
        G().palavraChaveAjuda(palavra);
}

// ---- a screen's help ---------------------------------------------------------------------------------------------

namespace {

// The screen's declarations, kept on its window.
const char* const kAjudaBotao = "AjudaBotao";
const char* const kAjudaF1 = "AjudaF1";
// Marks a button as already connected, making LigarBotoesAjuda repeatable.
const char* const kBotaoAjudaLigado = "_BotaoAjudaLigado";

void abrirAjudaDeclarada(const QWidget* janela, const QVariant& ajuda)
{
    // The text case must come first: toInt() on a page address would yield 0 and open context 0
    // instead.
    if (ajuda.typeId() == QMetaType::QString) {
        AbrirPaginaAjuda(ajuda.toString());
        return;
    }
    const int contexto = ajuda.toInt();
    // The keyword value is negative, so it is tested before the range check. The remaining
    // negatives, kSemAjuda among them, open nothing.
    if (contexto == kAjudaPorPalavraChave) {
        if (janela)
            AbrirAjudaPalavraChave(janela->objectName());
    } else if (contexto >= 0) {
        AbrirAjuda(contexto);
    }
}

} // namespace

// Stored on the widget passed in, while the openers read it from window(), so the declaration has
// to be made on the top-level window itself.
void DefinirAjudaBotao(QWidget* Tela, int Contexto)
{
    if (Tela)
        Tela->setProperty(kAjudaBotao, Contexto);
}

// Shares one property with the numeric context, so the latest declaration replaces the other,
// whichever kind it was.
void DefinirPaginaAjudaBotao(QWidget* Tela, const QString& Pagina)
{
    if (Tela)
        Tela->setProperty(kAjudaBotao, Pagina);
}

void DefinirAjudaF1(QWidget* Tela, int Contexto)
{
    if (Tela)
        Tela->setProperty(kAjudaF1, Contexto);
}

void DefinirAjuda(QWidget* Tela, int Contexto)
{
    DefinirAjudaBotao(Tela, Contexto);
    DefinirAjudaF1(Tela, Contexto);
}

// Accepts any widget of the screen, such as the clicked button, and climbs to its window for the
// declaration.
void AbrirAjudaBotao(QWidget* Tela)
{
    const QWidget* janela = Tela ? Tela->window() : nullptr;
    const QVariant ajuda = janela ? janela->property(kAjudaBotao) : QVariant();
    if (ajuda.isValid())
        abrirAjudaDeclarada(janela, ajuda);
}

void AbrirAjudaF1(QWidget* Tela, int Padrao)
{
    const QWidget* janela = Tela ? Tela->window() : nullptr;
    const QVariant ajuda = janela ? janela->property(kAjudaF1) : QVariant();
    // A declared kSemAjuda is still a valid value, so it silences F1; the fallback applies just
    // where nothing was declared.
    abrirAjudaDeclarada(janela, ajuda.isValid() ? ajuda : QVariant(Padrao));
}

void LigarBotoesAjuda(QWidget* Tela)
{
    if (!Tela)
        return;
    // The search covers nested panels as well. Buttons created after this call stay unwired until
    // it runs again.
    for (QAbstractButton* botao : Tela->findChildren<QAbstractButton*>()) {
        const QString nome = botao->objectName();
        if ((nome != u"tbAjuda" && nome != u"bbAjuda" && nome != u"btnAjuda")
            || botao->property(kBotaoAjudaLigado).toBool())
            continue;
        botao->setProperty(kBotaoAjudaLigado, true);
        // The button is also the connection's context object, so the connection ends with it. Its
        // window is looked up at click time, which lets a help declaration made after the wiring
        // take effect.
        QObject::connect(botao, &QAbstractButton::clicked, botao, [botao] { AbrirAjudaBotao(botao); });
    }
}

namespace {

// Qt keeps override cursors on a stack, so each call with true needs one with false, or the
// hourglass stays.
void cursorEspera(bool ativo)
{
    // Nothing to show in a process without windows, nor from a worker's queries (a station's service run on a thread
    // of its own): the cursor belongs to the user-interface thread.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        || QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    if (ativo)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace

void InstalarCursorEspera() { DefinirIndicadorEspera(&cursorEspera); }

// Passing an empty function restores the built-in AtivarMemoriaCodigo, since PrepararTela tests
// the hook each time.
void DefinirAtivadorMemoriaCodigo(std::function<void()> ativar)
{
    G().ativarMemoriaCodigo = std::move(ativar);
}


// ---- exceptions ------------------------------------------------------------------------------------------------

void MostrarExcecaoAplicacao(QObject* Sender, const std::exception& E)
{
    if (ExcecaoJaAvisada(E))
        return; // the silent exception
    MostrarMensagem(TextoParaUsuario(E), tmAdvertencia);
}

TManipuladorExcecao InstalarManipuladorExcecao(TManipuladorExcecao manipulador)
{
    // An empty result means the default was in force; installing that result again brings the
    // default back.
    TManipuladorExcecao anterior = std::move(G().manipuladorExcecao);
    G().manipuladorExcecao = std::move(manipulador);
    return anterior;
}

void TratarExcecaoAplicacao(QObject* Sender, const std::exception& E)
{
    if (G().manipuladorExcecao) {
        // Works on a copy because the handler may install another one while running, which would
        // otherwise destroy the function being executed.
        TManipuladorExcecao manipulador = G().manipuladorExcecao;
        manipulador(Sender, E);
    } else {
        MostrarExcecaoAplicacao(Sender, E);
    }
}

} // namespace tavoren
