#pragma once
// The price record of a product in a price book (preco): the write the two pricing screens share. A grid row is
// compared with the stored row at the stored scale (four decimals) and written only when something differs; a
// row not yet stored is inserted, and when another workstation stores the same pair first, the insert becomes an
// update of it (the last writer's values stay, as with any update). A row that names the columns changed on screen
// compares and writes only those: the others keep what is stored, another workstation's meanwhile included.

#include <QList>
#include <QString>

#include <functional>

namespace tavoren {

// The refusal of a product that has no sale price in the book a document uses: where the clerk offers it.
QString MensagemProdutoSemValorVenda();

// Whose row: the pricing screen's, or the book pricing screen's, which also keeps the ideal markup and the
// previous price.
enum class TVariantePrecoLivro { Precificacao, Livro };

// The price record's columns a grid row writes, as bits of TLinhaPrecoLivro::Alteradas.
enum TColunaPrecoLivro : unsigned {
    cplDisponivel = 1u << 0,       // precodisp
    cplComissao = 1u << 1,         // precoperccom
    cplComercial = 1u << 2,        // precoperccomercial
    cplMargemIdeal = 1u << 3,      // precomargideal
    cplPrecoFuturo = 1u << 4,      // precovlvendafuturo
    cplPrecoAtual = 1u << 5,       // precovlvendaatual
    cplDesconto = 1u << 6,         // precodesc
    cplAumento = 1u << 7,          // precoaum
    cplDespFixa = 1u << 8,         // precopercdespfixa
    cplOutrasDespVenda = 1u << 9,  // precopercoutrasdespvenda
    cplNaoContribuinte = 1u << 10, // precopercncontr
    cplMarkupIdeal = 1u << 11,     // precomarkupideal, the book variant's
    cplTodas = (1u << 12) - 1,
};

// One grid row of a pricing screen.
struct TLinhaPrecoLivro {
    int Livro = 0;                   // lpcod
    int Produto = 0;                 // procod
    bool Disponivel = false;         // the row's mark chk = 'X': offered in the book
    double PercComissao = 0;
    double PercComercial = 0;
    double MargemIdeal = 0;
    double PrecoFuturo = 0;
    double PrecoAtual = 0;
    double PercDesconto = 0;
    double PercAumento = 0;
    double PercDespFixa = 0;         // as the grid shows it: the row's own or the company's
    double PercDespFixaEmpresa = 0;  // emppercdespfixa
    double PercOutrasDespVenda = 0;
    double PercNaoContribuinte = 0;  // precopercncontr
    double MarkupIdeal = 0;          // the book variant
    // The columns an update of the stored row compares and writes (TColunaPrecoLivro bits); an insert writes them
    // all.
    unsigned Alteradas = cplTodas;
};

// Writes the row's price record (statements on the program's connection, joining a running transaction, or in
// one of its own). A fixed expense equal to the company's is stored as NULL, so the company's later changes apply
// to the row. The book variant keeps the previous price (the stored price the write replaces, and the server
// time) when the current price changes. True when a statement wrote the row; false when it equals the stored one.
bool GravarPrecoLivro(const TLinhaPrecoLivro& Linha, TVariantePrecoLivro Variante);
// The same for many rows at once (the pricing screens' save): in one statement for the rows that change the same
// columns the stored rows locked in key order, compared and the changed ones updated; then the missing ones
// inserted, each row written as GravarPrecoLivro writes it. A row that changes no column is left alone. How many
// rows were written. `Enquanto`, when given, is run once while the server runs those statements (at once when there
// are none): the caller's own work meanwhile, which must not fail (a failure of it is the save's). Inside the
// caller's transaction, or one of its own.
int GravarPrecosLivro(const QList<TLinhaPrecoLivro>& Linhas, TVariantePrecoLivro Variante,
                      const std::function<void()>& Enquanto = {});

} // namespace tavoren
