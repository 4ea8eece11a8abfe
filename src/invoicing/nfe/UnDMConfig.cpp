/*
 * Holds a query on one company's conf row and ties it to the update object and edit events that an
 * editing caller needs. Building the module only wires these together; the row is read when Abrir
 * is called.
 */
#include "UnDMConfig.h"

#include "framework/data/Sessao.h"
#include "framework/widgets/VerificacoesDataSet.h"

namespace tavoren {

TDMConfig::TDMConfig(QObject* parent)
    : QObject(parent)
    , QConf(QStringLiteral("select  confempparcod,conf_dir_arq_xml,conf_dir_arq_pdf"
                           ",conf_cert_num_serie,conf_nfe_uf,conf_arq_logo"
                           ",conf_grava_xml_bd,confdirinst"
                           " from conf"
                           " where confempparcod = :0"))
    , UsConf(TUpdateSQL::Table(QStringLiteral("conf"), {QStringLiteral("confempparcod")}))
    , DsConf(&QConf, false)
{
    setObjectName(QStringLiteral("DMConfig"));
    QConf.Name = QStringLiteral("QConf");
    // Posted edits wait in the cache until the caller applies them.
    QConf.SetCachedUpdates(true);
    QConf.SetUpdateObject(&UsConf);
    QConf.OnNewRecord = [this](TDataSet& ds) { QConfNewRecord(ds); };
    QConf.BeforePost = [this](TDataSet& ds) { QConfBeforePost(ds); };
}

void TDMConfig::Abrir(int Empresa)
{
    QConf.Close();
    QConf.Open(Empresa);
}

void TDMConfig::QConfNewRecord(TDataSet& DataSet)
{
    DataSet[u"confempparcod"].SetAsInteger(Sessao().Empresa);
}

void TDMConfig::QConfBeforePost(TDataSet& DataSet)
{
    // Runs before the row is posted, so a failed check that raises keeps it out of the cache.
    ValidarCamposObrigatorios(DataSet);
}

} // namespace tavoren
