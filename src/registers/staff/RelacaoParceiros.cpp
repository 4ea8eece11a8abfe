/*
 * Exports or prints a list query that its caller has already opened, and changes nothing in the
 * selection itself.
 */
#include "RelacaoParceiros.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/UnDMImpressao.h"

namespace tavoren {

void ExportarRelacaoParceiros(TQuery& Relacao, const QString& Nome)
{
    // Only a closed query stops here; an open list without rows still reaches the export dialog.
    if (!Relacao.Active())
        return;
    // Nothing is put between Nome and the timestamp, so any separator must come at the end of
    // Nome.
    MostrarExportacaoArquivo(Relacao, ObterPastaDesktop() + QStringLiteral("\\") + Nome
                                          + ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}

void ImprimirRelacaoParceiros(TQuery& Relacao)
{
    if (!Relacao.Active() || Relacao.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Nao há o que ser Impresso"), tmAdvertencia);
        return;
    }
    DMImpressao().ExecutarProjetoRave(QStringLiteral("RelMotSintetico.RAV"), {QStringLiteral("Qtde")},
                                      {QString::number(Relacao.RecordCount())}, &Relacao);
}

} // namespace tavoren
