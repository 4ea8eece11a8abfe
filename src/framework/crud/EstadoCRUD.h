#pragma once
// What a CRUD screen tells its concrete screen: every state change and every scroll of the main dataset.

#include "UnBaseEstado.h"

#include <QObject>

#include <functional>

namespace tavoren {

class TDataSet;

using TMudarEstadoEvento = std::function<void(TEstadoTela p_estado)>;
using TMudarDeRegistro = std::function<void(TDataSet& sender)>;

class TEstadoCRUD : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    TMudarEstadoEvento aoMudarDeEstado;   // after every state change
    TMudarDeRegistro aoMudarDeRegistro;   // after every scroll of the main dataset
};

} // namespace tavoren
