#pragma once
// "Expedição de Carregamentos" (screen key "formexped"): a load invoiced and mapped, not yet expedited, is chosen on
// the sales data module's shared load record and expedited ("AT", ExpedirCarga: the test for an earlier expedition
// under the load's row lock, in the one transaction). See docs/loads.md.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QToolButton;

namespace tavoren {

class TFormExped : public TFormBase {
    Q_OBJECT
public:
    explicit TFormExped(QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QToolButton* tbExpedir = nullptr;

    void tbBuscarClick();
    void tbExpedirClick() { Expedir(); }
    // The shown load expedited; false (with its message shown) when refused or failed.
    bool Expedir();
    void tbSairClick();

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

private:
    bool cargaMostrada() const;
};

const TDeclaracaoTela& DeclaracaoFormExped();
// The load's data as the screens over a load record show it (code, assembly time, count, value, weight, volume and
// status), read-only: the expedition's and the map reprints'.
std::vector<TItem> GrupoDadosCarga();

} // namespace tavoren
