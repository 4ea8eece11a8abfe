/*
 * Holds one non-owning pointer to the current load assembly screen; the last one registered wins.
 */
#include "UnTelaMontagemCarga.h"

namespace tavoren {

namespace {

ITelaMontagemCarga*& atual()
{
    static ITelaMontagemCarga* tela = nullptr;
    return tela;
}

} // namespace

ITelaMontagemCarga* ITelaMontagemCarga::Atual()
{
    return atual();
}

void ITelaMontagemCarga::Registrar(ITelaMontagemCarga* Tela)
{
    atual() = Tela;
}

void ITelaMontagemCarga::Retirar(ITelaMontagemCarga* Tela)
{
    // A closing screen must not clear another that registered after it.
    if (atual() == Tela)
        atual() = nullptr;
}

} // namespace tavoren
