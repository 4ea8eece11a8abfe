#pragma once
// "Pedido de Venda Cesta Básica" (TFormPVCB, routine "formpvcb"): the basket sales order. The header: the rep, the
// client (accepted through ValidarClientePedidoCesta: automatic block, own block, what the header shows, the
// operation filter), the plan (a change re-prices the line, RecalcularPrecosPlanoCesta), the collection type (the
// bank-slip minimum, the commission check), the operation, each with its list (MontarSQLPesquisa), the programmed date,
// "Tipo Pedido" and the header checks run by Enter in the totals' amounts. The line and its grid, the composition
// page, the order discount and "Flexível", and the order's life (new, alter under the mark, save, delete, load).
// Every code is a bound value. Layout: UnFormPVCBTela.cpp.

#include "UnCabecalhoPedidoCesta.h"
#include "UnItemPedidoCesta.h"
#include "UnRegistroPedidoCesta.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/DataSet.h"
#include "framework/search/ModoBuscaProduto.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tavoren {

class TDBGrid;
class TInformacoesPedidoCesta;

const TDeclaracaoTela& DeclaracaoFormPVCB();

class TFormPVCB : public TFormBase {
    Q_OBJECT
public:
    explicit TFormPVCB(QWidget* parent = nullptr);
    ~TFormPVCB() override;

    TConstrutorTela Componentes{this};
    QAbstractButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr,
                    *tbBuscar = nullptr, *bbBuscaPro = nullptr, *sbCesta = nullptr, *bbseta = nullptr,
                    *tbSair = nullptr, *bbOrigemPreco = nullptr;
    QGroupBox* rgTipoPedido = nullptr; // "Tipo Pedido": AP, AA, MP, MT
    QGroupBox* rgTipoFrete = nullptr;  // "Tipo de Frete": 0, 1, 2, 9 (a new order's "C" shows none)
    QLineEdit *EditTotalAtendido = nullptr, *EditIndice = nullptr, *EditMaster = nullptr;
    QString TipoFrete = QStringLiteral("C");
    TDBGrid *DBGridPVICB = nullptr, *DBGridCBI = nullptr, *DBGridOpiMP = nullptr;
    QLineEdit *EditNumItens = nullptr, *EditTotalCesta = nullptr;
    // "Flexível": the order discount again, the rep's flexible balance and what is left of it.
    QLineEdit *EditFlexPedido = nullptr, *EditSaldo = nullptr, *EditDisponivel = nullptr;
    QLabel *LabelClienteTopo = nullptr, *LabelNumero = nullptr, *LabelCestas = nullptr;
    QLineEdit *EditProduto = nullptr, *EditProdutoDes = nullptr, *EditEmbalagemDes = nullptr, *EditUn = nullptr,
              *EditSigla = nullptr, *EditVlProduto = nullptr, *EditPercDescTab = nullptr, *EditPercAum = nullptr,
              *EditVlVenda = nullptr, *EditDescAplicado = nullptr, *EditVlUnit = nullptr, *EditEstoque = nullptr,
              *EditQuantidade = nullptr, *EditPercDesc = nullptr;
    QLineEdit *EditRCA = nullptr, *EditRCADes = nullptr, *EditCliente = nullptr, *EditClienteDes = nullptr,
              *EditCNPJ = nullptr, *EditLimite = nullptr, *EditLimiteDisp = nullptr, *EditFantasia = nullptr,
              *EditPlano = nullptr, *EditPlanoDes = nullptr, *EditCobranca = nullptr, *EditCobrancaDes = nullptr,
              *EditOperacao = nullptr, *EditOperacaoDes = nullptr, *EditDtProg = nullptr, *EditPedCli = nullptr,
              *EditLivro = nullptr, *EditLivroDes = nullptr, *EditDesc = nullptr, *EditFrete = nullptr,
              *EditSeguro = nullptr, *EditTotal = nullptr, *EditSubTotal = nullptr;
    QPlainTextEdit *MemoObsPed = nullptr, *MemoObsMapa = nullptr, *MemoObsNF = nullptr;
    TInformacoesPedidoCesta* Informacoes = nullptr; // the information pages under the order

    // The grid "Cestas Básicas" over the order's rows, and the page "Itens da Cesta Básica": what the current row
    // expands to at save, the current composition priced for the order (QueryCBI) or the production order's
    // materials for an imported order (QueryOpiMP).
    TDataSet QueryPVICB;
    TQuery QueryCBI, QueryOpiMP;
    TDataSource DsPVICB, DsCBI, DsOpiMP;
    // The production order the order was imported from (pvcbopcod; 0 none).
    int OrdemProducao = 0;
    // The screen's rights, read when it is created.
    TPermissoesTela Permissoes;

    // The order being typed: its line and totals.
    TPedidoCesta Pedido;
    bool Editando = false;
    QString FiltroOperacao = QStringLiteral(" and eol_vende_cpf = 'S' ");

