#pragma once

namespace tavoren {

// Registers the fiscal printer screens' classes with the screen opener.
void InstalarTelasUtilitariosECF();

} // namespace tavoren
