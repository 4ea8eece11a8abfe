/*
 * Supplies the three parts of the client group screen: a model with the table's names and
 * statements, a field declaration, and a form that joins them and guards deletion.
 */
#include "UnFormCliente_Grupo.h"

namespace tavoren {

// The code is both the unique key and the sequence-fed field. Listing and search return the same
// two columns ordered by description, and the search text is bound to :0.
TDMGrupoCliente::TDMGrupoCliente(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("cliente_grupo"),
                         .ChaveUnica = {QStringLiteral("cg_codigo")},
                         .Sequencia = QStringLiteral("seq_cliente_grupo"),
                         .CampoChave = QStringLiteral("cg_codigo"),
                         .CampoDescricao = QStringLiteral("cg_descricao"),
                         .Substantivo = QStringLiteral("o Grupo de Cliente "),
                         .SQLListagem = QStringLiteral("select cg_codigo,cg_descricao from cliente_grupo order by "
                                                       "cg_descricao"),
                         .SQLBusca = QStringLiteral("select cg_codigo, cg_descricao from cliente_grupo where "
                                                    "cg_descricao like :0 order by cg_descricao")})
{
}

const TDeclaracaoTela& DeclaracaoFormCliente_Grupo()
{
    // The code is read-only because seq_cliente_grupo supplies it; the user must fill in the
    // description, while the abbreviation may stay empty.
    static const TDeclaracaoTela t{
        Tela("FormCliente_Grupo", "Manutenção de Grupos de Cliente").Dimensoes(560, 260),
        Campo("DBEdit1", "cg_codigo", "Código").Exibicao("0000").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEdit2", "cg_descricao", "Descrição").Colunas(3).Tamanho(80).Obrigatorio(),
        Linha(),
        Campo("DBEdit3", "cg_sigla", "Sigla").Tamanho(10),
    };
    return t;
}

TFormCliente_Grupo::TFormCliente_Grupo(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormCliente_Grupo(), QStringLiteral("GRUPOS DE CLIENTE"), parent)
{
    CriarModelo<TDMGrupoCliente>();
    RecusaAposPergunta = true;
    // A single client row naming the group is enough to refuse, hence limit 1.
    ProtegerExclusao(QStringLiteral("select cli_cg_codigo from cli where cli_cg_codigo= :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Grupo de Cliente está sendo utilizado em Cliente!"));
}

} // namespace tavoren
