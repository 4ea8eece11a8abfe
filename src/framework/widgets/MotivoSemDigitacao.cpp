#include "MotivoSemDigitacao.h"

#include "ControlesDados.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextEdit>
#include <QPointer>
#include <QTimer>
#include <QToolTip>

namespace tavoren {

namespace {

const char* const kMotivo = "MotivoSemDigitacao";
const char* const kExibicao = "SomenteExibicao";

bool SomenteLeitura(const QWidget* c)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(c))
        return e->isReadOnly();
    if (const auto* m = qobject_cast<const QPlainTextEdit*>(c))
        return m->isReadOnly();
    if (const auto* t = qobject_cast<const QTextEdit*>(c))
        return t->isReadOnly();
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(c))
        return s->isReadOnly();
    return false;
}

// The edit a focus lands in: a spin box's own line edit stands for its box.
QWidget* Campo(QObject* o)
{
    auto* w = qobject_cast<QWidget*>(o);
    if (!w)
        return nullptr;
    if (auto* caixa = qobject_cast<QAbstractSpinBox*>(w->parentWidget()); caixa && qobject_cast<QLineEdit*>(w))
        return caixa;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)
        || qobject_cast<QAbstractSpinBox*>(w))
        return w;
    // A memo's viewport takes the keys.
    if (w->parentWidget() && (qobject_cast<QPlainTextEdit*>(w->parentWidget()) || qobject_cast<QTextEdit*>(w->parentWidget())))
        return w->parentWidget();
    return nullptr;
}

void Dica(QWidget* campo, const QString& motivo)
{
    const QPoint ponto = campo->mapToGlobal(QPoint(0, campo->height()));
    // A second click on the field closes the tip still shown; Qt keeps a tip of the same text as it is, closing, so
    // it is renewed through another text.
    if (QToolTip::isVisible() && QToolTip::text() == motivo)
        QToolTip::showText(ponto, motivo + QLatin1Char(' '), campo);
    QToolTip::showText(ponto, motivo, campo);
}

TExibidorMotivo& Exibidor()
{
    static TExibidorMotivo e = &Dica;
    return e;
}

class TVigiaMotivos : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Entered by the keyboard, clicked (the tip goes with the click's own events, so after them) or typed in.
        if (e->type() != QEvent::FocusIn && e->type() != QEvent::KeyPress && e->type() != QEvent::MouseButtonRelease)
            return false;
        // Typing means a character: moving on (Tab, Enter, arrows) says nothing more.
        if (e->type() == QEvent::KeyPress) {
            const QString texto = static_cast<const QKeyEvent*>(e)->text();
            if (texto.isEmpty() || !texto.at(0).isPrint())
                return false;
        }
        QWidget* campo = Campo(o);
        if (!campo)
            return false;
        if (MotivoSemDigitacao(campo).isEmpty() || !Exibidor())
            return false;
        // Shown once the event is handled: a tip shown inside a click's press or release is closed by it.
        QTimer::singleShot(0, campo, [c = QPointer<QWidget>(campo)] {
            if (const QString motivo = MotivoSemDigitacao(c); c && !motivo.isEmpty() && Exibidor())
                Exibidor()(c, motivo);
        });
        return false;
    }
};

const char* const kAvisoEnter = "AvisoEnter";

// The field's Enter said on its window's status line while the field has the focus.
class TVigiaAvisoEnter : public QObject {
public:
    explicit TVigiaAvisoEnter(QWidget* campo) : QObject(campo)
    {
        setObjectName(QStringLiteral("_VigiaAvisoEnter"));
        campo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut)
            return false;
        auto* campo = static_cast<QWidget*>(o);
        const QString aviso = AvisoEnter(campo);
        auto* barra = campo->window()->findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
        if (!barra || aviso.isEmpty())
            return false;
        if (e->type() == QEvent::FocusIn)
            barra->showMessage(aviso);
        else if (barra->currentMessage() == aviso)
            barra->clearMessage();
        return false;
    }
};

} // namespace

void DefinirAvisoEnter(QWidget* Campo, const QString& Aviso)
{
    if (!Campo)
        return;
    Campo->setProperty(kAvisoEnter, Aviso);
    if (!Campo->findChild<QObject*>(QStringLiteral("_VigiaAvisoEnter"), Qt::FindDirectChildrenOnly))
        new TVigiaAvisoEnter(Campo);
}

QString AvisoEnter(const QWidget* Campo)
{
    return Campo ? Campo->property(kAvisoEnter).toString() : QString();
}

QString AvisoEnterIncluiLinha(const QString& Campo, const QString& OQue)
{
    return QStringLiteral("Tecle Enter em \"%1\" para incluir %2 na lista (sobre a de mesmo código, se houver).")
        .arg(LegendaSemSinais(Campo), OQue);
}

void DefinirSemDigitacao(QWidget* Campo, bool SemDigitacao, const QString& Motivo)
{
    if (!Campo)
        return;
    if (auto* e = qobject_cast<QLineEdit*>(Campo))
        e->setReadOnly(SemDigitacao);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(Campo))
        m->setReadOnly(SemDigitacao);
    else if (auto* t = qobject_cast<QTextEdit*>(Campo))
        t->setReadOnly(SemDigitacao);
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(Campo))
        s->setReadOnly(SemDigitacao);
    DefinirMotivoSemDigitacao(Campo, Motivo);
}

