/*
 * Carries an order through its save, and holds the statements on orders and the cent arithmetic
 * that other screens share. Bloquear comes first: it locks the order and fills the status, the
 * client, the captured reservation and the earlier attended quantities that the other steps of
 * TGravacaoPedido read. AtenderItens then decides and stores what each line gets, VerificarCredito
 * judges the totals this produced, and AtualizarReserva moves the reservation from the captured
 * state to the stored one. A step refuses by throwing EGravacaoPedido after rows may already have
 * been written, so the caller must run them in one transaction and roll back. Most of the
 * arithmetic on order values is left to the server, in numeric.
 */
#include "UnGravacaoPedido.h"

#include "UnRegrasCredito.h"
#include "framework/data/ConversionError.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "sales/discounts/UnServicoAutorizacaoDesconto.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace tavoren {

namespace {

bool ehStatusC(const QString& s) { return s.trimmed() == QLatin1String("C"); }

// The order's lines by their key, in the order typed.
const char* const kSqlLinhas =
    "select pviseq, pviprocod, pviuvessegcod, pviuvecod, pvipvempparcod, pviqtde, pviqtdeate, pviuvemult, pvivv "
    "from pvi where pvipvempparcod = :0 and pvipvcod = :1 order by pviseq";

// The same with the lines set apart during an alteration (SepararItemPedido), marked; named markers, bound once.
const char* const kSqlLinhasComSeparadas =
    "select pviseq, pviprocod, pviuvessegcod, pviuvecod, pvipvempparcod, pviqtde, pviqtdeate, pviuvemult, pvivv, "
    "false as separada from pvi where pvipvempparcod = :emp and pvipvcod = :ped union all select l.pviseq, l.pviprocod, "
    "l.pviuvessegcod, l.pviuvecod, l.pvipvempparcod, l.pviqtde, l.pviqtdeate, l.pviuvemult, l.pvivv, true from pvir "
    "cross join jsonb_populate_record(null::pvi, pvirlinha) l where pvirempparcod = :emp and pvirpvcod = :ped "
    "order by 1";

// The lines with what attending each reads (TGravacaoPedido::AtenderItens): free stock in the line's packaging (sale
// and accounting), the packaging's sales restriction and the client's purchases of it in the restriction's days;
// named markers, bound once in the order they first appear (:emp, :cli, :ped).
const char* const kSqlAtendimento =
    "select i.pviseq, i.pviprocod, i.pviuvessegcod, i.pviuvecod, i.pviqtde, "
    "trunc((e.estqtde-e.estqtderes-e.estqtdebloq-e.estqtdepend-e.estqtdediverg)/m.m) as livre, "
    "trunc(coalesce(e.estqtdecont,0)/m.m) as livre_contabil, r.restrito is not null as restrito, "
    "coalesce(r.maximo,0) as maximo, coalesce(r.dias,0) as dias, c.comprado, c.desde "
    "from pvi i "
    "cross join lateral (select case when coalesce(i.pviuvemult,0) > 0 then i.pviuvemult else 1 end as m) m "
    "left join est e on e.estempparcod = :emp and e.estprocod = i.pviprocod "
    "left join lateral (select 1 as restrito, coalesce(restrvendaqtde,0) as maximo, coalesce(restrvendadias,0) as "
    "dias from restrvenda where restrvendaempparcod = :emp and restrvendaprocod = i.pviprocod and restrvendauvecod is "
    "not distinct from i.pviuvecod limit 1) r on true "
    "left join lateral (select coalesce(sum(coalesce(p.pviqtde,0)),0) as comprado, "
    "coalesce((current_date - min(pvcadhorario)::date),0) as desde from pvi p join pv on pvcod = p.pvipvcod and "
    "pvempparcod = p.pvipvempparcod where r.maximo > 0 and pvsta not in ('EX','AP') and pvempparcod = :emp and "
    "p.pviprocod = i.pviprocod and p.pviuvecod is not distinct from i.pviuvecod and pvcadhorario::date between "
    "current_date - r.dias and current_date and pvcliparcod = :cli) c on true "
    "where i.pvipvempparcod = :emp and i.pvipvcod = :ped order by i.pviseq";

// Fixed kinds of the program, never typed: quoted into an "in" list.
QString listaTipos(const QStringList& Tipos)
{
    // Each kind is copied, stripped of quotes and wrapped in them: A and B give ('A','B').
    QStringList q;
    for (QString t : Tipos)
        q << QLatin1Char('\'') + t.remove(QLatin1Char('\'')) + QLatin1Char('\'');
    // "in ()" is a syntax error in SQL, so an empty list still needs one element.
    if (q.isEmpty())
        q << QStringLiteral("''");
    return QLatin1Char('(') + q.join(QLatin1Char(',')) + QLatin1Char(')');
}

} // namespace

