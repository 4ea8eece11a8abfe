#pragma once
// What the order screens share - the order entry TFormPV, the counter order TFormPVBalcao and the retail order
// TFormPVvarejo (src/retail): the header and lines data sets, the components the first two declare alike (their
// declaration parts are in UnFormPedidoBaseTela.cpp), the company's settings, the edit mark, the product search mode,
// the item being typed, and the behaviour that is the same on each (the supervisor's authorisation, the requests'
// state, the client checked for the status chosen, an order left in typing taken up, Esc and F12, closing). Each
// screen keeps its own rules as the virtual steps.

#include "framework/crud/EventosPermissao.h"
#include "framework/data/ConfiguracaoEmpresa.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"
#include "sales/rules/UnItemPedido.h"
#include "sales/rules/UnReservaEstoque.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <initializer_list>
#include <memory>

namespace tavoren {

class TDBGrid;
class TDBRadioGroup;
class TFormPVBuscaBase;

class TFormPedidoBase : public TFormBase {
    Q_OBJECT
public:
    ~TFormPedidoBase() override;

    // ---- data sets: the header (cached updates, key pvcod) and its lines, opened with (order, company)
    TUpdateSQL UsPV;
    TQuery QueryPV;
    TDataSource DsPV;
    TQuery QueryPVI;
    TDataSource DsPVI;

    TConstrutorTela Componentes{this};

    // ---- components both screens have
    QToolButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr,
                *tbBuscar = nullptr, *tbAutorizacao = nullptr, *tbSair = nullptr, *bbDetalhesBloq = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QTabWidget* PageControlObs = nullptr;
    TDBEdit *DBEditRcaCod = nullptr, *DBEditCliCod = nullptr, *DBEditEmpCod = nullptr, *DBEditPlpgCod = nullptr;
    TDBRadioGroup* RGSituacao = nullptr;
    QPlainTextEdit *MemoObsNF = nullptr, *MemoObsPed = nullptr, *MemoObsMapa = nullptr;
    TDBGrid* DBGridItens = nullptr;

    // ---- the order shown
    int CodigoPedido() const;
    // The code panel shows the order's code (" Código => 00000012"; 0 for a new one until it is stored).
    void MostrarCodigoPedido();
    // The order's company, the logged-in one while no order is shown.
    int Empresa() const;
    // The header's client, representative, plan and payment type (0 while no order is shown).
    int Cliente() const;
    int Representante() const;
    int Plano() const;
    int TipoCobranca() const;
    // The order's status when it was created, found or last loaded for alteration.
    const QString& StatusLembrado() const { return m_statusLembrado; }
    // An order created on this screen since it opened, or taken up from typing.
    bool PedidoNovo() const { return m_pedidoNovo; }
    const TPermissoesTela& Permissoes() const { return m_permissoes; }
    // The product search mode: "Pro.", "Ref." or "C.B.", kept per user.
    QString ModoBuscaProduto() const { return m_modoBusca; }

    // ---- handlers alike on both screens
    // "Novo": a header inserted on the first page and stored by the screen (gravarNovoPedido), remembered as new,
    // shown, then the screen's own preparation (aposNovoPedido). A refusal is shown.
    void tbNovoClick();
    // "Buscar" outside an edit: the screen's own search dialog; an order found is remembered as it is stored.
    void tbBuscarClick();
    // Esc while editing: asked first, then the screen's own giving up (desistirPedido); a failure is shown.
    void Desistir();
    void tbAlterarClick();
    void tbSairClick();
    // F12: a supervisor signs in (asked again after each refusal) and the order's pending requests are conceded.
    void tbAutorizacaoClick();
    // The search mode cycled ("Pro." -> "Ref." -> "C.B."), shown on bbPro.
    void bbsetaClick();
    // The search mode on bbPro: the remembered one on opening, then each cycle.
    void MostrarModoBusca();
    // The quantity-discount bands of the product typed, in one message.
    void bbDescQtdeClick();
    // Choosing a status while editing: beyond the statuses the user may choose the remembered one comes back; the
    // client is checked again (blocked, or, approving, blocked by its titles) and told, its field focused.
    void RGSituacaoClick();
    void QueryPVAfterCancel(TDataSet& DataSet);

