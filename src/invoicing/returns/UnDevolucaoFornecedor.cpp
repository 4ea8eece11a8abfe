/*
 * Prepares and saves the return of goods to a supplier against the entry invoice that brought them
 * in. Loading turns the entry's items and batches into maps whose qtde_devol starts at zero; the
 * caller fills in the quantities and hands the same maps back to be saved. The save keeps the rows
 * with a quantity, locks the entry invoice, checks the quantities again under that lock, scales
 * the entry's values and writes invoice, stock and payable through one connection. Later steps
 * depend on earlier ones: the number and nfcod go into the rows that follow, and the scaled items
 * feed the totals. A refusal is an exception thrown before the transaction is confirmed.
 */
#include "UnDevolucaoFornecedor.h"

#include "UnDevolucaoCliente.h"
#include "UnGravacaoDevolucao.h"
#include "finance/services/UnDMCprCprpg.h"
#include "finance/services/UnLancamentoTitulo.h"
#include "framework/data/Arredondamento.h"
#include "framework/data/DataSet.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QDateTime>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tavoren {

namespace {

// Ends the current operation with the user's message. Callers count on it not returning: the code
// after a failed check assumes that the check held.
[[noreturn]] void recusar(const QString& mensagem)
{
    RecusarDevolucao(mensagem);
}
constexpr auto num = NumeroDevolucao;
constexpr auto texto = TextoDevolucao;

// The entry items still returnable: their quantity less what returns not cancelled took of each product and
// packaging. `bloqueadoLivre`: the operation takes the goods from the blocked stock, which counts as available.
QString sqlItens(bool bloqueadoLivre)
{
    // The dev subquery sums what was returned per entry, product and packaging, an item's own
    // nfidevolnfcod taking precedence over the header's nfdevolnfcod. An entry of 10 with 4
    // returned gives qtde_disp_devol 6; with 10 returned the row drops out. Stock is kept in base
    // units and divided by the packaging's multiplier, so 120 free units in a packaging of 12 show
    // as 10; a null or zero multiplier counts as 1. The joins to pro, uve and est are inner, so an
    // item without its stock row in the entry's company is not listed.
    return QStringLiteral(
               "select nfi.*, proref, fpecodproforn, prodes,\n"
               "nfiqtde-coalesce(qtde_devolvida,0) as qtde_disp_devol,\n"
               "cast(0 as numeric) as qtde_devol\n"
               ",estqtdepend as qtdepend_disp_devol\n"
               ",cast(0 as numeric) as qtdepend_devol\n")
           + (bloqueadoLivre
                  ? QStringLiteral(",((estqtde-estqtderes-estqtdepend-estqtdediverg)/coalesce(nullif(uvemult,0),1)) as estqtdedisp\n")
                  : QStringLiteral(",((estqtde-estqtderes-estqtdebloq-estqtdepend-estqtdediverg)/coalesce(nullif(uvemult,0),1)) "
                                   "as estqtdedisp\n"))
           + QStringLiteral(",estqtdecont as estqtdecontdisp\n"
                            "from nfi\n"
                            "join pro on nfiprocod = procod\n"
                            "join uve on nfiuvecod = uvecod and uveprocod = procod\n"
                            "join est on estprocod = procod and estempparcod = nfinfempparcod\n"
                            "left join marcas on promarcascod = marcascod\n"
                            "left join fpe on nfiprocod = fpeprocod and nfinfparcod = fpeforparcod and nfinfempparcod = "
                            "fpeempparcod\n"
                            "left join (select coalesce(nfidevolnfcod, nfdevolnfcod) as nfdevolnfcod, nfiprocod as devprocod, "
                            "nfiuvecod as devuvecod, sum(nfiqtde) as qtde_devolvida\n"
                            "           from nf join nfi on nfcod = nfinfcod and nfsta <> 'EX'\n"
                            "          group by 1, nfiprocod, nfiuvecod) as dev\n"
                            "  on dev.nfdevolnfcod = nfinfcod and dev.devprocod = nfiprocod and dev.devuvecod = nfiuvecod\n"
                            "where nfiqtde-coalesce(qtde_devolvida,0)>0 and nfinfcod=:0\n"
                            "order by nfiseq, nfiprocod");
}

// The entry's batches still returnable. A batch row that does not name its packaging (the goods entry against
// purchase orders keeps the lot's own columns) belongs to its product's item.
const char* const kSqlLotes =
    "with ent as (\n"
    "  select l.*, coalesce(l.nfiloteuvecod, (select i.nfiuvecod from nfi i where i.nfinfcod = l.nfilotenfcod and "
    "i.nfiprocod = l.nfiloteprocod order by i.nfiseq limit 1)) as uvecod_item\n"
    "    from nfilote l where l.nfilotenfcod = :0),\n"
    "dev as (\n"
    "  select d.nfiloteprocod as devprocod, d.nfiloteuvecod as devuvecod, d.nfilotelotecod as devlotecod,\n"
    "         sum(d.nfiloteqtde) as qtde_devolvida\n"
    "    from nf join nfilote d on nfcod = d.nfilotenfcod and nfsta <> 'EX'\n"
    "   where nfdevolnfcod = :1\n"
    "   group by d.nfiloteprocod, d.nfiloteuvecod, d.nfilotelotecod)\n"
    "select ent.*, lotedes, ent.nfiloteqtde-coalesce(qtde_devolvida,0) as qtde_disp_devol,\n"
    "       cast(0 as numeric) as qtde_devol, cast(0 as numeric) as qtdepend_devol\n"
    "  from ent join lote on lotecod = ent.nfilotelotecod\n"
    "  left join dev on dev.devprocod = ent.nfiloteprocod and dev.devuvecod = ent.uvecod_item and dev.devlotecod = "
    "ent.nfilotelotecod\n"
    " where ent.nfiloteqtde-coalesce(qtde_devolvida,0)>0\n"
    " order by ent.nfilotelotecod";

// Entry columns copied to a return item (freight, insurance and other expenses start empty on the return).
const char* const kColunasCopiadas[] = {
    "nfiprocod", "proref", "fpecodproforn", "prodes", "nfiuvecod", "nfiuvedes", "nfiuveun", "nfiuvemult", "nfiqtde",
    "estqtdedisp", "estqtdecontdisp", "qtde_disp_devol", "qtde_devol", "nfiqtdedevolpend", "qtdepend_disp_devol",
    "qtdepend_devol", "nfivl", "nfivltabunit", "nfivlunit", "nfibcicms", "nfivlicms", "nfialiqicms", "nfivlpautaicms",
    "nfibcicmsst", "nfivlicmsst", "nfialiqicmsst", "nfivlpautaicmsst", "nfivlisento", "nfivloutros", "nfivlipi",
    "nfialiqipi", "nfivlpautaipi", "nfivlpis", "nfivlpautapis", "nfialiqpis", "nfivlcofins", "nfivlpautacofins",
    "nfialiqcofins", "nfialiqcredsn", "nfivlcredicmssn", "nfivldesprat", "nfivldespnrat", "nfivlvensug", "nfivldesc",
    "nficustoreal", "nficustocompra", "nfibcfcp", "nfifcpaliqicms", "nfifcpvlqicms", "nfibcfcpst", "nfifcpaliqicmsst",
    "nfifcpvlqicmsst", "nficsosncod"};

// The item values scaled to the returned quantity (IPI, ST and the ST base among them, whatever the company
// highlights: unscaled they entered the total as the entry's).
const char* const kColunasProporcionais[] = {
    "nfivl", "nfibcicms", "nfivlicms", "nfibcfcp", "nfifcpvlqicms", "nfibcfcpst", "nfifcpvlqicmsst", "nfivlisento",
    "nfivloutros", "nfivldesprat", "nfivldespnrat", "nfivldesc", "nfivloutrasdesp", "nfivlfrete", "nfivlseguro",
    "nfivlcredicmssn", "nfivlpis", "nfivlcofins", "nfivlipi", "nfivlicmsst", "nfibcicmsst"};

// The nf columns written by the save. Values are matched by column name with the keys of the
// header map, so a new header field needs its name both here and in the map.
const char* const kColunasCabecalho =
    "nfcadusuparcod,nfcadhorario,nfcod,nfempparcod,nfparcod,nfnum,nfserie,nfsta,nfdtemi,nfdtsai,nfopnfcod,nfespecie,"
    "nftipoemissao,nfmodelo,nftipofrete,nfvl,nfvlpro,nfbcicms,nfvlicms,nfbcicmsst,nfvlicmsst,nfvlfrete,nfvlseguro,"
    "nfvldesc,nfvloutrasdesp,nfvlipi,nfvlisento,nfvloutros,nfpesobruto,nfpesoliq,nfvol,nfdevolnum,nfdevolserie,"
    "nfdevolnfcod,nfmotivdevolnfcod";
// The nfi columns written for each item. The item maps also carry working keys that are no part of
// this list, such as prodes, estqtdedisp, qtde_disp_devol and qtde_devol; the returned quantity
// reaches the table through nfiqtde.
const char* const kColunasItem =
    "nfinfcod,nfiseq,nfinfempparcod,nfinfparcod,nfinfnum,nfinfserie,nficadusuparcod,nficadhorario,nfiprocod,"
    "nfiuvecod,nfiuvedes,nfiuveun,nfiuvemult,nfiqtde,nfiqtdedevolpend,nfivl,nfivltabunit,nfivlunit,nfibcicms,"
    "nfivlicms,nfialiqicms,nfivlpautaicms,nfibcicmsst,nfivlicmsst,nfialiqicmsst,nfivlpautaicmsst,nfivlisento,"
    "nfivloutros,nfivlipi,nfialiqipi,nfivlpautaipi,nfivlpis,nfivlpautapis,nfialiqpis,nfivlcofins,nfivlpautacofins,"
    "nfialiqcofins,nfialiqcredsn,nfivlcredicmssn,nfivldesprat,nfivldespnrat,nfivlvensug,nfivldesc,nficustoreal,"
    "nficustocompra,nfibcfcp,nfifcpaliqicms,nfifcpvlqicms,nfibcfcpst,nfifcpaliqicmsst,nfifcpvlqicmsst,nfivlfrete,"
    "nfivlseguro,nfivloutrasdesp,nficstipicod,nficstcod,nficfopcod,nficstpiscofinscod,nficsosncod,nficbenef";
// The nfilote columns. As with the items, qtde_devol and qtdepend_devol are working keys, copied
// into nfiloteqtde and nfiloteqtdedevolpend just before the insert.
const char* const kColunasLote =
    "nfilotecadusuparcod,nfilotecadhorario,nfilotenfempparcod,nfilotenfparcod,nfilotenfnum,nfilotenfserie,"
    "nfilotenfcod,nfiloteprocod,nfiloteuvecod,nfiloteuvedes,nfiloteuveun,nfiloteuvemult,nfilotelotecod,"
    "nfiloteqtde,nfiloteqtdedevolpend";
const char* const kColunasNFe = "nfenfcod,nfenfempparcod,nfenfnum,nfenfserie,nfenfparcod,nfecadhorario,nfecadusuparcod";

constexpr auto estado = EstadoParceiroDevolucao;

// Matches a batch to an item by product and packaging. A missing or null code reads as 0, so a
// batch whose packaging is still unresolved would not find an item with a real packaging code; the
// loading therefore fills nfiloteuvecod before calling this.
bool mesmoItem(const QVariantMap& item, const QVariantMap& lote)
{
    return item.value(QStringLiteral("nfiprocod")).toInt() == lote.value(QStringLiteral("nfiloteprocod")).toInt()
           && item.value(QStringLiteral("nfiuvecod")).toInt() == lote.value(QStringLiteral("nfiloteuvecod")).toInt();
}

// What the returns not cancelled took of a batch of the entry, the rows that do not name their packaging counted
// with their product's item.
double restanteLote(TDatabase& db, int entrada, int produto, int embalagem, int lote)
{
    // Entry quantity of the batch minus the returns' quantity, each sum falling back to 0 when
    // there are no rows: 10 received and 4 returned leave 6. A batch row of the entry without a
    // packaging takes that of the product's first item by nfiseq, the same rule as in kSqlLotes,
    // so both must change together. The keys are bound twice because the two subqueries have their
    // own parameters. The return being saved is not inserted yet at this point and so does not
    // count against itself.
    return AbrirConsultaValor(
               db,
               QStringLiteral(
                   "select coalesce((select sum(l.nfiloteqtde) from nfilote l where l.nfilotenfcod = :0 and "
                   "l.nfiloteprocod = :1 and coalesce(l.nfiloteuvecod, (select i.nfiuvecod from nfi i where "
                   "i.nfinfcod = l.nfilotenfcod and i.nfiprocod = l.nfiloteprocod order by i.nfiseq limit 1)) = :2 and "
                   "l.nfilotelotecod = :3), 0) - coalesce((select sum(d.nfiloteqtde) from nf join nfilote d on d.nfilotenfcod "
                   "= nfcod where nfdevolnfcod = :4 and nfsta <> 'EX' and d.nfiloteprocod = :5 and d.nfiloteuvecod = :6 "
                   "and d.nfilotelotecod = :7), 0)"),
               QVariantList{entrada, produto, embalagem, lote, entrada, produto, embalagem, lote})
        .toDouble();
}

} // namespace

