#pragma once
// The D-TEF client: one call of its library per kind of transaction, each running its own dialogue with the
// operator and the PIN pad and leaving the receipt in a text file. The driver reads the transaction's log line from
// the library, builds the answer in the field-type form of the CliSiTef answer and hands it to the base's
// machinery (pending answers, vouchers, confirmation). The card kind and the administrative function come from the
// application's events.

#include "VUVuTEFCliSiTefComum.h"

#include <QLibrary>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace tavoren {

// The library's full path: this setting, else "DPOSDRV" in the program's folder; never the system's search path.
inline constexpr const char* kConfiguracaoBibliotecaDTEF = "TEF/DPOSDRV";
QString ArquivoBibliotecaDTEF();

class TVUVuTEFDCliDTEF : public TVUVuTEFDClass {
public:
    explicit TVUVuTEFDCliDTEF(TVUVuTEFD& Owner);
    ~TVUVuTEFDCliDTEF() override;

    // The receipt files' folder, a plain prefix (ends with a delimiter or is empty).
    QString PastaComprovantes() const { return m_pastaComprovantes; }
    void SetPastaComprovantes(const QString& V) { m_pastaComprovantes = V.trimmed(); }
    QString NumeroTerminal;  // the receipt files' extension
    QString PathDLL;         // empty: ArquivoBibliotecaDTEF()

    std::function<void(const QString& Titulo, const QStringList& Opcoes, int& ItemSelecionado, bool& VoltarMenu)>
        OnExibeMenu;
    std::function<void(int& ItemSelecionado)> OnObtemInformacao;

    // Runs the modality's library function; its code (-1 when nothing was called).
    int IniciarFuncao(int Modalidade, const QString& Header, QString Documento, double Valor);
    // The answer file of a payment from its receipt and the library's log lines.
    QStringList MontarResposta(const QString& Controle, const QStringList& Linhas);
    void ImprimirComprovantes(const QStringList& Linhas);
    void FinalizarTransacao(const QString& Modalidade, bool Confirma, const QString& Documento, const QString& NSU);

    bool ProcessarRespostaPagamento(const QString& IndiceECF, double Valor) override;
    void Inicializar() override;
    void DesInicializar() override;
    void AtivarGP() override;
    void VerificaAtivo() override {}
    bool ADM() override;
    bool CRT(double Valor, const QString& IndiceECF, const QString& DocumentoVinculado = {}, int Moeda = 0) override;
    bool CHQ(double Valor, const QString& IndiceECF, const QString& DocumentoVinculado,
             const TVUVuTEFDCheque& Cheque) override;
    using TVUVuTEFDClass::CNF;
    using TVUVuTEFDClass::NCN;
    void NCN(const QString& Rede, const QString& NSU, const QString& Finalizacao, double Valor = 0,
             const QString& DocumentoVinculado = {}) override;
    void CNF(const QString& Rede, const QString& NSU, const QString& Finalizacao,
             const QString& DocumentoVinculado = {}) override;
    bool CNC() override;
    bool CNC(const QString& Rede, const QString& NSU, const QDateTime& DataHoraTransacao, double Valor,
             const QString& CodigoAutorizacaoTransacao = {}) override;

private:
    using Fn0 = int32_t (*)();
    using FnTexto3 = int32_t (*)(const char*, const char*, const char*);
    using FnPagamento = int32_t (*)(const char*, const char*, char*);
    using FnQRCode = int32_t (*)(const char*, const char*, char*, const char*);
    using FnCheque = int32_t (*)(const char*, const char*, char*, const char*, const char*, const char*, const char*);
    using FnControle = int32_t (*)(char*);
    using FnResgate = int32_t (*)(const char*, char*);
    using FnRecarga = int32_t (*)(const char*, const char*, char*);
    using FnCancelamentoCompleta = int32_t (*)(char*, char*, char*, const char*, const char*);

    void carregarDLL();
    void descarregarDLL();
    QString obterLog(bool Estendido);
    QString arquivoComprovante(const QString& Controle) const;

    QLibrary m_biblioteca;
    QString m_pastaComprovantes;
    Fn0 m_inicializa = nullptr, m_finalizaDPOS = nullptr, m_reimpressao = nullptr, m_finalizaTransacao = nullptr;
    FnTexto3 m_identificacao = nullptr;
    FnPagamento m_credito = nullptr, m_debito = nullptr, m_voucher = nullptr, m_frota = nullptr;
    FnQRCode m_qrcode = nullptr;
    FnCheque m_cheque = nullptr;
    FnControle m_cancelamento = nullptr, m_resumo = nullptr, m_parcelas = nullptr, m_confirmaCartao = nullptr,
               m_confirmaCredito = nullptr, m_confirmaDebito = nullptr, m_confirmaVoucher = nullptr,
               m_confirmaFrota = nullptr, m_log = nullptr;
    FnResgate m_resgate = nullptr;
    FnRecarga m_recarga = nullptr;
    FnCancelamentoCompleta m_cancelamentoCompleta = nullptr;
    void* m_preAutorizacao = nullptr;
};

} // namespace tavoren
