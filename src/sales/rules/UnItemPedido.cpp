/*
 * Finds a product for an order line, prices it, checks its taxation and keeps the order's lines in
 * pvi. A product and packaging found by text are priced through the client's price book, and the
 * insert and update take that book and the IPI index to have the server compute totals and taxes.
 * Prices and quantities to be stored travel as text and are cast to numeric in the SQL, so stored
 * money does not pass through a double. A line removed during an alteration can be parked in pvir
 * and put back later, which is why new line numbers take both tables into account. Each function
 * issues its own statements and opens no transaction, so grouping several of them is up to the
 * caller.
 */
#include "UnItemPedido.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/ValoresRegistro.h"

#include <QVariantList>

namespace tavoren {

// Gives a result with Produto at 0 when nothing matches. A match needs a packaging on sale, a
// stock row on sale in the company and, for a restricted representative, the product in its list.
// Of several matching packagings the one with the lowest uvecod is taken.
TProdutoItem LocalizarProdutoItem(const QString& Modo, const QString& Texto, int Empresa, int Representante)
{
    TProdutoItem r;
    const QString coluna = ColunaBuscaProduto(Modo);
    const QString texto = Texto.trimmed();
    bool numero = false;
    texto.toInt(&numero);
    // A product code that is not a number, or does not fit an int, stops here; the cast to integer
    // in the SQL would otherwise raise a server error instead of finding nothing.
    if (texto.isEmpty() || (coluna == QLatin1String("procod") && !numero))
        return r;
    // The column is one of three names chosen above; the text is bound.
    const QString condicao = coluna == QLatin1String("procod") ? QStringLiteral("procod = cast(:2 as integer)")
                                                                : QStringLiteral("%1 = cast(:2 as varchar(254))").arg(coluna);
    // Embalagens counts the product's packagings on sale, narrowed to those with the scanned
    // barcode when the search is by barcode. The other branch is always true and is there to keep
    // the :0 marker in the text, so that the bound list is the same in both cases.
    const QString contagem = coluna == QLatin1String("uvecodbar") ? QStringLiteral(" and u.uvecodbar = cast(:0 as varchar(254))")
                                                                   : QStringLiteral(" and cast(:0 as text) is not null");
    // A representative with restrictions sees only its products; one without any, every product.
    const QString restricao = QStringLiteral(" and (not exists (select 1 from rcapro where rcaprorcaparcod = :rca) or "
                                             "exists (select 1 from rcapro where rcaprorcaparcod = :rca and rcaproprocod "
                                             "= procod))");
    // Four values serve the markers :0, :1, :2 and :rca in the order they first appear in the
    // assembled text; :rca appears twice and takes one value. Moving a fragment that holds a
    // marker means reordering the list too.
    const QVariantList l =
        AbrirConsultaValor(QStringLiteral("select prodes, uvecod, uvedes, (select count(*) from uve u where u.uveprocod "
                                          "= procod and u.uvedispven = 'S'%1), procod, coalesce(proembmaster,0), uveun "
                                          "from pro join uve on uveprocod = procod and uvedispven = 'S' join est on "
                                          "estprocod = uveprocod and estempparcod = :1 and estdispven = 'S' where %2%3 "
                                          "order by uvecod limit 1")
                               .arg(contagem, condicao, restricao),
                           QVariantList{texto, Empresa, texto, Representante})
            .toList();
    r.Produto = l.value(4).toInt();
    // Without a row the list has no fifth entry, value(4) gives a null QVariant and Produto
    // becomes 0.
    if (r.Produto <= 0)
        return r;
    r.Descricao = l.value(0).toString();
    r.Embalagem = l.value(1).toInt();
    r.EmbalagemDes = l.value(2).toString();
    r.Embalagens = l.value(3).toInt();
    r.Master = l.value(5).toInt();
    r.Unidade = l.value(6).toString();
    return r;
}

// Reads one packaging's price from f_preco, under the book f_livro_do_cliente gives for the client
// and company. The stock row is left-joined, so a product without one in the company is still
// priced, with both stocks at 0.
TPrecoItem LerPrecoItem(int Empresa, int Cliente, int Representante, int Plano, int TipoCobranca, int Produto,
                        int Embalagem)
{
    TPrecoItem r;
    // Stock is kept in base units and turned into packagings by uvemult, a null or zero multiple
    // counting as 1. With 100 in stock, 4 blocked, 36 reserved and a multiple of 12, the
    // managerial stock is 60 / 12 = 5.000. The accounting stock is divided alike but has nothing
    // deducted.
    const QVariantList l =
        AbrirConsultaValor(QStringLiteral("select round(fprvltab,2)::text, round(fprvlven,2)::text, "
                                          "coalesce(fprpercdesc,0), 1, coalesce(fprpercaumtab,0), "
                                          "coalesce(fprpromcod,0), lp, coalesce(fprindiceipi,0)::text, "
                                          "coalesce(uvedivunit,0), round(coalesce((estqtde-coalesce(estqtdebloq,0)-"
                                          "coalesce(estqtderes,0)-coalesce(estqtdediverg,0)-coalesce(estqtdepend,0)),0)"
                                          "/coalesce(nullif(uvemult,0),1),3), round(coalesce(estqtdecont,0)/coalesce(nullif("
                                          "uvemult,0),1),3), fprmens from (select f_livro_do_cliente(:0,:1) as "
                                          "lp) l, f_preco(l.lp,:2,:3,:4,:5,:6,null) join uve on uvecod = fprembcod left "
                                          "join est on estprocod = fprprocod and estempparcod = :7 where fprprocod = :8 "
                                          "and fprembcod = :9"),
                           QVariantList{Cliente, Empresa, Representante, Cliente, Plano, TipoCobranca,
                                        QString::number(Produto), Empresa, Produto, Embalagem})
            .toList();
    // The fourth column is the constant 1, so it tells a price row that was found from an empty
    // result even when the prices themselves are null.
    r.Encontrado = l.value(3).toInt() == 1;
    r.VlTabela = l.value(0).toString();
    r.VlVenda = l.value(1).toString();
    r.PercDesc = l.value(2).toDouble();
    r.PercAum = l.value(4).toDouble();
    r.Promocao = l.value(5).toInt();
    r.Livro = l.value(6).toInt();
    // The index is later cast to numeric by the insert and update, where an empty text would fail;
    // hence "0".
    r.IndiceIPI = l.value(7).toString().isEmpty() ? QStringLiteral("0") : l.value(7).toString();
    r.DivisorUnidade = l.value(8).toInt();
    r.EstoqueGerencial = l.value(9).toDouble();
    r.EstoqueContabil = l.value(10).toDouble();
    r.Mensagem = l.value(11).toString();
    return r;
}

int IncluirItemPedido(int Pedido, int Empresa, int Produto, int Embalagem, const QString& Quantidade,
                      const QString& VlTabela, const QString& VlVenda, const TComplementoItem& C)
{
    // Named markers, bound in the order they first appear.
    return AbrirConsultaValor(
               QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviuvedes, "
                              "pviuveun, pviuvemult, pviuvessegcod, pviqtde, pvivltab, pvivlven, pvivltotal, pvivlst, "
                              "pvivlipi, pvipromcod, pvidescqtdecod, pvidescflex, pvimetrocubico, pvicustocompra, "
                              "pvicustoreal, pvibasedebcred) "
                              "select :ped, :emp, greatest(coalesce((select max(pviseq) from pvi where pvipvempparcod = :emp "
                              "and pvipvcod = :ped),0), coalesce((select max(pvirseq) from pvir where pvirempparcod = "
                              ":emp and pvirpvcod = :ped),0)) + 1, uveprocod, uvecod, uvedes, uveun, coalesce(uvemult,1), "
                              "uvessegcod, v.q, v.t, v.v, v.q * v.v, coalesce((select frrstvlst from "
                              "f_retornar_st(:emp, :lp, uveprocod, v.q * v.v, v.q)), 0), round(v.q * v.v * v.ipi, 2), "
                              ":prom, :dq, v.flex, coalesce(uvealtura,0) * coalesce(uvelargura,0) * "
                              "coalesce(uveprofundidade,0) * v.q, e.estcustocompra, e.estcustoreal, case when not "
                              "(coalesce(:dq,0) <> 0 and coalesce(:prom,0) <> 0) and e.estcalcdebcred = 'S' then v.t "
                              "else v.v end from uve left join est e on e.estprocod = uveprocod and e.estempparcod = :emp, "
                              "(select cast(:q as numeric) q, cast(:t as numeric) t, cast(:v as numeric) v, cast(:ipi as "
                              "numeric) ipi, cast(:flex as numeric) flex) v where uvecod = :uve and uveprocod = :pro "
                              "returning pviseq"),
               QVariantList{Pedido, Empresa, C.Livro, C.Promocao, C.DescontoQuantidade, Quantidade, VlTabela, VlVenda,
                            C.IndiceIPI, C.PercDescFlex, Embalagem, Produto})
        .toInt();
}

