#pragma once
// What the entry screens' saves share over their invoice's cached rows: the header's totals checked against its
// items, the price suggestions of the items, and the payables an entry lays down through the finance services (the
// invoice's own, "NF", and each expense document's, "OD").

#include "finance/services/UnTitulosContaPagar.h"
#include "framework/data/DataSet.h"

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>
#include <vector>

namespace tavoren {

class TConsultaBusca;
class TDataSet;
class TDatabase;

// Each header column against the sum of its item column, compared as the "#,##0.00" texts the clerk sees; the first
// difference throws "Campo :<label>. Valor do cabeçalho difere do somatório dos ítens." with both values - with
// `NoCampo`, as the header field's exception (its control focused).
void ValidarTotaisCabecalhoNota(TDataSet& NF, TDataSet& NFI,
                                std::initializer_list<std::pair<const char*, const char*>> Pares, bool NoCampo);

// The product list of an entry: by the operation's type, products for sale, any, or only the supplier's (with the
// supplier's own code). Values: :1 the invoice's company, :2 the party, :3 the company again; `Condicao` narrows it.
TConsultaBusca ListaProdutosEntrada(const QString& Tipo, const QVariantList& Valores, const QString& Condicao = {});

// The supplier's latest earlier entry of a product and packaging under operations of a status and type (:0 status,
// :1 type, :2 product, :3 packaging, :4 supplier, :5 company): its codes and rates, and each amount also as a
// percentage of the item's value (perc_bc, perc_isento, perc_outrasdesp, perc_bc_pis, perc_bc_cofins ...; none for an
// item of value 0).
QString SQLUltimaEntradaItem();

// One price suggestion per item whose product has a price in book 1 and a price row for its packaging, in one
// statement on the connection at work (the save's transaction).
void LancarSugestoesPrecoNota(TDataSet& NFI, int Nota, int Empresa);

// The invoice's payable as the entry screens lay it down (no installments yet): its party, number and series, the
// account and cost centre given (NULL: none), and whether it waits for the payables authorisation.
TContaPagarNota ContaPagarNota(const TDataSet& NF, const QVariant& Conta, const QVariant& CentroCusto);

// Each expense document stamped with the invoice (number, series, party, code) and, when its operation generates
// one, its payable laid down ("OD", one installment due on its due date, the account and cost centre its
// operation's) on `Banco`'s running transaction.
void GravarDespesasNota(TDatabase& Banco, const TDataSet& NF, TDataSet& NFOD);

// The expense documents' columns (nfod; base, ICMS and value as money) and, calculated, the names the grids show
// beside their codes: OpNFDes, FornDes, TCDes, filled by DescreverDespesaNota (the data set's OnCalcFields).
std::vector<TFieldDef> CamposDespesaNota();
void DescreverDespesaNota(TDataSet& NFOD);

// The questions before an entry invoice of status `Status` is deleted: a pending one ("NA") is confirmed; a released
// one only by a user of function 1 or 16 ("Esta Nota Fiscal já foi atualizada!" otherwise). True when the user said
// Yes.
bool ConfirmarExclusaoNotaEntrada(const QString& Status);

// An invoice's installment (nfpg) written over its number or added: collection type, value (two decimals) and due
// date.
void GravarParcelaNotaEntrada(TDataSet& NFPg, int Numero, int TipoCobranca, double Valor, const QDate& Vencimento);

} // namespace tavoren
