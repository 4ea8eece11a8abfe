#pragma once
// The double of the Epson fiscal printers' library ("InterfaceEpson.dll"): a printer of its own answering the
// commands sent in the library's text form with the simulated Epson printer's answers (EpsonSimulada.h), the port
// it holds, and the files of the memories written where the driver asks. Every call is recorded; a routine can be
// made to fail with a code, or to be missing.
//
//   TInterfaceEpsonSimulada biblioteca;
//   auto anterior = InstalarCarregadorBibliotecaEpson(biblioteca.Carregador());

#include "platform/BibliotecaEpson.h"
#include "tests/support/EpsonSimulada.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>

#include <functional>

namespace tavoren::test {

struct TInterfaceEpsonSimulada {
    TProtocoloEpsonSimulado Protocolo;
    TEstadoImpressoraSimulada Estado;
    QStringList Chamadas;       // "EPSON_Serial_Abrir_Porta(38400, 1)" ...
    QStringList Comandos;       // the commands sent, in the text form
    QStringList Carregados;     // the paths the library was loaded from
    QMap<QString, int> Retornos;  // a routine's code instead of 0
    QString Ausente;            // a routine the library lacks
    bool PortaAberta = false;
    bool GerarArquivos = true;  // the file routines write their files
    // The ESC/ECF printer behind "EPSON_Send_From_FileEX": its answer "CAT|RET1|RET2|RET3|RET4|fields" to a
    // command in the text form (EscECFSimulada.h gives one); none answers every command with success.
    std::function<QByteArray(const QByteArray&)> EscECF;

    TCarregadorBibliotecaEpson Carregador();
};

class TInterfaceEpsonDuplo : public IBibliotecaEpson {
public:
    explicit TInterfaceEpsonDuplo(TInterfaceEpsonSimulada& s) : m(s) {}
    bool Possui(const QString& Rotina) const override { return Rotina != m.Ausente; }
    int SerialAbrirPorta(int Baud, int Porta) override
    {
        const int r = chamada(QStringLiteral("EPSON_Serial_Abrir_Porta(%1, %2)").arg(Baud).arg(Porta));
        if (r == 0)
            m.PortaAberta = true;
        return r;
    }
    int SerialFecharPorta() override
    {
        const int r = chamada(QStringLiteral("EPSON_Serial_Fechar_Porta()"));
        if (r == 0)
            m.PortaAberta = false;
        return r;
    }
    int ConfigHabilitaEAD(int Habilita) override
    {
        return chamada(QStringLiteral("EPSON_Config_Habilita_EAD(%1)").arg(Habilita));
    }
    int SendFromFileEXX(const QByteArray& Comando, QByteArray& Status, QByteArray& Resposta) override
    {
        m.Comandos << QString::fromLatin1(Comando);
        const int falha = m.Retornos.value(QStringLiteral("EPSON_Send_From_FileEXX"));
        if (falha != 0) {
            Status = "00000001000000000000";
            Resposta.clear();
            return falha;
        }
        // The text form splits at '|'; the simulated printer takes the same.
        const auto r = m.Protocolo.Executar(Comando, m.Estado);
        Status = "00000000" + QByteArray::number(r.StatusImpressora & 0xFFF, 16).toUpper().rightJustified(3, '0') +
                 ' ' + QByteArray::number(r.StatusFiscal, 16).toUpper().rightJustified(4, '0') +
                 QByteArray::number(r.Retorno, 16).toUpper().rightJustified(4, '0');
        QByteArray dados;
        for (int i = 0; i < r.Campos.size(); ++i)
            dados += (i ? "|" : "") + r.Campos[i];
        Resposta = dados;
        return 0;
    }
    int SendFromFileEX(const QByteArray& Comando, QByteArray& Resposta) override
    {
        m.Comandos << QString::fromLatin1(Comando);
        const int falha = m.Retornos.value(QStringLiteral("EPSON_Send_From_FileEX"));
        if (falha != 0) {
            Resposta.clear();
            return falha;
        }
        Resposta = m.EscECF ? m.EscECF(Comando) : QByteArray("0|1|0|0|0|");
        return 0;
    }
    int ObterDadosMFMFD(const QString& Inicial, const QString& Final, int TipoFaixa, int Documentos, int TipoGeracao,
                        int TipoArquivo, const QString& Prefixo) override
    {
        const int r = chamada(QStringLiteral("EPSON_Obter_Dados_MF_MFD(%1, %2, %3, %4, %5, %6, %7)")
                                  .arg(Inicial, Final)
                                  .arg(TipoFaixa)
                                  .arg(Documentos)
                                  .arg(TipoGeracao)
                                  .arg(TipoArquivo)
                                  .arg(Prefixo));
        if (r == 0 && m.GerarArquivos)
            escrever(QString(Prefixo).replace(QLatin1String("\\\\"), QLatin1String("\\")) +
                         (TipoGeracao == 0 ? QStringLiteral("_ESP.txt") : QStringLiteral("_CTP.txt")),
                     "ARQUIVO " + Inicial.toLatin1() + "-" + Final.toLatin1());
        return r;
    }
    int ObterArquivosBinarios(const QString& Inicial, const QString& Final, int TipoFaixa, const QString& ArquivoMF,
                              const QString& ArquivoMFD) override
    {
        const int r = chamada(QStringLiteral("EPSON_Obter_Arquivos_Binarios(%1, %2, %3, %4, %5)")
                                  .arg(Inicial, Final)
                                  .arg(TipoFaixa)
                                  .arg(ArquivoMF, ArquivoMFD));
        if (r == 0 && m.GerarArquivos) {
            escrever(ArquivoMF, "MF");
            escrever(ArquivoMFD, "MFD");
        }
        return r;
    }
    int ObterArquivoBinarioMF(const QString& Arquivo) override
    {
        const int r = chamada(QStringLiteral("EPSON_Obter_Arquivo_Binario_MF(%1)").arg(Arquivo));
        if (r == 0 && m.GerarArquivos)
            escrever(Arquivo, "MF");
        return r;
    }
    int ObterArquivoBinarioMFD(const QString& Arquivo) override
    {
        const int r = chamada(QStringLiteral("EPSON_Obter_Arquivo_Binario_MFD(%1)").arg(Arquivo));
        if (r == 0 && m.GerarArquivos)
            escrever(Arquivo, "MFD");
        return r;
    }

private:
    int chamada(const QString& texto)
    {
        m.Chamadas << texto;
        return m.Retornos.value(texto.left(texto.indexOf(u'(')));
    }
    static void escrever(const QString& Arquivo, const QByteArray& Conteudo)
    {
        QFile f(Arquivo);
        if (f.open(QIODevice::WriteOnly))
            f.write(Conteudo);
    }
    TInterfaceEpsonSimulada& m;
};

inline TCarregadorBibliotecaEpson TInterfaceEpsonSimulada::Carregador()
{
    return [this](const QString& Arquivo) -> std::unique_ptr<IBibliotecaEpson> {
        Carregados << Arquivo;
        return std::make_unique<TInterfaceEpsonDuplo>(*this);
    };
}

} // namespace tavoren::test
