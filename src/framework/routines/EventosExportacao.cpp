/*
 * Exports the records of a data set to a semicolon-separated text file or to an xlsx workbook.
 * Both kinds walk the records through PercorrerRegistros, which also handles the pending edit, the
 * controls, the position and the progress bar, and both take field texts from
 * ConverterCampoTextoExportacao. TArquivoTexto and TPlanilha write under a temporary name and
 * replace the destination only in their last step, Concluir or Fechar, so an export that stops
 * halfway leaves an existing file as it was. File failures are raised as EInOutError through
 * FalhaArquivo. The only state kept between calls is the spreadsheet opener.
 */
#include "EventosExportacao.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormAguarde.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tavoren {

namespace {

// When set, it is called in place of the desktop's own opening of the finished workbook.
TAbridorPlanilha g_abridorPlanilha;

// These texts stand for null values, so a null number, date or time still fills its column.
const QString kVazioReal = QStringLiteral("0,00");
const QString kVazioData = QStringLiteral("01/01/1500");
const QString kVazioHora = QStringLiteral("00:00:00");
const QString kVazioDataHora = QStringLiteral("01/01/1500 00:00");

// Names come as ObterPastaDesktop() + "\Name": the backslash is the folder separator there.
QString CaminhoArquivo(const QString& nome)
{
    QString caminho = nome;
    // On Linux a backslash is an ordinary character in a file name: without this, /tmp\a.csv would
    // be a file called "tmp\a.csv" in the root folder instead of a.csv in /tmp.
    caminho.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return caminho;
}

[[noreturn]] void FalhaArquivo(const QString& caminho, const QString& motivo)
{
    // Both values go in with one arg() call, so a "%2" inside the path is not taken for a
    // placeholder.
    throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(caminho, motivo).toStdString());
}

void ExigirPasta(const QString& caminho)
{
    // absolutePath resolves a relative name against the current directory, so a bare file name is
    // checked against that folder.
    const QFileInfo pasta(QFileInfo(caminho).absolutePath());
    if (!pasta.isDir())
        FalhaArquivo(caminho, QStringLiteral("a pasta não existe"));
}

void MostrarConclusao(const QString& caminho)
{
    MostrarMensagem(QStringLiteral("Exportação Concluída!\r\nArquivo gerado: ") + caminho, tmInformacao);
}

// The wait window with a progress bar while a long export runs. A wait window the caller already opened is
// borrowed and left open.
class TProgressoExportacao {
public:
    explicit TProgressoExportacao(int total)
    {
        // Below the threshold m_ativo stays false, and both Avancar and the destructor do nothing.
        if (total < RegistrosProgressoExportacao)
            return;
        // Asked before MostrarAguarde, because afterwards a window exists in both cases and its
        // owner could not be told.
        m_proprio = FormAguarde() == nullptr;
        MostrarAguarde(2);
        m_form = FormAguarde();
        m_form->Animate1->setRange(0, total);
        m_form->Animate1->setValue(0);
        m_ativo = true;
    }
    ~TProgressoExportacao()
    {
        if (!m_ativo)
            return;
        // A borrowed window goes back to the moving busy bar, which is what the range 0 to 0 means
        // in Qt. It is touched only if it is still the current one, as m_form could otherwise
        // point to a closed window.
        if (m_proprio)
            FecharAguarde();
        else if (FormAguarde() == m_form)
            m_form->Animate1->setRange(0, 0);
    }
    TProgressoExportacao(const TProgressoExportacao&) = delete;
    TProgressoExportacao& operator=(const TProgressoExportacao&) = delete;

