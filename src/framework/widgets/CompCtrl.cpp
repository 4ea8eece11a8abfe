/*
 * Gives input controls focus colours and key filters through their TEventosControle handlers, and
 * switches groups of controls on or off. Create hooks enter and exit where nothing is set yet; the
 * Filtrar methods each turn on one flag through LigarFiltro, which hooks the key press if it is
 * free. TeclarControle reads the flags at each key, so filters chained on one object combine. The
 * two HabilitarCampos functions share a helper and need no TCompCtrl.
 */
#include "CompCtrl.h"

#include "ControlesDados.h"
#include "EventosControle.h"
#include "EventosTeclado.h"
#include "EventosTela.h"
#include "MotivoSemDigitacao.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tavoren {

namespace {

bool ControleSuportado(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w)
        || qobject_cast<const QDateTimeEdit*>(w);
}

bool ControleDados(const QWidget* w)
{
    return HerdaClasse(w, "TDBEdit") || HerdaClasse(w, "TDBGrid") || HerdaClasse(w, "TDBCheckBox")
        || HerdaClasse(w, "TDBMemo") || HerdaClasse(w, "TDBComboBox") || HerdaClasse(w, "TDBRadioGroup");
}

void HabilitarControles(const QList<QWidget*>& controles, bool habilitar, const QColor* cor)
{
    for (QWidget* w : controles) {
        if (!w)
            continue;
        // Data controls are made read-only where they can be and stay enabled, so their contents
        // can still be focused and scrolled. Only one without a readOnly property is disabled.
        // Enabling a grid turns on all its edit triggers, whichever it had before.
        if (ControleDados(w)) {
            if (auto* grade = qobject_cast<QAbstractItemView*>(w))
                grade->setEditTriggers(habilitar ? QAbstractItemView::AllEditTriggers
                                                 : QAbstractItemView::NoEditTriggers);
            else if (w->metaObject()->indexOfProperty("readOnly") >= 0)
                w->setProperty("readOnly", !habilitar);
            else
                w->setEnabled(habilitar);
        } else {
            w->setEnabled(habilitar);
        }
        // A null colour leaves palettes alone, and data controls are not recoloured. The
        // background goes into all three groups, because a disabled edit paints from the Disabled
        // one.
        if (cor && qobject_cast<QLineEdit*>(w) && !ControleDados(w)) {
            const QColor fundo = habilitar ? *cor : QApplication::palette().color(QPalette::Button);
            QPalette pal = w->palette();
            for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                pal.setColor(grupo, QPalette::Base, fundo);
            w->setPalette(pal);
        }
    }
}

} // namespace

TCompCtrl::TCompCtrl(QWidget* controle)
    : QObject(controle)
    , m_controle(controle)
{
    setObjectName(QStringLiteral("_CompCtrl"));
}

TCompCtrl* TCompCtrl::Create(QWidget* Control)
{
    // The control owns the object as its parent, so callers need not keep or delete it. Filters
    // meant to work together must be chained on the object from one Create: a second object finds
    // OnKeyPress taken and its handler is not hooked.
    auto* comp = new TCompCtrl(Control);
    if (ControleSuportado(Control)) {
        TEventosControle* ev = TEventosControle::De(Control);
        if (!ev->OnEnter)
            ev->OnEnter = [](QWidget* w) { EntrarControle(w); };
        if (!ev->OnExit)
            ev->OnExit = [](QWidget* w) { SairControle(w); };
    }
    return comp;
}

TCompCtrl* TCompCtrl::FiltrarDecimal()
{
    return LigarFiltro(m_decimal);
}

TCompCtrl* TCompCtrl::FiltrarNumerico()
{
    return LigarFiltro(m_numerico);
}

TCompCtrl* TCompCtrl::FiltrarMaiuscula()
{
    return LigarFiltro(m_maiuscula);
}

TCompCtrl* TCompCtrl::FiltrarLetra()
{
    return LigarFiltro(m_letra);
}

TCompCtrl* TCompCtrl::LigarFiltro(bool& filtro)
{
    // Only line edits are filtered, which is what lets TeclarControle cast m_controle without a
    // test. On a second filter the handler is already in place and just sees one more flag.
    if (qobject_cast<QLineEdit*>(m_controle)) {
        TEventosControle* ev = TEventosControle::De(m_controle);
        if (!ev->OnKeyPress)
            ev->OnKeyPress = [this](QWidget* w, QChar& Key) { TeclarControle(w, Key); };
    }
    // Set before the description is chosen, since that reads the flags: letters outrank decimal,
    // and decimal outranks digits.
    filtro = true;
    // What the filters let through, as a refused key says it.
    DefinirTeclasAceitas(m_controle, m_letra ? QStringLiteral("letras")
                                     : m_decimal ? QStringLiteral("números e uma vírgula")
                                                 : m_numerico ? QStringLiteral("números") : QString());
    return this;
}

void TCompCtrl::EntrarControle(QWidget* Sender)
{
    DestacarCorCampo(Sender);
}

void TCompCtrl::SairControle(QWidget* Sender)
{
    RestaurarCorCampo(Sender);
}

void TCompCtrl::TeclarControle(QWidget* Sender, QChar& Key)
{
    // Each switched-on filter works on the key as the one before left it.
    if (m_decimal && !Key.isNull())
        FiltrarTeclaDecimal(Key, static_cast<QLineEdit*>(m_controle)->text());
    // A null key was refused by an earlier filter, so the remaining ones are skipped.
    if (m_numerico && !Key.isNull())
        FiltrarTeclaNumerica(Key);
    // Converts before the letter filter, so with both on, a typed a is judged as A.
    if (m_maiuscula && !Key.isNull())
        ConverterTeclaMaiuscula(Key);
    if (m_letra && !Key.isNull())
        FiltrarTeclaLetra(Key);
}

void HabilitarCamposCor(const QList<QWidget*>& Controls, bool Enabled, const QColor& Cor)
{
    HabilitarControles(Controls, Enabled, &Cor);
}

void HabilitarCampos(const QList<QWidget*>& Controls, bool Enabled)
{
    HabilitarControles(Controls, Enabled, nullptr);
}

} // namespace tavoren
