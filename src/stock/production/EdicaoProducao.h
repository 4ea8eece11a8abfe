#pragma once
// The quantity and value edits of the production screens: decimal keys only, and Enter runs the screen's action
// (adding a row) instead of moving on.

#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosTeclado.h"

#include <QLineEdit>

#include <functional>

namespace tavoren {

inline void LigarEnterDecimal(QLineEdit* Edit, std::function<void()> AoEnter)
{
    Edit->setProperty("EnterComoTab", false);
    TEventosControle::De(Edit)->OnKeyPress = [Edit, AoEnter = std::move(AoEnter)](QWidget*, QChar& Key) {
        if (Key == QChar(13)) {
            Key = QChar();
            AoEnter();
        } else {
            FiltrarTeclaDecimal(Key, Edit->text());
        }
    };
}

} // namespace tavoren
