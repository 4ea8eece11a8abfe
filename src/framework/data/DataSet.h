#pragma once
// The dataset layer: fields, datasets with states, navigation, events and cached updates, queries on `dbkuo`,
// update objects and data sources. The classic data-access vocabulary is kept (Open, Post, FieldByName,
// AfterScroll, ApplyUpdates ...), so screens read like their descriptions. See docs/dataset.md.
//
//   TUpdateSQL USDepE{TUpdateSQL::Table("depe", {"depecod"})};
//   TQuery QueryDepE{"select * from depe where depecod = :0",
//                    {TFieldDef("depecod").DisplayLabel("Código").DisplayFormat("0000"),
//                     TFieldDef("depedes").DisplayLabel("Descrição").Size(40).Required()},
//                    &USDepE};
//   TDataSource DsDepE{&QueryDepE, false};
//   ...
//   QueryDepE.Open(codigo);
//   QueryDepE.Edit(); QueryDepE["depedes"].SetAsString("VENDAS"); QueryDepE.Post();
//
// Everything runs on the user-interface thread.

#include "DadosTela.h"
#include "Database.h"
#include "Decimal.h"
#include "FormatoNumero.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <functional>
#include <optional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace tavoren {

class TDataSet;
class TDataSource;
class TField;
class TUpdateSQL;
struct TRegistro;

enum class TFieldType {
    ftUnknown,  // a server type the layer does not map: read as text, NULL reads as an empty variant
    ftString,   // varchar
    ftFixedChar, // char(n); trailing blanks are dropped on reading
    ftMemo,     // text
    ftSmallint,
    ftInteger,
    ftLargeint,
    ftFloat,    // real, double precision, numeric
    ftCurrency,
    ftBoolean,
    ftDate,
    ftTime,
    ftDateTime, // timestamp; timestamptz is read as the wall-clock time of the session
    ftBlob,     // bytea
};

// Field types read as text (an unmapped server type too) and as numbers (whole or fractional).
bool TipoCampoTexto(TFieldType t);
bool TipoCampoNumerico(TFieldType t);
// Variants holding a whole number (any integer width; chars count as numbers), and any number (floats too).
bool VarianteInteira(const QVariant& v);
bool VarianteNumerica(const QVariant& v);
// True for null, 0, '', and the empty dates 01/01/1500 and 30/12/1899 (midnight).
bool VarianteVazia(const QVariant& valor);

enum class TFieldKind {
    fkData,         // a column of the result
    fkCalculated,   // cleared and filled by OnCalcFields for each row
    fkInternalCalc, // kept with the row; OnCalcFields may fill it; screens write marks into it ("check" = 'X')
};

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields };
enum class TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum class TUpdateKind { ukModify, ukInsert, ukDelete };

enum TLocateOption : int { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = int;
enum TFilterOption : int { foCaseInsensitive = 1, foNoPartialCompare = 2 };
using TFilterOptions = int;

// The empty value of a type in the query routines: '' texts, 0 numbers, False, 01/01/1500, 00:00:00,
// 01/01/1500 00:00; an empty variant for ftUnknown.
QVariant ValorVazio(TFieldType tipo);
QDate DataVazia();          // 01/01/1500
QDateTime DataHoraVazia();  // 01/01/1500 00:00

// ---- field declarations -------------------------------------------------------------------------------------

// One field of a dataset, declared in a few words. Data fields take their type and size from the result when
// none is given; calculated fields must say theirs.
class TFieldDef {
public:
    TFieldDef(const char* name) : m_name(QString::fromUtf8(name)) {}
    TFieldDef(const QString& name) : m_name(name) {}

    const QString& FieldName() const { return m_name; }
    const QString& Label() const { return m_label; }
    bool IsRequired() const { return m_required; }
    const QString& DisplayFormat() const { return m_displayFormat; }

