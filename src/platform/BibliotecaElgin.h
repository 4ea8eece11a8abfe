#pragma once
// The Elgin printers' library ("Elgin.dll"): the port it holds (configured by "ELGIN.ini" in the program's
// folder), the detail memory downloaded and formatted, the binary memories and the Ato 17 files made from them.
// Success is 1.
// One interface; the driver loads the library by its full path when an operation needs it; tests install a loader.

#include <QLibrary>
#include <QString>

#include <functional>
#include <memory>

namespace tavoren {

class IBibliotecaElgin {
public:
    virtual ~IBibliotecaElgin() = default;
    // Whether the routine of that exported name could be found.
    virtual bool Possui(const QString& Rotina) const = 0;
    virtual int AbrePortaSerial() = 0;
    virtual int FechaPortaSerial() = 0;
    virtual int DownloadMFD(const QString& Arquivo, const QString& Tipo, const QString& Inicial, const QString& Final, const QString& Usuario) = 0;
    virtual int FormatoDadosMFD(const QString& Origem, const QString& Destino, const QString& Formato, const QString& Tipo, const QString& Inicial, const QString& Final, const QString& Usuario) = 0;
    virtual int LeMemoriasBinario(const QString& Arquivo, const QString& NumSerie, int Modo) = 0;
    virtual int GeraArquivoATO17Binario(const QString& Binario, const QString& Destino, const QString& Inicial, const QString& Final, char Periodo, const QString& Usuario, const QString& TipoArquivo) = 0;
};

// The library file through QLibrary: texts go as zero-terminated Latin-1, results as integers.
class TBibliotecaElgin : public IBibliotecaElgin {
public:
    explicit TBibliotecaElgin(const QString& Arquivo);
    ~TBibliotecaElgin() override;
    bool Possui(const QString& Rotina) const override;
    int AbrePortaSerial() override;
    int FechaPortaSerial() override;
    int DownloadMFD(const QString& Arquivo, const QString& Tipo, const QString& Inicial, const QString& Final, const QString& Usuario) override;
    int FormatoDadosMFD(const QString& Origem, const QString& Destino, const QString& Formato, const QString& Tipo, const QString& Inicial, const QString& Final, const QString& Usuario) override;
    int LeMemoriasBinario(const QString& Arquivo, const QString& NumSerie, int Modo) override;
    int GeraArquivoATO17Binario(const QString& Binario, const QString& Destino, const QString& Inicial, const QString& Final, char Periodo, const QString& Usuario, const QString& TipoArquivo) override;

private:
    QLibrary m_biblioteca;
    void* m_rotinas[6] = {};
};

// The file's name, and its routines' exported names in the order above.
extern const char* const kArquivoBibliotecaElgin;
extern const char* const kRotinasBibliotecaElgin[6];

using TCarregadorBibliotecaElgin = std::function<std::unique_ptr<IBibliotecaElgin>(const QString& Arquivo)>;
// The library at that path (the file itself by default, a test's double when one is installed).
std::unique_ptr<IBibliotecaElgin> CarregarBibliotecaElgin(const QString& Arquivo);
// Installs a loader (an empty one restores the file's); returns the one it replaces.
TCarregadorBibliotecaElgin InstalarCarregadorBibliotecaElgin(TCarregadorBibliotecaElgin Carregador);

} // namespace tavoren
