#pragma once
// The simple payroll (TDMFolhaPagamento): five values per employee - base salary, fixed additional, variable
// additional (the cost allowance), discount, advances - and the net salary of TPoliticaFolhaPagamento. The payroll
// names the payment type of its payables (folhatccod) and takes, at every save, the payroll account of the account
// configuration (confconta.confcontafolhacontacod; "A conta para folha de pagamento não está configurada" when it
// has none). After the list opens and after each of its rows is posted, the totals of the marked rows go to
// AoAtualizarTotais: salary, additional, cost allowance, discount, advances, net salary. See
// UnDMFolhaPagamentoBase.h.

#include "UnDMFolhaPagamentoBase.h"

namespace tavoren {

class TDMFolhaPagamento : public TDMFolhaPagamentoBase {
    Q_OBJECT
public:
    explicit TDMFolhaPagamento(QObject* Dono = nullptr);

protected:
    void CalcularItem(TDataSet& d) override;
    void AntesGravarFolha(TDataSet& d) override;
    void AposAbrirItens() override { AtualizarTotais(); }
    void AposGravarItem() override { AtualizarTotais(); }

private:
    void AtualizarTotais();
};

} // namespace tavoren
