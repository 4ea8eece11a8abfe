#pragma once
// The configuration of the NF-e component: the common fiscal-document configuration with the NF-e family's INI
// section ("NFe"), its services resource ("VUVuNFeServicos"), and two groups extended for NF-e: the general
// group (model, layout version, the NFC-e's CSC and QR-code version, writer switches) and the files group (the
// folders of documents, disablements and events, and what is saved).
//
// The CSC is the taxpayer's secret for the NFC-e QR code: it is kept in memory and in the configuration's INI,
// which is written readable by its owner only, and nowhere else.

#include "dfe/Configuracoes.h"
#include "nfe/model/NFeServicos.h"

namespace tavoren::nfe {

class TGeralConfNFe : public dfe::TGeralConf {
public:
    explicit TGeralConfNFe(dfe::TConfiguracoes& dono);

    TdfeModeloDF ModeloDF() const { return m_modelo; }
    void setModeloDF(TdfeModeloDF v);
    int ModeloDFCodigo() const { return m_modeloCodigo; } // 55 or 65
    TdfeVersaoDF VersaoDF = ve400;
    bool AtualizarXMLCancelado = false;
    // Six digits, zero-filled; a text that is no number stores "000000".
    QString IdCSC() const { return m_idCSC; }
    void setIdCSC(const QString& v);
    QString CSC() const { return m_csc; }
    void setCSC(const QString& v); // trimmed
    TdfeVersaoQrCode VersaoQRCode = veqr200;
    bool CamposFatObrigatorios = true;
    TForcarGeracaoTag ForcarGerarTagRejeicao938 = fgtNunca;
    TForcarGeracaoTag ForcarGerarTagRejeicao906 = fgtNunca;

    void GravarIni(IniFile& ini) const override;
    void LerIni(const IniFile& ini) override;

private:
    TdfeModeloDF m_modelo = moNFe;
    int m_modeloCodigo = 55;
    QString m_idCSC;
    QString m_csc;
};

class TArquivosConfNFe : public dfe::TArquivosConf {
public:
    explicit TArquivosConfNFe(dfe::TConfiguracoes& dono);

    bool EmissaoPathNFe = false; // NF-e folders dated by the emission instead of today
    bool SalvarEvento = false;
    bool SalvarApenasNFeProcessadas = false;
    bool NormatizarMunicipios = false;
    QString PathNFe;
    QString PathInu;
    QString PathEvento;
    QString PathArquivoMunicipios;

    // The NF-e folder: "NFe" for model 55, "NFCe" for 65, the component's model for 0, no literal level for any
    // other model; by PathNFe (or PathSalvar) and the separation levels of the configuration. Created.
    QString GetPathNFe(const QDateTime& data = {}, const QString& cnpj = {}, const QString& ie = {}, int modelo = 0);
    QString GetPathInu(const QString& cnpj = {}, const QString& ie = {});
    // The event folder by PathEvento, with the event's short name as a further level when AdicionarLiteral is
    // on. Created.
    QString GetPathEvento(dfe::TdfeTipoEvento tipoEvento, const QString& cnpj = {}, const QString& ie = {},
                          const QDateTime& data = {});
    using dfe::TArquivosConf::GetPathEvento; // the download folder of events

    void GravarIni(IniFile& ini) const override;
    void LerIni(const IniFile& ini) override;
};

class TConfiguracoesNFe : public dfe::TConfiguracoes {
public:
    explicit TConfiguracoesNFe(QObject* owner = nullptr);

    TGeralConfNFe& Geral() const { return static_cast<TGeralConfNFe&>(dfe::TConfiguracoes::Geral()); }
    TArquivosConfNFe& Arquivos() const { return static_cast<TArquivosConfNFe&>(dfe::TConfiguracoes::Arquivos()); }

protected:
    std::unique_ptr<dfe::TGeralConf> CriarGeralConf() override;
    std::unique_ptr<dfe::TArquivosConf> CriarArquivosConf() override;
};

} // namespace tavoren::nfe
