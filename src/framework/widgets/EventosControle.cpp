#include "EventosControle.h"
#include "MotivoSemDigitacao.h"

#include "EventosTela.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFocusEvent>
#include <QValidator>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QLayout>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollArea>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QSignalBlocker>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QWidget>

#include <algorithm>

namespace tavoren {

namespace {

QHash<const QWidget*, TEventosControle*>& Registro()
{
    static QHash<const QWidget*, TEventosControle*> registro;
    return registro;
}

int TeclaDoCaractere(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        return Qt::Key_A + (u - u'a');
    if (u < 0x100)
        return c.toUpper().unicode();
    return Qt::Key_unknown;
}

// The mask's positions: a literal character, or QChar() where the user types one.
QList<QChar> PosicoesMascara(const QString& mascara)
{
    QList<QChar> posicoes;
    const QString forma = mascara.section(u';', 0, 0);
    for (qsizetype i = 0; i < forma.size(); ++i) {
        const QChar c = forma.at(i);
        switch (c.unicode()) {
        case u'!': case u'>': case u'<':
            continue; // how the text is kept, not a position
        case u'\\':
            if (++i < forma.size())
                posicoes << forma.at(i);
            continue;
        case u'L': case u'l': case u'A': case u'a': case u'C': case u'c': case u'0': case u'9': case u'#':
            posicoes << QChar();
            continue;
        default:
            posicoes << c;
        }
    }
    return posicoes;
}

// A masked edit whose text keeps the mask's literals ("!99/99/0000;1;_"): the user types the characters only and
// the literals come in by themselves where the typing reaches them ("24012027" -> "24/01/2027"). Typing the
// literal itself is taken as it is. A mask whose text leaves the literals out (";0") types as a plain edit.
void DigitarLiteraisMascara(QWidget* w, const QKeyEvent& ke)
{
    auto* edit = qobject_cast<QLineEdit*>(w);
    if (!edit || edit->isReadOnly())
        return;
    const QString mascara = edit->property("Mascara").toString();
    if (mascara.isEmpty() || mascara.section(u';', 1, 1) == QLatin1String("0"))
        return;
    const QChar c = CaractereDaTecla(ke);
    if (c.isNull() || c.unicode() < 32)
        return;
    // Only where the typing goes on at the end of the text (the whole text replaced after the entry's selection).
    const QString texto = edit->text();
    const int inicio = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int fim = edit->hasSelectedText() ? inicio + int(edit->selectedText().size()) : inicio;
    if (fim != texto.size())
        return;
    const QList<QChar> posicoes = PosicoesMascara(mascara);
    QString literais;
    for (int p = inicio; p < posicoes.size() && !posicoes[p].isNull() && posicoes[p] != c; ++p)
        literais += posicoes[p];
    if (!literais.isEmpty())
        edit->insert(literais);
}

// Runs the key preview of the window and the control's own key handlers for each key press, once per key press
// (not again while an ignored key travels up to the parents of the control that received it).
class TDespachoTeclado : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyRelease:
            m_ultimo = nullptr;
            return false;
        case QEvent::KeyPress:
            break;
        default:
            return false;
        }
        if (!obj->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(obj);
        auto* ke = static_cast<QKeyEvent*>(e);
        if (m_reenviando) {
            DigitarLiteraisMascara(w, *ke);
            return false;
        }
        if (e == m_ultimo && m_receptor && w != m_receptor && w->isAncestorOf(m_receptor)
            && ke->key() == m_tecla && ke->modifiers() == m_modificadores)
            return false;
        m_ultimo = e;
        m_receptor = w;
        m_tecla = ke->key();
        m_modificadores = ke->modifiers();
        QPointer<QWidget> vivo(w);
        if (Processar(w, ke))
            return true;
        if (vivo) {
            DigitarLiteraisMascara(w, *ke); // the key reaches the control as it was pressed
            AvisarRecusaDoValidador(w, *ke);
        }
        return false;
    }

