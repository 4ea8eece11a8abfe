/*
 * Declares the cost screen as data: a title band, a button bar and a stretched grid on the "prec"
 * source that the form's constructor supplies. The form looks its buttons up by the names given
 * here, so a rename has to be made in both places.
 */
#include "UnFormAtuCReal.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormAtuCReal()
{
    using F = TFormAtuCReal;
    static const TDeclaracaoTela d{
        Tela("FormAtuCReal", "Atualizar Custo Real").Dimensoes(900, 600).Margens(4),
        Faixa("PanelTitulo", "Atualizar Custo Real"), Linha(),
        Painel("PanelBarra"),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar([](QObject* t, QWidget*) {
              // The bool result is dropped here, since a failed save has already been reported
              // inside tbGravarClick.
              static_cast<F*>(t)->tbGravarClick();
          }),
          Botao("tbSelecionar", "Selecio&nar").LarguraMinima(80).AoClicar(&F::tbSelecionarClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Grade("DBGrid1", "prec",
              {{"estprocod", "Código", 70}, {"descricao", "Descrição", 420}, {"proref", "Referência", 110},
               {"estcre", "Custo Real", 100, ColunaDinheiro}})
            .Em(&F::DBGrid1).Esticada(),
    };
    return d;
}

} // namespace tavoren
