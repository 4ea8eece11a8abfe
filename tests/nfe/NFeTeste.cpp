#include "NFeTeste.h"

#include "dfe/DFeUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <memory>

#ifndef TAVOREN_SCHEMAS_DIR
#error "TAVOREN_SCHEMAS_DIR must name the schema folder"
#endif

namespace tavoren::nfe::teste {

namespace {

const QString kEmitente = QStringLiteral("11222333000181");

// libxml2's messages gathered into one text.
void JuntarErro(void* contexto, const char* formato, ...)
{
    char buf[1024];
    va_list args;
    va_start(args, formato);
    std::vsnprintf(buf, sizeof buf, formato, args);
    va_end(args);
    *static_cast<QString*>(contexto) += QString::fromUtf8(buf);
}

double Arredondar2(double v)
{
    return std::round(v * 100.0 + (v >= 0 ? 1e-9 : -1e-9)) / 100.0;
}

bool GravarArquivo(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return f.write(conteudo) == conteudo.size();
}

QByteArray PemDe(int (*escrever)(BIO*, void*), void* objeto)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (!bio || escrever(bio.get(), objeto) != 1)
        return {};
    char* dados = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &dados);
    return QByteArray(dados, int(n));
}

} // namespace

QString PastaSchemasNFe()
{
    return QDir::cleanPath(QStringLiteral(TAVOREN_SCHEMAS_DIR) + QStringLiteral("/nfe/PL_009_V4"));
}

QString ErrosSchema(const QString& xml, const QString& schema)
{
    const QString arquivo = PastaSchemasNFe() + QLatin1Char('/') + schema;
    if (!QFileInfo::exists(arquivo))
        return QStringLiteral("schema not found: ") + arquivo;

    // Parsed schemas are kept for the run: the layout's schema takes a while to read.
    static QHash<QString, xmlSchemaPtr> lidos;
    QString erros;
    xmlSchemaPtr xsd = lidos.value(arquivo);
    if (!xsd) {
        xmlSchemaParserCtxtPtr pctx = xmlSchemaNewParserCtxt(QFile::encodeName(arquivo).constData());
        xmlSchemaSetParserErrors(pctx, JuntarErro, JuntarErro, &erros);
        xsd = xmlSchemaParse(pctx);
        xmlSchemaFreeParserCtxt(pctx);
        if (!xsd)
            return QStringLiteral("schema not readable: ") + arquivo + QLatin1Char('\n') + erros;
        lidos.insert(arquivo, xsd);
    }

    const QByteArray bytes = xml.toUtf8();
    xmlDocPtr doc = xmlReadMemory(bytes.constData(), int(bytes.size()), "nfe.xml", "UTF-8",
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc)
        return QStringLiteral("not well-formed XML");
    xmlSchemaValidCtxtPtr vctx = xmlSchemaNewValidCtxt(xsd);
    xmlSchemaSetValidErrors(vctx, JuntarErro, JuntarErro, &erros);
    const int rc = xmlSchemaValidateDoc(vctx, doc);
    xmlSchemaFreeValidCtxt(vctx);
    xmlFreeDoc(doc);
    if (rc == 0)
        return {};
    return erros.isEmpty() ? QStringLiteral("invalid (code %1)").arg(rc) : erros;
}

// ---- signing ----------------------------------------------------------------------------------------------------

AssinaturaTeste& AssinaturaTeste::Instancia()
{
    static AssinaturaTeste instancia;
    return instancia;
}

AssinaturaTeste::AssinaturaTeste()
{
    if (!m_pasta.isValid()) {
        m_erroInicial = QStringLiteral("no temporary folder");
        return;
    }
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> chave(EVP_RSA_gen(2048), &EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), &X509_free);
    if (!chave || !cert) {
        m_erroInicial = QStringLiteral("key generation failed");
        return;
    }
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600L * 24 * 30);
    X509_NAME* nome = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(nome, "C", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("BR"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("TAVOREN TESTE:11222333000181"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), nome);
    X509_set_pubkey(cert.get(), chave.get());
    if (X509_sign(cert.get(), chave.get(), EVP_sha256()) <= 0) {
        m_erroInicial = QStringLiteral("certificate signing failed");
        return;
    }
    const QByteArray pemChave = PemDe(
        [](BIO* b, void* k) {
            return PEM_write_bio_PrivateKey(b, static_cast<EVP_PKEY*>(k), nullptr, nullptr, 0, nullptr, nullptr);
        },
        chave.get());
    const QByteArray pemCert = PemDe([](BIO* b, void* c) { return PEM_write_bio_X509(b, static_cast<X509*>(c)); },
                                     cert.get());
    m_chave = m_pasta.filePath(QStringLiteral("chave.pem"));
    m_certificado = m_pasta.filePath(QStringLiteral("certificado.pem"));
    if (pemChave.isEmpty() || pemCert.isEmpty() || !GravarArquivo(m_chave, pemChave) ||
        !GravarArquivo(m_certificado, pemCert))
        m_erroInicial = QStringLiteral("key or certificate not written");
}

