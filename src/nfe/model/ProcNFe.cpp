/*
 * Joins a signed NFe and its authorisation protocol into one nfeProc text. The two parts come
 * either from XMLNFe and XMLProt or, when both are empty, from files and fields, with the protocol
 * taken from a receipt reply, a status reply or the object's own values. The helper methods pass
 * their result on through XMLProt and nProt and report trouble in the generator's alert list, not
 * by return value. They rely on chNFe, so the NFe has to be read first. Output is written only
 * while that list is empty.
 */
#include "ProcNFe.h"

#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeFusoHorario.h"
#include "dfe/DFeMensagens.h"
#include "dfe/DFeXml.h"
#include "dfe/Leitor.h"

#include <QFile>

namespace tavoren::nfe {

namespace {

// A blank name counts as not found and is never opened. An existing but empty file sets existe to
// true and returns empty text, so callers must test the flag to tell the two apart.
QString LerArquivo(const QString& nome, bool& existe)
{
    QFile f(nome);
    existe = !nome.trimmed().isEmpty() && f.open(QIODevice::ReadOnly);
    return existe ? QString::fromUtf8(f.readAll()) : QString();
}

// protNFe with its protocol's values, in the layout's order.
QString ProtNFe(const QString& versao, const QString& id, const QStringList& valores)
{
    static const QStringList kCampos{QStringLiteral("tpAmb"),   QStringLiteral("verAplic"), QStringLiteral("chNFe"),
                                     QStringLiteral("dhRecbto"), QStringLiteral("nProt"),    QStringLiteral("digVal"),
                                     QStringLiteral("cStat"),   QStringLiteral("xMotivo"),  QStringLiteral("cMsg"),
                                     QStringLiteral("xMsg")};
    QString xml = QStringLiteral("<protNFe") + AtributoXML(QStringLiteral("versao"), versao) + QStringLiteral("><infProt") +
                  AtributoXML(QStringLiteral("Id"), id) + QLatin1Char('>');
    // Values are matched to names by position, so both lists must keep the same order; value(i)
    // gives an empty string if the list is shorter.
    for (qsizetype i = 0; i < kCampos.size(); ++i)
        xml += ElementoXML(kCampos[i], valores.value(i));
    return xml + QStringLiteral("</infProt></protNFe>");
}

} // namespace

bool TProcNFe::GerarXML()
{
    TGerador& g = Gerador;
    g.ListaDeAlertas.clear();
    g.ArquivoFormatoXML.clear();

    // One text already filled in is enough to skip the files; the other, if empty, is then
    // reported by the checks further down.
    if (XMLNFe.isEmpty() && XMLProt.isEmpty()) {
        bool existe = false;
        const QString nfe = LerArquivo(ArquivoNFe, existe);
        if (!existe)
            g.AdicionarAlerta(u"XR04", u"NFE", u"NFE", QStringLiteral("Arquivo não encontrado"));
        try {
            TLeitor l;
            l.Arquivo = nfe;
            l.Grupo = nfe;
            const QString id = l.LerAtributo(QStringLiteral("Id"), QStringLiteral("infNFe"));
            // The key is what follows the "NFe" prefix: "NFe35…" gives "35…". An Id without the
            // prefix, or a reader exception, leaves the key empty and leads to the alert below.
            chNFe = id.startsWith(QStringLiteral("NFe")) ? id.mid(3) : QString();
        } catch (const std::exception&) {
            chNFe.clear();
        }
        if (chNFe.trimmed().isEmpty())
            g.AdicionarAlerta(u"XR01", u"ID/NFE", u"Numero da chave da NFe", QStringLiteral("Nenhum valor informado"));

        const bool recibo = !ArquivoRetConsReci.trimmed().isEmpty();
        const bool consulta = !ArquivoRetConsSit.trimmed().isEmpty();
        // The reply files are alternatives. With neither, the protocol is built from the fields,
        // provided a key or protocol number is known. With both named, no branch runs, XMLProt
        // stays empty and the protocol check below raises the alert.
        if (!recibo && !consulta) {
            if (!chNFe.isEmpty() || !nProt.isEmpty())
                ProtocoloDosCampos();
            else
                g.AdicionarAlerta(u"XR06", u"RECIBO/SITUAÇÃO", u"RECIBO/SITUAÇÃO",
                                  QStringLiteral("Arquivo não encontrado"));
        } else if (recibo && !consulta) {
            ProtocoloDoRecibo(ArquivoRetConsReci);
        } else if (consulta && !recibo) {
            ProtocoloDaConsulta(ArquivoRetConsSit);
        }
        XMLNFe = nfe;
    }

    // Only a document with its protocol is a processed document: either text missing is an alert, not an empty
    // success.
    const QString nfe = ElementoComoEscrito(XMLNFe, "NFe");
    const QString prot = ElementoComoEscrito(XMLProt, "protNFe");
    // Each check runs only while there are no alerts, so an earlier, more precise cause is not
    // followed by a general one.
    if (g.ListaDeAlertas.isEmpty() && nfe.isEmpty())
        g.AdicionarAlerta(u"XR04", u"NFE", u"NFE", QStringLiteral("Nenhum valor informado"));
    if (g.ListaDeAlertas.isEmpty() && prot.isEmpty())
        g.AdicionarAlerta(u"XR01", u"PROTOCOLO/NFe", u"Numero do protocolo", QStringLiteral("Nenhum valor informado"));
    if (!g.ListaDeAlertas.isEmpty())
        return false;

    g.GerarTexto(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    g.GerarTexto(QStringLiteral("<nfeProc") + AtributoXML(QStringLiteral("versao"), Versao) +
                 AtributoXML(QStringLiteral("xmlns"), kNameSpaceNFe) + QLatin1Char('>'));
    // Both elements go in as cut from their source, not rebuilt, since the signature covers the
    // NFe's content and an altered character could invalidate it.
    g.GerarTexto(nfe);
    g.GerarTexto(prot);
    g.GerarTexto(QStringLiteral("</nfeProc>"));
    return true;
}

bool TProcNFe::LerResposta(const QString& arquivo, QStringView rotulo, QString& texto)
{
    bool existe = false;
    texto = LerArquivo(arquivo, existe);
    if (!existe)
        Gerador.AdicionarAlerta(u"XR06", rotulo, rotulo, QStringLiteral("Arquivo não encontrado"));
    return existe;
}

void TProcNFe::ProtocoloDoRecibo(const QString& arquivo)
{
    QString texto;
    if (!LerResposta(arquivo, u"PROTOCOLO", texto))
        return;
    try {
        TLeitor l;
        l.Arquivo = texto;
        // A receipt may carry protocols for several documents, so n walks through them until no
        // group is found. If there is none at all, no alert is added here and GerarXML reports the
        // missing protocol.
        for (int n = 1; !l.ExtrairGrupo(1, QStringLiteral("protNFe"), {}, n).isEmpty(); ++n) {
            // Only the protocol of this document counts (a number filled in beforehand takes no other one).
            const QString grupo = l.Grupo;
            if (l.LerCampo(fcTexto, QStringLiteral("chNFe")).toString() == chNFe) {
                const QString numero = l.LerCampo(fcTexto, QStringLiteral("nProt")).toString();
                // A matching key with a blank protocol number is not accepted; it gets the same
                // alert as a foreign key and the search goes on.
                if (!numero.trimmed().isEmpty()) {
                    nProt = numero;
                    XMLProt = grupo;
                    // Drops the alerts left by protocols passed over before the match; otherwise a
                    // document listed second in the receipt would be refused by GerarXML.
                    Gerador.ListaDeAlertas.clear();
                    return;
                }
            }
            Gerador.AdicionarAlerta(u"XR01", u"PROTOCOLO/NFe", u"Numero do protocolo",
                                    QStringLiteral("Nenhum valor informado"));
        }
    } catch (const std::exception&) {
        Gerador.AdicionarAlerta(u"XR01", u"PROTOCOLO/NFe", u"Numero do protocolo", QStringLiteral("Nenhum valor informado"));
    }
}

void TProcNFe::ProtocoloDaConsulta(const QString& arquivo)
{
    QString texto;
    if (!LerResposta(arquivo, u"SITUAÇÃO", texto))
        return;
    try {
        TLeitor l;
        l.Arquivo = texto;
        l.Grupo = texto;
        const int situacao = l.LerCampo(fcInteiro, QStringLiteral("cStat")).toInt();
        // A cancelled document keeps the cancellation's protocol number.
        const bool cancelada = situacao == 101 || situacao == 151 || situacao == 155;
        const auto ler = [&l](const char* nome) { return l.LerCampo(fcTexto, QLatin1String(nome)).toString(); };
        // These fields must be read while the group is still the whole reply, because ExtrairGrupo
        // below narrows it. The empty fifth entry holds the place of nProt, filled in as
        // valores[4].
        QStringList valores{ler("tpAmb"), ler("verAplic"), ler("chNFe"), ler("dhRecbto"), QString(), ler("digVal"),
                            ler("cStat"),  ler("xMotivo"),  ler("cMsg"),  ler("xMsg")};
        QString numero;
        // Status 101 takes the number from infCanc, while 100 takes it from infProt; the other
        // values stay those read above.
        if (!l.ExtrairGrupo(1, QLatin1String(cancelada ? "infCanc" : "infProt")).isEmpty())
            numero = l.LerCampo(fcTexto, QStringLiteral("nProt")).toString();
        nProt = numero;
        valores[4] = numero;
        XMLProt = ProtNFe(Versao, QStringLiteral("ID") + numero, valores);
    } catch (const std::exception&) {
        Gerador.AdicionarAlerta(u"XR06", u"SITUAÇÃO", u"SITUAÇÃO", QStringLiteral("Arquivo inválido"));
    }
}

void TProcNFe::ProtocoloDosCampos()
{
    QString dh;
    if (dhRecbto.isValid()) {
        dh = dhRecbto.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        // Compared as text: "3.10" and "4.00" get a time offset, "2.00" keeps the plain local
        // form.
        if (Versao >= QLatin1String("3.10")) {
            // The state's offset: the one of the application's prefix, or of the key's state for the shared
            // authorities ("SV...").
            QString uf = verAplic.left(2).toUpper();
            // For example, verAplic starting with "SP" gives the state directly, while "SVRS"
            // gives "SV", so a key starting with 35 supplies the state through its code.
            if (uf == QLatin1String("SV"))
                uf = CUFToUF(chNFe.left(2).toInt());
            dh = DataHoraComFuso(dhRecbto, uf);
        }
    }
    // The Id attribute needs the "ID" prefix; a number that already contains it is not prefixed
    // twice.
    const QString id = nProt.contains(QStringLiteral("ID")) ? nProt : QStringLiteral("ID") + nProt;
    XMLProt = ProtNFe(Versao, id,
                      {TpAmbToStr(tpAmb), verAplic, chNFe, dh, nProt, digVal, QString::number(cStat), xMotivo,
                       QString::number(cMsg), xMsg});
}

} // namespace tavoren::nfe
