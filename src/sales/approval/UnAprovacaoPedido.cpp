/*
 * Saves an approver's decision on an order, inside a transaction that the caller opens and ends.
 * Bloquear runs first and keeps the old status and the stock held; the caller then writes the
 * order and its lines, and Gravar does the rest. Gravar serves the lines, settles the status,
 * checks an approval, writes totals, history and commissions, and lastly moves the reservation.
 * The served quantities in pvi link these steps: atender writes them, and the totals and the
 * reservation are summed back from them. A refusal is thrown after rows may have been written, so
 * the caller must roll back.
 */
#include "UnAprovacaoPedido.h"

#include "sales/rules/UnTaxasComissao.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnTiposPedido.h"
#include "sales/rules/UnAuxiliaresPedido.h"
#include "sales/rules/UnGravacaoPedido.h"
#include "sales/rules/UnRegrasCredito.h"
#include "sales/rules/UnReservaEstoque.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <algorithm>
#include <cmath>

namespace tavoren {

namespace {

bool ehC(const QString& s)
{
    return s.trimmed() == QLatin1String("C");
}

double quatroCasas(double v)
{
    return std::round(v * 10000.0) / 10000.0;
}

// A line's sale value: the approval screen's pvivvate; an order typed on the entry screen carries it in pvivlven.
const char* const kValorVenda = "coalesce(pvivvate, pvivlven, pvivv, 0)";

} // namespace

// Gives the status the decision asks for, not always the one saved: Gravar can turn the "AA" of an
// approval into "RE".
QString StatusDecisao(TDecisaoAprovacao Decisao)
{
    switch (Decisao) {
    case TDecisaoAprovacao::Pendente:
        return QStringLiteral("AP");
    case TDecisaoAprovacao::Rejeitado:
        return QStringLiteral("RJ");
    case TDecisaoAprovacao::Aprovado:
        break;
    }
    return QStringLiteral("AA");
}

TAprovacaoPedido::TAprovacaoPedido(int Pedido, int Empresa, const TOpcoesAprovacao& Opcoes, TDatabase& Banco)
    : m_pedido(Pedido), m_empresa(Empresa), m_opcoes(Opcoes), m_banco(Banco)
{
}

// Must run before the caller changes the order or its lines, because the status and served
// quantities read here are the "before" side of the later comparison.
void TAprovacaoPedido::Bloquear()
{
    // Held to the commit: a second save of this order re-reads the gate only after this one ended.
    const TStatusPedidoTravado pv = TravarStatusPedido(m_pedido, m_empresa, m_banco);
    const QString& status = pv.Status;
    // A new order skips the status test, but its row must already exist to be found and locked.
    if (!pv.Encontrado
        || (!m_opcoes.Novo && status != QLatin1String("AP") && status != QLatin1String("AA")
            && status != QLatin1String("MP")))
        throw EAprovacaoPedido("Este pedido não mais está disponível para alteração.");
    // An order still being typed (or whose workstation died while it was typed, its mark gone with the connection) is
    // not a finished order: approving it would serve and load what was never saved.
    if (!m_opcoes.Novo && PedidoEmDigitacao(m_pedido, m_empresa, m_banco))
        throw EAprovacaoPedido(kRecusaPedidoEmDigitacao);
    // Left empty for a new order. Gravar and registrarHistorico read this value to tell what the
    // order was before the save.
    m_statusAnterior = m_opcoes.Novo ? QString() : status;
    m_statusOperacaoAnterior = pv.StatusOperacao;
    m_reservaAnterior.clear();
    // Uses the operation and status as stored, because the caller may change the operation before
    // Gravar. An order that held nothing leaves the map empty, and its whole new reservation then
    // counts as the difference.
    if (!m_opcoes.Novo && PedidoReservaEstoque(m_statusOperacaoAnterior, m_statusAnterior)) {
        // Quantities are turned into base units and summed per product: 3 packs of 12 and 5 single
        // units of one product give 41.
        TQuery q(QStringLiteral("select pviprocod, sum(pviqtdeate * pviuvemult) as qtde from pvi where pvipvempparcod = "
                                ":0 and pvipvcod = :1 group by pviprocod"));
        q.SetDatabase(&m_banco);
        q.Open(QVariantList{m_empresa, m_pedido});
        for (; !q.Eof(); q.Next())
            m_reservaAnterior[q[u"pviprocod"].AsInteger()] = q[u"qtde"].AsFloat();
    }
    m_bloqueado = true;
}

TResultadoAprovacao TAprovacaoPedido::Gravar()
{
    // Without Bloquear the earlier reservation would be unknown, and stock the order already holds
    // would be reserved a second time.
    if (!m_bloqueado)
        throw std::logic_error("TAprovacaoPedido::Gravar before Bloquear");
    // Read again because the caller has written the order since Bloquear. The left join keeps an
    // order without an operation, whose status and type then come back as empty text.
    const QVariantList pv =
        AbrirConsultaValor(m_banco,
                           QStringLiteral("select coalesce(pvcliparcod,0), coalesce(pvparcod,0), "
                                          "coalesce(pvrcaaltparcod,0), coalesce(pvtccod,0), coalesce(pvppcod,0), "
                                          "coalesce(trim(opnfsta),''), coalesce(trim(opnftopnfcod),'') from pv left join "
                                          "opnf on opnfcod = pvopnfcod where pvcod = :0 and pvempparcod = :1"),
                           QVariantList{m_pedido, m_empresa})
            .toList();
    m_cliente = pv.value(0).toInt();
    m_rca = pv.value(1).toInt();
    m_rcaAlternativo = pv.value(2).toInt();
    m_cobranca = pv.value(3).toInt();
    m_plano = pv.value(4).toInt();
    m_statusOperacao = pv.value(5).toString();
    m_tipoOperacao = pv.value(6).toString();

    TResultadoAprovacao r;
    // Goes first, since the status, the checks and the history below depend on the count and value
    // it fills in.
    atender(r);
    // The status: an order that held no stock before is refused ("RE") when an approval serves nothing; one that
    // held stock keeps the status chosen.
    r.Status = StatusDecisao(m_opcoes.Decisao);
    // Applies to an approval of an order whose earlier status held no stock. With one line served
    // the order stays "AA"; with none it becomes "RE".
    if (m_opcoes.Decisao == TDecisaoAprovacao::Aprovado && !StatusReservaEstoque(m_statusAnterior)) {
        if (r.ItensAtendidos > 0)
            ValidarFaturamentoCPF(m_statusOperacao, m_cliente, m_empresa, r.ValorAtendido);
        else
            r.Status = QStringLiteral("RE");
    }
    // Runs after the lines are written, so a refusal here relies on the caller's rollback to undo
    // them.
    if (m_opcoes.Decisao == TDecisaoAprovacao::Aprovado)
        verificarAprovacao(r);
    // The totals come from the lines as stored, and an order without lines still gets zeros
    // because the sums are coalesced. Freight enters both grand totals but insurance only
    // pvvltotalatecar: 100 served, 10 freight and 5 insurance give 110 in pvvltotalate and 115 in
    // pvvltotalatecar.
    ExecutarComando(m_banco,
                    QStringLiteral("update pv set pvsta = :0, pvqtdetitensate = :1, pvvtate = t.atendido, pvvtatecar = "
                                   "t.atendido, pvvt = t.pedido, pvvltotalate = t.atendido + coalesce(pvvlfrete,0), "
                                   "pvvltotalatecar = t.atendido + coalesce(pvvlfrete,0) + coalesce(pvvlseguro,0) from "
                                   "(select coalesce(sum(pviqtdeate * %1),0) as atendido, coalesce(sum(pviqtde * %1),0) "
                                   "as pedido from pvi where pvipvempparcod = :2 and pvipvcod = :3) t where pvcod = :4 "
                                   "and pvempparcod = :5")
                        .arg(QLatin1String(kValorVenda)),
                    QVariantList{r.Status, r.ItensAtendidos, m_empresa, m_pedido, m_pedido, m_empresa});
    // Its typing situation follows the status saved, as every save of an order sets it.
    GravarSituacaoPedido(m_banco, m_pedido, m_empresa, ConverterTipoPedidoTexto(ObterTipoPedido(r.Status)));
    registrarHistorico(r);
    if (m_opcoes.Decisao == TDecisaoAprovacao::Aprovado)
        gravarComissoes();
    // Comes last because it needs the final status, which may be "RE" by now, and the served
    // quantities already written to pvi.
    atualizarReserva(r);
    return r;
}

// Works line by line in a fixed order, so when stock is short the earlier lines take it first.
// With a reservation, the stock rows are locked and read before the first line is served.
void TAprovacaoPedido::atender(TResultadoAprovacao& r)
{
    // The description is read by a subselect, so a line whose product is not found stays in the
    // list with an empty description.
    TQuery itens(QStringLiteral("select pviseq, pviprocod, pviuvessegcod, pviqtde, pviuvemult, %1 as valor, "
                                "coalesce((select prodes from pro where procod = pviprocod),'') as prodes from pvi "
                                "where pvipvempparcod = :0 and pvipvcod = :1 order by pviseq, pviprocod, pviuvessegcod")
                     .arg(QLatin1String(kValorVenda)));
    itens.SetDatabase(&m_banco);
    itens.Open(QVariantList{m_empresa, m_pedido});

    // Judged by the status the decision asks for, because r.Status is not set until the lines have
    // been served.
    const bool reserva = PedidoReservaEstoque(m_statusOperacao, StatusDecisao(m_opcoes.Decisao));
    // As on the order screens: without the company's stock lock a line is served in full, its reservation taken.
    const bool trava = TravaEstoqueEmpresa(m_empresa, m_statusOperacao, m_banco);
    // Stays empty when nothing is to be reserved; atualizarReserva tests for the product here
    // before it compares with the free stock.
    m_livre.clear();
    if (reserva) {
        // Locked in product order before any is read: two saves read free stock one after the other and never wait
        // on each other in a circle. The products the order held before are locked too (their reservation moves).
        QList<int> produtos = m_reservaAnterior.keys();
        itens.VisitarRegistros([&](bool) { produtos << itens[u"pviprocod"].AsInteger(); });
        std::sort(produtos.begin(), produtos.end());
        // std::unique drops only neighbouring repeats, so the sort must come first: 7, 3, 7
        // becomes 3, 7, 7 and then 3, 7.
        produtos.erase(std::unique(produtos.begin(), produtos.end()), produtos.end());
        BloquearEstoqueProdutos(m_empresa, produtos, m_banco);
        for (int p : produtos)
            m_livre[p] = AbrirConsultaValor(m_banco,
                                            QStringLiteral("select ") + SQLEstoqueDisponivel()
                                                + QStringLiteral("from est where estprocod = :0 and estempparcod = :1"),
                                            QVariantList{p, m_empresa})
                             .toDouble();
    }

    // Base units assigned per product in this save, so that two packagings of one product share its stock.
    QMap<int, double> atribuido;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const int produto = itens[u"pviprocod"].AsInteger();
        const double pedida = itens[u"pviqtde"].AsFloat();
        // A zero or null multiplier counts as 1, which also keeps the division below from dividing
        // by zero.
        const double multiplicador = itens[u"pviuvemult"].AsFloat() > 0 ? itens[u"pviuvemult"].AsFloat() : 1.0;
        double atendida = 0;
        if (reserva) {
            // Free stock counts what this order holds as taken: it is given back to the order itself.
            const double base = m_livre.value(produto) + m_reservaAnterior.value(produto) - atribuido.value(produto);
            // Converts base units to the line's packaging and never goes below zero. With 50 free,
            // 10 held before, 24 already assigned and a multiplier of 12, the base is 36 and 3
            // packs are available.
            const double disponivel = qMax(base / multiplicador, 0.0);
            // With the stock lock, 5 packs ordered against 3 available are served as 3; without it
            // all 5 are served, even beyond the free stock.
            atendida = trava ? qMin(pedida, disponivel) : pedida;
            // Kept in base units, so the next line of the same product sees what is left whatever
            // its packaging: 3 packs of 12 add 36.
            atribuido[produto] += atendida * multiplicador;
        } else if (ehC(m_statusOperacao)) {
            // Without a reservation, a line is served only when the operation's status is "C", and
            // then in full. Otherwise the served quantity stays 0 and an ordered line appears
            // among the cuts.
            atendida = pedida;
        }
        if (atendida > 0)
            ++r.ItensAtendidos;
        // The tolerance is half of the fourth decimal, so noise from dividing by the multiplier is
        // not reported as a cut.
        if (std::abs(atendida - pedida) > 0.00005)
            r.Cortes << TCorteItem{produto, itens[u"prodes"].AsString(), pedida, atendida};
        r.ValorPedido += pedida * itens[u"valor"].AsFloat();
        r.ValorAtendido += atendida * itens[u"valor"].AsFloat();
        // "is not distinct from" also matches null with null; with "=" a line without a sequence
        // or packaging would never be updated. Setting pvivvate to the sale value fixes it in the
        // column kValorVenda looks at first, so later sums use the same value.
        ExecutarComando(m_banco,
                        QStringLiteral("update pvi set pviqtdeate = cast(:0 as numeric), pviqtdeatecar = cast(:1 as "
                                       "numeric), pvivltotal = cast(:2 as numeric) * %1, pvivvate = %1 where "
                                       "pvipvempparcod = :3 and "
                                       "pvipvcod = :4 and pviseq is not distinct from :5 and pviprocod = :6 and "
                                       "pviuvessegcod is not distinct from :7")
                            .arg(QLatin1String(kValorVenda)),
                        QVariantList{quatroCasas(atendida), quatroCasas(atendida), quatroCasas(atendida), m_empresa,
                                     m_pedido, itens[u"pviseq"].AsVariant(), produto,
                                     itens[u"pviuvessegcod"].AsVariant()});
    }
    // The served value as the database sums it (the numbers written above).
    r.ValorAtendido = AbrirConsultaValor(m_banco,
                                         QStringLiteral("select coalesce(sum(pviqtdeate * %1),0) from pvi where "
                                                        "pvipvempparcod = :0 and pvipvcod = :1")
                                             .arg(QLatin1String(kValorVenda)),
                                         QVariantList{m_empresa, m_pedido})
                          .toDouble();
}

