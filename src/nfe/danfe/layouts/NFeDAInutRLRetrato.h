#pragma once
// The print of a number disablement on an A4 portrait page: the title, one block with the disabled range as the
// authority's answer gives it (state, environment, year, model, series, numbers, status, protocol) and its
// justification, and a footer with the print time and the system line.

#include "DFeReportFortes.h"

namespace tavoren::nfe {

class TfrmNFeDAInutRLRetrato : public TfrmNFeDAInutRL {
public:
    TfrmNFeDAInutRLRetrato();

protected:
    void RLNFeInutBeforePrint(bool& imprimir) override;

private:
    void Construir();
    // A framed box: its caption above, its value below.
    void Caixa(rl::TBanda* b, const QString& nome, const QString& titulo, const QRectF& r, bool negrito = false);
    void Preencher();

    double W = 0;
};

} // namespace tavoren::nfe
