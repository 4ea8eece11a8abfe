#pragma once
// The search of the service-order screen: the company's orders by status ("Aberto", "Faturado", "Entrada"; none
// checked lists nothing), client and note number, searched as typed in any column of the grid
// (TBuscaIncrementalGrade: blanks match anything, text matched anywhere). Cancelled orders never appear, nor those
// whose client lacks a locality or a delivery municipality. Every filter reaches the statement bound. The chosen
// order's code is read back by the caller. The components are declared in UnPVServBuscaTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QLineEdit;

namespace tavoren {

class TBuscaIncrementalGrade;
class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormPVServBusca();

class TFormPVServBusca : public TFormBase {
    Q_OBJECT
public:
    explicit TFormPVServBusca(QWidget* parent = nullptr);

    TQuery QueryLoc;
    TDataSource DsLoc;
    TConstrutorTela Componentes{this};
    QCheckBox *cbAP = nullptr, *cbFT = nullptr, *cbSA = nullptr;
    QLineEdit *EditDev = nullptr, *EditDevDes = nullptr, *EditNota = nullptr;
    TDBGrid* DBGridB = nullptr;
    TBuscaIncrementalGrade* Busca = nullptr;

    // The list built again from the filters (the typed search starts over).
    void Selecionar();
    // The current row chosen (nothing on an empty list); the dialog closes either way.
    void DBGridBDblClick();

    // The chosen order, 0 when none.
    int CodigoEscolhido() const { return m_escolhido; }

private:
    int m_escolhido = 0;
};

} // namespace tavoren
