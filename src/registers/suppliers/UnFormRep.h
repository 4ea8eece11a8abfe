#pragma once
// The supplier representative register: the person a buyer deals with, a party with a `rep` row. A representative
// named in a supplier's categories or in purchase orders cannot be deleted. Opened by the dispatcher key "formrep".

#include "framework/crud/UnFormCadastroParceiro.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormRep();

class TFormRep : public TFormCadastroParceiro {
    Q_OBJECT
public:
    explicit TFormRep(QWidget* parent = nullptr);

protected:
    QList<TGuardaExclusao> GuardasExclusao(int Codigo) override;
};

} // namespace tavoren