// Builds the tax text the save appends to the observation when the company does not highlight
// these taxes on supplier returns. The format keeps two decimals even for zero, so all three lines
// appear whatever the amounts.
QString ObservacaoImpostosDevolucao(double IPI, double BaseST, double ValorST)
{
    const auto v = [](double x) { return FormatFloat(QStringLiteral("#,##0.00"), x); };
    return QStringLiteral("Total IPI:") + v(IPI) + QStringLiteral(" \r\n") + QStringLiteral("Base Calc ICMS ST:") + v(BaseST)
           + QStringLiteral(" \r\n") + QStringLiteral("Valor ICMS ST:") + v(ValorST) + QStringLiteral(" ");
}

// Reads the operation's tax defaults once, then builds one map per returnable entry item, choosing
// each tax code from the operation first or from the entry's own code translated to its return
// counterpart. The batches are read last because they borrow packaging data from the items.
// Nothing is written, and an item for which no CFOP or PIS/Cofins code can be found stops the
// whole load with a message.
TItensDevolucaoFornecedor CarregarItensDevolucaoFornecedor(int Entrada, int Empresa, int Fornecedor, int Operacao)
{
    TDatabase& db = dbkuo();
    TItensDevolucaoFornecedor r;
    // The result is used by position (0 to 7), so a column added in the middle shifts the ones
    // after it. QList::value yields an empty value past the end, which the code below treats as
    // not configured.
    const QVariantList op =
        AbrirConsultaValor(db,
                           QStringLiteral("select opnfbloqest, opnfcfopcode, opnfcfopcodi, opnfpis_cst, opnfgt, "
                                          "(select gtcsosncod from gt where gtcod = opnfgtcode), (select ben_cbenef from "
                                          "gt join beneficios on gt_ben_id = ben_id where gtcod = opnfgtcode), (select "
                                          "ben_cbenef from gt join beneficios on gt_ben_id = ben_id where gtcod = "
                                          "opnfgtcodi) from opnf where opnfcod = :0"),
                           Operacao)
            .toList();
    // Affects just the available stock shown with each item: with blocked goods included, the
    // blocked quantity is not subtracted from it.
    const bool bloqueadoLivre = texto(op.value(0)) != QLatin1String("N");
    const bool mesmoEstado = estado(db, Empresa) == estado(db, Fornecedor);
    // Company and supplier in the same state take opnfcfopcode, otherwise opnfcfopcodi. The tax
    // benefit further down follows the same choice, through opnfgtcode or opnfgtcodi, and is left
    // empty unless opnfgt is "S".
    const int cfopOperacao = (mesmoEstado ? op.value(1) : op.value(2)).toInt();
    const QString pisOperacao = texto(op.value(3));
    const QString csosnOperacao = texto(op.value(5));
    const QString beneficio = texto(op.value(4)) == QLatin1String("S") ? texto(mesmoEstado ? op.value(6) : op.value(7))
                                                                       : QString();
    // One server time for all loaded rows, so they do not depend on the workstation's clock. The
    // save replaces it with the transaction's own time.
    const QDateTime agora = ObterDataHoraServidor();

    for (const QVariantMap& e : LerLinhasDevolucao(db, sqlItens(bloqueadoLivre), Entrada)) {
        QVariantMap i;
        for (const char* c : kColunasCopiadas)
            i.insert(QLatin1String(c), e.value(QLatin1String(c)));
        i[QStringLiteral("nficadusuparcod")] = Sessao().Usuario;
        i[QStringLiteral("nficadhorario")] = agora;
        const QString prodes = texto(e.value(QStringLiteral("prodes")));
        const QString cstIpi = texto(e.value(QStringLiteral("nficstipicod")));
        // Translates the entry's IPI code into the one for returns. The '99' stands in for a null
        // cst_ipi_devol of a code that is registered; an entry item without an IPI code keeps an
        // empty text and runs no query.
        i[QStringLiteral("nficstipicod")] =
            cstIpi.isEmpty() ? QString()
                             : AbrirConsultaValor(db, QStringLiteral("select coalesce(cst_ipi_devol,'99') from cst_ipi "
                                                                     "where cst_ipicod = :0"),
                                                  cstIpi)
                                   .toString()
                                   .trimmed();
        const QString cst = texto(e.value(QStringLiteral("nficstcod")));
        // An entry item without a CST goes out with 040; one that has a CST keeps it.
        i[QStringLiteral("nficstcod")] = cst.isEmpty() ? QStringLiteral("040") : cst;
        // The CFOP is sought in two places: the operation's code for the state relation, then the
        // cfop_devolucao registered for the entry item's CFOP. A null reads as 0, so the tests
        // below 1 cover both an empty and a zeroed setting. With neither found the load is
        // refused.
        int cfop = cfopOperacao;
        const int cfopEntrada = e.value(QStringLiteral("nficfopcod")).toInt();
        if (cfop < 1)
            cfop = AbrirConsultaValor(db, QStringLiteral("select cfop_devolucao from cfop where cfopcod=:0"), cfopEntrada)
                       .toInt();
        // Stops the load as a whole rather than leaving the item out, so the user does not get a
        // list that silently lacks a product. The message names the entry's CFOP and the
        // operation, the two places where the setting can be completed.
        if (cfop < 1)
            recusar(QStringLiteral("O produto: ") + prodes + QStringLiteral(" não possui um cfop reverso compatível com o "
                                                                            "CFOP: ")
                    + QString::number(cfopEntrada) + QStringLiteral(" para esse fornecedor ") + QStringLiteral("\r\n")
                    + QStringLiteral("ou ") + QStringLiteral("\r\n") + QStringLiteral("a operação ")
                    + QString::number(Operacao) + QStringLiteral(" não possui um CFOP padrão configurado.")
                    + QStringLiteral("\r\n") + QStringLiteral("Não é possivel prosseguir com a devolução."));
        i[QStringLiteral("nficfopcod")] = cfop;
        // Same precedence as the CFOP: the operation's code if it has one, else the return code
        // registered for the entry's code under the company's tax regime. The regime join matters,
        // since the lookup is restricted to codes of the regime the company belongs to.
        QString pis = pisOperacao;
        const QString pisEntrada = texto(e.value(QStringLiteral("nficstpiscofinscod")));
        if (pis.isEmpty())
            pis = texto(AbrirConsultaValor(db,
                                           QStringLiteral("select cstpiscofins_cstdevol from cstpiscofins join regtrib on "
                                                          "regtribcod = cstpiscofins_regtribcod join emp on empregtribcod "
                                                          "= regtribcod and empparcod = :0 where cstpiscofins_cod = :1"),
                                           QVariantList{Empresa, pisEntrada}));
        if (pis.isEmpty())
            recusar(QStringLiteral("O produto: ") + prodes
                    + QStringLiteral(" não possui uma CST Pis/Cofins de devolução referente ao CST: ") + pisEntrada);
        i[QStringLiteral("nficstpiscofinscod")] = pis;
        // Both an empty text and "0" mean that the operation sets no CSOSN; the item then keeps
        // the one copied from the entry.
        if (!csosnOperacao.isEmpty() && csosnOperacao != QLatin1String("0"))
            i[QStringLiteral("nficsosncod")] = csosnOperacao;
        // Without a benefit the key is not added to the map at all.
        if (!beneficio.isEmpty())
            i[QStringLiteral("nficbenef")] = beneficio;
        r.Itens << i;
    }
    // Without returnable items there is nothing for a batch to belong to, so the batch query is
    // skipped.
    if (r.Itens.isEmpty())
        return r;

    // The entry is bound twice: :0 selects its own batch rows, :1 the returns that refer to it.
    for (const QVariantMap& e : LerLinhasDevolucao(db, QString::fromLatin1(kSqlLotes), QVariantList{Entrada, Entrada})) {
        QVariantMap l;
        for (const char* c : {"nfiloteprocod", "nfiloteuvedes", "nfiloteuveun", "nfiloteuvemult", "nfilotelotecod",
                              "lotedes", "nfiloteqtde", "qtde_disp_devol", "qtde_devol", "qtdepend_devol"})
            l.insert(QLatin1String(c), e.value(QLatin1String(c)));
        // The packaging resolved by the query replaces the row's own, which may be null. This has
        // to come before the item search below, which compares packaging codes, and it gives the
        // stored return batch an explicit packaging.
        l[QStringLiteral("nfiloteuvecod")] = e.value(QStringLiteral("uvecod_item"));
        // The packaging's texts of its item where the batch row has none.
        for (const QVariantMap& i : r.Itens)
            if (mesmoItem(i, l)) {
                // Filled field by field, so a batch with its own description but no multiplier
                // takes just the multiplier. That one matters most: the save passes nfiloteuvemult
                // on to the stock movement as its multiplier.
                for (const auto& [lote, item] : {std::pair{"nfiloteuvedes", "nfiuvedes"}, {"nfiloteuveun", "nfiuveun"},
                                                 {"nfiloteuvemult", "nfiuvemult"}})
                    if (l.value(QLatin1String(lote)).isNull())
                        l[QLatin1String(lote)] = i.value(QLatin1String(item));
                break;
            }
        l[QStringLiteral("nfilotecadusuparcod")] = Sessao().Usuario;
        l[QStringLiteral("nfilotecadhorario")] = agora;
        r.Lotes << l;
    }
    return r;
}

