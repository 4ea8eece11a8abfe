#pragma once
// The settlement of a cash desk at the end of a shift (the screen "Acerto de Caixa"): what the desk holds - its open
// titles ('LA', launched by the adjustment date) summed per collection type, and its cash balance - handed over to
// another desk. A shortage type's titles (confconta_tc_falta) become employee vouchers ('CRV'); the titles of a type
// that does not post to cash change custody; money and the types that post to cash move by a pair of 'TR'
// movements naming each other (the value less the reserve left in the drawer, 0 allowed).
//
// AcertarCaixa runs in one transaction of its own (or the caller's on `Banco`): both desks' rows locked in code order
// (a transfer or a second adjustment of the desk waits), the summary read again and each marked row compared with
// what the screen read: a row changed since - another station settled the desk, a title was launched, settled or
// moved - is refused by its description and nothing is written. The titles a row counted, and only those, are then
// locked through the one lock of titles and changed, each with its history row; titles launched after the
// adjustment date or already settled are left alone. Closed days are not tested. Any failure leaves nothing written.

#include "framework/data/Database.h"
#include "framework/data/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <stdexcept>

namespace tavoren {

// A refusal of the adjustment; nothing was written.
class TRecusaAcerto : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One row of the summary: a collection type's titles ("DOC") or the desk's cash balance ("CX", type 0).
struct TLinhaAcerto {
    QString Tipo;           // "DOC" or "CX"
    int TipoCobranca = 0;   // tccod
    QString Descricao;      // tcdes
    bool LancaCaixa = false; // tclancx 'S'
    TDecimal Valor;         // docv: the sum, rounded to cents
    int Quantidade = 0;     // qtdoc
    TDecimal Reserva;       // vlgaveta: left in the drawer (the money row only)
};

struct TAcertoCaixa {
    int Empresa = 0;
    int Usuario = 0;               // employee party code of the user
    int Caixa = 0, CaixaDestino = 0;
    QDate DataAcerto;              // titles launched on or before it; the balance up to its end
    QDate Conciliacao;             // of the movements
    QDateTime Momento;             // T: posting and custody time
    QList<TLinhaAcerto> Linhas;    // the marked rows, as the screen read them, in its order
};

// The summary statement of the screen: :0 the adjustment date, :1 the desk, :2 the day after the date, :3 the desk. Columns marca ('X'),
// tipo, tccod, tcdes, tctdoc, tcbaidoc, tclancx, docv, qtdoc, vlgaveta (0), vlliq (= docv).
QString SQLResumoAcerto();
// The summary as it stands.
QList<TLinhaAcerto> LerResumoAcerto(TDatabase& Banco, int Caixa, QDate DataAcerto);

// The checks of the data and the configuration, in the screen's order ("Selecione o caixa para transferência.",
// "Os caixas devem ser diferentes.", the 'TR' type, the company's credit and debit transfer accounts) and a reserve
// outside 0..value; TRecusaAcerto.
void VerificarAcerto(TDatabase& Banco, const TAcertoCaixa& A);
// The notice of each marked shortage row, before the adjustment: "Sera lançado um vale para o funcionário " CRLF the
// employee's trade name " no valor de R$" the value.
QStringList AvisosValeAcerto(TDatabase& Banco, const TAcertoCaixa& A);

struct TAcertoFeito {
    QList<int> Movimentos;        // cxmvcod of the legs, debit then credit for each row moved by money
    int TitulosVale = 0;          // titles turned into vouchers
    int TitulosCustodia = 0;      // titles handed over
};
TAcertoFeito AcertarCaixa(TDatabase& Banco, const TAcertoCaixa& A);

} // namespace tavoren
