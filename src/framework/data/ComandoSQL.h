#pragma once
// SQL texts with ':' markers, translated to libpq's $n parameters, and the rules that bind values to them.
//
// Markers: ':' followed by a digit or a letter/underscore, then letters, digits or underscores (":0", ":12",
// ":depecod", ":OLD_depecod"). Not markers: "::" casts, ":=" and anything inside string literals ('...', E'...'),
// quoted identifiers ("..."), comments (-- and nested /* */) and dollar-quoted bodies ($$...$$, $tag$...$tag$).
//
// Numbering: every numeric marker is a parameter of its own, numbered in order of appearance, whatever its digits
// say ("... :1 and :2" are parameters 0 and 1; ":0 ... :0" are two parameters). A named marker that appears again
// reuses its first parameter (":a ... :a" is one parameter).
//
// Types: each parameter takes the type of its value: integers int4 (int8 when larger), floating-point numbers
// numeric, booleans bool, QDate date, QTime time, QDateTime timestamp, QByteArray bytea; texts are sent untyped,
// so the server reads them as the type the statement needs (a code typed in an edit compares with an integer
// column). An invalid or null QVariant is SQL NULL.
//
// Translations are cached per text, so a statement that runs again costs a hash lookup.

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace tavoren {

struct TSQLTraduzido {
    QByteArray texto;               // UTF-8 with $1..$n
    std::vector<QString> nomes;     // name of each parameter, index = $n - 1 (numeric markers: their digits)
    int QuantidadeParametros() const { return int(nomes.size()); }
};

// The translation of `sql` (cached; thread-safe).
std::shared_ptr<const TSQLTraduzido> TraduzirSQL(const QString& sql);

// The values of the query routines' parameter value: a QVariantList (or QStringList) gives one value per
// element; any other value is one value. An invalid QVariant is no value at all.
// The binding rule of the query routines: a list fills parameter i with element i (a list longer than the
// statement's parameters throws EDatabaseError before anything runs; a shorter one leaves the rest unbound and
// the server refuses the statement); a single value fills parameter 0 and is ignored by a statement without
// parameters.
std::vector<QVariant> ValoresPosicionais(const TSQLTraduzido& sql, const QVariant& parametros);

// The values of a statement whose numeric markers name their value wherever they stand (the lookup catalogue's
// statements: ":0" the code or pattern, ":1" the first value of the condition ...), in the order of the statement's
// parameters: ":2 ... :0 ... :2" with {a, b, c} gives {c, a, c}. A named marker, or a number beyond the list, gets an
// invalid value (no value: a query refuses to run, the query routines send NULL).
QVariantList ValoresPorNumeroMarcador(const QString& sql, const QVariantList& porNumero);

// Text form and type oid of one parameter value; false when the value is NULL.
bool CodificarParametro(const QVariant& valor, QByteArray& texto, unsigned int& tipo);

// ---- reading and writing SQL text ---------------------------------------------------------------------------------

// Names written into SQL text (tables, columns, sequences) come from the program, never from data: a plain
// identifier (a letter or '_', then letters, digits or '_') passes; anything else throws std::invalid_argument
// "Nome inválido em instrução gerada: <name>" before it could reach the text.
bool IdentificadorSQL(const QString& nome);
const QString& ExigirIdentificadorSQL(const QString& nome);

// Just past the string literal, quoted identifier, comment or dollar-quoted body that starts at `i`; `i` itself
// when none starts there. Scanners of SQL text step over these, where nothing is a keyword or a marker.
qsizetype FimTrechoInerteSQL(const QString& sql, qsizetype i);

// `sql` with the WHERE clause of the outer statement replaced by "where <condicao>": the first "where" outside
// parentheses, literals and comments, up to the next GROUP, ORDER, LIMIT, OFFSET, HAVING, WINDOW, FOR, FETCH,
// UNION, INTERSECT, EXCEPT or ';' of that level, which stay. Without a WHERE the clause goes before that word (or at
// the end). Conditions inside subqueries are kept.
QString SubstituirCondicaoWhere(const QString& sql, const QString& condicao);

// ---- statements built from pieces ---------------------------------------------------------------------------------

// A piece of SQL text and the values of its markers, in the order the markers appear. Since numeric markers are
// numbered by appearance, pieces joined in order keep their values in order: "a = :0" {1} + " and b = :0" {2} is
// "a = :0 and b = :0" {1, 2}. Values never enter the text.
struct TTrechoSQL {
    QString Texto;
    QVariantList Valores;

    TTrechoSQL() = default;
    TTrechoSQL(QString texto, QVariantList valores = {}) : Texto(std::move(texto)), Valores(std::move(valores)) {}

    TTrechoSQL& operator+=(const TTrechoSQL& outro)
    {
        Texto += outro.Texto;
        Valores += outro.Valores;
        return *this;
    }
    TTrechoSQL& operator+=(const QString& texto)
    {
        Texto += texto;
        return *this;
    }
    friend TTrechoSQL operator+(TTrechoSQL a, const TTrechoSQL& b) { return a += b; }
    friend TTrechoSQL operator+(TTrechoSQL a, const QString& b) { return a += b; }
    friend TTrechoSQL operator+(const QString& a, const TTrechoSQL& b) { return TTrechoSQL(a) += b; }
    // The values as the query routines take them (one QVariantList).
    QVariant Parametros() const { return Valores; }
};

} // namespace tavoren
