/*
 * Builds and signs the request that disables a range of note numbers, reads the authority's answer
 * and files both together. The run composes the text and its Id in GerarInutNFe, signs it into
 * DadosMsg, and TratarResposta parses the reply through TRetInutNFe. Protocolo, dhRecbto and the
 * processed document stay on the request until Limpar empties them. TinutNFe produces the same
 * unsigned text from its own fields, so both paths share one composer.
 */
#include "NFeInutilizacao.h"

#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeMensagens.h"
#include "dfe/DFeResposta.h"
#include "dfe/DFeUtil.h"
#include "nfe/model/NFeException.h"

#include <QDir>

namespace tavoren::nfe {

using namespace Qt::StringLiterals;
using namespace dfe::resposta;

namespace {

// Gives exactly n characters: short values are padded with zeros on the left, longer ones lose
// their last characters. Digitos(7, 3) gives 007, and Digitos(1234, 3) gives 123.
QString Digitos(qint64 valor, int n)
{
    return QString::number(valor).rightJustified(n, u'0', true);
}

} // namespace

// Accepts two shapes: a bare answer with infInut directly under the root, or a processed document
// where it sits inside retInutNFe. The second lookup replaces the first whenever retInutNFe is
// present.
bool TRetInutNFe::LerXml()
{
    return LerRaiz(XmlRetorno, [&](const dfe::TDocumentoXML&, dfe::TNoXML raiz) {
        versao = dfe::TDocumentoXML::Atributo(raiz, "versao");
        dfe::TNoXML inf = dfe::TDocumentoXML::Filho(raiz, "infInut");
        if (const dfe::TNoXML ret = dfe::TDocumentoXML::Filho(raiz, "retInutNFe"))
            inf = dfe::TDocumentoXML::Filho(ret, "infInut");
        if (!inf)
            return true;
        Id = dfe::TDocumentoXML::Atributo(inf, "Id");
        LerCabecalho(*this, inf);
        xJust = Campo(inf, "xJust");
        // The answer of a processed disablement carries no justification; the request beside it does.
        if (const dfe::TNoXML pedido = dfe::TDocumentoXML::Filho(raiz, "inutNFe"); pedido && xJust.isEmpty())
            xJust = Campo(dfe::TDocumentoXML::Filho(pedido, "infInut"), "xJust");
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
    });
}

QString TinutNFe::GerarXML()
{
    return TNFeInutilizacao::GerarInutNFe(tpAmb, cUF, ano, CNPJ, modelo, serie, nNFIni, nNFFin, xJust, versao, ID);
}

TNFeInutilizacao::TNFeInutilizacao(TVUVuNFe& componente)
    : TInutilizacaoDFeFrame(componente, {stNFeInutilizacao, snInutilizacao, u"ped-inu"_s, u"inu"_s})
{
    Modelo = 55;
}

// Writes the Id into the caller's id as well as into the text. State 35, year 2024, model 55,
// series 1 and numbers 10 to 12 give ID, 35, 24, the 14-digit CNPJ, 55, 001, 000000010 and
// 000000012.
QString TNFeInutilizacao::GerarInutNFe(TdfeTipoAmbiente tpAmb, int cUF, int ano, const QString& cnpj, int modelo,
                                       int serie, int nNFIni, int nNFFin, const QString& xJust, const QString& versao,
                                       QString& id)
{
    const QString digitos = SomenteDigitos(cnpj);
    // An 11-digit CPF counts only for state 51. In the Id it gets 000 in front, which keeps the 14
    // positions a CNPJ takes; in the message it goes without them, under the CPF tag.
    const bool cpf = cUF == 51 && digitos.size() == 11;
    id = u"ID"_s + Digitos(cUF, 2) + Digitos(ano, 4).right(2) + (cpf ? u"000"_s + digitos : digitos.rightJustified(14, u'0', true)) +
         Digitos(modelo, 2) + Digitos(serie, 3) + Digitos(nNFIni, 9) + Digitos(nNFFin, 9);
    // The message carries the short year, so 2024 becomes 24; a year already given as 24 stays as
    // it is. The Id above took its own last two digits.
    if (ano > 2000)
        ano -= 2000;
    // The justification is the caller's text: escaped like every other value, so it cannot change the signed XML.
    return AberturaNFe(u"inutNFe", versao) + u"<infInut"_s +
           AtributoXML(u"Id"_s, id) + u'>' + ElementoXML(u"tpAmb"_s, TpAmbToStr(tpAmb)) +
           u"<xServ>INUTILIZAR</xServ>"_s + ElementoXML(u"cUF"_s, QString::number(cUF)) +
           ElementoXML(u"ano"_s, QString::number(ano)) + ElementoXML(cpf ? u"CPF"_s : u"CNPJ"_s, digitos) +
           ElementoXML(u"mod"_s, QString::number(modelo)) + ElementoXML(u"serie"_s, QString::number(serie)) +
           ElementoXML(u"nNFIni"_s, QString::number(nNFIni)) + ElementoXML(u"nNFFin"_s, QString::number(nNFFin)) +
           ElementoXML(u"xJust"_s, xJust) + u"</infInut></inutNFe>"_s;
}

void TNFeInutilizacao::Limpar()
{
    TInutilizacaoDFeFrame::Limpar();
    dhRecbto = {};
    Protocolo.clear();
    XML_ProcInutNFe.clear();
    NomeArquivo.clear();
}

void TNFeInutilizacao::DefinirURL()
{
    bool ok = false;
    const TdfeModeloDF modelo = StrToModeloDF(ok, QString::number(Modelo));
    if (!ok || (Modelo != 55 && Modelo != 65))
        throw EVUVuNFeException(u"Modelo Inválido: "_s + QString::number(Modelo));
    LerServico(ModeloDFToPrefixo(modelo), ConfiguracoesNFe.WebServices().UF());
}

void TNFeInutilizacao::DefinirServicoEAction()
{
    ServicoPadrao(u"NFeInutilizacao4", u"/nfeInutilizacaoNF");
}

void TNFeInutilizacao::DefinirDadosMsg()
{
    // ID is filled here by reference, before the signing.
    const QString texto = GerarInutNFe(ConfiguracoesNFe.WebServices().Ambiente,
                                       ConfiguracoesNFe.WebServices().UFCodigo(), Ano, CNPJ, Modelo, Serie,
                                       NumeroInicial, NumeroFinal, Justificativa, VersaoServico, ID);
    DadosMsg = Assinado(texto, u"inutNFe"_s, u"infInut"_s, u"Falha ao assinar Inutilização Nota Fiscal Eletrônica "_s);
}

bool TNFeInutilizacao::TratarResposta()
{
    LerRetWS({"nfeInutilizacaoNF2Result", "nfeInutilizacaoNFResult", "nfeResultMsg"});
    TRetInutNFe r;
    r.XmlRetorno = RetWS;
    if (!r.LerXml())
        return false;
    CopiarCabecalho(r);
    dhRecbto = r.dhRecbto;
    Protocolo = r.nProt;
    // Both codes build the processed document and may save it, but only 102 makes the run a
    // success.
    if (cStat == 102 || cStat == 563) {
        // The signed request goes first and the answer after it, side by side under one root,
        // which is the shape LerXml reads back.
        XML_ProcInutNFe = ProcessadoNFe(u"ProcInutNFe", VersaoServico, DadosMsg + RetWS);
        const QString pasta = GerarPathInu();
        const QString nome = GerarPrefixoArquivo() + u"-procInutNFe.xml"_s;
        // Set even when saving is switched off, so a name here does not prove that the file
        // exists.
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

} // namespace tavoren::nfe
