// The tax authority stand-in (tests/support/autoridade) on its own, spoken to with hand-written messages over
// the project's HTTPS transport: who it lets in, what it refuses in a document, the answers of every service
// (each one checked here against its ret schema as well), and the faults a test can script.
#include "NFeTeste.h"
#include "tests/support/AutoridadeFiscalTeste.h"
#include "tests/support/Digitacao.h"

#include "dfe/DFeException.h"
#include "dfe/DFeSSL.h"
#include "dfe/DFeUtil.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <zlib.h>

using namespace tavoren;
using namespace tavoren::dfe;
using namespace tavoren::nfe;
using namespace tavoren::nfe::teste;

namespace {

// Spliced into the root element of each message built below, where the inner elements inherit it
// as the default namespace.
const QString kNFe = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
// The recipient that the notes built by NFeCompleta are expected to carry: the cancellation answer
// must give it back as CNPJDest, and the distribution test issues a certificate for it to collect
// the note's summary.
const QString kDestinatario = QStringLiteral("11444777000161");

// The two names of a service differ even where they look alike, so both are kept. For kStatus,
// Postar posts to the path /NFe_SP_H/NfeStatusServico but writes a namespace ending in
// /wsdl/NFeStatusServico4.
struct Servico {
    const char* chave; // in the stand-in's services file and script
    const char* wsdl;  // the operation's namespace
};
const Servico kStatus{"NfeStatusServico", "NFeStatusServico4"};
const Servico kAutorizacao{"NfeAutorizacao", "NFeAutorizacao4"};
const Servico kRetAutorizacao{"NfeRetAutorizacao", "NFeRetAutorizacao4"};
const Servico kConsulta{"NfeConsultaProtocolo", "NFeConsultaProtocolo4"};
const Servico kEvento{"RecepcaoEvento", "NFeRecepcaoEvento4"};
const Servico kInutilizacao{"NfeInutilizacao", "NFeInutilizacao4"};
const Servico kCadastro{"NfeConsultaCadastro", "CadConsultaCadastro4"};
const Servico kDistribuicao{"NFeDistribuicaoDFe", "NFeDistribuicaoDFe"};

// An answer: its text, the ret element inside its envelope, and its status codes in document order.
struct Resposta {
    QString texto;
    // Stays empty when the expected element is not found in the text; cStat is then empty too, and
    // so is what Campo returns.
    QString ret;
    QString cStat; // "104,100": the batch's, then the document's
    // The last occurrence: a document's own value comes after its batch's.
    QString Campo(const QString& tag) const
    {
        // Empty when the tag is absent, which the tests use to assert that a refused document has
        // no nProt. Only elements holding plain text match, since the captured part stops at the
        // first '<'.
        QString valor;
        for (const QRegularExpressionMatch& m :
             QRegularExpression(u'<' + tag + QStringLiteral("[^>]*>([^<]*)</") + tag + u'>').globalMatch(ret))
            valor = m.captured(1);
        return valor;
    }
};

// A client of the stand-in: the project's transport with a company certificate (none for an empty PFX).
class Cliente {
public:
    Cliente(test::AutoridadeFiscalTeste& sefaz, const QByteArray& pfx, const QString& senha)
        : m_sefaz(sefaz)
    {
        if (!pfx.isEmpty()) {
            m_ssl.setDadosPFX(pfx);
            m_ssl.setSenha(senha);
        }
        m_ssl.ArquivoCA = sefaz.ArquivoCA();
        // Generous, so that a slow machine does not fail the ordinary tests; the scripted faults
        // test lowers it.
        m_ssl.TimeOut = 15000;
    }
    // The usual client: the test company's certificate, whose CNPJ, 11222333000181, is the one
    // written in the cancellation and disablement messages.
    explicit Cliente(test::AutoridadeFiscalTeste& sefaz)
        : Cliente(sefaz, AssinaturaTeste::Instancia().Empresa().pfx, AssinaturaTeste::Instancia().Senha())
    {
    }

    // Lets a test change the transport's settings, or send something without the envelope and the
    // checks of Postar.
    TDFeSSL& SSL() { return m_ssl; }

