#pragma once
// "Apoio - Vardel Gestão" (dispatcher key "frmapoio"): the telesales and desk staff's attendance window, a window of
// its own with its own taskbar entry. One window holds the client side (a client found or taken from the order,
// its register pages) and the order side (the telesales order of that client); the order's client drives the party,
// the party the client row, the client row every client page. The user's desk profile (usu_perfil_apoio: "OR",
// "AC" or "AP") decides the two order statuses offered and the statuses the order search lists; a user who is a
// sales representative becomes the seller of a new order, or the client's portfolio seller when the client bought
// before this month. Closing clears the order's edit mark only when the mark is the user's own. The components
// are declared in UnFrmApoioTela.cpp.

#include "framework/data/DataSet.h"
#include "sales/rules/UnReservaEstoque.h"
#include "serviceorders/desk/UnItemApoio.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QMap>

class QComboBox;
class QPlainTextEdit;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace tavoren {

class TDBEdit;
class TDBGrid;
struct TPedidoApoio;

const TDeclaracaoTela& DeclaracaoFrmApoio();

class TFrmApoio : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmApoio(QWidget* parent = nullptr);
    ~TFrmApoio() override;

    TQuery QueryPar, QueryCli, QueryPV, QueryPVI;
    TDataSource DsPar, DsCli, DsPV, DsPVI;
    // The client record edited on the client page, written by the attendance's save (changed columns only).
    TUpdateSQL UsPar = TUpdateSQL::Table(QStringLiteral("par"), {QStringLiteral("parcod")}, true);
    TUpdateSQL UsCli = TUpdateSQL::Table(QStringLiteral("cli"), {QStringLiteral("cliparcod")}, true);
    TConstrutorTela Componentes{this};

    QTabWidget *PageControlPrincipal = nullptr, *PageControlCliente = nullptr, *PageControlExtrato = nullptr;
    QToolButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr,
                *tbBuscar = nullptr, *tbSair = nullptr, *tbclinovo = nullptr, *tbclialterar = nullptr,
                *tbclibuscar = nullptr;
    QLabel *PanelCodigoCliente = nullptr, *PanelCodigoPedido = nullptr, *LabelCabecasGado = nullptr;
    QComboBox *CBSituacao = nullptr, *CBBeneficio = nullptr, *CBCanal = nullptr, *CBVendedorProspect = nullptr;
    TDBEdit* DBEditVendedor = nullptr;
    QLineEdit *EditVendedorDes = nullptr, *EditValorTabela = nullptr, *EditPercDesconto = nullptr,
              *EditLimiteDisponivel = nullptr;
    TDBEdit *DBEditPlano = nullptr, *DBEditDesconto = nullptr, *DBEditTipoCobranca = nullptr;
    // The attendance: its kind ("Ativo", "Passivo"), the visit's status and its text.
    QComboBox *ComboAtend = nullptr, *ComboStatus = nullptr;
    QPlainTextEdit* MemoObsVisita = nullptr;
    // The entry row "Itens do Pedido" and the items grid.
    QLineEdit *Editcodpro = nullptr, *EditProDes = nullptr, *EditEmb = nullptr, *EditEstoque = nullptr,
              *EditVUn = nullptr, *EditValor = nullptr, *EditPromocao = nullptr, *Editdesc = nullptr,
              *Editaum = nullptr, *EditVunvend = nullptr, *EditDesconto = nullptr, *EditQtde = nullptr,
              *Edit11 = nullptr, *Edit10 = nullptr;
    QToolButton *bbPro = nullptr, *bbseta = nullptr, *bbSimular = nullptr, *bbJustificar = nullptr;
    TDBGrid* DBGrid7 = nullptr;

