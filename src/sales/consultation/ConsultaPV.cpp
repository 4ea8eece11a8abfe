/*
 * Turns a filter into two statements, one listing the orders and one summing their items by
 * product, and reduces the opened list to a count and two totals. Both statements start with the
 * company as :0 and append the same order conditions, so they choose orders by the same rules. The
 * item conditions go inside an EXISTS in the list and straight into the WHERE of the grouping.
 * Each fragment carries its values and counts its own placeholders from :0, which is why fragments
 * are joined with += on TTrechoSQL and not as plain text.
 */
#include "ConsultaPV.h"

#include "framework/routines/FiltrosConsulta.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"

#include <QSet>

#include <cmath>

namespace tavoren {

namespace {

// The conditions both statements share, on the order and what it joins (client, locality, operation, promoter).
TTrechoSQL condicoesPedido(const TFiltroConsultaPV& f)
{
    TTrechoSQL c;
    // QualquerData wins over the dates, and a TipoData of 2 or more adds no period either. With
    // TipoData 1 the period falls on pvalthorario.
    if (!f.QualquerData && f.TipoData < 2)
        c += CondicaoPeriodo(f.TipoData == 0 ? "pvcadhorario" : "pvalthorario", f.De, f.Ate);
    c += CondicaoCodigos("pvcod", f.Pedidos, QStringLiteral("Cod. Pedido"));
    if (!f.CodigosForcaVendas.trimmed().isEmpty()) {
        // Checked as codes, compared as the text the sales force wrote ("007" is not "7").
        LerCodigosFiltro(f.CodigosForcaVendas, QStringLiteral("Cod. Força de Vendas"));
        // The pieces are trimmed because they are compared as text: "007, 12" must search for
        // "007" and "12", not " 12".
        QStringList codigos;
        for (const QString& t : f.CodigosForcaVendas.split(u','))
            codigos << t.trimmed();
        c += CondicaoTextos("pvfvcodrem", codigos);
    }
    if (f.Bloqueados)
        c += QStringLiteral(" and pvbloq = 'S'");
    c += CondicaoCodigos("pvcarcod", f.Carregamento, QStringLiteral("Carregamento"));
    // A null total is compared as 0. Without the coalesce the comparison would yield null and the
    // order would drop out even of a range that includes 0.
    c += CondicaoFaixaValor("coalesce(pvvltotal, 0)", f.ModoValor, f.Valor1, f.Valor2);
    c += CondicaoCodigos("pvcliparcod", f.Cliente, QStringLiteral("Cliente"));
    c += CondicaoContem("pvnomecliente", f.Apelido);
    c += CondicaoCodigos("pvrcaparcod", f.Representante, QStringLiteral("R.C.A."));
    c += CondicaoCodigos("pvrcaauxparcod", f.RepresentanteAlternativo, QStringLiteral("R.C.A. Alt."));
    // opnfcod comes from a left-joined table, as do the client, locality and promoter columns
    // below. Once one of these filters is typed, an order with no joined row holds null there and
    // is left out.
    c += CondicaoCodigos("opnfcod", f.Operacao, QStringLiteral("Operação"));
    c += CondicaoTexto("opnftopnfcod", f.TipoOperacao);
    c += CondicaoCodigos("cli_cg_codigo", f.GrupoCliente, QStringLiteral("Grupo Cliente"));
    c += CondicaoCodigos("cli_av_codigo", f.AreaVenda, QStringLiteral("Área Venda"));
    c += CondicaoCodigos("locrotacod", f.Rota, QStringLiteral("Rota"));
    c += CondicaoCodigos("loccod", f.Localidade, QStringLiteral("Localidade"));
    // prom is joined on the order's representative, so this matches orders whose representative
    // has a row in prom with the typed code.
    c += CondicaoCodigos("promparcod", f.Promotor, QStringLiteral("Promotor"));
    c += CondicaoTextos("opnfsta", StatusOperacaoEscolhidos(f.StatusOperacao));
    // No status checked: an empty list, which no order matches.
    c += TTrechoSQL(QStringLiteral(" and pvsta = any(cast(:0 as text[]))"), {ListaTextos(f.Status)});
    // Slot 0 is a filler so that Canal indexes the table directly: 2 gives 'BL'. The range test
    // below keeps the null pointer and indexes past the end from being read.
    static const char* const canais[] = {nullptr, "TL", "BL", "FV"};
    if (f.Canal > 0 && f.Canal < 4)
        c += QStringLiteral(" and pvcanal = '%1'").arg(QLatin1String(canais[f.Canal]));
    return c;
}

// The conditions on one item: product, packaging and cuts.
TTrechoSQL condicoesItem(const TFiltroConsultaPV& f)
{
    // The column names carry no table prefix, so the same text works inside the list's EXISTS and
    // in the grouping's join. In both places pvi must be the table in scope.
    TTrechoSQL c;
    c += CondicaoCodigos("pviprocod", f.Produto, QStringLiteral("Produto"));
    c += CondicaoCodigos("pviuvecod", f.Embalagem, QStringLiteral("Embalagem"));
    if (f.Cortes == 1)
        c += QStringLiteral(" and pviqtde <> pviqtdeatecar");
    else if (f.Cortes == 2)
        c += QStringLiteral(" and pviqtde = pviqtdeatecar");
    return c;
}

} // namespace

TTrechoSQL SQLConsultaPV(const TFiltroConsultaPV& f)
{
    // The test on nfsta belongs to the join, not to the WHERE. An order whose invoices are all
    // 'EX' therefore keeps one row with a null nfnum, where a WHERE test would remove it.
    TTrechoSQL s(QStringLiteral(
        "select pvcod, pvsta, cliparcod, pvnomecliente, pvvltotal, pvvltotalate, pvbloq, tcdes, pvcadhorario, pvdtprog, "
        "pvcarcod, pvopnfcod, pvvltotalatecar, plpgcod, plpgdes, pvfvresposta, pvfvenvio, pvempparcod, opnfdes, "
        "pvcanal, pvtccod, pvcadusuparcod, pvrcaparcod, pvcliparcod, pvnumped, pvcbopcod, pvfvcodrem, "
        "cast(pvobsped as varchar(254)) as pvobsped, cast(pvobsnf as varchar(254)) as pvobsnf, "
        "cast(pvobsmapa as varchar(254)) as pvobsmapa, par_cli.pardes as cli_pardes, "
        "par_cli.parcnpjcpf as cli_parcnpjcpf, par_cli.parierg as cli_parierg, par_cli.parfan as cli_parfan, "
        "par_rca.parfan as rca_parfan, loccod, locdes, veicod, veides, carmotparcod, par_mot.pardes as mot_pardes, "
        "promparcod, nfnum "
        "from pv "
        "left join cli on pvcliparcod = cliparcod "
        "left join loc on loccod = cliloccod "
        "left join par par_cli on par_cli.parcod = pvcliparcod "
        "left join par par_rca on par_rca.parcod = pvrcaparcod "
        "left join tc on pvtccod = tccod "
        "left join plpg on pvplpgcod = plpgcod "
        "left join opnf on pvopnfcod = opnfcod "
        "left join car on carcod = pvcarcod "
        "left join vei on veicod = carveicod "
        "left join par par_mot on carmotparcod = par_mot.parcod "
        "left join prom on pvrcaparcod = promparcod "
        "left join nf on nfpvcod = pvcod and nfempparcod = pvempparcod and nfsta <> 'EX' "
        "where pvempparcod = :0"),
        {f.Empresa});
    s += condicoesPedido(f);
    // Items are matched by code and company together, the pair that identifies an order. The
    // parenthesis opened here is closed after the item conditions, so a new item condition must go
    // between the two.
    s += QStringLiteral(" and exists (select 1 from pvi where pvipvcod = pvcod and pvipvempparcod = pvempparcod");
    s += condicoesItem(f);
    s += QStringLiteral(")");
    // The direction applies to the first column and to pvcod: Ordem 1 descending gives
    // "pvcliparcod desc, pvcod desc, nfnum". Having pvcod second keeps the rows of an order with
    // several invoices together.
    const QString desc = f.Crescente ? QString() : QStringLiteral(" desc");
    s += QStringLiteral(" order by %1%2, pvcod%2, nfnum")
             .arg(f.Ordem == 1 ? QStringLiteral("pvcliparcod") : QStringLiteral("pvcadhorario"), desc);
    return s;
}

TTrechoSQL SQLAgrupadoProdutoPV(const TFiltroConsultaPV& f)
{
    // The cli, loc, opnf and prom joins are here because the shared order conditions name their
    // columns. Invoices are not joined, since a second invoice would double the sums. An order
    // with two lines of a product joins twice, hence the distinct count.
    TTrechoSQL s(QStringLiteral(
        "select pviprocod, prodes, pviuvedes, pviuveun, uvecodbar, proref, sum(pviqtde) as qtde, "
        "sum(pviqtdeate) as qtdeate, sum(pviqtdeatecar) as qtdecar, sum(pviqtdeate) - sum(pviqtdeatecar) as corte, "
        "sum(pvivltotal) as vl, sum(pvivlven) as vunit, count(distinct pvcod) as qtde_pv "
        "from pv "
        "join pvi on pvipvcod = pvcod and pvipvempparcod = pvempparcod "
        "join pro on procod = pviprocod "
        "left join uve on uvecod = pviuvecod "
        "left join cli on pvcliparcod = cliparcod "
        "left join loc on loccod = cliloccod "
        "left join opnf on opnfcod = pvopnfcod "
        "left join prom on pvrcaparcod = promparcod "
        "where pvempparcod = :0"),
        {f.Empresa});
    s += condicoesPedido(f);
    s += condicoesItem(f);
    s += QStringLiteral(" group by pviprocod, prodes, pviuvedes, pviuveun, uvecodbar, proref order by pviprocod");
    return s;
}

QString MontarListaStatus(const QStringList& Status)
{
    // The loop walks the fixed codes and not the argument, so duplicates and unknown codes vanish:
    // AA, AP, ZZ gives "'AP','AA'".
    QStringList r;
    for (const char* s : {"AP", "AB", "AA", "MP", "MT", "FT", "EX"})
        if (Status.contains(QLatin1String(s)))
            r << QStringLiteral("'%1'").arg(QLatin1String(s));
    return r.isEmpty() ? QStringLiteral("'0'") : r.join(u',');
}

TResumoConsultaPV ResumirConsultaPV(TDataSet& q)
{
    TResumoConsultaPV r;
    if (!q.Active())
        return r;
    TField &codigo = q[u"pvcod"], &empresa = q[u"pvempparcod"], &valor = q[u"pvvltotal"], &atendido = q[u"pvvltotalate"];
    QSet<qint64> vistos;
    q.VisitarRegistros([&](bool) {
        // Company goes in the high 32 bits and code in the low 32: company 2 and code 5 give
        // 8589934597. The quint32 cast stops a negative code from spreading its sign over the
        // company.
        const qint64 chave = qint64(empresa.AsInteger()) << 32 | quint32(codigo.AsInteger());
        // A repeated key is a further invoice row of an order already added. The return leaves
        // just this row's callback, and the visit goes on.
        if (vistos.contains(chave))
            return;
        vistos.insert(chave);
        ++r.Pedidos;
        r.Valor += valor.AsFloat();
        r.Atendido += atendido.AsFloat();
    });
    // Adding doubles leaves binary residue, so 0.1 + 0.2 gives 0.30000000000000004. Rounding to
    // cents once, after the sum, brings it back to 0.3.
    r.Valor = std::round(r.Valor * 100) / 100;
    r.Atendido = std::round(r.Atendido * 100) / 100;
    return r;
}

QString TResumoConsultaPV::TextoStatus() const
{
    return QStringLiteral("Numero de Pedidos: ") + QString::number(Pedidos) + QStringLiteral("    Valor Total: ")
           + FormatFloat(QStringLiteral("#,##0.00"), Valor) + QStringLiteral("   Valor Total Atendido: ")
           + FormatFloat(QStringLiteral("#,##0.00"), Atendido);
}

} // namespace tavoren
