#pragma once
// Protests of open receivable titles. Recording a protest stores what the clerk typed of its value, office, date and
// portfolio with the employee who recorded it; clearing one (a protest taken back) empties value, office, date and
// employee and keeps the portfolio; neither changes the title's status nor writes history or money. The reversal of
// a protest status gives a title in 'EP', 'PT' or 'NE' back 'LA' with the date and employee of its latest 'LA'
// history row and deletes its protest-status rows, writing none; its payment date stays as it was.
//
// Each call is one transaction (the caller's on `Banco`, or one of its own), the titles locked in code order
// (TravarTitulos), and writes only the columns it changes, under each title's own company. A refusal leaves nothing
// of the call written and throws std::runtime_error with the program's message.

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace tavoren {

class TDatabase;

// A title and the columns a save changes on it, in the order given.
struct TAlteracaoTitulo {
    int Empresa = 0;
    int Codigo = 0;
    QList<std::pair<QString, QVariant>> Colunas;
};

// Writes each title's protest columns (doc_valor_protesto, doc_orgao_protesto, docprotestodt, doc_cart_codigo; any
// other name throws std::logic_error before anything is written) and `docprotestousuparcod` := `Usuario`. A title
// no longer open (gone, settled, 'EX', 'RN' or 'BA') is refused by its number.
void RegistrarProtestos(TDatabase& Banco, const QList<TAlteracaoTitulo>& Titulos, int Usuario);

// Clears value, office, date and employee of each protested title (company, code).
void LimparProtestos(TDatabase& Banco, const QList<std::pair<int, int>>& Titulos);

// Gives each title, still in a protest status and without a settlement date once locked, the status 'LA' with the
// date and employee of its latest 'LA' history row (none: no date, employee 0), writes the protest value and office
// the clerk edited (`Colunas`: doc_valor_protesto, doc_orgao_protesto only) and deletes its 'EP', 'PT' and 'NE'
// history rows.
void EstornarProtestos(TDatabase& Banco, const QList<TAlteracaoTitulo>& Titulos);

} // namespace tavoren
