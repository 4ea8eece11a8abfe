#pragma once
// The data grid: a table view over a data source's dataset. One row per visible record, one column per TColumn
// (the dataset's visible fields when no columns are declared). The grid's current row is the dataset's current
// record both ways; typing into a cell edits the record through the data source (AutoEdit) and writes the field's
// text; moving to another row posts it, as the dataset's navigation does.
//
//     auto* g = new TDBGrid(parent);
//     g->setObjectName("DBGridEsi");
//     g->SetDataSource(&dm.DsEsi);
//     g->AdicionarColuna("esiserv", "Serviço", 60);
//
// Classic single handlers (OnColEnter, OnColExit, OnDblClick, OnTitleClick, OnDrawColumnCell) are std::function
// members; the key handlers are the control's (TEventosControle). Helpers that attach to a grid take a handler
// only when it is empty. An OnColExit that throws (EAbort) keeps the grid on the column it was leaving.

#include "framework/data/DataSet.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>
#include <QStringList>

#include <memory>
#include <span>
#include <vector>

class QComboBox;

namespace tavoren {

// A grid's column is never narrower than its title: set narrower (by its declaration, the screen or the clerk), or
// titled anew, it takes the title's width (QHeaderView::sectionSizeHint). Once per grid; every TDBGrid has it, and
// the screen builder and every shown screen give it to their other grids.
void CaberTitulos(QTableView* Grade);
// The same for every grid of `Tela`.
void CaberTitulosDe(QWidget* Tela);

class TDBGrid;

// One column of a grid: the field it shows and its look. A column is what DestacarCorCampo colours.
class TColumn : public QObject {
    Q_OBJECT
public:
    TColumn(TDBGrid* grid, const QString& fieldName);

    TDBGrid* Grid() const { return m_grid; }
    int Index() const;
    QString FieldName;
    // The field in the grid's open dataset, or nullptr.
    TField* Field() const;

    QString TitleCaption() const; // the title, or the field's display label
    void SetTitleCaption(const QString& t);
    int Width() const;
    void SetWidth(int w);
    bool Visible() const;
    void SetVisible(bool v);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool v) { m_readOnly = v; }
    // Invalid colours: the grid's own.
    QColor Color() const { return m_color; }
    void SetColor(const QColor& c);
    QColor FontColor() const { return m_fontColor; }
    void SetFontColor(const QColor& c);
    bool FontBold() const { return m_fontBold; }
    void SetFontBold(bool b);
    // A money column shows a number as "1.234,50", whatever its field's own format.
    bool Dinheiro() const { return m_dinheiro; }
    void SetDinheiro(bool v) { m_dinheiro = v; }
    // A pick list: the cell is edited by choosing one of these texts, which is written to the field as it stands
    // (a field shorter than the text keeps its start: "C - Comercial" stores "C"); the stored value shows the item
    // it starts. Nothing else is taken: a typed or pasted text is the item it starts, any other refused.
    QStringList PickList;

private:
    friend class TDBGrid;
    TDBGrid* m_grid;
    QString m_title;
    bool m_titleSet = false;
    bool m_readOnly = false;
    QColor m_color, m_fontColor;
    bool m_fontBold = false;
    bool m_dinheiro = false;
};

// The table model of a grid (rows: the dataset's visible records; columns: the grid's columns).
class TModeloDataSet : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TModeloDataSet(TDBGrid* grid);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The dataset changed: rows added or removed (reset) or values (repaint); `Linha` >= 0: only that row's values.
    void Atualizar(int Linha = -1);
    void ReiniciarColunas();

private:
    TDBGrid* m_grid;
    int m_linhas = 0;
    int m_colunas = 0;
};

// The cell drawing handler: draws the whole cell (background and text) of `Row` (0-based among the visible records)
// and grid column `DataCol`. `Selected`: the grid's current cell. Not set: the grid draws.
using TDrawColumnCellEvent = std::function<void(TDBGrid& Sender, QPainter& Canvas, const QRect& Rect, int Row,
                                                int DataCol, TColumn& Column, bool Selected)>;

