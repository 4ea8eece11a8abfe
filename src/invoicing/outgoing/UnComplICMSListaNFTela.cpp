// The list of base invoices of a complement: its two grids. The behaviour is in UnComplICMSListaNF.cpp.

#include "UnComplICMSListaNF.h"

#include "framework/widgets/DBGrid.h"

namespace tavoren {

// The description is built on the first call and the same object is returned from then on. The
// names "nf" and "nfi" are the keys the form's constructor maps to DsNF and DsNFI, so a rename has
// to be made in both places.
const TDeclaracaoTela& DeclaracaoFormComplICMSListaNF()
{
    using F = TFormComplICMSListaNF;
    // Each column names a field of its grid's query. Em stores the created grid in the form's
    // member, which the constructor uses right after Construir.
    static const TDeclaracaoTela t{
        Tela("FormComplICMSListaNF", "Lançamento de Complemento de ICMS [v18.01.04.01]").Dimensoes(900, 560).Margens(4)
            .Fonte("nf"),
        tavoren::Grade("DBGridNF", "nf",
                       {{"nfnum", "Número", 70}, {"nfserie", "Série", 45}, {"nfparcod", "Parceiro", 70},
                        {"pardes", "Descrição", 250}, {"nfdtemi", "Dt. Emi", 80}, {"nfcadhorario", "Dt. Lan", 130},
                        {"nfvl", "Valor", 90}, {"opnfcod", "Operação", 70}})
            .Esticada().Em(&F::DBGridNF),
        Linha(),
        tavoren::Grade("DBGridNFI", "nfi",
                       {{"nfiprocod", "Cód.Prod", 60}, {"proref", "Ref", 70}, {"prodes", "Produto", 220},
                        {"nfiuvedes", "Embalagem", 90}, {"nficstcod", "CST", 40}, {"nficfopcod", "CFOP", 50},
                        {"qtde", "Qtde", 70}, {"qtde_disp_devol", "Qt.Disp.Devol", 90}, {"valor", "Valor", 90}})
            .AlturaMaxima(200).Em(&F::DBGridNFI),
    };
    return t;
}

} // namespace tavoren
