/*
 * Keeps the rows of a query in memory as records and gives typed access to one record at a time,
 * with filters, navigation, editing and updates held back until applied. Opening makes the fields
 * and the records, then a list of pointers to the visible ones, into which the cursor is an index.
 * Fields read the record forced by a scope, or else the current one. Edits remember the values
 * they replace; the update object builds its statements from both. Linked data sources are told
 * when state or data change, and handlers run at set points of these steps.
 */
#include "DataSet.h"

#include "CamposObrigatorios.h"
#include "ComandoSQL.h"
#include "FormatoNumero.h"
#include "TextoDocumento.h"
#include "ValoresPg.h"

#include <libpq-fe.h>

#include <QHash>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tavoren {

bool TipoCampoTexto(TFieldType t)
{
    return t == TFieldType::ftString || t == TFieldType::ftFixedChar || t == TFieldType::ftMemo
           || t == TFieldType::ftUnknown;
}

bool TipoCampoNumerico(TFieldType t)
{
    switch (t) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
        return true;
    default:
        return false;
    }
}

bool VarianteInteira(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool VarianteNumerica(const QVariant& v)
{
    return VarianteInteira(v) || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

// Besides null, counts as empty the values ValorVazio gives for numbers, texts, dates and times:
// 0, '', midnight, 01/01/1500, and also 30/12/1899. A boolean is not empty even when false, as it
// reaches the default case.
bool VarianteVazia(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return true;
    if (VarianteNumerica(valor))
        return valor.toDouble() == 0;
    switch (valor.typeId()) {
    case QMetaType::QString:
        return valor.toString().isEmpty();
    case QMetaType::QDate:
        return valor.toDate() == QDate(1500, 1, 1) || valor.toDate() == QDate(1899, 12, 30);
    case QMetaType::QDateTime: {
        const QDateTime d = valor.toDateTime();
        return d.time() == QTime(0, 0) && (d.date() == QDate(1500, 1, 1) || d.date() == QDate(1899, 12, 30));
    }
    case QMetaType::QTime:
        return valor.toTime() == QTime(0, 0);
    default:
        return false;
    }
}

// One row of the dataset. Records are owned one by one through unique_ptr, so their addresses hold
// while the list grows; the visible list and the range index keep plain pointers to them.
struct TRegistro {
    quint64 id = 0;
    std::vector<QVariant> valores; // by field index; an invalid QVariant is NULL
    // Once a cached change was posted: the fields it changed (and the internal calculated ones), each with its value
    // as read; any other field still holds its value as read. A copy of the whole record per change cost more than
    // the change on a walk that edits every record (a field or two of a hundred).
    std::vector<std::pair<int, QVariant>> originais;
    TUpdateStatus status = TUpdateStatus::usUnmodified;
    // False means that the calculated fields must be worked out before they are read; a write to a
    // data field or a cancel sets it back to false.
    bool calculado = false;
};

namespace {

// Points the fields at one record (and optionally a state) for the time of a scope.
class ForcarRegistro {
public:
    // The earlier pointer is put back on leaving the scope, even by an exception, so scopes may
    // nest: a record forced inside the visit of another gives way to the outer one again.
    ForcarRegistro(TRegistro*& alvo, TRegistro* r) : m_alvo(alvo), m_antes(alvo) { alvo = r; }
    ~ForcarRegistro() { m_alvo = m_antes; }

private:
    TRegistro*& m_alvo;
    TRegistro* m_antes;
};

const char* const kMeses[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                              "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
const char* const kDias[] = {"domingo", "segunda-feira", "terça-feira", "quarta-feira",
                             "quinta-feira", "sexta-feira", "sábado"};

// Date and time patterns of the classic kind: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz, "mm"
// after an hour means minutes, text in quotes copied, anything else copied.
QString formatarDataHora(const QString& fmt, const QDate& d, const QTime& t)
{
    // Takes the pattern as runs of one letter: "dd/mm/yyyy" is the run dd, the text /, the run mm,
    // and so on. The length of a run chooses between the bare number, the padded number and the
    // name.
    QString out;
    const qsizetype n = fmt.size();
    // Set by an hour and cleared by the first m or mm after it, so in "hh:mm dd/mm" the first mm
    // gives the minutes and the second the month.
    bool aposHora = false;
    for (qsizetype i = 0; i < n;) {
        const QChar c = fmt[i];
        const QChar l = c.toLower();
        if (c == u'"' || c == u'\'') {
            const qsizetype fim = fmt.indexOf(c, i + 1);
            out += fmt.mid(i + 1, (fim < 0 ? n : fim) - i - 1);
            // A quote with no closing one copies the rest of the pattern, and the loop ends there.
            i = fim < 0 ? n : fim + 1;
            continue;
        }
        qsizetype k = i;
        while (k < n && fmt[k].toLower() == l)
            ++k;
        const int cont = int(k - i);
        auto dois = [](int v) { return QString::number(v).rightJustified(2, u'0'); };
        if (l == u'y') {
            out += cont <= 2 ? dois(d.year() % 100) : QString::number(d.year()).rightJustified(4, u'0');
        } else if (l == u'm') {
            if (aposHora && cont <= 2) {
                out += cont == 1 ? QString::number(t.minute()) : dois(t.minute());
                aposHora = false;
            } else if (cont == 1) {
                out += QString::number(d.month());
            } else if (cont == 2) {
                out += dois(d.month());
            } else {
                // Needs a date with a month of 1 to 12, as the month is the index less one. For
                // this reason time fields are formatted with 30/12/1899 and not with an invalid
                // date.
                const QString nome = QString::fromUtf8(kMeses[d.month() - 1]);
                out += cont == 3 ? nome.left(3) : nome;
            }
        } else if (l == u'd') {
            if (cont == 1)
                out += QString::number(d.day());
            else if (cont == 2)
                out += dois(d.day());
            else {
                // Qt numbers Monday 1 to Sunday 7; the remainder by 7 sends Sunday to 0, the first
                // name of the table.
                const QString nome = QString::fromUtf8(kDias[d.dayOfWeek() % 7]);
                out += cont == 3 ? nome.left(3) : nome;
            }
        } else if (l == u'h') {
            out += cont == 1 ? QString::number(t.hour()) : dois(t.hour());
            aposHora = true;
        } else if (l == u'n') {
            out += cont == 1 ? QString::number(t.minute()) : dois(t.minute());
        } else if (l == u's') {
            out += cont == 1 ? QString::number(t.second()) : dois(t.second());
        } else if (l == u'z') {
            out += cont >= 3 ? QString::number(t.msec()).rightJustified(3, u'0') : QString::number(t.msec());
        } else {
            out += fmt.mid(i, cont);
        }
        i = k;
    }
    return out;
}

const QString kFormatoData = QStringLiteral("dd/mm/yyyy");
const QString kFormatoHora = QStringLiteral("hh:nn:ss");

QString textoData(const QDate& d) { return formatarDataHora(kFormatoData, d, QTime()); }
QString textoHora(const QTime& t) { return formatarDataHora(kFormatoHora, QDate(), t); }
QString textoDataHora(const QDateTime& dt)
{
    // The time is left out at midnight, as the classic date-time text does.
    if (dt.time() == QTime(0, 0))
        return textoData(dt.date());
    return textoData(dt.date()) + u' ' + textoHora(dt.time());
}

template <typename T>
QVariant validoOuNulo(const T& valor)
{
    return valor.isValid() ? QVariant(valor) : QVariant();
}

// What a kind of value is called when a text is refused as one.
QString valorValido(const char* oque)
{
    const QByteArray o(oque);
    if (o == "integer value")
        return QStringLiteral("um número inteiro válido");
    if (o == "floating point value")
        return QStringLiteral("um número válido");
    if (o == "date" || o == "date and time")
        return QStringLiteral("uma data válida");
    if (o == "time")
        return QStringLiteral("uma hora válida");
    return QStringLiteral("um valor válido");
}

// Makes the two texts of the error: a technical one with the value as given, and one in the user's
// language with the value trimmed and the field's name.
EDatabaseError erroValorInvalido(const QVariant& v, const char* oque, const QString& campo)
{
    return EDatabaseError(QStringLiteral("'%1' is not a valid %2").arg(v.toString(), QString::fromLatin1(oque)),
                          QStringLiteral("\"%1\" não é %2 para o campo \"%3\".")
                              .arg(v.toString().trimmed(), valorValido(oque), campo));
}

QDate lerTextoData(const QString& s)
{
    // Formats are tried in order and the first that reads the text wins, so the four-digit year
    // goes before the two-digit one. An invalid date tells the caller that none did.
    const QString t = s.trimmed();
    // Digits typed alone, as on a date edit with no mask: "01032010" and "010310" are 01/03/2010.
    for (const char* f : {"d/M/yyyy", "d/M/yy", "yyyy-MM-dd", "ddMMyyyy", "ddMMyy"}) {
        QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) {
            // Qt reads a two-digit year in the 1900s; years before 1950 move a century ahead. So
            // "01/03/10" gives 1910 and then 2010, while "01/03/75" stays in 1975.
            if ((QByteArray(f) == "d/M/yy" || QByteArray(f) == "ddMMyy") && d.year() < 1950)
                d = d.addYears(100);
            return d;
        }
    }
    return {};
}

QTime lerTextoHora(const QString& s)
{
    const QString t = s.trimmed();
    for (const char* f : {"H:m:s", "H:m", "H:m:s.z"}) {
        const QTime h = QTime::fromString(t, QString::fromLatin1(f));
        if (h.isValid())
            return h;
    }
    return {};
}

QDateTime lerTextoDataHora(const QString& s)
{
    // Splits at the first space: what comes before is the date, the rest the time. A date alone
    // gets midnight, but a date followed by an unreadable time makes the whole text invalid.
    const QString t = s.trimmed();
    const qsizetype espaco = t.indexOf(u' ');
    if (espaco < 0) {
        const QDate d = lerTextoData(t);
        return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
    }
    const QDate d = lerTextoData(t.left(espaco));
    const QTime h = lerTextoHora(t.mid(espaco + 1));
    return d.isValid() && h.isValid() ? QDateTime(d, h) : QDateTime();
}

bool tipoTexto(TFieldType t) { return TipoCampoTexto(t); }
bool tipoInteiro(TFieldType t)
{
    return t == TFieldType::ftSmallint || t == TFieldType::ftInteger || t == TFieldType::ftLargeint;
}
bool tipoReal(TFieldType t) { return t == TFieldType::ftFloat || t == TFieldType::ftCurrency; }

QString prefixo(const QString& nome) { return nome.isEmpty() ? QString() : nome + QStringLiteral(": "); }

// "-1.234.567,89": an optional sign, one to three digits, groups of a thousands separator and three digits, then
// an optional decimal part.
bool agrupadoPorMilhar(QStringView s)
{
    // "1.234,75" passes: one digit, one group of three, then the decimals. "1.5" fails for want of
    // three digits after the separator, "1234.567" for its four leading digits, and "123" because
    // it has no group at all.
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == u'-' || s[i] == u'+'))
        ++i;
    qsizetype digitos = 0;
    while (i < n && s[i].isDigit()) {
        ++i;
        ++digitos;
    }
    if (digitos < 1 || digitos > 3)
        return false;
    bool grupos = false;
    while (i < n && s[i] == SeparadorMilhar) {
        for (qsizetype k = 1; k <= 3; ++k)
            if (i + k >= n || !s[i + k].isDigit())
                return false;
        i += 4;
        grupos = true;
    }
    if (i < n && s[i] == SeparadorDecimal) {
        ++i;
        while (i < n && s[i].isDigit())
            ++i;
    }
    return grupos && i == n;
}

} // namespace

QDate DataVazia() { return QDate(1500, 1, 1); }
QDateTime DataHoraVazia() { return QDateTime(QDate(1500, 1, 1), QTime(0, 0)); }

// Gives the value that stands for empty in a field that must not be null; VarianteVazia recognizes
// these for texts, numbers, dates and times. Types without such a value give an invalid variant,
// which is NULL.
QVariant ValorVazio(TFieldType tipo)
{
    switch (tipo) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
    case TFieldType::ftMemo:
    case TFieldType::ftBlob:
        return QVariant(QString());
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
        return QVariant(0);
    case TFieldType::ftBoolean:
        return QVariant(false);
    case TFieldType::ftDate:
        return QVariant(DataVazia());
    case TFieldType::ftTime:
        return QVariant(QTime(0, 0));
    case TFieldType::ftDateTime:
        return QVariant(DataHoraVazia());
    default:
        return QVariant();
    }
}

// ==== fields ====================================================================================================

TField::TField(TDataSet* ds, const TFieldDef& def, int index)
    : m_dataSet(ds), m_name(def.m_name), m_label(def.m_label), m_displayFormat(def.m_displayFormat),
      m_editFormat(def.m_editFormat), m_editMask(def.m_editMask), m_index(index), m_size(def.m_size),
      m_displayWidth(def.m_displayWidth), m_tag(def.m_tag), m_required(def.m_required), m_readOnly(def.m_readOnly),
      m_visible(def.m_visible), m_fixedChar(def.m_fixedChar), m_inUpdate(def.m_inUpdate),
      m_documento(NomeCampoDocumento(def.m_name)), m_declaredType(def.m_type != TFieldType::ftUnknown), m_type(def.m_type), m_kind(def.m_kind)
{
}

bool TField::IsText() const { return tipoTexto(m_type); }

void TField::SetEditMask(const QString& v) { m_editMask = v; }
void TField::SetReadOnly(bool v) { m_readOnly = v; }

int TField::DisplayWidth() const
{
    if (m_displayWidth > 0)
        return m_displayWidth;
    switch (m_type) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
        return m_size > 0 ? m_size : 20;
    case TFieldType::ftSmallint: return 6;
    case TFieldType::ftInteger: return 11;
    case TFieldType::ftLargeint: return 15;
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency: return 10;
    case TFieldType::ftBoolean: return 5;
    case TFieldType::ftDate: return 10;
    case TFieldType::ftTime: return 10;
    case TFieldType::ftDateTime: return 18;
    default: return 10;
    }
}

// Returns a reference into the active record, or to a shared null when there is none, so it must
// not be kept over a change or removal of the record. Reading a field that is not a data field
// first has the record calculated.
const QVariant& TField::Valor() const
{
    static const QVariant nulo;
    TRegistro* r = m_dataSet->Ativo();
    if (!r)
        return nulo;
    if (m_kind != TFieldKind::fkData)
        m_dataSet->GarantirCalculado(r);
    return r->valores[size_t(m_index)];
}

