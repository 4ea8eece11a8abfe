/*
 * Builds the production order search as one SQL text with its bound values, starting from the
 * company's orders and appending a condition for each filter and then the ordering.
 */
#include "ConsultaOP.h"

#include "framework/routines/FiltrosConsulta.h"

namespace tavoren {

TTrechoSQL SQLConsultaOP(const TFiltroConsultaOP& f)
{
    // The joins repeat an order for each item and raw material: 2 items with 3 materials each give
    // 6 rows, which distinct folds into one. Both ordering columns must therefore stay in the
    // select list.
    TTrechoSQL s(QStringLiteral("select distinct opcod, opcadusuparcod, opcadhorario, opsta, pardes, "
                                "cast(0.0000 as numeric(15,4)) as custo "
                                "from op "
                                "join par on parcod = opcadusuparcod "
                                "join opi on opiopcod = opcod "
                                "left join opimp on opimpopiopcod = opcod and opimpopiprocod = opiprocod "
                                "where opempparcod = :0"),
                 {f.Empresa});
    s += CondicaoTextos("opsta", f.Status);
    s += CondicaoCodigos("opcod", f.Ordem, QStringLiteral("Cod. O.P"));
    if (!f.QualquerData)
        s += CondicaoPeriodo("opcadhorario", f.De, f.Ate);
    s += CondicaoCodigos("opiprocod", f.Item, QStringLiteral("Item Produzido"));
    s += CondicaoCodigos("opimpprocod", f.MateriaPrima, QStringLiteral("Matéria Prima"));
    s += CondicaoCodigos("opcadusuparcod", f.Funcionario, QStringLiteral("Funcionário"));
    // Ascending adds nothing; descending by date gives "opcadhorario desc, opcod desc".
    const QString sentido = f.Crescente ? QString() : QStringLiteral(" desc");
    // The code breaks ties of the creation moment, in the same direction.
    s += f.Classificacao == 1 ? QStringLiteral(" order by opcod") + sentido
                              : QStringLiteral(" order by opcadhorario%1, opcod%1").arg(sentido);
    return s;
}

} // namespace tavoren
