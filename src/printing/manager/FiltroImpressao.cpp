/*
 * Reads a parameter text into named lists of whole numbers and turns them into SQL conditions with
 * bound values. MontarFiltroSQL cuts the text, MontarCondicaoSQL checks each piece, and
 * CondicaoFiltro matches the names to a layout's columns. Only mapped column names and generated
 * markers enter the SQL text.
 */
#include "FiltroImpressao.h"

#include <QRegularExpression>
#include <QStringList>

namespace tavoren {

EFiltroImpressao::EFiltroImpressao(const QString& par)
    : std::invalid_argument((QStringLiteral("Parâmetro de impressão inválido: ") + par).toStdString()), m_par(par)
{
}

QString MensagemFiltroInvalido(const EFiltroImpressao& e)
{
    return QString::fromStdString(e.what());
}

std::optional<TCondicaoImpressao> MontarCondicaoSQL(const QString& Par)
{
    const qsizetype igual = Par.indexOf(u'=');
    if (igual < 0)
        return std::nullopt;
    const QString nome = Par.left(igual).trimmed();
    const QString valor = Par.mid(igual + 1).trimmed();
    // Only a lone 0 means no restriction, and it is dropped before the name is checked; in 0,12,13
    // the 0 stays as a value.
    if (valor == QLatin1String("0"))
        return std::nullopt;
    static const QRegularExpression kNome(QStringLiteral("^P_[A-Za-z0-9_]+$"));
    // Eighteen digits always fit a qint64, so toLongLong below cannot overflow; an empty value or
    // a stray comma fails the match and throws.
    static const QRegularExpression kNumero(QStringLiteral("^-?[0-9]{1,18}$"));
    if (!kNome.match(nome).hasMatch())
        throw EFiltroImpressao(Par.trimmed());
    TCondicaoImpressao c{nome, {}};
    for (const QString& v : valor.split(u',')) {
        const QString n = v.trimmed();
        if (!kNumero.match(n).hasMatch())
            throw EFiltroImpressao(Par.trimmed());
        c.Valores << n.toLongLong();
    }
    return c;
}

TFiltroImpressao MontarFiltroSQL(const QString& Parametros)
{
    TFiltroImpressao filtro;
    for (const QString& par : Parametros.split(u'&'))
        if (std::optional<TCondicaoImpressao> c = MontarCondicaoSQL(par))
            filtro << *c;
    return filtro;
}

QString CondicaoFiltro(const TFiltroImpressao& Filtro, const QMap<QString, QString>& Colunas,
                       QMap<QString, QVariant>& Valores)
{
    QString sql;
    for (const TCondicaoImpressao& c : Filtro) {
        const auto coluna = Colunas.constFind(c.Nome);
        if (coluna == Colunas.cend())
            throw EFiltroImpressao(c.Nome);
        // Numbered by the map's size, so a map that starts empty yields f0, f1 and so on without
        // gaps.
        const QString marcador = QStringLiteral("f%1").arg(Valores.size());
        QStringList numeros;
        for (qint64 v : c.Valores)
            numeros << QString::number(v);
        // The list binds as one text such as "12,13", so a condition needs a single marker however
        // many numbers it has.
        Valores.insert(marcador, numeros.join(u','));
        sql += QStringLiteral(" and ") + *coluna + QStringLiteral(" = any(cast(string_to_array(:") + marcador
               + QStringLiteral(", ',') as bigint[]))");
    }
    return sql;
}

QList<qint64> ValoresFiltro(const TFiltroImpressao& Filtro, const QString& Nome)
{
    // The first condition of that name wins; a repeated one is not merged in.
    for (const TCondicaoImpressao& c : Filtro)
        if (c.Nome == Nome)
            return c.Valores;
    return {};
}

} // namespace tavoren
