#pragma once
// "Imprimir Relatório de Estoque" (key "frmrelest"): the stock rows of products with their packaging, counted,
// available and minimum quantities under the filters, in a grid; "Exportar" writes the grid's rows to the desktop and
// "&Imprimir" hands the same filters to the report "tv_relacao_estoque" of the report runner. Every typed code is
// bound; a code that is not a number is refused with a message. Reads only.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace tavoren {

class TCriadorLookUpDepartamentalizacao;
class TDBGrid;

struct TFiltrosRelEst {
    int Empresa = 0, Produto = 0, Fornecedor = 0, Departamento = 0, Secao = 0, Categoria = 0, SubCategoria = 0,
        Marca = 0, Familia = 0;
    int Qtde = 0, EstoqueMinimo = 0, Situacao = 0, Ordem = 1, Embalagem = 0; // the lists' items
    bool DisponiveisVenda = true;
};

// The stock rows of the filters (QRelEst).
TTrechoSQL SQLRelEst(const TFiltrosRelEst& Filtros);

class TFrmRelEst : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmRelEst(QWidget* parent = nullptr);

    TQuery QRelEst;
    TDataSource DSRelEst;
    TConstrutorTela Componentes{this};

    QLineEdit *EditEmp = nullptr, *EditProCod = nullptr, *EditForn = nullptr, *EditRelDepCod = nullptr,
              *EditRelSecpCod = nullptr, *EditRelCatCod = nullptr, *EditRelScatCod = nullptr,
              *EditMarcasCod = nullptr, *EditFam = nullptr;
    QComboBox *ComboQtde = nullptr, *ComboBox1 = nullptr, *cbSituacao = nullptr, *ComboOrdem = nullptr,
              *ComboUve = nullptr;
    QCheckBox *CheckDispVen = nullptr, *cbZebrar = nullptr;
    QLabel* contadorRegistro = nullptr;
    TDBGrid* DBGrid1 = nullptr;

    bool LerFiltros(TFiltrosRelEst& Filtros);
    void ToolButton1Click();
    void tbExportarClick();
    void tbImprimirClick();
    void tbSairClick() { close(); }
    void FormShow() override;

private:
    void habilitar();
    TCriadorLookUpDepartamentalizacao* m_hierarquia = nullptr;
};

const TDeclaracaoTela& DeclaracaoFrmRelEst();

} // namespace tavoren
