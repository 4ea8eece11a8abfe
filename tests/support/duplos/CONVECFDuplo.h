#pragma once
// The double of the Sweda printers' library ("CONVECF.DLL"): every call recorded with its arguments, a routine made
// to fail with a code or to be missing, the files written where the driver asks, and whether the driver held the
// port at the moment of the call (`AoChamar`).
//
//   TCONVECFSimulada biblioteca;
//   auto anterior = InstalarCarregadorBibliotecaSweda(biblioteca.Carregador());

#include "platform/BibliotecaSweda.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>

#include <functional>

namespace tavoren::test {

struct TCONVECFSimulada {
    QStringList Chamadas;         // "ECF_DownloadMF(/tmp/x/MF.BIN)" ...
    QStringList Carregados;       // the paths the library was loaded from
    QMap<QString, int> Retornos;  // a routine's code instead of 1
    QString Ausente;              // a routine the library lacks
    bool PortaAberta = false;
    bool GerarArquivos = true;
    bool MFBinExistia = false;    // "MF.BIN" was still there when ECF_DownloadMF was called for it
    std::function<void(const QString& Rotina)> AoChamar;
    QString Pasta;                // the folder ECF_AbreConnectC was given: where bare file names are written

    TCarregadorBibliotecaSweda Carregador();
};

class TCONVECFDuplo : public IBibliotecaSweda {
public:
    explicit TCONVECFDuplo(TCONVECFSimulada& s) : m(s) {}
    bool Possui(const QString& Rotina) const override { return Rotina != m.Ausente; }
    int AbrePortaSerial() override
    {
        const int r = chamada(QStringLiteral("ECF_AbrePortaSerial()"));
        m.PortaAberta = r == 1;
        return r;
    }
    int FechaPortaSerial() override
    {
        m.PortaAberta = false;
        return chamada(QStringLiteral("ECF_FechaPortaSerial()"));
    }
    int DownloadMFD(const QString& Arquivo, const QString& Tipo, const QString& Inicial, const QString& Final,
                    const QString& Final2) override
    {
        const int r = chamada(QStringLiteral("ECF_DownloadMFD(%1, %2, %3, %4, %5)")
                                  .arg(Arquivo, Tipo, Inicial, Final, Final2));
        if (r == 1)
            escrever(Arquivo, "MFD " + Inicial.toLatin1() + "-" + Final.toLatin1());
        return r;
    }
    int DownloadMF(const QString& Arquivo) override
    {
        if (QFileInfo(Arquivo).fileName() == u"MF.BIN")
            m.MFBinExistia = QFileInfo::exists(Arquivo);
        const int r = chamada(QStringLiteral("ECF_DownloadMF(%1)").arg(Arquivo));
        if (r == 1)
            escrever(Arquivo, "MF");
        return r;
    }
    int ReproduzirMemoriaFiscalMFD(const QString& Tipo, const QString& Inicial, const QString& Final,
                                   const QString& Arquivo, const QString& ArquivoMF) override
    {
        const int r = chamada(QStringLiteral("ECF_ReproduzirMemoriaFiscalMFD(%1, %2, %3, %4, %5)")
                                  .arg(Tipo, Inicial, Final, Arquivo, ArquivoMF));
        if (r == 1)
            escrever(Arquivo, "ARQUIVO " + Inicial.toLatin1() + "-" + Final.toLatin1());
        return r;
    }

    int AbreConnectC(int Modo, const QString& Pasta) override
    {
        const int r = chamada(QStringLiteral("ECF_AbreConnectC(%1, %2)").arg(Modo).arg(Pasta));
        m.PortaAberta = r == 1;
        m.Pasta = Pasta;
        return r;
    }
    int GeraRegistrosCAT52MFD(const QString& ArquivoMF, const QString& Data) override
    {
        return chamada(QStringLiteral("ECF_GeraRegistrosCAT52MFD(%1, %2)").arg(ArquivoMF, Data));
    }

private:
    int chamada(const QString& texto)
    {
        const QString rotina = texto.left(texto.indexOf(u'('));
        if (m.AoChamar)
            m.AoChamar(rotina);
        m.Chamadas << texto;
        return m.Retornos.value(rotina, 1);
    }
    void escrever(const QString& Arquivo, const QByteArray& Conteudo)
    {
        if (!m.GerarArquivos)
            return;
        // A bare name lands in the library's folder, never in the working one.
        const bool relativo = QFileInfo(Arquivo).isRelative();
        if (relativo && m.Pasta.isEmpty())
            return;
        QFile f(relativo ? m.Pasta + Arquivo : Arquivo);
        if (f.open(QIODevice::WriteOnly))
            f.write(Conteudo);
    }
    TCONVECFSimulada& m;
};

inline TCarregadorBibliotecaSweda TCONVECFSimulada::Carregador()
{
    return [this](const QString& Arquivo) -> std::unique_ptr<IBibliotecaSweda> {
        Carregados << Arquivo;
        return std::make_unique<TCONVECFDuplo>(*this);
    };
}

} // namespace tavoren::test
