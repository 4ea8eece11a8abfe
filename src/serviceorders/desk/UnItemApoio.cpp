/*
 * Each function answers one question of the item entry by running its own query, and nothing is
 * kept between calls. CarregarProdutoApoio joins a packaging's stock, price book and promotion
 * into one row, then calls PrecoItemApoio, which can also be called alone when only the price must
 * be read again. Money and percentages leave here as whole hundredths, so later arithmetic is
 * exact. RecusaProdutoApoio reads separately and returns the message itself.
 */
#include "UnItemApoio.h"

#include "UnValoresItemApoio.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "sales/rules/UnListagemProdutosPedido.h"
#include "sales/rules/UnRegrasPreco.h"

#include <QtMath>

namespace tavoren {

namespace {

// Rounds instead of truncating, because a double seldom holds the decimal exactly: 0.29 * 100 is
// slightly under 29 and a plain cast would give 28. A null value gives 0.
qint64 centesimos(const QVariant& v)
{
    return qRound64(v.toDouble() * 100);
}

} // namespace

qint64 PrecoItemApoio(const TContextoItemApoio& c, int Produto, int SubSegmento)
{
    // The order rules return a double in currency units; rounding turns 12.5 into 1250 cents.
    const double preco = CalcularPrecoVendaProduto(CanalPrecoApoio(), c.Cliente, c.Livro, true, c.Vendedor, c.Plano,
                                                   SubSegmento, Produto, ObterColunaPrecoPlano(c.Cliente, c.Plano));
    return qRound64(preco * 100);
}

TProdutoApoio CarregarProdutoApoio(const TContextoItemApoio& c, int Produto, int SubSegmento)
{
    TProdutoApoio r;
    // Within a fragment each `:0` takes the next value of its own list, here status, type, company
    // and book in that order, so a new placeholder needs its value at the same position. The join
    // on est is inner: a product without a stock row in the company counts as not found. The price
    // book is a left join, so an unpriced product is still found, with 0 for discount and
    // increase.
    TTrechoSQL sql(QStringLiteral("select uvemult, uveun, f_qtdedisp(estprocod, uvessegcod, estempparcod, :0, :0), "
                                  "coalesce(uvepesob, 0), coalesce(tp_desconto_produto, 0), "
                                  "coalesce(tp_acrescimo_produto, 0), coalesce(uvediv, 0), coalesce(popcod, 0) "
                                  "from uve join est on estprocod = uveprocod and estempparcod = :0 "
                                  "join pro on procod = uveprocod left join tabelas_preco on tp_lp_codigo = :0 and "
                                  "tp_pro_codigo = procod"),
                   QVariantList{c.StatusOperacao, c.TipoOperacao, c.Empresa, c.Livro});
    // Must come between the main fragment and the where clause, since it adds a join to the from
    // list.
    sql += MontarJoinPromocao(CanalPrecoApoio(), c.Plano, c.Cliente, c.Vendedor);
    // The company is bound twice: a packaging with a null uveestempparcod belongs to whatever
    // company asks, otherwise the codes must match. When several packagings share the sub-segment,
    // the lowest uvecod wins.
    sql += TTrechoSQL(QStringLiteral(" where uveprocod = :0 and uvessegcod = :0 and coalesce(uveestempparcod, :0) = :0 "
                                     "order by uvecod limit 1"),
                      QVariantList{Produto, SubSegmento, c.Empresa, c.Empresa});
    const QVariantList l = AbrirConsultaValor(sql.Texto, sql.Parametros()).toList();
    // The caller has to test Encontrado: this return leaves the other fields at zero, which a
    // found product can show as well.
    if (l.isEmpty())
        return r;
    r.Encontrado = true;
    r.Multiplicador = l.value(0).toDouble();
    r.Unidade = l.value(1).toString().trimmed();
    r.Livre = qMax(0.0, l.value(2).toDouble());
    r.PesoBruto = l.value(3).toDouble();
    r.DescontoTabela = centesimos(l.value(4));
    r.AcrescimoTabela = centesimos(l.value(5));
    r.Divisor = l.value(6).toDouble();
    r.Promocao = l.value(7).toInt();
    // Priced only after the row was found. A price of 0 does not clear Encontrado.
    r.Preco = PrecoItemApoio(c, Produto, SubSegmento);
    return r;
}

TConsultaBusca ListagemProdutosApoio(const TContextoItemApoio& c, int Produto)
{
    TContextoListagemProdutos l;
    l.Empresa = c.Empresa;
    l.Livro = c.Livro;
    l.Representante = c.Vendedor;
    l.Cliente = c.Cliente;
    l.Plano = c.Plano;
    l.Canal = CanalPrecoApoio();
    l.PrecoCanal = ColunaPrecoCanal(CanalPrecoApoio());
    l.Layout = AbrirConsultaValor(QStringLiteral("select coalesce(conf_lay_col_disp_pvi, 0) from conf where "
                                                 "confempparcod = :0"),
                                  c.Empresa)
                   .toInt();
    l.Produto = Produto;
    return ListagemProdutosPedido(l);
}

int SubSegmentoEmbalagem(int Embalagem)
{
    // A packaging whose own sub-segment is null also reads as 0.
    return AbrirConsultaValor(QStringLiteral("select coalesce(uvessegcod, 0) from uve where uvecod = :0"), Embalagem).toInt();
}

QString DescricaoItemApoio(int Produto, int SubSegmento)
{
    // Without the coalesce, a null uvedes would make the whole concatenation null and lose the
    // product's name; the trim then drops the space left at the end.
    return AbrirConsultaValor(QStringLiteral("select cast(prodes || ' ' || coalesce(uvedes, '') as varchar(254)) from pro "
                                             "join uve on uveprocod = procod and uvessegcod = :0 where procod = :1 "
                                             "order by uvecod limit 1"),
                              QVariantList{SubSegmento, Produto})
        .toString()
        .trimmed();
}

qint64 LimiteDescontoUsuario(int Usuario)
{
    // The max returns a row even when the party has no usu record, and the coalesce turns its null
    // into 0. With several records the highest limit counts: 5.5 becomes 550.
    return centesimos(AbrirConsultaValor(QStringLiteral("select coalesce(max(usu_desconto), 0) from usu where "
                                                        "usufunparcod = :0"),
                                         Usuario));
}

QString RecusaProdutoApoio(int Empresa, int Vendedor, int Produto)
{
    // The commission rule links the seller's category (rcacrcod) to the product's (estcecod); a
    // count of 0 means that pair has no rule in the company.
    if (AbrirConsultaValor(QStringLiteral("select count(*) from rca join crce on rcaparcod = :0 and crcecrcod = rcacrcod "
                                          "join est on estprocod = :1 and crcececod = estcecod and crceempparcod = :2"),
                           QVariantList{Vendedor, Produto, Empresa})
            .toInt()
        == 0)
        return QStringLiteral("Este produto não pode ser vendido enquanto não se configurar a comissão para a categoria "
                              "deste R.C.A. e deste produto!");
    const QVariantList t = AbrirConsultaValor(QStringLiteral("select coalesce(estgtcode, 0), coalesce(estgtcodi, 0) from "
                                                             "est where estprocod = :0 and estempparcod = :1"),
                                              QVariantList{Produto, Empresa})
                               .toList();
    // Both codes must be set: 5 and 0 is refused. A product without a stock row in the company
    // yields an empty list, whose missing values read as 0, so it is refused too.
    if (t.value(0).toInt() == 0 || t.value(1).toInt() == 0)
        return QStringLiteral("Este produto não pode ser vendido enquanto não se configurar sua TRIBUTAÇÃO!");
    return {};
}

} // namespace tavoren
