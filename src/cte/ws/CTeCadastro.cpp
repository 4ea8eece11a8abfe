#include "CTeCadastro.h"

#include "dfe/DFeResposta.h"
#include "dfe/DFeUtil.h"

namespace tavoren::cte {

using namespace Qt::StringLiterals;
using namespace dfe::resposta;

TCTeConsultaCadastro::TCTeConsultaCadastro(TVUVuCTe& componente)
    : TCTeWebService(componente, {stCTeCadastro, layConsultaCadastro, u"ped-cad"_s, u"cad"_s})
{
}

void TCTeConsultaCadastro::Limpar()
{
    TCTeWebService::Limpar();
    dhCons = {};
    RetConsCad = {};
}

void TCTeConsultaCadastro::DefinirURL()
{
    m_uf = UF.trimmed().isEmpty() ? ConfiguracoesCTe.WebServices().UF() : UF.trimmed().toUpper();
    cUF = UFToCUF(m_uf);
    VersaoServico.clear();
    URL.clear();
    Servico.clear();
    SoapAction.clear();
    double versao = VersaoCTeToDbl(ConfiguracoesCTe.Geral().VersaoDF);
    VUVuCTe.LerDadosServico(VUVuCTe.GetNomeModeloDFe(), m_uf, ConfiguracoesCTe.WebServices().Ambiente,
                            LayOutToServico(Layout), versao, URL, Servico, SoapAction);
    VersaoServico = VUVuCTe.FormatarVersao(versao);
}

void TCTeConsultaCadastro::DefinirServicoEAction()
{
    const QString raiz = dfe::kNameSpaceNFe;
    if (ConfiguracoesCTe.Geral().VersaoDF == ve200) {
        Servico = raiz + u"/wsdl/CadConsultaCadastro2"_s;
        SoapAction = Servico;
        return;
    }
    if (Servico.isEmpty())
        Servico = raiz + u"/wsdl/CadConsultaCadastro4"_s;
    if (SoapAction.isEmpty())
        SoapAction = Servico + u"/consultaCadastro"_s;
}

void TCTeConsultaCadastro::DefinirDadosMsg()
{
    dfe::TConsCad cons;
    cons.UF = m_uf;
    cons.IE = IE;
    cons.CNPJ = CNPJ;
    cons.CPF = CPF;
    cons.Versao = VersaoServico;
    DadosMsg = cons.GerarXML();
    if (ConfiguracoesCTe.Geral().VersaoDF != ve200 && m_uf == u"MT"_s)
        DadosMsg = u"<nfeDadosMsg>"_s + DadosMsg + u"</nfeDadosMsg>"_s;
}

void TCTeConsultaCadastro::DefinirEnvelopeSoap()
{
    EnvelopeSoap = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope "
                   u"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                   u"xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                   u"xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body><nfeDadosMsg"_s +
                   AtributoXML(u"xmlns"_s, Servico) + u'>' + DadosMsg + u"</nfeDadosMsg></soap12:Body></soap12:Envelope>"_s;
}

bool TCTeConsultaCadastro::TratarResposta()
{
    LerRetWS({"consultaCadastro2Result", "nfeResultMsg", "consultaCadastro4Result"});
    RetConsCad.XmlRetorno = RetWS;
    RetConsCad.LerXml();
    versao = RetConsCad.versao;
    verAplic = RetConsCad.verAplic;
    cStat = RetConsCad.cStat;
    xMotivo = RetConsCad.xMotivo;
    Msg = xMotivo;
    dhCons = RetConsCad.dhCons;
    cUF = RetConsCad.cUF;
    return cStat == 111 || cStat == 112;
}

QString TCTeConsultaCadastro::GerarMsgLog()
{
    return LinhasLog({{u"Versão Layout", versao},
                      {u"Versão Aplicativo", verAplic},
                      {u"Status Código", QString::number(cStat)},
                      {u"Status Descrição", xMotivo},
                      {u"UF", CUFToUF(cUF)},
                      {u"Consulta", DataBR(dhCons)}});
}

} // namespace tavoren::cte
