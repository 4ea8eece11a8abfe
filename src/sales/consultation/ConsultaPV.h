#pragma once
// The sales order consultation's statements: the filters as typed on the screen turned into the selection of
// orders and its grouping by product, every typed code, nickname, value and date bound. One row per order and
// invoice not deleted (an order with two invoices shows both numbers, on two rows); the item filters (product,
// packaging, cuts) ask one EXISTS over the order's items, so an order without items is never listed and one with
// several matching items is listed once. The summary counts each order once, however many rows it has.

#include "framework/data/ComandoSQL.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace tavoren {

class TDataSet;

struct TFiltroConsultaPV {
    int Empresa = 0;
    bool QualquerData = false;
    int TipoData = 0;              // 0 "Dt. Lançamento" (pvcadhorario), 1 "Dt. Faturamento" (pvalthorario), 2 none
    QDate De, Ate;
    QString Pedidos;               // order codes, one or several separated by ','
    QString CodigosForcaVendas;    // the sales force's codes (pvfvcodrem), the same
    bool Bloqueados = false;
    QString Carregamento, Cliente, Apelido, Representante, RepresentanteAlternativo, Operacao, GrupoCliente,
        AreaVenda, Rota, Localidade, Promotor, Produto, Embalagem;
    QString TipoOperacao;          // '' for "Todos"
    int ModoValor = 0;             // "Maior ou igual a :", "Inferior a   :", "Entre :"
    QString Valor1, Valor2;
    int StatusOperacao = 0;        // "Todas", "GC e C", "GC e G", "G e C", "G", "GC", "C"
    QStringList Status;            // the order statuses checked ("AP", "AA" ...); none lists no order
    int Cortes = 0;                // "Todos", "Com Cortes", "Sem Cortes"
    int Canal = 0;                 // "Todos", "Telemarketing", "Balcão", "Força de Vendas (Palm)"
    int Ordem = 0;                 // "Dt. Lançamento", "Cliente"
    bool Crescente = true;
};

// The orders (QueryPV's statement). Throws std::runtime_error with the message for the user when a code list cannot
// be read (a stray comma, a letter), before anything runs.
TTrechoSQL SQLConsultaPV(const TFiltroConsultaPV& Filtro);
// The selection grouped by product (QueryAgrupPro): only the items that meet the item filters are summed, "Qtde.
// Pedidos" counts the orders.
TTrechoSQL SQLAgrupadoProdutoPV(const TFiltroConsultaPV& Filtro);

// The status list as the reports take it: the quoted codes of the checked statuses in the order AP, AB, AA, MP, MT,
// FT, EX ("'AP','AA'"); "'0'" with none.
QString MontarListaStatus(const QStringList& Status);

// The summary of an open selection, from its rows: each order (company and code) counted once with its total and
// served values.
struct TResumoConsultaPV {
    int Pedidos = 0;
    double Valor = 0, Atendido = 0;
    // "Numero de Pedidos: n    Valor Total: x   Valor Total Atendido: y"
    QString TextoStatus() const;
};
TResumoConsultaPV ResumirConsultaPV(TDataSet& Pedidos);

} // namespace tavoren