// Refuses by throwing and writes nothing itself. It uses the served value, so an order cut for
// lack of stock is measured by what remains.
void TAprovacaoPedido::verificarAprovacao(const TResultadoAprovacao& r)
{
    // Credit, read under the client's lock so that two approvals of one client spend it one after the other; the
    // served value the order had is given back, so an alteration is not charged against itself.
    if (ObterPrazoMedioPp(m_plano) > 0) {
        // Reached only when the payment plan's average term is above zero. The lock must be taken
        // before the limit is read, or two approvals could both count the same credit.
        BloquearCreditoCliente(m_cliente, m_banco);
        // With 200 still available and 300 served before, the limit is 500, so raising the order
        // to 450 passes.
        const double limite = ObterLimiteCreditoDisponivel(m_cliente, 0, m_banco) + m_opcoes.ValorAtendidoAnterior;
        // Compared in whole cents, so a fraction left by floating point does not refuse an order
        // that exactly uses up the limit.
        if (std::round(r.ValorAtendido * 100) > std::round(limite * 100))
            throw EAprovacaoPedido("Valor ultrapassa o limite de crédito disponível.");
    }
    // The minimum grows with the number of instalments: a cost of 50 and 3 instalments give 150,
    // so 149.99 is refused and 150 passes.
    const double minimo =
        CustoBoletoCliente(m_banco, m_cliente) * ContarParcelasPlanoPagamento(m_plano);
    // A zero minimum switches the rule off, and the document type is then not even looked up.
    if (minimo > 0
        && DocumentoTipoCobranca(m_banco, m_cobranca) == QLatin1String("BO")
        && r.ValorAtendido < minimo)
        throw EAprovacaoPedido("O valor atendido neste pedido é insuficiente para pagamento boleto.");
}

