#pragma once
// The fiscal printer vendor's library (BEMAFI32): the calls the program makes directly - the cash drawer, the
// printer's status bytes, its numbers, readings and reductions, and the files it writes (MFD, CAT52, EFD and
// Sintegra). One interface; the program loads the configured library file with QLibrary, tests install a double.
// A call an implementation lacks returns 0, the communication error, as a library without that function does.

#include <QLibrary>
#include <QString>

#include <functional>
#include <memory>

namespace tavoren {

// Whose records the library's Sintegra and SPED files carry (`Municipio`: the IBGE code).
struct TProprietarioArquivoFiscal {
    QString RazaoSocial, Endereco, Numero, Complemento, Bairro, Cidade, CEP, Telefone, Fax, Contato, Municipio;
    bool Vazio() const { return RazaoSocial.trimmed().isEmpty(); }
};

class IBibliotecaImpressoraFiscal {
public:
    virtual ~IBibliotecaImpressoraFiscal() = default;
    // Each returns the library's code: 1 done, 0 communication error, negative codes the library's errors.
    // The drawer's state into `Estado` (0: open).
    virtual int VerificaEstadoGaveta(int& Estado) = 0;
    // Opens the cash drawer.
    virtual int AcionaGaveta() = 0;
    // The acknowledgement (6 ACK, 21 NAK) and status bytes 1, 2 and 3 of the last command.
    virtual int RetornoImpressoraMFD(int& Ack, int& St1, int& St2, int& St3) = 0;
    // The printer's serial number (Bematech_FI_NumeroSerie, into a buffer of 15 characters), trailing blanks
    // dropped. A library without the call answers 0, the communication error.
    virtual int NumeroSerie(QString& Serie)
    {
        Q_UNUSED(Serie);
        return 0;
    }
    // The number of the last coupon (6 digits as the printer writes them).
    virtual int NumeroCupom(QString& Numero) { Numero.clear(); return 0; }
    // The partial totals as the printer gives them (445 characters).
    virtual int VerificaTotalizadoresParciais(QString& Totais) { Totais.clear(); return 0; }
    virtual int LeituraX() { return 0; }
    virtual int ReducaoZ() { return 0; }
    // Cancels the last coupon.
    virtual int CancelaCupom() { return 0; }
    // The fiscal memory reading of a period, days as "dd/mm/yyyy".
    virtual int LeituraMemoriaFiscalData(const QString& /*Inicio*/, const QString& /*Fim*/) { return 0; }
    // The printer's MFD into `Arquivo`: download kind ("0" all, "1" by date, "2" by COO), first, last, user.
    virtual int DownloadMFD(const QString& /*Arquivo*/, const QString& /*Tipo*/, const QString& /*Inicio*/,
                            const QString& /*Fim*/, const QString& /*Usuario*/)
    {
        return 0;
    }
    // An MFD file written as text into `Destino`.
    virtual int FormatoDadosMFD(const QString& /*ArquivoMFD*/, const QString& /*Destino*/, const QString& /*Formato*/,
                                const QString& /*TipoDownload*/, const QString& /*Inicio*/, const QString& /*Fim*/,
                                const QString& /*Usuario*/)
    {
        return 0;
    }
    // The CAT52 file of one day ("DD/MM/YYYY") of an MFD file, written as `Destino` (empty: where the library
    // chooses, the maker's default).
    virtual int GeraRegistrosCAT52MFDEx(const QString& /*ArquivoMFD*/, const QString& /*Dia*/,
                                        const QString& /*Destino*/)
    {
        return 0;
    }
    // The EFD block C records (C400 to C490) of a period ("DD/MM/YYYY") and one CFOP into `Destino`.
    struct TParametrosSped {
        QString Origem, Destino, Inicio, Fim, Perfil, CFOP, CodigoObs, AliquotaPIS, AliquotaCOFINS, Empresa,
            Municipio;
    };
    virtual int GeraRegistrosSpedCompleto(const TParametrosSped& /*Parametros*/) { return 0; }
    // The month's Sintegra records (60M, 60A, 60D, 60I, 60R, 75) into `Arquivo`; month and year in decimal.
    struct TParametrosSintegra {
        int Relatorios = 63;
        QString Arquivo, Mes, Ano, RazaoSocial, Endereco, Numero, Complemento, Bairro, Cidade, CEP, Telefone, Fax,
            Contato;
    };
    virtual int RelatorioSintegraMFD(const TParametrosSintegra& /*Parametros*/) { return 0; }

