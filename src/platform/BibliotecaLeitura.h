#pragma once
// The memory reader of the FiscNET printers of other makers ("Leitura.dll"): both memories read into a binary
// file. Success is 0.
// One interface; the driver loads the library by its full path when an operation needs it; tests install a loader.

#include <QLibrary>
#include <QString>

#include <functional>
#include <memory>

namespace tavoren {

class IBibliotecaLeitura {
public:
    virtual ~IBibliotecaLeitura() = default;
    // Whether the routine of that exported name could be found.
    virtual bool Possui(const QString& Rotina) const = 0;
    virtual int DLLReadLeMemorias(const QString& Porta, const QString& Binario, const QString& NumSerie, char Modo) = 0;
};

// The library file through QLibrary: texts go as zero-terminated Latin-1, results as integers.
class TBibliotecaLeitura : public IBibliotecaLeitura {
public:
    explicit TBibliotecaLeitura(const QString& Arquivo);
    ~TBibliotecaLeitura() override;
    bool Possui(const QString& Rotina) const override;
    int DLLReadLeMemorias(const QString& Porta, const QString& Binario, const QString& NumSerie, char Modo) override;

private:
    QLibrary m_biblioteca;
    void* m_rotinas[1] = {};
};

// The file's name, and its routines' exported names in the order above.
extern const char* const kArquivoBibliotecaLeitura;
extern const char* const kRotinasBibliotecaLeitura[1];

using TCarregadorBibliotecaLeitura = std::function<std::unique_ptr<IBibliotecaLeitura>(const QString& Arquivo)>;
// The library at that path (the file itself by default, a test's double when one is installed).
std::unique_ptr<IBibliotecaLeitura> CarregarBibliotecaLeitura(const QString& Arquivo);
// Installs a loader (an empty one restores the file's); returns the one it replaces.
TCarregadorBibliotecaLeitura InstalarCarregadorBibliotecaLeitura(TCarregadorBibliotecaLeitura Carregador);

} // namespace tavoren
