#include "Configuracoes.h"

#include "DFeException.h"
#include "DFeUtil.h"
#include "VUVuDFe.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>

namespace tavoren::dfe {

namespace {

constexpr auto kDFe = "DFe";
constexpr auto kProxy = "Proxy";
const QString kFormatoAlertaPadrao = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");

QString S(const char* s)
{
    return QString::fromLatin1(s);
}

// A folder as the getters give it: trimmed and ending with "/".
QString ComBarra(const QString& pasta)
{
    QString p = pasta.trimmed();
    if (!p.isEmpty() && !p.endsWith(u'/'))
        p += u'/';
    return p;
}

QString Decifrar(const QString& base64, const QString& chave)
{
    return QString::fromUtf8(CifrarXOR(QByteArray::fromBase64(base64.toLatin1()), chave.toUtf8()));
}

QString Cifrar(const QString& texto, const QString& chave)
{
    return QString::fromLatin1(CifrarXOR(texto.toUtf8(), chave.toUtf8()).toBase64());
}

struct LinhaSSL {
    TSSLLib lib;
    TSSLCryptLib crypt;
    TSSLHttpLib http;
    TSSLXmlSignLib xml;
};
constexpr LinhaSSL kLinhasSSL[] = {
    {libNone, cryNone, httpNone, xsNone},
    {libOpenSSL, cryOpenSSL, httpOpenSSL, xsLibXml2},
    {libCapicom, cryCapicom, httpWinINet, xsMsXmlCapicom},
    {libCapicomIndy, cryCapicom, httpIndy, xsMsXmlCapicom},
    {libWinCrypt, cryWinCrypt, httpWinHttp, xsLibXml2},
};

} // namespace

QString TagOrdenacaoPathToDisplay(TTagOrdenacaoPath v)
{
    switch (v) {
    case opNenhum: return QStringLiteral("(nenhum)");
    case opCNPJ: return QStringLiteral("CNPJ");
    case opModelo: return QStringLiteral("Modelo");
    case opData: return QStringLiteral("Data");
    case opLiteral: return QStringLiteral("Literal");
    case opIE: return {};
    }
    return {};
}

QByteArray CifrarXOR(const QByteArray& texto, const QByteArray& chave)
{
    if (chave.isEmpty() || texto.isEmpty())
        return texto;
    QByteArray r = texto;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const char k = chave[i % chave.size()];
        if (r[i] != k)
            r[i] = char(r[i] ^ k);
    }
    return r;
}

// ---- Geral --------------------------------------------------------------------------------------------------------

TGeralConf::TGeralConf(TConfiguracoes& dono)
    : m_dono(dono)
{
}

void TGeralConf::setSSLLib(TSSLLib v)
{
    m_sslLib = v;
    for (const LinhaSSL& l : kLinhasSSL) {
        if (l.lib != v)
            continue;
        m_recalculando = true;
        setSSLCryptLib(l.crypt);
        setSSLHttpLib(l.http);
        setSSLXmlSignLib(l.xml);
        m_recalculando = false;
    }
}

void TGeralConf::RecalcularSSLLib()
{
    if (m_recalculando)
        return;
    m_sslLib = libCustom;
    for (const LinhaSSL& l : kLinhasSSL) {
        if (l.crypt == m_cryptLib && l.http == m_httpLib && l.xml == m_xmlSignLib)
            m_sslLib = l.lib;
    }
}

void TGeralConf::setSSLCryptLib(TSSLCryptLib v)
{
    m_cryptLib = v;
    if (TDFeSSL* ssl = m_dono.SSL())
        ssl->SSLCryptLib = v;
    RecalcularSSLLib();
}

void TGeralConf::setSSLHttpLib(TSSLHttpLib v)
{
    m_httpLib = v;
    if (TDFeSSL* ssl = m_dono.SSL())
        ssl->SSLHttpLib = v;
    RecalcularSSLLib();
}

void TGeralConf::setSSLXmlSignLib(TSSLXmlSignLib v)
{
    m_xmlSignLib = v;
    if (TDFeSSL* ssl = m_dono.SSL())
        ssl->SSLXmlSignLib = v;
    RecalcularSSLLib();
}

int TGeralConf::FormaEmissaoCodigo() const
{
    return TpEmisToStr(FormaEmissao).toInt();
}

