/*
 * Turns a basket order's planned components into finished baskets in stock, and undoes it. Both
 * operations run as one transaction with the same shape: travarOrdem locks the order and gives its
 * status, the refusals are decided, the stock rows are locked, the movements are gathered in a
 * list and MoverEstoque receives them in one call. The small query functions above them supply
 * baskets, components and packagings. The opmv rows link the two operations: the entry writes them
 * and the reversal computes its quantities from them.
 */
#include "UnEntradaProducaoCesta.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QHash>
#include <QVariant>

#include <cmath>

namespace tavoren {

namespace {

// Quantities are compared as whole ten-thousandths, so floating-point residue cannot decide a
// refusal: 0.1 + 0.2 and 0.3 both become 3000. Anything that rounds to 0, such as 0.00004, counts
// as nothing.
long long Q4(double v) { return std::llround(v * 10000); }

const QString kOrigemEntrada = QStringLiteral("ENTRADA PRODUCAO");
const QString kOrigemCancelamento = QStringLiteral("CANCELAMENTO");

struct TCestaOrdem {
    int Produto = 0;
    QString Descricao;
    double Planejada = 0, Produzida = 0;
};
struct TComponenteOrdem {
    int Produto = 0;
    double Quantidade = 0; // per basket
};
struct TEmbalagemCesta {
    int Codigo = 0;
    QString Descricao, Unidade;
    double Multiplicador = 1;
};

// The order's row locked: its status; refused when the company has no such order.
QString travarOrdem(TDatabase& Banco, int Ordem, int Empresa)
{
    // The row stays locked until the transaction ends, so a second workstation waits here and then
    // reads the status the first one left. Callers must therefore judge the status returned here
    // and not one read earlier.
    const QVariantList r = AbrirConsultaValorPorNumero(
                               Banco,
                               QStringLiteral("select opsta, opempparcod from op where opcod = :0 for update"), Ordem)
                               .toList();
    // A missing order gives an empty list and so an empty status. An order of another company gets
    // the same message, as if it did not exist.
    if (r.value(0).toString().trimmed().isEmpty() || r.value(1).toInt() != Empresa)
        throw TRecusaProducao(QStringLiteral("Ordem de Produção %1 não encontrada.").arg(Ordem));
    return r.value(0).toString().trimmed();
}

// The main packaging is the product's 'P' row with the lowest code. A product without one gets
// code 0, empty texts and multiplier 1, so its quantities count directly as base units.
TEmbalagemCesta embalagem(TDatabase& Banco, int Produto)
{
    const QVariantList r = AbrirConsultaValorPorNumero(
                               Banco,
                               QStringLiteral("select uvecod, uvedes, uveun, coalesce(nullif(uvemult, 0), 1) from uve "
                                              "where uveprocod = :0 and uvetipo = 'P' order by uvecod limit 1"),
                               Produto)
                               .toList();
    // The query already turns a null or zero multiplier into 1; this test also covers a negative
    // one and a product without a row, where the value reads as 0.
    return {r.value(0).toInt(), r.value(1).toString(), r.value(2).toString(),
            r.value(3).toDouble() > 0 ? r.value(3).toDouble() : 1};
}

QList<TCestaOrdem> cestasOrdem(TDatabase& Banco, int Ordem)
{
    QList<TCestaOrdem> l;
    TQuery q;
    q.SetDatabase(&Banco);
    // The description uses the same packaging rule as embalagem, so a refusal names the packaging
    // that the movements use. The order by fixes the sequence in which baskets are checked and
    // moved.
    q.SetSQL(QStringLiteral("select opiprocod, trim(prodes) || ' - ' || coalesce((select trim(uvedes) from uve where "
                            "uveprocod = opiprocod and uvetipo = 'P' order by uvecod limit 1), ''), opiqtde, "
                            "opiqtdeate from opi join pro on procod = opiprocod where opiopcod = :0 order by "
                            "opiprocod"));
    q.Open(Ordem);
    for (q.First(); !q.Eof(); q.Next())
        l << TCestaOrdem{q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsFloat(), q.Fields(3).AsFloat()};
    return l;
}

QList<TComponenteOrdem> componentes(TDatabase& Banco, int Ordem, int Cesta)
{
    QList<TComponenteOrdem> l;
    TQuery q;
    q.SetDatabase(&Banco);
    // A component may stand in several rows of the same basket; rows of 2 and 3 come back as a
    // single 5 per basket, and so as one movement.
    q.SetSQL(QStringLiteral("select opimpprocod, sum(opimpqtde) from opimp where opimpopiopcod = :0 and "
                            "opimpopiprocod = :1 group by opimpprocod order by opimpprocod"));
    q.Open(QVariantList{Ordem, Cesta});
    for (q.First(); !q.Eof(); q.Next())
        l << TComponenteOrdem{q.Fields(0).AsInteger(), q.Fields(1).AsFloat()};
    return l;
}

QList<int> produtosOrdem(TDatabase& Banco, int Ordem)
{
    QList<int> p;
    TQuery q;
    q.SetDatabase(&Banco);
    // Union removes duplicates, so a component shared by two baskets is listed once.
    q.SetSQL(QStringLiteral("select opiprocod from opi where opiopcod = :0 union select opimpprocod from opimp where "
                            "opimpopiopcod = :1"));
    q.Open(QVariantList{Ordem, Ordem}); // one value a marker
    for (q.First(); !q.Eof(); q.Next())
        p << q.Fields(0).AsInteger();
    return p;
}

// Builds a movement without writing anything; the callers collect the results for MoverEstoque.
// Direcao is "S" for stock that leaves and "E" for stock that enters.
TMovimentoEstoque movimento(TDatabase& Banco, int Empresa, int Produto, const QString& Direcao, double Quantidade,
                            const QString& Historico, int Ordem, int Usuario, const QString& Origem)
{
    const TEmbalagemCesta e = embalagem(Banco, Produto);
    TMovimentoEstoque m;
    m.Empresa = Empresa;
    m.Produto = Produto;
    m.Embalagem = e.Codigo;
    m.DescricaoEmbalagem = e.Descricao;
    m.Unidade = e.Unidade;
    // The order counts main packagings and the stock base units: a box of 12 moves 12 (as the reservations count).
    m.Multiplicador = e.Multiplicador;
    m.Quantidade = Quantidade;
    m.Direcao = Direcao;
    m.Especie = QStringLiteral("G");
    m.Historico = Historico;
    m.Documento = Ordem;
    m.Usuario = Usuario;
    // Nothing is bought or sold here, so the company itself stands as the partner.
    m.Parceiro = Empresa;
    m.Operacao = 0;
    m.TipoOrigem = Origem;
    return m;
}

} // namespace

double CustoCestaOrdem(TDatabase& Banco, int Ordem, int Empresa, int Cesta)
{
    // Two of a component costing 3.50 and one costing 4.00 give 11.00. The left join keeps a
    // component that has no stock row in the company and counts it at 0, and a basket without
    // components costs 0. The markers are numbered, not positional: :2 appears before :1 in the
    // text, while the values are listed as order, company, basket.
    return AbrirConsultaValorPorNumero(
               Banco,
               QStringLiteral("select coalesce(sum(coalesce(estcustoreal, 0) * q), 0) from (select opimpprocod, "
                              "sum(opimpqtde) as q from opimp where opimpopiopcod = :0 and opimpopiprocod = :2 group "
                              "by opimpprocod) m left join est on estprocod = opimpprocod and estempparcod = :1"),
               QVariantList{Ordem, Empresa, Cesta})
        .toDouble();
}

void LancarEntradaProducaoCesta(TDatabase& Banco, const TEntradaProducaoCesta& en)
{
    // All refusals below are thrown before the first update, and an exception raised later still
    // undoes the whole entry.
    TControleTransacao::Executar(Banco, [&] {
        const QString sta = travarOrdem(Banco, en.Ordem, en.Empresa);
        if (sta != QLatin1String("AA"))
            throw TRecusaProducao(
                QStringLiteral("Esta Ordem de Produção não está mais aberta para entrada de produção (status %1).")
                    .arg(sta));
        QHash<int, double> produzidas;
        // Insert replaces an earlier value, so a basket listed twice keeps its last quantity: 4
        // and then 6 gives 6, not 10.
        for (const TItemEntradaCesta& i : en.Itens)
            produzidas.insert(i.Cesta, i.Produzida);
        const QList<TCestaOrdem> cestas = cestasOrdem(Banco, en.Ordem);
        // The loop follows the order's baskets and not the caller's list: a basket the caller left
        // out reads as 0 and is refused, while a listed product that is not in the order is
        // ignored.
        for (const TCestaOrdem& c : cestas) {
            const double p = produzidas.value(c.Produto, 0);
            if (!(Q4(p) > 0))
                throw TRecusaProducao(
                    QStringLiteral("Não foi informada nenhuma quantidade produzida para o produto: %1!").arg(c.Descricao),
                    QStringLiteral("opiqtdeate"));
            // With 10 planned, 10.00001 passes because both sides round to 100000, and 10.0001 is
            // refused.
            if (Q4(p) > Q4(c.Planejada))
                throw TRecusaProducao(QStringLiteral("A quantidade produzida não pode ser maior que a quantidade que "
                                                     "se planejava produzir"),
                                      QStringLiteral("opiqtdeate"));
        }
        // Taken before the costs are read, so the components' costs cannot change between that
        // reading and the movements.
        TravarEstoqueProdutos(Banco, en.Empresa, produtosOrdem(Banco, en.Ordem));
        ExecutarComandoPorNumero(Banco,
                                 QStringLiteral("update op set opsta='PD', opacao = 'TELA DE ENTRADA DE PRODUÇÃO DE "
                                                "CESTA BÁSICA - ENTRADA DE PRODUÇÃO' where opcod =:0"),
                                 en.Ordem);
        QList<TMovimentoEstoque> movimentos;
        for (const TCestaOrdem& c : cestas) {
            const double p = produzidas.value(c.Produto);
            // The cost before anything moves: the components' costs, not what this entry does to them.
            const double custo = CustoCestaOrdem(Banco, en.Ordem, en.Empresa, c.Produto);
            for (const TComponenteOrdem& m : componentes(Banco, en.Ordem, c.Produto))
                movimentos << movimento(Banco, en.Empresa, m.Produto, QStringLiteral("S"), m.Quantidade * c.Planejada,
                                        QStringLiteral("ENTRADA DE PRODUÇÃO DE CESTA BÁSICA - Saida de Item de Cesta "
                                                       "Basica"),
                                        en.Ordem, en.Usuario, kOrigemEntrada);
            movimentos << movimento(Banco, en.Empresa, c.Produto, QStringLiteral("E"), p,
                                    QStringLiteral("ENTRADA DE PRODUÇÃO DE CESTA BÁSICA - Entrada da Cesta Basica"),
                                    en.Ordem, en.Usuario, kOrigemEntrada);
            // Overwrites the basket's real cost with this order's cost; it is not averaged with
            // that of baskets already in stock.
            ExecutarComandoPorNumero(Banco,
                                     QStringLiteral("update est set estcustoreal = :0 where estprocod=:1 and "
                                                    "estempparcod=:2"),
                                     QVariantList{custo, c.Produto, en.Empresa});
            ExecutarComandoPorNumero(Banco,
                                     QStringLiteral("update opi set opiqtdeate = :0 where opiopcod = :1 and "
                                                    "opiprocod = :2"),
                                     QVariantList{p, en.Ordem, c.Produto});
            // Produced and missing baskets are stored separately, and together they give the
            // planned number. For 8 of 10 the row holds 8 and 2, from which the reversal can tell
            // that components for 10 left.
            ExecutarComandoPorNumero(Banco,
                                     QStringLiteral("insert into opmv (opmvcadusuparcod, opmvcadhorario, opmvopcod, "
                                                    "opmvprocod, opmvqtde, opmvqtdeperda, opmvperdaentrada) values "
                                                    "(:0, now(), :1, :2, :3, 0, :4)"),
                                     QVariantList{en.Usuario, en.Ordem, c.Produto, p, c.Planejada - p});
        }
        // One call for the whole order, after all baskets have been costed. In the list each
        // basket's components come before the basket itself.
        MoverEstoque(Banco, movimentos, en.Rotina);
        // Comes last, so that the reservations are worked out from the final status, quantities
        // and stock.
        RecalcularReservas(Banco, en.Empresa);
    });
}

void EstornarEntradaProducaoCesta(TDatabase& Banco, int Ordem, int Empresa, int Usuario, const QString& Rotina)
{
    TControleTransacao::Executar(Banco, [&] {
        const QString sta = travarOrdem(Banco, Ordem, Empresa);
        if (sta != QLatin1String("PD"))
            throw TRecusaProducao(
                QStringLiteral("Esta Ordem de Produção não possui entrada de produção a cancelar (status %1).").arg(sta));
        // A null status counts as not deleted because of the coalesce. No matching sales order
        // reads as 0, which lets the reversal go on; otherwise the one with the lowest code is
        // named in the refusal.
        const int pedido = AbrirConsultaValorPorNumero(Banco,
                                                       QStringLiteral("select pvcod from pv where pvcbopcod = :0 and "
                                                                      "pvempparcod = :1 and coalesce(pvsta, '') <> "
                                                                      "'EX' order by pvcod limit 1"),
                                                       QVariantList{Ordem, Empresa})
                               .toInt();
        if (pedido > 0)
            throw TRecusaProducao(
                QStringLiteral("Exclusão Rejeitada. Ordem de Produção está sendo utilizada no Pedido de Venda %1!")
                    .arg(pedido));
        TravarEstoqueProdutos(Banco, Empresa, produtosOrdem(Banco, Ordem));
        TQuery q;
        q.SetDatabase(&Banco);
        // Only rows not yet reversed are read, so an order that was entered, reversed and entered
        // again gives back its latest entry alone.
        q.SetSQL(QStringLiteral("select opmvprocod, opmvqtde, opmvperdaentrada, trim(prodes) from opmv join pro on "
                                "procod = opmvprocod where opmvopcod = :0 and opmvestornado = 'N' order by opmvprocod, "
                                "opmvcod"));
        q.Open(Ordem);
        // The loop only checks and collects. A refusal at the third basket therefore finds nothing
        // moved for the first two.
        QList<TMovimentoEstoque> saidas, entradas;
        for (q.First(); !q.Eof(); q.Next()) {
            const int cesta = q.Fields(0).AsInteger();
            const double entrou = q.Fields(1).AsFloat(), semCesta = q.Fields(2).AsFloat();
            const double livre = AbrirConsultaValorPorNumero(Banco,
                                                             QStringLiteral("select ") + SQLEstoqueDisponivel()
                                                                 + QStringLiteral(" from est where estprocod = :0 and "
                                                                                  "estempparcod = :1"),
                                                             QVariantList{cesta, Empresa})
                                     .toDouble();
            // Free stock is in base units and the entry in packagings, hence the multiplier: 8
            // boxes of 12 need 96 free, so 95 is refused and 96 passes.
            if (Q4(livre) < Q4(entrou * embalagem(Banco, cesta).Multiplicador))
                throw TRecusaProducao(QStringLiteral("A Cesta não pode ser excluída pois não há quantidade em estoque "
                                                     "para o produto: %1")
                                          .arg(q.Fields(3).AsString()));
            saidas << movimento(Banco, Empresa, cesta, QStringLiteral("S"), entrou,
                                QStringLiteral("CANCELAMENTO DE ENTRADA DE PRODUCAO DE CESTA BASICA - Saida da Cesta "
                                               "Basica"),
                                Ordem, Usuario, kOrigemCancelamento);
            // Adds the missing baskets back in: at 2 units per basket, (8 + 2) x 2 returns the 20
            // that left, not 16.
            for (const TComponenteOrdem& m : componentes(Banco, Ordem, cesta))
                entradas << movimento(Banco, Empresa, m.Produto, QStringLiteral("E"), m.Quantidade * (entrou + semCesta),
                                      QStringLiteral("CANCELAMENTO DE ENTRADA DE PRODUÇÃO DE CESTA BÁSICA - Entrada de "
                                                     "Item de Cesta Basica"),
                                      Ordem, Usuario, kOrigemCancelamento);
        }
        // All baskets leave before any component comes back.
        MoverEstoque(Banco, saidas + entradas, Rotina);
        // Must follow the loop, which selects its rows by this very mark. Rows reversed earlier
        // are matched too and simply keep their 'S'.
        ExecutarComandoPorNumero(Banco, QStringLiteral("update opmv set opmvestornado = 'S' where opmvopcod = :0"), Ordem);
        // Back at "AA", the order is accepted again by LancarEntradaProducaoCesta.
        ExecutarComandoPorNumero(Banco,
                                 QStringLiteral("Update op set opsta = 'AA', opacao = 'TELA DE ENTRADA DE PRODUÇÃO DE "
                                                "CESTA BÁSICA - CANCELAMENTO' where opempparcod=:0 and opcod=:1"),
                                 QVariantList{Empresa, Ordem});
        // Reopened, the order reserves its components whole again.
        ExecutarComandoPorNumero(Banco, QStringLiteral("update opi set opiqtdeate = 0 where opiopcod = :0"), Ordem);
        RecalcularReservas(Banco, Empresa);
    });
}

} // namespace tavoren
