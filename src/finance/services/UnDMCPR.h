#pragma once
// The data modules of one account entry (cpr) and of one of its installments (cprpg), over TDataModuleBase: the
// entry's save (its number from the company's seq_cpr<company>, the user, the debtor and the total of its
// installments, which are saved in the same transaction), the cancellation of an entry (its installments 'X',
// each of its titles cancelled by the title service) and its reversal. Other subsystems cancel entries through
// TDMCPR::CancelarTitulo (invoice, transport-document and freight cancellations). See docs/finance.md.

#include "framework/data/UnDataModuleBase.h"

#include <memory>

namespace tavoren {

// One account entry by its code (:0) and company (:1), every column: the row the entry's data modules and screens read.
QString SQLContaPorCodigo();
// The name of the sequence of a company's account entry codes ("seq_cpr<company>").
QString SequenciaContas(int Empresa);

class TDMCprpg : public TDataModuleBase {
    Q_OBJECT
public:
    explicit TDMCprpg(QObject* Dono = nullptr);

    // The current installment cancelled ('X') and saved; the save's result.
    bool Cancelar();

    void QBeforePost(TDataSet& DataSet) override; // the user stamped
};

class TDMCPR : public TDataModuleBase {
    Q_OBJECT
public:
    explicit TDMCPR(QObject* Dono = nullptr);
    ~TDMCPR() override;

    // The installments of the entry, opened on the current entry the first time they are asked for.
    TDMCprpg& getCprpg();

    // Cancels the current entry in one transaction (the caller's or its own), the entry's row locked: every
    // installment 'X', every title of the entry cancelled (TDMDoc::Cancelar: a counter-movement for a title that
    // moved money, status 'EX'). The entry is read again after. Failures raise, leaving nothing of it written.
    void CancelarTitulo();
    // Reverses the cancellation of the current entry in one transaction, the entry's row and its titles locked:
    // refused while the entry is not cancelled (an installment not 'X') and when any of its titles moved since (is
    // no longer 'EX': its own cancellation reversed, settled again ...), naming it; otherwise every title's
    // cancellation reversed (TDMDoc::EstornarCancelamento) and every installment 'E' with its title, 'A' without,
    // its remark cleared. Failures raise, leaving nothing of it written.
    void EstornarCancelamento();

    void QBeforePost(TDataSet& DataSet) override;

protected:
    void AposAplicarAtualizacoes() override;
    void AposConfirmarAtualizacoes() override;

private:
    int Empresa() const;
    int Codigo() const;
    void BloquearConta();
    std::unique_ptr<TDMCprpg> m_cprpg;
};

} // namespace tavoren
