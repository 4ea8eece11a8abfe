/*
 * Defines the company department register as a model for table depe, a screen declaration and a
 * form that puts both on the shared register base.
 */
#include "UnFormDepE.h"

#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosTela.h"

namespace tavoren {

// The key comes from seq_depe, so no code has to be typed. Search matches the description against
// :0, and both statements sort by description.
ModeloDepE::ModeloDepE(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("depe"),
                         .ChaveUnica = {QStringLiteral("depecod")},
                         .Sequencia = QStringLiteral("seq_depe"),
                         .CampoChave = QStringLiteral("depecod"),
                         .CampoDescricao = QStringLiteral("depedes"),
                         .Substantivo = QStringLiteral("o Departamento da Empresa"),
                         .SQLListagem = QStringLiteral("select depecod,depedes from depe order by depedes"),
                         .SQLBusca = QStringLiteral("select depecod,depedes from depe where depedes like :0 order by depedes"),
                         .TituloListagem = QStringLiteral("Departamentos de Empresas"),
                         .BuscaLimitada = false})
{
}

const TDeclaracaoTela& DeclaracaoFormDepE()
{
    // Created once and shared by later calls. The code cannot be typed, and the description is
    // mandatory, up to 40 characters, with the upper-case filter attached to its edit.
    static const TDeclaracaoTela t{
        Tela("FormDepE", "Manutenção de Departamentos de Empresas").Dimensoes(520, 240),
        Campo("DBEdit1", "depecod", "Código").Exibicao("0000").SomenteLeitura().LarguraMaxima(80),
        Espaco(),
        Linha(),
        Campo("DBEdit2", "depedes", "Descrição").Colunas(3).Tamanho(40).Obrigatorio()
            .Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); }),
    };
    return t;
}

TFormDepE::TFormDepE(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormDepE(), QStringLiteral("Departamentos da Empresa"), parent)
{
    DefinirAjudaBotao(this, 25);
    CriarModelo<ModeloDepE>();
    // The department's code is bound to :0. One section in sece that names it is enough to reject
    // the deletion, so the query reads no further row.
    ProtegerExclusao(QStringLiteral("select secedepecod from sece where secedepecod= :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Departamento está sendo utilizado em Seções da Empresa!"));
}

} // namespace tavoren
