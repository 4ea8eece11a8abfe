/*
 * Shows one visit with its client, linked order and comments, and lets the user alter or delete
 * the visit, write comments or answer them, depending on the mode. Abrir stores the visit number
 * and mode, then LerVisita reads the visit row and passes its client and order codes to the other
 * readers, so the visit must be read first. Scroll handlers set in the constructor keep item lists
 * and memos in step with the selected record. Two pieces of state, m_editandoVisita and
 * m_comentario, say what is being edited; AtualizarBotoes derives the enabled controls from them
 * and must run after either changes. The save and close handlers rely on those flags staying set
 * when a save is refused.
 */
#include "UnFrmManVisitasVisu.h"

#include "UnServicoComentariosVisita.h"
#include "UnServicoVisitas.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

namespace {

// Items of the combos and the codes stored for them.
const QStringList kTipos{QStringLiteral("N"), QStringLiteral("R"), QStringLiteral("P")};
const QStringList kAtendimentos{QStringLiteral("A"), QStringLiteral("P")};
// Position ties item and code together in both directions: tbGravarClick writes the code at the
// combo's index and MostrarVisita looks up the index of the stored code. Here item 1 writes "E",
// and a stored "E" selects item 1. Reordering the items without the codes would change the meaning
// of saved visits.
const QStringList kNaturezas{QStringLiteral("I"), QStringLiteral("E")};

// Gives a null string when nothing is selected (index -1) or the combo has more items than there
// are codes. tbGravarClick refuses an empty combo before it gets here.
QString codigoCombo(const QComboBox* c, const QStringList& codigos)
{
    return c->currentIndex() >= 0 && c->currentIndex() < codigos.size() ? codigos.at(c->currentIndex()) : QString();
}

// Unfinished on purpose: it ends in "and ", so each user must append a status condition and the
// ordering. The joins are inner ones, so an order whose seller, plan, charge type or operation has
// no matching row is not listed.
const char* const kSQLPedidos =
    "select pvcod,pvempparcod,pvsta,ppdes,tcdes,pvcodrem,pvvt,cliente,vendedor,pvcarcod,opnfdes,\n"
    "          cast(pvobs as varchar(254)) as obs,pvdprog,pvdlanc,pvpedcli,pvfrete,pv_seguro,\n"
    "          pv_tipo_venda, cast((pvvt+pvfrete+pv_seguro) as numeric(14,4)) as total\n"
    "from pv join (select cliparcod,pardes as cliente from cli join par on cliparcod=parcod) as c on pvcliparcod=cliparcod\n"
    "        join (select rcaparcod,pardes as vendedor from rca join par on rcaparcod=parcod) as v on pvparcod=rcaparcod\n"
    "        join pp on pvppcod=ppcod\n"
    "        join tc on pvtccod=tccod\n"
    "        join opnf on pvopnfcod=opnfcod\n"
    "where pvcliparcod=:0 and ";

// The discount is the drop from pvivv to pvivvate in percent: 200 sold at 150 gives
// (200-150)/200*100 = 25. The case keeps a zero price from being a divisor and shows 0 instead.
// Items need both the order code and the company, because the order's key has two parts.
const char* const kSQLItensPedido =
    "select pviprocod,cast(segdes||' '||ssegdes as varchar(254)) as des,pvi_val_vendido,\n"
    "case when pvivv>0 then cast((((pvivv-pvivvate)/pvivv)*100) as numeric(14,4)) else 0 end as Desconto,\n"
    "pvivvate,\n"
    "cast((pviqtde-pvi_qtde_bon) as numeric(14,4)) as qtde_vend, \n"
    "cast((pvivvate*pviqtde) as numeric(14,4)) as valor_total\n"
    ",pvivv\n"
    "from pvi join pro on pviprocod=procod\n"
    "         join seg on prosegcod=segcod\n"
    "         join sseg on pviuvessegcod=ssegcod\n"
    "where pvipvcod=:0 and pvipvempparcod=:1";

// What a money edit is given: the number, which it shows as money.
QString dinheiro(double valor)
{
    // Two decimals with a point and no thousands separator, whatever the system's locale: 1234.5
    // gives "1234.50".
    return QString::number(valor, 'f', 2);
}

// Used for first openings and for rereads alike: closing first makes the statement run again with
// the new parameters instead of keeping the rows of the previous visit or client.
void abrir(TQuery& q, const QVariant& parametros)
{
    q.Close();
    q.Open(parametros);
}

} // namespace

