#pragma once
// The CliSiTef driver: no exchange files; it drives the vendor library in an interactive dialogue in which the
// library asks, command by command, for messages, menus and fields, answered through the component's events and
// the driver's own (OnExibeMenu, OnObtemCampo). The answer collected is a CliSiTef answer; from there the driver
// base's machinery (pending answers, vouchers, confirmation, undo) takes over.

#include "VUVuTEFCliSiTefComum.h"
#include "VUVuTEFDClass.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <functional>

namespace tavoren {

class TVUVuTEFDCliSiTef : public TVUVuTEFDClass {
public:
    explicit TVUVuTEFDCliSiTef(TVUVuTEFD& Owner);

    QString EnderecoIP, CodigoLoja, NumeroTerminal, CNPJEstabelecimento, CNPJSoftwareHouse, Operador;
    int PortaPinPad = 0;
    QStringList ParametrosAdicionais;  // name=value lines
    QString Restricoes;
    int OperacaoATV = 111, OperacaoADM = 110, OperacaoCRT = 0, OperacaoCHQ = 1, OperacaoCNC = 200,
        OperacaoPRE = 115, OperacaoReImpressao = 112;
    bool ExibirErroRetorno = false;
    bool UsaUTF8 = false;
    QString PinPadChaveAcesso, PinPadIdentificador;

    // Empty: the current time as "hhmmss".
    QString DocumentoFiscal() const;
    void SetDocumentoFiscal(const QString& V) { m_documentoFiscal = V; }
    // Invalid: now.
    QDateTime DataHoraFiscal() const;
    void SetDataHoraFiscal(const QDateTime& V) { m_dataHoraFiscal = V; }
    int UltimoRetorno() const { return m_ultimoRetorno; }
    TVUVuTEFCliSiTefAPI& API() { return m_api; }

    std::function<void(const QString& Titulo, const QStringList& Opcoes, int& ItemSelecionado, bool& VoltarMenu)>
        OnExibeMenu;
    std::function<void(const QString& Titulo, int TamanhoMinimo, int TamanhoMaximo, int TipoCampo,
                       TVUVuTEFDCliSiTefOperacaoCampo Operacao, QString& Resposta, bool& Digitado, bool& VoltarMenu)>
        OnObtemCampo;

    int IniciarFuncao(int Modalidade, const QString& Header, QString Restricoes, QString Documento, double Valor);
    int ContinuarFuncao();
    void FinalizarTransacao(bool Confirma, const QString& Documento, const QString& ParamAdic = {});
    void TratarErroRetorno(int Codigo);

    QString CopiarResposta() override;
    void ProcessarResposta() override;
    bool ProcessarRespostaPagamento(const QString& IndiceECF, double Valor) override;
    void VerificarIniciouRequisicao() override;
    void Inicializar() override;
    void DesInicializar() override;
    void AtivarGP() override;
    void VerificaAtivo() override {}
    void ATV() override;
    bool ADM() override;
    bool CRT(double Valor, const QString& IndiceECF, const QString& DocumentoVinculado = {}, int Moeda = 0) override;
    bool CDP(const QString& EntidadeCliente, QString& Resposta) override;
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
    bool PRE(double Valor, const QString& DocumentoVinculado = {}, int Moeda = 0) override;
    void ExibirMensagemPinPad(const QString& Mensagem) override;
    std::unique_ptr<TVUVuTEFDResp> CriarResposta(TVUVuTEFDTipo Tipo) const override;

private:
    TVUVuTEFDRespCliSiTef& respCliSiTef();
    bool suportaTratamento4() const;
    // Start, dialogue, then the processing of a finished function; the function's code.
    int executar(int Modalidade, const QString& Header, const QString& Restricoes, const QString& Documento,
                 double Valor, const std::function<void()>& Processar);

    TVUVuTEFCliSiTefAPI m_api;
    bool m_requisicaoIniciada = false;
    bool m_semFinalizacao = false;
    bool m_confirmacaoObrigatoria = false;
    QMap<int, QString> m_respostas;
    // The fiscal documents finalised since the last function start.
    QStringList m_documentosFinalizados;
    QString m_arqBackupDialogo;
    int m_ultimoRetorno = 0;
    QString m_documentoFiscal;
    QDateTime m_dataHoraFiscal;
    // Field types typed by the operator in this dialogue: their values never reach the log.
    QSet<int> m_camposDigitados;
};

} // namespace tavoren
