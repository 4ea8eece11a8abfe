#pragma once
// The locality register: a delivery locality with its market place, municipality, route and position in the
// route's visiting order, distance and price book. A position belongs to one locality of a route: checked before
// the save, and a unique key settles two workstations saving the same one at once. "&Copiar" starts a new locality
// from the one shown. Opened by the dispatcher key "formloc".

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

// The locality's data: its key from seq_loc, the route position check, the messages of its keys.
class TDMLocalidade : public ModeloBase {
public:
    explicit TDMLocalidade(TDataSource* Fonte);
    // A new position, or a changed one, must be free in its route: "Sequência já existente.".
    void AntesGravar(TDataSet& DataSet) override;
};

const TDeclaracaoTela& DeclaracaoFormLoc();

class TFormLoc : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormLoc(QWidget* parent = nullptr);
    // A new locality with the values of the one shown, its description marked " - COPIA".
    void tbCopiarClick() override;
};

} // namespace tavoren
