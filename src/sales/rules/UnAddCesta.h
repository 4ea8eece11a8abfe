#pragma once
// "Incluir Cesta": the products of a food basket model added to the order an order screen is typing. The user picks
// a model, says how many baskets, unmarks the products that stay out and presses "&Incluir no Pedido": each marked
// product becomes a line of its basket quantity times the baskets, at value 0 with the product's stock costs, named
// by the model. A basket added earlier is removed first on the user's Yes, the lines typed by hand kept. The dialog
// writes nothing to the database: it works on the screen's data sets, which the screen saves or discards.
//
// A product without a packaging of its sub-segment in the company is refused before anything changes: its line
// would carry multiplier 0 and reserve nothing. The components are declared in UnAddCestaTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLineEdit;

namespace tavoren {

class TDBGrid;

// What an order screen hands to the dialog: its header (pvqtdetitens, pvvt, pv_qtde_cestas) and lines (pvi) data
// sets, its running gross weight, its status bar's weight and the basket model it remembers (below 1: none).
class IPedidoCesta {
public:
    virtual ~IPedidoCesta() = default;
    virtual TDataSet& CabecalhoCesta() = 0;
    virtual TDataSet& ItensCesta() = 0;
    virtual double PesoTotalCesta() const = 0;
    // The new total weight, shown as "PESO TOTAL: " and the weight.
    virtual void DefinirPesoTotalCesta(double Peso) = 0;
    virtual int CestaPedido() const = 0;
    virtual void DefinirCestaPedido(int Cesta) = 0;
};

class TFrmAddCesta : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmAddCesta(IPedidoCesta& Pedido, QWidget* parent = nullptr);

    TQuery QCesta;
    TDataSource DsCesta;
    TConstrutorTela Tela;
    QLineEdit *EditCesta = nullptr, *EditQtde = nullptr;
    TDBGrid* DBGrid1 = nullptr;

    // The basket model chosen: its products, every one marked.
    void AbrirItensCesta();
    void SbIncluirClick();
    // The checks before inclusion, in order; false when one refused (told) or the replacement was declined.
    bool ValidarInclusao();
    void RemoverCestaPedido();
    void IncluirItensCesta();
    // A double click or space on a row: its mark toggled.
    void AlternarMarca();

private:
    int codigo(const QLineEdit* e) const;
    IPedidoCesta& m_pedido;
};

const TDeclaracaoTela& DeclaracaoFrmAddCesta();

} // namespace tavoren
