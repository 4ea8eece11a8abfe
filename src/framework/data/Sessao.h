#pragma once
// The session: who works, for which company, on which workstation, and where the connection points. The login
// fills it once for the whole run; every part of the program reads it through Sessao().

#include <QString>
#include <QtGlobal>

namespace tavoren {

// The product's support login.
inline constexpr const char* LoginSuporte = "tavoren";

struct TSessao {
    int Empresa = 0;  // party code of the company chosen at login; every query filters by it
    int Usuario = 0;  // the user's employee party code (usu.usufunparcod)
    QString Login;    // the login as typed
    qint64 Numero = 0; // the login's usuonline row (usuonlinesessao); 0 without one (the support login)
    // The connection's database, server and port as ObterDescricaoConexao (EventosConsulta.h) read them: its data
    // source's, or the embedded database's own.
    QString BancoConexao;
    QString ServidorConexao;
    QString PortaConexao;

    // What two running copies of the program must not share (report spool and preview files, locks) is named
    // with this: the process's id in decimal, set at start-up.
    QString IdentificadorDadosRelatorio;

    // The company's configuration that the main window loads at login and the program's routines read.
    struct TConfiguracao {
        int NivelMaximoCentroCusto = 0;
        bool FaturarEnderecoCadastro = false;
        bool ParcelasDiaSemana = false;
        bool ParcelasFeriado = false;
        bool EfetivarAutomatico = false;
        bool FaturamentoDataSaida = false;
        // Lets the order finalisation run on its own together with EfetivarAutomatico (other screens clear and
        // set it).
        bool PermitirEfetivacaoAutomatica = false;
    } Configuracao;

    // Days the order invoicing adds to every installment due date, kept for the rest of the run (0 until an
    // invoicing sets it); the plan split of other documents adds them too.
    int DiasAcrescimoParcelas = 0;

    bool Suporte() const { return Login == QLatin1String(LoginSuporte); }
    // This workstation's IPv4 address (ObterIPMaquina), read once.
    const QString& Estacao();

private:
    QString m_estacao;
};

// The program's one session.
TSessao& Sessao();

} // namespace tavoren
