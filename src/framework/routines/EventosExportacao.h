#pragma once
// Dataset exports: a ';'-separated text file and an .xlsx spreadsheet, and the user's desktop folder where the
// screens put them. The export dialog that offers both is TFormExportaArq (FormExportaArq.h).

#include "framework/data/EInOutError.h"

#include <QList>
#include <QString>

#include <functional>

namespace tavoren {

class TDataSet;
class TField;
class TQuery;

// A dataset of at least this many records is exported under the wait window with a progress bar.
inline constexpr int RegistrosProgressoExportacao = 1000;

// The text of a field of the active record in the export files:
//   texts (string, fixed char, memo, blob): the field's text; NULL ''
//   integers and booleans: the field's text; NULL "0"
//   float and currency: "#0.00" with the decimal comma; NULL "0,00"
//   date "MM/dd/yyyy", NULL "01/01/1500"; time "hh:mm:ss", NULL "00:00:00";
//   date-time "MM/dd/yyyy hh:mm:ss", NULL "01/01/1500 00:00"
//   any other type: ''
QString ConverterCampoTextoExportacao(const TField& Campo);

// Writes the dataset to a text file (replaced when it exists; lines end with CR LF): a line of every field's
// display label, then one line per record from the first to the last with every field's export text, each
// followed by ';'. A value holding ';', '"', CR or LF is written between double quotes with its quotes doubled, so
// it never breaks the columns. A pending edit is posted first; the current record is kept. Then shows
// "Exportação Concluída!" / "Arquivo gerado: " + file name (information). Text is UTF-8.
// A '\' in the file name is a folder separator (names are built as ObterPastaDesktop() + "\Name").
// File errors throw EInOutError before anything is shown; the file is then left as it was.
void ExportarDataSetTexto(TDataSet& DataSet, const QString& NomeArquivo);
// The same file without the completion message; returns the path written ('\' turned into '/').
QString GravarDataSetTexto(TDataSet& DataSet, const QString& NomeArquivo);

// For each record of `Mestre`, from the first: its label line and its value line, then for each detail query in
// order its label line and one value line per record. A detail's parameters named after fields of the master
// (":pvcod") take the master record's values and the detail is opened again for each master record. Written as
// ExportarDataSetTexto; no message is shown.
void ExportarConsultasTexto(TDataSet& Mestre, const QList<TQuery*>& Detalhes, const QString& NomeArquivo);

// Writes the dataset to an .xlsx workbook with one sheet "Teste": row 1 the display labels, then one row per record.
// Numbers, dates and times go into typed cells (dates before 1900, which a spreadsheet cannot hold, and every
// text as text, never as a formula); a field with an OnGetText handler, and booleans, go as their export text.
// Then opens the file in the spreadsheet program and shows the same completion message as the text export.
// Errors as ExportarDataSetTexto; a dataset beyond the sheet's 1,048,576 rows throws EInOutError before writing.
void ExportarDataSetPlanilha(TDataSet& DataSet, const QString& NomeArquivo);

// The user's desktop folder (created when missing), without a trailing separator; '' when there is none.
QString ObterPastaDesktop();

// How a written spreadsheet is opened: by default the desktop's program for the file (nothing on the offscreen
// platform). Returns the opener it replaces; an empty function restores the default.
using TAbridorPlanilha = std::function<void(const QString& arquivo)>;
TAbridorPlanilha DefinirAbridorPlanilha(TAbridorPlanilha abridor);

} // namespace tavoren