void TAprovacaoPedido::registrarHistorico(const TResultadoAprovacao& r)
{
    // History is written for a new order or one that leaves or stays in "AP". Saving an order that
    // was already "AA" or "MP" again adds no row.
    if (!m_opcoes.Novo && m_statusAnterior != QLatin1String("AP"))
        return;
    // Looks for a row of that status whether it is open or already closed.
    const auto existe = [&](const char* status) {
        return ExisteRegistro(m_banco,
                              QStringLiteral("Select pvspvcod from pvs where pvspvcod=:0 and pvspvempparcod=:1 and "
                                             "pvspvsta=:2"),
                              QVariantList{m_pedido, m_empresa, QString::fromLatin1(status)});
    };
    // The row starts now and carries no end time, with the logged-in user and the order's current
    // payment type and plan.
    const auto inserir = [&](const QString& status, const QString& texto) {
        ExecutarComando(m_banco,
                        QStringLiteral("insert into pvs (pvspvempparcod,pvspvcod,pvsparcod,pvspvsta,pvsdhi,pvsobs,"
                                       "pvspvtccod,pvspvppcod) Values (:0,:1,:2,:3,now(),:4,:5,:6)"),
                        QVariantList{m_empresa, m_pedido, Sessao().Usuario, status, texto, m_cobranca, m_plano});
    };
    switch (m_opcoes.Decisao) {
    case TDecisaoAprovacao::Aprovado:
        // Closes the open pending row before the decision's row is added. A new order has none to
        // close, and the update then changes nothing.
        ExecutarComando(m_banco,
                        QStringLiteral("update pvs set pvsdhf = now() Where pvspvempparcod = :0 and pvspvcod = :1 and "
                                       "pvspvsta = 'AP' and pvsdhf is null"),
                        QVariantList{m_empresa, m_pedido});
        if (r.ItensAtendidos > 0) {
            inserir(QStringLiteral("AA"), QStringLiteral("Pedido Aceito e Aprovado"));
            // The client's last order is recorded only for operations of type "VE" or "VV", and
            // only when something was served.
            if (m_tipoOperacao == QLatin1String("VE") || m_tipoOperacao == QLatin1String("VV"))
                GravarUltimoPedidoCliente(m_banco, m_cliente, m_pedido);
        } else {
            inserir(QStringLiteral("RE"), QStringLiteral("Pedido Recusado"));
        }
        break;
    case TDecisaoAprovacao::Pendente:
        // Saving a pending order as pending again keeps its one "AP" row and start time; the
        // rejection below has the same guard for "RJ".
        if (!existe("AP"))
            inserir(QStringLiteral("AP"), QStringLiteral("Pedido Aceito Pendente"));
        break;
    case TDecisaoAprovacao::Rejeitado:
        if (!existe("RJ"))
            inserir(QStringLiteral("RJ"), QStringLiteral("Pedido Rejeitado!"));
        break;
    }
}

