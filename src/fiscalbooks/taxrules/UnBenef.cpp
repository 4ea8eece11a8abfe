/*
 * Ties the table benef to its maintenance screen. The model only hands ModeloBase the table, its
 * key and sequence, and the queries for listing and searching. The form takes its layout from
 * DeclaracaoFormBenef, creates that model and then registers the uses that bar a deletion, each
 * with the message that refuses it.
 */
#include "UnBenef.h"

namespace tavoren {

// The listing reads whole rows, the search just key and description. In the search :0 is a like
// pattern, so any wildcard has to come inside the bound value.
ModeloBenef::ModeloBenef(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("benef"),
                         .ChaveUnica = {QStringLiteral("benefcod")},
                         .Sequencia = QStringLiteral("benef_benefcod_seq"),
                         .CampoChave = QStringLiteral("benefcod"),
                         .CampoDescricao = QStringLiteral("benefdes"),
                         .Substantivo = QStringLiteral("o Benefício Tributário"),
                         .SQLListagem = QStringLiteral("select * from benef order by benefdes"),
                         .SQLBusca = QStringLiteral("select benefcod, benefdes from benef where benefdes like :0 "
                                                    "order by benefdes"),
                         .TituloListagem = QStringLiteral("Benefícios Tributários")})
{
}

TFormBenef::TFormBenef(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormBenef(), QStringLiteral("BENEFÍCIOS TRIBUTÁRIOS [v22.12.12.01]"), parent)
{
    CriarModelo<ModeloBenef>();
    // A single client row is enough to prove the benefit is in use, hence the limit 1.
    ProtegerExclusao(QStringLiteral("select cliparcod from cli where clibenefcod = :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Benefício Tributário está sendo utilizado em Cliente."),
                     QStringLiteral("cli"));
    ProtegerExclusao(QStringLiteral("select tribbenefbenefcod from tribbenef where tribbenefbenefcod = :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Benefício Tributário está sendo utilizado em Produto."),
                     QStringLiteral("tribbenef"));
    // A company's benefit names it by its key.
    ProtegerExclusao(QString(), QStringLiteral("Exclusão Rejeitada. Benefício Tributário está sendo utilizado em "
                                               "Empresa."),
                     QStringLiteral("emp"));
}

} // namespace tavoren
