#pragma once
// Small screen and system helpers of the shared routine library: balloon hints, grid cell drawing, HTML in a
// browser control, file download, the user's stored values, a few text helpers, the Caps Lock state, the list of
// the main window's dashboard panels and the document-history window.

#include "framework/data/ValoresRegistro.h"

#include <QBrush>
#include <QColor>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <forward_list>
#include <functional>
#include <memory>

class QModelIndex;
class QPainter;
class QStyleOptionViewItem;
class QTextBrowser;
class QWidget;

namespace tavoren {

// Decimal separator ',' and thousands separator '.' for the Qt controls too (the program's own number routines
// always use them).
void RestaurarSeparadores();

// Qt's own texts (standard buttons, file and colour dialogs, context menus) in Brazilian Portuguese, from the
// translations installed with Qt; loaded once per application. False when they are not installed.
bool InstalarTraducoesQt();

// ---- balloon hints ---------------------------------------------------------------------------------------------

// Every named control of the screen with a hint (its toolTip) gets a balloon hint instead: the text before the
// first '|' is the title, the rest the body with each further '|' a line break; a hint without '|' has the title
// "Informação". Labels and tool buttons keep their ordinary hints. Calling it again changes nothing.
void PrepararDicasBalao(QWidget* tela);

// Gives the control a balloon hint with an icon (1 = information), title and body. The colour is not used.
// The title and body are kept in the control's properties "DicaBalaoTitulo" and "DicaBalaoTexto".
void CriarDicaBalao(QWidget* controle, int icone, const QString& titulo, const QColor& cor, const QString& texto);

// ---- grids -----------------------------------------------------------------------------------------------------

// Paints one grid cell: white text for the selected cell of a focused grid, `corFonte` otherwise; the cell filled
// with `fundo`; numbers right-aligned 8 px from the right edge when the font is bold (2 otherwise), anything else
// 2 px from the left edge. For item delegates' paint().
void DesenharCelulaGrade(QPainter* painter, const QStyleOptionViewItem& opcao, const QModelIndex& indice,
                         const QColor& corFonte, const QBrush& fundo);

// ---- browser ---------------------------------------------------------------------------------------------------

// Shows an HTML text in the browser control (replacing what it showed).
void MostrarHTMLNavegador(QTextBrowser* navegador, const QString& html);
// Scrolls the browser to the end of the page.
void RolarNavegadorFim(QTextBrowser* navegador);

// ---- files, stored values, text ----------------------------------------------------------------------------------

// Downloads the address into the file (replaced only when the download succeeds); false on any failure, and when
// no data arrives for a minute.
bool BaixarArquivoURL(const QString& endereco, const QString& arquivo);

// The user's stored values: ValoresRegistro.h.

// The text without blanks, ',' and '.', left-padded with '0' to `tamanho` (a longer text stays as it is).
QString CompletarZerosEsquerda(const QString& texto, int tamanho);
inline QString EscolherTexto(bool condicao, const QString& seVerdadeiro, const QString& seFalso)
{
    return condicao ? seVerdadeiro : seFalso;
}

// True when the keyboard's Caps Lock is on (read from the keyboard LEDs; false when they cannot be read).
bool CapsLockAtivo();

// ---- dashboard panels ------------------------------------------------------------------------------------------

// One dashboard panel of the main window, keyed by its name (the panel's objectName when registered).
struct TipoPainel {
    QPointer<QWidget> Painel;
    QString Nome;
};
using TListaPaineis = std::forward_list<TipoPainel>;

// An entry with the panel's name takes the panel; otherwise a new entry goes to the head of the list.
void RegistrarPainel(TListaPaineis& lista, QWidget* painel);
// The entry named like the panel, or nullptr.
TipoPainel* LocalizarPainel(TListaPaineis& lista, const QWidget* painel);

// ---- document history --------------------------------------------------------------------------------------------

// Shows the document history screen for a document (title) modally. The finance part registers how to make the
// screen; without it the routine throws std::logic_error.
void MostrarHistoricoDocumento(const QVariant& documento);
using TFabricaHistoricoDocumento = std::function<std::unique_ptr<QWidget>(const QVariant& documento)>;
void DefinirFabricaHistoricoDocumento(TFabricaHistoricoDocumento fabrica);

// ---- deletion with a reason --------------------------------------------------------------------------------------

class TDataSource;
// Shows modally the dialog that deletes, with an exclusion reason, the record of `fonte` that a screen of key `origem`
// shows; its modal result (mrOk when it deleted). The part that owns the dialog registers how to make it; without it
// the routine throws std::logic_error.
int MostrarExclusaoComMotivo(const QString& origem, TDataSource* fonte);
using TFabricaExclusaoComMotivo = std::function<std::unique_ptr<QWidget>(const QString& origem, TDataSource* fonte)>;
void DefinirFabricaExclusaoComMotivo(TFabricaExclusaoComMotivo fabrica);

} // namespace tavoren
