#pragma once
// The payroll's arithmetic in exact decimals. Every part that is a percentage of something is taken to the cent
// (halves away from zero) from the exact product, and the totals are sums of those parts, so what a pay slip shows
// adds up and every payable the payroll generates is an amount of cents. Rates are numbers of percent (12.5 is
// 12.5 %).
//
// The simple payroll (TPoliticaFolhaPagamento): base salary + additional + cost allowance - discount - advances.
// The complete payroll (TPoliticaFolhaPagamentoCompleta) with its parts: TSalarioBase, the earnings TRecebimentos,
// the deductions and employer charges TDescontos; the contribution base is the unhealthiness value, base salary,
// bonus, five-year bonus, overtime, attendance bonus and night additional; IRRF is never below zero.

#include "framework/data/Decimal.h"

namespace tavoren {

// Valor x Taxa / 100 to the cent, halves away from zero.
TDecimal PercentualCentavos(TDecimal Valor, TDecimal Taxa);
// Valor to the cent, halves away from zero.
TDecimal CentavosFolha(TDecimal Valor);

class TPoliticaFolhaPagamento {
public:
    // The net salary is taken to the cent.
    TPoliticaFolhaPagamento(TDecimal SalarioBase, TDecimal Adicional, TDecimal AjudaCusto, TDecimal Desconto,
                            TDecimal Adiantamentos);
    TDecimal CalcularSalarioLiquido() const;

private:
    TDecimal m_salario, m_adicional, m_ajudaCusto, m_desconto, m_adiantamentos;
};

// The values of one employee of the complete payroll (the 26 the policy takes), amounts and rates.
struct TValoresFolhaCompleta {
    TDecimal Salario;
    // earnings
    TDecimal SalarioFamilia, Gratificacao, Quinquenio, AjudaCusto, PercInsalubridade, HoraExtra, Assiduidade,
        AdicionalNoturno, DescansoRemunerado, Comissao;
    // the employee's deductions and the employer's charges
    TDecimal PercINSS, PercValeTransporte, PercValeRefeicao, PercValeAlimentacao, PercINSSEmpregador,
        ValeTransporteEmpregador, ValeRefeicaoEmpregador, ValeAlimentacaoEmpregador, MensalidadeSindical, PercIRRF,
        PercFGTS, DeducaoIRRF, DependentesIRRF, PensaoAlimenticia, Faltas;
};

class TSalarioBase {
public:
    explicit TSalarioBase(TDecimal Valor) : m_valor(Valor) {}
    TDecimal Valor() const { return m_valor; }

private:
    TDecimal m_valor;
};

class TRecebimentos {
public:
    TRecebimentos(const TSalarioBase& Salario, const TValoresFolhaCompleta& Valores);
    TDecimal CalcularInsalubridade() const;
    // Unhealthiness value + base salary + family salary + bonus + five-year bonus + cost allowance + overtime +
    // attendance bonus + night additional + paid weekly rest + commission.
    TDecimal CalcularTotal() const;

private:
    const TSalarioBase& m_salario;
    const TValoresFolhaCompleta& m_v;
};

class TDescontos {
public:
    TDescontos(const TSalarioBase& Salario, const TValoresFolhaCompleta& Valores);
    TDecimal CalcularINSS(TDecimal Base) const;
    TDecimal CalcularValeTransporte() const;
    TDecimal CalcularValeRefeicao() const;
    TDecimal CalcularValeAlimentacao() const;
    TDecimal CalcularINSSEmpregador(TDecimal Base) const;
    // The employer's meal and food voucher values taken as percentages of the base salary (the managerial salary).
    TDecimal CalcularValeRefeicaoEmpregador() const;
    TDecimal CalcularValeAlimentacaoEmpregador() const;
    // INSS + union fee + the three vouchers + alimony + absences (IRRF apart).
    TDecimal CalcularTotal(TDecimal Base) const;

private:
    const TSalarioBase& m_salario;
    const TValoresFolhaCompleta& m_v;
};

class TPoliticaFolhaPagamentoCompleta {
public:
    explicit TPoliticaFolhaPagamentoCompleta(const TValoresFolhaCompleta& Valores);
    TPoliticaFolhaPagamentoCompleta(const TPoliticaFolhaPagamentoCompleta&) = delete;
    TPoliticaFolhaPagamentoCompleta& operator=(const TPoliticaFolhaPagamentoCompleta&) = delete;

    const TRecebimentos& Recebimentos() const { return m_recebimentos; }
    const TDescontos& Descontos() const { return m_descontos; }

    TDecimal CalcularBaseCalculo() const;
    TDecimal CalcularINSS() const;
    TDecimal CalcularINSSEmpregador() const;
    TDecimal CalcularFGTS() const;
    // (base - INSS - dependants' deduction) x rate - IRRF deduction, and never below zero: a deduction larger than
    // the tax leaves no tax, it pays nothing back.
    TDecimal CalcularIRRF() const;
    TDecimal CalcularDescontos() const;
    // Earnings - deductions - IRRF - advances, to the cent.
    TDecimal CalcularSalarioLiquido(TDecimal Adiantamentos) const;
    TDecimal CalcularSalarioGerencial() const;

private:
    TValoresFolhaCompleta m_valores;
    TSalarioBase m_salario;
    TRecebimentos m_recebimentos;
    TDescontos m_descontos;
};

} // namespace tavoren
