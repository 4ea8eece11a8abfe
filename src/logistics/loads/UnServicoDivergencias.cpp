/*
 * Records what was really loaded against what the orders asked for, and swaps load items for
 * substitutes. The saving functions share one sequence inside a transaction: lock the orders,
 * compare the stored quantities with those the screen read, write only the lines that changed,
 * then recompute the order totals from the new lines. That order must hold, since the comparison
 * means nothing without the locks and the totals read what was just written. RatearQuantidade and
 * ConferirLotes work on memory alone, while TrocarItensCarga also locks stock and moves
 * reservations.
 */
#include "UnServicoDivergencias.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnControleTransacao.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QHash>
#include <QSet>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace tavoren {

namespace {

// Quantities are numeric(15,4): below this they are equal.
constexpr double kTolerancia = 0.00005;

double quatroCasas(double v)
{
    // Rounds to the four decimals the columns keep, halves away from zero: 1.23456 becomes 1.2346.
    // Keeps binary residue out of the values sent to the database.
    return std::round(v * 10000.0) / 10000.0;
}

QString quantidade(double v)
{
    // Shows up to four decimals and drops trailing zeros, so whole quantities appear without a
    // fraction.
    return FormatFloat(QStringLiteral("#,##0.####"), v);
}

// The orders locked in code order; the codes that still exist.
void travarPedidos(TDatabase& Banco, int Empresa, QList<int> Pedidos, int Carga = 0)
{
    // The inner query takes the locks ordered by code, which lets two stations with overlapping
    // orders wait for each other and not deadlock. With Carga 0 only the listed orders are locked;
    // otherwise all the company's orders on that load are held too.
    std::sort(Pedidos.begin(), Pedidos.end());
    ExecutarComando(Banco,
                    QStringLiteral("select 1 from (select pvcod from pv where pvempparcod = :0 and (pvcod = any(cast(:1 "
                                   "as integer[])) or (:2 <> 0 and pvcarcod = :3)) order by pvcod for update) t"),
                    QVariantList{Empresa, ListaInteiros(Pedidos), Carga, Carga});
}

QList<int> pedidosDe(const QList<TLinhaCarga>& Linhas)
{
    // Gives each order once, in the order of first appearance: lines of orders 12, 12 and 9 give
    // 12, 9.
    QList<int> r;
    for (const TLinhaCarga& l : Linhas)
        if (!r.contains(l.Pedido))
            r << l.Pedido;
    return r;
}

// Lines and lots whose load quantity differs from what the screen read, under the orders' locks: refused, naming each.
void conferirLidas(TDatabase& Banco, int Empresa, const QList<TLinhaCarga>& Linhas, const QList<TLoteCarga>& Lotes)
{
    // The lines travel as one JSON parameter, so a single statement checks them all whatever their
    // number.
    QList<QVariantMap> ls;
    for (const TLinhaCarga& l : Linhas)
        ls << QVariantMap{{"pv", l.Pedido}, {"pro", l.Produto}, {"uve", l.Embalagem}, {"lida", l.Lida}};
    // The left join keeps lines whose item has vanished, which then show a null key. The database
    // returns only the lines in disagreement, so an empty result means that nothing changed.
    TQuery q(QStringLiteral(
        "select l.pv, l.pro, coalesce(prodes, ''), coalesce(pviqtdeatecar, 0), pvipvcod is null from "
        "jsonb_to_recordset(cast(:0 as jsonb)) as l(pv integer, pro integer, uve integer, lida numeric) left join pvi "
        "on pvipvcod = l.pv and pvipvempparcod = :1 and pviprocod = l.pro and pviuvecod = l.uve left join pro on "
        "procod = l.pro where pvipvcod is null or abs(coalesce(pviqtdeatecar, 0) - l.lida) >= 0.00005 order by l.pv, "
        "l.pro"));
    q.SetDatabase(&Banco);
    q.Open(QVariantList{ListaRegistros(ls), Empresa});
    QStringList nomes;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString linha = QStringLiteral("Pedido %1, produto %2 - %3")
                                  .arg(q.Fields(0).AsInteger())
                                  .arg(q.Fields(1).AsInteger())
                                  .arg(q.Fields(2).AsString().trimmed());
        // The fifth column tells a deleted item from one with another quantity; for the latter the
        // current quantity is shown, so the user sees what the other station left.
        nomes << (q.Fields(4).AsBoolean() ? linha + QStringLiteral(": o item não existe mais.")
                                          : linha + QStringLiteral(": agora com ") + quantidade(q.Fields(3).AsFloat())
                                                + QStringLiteral(" no carregamento."));
    }
    QList<QVariantMap> lts;
    for (const TLoteCarga& l : Lotes)
        lts << QVariantMap{{"pv", l.Pedido}, {"pro", l.Produto}, {"uve", l.Embalagem}, {"lote", l.Lote}, {"lida", l.Lida}};
    // Skipped when the caller has no lots, as in ConfirmarSeparacaoPedido.
    if (!lts.isEmpty()) {
        TQuery r(QStringLiteral(
            "select l.pv, l.pro, l.lote from jsonb_to_recordset(cast(:0 as jsonb)) as l(pv integer, pro integer, uve "
            "integer, lote integer, lida numeric) left join pvilote on pvilotepvipvcod = l.pv and pvilotepvempparcod = "
            ":1 and pviloteprocod = l.pro and pviloteuvecod = l.uve and pvilotelotecod = l.lote where pvilotepvipvcod "
            "is null or abs(pviloteqtdeatecar - l.lida) >= 0.00005 order by l.pv, l.pro, l.lote"));
        r.SetDatabase(&Banco);
        r.Open(QVariantList{ListaRegistros(lts), Empresa});
        for (r.First(); !r.Eof(); r.Next())
            nomes << QStringLiteral("Pedido %1, produto %2, lote %3: alterado.")
                         .arg(r.Fields(0).AsInteger())
                         .arg(r.Fields(1).AsInteger())
                         .arg(r.Fields(2).AsInteger());
    }
    // Lines and lots are reported together. Throwing here, before any write of the callers, leaves
    // the orders as they were.
    if (!nomes.isEmpty())
        throw ELinhasAlteradas(
            (QStringLiteral("Itens alterados por outra estação desde que foram lidos; leia-os novamente:\r\n")
             + nomes.join(QStringLiteral("\r\n")))
                .toStdString());
}

