/*
 * Builds the optional conditions of a consultation's filters as SQL pieces with bound values. Each
 * piece starts with " and ", so it can follow an existing condition, and an unfilled filter gives
 * an empty piece that restricts nothing; only the period is always written. Column names enter the
 * text after an identifier check, while what the user typed is bound.
 */
#include "FiltrosConsulta.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/search/FormL.h"

#include <QDateTime>

#include <stdexcept>

namespace tavoren {

namespace {

// A column of the program, optionally qualified by its table's alias ("i.pviprocod").
QString coluna(const char* nome)
{
    const QString c = QString::fromLatin1(nome);
    for (const QString& parte : c.split(u'.'))
        ExigirIdentificadorSQL(parte);
    return c;
}

// `operador` carries its own placeholder, as in " like :0", so the caller must supply the matching
// value.
QString marcador(const char* nome, const char* operador)
{
    return QStringLiteral(" and ") + coluna(nome) + QLatin1String(operador);
}

} // namespace

QList<int> LerCodigosFiltro(const QString& Texto, const QString& Filtro)
{
    QList<int> codigos;
    const QString texto = Texto.trimmed();
    if (texto.isEmpty())
        return codigos;
    for (const QString& parte : texto.split(u',')) {
        const QString codigo = parte.trimmed();
        // Catches "1,,2" as well as a comma at either end, such as "1,". "12, 15" is accepted and
        // gives 12 and 15.
        if (codigo.isEmpty())
            throw std::runtime_error(QStringLiteral("Vírgula sem código em \"%1\": %2. Separe os códigos com uma "
                                                    "vírgula entre cada dois.")
                                         .arg(Filtro, texto)
                                         .toStdString());
        bool ok = false;
        // A number beyond the range of int fails here too and is reported as invalid.
        const int v = codigo.toInt(&ok);
        if (!ok)
            throw std::runtime_error(
                QStringLiteral("Código inválido em \"%1\": %2").arg(Filtro, codigo).toStdString());
        codigos << v;
    }
    return codigos;
}

TTrechoSQL CondicaoCodigos(const char* Coluna, const QString& Texto, const QString& Filtro)
{
    const QList<int> codigos = LerCodigosFiltro(Texto, Filtro);
    if (codigos.isEmpty())
        return {};
    // The codes are bound as one list, so the SQL text is the same for one code or many.
    return {marcador(Coluna, " = any(cast(:0 as integer[]))"), {ListaInteiros(codigos)}};
}

TTrechoSQL CondicaoPeriodo(const char* Coluna, const QDate& De, const QDate& Ate)
{
    const QString c = coluna(Coluna);
    // The end is the midnight after Ate and is excluded: a period up to 31/03 compares with 01/04
    // 00:00, so a record of 31/03 at 23:59 is still found.
    return {QStringLiteral(" and %1 >= :0 and %1 < :1").arg(c),
            {QDateTime(De, QTime(0, 0)), QDateTime(Ate.addDays(1), QTime(0, 0))}};
}

TTrechoSQL CondicaoFaixaValor(const char* Expressao, int Modo, const QString& Valor1, const QString& Valor2)
{
    const bool primeiro = !Valor1.trimmed().isEmpty();
    // An empty first value cancels the filter, except for "between" with a second value: then it
    // counts as 0, and "" with "500" gives between 0 and 500.
    if (!primeiro && !(Modo == 2 && !Valor2.trimmed().isEmpty()))
        return {};
    const double a = StrToFloatDef(Valor1.trimmed(), 0);
    // Expressao is not checked as a column name, which allows a calculated expression; it must
    // come from the program, never from typed text.
    const QString e = QStringLiteral(" and ") + QLatin1String(Expressao);
    if (Modo == 1)
        return {e + QStringLiteral(" < :0"), {a}};
    if (Modo == 2)
        return {e + QStringLiteral(" between :0 and :1"), {a, StrToFloatDef(Valor2.trimmed(), 0)}};
    return {e + QStringLiteral(" >= :0"), {a}};
}

TTrechoSQL CondicaoContem(const char* Coluna, const QString& Texto)
{
    if (Texto.trimmed().isEmpty())
        return {};
    return {marcador(Coluna, " like :0"), {PadraoContendo(Texto.trimmed())}};
}

TTrechoSQL CondicaoTexto(const char* Coluna, const QString& Texto)
{
    if (Texto.trimmed().isEmpty())
        return {};
    // The column is trimmed as well as the typed text, so values stored with padding blanks still
    // match.
    return {QStringLiteral(" and trim(%1) = :0").arg(coluna(Coluna)),
            {Texto.trimmed()}};
}

QStringList StatusOperacaoEscolhidos(int Indice)
{
    static const QList<QStringList> escolhas{{},           {"GC", "C"}, {"GC", "G"}, {"G", "C"},
                                             {"G"},        {"GC"},      {"C"}};
    // Index 0, like an index outside the list such as -1, gives no statuses, and CondicaoTextos
    // then adds no condition.
    return escolhas.value(Indice);
}

TTrechoSQL CondicaoTextos(const char* Coluna, const QStringList& Textos)
{
    if (Textos.isEmpty())
        return {};
    return {marcador(Coluna, " = any(cast(:0 as text[]))"), {ListaTextos(Textos)}};
}

} // namespace tavoren