    // An edit whose validator refuses the character typed drops it: it says so instead, as its filter would.
    static void AvisarRecusaDoValidador(QWidget* w, const QKeyEvent& ke)
    {
        auto* edit = qobject_cast<QLineEdit*>(w);
        const QString texto = ke.text();
        if (!edit || !edit->validator() || edit->isReadOnly() || texto.size() != 1 || !texto.at(0).isPrint()
            || texto.at(0) == u' ' || (ke.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return;
        QString novo = edit->text();
        int pos = edit->cursorPosition();
        if (edit->hasSelectedText()) {
            pos = edit->selectionStart();
            novo.remove(pos, edit->selectedText().size());
        }
        novo.insert(pos, texto);
        ++pos;
        if (edit->validator()->validate(novo, pos) != QValidator::Invalid)
            return;
        if (TeclasAceitas(edit).isEmpty()) {
            if (qobject_cast<const QIntValidator*>(edit->validator()))
                DefinirTeclasAceitas(edit, QStringLiteral("números"));
            else if (qobject_cast<const QDoubleValidator*>(edit->validator()))
                DefinirTeclasAceitas(edit, QStringLiteral("números e uma vírgula"));
        }
        AvisarTeclaRecusada(edit, texto.at(0));
    }

private:
    bool Processar(QWidget* w, QKeyEvent* ke)
    {
        IPreviaTeclado* previa = dynamic_cast<IPreviaTeclado*>(w->window());
        if (previa && !previa->PreviaTecladoAtiva())
            previa = nullptr;
        TEventosControle* ev = TEventosControle::Existente(w);
        if (!previa && !(ev && (ev->OnKeyDown || ev->OnKeyPress)))
            return false;

        QPointer<QWidget> vivo(w);
        int tecla = ke->key();
        if (previa) {
            previa->TeclaBaixaPrevia(tecla, ke->modifiers());
            if (tecla == 0 || !vivo)
                return true;
        }
        ev = TEventosControle::Existente(w);
        if (ev && ev->OnKeyDown) {
            TKeyEvent handler = ev->OnKeyDown;
            handler(w, tecla, ke->modifiers());
            if (tecla == 0 || !vivo)
                return true;
        }

        // Tab moves between the controls before it could be typed: no key filter of an edit (digits only) stops it.
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab)
            return false;
        const QChar original = CaractereDaTecla(*ke);
        if (original.isNull())
            return false;
        QChar c = original;
        if (previa && dynamic_cast<IPreviaTeclado*>(w->window()) == previa) {
            previa->CaracterePrevia(c);
            if (c.isNull() || !vivo)
                return true;
        }
        ev = TEventosControle::Existente(w);
        if (ev && ev->OnKeyPress) {
            TKeyPressEvent handler = ev->OnKeyPress;
            const QChar antes = c;
            handler(w, c);
            if (!vivo)
                return true;
            if (c.isNull()) {
                // A key the field's filter refused says so (a blank opens a code's list, a control key acts).
                if (antes.isPrint() && antes != u' ')
                    AvisarTeclaRecusada(w, antes);
                return true;
            }
        }
        if (c == original)
            return false;

        // The control receives the character as the handlers left it.
        QKeyEvent novo(QEvent::KeyPress, TeclaDoCaractere(c), ke->modifiers(), QString(c), ke->isAutoRepeat(),
                       ke->count());
        m_reenviando = true;
        QCoreApplication::sendEvent(w, &novo);
        m_reenviando = false;
        return true;
    }

    const QEvent* m_ultimo = nullptr;
    QPointer<QWidget> m_receptor;
    int m_tecla = 0;
    Qt::KeyboardModifiers m_modificadores;
    bool m_reenviando = false;
};

// The dates of a file dialog's list in the program's form ("02/01/2027 10:00"), whatever the system's locale.
class TDatasArquivos : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override
    {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        QModelIndex origem = indice;
        const QAbstractItemModel* modelo = indice.model();
        while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(modelo)) {
            origem = proxy->mapToSource(origem);
            modelo = proxy->sourceModel();
        }
        if (const auto* arquivos = qobject_cast<const QFileSystemModel*>(modelo))
            opcao->text = QLocale().toString(arquivos->lastModified(origem), QStringLiteral("dd/MM/yyyy HH:mm"));
    }
};

