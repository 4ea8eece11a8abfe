// The fiscal printer data import screen: every component, its caption and place. The behaviour is in
// UnImportaECF.cpp.

#include "UnImportaECF.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Declares the import screen as one static list, built on the first call and handed by
// TFormImportaECF's constructor to its Componentes. Em ties a control to a member of the form and
// AoClicar a button to a method. The grid's "ecf" must match the key the constructor pairs with
// DSECF, and its columns the fields of the select. The months stay in calendar order because the
// form takes index + 1 as the month.
const TDeclaracaoTela& DeclaracaoFormImportaECF()
{
    using F = TFormImportaECF;
    static const TDeclaracaoTela t{
        Tela("FormImportaECF", "Importar dados ECF").Dimensoes(460, 420).Margens(4),
        Painel("ToolBar1"),
          Botao("tbNovo", "&Importar").Dica("Insere novo registro").LarguraMinima(80).AoClicar(&F::tbNovoClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Combo("ComboMes", "", "Mês")
            .Itens({QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"), QStringLiteral("Abril"),
                    QStringLiteral("Maio"), QStringLiteral("Junho"), QStringLiteral("Julho"), QStringLiteral("Agosto"),
                    QStringLiteral("Setembro"), QStringLiteral("Outubro"), QStringLiteral("Novembro"),
                    QStringLiteral("Dezembro")})
            .Em(&F::ComboMes),
        Edit("EditAno", "Ano").Tamanho(6).LarguraMaxima(70).Em(&F::EditAno),
        Espaco(), Linha(),
        tavoren::Grade("DBGrid1", "ecf", {{"chk", "X", 24}, {"ecfnumserie", "Número de série", 260}})
            .Esticada().Em(&F::DBGrid1),
    };
    return t;
}

} // namespace tavoren
