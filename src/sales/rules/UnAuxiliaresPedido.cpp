/*
 * Gathers independent routines on orders, clients and payment plans, most of them a short query
 * whose result is turned into a number, a flag or a text. Two of them write. ExcluirPedido runs
 * its steps in a transaction, locking the order first and deciding about its stock from the status
 * read under that lock. ConverterEmbalagemItensFaturamento opens no transaction itself and
 * rewrites a load's lines packaging by packaging. ValidarValorMinimoBoleto refuses by throwing,
 * with a text meant for the user.
 */
#include "UnAuxiliaresPedido.h"

#include "UnGravacaoPedido.h"
#include "UnReservaEstoque.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "sales/discounts/UnServicoAutorizacaoDesconto.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <stdexcept>

namespace tavoren {

namespace {

// The owner of the transactions these routines start when the caller runs none.
const char kDono = 0;

} // namespace

bool PedidoLivreParaAlteracao(int Pedido)
{
    return ObterUsuarioEmAlteracao(QStringLiteral("pedido"), Pedido) == 0;
}

void ExcluirPedido(int Pedido, int Empresa, int Motivo, const QString& Texto)
{
    // The address of kDono identifies the owner, its value is not used. An exception in any step
    // below leaves the lambda and undoes the steps before it.
    TControleTransacao::Executar(&kDono, [&] {
        // The lock names pv alone because PostgreSQL refuses "for update" on the nullable side of
        // an outer join, which opnf is here. A second exclusion of the same order waits on this
        // statement and then reads the status the first one left.
        const QVariantList pedido =
            AbrirConsultaValor(QStringLiteral("select pvcod, pvsta, pvcliparcod, coalesce(trim(opnfsta), '') from pv "
                                              "left join opnf on opnfcod = pvopnfcod where pvcod = :0 and pvempparcod "
                                              "= :1 for update of pv"),
                               QVariantList{Pedido, Empresa})
                .toList();
        // No row gives an empty list, whose missing first value reads as 0; the lambda ends before
        // anything is written.
        if (pedido.value(0).toInt() <= 0)
            return;
        // Decided from the operation status and the order status read above, before the update
        // below replaces the latter with 'EX'.
        if (PedidoReservaEstoque(pedido.value(3).toString(), pedido.value(1).toString()))
            LiberarReservaPedidos(TControleTransacao::ObterDatabase(), Empresa, {Pedido}, false, false,
                                  QStringLiteral("EXCLUSAO DE PEDIDO"), QStringLiteral("LIBERACAO DA RESERVA DO PEDIDO"),
                                  Sessao().Usuario);
        ExecutarComando(QStringLiteral("update pv set pvtmecod = :0, pvsta = 'EX', pvcbopcod = null, pvacao = :1, "
                                       "pvalthorario = current_date, pvaltusuparcod = :2 where pvcod = :3 and "
                                       "pvempparcod = :4"),
                        QVariantList{Motivo, QStringLiteral("UPDATE - EXCLUSAO DE PEDIDO - ") + Texto,
                                     Sessao().Usuario, Pedido, Empresa});
        const int cliente = pedido.value(2).toInt();
        // The client's highest order code in this company, leaving out this order and the statuses
        // listed. With orders 10, 15 and 20, excluding 20 gives 15, or 10 if 15 is "AP". When none
        // is left the result is 0, and that 0 is what gets stored.
        const int ultimo =
            AbrirConsultaValor(QStringLiteral("select coalesce(max(pvcod), 0) from pv where pvcliparcod = :0 and "
                                              "pvempparcod = :1 and pvcod <> :2 and coalesce(pvsta, '') not in "
                                              "('NC','EX','AP','RJ','RE','EP')"),
                               QVariantList{cliente, Empresa, Pedido})
                .toInt();
        GravarUltimoPedidoCliente(dbkuo(), cliente, ultimo);
        TServicoAutorizacaoDesconto().LimparSolicitacoesPedido(Pedido);
    });
}

// The checks run in order, and the first that does not apply ends the method with true. Example:
// 300.00 in 4 installments is 75.00 each, refused against a minimum of 80.00 and accepted against
// 50.00. With 10.00 attended and a slip cost of 3.00, the second check then refuses, because 4 x
// 3.00 = 12.00.
bool ValidarValorMinimoBoleto(bool Verificar, int TipoCobranca, int Cliente, double ValorAtendido, double ValorPedido,
                              int Plano, TTabelaPlano Tabela)
{
    if (!Verificar)
        return true;
    // Any other document type ends here, before the client's record is read.
    if (DocumentoTipoCobranca(TipoCobranca) != QLatin1String("BO"))
        return true;
    const double minimo =
        AbrirConsultaValor(QStringLiteral("select cli_valorminbol from cli where cliparcod = :0"), Cliente).toDouble();
    const int parcelas = ContarParcelasPlanoPagamento(Plano, Tabela);
    // A plan that reports no installments is taken as one, which avoids a division by zero and
    // compares the whole order value with the minimum.
    const double parcela = ValorPedido / qMax(parcelas, 1);
    if (parcela < minimo)
        throw std::runtime_error(
            (QStringLiteral("As parcelas deste pedido estão abaixo do valor mínimo para boleto!\r\nNúmero de Parcelas:")
             + QString::number(parcelas) + QStringLiteral("\r\nValor das Parcelas: ")
             + FormatFloat(QStringLiteral("#,##0.00"), parcela) + QStringLiteral("\r\nValor Mínimo para Boleto: ")
             + FormatFloat(QStringLiteral("#,##0.00"), minimo))
                .toStdString());
    // Nothing attended yet means there is no value to set against the cost of the slips, so the
    // second check is skipped.
    if (ValorAtendido <= 0)
        return true;
    const double custo = CustoBoletoCliente(Cliente);
    if (parcelas > 0 && ValorAtendido < parcelas * custo)
        throw std::runtime_error(
            QStringLiteral("O valor atendido neste pedido é insuficiente para pagamento boleto.").toStdString());
    return true;
}

// Having lines under "C" is what removes 'G' from the choice. The spaces and parentheses are part
// of the result, which goes straight into an SQL "in".
QString ObterFiltroStatusOperacao(const QString& StatusOperacao, bool TemItens)
{
    if (TemItens && StatusOperacao.trimmed() == QLatin1String("C"))
        return QStringLiteral(" ('C','GC') ");
    return QStringLiteral(" ('G','GC','C') ");
}

int ObterTipoPedido(const QString& Status)
{
    // Tested on the trimmed text, so a status of blanks counts as none: "  " gives 0, "AP " gives
    // 2 and "AA" gives 1.
    if (Status.trimmed().isEmpty())
        return 0;
    return Status.trimmed() == QLatin1String("AP") ? 2 : 1;
}


bool PlanoEspecialCliente(int Cliente, int Plano)
{
    return ExisteRegistro(QStringLiteral("select clippppcod from clipp where clippcliparcod=:0 and clippppcod=:1"),
                          QVariantList{Cliente, Plano});
}

double CustoBoletoCliente(int Cliente) { return CustoBoletoCliente(dbkuo(), Cliente); }

double CustoBoletoCliente(TDatabase& Banco, int Cliente)
{
    return AbrirConsultaValor(Banco, QStringLiteral("select clidespbol from cli where cliparcod=:0"), Cliente).toDouble();
}

int ObterPrazoMedioPlpg(int Plano)
{
    return AbrirConsultaValor(QStringLiteral("select plpgpzmedio from plpg where plpgcod=:0"), Plano).toInt();
}

// Keeps two cases apart that a plain number would merge: a plan that is not registered gives
// nothing, a registered plan without a term gives a term of 0.
std::optional<TPlanoPrazoMedio> ObterPlanoPrazoMedio(int Plano)
{
    // Codes start at 1, so a code of 0 or below is answered without asking the database.
    if (Plano <= 0)
        return std::nullopt;
    const QVariantList p =
        AbrirConsultaValor(QStringLiteral("select plpgdes, coalesce(plpgpzmedio, 0) from plpg where plpgcod = :0"), Plano)
            .toList();
    if (p.isEmpty())
        return std::nullopt;
    return TPlanoPrazoMedio{p.value(0).toString(), p.value(1).toInt()};
}

int ObterNumeroParcelasPlpg(int Plano)
{
    return NumeroParcelasPlano(Plano);
}

// Works in two steps for each combination of order, product and packaging: find the sub-segment
// the current packaging converts to, then the packaging of that sub-segment, and update the lines
// of the combination. It uses the logged-in user's company and expects the caller's transaction,
// since a failure midway leaves the earlier combinations already updated.
int ConverterEmbalagemItensFaturamento(int Carga)
{
    // Also the company the packaging lookups below are limited to.
    const int empresa = Sessao().Empresa;
    // A line naming its packaging (pviuvecod) is known by it: one made on the product register has no sub-segment.
    // An older line naming none, by its sub-segment.
    TQuery itens(QStringLiteral("Select distinct pvipvcod,pviprocod,pviuvecod,pviuvessegcod from pv join pvi on "
                                "pvcarcod = :0 and pvsta in ('AA','MP','FN') and pvempparcod = :1 and pvvtatecar > 0 "
                                "and pvcod=pvipvcod and pvempparcod=pvipvempparcod and pviqtdeatecar > 0 and "
                                "pviuvemult > 0 join uve on pviprocod = uveprocod and (uvecod = pviuvecod or "
                                "(pviuvecod is null and pviuvessegcod = uvessegcod)) and coalesce(uveestempparcod, "
                                "pvipvempparcod) = pvipvempparcod join est on estprocod=pviprocod and "
                                "estempparcod=pvipvempparcod Order by pvipvcod,pviprocod,pviuvecod,pviuvessegcod"));
    // The "distinct" in the query matters: two lines of an order with the same product and
    // packaging give one row, and the update for that row reaches both. Visiting the combination
    // twice would run the conversion on lines already converted.
    itens.Open(QVariantList{Carga, empresa});
    int convertidas = 0;
    for (; !itens.Eof(); itens.Next()) {
        const int produto = itens[u"pviprocod"].AsInteger();
        const int subSegmento = itens[u"pviuvessegcod"].AsInteger();
        // Chooses the path for the whole iteration: by packaging code when the line names one,
        // otherwise by sub-segment.
        const bool porCodigo = !itens[u"pviuvecod"].IsNull();
        // Shared by two lookups, from the old sub-segment to its conversion and from the
        // conversion to the new packaging. A packaging without a company matches whichever company
        // is asking, and among several matches the lowest code is taken, so that the choice is
        // repeatable.
        const QString embalagem = QStringLiteral(" from uve where uveprocod =:0 and uvessegcod =:1 and "
                                                 "coalesce(uveestempparcod, cast(:2 as integer)) = cast(:3 as integer) "
                                                 "order by uvecod limit 1");
        const int conversao =
            porCodigo ? AbrirConsultaValor(QStringLiteral("select uve_conv_ssegcod from uve where uveprocod =:0 and "
                                                          "uvecod =:1"),
                                           QVariantList{produto, itens[u"pviuvecod"].AsInteger()})
                            .toInt()
                      : AbrirConsultaValor(QStringLiteral("select uve_conv_ssegcod") + embalagem,
                                           QVariantList{produto, subSegmento, empresa, empresa})
                            .toInt();
        // Null and 0 both mean that this packaging has no conversion; its lines stay as they are.
        if (conversao <= 0)
            continue;
        const QVariantList nova = AbrirConsultaValor(QStringLiteral("select uvessegcod,uveun,uvemult,uvecod") + embalagem,
                                                     QVariantList{produto, conversao, empresa, empresa})
                                      .toList();
        // The new multiplier divides the quantities, so a missing packaging or a multiplier of 0
        // leaves the lines unconverted instead of failing the statement.
        if (nova.value(0).toInt() <= 0 || nova.value(2).toDouble() <= 0)
            continue;
        // Every expression reads the line as it was: the line converts from its own quantities and values. A line
        // naming its packaging names the new one; an older line (none named) keeps naming none.
        const QString conversaoSQL =
            QStringLiteral("update pvi set pvi_orig_uvessegcod = pviuvessegcod, pvi_orig_uveun = pviuveun, "
                           "pvi_orig_uvemult = pviuvemult, pvi_orig_qtde = pviqtde, pvi_orig_qtdeate = pviqtdeate, "
                           "pvi_orig_qtdeatecar = pviqtdeatecar, pvi_orig_vv = pvivv, pvi_orig_vvate = pvivvate, "
                           "pviuvessegcod = :0, pviuveun = :1, pviuvemult = cast(:2 as numeric), pviqtde = pviqtde * "
                           "pviuvemult / cast(:3 as numeric), pviqtdeate = pviqtdeate * pviuvemult / cast(:4 as "
                           "numeric), pviqtdeatecar = pviqtdeatecar * pviuvemult / cast(:5 as numeric), pvivv = pvivv "
                           "* cast(:6 as numeric) / pviuvemult, pvivvate = pvivvate * cast(:7 as numeric) / pviuvemult");
        // One value per marker, in marker order: sub-segment, unit, then the new multiplier six
        // times for :2 to :7. Adding or removing a marker in the text above means changing this
        // list and the numbers in both endings below.
        QVariantList valores{conversao,     nova.value(1), nova.value(2), nova.value(2),
                             nova.value(2), nova.value(2), nova.value(2), nova.value(2)};
        const QVariantList linha{empresa, itens[u"pvipvcod"].AsInteger(), produto};
        if (porCodigo) {
            // Streaming a list into a list appends its elements, so the values run on as new code
            // (:8), company, order, product and old code (:12). The condition uses the old code
            // while the same statement sets the new one.
            valores << nova.value(3) << linha << itens[u"pviuvecod"].AsInteger();
            ExecutarComando(conversaoSQL
                                + QStringLiteral(", pviuvecod = :8 where pvipvempparcod = :9 and pvipvcod = :10 and "
                                                 "pviprocod = :11 and pviuvecod = :12 and pviqtdeatecar > 0 and "
                                                 "pviuvemult > 0"),
                            valores);
        } else {
            // Lines naming a packaging are converted by their own code above, never here a second time.
            valores << linha << subSegmento;
            // As above, the conditions on the loaded quantity and the multiplier are repeated from
            // the selection: the statement reaches lines by product and packaging, and a
            // multiplier of 0 on one of them would divide by zero.
            ExecutarComando(conversaoSQL
                                + QStringLiteral(" where pvipvempparcod = :8 and pvipvcod = :9 and pviprocod = :10 and "
                                                 "pviuvessegcod = :11 and pviuvecod is null and pviqtdeatecar > 0 and "
                                                 "pviuvemult > 0"),
                            valores);
        }
        ++convertidas;
    }
    return convertidas;
}

} // namespace tavoren
