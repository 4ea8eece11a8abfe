/*
 * Steps a QTabWidget through its pages by index; a move past the first or last page, or to an
 * index out of range, leaves the current page showing.
 */
#include "WizardPageControl.h"

#include <QTabBar>
#include <QTabWidget>

namespace tavoren {

TWizardPageControl::TWizardPageControl(QTabWidget* PageControl)
    : QObject(PageControl)
    , m_paginas(PageControl)
{
    OcultarAbas();
    if (m_paginas->count() > 0)
        m_paginas->setCurrentIndex(0);
}

void TWizardPageControl::OcultarAbas()
{
    m_paginas->tabBar()->hide();
}

void TWizardPageControl::Avancar()
{
    // With 3 pages the last index is 2, so page 2 stays; with none, currentIndex() is -1 and -1 <
    // -1 fails.
    if (m_paginas->currentIndex() < m_paginas->count() - 1)
        m_paginas->setCurrentIndex(m_paginas->currentIndex() + 1);
}

void TWizardPageControl::Voltar()
{
    if (m_paginas->currentIndex() > 0)
        m_paginas->setCurrentIndex(m_paginas->currentIndex() - 1);
}

void TWizardPageControl::IrParaPagina(int Indice)
{
    OcultarAbas();
    if (Indice >= 0 && Indice < m_paginas->count())
        m_paginas->setCurrentIndex(Indice);
}

} // namespace tavoren