    TFieldDef& DisplayLabel(const QString& v) { m_label = v; return *this; }
    TFieldDef& DisplayFormat(const QString& v) { m_displayFormat = v; return *this; }
    TFieldDef& EditFormat(const QString& v) { m_editFormat = v; return *this; }
    TFieldDef& Format(const QString& v) { m_displayFormat = v; m_editFormat = v; return *this; } // both
    // Money: shown as "1.234,50" (FormatoDinheiro, FormatoNumero.h, for a unit value's places), typed as the clerk
    // types it.
    TFieldDef& Money(int casas = 2, int ate = 0) { m_displayFormat = FormatoDinheiro(casas, ate); return *this; }
    TFieldDef& EditMask(const QString& v) { m_editMask = v; return *this; }
    TFieldDef& Size(int v) { m_size = v; return *this; }
    TFieldDef& Required(bool v = true) { m_required = v; return *this; }
    TFieldDef& ReadOnly(bool v = true) { m_readOnly = v; return *this; }
    TFieldDef& Visible(bool v) { m_visible = v; return *this; }
    TFieldDef& DisplayWidth(int v) { m_displayWidth = v; return *this; }
    TFieldDef& Tag(int v) { m_tag = v; return *this; }
    TFieldDef& FixedChar(bool v = true) { m_fixedChar = v; return *this; }
    TFieldDef& DataType(TFieldType v) { m_type = v; return *this; }
    // Left out of the statements that TUpdateSQL::Table generates (joined descriptions, keys the server makes).
    TFieldDef& NoUpdate() { m_inUpdate = false; return *this; }
    TFieldDef& Calculated(TFieldType type, int size = 0) { m_kind = TFieldKind::fkCalculated; m_type = type; m_size = size; return *this; }
    TFieldDef& InternalCalc(TFieldType type, int size = 0) { m_kind = TFieldKind::fkInternalCalc; m_type = type; m_size = size; return *this; }

private:
    friend class TField;
    friend class TDataSet;
    QString m_name, m_label, m_displayFormat, m_editFormat, m_editMask;
    int m_size = -1, m_displayWidth = 0, m_tag = 0;
    bool m_required = false, m_readOnly = false, m_visible = true, m_fixedChar = false, m_inUpdate = true;
    TFieldType m_type = TFieldType::ftUnknown; // ftUnknown: from the result
    TFieldKind m_kind = TFieldKind::fkData;
};

// ---- fields ---------------------------------------------------------------------------------------------------

class TField {
public:
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    TDataSet& DataSet() const { return *m_dataSet; }
    const QString& FieldName() const { return m_name; }
    int Index() const { return m_index; }
    TFieldType DataType() const { return m_type; }
    TFieldKind FieldKind() const { return m_kind; }
    bool Calculated() const { return m_kind != TFieldKind::fkData; }
    bool IsBlob() const { return m_type == TFieldType::ftMemo || m_type == TFieldType::ftBlob; }
    bool IsText() const; // string, fixed char, memo
    bool IsNumeric() const { return TipoCampoNumerico(m_type); }

    // Properties (settable at any time; screens change them by state).
    QString DisplayLabel() const { return m_label.isEmpty() ? m_name : m_label; }
    void SetDisplayLabel(const QString& v) { m_label = v; }
    QString DisplayName() const { return DisplayLabel(); }
    QString DisplayFormat() const { return m_displayFormat; }
    void SetDisplayFormat(const QString& v) { m_displayFormat = v; }
    QString EditFormat() const { return m_editFormat; }
    void SetEditFormat(const QString& v) { m_editFormat = v; }
    QString EditMask() const { return m_editMask; }
    void SetEditMask(const QString& v);
    int Size() const { return m_size; }
    void SetSize(int v) { m_size = v; }
    bool Required() const { return m_required; }
    void SetRequired(bool v) { m_required = v; }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool v);
    bool Visible() const { return m_visible; }
    void SetVisible(bool v) { m_visible = v; }
    int DisplayWidth() const;
    void SetDisplayWidth(int v) { m_displayWidth = v; }
    int Tag() const { return m_tag; }
    void SetTag(int v) { m_tag = v; }
    bool FixedChar() const { return m_fixedChar; }
    // Decimal places of the numeric(p, s) column the field reads (s); -1 when the column has no fixed scale.
    int Casas() const { return m_casas; }
    bool InUpdate() const { return m_inUpdate; }
    void SetInUpdate(bool v) { m_inUpdate = v; }

    // Values of the active record (the record being calculated inside OnCalcFields). Reading never throws: a
    // NULL reads as '' / 0 / false / an invalid date. Writing needs edit or insert state (calculated fields:
    // any state of an open dataset), refuses read-only fields, converts the value to the field's type (a text
    // that is no number or date throws EDatabaseError "'x' is not a valid integer value", "... floating point
    // value", "... date"), cuts texts to Size, then runs OnValidate (which may throw to refuse the value) and
    // OnChange.
    QVariant Value() const;
    void SetValue(const QVariant& v);
    QVariant OldValue() const; // the value as read from the database (NULL for an inserted record)
    // False when no change of the record wrote the field since it was read: its OldValue is its Value then, and a walk
    // that looks for what changed need not compare the two (true for an inserted record, and for a calculated field
    // of a changed one).
    bool Alterado() const;
    bool IsNull() const;
    void Clear() { SetValue(QVariant()); }

