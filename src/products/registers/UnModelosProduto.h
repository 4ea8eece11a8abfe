#pragma once
// The models of the registers that classify products (brands, groupings, families, units and the hierarchy
// department > section > category > sub-category) and of lots: each says its table, key and sequence, description, statements
// and the uniqueness of its description. Their screens, with the uses that refuse a deletion, are in
// UnCadastrosProduto.h.

#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloMarcas : public ModeloBase {
public:
    explicit ModeloMarcas(TDataSource* Fonte);
};

class ModeloAgrup : public ModeloBase {
public:
    explicit ModeloAgrup(TDataSource* Fonte);
};

class ModeloFam : public ModeloBase {
public:
    explicit ModeloFam(TDataSource* Fonte);
};

// The unit's code is typed: no sequence.
class ModeloUnidade : public ModeloBase {
public:
    explicit ModeloUnidade(TDataSource* Fonte);
};

class ModeloDepp : public ModeloBase {
public:
    explicit ModeloDepp(TDataSource* Fonte);
};

class ModeloSecp : public ModeloBase {
public:
    explicit ModeloSecp(TDataSource* Fonte);
};

class ModeloCat : public ModeloBase {
public:
    explicit ModeloCat(TDataSource* Fonte);
};

class ModeloSCat : public ModeloBase {
public:
    explicit ModeloSCat(TDataSource* Fonte);
};

// A lot of a product: its number, manufacture and expiry dates and laboratory, and the description made of them.
class ModeloLote : public ModeloBase {
public:
    explicit ModeloLote(TDataSource* Fonte);
    // "LOTE: <number>" (when there is one), " Dt. Fab.: <dd/mm/yyyy>", " Dt. Vencto.: <dd/mm/yyyy>" and
    // " Laboratório: <laboratory>" (when there is one).
    static QString MontarDescricao(const QString& Partida, const QDate& Fabricacao, const QDate& Vencimento,
                                   const QString& Laboratorio);
};

} // namespace tavoren
