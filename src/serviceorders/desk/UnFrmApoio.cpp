/*
 * Runs the service desk window, where an order and its client are edited side by side. The
 * constructor sets up the queries, builds the controls from the declaration and connects them;
 * FormShow then opens everything empty. Loading a party goes through QueryParAfterScroll, which
 * reopens the rows that depend on it and, while an order is edited, copies the client and seller
 * into the order. DsCliStateChange is the one place that derives which buttons and grids are
 * usable, so code that changes an edit state or the loaded record ends by calling it. A record
 * being altered is marked for its user, and cancelling or closing must release that mark.
 */
#include "UnFrmApoio.h"
#include "UnItemApoio.h"

#include "framework/crud/CadastroParceiro.h"
#include "framework/crud/EventosDocumento.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/CaminhoMenu.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/search/ModoBuscaProduto.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "sales/rules/UnItemPedido.h"
#include "sales/rules/UnRegrasCredito.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

namespace {

QString Texto(const QVariant& v)
{
    // A null value becomes an empty string, so callers can compare or show the result without
    // testing it first.
    return v.toString().trimmed();
}

// The two statuses each desk profile takes an order through, in the order the combo offers them.
struct TPerfil {
    // The code before the dash is what is stored in pvsta; the text after it is for the user.
    const char* perfil;
    // Narrow literals with accents, which is why SituacoesPerfil converts them with fromUtf8 and
    // not as Latin-1.
    const char* situacoes[2];
};
// Each profile ends where the next begins: OR takes an order from NC to AP, AC from AP to CA, and
// AP from CA to AA. The profile AP is not the status AP. Every text must keep a two-letter code
// before the dash, because tbBuscarClick takes the first two characters and the combo functions
// cut at the dash.
constexpr TPerfil kPerfis[] = {
    {"OR", {"NC - Orçamento", "AP - Aceito Pendente"}},
    {"AC", {"AP - Aceito Pendente", "CA - Crédito Analisado"}},
    {"AP", {"CA - Crédito Analisado", "AA - Aceito Aprovado"}},
};

// The plans the client's list offers: those for sale whose price column is one of the client's book and whose average
// term stays within the client's; where each of them is set.
QString PlanosDoClienteVazios()
{
    // Built when it is needed and not held as a constant, because OndeInformar supplies the place
    // of each screen at run time.
    return QStringLiteral("Nenhum plano de pagamento para este cliente. Um plano é oferecido quando está disponível "
                          "para venda e a sua coluna de preço é uma das colunas do livro de preço do cliente (planos: ")
           + OndeInformar(QStringLiteral("formpp")) + QStringLiteral("; colunas do livro: ")
           + OndeInformar(QStringLiteral("formclp"))
           + QStringLiteral("), e o seu prazo médio não passa o \"Prazo Máximo p/ Venda\" do cliente (")
           + OndeInformar(QStringLiteral("formcli")) + QStringLiteral(").");
}

} // namespace

// Looks the profile up in kPerfis: "AC" gives the AP and CA entries. An unknown or empty profile
// gives an empty list, which leaves the status combo empty and makes tbBuscarClick stop with a
// warning, so callers must not index the result without checking it.
QStringList TFrmApoio::SituacoesPerfil(const QString& Perfil)
{
    for (const TPerfil& p : kPerfis)
        if (Perfil == QLatin1String(p.perfil))
            return {QString::fromUtf8(p.situacoes[0]), QString::fromUtf8(p.situacoes[1])};
    return {};
}