    QString AsString() const;
    void SetAsString(const QString& v);
    int AsInteger() const;
    void SetAsInteger(int v);
    qint64 AsLargeInt() const;
    void SetAsLargeInt(qint64 v);
    double AsFloat() const;
    void SetAsFloat(double v);
    double AsCurrency() const { return AsFloat(); }
    void SetAsCurrency(double v) { SetAsFloat(v); }
    // The value as an exact decimal of four places: a numeric column held as a double reads back as the decimal
    // the server sent (its shortest text, exact up to 15 digits), so amounts pass through a field unchanged.
    // NULL reads 0; a text that is no number throws as AsFloat.
    TDecimal AsDecimal() const;
    void SetAsDecimal(TDecimal v);
    bool AsBoolean() const;
    void SetAsBoolean(bool v);
    QDateTime AsDateTime() const; // invalid when NULL
    void SetAsDateTime(const QDateTime& v); // an invalid date-time stores NULL
    QDate AsDate() const;
    void SetAsDate(const QDate& v);
    QTime AsTime() const;
    QVariant AsVariant() const { return Value(); }

    // Text for display (DisplayFormat) and for editing (EditFormat, else DisplayFormat); OnGetText decides
    // when set. SetText is what a control writes: OnSetText when set, otherwise '' stores NULL for non-text
    // fields and any other text is converted as SetAsString.
    QString DisplayText() const;
    QString Text() const;
    void SetText(const QString& v);
    // A text field named for a CNPJ or CPF without a display format of its own: its display text is the number
    // punctuated, its edit text the digits as stored (TextoDocumento.h).
    bool Documento() const { return m_documento && m_displayFormat.isEmpty() && IsText(); }

    // The control bound to the field (set by the control binding); FocusControl focuses it when it is enabled.
    // Reached through its "enabled" property and "setFocus" slot only, so datasets need no widget library.
    void SetFocusWidget(QObject* w) { m_focusWidget = w; }
    QObject* FocusWidget() const { return m_focusWidget; }
    void FocusControl();

    std::function<void(TField& Sender)> OnValidate;
    std::function<void(TField& Sender)> OnChange;
    std::function<void(TField& Sender, QString& Text, bool DisplayText)> OnGetText;
    std::function<void(TField& Sender, const QString& Text)> OnSetText;

private:
    friend class TDataSet;
    friend class TQuery;
    TField(TDataSet* ds, const TFieldDef& def, int index);
    QString FormatarTexto(const QString& formato) const;
    QVariant Converter(const QVariant& v) const;
    const QVariant& Valor() const; // Value without a copy

    TDataSet* m_dataSet;
    QString m_name, m_label, m_displayFormat, m_editFormat, m_editMask;
    int m_index;
    int m_column = -1; // column of the result for data fields
    int m_size, m_displayWidth, m_tag;
    int m_casas = -1;
    bool m_required, m_readOnly, m_visible, m_fixedChar, m_inUpdate;
    bool m_documento; // named for a CNPJ or CPF
    bool m_declaredType;
    TFieldType m_type;
    TFieldKind m_kind;
    QPointer<QObject> m_focusWidget;
};

// A position in a dataset that survives scrolling, inserting and deleting other records.
struct TBookmark {
    quint64 id = 0;
    bool valid() const { return id != 0; }
};

// ---- datasets -------------------------------------------------------------------------------------------------

using TDataSetNotifyEvent = std::function<void(TDataSet& DataSet)>;
using TFilterRecordEvent = std::function<void(TDataSet& DataSet, bool& Accept)>;

// A set of records in memory with fields, states, events and cached updates. TQuery fills it from a SELECT; the
// base class alone is an in-memory table whose fields come from the declarations (each needs a DataType).
// It is also what the screen routines (PrepararTela, FecharTela, TratarTeclasFormulario) take as a dataset.
class TDataSet : public IDadosTela {
public:
    explicit TDataSet(std::initializer_list<TFieldDef> fields = {});
    explicit TDataSet(std::vector<TFieldDef> fields);
    ~TDataSet() override;
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    QString Name; // for messages ("QueryPar: Field 'x' not found")