// The part of a date picker's text under its cursor (the day's digits, a month's name) selected, so that what the
// clerk types replaces it.
void SelecionarParteData(QLineEdit* texto)
{
    const QString t = texto->text();
    const auto tipo = [&t](qsizetype i) {
        return i < 0 || i >= t.size() ? 0 : t[i].isDigit() ? 1 : t[i].isLetter() ? 2 : 0;
    };
    const qsizetype p = texto->cursorPosition();
    qsizetype inicio = tipo(p) ? p : p - 1;
    const int parte = tipo(inicio);
    if (!parte)
        return;
    qsizetype fim = inicio;
    while (tipo(inicio - 1) == parte)
        --inicio;
    while (tipo(fim + 1) == parte)
        ++fim;
    texto->setSelection(int(inicio), int(fim - inicio + 1));
}

void DatarListaArquivos(QFileDialog* dialogo)
{
    for (QTreeView* lista : dialogo->findChildren<QTreeView*>())
        if (!lista->itemDelegateForColumn(3))
            lista->setItemDelegateForColumn(3, new TDatasArquivos(lista));
}

// A control that takes the focus is brought into sight in every scroll area holding it (a page taller or wider than
// its window): by Tab, by a click, or by the program - a message that names a field and focuses it.
void TrazerAVista(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p); area && area->widget() && area->widget()->isAncestorOf(w))
            area->ensureWidgetVisible(w, 8, 8);
}

// Every window shown fits the display (AjustarJanelaTela). An edit that takes the focus selects its whole text, so that typing replaces what it shows: entered by Tab, by
// a shortcut, by the program or by a click (where a drag of the mouse chooses a part instead). A window brought
// back to the front, a popup or a menu closed leave the selection as it was. A date picker clicked selects the part
// under the cursor; a file dialog lists its dates in the program's form.
class TConvencoesJanela : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::FocusIn:
            if (obj->isWidgetType())
                switch (static_cast<QFocusEvent*>(e)->reason()) {
                case Qt::PopupFocusReason:
                case Qt::MenuBarFocusReason:
                    break;
                default:
                    TrazerAVista(static_cast<QWidget*>(obj));
                }
            break;
        case QEvent::Show:
            if (!e->spontaneous() && obj->isWidgetType() && static_cast<QWidget*>(obj)->isWindow())
                AjustarJanelaTela(static_cast<QWidget*>(obj));
            if (auto* dialogo = qobject_cast<QFileDialog*>(obj))
                DatarListaArquivos(dialogo);
            return false;
        case QEvent::MouseButtonRelease:
            // A date picker clicked: the part under the cursor selected, so that the digits typed replace it.
            if (obj->parent() && qobject_cast<QDateTimeEdit*>(obj->parent()) && qobject_cast<QLineEdit*>(obj)
                && !static_cast<QLineEdit*>(obj)->hasSelectedText()
                && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                m_clicada = nullptr;
                SelecionarParteData(static_cast<QLineEdit*>(obj));
                return false;
            }
            if (obj == m_clicada) {
                QLineEdit* edit = m_clicada;
                m_clicada = nullptr;
                if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && !edit->hasSelectedText())
                    SelecionarTudo(edit);
            }
            return false;
        default:
            return false;
        }
        auto* edit = qobject_cast<QLineEdit*>(obj);
        // A spin box or date picker selects its own parts.
        if (!edit || qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            return false;
        switch (static_cast<QFocusEvent*>(e)->reason()) {
        case Qt::MouseFocusReason:
            m_clicada = edit; // the press that follows places the cursor: selected when the button is let go
            break;
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::OtherFocusReason:
            m_clicada = nullptr;
            SelecionarTudo(edit);
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<QLineEdit> m_clicada;
};

} // namespace

TEventosControle::TEventosControle(QWidget* controle)
    : QObject(controle)
    , m_controle(controle)
    , m_classe(controle->metaObject())
    , m_dentro(controle->hasFocus())
{
    setObjectName(QStringLiteral("_EventosControle"));
    controle->installEventFilter(this);
}