    void Avancar(int feitos)
    {
        // The bar moves once every 256 records, so that repainting does not slow the export: with
        // 1000 records it moves at 256, 512 and 768.
        if (!m_ativo || (feitos & 255) != 0 || FormAguarde() != m_form)
            return;
        m_form->Animate1->setValue(feitos);
        // Lets the window repaint while clicks and keys stay queued, so the user cannot act on the
        // data set in the middle of the walk.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    TFormAguarde* m_form = nullptr;
    bool m_ativo = false;
    bool m_proprio = false;
};

// Walks the records from the first to the last with the controls disabled, then goes back to the record that was
// current. A pending edit is posted first.
template <class Registro>
void PercorrerRegistros(TDataSet& ds, Registro&& registro)
{
    // Posted before the controls are disabled: if Post throws, nothing has to be undone.
    if (ds.IsEditing())
        ds.Post();
    // Runs on the normal end and on an exception alike. The position is restored before the
    // controls are enabled, so they do not follow the walk. The catch is needed because an
    // exception leaving a destructor ends the program.
    struct Restaurar {
        TDataSet& ds;
        TBookmark marca;
        ~Restaurar()
        {
            try {
                if (marca.valid() && ds.BookmarkValid(marca))
                    ds.GotoBookmark(marca);
            } catch (...) {
                // the position is a courtesy: the export itself is what matters
            }
            ds.EnableControls();
        }
    };
    const TBookmark marca = ds.GetBookmark();
    ds.DisableControls();
    Restaurar restaurar{ds, marca};
    TProgressoExportacao progresso(ds.RecordCount());
    int feitos = 0;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        registro();
        progresso.Avancar(++feitos);
    }
}

// A value holding a semicolon, quote or line break is put in quotes, with its own quotes doubled:
// a;"b" is written as "a;""b""" and then the closing semicolon. Other values go as they are.
void AcrescentarValorTexto(QString& linha, const QString& valor)
{
    bool aspas = false;
    for (const QChar c : valor)
        if (c == u';' || c == u'"' || c == u'\r' || c == u'\n') {
            aspas = true;
            break;
        }
    if (aspas) {
        linha += QLatin1Char('"');
        for (const QChar c : valor) {
            if (c == u'"')
                linha += QLatin1Char('"');
            linha += c;
        }
        linha += QLatin1Char('"');
    } else {
        linha += valor;
    }
    linha += QLatin1Char(';');
}

// A text export file: UTF-8, CR LF, every value followed by ';'; written whole in one step on Concluir.
class TArquivoTexto {
public:
    explicit TArquivoTexto(const QString& nome)
        : m_caminho(CaminhoArquivo(nome)), m_arquivo(m_caminho)
    {
        // Checked before open(), so a missing folder gets its own message. QSaveFile then writes
        // to a temporary file and drops it if commit() is not reached.
        ExigirPasta(m_caminho);
        if (!m_arquivo.open(QIODevice::WriteOnly))
            FalhaArquivo(m_caminho, m_arquivo.errorString());
    }

    void Rotulos(const TDataSet& ds)
    {
        // Rotulos and Valores go through the same fields in the same order, which keeps labels and
        // values in line.
        for (int i = 0; i < ds.FieldCount(); ++i)
            AcrescentarValorTexto(m_linha, ds.Fields(i).DisplayLabel());
        FimLinha();
    }
    void Valores(const TDataSet& ds)
    {
        for (int i = 0; i < ds.FieldCount(); ++i)
            AcrescentarValorTexto(m_linha, ConverterCampoTextoExportacao(ds.Fields(i)));
        FimLinha();
    }
    // Returns the path written.
    QString Concluir()
    {
        // Writes what is left in the block, then commit() puts the file in place. Without this
        // call the destination is not changed.
        if (m_arquivo.write(m_bloco) != m_bloco.size() || !m_arquivo.commit())
            FalhaArquivo(m_caminho, m_arquivo.errorString());
        return m_caminho;
    }

private:
    void FimLinha()
    {
        m_linha += QLatin1String("\r\n");
        m_bloco += m_linha.toUtf8();
        m_linha.clear();
        // Lines gather in memory and go out once they reach 65536 bytes; the remainder waits for
        // Concluir.
        if (m_bloco.size() >= 1 << 16) {
            if (m_arquivo.write(m_bloco) != m_bloco.size())
                FalhaArquivo(m_caminho, m_arquivo.errorString());
            m_bloco.clear();
        }
    }

    // Must stay declared before m_arquivo, which is constructed from it.
    QString m_caminho;
    QSaveFile m_arquivo;
    QString m_linha;
    QByteArray m_bloco;
};

// ---- spreadsheet

constexpr qsizetype kMaxTextoCelula = 32767;          // characters a cell holds
constexpr double kMaiorInteiroExato = 9007199254740992.0; // 2^53: integers a cell holds exactly

