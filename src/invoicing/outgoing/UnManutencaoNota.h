#pragma once
// What the screens that correct a recorded invoice (the outgoing and the entry maintenance) share: the header, its
// lines and its NF-e row in cached updates, the lines corrected but never added nor taken away, the NF-e row following
// the header into edit (made, with the invoice's keys, for an invoice that has none) and posted with it.

#include <QDateTime>

#include <functional>

class QWidget;

namespace tavoren {

class TQuery;

// The events tying the three queries: the header's edit takes the NF-e row along, a cancelled header drops what the
// lines and the NF-e row hold and runs `Recarregar` (the screen shows the invoice again).
void LigarManutencaoNota(TQuery& NF, TQuery& NFI, TQuery& NFe, std::function<void()> Recarregar);

// At the header's post: the NF-e row posted with it - a new one without a key dropped, a changed key stamped with the
// user and `Agora`.
void PostarNFeManutencao(TQuery& NFe, const QDateTime& Agora);

// The screen shown: prepared the first time only (caption, hints; PrepararTela), so that showing it again keeps the
// invoice on it. True when it was prepared now.
bool PrepararTelaManutencao(QWidget* Tela, TQuery& NF);
// The screen closing: an open edit asked about (FecharTela); false keeps the screen open, otherwise the lines and the
// NF-e row are closed too.
bool FecharTelaManutencao(QWidget* Tela, TQuery& NF, TQuery& NFI, TQuery& NFe);

} // namespace tavoren
