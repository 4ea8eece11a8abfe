#pragma once
// The save and the deletion of a freight bill and what they post outside cfrete, in one transaction (the caller's
// or their own): the installments (cfpg) and the bill's payable ("CPO", incoming) or receivable ("CRO", outgoing)
// rebuilt from them through the finance's data modules (TDMCprCprpg, TDMCPR::CancelarTitulo) and title service
// (GerarTituloParcelaPagar), one title per installment unless the company authorises payables first; the invoices
// of the bill's list linked (nf.nfconhecfretecod), each only while unlinked or already this bill's, under its row
// lock, so two workstations linking one invoice give it to one bill and the other is refused naming it; and, when
// the operation calculates cost, the bill's total service value apportioned to its invoices' items, the product's
// last-entry freight and the items' costs recomputed. A refusal or failure raises and leaves nothing written: the
// database keeps the previous bill, links, entry and apportionment. See docs/freight.md.

#include "framework/data/Decimal.h"

#include <QList>
#include <QString>

#include <stdexcept>

namespace tavoren {

class TDataSet;
class TDMCFrete;

// A refusal of the checks before a save: its text, the page of the screen ("Cadastro", "Notas Fiscais") and the
// field to focus (a cfrete column, empty for none).
class TRecusaConhecimentoFrete : public std::runtime_error {
public:
    TRecusaConhecimentoFrete(const QString& Texto, QString Aba, QString Campo = {});
    QString Texto, Aba, Campo;
};

// One item's share of a bill's freight, in millionths, each rounded half to even to 6 places: the share of the item
// value in the linked invoices' product value, the freight (total service value times the share) and the unit
// freight (the freight over quantity times multiple).
struct TRateioItemFrete {
    qint64 Participacao = 0, Frete = 0, FreteUnitario = 0;
};
// Raises when the product value or the quantity is not above zero.
TRateioItemFrete RatearItemFrete(TDecimal ValorItem, TDecimal ValorProdutos, TDecimal TotalServico,
                                 TDecimal QuantidadeBase);
// Millionths as decimal text ("33.333300").
QString TextoMilionesimos(qint64 Valor);

// The checks of a save, in order, on the bill's row as posted (Novo: not yet in cfrete): at least one invoice; a key
// for models "57" and "67"; a PIS rate when the PIS/COFINS CST requires one; no other bill of the company with the
// number, series and carrier (new bills), nor with the key; and the key's number, series and carrier CNPJ equal to
// the typed ones. Raises TRecusaConhecimentoFrete.
void VerificarConhecimentoFrete(const TDataSet& Conhecimento, const QList<int>& Notas, bool Novo);

// True while no title of the bill's account entry (number, series, carrier, company, model "CT") has been
// advanced, settled or put in custody.
bool PodeAlterarFinanceiro(int Numero, const QString& Serie, int Fornecedor, int Empresa);

// Saves the bill the data module holds (its row posted or still editing), with the checks above, the posting in
// order (the previous apportionment and links undone, the row written, the finance rebuilt when needed, the
// invoices linked, the freight apportioned when `CalculaCusto`), and confirms the caches after the commit.
// Returns the bill's id.
int GravarConhecimentoFrete(TDMCFrete& DM, bool CalculaCusto);

// Deletes the shown bill: refused while its finance moved; its row and installments gone, its account entry
// cancelled, its invoices unlinked with their apportioned freight and their products' last-entry freight zero.
void ExcluirConhecimentoFrete(TDMCFrete& DM);

} // namespace tavoren
