#pragma once
// Code ranges typed by the user (1-10;15;20-?) checked and turned into SQL conditions, the name=value pairs of
// report and print parameters, and web and e-mail addresses opened by the desktop.

#include "framework/data/ComandoSQL.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class QUrl;

namespace tavoren {

// The shape of a range item: each character classed (digit n, '-' t, '?' c, ';' p, anything else a blank) and runs
// of one class collapsed: "10-20" -> "ntn", "?-5" -> "ctn". Valid items are "n", "ntn", "ctn" and "ntc".
QString FormaItemFaixa(const QString& Item);
bool ItemFaixaValido(const QString& Item);
// Every space removed, runs of '?', '-' and ';' collapsed: "1 - 5;;7" -> "1-5;7".
QString CompactarFormula(const QString& Formula);
// Normalises the text and splits it at ';' into `Itens`. An empty text warns "Informe a fórmula corretamente.",
// an item of another shape "Sintaxe da fórmula incorreta."; both give false.
bool ValidarFormula(const QString& Formula, QStringList& Itens);

// The SQL condition of range items on `Coluna`: single values in one "in", closed ranges "between" (inclusive),
// open ones "<" / ">" (strict): column procod, items 1-5, 7 and 9 give
// "((procod in (7,9)) or (procod between 1 and 5)) ". Every item is checked again here, whatever its caller
// checked: an item that is not one of the valid shapes (digits, '-' and '?' only), an empty list or a column that
// is not a plain (optionally table-qualified) name throws std::invalid_argument "Sintaxe da fórmula incorreta."
// before any text is built.
void MontarFiltroFaixas(const QString& Coluna, const QStringList& Itens, QString& Filtro);
// The same range text with the single values as a bare list (" 7,9"), for a caller that writes "in (...)" itself:
// "(<list> or <ranges>) ", "<list> " or the ranges alone.
void MontarFiltroFaixasLista(const QString& Coluna, const QStringList& Itens, QString& Filtro);

// The same items as values, for a caller that binds them: single values, closed ranges (inclusive), values below
// and above a bound (strict). Every item is checked as MontarFiltroFaixas checks it; a number past 18 digits is
// refused the same way (std::invalid_argument "Sintaxe da fórmula incorreta.").
struct TFaixasFormula {
    QList<qint64> Valores;
    QList<QPair<qint64, qint64>> Entre;
    QList<qint64> Abaixo;
    QList<qint64> Acima;
    bool Vazia() const { return Valores.isEmpty() && Entre.isEmpty() && Abaixo.isEmpty() && Acima.isEmpty(); }
};
TFaixasFormula LerFaixasFormula(const QStringList& Itens);
// The condition of the items on `Coluna` with every value bound: "(col = any(:0) or col between :1 and :2 ...)".
// The column is checked as MontarFiltroFaixas checks it.
TTrechoSQL CondicaoFaixas(const QString& Coluna, const QStringList& Itens);

// A report or print parameter: "<name>=<value>&" with the value percent-encoded, '' for an empty value (the
// parameter is left out).
QString MontarParametroURL(const QString& Nome, const QString& Valor);

// Kind "H": the web address "http://<address>"; any other kind a new e-mail to the address ("mailto:<address>" with
// an empty subject and body). The address goes into the URL as data (a '?' or '&' in it adds no header). Opened by
// the desktop; nothing for an address that makes no valid URL.
void AbrirEnderecoInternet(const QString& Endereco, const QString& Tipo);
// Any address opened by the desktop's browser or program for it, through the opener below.
void AbrirEndereco(const QUrl& Endereco);
// How addresses are opened: by default the desktop (QDesktopServices). Returns the opener it replaces; an empty
// function restores the default.
using TAbridorEndereco = std::function<void(const QUrl& endereco)>;
TAbridorEndereco DefinirAbridorEndereco(TAbridorEndereco Abridor);

} // namespace tavoren