// Copies the rates in force now onto each line, so the line keeps its own copy instead of
// depending on the rate tables afterwards.
void TAprovacaoPedido::gravarComissoes()
{
    TQuery itens(QStringLiteral("select pviseq, pviprocod, pviuvessegcod from pvi where pvipvempparcod = :0 and "
                                "pvipvcod = :1"));
    itens.SetDatabase(&m_banco);
    itens.Open(QVariantList{m_empresa, m_pedido});
    // The payment type's rates are the same for every line.
    const TTaxasTipoCobranca tc = LerTaxasTipoCobranca(m_banco, m_rca, m_cobranca, m_empresa);
    for (; !itens.Eof(); itens.Next()) {
        const int produto = itens[u"pviprocod"].AsInteger();
        // The rates depend on the representative's table, the product's class in this company's
        // stock row and the company, so they are looked up per line. Eight values are expected,
        // starting with the class.
        const QVariantList rca =
            AbrirConsultaValor(m_banco,
                               QStringLiteral("select crcececod,crcecrcod,crceperccom,crcepercdesc,crcepercded,"
                                              "crcepercinter,crcepercmin,crcecarencia from rca join est on rcaparcod=:0 "
                                              "and estprocod=:1 and estempparcod=:2 join crce on crcecrcod=rcacrcod "
                                              "and crcececod=estcecod and crceempparcod = estempparcod"),
                               QVariantList{m_rca, produto, m_empresa})
                .toList();
        // The same lookup for the alternative representative, without the class column, hence
        // seven values instead of eight.
        const QVariantList alt =
            AbrirConsultaValor(m_banco,
                               QStringLiteral("select crcecrcod,crceperccom,crcepercdesc,crcepercded,crcepercinter,"
                                              "crcepercmin,crcecarencia from rca join est on rcaparcod=:0 and "
                                              "estprocod=:1 and estempparcod=:2 join crce on crcecrcod=rcacrcod and "
                                              "crcececod=estcecod and crceempparcod = estempparcod"),
                               QVariantList{m_rcaAlternativo, produto, m_empresa})
                .toList();
        QVariantList valores;
        // value(i) past the end of a list gives a null QVariant, so a lookup that found nothing
        // writes zeros. Rates from an earlier save are thereby overwritten and do not linger on
        // the line.
        for (int i = 0; i < 8; ++i)
            valores << (rca.value(i).isNull() ? QVariant(0) : rca.value(i));
        for (int i = 0; i < 7; ++i)
            valores << (alt.value(i).isNull() ? QVariant(0) : alt.value(i));
        // The list must follow the placeholders exactly: 8 values and 7 alternative ones fill :0
        // to :14, these three fill :15 to :17, and the five keys of the line fill :18 to :22.
        valores << tc.Comissao << tc.Desconto << tc.Deducao;
        valores << m_empresa << m_pedido << itens[u"pviseq"].AsVariant() << produto
                << itens[u"pviuvessegcod"].AsVariant();
        ExecutarComando(m_banco,
                        QStringLiteral("update pvi set pvicecod=:0, pvicrcecrcod=:1, pvicrceperccom=:2, "
                                       "pvicrcepercdesc=:3, pvicrcepercded=:4, pvicrcepercinter=:5, pvicrcepercmin=:6, "
                                       "pvicrcecarencia=:7, pvialtcrcecrcod=:8, pvialtcrceperccom=:9, "
                                       "pvialtcrcepercdesc=:10, pvialtcrcepercded=:11, pvialtcrcepercinter=:12, "
                                       "pvialtcrcepercmin=:13, pvialtcrcecarencia=:14, pvicrtcperccom=:15, "
                                       "pvicrtcpercdesc=:16, pvicrtcpercded=:17 where pvipvempparcod = :18 and "
                                       "pvipvcod = :19 and pviseq is not distinct from :20 and pviprocod = :21 and "
                                       "pviuvessegcod is not distinct from :22"),
                        valores);
    }
}

