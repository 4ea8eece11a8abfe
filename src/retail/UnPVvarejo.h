#pragma once
// The retail order "Manutenção de Pedidos de Venda - Dirudaro": a seller keys an order of channel "BL" (pvca) for a
// customer at the counter, on the order screens' base. This unit is the screen as a whole: its pages and panels, the
// company's settings read once, the states and what they enable, new, alter, delete, search, help and exit, the edit
// mark (taken in one statement, MarcarRegistroSeLivre, so of two users only one alters an order), the keys and the
// closing. One instance at a time (the screen opener). See docs/retail.md.

#include "framework/data/Decimal.h"
#include "framework/routines/UnFormEscolheImpr.h"
#include "framework/search/ConsultaBusca.h"
#include "sales/orders/UnFormPedidoBase.h"

#include <QByteArray>
#include <QDateTime>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>

namespace tavoren {

class TBarraStatus;
class TCodigosGrade;
class TDBGrid;
class TGridCustomizado;
struct TNotaPedidoVarejo;

class TFormPVvarejo : public TFormPedidoBase, public ITipoImpressora {
    Q_OBJECT
public:
    explicit TFormPVvarejo(QWidget* parent = nullptr);
    ~TFormPVvarejo() override;

    QToolButton *tbImprimir = nullptr, *tbGravarEf = nullptr;
    QGroupBox* GrupoSituacao = nullptr; // "RGSituacao": item 0 "Pedido(Aprovado)", 1 "Orçamento(Pendente)"
    // The rep (DBEdit1) and the client (DBEdit4) are the base's DBEditRcaCod and DBEditCliCod.
    TDBEdit *DBEdit6 = nullptr, *DBEdit7 = nullptr, *DBEdit8 = nullptr, *DBEdit3 = nullptr;
    QPlainTextEdit *MemoObs = nullptr, *MemoCortes = nullptr;

    // The channel of the orders this screen keys and lists ("BL", also the menu's mode).
    QString Canal() const;
    int Situacao() const;
    void DefinirSituacao(int Item);

    // "&Novo": refused while the cash drawer is open (when the company checks it); a header row with the retail
    // order's defaults, the focus on the first code missing.
    void tbNovoClick();
    // "&Buscar": the company's orders of the channel in the statuses the search lists; a rep who may not see other
    // reps' orders finds his own only.
    void tbBuscarClick();
    virtual void tbExcluirClick();
    void tbGravarClick() override;

    void QueryPVNewRecord(TDataSet& DataSet);
    // A new header's code when it is first stored: the one source of every order's code (ProximoCodigoPedido).
    void QueryPVBeforePost(TDataSet& DataSet);
    void QueryPVAfterScroll(TDataSet& DataSet);
    void AtualizarEstadoControles() override;
    void MostrarPedido() override;

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

    // ---- the header
    // The company's retail defaults on a new order: client, rep, operation, collection type, plan and cash desk.
    virtual void AplicarPadroesVarejo();
    // The client chosen: its document, the order's price book (f_retorna_livro; the lines re-priced on Yes when it
    // changes), the CPF filter of the operations and the client's discount. 0 clears client, type and plan.
    virtual void CarregarCliente(int Cliente);
    // The header complete for items: rep, client, collection type, programmed date, plan (and its term), operation,
    // the state of a manifest sale; the first missing told and focused.
    bool ValidarCabecalho();
    void DBEditCliCodExit() override;
    void DBEditPlpgCodExit() override;
    void DBEditTcCodExit() override;
    void DBEditOpnfCodExit() override;
    void bbDetalhesBloqClick() override {}
    void bbCadCliClick() override {}

    // ---- the items
    void EditProCodExit() override;
    void bbProClick() override;
    // "?": the price's explanation (rep, client, plan, product and packaging first).
    void bbOrigemPrecoClick() override;
    // The entry's product listing (`Produto` 0; its columns by conf_lay_col_disp_pvi: 0 the stock as it stands, 1 the
    // plan's price for the client) or one product's packagings; both over what the company sells in the order's book,
    // promoted rows marked (Tem_Promocao 'S'), every value bound.
    TConsultaBusca ListagemProdutos(int Produto) const;
    // Unit data, stock and price of the packaging in the entry. A promoted product's sale value and discount are
    // read-only.
    void CarregarPrecoProduto();
    void EditDescontoChange();
    void EditVunvendChange();
    void EditVlVendaExit() override;
    void EditQtdeChange() override {}
    // Enter in the quantity: the entry checked and added (or the line of its packaging taken again).
    void InserirItem();
    bool ValidarItem();
    // A packaging the order already holds, typed again: "Registro já existente. O que deseja fazer?".
    void VerificarItemExistente();
    // Sub-total (table value x quantity), total (sale value x quantity) and the order's discount.
    void CalcularTotais();
    // An order discount (value and rate) spread over the lines' sale values, the first line taking what the lines
    // miss of the total, so the total is the sub-total less the discount.
    void DistribuirDescontoItens(TDecimal Valor, TDecimal Percentual);
    void EditTotalPercDescEnter() override;
    void EditTotalPercDescExit() override;
    void DBEditVlDescEnter() override;
    void DBEditVlDescExit() override;
    // Whether the last "&Gravar" failed: nothing follows a failed save.
    bool UltimaGravacaoFalhou() const { return m_gravacaoFalhou; }

