// The receipt authorisation screen's components; the behaviour is in UnAutRec.cpp (docs/screens.md).

#include "UnAutRec.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace tavoren {

// Ties the layout to the form: each Em stores the created control in a member, and the form's
// constructor uses several of them without a null check, so an Em removed here breaks it. The grid
// columns name fields or aliases of the queries in UnAutRec.cpp, "descricao" and "fornecedor"
// being aliases, so both sides must be renamed together. EditFornDes appears just as a lookup
// target, and the constructor fetches it by that name.
const TDeclaracaoTela& DeclaracaoFormAutRec()
{
    using F = TFormAutRec;
    // Built on the first call and kept for the life of the program, so the reference returned
    // stays valid and windows share one declaration.
    static const TDeclaracaoTela t{
        Tela("FormAutRec", "Autorização de Recebimento de Mercadorias").Dimensoes(900, 620).Margens(4).Fonte("nf"),
        Painel("PanelBarra"),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(70).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbSelecionar", "Selecio&nar").LarguraMinima(70).AoClicar(&F::tbSelecionarClick).Em(&F::tbSelecionar),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxFiltro", "Nota Fiscal"),
          Edit("EditNF", "Nota Fiscal").Tamanho(8).LarguraMaxima(90).Em(&F::EditNF),
          Edit("EditSerie", "Série").Tamanho(8).LarguraMaxima(70).Em(&F::EditSerie),
          Edit("EditFornCod", "Fornecedor").Tamanho(8).LarguraMaxima(90)
              .Lookup(Lookups::Fornecedor, "bbForn", {{"EditFornDes", 4}}).Em(&F::EditFornCod),
          Espaco(),
        Fim(),
        Linha(),
        tavoren::Grade("DBGridNF", "nf",
                       {{"nfnum", "Nota Fiscal", 90}, {"nfserie", "Série", 70}, {"nfdlan", "Lançamento", 90},
                        {"nfparcod", "Código Forn.", 90}, {"fornecedor", "Descrição", 380}})
            .Em(&F::DBGridNF),
        Linha(),
        tavoren::Grade("DBGridNFI", "nfi",
                       {{"nfipprocod", "Cod. Prod.", 90}, {"descricao", "Descrição", 500}, {"ssegdes", "Embalagem", 190}})
            .Esticada().Em(&F::DBGridNFI),
    };
    return t;
}

} // namespace tavoren
