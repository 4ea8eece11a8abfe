#pragma once
// The standing goals kept in one grid per party: per client (meta_cliente), per representative (meta_rca) and per
// support seller (meta_vendedor_apoio). A row is stored by its party's key, updated when the party has a row and
// inserted otherwise; the client and representative goals store their value and mix goals only (their bonuses are
// the grid's own), the support seller's every column. Storing runs in the caller's transaction when one runs
// (TControleTransacao), else in its own; a failure leaves the row as it was and propagates.

#include "framework/data/Database.h"
#include "framework/data/Decimal.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace tavoren {

enum class TTipoGradeMeta { Cliente, Vendedor, VendedorApoio };

struct TGradeMeta {
    TTipoGradeMeta Tipo;
    QString Tabela, Chave;      // the table and its party column
    QStringList Colunas;        // the goal columns in grid order
    QStringList Gravadas;       // those the store writes, in the order of its statements
    QString Existe, Atualizar, Inserir; // :0 the key; the update's key last, the insert's first
    QStringList Flutuantes;     // the value and bonus columns (shown "#,##0.00"); the rest are whole numbers
};
const TGradeMeta& GradeMeta(TTipoGradeMeta Tipo);

// Stores the party's goals: `Valores` holds the values of `Gravadas` in order (a null reads as NULL).
void GravarLinhaMeta(TDatabase& Banco, const TGradeMeta& Grade, const QVariant& Parte, const QVariantList& Valores);
// The party's stored goals, in the order of Colunas (no row: every value null).
QVariantList LerLinhaMeta(TDatabase& Banco, const TGradeMeta& Grade, const QVariant& Parte);

// A goal readjusted by a percentage: valor x (1 + percentual / 100), worked out exactly and rounded to the cent, a
// half going to the even cent (100,005 by 10 % -> 110,01).
TDecimal ReajustarMeta(TDecimal Valor, TDecimal Percentual);

} // namespace tavoren
