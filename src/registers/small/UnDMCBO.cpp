#include "UnDMCBO.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "platform/PgConnection.h"

#include <stdexcept>

namespace tavoren {

TDMCBO::TDMCBO(QObject* Dono)
    : TDataModuleBase({QStringLiteral("select * from cbo where cbocod = :0"),
                       {TFieldDef("cbocod").DisplayLabel(QStringLiteral("Código")).Required(),
                        TFieldDef("cbodes").DisplayLabel(QStringLiteral("Descrição")).Size(200)},
                       TUpdateSQL::Table(QStringLiteral("cbo"), {QStringLiteral("cbocod")})},
                      Dono)
{
}

QString TDMCBO::MensagemErroGravacao(const std::exception& Erro)
{
    const auto* pg = dynamic_cast<const pg::PgError*>(&Erro);
    if (pg && pg->sqlState() == QLatin1String("23505"))
        return QStringLiteral("Código Brasileiro de Ocupação já cadastrado.");
    return QString::fromUtf8(Erro.what());
}

void TDMCBO::QBeforePost(TDataSet& DataSet)
{
    TField& codigo = DataSet[u"cbocod"];
    if (codigo.AsLargeInt() <= 0)
        throw TExcecaoDataSet(QStringLiteral("É obrigatório o preenchimento do campo \"Código\""), &codigo, true);
    TDataModuleBase::QBeforePost(DataSet);
}

void TDMCBO::QBeforeDelete(TDataSet& DataSet)
{
    TDataModuleBase::QBeforeDelete(DataSet);
    if (ExisteRegistro(QStringLiteral("select funccbocod from func where funccbocod= :0 limit 1"),
                       DataSet[u"cbocod"].Value()))
        throw std::runtime_error("Exclusão Rejeitada. C.B.O está sendo utilizado em Funções!");
}

void TDMCBO::QAfterDelete(TDataSet& DataSet)
{
    TDataModuleBase::QAfterDelete(DataSet);
    AplicarAtualizacoes();
}

} // namespace tavoren
