#pragma once
// The CRUD screen with its toolbar: tbNovo, tbAlterar, tbGravar, tbExcluir, tbBuscar, tbImprimir, tbListagem,
// tbCopiar, tbAjuda and tbSair. Only tbAjuda and tbSair are wired here; each screen wires the others.

#include "UnCRUDDataSet.h"

#include <QToolButton>

namespace tavoren {

class TFormCRUD : public TFormCRUDDataSet {
    Q_OBJECT
public:
    explicit TFormCRUD(QWidget* parent = nullptr);

    QWidget* ToolBar1 = nullptr;
    QToolButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr, *tbBuscar = nullptr,
                *tbImprimir = nullptr, *tbListagem = nullptr, *tbCopiar = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
};

} // namespace tavoren