QVariant TField::Value() const { return Valor(); }

bool TField::IsNull() const { return !Valor().isValid(); }

// Gives the value as it was read, not as it was before the latest edit. With 10 read, 12 posted to
// the cache and 15 now being typed, the answer is 10. A record still to be inserted has no old
// value, so the result is null.
QVariant TField::OldValue() const
{
    TRegistro* r = m_dataSet->Ativo();
    if (!r || r->status == TUpdateStatus::usInserted)
        return QVariant();
    const TDataSet& ds = *m_dataSet;
    // True while the current record is in an edit that keeps earlier values. A record forced by a
    // scope, such as another row being filtered, is not the one being edited and must not be given
    // its values.
    const bool editando = ds.m_state == TDataSetState::dsEdit && r == ds.Atual() && ds.m_editandoLido;
    if (r->originais.empty() && !editando)
        return Value();
    if (m_kind != TFieldKind::fkCalculated) {
        // Values kept by a posted cached change come before those of the edit in progress, since
        // they are the older ones.
        for (const auto& [i, antes] : r->originais)
            if (i == m_index)
                return antes;
        if (editando && m_kind == TFieldKind::fkData)
            if (const QVariant* v = ds.ValorAntesDaEdicao(*this))
                return *v;
        return Value();
    }
    // A calculated field's value before the change is worked out from the record as it was, when it is asked for.
    if (r->originais.empty()) {
        // The copy of the record before the edit is made and calculated once and then reused by
        // the other calculated fields. It stays right during the edit, because the values from
        // before do not change; EsquecerEdicao drops it.
        if (ds.m_copiaEdicao.empty()) {
            ds.m_copiaEdicao = ds.ValoresAntesDaEdicao(*r);
            ds.m_copiaCalculada = false;
        }
        if (!ds.m_copiaCalculada) {
            ds.CalcularValores(ds.m_copiaEdicao);
            ds.m_copiaCalculada = true;
        }
        return ds.m_copiaEdicao[size_t(m_index)];
    }
    // Goes back in two steps: first the values from before the current edit, then over them the
    // ones kept by earlier posts. The order matters for a field changed in both, where the oldest
    // value must stay.
    std::vector<QVariant> valores = editando ? ds.ValoresAntesDaEdicao(*r) : r->valores;
    for (const auto& [i, antes] : r->originais)
        valores[size_t(i)] = antes;
    ds.CalcularValores(valores);
    return valores[size_t(m_index)];
}

// Tells whether the field was written, not whether the value differs: writing 5 over 5 in the
// current edit counts as a change, because GravarValor remembers the first value it replaces
// either way.
bool TField::Alterado() const
{
    const TRegistro* r = m_dataSet->Ativo();
    if (!r)
        return false;
    if (r->status == TUpdateStatus::usInserted)
        return true;
    const TDataSet& ds = *m_dataSet;
    const bool editando = ds.m_state == TDataSetState::dsEdit && r == ds.Atual() && ds.m_editandoLido;
    // A calculated field may depend on whichever field was written, so a change to the record
    // counts as a change to it.
    if (m_kind == TFieldKind::fkCalculated)
        return !r->originais.empty() || (editando && !ds.m_antesEdicao.empty());
    for (const auto& o : r->originais)
        if (o.first == m_index)
            return true;
    return editando && ds.ValorAntesDaEdicao(*this);
}

void TField::SetValue(const QVariant& v) { m_dataSet->GravarValor(*this, v); }

// Brings a value to the type the field stores, or throws. Null stays null, and for types other
// than text a blank text becomes null too. GravarValor calls it before touching the record, so a
// refused value leaves the record as it was.
QVariant TField::Converter(const QVariant& v) const
{
    if (!v.isValid() || v.typeId() == QMetaType::Nullptr)
        return QVariant();
    const int tv = v.typeId();
    const bool vTexto = tv == QMetaType::QString || tv == QMetaType::QChar || tv == QMetaType::QByteArray;
    auto erro = [&](const char* oque) { return erroValorInvalido(v, oque, DisplayName()); };
    // A date or time given as text: '' clears the field, anything unreadable is refused.
    auto lerTextoTemporal = [&](const QVariant& valor, auto ler, const char* oque) -> QVariant {
        const QString s = valor.toString().trimmed();
        if (s.isEmpty())
            return QVariant();
        const auto lido = ler(s);
        if (!lido.isValid())
            throw erro(oque);
        return QVariant(lido);
    };
    switch (m_type) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
    case TFieldType::ftMemo:
    case TFieldType::ftUnknown: {
        QString s;
        if (tv == QMetaType::Double || tv == QMetaType::Float)
            s = FloatToStr(v.toDouble());
        else if (tv == QMetaType::QDate)
            s = textoData(v.toDate());
        else if (tv == QMetaType::QDateTime)
            s = textoDataHora(v.toDateTime());
        else if (tv == QMetaType::QTime)
            s = textoHora(v.toTime());
        else if (tv == QMetaType::Bool)
            s = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        else
            s = v.toString();
        // A text longer than the field is cut without an error: "ABCDEF" in a field of size 4 is
        // stored as "ABCD". Memos, and fields whose size is zero or negative, take the text whole.
        if (m_size > 0 && m_type != TFieldType::ftMemo && s.size() > m_size)
            s.truncate(m_size);
        return QVariant(s);
    }
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint: {
        qlonglong n = 0;
        if (vTexto) {
            const QString s = v.toString().trimmed();
            if (s.isEmpty())
                return QVariant();
            bool ok = false;
            n = s.toLongLong(&ok);
            if (!ok)
                throw erro("integer value");
        } else if (tv == QMetaType::Double || tv == QMetaType::Float) {
            // A real number is rounded to the nearest integer, so 2.6 gives 3; the same number
            // given as the text "2.6" is refused above, as it does not read as an integer.
            n = qRound64(v.toDouble());
        } else if (tv == QMetaType::Bool) {
            n = v.toBool() ? 1 : 0;
        } else {
            bool ok = false;
            n = v.toLongLong(&ok);
            if (!ok)
                throw erro("integer value");
        }
        if (m_type == TFieldType::ftLargeint)
            return QVariant(n);
        // The number was read in 64 bits so that one too large for an int is refused here and not
        // cut down to a wrong value by the conversion.
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            throw EDatabaseError(QStringLiteral("%1 is not a valid value for field '%2'").arg(n).arg(DisplayName()),
                                 QStringLiteral("%1 está fora dos limites do campo \"%2\".").arg(n).arg(DisplayName()));
        return QVariant(int(n));
    }
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency: {
        if (vTexto) {
            const QString s = v.toString().trimmed();
            if (s.isEmpty())
                return QVariant();
            double d = 0;
            if (!TryStrToFloat(s, d))
                throw erro("floating point value");
            return QVariant(d);
        }
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok)
            throw erro("floating point value");
        return QVariant(d);
    }
    case TFieldType::ftBoolean: {
        if (vTexto) {
            const QString s = v.toString().trimmed();
            if (s.isEmpty())
                return QVariant();
            // Looks at the first letter alone, in either case, so "S", "sim", "True" and "1" are
            // all true and "N" or "false" is false.
            const QChar c = s[0].toUpper();
            if (c == u'T' || c == u'Y' || c == u'S' || c == u'1')
                return QVariant(true);
            if (c == u'F' || c == u'N' || c == u'0')
                return QVariant(false);
            throw erro("boolean value");
        }
        return QVariant(v.toBool());
    }
    case TFieldType::ftDate:
        // Invalid Qt dates and times become NULL here, so that a stored value which is valid as a
        // variant is also a real date.
        if (tv == QMetaType::QDate)
            return validoOuNulo(v.toDate());
        if (tv == QMetaType::QDateTime)
            return validoOuNulo(v.toDateTime().date());
        return lerTextoTemporal(v, lerTextoData, "date");
    case TFieldType::ftTime:
        if (tv == QMetaType::QTime)
            return validoOuNulo(v.toTime());
        if (tv == QMetaType::QDateTime)
            return validoOuNulo(v.toDateTime().time());
        return lerTextoTemporal(v, lerTextoHora, "time");
    case TFieldType::ftDateTime:
        if (tv == QMetaType::QDateTime)
            return validoOuNulo(v.toDateTime());
        if (tv == QMetaType::QDate) {
            const QDate d = v.toDate();
            return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
        }
        return lerTextoTemporal(v, lerTextoDataHora, "date and time");
    case TFieldType::ftBlob:
        return QVariant(v.toByteArray());
    }
    return v;
}

QString TField::AsString() const
{
    const QVariant& v = Valor();
    if (!v.isValid())
        return QString();
    switch (m_type) {
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
        return FloatToStr(v.toDouble());
    case TFieldType::ftBoolean:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case TFieldType::ftDate:
        return textoData(v.toDate());
    case TFieldType::ftTime:
        return textoHora(v.toTime());
    case TFieldType::ftDateTime:
        return textoDataHora(v.toDateTime());
    default:
        return v.toString();
    }
}

// An empty text is kept as such in a text field, but clears other fields to NULL, as '' is no
// number or date.
void TField::SetAsString(const QString& v)
{
    if (IsText())
        SetValue(QVariant(v));
    else
        SetValue(v.isEmpty() ? QVariant() : QVariant(v));
}

// NULL and blank text read as 0 and a real is rounded. A text field holding something that is not
// an integer throws, so bad data does not pass for a zero.
qint64 TField::AsLargeInt() const
{
    const QVariant& v = Valor();
    if (!v.isValid())
        return 0;
    if (tipoReal(m_type))
        return qRound64(v.toDouble());
    if (tipoTexto(m_type)) {
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return 0;
        bool ok = false;
        const qint64 n = s.toLongLong(&ok);
        if (!ok)
            throw erroValorInvalido(s, "integer value", DisplayName());
        return n;
    }
    return v.toLongLong();
}

int TField::AsInteger() const { return int(AsLargeInt()); }
void TField::SetAsInteger(int v) { SetValue(QVariant(v)); }
void TField::SetAsLargeInt(qint64 v) { SetValue(QVariant(qlonglong(v))); }

double TField::AsFloat() const
{
    const QVariant& v = Valor();
    if (!v.isValid())
        return 0;
    if (tipoTexto(m_type)) {
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return 0;
        double d = 0;
        if (!TryStrToFloat(s, d))
            throw erroValorInvalido(s, "floating point value", DisplayName());
        return d;
    }
    return v.toDouble();
}

void TField::SetAsFloat(double v) { SetValue(QVariant(v)); }

// Avoids taking binary noise into the decimal: integers are scaled exactly and reals go through
// their shortest text, so a stored 0.1 becomes exactly 0.1.
TDecimal TField::AsDecimal() const
{
    const QVariant& v = Valor();
    if (!v.isValid())
        return {};
    if (tipoTexto(m_type)) {
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return {};
        if (const std::optional<TDecimal> d = TDecimal::DeTexto(s))
            return *d;
        throw erroValorInvalido(s, "floating point value", DisplayName());
    }
    // The decimal counts in ten-thousandths, so the integer 7 is passed as 70000.
    if (VarianteInteira(v))
        return TDecimal::DeDecimilesimos(v.toLongLong() * 10000);
    // The shortest text that reads back as the same double: the digits the server sent.
    char texto[400];
    // Fixed form is asked for so that no exponent appears in the text. The largest double has 309
    // digits before the point, which the buffer holds.
    const auto r = std::to_chars(texto, texto + sizeof texto, AsFloat(), std::chars_format::fixed);
    return TDecimal::DeTexto(QString::fromLatin1(texto, int(r.ptr - texto))).value_or(TDecimal());
}

void TField::SetAsDecimal(TDecimal v)
{
    // A text field takes the decimal's own text; other types take the double nearest to that text,
    // so that AsDecimal reads the same digits back.
    if (tipoTexto(m_type))
        SetAsString(v.Texto());
    else
        SetAsFloat(v.Texto().toDouble());
}

bool TField::AsBoolean() const
{
    const QVariant& v = Valor();
    if (!v.isValid())
        return false;
    if (tipoTexto(m_type)) {
        const QString s = v.toString();
        if (s.isEmpty())
            return false;
        const QChar c = s[0].toUpper();
        return c == u'T' || c == u'Y' || c == u'S';
    }
    return v.toBool();
}

void TField::SetAsBoolean(bool v) { SetValue(QVariant(v)); }

// A date gets midnight and a time gets a fixed day, so the three types can be handled alike. NULL,
// blank text and types with no date in them give an invalid date-time, while a text that cannot be
// read throws.
QDateTime TField::AsDateTime() const
{
    const QVariant& v = Valor();
    if (!v.isValid())
        return QDateTime();
    switch (m_type) {
    case TFieldType::ftDateTime:
        return v.toDateTime();
    case TFieldType::ftDate:
        return QDateTime(v.toDate(), QTime(0, 0));
    case TFieldType::ftTime:
        // AsTime takes the time back out of this, so the day serves just to make the date-time
        // valid.
        return QDateTime(QDate(1899, 12, 30), v.toTime());
    default:
        if (tipoTexto(m_type)) {
            const QString s = v.toString().trimmed();
            if (s.isEmpty())
                return QDateTime();
            const QDateTime dt = lerTextoDataHora(s);
            if (!dt.isValid())
                throw erroValorInvalido(s, "date and time", DisplayName());
            return dt;
        }
        return QDateTime();
    }
}

void TField::SetAsDateTime(const QDateTime& v) { SetValue(v.isValid() ? QVariant(v) : QVariant()); }
QDate TField::AsDate() const
{
    // A date field's value is its date: no date-time in the local zone made and taken apart again for each one read.
    const QVariant& v = Valor();
    switch (m_type) {
    case TFieldType::ftDate:
        return v.isValid() ? v.toDate() : QDate();
    case TFieldType::ftDateTime:
        return v.isValid() ? v.toDateTime().date() : QDate();
    default:
        return AsDateTime().date();
    }
}
void TField::SetAsDate(const QDate& v) { SetValue(v.isValid() ? QVariant(v) : QVariant()); }
QTime TField::AsTime() const
{
    const QDateTime dt = AsDateTime();
    return dt.isValid() ? dt.time() : QTime();
}

