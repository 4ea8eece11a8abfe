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
class QDateEdit;
class QPlainTextEdit;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace tavoren {

class TColumn;
class TDBEdit;
class TDBGrid;
struct TPedidoApoio;
struct TVisitasAtendimentoApoio;

const TDeclaracaoTela& DeclaracaoFrmApoio();

class TFrmApoio : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmApoio(QWidget* parent = nullptr);
    ~TFrmApoio() override;

    TQuery QueryPar, QueryCli, QueryPV, QueryPVI;
    TDataSource DsPar, DsCli, DsPV, DsPVI;
    // The client's commercial and personal references, saved with the client record; the two visit lists.
    TQuery QueryCliR, QVisitas, QProspect;
    TDataSource DsCliR, DsVisitas, DsProspect;
    // The client's realised visits and the comments of the one selected.
    TQuery QueryVisita, QComentarios, QComentario;
    TDataSource DsVisitaCli, DsComentarios, DsComentario;
    // The bank references (saved with the record) and the read-only lists of "Gerencial".
    TQuery QueryCliBan, QueryCliTC, QueryCliRCA, QueryCliPCred;
    TDataSource DsCliBan, DsCliTC, DsCliRCA, DsCliPCred;
    // "Extrato do Cliente" (UnFrmApoioExtrato.cpp): open titles, invoices and their items, order history and pending
    // orders with their items, in every company; read only.
    TQuery QueryExt, QueryNF, QueryNFI, QHistPV, QHistPVI, QiPV, QiPVI;
    TDataSource DsExt, DsNF, DsNFI, DsHistPV, DsHistPVI, DsiPV, DsiPVI;
    // The client's sales total in the logged-in company ("Acumulado"), 0 when none.
    double TotalVendidoCliente = 0;
    // Reopens the statement of the client shown and its figures.
    void CarregarExtratoCliente();
    TUpdateSQL UsCliBan =
        TUpdateSQL::Table(QStringLiteral("cliban"), {QStringLiteral("clibanid")}, false, {QStringLiteral("bandes")});
    TUpdateSQL UsCliR = TUpdateSQL::Table(QStringLiteral("clir"), {QStringLiteral("clircliparcod"), QStringLiteral("clircod")});
    // The client record edited on the client page, written by the attendance's save (changed columns only).
    TUpdateSQL UsPar = TUpdateSQL::Table(QStringLiteral("par"), {QStringLiteral("parcod")}, true);
    TUpdateSQL UsCli = TUpdateSQL::Table(QStringLiteral("cli"), {QStringLiteral("cliparcod")}, true);
    TConstrutorTela Componentes{this};

    QTabWidget *PageControlPrincipal = nullptr, *PageControlCliente = nullptr, *PageControlExtrato = nullptr;
    QToolButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr, *tbPedido = nullptr,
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
    // The visit lists' filters and grids.
    QDateEdit *DataVisitasIni = nullptr, *DataVisitasFim = nullptr, *DataProspectIni = nullptr,
              *DataProspectFim = nullptr;
    QComboBox *ComboSitVisitas = nullptr, *ComboSitProspect = nullptr, *ComboDataProspect = nullptr;
    QLineEdit *EditAreaVisitas = nullptr, *EditGrupoVisitas = nullptr, *EditCidadeVisitas = nullptr,
              *EditCidadeProspect = nullptr;
    QLabel *LabelTotalVisitas = nullptr, *LabelTotalProspect = nullptr;
    QComboBox* CBSatisfacao = nullptr;
    TDBGrid* DBGridBan = nullptr;
    TDBGrid *DBGridVisitas = nullptr, *DBGridProspect = nullptr, *DBGridRef = nullptr, *DBGridVisitaCli = nullptr,
            *DBGridComentarios = nullptr;
    // The client's three memos, each written by its own statement when it changed; the visit history's texts.
    QPlainTextEdit *MemoObsCli = nullptr, *MemoRefEnt = nullptr, *MemoRefCob = nullptr, *MemoObsVisitaCli = nullptr,
                   *MemoComentario = nullptr, *MemoResposta = nullptr;
    QLabel *LabelAutorComentario = nullptr, *LabelAutorResposta = nullptr;
    // "Comentários desta Visita": the comments of the visit tied to the order on screen.
    QPlainTextEdit *MemoComentarioVisita = nullptr, *MemoRespostaVisita = nullptr;
    QLabel *LabelAutorComentarioVisita = nullptr, *LabelAutorRespostaVisita = nullptr;