// Recomputes the same derived values as IncluirItemPedido, so a change to a formula there belongs
// here too. The product, the packaging and the costs copied at insertion stay as stored.
void AlterarItemPedido(int Pedido, int Empresa, int Sequencia, const QString& Quantidade, const QString& VlTabela,
                       const QString& VlVenda, const TComplementoItem& C)
{
    // The inner select v casts each text once, and every formula works on those numerics. The
    // markers first appear in a different order from the insert's, with the order and line numbers
    // last, and the list follows that.
    ExecutarComando(QStringLiteral("update pvi set pviqtde = v.q, pvivltab = v.t, pvivlven = v.v, pvivltotal = v.q * v.v, "
                                   "pvivlst = coalesce((select frrstvlst from f_retornar_st(:emp, :lp, pviprocod, "
                                   "v.q * v.v, v.q)), 0), pvivlipi = round(v.q * v.v * v.ipi, 2), pvipromcod = :prom, "
                                   "pvidescqtdecod = :dq, pvidescflex = v.flex, pvimetrocubico = coalesce((select "
                                   "coalesce(uvealtura,0) * coalesce(uvelargura,0) * coalesce(uveprofundidade,0) from uve "
                                   "where uvecod = pviuvecod and uveprocod = pviprocod),0) * v.q, pvibasedebcred = case "
                                   "when not (coalesce(:dq,0) <> 0 and coalesce(:prom,0) <> 0) and (select estcalcdebcred "
                                   "from est where estprocod = pviprocod and estempparcod = pvipvempparcod) = 'S' then "
                                   "v.t else v.v end from (select cast(:q as numeric) q, "
                                   "cast(:t as numeric) t, cast(:v as numeric) v, cast(:ipi as numeric) ipi, "
                                   "cast(:flex as numeric) flex) v where pvipvempparcod = :emp and pvipvcod = :ped and "
                                   "pviseq = :seq"),
                    QVariantList{Empresa, C.Livro, C.Promocao, C.DescontoQuantidade, Quantidade, VlTabela, VlVenda,
                                 C.IndiceIPI, C.PercDescFlex, Pedido, Sequencia});
}

