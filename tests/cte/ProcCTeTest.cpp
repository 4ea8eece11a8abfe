/*
 * Checks how TProcCTe joins a CT-e and its authorization protocol into one processed document, and
 * how it cuts a single element out of a text. The first test runs a table: each row fills a new
 * TProcCTe with texts, file paths or protocol fields, GerarXML runs, and the outcome is compared
 * with either pieces of the output or the list of alerts. The builders at the top supply document
 * and protocol texts that match only when they are given the same key. The time zone mode is
 * global state, so a guard object sets it for the table's run and puts it back afterwards.
 */
#include "cte/model/ProcCTe.h"
#include "dfe/DFeFusoHorario.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace tavoren::cte;
using namespace Qt::Literals::StringLiterals;

namespace {

// Keys of one issuer in SP, March 2024; model 57, 67 or 64 at positions 21-22.
QString Chave(const char* modelo, const char* numero = "000000123")
{
    // The pieces add up to the 44 digits of a key: 20 for state, year and month, and CNPJ, 2 for
    // the model, 3 for the series, 9 for the number and 10 for the rest. A numero of another
    // length would shift what follows it.
    return u"35240311222333000181"_s + QLatin1String(modelo) + u"001"_s + QLatin1String(numero) + u"1123456780"_s;
}

const QString kChave = Chave("57");
// Differs from kChave only in the nine digits of the number, so comparing issuer, month or model
// alone would not tell the two documents apart.
const QString kOutraChave = Chave("57", "000000999");

QString Documento(const QString& raiz, const QString& chave)
{
    // The name in raiz fills both the opening and the closing tag. The numeric entity and the
    // &amp; are there to show that the document's text reaches the output as written, neither
    // decoded nor escaped twice.
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><%1 xmlns=\"http://www.portalfiscal.inf.br/cte\">"
           "<infCte versao=\"4.00\" Id=\"CTe%2\"><ide><xMunIni>S&#227;o Paulo &amp; Cia</xMunIni></ide></infCte>"
           "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo/></Signature></%1>"_s.arg(raiz, chave);
}

QString Protocolo(const QString& chave, const QString& nProt = u"135240000000001"_s)
{
    // The Id carries the protocol number, not the key. An empty nProt gives an empty nProt
    // element, which the receipt case uses as a protocol to be passed over.
    return u"<protCTe versao=\"4.00\"><infProt Id=\"CTe%2\"><tpAmb>2</tpAmb><verAplic>SP-CTe-4</verAplic>"
           "<chCTe>%1</chCTe><dhRecbto>2024-03-05T10:21:00-03:00</dhRecbto><nProt>%2</nProt><digVal>ab+c=</digVal>"
           "<cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe>"_s.arg(chave, nProt);
}

void Gravar(const QString& arquivo, const QString& texto)
{
    // The file closes when f leaves scope, so the content is on disk before the caller goes on. A
    // failed ASSERT_TRUE leaves only this helper; the calling test continues.
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto.toUtf8());
}

// The offsets by the document's state, for the run of one test.
class FusoDoEstado {
public:
    FusoDoEstado() { TimeZoneConfGlobal().ModoDeteccao = tzDFe; }
    // Runs also when an ASSERT leaves the test early, so later tests find the mode they had
    // before.
    ~FusoDoEstado() { TimeZoneConfGlobal().ModoDeteccao = m_modo; }

private:
    // The initializer runs before the constructor's body, which is why it still reads the old
    // mode.
    TTimeZoneModoDeteccao m_modo = TimeZoneConfGlobal().ModoDeteccao;
};

enum TResposta { Recibo, Situacao };

// The document file of kChave and the answer file named; an empty answer text leaves that file missing.
void ComArquivos(TProcCTe& p, const QDir& d, TResposta tipo, const QString& resposta)
{
    Gravar(d.filePath(u"cte.xml"_s), Documento(u"CTe"_s, kChave));
    p.ArquivoCTe = d.filePath(u"cte.xml"_s);
    const QString arquivo = d.filePath(tipo == Recibo ? u"recibo.xml"_s : u"sit.xml"_s);
    // The path is set even when nothing is written, so the object is pointed at a file that does
    // not exist.
    if (!resposta.isEmpty())
        Gravar(arquivo, resposta);
    (tipo == Recibo ? p.ArquivoRetornoRecibo : p.ArquivoRetornoSituacao) = arquivo;
}

struct Caso {
    const char* nome;
    std::function<void(TProcCTe&, const QDir&)> preparar;
    bool resultado;
    // With a result: the processed element's opening; the texts the output or the protocol hold, and those it
    // must not hold. Without: a piece of each alert.
    QString abertura;
    QStringList contem;
    QStringList naoContem;
    QStringList alertas;
};

} // namespace

