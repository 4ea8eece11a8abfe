#pragma once
// "Motivos de Devolução de Nota Fiscal": the reasons a customer return names (table tdvnf, key from seq_tdvnf), each
// with a penalty percentage shown on the return screen and whether it treats damaged goods (a return under such a
// reason and an operation that keeps pending stock sends its whole quantity to pending stock). A reason any invoice
// names, cancelled ones included, is never deleted. Opened by the dispatcher key "formtdvnf".

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloTDVNF : public ModeloBase {
public:
    explicit ModeloTDVNF(TDataSource* Fonte);
    void AoNovoRegistro(TDataSet& DataSet) override;
};

const TDeclaracaoTela& DeclaracaoFormTDVNF();

class TFormTDVNF : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormTDVNF(QWidget* parent = nullptr);
};

} // namespace tavoren
