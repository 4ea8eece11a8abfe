#pragma once
// One-line choices for expressions: the first value when the condition holds, else the second.

namespace tavoren {

constexpr int EscolherInteiro(bool condicao, int a, int b) { return condicao ? a : b; }
constexpr bool EscolherBooleano(bool condicao, bool a, bool b) { return condicao ? a : b; }
constexpr double EscolherReal(bool condicao, double a, double b) { return condicao ? a : b; }

} // namespace tavoren
