#include "ControlesDados.h"

#include <algorithm>

#include <QLabel>

#include "EventosControle.h"
#include "EventosTela.h"
#include "MotivoSemDigitacao.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QTimer>
#include <QStyleOptionFrame>
#include <QStyle>
#include <QAbstractSpinBox>

namespace tavoren {

QByteArray NomeClasseSimples(const QMetaObject* meta)
{
    QByteArray nome(meta->className());
    const int p = nome.lastIndexOf("::");
    return p < 0 ? nome : nome.mid(p + 2);
}

bool HerdaClasse(const QObject* objeto, const char* nomeSimples)
{
    if (!objeto)
        return false;
    for (const QMetaObject* m = objeto->metaObject(); m; m = m->superClass())
        if (NomeClasseSimples(m) == nomeSimples)
            return true;
    return false;
}

namespace {

// A key that changes an edit's text (as opposed to moving, copying or leaving it).
bool TeclaAltera(const QKeyEvent* e)
{
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo)
        || e->matches(QKeySequence::Redo))
        return true;
    if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete)
        return true;
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QString t = e->text();
    return !t.isEmpty() && t.at(0).isPrint();
}

// Catches what would put outside text into a single-line edit at once and types it instead.
class TColagemDigitada : public QObject {
public:
    explicit TColagemDigitada(QLineEdit* edit) : QObject(edit), m_edit(edit) { edit->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (objeto != m_edit || m_edit->isReadOnly())
            return false;
        switch (e->type()) {
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste))
                return false;
            Colar(QClipboard::Clipboard);
            return true;
        case QEvent::ContextMenu: {
            // The standard menu's paste item is the one connected to the edit's paste().
            QMenu* menu = m_edit->createStandardContextMenu();
            for (QAction* item : menu->actions())
                if (QObject::disconnect(item, SIGNAL(triggered()), m_edit, SLOT(paste())))
                    connect(item, &QAction::triggered, this, [this] { Colar(QClipboard::Clipboard); });
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
            return true;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(e);
            if (d->source() == m_edit || !d->mimeData()->hasText())
                return false; // a move inside the edit holds text that is already there
            const QString texto = d->mimeData()->text();
            d->setDropAction(Qt::CopyAction);
            d->accept();
            QDragLeaveEvent fim;
            QApplication::sendEvent(m_edit, &fim);
            m_edit->setCursorPosition(m_edit->cursorPositionAt(d->position().toPoint()));
            DigitarTextoColado(m_edit, texto, false);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
                return false;
            m_edit->setCursorPosition(m_edit->cursorPositionAt(m->position().toPoint()));
            Colar(QClipboard::Selection);
            return true;
        }
        default:
            return false;
        }
    }

private:
    void Colar(QClipboard::Mode modo) { DigitarTextoColado(m_edit, QGuiApplication::clipboard()->text(modo), false); }

    QLineEdit* m_edit;
};

} // namespace

void ColarComoDigitado(QLineEdit* Edit)
{
    new TColagemDigitada(Edit);
}

// ---- TLigacaoCampo ---------------------------------------------------------------------------------------------

TLigacaoCampo::TLigacaoCampo(QWidget* controle) : QObject(controle), m_controle(controle) {}

void TLigacaoCampo::SetDataSource(TDataSource* ds)
{
    m_ds = ds;
    Religar();
}

void TLigacaoCampo::SetDataField(const QString& nome)
{
    m_campo = nome;
    Religar();
}

TField* TLigacaoCampo::Field() const
{
    if (!m_ds || m_campo.isEmpty())
        return nullptr;
    TDataSet* d = m_ds->DataSet();
    if (!d || !d->Active())
        return nullptr;
    return d->FindField(m_campo);
}

bool TLigacaoCampo::Editavel() const
{
    TField* f = Field();
    return f && !f->ReadOnly() && m_ds->DataSet()->IsEditing();
}

