#pragma once
// The cash screens the dispatcher and the menus open (called by InstalarTelasFinanceiro).

namespace tavoren {

void InstalarTelasCaixa();

} // namespace tavoren
