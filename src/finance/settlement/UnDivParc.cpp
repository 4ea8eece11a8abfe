/*
 * Runs the split dialog: the constructor builds the controls and their defaults, and FormClose
 * holds the dialog open until its data can be used.
 */
#include "UnDivParc.h"

#include "framework/data/EventosConsulta.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/ProvedorRespostas.h"

namespace tavoren {

TFormDivParc::TFormDivParc(QWidget* parent) : TFormBase(parent)
{
    Componentes.Construir(AreaCliente(), DeclaracaoFormDivParc(), {});
    // The declaration names this control only as the lookup's target and binds no member to it, so
    // it is fetched by name once built.
    EditTCDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditTCDes"));
    TEventosControle::De(EditDias)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    EditDias->setText(QStringLiteral("30"));
    DtVenc->setDate(ObterDataHoraServidor().date());
}

// Text such as "abc" or an empty cell gives 0, which FormClose refuses as below 1.
int TFormDivParc::Intervalo() const
{
    bool ok = false;
    const int dias = EditDias->text().trimmed().toInt(&ok);
    return ok ? dias : 0;
}

void TFormDivParc::bbOkClick()
{
    SetModalResult(mrOk);
}

// caNone cancels the close, with the focus on the field to correct; the base class closes only
// after both checks pass.
void TFormDivParc::FormClose(TCloseAction& Action)
{
    if (EditTCCod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Tipo de Cobrança."), tmAdvertencia);
        EditTCCod->setFocus();
        Action = TCloseAction::caNone;
        return;
    }
    if (Intervalo() < 1 || Intervalo() > 31) {
        MostrarMensagem(QStringLiteral("O intervalo deve estar entre 01 a 31. Proceda a correção."), tmAdvertencia);
        EditDias->setFocus();
        Action = TCloseAction::caNone;
        return;
    }
    TFormBase::FormClose(Action);
}

} // namespace tavoren
