#pragma once
// What the two pricing screens' selections and grids share (TFormPreco, TFormPrecificacaoLivro): the tax group's
// join of a product in a book's state, the filter columns of the price filters, the drawing of the price rows and
// the arrows that cross from the identity grid into the price grid and back.

#include <QString>
#include <QStringList>

class QPainter;
class QRect;

namespace tavoren {

class TColumn;
class TDBGrid;

// The tax group `gt` of a product `pro` for the company `emp` (its regime, null read as 1) from its state
// (`origem.munufsigla`) to `uf`: the product's own rule, else its NCM's.
QString JuncaoTributacao(const QString& Uf);

// The three filter columns filtro_vlvendaideal, filtro_margfuturo and filtro_margatual over a price row p1, a book
// lp, a stock row est and the tax group gt, with `DespFixa` as the fixed expense and, for the sale policy, the IPI
// rate among the percentages. 100 % or more of expenses and margin gives an ideal price of 0, never a division by
// zero.
QString ValoresFiltroPreco(const QString& DespFixa, bool ComIPI);

// The six price expressions of the filters (TFrameFormPrecoFiltros::CondicoesPreco), in the order of their lists.
const QStringList& ExpressoesPrecoFiltro();

// Draws a cell of a grid over price rows: red text for a product without taxation (tem_trib 'N'), a derived book's
// prices in the inactive text colour and its code with the link mark, and an arrow before the future price and
// before the current price when it differs from the ideal one (up above the ideal price, down otherwise).
void DesenharCelulaPrecificacao(TDBGrid& Grade, QPainter& Pintor, const QRect& Celula, int Linha, TColumn& Coluna,
                                bool Selecionada);

// Right on the identity grid's last column moves into the price grid; left on the price grid's first visible column
// comes back to the identity grid's last one.
void LigarGradesPrecificacao(TDBGrid* Identidade, TDBGrid* Precos);

} // namespace tavoren
