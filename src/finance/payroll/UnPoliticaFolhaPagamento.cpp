/*
 * Computes the payroll amounts in exact decimals, with no database or screen involved. The simple
 * policy nets five amounts. The complete one splits the work between earnings and deductions,
 * derives a calculation base from part of the earnings, and applies the INSS, FGTS and IRRF rates
 * to it. Each percentage is rounded to the cent on its own, so the totals add up amounts already
 * rounded.
 */
#include "UnPoliticaFolhaPagamento.h"

namespace tavoren {

// Taxa is in percent. 1234.56 at 7.5 gives 12345600 x 75000 = 925920000000, or 9259.2 cents,
// rounded to 92.59. The 128-bit product keeps large values from overflowing before the division.
TDecimal PercentualCentavos(TDecimal Valor, TDecimal Taxa)
{
    // Ten-thousandths times ten-thousandths over 100: units of 10^-10; a cent is 10^8 of them.
    const __int128 p = static_cast<__int128>(Valor.Decimilesimos()) * Taxa.Decimilesimos();
    const __int128 unidade = 100000000;
    // Rounding works on the absolute value and the sign returns at the end, so halves move away
    // from zero: 0.005 becomes 0.01 and -0.005 becomes -0.01.
    const __int128 a = p < 0 ? -p : p;
    const __int128 centavos = (a + unidade / 2) / unidade;
    return TDecimal::DeDecimilesimos(static_cast<qint64>((p < 0 ? -centavos : centavos) * 100));
}

TDecimal CentavosFolha(TDecimal Valor)
{
    // Taking 100 percent leaves the value as it is and reuses the rounding: 10.005 becomes 10.01.
    return PercentualCentavos(Valor, TDecimal::DeDecimilesimos(100 * 10000));
}

TPoliticaFolhaPagamento::TPoliticaFolhaPagamento(TDecimal SalarioBase, TDecimal Adicional, TDecimal AjudaCusto,
                                                 TDecimal Desconto, TDecimal Adiantamentos)
    : m_salario(SalarioBase), m_adicional(Adicional), m_ajudaCusto(AjudaCusto), m_desconto(Desconto),
      m_adiantamentos(Adiantamentos)
{
}

TDecimal TPoliticaFolhaPagamento::CalcularSalarioLiquido() const
{
    // Rounded once, after the sum. The result may be negative when discount and advances exceed
    // the earnings.
    return CentavosFolha(m_salario + m_adicional + m_ajudaCusto - m_desconto - m_adiantamentos);
}

TRecebimentos::TRecebimentos(const TSalarioBase& Salario, const TValoresFolhaCompleta& Valores)
    : m_salario(Salario), m_v(Valores)
{
}

TDecimal TRecebimentos::CalcularInsalubridade() const
{
    return PercentualCentavos(m_salario.Valor(), m_v.PercInsalubridade);
}

TDecimal TRecebimentos::CalcularTotal() const
{
    return CalcularInsalubridade() + m_salario.Valor() + m_v.SalarioFamilia + m_v.Gratificacao + m_v.Quinquenio +
           m_v.AjudaCusto + m_v.HoraExtra + m_v.Assiduidade + m_v.AdicionalNoturno + m_v.DescansoRemunerado +
           m_v.Comissao;
}

TDescontos::TDescontos(const TSalarioBase& Salario, const TValoresFolhaCompleta& Valores)
    : m_salario(Salario), m_v(Valores)
{
}

// The base comes from the caller, unlike the voucher deductions, which are always taken on the
// salary.
TDecimal TDescontos::CalcularINSS(TDecimal Base) const
{
    return PercentualCentavos(Base, m_v.PercINSS);
}

TDecimal TDescontos::CalcularValeTransporte() const
{
    return PercentualCentavos(m_salario.Valor(), m_v.PercValeTransporte);
}

TDecimal TDescontos::CalcularValeRefeicao() const
{
    return PercentualCentavos(m_salario.Valor(), m_v.PercValeRefeicao);
}

TDecimal TDescontos::CalcularValeAlimentacao() const
{
    return PercentualCentavos(m_salario.Valor(), m_v.PercValeAlimentacao);
}

TDecimal TDescontos::CalcularINSSEmpregador(TDecimal Base) const
{
    return PercentualCentavos(Base, m_v.PercINSSEmpregador);
}

TDecimal TDescontos::CalcularValeRefeicaoEmpregador() const
{
    return PercentualCentavos(m_salario.Valor(), m_v.ValeRefeicaoEmpregador);
}

TDecimal TDescontos::CalcularValeAlimentacaoEmpregador() const
{
    return PercentualCentavos(m_salario.Valor(), m_v.ValeAlimentacaoEmpregador);
}

TDecimal TDescontos::CalcularTotal(TDecimal Base) const
{
    // IRRF and advances are not in this total; CalcularSalarioLiquido subtracts them separately,
    // so adding them here would deduct them twice.
    return CalcularINSS(Base) + m_v.MensalidadeSindical + CalcularValeTransporte() + CalcularValeRefeicao() +
           CalcularValeAlimentacao() + m_v.PensaoAlimenticia + m_v.Faltas;
}

// Both parts are built from the members m_salario and m_valores, which must therefore be declared
// before them in the class, as members are initialised in declaration order.
TPoliticaFolhaPagamentoCompleta::TPoliticaFolhaPagamentoCompleta(const TValoresFolhaCompleta& Valores)
    : m_valores(Valores), m_salario(Valores.Salario), m_recebimentos(m_salario, m_valores),
      m_descontos(m_salario, m_valores)
{
}

TDecimal TPoliticaFolhaPagamentoCompleta::CalcularBaseCalculo() const
{
    // Narrower than the earnings total: family allowance, expense allowance, paid rest and
    // commission are left out.
    const TValoresFolhaCompleta& v = m_valores;
    return m_recebimentos.CalcularInsalubridade() + m_salario.Valor() + v.Gratificacao + v.Quinquenio + v.HoraExtra +
           v.Assiduidade + v.AdicionalNoturno;
}

TDecimal TPoliticaFolhaPagamentoCompleta::CalcularINSS() const
{
    return m_descontos.CalcularINSS(CalcularBaseCalculo());
}

TDecimal TPoliticaFolhaPagamentoCompleta::CalcularINSSEmpregador() const
{
    return m_descontos.CalcularINSSEmpregador(CalcularBaseCalculo());
}

TDecimal TPoliticaFolhaPagamentoCompleta::CalcularFGTS() const
{
    return PercentualCentavos(CalcularBaseCalculo(), m_valores.PercFGTS);
}

TDecimal TPoliticaFolhaPagamentoCompleta::CalcularIRRF() const
{
    // INSS and the dependents' amount reduce the base before the rate; the fixed deduction comes
    // off the tax. With base 5000, INSS 500, dependents 200 and 20 percent, 4300 gives 860, and a
    // deduction of 300 leaves 560.
    const TDecimal imposto =
        PercentualCentavos(CalcularBaseCalculo() - CalcularINSS() - m_valores.DependentesIRRF, m_valores.PercIRRF) -
        m_valores.DeducaoIRRF;
    // A deduction larger than the tax gives zero, never a negative tax that would raise the net
    // salary.
    return imposto < TDecimal() ? TDecimal() : imposto;
}

TDecimal TPoliticaFolhaPagamentoCompleta::CalcularDescontos() const
{
    return m_descontos.CalcularTotal(CalcularBaseCalculo());
}

TDecimal TPoliticaFolhaPagamentoCompleta::CalcularSalarioLiquido(TDecimal Adiantamentos) const
{
    // Advances are passed in because they are not among the payroll's own values.
    return CentavosFolha(m_recebimentos.CalcularTotal() - CalcularDescontos() - CalcularIRRF() - Adiantamentos);
}

TDecimal TPoliticaFolhaPagamentoCompleta::CalcularSalarioGerencial() const
{
    const TValoresFolhaCompleta& v = m_valores;
    return m_recebimentos.CalcularInsalubridade() + m_salario.Valor() + v.Gratificacao + v.Quinquenio + v.AjudaCusto +
           v.DescansoRemunerado + v.Comissao + m_descontos.CalcularValeRefeicaoEmpregador() +
           m_descontos.CalcularValeAlimentacaoEmpregador();
}

} // namespace tavoren
