#include "UnExtratoCaixa.h"

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"

#include <cmath>

namespace tavoren {

namespace {

// The period of the movements (alias m of sd.vw_cxmv_dados), on the reconciliation or the posting day.
TTrechoSQL Periodo(const TFiltroExtrato& f, bool porLancamento)
{
    return TTrechoSQL(porLancamento ? QStringLiteral("cast(m.dtlan as date) between cast(:0 as date) and cast(:1 as date)")
                                    : QStringLiteral("m.dtconc between cast(:0 as date) and cast(:1 as date)"),
                      {f.De, f.Ate});
}

// The desks of the filter over `coluna`, empty for every desk.
TTrechoSQL Caixas(const TFiltroExtrato& f, const QString& coluna)
{
    if (f.Caixas.isEmpty())
        return {};
    return TTrechoSQL(QStringLiteral(" and ") + coluna + QStringLiteral(" = any(cast(:0 as integer[]))"),
                      {ListaInteiros(f.Caixas)});
}

// The filters besides the period and the desks, each " and ..."; empty for none.
TTrechoSQL OutrosFiltros(const TFiltroExtrato& f)
{
    TTrechoSQL w;
    const auto lista = [&](const char* coluna, const QList<int>& codigos) {
        if (!codigos.isEmpty())
            w += TTrechoSQL(QStringLiteral(" and m.%1 = any(cast(:0 as integer[]))").arg(QLatin1String(coluna)),
                            {ListaInteiros(codigos)});
    };
    lista("filial_id", f.Empresas);
    lista("cobranca_id", f.TiposCobranca);
    lista("cc_id", f.CentrosCusto);
    if (f.Conta > 0)
        w += TTrechoSQL(QStringLiteral(" and m.conta_id = :0"), {f.Conta});
    if (f.Parceiro > 0)
        w += TTrechoSQL(QStringLiteral(" and m.parceiro_id = :0"), {f.Parceiro});
    if (!f.Documento.isEmpty())
        w += TTrechoSQL(QStringLiteral(" and m.notafiscal like :0"), {f.Documento});
    if (f.ValorDe && f.ValorAte)
        w += TTrechoSQL(QStringLiteral(" and m.vl between cast(:0 as numeric) and cast(:1 as numeric)"),
                        {f.ValorDe->Texto(), f.ValorAte->Texto()});
    if (f.Verificados == 1)
        w += QStringLiteral(" and m.checkdt is not null");
    else if (f.Verificados == 2)
        w += QStringLiteral(" and m.checkdt is null");
    return w;
}

// Every filter of the movements, without its "where".
TTrechoSQL Listados(const TFiltroExtrato& f, bool porLancamento)
{
    return Periodo(f, porLancamento) + Caixas(f, QStringLiteral("m.caixa_id")) + OutrosFiltros(f);
}

TConsultaExtrato Consulta(const TTrechoSQL& t)
{
    return {t.Texto, t.Valores};
}

} // namespace

TConsultaExtrato SQLExtratoMovimentos(const TFiltroExtrato& Filtro)
{
    // A row's balance is its desk's movements up to it (those sd.vw_cxmv_dia counts): the listed ones, a running sum
    // over the desk in the list's order, and those the list leaves out before the row's day. Listed by
    // reconciliation day with no further filter, those are only the movements before the first day, one sum a desk;
    // otherwise every day's movements outside the list, summed up to the day before. A movement without
    // reconciliation day (listed by posting day) runs among its like alone, from zero. Summing the days of the whole
    // history for every list, in the plan's leader alone, took about a fifth of the statement's server time.
    const bool soPeriodo = !Filtro.PorLancamento && OutrosFiltros(Filtro).Texto.isEmpty();
    TTrechoSQL t;
    QString abertura, juncao;
    if (soPeriodo) {
        t = TTrechoSQL(QStringLiteral("with antes as (select caixa_id, sum(vlmov) as vlantes from sd.vw_cxmv_dia "
                                      "where dtmov < cast(:0 as date)"),
                       {Filtro.De})
            + Caixas(Filtro, QStringLiteral("caixa_id")) + QStringLiteral(" group by caixa_id) ");
        abertura = QStringLiteral("coalesce(a.vlantes, 0)");
        juncao = QStringLiteral(" left join antes a on a.caixa_id = m.caixa_id and m.dtconc is not null");
    } else {
        t = QStringLiteral("with fora as (select caixa_id, dtmov, sum(vlfora) over (partition by caixa_id order by "
                           "dtmov rows between unbounded preceding and current row) - vlfora as vlfora from (select "
                           "m.caixa_id, m.dtconc as dtmov, sum(case when (")
            + Listados(Filtro, Filtro.PorLancamento)
            + QStringLiteral(") is not true then m.vlnat else 0 end) as vlfora from sd.vw_cxmv_dados m where "
                             "m.dtconc is not null")
            + Caixas(Filtro, QStringLiteral("m.caixa_id")) + QStringLiteral(" group by 1, 2) d) ");
        abertura = QStringLiteral("coalesce(f.vlfora, 0)");
        juncao = QStringLiteral(" left join fora f on f.caixa_id = m.caixa_id and f.dtmov = m.dtconc");
    }
    // The running sum is partitioned by the desk and counted in rows (ordered by the movement's key, no row has
    // peers), which spares the window looking for them. The list's totals are its rows' sums (TotaisExtrato), not
    // columns repeating them on every row; the credit, the debit and the signed value are the value under its
    // nature (DeclararCamposExtrato), worked out for the rows that are read, not sent on every row.
    t += QStringLiteral(
             "select m.filial_id as cxmvempparcod, m.caixa_id as cxmv_cx_cod, m.caixa as cxmv_cx_des, "
             "       m.id as cxmv_cod, m.dtconc as cxmv_d_conc, cast(m.dtlan as date) as cxmv_dlanc, "
             "       m.vl as cxmv_vl, ")
         + abertura
         + QStringLiteral(
             " + sum(m.vlnat) over (partition by m.caixa_id, m.dtconc is null order by m.dtconc, m.id, m.filial_id "
             "rows between unbounded preceding and current row) as acumulado, "
             "       m.conta_id as cxmv_conta_id, m.conta, m.tipodocumento as tipodoc, m.notafiscal as doc_notafiscal, "
             "       m.parc, m.parceiro_id as cxmv_par_cod, m.parceiro, m.cc_id as cxmv_cc_id, m.cc, m.observacao, "
             "       m.funcionario, m.tipo_movimento as historico, m.natureza, m.checkdt as cxmvcheckdt, "
             "       m.chack_funcionario_id "
             "  from sd.vw_cxmv_dados m")
         + juncao;
    t += QStringLiteral(" where ") + Listados(Filtro, Filtro.PorLancamento);
    // The company last, as in the window. One desk's rows in the window's own order (its code the same on every
    // row, a day without reconciliation last as in the day's order) need no second sort.
    t += Filtro.Caixas.size() == 1 ? QStringLiteral(" order by m.caixa_id, m.dtconc is null, m.dtconc, m.id, m.filial_id")
                                   : QStringLiteral(" order by m.dtconc, m.id, m.filial_id");
    return Consulta(t);
}

void DeclararCamposExtrato(TDataSet& Movimentos)
{
    Movimentos.SetFieldDefs({TFieldDef("check").InternalCalc(TFieldType::ftString, 1),
                             TFieldDef("caixa").Calculated(TFieldType::ftString, 254),
                             TFieldDef("credito").Calculated(TFieldType::ftFloat),
                             TFieldDef("debito").Calculated(TFieldType::ftFloat),
                             TFieldDef("cxmv_vlnat").Calculated(TFieldType::ftFloat)});
    Movimentos.OnCalcFields = [](TDataSet& d) {
        // Made of the statement's columns: a list opened without them (on its declared fields alone) has nothing to
        // work out.
        const TField *nome = d.FindField(u"cxmv_cx_des"), *codigo = d.FindField(u"cxmv_cx_cod"),
                     *valor = d.FindField(u"cxmv_vl"), *natureza = d.FindField(u"natureza");
        if (!nome || !codigo || !valor || !natureza)
            return;
        d[u"caixa"].SetAsString(nome->AsString() + QStringLiteral(" (Cód:") + codigo->AsString() + QLatin1Char(')'));
        const double v = valor->AsFloat();
        const bool credito = natureza->AsString() == QLatin1String("CREDITO");
        d[u"credito"].SetAsFloat(credito ? v : 0);
        d[u"debito"].SetAsFloat(credito ? 0 : v);
        d[u"cxmv_vlnat"].SetAsFloat(credito ? v : -v);
    };
}

TTotaisExtrato TotaisExtrato(const TDataSet& Movimentos)
{
    TTotaisExtrato t;
    const int n = Movimentos.RecordCount();
    if (n == 0)
        return t;
    const int valor = Movimentos[u"cxmv_vl"].Index(), natureza = Movimentos[u"natureza"].Index(),
              acumulado = Movimentos[u"acumulado"].Index();
    // Summed in ten-thousandths, the values' own scale, so that the totals are exact as the server's sums were.
    const auto decimal = [&](int linha, int campo) {
        return TDecimal::DeDecimilesimos(std::llround(Movimentos.RecordValue(linha, campo).toDouble() * 10000));
    };
    // From the value and its nature, the columns the calculated fields are made of: a long list's totals work out
    // none of them.
    const auto credito = [&](int linha) {
        return Movimentos.RecordValue(linha, natureza).toString() == QLatin1String("CREDITO");
    };
    for (int i = 0; i < n; ++i) {
        TDecimal& total = credito(i) ? t.Entradas : t.Saidas;
        total = total + decimal(i, valor);
    }
    t.SaldoInicial = decimal(0, acumulado) + (credito(0) ? -decimal(0, valor) : decimal(0, valor));
    t.SaldoFinal = t.SaldoInicial + t.Entradas - t.Saidas;
    return t;
}

TConsultaExtrato SQLResumoExtrato(const TFiltroExtrato& Filtro, TResumoExtrato Resumo)
{
    QString codigo, descricao, ordem = QStringLiteral("descricao");
    switch (Resumo) {
    case TResumoExtrato::Contas:
        codigo = QStringLiteral("m.conta_id"), descricao = QStringLiteral("m.conta");
        break;
    case TResumoExtrato::GruposConta:
        codigo = QStringLiteral("m.grupoconta_id"), descricao = QStringLiteral("m.grupoconta");
        break;
    case TResumoExtrato::CentrosCusto:
        codigo = QStringLiteral("m.cc_id"), descricao = QStringLiteral("m.cc");
        break;
    case TResumoExtrato::Caixas:
        codigo = QStringLiteral("m.caixa_id"), descricao = QStringLiteral("m.caixa"), ordem = QStringLiteral("codigo");
        break;
    }
    TTrechoSQL t = QStringLiteral("select %1 as codigo, cast(%2 as varchar(254)) as descricao, "
                           "sum(case when m.natureza = 'CREDITO' then m.vl else 0 end) as credito, "
                           "sum(case when m.natureza = 'DEBITO' then m.vl else 0 end) as debito, "
                           "sum(m.vlnat) as diferenca from sd.vw_cxmv_dados m")
                       .arg(codigo, descricao);
    t += QStringLiteral(" where ") + Listados(Filtro, false);
    t += QStringLiteral(" group by 1, 2 order by %1").arg(ordem);
    return Consulta(t);
}

} // namespace tavoren
