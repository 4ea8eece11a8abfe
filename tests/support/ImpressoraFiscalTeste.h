#pragma once
// The fiscal printer's vendor library as the screens' tests want it answered, installed in its place
// (InstalarBibliotecaImpressoraFiscal): the drawer's state, the serial and coupon numbers, the code each call
// returns, the calls made with their arguments, and the files the maker's library would write - a small MFD, its
// text form, one CAT52 file per day, the EFD block C of one CFOP and the month's Sintegra records - from fixtures
// a test may replace.
#include "platform/BibliotecaImpressoraFiscal.h"

#include <QDate>
#include <QFile>
#include <QMap>
#include <QStringList>

namespace tavoren::test {

class ImpressoraFiscalTeste : public IBibliotecaImpressoraFiscal {
public:
    int Gaveta = 1;  // 0: open
    QString Serie = QStringLiteral("BE0912345678901");
    int RetornoSerie = 1;
    int ChamadasSerie = 0;
    QString Cupom = QStringLiteral("000123");
    // The code a call returns, by the call's name without its prefix ("CancelaCupom"); 1 when not set.
    QMap<QString, int> Retornos;
    // Every call but the drawer's and the status', as "Name(arg|arg|...)".
    QStringList Chamadas;
    // The EFD file written for a CFOP (the default: SpedPadrao of that CFOP).
    QMap<QString, QString> Sped;
    // The Sintegra file written for "MM/YYYY" (the default: SintegraPadrao of that month).
    QMap<QString, QString> Sintegra;
    // The library's version text, the functions it lacks, whether its calls write their files, and the
    // configuration file without which it cannot open the port ('' none needed).
    QString Versao = QStringLiteral("6,1,1,6");
    QStringList Ausentes;
    bool EscreveArquivos = true;
    QString ArquivoINI;
    // The port its BemaFI32.ini names ('' none).
    QString PortaINI;
    QString Porta() const override { return PortaINI; }

    int VerificaEstadoGaveta(int& Estado) override
    {
        Estado = Gaveta;
        return 1;
    }
    int GavetaAcionada = 0; // times the drawer was opened
    int AcionaGaveta() override
    {
        ++GavetaAcionada;
        return 1;
    }
    int RetornoImpressoraMFD(int& Ack, int&, int&, int&) override
    {
        Ack = 6;
        return 1;
    }
    int NumeroSerie(QString& Numero) override
    {
        ++ChamadasSerie;
        Numero = Serie;
        return RetornoSerie;
    }
    int NumeroCupom(QString& Numero) override
    {
        const int r = chamar(QStringLiteral("NumeroCupom"), {});
        Numero = r == 1 ? Cupom : QString();
        return r;
    }
    int VerificaTotalizadoresParciais(QString& Totais) override
    {
        Totais = QStringLiteral("0000000017000000000000000000").leftJustified(445, u'0');
        return chamar(QStringLiteral("VerificaTotalizadoresParciais"), {});
    }
    int LeituraX() override { return chamar(QStringLiteral("LeituraX"), {}); }
    int ReducaoZ() override { return chamar(QStringLiteral("ReducaoZ"), {}); }
    int CancelaCupom() override
    {
        const int r = chamar(QStringLiteral("CancelaCupom"), {});
        if (r == 1)
            Cupom = QStringLiteral("%1").arg(Cupom.toInt() + 1, 6, 10, QLatin1Char('0'));  // the cancelling coupon
        return r;
    }
    int LeituraMemoriaFiscalData(const QString& Inicio, const QString& Fim) override
    {
        return chamar(QStringLiteral("LeituraMemoriaFiscalData"), {Inicio, Fim});
    }
    int DownloadMFD(const QString& Arquivo, const QString& Tipo, const QString& Inicio, const QString& Fim,
                    const QString& Usuario) override
    {
        const int r = chamar(QStringLiteral("DownloadMFD"), {Arquivo, Tipo, Inicio, Fim, Usuario});
        if (r == 1)
            escrever(Arquivo, QStringLiteral("MFD %1 %2 %3\n").arg(Serie, Inicio, Fim));
        return r;
    }
    int FormatoDadosMFD(const QString& ArquivoMFD, const QString& Destino, const QString& Formato,
                        const QString& TipoDownload, const QString& Inicio, const QString& Fim,
                        const QString& Usuario) override
    {
        const int r =
            chamar(QStringLiteral("FormatoDadosMFD"), {ArquivoMFD, Destino, Formato, TipoDownload, Inicio, Fim, Usuario});
        if (r == 1 && QFile::exists(ArquivoMFD))
            escrever(Destino, QStringLiteral("TEXTO DA MFD\n"));
        return r;
    }
    int GeraRegistrosCAT52MFDEx(const QString& ArquivoMFD, const QString& Dia, const QString& Destino) override
    {
        const int r = chamar(QStringLiteral("GeraRegistrosCAT52MFDEx"), {ArquivoMFD, Dia, Destino});
        if (r == 1 && QFile::exists(ArquivoMFD) && !Destino.isEmpty())
            escrever(Destino, QStringLiteral("E01%1%2\r\n").arg(Serie, Dia));
        return r;
    }
    int GeraRegistrosSpedCompleto(const TParametrosSped& p) override
    {
        const int r = chamar(QStringLiteral("GeraRegistrosSpedCompleto"),
                             {p.Origem, p.Destino, p.Inicio, p.Fim, p.Perfil, p.CFOP, p.CodigoObs, p.AliquotaPIS,
                              p.AliquotaCOFINS, p.Empresa, p.Municipio});
        if (r == 1)
            escrever(p.Destino, Sped.value(p.CFOP, SpedPadrao(p.CFOP, QDate::fromString(p.Inicio, u"dd/MM/yyyy"))));
        return r;
    }
    int RelatorioSintegraMFD(const TParametrosSintegra& p) override
    {
        const int r = chamar(QStringLiteral("RelatorioSintegraMFD"),
                             {QString::number(p.Relatorios), p.Arquivo, p.Mes, p.Ano, p.RazaoSocial, p.Endereco,
                              p.Numero, p.Complemento, p.Bairro, p.Cidade, p.CEP, p.Telefone, p.Fax, p.Contato});
        if (r == 1) {
            const QString mes = QStringLiteral("%1/%2").arg(p.Mes.toInt(), 2, 10, QLatin1Char('0')).arg(p.Ano);
            escrever(p.Arquivo, Sintegra.value(mes, SintegraPadrao(Serie, QDate(p.Ano.toInt(), p.Mes.toInt(), 1))));
        }
        return r;
    }