TFrmApoio::TFrmApoio(QWidget* parent)
    : TFormBase(parent), DsPar(&QueryPar, false), DsCli(&QueryCli, false), DsPV(&QueryPV, false),
      DsPVI(&QueryPVI, false), DsCliR(&QueryCliR, false), DsVisitas(&QVisitas, false), DsProspect(&QProspect, false),
      DsVisitaCli(&QueryVisita, false), DsComentarios(&QComentarios, false), DsComentario(&QComentario, false), DsCliBan(&QueryCliBan, false),
      DsCliTC(&QueryCliTC, false), DsCliRCA(&QueryCliRCA, false), DsCliPCred(&QueryCliPCred, false),
      DsExt(&QueryExt, false), DsNF(&QueryNF, false), DsNFI(&QueryNFI, false), DsHistPV(&QHistPV, false),
      DsHistPVI(&QHistPVI, false), DsiPV(&QiPV, false), DsiPVI(&QiPVI, false)
{
    // F1 opens the general help; "Ajuda" does nothing.
    DefinirAjudaF1(this, 0);
    setObjectName(QStringLiteral("FrmApoio"));
    QueryPar.Name = QStringLiteral("QueryPar");
    // One party by its code. The window opens this with 0 when it wants the dataset active but
    // without a client.
    QueryPar.SetSQL(QStringLiteral("select * from par where parcod = :0"));
    QueryPar.SetFieldDefs({TFieldDef("parcod").DisplayLabel(QStringLiteral("Código")).DisplayFormat(QStringLiteral("00000000")),
                           TFieldDef("pardes"), TFieldDef("parfan"), TFieldDef("parcnpjcpf"), TFieldDef("parfone"),
                           TFieldDef("parsit"), TFieldDef("parierg"), TFieldDef("par_inscr_produtor"),
                           TFieldDef("parrua"), TFieldDef("parbai"), TFieldDef("parcep"), TFieldDef("parmuncod"),
                           TFieldDef("parfax"), TFieldDef("parcel"), TFieldDef("paremail"), TFieldDef("parwww"),
                           TFieldDef("pardcad"), TFieldDef("pardua"), TFieldDef("parcontricms")});
    // With cached updates the edits stay in memory until they are applied, so Escape can still
    // drop them. The update object set next supplies the writing.
    QueryPar.SetCachedUpdates(true);
    QueryPar.SetUpdateObject(&UsPar);
    QueryCli.Name = QStringLiteral("QueryCli");
    // The client row shares its key with the party, so QueryParAfterScroll opens it with the code
    // of the party just loaded. A party may have no client row, and readers of QueryCli therefore
    // test IsEmpty first.
    QueryCli.SetSQL(QStringLiteral("select * from cli where cliparcod = :0"));
    QueryCli.SetFieldDefs({TFieldDef("cliparcod"), TFieldDef("clircaparcod"), TFieldDef("clibeneficio"),
                           TFieldDef("cli_satisfacao"), TFieldDef("cli_cabecas_gado"), TFieldDef("cliparcodm"),
                           TFieldDef("clista"), TFieldDef("clicontricms"), TFieldDef("clibloq"),
                           TFieldDef("clibloqauto"), TFieldDef("clilim"), TFieldDef("clientsab"),
                           TFieldDef("cli_aceita_visita"), TFieldDef("clilpcod"), TFieldDef("cli_av_codigo"),
                           TFieldDef("cli_cg_codigo"), TFieldDef("cliloccod"), TFieldDef("cliracod"),
                           TFieldDef("clicontato"), TFieldDef("clidnasc"), TFieldDef("clihoraent"),
                           TFieldDef("cliruaent"), TFieldDef("clibaient"), TFieldDef("clicepent"),
                           TFieldDef("climuncodent"), TFieldDef("clifoneent"), TFieldDef("clifaxent"),
                           TFieldDef("clicontent"), TFieldDef("cliruacob"), TFieldDef("clibaicob"),
                           TFieldDef("clicepcob"), TFieldDef("climuncodcob"), TFieldDef("clifonecob"),
                           TFieldDef("clifaxcob"), TFieldDef("clicontcob"),
                           TFieldDef("cli_outra_atividade")});
    QueryCli.SetCachedUpdates(true);
    QueryCli.SetUpdateObject(&UsCli);
    QueryCliR.Name = QStringLiteral("QueryCliR");
    // References are listed by clircod, their number within the client.
    QueryCliR.SetSQL(QStringLiteral("select * from clir where clircliparcod = :0 order by clircod"));
    QueryCliR.SetFieldDefs({TFieldDef("clircliparcod"), TFieldDef("clircod"),
                            TFieldDef("clirtipo").DisplayLabel(QStringLiteral("Tipo")).Size(1),
                            TFieldDef("clircontato").DisplayLabel(QStringLiteral("Contato")).Size(40),
                            TFieldDef("clirfone").DisplayLabel(QStringLiteral("Fone")).Size(15),
                            TFieldDef("clircel").DisplayLabel(QStringLiteral("Celular")).Size(15),
                            TFieldDef("cliremail").DisplayLabel(QStringLiteral("e-mail")).Size(50)});
    QueryCliR.SetCachedUpdates(true);
    QueryCliR.SetUpdateObject(&UsCliR);
    QueryVisita.Name = QStringLiteral("QueryVisita");
    // Only realised visits, newest first, with the visit code deciding between visits of the same
    // date. The left join keeps a visit whose realiser has no party row. Any visitas_nat other
    // than 'I', null included, reads as "Externa", and any visitas_tentativa other than 'S' as
    // "Não".
    QueryVisita.SetSQL(QStringLiteral("select v.visitas_cod, v.visitas_data_agendamento, v.visitas_data_realizacao, "
                                      "v.visitas_cod_vendedor_realizou, r.pardes as vendedor_realizou, "
                                      "v.visitas_cod_pedido, case when v.visitas_nat = 'I' then 'Interna' else "
                                      "'Externa' end as natureza, case when v.visitas_tentativa = 'S' then 'Sim' else "
                                      "'Não' end as tentativa, v.visitas_obs, v.visitas_cod_vendedor from visitas v "
                                      "left join par r on r.parcod = v.visitas_cod_vendedor_realizou where "
                                      "v.visitas_cliparcod = :0 and v.visitas_data_realizacao is not null order by "
                                      "v.visitas_data_realizacao desc, v.visitas_cod desc"));
    QueryVisita.AfterScroll = [this](TDataSet&) { QueryVisitaAfterScroll(); };
    QComentarios.Name = QStringLiteral("QComentarios");
    QComentarios.SetSQL(QStringLiteral("select vc_id, vc_visitas_cod, vc_c_lido, vc_c_usuparcod, vc_c_data, vc_r_lida, "
                                       "vc_r_usuparcod, vc_r_data from visita_comentario where vc_visitas_cod = :0 "
                                       "order by vc_id desc"));
    QComentarios.AfterScroll = [this](TDataSet&) { QComentariosAfterScroll(); };
    QComentario.Name = QStringLiteral("QComentario");
    // Takes the statement from QComentarios, so that query must have received its SQL first. The
    // two differ in what they are opened for and in the memos they fill.
    QComentario.SetSQL(QComentarios.SQL());
    QComentario.AfterScroll = [this](TDataSet&) {
        MostrarComentario(QComentario, MemoComentarioVisita, MemoRespostaVisita, LabelAutorComentarioVisita,
                          LabelAutorRespostaVisita);
    };
    QueryCliBan.Name = QStringLiteral("QueryCliBan");
    // The bank's name comes from a subselect and not from a join, so an account whose bank is not
    // found stays in the list and every other column belongs to cliban, the table being edited.
    QueryCliBan.SetSQL(QStringLiteral("select clibanid, clibancliparcod, clibanbancod, clibanag, clibancc, clibanfone, "
                                      "clibancontato, clibanobs, (select bandes from ban where bancod = clibanbancod) "
                                      "as bandes from cliban where clibancliparcod = :0 order by clibanid"));
    QueryCliBan.SetCachedUpdates(true);
    QueryCliBan.SetUpdateObject(&UsCliBan);
    // These three lists are for display: they have no cached updates and no update object, and
    // QueryParAfterScroll reopens them even while the client is being edited.
    QueryCliTC.SetSQL(QStringLiteral("select clitctccod, (select tcdes from tc where tccod = clitctccod) as tcdes, "
                                     "clitcseq from clitc where clitccliparcod = :0 order by clitcseq"));
    QueryCliRCA.SetSQL(QStringLiteral("select clircarcaparcod, (select pardes from par where parcod = "
                                      "clircarcaparcod) as pardes from clirca where clircacliparcod = :0"));
    QueryCliPCred.SetSQL(QStringLiteral("select clipcredpcredcod, (select pcreddes from pcred where pcredcod = "
                                        "clipcredpcredcod) as pcreddes, cast(clipcredobs as varchar(254)) as obs "
                                        "from clipcred where clipcredcliparcod = :0"));
    QVisitas.Name = QStringLiteral("QVisitas");
    QProspect.Name = QStringLiteral("QProspect");
    QueryPV.Name = QStringLiteral("QueryPV");
    // A deleted order ('EX') is never loaded. The key is order plus company, so both values are
    // needed each time it is opened.
    QueryPV.SetSQL(QStringLiteral("select * from pv where pvcod=:0  and pvempparcod=:1 and pvsta<>'EX'"));
    QueryPV.SetFieldDefs({TFieldDef("pvcod").DisplayFormat(QStringLiteral("00000000")), TFieldDef("pvempparcod"),
                          TFieldDef("pvsta"), TFieldDef("pvcliparcod"), TFieldDef("pvparcod").DisplayLabel(QStringLiteral("Vendedor")),
                          TFieldDef("pvrcaaltparcod").DisplayLabel(QStringLiteral("Vendedor Alt.")),
                          TFieldDef("pvppcod"), TFieldDef("pvtccod"), TFieldDef("pvpedcli"), TFieldDef("pvopnfcod"), TFieldDef("pvvt").Money(), TFieldDef("pvvtate").Money(),
                          TFieldDef("pvdesc").Money(), TFieldDef("pvqtdetitens"), TFieldDef("pvdprog"),
                          TFieldDef("pvpedcli"), TFieldDef("pvcodrem"), TFieldDef("pvfrete").Money(),
                          TFieldDef("pv_seguro").Money(), TFieldDef("pvobs"), TFieldDef("pvdadoscob"),
                          TFieldDef("pvobspv"), TFieldDef("pvobsmap")});
    QueryPV.SetCachedUpdates(true);
    QueryPVI.Name = QStringLiteral("QueryPVI");
    // The desk's items in the entry's terms: pvivv the table value (stored in pvivtab, the posting keeps the sale
    // value in pvivv as every other reader of pvi does), pvivvate and pvi_val_vendido the sale value. The posting
    // writes the lines itself (GravarPedidoApoio), so these columns are never written back as read.
    QueryPVI.SetSQL(QStringLiteral("select pvipvempparcod, pvipvcod, pviprocod, pviuvessegcod, pviuveun, pviuvemult, "
                                   "pviqtde, pvi_qtde_bon, pviqtdeate, pviqtdeatecar, coalesce(pvivtab, pvivv) as pvivv, "
                                   "pvivvate, coalesce(pvi_val_vendido, pvivvate) as pvi_val_vendido, pvipopcod, "
                                   "pvivcre, pvivcfi, pvivcme, pvivcmf, pvivccb from pvi where pvipvcod=:0 and "
                                   "pvipvempparcod=:1 order by pviseq"));
    // The fields declared as Calculated have no column in the statement; OnCalcFields fills them
    // for each line. A field added here as Calculated needs a line there too.
    QueryPVI.SetFieldDefs({TFieldDef("pvipvempparcod"), TFieldDef("pvipvcod"), TFieldDef("pviprocod"),
                           TFieldDef("pviuvessegcod"), TFieldDef("pviuveun"), TFieldDef("pviuvemult"),
                           TFieldDef("pviqtde"), TFieldDef("pvi_qtde_bon"), TFieldDef("pviqtdeate"),
                           TFieldDef("pviqtdeatecar"), TFieldDef("pvivv").Money(), TFieldDef("pvivvate").Money(),
                           TFieldDef("pvi_val_vendido").Money(), TFieldDef("pvipopcod"), TFieldDef("pvivcre"),
                           TFieldDef("pvivcfi"), TFieldDef("pvivcme"), TFieldDef("pvivcmf"), TFieldDef("pvivccb"),
                           TFieldDef("ProDes").Calculated(TFieldType::ftString, 254),
                           TFieldDef("ValorUnit").Calculated(TFieldType::ftFloat).Money(),
                           TFieldDef("Desconto").Calculated(TFieldType::ftFloat).Money(),
                           TFieldDef("DescontoPerc").Calculated(TFieldType::ftFloat).DisplayFormat(QStringLiteral("#,##0.00")),
                           TFieldDef("ValorTotal").Calculated(TFieldType::ftFloat).Money(),
                           TFieldDef("VlTotalAte").Calculated(TFieldType::ftFloat).Money()});
    // Unlike the other edited queries, this one gets no update object. The cache is what lets
    // CancelarPedido undo the item changes with CancelUpdates.
    QueryPVI.SetCachedUpdates(true);
    // What the item grid shows of each line besides its columns.
    QueryPVI.OnCalcFields = [](TDataSet& d) {
        // Worked line: table value 120.00, sale value 100.00, multiple 12 and quantity 3 give a
        // total of 300.00, a unit value of 8.33, a discount of 20.00 and a percentage of 16.67.
        const double tabela = d[u"pvivv"].AsFloat(), venda = d[u"pvivvate"].AsFloat(),
                     multiplo = d[u"pviuvemult"].AsFloat();
        // A line still without a product gets no description, which spares a lookup for code 0.
        if (d[u"pviprocod"].AsInteger() > 0)
            d[u"ProDes"].SetAsString(DescricaoItemApoio(d[u"pviprocod"].AsInteger(), d[u"pviuvessegcod"].AsInteger()));
        d[u"ValorTotal"].SetAsFloat(d[u"pviqtde"].AsFloat() * venda);
        d[u"VlTotalAte"].SetAsFloat(d[u"pviqtdeate"].AsFloat() * venda);
        // The sale value is for the whole package, so it is divided by the package multiple. A
        // multiple of zero shows 0 instead of dividing by it.
        d[u"ValorUnit"].SetAsFloat(multiplo > 0 ? ArredondarDuasCasas(venda / multiplo) : 0);
        d[u"Desconto"].SetAsFloat(ArredondarDuasCasas(tabela - venda));
        // A table value of zero gives 0 percent. A sale above the table gives a negative discount
        // here and in the line before.
        d[u"DescontoPerc"].SetAsFloat(tabela > 0 ? ArredondarDuasCasas((tabela - venda) / tabela * 100) : 0);
    };

    // Each name in this map is how the declaration refers to a data source. It has to run before
    // the wiring below, which uses the grids, edits and buttons of the window. A new data source
    // needs its pair here before a declared control can use it.
    Componentes.Construir(AreaCliente(), DeclaracaoFrmApoio(),
                          {{"pv", &DsPV}, {"par", &DsPar}, {"cli", &DsCli}, {"pvi", &DsPVI}, {"clir", &DsCliR},
                           {"visitas", &DsVisitas}, {"prospect", &DsProspect},
                           {"visitacli", &DsVisitaCli}, {"comentarios", &DsComentarios}, {"comentario", &DsComentario},
                           {"cliban", &DsCliBan}, {"clitc", &DsCliTC}, {"clirca", &DsCliRCA}, {"clipcred", &DsCliPCred},
                           {"ext", &DsExt}, {"nf", &DsNF}, {"nfi", &DsNFI}, {"histpv", &DsHistPV}, {"histpvi", &DsHistPVI},
                           {"ipv", &DsiPV}, {"ipvi", &DsiPVI}});
    LigarExtratoCliente();
    for (TDBGrid* g : {DBGridVisitas, DBGridProspect})
        g->OnTitleClick = [this](TDBGrid& Grade, TColumn& Coluna) { DBGridVisitasTitleClick(Grade, Coluna); };
    LigarRegistroCliente();
    // "Realizar Visita" of the two lists' pop-up menu.
    for (auto [grade, lista] : {std::pair{DBGridVisitas, &QVisitas}, {DBGridProspect, &QProspect}}) {
        // Qt emits customContextMenuRequested only under this policy; with the default one the
        // slot below would not be called.
        grade->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grade, &QWidget::customContextMenuRequested, this, [this, grade, lista](const QPoint& ponto) {
            // Without an available visit no menu is shown at all, rather than one with a disabled
            // entry.
            if (!MenuVisitaDisponivel(*lista))
                return;
            QMenu menu(this);
            QAction* realizar = menu.addAction(QStringLiteral("Realizar Visita"));
            // exec() blocks until the menu closes and returns null when the user dismisses it, so
            // only a real choice starts the visit. The menu can live on the stack for the same
            // reason.
            if (menu.exec(grade->mapToGlobal(ponto)) == realizar)
                RealizarVisita1Click(*lista);
        });
    }
    EditVendedorDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditVendedorDes"));
    LigarGradesReferencias();
    // A plan chosen in the list is checked as one typed (after the lookup's own handler has filled it).
    connect(Componentes.Controle<QAbstractButton>(QStringLiteral("bbPlano")), &QAbstractButton::clicked, this,
            &TFrmApoio::ValidarPlanoPagamento);
    // The lookup is a child of the plan edit and may be absent, hence the test. The function's
    // address is stored, so the explanation is put together only if the list turns out empty.
    if (auto* lookup = DBEditPlano->findChild<TCriadorLookup*>())
        lookup->ListaVazia = &PlanosDoClienteVazios;
    MostrarModoBuscaProduto(bbPro, TModoBuscaProduto::Legenda(TModoBuscaProduto::Produto));
    // Enter in the row's last edit stores the item.
    TEventosControle::De(Edit10)->OnKeyDown = [this](QWidget*, int& Key, Qt::KeyboardModifiers) {
        // The main and the keypad Enter have different key codes in Qt, so both are tested.
        // Setting Key to 0 consumes the key, so it is not handled again after the item is stored.
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            Key = 0;
            ConfirmarItemTeclado();
        }
    };
    // An item picked in the grid comes back to the row, which offers to alter or remove it.
    DBGrid7->OnDblClick = [this](TDBGrid&) {
        // The grid can be double-clicked at any time, but an item returns to the row only while
        // the order is being edited.
        if (!PedidoEditando() || QueryPVI.IsEmpty())
            return;
        const int produto = QueryPVI[u"pviprocod"].AsInteger();
        // The item stores the package's uvessegcod while the row takes a uvecod, so the code is
        // looked up again. If several packages of the product share that uvessegcod, the lowest
        // uvecod is used, which keeps the choice repeatable.
        const int embalagem = AbrirConsultaValor(QStringLiteral("select uvecod from uve where uveprocod = :0 and "
                                                                "uvessegcod = :1 order by uvecod limit 1"),
                                                 QVariantList{produto, QueryPVI[u"pviuvessegcod"].AsInteger()})
                                  .toInt();
        // The row is cleared before it is filled, so nothing of the item typed before stays mixed
        // with this one.
        LimparLinhaItem();
        Editcodpro->setText(QString::number(produto));
        EditEmb->setText(QString::number(embalagem));
        // The order matters: the product must be found before its data is loaded, and
        // TratarItemExistente comes last because it works on the row as filled.
        if (BuscarProdutoItem()) {
            m_codigoEntrada = Editcodpro->text();
            CarregarProdutoItem();
            TratarItemExistente();
        }
    };
    setWindowTitle(QStringLiteral("Apoio - Vardel Gestão"));
    setWindowState(windowState() | Qt::WindowMaximized);
    StatusBar1->DefinirLarguraPainel(0, 450);
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    // Nothing is loaded yet. DsCliStateChange takes over these buttons from the first FormShow.
    for (QToolButton* b : {tbAlterar, tbGravar, tbExcluir})
        b->setEnabled(false);

    // Creation, in the order the desk has always done it.
    ObterPermissoesTela(PodeInserir, PodeAlterar, PodeExcluir);
    const int usuario = Sessao().Usuario;
    CarregarCombo(CBBeneficio, QStringLiteral("select ben_id, ben_des from beneficios order by ben_id"), 4);
    CarregarCombo(CBCanal, QStringLiteral("select ca_cod, ca_des from canal_atendimento where ca_ativo = 'S' order by "
                                          "ca_cod"),
                  4);
    // Inactive parties are left out. The width of 10 is the code column of the combo, wider than
    // the 4 used for benefits and channels.
    CarregarCombo(CBVendedorProspect, QStringLiteral("Select rcaparcod,pardes from rca join par on rcaparcod=parcod and "
                                                     "parsit<>'I' order by pardes"),
                  10);
    CBVendedorProspect->setCurrentIndex(0);
    // Zero means the attendance did not start from a scheduled visit. A value above zero ties the
    // desk to the visit's client in DsCliStateChange.
    VisitaEmAtendimento = 0;
    // The region discount of the logged-in user. The one of the order's seller is kept apart in
    // DescontoRegiaoVendedor and changes with the order.
    DescontoRegiaoUsuario =
        AbrirConsultaValor(QStringLiteral("select crdesc from cr join rca on crcod=rcacrcod where rcaparcod=:0"), usuario)
            .toDouble();
    // The same field counts animals or employees, depending on the company's setting; anything but
    // 'S' shows the employees label.
    LabelCabecasGado->setText(Texto(AbrirConsultaValor(QStringLiteral("select conf_usa_clicabecas_gado from conf where "
                                                                      "confempparcod =:0"),
                                                       Sessao().Empresa))
                                      == u"S"
                                  ? QStringLiteral("Qtde. de animais")
                                  : QStringLiteral("Qtde. de Funcionarios"));
    // The profile is the user's own setting; none leaves the desk without statuses to offer or search.
    PerfilAcesso = Texto(AbrirConsultaValor(QStringLiteral("select usu_perfil_apoio from usu where usulogin = :0"),
                                            Sessao().Login));
    // Connected last, because DsCliStateChange uses the toolbar, the grids and the permission
    // flags, which must all be ready when the first state change arrives.
    DsCli.OnStateChange = [this](TDataSource&) { DsCliStateChange(); };
    DsPar.OnStateChange = [this](TDataSource&) { DsCliStateChange(); };
    DsPV.OnStateChange = [this](TDataSource&) { DsCliStateChange(); };
}

