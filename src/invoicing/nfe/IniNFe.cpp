/*
 * Prepares an NF-e component and its DANFE printer from the INI file, from fixed choices and from
 * the company's party row. The fixed choices come after the INI is read, so they win over it.
 */
#include "IniNFe.h"

#include "framework/data/ConversionError.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/PastaPrograma.h"
#include "framework/data/Sessao.h"

#include "nfe/danfe/layouts/NFeDANFeRL.h"
#include "nfe/ws/VUVuNFe.h"
#include "platform/IniFile.h"


namespace tavoren {

// The text is trimmed before conversion: " 2 " gives 2, while "1x" or a key present with blank
// text raises the error.
int LerIndiceIni(const IniFile& ini, const QString& secao, const QString& chave, const QString& padrao)
{
    const QString texto = ini.readString(secao, chave, padrao);
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    return valor;
}

void PrepararComponenteNFe(nfe::TVUVuNFe& componente, nfe::TVUVuNFeDANFeRL& danfe, const IniFile& ini)
{
    using namespace nfe;
    TConfiguracoesNFe& c = componente.Configuracoes();
    // Must come first: the lines below replace whatever the INI set for the same properties.
    c.LerIni(ini);
    c.Geral().setFormatoAlerta(QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%."));
    c.Geral().ValidarDigest = false;
    c.WebServices().AguardarConsultaRet = 0;
    c.WebServices().QuebradeLinha = QStringLiteral("|");
    c.RespTec().IdCSRT = 0;
    // The component receives the printer's address, so the printer must live as long as the
    // component may print.
    componente.setDANFE(&danfe);
    danfe.MargemInferior = danfe.MargemSuperior = danfe.MargemEsquerda = danfe.MargemDireita = 0.7;
    danfe.ExpandeLogoMarcaConfig = {};
    danfe.ExpandeLogoMarcaConfig.Dimensionar = false;
    danfe.ExpandeLogoMarcaConfig.Esticar = true;
    danfe.CasasDecimais.Formato = dfe::tdetInteger;
    danfe.CasasDecimais.setqCom(2);
    danfe.CasasDecimais.setvUnCom(2);
    danfe.CasasDecimais.setAliquota(2);
    danfe.CasasDecimais.MaskqCom = QStringLiteral(",0.00");
    danfe.CasasDecimais.MaskvUnCom = QStringLiteral(",0.00");
    danfe.ExibeCampoFatura = false;
    danfe.Sistema = QStringLiteral("Tavoren");
    danfe.MostraPreview = false;
}

void InformarContatoEmpresaDANFE(nfe::TVUVuNFeDANFeRL& danfe)
{
    const QVariantList par =
        AbrirConsultaValor(QStringLiteral("select parwww,paremail from par where parcod =:0"), Sessao().Empresa).toList();
    // With no party row the list is empty, and value() then yields empty text instead of failing.
    danfe.Site = par.value(0).toString();
    danfe.Email = par.value(1).toString();
}

} // namespace tavoren
