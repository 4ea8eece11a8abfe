#include "UnImpostosOutrasNFEs.h"

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/Database.h"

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

const char* const kColunasConferencia =
    "select g.gtcod, p.proncm, emp.empregtribcod, emp.empparcod, par_orig.pardes,"
    " coalesce(t.tribregtribcod, tp.tribproregtribcod) as regime_cod";

void abrir(TQuery& q, TDatabase& Banco, int Produto, int Empresa, int Parceiro, int Operacao)
{
    q.SetDatabase(&Banco);
    q.Open(ValoresPorNumeroMarcador(q.SQL(), {Produto, Empresa, Parceiro, Operacao}));
}

// A whole number divided and rounded, a tie to the even neighbour.
qint64 dividir(__int128 n, __int128 d)
{
    __int128 q = n / d;
    const __int128 r = n % d;
    const __int128 dobro = (r < 0 ? -r : r) * 2;
    if (dobro > d || (dobro == d && q % 2 != 0))
        q += n < 0 ? -1 : 1;
    return static_cast<qint64>(q);
}

// Ten to the power of `n`, for n from 0 to 12.
constexpr qint64 potencia(int n)
{
    qint64 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

TDecimal arredondar(TDecimal v, int casas)
{
    if (casas >= 4)
        return v;
    const qint64 passo = potencia(4 - casas);
    return TDecimal::DeDecimilesimos(dividir(v.Decimilesimos(), passo) * passo);
}

// The exact product of two decimals rounded to `casas` decimals.
TDecimal produto(TDecimal a, TDecimal b, int casas = 2)
{
    const __int128 p = static_cast<__int128>(a.Decimilesimos()) * b.Decimilesimos(); // 8 decimals
    const qint64 passo = potencia(8 - casas);
    return TDecimal::DeDecimilesimos(dividir(p, passo) * potencia(4 - casas));
}

TDecimal cem() { return TDecimal::DeDecimilesimos(1000000); }

bool positivo(TDecimal v) { return v > TDecimal(); }

} // namespace

std::optional<TContextoTributacaoOutraNF> LerContextoTributacaoOutraNF(TDatabase& Banco, int Produto, int Empresa,
                                                                       int Parceiro, int Operacao)
{
    TQuery q(QString::fromLatin1(kColunasContexto) + QString::fromLatin1(kOrigemTributacao));
    abrir(q, Banco, Produto, Empresa, Parceiro, Operacao);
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
    if (q["proncm"].IsNull())
        return QStringLiteral("NCM não cadastrado para o produto!");
    if (q["gtcod"].IsNull())
        return QStringLiteral("Tributação não cadastrada para esse produto.\r\n NCM: ") + ncm + u'!';
    if (q["regime_cod"].IsNull())
        return QStringLiteral("Tributação não cadastrada para o Regime desse produto\r\n NCM: ") + ncm + u'!';
    if (q["empregtribcod"].IsNull())
        return QStringLiteral("Regime de Tributação não cadastrado para empresa: \r\n") + q["empparcod"].AsString()
               + QStringLiteral(" - ") + q["pardes"].AsString();
    return QString();
}

TDecimal ValorItemOutraNF(TDecimal Valor, TDecimal Multiplicador, TDecimal Quantidade)
{
    return arredondar(Valor * Multiplicador * Quantidade, 2);
}

TDecimal PercentualOutraNF(TDecimal Base, TDecimal Taxa, int Casas)
{
    // Base and rate in ten-thousandths: their product has eight decimals, a hundredth of it ten.
    const __int128 p = static_cast<__int128>(Base.Decimilesimos()) * Taxa.Decimilesimos();
    return TDecimal::DeDecimilesimos(dividir(p, potencia(10 - Casas)) * potencia(4 - Casas));
}