TEventosControle::~TEventosControle()
{
    Registro().remove(m_controle);
}

TEventosControle* TEventosControle::De(QWidget* controle)
{
    InstalarDespachoTeclado();
    auto& reg = Registro();
    auto it = reg.find(controle);
    if (it != reg.end())
        return it.value();
    auto* ev = new TEventosControle(controle);
    reg.insert(controle, ev);
    return ev;
}

TEventosControle* TEventosControle::Existente(const QWidget* controle)
{
    const auto& reg = Registro();
    if (reg.isEmpty())
        return nullptr;
    return reg.value(controle, nullptr);
}

bool TEventosControle::TemOnEnter(const QWidget* controle)
{
    const auto* ev = Existente(controle);
    return ev && ev->OnEnter;
}

bool TEventosControle::TemOnExit(const QWidget* controle)
{
    const auto* ev = Existente(controle);
    return ev && ev->OnExit;
}

bool TEventosControle::TemOnKeyPress(const QWidget* controle)
{
    const auto* ev = Existente(controle);
    return ev && ev->OnKeyPress;
}

bool TEventosControle::TemOnKeyDown(const QWidget* controle)
{
    const auto* ev = Existente(controle);
    return ev && ev->OnKeyDown;
}

void TEventosControle::DispararEnter(QWidget* controle)
{
    if (auto* ev = Existente(controle); ev && ev->OnEnter) {
        TNotifyEvent handler = ev->OnEnter; // the handler may replace itself
        handler(controle);
    }
}

void TEventosControle::DispararExit(QWidget* controle)
{
    if (auto* ev = Existente(controle); ev && ev->AntesDeSair) {
        try {
            ev->AntesDeSair();
        } catch (const std::exception& e) {
            TratarExcecaoAplicacao(controle, e);
            return;
        }
    }
    if (auto* ev = Existente(controle); ev && ev->OnExit) {
        TNotifyEvent handler = ev->OnExit;
        handler(controle);
    }
}

bool TEventosControle::Entrada(const QFocusEvent& evento)
{
    if (m_dentro)
        return false;
    m_dentro = true;
    return true;
}

bool TEventosControle::Saida(const QFocusEvent& evento)
{
    // Deactivating the window, or opening a popup or menu, leaves the control the window's focused one.
    switch (evento.reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return false;
    default:
        break;
    }
    if (!m_dentro)
        return false;
    m_dentro = false;
    return true;
}

void TEventosControle::SairDosDeixados(QWidget* entrado)
{
    const QWidget* janela = entrado->window();
    QList<QPointer<QWidget>> deixados;
    for (auto it = Registro().cbegin(); it != Registro().cend(); ++it) {
        const TEventosControle* ev = it.value();
        // A control being destroyed is torn down to its bases first: it is left by its own destruction.
        if (ev->m_dentro && ev->m_controle != entrado && ev->m_controle->metaObject()->inherits(ev->m_classe)
            && ev->m_controle->window() == janela)
            deixados << ev->m_controle;
    }
    for (const QPointer<QWidget>& w : deixados)
        if (w && !w->hasFocus()) {
            QFocusEvent saida(QEvent::FocusOut, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(w, &saida);
        }
}

bool TEventosControle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_controle && event->type() == QEvent::FocusIn && !m_dentro) {
        try {
            SairDosDeixados(m_controle);
        } catch (const std::exception& e) {
            TratarExcecaoAplicacao(m_controle, e);
        }
    }
    if (watched == m_controle && !DisparoProprio) {
        // An error of a handler is the user's to see; thrown on into Qt's event loop it would end the program.
        try {
            if (event->type() == QEvent::FocusIn) {
                if (Entrada(*static_cast<QFocusEvent*>(event)))
                    DispararEnter(m_controle);
            } else if (event->type() == QEvent::FocusOut) {
                // Leaving a control that is being destroyed (its window closed with the focus in it) checks nothing:
                // its handlers would reach an object no longer of its class.
                if (Saida(*static_cast<QFocusEvent*>(event)) && m_controle->metaObject()->inherits(m_classe)) {
                    DispararExit(m_controle);
                    // The look its entry gave it goes with the focus, whoever holds its exit handler (a screen's
                    // own exit takes the slot a colour helper would have used).
                    if (TemCorFoco(m_controle) && !m_controle->hasFocus())
                        RestaurarCorCampo(m_controle);
                }
            }
        } catch (const std::exception& e) {
            TratarExcecaoAplicacao(m_controle, e);
        }
    }
    return false;
}

