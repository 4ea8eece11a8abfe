/*
 * Keeps the register of exclusion reasons: a model describes table tme to the generic register
 * code and a form shows it. The form's constructor builds the screen from the declaration, creates
 * the model and then registers the queries that block a deletion. Loading, saving and searching
 * are left to the base classes, which work from the names and SQL given here.
 */
#include "UnFormTmex.h"

#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosTela.h"

namespace tavoren {

ModeloTmex::ModeloTmex(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("tme"),
                         .ChaveUnica = {QStringLiteral("tmecod")},
                         .Sequencia = QStringLiteral("seq_tme"),
                         .CampoChave = QStringLiteral("tmecod"),
                         .CampoDescricao = QStringLiteral("tmedes"),
                         .Substantivo = QStringLiteral("o Motivo de Exclusão"),
                         .SQLListagem = QStringLiteral("select tmecod,tmedes,tmettme from tme order by tmedes"),
                         .SQLBusca = QStringLiteral("select tmecod,tmedes,tmettme from tme where tmedes like :0 "
                                                    "order by tmedes")})
{
}

// Gives a new record a utility from the start, 'P', which the option group shows as "Pedido".
void ModeloTmex::AoNovoRegistro(TDataSet& DataSet)
{
    DataSet[u"tmettme"].SetAsString(QStringLiteral("P"));
}

const TDeclaracaoTela& DeclaracaoFormTmex()
{
    // Labels and stored values are two lists paired by position: the third label, "Movimento de
    // Caixa", is stored as 'L'. A new option has to be added at the same place in both.
    static const TDeclaracaoTela t{
        Tela("FormTmex", "Tipos de Motivos de Exclusão ").Dimensoes(560, 300),
        Campo("DBEditCod", "tmecod", "Código").Exibicao("0000").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEditDes", "tmedes", "Descrição").Colunas(3).Tamanho(40).Obrigatorio()
            .Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); }),
        Linha(),
        Opcoes("DBRGUtilidade", "tmettme", "Utilidade")
            .Itens({QStringLiteral("Pedido"), QStringLiteral("Carregamento"), QStringLiteral("Movimento de Caixa")},
                   {QStringLiteral("P"), QStringLiteral("C"), QStringLiteral("L")})
            .Colunas(3).Obrigatorio()
            .ColunasItens(3),
        Esticar(),
    };
    return t;
}

TFormTmex::TFormTmex(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormTmex(), QStringLiteral("MOTIVOS DE EXCLUSÃO"), parent)
{
    CriarModelo<ModeloTmex>();
    DefinirAjudaBotao(this, 76);
    // Each query takes the reason's code as :0 and looks for a single row that uses it; one is
    // enough to refuse, hence limit 1. A new table that refers to tme needs its own entry here.
    ProtegerExclusao(QStringLiteral("select pvcod from pv where pvtmecod = :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Este Tipo de Devolução está sendo utilizado em pedido!"));
    ProtegerExclusao(QStringLiteral("select carcod from car where cartmecod = :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Este Tipo de Devolução está sendo utilizado em carregamento!"));
    ProtegerExclusao(QStringLiteral("select cxmvcod from cxmv where cxmvtmecod = :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Este Tipo de Devolução está sendo utilizado em Movimento de "
                                    "Caixa!"));
}

} // namespace tavoren
