#pragma once
// The program's one door to the quantities of est (sale, accounting, reserved, blocked, pending, divergent and
// reprocessing stock): the stock functions of the database (db/functions/estoque.sql), called by name inside the
// caller's transaction on the connection handed in, each change leaving its movement row so that a product's stock
// equals its opening plus its movements at any moment. No other library writes those columns, nor the last entry
// the goods entry against purchase orders keeps (scripts/check-owners). The rest of an est row (costs, the other
// last-entry columns, address, switches) belongs to the product and pricing screens, which write it through
// AtualizacaoCadastroEstoque. See docs/architecture.md.

#include "framework/data/DataSet.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace tavoren {

class TDatabase;

// The quantity columns of est that only the stock functions change.
const QStringList& ColunasQuantidadeEstoque();
// The last entry of est as the goods entry against purchase orders keeps it (est_uenfnum, est_uenfserie, estqtdeue,
// estdue): written by the stock functions only, with an entry's lines and when an entry is deleted.
const QStringList& ColunasUltimaEntradaEstoque();

// Free stock over est in base units, and the same counting pending quantities as free.
QString SQLEstoqueDisponivel();
QString SQLEstoqueDisponivelComPendentes();

// Base units added to a product's reserved stock (a negative quantity releases them), with the movement's routine
// and history texts, document (the order) and user. Nothing for a quantity of zero (to four places). The movement's
// code (0 when none).
int MoverReserva(TDatabase& Banco, int Empresa, int Produto, double QuantidadeBase, const QString& Rotina,
                 const QString& Historico, int Documento, int Usuario);
// Several such movements in one statement, in the list's order (the caller's lock order), each as MoverReserva
// makes it. The movements made.
struct TMovimentoReserva {
    int Empresa = 0;
    int Produto = 0;
    double QuantidadeBase = 0;
    QString Historico;
};
int MoverReservas(TDatabase& Banco, const QList<TMovimentoReserva>& Movimentos, const QString& Rotina, int Documento,
                  int Usuario);

// The reservation of orders of a company released: each order's lines, product by product (their stock rows locked
// in product order first), leave the reserved stock with a movement each; with `SoForaDaCarga` only the lines that
// did not go on the load, and with `ParaDivergencia` what they released becomes divergent stock. Orders of an
// operation of status 'C' hold none. The number of movements.
int LiberarReservaPedidos(TDatabase& Banco, int Empresa, const QList<int>& Pedidos, bool SoForaDaCarga,
                          bool ParaDivergencia, const QString& Rotina, const QString& Historico, int Usuario);

// A line of an entry invoice whose deletion takes released goods back out of the free stock: product, its
// description and the quantity in base units.
struct TItemEstoqueLivre {
    int Produto = 0;
    QString Descricao;
    double Quantidade = 0;
};
// Refuses (std::runtime_error with the text the user reads: product, quantity, free quantity, the likely reason)
// the first line above its product's free stock in the company (a product without a stock row has none), read on
// `Banco` in one statement - under the caller's locks of those rows, so a reservation made meanwhile is seen.
// `ContaPendentes`: pending quantities count as free (SQLEstoqueDisponivelComPendentes).
void ConferirEstoqueLivreExclusao(TDatabase& Banco, int Empresa, const QList<TItemEstoqueLivre>& Itens,
                                  bool ContaPendentes = false);

// Whether an operation of this status (opnfsta) moves the sale stock: "G", or "GC" (with the accounting stock).
bool MovimentaEstoqueVenda(const QString& StatusOperacao);
// Whether an entry of this operation holds its goods blocked until it is released: a sale-stock operation other
// than an adjustment ("AJ") or a "PA" entry.
bool BloqueiaEntradaAteLiberacao(const QString& StatusOperacao, const QString& TipoOperacao);

// One line of an entry invoice into stock (direction 'E') or back out of it ('S', the invoice deleted): its packages
// (`Quantidade` x `Multiplicador` base units) move the sale and/or accounting stock by the operation's status
// (f_insert_estmv: "G" the sale stock, "C" the accounting stock, "GC" both), unless `MoverEstoque` is false (a release
// only unblocks); `QuantidadePendente` packages the pending stock (f_insert_estpendmv) in the same direction, and
// `QuantidadeBloqueada` packages the blocked stock (f_insert_estbloqmv) in `DirecaoBloqueio`: an entry blocks its
// goods ('E') whatever its operation's nature, and its deletion or release gives them back ('S'). Each with its
// movement row; the product's stock row is locked by the first. A line with `UltimaEntradaNumero` becomes the
// product's last entry (number, series, its base quantity, date: ColunasUltimaEntradaEstoque), one with
// `CustoEntrada` above zero the product's entry cost per base unit (estcre, the cost it replaces kept in
// estcustoant); an empty cost never replaces one.
struct TEntradaEstoqueNota {
    int Empresa = 0, Produto = 0, Embalagem = 0;
    QString DescricaoEmbalagem, Unidade;
    double Multiplicador = 1, Quantidade = 0;
    bool MoverEstoque = true;
    QString Direcao = QStringLiteral("E");
    QString DirecaoBloqueio = QStringLiteral("E");
    QString StatusOperacao;
    double QuantidadePendente = 0, QuantidadeBloqueada = 0;
    QString Rotina, Historico;
    QString HistoricoPendente; // empty: Historico
    QString TipoOrigem = QStringLiteral("NF");
    int Documento = 0, Usuario = 0, Parceiro = 0, Operacao = 0;
    int UltimaEntradaNumero = 0;
    QString UltimaEntradaSerie;
    QDate UltimaEntradaData;
    double CustoEntrada = 0;
};
// The lines in one statement (f_entrar_estoque_notas), each moved in the list's order as a call per line would.
// List them in product order (the lock order of every stock function); nothing for an empty list.
void EntrarEstoqueNotas(TDatabase& Banco, const QList<TEntradaEstoqueNota>& Linhas);

