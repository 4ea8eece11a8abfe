#pragma once
// The sales order screen "Pedido de Venda": telemarketing and administrative users type an order's header on it,
// see its lines, installments, the representative's flexible balance, the client's open titles and purchase history.
// One instance at a time. How it opens (an order of the user left in typing is offered again), how "Novo" writes a
// new header at once, how an order is shown, put in alteration under the edit mark, saved, given up and found
// ("Buscar", TFormPVBusca) is in docs/sales.md. The components are declared in UnPVTela.cpp.
//
// The opener stores the channel ("TL", "OP", or none) in the property "Tipo" and the administrative mode (1) in
// "Flag" before the screen is shown.

#include "UnFormPedidoBase.h"
#include "sales/rules/UnAddCesta.h"

#include <QGroupBox>
#include <QLabel>

namespace tavoren {

class TFormPV : public TFormPedidoBase, public IPedidoCesta {
    Q_OBJECT
public:
    explicit TFormPV(QWidget* parent = nullptr);

    // ---- data sets beside the header and lines (whose updates are cached here)
    TUpdateSQL UsPVI;
    TUpdateSQL UsPvPlpg;
    TQuery QPvPlpg;
    TDataSource DsPvPlpg;
    TQuery QueryExt;
    TDataSource DsExt;
    TQuery QueryNF;
    TDataSource DsNF;
    TQuery QueryNFI;
    TDataSource DsNFI;

    // ---- components of this screen's own the handlers use
    QToolButton *tbImportProp = nullptr, *tbImprimir = nullptr, *tbMapear = nullptr, *tbCarRota = nullptr,
                *tbCarPed = nullptr, *tbFatPed = nullptr;
    TDBEdit *DBEditDtProg = nullptr, *DBEditPedCli = nullptr;
    QGroupBox* GroupBoxEntrega = nullptr;
    QWidget* PanelConsumidor = nullptr;
    QPlainTextEdit* MemoMensagem = nullptr;
    TDBGrid* DBGridExt = nullptr;
    QLineEdit *EditHistNF = nullptr, *EditHistPed = nullptr, *EditHistPedCli = nullptr, *EditHistPro = nullptr;

    // ---- state
    QString Canal() const;
    bool ModoAdministrativo() const;
    // The fiscal operation of the order: its status ("G", "C", "GC") and type ("VE", "VV" ...).
    QString StatusOperacao() const { return m_opnfsta; }
    QString TipoOperacao() const { return m_opnftipo; }

    // ---- the basket dialog's view of the order (IPedidoCesta): its header and lines, the running gross weight
    TDataSet& CabecalhoCesta() override { return QueryPV; }
    TDataSet& ItensCesta() override { return QueryPVI; }
    double PesoTotalCesta() const override { return m_pesoBruto; }
    void DefinirPesoTotalCesta(double Peso) override;
    int CestaPedido() const override { return m_cesta; }
    void DefinirCestaPedido(int Cesta) override { m_cesta = Cesta; }

