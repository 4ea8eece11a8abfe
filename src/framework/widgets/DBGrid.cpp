/*
 * Shows the records of a data source in a QTableView and lets the user move, edit and draw cells
 * in it. Changes come in through the data source's signals to DataSetMudou, which rebuilds the
 * default columns when needed, refreshes the model and puts the current cell on the dataset's
 * record. The other way, a cell the user moves to goes through currentChanged to SetRecNo, and a
 * typed value goes from the delegate's editor through setData to the field. m_sincronizando marks
 * the moves the grid makes itself, so that they are not taken for the user's. Model rows count
 * from 0 and RecNo from 1, so row 3 is record 4.
 */
#include "DBGrid.h"

#include "ControlesDados.h"
#include "EventosTela.h"
#include "framework/data/FormatoNumero.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

namespace tavoren {

namespace {


// Typing or double-clicking opens a cell's editor; merely arriving at a cell does not.
constexpr QAbstractItemView::EditTriggers kGatilhosEdicao =
    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
    | QAbstractItemView::SelectedClicked;

// Runs one of the grid's handlers the way every grid event does: a failure is shown (a silent abort is not) and
// reported back as false, so the caller can undo what it started.
template <typename F>
bool ExecutarEvento(QWidget* grid, F&& f)
{
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        // A failure already reported is not shown a second time, but still gives false, so the
        // caller undoes its step either way.
        if (!ExcecaoJaAvisada(e))
            TratarExcecaoAplicacao(grid, e);
        return false;
    }
}

// A pick list's cell takes only its items: a text is the item it starts (in any letter case), an empty text clears
// the cell, any other is refused before the record is touched.
QString ItemDaLista(const TColumn& Coluna, const QString& Texto)
{
    // With the items "Sim" and "Não", " s " gives "Sim" and "x" is refused. Where several items
    // start with the text, the first in the list is taken.
    const QString t = Texto.trimmed();
    if (t.isEmpty())
        return t;
    for (const QString& item : Coluna.PickList)
        if (item.startsWith(t, Qt::CaseInsensitive))
            return item;
    // Thrown inside setData's ExecutarEvento, which reports it and leaves the cell unwritten. The
    // texts go into one arg() call, so a "%2" typed by the user is not taken for a place marker.
    throw EDatabaseError(QStringLiteral("Value '%1' is not in the pick list of '%2'").arg(t, Coluna.FieldName),
                         QStringLiteral("\"%1\" não é um valor de %2: escolha %3.")
                             .arg(t, Coluna.TitleCaption(), Coluna.PickList.join(QStringLiteral(" ou "))));
}

// Gives a pick list's cells a drop-down list and the others Qt's own editor, and hands the drawing
// of cells that have a field to the grid. Loading and writing test the same two conditions, a
// QComboBox editor and a column with a PickList; when either fails, Qt's default handling does the
// work.
class TDelegadoGrade : public QStyledItemDelegate {
public:
    explicit TDelegadoGrade(TDBGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (const TColumn* c = coluna(index); c && !c->PickList.isEmpty()) {
            auto* lista = new QComboBox(parent);
            lista->addItems(c->PickList);
            // An item chosen (a click in the open list, its first letter typed) is written at once.
            auto* delegado = const_cast<TDelegadoGrade*>(this);
            // activated() comes only from the user's choice, so setEditorData's setCurrentIndex
            // does not write the record. The value is committed first, because closing the editor
            // gives up the widget that holds it.
            connect(lista, &QComboBox::activated, delegado, [delegado, lista] {
                emit delegado->commitData(lista);
                emit delegado->closeEditor(lista);
            });
            return lista;
        }
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* linha = qobject_cast<QLineEdit*>(editor))
            ColarComoDigitado(linha);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* lista = qobject_cast<QComboBox*>(editor);
        const TColumn* c = coluna(index);
        if (!lista || !c || c->PickList.isEmpty()) {
            QStyledItemDelegate::setEditorData(editor, index);
            return;
        }
        // The field's text is matched by its start, as ItemDaLista does: "S" selects "Sim". Every
        // string starts with an empty one, so without the isEmpty() test an empty field would
        // select the first item; it selects none instead.
        const QString valor = index.data(Qt::EditRole).toString().trimmed();
        int escolhido = -1;
        for (int i = 0; i < c->PickList.size() && escolhido < 0 && !valor.isEmpty(); ++i)
            if (c->PickList[i].startsWith(valor, Qt::CaseInsensitive))
                escolhido = i;
        lista->setCurrentIndex(escolhido);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* lista = qobject_cast<QComboBox*>(editor);
        const TColumn* c = coluna(index);
        if (!lista || !c || c->PickList.isEmpty()) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        // With nothing selected nothing is written: opening and leaving the list on a value it
        // does not know keeps that value in the field.
        if (lista->currentIndex() >= 0)
            model->setData(index, lista->currentText(), Qt::EditRole);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        TColumn* coluna = index.column() < m_grid->ColumnCount() ? m_grid->Columns(index.column()) : nullptr;
        if (!coluna || !coluna->Field()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // Only the current cell counts as selected, not its whole row.
        const bool selecionada = index == m_grid->currentIndex();
        // The same painter draws the following cells, so a pen, font or brush set by
        // OnDrawColumnCell must not outlive this one.
        painter->save();
        if (m_grid->OnDrawColumnCell)
            m_grid->OnDrawColumnCell(*m_grid, *painter, option.rect, index.row(), index.column(), *coluna,
                                     selecionada);
        else
            m_grid->DefaultDrawColumnCell(*painter, option.rect, index.row(), *coluna, selecionada);
        painter->restore();
    }

private:
    const TColumn* coluna(const QModelIndex& index) const
    {
        return index.isValid() && index.column() >= 0 && index.column() < m_grid->ColumnCount()
                   ? m_grid->Columns(index.column())
                   : nullptr;
    }
    TDBGrid* m_grid;
};

} // namespace

