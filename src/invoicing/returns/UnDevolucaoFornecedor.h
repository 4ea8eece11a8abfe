#pragma once
// A return to a supplier: goods of one of the supplier's entry invoices sent back on an outgoing invoice. The load
// lists what is still returnable of the entry's items and batches (its quantity less what returns not cancelled
// took) with the tax codes mapped to a return; the save, in one transaction, numbers the return from its
// operation's layout (f_seqnf, so a failed save gives the number back), locks the entry invoice and reads again what
// is returnable under that lock, checks the free stock under the stock locks, scales every value to the returned
// quantities (rounded once per item; the header's totals are the items' sums), writes the invoice, items, batches
// and NF-e row, moves the goods (blocked, pending and batches too) out through the stock functions and records what
// the supplier owes back as a receivable with its titles (src/finance/services). Every value is bound.
// See docs/returns.md.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace tavoren {

class TDatabase;

// The return's texts in the stock movements: the screen's title and the history.
inline constexpr const char* kTituloDevolucaoFornecedor = "DEVOLUÇÃO PARA FORNECEDOR [v24.09.16.1]";
inline constexpr const char* kHistoricoDevolucaoFornecedor = "LANCAMENTO DE DEVOLUÇÃO PARA FORNECEDOR";

// The returnable rows of an entry invoice: nfi and nfilote columns with the columns the return types against
// (qtde_disp_devol, qtde_devol, qtdepend_disp_devol, qtdepend_devol, estqtdedisp, estqtdecontdisp; proref,
// fpecodproforn, prodes; lotedes), the return's tax codes already mapped.
struct TItensDevolucaoFornecedor {
    QList<QVariantMap> Itens;
    QList<QVariantMap> Lotes;
};

// What is left to return of entry invoice `Entrada` of company `Empresa`, from supplier `Fornecedor`, under the
// return operation `Operacao`. No item left: empty. A product without a return CFOP or a return PIS/COFINS code
// throws with the user's message (nothing is loaded then).
TItensDevolucaoFornecedor CarregarItensDevolucaoFornecedor(int Entrada, int Empresa, int Fornecedor, int Operacao);

// Under a "G" or "GC" operation, the batches of each item with batches must add up to its returned quantity and
// to its pending part; the message of the first that does not ('' when they do). Batches of other items never
// count.
QString ConferirLotesDevolucaoFornecedor(const QList<QVariantMap>& Itens, const QList<QVariantMap>& Lotes,
                                         const QString& StatusOperacao);

struct TParcelaDevolucaoFornecedor {
    int Cobranca = 0;
    double Valor = 0;
    QDate Vencimento;
};

struct TDevolucaoFornecedor {
    // The header as entered (nf columns: company, supplier, operation, reason, the entry invoice returned, dates,
    // freight type ...). Completed by the save: nfcod, nfnum, nfserie, emission type, species, totals, weights.
    QVariantMap Cabecalho;
    // The loaded rows with the quantities typed (qtde_devol, qtdepend_devol); rows left at 0 are not saved.
    QList<QVariantMap> Itens;
    QList<QVariantMap> Lotes;
    QList<TParcelaDevolucaoFornecedor> Parcelas; // what the supplier owes back, when the company allows it
    QString Observacao;  // nfobs; the save adds the IPI and ST lines when the company does not highlight them
    int Usuario = 0;
};

// Saves the return; its nfcod. `Banco` null: the transaction controller's database and transaction (joined when
// one runs); otherwise that connection (a second workstation), in a transaction of its own unless one runs there.
// Throws with the user's message; nothing is written then and the number is not used.
int GravarDevolucaoFornecedor(TDevolucaoFornecedor& Devolucao, TDatabase* Banco = nullptr);

// The IPI and ST of the items scaled to their returned quantities, as the observation lines of a company that does
// not highlight them on supplier returns ("Total IPI:", "Base Calc ICMS ST:", "Valor ICMS ST:").
QString ObservacaoImpostosDevolucao(double IPI, double BaseST, double ValorST);

} // namespace tavoren
