#pragma once
// Finalisation of a service order: its open receivable installments become titles (never settled), or, with none
// left, the order is stamped finalised. An order of a fiscal operation of a company issuing NF-e must have its
// service NF-e authorised first; the company's automatic cash desk must be configured. Progress texts go to the
// optional callback (always kind 0). One transaction, the caller's when one is open.

#include <QString>

#include <functional>

namespace tavoren {

class TServicoPVServEfetivar {
public:
    // An order code of 0 raises "Informe o código do serviço para faturamento.".
    explicit TServicoPVServEfetivar(int Codigo);

    std::function<void(const QString& Texto, int Tipo)> AoProgresso;

    // Refusals: "Esse serviço não possui o registro da nota de serviço: fature-o antes de efetivá-lo." (no nfeserv
    // row), "Esse serviço não pode ser efetivado pois não foi enviado para receita", "O caixa para efetivação
    // automática não está configurado"; those of the finalisation service pass on.
    void Efetivar();
    void InformarProgresso(const QString& Texto);

private:
    int m_codigo;
};

} // namespace tavoren
