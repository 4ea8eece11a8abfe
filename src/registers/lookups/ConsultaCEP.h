#pragma once
// The address of a postal code (CEP), asked synchronously from the postal-code service that answers in XML.
//
//     TConsultaCEP consulta(DBEdit13->text());   // throws on any failure
//     rua = consulta.Logradouro; ...
//
// Only the CEP's digits reach the request. The answer is read without DTDs or entities of its own.

#include "ServicosConsulta.h"

#include <QString>

#include <stdexcept>

namespace tavoren {

// A lookup's own refusal ("Cep não encontrado.", an answer that cannot be read ...).
class EConsultaServico : public std::runtime_error {
public:
    explicit EConsultaServico(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}
    QString Mensagem() const { return QString::fromUtf8(what()); }
};

class TConsultaCEP {
public:
    // Keeps the digits of `cep` and looks them up at once; throws what Consultar throws.
    explicit TConsultaCEP(const QString& cep, TServicosConsulta servicos = ServicosConsulta());

    // "Informe o número do cep.", "O número do CEP deve ser composto por 8 bytes." (before any request),
    // "Cep não encontrado.", an unreadable answer (EConsultaServico) or the transport's EErroHTTP. The fields
    // change only when the lookup succeeds.
    void Consultar();

    QString Cep;        // as asked; after the lookup, as the service writes it
    QString Logradouro;
    QString Bairro;
    QString Localidade;
    QString Uf;
    QString Ibge;

private:
    TServicosConsulta m_servicos;
};

} // namespace tavoren
