#pragma once
// Sends files to an FTP server with libcurl, one connection for the whole list: login, "MODE S" (a 500 reply is
// taken as well, as some servers know no other mode), then one STOR per file under its own name in the server's
// current folder, replacing a file of that name. Active mode (PORT), as the tax authority's server may speak
// nothing else. FTPS only when asked: the whole session under explicit TLS (AUTH TLS, then PROT P: the login, the
// commands and each file's data protected), the server's certificate verified against the given authorities, the
// data connections passive. The password is never written into a message.

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace tavoren {

struct TConexaoFTP {
    QString Host;
    int Porta = 21;
    QString Usuario;
    QString Senha;
    bool FTPS = false;       // TLS required on the control and data connections: a server without it is refused
                             // before the login, one that will not protect the data before any file is sent
    QString ArquivoCA;       // PEM bundle of trusted authorities; empty: the system's
    int TempoLimiteMs = 60000;
};

// A failed sending: the file that failed (empty when the list never started), the ones not sent after it, and a
// message that names them.
class EErroFTP : public std::runtime_error {
public:
    EErroFTP(const QString& Mensagem, const QString& Arquivo, const QStringList& NaoEnviados)
        : std::runtime_error(Mensagem.toStdString()), m_arquivo(Arquivo), m_naoEnviados(NaoEnviados)
    {
    }
    const QString& Arquivo() const { return m_arquivo; }
    const QStringList& NaoEnviados() const { return m_naoEnviados; }

private:
    QString m_arquivo;
    QStringList m_naoEnviados;
};

struct TEventosFTP {
    // Before each file: its local path.
    std::function<void(const QString& Arquivo)> Enviando;
    // The client's own status lines ("Conectando", "Enviando", "Transmissão concluída.").
    std::function<void(const QString& Status)> Status;
};

// Sends `Arquivos` (local paths) in order. Throws EErroFTP at the first failure: "Não foi possível enviar o arquivo
// <name> para host:port: <reason>. Não enviados: <names>."
void EnviarArquivosFTP(const TConexaoFTP& Conexao, const QStringList& Arquivos, const TEventosFTP& Eventos = {});

} // namespace tavoren
