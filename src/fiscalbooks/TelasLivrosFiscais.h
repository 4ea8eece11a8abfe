#pragma once
// The screens of the fiscal books and the tax rules, registered with the screen opener by class name.

namespace tavoren {

void InstalarTelasLivrosFiscais();

} // namespace tavoren
