#pragma once
// The statements of the order consultation by route and locality: routes, the localities of a route and the orders
// of a locality, each with its totals of value, weight, orders, clients and items, every typed value bound. The
// totals count each order once: an order's served value once, its items and their weight from its own lines, the
// packaging of a line found in the order's company (f_embalagem_da_linha), so a packaging several companies hold
// weighs once. Every join is inner: an order whose client has no locality, whose locality has no route, or without
// payment plan, collection type or operation is not listed. The product filter narrows only the orders of a
// locality; the route and locality totals are of every order of the other filters.

#include "framework/data/ComandoSQL.h"

#include <QDate>
#include <QString>

namespace tavoren {

struct TFiltroConsultaPVCar {
    int Empresa = 0;
    int StatusOperacao = 0;        // "Todas", "GC e C", "GC e G", "G e C", "G", "GC", "C"
    QString Cliente;
    QString StatusPedido;          // '' for "Todos", else the status code ("AA", "CA" ...)
    bool QualquerData = true;
    QDate De, Ate;                 // on the order's creation (pvdlanc)
    QString Carregamento, Operacao;
    int ModoValor = 0;             // "Maior ou igual a :", "Inferior a   :", "Entre :"
    QString Valor1, Valor2;
    QString Representante, RepresentanteAlternativo, Apelido;
    int StatusEmbalagem = 0;       // "Todos", "Original", "Convertida"
    QString Rota;                  // routes and localities only
    QString Produto, Embalagem;    // orders only: an item of that product (and packaging sub-segment, when given)
    int Ordem = 0;                 // "Dt. Lançamento", "Dt. Emissão", "Dt. Saída", "Parceiro", "Carregamento"
    bool Crescente = true;
};

// One row per route: rotacod, rotades, valor, peso, qtde_pedidos, qtde_clientes, qtde_itens.
TTrechoSQL SQLRotasPVCar(const TFiltroConsultaPVCar& Filtro);
// One row per locality of the route `Rota`: loccod, locdes and the same totals.
TTrechoSQL SQLLocalidadesPVCar(const TFiltroConsultaPVCar& Filtro, int Rota);
// One row per order of the locality `Localidade`, with its valor, peso and qtde_itens.
TTrechoSQL SQLPedidosPVCar(const TFiltroConsultaPVCar& Filtro, int Localidade);

} // namespace tavoren
