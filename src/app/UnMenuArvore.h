#pragma once
// The menu panel's tree of routines: rows of `menu` and the user-defined reports of `menurel`, filtered by the
// login's screen rights (`priv`) and by an optional search text. The rows of the last tree built stay loaded in
// QMenu; every opening from the panel (tree, shortcut box, recent screens) looks the routine up there, so a routine
// the login may not see cannot be opened from the panel.

#include "framework/data/DataSet.h"

#include <QString>

class QTreeWidget;

namespace tavoren {

// The rows of the last tree built: menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto,
// priva, privi, prive (the login's rights on the row's key; empty for the support login). It is the QMenu of the
// configuration data module while that module exists, else a query of this unit.
TQuery& QMenu();

// Rebuilds QMenu and the tree for `login` with the search text (accents and case ignored; '%' and '_' act as
// wildcards). Group nodes (text: description without accents, upper case) hold their routines (text: shortcut
// "-" description). With a text the tree is built expanded. Returns the number of rows read.
int MontarMenuArvore(const QString& login, QTreeWidget* arvore, const QString& busca);

// The QMenu row with that description and shortcut: runs its key through the dispatcher; opened, the access is
// recorded (RegistrarAcesso) and `aposAbrir` runs; not known to the dispatcher: "Tela não encontrada: " + key.
// Returns true when something opened.
bool AbrirRotinaMenu(const QString& descricao, const QString& atalho, const std::function<void()>& aposAbrir = {});

// Splits a node's text at its first "-" into shortcut (before) and description (after); false without a "-".
bool SepararTextoRotina(const QString& texto, QString& atalho, QString& descricao);

// ---- access history ------------------------------------------------------------------------------------------------

// The user's history row of the key gets the server's time (inserted when missing).
void RegistrarAcesso(const QString& chave);
// Keeps the user's ten most recent `menu` openings (and any rows of the same or later time).
void PodarHistoricoAcesso();

} // namespace tavoren
