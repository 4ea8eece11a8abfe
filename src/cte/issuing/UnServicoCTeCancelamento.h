#pragma once
// The cancellation of one CT-e in the system. From the CT-e's state it decides whether the tax authority takes part:
// a fiscal CT-e (numbered, of an accounting operation) that was authorised gets the cancellation event, one never
// sent has its number disabled (layouts before 4.00; from 4.00 on the authority disables no number). The CT-e is
// then marked cancelled and its receivable entry cancelled (TDMCPR::CancelarTitulo) in one transaction, under the
// CT-e's row and its titles locked, with its status and titles read again there. See docs/cte.md.

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace tavoren {

// What the cancellation asks of the CT-e component.
class ICTeAutoridadeCancelamento {
public:
    struct TResposta {
        int Status = 0;        // cStat
        QString Motivo;        // xMotivo
        QString Protocolo;     // nProt
        QDateTime Recebimento; // dhRecbto
    };
    virtual ~ICTeAutoridadeCancelamento() = default;
    // The layout in use ("3.00", "4.00" ...).
    virtual QString VersaoLayout() const = 0;
    // Disables numbers Inicial..Final of the model and series of the year.
    virtual TResposta Inutilizar(const QString& CNPJ, const QString& Justificativa, int Ano, int Modelo, int Serie,
                                 int Inicial, int Final) = 0;
    // Sends the cancellation event of the authorised CT-e of that key and authorisation protocol.
    virtual TResposta EnviarCancelamento(const QString& Chave, const QString& Protocolo,
                                         const QString& Justificativa) = 0;
};

class TServicoCTeCancelamento {
public:
    // Every message of the road, kind 0; dropped when unset.
    std::function<void(const QString& Texto, int Tipo)> AoMensagem;

    // Cancels the CT-e. Raises on any refusal or failure (nothing cancelled in the system); returns normally when
    // the CT-e was cancelled. `Autoridade` is needed only for a fiscal CT-e.
    void Cancelar(ICTeAutoridadeCancelamento* Autoridade, int CTe, const QString& Justificativa);

private:
    void Mensagem(const QString& Texto);
};

} // namespace tavoren