// The lines' load quantities written by their whole key; with `ComAcao` also value, user, time and action text.
void gravarLinhas(TDatabase& Banco, int Empresa, const QList<TLinhaCarga>& Linhas, int Usuario, bool ComValor,
                  bool ComAcao)
{
    // Lines that did not change are left out, so their user, time and action text stay as they
    // were. A change from 10 to 10.00003 is under the tolerance and is not written.
    QList<QVariantMap> ls;
    for (const TLinhaCarga& l : Linhas)
        if (std::abs(l.Nova - l.Lida) >= kTolerancia)
            ls << QVariantMap{{"pv", l.Pedido}, {"pro", l.Produto}, {"uve", l.Embalagem}, {"nova", quatroCasas(l.Nova)}};
    if (ls.isEmpty())
        return;
    // The flags are bound as parameters of one fixed statement: when a flag is false, its case
    // writes the column's own value back. With ComValor, a new quantity of 3 at a price of 2.5
    // stores a line total of 7.5.
    ExecutarComando(
        Banco,
        QStringLiteral("update pvi set pviqtdeatecar = l.nova, pvivltotal = case when :0 then round(l.nova * "
                       "coalesce(pvivlven, 0), 4) else pvivltotal end, pvialtusuparcod = case when :1 then :2 else "
                       "pvialtusuparcod end, pvialthorario = case when :3 then localtimestamp(0) else pvialthorario end, "
                       "pviacao = case when :4 then 'ALTERADO PELO LANCAMENTO DE DIVERGENCIAS' else pviacao end from "
                       "jsonb_to_recordset(cast(:5 as jsonb)) as l(pv integer, pro integer, uve integer, nova numeric) "
                       "where pvipvcod = l.pv and pvipvempparcod = :6 and pviprocod = l.pro and pviuvecod = l.uve"),
        QVariantList{ComValor, ComAcao, Usuario, ComAcao, ComAcao, ListaRegistros(ls), Empresa});
}

