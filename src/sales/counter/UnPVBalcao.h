#pragma once
// The counter sale order "Pedido de Venda Balcão": a seller at the shop counter types an order of channel "BL" for
// the logged-in company. The order is stored as soon as "Novo" creates it and after every item (PersistirPedido),
// in typing ("DIGITANDO"); "Gravar" saves it as a budget ("AP") or hands it to separation and the counter cash desk
// ("MP", with a counter load when saved "AA") through TGravacaoPVBalcao, in the screen's transaction. An order of
// the user left in typing is offered again when the screen opens. The components are declared in
// UnPVBalcaoTela.cpp; the rules are shared with the order entry (src/sales/rules). See docs/counter.md.

#include "UnGravacaoPVBalcao.h"
#include "sales/orders/UnFormPedidoBase.h"

namespace tavoren {

class TFormPVBalcao : public TFormPedidoBase {
    Q_OBJECT
public:
    explicit TFormPVBalcao(QWidget* parent = nullptr);

    TQuery QueryExt;
    TDataSource DsExt;
    TQuery QueryNF;
    TDataSource DsNF;
    TQuery QueryNFI;
    TDataSource DsNFI;

    QToolButton *tbImprPedido = nullptr, *tbImprMapear = nullptr, *tbCaixaBalcao = nullptr;
    TDBEdit *DBEditOpnfCod = nullptr, *DBEditTcCod = nullptr, *DBEditNomeCliente = nullptr;
    QPlainTextEdit* MemoObsCx = nullptr;

    // ---- what the product search and the item dialog read and call (the order's codes are the base's)
    // The client's price book, locality and praça (read when the client is chosen or the order shown).
    int Livro() const { return m_livro; }
    int Localidade() const { return m_localidade; }
    int Praca() const { return m_praca; }
    // The price row of the product in the item entry, and whether a quantity-discount band priced it.
    TPrecoItem& Preco() { return m_preco; }
    const QList<TFaixaDescontoQtde>& Faixas() const { return m_faixas; }
    bool DescontoQtdeAplicado() const { return m_descontoQtdeAplicado; }
    void DefinirDescontoQtdeAplicado(bool Aplicado) { m_descontoQtdeAplicado = Aplicado; }
    bool Editando() const;

    // The item in the entry checked and written into the order, which is then stored; the focus back on the product.
    // Shows its refusals. Called by Enter in the quantity and by the item dialog.
    void InserirItem();
    // A product the order already holds, typed again: Alterar loads the line, Excluir removes it at once, Cancelar
    // clears the entry.
    void VerificarItemExistente();
    // The counter product search on a column and value (empty: all), which puts each product taken into the order
    // itself (InserirProdutoBusca); afterwards the product's code edits are cleared. Always false.
    bool AbrirBuscaProduto(const QString& Campo, const QString& Valor);
    // The search's current row into the entry, the order's check of an item it already holds, then, for a product
    // the order does not hold yet, the item dialog on it.
    void InserirProdutoBusca(TQuery& Lista);
    // The header posted and applied (with the observations) in one transaction, and put back in edit.
    void PersistirPedido();
    // The company's counter defaults on a new order (conf_*_pvvarejo).
    void AplicarPadroesBalcao();
    // The price row of the product in the entry; the tax checks; the quantity-discount bands.
    void CarregarPrecoProduto();
    // The quantity's band: its rate taken, or the product value back when the quantity leaves every band.
    void AplicarDescontoQuantidade();
    // "Vl.Final": the line with its tax substitution (f_retornar_st, its inputs bound).
    void CalcularValorFinal();

    // ---- handlers
    void tbGravarClick() override;
    void tbExcluirClick();
    void tbImprPedidoClick();
    void tbImprMapearClick();
    void tbCaixaBalcaoClick();
    void bbDetalhesBloqClick() override;
    // "+": the client register, brought to the front when open (a client being chosen on a new order cleared).
    void bbCadCliClick() override;
    void DBEditRcaCodExit();
    void DBEditCliCodExit() override;
    void DBEditPlpgCodExit() override;
    void DBEditTcCodExit() override;
    void DBEditOpnfCodExit() override;
    void EditProCodExit() override;
    void bbProClick() override;
    void bbOrigemPrecoClick() override;
    void EditVlVendaExit() override;
    void EditPercDescAplicadoExit();
    void EditQtdeChange() override;
    void DBGridItensDblClick();
    // The header discount, typed as a rate, a value or the total wanted: checked (no lines, 100 % or the table value,
    // lines waiting for a request, the rep's flexible balance, above the lines' mean allowed rate only through a
    // whole-order request on Yes) and spread over the lines; refused, the field gets its value at entry back.
    void EditTotalPercDescEnter() override;
    void EditTotalPercDescExit() override;
    void DBEditVlDescEnter() override;
    void DBEditVlDescExit() override;
    void EditTotalExit();
    void PageControl1Change(int Pagina);

    void QueryPVNewRecord(TDataSet& DataSet);
    void QueryPVBeforePost(TDataSet& DataSet);
    void QueryPVAfterScroll(TDataSet& DataSet);
    void AtualizarEstadoControles() override;
    void MostrarPedido() override;

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    // "Novo": the order stored at once; then the counter's defaults and the first empty field focused.
    void gravarNovoPedido() override;
    void aposNovoPedido() override;
    std::unique_ptr<TFormPVBuscaBase> criarBuscaPedido() override;
    // After a search the representative's data are read again.
    void aposBuscarPedido() override;
    // The order given up: a new one excluded.
    void desistirPedido(int Pedido, int Empresa) override;
    void lerConfiguracao();
    void procurarPedidoDigitacao();
    bool colocarEmAlteracao() override;
    // "Separado"/"Faturado" refusals of Alterar and Excluir; true when the order may go on.
    bool verificarStatusAlteracao(const QString& Acao);
    // The client's data kept for pricing (book, locality, praça) and shown (document, limits); throws the refusal.
    void carregarCliente(int Cliente);
    void limparCliente();
    // The values of the operation lookup: company, client, the statuses the order may switch to, the types left out.
    QVariantList valoresOperacao() const;
    // The header's choices set; the client's address and document for an operation that issues NF-e.
    void validarCabecalho();
    // Before the save's transaction: the credit limit (a whole-order request on Yes) and the flexible balance.
    bool verificarLimiteCredito(const QString& Status);
    void validarSaldoFlexivelGravacao(const QString& Status);
    // After the commit: the reservation, the cut and block messages, the separation map.
    void aposGravar(const QString& Status, const TResultadoGravacaoBalcao& Resultado);
    void mostrarDescricoes();
    void mostrarTotais();
    void carregarDadosRCA();
    // Page 3: the rep's definition date, special limit, debit/credit of orders, invoices and returns, and balance.
    void mostrarDebitoCreditoRCA();
    void abrirExtrato();
    void abrirHistorico();
    void seguirLinhas();
    void limparAreaItem();
    // Whether the product the entry found may be priced: the header must be complete.
    bool validarCabecalhoItem();
    void imprimir(const char* Chave);
    // The discount's checks and spreading (value in cents); false when declined. Throws a refusal.
    bool aplicarDescontoCabecalho(qint64 Valor, double Percentual, const QString& Texto, bool PorValor);
    QString statusEscolhido() const;

    bool m_descontoEspecial = false;
    int m_livro = 0, m_localidade = 0, m_praca = 0;
    bool m_rcaAutomatico = false;
    bool m_rcaUsaDebCred = false;
};

const TDeclaracaoTela& DeclaracaoFormPVBalcao();

} // namespace tavoren
