#pragma once
// The counter product search "Busca Produto Balcão [v23.03.23.01]", opened modally by the counter sale order's
// item entry: the packagings of the order's company with their free stock and their price for the order's client,
// representative, plan and payment type, narrowed as the seller types in any column; a product taken (Enter or a
// double click) goes into the order through the counter's item dialog while the search stays open for the next
// one; Esc closes it. The list lives in TDMPVBalcaoBuscaPro and is shown again at the next opening. See
// docs/counter.md.

#include "sales/orders/UnPVBuscaPro.h"

namespace tavoren {

class TFormPVBalcao;

class TFormPVBalcaoBuscaPro : public TFormPVBuscaPro {
    Q_OBJECT
public:
    TFormPVBalcaoBuscaPro(TFormPVBalcao& Tela, const TContextoBuscaPro& Contexto, const QString& ValorFiltro = {},
                          const QString& ColunaFiltro = {});

    TFormPVBalcao& Tela;

    TQuery& Consulta() override;
    // The current product into the order through the item dialog; the typed text cleared.
    void InsereItem();
    void DBGridBKeyPress(QChar& Key) override;
    void DBGridBDblClick() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

protected:
    // Esc: no choice; the list stays for the next opening.
    void Desistir() override;
    // A column search drops the opener's preset filter.
    void GuardarColunaBusca(int coluna) override;
};

} // namespace tavoren
