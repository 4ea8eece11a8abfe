#pragma once
// The frame every text picking map is printed on (UnMapaSeparacaoTexto.h says what it does). A layout is a model of
// data over it; the orders a run maps are a condition on pv with its bound values.

#include "printing/manager/FiltroImpressao.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace tavoren {

struct TModeloMapaTexto {
    int Larguras[5];          // the item columns "Qtde Ped.", "Unid.", "Qtde Atend.", "Ref.", "Produto"
    QByteArray Abertura;      // the printer's set-up codes
    const char* Endereco;     // SQL of an item's stock address (of est)
    const char* Descricao;    // SQL of an item's description, over the tables JuncoesDescricao joins
    const char* JuncoesDescricao; // may read `linhas`, the map's grouped lines
    const char* ChavesLinha;  // the item line's columns those joins read ("" none), kept apart when grouping
    const char* Embalagem;    // the product's column a packaging's multiple is compared with: "(FRACIONADO)"
    const char* Valor;        // the item's column of the value of one packaging
    const char* Observacao;   // the order's column printed among the observations
    bool PaginaPorEndereco;   // an address break starts a new page
    bool AvancoObservacaoComLinha; // the form feed before an observation line is followed by CR LF
    bool CabecalhoDetalhado;  // the file's header also counts the items and shows the order's payment
    bool ObservacoesSempre = false; // the observations whatever the company's option
    // The maps of 66-line forms (layouts 1, 2, 3 and 11): the page header once at the top, later pages without one,
    // rules of 131, the totals on the current page. Null: layout 0's pages.
    const struct TFolhaMapa* Folha = nullptr;
    const char* ColunasLinha = "";  // more aggregates of the grouped lines (", sum(...) as name")
    const char* ColunasItem = "";   // more columns of an item row (", ... as preco")
    const char* OrdemInicio = "";   // the item order's first keys ("pvcod, ")
};

// What the 66-line forms print differently.
struct TFolhaMapa {
    bool Precos;      // the sale price and the mean price columns, the locality's value
    bool Fracao;      // quantities and counts by the company's conf_usa_qtde_frac, else whole
    bool Referencia;  // "Ref." and the reference in place of "Cod." and the product code
    bool Caixas;      // every address footer ends with the box count and signature lines
    bool PorPedido;   // the items under an order header each, the boxes and signatures once at the end
    bool CabecalhoNoArquivo; // the page header's title lines in the file too (else on a port only)
};

// The orders of one run: a condition on pv (bare column names; markers bound by name from `Valores`, which holds
// "empresa" too) and whether they are a load's.
struct TAlvoMapa {
    QString Condicao;
    QMap<QString, QVariant> Valores;
    bool DeCarga = false;
    // The loads a run checks are still mappable: a condition on car.
    QString CondicaoCarga;
};

class TQuery;

// The orders the print manager's filters name: the loads' (P_CARCOD, P_EMP) when the load filter names one,
// otherwise the listed orders' (P_PVCOD). Neither: none. A name the maps do not take throws EFiltroImpressao.
std::optional<TAlvoMapa> AlvoFiltrosMapa(const TFiltroImpressao& Cargas, const TFiltroImpressao& Pedidos);
// A map's query opened with its markers bound by name from `Valores` (a marker without a value is a fault).
std::unique_ptr<TQuery> ConsultaMapa(const QString& Sql, const QMap<QString, QVariant>& Valores);

// The bytes of the map, without writing them.
QByteArray TextoMapaTexto(const TModeloMapaTexto& Modelo, const TAlvoMapa& Alvo, const QString& Porta);
// The run: the load check, the output (`Arquivo` on the desktop for "<Arquivo>"), the failure message. True when
// the map was delivered.
bool ImprimirMapaTexto(const TModeloMapaTexto& Modelo, const TAlvoMapa& Alvo, const QString& Porta,
                       const QString& Arquivo, bool MostrarMensagens);

} // namespace tavoren
