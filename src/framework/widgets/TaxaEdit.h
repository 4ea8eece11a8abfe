#pragma once
// A plain edit shown as a rate, declared on its line with `.Ajuste(&MostrarComoTaxa)`: what the program writes into it
// ("0.00", "12.5") shows with its comma and its places ("0,00", "12,5"); what the clerk types stays as typed until he
// leaves it.

class QWidget;

namespace tavoren {

void MostrarComoTaxa(QWidget* edit);

} // namespace tavoren
