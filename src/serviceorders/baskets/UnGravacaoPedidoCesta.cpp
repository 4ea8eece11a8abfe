/*
 * Saves a basket order in two stages: the typed header is checked first, then one transaction
 * locks the order, rewrites its header, stores the basket rows in pvicb and rebuilds the items in
 * pvi from them. Amounts travel as scaled integers and reach the server as numeric text that the
 * SQL casts. Steps inside the transaction depend on their order, since later ones read rows, locks
 * or line fields left by earlier ones. An exception from a step ends the save as a whole. A
 * separate query answers whether an order may be deleted.
 */
#include "UnGravacaoPedidoCesta.h"

#include "UnImportacaoPedidoCesta.h"

#include "framework/data/DataSet.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "sales/rules/UnGravacaoPedido.h"
#include "sales/rules/UnReservaEstoque.h"

#include <QMap>
#include <algorithm>

namespace tavoren {

namespace {

// An exact value as numeric text ("12.500000"): bound, never pasted.
QString decimal(qint64 Valor, qint64 Unidade)
{
    // The sign is set apart so that quotient and remainder come from a positive number: with a
    // unit of 1000000, -250000 gives 0 and 250000, hence "-0.250000". Dividing the signed value
    // would lose the minus, because the integer quotient is 0.
    const bool negativo = Valor < 0;
    const qint64 a = negativo ? -Valor : Valor;
    int casas = 0;
    // Derives the decimal places from the unit, which therefore has to be a power of ten: 1000000
    // gives 6, 100 gives 2. The remainder is later padded to that width, so 12050000 becomes
    // "12.050000" and not "12.50000".
    for (qint64 u = Unidade; u > 1; u /= 10)
        ++casas;
    QString t = QString::number(a / Unidade);
    if (casas > 0)
        t += QLatin1Char('.') + QStringLiteral("%1").arg(a % Unidade, casas, 10, QLatin1Char('0'));
    return negativo ? QLatin1Char('-') + t : t;
}
QString valor(qint64 v) { return decimal(v, kUnidadeValor); }
QString quantidade(qint64 v) { return decimal(v, kUnidadeQuantidade); }

// "Índice" as typed, to four places; empty or no number: none.
QVariant indice(const QString& Texto)
{
    const std::optional<qint64> v = LerNumeroCesta(Texto, kUnidadeQuantidade);
    return Texto.trimmed().isEmpty() || !v ? QVariant() : QVariant(quantidade(*v));
}

// Spliced into the status query as text, so it must stay a constant list in this SQL form.
const char* const kStatusAlteravel = "('CA','EP','AP','AA','MP','RJ','RE')";

// The columns of a derived item, in this order, for the three sources below.
const char* const kColunasItem =
    "insert into pvi (pvicadusuparcod, pvicadhorario, pvialtusuparcod, pvialthorario, pvicanal, pvipvempparcod, "
    "pvipvcod, pviprocod, pviuvecod, pviuvessegcod, pviuvedes, pviuveun, pviuvemult, pviqtde, pviqtdeate, "
    "pviqtdeatecar, pvivltab, pvivlven, pvivv, pvivvate, pvivltotal, pvicustocompra, pvicustoreal, pvipromcod, "
    "pvicbprocod, pviseq) ";

// A basket from its current composition, priced by the client's book: a component without a price row is sold
// at 0. The line's discount over its table price lowers each component's sale price by the same rate.
const char* const kSqlComposicao =
    "select :usu, cast(:hora as timestamp), null::integer, null::timestamp, 'TL', :emp, :ped, c.procod, c.uvecod, "
    "c.uvessegcod, c.uvedes, c.uveun, c.uvemult, c.f * cast(:qtde as numeric), c.f * cast(:qtdeate as numeric), "
    "c.f * cast(:qtdecar as numeric), c.vltab, c.v, c.v, c.v, cast(:qtde as numeric) * c.v * c.f, "
    "c.custocompra * c.uvemult, c.custoreal * c.uvemult, 0, :cesta, cast(:seq as integer) + row_number() over "
    "(order by c.prodes, c.procod) from (select pro.procod, pro.prodes, uve.uvecod, uve.uvessegcod, uve.uvedes, "
    "uve.uveun, coalesce(uve.uvemult,1) as uvemult, cbi.cbiqtde as f, coalesce(p.fprvltab,0) as vltab, "
    "case when cast(:perc as numeric) > 0 then coalesce(p.fprvlven,0) - cast(:perc as numeric) * "
    "coalesce(p.fprvlven,0) / 100 else coalesce(p.fprvlven,0) end as v, coalesce(est.estcustocompra,0) as "
    "custocompra, coalesce(est.estcustoreal,0) as custoreal from cbi join pro on procod = cbiitemprocod "
    "join est on estprocod = cbiitemprocod join uve on uveprocod = cbiitemprocod and uvetipo = 'P' "
    "left join f_preco(:livro, :rca, :cli, :plano, :tc) p on p.fprprocod = cbiitemprocod and p.fprembcod = uvecod "
    "where estempparcod = :emp and cbicbprocod = :cesta) c";

// An imported basket: the production order's materials with their quantities per basket and their prices.
const char* const kSqlMateriais =
    "select :usu, cast(:hora as timestamp), null::integer, null::timestamp, 'TL', :emp, :ped, c.procod, c.uvecod, "
    "c.uvessegcod, c.uvedes, c.uveun, c.uvemult, c.f * cast(:qtde as numeric), c.f * cast(:qtdeate as numeric), "
    "c.f * cast(:qtdecar as numeric), c.vltab, c.v, c.v, c.v, cast(:qtde as numeric) * c.v * c.f, "
    "c.custocompra * c.uvemult, c.custoreal * c.uvemult, 0, :cesta, cast(:seq as integer) + row_number() over "
    "(order by c.prodes, c.procod) from (select pro.procod, pro.prodes, uve.uvecod, uve.uvessegcod, uve.uvedes, "
    "uve.uveun, coalesce(uve.uvemult,1) as uvemult, opimpqtde as f, coalesce(opimpvl,0) as vltab, "
    "coalesce(opimpvlven,0) as v, coalesce(est.estcustocompra,0) as custocompra, coalesce(est.estcustoreal,0) as "
    "custoreal from op join opi on opiopcod = opcod join opimp on opimpopiopcod = opcod and opiprocod = "
    "opimpopiprocod join pro on opimpprocod = procod join est on opimpprocod = estprocod and opempparcod = "
    "estempparcod join uve on opimpprocod = uveprocod and uvetipo = 'P' where opimpopiprocod = :cesta and "
    "estempparcod = :emp and opcod = :op) c";

// A line that is no basket: one item equal to itself.
const char* const kSqlLinhaPropria =
    "select :usu, cast(:hora as timestamp), null::integer, null::timestamp, 'TL', :emp, :ped, :pro, :uve, "
    "(select uvessegcod from uve where uvecod = :uve), cast(:uvedes as varchar), cast(:uveun as varchar), "
    "cast(:mult as numeric), cast(:qtde as numeric), cast(:qtdeate as numeric), cast(:qtdecar as numeric), "
    "cast(:vltab as numeric), cast(:vlven as numeric), cast(:vlven as numeric), cast(:vlven as numeric), "
    "cast(:qtde as numeric) * cast(:vlven as numeric), cast(:custocompra as numeric) * cast(:mult as numeric), "
    "cast(:custoreal as numeric) * cast(:mult as numeric), 0, :pro, cast(:seq as integer) + 1";

// Gives the number the next line's items continue from. It counts after the old items were deleted
// and inside the same transaction: the first line starts from 0, and if it yields 3 items the
// second gets 3 and numbers its own from 4.
int contarItens(TDatabase& Banco, int Empresa, int Pedido)
{
    return AbrirConsultaValor(Banco, QStringLiteral("select count(*) from pvi where pvipvempparcod = :0 and pvipvcod = :1"),
                              QVariantList{Empresa, Pedido})
        .toInt();
}

void gravarLinhas(TDatabase& Banco, const TCabecalhoGravacaoCesta& c, TPedidoCesta& Pedido, int Numero,
                  const QString& Hora, bool Novo)
{
    QStringList chaves;
    for (TLinhaCesta& l : Pedido.Linhas) {
        l.Empresa = c.Empresa;
        l.Pedido = Numero;
        // What is attended is what is ordered: the line holds no stock of its own, its items do.
        l.QuantidadeAtendida = l.Quantidade;
        l.QuantidadeCarga = l.Quantidade;
        // The key must be spelled exactly as the delete below builds it in SQL: product 120 in
        // packaging 7 is "120/7" on both sides.
        chaves << QStringLiteral("%1/%2").arg(l.Produto).arg(l.Embalagem);
        // Values are listed in the order in which each name first appears, and a repeated name
        // such as :qtde has one value. On a conflict the creation columns stay as they were, while
        // the user and time offered for them go to the pvialt columns, so a row keeps who entered
        // it and who last saved it.
        ExecutarComando(
            Banco,
            QStringLiteral(
                "insert into pvicb (pvipvempparcod, pvipvcod, pviprocod, pviuvecod, pviuvedes, pviuveun, pviuvemult, "
                "pviqtde, pviqtdeate, pviqtdeatecar, pvivltab, pvivlven, pvivltotal, pvicustocompra, pvicustoreal, "
                "pvipromcod, pvicanal, pvicadusuparcod, pvicadhorario) values (:emp, :ped, :pro, :uve, :uvedes, "
                ":uveun, cast(:mult as numeric), cast(:qtde as numeric), cast(:qtde as numeric), cast(:qtde as "
                "numeric), cast(:vltab as numeric), cast(:vlven as numeric), cast(:total as numeric), cast(:cc as "
                "numeric), cast(:cr as numeric), 0, :canal, :usu, cast(:hora as timestamp)) on conflict "
                "(pvipvempparcod, pvipvcod, pviprocod, pviuvecod) do update set pviuvedes = excluded.pviuvedes, "
                "pviuveun = excluded.pviuveun, pviuvemult = excluded.pviuvemult, pviqtde = excluded.pviqtde, "
                "pviqtdeate = excluded.pviqtdeate, pviqtdeatecar = excluded.pviqtdeatecar, pvivltab = "
                "excluded.pvivltab, pvivlven = excluded.pvivlven, pvivltotal = excluded.pvivltotal, pvicustocompra "
                "= excluded.pvicustocompra, pvicustoreal = excluded.pvicustoreal, pvicanal = 'BR', pvialtusuparcod "
                "= excluded.pvicadusuparcod, pvialthorario = excluded.pvicadhorario"),
            QVariantList{c.Empresa, Numero, l.Produto, l.Embalagem, l.DescricaoEmbalagem, l.Unidade,
                         quantidade(l.Multiplicador), quantidade(l.Quantidade), valor(l.ValorTabela),
                         valor(l.ValorVenda), valor(l.ValorTotal), valor(l.CustoCompra), valor(l.CustoReal),
                         Novo ? QVariant() : QVariant(QStringLiteral("BR")), c.Usuario, Hora});
    }
    // The rows taken out of the line since it was shown.
    ExecutarComando(Banco,
                    QStringLiteral("delete from pvicb where pvipvempparcod = :0 and pvipvcod = :1 and not "
                                   "(pviprocod || '/' || pviuvecod = any(cast(:2 as text[])))"),
                    QVariantList{c.Empresa, Numero, QLatin1Char('{') + chaves.join(QLatin1Char(',')) + QLatin1Char('}')});
}

// Throws the order's items away and derives them again, so that nothing of an earlier composition,
// quantity or price lingers. Each line takes one of three sources: itself, the current composition
// or the production order's materials.
void expandirItens(TDatabase& Banco, const TCabecalhoGravacaoCesta& c, const TPedidoCesta& Pedido, int Numero,
                   const QString& Hora)
{
    ExecutarComando(Banco, QStringLiteral("delete from pvi where pvipvcod = :0 and pvipvempparcod =:1 "),
                    QVariantList{Numero, c.Empresa});
    // Only the composition query uses the price book; an imported order takes its prices from the
    // production order, so the lookup is skipped.
    const int livro = c.OrdemProducao > 0 ? 0 : LivroClienteCesta(Banco, c.Cliente, c.Empresa);
    for (const TLinhaCesta& l : Pedido.Linhas) {
        const int seq = contarItens(Banco, c.Empresa, Numero);
        // This test comes first, so a line that is not marked 'CB' is copied as itself even when
        // the order came from a production order.
        if (l.Sigla.trimmed() != QLatin1String("CB")) {
            ExecutarComando(Banco, QLatin1String(kColunasItem) + QLatin1String(kSqlLinhaPropria),
                            QVariantList{c.Usuario, Hora, c.Empresa, Numero, l.Produto, l.Embalagem,
                                         l.DescricaoEmbalagem, l.Unidade, quantidade(l.Multiplicador),
                                         quantidade(l.Quantidade), quantidade(l.QuantidadeAtendida),
                                         quantidade(l.QuantidadeCarga), valor(l.ValorTabela), valor(l.ValorVenda),
                                         valor(l.CustoCompra), valor(l.CustoReal), seq});
        } else if (c.OrdemProducao < 1) {
            // An absent discount counts as 0. The query lowers prices only for a rate above 0, so
            // a negative rate leaves them alone too.
            const qint64 perc = PercentualDescontoLinhaCesta(l).value_or(0);
            // Example: 3 baskets at a 5 percent discount, with a component of 2 per basket priced
            // at 10.00, give an item of quantity 6, sale price 9.50 and total 3 * 9.50 * 2 =
            // 57.00. Its table price keeps the undiscounted book value.
            ExecutarComando(Banco, QLatin1String(kColunasItem) + QLatin1String(kSqlComposicao),
                            QVariantList{c.Usuario, Hora, c.Empresa, Numero, quantidade(l.Quantidade),
                                         quantidade(l.QuantidadeAtendida), quantidade(l.QuantidadeCarga), l.Produto,
                                         seq, decimal(perc, kUnidadePercentual), livro, c.Representante, c.Cliente,
                                         c.Plano, c.Cobranca});
        } else {
            // No discount rate is passed, because the materials carry their own sale price in
            // opimpvlven. With 0.5 of a material per basket and 4 baskets, the item gets quantity
            // 2.
            ExecutarComando(Banco, QLatin1String(kColunasItem) + QLatin1String(kSqlMateriais),
                            QVariantList{c.Usuario, Hora, c.Empresa, Numero, quantidade(l.Quantidade),
                                         quantidade(l.QuantidadeAtendida), quantidade(l.QuantidadeCarga), l.Produto,
                                         seq, c.OrdemProducao});
        }
    }
}

// Under the stock rows' lock, each product the items need beyond what this order held before must be free; the
// held quantities are the stored items' when the stored order reserved stock.
void verificarEstoque(TDatabase& Banco, int Empresa, int Numero, const QMap<int, double>& Antes)
{
    TQuery q;
    q.SetDatabase(&Banco);
    // Quantities are multiplied out before they are compared with stock, a null or 0 multiplier
    // counting as 1: 5 packagings of 12 need 60. A product without a stock row survives the left
    // join with 0 free.
    q.SetSQL(QStringLiteral(
        "select i.pviprocod, max(pro.prodes) as prodes, sum(i.pviqtdeate * coalesce(nullif(i.pviuvemult,0),1)) as "
        "precisa, max(coalesce(e.estqtde,0) - coalesce(e.estqtderes,0) - coalesce(e.estqtdebloq,0) - "
        "coalesce(e.estqtdepend,0) - coalesce(e.estqtdediverg,0)) as livre from pvi i join pro on procod = "
        "i.pviprocod left join est e on e.estempparcod = i.pvipvempparcod and e.estprocod = i.pviprocod where "
        "i.pvipvempparcod = :0 and i.pvipvcod = :1 group by i.pviprocod order by i.pviprocod"));
    q.Open(QVariantList{Empresa, Numero});
    QString falta;
    q.VisitarRegistros([&](bool) {
        const int produto = q[u"pviprocod"].AsInteger();
        // This order's earlier reservation is already inside estqtderes, so only the increase has
        // to be free: needing 30 with 20 held asks for 10, which passes with 12 free and fails
        // with 8. The 1e-9 absorbs rounding of the doubles. Only the first product short, by code,
        // is reported.
        if (falta.isEmpty() && q[u"precisa"].AsFloat() - Antes.value(produto, 0.0) > q[u"livre"].AsFloat() + 1e-9)
            falta = q[u"prodes"].AsString();
    });
    if (!falta.isEmpty())
        throw EGravacaoPedido(
            (QStringLiteral("Essa quantidade é maior que a quantidade disponivel.\r\n") + falta.trimmed()).toStdString());
}

} // namespace

void ValidarPedidoCesta(TDatabase& Banco, const TCabecalhoGravacaoCesta& c, const TPedidoCesta& Pedido)
{
    if (c.Cobranca <= 0)
        throw ERecusaPedidoCesta(QStringLiteral("O campo Cobrança deve ser informado."), QStringLiteral("EditCobranca"));
    if (Pedido.Linhas.isEmpty())
        throw ERecusaPedidoCesta(QStringLiteral("Um Pedido deve ter ao menos um Item lançado."),
                                 QStringLiteral("EditProduto"));
    // Blank text means no discount and skips the check, while text that is no number is refused
    // with the same message as a discount too high. A null maximum counts as 0, which refuses a
    // discount above 0.
    if (!c.PercentualDesconto.trimmed().isEmpty()) {
        const std::optional<qint64> p = LerNumeroCesta(c.PercentualDesconto, kUnidadePercentual);
        // Compared by the server in numeric: the configured maximum itself passes, a hundredth more does not.
        if (!p || ExisteRegistro(Banco,
                                 QStringLiteral("select 1 from conf where confempparcod = :0 and cast(:1 as numeric) > "
                                                "coalesce(confpercdescpv, 0)"),
                                 QVariantList{c.Empresa, decimal(*p, kUnidadePercentual)}))
            throw ERecusaPedidoCesta(QStringLiteral("Esse desconto não é permitido devido ao percentual máximo de "
                                                    "desconto no pedido configurado na tela de parâmentros."),
                                     QStringLiteral("EditPercDesc"));
    }
}

// Takes a new and a stored order through the same steps: a new one first gets a bare row, and from
// then on it is locked, updated and filled like one being altered. The totals in Pedido have to be
// computed by the caller beforehand, as they are stored as given.
int GravarPedidoCesta(TDatabase& Banco, const TCabecalhoGravacaoCesta& c, TPedidoCesta& Pedido,
                      TObservacoesPedidoCesta* Observacoes, const void* Dono)
{
    ValidarPedidoCesta(Banco, c, Pedido);
    const bool novo = c.Pedido <= 0;
    // One server time stamps the order, its line and every derived item.
    const QString hora =
        AbrirConsultaValor(Banco, QStringLiteral("select to_char(localtimestamp, 'YYYY-MM-DD HH24:MI:SS.US')")).toString();
    // Captured by reference: for a new order the transaction replaces it with the number drawn
    // from the sequence, which the closing loop and the return value then use.
    int numero = c.Pedido;
    qint64 volumes = 0;
    // A plain sum of the lines' quantities, whatever their packaging: 2 of one and 3.5 of another
    // give 5.5.
    for (const TLinhaCesta& l : Pedido.Linhas)
        volumes += l.Quantidade;

    TControleTransacao::Executar(Banco, Dono, [&] {
        if (novo) {
            // A number drawn is not given back when the save fails.
            numero = AbrirConsultaValor(Banco, QStringLiteral("Select nextval('pv_pvcod_seq')")).toInt();
            // The row has to exist before Bloquear can lock it; the update further down fills in
            // client, terms and totals.
            ExecutarComando(Banco,
                            QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvcanal, pvsta, pvcol, "
                                           "pvbloq, pvcadusuparcod, pvcadhorario) values (:ped, :ped, :emp, 'BR', :sta, "
                                           "0, 'N', :usu, cast(:hora as timestamp))"),
                            QVariantList{numero, c.Empresa, c.Status, c.Usuario, hora});
        }
        TOpcoesGravacaoPedido o;
        o.Novo = novo;
        o.StatusEscolhido = c.Status;
        o.StatusLembrado = novo ? c.Status : c.StatusLembrado;
        o.TiposSemCredito = {};
        TGravacaoPedido gravacao(numero, c.Empresa, o, Banco);
        gravacao.Bloquear();
        // Re-read under the lock: another workstation may have loaded or invoiced the order meanwhile.
        if (!novo && !ExisteRegistro(Banco,
                                     QStringLiteral("Select pvcod from pv where pvcod=:0 and pvsta in %1 and "
                                                    "pvempparcod=:1")
                                         .arg(QLatin1String(kStatusAlteravel)),
                                     QVariantList{numero, c.Empresa}))
            throw EGravacaoPedido("Este pedido não mais está disponível para alteração.");

        // What the stored items held, by product, before they are rebuilt.
        QMap<int, double> antes;
        {
            // Has to run before expandirItens, which deletes these rows. The filter looks at the
            // stored pvsta, so it must also precede the update of pv below, which overwrites that
            // status with the one being saved.
            TQuery q;
            q.SetDatabase(&Banco);
            q.SetSQL(QStringLiteral("select pviprocod, sum(pviqtdeate * coalesce(nullif(pviuvemult,0),1)) as q from "
                                    "pvi join pv on pvcod = pvipvcod and pvempparcod = pvipvempparcod where "
                                    "pvipvempparcod = :0 and pvipvcod = :1 and pvsta in %1 group by pviprocod")
                         .arg(SQLStatusReservaEstoque()));
            q.Open(QVariantList{c.Empresa, numero});
            // When the earlier status reserved nothing the map stays empty; verificarEstoque then
            // sees 0 held for each product and asks for the full quantity to be free.
            if (PedidoReservaEstoque(gravacao.StatusOperacao(), c.StatusLembrado))
                q.VisitarRegistros([&](bool) { antes[q[u"pviprocod"].AsInteger()] = q[u"q"].AsFloat(); });
        }

        // One production makes one order: its row taken under the order's lock.
        if (c.OrdemProducao > 0)
            TravarOrdemProducaoCesta(Banco, c.OrdemProducao, c.Empresa, numero);
        // The three total columns take the order's total plus freight: 100.00 and 15.00 store
        // 115.00. An absent production order, date or client's order number is stored as null, not
        // as 0 or empty text. Without a representative the subselect finds no row and pvsupparcod
        // becomes null.
        ExecutarComando(
            Banco,
            QStringLiteral(
                "update pv set pvsta = :sta, pvrcaparcod = :rca, pvcliparcod = :cli, pvplpgcod = :plano, pvtccod = "
                ":tc, pvopnfcod = :op, pvcbopcod = :opc, pvdtprog = :dt, pvpedcli = :pedcli, pvtipofrete = :frete, "
                "pvvlfrete = cast(:vlfrete as numeric), pvvlseguro = cast(:vlseguro as numeric), pvvltotal = "
                "cast(:total as numeric), pvvltotalate = cast(:total as numeric), pvvltotalatecar = cast(:total as "
                "numeric), pvvldesc = cast(:desc as numeric), pvindice = cast(:indice as numeric), pvvol = cast(:vol as "
                "numeric), pvsupparcod = (select "
                "rcasupparcod from rca where rcaparcod = :rca and :rca > 0), pvaltusuparcod = case when :novo then "
                "pvaltusuparcod else :usu end, pvalthorario = case when :novo then pvalthorario else cast(:hora as "
                "timestamp) end where pvcod = :ped and pvempparcod = :emp"),
            QVariantList{c.Status, c.Representante, c.Cliente, c.Plano, c.Cobranca, c.Operacao,
                         c.OrdemProducao > 0 ? QVariant(c.OrdemProducao) : QVariant(),
                         c.DataProgramada.isValid() ? QVariant(c.DataProgramada) : QVariant(),
                         c.PedidoCliente.isEmpty() ? QVariant() : QVariant(c.PedidoCliente), c.TipoFrete,
                         valor(c.Frete), valor(c.Seguro), valor(Pedido.ValorTotal + c.Frete),
                         valor(Pedido.ValorDesconto), indice(c.Indice),
                         quantidade(volumes), novo, c.Usuario, hora, numero, c.Empresa});

        // Must come before expandirItens: it sets QuantidadeAtendida and QuantidadeCarga on the
        // lines, and the expansion multiplies those same fields into the items. Swapped, the items
        // would take whatever the caller had left there.
        gravarLinhas(Banco, c, Pedido, numero, hora, novo);
        expandirItens(Banco, c, Pedido, numero, hora);

        QList<int> produtos;
        {
            // Read back from the stored items, because the expansion ran inside SQL and the
            // components are not known here otherwise.
            TQuery q;
            q.SetDatabase(&Banco);
            q.SetSQL(QStringLiteral("select distinct pviprocod from pvi where pvipvempparcod = :0 and pvipvcod = :1 "
                                    "order by 1"));
            q.Open(QVariantList{c.Empresa, numero});
            q.VisitarRegistros([&](bool) { produtos << q[u"pviprocod"].AsInteger(); });
        }
        // Not covered by the earlier check for lines: a basket whose composition or materials
        // query returns no rows has a line but derives no item. Throwing here keeps such an order
        // from being stored.
        if (produtos.isEmpty())
            throw EGravacaoPedido("Um Pedido deve ter ao menos um Item lançado.");
        // In product order, so that two saves never wait on each other in a circle.
        BloquearEstoqueProdutos(c.Empresa, produtos, Banco);
        // Needs the items stored, the stock rows locked and the reservation not yet moved: after
        // AtualizarReserva the new quantity would itself count in estqtderes and be weighed twice.
        if (PedidoReservaEstoque(gravacao.StatusOperacao(), c.Status)
            && TravaEstoqueEmpresa(c.Empresa, gravacao.StatusOperacao(), Banco))
            verificarEstoque(Banco, c.Empresa, numero, antes);
        gravacao.VerificarCredito();
        gravacao.AtualizarReserva();
        MarcarBloqueioAutomaticoCliente(Banco, c.Cliente);
        // Only the saving user's own mark: one another workstation took since is left alone.
        ExecutarComando(Banco,
                        QStringLiteral("update pv set pvusuparcodalterando = 0, pvsessaoalterando = 0 where pvcod = "
                                       ":0 and pvempparcod = :1 and pvusuparcodalterando = :2"),
                        QVariantList{numero, c.Empresa, c.Usuario});
        if (Observacoes)
            GravarObservacoes(Banco, numero, c.Empresa, *Observacoes);
    });
    for (TLinhaCesta& l : Pedido.Linhas) {
        l.Empresa = c.Empresa;
        l.Pedido = numero;
    }
    // The header is const and keeps its Pedido, so the caller has to take the number from here;
    // saving again with 0 in the header would create a second order.
    return numero;
}

// Only 'FT' refuses; another status gives the empty string. Nothing is locked, so the answer holds
// just for the moment it is read.
QString RecusaExclusaoPedidoCesta(TDatabase& Banco, int Pedido, int Empresa)
{
    const QString sta = AbrirConsultaValor(Banco, QStringLiteral("select pvsta from pv where pvcod=:0 and pvempparcod=:1"),
                                           QVariantList{Pedido, Empresa})
                            .toString()
                            .trimmed();
    return sta == QLatin1String("FT") ? QStringLiteral("Não é permitido excluir pedido já faturado.") : QString();
}

} // namespace tavoren
