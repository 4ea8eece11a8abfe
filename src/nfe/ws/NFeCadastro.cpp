/*
 * Supplies the steps of two separate web service requests: clearing, choosing the address and
 * action, building the body and reading the answer. The registry query settles its state in
 * DefinirURL as m_uf, which the cUF of the header and the Mato Grosso test read later, so the URL
 * step has to come before them. The security code request builds its body from indOp and gathers
 * the returned codes in dadosCsc.
 */
#include "NFeCadastro.h"

#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeResposta.h"

#include <QDir>
#include <QFile>

namespace tavoren::nfe {

using namespace Qt::StringLiterals;
using namespace dfe::resposta;

// ---- registry ---------------------------------------------------------------------------------------------------

TNFeConsultaCadastro::TNFeConsultaCadastro(TVUVuNFe& componente)
    : TConsultaCadastroDFe(componente, {stNFeCadastro, snConsultaCadastro, u"ped-cad"_s, u"cad"_s})
{
}

void TNFeConsultaCadastro::Limpar()
{
    TConsultaCadastroDFe::Limpar();
    DhCons = {};
}

bool TNFeConsultaCadastro::ServicoMT() const
{
    // m_uf is already in upper case, so a UF given as "mt" matches too.
    return ConfiguracoesNFe.Geral().VersaoDF == ve400 && m_uf == u"MT"_s;
}

void TNFeConsultaCadastro::DefinirURL()
{
    // A blank UF takes the configured state, and the choice is written back to UF itself.
    if (UF.trimmed().isEmpty())
        UF = ConfiguracoesNFe.WebServices().UF();
    m_uf = UF.toUpper();
    LerServico(VUVuNFe.GetNomeModeloDFe(), m_uf);
}

void TNFeConsultaCadastro::DefinirServicoEAction()
{
    ServicoPadrao(u"CadConsultaCadastro4", u"/consultaCadastro");
}

QString TNFeConsultaCadastro::GerarUFSoap()
{
    return u"<cUF>"_s + QString::number(UFToCUF(m_uf)) + u"</cUF>"_s;
}

bool TNFeConsultaCadastro::TratarResposta()
{
    LerRetWS({"consultaCadastroResult", "consultaCadastro2Result", "nfeResultMsg", "consultaCadastro4Result"});
    const bool encontrado = LerCadastro();
    // The consultation time is copied whether or not a registration was found.
    DhCons = RetConsCad.dhCons;
    return encontrado;
}

// ---- CSC --------------------------------------------------------------------------------------------------------

TAdministrarCSCNFCe::TAdministrarCSCNFCe(TVUVuNFe& componente)
    : TNFeWebService(componente, {stNFeAdmCSC, snAdministrarCSCNFCe, u"ped-csc"_s, u"csc"_s})
{
}

void TAdministrarCSCNFCe::Limpar()
{
    TNFeWebService::Limpar();
    ArquivosSomenteDono = true;
    dadosCsc.clear();
    // Taken once and kept, because GerarPrefixoArquivo may be asked again seconds later, when the
    // answer arrives, and must still give the request's stamp.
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
    // Only a revocation names a code; for the other operations dados stays empty and the element
    // is left out. The id is padded to six digits, so 1 goes as 000001.
    if (indOp == ioRevogaCSC)
        dados = u"<dadosCsc>"_s + ElementoXML(u"idCsc"_s, QString::number(idCsc).rightJustified(6, u'0')) +
                ElementoXML(u"codigoCsc"_s, codigoCsc) + u"</dadosCsc>"_s;
    DadosMsg = AberturaNFe(u"admCscNFCe", VersaoServico) + ElementoXML(u"tpAmb"_s, TpAmbToStr(ConfiguracoesNFe.WebServices().Ambiente)) +
               ElementoXML(u"indOp"_s, IndOpToStr(indOp)) + ElementoXML(u"raizCNPJ"_s, RaizCNPJ) + dados +
               u"</admCscNFCe>"_s;
}

bool TAdministrarCSCNFCe::TratarResposta()
{
    LerRetWS({"admCscNFCeResult", "nfeResultMsg"});
    const dfe::TDocumentoXML doc(RetWS);
    if (doc.Elementos().empty())
        return false;
    const dfe::TNoXML raiz = doc.No(0);
    CopiarCabecalho(Cabecalho(raiz));
    for (dfe::TNoXML filho = raiz.PrimeiroFilho(); filho; filho = filho.Proximo())
        if (dfe::TDocumentoXML::NomeIgual(filho, "dadosCsc"))
            dadosCsc << TRetDadosCsc{Inteiro(filho, "idCsc"), Campo(filho, "codigoCsc")};
    // Statuses 150 to 153 count as success, both ends included; 149 or 154 gives false, though the
    // header and codes read so far are kept.
    return cStat >= 150 && cStat <= 153;
}

QString TAdministrarCSCNFCe::GerarPrefixoArquivo()
{
    return m_prefixo;
}

QString TAdministrarCSCNFCe::GerarMsgLog()
{
    return LinhasLog({{u"Versão Layout", versao},
                      {u"Ambiente", TpAmbToStr(TpAmb)},
                      {u"Status Código", QString::number(cStat)},
                      {u"Status Descrição", xMotivo}});
}

} // namespace tavoren::nfe
