#include "RelacaoParceiros.h"

#include "DataSet.h"
#include "EventosConsulta.h"
#include "EventosExportacao.h"
#include "EventosMensagem.h"
#include "FormExportaArq.h"
#include "UnDMImpressao.h"

namespace tavoren {

void ExportarRelacaoParceiros(TQuery& Relacao, const QString& Nome)
{
    if (!Relacao.Active())
        return;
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
