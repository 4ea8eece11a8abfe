/*
 * Declares a filter group for a value range and hides its second value unless the comparison needs
 * one; the combo's change handler and the screen's first display share MostrarSegundoValor.
 */
#include "FaixaValorTela.h"

#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/ConstrutorTela.h"

#include <QComboBox>
#include <QLineEdit>

namespace tavoren {

std::vector<TItem> GrupoFaixaValor(const char* Nome, const char* Titulo)
{
    const TAcaoItem escolher = [](QObject* tela, QWidget*) {
        if (const TConstrutorTela* c = TConstrutorTela::Da(tela))
            MostrarSegundoValor(*c);
    };
    auto valor = [](const char* nome) {
        return Edit(nome).LarguraMaxima(90).Ajuste(
            [](QWidget* w) { TCompCtrl::Create(static_cast<QLineEdit*>(w))->FiltrarDecimal(); });
    };
    // The order of the combo's items is a contract: index 2 is "Entre :" in MostrarSegundoValor,
    // and CondicaoFaixaValor reads the same positions as its Modo.
    return {Grupo(Nome, Titulo).Colunas(4),
            Combo("ComboFlagV", "").Itens({"Maior ou igual a :", "Inferior a   :", "Entre :"}).AoMudar(escolher),
            valor("Edit1"),
            Rotulo("LabelE", "e"),
            valor("Edit3"),
            Fim()};
}

void MostrarSegundoValor(const TConstrutorTela& Componentes)
{
    // The three controls are looked up by name, so these names must match those declared in
    // GrupoFaixaValor.
    const bool entre = Componentes.Controle<QComboBox>(QStringLiteral("ComboFlagV"))->currentIndex() == 2;
    Componentes.Controle<QWidget>(QStringLiteral("Edit3"))->setVisible(entre);
    Componentes.Controle<QWidget>(QStringLiteral("LabelE"))->setVisible(entre);
}

} // namespace tavoren