class TDBGrid : public QTableView {
    Q_OBJECT
public:
    explicit TDBGrid(QWidget* parent = nullptr);
    explicit TDBGrid(TDataSource* dataSource, QWidget* parent = nullptr) : TDBGrid(parent) { SetDataSource(dataSource); }
    ~TDBGrid() override;
    // Shows the dataset again (after its records or the columns changed).
    void Atualizar() { DataSetMudou(); }

    TDataSource* DataSource() const { return m_ds; }
    void SetDataSource(TDataSource* ds);
    TDataSet* DataSet() const { return m_ds ? m_ds->DataSet() : nullptr; }

    // ---- columns
    TColumn* AdicionarColuna(const QString& fieldName, const QString& title = {}, int width = 0);
    int ColumnCount() const { return int(m_colunas.size()); }
    TColumn* Columns(int i) const { return m_colunas.at(size_t(i)).get(); }
    TColumn* ColumnByFieldName(const QString& fieldName) const;
    // Declared columns are kept; without any, one column per visible field is made when the dataset opens.
    bool ColunasDeclaradas() const { return m_declaradas; }
    void LimparColunas();
    // The column that holds the current cell, and the field it shows.
    int SelectedIndex() const { return m_colunaAtual; }
    void SetSelectedIndex(int i);
    TColumn* SelectedColumn() const;
    TField* SelectedField() const;

    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool v);

    // The default drawing of a cell (what OnDrawColumnCell replaces).
    // `CorFonte`, when valid, writes the text in that colour (a row coloured by its values), the selected cell of a
    // focused grid excepted.
    // `Negrito`: the row's text in bold (a row marked by its values, such as an unread message).
    // `CorFundo`, when valid, fills the cell with that colour instead of the column's (striped rows), the selected
    // cell of a focused grid excepted.
    void DefaultDrawColumnCell(QPainter& Canvas, const QRect& Rect, int Row, TColumn& Column, bool Selected,
                               const QColor& CorFonte = {}, bool Negrito = false, const QColor& CorFundo = {});

    // ---- handlers
    std::function<void(TDBGrid& Sender)> OnColEnter;
    std::function<void(TDBGrid& Sender)> OnColExit;
    std::function<void(TDBGrid& Sender)> OnDblClick;
    std::function<void(TDBGrid& Sender, TColumn& Column)> OnTitleClick;
    TDrawColumnCellEvent OnDrawColumnCell;

    // Clicks a column's title as the user does (tests).
    void ClicarTitulo(int coluna);
    // What the list says while its dataset is open without rows - what a selection looked for (the screen builder
    // sets it after a click that opened the list, TConstrutorTela) -, drawn over its empty rows; '' says nothing.
    void DefinirTextoVazio(const QString& Texto);
    // The text drawn now: '' unless the dataset is open and has no row.
    QString TextoVazio() const;
    // How many times the grid saw its dataset open (a close and an open again counts).
    quint64 Aberturas() const { return m_aberturas; }

    // Opens the current cell's pick list, as F2 and Alt+Down do: false when the cell has none or takes no edit.
    bool AbrirListaCelula();
    // The current cell's pick list while it is being edited, or nullptr.
    QComboBox* ListaCelula() const;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    friend class TModeloDataSet;
    friend class TColumn;
    // `Campo`: one field of the current record changed (its row alone is repainted).
    void DataSetMudou(const TField* Campo = nullptr);
    void SincronizarLinha();
    void ColunasPadrao();
    void AplicarLarguras();

    QPointer<TDataSource> m_ds;
    std::vector<std::unique_ptr<TColumn>> m_colunas;
    TModeloDataSet* m_modelo;
    QList<QMetaObject::Connection> m_conexoes;
    bool m_declaradas = false;
    bool m_readOnly = false;
    bool m_sincronizando = false;
    int m_colunaAtual = 0;
    TDataSet* m_dataSetColunas = nullptr; // the dataset whose fields made the default columns
    QString m_textoVazio;
    bool m_ativoVisto = false; // the dataset was open when last seen
    quint64 m_aberturas = 0;
};

// The lists whose clerk corrects some cells: the columns of those fields editable (painted `Cor` when valid, white
// say), every other column read only.
void DefinirColunasEditaveis(TDBGrid& Grade, std::span<const char* const> Campos, const QColor& Cor = QColor());

} // namespace tavoren
