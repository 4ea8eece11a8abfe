#pragma once
// The ROI file of a company and date range ("ROI" + CNPJ + "ddMMyyyyhhmmss" + ".txt", 126-column records written
// through TEscritorRegistrosFixos): 10 and 11 of the company, 50 of its exit notes by CFOP and rate, 52 of its
// client returns with the returned note, 53 of the tax substitution of both, 54 of their items, 75 of the priced
// products when asked, and the totals of 90. The note numbers and the series chosen on the screen are bound, never
// pasted; outside finality 5 a cancelled note is left out (no field of these records could mark it), with finality 5
// only cancelled notes are taken. Written under a temporary name and renamed whole, so a failed run leaves no file.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace tavoren {

class TDatabase;

struct TOpcoesROI {
    int Empresa = 0;
    QDateTime Inicio, Fim;
    int Finalidade = 1; // code of record 10: 1, 4 or 5 (5: cancelled notes only)
    QString Modelo = QStringLiteral("01"), ModeloDevolucao = QStringLiteral("01");
    bool Registro75 = false;
    bool ItemTareProduto = false;  // record 54's TARE item from the product's stock row
    QStringList Numeros;           // items of the number box, as ValidarFormula gives them; empty: every number
    bool DiferentesDe = false;     // "Diferentes de": every number but those
    QString Serie;                 // empty: every series
    QString Pasta;
    QDateTime Agora;               // the server's date and time (file name, record 75); invalid: asked of the server
};

struct TEventosROI {
    std::function<void(const QString& Registro, int Feitos)> Progresso;
};

// The code of record 10 for the screen's finality item (0, 1, 2 -> 1, 4, 5); 0 for none.
int CodigoFinalidadeROI(int Item);
QString NomeArquivoROI(const QString& Cnpj, const QDateTime& Agora);

// Writes the file and gives its path. A database error, a value that does not fit or a bad option throws; nothing
// is left under the file's name then.
QString GerarArquivoROI(TDatabase& Banco, const TOpcoesROI& Opcoes, const TEventosROI& Eventos = {});

} // namespace tavoren
