/*
 * Supplies the NF-e settings: a general group, a files group and the configuration object that
 * creates both. Each group saves and loads itself by letting its base class go first and then
 * handling its own keys in the INI section named by the owner's SecaoIni, so both directions must
 * use the same key names. Loading passes the current value as the default, which lets a missing
 * key leave a setting as it was. The files group also turns the configured paths into the folders
 * for documents, disablements and events.
 */
#include "ConfiguracoesNFe.h"

#include "dfe/VUVuDFe.h"

#include "platform/IniFile.h"


namespace tavoren::nfe {

using namespace Qt::StringLiterals;

// ---- general ----------------------------------------------------------------------------------------------------

TGeralConfNFe::TGeralConfNFe(dfe::TConfiguracoes& dono)
    : dfe::TGeralConf(dono)
{
}

void TGeralConfNFe::setModeloDF(TdfeModeloDF v)
{
    // The enum and its numeric code are stored side by side and change only here, which keeps
    // ModeloDF() and ModeloDFCodigo() in step. Whatever is not moNFCe gets code 55.
    m_modelo = v;
    m_modeloCodigo = v == moNFCe ? 65 : 55;
}

void TGeralConfNFe::setIdCSC(const QString& v)
{
    if (v == m_idCSC)
        return;
    bool ok = false;
    const qlonglong numero = v.trimmed().toLongLong(&ok);
    // The number is padded to six places: " 12 " is stored as "000012", while "abc" and "-5" both
    // fail the test and are stored as "000000". Setting an empty text on a fresh object returns
    // early above, so an identifier that was never given stays empty instead of turning into
    // zeros.
    m_idCSC = QStringLiteral("%1").arg(ok && numero >= 0 ? numero : 0, 6, 10, QLatin1Char('0'));
}

void TGeralConfNFe::setCSC(const QString& v)
{
    if (v == m_csc)
        return;
    m_csc = v.trimmed();
}

void TGeralConfNFe::GravarIni(IniFile& ini) const
{
    dfe::TGeralConf::GravarIni(ini);
    const QString& s = m_dono.SecaoIni;
    // The CSC is the taxpayer's secret: the file that holds it is its owner's alone.
    ini.setOwnerOnly(true);
    ini.writeString(s, u"IdCSC"_s, m_idCSC);
    ini.writeString(s, u"CSC"_s, m_csc);
    ini.writeInteger(s, u"ModeloDF"_s, int(m_modelo));
    ini.writeInteger(s, u"VersaoDF"_s, int(VersaoDF));
    ini.writeInteger(s, u"VersaoQRCode"_s, int(VersaoQRCode));
    ini.writeBool(s, u"AtualizarXMLCancelado"_s, AtualizarXMLCancelado);
    ini.writeBool(s, u"CamposFatObrigatorios"_s, CamposFatObrigatorios);
    // The key is spelled differently from the field. LerIni looks for this same spelling, so
    // renaming one side alone would lose the saved setting.
    ini.writeInteger(s, u"TagNT2018005"_s, int(ForcarGerarTagRejeicao938));
    ini.writeInteger(s, u"ForcarGerarTagRejeicao906"_s, int(ForcarGerarTagRejeicao906));
}

void TGeralConfNFe::LerIni(const IniFile& ini)
{
    dfe::TGeralConf::LerIni(ini);
    const QString& s = m_dono.SecaoIni;
    setIdCSC(ini.readString(s, u"IdCSC"_s, m_idCSC));
    setCSC(ini.readString(s, u"CSC"_s, m_csc));
    // An out-of-range number in the file is pulled to the nearest bound before the cast: -3
    // becomes 0, and anything above moNFCe becomes moNFCe. Going through the setter also refreshes
    // the numeric model code, which a direct assignment would leave stale.
    setModeloDF(TdfeModeloDF(std::clamp(ini.readInteger(s, u"ModeloDF"_s, int(m_modelo)), 0, int(moNFCe))));
    VersaoDF = TdfeVersaoDF(std::clamp(ini.readInteger(s, u"VersaoDF"_s, int(VersaoDF)), 0, int(ve400)));
    VersaoQRCode = TdfeVersaoQrCode(std::clamp(ini.readInteger(s, u"VersaoQRCode"_s, int(VersaoQRCode)), 0, int(veqr200)));
    AtualizarXMLCancelado = ini.readBool(s, u"AtualizarXMLCancelado"_s, AtualizarXMLCancelado);
    CamposFatObrigatorios = ini.readBool(s, u"CamposFatObrigatorios"_s, CamposFatObrigatorios);
    ForcarGerarTagRejeicao938 = TForcarGeracaoTag(
        std::clamp(ini.readInteger(s, u"TagNT2018005"_s, int(ForcarGerarTagRejeicao938)), 0, int(fgtSempre)));
    ForcarGerarTagRejeicao906 = TForcarGeracaoTag(
        std::clamp(ini.readInteger(s, u"ForcarGerarTagRejeicao906"_s, int(ForcarGerarTagRejeicao906)), 0, int(fgtSempre)));
}

// ---- files ------------------------------------------------------------------------------------------------------

TArquivosConfNFe::TArquivosConfNFe(dfe::TConfiguracoes& dono)
    : dfe::TArquivosConf(dono)
{
}

QString TArquivosConfNFe::GetPathNFe(const QDateTime& data, const QString& cnpj, const QString& ie, int modelo)
{
    QString pasta;
    switch (modelo) {
    case 55: pasta = u"NFe"_s; break;
    case 65: pasta = u"NFCe"_s; break;
    // Model 0 asks the owning component for its model name, and without an owner it falls back to
    // "NFe".
    case 0: pasta = m_dono.Owner() ? m_dono.Owner()->GetNomeModeloDFe() : u"NFe"_s; break;
    default: break;
    }
    return GetPath(PathNFe, pasta, cnpj, ie, data, pasta);
}

QString TArquivosConfNFe::GetPathInu(const QString& cnpj, const QString& ie)
{
    return GetPath(PathInu, u"Inu"_s, cnpj, ie, {});
}

QString TArquivosConfNFe::GetPathEvento(dfe::TdfeTipoEvento tipoEvento, const QString& cnpj, const QString& ie,
                                        const QDateTime& data)
{
    return PastaEvento(PathEvento, tipoEvento, cnpj, ie, data);
}

void TArquivosConfNFe::GravarIni(IniFile& ini) const
{
    dfe::TArquivosConf::GravarIni(ini);
    const QString& s = m_dono.SecaoIni;
    ini.writeBool(s, u"SalvarEvento"_s, SalvarEvento);
    ini.writeBool(s, u"SalvarApenasNFeProcessadas"_s, SalvarApenasNFeProcessadas);
    ini.writeBool(s, u"EmissaoPathNFe"_s, EmissaoPathNFe);
    ini.writeBool(s, u"NormatizarMunicipios"_s, NormatizarMunicipios);
    ini.writeString(s, u"PathNFe"_s, PathNFe);
    ini.writeString(s, u"PathInu"_s, PathInu);
    ini.writeString(s, u"PathEvento"_s, PathEvento);
    ini.writeString(s, u"PathArquivoMunicipios"_s, PathArquivoMunicipios);
}

void TArquivosConfNFe::LerIni(const IniFile& ini)
{
    dfe::TArquivosConf::LerIni(ini);
    const QString& s = m_dono.SecaoIni;
    SalvarEvento = ini.readBool(s, u"SalvarEvento"_s, SalvarEvento);
    SalvarApenasNFeProcessadas = ini.readBool(s, u"SalvarApenasNFeProcessadas"_s, SalvarApenasNFeProcessadas);
    EmissaoPathNFe = ini.readBool(s, u"EmissaoPathNFe"_s, EmissaoPathNFe);
    NormatizarMunicipios = ini.readBool(s, u"NormatizarMunicipios"_s, NormatizarMunicipios);
    PathNFe = ini.readString(s, u"PathNFe"_s, PathNFe);
    PathInu = ini.readString(s, u"PathInu"_s, PathInu);
    PathEvento = ini.readString(s, u"PathEvento"_s, PathEvento);
    PathArquivoMunicipios = ini.readString(s, u"PathArquivoMunicipios"_s, PathArquivoMunicipios);
}

// ---- the configuration ------------------------------------------------------------------------------------------

TConfiguracoesNFe::TConfiguracoesNFe(QObject* owner)
    : dfe::TConfiguracoes(owner)
{
    // GravarIni and LerIni of both groups read this name at each call, so it has to be set before
    // the first load or save.
    SecaoIni = u"NFe"_s;
    WebServices().NomeRecurso = u"VUVuNFeServicos"_s;
}

// Geral() casts the base class's object to TGeralConfNFe with an unchecked static_cast, so this
// must return that type or one derived from it.
std::unique_ptr<dfe::TGeralConf> TConfiguracoesNFe::CriarGeralConf()
{
    return std::make_unique<TGeralConfNFe>(*this);
}

// Arquivos() relies on this in the same way: another type here would make its static_cast
// undefined behaviour.
std::unique_ptr<dfe::TArquivosConf> TConfiguracoesNFe::CriarArquivosConf()
{
    return std::make_unique<TArquivosConfNFe>(*this);
}

} // namespace tavoren::nfe
