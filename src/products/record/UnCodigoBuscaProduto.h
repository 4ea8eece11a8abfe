#pragma once
// The code and quick-search edits the product registers share: the free-code list, a typed code checked free and
// the product of a barcode typed in the quick search.

#include <QString>

class QLineEdit;

namespace tavoren {

class TDBEdit;

// The free codes (50 at most, the highest first) offered in a list; the chosen one goes into `Codigo`. Gives the
// code the edit holds afterwards.
QString EscolherCodigoLivre(TDBEdit* Codigo);
// A code typed while editing: kept when free (`Validado`, the code last found free, takes it), else the free-code
// list opens. An empty or zero code is left to the save.
void ConferirCodigoDigitado(TDBEdit* Codigo, QString& Validado);
// Leaving the quick search: a text typed stays with the hint of its key.
void AnotarBuscaRapida(QLineEdit* Busca);
// The product of the barcode typed in the quick search; 0 when none, after saying so with the search focused again.
int ProdutoDaBuscaRapida(QLineEdit* Busca);

} // namespace tavoren