// The order of the steps matters: the statements are set first, then Construir makes the controls,
// then the code that touches controls runs, and the scroll handlers come last because they write
// to memos. No visit is read here; that waits for Abrir.
TFrmManVisitasVisu::TFrmManVisitasVisu(QWidget* parent)
    : TFormBase(parent), DsComentarios(&QueryComentarios, false), DsPar(&QueryPar, false), DsCli(&QueryCli, false),
      DsCliR(&QueryCliR, false), DsCliBan(&QueryCliBan, false), DsCliTC(&QueryCliTC, false),
      DsCliRCA(&QueryCliRCA, false), DsCliPCred(&QueryCliPCred, false), DsVisitasCli(&QueryVisitasCli, false),
      DsTitulos(&QueryTitulos, false), DsNF(&QueryNF, false), DsNFI(&QueryNFI, false), DsPVPend(&QueryPVPend, false),
      DsPVIPend(&QueryPVIPend, false), DsPVHist(&QueryPVHist, false), DsPVIHist(&QueryPVIHist, false),
      DsPedido(&QueryPedido, false), DsPedidoItens(&QueryPedidoItens, false)
{
    // F1 opens the general help.
    DefinirAjudaF1(this, 0);
    // A visit whose scheduler's party is missing still shows (left join).
    QueryVisita.SetSQL(QStringLiteral(
        "select visitas_cod, visitas_dlan,visitas_tipo,\nvisitas_atend,visitas_nat,visitas_data_agendamento,"
        "visitas_data_realizacao,\nvl.pardes as vendlancou,vr.pardes as vendrealiz,visitas_cliparcod,"
        "visitas_cod_pedido,visitas_obs\nfrom visitas left join par as vl on visitas_cod_vendedor=vl.parcod\n"
        "                  left join par as vr on visitas_cod_vendedor_realizou=vr.parcod\nwhere visitas_cod = :0;"));
    // The highest id comes first, so a fresh opening stands on the comment added last. The texts
    // are left out of the list and read by id in MostrarComentario for the selected row.
    QueryComentarios.SetSQL(QStringLiteral(
        "select vc_id,vc_visitas_cod,vc_c_lido,vc_c_usuparcod,vc_c_data,vc_r_lida,vc_r_usuparcod,vc_r_data\n"
        "from visita_comentario \nwhere vc_visitas_cod = :0\norder  by vc_id desc"));
    QueryPar.SetSQL(QStringLiteral("select * \nfrom par\nwhere parcod = :0"));
    // A client is a party with the same number: cliparcod here and parcod in the statement above
    // take the same value, so LerCliente opens both with one code.
    QueryCli.SetSQL(QStringLiteral("select *\nfrom cli\nwhere cliparcod = :0"));
    // A type other than 'C' or 'P' is shown as stored: 'C' reads "C - Comercial", while an 'X'
    // would stay "X".
    QueryCliR.SetSQL(QStringLiteral(
        "select *, case clirtipo when 'C' then 'C - Comercial' when 'P' then 'P - Pessoal' else clirtipo end as tipo\n"
        "from clir\nwhere clircliparcod = :0"));
    // The bank's name comes from a subselect and not a join, so an account whose bank has no row
    // is still listed, with the name empty. The next two statements work the same way for charge
    // types and sellers.
    QueryCliBan.SetSQL(QStringLiteral("select *, (select bandes from ban where bancod=clibanbancod) as bandes \n"
                                      "from cliban\nwhere clibancliparcod = :0"));
    QueryCliTC.SetSQL(QStringLiteral("select *, (select tcdes from tc where tccod=clitctccod) as tcdes\nfrom clitc\n"
                                     "where clitccliparcod=:0"));
    QueryCliRCA.SetSQL(QStringLiteral("select *, (select pardes from par where parcod=clircarcaparcod) as pardes\n"
                                      "from clirca\nwhere clircacliparcod=:0"));
    QueryCliPCred.SetSQL(QStringLiteral(
        "select clipcredcliparcod,clipcredpcredcod,\n          cast(clipcredobs as varchar(254)) as obs, "
        "(select pcreddes from pcred where pcredcod=clipcredpcredcod) as pcreddes \nfrom clipcred\n"
        "          where clipcredcliparcod = :0"));
    // Two conditions decide what is listed: a realization date, and a seller who realized the
    // visit and exists in par, since the join is an inner one. Open visits of the client therefore
    // don't appear.
    QueryVisitasCli.SetSQL(QStringLiteral(
        "select visitas_cod,\n          visitas_data_agendamento,\n          visitas_data_realizacao,\n"
        "          visitas_cod_vendedor_realizou,\n          visitas_cod_pedido,\n          visitas_obs,\n"
        "          vend_reali.pardes as vend_realizou\nfrom  visitas join par as vend_reali on  visitas_cliparcod=:0  "
        "and \n         visitas_cod_vendedor_realizou=vend_reali.parcod\nwhere visitas_data_realizacao is not null\n"
        "order by visitas_data_realizacao desc"));
    // Days late are held at 0 for titles not yet due: due on the 10th and read on the 15th gives
    // 5, due on the 20th gives 0. The same f_calc_juros supplies both amounts, with the last
    // argument choosing which.
    QueryTitulos.SetSQL(QStringLiteral(
        "select docdvenc,cast(docdlan as date) as docdlan,docsta,tctdoc,docv,\n"
        "          case when cast(now() as date)-docdvenc > 0 then cast(now() as date)-docdvenc else 0 end as atraso,\n"
        "          f_calc_juros(docempparcod,docdvenc,docv,'J') as juros,\n"
        "          f_calc_juros(docempparcod,docdvenc,docv,'M') as montante,\n"
        "          docbancod,docag,doccc\nfrom doc join cli on docdevparcod=cliparcod and (doctipo in ('CRC','CRO'))\n"
        "               join tc on doctccod=tccod\nwhere docsta in ('LA','DD','DR','RE','EP','PT') and docdevparcod=:0\n"
        "order by docdvenc"));
    // The carrier is a left join, so an invoice without one is kept; the operation is an inner
    // join, so an invoice needs an existing operation to be listed.
    QueryNF.SetSQL(QStringLiteral(
        "select  nfempparcod,nfparcod,nfdemi,nfnum,nfserie,nfvc,nfsta,nfopnfcod,opnfdes,opnftopnfcod,nftranspcod,pardes, "
        "Cast((select pardes from par where parcod=nfrcaparcod) as varchar(254)) as Vendedor, nfvf,nfvs \n"
        "from nf join opnf on nfopnfcod=opnfcod\n            left join par on nftranspcod=parcod \nwhere nfparcod=:0\n"
        "order by nfdemi desc"));
    // A line of quantity 0 shows a unit value of 0 instead of dividing by it.
    QueryNFI.SetSQL(QStringLiteral(
        "select procod,cast(segdes||' '||marcasdes||' '||ssegdes as varchar(60)) as prodes,\n"
        "nfipuveun,nfiqtde,case when nfiqtde<>0 then (nfivt/nfiqtde) else 0 end as v_un,nfivt\nfrom nfi\n"
        "join pro on nfipprocod=procod\njoin seg on prosegcod=segcod\njoin marcas on promarcascod=marcascod\n"
        "join sseg on nfipuvessegcod=ssegcod\n"
        "where nfinfparcod=:0 and nfinfnum=:1 and nfinfserie=:2 and nfinfempparcod=:3"));
    // This condition and the one of the next statement use the same four statuses, once negated,
    // so an order with a status falls into exactly one of the two lists. A change to one set must
    // be made in the other, or orders would show twice or vanish. An order with a null status
    // matches neither.
    QueryPVPend.SetSQL(QString::fromUtf8(kSQLPedidos)
                       + QStringLiteral("pvsta not in ('FT','EX','RJ','RE')\norder by pvdlanc desc"));
    QueryPVHist.SetSQL(QString::fromUtf8(kSQLPedidos) + QStringLiteral("pvsta in ('FT','EX','RJ','RE')\norder by pvdlanc desc"));
    QueryPVIPend.SetSQL(QString::fromUtf8(kSQLItensPedido));
    QueryPVIHist.SetSQL(QString::fromUtf8(kSQLItensPedido));
    // An order with status 'EX' is left out, so LerPedido finds no row for it and leaves the
    // order's fields blank, as if the visit had no order.
    QueryPedido.SetSQL(QStringLiteral("select *\nfrom pv\nwhere pvcod=:0  and pvempparcod=:1 and pvsta<>'EX'"));
    // The item's description, and its discount and total only where a sale value exists.
    QueryPedidoItens.SetSQL(QStringLiteral(
        "select pvi.*, (select cast(segdes||' '||ssegdes as varchar(254)) from pro join seg on prosegcod=segcod "
        "join sseg on ssegcod=pviuvessegcod where procod=pviprocod) as prodes, "
        "case when pvivv>0 then cast((pvivv-pvivvate)/pvivv*100 as numeric(14,4)) end as desconto, "
        "case when pvivv>0 then cast(pviqtde*pvivvate as numeric(14,4)) end as valortotal, "
        "cast(pviqtde-coalesce(pvi_qtde_bon,0) as numeric(14,4)) as qtde_vend\n"
        "from pvi\nwhere pvipvcod=:0 and pvipvempparcod=:1"));

    QueryCli.DeclararDinheiro({QStringLiteral("clilim")});
    QueryPedido.DeclararDinheiro({QStringLiteral("pvvt"), QStringLiteral("pvfrete"), QStringLiteral("pv_seguro")});
    // Each pair gives a data source the name by which the declaration refers to it, so the two
    // lists of names must agree. The control pointers used from here on are filled by this call;
    // nothing above may touch them.
    Componentes.Construir(AreaCliente(), DeclaracaoFrmManVisitasVisu(),
                          {{"par", &DsPar}, {"cli", &DsCli}, {"comentarios", &DsComentarios}, {"clir", &DsCliR},
                           {"cliban", &DsCliBan}, {"clitc", &DsCliTC}, {"clirca", &DsCliRCA},
                           {"clipcred", &DsCliPCred}, {"visitascli", &DsVisitasCli}, {"titulos", &DsTitulos},
                           {"nf", &DsNF}, {"nfi", &DsNFI}, {"pvpend", &DsPVPend}, {"pvipend", &DsPVIPend},
                           {"pvhist", &DsPVHist}, {"pvihist", &DsPVIHist}, {"pedido", &DsPedido},
                           {"pedidoitens", &DsPedidoItens}});
    // The client's and the orders' pages show their records: nothing of them is typed here.
    for (TDBEdit* e : findChildren<TDBEdit*>())
        MarcarSomenteExibicao(e);
    DataAgendamento->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    DataAgendamento->setCalendarPopup(true);
    // No item is selected until a visit is shown. Index -1 also counts as "not filled in" when
    // tbGravarClick checks the required fields.
    for (QComboBox* c : {ComboTipo, ComboAtendimento, ComboNatureza})
        c->setCurrentIndex(-1);

    // The fiscal benefits: a blank first, then code and description in columns.
    CBBeneficio->addItem(QStringLiteral(" "));
    // LerCliente depends on this layout: item 0 is the blank it selects for a client without a
    // benefit, and the others are found by the code at the start of the text, padded to 4
    // characters and followed by two spaces.
    TQuery beneficios(QStringLiteral("select * from beneficios order by ben_id"));
    beneficios.Open();
    for (beneficios.First(); !beneficios.Eof(); beneficios.Next())
        CBBeneficio->addItem(AlinharTexto(beneficios[u"ben_id"].AsString(), 4, u'e', false) + QStringLiteral("  ")
                             + AlinharTexto(beneficios[u"ben_des"].AsString(), 60, u'e', false));
    CBBeneficio->setEnabled(false);

    // The insert permission is received but not kept, as no visit is created here. Adding comments
    // goes by the mode and the state of the comment, in AtualizarBotoes.
    bool inserir = false;
    ObterPermissoesTela(inserir, m_alterar, m_excluir);

    // While a comment or reply is being typed, a scroll must not reload the memos, or the typed
    // text would be lost. The buttons are refreshed in either case, since they depend on the
    // selected comment.
    QueryComentarios.AfterScroll = [this](TDataSet&) {
        if (!EscrevendoComentario())
            MostrarComentario();
        AtualizarBotoes();
    };
    // An invoice is identified by four values, in the order of :0 to :3 in QueryNFI. With no
    // invoice the items are still reopened, with a blank key, so that the previous client's items
    // don't stay on screen.
    QueryNF.AfterScroll = [this](TDataSet& d) {
        abrir(QueryNFI, d.IsEmpty() ? QVariantList{0, 0, QString(), 0}
                                    : QVariantList{d[u"nfparcod"].AsInteger(), d[u"nfnum"].AsInteger(),
                                                   d[u"nfserie"].AsString(), d[u"nfempparcod"].AsInteger()});
    };
    // Builds one handler for each of the two order lists. The returned lambda refers to the query
    // itself and not to the parameter, so it stays usable after this call ends; the queries passed
    // are members of the form and live as long as the handlers do.
    const auto itens = [](TQuery& itens) {
        return [&itens](TDataSet& d) {
            abrir(itens, d.IsEmpty() ? QVariantList{0, 0}
                                     : QVariantList{d[u"pvcod"].AsInteger(), d[u"pvempparcod"].AsInteger()});
        };
    };
    QueryPVPend.AfterScroll = itens(QueryPVIPend);
    QueryPVHist.AfterScroll = itens(QueryPVIHist);
    // The memo follows the past visit selected in the grid and is emptied for a client who has
    // none, so the text of another client's visit doesn't remain.
    QueryVisitasCli.AfterScroll = [this](TDataSet& d) {
        MemoVisitaCli->setPlainText(d.IsEmpty() ? QString() : d[u"visitas_obs"].AsString());
    };
    PageControl1->setCurrentIndex(0);
    // No visit is open yet, so Visita() gives 0 and the actions on visits and comments start
    // disabled.
    AtualizarBotoes();
}

