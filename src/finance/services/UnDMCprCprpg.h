#pragma once
// One account entry with all its live installments, cached until the caller saves them: for the entry screens,
// the payroll services and the transport-document invoicing. A new entry and a new installment take their
// defaults; an entry with a settled or open title refuses an edit; the installments are checked as they are posted
// and the whole entry before its post (installments present, adding up to the total at two places, numbered 1 to
// n, no duplicate of the company's document, party and total - an entry without a document (none, or 0) has none), and a new
// entry draws its number from the company's seq_cpr<company>. Nothing is written before Gravar. Any number of
// instances may live at once.

#include "framework/data/DataSet.h"

#include <QObject>

#include <functional>

namespace tavoren {

class TDMCprCprpg : public QObject {
    Q_OBJECT
public:
    explicit TDMCprCprpg(QObject* Dono = nullptr);

    TUpdateSQL UsCPR, UsCPRPg;
    TQuery QCPR;   // SQLContaPorCodigo
    TQuery QCPRPg; // its installments not 'D' or 'X', with the collection type's name (tcdes)
    TDataSource DsCPR, DsCPRPg;

    // The check before the entry goes into edit; empty: an entry with an open or settled title is refused. An owner
    // whose save replaces the titles itself (the voucher) checks its own.
    std::function<void(const TDataSet& Conta)> VerificarEdicao;

    // The entry of that code and the logged-in company, its installments following.
    void Abrir(int Conta);
    // Both datasets posted and their caches applied in one transaction (the caller's, or its own, after which the
    // caches are confirmed); a refusal of a post throws TExcecaoDataSet with its field and leaves the caches as
    // they were.
    void Gravar();

private:
    void NovaConta(TDataSet& d);
    void AntesEditarConta(TDataSet& d);
    void AntesGravarConta(TDataSet& d);
    void AposGravarConta(TDataSet& d);
    void NovaParcela(TDataSet& d);
    void AntesGravarParcela(TDataSet& d);
    void AbrirParcelas();
    bool m_validandoTotal = false;
};

} // namespace tavoren
