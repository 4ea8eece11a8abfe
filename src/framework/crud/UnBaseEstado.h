#pragma once
// The first link of the CRUD screen chain: a base screen that knows the screen states.

#include "framework/widgets/UnBase.h"

namespace tavoren {

// The screen state: consulting, inserting, altering.
enum class TEstadoTela { tetConsulta = 0, tetInsercao = 1, tetAlteracao = 2 };

class TFormBaseEstado : public TFormBase {
    Q_OBJECT
public:
    using TFormBase::TFormBase;

    // Called at the start of every state change.
    virtual void AoMudarEstado() {}
};

} // namespace tavoren
