/*
 * Reads the tax data that applies when a company sells a product to a party under an operation.
 * Two queries share one FROM clause, kOrigemTributacao, so the check and the reading see the same
 * rows: LerContextoTributacaoOutraNF fills a struct from the row, and ConferirTributacaoOutraNF
 * returns a message for the first thing missing, or an empty text. Both go through abrir, which
 * binds the four keys.
 */
#include "ContextoTributacao.h"

#include "ComandoSQL.h"
#include "DataSet.h"
#include "Database.h"

namespace tavoren {

namespace {

// The product (:0) in the company (:1), sold to the party (:2) under the operation (:3): the company's and the
// party's states (the destination one through the company's price book of that state), the company's regime, and
// the tax group the operation names or the rule of the product or of its NCM gives.
const char* const kOrigemTributacao =
    " from opnf o"
    " join pro p on p.procod = :0"
    " join est e on e.estprocod = p.procod and e.estempparcod = :1"
    " join emp on emp.empparcod = :1"
    " join par par_orig on par_orig.parcod = emp.empparcod"
    " join mun mun_orig on mun_orig.muncod = par_orig.parmuncod"
    " join par par_dest on par_dest.parcod = :2"
    " join mun mun_dest on mun_dest.muncod = par_dest.parmuncod"
    " join lateral (select lpuf from lp where lpempparcod = :1 and lpuf = mun_dest.munufsigla limit 1) l on true"
    " left join regtrib r on r.regtribcod = emp.empregtribcod"
    " left join cstpiscofins c on c.cstpiscofins_cod = e.estcstpiscofinscod and c.cstpiscofins_regtribcod = r.regtribcod"
    " left join trib t on t.tribncm = p.proncm and t.tribuforig = mun_orig.munufsigla and t.tribregtribcod = "
    "r.regtribcod and t.tribufdest = l.lpuf"
    " left join tribpro tp on tp.tribproregtribcod = r.regtribcod and tp.tribprouforig = mun_orig.munufsigla and "
    "tp.tribproufdest = l.lpuf and tp.tribproprocod = p.procod"
    " left join gt g on g.gtcod = case when o.opnfgt = 'S' and mun_orig.munufsigla = l.lpuf then o.opnfgtcode"
    " when o.opnfgt = 'S' and mun_orig.munufsigla <> l.lpuf then o.opnfgtcodi"
    " else coalesce(tp.tribprogtcod, t.tribgtcod) end"
    " left join beneficios b on b.ben_id = g.gt_ben_id"
    " where o.opnfcod = :3";

// An 'S' flag on the operation makes its own column win, even when that column is NULL; there is
// no fallback to the product's value. The CFOP also depends on the states: opnfcfopcode when
// origin and destination are equal, opnfcfopcodi when they differ. LerContextoTributacaoOutraNF
// reads the columns by these aliases, so both change together.
const char* const kColunasContexto =
    "select o.opnfsta, g.gtcod,"
    " case when o.opnfcfop = 'S' and mun_orig.munufsigla = l.lpuf then o.opnfcfopcode"
    " when o.opnfcfop = 'S' and mun_orig.munufsigla <> l.lpuf then o.opnfcfopcodi else g.gtcfopcod end as cfopcod,"
    " g.gtcstcod as cst, e.estvlpautaicms as pauta, g.gtpercredbc as percrbcicms, g.gtaliqicms as aliqicms,"
    " e.estvlpautast as pautaret, g.gtstaliqicms as aliqicmsret, g.gtstiva as aliqiva,"
    " case when o.opnfipi = 'S' then o.opnfaliqipi else e.estaliqipi end as percipi,"
    " case when o.opnfipi = 'S' then o.opnfcstipi else e.estcstipicod end as ipi_cst,"
    " g.gtcsosncod, g.gtpcredsn,"
    " case when o.opnfpiscofins = 'S' then o.opnfpis_cst else e.estcstpiscofinscod end as piscst,"
    " case when o.opnfpiscofins = 'S' then o.opnfpis else c.cstpiscofins_aliq_pis end as pisaliq,"
    " case when o.opnfpiscofins = 'S' then o.opnfpis_aliqvalor else e.estvlpautapis end as pisvlpauta,"
    " case when o.opnfpiscofins = 'S' then o.opnfcofins else c.cstpiscofins_aliq_cofins end as cofinsaliq,"
    " case when o.opnfpiscofins = 'S' then o.opnfcofins_aliqvalor else e.estvlpautacofins end as cofinsvlpauta,"
    " b.ben_cbenef, g.gtisento as isento, e.estcustoreal,"
    " g.gtstpercredbc";

// regime_cod is NULL only when neither an NCM rule nor a product rule was joined. Both are joined
// on the same regime, so the order inside coalesce does not matter.
const char* const kColunasConferencia =
    "select g.gtcod, p.proncm, emp.empregtribcod, emp.empparcod, par_orig.pardes,"
    " coalesce(t.tribregtribcod, tp.tribproregtribcod) as regime_cod";

void abrir(TQuery& q, TDatabase& Banco, int Produto, int Empresa, int Parceiro, int Operacao)
{
    q.SetDatabase(&Banco);
    // The list order is the marker number. The shared clause uses :0, :1, :1, :2, :1, :3, and each
    // numeric marker is a parameter of its own, so the four keys become {Produto, Empresa,
    // Empresa, Parceiro, Empresa, Operacao}. A marker added to a column list is bound by its
    // digits in the same way.
    q.Open(ValoresPorNumeroMarcador(q.SQL(), {Produto, Empresa, Parceiro, Operacao}));
}

} // namespace

std::optional<TContextoTributacaoOutraNF> LerContextoTributacaoOutraNF(TDatabase& Banco, int Produto, int Empresa,
                                                                       int Parceiro, int Operacao)
{
    // The shared clause starts with a blank, which separates it from the last column.
    TQuery q(QString::fromLatin1(kColunasContexto) + QString::fromLatin1(kOrigemTributacao));
    abrir(q, Banco, Produto, Empresa, Parceiro, Operacao);
    // No row means an inner join failed, for instance no est row for the company or no lp row for
    // the party's state. The tax group is a left join, so a missing group still gives a row: a
    // filled result does not prove that one was found, and ConferirTributacaoOutraNF tells that
    // case.
    if (q.IsEmpty())
        return std::nullopt;
    const auto texto = [&](const char* c) { return q[c].AsString().trimmed(); };
    const auto decimal = [&](const char* c) { return q[c].AsDecimal(); };
    TContextoTributacaoOutraNF t;
    t.StatusOperacao = texto("opnfsta");
    t.GrupoTributacao = q["gtcod"].AsInteger();
    t.CFOP = q["cfopcod"].AsInteger();
    t.CST = texto("cst");
    t.Pauta = decimal("pauta");
    t.PercentualBase = decimal("percrbcicms");
    t.AliqICMS = decimal("aliqicms");
    t.PautaST = decimal("pautaret");
    t.AliqST = decimal("aliqicmsret");
    t.AliqIVA = decimal("aliqiva");
    t.AliqIPI = decimal("percipi");
    t.CSTIPI = texto("ipi_cst");
    // A NULL code stays an empty text instead of turning into a number.
    t.CSOSN = q["gtcsosncod"].IsNull() ? QString() : QString::number(q["gtcsosncod"].AsInteger());
    t.AliqCredSN = decimal("gtpcredsn");
    t.CSTPisCofins = texto("piscst");
    t.AliqPIS = decimal("pisaliq");
    t.PautaPIS = decimal("pisvlpauta");
    t.AliqCOFINS = decimal("cofinsaliq");
    t.PautaCOFINS = decimal("cofinsvlpauta");
    t.Beneficio = texto("ben_cbenef");
    t.Isento = texto("isento") == QLatin1String("S");
    t.CustoReal = decimal("estcustoreal");
    t.PercentualBaseST = decimal("gtstpercredbc");
    return t;
}

QString ConferirTributacaoOutraNF(TDatabase& Banco, int Produto, int Empresa, int Parceiro, int Operacao)
{
    TQuery q(QString::fromLatin1(kColunasConferencia) + QString::fromLatin1(kOrigemTributacao));
    abrir(q, Banco, Produto, Empresa, Parceiro, Operacao);
    if (q.IsEmpty())
        return QStringLiteral("Não foi possível encontrar dados de tributação para esse produto!");
    const QString ncm = q["proncm"].AsString().trimmed();
    // Tested before the group because a NULL NCM matches no NCM rule and can itself be why the
    // group is missing.
    if (q["proncm"].IsNull())
        return QStringLiteral("NCM não cadastrado para o produto!");
    if (q["gtcod"].IsNull())
        return QStringLiteral("Tributação não cadastrada para esse produto.\r\n NCM: ") + ncm + u'!';
    // Reached when the operation names the group itself: gtcod is then filled although no rule
    // exists for the regime and the two states.
    if (q["regime_cod"].IsNull())
        return QStringLiteral("Tributação não cadastrada para o Regime desse produto\r\n NCM: ") + ncm + u'!';
    if (q["empregtribcod"].IsNull())
        return QStringLiteral("Regime de Tributação não cadastrado para empresa: \r\n") + q["empparcod"].AsString()
               + QStringLiteral(" - ") + q["pardes"].AsString();
    return QString();
}

} // namespace tavoren
