#pragma once
// The fleet registers over a model (docs/registers.md): fleet categories (`categoriafrota`: a class of vehicle with a
// capacity) and regions (`comissaoregiao`: a band of kilometres). A category or region that a trip commission uses
// cannot be deleted (a category used by vehicles can). Opened by the dispatcher keys "formcategfrota" and
// "formcomissregiao".

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloCategFrota : public ModeloBase {
public:
    explicit ModeloCategFrota(TDataSource* Fonte);
};

class ModeloComissRegiao : public ModeloBase {
public:
    explicit ModeloComissRegiao(TDataSource* Fonte);
    // The last kilometre below the first is refused on the first ("O Quilômetro inicial deve ser menor que o
    // final"); equal ones pass.
    bool Validar() override;
};

const TDeclaracaoTela& DeclaracaoFormCategFrota();
const TDeclaracaoTela& DeclaracaoFormComissRegiao();

class TFormCategFrota : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormCategFrota(QWidget* parent = nullptr);
};

class TFormComissRegiao : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormComissRegiao(QWidget* parent = nullptr);
};

} // namespace tavoren
