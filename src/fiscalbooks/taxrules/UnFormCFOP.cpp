/*
 * Connects the cfop table with its register form. The model fills the defaults of a new record and
 * tests the code and the return CFOP before a save, throwing TExcecaoDataSet with the field
 * concerned; the form installs that model and registers the texts that answer a refused deletion.
 * The unique key cfop_pkey carries the same duplicate message as the model's own test, for a code
 * that is taken between that test and the write.
 */
#include "UnFormCFOP.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/widgets/EventosTela.h"

namespace tavoren {

ModeloCFOP::ModeloCFOP(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("cfop"),
                         .ChaveUnica = {QStringLiteral("cfopcod")},
                         .CampoChave = QStringLiteral("cfopcod"),
                         .CampoDescricao = QStringLiteral("cfopdes"),
                         .Substantivo = QStringLiteral("o Código Fiscal de Operação"),
                         .SQLListagem = QStringLiteral("select cfopcod,cfopdes from cfop order by cfopdes"),
                         .SQLBusca = QStringLiteral("select cfopcod,Cast(cfopdes as varchar(200)) from cfop where cfopdes "
                                                    "like :0 order by cfopdes"),
                         .TituloListagem = QStringLiteral("Códigos Fiscais de Operações"),
                         .CampoFoco = QStringLiteral("cfopcod"),
                         .ChavesUnicas = {{QStringLiteral("cfop_pkey"),
                                           QStringLiteral("Código Fiscal de Operação já cadastrado.")}}})
{
}

void ModeloCFOP::AoNovoRegistro(TDataSet& DataSet)
{
    // These are the first options of the two lists on the screen, Entrada and Estadual, so a new
    // record opens with both answered.
    DataSet[u"cfopnat"].SetAsString(QStringLiteral("E"));
    DataSet[u"cfoporig"].SetAsString(QStringLiteral("E"));
}

void ModeloCFOP::AntesGravar(TDataSet& DataSet)
{
    TField& codigo = DataSet[u"cfopcod"];
    if (codigo.IsNull() || codigo.AsInteger() <= 0)
        throw TExcecaoDataSet(QStringLiteral("É obrigatório o preenchimento do campo \"Código\""), &codigo);
    // An unchanged code is not looked up, because the query would find the record itself and
    // refuse its own save: editing the description of 5102 runs no query, while changing 5102 to
    // 5103 looks for 5103.
    const bool mudou = DataSet.State() == TDataSetState::dsInsert || codigo.OldValue().toInt() != codigo.AsInteger();
    if (mudou && ExisteRegistro(QStringLiteral("select cfopcod from cfop where cfopcod=:0"), codigo.AsInteger()))
        throw TExcecaoDataSet(QStringLiteral("Código Fiscal de Operação já cadastrado."), &codigo);
    // The code is known to be above zero here, so this refuses just a record that names itself,
    // such as 5102 returning to 5102.
    if (DataSet[u"cfop_devolucao"].AsInteger() == codigo.AsInteger())
        throw TExcecaoDataSet(QStringLiteral("Código \"CFOP de Devolução\" inexistente!"), &DataSet[u"cfop_devolucao"]);
}

TFormCFOP::TFormCFOP(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormCFOP(), QStringLiteral("CÓDIGOS FISCAIS DE OPERAÇÕES"), parent)
{
    DefinirAjudaBotao(this, 29);
    CriarModelo<ModeloCFOP>();
    ProtegerExclusao(QStringLiteral("select gtcod from gt where gtcfopcod=:0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. C.F.O.P. está sendo utilizado em Grupos de Tributações!"),
                     QStringLiteral("gt"));
    // With an empty query nothing is asked beforehand; the text is for the refusal by the key of
    // the table named last.
    ProtegerExclusao(QString(), QStringLiteral("Exclusão Rejeitada. C.F.O.P. está sendo utilizado em Operações da Nota "
                                               "Fiscal!"),
                     QStringLiteral("opnf"));
    ProtegerExclusao(QString(), QStringLiteral("Exclusão Rejeitada. C.F.O.P. está sendo utilizado como C.F.O.P. de "
                                               "Devolução!"),
                     QStringLiteral("cfop"));
}

} // namespace tavoren
