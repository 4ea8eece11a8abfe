#pragma once
// The NF-e (model 55) of a service order, issued by the program's own NF-e component: built from one statement
// over the order (serv, its items servi and its neighbours), generated, signed, validated and filed; sent to the
// tax authority, consulted, printed and cancelled, every answer recorded in the order's nfeserv row.
//
//   TServicoPVServNFe servico;
//   servico.AoProgresso = [](const QString& texto, int tipo) { ... };   // 0 information, 1 error, 3 final success
//   servico.Configurar();
//   servico.CodigoServico = 900;
//   servico.Gerar();     // the order already invoiced (number and series in serv)
//   servico.Enviar();    // the note Gerar left in the component's list
//
// Every nfeserv statement filters by the logged-in company. Only an authorisation (100, 150) records the
// authorisation protocol and finalises the order, whether it came with the send or with a consultation; a
// consultation of a cancelled note records its cancellation and finalises nothing. A cancellation event is taken
// when the authority registers it (135, or 155 when registered late). The web-service requests run through the
// request executor (inline when none is set; the transmission window runs them on a worker thread); everything
// else, the database above all, runs on the calling thread.

#include "invoicing/nfe/UnDMConfig.h"
#include "invoicing/nfe/UnDMVuvuNFE.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace tavoren {

namespace dfe {
class TProtDFeCollectionItem;
}

class TServicoPVServNFe {
public:
    TServicoPVServNFe();
    TServicoPVServNFe(const TServicoPVServNFe&) = delete;
    TServicoPVServNFe& operator=(const TServicoPVServNFe&) = delete;

    int CodigoServico = 0;
    TDMConfig DMConfig;
    TDMVuvuNFE DMVuvuNFE{DMConfig};
    std::function<void(const QString& Texto, int Tipo)> AoProgresso;
    // Runs one web-service request and returns when it ended, passing its exception on.
    std::function<void(const std::function<void()>& Requisicao)> ExecutorRequisicoes;

    // The component's configuration for the logged-in company (TDMVuvuNFE::Configurar); once, before the rest.
    void Configurar();
    void InformarProgresso(const QString& Texto, int Tipo = 0);

    // Builds, generates, signs, validates and files the note of the current order and records its key.
    void Gerar();
    // Sends the note Gerar built: status, batch, result. An authorised note's protocol is recorded, its DANFE
    // printed and saved as PDF, and the order finalised.
    void Enviar();
    // Asks the authority about the order's recorded key and records what it holds.
    void Consultar();
    // Prints the DANFE of the order's filed XML and saves it as PDF.
    void Imprimir();
    // Cancels the order and, for an invoiced one, its NF-e (Motivo: 15 to 255 characters).
    void Cancelar(const QString& Motivo);
    void EfetivarServico();

    // The build statement of the order (:0) in the company (:1).
    static QString MontarConsulta();

private:
    void MontarNotas();
    void GravarArquivos();
    void GarantirLinhaNFeServ();
    void Requisitar(const std::function<void()>& Requisicao);
    bool EnviarLote();
    void TratarRetornoEnvio();
    void GravarProtocoloEnvio(const dfe::TProtDFeCollectionItem& Protocolo);
    void GravarProtocolo(const dfe::TProtDFeCollectionItem& Protocolo);
    void GravarDenegacao(const QString& Chave, const QString& Protocolo, const QString& Mensagem,
                         const QDateTime& Data);
    void GravarCancelamento(const QString& Protocolo, const QString& Mensagem, const QDateTime& Data,
                            bool SomenteSeVazio);
    void CarregarXML(const QString& Chave);
    void ValidarCancelamento(const QString& Status, const QString& Motivo);
    void EnviarEventoCancelamento(const QString& Chave, const QString& Protocolo, const QString& Motivo);
    QString ChaveGravada() const;
    QString ValorConf(const char* Coluna) const;

    class TMontador;
};

} // namespace tavoren
