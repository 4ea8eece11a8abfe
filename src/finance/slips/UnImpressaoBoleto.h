#pragma once
// Bank slips (boletos) as text on the banks' pre-printed forms in a matrix printer: one layout per bank (001, 104,
// 237, 356, 399 and 409) filling only the variable parts - dates, document, value, instructions, payer. No bar code
// or digitable line is printed. The selection of the slips (installments of invoices, or titles) is one statement
// with every filter bound, read by the printing screen and by the load's print alike. Printing reads only; it marks
// nothing in the database.
//
// A slip row: its first four columns by position (due date, launch date, document, value), the others by name
// (pardes, parcnpjcpf, cliruacob, clibaicob, clicepcob, mundes, munufsigla, tcban, nfpvcarcod, nfrcaparcod,
// apelido). Amounts are exact to the cent: the fine, the daily interest and the value are computed on decimals and
// rounded half away from zero. Layout 001 reads its rates, days and lines from bol2 (row 1), layouts 104 and 409
// their free line from bol (docs/slips.md says how both are kept).

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace tavoren {

class TImpressaoTexto;

// The printer's set-up of a bank-slip run: draft, 12 cpi, condensed, 1/8" lines, pages of 32 lines, no skip over
// the perforation.
QByteArray SequenciaBoleto();
// The banks that have a layout.
bool BancoTemLayoutBoleto(int Banco);

// `Valor` x `Taxa` / `Divisor`, exact, rounded to the cent half away from zero, as "#,##0.00" writes it.
QString ValorBoleto(TDecimal Valor, TDecimal Taxa = TDecimal::DeDecimilesimos(10000), int Divisor = 1);

// Prints the rows of `Dados` from the first: every row when `CampoMarca` is empty, else the rows whose mark holds
// "X" and whose tcban is `Banco`; each in the layout of its own tcban (a bank without a layout prints nothing and
// the run goes on), ending in a form feed. False when the run stopped: layout 001 without its bol2 row ("É
// necessário configurar o Layout Banco do Brasil." shown). A column a layout cannot read throws, leaving what was
// written in the run.
bool ImprimirBoletos(TImpressaoTexto& Saida, TDataSet& Dados, const QString& CampoMarca, int Banco);

// What the selection filters by; 0 codes, empty texts and an empty value add no condition.
struct TFiltrosBoleto {
    int Empresa = 0;
    bool Titulos = false; // "Efetivada" "Sim": titles (doc) instead of installments (cprpg)
    int Carga = 0, Cliente = 0, Cobranca = 0;
    int Banco = 0;        // one bank's slips only (the load's print)
    bool QualquerData = true;
    bool DataLancamento = false; // "D.Lanc"; otherwise "D.Venc"
    QDate Inicio, Fim;
    QString NotaFiscal, Valor;
};

// The slips: installments of invoices, or titles, paid by bank slip, with the payer's billing address, the load,
// the representative and his trade name; a mark column chk (' '). Ordered by payer, entry and due date.
TTrechoSQL SQLSelecaoBoletos(const TFiltrosBoleto& Filtros);
// The bank layouts of the same selection (tcban, tcdes), one row each.
TTrechoSQL SQLBancosBoletos(const TFiltrosBoleto& Filtros);

// The slips of a load: one run per bank layout of its installments. With `Perguntar`, "Não existem parcelas a serem
// impressas!" when there are none, and before each bank "Coloque o Layout do \"<tcdes>\" na impressora e clique
// \"OK\""; the port is `Porta`, else the company's printer of the layout (esi), else the one chosen in the printer
// dialog - a cancelled choice prints nothing for that bank. The set-up goes into every run, a file's too.
void ImprimirBoletosCarga(int Carga, const QString& Porta, bool Perguntar);
// One bank's run of a load's slips to `Porta`.
void ImprimirBoletosCargaBanco(int Carga, int Banco, const QString& Porta);

} // namespace tavoren
