#pragma once
// The printed price table's filters: one or several books, the product hierarchy, supplier, brand, application,
// products without stock, code or reference, promotion and grouping, handed to the print manager as one parameter
// text under the report key "LIVRO_PRECO".

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QComboBox;

namespace tavoren {

class TCriadorLookup;

class TFormRelLivroPreco : public TFormBase {
    Q_OBJECT
public:
    explicit TFormRelLivroPreco(QWidget* parent = nullptr);

    TConstrutorTela Tela;
    QLineEdit* EditLivro = nullptr;
    QLineEdit* EditLivroDes = nullptr;

    // "P_LP=... P_FORN=... ... P_PROPROM=...": every code filter a whole number, 0 when empty or not a number.
    QString Parametros() const;
    void bbImprimirClick();
};

// Opens the price table print (or brings it to the front) with the pricing screen's book filter: one book, or
// "VÁRIOS" and the list of codes.
void AbrirImpressaoLivroPreco(const QLineEdit* Livro, const QLineEdit* Descricao);

} // namespace tavoren
