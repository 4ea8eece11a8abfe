#include "NFeTeste.h"

#include "dfe/DFeException.h"
#include "dfe/DFeUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>

#ifndef TAVOREN_SCHEMAS_DIR
#error "TAVOREN_SCHEMAS_DIR must name the schema folder"
#endif

namespace tavoren::nfe::teste {

namespace {

const QString kEmitente = QStringLiteral("11222333000181");

double Arredondar2(double v)
{
    return std::round(v * 100.0 + (v >= 0 ? 1e-9 : -1e-9)) / 100.0;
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
    // One validator for the run keeps the parsed schemas: the layout's schema takes a while to read.
    static dfe::TDFeSSL validador;
    QString erro;
    if (validador.Validar(xml, arquivo, erro))
        return {};
    return erro.isEmpty() ? QStringLiteral("invalid") : erro;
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
    m_empresa = m_autoridade.CertificadoEmpresa(kEmitente, Senha(), {}, {}, QStringLiteral("ORVANE DISTRIBUIDORA LTDA"));
    m_arquivoCA = m_pasta.filePath(QStringLiteral("ca.pem"));
    if (m_empresa.pfx.isEmpty() || !test::GravarArquivoTeste(m_arquivoCA, m_autoridade.CertificadoPem()))
        m_erroInicial = QStringLiteral("certificate not made");
    m_ssl.setDadosPFX(m_empresa.pfx);
    m_ssl.setSenha(Senha());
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

QString AssinaturaTeste::Assinar(const QString& xml, QString& erro, const QString& docElement,
                                 const QString& infElement)
{
    if (!m_erroInicial.isEmpty()) {
        erro = m_erroInicial;
        return {};
    }
    try {
        return m_ssl.Assinar(xml, docElement, infElement);
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
        return {};
    }
}

bool AssinaturaTeste::Verificar(const QString& xml, QString& erro, const QString& elemento)
{
    if (!m_erroInicial.isEmpty()) {
        erro = m_erroInicial;
        return false;
    }
    const QString entrada = m_pasta.filePath(QStringLiteral("verificar.xml"));
    if (!test::GravarArquivoTeste(entrada, xml.toUtf8())) {
        erro = QStringLiteral("input not written");
        return false;
    }
    return Executar({QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), m_arquivoCA,
                     QStringLiteral("--id-attr:Id"), elemento, entrada},
                    erro);
}

QString NFeAssinada(TNFe& nfe)
{
    TNFeW w(nfe);
    w.Opcoes.GerarTagAssinatura = taSempre;
    if (!w.GerarXml())
        return {};
    QString erro;
    return AssinaturaTeste::Instancia().Assinar(w.Gerador.ArquivoFormatoXML, erro);
}

QString MensagemDeErro(const std::function<void()>& f)
{
    try {
        f();
    } catch (const dfe::EVUVuDFeException& e) {
        return e.message();
    }
    return {};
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
