#pragma once
// A field the clerk enters but cannot type in says why: the screen that makes an edit read-only for a reason of its
// data (the operation numbers the document, the record is not in edit, the value comes from elsewhere) hands the
// reason with the state, and whenever the field is entered (Tab, Enter, a click) or typed in while it takes no
// typing, the reason is shown beside it, a tip that asks nothing and goes by itself. A field that takes typing
// again shows nothing. A field the screen declares for showing only (its description, a total) is no stop of the
// clerk's road and needs no reason. User-interface thread.
//
//     DefinirSemDigitacao(EditNum, !terceiro, QStringLiteral("A operação numera a nota: ..."));

#include <QString>

#include <functional>

class QWidget;

namespace tavoren {

// Makes the edit (QLineEdit, QPlainTextEdit, QTextEdit or QAbstractSpinBox) read-only or not; read-only, it shows
// `Motivo` when entered.
void DefinirSemDigitacao(QWidget* Campo, bool SemDigitacao, const QString& Motivo);
// The same reason for a field already read-only by its own state (a bound field's, say), kept until changed.
void DefinirMotivoSemDigitacao(QWidget* Campo, const QString& Motivo);

// Whether the clerk can type in the field now: an edit not read-only, whose bound field (a TDBEdit's) is not
// read-only either.
bool AceitaDigitacao(const QWidget* Campo);
// What the field says when entered now: its reason while it takes no typing, else ''. A field without one of its
// own on a screen that offers "Novo" or "Alterar" (the register chain's, tbNovo and tbAlterar) is only being shown:
// those are named.
QString MotivoSemDigitacao(const QWidget* Campo);

// A field that takes typing but refuses some keys (only digits, only the days of a payment term) says so when one is
// refused, in the same tip, instead of dropping it in silence: "\"Prazo de Entrega\" aceita só números." with what
// it takes declared here ("números"), or else "\"Prazo\" não aceita \"x\".". The keyboard's dispatcher tells every
// printable key (a blank aside) that a control's key handler swallowed; a control that filters its keys by itself
// tells it with AvisarTeclaRecusada.
void DefinirTeclasAceitas(QWidget* Campo, const QString& Aceitas);
QString TeclasAceitas(const QWidget* Campo);
// What the field says of `Tecla` refused ('' for a field that takes no typing now: its reason speaks).
QString AvisoTeclaRecusada(const QWidget* Campo, QChar Tecla);
void AvisarTeclaRecusada(QWidget* Campo, QChar Tecla);
// Shows `Motivo` beside the field as the reasons show, once the event at hand is handled.
void MostrarMotivo(QWidget* Campo, const QString& Motivo);

// A field declared for showing only (the screen builder's read-only items): no stop of the clerk's road.
void MarcarSomenteExibicao(QWidget* Campo);
bool SomenteExibicao(const QWidget* Campo);

// A field whose Enter does more than move on (it writes the row typed above a grid into the grid) says so while it
// has the focus, on its window's status line ("StatusBar1").
void DefinirAvisoEnter(QWidget* Campo, const QString& Aviso);
QString AvisoEnter(const QWidget* Campo);
// What the last field of a line typed above a grid says: Enter there writes the line into the grid (`OQue`: "a
// linha", "o item", "a parcela"), over the one with the same key when there is one.
QString AvisoEnterIncluiLinha(const QString& Campo, const QString& OQue = QStringLiteral("a linha"));

// Who shows a reason when its field is entered; returns the one replaced. The default is a tip under the field.
using TExibidorMotivo = std::function<void(QWidget* Campo, const QString& Motivo)>;
TExibidorMotivo DefinirExibidorMotivo(TExibidorMotivo Exibidor);

// Watches every field of the program for its entry (start-up calls it once; it stays while the application does).
void InstalarMotivosSemDigitacao();

} // namespace tavoren
