#pragma once
// The price simulation: for one product in one book and a base price typed by the user, the price of each sales
// packaging (base x multiplier x (1 + its difference / 100)) in each of the eight payment columns (times the
// column's factor, 1 when it is not above 0; no factor when the column has no plan).

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"

#include <QDialog>

class QAbstractButton;

#include <vector>

namespace tavoren {

// Packagings priced in the eight payment columns: over the rows of `Origem` (a FROM with its WHERE giving lpcod, lpdes,
// procod, prodes, uvecod, uvedes, uvemult, uvedivunit and estcustocompra) and each packaging's base price `Preco`:
// those columns, preco, precounit (preco / uvedivunit), markup over the purchase cost (0 without one), and per column
// k coldes<k> ("C<k> - <average term>", of the first plan of kind 'P' in that column) and preco<k> (preco times the
// plan's factor, 1 when it is not above 0; empty when no plan stands there), ordered by product and multiplier.
QString SQLPrecosColunasPagamento(const QString& Preco, const QString& Origem);
// Each sales packaging of a product (:2) in a book (:1) priced from a base price (:0).
QString SQLSimulacaoEmbalagens();
// Its prices, declared money on each query over it.
QStringList DinheiroSimulacaoEmbalagens();
// The grid's columns preco1..8 titled after the first row's coldes1..8; with no row the titles stay.
void TitularColunasPagamento(const TDataSet& Precos, TDBGrid& Grade);
// Opens `Sim` (over SQLSimulacaoEmbalagens) for the base price, book and product, and titles the grid's eight
// price columns (preco1..8) after the plans of the first row; with no row the titles stay.
void AbrirSimulacaoEmbalagens(TQuery& Sim, TDBGrid& Grade, double Base, int Livro, int Produto);

// The box of GrupoSimulacaoEmbalagens shown or hidden, its button's caption following ("Fechar" / "Abrir" +
// " Simulação (F1)").
void AlternarSimulacaoEmbalagens(QWidget* Grupo, QAbstractButton* Botao);
// The box, while it is shown, for a pricing screen's current row (book, product) over the base its `rgPrecoBase`
// chooses: the current, the future or the ideal price.
void AtualizarSimulacaoEmbalagens(QWidget* Grupo, const TDataSet& Linha, TQuery& Sim, TDBGrid& Grade);

// The dialog for a pricing screen's row (its product above 0): its book and product over its current price.
void MostrarSimulacaoPreco(QWidget* Pai, const TDataSet& Linha);

// The packaging simulation box of the pricing screens (hidden until asked for): the base (`rgPrecoBase`: current,
// future or ideal price, `rgPrecoBaseClick`) and the packagings' prices (`DBGridSim` over the source "sim").
template <class Tela> std::vector<TItem> GrupoSimulacaoEmbalagens()
{
    return {Grupo("gbSimulacao", "Simulação").Em(&Tela::gbSimulacao),
            Opcoes("rgPrecoBase", "", "")
                .Itens({"Preço Atual", "Preço Futuro", "Preço Ideal"})
                .AoMudar(&Tela::rgPrecoBaseClick),
            tavoren::Grade("DBGridSim", "sim",
                           {{"uvedes", "Embalagem", 120}, {"uvemult", "Mult", 50}, {"preco", "Preço Base", 80},
                            {"precounit", "Preço Unit", 80}, {"markup", "Markup", 70}, {"preco1", "Preço 1", 80},
                            {"preco2", "Preço 2", 80}, {"preco3", "Preço 3", 80}, {"preco4", "Preço 4", 80},
                            {"preco5", "Preço 5", 80}, {"preco6", "Preço 6", 80}, {"preco7", "Preço 7", 80},
                            {"preco8", "Preço 8", 80}})
                .Em(&Tela::DBGridSim)
                .Esticada(Qt::Horizontal),
            Fim()};
}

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