// ---- TColumn ---------------------------------------------------------------------------------------------------

TColumn::TColumn(TDBGrid* grid, const QString& fieldName) : QObject(grid), FieldName(fieldName), m_grid(grid) {}

// Found by searching the grid's list, so it stays right when columns are added or removed. Gives
// -1 for a column not in the list; the methods below test for it before they touch the header.
int TColumn::Index() const
{
    for (int i = 0; i < m_grid->ColumnCount(); ++i)
        if (m_grid->Columns(i) == this)
            return i;
    return -1;
}

// Looked up by name at each call instead of being kept, so a closed dataset gives nullptr and a
// reopened one its present field. Callers must test the result.
TField* TColumn::Field() const
{
    TDataSet* ds = m_grid->DataSet();
    return ds && ds->Active() ? ds->FindField(FieldName) : nullptr;
}

QString TColumn::TitleCaption() const
{
    // The flag, not the text, tells whether a title was set: SetTitleCaption with an empty text
    // gives a blank title, while an empty title passed to AdicionarColuna leaves the field's label
    // showing.
    if (m_titleSet)
        return m_title;
    if (TField* f = Field())
        return f->DisplayLabel();
    return FieldName;
}

void TColumn::SetTitleCaption(const QString& t)
{
    m_title = t;
    m_titleSet = true;
    const int i = Index();
    // Besides redrawing the title, this signal makes CaberTitulos widen the column when the new
    // title does not fit.
    if (i >= 0)
        emit m_grid->m_modelo->headerDataChanged(Qt::Horizontal, i, i);
}

int TColumn::Width() const
{
    const int i = Index();
    return i >= 0 ? m_grid->columnWidth(i) : 0;
}

void TColumn::SetWidth(int w)
{
    const int i = Index();
    // Widths of 0 or less are ignored; SetVisible is the way to hide a column. A width too small
    // for the title is raised again by CaberTitulo.
    if (i >= 0 && w > 0)
        m_grid->setColumnWidth(i, w);
}

bool TColumn::Visible() const
{
    const int i = Index();
    return i >= 0 && !m_grid->isColumnHidden(i);
}

void TColumn::SetVisible(bool v)
{
    const int i = Index();
    if (i >= 0)
        m_grid->setColumnHidden(i, !v);
}

void TColumn::SetColor(const QColor& c)
{
    m_color = c;
    // Colours and bold are read when a cell is painted, so repainting is enough and the model has
    // nothing to announce.
    m_grid->viewport()->update();
}