QChar CaractereDaTecla(const QKeyEvent& evento)
{
    const int k = evento.key();
    const Qt::KeyboardModifiers m = evento.modifiers();
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar((m & Qt::ControlModifier) ? 10 : 13);
    case Qt::Key_Backspace:
        return QChar(8);
    case Qt::Key_Tab:
        return QChar(9);
    case Qt::Key_Escape:
        return QChar(27);
    case Qt::Key_Delete:
        return {};
    default:
        break;
    }
    if (m & Qt::ControlModifier) {
        if (k >= Qt::Key_A && k <= Qt::Key_Z)
            return QChar(k - Qt::Key_A + 1);
        return {};
    }
    if (m & Qt::AltModifier)
        return {};
    const QString texto = evento.text();
    if (texto.size() != 1)
        return {};
    const QChar c = texto.at(0);
    if (c.unicode() < 32 || c.unicode() == 127)
        return {};
    return c;
}

namespace {

bool AbasEmLinha(const QTabWidget* abas)
{
    return abas->tabPosition() == QTabWidget::North || abas->tabPosition() == QTabWidget::South;
}

// What the window lacks across for what it shows now: contents a scroll area shows only in part sideways (panels
// placed wider than the window declared), tabs of a tab set that do not all fit in their row and the texts of a
// status bar's panels.
int FaltaLargura(QWidget* Janela)
{
    int falta = 0;
    for (QStatusBar* b : Janela->findChildren<QStatusBar*>())
        if (b->isVisible())
            falta = std::max(falta, b->sizeHint().width() - b->width());
    for (QScrollArea* a : Janela->findChildren<QScrollArea*>())
        if (a->isVisible() && a->widget() && a->horizontalScrollBar()->isVisible())
            falta = std::max(falta, a->widget()->width() - a->viewport()->width());
    for (QTabWidget* abas : Janela->findChildren<QTabWidget*>())
        if (abas->isVisible() && AbasEmLinha(abas))
            falta = std::max(falta, abas->tabBar()->sizeHint().width() - abas->tabBar()->width());
    return falta;
}

// The window widened by what it lacks across (FaltaLargura), as far as `Largura`.
void CrescerAteRolagens(QWidget* Janela, int Largura)
{
    for (int i = 0; i < 3 && Janela->width() < Largura; ++i) {
        // Laid out first: a scroll area just put in (TFormBase's) still has its old geometry.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (QLayout* l = Janela->layout())
            l->activate();
        int falta = FaltaLargura(Janela);
        // The pages not shown yet count too: the clerk finds the one opened later as wide as the first.
        for (QTabWidget* abas : Janela->findChildren<QTabWidget*>()) {
            if (!abas->isVisible())
                continue;
            const int atual = abas->currentIndex();
            const QSignalBlocker bloqueio(abas);
            for (int p = 0; p < abas->count(); ++p) {
                if (p == atual || !abas->isTabVisible(p))
                    continue;
                abas->setCurrentIndex(p);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                falta = std::max(falta, FaltaLargura(Janela));
            }
            abas->setCurrentIndex(atual);
        }
        if (falta <= 0)
            return;
        Janela->resize(std::min(Largura, Janela->width() + falta), Janela->height());
    }
}

// Tabs standing down their set's left side, each caption upright: the style sizes a tab by its caption across and
// draws its label as a top tab's.
class TEstiloAbasLaterais : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType tipo, const QStyleOption* opcao, const QSize& tamanho,
                           const QWidget* w) const override
    {
        QSize s = QProxyStyle::sizeFromContents(tipo, opcao, tamanho, w);
        if (tipo == CT_TabBarTab)
            s.transpose();
        return s;
    }
    void drawControl(ControlElement elemento, const QStyleOption* opcao, QPainter* p, const QWidget* w) const override
    {
        if (const auto* aba = qstyleoption_cast<const QStyleOptionTab*>(opcao);
            aba && elemento == CE_TabBarTabLabel) {
            QStyleOptionTab deitada(*aba);
            deitada.shape = QTabBar::RoundedNorth;
            QProxyStyle::drawControl(elemento, &deitada, p, w);
            return;
        }
        QProxyStyle::drawControl(elemento, opcao, p, w);
    }
};

