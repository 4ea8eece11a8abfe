/*
 * Writes, signs and sends the request that disables a range of numbers, then reads the answer and
 * builds the processed document. TinutCTe turns plain fields into XML, TRetInutCTe does the
 * reverse for the answer, and TCTeInutilizacao moves data between them and the service frame.
 * DefinirURL has to come before DefinirDadosMsg, which writes the service version into the
 * request; the signed DadosMsg must then stay untouched until TratarResposta embeds it.
 */
#include "CTeInutilizacao.h"

#include "cte/model/CTeException.h"
#include "cte/model/ProcCTe.h"
#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeResposta.h"
#include "dfe/DFeUtil.h"

#include <QRegularExpression>

namespace tavoren::cte {

using namespace Qt::StringLiterals;
using namespace dfe::resposta;

// ---- the request --------------------------------------------------------------------------------------------------

bool TinutCTe::GerarXML()
{
    TGerador& g = Gerador;
    // The result is judged by an empty alert list, so alerts and text of an earlier call have to
    // go first.
    g.ListaDeAlertas.clear();
    g.ArquivoFormatoXML.clear();
    const QString cnpj = SomenteDigitos(CNPJ);
    const auto zeros = [](int v, int n) { return QString::number(v).rightJustified(n, u'0'); };
    // Padding never truncates. State 35, a 14-digit CNPJ, model 57, series 1 and numbers 10 to 12
    // give "ID35", the CNPJ, "57", "001", "000000010" and "000000012": 2+2+14+2+3+9+9 = 41
    // characters. With an empty CNPJ only 27 remain and the length alert below is raised.
    ID = u"ID"_s + zeros(cUF, 2) + cnpj + zeros(modelo, 2) + zeros(serie, 3) + zeros(nCTIni, 9) + zeros(nCTFin, 9);
    g.GerarGrupo(u"inutCTe"_s + AtributoXML(u"xmlns"_s, kNameSpaceCTe) + AtributoXML(u"versao"_s, versao));
    g.GerarGrupo(u"infInut"_s + AtributoXML(u"Id"_s, ID));
    if (ID.size() < 39)
        g.AdicionarAlerta(u"DP04"_v, u"ID"_v, u"ID"_v, u"ID de inutilização inválido"_s);
    g.GerarCampo<fcTexto, u"tpAmb", 1, 1>(u"DP05"_v, 1, TpAmbToStr(tpAmb), u"Identificação do Ambiente"_v);
    g.GerarCampo<fcTexto, u"xServ", 10, 10>(u"DP06"_v, 1, u"INUTILIZAR"_s);
    g.GerarCampo<fcInteiro, u"cUF", 2, 2>(u"DP07"_v, 1, cUF, u"Código IBGE da UF"_v);
    if (!ValidarCodigoUF(cUF))
        g.AdicionarAlerta(u"DP07"_v, u"cUF"_v, u"Código IBGE da UF"_v, u"Conteúdo inválido"_s);
    // The field takes two digits: 2024 is written as 24, and 24 stays 24.
    g.GerarCampo<fcInteiro, u"ano", 2, 2>(u"DP08"_v, 1, ano > 2000 ? ano - 2000 : ano, u"Ano"_v);
    g.GerarCampo<fcDigitos, u"CNPJ", 14, 14>(u"DP09"_v, 1, cnpj, u"CNPJ(MF)"_v);
    if (!ValidarCNPJ(cnpj))
        g.AdicionarAlerta(u"DP09"_v, u"CNPJ"_v, u"CNPJ(MF)"_v, u"Conteúdo inválido"_s);
    g.GerarCampo<fcInteiro, u"mod", 2, 2>(u"DP10"_v, 1, modelo, u"Modelo do Documento Fiscal"_v);
    g.GerarCampo<fcInteiro, u"serie", 1, 3>(u"DP11"_v, 1, serie, u"Série do Documento Fiscal"_v);
    g.GerarCampo<fcInteiro, u"nCTIni", 1, 9>(u"DP12"_v, 1, nCTIni, u"Numero inicial"_v);
    g.GerarCampo<fcInteiro, u"nCTFin", 1, 9>(u"DP13"_v, 1, nCTFin, u"Numero final"_v);
    // Equal numbers are accepted and disable a single number.
    if (nCTFin < nCTIni)
        g.AdicionarAlerta(u"DP13"_v, u"nCTFin"_v, u"Numero final"_v, u"O numero final não pode ser menor que o inicial"_s);
    // Line breaks become ";" and runs of spaces one; accents go and the special characters are escaped.
    static const QRegularExpression kQuebras(u"\r\n|\r|\n"_s);
    static const QRegularExpression kEspacos(u" {2,}"_s);
    // The break pattern tries the pair CR LF before either alone, so a Windows line break yields
    // one ";" and not two. The length limits of the field are given this cleaned text: "a", CR LF,
    // "b", three spaces, "c" becomes "a;b c".
    const QString justificativa = QString(xJust).replace(kQuebras, u";"_s).replace(kEspacos, u" "_s).trimmed();
    g.GerarCampo<fcTexto, u"xJust", 15, 255>(u"CP14"_v, 1, justificativa, u"Justificativa"_v);
    g.GerarGrupo(u"/infInut"_s);
    g.GerarGrupo(u"/inutCTe"_s);
    // Alerts never cut the writing short: the XML is complete even when the result is false.
    return g.ListaDeAlertas.isEmpty();
}

// ---- the answer ---------------------------------------------------------------------------------------------------

bool TRetInutCTe::LerXml()
{
    try {
        TLeitor& l = Leitor;
        // Id comes from the request's element, when the answer repeats it; otherwise it stays
        // empty.
        if (!l.ExtrairGrupo(1, u"inutCTe"_s).isEmpty())
            Id = l.LerAtributo(u"Id"_s);
        // The second search runs only if the first finds nothing, which keeps the reader on
        // retInutCTe whenever that group exists.
        if (l.ExtrairGrupo(1, u"retInutCTe"_s).isEmpty() && l.ExtrairGrupo(1, u"infInut"_s).isEmpty())
            return false;
        versao = l.LerAtributo(u"versao"_s, u"retInutCTe"_s);
        tpAmb = Ambiente(l.LerCampo(fcTexto, u"tpAmb"_s).toString());
        verAplic = l.LerCampo(fcTexto, u"verAplic"_s).toString();
        cStat = l.LerCampo(fcInteiro, u"cStat"_s).toInt();
        xMotivo = l.LerCampo(fcTexto, u"xMotivo"_s).toString();
        cUF = l.LerCampo(fcInteiro, u"cUF"_s).toInt();
        // For any other status, 682 included, the range, receipt time and protocol keep their
        // defaults, and TratarResposta then copies an empty protocol.
        if (cStat == 102) {
            ano = l.LerCampo(fcInteiro, u"ano"_s).toInt();
            CNPJ = l.LerCampo(fcTexto, u"CNPJ"_s).toString();
            modelo = l.LerCampo(fcInteiro, u"mod"_s).toInt();
            serie = l.LerCampo(fcInteiro, u"serie"_s).toInt();
            nCTIni = l.LerCampo(fcInteiro, u"nCTIni"_s).toInt();
            nCTFin = l.LerCampo(fcInteiro, u"nCTFin"_s).toInt();
            dhRecbto = l.LerCampo(fcDataHora, u"dhRecbto"_s).toDateTime();
            nProt = l.LerCampo(fcTexto, u"nProt"_s).toString();
        }
        if (!l.ExtrairGrupo(1, u"infInut"_s).isEmpty())
            xJust = l.LerCampo(fcTexto, u"xJust"_s).toString();
        return true;
    } catch (const std::exception&) {
        // Fields read before the exception keep their values. TratarResposta does not look at this
        // result; it decides by cStat, which is 0 when nothing was read.
        return false;
    }
}

// ---- the service --------------------------------------------------------------------------------------------------

TCTeInutilizacao::TCTeInutilizacao(TVUVuCTe& componente)
    : TInutilizacaoDFeFrame(componente, {stCTeInutilizacao, layInutilizacao, u"ped-inu"_s, u"inu"_s})
{
    Modelo = 57;
}

void TCTeInutilizacao::SetJustificativa(const QString& justificativa)
{
    // The length is measured after trimming: 14 characters are refused, 15 accepted. A refused
    // text never replaces the justification already held.
    const QString texto = justificativa.trimmed();
    if (texto.isEmpty())
        VUVuCTe.GerarErro(u"Informar uma Justificativa para Inutilização de numeração do Conhecimento Eletronico"_s);
    else if (texto.size() < 15)
        VUVuCTe.GerarErro(u"A Justificativa para Inutilização de numeração do Conhecimento Eletronico deve ter no "
                          u"minimo 15 caracteres"_s);
    else
        m_justificativa = texto;
}

void TCTeInutilizacao::Limpar()
{
    // The justification is input and survives this reset, so the same request can be run again.
    TInutilizacaoDFeFrame::Limpar();
    DhRecbto = {};
    Protocolo.clear();
    XMLProcInutCTe.clear();
}

void TCTeInutilizacao::DefinirURL()
{
    // Refused before the request is built or any address is looked up.
    if (ConfiguracoesCTe.Geral().VersaoDF >= ve400)
        throw EVUVuCTeException(u"A partir da versão 4.00 o serviço de Inutilizadação foi descontinuado."_s);
    // Modelo is a plain integer that the caller can change, hence the check against the known
    // models before it selects the service address.
    bool ok = false;
    const TModeloCTe modelo = StrToModeloCTe(ok, QString::number(Modelo));
    if (!ok)
        throw EVUVuCTeException(u"Modelo Inválido: "_s + QString::number(Modelo));
    VersaoServico.clear();
    URL.clear();
    double versaoServico = VersaoCTeToDbl(ConfiguracoesCTe.Geral().VersaoDF);
    VUVuCTe.LerServicoDeParams(ModeloCTeToPrefixo(modelo), ConfiguracoesCTe.WebServices().UF(), Layout,
                               versaoServico, URL);
    // Formatted after the lookup, from the variable handed to it, so the request carries the
    // version the lookup left there.
    VersaoServico = VUVuCTe.FormatarVersao(versaoServico);
}

void TCTeInutilizacao::DefinirServicoEAction()
{
    DefinirServico(u"CteInutilizacao"_s, u"/cteInutilizacaoCT"_s);
}

void TCTeInutilizacao::DefinirDadosMsg()
{
    TinutCTe inut;
    // Environment and state come from the configuration; the range and the issuer come from the
    // caller's fields.
    inut.tpAmb = ConfiguracoesCTe.WebServices().Ambiente;
    inut.cUF = ConfiguracoesCTe.WebServices().UFCodigo();
    inut.ano = Ano;
    inut.CNPJ = CNPJ;
    inut.modelo = Modelo;
    inut.serie = Serie;
    inut.nCTIni = NumeroInicial;
    inut.nCTFin = NumeroFinal;
    inut.xJust = m_justificativa;
    inut.versao = VersaoServico;
    AjustarOpcoes(inut.Gerador.Opcoes);
    inut.GerarXML(); // alerts do not stop the request: the authority's answer decides
    AssinarXML(inut.Gerador.ArquivoFormatoXML, u"inutCTe"_s, u"infInut"_s, u"Falha ao assinar Inutilização de numeração."_s);
    DadosMsg = SemDeclaracao(DadosMsg);
    // The Id exists only after GerarXML has composed it, so it is copied last.
    ID = inut.ID;
}

bool TCTeInutilizacao::TratarResposta()
{
    LerRetWS({"cteInutilizacaoCTResult"});
    TRetInutCTe r;
    r.Leitor.Arquivo = RetWS;
    r.LerXml();
    CopiarCabecalho(r);
    DhRecbto = r.dhRecbto;
    Protocolo = r.nProt;
    if (cStat == 102 || cStat == 682) {
        // Request and answer both lose their own declaration, leaving the single one written at
        // the head of the processed document.
        XMLProcInutCTe = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><ProcInutCTe"_s + AtributoXML(u"versao"_s, VersaoServico) +
                         AtributoXML(u"xmlns"_s, kNameSpaceCTe) + u'>' + DadosMsg + SemDeclaracao(RetWS) +
                         u"</ProcInutCTe>"_s;
        QString pasta = ObterPathInutilizacao();
        if (!pasta.endsWith(u'/'))
            pasta += u'/';
        // The name is set even when saving is off. It already contains the folder, which is why
        // Gravar receives an empty one.
        NomeArquivo = pasta + GerarPrefixoArquivo() + u"-procInutCTe.xml"_s;
        if (ConfiguracoesCTe.Arquivos().Salvar)
            VUVuCTe.Gravar(NomeArquivo, XMLProcInutCTe, {}, true);
    }
    return cStat == 102;
}

QString TCTeInutilizacao::ObterPathInutilizacao()
{
    TArquivosConfCTe& a = ConfiguracoesCTe.Arquivos();
    // The CNPJ takes part in the folder only when the configuration separates files by issuer.
    return a.GetPathInu(QDateTime::currentDateTime(), a.SepararPorCNPJ ? CNPJ : QString());
}

} // namespace tavoren::cte