TFrmManVisitasVisu::~TFrmManVisitasVisu() = default;

// The code of the visit actually read, or 0 when the query is closed or found no row. It differs
// from m_visita, which is the number asked for and keeps its value after the row is gone; the
// handlers test this one before acting.
int TFrmManVisitasVisu::Visita() const
{
    return QueryVisita.Active() && !QueryVisita.IsEmpty() ? QueryVisita[u"visitas_cod"].AsInteger() : 0;
}

// Mode "G" is the supervisor's: it shows the toolbar and makes the button add comments. Any other
// mode hides the toolbar and turns the same button into the one for replies. The mode is stored
// before LerVisita, because AtualizarBotoes reads it during that call.
void TFrmManVisitasVisu::Abrir(int Visita, const QString& Modo)
{
    m_visita = Visita;
    m_modo = Modo;
    const bool supervisor = m_modo == QLatin1String("G");
    ToolBar1->setVisible(supervisor);
    BtnIncluir->setText(supervisor ? QStringLiteral("Incluir") : QStringLiteral("Responder"));
    LerVisita();
}

void TFrmManVisitasVisu::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

void TFrmManVisitasVisu::LerVisita()
{
    // Pending edits are dropped without a question, so callers must be done with them. Both flags
    // are cleared before reading, as the scroll handler and AtualizarBotoes act on them during the
    // steps below.
    m_editandoVisita = false;
    m_comentario = TComentario::Nenhum;
    abrir(QueryVisita, m_visita);
    MostrarVisita();
    // The client and the order are taken from the row just read, hence the order of the calls. A
    // visit that doesn't exist passes client 0, and the client's pages are reread with that
    // instead of keeping the previous client.
    LerCliente(Visita() > 0 ? QueryVisita[u"visitas_cliparcod"].AsInteger() : 0);
    LerPedido();
    LerComentarios();
}

