#pragma once
// The catalogue of the program's screens: one row per dispatcher key (or per screen reached only through a menu
// handler), with the class opened and its caption. Screens that are not built yet open as an empty screen with
// that caption; a built screen registers its class (RegistrarClasseTela, UnTelas.h) and takes the row over.

#include <cstddef>

namespace tavoren {

// The key list a row belongs to, in the dispatcher's order of fallbacks.
enum class TListaChave {
    Nenhuma,       // no key: the screen is opened by a menu handler or by another screen
    Principal,     // the main list
    Complementar,  // the first additional key map
    Complementar2, // the second additional key map
};

struct TTelaCatalogo {
    const char* chave;   // lower case; "" for key-less rows
    const char* classe;  // the screen class
    const char* legenda; // its caption
    TListaChave lista;
};

extern const TTelaCatalogo kCatalogoTelas[];
extern const std::size_t kQuantidadeCatalogoTelas;

} // namespace tavoren
