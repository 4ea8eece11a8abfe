#pragma once
// The complete payroll screen (dispatcher key "formfolhapagcompleta"): one row per employee that enters the complete
// payroll, with the payroll items - earnings, the employee's deductions, IRRF, the employer's charges - their
// computed values and the net salary; the advances are read only. Generation: TServicoGerarFolhaPagamentoCompleta
// on the screen's module; report "tv_folha_pagamento_completa" ("P_FOLHACOD"). The components are declared in
// UnFormFolhaPagamentoCompletaTela.cpp; what both payroll screens share is in UnFormFolhaPagamentoBase.h.

#include "UnDMFolhaPagamentoCompleta.h"
#include "UnFormFolhaPagamentoBase.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormFolhaPagamentoCompleta();

class TFormFolhaPagamentoCompleta : public TFormFolhaPagamentoBase {
    Q_OBJECT
public:
    explicit TFormFolhaPagamentoCompleta(QWidget* parent = nullptr);

    TDMFolhaPagamentoCompleta* DM;
    TDMFolhaPagamentoBase& Modulo() override { return *DM; }

protected:
    void GerarFolha() override;
    QString Relatorio() const override { return QStringLiteral("tv_folha_pagamento_completa"); }
    QString ParametroRelatorio() const override { return QStringLiteral("P_FOLHACOD"); }
    QStringList CamposEntrada() const override;
};

} // namespace tavoren