    // Posts `mensagem` in a SOAP 1.2 envelope to the service; raises what the transport raises.
    Resposta Postar(const Servico& s, const QString& mensagem, const QString& retSchema)
    {
        // Used twice: as the namespace of nfeDadosMsg and, with a suffix, as the SOAP action.
        const QString ns = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/") + QLatin1String(s.wsdl);
        // The message goes in as raw XML, so it must be well formed and have no XML declaration of
        // its own, which is only legal at the very start of a document. That is why Assinado and
        // NFe strip it.
        const QString envelope =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope "
                           "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body><nfeDadosMsg xmlns=\"") +
            ns + QStringLiteral("\">") + mensagem + QStringLiteral("</nfeDadosMsg></soap12:Body></soap12:Envelope>");
        Resposta r;
        r.texto = m_ssl.Enviar(envelope, m_sefaz.Base() + QStringLiteral("/NFe_SP_H/") + QLatin1String(s.chave),
                               ns + QStringLiteral("/operacao"));
        // The root element's name is taken from the schema's file name: "retEnviNFe_v4.00.xsd"
        // gives "retEnviNFe".
        const QString raiz = retSchema.section(u'_', 0, 0);
        // The space after the name keeps a longer element name with the same beginning from
        // matching. It also means that the root must carry at least one attribute, as it does when
        // it declares its namespace or version.
        const qsizetype inicio = r.texto.indexOf(u'<' + raiz + u' ');
        // The end found is where the closing tag starts, so the length adds the name plus three
        // characters for "</" and ">": 13 for retEnviNFe.
        const qsizetype fim = r.texto.indexOf(QStringLiteral("</") + raiz + u'>');
        if (inicio >= 0 && fim > inicio)
            r.ret = r.texto.mid(inicio, fim - inicio + raiz.size() + 3);
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. A schema error is recorded as a failure and the caller still gets the
        // answer.
        EXPECT_EQ(ErrosSchema(r.ret, retSchema), QString()) << qPrintable(r.texto);
        QStringList codigos;
        for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("<cStat>(\\d+)</cStat>")).globalMatch(r.ret))
            codigos << m.captured(1);
        r.cStat = codigos.join(u',');
        return r;
    }

private:
    test::AutoridadeFiscalTeste& m_sefaz;
    // Kept between calls, so a setting changed through SSL() holds for later posts by the same
    // client.
    TDFeSSL m_ssl;
};

// Signs `elemento` inside the root `documento` with the test company's certificate. If signing
// fails, the error is recorded as a test failure and an empty string comes back, so the message
// built from it will lack the signed part.
QString Assinado(const QString& xml, const QString& documento, const QString& elemento)
{
    QString erro;
    QString assinado = AssinaturaTeste::Instancia().Assinar(xml, erro, documento, elemento);
    EXPECT_FALSE(assinado.isEmpty()) << qPrintable(erro);
    // The result is placed inside a batch or an envelope, where an XML declaration would make the
    // whole message malformed.
    return assinado.remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*\\?>")));
}

// The document signed as the program signs it, with the number given.
QString NFe(int numero, const std::function<void(TNFe&)>& ajustar = {})
{
    // The adjustment runs after the number is set and before signing, so whatever it changes is
    // covered by the signature. To get a document whose signature no longer matches, a test has to
    // edit the returned text.
    TNFe nfe = NFeCompleta(55);
    nfe.Ide.nNF = numero;
    if (ajustar)
        ajustar(nfe);
    return NFeAssinada(nfe).remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*\\?>")));
}

// Reads the 44-digit key from the Id attribute, so it works on signed and unsigned documents
// alike; empty if there is no such Id.
QString Chave(const QString& nfe)
{
    return QRegularExpression(QStringLiteral("Id=\"NFe(\\d{44})\"")).match(nfe).captured(1);
}

// `documentos` may be several signed notes concatenated. With indSinc 1 the answer carries the
// result at once; with 0 it carries only a receipt, to be queried through kRetAutorizacao.
QString Lote(const QString& documentos, bool sincrono = true)
{
    return QStringLiteral("<enviNFe ") + kNFe + QStringLiteral(" versao=\"4.00\"><idLote>1</idLote><indSinc>") +
           (sincrono ? u'1' : u'0') + QStringLiteral("</indSinc>") + documentos + QStringLiteral("</enviNFe>");
}

QString Status()
{
    return QStringLiteral("<consStatServ ") + kNFe +
           QStringLiteral(" versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServ>");
}

