#pragma once
// Invoices printed on pre-printed forms: the one dispatcher the print screens call. The caller names the invoices by
// values (company, loads, orders, numbers, series, party, invoice codes), never by SQL text: the dispatcher binds
// them. It finds the print layouts those invoices need (the layout of each one's fiscal operation in its company,
// eol), settles one printer per layout (el.elimp, the caller's, or asked), and hands every layout routine its own
// selection of the invoices, bound: layout 6 is the invoice draft (EventosRascunho.h), the text layouts are the
// engine's declarations (LayoutsFormulario.h), 39, 41 and 42 the report layouts (DefinirRelatorioNotas); a layout
// the program has no routine for prints nothing and says so. Cancelled invoices ('EX') are never selected.
// User-interface thread; no transaction of its own but the printed marks'. See docs/printing.md.

#include "FormularioTexto.h"
#include "framework/routines/EventosFaixas.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>

namespace tavoren {

// Which invoices: each empty list, 0 or '' is not given.
struct TSelecaoNotasFormulario {
    int Empresa = 0;
    QChar Natureza = u'S';        // 'S' outgoing, 'E' incoming invoices (their operation's nature)
    QList<int> Notas;             // nfcod
    QList<int> Cargas;            // the invoices' loads (nfpvcarcod)
    QList<int> Pedidos;           // orders of their items (nfippcod)
    QList<int> Numeros;           // nfnum
    int NumeroInicial = 0, NumeroFinal = 0; // nfnum from, to (0: open)
    QString Serie;
    int Parceiro = 0;
    // Range formulas a user typed (EventosFaixas.h), each bound: loads, orders of the items, numbers.
    TFaixasFormula FaixasCargas, FaixasPedidos, FaixasNumeros;
};

// How they print.
struct TOpcoesImpressaoFormulario {
    // '' each layout's own printer (el.elimp); "Escolhe" ask the user for every layout; otherwise a printer's port
    // or "<Arquivo>" (a file on the desktop), asked again before each layout after the first when `Interativo`.
    QString Impressora;
    QString Observacao;           // a reprint's reason: written with the printed mark; the status stays as it is
    QString FiltroImpressas;      // '' any; "N" only invoices never printed; any other text only printed ones
    QString StatusCarga;          // '' any; otherwise invoices whose load has a status row of it are left out
    bool Interativo = true;
    bool ForcarRascunho = false;  // layout 6 under the series-G rule: the draft printed, then marked
};

// The condition on nf that its invoice was ever printed (`Impressa`) or never was: an 'IM' row in its status history,
// as the invoice's mark nfimpressa keeps it (its status 'IM' is overwritten by later ones).
QString CondicaoNotaImpressa(bool Impressa);

// The FROM and WHERE part of a selection, every value a marker: "Select Min(eollaycod) " + it gives the layout a
// selection starts with.
TSelecaoLayout FiltroNotasFormulario(const TSelecaoNotasFormulario& Selecao, const TOpcoesImpressaoFormulario& Opcoes);
// The invoices of `Selecao` printing with `Layout` (0: the layout list's filter part alone, for any layout).
TSelecaoLayout MontarSelecaoLayout(const TSelecaoNotasFormulario& Selecao, const TOpcoesImpressaoFormulario& Opcoes,
                                   int Layout);

// What a run did with one layout, in layout order.
struct TLayoutImpresso {
    int Layout = 0;
    QString Impressora;
    bool Rotina = false;          // the program has a routine for it (and ran it)
};

// Why a layout the program has no form for printed nothing (the NF-e's: where its DANFE is printed).
QString MensagemLayoutSemFormulario(int Layout);

// The dispatcher. "Não existe nada a ser impresso." (information) when no invoice matches; a layout with no form
// says why nothing came out (AvisosSaida.h). Cancel in a printer
// question skips that layout. Errors of a layout routine reach the caller.
QList<TLayoutImpresso> ImprimirNotasFormulario(const TSelecaoNotasFormulario& Selecao,
                                               const TOpcoesImpressaoFormulario& Opcoes);

// The invoices just issued for an order printed on their forms, through the dispatcher: `Notas` names them by their
// keys (Empresa, the invoice or the order). With the logged-in company's conf_balcao_nf_escolhe_impr 'S' the user
// picks the printer for every layout and the count messages show; otherwise every layout prints silently on its
// own printer. No observation, so the printed invoices become 'IM'; a layout 6 under the series-G rule prints its
// draft and then marks it. Errors reach the caller. `Despachante` is the dispatcher (tests hand a double).
using TDespachanteFormulario =
    std::function<QList<TLayoutImpresso>(const TSelecaoNotasFormulario&, const TOpcoesImpressaoFormulario&)>;
void ImprimirNotasPedido(TSelecaoNotasFormulario Notas, const TDespachanteFormulario& Despachante = {});

// The report layouts of the invoice forms (39, 41, 42): given the invoices by their keys, in the selection's order,
// and the printer settled for the layout, they print synchronously and say whether their output was produced;
// errors reach the dispatcher's caller. The dispatcher marks the invoices of 41 and 42 printed once, after an output
// that was produced, those of 39 never. Until one is set (the program sets the drawn forms of
// printing/forms/FormulariosRelatorio.h at start-up; tests set doubles) those layouts say so and print and mark
// nothing. An empty function takes it away again.
using TRelatorioNotas = std::function<bool(int Layout, const QList<TChaveNota>& Notas, const QString& Impressora)>;
void DefinirRelatorioNotas(TRelatorioNotas Relatorio);

} // namespace tavoren
