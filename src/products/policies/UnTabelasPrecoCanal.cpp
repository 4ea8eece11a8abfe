/*
 * Builds the channel price table names and checks them against one fixed list of channels, so both
 * directions agree on what exists. A column name is handed out after two tests: the table must be
 * one of those names, and the server's catalogue must list the column. A refusal is an empty
 * string, which the caller has to test before building SQL.
 */
#include "UnTabelasPrecoCanal.h"

#include "framework/data/EventosConsulta.h"

#include <QStringList>

namespace tavoren {

namespace {

// The channels whose column-price tables exist (migration 0165); their names are the only table names built here.
const QStringList& canaisComTabela()
{
    static const QStringList canais{QStringLiteral("TL"), QStringLiteral("OP"), QStringLiteral("BL"),
                                    QStringLiteral("FV"), QStringLiteral("AV")};
    return canais;
}

} // namespace

bool CanalComTabelaPreco(const QString& Canal)
{
    // The match is case sensitive: "TL" is accepted and "tl" is not, although the table name
    // carries it in lower case.
    return canaisComTabela().contains(Canal);
}

QString TabelaPrecoCanal(const QString& Canal, bool NaoContribuinte)
{
    if (!CanalComTabelaPreco(Canal))
        return QString();
    return QStringLiteral("tp_") + Canal.toLower() + (NaoContribuinte ? QStringLiteral("_ncontr") : QString());
}

bool TabelaPrecoCanalValida(const QString& Tabela)
{
    for (const QString& canal : canaisComTabela()) {
        const QString base = QStringLiteral("tp_") + canal.toLower();
        if (Tabela == base || Tabela == base + QStringLiteral("_ncontr"))
            return true;
    }
    return false;
}

QString ObterColunaPrecoTabela(const QString& Tabela, int Coluna)
{
    if (Coluna < 0 || !TabelaPrecoCanalValida(Tabela))
        return QString();
    const QString coluna = QStringLiteral("tp_cl_") + QString::number(Coluna);
    // to_regclass gives NULL for a table the database lacks, so the query finds nothing instead of
    // failing. System columns (attnum below 1) and dropped ones do not count.
    const bool existe = ExisteRegistro(QStringLiteral("select 1 from pg_attribute where attrelid = to_regclass(:0) and "
                                                      "attname = :1 and attnum > 0 and not attisdropped"),
                                       QVariantList{Tabela, coluna});
    return existe ? coluna : QString();
}

} // namespace tavoren
