/*
 * Describes the table icp to the generic register base (key, sequence, listing, search and
 * wording) and adds a deletion check, so the screen holds no data logic beyond these declarations.
 */
#include "UnFormICustoPro.h"

#include "framework/widgets/EventosTela.h"

namespace tavoren {

// The listing and the search return the same two columns in the same order, code then description;
// change both together.
ModeloICustoPro::ModeloICustoPro(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("icp"),
                         .ChaveUnica = {QStringLiteral("icpcod")},
                         .Sequencia = QStringLiteral("seq_icp"),
                         .CampoChave = QStringLiteral("icpcod"),
                         .CampoDescricao = QStringLiteral("icpdes"),
                         .Substantivo = QStringLiteral("o ítem de custo."),
                         .SQLListagem = QStringLiteral("select icpcod,icpdes from icp order by icpdes"),
                         .SQLBusca = QStringLiteral("select icpcod, icpdes from icp where icpdes like :0 order by "
                                                    "icpdes"),
                         .TituloListagem = QStringLiteral("Ítens de Custo")})
{
}

TFormICustoPro::TFormICustoPro(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormICustoPro(), QStringLiteral("ÍTEM DE CUSTO DE PRODUÇÃO"), parent)
{
    DefinirAjuda(this, 38);
    CriarModelo<ModeloICustoPro>();
    // One row of proicp that uses the item is enough to reject the deletion, hence the limit of 1.
    ProtegerExclusao(QStringLiteral("select proicpicpcod from proicp where proicpicpcod = :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Este Ítem de Custo está sendo utilizado na composição de "
                                    "produtos!"));
}

} // namespace tavoren
