#pragma once
// The fiscal printer vendor's library (BEMAFI32): the few calls the routine library makes directly - the cash
// drawer and the printer's status bytes. One interface; the program loads the configured library file with
// QLibrary, tests load a double built the same way.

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

private:
    QLibrary m_biblioteca;
    QString m_erro;
    int (*m_verificaGaveta)(int*) = nullptr;
    int (*m_acionaGaveta)() = nullptr;
    int (*m_retorno)(int*, int*, int*, int*) = nullptr;
    int (*m_numeroSerie)(char*) = nullptr;
};

} // namespace tavoren