void ProporImpostosOutraNF(const TContextoTributacaoOutraNF& Contexto, TDecimal ValorItem, TDecimal Quantidade,
                           TImpostosItemOutraNF& Impostos)
{
    TImpostosItemOutraNF& p = Impostos;
    p.CFOP = Contexto.CFOP;
    p.CST = Contexto.CST;
    p.PautaICMS = Contexto.Pauta;
    p.AliqICMS = Contexto.AliqICMS;
    if (positivo(Contexto.Pauta))
        p.BCICMS = produto(Quantidade, Contexto.Pauta);
    else if (positivo(Contexto.PercentualBase))
        p.BCICMS = PercentualOutraNF(ValorItem, Contexto.PercentualBase);
    else if (positivo(Contexto.AliqICMS))
        p.BCICMS = ValorItem;
    p.VLICMS = PercentualOutraNF(p.BCICMS, p.AliqICMS);
    p.CSOSN = Contexto.CSOSN;
    p.AliqCredSN = Contexto.AliqCredSN;
    p.VlCredSN = PercentualOutraNF(ValorItem, Contexto.AliqCredSN);
    p.AliqST = Contexto.AliqST;
    p.PautaST = Contexto.PautaST;
    p.AliqIVA = Contexto.AliqIVA;
    p.CSTIPI = Contexto.CSTIPI;
    p.AliqIPI = Contexto.AliqIPI;
    if (Contexto.StatusOperacao != QLatin1String("GC") && Contexto.StatusOperacao != QLatin1String("C"))
        return;
    p.VLIPI = PercentualOutraNF(ValorItem, Contexto.AliqIPI);
    if (!positivo(Contexto.AliqST))
        return;
    const TDecimal base = positivo(Contexto.PautaST) ? produto(Quantidade, Contexto.PautaST) : ValorItem + p.VLIPI;
    p.BCST = PercentualOutraNF(base, cem() + Contexto.AliqIVA);
    p.VLST = PercentualOutraNF(p.BCST, p.AliqST) - p.VLICMS;
}

void RecalcularICMSOutraNF(TImpostosItemOutraNF& Impostos, TDecimal Quantidade)
{
    TImpostosItemOutraNF& p = Impostos;
    if (positivo(p.PautaICMS))
        p.BCICMS = produto(Quantidade, p.PautaICMS);
    p.VLICMS = PercentualOutraNF(p.BCICMS, p.AliqICMS);
    if (positivo(p.BCST) && positivo(p.AliqST))
        p.VLST = PercentualOutraNF(p.BCST, p.AliqST) - p.VLICMS;
}

void RecalcularSTOutraNF(TImpostosItemOutraNF& Impostos, TDecimal Quantidade)
{
    TImpostosItemOutraNF& p = Impostos;
    if (positivo(p.PautaST))
        p.BCST = PercentualOutraNF(produto(Quantidade, p.PautaST), cem() + p.AliqIVA);
    p.VLST = positivo(p.AliqST) ? PercentualOutraNF(p.BCST, p.AliqST) - p.VLICMS : TDecimal();
}

void RecalcularIPIOutraNF(TImpostosItemOutraNF& Impostos, TDecimal ValorItem, TDecimal Quantidade)
{
    TImpostosItemOutraNF& p = Impostos;
    p.VLIPI = positivo(p.PautaIPI) ? produto(Quantidade, p.PautaIPI) : PercentualOutraNF(ValorItem, p.AliqIPI);
}

void RecalcularCreditoSNOutraNF(TImpostosItemOutraNF& Impostos, TDecimal ValorItem)
{
    Impostos.VlCredSN = PercentualOutraNF(ValorItem, Impostos.AliqCredSN);
}

TPisCofinsOutraNF CalcularPisCofinsOutraNF(const TContextoTributacaoOutraNF& Contexto, TDecimal ValorItem,
                                           TDecimal Desconto, TDecimal Quantidade)
{
    const auto valor = [&](TDecimal pauta, TDecimal aliquota) {
        return positivo(pauta) ? produto(Quantidade, pauta) : PercentualOutraNF(ValorItem - Desconto, aliquota);
    };
    return {valor(Contexto.PautaPIS, Contexto.AliqPIS), valor(Contexto.PautaCOFINS, Contexto.AliqCOFINS)};
}

QString TextoDecimalOutraNF(TDecimal Valor, int MinCasas, int MaxCasas)
{
    const TDecimal v = arredondar(Valor, MaxCasas);
    const qint64 d = v.Decimilesimos();
    const qint64 a = d < 0 ? -d : d;
    QString inteiro = QString::number(a / 10000);
    for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, u'.');
    QString decimais = QStringLiteral("%1").arg(a % 10000, 4, 10, QLatin1Char('0')).left(MaxCasas);
    while (decimais.size() > MinCasas && decimais.endsWith(u'0'))
        decimais.chop(1);
    return (d < 0 ? QStringLiteral("-") : QString()) + inteiro + (decimais.isEmpty() ? QString() : u',' + decimais);
}

TDecimal LerDecimalOutraNF(const QString& Texto)
{
    return TDecimal::DeTextoDigitado(Texto).value_or(TDecimal());
}

} // namespace tavoren
