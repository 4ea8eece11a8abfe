/*
 * Reads the expected tax figures of purchased products from tribentr and creates the rules that
 * are missing. Both readers share one column list and one converter, so a single rule and a batch
 * are filled alike. Creation reduces the entry's items to one per product, sends them as parallel
 * arrays in one insert, and lets the database tell which rows were really new.
 */
#include "UnTributacaoEntrada.h"

#include "framework/data/DataSet.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"

#include <QSet>

namespace tavoren {

namespace {

// Regra reads these columns by position, and the batch reader takes the product from position 5. A
// new column goes at the end, or the indexes in both places must move with it.
const char* const kColunasRegra = "tribentraliqicms,tribentrcfopcod,tribentrcsticms,tribentraliqicmsst,"
                                  "tribentriva,tribentrprocod,tribentropnfcod,tribentraliqicmsenef";

// Turns one row, in the order of kColunasRegra, into a rule. An empty list gives invalid values
// that convert to 0 and empty text, which is how a missing rule gets its defaults.
TRegraTributacaoEntrada Regra(const QVariantList& r)
{
    TRegraTributacaoEntrada regra;
    // The product code is positive on a stored rule, so it doubles as the sign that a row was
    // found; the tax figures cannot serve, since they may all be 0.
    regra.Existe = r.value(5).toInt() > 0;
    regra.AliqICMS = r.value(0).toDouble();
    regra.CFOP = r.value(1).toInt();
    regra.CST = r.value(2).toString().trimmed();
    regra.AliqICMSST = r.value(3).toDouble();
    regra.IVA = r.value(4).toDouble();
    regra.AliqICMSEfetiva = r.value(7).toDouble();
    return regra;
}

} // namespace

TRegraTributacaoEntrada LerRegraTributacaoEntrada(int Empresa, int Produto, int Fornecedor, int Operacao)
{
    return Regra(AbrirConsultaValor(QStringLiteral("select ") + QLatin1String(kColunasRegra)
                                        + QStringLiteral(" from tribentr where tribentrempparcod = :0 and "
                                                         "tribentrprocod = :1 and tribentrforparcod = :2 and "
                                                         "tribentropnfcod = :3"),
                                    QVariantList{Empresa, Produto, Fornecedor, Operacao})
                     .toList());
}

// The query names no connection, unlike the creating method, which is told which one to use.
// Products without a rule simply yield no row.
QHash<int, TRegraTributacaoEntrada> LerRegrasTributacaoEntrada(int Empresa, const QList<int>& Produtos, int Fornecedor,
                                                               int Operacao)
{
    QHash<int, TRegraTributacaoEntrada> regras;
    TQuery q;
    q.SetSQL(QStringLiteral("select ") + QLatin1String(kColunasRegra)
             + QStringLiteral(" from tribentr where tribentrempparcod = :0 and tribentrprocod = any(cast(:1 as "
                              "integer[])) and tribentrforparcod = :2 and tribentropnfcod = :3"));
    q.Open(QVariantList{Empresa, ListaInteiros(Produtos), Fornecedor, Operacao});
    for (q.First(); !q.Eof(); q.Next()) {
        QVariantList r;
        for (int c = 0; c < q.FieldCount(); ++c)
            r << q.Fields(c).Value();
        // The product alone is enough as the key, because company, supplier and operation are
        // fixed by the query.
        regras.insert(q.Fields(5).AsInteger(), Regra(r));
    }
    return regras;
}

// Example: items of products 7, 9, 7, 4 where 9 already has a rule. The arrays hold 7, 9, 4; the
// insert returns 4 and 7; the result is 7, 4.
QList<int> CadastrarTributacaoEntrada(TDatabase& Banco, int Empresa, int Fornecedor, int Operacao,
                                      const QList<TItemTributacaoEntrada>& Itens)
{
    // Each product's first item, in one statement for the entry.
    QList<int> produtos, cfops;
    // The five lists run in parallel, one position per product. Append to all of them or to none:
    // unnest pads a shorter array with NULL and would pair the wrong figures.
    QList<double> aliquotas, aliquotasST;
    QStringList csts;
    for (const TItemTributacaoEntrada& i : Itens) {
        // Items without a product are passed over, and a repeated product keeps the figures of its
        // first item.
        if (i.Produto <= 0 || produtos.contains(i.Produto))
            continue;
        produtos << i.Produto;
        aliquotas << i.AliqICMS;
        cfops << i.CFOP;
        csts << i.CST;
        aliquotasST << i.AliqICMSST;
    }
    if (produtos.isEmpty())
        return {};
    // Inserted in product order, so that two entries of the same products wait for each other instead of
    // deadlocking; a key's clash waits for the other entry's transaction and then leaves its rule in place.
    TQuery q;
    q.SetDatabase(&Banco);
    q.SetSQL(QStringLiteral("insert into tribentr(tribentrempparcod, tribentrprocod, tribentrforparcod, "
                            "tribentraliqicms, tribentrcfopcod, tribentrcsticms, tribentraliqicmsst, tribentropnfcod) "
                            "select :0, i.produto, :1, i.aliquota, i.cfop, i.cst, i.aliquotast, :2 "
                            "from unnest(cast(:3 as integer[]), cast(:4 as numeric[]), cast(:5 as integer[]), "
                            "cast(:6 as text[]), cast(:7 as numeric[])) as i(produto, aliquota, cfop, cst, aliquotast) "
                            "order by i.produto on conflict do nothing returning tribentrprocod"));
    q.Open(QVariantList{Empresa, Fornecedor, Operacao, ListaInteiros(produtos), ListaNumeros(aliquotas),
                        ListaInteiros(cfops), ListaTextos(csts), ListaNumeros(aliquotasST)});
    // A row skipped by the conflict clause is not returned, so this set holds only the rules
    // inserted here. It has no order, hence the second pass over produtos.
    QSet<int> novos;
    for (q.First(); !q.Eof(); q.Next())
        novos.insert(q.Fields(0).AsInteger());
    QList<int> criados;
    for (int produto : produtos)
        if (novos.contains(produto))
            criados << produto;
    return criados;
}

QList<int> CadastrarTributacaoEntrada(int Empresa, int Fornecedor, int Operacao, const QList<TItemTributacaoEntrada>& Itens)
{
    return CadastrarTributacaoEntrada(dbkuo(), Empresa, Fornecedor, Operacao, Itens);
}

} // namespace tavoren
