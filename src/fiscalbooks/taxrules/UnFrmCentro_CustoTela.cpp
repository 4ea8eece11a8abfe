/*
 * Lays out the cost-centre form, where the level is read-only because ModeloCentroCusto derives it
 * from the parent when the row is saved.
 */
#include "UnFrmCentro_Custo.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFrmCentro_Custo()
{
    using namespace Lookups;
    // Captures nothing, so the static declaration can keep it for the life of the program.
    static const auto maiusculas = [](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); };
    // Centro Superior is not mandatory: left empty, the row is saved as a root at level 0.
    static const TDeclaracaoTela t{
        Tela("FrmCentro_Custo", "Manutenção de Centro de Custos").Dimensoes(640, 320),
        Dado("cc_id").TituloCampo("Código"),
        Campo("DBEditCodigo", "cc_codigo", "Código").Tamanho(30).Ajuste(maiusculas).LarguraMaxima(160),
        Campo("DBEditNivel", "cc_nivel", "Nível").SomenteLeitura().LarguraMaxima(60),
        Espaco(),
        Linha(),
        Campo("DBEditDescricao", "cc_descricao", "Descrição").Colunas(3).Tamanho(60).Obrigatorio().Ajuste(maiusculas),
        Linha(),
        Campo("DBEditPai", "cc_pai_id", "Centro Superior").TituloCampo("Centro Custo Superior").LarguraMaxima(80)
            .Lookup(CentroCustoSuperior, "sbPai", {{"EditPaiDes", 2}}).MarcaBotoes("edicao"),
    };
    return t;
}

} // namespace tavoren
