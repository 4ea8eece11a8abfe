#pragma once
// The DataRegis and Termoprinter printers' file library ("DLLG2_Gerador.dll"): the Ato Cotepe 17/04 files of the
// fiscal and detail memories by period, and the PAF file by COO range (also the binary images). Success is 0.
// One interface; the driver loads the library by its full path when an operation needs it; tests install a loader.

#include <QLibrary>
#include <QString>

#include <functional>
#include <memory>

namespace tavoren {

class IBibliotecaDLLG2 {
public:
    virtual ~IBibliotecaDLLG2() = default;
    // Whether the routine of that exported name could be found.
    virtual bool Possui(const QString& Rotina) const = 0;
    virtual int GeraAtoCotepe1704PeriodoMF(const QString& Porta, const QString& Modelo, const QString& Destino, const QString& Inicial, const QString& Final) = 0;
    virtual int GeraAtoCotepe1704PeriodoMFD(const QString& Porta, const QString& Modelo, const QString& Destino, const QString& Inicial, const QString& Final) = 0;
    virtual int GeraPAF(const QString& Porta, const QString& Modelo, const QString& Destino, const QString& Inicial, const QString& Final) = 0;
};

// The library file through QLibrary: texts go as zero-terminated Latin-1, results as integers.
class TBibliotecaDLLG2 : public IBibliotecaDLLG2 {
public:
    explicit TBibliotecaDLLG2(const QString& Arquivo);
    ~TBibliotecaDLLG2() override;
    bool Possui(const QString& Rotina) const override;
    int GeraAtoCotepe1704PeriodoMF(const QString& Porta, const QString& Modelo, const QString& Destino, const QString& Inicial, const QString& Final) override;
    int GeraAtoCotepe1704PeriodoMFD(const QString& Porta, const QString& Modelo, const QString& Destino, const QString& Inicial, const QString& Final) override;
    int GeraPAF(const QString& Porta, const QString& Modelo, const QString& Destino, const QString& Inicial, const QString& Final) override;

private:
    QLibrary m_biblioteca;
    void* m_rotinas[3] = {};
};

// The file's name, and its routines' exported names in the order above.
extern const char* const kArquivoBibliotecaDLLG2;
extern const char* const kRotinasBibliotecaDLLG2[3];

using TCarregadorBibliotecaDLLG2 = std::function<std::unique_ptr<IBibliotecaDLLG2>(const QString& Arquivo)>;
// The library at that path (the file itself by default, a test's double when one is installed).
std::unique_ptr<IBibliotecaDLLG2> CarregarBibliotecaDLLG2(const QString& Arquivo);
// Installs a loader (an empty one restores the file's); returns the one it replaces.
TCarregadorBibliotecaDLLG2 InstalarCarregadorBibliotecaDLLG2(TCarregadorBibliotecaDLLG2 Carregador);

} // namespace tavoren
