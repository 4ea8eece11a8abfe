#pragma once
// "Reagendamento de visitas" (dispatcher key "frmreagvisitas"): the open visits chosen by the maintenance screen's
// criteria (its visit group without situation and realised count; "Qualquer Data" off, so a new screen lists the
// visits entered today), marked and moved to one new date in one transaction through MoverVisita
// (UnServicoVisitas.h). A visit closed meanwhile keeps its date; the moved and skipped visits are told.

#include "UnFrmManVisitas.h"

class QDateEdit;
class QPushButton;

namespace tavoren {

class TGridCustomizado;

class TFrmReagVisitas : public TFrmManVisitas {
    Q_OBJECT
public:
    explicit TFrmReagVisitas(QWidget* parent = nullptr);

    QDateEdit* DataReagendamento = nullptr;
    QPushButton* BtnReagendar = nullptr;
    TGridCustomizado* Marcacao = nullptr;

    void Selecionar();
    // "Reagendar Visita": the moved visits' count (-1 when nothing was marked or the move failed).
    int BtnReagendarClick();
};

} // namespace tavoren
