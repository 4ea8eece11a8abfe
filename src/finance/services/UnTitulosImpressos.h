#pragma once
// The bank-slip titles a listing printed: doc.docimpresso "S", all of them in one transaction once the listing was
// made, so a listing that fails marks none. Nothing sets the mark back.

#include <QList>

#include <utility>

namespace tavoren {

class TDatabase;

// Marks the titles (doccod, docempparcod) as printed; joins the running transaction or runs one of its own.
// The number of titles marked.
int MarcarTitulosImpressos(const QList<std::pair<int, int>>& Titulos);
int MarcarTitulosImpressos(TDatabase& Banco, const QList<std::pair<int, int>>& Titulos);

} // namespace tavoren
