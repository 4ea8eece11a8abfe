#pragma once
// The Brazilian occupation codes register on the CRUD chain, over its data module TDMCBO. Opened by the
// dispatcher key "formcbo".

#include "UnDMCBO.h"
#include "framework/crud/UnFormCRUD.h"
#include "framework/widgets/ConstrutorTela.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormCBO();

class TFormCBO : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFormCBO(QWidget* parent = nullptr);

    TDMCBO DMCBO;
    TDataSource* GetDataSourcePrincipal() override { return &DMCBO.Ds; }
    TConstrutorTela Componentes{this};
    TDBEdit* DBEdit2 = nullptr; // cbodes

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbListagemClick();
    void FormShow() override;
};

} // namespace tavoren
