#pragma once
// The text layouts of the invoice forms, one routine per layout code, each a declaration over the one engine
// (FormularioTexto.h). Called by the form print dispatcher only, with its per-layout selection, the observation
// (a reprint's reason), the printer (a listed port or "<Arquivo>") and whether to show the count.

#include "FormularioTexto.h"

namespace tavoren {

// The order slips ("Pedido.txt" on the desktop for "<Arquivo>", layout 7 "Nota.txt"): layout 2 in condensed pica
// with the items of grouped products summed, 5 its shorter form, 3 its form on 44-line pages, 7 on 33-line pages
// in elite, 4 twice on one page.
const TDeclaracaoFormulario& DeclaracaoLayout2();
void ImprimirNotaLayout2(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                         bool MostrarContagem);
const TDeclaracaoFormulario& DeclaracaoLayout3();
void ImprimirNotaLayout3(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                         bool MostrarContagem);
const TDeclaracaoFormulario& DeclaracaoLayout4();
void ImprimirNotaLayout4(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                         bool MostrarContagem);
const TDeclaracaoFormulario& DeclaracaoLayout5();
void ImprimirNotaLayout5(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                         bool MostrarContagem);
const TDeclaracaoFormulario& DeclaracaoLayout7();
void ImprimirNotaLayout7(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                         bool MostrarContagem);

// Layout 23: the 88-line pre-printed invoice form in condensed print; "Nota.txt" on the desktop for "<Arquivo>".
const TDeclaracaoFormulario& DeclaracaoLayout23();
void ImprimirNotaLayout23(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);

// The invoice forms with their stubs, "Nota.txt" on the desktop for "<Arquivo>": layout 13 (88 lines, the items'
// batches under them), 15 (96 lines, also printed for code 43) and 16 (condensed at 100/360 inch) with the items of
// grouped products summed and the sold values of a "VV" operation, 25 (68 lines) with the producer's registration.
const TDeclaracaoFormulario& DeclaracaoLayout13();
void ImprimirNotaLayout13(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);
const TDeclaracaoFormulario& DeclaracaoLayout15();
void ImprimirNotaLayout15(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);
const TDeclaracaoFormulario& DeclaracaoLayout16();
void ImprimirNotaLayout16(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);
const TDeclaracaoFormulario& DeclaracaoLayout25();
void ImprimirNotaLayout25(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);

// Layout 26 (88 lines, no installments, the items at their sold unit value), 18 (88 lines, the items' fiscal
// classification letters with their legend, the seed registry numbers, the receivable titles) and 20 (88 lines,
// every line after three blanks), "Nota.txt" on the desktop for "<Arquivo>"; 19 (its text from column 23, the
// items' discounts), "Notas.txt".
const TDeclaracaoFormulario& DeclaracaoLayout26();
void ImprimirNotaLayout26(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);
const TDeclaracaoFormulario& DeclaracaoLayout18();
void ImprimirNotaLayout18(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);
const TDeclaracaoFormulario& DeclaracaoLayout19();
void ImprimirNotaLayout19(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);
const TDeclaracaoFormulario& DeclaracaoLayout20();
void ImprimirNotaLayout20(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);

// Layout 21 (layout 20's form with its food-basket summary line), 28 (68 lines, the items of branded products, the
// inspection registration), "Nota.txt"; 30 (elite type from column 19, the CFOP list), "Notas.txt".
const TDeclaracaoFormulario& DeclaracaoLayout21();
void ImprimirNotaLayout21(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);
const TDeclaracaoFormulario& DeclaracaoLayout28();
void ImprimirNotaLayout28(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);
const TDeclaracaoFormulario& DeclaracaoLayout30();
void ImprimirNotaLayout30(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);

// Layouts 29 (the items' IPI, the punctual-payment discount, the supply note), 22 (the substitute registration, eight
// installments) and 27 (22's statements and messages with the order's observation, every line after three blanks),
// each layout 23's declaration with its differences; "Nota.txt", 27 "Pedido.txt".
const TDeclaracaoFormulario& DeclaracaoLayout29();
void ImprimirNotaLayout29(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);
const TDeclaracaoFormulario& DeclaracaoLayout22();
void ImprimirNotaLayout22(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);
const TDeclaracaoFormulario& DeclaracaoLayout27();
void ImprimirNotaLayout27(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);

// Layout 32 (96 lines, the bank-slip installments), 34 (its form a line higher, ESC J 5 opening every form, four
// fatura lines) and 33 (32's workings on an 86-line elite form, ESC J 77, three fatura lines), "Nota.txt"; 38 (88
// lines, no installments, marked and fed at its breaks in the file too), "Pedido.txt".
const TDeclaracaoFormulario& DeclaracaoLayout32();
void ImprimirNotaLayout32(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);
const TDeclaracaoFormulario& DeclaracaoLayout34();
void ImprimirNotaLayout34(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);
const TDeclaracaoFormulario& DeclaracaoLayout33();
void ImprimirNotaLayout33(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);
const TDeclaracaoFormulario& DeclaracaoLayout38();
void ImprimirNotaLayout38(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);

// The condensed family, "Nota.txt": layout 35 (also code 36; 88 lines in condensed pica, ESC J 5 opening every
// form), 37 (condensed elite, the payment plan, the vehicle), 31 (90 lines, its items at their stored totals, the
// reference lines on every form) and 40 (90 lines, the states letter by letter), 31 and 40 on 37's preparation.
const TDeclaracaoFormulario& DeclaracaoLayout35();
void ImprimirNotaLayout35(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);
const TDeclaracaoFormulario& DeclaracaoLayout37();
void ImprimirNotaLayout37(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);
const TDeclaracaoFormulario& DeclaracaoLayout31();
void ImprimirNotaLayout31(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);
const TDeclaracaoFormulario& DeclaracaoLayout40();
void ImprimirNotaLayout40(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem);

} // namespace tavoren
