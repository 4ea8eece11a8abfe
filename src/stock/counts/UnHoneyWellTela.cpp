// The collector count screen's components in screen order; the behaviour is in UnHoneyWell.cpp.

#include "UnHoneyWell.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

// Ties the components to TFormHoneyWell through pointers to members, so renaming a field or
// handler in the class breaks the build here, while the quoted component names are plain text that
// the compiler does not check.
const TDeclaracaoTela& DeclaracaoFormHoneyWell()
{
    using F = TFormHoneyWell;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. It holds pointers to members and no form instance, which lets several forms share it.
    static const TDeclaracaoTela t{
        Tela("FormHoneyWell", "HoneyWell - [v15.01.19.01]").Dimensoes(283, 249).Margens(2),
        Edit("EditCodBar", "Cód.Barra").Colunas(2).AoSair(&F::EditCodBarExit).AoMudar(&F::EditCodBarChange)
            .Em(&F::EditCodBar),
        Edit("EditQt", "Qtde").LarguraMaxima(60).AoEntrar(&F::EditQtEnter).AoSair(&F::EditQtExit).Em(&F::EditQt),
        Linha(),
        Edit("EditProDes", "Produto").Colunas(3).SomenteLeitura().Em(&F::EditProDes),
        Linha(),
        Edit("EditProDes2").Colunas(3).SomenteLeitura().Em(&F::EditProDes2),
        Linha(),
        Edit("EditEmbDes", "Embalgem").SomenteLeitura().Em(&F::EditEmbDes),
        Edit("EditUn", "Un").LarguraMaxima(40).SomenteLeitura().Em(&F::EditUn),
        Edit("EditMult", "Mult").LarguraMaxima(50).SomenteLeitura().Em(&F::EditMult),
        Edit("EditProCod").Em(&F::EditProCod),
        Edit("EditUveCod").Em(&F::EditUveCod),
        Linha(),
        Rotulo("LabelNum", "Nº: ").Em(&F::LabelNum),
        Rotulo("LabelItens", "Nº Itens: ").Em(&F::LabelItens),
        Linha(),
        Botao("bbIniciar", "&Iniciar").AoClicar(&F::bbIniciarClick).Em(&F::bbIniciar),
        Botao("bbFinalizar", "&Finalizar").AoClicar(&F::bbFinalizarClick).Em(&F::bbFinalizar),
    };
    return t;
}

} // namespace tavoren
