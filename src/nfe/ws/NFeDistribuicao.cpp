#include "ws/NFeDistribuicao.h"

#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeLimites.h"
#include "dfe/DFeMensagens.h"
#include "dfe/DFeTipoEvento.h"
#include "dfe/DFeUtil.h"
#include "ws/Gzip.h"
#include "ws/LeituraResposta.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace tavoren::nfe {

using namespace Qt::StringLiterals;
using namespace resposta;

TDistribuicaoDFe::TDistribuicaoDFe(TVUVuNFe& componente)
    : TNFeWebService(componente, {stNFeDistDFe, snDistribuicaoDFe, u"con-dist-dfe"_s, u"dist-dfe"_s})
{
}

void TDistribuicaoDFe::Limpar()
{
    TNFeWebService::Limpar();
    ElementoCorpo = u"nfeDistDFeInteresse"_s;
    ElementoCabecalho.clear();
    dhResp = {};
    ultNSURetorno.clear();
    maxNSU.clear();
    docZip.clear();
    ListaArqs.clear();
    Recusados.clear();
}

void TDistribuicaoDFe::DefinirURL()
{
    LerServico(ModeloDFToPrefixo(ExtrairModeloChaveAcesso(chNFe.trimmed())), u"AN"_s);
}

void TDistribuicaoDFe::DefinirServicoEAction()
{
    Servico = GetUrlWsdl() + u"NFeDistribuicaoDFe"_s;
    SoapAction = Servico + u"/nfeDistDFeInteresse"_s;
}

void TDistribuicaoDFe::DefinirDadosMsg()
{
    const QString documento = SomenteDigitos(CNPJCPF);
    QString consulta;
    if (!chNFe.trimmed().isEmpty())
        consulta = u"<consChNFe>"_s + ElementoXML(u"chNFe"_s, chNFe.trimmed()) + u"</consChNFe>"_s;
    else if (!NSU.trimmed().isEmpty())
        consulta = u"<consNSU>"_s + ElementoXML(u"NSU"_s, NSU.trimmed().rightJustified(15, u'0')) + u"</consNSU>"_s;
    else
        consulta = u"<distNSU>"_s + ElementoXML(u"ultNSU"_s, ultNSU.trimmed().rightJustified(15, u'0')) +
                   u"</distNSU>"_s;
    DadosMsg = u"<nfeDadosMsg>"_s + AberturaNFe(u"distDFeInt", VersaoServico) + ElementoXML(u"tpAmb"_s, TpAmbToStr(ConfiguracoesNFe.WebServices().Ambiente)) +
               ElementoXML(u"cUFAutor"_s, QString::number(cUFAutor)) +
               ElementoXML(documento.size() == 11 ? u"CPF"_s : u"CNPJ"_s, documento) + consulta +
               u"</distDFeInt></nfeDadosMsg>"_s;
}

bool TDistribuicaoDFe::TratarResposta()
{
    LerRetWS({"nfeDistDFeInteresseResult", "nfeResultMsg"});
    const dfe::TDocumentoXML doc(RetWS);
    if (doc.Elementos().empty())
        return false;
    int ultimo = int(doc.Elementos().size()) - 1;
    int raizIndice = doc.PrimeiroNomeado("retDistDFeInt", 0, ultimo, false);
    if (raizIndice < 0)
        return false;
    const dfe::TNoXML raiz = doc.No(raizIndice);
    CopiarCabecalho(Cabecalho(raiz));
    dhResp = DataHora(raiz, "dhResp");
    ultNSURetorno = Campo(raiz, "ultNSU");
    maxNSU = Campo(raiz, "maxNSU");
    // One document at a time: unpacked within its caps, filed, told of, and let go before the next.
    const qsizetype limiteDocumento = dfe::LimiteXML(dfe::TTipoXML::DocumentoDistribuido);
    qsizetype resta = dfe::LimiteRespostaDistribuicao();
    for (const int i : doc.Procurar("docZip", raizIndice, ultimo, false)) {
        const dfe::TNoXML no = doc.No(i);
        TDocZipNFe d;
        d.NSU = dfe::TDocumentoXML::Atributo(no, "NSU");
        d.schema = dfe::TDocumentoXML::Atributo(no, "schema");
        bool excedeu = false;
        const QByteArray xml =
            DescompactarGzipBase64(dfe::TDocumentoXML::Conteudo(no), std::min(limiteDocumento, resta), &excedeu);
        resta -= xml.size();
        try {
            if (excedeu)
                throw dfe::EVUVuDFeException(resta < limiteDocumento
                                                 ? u"a resposta passa do que seus documentos juntos podem ter"_s
                                                 : u"maior do que um documento da distribuição pode ter"_s);
            dfe::VerificarUtf8XML(xml);
            d.XML = QString::fromUtf8(xml);
            Arquivar(d);
            if (AoDocumento)
                AoDocumento(d);
        } catch (const dfe::EVUVuDFeException& e) {
            Recusados << d.NSU + u": "_s + e.message();
        }
        d.XML.clear();
        docZip << d;
    }
    return cStat == 137 || cStat == 138;
}

