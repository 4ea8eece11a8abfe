#pragma once
// The tax authority's NF-e web services stood in for by a program of their own (tests/support/autoridade,
// tavoren_autoridade), started for one test on a loopback port and stopped with it. The stand-in speaks HTTPS with
// a server certificate of the test authority, requires a client certificate issued by it, checks requests as an
// authority does (envelope, schema, signature, access key, numbering, each item's CFOP against the parties' states:
// 521 an operation inside the state for a party in another, 523 one between states inside it, 520 one abroad for a
// party in the country) and answers with the layouts' messages; its
// state (notes, protocols, events, disabled ranges, distributed documents) lives as long as this object.
//
//   test::AutoridadeFiscalTeste sefaz(autoridade);          // the AutoridadeTeste that issued the company's certificate
//   sefaz.GravarServicos(pasta + "/servicos.ini");           // the component's Arquivos.IniServicos
//   componente.Configuracoes().Certificados().setArquivoCA(sefaz.ArquivoCA());
//   sefaz.Falhar("NfeAutorizacao", "descartar");              // the next sending is processed, its answer dropped
//   ... the component's requests ...
//   sefaz.Registros()                                         // what reached the stand-in, in order
//
// Script (Comando, one line each): "falha <service|*> <http500|atraso|descartar> [times]", "paralisar <service|*>
// [108|109]", "retomar <service|*>", "processamento <n>" (answers 105 before 104 for a batch), "ambiente <1|2>",
// "denegar <recipient's CNPJ|CPF> [110|301|302]" (its notes are denied), "autorizacao <prazo|fora-do-prazo>" (CT-e
// authorised 150 after the deadline), "ordem <inversa|normal>" (a batch's
// protocols answered last first),
// "cadastro <UF> <IE> <CNPJ|CPF> <cSit> <xNome>", "csc <id> <code>" (checks the NFC-e QR codes' hash). Services are
// named by their services-file keys: NfeStatusServico, NfeAutorizacao, NfeRetAutorizacao, NfeConsultaProtocolo,
// RecepcaoEvento, NfeInutilizacao, NfeConsultaCadastro, NFeDistribuicaoDFe.

#include "CaminhosTeste.h"
#include "CertificadosTeste.h"

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tavoren::test {

class AutoridadeFiscalTeste {
public:
    // What reached the stand-in: a request ("pedido") or a refused handshake ("recusa", with the reason in
    // `detalhe`). `resultado` is the answer's cStat, or "http500", "atraso", "descartada:<cStat>", or the
    // refusal of the envelope; `detalhe` lists the documents' own results (the protocols of a batch).
    struct Registro {
        QString tipo;
        QString caminho;
        QString acao;
        QString servico;
        bool cabecalho = false;
        QString resultado;
        QString detalhe;
        QString cnpj; // of the client certificate
    };

    // `ca` issues the stand-in's server certificate and is the authority client certificates and signatures must
    // chain to. `schemas` is the layouts' schema folder (PL_009_V4).
    explicit AutoridadeFiscalTeste(AutoridadeTeste& ca, const QString& schemas = CaminhoFonte(TAVOREN_AUTORIDADE_SCHEMAS));
    ~AutoridadeFiscalTeste();
    AutoridadeFiscalTeste(const AutoridadeFiscalTeste&) = delete;
    AutoridadeFiscalTeste& operator=(const AutoridadeFiscalTeste&) = delete;

    // '' once listening; otherwise why it did not start.
    QString Erro() const { return m_erro; }
    QString Base() const; // "https://127.0.0.1:<port>"
    QString ArquivoCA() const { return m_pasta.filePath(QStringLiteral("ca.pem")); }

    // Writes a services file whose sections send every service to the stand-in, at Base() + "/<section>/<key>":
    // the NF-e and NFC-e sections of each state of `ufs` and of the shared authorities (SVC-AN, SVC-RS, AN, SVRS),
    // production and homologation, at versions 4.00 and 3.10 (events 1.00), with the layouts' namespaces and
    // actions; the NFC-e sections also hold QR-code and consultation addresses. Returns the file's name.
    QString GravarServicos(const QString& arquivo, const QStringList& ufs = {QStringLiteral("SP")}) const;
    // The same for the CT-e component: the CTe, CTeOS, GTVe and CTeSimp sections of each state of `ufs` and of the
    // shared authorities (SVRS, SVC-RS, SVC-SP, AN), production and homologation, every service at Base() +
    // "/<section>/<key>" in versions 3.00 and 4.00, and the public QR-code and consultation pages. The CT-e
    // services are scripted by their keys: CTeStatusServico, CTeRecepcao, CTeRecepcaoSinc, CTeRetRecepcao,
    // CTeConsultaProtocolo.
    QString GravarServicosCTe(const QString& arquivo, const QStringList& ufs = {QStringLiteral("SP")}) const;

    // Sends one script line; '' when the stand-in took it, else its refusal.
    QString Comando(const QString& linha);
    void Falhar(const QString& servico, const QString& tipo, int vezes = 1);
    QList<Registro> Registros();
    // The requests only, without the refused handshakes.
    QList<Registro> Pedidos();

private:
    QStringList Conversar(const QString& linha);

    QTemporaryDir m_pasta;
    QProcess m_processo;
    quint16 m_porta = 0;
    QString m_erro;
};

} // namespace tavoren::test
