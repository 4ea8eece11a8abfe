#pragma once
// "Exportar a Carteira": the clients of a sales area (or of every area) exported as "Carteira" on the desktop
// through the export dialog, or printed through the print module ("Carteira.RAV"). The last purchase's date and value
// come from one invoice. Components in UnFrmExportCartTela.cpp.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLineEdit;

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFrmExportCart();

// The export list (:0 the area, 0 for every area) and the print list (the same).
QString SQLExportacaoCarteira();
QString SQLImpressaoCarteira();

class TFrmExportCart : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmExportCart(QWidget* parent = nullptr);
    TConstrutorTela Componentes{this};
    QLineEdit* EditArea = nullptr;

    // "Exportar": the file written, '' when none was.
    QString tbExportarClick();
    void tbImprimirClick();
    void FormShow() override;
};

} // namespace tavoren
