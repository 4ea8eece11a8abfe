#pragma once
// The wholesale goals and campaigns: goals of three shapes (company x representative, representative x
// distribution, representative x category) with three targets per item (sales value, products positivated, clients
// positivated), each with its type letter and premium, in the goal tables of the goal administration (meta, metai,
// UnTiposMeta.h). The save writes the header and every item with a target in one transaction on the caller's
// connection (joining the running one); an item whose targets were cleared loses this screen's targets, and its row
// goes when no target of either goal screen remains. The indicators of an item are read from the invoiced lines
// (sd.vw_fat) over the month before the goal's period, every value bound.

#include "UnTiposMeta.h"

#include "framework/data/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

namespace tavoren {

// The shape's group and item kinds (index of "Tipo": 0 company / representative, 1 representative / distribution,
// 2 representative / category); -1 for an index outside them.
int TipoGrupoFormato(int Formato);
int TipoItemFormato(int Formato);
// The shape of a goal's item kind text ("VENDEDOR" 0, "DISTRIBUICAO" 1, "CATEGORIA" 2; -1 otherwise).
int FormatoDoItem(const QString& TipoItem);

// The groups of the shape (:0 the company for shape 0) and its items: with zero targets (`Novos`) or with the goal's
// stored ones (:0 the goal). E, the company, is bound as :1 in the items' statements.
QString SQLGruposMetaAtac(int Formato);
QString SQLItensMetaAtac(int Formato, bool Novos);

inline constexpr const char* kInformeTipoValor = "Informe o tipo do valor.";
inline constexpr const char* kInformeTipoPosProduto = "Informe o tipo da P.Produto.";
inline constexpr const char* kInformeTipoPosCliente = "Informe o tipo da P.Cliente.";

struct TItemMetaAtac {
    int Grupo = 0, Item = 0;
    QString TipoValor; double Valor = 0, PremioValor = 0;
    QString TipoPosProduto; double PosProduto = 0, PremioPosProduto = 0;
    QString TipoPosCliente; double PosCliente = 0, PremioPosCliente = 0;
    bool TemAlvo() const { return Valor > 0 || PosProduto > 0 || PosCliente > 0; }
};
// Refused (EMeta) when a positive target has no type.
void ValidarValoresItemAtac(const TItemMetaAtac& Item);

// Stores the goal and its items (every row shown, with or without a target); the goal's code.
int GravarMetaAtac(TDatabase& Banco, const TMeta& Meta, const QList<TItemMetaAtac>& Itens, int Usuario);

struct TFiltroIndicadores {
    int Formato = 0;
    int Vendedor = 0, Distribuicao = 0, Categoria = 0, Empresa = 0; // 0: no filter
    QDate Inicio, Fim, Hoje;
};
// The filter of the item at the cursor: the representative is the item in shape 0, else the group.
TFiltroIndicadores FiltroIndicadoresItem(int Formato, int Grupo, int Item, int Empresa, QDate Inicio, QDate Fim,
                                         QDate Hoje);
// The indicator statement (:0 shape, :1 representative, :2 distribution, :3 category, :4 company, :5 start,
// :6 end, :7 today) and its values.
QString SQLIndicadoresMetaAtac();
QVariantList ValoresIndicadores(const TFiltroIndicadores& Filtro);

} // namespace tavoren