// A query by key alone, unsigned, so a key that was never sent can be asked about as well.
QString Consulta(const QString& chave)
{
    return QStringLiteral("<consSitNFe ") + kNFe + QStringLiteral(" versao=\"4.00\"><tpAmb>2</tpAmb><xServ>CONSULTAR</xServ><chNFe>") +
           chave + QStringLiteral("</chNFe></consSitNFe>");
}

// `protocolo` is the one given when the note was authorised, so the note has to be authorised
// first. All other values are fixed, and the same arguments describe the same event.
QString Cancelamento(const QString& chave, const QString& protocolo)
{
    // The Id must agree with the fields below it: "ID", the event type 110111, the 44-digit key
    // and the sequence number in two digits, 01 for nSeqEvento 1. The event declares the namespace
    // itself because it is signed as a document of its own before it goes into the batch.
    const QString evento =
        QStringLiteral("<evento ") + kNFe + QStringLiteral(" versao=\"1.00\"><infEvento Id=\"ID110111") + chave +
        QStringLiteral("01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chNFe>") + chave +
        QStringLiteral("</chNFe><dhEvento>2024-03-05T12:00:00-03:00</dhEvento><tpEvento>110111</tpEvento>"
                       "<nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\">"
                       "<descEvento>Cancelamento</descEvento><nProt>") +
        protocolo + QStringLiteral("</nProt><xJust>Cancelada a pedido do cliente</xJust></detEvento></infEvento></evento>");
    return QStringLiteral("<envEvento ") + kNFe + QStringLiteral(" versao=\"1.00\"><idLote>7</idLote>") +
           Assinado(evento, QStringLiteral("evento"), QStringLiteral("infEvento")) + QStringLiteral("</envEvento>");
}

QString Inutilizacao(int inicio, int fim)
{
    // The Id repeats the fields of the message: 35 (cUF), 24 (ano), the CNPJ, 55 (mod), 001
    // (serie), then both numbers padded to nine digits. For 300 to 310 it ends in
    // 000000300000000310, while nNFIni and nNFFin are written without padding. Changing one of
    // these fields means changing the prefix here too.
    const QString id = QStringLiteral("ID35241122233300018155001") + QStringLiteral("%1%2")
                                                                         .arg(inicio, 9, 10, QLatin1Char('0'))
                                                                         .arg(fim, 9, 10, QLatin1Char('0'));
    const QString inut = QStringLiteral("<inutNFe ") + kNFe + QStringLiteral(" versao=\"4.00\"><infInut Id=\"") + id +
                         QStringLiteral("\"><tpAmb>2</tpAmb><xServ>INUTILIZAR</xServ><cUF>35</cUF><ano>24</ano>"
                                        "<CNPJ>11222333000181</CNPJ><mod>55</mod><serie>1</serie><nNFIni>") +
                         QString::number(inicio) + QStringLiteral("</nNFIni><nNFFin>") + QString::number(fim) +
                         QStringLiteral("</nNFFin><xJust>Numeracao pulada por falha do sistema</xJust></infInut></inutNFe>");
    return Assinado(inut, QStringLiteral("inutNFe"), QStringLiteral("infInut"));
}

// Asks for the documents that follow `ultNSU`, so fifteen zeros ask from the beginning. The CNPJ
// is a parameter so that a test can name one that differs from the certificate's.
QString Distribuicao(const QString& cnpj, const QString& ultNSU)
{
    return QStringLiteral("<distDFeInt ") + kNFe + QStringLiteral(" versao=\"1.01\"><tpAmb>2</tpAmb><cUFAutor>35</cUFAutor><CNPJ>") +
           cnpj + QStringLiteral("</CNPJ><distNSU><ultNSU>") + ultNSU + QStringLiteral("</ultNSU></distNSU></distDFeInt>");
}

