#pragma once
// The first worksheet of a workbook file read whole, in place of the spreadsheet application the imports once
// drove: .xlsx through minizip and libxml2, .xls through libfreexl. Cells by line and column from 1, each as text:
// numbers in C notation ("1250.5"), .xls dates and times as "yyyy-mm-dd hh:mm:ss", .xlsx dates as the serial number
// the file stores (ParaDataHoraPlanilha reads both).

#include <QDateTime>
#include <QHash>
#include <QString>

namespace tavoren {

class TPlanilha {
public:
    // Throws std::runtime_error naming the file when it cannot be opened or is no workbook of those kinds.
    static TPlanilha Abrir(const QString& Caminho);

    QString Texto(int Linha, int Coluna) const;
    int Linhas() const { return m_linhas; }

    void Definir(int Linha, int Coluna, const QString& Texto);

private:
    QHash<quint64, QString> m_celulas;
    int m_linhas = 0;
};

// A cell's date and time: a serial number of days since 1899-12-30 (its fraction the time), ISO
// "yyyy-mm-dd[ hh:mm[:ss]]" or "dd/mm/yyyy[ hh:mm[:ss]]"; invalid when none of them.
QDateTime ParaDataHoraPlanilha(const QString& Texto);

} // namespace tavoren
