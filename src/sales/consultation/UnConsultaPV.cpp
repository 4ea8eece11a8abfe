/*
 * Drives the sales order consultation screen, from reading the filters to listing, following,
 * copying and printing orders. Filtro() gathers the controls into one structure; a selection turns
 * it into the order list and the product grouping, while the reports read most controls directly
 * and take the representative and the statuses through it. Moving in the order list reloads the
 * details of that order, including its sales force transmission, and moving in the transmissions
 * reloads the transmitted items. Controls are found by name, so names used here must match those
 * in the screen's declaration.
 */
#include "UnConsultaPV.h"

#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/routines/FaixaValorTela.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/UnValidacoesUtil.h"
#include "reports/UnRelatorioJasper.h"
#include "sales/orders/UnPedido.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

namespace {

// The status boxes in the order of the list, with their codes.
const std::pair<const char*, const char*> kStatus[] = {{"cbStaAP", "AP"}, {"cbStaAB", "AB"}, {"cbStaAA", "AA"},
                                                       {"cbStaMP", "MP"}, {"cbStaMT", "MT"}, {"cbStaFT", "FT"},
                                                       {"cbStaEX", "EX"}};

const QColor kVerde(0x00, 0x80, 0x00), kVermelho(0xFF, 0x00, 0x00);

// Radio buttons are named after their group and position, as in "rgFormato_0". A name that is not
// found changes nothing.
void escolher(QWidget* tela, const char* grupo, int indice)
{
    if (auto* b = tela->findChild<QRadioButton*>(QStringLiteral("%1_%2").arg(QLatin1String(grupo)).arg(indice)))
        b->setChecked(true);
}

} // namespace