// Returns the message for the first item whose batches do not add up to it, or an empty text when
// all agree. It does not throw, so the caller decides what to do with the message; the save turns
// it into a refusal. Both the returned and the pending quantities are compared.
QString ConferirLotesDevolucaoFornecedor(const QList<QVariantMap>& Itens, const QList<QVariantMap>& Lotes,
                                         const QString& StatusOperacao)
{
    // Operations of other statuses are not held to the batch sums. The save tests the same two
    // statuses before it checks the free stock.
    if (StatusOperacao != QLatin1String("G") && StatusOperacao != QLatin1String("GC"))
        return QString();
    const auto numero = [](double v) { return QString::number(v); };
    for (const QVariantMap& i : Itens) {
        double soma = 0, somaPend = 0;
        int lotes = 0;
        for (const QVariantMap& l : Lotes)
            if (mesmoItem(i, l)) {
                // Counted apart from the sums, because a sum of zero does not tell whether the
                // item has batches.
                ++lotes;
                soma += num(l.value(QStringLiteral("qtde_devol")));
                somaPend += num(l.value(QStringLiteral("qtdepend_devol")));
            }
        // An item with no batch row in the list is accepted without comparison.
        if (lotes == 0)
            continue;
        const QString produto = i.value(QStringLiteral("nfiprocod")).toString();
        const double qtde = num(i.value(QStringLiteral("qtde_devol"))), pend = num(i.value(QStringLiteral("qtdepend_devol")));
        // A difference in either direction is refused: an item of 10 with batches of 6 and 3
        // fails, and so does one with 6 and 5. The tolerance absorbs binary rounding, as in 0.1 +
        // 0.2 against 0.3.
        if (std::abs(soma - qtde) > 1e-9)
            return QStringLiteral(" A quantitdade devolvida do produto está inferior às somas das quantidades devolvidas "
                                  "nos lotes. \r\n Produto : ")
                   + produto + QStringLiteral("\r\n") + QStringLiteral(" Quantidade devolvida calculada nos lotes  : ")
                   + numero(soma) + QStringLiteral("\r\n") + QStringLiteral(" Quantidade devolvida no item : ") + numero(qtde);
        if (std::abs(somaPend - pend) > 1e-9)
            return QStringLiteral(" A quantitdade Pendente devolvida do produto está inferior às somas das quantidades "
                                  "pendentes devolvidas nos lotes. \r\n Produto : ")
                   + produto + QStringLiteral("\r\n")
                   + QStringLiteral(" Quantidade Pendente devolvida calculada nos lotes  : ") + numero(somaPend)
                   + QStringLiteral("\r\n") + QStringLiteral(" Quantidade Pendente devolvida no item : ") + numero(pend);
    }
    return QString();
}