// Compares the stock held before the save with the stock held now and moves only the difference
// per product. Held 36 and now 24 releases 12; held 0 and now 12 reserves 12.
void TAprovacaoPedido::atualizarReserva(const TResultadoAprovacao& r)
{
    // Left empty when the final status holds no stock, so everything the order held before is
    // released.
    QMap<int, double> agora;
    if (PedidoReservaEstoque(m_statusOperacao, r.Status)) {
        TQuery q(QStringLiteral("select pviprocod, sum(pviqtdeate * pviuvemult) as qtde from pvi where pvipvempparcod "
                                "= :0 and pvipvcod = :1 group by pviprocod"));
        q.SetDatabase(&m_banco);
        q.Open(QVariantList{m_empresa, m_pedido});
        for (; !q.Eof(); q.Next())
            agora[q[u"pviprocod"].AsInteger()] = q[u"qtde"].AsFloat();
    }
    // Takes products from both sides: one removed from the order exists only in the earlier map
    // and must still be released, while one just added exists only in the new map.
    QList<int> produtos = m_reservaAnterior.keys() + agora.keys();
    std::sort(produtos.begin(), produtos.end());
    produtos.erase(std::unique(produtos.begin(), produtos.end()), produtos.end());
    // Rows not locked yet (an order leaving the reservation) are locked now, in product order.
    BloquearEstoqueProdutos(m_empresa, produtos, m_banco);
    for (int p : produtos) {
        // value(p) gives 0 for a product missing on one side. Rounding removes floating-point
        // noise, so an unchanged reservation gives exactly 0 and is skipped.
        const double diferenca = quatroCasas(agora.value(p) - m_reservaAnterior.value(p));
        if (diferenca == 0)
            continue;
        // A new order reserving beyond what was free leaves a diagnostic line; the reservation is made all the same.
        if (m_opcoes.Novo && m_livre.contains(p) && diferenca > m_livre.value(p) + 0.00005)
            ExecutarComando(m_banco, QStringLiteral("insert into aux_info_est values (:0)"),
                            QStringLiteral("Erro: qtde disp = ") + QString::number(m_livre.value(p))
                                + QStringLiteral(" , qtde a ser reservada = ") + QString::number(diferenca));
        // The difference is passed with its sign, positive to reserve and negative to release, and
        // the text recorded with the movement is chosen to match.
        MoverReserva(m_banco, m_empresa, p, diferenca, QStringLiteral("APROVACAO DE PEDIDO"),
                     diferenca > 0 ? QStringLiteral("RESERVA DO PEDIDO") : QStringLiteral("LIBERACAO DA RESERVA DO PEDIDO"),
                     m_pedido, Sessao().Usuario);
    }
}

} // namespace tavoren
