#pragma once
// The value range of the consultations' filters (sales and purchase orders), declared once: a group holding the comparison `ComboFlagV`
// ("Maior ou igual a :", "Inferior a   :", "Entre :"), its value `Edit1`, the label "e" (`LabelE`) and the second
// value `Edit3`, which with its label shows only for "Entre :" (CondicaoFaixaValor, FiltrosConsulta.h, reads them).

#include "framework/widgets/DeclaracaoTela.h"

#include <vector>

namespace tavoren {

class TConstrutorTela;

std::vector<TItem> GrupoFaixaValor(const char* Nome, const char* Titulo);
// Shows the second value and its label only for "Entre :" (what choosing a comparison does; a screen runs it once
// when built).
void MostrarSegundoValor(const TConstrutorTela& Componentes);

} // namespace tavoren
