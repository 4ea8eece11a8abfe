#pragma once
// Where a clerk finds a routine in the menu panel, for the refusals that send the clerk to a register or a
// setting: "Cadastros > Funcionários, atalho 7". The routine is named by its screen key (menu.menuform, any
// case); the menu is read when asked, so a renamed or moved routine is named as the panel shows it.

#include <QString>

namespace tavoren {

// The group and routine of the key's first menu row, with its shortcut; '' when the menu has none.
QString CaminhoMenu(const QString& Chave);

// "<path>, <Detalhe>" (a page and field of that screen, say), or only Detalhe when the menu lacks the key:
// what a refusal puts after "informe em ".
QString OndeInformar(const QString& Chave, const QString& Detalhe = {});

} // namespace tavoren
