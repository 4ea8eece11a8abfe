#pragma once
// The price simulation: for one product in one book and a base price typed by the user, the price of each sales
// packaging (base x multiplier x (1 + its difference / 100)) in each of the eight payment columns (times the
// column's factor, 1 when it is not above 0; no factor when the column has no plan).

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"

#include <QDialog>

namespace tavoren {

// Each sales packaging of a product (:2) in a book (:1) priced from a base price (:0): uvedes, uvemult, preco,
// precounit, markup over the purchase cost, and coldes1..8 / preco1..8 for the eight payment columns.
QString SQLSimulacaoEmbalagens();
// Opens `Sim` (over SQLSimulacaoEmbalagens) for the base price, book and product, and titles the grid's eight
// price columns (preco1..8) after the plans of the first row; with no row the titles stay.
void AbrirSimulacaoEmbalagens(TQuery& Sim, TDBGrid& Grade, double Base, int Livro, int Produto);

// The dialog for a pricing screen's row (its product above 0): its book and product over its current price.
void MostrarSimulacaoPreco(QWidget* Pai, const TDataSet& Linha);

class TFormPrecoSimulacao : public QDialog {
    Q_OBJECT
public:
    explicit TFormPrecoSimulacao(QWidget* parent = nullptr);

    // Set by the opener before showing.
    int Livro = 0;
    int Produto = 0;
    QLineEdit* EditPrecoBase = nullptr;
    TDBGrid* DBGridSim = nullptr;

    TQuery QuerySim;
    TDataSource DsSim;
    TConstrutorTela Tela;

    // Reads the packagings' prices for the base price; the price columns take the plans' titles.
    void AtualizarSimulacao();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tavoren
