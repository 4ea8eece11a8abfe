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

    // A further button of the screen's own, before tbSair (the screen wires it). `Textos`: its captions, the first
    // shown; it is as wide as the longest, so that a changed caption is never cut.
    QToolButton* AdicionarBotao(const QString& Nome, const QStringList& Textos);

    QWidget* ToolBar1 = nullptr;
    QToolButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr, *tbBuscar = nullptr,
                *tbImprimir = nullptr, *tbListagem = nullptr, *tbCopiar = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
};

} // namespace tavoren
