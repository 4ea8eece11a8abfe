#pragma once
// "Manutenção de Ítens de Custo" (TFormICustoPro, routine "formicustoprod"): the cost items a composition carries per
// run (labour, energy ...), table icp with its key from seq_icp. An item any composition uses is never deleted.
// See docs/production.md.

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloICustoPro : public ModeloBase {
public:
    explicit ModeloICustoPro(TDataSource* Fonte);
};

const TDeclaracaoTela& DeclaracaoFormICustoPro();

class TFormICustoPro : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormICustoPro(QWidget* parent = nullptr);
};

} // namespace tavoren
