#pragma once
// Duplicatas (trade bills) as text for a matrix printer: layout 0 draws the whole form on blank continuous paper
// (240 x 140 mm), layouts 1 to 3 fill pre-printed forms; layout 4 is the inkjet page of the report project
// "Duplicata.RAV". The amount in words is the bill's legal text (EscreverPorExtenso with currency words). The
// selection of the printing screen is one statement with every filter bound. Printing marks nothing.
//
// A duplicata row, by name: dvenc, dlan, documento, valor, cprcod (0 for titles), cod_parcela, parcod, pardes,
// parcnpjcpf, parierg, cliruacob, clibaicob, clifonecob, clicepcob, mundes, munufsigla, locdes, nfnum, nfvl.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace tavoren {

class TImpressaoTexto;

// The layouts of the combo, by number: 0 to 3 text, 4 the inkjet report.
QStringList LayoutsDuplicata();
inline constexpr int kLayoutDuplicataJatoTinta = 4;
// The printer's set-up of a text layout (0 to 3); empty for any other.
QByteArray SequenciaDuplicata(int Layout);

// Prints the rows of `Dados` from the first (every row when `CampoMarca` is empty, else those whose mark holds
// "X") in text layout `Layout`; any other number prints nothing. The set-up goes once, before the first document,
// never into the desktop file. Layout 0 reads the logged company once a run. A column a layout cannot read throws,
// leaving what was written in the run.
void ImprimirDuplicatas(TImpressaoTexto& Saida, TDataSet& Dados, int Layout, const QString& CampoMarca);

// The inkjet layout: the project "Duplicata.RAV" over the rows of `Dados` marked in `CampoMarca` (all when
// empty), one duplicata a page, with the company's parameters (EmpParDes ... EmpParIERG).
void ImprimirDuplicatasJatoTinta(TDataSet& Dados, const QString& CampoMarca);

// What the duplicata selection filters by; 0 codes and empty texts add no condition.
struct TFiltrosDuplicata {
    int Empresa = 0;
    bool Efetivados = true; // titles through their installment links; otherwise the installments
    int Carga = 0, Cliente = 0, Operacao = 0;
    QString Numero, Serie;  // as typed: a number that is not digits finds nothing
    bool ApenasDuplicata = true; // collection types of kind "DP" only
    bool QualquerData = false;
    int Data = 0;           // 0 "Dt. Lançamento", 1 "Dt. Emissão", 2 "Dt. Saída"
    QDate Inicio, Fim;
    int Ordem = 0;          // "Dt.Lanc.", "Dt.Venc.", "Parceiro", "Valor", "Número Dupl."
    bool Crescente = false;
};

// The receivable installments ("CRC", "CRO"; not "D" or "X") of the company, or its open titles (not "RN", "EX",
// "BA") through their installment links, never of cheque collection types, with the buyer's billing address, the
// invoice (joined by the entry's invoice code, optional) and the number of installments of the invoice (total);
// every row marked "X".
TTrechoSQL SQLSelecaoDuplicatas(const TFiltrosDuplicata& Filtros);

} // namespace tavoren
