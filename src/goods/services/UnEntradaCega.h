#pragma once
// The count of an entry invoice's blind check (entrcega, entrcegai), on the connection handed in. The clerk never
// sees the invoice's items: a product is found by a scanned barcode among the invoice's items in a sale packaging of
// a company stock row open for sale, and its count is written to the row of that product and packaging. Each write
// runs in its own transaction (joining a running one) under the check's lock, and only on a pending ("P") check:
// an approved check takes no more counts. A refusal writes nothing and carries the user's text.

#include "framework/data/ProdutoCodigoBarras.h"
#include "framework/search/ConsultaBusca.h"

#include <QString>

#include <stdexcept>

namespace tavoren {

class TDatabase;

QString TituloEntradaCega(); // "ENTRADA CEGA [v18.11.06.01]"

class TRecusaEntradaCega : public std::runtime_error {
public:
    // `Campo`: the entry panel's edit to focus ("produto", "conferida").
    explicit TRecusaEntradaCega(const QString& Mensagem, const QString& Campo = QString());
    QString Campo;
};

// The search list of the company's entry invoices with a pending check, the typed pattern matched against the
// invoice's whole number.
TConsultaBusca BuscaEntradaCega(int Empresa);
// The invoice's check (0 when it has none).
int EntradaCegaDaNota(TDatabase& Banco, int Nota);

using TProdutoEntradaCega = TProdutoCodigoBarras;
// The first product of the invoice with the barcode (see above); Embalagem is 0 when it has several such
// packagings (the clerk chooses one). Not found: Encontrado false.
TProdutoEntradaCega LocalizarProdutoEntradaCega(TDatabase& Banco, int Checagem, const QString& CodigoBarras,
                                                int Empresa);
// A packaging chosen from the list: read back when it is on the invoice.
TProdutoEntradaCega LerEmbalagemEntradaCega(TDatabase& Banco, int Checagem, int Produto, int Embalagem);

// Counted and refused quantities of a product and packaging: they replace an earlier count (nothing accumulates).
void LancarItemEntradaCega(TDatabase& Banco, int Checagem, int Produto, int Embalagem, double Conferida,
                           double Devolvida, int Usuario);
// The count withdrawn: counted and refused NULL.
void LimparItemEntradaCega(TDatabase& Banco, int Checagem, int Produto, int Embalagem, int Usuario);
// Saving the count: refused without a counted item; the altering user and the action text.
void GravarEntradaCega(TDatabase& Banco, int Checagem, int Usuario);
// Approval: status "A" and its action text; a check already approved is refused.
void AprovarEntradaCega(TDatabase& Banco, int Checagem, int Usuario);

} // namespace tavoren
