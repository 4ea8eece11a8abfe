#pragma once
// The complete payroll (TDMFolhaPagamentoCompleta): the Brazilian payroll items of every employee that enters it
// (fun.fungerarfolha 'S') - base salary and earnings, the employee's deductions, IRRF, the employer's charges - and
// their values computed by TPoliticaFolhaPagamentoCompleta. Accounts and payment type of its payables come from the
// account configuration at generation. After the list opens and after each of its rows is posted, the totals of
// the marked rows go to AoAtualizarTotais: salary, earnings, deductions, advances, net salary. See
// UnDMFolhaPagamentoBase.h.

#include "UnDMFolhaPagamentoBase.h"

namespace tavoren {

struct TValoresFolhaCompleta;

class TDMFolhaPagamentoCompleta : public TDMFolhaPagamentoBase {
    Q_OBJECT
public:
    explicit TDMFolhaPagamentoCompleta(QObject* Dono = nullptr);

    static int ObterMesReferencia(int Mes);
    void AtualizarTotais();
    // The policy's values of the list's current row.
    static TValoresFolhaCompleta ValoresLinha(const TDataSet& d);

protected:
    void CalcularItem(TDataSet& d) override;
    void AposAbrirItens() override { AtualizarTotais(); }
    void AposGravarItem() override { AtualizarTotais(); }
};

} // namespace tavoren
