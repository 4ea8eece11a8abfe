#pragma once
// The client group register: a group's description and abbreviation. A group a client names cannot be deleted.
// Opened from the sales menu (Grupo de Cliente).

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class TDMGrupoCliente : public ModeloBase {
public:
    explicit TDMGrupoCliente(TDataSource* Fonte);
};

const TDeclaracaoTela& DeclaracaoFormCliente_Grupo();

class TFormCliente_Grupo : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormCliente_Grupo(QWidget* parent = nullptr);
};

} // namespace tavoren
