#pragma once
// What a fiscal file holds, told to the clerk when its run ends: the file's name and folder, the notes it carries
// and its lines per record type. Read back from the written file, so the summary is what the file holds and not what
// the writer meant to write. A run with no notes is told as such: a file of the company's records alone is rarely
// what was wanted.

#include <QList>
#include <QPair>
#include <QString>

namespace tavoren {

struct TResumoArquivoFiscal {
    QString Nome, Pasta;
    int Notas = 0;
    QList<QPair<QString, int>> Registros; // record type and its lines, in the file's order
};

// A file of fixed-width records (Sintegra, ROI): the type is the first two characters, with the sub-type for 60 and
// 88; a note is a distinct issuer, date, model, series and number of record 50.
TResumoArquivoFiscal ResumirArquivoRegistrosFixos(const QString& Caminho);
// A file of "|"-framed registers (the electronic fiscal books): the type is the first field; a note is a register
// named by `RegistroNota` (C020 in the books).
TResumoArquivoFiscal ResumirArquivoDelimitado(const QString& Caminho, const QString& RegistroNota = QStringLiteral("C020"));

// The summary as lines: "Arquivo: <nome>", "Pasta: <pasta>", "Notas: <n>", "Registros: 10: 1, 11: 1, 90: 1".
QString TextoResumoArquivoFiscal(const TResumoArquivoFiscal& Resumo);

} // namespace tavoren
