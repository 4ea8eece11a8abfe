/*
 * Maintains the main groups that stand above the groups of accounts. The model supplies the table,
 * key sequence and queries, the declaration supplies the screen, and the form joins the two and
 * adds a check before deletion.
 */
#include "UnGrupo_Princ.h"

#include "framework/widgets/CompCtrl.h"

namespace tavoren {

// Listing and search return the same three columns in the same order, by description; the search
// adds the like filter on :0.
ModeloGrupoPrinc::ModeloGrupoPrinc(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("grupo_princ"),
                         .ChaveUnica = {QStringLiteral("gp_id")},
                         .Sequencia = QStringLiteral("seq_gp"),
                         .CampoChave = QStringLiteral("gp_id"),
                         .CampoDescricao = QStringLiteral("gp_descricao"),
                         .Substantivo = QStringLiteral("o Grupo Principal"),
                         .SQLListagem = QStringLiteral(
                             "select gp_id ,gp_descricao ,gp_codigo  from grupo_princ order by gp_descricao"),
                         .SQLBusca = QStringLiteral("select gp_id , gp_descricao ,gp_codigo  from grupo_princ where "
                                                    "gp_descricao like :0 order by gp_descricao")})
{
}

const TDeclaracaoTela& DeclaracaoFormGrupoPrinc()
{
    const auto maiusculas = [](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); };
    // Unlike the code of a group of accounts, gp_codigo is not marked as required here.
    static const TDeclaracaoTela t{
        Tela("FormGrupoPrinc", "Manutenção de Grupos Principais").Dimensoes(560, 260),
        Campo("DBEditId", "gp_id", "ID").Exibicao("0000").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEdit1", "gp_descricao", "Descrição").Colunas(3).Tamanho(60).Obrigatorio().Ajuste(maiusculas),
        Linha(),
        Campo("DBEdit2", "gp_codigo", "Código").Tamanho(10).Ajuste(maiusculas),
        Espaco(),
    };
    return t;
}

TFormGrupoPrinc::TFormGrupoPrinc(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormGrupoPrinc(), QStringLiteral("GRUPOS PRINCIPAIS"), parent)
{
    CriarModelo<ModeloGrupoPrinc>();
    // One group of accounts pointing at this record is enough to refuse, hence limit 1. The last
    // argument is the table queried.
    ProtegerExclusao(QStringLiteral("select gc_gp_id from grupo_conta where gc_gp_id =:0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Grupo Principal está sendo utilizado em Grupo de Contas!"),
                     QStringLiteral("grupo_conta"));
}

} // namespace tavoren
