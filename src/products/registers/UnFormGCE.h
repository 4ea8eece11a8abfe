#pragma once
// The category managers register "Manutenção de Gerentes de Categorias" (dispatcher key "formgce"): for the
// logged-in company, the employee who manages a product category, with its days of sale and expected margin, over
// the screen's own TDMGCE. New, alter and save only: no deletion, no copy. A second manager of a category is
// refused, also when another station saved one first or a row is moved onto a taken category, and the row stays
// in edit as typed. The components are declared in UnFormGCETela.cpp.

#include "UnDMGCE.h"
#include "framework/crud/UnFormCRUD.h"
#include "framework/widgets/ConstrutorTela.h"

namespace tavoren {

class TFormGCE : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFormGCE(QWidget* parent = nullptr);

    TDataSource* GetDataSourcePrincipal() override { return &DMGCE->DsGCE; }

    TDMGCE* DMGCE;
    TConstrutorTela Componentes{this};
    QLabel* PanelCodigo = nullptr;
    TDBEdit* DBEdit6 = nullptr; // the employee
    TDBEdit* DBEdit3 = nullptr; // the category

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbBuscarClick();
    void tbListagemClick();
    void EstadoCRUD1aoMudarDeEstado(TEstadoTela Estado);
    void EstadoCRUD1aoMudarDeRegistro(TDataSet& DataSet);

    void FormShow() override;
};

const TDeclaracaoTela& DeclaracaoFormGCE();

} // namespace tavoren
