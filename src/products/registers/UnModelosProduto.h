#pragma once
// The models of the registers that classify products (brands, groupings, families, units and the hierarchy
// department > section > category > sub-category): each says its table, key and sequence, description, statements
// and the uniqueness of its description. Their screens, with the uses that refuse a deletion, are in
// UnCadastrosProduto.h.

#include "UnModeloBase.h"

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

} // namespace tavoren