TGravacaoPedido::TGravacaoPedido(int Pedido, int Empresa, const TOpcoesGravacaoPedido& Opcoes, TDatabase& Banco)
    : m_pedido(Pedido), m_empresa(Empresa), m_opcoes(Opcoes), m_banco(Banco)
{
}

// Needs a running transaction, since row locks last no longer than that. It locks the order, then
// the client, and refuses the save if either is gone or the status forbids it. After that it
// records how the order stood before this save: the reservation in m_reserva and the attended
// quantities in m_atendidoAntes.
void TGravacaoPedido::Bloquear()
{
    // The row stays locked to the commit: a second workstation re-reads the status only after this save ends.
    const QVariantList pv = AbrirConsultaValor(m_banco,
                                               QStringLiteral("select pvsta, coalesce(pvcliparcod,0), "
                                                              "coalesce((select opnfsta from opnf where opnfcod = "
                                                              "pvopnfcod),''), 1 from pv where pvcod = :0 and "
                                                              "pvempparcod = :1 for update"),
                                               QVariantList{m_pedido, m_empresa})
                                .toList();
    // The constant 1 selected as the fourth column tells a missing order from one whose columns
    // happen to be null or empty.
    if (pv.value(3).toInt() != 1)
        throw EGravacaoPedido("Este pedido não está mais disponível para alteração.");
    m_statusArmazenado = pv.value(0).toString().trimmed();
    m_cliente = pv.value(1).toInt();
    m_statusOperacao = pv.value(2).toString().trimmed();
    const bool mapeado = m_statusArmazenado == QLatin1String("MP") && !m_opcoes.AlterarMapeado;
    // A new order skips these tests. For an existing one, "EX" refuses, "MP" refuses unless the
    // options allow it, and "FT" refuses unless the screen already knew the order as "FT", which
    // means it was invoiced while being edited.
    if (!m_opcoes.Novo && (mapeado || m_statusArmazenado == QLatin1String("EX")
                           || (m_statusArmazenado == QLatin1String("FT") && m_opcoes.StatusLembrado.trimmed() != QLatin1String("FT"))))
        throw EGravacaoPedido("Este pedido não está mais disponível para alteração.");
    // An order is never left without its client: one removed while this save waited for it refuses the save.
    if (m_cliente > 0 && !BloquearCreditoCliente(m_cliente, m_banco))
        throw EGravacaoPedido("O cliente do pedido não está mais cadastrado.");

    // The lines set apart during the alteration still hold their reservation: kept with the stored lines', so that
    // AtualizarReserva frees it, and then deleted with their discount requests.
    TQuery pedido, itens;
    // Opened before anything of the order is changed, since these rows are the "before" side of
    // the reservation.
    abrirPedidoItens(pedido, itens, /*ComSeparadas*/ true);
    CapturarReservaPedido(m_reserva, pedido, itens, m_statusOperacao);
    m_atendidoAntes.clear();
    TServicoAutorizacaoDesconto descontos(m_banco);
    itens.VisitarRegistros([&](bool) {
        // Summed by product packaging, not by line: two lines of the same packaging with 3 and 5
        // attended give 8. The lines set apart count too.
        m_atendidoAntes[ChaveEmbalagemItem(itens)] += itens[u"pviqtdeate"].AsFloat();
        if (itens[u"separada"].AsBoolean())
            descontos.ExcluirSolicitacoesItem(m_pedido, itens[u"pviprocod"].AsInteger(), itens[u"pviseq"].AsInteger());
    });
    // Comes last, because the capture, the sums and the discount requests above all read these
    // rows.
    ExecutarComando(m_banco, QStringLiteral("delete from pvir where pvirempparcod = :0 and pvirpvcod = :1"),
                    QVariantList{m_empresa, m_pedido});
}

