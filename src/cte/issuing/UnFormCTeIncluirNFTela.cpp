// The CT-e's invoice picker: every component and its place. Behaviour: framework/search/FormIncluirNotas.cpp.

#include "UnFormCTeIncluirNF.h"

#include <QCheckBox>
#include <QDateEdit>

namespace tavoren {

// The members given to Em() are inherited from TFormIncluirNotas, which is how the base class
// reaches the widgets declared here.
const TDeclaracaoTela& DeclaracaoFormCTeIncluirNF()
{
    using F = TFormCTeIncluirNF;
    // Juntar joins four parts in screen order: client boxes, shared filters, grid, shared buttons.
    // The grid's first column, "check", has a blank heading and holds the mark.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {
            Tela("FormCTeIncluirNF", "Incluir Notas no Conhecimento de Frete").Dimensoes(900, 560).Margens(4).Fonte("nf"),
            Edit("EditCliCod", "Cliente").SomenteLeitura().LarguraMaxima(90).Em(&F::EditCliCod),
            Edit("EditCliDes", "").SomenteLeitura().Colunas(3).Em(&F::EditCliDes),
            Edit("EditCliFan", "").SomenteLeitura().Colunas(2).Em(&F::EditCliFan), Linha(),
        },
        FiltrosIncluirNotas(),
        {
            tavoren::Grade("DBGridNFIncluir", "nf",
                           {{"check", " ", 24}, {"nfnum", "Número", 80}, {"nfserie", "Série", 50},
                            {"nfdtemi", "Emissão", 90}, {"pardes", "Cliente", 220}, {"nfvl", "Valor", 90},
                            {"nfechave", "Chave NF-e", 320}})
                .Colunas(8).Esticada().Em(&F::DBGridNFIncluir),
        },
        BotoesIncluirNotas(),
    });
    // The same static object on every call, so callers get a reference they do not own.
    return t;
}

} // namespace tavoren
