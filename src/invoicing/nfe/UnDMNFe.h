#pragma once
// The counter NF-e: the program issues its own NF-e (model 55) for invoices that already exist. The module owns one
// NF-e component with its DANFE, configured from the company's conf row and the program's INI file; it turns the
// invoices a caller chose in its selection into NF-e documents through one statement (the note statement), then
// generates, signs, validates and saves them, records their keys, sends them to the tax authority, records each
// protocol or denial in the invoice's nfe row, prints and saves the DANFE, and consults invoices by key later.
// Everything it says goes to its observer (IObserverNFE).
//
//   TDMNFe dm;                                  // configured at once
//   dm.DefinirObservador(observador);
//   if (dm.GerarNFes(selecao, 0, false, {}, {}))
//       dm.EnviarNFes(selecao, 0, false, {}, {});
//
// The selection lists invoices, the chosen ones marked "X" in `check`, with `nfchave` (company, party, number and
// series joined), `nfnum` (number "-" series), `ufsigla`, `inscricao`, `nfcod`, `nfechave` and the protocol
// columns the results are shown in (edited and posted for display only).
//
// The web-service requests run on a worker thread; the calling thread waits for each one, giving the component's
// log lines to the observer as they come. No window event is processed meanwhile, so nothing re-enters the caller.
//
// Each protocol is matched to its document by access key. Only an authorisation (100, 150) is "confirmada"; 110, 301
// and 302 are a denial; anything else is "não confirmada" with its reason. A document whose answer was lost is
// consulted by its key, never sent as a new note. A note's numeric code is drawn once and stays with its key: the
// key recorded for the invoice gives it back when the note is built again.

#include "IObserverNFE.h"

#include "framework/data/DataSet.h"

#include "dfe/DFeMensagens.h"
#include "nfe/danfe/layouts/NFeDANFeRL.h"
#include "nfe/ws/VUVuNFe.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace tavoren {

class TDMNFe : public QObject {
    Q_OBJECT
public:
    explicit TDMNFe(QObject* parent = nullptr);
    ~TDMNFe() override;

    nfe::TVUVuNFe VUVuNFe1;
    nfe::TVUVuNFeDANFeRL VUVuNFeDANFeRL1;
    TQuery QConf;
    TUpdateSQL UsConf;
    TDataSource dsConf;

    void DataModuleCreate() { Configurar(); }
    // Applies pending changes of QConf, reopens it for the logged-in company and configures the component and its
    // DANFE from it and from the INI file. An index of the INI that is no number raises ConversionError.
    void Configurar();
    void DefinirObservador(std::shared_ptr<IObserverNFE> Observador);

    // Checks, asks "Tem certeza que deseja gerar a(s) NFe(s)?", builds, generates, signs, validates and saves the
    // chosen invoices' NF-e and records their keys. True when they were generated.
    bool GerarNFes(TDataSet& Query, int TipoEmissao, bool MostrarSQL, const QDateTime& DataHoraContingencia,
                   const QString& Justificativa);
    // The checks before generating: something chosen, the recipients' state registrations, the issuing company's
    // data (MotivoEmitenteIncompleto, message 11), the emission form (0 Normal, 3 DPEC, 4 FSDA) and a contingency's
    // justification of 15 characters at least.
    bool ValidarNotas(TDataSet& Query, int TipoEmissao, const QString& Justificativa);
    // One document of VUVuNFe1.NotasFiscais per chosen invoice, from the note statement.
    void CarregarNotas(TDataSet& Query, int TipoEmissao, bool MostrarSQL, const QDateTime& DataHoraContingencia,
                       const QString& Justificativa);
    // Rebuilds the chosen invoices' documents and sends them, a selection of any size: Normal in batches of at most
    // 50 NF-e, DPEC as EPEC events in batches of at most 20; any other form sends nothing and gives true. False
    // when nothing could be processed.
    bool EnviarNFes(TDataSet& Query, int TipoEmissao, bool MostrarSQL, const QDateTime& DataHoraContingencia,
                    const QString& Justificativa);
    // The sending of the documents already in VUVuNFe1.NotasFiscais (EnviarNFes after its loading).
    bool EnviarNotasCarregadas(TDataSet& Query, int TipoEmissao);
    // Consults every invoice of the selection by its key and records what the authority holds. Always true.
    bool ConsultarNFes(TDataSet& Query);

    void QConfAfterPost();
    void VUVuNFe1GerarLog(const QString& Linha);

    // What the INI gave (read by Configurar).
    int IndiceAmbiente() const { return m_ambiente; }
    int IndiceOrientacao() const { return m_orientacao; }
    int IndiceFormaEmissao() const { return m_formaEmissao; }
    QString NumCopias() const { return m_numCopias; }

    // The documents the last generating or sending held back because they failed their validation, each with its
    // invoice (nfcod) and the reason shown; the rest of the selection went on without them.
    struct TNotaRetida {
        int Nota = 0;
        QString Motivo;
    };
    const QList<TNotaRetida>& NotasRetidas() const { return m_retidas; }

    // The invoice (nfcod) each loaded document was built from, in list order.
    const std::vector<int>& CodigosNotas() const { return m_codigosNotas; }
    // For documents put into the list by other means than CarregarNotas.
    void DefinirCodigosNotas(std::vector<int> Codigos) { m_codigosNotas = std::move(Codigos); }

    // The note statement for a list of invoice keys (nfchave) and the company, every value bound.
    static QString SQLNotas(int OrdemItens, bool MostrarDescontoItens);

private:
    class TMontador;
    friend class TMontador;

    void GravarChaves(TDataSet& Query, int TipoEmissao);
    // Validates each loaded document on its own: one that fails leaves the list (with its invoice code) for
    // NotasRetidas(), its reason told; the others stay in order.
    void ReterNotasInvalidas();
    void CopiarXMLAutomatico();
    void GravarXMLBanco();
    // Sends the loaded list through Enviar, in consecutive lots of at most Tamanho documents when it is longer:
    // each lot its own request with its own answer and results. True when every lot was processed.
    bool EnviarEmLotes(TDataSet& Query, int Tamanho, bool (TDMNFe::*Enviar)(TDataSet&));
    bool EnviarNormal(TDataSet& Query);
    bool EnviarEPEC(TDataSet& Query);
    void ProcessarProtocolo(TDataSet& Query, int Indice, const dfe::TProtDFeCollectionItem& Protocolo,
                            const QString& Recibo);
    void GravarAutorizacao(TDataSet& Query, const dfe::TProtDFeCollectionItem& Protocolo, const QString& Recibo);
    void GravarDenegacao(TDataSet& Query, const dfe::TProtDFeCollectionItem& Protocolo);
    void ImprimirNota(TDataSet& Query, int Indice, const QString& Chave);
    int Copias() const;
    // Runs one web-service request on a worker thread; the component's log lines reach the observer on this
    // thread while it waits. The request's exception is raised here.
    void Requisitar(const std::function<void()>& Requisicao);
    int Mensagem(const QString& Texto, quint8 Flags, int Identificador);
    void Progresso(const QString& Texto);
    void Informar(const QString& Texto);
    QString ValorConf(const char* Coluna) const;

    std::shared_ptr<IObserverNFE> m_observador;
    int m_ambiente = 0;
    int m_orientacao = 0;
    int m_formaEmissao = 0;
    QString m_numCopias;
    QString m_emailTexto;
    std::vector<int> m_codigosNotas;
    QList<TNotaRetida> m_retidas;
    struct TFilaLog;
    std::unique_ptr<TFilaLog> m_filaLog;
};

} // namespace tavoren
