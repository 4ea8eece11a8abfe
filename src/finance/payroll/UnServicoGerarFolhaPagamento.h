#pragma once
// Generating a payroll: its marked employees become payables, and the payroll becomes generated ('G').
//   TServicoGerarFolhaPagamento (simple, its own data module over the payroll's key): per employee one entry 'CPO'
//     of the net salary on the payroll's account and payment type, with its one installment 'E' and its title 'LA'.
//   TServicoGerarFolhaPagamentoCompleta (complete, the screen's data module): per employee up to seven entries -
//     net salary, employee INSS, employer INSS, employer transport, meal and food vouchers, FGTS - each on its
//     account of the account configuration (confconta) with its payment type; an item of no value makes none. When
//     the company approves its payables first (conf.confusaautorizacaocpag 'S') the entries and installments wait in
//     'P' without titles; otherwise entry 'A', installment 'E', title 'LA'.
// Before its payables, each employee's open advance vouchers of the payroll's month are tied to the payroll
// (AssociarAdiantamentosFolha).
//
// What is written, and how: entries and installments through TDMCprCprpg, titles with their history row and link
// through TDMDocCDE (src/finance/services) - no statement of the payroll's own on the money tables - and the
// payroll's row; all in one transaction owned by the service, in which the payroll's row is locked first and must
// still be open, so that of two workstations generating one payroll the second waits and is refused ("Esta Folha de
// Pagamento já foi gerada."), and the payroll is generated as saved at that moment. Any refusal - no employee
// marked, an account or payment type missing, an employee without base salary, net salary or cost centre (named:
// "\"ANA\":O Salário Líquido deve ser maior que zero.") - or failure rolls everything back: no entry, title,
// advance mark or status remains, and the exception goes on to the caller. Progress lines go to AoInformar. A
// service generates once: the screens create one per generation.

#include "framework/data/DataSet.h"
#include "framework/data/Decimal.h"

#include <QDateTime>

#include <functional>
#include <memory>

namespace tavoren {

class TDMCprCprpg;
class TDMDocCDE;
class TDMFolhaPagamento;
class TDMFolhaPagamentoBase;
class TDMFolhaPagamentoCompleta;

class TServicoGerarFolhaPagamentoBase {
public:
    virtual ~TServicoGerarFolhaPagamentoBase();
    TServicoGerarFolhaPagamentoBase(const TServicoGerarFolhaPagamentoBase&) = delete;
    TServicoGerarFolhaPagamentoBase& operator=(const TServicoGerarFolhaPagamentoBase&) = delete;

    // Each progress line (kind 0).
    std::function<void(const QString& Texto, int Tipo)> AoInformar;

    void Gerar();

protected:
    TServicoGerarFolhaPagamentoBase();
    // The payroll worked on (set by the variant's constructor).
    TDMFolhaPagamentoBase* m_folha = nullptr;

    // The variant's checks of the payroll (before the rows' shared ones) and the name of the base salary's field.
    virtual void ValidarFolha() = 0;
    virtual const char16_t* CampoSalarioBase() const = 0;
    // Where the employee register takes that salary: its caption and page.
    virtual QString LocalSalarioBase() const = 0;
    // The payables of the list's current employee.
    virtual void GerarLancamentosFuncionario() = 0;

    void Informar(const QString& Texto);
    void AssociarAdiantamentos(int Funcionario);
    // One entry of the employee with its one installment, due on the payroll's due date. `StatusConta` '' leaves
    // cprsta unset.
    void GerarContaPagar(int Funcionario, int CentroCusto, TDecimal Valor, int Cobranca, int Conta,
                         const QString& StatusConta, const QString& StatusParcela);
    // The title of the installment just written with its link, laid down with the employee's others by
    // GravarTitulos.
    void GerarTitulo();
    void GravarTitulos();

private:
    void Validar();

    std::unique_ptr<TDMCprCprpg> m_contas;
    std::unique_ptr<TDMDocCDE> m_titulos;
    QDateTime m_agora;
    QVariant m_carteira;
};

class TServicoGerarFolhaPagamento : public TServicoGerarFolhaPagamentoBase {
public:
    explicit TServicoGerarFolhaPagamento(int Folha);
    ~TServicoGerarFolhaPagamento() override;

    TDMFolhaPagamento& Folha() const { return *m_dm; }

protected:
    void ValidarFolha() override;
    const char16_t* CampoSalarioBase() const override { return u"funfolhasalario"; }
    QString LocalSalarioBase() const override
    {
        return QStringLiteral("\"Salário Base\" da aba \"Dados Gerenciais\"");
    }
    void GerarLancamentosFuncionario() override;

private:
    std::unique_ptr<TDMFolhaPagamento> m_dm;
};

class TServicoGerarFolhaPagamentoCompleta : public TServicoGerarFolhaPagamentoBase {
public:
    explicit TServicoGerarFolhaPagamentoCompleta(TDMFolhaPagamentoCompleta& Folha);

protected:
    void ValidarFolha() override;
    const char16_t* CampoSalarioBase() const override { return u"funfolhavlsalario"; }
    QString LocalSalarioBase() const override
    {
        return QStringLiteral("\"Salário\" da aba \"Folha de Pagamento\"");
    }
    void GerarLancamentosFuncionario() override;

private:
    // The seven items' accounts and the one payment type of confconta.
    void CarregarContasFolha();
    void GerarLancamento(int Conta, int Cobranca, TDecimal Valor);

    int m_contasItens[7] = {};
    int m_cobranca = 0;
    bool m_aprovacao = false;
};

} // namespace tavoren
