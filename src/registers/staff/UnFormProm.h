#pragma once
// The promoter register: a party with a `prom` row and its category. A promoter named on clients cannot be deleted.
// Opened by the dispatcher key "formprom".

#include "framework/crud/UnFormCadastroParceiro.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormProm();

class TFormProm : public TFormCadastroParceiro {
    Q_OBJECT
public:
    explicit TFormProm(QWidget* parent = nullptr);

protected:
    QList<TGuardaExclusao> GuardasExclusao(int Codigo) override;
};

} // namespace tavoren