// Opens the pair that the reservation routines take: the order's status and company, and its
// lines. Both are read on this object's connection, so they show what the transaction has written
// so far.
void TGravacaoPedido::abrirPedidoItens(TQuery& Pedido, TQuery& Itens, bool ComSeparadas)
{
    Pedido.SetSQL(QStringLiteral("select pvsta, pvempparcod from pv where pvcod = :0 and pvempparcod = :1"));
    Pedido.SetDatabase(&m_banco);
    Pedido.Open(QVariantList{m_pedido, m_empresa});
    abrirItens(Itens, ComSeparadas);
}

void TGravacaoPedido::abrirItens(TQuery& Itens, bool ComSeparadas)
{
    Itens.SetSQL(QString::fromLatin1(ComSeparadas ? kSqlLinhasComSeparadas : kSqlLinhas));
    Itens.SetDatabase(&m_banco);
    Itens.Open(QVariantList{m_empresa, m_pedido});
}

// Decides the attended quantity of each line, stores them in one statement, recomputes the totals
// and then checks that the order has lines and a value. Returns true when a sales restriction
// applied to at least one line, so that the caller can tell the user. Bloquear must have run,
// since the client, the operation status and the earlier quantities come from it.
bool TGravacaoPedido::AtenderItens()
{
    const QString escolhido = m_opcoes.StatusEscolhido.trimmed();
    // Used in the last branch of the decision below: when stock is short, it says whether the line
    // is held back or attended in full.
    const bool trava = TravaEstoqueEmpresa(m_empresa, m_statusOperacao, m_banco);
    // When an order remembered as "AP" is saved with another status, its earlier attended
    // quantities do not count as already held, and each line has to be covered by the free stock.
    const bool ignorarAtendido =
        m_opcoes.StatusLembrado.trimmed() == QLatin1String("AP") && escolhido != QLatin1String("AP");

    TQuery itens;
    abrirItens(itens);
    // The stock rows are locked in product order before any is read, so two saves read free stock one after the
    // other and never wait on each other in a circle.
    QList<int> produtos;
    itens.VisitarRegistros([&](bool) { produtos << itens[u"pviprocod"].AsInteger(); });
    // Example: lines with products 7, 3 and 7 lock 3 and then 7. The sort also is what lets
    // std::unique drop the repeats, as it removes neighbours only.
    std::sort(produtos.begin(), produtos.end());
    produtos.erase(std::unique(produtos.begin(), produtos.end()), produtos.end());
    BloquearEstoqueProdutos(m_empresa, produtos, m_banco);

    // Each line with what attending it reads, in one statement under the stock lock: its free stock in its
    // packaging, its sales restriction and what the client bought of the packaging in the restriction's days, this
    // order as stored. Attending writes only pviqtdeate, which none of these reads.
    TQuery atender;
    atender.SetDatabase(&m_banco);
    atender.SetSQL(QString::fromLatin1(kSqlAtendimento));
    atender.Open(QVariantList{m_empresa, m_cliente, m_pedido});
    QList<int> sequencias;
    QList<double> atendidos;
    bool cortado = false;
    atender.VisitarRegistros([&](bool) {
        const double quantidade = atender[u"pviqtde"].AsFloat();
        // A "C" operation is attended from the accounting stock, the others from the sale stock.
        // Both arrive already divided by the line's multiplier and cut to whole packagings.
        const double disponivel =
            (ehStatusC(m_statusOperacao) ? atender[u"livre_contabil"] : atender[u"livre"]).AsFloat();
        const double jaAtendido = ignorarAtendido ? 0 : m_atendidoAntes.value(ChaveEmbalagemItem(atender), 0.0);

        // Example with 4 attended before. Asking 3 gives 3. Asking 10 with 6 free gives 10, since
        // the missing 6 are covered. With 5 free, partial attendance gives 4 + 5 = 9; without it,
        // the result is 4 when the company locks stock and 10 when it does not. A "C" operation
        // without partial attendance skips the second branch, and negative free stock skips the
        // partial one, so both reach the last.
        double atendido = jaAtendido;
        if (quantidade <= jaAtendido)
            atendido = quantidade;
        else if (quantidade - jaAtendido <= disponivel && (m_opcoes.AtenderParcial || !ehStatusC(m_statusOperacao)))
            atendido = quantidade;
        else if (m_opcoes.AtenderParcial && disponivel >= 0)
            atendido = jaAtendido + disponivel;
        else
            atendido = trava ? jaAtendido : quantidade;

        // A maximum of 0 counts as no restriction. The purchases include this order as stored, so
        // the excess is what has to come off: a maximum of 10 with 12 bought takes 2 from the
        // line, turning 8 attended into 6. The result stops at 0.
        if (atender[u"restrito"].AsBoolean() && atender[u"maximo"].AsFloat() > 0) {
            const double maximo = atender[u"maximo"].AsFloat();
            const double quantidadeComprada = atender[u"comprado"].AsFloat();
            if (atender[u"dias"].AsInteger() >= atender[u"desde"].AsInteger() && maximo <= quantidadeComprada) {
                atendido = qMax(atendido - (quantidadeComprada - maximo), 0.0);
                cortado = true;
            }
        }
        // Collected and written after the visit, in parallel lists that the update pairs by
        // position.
        sequencias << atender[u"pviseq"].AsInteger();
        atendidos << atendido;
    });
    // By each line's own key: another line of the same product keeps its quantities. The attended sale value is
    // what invoicing bills the loaded quantity at.
    if (!sequencias.isEmpty())
        ExecutarComando(m_banco,
                        QStringLiteral("update pvi set pviqtdeate = a.q, pviqtdeatecar = a.q, pvivltotal = a.q * "
                                       "coalesce(pvivv,0), pvivvate = coalesce(pvivv,0) from unnest(cast(:0 as "
                                       "integer[]), cast(:1 as numeric[])) a(seq, q) where pvipvempparcod = :2 and "
                                       "pvipvcod = :3 and pviseq = a.seq"),
                        QVariantList{ListaInteiros(sequencias), ListaNumeros(atendidos), m_empresa, m_pedido});

    // Must follow the update of the lines and precede the value check below, which reads pvvltotal
    // as stored here.
    RecalcularTotaisPedido(m_banco, m_empresa, m_pedido);
    // An order without lines comes this far with totals computed from nothing and is refused here.
    if (produtos.isEmpty())
        throw EGravacaoPedido("Um Pedido deve ter ao menos um Item lançado.");
    if (!ExisteRegistro(m_banco,
                        QStringLiteral("select 1 from pv where pvcod = :0 and pvempparcod = :1 and pvvltotal > 0"),
                        QVariantList{m_pedido, m_empresa}))
        throw EGravacaoPedido("O valor do pedido deve ser maior que zero.");
    return cortado;
}

