#pragma once
// A company's stock count (inventario with its rows itens_inventario and ilotes_inventario): opened, typed, finalised
// and applied. Every call runs on the connection handed in, in one transaction of its own (joining the caller's when
// one runs), so a failure leaves nothing of it written.
//   - Opening takes the company's count lock (an advisory lock per company, held to the commit) before its checks,
//     so of two workstations opening a count for one company the second sees the first's count and is refused; the
//     partial unique index on the open count stands behind it. The count's key comes back from its insert.
//   - Finalising locks the count's header and refuses a count no longer open; applying it locks the stock rows of
//     the count's products in product order (TravarEstoqueProdutos) before it reads them for the snapshot, and moves
//     stock only through the stock functions (MoverEstoque, MoverLotesNota), each change with its movement row. Every
//     row of the count is applied, whatever a screen loaded; each difference is the one stored with the row, taken
//     from the stock it was counted against, so goods that left after counting leave through their own movement.
//   - The count numbers (1 and 2) of the entry screen are taken by one conditional update (free, or the user's own)
//     and given back with the save of the typed quantities, in its transaction.
// See docs/stock.md.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <stdexcept>

namespace tavoren {

class TDatabase;

// The headings the count's movements carry as their routine text.
QString RotinaControleContagem();

// The products a count takes (opening), or a screen lists: each filled filter narrows the selection.
struct TFiltroContagem {
    int Fornecedor = 0;   // main supplier (fpe)
    int Aplicacao = 0;    // estappcod
    int Departamento = 0, Secao = 0, Categoria = 0, SubCategoria = 0;
    int Marca = 0, Familia = 0;
    QList<int> Produtos;  // one or several products
    bool SoDisponiveis = false; // "Somente os disponíveis para venda."
    // The entry screen's reading of the filters: the supplier of any company and kind, the sale-available packaging.
    bool Listagem = false;
};

// The filters as conditions over the company's stock row (est as e) and its product (pro as p), each " and ...",
// their values appended to `Valores` and named by the markers from `Primeiro` on.
QString CondicoesFiltroContagem(const TFiltroContagem& Filtro, int Primeiro, QVariantList& Valores);

// Opening refused: every failing check's message (warnings), or the one error of an empty selection.
class TRecusaContagem : public std::runtime_error {
public:
    TRecusaContagem(const QStringList& Mensagens, bool Erro = false);
    QStringList Mensagens;
    bool Erro = false;
};

// Opens a count of the company: full (`Rotativo` false) or rotating over the filtered products. Its key.
int AbrirContagemEstoque(TDatabase& Banco, int Empresa, int Usuario, bool Rotativo, const TFiltroContagem& Filtro);

// The company's open count (0 when none).
int ContagemAberta(TDatabase& Banco, int Empresa);

// A product row of the count as typed on the control screen: count 1 and the accounting count (empty: not counted),
// the differences taken from the stock as the screen loaded it.
struct TItemContado {
    int Produto = 0;
    std::optional<double> Contagem1, Contabil;
    double Estoque = 0, EstoqueContabil = 0;
};
void GravarItemContagem(TDatabase& Banco, int Contagem, const TItemContado& Item);
struct TLoteContado {
    int Produto = 0, Lote = 0;
    std::optional<double> Contagem1, Contabil;
    double Estoque = 0;
};
void GravarLoteContagem(TDatabase& Banco, int Contagem, const TLoteContado& Lote);

// Refuses (std::runtime_error with the user's warning) a count below the product's reserved, blocked and pending
// stock read now (a lot: below its pending stock).
void ConferirQuantidadeUsada(TDatabase& Banco, int Empresa, int Produto, double Quantidade);
void ConferirQuantidadeUsadaLote(TDatabase& Banco, int Empresa, int Produto, int Lote, double Quantidade);

// What finalising asks before it writes, over every row of the count.
// The first lot-controlled product whose lots' count 1 does not add up to its count 1: the warning, or '' when all do.
QString ConferirLotesContagem(TDatabase& Banco, int Contagem);
// Something was counted: a product row with count 1 or the accounting count, or any lot row.
bool ContagemComAlgoContado(TDatabase& Banco, int Contagem);
// Some product (lot) row whose count 1 differs from its count 2 (empty read as 0).
bool ContagensProdutosDivergentes(TDatabase& Banco, int Contagem);
bool ContagensLotesDivergentes(TDatabase& Banco, int Contagem);

struct TFinalizacaoContagem {
    int Contagem = 0, Empresa = 0, Usuario = 0;
    bool Aplicar = false;       // "FA" (applied), else "FN"
    bool ZerarEstoque = false;  // "Zerar Estoque": rows without count 1 count 0
    QDateTime DataHora;         // the server's time of the finalisation, kept as inv_dt of an applied count
};
// Finalises the count; a count no longer open, or a product row zeroed below its used stock, refuses with the
// user's text (std::runtime_error) and nothing written. The movements made.
int FinalizarContagemEstoque(TDatabase& Banco, const TFinalizacaoContagem& Finalizacao);

// The count numbers of the entry screen. Taking one: 0 when the user holds it now (it was free or already his),
// otherwise the holder's party code (nothing changed). No open count: -1.
int TomarNumeroContagem(TDatabase& Banco, int Empresa, int Numero, int Usuario);
// The number's holder's code and name, for the refusal.
QString DescreverDetentorContagem(TDatabase& Banco, int Detentor);
// Given back by its holder (Esc, closing the screen).
void LiberarNumeroContagem(TDatabase& Banco, int Empresa, int Numero, int Usuario);

// A typed quantity of the entry screen (empty: the count emptied) and the stock the row was loaded with.
struct TQuantidadeContada {
    int Produto = 0;
    std::optional<double> Quantidade;
    double Estoque = 0;
};
// The entry screen's save: every listed row written with the value shown, inv_ultcont set to the number and the
// number given back, in one transaction. No open count: refused with the user's text.
void GravarContagemDigitada(TDatabase& Banco, int Empresa, int Numero, int Usuario,
                            const QList<TQuantidadeContada>& Quantidades);

} // namespace tavoren
