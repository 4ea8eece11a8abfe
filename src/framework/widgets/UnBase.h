#pragma once
// The base screen: every screen of the program is a top-level window derived from TFormBase and gets, without code
// of its own, its own taskbar entry, balloon hints, the key filter on every typed character (accents folded, upper
// case), Enter as Tab, Esc closing the screen, F1 and its "Ajuda" button opening its help (DefinirAjuda,
// EventosTela.h), and freeing on close with removal from the list of open screens.
//
// Deriving: put the controls in AreaCliente() (give them objectNames: tests and helpers find them by name),
// override the handlers below and call the inherited one. A screen is freed when it closes, so create screens with
// new (never on the stack) and keep a QPointer when you need to know whether one still exists.

#include "EventosControle.h"

#include <QStatusBar>
#include <QWidget>

#include <initializer_list>

class QLabel;

namespace tavoren {

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

// A status bar with fixed panels (the classic panels of a screen's status bar). A panel is as wide as it is given
// (DefinirLarguraPainel) or, when its text is longer, as its text.
class TBarraStatus : public QStatusBar {
    Q_OBJECT
public:
    TBarraStatus(QWidget* parent, std::initializer_list<int> larguras);

    int QuantidadePaineis() const { return int(m_paineis.size()); }
    QLabel* Painel(int indice) const;
    QString TextoPainel(int indice) const;
    void DefinirTextoPainel(int indice, const QString& texto);
    void DefinirLarguraPainel(int indice, int largura);
    // Panels wider than the window are cut at its edge instead of widening it (a search's panel sized to its
    // column's width).
    QSize minimumSizeHint() const override { return {0, QStatusBar::minimumSizeHint().height()}; }

private:
    QList<QLabel*> m_paineis;
};

class TFormBase : public QWidget, public IPreviaTeclado {
    Q_OBJECT
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(bool KeyPreview READ KeyPreview WRITE SetKeyPreview)
public:
    explicit TFormBase(QWidget* parent = nullptr);
    ~TFormBase() override;

    // Status bar at the bottom: panel 0 (300 px) free messages, panel 1 (100 px) record state, panel 2 (50 px).
    TBarraStatus* StatusBar1;
    // Where a screen puts its controls (above the status bar). A screen whose controls need more height than the
    // smallest display gives shows them in a scroll area ("RolagemAreaCliente").
    QWidget* AreaCliente() const { return m_areaCliente; }

    // On by default: the form sees each key before the focused control (the key conventions need it).
    bool KeyPreview() const { return m_keyPreview; }
    void SetKeyPreview(bool ativo) { m_keyPreview = ativo; }

    // Shows the screen modally through the answer provider and returns its modal result (2 when closed without
    // one). While shown modally, setting a non-zero ModalResult closes the screen.
    int ShowModal();
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int resultado);

    // ---- handlers (descendants that override one call the inherited one) ----
    virtual void FormShow();                                          // each time the screen is shown
    virtual void FormPaint();                                         // an open dialog comes to the front
    virtual void FormKeyPress(QChar& Key);                            // TeclaEnterComoTab
    virtual void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift);  // Esc closes; F1 its help, else context 54
    virtual void FormClose(TCloseAction& Action);                     // marks the screen closed; Action := caFree

    // IPreviaTeclado
    bool PreviaTecladoAtiva() const override { return m_keyPreview; }
    void TeclaBaixaPrevia(int& Key, Qt::KeyboardModifiers Shift) override { FormKeyDown(Key, Shift); }
    void CaracterePrevia(QChar& Key) override { FormKeyPress(Key); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_areaCliente;
    QWidget* m_rolagem = nullptr; // the area's scroll area, once the screen needed one to fit the display
    bool m_keyPreview = true;
    bool m_criada = false;
    bool m_dialogoFrentePendente = false;
    int m_modalResult = 0;
};

} // namespace tavoren
