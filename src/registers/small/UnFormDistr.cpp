/*
 * Defines the distribution register from a model over table distri, a two-field declaration and a
 * form that adds help and the check made before a deletion.
 */
#include "UnFormDistr.h"

#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosTela.h"

namespace tavoren {

// seq_distri feeds distri_cod, the only key column. The typed search text goes to :0 and is
// compared with the description, by which the results are also sorted.
ModeloDistr::ModeloDistr(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("distri"),
                         .ChaveUnica = {QStringLiteral("distri_cod")},
                         .Sequencia = QStringLiteral("seq_distri"),
                         .CampoChave = QStringLiteral("distri_cod"),
                         .CampoDescricao = QStringLiteral("distri_des"),
                         .Substantivo = QStringLiteral("a Distribuição"),
                         .SQLListagem = QStringLiteral("select distri_cod,distri_des from distri order by distri_des"),
                         .SQLBusca = QStringLiteral("select distri_cod, distri_des from distri where distri_des like :0 "
                                                    "order by distri_des"),
                         .TituloListagem = QStringLiteral("Distribuições")})
{
}

const TDeclaracaoTela& DeclaracaoFormDistr()
{
    // The object is made on the first call and reused. Its code edit is read-only since the
    // sequence fills it; the description is required and passes through the upper-case filter.
    static const TDeclaracaoTela t{
        Tela("FormDistr", "Manutenção de distribuições").Dimensoes(520, 240),
        Campo("DBEdit1", "distri_cod", "Código").Exibicao("0000").SomenteLeitura().LarguraMaxima(80),
        Espaco(),
        Linha(),
        Campo("DBEdit2", "distri_des", "Descrição").Colunas(3).Tamanho(80).Obrigatorio()
            .Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); }),
    };
    return t;
}

TFormDistr::TFormDistr(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormDistr(), QStringLiteral("DISTRIBUIÇÕES"), parent)
{
    CriarModelo<ModeloDistr>();
    // F1 opens the general help.
    DefinirAjudaF1(this, 0);
    // Suppliers hold the distribution's code in forn_distri_cod, so one matching row of forn
    // proves it is in use and brings up this message.
    ProtegerExclusao(QStringLiteral("select forn_distri_cod from forn where forn_distri_cod = :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Distribuição está sendo utilizada em Fornecedor!"));
}

} // namespace tavoren