QString TGeralConf::FormatoAlerta() const
{
    for (const char* marca : {"%TAGNIVEL%", "%TAG%", "%ID%", "%MSG%", "%DESCRICAO%"}) {
        if (m_formatoAlerta.contains(QLatin1String(marca)))
            return m_formatoAlerta;
    }
    return kFormatoAlertaPadrao;
}

void TGeralConf::CopiarDe(const TGeralConf& o)
{
    setSSLLib(o.SSLLib());
    setSSLCryptLib(o.SSLCryptLib());
    setSSLHttpLib(o.SSLHttpLib());
    setSSLXmlSignLib(o.SSLXmlSignLib());
    FormaEmissao = o.FormaEmissao;
    Salvar = o.Salvar;
    ExibirErroSchema = o.ExibirErroSchema;
    setFormatoAlerta(o.FormatoAlerta());
    RetirarAcentos = o.RetirarAcentos;
    RetirarEspacos = o.RetirarEspacos;
    ValidarDigest = o.ValidarDigest;
}

void TGeralConf::GravarIni(IniFile& ini) const
{
    ini.writeInteger(S(kDFe), QStringLiteral("SSLCryptLib"), int(m_cryptLib));
    ini.writeInteger(S(kDFe), QStringLiteral("SSLHttpLib"), int(m_httpLib));
    ini.writeInteger(S(kDFe), QStringLiteral("SSLXmlSignLib"), int(m_xmlSignLib));
    const QString& s = m_dono.SecaoIni;
    if (s.isEmpty())
        return;
    ini.writeInteger(s, QStringLiteral("FormaEmissao"), int(FormaEmissao));
    ini.writeBool(s, QStringLiteral("SalvarGer"), Salvar);
    ini.writeBool(s, QStringLiteral("ExibirErroSchema"), ExibirErroSchema);
    ini.writeString(s, QStringLiteral("FormatoAlerta"), FormatoAlerta());
    ini.writeBool(s, QStringLiteral("RetirarAcentos"), RetirarAcentos);
    ini.writeBool(s, QStringLiteral("RetirarEspacos"), RetirarEspacos);
    ini.writeBool(s, QStringLiteral("IdentarXML"), IdentarXML);
    ini.writeBool(s, QStringLiteral("ValidarDigest"), ValidarDigest);
}

void TGeralConf::LerIni(const IniFile& ini)
{
    setSSLCryptLib(TSSLCryptLib(ini.readInteger(S(kDFe), QStringLiteral("SSLCryptLib"), int(m_cryptLib))));
    setSSLHttpLib(TSSLHttpLib(ini.readInteger(S(kDFe), QStringLiteral("SSLHttpLib"), int(m_httpLib))));
    setSSLXmlSignLib(TSSLXmlSignLib(ini.readInteger(S(kDFe), QStringLiteral("SSLXmlSignLib"), int(m_xmlSignLib))));
    const QString& s = m_dono.SecaoIni;
    if (s.isEmpty())
        return;
    FormaEmissao = TdfeTipoEmissao(ini.readInteger(s, QStringLiteral("FormaEmissao"), int(FormaEmissao)));
    Salvar = ini.readBool(s, QStringLiteral("SalvarGer"), Salvar);
    ExibirErroSchema = ini.readBool(s, QStringLiteral("ExibirErroSchema"), ExibirErroSchema);
    setFormatoAlerta(ini.readString(s, QStringLiteral("FormatoAlerta"), FormatoAlerta()));
    RetirarAcentos = ini.readBool(s, QStringLiteral("RetirarAcentos"), RetirarAcentos);
    RetirarEspacos = ini.readBool(s, QStringLiteral("RetirarEspacos"), RetirarEspacos);
    IdentarXML = ini.readBool(s, QStringLiteral("IdentarXML"), IdentarXML);
    ValidarDigest = ini.readBool(s, QStringLiteral("ValidarDigest"), ValidarDigest);
}

// ---- WebServices --------------------------------------------------------------------------------------------------

TWebServicesConf::TWebServicesConf(TConfiguracoes& dono)
    : m_dono(dono)
{
}

void TWebServicesConf::setSSLType(TSSLType v)
{
    if (v == m_sslType)
        return;
    m_sslType = v;
    if (TDFeSSL* ssl = m_dono.SSL())
        ssl->SSLType = v;
}

void TWebServicesConf::setTimeOut(int v)
{
    if (v == m_timeOut)
        return;
    m_timeOut = v;
    if (TDFeSSL* ssl = m_dono.SSL())
        ssl->TimeOut = v;
}

