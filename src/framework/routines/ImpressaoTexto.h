#pragma once
// Text for a matrix printer (its escape codes included): kept in a spool file, then sent to a printer port that the
// settings list - a registered printer's port (impressora.impr_porta), a printing service's printer (esi.esiimp) or
// a print queue of the machine - and that the program's port rule takes (ResolverPorta, PortaDispositivo.h): a
// character device receives the bytes themselves, a queue gets them raw by "lp -d <queue> -o raw <file>" (an
// argument vector, never a command interpreter). Any other port, a plain file's path included, is refused naming
// it before anything is written, so no row can make a print overwrite a file. User-interface thread.

#include "platform/PortaDispositivo.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QPageSize;

namespace tavoren {

// The paper a page printer's setting names (QPageSize's names, any case: "A4", "Letter"); A4 when none is.
QPageSize PapelPeloNome(const QString& Nome);

// A printer a text print may go to: the name shown and its port.
struct TImpressoraTexto {
    QString Nome;
    QString Porta;
};

// The registered printers (impressora), every column, by name: the list the settings edit and the choice shows.
QString SQLImpressorasCadastradas();
// The printers the printer choice dialog lists: the registered ones (impressora, by name) first, then the
// machine's print queues, each with its queue as its port.
QList<TImpressoraTexto> ImpressorasTexto();
// The ports a text print may go to: those of ImpressorasTexto and the printing services' printers, each once.
QStringList PortasImpressaoTexto();
// The machine's print queues; by default the system's printers as Qt lists them (CUPS). Tests set their own;
// an empty function restores the default.
void DefinirFilasImpressao(std::function<QStringList()> Fonte);

// Only a port the settings list (PortasImpressaoTexto), and only when the port rule takes it: the device or queue it
// names; EPortaRecusada naming it otherwise. Checked before anything is written (the label printers' runs too).
TPortaResolvida VerificarPortaImpressao(const QString& Porta);

// The spool file of a print to `Porta`: <app data>/spool/<port with only letters, digits, '_' and '-'>-<time>.prn.
QString ArquivoSpoolImpressao(const QString& Porta);

// Checks the port (EPortaRecusada naming it, nothing written), writes the spool file and sends it to the port; the
// spool file's path. A port that cannot be written, or a queue that refuses the job, throws std::runtime_error
// naming it.
QString ImprimirTextoPorta(const QString& Porta, const QByteArray& Texto);

// A print to the port the printer dialog gave, `Copias` times: "<Arquivo>" writes `ArquivoDesktop` on the user's
// desktop (written anew each copy) and opens it in the text editor - `AntesDoEditor` runs once, the file written,
// before the editor first opens -; any other port goes through ImprimirTextoPorta. Either way the clerk is told
// where it went (AvisosSaida.h); a machine without a desktop folder is refused, nothing written.
void ImprimirTextoEscolhido(const QString& Porta, const QByteArray& Texto, const QString& ArquivoDesktop,
                            int Copias = 1, const std::function<void()>& AntesDoEditor = {});

// The port the printer dialog gives for a file on the desktop.
inline constexpr const char* kPortaArquivo = "<Arquivo>";

// Program text as a matrix printer's bytes, Windows-1252: ASCII and control bytes as they are, the letters of the
// code page as its bytes, any other character '?'.
QByteArray TextoWindows1252(const QString& Texto);
// The same, appended to `Saida` (a file written line by line reuses one buffer).
void AcrescentarWindows1252(QByteArray& Saida, QStringView Texto);
// The other way: a byte undefined in the code page reads as its Latin-1 character.
QString TextoDeWindows1252(const QByteArray& Bytes);

// One run of a text print: what the layouts write, in Windows-1252 with CR LF after each line, to the port the
// printer dialog gave ("<Arquivo>": the file `ArquivoDesktop` on the user's desktop). The port is checked when the
// run opens (EPortaRecusada, nothing written); the printer's set-up bytes go once a run, before the first
// document, and never into the desktop file; with a page length, a line that would pass the page starts a new one
// after a form feed. Fechar sends the run `Copias` times (the file written anew each copy, then opened in the text
// editor). A run left open - a layout threw - is closed by the destructor with what was written (the documents
// printed so far reach the printer, the file is opened), so an error never leaves a channel half open; the error
// itself goes on to the caller. User-interface thread.
class TImpressaoTexto {
public:
    TImpressaoTexto(const QString& Porta, const QString& ArquivoDesktop, int Copias = 1);
    ~TImpressaoTexto();
    TImpressaoTexto(const TImpressaoTexto&) = delete;
    TImpressaoTexto& operator=(const TImpressaoTexto&) = delete;

    const QString& Porta() const { return m_porta; }
    // The run writes the desktop file.
    bool Arquivo() const { return m_arquivo; }

    // The printer's set-up bytes: the first call of the run writes them (not into the desktop file unless
    // `TambemArquivo`); later calls write nothing.
    void Preparar(const QByteArray& Sequencia, bool TambemArquivo = false);
    bool Preparada() const { return m_preparada; }
    // Lines of `Linhas` a page (0: the run does not count pages).
    void DefinirPagina(int Linhas) { m_linhasPagina = Linhas; }
    // A line and its CR LF; control characters in it (ESC, SO ...) pass as they are.
    void Linha(const QString& Texto);
    // A blank line.
    void Linha() { Linha(QString()); }
    // Bytes as they are, no line ended (codes between lines, a line already encoded).
    void Bytes(const QByteArray& Dados);
    // A form feed: the document ends, the next starts on a new page (the line count back to 0).
    void SaltarPagina();
    int LinhasNaPagina() const { return m_linhas; }

    // What the run has written so far.
    const QByteArray& Texto() const { return m_texto; }
    // Sends the run (once; later calls do nothing). Throws what ImprimirTextoEscolhido throws. `AntesDoEditor`: what
    // a desktop file's run does once the file is written, before the editor opens (not called for a port).
    void Fechar(const std::function<void()>& AntesDoEditor = {});

private:
    QString m_porta, m_arquivoDesktop;
    int m_copias;
    bool m_arquivo;
    bool m_preparada = false, m_fechada = false;
    int m_linhasPagina = 0, m_linhas = 0;
    QByteArray m_texto;
};

} // namespace tavoren
