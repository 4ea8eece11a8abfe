#pragma once
// The item pricing dialog of the price book pricing screen: the older dialog's layout driven by the retail price
// policy (IRPJ and CSLL inside the STP, no IPI on sale, no IPI credit), with an ideal markup over the purchase cost
// that may be typed as well as the ideal margin. Markup-driven (mode 1) the margin that the markup's price has is
// worked out; margin-driven (mode 0) the markup follows from the ideal price. An edit left as it was entered
// recalculates nothing. It writes nothing: the screen fills it, runs CalcularAbertura (markup-driven) and copies the
// figures back when Confirmado (only OK accepts, TFormPrecoItemBase).

#include "UnFormPrecoItemold.h"

namespace tavoren {

class TFormPrecoItemLivro : public TFormPrecoItemold {
    Q_OBJECT
public:
    enum TModo { PorMargem = 0, PorMarkup = 1 };

    explicit TFormPrecoItemLivro(QWidget* parent = nullptr);

    // The pairs, the purchase value, the "%" buttons and the credit switches recalculate margin-driven.
    void Calcular() override { Calcular(PorMargem); }
    void Calcular(int Modo);
    // The exits a filled dialog fires: the ideal markup's (mode 1) or the ideal margin's (mode 0) first, then the
    // entry values and the sale pairs.
    void RecalcularPares(int Modo);
    void CalcularAbertura() override;

    // Leaving the ideal markup with its text changed: markup-driven.
    void EditPercMarkupIdealExit();
    // The presentation price chosen: markup-driven over the markup as shown.
    void rgAprValoresClick();

private:
    void Entrar(QWidget* edit);
    QString m_textoEntrada; // the text of the last edit entered through the shared handlers
};

} // namespace tavoren