void TColumn::SetFontColor(const QColor& c)
{
    m_fontColor = c;
    m_grid->viewport()->update();
}

void TColumn::SetFontBold(bool b)
{
    m_fontBold = b;
    m_grid->viewport()->update();
}

// ---- TModeloDataSet --------------------------------------------------------------------------------------------

TModeloDataSet::TModeloDataSet(TDBGrid* grid) : QAbstractTableModel(grid), m_grid(grid) {}

// The counts are the ones last announced to the view, not the dataset's live ones. They may change
// only between beginResetModel and endResetModel, in Atualizar or ReiniciarColunas; otherwise the
// view would keep indexes to rows it was never told about.
int TModeloDataSet::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_linhas;
}

int TModeloDataSet::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_colunas;
}

QVariant TModeloDataSet::data(const QModelIndex& index, int role) const
{
    TDataSet* ds = m_grid->DataSet();
    // Until Atualizar runs, the view may still ask for rows or columns that the dataset or the
    // grid no longer has; those cells are empty.
    if (!ds || !ds->Active() || index.column() >= m_grid->ColumnCount() || index.row() >= ds->RecordCount())
        return {};
    TColumn* coluna = m_grid->Columns(index.column());
    TField* f = coluna->Field();
    if (!f)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        if (coluna->Dinheiro() && f->IsNumeric())
            return TextoDinheiro(ds->RecordDisplayText(index.row(), f->Index()));
        return ds->RecordDisplayText(index.row(), f->Index());
    case Qt::EditRole:
        // The field object holds the current record's value only, so its edit text can serve that
        // row alone. The other rows give their display text.
        if (index.row() == ds->RecNo() - 1)
            return f->Text();
        return ds->RecordDisplayText(index.row(), f->Index());
    case Qt::TextAlignmentRole:
        return int((f->IsNumeric() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // An empty QVariant leaves the choice to the view's palette.
        return coluna->Color().isValid() ? QVariant(coluna->Color()) : QVariant();
    case Qt::ForegroundRole:
        return coluna->FontColor().isValid() ? QVariant(coluna->FontColor()) : QVariant();
    case Qt::FontRole:
        if (coluna->FontBold()) {
            QFont fonte = m_grid->font();
            fonte.setBold(true);
            return fonte;
        }
        return {};
    default:
        return {};
    }
}

bool TModeloDataSet::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // An editor closed because the dataset moved elsewhere writes nothing (it would drag the dataset back).
    if (role != Qt::EditRole || !m_grid->DataSource() || m_grid->m_sincronizando)
        return false;
    TDataSet* ds = m_grid->DataSet();
    TField* f = index.column() < m_grid->ColumnCount() ? m_grid->Columns(index.column())->Field() : nullptr;
    if (!ds || !f)
        return false;
    const TColumn* coluna = m_grid->Columns(index.column());
    bool escrito = false;
    // A pick list's text is checked first, so a refused one neither moves the dataset nor starts
    // an edit. An exception in any step leaves escrito false, and the model reports the value as
    // not written.
    ExecutarEvento(m_grid, [&] {
        const QString texto = coluna->PickList.isEmpty() ? value.toString() : ItemDaLista(*coluna, value.toString());
        // Moved only when the row is another one: editing row 2 while RecNo is 3 stays where it
        // is.
        if (ds->RecNo() != index.row() + 1)
            ds->SetRecNo(index.row() + 1);
        if (!m_grid->DataSource()->Edit())
            return;
        // No dataChanged is emitted here; the refresh goes through DataSetMudou when the data
        // source signals the change.
        f->SetText(texto);
        escrito = true;
    });
    return escrito;
}

Qt::ItemFlags TModeloDataSet::flags(const QModelIndex& index) const
{
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_grid->ReadOnly() || index.column() >= m_grid->ColumnCount() || !m_grid->DataSource())
        return fl;
    TColumn* coluna = m_grid->Columns(index.column());
    TField* f = coluna->Field();
    if (!f || coluna->ReadOnly() || f->ReadOnly() || f->FieldKind() == TFieldKind::fkCalculated)
        return fl;
    // With AutoEdit off, a cell can be edited only while the dataset is already in an editing
    // state. AbrirListaCelula relies on this same flag.
    if (m_grid->DataSource()->AutoEdit || f->DataSet().IsEditing())
        fl |= Qt::ItemIsEditable;
    return fl;
}