    // The declared fields; replacing them closes the dataset. Without declarations every result column becomes
    // a field; with them, only the declared fields exist, in declared order (a declared data field missing from
    // the result makes Open throw).
    void SetFieldDefs(std::vector<TFieldDef> fields);
    const std::vector<TFieldDef>& FieldDefs() const { return m_defs; }
    // Money among the fields a statement made at run time gives, declared before they exist: each field so named
    // shows as money (TFieldDef::Money) whenever the dataset opens. Declared fields say it on their definition.
    void DeclararDinheiro(const QStringList& campos);
    bool Dinheiro(QStringView campo) const { return m_dinheiro.contains(campo.toString(), Qt::CaseInsensitive); }

    // ---- fields
    int FieldCount() const { return int(m_fields.size()); }
    TField& Fields(int i) const { return *m_fields.at(size_t(i)); }
    TField* FindField(QStringView name) const; // case-insensitive; nullptr when absent
    TField& FieldByName(QStringView name) const; // throws EDatabaseError "Field 'x' not found"
    TField& operator[](QStringView name) const { return FieldByName(name); }
    TField& operator[](const char* name) const; // a name in ASCII is looked up without a copy
    // Changes whenever the fields are made again (a statement's own fields, at every open), unique among all
    // datasets: fields found by name stay valid while it holds (TCamposPorNome).
    quint64 GeracaoCampos() const { return m_geracaoCampos; }

    // ---- state
    bool Active() const { return m_state != TDataSetState::dsInactive; }
    TDataSetState State() const { return m_state; }
    bool Modified() const { return m_modified; } // a field was written since Edit/Insert
    bool IsEditing() const { return m_state == TDataSetState::dsEdit || m_state == TDataSetState::dsInsert; }
    void Open();
    void Close();
    void SetActive(bool v) { v ? Open() : Close(); }

