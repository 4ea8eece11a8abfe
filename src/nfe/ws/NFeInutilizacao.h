#pragma once
// Disabling a range of NF-e or NFC-e numbers of one series: the signed inutNFe, the authority's answer, and for a
// range disabled the processed document (ProcInutNFe) saved under the digits of its Id.

#include "ws/NFeWebService.h"

#include <QDateTime>

namespace tavoren::nfe {

class TNFeInutilizacao : public TNFeWebService {
public:
    explicit TNFeInutilizacao(TVUVuNFe& componente);
    QString ID;
    QString Protocolo;
    int Modelo = 55;
    int Serie = 0;
    QString CNPJ; // or a CPF for state 51
    int Ano = 0;  // two or four digits
    int NumeroInicial = 0;
    int NumeroFinal = 0;
    QString Justificativa;
    QString versao;
    TdfeTipoAmbiente TpAmb = taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    QString NomeArquivo;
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
    QString GerarPrefixoArquivo() override;
    QString GerarMsgLog() override;
};

} // namespace tavoren::nfe
