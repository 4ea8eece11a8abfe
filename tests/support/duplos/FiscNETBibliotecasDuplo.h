#pragma once
// The doubles of the FiscNET printers' file libraries ("DLLG2_Gerador.dll", "Elgin.dll", "Leitura.dll",
// "ATO17.dll"): every call recorded with its arguments in one list, a routine's results queued (then its success),
// a routine missing, the files written where the driver asks, and the Elgin port's state.
//
//   TBibliotecasFiscNETSimuladas b;   // installs the four loaders, restores them when it goes

#include "platform/BibliotecaATO17.h"
#include "platform/BibliotecaDLLG2.h"
#include "platform/BibliotecaElgin.h"
#include "platform/BibliotecaLeitura.h"

#include <QFile>
#include <QMap>
#include <QStringList>

#include <deque>

namespace tavoren::test {

struct TBibliotecasFiscNETSimuladas {
    QStringList Chamadas;                          // "Elgin_DownloadMFD(/tmp/x/.mfd, 1, ...)"
    QStringList Carregadas;                        // the paths the libraries were loaded from
    QMap<QString, std::deque<int>> Retornos;       // a routine's next results
    QString Ausente;
    bool PortaElginAberta = false;
    bool GerarArquivos = true;

    int chamada(const QString& Rotina, const QStringList& Args, int Sucesso, const QString& Arquivo = {})
    {
        Chamadas << Rotina + u'(' + Args.join(QStringLiteral(", ")) + u')';
        int r = Sucesso;
        if (Retornos.contains(Rotina) && !Retornos[Rotina].empty()) {
            r = Retornos[Rotina].front();
            Retornos[Rotina].pop_front();
        }
        if (r == Sucesso && GerarArquivos && !Arquivo.isEmpty()) {
            QFile f(Arquivo);
            if (f.open(QIODevice::WriteOnly))
                f.write(Rotina.toLatin1());
        }
        return r;
    }

    struct DLLG2 : IBibliotecaDLLG2 {
        TBibliotecasFiscNETSimuladas& s;
        explicit DLLG2(TBibliotecasFiscNETSimuladas& b) : s(b) {}
        bool Possui(const QString& r) const override { return r != s.Ausente; }
        int GeraAtoCotepe1704PeriodoMF(const QString& P, const QString& M, const QString& D, const QString& I,
                                       const QString& F) override
        {
            return s.chamada(QStringLiteral("Gera_AtoCotepe1704_Periodo_MF"), {P, M, D, I, F}, 0, D);
        }
        int GeraAtoCotepe1704PeriodoMFD(const QString& P, const QString& M, const QString& D, const QString& I,
                                        const QString& F) override
        {
            return s.chamada(QStringLiteral("Gera_AtoCotepe1704_Periodo_MFD"), {P, M, D, I, F}, 0, D);
        }
        int GeraPAF(const QString& P, const QString& M, const QString& D, const QString& I, const QString& F) override
        {
            return s.chamada(QStringLiteral("Gera_PAF"), {P, M, D, I, F}, 0, D);
        }
    };
    struct Elgin : IBibliotecaElgin {
        TBibliotecasFiscNETSimuladas& s;
        explicit Elgin(TBibliotecasFiscNETSimuladas& b) : s(b) {}
        bool Possui(const QString& r) const override { return r != s.Ausente; }
        int AbrePortaSerial() override
        {
            const int r = s.chamada(QStringLiteral("Elgin_AbrePortaSerial"), {}, 1);
            s.PortaElginAberta = r == 1;
            return r;
        }
        int FechaPortaSerial() override
        {
            s.PortaElginAberta = false;
            return s.chamada(QStringLiteral("Elgin_FechaPortaSerial"), {}, 1);
        }
        int DownloadMFD(const QString& A, const QString& T, const QString& I, const QString& F, const QString& U) override
        {
            return s.chamada(QStringLiteral("Elgin_DownloadMFD"), {A, T, I, F, U}, 1, A);
        }
        int FormatoDadosMFD(const QString& O, const QString& D, const QString& Fm, const QString& T, const QString& I,
                            const QString& F, const QString& U) override
        {
            return s.chamada(QStringLiteral("Elgin_FormatoDadosMFD"), {O, D, Fm, T, I, F, U}, 1, D);
        }
        int LeMemoriasBinario(const QString& A, const QString& N, int M) override
        {
            return s.chamada(QStringLiteral("Elgin_LeMemoriasBinario"), {A, N, QString::number(M)}, 1, A);
        }
        int GeraArquivoATO17Binario(const QString& B, const QString& D, const QString& I, const QString& F, char P,
                                    const QString& U, const QString& T) override
        {
            return s.chamada(QStringLiteral("Elgin_GeraArquivoATO17Binario"), {B, D, I, F, QString(QChar(P)), U, T}, 1, D);
        }
    };
    struct Leitura : IBibliotecaLeitura {
        TBibliotecasFiscNETSimuladas& s;
        explicit Leitura(TBibliotecasFiscNETSimuladas& b) : s(b) {}
        bool Possui(const QString& r) const override { return r != s.Ausente; }
        int DLLReadLeMemorias(const QString& P, const QString& B, const QString& N, char M) override
        {
            return s.chamada(QStringLiteral("DLLReadLeMemorias"), {P, B, N, QString(QChar(M))}, 0, B);
        }
    };
    struct ATO17 : IBibliotecaATO17 {
        TBibliotecasFiscNETSimuladas& s;
        explicit ATO17(TBibliotecasFiscNETSimuladas& b) : s(b) {}
        bool Possui(const QString& r) const override { return r != s.Ausente; }
        int DLLATO17GeraArquivo(const QString& B, const QString& D, const QString& I, const QString& F, char P,
                                const QString& M, const QString& T) override
        {
            return s.chamada(QStringLiteral("DLLATO17GeraArquivo"), {B, D, I, F, QString(QChar(P)), M, T}, 0, D);
        }
    };

    TBibliotecasFiscNETSimuladas()
    {
        a1 = InstalarCarregadorBibliotecaDLLG2([this](const QString& f) -> std::unique_ptr<IBibliotecaDLLG2> {
            Carregadas << f;
            return std::make_unique<DLLG2>(*this);
        });
        a2 = InstalarCarregadorBibliotecaElgin([this](const QString& f) -> std::unique_ptr<IBibliotecaElgin> {
            Carregadas << f;
            return std::make_unique<Elgin>(*this);
        });
        a3 = InstalarCarregadorBibliotecaLeitura([this](const QString& f) -> std::unique_ptr<IBibliotecaLeitura> {
            Carregadas << f;
            return std::make_unique<Leitura>(*this);
        });
        a4 = InstalarCarregadorBibliotecaATO17([this](const QString& f) -> std::unique_ptr<IBibliotecaATO17> {
            Carregadas << f;
            return std::make_unique<ATO17>(*this);
        });
    }
    ~TBibliotecasFiscNETSimuladas()
    {
        InstalarCarregadorBibliotecaDLLG2(a1);
        InstalarCarregadorBibliotecaElgin(a2);
        InstalarCarregadorBibliotecaLeitura(a3);
        InstalarCarregadorBibliotecaATO17(a4);
    }
    TCarregadorBibliotecaDLLG2 a1;
    TCarregadorBibliotecaElgin a2;
    TCarregadorBibliotecaLeitura a3;
    TCarregadorBibliotecaATO17 a4;
};

} // namespace tavoren::test
