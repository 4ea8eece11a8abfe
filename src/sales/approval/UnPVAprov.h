#pragma once
// The order approval screen "Aprovação de Pedidos de Venda - Telemarketing": a supervisor finds the orders waiting
// for a decision, alters them where needed (header and lines) and approves, keeps pending or rejects them; it can
// also create an order, saved through the same decision. Telemarketing mode, channel "TL". The save's transaction
// is TAprovacaoPedido (UnAprovacaoPedido.h); the components are declared in UnPVAprovTela.cpp. See docs/approval.md.

#include "UnAprovacaoPedido.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/ConfiguracaoEmpresa.h"
#include "framework/data/DataSet.h"
#include "framework/routines/UnFormEscolheImpr.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"
#include "sales/rules/UnReservaEstoque.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

class QGroupBox;
class QRadioButton;

namespace tavoren {

class TFormPVAprov : public TFormBase, public ITipoImpressora {
    Q_OBJECT
public:
    explicit TFormPVAprov(QWidget* parent = nullptr);
    ~TFormPVAprov() override;

    // ---- data sets
    TUpdateSQL UsPV;
    TQuery QueryPV;
    TDataSource DsPV;
    TUpdateSQL UsPVI;
    TQuery QueryPVI;
    TDataSource DsPVI;

    TConstrutorTela Componentes{this};

    // ---- components the handlers use
    QToolButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr,
                *tbBuscar = nullptr, *tbImprimir = nullptr, *tbSair = nullptr, *bbPro = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QGroupBox *RGSituacao = nullptr, *GroupBoxItem = nullptr;
    QPlainTextEdit *MemoObs = nullptr, *MemoCortes = nullptr;
    TDBGrid* DBGridItens = nullptr;

    // ---- state
    QString Canal() const { return QStringLiteral("TL"); }
    QString Modo() const { return m_modo; }
    int CodigoPedido() const;
    // The decision shown on the radio: "Aprovado", "Pendente" or "Rejeitado".
    TDecisaoAprovacao Decisao() const;
    void DefinirDecisao(TDecisaoAprovacao Decisao);
    // Captured when editing began.
    QString StatusAnterior() const { return m_statusAnterior; }
    double ValorAtendidoAnterior() const { return m_valorAtendidoAnterior; }
    double PesoTotal() const { return m_peso; }
    // The product-entry mode: "Pro.", "Ref." or "C.B.", kept per user.
    QString ModoBuscaProduto() const { return m_modoBusca; }

    // ---- handlers
    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    // "&Imprimir": the order shown, after the printer-type dialog, as the report project "PV.RAV" or, for the matrix
    // printer, as text to the port the printer dialog gives; "&Imprimir" stays disabled until the print ends.
    void tbImprimirClick();
    void DefinirTipoImpressora(const QString& Tipo) override { m_tipoImpressora = Tipo; }
    // The order's text print to a port ("<Arquivo>": "Pedido.txt" on the desktop, opened in the text editor).
    void ImprimirPedidoTexto(int Pedido, const QString& Porta);
    void tbExtratoClick();
    void tbSairClick();
    void sbCliClick();
    // The order's product search; the mode cycled by bbseta and the Down arrow.
    void bbProClick();
    void bbsetaClick();

    void QueryPVNewRecord(TDataSet& DataSet);
    void QueryPVBeforeEdit(TDataSet& DataSet);
    void QueryPVAfterScroll(TDataSet& DataSet);
    void QueryPVAfterCancel(TDataSet& DataSet);
    void QueryPVINewRecord(TDataSet& DataSet);
    void QueryPVICalcFields(TDataSet& DataSet);
    void DsPVStateChange(TDataSource& Fonte);

    // The order shown again: operation, observation, descriptions, limits, lines, weight and decision.
    void MostrarPedido();

