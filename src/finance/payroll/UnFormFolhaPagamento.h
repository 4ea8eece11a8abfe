#pragma once
// The simple payroll screen (dispatcher key "formfolhapagamento"): the payroll's payment type ("Cobrança"), one row
// per employee with base salary, fixed and variable additional, discount, advances and the net salary, the rows of
// one employee painted together; F2 while editing raises or lowers the selected value column of every row by a
// percentage. Generation: TServicoGerarFolhaPagamento over the payroll as saved; report "tv_folha_pagamento"
// ("P_FCOD"). The components are declared in UnFormFolhaPagamentoTela.cpp; what both payroll screens share is in
// UnFormFolhaPagamentoBase.h.

#include "UnDMFolhaPagamento.h"
#include "UnFormFolhaPagamentoBase.h"

namespace tavoren {

class TGridPintor;

const TDeclaracaoTela& DeclaracaoFormFolhaPagamento();

class TFormFolhaPagamento : public TFormFolhaPagamentoBase {
    Q_OBJECT
public:
    explicit TFormFolhaPagamento(QWidget* parent = nullptr);

    TDMFolhaPagamento* DM;
    TDMFolhaPagamentoBase& Modulo() override { return *DM; }

    // F2: the selected value column of every row, from the first, plus the percentage asked.
    void AjustarPercentual();
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

protected:
    void GerarFolha() override;
    QString Relatorio() const override { return QStringLiteral("tv_folha_pagamento"); }
    QString ParametroRelatorio() const override { return QStringLiteral("P_FCOD"); }
    QStringList CamposEntrada() const override;
    void AoMudarDeRegistroFolha() override;

private:
    TGridPintor* m_pintor = nullptr;
};

} // namespace tavoren