// A tab set whose tabs would not fit in a row even across the widest window (`Largura`) shows them down its side,
// every caption whole.
void AbasDeLado(QWidget* Janela, int Largura)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QTabWidget* abas : Janela->findChildren<QTabWidget*>()) {
        QTabBar* barra = abas->tabBar();
        if (!abas->isVisible() || !AbasEmLinha(abas)
            || barra->sizeHint().width() - barra->width() <= Largura - Janela->width())
            continue;
        static QPointer<TEstiloAbasLaterais> estilo;
        if (!estilo) {
            estilo = new TEstiloAbasLaterais;
            estilo->setParent(qApp);
        }
        barra->setStyle(estilo);
        abas->setTabPosition(QTabWidget::West);
    }
}

// The window as tall as the tabs down the side of its tab sets need, as far as `Altura`.
void CrescerAteAbas(QWidget* Janela, int Altura)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    int falta = 0;
    for (QTabWidget* abas : Janela->findChildren<QTabWidget*>())
        if (abas->isVisible() && !AbasEmLinha(abas))
            falta = std::max(falta, abas->tabBar()->sizeHint().height() - abas->tabBar()->height());
    if (falta > 0 && Janela->height() < Altura)
        Janela->resize(Janela->width(), std::min(Altura, Janela->height() + falta));
}

} // namespace

void AjustarJanelaTela(QWidget* Janela)
{
    const Qt::WindowType tipo = Janela->windowType();
    if ((tipo != Qt::Window && tipo != Qt::Dialog) || Janela->isFullScreen())
        return;
    const QSize moldura = (Janela->frameGeometry().size() - Janela->size()).expandedTo(kMolduraMinima);
    if (Janela->isMaximized()) {
        // Opened maximised, it fills its display also where nothing maximises it (a desktop without a window
        // manager keeps a window at the size it was given): that size is the display's free area.
        if (QScreen* tela = Janela->screen() ? Janela->screen() : QGuiApplication::primaryScreen()) {
            // Sized, a window is no longer maximised: it is maximised again over that size.
            const Qt::WindowStates estado = Janela->windowState();
            const QRect area = tela->availableGeometry();
            Janela->setGeometry(QRect(area.topLeft(), area.size() - moldura));
            Janela->setWindowState(estado);
        }
        return;
    }
    const QSize maximo = kTelaMinima - moldura;
    const QSize atual = Janela->size();
    if (atual.width() > maximo.width() || atual.height() > maximo.height())
        Janela->resize(atual.boundedTo(maximo).expandedTo(Janela->minimumSizeHint()));
    // Opened narrower than its contents (a size declared before its controls were placed), its tabs or its status
    // line, it grows to show them as far as the display allows, rather than hiding them behind a scroll bar; tabs
    // too many for a row even then stand down the side.
    AbasDeLado(Janela, maximo.width());
    CrescerAteRolagens(Janela, maximo.width());
    CrescerAteAbas(Janela, maximo.height());
    // Placed by its code (centred over a taller window, beside a field near the edge), a window still opens whole
    // inside its display, title bar first; one the window manager places is left to it.
    if (!Janela->testAttribute(Qt::WA_Moved))
        return;
    QScreen* tela = Janela->screen() ? Janela->screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    const QRect area = tela->availableGeometry();
    const QSize inteira = Janela->size() + moldura;
    const QRect ocupa(Janela->pos(), inteira);
    if (area.contains(ocupa))
        return;
    const int x = std::clamp(ocupa.x(), area.left(), std::max(area.left(), area.right() + 1 - inteira.width()));
    const int y = std::clamp(ocupa.y(), area.top(), std::max(area.top(), area.bottom() + 1 - inteira.height()));
    Janela->move(x, y);
}