QByteArray Gunzip(const QByteArray& dados)
{
    z_stream z{};
    // 15 is the largest window and the added 16 makes zlib expect a gzip header and trailer
    // instead of its own format.
    inflateInit2(&z, 15 + 16);
    // Room for 1 MiB, far more than a note's summary needs. The data is inflated in a single call,
    // so everything has to fit.
    QByteArray saida(1 << 20, '\0');
    // The cast only satisfies zlib's non-const input pointer; inflate does not write to its input.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.data()));
    z.avail_in = uInt(dados.size());
    z.next_out = reinterpret_cast<Bytef*>(saida.data());
    z.avail_out = uInt(saida.size());
    const int r = inflate(&z, Z_FINISH);
    // Anything but a complete stream (corrupt, cut short or larger than the buffer) gives an empty
    // result, so a caller never sees partial text.
    saida.resize(r == Z_STREAM_END ? qsizetype(z.total_out) : 0);
    inflateEnd(&z);
    return saida;
}

struct Sefaz : ::testing::Test {
    test::AutoridadeFiscalTeste sefaz{AssinaturaTeste::Instancia().Autoridade()};
    void SetUp() override { ASSERT_EQ(sefaz.Erro(), QString()); }
};

} // namespace

TEST_F(Sefaz, LetsInOnlyClientsWithACertificateOfItsAuthority)
{
    // The bare message, without an envelope, is enough: the attempt must end in an exception, so
    // no answer is looked at.
    Cliente semCertificado(sefaz, {}, {});
    EXPECT_THROW(semCertificado.SSL().Enviar(Status(), sefaz.Base() + QStringLiteral("/NFe_SP_H/NfeStatusServico"),
                                             QStringLiteral("x")),
                 EVUVuDFeException);

    // The certificate has the same CNPJ as the valid company's, so the issuing authority is what
    // sets it apart.
    test::AutoridadeTeste outra(QStringLiteral("AC OUTRA"));
    Cliente deOutraAutoridade(sefaz, outra.CertificadoEmpresa(QStringLiteral("11222333000181"), QStringLiteral("s")).pfx,
                              QStringLiteral("s"));
    EXPECT_THROW(deOutraAutoridade.SSL().Enviar(Status(), sefaz.Base() + QStringLiteral("/NFe_SP_H/NfeStatusServico"),
                                                QStringLiteral("x")),
                 EVUVuDFeException);

    Cliente valido(sefaz);
    const Resposta r = valido.Postar(kStatus, Status(), QStringLiteral("retConsStatServ_v4.00.xsd"));
    EXPECT_EQ(r.cStat, QStringLiteral("107"));

    const QList<test::AutoridadeFiscalTeste::Registro> registros = sefaz.Registros();
    // Refused connections are logged as well, in order, so there are two refusals and one request.
    // ASSERT, because the lines below index the list.
    ASSERT_EQ(registros.size(), 3);
    EXPECT_EQ(registros[0].tipo, QStringLiteral("recusa"));
    EXPECT_EQ(registros[1].tipo, QStringLiteral("recusa"));
    EXPECT_TRUE(registros[1].detalhe.contains(QStringLiteral("certificate"))) << qPrintable(registros[1].detalhe);
    EXPECT_EQ(registros[2].servico, QStringLiteral("NfeStatusServico"));
    // The status message carries no CNPJ, so this value can only come from the client's
    // certificate.
    EXPECT_EQ(registros[2].cnpj, QStringLiteral("11222333000181"));
    EXPECT_FALSE(registros[2].cabecalho);
}