bool TLigacaoCampo::AceitaEdicao() const
{
    TField* f = Field();
    if (!f || f->ReadOnly())
        return false;
    const TDataSet* d = m_ds->DataSet();
    return d->IsEditing() || (m_ds->AutoEdit && d->State() == TDataSetState::dsBrowse);
}

bool TLigacaoCampo::Editar()
{
    TField* f = Field();
    if (!f || f->ReadOnly())
        return false;
    try {
        return m_ds->Edit();
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(m_controle, e);
        return false;
    }
}

void TLigacaoCampo::CarregarAgora()
{
    if (!Carregar || m_carregando)
        return;
    m_carregando = true;
    if (TField* f = Field())
        f->SetFocusWidget(m_controle);
    try {
        Carregar();
    } catch (...) {
        m_carregando = false;
        throw;
    }
    m_carregando = false;
}

void TLigacaoCampo::Religar()
{
    for (const auto& c : m_conexoes)
        disconnect(c);
    m_conexoes.clear();
    if (m_ds) {
        m_conexoes << connect(m_ds, &TDataSource::dataChanged, this, [this](TField* f) {
            if (!f || f == Field())
                CarregarAgora();
        });
        m_conexoes << connect(m_ds, &TDataSource::stateChanged, this, [this] { CarregarAgora(); });
        m_conexoes << connect(m_ds, &TDataSource::updateData, this, [this] {
            if (Gravar)
                Gravar();
        });
    }
    CarregarAgora();
}

namespace {

// A read-only box back at its start: the cursor before the first letter, the selection (if any) running back to it.
void VoltarAoInicio(QLineEdit* e)
{
    if (e->cursorPosition() == 0)
        return;
    if (e->hasSelectedText() && e->selectedText() == e->text())
        SelecionarTudo(e);
    else
        e->setCursorPosition(0);
}

// A read-only box keeps its start whenever the program writes into it: its text changed, or written again unchanged
// (a record shown again, a save, a code typed again: setText leaves the cursor after the last letter, and the box
// scrolls to keep the cursor in sight, though no text changed), the whole of it selected on entering, the box left,
// made read-only again or shown again. Only the clerk moves its cursor elsewhere, by the keyboard or the mouse while
// in it. A box the clerk can type in is left alone: a keystroke changes its text too, and its cursor is the clerk's.
class TVoltaInicio : public QObject {
public:
    explicit TVoltaInicio(QLineEdit* e) : QObject(e), m_edit(e)
    {
        setObjectName(QStringLiteral("_VoltaInicio"));
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (m_edit->isReadOnly())
                VoltarAoInicio(m_edit);
        });
        connect(e, &QLineEdit::cursorPositionChanged, this, [this] {
            if (m_edit->isReadOnly() && !(m_mao && m_edit->hasFocus()))
                VoltarAoInicio(m_edit);
        });
        e->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        // A box being destroyed is a QLineEdit no more (its focus given up in ~QWidget): nothing to show then.
        if (!qobject_cast<QLineEdit*>(o))
            return false;
        switch (ev->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::InputMethod:
            // The clerk's hand on the box, until the event is handled.
            if (!m_mao) {
                m_mao = true;
                QTimer::singleShot(0, this, [this] { m_mao = false; });
            }
            break;
        case QEvent::ReadOnlyChange:
            // Made read-only (a record saved with the clerk's cursor in it): what it shows is the record's now.
            if (m_edit->isReadOnly())
                VoltarAoInicio(m_edit);
            break;
        case QEvent::FocusOut:
        case QEvent::Show:
            if (m_edit->isReadOnly() && !m_edit->hasFocus())
                VoltarAoInicio(m_edit);
            break;
        default:
            break;
        }
        return false;
    }

private:
    QLineEdit* m_edit;
    bool m_mao = false;
};

} // namespace

void MostrarInicioDoTexto(QLineEdit* Edit)
{
    static const char* const marca = "MostraInicioDoTexto";
    if (!Edit || Edit->property(marca).toBool())
        return;
    Edit->setProperty(marca, true);
    new TVoltaInicio(Edit);
    if (Edit->isReadOnly() && !Edit->hasFocus())
        VoltarAoInicio(Edit);
}