TFrmApoio::~TFrmApoio() = default;

// Fills a combo from a two-column statement, code first and description second. Each entry is the
// code aligned to LarguraCodigo characters, two spaces and the description in 60. The widths form
// the columns the user sees, so a code longer than LarguraCodigo needs a wider value here.
void TFrmApoio::CarregarCombo(QComboBox* Combo, const QString& SQL, int LarguraCodigo)
{
    Combo->clear();
    // The blank first entry means "none". Callers rely on it: qMax(0, LocalizarCodigoCombo(...))
    // turns a code that is not found into this entry.
    Combo->addItem(QString());
    TQuery q(SQL);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        Combo->addItem(AlinharTexto(q.Fields(0).AsString().trimmed(), LarguraCodigo, u'e', false) + QStringLiteral("  ")
                       + AlinharTexto(q.Fields(1).AsString().trimmed(), 60, u'e', false));
}

bool TFrmApoio::PedidoEditando() const
{
    // True for an order being altered and for a new one; CodigoPedido tells them apart, since a
    // new order has code 0.
    return QueryPV.IsEditing();
}

int TFrmApoio::CodigoPedido() const
{
    // Gives 0 for a closed or empty query and also for an order not saved yet, because tbNovoClick
    // sets pvcod to 0. Callers use "greater than 0" to mean a stored order. The const_cast is
    // there because the field access is not const; nothing is changed.
    return QueryPV.Active() && !QueryPV.IsEmpty() ? const_cast<TQuery&>(QueryPV)[u"pvcod"].AsInteger() : 0;
}

