#include "UnBase.h"

#include "AreaRolagem.h"
#include "ControlesDados.h"
#include "DBGrid.h"
#include "EventosSistema.h"
#include "EventosTela.h"
#include "ProvedorRespostas.h"
#include "framework/data/Database.h"
#include "framework/data/Sessao.h"

#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace tavoren {

// ---- TBarraStatus ----------------------------------------------------------------------------------------------

namespace {

// A panel as wide as it was given, or as its text when that is longer: the clerk reads the whole text.
class TPainelStatus : public QLabel {
public:
    TPainelStatus(QWidget* parent, int largura) : QLabel(parent), m_largura(largura)
    {
        setFrameShape(QFrame::StyledPanel);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
    void DefinirLargura(int largura)
    {
        m_largura = largura;
        updateGeometry();
    }
    QSize sizeHint() const override
    {
        const QSize texto = QLabel::sizeHint();
        return {std::max(m_largura, texto.width()), texto.height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int m_largura;
};

} // namespace

TBarraStatus::TBarraStatus(QWidget* parent, std::initializer_list<int> larguras)
    : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    for (int largura : larguras) {
        auto* painel = new TPainelStatus(this, largura);
        addWidget(painel);
        m_paineis.append(painel);
    }
}

QLabel* TBarraStatus::Painel(int indice) const
{
    return m_paineis.value(indice, nullptr);
}

QString TBarraStatus::TextoPainel(int indice) const
{
    const QLabel* painel = Painel(indice);
    return painel ? painel->text() : QString();
}

void TBarraStatus::DefinirTextoPainel(int indice, const QString& texto)
{
    if (QLabel* painel = Painel(indice))
        painel->setText(texto);
}

void TBarraStatus::DefinirLarguraPainel(int indice, int largura)
{
    if (QLabel* painel = Painel(indice))
        static_cast<TPainelStatus*>(painel)->DefinirLargura(largura);
}

// ---- TFormBase -------------------------------------------------------------------------------------------------

TFormBase::TFormBase(QWidget* parent)
    : QWidget(parent, Qt::Window) // a window of its own, with its own taskbar entry
{
    InstalarDespachoTeclado();
    InstalarCursorEspera();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_areaCliente = new QWidget(this);
    m_areaCliente->setObjectName(QStringLiteral("AreaCliente"));
    layout->addWidget(m_areaCliente, 1);
    StatusBar1 = new TBarraStatus(this, {300, 100, 50});
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    layout->addWidget(StatusBar1);
}

TFormBase::~TFormBase()
{
    // Before QWidget deletes the controls: deleting the focused one moves the focus, and a watch of this screen
    // would run on a screen whose own part is gone.
    CortarVigiasFoco(this);
}

int TFormBase::ShowModal()
{
    m_modalResult = mrNone;
    return ProvedorRespostas().ExecutarModal(*this);
}

void TFormBase::SetModalResult(int resultado)
{
    m_modalResult = resultado;
    if (resultado != mrNone && property("_emModal").toBool() && isVisible())
        close();
}

void TFormBase::FormShow()
{
}

void TFormBase::FormPaint()
{
    TrazerDialogoFrente(nullptr);
}

void TFormBase::FormKeyPress(QChar& Key)
{
    TeclaEnterComoTab(this, Key);
}

void TFormBase::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape) {
        close();
    } else if (Key == Qt::Key_F1) {
        AbrirAjudaF1(this, 54);
        Key = 0;
    }
}

void TFormBase::FormClose(TCloseAction& Action)
{
    MarcarTelaFechada(this);
    Action = TCloseAction::caFree;
}

void TFormBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    if (!m_criada) {
        // The controls exist only once the descendant's constructor has run: this is the first moment they can
        // be given their balloon hints, and the help button the screen's help.
        m_criada = true;
        PrepararDicasBalao(this);
        LigarBotoesAjuda(this);
    }
    FormShow();
    MostrarInicioDosTextos(this);
    CaberTitulosDe(this);
    // A screen of the catalogue names who works and where in its title, whether its show handler prepared it or
    // not (one that names the login alone keeps it so).
    if (property("ClasseTela").isValid() && !property("TelaProvisoria").toBool() && dbkuo().Connected()
        && !windowTitle().contains(QLatin1String(" - [") + Sessao().Login.toUpper() + u']'))
        AcrescentarSessaoTitulo(this);
    // A screen that sizes itself when shown still fits the display; one whose controls need more height than it
    // has scrolls them above its status bar.
    const QSize maximo = kTelaMinima - kMolduraMinima;
    if (!m_rolagem && layout() && layout()->minimumSize().height() > maximo.height()) {
        auto* l = static_cast<QVBoxLayout*>(layout());
        l->removeWidget(m_areaCliente);
        m_rolagem = new TAreaRolagem(m_areaCliente, this);
        m_rolagem->setObjectName(QStringLiteral("RolagemAreaCliente"));
        l->insertWidget(0, m_rolagem, 1);
        // Shown now, not when the layout gets to it, so that the window is sized with its scroll bars in place.
        m_rolagem->show();
        setMinimumSize(0, 0);
        l->activate();
    }
    AjustarJanelaTela(this);
}

void TFormBase::closeEvent(QCloseEvent* event)
{
    TCloseAction acao = TCloseAction::caHide;
    FormClose(acao);
    const bool modal = property("_emModal").toBool();
    switch (acao) {
    case TCloseAction::caNone:
        if (modal)
            m_modalResult = mrNone;
        event->ignore();
        return;
    case TCloseAction::caMinimize:
        event->ignore();
        showMinimized();
        return;
    case TCloseAction::caFree:
        // A screen shown modally belongs to whoever showed it, who reads its result and releases it.
        if (!modal)
            setAttribute(Qt::WA_DeleteOnClose);
        break;
    case TCloseAction::caHide:
        break;
    }
    if (modal && m_modalResult == mrNone)
        m_modalResult = mrCancel;
    event->accept();
}

void TFormBase::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Windows are not rearranged from inside a paint: the dialog comes to the front right after it.
    if (m_dialogoFrentePendente)
        return;
    m_dialogoFrentePendente = true;
    QTimer::singleShot(0, this, [this] {
        m_dialogoFrentePendente = false;
        FormPaint();
    });
}

} // namespace tavoren
