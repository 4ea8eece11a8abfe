#pragma once
// The cash flow ("Fluxo de Caixa"): the company's flow as two sheets, "Diário" (a column per day of the current
// month) and "Mensal" (a column per month of the current year), every figure from the database - the view
// sd.vw_fluxo_caixa (what it counts as entries, exits and overdue entries: docs/finance.md) and the balance before
// the period, f_retornar_saldo_anterior - on the server's date. Rows: the opening balance, each entry and each exit
// by description, their totals, the operating balance, the accumulated balance and the overdue entries, coloured by
// kind; either sheet exported to the desktop.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDate>

class QTabWidget;

namespace tavoren {

class TDBGrid;

// The statement of a sheet on the day `Hoje` (the server's date): columns ordem, tipo, descricao and vl_01 .. vl_31
// (daily: the days of Hoje's month) or vl_01 .. vl_12 (monthly: the months of Hoje's year). One pass over the
// view's rows of the period; the rows of sums are empty in a column without source rows, the running rows carry
// the balance on (an empty balance before the period leaves them empty). SALDO INICIAL, the totals, the balances
// and the overdue rows are always there.
TTrechoSQL SQLFluxoCaixaDiario(const QDate& Hoje);
TTrechoSQL SQLFluxoCaixaMensal(const QDate& Hoje);

class TFormFluxoCaixa : public TFormBase {
    Q_OBJECT
public:
    explicit TFormFluxoCaixa(QWidget* parent = nullptr);

    TQuery QDiaria, QMensal;
    TDataSource DsDiaria, DsMensal;
    TConstrutorTela Componentes{this};

    QTabWidget* PageControl1 = nullptr;
    TDBGrid *DBGridDescricaoDias = nullptr, *DBGridDias = nullptr, *DBGridDescricaoMeses = nullptr,
            *DBGridMeses = nullptr;

    void bbSelClick();
    void tbExportarClick();
    void tbSairClick();

private:
    void ligarGrades(TDBGrid* Descricao, TDBGrid* Valores, TQuery& Consulta, int ColunaAtual);

    QDate m_hoje;
};

const TDeclaracaoTela& DeclaracaoFormFluxoCaixa();

} // namespace tavoren