void gravarLotes(TDatabase& Banco, int Empresa, const QList<TLoteCarga>& Lotes, int Usuario)
{
    // Same filter as for the lines, with the lot added to the key; here user and time are stamped
    // on every lot written.
    QList<QVariantMap> ls;
    for (const TLoteCarga& l : Lotes)
        if (std::abs(l.Nova - l.Lida) >= kTolerancia)
            ls << QVariantMap{{"pv", l.Pedido}, {"pro", l.Produto}, {"uve", l.Embalagem}, {"lote", l.Lote},
                              {"nova", quatroCasas(l.Nova)}};
    if (ls.isEmpty())
        return;
    ExecutarComando(Banco,
                    QStringLiteral("update pvilote set pviloteqtdeatecar = l.nova, pvilotealtusuparcod = :0, "
                                   "pvilotealthorario = now() from jsonb_to_recordset(cast(:1 as jsonb)) as l(pv "
                                   "integer, pro integer, uve integer, lote integer, nova numeric) where pvilotepvipvcod "
                                   "= l.pv and pvilotepvempparcod = :2 and pviloteprocod = l.pro and pviloteuvecod = "
                                   "l.uve and pvilotelotecod = l.lote"),
                    QVariantList{Usuario, ListaRegistros(ls), Empresa});
}

QString numero2(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v);
}

} // namespace

void RatearQuantidade(QList<TItemRateio>& Itens, double Q)
{
    double A = 0;
    for (const TItemRateio& i : Itens)
        A += i.Atendida;
    // With nothing served there is no proportion to follow and the division below would be by
    // zero; Carregada stays as the caller left it.
    if (A <= 0)
        return;
    // Negative when less was loaded than served, so each line's share is then a reduction.
    const double D = Q - A;
    double S = 0;
    for (TItemRateio& i : Itens) {
        // Truncated toward zero; the nudge keeps a share such as -2.9999999 of a binary fraction whole.
        const double v = i.Atendida / A * D;
        // Truncation takes off at most the exact share, so what remains is settled by the steps
        // below and not by rounding each line on its own.
        i.Carregada = i.Atendida + std::trunc(v + (v < 0 ? -1e-9 : 1e-9));
        S += i.Carregada;
    }
    if (Q > S) {
        double R = Q - S;
        // Whole units while some line has room for one; a pass that places none ends them.
        for (bool colocou = true; R >= 1 - kTolerancia && colocou;) {
            colocou = false;
            for (TItemRateio& i : Itens) {
                if (R < 1 - kTolerancia)
                    break;
                if (i.Carregada + 1 <= i.Atendida + kTolerancia) {
                    i.Carregada += 1;
                    R -= 1;
                    colocou = true;
                }
            }
        }
        for (TItemRateio& i : Itens) {
            const double parte = std::min(R, i.Atendida - i.Carregada);
            if (R < kTolerancia)
                break;
            if (parte > 0) {
                i.Carregada += parte;
                R -= parte;
            }
        }
    } else {
        // What is still to be taken off. When the truncated shares already meet Q, this is 0 and
        // both loops below do nothing.
        double R = S - Q;
        // One unit per line and pass, from the first line on, so the cut is spread and does not
        // empty a single line. The flag ends the loop when no line holds a whole unit: two lines
        // of 0.5 with Q 0 leave R at 1 and would otherwise loop forever.
        for (bool tirou = true; R >= 1 - kTolerancia && tirou;) {
            tirou = false;
            for (TItemRateio& i : Itens) {
                if (R < 1 - kTolerancia)
                    break;
                if (i.Carregada >= 1 - kTolerancia) {
                    i.Carregada -= 1;
                    R -= 1;
                    tirou = true;
                }
            }
        }
        for (TItemRateio& i : Itens) {
            if (R < kTolerancia)
                break;
            const double parte = std::min(R, i.Carregada);
            if (parte > 0) {
                i.Carregada -= parte;
                R -= parte;
            }
        }
    }
    // Clears the residue of the repeated subtractions and keeps a tiny negative from being stored
    // as a quantity.
    for (TItemRateio& i : Itens)
        i.Carregada = std::max(0.0, quatroCasas(i.Carregada));
}