int TFrmApoio::CodigoCliente() const
{
    // The same rule for the party: 0 when none is loaded. The field is read only after both tests,
    // since an inactive or empty query has no row to read.
    return QueryPar.Active() && !QueryPar.IsEmpty() ? const_cast<TQuery&>(QueryPar)[u"parcod"].AsInteger() : 0;
}

QString TFrmApoio::ObterCodigoSituacao() const
{
    // Cuts the shown text at the first dash: "NC - Orçamento" gives "NC". With no entry selected
    // the text is empty and so is the code.
    return CBSituacao->currentText().section(u'-', 0, 0).trimmed();
}

// Compares codes and not whole texts, so "AP" finds "AP - Aceito Pendente". It returns -1 when the
// profile does not offer the status, which leaves the combo without a selection when passed to
// setCurrentIndex.
int TFrmApoio::LocalizarSituacao(const QString& Codigo) const
{
    for (int i = 0; i < CBSituacao->count(); ++i)
        if (CBSituacao->itemText(i).section(u'-', 0, 0).trimmed() == Codigo)
            return i;
    return -1;
}

// Puts the window in its starting state each time it is shown: no order, no client, the user's
// statuses in the combo, today in the date ranges and the first page of each tab. The seller data
// of the user is read here, so an order started afterwards already finds UsuarioVendedor set.
void TFrmApoio::FormShow()
{
    TFormBase::FormShow();
    setWindowTitle(QStringLiteral("Apoio - Vardel Gestão"));
    PrepararTela(this);
    QueryPV.Close();
    // Opened with zeros so that the query is active but holds no order; the same is done for the
    // party next.
    QueryPV.Open(QVariantList{0, 0});
    QueryPar.Close();
    QueryPar.Open(0);
    QueryParAfterScroll();
    CBSituacao->clear();
    CBSituacao->addItems(SituacoesPerfil(PerfilAcesso));
    // Both values come from one row. A user who is not a seller gets no row, and value() of an
    // empty list reads as 0, which leaves UsuarioVendedor false and ClasseAgendamento 0.
    const QVariantList rca = AbrirConsultaValor(QStringLiteral("select rcaparcod,rca_cva_id from rca where rcaparcod=:0"),
                                                Sessao().Usuario)
                                 .toList();
    UsuarioVendedor = rca.value(0).toInt() > 0;
    ClasseAgendamento = rca.value(1).toInt();
    // A seller starts with the prospects filtered to himself; if he is not in the combo, the blank
    // entry is chosen.
    if (UsuarioVendedor)
        CBVendedorProspect->setCurrentIndex(qMax(0, LocalizarCodigoCombo(CBVendedorProspect, QString::number(Sessao().Usuario))));
    // The server's date, so a workstation with a wrong clock still gets the right day.
    const QDate hoje = ObterDataHoraServidor().date();
    for (QDateEdit* d : {DataVisitasIni, DataVisitasFim, DataProspectIni, DataProspectFim})
        d->setDate(hoje);
    for (QTabWidget* p : {PageControlPrincipal, PageControlCliente, PageControlExtrato})
        p->setCurrentIndex(0);
    // Called directly, because the buttons also depend on flags set above that raise no state
    // change.
    DsCliStateChange();
}

