/*
 * Opens a driver on a serial port with the driver's own check behind it, and repeats a frame until
 * the line accepts it.
 */
#include "VUVuECFSerial.h"

#include "devices/devicelayer/VUVuDevice.h"

namespace tavoren {

QString DicaProblemaComunicacao()
{
    return QStringLiteral("\r\n\r\nSe o problema persistir, verifique os cabos, ou\r\n"
                          "experimente desligar a impressora durante 5 seg,\r\n"
                          "liga-la novamente, e repetir a operação...");
}

QString MensagemRequerSerial(const QString& Modelo, const QString& Quebra)
{
    return QStringLiteral("A impressora: ") + Modelo + QStringLiteral(" requer") + Quebra
           + QStringLiteral("Porta Serial:  (COM1, COM2, COM3, ...)");
}

void AtivarSerial(TVUVuECFClass& Driver, const QString& MensagemPorta, const std::function<void()>& Verificar)
{
    if (!Driver.Device()->IsSerialPort())
        throw EVUVuECFErro(MensagemPorta);
    // The qualified name runs the base's version and bypasses virtual dispatch, so an override
    // that calls this function is not entered again.
    Driver.TVUVuECFClass::Ativar();
    try {
        Verificar();
    } catch (...) {
        // An error while closing is swallowed, so that the caller gets the failure of Verificar
        // and not that of the cleanup.
        try {
            Driver.Desativar();
        } catch (...) {
        }
        throw;
    }
}

void TransmitirAteEnviar(TVUVuECFClass& Driver, const QString& Quadro)
{
    TVUVuDevice& porta = *Driver.Device();
    Driver.ComandoEnviado.clear();
    // ComandoEnviado is the loop's condition, so Quadro must not be empty.
    while (Driver.ComandoEnviado.isEmpty()) {
        porta.Limpar();
        if (Driver.TransmitirComando(Quadro))
            Driver.ComandoEnviado = Quadro;
    }
}

} // namespace tavoren
