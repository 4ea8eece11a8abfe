// FormRelPosicaoCarreg's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelPosicaoCarreg.cpp.

#include "UnFormRelPosicaoCarreg.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// Two groups are open at once here: the Fim after the check boxes closes gbStatus, and the one
// after Esticar closes GroupBox1, which was opened in the first block.
const TDeclaracaoTela& DeclaracaoFormRelPosicaoCarreg()
{
    using namespace Lookups;
    using F = TFormRelPosicaoCarreg;
    // The order of cbOrdem's items matters, because the report gets the chosen position as
    // P_CLASSIF and not the text: a new item put between two others changes what the later ones
    // ask for. The component names are repeated in the parameter table and in the constructor's
    // starting marks.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelPosicaoCarreg", "Relatório Posição de Carregamento").Dimensoes(640, 400).Margens(4),
         Faixa("Panel5", "RELATÓRIO POSIÇÃO DE CARREGAMENTO [v16.11.29.1]").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        DatasRel("Período", "Dti", "Dtf", nullptr),
        {Linha(),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditMot", "Motorista", MotoristaAtivo, "bbMot", "EditMotDes"), Linha(),
         Combo("cbOrdem", "", "Ordenar por").Itens({"Carregamento", "Dt.Emissão ", "Motorista"}), Linha(),
         Grupo("gbStatus", "Status").Colunas(6),
           Check("chkMT", "", "MT - Montado"), Check("chkMP", "", "MP - Mapeado"), Check("chkPend", "", "Pendente"),
           Check("chkEfet", "", "Efetivado"), Check("chkEX", "", "EX - Excluído"),
         Fim()},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