    bool PossuiFuncao(const QString& Nome) override { return !Ausentes.contains(Nome); }
    int VersaoDll(QString& Texto) override
    {
        Texto = Versao.leftJustified(10, u' ');
        return chamar(QStringLiteral("VersaoDll"), {});
    }
    int ReloadINIFile() override { return chamar(QStringLiteral("ReloadINIFile"), {}); }
    int AbrePortaSerial() override
    {
        const int r = chamar(QStringLiteral("AbrePortaSerial"), {});
        return !ArquivoINI.isEmpty() && !QFile::exists(ArquivoINI) ? -4 : r;
    }
    int FechaPortaSerial() override { return chamar(QStringLiteral("FechaPortaSerial"), {}); }
    int EspelhoMFD(const QString& Arquivo, const QString& Inicio, const QString& Fim, const QString& Tipo,
                   const QString& Usuario, const QString& Chave1, const QString& Chave2) override
    {
        const int r = chamar(QStringLiteral("EspelhoMFD"), {Arquivo, Inicio, Fim, Tipo, Usuario, Chave1, Chave2});
        if (r == 1 && EscreveArquivos)
            escrever(Arquivo, QStringLiteral("ESPELHO MFD %1 %2\n").arg(Inicio, Fim));
        return r;
    }
    int ArquivoMFDPath(const QString& Origem, const QString& Arquivo, const QString& Inicio, const QString& Fim,
                       const QString& Tipo, const QString& Usuario, int Finalidade, const QString& Chave1,
                       const QString& Chave2, int Assinar) override
    {
        const int r = chamar(QStringLiteral("ArquivoMFDPath"),
                             {Origem, Arquivo, Inicio, Fim, Tipo, Usuario, QString::number(Finalidade), Chave1, Chave2,
                              QString::number(Assinar)});
        if (r == 1 && EscreveArquivos)
            escrever(Arquivo, QStringLiteral("E01%1\r\n").arg(Serie));
        return r;
    }
    int DownloadMF(const QString& Arquivo) override
    {
        const int r = chamar(QStringLiteral("DownloadMF"), {Arquivo});
        if (r == 1 && EscreveArquivos)
            escrever(Arquivo, QStringLiteral("MF %1\n").arg(Serie));
        return r;
    }
    // A day may fail on its own: Retornos["GeraRegistrosCAT52MFD dd/mm/yyyy"].
    int GeraRegistrosCAT52MFD(const QString& ArquivoMFD, const QString& Dia) override
    {
        const int r = chamar(QStringLiteral("GeraRegistrosCAT52MFD"), {ArquivoMFD, Dia});
        return QFile::exists(ArquivoMFD) ? Retornos.value(QStringLiteral("GeraRegistrosCAT52MFD ") + Dia, r) : -1;
    }