    // ---- handlers
    void tbGravarClick() override;
    // "Cesta" (items tab), while the order is typed: the basket dialog over the order's lines; the lines it added go
    // in and the basket lines it removed go out through the screen's own line routines, as lines typed by hand do.
    void sbCestaClick();
    // The state of the order's discount requests: released clears pvbloq, denied shows why, pending says so.
    void bbDetalhesBloqClick() override;
    // The negotiated installments generated from a count, an interval and a first due date over the order total:
    // rows beyond the count deleted from the end, the others rewritten in place or appended.
    void GerarParcelasClick();
    // Leaving the count: today's date and an interval of 30 days where they are empty. Enter in the date generates.
    void EditGerQtdeExit();
    // Item entry: the product typed by the search mode (bbPro's caption, cycled by bbseta); one packaging for sale
    // fills the item area, several or none open the order's product search.
    // The client chosen: a blocked client, or one blocked automatically by its titles (unless it negotiates and the
    // user goes on), is refused and the field cleared; the client's own plan becomes the order's.
    void DBEditCliCodExit() override;
    // Another plan chosen (a client required): a payment type the client may not use with it is cleared, the lines
    // priced again (asked first for holders of NAO_RECALCULAR_PRECO_TROCA_PLANO) keeping their discount ratios, and
    // the order's special-discount promotions moved to it.
    void DBEditPlpgCodExit() override;
    // The payment type chosen (client and plan required): the bank-slip minimum told, a type without commission for
    // the representative's category refused and cleared, the special discounts moved to it.
    void DBEditTcCodExit() override;
    // The operation chosen (a client required): its status and type read again.
    void DBEditOpnfCodExit() override;
    // The operation lookup's values: the order's company and client, the statuses the order may switch to
    // (ObterFiltroStatusOperacao) and the operation types an order never takes.
    QVariantList ValoresOperacao() const;
    // Enter in a totals edit while editing: the header checked; a refusal is told and keeps the key from moving on.
    void ValidarCabecalhoAoTeclarEnter(int& Key);
    TDBEdit* DBEditOpnfCod() const;
    // The price's origin (f_preco's message) of the product typed.
    void bbOrigemPrecoClick() override;
    void EditProCodExit() override;
    void bbProClick() override;
    // True when a product is in the item area.
    bool ValidarProduto();
    bool PesquisarProduto(const QString& Coluna, const QString& Valor);
    // The product's price row into the item area; "Produto sem valor de venda." leaves it as it was.
    void CarregarPrecoProduto();
    // The line's sale value and applied discount follow each other over the product value, in cents and hundredths
    // of a percent: leaving the value gives the percent, typing the percent gives the value.
    void EditVlVendaExit() override;
    void EditPercDescAplicadoChange();
    // The typed line accepted: a quantity, and a discount within the allowed one or, with discount requests in use
    // and no order-level request, an item request raised on the user's Yes.
    // In order: the flexible balance (a discount beyond the representative's balance, for a client, product and
    // representative that take part), the increase limit, the quantity-discount band or the allowed discount (beyond
    // it an item request on Yes, or, under an order-level request, no line below its stored sale value).
    void bbIncluirClick();
    // The line of the item area accepted as bbIncluirClick does; false when refused (its warning shown).
    bool IncluirItem();
    // The quantity typed: its band's value or rate taken (leaving every band gives the product value back), the taxes
    // of the line shown again.
    void EditQtdeChange() override;
    // Freight or insurance typed: the header's totals follow at each key.
    void DBEditFreteChange();
    void AplicarDescontoQuantidade();
    // The line's tax-substitution (f_retornar_st) and IPI values and its final values, as the line would be written.
    void CalcularImpostosItem();
    // A line picked in the grid while editing: loaded and offered as a product typed again.
    void DBGridItensDblClick();
    // F11: the picture of the product typed, or of the current line.
    void MostrarImagemProduto();
    // An installment typed by hand: its value changed spreads the rest of the order total over the following ones.
    void QPvPlpgAfterPost(TDataSet& DataSet);
    // The delete column: the installment removed on Yes, the others renumbered and given the order total again.
    void ExcluirParcela();
    // A product the order already holds, typed again: Alterar loads the line to be taken again under its sequence,
    // Excluir removes it (and the product's discount requests in the order) at once, Cancelar clears the item area.
    void VerificarItemExistente();
    // A discount on the whole order, typed as a percent or a value in the totals panel, spread over the lines at
    // once (their new values are in the database, the header's with the next save). Refused (the value at entry
    // back) without lines, at 100 % or the table value, or while a line waits for a discount request; above the
    // lines' average allowed discount an order-level request is raised on Yes.
    void EditTotalPercDescEnter() override;
    void EditTotalPercDescExit() override;
    void DBEditVlDescEnter() override;
    void DBEditVlDescExit() override;
    void bbCadCliClick() override;
    void bbSelecionarClick();
    void DBEditCliEndCodExit();
    void PageControl1Change(int pagina);

    void QueryPVNewRecord(TDataSet& DataSet);
    void QueryPVBeforePost(TDataSet& DataSet);
    void QueryPVAfterScroll(TDataSet& DataSet);
    void DsPVStateChange(TDataSource& Fonte);
    void QueryNFAfterScroll(TDataSet& DataSet);

    // Operations for the Parts that build on this screen: the controls by the header's state; the header (and the
    // lines) written at once and put back in edit; the order shown again.
    void AtualizarEstadoControles() override;
    void GravarCabecalho();
    void MostrarPedido() override;

    // "Importar Proposta", after "Novo": an approved proposal of the order's client, held by no live order, is taken
    // by the order (its key on the header at once, so a second station importing it is refused) and each of its
    // items entered through the item area as if typed, at today's price; the items that became no line are named
    // at the end. A failure before the items cancels the new order (UnPVImportacaoProposta.cpp).
    void tbImportPropClick();

