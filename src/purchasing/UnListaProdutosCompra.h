#pragma once
// The products a purchase order's supplier delivers to a company, with their stock, turnover, sales of the last
// months and the quantity to buy, in the packaging's units and in the supplier's packages (sd.vw_est joined with the
// supplier's product links and the company's sales of sd.vw_fat). Everything the user typed or chose is bound; the
// statement's text varies only by the program's own choices (order, condition, the minimum's range).
//
//     TFiltroProdutosCompra f{.Empresa = 1, .Fornecedor = 20};
//     f.Presentes = {100, 101};
//     const TConsultaProdutosCompra c = MontarListaProdutosCompra(f);
//     query.SetSQL(c.SQL); query.Open(c.Parametros);
//
// Figures per row: min = the stock view's minimum (est_qtmin: the stock row's when above 0, else lead time × daily
// turnover); one row per product and packaging (the supplier's link is unique per product); qtideal = round(min) + safety margin × turnover; qtsug = round(ideal − available − on order) when positive;
// qtexesso the negative difference; the for_ columns the same in supplier packages (fpemult): 2 a day, lead 10,
// margin 5, 8 available and packages of 6 give 22 units and 4 packages.

#include <QList>
#include <QString>
#include <QVariantList>

namespace tavoren {

struct TFiltroProdutosCompra {
    enum TTipoFornecedor { Principal, Alternativo, PrincipalAlternativo };
    enum TCondicao { Todos, ComSugestao, ComExcesso };
    enum TOrdem { OrdemCodigo, OrdemDescricao, OrdemGiro, SemOrdem };

    int Empresa = 0;
    int Fornecedor = 0;
    TTipoFornecedor Tipo = PrincipalAlternativo;
    QString Busca; // part of the code, the description or the packaging's description
    int Departamento = 0, Secao = 0, Categoria = 0, SubCategoria = 0, Produto = 0; // 0: any
    TCondicao Condicao = Todos;
    // The minimum stock's range as TFrameValorMinMax::MontarFiltro("est_qtmin", 0) writes it (numbers the program
    // formatted itself), or ''.
    QString FiltroMinimo;
    TOrdem Ordem = OrdemGiro;
    bool Decrescente = true;
    QList<int> Presentes; // products already in the order: "presente" = 'S'
};

struct TConsultaProdutosCompra {
    QString SQL;
    QVariantList Parametros;
};

TConsultaProdutosCompra MontarListaProdutosCompra(const TFiltroProdutosCompra& Filtro);

// The open orders ("AA") of the company that bring a product, of every supplier: order, supplier and its name,
// programmed date, packages, multiplier and total units ("qtdetotal"). :0 company, :1 product.
QString SQLPedidosAChegar();

} // namespace tavoren
