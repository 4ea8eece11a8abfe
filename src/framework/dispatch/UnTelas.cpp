/*
 * Opens the program's screens by class name and keeps track of which ones are open. Factories and
 * the program-wide screen variables share one table, Registro(), while captions come from an index
 * over the catalogue. An opening runs from AbrirTela or AbrirTelaModo through AbrirOuTrazerTela,
 * which reuses the live instance or has CriarTelaClasse make one, then enters it in a linked list
 * matched by objectName. Closing reports back through the marker set by InstalarListaTelas, and
 * the FecharTelasAbertas routines work from that list. The main window's hooks and a process
 * lookup sit beside this.
 */
#include "UnTelas.h"

#include "CatalogoTelas.h"
#include "framework/crud/UnCRUDDataSet.h"
#include "framework/crud/UnFormCadastroParceiro.h"
#include "framework/data/EventosConsulta.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosSistema.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnBase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <memory>
#include <stdexcept>

namespace tavoren {

namespace {

// An entry can exist with an empty fabrica, because VariavelTela creates one for whatever class it
// is asked about. To learn whether a screen is built, test fabrica; finding the key is not enough.
struct TRegistroTela {
    TFabricaTela fabrica;
    QPointer<QWidget> variavel;
};

QHash<QString, TRegistroTela>& Registro()
{
    static QHash<QString, TRegistroTela> registro;
    return registro;
}

const QHash<QString, const TTelaCatalogo*>& CatalogoPorClasse()
{
    static const QHash<QString, const TTelaCatalogo*> indice = [] {
        QHash<QString, const TTelaCatalogo*> h;
        // The index holds pointers into kCatalogoTelas, not copies. If a class were listed twice,
        // the later row would win.
        for (std::size_t i = 0; i < kQuantidadeCatalogoTelas; ++i)
            h.insert(QString::fromUtf8(kCatalogoTelas[i].classe), &kCatalogoTelas[i]);
        return h;
    }();
    return indice;
}

QString NomeComponente(const QString& classe)
{
    return classe.startsWith(u'T') ? classe.mid(1) : classe;
}

} // namespace

QWidget* CriarTelaClasse(const QString& classe)
{
    auto it = Registro().constFind(classe);
    QWidget* tela = nullptr;
    // The factory is tried first, so a registered class gets its own screen even when the
    // catalogue lists it too. A class in neither place throws before a widget is made.
    if (it != Registro().cend() && it->fabrica) {
        tela = it->fabrica();
    } else if (const TTelaCatalogo* c = CatalogoPorClasse().value(classe)) {
        // Not built yet: an empty screen with the screen's caption stands in.
        auto* base = new TFormBase;
        base->setWindowTitle(QString::fromUtf8(c->legenda));
        base->setProperty("TelaProvisoria", true);
        tela = base;
    } else {
        throw std::invalid_argument("Classe de tela desconhecida: " + classe.toStdString());
    }
    // A name set by the factory is kept. The open-screen list recognises screens by this name, so
    // it must not stay empty.
    if (tela->objectName().isEmpty())
        tela->setObjectName(NomeComponente(classe));
    tela->setProperty("ClasseTela", classe);
    return tela;
}

QVariant AbrirCadastroDialogo(const QString& Classe, const QString& CampoCodigo)
{
    if (!TelaConstruida(Classe)) {
        MostrarMensagem(MensagemTelaNaoConstruida(LegendaClasseTela(Classe)), tmAdvertencia);
        return {};
    }
    // The unique_ptr frees the screen on every way out, so the code is read while it is still
    // alive. The dialog enters neither the screen variable nor the open-screen list.
    std::unique_ptr<QWidget> tela(CriarTelaClasse(Classe));
    auto* base = qobject_cast<TFormBase*>(tela.get());
    if (!base)
        return {};
    base->ShowModal();
    if (auto* parceiro = qobject_cast<TFormCadastroParceiro*>(base))
        return parceiro->Codigo() > 0 ? QVariant(parceiro->Codigo()) : QVariant();
    auto* crud = qobject_cast<TFormCRUDDataSet*>(base);
    TDataSource* fonte = crud ? crud->GetDataSourcePrincipal() : nullptr;
    TDataSet* ds = fonte ? fonte->DataSet() : nullptr;
    // A record still being edited is not saved yet, so its code is not handed back. A closed or
    // empty data set, or a call without CampoCodigo, gives the same invalid value.
    if (CampoCodigo.isEmpty() || !ds || !ds->Active() || ds->IsEmpty() || ds->IsEditing())
        return {};
    const QVariant codigo = ds->FieldByName(CampoCodigo).Value();
    return codigo.isNull() ? QVariant() : codigo;
}

void RegistrarClasseTela(const QString& classe, TFabricaTela fabrica)
{
    // On a replacement only the factory changes: a screen already open stays in variavel.
    Registro()[classe].fabrica = std::move(fabrica);
}

bool TelaConstruida(const QString& classe)
{
    auto it = Registro().constFind(classe);
    return it != Registro().cend() && it->fabrica;
}

QStringList ClassesTelaRegistradas()
{
    QStringList classes;
    for (auto it = Registro().cbegin(); it != Registro().cend(); ++it)
        if (it->fabrica)
            classes << it.key();
    classes.sort();
    return classes;
}

QString MensagemTelaNaoConstruida(const QString& legenda)
{
    return QStringLiteral("A tela \"%1\" ainda não está disponível nesta versão do Tavoren.").arg(legenda);
}

bool ClasseTelaConhecida(const QString& classe)
{
    auto it = Registro().constFind(classe);
    return (it != Registro().cend() && it->fabrica) || CatalogoPorClasse().contains(classe);
}

QString LegendaClasseTela(const QString& classe)
{
    const TTelaCatalogo* c = CatalogoPorClasse().value(classe);
    return c ? QString::fromUtf8(c->legenda) : QString();
}

QPointer<QWidget>& VariavelTela(const QString& classe)
{
    return Registro()[classe].variavel;
}

QWidget* TelaAberta(const QString& classe)
{
    auto it = Registro().constFind(classe);
    return it == Registro().cend() ? nullptr : it->variavel.data();
}

void TrazerTelaFrente(QWidget* tela)
{
    if (!tela)
        return;
    // Only the minimised bit is cleared, so a maximised screen comes back maximised.
    if (tela->isMinimized())
        tela->setWindowState(tela->windowState() & ~Qt::WindowMinimized);
    if (!tela->isVisible())
        tela->show();
    tela->raise();
    tela->activateWindow();
}

namespace {

// A screen opened while a modal one waits (a register's "+" on the client register the coupon opened) would be
// blocked by it and take no input: it is made modal itself, over it, until it closes.
void AcimaDaJanelaModal(QWidget* tela)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != tela && tela->windowModality() == Qt::NonModal)
        tela->setWindowModality(Qt::ApplicationModal);
}

