/*
 * Builds the update descriptions for two tables, each from its table name, its key columns and the
 * caller's flag, which passes through unchanged. Nothing is executed or kept here.
 */
#include "UnAtualizacaoConta.h"

namespace tavoren {

TUpdateSQL AtualizacaoConta(bool SoAlterados)
{
    return TUpdateSQL::Table(QStringLiteral("cpr"), {QStringLiteral("cprcod"), QStringLiteral("cprempparcod")},
                             SoAlterados);
}

TUpdateSQL AtualizacaoParcelasConta(bool SoAlterados)
{
    return TUpdateSQL::Table(QStringLiteral("cprpg"),
                             {QStringLiteral("cprpgcprempparcod"), QStringLiteral("cprpgcprcod"),
                              QStringLiteral("cprpgcod")},
                             SoAlterados);
}

} // namespace tavoren