    // ---- finalisation and invoicing (UnPVvarejoFaturamento.cpp)
    // After a save that left the order "AA": finalised, billed (a coupon operation in the coupon mode), then by the
    // company's settings the payment page loaded, the invoice printed on its form (or, for an operation of status
    // "G" with automatic drafts, marked printed), the separation map, the new invoice's bank slips and the draft,
    // and the client marked for the automatic block. A failed billing stops after its message; a print's error is
    // told and the rest goes on. The screen then shows no order.
    virtual void FinalizarPedido();
    // The order whose invoice the payment page shows (0: none yet).
    int PedidoEfetivacao() const { return m_pedidoEfetivacao; }

    // ---- payment on the spot, page "Efetivação" (UnPVvarejoEfetivacao.cpp)
    TQuery QueryCPRPG;
    TDataSource DsCPRPG;
    TQuery QueryDoc;
    TDataSource DsDoc;
    TDBGrid *DBGridCPRPG = nullptr, *DBGridDoc = nullptr;
    TBarraStatus *StatusBar2 = nullptr, *StatusBar3 = nullptr, *StatusBar4 = nullptr;
    QLineEdit *EditCxCod = nullptr, *EditCxDes = nullptr, *Edit_uti_valorPago = nullptr,
              *Edit_uti_valorAtendido = nullptr, *Edit_uti_troco = nullptr;
    // The open installments of the remembered order's invoice; the page inert when there are none.
    void CarregarParcelasEfetivacao();
    // "&Gravar" of the page: the marked installments settled on the cash desk, one title each or against the
    // documents typed; then the drawer opened (when the company uses it) and the page loaded again.
    void tbGravarEfClick();
    void DBGridCPRPGDblClick();
    void DBGridCPRPGTitleClick(int Coluna);
    // Insert on the installments: a document from the current installment, posted, the documents focused.
    void InserirDocumentoParcela();
    void SomarDocumentos();
    void AtualizarDiferencas();
    // The debtor's credit less what the documents use.
    TDecimal CalcularCreditoRestante();
    // "Valor Troco" = "Valor Pago" - "Valor Atendido"; for the cashier only.
    void EditValorPagoChange();
    int QuantidadeMarcada() const { return m_qtdeMarcada; }
    TDecimal TotalMarcado() const { return m_totalMarcado; }
    // What the documents still have to cover ("Diferença dos Totais").
    TDecimal DiferencaTotais() const;

    // ---- prints and the fiscal printer (UnPVvarejoImpressao.cpp)
    // "&Imprimir": the order on screen, as the report project "PV.RAV" or, on a matrix printer, as text.
    void tbImprimirClick();
    void DefinirTipoImpressora(const QString& Tipo) override { m_tipoImpressora = Tipo; }
    // The text print of the order `Pedido` to `Porta`: a printer gets its set-up and a form feed between pages of
    // 28 items, "<Arquivo>" ("Pedido.txt" on the desktop, opened in the text editor) neither.
    void ImprimirPedidoTexto(int Pedido, const QString& Porta);
    // "Red. Z" (after its confirmation), "Leit.X", "Cat52".
    void ToolButton2Click();
    void ToolButton6Click();
    void tbCat52Click();
    int Livro() const { return m_livro; }
    bool SomenteCPF() const { return m_somenteCPF; }

protected:
    // A screen of the retail order's family with its own declaration (its class `Classe` registered as the one open
    // instance): the coupon sale TFormECF. A declaration without the payment page, the status radio or the nickname
    // leaves them out.
    TFormPVvarejo(const TDeclaracaoTela& Declaracao, const QString& Titulo, const QString& Classe, QWidget* parent);
    // The statuses "&Buscar" lists.
    virtual QStringList statusBusca() const;
    // The order's lines as the prints read them (pviprocod, pviprodes, pviuveun, pviqtde, pvivunit, pvivt; :0 the
    // order, :1 the company), and the mask of their unit value.
    virtual QString sqlItensImpressao() const;
    virtual QString mascaraValorUnitario() const { return QStringLiteral("#,##0.0000"); }
    // The retail order's own checks of the save (minimum order, nickname, individuals' share and operation, the
    // fiscal coupon's buyer document and printer): off on a screen that has none of them.
    bool m_regrasVarejo = true;
    // Each line saved takes what free stock covers whatever the company's stock lock.
    bool m_atenderDisponivel = false;
    // The sub-total of the order's lines (attended ones when its status holds stock) and the discount percentage.
    void mostrarSubTotal();
    QString m_obsMostrada;
    TListaReserva m_reservaCapturada;
    TListaDisponibilidade m_disponibilidade;

private:
    void gravarNovoPedido() override {}
    void aposNovoPedido() override {}
    // The search is the screen's own listing (tbBuscarClick): no dialog.
    std::unique_ptr<TFormPVBuscaBase> criarBuscaPedido() override;
    void desistirPedido(int Pedido, int Empresa) override;
    bool colocarEmAlteracao() override;
    void lerConfiguracao();
    // The rep and the client an item needs; the first missing told and focused.
    bool exigirRepresentanteECliente();
    // The listing chosen from: the entry takes product, packaging and description, then its price.
    void listarProdutos(int Produto);
    static bool StatusReservaEstoque(const QString& Status);

