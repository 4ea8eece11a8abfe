#pragma once
// The Epson fiscal printers' maker's library ("InterfaceEpson.dll"): the port it holds, the commands sent through
// it when the printer hangs on the library's own port (the hook port), and the files it writes from the printer's
// fiscal and detail memories. One interface; the drivers load the library by its full path when they first need a
// routine; tests install a loader of their own. It is not the receipt printers' "InterfaceEpsonNF.dll".

#include <QByteArray>
#include <QLibrary>
#include <QString>

#include <functional>
#include <memory>

namespace tavoren {

class IBibliotecaEpson {
public:
    virtual ~IBibliotecaEpson() = default;
    // Whether the routine of that name could be found in the library.
    virtual bool Possui(const QString& Rotina) const = 0;
    // Each returns the library's code: 0 done, other values its errors.
    virtual int SerialAbrirPorta(int Baud, int Porta) = 0;
    virtual int SerialFecharPorta() = 0;
    virtual int ConfigHabilitaEAD(int Habilita) = 0;
    // A command in the library's text form; `Status` gets the status text (up to 20 characters), `Resposta` the
    // answer's fields (up to 4096 bytes), each up to its first zero byte.
    virtual int SendFromFileEXX(const QByteArray& Comando, QByteArray& Status, QByteArray& Resposta) = 0;
    // A command of the ESC/ECF protocol in the library's text form ("1A|param|..."); `Resposta` gets
    // "CAT|RET1|RET2|RET3|RET4|fields..." up to its first zero byte (at most 65536 bytes).
    virtual int SendFromFileEX(const QByteArray& Comando, QByteArray& Resposta) = 0;
    // The mirror or the legal file of the detail memory: range kind 0 dates, 1 CRZ, 2 COO; written as
    // `Prefixo` + "_ESP.txt" or "_CTP.txt".
    virtual int ObterDadosMFMFD(const QString& Inicial, const QString& Final, int TipoFaixa, int Documentos,
                                int TipoGeracao, int TipoArquivo, const QString& Prefixo) = 0;
    virtual int ObterArquivosBinarios(const QString& Inicial, const QString& Final, int TipoFaixa,
                                      const QString& ArquivoMF, const QString& ArquivoMFD) = 0;
    virtual int ObterArquivoBinarioMF(const QString& Arquivo) = 0;
    virtual int ObterArquivoBinarioMFD(const QString& Arquivo) = 0;
};

// The library file through QLibrary: texts go as zero-terminated Latin-1, results as integers.
class TBibliotecaEpson : public IBibliotecaEpson {
public:
    explicit TBibliotecaEpson(const QString& Arquivo);
    ~TBibliotecaEpson() override;
    bool Possui(const QString& Rotina) const override;
    int SerialAbrirPorta(int Baud, int Porta) override;
    int SerialFecharPorta() override;
    int ConfigHabilitaEAD(int Habilita) override;
    int SendFromFileEXX(const QByteArray& Comando, QByteArray& Status, QByteArray& Resposta) override;
    int SendFromFileEX(const QByteArray& Comando, QByteArray& Resposta) override;
    int ObterDadosMFMFD(const QString& Inicial, const QString& Final, int TipoFaixa, int Documentos, int TipoGeracao,
                        int TipoArquivo, const QString& Prefixo) override;
    int ObterArquivosBinarios(const QString& Inicial, const QString& Final, int TipoFaixa, const QString& ArquivoMF,
                              const QString& ArquivoMFD) override;
    int ObterArquivoBinarioMF(const QString& Arquivo) override;
    int ObterArquivoBinarioMFD(const QString& Arquivo) override;

private:
    QLibrary m_biblioteca;
    void* m_rotinas[9] = {};  // the eight below, then the ESC/ECF send
};

// The names of the library's routines, in the order above.
extern const char* const kRotinasBibliotecaEpson[8];
// The send of the ESC/ECF printers, which the Epson driver does not use.
extern const char* const kRotinaEpsonSendFromFileEX;

using TCarregadorBibliotecaEpson = std::function<std::unique_ptr<IBibliotecaEpson>(const QString& Arquivo)>;
// The library at that path (the file itself by default, a test's double when one is installed).
std::unique_ptr<IBibliotecaEpson> CarregarBibliotecaEpson(const QString& Arquivo);
// Installs a loader (an empty one restores the file's); returns the one it replaces.
TCarregadorBibliotecaEpson InstalarCarregadorBibliotecaEpson(TCarregadorBibliotecaEpson Carregador);

} // namespace tavoren
