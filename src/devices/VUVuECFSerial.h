#pragma once
// What the drivers of the printers on a serial line share: the activation (the port must be a serial line, the base
// opens it, the driver's own checks follow, and any failure closes it again before it reaches the caller), the
// sending of a frame until the line takes it, and the hint the retry question of a silent printer carries.

#include "VUVuECFClass.h"

#include <QString>

#include <functional>

namespace tavoren {

// "Se o problema persistir, ..." after two line breaks.
QString DicaProblemaComunicacao();

// `MensagemPorta` (EVUVuECFErro) when the port is not a serial line; else the base activation, then `Verificar`;
// a failure of `Verificar` deactivates the driver and passes on.
void AtivarSerial(TVUVuECFClass& Driver, const QString& MensagemPorta, const std::function<void()>& Verificar);
// "A impressora: <modelo> requer" + `Quebra` + "Porta Serial:  (COM1, COM2, COM3, ...)".
QString MensagemRequerSerial(const QString& Modelo, const QString& Quebra = QStringLiteral("\n"));

// Purges the port and hands the frame to TransmitirComando until it takes it (the user asked to send again when it
// did not); `ComandoEnviado` is then the frame.
void TransmitirAteEnviar(TVUVuECFClass& Driver, const QString& Quadro);

} // namespace tavoren
