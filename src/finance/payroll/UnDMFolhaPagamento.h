#pragma once
// The simple payroll (TDMFolhaPagamento): five values per employee - base salary, fixed additional, variable
// additional (the cost allowance), discount, advances - and the net salary of TPoliticaFolhaPagamento. The payroll
// names the payment type of its payables (folhatccod) and takes, at every save, the payroll account of the account
// configuration (confconta.confcontafolhacontacod; "A conta para folha de pagamento não está configurada" when it
// has none). The screen totals the marked rows over salary, additional, cost allowance, discount, advances and net
// salary. See UnDMFolhaPagamentoBase.h.

#include "UnDMFolhaPagamentoBase.h"

namespace tavoren {

class TDMFolhaPagamento : public TDMFolhaPagamentoBase {
    Q_OBJECT
public:
    explicit TDMFolhaPagamento(QObject* Dono = nullptr);

protected:
    void CalcularItem(TDataSet& d) override;
    void AntesGravarFolha(TDataSet& d) override;
    QStringList CamposTotais() const override;
};

} // namespace tavoren
