#pragma once
// The configuration of the CT-e component: the common fiscal-document configuration with the CT-e family's INI
// section ("CTe"), its services resource ("VUVuCTeServicos"), the general group extended with the document model
// and layout version, and the files group with the folders of documents, disablements and events.

#include "cte/model/CTeServicos.h"
#include "dfe/Configuracoes.h"

namespace tavoren::cte {

class TGeralConfCTe : public dfe::TGeralConf {
public:
    explicit TGeralConfCTe(dfe::TConfiguracoes& dono);

    TModeloCTe ModeloDF() const { return m_modelo; }
    void setModeloDF(TModeloCTe v);
    int ModeloDFCodigo() const { return m_modeloCodigo; } // 57, 64, 67 (57 for the simplified CT-e)
    TVersaoCTe VersaoDF = ve400;

    void GravarIni(IniFile& ini) const override;
    void LerIni(const IniFile& ini) override;

private:
    TModeloCTe m_modelo = moCTe;
    int m_modeloCodigo = 57;
};

class TArquivosConfCTe : public dfe::TArquivosConf {
public:
    explicit TArquivosConfCTe(dfe::TConfiguracoes& dono);

    bool EmissaoPathCTe = false; // document folders dated by the emission instead of today
    bool SalvarApenasCTeProcessados = false;
    bool NormatizarMunicipios = false;
    QString PathCTe;
    QString PathInu;
    QString PathEvento;
    QString PathArquivoMunicipios;

    // The document folder by PathCTe (or PathSalvar) and the separation levels: "CTe" for model 57, "GTVe" for
    // 64, "CTeOS" for 67, the component's model for 0. Created.
    QString GetPathCTe(const QDateTime& data = {}, const QString& cnpj = {}, const QString& ie = {}, int modelo = 0);
    QString GetPathInu(const QDateTime& data = {}, const QString& cnpj = {}, const QString& ie = {});
    // The event folder by PathEvento, with the event's short name as a further level when AdicionarLiteral is
    // on. Created.
    QString GetPathEvento(dfe::TdfeTipoEvento tipoEvento, const QString& cnpj = {}, const QString& ie = {},
                          const QDateTime& data = {});
    using dfe::TArquivosConf::GetPathEvento;

    void GravarIni(IniFile& ini) const override;
    void LerIni(const IniFile& ini) override;
};

class TConfiguracoesCTe : public dfe::TConfiguracoes {
public:
    explicit TConfiguracoesCTe(QObject* owner = nullptr);

    TGeralConfCTe& Geral() const { return static_cast<TGeralConfCTe&>(dfe::TConfiguracoes::Geral()); }
    TArquivosConfCTe& Arquivos() const { return static_cast<TArquivosConfCTe&>(dfe::TConfiguracoes::Arquivos()); }

protected:
    std::unique_ptr<dfe::TGeralConf> CriarGeralConf() override;
    std::unique_ptr<dfe::TArquivosConf> CriarArquivosConf() override;
};

} // namespace tavoren::cte
