#pragma once
// Invoicing of a service order into its service note: the database's f_realizar_faturamento_nfs numbers it from el,
// sets it 'FT', makes its NF-e record and its receivable; a management-only operation's order is finalised at once.
// Runs inside the caller's transaction when one is open, else in one of its own.

namespace tavoren {

class TServicoPVServFaturar {
public:
    // An order code of 0 raises "Informe o código do serviço para faturamento.".
    explicit TServicoPVServFaturar(int Codigo);

    // An order already 'FT' is left as it is. A refusal of the billing function raises "Erro no Faturamento da Nota
    // de Serviço <code> - <reason>" and nothing of it stays.
    void Faturar();

private:
    int m_codigo;
};

} // namespace tavoren
