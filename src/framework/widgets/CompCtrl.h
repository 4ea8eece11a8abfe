#pragma once
// TCompCtrl gives an input control the program's look and key rules: focus colours on entry and exit, and optional
// key filters. Screens create one per control and keep no reference (it lives as long as the control):
//
//     TCompCtrl::Create(EditValor)->FiltrarDecimal()->FiltrarMaiuscula();
//
// It takes an event only when the control has no handler for it (TEventosControle): a control with its own
// OnEnter / OnExit / OnKeyPress keeps it, and then gets no colour / no filtering from this object.

#include <QColor>
#include <QList>
#include <QObject>

class QWidget;

namespace tavoren {

class TCompCtrl : public QObject {
    Q_OBJECT
public:
    // Edits, combo boxes, memos and date edits; key filters apply to edits (QLineEdit) only.
    static TCompCtrl* Create(QWidget* Control);

    TCompCtrl* FiltrarDecimal();    // digits, Backspace, Enter and one decimal separator ('.' and ',' give ',')
    TCompCtrl* FiltrarNumerico();   // digits, ',', Backspace, Enter
    TCompCtrl* FiltrarMaiuscula();  // the screen key filter: accents folded, upper case
    TCompCtrl* FiltrarLetra();      // A-Z, a-z, Backspace, Enter

    QWidget* Controle() const { return m_controle; }

private:
    explicit TCompCtrl(QWidget* controle);
    TCompCtrl* LigarFiltro(bool& filtro);
    static void EntrarControle(QWidget* Sender); // DestacarCorCampo
    static void SairControle(QWidget* Sender);   // RestaurarCorCampo
    void TeclarControle(QWidget* Sender, QChar& Key);

    QWidget* m_controle;
    bool m_decimal = false;
    bool m_numerico = false;
    bool m_maiuscula = false;
    bool m_letra = false;
};

// Enable or disable a group of controls: data-aware controls (classes TDBEdit, TDBGrid, TDBCheckBox, TDBMemo)
// become read-only instead of disabled. HabilitarCamposCor also colours plain edits: `Cor` when enabled, the
// button-face colour when not.
void HabilitarCamposCor(const QList<QWidget*>& Controls, bool Enabled, const QColor& Cor);
void HabilitarCampos(const QList<QWidget*>& Controls, bool Enabled);

} // namespace tavoren