// One movement of the sale and/or accounting stock of a product by its kind (`Especie`: "G" the sale stock, "C" the
// accounting stock, "GC" both): `Quantidade` packages of `Multiplicador` base units in `Direcao` ('E' adds, 'S'
// takes), with its packaging, history text, document and user; `Parceiro`, `Operacao` and `TipoOrigem` are recorded
// when given (0, -1 and empty: none). A quantity of zero moves nothing.
struct TMovimentoEstoque {
    int Empresa = 0, Produto = 0, Embalagem = 0;
    QString DescricaoEmbalagem, Unidade;
    double Multiplicador = 1, Quantidade = 0;
    QString Direcao = QStringLiteral("E");
    QString Especie = QStringLiteral("G");
    QString Historico;
    int Documento = 0, Usuario = 0, Parceiro = 0, Operacao = -1;
    QString TipoOrigem;
};
// The movements in one statement (f_insert_estmv once a movement, in the list's order), each with its movement row
// and the routine text. The caller locks the products' stock rows first (TravarEstoqueProdutos) when it moves
// several. The movements made.
int MoverEstoque(TDatabase& Banco, const QList<TMovimentoEstoque>& Movimentos, const QString& Rotina);

// One batch row of a document: `Quantidade` packages of `Multiplicador` base units into ('E') or out of ('S') the
// batch's stock in the company, the batch's own count with it (f_insert_estlotemv), and `QuantidadePendente`
// packages of its pending stock the same way (f_insert_estlotependmv). Each with its movement row.
struct TLoteEstoqueNota {
    int Empresa = 0, Produto = 0, Embalagem = 0, Lote = 0;
    QString DescricaoEmbalagem, Unidade;
    double Multiplicador = 1, Quantidade = 0, QuantidadePendente = 0;
    QString Direcao = QStringLiteral("E");
    QString StatusOperacao, Rotina, Historico;
    int Documento = 0, Usuario = 0;
};
void MoverLotesNota(TDatabase& Banco, const QList<TLoteEstoqueNota>& Lotes);

// Whether a company keeps a product's stock by batch (est.estusacontrolelote 'S').
bool UsaControleLote(TDatabase& Banco, int Empresa, int Produto);
// The batches a quantity of a product (base units) leaves from in a company, earliest expiry first (f_apontar_lote):
// each batch that gives some of it, with the base units it gives. The batches stay locked until the caller's
// transaction ends, so two documents drawing on one batch take turns. What no batch holds is not placed.
struct TLoteApontado {
    int Lote = 0;
    double Quantidade = 0;
};
QList<TLoteApontado> ApontarLotes(TDatabase& Banco, int Empresa, int Produto, double QuantidadeBase);

// What an entry invoice (nf.nfcod `Nota`) leaving the company's entries takes from these products' last entry, read
// while it is still among them (f_est_estornar_ultima_entrada, product by product in product order): when it is a
// product's latest cost-moving entry, the next one becomes the last entry and, with `RestaurarCusto`, gives the entry
// cost, the one after it the cost before; with none left both are emptied; when it is the second, only the cost
// before moves. The leaving invoice's own values are never put back.
void EstornarUltimaEntradaEstoque(TDatabase& Banco, int Empresa, QList<int> Produtos, int Nota, bool RestaurarCusto);

// The stock rows of these products of a company locked in product order (made when missing), as every stock
// function takes them: documents of the same products in opposite orders wait for each other instead of
// deadlocking.
void TravarEstoqueProdutos(TDatabase& Banco, int Empresa, QList<int> Produtos);

// The blocked stock of these products of a company brought to what its entry invoices hold (f_tratar_bloqueada for
// them alone: their rows locked in product order, each correction a movement).
void CorrigirEstoqueBloqueado(TDatabase& Banco, int Empresa, QList<int> Produtos);

// A company's stock reservations brought back to what its reserving orders hold (f_tratar_reserva): after an order's
// save or an invoicing has committed, or as the last step of one.
void RecalcularReservas(TDatabase& Banco, int Empresa);

// A company's stock on order recomputed from its open purchase orders (f_tratar_estoquecompra): after an order or
// an entry against one changes what is on order.
void RecalcularEstoqueCompra(TDatabase& Banco, int Empresa);

// The update object of the product register's est rows: by company and product, only the changed columns, never the
// quantities; a row deleted only while every quantity is zero (otherwise the delete fails).
TUpdateSQL AtualizacaoCadastroEstoque();

// The stock rows of a product deleted with it: refused with "Exclusão Rejeitada. Produto possui estoque!" while any
// company holds any quantity of it.
void ExcluirEstoqueProduto(TDatabase& Banco, int Produto);

} // namespace tavoren