QVariant TModeloDataSet::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_grid->ColumnCount())
        return m_grid->Columns(section)->TitleCaption();
    return QAbstractTableModel::headerData(section, orientation, role);
}

void TModeloDataSet::Atualizar(int Linha)
{
    TDataSet* ds = m_grid->DataSet();
    const int linhas = ds && ds->Active() ? ds->RecordCount() : 0;
    // A reset drops the view's current cell and closes open editors, so it is done only when a
    // count really changed. Other changes are announced as new data and leave both in place.
    if (linhas != m_linhas || m_colunas != m_grid->ColumnCount()) {
        beginResetModel();
        m_linhas = linhas;
        m_colunas = m_grid->ColumnCount();
        endResetModel();
        m_grid->AplicarLarguras();
        return;
    }
    if (m_colunas <= 0)
        return;
    // A value typed or set by code touches its own row: the titles and the other rows stay as drawn.
    if (Linha >= 0 && Linha < m_linhas) {
        emit dataChanged(index(Linha, 0), index(Linha, m_colunas - 1));
        return;
    }
    if (m_linhas > 0)
        emit dataChanged(index(0, 0), index(m_linhas - 1, m_colunas - 1));
    // The titles are announced too, because a column without its own title shows its field's
    // label, which depends on the dataset.
    emit headerDataChanged(Qt::Horizontal, 0, m_colunas - 1);
}

void TModeloDataSet::ReiniciarColunas()
{
    // Resets even when the counts are equal: three columns replaced by three others would look
    // unchanged to Atualizar, and the view would keep what belonged to the old ones.
    beginResetModel();
    TDataSet* ds = m_grid->DataSet();
    m_linhas = ds && ds->Active() ? ds->RecordCount() : 0;
    m_colunas = m_grid->ColumnCount();
    endResetModel();
}

// ---- TDBGrid ---------------------------------------------------------------------------------------------------

TDBGrid::TDBGrid(QWidget* parent) : QTableView(parent), m_modelo(new TModeloDataSet(this))
{
    setModel(m_modelo);
    setItemDelegate(new TDelegadoGrade(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(kGatilhosEdicao);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int i) { ClicarTitulo(i); });
    // Must come after setModel, because CaberTitulos connects to the model the table has at that
    // moment.
    CaberTitulos(this);
}

namespace {

// The room a cell leaves on each side of its text.
constexpr int kMargemCelula = 5;

// The widest text a date, time or date-and-time column shows, in its field's display form: every digit an '8'
// ("88/88/8888 88:88:88"); '' for a column of any other kind, or one whose field writes its own text.
QString DataMaisLarga(const QTableView* grade, int coluna)
{
    const auto* g = qobject_cast<const TDBGrid*>(grade);
    if (!g || coluna >= g->ColumnCount())
        return {};
    const TField* f = g->Columns(coluna)->Field();
    // A field with OnGetText writes a text whose length its format does not tell.
    if (!f || f->OnGetText)
        return {};
    QString forma = f->DisplayFormat();
    switch (f->DataType()) {
    case TFieldType::ftDate:
        if (forma.isEmpty())
            forma = QStringLiteral("dd/mm/yyyy");
        break;
    case TFieldType::ftTime:
        if (forma.isEmpty())
            forma = QStringLiteral("hh:nn:ss");
        break;
    case TFieldType::ftDateTime:
        if (forma.isEmpty())
            forma = QStringLiteral("dd/mm/yyyy hh:nn:ss");
        break;
    default:
        return {};
    }
    // Each format letter, in either case, stands for one digit and the separators stay: "dd/mm/yy"
    // is measured as "88/88/88".
    for (QChar& c : forma)
        if (QStringView(u"dmyhnsz").contains(c.toLower()))
            c = u'8';
    return forma;
}

// A column as wide as its title and, a date or time column, as its widest date or time at least; a width of 0 is a
// column kept out of sight.
void CaberTitulo(QTableView* grade, int coluna, int largura)
{
    const QAbstractItemModel* m = grade->model();
    if (!m || coluna < 0 || coluna >= m->columnCount() || largura <= 0 || grade->isColumnHidden(coluna))
        return;
    // The larger of the two needs wins: a title of 60 pixels and a date of 70 need 70 + 2 * 5 = 80
    // pixels.
    int precisa = grade->horizontalHeader()->sectionSizeHint(coluna);
    if (const QString data = DataMaisLarga(grade, coluna); !data.isEmpty())
        precisa = std::max(precisa, grade->fontMetrics().horizontalAdvance(data) + 2 * kMargemCelula);
    // setColumnWidth emits sectionResized, which calls this function again. The second call finds
    // the width equal to precisa and stops there.
    if (largura < precisa)
        grade->setColumnWidth(coluna, precisa);
}

void CaberTodos(QTableView* grade)
{
    if (grade->model())
        for (int i = 0; i < grade->model()->columnCount(); ++i)
            CaberTitulo(grade, i, grade->columnWidth(i));
}

} // namespace