    // ---- header edits
    void CarregarCliente();
    void DBEditPlanoExit();
    void DBEditCobrancaExit();
    // A payment type chosen from its list: always the commission check, whatever its document kind.
    void bbCobrancaEscolha();
    // False (the type cleared and focused, the message shown) when the RCA's category has no commission for it.
    bool ValidarComissaoCobranca();
    void DBEditOperacaoExit();
    // The operation lookup's values: company, client and the statuses the order may switch to.
    QVariantList ValoresOperacao() const;
    void DBEditAvalistaExit();
    bool ValidarCabecalho();
    bool ValidarCodigoRemoto();

    // ---- item entry
    void EditCodProExit();
    // The focus left the item area: what was typed there is dropped.
    void GroupBoxItemExit();
    bool PesquisarProduto(const QString& Coluna, const QString& Valor);
    // A product and packaging entered: an existing line offers Alterar, Excluir, Cancelar; otherwise its price.
    void ProdutoEntrado(int Produto, int Embalagem, const QString& Descricao);
    // The order's line of the packaging entered: by its code, or, for a packaging with a sub-segment, a line of that
    // sub-segment (an older line names no code).
    bool LocalizarLinhaEmbalagem();
    void CarregarPrecoProduto();
    // How the product's price was reached (book, promotion or plan column), once RCA, client, plan and product are in.
    void bbJustificarClick();
    void EditVunvendExit();
    void EditDescontoExit();
    void EditQtdeKeyPress(QChar& Key);
    void IncluirItem();
    bool ValidarItem();
    void LancarItem();
    void DBGridItensDblClick();
    // The discount on the whole order over "Sub.Total", the lines' list total.
    void DBEditDescExit();
    void EditPercDescontoExit();
    void RatearDescontoItens(double Percentual);

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    // Refusals before the transaction; false when one was shown (the order stays in edit).
    bool validarAntesDeGravar();
    void mostrarCortes(const TResultadoAprovacao& r);
    void mostrarTotais();
    void limparItem();
    void carregarOperacao(int Operacao);
    void configurarUFManifesto();
    bool descontoItemExcedido(double Desconto);
    double valorEdit(const char* nome) const;
    void definirEdit(const char* nome, const QString& texto);
    // The typed code of a header edit put into its field now.
    void gravarEdit(const char* nome);
    QString textoEdit(const char* nome) const;
    bool confSim(const char* coluna) const;
    // What the empty list of orders waiting says: the statuses it shows, and when orders are saved approved, why
    // none waits and where that is set.
    QString listaVazia(const QStringList& Status) const;

    TPermissoesTela m_permissoes;
    TConfiguracaoEmpresa m_conf;
    QString m_modo, m_modoBusca;
    QString m_tipoImpressora;
    QString m_statusAnterior, m_statusOperacaoAnterior;
    double m_valorAtendidoAnterior = 0;
    int m_operacao = 0; // the operation m_opnfsta and m_opnftipo are of
    QString m_opnfsta, m_opnftipo;
    QString m_obsCarregada;
    double m_peso = 0;
    double m_descontoCategoriaUsuario = 0, m_descontoCategoriaRca = 0, m_descontoPlanoEspecial = 0;
    int m_livro = 0;
    bool m_ufObrigatoria = false;
    bool m_novo = false;
    // The lines as they were when the alteration began: those removed are logged by the save. Kept across a failed
    // save (the order stays in edit), freed after a save and on cancel.
    TListaItensPedido m_itensCapturados;
    // The product entered in the item area and its packaging: its code, and its sub-segment (0 for one made on the
    // product register).
    int m_produto = 0, m_embalagem = 0, m_subSegmento = 0;
    double m_multiplicador = 1, m_divisor = 0, m_pesoUnitario = 0, m_disponivel = 0;
    TMarcaAlteracao m_marca{QStringLiteral("pedido")};
};

const TDeclaracaoTela& DeclaracaoFormPVAprov();

} // namespace tavoren
