#pragma once
// The program's folder: where the files that live "beside the program" are (conf.ini, the start-up marker, the
// report projects, the INI files of single screens). TAVOREN_HOME when set, else the executable's folder.

#include <QString>

namespace tavoren {

QString PastaPrograma();
// The path of a file in the program's folder.
QString ArquivoPastaPrograma(const QString& nome);

// The user's data folder of the program (the logs, the spool, the backups of devices), made when missing.
QString PastaDados();
// The path of a file in the data folder.
QString ArquivoPastaDados(const QString& nome);

} // namespace tavoren
