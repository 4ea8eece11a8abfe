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

protected:
    // The dialog with imports: another declaration, and the import side in Calcular.
    TFormPrecoItem(QWidget* parent, bool importacao);

private:
    bool m_importacao = false;
    void Informar(const char* texto, const char* percentual, const char* valor);
};

// The item dialog for companies that import: the customs value (purchase value + freight), the import charges
// over it (Siscomex, II, merchant-marine tax, import PIS and COFINS; import ICMS over its own base) entering the
// purchase cost, the IPI base (customs value + II), and the origin of the item's other import expenses (Button7).
class TFormPrecoItemDRE : public TFormPrecoItem {
    Q_OBJECT
public:
    explicit TFormPrecoItemDRE(QWidget* parent = nullptr);
    void RecalcularPares();
    void MostrarOrigemDespesas();
};

} // namespace tavoren