// Three independent checks in one round trip: a tax group in gt for the company, operation,
// product and the state of the price book (lpuf); a PIS/COFINS situation on the company's stock
// row; and a non-blank NCM on the product.
TTributacaoItem VerificarTributacaoItem(int Empresa, int Operacao, int Livro, int Produto)
{
    const QVariantList l =
        AbrirConsultaValor(
            QStringLiteral(
                "select exists (select 1 from gt where gtcod = f_grupo_tributacao_produto(:emp, :op, :pro, "
                "(select lpuf from lp where lpcod = :lp))), exists (select 1 from est where estprocod = :pro and "
                "estempparcod = :emp and estcstpiscofinscod is not null), exists (select 1 from pro where procod = :pro "
                "and nullif(trim(proncm), '') is not null)"),
            QVariantList{Empresa, Operacao, Produto, Livro})
            .toList();
    return {l.value(0).toBool(), l.value(1).toBool(), l.value(2).toBool()};
}

QString UFParceiro(int Parceiro)
{
    return AbrirConsultaValor(QStringLiteral("select munufsigla from par join mun on parmuncod = muncod where parcod = :0"),
                              Parceiro)
        .toString();
}

// Gives the message of the first check that fails, in the order ICMS, federal, NCM, or an empty
// text when the product passes all three.
QString RecusaTributacaoItem(int Empresa, int Operacao, int Cliente, int Livro, int Produto)
{
    const TTributacaoItem tributacao = VerificarTributacaoItem(Empresa, Operacao, Livro, Produto);
    if (!tributacao.Estadual)
        return QStringLiteral("Produto sem Tributação ICMS.\r\nEstado :") + UFParceiro(Cliente)
               + QStringLiteral("\r\nNCM:    ")
               + AbrirConsultaValor(QStringLiteral("select proncm from pro where procod = :0"), Produto).toString();
    if (!tributacao.Federal)
        return QStringLiteral("Produto sem Tributação Federal.");
    if (!tributacao.Ncm)
        return QStringLiteral("Produto sem NCM.");
    return {};
}

