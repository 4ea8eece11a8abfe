// The Epson printers' files of the fiscal and detail memories, written by the maker's library: on a serial line
// the driver hands the port to the library for the call and takes it back afterwards, whatever the call did; on
// the library's own port it stays open.

#include "VUVuECFEpson.h"

#include "platform/BibliotecaEpson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavoren {

namespace {

// The folder of a file with its trailing separator (the one the name uses).
QString pastaDe(const QString& Arquivo)
{
    // lastIndexOf gives -1 for a separator that is absent, so the larger index is the last one of
    // either kind: "C:\a/b.txt" gives "C:\a/". A bare file name gives an empty folder, and the
    // work files are then relative to the current directory.
    const qsizetype p = std::max(Arquivo.lastIndexOf(u'/'), Arquivo.lastIndexOf(u'\\'));
    return p < 0 ? QString() : Arquivo.left(p + 1);
}

// Paired with tipoArquivo in the arquivoTexto call: finSPED goes as 3 and 256, finSintegra as 3
// and 127, while finMF goes as 1 with file type 0. A purpose listed in neither function goes as 3
// and 0.
int tipoGeracao(TVUVuECFFinalizaArqMFD f)
{
    switch (f) {
    case finMF: return 1;
    case finMFD:
    case finNFP: return 2;
    case finNFPTDM: return 11;
    default: return 3;
    }
}

int tipoArquivo(TVUVuECFFinalizaArqMFD f)
{
    switch (f) {
    case finSintegra: return 127;
    case finSPED: return 256;
    default: return 0;
    }
}

// Only the driver's own work files ("VUVu_" and three letters, ".txt") of that folder.
void apagarTrabalho(const QString& Prefixo)
{
    const QFileInfo i(Prefixo);
    QDir pasta = i.dir();
    const QString nome = i.fileName() + QStringLiteral("_???.txt");
    for (const QFileInfo& f : pasta.entryInfoList({nome}, QDir::Files)) {
        // A leftover that cannot be deleted ends the operation, because arquivoTexto later takes
        // the presence of the work file as proof that this call generated it.
        if (!QFile::remove(f.absoluteFilePath()))
            throw EVUVuECFErro(QStringLiteral("Erro ao apagar: ") + f.filePath());
    }
}

} // namespace

// The library receives a path prefix, not the final name, and its output is looked for at that
// prefix plus Sufixo, then copied to NomeArquivo. TipoFaixa tells how Inicial and Final are read:
// 0 for dates, 1 for the four-digit counter, 2 for COO. Aspas only changes the quoting in the
// error message.
void TVUVuECFEpson::arquivoTexto(const QString& Inicial, const QString& Final, int TipoFaixa, int Mascara,
                                 int TipoGeracao, int TipoArquivo, const QString& NomeArquivo, const QString& Sufixo,
                                 bool Aspas)
{
    // The library and its routine are obtained first, so a failure here leaves the work files and
    // the port as they were.
    CarregaFuncoesDLL();
    IBibliotecaEpson& bib = Biblioteca("EPSON_Obter_Dados_MF_MFD");
    const QString prefixo = pastaDe(NomeArquivo) + QStringLiteral("VUVu");
    apagarTrabalho(prefixo);
    // Read before the port changes hands, so that FechaPortaDLL is told the state the driver had
    // on entry.
    const bool ativo = Ativo();
    try {
        // Opening is inside the try so that a failure halfway through it also reaches
        // FechaPortaDLL.
        AbrePortaDLL();
        GravaLog(QStringLiteral("   xEPSON_Obter_Dados_MF_MFD"));
        const int r = bib.ObterDadosMFMFD(Inicial, Final, TipoFaixa, Mascara, TipoGeracao, TipoArquivo,
                                          DobraBarras(prefixo));
        if (r != 0)
            throw EVUVuECFErro(QStringLiteral("Erro ao executar EPSON_Obter_Dados_MF_MFD.\r\nCod.: ") +
                               QString::number(r));
    } catch (...) {
        // A second failure while giving the port back is dropped, so the rethrow below still
        // carries the first error, which is the one that explains what went wrong.
        try {
            FechaPortaDLL(ativo);
        } catch (...) {
        }
        throw;
    }
    // Outside the try: on success an error in closing reaches the caller, and the port is not
    // closed twice.
    FechaPortaDLL(ativo);
    const QString gerado = prefixo + Sufixo;
    const QString aspas = Aspas ? QStringLiteral("\"") : QString();
    if (!QFile::exists(gerado))
        throw EVUVuECFErro(QStringLiteral("Erro na execução de EPSON_Obter_Dados_MF_MFD.\r\nArquivo: ") + aspas +
                           gerado + aspas + QStringLiteral(" não gerado"));
    // QFile::copy refuses to overwrite, hence the removal first. The previous destination is
    // touched only once the new file is known to exist.
    if ((QFile::exists(NomeArquivo) && !QFile::remove(NomeArquivo)) || !QFile::copy(gerado, NomeArquivo))
        throw EVUVuECFErro(QStringLiteral("Erro ao copiar: \r\n") + gerado + QStringLiteral("\r\n") +
                           QStringLiteral("para") + QStringLiteral("\r\n") + NomeArquivo);
}

void TVUVuECFEpson::EspelhoMFD_DLLPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                          const QString& NomeArquivo, const TVUVuECFTipoDocumentoSet& Documentos)
{
    // Only the day counts, the time is dropped: 5 March 2024 goes as "05032024".
    arquivoTexto(DataInicial.toString(QStringLiteral("ddMMyyyy")), DataFinal.toString(QStringLiteral("ddMMyyyy")), 0,
                 DocumentosParaEpson(Documentos), 0, 0, NomeArquivo, QStringLiteral("_ESP.txt"), false);
}

