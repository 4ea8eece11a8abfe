#pragma once
// The CRUD screen with its toolbar: tbNovo, tbAlterar, tbGravar, tbExcluir, tbBuscar, tbImprimir, tbListagem,
// tbCopiar, tbAjuda and tbSair. Only tbAjuda and tbSair are wired here; each screen wires the others.

#include "UnCRUDDataSet.h"

#include <QToolBar>
#include <QToolButton>

namespace tavoren {

class TFormCRUD : public TFormCRUDDataSet {
    Q_OBJECT
public:
    explicit TFormCRUD(QWidget* parent = nullptr);

    QToolBar* ToolBar1;
    QToolButton* tbNovo;
    QToolButton* tbAlterar;
    QToolButton* tbGravar;
    QToolButton* tbExcluir;
    QToolButton* tbBuscar;
    QToolButton* tbImprimir;
    QToolButton* tbListagem;
    QToolButton* tbCopiar;
    QToolButton* tbAjuda;
    QToolButton* tbSair;
};

} // namespace tavoren