// Returns one block of text for each line whose lots do not add up to its new quantity, and an
// empty text when all agree. A line of 10 with lots of 6 and 3 is reported with 10 against 9.
QString ConferirLotes(const QList<TLinhaCarga>& Linhas, const QList<TLoteCarga>& Lotes)
{
    QString r;
    for (const TLinhaCarga& l : Linhas) {
        bool tem = false;
        double soma = 0;
        for (const TLoteCarga& lt : Lotes)
            if (lt.Pedido == l.Pedido && lt.Produto == l.Produto && lt.Embalagem == l.Embalagem) {
                // Separates a line without lots, which is accepted, from one whose lots add up to
                // 0, which must still match its quantity.
                tem = true;
                soma += lt.Nova;
            }
        if (tem && std::abs(soma - l.Nova) >= kTolerancia)
            r += QStringLiteral("\r\nProduto :") + l.Descricao + QStringLiteral("\r\nQtde    :") + numero2(l.Nova)
                 + QStringLiteral("\r\nLotes   :") + numero2(soma);
    }
    return r;
}

QList<int> GravarDivergenciasCarga(int Empresa, int Carga, const QList<TLinhaCarga>& Linhas,
                                   const QList<TLoteCarga>& Lotes, const QList<int>& Produtos, int Usuario,
                                   TDatabase& Banco)
{
    // Needs no database, so a disagreement between lines and lots is refused before any lock is
    // taken.
    if (const QString lotes = ConferirLotes(Linhas, Lotes); !lotes.isEmpty())
        throw EDivergencia(lotes.toStdString());
    return TControleTransacao::Executar(Banco, [&] {
        // The load's other orders are locked along with those of the lines, because the updates
        // further down reach every order on the load and not just the edited ones.
        travarPedidos(Banco, Empresa, pedidosDe(Linhas), Carga);
        conferirLidas(Banco, Empresa, Linhas, Lotes);
        // Must come before the totals and the removal below, which both read the quantities
        // written here.
        gravarLinhas(Banco, Empresa, Linhas, Usuario, true, true);
        gravarLotes(Banco, Empresa, Lotes, Usuario);
        // Only orders of this load that contain one of the given products are totalled again. The
        // sum multiplies price by load quantity afresh and does not rely on the stored line
        // totals.
        if (!Produtos.isEmpty())
            ExecutarComando(Banco,
                            QStringLiteral("update pv set pvvltotalatecar = (select coalesce(sum(pvivlven * "
                                           "pviqtdeatecar), 0) from pvi where pvipvcod = pvcod and pvipvempparcod = "
                                           "pvempparcod) where pvcarcod = :0 and pvempparcod = :1 and exists (select 1 "
                                           "from pvi where pvipvcod = pvcod and pvipvempparcod = pvempparcod and "
                                           "pviprocod = any(cast(:2 as integer[])))"),
                            QVariantList{Carga, Empresa, ListaInteiros(Produtos)});
        // An order left with nothing to load goes off the load and back to "AP", keeping the
        // load's code in pvcarcodorig and a note in pvobsmapa. An order without items sums to 0
        // and is treated the same. Orders in the listed statuses stay, even with nothing left to
        // load.
        TQuery q(QStringLiteral(
            "update pv set pvsta = 'AP', pvcarcodorig = :0, pvcarcod = 0, pvobsmapa = coalesce(pvobsmapa, '') || '- "
            "Pedido removido automaticamente do carregamento  pela rotina de lançamento de divergência.' where "
            "pvcarcod = :1 and pvempparcod = :2 and pvsta not in ('AP', 'EX', 'FT', 'FN') and (select "
            "coalesce(sum(coalesce(pviqtdeatecar, 0)), 0) from pvi where pvipvcod = pvcod and pvipvempparcod = "
            "pvempparcod) <= 0 returning pvcod"));
        q.SetDatabase(&Banco);
        q.Open(QVariantList{Carga, Carga, Empresa});
        QList<int> retirados;
        for (q.First(); !q.Eof(); q.Next())
            retirados << q.Fields(0).AsInteger();
        // RETURNING promises no order, so the codes are sorted before they go to the caller.
        std::sort(retirados.begin(), retirados.end());
        return retirados;
    });
}