// Compares the attended value without freight with the client's available credit and throws when
// it is exceeded. It reads the stored totals and status, so AtenderItens must have run before it.
void TGravacaoPedido::VerificarCredito()
{
    const QString escolhido = m_opcoes.StatusEscolhido.trimmed();
    // An order being saved as "AP", or with a status that reserves no stock, is not held against
    // the credit.
    if (escolhido == QLatin1String("AP") || !PedidoReservaEstoque(m_statusOperacao, escolhido))
        return;
    // Compared by the server in numeric, under the client's lock. An order on a price plan (pp, the retail order's)
    // and no payment plan takes the price plan's term. The available credit counts this order as it now
    // stands when it holds stock: that value is given back, or the order would be charged against itself.
    const QVariantList r =
        AbrirConsultaValor(m_banco,
                           QStringLiteral("select t.valor > t.disponivel, t.valor, t.disponivel, t.aplica from ("
                                          "select pvvltotalate - coalesce(pvvlfrete,0) as valor, "
                                          "f_calc_clilimdisp(pvempparcod, pvcliparcod) + case when pvsta in %1 then "
                                          "pvvltotalate else 0 end as disponivel, "
                                          "coalesce((select plpgpzmedio from plpg where plpgcod = pvplpgcod),"
                                          "(select pp_pz_medio from pp where ppcod = pvppcod),0) > 0 "
                                          "and coalesce((select trim(tctdoc) from tc where tccod = pvtccod),'') "
                                          "not in %2 as aplica from pv where pvcod = :0 and pvempparcod = :1) t")
                               .arg(SQLStatusReservaEstoque(), listaTipos(m_opcoes.TiposSemCredito)),
                           QVariantList{m_pedido, m_empresa})
            .toList();
    // Two conditions have to hold for a refusal: the check applies (an average term above 0 and a
    // document type outside TiposSemCredito) and the value is greater than what is available. An
    // equal value passes.
    if (!r.value(3).toBool() || !r.value(0).toBool())
        return;
    // Fixed to Brazilian formatting, so the message reads 1.234,50 whatever the workstation's
    // settings are.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    throw EGravacaoPedido(
        (QStringLiteral("Valor ultrapassa o limite de crédito disponível do cliente ou o cliente não possui nenhum "
                        "limite disponível.\r\nValor:  ")
         + br.toString(r.value(1).toDouble(), 'f', 2) + QStringLiteral("\r\nLimite: ")
         + br.toString(r.value(2).toDouble(), 'f', 2) + QStringLiteral("\r\n"))
            .toStdString());
}

