#pragma once
// The manual cash movements "Manutenção de Lançamentos no Caixa" (key "formlanccx"): a movement posted, altered while
// its day is open and reversed by hand. The direction follows the account (kinds 'R', 'E' credit, any other debit);
// a saved movement's account list keeps its direction. Every save writes a status row "Lancamento no Caixa" in the
// save's transaction; the closed-day test runs on the reconciliation date before the post (and the database's
// trigger refuses what slips past it). Movements of titles, transfers and reconciliations are protected. "&Estornar"
// opens the deletion dialog with a reason (origin "formlanccx"), which reverses through
// TServicoEstornoLancamentoMovCaixa.

#include "finance/services/UnModeloLancCXMV.h"
#include "framework/crud/UnBaseCadastro.h"

#include <QDateEdit>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormLancCXMV();

class TFormLancCXMV : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormLancCXMV(QWidget* parent = nullptr);

    QDateEdit* DTPConciliacao = nullptr;

    void tbNovoClick() override;
    void tbAlterarClick() override;
    // "&Estornar".
    void tbExcluirClick() override;
    void DsCadastroStateChange(TDataSource& Sender) override;
    void QueryCadastroAfterScroll(TDataSet& DataSet) override;

private:
    void habilitarCampos();
    bool m_selecionarCaixa = false; // PERMITIR_SELECIONAR_CAIXA_LANCCX
    bool m_alterando = false;
};

} // namespace tavoren