void TDistribuicaoDFe::Arquivar(TDocZipNFe& d)
{
    if (d.XML.isEmpty())
        return;
    const QString tipo = d.schema.section(u'_', 0, 0);
    dfe::TDocumentoXML doc(d.XML);
    if (doc.Elementos().empty())
        return;
    const int ultimo = int(doc.Elementos().size()) - 1;
    auto texto = [&](const char* nome) {
        const int i = doc.PrimeiroNomeado(nome, 0, ultimo, false);
        return i < 0 ? QString() : dfe::TDocumentoXML::Conteudo(doc.No(i));
    };
    auto recusar = [&](const QString& porque) { Recusados << d.NSU + u": "_s + porque; };
    const QString chave = texto("chNFe");
    QString nome;
    bool evento = false;
    QString cnpj = texto("CNPJ");
    if (cnpj.isEmpty())
        cnpj = texto("CPF");
    dfe::TdfeTipoEvento tipoEvento = dfe::teNaoMapeado;
    if (tipo == u"resNFe"_s || tipo == u"procNFe"_s) {
        if (!SoDigitos(chave, 44))
            return recusar(u"chave inválida"_s);
        nome = chave + (tipo == u"resNFe"_s ? u"-resNFe.xml"_s : u"-nfe.xml"_s);
    } else if (tipo == u"resEvento"_s) {
        const QString codigo = texto("tpEvento");
        const QString seq = texto("nSeqEvento").rightJustified(2, u'0');
        if (!SoDigitos(codigo, 6) || !SoDigitos(chave, 44) || !SoDigitos(seq, 2))
            return recusar(u"evento inválido"_s);
        nome = codigo + chave + seq + u"-resEventoNFe.xml"_s;
        evento = true;
        bool ok = false;
        tipoEvento = dfe::StrToTpEventoNFe(ok, codigo);
    } else if (tipo == u"procEventoNFe"_s) {
        const int inf = doc.PrimeiroNomeado("infEvento", 0, ultimo, false);
        const QString id = inf < 0 ? QString() : dfe::TDocumentoXML::Atributo(doc.No(inf), "Id");
        if (DigitosDoIdEvento(id).isEmpty())
            return recusar(u"Id de evento inválido"_s);
        nome = DigitosDoIdEvento(id) + u"-procEventoNFe.xml"_s;
        evento = true;
        bool ok = false;
        tipoEvento = dfe::StrToTpEventoNFe(ok, texto("tpEvento"));
    } else {
        return; // another family's document
    }
    TArquivosConfNFe& arquivos = ConfiguracoesNFe.Arquivos();
    QDateTime data = QDateTime::currentDateTime();
    if (arquivos.EmissaoPathNFe) {
        const QDateTime emissao = DataHora(doc.No(0), "dhEmi");
        if (emissao.isValid())
            data = emissao;
    }
    const QString xNome = texto("xNome");
    const QString ie = texto("IE");
    const QString pasta = evento ? arquivos.GetPathEvento(tipoEvento, xNome, cnpj, ie, data)
                                 : arquivos.GetPathDownload(xNome, cnpj, ie, data);
    d.NomeArq = QDir(pasta).filePath(nome);
    ListaArqs << d.NomeArq;
    if (arquivos.Salvar && (!evento || arquivos.SalvarEvento))
        VUVuNFe.Gravar(nome, d.XML, pasta, true);
}

QString TDistribuicaoDFe::GerarMsgLog()
{
    return CabecalhoLog() + LinhasLog({{u"Resposta", DataBR(dhResp)},
                                       {u"Último NSU", ultNSURetorno},
                                       {u"Máximo NSU", maxNSU}});
}

} // namespace tavoren::nfe