// ---- the client side -----------------------------------------------------------------------------------------

void TFrmApoio::QueryParAfterScroll()
{
    // Pads the code to eight digits: 1234 is shown as 00001234, and no client as 00000000.
    PanelCodigoCliente->setText(QStringLiteral(" Código => ") + QStringLiteral("%1").arg(CodigoCliente(), 8, 10, QLatin1Char('0')));
    // A client row being edited is not reopened, since that would throw away what was typed in it.
    if (!QueryCli.IsEditing()) {
        QueryCli.Close();
        QueryCli.Open(CodigoCliente());
        QueryCliAfterScroll();
    }
    // References, bank accounts and satisfaction are typed together with the client, so they too
    // are reloaded only outside an edit.
    if (!ClienteEditando()) {
        for (TQuery* q : {&QueryCliR, &QueryCliBan}) {
            q->Close();
            q->Open(CodigoCliente());
        }
        // The stored value is used directly as the combo's index, so the order of its entries must
        // not change. No row or a null value selects nothing (-1).
        CBSatisfacao->setCurrentIndex(QueryCli.IsEmpty() || QueryCli[u"cli_satisfacao"].IsNull()
                                          ? -1
                                          : QueryCli[u"cli_satisfacao"].AsInteger());
    }
    for (TQuery* q : {&QueryCliTC, &QueryCliRCA, &QueryCliPCred}) {
        q->Close();
        q->Open(CodigoCliente());
    }
    if (!ClienteEditando())
        CarregarObservacoesCliente();
    AbrirVisitasCliente();
    // The cities', locality's, branch's, area's and group's names of the client loaded.
    Componentes.PreencherDescricoes(&DsPar);
    Componentes.PreencherDescricoes(&DsCli);
    // An order being edited follows the client on screen. The client is written only when it
    // differs, and the seller is chosen after that, from the client row reopened above.
    if (PedidoEditando()) {
        // The order's lookups (its plans by the client's book) read the client from the order's record.
        if (QueryPV[u"pvcliparcod"].AsInteger() != CodigoCliente())
            QueryPV[u"pvcliparcod"].SetAsInteger(CodigoCliente());
        DefinirVendedorDoCliente();
    }
    DsCliStateChange();
}

void TFrmApoio::QueryCliAfterScroll()
{
    // Runs for a party without a client row too; the code 0 then clears the limit and puts the
    // benefit combo on its blank entry.
    const int cliente = QueryCli.IsEmpty() ? 0 : QueryCli[u"cliparcod"].AsInteger();
    EditLimiteDisponivel->setText(cliente > 0 ? FormatFloat(QStringLiteral("#,##0.00"),
                                                            ObterLimiteCreditoDisponivel(cliente, 0))
                                              : QString());
    CBBeneficio->setCurrentIndex(
        cliente > 0 ? qMax(0, LocalizarCodigoCombo(CBBeneficio, QueryCli[u"clibeneficio"].AsString().trimmed())) : 0);
    // Outside the test on purpose: without a client the statement must also be refreshed, or it
    // would keep showing the previous one.
    CarregarExtratoCliente();
}

// Recomputes every state-dependent control from the datasets and flags, never from the controls'
// earlier state, so it can be called at any moment and any number of times. A new rule about when
// a button may be used belongs here, because the client handlers test isEnabled() of their own
// buttons.
void TFrmApoio::DsCliStateChange()
{
    const bool clienteEditando = QueryCli.IsEditing() || QueryPar.IsEditing();
    const bool pedido = PedidoEditando();
    // A valid document of a saved party stays as it is; references and memos are typed with the record.
    if (QueryPar.Active()) {
        // Reading the field needs an active query, and a state change also arrives while the party
        // is being closed.
        TField& documento = QueryPar[u"parcnpjcpf"];
        documento.SetReadOnly(DocumentoParceiroProtegido(QueryPar, documento,
                                                         [](const QString& d) { return ValidarCPFCNPJ(d, u'A'); }));
    }
    DBGridRef->SetReadOnly(!QueryPar.IsEditing());
    DBGridBan->SetReadOnly(!QueryPar.IsEditing());
    CBSatisfacao->setEnabled(QueryPar.IsEditing());
    for (QPlainTextEdit* m : {MemoObsCli, MemoRefEnt, MemoRefCob})
        DefinirSemDigitacao(m, !QueryCli.IsEditing(),
                            QStringLiteral("As observações e referências são do cliente: clique em \"Novo\" ou "
                                           "\"Alterar\" da barra do cliente para digitá-las."));
    // An attendance started from a scheduled visit stays with the visit's client.
    const bool livre = VisitaEmAtendimento <= 0;
    // Clients are created, altered and searched only inside an order being edited. A visit in
    // attendance blocks a new client and a search but not an alteration, because that keeps the
    // same client.
    tbclinovo->setEnabled(!clienteEditando && pedido && PodeInserir && livre);
    tbclialterar->setEnabled(!clienteEditando && pedido && CodigoCliente() > 0 && PodeAlterar);
    // The client can be exchanged only while the order is unsaved (code 0); a stored order keeps
    // its client.
    tbclibuscar->setEnabled(!clienteEditando && pedido && CodigoPedido() == 0 && livre);
    tbNovo->setEnabled(!pedido && PodeInserir);
    // One save button serves both records, so it is available when either is being edited.
    tbGravar->setEnabled(pedido || clienteEditando);
    tbAlterar->setEnabled(!pedido && CodigoPedido() > 0 && PodeAlterar);
    tbExcluir->setEnabled(!pedido && CodigoPedido() > 0 && PodeExcluir);
    for (const char* botao : {"bbPlano", "bbTipoCobranca", "bbOperacao", "bbVendedorAlt"})
        Componentes.Controle<QAbstractButton>(QString::fromLatin1(botao))->setEnabled(pedido);
}

