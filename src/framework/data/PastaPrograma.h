#pragma once
// The program's folder: where the files that live "beside the program" are (conf.ini, the start-up marker, the
// report projects, the INI files of single screens). TAVOREN_HOME when set, else the executable's folder.

#include <QDate>
#include <QString>

namespace tavoren {

QString PastaPrograma();
// The path of a file in the program's folder.
QString ArquivoPastaPrograma(const QString& nome);

// The program's INI file: the program's file name with ".ini" in the program's folder ("tavoren.ini" when the
// program has no name). It holds the fiscal components' sections, the certificate password among them.
QString ArquivoIniPrograma();

// The user's data folder of the program (the logs, the spool, the backups of devices), made when missing.
QString PastaDados();
// The path of a file in the data folder.
QString ArquivoPastaDados(const QString& nome);

// The day's log of a folder of the data folder: "<data folder>/<pasta>/yyyy_MM_dd.log", the folder made when missing.
QString ArquivoLogDoDia(const QString& pasta, const QDate& dia = QDate::currentDate());
// Appends `texto` (ended by a line break) to the day's log, which only its owner may read or write: a transmission
// log names documents, parties and the authority's answers. '' when written, else why it was not.
QString AnexarLogDoDia(const QString& pasta, const QString& texto, const QDate& dia = QDate::currentDate());

} // namespace tavoren
