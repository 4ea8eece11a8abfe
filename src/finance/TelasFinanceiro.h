#pragma once
// The finance screens the dispatcher and the menus open.

namespace tavoren {

void InstalarTelasFinanceiro();

} // namespace tavoren