bool TFrmApoio::ClienteComCompraAnterior()
{
    const QDate hoje = ObterDataHoraServidor().date();
    // Looks for a sales invoice in the logged-in company dated before the first day of the current
    // month. On 17 May an invoice of 30 April counts and one of 1 May does not, so a client whose
    // first purchase was this month still counts as new.
    return ExisteRegistro(QStringLiteral("select nfnum from nf join opnf on opnftopnfcod='VE' and opnfcod=nfopnfcod and "
                                         "(nfsta<>'EX') and nfparcod=:0 and nfdemi<:1 and nfempparcod =:2 limit 1"),
                          QVariantList{CodigoCliente(), QDate(hoje.year(), hoje.month(), 1), Sessao().Empresa});
}

void TFrmApoio::DefinirVendedorDoCliente()
{
    const bool compraAnterior = ClienteComCompraAnterior();
    // The seller is filled in only for users who are sellers; for others the order's seller stays
    // as it was.
    if (!UsuarioVendedor)
        return;
    // A client with an earlier purchase stays with its own seller. A new client, or an order with
    // no client yet, goes to the logged-in seller.
    const int candidato = compraAnterior && !QueryCli.IsEmpty() ? QueryCli[u"clircaparcod"].AsInteger() : Sessao().Usuario;
    const QVariantList v =
        AbrirConsultaValor(QStringLiteral("select parcod,pardes from par join rca on parcod=:0 and rcaparcod=parcod"),
                           candidato)
            .toList();
    QueryPV[u"pvparcod"].SetAsInteger(v.value(0).toInt());
    EditVendedorDes->setText(Texto(v.value(1)));
    // Must follow the assignment of pvparcod, because the discount is read for the seller in the
    // order.
    CarregarDescontoRegiaoVendedor();
}

