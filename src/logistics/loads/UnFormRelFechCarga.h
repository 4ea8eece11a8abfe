#pragma once
// "Imprimir Relatório de Fechamento de Carga" (menu "Relatório de Fechamento de Carga", key "formrelfechcarga"): the
// closing report (UnRelFechCarga.h) of the loads of a code list ("?-4; 6; 12-20; 25-?"), previewed as PDF. The
// listing offers the company's invoiced loads not yet expedited (or settled). See docs/loads.md.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLineEdit;
class QPushButton;

namespace tavoren {

class TFormRelFechCarga : public TFormBase {
    Q_OBJECT
public:
    explicit TFormRelFechCarga(QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QLineEdit* EditCargas = nullptr;
    QPushButton* bbImprimir = nullptr;

    void bbListagemClick();
    // The report of the loads typed; false when nothing was printed (its message shown).
    bool Imprimir();
    void bbImprimirClick() { Imprimir(); }
    void bbSairClick();
};

const TDeclaracaoTela& DeclaracaoFormRelFechCarga();

} // namespace tavoren