    // ---- navigation (each move first posts a modified pending edit, or cancels an unmodified one)
    void First();
    void Next();
    void Prior();
    void Last();
    int MoveBy(int distance);
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    int RecNo() const;           // 1-based; 0 when empty
    void SetRecNo(int recNo);
    int RecordCount() const;     // records visible through the filter
    bool IsEmpty() const { return RecordCount() == 0; }
    // Moves to the first record whose fields ("a;b") hold the values (one value, or a QVariantList for several
    // fields); false, without moving, when there is none.
    bool Locate(const QString& fieldNames, const QVariant& values, TLocateOptions options = 0);
    // The result fields' values of the first matching record, without moving; an invalid QVariant when none.
    QVariant Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields);
    TBookmark GetBookmark() const;
    void GotoBookmark(const TBookmark& b); // throws when the record no longer exists
    bool BookmarkValid(const TBookmark& b) const;

    // ---- editing
    void Append();
    void Insert();
    void Edit();    // Edit of an empty dataset inserts
    // Back to editing the current record after its save did not reach the database: a record inserted in the cache
    // and never applied is an insertion again (its Cancel takes it away, its save inserts it), any other is edited.
    void RetomarEdicao();
    // The insertion being edited is one RetomarEdicao took up again (until it is posted or cancelled): a screen
    // shows it as the clerk left it instead of clearing itself for a new record.
    bool InsercaoRetomada() const { return m_insercaoRetomada; }
    void Post();
    void Cancel();
    void Delete();  // in insert state: Cancel
    void CheckBrowseMode(); // posts a modified pending edit, cancels an unmodified one
    // While editing: the controls write their pending text into the fields (what Post does first), so a check
    // before a post sees what was typed.
    void UpdateRecord();

    // ---- filter: an expression over the fields ("check = 'X'", "(fer_mes = '3') and (fer_ano_inteiro = 0 or
    // fer_ano_inteiro = 2020)"): = <> < > <= >=, and, or, not, parentheses, is null, is not null; texts in single
    // quotes, a trailing '*' compares a prefix. OnFilterRecord runs as well when set.
    QString Filter() const { return m_filter; }
    void SetFilter(const QString& f);
    bool Filtered() const { return m_filtered; }
    void SetFiltered(bool v);
    TFilterOptions FilterOptions() const { return m_filterOptions; }
    void SetFilterOptions(TFilterOptions v);
    void Refilter(); // re-evaluates the filter over every record (after OnFilterRecord's conditions changed)

    // ---- a range: only the records whose field holds one value, found through an index of that field's values
    // kept in memory (built at the first use after an open, and again after a record is added or removed or the
    // field written), so showing one value's records costs their number, not the dataset's. The filter, when on,
    // applies within the range; the range stays over a close and open, as the filter does. Moves to the first.
    void SetFaixa(const QString& campo, const QVariant& valor);
    void CancelarFaixa();
    bool Faixa() const { return !m_faixaCampo.isEmpty(); }

    // Visits every record kept, whatever the filter (cached deletions excepted), the one being inserted or edited
    // included: while `visitar` runs the fields read that record, and `atual` tells whether it is the current one.
    // Nothing moves, nothing is posted and no event runs; `visitar` must only read.
    void VisitarRegistros(const std::function<void(bool atual)>& visitar);
    // The same over the records in view only (through the filter and the range), in their order.
    void VisitarVisiveis(const std::function<void(bool atual)>& visitar);
    // Changes whenever the records or their values may have changed (a value written, a record added, deleted or
    // cancelled, the dataset opened, closed or filtered), controls disabled or not; not when only the current record
    // moves. What is computed over the records (a total) is made again only when it changed.
    quint64 VersaoDados() const { return m_versaoDados; }

    // ---- calculated fields: computed per record when first needed and again after that record changes.
    void RecalcFields(); // all records again

    // ---- data-aware controls
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return m_disableCount > 0; }
    // A record's value without moving (grids): row 0-based among the visible records.
    QVariant RecordValue(int row, int fieldIndex) const;
    QString RecordDisplayText(int row, int fieldIndex) const;

    // ---- cached updates
    // With CachedUpdates, Post and Delete change only the records in memory; ApplyUpdates writes them through the
    // update object; CommitUpdates forgets them once written; CancelUpdates restores what was read. Without
    // CachedUpdates and with an update object, every Post and Delete is written at once; without either, the
    // dataset is a table in memory.
    bool CachedUpdates() const { return m_cachedUpdates; }
    void SetCachedUpdates(bool v);
    TUpdateSQL* UpdateObject() const { return m_updateObject; }
    void SetUpdateObject(TUpdateSQL* u) { m_updateObject = u; }
    TDatabase& Database() const { return m_database ? *m_database : dbkuo(); }
    void SetDatabase(TDatabase* db) { m_database = db; }

    bool UpdatesPending() const;
    TUpdateStatus UpdateStatus() const; // of the record the fields read (the current one, or the one visited)
    // Writes every pending record in record order (deleted ones included) with the update object. Inside a
    // running transaction the writes join it; otherwise they run in a transaction of their own, so a failure
    // writes nothing. The records stay pending until CommitUpdates: on failure the caller rolls back and the
    // user can correct and save again.
    void ApplyUpdates();
    void CommitUpdates(); // the pending records become the records as read
    void CancelUpdates(); // back to the records as read (inserted ones dropped, deleted ones back)
    // Every record dropped, the dataset staying open with its fields and no event run: the empty list of a new
    // master record, without asking the server. Refused while editing or with updates pending.
    void Esvaziar();
    void RevertRecord();  // the current record back to its read values
    void CommitRecord();  // the current record's pending change becomes its record as read (a row saved apart)
    // While a record is edited: the field's value from before Edit when the field was written since, else null
    // (a field not written since Edit holds its value from then).
    const QVariant* ValorAntesDaEdicao(const TField& Campo) const;

    // ---- events
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, OnNewRecord;
    TDataSetNotifyEvent BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost;
    TDataSetNotifyEvent BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete;
    TDataSetNotifyEvent BeforeScroll, AfterScroll;
    TDataSetNotifyEvent OnCalcFields;
    TFilterRecordEvent OnFilterRecord;

    struct TFiltro; // a compiled filter expression (internal)

    // IDadosTela
    bool HaEdicaoPendente() const override { return IsEditing(); }
    bool EmInclusao() const override { return m_state == TDataSetState::dsInsert; }
    void CancelarEdicao() override { if (Active()) Cancel(); }
    void Fechar() override { Close(); }
    void ReabrirComParametrosZerados() override { Close(); Open(); } // queries: every parameter 0
    void ExecutarAposRolagem() override { Disparar(AfterScroll); }