TEST_F(Sefaz, RefusesInADocumentWhatAnAuthorityRefuses)
{
    Cliente c(sefaz);
    const QString primeira = NFe(101);
    const QString chave = Chave(primeira);

    // The same number under another key (another numeric code); a signed value changed afterwards; a key whose
    // check digit is wrong though the signature is right; a key that does not match the document's fields.
    const QString outraChave = NFe(101, [](TNFe& n) { n.Ide.cNF = 13572468; });
    // Puts a 1 in front of the total after signing, so 100.00 would become 1100.00 and the digest
    // no longer matches. It has its own number, 102, so that the duplicate check does not answer
    // first.
    const QString alterada = NFe(102).replace(QStringLiteral("<vNF>"), QStringLiteral("<vNF>1"));
    // The next two documents are altered before they are signed, so the writer is used directly
    // instead of NFe(). Both can share number 103 because neither is ever authorised.
    TNFe base = NFeCompleta(55);
    base.Ide.nNF = 103;
    TNFeW w(base);
    w.Opcoes.GerarTagAssinatura = taSempre;
    ASSERT_TRUE(w.GerarXml());
    const QString k = Chave(w.Gerador.ArquivoFormatoXML);
    // The next digit, wrapping from 9 to 0, so it always differs from the right one: 4 gives 5 and
    // 9 gives 0.
    const QChar digitoErrado = QChar(u'0' + (k.back().digitValue() + 1) % 10);
    // The wrong digit goes into the key and into cDV alike, then the result is signed. The
    // signature is right and the two agree with each other, which leaves the check digit as the
    // only fault.
    const QString digitoInvalido = Assinado(QString(w.Gerador.ArquivoFormatoXML)
                                                .replace(k, k.left(43) + digitoErrado)
                                                .replace(QStringLiteral("<cDV>") + k.back(), QStringLiteral("<cDV>") + digitoErrado),
                                            QStringLiteral("NFe"), QStringLiteral("infNFe"));
    QString campos = QString(w.Gerador.ArquivoFormatoXML);
    // Keeps the first 35 digits, up to the numeric code, and puts 99999999 in its place, making
    // 43. The check digit is then recalculated to complete the 44, so the key is valid in itself
    // and only disagrees with the document's cNF.
    QString chaveOutroCodigo = k.left(35) + QStringLiteral("99999999");
    int dv = 0;
    CalcularDigitoChave(chaveOutroCodigo, dv);
    chaveOutroCodigo += QString::number(dv);
    const QString chaveDeOutrosCampos =
        Assinado(campos.replace(k, chaveOutroCodigo), QStringLiteral("NFe"), QStringLiteral("infNFe"));

    // Each item's CFOP against the parties' states (the company in SP): inside the state to a party in another, between
    // states inside it, abroad to a party in the country; between states to Rio de Janeiro is authorised.
    const auto cfop = [](int numero, const char* codigo, const char* uf) {
        // The captures are by reference, which holds because NFe calls the adjustment before it
        // returns.
        return NFe(numero, [&](TNFe& n) {
            n.Det[0].Prod.CFOP = QString::fromLatin1(codigo);
            // The address and idDest change together, so the note stays consistent and the CFOP is
            // the only thing under test. For "SP" the recipient stays as NFeCompleta builds it.
            if (QLatin1String(uf) == QLatin1String("RJ")) {
                n.Dest.EnderDest.UF = QStringLiteral("RJ");
                n.Dest.EnderDest.cMun = 3304557;
                n.Dest.EnderDest.xMun = QStringLiteral("RIO DE JANEIRO");
                n.Ide.idDest = doInterestadual;
            }
        });
    };
    struct Caso {
        const char* nome;
        QString documento;
        const char* cStat;
    };
    // The order matters: the repeated document and the second key for number 101 are duplicates
    // only because the first row authorised that number. The CFOP rows each use a number of their
    // own, so none is taken for a duplicate.
    const Caso casos[] = {
        {"authorised", primeira, "100"},
        {"5915 to Rio de Janeiro", cfop(104, "5915", "RJ"), "521"},
        {"6102 inside Sao Paulo", cfop(105, "6102", "SP"), "523"},
        {"7102 inside Sao Paulo", cfop(106, "7102", "SP"), "520"},
        {"6915 to Rio de Janeiro", cfop(107, "6915", "RJ"), "100"},
        {"same document again", primeira, "204"},
        {"same number, another key", outraChave, "539"},
        {"signed value changed", alterada, "297"},
        {"wrong check digit", digitoInvalido, "236"},
        {"key of other fields", chaveDeOutrosCampos, "502"},
    };
    // Filled by the first row and compared in the later duplicate rows.
    QString protocolo;
    for (const Caso& caso : casos) {
        const Resposta r = c.Postar(kAutorizacao, Lote(caso.documento), QStringLiteral("retEnviNFe_v4.00.xsd"));
        // A refused document still comes in a processed batch, so the first code is 104 in every
        // row and the second is the document's own.
        EXPECT_EQ(r.cStat, QStringLiteral("104,") + QLatin1String(caso.cStat))
            << caso.nome << qPrintable(r.Campo(QStringLiteral("xMotivo")));
        // Both conditions are needed, since the same document appears twice in the table:
        // authorised with 100 the first time, refused with 204 the second.
        if (caso.documento == primeira && QLatin1String(caso.cStat) == QLatin1String("100")) {
            protocolo = r.Campo(QStringLiteral("nProt"));
            EXPECT_EQ(r.Campo(QStringLiteral("chNFe")), chave);
            EXPECT_EQ(protocolo.size(), 15);
            // The protocol must quote the digest of the signature that was sent, which ties it to
            // this exact content.
            TSignature a;
            LerAssinatura(caso.documento, a);
            EXPECT_EQ(r.Campo(QStringLiteral("digVal")), a.DigestValue);
        } else if (QLatin1String(caso.cStat) == QLatin1String("204") || QLatin1String(caso.cStat) == QLatin1String("539")) {
            // Either names the note already authorised with that number, and its protocol.
            EXPECT_TRUE(r.Campo(QStringLiteral("xMotivo")).contains(QStringLiteral("[chNFe:") + chave + QStringLiteral("][nProt:") + protocolo))
                << caso.nome << qPrintable(r.Campo(QStringLiteral("xMotivo")));
            EXPECT_TRUE(r.Campo(QStringLiteral("nProt")).isEmpty());
        }
    }
}

