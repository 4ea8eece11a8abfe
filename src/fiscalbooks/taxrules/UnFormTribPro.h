#pragma once
// Taxation per product "Tributação por Produto" (key "formtribpro"): the tax group (tribpro) each product takes
// under a tax regime from a state to another, maintained in bulk. "&Selecionar" lists the products the filters
// find and, per product, every combination it can meet - the regime and state of each company that stocks it, to
// the states of that company's price books - with the group of its rule; rows without one are red. "&Alterar"
// makes the group column writable (F7/F8 repeat it, TGradeRegras); "&Gravar" writes the changed combinations in one
// transaction: each row deleted and, with a group above 0, inserted again. A product without a rule takes the NCM
// rule's group (f_grupo_tributacao_produto).

#include "UnGradeRegras.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QLineEdit>

class QAbstractButton;
class QLabel;
class QTabWidget;

namespace tavoren {

class TDBGrid;
class TCriadorLookupGrid;

// A selection: the filters as typed (codes, '' for none) and the situation (0 not taxed, 1 taxed, 2 all).
struct TFiltroTribPro {
    int Situacao = 2;
    QString Fornecedor, NCM, Familia, CategoriaComissao, Aplicacao, Departamento, Secao, Categoria, SubCategoria,
        Produto, Regime, UFOrigem, UFDestino, Grupo;
};

// The statements of a selection, the filters bound: the combinations (regras) and the products (produtos).
struct TConsultaTribPro {
    QString Regras, Produtos;
    QVariantList Valores;
};
TConsultaTribPro MontarConsultaTribPro(const TFiltroTribPro& Filtro);

class TFormTribPro : public TFormBase {
    Q_OBJECT
public:
    explicit TFormTribPro(QWidget* parent = nullptr);
    ~TFormTribPro() override;

    TQuery QueryProdutos, QueryRegras;
    TDataSource DsProdutos, DsRegras;
    TConstrutorTela Componentes{this};
    QAbstractButton *tbSelecionar = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbSair = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TDBGrid *DBGridProdutos = nullptr, *DBGridRegras = nullptr;
    QLabel* LabelRegistros = nullptr;
    QLineEdit* EditGrupo = nullptr;

    TGradeRegras* Grade() const { return m_grade; }
    // The situation's option group (its "ItemIndex": 0 not taxed, 1 taxed, 2 all) and a choice of it.
    QWidget* RGSituacao() const;
    void EscolherSituacao(int Indice);
    TFiltroTribPro Filtro() const;

    void tbSelecionarClick();
    void tbAlterarClick();
    // Asks, then writes the changed combinations; true when they were written.
    bool tbGravarClick();
    void tbSairClick();
    void SituacaoClick();
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    void Selecionar();
    void MudarEstado(bool Editando);
    QString TextoEdit(const char* Nome) const;

    TGradeRegras* m_grade = nullptr;
    TCriadorLookupGrid* m_lookupGrupo = nullptr;
    bool m_lookupColunaLigada = false;
};

const TDeclaracaoTela& DeclaracaoFormTribPro();

} // namespace tavoren
