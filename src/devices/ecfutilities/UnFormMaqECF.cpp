/*
 * Connects the maq_ecf table to the generic registration form: the model supplies the key,
 * sequence and queries, and the form adds its screen declaration and title.
 */
#include "UnFormMaqECF.h"

namespace tavoren {

// The key and description columns are also written out in both queries, so renaming either one
// means changing the SQL text too.
ModeloMaqECF::ModeloMaqECF(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("maq_ecf"),
                         .ChaveUnica = {QStringLiteral("maq_ecf_id")},
                         .Sequencia = QStringLiteral("seq_maq_ecf"),
                         .CampoChave = QStringLiteral("maq_ecf_id"),
                         .CampoDescricao = QStringLiteral("maq_ecf_fab"),
                         .Substantivo = QStringLiteral("a Impressora ECF"),
                         .SQLListagem = QStringLiteral("select maq_ecf_id,maq_ecf_fab from maq_ecf order by maq_ecf_fab"),
                         .SQLBusca = QStringLiteral("select maq_ecf_id,maq_ecf_fab from maq_ecf where maq_ecf_fab like "
                                                    ":0 order by maq_ecf_fab")})
{
}

TFormMaqECF::TFormMaqECF(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormMaqECF(), QStringLiteral("IMPRESSORAS ECF"), parent)
{
    // Created in the body because the base form must be constructed first.
    CriarModelo<ModeloMaqECF>();
}

} // namespace tavoren
