#include "ws/NFeInutilizacao.h"

#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeMensagens.h"
#include "dfe/DFeUtil.h"
#include "model/NFeException.h"
#include "ws/LeituraResposta.h"

#include <QDir>

namespace tavoren::nfe {

using namespace Qt::StringLiterals;
using namespace resposta;

namespace {

QString Digitos(qint64 valor, int n)
{
    return QString::number(valor).rightJustified(n, u'0', true);
}

} // namespace

bool TRetInutNFe::LerXml()
{
    if (XmlRetorno.trimmed().isEmpty())
        return false;
    try {
        const dfe::TDocumentoXML doc(XmlRetorno);
        if (doc.Elementos().empty())
            return false;
        const dfe::TNoXML raiz = doc.No(0);
        versao = dfe::TDocumentoXML::Atributo(raiz, "versao");
        dfe::TNoXML inf = dfe::TDocumentoXML::Filho(raiz, "infInut");
        if (const dfe::TNoXML ret = dfe::TDocumentoXML::Filho(raiz, "retInutNFe"))
            inf = dfe::TDocumentoXML::Filho(ret, "infInut");
        if (!inf)
            return true;
        Id = dfe::TDocumentoXML::Atributo(inf, "Id");
        tpAmb = Ambiente(Campo(inf, "tpAmb"));
        verAplic = Campo(inf, "verAplic");
        cStat = Inteiro(inf, "cStat");
        xMotivo = Campo(inf, "xMotivo");
        xJust = Campo(inf, "xJust");
        cUF = Inteiro(inf, "cUF");
        ano = Inteiro(inf, "ano");
        CNPJ = Campo(inf, "CNPJ");
        if (CNPJ.isEmpty())
            CNPJ = Campo(inf, "CPF");
        modelo = Inteiro(inf, "mod");
        serie = Inteiro(inf, "serie");
        nNFIni = Inteiro(inf, "nNFIni");
        nNFFin = Inteiro(inf, "nNFFin");
        dhRecbto = DataHora(inf, "dhRecbto");
        nProt = Campo(inf, "nProt");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString TinutNFe::GerarXML()
{
    return TNFeInutilizacao::GerarInutNFe(tpAmb, cUF, ano, CNPJ, modelo, serie, nNFIni, nNFFin, xJust, versao, ID);
}

TNFeInutilizacao::TNFeInutilizacao(TVUVuNFe& componente)
    : TNFeWebService(componente)
{
    Status = stNFeInutilizacao;
}

QString TNFeInutilizacao::GerarInutNFe(TdfeTipoAmbiente tpAmb, int cUF, int ano, const QString& cnpj, int modelo,
                                       int serie, int nNFIni, int nNFFin, const QString& xJust, const QString& versao,
                                       QString& id)
{
    const QString digitos = SomenteDigitos(cnpj);
    const bool cpf = cUF == 51 && digitos.size() == 11;
    id = u"ID"_s + Digitos(cUF, 2) + Digitos(ano, 4).right(2) + (cpf ? u"000"_s + digitos : digitos.rightJustified(14, u'0', true)) +
         Digitos(modelo, 2) + Digitos(serie, 3) + Digitos(nNFIni, 9) + Digitos(nNFFin, 9);
    if (ano > 2000)
        ano -= 2000;
    // The justification is the caller's text: escaped like every other value, so it cannot change the signed XML.
    return u"<inutNFe "_s + kAtributoNameSpaceNFe + AtributoXML(u"versao"_s, versao) + u"><infInut"_s +
           AtributoXML(u"Id"_s, id) + u'>' + ElementoXML(u"tpAmb"_s, TpAmbToStr(tpAmb)) +
           u"<xServ>INUTILIZAR</xServ>"_s + ElementoXML(u"cUF"_s, QString::number(cUF)) +
           ElementoXML(u"ano"_s, QString::number(ano)) + ElementoXML(cpf ? u"CPF"_s : u"CNPJ"_s, digitos) +
           ElementoXML(u"mod"_s, QString::number(modelo)) + ElementoXML(u"serie"_s, QString::number(serie)) +
           ElementoXML(u"nNFIni"_s, QString::number(nNFIni)) + ElementoXML(u"nNFFin"_s, QString::number(nNFFin)) +
           ElementoXML(u"xJust"_s, xJust) + u"</infInut></inutNFe>"_s;
}

void TNFeInutilizacao::Limpar()
{
    TNFeWebService::Limpar();
    Status = stNFeInutilizacao;
    TipoServico = snInutilizacao;
    ArqEnv = u"ped-inu"_s;
    ArqResp = u"inu"_s;
    verAplic.clear();
    cStat = 0;
    xMotivo.clear();
    versao.clear();
    dhRecbto = {};
    Protocolo.clear();
    XML_ProcInutNFe.clear();
    NomeArquivo.clear();
    TpAmb = ConfiguracoesNFe.WebServices().Ambiente;
    cUF = ConfiguracoesNFe.WebServices().UFCodigo();
}

void TNFeInutilizacao::DefinirURL()
{
    bool ok = false;
    const TdfeModeloDF modelo = StrToModeloDF(ok, QString::number(Modelo));
    if (!ok || (Modelo != 55 && Modelo != 65))
        throw EVUVuNFeException(u"Modelo Inválido: "_s + QString::number(Modelo));
    double versaoServico = VersaoDFToDbl(ConfiguracoesNFe.Geral().VersaoDF);
    VUVuNFe.LerServicoDeParams(ModeloDFToPrefixo(modelo), ConfiguracoesNFe.WebServices().UF(), TipoServico,
                               versaoServico, URL, Servico, SoapAction);
    VersaoServico = VUVuNFe.FormatarVersao(versaoServico);
}

void TNFeInutilizacao::DefinirServicoEAction()
{
    if (Servico.isEmpty())
        Servico = GetUrlWsdl() + u"NFeInutilizacao4"_s;
    if (SoapAction.isEmpty())
        SoapAction = Servico + u"/nfeInutilizacaoNF"_s;
}

void TNFeInutilizacao::DefinirDadosMsg()
{
    const QString texto = GerarInutNFe(ConfiguracoesNFe.WebServices().Ambiente,
                                       ConfiguracoesNFe.WebServices().UFCodigo(), Ano, CNPJ, Modelo, Serie,
                                       NumeroInicial, NumeroFinal, Justificativa, VersaoServico, ID);
    try {
        DadosMsg = SemDeclaracao(VUVuNFe.SSL.Assinar(texto, u"inutNFe"_s, u"infInut"_s));
    } catch (const std::exception& erro) {
        GerarErro(u"Falha ao assinar Inutilização Nota Fiscal Eletrônica \n"_s + QString::fromUtf8(erro.what()));
    }
}

bool TNFeInutilizacao::TratarResposta()
{
    RetWS = ConteudoDe(RetornoWS, {"nfeInutilizacaoNF2Result", "nfeInutilizacaoNFResult", "nfeResultMsg"});
    VerificarRetornoVazio();
    TRetInutNFe r;
    r.XmlRetorno = RetWS;
    if (!r.LerXml())
        return false;
    versao = r.versao;
    TpAmb = r.tpAmb;
    verAplic = r.verAplic;
    cStat = r.cStat;
    xMotivo = r.xMotivo;
    cUF = r.cUF;
    dhRecbto = r.dhRecbto;
    Protocolo = r.nProt;
    Msg = xMotivo;
    if (cStat == 102 || cStat == 563) {
        XML_ProcInutNFe = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><ProcInutNFe "_s + kAtributoNameSpaceNFe +
                          AtributoXML(u"versao"_s, VersaoServico) + u'>' + DadosMsg + RetWS + u"</ProcInutNFe>"_s;
        const QString pasta = GerarPathInu();
        const QString nome = GerarPrefixoArquivo() + u"-procInutNFe.xml"_s;
        NomeArquivo = QDir(pasta).filePath(nome);
        if (ConfiguracoesNFe.Arquivos().Salvar)
            VUVuNFe.Gravar(nome, XML_ProcInutNFe, pasta, true);
    }
    return cStat == 102;
}

QString TNFeInutilizacao::GerarPathInu()
{
    return ConfiguracoesNFe.Arquivos().GetPathInu(
        ConfiguracoesNFe.Arquivos().SepararPorCNPJ ? SomenteDigitos(CNPJ) : QString());
}

QString TNFeInutilizacao::GerarPrefixoArquivo()
{
    return SomenteDigitos(ID);
}

QString TNFeInutilizacao::GerarMsgLog()
{
    return u"Versão Layout: %1 \r\nAmbiente: %2 \r\nVersão Aplicativo: %3 \r\nStatus Código: %4 \r\nStatus Descrição: "
           u"%5 \r\nUF: %6 \r\nRecebimento: %7 \r\n"_s
        .arg(versao, TpAmbToStr(TpAmb), verAplic, QString::number(cStat), xMotivo, CUFToUF(cUF), DataBR(dhRecbto));
}

} // namespace tavoren::nfe