// Copies the row already open into the controls and reads nothing from the database, which is why
// CancelarAlteracaoVisita can use it to undo unsaved changes.
void TFrmManVisitasVisu::MostrarVisita()
{
    const bool ha = Visita() > 0;
    // A null date gives an empty text; a visit not yet realized thus shows a blank realization
    // date.
    const auto data = [&](const char16_t* campo, const char* formato) {
        return ha && !QueryVisita[campo].IsNull()
                   ? QueryVisita[campo].AsDateTime().toString(QString::fromLatin1(formato))
                   : QString();
    };
    EditCodigo->setText(ha ? QueryVisita[u"visitas_cod"].AsString() : QString());
    DataAgendamento->setDateTime(ha ? QueryVisita[u"visitas_data_agendamento"].AsDateTime() : QDateTime());
    EditDataLancamento->setText(data(u"visitas_dlan", "dd/MM/yyyy HH:mm"));
    EditDataRealizacao->setText(data(u"visitas_data_realizacao", "dd/MM/yyyy HH:mm"));
    EditVendLancou->setText(ha ? QueryVisita[u"vendlancou"].AsString() : QString());
    EditVendRealizou->setText(ha ? QueryVisita[u"vendrealiz"].AsString() : QString());
    MemoVisita->setPlainText(ha ? QueryVisita[u"visitas_obs"].AsString() : QString());
    // A stored code outside the items leaves its combo empty.
    const auto combo = [&](QComboBox* c, const char16_t* campo, const QStringList& codigos) {
        // The stored code is trimmed because a fixed-width column may pad it: "R " becomes "R",
        // which is index 1 in kTipos. An unknown code gives -1, the same as having no visit.
        c->setCurrentIndex(ha ? codigos.indexOf(QueryVisita[campo].AsString().trimmed()) : -1);
    };
    combo(ComboTipo, u"visitas_tipo", kTipos);
    combo(ComboAtendimento, u"visitas_atend", kAtendimentos);
    combo(ComboNatureza, u"visitas_nat", kNaturezas);
    AtualizarBotoes();
}

