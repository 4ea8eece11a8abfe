/*
 * Lists the discount requests still waiting for a verdict and records their approval or refusal,
 * on one tab for whole-order requests and on another for item requests. Each tab pairs a master
 * list of orders with detail lists that are loaded for all orders at once and narrowed by a filter
 * when the master scrolls. A verdict collects request keys from the current row or from the marked
 * rows, goes through RegistrarParecer and then reloads both tabs. The report button works apart
 * from the lists, from the dates, codes and format chosen on the screen.
 */
#include "UnFormAutorizDescEspecial.h"

#include "UnParecerDesconto.h"
#include "framework/data/EventosConsulta.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "reports/UnRelatorioJasper.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>

namespace tavoren {

namespace {

// The orders whose requests are listed: neither in typing, nor pending approval, nor excluded; any company.
const char* const kPedidos = " and pvsit <> 'DIGITANDO' and pvsta not in ('AP', 'EX') ";
// A request still waiting for its verdict.
const char* const kPendente = " and coalesce(descpvparecer, '') = '' and coalesce(descpvparecerusuparcod, 0) = 0 ";

// Order columns shared by both master lists; they rely on the aliases cp and rp and the tables
// joined by juncoesPedido. A column added here from a table other than pv must also enter the
// group by of sqlItensDescPV, or that query fails. The client name written on the order wins over
// the registered one, which shows only when the former is null or empty.
QString colunasPedido()
{
    return QStringLiteral(
        "pvcod, pvcadhorario, pvcliparcod, pvcanal, case pvcanal when 'TL' then 'TELEMARKETING' when 'BL' then "
        "'BALCAO' when 'FV' then 'FORÇA DE VENDAS' else '' end as canal_descr, coalesce(nullif(pvnomecliente, ''), "
        "cp.pardes) as clides, pvvltotal, pvvltotalate, pvopnfcod, opnfdes, pvplpgcod, plpgdes, pvtccod, tcdes, "
        "pvbloq, pvrcaparcod, rp.pardes as rcapardes");
}

// Left joins, so an order without a representative, plan or collection type is still listed. par
// is joined twice, once for the client and once for the representative.
QString juncoesPedido()
{
    return QStringLiteral(
        " left join par cp on cp.parcod = pvcliparcod left join par rp on rp.parcod = pvrcaparcod left join opnf on "
        "opnfcod = pvopnfcod left join plpg on plpgcod = pvplpgcod left join tc on tccod = pvtccod ");
}

// One row per pending whole-order request, that is type 'P' with product and line sequence null or
// 0, newest first. The percentages apply to the total before discount: with pvvltotal 950 and
// pvvldesc 50 the base is 1000, so a table discount of 5 allows 50.00 and a requested 8 asks for
// 80.00. percdiferenca is the excess relative to the table discount, (8 - 5) / 5 * 100 = 60;
// without a table discount it is fixed at 100, which also avoids dividing by zero.
QString sqlPedDescPV()
{
    return QStringLiteral("select cast('' as char(1)) as chk, ") + colunasPedido()
           + QStringLiteral(
                 ", descpvcadusuparcod as req_parcod, up.pardes as req_pardes, descpv.*, "
                 "pvvltotal + pvvldesc as valorsemdesconto, round((pvvltotal + pvvldesc) * coalesce(descpvdesctab, 0) "
                 "/ 100, 2) as valordescpermitido, round((pvvltotal + pvvldesc) * coalesce(descpvdescsolicitado, 0) / "
                 "100, 2) as valordescsolicitado, case when coalesce(descpvdesctab, 0) > 0 then "
                 "round((descpvdescsolicitado - descpvdesctab) / descpvdesctab * 100, 2) else 100 end as "
                 "percdiferenca, pvvltotal as valorcomdesconto "
                 "from descpv join pv on pvcod = descpvpvcod")
           + juncoesPedido()
           + QStringLiteral(" left join par up on up.parcod = descpvcadusuparcod where descpvtipo = 'P' and "
                            "coalesce(descpvpviprocod, 0) = 0 and coalesce(descpvpviseq, 0) = 0")
           + QLatin1String(kPendente) + QLatin1String(kPedidos) + QStringLiteral(" order by descpvcod desc");
}

// The exists test keeps an order line from repeating when several requests match it. A uve row
// without a company matches any company, through the coalesce. A list price of 200 sold at 170
// gives a discount of 30.00 and 15 percent; a zero list price gives 0 instead of a division error.
QString sqlItensPedido(bool PorItem)
{
    // The order's lines; for item requests only those whose product has a pending request.
    return QStringLiteral(
               "select procod, proref, prodes, uvedes, pviprocod, pviqtde, pviqtdeate, pvivltab, pvivlven, "
               "round(pvivltab - pvivlven, 2) as pvivldesc, case when pvivltab <> 0 then round((pvivltab - "
               "pvivlven) * 100 / pvivltab, 2) else 0 end as pvipercdesc, pvipvcod from pvi join pv on pvcod = "
               "pvipvcod join pro on procod = pviprocod left join uve on uveprocod = pviprocod and uvessegcod = "
               "pviuvessegcod and coalesce(uveestempparcod, pvipvempparcod) = pvipvempparcod where exists (select 1 "
               "from descpv where descpvpvcod = pvcod and descpvtipo = ")
           + (PorItem ? QStringLiteral("'I' and descpvpviprocod = pviprocod") : QStringLiteral("'P'"))
           + QLatin1String(kPendente) + QStringLiteral(")") + QLatin1String(kPedidos)
           + QStringLiteral(" order by pviprocod");
}

// One row per order that has pending item requests, with the discounts summed over the requested
// lines. percdiferenca weighs each line by its list price: lines of 100 and 300, both with table
// discount 5 and with 10 and 6 requested, give (2800 - 2000) / 2000 * 100 = 40. The remaining pv
// columns may stay out of the group by only because pvcod determines them.
QString sqlItensDescPV()
{
    return QStringLiteral("select ") + colunasPedido()
           + QStringLiteral(
                 ", pvvltotal + pvvldesc as valorsemdesconto, round(sum(pvivltab * coalesce(descpvdesctab, 0) / 100), "
                 "2) as valordescpermitido, round(sum(pvivltab * coalesce(descpvdescsolicitado, 0) / 100), 2) as "
                 "valordescsolicitado, min(descpvcod) as min_descpvcod, case when sum(pvivltab * "
                 "coalesce(descpvdesctab, 0)) > 0 then round((sum(pvivltab * coalesce(descpvdescsolicitado, 0)) - "
                 "sum(pvivltab * coalesce(descpvdesctab, 0))) / sum(pvivltab * coalesce(descpvdesctab, 0)) * 100, 2) "
                 "else 100 end as percdiferenca "
                 "from descpv join pv on pvcod = descpvpvcod join pvi on pvipvcod = pvcod and pviprocod = "
                 "descpvpviprocod and pviseq = descpvpviseq")
           + juncoesPedido() + QStringLiteral(" where descpvtipo = 'I'") + QLatin1String(kPendente)
           + QLatin1String(kPedidos)
           + QStringLiteral(" group by pvcod, cp.pardes, rp.pardes, opnfdes, plpgdes, tcdes order by min_descpvcod desc");
}

// One row per pending item request, joined to its exact order line by product and sequence, so a
// request whose line is gone does not appear. chk starts empty on each opening, hence a reload
// drops the marks; descpvcod is the key the verdict is recorded under, and pvipvcod is needed by
// the master's filter.
QString sqlItensDescPVIReq()
{
    return QStringLiteral(
               "select cast('' as char(1)) as chk, pviprocod, proref, prodes, uvedes, pviqtde, pviqtdeate, pvivltab, "
               "pvivlven, round(pvivltab * coalesce(descpvdesctab, 0) / 100, 2) as valordescpermitido, "
               "round(pvivltab * coalesce(descpvdescsolicitado, 0) / 100, 2) as valordescsolicitado, descpvcod, "
               "descpvtipo, descpvpvcod, descpvpviprocod, descpvpviseq, descpvdesctab, descpvdescsolicitado, "
               "descpvcadusuparcod as req_parcod, up.pardes as req_pardes, case when pvivltab <> 0 then "
               "round((pvivltab - pvivlven) * 100 / pvivltab, 2) else 0 end as pvipercdesc, case when "
               "coalesce(descpvdesctab, 0) > 0 then round((descpvdescsolicitado - descpvdesctab) / descpvdesctab * "
               "100, 2) else 100 end as percdiferenca, pvipvcod "
               "from descpv join pv on pvcod = descpvpvcod join pvi on pvipvcod = pvcod and pviprocod = "
               "descpvpviprocod and pviseq = descpvpviseq join pro on procod = pviprocod left join uve on uveprocod "
               "= pviprocod and uvessegcod = pviuvessegcod and coalesce(uveestempparcod, pvipvempparcod) = "
               "pvipvempparcod left join par up on up.parcod = descpvcadusuparcod where descpvtipo = 'I'")
           + QLatin1String(kPendente) + QLatin1String(kPedidos) + QStringLiteral(" order by pviprocod");
}

// Runs the query's SQL again inside a count on the server, so it needs SQL that is complete
// without parameters.
int contar(const TQuery& q)
{
    return AbrirConsultaValor(QStringLiteral("select count(*) from (") + q.SQL() + QStringLiteral(") as t")).toInt();
}

// A missing field, blank text or anything that is not a whole number gives 0: " 12 " gives 12,
// "12a" gives 0.
int codigoDe(const QLineEdit* e)
{
    bool ok = false;
    const int v = e ? e->text().trimmed().toInt(&ok) : 0;
    return ok ? v : 0;
}

} // namespace

TFormAutorizDescEspecial::TFormAutorizDescEspecial(QWidget* parent)
    : TFormBase(parent), QueryPedDescPV(sqlPedDescPV()), QueryPedDescPVI(sqlItensPedido(false)),
      QueryItensDescPV(sqlItensDescPV()), QueryItensDescPVIReq(sqlItensDescPVIReq()),
      QueryItensDescPVI(sqlItensPedido(true)), DsPedDescPV(&QueryPedDescPV, false),
      DsPedDescPVI(&QueryPedDescPVI, false), DsItensDescPV(&QueryItensDescPV, false),
      DsItensDescPVIReq(&QueryItensDescPVIReq, false), DsItensDescPVI(&QueryItensDescPVI, false), Tela(this)
{
    setObjectName("FormAutorizDescEspecial");
    setWindowTitle(QStringLiteral("Autorização Especial de Pedido"));
    QueryPedDescPV.Name = QStringLiteral("QueryPedDescPV");
    QueryPedDescPVI.Name = QStringLiteral("QueryPedDescPVI");
    QueryItensDescPV.Name = QStringLiteral("QueryItensDescPV");
    QueryItensDescPVIReq.Name = QStringLiteral("QueryItensDescPVIReq");
    QueryItensDescPVI.Name = QStringLiteral("QueryItensDescPVI");
    // The marks live in memory only.
    QueryItensDescPVIReq.SetCachedUpdates(true);
    // Nothing is ever typed into the lists.
    QueryPedDescPV.BeforeInsert = QueryItensDescPVIReq.BeforeInsert = [](TDataSet&) { throw EAbort(); };
    // Builds the controls and binds the grids to the data sources by these short names; the grids,
    // dates and page controls used below exist only after this call.
    Tela.Construir(AreaCliente(), DeclaracaoFormAutorizDescEspecial(),
                   {{"ped", &DsPedDescPV},
                    {"pedi", &DsPedDescPVI},
                    {"itens", &DsItensDescPV},
                    {"req", &DsItensDescPVIReq},
                    {"itensi", &DsItensDescPVI}});
    // Moves the order's lines along with the selected request. The filter names pvipvcod, so that
    // column has to stay in the select of the detail query.
    QueryPedDescPV.AfterScroll = [this](TDataSet& d) {
        const int pedido = d.IsEmpty() ? 0 : d[u"pvcod"].AsInteger();
        // An empty list has no order to filter by, and the filter is left as it was.
        if (pedido > 0) {
            QueryPedDescPVI.SetFilter(QStringLiteral(" pvipvcod = ") + QString::number(pedido));
            QueryPedDescPVI.SetFiltered(true);
        }
    };
    // The same for the item tab, where two lists follow the order: its requests, which can be
    // marked, and its lines.
    QueryItensDescPV.AfterScroll = [this](TDataSet& d) {
        const int pedido = d.IsEmpty() ? 0 : d[u"pvcod"].AsInteger();
        if (pedido > 0)
            for (TQuery* q : {&QueryItensDescPVIReq, &QueryItensDescPVI}) {
                q->SetFilter(QStringLiteral(" pvipvcod = ") + QString::number(pedido));
                q->SetFiltered(true);
            }
    };
    // One list of money columns serves the five queries: FindField skips those a query does not
    // select. The handlers must be in place before the first load at the end of the constructor.
    for (TQuery* q : {&QueryPedDescPV, &QueryPedDescPVI, &QueryItensDescPV, &QueryItensDescPVIReq,
                      &QueryItensDescPVI})
        q->AfterOpen = [](TDataSet& d) {
            for (const char* c : {"pvvltotal", "pvvltotalate", "valorsemdesconto", "valordescpermitido",
                                  "valordescsolicitado", "valorcomdesconto", "pvivltab", "pvivlven", "pvivldesc",
                                  "descpvvlmin", "descpvvlminsolicitado"})
                if (TField* f = d.FindField(QString::fromLatin1(c)))
                    f->SetDisplayFormat(QStringLiteral("#,##0.00"));
        };
    for (const char* g : {"DBGridPed", "DBGridPedItens", "DBGridItensPed", "DBGridItensItens", "DBGridItensReq"})
        Tela.Controle<TDBGrid>(QString::fromLatin1(g))->SetReadOnly(true);
    // The grid is read-only, so the marks come through this helper, on column 0.
    m_marcacao = new TGridCustomizado(DBGridItensReq);
    m_marcacao->DefinirColunaMarcacao(DBGridItensReq->Columns(0));
    // The server's date, not the workstation's. The lists take no date: both fields go to the
    // report.
    const QDate hoje = ObterDataHoraServidor().date();
    DtDe->setDate(hoje);
    DtAte->setDate(hoje);
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
    // The first load comes last, once handlers, filters and grids are ready.
    tbSelecionarClick();
}

void TFormAutorizDescEspecial::tbSairClick()
{
    close();
}

// Also called after each verdict, since deciding a request can change either tab.
void TFormAutorizDescEspecial::tbSelecionarClick()
{
    SelecionarRequisicoesPedido();
    SelecionarRequisicoesItem();
}

void TFormAutorizDescEspecial::SelecionarRequisicoesPedido()
{
    // The detail is opened before the master, so that when the master lands on its first row the
    // scroll handler filters a list that is already loaded.
    QueryPedDescPVI.Close();
    QueryPedDescPVI.Open();
    QueryPedDescPV.Close();
    QueryPedDescPV.Open();
    const int n = contar(QueryPedDescPV);
    PageControl2->setTabText(0, QStringLiteral("Requisições por Pedido ")
                                    + (n > 0 ? QStringLiteral("(%1)").arg(n) : QString()));
}

void TFormAutorizDescEspecial::SelecionarRequisicoesItem()
{
    // The selected order has to be read before the queries are closed; it is sought again after
    // the reload so that the user can go on with its remaining items.
    const int atual = QueryItensDescPV.Active() && !QueryItensDescPV.IsEmpty()
                          ? QueryItensDescPV[u"pvcod"].AsInteger()
                          : 0;
    for (TQuery* q : {&QueryItensDescPVIReq, &QueryItensDescPVI}) {
        q->Close();
        q->Open();
    }
    QueryItensDescPV.Close();
    QueryItensDescPV.Open();
    // If the order has no pending item request left, it is no longer in the list and Locate finds
    // nothing.
    if (atual > 0)
        QueryItensDescPV.Locate(QStringLiteral("pvcod"), atual);
    // The tab counts item requests, not orders: three requests in one order show "(3)". With none,
    // the number is left out.
    const int n = contar(QueryItensDescPVIReq);
    PageControl2->setTabText(1, QStringLiteral("Requisições por Item ")
                                    + (n > 0 ? QStringLiteral("(%1)").arg(n) : QString()));
}

// Returns the marked request keys as a comma-separated list that starts with "0": marks on 12 and
// 15 give "0,12,15". A plain "0" therefore means nothing is marked, which is what the callers test
// for.
QString TFormAutorizDescEspecial::ObterItensMarcados() const
{
    QString lista = QStringLiteral("0");
    if (!QueryItensDescPVIReq.Active() || QueryItensDescPV.IsEmpty())
        return lista;
    // Only the current order's rows: the list is filtered to it, so marks made under another order stay out.
    auto& q = const_cast<TQuery&>(QueryItensDescPVIReq);
    // Settles a row still in edit before the walk, so that a mark just made is counted. This and
    // the walk need the non-const reference.
    q.CheckBrowseMode();
    const int pedido = QueryItensDescPV[u"pvcod"].AsInteger();
    q.VisitarRegistros([&](bool) {
        if (q[u"chk"].AsString() == QLatin1String("X") && q[u"pvipvcod"].AsInteger() == pedido)
            lista += u',' + q[u"descpvcod"].AsString();
    });
    return lista;
}

// Asks for the reason of a refusal. Returns false when the user cancels or enters only blanks, the
// latter with a warning; the callers then stop before anything is recorded.
bool TFormAutorizDescEspecial::pedirParecer(QString& Observacao)
{
    Observacao.clear();
    if (!PerguntarTexto(QStringLiteral("Parecer"),
                        QStringLiteral("Informe uma observação parecer justificando a negação do desconto "),
                        Observacao))
        return false;
    if (Observacao.trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe uma observação do parecer"), tmAdvertencia);
        return false;
    }
    return true;
}

// Common end of the four verdict buttons: 'A' approves, 'N' refuses. Takes a single key or the
// list from ObterItensMarcados, whose leading 0 is dropped here, so "0,12,15" records 12 and 15.
void TFormAutorizDescEspecial::decidir(const QString& Chaves, QChar Parecer, const QString& Observacao)
{
    QList<int> chaves;
    for (const QString& c : Chaves.split(u','))
        if (c.toInt() > 0)
            chaves << c.toInt();
    const TParecerDesconto r = RegistrarParecer(chaves, Parecer, Observacao, ObterCodigoUsuario().toInt());
    // Reloaded whether or not the verdict was recorded, and before the message, so the user reads
    // a refusal with the current lists behind it. An exception from RegistrarParecer skips the
    // reload.
    tbSelecionarClick();
    if (!r.Gravado)
        MostrarMensagem(r.Recusa, tmAdvertencia);
}

void TFormAutorizDescEspecial::tbPedAprovarClick()
{
    if (!QueryPedDescPV.Active() || QueryPedDescPV.IsEmpty())
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja aprovar a requisição de desconto para o pedido:")
                            + QueryPedDescPV[u"pvcod"].AsString() + QStringLiteral(" ?"),
                        tmConfirmacao)
        != mrYes)
        return;
    // An approval carries no observation, unlike a refusal.
    decidir(QueryPedDescPV[u"descpvcod"].AsString(), u'A', QString());
}

