#pragma once
// What the counter NF-e data module (TDMNFe) tells whoever drives it: questions, messages, progress and the result
// of each document. The module shows nothing itself; every call comes on the thread that called the module, in the
// order the work happened, and never while the module waits for the tax authority with window events pumped.
//
// It is a plain interface: the cash desk that also drives the fiscal printer implements IObserverECF beside it and
// hands the module this one explicitly (DefinirObservador takes only an IObserverNFE), so the two can never be
// taken for each other.

#include <QString>
#include <QtGlobal>

namespace tavoren {

class IObserverNFE {
public:
    virtual ~IObserverNFE() = default;

    // A check, question or count: flags 4 warning, 8 information, 16 confirmation; `identificador` names the
    // message (1 state registration, 2 emission form, 3 justification, 4 the note statement, 6 confirmation,
    // 7 count, 8 XML folder, 9 nothing chosen). Returns the button pressed (6 = Yes).
    virtual int Mensagem(const QString& texto, quint8 flags, int identificador) = 0;
    // Raw answers and reason texts of the sending and the consultation, the PDF-folder notices.
    virtual void Informar(const QString& texto, void* dados) = 0;
    // The number of the document being processed; '' once the sending finished.
    virtual void NotaAtual(const QString& numero) = 0;
    // One progress line ("Gerando...", "Enviando...", "Finalizado" ...).
    virtual void Progresso(const QString& texto, void* dados) = 0;
    // A document of a DPEC (EPEC) sending: "confirmada no DPEC" or "não confirmada no DPEC".
    virtual void ResultadoDPEC(const QString& numero, const QString& chave, const QString& motivo,
                               const QString& status) = 0;
    // A document of a normal sending: "confirmada", "denegada" or "não confirmada".
    virtual void ResultadoNota(const QString& numero, const QString& chave, int cStat, const QString& motivo,
                               const QString& status) = 0;
    // One log line of the NF-e component.
    virtual void LogComponente(const QString& texto, void* dados) = 0;
    // A row of a consultation: the selection's nfnum, the key's digits, the raw answer, the date "dd/mm/yyyy", the
    // protocol, the status text (cStat + " - " + message, or "CHAVE INVÁLIDA / SEM XML") and the status word
    // ("confirmada", "denegada", "cancelada", "não confirmada").
    virtual void ResultadoConsulta(const QString& numero, const QString& chave, const QString& resposta,
                                   const QString& data, const QString& protocolo, const QString& statusTexto,
                                   const QString& status) = 0;
};

} // namespace tavoren
