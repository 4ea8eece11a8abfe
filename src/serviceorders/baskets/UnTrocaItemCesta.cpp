/*
 * Replaces one component of a basket in a production order while keeping the basket's sale total
 * equal to the cent. CarregarOrdemTrocaCesta reads the order, and the book, client, plan and
 * collection type it brings are what ValorTabelaTrocaCesta prices the replacements with. The two
 * validations throw on a bad line or total; they must run before AplicarTrocaCesta, which checks
 * nothing and changes only memory. GravarTrocaCesta then passes on the items with the version read
 * at loading, so the same structure has to travel from load to save.
 */
#include "UnTrocaItemCesta.h"

#include "UnServicoPropostaCesta.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"

#include <cmath>

namespace tavoren {

namespace {

// Exact decimal of a double read from a numeric column, in ten-thousandths.
qint64 dezMil(double v) { return std::llround(v * 10000.0); }

} // namespace

// Works on whole numbers and rounds once at the end: 333 cents times 0.5 is 333 x 5000 = 1665000,
// or 166.5 cents, which goes to the even 166.
qint64 TotalLinhaTrocaCesta(qint64 ValorVenda, double Quantidade)
{
    return DividirMeioPar(ValorVenda * dezMil(Quantidade), 10000);
}

// The unit value keeps its four places until the product is rounded: 3.3333 times 3 is 33333 x
// 30000 = 999990000, which gives 1000 cents, where rounding the unit to 3.33 first would give 999.
// A component without a sale value totals 0.
qint64 TotalComponenteCesta(const TMateriaPrimaOrdem& c)
{
    // ten-thousandths of the currency times ten-thousandths of a unit, to cents
    return DividirMeioPar(dezMil(c.ValorVenda.value_or(0)) * dezMil(c.Quantidade), 1000000);
}

void ValidarLinhaTrocaCesta(const TLinhaTrocaCesta& l)
{
    if (l.Produto <= 0)
        throw ERecusaTrocaCesta(QStringLiteral("Informe o produto"), QStringLiteral("codigo"));
    // Tested at the four places the totals use, so 0.00004, which rounds to 0, is refused like a
    // zero.
    if (!(dezMil(l.Quantidade) > 0))
        throw ERecusaTrocaCesta(QStringLiteral("Informe a Qtde que compoe o produto"), QStringLiteral("qtde"));
    if (l.ValorVenda <= 0)
        throw ERecusaTrocaCesta(QStringLiteral("Informe o Valor que compoe o produto"), QStringLiteral("valorven"));
}

void ValidarTotalTrocaCesta(qint64 Soma, qint64 Original)
{
    // Comes first because two zero totals would pass the comparison below. That comparison has no
    // tolerance: 1874 against 1875 is refused.
    if (Soma <= 0)
        throw ERecusaTrocaCesta(QStringLiteral("O valor total tem que ser maior que zero."));
    if (Soma != Original)
        throw ERecusaTrocaCesta(QStringLiteral("O valor total lançado é diferente do valor total do item original."));
}

void AplicarTrocaCesta(TItemOrdem& Cesta, int Componente, const QList<TLinhaTrocaCesta>& Linhas)
{
    // Removes the first match only; when the component is absent nothing is removed and the lines
    // still go in. It runs before the lines so that one bringing back the same product is not
    // written to a row about to be removed.
    for (int i = 0; i < Cesta.MateriasPrimas.size(); ++i)
        if (Cesta.MateriasPrimas[i].Produto == Componente) {
            Cesta.MateriasPrimas.removeAt(i);
            break;
        }
    for (const TLinhaTrocaCesta& l : Linhas) {
        // Looked up again for each line, because appending to the list can move its elements and
        // leave an older pointer dangling.
        TMateriaPrimaOrdem* m = nullptr;
        for (TMateriaPrimaOrdem& c : Cesta.MateriasPrimas)
            if (c.Produto == l.Produto)
                m = &c;
        // A new component starts with the type's defaults for its costs and Composicao; one
        // already in the basket keeps its own, since only quantity, values and discount are
        // written below.
        if (!m) {
            Cesta.MateriasPrimas << TMateriaPrimaOrdem{};
            m = &Cesta.MateriasPrimas.last();
            m->Produto = l.Produto;
        }
        m->Quantidade = l.Quantidade;
        // Cents become currency units, and the discount is a percentage with four places: 300 in
        // the table and 200 sold give 100 x 1000000 / 300 = 333333, stored as 33.3333. A sale
        // value above the table one gives a negative discount.
        m->Valor = double(l.ValorTabela) / 100.0;
        m->ValorVenda = double(l.ValorVenda) / 100.0;
        // Without a table price there is no discount to speak of.
        m->PercentualDesconto =
            l.ValorTabela > 0 ? double(DividirMeioPar((l.ValorTabela - l.ValorVenda) * 1000000, l.ValorTabela)) / 10000.0
                              : 0.0;
    }
}

// The inner joins require the client, book, plan and collection type to exist; only the user who
// registered the order may be missing. The columns are read by position, so a change to the select
// list must be matched in the assignments.
TOrdemTrocaCesta CarregarOrdemTrocaCesta(TDatabase& Banco, int Ordem, int Empresa)
{
    TOrdemTrocaCesta o;
    const QVariantList r = AbrirConsultaValorPorNumero(
                               Banco,
                               QStringLiteral(
                                   "select opcod, opsta, to_char(opcadhorario, 'dd/mm/yyyy hh24:mi'), "
                                   "coalesce(u.pardes, ''), cbproplpcod, lpdes, cbpropcliparcod, c.pardes, cbpropplpgcod, "
                                   "plpgdes, cbproptccod, tcdes, opobs from op join cbprop on cbpropcod = opcbpropcod join "
                                   "par c on c.parcod = cbpropcliparcod join lp on lpcod = cbproplpcod join plpg on "
                                   "plpgcod = cbpropplpgcod join tc on tccod = cbproptccod left join par u on u.parcod = "
                                   "opcadusuparcod where opcod = :0 and opempparcod = :1"),
                               QVariantList{Ordem, Empresa})
                               .toList();
    if (r.value(0).toInt() <= 0)
        return o;
    o.Codigo = r.value(0).toInt();
    o.Empresa = Empresa;
    o.Status = r.value(1).toString().trimmed();
    o.Data = r.value(2).toString();
    o.Funcionario = r.value(3).toString().trimmed();
    o.Livro = r.value(4).toInt();
    o.LivroDes = r.value(5).toString().trimmed();
    o.Cliente = r.value(6).toInt();
    o.ClienteDes = r.value(7).toString().trimmed();
    o.Plano = r.value(8).toInt();
    o.PlanoDes = r.value(9).toString().trimmed();
    o.Cobranca = r.value(10).toInt();
    o.CobrancaDes = r.value(11).toString().trimmed();
    o.Observacao = r.value(12).toString();
    // Taken before the items are read, so a change landing between the two reads leaves the order
    // with the older version.
    o.Versao = VersaoOrdemProducao(Banco, o.Codigo);
    TQuery q;
    q.SetDatabase(&Banco);
    q.SetSQL(QStringLiteral("select opiprocod, opiqtde, opiqtdeate, opiproacabqtde, opimpprocod, opimpqtde, opimpvl, "
                            "opimppercdesc, opimpvlven, opimpreprocesso, opimpcustocompra, opimpcustoreal, "
                            "opimpcustomediocompra, opimpcustomedioreal from opi left join opimp on opimpopiopcod = "
                            "opiopcod and opimpopiprocod = opiprocod where opiopcod = :0 order by opiprocod, opimpprocod"));
    q.Open(QVariantList{o.Codigo});
    for (q.First(); !q.Eof(); q.Next()) {
        const int cesta = q[u"opiprocod"].AsInteger();
        // Starts a new item when the product changes, which works only because the query orders by
        // opiprocod. Atendidas grows in the same step, so both lists share their indexes.
        if (o.Itens.isEmpty() || o.Itens.last().Produto != cesta) {
            TItemOrdem i;
            i.Produto = cesta;
            i.Quantidade = q[u"opiqtde"].AsFloat();
            i.QuantidadeAcabada = q[u"opiproacabqtde"].AsFloat() > 0 ? q[u"opiproacabqtde"].AsFloat() : 1;
            o.Itens << i;
            o.Atendidas << q[u"opiqtdeate"].AsFloat();
        }
        // The left join gives a basket without components one row with nulls; the item stays, with
        // an empty component list.
        if (q[u"opimpprocod"].IsNull())
            continue;
        TMateriaPrimaOrdem m;
        m.Produto = q[u"opimpprocod"].AsInteger();
        m.Quantidade = q[u"opimpqtde"].AsFloat();
        m.Composicao = q[u"opimpreprocesso"].AsString().trimmed() != QLatin1String("N");
        // Nulls are skipped so that a value not recorded stays distinct from a recorded zero.
        if (!q[u"opimpvl"].IsNull())
            m.Valor = q[u"opimpvl"].AsFloat();
        if (!q[u"opimppercdesc"].IsNull())
            m.PercentualDesconto = q[u"opimppercdesc"].AsFloat();
        if (!q[u"opimpvlven"].IsNull())
            m.ValorVenda = q[u"opimpvlven"].AsFloat();
        m.CustoCompra = q[u"opimpcustocompra"].AsFloat();
        m.CustoReal = q[u"opimpcustoreal"].AsFloat();
        m.CustoMedioCompra = q[u"opimpcustomediocompra"].AsFloat();
        m.CustoMedioReal = q[u"opimpcustomedioreal"].AsFloat();
        o.Itens.last().MateriasPrimas << m;
    }
    return o;
}

// Needs an order already loaded, whose header fields become the price function's arguments. A
// product code of 0 or less costs no query, and an empty result converts to 0.
qint64 ValorTabelaTrocaCesta(TDatabase& Banco, const TOrdemTrocaCesta& o, int Produto, int Usuario)
{
    if (Produto <= 0)
        return 0;
    const QVariant v = AbrirConsultaValorPorNumero(
        Banco,
        QStringLiteral("select fprvlven from pro join est on procod = estprocod and estempparcod = :0 join uve on "
                       "procod = uveprocod and uvedispven = 'S' and uvetipo = 'P' join f_preco(:1, :2, :3, :4, :5) on "
                       "procod = fprprocod and uvecod = fprembcod where procod = :6 order by prodes limit 1"),
        QVariantList{o.Empresa, o.Livro, Usuario, o.Cliente, o.Plano, o.Cobranca, Produto});
    return std::llround(v.toDouble() * 100.0);
}

QStringList ProdutoTrocaCesta(TDatabase& Banco, int Produto, int Empresa)
{
    const QVariantList r = AbrirConsultaValorPorNumero(
                               Banco,
                               QStringLiteral("select prodes, uvedes from est join app on estappcod = appcod and appsigla "
                                              "= 'RE' join pro on estprocod = procod join marcas on promarcascod = "
                                              "marcascod join uve on estprocod = uveprocod and uvetipo = 'P' where "
                                              "procod = :0 and estempparcod = :1 limit 1"),
                               QVariantList{Produto, Empresa})
                               .toList();
    // The caller gets either an empty list or exactly two texts, so index 1 exists whenever the
    // list is not empty.
    if (r.isEmpty() || r.value(0).toString().isEmpty())
        return {};
    return {r.value(0).toString().trimmed(), r.value(1).toString().trimmed()};
}

// Passes the complete item list, including the baskets the exchange did not touch, and the
// observation as loaded.
int GravarTrocaCesta(TDatabase& Banco, const TOrdemTrocaCesta& o, int Usuario)
{
    TOrdemProducao p;
    p.Codigo = o.Codigo;
    p.Empresa = o.Empresa;
    p.Usuario = Usuario;
    p.Observacao = o.Observacao;
    p.Versao = o.Versao;
    p.Itens = o.Itens;
    p.Acao = QString::fromUtf8(kAcaoTrocaItemCesta);
    return GravarOrdemProducao(Banco, p);
}

} // namespace tavoren
