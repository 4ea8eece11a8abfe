#pragma once
// The product catalogue with prices "Lista de Preço por Produto" (dispatcher key "formlistaprecoproduto", the main
// window's shortcut "Catalogo de Produtos"): for a typed text, the packagings of the products the price function
// finds (f_preco over the logged-in company's default book, the text between two '%', at most 200 products) with
// their sale price, unit price, stock, IPI rate and price with IPI. Read-only. The list is searched as typed in the
// grid by the column chosen (TBuscaIncrementalGrade); the barcode and IPI columns follow the company's settings.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLineEdit;

namespace tavoren {

class TBuscaIncrementalGrade;
class TDBGrid;

class TFormListaPrecoProduto : public TFormBase {
    Q_OBJECT
public:
    explicit TFormListaPrecoProduto(QWidget* parent = nullptr);

    TQuery QueryListaPreco;
    TDataSource DsListaPreco;
    TConstrutorTela Tela;
    QLineEdit* EditParametro = nullptr;
    QWidget* rgEstoque = nullptr;
    TDBGrid* DBGridPreco = nullptr;
    TBuscaIncrementalGrade* Busca = nullptr;

    // The list built anew for the text and the stock choice; the warning when it comes back empty.
    void AtualizarLista();

    void EditParametroKeyPress(QWidget* Sender, QChar& Key);
    void rgEstoqueClick();

private:
    // The company's settings (null read as "S"): the barcode and the IPI rate columns shown.
    bool m_exibeCodigoBarras = true, m_exibeIPI = true;
};

const TDeclaracaoTela& DeclaracaoFormListaPrecoProduto();

} // namespace tavoren