void TFrmManVisitasVisu::LerCliente(int Cliente)
{
    // These twelve take the client's code as their single parameter; one that needs more can't
    // join the loop. They are reopened even for code 0, so rows of the client shown before are
    // replaced.
    for (TQuery* q : {&QueryPar, &QueryCli, &QueryCliR, &QueryCliBan, &QueryCliTC, &QueryCliRCA, &QueryCliPCred,
                      &QueryVisitasCli, &QueryTitulos, &QueryNF, &QueryPVPend, &QueryPVHist})
        abrir(*q, Cliente);
    // Padded with zeros to eight digits: client 1234 shows as 00001234.
    PanelCodigoCliente->setText(QStringLiteral(" Código => ") + QStringLiteral("%1").arg(Cliente, 8, 10, QChar(u'0')));
    // One column holds either kind of document number, CPF or CNPJ, so the mask is set again for
    // each client. Without a row there is no number to choose by, and the mask is left as it is.
    if (TField* documento = QueryPar.FindField(u"parcnpjcpf"); documento && !QueryPar.IsEmpty())
        AjustarMascaraCPFCNPJ(*documento);
    // The four texts come back as one list in the order of the select. Reading with value(i) gives
    // an empty text for a missing entry, so a client that doesn't exist clears the memos.
    const QVariantList memos =
        AbrirConsultaValor(QStringLiteral("Select clirefent,clirefcob,clibloqobs,cliobs from cli where cliparcod = :0"),
                           Cliente)
            .toList();
    MemoRefEnt->setPlainText(memos.value(0).toString());
    MemoRefCob->setPlainText(memos.value(1).toString());
    MemoBloqObs->setPlainText(memos.value(2).toString());
    MemoObsCli->setPlainText(memos.value(3).toString());
    // Thirteen names for the thirteen columns of the select below, matched by position alone: the
    // seventh name, EditRamoDes, receives the seventh column, rades. A column added or moved in
    // one must be added or moved in the other.
    static const char* const nomes[] = {"EditMunDes",  "EditMunUF",    "EditMunEntDes", "EditMunEntUF", "EditMunCobDes",
                                        "EditMunCobUF", "EditRamoDes", "EditLocDes",    "EditPromDes",  "EditLPDes",
                                        "EditRCADes",  "EditGrupoDes", "EditAreaDes"};
    const QVariantList descricoes =
        AbrirConsultaValor(
            QStringLiteral(
                "Select (Select mundes from mun where muncod=parmuncod),(Select munufsigla from mun where "
                "muncod=parmuncod),(select mundes from mun where muncod=climuncodent),(select munufsigla from mun where "
                "muncod=climuncodent),(select mundes from mun where muncod=climuncodcob),(select munufsigla from mun "
                "where muncod=climuncodcob),(select rades from ra where racod=cliracod),(select locdes from loc where "
                "loccod=cliloccod), (select pardes from par where parcod=clipromparcod),(select lpdes from lp where "
                "lpcod=clilpcod),(select pardes from rca join par on rcaparcod=parcod where parcod=clircaparcod),"
                "(select cg_descricao from cliente_grupo where cg_codigo=cli_cg_codigo),(select av_descricao from "
                "area_venda where av_codigo=cli_av_codigo) From par join cli on cliparcod = :0 and cliparcod=parcod"),
            Cliente)
            .toList();
    // The edits are looked up by name, and a name without a control is passed over. A missing
    // description, such as a client without a group, empties its edit.
    for (int i = 0; i < int(std::size(nomes)); ++i)
        if (auto* e = Componentes.Controle<QLineEdit>(QString::fromLatin1(nomes[i])))
            e->setText(descricoes.value(i).toString());
    // Tells "no client" from "nothing bought": without a client the figures below stay blank,
    // while an existing client with no purchases shows 0.00, because a null sum converts to 0.
    const bool haCliente = !QueryPar.IsEmpty();
    EditLimiteDisponivel->setText(
        haCliente ? dinheiro(AbrirConsultaValor(QStringLiteral("select f_calc_clilimdisp(:0,:1)"),
                                                QVariantList{Sessao().Empresa, Cliente})
                                 .toDouble())
                  : QString());
    // Sums invoices whose operation has type 'VE' and nature 'S', leaving out status 'EX'. The
    // left join returns the client's row even without such invoices, with a null sum.
    const QVariant acumulado = AbrirConsultaValor(
        QStringLiteral("select vend.venda from cli join par on cliparcod=parcod left join (select nfparcod,sum(nfvc) as "
                       "venda from nf join opnf on nfopnfcod=opnfcod and opnftopnfcod='VE' and opnfnat='S' where "
                       "nfparcod=:0 and nfsta<>'EX' group by nfparcod) as vend on vend.nfparcod=cliparcod where "
                       "cliparcod=:1"),
        QVariantList{Cliente, Cliente});
    EditAcumulado->setText(haCliente ? dinheiro(acumulado.toDouble()) : QString());
    // The longest delay is in days, payment date minus due date: due on the 10th and paid on the
    // 12th gives 2, and the result is negative if each payment came early. Unpaid documents give
    // null there, which max ignores. The overdue sum takes unpaid documents due up to and
    // including today.
    const QVariantList figuras =
        AbrirConsultaValor(
            QStringLiteral("select (select max(nfvc) \n        from nf join opnf on opnftopnfcod='VE' and "
                           "opnfcod=nfopnfcod\n        where nfparcod=:0 and nfsta<>'EX') as maior_compra,\n"
                           "       (select max(cast(docdpag as date)-docdvenco)\n        from doc\n"
                           "        where docdevparcod=:1 and (docsta <>'EX')) as maior_atraso,\n"
                           "       (select sum(docv)\n        from doc\n        where docdevparcod=:2 and (docdpag is "
                           "null) and docdvenc<=cast(now() as date) and (docsta <>'EX')) as vencido"),
            QVariantList{Cliente, Cliente, Cliente})
            .toList();
    EditMaiorCompra->setText(haCliente ? dinheiro(figuras.value(0).toDouble()) : QString());
    // Shown as text and not through a number, so a client with no paid document gets a blank and
    // not a delay of 0.
    EditMaiorAtraso->setText(haCliente ? figuras.value(1).toString() : QString());
    EditVencido->setText(haCliente ? dinheiro(figuras.value(2).toDouble()) : QString());
    const QString beneficio = haCliente ? QueryCli[u"clibeneficio"].AsString().trimmed() : QString();
    // An unknown code gives a negative index, which qMax lifts to 0, so the blank item is selected
    // instead of leaving the benefit of the previous client.
    CBBeneficio->setCurrentIndex(beneficio.isEmpty() ? 0 : qMax(0, LocalizarCodigoCombo(CBBeneficio, beneficio)));
}

