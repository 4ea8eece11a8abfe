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
};

} // namespace tavoren
