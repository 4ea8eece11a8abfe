#pragma once
// The Sweda fiscal printers' maker's library ("CONVECF.DLL"): the port it holds and the files it writes from the
// printer's fiscal and detail memories. One interface for both Sweda drivers (the escape protocol's and the STX
// one's); a driver loads the library by its full path when it first needs a routine; tests install a loader.

#include <QLibrary>
#include <QString>

#include <functional>
#include <memory>

namespace tavoren {

class IBibliotecaSweda {
public:
    virtual ~IBibliotecaSweda() = default;
    // Whether the routine of that name could be found in the library.
    virtual bool Possui(const QString& Rotina) const = 0;
    // Each returns the library's code: 1 done, other values its errors.
    virtual int AbrePortaSerial() = 0;
    virtual int FechaPortaSerial() = 0;
    // `Tipo` "1" by dates, "2" by COO; `Final2` the library's last argument ("0").
    virtual int DownloadMFD(const QString& Arquivo, const QString& Tipo, const QString& Inicial, const QString& Final,
                            const QString& Final2) = 0;
    virtual int DownloadMF(const QString& Arquivo) = 0;
    virtual int ReproduzirMemoriaFiscalMFD(const QString& Tipo, const QString& Inicial, const QString& Final,
                                           const QString& Arquivo, const QString& ArquivoMF) = 0;
    // The STX printers' connection, configured by "SWC.INI" in `Pasta`, and the day's CAT52 file.
    virtual int AbreConnectC(int Modo, const QString& Pasta) = 0;
    virtual int GeraRegistrosCAT52MFD(const QString& ArquivoMF, const QString& Data) = 0;
};

// The library file through QLibrary: texts go as zero-terminated Latin-1, results as integers.
class TBibliotecaSweda : public IBibliotecaSweda {
public:
    explicit TBibliotecaSweda(const QString& Arquivo);
    ~TBibliotecaSweda() override;
    bool Possui(const QString& Rotina) const override;
    int AbrePortaSerial() override;
    int FechaPortaSerial() override;
    int DownloadMFD(const QString& Arquivo, const QString& Tipo, const QString& Inicial, const QString& Final,
                    const QString& Final2) override;
    int DownloadMF(const QString& Arquivo) override;
    int ReproduzirMemoriaFiscalMFD(const QString& Tipo, const QString& Inicial, const QString& Final,
                                   const QString& Arquivo, const QString& ArquivoMF) override;
    int AbreConnectC(int Modo, const QString& Pasta) override;
    int GeraRegistrosCAT52MFD(const QString& ArquivoMF, const QString& Data) override;

private:
    QLibrary m_biblioteca;
    void* m_rotinas[7] = {};
};

// The names of the library's routines, in the order above: the escape-protocol driver needs the first five, the STX
// one those of kRotinasBibliotecaSwedaSTX.
extern const char* const kRotinasBibliotecaSweda[5];
extern const char* const kRotinasBibliotecaSwedaSTX[6];

using TCarregadorBibliotecaSweda = std::function<std::unique_ptr<IBibliotecaSweda>(const QString& Arquivo)>;
// The library at that path (the file itself by default, a test's double when one is installed).
std::unique_ptr<IBibliotecaSweda> CarregarBibliotecaSweda(const QString& Arquivo);
// Installs a loader (an empty one restores the file's); returns the one it replaces.
TCarregadorBibliotecaSweda InstalarCarregadorBibliotecaSweda(TCarregadorBibliotecaSweda Carregador);

} // namespace tavoren
