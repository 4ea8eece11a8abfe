#pragma once
// The data module of the counter product search: created at start-up (the main window's module list) and alive for
// the run, so the last list is shown again at the next search. Its query's statement is built by the search screen
// (TFormPVBalcaoBuscaPro); the module remembers the grid column selected when the search last closed.

#include "framework/data/DataSet.h"

#include <QObject>

namespace tavoren {

class TDMPVBalcaoBuscaPro : public QObject {
    Q_OBJECT
public:
    explicit TDMPVBalcaoBuscaPro(QObject* parent = nullptr);
    ~TDMPVBalcaoBuscaPro() override;

    // procod, proref, prodes, uvedes, uveun, uvecod, uvecodbar, proembmaster, estdisp, estqtdecont, vlven,
    // vlvenunit, percdesc, promocao, campanha, brinde, proarqfoto.
    TQuery QueryPro;
    TDataSource DsPro;
    int ColunaSelecionada = -1;  // none yet
};

// The module of the run; one is made on first use when the module list made none (tests, tools).
TDMPVBalcaoBuscaPro& DMPVBalcaoBuscaPro();

} // namespace tavoren