TOperacaoPedido LerOperacaoPedido(int Operacao)
{
    const QVariantList op =
        AbrirConsultaValor(QStringLiteral("select trim(opnfsta), trim(opnftopnfcod) from opnf where opnfcod = :0"),
                           Operacao)
            .toList();
    return {op.value(0).toString(), op.value(1).toString()};
}

// Looks at pvi alone: an order whose lines have all been set apart by SepararItemPedido counts as
// having none.
bool PedidoTemLinhas(int Pedido, int Empresa)
{
    return ExisteRegistro(QStringLiteral("select 1 from pvi where pvipvempparcod = :0 and pvipvcod = :1"),
                          QVariantList{Empresa, Pedido});
}

// Tax substitution for a line not necessarily stored yet, as text with up to four decimals. The
// server multiplies quantity by sale value in numeric, as the insert does; a missing result gives
// "0".
QString ValorSTItem(int Empresa, int Livro, int Produto, const QString& Quantidade, const QString& VlVenda)
{
    // Without a price book the answer is zero and the server is not asked.
    if (Livro <= 0)
        return QStringLiteral("0");
    return AbrirConsultaValor(QStringLiteral("select coalesce((select round(frrstvlst, 4) from f_retornar_st(:emp, :lp, "
                                             ":pro, cast(:q as numeric) * cast(:v as numeric), cast(:q as numeric))), "
                                             "0)::text"),
                              QVariantList{Empresa, Livro, Produto, Quantidade, VlVenda})
        .toString();
}

// Deletes for good: no copy goes to pvir, so DevolverItensSeparados cannot bring the line back. If
// it had the highest number, the next insert can use that number again.
void ExcluirItemPedido(int Pedido, int Empresa, int Sequencia)
{
    ExecutarComando(QStringLiteral("delete from pvi where pvipvempparcod = :0 and pvipvcod = :1 and pviseq = :2"),
                    QVariantList{Empresa, Pedido, Sequencia});
}

// Moves the line to pvir whole, as JSON, with the user who removed it. Delete and insert are one
// statement, so the line cannot be lost between them; a number that does not exist moves nothing.
void SepararItemPedido(int Pedido, int Empresa, int Sequencia)
{
    ExecutarComando(QStringLiteral("with l as (delete from pvi where pvipvempparcod = :0 and pvipvcod = :1 and pviseq = "
                                   ":2 returning *) insert into pvir (pvirempparcod, pvirpvcod, pvirseq, pvirlinha, "
                                   "pvirusuparcod) select pvipvempparcod, pvipvcod, pviseq, to_jsonb(l), :3 from l"),
                    QVariantList{Empresa, Pedido, Sequencia, Sessao().Usuario});
}

// The reverse of SepararItemPedido: the JSON is expanded into a pvi row by column name, with the
// original pviseq and values, nothing being recomputed. A column of pvi that the JSON lacks comes
// back null.
void DevolverItensSeparados(int Pedido, int Empresa)
{
    ExecutarComando(QStringLiteral("with r as (delete from pvir where pvirempparcod = :0 and pvirpvcod = :1 returning "
                                   "pvirlinha) insert into pvi select (jsonb_populate_record(null::pvi, pvirlinha)).* "
                                   "from r"),
                    QVariantList{Empresa, Pedido});
}

// Reprices every line for a new client, representative, plan or payment type while keeping the
// proportion between its sale and table values. A line of table 10.00 sold at 9.00, with a new
// table of 12.00, goes to 12.00 * (1 - 0.1) = 10.8000; a sale above the table keeps its surcharge
// likewise. A line without a positive table value takes the new sale price.
void RecalcularPrecosItens(int Pedido, int Empresa, int Cliente, int Representante, int Plano, int TipoCobranca)
{
    // The cross join lateral drops lines for which f_preco has no row for their product and
    // packaging, so those keep their old prices and taxes.
    ExecutarComando(
        QStringLiteral(
            "with c as (select f_livro_do_cliente(:cli, :emp) as lp), "
            "n as (select i.pviseq as seq, i.pviqtde as q, i.pviprocod as pro, c.lp, round(f.fprvltab, 2) as tab, "
            "case when i.pvivltab > 0 then round(round(f.fprvltab, 2) * (1 - (i.pvivltab - i.pvivlven) / i.pvivltab), 4) "
            "else round(f.fprvlven, 2) end as ven, coalesce(f.fprindiceipi, 0) as ipi from pvi i cross join c cross "
            "join lateral (select * from f_preco(c.lp, :rca, :cli, :plpg, :tc, i.pviprocod::text, null) x where "
            "x.fprprocod = i.pviprocod and x.fprembcod = i.pviuvecod limit 1) f where i.pvipvempparcod = :emp and "
            "i.pvipvcod = :ped) "
            "update pvi set pvivltab = n.tab, pvivlven = n.ven, pvivltotal = n.q * n.ven, pvivlst = coalesce((select "
            "frrstvlst from f_retornar_st(:emp, n.lp, n.pro, n.q * n.ven, n.q)), 0), pvivlipi = round(n.q * n.ven * "
            "n.ipi, 2) from n where pvipvempparcod = :emp and pvipvcod = :ped and pviseq = n.seq"),
        QVariantList{Cliente, Empresa, Representante, Plano, TipoCobranca, Pedido});
}

