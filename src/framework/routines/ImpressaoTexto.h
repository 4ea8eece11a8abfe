#pragma once
// Text for a matrix printer (its escape codes included): kept in a spool file, then sent to a printer port that the
// settings list - a registered printer's port (impressora.impr_porta), a printing service's printer (esi.esiimp) or
// a print queue of the machine - and that the program's port rule takes (ResolverPorta, PortaDispositivo.h): a
// character device receives the bytes themselves, a queue gets them raw by "lp -d <queue> -o raw <file>" (an
// argument vector, never a command interpreter). Any other port, a plain file's path included, is refused naming
// it before anything is written, so no row can make a print overwrite a file. User-interface thread.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tavoren {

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

// The spool file of a print to `Porta`: <app data>/spool/<port with only letters, digits, '_' and '-'>-<time>.prn.
QString ArquivoSpoolImpressao(const QString& Porta);

// Checks the port (EPortaRecusada naming it, nothing written), writes the spool file and sends it to the port; the
// spool file's path. A port that cannot be written, or a queue that refuses the job, throws std::runtime_error
// naming it.
QString ImprimirTextoPorta(const QString& Porta, const QByteArray& Texto);

// A print to the port the printer dialog gave, `Copias` times: "<Arquivo>" writes `ArquivoDesktop` on the user's
// desktop (written anew each copy) and opens it in the text editor; any other port goes through ImprimirTextoPorta.
void ImprimirTextoEscolhido(const QString& Porta, const QByteArray& Texto, const QString& ArquivoDesktop,
                            int Copias = 1);

} // namespace tavoren
