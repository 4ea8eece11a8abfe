#include "UnGridPintor.h"

#include <QApplication>
#include <QPainter>

namespace tavoren {

TGridPintor::TGridPintor(TDBGrid* Grid, TDataSet* Query) : QObject(Grid), m_grid(Grid), m_query(Query)
{
    if (Grid->ColumnCount() > 0) {
        m_corFonte = Grid->Columns(0)->FontColor();
        m_cor = Grid->Columns(0)->Color();
    }
    m_desenhoTela = Grid->OnDrawColumnCell;
    Grid->OnDrawColumnCell = [this](TDBGrid& g, QPainter& c, const QRect& r, int row, int col, TColumn& coluna,
                                    bool sel) { PintarCelula(g, c, r, row, col, coluna, sel); };
    m_aposRolarTela = Query->AfterScroll;
    Query->AfterScroll = [this](TDataSet& d) { AposRolar(d); };
}

void TGridPintor::DefinirCampoGrupo(TField* Campo)
{
    if (!Campo)
        return;
    m_campoGrupo = Campo->FieldName();
    m_pintando = true;
}

void TGridPintor::AposRolar(TDataSet& DataSet)
{
    if (m_pintando)
        if (TField* f = DataSet.FindField(m_campoGrupo))
            m_grupoAtual = f->AsInteger();
    if (m_aposRolarTela)
        m_aposRolarTela(DataSet);
}

bool TGridPintor::LinhaDestacada(int Row) const
{
    if (!m_pintando || !m_grid || !m_grid->hasFocus() || m_grupoAtual <= 0 || !m_query->Active())
        return false;
    TField* f = m_query->FindField(m_campoGrupo);
    return f && m_query->RecordValue(Row, f->Index()).toInt() == m_grupoAtual;
}

void TGridPintor::PintarCelula(TDBGrid& Sender, QPainter& Canvas, const QRect& Rect, int Row, int DataCol,
                               TColumn& Column, bool Selected)
{
    TField* f = Column.Field();
    if (!f || !LinhaDestacada(Row)) {
        if (m_desenhoTela)
            m_desenhoTela(Sender, Canvas, Rect, Row, DataCol, Column, Selected);
        else
            Sender.DefaultDrawColumnCell(Canvas, Rect, Row, Column, Selected);
        return;
    }
    const QColor fundo = Selected ? QColor(0, 0, 128) : QColor(0, 128, 128);
    const QColor fonte = Selected ? QApplication::palette().color(QPalette::Base) : QColor(255, 255, 0);
    Canvas.fillRect(Rect, fundo);
    Canvas.setPen(fonte);
    QFont fn = Sender.font();
    fn.setBold(Column.FontBold());
    Canvas.setFont(fn);
    bool numerico = false;
    switch (f->DataType()) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
        numerico = true;
        break;
    default:
        break;
    }
    const QString texto = m_query->RecordDisplayText(Row, f->Index());
    if (numerico) {
        const int margem = Column.FontBold() ? 8 : 2;
        Canvas.drawText(Rect.adjusted(0, 0, -margem, 0), int(Qt::AlignRight | Qt::AlignVCenter), texto);
    } else {
        Canvas.drawText(Rect.adjusted(2, 0, 0, 0), int(Qt::AlignLeft | Qt::AlignVCenter), texto);
    }
}

} // namespace tavoren
