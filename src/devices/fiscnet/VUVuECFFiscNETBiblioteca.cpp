// The FiscNET printers' memory files through the maker's library chosen by brand: "DLLG2_Gerador.dll" (DataRegis,
// Termoprinter), "Elgin.dll" (Elgin), "Leitura.dll" and "ATO17.dll" (the others). The library talks to the printer
// on the same port, so the driver lets it go for the call and takes it back, with its activity, on every path.

#include "VUVuECFFiscNET.h"

#include "devices/VUVuECF.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "framework/data/PastaPrograma.h"
#include "platform/BibliotecaATO17.h"
#include "platform/BibliotecaDLLG2.h"
#include "platform/BibliotecaElgin.h"
#include "platform/BibliotecaLeitura.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QFileInfo>

namespace tavoren {

namespace {

QString seis(int n) { return QString::number(n).rightJustified(6, u'0'); }

QString pastaDe(const QString& Arquivo) { return QFileInfo(Arquivo).absolutePath() + u'/'; }

EVUVuECFErro erro(const QString& Funcao, int Codigo, bool ComTexto)
{
    QString t = QStringLiteral("Erro ao executar ") + Funcao + QStringLiteral(".\r\nCod.: ") + QString::number(Codigo);
    if (ComTexto)
        t += QStringLiteral(" - ") + TVUVuECFFiscNET::DescricaoErroDLL(Codigo);
    return EVUVuECFErro(t);
}

EVUVuECFErro naoGerado(const QString& Funcao, const QString& Arquivo, const QString& Rotulo = QStringLiteral("Arquivo: "))
{
    return EVUVuECFErro(QStringLiteral("Erro na execução de ") + Funcao + QStringLiteral(".\r\n") + Rotulo + u'"' +
                        Arquivo + u'"' + QStringLiteral(" não gerado"));
}

template <typename B>
void conferir(const std::unique_ptr<B>& b, const char* Arquivo, const char* const* Rotinas, int N)
{
    for (int i = 0; i < N; ++i)
        if (!b || !b->Possui(QLatin1String(Rotinas[i])))
            throw EVUVuECFErro(QStringLiteral("Erro ao carregar a função:") + QLatin1String(Rotinas[i]) +
                               QStringLiteral(" de: ") + QLatin1String(Arquivo));
}

} // namespace

QString TVUVuECFFiscNET::DescricaoErroDLL(int Codigo)
{
    static const char* const textos[17] = {"Erro ao executar comando EmiteLeituraX.",
                                           "Erro ao executar comando EmiteLeituraMF.",
                                           "Erro ao executar comando EmiteLeituraFitaDetalhe.",
                                           "Comando Inexistente.",
                                           "Erro ao obter dados de impressão.",
                                           "Erro ao acessar o arquivo.",
                                           "Erro ao executar comando.Data inválida.",
                                           "Não existe redução executada na data informada.",
                                           "Modelo não permitido.",
                                           "Comando inválido.",
                                           "Biblioteca não foi encontrada.",
                                           "Sem Sinal de CTS.",
                                           "Nome do arquivo inválido",
                                           "Intervalo de data não permitido",
                                           "Caminho de origem não permitido.",
                                           "Caminho de destino não permitido.",
                                           "Erro Desconhecido."};
    return Codigo <= -1 && Codigo >= -17 ? QString::fromUtf8(textos[-Codigo - 1]) : QString();
}

bool TVUVuECFFiscNET::EhDLLG2() const
{
    return !Marca.isEmpty() && QStringLiteral("dataregis|termoprinter").contains(Marca);
}

// Never a bare name searched for along the library path: the libraries' folder, else the program's.
QString TVUVuECFFiscNET::caminhoDLL(const char* Arquivo) const
{
    const QString pasta = PastaDLL();
    return pasta + QLatin1String(Arquivo);
}

void TVUVuECFFiscNET::CarregaFuncoesDLL()
{
    if (EhDLLG2()) {
        if (!m_dllg2)
            m_dllg2 = CarregarBibliotecaDLLG2(caminhoDLL(kArquivoBibliotecaDLLG2));
        try {
            conferir(m_dllg2, kArquivoBibliotecaDLLG2, kRotinasBibliotecaDLLG2, 3);
        } catch (...) {
            m_dllg2.reset();
            throw;
        }
    }
    if (!EhElgin()) {
        if (!m_leitura)
            m_leitura = CarregarBibliotecaLeitura(caminhoDLL(kArquivoBibliotecaLeitura));
        if (!m_ato17)
            m_ato17 = CarregarBibliotecaATO17(caminhoDLL(kArquivoBibliotecaATO17));
        try {
            conferir(m_leitura, kArquivoBibliotecaLeitura, kRotinasBibliotecaLeitura, 1);
            conferir(m_ato17, kArquivoBibliotecaATO17, kRotinasBibliotecaATO17, 1);
        } catch (...) {
            m_leitura.reset();
            m_ato17.reset();
            throw;
        }
    } else {
        if (!m_elgin)
            m_elgin = CarregarBibliotecaElgin(caminhoDLL(kArquivoBibliotecaElgin));
        try {
            conferir(m_elgin, kArquivoBibliotecaElgin, kRotinasBibliotecaElgin, 6);
        } catch (...) {
            m_elgin.reset();
            throw;
        }
    }
}

void TVUVuECFFiscNET::AbrePortaElgin(const QString& Porta, const QString& Pasta)
{
    if (!EhElgin())
        return;
    int r = m_elgin->AbrePortaSerial();
    if (r == -4 || r == -5) {
        IniFile ini(AcharArquivoSemCaixa(PastaPrograma(), QStringLiteral("ELGIN.ini")));
        ini.setAutoSave(false);
        ini.writeString(QStringLiteral("Sistema"), QStringLiteral("Porta"), Porta);
        ini.writeString(QStringLiteral("Sistema"), QStringLiteral("Path"), Pasta);
        ini.writeString(QStringLiteral("Sistema"), QStringLiteral("PathRFD"), Pasta);
        ini.writeString(QStringLiteral("Sistema"), QStringLiteral("Gera_RFD_REDZ"), QStringLiteral("1"));
        if (!ini.save())
            throw EVUVuECFErro(QStringLiteral("Erro ao gravar ") + ini.fileName() + QStringLiteral(": ") +
                               ini.errorString());
        r = m_elgin->AbrePortaSerial();
    }
    if (r != 1)
        throw EVUVuECFErro(QStringLiteral("Erro: ") + QString::number(r) + QStringLiteral(" ao abrir a Porta com:") +
                           QStringLiteral("\r\n") + QStringLiteral("Elgin_AbrePortaSerial()"));
}

void TVUVuECFFiscNET::semPorta(const std::function<void()>& Trabalho)
{
    const bool ativo = Ativo();
    std::exception_ptr falha;
    Desativar();
    try {
        Trabalho();
    } catch (...) {
        falha = std::current_exception();
    }
    // The Elgin library keeps the port it opened until told: closed on every path, also after a failure.
    if (EhElgin() && m_elgin) {
        try {
            m_elgin->FechaPortaSerial();
        } catch (...) {
        }
    }
    if (ativo) {
        try {
            Ativar();
        } catch (...) {
            if (!falha)
                throw;
        }
    }
    if (falha)
        std::rethrow_exception(falha);
}

namespace {

QString usuario(TVUVuECFFiscNET& d)
{
    bool ok = false;
    const int u = d.GetUsuarioAtual().trimmed().toInt(&ok);
    return QString::number(ok ? u : 1);
}

} // namespace

void TVUVuECFFiscNET::EspelhoMFD_DLLPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                            const QString& NomeArquivo, const TVUVuECFTipoDocumentoSet& Documentos)
{
    if (!EhElgin()) {
        Dono().LeituraMFDSerialPorDataEmArquivo(DataInicial, DataFinal, NomeArquivo, Documentos);
        return;
    }
    CarregaFuncoesDLL();
    const QString di = DataInicial.toString(QStringLiteral("ddMMyy")), df = DataFinal.toString(QStringLiteral("ddMMyy"));
    const QString porta = Device()->Porta(), pasta = pastaDe(NomeArquivo), mfd = pasta + QStringLiteral(".mfd");
    semPorta([&] {
        AbrePortaElgin(porta, pasta);
        QFile::remove(mfd);
        int r = m_elgin->DownloadMFD(mfd, QStringLiteral("1"), di, df, QString());
        if (r != 1)
            throw erro(QStringLiteral("Elgin_DownloadMFD"), r, false);
        if (!QFileInfo::exists(mfd))
            throw naoGerado(QStringLiteral("Elgin_DownloadMFD"), mfd);
        r = m_elgin->FormatoDadosMFD(mfd, NomeArquivo, QStringLiteral("0"), QStringLiteral("1"), di, df, QString());
        if (r != 1)
            throw erro(QStringLiteral("Elgin_FormatoDadosMFD"), r, false);
        if (!QFileInfo::exists(NomeArquivo))
            throw naoGerado(QStringLiteral("Elgin_FormatoDadosMFD"), NomeArquivo);
        QFile::remove(mfd);
    });
}