// Opens the lines again to get the "after" side, with the quantities AtenderItens stored, and
// passes it along with the "before" side that Bloquear captured. Calling it before either of them
// would work from incomplete data.
void TGravacaoPedido::AtualizarReserva()
{
    TQuery pedido, itens;
    abrirPedidoItens(pedido, itens);
    AtualizarReservaEstoquePedido(m_reserva, pedido, itens, m_statusOperacao, m_statusOperacao, m_statusArmazenado,
                                  m_banco);
}

void TGravacaoPedido::RegistrarItensExcluidos(const TListaItensPedido& ItensCapturados)
{
    // A new order has no earlier lines, and an empty capture has nothing that could have been
    // removed.
    if (m_opcoes.Novo || ItensCapturados.Nos.isEmpty())
        return;
    TQuery itens;
    abrirItens(itens);
    // The qualification is needed: inside the class the plain name finds this method, which hides
    // the free function of the same name.
    tavoren::RegistrarItensExcluidos(ItensCapturados, itens, m_pedido, m_banco);
}

// An order without a representative is not touched. When the representative has no supervisor, or
// no rca row, the subquery yields null and the order's supervisor is cleared.
void AtribuirSupervisorPedido(TDatabase& Banco, int Pedido, int Empresa)
{
    ExecutarComando(Banco,
                    QStringLiteral("update pv set pvsupparcod = (select rcasupparcod from rca where rcaparcod = "
                                   "pvrcaparcod) where pvcod = :0 and pvempparcod = :1 and pvrcaparcod > 0"),
                    QVariantList{Pedido, Empresa});
}

// The spreading is done by the server function on the stored order, so lines and freight have to
// be written before this is called.
void RatearFretePedido(TDatabase& Banco, int Pedido)
{
    ExecutarComando(Banco, QStringLiteral("select f_ratear_frete_pedido(:0)"), Pedido);
}

// Stores the code as given, without comparing it with the present one; ExcluirPedido passes 0 when
// the client has no order left.
void GravarUltimoPedidoCliente(TDatabase& Banco, int Cliente, int Pedido)
{
    ExecutarComando(Banco, QStringLiteral("update cli set cliultpvcod = :0 where cliparcod = :1"),
                    QVariantList{Pedido, Cliente});
}

// Sets the mark and never clears it.
void MarcarBloqueioAutomaticoCliente(TDatabase& Banco, int Cliente)
{
    ExecutarComando(Banco, QStringLiteral("update cli set clibloqauto = 'S' where cliparcod = :0"), Cliente);
}

void GravarSituacaoPedido(TDatabase& Banco, int Pedido, int Empresa, const QString& Situacao)
{
    ExecutarComando(Banco, QStringLiteral("update pv set pvsit = :0 where pvcod = :1 and pvempparcod = :2"),
                    QVariantList{Situacao, Pedido, Empresa});
}

// The condition constant describes an order out of typing and is negated here. An order that does
// not exist gives false, the same answer as one that is no longer being typed.
bool PedidoEmDigitacao(int Pedido, int Empresa, TDatabase& Banco)
{
    return ExisteRegistro(Banco,
                          QStringLiteral("select 1 from pv where pvcod = :0 and pvempparcod = :1 and not (")
                              + QLatin1String(kPedidoForaDeDigitacao) + QLatin1Char(')'),
                          QVariantList{Pedido, Empresa});
}

// Rows that already have an end keep it, so calling this twice changes nothing the second time. In
// PostgreSQL now() is the start of the transaction, so everything stamped in one save carries the
// same time.
void FecharStatusAbertoPedido(TDatabase& Banco, int Empresa, int Pedido)
{
    ExecutarComando(Banco,
                    QStringLiteral("update pvs set pvsdhf = now() where pvspvempparcod = :0 and pvspvcod = :1 and "
                                   "pvsdhf is null"),
                    QVariantList{Empresa, Pedido});
}