void InstalarDespachoTeclado()
{
    static QPointer<TDespachoTeclado> despacho;
    if (despacho || !qApp)
        return;
    despacho = new TDespachoTeclado;
    despacho->setParent(qApp);
    qApp->installEventFilter(despacho);
    auto* selecao = new TConvencoesJanela;
    selecao->setParent(despacho);
    qApp->installEventFilter(selecao);
}

void DigitarTextoColado(QWidget* Controle, const QString& Texto, bool Multilinha)
{
    QString texto = Texto;
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (const char16_t quebra : {u'\r', u'\u2028', u'\u2029'})
        texto.replace(QChar(quebra), u'\n');
    // The window's key preview treats the keys as the focused control's (Enter moves on outside a memo).
    if (!Controle->hasFocus()) {
        // Entering selects the whole text: the pasted text still goes where it was put.
        auto* edit = qobject_cast<QLineEdit*>(Controle);
        const int posicao = edit ? edit->cursorPosition() : 0;
        Controle->setFocus(Qt::OtherFocusReason);
        if (edit && edit->hasFocus())
            edit->setCursorPosition(posicao);
    }
    QPointer<QWidget> vivo(Controle);
    for (const char32_t c : texto.toUcs4()) {
        if (!vivo)
            return;
        int tecla = Qt::Key_unknown;
        QString caractere = QString::fromUcs4(&c, 1);
        if (c == u'\n' && Multilinha) {
            tecla = Qt::Key_Return;
            caractere = QStringLiteral("\r");
        } else if (c == u'\n' || c == u'\t') {
            tecla = Qt::Key_Space;
            caractere = QStringLiteral(" ");
        } else if (QChar::category(c) == QChar::Other_Control) {
            continue;
        } else if (c < 0x80) {
            tecla = QChar(char16_t(c)).toUpper().unicode();
        }
        QKeyEvent pressionada(QEvent::KeyPress, tecla, Qt::NoModifier, caractere);
        QApplication::sendEvent(Controle, &pressionada);
        if (!vivo)
            return;
        QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, caractere);
        QApplication::sendEvent(Controle, &solta);
    }
}

namespace {

// The object name of a watch: a plain child of its owner, so that a screen finds the watches of all it holds.
const char* const kVigiaFoco = "_VigiaFoco";

} // namespace

void VigiarFoco(QWidget* Dono, std::function<void(QWidget* antes, QWidget* depois)> Acao)
{
    auto* vigia = new QObject(Dono);
    vigia->setObjectName(QLatin1String(kVigiaFoco));
    QObject::connect(qApp, &QApplication::focusChanged, vigia, std::move(Acao));
}

void CortarVigiasFoco(QWidget* Tela)
{
    qDeleteAll(Tela->findChildren<QObject*>(QLatin1String(kVigiaFoco)));
}

void AoSairDoGrupo(QWidget* Grupo, std::function<void()> Acao)
{
    VigiarFoco(Grupo, [Grupo, Acao = std::move(Acao)](QWidget* antes, QWidget* depois) {
        // A click on a button that takes no focus (the group's "+") hands it to the page holding the group: that is
        // no move to another field.
        if (antes && depois && depois->window() == Grupo->window() && Grupo->isAncestorOf(antes)
            && !Grupo->isAncestorOf(depois) && !depois->isAncestorOf(Grupo))
            Acao();
    });
}

void SelecionarTudo(QLineEdit* Edit)
{
    if (!Edit)
        return;
    if (!Edit->isReadOnly()) {
        Edit->selectAll();
        return;
    }
    const int n = int(Edit->text().size());
    Edit->setSelection(n, -n);
}

} // namespace tavoren