void TWebServicesConf::setTimeOutPorThread(bool v)
{
    if (v == m_timeOutPorThread)
        return;
    m_timeOutPorThread = v;
    if (TDFeSSL* ssl = m_dono.SSL())
        ssl->TimeOutPorThread = v;
}

void TWebServicesConf::setUF(const QString& v)
{
    if (const int codigo = UFToCUF(v)) {
        m_uf = v;
        m_ufCodigo = codigo;
    }
}

void TWebServicesConf::setProxyHost(const QString& v)
{
    if (v == m_proxyHost)
        return;
    m_proxyHost = v;
    if (TDFeSSL* ssl = m_dono.SSL())
        ssl->ProxyHost = v;
}

void TWebServicesConf::setProxyPort(const QString& v)
{
    if (v == m_proxyPort)
        return;
    m_proxyPort = v;
    if (TDFeSSL* ssl = m_dono.SSL())
        ssl->ProxyPort = v;
}

void TWebServicesConf::setProxyUser(const QString& v)
{
    if (v == m_proxyUser)
        return;
    m_proxyUser = v;
    if (TDFeSSL* ssl = m_dono.SSL())
        ssl->ProxyUser = v;
}

void TWebServicesConf::setProxyPass(const QString& v)
{
    if (v == m_proxyPass)
        return;
    m_proxyPass = v;
    if (TDFeSSL* ssl = m_dono.SSL())
        ssl->ProxyPass = v;
}