// Returns the text to show when the order ends up blocked, empty otherwise. A block does not stop
// the save: it is stored and reported, not thrown.
QString TGravacaoPedido::AtualizarBloqueioESupervisor()
{
    // Placed before the company setting is tested, so the supervisor is assigned whether or not
    // the company asks for discount authorizations.
    AtribuirSupervisorPedido(m_banco, m_pedido, m_empresa);
    if (AbrirConsultaValor(m_banco, QStringLiteral("select confusasolicitautorizdesc from conf where confempparcod = :0"),
                           m_empresa)
            .toString()
            .trimmed()
        != QLatin1String("S"))
        return QString();
    const bool bloqueado = TServicoAutorizacaoDesconto(m_banco).ObterSituacaoAutorizacao(m_pedido) != 0;
    // Writes "N" as well as "S", so a block set by an earlier save is lifted once nothing is
    // pending.
    ExecutarComando(m_banco, QStringLiteral("update pv set pvbloq = :0 where pvcod = :1 and pvempparcod = :2"),
                    QVariantList{bloqueado ? QStringLiteral("S") : QStringLiteral("N"), m_pedido, m_empresa});
    return bloqueado ? QStringLiteral("Pedido bloqueado pois existem descontos especiais ainda não autorizados.")
                     : QString();
}

void RecalcularTotaisPedido(TDatabase& Banco, int Empresa, int Pedido)
{
    ExecutarComando(Banco,
                    QStringLiteral("update pv set "
                                   "pvvltotal = t.pedido + coalesce(pvvlfrete,0), "
                                   "pvvltotalate = t.atendido + coalesce(pvvlfrete,0), "
                                   "pvvltotalatecar = t.carga + coalesce(pvvlfrete,0) + coalesce(pvvlseguro,0), "
                                   "pvvt = t.pedido, pvvtate = t.atendido, pvvtatecar = t.carga "
                                   "from (select coalesce(sum(pviqtde*coalesce(pvivv,0)),0) as pedido, "
                                   "coalesce(sum(pviqtdeate*coalesce(pvivv,0)),0) as atendido, "
                                   "coalesce(sum(pviqtdeatecar*coalesce(pvivv,0)),0) as carga from pvi "
                                   "where pvipvempparcod = :0 and pvipvcod = :1) t "
                                   "where pvcod = :2 and pvempparcod = :3"),
                    QVariantList{Empresa, Pedido, Pedido, Empresa});
}

// Works on the ordered quantity and the stored sale value, so it has to run after prices change.
// The subquery finds the client's book and the order's terms, and the IPI index is taken from the
// price row of the line's packaging. A product without a matching row gets 0, not null. Example:
// 10 x 5.00 with an index of 0.10 gives an IPI of 5.00.
void AtualizarImpostosItensPedido(TDatabase& Banco, int Empresa, int Pedido)
{
    ExecutarComando(Banco,
                    QStringLiteral("update pvi set pvivlst = coalesce((select frrstvlst from f_retornar_st(pvipvempparcod, "
                                   "c.lp, pviprocod, pviqtde * pvivlven, pviqtde)), 0), pvivlipi = round(pviqtde * pvivlven "
                                   "* coalesce((select fprindiceipi from f_preco(c.lp, c.rca, c.cli, c.plpg, c.tc, "
                                   "pviprocod::text, null) where fprprocod = pviprocod and fprembcod = pviuvecod limit 1), "
                                   "0), 2) from (select f_livro_do_cliente(pvcliparcod, pvempparcod) as lp, pvrcaparcod as "
                                   "rca, pvcliparcod as cli, pvplpgcod as plpg, pvtccod as tc from pv where pvcod = :0 and "
                                   "pvempparcod = :1) c where pvipvempparcod = :2 and pvipvcod = :3"),
                    QVariantList{Pedido, Empresa, Empresa, Pedido});
}

