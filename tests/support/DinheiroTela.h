#pragma once
// The money and rates a screen shows, read as the clerk reads them: every money field, column and edit in the form
// "1.234,50", every rate with its comma.

#include <QString>
#include <QStringList>

class QWidget;

namespace tavoren::test {

// Whether a value named so (a field's or control's name) under that caption (its label or column title) is money:
// an amount, price, value, total, balance or cost; never a quantity, a rate, a percentage, a weight or a factor, a
// code, a date or a description. A field's name may be short ("docv", "pvvt"); a control's is not.
bool NomeDeDinheiro(const QString& nome, const QString& titulo, bool campo = true);

// The money of a screen out of its form, one line each ("DBGridItens.pvivltotal mostra 1234,5"). Every dataset
// behind the screen's edits and grids gets a sample row: its own current row in edit, or a row appended to it while
// it is empty (opened first with its parameters at 0 when closed), its money fields at 1234.5, its events held off
// and the row given up afterwards. Each money field's edit and column must show it as "1.234,50" (a unit value may
// show four places, "1.234,5000"); a column whose dataset cannot be opened alone (its statement is made by a search)
// is checked by its declaration, as a money column. A plain edit declared money shows 1234.5 written into it as
// "1.234,50"; a read-only plain edit named as money must be declared so. As the screen stands, besides: an amount a
// label, a status line or a frame's title names as money ("Total: 103,6", "total pago 0.00") is in that form, a grid's
// money column shows its rows so, and a money edit is wide enough for what it shows (not "03,60" of "103,60").
QStringList DinheiroForaDaForma(QWidget* tela);

// Whether a value named so under that caption is a rate: a percentage, a tax rate, a margin, a markup, a reduction,
// a factor or an index (and no money).
bool NomeDeTaxa(const QString& nome, const QString& titulo);

// The rates and numbers of a screen out of their form, one line each: a label, button, frame title or plain edit
// showing a number in the program's own form ("0.00", "Custo 100.00%"); a plain edit named as a rate not declared
// one, or showing "12.5" written into it without its comma; a rate field's edit or column showing 12.5 on a sample
// row (as DinheiroForaDaForma's) without its comma ("12,5", "12,50 %").
QStringList TaxasForaDaForma(QWidget* tela);

} // namespace tavoren::test