TEST_F(Sefaz, BatchReceiptConsultationEventsAndDisablement)
{
    Cliente c(sefaz);
    const QString nfe = NFe(201);
    const QString chave = Chave(nfe);

    // Asynchronous: received, then in processing once, then processed with the protocol.
    const Resposta recebido = c.Postar(kAutorizacao, Lote(nfe, false), QStringLiteral("retEnviNFe_v4.00.xsd"));
    // Fatal, because the rest of the test depends on the receipt number in this answer.
    ASSERT_EQ(recebido.cStat, QStringLiteral("103")) << qPrintable(recebido.texto);
    const QString recibo = recebido.Campo(QStringLiteral("nRec"));
    const QString consReci = QStringLiteral("<consReciNFe ") + kNFe +
                             QStringLiteral(" versao=\"4.00\"><tpAmb>2</tpAmb><nRec>") + recibo +
                             QStringLiteral("</nRec></consReciNFe>");
    EXPECT_EQ(c.Postar(kRetAutorizacao, consReci, QStringLiteral("retConsReciNFe_v4.00.xsd")).cStat,
              QStringLiteral("105"));
    const Resposta processado = c.Postar(kRetAutorizacao, consReci, QStringLiteral("retConsReciNFe_v4.00.xsd"));
    EXPECT_EQ(processado.cStat, QStringLiteral("104,100"));
    const QString protocolo = processado.Campo(QStringLiteral("nProt"));

    // Consultation: authorised, unknown key.
    EXPECT_EQ(c.Postar(kConsulta, Consulta(chave), QStringLiteral("retConsSitNFe_v4.00.xsd")).cStat,
              QStringLiteral("100,100"));
    // Number 999 was never sent, so the key is well formed but unknown.
    EXPECT_EQ(c.Postar(kConsulta, Consulta(ChaveTeste(55, 999)), QStringLiteral("retConsSitNFe_v4.00.xsd")).cStat,
              QStringLiteral("217"));

    // Cancellation: registered, then the same event again; the consultation then gives 101 with the event.
    const QString cancelamento = Cancelamento(chave, protocolo);
    // The first code is the event batch's, the second the event's, as with a batch of notes.
    const Resposta cancelada = c.Postar(kEvento, cancelamento, QStringLiteral("retEnvEvento_v1.00.xsd"));
    EXPECT_EQ(cancelada.cStat, QStringLiteral("128,135")) << qPrintable(cancelada.texto);
    EXPECT_EQ(cancelada.Campo(QStringLiteral("CNPJDest")), kDestinatario);
    EXPECT_EQ(c.Postar(kEvento, cancelamento, QStringLiteral("retEnvEvento_v1.00.xsd")).cStat,
              QStringLiteral("128,573"));
    const Resposta consultada = c.Postar(kConsulta, Consulta(chave), QStringLiteral("retConsSitNFe_v4.00.xsd"));
    // Only the first code is compared, as the answer may also carry the codes of the protocol and
    // of the event.
    EXPECT_EQ(consultada.cStat.section(u',', 0, 0), QStringLiteral("101"));
    EXPECT_TRUE(consultada.ret.contains(QStringLiteral("<procEventoNFe ")));
    // The protocol is a real one but belongs to another note; the key, for number 998, was never
    // authorised.
    EXPECT_EQ(c.Postar(kEvento, Cancelamento(ChaveTeste(55, 998), protocolo), QStringLiteral("retEnvEvento_v1.00.xsd")).cStat,
              QStringLiteral("128,494"));

    // Disablement: a range, the same range again, a range holding a used number; a note inside a disabled range.
    const Resposta inutilizada = c.Postar(kInutilizacao, Inutilizacao(300, 310), QStringLiteral("retInutNFe_v4.00.xsd"));
    EXPECT_EQ(inutilizada.cStat, QStringLiteral("102")) << qPrintable(inutilizada.texto);
    EXPECT_EQ(c.Postar(kInutilizacao, Inutilizacao(300, 310), QStringLiteral("retInutNFe_v4.00.xsd")).cStat,
              QStringLiteral("563"));
    // 201 was authorised above, so this range holds a used number even though that note has since
    // been cancelled.
    EXPECT_EQ(c.Postar(kInutilizacao, Inutilizacao(200, 205), QStringLiteral("retInutNFe_v4.00.xsd")).cStat,
              QStringLiteral("241"));
    // 305 lies within 300 to 310, so the disablement above has to come first.
    EXPECT_EQ(c.Postar(kAutorizacao, Lote(NFe(305)), QStringLiteral("retEnviNFe_v4.00.xsd")).cStat,
              QStringLiteral("104,206"));

    // Two notes with an answer each in one batch; a synchronous batch of two is refused whole.
    const Resposta dois = c.Postar(kAutorizacao, Lote(NFe(211) + NFe(212), false), QStringLiteral("retEnviNFe_v4.00.xsd"));
    EXPECT_EQ(dois.cStat, QStringLiteral("103"));
    // A single code, without the 104 of a processed batch: neither note gets an answer of its own.
    EXPECT_EQ(c.Postar(kAutorizacao, Lote(NFe(213) + NFe(214)), QStringLiteral("retEnviNFe_v4.00.xsd")).cStat,
              QStringLiteral("452"));
    EXPECT_EQ(sefaz.Pedidos().last().resultado, QStringLiteral("452"));
}

