#pragma once
// The answers of the two print dialogs a screen's "&Imprimir" asks, for ScriptedAnswers::ResponderDialogo.

#include "framework/routines/UnFormEscolheImpr.h"
#include "framework/routines/UnFormImpressoras.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "framework/widgets/UnBase.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>

namespace tavoren::test {

// The printer-type dialog answered: 0 "Impressora Matricial", 1 "Impressora Jato de Tinta", -1 closed by Esc.
inline std::function<int(QWidget&)> tipoImpressora(int opcao)
{
    return [opcao](QWidget& janela) {
        auto& d = dynamic_cast<TFormEscolheImpr&>(janela);
        if (opcao < 0)
            return int(mrCancel);
        d.findChild<QRadioButton*>(QString::fromLatin1(opcao == 0 ? "RadioGroup1_0" : "RadioGroup1_1"))->setChecked(true);
        d.bbOk->click();
        return d.ModalResult();
    };
}

// The printer dialog answered with this port ("<Arquivo>": the desktop file; empty: Cancel); `mensagem` gets the
// text it showed.
inline std::function<int(QWidget&)> impressora(const QString& porta, QString* mensagem = nullptr)
{
    return [porta, mensagem](QWidget& janela) {
        auto& d = dynamic_cast<TFormImpressoras&>(janela);
        if (mensagem)
            *mensagem = d.PanelMensagem->text();
        if (porta == QLatin1String("<Arquivo>"))
            d.CheckArquivo->setChecked(true);
        else if (!porta.isEmpty())
            d.ComboImpressoras->setCurrentIndex(d.Portas.indexOf(porta));
        (porta.isEmpty() ? d.bbCancelar : d.bbOk)->click();
        return d.ModalResult();
    };
}

// A printer dialog of its own that chooses the desktop file ("<Arquivo>", one copy), for the routines that ask
// MostrarEscolhaImpressora; the modal run is still answered (ScriptedAnswers::ResponderDialogo(mrOk)). Undone with
// DefinirFabricaEscolhaImpressora(nullptr).
inline void EscolherImpressoraArquivo()
{
    DefinirFabricaEscolhaImpressora([] {
        auto w = std::make_unique<QWidget>();
        (new QLabel(w.get()))->setObjectName(QStringLiteral("PanelMensagem"));
        (new QLabel(QStringLiteral("<Arquivo>"), w.get()))->setObjectName(QStringLiteral("LabelPorta"));
        auto* copias = new QSpinBox(w.get());
        copias->setObjectName(QStringLiteral("SpinEdit1"));
        copias->setValue(1);
        return w;
    });
}

} // namespace tavoren::test