void MostrarInicioDosTextos(QWidget* Tela)
{
    if (!Tela)
        return;
    for (QLineEdit* e : Tela->findChildren<QLineEdit*>())
        if (!qobject_cast<QAbstractSpinBox*>(e->parentWidget()) && !qobject_cast<QComboBox*>(e->parentWidget()))
            MostrarInicioDoTexto(e);
}

namespace {

const char* const kLarguraCodigo = "_LarguraCodigo";

class TLarguraCodigo : public QObject {
public:
    explicit TLarguraCodigo(QLineEdit* codigo) : QObject(codigo), m_codigo(codigo)
    {
        setObjectName(QLatin1String(kLarguraCodigo));
        codigo->installEventFilter(this);
        connect(codigo, &QLineEdit::textChanged, this, [this] {
            if (m_codigo->isVisible())
                Ajustar();
        });
    }
    std::function<std::optional<bool>()> Numerico;

    void Ligar()
    {
        // The record's state: a bound box's field comes with its dataset's opening.
        auto* db = qobject_cast<TDBEdit*>(m_codigo);
        if (!db || !db->DataSource() || db->DataSource() == m_fonte)
            return;
        if (m_conexao)
            disconnect(m_conexao);
        m_fonte = db->DataSource();
        m_conexao = connect(m_fonte, &TDataSource::stateChanged, this, [this] {
            if (m_codigo->isVisible())
                Ajustar();
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            Ligar();
            Ajustar();
        }
        return false;
    }

private:
    void Ajustar()
    {
        const std::optional<bool> numerico = Numerico ? Numerico() : std::optional<bool>();
        if (!numerico)
            return;
        const int largura = LarguraCodigo(m_codigo, *numerico);
        if (m_codigo->minimumWidth() < largura || m_codigo->minimumWidth() > 2 * largura + 16)
            m_codigo->setMinimumWidth(largura);
        if (m_codigo->maximumWidth() > 2 * largura + 16 || m_codigo->maximumWidth() < largura)
            m_codigo->setMaximumWidth(largura);
    }

    QLineEdit* m_codigo;
    QPointer<TDataSource> m_fonte;
    QMetaObject::Connection m_conexao;
};

} // namespace

void ManterLarguraCodigo(QLineEdit* Codigo, std::function<std::optional<bool>()> Numerico)
{
    if (!Codigo)
        return;
    auto* l = Codigo->findChild<TLarguraCodigo*>(QLatin1String(kLarguraCodigo), Qt::FindDirectChildrenOnly);
    if (!l)
        l = new TLarguraCodigo(Codigo);
    l->Numerico = std::move(Numerico);
}

std::optional<bool> CodigoNumericoDaCaixa(const QLineEdit* Codigo)
{
    const auto* l = Codigo ? Codigo->findChild<TLarguraCodigo*>(QLatin1String(kLarguraCodigo), Qt::FindDirectChildrenOnly)
                           : nullptr;
    return l && l->Numerico ? l->Numerico() : std::optional<bool>();
}

QString CodigoMaisLongo(const QLineEdit* Codigo, bool Numerico)
{
    int digitos = Numerico ? 8 : 10;
    const auto* db = qobject_cast<const TDBEdit*>(Codigo);
    if (const TField* f = db ? db->Field() : nullptr) {
        const QString forma = f->DisplayFormat();
        if (f->IsNumeric() && !forma.isEmpty() && forma.count(u'0') == forma.size())
            digitos = std::max(digitos, int(forma.size()));
        else if (f->IsText() && f->Size() > 0)
            digitos = std::min(int(f->Size()), 15);
    } else if (Codigo->maxLength() < 32767) {
        digitos = std::min(Codigo->maxLength(), Numerico ? 12 : 15);
    }
    return QString(std::max(digitos, 2), Numerico ? u'9' : u'X');
}

int LarguraCodigo(const QLineEdit* Codigo, bool Numerico)
{
    QStyleOptionFrame opcao;
    opcao.initFrom(Codigo);
    opcao.rect = Codigo->contentsRect();
    opcao.lineWidth = Codigo->hasFrame() ? Codigo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, Codigo) : 0;
    const QMargins margens = Codigo->textMargins();
    const QFontMetrics fm = Codigo->fontMetrics();
    // The box's own horizontal margin (2 px each side), its text margins and frame, and room for the cursor.
    const QSize texto(fm.horizontalAdvance(CodigoMaisLongo(Codigo, Numerico)) + 4 + margens.left() + margens.right() + 10,
                      fm.height());
    return Codigo->style()->sizeFromContents(QStyle::CT_LineEdit, &opcao, texto, Codigo).width();
}

