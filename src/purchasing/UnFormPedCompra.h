#pragma once
// The purchase order screen "Manutenção de Pedidos de Compra": an order for a supplier and an entry operation, its
// products chosen from the supplier's list with their suggestion (UnListaProdutosCompra.h) and composed in the item
// dialog (TFormPedCompraIncluiPCI), its installments from the payment plan (TParcelamentoPlano) or typed, saved in
// one transaction by TDMPC; an open order brought back, altered, excluded or printed ("PEDIDO_COMPRA"). Supplier and
// operation stay fixed while the order has items. The components are declared in UnFormPedCompraTela.cpp.

#include "UnDMPC.h"
#include "framework/crud/UnFormCRUD.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"

class QComboBox;
class QCheckBox;
class QTabWidget;
class QPlainTextEdit;

namespace tavoren {

class TCriadorLookup;
class TCriadorLookUpDepartamentalizacao;
class TDBGrid;
class TFormPedCompraIncluiPCI;
class TFrameValorMinMax;
class TPainelResizer;

class TFormPedCompra : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFormPedCompra(QWidget* parent = nullptr);

    TDataSource* GetDataSourcePrincipal() override { return &DM->DsPC; }

    enum TAba { AbaCabecalho = 0, AbaBusca = 1, AbaInseridos = 2, AbaPagamento = 3, AbaPedidosAChegar = 4 };

    TDMPC* DM;
    TConstrutorTela Componentes{this};
    TQuery QProd;            // the supplier's product list
    TDataSource DsProd{&QProd, false};
    TQuery QPedidosAChegar;  // the open orders that bring the current product
    TDataSource DsPedidosAChegar{&QPedidosAChegar, false};

    QTabWidget* PageControl1 = nullptr;
    TDBGrid* DBGrid_ListaProdutos = nullptr;
    TDBGrid* DBGridPCI = nullptr;
    TDBGrid* DBGridPCPG = nullptr;
    QLineEdit* EditBusca = nullptr;
    QLineEdit* EditPro = nullptr;
    QLineEdit* EditProDes = nullptr;
    QComboBox* cbTipoFornecedor = nullptr;
    QComboBox* cbOrdem = nullptr;
    QCheckBox* cbDesc = nullptr;
    QComboBox* cbCondicao = nullptr;
    TFrameValorMinMax* FrameEstMin = nullptr;
    QPlainTextEdit* MemoObsPC = nullptr;
    QLineEdit *Edit_pcpg_cod = nullptr, *Edit_pcpg_tccod = nullptr, *Edit_pcpg_tcdes = nullptr,
              *Edit_pcpg_valor = nullptr, *Edit_pcpg_venc = nullptr;

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbImprimirClick();

    // The supplier's lead time, freight, collection type and plan into the order.
    void PreencherDadosFornecedor();
    // Supplier and operation editable only while editing an order without items.
    void HabilitarFornecedorOperacao();
    // "0, " and each product of the order: the marks of the product list.
    void AtualizarListaItens();
    QString ListaItens() const { return m_listaItens; }
    // The product list rebuilt and opened (nothing without supplier and operation).
    void bbSelProClick();
    // The item dialog for the list's current product, or the item's change-or-remove question when it is in the order.
    void DBGrid_ListaProdutosDblClick();
    // The change-or-remove question of the current item.
    void TratarItemPedido();
    // Installments from the plan over the order's total (nothing when the total is not above 0).
    void GerarParcelasPlano();
    // The installment panel validated and written (edit or insert by its number).
    bool ValidarParcela();
    void GravarParcela(int Numero, int Cobranca, const QString& Descricao, const TDecimal& Valor, const QDate& Vencimento);
    // Leaving the installment number with another code: an installment of that number is changed or removed.
    void Edit_pcpg_codExit();
    void DBGridPCPGDblClick();
    // "Pedidos a Chegar" for the list's current product, and back.
    void bbJustificarClick();
    void bbOkClick();

    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QChar& Key) override;

private:
    void AoMudarDeRegistro(TDataSet& DataSet);
    void AoMudarDeEstado(TEstadoTela Estado);
    void PageControl1Change(int Aba);
    bool RecusarAba(const QString& Mensagem, const char* Campo);
    void MarcarProduto(int ProCod, bool Presente);
    // The stock on order of the logged company recomputed.
    void TratarEstoqueCompra();
    bool ConferirParcelas();
    bool ConferirValorMinimo();
    void CarregarObservacao();
    void GravarObservacao();
    void LimparPainelParcela();
    void DBEditRepAceito();
    void EditProValidar(bool Pesquisar);
    // The item dialog's hooks into this screen (the list of products, the locking, the marks), cleared.
    void PrepararDialogo(TFormPedCompraIncluiPCI& d);
    int Fornecedor() const;

    TCriadorLookup* m_produto = nullptr;
    TCriadorLookUpDepartamentalizacao* m_hierarquia = nullptr;
    TPainelResizer* m_filtros = nullptr;
    QString m_listaItens = QStringLiteral("0");
    QString m_obsCarregada;
    QString m_codigoParcela; // the installment number as it was when its edit was entered
    int m_abaAnterior = 0;
    bool m_trocandoAba = false;
};

const TDeclaracaoTela& DeclaracaoFormPedCompra();
void InstalarTelasCompras();

} // namespace tavoren