// Touches just the promotions used by this order's lines that carry this exact description and
// begin and end on the same day; ordinary promotions on the lines keep their plan and payment
// type.
void MoverPromocoesDescontoEspecial(int Pedido, int Empresa, int Plano, int TipoCobranca)
{
    ExecutarComando(QStringLiteral("update promocao set promplpgcod = :0, promtccod = :1 where trim(promdes)='(DESCONTO "
                                   "ESPECIAL)' and DATE(promdtini)=DATE(promdtfim) and promcod in (select pvipromcod "
                                   "from pvi where pvipvempparcod = :2 and pvipvcod = :3 and pvipromcod > 0)"),
                    QVariantList{Plano, TipoCobranca, Empresa, Pedido});
}

bool TFaixaDescontoQtde::ValorFixo() const
{
    bool ok = false;
    // An empty or non-numeric text converts to 0 and gives false, as does "0.00". The conversion
    // runs before ok is read, since && evaluates left to right.
    return Valor.toDouble(&ok) > 0 && ok;
}

// Reads the quantity discount bands in force today, both end dates included, for the product and
// packaging. In the company, locality, plan, region, book and term filters a null or zero means no
// restriction. The term is an upper limit: a discount up to 30 days covers an average of 28 but
// not 35.
QList<TFaixaDescontoQtde> LerFaixasDescontoQuantidade(const TContextoDescontoQtde& c)
{
    QList<TFaixaDescontoQtde> r;
    TQuery q(QStringLiteral(
        "select dqcod, dqiqtde, dqiqtate, dqitaxa, round(cast(dqivl as numeric), 2)::text as dqivl from descqtde join "
        "descqtdei on dqcod = dqidqcod where dqprocod = :pro and dquvecod = :uve and dqsta = 'A' and current_date "
        "between dqdtini and dqdtfim and (coalesce(dqempparcod, 0) <= 0 or dqempparcod = :emp) and "
        "(coalesce(dqloccod, 0) <= 0 or dqloccod = :loc) and (coalesce(dqplpgcod, 0) <= 0 or dqplpgcod = :plpg) and "
        "(coalesce(dqpraccod, 0) <= 0 or dqpraccod = :prac) and (coalesce(dqlpcod, 0) <= 0 or dqlpcod = :lp) and "
        "(coalesce(dqatepzmedio, 0) <= 0 or dqatepzmedio >= :pz) order by dqiqtde, dqiqtate"));
    q.Open(QVariantList{c.Produto, c.Embalagem, c.Empresa, c.Localidade, c.Plano, c.Praca, c.Livro, c.PrazoMedio});
    for (q.First(); !q.Eof(); q.Next())
        r.append({q[u"dqcod"].AsInteger(), q[u"dqiqtde"].AsInteger(), q[u"dqiqtate"].AsInteger(),
                  q[u"dqitaxa"].AsFloat(), q[u"dqivl"].AsString()});
    return r;
}

// Both ends of a band are included: with bands 1 to 9 and 10 to 19, 9 takes the first, 10 the
// second and 20 none, giving nullptr. Where bands overlap the first in the list wins, which in the
// order of LerFaixasDescontoQuantidade is the one starting lowest. The pointer refers into the
// caller's list, so that list must outlive it unchanged; a temporary must not be passed.
const TFaixaDescontoQtde* FaixaDaQuantidade(const QList<TFaixaDescontoQtde>& Faixas, double Quantidade)
{
    for (const TFaixaDescontoQtde& f : Faixas)
        if (f.De <= Quantidade && Quantidade <= f.Ate)
            return &f;
    return nullptr;
}

} // namespace tavoren
