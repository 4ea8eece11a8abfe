#include "UnPercValorEdits.h"

#include "EventosControle.h"
#include "EventosTela.h"
#include "EventosTexto.h"
#include "FormatoNumero.h"

#include <QLineEdit>

namespace tavoren {

TPercValorEdits::TPercValorEdits(QLineEdit* percentual, QLineEdit* base, QLineEdit* valor,
                                 std::function<void()> recalcular, QObject* parent)
    : QObject(parent), EditPercentual(percentual), EditValor(valor), EditBase(base),
      m_recalcular(std::move(recalcular))
{
    for (QLineEdit* edit : {percentual, valor}) {
        connect(edit, &QLineEdit::textChanged, this, [this] { Alterado = true; });
        auto* eventos = TEventosControle::De(edit);
        eventos->OnEnter = [this](QWidget* s) { Entrar(s); };
        eventos->OnExit = [this, edit](QWidget* s) { Sair(s, edit == EditPercentual); };
    }
}

void TPercValorEdits::Entrar(QWidget* edit)
{
    if (!static_cast<QLineEdit*>(edit)->isReadOnly())
        DestacarCorCampo(edit);
    Alterado = false;
}

void TPercValorEdits::Sair(QWidget* edit, bool percentualParaValor)
{
    if (!static_cast<QLineEdit*>(edit)->isReadOnly())
        RestaurarCorCampo(edit);
    const double base = ConverterTextoNumero(EditBase->text());
    const bool escreveu = percentualParaValor ? AplicarPercentual(Alterado, EditPercentual, EditValor, base)
                                              : CalcularPercentual(Alterado, EditPercentual, EditValor, base);
    if (escreveu && m_recalcular)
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
