#pragma once
// The CRM screens the menus open, registered with the screen opener.

namespace tavoren {

void InstalarTelasCRM();

} // namespace tavoren
