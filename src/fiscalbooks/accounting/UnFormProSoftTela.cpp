// The Prosoft screen's components in screen order; the behaviour is in UnFormProSoft.cpp.

#include "UnFormProSoft.h"

#include <QAbstractButton>
#include <QDateEdit>

namespace tavoren {

// One declaration, built on the first call, serves each form opened later. Em therefore names
// members and not widgets, and the widgets are filled in per form by Componentes.Construir.
const TDeclaracaoTela& DeclaracaoFormProSoft()
{
    using F = TFormProSoft;
    static const TDeclaracaoTela t{
        Tela("FormProSoft", "Ambiente Prosoft").Dimensoes(480, 260).Margens(4),
        Faixa("PanelTitulo", "AMBIENTE PROSOFT").Colunas(4),
        Linha(),
        Painel("ToolBar1").Colunas(4),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Colunas(4).Esticada(),
        Pagina("TabSheetTerceiros", "Terceiros"),
          Grupo("GroupBoxPeriodo", "Período").Colunas(4),
            SeletorData("dtpi").LarguraMaxima(120).Em(&F::dtpi),
            SeletorData("dtpf").LarguraMaxima(120).Em(&F::dtpf),
            Botao("bbSelQui", "Gerar").AoClicar([](QObject* tela, QWidget*) {
                // bbSelQuiClick returns the file's path, which a click has no use for, so the
                // lambda calls it and drops the result; tbSairClick returns nothing and is passed
                // directly.
                if (auto* f = dynamic_cast<F*>(tela))
                    f->bbSelQuiClick();
            }).Em(&F::bbSelQui),
            Espaco(),
          Fim(),
          Esticar(),
        Fim(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