    // One day's C400 to C490 of this printer for a CFOP.
    QString SpedPadrao(const QString& CFOP, const QDate& Dia) const
    {
        const QString d = Dia.toString(u"ddMMyyyy");
        return QStringLiteral("|0000|017|0|\r\n"
                              "|C400|2D|MP-4000 TH FI|%1|001|\r\n"
                              "|C405|%2|1|15|120|1500,00|300,50|\r\n"
                              "|C410|1,95|9,02|\r\n"
                              "|C420|T17,00|300,50|1||\r\n"
                              "|C425|100|2,000|FD|11,00|0,07|0,33|\r\n"
                              "|C460|2D|00|118|%2|17,00|0,11|0,51|00000000000|CONSUMIDOR|\r\n"
                              "|C470|100|2,000||FD|11,00|000|%3|17,00|0,07|0,33|\r\n"
                              "|C490|000|%3|17,00|300,50|300,50|51,08||\r\n"
                              "|9999|10|\r\n")
            .arg(Serie, d, CFOP);
    }
    // The first day of a month of a printer in the fixed-width records: one 60M, two 60A, one 60D, one 60I, one
    // 60R and one 75.
    static QString SintegraPadrao(const QString& Serie, const QDate& Mes)
    {
        const QString d = Mes.toString(u"yyyyMMdd");
        const QString serie = Serie.leftJustified(20, u' ', true);
        QStringList l;
        l << QStringLiteral("10").leftJustified(126, u' ');
        l << QStringLiteral("60M") + d + serie + QStringLiteral("001") + QStringLiteral("2D000100000120000001000") +
                 QStringLiteral("0000000000030050") + QStringLiteral("0000000000150000");
        l << QStringLiteral("60A") + d + serie + QStringLiteral("1700") + QStringLiteral("000000030050");
        l << QStringLiteral("60A") + d + serie + QStringLiteral("CANC") + QStringLiteral("000000001000");
        l << QStringLiteral("60D") + d + serie + QStringLiteral("100           ") +
                 QStringLiteral("0000000002000") + QStringLiteral("0000000000002200") +
                 QStringLiteral("0000000000002200") + QStringLiteral("1700") + QStringLiteral("0000000000000");
        l << QStringLiteral("60I") + d + serie + QStringLiteral("2D000118001100           ") +
                 QStringLiteral("0000000002000") + QStringLiteral("0000000001100") + QStringLiteral("000000001009") +
                 QStringLiteral("0700") + QStringLiteral("000000000000");
        l << QStringLiteral("60R%1%2").arg(Mes.toString(u"MMyyyy"), QStringLiteral("100           ")) +
                 QStringLiteral("0000000002000") + QStringLiteral("0000000000002200") +
                 QStringLiteral("0000000000002200") + QStringLiteral("1700");
        l << QStringLiteral("75%1%2").arg(d, Mes.addMonths(1).addDays(-1).toString(u"yyyyMMdd")) +
                 QStringLiteral("100           ") + QStringLiteral("10063021") +
                 QStringLiteral("ARROZ").leftJustified(53, u' ') + QStringLiteral("FD    ") + QStringLiteral("00000") +
                 QStringLiteral("1700") + QStringLiteral("00000") + QStringLiteral("0000000000000");
        return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    }

private:
    int chamar(const QString& nome, const QStringList& argumentos)
    {
        Chamadas << nome + u'(' + argumentos.join(u'|') + u')';
        return Retornos.value(nome, 1);
    }
    static void escrever(const QString& arquivo, const QString& texto)
    {
        QFile f(arquivo);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(texto.toLatin1());
    }
};

} // namespace tavoren::test