// A workbook in the making. Cells must be written row by row from the top, then Fechar called
// once; an object destroyed without Fechar throws its temporary file away.
class TPlanilha {
public:
    // The temporary name is the destination plus ".~" and 16 random hexadecimal digits. It lies in
    // the same folder so that the final rename stays within one file system, and the random part
    // keeps simultaneous exports apart.
    explicit TPlanilha(const QString& destino)
        : m_destino(destino),
          m_temporario(destino + QStringLiteral(".~%1").arg(QRandomGenerator::global()->generate64(), 16, 16,
                                                             QLatin1Char('0'))),
          m_pastaTemporaria(QFile::encodeName(QDir::tempPath()))
    {
        lxw_workbook_options opcoes{};
        // In this mode a finished row cannot be revisited, hence the ascending row order in
        // ExportarDataSetPlanilha.
        opcoes.constant_memory = LXW_TRUE; // rows go to disk as they are written: any size fits in little memory
        opcoes.tmpdir = m_pastaTemporaria.data();
        opcoes.use_zip64 = LXW_TRUE;
        const QByteArray nome = QFile::encodeName(m_temporario);
        m_livro = workbook_new_opt(nome.constData(), &opcoes);
        if (!m_livro)
            FalhaArquivo(m_destino, QStringLiteral("sem memória"));
        m_folha = workbook_add_worksheet(m_livro, "Teste");
        if (!m_folha)
            FalhaArquivo(m_destino, QStringLiteral("não foi possível criar a planilha"));
        m_real = Formato("#,##0.00");
        m_data = Formato("dd/mm/yyyy");
        m_hora = Formato("hh:mm:ss");
        m_dataHora = Formato("dd/mm/yyyy hh:mm:ss");
    }
    ~TPlanilha()
    {
        // Still set only when Fechar was not reached. workbook_close is the call that frees the
        // library's memory, but it also writes the file, so the file is removed after it.
        if (m_livro) {
            workbook_close(m_livro);
            QFile::remove(m_temporario);
        }
    }
    TPlanilha(const TPlanilha&) = delete;
    TPlanilha& operator=(const TPlanilha&) = delete;

    void Texto(lxw_row_t linha, lxw_col_t coluna, QString texto)
    {
        if (texto.isEmpty())
            return;
        // The library refuses longer strings, which would stop the whole export. If the last
        // character kept, at index 32766, is the first half of a surrogate pair, the cut falls one
        // earlier so the pair is not split.
        if (texto.size() > kMaxTextoCelula)
            texto.truncate(texto.at(kMaxTextoCelula - 1).isHighSurrogate() ? kMaxTextoCelula - 1 : kMaxTextoCelula);
        const QByteArray utf8 = texto.toUtf8();
        Verificar(worksheet_write_string(m_folha, linha, coluna, utf8.constData(), nullptr));
    }

    void Campo(lxw_row_t linha, lxw_col_t coluna, const TField& campo)
    {
        // A field with its own display handler goes as text whatever its type, so a number in it
        // does not become a numeric cell.
        if (campo.OnGetText) {
            Texto(linha, coluna, ConverterCampoTextoExportacao(campo));
            return;
        }
        const bool nulo = campo.IsNull();
        switch (campo.DataType()) {
        case TFieldType::ftSmallint:
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint: {
            // Null becomes 0. Values past 2^53 in either direction go as text, since a cell stores
            // numbers as doubles.
            const double v = nulo ? 0.0 : double(campo.AsLargeInt());
            if (v > kMaiorInteiroExato || v < -kMaiorInteiroExato)
                Texto(linha, coluna, ConverterCampoTextoExportacao(campo));
            else
                Verificar(worksheet_write_number(m_folha, linha, coluna, v, nullptr));
            return;
        }
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency:
            Verificar(worksheet_write_number(m_folha, linha, coluna, nulo ? 0.0 : campo.AsFloat(), m_real));
            return;
        case TFieldType::ftDate:
            // Null is passed on as an invalid date, which Data turns into the text for an empty
            // date.
            Data(linha, coluna, campo, nulo ? QDateTime() : campo.AsDateTime(), m_data);
            return;
        case TFieldType::ftDateTime:
            Data(linha, coluna, campo, nulo ? QDateTime() : campo.AsDateTime(), m_dataHora);
            return;
        case TFieldType::ftTime: {
            const QTime h = nulo ? QTime(0, 0) : campo.AsTime();
            // With a zero date the cell holds only the fraction of a day: 12:00:00 is stored as
            // 0.5. Milliseconds join the seconds, so 30 s and 250 ms give 30.25.
            lxw_datetime dt{0, 0, 0, h.hour(), h.minute(), h.second() + h.msec() / 1000.0};
            Verificar(worksheet_write_datetime(m_folha, linha, coluna, &dt, m_hora));
            return;
        }
        default:
            Texto(linha, coluna, ConverterCampoTextoExportacao(campo));
            return;
        }
    }