TEST(ProcCTe, DocumentoEProtocoloFormamOProcessado)
{
    // The outer cStat has spaces around 101, and an infProt with status 100 comes before infCanc.
    // The expected protocol must still be built from infCanc, with its Id, number and date.
    const QString situacao101 =
        u"<retConsSitCTe versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\"><tpAmb>2</tpAmb>"
        "<cStat> 101 </cStat><xMotivo>Cancelamento homologado</xMotivo>"
        "<infProt Id=\"CTe135240000000001\"><nProt>135240000000001</nProt><cStat>100</cStat></infProt>"
        "<infCanc Id=\"ID135240000000077\"><tpAmb>2</tpAmb><verAplic>SP-CTe-4</verAplic><chCTe>%1</chCTe>"
        "<dhRecbto>2024-03-06T09:00:00-03:00</dhRecbto><nProt>135240000000077</nProt><digVal/>"
        "<cStat>101</cStat><xMotivo>Cancelamento &amp; homologado</xMotivo></infCanc></retConsSitCTe>"_s.arg(kChave);
    // This arg replaces only the lowest marker, %1, and leaves %2 in the text. The cases fill %2
    // with a second arg, either with nothing or with an infFisco element.
    const QString situacao100 =
        u"<retConsSitCTe versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\"><tpAmb>2</tpAmb>"
        "<cStat>100</cStat><protCTe versao=\"4.00\"><infProt Id=\"CTe135240000000001\"><tpAmb>2</tpAmb>"
        "<verAplic>SP-CTe-4</verAplic><chCTe>%1</chCTe><dhRecbto>2024-03-05T10:21:00-03:00</dhRecbto>"
        "<nProt>135240000000001</nProt><digVal></digVal><cStat>100</cStat><xMotivo>Autorizado</xMotivo>"
        "</infProt>%2</protCTe></retConsSitCTe>"_s.arg(kChave);

    const Caso casos[] = {
        {"4.00 de um CT-e, os dois textos dados",
         [](TProcCTe& p, const QDir&) {
             p.XMLOriginal = Documento(u"CTe"_s, kChave);
             p.XMLProtocolo = Protocolo(kChave);
         },
         true,
         u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<cteProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\">"
         "<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\">"_s,
         {u"S&#227;o Paulo &amp; Cia</xMunIni>"_s, u"</Signature></CTe>"_s + Protocolo(kChave) + u"</cteProc>"_s},
         {},
         {}},
        {"modelo 67 na chave",
         [](TProcCTe& p, const QDir&) {
             p.XMLOriginal = Documento(u"CTeOS"_s, Chave("67"));
             p.XMLProtocolo = Protocolo(Chave("67"));
         },
         true, u"<cteOSProc versao=\"4.00\""_s, {u"<CTeOS xmlns="_s, u"</CTeOS><protCTe"_s}, {}, {}},
        {"modelo 64 na chave",
         [](TProcCTe& p, const QDir&) {
             p.XMLOriginal = Documento(u"GTVe"_s, Chave("64"));
             p.XMLProtocolo = Protocolo(Chave("64"));
         },
         true, u"<GTVeProc versao=\"4.00\""_s, {u"</GTVe><protCTe"_s}, {}, {}},
        {"sem elemento CTe: o CT-e simplificado",
         [](TProcCTe& p, const QDir&) {
             // The key is still model 57, so the model alone cannot choose this wrapper; the
             // missing CTe element does.
             p.XMLOriginal = Documento(u"CTeSimp"_s, kChave);
             p.XMLProtocolo = Protocolo(kChave);
         },
         true, u"<cteProcSimp versao=\"4.00\""_s, {u"</CTeSimp><protCTe"_s}, {}, {}},
        {"nem CTe nem CTeSimp: nada a processar",
         [](TProcCTe& p, const QDir&) {
             p.XMLOriginal = Documento(u"MDFe"_s, kChave);
             p.XMLProtocolo = Protocolo(kChave);
         },
         false, {}, {}, {}, {u"XR04"_s}},
        {"protocolo de outra chave",
         [](TProcCTe& p, const QDir&) {
             p.XMLOriginal = Documento(u"CTe"_s, kChave);
             p.XMLProtocolo = Protocolo(kOutraChave);
         },
         false, {}, {}, {}, {u"ID:XR01/PROTOCOLO/CTe(Numero do protocolo) - Nenhum valor informado."_s}},
        {"arquivo do CT-e ausente",
         [](TProcCTe& p, const QDir& d) {
             p.ArquivoCTe = d.filePath(u"nao-existe-cte.xml"_s);
             // With a protocol number in the fields, only the absent file and the unread key are
             // expected as alerts, not the one about a missing answer.
             p.nProt = u"135240000000001"_s;
         },
         false, {}, {}, {},
         {u"ID:XR04/CTe(CTe) - Arquivo não encontrado."_s,
          u"ID:XR01/ID/CTe(Numero da chave do CTe) - Nenhum valor informado."_s}},
        {"sem arquivo de resposta e sem protocolo nos campos",
         [](TProcCTe& p, const QDir& d) {
             // Without an Id on infCte there is no key to read, which gives the first of the two
             // alerts.
             Gravar(d.filePath(u"sem-id.xml"_s), u"<CTe><infCte versao=\"4.00\"/></CTe>"_s);
             p.ArquivoCTe = d.filePath(u"sem-id.xml"_s);
         },
         false, {}, {}, {}, {u"XR01/ID/CTe"_s, u"XR06/RECIBO/SITUAÇÃO"_s}},
        {"recibo com o protocolo de outro documento primeiro",
         [](TProcCTe& p, const QDir& d) {
             // Three protocols in a row: another document's, one of this key with an empty number,
             // and one of this key with its number. Only the third may be taken.
             ComArquivos(p, d, Recibo,
                         u"<retConsReciCTe versao=\"4.00\"><cStat>104</cStat>"_s +
                             Protocolo(kOutraChave, u"135240000000555"_s) + Protocolo(kChave, QString()) +
                             Protocolo(kChave) + u"</retConsReciCTe>"_s);
             p.nProt = u"135240000000555"_s; // a number given beforehand takes no other document's protocol
         },
         true, u"<cteProc versao=\"4.00\""_s, {u"<nProt>135240000000001</nProt>"_s},
         {u"135240000000555"_s}, {}},
        {"recibo só com protocolos de outros documentos",
         [](TProcCTe& p, const QDir& d) {
             // Neither protocol has the document's key. The same piece is listed twice because two
             // alerts are expected.
             ComArquivos(p, d, Recibo,
                         u"<retConsReciCTe versao=\"4.00\">"_s + Protocolo(kOutraChave) +
                             Protocolo(Chave("57", "000000124")) + u"</retConsReciCTe>"_s);
         },
         false, {}, {}, {}, {u"XR01/PROTOCOLO/CTe"_s, u"XR01/PROTOCOLO/CTe"_s}},
        {"recibo ausente",
         [](TProcCTe& p, const QDir& d) {
             ComArquivos(p, d, Recibo, QString());
         },
         false, {}, {}, {}, {u"ID:XR06/PROTOCOLO(PROTOCOLO) - Arquivo não encontrado."_s}},
        {"situação 101 com infCanc",
         [situacao101](TProcCTe& p, const QDir& d) {
             ComArquivos(p, d, Situacao, situacao101);
         },
         true, u"<cteProc versao=\"4.00\""_s,
         {u"<protCTe versao=\"4.00\"><infProt Id=\"ID135240000000077\"><tpAmb>2</tpAmb><verAplic>SP-CTe-4</verAplic>"
          "<chCTe>"_s + kChave +
          u"</chCTe><dhRecbto>2024-03-06T09:00:00-03:00</dhRecbto><nProt>135240000000077</nProt>"
          "<digVal></digVal><cStat>101</cStat><xMotivo>Cancelamento &amp; homologado</xMotivo></infProt></protCTe>"
          "</cteProc>"_s},
         {u"infFisco"_s}, {}},
        {"situação sem cMsg: sem infFisco, elemento vazio escrito vazio",
         [situacao100](TProcCTe& p, const QDir& d) {
             ComArquivos(p, d, Situacao, situacao100.arg(QString()));
         },
         true, u"<cteProc"_s,
         {u"<infProt Id=\"CTe135240000000001\"><tpAmb>2</tpAmb>"_s,
          u"<digVal></digVal><cStat>100</cStat><xMotivo>Autorizado</xMotivo></infProt></protCTe></cteProc>"_s},
         {u"infFisco"_s, u"cMsg"_s}, {}},
        {"situação com a mensagem do fisco ao lado de infProt",
         [situacao100](TProcCTe& p, const QDir& d) {
             // The entities in xMsg must come out as &lt; and &gt;, still escaped exactly once.
             ComArquivos(p, d, Situacao,
                         situacao100.arg(u"<infFisco><cMsg>12</cMsg><xMsg>Aviso &lt;fisco&gt;</xMsg></infFisco>"_s));
         },
         true, u"<cteProc"_s,
         {u"</infProt><infFisco><cMsg>12</cMsg><xMsg>Aviso &lt;fisco&gt;</xMsg></infFisco></protCTe>"_s}, {}, {}},
        {"situação ausente",
         [](TProcCTe& p, const QDir& d) {
             ComArquivos(p, d, Situacao, QString());
         },
         false, {}, {}, {}, {u"XR06/SITUAÇÃO"_s}},
        {"protocolo dos campos, a hora com o fuso do estado da chave",
         [](TProcCTe& p, const QDir& d) {
             Gravar(d.filePath(u"cte.xml"_s), Documento(u"CTe"_s, kChave));
             p.ArquivoCTe = d.filePath(u"cte.xml"_s);
             p.tpAmb = taHomologacao;
             p.verAplic = u"SP<4>"_s;
             // The time has no offset of its own. The expected -03:00 comes from state 35 at the
             // start of the key, under the mode set by FusoDoEstado.
             p.dhRecbto = QDateTime(QDate(2024, 3, 5), QTime(10, 21, 0));
             p.nProt = u"135240000000001"_s;
             p.digVal = u"ab+c="_s;
             p.cStat = 100;
             p.xMotivo = u"Autorizado o uso do CT-e"_s;
             p.Id = u"CTe135240000000001"_s;
             // cMsg is left unset, so infFisco is expected with 0 in it beside this text.
             p.xMsg = u"Aviso"_s;
         },
         true, u"<cteProc versao=\"4.00\""_s,
         {u"<protCTe versao=\"4.00\"><infProt Id=\"CTe135240000000001\"><tpAmb>2</tpAmb>"
          "<verAplic>SP&lt;4&gt;</verAplic><chCTe>"_s +
          kChave +
          u"</chCTe><dhRecbto>2024-03-05T10:21:00-03:00</dhRecbto><nProt>135240000000001</nProt>"
          "<digVal>ab+c=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt>"
          "<infFisco><cMsg>0</cMsg><xMsg>Aviso</xMsg></infFisco></protCTe></cteProc>"_s},
         {}, {}},
    };

    const FusoDoEstado fuso;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new folder for each case keeps the files of one from being found by another, which the
        // cases with absent files depend on.
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        TProcCTe p;
        p.versao = u"4.00"_s;
        c.preparar(p, QDir(pasta.path()));
        // A wrong result ends the whole test here, so the remaining cases do not run; the alerts
        // are printed to show why.
        ASSERT_EQ(p.GerarXML(), c.resultado) << p.Gerador.ListaDeAlertas.join(u'\n').toStdString();
        const QString saida = p.Gerador.ArquivoFormatoXML;
        if (c.resultado) {
            EXPECT_TRUE(p.Gerador.ListaDeAlertas.isEmpty());
            EXPECT_TRUE(saida.startsWith(c.abertura) || saida.contains(c.abertura)) << saida.toStdString();
            for (const QString& trecho : c.contem)
                EXPECT_TRUE(saida.contains(trecho)) << trecho.toStdString() << "\n" << saida.toStdString();
            for (const QString& trecho : c.naoContem)
                EXPECT_FALSE(saida.contains(trecho)) << trecho.toStdString();
            // Cases that gave only a path must also end with the document's text in XMLOriginal.
            // "<CTe" matches CTeOS and CTeSimp too, while GTVe needs its own check.
            EXPECT_TRUE(p.XMLOriginal.contains(u"<CTe"_s) || p.XMLOriginal.contains(u"<GTVe"_s));
            EXPECT_TRUE(p.XMLProtocolo.startsWith(u"<protCTe"_s));
        } else {
            EXPECT_TRUE(saida.isEmpty());
            // The sizes must agree before the loop below indexes both lists; the alerts are then
            // compared in order.
            ASSERT_EQ(p.Gerador.ListaDeAlertas.size(), c.alertas.size())
                << p.Gerador.ListaDeAlertas.join(u'\n').toStdString();
            for (qsizetype i = 0; i < c.alertas.size(); ++i)
                EXPECT_TRUE(p.Gerador.ListaDeAlertas[i].contains(c.alertas[i]))
                    << p.Gerador.ListaDeAlertas[i].toStdString();
        }
    }
}

TEST(ProcCTe, ExtrairElementoReconstroiOElemento)
{
    // cStatX comes first to show that a name which merely begins with cStat is not taken. Of the
    // two cStat elements the first wins: its attribute is dropped, while its spaces and entity are
    // kept.
    const QString texto = u"<a><cStatX>1</cStatX><cStat Id=\"x\"> 10&amp;1 </cStat><xMsg/><cStat>2</cStat></a>"_s;
    EXPECT_EQ(TProcCTe::ExtrairElemento(u"cStat"_s, texto), u"<cStat> 10&amp;1 </cStat>");
    EXPECT_EQ(TProcCTe::ExtrairElemento(u"xMsg"_s, texto), u"<xMsg></xMsg>");
    // An absent element gives the same empty pair as one written <xMsg/>, so a caller cannot tell
    // the two apart from the result.
    EXPECT_EQ(TProcCTe::ExtrairElemento(u"cMsg"_s, texto), u"<cMsg></cMsg>");
}
