#pragma once
// Product labels printed from a label layout (layetiq and its texts, bar codes and boxes) on a label printer: the
// layout's view gives one data row per label, laid out in the layout's columns, each row of labels sent as one
// print job through the label component. Callers are the product label screen, the invoice volumes and the
// food-basket labels; each holds its list of products.
//
// What a run does not take from its caller: the view must be a relation with `procod` (ViewEtiqueta.h), the port
// one the settings list for prints (VerificarPortaImpressao), and the feed of each label is the driver's own -
// `Intervalo` only paces the bytes on the wire. The layout's elements are those of the layout's own company.
// Errors of the component end the run with the port closed and nothing left for the next one. User-interface
// thread.

#include "devices/labels/VUVuETQ.h"

#include <QList>
#include <QObject>
#include <QString>

class QPlainTextEdit;

namespace tavoren {

// One product to print: its code (procod as text) and how many labels (0 or less: one).
struct TZebraItem {
    QString Codigo;
    int Quantidade = 0;
};

class TDMEtiqueta : public QObject {
    Q_OBJECT
public:
    explicit TDMEtiqueta(QObject* Dono = nullptr);

    // EPL2 on "LPT1", inactive until a run.
    TVUVuETQ VUVuETQ1;

    // Prints `Lista` (in its order) with layout `Layout`; `Intervalo`: milliseconds between blocks of bytes sent.
    // `Memo` (may be null) is cleared and receives the run's progress. Refusals are messages; nothing is sent then.
    // `Porta`: '' the layout's own; a port the settings list; or kPortaArquivo (ImpressaoTexto.h), the file
    // "Etiquetas.txt" on the desktop, opened in the text editor. The run goes `Copias` times; where it went is said
    // (AvisosSaida.h).
    void ImprimirEtiquetas(int Layout, const QList<TZebraItem*>& Lista, int Intervalo, QPlainTextEdit* Memo,
                           const QString& Porta = {}, int Copias = 1);

    // Where a print of labels of `Layout` goes, as every print asks it: the registered printers and the machine's
    // print queues (the layout's port chosen first when it is one of them), or a file; false when the clerk gave
    // up.
    static bool EscolherSaida(int Layout, QString& Porta, int& Copias);
};

} // namespace tavoren
