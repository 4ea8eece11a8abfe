#pragma once
// The management balance's data module (DMBG), one for the run: every figure of the day that the balance screen
// shows, each a statement read on the one connection; nothing is written. Today is the server's date. Sums are in
// numeric; a share of a total that is 0 is 0. The statements stay open after the screen closes and are run again
// each time their page is entered.
//
// Cash desks: a desk's balance is its last closing's balance plus its settled movements reconciled after the closing
// day up to today (a desk never closed: its movements reconciled before today), income and reversal-in accounts
// ('R', 'E') adding, the others taking away. A desk closed with no movement since keeps its closing's balance.

#include "framework/data/DataSet.h"

#include <QObject>

#include <functional>

namespace tavoren {

// The statements, for the bench's and the tests' eyes.
namespace SQLBalanco {
QString Caixa();
QString Extrato(); // :0 the cash desk
QString TitulosHoje(bool Detalhe, bool Pagar); // :0 the title kind
QString Inadimplencia();
QString InadimplenciaDetalhe();
QString InadimplenciaGrafico();
QString EstoqueDepartamento();
QString EstoqueFornecedor();
QString Vendas(); // :0 the company
} // namespace SQLBalanco

class TDMBG : public QObject {
    Q_OBJECT
public:
    explicit TDMBG(QObject* Dono = nullptr);
    ~TDMBG() override;

    TQuery QueryCaixa, QueryExtrato, QueryCR, QueryCR_Det, QueryCP, QueryCP_Det, QueryInad, QueryInad_Det,
        QueryInad_Grafico, QueryEst_Dep, QueryEst_Forn, QueryVen;
    TDataSource DSCaixa, DSExtrato, DSCR, DSCR_Det, DSCP, DSCP_Det, DSInad, DSInad_Det, DSInad_Grafico, DSEst_Dep,
        DSEst_Forn, DSVen;

    // Scrolling the cash desks (and their first row on opening): the statement of the desk at the cursor is read
    // again, and the open screen is told its box's caption ("Extrato do Caixa ... Saldo em dd/mm/yyyy: 0,00").
    void QueryCaixaAfterScroll();
    std::function<void(const QString& Legenda)> AoMostrarExtrato;
};

// The module made at start-up, or one for the run when the program's start-up did not make it (tests, benches).
TDMBG& DMBG();

} // namespace tavoren