    // The desk's state (see the top of this file).
    QString PerfilAcesso;
    bool UsuarioVendedor = false;
    int ClasseAgendamento = 0;
    double DescontoRegiaoUsuario = 0, DescontoRegiaoVendedor = 0;
    int VisitaEmAtendimento = 0, LivroPrecoCliente = 0, ColunaPrecoPlano = 0;
    bool PodeInserir = false, PodeAlterar = false, PodeExcluir = false;
    // The item entry's state: the row's packaging facts, the order's weight, what each packaging of the order takes
    // of the free stock, and the operation last loaded (its status and type drive the availability).
    TProdutoApoio ProdutoLinha;
    double PesoTotal = 0;
    TListaReserva Reserva;
    TListaDisponibilidade Disponibilidade;
    QString StatusOperacao, TipoOperacao;

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

    void tbNovoClick();
    // The order shown put into edit under the user's mark (refused while another user's mark holds it).
    void tbAlterarClick();
    // The order's typing given up: its items as read, its mark cleared when it is the user's.
    void CancelarPedido();
    void tbBuscarClick();
    void tbclinovoClick();
    void tbclialterarClick();
    void tbclibuscarClick();
    void QueryParAfterScroll();
    void QueryCliAfterScroll();
    void DsCliStateChange();
    void DefinirVendedorDoCliente();
    bool ClienteComCompraAnterior();
    void CarregarLivroCliente();
    bool ClienteComTituloVencido();
    void CarregarDescontoRegiaoVendedor();
    // The seller typed: its name (none for a code that is no representative) and its region's discount limit.
    void DBEditVendedorExit();

    // ---- the attendance's save (UnFrmApoioGravacao.cpp)
    void tbGravarClick();
    // The order as typed, for its posting.
    TPedidoApoio PedidoDaTela();
    // A new attendance's visit: served ("Realizada", "Tentativa") and the next one scheduled ("Tentativa",
    // "Reagendar"), in the save's transaction.
    void RegistrarVisitaAtendimento(int Cliente, int Usuario, int Pedido, const QString& Status);

    // ---- the items (UnFrmApoioItens.cpp)
    void EditcodproExit();
    void bbProClick();
    void bbsetaClick();
    // Finds the product of the code edit by the search mode; true when product and packaging are known.
    bool BuscarProdutoItem();
    // The row's product and packaging already in the order: "Alterar" brings the item back, "Excluir" removes it.
    void TratarItemExistente();
    void CarregarProdutoItem();
    void CalcularValorUnitario();
    void EditVunvendExit();
    void EditDescontoExit();
    // Enter in the last edit of the row.
    void ConfirmarItemTeclado();
    // The row's first refusal, shown, the edit named focused; true when the row may be stored.
    bool ValidarItemPedido();
    void GravarItemPedido();
    void TotalizarItensPedido();
    void EditPercDescontoEnter();
    void EditPercDescontoExit();
    void DBEditDescontoEnter();
    void DBEditDescontoExit();
    // Leaving the plan: the code checked by its lookup (the client's book plans, its name shown), then
    // ValidarPlanoPagamento.
    void DBEditPlanoExit();
    // A plan chosen on the order page: the term and credit checks, then the question of pricing the items again.
    void ValidarPlanoPagamento();
    void bbSimularClick();
    // How the row's price was reached (seller, client, plan, product and packaging first).
    void bbJustificarClick();
    void LimparLinhaItem();
    TContextoItemApoio ContextoItem() const;

    // The leading code of the status combo's text ("CA - Crédito Analisado" -> "CA"); '' when none.
    QString ObterCodigoSituacao() const;
    // The index of the status item of that code; -1 when none.
    int LocalizarSituacao(const QString& Codigo) const;
    // The statuses a profile offers and searches; none for an unknown profile.
    static QStringList SituacoesPerfil(const QString& Perfil);

private:
    void CarregarCombo(QComboBox* Combo, const QString& SQL, int LarguraCodigo);
    bool LocalizarItem(int Produto, int SubSegmento);
    void AbrirItensPedido();
    // A header discount rate spread over the items' sale values, exactly.
    void RatearDescontoItens(qint64 Percentual);
    QString m_codigoEntrada, m_descontoEntrada;
    QMap<QString, QString> m_textosCarregados;
    QString m_percEntrada;
    int m_planoEntrada = 0;
    bool PedidoEditando() const;
    int CodigoPedido() const;
    int CodigoCliente() const;
};

} // namespace tavoren
