#pragma once
// Disabling a range of CT-e numbers of one model and series (layouts up to 3.00; 4.00 discontinued the service and
// the request is refused before anything is built): the signed inutCTe, the authority's answer retInutCTe, and for
// a range disabled (102) or already asked for (682, filed but false) the processed document ProcInutCTe, saved
// under the digits of its Id.

#include "CTeWebService.h"
#include "dfe/DFeServicos.h"
#include "dfe/Gerador.h"
#include "dfe/Leitor.h"

#include <QDateTime>

namespace tavoren::cte {

class TinutCTe {
public:
    TdfeTipoAmbiente tpAmb = taHomologacao;
    int cUF = 0;
    int ano = 0; // four digits accepted
    QString CNPJ; // any punctuation
    int modelo = 57;
    int serie = 0;
    int nCTIni = 0;
    int nCTFin = 0;
    QString xJust;
    QString versao;
    QString ID; // composed by GerarXML
    TGerador Gerador;
    // Writes the request into Gerador.ArquivoFormatoXML; true when it raised no alert.
    bool GerarXML();
};

class TRetInutCTe {
public:
    TLeitor Leitor; // its Arquivo holds the answer
    QString Id;
    QString versao;
    TdfeTipoAmbiente tpAmb = taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    int ano = 0;
    QString CNPJ;
    int modelo = 0;
    int serie = 0;
    int nCTIni = 0;
    int nCTFin = 0;
    QDateTime dhRecbto;
    QString nProt;
    QString xJust;
    // False when neither retInutCTe nor infInut is found, or the text cannot be read.
    bool LerXml();
};

// The disablement frame (dfe/DFeServicos.h): Modelo (57 unless set), Serie, CNPJ, Ano, NumeroInicial, NumeroFinal,
// ID, Protocolo and NomeArquivo.
class TCTeInutilizacao : public dfe::TInutilizacaoDFeFrame<TCTeWebService> {
public:
    explicit TCTeInutilizacao(TVUVuCTe& componente);

    const QString& Justificativa() const { return m_justificativa; }
    // Trimmed; empty or shorter than 15 characters is refused (the component's error).
    void SetJustificativa(const QString& justificativa);

    QDateTime DhRecbto;
    QString XMLProcInutCTe;

    QString ObterPathInutilizacao();

protected:
    void Limpar() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QDateTime Recebimento() const override { return DhRecbto; }

private:
    QString m_justificativa;
};

} // namespace tavoren::cte
