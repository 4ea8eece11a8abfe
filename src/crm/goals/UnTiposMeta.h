#pragma once
// Goal kinds and the goal's save. A goal (`meta`) holds items (`metai`) keyed by (goal, group, item); this screen
// edits only the four targets of value, quantity, weight and litre, while the wholesale goals screen writes value
// types, premiums and positivation targets into the same rows. The save therefore updates the four targets of each
// row by key, inserts the rows that are new and deletes only the rows left without any target: what the other
// screen wrote stays. Header and items are written in one transaction on the caller's connection (joining the
// running one); a failure leaves both as they were.

#include "framework/data/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <stdexcept>

namespace tavoren {

enum class TTipoGrupoMeta { Supervisor = 0, Vendedor = 1, AreaVenda = 2, Empresa = 3 };
enum class TTipoItemMeta {
    Supervisor = 0, Vendedor, AreaVenda, Fornecedor, Departamento, Secao, Categoria, Subcategoria, Marca, Familia,
    Produto, Distribuicao
};

// The texts the goal rows store; '' for a value outside the kinds.
QString TipoGrupoMetaParaTexto(int Tipo);
QString TipoItemMetaParaTexto(int Tipo);

// The groups of the kind with the goal's item count (:0 the goal), and the cross product of groups and items with
// the goal's stored targets (:0 the goal). Statements from fixed pieces; `FiltroGrupo` is the screen's own fixed
// condition (" and empparcod  = " and the company's code), never user text.
QString SQLGruposMeta(int TipoGrupo, const QString& FiltroGrupo);
QString SQLItensMeta(int TipoGrupo, int TipoItem);

class EMeta : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
inline constexpr const char* kApenasUmaColuna =
    "É permitido informar apenas uma das quatro colunas.\r\nValor - Qtde - Peso - Litro \r\n";
inline constexpr const char* kInformeItem = "Informe os dados de pelo menos um item.";
inline constexpr const char* kDataInicioFim = "A data de Início deve ser anterior à data de Fim da Meta.";

struct TItemMeta {
    int Grupo = 0;
    int Item = 0;
    // The four targets; a value not above 0 is no target.
    double Valor = 0, Qtde = 0, Peso = 0, Litro = 0;
    // How many of the four are above 0.
    int Informados() const;
};
// Refused (EMeta, kApenasUmaColuna) when more than one target is above 0.
void ValidarValoresItem(const TItemMeta& Item);

struct TMeta {
    int Codigo = 0; // 0: a new goal, its code taken from meta_metacod_seq
    QString Descricao;
    bool Ativa = true;
    QDate Inicio, Fim;
    int NumeroDias = 0;
    int TipoGrupo = 0, TipoItem = 0;
    QString TipoPremio; // "P" or "V"
    double ValorPremio = 0;
};

// Stores the goal and its items (every row of the screen's grid, with or without a target); the goal's code.
// Refused before writing: no item with a target (kInformeItem), an item with two targets, the end before the start.
int GravarMeta(TDatabase& Banco, const TMeta& Meta, const QList<TItemMeta>& Itens, int Usuario);
// The goal's header row alone, inside the caller's transaction: inserted under a new code when it has none, else
// rewritten; its code.
int GravarCabecalhoMeta(TDatabase& Banco, const TMeta& Meta, int Usuario);
// The goal and its items removed.
void ExcluirMeta(TDatabase& Banco, int Codigo);

} // namespace tavoren
