#pragma once
// The product listing of an order's item entry, shared by the order screens: the packagings the company sells, of
// products for sale in the company, in the order's price book (tp_disp 'S'), promoted rows marked (Tem_Promocao
// 'S'); a representative with a product restriction (rcapro) lists only his products. Every value is bound.

#include "framework/data/ComandoSQL.h"
#include "framework/search/ConsultaBusca.h"

#include <QString>
#include <QVariantList>

namespace tavoren {

struct TContextoListagemProdutos {
    int Empresa = 0, Livro = 0, Representante = 0, Cliente = 0, Plano = 0;
    QString Canal;
    // The tabelas_preco price the plan's promoted price starts from (ColunaPrecoCanal of the screen's channel).
    QString PrecoCanal = QStringLiteral("tp_preco_venda_balcao");
    // conf_lay_col_disp_pvi: 0 the stock as it stands, 1 the plan's price for the client.
    int Layout = 0;
    // 0: every product; otherwise that product's packagings, with their bar code and free stock.
    int Produto = 0;
};

// The listing, searched by description; its markers are numbered for a search list (:0 the typed pattern).
TConsultaBusca ListagemProdutosPedido(const TContextoListagemProdutos& Contexto);

// A piece whose markers are numbered by appearance (TTrechoSQL) for a search list's statement, whose markers name
// their value (:0 the typed pattern): each marker becomes the number its value takes at the end of `Valores`.
QString NumerarMarcadoresBusca(const TTrechoSQL& Trecho, QVariantList& Valores);

} // namespace tavoren
