#pragma once
// "Vendas Geral" (key "frmrelclicomppro"): which clients bought which products on sales invoices. "&Imprimir" prints
// "Clientes X Produtos" (each client with the products it bought, "CliXPro.RAV") or "Produtos X Clientes" (each
// product with its clients, "ProXCli.RAV"); "Exportar" writes the products a client bought, or the clients that
// bought, to a file on the desktop. A sale is an invoice of an operation of type 'VE' that is not deleted, in every
// list, detail and total alike; quantities are the invoiced less the bonus. Every typed code, date and number is
// bound; a code or quantity that is not a number is refused with a message. Each detail is read for all masters in
// one statement. Reads only.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDate>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;

namespace tavoren {

struct TFiltrosCliCompPro {
    int Cliente = 0, Produto = 0, Embalagem = 0, Fornecedor = 0;
    bool QualquerData = false;
    QDate Inicio, Fim;
    bool ComQuantidade = false; // "Qtde Acima de :" filled
    double QuantidadeAcima = 0;
    int Empresa = 0;
};

// The statements of the screen, each made of the fragments the filters give, in their places.
namespace SQLCliCompPro {
// The clients with their sums (QCli); with `PorProduto` one row per product and client, keyed by "mestre".
TTrechoSQL Clientes(const TFiltrosCliCompPro& Filtros, bool PorProduto = false);
// The products with their sums (QPro); with `PorCliente` one row per client and product, keyed by "mestre".
TTrechoSQL Produtos(const TFiltrosCliCompPro& Filtros, bool PorCliente = false);
// The export of the clients that bought (no client chosen).
TTrechoSQL ClientesDoProduto(const TFiltrosCliCompPro& Filtros);
// The export of the products a client bought.
TTrechoSQL ProdutosDoCliente(const TFiltrosCliCompPro& Filtros);
} // namespace SQLCliCompPro

class TFrmRelCliCompPro : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmRelCliCompPro(QWidget* parent = nullptr);

    TQuery QCli, QPro, QDetalhe, QExportacao;
    TDataSource DSCli, DSPro;
    TConstrutorTela Componentes{this};

    QGroupBox* RadioGroup1 = nullptr;
    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QCheckBox* CheckQualquerData = nullptr;
    QLineEdit *EditCli = nullptr, *EditCliDes = nullptr, *EditPro = nullptr, *EditProDes = nullptr, *Edit2 = nullptr,
              *EditForCod = nullptr, *EditForDes = nullptr, *Edit3 = nullptr;

    int ItemTipo() const; // RadioGroup1's item, -1 when none is chosen
    // The filters as typed; false (after the message) when a code or the quantity is not a number.
    bool LerFiltros(TFiltrosCliCompPro& Filtros, bool ComQuantidade);

    void ToolButton1Click();
    void tbExportarClick();
    void tbSairClick() { close(); }

    void ImprimirClientesXProdutos(const TFiltrosCliCompPro& Filtros);
    void ImprimirProdutosXClientes(const TFiltrosCliCompPro& Filtros);
    void ExportarClientesDoProduto(const TFiltrosCliCompPro& Filtros);
    void ExportarProdutosDoCliente(const TFiltrosCliCompPro& Filtros);

    void FormShow() override;
};

const TDeclaracaoTela& DeclaracaoFrmRelCliCompPro();

} // namespace tavoren
