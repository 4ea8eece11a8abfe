#pragma once
// The fiscal printer vendor's library (BEMAFI32): the calls the program makes directly - the cash drawer, the
// printer's status bytes, its numbers, readings and reductions, and the files it writes (MFD, CAT52, EFD and
// Sintegra). One interface; the program loads the configured library file with QLibrary, tests install a double.
// A call an implementation lacks returns 0, the communication error, as a library without that function does.

#include <QLibrary>
#include <QString>

#include <memory>

namespace tavoren {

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
};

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

} // namespace tavoren
