#pragma once
// The Daruma printers' maker's library ("DarumaFrameWork.dll"): its configuration keys and the files it writes
// from the printer's memories (the MFD mirror, the legal files, the binary downloads) and the promotional picture.
// One interface; the driver loads the library by its full path when an operation needs it and frees it when the
// operation ends; tests install a loader of their own.

#include <QLibrary>
#include <QString>

#include <functional>
#include <memory>

namespace tavoren {

class IBibliotecaDaruma {
public:
    virtual ~IBibliotecaDaruma() = default;
    // The first routine that could not be found ('' when all were).
    virtual QString RotinaAusente() const { return {}; }
    // Each returns the library's code: 1 done, other values its errors.
    virtual int eDefinirModoRegistro(const QString& Modo) = 0;
    virtual int regAlterarValor(const QString& Chave, const QString& Valor) = 0;
    // Writes "Espelho_MFD.txt" into the configured folder: kind "1" by date (ddmmyy), "2" by COO.
    virtual int rGerarEspelhoMFD(const QString& Tipo, const QString& Inicial, const QString& Final) = 0;
    // The legal file of a finality ("MF", "MFD", "TDM", "NFP", "NFPTDM", "SINTEGRA", "SPED") by counter ("COO",
    // "CRZ") or movement date ("DATAM"), read from the printer or from downloaded memory files.
    virtual int rGerarRelatorio(const QString& Finalidade, const QString& Contador, const QString& Inicial,
                                const QString& Final) = 0;
    virtual int rGerarRelatorioOffline(const QString& Finalidade, const QString& Contador, const QString& Inicial,
                                       const QString& Final, const QString& ArquivoMF, const QString& ArquivoMFD,
                                       const QString& ArquivoINF) = 0;
    virtual int rEfetuarDownloadMF(const QString& Arquivo) = 0;
    virtual int rEfetuarDownloadMFD(const QString& Tipo, const QString& Inicial, const QString& Final,
                                    const QString& Arquivo) = 0;
    virtual int eCarregarBitmapPromocional(const QString& Arquivo, const QString& Posicao,
                                           const QString& Alinhamento) = 0;
};

// The library file through QLibrary: texts go as zero-terminated Latin-1, results as integers.
class TBibliotecaDaruma : public IBibliotecaDaruma {
public:
    explicit TBibliotecaDaruma(const QString& Arquivo);
    ~TBibliotecaDaruma() override;
    QString RotinaAusente() const override { return m_ausente; }
    int eDefinirModoRegistro(const QString& Modo) override;
    int regAlterarValor(const QString& Chave, const QString& Valor) override;
    int rGerarEspelhoMFD(const QString& Tipo, const QString& Inicial, const QString& Final) override;
    int rGerarRelatorio(const QString& Finalidade, const QString& Contador, const QString& Inicial,
                        const QString& Final) override;
    int rGerarRelatorioOffline(const QString& Finalidade, const QString& Contador, const QString& Inicial,
                               const QString& Final, const QString& ArquivoMF, const QString& ArquivoMFD,
                               const QString& ArquivoINF) override;
    int rEfetuarDownloadMF(const QString& Arquivo) override;
    int rEfetuarDownloadMFD(const QString& Tipo, const QString& Inicial, const QString& Final,
                            const QString& Arquivo) override;
    int eCarregarBitmapPromocional(const QString& Arquivo, const QString& Posicao, const QString& Alinhamento) override;

private:
    void* rotina(const char* Nome);
    QLibrary m_biblioteca;
    QString m_ausente;
    void* m_rotinas[9] = {};
};

using TCarregadorBibliotecaDaruma = std::function<std::unique_ptr<IBibliotecaDaruma>(const QString& Arquivo)>;
// The library at that path (the file itself by default, a test's double when one is installed).
std::unique_ptr<IBibliotecaDaruma> CarregarBibliotecaDaruma(const QString& Arquivo);
// Installs a loader (an empty one restores the file's); returns the one it replaces.
TCarregadorBibliotecaDaruma InstalarCarregadorBibliotecaDaruma(TCarregadorBibliotecaDaruma Carregador);

} // namespace tavoren
