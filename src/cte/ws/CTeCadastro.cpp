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

bool TCTeConsultaCadastro::ServicoMT() const
{
    return ConfiguracoesCTe.Geral().VersaoDF != ve200 && m_uf == u"MT"_s;
}

void TCTeConsultaCadastro::InicializarServico()
{
    TCTeWebService::InicializarServico();
    // The NF-e service: its own body element, no header whatever the layout.
    ElementoCabecalho.clear();
    m_elementoCorpo = ElementoCorpo;
    ElementoCorpo = ServicoMT() ? u"consultaCadastro"_s : u"nfeDadosMsg"_s;
}

void TCTeConsultaCadastro::FinalizarServico()
{
    TCTeWebService::FinalizarServico();
    ElementoCorpo = m_elementoCorpo;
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
    if (ServicoMT())
        DadosMsg = u"<nfeDadosMsg>"_s + DadosMsg + u"</nfeDadosMsg>"_s;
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
