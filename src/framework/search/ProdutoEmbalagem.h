#pragma once
// Product entry by code, reference or bar code with its packaging (the older layout: the packaging is the
// sub-segment of the company's packaging rows). It opens search lists, so it lives with them rather than with the
// other shared form routines (EventosFormulario.h), which sit a layer below.

#include "ConsultaBusca.h"

#include <QList>

class QAbstractButton;
class QWidget;

namespace tavoren {

// While a search list is open nothing happens (false). An empty code blanks the packaging and the descriptions
// and sets the code-edit remember flag (false). A code with a packaging already given: the first description
// takes the product's segment, brand and packaging name (true). Otherwise the product is found by the button's
// caption ("Pro." code, "Ref." reference, anything else bar code) among those with a saleable packaging of the
// logged-in company and a stock row open to sale: the code edit takes the product code and the first description
// its segment and brand; with one saleable packaging it is filled in and its name appended (true), with several
// the list of the product's packagings decides. Not found: the caller's list opens (its row fills the code, the
// packaging and the descriptions, in that order of columns) and the result is false.
// With `Uso` Entrada (an entry screen) the packagings that count are those open to entry (uvedispentr), the stock
// row need not be open to sale, and several packagings are chosen from the caller's list narrowed to the product.
enum class TUsoEmbalagem { Venda, Entrada };
bool ValidarProdutoEmbalagem(QWidget* Codigo, QWidget* Embalagem, QAbstractButton* Botao,
                             const TConsultaBusca& SQLPesquisa, const QList<QWidget*>& Descricoes,
                             TUsoEmbalagem Uso = TUsoEmbalagem::Venda);
// The same with the search mode given ("Pro.", "Ref.", anything else bar code) instead of a button's caption.
bool ValidarProdutoEmbalagem(QWidget* Codigo, QWidget* Embalagem, const QString& Modo,
                             const TConsultaBusca& SQLPesquisa, const QList<QWidget*>& Descricoes,
                             TUsoEmbalagem Uso = TUsoEmbalagem::Venda);

// The description of a product named with one of its packagings (the product's, brand joined), '' when the
// packaging is not the product's: what a product panel shows once both codes are known.
QString DescricaoProdutoEmbalagem(int Produto, int Embalagem);

} // namespace tavoren
