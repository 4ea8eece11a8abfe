/*
 * Adds the coupon's age check to the general cancellation checks: the base refusals run first,
 * then the invoice's registration time is compared with the server's clock and a late request
 * raises.
 */
#include "UnGerenteCancelamentoECF.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"

#include <stdexcept>

namespace tavoren {

qint64 HorasDecorridasCupom(const QDateTime& Registro, const QDateTime& Agora)
{
    // Integer division drops the remainder: 24 h 59 min is 89940 s and gives 24, which still
    // passes; 25 h gives 25 and is refused.
    return Registro.secsTo(Agora) / 3600;
}

void TValidadorCancelamentoECF::Validar()
{
    TValidadorCancelamentoNotaFiscal::Validar();
    ValidarPrazo();
}

void TValidadorCancelamentoECF::ValidarPrazo()
{
    const QDateTime registro =
        AbrirConsultaValor(QStringLiteral("select nfcadhorario from nf where nfcod = :0 "), NotaFiscal()).toDateTime();
    const qint64 horas = HorasDecorridasCupom(registro, ObterDataHoraServidor());
    if (horas <= kLimiteHoras)
        return;
    throw std::runtime_error(
        (QStringLiteral("Esse Cupom não pode ser cancelado pois ultrapassou o limite de tempo para cancelamento.\r\n"
                        "Dt. Cupom: ")
         + registro.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral("\r\nDiferença:")
         + FormatFloat(QStringLiteral("#,##0"), double(horas)) + QStringLiteral(" hora(s).\r\nLimite   : ")
         + FormatFloat(QStringLiteral("#,##0"), kLimiteHoras) + QStringLiteral(" hora(s)."))
            .toStdString());
}

} // namespace tavoren
