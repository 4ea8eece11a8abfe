#pragma once
// The CT-e event sending: the caller fills the component's event request (EventoCTe) and runs EnvEvento. A fresh
// request is written from the caller's events, each signed and validated (the request against eventoCTe, its detail
// against the detail's own schema) before anything is sent, in an envelope of its own ("soap" prefix for state 51,
// "soap12" otherwise, no header). An EPEC goes to RecepcaoEventoAN. Only an answer whose key is an event's fills
// that event; a registered one (134 to 136) gets its processed event (procEventoCTe), saved under the digits of
// its Id when those are "ID" + 53 digits, and nothing is written outside the events folder.

#include "CTeWebService.h"
#include "cte/model/RetEventoCTe.h"

namespace tavoren::cte {

class TCTeEnvEvento : public TCTeWebService {
public:
    TCTeEnvEvento(TVUVuCTe& componente, TEventoCTe& evento);

    qint64 idLote = 0;
    QString CNPJ; // of the first event
    QString IE;   // of the first event's detail
    TRetEventoCTe EventoRetorno;

    // The events folder for the first event's type and the given issuer.
    QString ObterPathEvento(const QString& cnpj, const QString& ie);

protected:
    void Limpar() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void DefinirEnvelopeSoap() override;
    bool TratarResposta() override;
    QString GerarPrefixoArquivo() override;
    QString GerarMsgLog() override;

private:
    TEventoCTe& m_evento;
    QStringList m_assinados; // each caller event as signed, in order
};

} // namespace tavoren::cte
