#pragma once
// Stock availability and the reservation of orders. An order holds stock while its operation's status is not "C"
// and its status is "AA", "AB", "MP", "MT" or "FN": each line's attended quantity times its packaging's multiplier,
// counted in est.estqtderes of the product in the order's company. estqtderes changes only by statements that add to
// it or subtract from it, never by writing a value read before, so the saves of several workstations add up.
//
// Taking the last units is the race: a save locks the est rows of its products (BloquearEstoqueProdutos, in product
// order, inside its transaction) before it reads free stock, so a second workstation reads free stock only after
// the first one's reservation has committed or rolled back.
//
// While an order is edited its screen keeps three lists keyed by packaging (TChaveEmbalagem): the reservation and
// the lines as they were when editing began, and the quantity assigned to each line since. The lines are those of
// the second column set (pviprocod, pviuvecod, pviuvessegcod, pviuvemult, pviqtde, pviqtdeate, pvivv). See
// docs/orderrules.md.

#include "framework/data/Database.h"

#include <QList>
#include <QMap>
#include <QString>

namespace tavoren {

class TDataSet;

// ---- which orders hold stock, free-stock expressions ------------------------------------------------------------

bool StatusReservaEstoque(const QString& Status);
bool PedidoReservaEstoque(const QString& StatusOperacao, const QString& Status);
// An order's row locked to the end of the running transaction, with what decides whether it holds stock: its status
// and its operation's status ('' without an operation), trimmed. Encontrado is false when there is no such order.
struct TStatusPedidoTravado {
    bool Encontrado = false;
    QString Status;
    QString StatusOperacao;
};
TStatusPedidoTravado TravarStatusPedido(int Pedido, int Empresa, TDatabase& Banco = dbkuo());
// An order's status, trimmed ('' for an unknown order), read without a lock.
QString StatusPedido(int Pedido, int Empresa, TDatabase& Banco = dbkuo());
// " ('AA','FN','MT','MP','AB') "
QString SQLStatusReservaEstoque();
// Free stock over est in packagings (with uve); in base units it is SQLEstoqueDisponivel (UnMovimentoEstoque.h).
QString SQLEstoqueDisponivelEmbalagem();

// The quantity of a packaging available to an operation (f_qtdedisp, in packagings of the sub-segment) in the
// logged-in company; 0 without a stock row. May be negative: callers clip it.
double ObterQuantidadeDisponivel(const QString& StatusOperacao, const QString& TipoOperacao, int Produto,
                                 int SubSegmento, TDatabase& Banco = dbkuo());
// The same for a packaging named by its code (f_qtdedisp_embalagem): by its sub-segment when it has one, otherwise
// (made on the product register) in its own multiplier.
double ObterQuantidadeDisponivelEmbalagem(const QString& StatusOperacao, const QString& TipoOperacao, int Embalagem,
                                          TDatabase& Banco = dbkuo());

// Whether the company refuses to serve an order line beyond its free stock: its configuration's lock for the stock
// the operation moves (conftravaprodutosemestoquecont for an operation of status "C", else conftravaprodutosemestoque)
// holds "S". With the lock off a line is served in full whatever the stock, on the order screens and on approval.
bool TravaEstoqueEmpresa(int Empresa, const QString& StatusOperacao, TDatabase& Banco = dbkuo());

// Locks the est rows of the products in the company (for update, in product order) until the caller's transaction
// ends; run inside the save's transaction before free stock is read. Products without a stock row lock nothing.
void BloquearEstoqueProdutos(int Empresa, const QList<int>& Produtos, TDatabase& Banco = dbkuo());

// ---- the lists of an order being edited ---------------------------------------------------------------------------

// A packaging of an order's lines: the product and the packaging's code where the line names one (pviuvecod); a
// line of the older layout naming none, by its sub-segment. Packagings made on the product register have no
// sub-segment, so two of them of one product are told apart only by their code.
struct TChaveEmbalagem {
    int Produto = 0;
    int SubSegmento = 0;
    int Embalagem = 0; // uvecod; 0: an older line, known by its sub-segment
    TChaveEmbalagem() = default;
    TChaveEmbalagem(int produto, int subSegmento, int embalagem = 0)
        : Produto(produto), SubSegmento(subSegmento), Embalagem(embalagem)
    {
    }
};
bool operator<(const TChaveEmbalagem& a, const TChaveEmbalagem& b);
bool operator==(const TChaveEmbalagem& a, const TChaveEmbalagem& b);
size_t qHash(const TChaveEmbalagem& Chave, size_t Semente = 0);
// The key of the dataset's current line: pviprocod, pviuvecod (when the dataset has the column) and pviuvessegcod.
TChaveEmbalagem ChaveEmbalagemItem(const TDataSet& Itens);

// Reservation captured when editing began: base units per packaging (lines repeating a packaging add up).
class TListaReserva {
public:
    QMap<TChaveEmbalagem, double> Nos;
};
struct TItemCapturado {
    double Quantidade = 0;
    double Valor = 0;
};
// The lines as they were when editing began: ordered quantity and sale value per packaging.
class TListaItensPedido {
public:
    QMap<TChaveEmbalagem, TItemCapturado> Nos;
};
// Base units assigned to each line while the order is edited.
class TListaDisponibilidade {
public:
    QMap<TChaveEmbalagem, double> Nos;
};

void RegistrarReservaLista(TListaReserva& Lista, const TChaveEmbalagem& Chave, double Quantidade, double Multiplicador);
double ObterQuantidadeReservada(const TListaReserva& Lista, const TChaveEmbalagem& Chave);
double SomarReservaProduto(const TListaReserva& Lista, int Produto);
const double* LocalizarReserva(const TListaReserva& Lista, const TChaveEmbalagem& Chave);
void LiberarListaReserva(TListaReserva& Lista);

void RegistrarItemLista(TListaItensPedido& Lista, const TChaveEmbalagem& Chave, double Valor, double Quantidade);
const TItemCapturado* LocalizarItemLista(const TListaItensPedido& Lista, const TChaveEmbalagem& Chave);
void LiberarListaItensPedido(TListaItensPedido& Lista);

// The node := the smaller of available and ordered quantity, times the multiplier.
void AcumularDisponibilidade(TListaDisponibilidade& Lista, const TChaveEmbalagem& Chave, double Disponivel,
                             double Pedida, double Multiplicador);
// The node := 0; an absent key stays absent.
void ZerarDisponibilidade(TListaDisponibilidade& Lista, const TChaveEmbalagem& Chave);
double ObterQuantidadeDisponibilidade(const TListaDisponibilidade& Lista, const TChaveEmbalagem& Chave);
double SomarDisponibilidadeProduto(const TListaDisponibilidade& Lista, int Produto);
const double* LocalizarDisponibilidade(const TListaDisponibilidade& Lista, const TChaveEmbalagem& Chave);
void LiberarListaDisponibilidade(TListaDisponibilidade& Lista);

// When editing begins. The reservation: empty unless the order (pvsta of `Pedido`) holds stock under the operation
// status; then each line's pviqtdeate x pviuvemult. The lines: pviqtde and pvivv.
void CapturarReservaPedido(TListaReserva& Lista, TDataSet& Pedido, TDataSet& Itens, const QString& StatusOperacao);
void CapturarItensPedido(TListaItensPedido& Lista, TDataSet& Itens);
// The availability of the order's lines as saved: per line the smaller of what CalcularDisponivelItem gives (the
// free quantity of f_qtdedisp, negatives as 0) and the ordered quantity.
void CalcularDisponibilidadeItens(const TListaReserva& Reserva, TListaDisponibilidade& Disponibilidade, int Pedido,
                                  const QString& TipoOperacao, const QString& StatusOperacao);
// The quantity available to one line, in packagings: the free quantity, plus the order's own reservation of the
// product when the order holds stock (f_qtdedisp counts it as taken), less what the order's other packagings of the
// product were assigned. May be negative.
double CalcularDisponivelItem(const QString& StatusOperacao, const QString& Status, const TListaReserva& Reserva,
                              const TListaDisponibilidade& Disponibilidade, const TChaveEmbalagem& Chave,
                              double Multiplicador, double Livre);

// After an order is saved, inside the save's transaction: est.estqtderes follows the change of the order's
// reservation (`Pedido` holds the status now; `Itens` the lines now), by relative statements. A new order passes an
// empty reservation list and an empty previous status.
void AtualizarReservaEstoquePedido(const TListaReserva& Reserva, TDataSet& Pedido, TDataSet& Itens,
                                   const QString& StatusOperacaoAntes, const QString& StatusOperacao,
                                   const QString& StatusAntes, TDatabase& Banco = dbkuo());
// The lines captured and no longer among the order's lines, into pvix (the logged-in company, the order, product,
// sub-segment, the captured quantity and value, the user) with one server date and time, on the save's connection
// so that a save rolled back logs nothing. The order is given, so that an order whose every line was removed is
// logged too. A packaging without a sub-segment (made on the product register) is logged with it empty.
void RegistrarItensExcluidos(const TListaItensPedido& Lista, TDataSet& Itens, int Pedido, TDatabase& Banco = dbkuo());

} // namespace tavoren
