#pragma once
// Single settings of the logged-in company's configuration row, read when they are needed (so a change saved on
// another workstation is seen at the next read). A column name is checked against the columns the table has
// before it reaches the statement: names never come into SQL unchecked.

#include <QString>
#include <QVariant>

namespace tavoren {

class ModeloConfig {
public:
    ModeloConfig() = delete;

    // The logged-in company's setting as ValorConf reads it (the typed empty value when the company has no row),
    // for a name checked against the table's columns first. An empty name does nothing. A name that is no column
    // of conf throws EDatabaseError "Coluna desconhecida na configuração: <nome>" without running anything.
    static void LerConf(const QString& coluna, QVariant& valor);
    static QVariant LerConf(const QString& coluna);

    static int LerBloqueioMotoristaPendente();        // confbloqmotefetpend
    static QString LerStatusCarregamentoPedido();     // confcarregpvsta
    static double LerDiferencaCustoEntrada();         // confdifcustoentrada
    static bool UsarAtualizacaoEntrada();             // confusaratualizentrada = 'S'
    static bool UsarAtualizacaoPrecoFuturo();         // confusaratualizprecofuturo = 'S'

    // True when `coluna` (any letter case) is a column of conf. The list is read from the database once and read
    // again when a name is missing from it (a column added since).
    static bool ColunaConhecida(const QString& coluna);
};

} // namespace tavoren
