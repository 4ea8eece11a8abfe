#pragma once
// "Busca Proposta": the basket proposals, newest first (at most 50), searched as typed in any column of the grid
// (TBuscaIncrementalGrade); "Minhas propostas" (the user's own), "Pendente" (not approved), a basket and a client
// narrow the list, every value bound. Approved proposals are drawn in green. The caller reads the chosen code. The
// components are declared in UnFormCestaPropBuscaTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QLineEdit;

namespace tavoren {

class TBuscaIncrementalGrade;
class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormCestaPropBusca();

class TFormCestaPropBusca : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCestaPropBusca(QWidget* parent = nullptr);

    TQuery QueryLoc;
    TDataSource DsLoc;
    TConstrutorTela Componentes{this};
    QCheckBox *cbMinhas = nullptr, *cbPendente = nullptr;
    QLineEdit *EditCesta = nullptr, *EditCestaDes = nullptr, *EditCliente = nullptr, *EditClienteDes = nullptr;
    TDBGrid* DBGridB = nullptr;
    TBuscaIncrementalGrade* Busca = nullptr;

    // The list built again from the filters (the typed search starts over).
    void Selecionar();
    // Leaving the basket's code: its name when it is a basket (the list follows).
    void EditCestaExit();
    // The current row chosen (nothing on an empty list); the dialog closes either way.
    void DBGridBDblClick();

    int CodigoEscolhido() const { return m_escolhido; }

private:
    int m_escolhido = 0;
};

} // namespace tavoren