// QueryPV and QueryAgrupPro start with statements that return no rows, since each selection
// replaces their text. The other queries keep a fixed text and receive a key when opened: order
// code then company for the order's details, number or code then representative for the
// transmission. In the transmitted items a pedi_procod of 1230045 splits into product 123 and
// packaging 45.
TFormConsultaPV::TFormConsultaPV(QWidget* parent)
    : TFormBase(parent),
      QueryPV(QStringLiteral("select * from pv limit 0")),
      QueryPVI(QStringLiteral(
          "select pviprocod, prodes, pviuvedes, pviuveun, proref, pviqtde, pviqtdeate, pviqtdeatecar, pviuvemult, "
          "pvivltab, pvivlven, pvivltotal, uvecodbar from pro join marcas on promarcascod = marcascod join pvi on "
          "pviprocod = procod join uve on pviprocod = uveprocod and pviuvecod = uvecod join est on estprocod = procod "
          "and estempparcod = pvipvempparcod join pv on pvipvcod = pvcod and pvipvempparcod = pvempparcod join par on "
          "pvcliparcod = parcod where pvipvcod = :0 and pvipvempparcod = :1 order by prodes")),
      QueryFVPed(QStringLiteral(
          "select ped_codigo, ped_numped, ped_rcacod, ped_dtlan, ped_importado, ped_clicod, ped_filcod, ped_cobcod, "
          "ped_plpgcod, ped_tvcod, cast(ped_numpedcli as varchar(254)) as ped_numpedcli, cast(ped_obs as varchar(254)) "
          "as ped_obs, ped_vltotal, ped_staretorno, ped_obsretorno from zarvel.ped where ped_numped = :0 and "
          "ped_rcacod = :1 order by ped_codigo")),
      // The product and its packaging travel as one number: the last four digits are the packaging.
      QueryFVPedi(QStringLiteral(
          "select pedi_codigo, pedi_ped_numped, pedi_ped_rcacod, pedi_ped_clicod, pedi_procod / 10000 as pedi_procod, "
          "pedi_procod % 10000 as pedi_embcod, pedi_qt, pedi_vltotal, pedi_staretorno, "
          "cast(pedi_obsretorno as varchar(254)) as pedi_obsretorno, pedi_ped_codigo, prodes, uvedes from zarvel.pedi "
          "left join pro on procod = pedi_procod / 10000 left join uve on uvecod = pedi_procod % 10000 where "
          "pedi_ped_codigo = :0 and pedi_ped_rcacod = :1 order by pedi_codigo")),
      QueryAgrupPro(QStringLiteral("select * from pvi limit 0")),
      QueryHistorico(QStringLiteral(
          "select pvspvsta, pvsdhi, pvsdhf, pvsparcod, pardes, pvspvtccod, tcdes, pvspvppcod, ppdes, pvsobs from pvs "
          "left join par on parcod = pvsparcod left join tc on tccod = pvspvtccod left join pp on ppcod = pvspvppcod "
          "where pvspvcod = :0 and pvspvempparcod = :1 order by pvsdhi, pvsdhf")),
      QueryItensExcluidos(QStringLiteral(
          "select pvixprocod, prodes, pvixuvessegcod, ssegdes, pvixqtde, pvixvv, pvixparcod, pardes, pvixdh from pvix "
          "left join pro on procod = pvixprocod left join sseg on ssegcod = pvixuvessegcod left join par on parcod = "
          "pvixparcod where pvixpvcod = :0 and pvixempparcod = :1 order by pvixdh")),
      QueryEmbOrig(QStringLiteral(
          "select pviprocod, prodes, pvi_orig_uvessegcod, pvi_orig_uveun, pvi_orig_uvemult, pvi_orig_qtde, "
          "pvi_orig_qtdeate, pvi_orig_qtdeatecar, pvi_orig_vv, pvi_orig_vvate from pvi join pro on procod = pviprocod "
          "where pvipvcod = :0 and pvipvempparcod = :1 order by pviseq")),
      DsPV(&QueryPV, false), DsPVI(&QueryPVI, false), DsFVPed(&QueryFVPed, false), DsFVPedi(&QueryFVPedi, false),
      DsAgrupPro(&QueryAgrupPro, false), DsHistorico(&QueryHistorico, false),
      DsItensExcluidos(&QueryItensExcluidos, false), DsEmbOrig(&QueryEmbOrig, false)
{
    for (auto [q, nome] : {std::pair{&QueryPV, "QueryPV"}, {&QueryPVI, "QueryPVI"}, {&QueryFVPed, "QueryFVPed"},
                           {&QueryFVPedi, "QueryFVPedi"}, {&QueryAgrupPro, "QueryAgrupPro"},
                           {&QueryHistorico, "QueryHistorico"}, {&QueryItensExcluidos, "QueryItensExcluidos"},
                           {&QueryEmbOrig, "QueryEmbOrig"}})
        q->Name = QString::fromLatin1(nome);
    QueryPV.DeclararDinheiro({"pvvltotal", "pvvltotalate", "pvvltotalatecar"});
    QueryPVI.DeclararDinheiro({"pvivltab", "pvivlven", "pvivltotal"});
    QueryAgrupPro.DeclararDinheiro({"vl", "vunit"});
    QueryFVPed.DeclararDinheiro({"ped_vltotal"});
    QueryFVPedi.DeclararDinheiro({"pedi_vltotal"});
    QueryItensExcluidos.DeclararDinheiro({"pvixvv"});
    QueryEmbOrig.DeclararDinheiro({"pvi_orig_vv", "pvi_orig_vvate"});
    // The cascade has two levels: a move in QueryPV reloads everything about the order, a move in
    // QueryFVPed just the return note and the items of that transmission.
    QueryPV.AfterScroll = [this](TDataSet&) { QueryPVAfterScroll(); };
    QueryFVPed.AfterScroll = [this](TDataSet&) { QueryFVPedAfterScroll(); };
    // The code below finds its controls through Componentes, so this has to come before it.
    Componentes.Construir(AreaCliente(), DeclaracaoFormConsultaPV(),
                          {{"pv", &DsPV}, {"pvi", &DsPVI}, {"ped", &DsFVPed}, {"pedi", &DsFVPedi},
                           {"agrup", &DsAgrupPro}, {"pvs", &DsHistorico}, {"pvix", &DsItensExcluidos},
                           {"pvi_orig", &DsEmbOrig}});
    setWindowTitle(QStringLiteral("Consulta Pedido de Venda"));
    StatusBar1->DefinirLarguraPainel(2, 560); // the summary of a selection

    // Returns null when the edit has no search attached, so the callers test the result before
    // using it.
    auto lookup = [this](const char* edit) {
        return Componentes.Controle<QLineEdit>(QLatin1String(edit))->findChild<TCriadorLookup*>();
    };
    // The values are given as a function, so the state of cbSit is read when the search asks for
    // it and not fixed while the form is being built.
    for (const char* e : {"EditRcaCod", "EditRcaAltCod"})
        if (auto* l = lookup(e))
            l->ValoresTela = [this] { return QVariantList{marcado("cbSit") ? QStringLiteral("A") : QStringLiteral("I")}; };
    if (auto* l = lookup("EditUveCod"))
        l->ValoresTela = [this] {
            // A blank product, or a list such as "12,15", does not convert and goes to the search
            // as 0.
            const int produto = texto("EditProCod").toInt();
            return QVariantList{produto, produto};
        };
    for (const char* e : {"Editpvcod", "EditpvCodRem"})
        TCompCtrl::Create(Componentes.Controle<QLineEdit>(QLatin1String(e)))->FiltrarNumerico();
    TCompCtrl::Create(Componentes.Controle<QLineEdit>(QStringLiteral("EditApelido")))->FiltrarMaiuscula();

    // The operation types as the database has them, after "Todos".
    auto* tipos = Componentes.Controle<QComboBox>(QStringLiteral("cbTOPNFCod"));
    tipos->addItem(QStringLiteral("Todos"));
    {
        TQuery q(QStringLiteral("select distinct topnfcod from topnf order by 1"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            tipos->addItem(q.Fields(0).AsString().trimmed());
    }
    tipos->setCurrentIndex(0);

    // All statuses start checked because a selection with none checked lists no orders.
    for (const auto& [caixa, codigo] : kStatus)
        Componentes.Controle<QCheckBox>(QLatin1String(caixa))->setChecked(true);
    for (const char* c : {"cbMarcarTodos", "CheckBox1", "cbSit"})
        Componentes.Controle<QCheckBox>(QLatin1String(c))->setChecked(true);
    escolher(this, "rgFormato", 0);
    escolher(this, "rgFormatoAgrupPro", 0);
    MostrarSegundoValor(Componentes);
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
    PageControl3->setCurrentIndex(0);

    // A representative who may not see others' sales sees only his own orders.
    if (!ModeloPrivAcaoUsuario::VisualizarVendaDeTerceiros()) {
        // The session's user code serves as the representative's partner code. The flag is what
        // enforces the restriction: while it is set, Filtro() takes the representative from the
        // session, and the filled, read-only edit just shows it.
        m_rcaTravado = true;
        auto* rca = Componentes.Controle<QLineEdit>(QStringLiteral("EditRcaCod"));
        rca->setText(QString::number(Sessao().Usuario));
        Componentes.Controle<QLineEdit>(QStringLiteral("EditRcaDes"))->setText(NomeParceiro(Sessao().Usuario));
        rca->setReadOnly(true);
        Componentes.Controle<QToolButton>(QStringLiteral("bbRca"))->setEnabled(false);
    }

    // Every result grid searches by a clicked column title; the rows take their colours.
    for (const char* g : {"DBGrid2", "DBGrid3", "DBGrid6"})
        new TGridCustomizado(Componentes.Controle<TDBGrid>(QLatin1String(g)));
    // The handler is stored in the grid and runs long after this lambda has returned, so it
    // captures the method pointer by value. The colour is chosen by the row being painted, so a
    // colour method must read that row and not the one under the cursor.
    auto pintar = [this](const char* grade, QColor (TFormConsultaPV::*cor)(int) const) {
        Componentes.Controle<TDBGrid>(QLatin1String(grade))->OnDrawColumnCell =
            [this, cor](TDBGrid& g, QPainter& canvas, const QRect& rect, int linha, int, TColumn& coluna, bool sel) {
                g.DefaultDrawColumnCell(canvas, rect, linha, coluna, sel, (this->*cor)(linha));
            };
    };
    pintar("DBGrid2", &TFormConsultaPV::CorPedido);
    pintar("DBGrid3", &TFormConsultaPV::CorItem);
    pintar("DBGrid6", &TFormConsultaPV::CorAgrupado);
}

// The tests run in order and the first match wins: an order that has a note and is also blocked
// shows green, not red. Notes made up of blanks do not count, because the values are trimmed.
QColor TFormConsultaPV::CorPedido(int linha) const
{
    auto v = [&](const char16_t* campo) {
        return QueryPV.RecordValue(linha, QueryPV[campo].Index()).toString().trimmed();
    };
    if (!v(u"pvobsnf").isEmpty() || !v(u"pvobsped").isEmpty() || !v(u"pvobsmapa").isEmpty())
        return kVerde;
    if (v(u"pvsta") == u"AP" || v(u"pvbloq") == u"S")
        return kVermelho;
    return QColor(Qt::black);
}

namespace {
// Red when the served quantity is below the ordered one.
QColor corCorte(const TQuery& q, int linha, const char* atendido, const char* pedido)
{
    // A null quantity converts to 0, so an item with 5 ordered and nothing recorded as served is
    // red. Equal quantities stay black.
    const double a = q.RecordValue(linha, q[atendido].Index()).toDouble();
    const double p = q.RecordValue(linha, q[pedido].Index()).toDouble();
    return a < p ? kVermelho : QColor(Qt::black);
}
} // namespace

QColor TFormConsultaPV::CorItem(int linha) const
{
    return corCorte(QueryPVI, linha, "pviqtdeate", "pviqtde");
}

QColor TFormConsultaPV::CorAgrupado(int linha) const
{
    // The comparison is between sums over the orders: 8 of 10 served in one and 12 of 10 in
    // another make 20 against 20, which is black.
    return corCorte(QueryAgrupPro, linha, "qtdeate", "qtde");
}

TFormConsultaPV::~TFormConsultaPV() = default;

// Each showing puts both dates back to today, by the server's date and not the workstation's, and
// returns PageControl2 to its first page.
void TFormConsultaPV::FormShow()
{
    TFormBase::FormShow();
    const QDate hoje = ObterDataHoraServidor().date();
    Componentes.Controle<QDateEdit>(QStringLiteral("Dti"))->setDate(hoje);
    Componentes.Controle<QDateEdit>(QStringLiteral("Dtf"))->setDate(hoje);
    PageControl2->setCurrentIndex(0);
}

void TFormConsultaPV::FormClose(TCloseAction& Action)
{
    QueryPV.Close();
    QueryPVI.Close();
    TFormBase::FormClose(Action);
}

void TFormConsultaPV::tbSairClick()
{
    close();
}

// Looks the control up as a plain QWidget, so edits and combos are read alike. Trimming makes a
// field of blanks equal to an empty one.
QString TFormConsultaPV::texto(const char* controle) const
{
    return TextoControle(Componentes.Controle<QWidget>(QLatin1String(controle))).trimmed();
}

// A combo with nothing selected gives -1. Other widgets answer through their "ItemIndex" property,
// and one without it gives 0. Callers that index a table clamp the result first.
int TFormConsultaPV::indice(const char* controle) const
{
    QWidget* w = Componentes.Controle<QWidget>(QLatin1String(controle));
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentIndex();
    return w->property("ItemIndex").toInt();
}

bool TFormConsultaPV::marcado(const char* controle) const
{
    return Componentes.Controle<QCheckBox>(QLatin1String(controle))->isChecked();
}

// ---- filters ------------------------------------------------------------------------------------------------------


void TFormConsultaPV::cbMarcarTodosClick()
{
    const bool todos = marcado("cbMarcarTodos");
    // The master box is skipped by name, so that it sets the status boxes and not itself.
    for (QCheckBox* c : Componentes.Controle<QGroupBox>(QStringLiteral("gbSta"))->findChildren<QCheckBox*>())
        if (c->objectName() != QLatin1String("cbMarcarTodos"))
            c->setChecked(todos);
}

// Copies the controls without checking them. Typed codes are read later, while the SQL is built,
// so a caller that builds statements from this must be ready for the exception.
TFiltroConsultaPV TFormConsultaPV::Filtro() const
{
    TFiltroConsultaPV f;
    f.Empresa = Sessao().Empresa;
    f.QualquerData = marcado("CheckQData");
    f.TipoData = indice("ComboData");
    f.De = Componentes.Controle<QDateEdit>(QStringLiteral("Dti"))->date();
    f.Ate = Componentes.Controle<QDateEdit>(QStringLiteral("Dtf"))->date();
    f.Pedidos = texto("Editpvcod");
    f.CodigosForcaVendas = texto("EditpvCodRem");
    f.Bloqueados = marcado("cbBloq");
    f.Carregamento = texto("EditCarCod");
    f.ModoValor = indice("ComboFlagV");
    f.Valor1 = texto("Edit1");
    f.Valor2 = texto("Edit3");
    f.Cliente = texto("Editcli");
    f.Apelido = texto("EditApelido");
    f.Representante = m_rcaTravado ? QString::number(Sessao().Usuario) : texto("EditRcaCod");
    f.RepresentanteAlternativo = texto("EditRcaAltCod");
    f.Operacao = texto("EditOpnfCod");
    f.TipoOperacao = indice("cbTOPNFCod") > 0 ? texto("cbTOPNFCod") : QString();
    f.GrupoCliente = texto("EditGrupoCliCod");
    f.AreaVenda = texto("EditAVCod");
    f.Rota = texto("EditRotaCod");
    f.Localidade = texto("EditLoccod");
    f.Promotor = texto("EditPromCod");
    f.StatusOperacao = indice("ComboSta");
    // The boxes are read through kStatus, which ties each box to its code; a new status needs an
    // entry there and in the list that the free MontarListaStatus walks.
    for (const auto& [caixa, codigo] : kStatus)
        if (marcado(caixa))
            f.Status << QLatin1String(codigo);
    f.Produto = texto("EditProCod");
    f.Embalagem = texto("EditUveCod");
    f.Cortes = indice("cbCortes");
    f.Canal = indice("cbCanalAtendimento");
    f.Ordem = indice("ComboBox1");
    f.Crescente = marcado("CheckBox1");
    return f;
}

QString TFormConsultaPV::MontarListaStatus() const
{
    // The namespace prefix is required: inside the class the method hides the free function of the
    // same name, and the call with an argument would not compile.
    return tavoren::MontarListaStatus(Filtro().Status);
}

void TFormConsultaPV::tbSelecionarClick()
{
    try {
        const TFiltroConsultaPV f = Filtro();
        // Both statements are built before any query is closed. A code list that cannot be read
        // throws here, and the previous result stays on the screen.
        const TTrechoSQL pedidos = SQLConsultaPV(f), agrupado = SQLAgrupadoProdutoPV(f);
        QueryPV.Close();
        QueryPV.SetSQL(pedidos.Texto);
        QueryPV.SetParams(pedidos.Valores);
        AbrirDataSet(QueryPV);
        QueryPV.First();
        // The summary is computed from the rows just opened, so it has to follow the opening of
        // QueryPV.
        m_resumo = ResumirConsultaPV(QueryPV);
        StatusBar1->DefinirTextoPainel(2, m_resumo.TextoStatus());
        QueryAgrupPro.Close();
        QueryAgrupPro.SetSQL(agrupado.Texto);
        QueryAgrupPro.SetParams(agrupado.Valores);
        AbrirDataSet(QueryAgrupPro);
        // The result page is shown last, so a failure in either query ends in the warning below
        // without changing the page.
        PageControl1->setCurrentIndex(1);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// ---- the order under the cursor -----------------------------------------------------------------------------------

void TFormConsultaPV::QueryPVAfterScroll()
{
    const bool pedido = QueryPV.Active() && !QueryPV.IsEmpty();
    // With no current order the key is code 0 and company 0. The detail queries are reopened with
    // it, which replaces the rows of the previous order.
    const QVariantList chave = pedido ? QVariantList{QueryPV[u"pvcod"].Value(), QueryPV[u"pvempparcod"].Value()}
                                      : QVariantList{0, 0};
    // These four queries take the same parameters in the same order, code then company, so one key
    // serves them all. A query added to this loop must follow that order.
    for (TQuery* q : {&QueryPVI, &QueryHistorico, &QueryItensExcluidos, &QueryEmbOrig}) {
        q->Close();
        q->Open(chave);
    }
    // The transmission is closed first, because it is reopened below just when the order has a
    // numeric code; otherwise the previous order's transmission would remain.
    QueryFVPedi.Close();
    QueryFVPed.Close();
    bool numero = false;
    // pvfvcodrem is text, while the transmission is looked up by an integer. A blank, "12A" or a
    // number too large for int leaves numero false and no transmission is sought; "007" is sought
    // as 7. The representative completes the key.
    const int remessa = pedido ? QueryPV[u"pvfvcodrem"].AsString().trimmed().toInt(&numero) : 0;
    if (numero)
        QueryFVPed.Open(QVariantList{remessa, QueryPV[u"pvrcaparcod"].Value()});
    // Called directly as well as on scroll: when no transmission was opened, this call is what
    // empties the return note.
    QueryFVPedAfterScroll();
    MemoObs->setPlainText(pedido ? QueryPV[u"pvobsnf"].AsString() : QString());
    MemoObsPv->setPlainText(pedido ? QueryPV[u"pvobsped"].AsString() : QString());
    MemoObsMap->setPlainText(pedido ? QueryPV[u"pvobsmapa"].AsString() : QString());
}

// Closes the items before anything else, so those of one transmission do not stay beside another.
// They are reopened by the transmission's own code and representative, not by the order's.
void TFormConsultaPV::QueryFVPedAfterScroll()
{
    QueryFVPedi.Close();
    const bool transmissao = QueryFVPed.Active() && !QueryFVPed.IsEmpty();
    MemoRetorno->setPlainText(transmissao ? QueryFVPed[u"ped_obsretorno"].AsString() : QString());
    if (transmissao)
        QueryFVPedi.Open(QVariantList{QueryFVPed[u"ped_codigo"].Value(), QueryFVPed[u"ped_rcacod"].Value()});
}

// ---- copy and prints ----------------------------------------------------------------------------------------------

void TFormConsultaPV::ToolButton3Click()
{
    // The copy needs a row with a real code; a closed or empty list, or a code of 0 or less, ends
    // here before the user is asked anything.
    if (!QueryPV.Active() || QueryPV.IsEmpty() || QueryPV[u"pvcod"].AsInteger() <= 0)
        return;
    if (MostrarMensagem(QStringLiteral("Deseja reaproveitar o pedido: ") + QueryPV[u"pvcod"].AsString()
                            + QStringLiteral("\r\ndo cliente: ") + QueryPV[u"cliparcod"].AsString()
                            + QStringLiteral(" -  ") + QueryPV[u"cli_pardes"].AsString() + QStringLiteral("?"),
                        tmConfirmacao)
        != mrYes)
        return;
    try {
        // The order is identified by code and company, both taken from the current row. The
        // refusal below is thrown inside the try so that it reaches the user through the same
        // warning as any failure while loading or copying.
        const TPedido pedido(QueryPV[u"pvcod"].AsInteger(), QueryPV[u"pvempparcod"].AsInteger());
        if (!pedido.PodeSalvarComo())
            throw std::runtime_error("Esse pedido não pode ser reaproveitado");
        // SalvarComo returns the text to show. The selection is not run again here, so the list
        // keeps the rows it had.
        MostrarMensagem(pedido.SalvarComo(), tmInformacao);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// Passes the filters to a report as named parameters. The grouped report differs in two of them:
// it gets no P_PROM, and its channel goes as a number.
void TFormConsultaPV::PreencherRelatorio(TRelatorioJasper& r, bool agrupado) const
{
    auto data = [this](const char* controle) {
        // An invalid QTime next to a valid date makes QDateTime use midnight, so both bounds are
        // sent as the start of their day.
        return QDateTime(Componentes.Controle<QDateEdit>(QLatin1String(controle))->date(), QTime());
    };
    // The two dates are sent in either case; this "S" or "N" is what tells the report that any
    // date was asked for.
    r.AdicionarParametro(QStringLiteral("P_DTQD"), marcado("CheckQData") ? QStringLiteral("S") : QStringLiteral("N"));
    r.AdicionarParametroData(QStringLiteral("P_DTDE"), false, data("Dti"));
    r.AdicionarParametroData(QStringLiteral("P_DTATE"), false, data("Dtf"));
    r.AdicionarParametro(QStringLiteral("P_EMP"), QString::number(Sessao().Empresa));
    r.AdicionarParametro(QStringLiteral("P_PVCOD"), texto("Editpvcod"));
    r.AdicionarParametro(QStringLiteral("P_TC"), QStringLiteral("0"));
    r.AdicionarParametro(QStringLiteral("P_CLI"), texto("Editcli"));
    r.AdicionarParametro(QStringLiteral("P_GRUPOCLI"), texto("EditGrupoCliCod"));
    // The locked representative reaches the reports too, whatever the edit holds.
    r.AdicionarParametro(QStringLiteral("P_RCA"), Filtro().Representante);
    r.AdicionarParametro(QStringLiteral("P_PRO"), texto("EditProCod"));
    r.AdicionarParametro(QStringLiteral("P_AV"), texto("EditAVCod"));
    r.AdicionarParametro(QStringLiteral("P_TOPNF"), texto("cbTOPNFCod"));
    r.AdicionarParametro(QStringLiteral("P_PEDCLI"), texto("Editpvpedcli"));
    if (!agrupado)
        r.AdicionarParametro(QStringLiteral("P_PROM"), texto("EditPromCod"));
    r.AdicionarParametro(QStringLiteral("P_OPNFCOD"), texto("EditOpnfCod"));
    static const char* const canais[] = {"0", "TL", "BL", "FV"};
    // Clamping turns -1, a combo with nothing selected, into 0 and keeps the index inside the
    // table. For channel 2 the order reports receive "BL" and the grouped one "2".
    const int canal = qBound(0, indice("cbCanalAtendimento"), 3);
    r.AdicionarParametro(QStringLiteral("P_CANAL"),
                         agrupado ? QString::number(canal) : QString::fromLatin1(canais[canal]));
    r.AdicionarParametro(QStringLiteral("P_CARR"), texto("EditCarCod"));
    // Sent as a quoted list such as 'AP','AA', built from the same boxes that a selection uses.
    r.AdicionarParametro(QStringLiteral("P_PVSTA"), MontarListaStatus());
    r.AdicionarParametro(QStringLiteral("P_LOC"), texto("EditLoccod"));
    r.AdicionarParametro(QStringLiteral("P_ROTA"), texto("EditRotaCod"));
    r.AdicionarParametro(QStringLiteral("P_CLASSIF"), QString::number(indice("ComboBox1")));
    r.AdicionarParametro(QStringLiteral("P_CORTE"), QString::number(indice("cbCortes")));
}

// formato names the group of format buttons to read, and the chosen position is held between 0 and
// 2. The parameters must be filled before Executar. They come from the controls as they stand now,
// so filters changed since the last selection show in the print but not in the list.
void TFormConsultaPV::imprimir(const QString& relatorio, const char* formato, bool agrupado)
{
    TRelatorioVisualizador r(relatorio);
    PreencherRelatorio(r, agrupado);
    r.Executar(qBound(0, indice(formato), 2));
}

// Shares the rgFormato buttons with the analytic print, so one choice of format serves both.
void TFormConsultaPV::bbImprimirSinteticoClick()
{
    imprimir(QStringLiteral("tv_consulta_pedido_sintetico"), "rgFormato", false);
}

void TFormConsultaPV::bbImprimirAnaliticoClick()
{
    imprimir(QStringLiteral("tv_consulta_pedido_analitico"), "rgFormato", false);
}

// Reads its own format buttons, and passes true so that the parameters take the form of the
// grouped report.
void TFormConsultaPV::bbImprimirAgrupProClick()
{
    imprimir(QStringLiteral("tv_lista_pv_agrup_produto"), "rgFormatoAgrupPro", true);
}

} // namespace tavoren