protected:
    // Fills the records; the base class opens empty with the declared fields.
    virtual void InternalOpen();
    // Creates the fields from the declarations, or from the result columns (names, types, sizes).
    struct TColuna {
        QString nome;
        TFieldType tipo;
        int tamanho;
        int casas = -1;
    };
    void CriarCampos(const std::vector<TColuna>& colunas, bool comResultado);
    // Appends a record read from the database (values by field index; calculated ones left null) and returns its
    // values as stored, for the next record read to share what repeats.
    const std::vector<QVariant>& AdicionarRegistroLido(std::vector<QVariant>&& valores);
    void ReservarRegistros(int n);
    [[noreturn]] void Erro(const QString& message) const;

private:
    friend class TField;
    friend class TDataSource;
    friend class TUpdateSQL;

    TRegistro* Ativo() const; // the record the fields read and write
    TRegistro* Atual() const; // the current visible record, or nullptr
    void ExigirAtivo() const;
    void MudarEstado(TDataSetState s);
    void Disparar(const TDataSetNotifyEvent& e) { if (e) e(*this); }
    void GarantirCalculado(TRegistro* r) const;
    void Calcular(TRegistro* r) const;
    // The calculated fields of values apart from any record (a record's values before its change).
    void CalcularValores(std::vector<QVariant>& valores) const;
    void GravarValor(TField& f, QVariant v);
    bool Aceito(TRegistro* r);
    QVariant AvaliarFiltro(const TFiltro& n) const;
    void RefazerVisiveis();
    void IndexarFaixa();
    void MostrarVisiveis(); // after the visible records changed: the first current, controls and AfterScroll told
    int IndiceVisivel(const TRegistro* r) const;
    void AvisarDados(TField* campo);
    void AvisarRolagem(); // the current record moved, nothing else changed
    void AvisarFontes(TField* campo);
    void AvisarEstado();
    void AvisarAtualizarDados();
    void AplicarRegistro(TRegistro& r, TUpdateKind kind);
    void ApagarRegistro(TRegistro* r);
    void IncluirRegistro(TRegistro* antes);
    bool Combina(TRegistro* r, const std::vector<TField*>& campos, const QVariantList& valores,
                 TLocateOptions opcoes) const;
    void LimparDados();
    void MostrarDinheiro(); // the fields DeclararDinheiro names, as money

    std::vector<TFieldDef> m_defs;
    QStringList m_dinheiro; // DeclararDinheiro
    std::vector<std::unique_ptr<TField>> m_fields;
    // The fields by their exact names (views of the fields' own names), made again when the fields change: a
    // screen reads many fields by name for every row.
    mutable QHash<QStringView, TField*> m_porNome;
    mutable bool m_porNomeFeito = false;
    quint64 m_geracaoCampos = 0;
    std::vector<std::unique_ptr<TRegistro>> m_registros; // every record, deleted ones (cached) included
    std::vector<TRegistro*> m_visiveis;                  // records seen through the filter, in order
    int m_atual = -1;                                    // index into m_visiveis
    bool m_eof = true, m_bof = true;
    TDataSetState m_state = TDataSetState::dsInactive;
    bool m_modified = false;
    bool m_insercaoRetomada = false;
    // Edit (not an insert) keeps the values it overwrites, not a copy of the whole record: a walk that edits every
    // record copies none of them (most edits write a field or two of a hundred).
    bool m_editandoLido = false;
    std::vector<std::pair<int, QVariant>> m_antesEdicao; // the data fields written since Edit, each its value then
    mutable std::vector<QVariant> m_copiaEdicao; // the whole record before Edit, made when a calculated one is asked
    mutable bool m_copiaCalculada = false;       // its calculated fields hold their values
    std::vector<QVariant> ValoresAntesDaEdicao(const TRegistro& r) const;
    void EsquecerEdicao();
    TRegistro* m_calculando = nullptr;
    quint64 m_proximoId = 1;
    int m_disableCount = 0;
    quint64 m_versaoDados = 0;
    bool m_estadoMudouDesabilitado = false;
    QString m_filter;
    bool m_filtered = false;
    TFilterOptions m_filterOptions = 0;
    std::shared_ptr<TFiltro> m_filtroCompilado;
    QString m_faixaCampo;                                   // empty: no range
    QString m_faixaValor;
    int m_faixaIndice = -1;                                 // the field's index while the index is valid
    QHash<QString, std::vector<TRegistro*>> m_indiceFaixa;  // records by the field's value, in record order
    bool m_cachedUpdates = false;
    TUpdateSQL* m_updateObject = nullptr;
    TDatabase* m_database = nullptr;
    std::vector<TDataSource*> m_sources;
};