void TFrmManVisitasVisu::LerPedido()
{
    const int pedido = Visita() > 0 ? QueryVisita[u"visitas_cod_pedido"].AsInteger() : 0;
    // The visit holds just the order's code, while orders are identified by code and company
    // together; the company is that of the session. The same pair serves each order query below.
    const QVariantList chave{pedido, Sessao().Empresa};
    abrir(QueryPedido, chave);
    abrir(QueryPedidoItens, chave);
    // False for a visit without an order and also for an order that QueryPedido leaves out. The
    // texts, descriptions and total below are blank in both cases.
    const bool ha = !QueryPedido.IsEmpty();
    PanelCodigoPedido->setText(QStringLiteral(" Código => ")
                               + (ha ? QStringLiteral("%1").arg(pedido, 8, 10, QChar(u'0')) : QString()));
    MemoObsNF->setPlainText(ha ? AbrirConsultaValor(QStringLiteral("select pvobs from pv where pvcod = :0 and "
                                                                   "pvempparcod = :1"),
                                                    chave)
                                     .toString()
                               : QString());
    MemoDadosCob->setPlainText(ha ? AbrirConsultaValor(QStringLiteral("select pvdadoscob from pv where pvcod = :0 and "
                                                                      "pvempparcod = :1"),
                                                       chave)
                                        .toString()
                                  : QString());
    // One list of four, read by position: seller, charge type, payment plan, and the operation
    // joined with its status, so "VENDA" with status "A" reads "VENDA - A". Without an order the
    // list is empty and value(i) clears the edits.
    const QVariantList descricoes =
        ha ? AbrirConsultaValor(QStringLiteral("Select (select pardes from par where parcod=pvparcod) as rca,(select tcdes "
                                               "from tc where tccod=pvtccod) as tcdes,(select ppdes from pp where "
                                               "ppcod=pvppcod) as ppdes,Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as "
                                               "varchar(2)) as varchar(254)) From pv join opnf on pvopnfcod=opnfcod "
                                               "Where pvcod = :0 and pvempparcod = :1"),
                                chave)
                 .toList()
           : QVariantList{};
    EditPedidoVendedor->setText(descricoes.value(0).toString());
    EditPedidoCobranca->setText(descricoes.value(1).toString());
    EditPedidoPlano->setText(descricoes.value(2).toString());
    EditPedidoOperacao->setText(descricoes.value(3).toString());
    // The total is computed from the row and includes freight and insurance: 100 plus 20 plus 5
    // shows as 125.00.
    EditPedidoTotal->setText(
        ha ? dinheiro(QueryPedido[u"pvvt"].AsFloat() + QueryPedido[u"pvfrete"].AsFloat()
                      + QueryPedido[u"pv_seguro"].AsFloat())
           : QString());
    // A packaging without a weight counts 0.
    const double peso =
        AbrirConsultaValor(QStringLiteral("select coalesce(sum(pviqtde * coalesce((select uvepesob from uve where "
                                          "uveestempparcod=pvipvempparcod and uveestprocod=pviprocod and "
                                          "uvessegcod=pviuvessegcod limit 1), 0)), 0) from pvi where pvipvcod=:0 and "
                                          "pvipvempparcod=:1"),
                           chave)
            .toDouble();
    // Up to 15 significant digits without trailing zeros, with a comma for decimals: 12.5 shows as
    // "12,5" and 40 as "40". With no items the sum is 0, so the panel still shows a figure.
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("PESO TOTAL: ") + QString::number(peso, 'g', 15).replace(u'.', u','));
}

// Rereads the list and stands on the comment whose id is Manter, or on the first row when it is 0.
// This also ends any writing in progress and discards its text, so the text must be saved before
// the call.
void TFrmManVisitasVisu::LerComentarios(int Manter)
{
    // Cleared before the query is reopened: the scroll handler doesn't show a record while a
    // comment is being written.
    m_comentario = TComentario::Nenhum;
    abrir(QueryComentarios, Visita());
    if (Manter > 0)
        QueryComentarios.Locate(QStringLiteral("vc_id"), Manter);
    MostrarComentario();
    AtualizarBotoes();
}

void TFrmManVisitasVisu::MostrarComentario()
{
    // A row without a positive id counts as no comment, so both memos and the four labels are
    // emptied.
    const bool ha = QueryComentarios.Active() && !QueryComentarios.IsEmpty()
                    && QueryComentarios[u"vc_id"].AsInteger() > 0;
    const int id = ha ? QueryComentarios[u"vc_id"].AsInteger() : 0;
    MemoComentario->setPlainText(
        ha ? AbrirConsultaValor(QStringLiteral("Select vc_comentario from visita_comentario where vc_id = :0"), id).toString()
           : QString());
    MemoResposta->setPlainText(
        ha ? AbrirConsultaValor(QStringLiteral("Select vc_resposta from visita_comentario where vc_id = :0"), id).toString()
           : QString());
    // Fills one pair of labels. A user code of 0 means that nobody has written that part, as for a
    // comment still without a reply, and both labels are left blank instead of showing an empty
    // date.
    const auto autor = [&](QLabel* de, QLabel* data, const char16_t* usuario, const char16_t* quando) {
        const int codigo = ha ? QueryComentarios[usuario].AsInteger() : 0;
        de->setText(codigo > 0 ? QStringLiteral("De: ")
                                     + AbrirConsultaValor(QStringLiteral("select pardes from par where parcod =:0"), codigo)
                                           .toString()
                               : QString());
        data->setText(codigo > 0 ? QStringLiteral("Data: ")
                                       + QueryComentarios[quando].AsDateTime().toString(QStringLiteral("dd/MM/yyyy"))
                                 : QString());
    };
    autor(LabelDeComentario, LabelDataComentario, u"vc_c_usuparcod", u"vc_c_data");
    autor(LabelDeResposta, LabelDataResposta, u"vc_r_usuparcod", u"vc_r_data");
}

