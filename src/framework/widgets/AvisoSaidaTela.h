#pragma once
// The notices of prints and written files (framework/data/AvisosSaida.h) shown to the clerk: a strip below the active
// window, or over its status line when the display has no room below it (a maximised screen), so that it covers none
// of the window's fields; it asks nothing and goes by itself after a while or at a click, the newest in place of the
// last. User-interface thread.

class QWidget;

namespace tavoren {

// Makes the strip the shower of the notices (start-up calls it once).
void InstalarAvisosSaidaTela();

// The strip now shown, or nullptr.
QWidget* AvisoSaidaVisivel();

} // namespace tavoren
