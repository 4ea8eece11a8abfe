#pragma once
// The import proposal's service: a new proposal, its alteration, the save (header, items and expenses in one
// transaction with the items' unit costs, f_calcular_custo_pii) and the logical deletion (status "EX" and the
// company's blocked stock recomputed). A save locks the proposal's row and refuses one saved or deleted elsewhere
// since it was loaded; a deletion refuses a proposal already deleted or held by a live sales order.

#include <QString>

#include <functional>

namespace tavoren {

class TDMPropImportacao;

class TServicoPropImportacao {
public:
    TServicoPropImportacao(const QString& Titulo, TDMPropImportacao& DM) : m_titulo(Titulo), m_dm(DM) {}

    void Novo();
    void Alterar();
    // Throws on any refusal (a TExcecaoDataSet for a required field); the caches stay as they were then.
    // `NaTransacao` runs after the caches are applied, before the costs (the screen's observation).
    void Gravar(const std::function<void()>& NaTransacao = {});
    // Shows its own refusals and failures (kind 4); true when the proposal is now "EX".
    bool Excluir();
    void CopiarChavesItens();
    void NumerarDespesas();

    const QString& Titulo() const { return m_titulo; }

private:
    void TravarProposta(int Proposta);

    QString m_titulo;
    TDMPropImportacao& m_dm;
};

} // namespace tavoren