// The counterpart of GravarDivergenciasCarga for a single order: same checks and writes, but it
// locks only this order, leaves it on its load even when nothing remains, and does not stamp the
// lines with user, time and action text.
void GravarDivergenciasPedido(int Empresa, int Pedido, const QList<TLinhaCarga>& Linhas,
                              const QList<TLoteCarga>& Lotes, int Usuario, TDatabase& Banco)
{
    if (const QString lotes = ConferirLotes(Linhas, Lotes); !lotes.isEmpty())
        throw EDivergencia(lotes.toStdString());
    TControleTransacao::Executar(Banco, [&] {
        travarPedidos(Banco, Empresa, {Pedido});
        conferirLidas(Banco, Empresa, Linhas, Lotes);
        // The value flag must be true here, because the order's total below adds up the stored
        // line totals, which would otherwise still reflect the former quantities.
        gravarLinhas(Banco, Empresa, Linhas, Usuario, true, false);
        gravarLotes(Banco, Empresa, Lotes, Usuario);
        ExecutarComando(Banco,
                        QStringLiteral("update pv set pvvltotalatecar = ( Select Sum(pvivltotal) from pvi where "
                                       "pvipvcod = pvcod and pvipvempparcod = pvempparcod ) where pvcod = :0 and "
                                       "pvempparcod = :1 "),
                        QVariantList{Pedido, Empresa});
    });
}

// Closes the separation of an order: stores the separated quantities and moves the order from "MP"
// to "MT". Lots are neither compared nor written here.
void ConfirmarSeparacaoPedido(int Empresa, int Pedido, const QList<TLinhaCarga>& Linhas, int Usuario,
                              TDatabase& Banco)
{
    TControleTransacao::Executar(Banco, [&] {
        travarPedidos(Banco, Empresa, {Pedido});
        // Read again under the order's lock. If two stations confirm the same order, the second
        // waits, then finds "MT" and is refused, so the quantities are not written twice.
        if (AbrirConsultaValor(Banco, QStringLiteral("select trim(pvsta) from pv where pvcod = :0 and pvempparcod = :1"),
                               QVariantList{Pedido, Empresa})
                .toString()
            != QLatin1String("MP"))
            throw EDivergencia(QStringLiteral("O pedido %1 não está mais em separação.").arg(Pedido).toStdString());
        conferirLidas(Banco, Empresa, Linhas, {});
        // Both flags are false, so only the quantity changes on the lines.
        gravarLinhas(Banco, Empresa, Linhas, Usuario, false, false);
        // Runs after the lines are written because it sums their new quantities. It fills
        // pvvtatecar from pvivvate, a different column and price from those the divergence
        // functions total.
        ExecutarComando(Banco,
                        QStringLiteral("update pv set pvusuparcod=:0, pvhorarioacao=:1, pvsta='MT', pvvtatecar = ( "
                                       "select sum(pvivvate * pviqtdeatecar) from pvi where pvipvcod = pvcod and "
                                       "pvipvempparcod = pvempparcod ) where pvcod = :2 and pvempparcod = :3 "),
                        QVariantList{Usuario, ObterDataHoraServidor(Banco), Pedido, Empresa});
    });
}

// Tells how many whole packages the free stock can fill. With 100 in stock, 30 reserved, 5 blocked
// and a multiplier of 12, the 65 free units give 5. No lock is taken, so the figure can be
// outdated by the time of a save; TrocarItensCarga reads the stock again under its locks.
double EstoqueLivreEmbalagem(TDatabase& Banco, int Empresa, int Produto, double Multiplicador)
{
    // A multiplier of 0 would divide by zero in the query, so such a package counts as having
    // nothing free.
    if (Multiplicador <= 0)
        return 0;
    const double livre =
        AbrirConsultaValor(Banco,
                           QStringLiteral("select coalesce(trunc((estqtde - estqtderes - estqtdebloq - estqtdepend - "
                                          "estqtdediverg) / cast(:0 as numeric)), 0) from est where estprocod = :1 and "
                                          "estempparcod = :2"),
                           QVariantList{Multiplicador, Produto, Empresa})
            .toDouble();
    // Reservations and blocks may exceed the stock; the caller then gets 0 and not a negative
    // count. A product without a stock row also gives 0.
    return std::max(0.0, livre);
}