void TVUVuECFFiscNET::EspelhoMFD_DLLPorCOO(int COOInicial, int COOFinal, const QString& NomeArquivo,
                                           const TVUVuECFTipoDocumentoSet& Documentos)
{
    if (!EhElgin()) {
        Dono().LeituraMFDSerialPorCOOEmArquivo(COOInicial, COOFinal, NomeArquivo, Documentos);
        return;
    }
    CarregaFuncoesDLL();
    const QString ci = seis(COOInicial), cf = seis(COOFinal), u = usuario(*this);
    const QString porta = Device()->Porta(), pasta = pastaDe(NomeArquivo), mfd = pasta + QStringLiteral(".mfd");
    semPorta([&] {
        AbrePortaElgin(porta, pasta);
        QFile::remove(mfd);
        int r = m_elgin->DownloadMFD(mfd, QStringLiteral("2"), ci, cf, u);
        if (r != 1)
            throw erro(QStringLiteral("Elgin_DownloadMFD"), r, false);
        if (!QFileInfo::exists(mfd))
            throw naoGerado(QStringLiteral("Elgin_DownloadMFD"), mfd);
        r = m_elgin->FormatoDadosMFD(mfd, NomeArquivo, QStringLiteral("0"), QStringLiteral("2"), ci, cf, u);
        if (r != 1)
            throw erro(QStringLiteral("Elgin_FormatoDadosMFD"), r, false);
        if (!QFileInfo::exists(NomeArquivo))
            throw naoGerado(QStringLiteral("Elgin_FormatoDadosMFD"), NomeArquivo);
        QFile::remove(mfd);
    });
}