void TFrmApoio::CarregarDescontoRegiaoVendedor()
{
    // Reads the discount of the region of the seller now in the order. Without an order it asks
    // for seller 0. It has to be called after every change of pvparcod, or the discount would
    // still be the previous seller's.
    DescontoRegiaoVendedor =
        AbrirConsultaValor(QStringLiteral("select crdesc from cr join rca on crcod=rcacrcod where rcaparcod=:0"),
                           QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvparcod"].AsInteger() : 0)
            .toDouble();
}

void TFrmApoio::DBEditVendedorExit()
{
    if (!PedidoEditando())
        return;
    // The join with rca shows a name only for a party who is a seller; any other code leaves the
    // name empty.
    EditVendedorDes->setText(Texto(AbrirConsultaValor(QStringLiteral("select pardes from par join rca on rcaparcod = "
                                                                     "parcod where parcod = :0"),
                                                      QueryPV[u"pvparcod"].AsInteger())));
    CarregarDescontoRegiaoVendedor();
}

// Tells the user the minimum value for a bank slip when the collection type changes to one whose
// tctdoc is 'BO'. It informs only and does not refuse the type.
void TFrmApoio::DBEditTipoCobrancaExit()
{
    if (!PedidoEditando())
        return;
    const int tipo = QueryPV[u"pvtccod"].AsInteger();
    // The remembered code keeps the message from coming back each time the field is left
    // unchanged. The comparison comes before the query, so an unchanged type costs no database
    // access.
    if (tipo <= 0 || m_codigoCobrancaEntrada == tipo
        || Texto(AbrirConsultaValor(QStringLiteral("select tctdoc from tc where tccod=:0"), tipo)) != u"BO") {
        m_codigoCobrancaEntrada = tipo;
        return;
    }
    m_codigoCobrancaEntrada = tipo;
    const double despesa =
        AbrirConsultaValor(QStringLiteral("select clidespbol from cli where cliparcod=:0"), CodigoCliente()).toDouble();
    // The client's slip expense times the number of instalments of the plan: 4.00 with 3
    // instalments gives 12.00. No expense or no instalments gives 0, and then nothing is shown.
    const double minimo =
        despesa * ContarParcelasPlanoPagamento(QueryPV[u"pvppcod"].AsInteger(), TTabelaPlano::Preco);
    if (minimo > 0)
        MostrarMensagem(QStringLiteral("Valor mínimo para boleto: ") + FormatFloat(QStringLiteral("#,#00.00"), minimo),
                        tmInformacao);
}

void TFrmApoio::CarregarLivroCliente()
{
    // The book is worked out by a function in the database. It belongs to the client loaded at the
    // time of the call, so it must be loaded again when the client changes.
    LivroPrecoCliente = AbrirConsultaValor(QStringLiteral("select f_livro_do_cliente(:0)"), CodigoCliente()).toInt();
}

bool TFrmApoio::ClienteComTituloVencido()
{
    // Counts receivables due before today; one due today is not overdue yet. The limit 1 stops at
    // the first one, since only its existence matters.
    return CodigoCliente() > 0
           && ExisteRegistro(QStringLiteral("select 1 from doc where docdevparcod = :0 and docsta not in ('BA','EX','RN') "
                                            "and doctipo in ('CRC','CRO') and docdvenc < current_date limit 1"),
                             CodigoCliente());
}

void TFrmApoio::tbclibuscarClick()
{
    // The button's state carries the rule set by DsCliStateChange, so a call arriving by another
    // route obeys it too.
    if (!tbclibuscar->isEnabled())
        return;
    const bool escolhido = MostrarPesquisaDataSource(
        TConsultaBusca({{"parcod", "parcod"}, {"parcnpjcpf", "CNPJ/CPF"}, {"pardes", "Razão Social"}, {"parfan", "Fantasia"},
                        {"parfone", "Telefone"}, {"mundes", "Município"}, {"munufsigla", "UF"}},
                       QStringLiteral("cli join par on cliparcod=parcod and parsit<>'I' left join mun on "
                                      "climuncodent=muncod"),
                       {}, {}, 2),
        &DsPar, nullptr, true);
    // Done whether or not a client was chosen, so the dependent rows match whatever party the
    // query now holds.
    QueryParAfterScroll();
    if (escolhido)
        CarregarLivroCliente();
    // Only a warning: the chosen client stays in the order.
    if (ClienteComTituloVencido())
        MostrarMensagem(QStringLiteral("Este cliente possui pendência financeira."), tmAdvertencia);
}

void TFrmApoio::tbclialterarClick()
{
    if (!tbclialterar->isEnabled())
        return;
    const int cliente = CodigoCliente();
    // Asked before anything enters edit, so a refusal leaves the records and the mark as they
    // were.
    if (const int outro = ObterUsuarioEmAlteracao(QStringLiteral("cliente"), cliente); outro > 0) {
        MostrarMensagem(QStringLiteral("Este cliente não pode ser alterado pois já está sendo pelo usuário :")
                            + Texto(AbrirConsultaValor(QStringLiteral("select pardes from par where parcod = :0"), outro))
                            + QStringLiteral("!"),
                        tmInformacao);
        return;
    }
    QueryPar.Edit();
    // A party without a client row has nothing to put in edit here.
    if (!QueryCli.IsEmpty())
        QueryCli.Edit();
    // The mark lets other desks see that the client is being altered. It is released when the edit
    // is cancelled with Escape or the window is closed.
    MarcarRegistroEmAlteracao(true, QStringLiteral("cliente"), cliente, ObterCodigoUsuario().toInt());
    DsCliStateChange();
}

void TFrmApoio::tbclinovoClick()
{
    if (!tbclinovo->isEnabled())
        return;
    // The client row follows the party into insert (its after-insert).
    QueryPar.Append();
    PageControlCliente->setCurrentIndex(0);
    DsCliStateChange();
}

// ---- the order side ------------------------------------------------------------------------------------------

void TFrmApoio::tbNovoClick()
{
    // Repeats the conditions of tbNovo, so an order being typed cannot be lost by starting
    // another.
    if (PedidoEditando() || !PodeInserir)
        return;
    // What remains of the previous attendance is cleared first: the visit served, its external
    // flag and the last collection type checked.
    VisitaEmAtendimento = 0;
    VisitaExterna = false;
    m_codigoCobrancaEntrada = 0;
    QueryPV.Close();
    QueryPV.Open(QVariantList{0, 0});
    QueryPV.Append();
    // Code 0 marks the order as not saved. CodigoPedido returns it, and with that the client
    // search stays open and no editing mark is looked up.
    QueryPV[u"pvcod"].SetAsInteger(0);
    QueryPV[u"pvempparcod"].SetAsInteger(Sessao().Empresa);
    // A new order takes the first status of the profile, NC for OR. With no profile the combo is
    // empty and so is the status written next.
    if (CBSituacao->count() > 0)
        CBSituacao->setCurrentIndex(0);
    QueryPV[u"pvsta"].SetAsString(ObterCodigoSituacao());
    QueryPV[u"pvopnfcod"].SetAsInteger(213);
    QueryPV[u"pvdprog"].SetAsDate(ObterDataHoraServidor().date());
    QueryPV[u"pvfrete"].SetAsFloat(0);
    QueryPV[u"pv_seguro"].SetAsFloat(0);
    // After the key fields are set, so the item list is opened for the new order and not for the
    // one shown before.
    AbrirItensPedido();
    LimparLinhaItem();
    m_planoEntrada = 0;
    PanelCodigoPedido->setText(QStringLiteral(" Código => 00000000"));
    // Cleared before the party is reloaded: QueryParAfterScroll finds the order in edit and, for a
    // user who is a seller, fills this name again with his own.
    EditVendedorDes->clear();
    QueryPar.Close();
    QueryPar.Open(0);
    QueryParAfterScroll();
    AbrirComentarioVisitaPedido();
    PageControlPrincipal->setCurrentIndex(0);
}

void TFrmApoio::tbBuscarClick()
{
    const QStringList situacoes = SituacoesPerfil(PerfilAcesso);
    // Checked first because the search below needs exactly two statuses for its placeholders.
    if (situacoes.isEmpty()) {
        MostrarMensagem(QStringLiteral("O perfil de acesso do usuário ao Apoio não está definido."), tmAdvertencia);
        return;
    }
    if (PedidoEditando())
        return;
    // The company fills :1 and the two status codes fill :2 and :3, so the order of this list must
    // follow the condition below. For AC the list is the company, AP and CA.
    QVariantList valores{Sessao().Empresa};
    for (const QString& s : situacoes)
        valores << s.left(2);
    MostrarPesquisaCampos(
        TConsultaBusca({{"pvcod", "pvcod", bcQualquerParte, "Pedido"},
                        {"pvempparcod", "pvempparcod", bcQualquerParte, "Empresa"}, {"cli.pardes", "Cliente"},
                        {"cli.parfan", "Fantasia"}, {"ven.pardes", "RCA"}, {"pvsta", "pvsta", bcQualquerParte, "Situação"},
                        {"pvvt", "Valor"}, {"pvdlanc", "Lancamento", bcQualquerParte, "Lançamento"}},
                       QStringLiteral("pv join par as ven on pvparcod=ven.parcod join par as cli on pvcliparcod=cli.parcod"),
                       QStringLiteral("pvempparcod = :1 and pvsta in (:2, :3)"), valores, 0),
        &DsPV, QStringLiteral("pvsta"), {QStringLiteral("NC"), QStringLiteral("AP"), QStringLiteral("CA"), QStringLiteral("AA")},
        {QColor(0, 0, 0xFF), QColor(0xFF, 0, 0), QColor(0, 0, 0), QColor(0, 0x80, 0)}, nullptr, true, false);
    // Read after the search, so it is the order now in the query, or 0 if there is none. What
    // follows runs in both cases and clears the items and client when nothing is loaded.
    const int pedido = CodigoPedido();
    AbrirItensPedido();
    PanelCodigoPedido->setText(QStringLiteral(" Código => ") + QStringLiteral("%1").arg(pedido, 8, 10, QLatin1Char('0')));
    QueryPar.Close();
    QueryPar.Open(QueryPV.IsEmpty() ? 0 : QueryPV[u"pvcliparcod"].AsInteger());
    QueryParAfterScroll();
    AbrirComentarioVisitaPedido();
    if (pedido > 0) {
        // The fields below need a stored order, so they are filled only when one was found.
        CBSituacao->setCurrentIndex(LocalizarSituacao(QueryPV[u"pvsta"].AsString().trimmed()));
        EditVendedorDes->setText(Texto(AbrirConsultaValor(QStringLiteral("select pardes from par where parcod = :0"),
                                                          QueryPV[u"pvparcod"].AsInteger())));
        CarregarDescontoRegiaoVendedor();
        // Read by the order's own client, the same function CarregarLivroCliente uses for the
        // client on screen.
        LivroPrecoCliente =
            AbrirConsultaValor(QStringLiteral("select f_livro_do_cliente(:0)"), QueryPV[u"pvcliparcod"].AsInteger()).toInt();
        ColunaPrecoPlano =
            AbrirConsultaValor(QStringLiteral("select ppclpcod from pp where ppcod=:0"), QueryPV[u"pvppcod"].AsInteger()).toInt();
        const QString status = QueryPV[u"pvsta"].AsString().trimmed();
        const bool reserva = QStringList{"AA", "AB", "MP", "MT", "FN"}.contains(status);
        const double tabela =
            AbrirConsultaValor(QStringLiteral("select coalesce(sum(pvivv * case when cast(:0 as boolean) then pviqtdeate "
                                              "else pviqtde end), 0) from pvi where pvipvcod = :1 and pvipvempparcod = :2"),
                               QVariantList{reserva, pedido, QueryPV[u"pvempparcod"].AsInteger()})
                .toDouble();
        EditValorTabela->setText(FormatFloat(QStringLiteral("#,##0.00"), tabela));
        const bool atendido = QStringList{"AA", "MP", "MT", "FN"}.contains(status);
        const double v = atendido ? QueryPV[u"pvvtate"].AsFloat() : QueryPV[u"pvvt"].AsFloat();
        EditPercDesconto->setText(tabela > 0 ? FormatFloat(QStringLiteral("#,##0"), 100 - 100 * v / tabela)
                                             : QStringLiteral("0,00"));
    }
    DsCliStateChange();
}

// ---- keys and closing ----------------------------------------------------------------------------------------

void TFrmApoio::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Only Escape is handled here; the other keys go on to the base window.
    if (Key != Qt::Key_Escape) {
        TFormBase::FormKeyDown(Key, Shift);
        return;
    }
    // Consumed at once, so the base window does not act on the same Escape after a question was
    // answered with no.
    Key = 0;
    // The first page holds the client. On the other pages Escape concerns the order only, and with
    // no order in edit it closes the window.
    const bool cliente = PageControlPrincipal->currentIndex() == 0;
    if (!cliente) {
        if (!PedidoEditando())
            close();
        else if (MostrarMensagem(QStringLiteral("DESEJA CANCELAR ALTERAÇÕES NESTE PEDIDO?"), tmConfirmacao) == mrYes)
            CancelarPedido();
        DsCliStateChange();
        return;
    }
    // The client is asked about before the order, so one Escape gives up only the client's changes
    // and the attendance goes on. A second Escape then reaches the order.
    if (QueryPar.IsEditing() || QueryCli.IsEditing()) {
        if (MostrarMensagem(QStringLiteral("DESEJA CANCELAR ALTERAÇÃO DESTE CLIENTE?"), tmConfirmacao) == mrYes) {
            // Taken before the cancel, which changes the record the code is read from.
            const int codigo = CodigoCliente();
            QueryCli.Cancel();
            QueryPar.Cancel();
            // References and bank accounts have caches of their own, which cancelling the party
            // and client rows does not empty.
            QueryCliR.CancelUpdates();
            QueryCliBan.CancelUpdates();
            // The memos as stored: what was typed before the cancel is not written by a later save.
            CarregarObservacoesCliente();
            // A client being created has no code yet and so no mark to release.
            if (codigo > 0)
                MarcarRegistroEmAlteracao(false, QStringLiteral("cliente"), codigo);
        }
    } else if (PedidoEditando()) {
        if (MostrarMensagem(QStringLiteral("DESEJA CANCELAR ALTERAÇÕES DESTE ATENDIMENTO?"), tmConfirmacao) == mrYes) {
            // Giving up the attendance also lets go of the visit, which frees the client buttons
            // again in DsCliStateChange.
            VisitaEmAtendimento = 0;
            VisitaExterna = false;
            CancelarPedido();
        }
    } else {
        close();
    }
    DsCliStateChange();
}