void CaberTitulos(QTableView* Grade)
{
    static const char* const marca = "CabeTitulos";
    if (!Grade || Grade->property(marca).toBool())
        return;
    // Marks the table as already wired. A second call, such as CaberTitulosDe on a screen whose
    // grids did this in their constructor, would otherwise connect everything twice.
    Grade->setProperty(marca, true);
    // Reached as a grid only while it is one: a grid being destroyed resets its model from its QWidget part.
    QObject* objeto = Grade;
    const auto grade = [objeto] { return qobject_cast<QTableView*>(objeto); };
    QObject::connect(Grade->horizontalHeader(), &QHeaderView::sectionResized, Grade, [grade](int i, int, int largura) {
        if (QTableView* g = grade())
            CaberTitulo(g, i, largura);
    });
    QObject::connect(Grade->horizontalHeader(), &QHeaderView::sectionCountChanged, Grade, [grade] {
        if (QTableView* g = grade())
            CaberTodos(g);
    });
    // Title changes and resets are followed only for the model set now, so the table must have its
    // model before this call.
    if (QAbstractItemModel* m = Grade->model()) {
        QObject::connect(m, &QAbstractItemModel::headerDataChanged, Grade, [grade](Qt::Orientation o, int de, int ate) {
            if (QTableView* g = grade(); g && o == Qt::Horizontal)
                for (int i = de; i <= ate; ++i)
                    CaberTitulo(g, i, g->columnWidth(i));
        });
        QObject::connect(m, &QAbstractItemModel::modelReset, Grade, [grade] {
            if (QTableView* g = grade())
                CaberTodos(g);
        });
    }
    CaberTodos(Grade);
}

void CaberTitulosDe(QWidget* Tela)
{
    if (Tela)
        for (QTableView* g : Tela->findChildren<QTableView*>())
            CaberTitulos(g);
}

TDBGrid::~TDBGrid()
{
    // The signals are cut before the members go. Qt's own disconnection comes only in the QObject
    // destructor, when m_colunas and the other members DataSetMudou uses are already destroyed.
    for (const auto& c : m_conexoes)
        disconnect(c);
}

void TDBGrid::SetDataSource(TDataSource* ds)
{
    // The old source is let go first, so that it cannot refresh a grid that now shows another one.
    for (const auto& c : m_conexoes)
        disconnect(c);
    m_conexoes.clear();
    m_ds = ds;
    if (m_ds) {
        // A change that names its field refreshes only the current record's row; a state change,
        // or one with no field, refreshes the whole grid.
        m_conexoes << connect(m_ds, &TDataSource::dataChanged, this, [this](TField* f) { DataSetMudou(f); });
        m_conexoes << connect(m_ds, &TDataSource::stateChanged, this, [this] { DataSetMudou(); });
    }
    // Also run for a null source, which empties the grid.
    DataSetMudou();
}