    // A new order: the logged-in user as its rep, today as its programmed date, operation 213.
    void tbNovoClick();
    void EditRCAExit();
    void EditClienteExit();
    void EditPlanoExit();
    void EditCobrancaExit();
    void EditOperacaoExit();
    // The header's lists: the same preconditions as leaving their edits, then the same follow-up.
    void bbRCAClick();
    void bbCliClick();
    void bbPlpgClick();
    void bbTCClick();
    void bbOPNFClick();
    // The list of the company's produced production orders not yet sold ("Importar Proposta"): the chosen order's
    // code, 0 when none was taken.
    int EscolherOrdemProducaoImportacao();
    // "+": the client register under the order screen's key (brought to the front when open).
    void sbCliClick();
    // The price origin of the line's price row, once rep, client, plan, product and packaging are given.
    void bbOrigemPrecoClick();
    // The rep's product restriction, from the rep just accepted.
    void AtualizarFiltroProdutosRCA();
    QString RestricaoProdutosRCA; // "" or the condition on procod (the rep bound as :rca)
    // The statements of an edit's code and list for the order as it stands.
    TSQLPesquisaCesta SQLPesquisa(TCampoPesquisaCesta Campo) const;
    // The current row of "Cestas Básicas" changed: its composition page.
    void QueryPVICBAfterScroll();
    // A double click on a row while editing: the row back into the line, with the question.
    void DBGridPVICBDblClick();
    // The order on display (0: none or not saved yet) and its status when shown.
    int NumeroPedido = 0;
    QString StatusPedido;
    // The packaging code of the line (no visible edit) and its price row.
    QString EmbalagemLinha;
    TPrecoProdutoCesta PrecoLinha;
    TObservacoesPedidoCesta Observacoes;

    void tbAlterarClick();
    // The order search; the chosen order shown.
    void tbBuscarClick();
    // The product search for the order's client, rep, plan and collection type; true when a row was chosen.
    bool AbrirBuscaProduto();
    void bbBuscaProClick();
    // The product key mode "Pro." -> "Ref." -> "C.B." (also the Down arrow anywhere on the screen), kept per user.
    void bbsetaClick();
    TModoBuscaProduto ModoProduto;
    // Esc while editing asks "Deseja realmente desistir da operação?" and gives the edit up (CancelarEdicao);
    // otherwise it closes the screen.
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    // Closing asks to save an order being edited (FecharTela): Yes saves (a refused save keeps the screen open),
    // No gives the edit up, Cancel keeps the screen open.
    void FormClose(TCloseAction& Action) override;
    // The edit given up: this user's mark cleared, the stored order shown again (a new one: the screen emptied).
    void CancelarEdicao();
    // "Incluir Cesta" (TFrmAddCesta) over buffers of its own: the dialog writes nothing, and this order keeps its one
    // basket row.
    void sbCestaClick();
    // The stored order shown (header, its basket row, texts, subtotal), browsing.
    void CarregarPedido(int Numero);
    void tbGravarClick();
    void tbExcluirClick();
    // Leaving "Produto": the rep and the client first, then the product by its code in its only sale packaging, and
    // its price.
    void EditProdutoExit();
    void EditVlVendaExit();
    void EditDescAplicadoExit();
    // Enter in "Quantidade": the line checked and written into the order's basket row.
    void IncluirItemCesta();
    void EditPercDescExit();
    // Leaving "(R$)Desc": an amount below the subtotal spread as the order discount, its percentage in "%Desc".
    void EditDescExit();
    // "Flex.Pedido" is "(R$)Desc" under another caption.
    void EditFlexPedidoExit();
    // Enter in a totals amount: the header checks (the first failure shown and focused).
    bool ValidarCabecalhoPedido();
    // Empties the client and what hangs on it (collection type, plan, price book, the top box).
    void LimparClientePedido();

    // Import, separation map, print and reservation (UnFormPVCBPedido.cpp).
    QAbstractButton *tbImportarOP = nullptr, *tbMapear = nullptr, *tbImprimir = nullptr, *tbReservar = nullptr;
    class TMapaPedidoCesta* Mapa = nullptr;
    // "Importar Proposta": a produced order of the company not yet imported becomes a new order.
    void tbImportarOPClick();
    void tbMapearClick();
    void tbImprimirClick();
    void tbReservarClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TItemLinhaCesta linhaDigitada() const;
    void carregarPrecoLinha();
    // The product and packaging already in the order: "Alterar" brings the row back into the line, "Excluir" removes
    // it, "Cancelar" empties the line; false when the line was emptied.
    bool localizarCestaExistente();
    void mostrarLinha(const TItemLinhaCesta& Linha);
    void limparLinha();
    void focar(const QString& Campo);
    bool m_usaCortes = false, m_qtdeFrac = false, m_saindoProduto = false;
    void mostrarTotais();
    void atualizarEstado();
    void mostrarLinhas();
    void mostrarTipoPedido();
    QString tipoPedido() const;
    void aceitarRepresentante();
    void trocarPlano(const QString& DescricaoAntes);
    bool verificarComissaoCobranca();
    void carregarOperacao();
    bool m_alteraPP = false;
    QString m_statusOperacao; // opnfsta of the operation loaded for the order
    int m_livro = 0;
};

} // namespace tavoren
