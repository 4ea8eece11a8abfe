#include "UnExtratoCaixa.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"

#include <cmath>

namespace tavoren {

namespace {

// The filters of the movements (alias m of sd.vw_cxmv_dados), each value a marker of its own in `p`.
QString Condicoes(const TFiltroExtrato& f, QVariantList& p, bool porLancamento)
{
    const auto marcador = [&p](const QVariant& v) {
        p << v;
        return QStringLiteral(":%1").arg(p.size() - 1);
    };
    QString w = porLancamento ? QStringLiteral(" where cast(m.dtlan as date) between ")
                              : QStringLiteral(" where m.dtconc between ");
    // One marker at a time: the values are bound in the order the markers appear.
    w += QStringLiteral("cast(") + marcador(f.De);
    w += QStringLiteral(" as date) and cast(") + marcador(f.Ate);
    w += QStringLiteral(" as date)");
    const auto lista = [&](const char* coluna, const QList<int>& codigos) {
        if (!codigos.isEmpty())
            w += QStringLiteral(" and m.%1 = any(cast(").arg(QLatin1String(coluna)) + marcador(ListaInteiros(codigos))
                 + QStringLiteral(" as integer[]))");
    };
    lista("caixa_id", f.Caixas);
    lista("filial_id", f.Empresas);
    lista("cobranca_id", f.TiposCobranca);
    lista("cc_id", f.CentrosCusto);
    if (f.Conta > 0)
        w += QStringLiteral(" and m.conta_id = ") + marcador(f.Conta);
    if (f.Parceiro > 0)
        w += QStringLiteral(" and m.parceiro_id = ") + marcador(f.Parceiro);
    if (!f.Documento.isEmpty())
        w += QStringLiteral(" and m.notafiscal like ") + marcador(f.Documento);
    if (f.ValorDe && f.ValorAte) {
        w += QStringLiteral(" and m.vl between cast(") + marcador(f.ValorDe->Texto());
        w += QStringLiteral(" as numeric) and cast(") + marcador(f.ValorAte->Texto());
        w += QStringLiteral(" as numeric)");
    }
    if (f.Verificados == 1)
        w += QStringLiteral(" and m.checkdt is not null");
    else if (f.Verificados == 2)
        w += QStringLiteral(" and m.checkdt is null");
    return w;
}

} // namespace

TConsultaExtrato SQLExtratoMovimentos(const TFiltroExtrato& Filtro)
{
    TConsultaExtrato c;
    // The opening balance of each day of a desk: the running sum of its earlier days (of the chosen desks only), from
    // the day sums of the movements and their accounts (the listed movements' names are not needed there).
    QString saldo = QStringLiteral("with dias as (select caixa_id, dtmov, vlmov from sd.vw_cxmv_dia");
    if (!Filtro.Caixas.isEmpty()) {
        c.Parametros << ListaInteiros(Filtro.Caixas);
        saldo += QStringLiteral(" where caixa_id = any(cast(:0 as integer[]))");
    }
    saldo += QStringLiteral(
        "), "
        "saldo as (select caixa_id, dtmov, sum(vlmov) over (partition by caixa_id order by dtmov rows between "
        "unbounded preceding and current row) - vlmov as vlsaldoinicial from dias) ");
    // A day's running sum is partitioned by the day first, the statement's own order: its rows then need only a
    // short sort within each day. Its frame is counted in rows (ordered by the movement's key, no row has
    // peers), which spares the window looking for them. The list's totals are its rows' sums (TotaisExtrato), not
    // columns repeating them on every row; the credit, the debit and the signed value are the value under its
    // nature (DeclararCamposExtrato), worked out for the rows that are read, not sent on every row.
    c.SQL = saldo + QStringLiteral(
        "select m.filial_id as cxmvempparcod, m.caixa_id as cxmv_cx_cod, m.caixa as cxmv_cx_des, "
        "       m.id as cxmv_cod, m.dtconc as cxmv_d_conc, cast(m.dtlan as date) as cxmv_dlanc, "
        "       m.vl as cxmv_vl, "
        "       coalesce(s.vlsaldoinicial, 0) + sum(m.vlnat) over (partition by m.dtconc, m.caixa_id "
        "            order by m.id, m.filial_id rows between unbounded preceding and current row) as acumulado, "
        "       m.conta_id as cxmv_conta_id, m.conta, m.tipodocumento as tipodoc, m.notafiscal as doc_notafiscal, "
        "       m.parc, m.parceiro_id as cxmv_par_cod, m.parceiro, m.cc_id as cxmv_cc_id, m.cc, m.observacao, "
        "       m.funcionario, m.tipo_movimento as historico, m.natureza, m.checkdt as cxmvcheckdt, "
        "       m.chack_funcionario_id "
        "  from sd.vw_cxmv_dados m "
        "  left join saldo s on s.caixa_id = m.caixa_id and s.dtmov = m.dtconc");
    c.SQL += Condicoes(Filtro, c.Parametros, Filtro.PorLancamento);
    // The company last, as in the window: the first row is then its day's first, and its balance less its own
    // movement is the day's opening. One desk's code is the same on every row: ordered by it as well, the rows
    // leave the running sum in their final order and need no second sort.
    c.SQL += Filtro.Caixas.size() == 1 ? QStringLiteral(" order by m.dtconc, m.caixa_id, m.id, m.filial_id")
                                       : QStringLiteral(" order by m.dtconc, m.id, m.filial_id");
    return c;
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
    TConsultaExtrato c;
    c.SQL = QStringLiteral("select %1 as codigo, cast(%2 as varchar(254)) as descricao, "
                           "sum(case when m.natureza = 'CREDITO' then m.vl else 0 end) as credito, "
                           "sum(case when m.natureza = 'DEBITO' then m.vl else 0 end) as debito, "
                           "sum(m.vlnat) as diferenca from sd.vw_cxmv_dados m")
                .arg(codigo, descricao);
    c.SQL += Condicoes(Filtro, c.Parametros, false);
    c.SQL += QStringLiteral(" group by 1, 2 order by %1").arg(ordem);
    return c;
}

} // namespace tavoren
