#pragma once
// The price checker "Consulta de Preço por Produto" (dispatcher key "formconsultaprecoproduto"): a full-screen
// window where a bar code is scanned, or a product's code, reference or description typed, and the product's short
// description, packaging and unit price in its company's default book are shown in large type.
//
// One call of the database's answer f_consulta_preco_produto (db/functions/preco.sql), the text bound as it stands
// and escaped for LIKE: a scan is answered through the packagings' bar code index, the packaging whose uvecodbar
// equals the text being the row shown; only when no packaging carries that code is the text looked for inside the
// product codes, references and descriptions (their trigram indexes, migration 0870). At most 50 rows; the first is
// shown. Every company's default book takes part (f_preco_base, restricted to the packagings found, never evaluated
// whole), and the function keeps its plans for the session, so a scan costs the server no planning.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLineEdit;

namespace tavoren {

class TFormConsultaPrecoProduto : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConsultaPrecoProduto(QWidget* parent = nullptr);

    TQuery QueryPrecoPro;
    TDataSource DsPrecoPro;
    TConstrutorTela Tela;
    QLineEdit* EditParametro = nullptr;

    // The rows of a text: the bar code's packaging, else the products containing it; false when none (the
    // message shown, the value fields blank). The search field is cleared either way.
    bool Pesquisar();

    void EditParametroKeyPress(QWidget* Sender, QChar& Key);
};

const TDeclaracaoTela& DeclaracaoFormConsultaPrecoProduto();

} // namespace tavoren