    // ---- each screen's own steps
    virtual void tbGravarClick() = 0;
    // The order of the header shown: its lines, descriptions and totals.
    virtual void MostrarPedido() = 0;
    virtual void bbDetalhesBloqClick() = 0;
    virtual void bbCadCliClick() = 0;
    virtual void DBEditCliCodExit() = 0;
    virtual void DBEditPlpgCodExit() = 0;
    virtual void DBEditTcCodExit() = 0;
    virtual void DBEditOpnfCodExit() = 0;
    virtual void EditProCodExit() = 0;
    virtual void bbProClick() = 0;
    virtual void bbOrigemPrecoClick() = 0;
    virtual void EditVlVendaExit() = 0;
    virtual void EditQtdeChange() = 0;
    virtual void EditTotalPercDescEnter() = 0;
    virtual void EditTotalPercDescExit() = 0;
    virtual void DBEditVlDescEnter() = 0;
    virtual void DBEditVlDescExit() = 0;
    virtual void AtualizarEstadoControles() = 0;

    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

protected:
    // How RGSituacaoClick judges a choice: the index of the last status the user may choose, the index of
    // "Aprovado", the status put back when none is remembered (empty: the remembered one as it is), and whether a
    // client's titles with a guarantor count for its automatic block.
    struct TRegraSituacao {
        int UltimaEscolhivel = 0;
        int Aprovado = 0;
        QString SemLembrado;
        bool TitulosComAvalista = false;
    };

    // The header's fields come from `Declaracao` (with the latest order-level discount request pending or denied,
    // descpvcod, never written); `SQLItens` (SQLItensPedido) takes (order, company).
    TFormPedidoBase(const TDeclaracaoTela& Declaracao, const QString& SQLItens, TRegraSituacao RegraSituacao,
                    QWidget* parent);
    // The order's lines with their product's description, brand, packaging divisor and discount percent, and the
    // latest item discount request pending or denied (descpvcod, 0 for none, descpvparecer, descpvdesctab,
    // descpvdescsolicitado); `Colunas`, the screen's own, after them. By sequence.
    static QString SQLItensPedido(const QString& Colunas);
    // The client's open titles (the client bound as :0) by due date: overdue days, interest and the value with it,
    // the bank data; `ComAvalista`, the guarantor's name and code too.
    static QString SQLTitulosAbertosCliente(bool ComAvalista);
    // The lines' values ("#,##0.00": table, sale, total and `Dinheiro`) and quantities ("#,##0.###") as shown.
    static void FormatarLinhasPedido(TDataSet& Linhas, std::initializer_list<const char*> Dinheiro);

    // The steps of tbNovoClick, tbBuscarClick and Desistir that are each screen's own.
    virtual void gravarNovoPedido() = 0;
    virtual void aposNovoPedido() = 0;
    // The search dialog on the header (the found order becomes its row); none: the screen searches otherwise.
    virtual std::unique_ptr<TFormPVBuscaBase> criarBuscaPedido() = 0;
    virtual void aposBuscarPedido() {}
    virtual void desistirPedido(int Pedido, int Empresa) = 0;

    // The order's operation read into m_opnfsta (its status, "G", "C", "GC"); gives its type ("VE", "VV" ...).
    QString lerOperacaoPedido(int Operacao);

    // "Alterar" on an existing order: false, with the refusal shown, when it may not be altered.
    virtual bool colocarEmAlteracao() = 0;
    // As an existing order goes into alteration, before any line is written: its lines as stored (lines a broken-off
    // alteration left set apart put back first), so that the save logs those removed meanwhile
    // (TGravacaoPedido::RegistrarItensExcluidos).
    void capturarItensPedido();

    // The company's settings read once (the columns of conf named), and the right to alter a mapped order.
    void lerConfiguracaoEmpresa(std::initializer_list<const char*> Colunas);
    bool confSim(const char* Coluna) const;
    int confInteiro(const char* Coluna) const;

    // The user's order left in typing: the question of five lines; Yes keeps it to be taken up at the first show.
    bool perguntarRetomarPedido(int Pedido, int Empresa, const QString& Empresas, const QString& Cliente, double Valor);
    // At the first show: the order kept by perguntarRetomarPedido shown in alteration, as a new one.
    void retomarPedidoDigitacao();

