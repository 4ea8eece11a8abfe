/*
 * Sets up the freight zone register by describing its table to the base model and adding a check
 * on deletion to the base form.
 */
#include "UnFormZona.h"

namespace tavoren {

// Listing and search return the same two columns in the same order; keep both queries alike when
// adding one.
ModeloZona::ModeloZona(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("zona"),
                         .ChaveUnica = {QStringLiteral("zonacod")},
                         .Sequencia = QStringLiteral("seq_zona"),
                         .CampoChave = QStringLiteral("zonacod"),
                         .CampoDescricao = QStringLiteral("zonades"),
                         .Substantivo = QStringLiteral("a Zona"),
                         .SQLListagem = QStringLiteral("select zonacod,zonades from zona order by zonades"),
                         .SQLBusca = QStringLiteral("select zonacod,zonades from zona where zonades like :0 order by "
                                                    "zonades"),
                         .TituloListagem = QStringLiteral("Zonas")})
{
}

TFormZona::TFormZona(QWidget* parent) : TFormBaseCadastro(DeclaracaoFormZona(), QStringLiteral("ZONA DE FRETE"), parent)
{
    CriarModelo<ModeloZona>();
    // One supplier row is enough to refuse the deletion, hence limit 1: a zone used by one
    // supplier is kept just like one used by fifty.
    ProtegerExclusao(QStringLiteral("select fornzonacod from forn where fornzonacod= :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Zona está sendo utilizado em pelo menos um fornecedor!"),
                     QStringLiteral("forn"));
    MostrarBotaoCopiar(true);
}

} // namespace tavoren
