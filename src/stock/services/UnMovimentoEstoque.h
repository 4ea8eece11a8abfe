#pragma once
// The program's one door to the quantities of est (sale, accounting, reserved, blocked, pending, divergent and
// reprocessing stock): the stock functions of the database (db/functions/estoque.sql), called by name inside the
// caller's transaction on the connection handed in, each change leaving its movement row so that a product's stock
// equals its opening plus its movements at any moment. No other library writes those columns
// (scripts/check-owners). The rest of an est row (costs, last entry, address, switches) belongs to the product and
// pricing screens, which write it through AtualizacaoCadastroEstoque. See docs/architecture.md.

#include "DataSet.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tavoren {

class TDatabase;

// The quantity columns of est that only the stock functions change.
const QStringList& ColunasQuantidadeEstoque();

// Base units added to a product's reserved stock (a negative quantity releases them), with the movement's routine
// and history texts, document (the order) and user. Nothing for a quantity of zero (to four places). The movement's
// code (0 when none).
int MoverReserva(TDatabase& Banco, int Empresa, int Produto, double QuantidadeBase, const QString& Rotina,
                 const QString& Historico, int Documento, int Usuario);

// The reservation of orders of a company released: each order's lines, product by product (their stock rows locked
// in product order first), leave the reserved stock with a movement each; with `SoForaDaCarga` only the lines that
// did not go on the load, and with `ParaDivergencia` what they released becomes divergent stock. Orders of an
// operation of status 'C' hold none. The number of movements.
int LiberarReservaPedidos(TDatabase& Banco, int Empresa, const QList<int>& Pedidos, bool SoForaDaCarga,
                          bool ParaDivergencia, const QString& Rotina, const QString& Historico, int Usuario);

// One line of an entry invoice into stock: its packages (`Quantidade` x `Multiplicador` base units) enter the sale
// and/or accounting stock by the operation's status (f_insert_estmv, direction 'E': "G" the sale stock, "C" the
// accounting stock, "GC" both) and, with `Bloquear`, the same base units are blocked until the invoice is released
// (f_insert_estbloqmv). Each with its movement row; the product's stock row is locked by the first. Call it for
// the lines in product order (the lock order of every stock function).
struct TEntradaEstoqueNota {
    int Empresa = 0, Produto = 0, Embalagem = 0;
    QString DescricaoEmbalagem, Unidade;
    double Multiplicador = 1, Quantidade = 0;
    QString StatusOperacao;
    bool Bloquear = false;
    QString Rotina, Historico;
    int Documento = 0, Usuario = 0, Parceiro = 0, Operacao = 0;
};
void EntrarEstoqueNota(TDatabase& Banco, const TEntradaEstoqueNota& Entrada);

// The update object of the product register's est rows: by company and product, only the changed columns, never the
// quantities; a row deleted only while every quantity is zero (otherwise the delete fails).
TUpdateSQL AtualizacaoCadastroEstoque();

// The stock rows of a product deleted with it: refused with "Exclusão Rejeitada. Produto possui estoque!" while any
// company holds any quantity of it.
void ExcluirEstoqueProduto(TDatabase& Banco, int Produto);

} // namespace tavoren