    // ---- the order's actions (docs/orderentry.md)
    // "Excluir": refused for an order mapped or loaded without the right, invoiced, or referred to by another
    // order; otherwise confirmed and handed to the deletion dialog ("formpv"), the company's reservations treated
    // whatever its outcome, the order shown again.
    void tbExcluirClick();
    // "Impr.&Ped": the order's print ("PEDIDO_VENDA") once saved.
    void tbImprimirClick();
    // "Mapear": an order neither blocked for discount authorisation nor pending goes to separation
    // (MapearPedidos: only while it is still "AA", with its history row), then its map is printed
    // ("MAPA_SEP_PED"); an order loaded or invoiced meanwhile is left as it is and named.
    void tbMapearClick();
    // The load and invoicing screens, brought to the front when open.
    void tbCarRotaClick();
    void tbCarPedClick();
    void tbFatPedClick();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    // "Novo": the totals cleared, the representative's context read and the header written at once; then its
    // choices opened and the representative focused.
    void gravarNovoPedido() override;
    void aposNovoPedido() override;
    std::unique_ptr<TFormPVBuscaBase> criarBuscaPedido() override;
    // The order given up: a new one excluded, an existing one back to "APROVADO" (refused while its payment type does
    // not fit its plan).
    void desistirPedido(int Pedido, int Empresa) override;
    void lerConfiguracao();
    void procurarPedidoDigitacao();
    // Sets an order given up to "EX", drops its discount requests and refreshes the company's reservations.
    void excluirPedidoDigitacao(int pedido, int empresa);
    bool colocarEmAlteracao() override;
    // The checks of "Gravar" before its transaction: negotiated installments, payment type against plan, header.
    void validarGravacao();
    // Before the transaction, so that no row stays locked while the user answers: the minimum order value (refused,
    // or an order-level request on Yes) and the block for separation (Yes: "AB").
    void perguntarAntesDeGravar();
    // The lines read again, the header's totals following them, the item area cleared.
    void seguirLinhas();
    void limparAreaItem();
    // The header discount's checks and spreading, the value and percent as text; false when refused or declined.
    bool aplicarDescontoCabecalho(const QString& valor, double percentual);
    void mostrarTotais();
    // The client's payment type, price book (and its state), operation, representative, document filter and invoice
    // observation; throws the refusal.
    void preencherDadosCliente(int Cliente);
    void validarSaldoFlexivelItem(int Produto, qint64 Tabela, qint64 Venda, double Quantidade, double Aplicado,
                                  int DescontoQtde, int Promocao);
    void validarSaldoFlexivelGravacao(const QString& Status);
    // The operation's stock rule over the quantity beyond what the order already attends of the product.
    void validarEstoqueOperacao(int Produto, double Quantidade);
    // A fractional quantity only where the packaging sells fractions; above zero; within the managerial stock
    // unless the company works with cuts. Gives the quantity.
    double validarQuantidade(int Produto, int Embalagem);
    // True when the band asks for an item request; throws when the line is refused.
    bool validarDescontoQuantidade(const QString& Quantidade, double Aplicado);
    QString detalheDesconto(double Permitido, double Aplicado, qint64 Produto, qint64 Venda, bool Aumento) const;
    // The client's delivery street, district and document when the operation issues NF-e.
    void validarEnderecoNFe();
    // The header's choices set and, for an operation that issues NF-e, the client's delivery address and document.
    void validarCabecalho();
    // A counter order approved without a load gets one of its own ("Carregamento Balcão").
    void criarCarregamentoBalcao(const QString& Status);
    void redistribuirParcelas(bool Todas);
    void mostrarDescricoes();
    // What the chosen client brings to the header as it is shown: its document, credit limit and what is left of
    // it, fantasy name, district and locality, and the summary bar's client (0: all emptied).
    void mostrarCliente(int Cliente);
    // The plan's description and average term (0: emptied).
    void mostrarPlano(int Plano);
    void mostrarEnderecoEntrega();
    void lerContextoVendedor();
    void abrirExtrato();
    void abrirHistorico();
    void habilitarCabecalho(bool habilitar);

    bool m_alterarMontado = false, m_naoRecalcularPreco = false, m_descontoMaximo = false;
    QString m_opnftipo;
    // The line picked in the grid (0: a product typed).
    int m_seqEscolhida = 0;
    bool m_permiteUveRepetida = false;
    // The plan the lines are priced at.
    int m_planoLinhas = 0;
    bool m_gerandoParcelas = false, m_redistribuindo = false;
    double m_valorParcelaEditada = 0;
    // The gross weight of the lines taken since the screen was created, in the status bar.
    double m_pesoBruto = 0;
    int m_cesta = 0; // the basket model added to the order (below 1: none)
    void somarPesoBruto(int Produto, int Embalagem, double Quantidade);
};

const TDeclaracaoTela& DeclaracaoFormPV();

} // namespace tavoren