TColumn* TDBGrid::AdicionarColuna(const QString& fieldName, const QString& title, int width)
{
    // The first declared column throws away the default ones, and pointers to those are no longer
    // valid. From then on neither DataSetMudou nor AplicarLarguras replaces or resizes the
    // columns, until LimparColunas.
    if (!m_declaradas) {
        m_colunas.clear();
        m_declaradas = true;
    }
    // The list owns the column although the grid is also its QObject parent: a column deleted by
    // the list takes itself off the parent's children, so it is not deleted twice.
    m_colunas.push_back(std::make_unique<TColumn>(this, fieldName));
    TColumn* c = m_colunas.back().get();
    // Set directly instead of by SetTitleCaption, which would announce a header section the model
    // does not count before ReiniciarColunas.
    if (!title.isEmpty()) {
        c->m_title = title;
        c->m_titleSet = true;
    }
    m_modelo->ReiniciarColunas();
    // The header has a section for the new column only after the reset above. That reset also
    // cleared the current cell, which SincronizarLinha puts back.
    if (width > 0)
        setColumnWidth(c->Index(), width);
    SincronizarLinha();
    return c;
}

void TDBGrid::LimparColunas()
{
    // Every TColumn pointer handed out before becomes invalid. With m_declaradas off, the
    // DataSetMudou call at the end makes the default columns at once if the dataset is open.
    m_colunas.clear();
    m_declaradas = false;
    m_dataSetColunas = nullptr;
    m_colunaAtual = 0;
    m_modelo->ReiniciarColunas();
    DataSetMudou();
}

