#pragma once
// Data-aware controls: edits, check boxes, lists, option groups and memos bound to one field of a data source.
// A control shows its field's value of the current record and follows scrolling and state changes; when the user
// starts changing it, it asks the data source to edit (refused when AutoEdit is off and the dataset browses: the
// change is undone) and writes its text into the field when left, or when the dataset posts.
//
//     auto* e = new TDBEdit(parent);
//     e->setObjectName("DBEdit1");
//     e->SetDataSource(&dm.DsConf);
//     e->SetDataField("confdirinst");
//
// The class names (TDBEdit, TDBCheckBox, TDBComboBox, TDBRadioGroup, TDBMemo) are what the screen routines test
// for (Enter as Tab, read-only instead of disabled). Everything runs on the user-interface thread.

#include "framework/data/DataSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

class QMimeData;
class QRadioButton;

namespace tavoren {

// The link of one control to one field: follows the data source's signals and calls the control back.
class TLigacaoCampo : public QObject {
    Q_OBJECT
public:
    explicit TLigacaoCampo(QWidget* controle);

    TDataSource* DataSource() const { return m_ds; }
    void SetDataSource(TDataSource* ds);
    QString DataField() const { return m_campo; }
    void SetDataField(const QString& nome);
    // The bound field of the open dataset, or nullptr.
    TField* Field() const;
    // The field may be changed now: the data source is (or was just put) in edit or insert state and neither
    // the field nor the control refuses changes.
    bool Editar();
    // The field accepts changes in the dataset's current state (no state change).
    bool Editavel() const;
    // Typing may change the field: it accepts changes now, or its browsing dataset is put in edit by the data
    // source at the first key (AutoEdit). No state change.
    bool AceitaEdicao() const;
    // Running the load callback (the control must not take its own changes for the user's).
    bool Carregando() const { return m_carregando; }

    std::function<void()> Carregar; // field -> control
    std::function<void()> Gravar;   // control -> field, when the control holds an unwritten change
    void CarregarAgora();

private:
    void Religar();
    QWidget* m_controle;
    QPointer<TDataSource> m_ds;
    QString m_campo;
    bool m_carregando = false;
    QList<QMetaObject::Connection> m_conexoes;
};

// What every data-aware control has: its link to one field, and the link's accessors.
class TControleLigado {
public:
    TLigacaoCampo& Ligacao() { return m_lig; }
    const TLigacaoCampo& Ligacao() const { return m_lig; }
    TDataSource* DataSource() const { return m_lig.DataSource(); }
    void SetDataSource(TDataSource* ds) { m_lig.SetDataSource(ds); }
    QString DataField() const { return m_lig.DataField(); }
    void SetDataField(const QString& campo) { m_lig.SetDataField(campo); }
    TField* Field() const { return m_lig.Field(); }

protected:
    explicit TControleLigado(QWidget* controle) : m_lig(controle) {}
    ~TControleLigado() = default;
    TControleLigado(const TControleLigado&) = delete;
    TControleLigado& operator=(const TControleLigado&) = delete;

