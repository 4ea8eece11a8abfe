#pragma once
// The entry note's print, one routine for the goods entry screens: "&Imprimir" asks the printer type and prints the
// note shown either as the report "NotaFiscal.RAV" (drawn by the program from what the screen hands over: header,
// supplier, items, installments, other documents, totals) or, on a dot-matrix printer, as the company's invoice
// draft. Each screen gives its own lists and keys; the parameters and the draft's selection are the same.

#include "EventosRascunho.h"
#include "framework/data/DataSet.h"
#include "framework/routines/UnFormEscolheImpr.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

class QWidget;

namespace tavoren {

// The note shown, as the report prints it.
struct TNotaEntradaImpressao {
    int Fornecedor = 0;
    int Operacao = 0;
    int Usuario = 0;        // the user who entered it
    QString TipoFrete;      // "C" prints "CIF", anything else "FOB"
    QString Identificacao;  // number, series, model, dates: one line
    QString Chave;          // the NF-e access key, when any
    // The report's "Data" when the screen sets it; empty: the standard heading's.
    QString Data;
    QList<QPair<QString, double>> Totais;
    // Code, description, unit, quantity, unit value, total (already as text).
    QList<QStringList> Itens;
    // Number, due date, value.
    QList<QStringList> Parcelas;
    // Operation, number, series, issue date, value.
    QList<QStringList> Outros;
};

// A screen that prints an entry note: it keeps the printer type its last choice left ("MATRICIAL" prints the draft,
// anything else - empty at first - the report).
class TImpressaoNotaEntradaTela : public ITipoImpressora {
public:
    void DefinirTipoImpressora(const QString& Tipo) override { TipoImpressora = Tipo; }
    QString TipoImpressora;

protected:
    // "&Imprimir": the type asked, the button `tbImprimir` of `Tela` off while it prints (on again also when the
    // print fails), then the report of `Nota` (nothing: "Nestas condições não há o que ser impresso.") or the draft
    // of the note of `Chaves` (company, supplier, series, number; empty when no note is shown).
    void ImprimirNotaEntrada(QWidget& Tela, const std::function<std::optional<TNotaEntradaImpressao>()>& Nota,
                             const QVariantList& Chaves);
};

// What the screens build their lists with: a list's rows walked without leaving its record, money as "25,90"
// (ValorImpressao, beside the drafts), a date as "dd/MM/yyyy".
QList<QStringList> LinhasImpressao(TDataSet& Lista, const std::function<QStringList()>& Linha);
QString DiaImpressao(const TField& Campo);

// The note's one line - number, series, model, issue and entry dates - from its list, the two dates read from the
// screen's own columns.
QString IdentificacaoNotaEntrada(const TDataSet& Nota, QStringView Emissao, QStringView Entrada);
// The screen's columns of the totals, in the order the report prints them.
struct TColunasTotaisNota {
    QStringView BaseICMS, ValorICMS, BaseICMSST, ValorICMSST, Produtos, Frete, Seguro, OutrasDespesas, IPI, Desconto,
        Total;
};
QList<QPair<QString, double>> TotaisNotaEntrada(const TDataSet& Nota, const TColunasTotaisNota& Colunas);
// The rows of the note's other documents (the nfod list both screens hold).
QList<QStringList> OutrosDocumentosImpressao(TDataSet& Lista);

// The draft's keys of the note a screen's list shows (nfempparcod, nfparcod, nfserie, nfnum); empty when none.
QVariantList ChavesNotaEntrada(const TDataSet& Nota);

// The report "NotaFiscal.RAV" of the note; nothing: the information that there is nothing to print.
void ImprimirRelatorioNotaEntrada(const std::optional<TNotaEntradaImpressao>& Nota);
// The draft of the entry note of those keys on the printer the user chooses; cancelled, nothing and no message; no
// keys, or no entry note of them: "Não existe nada a ser impresso.".
void ImprimirRascunhoNotaEntrada(const QVariantList& Chaves);

} // namespace tavoren
