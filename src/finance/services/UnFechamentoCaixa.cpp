/*
 * Turns a desk's movements (cxmv) into one balance row per day in cxf, and takes such rows out
 * again from a given day on. The rows are both the result and the next starting point:
 * UltimoDiaFechado finds the latest one, and FecharCaixa carries its balance forward from there.
 * Because each balance builds on the one before, EstornarFechamento removes every closing from the
 * given day to the latest, not a single day in the middle.
 */
#include "UnFechamentoCaixa.h"

#include "UnMovimentoCaixa.h"
#include "framework/data/UnControleTransacao.h"

#include <stdexcept>

namespace tavoren {

namespace {

// Reads the first column of the first row as an ISO date. No row, or the null that max() and min()
// give when nothing matches, becomes an invalid QDate, which UltimoDiaFechado tests with
// isValid().
QDate Data(const pg::Result& r)
{
    return r.rows() && !r.isNull(0, 0) ? QDate::fromString(r.text(0, 0), Qt::ISODate) : QDate();
}

QString Curta(QDate d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

QDate UltimoDiaFechado(TDatabase& Banco, int Caixa, QDate Data)
{
    // The parameter Data hides the helper of the same name in this function, hence the qualified
    // calls.
    const QDate fechado =
        tavoren::Data(ExecutarSQL(Banco, QStringLiteral("select max(cxfdfech)::date from cxf where cxfcxcod = :0"),
                                  {Caixa}));
    if (fechado.isValid())
        return fechado;
    const QDate primeiro = tavoren::Data(ExecutarSQL(
        Banco, QStringLiteral("select cast(min(cxmv_d_conc) as date) from cxmv where cxmvcxcod = :0 and cxmvsta <> 'X'"),
        {Caixa}));
    // The closing starts on the day after the one returned: a first movement on 10/03 gives 09/03,
    // so the 10th is itself closed.
    return (primeiro.isValid() ? primeiro : Data).addDays(-1);
}

// The insert makes one row for each day after h, even a day without movements, which repeats the
// balance before it. With h = 05/03, Data = 08/03, a balance of 100 and sums of +50, none and -30,
// the days 6, 7 and 8 get 150, 150 and 120.
int FecharCaixa(TDatabase& Banco, int Empresa, int Caixa, QDate Data, int Usuario)
{
    return TControleTransacao::Executar(Banco, [&] {
        // Locked before h is read; otherwise two closings of the same desk could start from the
        // same day and both insert it.
        TravarCaixa(Banco, Caixa);
        const QDate h = UltimoDiaFechado(Banco, Caixa, Data);
        if (Data <= h)
            throw std::runtime_error("Os movimentos desta data já foram fechados neste caixa!");
        // The range includes the last closed day itself, and with no closing it starts at
        // 1500-01-01. The values are given in the order in which each name first appears in the
        // text, here and in the insert below, however often a name is repeated.
        const pg::Result pendentes = ExecutarSQL(
            Banco,
            QStringLiteral("select count(cxmvcod), coalesce(string_agg(coalesce(cxmvnumdoc, '') || ',', '' order by "
                           "cxmv_d_conc, cxmvcod), '') from cxmv where cxmvcheckdt is null and cxmvcxcod = :caixa and "
                           "cxmvsta <> 'X' and cxmv_d_conc between coalesce((select max(cxfdfech)::date from cxf "
                           "where cxfcxcod = :caixa), date '1500-01-01') and cast(:data as date)"),
            {Caixa, Data});
        // The dates and document numbers go in through one arg call, so a document number
        // containing something like %4 is not taken for a place marker.
        if (const int n = pendentes.text(0, 0).toInt(); n > 0)
            throw std::runtime_error(
                (QStringLiteral("Existem %1 movimentos não conciliados para o caixa selecionado no periodo de %2 até "
                                "%3.\r\nTítulos: %4\r\nPor favor, realize a conciliação dos movimentos antes de "
                                "fechar a movimentação do caixa selecionado.")
                     .arg(n)
                     .arg(Curta(h), Curta(Data), pendentes.text(0, 1)))
                    .toStdString());
        // Each day: the previous closing's balance (an empty one is 0) plus every day's signed sum up to it.
        const pg::Result r = ExecutarSQL(
            Banco,
            QStringLiteral(
                "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo, cxffunparcod) "
                "select :emp, :caixa, d.dia, localtimestamp, "
                "       coalesce((select cxfsaldo from cxf where cxfcxcod = :caixa "
                "                    and cxfdfech::date = cast(:h as date) order by cxfcod desc limit 1), 0) "
                "       + coalesce(sum(s.vl) over (order by d.dia), 0), :usu "
                "  from (select cast(cast(:h as date) + n as date) as dia "
                "          from generate_series(1, cast(:data as date) - cast(:h as date)) as n) d "
                "  left join (select cast(m.cxmv_d_conc as date) as dia, "
                "                    sum(case when c.conta_tipo in ('R', 'E') then m.cxmvv else -m.cxmvv end) as vl "
                "               from cxmv m join conta c on c.conta_id = m.cxmv_conta_id "
                "              where m.cxmvcxcod = :caixa and m.cxmvsta = 'B' "
                "                and m.cxmv_d_conc > cast(:h as date) and m.cxmv_d_conc <= cast(:data as date) "
                "              group by 1) s on s.dia = d.dia "
                " order by d.dia"),
            {Empresa, Caixa, h, Usuario, Data});
        // One row was inserted per day, so this equals the days from h to Data, at least 1 after
        // the check above.
        return r.commandTuples().toInt();
    });
}

bool ExisteFechamentoDesde(TDatabase& Banco, int Caixa, QDate Data)
{
    return ExecutarSQL(Banco,
                       QStringLiteral("select cxfcxcod from cxf where cxfdfech::date >= cast(:0 as date) and "
                                      "cxfcxcod = :1 limit 1"),
                       {Data, Caixa})
               .rows()
           > 0;
}

int EstornarFechamento(TDatabase& Banco, int Caixa, QDate Data, int Usuario)
{
    return TControleTransacao::Executar(Banco, [&] {
        // The lock comes before the check, so a closing under way on this desk cannot add rows
        // between the check, the copy and the delete.
        TravarCaixa(Banco, Caixa);
        if (!ExisteFechamentoDesde(Banco, Caixa, Data))
            throw std::runtime_error("Não há estorno para ser realizado!");
        // The copy reads from cxf, so it has to run before the delete, and both must keep the same
        // condition or a closing would vanish without its copy.
        ExecutarSQL(Banco,
                    QStringLiteral("insert into hcxf (hcxfid, hcxfcxempparcod, hcxfcxcod, hcxfdlanc, hcxfdfech, "
                                   "hcxfsaldo, hcxffunparcod, hcxffun_estornou, hcxfdata_estorno) "
                                   "select nextval('seq_hcxf'), cxfcxempparcod, cxfcxcod, cxfdlanc, cxfdfech, cxfsaldo, "
                                   "cxffunparcod, :0, localtimestamp from cxf "
                                   "where cxfdfech::date >= cast(:1 as date) and cxfcxcod = :2 order by cxfdfech"),
                    {Usuario, Data, Caixa});
        return ExecutarSQL(Banco,
                           QStringLiteral("delete from cxf where cxfdfech::date >= cast(:0 as date) and cxfcxcod = :1"),
                           {Data, Caixa})
            .commandTuples()
            .toInt();
    });
}

} // namespace tavoren
