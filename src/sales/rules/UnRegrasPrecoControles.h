#pragma once
// The price rules that touch the screen: the explanation of how an item's price was reached (the price information
// dialog TFormDuvida) and the display of quantities, fractional or whole by the company's conf_usa_qtde_frac.

#include <QString>

class QLineEdit;

namespace tavoren {

class TDataSet;

// The explanation's texts, one per group of the dialog (each line ends with a line break); an empty one hides its
// group. `Aviso` is the notice that the book lacks the plan's column.
struct TExplicacaoPreco {
    QString Livro;
    QString Promocao;
    QString Coluna;
    QString Aviso;
    QString Preco;
    double PrecoFinal = 0;
};

// How the price of a packaging (product, sub-segment) was reached: the book (the representative's special book,
// else the client's, else the client's locality's) and its channel price, then the promotion of the sale when
// there is one, else the column of the client's plan in the channel's column-price table; the final price.
TExplicacaoPreco MontarExplicacaoPreco(int Produto, int SubSegmento, int RepresentanteLivro,
                                       int RepresentantePromocao, const QString& Canal, int Plano, int Cliente);
// Shows the explanation in the price information dialog, modally.
void JustificarPrecoItem(int Produto, int SubSegmento, int RepresentanteLivro, int RepresentantePromocao,
                         const QString& Canal, int Plano, int Cliente);

// The display format of the lines' pviqtde and pviqtdeate: "#,##0.00" with fractional quantities, else "#,##0".
void FormatarColunasQuantidade(TDataSet& Itens);
// A quantity written into an edit: "#,##0.00" with fractional quantities, else "#0"; a negative one as 0.
void FormatarQuantidade(QLineEdit* Edit, double Quantidade);

} // namespace tavoren