void TFrmManVisitasVisu::AtualizarBotoes()
{
    // Leaves quietly while the controls don't exist yet; this one button stands for the whole set,
    // as they are made together.
    if (!BtnIncluir)
        return;
    const bool visita = Visita() > 0;
    const bool comentario = QueryComentarios.Active() && !QueryComentarios.IsEmpty();
    const bool escrevendo = EscrevendoComentario();
    const bool supervisor = m_modo == QLatin1String("G");
    // A supervisor can add a comment to any visit that was read. In the other modes the button
    // answers the selected comment, and so needs one whose vc_c_lido is "N".
    BtnIncluir->setEnabled(visita && !escrevendo
                           && (supervisor
                               || (comentario && QueryComentarios[u"vc_c_lido"].AsString().trimmed() == u"N")));
    // A comment can be deleted by the user who wrote it. The click handler relies on this state
    // and also passes the user's code to the deletion.
    BtnExcluirComentario->setEnabled(!escrevendo && comentario
                                     && QueryComentarios[u"vc_c_usuparcod"].AsInteger() == Sessao().Usuario);
    BtnGravarComentario->setEnabled(escrevendo);
    // Writable memos take the window's colour, read-only ones the information background.
    const auto memo = [](QPlainTextEdit* m, bool escrever) {
        m->setReadOnly(!escrever);
        m->setStyleSheet(escrever ? QString() : QStringLiteral("QPlainTextEdit { background: palette(tooltip-base); }"));
    };
    // m_comentario holds one value at a time, so at most one of the two memos is writable: the
    // upper for a new comment, the lower for a reply.
    memo(MemoComentario, m_comentario == TComentario::Novo);
    memo(MemoResposta, m_comentario == TComentario::Resposta);
    tbAlterar->setEnabled(visita && !m_editandoVisita && m_alterar);
    tbGravar->setEnabled(m_editandoVisita);
    tbExcluir->setEnabled(visita && !m_editandoVisita && m_excluir);
    // The list names its type because the pointers are of two classes, QComboBox and
    // QDateTimeEdit, and a plain braced list can't deduce a common one. These four are the fields
    // a supervisor can alter.
    for (QWidget* w : std::initializer_list<QWidget*>{ComboTipo, ComboAtendimento, ComboNatureza, DataAgendamento})
        w->setEnabled(m_editandoVisita);
}

// ---- the visit ------------------------------------------------------------------------------------------------------

void TFrmManVisitasVisu::tbAlterarClick()
{
    // Repeats the button's conditions and adds the mode, which the button's state doesn't include:
    // outside mode "G" the toolbar is hidden, not disabled.
    if (Visita() <= 0 || m_editandoVisita || !m_alterar || m_modo != QLatin1String("G"))
        return;
    // The flag is set and the controls refreshed before the focus is moved, since a disabled combo
    // can't take the focus.
    m_editandoVisita = true;
    AtualizarBotoes();
    ComboTipo->setFocus();
}

void TFrmManVisitasVisu::tbGravarClick()
{
    if (!m_editandoVisita)
        return;
    // The fields are checked in this order and the first empty one is reported, so the order here
    // decides where the user is sent.
    const struct {
        QWidget* controle;
        bool preenchido;
        const char* rotulo;
    } obrigatorios[] = {{ComboTipo, ComboTipo->currentIndex() >= 0, "Tipo"},
                        {ComboAtendimento, ComboAtendimento->currentIndex() >= 0, "Atendimento"},
                        {ComboNatureza, ComboNatureza->currentIndex() >= 0, "Natureza"},
                        {DataAgendamento, DataAgendamento->dateTime().isValid(), "Data de Agendamento"}};
    for (const auto& o : obrigatorios)
        if (!o.preenchido) {
            MostrarMensagem(QStringLiteral("É obrigatório o preenchimento do campo \"") + QString::fromUtf8(o.rotulo)
                                + QStringLiteral("\""),
                            tmAdvertencia);
            o.controle->setFocus();
            // Leaves with nothing written and m_editandoVisita still true. FormClose depends on
            // that to keep the screen open when the save it asked for is refused.
            return;
        }
    // Only what changed is written.
    TAlteracaoVisita a;
    // Writes to the optional when the new code differs from the stored one, and otherwise leaves
    // it without a value, meaning "don't touch". A stored "N " against item 0 compares "N" with
    // "N" and is not written.
    const auto mudou = [&](std::optional<QString>& destino, const QString& novo, const char16_t* campo) {
        if (novo != QueryVisita[campo].AsString().trimmed())
            destino = novo;
    };
    mudou(a.Tipo, codigoCombo(ComboTipo, kTipos), u"visitas_tipo");
    mudou(a.Atendimento, codigoCombo(ComboAtendimento, kAtendimentos), u"visitas_atend");
    mudou(a.Natureza, codigoCombo(ComboNatureza, kNaturezas), u"visitas_nat");
    if (DataAgendamento->dateTime() != QueryVisita[u"visitas_data_agendamento"].AsDateTime())
        a.Agendamento = DataAgendamento->dateTime();
    const int visita = Visita();
    // A false result means that the visit is gone. The flow goes on as after a save, and the
    // reread below then finds no row and blanks the visit's fields.
    if (!AlterarVisita(dbkuo(), visita, a))
        MostrarMensagem(QStringLiteral("Esta visita não existe mais: foi excluída em outra estação."), tmAdvertencia);
    // Must come before MostrarVisita, which sets the buttons from this flag. The visit alone is
    // read again, since its client, order and comments can't have changed by this save.
    m_editandoVisita = false;
    abrir(QueryVisita, m_visita);
    MostrarVisita();
}

// The controls go back to the values of the row still open in QueryVisita, so nothing is read
// again and nothing was written.
void TFrmManVisitasVisu::CancelarAlteracaoVisita()
{
    m_editandoVisita = false;
    MostrarVisita();
}

void TFrmManVisitasVisu::tbExcluirClick()
{
    if (Visita() <= 0 || m_editandoVisita || !m_excluir || m_modo != QLatin1String("G"))
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esta visita?"), tmConfirmacao) != mrYes)
        return;
    // The visit and its comments go together or not at all; a failure is told, not swallowed.
    try {
        if (!ExcluirVisita(dbkuo(), Visita()))
            MostrarMensagem(QStringLiteral("A visita não foi excluída: ela já não existe."), tmAdvertencia);
    } catch (const std::exception& e) {
        MostrarMensagem(QStringLiteral("Não foi possível excluir a visita; nada foi alterado.\n")
                            + QString::fromUtf8(e.what()),
                        tmAdvertencia);
    }
    // Runs after success and failure alike. Once deleted, the visit is no longer found, Visita()
    // gives 0, and the client, order and comments are reread as for no visit; after a failure the
    // screen shows what is stored.
    LerVisita();
}