// Without a format, and for types that take none, the result is AsString. A format works on the
// stored value and so does not pass through OnGetText or the document layout.
QString TField::FormatarTexto(const QString& formato) const
{
    const QVariant v = Value();
    if (!v.isValid())
        return QString();
    if (formato.isEmpty())
        return AsString();
    switch (m_type) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
        return FormatFloat(formato, v.toDouble());
    case TFieldType::ftDate:
        return formatarDataHora(formato, v.toDate(), QTime(0, 0));
    case TFieldType::ftTime:
        return formatarDataHora(formato, QDate(1899, 12, 30), v.toTime());
    case TFieldType::ftDateTime: {
        const QDateTime dt = v.toDateTime();
        return formatarDataHora(formato, dt.date(), dt.time());
    }
    case TFieldType::ftBoolean: {
        // "Sim;Não": true text; false text
        const qsizetype p = formato.indexOf(u';');
        if (p < 0)
            return v.toBool() ? formato : QString();
        return v.toBool() ? formato.left(p) : formato.mid(p + 1);
    }
    default:
        return AsString();
    }
}

// A handler has the last word and receives true, meaning text for display; Text calls the same
// handler with false. Next comes the document layout for fields known by their name as documents,
// and then the display format.
QString TField::DisplayText() const
{
    if (OnGetText) {
        QString t;
        OnGetText(const_cast<TField&>(*this), t, true);
        return t;
    }
    if (Documento())
        return TextoDocumento(AsString());
    return FormatarTexto(m_displayFormat);
}

QString TField::Text() const
{
    if (OnGetText) {
        QString t;
        OnGetText(const_cast<TField&>(*this), t, false);
        return t;
    }
    // A number without an edit format is offered as its plain text and not in its display format;
    // the other types do fall back on the display format.
    if (tipoInteiro(m_type) || tipoReal(m_type))
        return FormatarTexto(m_editFormat);
    return FormatarTexto(m_editFormat.isEmpty() ? m_displayFormat : m_editFormat);
}

void TField::SetText(const QString& v)
{
    // The handler takes over completely: whatever should reach the field must be written by the
    // handler itself.
    if (OnSetText) {
        OnSetText(*this, v);
        return;
    }
    if (tipoReal(m_type)) {
        // An edit format may have put thousands separators in the text; they are dropped only where they group
        // the whole part by threes ("1.234,75"), so that "1.5" is refused instead of becoming 15.
        QString s = v.trimmed();
        if (s.contains(SeparadorMilhar) && agrupadoPorMilhar(s))
            s.remove(SeparadorMilhar);
        SetAsString(s);
        return;
    }
    SetAsString(v);
}

void TField::FocusControl()
{
    // Works by property and method name, so the data layer needs no widget header. A disabled
    // control is left alone, as it could not take the focus.
    if (m_focusWidget && m_focusWidget->property("enabled").toBool())
        QMetaObject::invokeMethod(m_focusWidget, "setFocus", Qt::DirectConnection);
}

// ==== filter expressions ==========================================================================================

struct TDataSet::TFiltro {
    // Node of a compiled filter. Comparisons use op and two children, a field node its index in
    // campo, a constant its valor, where an invalid variant is NULL. As a node stores a position
    // and not a name, the tree is good only for the fields it was compiled with.
    enum Tipo { Ou, E, Nao, Comparar, EhNulo, NaoEhNulo, Campo, Constante };
    Tipo tipo = Constante;
    QString op;
    int campo = -1;
    QVariant valor;
    std::vector<std::shared_ptr<TFiltro>> filhos;
};

namespace {

// Reads the filter text by recursive descent, one method for each level of precedence: or, and,
// not, comparison, operand. "a = 1 or b = 2 and c = 3" thus becomes a = 1 or (b = 2 and c = 3). It
// keeps references to the text and the dataset, which must outlive it.
class ParserFiltro {
public:
    ParserFiltro(const QString& texto, const TDataSet& ds) : m_s(texto), m_ds(ds) {}

    std::shared_ptr<TDataSet::TFiltro> analisar()
    {
        auto r = ou();
        pular();
        // Text left over after a complete expression is an error, so "a = 1 b" is refused and not
        // read as "a = 1".
        if (m_i < m_s.size())
            falhar();
        return r;
    }

private:
    using No = std::shared_ptr<TDataSet::TFiltro>;
    [[noreturn]] void falhar() const
    {
        throw EDatabaseError(QStringLiteral("Filter expression incorrectly terminated: %1").arg(m_s));
    }
    void pular()
    {
        while (m_i < m_s.size() && m_s[m_i].isSpace())
            ++m_i;
    }
    // Consumes the word if it stands next, in either case, and otherwise moves past spaces alone.
    // The character after it must not continue a name, so a field called "order" is not taken for
    // "or" followed by "der".
    bool palavra(const char* w)
    {
        pular();
        const QString p = QString::fromLatin1(w);
        if (m_s.mid(m_i, p.size()).compare(p, Qt::CaseInsensitive) != 0)
            return false;
        const qsizetype fim = m_i + p.size();
        if (fim < m_s.size() && (m_s[fim].isLetterOrNumber() || m_s[fim] == u'_'))
            return false;
        m_i = fim;
        return true;
    }
    No novo(TDataSet::TFiltro::Tipo t)
    {
        auto n = std::make_shared<TDataSet::TFiltro>();
        n->tipo = t;
        return n;
    }
    No ou()
    {
        No esq = e();
        while (palavra("or")) {
            No n = novo(TDataSet::TFiltro::Ou);
            // The tree built so far becomes the left child, so a chain of the same operator groups
            // from the left and is evaluated in the order it was written.
            n->filhos = {esq, e()};
            esq = n;
        }
        return esq;
    }
    No e()
    {
        No esq = nao();
        while (palavra("and")) {
            No n = novo(TDataSet::TFiltro::E);
            n->filhos = {esq, nao()};
            esq = n;
        }
        return esq;
    }
    No nao()
    {
        if (palavra("not")) {
            No n = novo(TDataSet::TFiltro::Nao);
            n->filhos = {nao()};
            return n;
        }
        return comparacao();
    }
    No comparacao()
    {
        No esq = operando();
        pular();
        if (palavra("is")) {
            const bool negar = palavra("not");
            if (!palavra("null"))
                falhar();
            No n = novo(negar ? TDataSet::TFiltro::NaoEhNulo : TDataSet::TFiltro::EhNulo);
            n->filhos = {esq};
            return n;
        }
        // Two-character operators come first; otherwise "<=" would match "<" and leave the "=" to
        // be read as an operand.
        static const char* const ops[] = {"<>", "<=", ">=", "=", "<", ">"};
        for (const char* op : ops) {
            const QString o = QString::fromLatin1(op);
            if (m_s.mid(m_i, o.size()) == o) {
                m_i += o.size();
                No dir = operando();
                // Called both ways because the constant may stand on either side: "10 < campo" is
                // typed just like "campo > 10".
                tiparConstante(*esq, *dir);
                tiparConstante(*dir, *esq);
                No n = novo(TDataSet::TFiltro::Comparar);
                n->op = o;
                n->filhos = {esq, dir};
                return n;
            }
        }
        // With no operator the operand stands alone, which lets a boolean field or an expression
        // in parentheses serve as a condition.
        return esq;
    }
    // A text constant compared with a number, date or time field is read as that type ("depedt >= '01/02/2024'",
    // "depevl > '10,5'"), so that it compares by value; one that does not read as such stays a text.
    void tiparConstante(const TDataSet::TFiltro& campo, TDataSet::TFiltro& constante) const
    {
        if (campo.tipo != TDataSet::TFiltro::Campo || constante.tipo != TDataSet::TFiltro::Constante
            || constante.valor.typeId() != QMetaType::QString)
            return;
        const QString texto = constante.valor.toString();
        QVariant lido;
        switch (m_ds.Fields(campo.campo).DataType()) {
        case TFieldType::ftSmallint:
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint:
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency: {
            double d = 0;
            if (TryStrToFloat(texto.trimmed(), d))
                lido = d;
            break;
        }
        case TFieldType::ftDate:
        case TFieldType::ftDateTime: {
            const QDateTime dt = lerTextoDataHora(texto);
            if (dt.isValid())
                lido = dt;
            break;
        }
        case TFieldType::ftTime: {
            const QTime t = lerTextoHora(texto);
            if (t.isValid())
                lido = t;
            break;
        }
        default:
            break;
        }
        if (lido.isValid())
            constante.valor = lido;
    }
    No operando()
    {
        pular();
        if (m_i >= m_s.size())
            falhar();
        const QChar c = m_s[m_i];
        if (c == u'(') {
            ++m_i;
            No n = ou();
            pular();
            if (m_i >= m_s.size() || m_s[m_i] != u')')
                falhar();
            ++m_i;
            return n;
        }
        if (c == u'\'') {
            QString v;
            ++m_i;
            for (;;) {
                if (m_i >= m_s.size())
                    falhar();
                if (m_s[m_i] == u'\'') {
                    // Two quotes in a row stand for one inside the text, so 'D''AGUA' is read as
                    // D'AGUA.
                    if (m_i + 1 < m_s.size() && m_s[m_i + 1] == u'\'') {
                        v += u'\'';
                        m_i += 2;
                        continue;
                    }
                    ++m_i;
                    break;
                }
                v += m_s[m_i++];
            }
            No n = novo(TDataSet::TFiltro::Constante);
            n->valor = v;
            return n;
        }
        if (c.isDigit() || c == u'-' || c == u'.') {
            qsizetype j = m_i + 1;
            while (j < m_s.size() && (m_s[j].isDigit() || m_s[j] == u'.'))
                ++j;
            bool ok = false;
            const double d = m_s.mid(m_i, j - m_i).toDouble(&ok);
            if (!ok)
                falhar();
            m_i = j;
            No n = novo(TDataSet::TFiltro::Constante);
            n->valor = d;
            return n;
        }
        // These words are tried before field names, so a field called null, true or false has to
        // be written in brackets or double quotes.
        if (palavra("null"))
            return novo(TDataSet::TFiltro::Constante);
        if (palavra("true") || palavra("false")) {
            No n = novo(TDataSet::TFiltro::Constante);
            // The word was just consumed, so the four characters before the position are "true",
            // or "alse" when it was false.
            n->valor = m_s.mid(m_i - 4, 4).compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
            return n;
        }
        QString nome;
        if (c == u'[' || c == u'"') {
            const QChar fecha = c == u'[' ? u']' : u'"';
            const qsizetype fim = m_s.indexOf(fecha, m_i + 1);
            if (fim < 0)
                falhar();
            nome = m_s.mid(m_i + 1, fim - m_i - 1);
            m_i = fim + 1;
        } else {
            qsizetype j = m_i;
            while (j < m_s.size() && (m_s[j].isLetterOrNumber() || m_s[j] == u'_'))
                ++j;
            if (j == m_i)
                falhar();
            nome = m_s.mid(m_i, j - m_i);
            m_i = j;
        }
        No n = novo(TDataSet::TFiltro::Campo);
        // An unknown name throws here, when the filter is compiled, and not later while records
        // are being tested.
        n->campo = m_ds.FieldByName(nome).Index();
        return n;
    }

