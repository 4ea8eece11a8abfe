#pragma once
// A page control driven as a wizard: its tabs hidden, the pages shown one at a time by the screen's buttons.

#include <QObject>

class QTabWidget;

namespace tavoren {

class TWizardPageControl : public QObject {
    Q_OBJECT
public:
    // Hides the tabs and shows page 0. Lives as long as the page control.
    explicit TWizardPageControl(QTabWidget* PageControl);

    void Avancar();                 // next page, unless the last one is shown
    void Voltar();                  // previous page, unless the first one is shown
    void IrParaPagina(int Indice);  // hides the tabs again and shows that page
    void OcultarAbas();

private:
    QTabWidget* m_paginas;
};

} // namespace tavoren
