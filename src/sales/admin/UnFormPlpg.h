#pragma once
// The payment plans register "Manutenção de Planos de Pagamento" (dispatcher key "formpp"), a CRUD screen over the
// plan of its own data module (TDMPlpg): description, condition (the installments' day counts), average term,
// financial percentage, price column, type and the availability switches. The components are declared in
// UnFormPlpgTela.cpp.

#include "UnDMPlpg.h"
#include "framework/crud/UnFormCRUD.h"
#include "framework/widgets/ConstrutorTela.h"

namespace tavoren {

class TFormPlpg : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFormPlpg(QWidget* parent = nullptr);

    TDataSource* GetDataSourcePrincipal() override { return &DM->DsPlpg; }

    TDMPlpg* DM;
    TConstrutorTela Componentes{this};
    QLabel* PanelCodigo = nullptr;
    TDBEdit* DBEdit1 = nullptr; // plpgdes
    TDBEdit* DBEdit3 = nullptr; // plpgcondicao

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbListagemClick();
    // Only digits, ';', Backspace and Enter.
    void DBEdit3KeyPress(QWidget* Sender, QChar& Key);

    void FormShow() override;
};

const TDeclaracaoTela& DeclaracaoFormPlpg();

} // namespace tavoren