QString LegendaSemSinais(QString Legenda)
{
    Legenda.remove(u'&');
    Legenda = Legenda.trimmed();
    while (Legenda.endsWith(u':')) {
        Legenda.chop(1);
        Legenda = Legenda.trimmed();
    }
    return Legenda;
}

// ---- TDBEdit ---------------------------------------------------------------------------------------------------

namespace {

// A key typed where the field's record cannot be edited (none shown yet, or its source refuses) is undone; said.
void AvisarSemRegistro(QWidget* edit)
{
    MostrarMotivo(edit, QStringLiteral("Nada a digitar aqui agora: não há registro aberto para alterar."));
}

} // namespace

TDBEdit::TDBEdit(QWidget* parent) : QLineEdit(parent), TControleLigado(this)
{
    ColarComoDigitado(this);
    MostrarInicioDoTexto(this);
    m_lig.Carregar = [this] {
        TField* f = m_lig.Field();
        // A number shows its declared display form ("1.234,50"), a CNPJ or CPF its punctuation, while the edit is
        // not being typed in, and the form it is typed in while it has the focus.
        const bool exibicao = f && !m_focado && !m_gravando
                              && (f->DataType() == TFieldType::ftFloat || f->DataType() == TFieldType::ftCurrency
                                  || f->Documento());
        // The limit first, the column's; the display form, which may be longer, shows whole.
        const QString texto = !f ? QString() : exibicao ? f->DisplayText() : f->Text();
        setMaxLength(f && f->IsText() && f->Size() > 0 ? std::max(f->Size(), int(exibicao ? texto.size() : 0)) : 32767);
        setText(texto);
        // Written by the record, not typed: a read-only edit shows its start even with the focus in it, and a
        // display form longer than the box shows its start.
        if (exibicao || isReadOnly())
            VoltarAoInicio(this);
        // A field with no caption of its own is named, in the messages about it, by its edit's label.
        if (f && f->DisplayLabel() == f->FieldName() && !objectName().isEmpty())
            if (const QWidget* w = window())
                if (const auto* l = w->findChild<QLabel*>(QStringLiteral("Label_") + objectName())) {
                    if (const QString legenda = LegendaSemSinais(l->text()); !legenda.isEmpty())
                        f->SetDisplayLabel(legenda);
                }
        m_modificado = m_recusado = false;
    };
    m_lig.Gravar = [this] { GravarCampo(); };
    TEventosControle::De(this)->AntesDeSair = [this] { GravarCampo(); };
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (m_lig.Editavel() || m_lig.Editar()) {
            m_modificado = true;
            m_recusado = false;
        } else {
            m_lig.CarregarAgora();
            AvisarSemRegistro(this);
        }
    });
}

TDBEdit::TDBEdit(TDataSource* dataSource, const QString& dataField, QWidget* parent) : TDBEdit(parent)
{
    m_lig.SetDataSource(dataSource);
    m_lig.SetDataField(dataField);
}

QString TDBEdit::Mascara() const
{
    const TField* f = m_lig.Field();
    return f ? f->EditMask() : QString();
}

