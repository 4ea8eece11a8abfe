#pragma once
// TDMDoc: the data module of one title (doc) and the screens' way to the title services (UnBaixaDocumentos.h). Its
// own saves stamp the user and, unless the caller set it, the status time, and write the title's history row in the
// same transaction. The operations read the caller's list - a dataset walked in its order (filtered to the marked
// rows by the caller) - with amounts as exact decimals, and run in the caller's transaction or in one of their own.

#include "UnBaixaDocumentos.h"
#include "framework/data/UnDataModuleBase.h"

namespace tavoren {

// One title by its code (:0) and company (:1), every column.
QString SQLTituloPorCodigo();

class TDMDoc : public TDataModuleBase {
    Q_OBJECT
public:
    explicit TDMDoc(QObject* Dono = nullptr);

    // How the check asks and warns (the screen's message boxes); unset, every question is No.
    TDialogoBaixa Dialogo;

    // The check before settling over the list (doccod, docempparcod, docnum, valor_pag, docdescb, docjurosb, docdpag,
    // doc_conta_id, doctccod, docv, pardes). A refusal moves the list to the row and throws TExcecaoDataSet on
    // its field.
    bool ValidarBaixaDocumentos(TDataSet& Lista, int Caixa, bool Agrupar, bool CobrancasDistintas);
    // Settles every row of the list (the check's fields and docbancod, docag, doccc, doc_cc_id, docobs; docsta, when
    // the list has it, as the status each title must still be in).
    bool BaixarDocumentos(TDataSet& Lista, int Caixa, const QString& Direcao, bool DescontoCheque, bool Agrupar,
                          bool SemMovimento);
    // Reverses the settlement of every row (doccod, docempparcod, dtconciliacao: the counter-movement's day).
    bool EstornarBaixaDocumentos(TDataSet& Lista);
    // Reverses the advance of every row (doccod, docempparcod, valor_pag).
    bool EstornarAntecipacaoDocumentos(TDataSet& Lista, bool MesmaData, QDate Data);
    // Cancels the open title; reverses its cancellation (false, nothing done, when it is not 'EX').
    bool Cancelar();
    bool EstornarCancelamento();

    void QBeforePost(TDataSet& DataSet) override;
    void QAfterScroll(TDataSet& DataSet) override;

protected:
    void AposAplicarAtualizacoes() override; // the title's history row

private:
    QList<TTituloBaixa> LerLista(TDataSet& Lista);
    QDateTime m_dstaLido; // docdsta as read, to tell whether the caller set it
};

} // namespace tavoren