void TFrmApoio::tbAlterarClick()
{
    const int pedido = CodigoPedido();
    if (PedidoEditando() || pedido <= 0 || !PodeAlterar)
        return;
    const int usuario = ObterCodigoUsuario().toInt();
    // A mark of the same user does not block him, so he can take up again an order whose mark was
    // left behind.
    if (const int outro = ObterUsuarioEmAlteracao(QStringLiteral("pedido"), pedido); outro > 0 && outro != usuario) {
        MostrarMensagem(QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :")
                            + Texto(AbrirConsultaValor(QStringLiteral("select pardes from par where parcod = :0"), outro))
                            + QStringLiteral("!"),
                        tmInformacao);
        return;
    }
    // What the order holds when editing begins: its reservation and what its items were assigned.
    const TOperacaoPedido operacao = LerOperacaoPedido(QueryPV[u"pvopnfcod"].AsInteger());
    StatusOperacao = operacao.Status;
    TipoOperacao = operacao.Tipo;
    QueryPV.Edit();
    // Both lists are emptied before they are filled, so nothing of the order edited before counts
    // for this one.
    LiberarListaReserva(Reserva);
    LiberarListaDisponibilidade(Disponibilidade);
    CapturarReservaPedido(Reserva, QueryPV, QueryPVI, StatusOperacao);
    // Must come after the capture, because it works from the reservation just recorded.
    CalcularDisponibilidadeItens(Reserva, Disponibilidade, pedido, TipoOperacao, StatusOperacao);
    MarcarRegistroEmAlteracao(true, QStringLiteral("pedido"), pedido, usuario);
    DsCliStateChange();
}

// Gives up the order's changes and frees what the edit held: the mark, the typed items, the item
// row and the two lists. The question to the user is asked by the caller.
void TFrmApoio::CancelarPedido()
{
    // Runs before the cancel, while the code still names the order being edited. A new order has
    // code 0 and skips it, and a mark owned by another user is left alone.
    if (const int pedido = CodigoPedido(); pedido > 0
        && ObterUsuarioEmAlteracao(QStringLiteral("pedido"), pedido) == ObterCodigoUsuario().toInt())
        MarcarRegistroEmAlteracao(false, QStringLiteral("pedido"), pedido);
    QueryPV.Cancel();
    if (QueryPVI.Active()) {
        QueryPVI.CancelUpdates();
        // The totals on screen still include the dropped items until they are summed again from
        // the restored lines.
        TotalizarItensPedido();
    }
    LimparLinhaItem();
    LiberarListaReserva(Reserva);
    LiberarListaDisponibilidade(Disponibilidade);
}

void TFrmApoio::FormClose(TCloseAction& Action)
{
    // The order's mark is another user's when it is not this one's: it stays for its owner.
    if (const int pedido = CodigoPedido(); pedido > 0
        && ObterUsuarioEmAlteracao(QStringLiteral("pedido"), pedido) == ObterCodigoUsuario().toInt())
        MarcarRegistroEmAlteracao(false, QStringLiteral("pedido"), pedido);
    // An order being typed and not saved is given up with the window.
    if (PedidoEditando())
        QueryPV.Cancel();
    // The code is read before the cancel and the mark released after it. A client that is only
    // being viewed keeps its mark, since it belongs to someone else's edit.
    if (const int cliente = CodigoCliente(); cliente > 0 && (QueryPar.IsEditing() || QueryCli.IsEditing())) {
        QueryCli.Cancel();
        QueryPar.Cancel();
        MarcarRegistroEmAlteracao(false, QStringLiteral("cliente"), cliente);
    }
    // The lists that depend on the party and the visit are closed before QueryCli and QueryPar,
    // the rows they were opened from.
    for (TQuery* q : {&QueryCliTC, &QueryCliRCA, &QueryCliPCred, &QueryCliBan, &QComentario, &QComentarios, &QueryVisita, &QueryPVI, &QueryCliR, &QueryCli, &QueryPar, &QVisitas, &QProspect})
        q->Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
