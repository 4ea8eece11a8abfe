#include "VaskEdit.h"

#include "EventosControle.h"
#include "EventosTeclado.h"
#include "EventosTela.h"
#include "MotivoSemDigitacao.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

namespace tavoren {

namespace {

// Upper case whatever way the text arrives (typed, pasted, set by a drop).
class TValidadorMaiusculas : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace

TVaskEdit::TVaskEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(new TValidadorMaiusculas(this));
    resize(width(), 21);
    // The edit raises OnEnter / OnExit itself, after its colours, so that the screen's handlers have the last word.
    TEventosControle::De(this)->DisparoProprio = true;
}

void TVaskEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!TEventosControle::De(this)->Entrada(*event))
        return;
    AplicarCorFoco(this, true);
    TEventosControle::DispararEnter(this);
}

void TVaskEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!TEventosControle::De(this)->Saida(*event))
        return;
    // Unlike a plain edit's, this edit's normal look comes back even when it was disabled while focused.
    AplicarCorFoco(this, false);
    TEventosControle::DispararExit(this);
}

void TVaskEdit::keyPressEvent(QKeyEvent* event)
{
    if (m_somenteNumeros) {
        const QChar c = CaractereDaTecla(*event);
        QChar filtrado = c;
        FiltrarTeclaNumerica(filtrado);
        if (!c.isNull() && filtrado.isNull()) {
            if (c.isPrint() && c != u' ') {
                if (TeclasAceitas(this).isEmpty())
                    DefinirTeclasAceitas(this, QStringLiteral("números"));
                AvisarTeclaRecusada(this, c);
            }
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace tavoren
