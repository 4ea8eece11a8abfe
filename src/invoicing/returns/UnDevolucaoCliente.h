#pragma once
// Saving and cancelling a customer return, each in one transaction. The save numbers the return (own issue: the
// next number of the operation's layout, drawn inside the transaction so a failed save gives it back), locks the
// sale invoice's row and reads again what is still returnable of each item and batch (two workstations returning
// the last units of one item are served one after the other and the second is refused), writes the return's header,
// items (values in proportion to the sale item's, freight and discount included), NF-e row and batches, moves the
// stock in and adds the return's value to the sale invoice's return credit. The cancellation locks the return,
// refuses one already cancelled, takes the credit back only while the sale invoice still holds it, sets 'EX' and
// moves the stock out again. Every value is bound.

#include <QChar>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace tavoren {

class TDatabase;

// The return's texts in the stock movements.
inline constexpr const char* kTituloDevolucaoCliente = "DEVOLUÇÃO DE CLIENTE [v24.03.19.01]";

struct TDevolucaoCliente {
    // The header as proposed (nf columns: company, party, operation, reason, sale invoice, dates, typed number and
    // series of a return issued by the customer ...). Completed by the save: nfcod, nfnum, nfserie, totals.
    QVariantMap Cabecalho;
    // The items and batch rows as typed (nfi / nfilote columns); rows without a quantity above 0 are left out.
    QList<QVariantMap> Itens;
    QList<QVariantMap> Lotes;
    bool EmissaoPropria = true;   // numbered by the company (f_seqnf); else number, series and key were typed
    QString Chave;                // the customer's NF-e key (digits) of a return issued by the customer
    QString Observacao;           // nfobs; empty: none written
    int Usuario = 0;
};

// What the return's NF-e will need, refused before anything is numbered, naming the field ("É obrigatório o
// preenchimento do campo \"Dt.Emissão\"..."): the issue date, and on a return the company issues each returned
// item's CFOP and CST (or CSOSN).
void ConferirDadosNFeDevolucao(const TDevolucaoCliente& Devolucao);

// Saves the return (refused first by ConferirDadosNFeDevolucao); its nfcod. `Banco` null: the transaction controller's database and transaction (joined when
// one runs); otherwise that connection (a second workstation), in a transaction of its own unless one runs there.
// Throws with the user's message; nothing is written then.
int GravarDevolucaoCliente(TDevolucaoCliente& Devolucao, TDatabase* Banco = nullptr);

// Cancels the stored return `Nota` of company `Empresa`. Throws with the user's message; nothing is written then.
void CancelarDevolucaoCliente(int Nota, int Empresa, int Usuario, TDatabase* Banco = nullptr);

// The message of the credit guard: the sale invoice's return credit no longer covers the return's value.
QString MensagemCreditoDevolucao(double Credito, double Valor);

// True when the company already holds the party's invoice of that number and series.
bool NotaFiscalCadastrada(TDatabase& Banco, int Empresa, const QVariant& Numero, const QVariant& Serie,
                          const QVariant& Parceiro);
// A return's value added to the credit an invoice holds for returns (nfvlcreddevol).
void CreditarDevolucaoNota(TDatabase& Banco, int Nota, const QVariant& Valor);
// Whether a return reason handles damage (tdvnf.tdvnf_trataavaria "S"): its items go to pending stock.
bool MotivoTrataAvaria(TDatabase& Banco, const QVariant& Motivo);
// What is still returnable of a product and packaging of sale invoice `Venda` (company `Empresa`): its quantity on
// the sale less what returns not cancelled took of it.
double QuantidadeRestanteItem(TDatabase& Banco, int Venda, int Empresa, int Produto, int Embalagem);
double QuantidadeRestanteLote(TDatabase& Banco, int Venda, int Empresa, int Produto, int Embalagem, int Lote);

} // namespace tavoren
