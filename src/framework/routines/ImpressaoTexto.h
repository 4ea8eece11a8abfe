#pragma once
// Text for a matrix printer (its escape codes included): kept in a spool file, then sent to the printer port the
// user chose. A port that is an absolute path (a device such as /dev/usb/lp0, or a file) receives the bytes
// themselves; any other name is a CUPS queue, sent raw by "lp -d <queue> -o raw <file>" (an argument vector, never
// a command interpreter). User-interface thread.

#include <QByteArray>
#include <QString>

namespace tavoren {

// The spool file of a print to `Porta`: <app data>/spool/<port with only letters, digits, '_' and '-'>-<time>.prn.
QString ArquivoSpoolImpressao(const QString& Porta);

// Writes the spool file and sends it to the port; the spool file's path. A file or port that cannot be written,
// or a queue that refuses the job, throws std::runtime_error naming it.
QString ImprimirTextoPorta(const QString& Porta, const QByteArray& Texto);

} // namespace tavoren
