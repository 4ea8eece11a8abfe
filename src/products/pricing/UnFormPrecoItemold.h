#pragma once
// The older item price formation dialog: the same entry side as TFormPrecoItem, a plainer sale side (taxes with the
// IPI on sale, selling expenses, IRPJ/CSLL and fixed expense as percentages of one chosen price: ideal, future or
// current), the prices with their margins and markups, the zero-margin price, and a bar of how the ideal price
// divides into cost, STP and margin.

#include "UnFormPrecoItemBase.h"

namespace tavoren {

// The one row the distribution bar shows, in percent of the price.
struct TDistribuicaoPreco {
    double Custo = 50;
    double Margem = 10;
    double STP = 40;
    QString Descricao = QStringLiteral("Preço Atual");
};

class TFormPrecoItemold : public TFormPrecoItemBase {
    Q_OBJECT
public:
    explicit TFormPrecoItemold(QWidget* parent = nullptr);

    void Calcular() override;
    void AtualizarGrafico(double stp, double margemIdeal);
    TDistribuicaoPreco Distribuicao;

protected:
    // A dialog of the same layout family over its own declaration: the prices, the bar and the four sale pairs
    // over the ideal price (commission, commercial, other selling expenses, ideal margin).
    TFormPrecoItemold(QWidget* parent, const TDeclaracaoTela& declaracao);
    // The sale side's values (EditVl<x> over EditPerc<x>) over the presentation price, the discount and increase
    // over the current price.
    void ApresentarValores(std::initializer_list<const char*> figuras);
    // The warning colours, the distribution bar and the hidden ICMS credit edits.
    void Concluir(double stp, double margemIdeal);
};

} // namespace tavoren
