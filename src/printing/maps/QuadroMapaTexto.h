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
