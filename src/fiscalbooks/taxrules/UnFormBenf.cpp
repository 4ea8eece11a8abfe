/*
 * Ties the table beneficios to its own maintenance screen, a register separate from benef with
 * other keys and other references. The model describes the table and its queries to ModeloBase.
 * The form passes the layout from DeclaracaoFormBenf to its base, creates the model and registers
 * three uses that refuse a deletion.
 */
#include "UnFormBenf.h"

namespace tavoren {

// The queries mix Ben_id and ben_id freely because unquoted SQL names ignore case; quoting them
// would break that.
ModeloBenf::ModeloBenf(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("beneficios"),
                         .ChaveUnica = {QStringLiteral("ben_id")},
                         .Sequencia = QStringLiteral("seq_beneficios"),
                         .CampoChave = QStringLiteral("ben_id"),
                         .CampoDescricao = QStringLiteral("ben_des"),
                         .Substantivo = QStringLiteral("o Benefício Fiscal"),
                         .SQLListagem = QStringLiteral("select Ben_id,Ben_des from beneficios order by Ben_des"),
                         .SQLBusca = QStringLiteral("select Ben_id , Ben_des from Beneficios where ben_des like :0 "
                                                    "order by ben_des"),
                         .TituloListagem = QStringLiteral("Benefícios Fiscais")})
{
}

TFormBenf::TFormBenf(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormBenf(), QStringLiteral("BENEFÍCIOS TRIBUTÁRIOS DO PRODUTO"), parent)
{
    CriarModelo<ModeloBenf>();
    // Clients point to this register through clibeneficio, while clibenefcod belongs to benef;
    // swapping the two would test the key against the wrong register.
    ProtegerExclusao(QStringLiteral("select cliparcod from cli where clibeneficio= :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Benefício Fiscal está sendo utilizado em Cliente."),
                     QStringLiteral("cli"));
    // Looks for the benefit in the product rules by ben_trib_ben_id; the selected ben_trib_pro_id
    // only gives the query a column to return.
    ProtegerExclusao(QStringLiteral("select ben_trib_pro_id from ben_trib where ben_trib_ben_id= :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Benefício Fiscal está sendo utilizado em Produto."),
                     QStringLiteral("ben_trib"));
    // A group would report a benefit code that no longer exists: its key keeps the benefit.
    ProtegerExclusao(QString(), QStringLiteral("Exclusão Rejeitada. Benefício Fiscal está sendo utilizado em Grupos de "
                                               "Tributações."),
                     QStringLiteral("gt"));
}

} // namespace tavoren