namespace {

QString tipoArquivo(TVUVuECFFinalizaArqMFD f, bool PorData)
{
    if (f == finMF)
        return QStringLiteral("MF");
    if (f == finTDM || (PorData && f == finCAT52))
        return QStringLiteral("TDM");
    return QStringLiteral("MFD");
}

} // namespace

void TVUVuECFFiscNET::ArquivoMFD_DLLPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                            const QString& NomeArquivo, const TVUVuECFTipoDocumentoSet&,
                                            TVUVuECFFinalizaArqMFD Finalidade)
{
    const QString serie = GetNumSerie(), modelo = GetSubModeloECF(), porta = Device()->Porta();
    CarregaFuncoesDLL();
    const QString tipo = tipoArquivo(Finalidade, true);
    QString destino = NomeArquivo;
    if (Finalidade == finCAT52 && QFileInfo(NomeArquivo).fileName().trimmed().isEmpty())
        destino = NomeArquivo + TVUVuECF::NomeArqCAT52(PrefixoArquivoCAT52, serie, DataInicial.date());
    const QString pasta = pastaDe(NomeArquivo.endsWith(u'/') ? NomeArquivo + u'x' : NomeArquivo);
    semPorta([&] {
        if (EhDLLG2()) {
            const QString di = DataInicial.toString(QStringLiteral("dd/MM/yyyy"));
            const QString df = DataFinal.toString(QStringLiteral("dd/MM/yyyy"));
            const int r = Finalidade == finMF ? m_dllg2->GeraAtoCotepe1704PeriodoMF(porta, modelo, destino, di, df)
                                              : m_dllg2->GeraAtoCotepe1704PeriodoMFD(porta, modelo, destino, di, df);
            if (r != 0)
                throw erro(QStringLiteral("Gera_AtoCotepe1704_Periodo_MFD"), r, true);
            if (!QFileInfo::exists(destino))
                throw naoGerado(QStringLiteral("Gera_AtoCotepe1704_Periodo_MFD"), destino);
            return;
        }
        const QString di = DataInicial.toString(QStringLiteral("yyyyMMdd"));
        const QString df = DataFinal.toString(QStringLiteral("yyyyMMdd"));
        if (EhElgin()) {
            AbrePortaElgin(porta, pasta);
            const QString bin = pasta + QStringLiteral("Memoria.tdm");
            int r = m_elgin->LeMemoriasBinario(bin, serie, 1);
            if (r != 1)
                throw erro(QStringLiteral("Elgin_LeMemoriasBinario"), r, false);
            if (!QFileInfo::exists(bin))
                throw EVUVuECFErro(QStringLiteral("Erro na execução de Elgin_LeMemoriasBinario.\r\nArquivo binário não gerado!"));
            r = m_elgin->GeraArquivoATO17Binario(bin, NomeArquivo, di, df, 'D', usuario(*this), tipo);
            if (r != 1)
                throw erro(QStringLiteral("Elgin_GeraArquivoATO17Binario"), r, false);
            return;
        }
        const QString bin = pasta + QStringLiteral("VUVu.TDM");
        QFile::remove(NomeArquivo);
        int r = m_leitura->DLLReadLeMemorias(porta, bin, serie, '1');
        if (r != 0)
            throw erro(QStringLiteral("DLLReadLeMemorias"), r, true);
        r = m_ato17->DLLATO17GeraArquivo(bin, NomeArquivo, di, df, 'M', QStringLiteral("1"), tipo);
        if (r != 0)
            throw erro(QStringLiteral("DLLATO17GeraArquivo"), r, true);
    });
}

