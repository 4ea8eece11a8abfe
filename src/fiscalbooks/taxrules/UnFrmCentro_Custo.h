#pragma once
// The cost-centre register "Manutenção de Centro de Custos" (menu "Centro de Custos", the "+" of the operations
// screen): table centro_custo, its key from seq_cc, a code unique among cost centres, a description and the parent
// whose level gives the row's own (a root is level 0). A cost centre is never its own ancestor; a move takes its
// subtree with it, each level recomputed, and is refused when some row would pass the company's deepest level
// (conf_nivel_maximo_cc). Kept while money, an operation or a child names it. "&Listar" prints the tree.

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloCentroCusto : public ModeloBase {
public:
    explicit ModeloCentroCusto(TDataSource* Fonte);
    // The code another cost centre has: a warning, nothing saved.
    void AntesGravar(TDataSet& DataSet) override;
    // Under the tree's lock: the parent checked (it exists, is not the row or one below it), the row's level and
    // its subtree's recomputed, refused past the deepest level.
    void AntesAplicar(TDataSet& DataSet) override;
    // The first use that keeps the cost centre, as its refusal; '' when none.
    QString PodeExcluir(int Codigo) const;
};

const TDeclaracaoTela& DeclaracaoFrmCentro_Custo();

class TFrmCentro_Custo : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFrmCentro_Custo(QWidget* parent = nullptr);

    void tbExcluirClick() override;
    // The tree, three levels, as the report project "RelCentroCusto.RAV".
    void tbListagemClick() override;
};

} // namespace tavoren
