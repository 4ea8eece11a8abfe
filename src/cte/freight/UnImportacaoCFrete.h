#pragma once
// The import of a carrier's freight bills from its workbook: one bill per line of the first sheet from line 2 up to
// the first line whose column A is empty, in fixed columns (D number, E issue, I destination's CNPJ/CPF, O who pays,
// T total, V base or exempt amount, W ICMS rate, X ICMS value). Every bill gets the company, kind "E", the screen's
// code of who pays ("0" CIF, "1" FOB, "2" others), series, sub-series and model as given, situation "N", CFOP 1352
// (carrier in the company's state) or 2352, and as date of use its issue or, when earlier, the first working day of
// the launch month. The whole sheet is one transaction (the caller's or its own): a line that fails rolls every line
// back and is named with its reason. See docs/freight.md.

#include <QDate>
#include <QString>

#include <functional>
#include <stdexcept>

namespace tavoren {

class TPlanilha;

struct TImportacaoCFrete {
    int Empresa = 0;
    int Fornecedor = 0; // the carrier
    QDate Lancamento;   // only its month matters
    QString Serie = QStringLiteral("U"), SubSerie, Modelo = QStringLiteral("08");
};

// A line that could not be imported (0: the sheet as a whole), with the reason.
class TErroImportacaoCFrete : public std::runtime_error {
public:
    TErroImportacaoCFrete(int Linha, const QString& Motivo);
    int Linha;
    QString Motivo;
};

// Imports the sheet; `Progresso` (may be empty) hears each line done and the lines to do. Returns the bills
// imported. A sheet without a bill is refused ("A planilha não tem conhecimentos a importar.").
int ImportarConhecimentosFrete(const TPlanilha& Planilha, const TImportacaoCFrete& Importacao,
                               const std::function<void(int Feitas, int Total)>& Progresso = {});

} // namespace tavoren
