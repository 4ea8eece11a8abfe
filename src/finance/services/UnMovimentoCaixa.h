#pragma once
// Cash movements as the title services write them: one movement with its first history row, the type found by
// acronym, a change of status with its history row; and the transaction the services run in.

#include "Database.h"
#include "Decimal.h"

#include <QDate>
#include <QString>
#include <QVariantList>

namespace tavoren {

// A statement with ':' markers on `Banco`, the values bound by position.
pg::Result ExecutarSQL(TDatabase& Banco, const QString& SQL, const QVariantList& Valores = {});

struct TMovimentoCaixa {
    int Empresa = 0;
    int Caixa = 0;
    int Tipo = 0;             // tcxmvcod
    int Usuario = 0;
    QString NumeroDocumento;
    QChar Direcao;            // 'C' money in, 'D' money out
    TDecimal Valor;
    int Conta = 0;
    int CentroCusto = 0;
    int Titulo = 0;
    int TipoCobranca = 0;
    QDate Conciliacao;
    QString Observacao;
};

// Inserts the movement ('B', posted at the transaction's time) with its open history row; returns its code.
int LancarMovimentoCaixa(TDatabase& Banco, const TMovimentoCaixa& M);
// The code of the movement type of `Sigla`; throws naming the acronym when none is registered.
int TipoMovimentoCaixa(TDatabase& Banco, const QString& Sigla);
// Sets the status and remark of one movement, closing its open history row and opening one for the new status.
void AlterarStatusMovimento(TDatabase& Banco, int Empresa, int Movimento, QChar Status, const QString& Observacao,
                            int Usuario);

// Runs `Trabalho` inside `Banco`'s running transaction, or in one of its own that is committed after it and rolled
// back when it throws (the error passes on).
template <class F>
auto EmTransacao(TDatabase& Banco, F&& Trabalho)
{
    if (Banco.InTransaction())
        return Trabalho();
    Banco.StartTransaction();
    try {
        auto r = Trabalho();
        Banco.Commit();
        return r;
    } catch (...) {
        Banco.Rollback();
        throw;
    }
}

} // namespace tavoren
