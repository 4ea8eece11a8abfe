/*
 * Works on the caller's own data set: a filter narrows it to the marked rows, and one loop hands
 * each key to TServicoMarcarComoEfetivada with a server time read once, so the whole batch bears
 * the same moment.
 */
#include "UnServicoEfetivacaoSemContas.h"

#include "UnMovimentoCaixa.h"
#include "UnServicoMarcarComoEfetivada.h"
#include "framework/data/DataSet.h"
#include "framework/data/UnControleTransacao.h"

namespace tavoren {

void TServicoEfetivacaoSemContas::Efetivar(TDataSource& DsFontes)
{
    TDataSet& ds = *DsFontes.DataSet();
    ds.DisableControls();
    ds.SetFilter(QStringLiteral(" chk = 'X' "));
    ds.SetFiltered(true);
    try {
        if (!ds.IsEmpty()) {
            const QDateTime data = LerDataServidor();
            TServicoMarcarComoEfetivada marcar(Banco);
            TControleTransacao::Executar(Banco, [&] {
                for (ds.First(); !ds.Eof(); ds.Next())
                    marcar.Marcar(Tipo, ds[u"codigo"].AsInteger(), data);
            });
        }
    } catch (...) {
        // The data set belongs to the caller, so filtering and disabled controls are undone on
        // failure as well, before the exception passes on.
        ds.SetFiltered(false);
        ds.EnableControls();
        throw;
    }
    ds.SetFiltered(false);
    ds.EnableControls();
}

} // namespace tavoren
