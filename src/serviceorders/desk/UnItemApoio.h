#pragma once
// What the desk's item entry reads of a packaging for the order's client, seller and plan: its facts, the free
// stock, the price on the desk's channel through the order rules (CalcularPrecoVendaProduto), the book's discount
// and increase, the promotion; and the checks a product passes before it is sold (commission rule, taxation). No
// widget; every value bound.

#include "framework/search/ConsultaBusca.h"

#include <QString>

namespace tavoren {

struct TContextoItemApoio {
    int Empresa = 0, Cliente = 0, Vendedor = 0, Plano = 0, Livro = 0;
    QString StatusOperacao, TipoOperacao; // of the order's operation as last loaded ('' before)
};

struct TProdutoApoio {
    bool Encontrado = false;
    QString Unidade;
    double Multiplicador = 0, Divisor = 0, PesoBruto = 0;
    double Livre = 0;          // f_qtdedisp, negatives as 0
    qint64 Preco = 0;          // cents, the packaging's table value
    qint64 DescontoTabela = 0, AcrescimoTabela = 0; // hundredths of a percent
    int Promocao = 0;
};

TProdutoApoio CarregarProdutoApoio(const TContextoItemApoio& Contexto, int Produto, int SubSegmento);

// The packaging's price on the desk's channel in the plan's column for the client (ObterColunaPrecoPlano), with its
// promotion; cents, 0 when the book does not price it.
qint64 PrecoItemApoio(const TContextoItemApoio& Contexto, int Produto, int SubSegmento);

// The desk's product search (ListagemProdutosPedido on the telesales channel, the company's column layout): every
// product the client's book offers (`Produto` 0) or one product's packagings.
TConsultaBusca ListagemProdutosApoio(const TContextoItemApoio& Contexto, int Produto = 0);

// The sub-segment (pviuvessegcod) of a packaging code; 0 for none.
int SubSegmentoEmbalagem(int Embalagem);
// "segment brand packaging" of the product in that sub-segment.
QString DescricaoItemApoio(int Produto, int SubSegmento);

// The user's own item-discount limit (usu_desconto of the user's party), hundredths of a percent; 0 for none.
qint64 LimiteDescontoUsuario(int Usuario);

// The first refusal of a product the seller may not sell ('' when it may): no commission rule for the seller's
// category and the product's in the company, or its taxation codes unset.
QString RecusaProdutoApoio(int Empresa, int Vendedor, int Produto);

} // namespace tavoren