    // ---- the files the library signs or downloads while it holds the serial port itself ----
    // Whether the library has the function of that name ("Bematech_FI_..."); the driver binds by name first.
    virtual bool PossuiFuncao(const QString& /*Nome*/) { return true; }
    // The library's version, as it writes it over 10 blanks ("6,1,1,6" or "6.1.1.6").
    virtual int VersaoDll(QString& Versao) { Versao.clear(); return 0; }
    // Reads "BemaFI32.INI" again.
    virtual int ReloadINIFile() { return 0; }
    // 1 the port is open; -4 the configuration file is missing.
    virtual int AbrePortaSerial() { return 0; }
    virtual int FechaPortaSerial() { return 0; }
    // The signed mirror of the detail memory: kind "D" by dates, "C" by COO.
    virtual int EspelhoMFD(const QString& /*Arquivo*/, const QString& /*Inicio*/, const QString& /*Fim*/,
                           const QString& /*Tipo*/, const QString& /*Usuario*/, const QString& /*Chave1*/,
                           const QString& /*Chave2*/)
    {
        return 0;
    }
    // A signed legal file (finality 0 MF, 1 MFD, 2 TDM, 3 RZ, 4 RFD): kind "D" dates, "C" COO, "Z" Reducao Z
    // numbers; `Origem` empty: read from the printer (the library gets a null text).
    virtual int ArquivoMFDPath(const QString& /*Origem*/, const QString& /*Arquivo*/, const QString& /*Inicio*/,
                               const QString& /*Fim*/, const QString& /*Tipo*/, const QString& /*Usuario*/,
                               int /*Finalidade*/, const QString& /*Chave1*/, const QString& /*Chave2*/,
                               int /*Assinar*/)
    {
        return 0;
    }
    // The fiscal memory's binary image into `Arquivo`.
    virtual int DownloadMF(const QString& /*Arquivo*/) { return 0; }
    // The CAT52 file of one day ("dd/mm/yyyy") of a downloaded MFD file, named and placed by the library.
    virtual int GeraRegistrosCAT52MFD(const QString& /*ArquivoMFD*/, const QString& /*Dia*/) { return 0; }
    // The port the library talks to the printer on: its BemaFI32.ini's "Porta" of [Sistema] ('' when unknown).
    virtual QString Porta() const { return {}; }
};

// The text of a library's return code ("" when the code is not one of its errors) and whether the program shows
// it as an error (else as a warning). A code of the line to the printer (0, -5, -6) names `Porta` and what did not
// answer there: "Erro de Comunicação !\nPorta /dev/ttyS0: a impressora fiscal não respondeu." (no port known: "a
// porta da impressora fiscal não está configurada (BemaFI32.ini)").
QString MensagemRetornoImpressoraFiscal(int Codigo, bool* Erro = nullptr, const QString& Porta = {});

// The library file loaded with QLibrary. Without it (or without one of its functions) every call returns 0, the
// communication error, and leaves its out-values alone.
class TBibliotecaImpressoraFiscal : public IBibliotecaImpressoraFiscal {
public:
    // `Arquivo`: the file, with or without its suffix (QLibrary's rules).
    explicit TBibliotecaImpressoraFiscal(const QString& Arquivo);
    ~TBibliotecaImpressoraFiscal() override;

    bool Carregada() const { return m_verificaGaveta && m_acionaGaveta && m_retorno; }
    // Why the library or one of its functions could not be loaded ('' when loaded).
    QString Erro() const { return m_erro; }

    int VerificaEstadoGaveta(int& Estado) override;
    int AcionaGaveta() override;
    int RetornoImpressoraMFD(int& Ack, int& St1, int& St2, int& St3) override;
    int NumeroSerie(QString& Serie) override;
    int NumeroCupom(QString& Numero) override;
    int VerificaTotalizadoresParciais(QString& Totais) override;
    int LeituraX() override;
    int ReducaoZ() override;
    int CancelaCupom() override;
    int LeituraMemoriaFiscalData(const QString& Inicio, const QString& Fim) override;
    int DownloadMFD(const QString& Arquivo, const QString& Tipo, const QString& Inicio, const QString& Fim,
                    const QString& Usuario) override;
    int FormatoDadosMFD(const QString& ArquivoMFD, const QString& Destino, const QString& Formato,
                        const QString& TipoDownload, const QString& Inicio, const QString& Fim,
                        const QString& Usuario) override;
    int GeraRegistrosCAT52MFDEx(const QString& ArquivoMFD, const QString& Dia, const QString& Destino) override;
    int GeraRegistrosSpedCompleto(const TParametrosSped& Parametros) override;
    int RelatorioSintegraMFD(const TParametrosSintegra& Parametros) override;
    bool PossuiFuncao(const QString& Nome) override;
    int VersaoDll(QString& Versao) override;
    int ReloadINIFile() override;
    int AbrePortaSerial() override;
    int FechaPortaSerial() override;
    int EspelhoMFD(const QString& Arquivo, const QString& Inicio, const QString& Fim, const QString& Tipo,
                   const QString& Usuario, const QString& Chave1, const QString& Chave2) override;
    int ArquivoMFDPath(const QString& Origem, const QString& Arquivo, const QString& Inicio, const QString& Fim,
                       const QString& Tipo, const QString& Usuario, int Finalidade, const QString& Chave1,
                       const QString& Chave2, int Assinar) override;
    int DownloadMF(const QString& Arquivo) override;
    int GeraRegistrosCAT52MFD(const QString& ArquivoMFD, const QString& Dia) override;
    // From the BemaFI32.ini beside the library file.
    QString Porta() const override;

private:
    QLibrary m_biblioteca;
    QString m_erro;
    int (*m_verificaGaveta)(int*) = nullptr;
    int (*m_acionaGaveta)() = nullptr;
    int (*m_retorno)(int*, int*, int*, int*) = nullptr;
    int (*m_numeroSerie)(char*) = nullptr;
    // The calls of readings and files, looked up by name when first used (older libraries lack some).
    void* Funcao(const char* Nome);
};

// The library at that full path, loaded for one operation and released with the last reference: the file itself
// by default, a test's double when a loader is installed.
using TCarregadorBibliotecaImpressoraFiscal =
    std::function<std::shared_ptr<IBibliotecaImpressoraFiscal>(const QString& Arquivo)>;
std::shared_ptr<IBibliotecaImpressoraFiscal> CarregarBibliotecaImpressoraFiscal(const QString& Arquivo);
// Installs a loader (an empty one restores the file's); returns the one it replaces.
TCarregadorBibliotecaImpressoraFiscal
InstalarCarregadorBibliotecaImpressoraFiscal(TCarregadorBibliotecaImpressoraFiscal Carregador);

} // namespace tavoren
