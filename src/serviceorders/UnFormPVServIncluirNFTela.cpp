// The service order's invoice picker: every component and its place. Behaviour: framework/search/FormIncluirNotas.cpp.

#include "UnFormPVServIncluirNF.h"

#include <QCheckBox>
#include <QDateEdit>

namespace tavoren {

// Builds the declaration on the first call and returns the same object from then on, so callers
// may keep the reference. The parts are joined in screen order: client box, shared filters, grid,
// shared buttons. Each member pointer ties a declared component to a field of the form, and the
// grid's column names have to match fields of the data source named "nf".
const TDeclaracaoTela& DeclaracaoFormPVServIncluirNF()
{
    using F = TFormPVServIncluirNF;
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {
            Tela("FormPVServIncluirNF", "Incluir Notas").Dimensoes(960, 560).Margens(4).Fonte("nf"),
            Grupo("GroupBoxCliente", "Cliente").Colunas(6),
              Edit("EditCliCod", "").SomenteLeitura().LarguraMaxima(90).Em(&F::EditCliCod),
              Edit("EditCliDes", "").SomenteLeitura().Colunas(3).Em(&F::EditCliDes),
              Edit("EditCliFan", "").SomenteLeitura().Colunas(2).Em(&F::EditCliFan),
            Fim(), Linha(),
        },
        FiltrosIncluirNotas(),
        {
            Grade("DBGridNFIncluir", "nf",
                  {{"check", " ", 24}, {"nfnum", "Número", 80}, {"nfserie", "Série", 50}, {"nfparcod", "Parceiro", 70},
                   {"pardes", "Nome", 220}, {"nfdtemi", "Dt. Emissão", 90}, {"nfvl", "Valor", 90},
                   {"nfe_infprot_nprot", "Protocolo", 130}, {"nfechave", "Chave", 320}})
                .Colunas(8).Esticada().Em(&F::DBGridNFIncluir),
        },
        BotoesIncluirNotas(),
    });
    return t;
}

} // namespace tavoren
