#pragma once
// The sections of a company's departments (table sece, key department and number). A section is numbered within
// its department when it is first written: the department's row is locked in the save's transaction, so sections
// saved at once on several workstations get distinct numbers. A section an employee works in cannot be deleted.
// Opened by the dispatcher key "formsece".

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

// Inside a running transaction: locks the department's row until the transaction ends and gives its next section
// number (the highest plus one; 1 for the first).
int NumeroNovaSecao(int Departamento);

class ModeloSecE : public ModeloBase {
public:
    explicit ModeloSecE(TDataSource* Fonte);
    // A new section takes its number under the department's lock.
    void AntesAplicar(TDataSet& DataSet) override;
};

const TDeclaracaoTela& DeclaracaoFormSecE();

class TFormSecE : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormSecE(QWidget* parent = nullptr);

    // The department is chosen for a new section only.
    void DsCadastroEstadoMudou();
};

} // namespace tavoren
