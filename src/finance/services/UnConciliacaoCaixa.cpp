#include "UnConciliacaoCaixa.h"

#include "UnBaixaDocumentos.h"
#include "UnMovimentoCaixa.h"
#include "finance/model/UnTiposCaixa.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

namespace tavoren {

namespace {

// The groups of lines, each with what is already reconciled on its desk, day and direction. `filtro` holds the
// conditions on cxmvofx o (its markers first), then the period.
QString SQLGrupos(const QString& filtro, const QString& de, const QString& ate)
{
    return QStringLiteral(
               "select cast(' ' as varchar(1)) as check, g.cxmvofxempparcod, g.cxmvofxcxcod, g.cxmvofxdtposted, "
               "       g.cxmvofxtrntype, g.valor, c.conciliado, g.valor - c.conciliado as restante "
               "  from (select o.cxmvofxempparcod, o.cxmvofxcxcod, cast(o.cxmvofxdtposted as date) as cxmvofxdtposted, "
               "               cast(o.cxmvofxtrntype as varchar(1)) as cxmvofxtrntype, "
               "               sum(abs(coalesce(o.cxmvofxtrnamt, 0))) as valor "
               "          from cxmvofx o where ")
           + filtro
           + QStringLiteral(" and cast(o.cxmvofxdtposted as date) between cast(%1 as date) and cast(%2 as date) "
                            "         group by 1, 2, 3, 4) g "
                            " cross join lateral (select coalesce(sum(m.cxmvv), 0) as conciliado from cxmv m "
                            "     where m.cxmvsta <> 'X' and m.cxmvcheckdt is not null "
                            "       and m.cxmvcxcod = g.cxmvofxcxcod and m.cxmv_d_conc = g.cxmvofxdtposted "
                            "       and m.cxmvtipo = g.cxmvofxtrntype) c "
                            " order by g.cxmvofxempparcod, g.cxmvofxcxcod, g.cxmvofxdtposted, g.cxmvofxtrntype")
                 .arg(de, ate);
}

// The movement's desk, value, direction by its account, whether it is reconciled and its day; no row when it is gone.
pg::Result LerMovimento(TDatabase& Banco, int Empresa, int Movimento, bool Travar)
{
    return ExecutarSQL(
        Banco,
        QStringLiteral("select m.cxmvcxcod, m.cxmvv, case when c.conta_tipo in ('R', 'E') then 'C' else 'D' end, "
                       "       m.cxmvcheckdt is not null, coalesce(m.cxmv_d_conc, m.cxmvdlanc)::date::text "
                       "  from cxmv m left join conta c on c.conta_id = m.cxmv_conta_id "
                       " where m.cxmvcod = :0 and m.cxmvempparcod = :1")
            + (Travar ? QStringLiteral(" for update of m") : QString()),
        {Movimento, Empresa});
}

// The closing counts a desk's movements by day whatever their company, so the desk alone decides.
void ConferirDiaAberto(TDatabase& Banco, int Caixa, QDate Dia)
{
    const std::optional<QDate> fechado = UltimoFechamentoCaixa(Banco, Caixa);
    if (fechado && Dia <= *fechado)
        throw EDiaFechadoConciliacao();
}

void ConferirDiaAberto(TDatabase& Banco, const pg::Result& M)
{
    ConferirDiaAberto(Banco, M.text(0, 0).toInt(), QDate::fromString(M.text(0, 4), Qt::ISODate));
}

// The movement locked, then its desk as the closing locks it (movement before desk, the order the cxmv trigger takes
// them in): a closing waits for a reconciliation of its desk to commit, and a reconciliation waits for a closing and
// then finds the day closed.
pg::Result TravarMovimento(TDatabase& Banco, int Empresa, int Movimento)
{
    pg::Result m = LerMovimento(Banco, Empresa, Movimento, true);
    if (m.rows() > 0)
        TravarCaixa(Banco, m.text(0, 0).toInt());
    return m;
}

} // namespace

void ConferirDiaAbertoConciliacao(TDatabase& Banco, int Empresa, int Movimento)
{
    if (const pg::Result m = LerMovimento(Banco, Empresa, Movimento, false); m.rows() > 0)
        ConferirDiaAberto(Banco, m);
}

bool CaixaBancario(TDatabase& Banco, int Caixa)
{
    const pg::Result r = ExecutarSQL(Banco, QStringLiteral("select cxtipo from cx where cxcod = :0"), {Caixa});
    return r.rows() > 0 && ObterTipoCaixa(r.text(0, 0).trimmed()) == TTipoCaixa::Banco;
}

bool ConciliaPorExtratoBancario(TDatabase& Banco, int Caixa)
{
    const pg::Result r = ExecutarSQL(Banco, QStringLiteral("select cxtipo, cxusaofx from cx where cxcod = :0"), {Caixa});
    return r.rows() > 0 && ObterTipoCaixa(r.text(0, 0).trimmed()) == TTipoCaixa::Banco
           && r.text(0, 1).trimmed() == QLatin1String("S");
}

QDateTime ConciliarMovimento(TDatabase& Banco, int Empresa, int Movimento, int Usuario)
{
    return TControleTransacao::Executar(Banco, [&] {
        const pg::Result m = TravarMovimento(Banco, Empresa, Movimento);
        if (m.rows() == 0)
            return QDateTime();
        ConferirDiaAberto(Banco, m);
        // Someone else's reconciliation of the same movement is kept, not overwritten.
        const pg::Result r = ExecutarSQL(
            Banco,
            QStringLiteral("update cxmv set cxmvcheckdt = localtimestamp(0), cxmvcheckusuparcod = :0 "
                           "where cxmvcod = :1 and cxmvempparcod = :2 and cxmvcheckdt is null returning cxmvcheckdt"),
            {Usuario, Movimento, Empresa});
        return r.rows() ? QDateTime::fromString(r.text(0, 0), Qt::ISODate) : QDateTime();
    });
}

void DesconciliarMovimento(TDatabase& Banco, int Empresa, int Movimento)
{
    TControleTransacao::Executar(Banco, [&] {
        const pg::Result m = TravarMovimento(Banco, Empresa, Movimento);
        if (m.rows() == 0)
            return;
        ConferirDiaAberto(Banco, m);
        ExecutarSQL(Banco,
                    QStringLiteral("update cxmv set cxmvcheckdt = null, cxmvcheckusuparcod = null, "
                                   "cxmvcxmvofxcod = null where cxmvcod = :0 and cxmvempparcod = :1"),
                    {Movimento, Empresa});
    });
}

TConsultaExtrato SQLGruposExtratoBancario(const QList<int>& Caixas, QDate De, QDate Ate, QChar Tipo)
{
    TConsultaExtrato c;
    c.Parametros << ListaInteiros(Caixas);
    QString filtro = QStringLiteral("o.cxmvofxcxcod = any(cast(:0 as integer[]))");
    if (!Tipo.isNull()) {
        c.Parametros << QString(Tipo);
        filtro += QStringLiteral(" and o.cxmvofxtrntype = :1");
    }
    const QString de = QStringLiteral(":%1").arg(c.Parametros.size());
    const QString ate = QStringLiteral(":%1").arg(c.Parametros.size() + 1);
    c.Parametros << De << Ate;
    c.SQL = SQLGrupos(filtro, de, ate);
    return c;
}

TConsultaExtrato SQLLinhasExtratoBancario(const QList<int>& Caixas, QDate Dia, QChar Tipo)
{
    return {QStringLiteral("select cxmvofxtrntype, cxmvofxdtposted, cxmvofxtrnamt, cxmvofxchecknum, cxmvofxmemo "
                           "  from cxmvofx where cxmvofxcxcod = any(cast(:0 as integer[])) "
                           "   and cast(cxmvofxdtposted as date) = cast(:1 as date) and cxmvofxtrntype = :2 "
                           " order by cxmvofxdtposted, cxmvofxcod"),
            {ListaInteiros(Caixas), Dia, QString(Tipo)}};
}

void ConciliarPorExtratoBancario(TDatabase& Banco, int Empresa, int Movimento, const QList<QDate>& Dias, int Usuario)
{
    TControleTransacao::Executar(Banco, [&] {
        // The movement and its desk locked: two reconciliations on one desk take turns, so the second sees what the
        // first took from a group.
        const pg::Result m = TravarMovimento(Banco, Empresa, Movimento);
        if (m.rows() == 0)
            return; // gone: nothing to do
        ConferirDiaAberto(Banco, m);
        if (m.text(0, 3) == QLatin1String("t"))
            return; // reconciled meanwhile
        const int caixa = m.text(0, 0).toInt();
        // The movement moves to the bank's posting day: a closed one would change a closed balance.
        if (!Dias.isEmpty())
            ConferirDiaAberto(Banco, caixa, Dias.last());
        TDecimal restante;
        QDate ultimo;
        QList<QDate> dias; // a group counted once
        for (const QDate& dia : Dias)
            if (!dias.contains(dia))
                dias << dia;
        for (const QDate& dia : dias) {
            const TConsultaExtrato g = SQLGruposExtratoBancario({caixa}, dia, dia, m.text(0, 2).at(0));
            const pg::Result r = ExecutarSQL(
                Banco, QStringLiteral("select coalesce(sum(restante), 0) from (") + g.SQL + QStringLiteral(") t"),
                g.Parametros);
            restante = restante + TDecimal::DeTexto(r.text(0, 0)).value_or(TDecimal());
        }
        if (!Dias.isEmpty())
            ultimo = Dias.last();
        if (Dias.isEmpty() || restante < TDecimal::DeTexto(m.text(0, 1)).value_or(TDecimal()))
            throw ECoberturaConciliacao();
        ExecutarSQL(Banco,
                    QStringLiteral("update cxmv set cxmvcheckdt = localtimestamp(0), cxmvcheckusuparcod = :0, "
                                   "cxmv_d_conc = :1 where cxmvcod = :2 and cxmvempparcod = :3"),
                    {Usuario, ultimo, Movimento, Empresa});
    });
}

} // namespace tavoren
