/*
 * Reads single settings of the conf table by column name, after checking the name against a list
 * of columns kept for the whole process. The typed readers all go through LerConf, which calls
 * ColunaConhecida and then ValorConf. Only the column names are cached; a setting's value is asked
 * for at every call.
 */
#include "UnModeloConfig.h"

#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"

#include <QSet>
#include <QStringList>

namespace tavoren {

namespace {

QSet<QString>& Colunas()
{
    static QSet<QString> colunas;
    return colunas;
}

void LerColunas()
{
    // Without a result the default gives an empty text and so an empty list, which makes the next
    // check query again.
    const QVariant v = AbrirConsultaValor(
        QStringLiteral("select string_agg(column_name::text, ',') from information_schema.columns "
                       "where table_schema = current_schema() and table_name = 'conf'"),
        QVariant());
    QSet<QString> novas;
    for (const QString& c : v.toString().split(u',', Qt::SkipEmptyParts))
        novas.insert(c);
    Colunas() = std::move(novas);
}

} // namespace

bool ModeloConfig::ColunaConhecida(const QString& coluna)
{
    const QString nome = coluna.trimmed().toLower();
    if (nome.isEmpty())
        return false;
    if (Colunas().contains(nome))
        return true;
    // Reached only for a name not in the list, so each check of an unknown name costs one query.
    LerColunas();
    return Colunas().contains(nome);
}

void ModeloConfig::LerConf(const QString& coluna, QVariant& valor)
{
    // The caller's variable is left as it was, so the overload that returns a value gives a null
    // QVariant here.
    if (coluna.trimmed().isEmpty())
        return;
    if (!ColunaConhecida(coluna))
        throw EDatabaseError(QStringLiteral("Coluna desconhecida na configuração: ") + coluna);
    valor = ValorConf(coluna.trimmed().toLower());
}

QVariant ModeloConfig::LerConf(const QString& coluna)
{
    QVariant v;
    LerConf(coluna, v);
    return v;
}

int ModeloConfig::LerBloqueioMotoristaPendente()
{
    return LerConf(QStringLiteral("confbloqmotefetpend")).toInt();
}

QString ModeloConfig::LerStatusCarregamentoPedido()
{
    return LerConf(QStringLiteral("confcarregpvsta")).toString();
}

double ModeloConfig::LerDiferencaCustoEntrada()
{
    return LerConf(QStringLiteral("confdifcustoentrada")).toDouble();
}

bool ModeloConfig::UsarAtualizacaoEntrada()
{
    // The comparison is exact: a lower-case "s" or an empty value counts as no.
    return LerConf(QStringLiteral("confusaratualizentrada")).toString() == QLatin1String("S");
}

bool ModeloConfig::UsarAtualizacaoPrecoFuturo()
{
    return LerConf(QStringLiteral("confusaratualizprecofuturo")).toString() == QLatin1String("S");
}

} // namespace tavoren