// ---- comments -------------------------------------------------------------------------------------------------------

void TFrmManVisitasVisu::BtnIncluirClick()
{
    if (!BtnIncluir->isEnabled() || EscrevendoComentario())
        return;
    if (m_modo == QLatin1String("G")) {
        // The memos and labels are cleared for the new text, but the list doesn't move, so
        // cancelling can bring back the comment that was selected.
        m_comentario = TComentario::Novo;
        for (QPlainTextEdit* m : {MemoComentario, MemoResposta})
            m->clear();
        for (QLabel* l : {LabelDeComentario, LabelDataComentario, LabelDeResposta, LabelDataResposta})
            l->clear();
        AtualizarBotoes();
        MemoComentario->setFocus();
    } else {
        // Nothing is cleared here: the comment being answered stays readable above the reply, and
        // the reply belongs to the row selected in the list.
        m_comentario = TComentario::Resposta;
        AtualizarBotoes();
        MemoResposta->setFocus();
    }
}

void TFrmManVisitasVisu::BtnGravarComentarioClick()
{
    if (!EscrevendoComentario())
        return;
    const bool novo = m_comentario == TComentario::Novo;
    const QString texto = (novo ? MemoComentario : MemoResposta)->toPlainText();
    // A text of blanks alone is refused, but an accepted one is passed on as typed, with its outer
    // spaces and line breaks.
    if (texto.trimmed().isEmpty()) {
        MostrarMensagem(novo ? QStringLiteral("Informe o comentário.") : QStringLiteral("Informe a resposta."),
                        tmAdvertencia);
        (novo ? MemoComentario : MemoResposta)->setFocus();
        // The writing state is kept, so the user can go on typing and FormClose doesn't close over
        // an unsaved comment.
        return;
    }
    if (novo) {
        // The result of the insertion is the id to stand on, so the reread list selects the
        // comment just added.
        LerComentarios(IncluirComentarioVisita(dbkuo(), Visita(), Sessao().Usuario, texto));
        return;
    }
    // A refused reply is reported with the reason given by the exception, and the list is read
    // again to show the comment's present state. That reread ends the writing, so the typed reply
    // is dropped. Other exceptions pass through to the caller.
    try {
        LerComentarios(
            ResponderComentarioVisita(dbkuo(), QueryComentarios[u"vc_id"].AsInteger(), Sessao().Usuario, texto));
    } catch (const EVisita& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        LerComentarios();
    }
}

void TFrmManVisitasVisu::BtnExcluirComentarioClick()
{
    // The button's state carries the rules, including that the comment belongs to the current
    // user, so the handler tests it instead of repeating them.
    if (!BtnExcluirComentario->isEnabled())
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir este comentário?"), tmConfirmacao) != mrYes)
        return;
    if (!ExcluirComentarioVisita(dbkuo(), QueryComentarios[u"vc_id"].AsInteger(), Sessao().Usuario))
        MostrarMensagem(QStringLiteral("O comentário não foi excluído: ele já não existe."), tmAdvertencia);
    // Reread whether or not the row was still there, so a comment that has already gone disappears
    // from the list too.
    LerComentarios();
}

void TFrmManVisitasVisu::CancelarComentario()
{
    // The list hasn't moved while writing, so MostrarComentario puts back the stored texts of the
    // selected comment in place of what was typed.
    m_comentario = TComentario::Nenhum;
    MostrarComentario();
    AtualizarBotoes();
}

void TFrmManVisitasVisu::Navegar(int Passo)
{
    // Moving is blocked while writing: a reply is saved against the selected row, and another row
    // would give it to the wrong comment.
    if (EscrevendoComentario() || !QueryComentarios.Active())
        return;
    // -2 goes to the first, -1 to the previous and 1 to the next; any other value, such as 2, goes
    // to the last.
    switch (Passo) {
    case -2: QueryComentarios.First(); break;
    case -1: QueryComentarios.Prior(); break;
    case 1: QueryComentarios.Next(); break;
    default: QueryComentarios.Last(); break;
    }
}

// ---- keys and closing -----------------------------------------------------------------------------------------------

void TFrmManVisitasVisu::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape) {
        // Esc undoes one level at a time: first the comment, without asking, then the visit's
        // alteration, with a question. With nothing pending the key goes on to the base form.
        if (EscrevendoComentario()) {
            CancelarComentario();
            Key = 0;
            return;
        }
        if (m_editandoVisita) {
            if (MostrarMensagem(QStringLiteral("Deseja realmente cancelar a alteração desta visita?"), tmConfirmacao)
                == mrYes)
                CancelarAlteracaoVisita();
            // The key is consumed even when the user chooses to go on editing; otherwise the Esc
            // that was just answered would still count as one for the form.
            Key = 0;
            return;
        }
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFrmManVisitasVisu::FormClose(TCloseAction& Action)
{
    // A pending alteration or comment is saved, dropped, or keeps the screen open.
    if (m_editandoVisita || EscrevendoComentario()) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmConfirmaGravacao);
        if (r == mrYes) {
            // Both kinds of edit can be pending together, so each is saved on its own flag. A save
            // that succeeds clears its flag, and one stopped by an empty field leaves it set.
            if (m_editandoVisita)
                tbGravarClick();
            if (EscrevendoComentario())
                BtnGravarComentarioClick();
        } else if (r == mrNo) {
            // Clearing the flags is enough to drop the edits, because the typed values exist only
            // in the controls. It also lets the check below pass.
            m_editandoVisita = false;
            m_comentario = TComentario::Nenhum;
        }
        // Reached with a flag still set after any answer other than yes or no, or after a refused
        // save; either way the form stays open with the typed values in place.
        if (m_editandoVisita || EscrevendoComentario()) {
            Action = TCloseAction::caNone;
            return;
        }
    }
    for (TQuery* q : {&QueryVisita, &QueryPar, &QueryCli})
        q->Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
