#pragma once
// The V&SPague driver: one TCP connection to the V&SPague client with blocks of name="value" lines closed by a
// fixed terminator. A conversation ("iniciar" ... "finalizar") wraps the transactions; a transaction ("executar")
// may turn into a collection dialogue in which the client asks for messages, menus and typed fields, answered
// through the component's messages and this driver's OnExibeMenu and OnObtemCampo. The fields received become a
// V&SPague answer; from there the driver base's machinery (pending answers, vouchers, confirmation) takes over.

#include "VUVuTEFDClass.h"

#include <QMap>
#include <QStringList>

#include <functional>
#include <memory>

class QTcpSocket;

namespace tavoren {

// One command, sent or received: its fields as name="value" lines, in order.
class TVUVuTEFDVeSPagueCmd {
public:
    QStringList Linhas;
    bool Coletando = false;
    int SequencialBase = 0;

    void Limpar();
    void NovoServico(const QString& Nome);
    void GravaTexto(const QString& Nome, const QString& Texto);
    void GravaInteiro(const QString& Nome, qint64 N) { GravaTexto(Nome, QString::number(N)); }
    void GravaValor(const QString& Nome, double Valor);
    QString ValorTexto(const QString& Nome) const;
    qint64 ValorInteiro(const QString& Nome) const;
    QStringList ValorLista(const QString& Nome) const;
    // The raw value as stored (quoted, escapes kept); empty when absent.
    QString ValorBruto(const QString& Nome) const;
    int Sequencial();
    void SetSequencial(int N);
    int Retorno() const;
    void SetRetorno(int N);
    QString Servico() const { return ValorTexto(QStringLiteral("servico")); }

    // The wire text: every line with CR LF, then the terminator; "\x" escapes turned back into characters.
    QString Mensagem(const QString& Terminador) const;
    // A received block (without the terminator) split into fields.
    void Analisar(const QString& Bloco);

private:
    int indice(const QString& Nome) const;
    bool m_sequencialLido = false;
    int m_sequencial = 0;
};

// "\x" escapes of characters below 32 or above 127, and their undoing.
QString EscaparVeSPague(const QString& Texto);
QString DesescaparVeSPague(const QString& Texto);
// "yyyy-mm-dd hh:nn:ss.zzz" or "dd/mm/yyyy hh:nn:ss.zzz"; any part that is not a number gives no date.
QDateTime DataHoraVeSPague(const QString& Texto);

class TVUVuTEFDRespVeSPague : public TVUVuTEFDResp {
public:
    std::unique_ptr<TVUVuTEFDResp> Clonar() const override;
    bool GetTransacaoAprovada() const override { return true; }
    void ConverterConteudo() override;
};

class TVUVuTEFDVeSPague : public TVUVuTEFDClass {
public:
    explicit TVUVuTEFDVeSPague(TVUVuTEFD& Owner);
    ~TVUVuTEFDVeSPague() override;

    QString Aplicacao, AplicacaoVersao, AplicacaoTela, GPExeParams;
    QString EnderecoIP = QStringLiteral("localhost");
    QString Porta = QStringLiteral("60906");
    bool TemPendencias = false;
    QString Estabelecimento, Loja, Terminal, ComputadorNome, ComputadorEndereco;
    QString TransacaoADM;
    QString TransacaoCRT = QStringLiteral("Cartao Vender");
    QString TransacaoCHQ = QStringLiteral("Cheque Consultar");
    QString TransacaoCNC = QStringLiteral("Administracao Cancelar");
    QString TransacaoOpcao;
    QString TransacaoReImpressao = QStringLiteral("Administracao Reimprimir");
    QString TransacaoPendente = QStringLiteral("Administracao Pendente");
    QString TransacaoPix;
    int TimeOut() const { return m_timeOut; }
    // Below 100 raises "Valor mínimo deve ser 100" and keeps the value.
    void SetTimeOut(int Valor);

    std::function<void(const QString& Titulo, const QStringList& Opcoes, const QStringList& Memo, int& ItemSelecionado)>
        OnExibeMenu;
    std::function<void(const QString& Titulo, const QString& Mascara, QChar Tipo, QString& Resposta, bool& Digitado)>
        OnObtemCampo;

    TVUVuTEFDVeSPagueCmd& CmdReq() { return m_req2; }
    TVUVuTEFDVeSPagueCmd& CmdResp() { return m_resp2; }
    bool SessaoAberta() const { return !m_sessaoFinalizada; }

    void SetNumVias(int) override { TVUVuTEFDClass::SetNumVias(2); }
    void FinalizarRequisicao() override;
    void ProcessarResposta() override;
    bool ProcessarRespostaPagamento(const QString& IndiceECF, double Valor) override;
    void Inicializar() override;
    void DesInicializar() override;
    void AtivarGP() override;
    void VerificaAtivo() override;
    void VerificarTransacoesPendentesClass(bool AguardarEstadoECF) override;
    void ATV() override;
    bool ADM() override;
    bool CRT(double Valor, const QString& IndiceECF, const QString& DocumentoVinculado = {}, int Moeda = 0) override;
    bool CHQ(double Valor, const QString& IndiceECF, const QString& DocumentoVinculado,
             const TVUVuTEFDCheque& Cheque) override;
    using TVUVuTEFDClass::CNC;
    using TVUVuTEFDClass::CNF;
    using TVUVuTEFDClass::NCN;
    void NCN(const QString& Rede, const QString& NSU, const QString& Finalizacao, double Valor = 0,
             const QString& DocumentoVinculado = {}) override;
    void CNF(const QString& Rede, const QString& NSU, const QString& Finalizacao,
             const QString& DocumentoVinculado = {}) override;
    bool CNC(const QString& Rede, const QString& NSU, const QDateTime& DataHoraTransacao, double Valor,
             const QString& CodigoAutorizacaoTransacao = {}) override;
    std::unique_ptr<TVUVuTEFDResp> CriarResposta(TVUVuTEFDTipo Tipo) const override;

    void IniciarSessao();
    void FinalizarSessao();
    void FinalizarSessaoComMensagem();
    void DesfazerPendente(const QString& NSU, double Valor);

private:
    int conectar();
    void desconectar();
    QString erroSocket() const;
    int codigoErro() const;
    void transmitir(const TVUVuTEFDVeSPagueCmd& Cmd);
    void enviar(const TVUVuTEFDVeSPagueCmd& Cmd);
    void transmitirEReceber();
    void cancelarColeta();
    void tratarRetorno(int Codigo);
    int executarTransacao(const QString& Transacao, const QString& Header, const QStringList& Extras,
                          QString Documento, double Valor);
    int obtemRetorno();
    void coletarDados();
    bool finalizarComMensagem();
    bool pagamento(const QString& Transacao, const QString& Header, const QStringList& Extras, double Valor,
                   const QString& IndiceECF,
                   const QString& Documento);
    void finalizacaoVeSPague(const QString& Finalizacao, int Retorno);
    // The block fit for the log: a card number cut to its last four digits, expiry, holder and typed values blanked.
    QString paraLog(const QString& Texto) const;

    std::unique_ptr<QTcpSocket> m_socket;
    TVUVuTEFDVeSPagueCmd m_req2, m_resp2;
    const QString m_terminador = QStringLiteral("\r\n\t\t\r\n\t\t\t\r\n\t\t\r\n\t");
    bool m_sessaoFinalizada = true;
    bool m_cancelamentoEmCurso = false;
    bool m_informacaoDigitada = false;
    int m_timeOut = 1000;
    QString m_recebido;
    QString m_ultimoBloco;
};

} // namespace tavoren