QString TWebServicesConf::LerParamsIni() const
{
    const QString arquivo = m_dono.Arquivos().IniServicos().trimmed();
    QFile f(arquivo);
    if (arquivo.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QString TWebServicesConf::LerParamsInterno() const
{
    QFile f(QStringLiteral(":/servicos/") + NomeRecurso);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

void TWebServicesConf::LerParams()
{
    QString texto = LerParamsIni();
    if (texto.isEmpty())
        texto = LerParamsInterno();
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Params = texto.split(u'\n');
    if (!Params.isEmpty() && Params.last().isEmpty())
        Params.removeLast();
}

void TWebServicesConf::CopiarDe(const TWebServicesConf& o)
{
    NomeRecurso = o.NomeRecurso;
    setSSLType(o.SSLType());
    setTimeOut(o.TimeOut());
    setTimeOutPorThread(o.TimeOutPorThread());
    TimeZoneConf = o.TimeZoneConf;
    Visualizar = o.Visualizar;
    setUF(o.UF());
    Ambiente = o.Ambiente;
    setProxyHost(o.ProxyHost());
    setProxyPort(o.ProxyPort());
    setProxyUser(o.ProxyUser());
    setProxyPass(o.ProxyPass());
    AguardarConsultaRet = o.AguardarConsultaRet;
    setTentativas(o.Tentativas());
    setIntervaloTentativas(o.IntervaloTentativas());
    AjustaAguardaConsultaRet = o.AjustaAguardaConsultaRet;
    Salvar = o.Salvar;
    Params = o.Params;
    QuebradeLinha = o.QuebradeLinha;
}

void TWebServicesConf::GravarIni(IniFile& ini) const
{
    ini.setOwnerOnly(true);
    ini.writeString(S(kDFe), QStringLiteral("UF"), m_uf);
    ini.writeInteger(S(kDFe), QStringLiteral("TimeZone.Modo"), int(TimeZoneConf.ModoDeteccao));
    ini.writeString(S(kDFe), QStringLiteral("TimeZone.Str"), TimeZoneConf.TimeZoneStr());
    ini.writeString(S(kProxy), QStringLiteral("Servidor"), m_proxyHost);
    ini.writeString(S(kProxy), QStringLiteral("Porta"), m_proxyPort);
    ini.writeString(S(kProxy), QStringLiteral("Usuario"), m_proxyUser);
    const QString chave = m_dono.ChaveCryptINI.trimmed().isEmpty() ? m_proxyHost : m_dono.ChaveCryptINI;
    ini.writeString(S(kProxy), QStringLiteral("Senha"), Cifrar(m_proxyPass, chave));
    const QString& s = m_dono.SecaoIni;
    if (s.isEmpty())
        return;
    ini.writeInteger(s, QStringLiteral("Ambiente"), int(Ambiente));
    ini.writeInteger(s, QStringLiteral("Timeout"), m_timeOut);
    ini.writeInteger(s, QStringLiteral("AguardarConsultaRet"), int(AguardarConsultaRet));
    ini.writeInteger(s, QStringLiteral("IntervaloTentativas"), int(m_intervalo));
    ini.writeInteger(s, QStringLiteral("Tentativas"), m_tentativas);
    ini.writeInteger(s, QStringLiteral("SSLType"), int(m_sslType));
    ini.writeBool(s, QStringLiteral("SalvarWS"), Salvar);
    ini.writeBool(s, QStringLiteral("TimeoutPorThread"), m_timeOutPorThread);
    ini.writeBool(s, QStringLiteral("Visualizar"), Visualizar);
    ini.writeBool(s, QStringLiteral("AjustaAguardaConsultaRet"), AjustaAguardaConsultaRet);
    ini.writeString(s, QStringLiteral("QuebradeLinha"), QuebradeLinha);
}

void TWebServicesConf::LerIni(const IniFile& ini)
{
    setUF(ini.readString(S(kDFe), QStringLiteral("UF"), m_uf));
    TimeZoneConf.ModoDeteccao =
        TTimeZoneModoDeteccao(ini.readInteger(S(kDFe), QStringLiteral("TimeZone.Modo"), int(TimeZoneConf.ModoDeteccao)));
    const QString fuso = ini.readString(S(kDFe), QStringLiteral("TimeZone.Str"), TimeZoneConf.TimeZoneStr());
    if (!fuso.isEmpty()) {
        try {
            TimeZoneConf.setTimeZoneStr(fuso);
        } catch (const EVUVuDFeException&) {
            // A malformed offset in the file keeps the one in use.
        }
    }
    setProxyHost(ini.readString(S(kProxy), QStringLiteral("Servidor"), m_proxyHost));
    setProxyPort(ini.readString(S(kProxy), QStringLiteral("Porta"), m_proxyPort));
    setProxyUser(ini.readString(S(kProxy), QStringLiteral("Usuario"), m_proxyUser));
    const QString chave = m_dono.ChaveCryptINI.trimmed().isEmpty() ? m_proxyHost : m_dono.ChaveCryptINI;
    if (ini.valueExists(S(kProxy), QStringLiteral("Senha")))
        setProxyPass(Decifrar(ini.readString(S(kProxy), QStringLiteral("Senha")), chave));
    const QString& s = m_dono.SecaoIni;
    if (s.isEmpty())
        return;
    Ambiente = TdfeTipoAmbiente(ini.readInteger(s, QStringLiteral("Ambiente"), int(Ambiente)));
    setTimeOut(ini.readInteger(s, QStringLiteral("Timeout"), m_timeOut));
    AguardarConsultaRet = quint32(ini.readInteger(s, QStringLiteral("AguardarConsultaRet"), int(AguardarConsultaRet)));
    setIntervaloTentativas(quint32(ini.readInteger(s, QStringLiteral("IntervaloTentativas"), int(m_intervalo))));
    setTentativas(ini.readInteger(s, QStringLiteral("Tentativas"), m_tentativas));
    setSSLType(TSSLType(ini.readInteger(s, QStringLiteral("SSLType"), int(m_sslType))));
    Salvar = ini.readBool(s, QStringLiteral("SalvarWS"), Salvar);
    setTimeOutPorThread(ini.readBool(s, QStringLiteral("TimeoutPorThread"), m_timeOutPorThread));
    Visualizar = ini.readBool(s, QStringLiteral("Visualizar"), Visualizar);
    AjustaAguardaConsultaRet = ini.readBool(s, QStringLiteral("AjustaAguardaConsultaRet"), AjustaAguardaConsultaRet);
    QuebradeLinha = ini.readString(s, QStringLiteral("QuebradeLinha"), QuebradeLinha);
}

// ---- Certificados -------------------------------------------------------------------------------------------------

TCertificadosConf::TCertificadosConf(TConfiguracoes& dono)
    : m_dono(dono)
{
}

void TCertificadosConf::setDadosPFX(const QByteArray& v)
{
    m_dadosPFX = v;
    if (TDFeSSL* ssl = m_dono.SSL())
        ssl->setDadosPFX(v);
}

void TCertificadosConf::setNumeroSerie(const QString& v)
{
    if (v == m_numeroSerie)
        return;
    m_numeroSerie = QString(v).remove(u' ').toUpper().trimmed();
    if (TDFeSSL* ssl = m_dono.SSL())
        ssl->setNumeroSerie(m_numeroSerie);
}

void TCertificadosConf::setArquivoPFX(const QString& v)
{
    m_arquivoPFX = v;
    if (TDFeSSL* ssl = m_dono.SSL())
        ssl->setArquivoPFX(v);
}

void TCertificadosConf::setURLPFX(const QString& v)
{
    m_urlPFX = v;
    if (TDFeSSL* ssl = m_dono.SSL())
        ssl->setURLPFX(v);
}

void TCertificadosConf::setArquivoCA(const QString& v)
{
    m_arquivoCA = v;
    if (TDFeSSL* ssl = m_dono.SSL())
        ssl->ArquivoCA = v;
}

QString TCertificadosConf::Senha() const
{
    return QString::fromUtf8(CifrarXOR(m_senhaCifrada, m_chaveSenha));
}

void TCertificadosConf::setSenha(const QString& v)
{
    if (CifrarXOR(v.toUtf8(), m_chaveSenha) == m_senhaCifrada && !m_chaveSenha.isEmpty())
        return;
    m_chaveSenha = QTime::currentTime().toString(QStringLiteral("hhmmsszzz")).toLatin1();
    m_senhaCifrada = CifrarXOR(v.toUtf8(), m_chaveSenha);
    if (TDFeSSL* ssl = m_dono.SSL())
        ssl->setSenha(v);
}

void TCertificadosConf::CopiarDe(const TCertificadosConf& o)
{
    setDadosPFX(o.DadosPFX());
    setSenha(o.Senha());
    setNumeroSerie(o.NumeroSerie());
    setArquivoPFX(o.ArquivoPFX());
    setURLPFX(o.URLPFX());
    setArquivoCA(o.ArquivoCA());
    VerificarValidade = o.VerificarValidade;
}

void TCertificadosConf::GravarIni(IniFile& ini) const
{
    ini.setOwnerOnly(true);
    ini.writeString(S(kDFe), QStringLiteral("URLPFX"), m_urlPFX);
    ini.writeString(S(kDFe), QStringLiteral("ArquivoPFX"), m_arquivoPFX);
    ini.writeString(S(kDFe), QStringLiteral("NumeroSerie"), m_numeroSerie);
    ini.writeString(S(kDFe), QStringLiteral("ArquivoCA"), m_arquivoCA);
    ini.writeString(S(kDFe), QStringLiteral("DadosPFX"), QString::fromLatin1(m_dadosPFX.toBase64()));
    const QString& chave = m_dono.ChaveCryptINI;
    ini.writeString(S(kDFe), QStringLiteral("Senha"),
                    chave.isEmpty() ? QString::fromLatin1(Senha().toUtf8().toBase64()) : Cifrar(Senha(), chave));
    ini.writeBool(S(kDFe), QStringLiteral("VerificarValidade"), VerificarValidade);
}

void TCertificadosConf::LerIni(const IniFile& ini)
{
    setURLPFX(ini.readString(S(kDFe), QStringLiteral("URLPFX"), m_urlPFX));
    setArquivoPFX(ini.readString(S(kDFe), QStringLiteral("ArquivoPFX"), m_arquivoPFX));
    setNumeroSerie(ini.readString(S(kDFe), QStringLiteral("NumeroSerie"), m_numeroSerie));
    setArquivoCA(ini.readString(S(kDFe), QStringLiteral("ArquivoCA"), m_arquivoCA));
    setDadosPFX(QByteArray::fromBase64(
        ini.readString(S(kDFe), QStringLiteral("DadosPFX"), QString::fromLatin1(m_dadosPFX.toBase64())).toLatin1()));
    if (ini.valueExists(S(kDFe), QStringLiteral("Senha")))
        setSenha(Decifrar(ini.readString(S(kDFe), QStringLiteral("Senha")), m_dono.ChaveCryptINI));
    VerificarValidade = ini.readBool(S(kDFe), QStringLiteral("VerificarValidade"), VerificarValidade);
}

// ---- Arquivos -----------------------------------------------------------------------------------------------------

TArquivosConf::TArquivosConf(TConfiguracoes& dono)
    : m_dono(dono)
{
}

QString TArquivosConf::PathSalvar() const
{
    if (m_pathSalvar.trimmed().isEmpty() && m_dono.Owner())
        m_pathSalvar = PastaProgramaDFe() + QStringLiteral("/Docs");
    m_pathSalvar = ComBarra(m_pathSalvar);
    return m_pathSalvar;
}

QString TArquivosConf::PathSchemas() const
{
    if (m_pathSchemas.trimmed().isEmpty() && m_dono.Owner())
        m_pathSchemas = PastaProgramaDFe() + QStringLiteral("/Schemas");
    m_pathSchemas = ComBarra(m_pathSchemas);
    return m_pathSchemas;
}

QString TArquivosConf::IniServicos() const
{
    if (m_iniServicos.trimmed().isEmpty() && m_dono.Owner())
        m_iniServicos = PastaProgramaDFe() + u'/' + m_dono.WebServices().NomeRecurso + QStringLiteral(".ini");
    return m_iniServicos;
}

void TArquivosConf::setSepararPorMes(bool v)
{
    m_porMes = v;
    if (!v)
        m_porDia = false;
}

void TArquivosConf::setSepararPorDia(bool v)
{
    m_porDia = v;
    if (v)
        m_porMes = true;
}

QString TArquivosConf::GetPath(const QString& aPath, const QString& aLiteral, const QString& cnpj, const QString& ie,
                               const QDateTime& data, const QString& modeloDescr)
{
    QString caminho = aPath.trimmed().isEmpty() ? PathSalvar() : aPath.trimmed();
    if (OrdenacaoPath.isEmpty()) {
        if (SepararPorCNPJ)
            OrdenacaoPath << opCNPJ;
        if (SepararPorIE)
            OrdenacaoPath << opIE;
        if (SepararPorModelo)
            OrdenacaoPath << opModelo;
        if (SepararPorAno || m_porMes || m_porDia)
            OrdenacaoPath << opData;
        if (AdicionarLiteral)
            OrdenacaoPath << opLiteral;
    }
    const auto nivel = [&caminho](const QString& parte) {
        if (!caminho.endsWith(u'/'))
            caminho += u'/';
        caminho += parte;
    };
    for (const TTagOrdenacaoPath item : OrdenacaoPath) {
        switch (item) {
        case opCNPJ: {
            QString digitos = SomenteDigitos(cnpj);
            if (digitos.isEmpty() && m_dono.SSL()) {
                try {
                    digitos = SomenteDigitos(m_dono.SSL()->CertCNPJ());
                } catch (const EVUVuDFeException&) {
                    // No certificate to take it from: no level.
                }
            }
            if (!digitos.isEmpty())
                nivel(digitos);
            break;
        }
        case opModelo:
            nivel(!modeloDescr.isEmpty() ? modeloDescr : m_dono.Owner() ? m_dono.Owner()->GetNomeModeloDFe() : QString());
            break;
        case opData: {
            const QDate d = data.isValid() ? data.date() : QDate::currentDate();
            if (SepararPorAno)
                nivel(d.toString(QStringLiteral("yyyy")));
            if (m_porMes) {
                nivel(d.toString(SepararPorAno ? QStringLiteral("MM") : QStringLiteral("yyyyMM")));
                if (m_porDia)
                    nivel(d.toString(QStringLiteral("dd")));
            }
            break;
        }
        case opLiteral:
            if (!aLiteral.isEmpty() && !caminho.endsWith(aLiteral))
                nivel(aLiteral);
            break;
        case opIE:
            if (!SomenteDigitos(ie).isEmpty())
                nivel(SomenteDigitos(ie));
            break;
        case opNenhum:
            break;
        }
    }
    QDir().mkpath(caminho);
    return caminho;
}

QString TArquivosConf::BaseDownload(const QString& xNome)
{
    if (DownloadDFe.PathDownload.trimmed().isEmpty())
        DownloadDFe.PathDownload = PathSalvar();
    QString nome;
    for (const QChar c : xNome) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            nome += c;
    }
    if (DownloadDFe.SepararPorNome && !nome.isEmpty())
        return ComBarra(DownloadDFe.PathDownload) + nome;
    return DownloadDFe.PathDownload;
}

QString TArquivosConf::GetPathDownload(const QString& xNome, const QString& cnpj, const QString& ie,
                                       const QDateTime& data)
{
    return GetPath(BaseDownload(xNome), QStringLiteral("Down"), cnpj, ie, data);
}

QString TArquivosConf::GetPathEvento(TdfeTipoEvento tipoEvento, const QString& xNome, const QString& cnpj,
                                     const QString& ie, const QDateTime& data)
{
    return PastaEvento(BaseDownload(xNome), tipoEvento, cnpj, ie, data);
}

QString TArquivosConf::PastaEvento(const QString& base, TdfeTipoEvento tipoEvento, const QString& cnpj,
                                   const QString& ie, const QDateTime& data)
{
    QString caminho = GetPath(base, QStringLiteral("Evento"), cnpj, ie, data);
    if (AdicionarLiteral)
        caminho = ComBarra(caminho) + TpEventoToNome(tipoEvento);
    QDir().mkpath(caminho);
    return caminho;
}

void TArquivosConf::CopiarDe(const TArquivosConf& o)
{
    m_pathSalvar = o.m_pathSalvar;
    m_pathSchemas = o.m_pathSchemas;
    m_iniServicos = o.m_iniServicos;
    Salvar = o.Salvar;
    AdicionarLiteral = o.AdicionarLiteral;
    SepararPorCNPJ = o.SepararPorCNPJ;
    SepararPorIE = o.SepararPorIE;
    SepararPorModelo = o.SepararPorModelo;
    setSepararPorMes(o.SepararPorMes());
    setSepararPorDia(o.SepararPorDia());
    DownloadDFe = o.DownloadDFe;
    OrdenacaoPath = o.OrdenacaoPath;
}

void TArquivosConf::GravarIni(IniFile& ini) const
{
    const QString& s = m_dono.SecaoIni;
    if (s.isEmpty())
        return;
    ini.writeString(s, QStringLiteral("PathSalvar"), PathSalvar());
    ini.writeString(s, QStringLiteral("PathSchemas"), PathSchemas());
    ini.writeString(s, QStringLiteral("IniServicos"), IniServicos());
    ini.writeString(s, QStringLiteral("Download.PathDownload"), DownloadDFe.PathDownload);
    ini.writeBool(s, QStringLiteral("SalvarArq"), Salvar);
    ini.writeBool(s, QStringLiteral("AdicionarLiteral"), AdicionarLiteral);
    ini.writeBool(s, QStringLiteral("SepararPorCNPJ"), SepararPorCNPJ);
    ini.writeBool(s, QStringLiteral("SepararPorIE"), SepararPorIE);
    ini.writeBool(s, QStringLiteral("SepararPorModelo"), SepararPorModelo);
    ini.writeBool(s, QStringLiteral("SepararPorAno"), SepararPorAno);
    ini.writeBool(s, QStringLiteral("SepararPorMes"), m_porMes);
    ini.writeBool(s, QStringLiteral("SepararPorDia"), m_porDia);
    ini.writeBool(s, QStringLiteral("Download.SepararPorNome"), DownloadDFe.SepararPorNome);
}

void TArquivosConf::LerIni(const IniFile& ini)
{
    const QString& s = m_dono.SecaoIni;
    if (s.isEmpty())
        return;
    setPathSalvar(ini.readString(s, QStringLiteral("PathSalvar"), PathSalvar()));
    setPathSchemas(ini.readString(s, QStringLiteral("PathSchemas"), PathSchemas()));
    setIniServicos(ini.readString(s, QStringLiteral("IniServicos"), IniServicos()));
    DownloadDFe.PathDownload = ini.readString(s, QStringLiteral("Download.PathDownload"), DownloadDFe.PathDownload);
    Salvar = ini.readBool(s, QStringLiteral("SalvarArq"), Salvar);
    AdicionarLiteral = ini.readBool(s, QStringLiteral("AdicionarLiteral"), AdicionarLiteral);
    SepararPorCNPJ = ini.readBool(s, QStringLiteral("SepararPorCNPJ"), SepararPorCNPJ);
    SepararPorIE = ini.readBool(s, QStringLiteral("SepararPorIE"), SepararPorIE);
    SepararPorModelo = ini.readBool(s, QStringLiteral("SepararPorModelo"), SepararPorModelo);
    SepararPorAno = ini.readBool(s, QStringLiteral("SepararPorAno"), SepararPorAno);
    setSepararPorMes(ini.readBool(s, QStringLiteral("SepararPorMes"), m_porMes));
    setSepararPorDia(ini.readBool(s, QStringLiteral("SepararPorDia"), m_porDia));
    DownloadDFe.SepararPorNome = ini.readBool(s, QStringLiteral("Download.SepararPorNome"), DownloadDFe.SepararPorNome);
}

// ---- RespTec ------------------------------------------------------------------------------------------------------

TRespTecConf::TRespTecConf(TConfiguracoes& dono)
    : m_dono(dono)
{
}

void TRespTecConf::CopiarDe(const TRespTecConf& o)
{
    IdCSRT = o.IdCSRT;
    CSRT = o.CSRT;
}

void TRespTecConf::GravarIni(IniFile& ini) const
{
    const QString& s = m_dono.SecaoIni;
    if (s.isEmpty())
        return;
    ini.setOwnerOnly(true);
    ini.writeInteger(s, QStringLiteral("IdCSRT"), IdCSRT);
    ini.writeString(s, QStringLiteral("CSRT"), CSRT);
}

void TRespTecConf::LerIni(const IniFile& ini)
{
    const QString& s = m_dono.SecaoIni;
    if (s.isEmpty())
        return;
    IdCSRT = ini.readInteger(s, QStringLiteral("IdCSRT"), IdCSRT);
    CSRT = ini.readString(s, QStringLiteral("CSRT"), CSRT);
}

// ---- root ---------------------------------------------------------------------------------------------------------

TConfiguracoes::TConfiguracoes(QObject* owner)
    : m_owner(qobject_cast<TVUVuDFe*>(owner))
{
    if (owner && !m_owner)
        throw EVUVuDFeException(QStringLiteral("Owner de TConfiguracoes deve ser do tipo TVUVuDFe"));
}

TConfiguracoes::~TConfiguracoes() = default;

TDFeSSL* TConfiguracoes::SSL() const
{
    return m_owner ? &m_owner->SSL : nullptr;
}

TGeralConf& TConfiguracoes::Geral() const
{
    if (!m_geral)
        m_geral = const_cast<TConfiguracoes*>(this)->CriarGeralConf();
    return *m_geral;
}

TWebServicesConf& TConfiguracoes::WebServices() const
{
    if (!m_webServices)
        m_webServices = const_cast<TConfiguracoes*>(this)->CriarWebServicesConf();
    return *m_webServices;
}

TCertificadosConf& TConfiguracoes::Certificados() const
{
    if (!m_certificados)
        m_certificados = const_cast<TConfiguracoes*>(this)->CriarCertificadosConf();
    return *m_certificados;
}

TArquivosConf& TConfiguracoes::Arquivos() const
{
    if (!m_arquivos)
        m_arquivos = const_cast<TConfiguracoes*>(this)->CriarArquivosConf();
    return *m_arquivos;
}

TRespTecConf& TConfiguracoes::RespTec() const
{
    if (!m_respTec)
        m_respTec = const_cast<TConfiguracoes*>(this)->CriarRespTecConf();
    return *m_respTec;
}

std::unique_ptr<TGeralConf> TConfiguracoes::CriarGeralConf()
{
    return std::make_unique<TGeralConf>(*this);
}

std::unique_ptr<TWebServicesConf> TConfiguracoes::CriarWebServicesConf()
{
    return std::make_unique<TWebServicesConf>(*this);
}

std::unique_ptr<TCertificadosConf> TConfiguracoes::CriarCertificadosConf()
{
    return std::make_unique<TCertificadosConf>(*this);
}

std::unique_ptr<TArquivosConf> TConfiguracoes::CriarArquivosConf()
{
    return std::make_unique<TArquivosConf>(*this);
}

std::unique_ptr<TRespTecConf> TConfiguracoes::CriarRespTecConf()
{
    return std::make_unique<TRespTecConf>(*this);
}

void TConfiguracoes::CopiarDe(const TConfiguracoes& o)
{
    Geral().CopiarDe(o.Geral());
    WebServices().CopiarDe(o.WebServices());
    Certificados().CopiarDe(o.Certificados());
    Arquivos().CopiarDe(o.Arquivos());
    RespTec().CopiarDe(o.RespTec());
}

void TConfiguracoes::GravarIni(IniFile& ini) const
{
    ini.setOwnerOnly(true);
    Geral().GravarIni(ini);
    WebServices().GravarIni(ini);
    Certificados().GravarIni(ini);
    Arquivos().GravarIni(ini);
    RespTec().GravarIni(ini);
}

void TConfiguracoes::LerIni(const IniFile& ini)
{
    Geral().LerIni(ini);
    WebServices().LerIni(ini);
    Certificados().LerIni(ini);
    Arquivos().LerIni(ini);
    RespTec().LerIni(ini);
}

} // namespace tavoren::dfe
