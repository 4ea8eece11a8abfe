#pragma once
// Production: the compositions of the products a company makes, the production orders and the entry of what was
// made. Every function works on the connection handed in, joining its running transaction or running one of its
// own, and leaves nothing written when it refuses or fails. Stock moves only through the stock functions
// (src/stock/services), the reservations only through their recomputation (RecalcularReservas, which counts the
// raw materials still to be consumed by the company's open orders). See docs/production.md.
//
// Locks: the order's op row first (for update), then the stock rows of its products and raw materials in product
// order (TravarEstoqueProdutos), as every stock function takes them.

#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

namespace tavoren {

class TDatabase;

// Refused with the text the user reads; `Campo` names the field to focus when there is one.
class TRecusaProducao : public std::runtime_error {
public:
    explicit TRecusaProducao(const QString& Mensagem, const QString& Campo = QString());
    QString Campo;
};

// The quantity of a raw material an item needs: its quantity per run times the runs ordered.
class TPoliticaProducao {
public:
    TPoliticaProducao(double QuantidadeComposicao, double QuantidadeOrdem)
        : m_composicao(QuantidadeComposicao), m_ordem(QuantidadeOrdem) {}
    double CalcularQuantidade() const { return m_composicao * m_ordem; }

private:
    double m_composicao, m_ordem;
};

// ---- compositions -------------------------------------------------------------------------------------------

struct TMateriaPrimaComposicao {
    int Produto = 0;
    double Quantidade = 0; // per run, in the raw material's main packaging
    double Custo = 0;      // its accounting cost in the company (shown only)
    double Peso = 0;       // gross weight of its main packaging (shown only)
};
struct TItemCustoComposicao {
    int Item = 0;
    double Valor = 0; // per run
};
struct TComposicao {
    int Produto = 0;
    double QuantidadeAcabada = 1; // what one run yields
    QList<TMateriaPrimaComposicao> MateriasPrimas;
    QList<TItemCustoComposicao> ItensCusto;
};

// The footer of the composition screen: raw materials at their cost ("R$"), their weight, their number, and the
// cost of one run (raw materials plus cost items).
struct TTotaisComposicao {
    double CustoMateriasPrimas = 0, Peso = 0, CustoProducao = 0;
    int Itens = 0;
};
TTotaisComposicao CalcularTotaisComposicao(const TComposicao& Composicao);

// Refuses ("Essa composição não pode ser alterada pois existe estoque da mesma a ser produzido.") while an open
// ("AA") order of the company makes the product; a printed ("SP") one does not hold it.
void ConferirComposicaoAlteravel(TDatabase& Banco, int Empresa, int Produto);

// The product's composition brought to this one (finished quantity, raw materials, cost items: rows gone deleted,
// others written), then, for a kit or basket, its prices in the books that lack one (GerarPrecosKit), all in one
// transaction. Refuses a finished quantity not above zero.
void GravarComposicao(TDatabase& Banco, const TComposicao& Composicao, int Usuario);

// For a product of type "CB" or "KT": one price row in every book where it has none, summing its raw materials'
// future and current prices of that book times their quantities; availability, commissions, margin, discount and
// increase from the last raw material priced in the book ('N' available when none is). Runs in the caller's
// transaction. The rows inserted.
int GerarPrecosKit(TDatabase& Banco, int Produto, int Usuario);

// ---- production orders --------------------------------------------------------------------------------------

struct TMateriaPrimaOrdem {
    int Produto = 0;
    double Quantidade = 0;  // per run
    bool Composicao = true; // false: reprocessing material the user added
    double CustoCompra = 0, CustoReal = 0, CustoMedioCompra = 0, CustoMedioReal = 0; // of one run
    // A basket's component priced by its proposal: unit value, discount percentage and sale value (opimpvl,
    // opimppercdesc, opimpvlven); empty for any other order.
    std::optional<double> Valor, PercentualDesconto, ValorVenda;
};
struct TItemOrdem {
    int Produto = 0;
    double Quantidade = 0;        // runs
    double QuantidadeAcabada = 1; // yield of one run
    QList<TMateriaPrimaOrdem> MateriasPrimas;
};
struct TOrdemProducao {
    int Codigo = 0; // 0: a new order
    int Empresa = 0, Usuario = 0;
    QString Observacao;
    QString Versao; // VersaoOrdemProducao when it was loaded (an alteration)
    QList<TItemOrdem> Itens;
    int Proposta = 0; // the basket proposal a new order assembles (opcbpropcod; 0 none, kept on alteration)
    QString Acao;     // the action recorded ('' the order screen's insertion or alteration text)
};

// What tells that an order changed since it was read: its last alteration, action and produced and lost totals
// (printing changes none of them). Empty for an unknown order.
QString VersaoOrdemProducao(TDatabase& Banco, int Ordem);
// The stored status ("AA", "SP", "PD", "EX"; empty when none).
QString StatusOrdemProducao(TDatabase& Banco, int Ordem);

// The texts of the order's action column.
QString AcaoInsercaoOrdem();
QString AcaoAlteracaoOrdem();

// Saves the order (a new one "AA" with its code from op_opcod_seq and its cost items copied from the compositions;
// an alteration under the order's lock, refused when it was produced, excluded or changed since `Versao`, an item
// removed or lowered below what was already produced refused), computes each item's costs of one run (its raw
// materials plus its product's cost items), recomputes the company's reservations under the raw materials' locks
// and refuses the first raw material whose need the save raised past its free stock, by name. Its code.
int GravarOrdemProducao(TDatabase& Banco, const TOrdemProducao& Ordem);

// "EX" for an order not produced nor excluded (refused with the screen's texts), reservations recomputed.
void ExcluirOrdemProducao(TDatabase& Banco, int Ordem, int Empresa);
// The print mark "SP" of an open or printed order, on its own.
void MarcarOrdemImpressa(TDatabase& Banco, int Ordem, int Empresa);

// ---- production entry ---------------------------------------------------------------------------------------

struct TLoteEntradaProducao {
    int Lote = 0;
    double Quantidade = 0; // runs entered now into this lot
};
struct TItemEntradaProducao {
    int Produto = 0;
    double Quantidade = 0;     // runs produced now
    double Perda = 0;          // the item's total loss as typed
    double PerdaCarregada = 0; // the item's loss when the screen read it
    QList<TLoteEntradaProducao> Lotes;
};
struct TEntradaProducao {
    int Ordem = 0, Empresa = 0, Usuario = 0;
    QString Rotina; // the screen's heading, every movement's routine text
    bool GravarObservacao = false;
    QString Observacao;
    QList<TItemEntradaProducao> Itens;
};

// Under the order's lock: each item's production and added loss (typed total - loaded) added to the stored ones,
// refused above what remains; a lot-controlled item's lots of this entry must add up to its quantity; the loss may
// not be lowered. Then the products enter stock (runs x yield), the raw materials leave it (runs and added loss x
// quantity per run), the lots enter theirs, a movement row per item and entry (opmv, with its lots), the costs of
// an item completed now (unit cost x ordered runs / produced runs, weighted averages) in the order's company, the
// order "PD" when every item is complete, and the reservations recomputed. True when the order became produced.
bool LancarEntradaProducao(TDatabase& Banco, const TEntradaProducao& Entrada);

// A produced order back to "AA" under its lock (refused "Ordem de Produção já estornada" otherwise): every entry not
// yet reversed moves back out (products and lots out, raw materials in), is marked reversed, the produced and lost
// quantities and the lots' totals go to zero, and the reservations are recomputed. Costs stay as they are.
void EstornarEntradaProducao(TDatabase& Banco, int Ordem, int Empresa, int Usuario, const QString& Rotina);

} // namespace tavoren