void TVUVuECFFiscNET::ArquivoMFD_DLLPorCOO(int COOInicial, int COOFinal, const QString& NomeArquivo,
                                           const TVUVuECFTipoDocumentoSet&, TVUVuECFFinalizaArqMFD Finalidade,
                                           TVUVuECFTipoContador)
{
    const QString serie = GetNumSerie(), modelo = GetSubModeloECF(), porta = Device()->Porta();
    const QString u = usuario(*this);
    CarregaFuncoesDLL();
    const QString tipo = tipoArquivo(Finalidade, false);
    const QString ci = seis(COOInicial), cf = seis(COOFinal), pasta = pastaDe(NomeArquivo);
    semPorta([&] {
        if (EhDLLG2()) {
            const int r = m_dllg2->GeraPAF(porta, modelo, NomeArquivo, ci, cf);
            if (r != 0)
                throw erro(QStringLiteral("Gera_PAF"), r, true);
            if (!QFileInfo::exists(NomeArquivo))
                throw naoGerado(QStringLiteral("Gera_PAF"), NomeArquivo, QStringLiteral(": "));
            return;
        }
        if (EhElgin()) {
            AbrePortaElgin(porta, pasta);
            const QString bin = pasta + QStringLiteral("Memoria.tdm");
            int r = m_elgin->LeMemoriasBinario(bin, serie, 1);
            if (r != 1)
                throw erro(QStringLiteral("Elgin_LeMemoriasBinario"), r, false);
            if (!QFileInfo::exists(bin))
                throw EVUVuECFErro(QStringLiteral("Erro na execução de Elgin_LeMemoriasBinario.\r\nArquivo binário não gerado!"));
            r = m_elgin->GeraArquivoATO17Binario(bin, NomeArquivo, ci, cf, 'C', u, tipo);
            if (r != 1)
                throw erro(QStringLiteral("Elgin_GeraArquivoATO17Binario"), r, false);
            return;
        }
        const QString bin = pasta + QStringLiteral("VUVu.TDM");
        QFile::remove(NomeArquivo);
        int r = m_leitura->DLLReadLeMemorias(porta, bin, serie, '1');
        if (r != 0)
            throw erro(QStringLiteral("DLLReadLeMemorias"), r, true);
        r = m_ato17->DLLATO17GeraArquivo(bin, NomeArquivo, ci, cf, 'C', QStringLiteral("1"), tipo);
        if (r != 0)
            throw erro(QStringLiteral("DLLATO17GeraArquivo"), r, true);
    });
}