bool AssinaturaTeste::Executar(const QStringList& argumentos, QString& erro)
{
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("xmlsec1"));
    if (programa.isEmpty()) {
        erro = QStringLiteral("xmlsec1 not found (scripts/install-deps installs it)");
        return false;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        erro = QStringLiteral("xmlsec1 did not finish");
        return false;
    }
    erro = QString::fromLocal8Bit(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString AssinaturaTeste::Assinar(const QString& xml, QString& erro)
{
    if (!m_erroInicial.isEmpty()) {
        erro = m_erroInicial;
        return {};
    }
    const QString entrada = m_pasta.filePath(QStringLiteral("assinar.xml"));
    const QString saida = m_pasta.filePath(QStringLiteral("assinado.xml"));
    QFile::remove(saida);
    if (!GravarArquivo(entrada, xml.toUtf8())) {
        erro = QStringLiteral("input not written");
        return {};
    }
    if (!Executar({QStringLiteral("--sign"), QStringLiteral("--privkey-pem"), m_chave + QLatin1Char(',') + m_certificado,
                   QStringLiteral("--id-attr:Id"), QStringLiteral("infNFe"), QStringLiteral("--output"), saida, entrada},
                  erro))
        return {};
    QFile f(saida);
    if (!f.open(QIODevice::ReadOnly)) {
        erro = QStringLiteral("no signed output");
        return {};
    }
    return QString::fromUtf8(f.readAll());
}

bool AssinaturaTeste::Verificar(const QString& xml, QString& erro)
{
    if (!m_erroInicial.isEmpty()) {
        erro = m_erroInicial;
        return false;
    }
    const QString entrada = m_pasta.filePath(QStringLiteral("verificar.xml"));
    if (!GravarArquivo(entrada, xml.toUtf8())) {
        erro = QStringLiteral("input not written");
        return false;
    }
    return Executar({QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), m_certificado,
                     QStringLiteral("--id-attr:Id"), QStringLiteral("infNFe"), entrada},
                    erro);
}

void LerAssinatura(const QString& xmlAssinado, TSignature& assinatura)
{
    const auto valor = [&xmlAssinado](const QString& tag) {
        const QRegularExpression re(QLatin1Char('<') + tag + QStringLiteral(">([^<]*)</") + tag + QLatin1Char('>'));
        return re.match(xmlAssinado).captured(1);
    };
    assinatura.DigestValue = valor(QStringLiteral("DigestValue"));
    assinatura.SignatureValue = valor(QStringLiteral("SignatureValue"));
    assinatura.X509Certificate = valor(QStringLiteral("X509Certificate"));
}

// ---- documents ------------------------------------------------------------------------------------------------

QString ChaveTeste(int modelo, int numero)
{
    return GerarChaveAcesso(35, QDateTime(QDate(2024, 1, 15), QTime(9, 0)), kEmitente, 1, numero, 1, 12345678 + numero,
                            modelo);
}

TDetCollectionItem& AdicionarItem(TNFe& nfe, const QString& codigo, double quantidade, double valorUnitario)
{
    TDetCollectionItem& item = *nfe.Det.Add();
    const double vProd = Arredondar2(quantidade * valorUnitario);
    TProd& p = item.Prod;
    p.nItem = int(nfe.Det.Count());
    p.cProd = codigo;
    p.cEAN = QStringLiteral("SEM GTIN");
    p.xProd = QStringLiteral("PRODUTO DE TESTE ") + codigo;
    p.NCM = QStringLiteral("84715010");
    p.CFOP = QStringLiteral("5102");
    p.uCom = QStringLiteral("UN");
    p.qCom = quantidade;
    p.vUnCom = valorUnitario;
    p.vProd = vProd;
    p.cEANTrib = QStringLiteral("SEM GTIN");
    p.uTrib = QStringLiteral("UN");
    p.qTrib = quantidade;
    p.vUnTrib = valorUnitario;
    p.indTot = itSomaTotalNFe;

    TImposto& i = item.Imposto;
    i.ICMS.orig = oe0;
    i.ICMS.CST = cst00;
    i.ICMS.modBC = dbiValorOperacao;
    i.ICMS.vBC = vProd;
    i.ICMS.pICMS = 18.0;
    i.ICMS.vICMS = Arredondar2(vProd * 0.18);
    i.PIS.CST = pis01;
    i.PIS.vBC = vProd;
    i.PIS.pPIS = 1.65;
    i.PIS.vPIS = Arredondar2(vProd * 0.0165);
    i.COFINS.CST = cof01;
    i.COFINS.vBC = vProd;
    i.COFINS.pCOFINS = 7.6;
    i.COFINS.vCOFINS = Arredondar2(vProd * 0.076);

    TICMSTot& t = nfe.Total.ICMSTot;
    t.vBC = double(t.vBC) + vProd;
    t.vICMS = double(t.vICMS) + double(i.ICMS.vICMS);
    t.vProd = double(t.vProd) + vProd;
    t.vPIS = double(t.vPIS) + double(i.PIS.vPIS);
    t.vCOFINS = double(t.vCOFINS) + double(i.COFINS.vCOFINS);
    t.vNF = double(t.vNF) + vProd;
    return item;
}

