/*
 * Cuts entry invoices into their parts and supplies the queries that list the pending invoices and
 * the cuts of a line's product. The stock work is done in the database by f_gerar_desagregacao, so
 * the code here mainly sets the transaction boundaries. DesagregarNotas calls GerarDesagregacao
 * for one invoice after another, and each call commits on its own before the next begins.
 */
#include "UnServicoDesagregacao.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <QVariant>

#include <exception>

namespace tavoren {

QString SQLNotasDesagregacao()
{
    // Both counts from one reading of each listed invoice's lines; the main products of cuts are looked up in one
    // hash of them made once for the list.
    return QStringLiteral(
        "select cast(' ' as varchar(1)) as check, f.nfdtemi, f.nfcod, f.nfnum, f.nfserie, p.parcod, p.parfan, "
        "f.nfvl as vl, cast(o.opnftopnfcod || '-' || o.opnfcod || '(' || o.opnfsta || ')' as varchar(10)) as opnf, "
        "q.qtitemnf, q.qtitem "
        "from nf f join opnf o on o.opnfcod = f.nfopnfcod left join par p on p.parcod = f.nfparcod "
        "cross join lateral (select count(distinct i.nfiprocod) as qtitemnf, count(distinct i.nfiprocod) filter "
        "(where i.nfiprocod in (select procorteprincprocod from procorte)) as qtitem from nfi i where i.nfinfcod = "
        "f.nfcod) q "
        "where o.opnfnat = 'E' and o.opnftopnfcod <> 'DC' and coalesce(f.nfsta, '') not in ('EX', 'NA') "
        "and f.nfdesaghorario is null and exists (select 1 from nfi i join procorte c on c.procorteprincprocod = "
        "i.nfiprocod where i.nfinfcod = f.nfcod) order by f.nfdtemi, f.nfnum");
}

// A line of 2 packages with multiplier 10 has base 20; a cut of 12.5 percent takes 2.5 units, and
// a line cost of 100 values it at 2.5 * 100 / 20 = 12.5. A null or zero multiplier counts as 1,
// and a zero base gives null costs instead of a division by zero.
QString SQLCortesNota()
{
    // The line's costs are its totals: a cut's value is its quantity times the cost of one base unit.
    return QStringLiteral(
        "select procod, prodes, b.base as nfiqtde, procortepercdesag, round(b.base * (procortepercdesag / 100), 2) as "
        "qtde, round(round(b.base * (procortepercdesag / 100), 2) * coalesce(nficustocompra, 0) / nullif(b.base, 0), 2) "
        "as custocompra, round(round(b.base * (procortepercdesag / 100), 2) * coalesce(nficustoreal, 0) / "
        "nullif(b.base, 0), 2) as custoreal from nfi cross join lateral (select nfiqtde * coalesce(nullif(nfiuvemult, "
        "0), 1) as base) b join procorte on nfiprocod = procorteprincprocod join pro on procod = procorteitemprocod "
        "where nfinfcod = :0 and procorteprincprocod = :1 order by procod");
}

void GerarDesagregacao(TDatabase& Banco, int Nota, int Usuario)
{
    TControleTransacao::Executar(Banco, [&] {
        ExecutarComandoPorNumero(Banco, QStringLiteral("select * from f_gerar_desagregacao(:0,:1)"),
                                 QVariantList{Nota, Usuario});
    });
}

TResultadoDesagregacao DesagregarNotas(TDatabase& Banco, const QList<int>& Notas, int Usuario,
                                       const std::function<void(int, int)>& Progresso)
{
    TResultadoDesagregacao r;
    for (int nota : Notas) {
        // Caught outside the failed invoice's transaction, so a std::exception ends the run as a
        // returned result and the caller still learns how many were cut.
        try {
            GerarDesagregacao(Banco, nota, Usuario);
        } catch (const std::exception& e) {
            r.NotaFalha = nota;
            r.Erro = QString::fromUtf8(e.what());
            break;
        }
        ++r.Desagregadas;
        if (Progresso)
            Progresso(r.Desagregadas, int(Notas.size()));
    }
    return r;
}

} // namespace tavoren
