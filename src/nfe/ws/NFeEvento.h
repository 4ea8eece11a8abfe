#pragma once
// The batch request of the NF-e events (their model, writer and reader are ws/EventoNFe.h): the component's list
// copied into a fresh writer, the batch written, each event signed, the batch and each detail validated against
// their schemas, and the authority's result written back into each event together with its processed event
// (procEventoNFe), saved under the digits of the event's Id.

#include "EventoNFe.h"
#include "NFeWebService.h"

namespace tavoren::nfe {

// The correction letters' own event list.
struct TCartaCorrecao {
    TEventoNFe CCe;
};

class TNFeEnvEvento : public TNFeWebService {
public:
    TNFeEnvEvento(TVUVuNFe& componente, TEventoNFe& eventos);
    qint64 idLote = 0;
    QString CNPJ, IE;             // the first event's author and its detail's IE
    TRetEventoNFe EventoRetorno;  // the last answer

protected:
    void Limpar() override;
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarPrefixoArquivo() override;
    QString GerarMsgLog() override;

    TEventoNFe& Eventos;

private:
    // The batch against its service's schema and each event's detail against its type's; EVUVuNFeException on a
    // failure, before anything is sent.
    void Validar();
    QStringList m_eventosAssinados; // each event element as signed and sent, in list order
    QString m_xmlEscrito;           // the batch as written, before signing
    TSchemaNFe m_schema = schErro;  // the schema noted for the batch
};

} // namespace tavoren::nfe
