#pragma once
// The commission categories of products (TFormCE over `ce`) and of representatives (TFormCR over `cr`): registers
// over the sales data module's data sets, refusing the deletion of a category that products or commission rates
// use.

#include "framework/widgets/ConstrutorTela.h"
#include "sales/registers/UnCadastrosVen.h"

namespace tavoren {

extern const TDefinicaoTelaVen kTelaCE, kTelaCR;
const TDeclaracaoTela& DeclaracaoFormCE();
const TDeclaracaoTela& DeclaracaoFormCR();
void InstalarCategoriasComissao();

} // namespace tavoren