// Returns the nfcod of the new invoice. The header map must bring company, supplier, operation,
// reason, entry invoice and dates; number, series, status and totals are put into it here. The
// sequence is: checks that need no database, checks that read it, numbering, the lock on the
// entry, quantities, stock check, totals, inserts, stock movements and, if configured, the
// payable.
int GravarDevolucaoFornecedor(TDevolucaoFornecedor& Devolucao, TDatabase* Banco)
{
    // A reference to the caller's header, so what is filled in below is visible to the caller
    // after the save.
    QVariantMap& nf = Devolucao.Cabecalho;
    const int empresa = nf.value(QStringLiteral("nfempparcod")).toInt();
    const int operacao = nf.value(QStringLiteral("nfopnfcod")).toInt();
    const int entrada = nf.value(QStringLiteral("nfdevolnfcod")).toInt();
    const int fornecedor = nf.value(QStringLiteral("nfparcod")).toInt();

    // The checks before anything is numbered.
    if (operacao <= 0)
        recusar(QStringLiteral("Informe a operação da nota fiscal."));
    if (nf.value(QStringLiteral("nfmotivdevolnfcod")).toInt() <= 0)
        recusar(QStringLiteral("Informe o Motivo da Devolução."));
    if (Devolucao.Itens.isEmpty())
        recusar(QStringLiteral("Informe os itens da nota fiscal."));
    // Equal instants are accepted; just a departure earlier than the issue is refused.
    if (nf.value(QStringLiteral("nfdtsai")).toDateTime() < nf.value(QStringLiteral("nfdtemi")).toDateTime())
        recusar(QStringLiteral("Data de emissão não pode ser posterior à data de saída."));
    // Copies of the rows with a quantity. The scaling further down changes these copies and leaves
    // the caller's items with the entry's values, so another attempt scales from the original
    // amounts and not from amounts already reduced.
    QList<QVariantMap> itens, lotes;
    for (const QVariantMap& i : Devolucao.Itens)
        if (num(i.value(QStringLiteral("qtde_devol"))) > 0)
            itens << i;
    // The test is on qtde_devol alone: a batch with just a pending quantity typed is left out, as
    // the pending part is a share of the returned quantity.
    for (const QVariantMap& l : Devolucao.Lotes)
        if (num(l.value(QStringLiteral("qtde_devol"))) > 0)
            lotes << l;
    if (itens.isEmpty())
        recusar(QStringLiteral("Pelo menos um produto precisa ter a quantidade devolvida maior que zero."));

    // From here on all reads and writes go through this connection. Leaving by an exception skips
    // the confirmation at the end, which is what keeps a half-written return from being stored.
    TTransacaoDevolucao t(Banco, &Devolucao);
    TDatabase& db = t.Banco();
    for (const QVariantMap& i : itens) {
        // The items arrive from the caller, so their CFOP is looked up again here: it must exist
        // and be registered with nature 'S'.
        if (!ExisteRegistro(db, QStringLiteral("select cfopcod from cfop where cfopnat='S' and cfopcod=:0"),
                            i.value(QStringLiteral("nficfopcod"))))
            recusar(QStringLiteral("Possui item com CFOP inválido!"));
        // The return's NF-e would be refused for a CFOP whose first digit does not suit the supplier's state.
        if (const QString cfop = ConferirCFOPEstadoParceiro(db, i.value(QStringLiteral("nficfopcod")).toInt(), false,
                                                            empresa, fornecedor);
            !cfop.isEmpty())
            recusar(QStringLiteral("Produto %1: ").arg(i.value(QStringLiteral("nfiprocod")).toInt()) + cfop);
    }
    // Used by position, as in the loading: 0 is the status, 1 the issue type, 2 the species, 4 and
    // 5 the account and cost centre of the payable, 6 the blocked stock flag.
    const QVariantList op =
        AbrirConsultaValor(db,
                           QStringLiteral("select opnfsta, opnftipoemissaonf, opnfesp, opnfcpr, opnf_conta_id, opnf_cc_id, "
                                          "opnfbloqest from opnf where opnfcod = :0"),
                           operacao)
            .toList();
    const QString status = texto(op.value(0));
    const QString emissao = texto(op.value(1));
    if (emissao != QLatin1String("P") && emissao != QLatin1String("T"))
        recusar(QStringLiteral("A operação não tem o Tipo de emissão configurado."));
    const bool bloqueado = texto(op.value(6)) == QLatin1String("S");
    // Placed here because it depends on the operation's status. It receives the filtered lists,
    // the same rows that will be written.
    if (const QString lotesErrados = ConferirLotesDevolucaoFornecedor(itens, lotes, status); !lotesErrados.isEmpty())
        recusar(lotesErrados);

    // The number first (the numbering row is the first lock of every invoicing path); a failure below gives it back.
    const NumeracaoLayoutNota seq = ProximoNumeroLayoutNota(db, empresa, operacao);
    // A number of zero or less means that the operation has no numbering layout in this company.
    if (seq.Numero <= 0)
        recusar(QStringLiteral("Não foi possível encontrar um layout de numeração de nota para a operação: ")
                + QString::number(operacao));
    nf[QStringLiteral("nfnum")] = seq.Numero;
    nf[QStringLiteral("nfserie")] = seq.Serie;
    nf[QStringLiteral("nftipoemissao")] = emissao;
    nf[QStringLiteral("nfespecie")] = texto(op.value(2)).left(2);
    nf[QStringLiteral("nfsta")] = QStringLiteral("FT");
    nf[QStringLiteral("nfmodelo")] = QStringLiteral("55");
    // Unlike the invoice number, a sequence value is not given back by a rollback, so a failed
    // save leaves a gap in nfcod. The code is drawn before the inserts because item, batch and
    // NF-e rows carry it.
    const int nfcod = AbrirConsultaValor(db, QStringLiteral("select nextval('nf_nfcod_seq')")).toInt();
    nf[QStringLiteral("nfcod")] = nfcod;
    // In PostgreSQL now() is the start of the transaction and does not advance within it, so the
    // rows written with it share one time.
    const QDateTime agora = AbrirConsultaValor(db, QStringLiteral("select now()")).toDateTime();

    // The entry invoice held until the commit: what other returns took of it is read under this lock.
    const QString statusEntrada = TravarStatusNota(db, entrada);
    // Checked under the lock, so an entry cancelled by someone else after the screen was loaded is
    // refused here. An empty status covers an entry that was not found.
    if (statusEntrada.isEmpty() || statusEntrada == QLatin1String("EX"))
        recusar(QStringLiteral("A nota fiscal de entrada não existe ou está cancelada."));
    const QString excedido = QStringLiteral("A Quantidade a devolver deve ser menor ou igual à Quantidade disponível para "
                                            "devolução!\r\nProduto : ");
    // True when the quantity asked for exceeds what is free. With 10 free, 10.0000000001 still
    // passes as rounding noise and 10.001 is refused.
    const auto restante = [](double qtde, double livre) { return qtde > livre + 1e-9; };
    for (const QVariantMap& i : itens) {
        const int produto = i.value(QStringLiteral("nfiprocod")).toInt(), embalagem = i.value(QStringLiteral("nfiuvecod")).toInt();
        // The query of the customer return serves here too, with the entry invoice in the place of
        // the sale. Reading it after the lock is what makes it reliable: if the screen showed 10
        // and another workstation has since returned 4, a request for 7 is refused and the message
        // shows 6.
        const double livre = QuantidadeRestanteItem(db, entrada, empresa, produto, embalagem);
        if (restante(num(i.value(QStringLiteral("qtde_devol"))), livre))
            recusar(excedido + QString::number(produto) + QStringLiteral("\r\nQt.Disp.Devolv : ")
                    + FormatFloat(QStringLiteral("#,##0.####"), livre));
    }
    for (const QVariantMap& l : lotes) {
        const int produto = l.value(QStringLiteral("nfiloteprocod")).toInt();
        const int lote = l.value(QStringLiteral("nfilotelotecod")).toInt();
        // The item check alone would not be enough: a product may have enough left in total while
        // the chosen batch is already used up.
        const double livre = restanteLote(db, entrada, produto, l.value(QStringLiteral("nfiloteuvecod")).toInt(), lote);
        if (restante(num(l.value(QStringLiteral("qtde_devol"))), livre))
            recusar(excedido + QString::number(produto) + QStringLiteral("\r\nLote : ") + QString::number(lote)
                    + QStringLiteral("\r\nQt.Disp.Devolv : ") + FormatFloat(QStringLiteral("#,##0.####"), livre));
    }

    // The stock rows in product order, then what leaves the free stock must be there (the goods that leave the
    // blocked or the pending stock do not come from it).
    QList<int> produtos;
    for (const QVariantMap& i : itens)
        produtos << i.value(QStringLiteral("nfiprocod")).toInt();
    // The stock rows must be locked before the free stock is read below; otherwise another
    // movement could take the goods between the check and the outgoing movement.
    TravarEstoqueProdutos(db, empresa, produtos);
    if ((status == QLatin1String("G") || status == QLatin1String("GC")) && !bloqueado) {
        QList<TItemEstoqueLivre> livres;
        // Free stock is compared in base units and without the pending part. Returning 10 boxes of
        // 12, 2 of them pending, asks for (10 - 2) * 12 = 96 units.
        for (const QVariantMap& i : itens)
            livres << TItemEstoqueLivre{i.value(QStringLiteral("nfiprocod")).toInt(), texto(i.value(QStringLiteral("prodes"))),
                                        (num(i.value(QStringLiteral("qtde_devol"))) - num(i.value(QStringLiteral("qtdepend_devol"))))
                                            * num(i.value(QStringLiteral("nfiuvemult")))};
        ConferirEstoqueLivreExclusao(db, empresa, livres);
    }

    // Items scaled to the returned quantities; each amount rounded once, the header's totals their sums.
    const bool destaca = texto(AbrirConsultaValor(db,
                                                  QStringLiteral("select empdestacaripistdevolforn from emp where "
                                                                 "empparcod = :0"),
                                                  empresa))
                         == QLatin1String("S");
    // Keyed by the header's column names, so the sums can be moved into the header by a plain loop
    // afterwards.
    QMap<QString, double> total;
    double ipi = 0, baseST = 0, valorST = 0;
    int sequencia = 0;
    for (QVariantMap& i : itens) {
        const double qtde = num(i.value(QStringLiteral("qtde_devol")));
        // Until it is replaced below, nfiqtde still holds the entry's quantity. The factor has to
        // be taken before that.
        const double qtdeEntrada = num(i.value(QStringLiteral("nfiqtde")));
        // Returning 4 of 10 gives 0.4, so an nfivl of 33.33 becomes 13.33. An entry quantity of
        // zero gives a factor of 0 and zeroed amounts instead of a division by zero. Unit prices
        // and rates are not scaled, as they do not depend on the quantity.
        const double fator = qtdeEntrada == 0 ? 0 : qtde / qtdeEntrada;
        for (const char* c : kColunasProporcionais)
            i[QLatin1String(c)] = ArredondarValor(num(i.value(QLatin1String(c))) * fator, 2);
        // Summed after scaling, for the observation text. The amounts also remain in the item's
        // own columns and in the header's totals.
        if (!destaca) {
            ipi += num(i.value(QStringLiteral("nfivlipi")));
            baseST += num(i.value(QStringLiteral("nfibcicmsst")));
            valorST += num(i.value(QStringLiteral("nfivlicmsst")));
        }
        i[QStringLiteral("nfiqtde")] = qtde;
        // Passing through num stores a number even where the pending quantity was left empty.
        i[QStringLiteral("nfiqtdedevolpend")] = num(i.value(QStringLiteral("qtdepend_devol")));
        // Numbered again from 1, since items left without a returned quantity would otherwise
        // leave gaps in the entry's sequence.
        i[QStringLiteral("nfiseq")] = ++sequencia;
        i[QStringLiteral("nfinfcod")] = nfcod;
        i[QStringLiteral("nfinfempparcod")] = empresa;
        i[QStringLiteral("nfinfparcod")] = fornecedor;
        i[QStringLiteral("nfinfnum")] = seq.Numero;
        i[QStringLiteral("nfinfserie")] = seq.Serie;
        i[QStringLiteral("nficadusuparcod")] = Devolucao.Usuario;
        i[QStringLiteral("nficadhorario")] = agora;
        // Reads the item as it stands now, that is, already scaled and rounded; the totals below
        // therefore agree with the stored items to the cent.
        const auto v = [&](const char* c) { return num(i.value(QLatin1String(c))); };
        // Each header column takes one item column, except nfvlicmsst, which also takes the FCP on
        // ST: 18.00 of ST and 2.00 of FCP add 20.00. The two stay in separate columns on the item.
        for (const auto& [cabecalho, valor] :
             {std::pair{"nfvlpro", v("nfivl")}, {"nfbcicms", v("nfibcicms")}, {"nfvlicms", v("nfivlicms")},
              {"nfbcicmsst", v("nfibcicmsst")}, {"nfvlicmsst", v("nfivlicmsst") + v("nfifcpvlqicmsst")},
              {"nfvlfrete", v("nfivlfrete")}, {"nfvlseguro", v("nfivlseguro")}, {"nfvldesc", v("nfivldesc")},
              {"nfvloutrasdesp", v("nfivloutrasdesp")}, {"nfvlipi", v("nfivlipi")}, {"nfvlisento", v("nfivlisento")},
              {"nfvloutros", v("nfivloutros")}})
            total[QLatin1String(cabecalho)] += valor;
        // Weight and volume come from the packaging's registration, not from the entry invoice,
        // and are per packaging: 12.5 of gross weight times 4 returned adds 50. A packaging that
        // is not found adds nothing and does not stop the save.
        const QList<QVariantMap> pesos =
            LerLinhasDevolucao(db, QStringLiteral("select uvepesobruto,uvepesoliq,uvevolume from uve where uveprocod = :0 "
                                                  "and uvecod= :1"),
                               QVariantList{i.value(QStringLiteral("nfiprocod")), i.value(QStringLiteral("nfiuvecod"))});
        if (!pesos.isEmpty()) {
            total[QStringLiteral("nfpesobruto")] += num(pesos.first().value(QStringLiteral("uvepesobruto"))) * qtde;
            total[QStringLiteral("nfpesoliq")] += num(pesos.first().value(QStringLiteral("uvepesoliq"))) * qtde;
            total[QStringLiteral("nfvol")] += num(pesos.first().value(QStringLiteral("uvevolume"))) * qtde;
        }
    }
    // A sum that was never started reads as 0, so weight and volume columns get a number even when
    // no packaging was found. Four decimals keep the fractions of weights and volumes, which are
    // not rounded per item.
    for (const char* c : {"nfvlpro", "nfbcicms", "nfvlicms", "nfbcicmsst", "nfvlicmsst", "nfvlfrete", "nfvlseguro",
                          "nfvldesc", "nfvloutrasdesp", "nfvlipi", "nfvlisento", "nfvloutros", "nfpesobruto", "nfpesoliq",
                          "nfvol"})
        nf[QLatin1String(c)] = ArredondarValor(total.value(QLatin1String(c)), 4);
    // Products, freight, insurance, other expenses, IPI and ST, less the discount. With products
    // 100, freight 5, IPI 10, ST 20 and discount 3, the rest being zero, the invoice comes to 132.
    // The own ICMS, the exempt and the nfvloutros amounts are recorded but not added.
    nf[QStringLiteral("nfvl")] = ArredondarValor(total.value(QStringLiteral("nfvlpro")) + total.value(QStringLiteral("nfvlfrete"))
                                                     + total.value(QStringLiteral("nfvlseguro"))
                                                     + total.value(QStringLiteral("nfvloutrasdesp"))
                                                     + total.value(QStringLiteral("nfvlipi"))
                                                     + total.value(QStringLiteral("nfvlicmsst"))
                                                     - total.value(QStringLiteral("nfvldesc")),
                                                 2);
    if (!destaca) {
        // Puts the tax text on a line of its own when the user typed an observation that does not
        // already end in a line break.
        if (!Devolucao.Observacao.isEmpty() && !Devolucao.Observacao.endsWith(u'\n'))
            Devolucao.Observacao += QStringLiteral("\r\n");
        Devolucao.Observacao += ObservacaoImpostosDevolucao(ipi, baseST, valorST);
    }

    nf[QStringLiteral("nfcadusuparcod")] = Devolucao.Usuario;
    // A registration time brought by the caller is kept; the transaction's time fills in when
    // there is none.
    if (nf.value(QStringLiteral("nfcadhorario")).isNull())
        nf[QStringLiteral("nfcadhorario")] = agora;
    // Inserted once numbers and totals are complete, and ahead of the NF-e, item and batch rows
    // that carry its nfcod.
    InserirLinhaDevolucao(db, "nf", kColunasCabecalho, nf);
    // Creates the invoice's NF-e row with its identification and registration data, repeating the
    // header's keys.
    InserirLinhaDevolucao(db, "nfe", kColunasNFe,
                          {{QStringLiteral("nfenfcod"), nfcod},
                           {QStringLiteral("nfenfempparcod"), empresa},
                           {QStringLiteral("nfenfnum"), seq.Numero},
                           {QStringLiteral("nfenfserie"), seq.Serie},
                           {QStringLiteral("nfenfparcod"), fornecedor},
                           {QStringLiteral("nfecadhorario"), agora},
                           {QStringLiteral("nfecadusuparcod"), Devolucao.Usuario}});

    // The goods out: sale and/or accounting stock by the operation's status, the pending part out of the pending
    // stock, and under an operation that takes them from the blocked stock, out of it as well.
    QList<TEntradaEstoqueNota> estoque;
    for (const QVariantMap& i : itens) {
        // Inserts the item and prepares its stock movement in the same pass; the movements are
        // applied together after the loop, once they have been sorted.
        InserirLinhaDevolucao(db, "nfi", kColunasItem, i);
        // Built from the scaled item, whose nfiqtde is already the returned quantity. "S" makes it
        // an outgoing movement, and the status decides which stocks it touches.
        TEntradaEstoqueNota e = MovimentoLinhaDevolucao(i, empresa, QStringLiteral("S"), status);
        e.QuantidadePendente = num(i.value(QStringLiteral("nfiqtdedevolpend")));
        // Under such an operation the whole returned quantity also leaves the blocked stock, which
        // is why the free stock check above was skipped for it.
        if (bloqueado) {
            e.QuantidadeBloqueada = e.Quantidade;
            e.DirecaoBloqueio = QStringLiteral("S");
        }
        e.Rotina = QString::fromUtf8(kTituloDevolucaoFornecedor);
        e.Historico = QString::fromUtf8(kHistoricoDevolucaoFornecedor);
        // The movement is identified by the invoice number the user sees, not by the internal
        // nfcod.
        e.Documento = seq.Numero;
        e.Usuario = Devolucao.Usuario;
        e.Parceiro = fornecedor;
        e.Operacao = operacao;
        estoque << e;
    }
    // The movements follow product order, like the stock locks taken earlier. The stable sort
    // keeps the items' order among movements of the same product.
    std::stable_sort(estoque.begin(), estoque.end(),
                     [](const TEntradaEstoqueNota& a, const TEntradaEstoqueNota& b) { return a.Produto < b.Produto; });
    EntrarEstoqueNotas(db, estoque);

    QList<TLoteEstoqueNota> movimentosLote;
    for (QVariantMap& l : lotes) {
        l[QStringLiteral("nfilotenfcod")] = nfcod;
        l[QStringLiteral("nfilotenfempparcod")] = empresa;
        l[QStringLiteral("nfilotenfparcod")] = fornecedor;
        l[QStringLiteral("nfilotenfnum")] = seq.Numero;
        l[QStringLiteral("nfilotenfserie")] = seq.Serie;
        l[QStringLiteral("nfilotecadusuparcod")] = Devolucao.Usuario;
        l[QStringLiteral("nfilotecadhorario")] = agora;
        // Until here nfiloteqtde held the entry's batch quantity; from here on it is the returned
        // one, which both the insert and the movement below read.
        l[QStringLiteral("nfiloteqtde")] = num(l.value(QStringLiteral("qtde_devol")));
        l[QStringLiteral("nfiloteqtdedevolpend")] = num(l.value(QStringLiteral("qtdepend_devol")));
        InserirLinhaDevolucao(db, "nfilote", kColunasLote, l);
        TLoteEstoqueNota m;
        m.Empresa = empresa;
        m.Produto = l.value(QStringLiteral("nfiloteprocod")).toInt();
        m.Embalagem = l.value(QStringLiteral("nfiloteuvecod")).toInt();
        m.Lote = l.value(QStringLiteral("nfilotelotecod")).toInt();
        m.DescricaoEmbalagem = texto(l.value(QStringLiteral("nfiloteuvedes")));
        m.Unidade = texto(l.value(QStringLiteral("nfiloteuveun")));
        m.Multiplicador = num(l.value(QStringLiteral("nfiloteuvemult")));
        m.Quantidade = num(l.value(QStringLiteral("nfiloteqtde")));
        m.QuantidadePendente = num(l.value(QStringLiteral("nfiloteqtdedevolpend")));
        m.Direcao = QStringLiteral("S");
        // Batches follow the same operation status as their items, so the two levels of stock are
        // moved under the same rule.
        m.StatusOperacao = status;
        m.Rotina = QString::fromUtf8(kTituloDevolucaoFornecedor);
        m.Historico = QString::fromUtf8(kHistoricoDevolucaoFornecedor);
        m.Documento = seq.Numero;
        m.Usuario = Devolucao.Usuario;
        movimentosLote << m;
    }
    // Sorted by product and then by batch, which gives simultaneous saves the same order of rows
    // to work through.
    std::stable_sort(movimentosLote.begin(), movimentosLote.end(), [](const TLoteEstoqueNota& a, const TLoteEstoqueNota& b) {
        return a.Produto != b.Produto ? a.Produto < b.Produto : a.Lote < b.Lote;
    });
    MoverLotesNota(db, movimentosLote);

    // What the supplier owes back, when the company allows it: the entry, its installments by due date and a title
    // for each.
    const bool permite = texto(AbrirConsultaValor(db, QStringLiteral("select conf_perm_cpr_nfdev from conf where "
                                                                     "confempparcod =:0"),
                                                  empresa))
                         == QLatin1String("S");
    // Both conditions are needed: without the company's permission typed installments are ignored,
    // and without installments no payable is created. The return itself is saved in either case.
    if (permite && !Devolucao.Parcelas.isEmpty()) {
        const int conta = op.value(4).toInt(), centro = op.value(5).toInt();
        // These settings are needed just for the payable, so they are tested here. The invoice and
        // stock rows already written are not confirmed yet, and the refusal leaves them that way.
        if (conta <= 0)
            recusar(QStringLiteral("É necessário configurar uma conta de crédito para a operação de nota fiscal: ")
                    + QString::number(operacao));
        if (centro <= 0)
            recusar(QStringLiteral("É necessário configurar um centro de custo para a operação de nota fiscal: ")
                    + QString::number(operacao));
        // Sorted in a copy, so the caller's list keeps its order. Installment 1 is thus the
        // earliest due date, and both loops below walk this same list.
        QList<TParcelaDevolucaoFornecedor> parcelas = Devolucao.Parcelas;
        std::stable_sort(parcelas.begin(), parcelas.end(),
                         [](const auto& a, const auto& b) { return a.Vencimento < b.Vencimento; });
        // Each installment is rounded before it is added, so the entry's total equals the sum of
        // its installments: three of 33.333 give 99.99, not 100.00.
        double soma = 0;
        for (const auto& p : parcelas)
            soma += ArredondarValor(p.Valor, 2);
        // Within this block emissao is the issue date and hides the operation's issue type of the
        // same name.
        const QDateTime emissao = nf.value(QStringLiteral("nfdtemi")).toDateTime();
        TDMCprCprpg m;
        // Both datasets are pointed at the transaction's connection before they are opened;
        // otherwise the payable would not belong to the same transaction as the invoice.
        m.QCPR.SetDatabase(&db);
        m.QCPRPg.SetDatabase(&db);
        m.Abrir(0);
        TDataSet& c = m.QCPR;
        c.Append();
        c[u"cprempparcod"].SetAsInteger(empresa);
        c[u"cprtipo"].SetAsString(QStringLiteral("CRO"));
        c[u"cpr_conta_id"].SetAsInteger(conta);
        c[u"cpr_cc_id"].SetAsInteger(centro);
        c[u"cprmodg"].SetAsString(QStringLiteral("NF"));
        c[u"cprnfcod"].SetAsInteger(nfcod);
        // The supplier is both the party of the entry and its debtor (cprdevparcod), since it is
        // the supplier who owes the value of the returned goods.
        c[u"cprparcod"].SetAsInteger(fornecedor);
        c[u"cprdevparcod"].SetAsInteger(fornecedor);
        c[u"cprdocnum"].SetAsInteger(seq.Numero);
        c[u"cprdocserie"].SetAsString(seq.Serie);
        c[u"cprprev"].SetAsString(QStringLiteral("N"));
        c[u"cprdemi"].SetAsDateTime(emissao);
        c[u"cprdlan"].SetAsDateTime(agora);
        c[u"cprvt"].SetAsFloat(soma);
        c[u"cprobs"].SetAsString(QStringLiteral("Referente a devolução de Mercadoria"));
        c[u"cprfunparcod"].SetAsInteger(Devolucao.Usuario);
        c[u"cpr_cart_codigo"].SetAsInteger(1);
        c[u"cpr_notafiscal"].SetAsString(QString::number(seq.Numero));
        int numero = 0;
        for (const auto& p : parcelas) {
            TDataSet& g = m.QCPRPg;
            g.Append();
            g[u"cprpgcprempparcod"].SetAsInteger(empresa);
            // The installment number is part of what the titles refer to further down, so it must
            // be counted in the same order in both loops.
            g[u"cprpgcod"].SetAsInteger(++numero);
            g[u"cprpgdvenc"].SetAsDate(p.Vencimento);
            // Both due date columns start with the same date.
            g[u"cprpgdvenco"].SetAsDate(p.Vencimento);
            g[u"cprpgv"].SetAsFloat(ArredondarValor(p.Valor, 2));
            g[u"cprpgtccod"].SetAsInteger(p.Cobranca);
            g[u"cprpgsta"].SetAsString(QStringLiteral("E"));
            g[u"cprpg_d_lanc"].SetAsDateTime(agora);
            g[u"cprpg_d_competencia"].SetAsDateTime(agora);
            g.Post();
        }
        m.Gravar();
        // Read after Gravar, when the entry has been saved, because the titles need its code.
        const int cpr = c[u"cprcod"].AsInteger();
        // Restarted so that the second pass gives each installment the number it was saved with.
        numero = 0;
        for (const auto& p : parcelas) {
            ++numero;
            TNovoTitulo titulo;
            titulo.Empresa = empresa;
            titulo.Data = agora;
            titulo.Usuario = Devolucao.Usuario;
            // Ties the title to exactly one installment, by company, entry code and installment
            // number.
            titulo.Parcelas = {TParcelaTitulo{empresa, cpr, numero}};
            // The amount goes as text with a decimal point whatever the regional setting: 1234.5
            // becomes "1234.50". The format has no thousands separator, so the replacement can
            // only touch the decimal one. doc_notafiscal joins invoice and installment number, as
            // in 1234-2 for the second one.
            titulo.Colunas = {{QStringLiteral("doctipo"), QStringLiteral("CRO")},
                              {QStringLiteral("docdsta"), agora},
                              {QStringLiteral("docdlan"), agora},
                              {QStringLiteral("doc_d_competencia"), agora},
                              {QStringLiteral("docfunparcod"), Devolucao.Usuario},
                              {QStringLiteral("docdemi"), emissao},
                              {QStringLiteral("docdvenc"), p.Vencimento},
                              {QStringLiteral("docdvenco"), p.Vencimento},
                              {QStringLiteral("docv"), FormatFloat(QStringLiteral("0.00"), ArredondarValor(p.Valor, 2))
                                                           .replace(u',', u'.')},
                              {QStringLiteral("doctccod"), p.Cobranca},
                              {QStringLiteral("docdesc"), QStringLiteral("0")},
                              {QStringLiteral("docjuros"), QStringLiteral("0")},
                              {QStringLiteral("docdevparcod"), fornecedor},
                              {QStringLiteral("docobs"), QStringLiteral("Lancamento automatico ref Devolução para Fornecedor.")},
                              {QStringLiteral("doc_cart_codigo"), 1},
                              {QStringLiteral("doc_conta_id"), conta},
                              {QStringLiteral("doc_cc_id"), centro},
                              {QStringLiteral("docnum"), seq.Numero},
                              {QStringLiteral("doc_notafiscal"), QString::number(seq.Numero) + u'-' + QString::number(numero)}};
            // Uses the same connection, so a title that fails takes the invoice and the stock
            // movements down with it.
            LancarTitulo(db, titulo);
        }
    }

    // Stored apart from the header and after it, as it refers to nfcod. When the company does not
    // highlight the taxes the text is never empty here, because the tax lines were appended above.
    if (!Devolucao.Observacao.isEmpty())
        GravarObservacaoNota(db, nfcod, Devolucao.Observacao);
    // The last step on purpose: until this call none of the rows, movements or titles above is
    // final, and any exception before it abandons them together.
    t.Confirmar();
    return nfcod;
}

} // namespace tavoren
