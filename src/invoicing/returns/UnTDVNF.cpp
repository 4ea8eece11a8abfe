/*
 * Keeps the list of return reasons: a model holding the table's key, sequence and search
 * statements, a declared entry screen, and a form that joins the two and guards deletion. The
 * form's constructor passes the declaration to its base, then creates the model, then sets the
 * deletion check. New records pass through AoNovoRegistro before the user edits them.
 */
#include "UnTDVNF.h"

#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosTela.h"

namespace tavoren {

ModeloTDVNF::ModeloTDVNF(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("tdvnf"),
                         .ChaveUnica = {QStringLiteral("tdvnf_id")},
                         .Sequencia = QStringLiteral("seq_tdvnf"),
                         .CampoChave = QStringLiteral("tdvnf_id"),
                         .CampoDescricao = QStringLiteral("tdvnf_descricao"),
                         .Substantivo = QStringLiteral("o Tipo de Devolução"),
                         .SQLListagem = QStringLiteral("select tdvnf_id, tdvnf_descricao from tdvnf  order by "
                                                       "tdvnf_descricao"),
                         .SQLBusca = QStringLiteral("select tdvnf_id, tdvnf_descricao from tdvnf where "
                                                    "tdvnf_descricao like :0 order by tdvnf_descricao"),
                         .TituloListagem = QStringLiteral("Tipos de Devolução")})
{
}

void ModeloTDVNF::AoNovoRegistro(TDataSet& DataSet)
{
    // Gives the check box a definite starting value, so a reason saved without touching it holds
    // "N".
    DataSet[u"tdvnf_trataavaria"].SetAsString(QStringLiteral("N"));
}

const TDeclaracaoTela& DeclaracaoFormTDVNF()
{
    static const TDeclaracaoTela t{
        Tela("FormTDVNF", "Motivos de Devolução de Nota Fiscal").Dimensoes(560, 300),
        Campo("DBEditId", "tdvnf_id", "ID").Exibicao("0000").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEdit1", "tdvnf_descricao", "Descrição").Colunas(3).Tamanho(254).Obrigatorio()
            .Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); }),
        Linha(),
        // Digits and one decimal separator: a penalty is never negative.
        Campo("DBEdit2", "tdvnf_penalidade", "% Penalidade").Exibicao("#,##0.00")
            .Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarDecimal(); }),
        Check("DBCheckBox1", "tdvnf_trataavaria", "Trata avarias"),
        Esticar(),
    };
    return t;
}

TFormTDVNF::TFormTDVNF(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormTDVNF(), QStringLiteral("MOTIVOS DE DEVOLUÇÃO"), parent)
{
    CriarModelo<ModeloTDVNF>();
    // The help button does nothing.
    DefinirAjudaBotao(this, kSemAjuda);
    // The query looks for one invoice naming the reason, and limit 1 is enough because a single
    // row already blocks the deletion. It has no filter on company or status.
    ProtegerExclusao(QStringLiteral("select nfmotivdevolnfcod from nf where nfmotivdevolnfcod = :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Este Tipo de Devolução está sendo utilizado em Nota Fiscal!"));
}

} // namespace tavoren