    // The reason a client may not buy now: blocked ("Cliente Bloqueado." and its observation), or, with
    // `VerificarTitulos`, blocked automatically by its titles unless it negotiates and the user goes on.
    struct TRecusaCliente {
        QString Motivo;
        bool PorTitulos = false;
    };
    TRecusaCliente recusaCliente(int Cliente, bool VerificarTitulos, bool TitulosComAvalista) const;
    // The client's analysis ("Análise do Cliente"), modally.
    void mostrarAnaliseCliente(int Cliente);
    // The client's group with titles overdue (confbloqgrupocliente): false when the user blocked the group or
    // declined to go on.
    bool aceitarGrupoCliente(int Cliente);

    // The requests' state of the order: released clears pvbloq, denied shows why, pending says so. The header is
    // read again unless it is being edited.
    void mostrarSituacaoAutorizacao();

    // A new header's values both screens give it: code 0, no totals, freight or insurance, not collected,
    // programmed for now, not blocked, freight by the issuer.
    static void zerarNovoPedido(TDataSet& Cabecalho);
    // Before a new header's first post: its code (ProximoCodigoPedido, also its number), creator and creation time.
    static void numerarNovoPedido(TDataSet& Cabecalho);
    // The order's observations: the order's, the separation map's and the invoice's memos and their columns, each
    // screen's own after them, with the text each had when shown.
    struct TObservacaoPedido {
        QPlainTextEdit* Memo;
        const char* Coluna;
        QString Mostrada;
    };
    void definirObservacoes(std::initializer_list<TObservacaoPedido> Proprias);
    // The order's observations into their memos (accents removed with `SemAcentos`); the invoice's, order's and map's
    // tabs marked " - NOVA OBSERVAÇÃO" when they hold one, and the tab control's pane in `Cor` while any does.
    void mostrarObservacoes(bool SemAcentos, const char* Cor);
    // Inside the save's transaction: each observation changed since it was shown written (accents removed with
    // `SemAcentos`).
    void gravarObservacoes(bool SemAcentos);
    // An edit of the item area.
    QLineEdit* editItem(const char* Nome) const;
    // "Origem" needs the header's representative, client and plan and the item's product and packaging: false, the
    // first missing told, when one is.
    bool validarOrigemPreco(int Representante, int Cliente, int Plano);
    // After the product search: nothing chosen clears the product and packaging and focuses the product (false);
    // the product chosen (DMPVBuscaPro's row) fills the item area, the search's own query closed when it was
    // filtered by a typed value.
    bool preencherProdutoEscolhido(bool Escolhido, const QString& Valor);
    // A line picked in the grid: its product and packaging into the item area.
    void preencherProdutoDaLinha();
    // A line removed: from an existing order set apart until the save deletes it (SepararItemPedido), from a new one
    // deleted at once with the product's discount requests.
    void excluirLinha(int Produto, int Sequencia);
    // A product the order already holds, typed again: its line (the one picked in the grid, `Escolhida` > 0, else its
    // first of the product and packaging) offered with "Registro já existente. O que deseja fazer?" (Escolha:
    // "mrAlterar", "mrExcluir", "mrCancelar"; '' when the order holds no such line). Alterar loads the line into the
    // item area to be taken again under its sequence, the quantity and values as the database gives them or, with
    // `EmCentavos`, the quantity with a comma and the values with two places.
    // The header discount is refused while lines wait for (or were denied) a discount request: they are named.
    void recusarDescontoComSolicitacoes();
    // The header discount refused on an order without lines.
    void exigirLinhasParaDesconto();
    // A header discount typed: `Aplicar` judges and spreads it (true: done, or nothing to do; false: declined; a
    // refusal thrown is shown); declined or refused, `Voltar` puts the value at entry back.
    void julgarDescontoCabecalho(const std::function<bool()>& Aplicar, const std::function<void()>& Voltar);
    // The quantity typed in the item area against the product's bands: its band's rate (or, with `ValorFixo`, its
    // fixed value) gives the sale value and the applied discount, written by `Texto` from cents; leaving every band
    // gives the product value back with `SemDesconto` as the discount.
    struct TTextoFaixa {
        QString (*Texto)(qint64 Centavos);
        const char* SemDesconto;
        bool ValorFixo;
    };
    void aplicarFaixaQuantidade(const TTextoFaixa& Faixa);
    // The header discount (a value with two places) spread over the lines in one transaction; the header takes the
    // spread totals (in edit until it is stored) and the lines are read again.
    void espalharDescontoCabecalho(const QString& Valor);
    struct TLinhaOferecida {
        QString Escolha;
        int Sequencia = 0;
        double Quantidade = 0;
    };
    TLinhaOferecida oferecerLinhaExistente(int Produto, int Escolhida, bool EmCentavos);

