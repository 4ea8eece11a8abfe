#pragma once
// "Listagem de produtos" (key "formlistpro"): the logged-in company's stock products grouped by the first character of
// their stock address (the aisle) and by supplier, each group on pages of its own (66 lines a page), with an empty
// quantity column to fill in by hand; ESC/P text through the text print run to the printer the dialog gives, or to
// the desktop file "Listagem de produtos.txt" for "<Arquivo>". Reads only.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

namespace tavoren {

class TImpressaoTexto;

class TFormListPro : public TFormBase {
    Q_OBJECT
public:
    explicit TFormListPro(QWidget* parent = nullptr);
    TConstrutorTela Componentes{this};

    void tbGerarClick();
    void tbSairClick() { close(); }
    void FormShow() override;

    // One copy of the listing into the run.
    static void EscreverListagem(TImpressaoTexto& Saida);
};

const TDeclaracaoTela& DeclaracaoFormListPro();

} // namespace tavoren
