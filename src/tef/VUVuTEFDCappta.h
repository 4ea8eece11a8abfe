#pragma once
// The Cappta client's entry: its library is loaded when the driver is activated and unloaded when it is
// deactivated, every one of its nine functions required. No payment flow over the library is defined, so the
// operations are refused with a message instead of running a file exchange that has no files.

#include "VUVuTEFDClass.h"

#include <QLibrary>

namespace tavoren {

// The library's full path: this setting, else "Cappta.Gp.Api.Com" in the program's folder.
inline constexpr const char* kConfiguracaoBibliotecaCappta = "TEF/Cappta";
QString ArquivoBibliotecaCappta();

class TVUVuTEFDCappta : public TVUVuTEFDClass {
public:
    explicit TVUVuTEFDCappta(TVUVuTEFD& Owner);
    ~TVUVuTEFDCappta() override;

    QString PathDLL;  // empty: ArquivoBibliotecaCappta()
    bool Carregada() const { return m_biblioteca.isLoaded(); }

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
    bool PRE(double Valor, const QString& DocumentoVinculado = {}, int Moeda = 0) override;
    using TVUVuTEFDClass::CNC;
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
    void carregarDLL();
    void descarregarDLL();
    [[noreturn]] void recusar(const char* Operacao) const;

    QLibrary m_biblioteca;
    void* m_funcoes[9] = {};
};

} // namespace tavoren
