#pragma once
// "Tributação de Entrada" (TFormTribEntrada, key "formtribentr"): the entry tax rules of the logged-in company
// (tribentr: per product, supplier and operation, the ICMS, benefit and ST rates, the IVA, the entry CFOP and the
// ICMS CST) that goods entry checks its invoices against. "&Selecionar" lists the suppliers of the filtered products
// (their main-supplier rows, fpe) and, under the supplier at the cursor, one row per product and rule; "&Alterar"
// makes the codes and rates writable (F7/F8 repeat the ICMS rate, CFOP and CST, TGradeRegras); "&Gravar" writes the
// changed rows in one transaction, each by the key it was read with: a row cleared of every value deletes its rule,
// and an operation moved onto another rule of the product and supplier is refused by name, nothing written.
// Layout: UnFormTribEntradaTela.cpp.

#include "UnGradeRegras.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QTabWidget;

namespace tavoren {

class TDBGrid;
class TCriadorLookupGrid;

const TDeclaracaoTela& DeclaracaoFormTribEntrada();

// The filters as typed ('' for none) and the situation (0 not taxed, 1 taxed, 2 all).
struct TFiltroTribEntrada {
    int Situacao = 2;
    QString Fornecedor, Produto, Departamento, Secao, Categoria, SubCategoria, CategoriaComissao, Aplicacao;
};

class TFormTribEntrada : public TFormBase {
    Q_OBJECT
public:
    explicit TFormTribEntrada(QWidget* parent = nullptr);
    ~TFormTribEntrada() override;

    TQuery QForn, QTribEntr;
    TDataSource DsForn, DsTribEntr;
    TConstrutorTela Componentes{this};
    QAbstractButton *tbSelecionar = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbSair = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TDBGrid *DBGridForn = nullptr, *DBGridTribEntr = nullptr;

    TGradeRegras* Grade() const { return m_grade; }
    QWidget* RGSituacao() const;
    void EscolherSituacao(int Indice);
    TFiltroTribEntrada Filtro() const;

    void tbSelecionarClick();
    void tbAlterarClick();
    // Asks, then writes the changed rows; true when they were written.
    bool tbGravarClick();
    void tbSairClick();
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    void Selecionar();
    void MudarEstado(bool Editando);
    void QTribEntrBeforePost(TDataSet& DataSet);
    void Gravar();

    TGradeRegras* m_grade = nullptr;
    TCriadorLookupGrid* m_lookups = nullptr;
    bool m_lookupsLigados = false;
};

} // namespace tavoren
