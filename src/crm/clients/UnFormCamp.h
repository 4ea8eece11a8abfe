#pragma once
// The campaigns ("formcamp") and the service channels ("formcanal_atendimento"): registers over the sales data
// module's Camp and Canal_Atendimento data sets, which keep their keys, defaults and saving (src/sales/datamodule).
// Campaigns are never deleted here.

#include "sales/registers/UnCadastrosVen.h"

namespace tavoren {

extern const TDefinicaoTelaVen kTelaCamp, kTelaCanal_Atendimento;
const TDeclaracaoTela& DeclaracaoFormCamp();
const TDeclaracaoTela& DeclaracaoFormCanal_Atendimento();

} // namespace tavoren
