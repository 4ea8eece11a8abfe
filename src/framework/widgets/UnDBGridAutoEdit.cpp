/*
 * Turns editing on and off by setting the data source's AutoEdit and each column's flag and colour
 * together. The columns are recorded once, in the constructor, so they must exist by then.
 */
#include "UnDBGridAutoEdit.h"

#include "DBGrid.h"

#include <QApplication>

namespace tavoren {

TDBGridAutoEdit::TDBGridAutoEdit(TDBGrid* Grid) : QObject(Grid), m_grid(Grid)
{
    GuardarColunas();
}

void TDBGridAutoEdit::GuardarColunas()
{
    m_colunas.clear();
    for (int i = 0; i < m_grid->ColumnCount(); ++i)
        m_colunas.append({i, m_grid->Columns(i)->ReadOnly(), m_grid->Columns(i)->Color()});
}

void TDBGridAutoEdit::PermitirEdicao(bool Habilitar)
{
    if (!m_grid)
        return;
    if (TDataSource* ds = m_grid->DataSource())
        ds->AutoEdit = Habilitar;
    const QColor info = QApplication::palette().color(QPalette::ToolTipBase);
    for (const TInfoColuna& c : m_colunas) {
        if (c.Indice >= m_grid->ColumnCount())
            continue;
        TColumn* coluna = m_grid->Columns(c.Indice);
        // A column that was read-only when recorded stays so even with editing enabled.
        coluna->SetReadOnly(!Habilitar || c.ReadOnly);
        coluna->SetColor(Habilitar ? c.Cor : info);
    }
}

} // namespace tavoren
