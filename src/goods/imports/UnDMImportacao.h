#pragma once
// The import invoice's data module, one per screen: the invoice (nf) by its code with its items (nfi with the
// product's description and reference and the packaging's description), its expense documents (nfod), its NF-e row
// (nfe) and the installments of its payable (cprpg), all in caches until the import invoice service saves them.
//   - a new invoice is of the session's company and user, number 0, series "0", registered now and emitted and
//     leaving on that day, own issue ('P'), CIF and "NA";
//   - the header's post needs items, takes the operation's species and status, draws its code when new and spreads
//     freight, insurance and the generally apportioned expenses over the items by value;
//   - a scroll reopens the details of the invoice shown and reloads its operation.

#include "framework/data/DataSet.h"
#include "framework/data/EventosFiscais.h"

#include <QObject>

namespace tavoren {

class TDMImportacao : public QObject {
    Q_OBJECT
public:
    explicit TDMImportacao(QObject* parent = nullptr);

    TUpdateSQL UsNF, UsNFI, USNFE, UsNFOD;
    TQuery QNF, QNFI, QNFE, QNFOD, QCPRPg;
    TDataSource DsNF, DsNFI, DsNFE, DsNFOD, DsCPRPg;

    // The record of the invoice's operation (nfopnfcod); a "C" operation never checks against an order.
    RegistroOperacaoFiscal Operacao;
    void CarregarOperacao();

    // Appends the invoice's NF-e row when it has none.
    void GravarNFe();
    // The header's freight and insurance, and its other expenses with the documents apportioned to every item
    // ("G"), spread over the items by value; each share rounded on its own.
    void RatearDespesasItens();
    // The invoice's code (0 while none is shown).
    int Nota() const;

    void QNFNewRecord(TDataSet& DataSet);
    void QNFBeforePost(TDataSet& DataSet);
    void QNFAfterScroll(TDataSet& DataSet);
    void QNFINewRecord(TDataSet& DataSet);
};

} // namespace tavoren
