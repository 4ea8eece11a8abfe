/*
 * Keeps the CT-e part of the configuration: the document model and layout version, the folders
 * files are saved in, and their reading from and writing to the ini file. TConfiguracoesCTe names
 * the section and creates the general and file parts, which reach that section through their
 * owner. Each part lets its base read or write first and then handles its own keys.
 */
#include "ConfiguracoesCTe.h"

#include "dfe/VUVuDFe.h"

#include "platform/IniFile.h"


#include <algorithm>

namespace tavoren::cte {

using namespace Qt::StringLiterals;

// ---- general ----------------------------------------------------------------------------------------------------

TGeralConfCTe::TGeralConfCTe(dfe::TConfiguracoes& dono)
    : dfe::TGeralConf(dono)
{
}

void TGeralConfCTe::setModeloDF(TModeloCTe v)
{
    m_modelo = v;
    // Keeps the fiscal code in step with the model; every model besides GTVe and CT-e OS,
    // moCTeSimp included, gets 57.
    m_modeloCodigo = v == moGTVe ? 64 : v == moCTeOS ? 67 : 57;
}

void TGeralConfCTe::GravarIni(IniFile& ini) const
{
    dfe::TGeralConf::GravarIni(ini);
    const QString& s = m_dono.SecaoIni;
    // Enum positions are stored, not the codes 57, 64 or 67, so reordering the enumerators would
    // change what saved files mean.
    ini.writeInteger(s, u"ModeloDF"_s, int(m_modelo));
    ini.writeInteger(s, u"VersaoDF"_s, int(VersaoDF));
}

void TGeralConfCTe::LerIni(const IniFile& ini)
{
    dfe::TGeralConf::LerIni(ini);
    const QString& s = m_dono.SecaoIni;
    // A missing key keeps the current model, and a number out of range goes to the nearest end: -3
    // becomes 0. Going through the setter updates the model code as well.
    setModeloDF(TModeloCTe(std::clamp(ini.readInteger(s, u"ModeloDF"_s, int(m_modelo)), 0, int(moCTeSimp))));
    VersaoDF = TVersaoCTe(std::clamp(ini.readInteger(s, u"VersaoDF"_s, int(VersaoDF)), 0, int(ve400)));
}

// ---- files ------------------------------------------------------------------------------------------------------

TArquivosConfCTe::TArquivosConfCTe(dfe::TConfiguracoes& dono)
    : dfe::TArquivosConf(dono)
{
}

QString TArquivosConfCTe::GetPathCTe(const QDateTime& data, const QString& cnpj, const QString& ie, int modelo)
{
    QString pasta;
    switch (modelo) {
    // Model 0 stands for no particular model: the owner component names the folder, or "CTe"
    // serves when there is no owner.
    case 0: pasta = m_dono.Owner() ? m_dono.Owner()->GetNomeModeloDFe() : u"CTe"_s; break;
    case 64: pasta = u"GTVe"_s; break;
    case 67: pasta = u"CTeOS"_s; break;
    default: pasta = u"CTe"_s; break;
    }
    return GetPath(PathCTe, pasta, cnpj, ie, data, pasta);
}

QString TArquivosConfCTe::GetPathInu(const QDateTime& data, const QString& cnpj, const QString& ie)
{
    return GetPath(PathInu, u"Inu"_s, cnpj, ie, data);
}

QString TArquivosConfCTe::GetPathEvento(dfe::TdfeTipoEvento tipoEvento, const QString& cnpj, const QString& ie,
                                        const QDateTime& data)
{
    return PastaEvento(PathEvento, tipoEvento, cnpj, ie, data);
}

void TArquivosConfCTe::GravarIni(IniFile& ini) const
{
    dfe::TArquivosConf::GravarIni(ini);
    const QString& s = m_dono.SecaoIni;
    ini.writeBool(s, u"SalvarApenasCTeProcessados"_s, SalvarApenasCTeProcessados);
    ini.writeBool(s, u"EmissaoPathCTe"_s, EmissaoPathCTe);
    ini.writeBool(s, u"NormatizarMunicipios"_s, NormatizarMunicipios);
    ini.writeString(s, u"PathCTe"_s, PathCTe);
    ini.writeString(s, u"PathInu"_s, PathInu);
    ini.writeString(s, u"PathEvento"_s, PathEvento);
    ini.writeString(s, u"PathArquivoMunicipios"_s, PathArquivoMunicipios);
}

// The current values are the defaults, so a key absent from the file leaves its setting unchanged.
// The key names must stay the same as in GravarIni.
void TArquivosConfCTe::LerIni(const IniFile& ini)
{
    dfe::TArquivosConf::LerIni(ini);
    const QString& s = m_dono.SecaoIni;
    SalvarApenasCTeProcessados = ini.readBool(s, u"SalvarApenasCTeProcessados"_s, SalvarApenasCTeProcessados);
    EmissaoPathCTe = ini.readBool(s, u"EmissaoPathCTe"_s, EmissaoPathCTe);
    NormatizarMunicipios = ini.readBool(s, u"NormatizarMunicipios"_s, NormatizarMunicipios);
    PathCTe = ini.readString(s, u"PathCTe"_s, PathCTe);
    PathInu = ini.readString(s, u"PathInu"_s, PathInu);
    PathEvento = ini.readString(s, u"PathEvento"_s, PathEvento);
    PathArquivoMunicipios = ini.readString(s, u"PathArquivoMunicipios"_s, PathArquivoMunicipios);
}

// ---- the configuration ------------------------------------------------------------------------------------------

TConfiguracoesCTe::TConfiguracoesCTe(QObject* owner)
    : dfe::TConfiguracoes(owner)
{
    // Both parts read SecaoIni at each load and save, so changing it later moves their keys to
    // another section.
    SecaoIni = u"CTe"_s;
    WebServices().NomeRecurso = u"VUVuCTeServicos"_s;
}

// The part keeps a reference to this object and must not outlive it. A call from the base's
// constructor would not reach this override.
std::unique_ptr<dfe::TGeralConf> TConfiguracoesCTe::CriarGeralConf()
{
    return std::make_unique<TGeralConfCTe>(*this);
}

std::unique_ptr<dfe::TArquivosConf> TConfiguracoesCTe::CriarArquivosConf()
{
    return std::make_unique<TArquivosConfCTe>(*this);
}

} // namespace tavoren::cte
