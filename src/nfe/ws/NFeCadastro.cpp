#include "ws/NFeCadastro.h"

#include "dfe/DFeAuxiliar.h"
#include "ws/LeituraResposta.h"

#include <QDir>
#include <QFile>

namespace tavoren::nfe {

using namespace Qt::StringLiterals;
using namespace resposta;

// ---- registry ---------------------------------------------------------------------------------------------------

TNFeConsultaCadastro::TNFeConsultaCadastro(TVUVuNFe& componente)
    : TNFeWebService(componente)
{
    Status = stNFeCadastro;
}

void TNFeConsultaCadastro::Limpar()
{
    TNFeWebService::Limpar();
    Status = stNFeCadastro;
    TipoServico = snConsultaCadastro;
    ArqEnv = u"ped-cad"_s;
    ArqResp = u"cad"_s;
    verAplic.clear();
    cStat = 0;
    xMotivo.clear();
    versao.clear();
    DhCons = {};
    cUF = ConfiguracoesNFe.WebServices().UFCodigo();
    RetConsCad = {};
}

void TNFeConsultaCadastro::InicializarServico()
{
    TNFeWebService::InicializarServico();
    m_elementoCorpo = ElementoCorpo;
    if (ConfiguracoesNFe.Geral().VersaoDF == ve400 && UF.toUpper() == u"MT"_s)
        ElementoCorpo = u"consultaCadastro"_s;
}

void TNFeConsultaCadastro::FinalizarServico()
{
    TNFeWebService::FinalizarServico();
    ElementoCorpo = m_elementoCorpo;
}

void TNFeConsultaCadastro::DefinirURL()
{
    if (UF.trimmed().isEmpty())
        UF = ConfiguracoesNFe.WebServices().UF();
    double versaoServico = VersaoDFToDbl(ConfiguracoesNFe.Geral().VersaoDF);
    VUVuNFe.LerServicoDeParams(VUVuNFe.GetNomeModeloDFe(), UF.toUpper(), TipoServico, versaoServico, URL, Servico,
                               SoapAction);
    VersaoServico = VUVuNFe.FormatarVersao(versaoServico);
}

void TNFeConsultaCadastro::DefinirServicoEAction()
{
    if (Servico.isEmpty())
        Servico = GetUrlWsdl() + u"CadConsultaCadastro4"_s;
    if (SoapAction.isEmpty())
        SoapAction = Servico + u"/consultaCadastro"_s;
}

void TNFeConsultaCadastro::DefinirDadosMsg()
{
    dfe::TConsCad cons;
    cons.UF = UF.toUpper();
    cons.IE = IE;
    cons.CNPJ = CNPJ;
    cons.CPF = CPF;
    cons.Versao = VersaoServico;
    DadosMsg = cons.GerarXML();
    if (ConfiguracoesNFe.Geral().VersaoDF == ve400 && UF.toUpper() == u"MT"_s)
        DadosMsg = u"<nfeDadosMsg>"_s + DadosMsg + u"</nfeDadosMsg>"_s;
}

QString TNFeConsultaCadastro::GerarUFSoap()
{
    int codigo = 11;
    while (codigo <= 53 && CUFToUF(codigo) != UF.toUpper())
        ++codigo;
    return u"<cUF>"_s + QString::number(codigo <= 53 ? codigo : 0) + u"</cUF>"_s;
}

bool TNFeConsultaCadastro::TratarResposta()
{
    RetWS = ConteudoDe(RetornoWS,
                       {"consultaCadastroResult", "consultaCadastro2Result", "nfeResultMsg", "consultaCadastro4Result"});
    VerificarRetornoVazio();
    RetConsCad.XmlRetorno = RetWS;
    RetConsCad.LerXml();
    versao = RetConsCad.versao;
    verAplic = RetConsCad.verAplic;
    cStat = RetConsCad.cStat;
    xMotivo = RetConsCad.xMotivo;
    Msg = xMotivo;
    DhCons = RetConsCad.dhCons;
    cUF = RetConsCad.cUF;
    return cStat == 111 || cStat == 112;
}

QString TNFeConsultaCadastro::GerarMsgLog()
{
    return u"Versão Layout: %1 \r\nVersão Aplicativo: %2 \r\nStatus Código: %3 \r\nStatus Descrição: %4 \r\nUF: %5 "
           u"\r\nConsulta: %6 \r\n"_s
        .arg(versao, verAplic, QString::number(cStat), xMotivo, CUFToUF(cUF), DataBR(DhCons));
}

// ---- CSC --------------------------------------------------------------------------------------------------------

TAdministrarCSCNFCe::TAdministrarCSCNFCe(TVUVuNFe& componente)
    : TNFeWebService(componente)
{
    Status = stNFeAdmCSC;
}

void TAdministrarCSCNFCe::Limpar()
{
    TNFeWebService::Limpar();
    Status = stNFeAdmCSC;
    TipoServico = snAdministrarCSCNFCe;
    ArqEnv = u"ped-csc"_s;
    ArqResp = u"csc"_s;
    ArquivosSomenteDono = true;
    versao.clear();
    cStat = 0;
    xMotivo.clear();
    dadosCsc.clear();
    m_prefixo = QDateTime::currentDateTime().toString(u"yyyyMMddHHmmss"_s);
}

void TAdministrarCSCNFCe::InicializarServico()
{
    TNFeWebService::InicializarServico();
    ElementoCabecalho = u"nfeCabecMsg"_s;
}

void TAdministrarCSCNFCe::DefinirServicoEAction()
{
    Servico = GetUrlWsdl() + u"CscNFCe"_s;
    SoapAction = Servico + u"/admCscNFCe"_s;
}

void TAdministrarCSCNFCe::DefinirDadosMsg()
{
    QString dados;
    if (indOp == ioRevogaCSC)
        dados = u"<dadosCsc>"_s + ElementoXML(u"idCsc"_s, QString::number(idCsc).rightJustified(6, u'0')) +
                ElementoXML(u"codigoCsc"_s, codigoCsc) + u"</dadosCsc>"_s;
    DadosMsg = u"<admCscNFCe "_s + kAtributoNameSpaceNFe + AtributoXML(u"versao"_s, VersaoServico) + u'>' +
               ElementoXML(u"tpAmb"_s, TpAmbToStr(ConfiguracoesNFe.WebServices().Ambiente)) +
               ElementoXML(u"indOp"_s, IndOpToStr(indOp)) + ElementoXML(u"raizCNPJ"_s, RaizCNPJ) + dados +
               u"</admCscNFCe>"_s;
}

bool TAdministrarCSCNFCe::TratarResposta()
{
    RetWS = ConteudoDe(RetornoWS, {"admCscNFCeResult", "nfeResultMsg"});
    VerificarRetornoVazio();
    const dfe::TDocumentoXML doc(RetWS);
    if (doc.Elementos().empty())
        return false;
    const dfe::TNoXML raiz = doc.No(0);
    versao = dfe::TDocumentoXML::Atributo(raiz, "versao");
    TpAmb = Ambiente(Campo(raiz, "tpAmb"));
    cStat = Inteiro(raiz, "cStat");
    xMotivo = Campo(raiz, "xMotivo");
    Msg = xMotivo;
    for (dfe::TNoXML filho = raiz.PrimeiroFilho(); filho; filho = filho.Proximo())
        if (dfe::TDocumentoXML::NomeIgual(filho, "dadosCsc"))
            dadosCsc << TRetDadosCsc{Inteiro(filho, "idCsc"), Campo(filho, "codigoCsc")};
    return cStat >= 150 && cStat <= 153;
}

QString TAdministrarCSCNFCe::GerarPrefixoArquivo()
{
    return m_prefixo;
}

QString TAdministrarCSCNFCe::GerarMsgLog()
{
    return u"Versão Layout: %1 \r\nAmbiente: %2 \r\nStatus Código: %3 \r\nStatus Descrição: %4 \r\n"_s.arg(
        versao, TpAmbToStr(TpAmb), QString::number(cStat), xMotivo);
}

} // namespace tavoren::nfe
