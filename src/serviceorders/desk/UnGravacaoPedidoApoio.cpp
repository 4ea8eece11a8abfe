/*
 * Posts an order and its lines from a filled TPedidoApoio, with GravarPedidoApoio running the
 * whole save as one lambda inside TControleTransacao. Its first half reads, locks, works out
 * served quantities and throws ERecusaPedidoApoio on a broken rule; its second half writes the
 * header, the lines, the history, the commissions, the reservation and the texts. The two halves
 * share the local status, the served quantities in the result, and the snapshots of the old order
 * taken before its lines are deleted. The order of the steps matters: locks come before stock and
 * credit are read, and the helpers that read the order back from the database run after its rows
 * are written.
 */
#include "UnGravacaoPedidoApoio.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "sales/orders/UnPedido.h"
#include "sales/rules/UnGravacaoPedido.h"
#include "sales/rules/UnAuxiliaresPedido.h"
#include "sales/rules/UnRegrasCredito.h"
#include "sales/rules/UnRegrasItemPedido.h"
#include "sales/rules/UnRegrasPreco.h"
#include "sales/rules/UnTaxasComissao.h"
#include "sales/rules/UnReservaEstoque.h"

#include <algorithm>
#include <cmath>

namespace tavoren {

namespace {

// Exact comparison, case included and without trimming, so callers must pass a status already
// trimmed. An empty list gives false.
bool emLista(const QString& s, std::initializer_list<const char*> lista)
{
    return std::any_of(lista.begin(), lista.end(), [&](const char* c) { return s == QLatin1String(c); });
}

// Gate for two steps of the post: copying the commissions into the lines and building the cuts
// report. A status added here switches on both.
bool statusComercial(const QString& s) { return emLista(s, {"AA", "MP", "MT", "FN"}); }

// Optional codes use 0 for "none"; negative values are stored as null too, so the columns never
// receive a 0 code.
QVariant nuloSeZero(int v) { return v > 0 ? QVariant(v) : QVariant(); }

// The order's lines as the reservation routines read them.
const char* const kSqlLinhas =
    "select pviprocod, pviuvessegcod, pvipvempparcod, pviqtde, pviqtdeate, pviuvemult, pvivv from pvi "
    "where pvipvempparcod = :0 and pvipvcod = :1 order by pviseq";

// The two statements number their parameters differently: the header takes the order as :0 and the
// company as :1, the lines the reverse. Both queries stay open for the caller, who passes them on
// to the reservation routines.
void abrirPedido(TDatabase& Banco, TQuery& Pedido, TQuery& Itens, int Codigo, int Empresa)
{
    Pedido.SetDatabase(&Banco);
    Pedido.SetSQL(QStringLiteral("select pvcod, pvsta, pvempparcod from pv where pvcod = :0 and pvempparcod = :1"));
    Pedido.Open(QVariantList{Codigo, Empresa});
    Itens.SetDatabase(&Banco);
    Itens.SetSQL(QString::fromLatin1(kSqlLinhas));
    Itens.Open(QVariantList{Empresa, Codigo});
}

// Blank text becomes "0" because the SQL casts these values to numeric, and a cast of an empty
// string fails in the database. The result is trimmed but not otherwise checked.
QString texto(const QString& s) { return s.trimmed().isEmpty() ? QStringLiteral("0") : s.trimmed(); }

// Only rows still without an end time are touched, so a period closed earlier keeps its original
// end, and calling this for a status the order never had changes nothing.
void fecharStatus(TDatabase& Banco, int Empresa, int Pedido, const QString& Status)
{
    ExecutarComando(Banco,
                    QStringLiteral("update pvs set pvsdhf = now() where pvspvempparcod = :0 and pvspvcod = :1 and "
                                   "pvspvsta = :2 and pvsdhf is null"),
                    QVariantList{Empresa, Pedido, Status});
}

// The row is built by selecting from the order itself, so the header must already be stored with
// its new plan and charge type; with no such order, the select yields nothing and no history row
// appears.
void inserirStatus(TDatabase& Banco, int Empresa, int Pedido, const QString& Status, const QString& Texto)
{
    ExecutarComando(Banco,
                    QStringLiteral("insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, pvsdhi, pvsobs, "
                                   "pvspvtccod, pvspvppcod) select pvempparcod, pvcod, :0, :1, now(), :2, pvtccod, "
                                   "pvppcod from pv where pvcod = :3 and pvempparcod = :4"),
                    QVariantList{Sessao().Usuario, Status, Texto, Pedido, Empresa});
}

// A status the order had at any time is closed; one it never had gets an open row.
void garantirStatus(TDatabase& Banco, int Empresa, int Pedido, const QString& Status, const QString& Texto)
{
    // The test ignores whether the row found is open or closed. If it is already closed, the call
    // to fecharStatus matches no row and the history stays as it was.
    if (ExisteRegistro(Banco,
                       QStringLiteral("select 1 from pvs where pvspvempparcod = :0 and pvspvcod = :1 and pvspvsta = :2"),
                       QVariantList{Empresa, Pedido, Status}))
        fecharStatus(Banco, Empresa, Pedido, Status);
    else
        inserirStatus(Banco, Empresa, Pedido, Status, Texto);
}

// The commission data of the sellers and of the payment type copied into the lines.
void copiarComissoes(TDatabase& Banco, int Empresa, int Pedido)
{
    // The seller's and the alternative seller's commission rule of each line's category, by the same join.
    const struct {
        // Column of the order that holds the seller to join; it is spliced in as %3 of the
        // statement.
        const char* vendedor;
        // Start of the target column names in the lines. With "pvicrce" and "perccom" the
        // assignment becomes "pvicrceperccom = crceperccom"; with "pvialtcrce" it becomes
        // "pvialtcrceperccom = crceperccom".
        const char* prefixo;
        // Assignment made only for the main seller. It goes straight before the joined list, so it
        // must end with a comma, or be empty.
        const char* extra;
    } vendedores[] = {{"pvparcod", "pvicrce", "pvicecod = crcececod, "}, {"pvrcaaltparcod", "pvialtcrce", ""}};
    // Two separate updates rather than one, because all joins are inner joins: an order with no
    // alternative seller matches nothing in the second pass, and the main seller's values from the
    // first pass stay.
    for (const auto& v : vendedores) {
        QStringList colunas;
        for (const char* c : {"crcod", "perccom", "percdesc", "percded", "percinter", "percmin", "carencia"})
            colunas << QStringLiteral("%1%2 = crce%2").arg(QLatin1String(v.prefixo), QLatin1String(c));
        // The category comes from the product's row for the order's own company, so one order can
        // take a different rule on each line. A line whose seller or category has no matching rule
        // is left untouched instead of being filled with nulls. Only names from the constant table
        // above are spliced in; the order and company are bound.
        ExecutarComando(Banco,
                        QStringLiteral("update pvi set %1%2 from pv join rca on rcaparcod = pv.%3 join est on "
                                       "estempparcod = pv.pvempparcod join crce on crcecrcod = rcacrcod and crcececod = "
                                       "estcecod and crceempparcod = estempparcod where estprocod = pvi.pviprocod and "
                                       "pv.pvcod = pvi.pvipvcod and pv.pvempparcod = pvi.pvipvempparcod and "
                                       "pvi.pvipvcod = :0 and pvi.pvipvempparcod = :1")
                            .arg(QLatin1String(v.extra), colunas.join(QStringLiteral(", ")), QLatin1String(v.vendedor)),
                        QVariantList{Pedido, Empresa});
    }
    // Note the argument order, order before company, the reverse of this function's own
    // parameters.
    CopiarTaxasTipoCobranca(Banco, Pedido, Empresa);
}

// The column name is spliced into the statement, so it must be a constant from the code, never
// typed text. Unchanged texts are skipped, which also keeps a change made elsewhere to a text this
// desk did not edit. Null and empty strings compare equal in Qt, so an untouched empty text writes
// nothing, while clearing a loaded text stores the empty one.
void gravarTexto(TDatabase& Banco, const char* Coluna, const TTextoPedidoApoio& t, int Pedido, int Empresa)
{
    if (t.Texto == t.Carregado)
        return;
    ExecutarComando(Banco,
                    QStringLiteral("update pv set %1 = :0 where pvcod = :1 and pvempparcod = :2")
                        .arg(QLatin1String(Coluna)),
                    QVariantList{t.Texto, Pedido, Empresa});
}

// Builds the report from the stored rows, not from the values in memory, so it must run after the
// lines and totals are written. Statuses outside statusComercial return an empty text before any
// query.
QString montarCortes(TDatabase& Banco, int Pedido, int Empresa, const QString& Status)
{
    if (!statusComercial(Status))
        return {};
    const QVariantList pv = AbrirConsultaValor(Banco,
                                               QStringLiteral("select pvvt, pvvtate from pv where pvcod = :0 and "
                                                              "pvempparcod = :1"),
                                               QVariantList{Pedido, Empresa})
                                .toList();
    const double vt = pv.value(0).toDouble(), vtate = pv.value(1).toDouble();
    QStringList linhas;
    // With no served value the report opens with the refusal sentence. That also makes linhas
    // non-empty, which later keeps the cuts heading from being added.
    if (vtate <= 0)
        linhas << QString() << QStringLiteral("Pedido Recusado.") << QString();
    // One formatter serves both the heading and the lines, so the four columns, 10, 42, 12 and 12
    // wide, keep the same layout.
    const auto linha = [](const QString& a, const QString& b, const QString& c, const QString& d) {
        return AlinharTexto(a, 10, QLatin1Char('e'), true) + AlinharTexto(b, 42, QLatin1Char('e'), true)
               + AlinharTexto(c, 12, QLatin1Char('e'), true) + AlinharTexto(d, 12, QLatin1Char('e'), true);
    };
    bool cabecalho = false;
    TQuery itens;
    itens.SetDatabase(&Banco);
    itens.SetSQL(QStringLiteral("select pviprocod, coalesce(prodes, '') as prodes, pviqtde, pviqtdeate from pvi "
                                "left join pro on procod = pviprocod where pvipvempparcod = :0 and pvipvcod = :1 "
                                "order by pviseq"));
    itens.Open(QVariantList{Empresa, Pedido});
    itens.VisitarRegistros([&](bool) {
        const double pedida = itens[u"pviqtde"].AsFloat();
        // The fraction of the served quantity is dropped before comparing and printing, so the
        // report shows whole packagings.
        const double atendida = std::trunc(itens[u"pviqtdeate"].AsFloat());
        if (atendida == pedida)
            return;
        // The heading is written once, before the first line that differs, and only when no
        // refusal sentence stands above it.
        if (!cabecalho && linhas.isEmpty())
            linhas << QString() << QStringLiteral("Este pedido apresentou o(s) seguinte(s) corte(s) :") << QString()
                   << linha(QStringLiteral("Cod."), QStringLiteral("Descrição"), QStringLiteral("Qtde.Pedida"),
                            QStringLiteral("Qtde.Atend."))
                   << QString();
        cabecalho = true;
        linhas << linha(itens[u"pviprocod"].AsString(), itens[u"prodes"].AsString(), FloatToStr(pedida),
                        FloatToStr(atendida));
    });
    // The value decides whether there is a report: lines collected above reach the caller only
    // when the order is worth more than what was served. For example, 120.00 ordered and 72.00
    // served returns the text with the served value at its foot; equal values return an empty
    // text.
    if (vt > vtate) {
        linhas << QString()
                      + AlinharTexto(QStringLiteral("Valor Atendido : "), 30, QLatin1Char('e'), false)
                      + AlinharTexto(FormatFloat(QStringLiteral("#,##0.00"), vtate), 25, QLatin1Char('e'), false);
        return linhas.join(QStringLiteral("\r\n"));
    }
    return {};
}

} // namespace

// The status entered always gets a new row, even if the order had it before; the other calls tidy
// the statuses around it. The order's header must be stored first, since inserirStatus reads from
// it. Any status not tested here falls through and writes nothing.
void RegistrarHistoricoStatusApoio(TDatabase& Banco, int Empresa, int Pedido, const QString& Status)
{
    if (Status == QLatin1String("NC")) {
        fecharStatus(Banco, Empresa, Pedido, QStringLiteral("AP"));
        inserirStatus(Banco, Empresa, Pedido, Status, QStringLiteral("Pedido Não Confirmado. (Orcamento)"));
    } else if (Status == QLatin1String("AP")) {
        garantirStatus(Banco, Empresa, Pedido, QStringLiteral("NC"), QStringLiteral("Pedido Não Confirmado. (Orcamento)"));
        inserirStatus(Banco, Empresa, Pedido, Status, QStringLiteral("Pedido Pendente"));
    } else if (Status == QLatin1String("CA")) {
        // Going back from AA to CA ends the open AA row first, so the two do not stay open
        // together.
        fecharStatus(Banco, Empresa, Pedido, QStringLiteral("AA"));
        garantirStatus(Banco, Empresa, Pedido, QStringLiteral("AP"), QStringLiteral("Pedido Pendente"));
        inserirStatus(Banco, Empresa, Pedido, Status, QStringLiteral("Credito Analisado"));
    } else if (Status == QLatin1String("AA")) {
        // An order may reach AA without passing through the earlier steps. A new order posted
        // directly as AA gets rows for AP and CA here and then its own, so the history holds all
        // three.
        garantirStatus(Banco, Empresa, Pedido, QStringLiteral("AP"), QStringLiteral("Pedido Pendente"));
        garantirStatus(Banco, Empresa, Pedido, QStringLiteral("CA"), QStringLiteral("Crédito Analisado"));
        inserirStatus(Banco, Empresa, Pedido, Status, QStringLiteral("Aceito Aprovado"));
    }
}

QString PerguntaPlanoPedidoApoio(TDatabase& Banco, const TPedidoApoio& p)
{
    // Each value is a subselect inside coalesce, so a missing client or company row still gives
    // one row, with 0 and 'N', and the question is then not asked for want of the setting.
    const QVariantList plano = AbrirConsultaValor(Banco,
                                                  QStringLiteral("select coalesce((select cli_plano_pagamento from "
                                                                 "cli where cliparcod = :0), 0), coalesce((select "
                                                                 "conf_emi_msg_pp_dife from conf where "
                                                                 "confempparcod = :1), 'N')"),
                                                  QVariantList{p.Cliente, p.Empresa})
                                   .toList();
    // Both conditions are needed: a plan different from the client's and the company's setting at
    // 'S'. A client with no plan counts as plan 0, so with the setting on any chosen plan other
    // than 0 raises the question.
    if (plano.value(0).toInt() != p.Plano && plano.value(1).toString().trimmed() == QLatin1String("S"))
        return QStringLiteral("Esse plano de pagamento não é o plano de pagamento máximo deste cliente. "
                              "Deseja gravar este pedido mesmo assim ?");
    return {};
}

TResultadoPedidoApoio GravarPedidoApoio(TDatabase& Banco, const TPedidoApoio& p, const TPerguntaApoio& Perguntar)
{
    // Every exception must leave the lambda for the transaction to be undone; catching one inside
    // without rethrowing would let a half-made save be committed.
    return TControleTransacao::Executar(Banco, [&]() -> TResultadoPedidoApoio {
        TResultadoPedidoApoio r;
        // A working copy, because the post may replace the chosen status with "RE". Later steps
        // must use this variable and not p.Status.
        QString status = p.Status.trimmed();
        if (status.isEmpty())
            throw ERecusaPedidoApoio(QStringLiteral("Defina o Status do Pedido."));
        const QVariantList operacao = AbrirConsultaValor(Banco,
                                                         QStringLiteral("select trim(coalesce(opnfsta,'')), "
                                                                        "trim(coalesce(opnftopnfcod,'')) from opnf "
                                                                        "where opnfcod = :0"),
                                                         QVariantList{p.Operacao})
                                          .toList();
        const QString statusOperacao = operacao.value(0).toString();
        const QString tipoOperacao = operacao.value(1).toString();
        // Two sellers both at 0 are not a conflict, hence the test for a positive code first.
        if (p.Vendedor > 0 && p.Vendedor == p.VendedorAlternativo)
            throw ERecusaPedidoApoio(QStringLiteral("O RCA Principal não pode ser igual ao RCA Alternativo ."));

        const bool novo = p.Pedido <= 0;
        // For a new order these four stay empty, and the calls below receive them that way.
        QString statusAntes, operacaoAntes;
        TListaReserva reserva;
        TListaItensPedido itensAntes;
        if (!novo) {
            // The order's row first: a second desk re-reads its status only after this save ends.
            const TStatusPedidoTravado travado = TravarStatusPedido(p.Pedido, p.Empresa, Banco);
            // The status is judged as read under the lock, not as it was on the user's screen, so
            // an order moved on by someone else in the meantime is refused.
            if (!travado.Encontrado || !emLista(travado.Status, {"NC", "AP", "CA", "AA", "MP"}))
                throw ERecusaPedidoApoio(QStringLiteral("Este pedido não mais está disponível para alteração."));
            statusAntes = travado.Status;
            operacaoAntes = travado.StatusOperacao;
            TQuery pedido, itens;
            // Both snapshots must be taken now, because the old lines are deleted further down.
            // The first feeds the availability calculation and the final reservation update; the
            // second is compared with the new lines to record the removed ones.
            abrirPedido(Banco, pedido, itens, p.Pedido, p.Empresa);
            CapturarReservaPedido(reserva, pedido, itens, operacaoAntes);
            CapturarItensPedido(itensAntes, itens);
        }
        if (p.Itens.isEmpty())
            throw ERecusaPedidoApoio(QStringLiteral("Um Pedido deve ter ao menos um Item lançado."), 8);
        const QString documento = AbrirConsultaValor(Banco, QStringLiteral("select parcnpjcpf from par where parcod = :0"),
                                                     p.Cliente)
                                      .toString();
        if (!OperacaoAceitaDocumentoCliente(ExtrairDigitos(documento), p.Operacao))
            throw ERecusaPedidoApoio(QStringLiteral("Essa operação de nota fiscal não permite venda para cliente CPF.\r\n"
                                                    "Esse pedido não pode ser gravado nessa situação.\r\nPara mais "
                                                    "detalhes consulte a rotina de manutenção de operação de vendas de "
                                                    "mercadoria."));

        // The question is asked with the transaction open and, for an altered order, its row
        // locked, so others wait for the answer. A caller that asked beforehand should pass a
        // function that returns the known answer. Declining throws an empty message, which means
        // there is nothing to show.
        if (const QString pergunta = PerguntaPlanoPedidoApoio(Banco, p); !pergunta.isEmpty() && !Perguntar(pergunta))
            throw ERecusaPedidoApoio(QString());

        // The client's row next (the one lock order of order saves: order, client, stock), so two desks selling to
        // one client read its credit one after the other.
        if (p.Cliente > 0)
            BloquearCreditoCliente(p.Cliente, Banco);
        // The stock rows of the products in product order, before any free stock is read.
        QList<int> produtos;
        for (const TItemPedidoApoio& i : p.Itens)
            produtos << i.Produto;
        // A fixed order stops two saves from each holding a row the other wants. Sorting also has
        // to come before std::unique, which only drops neighbouring repeats: 7, 3, 7 becomes 3, 7.
        std::sort(produtos.begin(), produtos.end());
        produtos.erase(std::unique(produtos.begin(), produtos.end()), produtos.end());
        BloquearEstoqueProdutos(p.Empresa, produtos, Banco);

        // Served quantities: the free stock counts back what this order holds, and lines of one packaging share it.
        const bool reserva_ = PedidoReservaEstoque(statusOperacao, status);
        // Carries what earlier lines of this order have already taken, keyed by product and
        // sub-segment, from one turn of the loop to the next.
        TListaDisponibilidade disponibilidade;
        int atendidos = 0;
        for (const TItemPedidoApoio& i : p.Itens) {
            double atendida = 0;
            if (reserva_) {
                const TChaveEmbalagem chave(i.Produto, i.SubSegmento);
                // A negative free stock is treated as 0 before the order's own reservation is
                // counted back.
                double livre = std::max(0.0, ObterQuantidadeDisponivel(statusOperacao, tipoOperacao, i.Produto,
                                                                       i.SubSegmento, Banco));
                double disponivel = CalcularDisponivelItem(statusOperacao, statusAntes, reserva, disponibilidade,
                                                           chave, i.Multiplicador, livre);
                // Only whole packagings are served. The small addition keeps a division result
                // such as 7.9999999999 from being floored to 7 instead of 8.
                disponivel = std::max(0.0, std::floor(disponivel + 1e-9));
                // With 10 ordered and 6 available, 6 are served; with 4 ordered, all 4 are.
                atendida = i.Quantidade > disponivel ? disponivel : i.Quantidade;
                // Must follow the calculation for this line and precede the next one, otherwise
                // two lines of the same packaging would each be offered the full stock.
                AcumularDisponibilidade(disponibilidade, chave, disponivel, i.Quantidade, i.Multiplicador);
                if (disponivel > 0)
                    ++atendidos;
            } else if (statusOperacao != QLatin1String("C")) {
                // Operations that neither reserve in this status nor have status "C" are stored
                // with nothing served.
                atendida = 0;
            } else {
                // Status "C" without a reservation counts the full ordered quantity as served,
                // with no look at the stock.
                atendida = i.Quantidade;
                if (i.Quantidade > 0)
                    ++atendidos;
            }
            // Appended once per line whatever the branch, since later loops pair Atendidas[n] with
            // Itens[n] by position.
            r.Atendidas << atendida;
        }

        // Checked for new orders only, as an altered order would find itself. Orders with status
        // 'EX' do not count, so their remote code can be used again. The refusal is of kind 8,
        // information.
        if (novo && !p.CodigoRemoto.trimmed().isEmpty() && p.Cliente > 0
            && ExisteRegistro(Banco,
                              QStringLiteral("select pvcliparcod,pvcodrem from pv where pvcliparcod=:0 and pvcodrem=:1 "
                                             "and pvsta <> 'EX' and pvempparcod =:2 "),
                              QVariantList{p.Cliente, p.CodigoRemoto.trimmed(), p.Empresa}))
            throw ERecusaPedidoApoio(QStringLiteral("Código Remoto já cadastrado."), 8);

        // Only the served part uses credit, so a stock cut can bring an order within the limit.
        // The limit is read after the client's row was locked above. Half a cent absorbs
        // floating-point noise: 6 served at 12.50 make 75.00, which passes a limit of 75.00 and
        // fails one of 74.99.
        if (reserva_ && ObterPrazoMedioPp(p.Plano) > 0) {
            double atendido = 0;
            for (int n = 0; n < p.Itens.size(); ++n)
                atendido += r.Atendidas[n] * texto(p.Itens[n].ValorVenda).toDouble();
            if (atendido > ObterLimiteCreditoDisponivel(p.Cliente, 0, Banco) + 0.005)
                throw ERecusaPedidoApoio(QStringLiteral("Valor ultrapassa o limite de crédito disponível."));
        }

        // Three totals are weighted by quantity and two are plain sums of unit values; the checks
        // below depend on the difference. One line of 10 at table 12.50 and sale 12.00, with 6
        // served, gives valorPedido 120, valorAtendido 72, tabelaTotal 125, somaTabela 12.50 and
        // somaVenda 12.00.
        double valorPedido = 0, valorAtendido = 0, tabelaTotal = 0, somaTabela = 0, somaVenda = 0;
        for (int n = 0; n < p.Itens.size(); ++n) {
            const double tabela = texto(p.Itens[n].ValorTabela).toDouble(), venda = texto(p.Itens[n].ValorVenda).toDouble();
            valorPedido += p.Itens[n].Quantidade * venda;
            valorAtendido += r.Atendidas[n] * venda;
            tabelaTotal += p.Itens[n].Quantidade * tabela;
            somaTabela += tabela;
            somaVenda += venda;
        }
        // The bank slip's minimums (each installment, the slips' cost) over what is served.
        const bool receber = AbrirConsultaValor(Banco, QStringLiteral("select coalesce(opnfcpr, 'N') from opnf where "
                                                                      "opnfcod = :0"),
                                                p.Operacao)
                                 .toString()
                                 .trimmed()
                             == QLatin1String("S");
        // The validation reports a broken minimum as a runtime_error, which is turned into a
        // refusal so that the caller shows it like the others. Handlers are tried in order, so
        // EAbort must stay first to pass through unchanged.
        try {
            ValidarValorMinimoBoleto(receber, p.TipoCobranca, p.Cliente, valorAtendido, valorPedido, p.Plano);
        } catch (const EAbort&) {
            throw;
        } catch (const std::runtime_error& e) {
            throw ERecusaPedidoApoio(QString::fromUtf8(e.what()));
        }
        if (reserva_) {
            // The client's slip cost times the number of installments: 3.50 over 4 installments is
            // 14.00, so a served value of 13.99 is refused and 14.00 passes. A cost of 0 ends the
            // test below before its query runs.
            const double taxa = AbrirConsultaValor(Banco, QStringLiteral("select coalesce(clidespbol, 0) from cli where "
                                                                         "cliparcod = :0"),
                                                   p.Cliente)
                                    .toDouble()
                * ContarParcelasPlanoPagamento(p.Plano);
            if (taxa > 0
                && AbrirConsultaValor(Banco, QStringLiteral("select tctdoc from tc where tccod = :0"), p.TipoCobranca)
                           .toString()
                           .trimmed()
                       == QLatin1String("BO")
                && valorAtendido < taxa - 0.005)
                throw ERecusaPedidoApoio(QStringLiteral("O valor atendido neste pedido é insuficiente para pagamento "
                                                        "boleto."));
            // A sale below the table takes from the seller's debit/credit balance, when the company keeps it.
            const double diferenca = somaVenda - somaTabela;
            // The difference is between unit values, whatever the quantities. A sale at 12.00
            // against a table of 12.50 gives -0.50: a balance of 0.50 covers it, one of 0.40
            // leaves -0.10 and refuses the order.
            if (diferenca < -0.005
                && AbrirConsultaValor(Banco, QStringLiteral("select conf_critica_deb_cred from conf where "
                                                            "confempparcod = :0"),
                                      p.Empresa)
                           .toString()
                           .trimmed()
                       == QLatin1String("S")
                && diferenca + SaldoFlexivelRepresentante(p.Empresa, p.Vendedor) < -0.005)
                throw ERecusaPedidoApoio(QStringLiteral("Valor ultrapassa o limite de débito/crédito disponível do "
                                                        "vendedor."));
        }

        // Applies only when the order starts to reserve with this save; one that already reserved
        // keeps its chosen status even if nothing is served. With "RE", the later steps write no
        // history row, copy no commissions and build no cuts report, because each tests for other
        // statuses.
        if (!StatusReservaEstoque(statusAntes) && reserva_) {
            if (atendidos == 0)
                status = QStringLiteral("RE");
            else if (!ValidarFaturamentoCPF(statusOperacao, p.Cliente, p.Empresa, valorAtendido))
                throw ERecusaPedidoApoio(QString());
        }

        // The order's discount against the company's most and the seller's margin (over the unit values); a limit
        // not set is 0.
        const auto limite = [&](const char* SQL, int Chave) {
            // A null value converts to 0, so an unset limit means no discount is allowed rather
            // than any discount.
            return AbrirConsultaValor(Banco, QString::fromLatin1(SQL), Chave).toDouble();
        };
        // Weighted by quantity and measured against the table total: 125 at table and 120 sold is
        // 4 percent. A table total of 0 counts as no discount and avoids dividing by zero.
        const double descontoPedido = tabelaTotal > 0 ? (tabelaTotal - valorPedido) / tabelaTotal * 100 : 0;
        if (descontoPedido > limite("select coalesce(confpercdescpv, 0) from conf where confempparcod = :0", p.Empresa) + 0.005)
            throw ERecusaPedidoApoio(QStringLiteral("Esse desconto não é permitido devido ao percentual máximo de desconto "
                                                    "no pedido configurado na tela de parâmentros."));
        // Unlike the discount above, this is measured against the sale value and ignores
        // quantities: 12.50 against 12.00 is about 4.17 percent. Selling above the table gives a
        // negative margin, which passes any limit of 0 or more.
        const double margem = somaVenda > 0 ? (somaTabela - somaVenda) / somaVenda * 100 : 0;
        if (margem > limite("select coalesce(rcamargempedido, 0) from rca where rcaparcod = :0", p.Vendedor) + 0.00001)
            throw ERecusaPedidoApoio(QStringLiteral("Esse desconto não é permitido devido a margem de pedido deste esse "
                                                    "R.C.A. ."));

        // The minimum value of the client's order, when the company asks the desk to keep it.
        const QVariantList minimo = AbrirConsultaValor(Banco,
                                                       QStringLiteral("select coalesce((select conf_usavalminped_desk "
                                                                      "from conf where confempparcod = :0), 'N'), "
                                                                      "coalesce((select cli_valorminped from cli where "
                                                                      "cliparcod = :1), 0)"),
                                                       QVariantList{p.Empresa, p.Cliente})
                                        .toList();
        if (minimo.value(0).toString().trimmed() == QLatin1String("S")) {
            // Ordered quantities are summed, not served ones, so a lack of stock does not make an
            // order fall below the client's minimum.
            double total = 0;
            for (const TItemPedidoApoio& i : p.Itens)
                total += i.Quantidade * texto(i.ValorVenda).toDouble();
            if (total < minimo.value(1).toDouble())
                throw ERecusaPedidoApoio(
                    QStringLiteral("Esse pedido deve ter o valor total maior ou igual ao valor mínimo para pedido , "
                                   "definido nos Dados Gerenciais desse cliente .\r\nValor Mínimo para Pedido atual:")
                    + FormatFloat(QStringLiteral("#,##0.00"), minimo.value(1).toDouble()) + QStringLiteral("."));
        }

        // ---- the post ----
        const int pedido = novo ? ProximoCodigoPedido(Banco) : p.Pedido;
        // A new number is drawn only after the last check that can refuse the order, so a refusal
        // uses none up.
        r.Pedido = pedido;
        r.Status = status;
        // The position of each value is its parameter number, :0 to :14, in both the insert and
        // the update below. Adding or moving an entry means renumbering both statements, and the
        // insert's two extra values at :15 and :16.
        const QVariantList cabecalho{status,
                                     p.Plano,
                                     p.TipoCobranca,
                                     p.CodigoRemoto.trimmed().isEmpty() ? QVariant() : QVariant(p.CodigoRemoto.trimmed()),
                                     p.Cliente,
                                     p.Vendedor,
                                     nuloSeZero(p.VendedorAlternativo),
                                     p.Operacao,
                                     p.Programado.isValid() ? QVariant(p.Programado) : QVariant(),
                                     p.PedidoCliente,
                                     texto(p.Frete),
                                     texto(p.Seguro),
                                     nuloSeZero(p.CanalAtendimento),
                                     pedido,
                                     p.Empresa};
        if (novo) {
            // Some parameters appear more than once, such as :1 for the plan and :4 for the
            // client, so one bound value serves several places. With no scheduled date the order
            // takes today's. The price column, the supervisor and the client's codes are copied
            // from their own tables at this moment.
            ExecutarComandoPorNumero(
                Banco,
                QStringLiteral(
                    "insert into pv (pvsta, pvppcod, pvtccod, pvcodrem, pvcliparcod, pvparcod, pvrcaaltparcod, "
                    "pvopnfcod, pvdprog, pvpedcli, pvfrete, pv_seguro, pv_canal_atendimento, pvcod, pvempparcod, pvca, "
                    "pvdlanc, pvacompanhamento, pv_tipo_venda, pvdesc, pvclippprorrog, pvclpcod, pvclpcodate, "
                    "pv_av_codigo, pv_cg_codigo, pvsupparcod, pv_rca_externo) "
                    "select :0, :1, :2, :3, :4, :5, :6, :7, coalesce(cast(:8 as date), current_date), :9, "
                    "cast(:10 as numeric), cast(:11 as numeric), :12, :13, :14, 'CC', now(), 'N', :15, 0, 0, "
                    "coalesce((select ppclpcod from pp where ppcod = :1), 0), coalesce((select ppclpcod from pp "
                    "where ppcod = :1), 0), (select cli_av_codigo from cli where cliparcod = :4), (select "
                    "cli_cg_codigo from cli where cliparcod = :4), (select rcasupparcod from rca where rcaparcod = :5), :16"),
                cabecalho + QVariantList{p.TipoVenda.isEmpty() ? QVariant() : QVariant(p.TipoVenda),
                                         p.RcaExterno ? QVariant(QStringLiteral("S")) : QVariant()});
        } else {
            // An alteration leaves the sale type, the external-visit mark, the entry time and the
            // supervisor as they were first stored. An empty scheduled date keeps the stored one
            // instead of becoming today's.
            ExecutarComandoPorNumero(
                Banco,
                QStringLiteral("update pv set pvsta = :0, pvppcod = :1, pvtccod = :2, pvcodrem = :3, pvcliparcod = :4, "
                               "pvparcod = :5, pvrcaaltparcod = :6, pvopnfcod = :7, pvdprog = coalesce(cast(:8 as "
                               "date), pvdprog), pvpedcli = :9, pvfrete = cast(:10 as numeric), pv_seguro = cast(:11 "
                               "as numeric), pv_canal_atendimento = :12, pvdesc = coalesce(pvdesc, 0), pvclpcod = "
                               "coalesce((select ppclpcod from pp where ppcod = :1), 0), pvclpcodate = "
                               "coalesce((select ppclpcod from pp where ppcod = :1), 0) where pvcod = :13 and "
                               "pvempparcod = :14"),
                cabecalho);
            // The lines are replaced as a whole instead of being matched one by one. Anything
            // stored in a line that the insert below doesn't supply is lost, which is why the
            // commissions are copied again afterwards.
            ExecutarComando(Banco, QStringLiteral("delete from pvi where pvipvempparcod = :0 and pvipvcod = :1"),
                            QVariantList{p.Empresa, pedido});
        }
        for (int n = 0; n < p.Itens.size(); ++n) {
            const TItemPedidoApoio& i = p.Itens[n];
            // :9 fills both served columns and :11 both sale values. Quantities travel as text
            // with 15 significant digits so that 0.1 arrives as 0.1, and the prices go from their
            // own text to numeric without passing through a double.
            ExecutarComandoPorNumero(
                Banco,
                QStringLiteral("insert into pvi (pvipvempparcod, pvipvcod, pviseq, pviprocod, pviuvessegcod, pviuvedes, "
                               "pviuveun, pviuvemult, pviqtde, pviqtdeate, pviqtdeatecar, pvivtab, pvivv, pvivvate, "
                               "pvicadusuparcod, pvicadhorario) values (:0, :1, :2, :3, :4, :5, :6, cast(:7 as "
                               "numeric), cast(:8 as numeric), cast(:9 as numeric), cast(:9 as numeric), cast(:10 as "
                               "numeric), cast(:11 as numeric), cast(:11 as numeric), :12, now())"),
                QVariantList{p.Empresa, pedido, n + 1, i.Produto, i.SubSegmento, i.DescricaoEmbalagem, i.Unidade,
                             QString::number(i.Multiplicador, 'g', 15), QString::number(i.Quantidade, 'g', 15),
                             QString::number(r.Atendidas[n], 'g', 15), texto(i.ValorTabela), texto(i.ValorVenda),
                             Sessao().Usuario});
        }
        ExecutarComando(Banco,
                        QStringLiteral("update pv set pvqtdetitens = :0, pvqtdetitensate = :1 where pvcod = :2 and "
                                       "pvempparcod = :3"),
                        QVariantList{int(p.Itens.size()), atendidos, pedido, p.Empresa});
        // Needs the new lines in place. The header statements above don't set the order's totals,
        // and the cuts report and the returned served value are read from the header later.
        RecalcularTotaisPedido(Banco, p.Empresa, pedido);
        // The header discount is what the lines lost against their table values.
        ExecutarComandoPorNumero(Banco,
                        QStringLiteral("update pv set pvdesc = coalesce((select round(sum(pviqtde * coalesce(pvivtab, "
                                       "pvivv)) - sum(pviqtde * pvivv), 2) from pvi where pvipvempparcod = :0 and "
                                       "pvipvcod = :1), 0) where pvempparcod = :0 and pvcod = :1"),
                        QVariantList{p.Empresa, pedido});
        // The price column applied and its extension days: the client's special plan or the book's column of the plan.
        const TCondicaoPrecoPlano condicao = ObterCondicaoPrecoPlano(
            p.Cliente, p.Plano,
            AbrirConsultaValor(Banco, QStringLiteral("select f_livro_do_cliente(:0, :1)"), QVariantList{p.Cliente, p.Empresa})
                .toInt());
        // Column 0 means no special condition, and the plan's own column written with the header
        // stands. Otherwise only the applied column and its extension days change; pvclpcod keeps
        // the plan's column.
        if (condicao.Coluna != 0)
            ExecutarComando(Banco,
                            QStringLiteral("update pv set pvclpcodate = :0, pvclippprorrog = :1 where pvcod = :2 and "
                                           "pvempparcod = :3"),
                            QVariantList{condicao.Coluna, condicao.Prorrogacao, pedido, p.Empresa});

        // ---- after the post ----
        if (novo || status != statusAntes)
            RegistrarHistoricoStatusApoio(Banco, p.Empresa, pedido, status);
        // Runs after the lines were inserted anew, since it updates those rows.
        if (statusComercial(status))
            copiarComissoes(Banco, p.Empresa, pedido);
        {
            // Fresh queries, because the earlier ones read the lines that were since deleted. The
            // block closes them before the remaining updates of the order.
            TQuery pedidoAgora, itensAgora;
            abrirPedido(Banco, pedidoAgora, itensAgora, pedido, p.Empresa);
            // Receives the old reservation and the new lines together, so it can move the
            // difference. A new order has no previous operation, so its current one is passed in
            // both places.
            AtualizarReservaEstoquePedido(reserva, pedidoAgora, itensAgora, novo ? statusOperacao : operacaoAntes,
                                          statusOperacao, statusAntes, Banco);
            // A new order had no lines before, so there is nothing to compare.
            if (!novo)
                RegistrarItensExcluidos(itensAntes, itensAgora, pedido, Banco);
        }
        gravarTexto(Banco, "pvobs", p.Observacao, pedido, p.Empresa);
        gravarTexto(Banco, "pvdadoscob", p.DadosCobranca, pedido, p.Empresa);
        gravarTexto(Banco, "pvobspv", p.Comentario, pedido, p.Empresa);
        gravarTexto(Banco, "pvobsmap", p.ObservacaoMapa, pedido, p.Empresa);
        // Read back from the row so the caller gets the recalculated total, not the sum made for
        // the checks.
        r.ValorAtendido = AbrirConsultaValor(Banco,
                                             QStringLiteral("select pvvtate from pv where pvcod = :0 and pvempparcod = :1"),
                                             QVariantList{pedido, p.Empresa})
                              .toDouble();
        // Uses the final status, so an order turned into "RE" returns an empty report.
        r.Cortes = montarCortes(Banco, pedido, p.Empresa, status);
        // Still inside the transaction, so a failure here undoes the whole order as well.
        MarcarBloqueioAutomaticoCliente(Banco, p.Cliente);
        return r;
    });
}

} // namespace tavoren
