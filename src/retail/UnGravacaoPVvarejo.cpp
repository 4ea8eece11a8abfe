/*
 * Saves a retail order in one transaction, so that header, lines, stock, status, commissions and
 * history are stored together or not at all. Gravar locks the order, replaces its lines with the
 * maps it is given, has TGravacaoPedido attend them and derives the status from how many lines got
 * stock. The private steps read the order back from the database, so each depends on the earlier
 * ones having written through the same m_banco. The options steer the run, above all whether the
 * order is new and whether the chosen status is "AP", a budget.
 */
#include "UnGravacaoPVvarejo.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "sales/rules/UnAuxiliaresPedido.h"
#include "sales/rules/UnTaxasComissao.h"

namespace tavoren {

namespace {

// Any status other than "AP" and "RE" gets the approved text, not only "AA".
QString historico(const QString& Status)
{
    if (Status == QLatin1String("AP"))
        return QStringLiteral("Pedido Aceito e Pendente");
    if (Status == QLatin1String("RE"))
        return QStringLiteral("Pedido Recusado");
    return QStringLiteral("Pedido Aceito e Aprovado");
}

} // namespace

const QStringList& ColunasItemVarejo()
{
    // The same list names the target columns and the selected ones in gravarLinhas, which keeps
    // the two in step. A column missing here is not carried over when the lines are rewritten: it
    // restarts at the table's default, as the commission columns do until gravarComissoes fills
    // them.
    static const QStringList colunas{
        "pvipvempparcod", "pvipvcod", "pviseq", "pviprocod", "pviuvecod", "pviuvessegcod", "pviuvedes", "pviuveun",
        "pviuvemult", "pviqtde", "pviqtdeate", "pviqtdeatecar", "pvivltab", "pvivv", "pvivvate", "pvi_val_vendido",
        "pvivcre", "pvivcfi", "pvivcme", "pvivcmf", "pvivccb", "pvi_cesta_id", "pviprodes", "pviproref", "pvivt",
        "pvivtate", "pvivunit", "pvivdesc", "pvipercdesc", "pvipesob", "pvi_ca", "pvifunparcod", "pvipopcod"};
    return colunas;
}

TGravacaoPVvarejo::TGravacaoPVvarejo(int Pedido, int Empresa, const TOpcoesGravacaoVarejo& Opcoes, TDatabase& Banco)
    : m_pedido(Pedido), m_empresa(Empresa), m_opcoes(Opcoes), m_banco(Banco)
{
}

TResultadoGravacaoVarejo TGravacaoPVvarejo::Gravar(const std::function<void()>& AplicarCabecalho,
                                                   const QList<QVariantMap>& Linhas)
{
    const QString escolhido = m_opcoes.StatusEscolhido.trimmed();
    const bool orcamento = escolhido == QLatin1String("AP");
    TResultadoGravacaoVarejo r;
    TControleTransacao::Executar(m_banco, [&] {
        const QString statusOperacao = StatusOperacaoNota(m_banco, m_opcoes.Operacao);
        TOpcoesGravacaoPedido regras;
        regras.StatusEscolhido = escolhido;
        regras.StatusLembrado = m_opcoes.StatusAntes;
        regras.Novo = m_opcoes.Novo;
        // With the stock lock a line takes what free stock covers; without it the whole quantity, a reservation
        // beyond free stock noted below.
        regras.AtenderParcial = m_opcoes.AtenderDisponivel || TravaEstoqueEmpresa(m_empresa, statusOperacao, m_banco);
        // A plan on term is checked against the client's credit whatever the collection type.
        regras.TiposSemCredito = {};
        TGravacaoPedido gravacao(m_pedido, m_empresa, regras, m_banco);
        // On a new order the header is applied before the lock; on an edit it waits until the lock
        // is held and the status confirmed, so a refused order keeps its header untouched.
        if (m_opcoes.Novo) {
            if (AplicarCabecalho)
                AplicarCabecalho();
            gravacao.Bloquear();
        } else {
            // Locked first and read again there: an order that left "AP", "AA" or "MP" meanwhile is refused.
            gravacao.Bloquear();
            if (!ExisteRegistro(m_banco,
                                QStringLiteral("select pvcod from pv where pvcod = :0 and (pvsta in ('AP','AA','MP')) "
                                               "and pvempparcod = :1"),
                                QVariantList{m_pedido, m_empresa}))
                throw EGravacaoPedido("Este pedido não mais está disponível para alteração.");
            if (AplicarCabecalho)
                AplicarCabecalho();
        }
        // The lines must be in pvi before the attendance, which works on the stored rows.
        gravarLinhas(Linhas);

        if (orcamento) {
            // A budget attends nothing and holds no stock.
            ExecutarComando(m_banco,
                            QStringLiteral("update pvi set pviqtdeate = 0, pviqtdeatecar = 0, pvivltotal = 0 where "
                                           "pvipvempparcod = :0 and pvipvcod = :1"),
                            QVariantList{m_empresa, m_pedido});
            // Called here because a budget skips AtenderItens, and the totals must follow the
            // quantities just set to zero.
            RecalcularTotaisPedido(m_banco, m_empresa, m_pedido);
        } else {
            gravacao.AtenderItens();
        }
        // Counts lines, not units: a line served in part counts as one. For a budget it is 0.
        r.Atendidos = AbrirConsultaValor(m_banco,
                                         QStringLiteral("select count(*) from pvi where pvipvempparcod = :0 and "
                                                        "pvipvcod = :1 and pviqtdeate > 0"),
                                         QVariantList{m_empresa, m_pedido})
                          .toInt();
        // A budget, or an order whose earlier status already held stock, keeps the status chosen.
        // Otherwise the attendance decides: with three lines of which one got stock the order is
        // "AA", and with none it is "RE".
        if (StatusReservaEstoque(m_opcoes.StatusAntes) || orcamento)
            r.Status = escolhido;
        else
            r.Status = r.Atendidos > 0 ? QStringLiteral("AA") : QStringLiteral("RE");
        // Needs the attended totals, so it comes after AtenderItens; a budget attends nothing and
        // is not checked.
        if (!orcamento)
            verificarBoleto();
        // Only an approved order is checked against the client's credit. A refusal thrown here
        // undoes the whole save, the lines included.
        if (r.Status == QLatin1String("AA"))
            gravacao.VerificarCredito();

        // The lines' totals over what was attended, in numeric by the server.
        ExecutarComando(m_banco,
                        QStringLiteral("update pvi set pvivt = pvivltab * pviqtdeate, pvivtate = pvivvate * "
                                       "pviqtdeate, pvi_val_vendido = pvivvate where pvipvempparcod = :0 and pvipvcod "
                                       "= :1"),
                        QVariantList{m_empresa, m_pedido});
        // The number of attended lines is stored together with the status it led to, so the two
        // agree. A null discount becomes 0.
        ExecutarComando(m_banco,
                        QStringLiteral("update pv set pvsta = :0, pvusuparcodalterando = 0, pvdesc = coalesce(pvdesc, "
                                       "0), pvqtdetitensate = :1 where pvcod = :2 and pvempparcod = :3"),
                        QVariantList{r.Status, r.Atendidos, m_pedido, m_empresa});
        // Quantities are in packagings and stock in units. With 30 units free, a multiplier of 12
        // and 3 attended, 36 is more than 30 and the row tells 2 available (30 / 12, truncated)
        // and 3 to reserve. The case avoids dividing by a multiplier of 0. It runs before
        // AtualizarReserva, so that the free stock is compared as it stood before this order's own
        // reservation.
        if (m_opcoes.Novo && r.Status == QLatin1String("AA"))
            // Each line reserved beyond the free stock it found (the stock rows are locked since the attendance; a
            // line that took what free stock covers finds none).
            ExecutarComando(m_banco,
                            QStringLiteral("insert into aux_info_est select 'Erro: qtde disp = ' || trunc((estqtde - "
                                           "estqtderes - estqtdebloq - estqtdepend - estqtdediverg) / case when "
                                           "pviuvemult > 0 then pviuvemult else 1 end) || ' , qtde a ser reservada = ' "
                                           "|| pviqtdeate from pvi join est on estempparcod = pvipvempparcod and "
                                           "estprocod = pviprocod where pvipvempparcod = :0 and pvipvcod = :1 and "
                                           "pviqtdeate * pviuvemult > estqtde - estqtderes - estqtdebloq - estqtdepend "
                                           "- estqtdediverg order by pviseq"),
                            QVariantList{m_empresa, m_pedido});
        gravacao.AtualizarReserva();
        gravacao.RegistrarItensExcluidos(m_opcoes.ItensCapturados);

        if (!orcamento) {
            // Read from the stored order, because AplicarCabecalho may have just changed the
            // client. Without a client the value is 0 and the client's updates are skipped.
            const int cliente = AbrirConsultaValor(m_banco,
                                                   QStringLiteral("select pvcliparcod from pv where pvcod = :0 and "
                                                                  "pvempparcod = :1"),
                                                   QVariantList{m_pedido, m_empresa})
                                    .toInt();
            if (cliente > 0) {
                MarcarBloqueioAutomaticoCliente(m_banco, cliente);
                GravarUltimoPedidoCliente(m_banco, cliente, m_pedido);
            }
            // The lines were deleted and inserted again above, so their rates have to be filled on
            // each save that is not a budget.
            gravarComissoes();
        }
        gravarHistorico(r.Status);
        if (m_opcoes.Novo) {
            AtribuirSupervisorPedido(m_banco, m_pedido, m_empresa);
            // Copied from the client only when the order is created; a later edit leaves the
            // order's two codes as they are, even if the client's have changed.
            ExecutarComando(m_banco,
                            QStringLiteral("update pv set pv_av_codigo = c.cli_av_codigo, pv_cg_codigo = c.cli_cg_codigo "
                                           "from cli c where c.cliparcod = pvcliparcod and pvcod = :0 and pvempparcod "
                                           "= :1"),
                            QVariantList{m_pedido, m_empresa});
        }
        // An option not set leaves pvobs as stored, while a set but empty text overwrites it.
        if (m_opcoes.Observacao)
            ExecutarComando(m_banco, QStringLiteral("update pv set pvobs = :0 where pvcod = :1 and pvempparcod = :2"),
                            QVariantList{*m_opcoes.Observacao, m_pedido, m_empresa});
    });
    // Reached only when the transaction has finished; a refusal leaves as an exception and the
    // caller gets no status.
    return r;
}

void TGravacaoPVvarejo::verificarBoleto()
{
    // Over what was attended, read back under the order's lock; the order's plan is a price plan.
    const QVariantList pv =
        AbrirConsultaValor(m_banco,
                           QStringLiteral("select pvtccod, pvcliparcod, pvvtate, pvvt, pvppcod from pv where pvcod = :0 "
                                          "and pvempparcod = :1"),
                           QVariantList{m_pedido, m_empresa})
            .toList();
    // The minimum applies to collection types whose document is "BO"; the others leave here.
    if (DocumentoTipoCobranca(pv.value(0).toInt()) != QLatin1String("BO"))
        return;
    // The database error is caught first and passed on unchanged. The handler below it would
    // otherwise present a failed query as a business refusal.
    try {
        ValidarValorMinimoBoleto(true, pv.value(0).toInt(), pv.value(1).toInt(), pv.value(2).toDouble(),
                                 pv.value(3).toDouble(), pv.value(4).toInt(), TTabelaPlano::Preco);
    } catch (const EDatabaseError&) {
        throw;
    } catch (const std::runtime_error& e) {
        // The check's refusal, told as the save's other refusals are.
        throw EGravacaoPedido(e.what());
    }
}

void TGravacaoPVvarejo::gravarLinhas(const QList<QVariantMap>& Linhas)
{
    // A working copy, since the caller's list is const and the keys are overwritten.
    QList<QVariantMap> linhas = Linhas;
    int seq = 0;
    for (QVariantMap& l : linhas) {
        l[QStringLiteral("pvipvcod")] = m_pedido;
        l[QStringLiteral("pvipvempparcod")] = m_empresa;
        // Lines are numbered 1, 2, 3 in list order whatever pviseq they came with, so removing the
        // second of three leaves 1 and 2 without a gap. gravarComissoes matches its rates by this
        // number, which must therefore be unique within the order.
        l[QStringLiteral("pviseq")] = ++seq;
    }
    // Runs for an empty list too, which then leaves the order without lines.
    ExecutarComando(m_banco, QStringLiteral("delete from pvi where pvipvempparcod = :0 and pvipvcod = :1"),
                    QVariantList{m_empresa, m_pedido});
    if (linhas.isEmpty())
        return;
    // jsonb_populate_recordset matches keys to columns by name. A listed column missing from a
    // line's map is inserted as null, not as the column's default, and a key that is no column of
    // pvi is ignored.
    const QString colunas = ColunasItemVarejo().join(QStringLiteral(", "));
    // Every line in one statement, each value bound as the text its own parameter would send.
    ExecutarComando(m_banco,
                    QStringLiteral("insert into pvi (%1) select %1 from jsonb_populate_recordset(null::pvi, cast(:0 as "
                                   "jsonb))")
                        .arg(colunas),
                    ListaRegistros(linhas));
}

void TGravacaoPVvarejo::gravarHistorico(const QString& Status)
{
    // An edit that keeps its status, such as "AA" saved again as "AA", adds no history and leaves
    // the open row running. A new order gets its row whatever the status.
    const QString antes = m_opcoes.StatusAntes.trimmed();
    if (!m_opcoes.Novo && antes == Status)
        return;
    // An edit that changes the status (a budget approved later) closes the open row as a new order closes its "AP".
    if (m_opcoes.Novo)
        ExecutarComando(m_banco,
                        QStringLiteral("update pvs set pvsdhf = now() where pvspvempparcod = :0 and pvspvcod = :1 and "
                                       "pvspvsta = 'AP' and pvsdhf is null"),
                        QVariantList{m_empresa, m_pedido});
    else
        FecharStatusAbertoPedido(m_banco, m_empresa, m_pedido);
    // Inserted after the closing update, so the new row has no pvsdhf and becomes the open one,
    // even when its own status is "AP". Collection type and plan are taken from pv, which means
    // the header must already be stored.
    ExecutarComando(m_banco,
                    QStringLiteral("insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, pvsdhi, pvsobs, "
                                   "pvspvtccod, pvspvppcod) select pvempparcod, pvcod, :0, :1, now(), :2, pvtccod, "
                                   "pvppcod from pv where pvcod = :3 and pvempparcod = :4"),
                    QVariantList{Sessao().Usuario, Status, historico(Status), m_pedido, m_empresa});
}

void TGravacaoPVvarejo::gravarComissoes()
{
    // The rep's and the alternative rep's rates for each line's category; none found gives 0s. One statement for
    // every line.
    static const char* const taxas =
        "select crcececod as cecod, crcecrcod as crcod, crceperccom as com, crcepercdesc as descv, crcepercded as ded, "
        "crcepercinter as inter, crcepercmin as minv, crcecarencia as car from rca join est on estempparcod = "
        "p.pvempparcod and estprocod = i.pviprocod join crce on crcecrcod = rcacrcod and crcececod = estcecod and "
        "crceempparcod = estempparcod where rcaparcod = %1 limit 1";
    // The rate query is placed twice, once for pvparcod and once for pvrcaaltparcod. Each runs per
    // line as a lateral join limited to one row, so a line is not repeated, and the left join
    // keeps lines for which no rate exists. With a rep's rate of 3 for the product's category and
    // no alternative rep, pvicrceperccom becomes 3 and pvialtcrceperccom 0. Zeros also overwrite
    // earlier values, so rates of a previous rep do not stay.
    ExecutarComando(
        m_banco,
        QStringLiteral(
            "with v as (select i.pviseq, r.cecod, r.crcod, r.com, r.descv, r.ded, r.inter, r.minv, r.car, a.crcod as "
            "acrcod, a.com as acom, a.descv as adescv, a.ded as aded, a.inter as ainter, a.minv as aminv, a.car as "
            "acar from pvi i join pv p on p.pvcod = i.pvipvcod and "
            "p.pvempparcod = i.pvipvempparcod left join lateral (%1) r on true left join lateral (%2) a on true"
            " where i.pvipvempparcod = :emp and i.pvipvcod = :ped) "
            "update pvi set pvicecod = coalesce(v.cecod, 0), pvicrcecrcod = coalesce(v.crcod, 0), pvicrceperccom = "
            "coalesce(v.com, 0), pvicrcepercdesc = coalesce(v.descv, 0), pvicrcepercded = coalesce(v.ded, 0), "
            "pvicrcepercinter = coalesce(v.inter, 0), pvicrcepercmin = coalesce(v.minv, 0), pvicrcecarencia = "
            "coalesce(v.car, 0), pvialtcrcecrcod = coalesce(v.acrcod, 0), pvialtcrceperccom = coalesce(v.acom, 0), "
            "pvialtcrcepercdesc = coalesce(v.adescv, 0), pvialtcrcepercded = coalesce(v.aded, 0), "
            "pvialtcrcepercinter = coalesce(v.ainter, 0), pvialtcrcepercmin = coalesce(v.aminv, 0), "
            "pvialtcrcecarencia = coalesce(v.acar, 0) from v where pvipvempparcod = :emp and "
            "pvipvcod = :ped and pvi.pviseq = v.pviseq")
            .arg(QString::fromLatin1(taxas).arg(QStringLiteral("p.pvparcod")),
                 QString::fromLatin1(taxas).arg(QStringLiteral("p.pvrcaaltparcod"))),
        QVariantList{m_empresa, m_pedido});
    // The collection type's rates of the order's own company.
    CopiarTaxasTipoCobranca(m_banco, m_pedido, m_empresa);
}

} // namespace tavoren
