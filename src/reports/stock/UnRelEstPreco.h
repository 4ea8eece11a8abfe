#pragma once
// "Relatório de Estoque - Preços" (key "frmrelestpreco"): the logged-in company's stock valued by the costs of each
// stock row and the prices of one price book, per product or summed per principal supplier, with a totals line
// (real cost, purchase cost and sale value of the quantities in stock) in which each product counts once. A master
// packaging of 0 leaves "Emb Compra" empty. Every typed code and number is bound; one that is not a number is refused
// with a message. Reads only.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace tavoren {

class TCriadorLookUpDepartamentalizacao;
class TDBGrid;

struct TFiltrosRelEstPreco {
    int Empresa = 0, Livro = 0, Fornecedor = 0, Departamento = 0, Secao = 0, Categoria = 0, SubCategoria = 0, Marca = 0;
    int ValorColuna = 0, ValorSentido = 0; // "Custo" / "Valor de Venda"; "Superior a :" / "Inferior a   :"
    bool ComValor = false;
    double Valor = 0;
    int Qtde = 0, EstoqueMinimo = -1, Estoque = 0;
    bool DisponiveisVenda = true;
    bool ComSemVenda = false;
    int DiasSemVenda = 0;
    bool PorCodigo = false; // ordered by code once the result page was switched
};

namespace SQLRelEstPreco {
// The product statement without its order (the supplier's code and name among its columns).
TTrechoSQL Produto(const TFiltrosRelEstPreco& Filtros);
TTrechoSQL PorProduto(const TFiltrosRelEstPreco& Filtros);
TTrechoSQL PorFornecedor(const TFiltrosRelEstPreco& Filtros);
// tcustoreal, tcustocompra, total and the number of products, each product once.
TTrechoSQL Totais(const TFiltrosRelEstPreco& Filtros);
} // namespace SQLRelEstPreco

class TFrmRelEstPreco : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmRelEstPreco(QWidget* parent = nullptr);

    TQuery QRelEstPro, QRelEstForn;
    TDataSource DSRelEstPro, DsRelEstForn;
    TConstrutorTela Componentes{this};

    QTabWidget *PageControl1 = nullptr, *PageControl2 = nullptr;
    QLineEdit *EditLP = nullptr, *EditAV2 = nullptr, *EditRelDepCod = nullptr, *EditRelSecpCod = nullptr,
              *EditRelCatCod = nullptr, *EditRelScatCod = nullptr, *EditMarcasCod = nullptr, *EditValor = nullptr,
              *EditSemVenda = nullptr;
    QComboBox *ComboV = nullptr, *ComboFlagV = nullptr, *ComboQtde = nullptr, *ComboBox1 = nullptr,
              *cbEstoque = nullptr;
    QCheckBox* CheckDispVen = nullptr;
    QLabel* Panel2 = nullptr;
    TDBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr;

    bool LerFiltros(TFiltrosRelEstPreco& Filtros);
    void ToolButton1Click();
    void tbExportarClick();
    void tbSairClick() { close(); }
    void PageControl1Change();
    void FormShow() override;

private:
    void habilitar();
    TCriadorLookUpDepartamentalizacao* m_hierarquia = nullptr;
    bool m_paginaTrocada = false;
};

const TDeclaracaoTela& DeclaracaoFrmRelEstPreco();

} // namespace tavoren