TEST_F(Sefaz, RegistryAndDistributionToTheRecipient)
{
    Cliente c(sefaz);
    // Comando returns an empty string when it accepts the line and an error text otherwise. The
    // taxpayer must be registered before the query below can find it.
    ASSERT_EQ(sefaz.Comando(QStringLiteral("cadastro SP 244123457116 11444777000161 1 CLIENTE EXEMPLO COMERCIO LTDA")),
              QString());
    const auto cadastro = [](const QString& cnpj) {
        return QStringLiteral("<ConsCad ") + kNFe + QStringLiteral(" versao=\"2.00\"><infCons><xServ>CONS-CAD</xServ>"
                                                                  "<UF>SP</UF><CNPJ>") +
               cnpj + QStringLiteral("</CNPJ></infCons></ConsCad>");
    };
    const Resposta achado = c.Postar(kCadastro, cadastro(kDestinatario), QStringLiteral("retConsCad_v2.00.xsd"));
    EXPECT_EQ(achado.cStat, QStringLiteral("111"));
    EXPECT_EQ(achado.Campo(QStringLiteral("xNome")), QStringLiteral("CLIENTE EXEMPLO COMERCIO LTDA"));
    // The company's own CNPJ was not registered. The query above also shows that the registry,
    // unlike distribution, answers about a CNPJ other than the certificate's.
    EXPECT_EQ(c.Postar(kCadastro, cadastro(QStringLiteral("11222333000181")), QStringLiteral("retConsCad_v2.00.xsd")).cStat,
              QStringLiteral("259"));

    const QString nfe = NFe(401);
    ASSERT_EQ(c.Postar(kAutorizacao, Lote(nfe), QStringLiteral("retEnviNFe_v4.00.xsd")).cStat, QStringLiteral("104,100"));

    // Another company's CNPJ than the certificate's is refused; the recipient, with its own certificate, gets the
    // note's summary, then nothing past it.
    EXPECT_EQ(c.Postar(kDistribuicao, Distribuicao(kDestinatario, QStringLiteral("000000000000000")),
                       QStringLiteral("retDistDFeInt_v1.01.xsd"))
                  .cStat,
              QStringLiteral("593"));
    const QString senha = QStringLiteral("d3st");
    Cliente destinatario(sefaz, AssinaturaTeste::Instancia().Autoridade().CertificadoEmpresa(kDestinatario, senha).pfx, senha);
    const Resposta r = destinatario.Postar(kDistribuicao, Distribuicao(kDestinatario, QStringLiteral("000000000000000")),
                                           QStringLiteral("retDistDFeInt_v1.01.xsd"));
    EXPECT_EQ(r.cStat, QStringLiteral("138"));
    EXPECT_EQ(r.Campo(QStringLiteral("ultNSU")), QStringLiteral("000000000000001"));
    const QRegularExpressionMatch doc =
        QRegularExpression(QStringLiteral("<docZip NSU=\"000000000000001\" schema=\"resNFe_v1.01.xsd\">([^<]+)</docZip>")).match(r.ret);
    ASSERT_TRUE(doc.hasMatch()) << qPrintable(r.ret);
    // The content of docZip is base64 around gzip around UTF-8 XML. Damaged data would come out
    // empty and fail the checks that follow.
    const QString resumo = QString::fromUtf8(Gunzip(QByteArray::fromBase64(doc.captured(1).toLatin1())));
    EXPECT_EQ(ErrosSchema(resumo, QStringLiteral("resNFe_v1.01.xsd")), QString());
    EXPECT_TRUE(resumo.contains(QStringLiteral("<chNFe>") + Chave(nfe) + QStringLiteral("</chNFe>")));
    // Starting from the NSU just received there is nothing newer, so the answer is 137 instead of
    // 138.
    EXPECT_EQ(destinatario
                  .Postar(kDistribuicao, Distribuicao(kDestinatario, QStringLiteral("000000000000001")),
                          QStringLiteral("retDistDFeInt_v1.01.xsd"))
                  .cStat,
              QStringLiteral("137"));
}

