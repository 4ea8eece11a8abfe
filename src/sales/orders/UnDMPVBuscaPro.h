#pragma once
// The data module of the order's product search: created at start-up (the main window's module list) and alive
// for the run, so that the last list stays open from one search to the next. Its query's statement is built by the
// search screen (TFormPVBuscaPro); the module also remembers the grid column selected when the search last closed.

#include "framework/data/DataSet.h"

#include <QObject>

namespace tavoren {

class TDMPVBuscaPro : public QObject {
    Q_OBJECT
public:
    explicit TDMPVBuscaPro(QObject* parent = nullptr);
    ~TDMPVBuscaPro() override;

    TQuery QueryPro;
    TDataSource DsPro;
    int ColunaSelecionada = 1; // proref
};

// The module of the run; one is made on first use when the module list made none (tests, tools).
TDMPVBuscaPro& DMPVBuscaPro();

} // namespace tavoren
