#include "ProcCTe.h"

#include "CTeServicos.h"

#include "dfe/DFeFusoHorario.h"
#include "dfe/DFeLimites.h"
#include "dfe/DFeMensagens.h"
#include "dfe/DFeXml.h"
#include "dfe/Leitor.h"

#include <QFile>
#include <QRegularExpression>

#include <utility>

namespace tavoren::cte {

namespace {

const QString kNaoEncontrado = QStringLiteral("Arquivo não encontrado");
const QString kNenhumValor = QStringLiteral("Nenhum valor informado");

// The text of a file of that kind; false when it cannot be read (or is no text of that kind).
bool LerTexto(const QString& arquivo, TTipoXML tipo, QString& texto)
{
    texto.clear();
    if (arquivo.trimmed().isEmpty() || !QFile::exists(arquivo))
        return false;
    try {
        texto = TextoXML(LerArquivoXML(arquivo, tipo));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The key of a document: the first Id attribute that begins with "CTe", without those letters; '' for none.
QString ChaveDoDocumento(const QString& xml)
{
    try {
        const TDocumentoXML doc(xml);
        for (int i = 0; i < int(doc.Elementos().size()); ++i) {
            const QByteArray* id = doc.AtributoBruto(i, "Id");
            if (id && id->startsWith("CTe"))
                return QString::fromUtf8(id->mid(3));
        }
    } catch (const std::exception&) {
    }
    return {};
}

// Where the first element `tag` of a text opens and where its content ends: `inicio` at '<', `conteudo` just
// after the opening tag, `fim` at the closing tag (= conteudo for an empty-element tag). False when absent.
struct TTrecho {
    qsizetype inicio = -1;
    qsizetype conteudo = -1;
    qsizetype fim = -1;
};

bool Localizar(const QString& texto, const QString& tag, TTrecho& t)
{
    const QString abertura = QLatin1Char('<') + tag;
    for (qsizetype p = texto.indexOf(abertura); p >= 0; p = texto.indexOf(abertura, p + 1)) {
        const qsizetype depois = p + abertura.size();
        if (depois >= texto.size())
            return false;
        const QChar c = texto.at(depois);
        if (c != u'>' && c != u'/' && !c.isSpace())
            continue; // another name that begins the same way
        const qsizetype fecha = texto.indexOf(u'>', depois);
        if (fecha < 0)
            return false;
        t.inicio = p;
        t.conteudo = fecha + 1;
        if (texto.at(fecha - 1) == u'/') {
            t.fim = t.conteudo;
            return true;
        }
        t.fim = texto.indexOf(QStringLiteral("</") + tag + QLatin1Char('>'), t.conteudo);
        if (t.fim < 0)
            t.fim = texto.size();
        return true;
    }
    return false;
}

// The Id attribute of the opening tag at `t`.
QString IdDaAbertura(const QString& texto, const TTrecho& t)
{
    static const QRegularExpression kId(QStringLiteral("\\sId\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"));
    const QRegularExpressionMatch m = kId.match(QStringView(texto).mid(t.inicio, t.conteudo - t.inicio));
    return m.hasMatch() ? m.captured(1) + m.captured(2) : QString();
}

QString Envolver(const QString& versao, const QString& id, const QString& infProt, const QString& infFisco)
{
    QString xml = QStringLiteral("<protCTe") + AtributoXML(QStringLiteral("versao"), versao);
    xml += QStringLiteral("><infProt");
    if (!id.isEmpty())
        xml += AtributoXML(QStringLiteral("Id"), id);
    xml += QLatin1Char('>') + infProt + QStringLiteral("</infProt>");
    if (!infFisco.isEmpty())
        xml += QStringLiteral("<infFisco>") + infFisco + QStringLiteral("</infFisco>");
    return xml + QStringLiteral("</protCTe>");
}

} // namespace

QString TProcCTe::ExtrairElemento(const QString& tag, const QString& texto)
{
    TTrecho t;
    const QString conteudo = Localizar(texto, tag, t) ? texto.mid(t.conteudo, t.fim - t.conteudo) : QString();
    return QLatin1Char('<') + tag + QLatin1Char('>') + conteudo + QStringLiteral("</") + tag + QLatin1Char('>');
}

QString TProcCTe::ProtocoloDosCampos(const QString& versaoProtocolo, const QString& ufFuso) const
{
    QString dh;
    if (dhRecbto.isValid())
        dh = ufFuso.isEmpty() ? dhRecbto.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                              : DataHoraComFuso(dhRecbto, ufFuso);
    const std::pair<const char*, QString> campos[] = {
        {"tpAmb", TpAmbToStr(tpAmb)}, {"verAplic", verAplic}, {"chCTe", chCTe},
        {"dhRecbto", dh},             {"nProt", nProt},       {"digVal", digVal},
        {"cStat", QString::number(cStat)}, {"xMotivo", xMotivo}};
    QString infProt;
    for (const auto& [tag, valor] : campos)
        infProt += ElementoXML(QLatin1String(tag), valor);
    QString infFisco;
    if (cMsg > 0 || !xMsg.isEmpty())
        infFisco = ElementoXML(QStringLiteral("cMsg"), QString::number(cMsg)) +
                   ElementoXML(QStringLiteral("xMsg"), xMsg);
    return Envolver(versaoProtocolo, Id, infProt, infFisco);
}

bool TProcCTe::GerarXML()
{
    TGerador& g = Gerador;
    g.ListaDeAlertas.clear();
    g.ArquivoFormatoXML.clear();

    if (XMLOriginal.isEmpty() && XMLProtocolo.isEmpty()) {
        // nProt is kept: the fields path writes it, and the receipt path takes only a group of this key.
        QString documento;
        if (!LerTexto(ArquivoCTe, TTipoXML::CTe, documento))
            g.AdicionarAlerta(u"XR04", u"CTe", u"CTe", kNaoEncontrado);
        chCTe = ChaveDoDocumento(documento);
        if (chCTe.trimmed().isEmpty())
            g.AdicionarAlerta(u"XR01", u"ID/CTe", u"Numero da chave do CTe", kNenhumValor);

        const bool recibo = !ArquivoRetornoRecibo.trimmed().isEmpty();
        const bool situacao = !ArquivoRetornoSituacao.trimmed().isEmpty();
        if (!recibo && !situacao) {
            if (!chCTe.isEmpty() || !nProt.isEmpty()) {
                // Layout 2.00 wrote the receipt time without zone; later ones with the key's state's offset.
                const QString uf = versao == QLatin1String("2.00") ? QString() : CUFToUF(chCTe.left(2).toInt());
                XMLProtocolo = ProtocoloDosCampos(versao, uf);
            } else {
                g.AdicionarAlerta(u"XR06", u"RECIBO/SITUAÇÃO", u"RECIBO/SITUAÇÃO", kNaoEncontrado);
            }
        } else if (recibo && !situacao) {
            ProtocoloDoRecibo();
        } else if (situacao && !recibo) {
            ProtocoloDaSituacao();
        }
        XMLOriginal = documento;
    }

    const QString chave = ChaveDoDocumento(XMLOriginal);
    bool numerico = false;
    const int modelo = chave.mid(20, 2).toInt(&numerico);
    TModeloCTe tipo = numerico && modelo == 64 ? moGTVe : numerico && modelo == 67 ? moCTeOS : moCTe;
    QString documento = ElementoComoEscrito(XMLOriginal, ModeloCTeToPrefixo(tipo).toUtf8());
    if (tipo == moCTe && documento.isEmpty()) {
        tipo = moCTeSimp;
        documento = ElementoComoEscrito(XMLOriginal, "CTeSimp");
    }
    const QString grupo = ModeloCTeToProcessado(tipo);
    const QString protocolo = ElementoComoEscrito(XMLProtocolo, "protCTe");

    // A processed document is a document with its own protocol: a missing part, or another key's protocol, is an
    // alert, never an empty or foreign success.
    if (g.ListaDeAlertas.isEmpty() && documento.isEmpty())
        g.AdicionarAlerta(u"XR04", u"CTe", u"CTe", kNenhumValor);
    if (g.ListaDeAlertas.isEmpty()) {
        TTrecho t;
        const QString chaveProtocolo = Localizar(protocolo, QStringLiteral("chCTe"), t)
                                           ? RestaurarTextoXML(protocolo.mid(t.conteudo, t.fim - t.conteudo)).trimmed()
                                           : QString();
        if (protocolo.isEmpty() || chave.isEmpty() || chaveProtocolo != chave)
            g.AdicionarAlerta(u"XR01", u"PROTOCOLO/CTe", u"Numero do protocolo", kNenhumValor);
    }
    if (!g.ListaDeAlertas.isEmpty())
        return false;

    g.GerarTexto(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    g.GerarTexto(QLatin1Char('<') + grupo + AtributoXML(QStringLiteral("versao"), versao) +
                 AtributoXML(QStringLiteral("xmlns"), kNameSpaceCTe) + QLatin1Char('>'));
    g.GerarTexto(documento);
    g.GerarTexto(protocolo);
    g.GerarTexto(QStringLiteral("</") + grupo + QLatin1Char('>'));
    return true;
}

void TProcCTe::ProtocoloDoRecibo()
{
    QString texto;
    if (!LerTexto(ArquivoRetornoRecibo, TTipoXML::RespostaServico, texto)) {
        Gerador.AdicionarAlerta(u"XR06", u"PROTOCOLO", u"PROTOCOLO", kNaoEncontrado);
        return;
    }
    // Every group read before this document's protocol (another document's, or this one's without a number) is
    // an alert, dropped once the protocol is found.
    int semProtocolo = 0;
    try {
        TLeitor l;
        l.Arquivo = texto;
        for (int n = 1; !l.ExtrairGrupo(1, QStringLiteral("protCTe"), {}, n).isEmpty(); ++n) {
            const QString grupo = l.Grupo;
            if (!chCTe.isEmpty() && l.LerCampo(fcTexto, QStringLiteral("chCTe")).toString() == chCTe) {
                const QString numero = l.LerCampo(fcTexto, QStringLiteral("nProt")).toString();
                if (!numero.trimmed().isEmpty()) {
                    nProt = numero;
                    XMLProtocolo = grupo;
                    return;
                }
            }
            ++semProtocolo;
        }
    } catch (const std::exception&) {
        semProtocolo = qMax(semProtocolo, 1);
    }
    for (int i = 0; i < semProtocolo; ++i)
        Gerador.AdicionarAlerta(u"XR01", u"PROTOCOLO/CTe", u"Numero do protocolo", kNenhumValor);
}

void TProcCTe::ProtocoloDaSituacao()
{
    QString texto;
    if (!LerTexto(ArquivoRetornoSituacao, TTipoXML::RespostaServico, texto)) {
        Gerador.AdicionarAlerta(u"XR06", u"SITUAÇÃO", u"SITUAÇÃO", kNaoEncontrado);
        return;
    }
    TTrecho t;
    const QString situacao = Localizar(texto, QStringLiteral("cStat"), t)
                                 ? texto.mid(t.conteudo, t.fim - t.conteudo).trimmed()
                                 : QString();
    // A cancelled document keeps the cancellation's part when the answer has one.
    bool achou = situacao == QLatin1String("101") && Localizar(texto, QStringLiteral("infCanc"), t);
    if (!achou)
        achou = Localizar(texto, QStringLiteral("infProt"), t);
    if (!achou)
        return; // no protocol: GerarXML reports it
    const QString parte = texto.mid(t.conteudo, t.fim - t.conteudo);
    const QString id = IdDaAbertura(texto, t);

    QString infProt;
    for (const char* campo : {"tpAmb", "verAplic", "chCTe", "dhRecbto", "nProt", "digVal", "cStat", "xMotivo"})
        infProt += ExtrairElemento(QLatin1String(campo), parte);
    // The authority's message: in the part (older layouts) or beside infProt in protCTe (4.00).
    const QString origemMsg = Localizar(parte, QStringLiteral("cMsg"), t) ? parte : texto;
    QString infFisco;
    const bool comMensagem = Localizar(origemMsg, QStringLiteral("cMsg"), t) &&
                             !QStringView(origemMsg).mid(t.conteudo, t.fim - t.conteudo).trimmed().isEmpty();
    if (comMensagem)
        infFisco = ExtrairElemento(QStringLiteral("cMsg"), origemMsg) +
                   ExtrairElemento(QStringLiteral("xMsg"), origemMsg);
    XMLProtocolo = Envolver(versao, id, infProt, infFisco);
}

} // namespace tavoren::cte