namespace {

// The image goes where it was asked for unless that is the temporary file itself.
void copiaImagem(const QString& Temporario, const QString& Arquivo)
{
    if (QFileInfo(Temporario).absoluteFilePath().compare(QFileInfo(Arquivo).absoluteFilePath(), Qt::CaseInsensitive) ==
            0 ||
        !QFileInfo::exists(Temporario))
        return;
    QFile::remove(Arquivo);
    QFile::copy(Temporario, Arquivo);
}

} // namespace

void TVUVuECFFiscNET::ArquivoMF_Binario_DLL(const QString& NomeArquivo)
{
    const QString tmp = pastaDe(NomeArquivo) + QStringLiteral("VUVuMF.MF");
    QFile::remove(tmp);
    QFile::remove(NomeArquivo);
    const QString serie = GetNumSerie(), modelo = GetSubModeloECF(), porta = Device()->Porta();
    CarregaFuncoesDLL();
    try {
        semPorta([&] {
            if (EhDLLG2()) {
                const int r = m_dllg2->GeraPAF(porta, modelo, tmp, QStringLiteral("000001"), QStringLiteral("999999"));
                if (r != 0)
                    throw erro(QStringLiteral("Gera_PAF"), r, true);
                if (!QFileInfo::exists(tmp))
                    throw naoGerado(QStringLiteral("Gera_PAF"), tmp, QStringLiteral(": "));
            } else if (EhElgin()) {
                AbrePortaElgin(porta, pastaDe(NomeArquivo));
                const int r = m_elgin->LeMemoriasBinario(tmp, serie, 1);
                if (r != 1)
                    throw erro(QStringLiteral("Elgin_LeMemoriasBinario"), r, false);
                if (!QFileInfo::exists(tmp))
                    throw EVUVuECFErro(QStringLiteral("Erro na execução de Elgin_LeMemoriasBinario.\r\nArquivo binário não gerado!"));
            } else {
                const int r = m_leitura->DLLReadLeMemorias(porta, tmp, serie, '1');
                if (r != 0)
                    throw erro(QStringLiteral("DLLReadLeMemorias"), r, true);
            }
        });
    } catch (...) {
        copiaImagem(tmp, NomeArquivo);
        throw;
    }
    copiaImagem(tmp, NomeArquivo);
}

void TVUVuECFFiscNET::ArquivoMFD_Binario_DLL(TVUVuECFTipoFaixa, const QString& NomeArquivo, const QString& Inicial,
                                             const QString& Final)
{
    const QString tmp = pastaDe(NomeArquivo) + QStringLiteral("VUVuMFD.MFD");
    QFile::remove(tmp);
    QFile::remove(NomeArquivo);
    const QString serie = GetNumSerie(), modelo = GetSubModeloECF(), porta = Device()->Porta();
    CarregaFuncoesDLL();
    try {
        semPorta([&] {
            if (EhDLLG2()) {
                const int r = m_dllg2->GeraPAF(porta, modelo, tmp, Inicial, Final);
                if (r != 0)
                    throw erro(QStringLiteral("Gera_PAF"), r, true);
                if (!QFileInfo::exists(tmp))
                    throw naoGerado(QStringLiteral("Gera_PAF"), tmp, QStringLiteral(": "));
            } else if (EhElgin()) {
                AbrePortaElgin(porta, pastaDe(NomeArquivo));
                const int r = m_elgin->LeMemoriasBinario(tmp, serie, 1);
                if (r != 1)
                    throw erro(QStringLiteral("Elgin_LeMemoriasBinario"), r, false);
                if (!QFileInfo::exists(tmp))
                    throw EVUVuECFErro(QStringLiteral("Erro na execução de Elgin_LeMemoriasBinario.\r\nArquivo binário não gerado!"));
            } else {
                const int r = m_leitura->DLLReadLeMemorias(porta, tmp, serie, '1');
                if (r != 0)
                    throw erro(QStringLiteral("DLLReadLeMemorias"), r, true);
            }
        });
    } catch (...) {
        copiaImagem(tmp, NomeArquivo);
        throw;
    }
    copiaImagem(tmp, NomeArquivo);
}

} // namespace tavoren