// Names found among a dataset's fields once for as long as it keeps them, for a walk that reads the same fields of
// every record: `De(ds)` gives them in the order named (nullptr for a name the dataset lacks), found again only when
// the dataset made its fields again since the last call.
class TCamposPorNome {
public:
    TCamposPorNome(std::initializer_list<const char*> nomes) : TCamposPorNome(nomes.begin(), nomes.end()) {}
    template <size_t N> explicit TCamposPorNome(const char* const (&nomes)[N]) : TCamposPorNome(nomes, nomes + N) {}
    TCamposPorNome(const char* const* de, const char* const* ate);
    const std::vector<TField*>& De(const TDataSet& ds);

private:
    QStringList m_nomes;
    std::vector<TField*> m_campos;
    const TDataSet* m_dataSet = nullptr;
    quint64 m_geracao = 0;
};

// Disables a dataset's controls for a scope, however it ends (the count nests: the last enable signals the
// current record once).
class TControlesDesligados {
public:
    explicit TControlesDesligados(TDataSet& ds) : m_ds(ds) { m_ds.DisableControls(); }
    ~TControlesDesligados() { m_ds.EnableControls(); }
    TControlesDesligados(const TControlesDesligados&) = delete;
    TControlesDesligados& operator=(const TControlesDesligados&) = delete;

private:
    TDataSet& m_ds;
};

// Switches a dataset's filter off for a scope (when it was on): every record is seen, and the filter comes back on
// afterwards. When the scope ends by an exception with a record still in edit, that edit is cancelled first.
class TFiltroDesligado {
public:
    explicit TFiltroDesligado(TDataSet& ds) : m_ds(ds), m_filtrado(ds.Filtered())
    {
        if (m_filtrado)
            m_ds.SetFiltered(false);
    }
    ~TFiltroDesligado();
    TFiltroDesligado(const TFiltroDesligado&) = delete;
    TFiltroDesligado& operator=(const TFiltroDesligado&) = delete;

private:
    TDataSet& m_ds;
    bool m_filtrado;
};

// ---- queries --------------------------------------------------------------------------------------------------

// One parameter of a query: its marker name (":0" -> "0") and value (invalid: not set).
struct TParam {
    QString Name;
    QVariant Value;
    void Clear() { Value = QVariant(); }
};

class TQuery : public TDataSet {
public:
    explicit TQuery(const QString& sql = {}, std::initializer_list<TFieldDef> fields = {},
                    TUpdateSQL* updateObject = nullptr);
    TQuery(const char* sql, std::initializer_list<TFieldDef> fields = {}, TUpdateSQL* updateObject = nullptr)
        : TQuery(QString::fromUtf8(sql), fields, updateObject) {}

    QString SQL() const { return m_sql; }
    void SetSQL(const QString& sql); // closes the query; parameters keep the values of same-named markers
    // A text sent as it stands, as one statement: no markers, no parameters (a tool running what the user typed).
    void SetSQLTextual(const QString& sql);

    int ParamCount() const { return int(m_params.size()); }
    TParam& Params(int i) { return m_params.at(size_t(i)); }
    TParam& ParamByName(QStringView name); // throws EDatabaseError "Parameter 'x' not found"
    // The query routines' rule: a QVariantList fills parameter i with element i (more elements than parameters
    // throws); any other value fills parameter 0 when there is one.
    void SetParams(const QVariant& values);

    using TDataSet::Open;
    void Open(const QVariant& params) { Close(); SetParams(params); TDataSet::Open(); }
    // Runs a statement that returns no rows with the parameters. Throws pg::PgError.
    void ExecSQL();
    // Opens on the rows of a result read elsewhere (a worker's, on a connection of its own) instead of running the
    // statement: the fields, formats and events as if it had run.
    void AbrirComResultado(pg::Result Resultado);
    int RowsAffected() const { return m_rowsAffected; }
    // Close and open again, staying on the same record number when it still exists.
    void Refresh();
    // The server takes the joins in the order written instead of weighing every order (join_collapse_limit 1,
    // for this statement only): a dozen joins led by a short list, each table then reached by its key, plan in a
    // few milliseconds instead of twenty or thirty. Only for a statement whose written order is the right one.
    void SetJuncoesNaOrdemEscrita(bool Sim) { m_ordemEscrita = Sim; }
    // The server reaches each joined table by its key, an index's probes or its ordered scan, never a hash of the
    // whole table (enable_hashjoin off, for this statement only): for a statement led by a short list of a large
    // table's keys, where a hash of every row is planned as cheaper than the list's probes and is not.
    void SetTabelasPelaChave(bool Sim) { m_pelaChave = Sim; }

