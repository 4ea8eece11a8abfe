#pragma once
// Cash movements as the title services write them: one movement with its first history row, the type found by
// acronym, a change of status with its history row.

#include "framework/data/Database.h"
#include "framework/data/Decimal.h"
#include "framework/data/EventosConsulta.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantList>

namespace tavoren {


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
    QDateTime Data;               // of the posting; invalid: the transaction's time
    QVariant Carregamento;        // cxmvcarcod (NULL when unset)
    QString ObservacaoHistorico;  // the history row's remark; empty: Observacao
    bool HistoricoFechado = false; // the history row closed at its opening (a movement posted once and for all)
};

// Inserts the movement ('B', posted at `Data`) with its history row; returns its code.
int LancarMovimentoCaixa(TDatabase& Banco, const TMovimentoCaixa& M);
// The code of the movement type of `Sigla`; throws naming the acronym when none is registered.
int TipoMovimentoCaixa(TDatabase& Banco, const QString& Sigla);
// The movement's open history row closed and one opened for `Status` with the remark: what every change of a
// movement leaves behind.
void RegistrarStatusMovimento(TDatabase& Banco, int Empresa, int Movimento, const QString& Status,
                              const QString& Observacao, int Usuario);
// The cash desk's row locked to the end of the running transaction; "Informe o número do Caixa!" when there is none.
void TravarCaixa(TDatabase& Banco, int Caixa);
// The movement's open history row closed (now).
void FecharStatusMovimento(TDatabase& Banco, int Empresa, int Movimento);
// Sets the status and remark of one movement, closing its open history row and opening one for the new status.
void AlterarStatusMovimento(TDatabase& Banco, int Empresa, int Movimento, QChar Status, const QString& Observacao,
                            int Usuario);

} // namespace tavoren