TColumn* TDBGrid::ColumnByFieldName(const QString& fieldName) const
{
    for (const auto& c : m_colunas)
        if (c->FieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

TColumn* TDBGrid::SelectedColumn() const
{
    // Uses the remembered column, not the view's current cell, so a column stays selected while
    // there is no record to stand on.
    return m_colunaAtual >= 0 && m_colunaAtual < ColumnCount() ? Columns(m_colunaAtual) : nullptr;
}

TField* TDBGrid::SelectedField() const
{
    TColumn* c = SelectedColumn();
    return c ? c->Field() : nullptr;
}

void TDBGrid::SetSelectedIndex(int i)
{
    if (i < 0 || i >= ColumnCount())
        return;
    TDataSet* ds = DataSet();
    const int linha = ds && ds->Active() && !ds->IsEmpty() ? ds->RecNo() - 1 : -1;
    // Without a record there is no cell to go to: the column is only remembered, and
    // SincronizarLinha uses it once records appear. With a record, the move goes through
    // currentChanged and runs OnColExit and OnColEnter.
    if (linha < 0) {
        m_colunaAtual = i;
        return;
    }
    setCurrentIndex(m_modelo->index(linha, i));
}

void TDBGrid::SetReadOnly(bool v)
{
    m_readOnly = v;
    setEditTriggers(v ? QAbstractItemView::NoEditTriggers : kGatilhosEdicao);
}

bool TDBGrid::AbrirListaCelula()
{
    const QModelIndex i = currentIndex();
    const TColumn* c = SelectedColumn();
    if (!i.isValid() || !c || c->PickList.isEmpty() || !(m_modelo->flags(i) & Qt::ItemIsEditable))
        return false;
    edit(i);
    // edit() has just created the editor through the delegate, and indexWidget gives an open
    // editor of the cell. Any editor that is not a drop-down list gives nullptr.
    QComboBox* lista = ListaCelula();
    if (!lista)
        return false;
    lista->showPopup();
    return true;
}

QComboBox* TDBGrid::ListaCelula() const
{
    return qobject_cast<QComboBox*>(indexWidget(currentIndex()));
}

void TDBGrid::ClicarTitulo(int coluna)
{
    if (coluna < 0 || coluna >= ColumnCount() || !OnTitleClick)
        return;
    ExecutarEvento(this, [&] { OnTitleClick(*this, *Columns(coluna)); });
}

// Each colour is taken from the argument if valid, then from the column, then from the palette, so
// an OnDrawColumnCell handler can call this and pass only what it changes. Negrito can add bold
// but not remove the column's own.
void TDBGrid::DefaultDrawColumnCell(QPainter& Canvas, const QRect& Rect, int Row, TColumn& Column, bool Selected,
                                    const QColor& CorFonte, bool Negrito, const QColor& CorFundo)
{
    TDataSet* ds = DataSet();
    TField* f = Column.Field();
    if (!ds || !f)
        return;
    const QPalette& pal = palette();
    QColor fundo = CorFundo.isValid() ? CorFundo : Column.Color().isValid() ? Column.Color() : pal.color(QPalette::Base);
    QColor fonte = CorFonte.isValid()           ? CorFonte
                   : Column.FontColor().isValid() ? Column.FontColor()
                                                  : pal.color(QPalette::Text);
    // The highlight replaces even the colours passed in, and shows only while the grid has the
    // focus.
    if (Selected && hasFocus()) {
        fundo = pal.color(QPalette::Highlight);
        fonte = pal.color(QPalette::HighlightedText);
    }
    Canvas.fillRect(Rect, fundo);
    QFont fn = font();
    fn.setBold(Column.FontBold() || Negrito);
    Canvas.setFont(fn);
    Canvas.setPen(fonte);
    // What the model shows: a money column as money, whatever its field's own format.
    const QString texto = m_modelo->index(Row, Column.Index()).data(Qt::DisplayRole).toString();
    const QRect area = Rect.adjusted(2, 0, -2, 0);
    Canvas.drawText(area, int((f->IsNumeric() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter), texto);
}

void TDBGrid::ColunasPadrao()
{
    TDataSet* ds = DataSet();
    m_colunas.clear();
    if (ds && ds->Active()) {
        for (int i = 0; i < ds->FieldCount(); ++i)
            if (ds->Fields(i).Visible())
                m_colunas.push_back(std::make_unique<TColumn>(this, ds->Fields(i).FieldName()));
    }
    // Remembered so that DataSetMudou rebuilds the columns when another dataset comes, and not at
    // each change of this one.
    m_dataSetColunas = ds;
    m_modelo->ReiniciarColunas();
    AplicarLarguras();
}

void TDBGrid::AplicarLarguras()
{
    if (m_declaradas)
        return;
    const int largura = fontMetrics().averageCharWidth();
    for (int i = 0; i < ColumnCount(); ++i)
        if (TField* f = Columns(i)->Field()) {
            // The longer of the field's width and its label counts, between 4 and 40 characters.
            // With 7 pixels a character, a width of 10 and a label of 14 give 14 * 7 + 8 = 106
            // pixels; 60 characters are cut to 40 and give 288.
            const int chars = std::max<int>(f->DisplayWidth(), f->DisplayLabel().size());
            setColumnWidth(i, std::clamp(chars, 4, 40) * largura + 8);
        }
}

void TDBGrid::DataSetMudou(const TField* Campo)
{
    TDataSet* ds = DataSet();
    const bool aberto = ds && ds->Active();
    // Counts each change from closed to open, not each signal. m_ativoVisto must be updated before
    // the early return below, or the same opening would be counted again.
    if (aberto && !m_ativoVisto)
        ++m_aberturas;
    m_ativoVisto = aberto;
    // One field's change concerns the current record, so only its row is redrawn. Atualizar still
    // resets the model if the number of records changed as well.
    if (Campo && ds && ds->Active() && !ds->IsEmpty() && !m_colunas.empty()) {
        m_modelo->Atualizar(ds->RecNo() - 1);
        SincronizarLinha();
        return;
    }
    if (!m_declaradas) {
        const bool ativo = ds && ds->Active();
        // Closing forgets the dataset but keeps the columns on show. The next opening then differs
        // from m_dataSetColunas and builds them anew, even for the same dataset, whose fields may
        // be others by then.
        if (ativo && (m_dataSetColunas != ds || m_colunas.empty()))
            ColunasPadrao();
        else if (!ativo && m_dataSetColunas)
            m_dataSetColunas = nullptr; // default columns come again from the next open
    }
    m_modelo->Atualizar();
    SincronizarLinha();
}

void TDBGrid::DefinirTextoVazio(const QString& Texto)
{
    if (m_textoVazio == Texto)
        return;
    m_textoVazio = Texto;
    viewport()->update();
}

QString TDBGrid::TextoVazio() const
{
    const TDataSet* ds = DataSet();
    // A closed dataset shows no text: the message is only for one that is open and has no records.
    return ds && ds->Active() && ds->IsEmpty() ? m_textoVazio : QString();
}

void TDBGrid::paintEvent(QPaintEvent* e)
{
    // The table is painted first, so that the message lies over its background.
    QTableView::paintEvent(e);
    const QString texto = TextoVazio();
    if (texto.isEmpty())
        return;
    QPainter p(viewport());
    p.setPen(palette().color(QPalette::PlaceholderText));
    p.drawText(viewport()->rect().adjusted(12, 12, -12, -12), int(Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap),
               texto);
}

void TDBGrid::SincronizarLinha()
{
    TDataSet* ds = DataSet();
    if (m_sincronizando || !ds || !ds->Active() || ds->IsEmpty() || ColumnCount() == 0)
        return;
    // The remembered column is limited to the existing ones: column 5 in a grid now left with 3
    // becomes column 2.
    const QModelIndex alvo = m_modelo->index(ds->RecNo() - 1, std::clamp(m_colunaAtual, 0, ColumnCount() - 1));
    if (currentIndex() == alvo)
        return;
    // While this is on, currentChanged only notes the column, without moving the dataset or
    // running handlers, and setData refuses the text of an editor that this move closes.
    m_sincronizando = true;
    selectionModel()->setCurrentIndex(alvo, QItemSelectionModel::ClearAndSelect);
    m_sincronizando = false;
}

void TDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (m_sincronizando || !current.isValid()) {
        if (current.isValid())
            m_colunaAtual = current.column();
        QTableView::currentChanged(current, previous);
        return;
    }
    // Undoes a refused move. It returns to the record the dataset really stands on, which may not
    // be the previous row, and to m_colunaAtual, which still holds the old column because it is
    // set only after both steps succeed.
    auto voltar = [this, &previous] {
        m_sincronizando = true;
        QModelIndex destino = previous;
        if (TDataSet* ds = DataSet(); ds && ds->Active() && !ds->IsEmpty())
            destino = m_modelo->index(ds->RecNo() - 1, m_colunaAtual);
        selectionModel()->setCurrentIndex(destino, QItemSelectionModel::ClearAndSelect);
        m_sincronizando = false;
    };
    const bool mudouColuna = current.column() != m_colunaAtual;
    // OnColExit runs before the record and m_colunaAtual change, so the handler still sees the
    // cell being left, and its failure keeps the user there.
    if (mudouColuna && OnColExit && !ExecutarEvento(this, [&] { OnColExit(*this); })) {
        voltar();
        return;
    }
    // SetRecNo is called only when the row differs, so moving sideways along a record does not
    // touch the dataset's position.
    if (TDataSet* ds = DataSet(); ds && ds->Active() && current.row() != ds->RecNo() - 1
        && !ExecutarEvento(this, [&] { ds->SetRecNo(current.row() + 1); })) {
        voltar();
        return;
    }
    m_colunaAtual = current.column();
    QTableView::currentChanged(current, previous);
    // By now the move is complete: a failure in OnColEnter is shown but does not take the user
    // back.
    if (mudouColuna && OnColEnter)
        ExecutarEvento(this, [&] { OnColEnter(*this); });
}

void TDBGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (!OnDblClick) {
        QTableView::mouseDoubleClickEvent(e);
        return;
    }
    // The cell under the mouse becomes current first, so the handler works on the record that was
    // clicked. A double click below the last row still runs it, on the current record. The base
    // class is not called, so no editor opens.
    const QModelIndex i = indexAt(e->position().toPoint());
    if (i.isValid() && i != currentIndex())
        setCurrentIndex(i);
    ExecutarEvento(this, [&] { OnDblClick(*this); });
}

void TDBGrid::focusOutEvent(QFocusEvent* e)
{
    QTableView::focusOutEvent(e);
    // DefaultDrawColumnCell highlights by focus, so the current cell must be drawn again when the
    // focus leaves.
    viewport()->update();
}

// Makes the named columns editable and every other one read-only, so an empty list locks them all.
// It works on the columns present now; those added or rebuilt later need another call.
void DefinirColunasEditaveis(TDBGrid& Grade, std::span<const char* const> Campos, const QColor& Cor)
{
    for (int c = 0; c < Grade.ColumnCount(); ++c) {
        TColumn* coluna = Grade.Columns(c);
        bool editavel = false;
        // Names must match in letter case too, unlike in ColumnByFieldName.
        for (const char* nome : Campos)
            editavel = editavel || coluna->FieldName == QLatin1String(nome);
        coluna->SetReadOnly(!editavel);
        if (editavel && Cor.isValid())
            coluna->SetColor(Cor);
    }
}

} // namespace tavoren
