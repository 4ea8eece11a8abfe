#pragma once
// The order tree of the load assembly, kept apart from its widget: routes, localities, clients and orders built
// from the order list in its order (route, locality, client, order), one mark per node (0 unmarked, 1 marked,
// 2 unavailable: found unloadable on saving, never marked again), the totals of each route, locality and client
// group, and the totals of the orders on no load. A group node is marked exactly when an order below it is.
//
// A group node starts whenever its code differs from the previous row's: a client whose orders fall in two
// localities, last of the first and first of the next, keeps one client node under the first locality while the
// second locality's totals take those orders.

#include "framework/data/DataSet.h"

#include <QChar>
#include <QDateTime>
#include <QList>
#include <QString>

namespace tavoren {

// The filters of "Novo": each list of codes comma-separated, empty for no condition.
struct TFiltroCarga {
    QString Empresas, Vendedores, Grupos;
};

// The order list the tree is built from, in the tree's order: a load's own orders (`DaCarga`, parameter :0 the
// load) or the free loadable ones under the filters (one bound array parameter per list given, in the order
// companies, representatives, client groups).
QString SQLPedidosCarga(bool DaCarga, bool ConferenciaCega, const TFiltroCarga& Filtro);

// An order of the list, as the tree needs it.
struct TPedidoArvore {
    int Pedido = 0, Empresa = 0, Cliente = 0, Carga = 0, Itens = 0, Nota = 0;
    int Rota = 0, Localidade = 0, Operacao = 0;
    QString TipoOperacao, RotaDes, LocalidadeDes, ClienteDes, ClienteFan;
    QDateTime Lancamento;
    double Valor = 0, Peso = 0, Volume = 0;
};

struct TTotaisArvore {
    int Pedidos = 0, Entregas = 0;
    double Valor = 0, Peso = 0, Volume = 0;
    void Somar(const TTotaisArvore& t, int Sinal = 1);
};

struct TNoCarga {
    int Nivel = 0;   // 0 route, 1 locality, 2 client, 3 order
    int Codigo = 0;  // route, locality, client or order code
    int Pai = -1;
    QList<int> Filhos;
    int Marca = 0;
    int Linha = -1;  // an order node's row in Pedidos()
    QString Texto;
};

struct TTotalGrupo {
    QChar Tipo; // 'R', 'L', 'C'
    int Codigo = 0;
    TTotaisArvore Totais;
};

class TArvoreCarga {
public:
    // The list's rows read in their order; orders whose pvcarcod is `Carga` (above 0) come marked.
    void Montar(TDataSet& Pedidos, int Carga);
    void Limpar();

    const QList<TNoCarga>& Nos() const { return m_nos; }
    const QList<TPedidoArvore>& Pedidos() const { return m_pedidos; }
    const QList<TTotalGrupo>& Grupos() const { return m_grupos; }
    // The orders of the tree on no load and not marked for it, one delivery per client node holding such a sale.
    const TTotaisArvore& Livres() const { return m_livres; }
    // The node of an order; -1 when it is not in the tree.
    int NoPedido(int Pedido) const;
    // The group totals of a route, locality or client node (null for an order node or a group of code 0).
    const TTotalGrupo* Grupo(int No) const;

    // Space or a double click on a node: a marked node is unmarked with every marked order below it, an unmarked
    // one (not unavailable) marked with every order below it but the unavailable ones; the parents follow. The
    // totals that moved onto the load (negative when they left it).
    TTotaisArvore Alternar(int No);
    // An order found unavailable on saving: unmarked (its parents following) and never marked again. The totals
    // that left the load.
    TTotaisArvore MarcarIndisponivel(int Pedido);
    // The marked orders, and of them those on no load (the ones a save puts on the load).
    QList<int> PedidosMarcados(bool SoLivres) const;
    // One order's totals: 1 order, its value, weight, volume, and 1 delivery when its operation type is "VE".
    static TTotaisArvore TotaisPedido(const TPedidoArvore& p);

    // Node texts; codes "00000000" padded to 10 characters.
    static QString TextoPedido(const TPedidoArvore& p);

private:
    int novoNo(int nivel, int codigo, int pai, const QString& texto);
    void marcarPais(int no);
    void desmarcarPais(int no);
    void ordensAbaixo(int no, QList<int>& ordens) const;
    // The orders on no load and not marked; a delivery per client node with such an order of a sale.
    void recalcularLivres();

    QList<TNoCarga> m_nos;
    QList<TPedidoArvore> m_pedidos;
    QList<TTotalGrupo> m_grupos;
    TTotaisArvore m_livres;
    QList<int> m_grupoDoNo; // the node of each entry of m_grupos
};

} // namespace tavoren
