#pragma once
// The item price formation dialog: one product's sale price in one book worked out from its last entry (purchase
// value, entry costs, discount, credits: purchase and accounting cost), the selling expenses, taxes and provisions
// of the book (STP) and the ideal margin, with the ideal and current price's markup, IPI, IRPJ, CSLL and net
// profit. It writes nothing: the pricing screen fills it, runs CarregarUltimaEntrada, RecalcularPares and Calcular,
// and copies the figures back when Confirmado (only OK accepts, TFormPrecoItemBase).

#include "UnFormPrecoItemBase.h"

namespace tavoren {

class TFormPrecoItem : public TFormPrecoItemBase {
    Q_OBJECT
public:
    explicit TFormPrecoItem(QWidget* parent = nullptr);

    void Calcular() override;

private:
    void Informar(const char* texto, const char* percentual, const char* valor);
};

} // namespace tavoren