    TLigacaoCampo m_lig;
};

// A text written into a read-only `Edit` by the program (a lookup's description, a field's value) shows its start: a
// box narrower than its text shows its first letters, never only its end. Once per edit; the screen's preparation,
// the lookups and the bound edits give it to theirs.
void MostrarInicioDoTexto(QLineEdit* Edit);
// The same for every line edit of `Tela` (a spin box's or a list's own edit left to place its cursor itself); the
// screen's preparation and every shown screen give it to theirs.
void MostrarInicioDosTextos(QWidget* Tela);
// A code box (a lookup's, whoever wires it: the screen builder for every declared lookup, TCriadorLookup, a side
// panel) is as wide as its longest code - `CodigoMaisLongo`: eight digits, or a text field's size in letters - so the
// descriptions beside it get the room; a width its screen gave it stays where it holds that code and is no more than
// twice as wide. Kept whenever the box is shown, its text is written or its record's state changes (a field bound
// later). `Numerico` tells, at each of those moments, whether its codes are numbers; no value: the box holds several
// codes (a multiple choice) and keeps its width. A later call replaces the earlier one's `Numerico`.
void ManterLarguraCodigo(QLineEdit* Codigo, std::function<std::optional<bool>()> Numerico);
// Whether `Codigo` keeps a code's width, and whether its codes are numbers now (no value when it does not, or holds
// several).
std::optional<bool> CodigoNumericoDaCaixa(const QLineEdit* Codigo);
QString CodigoMaisLongo(const QLineEdit* Codigo, bool Numerico);
int LarguraCodigo(const QLineEdit* Codigo, bool Numerico);
// A caption as a message names its field: without its accelerator's "&", its closing ":" and blanks ("&Cliente:"
// is "Cliente").
QString LegendaSemSinais(QString Legenda);

// A single-line edit of a field's text (the field's edit text; its size limits the length).
class TDBEdit : public QLineEdit, public TControleLigado {
    Q_OBJECT
    // The field's edit mask, which the typing follows (InstalarDespachoTeclado).
    Q_PROPERTY(QString Mascara READ Mascara)
public:
    explicit TDBEdit(QWidget* parent = nullptr);
    TDBEdit(TDataSource* dataSource, const QString& dataField, QWidget* parent = nullptr);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool v) { setReadOnly(v); }
    // Writes a pending change into the field (also done on leaving the edit and before a post).
    void GravarCampo();
    void UpdateRecord() { GravarCampo(); }
    // Shows the field again, dropping what was typed.
    void Reset() { m_lig.CarregarAgora(); }
    QString Mascara() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool m_modificado = false;
    bool m_recusado = false; // the field refused the text typed
    bool m_focado = false;
    bool m_gravando = false; // writing its own text into the field
};

// A check box: checked when the field holds ValueChecked; the user's click writes ValueChecked or
// ValueUnchecked. The toggled() signal also follows the data (what the screens' click handlers listen to).
class TDBCheckBox : public QCheckBox, public TControleLigado {
    Q_OBJECT
public:
    explicit TDBCheckBox(QWidget* parent = nullptr);
    QString ValueChecked = QStringLiteral("S");
    QString ValueUnchecked = QStringLiteral("N");
    bool ReadOnly = false;

protected:
    void nextCheckState() override;
};

// A drop-down list of Items; with Values, the field holds the value at the chosen item's position, otherwise the
// item's text. A field value that no item has shows no selection.
class TDBComboBox : public QComboBox, public TControleLigado {
    Q_OBJECT
public:
    explicit TDBComboBox(QWidget* parent = nullptr);
    void SetItems(const QStringList& itens, const QStringList& valores = {});
    QStringList Values() const { return m_valores; }
    // Chooses an item as the user does (writes the field when it may change).
    void Escolher(int indice);

private:
    void Carregar();
    QStringList m_valores;
};

// A group of option buttons, one per item; Values as in TDBComboBox. ItemIndex -1: none chosen.
class TDBRadioGroup : public QGroupBox, public TControleLigado {
    Q_OBJECT
public:
    explicit TDBRadioGroup(const QString& titulo = {}, QWidget* parent = nullptr);
    void SetItems(const QStringList& itens, const QStringList& valores = {});
    QStringList Values() const { return m_valores; }
    int ItemIndex() const;
    // Chooses an item as the user does (writes the field when it may change).
    void Escolher(int indice);
    QRadioButton* Botao(int indice) const { return m_botoes.value(indice); }
    // The items stand in that many columns, row by row (1 at first: one under the other).
    void DefinirColunas(int colunas);

private:
    void Carregar();
    void Marcar(int indice);
    void Dispor();
    QStringList m_valores;
    QList<QRadioButton*> m_botoes;
    int m_colunas = 1;
};

// A multi-line edit of a text field.
class TDBMemo : public QPlainTextEdit, public TControleLigado {
    Q_OBJECT
public:
    explicit TDBMemo(QWidget* parent = nullptr);
    void GravarCampo();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // Pasted and dropped text goes in as typed text (DigitarTextoColado).
    void insertFromMimeData(const QMimeData* source) override;
};

// Text pasted into `Edit` (keyboard, context menu, middle button) or dropped on it from elsewhere goes in as typed
// text (DigitarTextoColado): the data-aware edits and the grids' cell editors, so no paste stores what typing
// could not.
void ColarComoDigitado(QLineEdit* Edit);

// The class name without its namespace ("tavoren::TDBGrid" -> "TDBGrid"), and whether the object's class or one
// of its bases has that plain name.
QByteArray NomeClasseSimples(const QMetaObject* meta);
bool HerdaClasse(const QObject* objeto, const char* nomeSimples);

} // namespace tavoren
