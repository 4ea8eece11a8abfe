/*
 * Links a percentage to one or two values through the focus and text events of their edits. Entrar
 * clears Alterado, a text change in a watched edit sets it, and Sair converts starting from the
 * edit being left and then runs the recalculation. The two free functions go from text to text, so
 * a result is already rounded when the next step reads it.
 */
#include "UnPercValorEdits.h"

#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosTela.h"

#include <QLineEdit>

namespace tavoren {

TPercValorEdits::TPercValorEdits(QLineEdit* percentual, QLineEdit* base, QLineEdit* valor,
                                 std::function<void()> recalcular, QObject* parent)
    : TPercValorEdits(percentual, base, valor, nullptr, nullptr, std::move(recalcular), parent)
{
}

TPercValorEdits::TPercValorEdits(QLineEdit* percentual, QLineEdit* base, QLineEdit* valor, QLineEdit* base2,
                                 QLineEdit* valor2, std::function<void()> recalcular, QObject* parent)
    : QObject(parent), EditPercentual(percentual), EditValor(valor), EditBase(base), EditValor2(valor2),
      EditBase2(base2), m_recalcular(std::move(recalcular))
{
    // The base edits are not watched: a new base alone sets no flag and converts nothing.
    // textChanged is also emitted for setText, so a value filled in by program counts as a change.
    for (QLineEdit* edit : {percentual, valor, valor2}) {
        if (!edit)
            continue;
        connect(edit, &QLineEdit::textChanged, this, [this] { Alterado = true; });
        auto* eventos = TEventosControle::De(edit);
        eventos->OnEnter = [this](QWidget* s) { Entrar(s); };
        eventos->OnExit = [this](QWidget* s) { Sair(s); };
    }
}

void TPercValorEdits::Entrar(QWidget* edit)
{
    if (!static_cast<QLineEdit*>(edit)->isReadOnly())
        DestacarCorCampo(edit);
    Alterado = false;
}

void TPercValorEdits::AplicarPercentualValores()
{
    AplicarPercentual(true, EditPercentual, EditValor, ConverterTextoNumero(EditBase->text()));
    if (EditValor2)
        AplicarPercentual(true, EditPercentual, EditValor2, ConverterTextoNumero(EditBase2->text()));
}

void TPercValorEdits::Sair(QWidget* edit)
{
    if (!static_cast<QLineEdit*>(edit)->isReadOnly())
        RestaurarCorCampo(edit);
    // The flag is not cleared on leaving, so exits fired one after another without an enter
    // between them each convert.
    if (!Alterado)
        return;
    const double base = ConverterTextoNumero(EditBase->text());
    const double base2 = EditBase2 ? ConverterTextoNumero(EditBase2->text()) : 0;
    if (edit == EditPercentual) {
        AplicarPercentualValores();
    } else if (edit == EditValor) {
        // The typed value is kept and the percentage is rounded to two places, then the second
        // value follows the rounded figure. With base 30, value 10 and second base 300, the
        // percentage becomes 33.33 and the second value 99.9900, not 100.
        CalcularPercentual(true, EditPercentual, EditValor, base);
        if (EditValor2)
            AplicarPercentual(true, EditPercentual, EditValor2, base2);
    } else {
        CalcularPercentual(true, EditPercentual, EditValor2, base2);
        AplicarPercentual(true, EditPercentual, EditValor, base);
    }
    // Runs last, so that the dialog calculates from edits that already agree.
    if (m_recalcular)
        m_recalcular();
}

bool AplicarPercentual(bool aplicar, QLineEdit* percentual, QLineEdit* valor, double base)
{
    if (!aplicar)
        return false;
    valor->setText(FormatFloat(QStringLiteral("#,##0.0000"), base * ConverterTextoNumero(percentual->text()) / 100));
    return true;
}

bool CalcularPercentual(bool aplicar, QLineEdit* percentual, QLineEdit* valor, double base)
{
    if (!aplicar)
        return false;
    const double p = base > 0 ? ConverterTextoNumero(valor->text()) / base * 100 : 0;
    percentual->setText(FormatFloat(QStringLiteral("#,##0.00"), p));
    return true;
}

} // namespace tavoren