void TDBEdit::GravarCampo()
{
    if (!m_modificado)
        return;
    TField* f = m_lig.Field();
    if (!f || !m_lig.Editavel())
        return;
    m_modificado = false;
    // What the edit writes comes back to it as typed: a handler that writes while the text is typed (each key)
    // must not have it turned into the display form under the cursor.
    m_gravando = true;
    try {
        f->SetText(text());
    } catch (...) {
        m_gravando = false;
        m_recusado = true;
        throw;
    }
    m_gravando = false;
}

void TDBEdit::keyPressEvent(QKeyEvent* e)
{
    if (TeclaAltera(e) && !isReadOnly() && !m_lig.Editavel()) {
        // Putting the dataset in edit state shows the field again: the key goes where the clerk put it, over
        // the selection it had.
        const QString texto = text();
        const int inicio = selectionStart(), tamanho = int(selectedText().size()), cursor = cursorPosition();
        if (!m_lig.Editar()) {
            AvisarSemRegistro(this);
            e->accept();
            return;
        }
        if (text() == texto) {
            if (tamanho > 0)
                setSelection(inicio, tamanho);
            else
                setCursorPosition(cursor);
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TDBEdit::focusInEvent(QFocusEvent* e)
{
    m_focado = true;
    // The text is shown in its typing form before the base selects it; a text selected on entering
    // (InstalarDespachoTeclado) stays selected in that form.
    const bool tudo = hasSelectedText() && selectedText() == text();
    if (!m_modificado)
        m_lig.CarregarAgora();
    if (tudo)
        SelecionarTudo(this);
    QLineEdit::focusInEvent(e);
}

void TDBEdit::focusOutEvent(QFocusEvent* e)
{
    try {
        GravarCampo();
    } catch (const std::exception& ex) {
        TratarExcecaoAplicacao(this, ex);
    }
    m_focado = false;
    if (!m_modificado && !m_recusado) // a refused text stays to be mended
        m_lig.CarregarAgora();
    QLineEdit::focusOutEvent(e);
}

// ---- TDBCheckBox -----------------------------------------------------------------------------------------------

TDBCheckBox::TDBCheckBox(QWidget* parent) : QCheckBox(parent), TControleLigado(this)
{
    m_lig.Carregar = [this] {
        TField* f = m_lig.Field();
        setChecked(f && f->AsString() == ValueChecked);
    };
}

void TDBCheckBox::nextCheckState()
{
    if (ReadOnly || !(m_lig.Editavel() || m_lig.Editar()))
        return;
    TField* f = m_lig.Field();
    try {
        f->SetAsString(isChecked() ? ValueUnchecked : ValueChecked);
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
    // The field's change has reloaded the box; make sure it shows what the field holds.
    setChecked(f->AsString() == ValueChecked);
}

// ---- TDBComboBox -----------------------------------------------------------------------------------------------

TDBComboBox::TDBComboBox(QWidget* parent) : QComboBox(parent), TControleLigado(this)
{
    m_lig.Carregar = [this] { Carregar(); };
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int i) { Escolher(i); });
}

void TDBComboBox::SetItems(const QStringList& itens, const QStringList& valores)
{
    const QSignalBlocker b(this);
    clear();
    addItems(itens);
    m_valores = valores;
    m_lig.CarregarAgora();
}

void TDBComboBox::Carregar()
{
    TField* f = m_lig.Field();
    const QSignalBlocker b(this);
    if (!f) {
        setCurrentIndex(-1);
        return;
    }
    const QString v = f->AsString();
    setCurrentIndex(m_valores.isEmpty() ? findText(v) : m_valores.indexOf(v));
}

void TDBComboBox::Escolher(int indice)
{
    if (indice < 0 || indice >= count() || !(m_lig.Editavel() || m_lig.Editar())) {
        Carregar();
        return;
    }
    try {
        m_lig.Field()->SetAsString(m_valores.isEmpty() ? itemText(indice) : m_valores.value(indice));
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
    Carregar();
}

// ---- TDBRadioGroup ---------------------------------------------------------------------------------------------

TDBRadioGroup::TDBRadioGroup(const QString& titulo, QWidget* parent)
    : QGroupBox(titulo, parent), TControleLigado(this)
{
    new QGridLayout(this);
    m_lig.Carregar = [this] { Carregar(); };
}

void TDBRadioGroup::DefinirColunas(int colunas)
{
    m_colunas = colunas > 0 ? colunas : 1;
    Dispor();
}

void TDBRadioGroup::Dispor()
{
    auto* grade = static_cast<QGridLayout*>(layout());
    for (int i = 0; i < m_botoes.size(); ++i)
        grade->addWidget(m_botoes[i], i / m_colunas, i % m_colunas);
}

void TDBRadioGroup::SetItems(const QStringList& itens, const QStringList& valores)
{
    qDeleteAll(m_botoes);
    m_botoes.clear();
    m_valores = valores;
    for (int i = 0; i < itens.size(); ++i) {
        auto* b = new QRadioButton(itens[i], this);
        b->setObjectName(objectName() + QLatin1String("_") + QString::number(i));
        b->setAutoExclusive(false);
        connect(b, &QRadioButton::clicked, this, [this, i] { Escolher(i); });
        m_botoes << b;
    }
    Dispor();
    m_lig.CarregarAgora();
}

int TDBRadioGroup::ItemIndex() const
{
    for (int i = 0; i < m_botoes.size(); ++i)
        if (m_botoes[i]->isChecked())
            return i;
    return -1;
}

void TDBRadioGroup::Marcar(int indice)
{
    for (int i = 0; i < m_botoes.size(); ++i)
        m_botoes[i]->setChecked(i == indice);
}

void TDBRadioGroup::Carregar()
{
    TField* f = m_lig.Field();
    if (!f) {
        Marcar(-1);
        return;
    }
    const QString v = f->AsString();
    int indice = -1;
    if (m_valores.isEmpty()) {
        for (int i = 0; i < m_botoes.size() && indice < 0; ++i)
            if (m_botoes[i]->text() == v)
                indice = i;
    } else {
        indice = m_valores.indexOf(v);
    }
    Marcar(indice);
}

void TDBRadioGroup::Escolher(int indice)
{
    if (indice >= 0 && indice < m_botoes.size() && (m_lig.Editavel() || m_lig.Editar())) {
        try {
            m_lig.Field()->SetAsString(m_valores.isEmpty() ? m_botoes[indice]->text() : m_valores.value(indice));
        } catch (const std::exception& e) {
            TratarExcecaoAplicacao(this, e);
        }
    }
    Carregar();
}

// ---- TDBMemo ---------------------------------------------------------------------------------------------------

TDBMemo::TDBMemo(QWidget* parent) : QPlainTextEdit(parent), TControleLigado(this)
{
    m_lig.Carregar = [this] {
        TField* f = m_lig.Field();
        setPlainText(f ? f->AsString() : QString());
        document()->setModified(false);
    };
    m_lig.Gravar = [this] { GravarCampo(); };
    TEventosControle::De(this)->AntesDeSair = [this] { GravarCampo(); };
}

void TDBMemo::GravarCampo()
{
    if (!document()->isModified())
        return;
    TField* f = m_lig.Field();
    if (!f || !m_lig.Editavel())
        return;
    document()->setModified(false);
    f->SetAsString(toPlainText());
}

void TDBMemo::keyPressEvent(QKeyEvent* e)
{
    if ((TeclaAltera(e) || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !isReadOnly()
        && !m_lig.Editavel() && !m_lig.Editar()) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void TDBMemo::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText())
        DigitarTextoColado(this, source->text(), true);
}

void TDBMemo::focusOutEvent(QFocusEvent* e)
{
    try {
        GravarCampo();
    } catch (const std::exception& ex) {
        TratarExcecaoAplicacao(this, ex);
    }
    QPlainTextEdit::focusOutEvent(e);
}

} // namespace tavoren