TNFe NFeCompleta(int modelo)
{
    TNFe nfe;
    nfe.infNFe.versao = 4.00;

    TIde& ide = nfe.Ide;
    ide.cUF = 35;
    ide.cNF = 20240305;
    ide.natOp = QStringLiteral("VENDA DE MERCADORIA");
    ide.modelo = modelo;
    ide.serie = 1;
    ide.nNF = 4321;
    ide.dEmi = QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30));
    if (modelo == 55)
        ide.dSaiEnt = QDateTime(QDate(2024, 3, 5), QTime(11, 0, 0));
    ide.tpNF = tnSaida;
    ide.idDest = doInterna;
    ide.cMunFG = 3550308;
    ide.tpImp = modelo == 65 ? tiNFCe : tiRetrato;
    ide.tpEmis = teNormal;
    ide.tpAmb = taHomologacao;
    ide.finNFe = fnNormal;
    ide.indFinal = modelo == 65 ? cfConsumidorFinal : cfNao;
    ide.indPres = pcPresencial;
    ide.procEmi = peAplicativoContribuinte;
    ide.verProc = QStringLiteral("Tavoren 1.0");

    TEmit& e = nfe.Emit;
    e.CNPJCPF = kEmitente;
    e.xNome = QStringLiteral("ORVANE DISTRIBUIDORA LTDA");
    e.xFant = QStringLiteral("ORVANE");
    e.EnderEmit.xLgr = QStringLiteral("RUA DAS FLORES");
    e.EnderEmit.nro = QStringLiteral("100");
    e.EnderEmit.xBairro = QStringLiteral("CENTRO");
    e.EnderEmit.cMun = 3550308;
    e.EnderEmit.xMun = QStringLiteral("SAO PAULO");
    e.EnderEmit.UF = QStringLiteral("SP");
    e.EnderEmit.CEP = 1001000;
    e.EnderEmit.fone = QStringLiteral("(11) 3333-4444");
    e.IE = QStringLiteral("110.042.490.114");
    e.CRT = crtRegimeNormal;

    if (modelo == 55) {
        TDest& d = nfe.Dest;
        d.CNPJCPF = QStringLiteral("11444777000161");
        d.xNome = QStringLiteral("CLIENTE EXEMPLO COMERCIO LTDA");
        d.EnderDest.xLgr = QStringLiteral("AVENIDA BRASIL");
        d.EnderDest.nro = QStringLiteral("2000");
        d.EnderDest.xCpl = QStringLiteral("SALA 3");
        d.EnderDest.xBairro = QStringLiteral("JARDIM AMERICA");
        d.EnderDest.cMun = 3509502;
        d.EnderDest.xMun = QStringLiteral("CAMPINAS");
        d.EnderDest.UF = QStringLiteral("SP");
        d.EnderDest.CEP = 13010000;
        d.EnderDest.fone = QStringLiteral("1932323232");
        d.indIEDest = inContribuinte;
        d.IE = QStringLiteral("244.123.457.116");
        d.email = QStringLiteral("compras@cliente.com.br");
    }

    AdicionarItem(nfe, QStringLiteral("001"), 2, 10.5);

    nfe.Transp.modFrete = mfSemFrete;
    TpagCollectionItem& pag = *nfe.pag.New();
    pag.indPag = ipVista;
    pag.tPag = fpDinheiro;
    pag.vPag = double(nfe.Total.ICMSTot.vNF);

    if (modelo == 65) {
        nfe.infNFeSupl.qrCode = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=") +
                                ChaveTeste(65, 4321) + QStringLiteral("|2|2|1|0123456789ABCDEF0123456789ABCDEF01234567");
        nfe.infNFeSupl.urlChave = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/consulta");
    }
    return nfe;
}

Escrita Escrever(TNFe& nfe, const std::function<void(TNFeW&)>& ajustar)
{
    TNFeW w(nfe);
    if (ajustar)
        ajustar(w);
    Escrita e;
    e.ok = w.GerarXml();
    e.xml = w.Gerador.ArquivoFormatoXML;
    e.alertas = w.Gerador.ListaDeAlertas;
    return e;
}

} // namespace tavoren::nfe::teste
