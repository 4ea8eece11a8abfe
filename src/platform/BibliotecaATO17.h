#pragma once
// The Ato 17 file maker of the FiscNET printers of other makers ("ATO17.dll"): the MF, MFD or TDM file from
// the binary file "Leitura.dll" read. Success is 0.
// One interface; the driver loads the library by its full path when an operation needs it; tests install a loader.

#include <QLibrary>
#include <QString>

#include <functional>
#include <memory>

namespace tavoren {

class IBibliotecaATO17 {
public:
    virtual ~IBibliotecaATO17() = default;
    // Whether the routine of that exported name could be found.
    virtual bool Possui(const QString& Rotina) const = 0;
    virtual int DLLATO17GeraArquivo(const QString& Binario, const QString& Destino, const QString& Inicial, const QString& Final, char Periodo, const QString& Modo, const QString& TipoArquivo) = 0;
};

// The library file through QLibrary: texts go as zero-terminated Latin-1, results as integers.
class TBibliotecaATO17 : public IBibliotecaATO17 {
public:
    explicit TBibliotecaATO17(const QString& Arquivo);
    ~TBibliotecaATO17() override;
    bool Possui(const QString& Rotina) const override;
    int DLLATO17GeraArquivo(const QString& Binario, const QString& Destino, const QString& Inicial, const QString& Final, char Periodo, const QString& Modo, const QString& TipoArquivo) override;

private:
    QLibrary m_biblioteca;
    void* m_rotinas[1] = {};
};

// The file's name, and its routines' exported names in the order above.
extern const char* const kArquivoBibliotecaATO17;
extern const char* const kRotinasBibliotecaATO17[1];

using TCarregadorBibliotecaATO17 = std::function<std::unique_ptr<IBibliotecaATO17>(const QString& Arquivo)>;
// The library at that path (the file itself by default, a test's double when one is installed).
std::unique_ptr<IBibliotecaATO17> CarregarBibliotecaATO17(const QString& Arquivo);
// Installs a loader (an empty one restores the file's); returns the one it replaces.
TCarregadorBibliotecaATO17 InstalarCarregadorBibliotecaATO17(TCarregadorBibliotecaATO17 Carregador);

} // namespace tavoren
