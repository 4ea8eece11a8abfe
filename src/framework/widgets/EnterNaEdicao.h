#pragma once
// The quantity and value edits of the entry screens: Enter runs the screen's action (adding or writing a row)
// instead of moving on, and the other keys go through the edit's filter.

#include "EventosControle.h"
#include "EventosTeclado.h"

#include <QLineEdit>

#include <functional>

namespace tavoren {

inline void LigarEnter(QLineEdit* Edit, std::function<void()> AoEnter, std::function<void(QChar&)> Filtro)
{
    Edit->setProperty("EnterComoTab", false);
    TEventosControle::De(Edit)->OnKeyPress = [AoEnter = std::move(AoEnter), Filtro = std::move(Filtro)](QWidget*,
                                                                                                         QChar& Key) {
        if (Key == QChar(13)) {
            Key = QChar();
            AoEnter();
        } else {
            Filtro(Key);
        }
    };
}

// Decimal keys only (FiltrarTeclaDecimal).
inline void LigarEnterDecimal(QLineEdit* Edit, std::function<void()> AoEnter)
{
    LigarEnter(Edit, std::move(AoEnter), [Edit](QChar& Key) { FiltrarTeclaDecimal(Key, Edit->text()); });
}

// Digits and the decimal comma (FiltrarTeclaNumerica).
inline void LigarEnterNumerico(QLineEdit* Edit, std::function<void()> AoEnter)
{
    LigarEnter(Edit, std::move(AoEnter), [](QChar& Key) { FiltrarTeclaNumerica(Key); });
}

} // namespace tavoren
