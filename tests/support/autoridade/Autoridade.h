#pragma once
// The tax authority stand-in's services and state: what an authority's NF-e web services check in a request and
// what they answer (status, authorisation with its batch receipt, consultation, events, number disablement,
// registry and document distribution), with the notes, protocols, events, disabled ranges and distributed
// documents of one run. Faults scripted by the test (HTTP 500, a stall, an answer dropped after processing, a
// paused service) are taken per service, in the order given.
//
// Every answer is checked against its ret* schema before it leaves: an answer the stand-in itself got wrong goes
// out as HTTP 500 naming the fault, never as a message the client would take for the authority's.

#include "AutoridadeXml.h"

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace autoridade {

struct Pedido {
    std::string metodo;
    std::string caminho;
    std::string tipo; // Content-Type
    std::string corpo;
    std::string cnpjTLS; // the holder's CNPJ of the client certificate, '' when it carries none
};

struct Resposta {
    enum Modo { Responder, Calar, Descartar };
    Modo modo = Responder; // Calar: never answer; Descartar: close without answering
    int status = 200;
    std::string tipo = "application/soap+xml; charset=utf-8";
    std::string corpo;
};

class Autoridade {
public:
    Autoridade(const std::string& pastaSchemas, const std::string& pastaSchemasCTe, const std::string& arquivoCA);

    Resposta Atender(const Pedido& pedido);
    // One line of the test's script; the reply's lines, the last one "ok" or "erro <why>".
    std::vector<std::string> Comando(const std::string& linha);
    // A TLS handshake the stand-in refused (no client certificate, another authority's).
    void RegistrarRecusa(const std::string& motivo);

private:
    struct Evento {
        std::string tpEvento, nSeqEvento, nProt, dhRegEvento, dhEvento, xEvento, cOrgao, autor;
        std::string procEventoNFe; // the processed event: the event as received and its answer
    };
    struct Nota {
        std::string chave, emitente, xNome, IE, mod, serie, nNF, dhEmi, tpNF, vNF, destinatario;
        std::vector<std::string> autXML;
        std::string nfe;     // the NFe element as received
        std::string protNFe; // the protocol of its authorisation
        std::string nProt, dhRecbto, digVal;
        bool cancelada = false;
        int denegada = 0; // 110, 301 or 302: the use was denied
        std::vector<Evento> eventos;
    };
    struct Lote {
        std::string cnpjTransmissor, cUF;
        std::vector<std::string> protocolos;
        int pendentes = 0;
    };
    struct Inutilizacao {
        std::string documento, mod, ano;
        int serie = 0;
        long inicio = 0, fim = 0;
    };
    struct Documento {
        std::string schema, xml;
    };
    struct Cadastro {
        std::string uf, ie, documento, cSit, xNome;
    };
    // What a request became: the message tree, the text its documents are cut from, the service.
    struct Mensagem {
        Doc envelope;
        Doc zip; // the batch unpacked from nfeDadosMsgZip
        xmlNodePtr raiz = nullptr;
        std::string texto;
        std::string servico;
        std::string namespaceServico;
        std::string cnpjTLS;
        bool cte = false;
        bool embrulhoDuplo = false; // the request inside a second nfeDadosMsg
        std::string elementoCorpo;  // the body's element around nfeDadosMsg, when it is not nfeDadosMsg itself
    };
    // One CT-e of the authority: as it was authorised (or denied), with its events.
    struct ConhecimentoCTe {
        std::string chave, emitente, mod, serie, nCT, dhEmi, cUF;
        std::string cte;     // the document as received
        std::string protCTe; // its authorisation protocol
        std::string nProt, dhRecbto, digVal;
        int cStat = 100; // 150 when authorised after the deadline
        bool cancelado = false;
        std::vector<Evento> eventos;
    };
    struct Retorno {
        std::string xml;
        std::string cStat;
        std::string detalhe; // the documents' own results, for the log
    };

    Retorno Processar(Mensagem& m);
    Retorno Cabecalho(const Mensagem& m, int cStat, const std::string& motivo);
    Retorno Status(const Mensagem& m);
    Retorno Autorizacao(Mensagem& m);
    Retorno RetAutorizacao(const Mensagem& m);
    Retorno Consulta(const Mensagem& m);
    Retorno Eventos(Mensagem& m);
    Retorno Inutilizar(Mensagem& m);
    Retorno ConsultaCadastro(const Mensagem& m);
    Retorno Distribuicao(const Mensagem& m);

    // The CT-e services: the message of the operation (compressed or not) and its service; the answer's schema
    // ('' for layout 3.00, shipped without schemas). `recusa` is set when the envelope carries no such message.
    std::string IdentificarCTe(Mensagem& m, xmlNodePtr operacao, const std::string& corpo, std::string& recusa);
    static bool ServicoCTeValido(const std::string& nome);
    std::string EnvelopeCTe(const Mensagem& m, const std::string& ret) const;
    Retorno ProcessarCTe(Mensagem& m);
    Retorno CabecalhoCTe(const Mensagem& m, int cStat, const std::string& motivo);
    Retorno RecepcaoCTe(Mensagem& m);
    Retorno RetRecepcaoCTe(const Mensagem& m);
    Retorno ConsultaCTe(const Mensagem& m);
    Retorno EventoCTe(Mensagem& m);
    Retorno InutilizarCTe(Mensagem& m);
    // One document: its protCTe (authorised or rejected) and its status code.
    std::string AutorizarCTe(const std::string& texto, const std::string& versao, std::string& cStat);

    // One NF-e of a batch: its protNFe (authorised or rejected) and its status code.
    std::string ProcessarNFe(const std::string& textoNFe, const std::string& cnpjTLS, std::string& cStat);
    std::string ProcessarEvento(const std::string& textoEvento, std::string& cStat);
    std::string NovoProtocolo(const std::string& cUF);
    // A document for `interessado` to fetch by NSU: of the NF-e distribution, or of the CT-e one with `cte`.
    void Distribuir(const std::string& interessado, const std::string& schema, const std::string& xml,
                    bool cte = false);
    static std::string ProcNFe(const Nota& nota);
    static std::string ProcCTe(const ConhecimentoCTe& c);
    std::string ResNFe(const Nota& nota) const;
    std::string ResEvento(const Nota& nota, const Evento& evento) const;
    bool Manifestou(const Nota& nota) const;
    void Registrar(const std::string& linha);

    std::mutex m_mutex;
    Schemas m_schemas;
    Schemas m_schemasCTe;
    VerificadorAssinatura m_verificador;
    std::string m_ambiente = "2";
    int m_processamento = 1;
    std::map<std::string, int> m_denegacoes; // recipient's CNPJ/CPF -> denial status
    bool m_ordemInversa = false;
    std::string m_cancelamento = "normal"; // cancellations: normal 135, extemporaneo 155, prazo refused 501
    bool m_autorizacaoForaPrazo = false;   // CT-e authorisations answered 150 instead of 100
    std::map<std::string, std::string> m_epec; // EPEC registrations by key -> protocol             // a batch's protocols answered last first
    long long m_sequencia = 0;
    std::string m_idCSC, m_csc;
    std::map<std::string, Nota> m_notas;          // by access key
    std::map<std::string, std::string> m_numeros; // issuer|model|series|number -> access key
    std::map<std::string, Lote> m_lotes;          // by receipt
    std::vector<Inutilizacao> m_inutilizacoes;
    std::map<std::string, std::vector<Documento>> m_distribuicao; // by interested CNPJ/CPF; NSU = position + 1
    std::map<std::string, std::vector<Documento>> m_distribuicaoCTe; // the same for transport documents
    std::vector<Cadastro> m_cadastro;
    std::map<std::string, ConhecimentoCTe> m_ctes;   // by access key
    std::map<std::string, std::string> m_numerosCTe; // issuer|model|series|number -> access key
    std::map<std::string, std::deque<std::string>> m_falhas; // by service ("*": any)
    std::map<std::string, int> m_paralisados;
    std::vector<std::string> m_registro;
};

} // namespace autoridade
