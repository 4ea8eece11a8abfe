// The invoice choosers' components in screen order; the behaviour is in UnBaseListaNotas.cpp.

#include "UnBaseListaNotas.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

// The items form a flat list in which Painel and Grupo open a container and Fim closes the
// innermost one, so the Fim() calls must stay balanced. Only PanelCar, GroupBoxCar and EditCarCod
// are bound to members here; Preparar finds the rest by these very names.
TDeclaracaoTela DeclaracaoListaNotas(const char* Nome, const char* Titulo, int LarguraEmissao, int LarguraLancamento)
{
    using F = TFormBaseListaNotas;
    // The order of "Total" and "Parcial" carries meaning: their positions 0 and 1 are what Escolha
    // returns. Each grid column names a field its query must supply, apart from ParDes, which the
    // form calculates.
    return TDeclaracaoTela{
        Tela(Nome, Titulo).Dimensoes(860, 560).Margens(4).Fonte("nf"),
        Painel("PanelCar").Colunas(6).Em(&F::PanelCar),
          Grupo("GroupBoxCar", "Carregamento").Colunas(4).Em(&F::GroupBoxCar),
            Edit("EditCarCod", "Código").Tamanho(8).Em(&F::EditCarCod)
                .Lookup(Lookups::CarregamentoDevolucao, "bbCar", {{"EditCarData", 1}, {"EditMotorista", 2}}),
          Fim(),
          Opcoes("RGDev", "", "Devolução").Itens({"Total", "Parcial"}).Colunas(2),
          Espaco(),
        Fim(),
        Linha(),
        tavoren::Grade("DBGridNF", "nf",
                       {{"nfnum", "Número", 70}, {"nfserie", "Série", 45}, {"nfparcod", "Cliente", 70},
                        {"ParDes", "Descrição", 250}, {"nfdtemi", "Dt. Emi", LarguraEmissao},
                        {"nfcadhorario", "Dt. Lan", LarguraLancamento}, {"nfvl", "Valor", 90}})
            .Colunas(6).Esticada(),
        Linha(),
        tavoren::Grade("DBGridItens", "itens",
                       {{"nfiprocod", "Cód.Prod", 60}, {"proref", "Ref", 70}, {"prodes", "Produto", 220},
                        {"nfiuvedes", "Embalagem", 90}, {"nficstcod", "CST", 40}, {"nficfopcod", "CFOP", 50},
                        {"qtde", "Qtde", 70}, {"qtde_disp_devol", "Qt.Disp.Devol", 90}, {"valor", "Valor", 90}})
            .Colunas(6).AlturaMaxima(200),
    };
}

} // namespace tavoren
