#pragma once
// The NF-e component the service-order NF-e drives, with its DANFE, configured for the logged-in company from its
// conf row (TDMConfig) and the program's INI file.
//
//   TDMConfig config;
//   TDMVuvuNFE dm(config);
//   dm.Configurar();            // again after the company's conf row changed

#include "nfe/danfe/layouts/NFeDANFeRL.h"
#include "nfe/ws/VUVuNFe.h"

#include <QObject>

namespace tavoren {

class TDMConfig;

class TDMVuvuNFE : public QObject {
    Q_OBJECT
public:
    // `config` is read, not owned.
    explicit TDMVuvuNFE(TDMConfig& config, QObject* parent = nullptr);

    nfe::TVUVuNFe VUVuNFe1;
    nfe::TVUVuNFeDANFeRL VUVuNFeDANFeRL1;

    // INI "DANFE"/"FormaEmissao", "WebService"/"Ambiente" and "DANFE"/"Orientacao" (each an index from 0, default
    // 0) give the emission form, the environment and the DANFE layout; the company's row the certificate, the XML
    // and PDF folders, the state and the logo; its party row the DANFE's site and e-mail; the schemas are always
    // the program's folder + "Schemas". An index outside its table stores the conversion's result and raises
    // "Não foi possivel encontrar ..." (the steps after it are not done); an index that is no number raises
    // ConversionError.
    void Configurar();

private:
    TDMConfig& m_config;
};

} // namespace tavoren