// The open screen of the class to the front, or a new one created, given the mode's properties and shown (its
// OnShow once more when asked); then recorded as open.
QWidget* AbrirOuTrazerTela(const QString& classe, const QVariantMap& modo, bool repetirShow)
{
    // The close marker has to be in place before a screen is shown, or its closing would leave the
    // entry marked open.
    InstalarListaTelas();
    QPointer<QWidget>& variavel = VariavelTela(classe);
    if (variavel) {
        TrazerTelaFrente(variavel);
    } else if (!TelaConstruida(classe) && CatalogoPorClasse().contains(classe)) {
        // An empty window would leave the user guessing.
        MostrarMensagem(MensagemTelaNaoConstruida(LegendaClasseTela(classe)), tmInformacao);
        return nullptr;
    } else {
        QWidget* tela = CriarTelaClasse(classe);
        // Set before show(), so that the OnShow handler can already read them.
        for (auto it = modo.cbegin(); it != modo.cend(); ++it)
            tela->setProperty(it.key().toUtf8().constData(), it.value());
        variavel = tela;
        // Has to come before show(): Qt does not apply a modality change to a window that is
        // already visible.
        AcimaDaJanelaModal(tela);
        tela->show();
        if (repetirShow)
            if (auto* base = qobject_cast<TFormBase*>(tela))
                base->FormShow();
    }
    // Read again from the QPointer: if the screen was freed while being shown this is null,
    // nothing is recorded and nullptr is returned.
    QWidget* tela = variavel.data();
    if (tela)
        RegistrarTelaAberta(ListaTelasAbertas(), tela);
    RestaurarSeparadores();
    return tela;
}

} // namespace

QWidget* AbrirTela(const QString& classe)
{
    return AbrirOuTrazerTela(classe, {}, true);
}

QWidget* AbrirTelaModo(const QString& classe, const QVariantMap& modo)
{
    return AbrirOuTrazerTela(classe, modo, false);
}

// ---- the open-screen list ------------------------------------------------------------------------------------------

TipoForm*& ListaTelasAbertas()
{
    static TipoForm* cabeca = nullptr;
    return cabeca;
}

TipoForm* LocalizarTelaAberta(TipoForm* cabeca, QWidget* tela)
{
    if (!tela)
        return nullptr;
    const QString nome = tela->objectName();
    for (TipoForm* e = cabeca; e; e = e->proximo)
        if (e->form && e->nome == nome)
            return e;
    return nullptr;
}

