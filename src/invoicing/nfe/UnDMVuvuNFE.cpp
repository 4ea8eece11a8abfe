/*
 * Starts the NF-e component with fixed defaults and later fills it from the INI file and the
 * company's conf row. Configurar writes straight into the live component, so when a step throws,
 * the settings before it stay applied and the later ones keep their former values. The constructor
 * reads neither source, so Configurar has to run before the component carries a company's
 * certificate, folders and state.
 */
#include "UnDMVuvuNFE.h"

#include "IniNFe.h"
#include "UnDMConfig.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/PastaPrograma.h"
#include "framework/data/Sessao.h"
#include "platform/IniFile.h"

#include "dfe/DFeConversao.h"

#include <stdexcept>

namespace tavoren {

TDMVuvuNFE::TDMVuvuNFE(TDMConfig& config, QObject* parent)
    : QObject(parent)
    , m_config(config)
{
    setObjectName(QStringLiteral("DMVuvuNFE"));
    VUVuNFe1.setObjectName(QStringLiteral("VUVuNFe1"));
    VUVuNFeDANFeRL1.setObjectName(QStringLiteral("VUVuNFeDANFeRL1"));
    VUVuNFe1.Configuracoes().WebServices().setUF(QStringLiteral("SP"));
    VUVuNFe1.Configuracoes().Arquivos().OrdenacaoPath.clear();
}

void TDMVuvuNFE::Configurar()
{
    using namespace dfe;
    const IniFile ini(ArquivoIniPrograma());
    nfe::TConfiguracoesNFe& c = VUVuNFe1.Configuracoes();
    PrepararComponenteNFe(VUVuNFe1, VUVuNFeDANFeRL1, ini);

    // Opened before the first field is read: q refers to this same query, so the conf_ values
    // below come from the company logged in at this call.
    m_config.Abrir(Sessao().Empresa);
    TQuery& q = m_config.QConf;
    c.Certificados().setNumeroSerie(q[u"conf_cert_num_serie"].AsString());

    bool ok = false;
    const int forma = LerIndiceIni(ini, QStringLiteral("DANFE"), QStringLiteral("FormaEmissao"), QStringLiteral("0"));
    // The INI counts from 0 and the converter takes a code counted from 1, as text: a missing key
    // gives 0 and so "1", an index of 2 gives "3".
    c.Geral().FormaEmissao = StrToTpEmis(ok, QString::number(forma + 1));
    if (!ok)
        throw std::runtime_error("Não foi possivel encontrar a forma de emissão selecionada.");
    c.Geral().Salvar = true;
    c.Arquivos().setPathSalvar(q[u"conf_dir_arq_xml"].AsString());
    c.Arquivos().setPathSchemas(ArquivoPastaPrograma(QStringLiteral("Schemas")));
    c.WebServices().setUF(q[u"conf_nfe_uf"].AsString());

    const int ambiente = LerIndiceIni(ini, QStringLiteral("WebService"), QStringLiteral("Ambiente"), QStringLiteral("0"));
    c.WebServices().Ambiente = StrToTpAmb(ok, QString::number(ambiente + 1));
    if (!ok)
        throw std::runtime_error("Não foi possivel encontrar o tipo de Ambiente selecionado.");

    InformarContatoEmpresaDANFE(VUVuNFeDANFeRL1);
    VUVuNFeDANFeRL1.setPathPDF(q[u"conf_dir_arq_pdf"].AsString());
    VUVuNFeDANFeRL1.Logo = q[u"conf_arq_logo"].AsString();

    const int orientacao = LerIndiceIni(ini, QStringLiteral("DANFE"), QStringLiteral("Orientacao"), QStringLiteral("0"));
    VUVuNFeDANFeRL1.setTipoDANFE(StrToTpImp(ok, QString::number(orientacao + 1)));
    if (!ok)
        throw std::runtime_error("Não foi possivel encontrar o tipo de impressão selecionado.");
}

} // namespace tavoren