void TVUVuECFEpson::EspelhoMFD_DLLPorCOO(int COOInicial, int COOFinal, const QString& NomeArquivo,
                                         const TVUVuECFTipoDocumentoSet& Documentos)
{
    // Padded to six digits, so COO 123 goes as "000123"; a longer number is not cut.
    arquivoTexto(QStringLiteral("%1").arg(COOInicial, 6, 10, QLatin1Char('0')),
                 QStringLiteral("%1").arg(COOFinal, 6, 10, QLatin1Char('0')), 2, DocumentosParaEpson(Documentos), 0, 0,
                 NomeArquivo, QStringLiteral("_ESP.txt"), true);
}

void TVUVuECFEpson::ArquivoMFD_DLLPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                          const QString& NomeArquivo, const TVUVuECFTipoDocumentoSet&,
                                          TVUVuECFFinalizaArqMFD Finalidade)
{
    // The document set is ignored here: the mask goes as 0 and the purpose selects the output
    // instead.
    arquivoTexto(DataInicial.toString(QStringLiteral("ddMMyyyy")), DataFinal.toString(QStringLiteral("ddMMyyyy")), 0,
                 0, tipoGeracao(Finalidade), tipoArquivo(Finalidade), NomeArquivo, QStringLiteral("_CTP.txt"), false);
}

void TVUVuECFEpson::ArquivoMFD_DLLPorCOO(int ContInicial, int ContFinal, const QString& NomeArquivo,
                                         const TVUVuECFTipoDocumentoSet&, TVUVuECFFinalizaArqMFD Finalidade,
                                         TVUVuECFTipoContador TipoContador)
{
    // Refused before any file or port is touched. Other counters go as range kind 1 with four
    // digits, 45 as "0045".
    if (TipoContador == tpcCOO)
        throw EVUVuECFErro(QStringLiteral("Função não suportada pelo modelo de ECF utilizado"));
    arquivoTexto(QStringLiteral("%1").arg(ContInicial, 4, 10, QLatin1Char('0')),
                 QStringLiteral("%1").arg(ContFinal, 4, 10, QLatin1Char('0')), 1, 0, tipoGeracao(Finalidade),
                 tipoArquivo(Finalidade), NomeArquivo, QStringLiteral("_CTP.txt"), true);
}

// Unlike arquivoTexto, the library writes straight to NomeArquivo through `f`, which must return 0
// for success. Callers test afterwards that the file exists.
void TVUVuECFEpson::arquivoBinario(const char* Rotina, const QString& NomeArquivo,
                                   const std::function<int(IBibliotecaEpson&)>& f)
{
    CarregaFuncoesDLL();
    IBibliotecaEpson& bib = Biblioteca(Rotina);
    // Without this removal, an old file would satisfy the callers' existence test even if the
    // library wrote nothing.
    if (QFile::exists(NomeArquivo) && !QFile::remove(NomeArquivo))
        throw EVUVuECFErro(QStringLiteral("Erro ao apagar: ") + NomeArquivo);
    const bool ativo = Ativo();
    try {
        AbrePortaDLL();
        GravaLog(QStringLiteral("   x") + QLatin1String(Rotina));
        const int r = f(bib);
        if (r != 0)
            throw EVUVuECFErro(QStringLiteral("Erro ao executar ") + QLatin1String(Rotina) +
                               QStringLiteral(".\r\nCod.: ") + QString::number(r));
    } catch (...) {
        try {
            FechaPortaDLL(ativo);
        } catch (...) {
        }
        throw;
    }
    FechaPortaDLL(ativo);
}

void TVUVuECFEpson::ArquivoMF_Binario_DLL(const QString& NomeArquivo)
{
    // Capturing by reference is sound because arquivoBinario runs the function before it returns
    // and does not keep it.
    arquivoBinario("EPSON_Obter_Arquivo_Binario_MF", NomeArquivo,
                   [&](IBibliotecaEpson& b) { return b.ObterArquivoBinarioMF(DobraBarras(NomeArquivo)); });
    if (!QFile::exists(NomeArquivo))
        throw EVUVuECFErro(QStringLiteral("Erro na execução de EPSON_Obter_Arquivo_Binario_MF.\r\nArquivo: \"") +
                           NomeArquivo + QStringLiteral("\" não gerado"));
}

void TVUVuECFEpson::ArquivoMFD_Binario_DLL(TVUVuECFTipoFaixa Tipo, const QString& NomeArquivo, const QString& Inicial,
                                           const QString& Final)
{
    // The kinds as the component names them: by dates, by COO, anything else the whole memory.
    const QString mf = DobraBarras(pastaDe(NomeArquivo) + QStringLiteral("MF.bin"));
    if (Tipo == tfData || Tipo == tfCOO) {
        // The same range codes as in arquivoTexto. Inicial and Final are passed on unchanged, so
        // the caller must already have formatted them.
        const int faixa = Tipo == tfData ? 0 : 2;
        arquivoBinario("EPSON_Obter_Arquivos_Binarios", NomeArquivo, [&](IBibliotecaEpson& b) {
            return b.ObterArquivosBinarios(Inicial, Final, faixa, mf, DobraBarras(NomeArquivo));
        });
    } else {
        arquivoBinario("EPSON_Obter_Arquivo_Binario_MFD", NomeArquivo,
                       [&](IBibliotecaEpson& b) { return b.ObterArquivoBinarioMFD(DobraBarras(NomeArquivo)); });
    }
    if (!QFile::exists(NomeArquivo))
        throw EVUVuECFErro(QStringLiteral("Erro na execução de EPSON_Obter_Arquivo_Binario_MFD.\r\nArquivo: \"") +
                           NomeArquivo + QStringLiteral("\" não gerado"));
}

} // namespace tavoren