TipoForm* RegistrarTelaAberta(TipoForm*& cabeca, QWidget* tela)
{
    if (!tela)
        return nullptr;
    TipoForm* e = LocalizarTelaAberta(cabeca, tela);
    if (!e) {
        // A closed screen's entry loses its (freed) screen; a new instance of the same name takes it back.
        for (TipoForm* x = cabeca; x; x = x->proximo)
            if (!x->form && x->nome == tela->objectName()) {
                e = x;
                break;
            }
    }
    if (!e) {
        // The list owns its entries, so the pointer returned stays valid until LimparTelasAbertas.
        e = new TipoForm;
        e->proximo = cabeca;
        cabeca = e;
    }
    e->form = tela;
    e->nome = tela->objectName();
    e->aberta = true;
    return e;
}

TipoForm* MarcarTelaFechada(TipoForm* cabeca, QWidget* tela)
{
    TipoForm* e = LocalizarTelaAberta(cabeca, tela);
    if (e)
        e->aberta = false;
    return e;
}

bool FecharTelasAbertas(TipoForm* cabeca)
{
    for (TipoForm* e = cabeca; e; e = e->proximo) {
        if (!e->aberta)
            continue;
        if (!e->form) {
            // Freed without passing through its close handler: it is not open any more.
            e->aberta = false;
            continue;
        }
        QWidget* tela = e->form;
        // Brought forward first, so that a question asked while closing appears with its screen in
        // view. The result is false even when the close succeeds: the caller has to ask again.
        TrazerTelaFrente(tela);
        tela->close();
        return false;
    }
    return true;
}

bool FecharTodasTelasAbertas(TipoForm* cabeca)
{
    auto abertas = [cabeca] {
        int n = 0;
        for (TipoForm* e = cabeca; e; e = e->proximo)
            n += e->aberta && e->form ? 1 : 0;
        return n;
    };
    // Each pass must lower the count. With three screens open it goes 3, 2, 1, 0 and the next call
    // returns true; if the first one refuses, it stays at 3 and the loop ends instead of asking
    // forever.
    for (int antes = abertas(); !FecharTelasAbertas(cabeca);) {
        const int agora = abertas();
        if (agora >= antes)
            return false; // that screen stays open: the user chose to
        antes = agora;
    }
    return true;
}

void LimparTelasAbertas(TipoForm*& cabeca)
{
    while (cabeca) {
        // Read before the delete, as the entry is gone afterwards. Only entries are deleted; a
        // QPointer does not own its screen.
        TipoForm* proximo = cabeca->proximo;
        delete cabeca;
        cabeca = proximo;
    }
}

TServicosJanelaPrincipal& ServicosJanelaPrincipal()
{
    static TServicosJanelaPrincipal servicos;
    return servicos;
}

void AcionarServico(const std::function<void()>& servico)
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (servico)
        servico();
}

void EsvaziarHistoricoAcesso(int Usuario)
{
    ExecutarComando(QStringLiteral("delete from hist_acesso where ha_usuparcod =:0"), Usuario);
}

void InstalarListaTelas()
{
    static bool instalada = false;
    // Every opening comes through here, and the flag keeps the marker from being set again. The
    // lambda fetches the list head at each close, so it sees entries added later.
    if (instalada)
        return;
    instalada = true;
    DefinirMarcadorTelaFechada([](QWidget* tela) { MarcarTelaFechada(ListaTelasAbertas(), tela); });
}

// ---- processes -----------------------------------------------------------------------------------------------------

bool VerificarProcessoExecucao(const QString& executavel)
{
    // On Linux each process has a numeric directory here; other names, such as self, are skipped
    // below. The calling process is listed too.
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    auto confere = [&executavel](const QString& caminho) {
        if (caminho.isEmpty())
            return false;
        return QFileInfo(caminho).fileName().compare(executavel, Qt::CaseInsensitive) == 0
               || caminho.compare(executavel, Qt::CaseInsensitive) == 0;
    };
    for (const QString& pid : pids) {
        bool numero = false;
        pid.toLongLong(&numero);
        if (!numero)
            continue;
        const QString base = QStringLiteral("/proc/") + pid;
        // The exe link of another user's process is often unreadable and gives an empty target,
        // which confere rejects; the command line then decides.
        if (confere(QFileInfo(base + QStringLiteral("/exe")).symLinkTarget()))
            return true;
        QFile cmd(base + QStringLiteral("/cmdline"));
        if (cmd.open(QIODevice::ReadOnly)) {
            const QByteArray linha = cmd.read(4096);
            // The arguments are separated by NUL, so the part before the first one is the program
            // as it was called.
            if (confere(QString::fromLocal8Bit(linha.left(linha.indexOf('\0')))))
                return true;
        }
    }
    return false;
}

} // namespace tavoren