    void Fechar()
    {
        // Cleared before closing, because workbook_close frees the workbook even when it fails;
        // the destructor would otherwise close it a second time after the exception.
        lxw_workbook* livro = m_livro;
        m_livro = nullptr;
        const lxw_error erro = workbook_close(livro);
        if (erro != LXW_NO_ERROR) {
            QFile::remove(m_temporario);
            FalhaArquivo(m_destino, QString::fromUtf8(lxw_strerror(erro)));
        }
        // rename(2) replaces an existing file in one step: readers see the old workbook or the new one
        if (std::rename(QFile::encodeName(m_temporario).constData(), QFile::encodeName(m_destino).constData()) != 0) {
            // Read before QFile::remove, which may change errno.
            const QString motivo = QString::fromLocal8Bit(std::strerror(errno));
            QFile::remove(m_temporario);
            FalhaArquivo(m_destino, motivo);
        }
    }

private:
    lxw_format* Formato(const char* mascara)
    {
        lxw_format* f = workbook_add_format(m_livro);
        format_set_num_format(f, mascara);
        return f;
    }

    // A spreadsheet counts days from 1900: older dates (the empty 01/01/1500 among them) go as their text.
    void Data(lxw_row_t linha, lxw_col_t coluna, const TField& campo, const QDateTime& valor, lxw_format* formato)
    {
        if (!valor.isValid() || valor.date().year() < 1900) {
            Texto(linha, coluna, ConverterCampoTextoExportacao(campo));
            return;
        }
        const QDate d = valor.date();
        const QTime h = valor.time();
        lxw_datetime dt{d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second() + h.msec() / 1000.0};
        Verificar(worksheet_write_datetime(m_folha, linha, coluna, &dt, formato));
    }

    void Verificar(lxw_error erro)
    {
        // The exception unwinds through ~TPlanilha, which removes the temporary file.
        if (erro != LXW_NO_ERROR)
            FalhaArquivo(m_destino, QString::fromUtf8(lxw_strerror(erro)));
    }

    QString m_destino;
    QString m_temporario;
    QByteArray m_pastaTemporaria;
    lxw_workbook* m_livro = nullptr;
    lxw_worksheet* m_folha = nullptr;
    lxw_format* m_real = nullptr;
    lxw_format* m_data = nullptr;
    lxw_format* m_hora = nullptr;
    lxw_format* m_dataHora = nullptr;
};

} // namespace

// Gives a field's text for the text export and for cells that cannot hold its value. Null integers
// and booleans give 0, other null numbers 0,00, and null strings nothing. Types not listed give an
// empty text, so their column keeps its place.
QString ConverterCampoTextoExportacao(const TField& Campo)
{
    const bool nulo = Campo.IsNull();
    switch (Campo.DataType()) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
    case TFieldType::ftMemo:
    case TFieldType::ftBlob:
        return nulo ? QString() : Campo.Text();
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftBoolean:
        return nulo ? QStringLiteral("0") : Campo.Text();
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
        return nulo ? kVazioReal : FormatFloat(QStringLiteral("#0.00"), Campo.AsFloat());
    case TFieldType::ftDate:
        return nulo ? kVazioData : Campo.AsDate().toString(QStringLiteral("MM/dd/yyyy"));
    case TFieldType::ftTime:
        return nulo ? kVazioHora : Campo.AsTime().toString(QStringLiteral("hh:mm:ss"));
    case TFieldType::ftDateTime:
        return nulo ? kVazioDataHora : Campo.AsDateTime().toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
    default:
        return QString();
    }
}

void ExportarDataSetTexto(TDataSet& DataSet, const QString& NomeArquivo)
{
    // The message comes only after the file is complete; a failure throws before it.
    MostrarConclusao(GravarDataSetTexto(DataSet, NomeArquivo));
}