void TFormAutorizDescEspecial::tbPedNegarClick()
{
    if (!QueryPedDescPV.Active() || QueryPedDescPV.IsEmpty())
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja negar a requisição de desconto para o pedido:")
                            + QueryPedDescPV[u"pvcod"].AsString() + QStringLiteral(" ?"),
                        tmConfirmacao)
        != mrYes)
        return;
    // The reason is asked only after the confirmation, and without one the request stays pending.
    QString obs;
    if (!pedirParecer(obs))
        return;
    try {
        decidir(QueryPedDescPV[u"descpvcod"].AsString(), u'N', obs);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormAutorizDescEspecial::tbItemAprovarClick()
{
    if (MostrarMensagem(
            QStringLiteral("Tem certeza que deseja aprovar as requisições de desconto para os Itens selecionados ?"),
            tmConfirmacao)
        != mrYes)
        return;
    try {
        const QString lista = ObterItensMarcados();
        if (lista == QLatin1String("0")) {
            MostrarMensagem(QStringLiteral("Selecione pelo menos um Item"), tmAdvertencia);
            return;
        }
        // All marked requests of the order go in one call, not one by one.
        decidir(lista, u'A', QString());
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormAutorizDescEspecial::tbItemNegarClick()
{
    if (MostrarMensagem(
            QStringLiteral("Tem certeza que deseja negar as requisições de desconto para os itens selecionados ?"),
            tmConfirmacao)
        != mrYes)
        return;
    try {
        QString obs;
        if (!pedirParecer(obs))
            return;
        // The marks are read after both dialogs, just before they are used, and cover the current
        // order only.
        const QString lista = ObterItensMarcados();
        if (lista == QLatin1String("0")) {
            MostrarMensagem(QStringLiteral("Selecione pelo menos um Item"), tmAdvertencia);
            return;
        }
        decidir(lista, u'N', obs);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormAutorizDescEspecial::bbImprimirClick()
{
    // The report gets its own parameters, so neither the selected order nor the marks affect it.
    TRelatorioVisualizador r(QStringLiteral("tv_relacao_desconto_especial"));
    r.AdicionarParametroData(QStringLiteral("P_DTDE"), false, DtDe->date().startOfDay());
    r.AdicionarParametroData(QStringLiteral("P_DTATE"), false, DtAte->date().startOfDay());
    // Pairs each report parameter with the field holding its code; a field left blank is sent as
    // 0. The first pair is written out in full to give the list its element type.
    for (const auto& [parametro, edit] :
         {std::pair{"P_EMP", "EditEmp"}, {"P_SUP", "EditSup"}, {"P_RCA", "EditRca"}, {"P_GRUPOCLI", "EditGrupoCli"},
          {"P_AV", "EditAv"}, {"P_LOC", "EditLoc"}})
        r.AdicionarParametroInteiro(QString::fromLatin1(parametro),
                                    codigoDe(Tela.Controle<QLineEdit>(QString::fromLatin1(edit))));
    // The position in the combo is passed as it is, so the order of its entries must match the
    // formats Executar expects.
    r.Executar(ComboFormato->currentIndex());
}

} // namespace tavoren
