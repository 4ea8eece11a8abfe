#pragma once
// The card-payment (TEF) component as far as the fiscal printer data module drives it: its settings, the CliSiTef
// client's object with its address, store and terminal and its menu and field events, initialisation with the
// required events checked and the backup folder made, the pending answers (confirmed, cancelled, printed), and the
// services through which a client commands the fiscal printer, asks its state, shows messages and locks the
// screen - each turned into one of the component's events. The clients' own exchanges come with the TEF clients;
// until a client is present its initialisation finds no pending transaction.

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tavoren {

class EVUVuTEFDErro : public std::runtime_error {
public:
    explicit EVUVuTEFDErro(const QString& Mensagem)
        : std::runtime_error(Mensagem.toStdString()), m_mensagem(Mensagem) {}
    QString Mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};
// A printer command a client asked for that did not run.
class EVUVuTEFDECF : public EVUVuTEFDErro { using EVUVuTEFDErro::EVUVuTEFDErro; };

enum TVUVuTEFDTipo {
    gpNenhum, gpTefDial, gpTefDisc, gpHiperTef, gpCliSiTef, gpTefGpu, gpVeSPague, gpBanese, gpTefAuttar, gpGoodCard,
    gpFoxWin, gpCliDTEF, gpPetrocard, gpCrediShop, gpTicketCar, gpConvCard, gpCappta, gpPayGo, gpPayGoWeb,
    gpCliSiTefModular, gpTefDirecao, gpTefDialScopeGetcard, gpTefElgin
};
enum TVUVuTEFDOperacaoECF {
    opeAbreGerencial, opeFechaGerencial, opePulaLinhas, opeSubTotalizaCupom, opeFechaCupom, opeFechaVinculado,
    opeCancelaCupom, opeImprimePagamentos
};
enum TVUVuTEFDOperacaoMensagem {
    opmOK, opmYesNo, opmExibirMsgOperador, opmRemoverMsgOperador, opmExibirMsgCliente, opmRemoverMsgCliente,
    opmDestaqueVia
};
enum TVUVuTEFDInfoECF { ineSubTotal, ineEstadoECF, ineTotalAPagar };
enum TVUVuTEFDTipoRelatorio { trGerencial, trVinculado };
enum TVUVuTEFDReqEstado { reqNenhum, reqIniciando, reqCriandoArquivo, reqAguardandoResposta, reqConferindoResposta,
                          reqFinalizada };
enum TVUVuTEFDRespEstado { respNenhum, respAguardandoResposta, respProcessando, respConcluida };
enum TVUVuTEFDCliSiTefOperacaoCampo { tcString, tcDouble, tcCMC7, tcBarCode, tcStringMask };

QString NomeOperacaoECF(TVUVuTEFDOperacaoECF Operacao);       // "opeAbreGerencial" ...
QString NomeOperacaoMensagem(TVUVuTEFDOperacaoMensagem Operacao);
QString NomeInfoECF(TVUVuTEFDInfoECF Operacao);
QString NomeTipoRelatorio(TVUVuTEFDTipoRelatorio Tipo);
QString NomeEstadoReq(TVUVuTEFDReqEstado Estado);
QString NomeEstadoResp(TVUVuTEFDRespEstado Estado);

// A request: its header ("CRT", "CNC" ...), identifier and fields by identification and sequence.
class TVUVuTEFDReq {
public:
    QString Header;
    int ID = 0;
    void GravaInformacao(int Identificacao, int Sequencia, const QString& Texto);
    QString LeInformacao(int Identificacao, int Sequencia = 0) const;

private:
    QMap<QPair<int, int>, QString> m_campos;
};

// An answer: header, identifier, network, NSU, total, the voucher's lines, and any field by identification and
// sequence.
class TVUVuTEFDResp {
public:
    QString Header;
    int ID = 0;
    QString Rede;
    QString NSU;
    double ValorTotal = 0;
    QStringList ImagemComprovante;
    void GravaInformacao(int Identificacao, int Sequencia, const QString& Texto);
    QString LeInformacao(int Identificacao, int Sequencia = 0) const;

private:
    QMap<QPair<int, int>, QString> m_campos;
};

class TVUVuTEFDRespostasPendentes {
public:
    int Count() const { return int(m_itens.size()); }
    TVUVuTEFDResp* operator[](int i) const { return m_itens.at(size_t(i)).get(); }
    TVUVuTEFDResp* Add(std::unique_ptr<TVUVuTEFDResp> Resp);
    void Clear() { m_itens.clear(); }

private:
    std::vector<std::unique_ptr<TVUVuTEFDResp>> m_itens;
};

class TVUVuTEFD;

// One TEF client's object.
class TVUVuTEFDClass {
public:
    TVUVuTEFDClass(TVUVuTEFD& Owner, TVUVuTEFDTipo Tipo, const QString& Nome);
    virtual ~TVUVuTEFDClass() = default;

    TVUVuTEFDTipo Tipo() const { return m_tipo; }
    QString Name() const { return m_nome; }
    bool Habilitado = false;
    bool Inicializado() const { return m_inicializado; }
    QString ArqLOG;

    virtual void Inicializar();
    virtual void DesInicializar();

protected:
    TVUVuTEFD& m_owner;
    bool m_inicializado = false;

private:
    TVUVuTEFDTipo m_tipo;
    QString m_nome;
};

class TVUVuTEFDCliSiTef : public TVUVuTEFDClass {
public:
    explicit TVUVuTEFDCliSiTef(TVUVuTEFD& Owner);

    QString EnderecoIP;
    QString CodigoLoja;
    QString NumeroTerminal;

    std::function<void(const QString& Titulo, const QStringList& Opcoes, int& ItemSelecionado, bool& VoltarMenu)>
        OnExibeMenu;
    std::function<void(const QString& Titulo, int TamanhoMinimo, int TamanhoMaximo, int TipoCampo,
                       TVUVuTEFDCliSiTefOperacaoCampo Operacao, QString& Resposta, bool& Digitado, bool& VoltarMenu)>
        OnObtemCampo;
};

struct TVUVuTEFDIdentificacao {
    QString NomeAplicacao, VersaoAplicacao, SoftwareHouse, RazaoSocial, RegistroCertificacao;
};

class TVUVuTEFD : public QObject {
    Q_OBJECT
public:
    explicit TVUVuTEFD(QObject* parent = nullptr);
    ~TVUVuTEFD() override;

    // ---- settings ----
    TVUVuTEFDIdentificacao Identificacao;
    bool MultiplosCartoes = false;
    int NumVias = 2;
    int EsperaSTS = 7;
    bool CHQEmGerencial = false;
    // Empty reads as the program's folder followed by "TEF".
    QString PathBackup() const;
    void SetPathBackup(const QString& Valor);
    QString ArqLOG() const { return m_arqLog; }
    // Passed on to every client still holding the component's previous value.
    void SetArqLOG(const QString& Valor);

    TVUVuTEFDCliSiTef TEFCliSiTef;

    // ---- state ----
    TVUVuTEFDTipo GPAtual() const { return m_gpAtual; }
    void SetGPAtual(TVUVuTEFDTipo Tipo);
    TVUVuTEFDClass* TEF() const;  // the current client (nullptr for a kind whose client is not present)
    // Makes the kind current (unless gpNenhum) and answers whether its client is initialised.
    bool Inicializado(TVUVuTEFDTipo Tipo = gpNenhum);
    bool BloqueioAtivo() const { return m_bloqueio; }
    TVUVuTEFDRespostasPendentes& RespostasPendentes() { return m_pendentes; }
    TVUVuTEFDReqEstado EstadoReq() const { return m_estadoReq; }
    TVUVuTEFDRespEstado EstadoResp() const { return m_estadoResp; }

    // ---- operations ----
    void Inicializar(TVUVuTEFDTipo Tipo = gpNenhum);
    void DesInicializar(TVUVuTEFDTipo Tipo = gpNenhum);
    void BloquearMouseTeclado(bool Bloqueia);
    void RestaurarFocoAplicacao();
    void CancelarTransacoesPendentes();
    void ConfirmarTransacoesPendentes(bool ApagarRespostasPendentes = true);
    void ImprimirTransacoesPendentes();

    // ---- services for the clients: each becomes one of the events below ----
    int DoExibeMsg(TVUVuTEFDOperacaoMensagem Operacao, const QString& Mensagem);
    int ComandarECF(TVUVuTEFDOperacaoECF Operacao);
    void ECFSubtotaliza(double DescAcre);
    void ECFPagamento(const QString& Indice, double Valor);
    void ECFAbreVinculado(const QString& COO, const QString& Indice, double Valor);
    int ECFImprimeVia(TVUVuTEFDTipoRelatorio TipoRelatorio, int Via, const QStringList& ImagemComprovante);
    // Asks OnInfoECF until it answers; a failure asks "Impressora não responde.\r\nDeseja continuar ?".
    QString InfoECF(TVUVuTEFDInfoECF Operacao);
    // The printer's state letter, checked.
    QChar EstadoECF();
    bool AguardarResposta(const QString& Arquivo, int SegundosTimeOut);
    void FinalizarRequisicao(TVUVuTEFDReq& Req);
    void SetEstadoReq(TVUVuTEFDReqEstado Estado);
    void SetEstadoResp(TVUVuTEFDRespEstado Estado);
    void GravaLog(const QString& Linha);
    // The current answer (the last one a client read).
    TVUVuTEFDResp& Resp() { return m_resp; }

    // ---- events ----
    std::function<void(const QString& Arquivo, int SegundosTimeOut, bool& Interromper)> OnAguardaResp;
    std::function<void(TVUVuTEFDOperacaoMensagem Operacao, const QString& Mensagem, int& AModalResult)> OnExibeMsg;
    std::function<void(bool Bloqueia, bool& Tratado)> OnBloqueiaMouseTeclado;
    std::function<void(bool& Tratado)> OnRestauraFocoAplicacao;
    std::function<void(TVUVuTEFDOperacaoECF Operacao, TVUVuTEFDResp& Resp, int& RetornoECF)> OnComandaECF;
    std::function<void(double DescAcre, int& RetornoECF)> OnComandaECFSubtotaliza;
    std::function<void(const QString& IndiceECF, double Valor, int& RetornoECF)> OnComandaECFPagamento;
    std::function<void(const QString& COO, const QString& IndiceECF, double Valor, int& RetornoECF)>
        OnComandaECFAbreVinculado;
    std::function<void(TVUVuTEFDTipoRelatorio TipoRelatorio, int Via, const QStringList& ImagemComprovante,
                       int& RetornoECF)>
        OnComandaECFImprimeVia;
    std::function<void(TVUVuTEFDInfoECF Operacao, QString& RetornoECF)> OnInfoECF;
    std::function<void(TVUVuTEFDReq& Req)> OnAntesFinalizarRequisicao;
    std::function<void(TVUVuTEFDRespostasPendentes& RespostasPendentes)> OnDepoisConfirmarTransacoes;
    std::function<void(TVUVuTEFDRespostasPendentes& RespostasPendentes)> OnDepoisCancelarTransacoes;
    std::function<void(TVUVuTEFDResp& RespostaPendente)> OnAntesCancelarTransacao;
    std::function<void(TVUVuTEFDReqEstado EstadoReq)> OnMudaEstadoReq;
    std::function<void(TVUVuTEFDRespEstado EstadoResp)> OnMudaEstadoResp;

private:
    std::vector<TVUVuTEFDClass*> clientes();
    void verificarEventos(TVUVuTEFDTipo Tipo) const;

    QString m_pathBackup;
    QString m_arqLog;
    TVUVuTEFDTipo m_gpAtual = gpPayGo;
    bool m_bloqueio = false;
    TVUVuTEFDRespostasPendentes m_pendentes;
    TVUVuTEFDReqEstado m_estadoReq = reqNenhum;
    TVUVuTEFDRespEstado m_estadoResp = respNenhum;
    TVUVuTEFDResp m_resp;
};

} // namespace tavoren