QString GravarDataSetTexto(TDataSet& DataSet, const QString& NomeArquivo)
{
    TArquivoTexto arquivo(NomeArquivo);
    // The file is already open here, so a bad path is reported with the edit still pending.
    if (DataSet.IsEditing())
        DataSet.Post();
    arquivo.Rotulos(DataSet);
    PercorrerRegistros(DataSet, [&] { arquivo.Valores(DataSet); });
    return arquivo.Concluir();
}

void ExportarConsultasTexto(TDataSet& Mestre, const QList<TQuery*>& Detalhes, const QString& NomeArquivo)
{
    TArquivoTexto arquivo(NomeArquivo);
    if (Mestre.IsEditing())
        Mestre.Post();
    // Each master record writes its labels, its values and then each detail with labels and rows.
    // Two master records with one detail of three rows each give 2 x (2 + 4) = 12 lines.
    PercorrerRegistros(Mestre, [&] {
        arquivo.Rotulos(Mestre);
        arquivo.Valores(Mestre);
        for (TQuery* detalhe : Detalhes) {
            // Parameters named after a field of the master take the master record's value, as a detail query
            // linked to its master does; the detail is opened again for each master record.
            bool ligado = false;
            for (int i = 0; i < detalhe->ParamCount(); ++i)
                if (const TField* campo = Mestre.FindField(detalhe->Params(i).Name)) {
                    detalhe->Params(i).Value = campo->Value();
                    ligado = true;
                }
            // A detail with no matching parameter is opened at most once, and its same rows are
            // repeated under each master record.
            if (ligado || !detalhe->Active()) {
                detalhe->Close();
                AbrirDataSet(*detalhe);
            }
            arquivo.Rotulos(*detalhe);
            for (detalhe->First(); !detalhe->Eof(); detalhe->Next())
                arquivo.Valores(*detalhe);
        }
    });
    arquivo.Concluir();
}

void ExportarDataSetPlanilha(TDataSet& DataSet, const QString& NomeArquivo)
{
    const QString caminho = CaminhoArquivo(NomeArquivo);
    ExigirPasta(caminho);
    if (DataSet.IsEditing())
        DataSet.Post();
    // The label row counts too: with 1048576 rows in a sheet, 1048575 records fit. The sum is done
    // in 64 bits so it cannot overflow, and before a file is created.
    if (qint64(DataSet.RecordCount()) + 1 > qint64(LXW_ROW_MAX))
        FalhaArquivo(caminho, QStringLiteral("a planilha comporta no máximo %1 linhas").arg(LXW_ROW_MAX));

    const int campos = DataSet.FieldCount();
    {
        TPlanilha planilha(caminho);
        for (int i = 0; i < campos; ++i)
            planilha.Texto(0, lxw_col_t(i), DataSet.Fields(i).DisplayLabel());
        // Row 0 holds the labels; the first record goes to row 1.
        lxw_row_t linha = 0;
        PercorrerRegistros(DataSet, [&] {
            ++linha;
            for (int i = 0; i < campos; ++i)
                planilha.Campo(linha, lxw_col_t(i), DataSet.Fields(i));
        });
        // Must come before the opener below, as the destination holds the new workbook only from
        // here on.
        planilha.Fechar();
    }
    if (g_abridorPlanilha)
        g_abridorPlanilha(caminho);
    else if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(caminho).absoluteFilePath()));
    MostrarConclusao(caminho);
}

QString ObterPastaDesktop()
{
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (pasta.isEmpty())
        return QString();
    // Callers append a separator and the name, so a trailing slash would be doubled. The size test
    // keeps the root folder "/" from becoming empty.
    while (pasta.size() > 1 && pasta.endsWith(QLatin1Char('/')))
        pasta.chop(1);
    // mkpath also succeeds when the folder already exists; an empty result means there is no
    // usable desktop folder.
    if (!QDir().mkpath(pasta))
        return QString();
    return pasta;
}

TAbridorPlanilha DefinirAbridorPlanilha(TAbridorPlanilha abridor)
{
    // The previous opener is handed back so that the caller can put it in place again later.
    TAbridorPlanilha anterior = std::move(g_abridorPlanilha);
    g_abridorPlanilha = std::move(abridor);
    return anterior;
}

} // namespace tavoren
