#pragma once
// "Avarias" (TFormAvarias, routine "formavarias"): a product's stock quantities in the company, in base units, and its
// pending quantity - the damaged goods set aside - set by hand: Enter in "Qtde Pendente" asks and sets it through the
// stock functions (DefinirEstoquePendente: the difference as a movement, under the product's stock lock, refused when
// the free stock cannot set it aside). Layout: UnAvariasTela.cpp. See docs/stock-maintenance.md.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLineEdit;

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormAvarias();

class TFormAvarias : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAvarias(QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QLineEdit *EditProCod = nullptr, *EditProDes = nullptr, *EditMult = nullptr, *EditQtde = nullptr,
              *EditQtdeRes = nullptr, *EditQtdeBloq = nullptr, *EditQtdeDiverg = nullptr, *EditQtdeDisp = nullptr,
              *EditQtdePend = nullptr;

    // The product's stock row shown (the quantities cleared when it has none).
    void MostrarEstoque();
    // Enter in "Qtde Pendente".
    void AtualizarPendente();
    void EditProCodEnter();
    void tbSairClick();

    void FormShow() override;
    void FormKeyPress(QChar& Key) override;

private:
    void LimparQuantidades();
};

} // namespace tavoren