    // The desk's state (see the top of this file).
    QString PerfilAcesso;
    bool UsuarioVendedor = false;
    int ClasseAgendamento = 0;
    double DescontoRegiaoUsuario = 0, DescontoRegiaoVendedor = 0;
    int VisitaEmAtendimento = 0, LivroPrecoCliente = 0, ColunaPrecoPlano = 0;
    // The visit served is external: the order says so (pv_rca_externo).
    bool VisitaExterna = false;
    // The party chosen in the list of parties holding a typed document; 0 when none.
    int ParteEscolhida = 0;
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
    // "&Pedido": the order shown through the report project "Pedido.RAV", with the page's texts as parameters.
    void tbImprimirClick();
    void LigarExtratoCliente();
    // "&Excluir": the order shown through the deletion dialog (key "formpv"), refused while another user's mark
    // holds it; afterwards the page is read again (a deleted order is no longer shown).
    void tbExcluirClick();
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

    // The collection type left: a bank slip's minimum (the client's slip expense per instalment) told.
    void DBEditTipoCobrancaExit();

    // ---- the client record (UnFrmApoioCliente.cpp)
    void LigarRegistroCliente();
    void QueryParparcnpjcpfValidate(TField& Sender);
    // The parties already holding the typed document, in "Cadastros Já Existentes"; one chosen replaces the party
    // being typed (its client row made when it has none).
    void VerificarCPFCNPJExistente(const QString& Documento);
    void QueryParBeforePost(TDataSet& DataSet);
    void QueryCliBeforePost(TDataSet& DataSet);
    void QueryCliRBeforePost(TDataSet& DataSet);
    // Deleting a reference needs the record in edit and a Yes.
    void QueryCliRBeforeDelete(TDataSet& DataSet);
    void ConfirmarExclusaoReferencia(const QString& Tipo);
    void QueryCliBanBeforePost(TDataSet& DataSet);
    // The reference grids: Enter moves on column by column; the bank code is checked on leaving its column and
    // listed with a space there.
    void LigarGradesReferencias();
    void ValidarBancoReferencia(bool Pesquisar);
    QVariant BancoReferenciaEntrada;
    void sbCopiaClick();
    void sbCopiaEndClick();
    // The client record posted before the save's transaction (its rules, a new party's code); false when refused.
    bool PostarRegistroCliente();
    // The posted record written inside the save's transaction (the references numbered under the client's lock).
    void GravarRegistroCliente(int Cliente);
    // A failed save: the record back in edit as typed, to be saved again.
    void RetomarRegistroCliente(bool Estava);
    bool ClienteEditando() const;
    void CarregarObservacoesCliente();
    void GravarObservacoesCliente(int Cliente);

    // ---- the client's visit history (UnFrmApoioVisitas.cpp)
    void AbrirVisitasCliente();
    void QueryVisitaAfterScroll();
    // A click on a list's column title: the first row whose value starts with the text asked for.
    void DBGridVisitasTitleClick(TDBGrid& Grade, TColumn& Coluna);
    void QComentariosAfterScroll();
    void AbrirComentarioVisitaPedido();
    // A comment's texts and its two authors' labels.
    void MostrarComentario(TQuery& Comentarios, QPlainTextEdit* Comentario, QPlainTextEdit* Resposta,
                           QLabel* AutorComentario, QLabel* AutorResposta);

    // ---- the visit lists (UnFrmApoioVisitas.cpp)
    void FiltrarVisitas();
    void FiltrarProspects();
    // The pop-up of a list opens only for a pending list while no order is being typed.
    bool MenuVisitaDisponivel(const TQuery& Lista) const;
    // "Realizar Visita": an external visit asked first, then served.
    void RealizarVisita1Click(TQuery& Lista);
    void RealizarVisitaSelecionada(TQuery& Lista);

    // ---- the attendance's save (UnFrmApoioGravacao.cpp)
    void tbGravarClick();
    // The order as typed, for its posting.
    TPedidoApoio PedidoDaTela();
    // A new attendance's visits, every dialog answered before the transaction: the served visit's new date
    // ("Reagendar"), the next visit ("Tentativa", "Reagendar" without a served visit). False when the user gave
    // the save up. `Aviso`: the client already has an open visit (nothing will be scheduled).
    bool PrepararVisitasAtendimento(TVisitasAtendimentoApoio& Visitas, int Cliente, bool& Aviso);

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
    int m_codigoCobrancaEntrada = 0;
    QString m_memosCarregados[3]; // cliobs, clirefent, clirefcob as loaded
    bool PedidoEditando() const;
    int CodigoPedido() const;
    int CodigoCliente() const;
};

} // namespace tavoren
