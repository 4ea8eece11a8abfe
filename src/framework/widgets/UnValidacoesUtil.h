#pragma once
// One-line input checks: each throws an exception naming what to correct and focusing it; none shows anything.
// The screen's save handler catches the exception and shows it (MostrarExcecaoDataSet for TExcecaoDataSet, the
// exception's Mostrar for TExcecaoEdit / TExcecaoMemo), or lets the application's handler show it.
//
//     Validar::Preenchido(Query["<column>"]);
//     Validar::Intervalo(Query["<column>"], {}, 0, 100);
//     Validar::EditPreenchidoMaiorQueZero(EditQtde, {}, true);
//
// An empty message selects the default text; any other is used unchanged. Field checks name the field's display
// name (label); control checks use the control's hint (its toolTip), so screens give their edits a hint naming the
// value. The control and memo checks are in UnValidacoesEditUtil.cpp / UnValidacoesMemoUtil.cpp
// (include UnValidacoesEditUtil.h / UnValidacoesMemoUtil.h for their exceptions).

#include "framework/data/UnExcecaoDataSet.h"

#include <QString>

class QWidget;

namespace tavoren {

class TDataSet;
class TField;

class Validar {
public:
    Validar() = delete;

    // ---- dataset fields: throw TExcecaoDataSet with the field focused
    static void Preenchido(TField& Campo, const QString& Mensagem = {});   // text empty
    static void NaoNulo(TField& Campo, const QString& Mensagem = {});      // NULL
    static void MaiorQueZero(TField& Campo, const QString& Mensagem = {}); // value <= 0 (NULL reads 0)
    static void NaoNuloMaiorQueZero(TField& Campo, const QString& Mensagem = {});
    // Below Minimo or above Maximo (both allowed).
    static void Intervalo(TField& Campo, const QString& Mensagem, double Minimo, double Maximo);
    // The text's length below Minimo or above Maximo.
    static void Tamanho(TField& Campo, const QString& Mensagem, int Minimo, int Maximo);
    // An empty dataset throws std::runtime_error with Mensagem.
    static void DataSetNaoVazio(TDataSet& DataSet, const QString& Mensagem);

    // ---- plain controls: throw TExcecaoEdit (focused at once when Focar)
    static void EditPreenchido(QWidget* Controle, const QString& Mensagem = {}, bool Focar = true);
    // The number in the text (digits, ',' and '-' kept: "1.000,50" is 1000,5) <= 0.
    static void EditMaiorQueZero(QWidget* Controle, const QString& Mensagem = {}, bool Focar = true);
    static void EditPreenchidoMaiorQueZero(QWidget* Controle, const QString& Mensagem = {}, bool Focar = true);
    // Neither "S" nor "N" (exact): "Informe o valor para \"<Rotulo>\", \"S\" para Sim ou \"N\" para Não"; always
    // focused.
    static void EditSimNao(QWidget* Controle, const QString& Rotulo);

    // ---- memos (QPlainTextEdit, QTextEdit): throw TExcecaoMemo
    static void MemoPreenchido(QWidget* Memo, const QString& Mensagem = {}, bool Focar = true);
};

// The text of a control: edits, combo boxes, memos, or its "text" property.
QString TextoControle(const QWidget* Controle);

} // namespace tavoren
