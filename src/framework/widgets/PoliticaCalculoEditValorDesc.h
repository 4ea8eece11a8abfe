#pragma once
// Links a product value, a sale value and a discount percent edit: remembers the sale value and the percent when
// their edits are entered, so that the order screen, when one of them is left, knows which one the user changed
// and recomputes the other from it.

#include "EventosControle.h"

#include <QObject>

class QLineEdit;

namespace tavoren {

class TPoliticaCalculoEditValorDesc : public QObject {
    Q_OBJECT
public:
    // Takes over OnEnter of the sale value and percent edits; their former OnEnter still runs first.
    TPoliticaCalculoEditValorDesc(QLineEdit* ValorProduto, QLineEdit* ValorVenda, QLineEdit* PercentualDesconto,
                                  QObject* parent = nullptr);

    // An empty sale value or percent edit is first set to "0". True when the product value is above 0 and the
    // sale value (percent) differs from the one it had when its edit was entered.
    bool ValorVendaAlterado();
    bool PercentualAlterado();

    // The OnEnter handlers it installs: the edit's former OnEnter, then the edit's number is remembered.
    void EntrarValorVenda(QWidget* Sender);
    void EntrarPercentual(QWidget* Sender);

private:
    void PreencherVazios();

    double m_valorVendaEntrada = 0;
    double m_percentualEntrada = 0;
    TNotifyEvent m_entrarValorVendaAnterior;
    TNotifyEvent m_entrarPercentualAnterior;
    QLineEdit* m_valorProduto;
    QLineEdit* m_valorVenda;
    QLineEdit* m_percentual;
};

} // namespace tavoren