    // The rep's commission discount limit (cr.crdesc of the user), kept for the items.
    double m_limiteDescontoUsuario = 0;
    // May the cash desk of the payment page be changed (no desk of the user's own, or the company allows it)?
    bool m_alterarCaixa = false;
    // Only the operations that may sell to individuals are offered (a client with a CPF, and every new order).
    bool m_somenteCPF = false;
    // The attended value of the order when its edit began.
    double m_atendidoAntesEdicao = 0;

    // ---- the save's steps
    // The checks before the transaction; false (told and focused) stops the save.
    bool verificarGravacao();
    // The lines as the save writes them.
    QList<QVariantMap> linhasGravacao() const;
    void mostrarResultadoGravacao(const QString& Status);
    void limparEntrada();
    void definirDinheiro(QLineEdit* Edit, TDecimal Valor, const char* Formato = "#,##0.00");
    TDecimal decimalEdit(const char* Nome) const;
    TDecimal subTotal() const;
    QString statusEscolhido() const;

    int m_livro = 0;
    int m_clienteCarregado = -1;
    bool m_usaJurosDesc = false;
    double m_descontoCliente = 0;
    double m_limiteColuna = 0, m_limitePlanoEspecial = 0;
    bool m_vendaManifesto = false;
    QString m_tipoOperacao, m_especieOperacao;
    // The product in the entry: multiplier, divisor, gross weight and its sub-segment.
    double m_uvemult = 1, m_uvediv = 0, m_uvepesob = 0;
    int m_subSegmento = 0;
    bool m_carregarPreco = true;
    QString m_descontoValorEntrada;
    bool m_gravacaoFalhou = false;

    // ---- finalisation, payment and prints
    void imprimirDocumentosNota(const TNotaPedidoVarejo& Nota, const QString& StatusOperacao);
    void prepararEfetivacao();
    void habilitarEfetivacao(bool Ativa);
    void marcarLinha(bool Marcar);
    void atualizarTotaisMarcados();
    void QueryCPRPGBeforePost(TDataSet& D);
    void QueryDocNewRecord(TDataSet& D);
    void QueryDocBeforePost(TDataSet& D);
    void DBGridDocColExit();
    // "Pedido de Venda" and the city and date of the company (also the report's "Data").
    QString cidadeData() const;
    int m_pedidoEfetivacao = 0;
    int m_qtdeMarcada = 0;
    TDecimal m_totalMarcado;
    bool m_novoDaParcela = false, m_somando = false;
    QPointer<TCodigosGrade> m_codigosParcelas, m_codigosDocumentos;
    QPointer<TGridCustomizado> m_buscaParcelas;
    QString m_tipoImpressora;
};

const TDeclaracaoTela& DeclaracaoFormPVvarejo();
// Parts of the declaration the retail family's screens show alike: the header's columns without a control of their
// own, the toolbar's opening ("PanelBarra" with "&Novo" to "&Imprimir"), the item entry with its grid, the totals.
std::vector<TItem> DadosCabecalhoVarejo();
std::vector<TItem> InicioBarraVarejo();
std::vector<TItem> ItensVarejo();
std::vector<TItem> TotaisVarejo();
// The open installments of one invoice (number, series, issuer and company bound), for the payment page.
QString SQLParcelasVarejo();

} // namespace tavoren
