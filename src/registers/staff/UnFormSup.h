#pragma once
// The supervisor register: a party with a `supervisor` row (keyed supparcod, kept in step with its twin sup_parcod)
// and its commission category. A supervisor named on sales representatives, or on invoices or orders that are not
// deleted ("EX"), cannot be deleted. Opened from the sales menu (Supervisor).

#include "framework/crud/UnFormCadastroParceiro.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormSup();

class TFormSup : public TFormCadastroParceiro {
    Q_OBJECT
public:
    explicit TFormSup(QWidget* parent = nullptr);

protected:
    QList<TGuardaExclusao> GuardasExclusao(int Codigo) override;
};

} // namespace tavoren