    TPermissoesTela m_permissoes;
    TConfiguracaoEmpresa m_conf;
    bool m_alterarMapeado = false;
    QString m_statusLembrado;
    bool m_pedidoNovo = false;
    // The status of the order's fiscal operation ("G", "C", "GC").
    QString m_opnfsta;
    QString m_modoBusca;
    // The representative's flexible balance.
    double m_saldoFlexivel = 0;
    // The order of this user left in typing, taken up at the first show (0: none).
    int m_retomarPedido = 0, m_retomarEmpresa = 0;
    // The lines captured by capturarItensPedido. Kept across a failed save, which leaves the order in edit and its
    // removed lines still set apart, so that the next save logs them; freed after a save and on cancel.
    TListaItensPedido m_itensCapturados;
    // The sequence of the line loaded by Alterar in the item area (0: a new line).
    int m_seqAlterando = 0;
    // The header discount edit's text when it was entered.
    QString m_descontoEntrada;
    TMarcaAlteracao m_marca{QStringLiteral("pedido")};
    // The price row and quantity-discount bands of the product in the item area.
    TPrecoItem m_preco;
    QList<TFaixaDescontoQtde> m_faixas;
    bool m_descontoQtdeAplicado = false;

private:
    TRegraSituacao m_regraSituacao;
    QList<TObservacaoPedido> m_observacoes;
};

// Closing an order screen (the entry screens and the approval): FecharTela on the header asks about an edit in
// progress; when the user stays, Action becomes caNone and the result is false. Otherwise the screen's edit mark is
// released and its lines closed, and the screen goes on closing.
bool FecharTelaPedido(QWidget* Tela, TQuery& Pedido, TQuery& Itens, TMarcaAlteracao& Marca, TCloseAction& Action);

// ---- declaration parts both screens show alike (TDeclaracaoTela::Juntar; each screen adds its own tags and
// handlers to a line it is given) ------------------------------------------------------------------------------------

// The header's columns without a control of their own on either screen.
std::vector<TItem> DadosCabecalhoPedido();
// The toolbar's opening ("PanelBarra") with "Novo", "Alterar" and "Gravar"; its "Buscar" and "Autorização [F12]";
// its closing with "Sair".
std::vector<TItem> InicioBarraPedido();
TItem BotaoBuscarPedido();
TItem BotaoAutorizacaoPedido();
std::vector<TItem> FimBarraPedido();
// The header's code fields with their lookups (`Descricao`: the cells of the description).
TItem CampoEmpresaPedido();
TItem CampoVendedorPedido();
TItem CampoClientePedido();
TItem CampoOperacaoPedido(int Descricao);
TItem CampoPlanoPedido(int Descricao);
TItem CampoCobrancaPedido(int Descricao);
// The client's fantasy name and document; its credit limit and what is left of it; the plan's average term.
TItem FantasiaClientePedido();
TItem DocumentoClientePedido();
TItem LimiteClientePedido();
TItem LimiteDisponivelPedido();
TItem PrazoMedioPedido();
TItem IndicePedido();
TItem TipoFretePedido();
// The status option group over pvsta, its items side by side.
TItem SituacaoPedido(const QStringList& Itens, const QStringList& Codigos, int Colunas);
// The observations' tab control: the invoice's, the order's and the separation map's pages, then `Outras`.
std::vector<TItem> ObservacoesPedido(std::initializer_list<TItem> Outras = {});
// The item area's first line: the product by the search mode, its description and packaging (`Marca`: the tag of
// its editable fields and buttons, none when null).
std::vector<TItem> ProdutoItemPedido(const char* Marca = nullptr);
// The totals' discount as a percent and as a value, and the freight.
TItem PercentualDescontoPedido();
TItem ValorDescontoPedido();
TItem FretePedido();

} // namespace tavoren