    void ReabrirComParametrosZerados() override;

protected:
    void InternalOpen() override;

private:
    void LerResultado(const pg::Result& res);
    QString m_sql;
    bool m_textual = false;
    bool m_ordemEscrita = false;
    bool m_pelaChave = false;
    std::vector<TParam> m_params;
    int m_rowsAffected = -1;
    std::optional<pg::Result> m_resultadoPronto;
};

// ---- update objects ---------------------------------------------------------------------------------------------

// The statements that write a cached record: ":field" is the record's value, ":OLD_field" the value as read.
// Modify and delete must touch exactly one row, or the apply fails with "Update failed" (the row changed or
// vanished under us). Statements can be written out, or generated from the table and key fields.
class TUpdateSQL {
public:
    TUpdateSQL() = default;
    TUpdateSQL(const QString& modifySQL, const QString& insertSQL, const QString& deleteSQL)
        : ModifySQL(modifySQL), InsertSQL(insertSQL), DeleteSQL(deleteSQL) {}

    // Generated statements for `table`, rows found by the old values of `keyFields`: insert of every data field
    // (not calculated, InUpdate), update of every such field - or, with onlyChangedFields, of the fields whose
    // value differs from the one read (nothing is written when none differs) - and delete by key. A statement
    // written into ModifySQL/InsertSQL/DeleteSQL takes precedence over the generated one. `excludedFields`: the
    // ExcludedFields (columns a query reads beside its table's).
    static TUpdateSQL Table(const QString& table, const QStringList& keyFields, bool onlyChangedFields = false,
                            const QStringList& excludedFields = {});

    QString ModifySQL, InsertSQL, DeleteSQL;
    // Makes the statement of a kind for the record being written when none is written out (before the generation
    // from TableName). An empty modify statement from it means: nothing to write for this record.
    std::function<QString(TUpdateKind kind, const TDataSet& ds)> Gerador;
    QString TableName;
    QStringList KeyFields;
    bool OnlyChangedFields = false;
    // Fields the generated insert and update leave out whatever the data set holds (columns another owner writes).
    QStringList ExcludedFields;

    // The statement for a kind of update of `ds`'s active record (generated when not written out); '' when
    // there is nothing to write.
    QString SQL(TUpdateKind kind, const TDataSet& ds) const;
    // Runs the statement for the active record of `ds`. Throws pg::PgError or EDatabaseError.
    void Apply(TDataSet& ds, TUpdateKind kind);
};

// ---- data sources ---------------------------------------------------------------------------------------------

// The link between a dataset and its controls. Controls connect to the signals; screens set the handlers.
// While the dataset's controls are disabled nothing is signalled; EnableControls signals the whole record.
class TDataSource : public QObject {
    Q_OBJECT
public:
    explicit TDataSource(TDataSet* dataSet = nullptr, bool autoEdit = true, QObject* parent = nullptr);
    ~TDataSource() override;

    TDataSet* DataSet() const { return m_dataSet; }
    void SetDataSet(TDataSet* ds);
    bool AutoEdit = true; // a control that starts typing puts the dataset in edit state
    bool Enabled = true;
    TDataSetState State() const;

    // What a control calls when the user starts changing a field: Edit when AutoEdit and browsing; true when the
    // dataset is (now) in edit or insert state.
    bool Edit();

    std::function<void(TDataSource& Sender)> OnStateChange;
    std::function<void(TDataSource& Sender, TField* Field)> OnDataChange; // Field null: the whole record
    std::function<void(TDataSource& Sender)> OnUpdateData;

signals:
    void stateChanged();
    void dataChanged(tavoren::TField* field);
    void updateData(); // before Post: controls write their pending text into the fields

private:
    friend class TDataSet;
    void EstadoMudou();
    void DadosMudaram(TField* f);
    void AtualizarDados();
    TDataSet* m_dataSet = nullptr;
    TDataSetState m_ultimoEstado = TDataSetState::dsInactive;
};

} // namespace tavoren
