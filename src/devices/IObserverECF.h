#pragma once
// What the fiscal printer and card-payment data module (TDMEcf) tells the screen that created it: the lines the
// printer added to the paper roll, messages to show, log lines, the screen's lock while the card client holds the
// input, the printer's state changes and the focus given back. A plain interface of its own: the cash desk that also
// drives the NF-e module implements IObserverNFE beside it, so the two are never taken for each other.

#include "VUVuECFClass.h"

#include <QString>
#include <QtGlobal>

namespace tavoren {

class IObserverECF {
public:
    virtual ~IObserverECF() = default;

    // The printer added lines to the paper roll (the rendered text and the operation's name).
    virtual void AtualizarBobina(const QString& Linhas, const QString& Operacao) = 0;
    // A message to show (flags of the message box: 4 warning, 8 information, 16 confirmation); the button pressed.
    virtual int ExibirMensagem(const QString& Texto, quint8 Flags, int Tipo) = 0;
    // One line of the card-payment or printer log.
    virtual void RegistrarLog(const QString& Texto) = 0;
    // The card client locks (false) or unlocks (true) the screen.
    virtual void HabilitarTela(bool Habilitada) = 0;
    virtual void MudouEstado(TVUVuECFEstado Anterior, TVUVuECFEstado Atual) = 0;
    // The card client gives the focus back to the program.
    virtual void RestaurarFoco() = 0;
};

} // namespace tavoren
