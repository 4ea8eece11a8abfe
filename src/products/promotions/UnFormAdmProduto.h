#pragma once
// "Administração de Produtos" (menu "Administração de Produtos"): the products of the logged-in company under many
// filters, marked by the clerk, and the same supplier, hierarchy, brand, family, NCM, CEST, commission category,
// application, address, availability, tax codes and credit flags written into every marked product at once. A run
// is one transaction, one statement per table over all the marked products (values bound, columns from a fixed
// list): a refused value rolls the whole run back. "Principal" leaves one main supplier per product and company.
// The list can be exported (TFormAdmProdutoExporta). The components are declared in UnFormAdmProdutoTela.cpp.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QTabWidget;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

class TFormAdmProduto : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAdmProduto(QWidget* parent = nullptr);

    TQuery QueryPro;
    TDataSource DSPro;
    TConstrutorTela Tela;
    QTabWidget* PageControl1 = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    QProgressBar* Prgss = nullptr;
    QCheckBox *ChAproveitaIPI = nullptr, *ChAproveitaICMS = nullptr, *cbACESTExtCod = nullptr;

    void tbSelecionarClick();
    void tbExportarClick();
    void tbSairClick() { close(); }
    void bbAplicarClick();
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

    // The list's statement with its values, from the page "Filtro".
    TTrechoSQL SQLSelecao() const;
    // The plain edit or combo of a name on the screen.
    QLineEdit* Edit(const char* Nome) const;
    QComboBox* Combo(const char* Nome) const;

private:
    QList<int> ProdutosMarcados();
    TGridCustomizado* m_marcas = nullptr;
};

const TDeclaracaoTela& DeclaracaoFormAdmProduto();

} // namespace tavoren