    const QString& m_s;
    const TDataSet& m_ds;
    qsizetype m_i = 0;
};

// Returns negative, zero or positive, as a sort comparison does. Integers, reals and booleans meet
// as doubles, so 5 equals 5.0.
int compararValores(const QVariant& a, const QVariant& b, bool textual, bool semCaixa)
{
    if (textual)
        return a.toString().compare(b.toString(), semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive);
    const int ta = a.typeId(), tb = b.typeId();
    auto numerico = [](int t) {
        return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double || t == QMetaType::Bool
               || t == QMetaType::Float || t == QMetaType::UInt || t == QMetaType::ULongLong;
    };
    if (numerico(ta) && numerico(tb)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // One date is enough to compare both sides as date-times; a date without a time counts as the
    // start of its day, so it matches a date-time constant at midnight.
    if (ta == QMetaType::QDate || ta == QMetaType::QDateTime || tb == QMetaType::QDate || tb == QMetaType::QDateTime) {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return a.toString().compare(b.toString(), semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

} // namespace

// ==== datasets ====================================================================================================

namespace {
// Unique over every dataset of the run: a dataset made where another was is not taken for it.
quint64 novaGeracaoCampos()
{
    static quint64 ultima = 0;
    return ++ultima;
}
} // namespace

TDataSet::TDataSet(std::initializer_list<TFieldDef> fields) : TDataSet(std::vector<TFieldDef>(fields)) {}

TDataSet::TDataSet(std::vector<TFieldDef> fields) { SetFieldDefs(std::move(fields)); }

TDataSet::~TDataSet()
{
    // Sources may outlive the dataset; without this they would keep a pointer to it and use it in
    // their own destructor. They are unlinked without a notice.
    for (TDataSource* s : m_sources)
        s->m_dataSet = nullptr;
}

void TDataSet::Erro(const QString& message) const { throw EDatabaseError(prefixo(Name) + message); }

// Replaces the field objects, so pointers to earlier fields and the handlers set on them are gone.
// The new generation number tells those who keep field pointers, such as TCamposPorNome, to look
// them up again.
void TDataSet::SetFieldDefs(std::vector<TFieldDef> fields)
{
    Close();
    m_defs = std::move(fields);
    m_fields.clear();
    m_porNomeFeito = false;
    m_geracaoCampos = novaGeracaoCampos();
    for (const TFieldDef& d : m_defs)
        m_fields.push_back(std::unique_ptr<TField>(new TField(this, d, int(m_fields.size()))));
}

TField* TDataSet::FindField(QStringView name) const
{
    // Names are nearly always written as the columns are: the exact name is looked up first, it is cheaper.
    if (!m_porNomeFeito) {
        // The keys are views into the names held by the fields themselves. Code that replaces
        // m_fields must therefore clear m_porNomeFeito, as SetFieldDefs and CriarCampos do, or the
        // map would point to freed text.
        m_porNome.clear();
        for (const auto& f : m_fields)
            if (!m_porNome.contains(QStringView(f->m_name))) // the first of a name, as the scan finds it
                m_porNome.insert(QStringView(f->m_name), f.get());
        m_porNomeFeito = true;
    }
    if (TField* f = m_porNome.value(name))
        return f;
    for (const auto& f : m_fields)
        if (f->m_name.compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

TField& TDataSet::FieldByName(QStringView name) const
{
    TField* f = FindField(name);
    if (!f)
        Erro(QStringLiteral("Field '%1' not found").arg(name));
    return *f;
}

TField& TDataSet::operator[](const char* name) const
{
    // Screens read many fields by a literal name for every row: an ASCII name is widened on the stack.
    char16_t largo[64];
    size_t n = 0;
    for (; name[n] != 0 && n < std::size(largo) && uchar(name[n]) < 0x80; ++n)
        largo[n] = char16_t(name[n]);
    // The end of the name was reached within the buffer. A longer name, or one with a character
    // outside ASCII, stops the loop early and is converted in full below.
    if (name[n] == 0)
        return FieldByName(QStringView(largo, qsizetype(n)));
    return FieldByName(QString::fromUtf8(name));
}

TCamposPorNome::TCamposPorNome(const char* const* de, const char* const* ate)
{
    for (; de != ate; ++de)
        m_nomes << QString::fromLatin1(*de);
}

// Keeps the field pointers between calls and looks them up again when the dataset or its field
// generation differs. A name that is not found stays in the list as a null pointer, so positions
// match the names; the caller must test for it.
const std::vector<TField*>& TCamposPorNome::De(const TDataSet& ds)
{
    if (m_dataSet != &ds || m_geracao != ds.GeracaoCampos() || m_campos.empty()) {
        m_campos.clear();
        for (const QString& n : m_nomes)
            m_campos.push_back(ds.FindField(n));
        m_dataSet = &ds;
        m_geracao = ds.GeracaoCampos();
    }
    return m_campos;
}

TRegistro* TDataSet::Atual() const
{
    // Null when nothing is visible or the cursor stands at -1.
    return m_atual >= 0 && m_atual < int(m_visiveis.size()) ? m_visiveis[size_t(m_atual)] : nullptr;
}

// A record forced by a scope goes before the one under the cursor. This is how filters,
// calculations, visits and updates read other rows through the same fields without moving the
// cursor or firing scroll events.
TRegistro* TDataSet::Ativo() const { return m_calculando ? m_calculando : Atual(); }

void TDataSet::ExigirAtivo() const
{
    if (m_state == TDataSetState::dsInactive)
        Erro(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

// Entering the same state again tells nobody. Leaving edit and insert clears the modified mark, so
// code that needs the mark has to set it after the change of state, as RetomarEdicao does.
void TDataSet::MudarEstado(TDataSetState s)
{
    if (m_state == s)
        return;
    m_state = s;
    if (s != TDataSetState::dsEdit && s != TDataSetState::dsInsert)
        m_modified = false;
    if (s != TDataSetState::dsInsert)
        m_insercaoRetomada = false;
    AvisarEstado();
}

void TDataSet::AvisarEstado()
{
    if (m_disableCount > 0) {
        m_estadoMudouDesabilitado = true;
        return;
    }
    // Goes over a copy, because a handler may link or unlink a source and so change m_sources
    // during the loop.
    const auto fontes = m_sources;
    for (TDataSource* s : fontes)
        s->EstadoMudou();
}

void TDataSet::AvisarDados(TField* campo)
{
    // The version rises even while controls are disabled, so changes made in that time still show
    // in it. A scroll goes through AvisarRolagem and leaves the version alone.
    ++m_versaoDados;
    AvisarFontes(campo);
}

void TDataSet::AvisarRolagem()
{
    AvisarFontes(nullptr);
}

void TDataSet::AvisarFontes(TField* campo)
{
    if (m_disableCount > 0)
        return;
    const auto fontes = m_sources;
    for (TDataSource* s : fontes)
        s->DadosMudaram(campo);
}

void TDataSet::AvisarAtualizarDados()
{
    if (m_disableCount > 0)
        return;
    const auto fontes = m_sources;
    for (TDataSource* s : fontes)
        s->AtualizarDados();
}

void TDataSet::DisableControls() { ++m_disableCount; }

// Calls may nest, and notices start again when the outermost one is undone. An unmatched call does
// nothing. The sources then receive one notice of state and one of data for whatever happened
// meanwhile.
void TDataSet::EnableControls()
{
    if (m_disableCount == 0)
        return;
    if (--m_disableCount > 0)
        return;
    const auto fontes = m_sources;
    for (TDataSource* s : fontes)
        s->EstadoMudou();
    m_estadoMudouDesabilitado = false;
    AvisarFontes(nullptr); // what changed meanwhile already counted in the version
}

// Inside OnCalcFields the state is dsCalcFields and the record counts as calculated; reading a
// calculated field there returns what it holds so far and does not start the calculation again.
void TDataSet::GarantirCalculado(TRegistro* r) const
{
    if (r->calculado || m_state == TDataSetState::dsCalcFields)
        return;
    const_cast<TDataSet*>(this)->Calcular(r);
}

// Clears the calculated fields, so that one the handler leaves unset reads as NULL and not as its
// former value; internal calculated fields keep theirs. The handler then runs with the fields
// pointed at this record.
void TDataSet::Calcular(TRegistro* r) const
{
    auto* self = const_cast<TDataSet*>(this);
    r->calculado = true;
    if (!OnCalcFields)
        return;
    for (const auto& f : m_fields)
        if (f->m_kind == TFieldKind::fkCalculated)
            r->valores[size_t(f->m_index)] = QVariant();
    ForcarRegistro forca(self->m_calculando, r);
    const TDataSetState antes = m_state;
    // Set directly and not by MudarEstado: the change lasts for the handler alone, and telling the
    // sources would make screens redraw for each calculation. Both exits put the former state
    // back.
    self->m_state = TDataSetState::dsCalcFields;
    try {
        OnCalcFields(*self);
    } catch (...) {
        self->m_state = antes;
        throw;
    }
    self->m_state = antes;
}

// Calculates over a loose list of values by lending it to a temporary record that belongs to no
// list. The values are handed back on failure too, so the caller's vector is not left empty.
void TDataSet::CalcularValores(std::vector<QVariant>& valores) const
{
    TRegistro r;
    r.valores = std::move(valores);
    try {
        Calcular(&r);
    } catch (...) {
        valores = std::move(r.valores);
        throw;
    }
    valores = std::move(r.valores);
}

// Just marks the records as stale; each one is calculated when next read, so rows that nobody
// looks at cost nothing.
void TDataSet::RecalcFields()
{
    for (auto& r : m_registros)
        r->calculado = false;
    AvisarDados(nullptr);
}

// The single way into a record for values set through fields. In order: convert, remember the old
// value, store, validate, mark as modified, notify, OnChange. A calculated field skips most of
// this and can be set without an edit in progress.
void TDataSet::GravarValor(TField& f, QVariant v)
{
    ExigirAtivo();
    TRegistro* r = Ativo();
    if (f.m_index == m_faixaIndice)
        m_faixaIndice = -1; // the range's index no longer holds
    if (f.m_kind != TFieldKind::fkData) {
        if (!r)
            Erro(QStringLiteral("Cannot perform this operation on an empty dataset"));
        // The record is calculated before the write; a calculation that came later on the first
        // read would wipe the value just set.
        GarantirCalculado(r);
        r->valores[size_t(f.m_index)] = f.Converter(v);
        if (m_state == TDataSetState::dsCalcFields)
            return;
        AvisarDados(&f);
        if (f.OnChange)
            f.OnChange(f);
        return;
    }
    if (!IsEditing() || !r)
        Erro(QStringLiteral("Dataset not in edit or insert mode"));
    if (f.m_readOnly)
        throw EDatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(f.DisplayName()),
                             QStringLiteral("O campo \"%1\" não pode ser alterado.").arg(f.DisplayName()));
    QVariant novo = f.Converter(v);
    // Only the first write of a field in an edit is remembered. With 10 changed to 12 and then to
    // 15, the entry keeps 10, which Cancel restores and Post compares with.
    if (m_editandoLido && std::none_of(m_antesEdicao.begin(), m_antesEdicao.end(),
                                       [&](const auto& a) { return a.first == f.m_index; })) {
        // A post hands these to the record: room for the few fields an edit writes, not grown field by field.
        if (m_antesEdicao.capacity() == 0)
            m_antesEdicao.reserve(4);
        m_antesEdicao.emplace_back(f.m_index, r->valores[size_t(f.m_index)]);
    }
    QVariant antigo = std::move(r->valores[size_t(f.m_index)]);
    // The value is stored before OnValidate so that the handler reads the new one through the
    // field. If it throws, the former value returns, provided the record is still the one written
    // to.
    r->valores[size_t(f.m_index)] = std::move(novo);
    if (f.OnValidate) {
        // A handler may cancel, post or reopen the dataset (a party register shows an existing party instead):
        // then the record written to is gone or finished, and the value belongs to no record any more.
        const quint64 id = r->id;
        const TDataSetState estado = m_state;
        auto mesmoRegistro = [&] {
            const TRegistro* a = Ativo();
            // Compares ids and not pointers: a freed record's address may be given to a new one,
            // while ids keep counting up. The state is compared as well, since a handler may have
            // posted this same record.
            return a && a->id == id && m_state == estado;
        };
        try {
            f.OnValidate(f);
        } catch (...) {
            if (mesmoRegistro())
                r->valores[size_t(f.m_index)] = std::move(antigo);
            throw;
        }
        if (!mesmoRegistro())
            return;
    }
    m_modified = true;
    r->calculado = false;
    AvisarDados(&f);
    if (f.OnChange)
        f.OnChange(f);
}

// ---- open / close

void TDataSet::LimparDados()
{
    // The range index and the visible list point into m_registros and are emptied before the
    // records are freed.
    m_indiceFaixa.clear();
    m_faixaIndice = -1;
    m_visiveis.clear();
    m_registros.clear();
    m_atual = -1;
    m_eof = m_bof = true;
    EsquecerEdicao();
    m_modified = false;
}

void TDataSet::ReservarRegistros(int n) { m_registros.reserve(size_t(n)); }

// The reference returned stays good as more records are added, since the list holds pointers to
// records and not the records themselves. LerResultado relies on this to look at the row above.
const std::vector<QVariant>& TDataSet::AdicionarRegistroLido(std::vector<QVariant>&& valores)
{
    auto r = std::make_unique<TRegistro>();
    r->id = m_proximoId++;
    r->valores = std::move(valores);
    m_registros.push_back(std::move(r));
    return m_registros.back()->valores;
}

// Ties the fields to the columns of a result. When data fields were declared, they stay as they
// are and are matched by name, and extra columns are ignored. Otherwise a field is made for each
// column.
void TDataSet::CriarCampos(const std::vector<TColuna>& colunas, bool comResultado)
{
    const bool declarados = std::any_of(m_defs.begin(), m_defs.end(),
                                        [](const TFieldDef& d) { return d.m_kind == TFieldKind::fkData; });
    auto ajustar = [](TField& f, const TColuna& c, int coluna) {
        f.m_column = coluna;
        // A declared type goes before the column's; LerResultado then converts the values as it
        // reads them.
        if (!f.m_declaredType)
            f.m_type = c.tipo;
        // A size declared wider than the column would let the edit take text the server then refuses.
        if (f.m_size < 0 || (c.tamanho > 0 && f.m_size > c.tamanho))
            f.m_size = c.tamanho;
        // A size declared as 40 over a column of 30 becomes 30, while one declared as 20 stays 20.
        f.m_casas = c.casas;
        if (c.tipo == TFieldType::ftFixedChar)
            f.m_fixedChar = true;
    };
    if (declarados) {
        for (auto& f : m_fields) {
            if (f->m_kind != TFieldKind::fkData)
                continue;
            int achada = -1;
            for (size_t i = 0; i < colunas.size(); ++i)
                if (colunas[i].nome.compare(f->m_name, Qt::CaseInsensitive) == 0) {
                    achada = int(i);
                    break;
                }
            if (achada < 0) {
                // With a real result a missing column is an error. Without one, as in a dataset
                // filled by hand, the field needs just a declared type, since no column can give
                // it one.
                if (comResultado)
                    Erro(QStringLiteral("Field '%1' not found").arg(f->m_name));
                if (!f->m_declaredType)
                    Erro(QStringLiteral("Field '%1' has no data type").arg(f->m_name));
                continue;
            }
            ajustar(*f, colunas[size_t(achada)], achada);
        }
        MostrarDinheiro();
        return;
    }
    // Every column, then the declared calculated fields; fields of an earlier open are reused by name so that
    // their handlers stay.
    std::vector<std::unique_ptr<TField>> antigos = std::move(m_fields);
    m_fields.clear();
    m_porNomeFeito = false;
    m_geracaoCampos = novaGeracaoCampos();
    for (size_t i = 0; i < colunas.size(); ++i) {
        std::unique_ptr<TField> f;
        // Matching here is by the exact name. A reused field keeps its object and handlers, and
        // its index is set again, as the columns may have changed places. Earlier data fields that
        // find no column are destroyed.
        for (auto& a : antigos)
            if (a && a->m_kind == TFieldKind::fkData && a->m_name == colunas[i].nome) {
                f = std::move(a);
                break;
            }
        if (!f) {
            f.reset(new TField(this, TFieldDef(colunas[i].nome), 0));
            f->m_type = colunas[i].tipo;
        } else if (!f->m_declaredType) {
            f->m_type = colunas[i].tipo;
        }
        f->m_index = int(m_fields.size());
        // Forgets the size taken from the column of an earlier open, which would otherwise act as
        // a declared limit.
        f->m_size = -1;
        ajustar(*f, colunas[i], int(i));
        m_fields.push_back(std::move(f));
    }
    for (auto& a : antigos)
        if (a && a->m_kind != TFieldKind::fkData) {
            // Calculated fields go after the columns and get new indexes, because the values of a
            // record are stored by field index.
            a->m_index = int(m_fields.size());
            m_fields.push_back(std::move(a));
        }
    MostrarDinheiro();
}

void TDataSet::DeclararDinheiro(const QStringList& campos)
{
    // The names are kept, not just applied, because fields made by a later open need the format
    // again; CriarCampos applies them at its end. A name without a field is passed over.
    m_dinheiro = campos;
    MostrarDinheiro();
}

void TDataSet::MostrarDinheiro()
{
    for (const QString& nome : m_dinheiro)
        if (TField* f = FindField(nome))
            f->m_displayFormat = QString::fromLatin1(kFormatoDinheiro);
}

// The plain dataset has no source of rows: it opens empty and needs a type for its data fields.
// TQuery replaces this with the reading of a result.
void TDataSet::InternalOpen()
{
    for (const auto& f : m_fields)
        if (f->m_kind == TFieldKind::fkData && !f->m_declaredType)
            Erro(QStringLiteral("Field '%1' has no data type").arg(f->m_name));
}

// Does nothing when already open. Fields and records come first, then the filter, the visible list
// and the cursor; the state changes after that, so sources are told once everything can be read.
// AfterScroll fires only if a record is visible.
void TDataSet::Open()
{
    if (Active())
        return;
    Disparar(BeforeOpen);
    LimparDados();
    try {
        InternalOpen();
        // A filter set while closed is compiled here, because its names can be resolved only now
        // that the fields exist. A bad filter therefore makes the opening fail, and the dataset
        // stays closed and empty.
        if (!m_filter.trimmed().isEmpty() && !m_filtroCompilado)
            m_filtroCompilado = ParserFiltro(m_filter, *this).analisar();
    } catch (...) {
        LimparDados();
        throw;
    }
    RefazerVisiveis();
    m_atual = m_visiveis.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_visiveis.empty();
    MudarEstado(TDataSetState::dsBrowse);
    AvisarDados(nullptr);
    Disparar(AfterOpen);
    if (!IsEmpty())
        Disparar(AfterScroll);
}

// Drops the records without posting: an edit in progress and unapplied cached changes are lost.
// The fields remain, and so does the filter text, which the next open compiles again.
void TDataSet::Close()
{
    if (!Active())
        return;
    Disparar(BeforeClose);
    LimparDados();
    m_filtroCompilado.reset(); // field positions may change with the next open
    MudarEstado(TDataSetState::dsInactive);
    AvisarDados(nullptr);
    Disparar(AfterClose);
}

// ---- filter and visible records

QVariant TDataSet::AvaliarFiltro(const TFiltro& n) const
{
    // Walks the tree for the record the fields are pointed at; Aceito forces that record first.
    // And and or stop at the left side when it decides the result.
    switch (n.tipo) {
    case TFiltro::Ou:
        return AvaliarFiltro(*n.filhos[0]).toBool() || AvaliarFiltro(*n.filhos[1]).toBool();
    case TFiltro::E:
        return AvaliarFiltro(*n.filhos[0]).toBool() && AvaliarFiltro(*n.filhos[1]).toBool();
    case TFiltro::Nao:
        return !AvaliarFiltro(*n.filhos[0]).toBool();
    case TFiltro::EhNulo:
    case TFiltro::NaoEhNulo: {
        const QVariant v = AvaliarFiltro(*n.filhos[0]);
        // An empty text counts as null here, so "campo is null" finds both.
        const bool nulo = !v.isValid() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
        return n.tipo == TFiltro::EhNulo ? nulo : !nulo;
    }
    case TFiltro::Campo:
        return m_fields[size_t(n.campo)]->Value();
    case TFiltro::Constante:
        return n.valor;
    case TFiltro::Comparar: {
        QVariant a = AvaliarFiltro(*n.filhos[0]);
        QVariant b = AvaliarFiltro(*n.filhos[1]);
        // An empty text and a NULL are the same to a filter (as to "is null").
        auto textoVazio = [](const QVariant& v) { return v.typeId() == QMetaType::QString && v.toString().isEmpty(); };
        if (!a.isValid() && textoVazio(b))
            a = b;
        else if (!b.isValid() && textoVazio(a))
            b = a;
        // Unlike SQL, a null gives a definite answer: two nulls are equal, a null differs from a
        // value, and the order comparisons are false. So "x <> 5" keeps the records where x is
        // null, while "x < 5" leaves them out.
        if (!a.isValid() || !b.isValid()) {
            const bool ambos = !a.isValid() && !b.isValid();
            return n.op == u"=" ? ambos : (n.op == u"<>" ? !ambos : false);
        }
        const bool semCaixa = m_filterOptions & foCaseInsensitive;
        const bool parcial = !(m_filterOptions & foNoPartialCompare);
        const bool textual = a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString;
        int c;
        // 'MAR*' on the right side matches texts that begin with MAR, for = and <> alone and
        // unless partial comparison is turned off. With < or > the asterisk is an ordinary
        // character.
        if (textual && parcial && b.typeId() == QMetaType::QString && b.toString().endsWith(u'*')
            && (n.op == u"=" || n.op == u"<>")) {
            const QString inicio = b.toString().chopped(1);
            c = a.toString().startsWith(inicio, semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive) ? 0 : 1;
        } else {
            c = compararValores(a, b, textual, semCaixa);
        }
        if (n.op == u"=")
            return c == 0;
        if (n.op == u"<>")
            return c != 0;
        if (n.op == u"<")
            return c < 0;
        if (n.op == u">")
            return c > 0;
        if (n.op == u"<=")
            return c <= 0;
        return c >= 0;
    }
    }
    return false;
}

// Decides whether a record is visible. One marked as deleted stays hidden even without a filter,
// since it is kept only to be applied or restored. The expression is tested before the handler,
// and both must accept.
bool TDataSet::Aceito(TRegistro* r)
{
    if (r->status == TUpdateStatus::usDeleted)
        return false;
    if (!m_filtered)
        return true;
    ForcarRegistro forca(m_calculando, r);
    if (m_filtroCompilado && !AvaliarFiltro(*m_filtroCompilado).toBool())
        return false;
    if (OnFilterRecord) {
        bool aceitar = true;
        OnFilterRecord(*this, aceitar);
        return aceitar;
    }
    return true;
}

TFiltroDesligado::~TFiltroDesligado()
{
    if (!m_filtrado)
        return;
    // A pending edit is cancelled before the filter comes back, because turning the filter on goes
    // through CheckBrowseMode, which would post a modified record.
    try {
        if (m_ds.IsEditing())
            m_ds.Cancel();
        m_ds.SetFiltered(true);
    } catch (...) {
        // a destructor must not throw; the filter stays off, which hides nothing
    }
}

// Calls the function for the records in memory, those hidden by the filter or range included,
// without moving the cursor or firing scroll events. The callback must not add or remove records,
// as the loop runs over the list itself.
void TDataSet::VisitarRegistros(const std::function<void(bool atual)>& visitar)
{
    ExigirAtivo();
    TRegistro* atual = Atual();
    for (auto& r : m_registros) {
        if (r->status == TUpdateStatus::usDeleted)
            continue;
        ForcarRegistro forca(m_calculando, r.get());
        visitar(r.get() == atual);
    }
}

// As VisitarRegistros, but for the visible records in their order. It walks a copy of the list, so
// the visible list may be rebuilt meanwhile, but the records must not be freed.
void TDataSet::VisitarVisiveis(const std::function<void(bool atual)>& visitar)
{
    ExigirAtivo();
    TRegistro* atual = Atual();
    const std::vector<TRegistro*> visiveis = m_visiveis;
    for (TRegistro* r : visiveis) {
        ForcarRegistro forca(m_calculando, r);
        visitar(r == atual);
    }
}

namespace {
// Values are compared by their text, so an integer 5 finds a real 5, and a NULL falls under the
// same key as an empty text.
QString chaveFaixa(const QVariant& v)
{
    return v.isValid() ? v.toString() : QString();
}
} // namespace

// Groups the records by the text of the range's field, so that showing another range takes one
// lookup and not a pass over the whole list. Deleted records are left out. m_faixaIndice then
// holds the field's index, and -1 marks the grouping as out of date.
void TDataSet::IndexarFaixa()
{
    m_indiceFaixa.clear();
    const TField* f = FindField(m_faixaCampo);
    if (!f)
        Erro(QStringLiteral("Field '%1' not found").arg(m_faixaCampo));
    const size_t i = size_t(f->m_index);
    for (auto& r : m_registros)
        if (r->status != TUpdateStatus::usDeleted)
            m_indiceFaixa[chaveFaixa(r->valores[i])].push_back(r.get());
    m_faixaIndice = f->m_index;
}

// Rebuilds the visible list in the order of the records. With a range in force only its group is
// tested against the filter. The cursor is not touched here, so callers must set m_atual
// afterwards.
void TDataSet::RefazerVisiveis()
{
    m_visiveis.clear();
    if (Faixa() && !m_fields.empty()) {
        if (m_faixaIndice < 0)
            IndexarFaixa();
        const auto it = m_indiceFaixa.constFind(m_faixaValor);
        if (it != m_indiceFaixa.constEnd())
            for (TRegistro* r : *it)
                if (Aceito(r))
                    m_visiveis.push_back(r);
        return;
    }
    m_visiveis.reserve(m_registros.size());
    for (auto& r : m_registros)
        if (Aceito(r.get()))
            m_visiveis.push_back(r.get());
}

void TDataSet::SetFaixa(const QString& campo, const QVariant& valor)
{
    // The index outlives a range lifted meanwhile (a walk over every record): set again on its field, it holds
    // unless a record was added, dropped or changed in that field since.
    if (m_faixaIndice >= 0)
        if (const TField* f = FindField(campo); !f || f->m_index != m_faixaIndice)
            m_faixaIndice = -1;
    m_faixaCampo = campo;
    m_faixaValor = chaveFaixa(valor);
    MostrarVisiveis();
}

void TDataSet::CancelarFaixa()
{
    if (!Faixa())
        return;
    m_faixaCampo.clear();
    MostrarVisiveis();
}

// Common end of a change of filter or range: ends the edit in progress, rebuilds the list and goes
// to the first record. On a closed dataset it does nothing, and the next open takes the new
// setting into account.
void TDataSet::MostrarVisiveis()
{
    if (!Active())
        return;
    CheckBrowseMode();
    Disparar(BeforeScroll);
    RefazerVisiveis();
    m_atual = m_visiveis.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_visiveis.empty();
    AvisarDados(nullptr);
    Disparar(AfterScroll);
}

int TDataSet::IndiceVisivel(const TRegistro* r) const
{
    for (size_t i = 0; i < m_visiveis.size(); ++i)
        if (m_visiveis[i] == r)
            return int(i);
    return -1;
}

void TDataSet::SetFilter(const QString& f)
{
    std::shared_ptr<TFiltro> compilado;
    if (!f.trimmed().isEmpty()) {
        if (m_fields.empty() || !Active()) {
            m_filter = f; // compiled when the dataset opens with its fields
            m_filtroCompilado.reset();
            return;
        }
        // Compiled before anything is stored, so that a text with an error throws and the former
        // filter stays in force.
        compilado = ParserFiltro(f, *this).analisar();
    }
    m_filter = f;
    m_filtroCompilado = compilado;
    if (Active() && m_filtered)
        Refilter();
}

void TDataSet::SetFiltered(bool v)
{
    if (m_filtered == v)
        return;
    m_filtered = v;
    if (Active())
        Refilter();
}

void TDataSet::SetFilterOptions(TFilterOptions v)
{
    m_filterOptions = v;
    if (Active() && m_filtered)
        Refilter();
}

void TDataSet::Refilter()
{
    if (!Active())
        return;
    CheckBrowseMode();
    // Covers a filter whose text was stored but not compiled; it has to be ready before the
    // records are tested.
    if (m_filtered && !m_filter.trimmed().isEmpty() && !m_filtroCompilado)
        m_filtroCompilado = ParserFiltro(m_filter, *this).analisar();
    MostrarVisiveis();
}

// ---- navigation

int TDataSet::RecordCount() const { return int(m_visiveis.size()); }
int TDataSet::RecNo() const { return m_atual + 1; }

void TDataSet::First()
{
    ExigirAtivo();
    CheckBrowseMode();
    Disparar(BeforeScroll);
    m_atual = m_visiveis.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_visiveis.empty();
    AvisarRolagem();
    Disparar(AfterScroll);
}

void TDataSet::Last()
{
    ExigirAtivo();
    CheckBrowseMode();
    Disparar(BeforeScroll);
    m_atual = int(m_visiveis.size()) - 1;
    m_eof = true;
    m_bof = m_visiveis.empty();
    AvisarRolagem();
    Disparar(AfterScroll);
}

void TDataSet::Next() { MoveBy(1); }
void TDataSet::Prior() { MoveBy(-1); }

// Returns how many records it moved, negative when going back. An edit in progress is ended first,
// and the scroll events fire even when the cursor stays where it is.
int TDataSet::MoveBy(int distance)
{
    ExigirAtivo();
    CheckBrowseMode();
    Disparar(BeforeScroll);
    int movidos = 0;
    const int n = int(m_visiveis.size());
    if (n == 0) {
        m_bof = m_eof = true;
    } else if (distance > 0 && !m_eof) {
        int alvo = m_atual + distance;
        // The end is marked on trying to pass the last record, not on reaching it. With three
        // records and the cursor on the third, Next moves 0 and sets the end mark, so a loop that
        // runs until the end still handles the third one.
        if (alvo >= n) {
            alvo = n - 1;
            m_eof = true;
        }
        movidos = alvo - m_atual;
        m_atual = alvo;
        if (movidos > 0)
            m_bof = false;
    } else if (distance < 0 && !m_bof) {
        int alvo = m_atual + distance;
        if (alvo < 0) {
            alvo = 0;
            m_bof = true;
        }
        movidos = alvo - m_atual;
        m_atual = alvo;
        if (movidos < 0)
            m_eof = false;
    }
    AvisarRolagem();
    Disparar(AfterScroll);
    return movidos;
}

void TDataSet::SetRecNo(int recNo)
{
    ExigirAtivo();
    CheckBrowseMode();
    if (m_visiveis.empty())
        return;
    Disparar(BeforeScroll);
    // Record numbers start at 1 and are brought into range: with 10 visible records, 0 goes to the
    // first and 99 to the last.
    m_atual = std::clamp(recNo, 1, int(m_visiveis.size())) - 1;
    m_bof = m_eof = false;
    AvisarRolagem();
    Disparar(AfterScroll);
}

// Tells whether a record matches the key values, read through the fields with the record forced.
// The list of values must be as long as the list of fields. The partial and ignore-case options
// act on text fields alone.
bool TDataSet::Combina(TRegistro* r, const std::vector<TField*>& campos, const QVariantList& valores,
                       TLocateOptions opcoes) const
{
    ForcarRegistro forca(const_cast<TDataSet*>(this)->m_calculando, r);
    for (size_t i = 0; i < campos.size(); ++i) {
        TField* f = campos[i];
        const QVariant atual = f->Value();
        const QVariant& procurado = valores[qsizetype(i)];
        if (!procurado.isValid() || !atual.isValid()) {
            // A null matches a null and nothing else.
            if (procurado.isValid() != atual.isValid())
                return false;
            continue;
        }
        if (f->IsText()) {
            const Qt::CaseSensitivity cs = (opcoes & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
            const QString a = atual.toString(), p = procurado.toString();
            if ((opcoes & loPartialKey) ? !a.startsWith(p, cs) : a.compare(p, cs) != 0)
                return false;
            continue;
        }
        QVariant convertido;
        // The value sought is brought to the field's type, so the text "12" finds the integer 12.
        // One that cannot be converted, such as "abc" in a number field, matches no record and
        // raises no error.
        try {
            convertido = f->Converter(procurado);
        } catch (const EDatabaseError&) {
            return false;
        }
        if (tipoReal(f->m_type)) {
            if (convertido.toDouble() != atual.toDouble())
                return false;
        } else if (convertido != atual) {
            return false;
        }
    }
    return true;
}

namespace {
std::vector<TField*> camposLista(const TDataSet& ds, const QString& nomes)
{
    std::vector<TField*> campos;
    for (const QString& n : nomes.split(u';', Qt::SkipEmptyParts))
        campos.push_back(&ds.FieldByName(n.trimmed()));
    return campos;
}
QVariantList listaValores(const QVariant& v)
{
    if (v.typeId() == QMetaType::QVariantList || v.typeId() == QMetaType::QStringList)
        return v.toList();
    return QVariantList{v};
}
} // namespace

// Searches the visible records from the first, after ending an edit in progress. When nothing
// matches, the cursor stays and no scroll event fires. Several fields are separated by semicolons,
// with a list of values of the same length.
bool TDataSet::Locate(const QString& fieldNames, const QVariant& values, TLocateOptions options)
{
    ExigirAtivo();
    CheckBrowseMode();
    const std::vector<TField*> campos = camposLista(*this, fieldNames);
    const QVariantList valores = listaValores(values);
    if (valores.size() != qsizetype(campos.size()))
        Erro(QStringLiteral("Locate: %1 field(s) and %2 value(s)").arg(campos.size()).arg(valores.size()));
    for (size_t i = 0; i < m_visiveis.size(); ++i) {
        if (Combina(m_visiveis[i], campos, valores, options)) {
            Disparar(BeforeScroll);
            m_atual = int(i);
            m_bof = m_eof = false;
            AvisarRolagem();
            Disparar(AfterScroll);
            return true;
        }
    }
    return false;
}

// Searches like Locate but leaves the cursor and a pending edit alone. One result field gives its
// value, several give a list, and no match gives an invalid variant, which a NULL found in a
// single field looks just like.
QVariant TDataSet::Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields)
{
    ExigirAtivo();
    const std::vector<TField*> campos = camposLista(*this, keyFields);
    const QVariantList valores = listaValores(keyValues);
    const std::vector<TField*> resultado = camposLista(*this, resultFields);
    for (TRegistro* r : m_visiveis) {
        if (!Combina(r, campos, valores, 0))
            continue;
        ForcarRegistro forca(m_calculando, r);
        if (resultado.size() == 1)
            return resultado[0]->Value();
        QVariantList lista;
        for (TField* f : resultado)
            lista.append(f->Value());
        return lista;
    }
    return QVariant();
}

// A bookmark is the record's id, so it still finds its record after the list is filtered or
// changes order. Zero stands for no record.
TBookmark TDataSet::GetBookmark() const
{
    const TRegistro* r = Atual();
    return TBookmark{r ? r->id : 0};
}

bool TDataSet::BookmarkValid(const TBookmark& b) const
{
    return b.valid() && std::any_of(m_visiveis.begin(), m_visiveis.end(), [&](TRegistro* r) { return r->id == b.id; });
}

// Throws when the record is not visible, even if it is still in memory and merely filtered out;
// BookmarkValid tells beforehand.
void TDataSet::GotoBookmark(const TBookmark& b)
{
    ExigirAtivo();
    CheckBrowseMode();
    for (size_t i = 0; i < m_visiveis.size(); ++i) {
        if (m_visiveis[i]->id == b.id) {
            Disparar(BeforeScroll);
            m_atual = int(i);
            m_bof = m_eof = false;
            AvisarRolagem();
            Disparar(AfterScroll);
            return;
        }
    }
    Erro(QStringLiteral("Record not found"));
}

// Reads a visible row by its position, from zero, without moving the cursor. A row out of range
// gives null, but a field index out of range throws.
QVariant TDataSet::RecordValue(int row, int fieldIndex) const
{
    if (row < 0 || row >= int(m_visiveis.size()))
        return QVariant();
    TRegistro* r = m_visiveis[size_t(row)];
    if (m_fields.at(size_t(fieldIndex))->m_kind != TFieldKind::fkData)
        GarantirCalculado(r);
    return r->valores[size_t(fieldIndex)];
}

QString TDataSet::RecordDisplayText(int row, int fieldIndex) const
{
    if (row < 0 || row >= int(m_visiveis.size()))
        return QString();
    // The row is forced because DisplayText may run an OnGetText handler, which reads other fields
    // and must see those of the same row.
    ForcarRegistro forca(const_cast<TDataSet*>(this)->m_calculando, m_visiveis[size_t(row)]);
    return m_fields.at(size_t(fieldIndex))->DisplayText();
}

// ---- editing

void TDataSet::UpdateRecord()
{
    if (IsEditing())
        AvisarAtualizarDados();
}

// Called before the cursor moves or the view changes. Sources first write what their controls
// still hold, since that may be what marks the record as modified. Then a modified record is
// posted and an untouched one cancelled, so an insert nobody filled in disappears.
void TDataSet::CheckBrowseMode()
{
    ExigirAtivo();
    if (!IsEditing())
        return;
    AvisarAtualizarDados();
    if (m_modified)
        Post();
    else
        Cancel();
}

void TDataSet::Append()
{
    ExigirAtivo();
    CheckBrowseMode();
    Disparar(BeforeInsert);
    Disparar(BeforeScroll);
    IncluirRegistro(nullptr);
}

void TDataSet::Insert()
{
    ExigirAtivo();
    if (!Atual()) {
        Append();
        return;
    }
    CheckBrowseMode();
    TRegistro* atual = Atual();
    Disparar(BeforeInsert);
    Disparar(BeforeScroll);
    IncluirRegistro(atual);
}

// The new record goes before `antes` (at the end when null) and becomes the current one in insert state; a
// failing OnNewRecord takes it away again.
void TDataSet::IncluirRegistro(TRegistro* antes)
{
    // The new record is not in the range index, so the index has to be built again before its next
    // use.
    m_faixaIndice = -1;
    auto r = std::make_unique<TRegistro>();
    r->id = m_proximoId++;
    r->valores.resize(m_fields.size());
    r->status = TUpdateStatus::usInserted;
    r->calculado = false;
    TRegistro* novo = r.get();
    if (antes) {
        auto it = std::find_if(m_registros.begin(), m_registros.end(), [&](auto& p) { return p.get() == antes; });
        m_registros.insert(it, std::move(r));
        // The record takes the position of the current one, so m_atual already points to it.
        m_visiveis.insert(m_visiveis.begin() + m_atual, novo);
    } else {
        m_registros.push_back(std::move(r));
        m_visiveis.push_back(novo);
        m_atual = int(m_visiveis.size()) - 1;
    }
    m_bof = m_eof = false;
    EsquecerEdicao();
    MudarEstado(TDataSetState::dsInsert);
    try {
        Disparar(OnNewRecord);
    } catch (...) {
        ApagarRegistro(novo);
        m_atual = std::min(m_atual, int(m_visiveis.size()) - 1);
        MudarEstado(TDataSetState::dsBrowse);
        AvisarDados(nullptr);
        throw;
    }
    // Defaults set by OnNewRecord do not count as typing: an insert holding nothing else is
    // dropped by CheckBrowseMode.
    m_modified = false;
    AvisarDados(nullptr);
    Disparar(AfterInsert);
    Disparar(AfterScroll);
}

// On an empty dataset it starts an insert. The flag set before the change of state makes
// GravarValor remember the values it replaces; nothing is copied in advance.
void TDataSet::Edit()
{
    ExigirAtivo();
    if (IsEditing())
        return;
    if (IsEmpty()) {
        Insert();
        return;
    }
    Disparar(BeforeEdit);
    EsquecerEdicao();
    m_editandoLido = true;
    MudarEstado(TDataSetState::dsEdit);
    m_modified = false;
    AvisarDados(nullptr);
    Disparar(AfterEdit);
}

// Takes a record that was inserted and posted to the cache back to the insert state, so that it is
// still seen as new. Records of another status get a normal edit.
void TDataSet::RetomarEdicao()
{
    ExigirAtivo();
    if (IsEditing())
        return;
    TRegistro* r = Atual();
    if (!r || r->status != TUpdateStatus::usInserted) {
        Edit();
        return;
    }
    GarantirCalculado(r);
    EsquecerEdicao();
    // Set before the change of state, which clears the flag on entering states other than insert.
    m_insercaoRetomada = true;
    MudarEstado(TDataSetState::dsInsert);
    // Marked as modified at once, so that leaving the record posts it. As untouched it would be
    // cancelled, and cancelling an insert removes the record.
    m_modified = true;
    AvisarDados(nullptr);
}

// Ends the edit: the controls hand over their text, BeforePost runs, required fields are checked,
// and the change goes to the server or to the cache. A failure before that point leaves the record
// in edit with its values. The state is tested again after each handler, as one may post or
// cancel.
void TDataSet::Post()
{
    ExigirAtivo();
    if (!IsEditing())
        return;
    AvisarAtualizarDados();
    if (!IsEditing())
        return;
    Disparar(BeforePost);
    if (!IsEditing())
        return;
    for (const auto& f : m_fields) {
        if (!f->m_required || f->m_readOnly || f->m_kind != TFieldKind::fkData)
            continue;
        const QVariant v = f->Value();
        if (!v.isValid() || (f->IsText() && v.toString().isEmpty())) {
            f->FocusControl();
            // The clerk's own words, as every other required-field check says it.
            throw EDatabaseError(MensagemCampoObrigatorio(*f));
        }
    }
    TRegistro* r = Atual();
    const bool inserindo = m_state == TDataSetState::dsInsert;
    bool mudou = inserindo;
    if (!inserindo) {
        // Only a field written since Edit can differ from its value then.
        for (const auto& [i, antes] : m_antesEdicao)
            if (r->valores[size_t(i)] != antes) {
                mudou = true;
                break;
            }
    }
    // Sent before the status or the remembered values change, so a refusal by the server leaves
    // the edit as it stood and the user can correct it. Values written back to what they were send
    // nothing.
    if (mudou && !m_cachedUpdates && m_updateObject) {
        AplicarRegistro(*r, inserindo ? TUpdateKind::ukInsert : TUpdateKind::ukModify);
    }
    if (mudou) {
        if (m_cachedUpdates) {
            if (!inserindo && r->status == TUpdateStatus::usUnmodified) {
                // The fields written since Edit, with their values then, and the internal calculated ones as they
                // stand: together the record as read.
                r->originais = std::move(m_antesEdicao);
                for (const auto& f : m_fields)
                    if (f->m_kind == TFieldKind::fkInternalCalc)
                        r->originais.emplace_back(f->m_index, r->valores[size_t(f->m_index)]);
                r->status = TUpdateStatus::usModified;
            } else if (!inserindo) {
                // Changed again: the fields this edit wrote first join the ones changed before, at their values then.
                for (auto& [i, antes] : m_antesEdicao)
                    if (std::none_of(r->originais.begin(), r->originais.end(),
                                     [i = i](const auto& o) { return o.first == i; }))
                        r->originais.emplace_back(i, std::move(antes));
            }
        } else {
            r->status = TUpdateStatus::usUnmodified;
            r->originais.clear();
        }
    }
    EsquecerEdicao();
    r->calculado = false;
    MudarEstado(TDataSetState::dsBrowse);
    // A record that no longer passes the filter, or leaves the range, leaves the view.
    if (m_filtered || (Faixa() && m_faixaIndice < 0)) {
        RefazerVisiveis();
        const int i = IndiceVisivel(r);
        // The cursor stays on the posted record if it is still visible; otherwise it keeps its
        // position, and so falls on the record that followed or on the last one.
        m_atual = i >= 0 ? i : std::min(m_atual, int(m_visiveis.size()) - 1);
    }
    AvisarDados(nullptr);
    Disparar(AfterPost);
}

// Frees the record, so pointers to it must not be used afterwards. It leaves the visible list
// first, and the range index is marked as out of date.
void TDataSet::ApagarRegistro(TRegistro* r)
{
    m_faixaIndice = -1;
    m_visiveis.erase(std::remove(m_visiveis.begin(), m_visiveis.end(), r), m_visiveis.end());
    m_registros.erase(std::remove_if(m_registros.begin(), m_registros.end(), [&](auto& p) { return p.get() == r; }),
                      m_registros.end());
}

// An insert takes its record away, and the cursor stays at that position or goes to the last
// record. An edit moves the remembered values back, and the calculated fields are worked out again
// on the next read.
void TDataSet::Cancel()
{
    ExigirAtivo();
    if (!IsEditing())
        return;
    Disparar(BeforeCancel);
    TRegistro* r = Atual();
    if (m_state == TDataSetState::dsInsert) {
        const int pos = m_atual;
        ApagarRegistro(r);
        m_atual = std::min(pos, int(m_visiveis.size()) - 1);
        m_bof = m_visiveis.empty();
        m_eof = m_visiveis.empty();
    } else {
        for (auto& [i, antes] : m_antesEdicao)
            r->valores[size_t(i)] = std::move(antes);
        r->calculado = false;
    }
    EsquecerEdicao();
    MudarEstado(TDataSetState::dsBrowse);
    AvisarDados(nullptr);
    Disparar(AfterCancel);
}

// During an insert it is the same as Cancel. Otherwise the record goes to the server, or is marked
// in the cache, before it leaves the view; an error thrown on the way keeps it visible.
void TDataSet::Delete()
{
    ExigirAtivo();
    if (m_state == TDataSetState::dsInsert) {
        Cancel();
        return;
    }
    if (IsEmpty())
        Erro(QStringLiteral("Cannot perform this operation on an empty dataset"));
    TRegistro* r = Atual();
    Disparar(BeforeDelete);
    Disparar(BeforeScroll);
    // The pending edit is dropped; the delete addresses the record as it was. A refused delete keeps the edit.
    std::vector<QVariant> editado;
    if (m_state == TDataSetState::dsEdit) {
        editado = r->valores;
        for (const auto& [i, antes] : m_antesEdicao)
            r->valores[size_t(i)] = antes;
        // The calculated fields may have been worked out from the edited values, which have just
        // been replaced.
        r->calculado = false;
    }
    if (!m_cachedUpdates && m_updateObject && r->status != TUpdateStatus::usInserted) {
        try {
            AplicarRegistro(*r, TUpdateKind::ukDelete);
        } catch (...) {
            if (m_state == TDataSetState::dsEdit)
                r->valores = std::move(editado);
            throw;
        }
    }
    EsquecerEdicao();
    const int pos = m_atual;
    // The server knows this record, so it stays in memory, hidden, until ApplyUpdates sends the
    // delete. One inserted in the cache and not yet applied is simply removed, as there is nothing
    // to delete on the server.
    if (m_cachedUpdates && r->status != TUpdateStatus::usInserted) {
        r->status = TUpdateStatus::usDeleted;
        m_visiveis.erase(m_visiveis.begin() + pos);
    } else {
        ApagarRegistro(r);
    }
    m_atual = std::min(pos, int(m_visiveis.size()) - 1);
    m_bof = m_visiveis.empty();
    m_eof = m_visiveis.empty();
    MudarEstado(TDataSetState::dsBrowse);
    AvisarDados(nullptr);
    Disparar(AfterDelete);
    Disparar(AfterScroll);
}

// ---- cached updates

void TDataSet::SetCachedUpdates(bool v)
{
    if (v == m_cachedUpdates)
        return;
    // Without the cache nothing would send the pending changes later, so they must be applied or
    // cancelled first.
    if (!v && UpdatesPending())
        Erro(QStringLiteral("Cannot turn cached updates off with updates pending"));
    m_cachedUpdates = v;
}

bool TDataSet::UpdatesPending() const
{
    return std::any_of(m_registros.begin(), m_registros.end(),
                       [](const auto& r) { return r->status != TUpdateStatus::usUnmodified; });
}

TUpdateStatus TDataSet::UpdateStatus() const
{
    const TRegistro* r = Ativo();
    return r ? r->status : TUpdateStatus::usUnmodified;
}

void TDataSet::AplicarRegistro(TRegistro& r, TUpdateKind kind)
{
    if (!m_updateObject)
        Erro(QStringLiteral("No update object to apply the changes"));
    // The update object reads names and values through the dataset's fields, so they are pointed
    // at this record, which may be hidden or away from the cursor.
    ForcarRegistro forca(m_calculando, &r);
    m_updateObject->Apply(*this, kind);
}

// Sends the cached changes in the order of the records, but leaves their status alone: the caller
// confirms with CommitUpdates. After a failure the changes are still pending and can be applied
// again.
void TDataSet::ApplyUpdates()
{
    ExigirAtivo();
    if (!m_cachedUpdates)
        Erro(QStringLiteral("Cached updates not enabled"));
    CheckBrowseMode();
    if (!UpdatesPending())
        return;
    TDatabase& db = Database();
    // Opens a transaction only when none is open; inside the caller's own, commit and rollback are
    // left to the caller.
    const bool propria = !db.InTransaction();
    if (propria)
        db.StartTransaction();
    try {
        for (auto& r : m_registros) {
            switch (r->status) {
            case TUpdateStatus::usModified: AplicarRegistro(*r, TUpdateKind::ukModify); break;
            case TUpdateStatus::usInserted: AplicarRegistro(*r, TUpdateKind::ukInsert); break;
            case TUpdateStatus::usDeleted: AplicarRegistro(*r, TUpdateKind::ukDelete); break;
            default: break;
            }
        }
        if (propria)
            db.Commit();
    } catch (...) {
        if (propria) {
            try {
                // An error of the rollback is swallowed so that the one that caused it reaches the
                // caller.
                db.Rollback();
            } catch (...) {
            }
        }
        throw;
    }
}

// Takes the present values as the ones the server has: records marked as deleted are freed and the
// others lose their old values. It sends nothing itself and must follow a successful ApplyUpdates.
void TDataSet::CommitUpdates()
{
    if (!Active())
        return;
    m_faixaIndice = -1; // records are dropped or take other values
    TRegistro* atual = Atual();
    m_registros.erase(std::remove_if(m_registros.begin(), m_registros.end(),
                                     [](auto& r) { return r->status == TUpdateStatus::usDeleted; }),
                      m_registros.end());
    for (auto& r : m_registros) {
        if (r.get() == atual && m_state == TDataSetState::dsInsert)
            continue; // not posted yet: it is still to be inserted
        r->status = TUpdateStatus::usUnmodified;
        r->originais.clear();
    }
}

// Puts the records back as they were read: cached inserts are removed, deleted ones come back to
// view and changed fields get their first values. An edit in progress is cancelled first.
void TDataSet::CancelUpdates()
{
    if (!Active())
        return;
    m_faixaIndice = -1; // records are dropped or take other values
    if (IsEditing())
        Cancel();
    for (auto it = m_registros.begin(); it != m_registros.end();) {
        TRegistro& r = **it;
        if (r.status == TUpdateStatus::usInserted) {
            it = m_registros.erase(it);
            continue;
        }
        for (auto& [i, antes] : r.originais)
            r.valores[size_t(i)] = std::move(antes);
        r.originais.clear();
        r.status = TUpdateStatus::usUnmodified;
        r.calculado = false;
        ++it;
    }
    const int pos = m_atual;
    // Until here the visible list may still point to records that were erased, so it is rebuilt
    // before the cursor or a source uses it.
    RefazerVisiveis();
    m_atual = m_visiveis.empty() ? -1 : std::clamp(pos, 0, int(m_visiveis.size()) - 1);
    m_bof = m_atual <= 0;
    m_eof = m_visiveis.empty();
    AvisarDados(nullptr);
}

// Leaves the dataset open with its fields but with no records, and deletes nothing on the server.
// Pending changes make it refuse, as they would be lost.
void TDataSet::Esvaziar()
{
    ExigirAtivo();
    if (IsEditing() || UpdatesPending())
        Erro(QStringLiteral("Cannot empty a dataset with changes pending"));
    LimparDados();
    AvisarDados(nullptr);
}

// Undoes the cached changes of the current record alone. An insert already posted to the cache is
// removed; other records get back the values they were read with.
void TDataSet::RevertRecord()
{
    ExigirAtivo();
    if (IsEditing())
        Cancel();
    TRegistro* r = Atual();
    if (!r || r->status == TUpdateStatus::usUnmodified)
        return;
    if (r->status == TUpdateStatus::usInserted) {
        const int pos = m_atual;
        ApagarRegistro(r);
        m_atual = std::min(pos, int(m_visiveis.size()) - 1);
        m_eof = m_visiveis.empty();
    } else {
        for (auto& [i, antes] : r->originais)
            r->valores[size_t(i)] = std::move(antes);
        r->originais.clear();
        r->status = TUpdateStatus::usUnmodified;
        r->calculado = false;
    }
    AvisarDados(nullptr);
}

// Null means that the field was not written in this edit, which differs from a pointer to a NULL
// value. The pointer leads into m_antesEdicao, so it does not outlive the next write or the end of
// the edit.
const QVariant* TDataSet::ValorAntesDaEdicao(const TField& Campo) const
{
    if (m_state != TDataSetState::dsEdit || !m_editandoLido || Campo.m_dataSet != this)
        return nullptr;
    for (const auto& [i, antes] : m_antesEdicao)
        if (i == Campo.m_index)
            return &antes;
    return nullptr;
}

std::vector<QVariant> TDataSet::ValoresAntesDaEdicao(const TRegistro& r) const
{
    std::vector<QVariant> v = r.valores;
    for (const auto& [i, antes] : m_antesEdicao)
        v[size_t(i)] = antes;
    return v;
}

// Called wherever an edit starts or ends. Clearing also brings m_antesEdicao back to a known state
// after Post has moved it into the record.
void TDataSet::EsquecerEdicao()
{
    m_editandoLido = false;
    m_antesEdicao.clear();
    m_copiaEdicao.clear();
    m_copiaCalculada = false;
}

// Marks the current record as saved without sending anything, for a caller that has written it by
// other means. An edit in progress is ended first.
void TDataSet::CommitRecord()
{
    ExigirAtivo();
    CheckBrowseMode();
    if (TRegistro* r = Atual()) {
        r->status = TUpdateStatus::usUnmodified;
        r->originais.clear();
    }
}

// Applies several datasets as one unit: each ApplyUpdates finds the transaction open and leaves
// the commit to this one. The order of the list is the order of sending, so a master goes before
// its details. The caches are confirmed after the commit, so a failure keeps the changes of every
// dataset pending.
void TDatabase::ApplyUpdates(std::initializer_list<TDataSet*> dataSets)
{
    StartTransaction();
    try {
        for (TDataSet* ds : dataSets)
            ds->ApplyUpdates();
        Commit();
    } catch (...) {
        try {
            Rollback();
        } catch (...) {
        }
        throw;
    }
    for (TDataSet* ds : dataSets)
        ds->CommitUpdates();
}

// ==== queries =====================================================================================================

TQuery::TQuery(const QString& sql, std::initializer_list<TFieldDef> fields, TUpdateSQL* updateObject)
    : TDataSet(fields)
{
    SetSQL(sql);
    SetUpdateObject(updateObject);
}

// Closes the query and lists the parameters of the new text. An empty text leaves it without
// parameters.
void TQuery::SetSQL(const QString& sql)
{
    Close();
    m_textual = false;
    std::vector<TParam> antigos = std::move(m_params);
    m_sql = sql;
    m_params.clear();
    if (sql.isEmpty())
        return;
    const auto t = TraduzirSQL(sql);
    for (size_t i = 0; i < t->nomes.size(); ++i) {
        // A value survives the change of text when the same name stands at the same position, so
        // rewriting a condition need not set the parameters again.
        TParam p{t->nomes[i], QVariant()};
        if (i < antigos.size() && antigos[i].Name == p.Name)
            p.Value = antigos[i].Value;
        m_params.push_back(p);
    }
}

// Takes a statement as it was typed: it is not translated, so a colon in it is not read as a
// parameter.
void TQuery::SetSQLTextual(const QString& sql)
{
    Close();
    m_sql = sql;
    m_params.clear();
    m_textual = true;
}

TParam& TQuery::ParamByName(QStringView name)
{
    for (TParam& p : m_params)
        if (p.Name.compare(name, Qt::CaseInsensitive) == 0)
            return p;
    Erro(QStringLiteral("Parameter '%1' not found").arg(name));
}

// Fills the parameters by position, from a list or from a single value, which goes to the first. A
// shorter list leaves the remaining ones as they were; a longer one is refused.
void TQuery::SetParams(const QVariant& values)
{
    if (values.typeId() == QMetaType::QVariantList || values.typeId() == QMetaType::QStringList) {
        const QVariantList lista = values.toList();
        if (lista.size() > qsizetype(m_params.size()))
            Erro(QStringLiteral("A instrução tem %1 parâmetro(s) e recebeu %2 valores.")
                     .arg(m_params.size())
                     .arg(lista.size()));
        for (qsizetype i = 0; i < lista.size(); ++i)
            m_params[size_t(i)].Value = lista[i];
    } else if (!m_params.empty()) {
        m_params[0].Value = values;
    }
}

// Opens the dataset over a result already fetched, so the statement is not run here. The result is
// dropped if the opening fails, or the next ordinary open would read it instead of running the
// query.
void TQuery::AbrirComResultado(pg::Result Resultado)
{
    Close();
    m_resultadoPronto.emplace(std::move(Resultado));
    try {
        TDataSet::Open();
    } catch (...) {
        m_resultadoPronto.reset();
        throw;
    }
}

// Takes the rows from a result handed over, from no statement at all (an empty set of the declared
// fields), or by running the text. The ready result is taken out before it is read, so it serves a
// single open.
void TQuery::InternalOpen()
{
    if (m_resultadoPronto) {
        pg::Result res = std::move(*m_resultadoPronto);
        m_resultadoPronto.reset();
        LerResultado(res);
        return;
    }
    if (m_sql.isEmpty()) {
        TDataSet::InternalOpen();
        CriarCampos({}, false);
        return;
    }
    const QByteArray texto = m_textual ? m_sql.toUtf8() : TraduzirSQL(m_sql)->texto;
    std::vector<QVariant> valores;
    valores.reserve(m_params.size());
    for (const TParam& p : m_params) {
        // A parameter that was not set is an error and is not taken as NULL, which would quietly
        // return other rows. To send a NULL the value must be a valid variant holding a null
        // pointer.
        if (!p.Value.isValid())
            Erro(QStringLiteral("No value for parameter '%1'").arg(p.Name));
        valores.push_back(p.Value);
    }
    // Text taken as typed goes by the extended protocol, which runs one statement and refuses more: a text such as
    // "commit; delete ..." cannot end the transaction it was given.
    auto executar = [&] {
        return m_textual ? Database().Connection().execParams(texto, std::vector<pg::Param>{})
                         : Database().ExecTranslated(texto, valores.data(), int(valores.size()));
    };
    QByteArray ajustes, desfazer;
    if (m_ordemEscrita) {
        ajustes += "set join_collapse_limit = 1;";
        desfazer += "reset join_collapse_limit;";
    }
    if (m_pelaChave) {
        ajustes += "set enable_hashjoin = off;";
        desfazer += "reset enable_hashjoin;";
    }
    if (ajustes.isEmpty()) {
        LerResultado(executar());
        return;
    }
    // The planner settings belong to the connection and would affect later statements, so they are
    // reset after success and after failure alike. The result is held meanwhile and read once they
    // are undone.
    Database().Exec(ajustes);
    std::optional<pg::Result> res;
    try {
        res.emplace(executar());
    } catch (...) {
        // In a transaction the statement aborted, the reset is refused and the rollback undoes the settings.
        try {
            Database().Exec(desfazer);
        } catch (...) {
        }
        throw;
    }
    Database().Exec(desfazer);
    LerResultado(*res);
}

// Makes the fields from the columns and then builds the records row by row. Whatever depends on
// the column alone is settled beforehand in a map, so the inner loop just follows it.
void TQuery::LerResultado(const pg::Result& res)
{
    const int ncol = res.columns();
    std::vector<TColuna> colunas;
    colunas.reserve(size_t(ncol));
    std::vector<TFieldType> tiposColuna(static_cast<size_t>(ncol));
    for (int c = 0; c < ncol; ++c) {
        QString nome = res.columnName(c);
        // A repeated column name gets a suffix, so that every field has its own name.
        int sufixo = 1;
        const QString base = nome;
        while (std::any_of(colunas.begin(), colunas.end(),
                           [&](const TColuna& x) { return x.nome.compare(nome, Qt::CaseInsensitive) == 0; }))
            nome = base + u'_' + QString::number(sufixo++);
        tiposColuna[size_t(c)] = TipoCampoPg(res.columnType(c));
        colunas.push_back(TColuna{nome, tiposColuna[size_t(c)], TamanhoCampoPg(res.columnType(c), res.columnModifier(c)),
                                  CasasCampoPg(res.columnType(c), res.columnModifier(c))});
    }
    CriarCampos(colunas, true);
    const int nlin = res.rows();
    ReservarRegistros(nlin);
    const int nf = FieldCount();
    // One entry a field, in the fields' order: a record is built value after value where it is stored.
    struct Mapa {
        int coluna; // -1: no column of the result (a calculated or lookup field)
        TFieldType tipo;
        bool converter;
        bool compartilhar;
        bool provando; // a number column while its first rows tell whether it repeats
        int iguais = 0;
        // The row above's value in the result, null when it was null: taken as this row is read.
        const char* anterior = nullptr;
        int tamanhoAnterior = 0;
    };
    // A number is read about as fast as it is compared with the row above: it is shared only where its first rows
    // show it repeating often (a quantity, a state code), a third of them at least.
    constexpr int kProva = 64;
    std::vector<Mapa> mapa;
    mapa.reserve(size_t(nf));
    for (int i = 0; i < nf; ++i) {
        TField& f = Fields(i);
        if (f.FieldKind() != TFieldKind::fkData || f.m_column < 0) {
            mapa.push_back(Mapa{-1, TFieldType::ftUnknown, false, false, false});
            continue;
        }
        const TFieldType tipo = tiposColuna[size_t(f.m_column)];
        // The declared type differs from the column's, so the value is read as the column's type
        // and then passed through Converter.
        const bool converter = f.DataType() != tipo;
        const bool compartilhar = converter || TipoCampoTexto(tipo) || tipo == TFieldType::ftDateTime
                                  || tipo == TFieldType::ftBlob;
        mapa.push_back(Mapa{f.m_column, tipo, converter, compartilhar, !compartilhar});
    }
    PGresult* pr = res.raw();
    // A column often repeats the value of the row above (a mark, a state, the book's name): that value is shared
    // with the row above as stored instead of read and allocated again. No copy of every value is kept for this:
    // one copy per value cost as much as reading it.
    const std::vector<QVariant>* acima = nullptr;
    for (int l = 0; l < nlin; ++l) {
        if (l == kProva)
            for (Mapa& m : mapa)
                if (m.provando) {
                    // The first 64 rows allow 63 comparisons with the row above, so at least 21
                    // equal values (3 x 21 = 63) turn sharing on for the rest of the column.
                    m.compartilhar = 3 * m.iguais >= kProva - 1;
                    m.provando = false;
                }
        std::vector<QVariant> v;
        v.reserve(size_t(nf));
        for (int i = 0; i < nf; ++i) {
            Mapa& m = mapa[size_t(i)];
            // A null reads as empty: only an empty value is asked whether it is null.
            const int n = m.coluna < 0 ? 0 : PQgetlength(pr, l, m.coluna);
            if (m.coluna < 0 || (n == 0 && PQgetisnull(pr, l, m.coluna))) {
                v.emplace_back();
                // After a null there is no text to compare with, so the next row's value is read
                // anew.
                m.anterior = nullptr;
                continue;
            }
            const char* texto = PQgetvalue(pr, l, m.coluna);
            const char* anterior = m.anterior;
            // Short values compared in place: a library call per value cost more than the comparison.
            bool igual = anterior && (m.compartilhar || m.provando) && n <= 32 && m.tamanhoAnterior == n;
            for (int k = 0; igual && k < n; ++k)
                igual = anterior[k] == texto[k];
            // The pointer leads into the result's own memory, which stays put while the result
            // lives, so no copy of the text is needed.
            m.anterior = texto;
            m.tamanhoAnterior = n;
            if (igual) {
                ++m.iguais;
                v.push_back((*acima)[size_t(i)]);
            } else if (m.converter) {
                v.push_back(Fields(i).Converter(LerValorPg(texto, n, m.tipo)));
            } else {
                v.push_back(LerValorPg(texto, n, m.tipo));
            }
        }
        // Must come after the whole row is built, because the values being read are compared with
        // the record stored before it.
        acima = &AdicionarRegistroLido(std::move(v));
    }
}

// Runs a statement without opening the dataset. Its count of rows is kept in m_rowsAffected, or -1
// when the server reports none, as for a create table.
void TQuery::ExecSQL()
{
    const auto t = TraduzirSQL(m_sql);
    std::vector<QVariant> valores;
    for (const TParam& p : m_params) {
        if (!p.Value.isValid())
            Erro(QStringLiteral("No value for parameter '%1'").arg(p.Name));
        valores.push_back(p.Value);
    }
    pg::Result res = Database().ExecTranslated(t->texto, valores.data(), int(valores.size()));
    bool ok = false;
    m_rowsAffected = res.commandTuples().toInt(&ok);
    if (!ok)
        m_rowsAffected = -1;
}

void TQuery::ReabrirComParametrosZerados()
{
    Close();
    // Zero is a valid value, so the check for unset parameters passes.
    for (TParam& p : m_params)
        p.Value = 0;
    TDataSet::Open();
}

// Runs the query again and returns to the same row number, or to the last row if there are now
// fewer. The position is kept and not the record: a row inserted before it shifts what is shown.
// Pending cached changes are refused, as closing would lose them.
void TQuery::Refresh()
{
    if (!Active()) {
        Open();
        return;
    }
    if (UpdatesPending())
        Erro(QStringLiteral("Cannot refresh with cached updates pending"));
    const int rec = RecNo();
    Close();
    TDataSet::Open();
    if (rec > 1 && !IsEmpty())
        SetRecNo(std::min(rec, RecordCount()));
}

// ==== update objects ==============================================================================================

TUpdateSQL TUpdateSQL::Table(const QString& table, const QStringList& keyFields, bool onlyChangedFields,
                             const QStringList& excludedFields)
{
    TUpdateSQL u;
    u.TableName = table;
    u.KeyFields = keyFields;
    u.OnlyChangedFields = onlyChangedFields;
    u.ExcludedFields = excludedFields;
    return u;
}

// Looks for the statement in three places: the text written for this kind, the generator, and
// lastly one built from the table name. For a table t with key id and a change in nome, it builds:
// update t set "nome" = :nome where "id" = :OLD_id.
QString TUpdateSQL::SQL(TUpdateKind kind, const TDataSet& ds) const
{
    const QString& escrito = kind == TUpdateKind::ukModify ? ModifySQL
                             : kind == TUpdateKind::ukInsert ? InsertSQL
                                                             : DeleteSQL;
    if (!escrito.trimmed().isEmpty())
        return escrito;
    if (Gerador) {
        // An empty answer for a modify means that nothing needs to be written and is returned as
        // it is; for an insert or a delete the table's statement is tried next.
        const QString gerado = Gerador(kind, ds);
        if (!gerado.trimmed().isEmpty() || kind == TUpdateKind::ukModify)
            return gerado;
    }
    if (TableName.isEmpty())
        return escrito;
    auto col = [](const QString& n) { return QString::fromUtf8(pg::Connection::quoteIdentifier(n)); };
    QString onde;
    for (const QString& k : KeyFields) {
        onde += onde.isEmpty() ? QStringLiteral(" where ") : QStringLiteral(" and ");
        // The key is compared with its old value, so a row whose key was changed in the edit is
        // still found.
        onde += col(k) + QStringLiteral(" = :OLD_") + k;
    }
    if (kind == TUpdateKind::ukDelete)
        return QStringLiteral("delete from ") + TableName + onde;
    QStringList colunas, marcas;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const TField& f = ds.Fields(i);
        if (f.FieldKind() != TFieldKind::fkData || !f.InUpdate()
            || ExcludedFields.contains(f.FieldName(), Qt::CaseInsensitive))
            continue;
        const QVariant v = f.Value();
        if (kind == TUpdateKind::ukInsert) {
            if (!v.isValid())
                continue; // left to the column's default
            colunas << col(f.FieldName());
            marcas << u':' + f.FieldName();
        } else {
            // Compares the values themselves, so a field changed and then changed back is left out
            // of the statement.
            if (OnlyChangedFields && v == f.OldValue())
                continue;
            colunas << col(f.FieldName()) + QStringLiteral(" = :") + f.FieldName();
        }
    }
    if (kind == TUpdateKind::ukInsert) {
        if (colunas.isEmpty())
            return QStringLiteral("insert into ") + TableName + QStringLiteral(" default values");
        return QStringLiteral("insert into ") + TableName + QStringLiteral(" (") + colunas.join(QStringLiteral(", "))
               + QStringLiteral(") values (") + marcas.join(QStringLiteral(", ")) + u')';
    }
    // An empty statement tells Apply that nothing changed.
    if (colunas.isEmpty())
        return QString();
    return QStringLiteral("update ") + TableName + QStringLiteral(" set ") + colunas.join(QStringLiteral(", ")) + onde;
}

// Sends one record's change, reading the values from whichever record the dataset's fields point
// at; AplicarRegistro sets that up before the call.
void TUpdateSQL::Apply(TDataSet& ds, TUpdateKind kind)
{
    const QString sql = SQL(kind, ds);
    if (sql.trimmed().isEmpty()) {
        if ((!TableName.isEmpty() || Gerador) && kind == TUpdateKind::ukModify)
            return; // generated, and nothing changed
        // Indexed by the kind, so the names must follow the order of TUpdateKind.
        static const char* const nomes[] = {"modify", "insert", "delete"};
        ds.Erro(QStringLiteral("No %1 statement in the update object").arg(QString::fromLatin1(nomes[int(kind)])));
    }
    const auto t = TraduzirSQL(sql);
    std::vector<QVariant> valores;
    valores.reserve(t->nomes.size());
    for (const QString& nome : t->nomes) {
        // A name such as :OLD_id means the old value of field id. If there is no field id, a field
        // really called OLD_id is tried, and then its present value is sent.
        const bool antigo = nome.startsWith(QStringLiteral("OLD_"), Qt::CaseInsensitive);
        TField* f = ds.FindField(antigo ? QStringView(nome).mid(4) : QStringView(nome));
        if (!f && antigo)
            f = ds.FindField(nome);
        if (!f)
            ds.Erro(QStringLiteral("Field '%1' not found for the update statement").arg(nome));
        QVariant v = antigo && f->FieldName().compare(nome, Qt::CaseInsensitive) != 0 ? f->OldValue() : f->Value();
        // A NULL is sent as NULL whatever the field's type.
        valores.push_back(v.isValid() ? v : QVariant::fromValue(nullptr));
    }
    pg::Result res = ds.Database().ExecTranslated(t->texto, valores.data(), int(valores.size()));
    const QString tuplas = res.commandTuples();
    // A statement that reports a count must touch exactly one row. Zero means the row was not
    // found under its old key, and more than one that the key does not identify it; both throw, so
    // that a surrounding transaction can be rolled back.
    if (!tuplas.isEmpty() && tuplas != u"1")
        throw EDatabaseError(QStringLiteral("Update failed"));
}

// ==== data sources ================================================================================================

TDataSource::TDataSource(TDataSet* dataSet, bool autoEdit, QObject* parent) : QObject(parent), AutoEdit(autoEdit)
{
    SetDataSet(dataSet);
}

TDataSource::~TDataSource()
{
    // Unlinked quietly: handlers may reach objects that are already gone.
    OnStateChange = nullptr;
    OnDataChange = nullptr;
    OnUpdateData = nullptr;
    blockSignals(true);
    // Takes the source off the dataset's list, which would otherwise keep a pointer to a destroyed
    // object.
    SetDataSet(nullptr);
}

// Keeps both sides in step: the source leaves the list of the former dataset and joins that of the
// new one. Those listening are then told as if the whole record had changed.
void TDataSource::SetDataSet(TDataSet* ds)
{
    if (m_dataSet == ds)
        return;
    if (m_dataSet) {
        auto& v = m_dataSet->m_sources;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    m_dataSet = ds;
    if (m_dataSet)
        m_dataSet->m_sources.push_back(this);
    EstadoMudou();
    DadosMudaram(nullptr);
}

// A disabled source, or one with no dataset, reports itself as inactive, whatever the dataset's
// state.
TDataSetState TDataSource::State() const
{
    return Enabled && m_dataSet ? m_dataSet->State() : TDataSetState::dsInactive;
}

// Called when the user starts to type in a control. With AutoEdit off it does not start an edit,
// so the answer is true only if the dataset was being edited already.
bool TDataSource::Edit()
{
    if (!m_dataSet)
        return false;
    if (AutoEdit && m_dataSet->State() == TDataSetState::dsBrowse)
        m_dataSet->Edit();
    return m_dataSet->IsEditing();
}

void TDataSource::EstadoMudou()
{
    const TDataSetState novo = State();
    // Compares with the last state reported, so repeated notices, such as those of EnableControls,
    // reach the listeners just once.
    if (novo == m_ultimoEstado)
        return;
    m_ultimoEstado = novo;
    if (OnStateChange)
        OnStateChange(*this);
    emit stateChanged();
}

// A null field means that the whole record or the list may have changed; otherwise just that field
// did. The handler runs before the signal.
void TDataSource::DadosMudaram(TField* f)
{
    if (!Enabled)
        return;
    if (OnDataChange)
        OnDataChange(*this, f);
    emit dataChanged(f);
}

// Asks the controls to write what they hold into the fields. It runs at the start of Post and
// CheckBrowseMode, before the dataset decides whether there is something to save.
void TDataSource::AtualizarDados()
{
    if (!Enabled)
        return;
    if (OnUpdateData)
        OnUpdateData(*this);
    emit updateData();
}

} // namespace tavoren
