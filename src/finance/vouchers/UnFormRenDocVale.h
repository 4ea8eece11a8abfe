#pragma once
// "Recebimento de Vales": open vouchers of the logged-in company paid back in other forms (cash now, a cheque, bank
// collection, installments) - the renegotiation screen with the vouchers' policy. A new title covers its value plus
// its discount less its interest, and the two sides must balance to the cent; a new title settled at once that posts
// to the desk brings the money into the filter's desk on the "RETORNO DE VALE" account (the service refuses the whole
// renegotiation when that account is missing).

#include "finance/renegotiation/UnFormRenDoc.h"

namespace tavoren {

class TFormRenDocVale : public TFormRenDoc {
    Q_OBJECT
public:
    explicit TFormRenDocVale(QWidget* parent = nullptr);

    bool ValidarRenegociacao() override;
};

} // namespace tavoren
