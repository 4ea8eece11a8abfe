#pragma once
// The invoicing screens, registered with the screen opener (called by the main window's installation).

namespace tavoren {

void InstalarTelasFaturamento();

} // namespace tavoren