// Spreads a discount over the lines in proportion to their table value, then makes the lines add
// up to the exact net value. The discount travels as text and is cast by the server, so it never
// passes through a binary floating-point number. The caller's transaction has to cover the
// statements, since each builds on the one before.
void AplicarDescontoCabecalho(int Pedido, int Empresa, const QString& Desconto, TDatabase& Banco)
{
    const QVariantList t = AbrirConsultaValor(Banco,
                                              QStringLiteral("select count(*), coalesce(sum(pviqtde*pvivltab),0) > "
                                                             "cast(:0 as numeric) from pvi where pvipvempparcod = :1 "
                                                             "and pvipvcod = :2"),
                                              QVariantList{Desconto, Empresa, Pedido})
                               .toList();
    // Tested first, because without lines the sum is 0 and the second message would mislead the
    // user.
    if (t.value(0).toInt() == 0)
        throw EGravacaoPedido("Não há nenhum valor a ser descontado");
    // The comparison is strict: a discount equal to the table sum is refused as well. For a
    // discount that is not negative it also guarantees a sum above 0 for the division that
    // follows.
    if (!t.value(1).toBool())
        throw EGravacaoPedido("Só é possível conceder um desconto menor que o valor do pedido");
    // Rate = discount / table value; every line at its table value less the rate.
    ExecutarComando(Banco,
                    QStringLiteral("update pvi set pvivlven = round(pvivltab - pvivltab * d.taxa, 4), pvivltotal = pviqtde * "
                                   "round(pvivltab - pvivltab * d.taxa, 4) from (select cast(:0 as numeric) / "
                                   "sum(pviqtde*pvivltab) as taxa from pvi where pvipvempparcod = :1 and pvipvcod = :2) d "
                                   "where pvipvempparcod = :3 and pvipvcod = :4"),
                    QVariantList{Desconto, Empresa, Pedido, Empresa, Pedido});
    // Each line's tax-substitution and IPI values follow its new sale value (the book, the IPI index of the price
    // row); the first line's rounding below leaves them as computed here.
    AtualizarImpostosItensPedido(Banco, Empresa, Pedido);
    // What the lines miss of the net value goes to the first line. The sale values keep the column's four places, so
    // that a save recomputing each total as quantity times sale value finds the same sum.
    ExecutarComando(Banco,
                    QStringLiteral("update pvi set pvivlven = round(pvivlven + (r.liquido - r.soma) / pviqtde, 4), pvivltotal = "
                                   "pviqtde * round(pvivlven + (r.liquido - r.soma) / pviqtde, 4) from (select sum(pviqtde*pvivltab) - cast(:0 as "
                                   "numeric) as liquido, sum(pvivltotal) as soma, min(pviseq) as primeira from pvi where "
                                   "pvipvempparcod = :1 and pvipvcod = :2) r where pvipvempparcod = :3 and pvipvcod = :4 "
                                   "and pviseq = r.primeira and r.liquido <> r.soma and pviqtde <> 0"),
                    QVariantList{Desconto, Empresa, Pedido, Empresa, Pedido});
    // The three totals receive the same figure, freight plus the table sum less the discount. The
    // net value is computed from the table values again, not from the rounded lines. In an example
    // of 1 and 2 units at 10.00 with 1.00 off, the rate gives 9.6667 per unit and 29.0001 in all;
    // the step above lowers the first line to 9.6666, and the header gets 29.00 plus freight.
    ExecutarComando(Banco,
                    QStringLiteral("update pv set pvvldesc = cast(:0 as numeric), pvvltotal = coalesce(pvvlfrete,0) + "
                                   "l.liquido, pvvltotalate = coalesce(pvvlfrete,0) + l.liquido, pvvltotalatecar = "
                                   "coalesce(pvvlfrete,0) + l.liquido from (select sum(pviqtde*pvivltab) - cast(:1 as "
                                   "numeric) as liquido from pvi where pvipvempparcod = :2 and pvipvcod = :3) l where "
                                   "pvcod = :4 and pvempparcod = :5"),
                    QVariantList{Desconto, Desconto, Empresa, Pedido, Pedido, Empresa});
}

// Installments are numbered from 1 and the first falls on the date given, the others at multiples
// of the interval. Example: 10000 cents in 3 at 30 days gives 3334, 3333 and 3333, due after 0, 30
// and 60 days. The loop runs over the values returned, so a quantity of 0 or below gives an empty
// list.
QList<TParcelaPedido> GerarParcelas(int Quantidade, int Intervalo, const QDate& PrimeiroVencimento, qint64 Total)
{
    QList<TParcelaPedido> r;
    const QList<qint64> valores = DividirParcelas(Total, Quantidade);
    // The cast makes the product 64-bit, which is also what addDays takes.
    for (int i = 0; i < valores.size(); ++i)
        r << TParcelaPedido{i + 1, valores[i], PrimeiroVencimento.addDays(qint64(Intervalo) * i)};
    return r;
}