TEST_F(Sefaz, ScriptedFaults)
{
    Cliente c(sefaz);
    c.SSL().TimeOut = 1500;
    // Returns the text of the exception the post raised, so each fault can be recognised by its
    // message.
    const auto enviar = [&] {
        return MensagemDeErro([&] {
            c.Postar(kStatus, Status(), QStringLiteral("retConsStatServ_v4.00.xsd"));
        });
    };
    sefaz.Falhar(QStringLiteral("NfeStatusServico"), QStringLiteral("http500"));
    EXPECT_TRUE(enviar().contains(QStringLiteral("HTTP 500")));
    // Each scripted fault is used up by one request, so they can be set one after the other; "*"
    // applies to whichever service is called next.
    sefaz.Falhar(QStringLiteral("*"), QStringLiteral("atraso"));
    EXPECT_TRUE(enviar().contains(QStringLiteral("não respondeu a tempo")));
    // The request is processed and only its answer is dropped, which is why the log below has
    // "descartada:107" with the code the client never got.
    sefaz.Falhar(QStringLiteral("NfeStatusServico"), QStringLiteral("descartar"));
    EXPECT_FALSE(enviar().isEmpty());
    // Unlike the faults above, this state is ended by a command, so the service must be resumed
    // before it answers 107 again.
    ASSERT_EQ(sefaz.Comando(QStringLiteral("paralisar NfeStatusServico")), QString());
    EXPECT_EQ(c.Postar(kStatus, Status(), QStringLiteral("retConsStatServ_v4.00.xsd")).cStat, QStringLiteral("108"));
    ASSERT_EQ(sefaz.Comando(QStringLiteral("retomar NfeStatusServico")), QString());
    EXPECT_EQ(c.Postar(kStatus, Status(), QStringLiteral("retConsStatServ_v4.00.xsd")).cStat, QStringLiteral("107"));

    QStringList resultados;
    for (const auto& p : sefaz.Pedidos())
        resultados << p.resultado;
    // The log keeps every request in order, including those for which the client only saw an
    // error.
    EXPECT_EQ(resultados, (QStringList{QStringLiteral("http500"), QStringLiteral("atraso"), QStringLiteral("descartada:107"),
                                       QStringLiteral("108"), QStringLiteral("107")}));
    EXPECT_FALSE(sefaz.Comando(QStringLiteral("falha NfeNenhum http500")).isEmpty());
}