void TrocarItensCarga(int Empresa, int Carga, const QList<TSubstituto>& Substitutos, int Usuario, TDatabase& Banco)
{
    TControleTransacao::Executar(Banco, [&] {
        // Distinct orders and products, gathered first so that all the locks can be taken before
        // anything is judged or written.
        QList<int> pedidos, produtos;
        for (const TSubstituto& s : Substitutos) {
            if (!pedidos.contains(s.Pedido))
                pedidos << s.Pedido;
            if (!produtos.contains(s.Produto))
                produtos << s.Produto;
        }
        // Orders are locked before stock rows; other code that needs both must keep this sequence
        // to avoid a deadlock.
        travarPedidos(Banco, Empresa, pedidos);
        // The load qualifies only with a "MP" row in cars, no "FT" row there, and a status other
        // than "EX". Any failed condition returns no row, and the empty text is refused below.
        const QString status =
            AbrirConsultaValor(Banco, QStringLiteral("select trim(carsta) from car where carcod = :0 and carsta <> 'EX' "
                                                     "and exists (select 1 from cars where carscarcod = carcod and "
                                                     "carscarempparcod = carempparcod and carscarsta = 'MP') and not "
                                                     "exists (select 1 from cars where carscarcod = carcod and "
                                                     "carscarempparcod = carempparcod and carscarsta = 'FT')"),
                               Carga)
                .toString();
        if (status.isEmpty())
            throw EDivergencia(
                QStringLiteral("O carregamento %1 não está mais disponível para troca de itens.").arg(Carga).toStdString());
        // The stock rows held in product order; what is free is read under their locks.
        TravarEstoqueProdutos(Banco, Empresa, produtos);
        QHash<int, double> pedidoBase; // base units asked per product
        struct TEmbalagem {
            double Mult = 1;
            QString Un, Des;
        };
        QHash<int, TEmbalagem> embalagens;
        for (const TSubstituto& s : Substitutos) {
            // Each package is read once and reused, both for the stock check here and for the new
            // lines later.
            if (!embalagens.contains(s.Embalagem)) {
                const QVariantList e = AbrirConsultaValor(Banco,
                                                          QStringLiteral("select coalesce(uvemult, 1), coalesce(uveun, "
                                                                         "''), coalesce(uvedes, '') from uve where uvecod "
                                                                         "= :0 and uveprocod = :1"),
                                                          QVariantList{s.Embalagem, s.Produto})
                                           .toList();
                // A package that is not found, or whose multiplier is not positive, counts as 1,
                // so its quantity is taken as base units.
                embalagens.insert(s.Embalagem, {e.value(0).toDouble() > 0 ? e.value(0).toDouble() : 1,
                                                e.value(1).toString(), e.value(2).toString()});
            }
            // Demand is added up per product over all orders and packages, since they draw on the
            // same stock: 2 boxes of 12 and 5 single units ask for 29. The rounding matches the
            // one used when the lines are written.
            pedidoBase[s.Produto] += std::round(s.Quantidade) * embalagens.value(s.Embalagem).Mult;
        }
        // All products pass this check before the first write. Judging the sum matters: with 30
        // free, two requests of 20 would each pass alone, but their 40 together is refused.
        for (int p : produtos) {
            const double livre = std::max(
                0.0, AbrirConsultaValor(Banco,
                                        QStringLiteral("select coalesce((select estqtde - estqtderes - estqtdebloq - "
                                                       "estqtdepend - estqtdediverg from est where estprocod = :0 and "
                                                       "estempparcod = :1), 0)"),
                                        QVariantList{p, Empresa})
                         .toDouble());
            // The tolerance lets a request for exactly the free quantity through despite binary
            // residue.
            if (pedidoBase.value(p) > livre + kTolerancia)
                throw EDivergencia(QStringLiteral("Estoque insuficiente do produto %1: disponível %2, pedido %3.")
                                       .arg(p)
                                       .arg(quantidade(livre), quantidade(pedidoBase.value(p)))
                                       .toStdString());
        }
        const QDateTime agora = ObterDataHoraServidor(Banco);
        // Orders already handled in this call, so one with several substitutes goes through the
        // history step once.
        QSet<int> marcados;
        for (const TSubstituto& s : Substitutos) {
            const double qtde = std::round(s.Quantidade);
            // Quantities are whole packages; 0.4 rounds to 0 and the substitute is skipped without
            // a history row, a line or a reservation.
            if (qtde <= 0)
                continue;
            const TEmbalagem emb = embalagens.value(s.Embalagem);
            if (!marcados.contains(s.Pedido)) {
                marcados.insert(s.Pedido);
                // Looks in the stored history as well, so an order swapped in an earlier call does
                // not get a second "TROCADO" row.
                if (!ExisteRegistro(Banco,
                                    QStringLiteral("select 1 from pvs where pvspvcod = :0 and pvspvempparcod = :1 and "
                                                   "pvsobs = 'TROCADO'"),
                                    QVariantList{s.Pedido, Empresa})) {
                    // The latest history row says which status is in force, with pvscod deciding
                    // between rows of the same time. An order with no history falls back to the
                    // status on the order itself.
                    const QString st =
                        AbrirConsultaValor(Banco,
                                           QStringLiteral("select pvspvsta from pvs where pvspvcod =:0 and "
                                                          "pvspvempparcod = :1 order by pvsdhi desc, pvscod desc limit 1"),
                                           QVariantList{s.Pedido, Empresa})
                            .toString();
                    const QString atual = st.isEmpty() ? AbrirConsultaValor(Banco,
                                                                            QStringLiteral("select pvsta from pv where "
                                                                                           "pvcod = :0 and pvempparcod "
                                                                                           "= :1"),
                                                                            QVariantList{s.Pedido, Empresa})
                                                             .toString()
                                                       : st;
                    // Ends the current row before the new one is inserted. The sequence matters,
                    // as both carry the same status: the other way round, this update would match
                    // the new row and end it at once.
                    ExecutarComando(Banco,
                                    QStringLiteral("update pvs set pvsdhf = :0 where pvspvcod = :1 and pvspvempparcod = "
                                                   ":2 and pvspvsta = :3"),
                                    QVariantList{agora, s.Pedido, Empresa, atual});
                    // The status is repeated unchanged; the row exists to mark the swap, and takes
                    // pvtccod and pvppcod from the order as it is now.
                    ExecutarComando(Banco,
                                    QStringLiteral("insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, "
                                                   "pvsdhi, pvsobs, pvspvtccod, pvspvppcod) select :0, pvcod, :1, :2, "
                                                   ":3, 'TROCADO', pvtccod, pvppcod from pv where pvcod = :4 and "
                                                   "pvempparcod = :5"),
                                    QVariantList{Empresa, Usuario, atual, agora, s.Pedido, Empresa});
                }
            }
            // The line is looked up by order, product and segment, not by package. A line inserted
            // by an earlier substitute in this same loop is found too, so the second one adds to
            // it and makes no duplicate.
            const bool existe = ExisteRegistro(Banco,
                                               QStringLiteral("select 1 from pvi where pvipvcod = :0 and "
                                                              "pvipvempparcod = :1 and pviprocod = :2 and "
                                                              "pviuvessegcod = :3"),
                                               QVariantList{s.Pedido, Empresa, s.Produto, s.Segmento});
            if (existe) {
                // The quantity is added in all four columns: a line with 4 in each that receives 3
                // ends with 7 in each.
                ExecutarComando(Banco,
                                QStringLiteral("update pvi set pviqtde=pviqtde+:0,pviqtdeate=pviqtdeate+:1,"
                                               "pviqtdeatecar=pviqtdeatecar+:2,pviqtdest = pviqtdest +:3 where "
                                               "pvipvcod =:4 and pvipvempparcod = :5 and pviprocod =:6 and "
                                               "pviuvessegcod =:7 "),
                                QVariantList{qtde, qtde, qtde, qtde, s.Pedido, Empresa, s.Produto, s.Segmento});
            } else {
                // The new line copies prices, costs and commissions of the line it replaces.
                const int inseridas =
                    AbrirConsultaValor(
                        Banco,
                        QStringLiteral(
                            "with n as (insert into pvi (pvipvempparcod, pvipvcod, pviseq, pviprocod, pviuvecod, "
                            "pviuvessegcod, pviuvedes, pviuveun, pviuvemult, pviqtde, pviqtdeate, pviqtdeatecar, pvivv, "
                            "pvivvate, pvivltotal, pvivcre, pvivcfi, pvivcme, pvivcmf, pvivccb, pviavperccom, pviavvcom, "
                            "pviestperccom, pviestvcom, pviforperccom, pviforvcom, pvicrceperccom, pvicrcepercdesc, "
                            "pvicrcepercded, pvivtab, pvi_qtde_bon, pvi_val_vendido, pvi_cesta_id, pvicrtcperccom, "
                            "pvicrtcpercdesc, pvicrtcpercded, pviqtdeatecar_backup, pviprocodst, pviuvessegcodst, "
                            "pviqtdest, pvicadusuparcod, pvicadhorario, pviacao) select o.pvipvempparcod, "
                            "o.pvipvcod, (select coalesce(max(pviseq), 0) + 1 from pvi m where m.pvipvcod = "
                            "o.pvipvcod and m.pvipvempparcod = o.pvipvempparcod), :0, :1, :2, :3, :4, :5, :6, :7, :8, "
                            "o.pvivv, o.pvivvate, round(:9 * coalesce(o.pvivv, 0), 4), o.pvivcre, o.pvivcfi, "
                            "o.pvivcme, o.pvivcmf, o.pvivccb, o.pviavperccom, o.pviavvcom, o.pviestperccom, "
                            "o.pviestvcom, o.pviforperccom, o.pviforvcom, o.pvicrceperccom, o.pvicrcepercdesc, "
                            "o.pvicrcepercded, o.pvivtab, o.pvi_qtde_bon, o.pvi_val_vendido, o.pvi_cesta_id, "
                            "o.pvicrtcperccom, o.pvicrtcpercdesc, o.pvicrtcpercded, o.pviqtdeatecar_backup, "
                            "o.pviprocod, o.pviuvessegcod, o.pviqtde, :10, :11, 'TROCA DE ITENS DO CARREGAMENTO' "
                            "from pvi o where o.pvipvcod = :12 and o.pvipvempparcod = :13 and o.pviprocod = :14 and "
                            "o.pviuvessegcod = :15 order by o.pviseq limit 1 returning 1) select count(*) from n"),
                        QVariantList{s.Produto, s.Embalagem, s.Segmento, emb.Des, emb.Un, emb.Mult, qtde, qtde, qtde, qtde, Usuario,
                                     agora, s.Pedido, Empresa, s.ProdutoSubstituido, s.SegmentoSubstituido})
                        .toInt();
                // The insert selects from the replaced line, so if that is gone it inserts nothing
                // and the count is 0. Otherwise one line is added, numbered one above the order's
                // highest pviseq, with the replaced product, segment and quantity kept in its "st"
                // columns. Throwing undoes the substitutes already applied.
                if (inseridas == 0)
                    throw EDivergencia(QStringLiteral("O item %1 do pedido %2 não existe mais.")
                                           .arg(s.ProdutoSubstituido)
                                           .arg(s.Pedido)
                                           .toStdString());
            }
            // Reservations are kept in base units, so 3 boxes of 12 reserve 36. Done in the same
            // transaction as the line, so neither remains without the other.
            MoverReserva(Banco, Empresa, s.Produto, qtde * emb.Mult, QStringLiteral("formtrocaitem"),
                         QStringLiteral("TROCA DE ITENS DO CARREGAMENTO %1").arg(Carga), s.Pedido, Usuario);
        }
        // Placed after the loop so that it runs once, when all the lines are in place. It covers
        // every order of the load, including those that received no substitute.
        ExecutarComando(Banco,
                        QStringLiteral("update pv set pvvtatecar = (Select Sum(pvivvate * pviqtdeatecar) from pvi where "
                                       "pvipvcod = pvcod and pvipvempparcod = pvempparcod) where pvcarcod = :0 and "
                                       "pvempparcod = :1"),
                        QVariantList{Carga, Empresa});
    });
}

} // namespace tavoren
