#pragma once
// Disabling a range of NF-e or NFC-e numbers of one series: the signed inutNFe, the authority's answer, and for a
// range disabled the processed document (ProcInutNFe) saved under the digits of its Id.

#include "NFeWebService.h"
#include "dfe/DFeServicos.h"

#include <QDateTime>

namespace tavoren::nfe {

// The authority's answer to a disablement (retInutNFe).
struct TRetInutNFe {
    QString XmlRetorno;
    QString versao;
    QString Id;
    TdfeTipoAmbiente tpAmb = taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    QString xJust;
    int cUF = 0;
    int ano = 0;
    QString CNPJ; // or CPF
    int modelo = 0;
    int serie = 0;
    int nNFIni = 0;
    int nNFFin = 0;
    QDateTime dhRecbto;
    QString nProt;
    // False for an empty text or one that is not XML; a missing infInut leaves the fields empty. Read from a
    // processed disablement (ProcInutNFe), xJust is the request's.
    bool LerXml();
};

// The disablement message as the component keeps it (the prints read it with its answer).
struct TinutNFe {
    TdfeTipoAmbiente tpAmb = taHomologacao;
    int cUF = 0;
    int ano = 0;
    QString CNPJ;
    int modelo = 55;
    int serie = 0;
    int nNFIni = 0;
    int nNFFin = 0;
    QString xJust;
    QString ID; // composed by GerarXML
    QString versao = QStringLiteral("4.00");
    TRetInutNFe RetInutNFe;
    QString GerarXML();
};

// The disablement frame (dfe/DFeServicos.h): Modelo (55 unless set), Serie, CNPJ (or a CPF for state 51), Ano (two
// or four digits), NumeroInicial, NumeroFinal, ID, Protocolo and NomeArquivo.
class TNFeInutilizacao : public dfe::TInutilizacaoDFeFrame<TNFeWebService> {
public:
    explicit TNFeInutilizacao(TVUVuNFe& componente);
    QString Justificativa;
    QDateTime dhRecbto;
    QString XML_ProcInutNFe;

    // The Id and the inutNFe text (unsigned) of a request for these values.
    static QString GerarInutNFe(TdfeTipoAmbiente tpAmb, int cUF, int ano, const QString& cnpj, int modelo, int serie,
                                int nNFIni, int nNFFin, const QString& xJust, const QString& versao, QString& id);
    QString GerarPathInu();

protected:
    void Limpar() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QDateTime Recebimento() const override { return dhRecbto; }
};

} // namespace tavoren::nfe