void DefinirMotivoSemDigitacao(QWidget* Campo, const QString& Motivo)
{
    if (Campo)
        Campo->setProperty(kMotivo, Motivo);
}

bool AceitaDigitacao(const QWidget* Campo)
{
    if (!Campo || SomenteLeitura(Campo))
        return false;
    // A field's edit or memo takes a key only where its link lets the key change the field: a record only shown
    // whose data source does not start an edit swallows it.
    if (auto* db = dynamic_cast<const TControleLigado*>(Campo); db && (qobject_cast<const TDBEdit*>(Campo)
                                                                       || qobject_cast<const TDBMemo*>(Campo)))
        return db->Ligacao().AceitaEdicao();
    return true;
}

QString MotivoSemDigitacao(const QWidget* Campo)
{
    if (!Campo || AceitaDigitacao(Campo))
        return {};
    if (const QString proprio = Campo->property(kMotivo).toString(); !proprio.isEmpty())
        return proprio;
    // A screen of the register chain whose record is only shown: its "Novo" and "Alterar" are what lets the clerk
    // type.
    const QWidget* janela = Campo->window();
    const auto oferecido = [janela](const char* nome) {
        const auto* b = janela->findChild<QAbstractButton*>(QString::fromLatin1(nome));
        return b && b->isVisible() && b->isEnabled();
    };
    const bool novo = oferecido("tbNovo"), alterar = oferecido("tbAlterar");
    if (!novo && !alterar) {
        // Nothing shown yet to alter: "Buscar" shows it first.
        const auto* b = janela->findChild<QAbstractButton*>(QStringLiteral("tbAlterar"));
        if (b && b->isVisible() && oferecido("tbBuscar"))
            return QStringLiteral("Em consulta: clique em \"Buscar\" para mostrar um registro e então em \"Alterar\" "
                                  "para digitar.");
        return {};
    }
    return QStringLiteral("Em consulta: clique em %1 para digitar.")
        .arg(novo && alterar ? QStringLiteral("\"Novo\" (um registro novo) ou em \"Alterar\" (o mostrado)")
             : novo          ? QStringLiteral("\"Novo\" (um registro novo)")
                             : QStringLiteral("\"Alterar\" (o registro mostrado)"));
}

namespace {

const char* const kTeclasAceitas = "TeclasAceitas";

// The field as its caption names it: a bound edit's field, else the label the builder put beside it.
QString NomeCampo(const QWidget* Campo)
{
    if (const auto* db = qobject_cast<const TDBEdit*>(Campo); db && db->Field()
                                                               && db->Field()->DisplayLabel() != db->Field()->FieldName())
        return db->Field()->DisplayLabel();
    if (const QWidget* janela = Campo->window(); janela && !Campo->objectName().isEmpty())
        if (const auto* l = janela->findChild<QLabel*>(QStringLiteral("Label_") + Campo->objectName()))
            if (const QString legenda = LegendaSemSinais(l->text()); !legenda.isEmpty())
                return legenda;
    return {};
}

} // namespace

void DefinirTeclasAceitas(QWidget* Campo, const QString& Aceitas)
{
    if (Campo)
        Campo->setProperty(kTeclasAceitas, Aceitas);
}

QString TeclasAceitas(const QWidget* Campo)
{
    return Campo ? Campo->property(kTeclasAceitas).toString() : QString();
}

QString AvisoTeclaRecusada(const QWidget* Campo, QChar Tecla)
{
    if (!Campo || !AceitaDigitacao(Campo))
        return {};
    const QString nome = NomeCampo(Campo);
    const QString campo = nome.isEmpty() ? QStringLiteral("Este campo") : u'"' + nome + u'"';
    if (const QString aceitas = TeclasAceitas(Campo); !aceitas.isEmpty())
        return QStringLiteral("%1 aceita só %2.").arg(campo, aceitas);
    return QStringLiteral("%1 não aceita \"%2\".").arg(campo, QString(Tecla));
}

void MostrarMotivo(QWidget* Campo, const QString& Motivo)
{
    if (!Campo || Motivo.isEmpty() || !Exibidor())
        return;
    // Shown once the event is handled: a tip shown inside a key's or click's handling is closed by it.
    QTimer::singleShot(0, Campo, [c = QPointer<QWidget>(Campo), Motivo] {
        if (c && Exibidor())
            Exibidor()(c, Motivo);
    });
}

void AvisarTeclaRecusada(QWidget* Campo, QChar Tecla)
{
    MostrarMotivo(Campo, AvisoTeclaRecusada(Campo, Tecla));
}

void MarcarSomenteExibicao(QWidget* Campo)
{
    if (Campo)
        Campo->setProperty(kExibicao, true);
}

bool SomenteExibicao(const QWidget* Campo)
{
    return Campo && Campo->property(kExibicao).toBool();
}

TExibidorMotivo DefinirExibidorMotivo(TExibidorMotivo Novo)
{
    TExibidorMotivo anterior = std::move(Exibidor());
    Exibidor() = std::move(Novo);
    return anterior;
}

void InstalarMotivosSemDigitacao()
{
    static TVigiaMotivos* vigia = nullptr;
    if (vigia || !qApp)
        return;
    vigia = new TVigiaMotivos(qApp);
    qApp->installEventFilter(vigia);
}

} // namespace tavoren
