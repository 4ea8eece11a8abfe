// The fiscal confrontation screen's components in screen order; the behaviour is in UnFrmConfrontoFiscal.cpp
// (docs/screens.md).

#include "UnFrmConfrontoFiscal.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace tavoren {

// Em ties a component to the form's field and AoClicar to its handler, so a component the form's
// code uses needs its Em here. The items of ComboLay stand in the order of TLayoutConfronto,
// because the form casts the index to that enum and stores it as a number: swapping two items
// would make a stored choice mean another layout.
const TDeclaracaoTela& DeclaracaoFrmConfrontoFiscal()
{
    using F = TFrmConfrontoFiscal;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const TDeclaracaoTela t{
        Tela("FrmConfrontoFiscal", "Confronto Fiscal").Dimensoes(526, 246).Margens(4),
        Faixa("PanelTitulo", "CONFRONTO FISCAL").Colunas(3),
        Linha(),
        Painel("ToolBar1").Colunas(3),
          Botao("tbEntradas", "Entradas").LarguraMinima(70).Dica("Confronta o livro de entradas")
              .AoClicar(&F::tbEntradasClick).Em(&F::tbEntradas),
          Botao("tbSaidas", "Saidas").LarguraMinima(70).Dica("Confronta o livro de saídas")
              .AoClicar(&F::tbSaidasClick).Em(&F::tbSaidas),
          Botao("tbAjuda", "A&juda").LarguraMinima(70).Dica("Conteúdo de Ajudas"),
          Botao("tbSair", "&Sair").LarguraMinima(70).Dica("Retorna").AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Combo("ComboLay", "", "Layout")
            .Itens({"Escritório Brivo PRN", "Escritório Brivo RTF por cabeçalho", "Escritório Brivo RTF por itens"})
            .Colunas(2).LarguraMaxima(300).Em(&F::ComboLay),
        Linha(),
        Edit("EditArq", "Arquivo").SomenteLeitura().LarguraMaxima(420).Em(&F::EditArq),
        Botao("SbArq", "...").Dica("Escolha o Arquivo").Estilo("color: red; font-weight: bold;")
            .AoClicar(&F::SbArqClick).Em(&F::SbArq),
        Linha(),
        Esticar(),
    };
    return t;
}

} // namespace tavoren
