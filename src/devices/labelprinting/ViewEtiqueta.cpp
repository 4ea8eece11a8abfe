/*
 * Turns a typed relation name into a quoted identifier and reads the columns and captions of that
 * relation. ViewEtiqueta comes first: the two functions that take a ViewCitada put it into a query
 * without checking it again, so they must be given its result. ViewsEtiqueta returns plain names,
 * which have to pass through ViewEtiqueta before such use.
 */
#include "ViewEtiqueta.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"

#include <QHash>
#include <QRegularExpression>

namespace tavoren {

QString ViewEtiqueta(const QString& Nome)
{
    static const QRegularExpression simples(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const QString nome = Nome.trimmed();
    // A name qualified by a schema is refused too, since the pattern has no dot.
    if (!simples.match(nome).hasMatch())
        return QString();
    // Several relations may differ only in case or schema. The one spelled exactly as typed wins,
    // then the one whose schema comes first in the search path.
    const QString real =
        AbrirConsultaValor(QStringLiteral("select c.table_name from information_schema.columns c where "
                                          "c.table_schema = any(current_schemas(false)) and "
                                          "lower(c.table_name) = lower(:0) and c.column_name = 'procod' "
                                          "order by (c.table_name = :1) desc, array_position(current_schemas(false), "
                                          "c.table_schema::name) limit 1"),
                           QVariantList{nome, nome})
            .toString();
    if (real.isEmpty())
        return QString();
    QString citado = real;
    citado.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + citado + QLatin1Char('"');
}

QStringList ColunasViewEtiqueta(const QString& ViewCitada)
{
    if (ViewCitada.isEmpty())
        return {};
    // The false condition returns no rows, yet the result still describes its columns.
    TQuery q(QStringLiteral("select * from ") + ViewCitada + QStringLiteral(" where 0 = 1 "));
    q.Open();
    QStringList colunas;
    for (int i = 0; i < q.FieldCount(); ++i)
        colunas << q.Fields(i).FieldName();
    return colunas;
}

QList<QPair<QString, QString>> LegendasViewEtiqueta(const QString& ViewCitada)
{
    QList<QPair<QString, QString>> legendas;
    const QStringList colunas = ColunasViewEtiqueta(ViewCitada);
    if (colunas.isEmpty())
        return legendas;
    TQuery q(QStringLiteral("select a.attname::text as coluna, coalesce(col_description(a.attrelid, a.attnum), '') "
                            "as legenda from pg_attribute a where a.attrelid = cast(:0 as regclass) and a.attnum > 0 "
                            "and not a.attisdropped"));
    q.Open(ViewCitada);
    QHash<QString, QString> comentarios;
    for (q.First(); !q.Eof(); q.Next())
        comentarios.insert(q[u"coluna"].AsString(), q[u"legenda"].AsString());
    // Follows the column list because a QHash keeps no order. A column without a comment yields an
    // empty caption and falls back to its name.
    for (const QString& c : colunas) {
        const QString legenda = comentarios.value(c);
        legendas.append({c, legenda.isEmpty() ? c : legenda});
    }
    return legendas;
}

// Lists views alone, while ViewEtiqueta also accepts a table typed by hand.
QStringList ViewsEtiqueta()
{
    TQuery q(QStringLiteral("select distinct c.table_name::text from information_schema.columns c where "
                            "c.table_schema = any(current_schemas(false)) and c.column_name = 'procod' "
                            "and c.table_name in (select table_name from information_schema.views "
                            "where table_schema = any(current_schemas(false))) order by 1"));
    q.Open();
    QStringList nomes;
    for (q.First(); !q.Eof(); q.Next())
        nomes << q.Fields(0).AsString();
    return nomes;
}

} // namespace tavoren
