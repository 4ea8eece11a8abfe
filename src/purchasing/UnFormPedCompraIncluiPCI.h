#pragma once
// The purchase order's item dialog: one item of the order (pci) composed of its quantity in supplier packages, its
// purchase value per packaging unit and per package, and eight components (freight, IPI, ST, other expenses,
// supplier expenses, discount, the ICMS and the PIS/COFINS credits), each typed as a percentage, a value per unit or
// a value per package; while typing it shows the purchase and accounting costs, compares them with the product's
// current ones and simulates the sale price with the product's pricing policy. "&Incluir" writes the item into the
// order in memory (TDMPC's items) and adjusts the order's totals; the order's save writes it.
//
//     TFormPedCompraIncluiPCI d(dm);
//     d.LimparCamposItem(); /* fill product, packaging, multiplier, quantity, values */
//     d.CarregarDadosFiscaisPreco(procod); d.CarregarCreditoPisCofins(opnfcod);
//     d.ShowModal();
//
// An item is the product's: writing a product already in the order replaces its row and its contribution to the
// totals, whatever packaging it had.

#include "framework/data/UnPoliticaPreco.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/EventosControle.h"

#include <QColor>
#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tavoren {

class TDMPC;
class TPercValorEdits;

// One component of the item: its caption, its three edits (percent, per unit, per package) and the item's columns.
struct TComponentePCI {
    const char* Legenda;
    const char *EditPerc, *EditVlUn, *EditVl;
    const char16_t *ColunaPerc, *ColunaVlUn, *ColunaVl;
};
// Freight, IPI, ST, other expenses, supplier expenses, discount, ICMS credit, PIS/COFINS credit.
const std::array<TComponentePCI, 8>& ComponentesPCI();
const TDeclaracaoTela& DeclaracaoFormPedCompraIncluiPCI();

class TFormPedCompraIncluiPCI : public QDialog, public IPreviaTeclado {
    Q_OBJECT
public:
    explicit TFormPedCompraIncluiPCI(TDMPC& Pedido, QWidget* parent = nullptr);

    TConstrutorTela Tela;
    QCheckBox* cbAproveitaCred;
    QPushButton* bbIncluirItem;
    QPushButton* bbCancelar;
    // The order screen's part once an item is written: the supplier/operation locking and its list of products.
    std::function<void()> AoGravarItem;
    // The product list's part: the product's row marked as in the order.
    std::function<void(int ProCod)> AoIncluirProduto;

    // The product's tax data and price book in the logged-in company, and the pricing policy of the simulation.
    void CarregarDadosFiscaisPreco(int ProCod);
    // The PIS/COFINS credit percentage of a purchase under that operation, its values recomputed.
    void CarregarCreditoPisCofins(int OpnfCod);
    void LimparCamposItem();
    void GravarItemPedido();
    // The unit value from the package value in the edit (a value filled in by the order screen), components and
    // costs recomputed.
    void AplicarValorCompra();
    // Every component's values from its percentage (the percentages stay as typed).
    void RecalcularComponentes();
    // Purchase cost, accounting cost, comparison and simulation.
    void RecalcularCustos();
    // The modal run through the answer provider; the result as QDialog's.
    int ShowModal();

    // The difference between a new figure and the current one into `diferenca`, in percent of the larger: in
    // `corMaior` when the new one is higher, `corMenor` when lower, black when equal or nothing to compare against.
    static void MostrarDiferenca(double novo, double atual, QLineEdit* diferenca, const QColor& corMaior,
                                 const QColor& corMenor);

    QLineEdit* E(const char* nome) const;
    double N(const char* nome) const;

protected:
    void showEvent(QShowEvent* event) override;
    // The keys previewed before the focused control (whose numeric filter takes only digits and ','): Esc asks to
    // give up, Up and Down move to the previous and next control, Enter acts as Tab.
    bool PreviaTecladoAtiva() const override { return true; }
    void TeclaBaixaPrevia(int& Key, Qt::KeyboardModifiers Shift) override;
    void CaracterePrevia(QChar& Key) override;
    void reject() override;
    void done(int r) override;

private:
    void bbIncluirItemClick();
    void EditVlCompraExit();
    void EditVlUnCompraExit();
    void EditQtdeEdited();
    void cbAproveitaCredClick();
    void HabilitarCreditoICMS();
    void Texto(const char* nome, const char* formato, double valor) const;

    TDMPC& m_pedido;
    std::array<TPercValorEdits*, 8> m_componentes{};
    std::optional<TPoliticaPreco> m_politica; // of the last product loaded
    bool m_fechando = false;
};

} // namespace tavoren
