#pragma once
// The statements of the cash movement statement (TFrmExtrMovCx) from its filters: the movements with their credit,
// debit and running balance - each day starting at that day's opening balance, the running sum of every earlier day
// of the desk - and the summaries by account, account group, cost centre and desk; the list's totals from its rows.
// Every value is bound; the lists of codes go as arrays. What is counted is what the closing counts
// (sd.vw_cxmv_dados), so a closed day ends at its cxfsaldo.

#include "framework/data/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

namespace tavoren {

class TDataSet;

struct TFiltroExtrato {
    QDate De, Ate;
    bool PorLancamento = false;        // the period on the posting day instead of the reconciliation day
    QList<int> Caixas, Empresas, TiposCobranca, CentrosCusto;
    int Parceiro = 0, Conta = 0;
    QString Documento;                 // the invoice number, a LIKE pattern as typed
    std::optional<TDecimal> ValorDe, ValorAte; // both, or no value filter
    int Verificados = 0;               // 0 every movement, 1 reconciled, 2 not reconciled
};

struct TConsultaExtrato {
    QString SQL;
    QVariantList Parametros;
};

enum class TResumoExtrato { Contas, GruposConta, CentrosCusto, Caixas };

// The movements, ordered by reconciliation day, code and company.
TConsultaExtrato SQLExtratoMovimentos(const TFiltroExtrato& Filtro);
// The fields of the movements worked out on the workstation, for the rows that are read: the desk as "name (Cód:n)"
// (caixa), and from the value (cxmv_vl) and its nature the credit, the debit and the signed value (cxmv_vlnat); and
// the mark a screen writes into each row (check, 'X'). Declared on the dataset before it opens.
void DeclararCamposExtrato(TDataSet& Movimentos);

// The figures under the list, summed from its rows once instead of repeated on each of them: the opening balance of
// the first row's day, the listed credits and debits, and that opening plus every listed movement. All zero for no
// rows.
struct TTotaisExtrato {
    TDecimal SaldoInicial, Entradas, Saidas, SaldoFinal;
};
TTotaisExtrato TotaisExtrato(const TDataSet& Movimentos);
// One summary: codigo, descricao, credito, debito, diferenca; always by reconciliation day.
TConsultaExtrato SQLResumoExtrato(const TFiltroExtrato& Filtro, TResumoExtrato Resumo);

} // namespace tavoren