// ---- money in cents ------------------------------------------------------------------------------------------------

qint64 ParaCentavos(const QString& Valor)
{
    QString t = Valor.trimmed();
    // A comma marks the Brazilian form, where dots separate thousands: "1.234,565" becomes
    // 1234.565 and then 123457 cents. Without a comma the dot is the decimal point, so "1.234"
    // reads as 123 cents.
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    // At least one digit is required before the point, so "5." is accepted while ".5", an empty
    // text and "1,2,3" are refused.
    static const QRegularExpression formato(QStringLiteral("^([-+]?)(\\d+)(?:\\.(\\d*))?$"));
    const auto m = formato.match(t);
    if (!m.hasMatch())
        throw ConversionError(QStringLiteral("'%1' não é um valor válido").arg(Valor));
    // The padding guarantees the three places read below: "5" becomes "5000", giving 50 cents and
    // a third place of 0.
    const QString frac = (m.captured(3) + QStringLiteral("000"));
    qint64 c = m.captured(2).toLongLong() * 100 + frac.left(2).toInt();
    if (frac.at(2).digitValue() >= 5)
        ++c; // halves away from zero
    // The sign is applied after rounding, which makes it symmetric: "0,005" gives 1 and "-0,005"
    // gives -1.
    return m.captured(1) == QLatin1String("-") ? -c : c;
}

// Writes a decimal point and two places without thousands separators, a form that ParaCentavos
// reads back to the same value.
QString DeCentavos(qint64 Centavos)
{
    // The sign is written separately because the division would lose it for small amounts: -5 /
    // 100 is 0, yet the result must be "-0.05".
    const qint64 a = Centavos < 0 ? -Centavos : Centavos;
    return QStringLiteral("%1%2.%3")
        .arg(Centavos < 0 ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(a % 100, 2, 10, QLatin1Char('0'));
}

// Computes a x b / c rounded to the nearest whole number. c must be above 0, and a x b must fit in
// 64 bits.
qint64 MultiplicarDividir(qint64 a, qint64 b, qint64 c)
{
    const qint64 n = a * b;
    // Integer division cuts toward zero, so half of c is added in the direction of the sign: 35 /
    // 2 gives 18 and -35 / 2 gives -18.
    return (n >= 0 ? n + c / 2 : n - c / 2) / c;
}

// The parts add up to the total exactly, for negative totals too: -100 in 3 gives -34, -33 and
// -33.
QList<qint64> DividirParcelas(qint64 Total, int Parcelas)
{
    QList<qint64> r;
    if (Parcelas <= 0)
        return r;
    const qint64 parte = Total / Parcelas;
    for (int i = 0; i < Parcelas; ++i)
        r << parte;
    // Whatever the division cut off goes to the first installment. The early return above
    // guarantees that this element exists.
    r[0] += Total - parte * Parcelas;
    return r;
}

// Returns the values already reduced, in the same order, not the shares of the discount. The
// reductions add up to the discount to the cent.
QList<qint64> RatearDesconto(const QList<qint64>& Valores, qint64 Desconto)
{
    qint64 soma = 0;
    for (qint64 v : Valores)
        soma += v;
    QList<qint64> r = Valores;
    // Without a positive sum there is no proportion to follow, so the values come back unchanged.
    if (soma <= 0 || Valores.isEmpty())
        return r;
    qint64 aplicado = 0;
    int maior = 0;
    // Example: three values of 100 with a discount of 100. Each share is (100 x 100 x 2 + 300) /
    // 600 = 33, so 99 is applied and 1 cent is left over.
    for (int i = 0; i < Valores.size(); ++i) {
        // Desconto * v / soma to the cent, halves away from zero, in integers.
        const qint64 num = Desconto * Valores[i] * 2 + (Desconto < 0 ? -soma : soma);
        const qint64 parte = num / (2 * soma);
        r[i] -= parte;
        aplicado += parte;
        // The comparison is strict, so among equal values the first one is chosen.
        if (Valores[i] > Valores[maior])
            maior = i;
    }
    // The cents left by rounding, positive or negative, go to the largest value, where they weigh
    // least. In the example above the result is 66, 67 and 67.
    r[maior] -= Desconto - aplicado;
    return r;
}

} // namespace tavoren
