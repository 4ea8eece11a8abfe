#pragma once
// The service orders' screens the menus open, registered with the screen opener.

namespace tavoren {

void InstalarTelasServicos();

} // namespace tavoren
