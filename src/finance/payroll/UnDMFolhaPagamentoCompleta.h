#pragma once
// The complete payroll (TDMFolhaPagamentoCompleta): the Brazilian payroll items of every employee that enters it
// (fun.fungerarfolha 'S') - base salary and earnings, the employee's deductions, IRRF, the employer's charges - and
// their values computed by TPoliticaFolhaPagamentoCompleta. Accounts and payment type of its payables come from the
// account configuration at generation. The screen totals the marked rows over salary, earnings, deductions,
// advances and net salary. See UnDMFolhaPagamentoBase.h.

#include "UnDMFolhaPagamentoBase.h"

namespace tavoren {

struct TValoresFolhaCompleta;

class TDMFolhaPagamentoCompleta : public TDMFolhaPagamentoBase {
    Q_OBJECT
public:
    explicit TDMFolhaPagamentoCompleta(QObject* Dono = nullptr);

    static int ObterMesReferencia(int Mes);
    // The policy's values of the list's current row.
    static TValoresFolhaCompleta ValoresLinha(const TDataSet& d);

protected:
    void CalcularItem(TDataSet& d) override;
    QStringList CamposTotais() const override;
};

} // namespace tavoren
