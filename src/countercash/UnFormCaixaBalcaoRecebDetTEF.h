#pragma once
// "DETALHES DO CHEQUE [V14.1.13.1]": the cheque of a payment line at the card-payment cash desk - bank, agency,
// cheque number and account typed or read from the cheque's CMC7 line. Made on first use and kept by the receiving
// screen; "&OK" hands the details back, "&Cancelar" nothing.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLineEdit;

namespace tavoren {

class TFormCaixaBalcaoRecebDetTEF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCaixaBalcaoRecebDetTEF(QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QLineEdit *EditDtVenc = nullptr, *EditAg = nullptr, *EditNumCheque = nullptr, *EditBanco = nullptr,
              *EditConta = nullptr, *EditCMC7 = nullptr;

    // Closed with "&OK" the last time it was shown.
    bool Confirmado() const { return m_confirmado; }
    void bbOKClick();
    void bbCancelarClick();
    // The CMC7 line into bank, agency, cheque number and account (the bank checked as typed); a malformed line is
    // said so and changes nothing.
    void EditCMC7Exit();
    void FormShow() override;

private:
    bool m_confirmado = false;
};

} // namespace tavoren
