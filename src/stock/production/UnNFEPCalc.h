#pragma once
// "Calcular Quantidade Produzida" (TFormNFEPCalc): a quantity counted in the stock packaging turned into produced
// packages - the informed quantity over the multiplier of the product's packaging of the produced sub-segment
// (vw_produto), 1 when none is given or found. Layout: UnNFEPCalcTela.cpp.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLineEdit;

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormNFEPCalc();

class TFormNFEPCalc : public TFormBase {
    Q_OBJECT
public:
    TFormNFEPCalc(int Produto, int SubSegmento, QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QLineEdit *EditEPProdes = nullptr, *EditQtdeCalc = nullptr, *EditEEProdes = nullptr, *EditQtdeInfo = nullptr;
    double QuantidadeCalculada = 0;
    double Multiplicador() const { return m_multiplicador; }

    void EditQtdeInfoExit();
    void bbOKClick();
    void bbCancelarClick();

private:
    double m_multiplicador = 1;
};

} // namespace tavoren
