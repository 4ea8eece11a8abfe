/*
 * Fills the client register's consultation pages: statement, invoices, orders, stock list, credit
 * movements and a filtered list of clients. MontarConsultasCliente creates the widget inside the
 * register and installs two hooks, one to open the pages for a client and one to save the stock
 * list. Abrir stores the client in m_cliente, and the page openers read it from there, so it has
 * to be set before they run. Moving through a list of invoices or orders reopens the matching item
 * query. Stock edits only raise a flag and reach the database when GravarEstoque runs.
 */
#include "ClienteConsultas.h"

#include "UnFormCli.h"
#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnDBGridAutoEdit.h"
#include "reports/UnDMImpressao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoConsultasCliente();

namespace {

// Shared by both order lists: one asks for in, the other for not in, so for one client and company
// an order with a status falls in exactly one of them. A null pvsta satisfies neither test.
const char* const kStatusFechados = "('FT','EX','RJ','RE')";

// The statement's window totals over the rows the filters keep.
const char* const kExtrato =
    "select *,"
    " count(creceb_cod) over () as t_creceb_qt,"
    " sum(creceb_vlcomdesc) over () as t_creceb_vlcomdesc,"
    " sum(creceb_vlprinc) over () as t_creceb_vlprinc,"
    " sum(creceb_vljuros) over () as t_creceb_vljuros,"
    " sum(creceb_vlmulta) over () as t_creceb_vlmulta,"
    " sum(creceb_vlatual) over () as t_creceb_vlatual "
    "from (select creceb_cod, creceb_emp_cod,"
    " case when creceb_dtbai is not null then 'BAIXADO' when creceb_situacao = 'TRANSITO' then 'TRANSITO'"
    "      else 'ABERTO' end as situacao,"
    " creceb_dev_cod, par.pardes,"
    " case when trim(coalesce(creceb_parc, '')) <> '' then creceb_nfnum || '-' || creceb_parc"
    "      else creceb_nfnum end as nota_fiscal,"
    " creceb_nfnum, creceb_docnum, creceb_tc_tdoc, creceb_dtemi, creceb_dtlan, creceb_vlprinc, creceb_vlcomdesc,"
    " creceb_vljuros, creceb_vlmulta, creceb_vlatual, creceb_dtvenc, creceb_dtpag, creceb_atraso, creceb_dtbai,"
    " creceb_nn, creceb_bancod, creceb_ag, creceb_cc, creceb_avalista, av.pardes as avalista, creceb_obs"
    " from sd.vw_creceb"
    " join doc on doccod = creceb_cod and docempparcod = creceb_emp_cod"
    " left join par on par.parcod = creceb_dev_cod"
    " left join par av on av.parcod = creceb_avalista"
    " where creceb_dev_cod = :0 and creceb_emp_cod = :1) e "
    "where 1 = 1 ";

// One row per client, even without invoices, because the lateral aggregate has no group by. The
// quarterly average divides the total by the number of 90-day spans between first and last
// purchase, at least 1: 12000 over 360 days gives 360 / 30 / 3 = 4 and so 3000.00, while 45 days
// gives 0.5, raised to 1, and the whole total. An unpaid title counts its delay up to today.
// abrirSe passes client then company, the order in which :cli and :emp first appear.
const char* const kDados =
    "select cli.clidpcomp, cli.cliducomp, cli.clipz, coalesce(v.maior_compra, 0) as maior_compra, v.total_compra,"
    " v.num_compra, v.media_compra,"
    " case when v.total_compra is not null then"
    "   round(v.total_compra / greatest((cli.cliducomp - cli.clidpcomp) / 30.0 / 3, 1), 2) end"
    "   as media_trimestral_compra,"
    " (select coalesce(max(greatest(coalesce(creceb_dtpag, current_date) - creceb_dtvenc, 0)), 0)"
    "    from sd.vw_creceb where creceb_dev_cod = :cli and creceb_emp_cod = :emp"
    "     and creceb_tipo in ('CRC','CRO') and creceb_sta not in ('EX','RN')) as maior_atraso,"
    " (select coalesce(round(sum(creceb_vlprinc), 2), 0)"
    "    from sd.vw_creceb where creceb_dev_cod = :cli and creceb_emp_cod = :emp"
    "     and creceb_tipo in ('CRC','CRO') and creceb_sta not in ('EX','RN','BA')"
    "     and creceb_dtpag is null and creceb_dtvenc <= current_date) as vencido "
    "from cli cross join lateral"
    " (select max(nfvl) as maior_compra, sum(nfvl) as total_compra, nullif(count(nfcod), 0) as num_compra,"
    "         round(avg(nfvl), 2) as media_compra"
    "    from nf join opnf on opnfcod = nfopnfcod and opnftopnfcod = 'VE'"
    "   where nfparcod = cli.cliparcod and nfempparcod = :emp and coalesce(nfsta, '') <> 'EX') v "
    "where cli.cliparcod = :cli";

// Takes the client as :0 and the company as :1, as abrirSe supplies them. Freight and insurance
// are added to the order value, each null counting as 0 so that one missing part does not turn the
// total null.
QString sqlPedidos(bool fechados)
{
    return QStringLiteral(
               "select pvcod, pvcadhorario, pvsta, r.pardes as vendedor, plpgdes, tcdes, opnfdes,"
               " coalesce(pvvltotalate, 0) + coalesce(pvvlfrete, 0) + coalesce(pvvlseguro, 0) as total "
               "from pv left join par r on r.parcod = pvrcaparcod left join plpg on plpgcod = pvplpgcod"
               " left join tc on tccod = pvtccod left join opnf on opnfcod = pvopnfcod "
               "where pvcliparcod = :0 and pvempparcod = :1 and pvsta ")
           + (fechados ? QStringLiteral("in ") : QStringLiteral("not in ")) + QLatin1String(kStatusFechados)
           + QStringLiteral(" order by pvcadhorario desc");
}

// The discount is a percentage of the table price: 50 sold at 45 gives 10.0000. A table price of 0
// yields 0 instead of a division by zero. Both order pages use this text, with the order as :0 and
// the company as :1.
const char* const kItensPedido =
    "select pviprocod, prodes, pviuvedes, pvivltab, pvivlven,"
    " case when pvivltab = 0 then 0 else round((pvivltab - pvivlven) / pvivltab * 100, 4) end as perc_desc,"
    " pviqtde, pviqtdeate, pvivlven * pviqtde as valor_total "
    "from pvi join pro on procod = pviprocod where pvipvcod = :0 and pvipvempparcod = :1 order by pviseq";

// Limit and search of the lists at the client's companies.
void abrirSe(TQuery& q, int cliente, int empresa)
{
    // Closing comes before the test, so without a client or with a blank company the list ends up
    // closed instead of still showing the previous client's rows.
    q.Close();
    if (cliente > 0 && empresa > 0)
        q.Open(QVariantList{cliente, empresa});
}

// Appends two dates to p and returns the condition that refers to them; both ends are included.
// The markers take their numbers from the size of p, so p must already hold exactly the parameters
// that precede them.
QString entre(const QDate& a, const QDate& b, QVariantList& p)
{
    // Has to be built before the dates are appended: with two parameters present it gives between
    // :2 and :3.
    const QString s = QStringLiteral(" between :%1 and :%2").arg(p.size()).arg(p.size() + 1);
    p << a << b;
    return s;
}

} // namespace

QVariant CreditoCliente(int Cliente)
{
    return AbrirConsultaValor(QStringLiteral("select clicred from cli where cliparcod = :0"), Cliente);
}

// Runs on the connection passed in. The function takes the company first and the client second,
// the reverse of the list queries here. A null result becomes 0.
double LimiteDisponivelCliente(int Empresa, int Cliente, TDatabase& Banco)
{
    return AbrirConsultaValor(Banco, QStringLiteral("select f_calc_clilimdisp(:0,:1)"), QVariantList{Empresa, Cliente})
        .toDouble();
}

// Later tests override earlier ones, so their order is the priority: guarantor, paid after a
// delay, paid, overdue. With Atraso 5 and Pago true the colour goes green and then magenta; an
// Avalista of 12 would still turn it purple. When no test applies the colour stays invalid, which
// is how the caller asks for no special colour.
QColor CorTituloExtrato(int Atraso, bool Pago, int Avalista)
{
    QColor cor;
    if (Atraso > 0 && !Pago)
        cor = Qt::red;
    if (Pago)
        cor = QColor(0x00, 0x80, 0x00);
    if (Pago && Atraso > 0)
        cor = QColor(0xFF, 0x00, 0xFF);
    if (Avalista > 0)
        cor = QColor(0x80, 0x00, 0x80);
    return cor;
}

// Builds the text and the parameter list side by side: each filter that applies adds its condition
// and its value in the same step. Pass p empty, since markers are numbered by position in it.
// Filter codes of zero or less and choice indexes outside the handled values add no condition.
QString SQLListaClientes(const TFiltroListaClientes& f, QVariantList& p)
{
    // Appends first and then names the last position, so the first value becomes :0.
    auto par = [&p](const QVariant& v) {
        p << v;
        return QStringLiteral(":%1").arg(p.size() - 1);
    };
    // Set-based, for a list of every client: the references' first and last contacts and what takes each client's
    // credit (f_clilim_comprometido: the limit less it is f_calc_clilimdisp) are joined in one pass each instead of
    // looked up client by client, and the main collection type is one row per client, so no row repeats.
    QString s = QStringLiteral(
        "select cliparcod, pardes, parfan, parfone, cliruaent, cliducomp,"
        " r.fone_ref1, r.contato_ref1, r.fone_ref2, r.contato_ref2,"
        " clibaient, clicepent, mundes, munufsigla, locdes, parcel, clilimdvenc, parcnpjcpf, parierg, clilim,"
        " cliracod, clibloq, clibloqd, rades, clipz, clicontato, clircaparcod,"
        " coalesce(clilim, 0) - coalesce(l.valor, 0) as limdisp,"
        " cast(tcp.tctdoc || ' - ' || tcp.tcdes as varchar(50)) as tipocobranca"
        " from cli join par on parcod = cliparcod"
        " left join mun on muncod = climuncodent"
        " left join loc on loccod = cliloccod"
        " left join ra on racod = cliracod"
        " left join (select clircliparcod, (array_agg(clirfone order by clircod))[1] as fone_ref1,"
        " (array_agg(clircontato order by clircod))[1] as contato_ref1,"
        " (array_agg(clirfone order by clircod desc))[1] as fone_ref2,"
        " (array_agg(clircontato order by clircod desc))[1] as contato_ref2"
        " from clir group by clircliparcod) r on r.clircliparcod = cliparcod"
        " left join f_clilim_comprometido(");
    // The company is always parameter :0. The join is a left one, so a client with nothing
    // committed stays in the list and its available limit equals clilim.
    s += par(f.Empresa) + QStringLiteral(") l on l.cliente = cliparcod ");
    // The distinct subselect gives one row per client; joining the invoices directly would repeat
    // a client for each invoice from that supplier.
    if (f.Fornecedor > 0)
        s += QStringLiteral(" join (select distinct fat_par_cod from sd.vw_fat where fat_forn_cod = ") + par(f.Fornecedor)
             + QStringLiteral(") fat on fat_par_cod = cliparcod ");
    // Keeps unblocked clients that still lack at least one of three things: a collection type, a
    // credit limit or a payment plan. The limit counts as lacking only when clilimd is null and
    // clilim is not positive, so a dated limit of 0 does not qualify by itself.
    if (f.SomenteNovos)
        s += QStringLiteral(" join (select c.cliparcod as novo from cli c where c.clibloq = 'N' and"
                            " (not exists (select 1 from clitc where clitccliparcod = c.cliparcod)"
                            "  or (c.clilimd is null and coalesce(c.clilim, 0) <= 0)"
                            "  or coalesce(c.cli_plano_pagamento, 0) <= 0)) novos on novo = cliparcod ");
    // Distinct on keeps the lowest clitctccod when a client has several rows with clitcseq 1, so
    // the list gets no duplicates. The closing where 1 = 1 ends the joins: joins must be added
    // above this point, and from here on each filter can start with and.
    s += QStringLiteral(" left join (select distinct on (clitccliparcod) clitccliparcod, clitctccod from clitc"
                        " where clitcseq = 1 order by clitccliparcod, clitctccod) clitc on clitccliparcod = cliparcod"
                        " left join tc tcp on tcp.tccod = clitctccod where 1 = 1 ");
    // Column names cannot be bound as parameters, so they come from this fixed table and only the
    // codes are bound. The route belongs to the left-joined locality, so filtering by route also
    // drops clients without one. The collection type is compared with the one kept by the join
    // above, not with the client's other types.
    const struct {
        int valor;
        const char* condicao;
    } codigos[] = {{f.Vendedor, " and clircaparcod = "},  {f.AreaVenda, " and cli_av_codigo = "},
                   {f.Localidade, " and cliloccod = "},   {f.Rota, " and locrotacod = "},
                   {f.RamoAtividade, " and cliracod = "}, {f.LivroPreco, " and clilpcod = "},
                   {f.TipoCobranca, " and clitctccod = "}};
    for (const auto& c : codigos)
        if (c.valor > 0)
            s += QLatin1String(c.condicao) + par(c.valor);
    // The cast drops the time of day; without it a client registered at 17:30 on the last day
    // would fall outside the range.
    if (!f.QualquerData)
        s += QStringLiteral(" and (cast(pardcad as date)") + entre(f.Inicio, f.Fim, p) + QStringLiteral(") ");
    if (f.Situacao == 0)
        s += QStringLiteral(" and parsit = 'A' ");
    else if (f.Situacao == 1)
        s += QStringLiteral(" and parsit = 'I' ");
    if (f.Bloqueio == 0)
        s += QStringLiteral(" and clibloq = 'N' ");
    else if (f.Bloqueio == 1)
        s += QStringLiteral(" and clibloq = 'S' ");
    // The fragment may match anywhere in the column, so 123 becomes %123%. The clamp keeps the
    // index inside the table when nothing is selected: -1 reads parcep.
    if (!f.Cep.isEmpty()) {
        static const char* const colunas[] = {"parcep", "clicepcob", "clicepent"};
        s += QStringLiteral(" and ") + QLatin1String(colunas[qBound(0, f.TipoCep, 2)]) + QStringLiteral(" like ")
             + par(QLatin1Char('%') + f.Cep + QLatin1Char('%'));
    }
    // The third choice needs both flags to be N, so a client with either one null appears under
    // none of the three.
    static const char* const contribuinte[] = {" and clicontricms = 'S' ", " and cli_simplesnacional = 'S' ",
                                               " and clicontricms = 'N' and cli_simplesnacional = 'N' "};
    if (f.Contribuinte >= 0 && f.Contribuinte < 3)
        s += QLatin1String(contribuinte[f.Contribuinte]);
    static const char* const ordem[] = {"cliparcod", "pardes", "parfan", "clibaient", "mundes", "locdes", "rades",
                                        "parcnpjcpf"};
    // An index out of range is clamped to the nearest end: -1 sorts by cliparcod and 9 by
    // parcnpjcpf.
    s += QStringLiteral(" order by ") + QLatin1String(ordem[qBound(0, f.Ordem, 7)]);
    // Clients with the same name, city or other sort value would otherwise come in no fixed order;
    // the code settles ties and is left out when it is already the sort key.
    if (qBound(0, f.Ordem, 7) != 0)
        s += QStringLiteral(", cliparcod");
    return s;
}

// The queries opened through abrirSe take the client and the company as their two parameters, in
// that order. QueryExt, QCliCred and QRelCli get no SQL here because their text depends on the
// filters chosen on screen. QueryEstCli starts from the company's saleable products and left-joins
// the client's rows, so a product the client does not stock still appears, with a blank mark and
// zeros. DsEstCli is the one source created with true, since the stock list is the one edited
// here.
TClienteConsultas::TClienteConsultas(TFormCli& Form, QWidget* parent)
    : QWidget(parent),
      QDados(kDados),
      QueryNF("select nfcod, nfempparcod, nfparcod, nfdtemi, nfnum, nfserie, nfvl, nfsta, nfopnfcod, opnfdes,"
              " t.pardes as transportadora, r.pardes as vendedor, nfvlfrete, nfvlseguro, nfcarcod, nfpvcod "
              "from nf join opnf on opnfcod = nfopnfcod and opnftopnfcod <> 'AJ'"
              " left join par t on t.parcod = nftranspcod left join par r on r.parcod = nfrcaparcod "
              "where nfparcod = :0 and nfempparcod = :1 order by nfdtemi desc"),
      QueryNFI("select procod, prodes, nfiuvedes, nfiuveun, nfiqtde, nfivlunit, nfivl "
               "from nfi join pro on procod = nfiprocod left join marcas on marcascod = promarcascod "
               "where nfinfcod = :0 order by procod"),
      QHistPvItem(
          "select pvcod, pviprocod, prodes, pviuvedes,"
          " sum(pvivltab) as vltab_soma, min(pvivltab) as vltab_min, max(pvivltab) as vltab_max,"
          " round(avg(pvivltab), 4) as vltab_media,"
          " sum(pvivlven) as vlven_soma, min(pvivlven) as vlven_min, max(pvivlven) as vlven_max,"
          " round(avg(pvivlven), 4) as vlven_media,"
          " cast(case when sum(pvivltab) = 0 then 0 else (sum(pvivltab) - sum(pvivlven)) / sum(pvivltab) * 100 end"
          "      as numeric(14,4)) as perc_desc,"
          " sum(pviqtde) as qtde, sum(pviqtdeate) as qtdeate, sum(pvivlven) * sum(pviqtde) as vltotal,"
          " nfnum, nfdtemi "
          "from pv join pvi on pvipvcod = pvcod and pvipvempparcod = pvempparcod join pro on procod = pviprocod"
          " join nf on nfpvcod = pvcod and nfempparcod = pvempparcod "
          "where pvcliparcod = :0 and pvempparcod = :1 "
          "group by pvcod, pviprocod, prodes, pviuvedes, nfnum, nfdtemi order by nfdtemi desc"),
      QHistPV(sqlPedidos(true)),
      QHistPVI(kItensPedido),
      QiPV(sqlPedidos(false)),
      QiPVI(kItensPedido),
      QueryEstCli("select cast(case when estcliparcod is null then ' ' else 'X' end as varchar(1)) as chk,"
                  " estprocod, coalesce(u.uvessegcod, 0) as uvessegcod,"
                  " coalesce(nullif(u.uvecodbar, ''), cast(procod as varchar)) as codbar, prodes, proref,"
                  " coalesce(estcliestmin, 0) as estcliestmin, coalesce(estclipercmax, 0) as estclipercmax,"
                  " coalesce(estcliest, 0) as estcliest "
                  "from est join pro on procod = estprocod join uve u on u.uveprocod = procod and u.uvetipo = 'P'"
                  " left join estcli on estcliparcod = :0 and estcliprocod = procod"
                  "  and estcliuvessegcod = coalesce(u.uvessegcod, 0) "
                  "where estempparcod = :1 and estdispven = 'S' "
                  "order by prodes"),
      DsDados(&QDados, false), DsExt(&QueryExt, false), DsNF(&QueryNF, false), DsNFI(&QueryNFI, false),
      DsHistPvItem(&QHistPvItem, false), DsHistPV(&QHistPV, false), DsHistPVI(&QHistPVI, false),
      DsiPV(&QiPV, false), DsiPVI(&QiPVI, false), DsEstCli(&QueryEstCli, true), DsCliCred(&QCliCred, false),
      DsRelCli(&QRelCli, false), m_form(Form)
{
    setObjectName(QStringLiteral("ConsultasCliente"));
    for (auto [q, nome] : {std::pair{&QDados, "QDados"}, {&QueryExt, "QueryExt"}, {&QueryNF, "QueryNF"},
                           {&QueryNFI, "QueryNFI"}, {&QHistPvItem, "QHistPvItem"}, {&QHistPV, "QHistPV"},
                           {&QHistPVI, "QHistPVI"}, {&QiPV, "QiPV"}, {&QiPVI, "QiPVI"},
                           {&QueryEstCli, "QueryEstCli"}, {&QCliCred, "QCliCred"}, {&QRelCli, "QRelCli"}})
        q->Name = QString::fromLatin1(nome);
    QueryExt.DeclararDinheiro({"creceb_vlcomdesc", "creceb_vljuros", "creceb_vlmulta", "creceb_vlatual"});
    QueryNF.DeclararDinheiro({"nfvl", "nfvlfrete", "nfvlseguro"});
    QueryNFI.DeclararDinheiro({"nfivlunit", "nfivl"});
    QHistPvItem.DeclararDinheiro(
        {"vltab_media", "vlven_media", "vltab_min", "vltab_max", "vlven_min", "vlven_max", "vltotal"});
    for (TQuery* q : {&QHistPV, &QiPV})
        q->DeclararDinheiro({"total"});
    for (TQuery* q : {&QHistPVI, &QiPVI})
        q->DeclararDinheiro({"pvivltab", "pvivlven", "valor_total"});
    QCliCred.DeclararDinheiro({"clicredv"});
    QRelCli.DeclararDinheiro({"clilim", "limdisp"});
    QDados.SetFieldDefs(DeclaracaoConsultasCliente().Campos(QStringLiteral("dados")));
    auto* area = new QWidget(this);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(area);
    // The keys are the source names the declaration refers to. Controls are looked up by name, so
    // every Controle call has to come after this one.
    Componentes.Construir(area, DeclaracaoConsultasCliente(),
                          {{"dados", &DsDados}, {"ext", &DsExt}, {"nf", &DsNF}, {"nfi", &DsNFI},
                           {"histitem", &DsHistPvItem}, {"histpv", &DsHistPV}, {"histpvi", &DsHistPVI},
                           {"ipv", &DsiPV}, {"ipvi", &DsiPVI}, {"estcli", &DsEstCli}, {"clicred", &DsCliCred},
                           {"relcli", &DsRelCli}});
    DBGridExtrato = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridExtrato"));
    DBGridEstCli = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridEstCli"));
    DBGridCliCred = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridCliCred"));

    // A blank company edit reads as 0 and abrirSe would keep that list closed, so each one starts
    // with the session's company.
    const QString empresa = QString::number(Sessao().Empresa);
    for (const char* e : {"EditEmp", "EditEmpHN", "EditEmpHI", "EditEmpHP", "EditEmpPP"})
        Componentes.Controle<QLineEdit>(QLatin1String(e))->setText(empresa);
    const QDate hoje = QDate::currentDate();
    for (const char* d : {"DateIniCred", "DateFimCred", "DateIniRel", "DateFimRel"})
        Componentes.Controle<QDateEdit>(QLatin1String(d))->setDate(hoje);

    // Closing first clears the previous invoice's items; an empty invoice list therefore leaves
    // the item grid empty as well.
    QueryNF.AfterScroll = [this](TDataSet& d) {
        QueryNFI.Close();
        if (!d.IsEmpty())
            QueryNFI.Open(d[u"nfcod"].Value());
    };
    // Reads the order code from the current row of the given list. The handlers below capture this
    // lambda by copy because the local one ends with the constructor, while they run for as long
    // as the queries exist.
    auto itens = [](TQuery& itens, TQuery& pedidos) {
        itens.Close();
        if (!pedidos.IsEmpty())
            itens.Open(QVariantList{pedidos[u"pvcod"].Value(), Sessao().Empresa});
    };
    QHistPV.AfterScroll = [this, itens](TDataSet&) { itens(QHistPVI, QHistPV); };
    QiPV.AfterScroll = [this, itens](TDataSet&) { itens(QiPVI, QiPV); };
    // Refuses new rows: the list is made of the company's products, and a row typed into the grid
    // would have no product behind it.
    QueryEstCli.BeforeInsert = [](TDataSet&) { Abort(); };
    // Runs for edits typed in the grid and for those made by a double click or a title click
    // alike, since each ends in Post.
    QueryEstCli.AfterPost = [this](TDataSet&) { m_estoqueAlterado = true; };

    // Values are read by the row being painted, not from the current record, so painting does not
    // move the cursor and set off reloads. A null creceb_dtpag means the title is unpaid.
    DBGridExtrato->OnDrawColumnCell = [this](TDBGrid& grade, QPainter& canvas, const QRect& rect, int linha, int,
                                             TColumn& coluna, bool selecionada) {
        const auto valor = [&](const char* campo) { return QueryExt.RecordValue(linha, QueryExt[campo].Index()); };
        const QVariant pag = valor("creceb_dtpag");
        grade.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada,
                                    CorTituloExtrato(valor("creceb_atraso").toInt(), pag.isValid() && !pag.isNull(),
                                                     valor("creceb_avalista").toInt()));
    };
    DBGridEstCli->OnDrawColumnCell = [this](TDBGrid& grade, QPainter& canvas, const QRect& rect, int linha, int,
                                            TColumn& coluna, bool selecionada) {
        const bool marcado = QueryEstCli.RecordValue(linha, QueryEstCli[u"chk"].Index()).toString() == u"X";
        grade.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada, marcado ? QColor(Qt::blue) : QColor(Qt::black));
    };
    DBGridEstCli->OnDblClick = [this](TDBGrid&) { estoqueDuploClique(); };
    DBGridEstCli->OnTitleClick = [this](TDBGrid& g, TColumn& c) { estoqueTitulo(g, c.Index()); };
    // Debits are written in red; other movements pass an invalid colour, which asks for none in
    // particular.
    DBGridCliCred->OnDrawColumnCell = [this](TDBGrid& grade, QPainter& canvas, const QRect& rect, int linha, int,
                                             TColumn& coluna, bool selecionada) {
        const bool debito = QCliCred.RecordValue(linha, QCliCred[u"clicredtipo"].Index()).toString() == u"D";
        grade.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada, debito ? QColor(Qt::red) : QColor());
    };
    // The grid starts locked; the connection made in MontarConsultasCliente unlocks it when the
    // register goes into edit.
    HabilitarEstoque(false);
}

// Serves for any numeric code, not just companies: bbSelecionarClick reads its filter codes
// through it. Blank or non-numeric text gives 0, which abrirSe takes as do not open and
// SQLListaClientes as no filter.
int TClienteConsultas::empresa(const char* edit) const
{
    return Componentes.Controle<QLineEdit>(QLatin1String(edit))->text().trimmed().toInt();
}

// Moves all the client's pages to another client; a code of zero or less empties them. The
// permission tests stop at the first that holds, so the query on clirca runs only when the user
// lacks the general right and is not the client's main representative.
void TClienteConsultas::Abrir(int Cliente)
{
    // A representative without the right to see other representatives' sales sees only his own clients' pages.
    const bool permitido =
        Cliente <= 0 || ModeloPrivAcaoUsuario::VisualizarVendaDeTerceiros()
        || m_form.QueryCli[u"clircaparcod"].AsInteger() == Sessao().Usuario
        || ExisteRegistro(QStringLiteral("select clircarcaparcod from clirca where clircacliparcod = :0 and "
                                         "clircarcaparcod = :1"),
                          QVariantList{Cliente, Sessao().Usuario});
    Componentes.Controle<QTabWidget>(QStringLiteral("PageControlConsulta"))->setVisible(permitido);
    // Without permission the client becomes 0, so the openers below close their queries instead of
    // fetching rows behind the hidden pages.
    m_cliente = permitido ? Cliente : 0;
    // A flag left over from the previous client would make the next GravarEstoque write this
    // client's list although nothing in it had changed.
    m_estoqueAlterado = false;
    AbrirExtrato();
    EditEmpHNChange();
    EditEmpHIChange();
    EditEmpHPChange();
    EditEmpPPChange();
    abrirSe(QueryEstCli, m_cliente, Sessao().Empresa);
    // bbCliCredClick does not test for a client itself, so the query is closed here and the method
    // is called only when there is one.
    QCliCred.Close();
    if (m_cliente > 0)
        bbCliCredClick();
}

// Each of these four lists has its own company edit, so changing one reopens that list alone and
// keeps the client.
void TClienteConsultas::EditEmpHNChange() { abrirSe(QueryNF, m_cliente, empresa("EditEmpHN")); }
void TClienteConsultas::EditEmpHIChange() { abrirSe(QHistPvItem, m_cliente, empresa("EditEmpHI")); }
void TClienteConsultas::EditEmpHPChange() { abrirSe(QHistPV, m_cliente, empresa("EditEmpHP")); }
void TClienteConsultas::EditEmpPPChange() { abrirSe(QiPV, m_cliente, empresa("EditEmpPP")); }

// Rebuilds the statement's SQL from the situation, delay and order controls, opens it, and then
// refreshes the total labels and the client's summary figures.
void TClienteConsultas::AbrirExtrato()
{
    // The conditions are added to the outer select. They can therefore use the computed situacao,
    // and the window totals, worked out after the where, cover just the filtered titles.
    QString s = QLatin1String(kExtrato);
    static const char* const situacoes[] = {"and situacao='TRANSITO' ", "and situacao='ABERTO' ",
                                            "and situacao='BAIXADO' "};
    const int sit = Componentes.Controle<QComboBox>(QStringLiteral("ComboSta"))->currentIndex();
    // Another index, or no selection at all, leaves titles of every situation in.
    if (sit >= 0 && sit < 3)
        s += QLatin1String(situacoes[sit]);
    if (Componentes.Controle<QCheckBox>(QStringLiteral("CBAtraso"))->isChecked())
        s += QStringLiteral("and creceb_atraso>0 ");
    static const char* const ordens[] = {"creceb_dtvenc", "creceb_dtemi", "creceb_dtlan", "creceb_nfnum",
                                         "creceb_docnum"};
    const int ordem = Componentes.Controle<QComboBox>(QStringLiteral("ComboOrdem"))->currentIndex();
    s += QStringLiteral("order by ") + QLatin1String(ordens[qBound(0, ordem, 4)]);
    QueryExt.SetSQL(s);
    const int emp = empresa("EditEmp");
    abrirSe(QueryExt, m_cliente, emp);

    // The totals travel as columns repeated on each row, so any row can supply them. With no row
    // there is nothing to read, and the labels show 0,00 or 0 rather than the last client's
    // values.
    const bool vazio = !QueryExt.Active() || QueryExt.IsEmpty();
    const auto total = [&](const char* campo) {
        return FormatFloat(QStringLiteral("#,##0.00"), vazio ? 0.0 : QueryExt[campo].AsFloat());
    };
    const struct {
        const char *rotulo, *texto;
        QString valor;
    } rotulos[] = {
        {"LabelQtdeExt", "Nº registros: ",
         FormatFloat(QStringLiteral("#,##0"), vazio ? 0.0 : QueryExt[u"t_creceb_qt"].AsFloat())},
        {"LabelTotalExt", "Total: ", total("t_creceb_vlcomdesc")},
        {"LabelJurosExt", "Juros: ", total("t_creceb_vljuros")},
        {"LabelMultaExt", "Multa: ", total("t_creceb_vlmulta")},
        {"LabelAtualExt", "Total Atual: ", total("t_creceb_vlatual")}};
    for (const auto& r : rotulos)
        Componentes.Controle<QLabel>(QLatin1String(r.rotulo))->setText(QString::fromUtf8(r.texto) + r.valor);

    // These figures use the session's company, whatever company is typed for the statement.
    abrirSe(QDados, m_cliente, Sessao().Empresa);
}

// Locks at two levels: the grid as a whole follows Editando, while each column other than the
// mark, the minimum stock and the maximum percentage stays read-only even during editing. The
// white background shows which columns accept input and disappears when editing ends.
void TClienteConsultas::HabilitarEstoque(bool Editando)
{
    DBGridEstCli->SetReadOnly(!Editando);
    for (int i = 0; i < DBGridEstCli->ColumnCount(); ++i) {
        TColumn* c = DBGridEstCli->Columns(i);
        const bool editavel = c->FieldName == QLatin1String("chk") || c->FieldName == QLatin1String("estcliestmin")
                              || c->FieldName == QLatin1String("estclipercmax");
        c->SetReadOnly(!editavel);
        c->SetColor(Editando && editavel ? QColor(Qt::white) : QColor());
    }
}

// Toggles the mark of the current product, X to blank and back. It does nothing unless the client
// itself is being edited, because the stock list is saved along with the client.
void TClienteConsultas::estoqueDuploClique()
{
    if (!m_form.QueryCli.IsEditing() || QueryEstCli.IsEmpty())
        return;
    QueryEstCli.Edit();
    // The unmarked state is a single space, the same value the select returns for a product
    // without a row in estcli.
    QueryEstCli[u"chk"].SetAsString(QueryEstCli[u"chk"].AsString() == u"X" ? QStringLiteral(" ") : QStringLiteral("X"));
    QueryEstCli.Post();
}

// A click on the mark column's title marks or clears all products after confirmation; on another
// title it asks for a text and searches that column.
void TClienteConsultas::estoqueTitulo(TDBGrid& grade, int coluna)
{
    TColumn* c = grade.Columns(coluna);
    if (c->FieldName == QLatin1String("chk")) {
        if (!m_form.QueryCli.IsEditing() || QueryEstCli.IsEmpty())
            return;
        // The caption doubles as the memory of the last action. If it is not X the click marks
        // everything and sets it to X; the next click finds X, clears everything and sets it to a
        // space.
        const bool marcar = c->TitleCaption() != QLatin1String("X");
        if (MostrarMensagem(marcar ? QStringLiteral("Deseja marcar todos para que apareçam no estoque do cliente?")
                                   : QStringLiteral("Deseja que todos os produtos saiam do estoque do cliente?"),
                            tmConfirmacao)
            != mrYes)
            return;
        const QString marca = marcar ? QStringLiteral("X") : QStringLiteral(" ");
        // Holds the grid still until the end of this block; otherwise it would follow the cursor
        // through every product.
        const TControlesDesligados guarda(QueryEstCli);
        for (QueryEstCli.First(); !QueryEstCli.Eof(); QueryEstCli.Next()) {
            QueryEstCli.Edit();
            QueryEstCli[u"chk"].SetAsString(marca);
            // Posting each row raises m_estoqueAlterado through AfterPost, so the mass change is
            // saved like single edits.
            QueryEstCli.Post();
        }
        QueryEstCli.First();
        c->SetTitleCaption(marca);
        return;
    }
    QString valor;
    if (!PerguntarTexto(QStringLiteral("Busca de Produto"), QStringLiteral("Informe (o/a) ") + c->TitleCaption() + '.', valor))
        return;
    // Part of a value is enough and case is ignored. The search runs on the column whose title was
    // clicked, not always on the product name.
    if (!QueryEstCli.Locate(c->FieldName, valor, loCaseInsensitive | loPartialKey))
        MostrarMensagem(QStringLiteral("Produto não encontrado."), tmInformacao);
}

// Writes the stock list to estcli for the client passed in, not for m_cliente. LivroAlterado
// forces a full rewrite even when no row was edited.
void TClienteConsultas::GravarEstoque(int Cliente, bool LivroAlterado)
{
    // The query is closed when no client was opened or the user may not see this one, and then
    // nothing is written.
    if (!QueryEstCli.Active() || (!LivroAlterado && !m_estoqueAlterado))
        return;
    // A row still in edit would be visited without its last typed values, or lose them, so it is
    // posted first.
    if (QueryEstCli.IsEditing())
        QueryEstCli.Post();
    const QString excluir = QStringLiteral(
        "delete from estcli where estcliparcod=:0 and estcliprocod=:1 and estcliuvessegcod =:2");
    // The upsert makes a marked product work whether or not the client already has a row for it:
    // an existing row keeps its key and takes the new figures.
    const QString gravar = QStringLiteral(
        "insert into estcli (estcliparcod, estcliprocod, estcliuvessegcod, estcliestmin, estcliest, estclipercmax) "
        "values (:0,:1,:2,:3,:4,:5) on conflict (estcliparcod, estcliprocod, estcliuvessegcod) do update set "
        "estcliestmin = excluded.estcliestmin, estcliest = excluded.estcliest, estclipercmax = excluded.estclipercmax");
    const TDataSet& d = QueryEstCli;
    QueryEstCli.VisitarRegistros([&](bool) {
        // d refers to QueryEstCli itself, so it reads the record being visited. The select turns a
        // missing uvessegcod into 0, which matters here: a null in the key would match no row in
        // the delete.
        const QVariantList chave{Cliente, d[u"estprocod"].Value(), d[u"uvessegcod"].Value()};
        const bool marcado = d[u"chk"].AsString() == u"X";
        // An unmarked product is just deleted and a marked one just upserted. When LivroAlterado
        // is true a marked product goes through both, so its row is replaced by a new one.
        if (LivroAlterado || !marcado)
            ExecutarComando(excluir, chave);
        if (marcado)
            ExecutarComando(gravar, chave + QVariantList{d[u"estcliestmin"].Value(), d[u"estcliest"].Value(),
                                                         d[u"estclipercmax"].Value()});
    });
    // Cleared only after all rows were visited; an exception on the way leaves it set, so the next
    // save tries again.
    m_estoqueAlterado = false;
}

// Lists the client's credit movements with the filters on screen and shows the balance. It expects
// m_cliente to be set, which Abrir checks before calling it.
void TClienteConsultas::bbCliCredClick()
{
    // Client and company are fixed as :0 and :1, and the text may use them in any order. The
    // company stands in the join condition rather than in the where, so movements without a
    // document remain. Note 1234 with instalment 2 reads 1234-2 for the types CRC and CRO, and
    // 1234 and 2 separated by two spaces for CPF and CPO.
    QVariantList p{m_cliente, Sessao().Empresa};
    QString s = QStringLiteral(
        "select clicredcod, clicreddlanc, clicredtipo, clicredv, clicredobs, f.pardes as funcionario,"
        " case when (doctipo in ('CRC','CRO') and trim(coalesce(docparc, '')) <> '')"
        "      then cast(doc_notafiscal || '-' || docparc as varchar)"
        "      when (doctipo in ('CPF','CPO') and trim(coalesce(docparc, '')) <> '')"
        "      then cast(doc_notafiscal || '  ' || docparc as varchar)"
        "      else doc_notafiscal end as nota "
        "from clicred left join par f on f.parcod = clicredfunparcod"
        " left join doc on doccod = clicreddoccod and docempparcod = :1 "
        "where clicredcliparcod = :0 ");
    if (!Componentes.Controle<QCheckBox>(QStringLiteral("CBQualquerDataCred"))->isChecked())
        s += QStringLiteral(" and (cast(clicreddlanc as date)")
             + entre(Componentes.Controle<QDateEdit>(QStringLiteral("DateIniCred"))->date(),
                     Componentes.Controle<QDateEdit>(QStringLiteral("DateFimCred"))->date(), p)
             + QStringLiteral(") ");
    // Index 0, or no selection, keeps credits and debits together.
    const int tipo = Componentes.Controle<QComboBox>(QStringLiteral("ComboTipoCred"))->currentIndex();
    if (tipo == 1)
        s += QStringLiteral("and clicredtipo = 'C' ");
    else if (tipo == 2)
        s += QStringLiteral("and clicredtipo = 'D' ");
    if (const int fun = Componentes.Controle<QLineEdit>(QStringLiteral("EditFunCred"))->text().toInt(); fun > 0) {
        // The number depends on the date filter: :2 without it, :4 when its two dates were added.
        // The marker must be written before the value is appended.
        s += QStringLiteral(" and clicredfunparcod = :%1").arg(p.size());
        p << fun;
    }
    s += QStringLiteral(" order by clicredcod");
    QCliCred.SetSQL(s);
    QCliCred.Open(p);
    // The balance comes from the client's own record, not from the listed rows, so the filters do
    // not change it.
    Componentes.Controle<QLabel>(QStringLiteral("LabelSaldoCred"))
        ->setText(QStringLiteral("Saldo: ")
                  + FormatFloat(QStringLiteral("#,##0.00"),
                                CreditoCliente(m_cliente).toDouble()));
}

// The time in the file name has no colons, which Windows does not allow in names; the seconds keep
// one export from reusing the name of an earlier one.
void TClienteConsultas::BitBtn2Click()
{
    MostrarExportacaoArquivo(QCliCred, ObterPastaDesktop() + QStringLiteral("\\Crédito de Cliente ")
                                           + ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}

// Copies the filter controls into a TFiltroListaClientes, lets SQLListaClientes turn it into SQL
// and parameters, opens the list and brings its page to the front.
void TClienteConsultas::bbSelecionarClick()
{
    TFiltroListaClientes f;
    f.Empresa = Sessao().Empresa;
    const auto codigo = [this](const char* edit) { return empresa(edit); };
    f.Fornecedor = codigo("EditFornRel");
    f.Vendedor = codigo("EditRCARel");
    f.AreaVenda = codigo("EditAVRel");
    f.Localidade = codigo("EditLocRel");
    f.Rota = codigo("EditRotaRel");
    f.RamoAtividade = codigo("EditRARel");
    f.LivroPreco = codigo("EditLPRel");
    f.TipoCobranca = codigo("EditTCRel");
    f.SomenteNovos = Componentes.Controle<QCheckBox>(QStringLiteral("CBNovos"))->isChecked();
    f.QualquerData = Componentes.Controle<QCheckBox>(QStringLiteral("CBQualquerDataRel"))->isChecked();
    f.Inicio = Componentes.Controle<QDateEdit>(QStringLiteral("DateIniRel"))->date();
    f.Fim = Componentes.Controle<QDateEdit>(QStringLiteral("DateFimRel"))->date();
    // A combo without a selection gives -1; SQLListaClientes either skips such an index or clamps
    // it to 0.
    const auto indice = [this](const char* combo) {
        return Componentes.Controle<QComboBox>(QLatin1String(combo))->currentIndex();
    };
    f.Situacao = indice("ComboSitRel");
    f.Bloqueio = indice("ComboBloqRel");
    f.TipoCep = indice("ComboCepRel");
    // Keeps digits only, so 12345-678 is searched as 12345678. Text without any digit ends up
    // empty and adds no filter.
    f.Cep = Componentes.Controle<QLineEdit>(QStringLiteral("EditCepRel"))->text().remove(QRegularExpression(QStringLiteral("\\D")));
    f.Contribuinte = indice("ComboContribRel");
    f.Ordem = indice("ComboOrdemRel");
    QVariantList p;
    // This call also fills p, so SetParams has to come after it, and p must be empty when it
    // starts.
    QRelCli.SetSQL(SQLListaClientes(f, p));
    QRelCli.Close();
    QRelCli.SetParams(p);
    AbrirDataSet(QRelCli);
    m_form.StatusBar1->DefinirTextoPainel(0, QStringLiteral(" Qtde de Clientes: ") + QString::number(QRelCli.RecordCount()));
    Componentes.Controle<QTabWidget>(QStringLiteral("PageControlRelacao"))->setCurrentIndex(1);
}

void TClienteConsultas::BitBtn1Click()
{
    MostrarExportacaoArquivo(QRelCli, ObterPastaDesktop() + QStringLiteral("\\Relacao_de_clientes ")
                                          + ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}

// Prints the rows already loaded by bbSelecionarClick, so changing a filter has no effect on the
// report's rows until the list is selected again.
void TClienteConsultas::bbImprimirClick()
{
    if (!QRelCli.Active() || QRelCli.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Nao há o que ser Impresso"), tmAdvertencia);
        return;
    }
    const bool sintetico = Componentes.Controle<QGroupBox>(QStringLiteral("RGModeloImpr"))->property("ItemIndex").toInt() == 1;
    // The two lists pair up by position: Vendedor gets the representative's text and QtdeClientes
    // the row count. The text is read at print time, so it can differ from the filter that loaded
    // the rows.
    DMImpressao().ExecutarProjetoRave(sintetico ? QStringLiteral("ListaCliSintetico.RAV") : QStringLiteral("ListaCli.RAV"),
                                      {QStringLiteral("Vendedor"), QStringLiteral("QtdeClientes")},
                                      {Componentes.Controle<QLineEdit>(QStringLiteral("EditRCARelDes"))->text(),
                                       QString::number(QRelCli.RecordCount())},
                                      &QRelCli);
}

// ---- the register's hooks -------------------------------------------------------------------------------------

namespace {
// Finds the widget by the object name its constructor sets, so the two strings must stay equal.
// The result is null for a form without these pages, and both hooks test for that.
TClienteConsultas* consultas(const TFormCli& f) { return f.findChild<TClienteConsultas*>(QStringLiteral("ConsultasCliente")); }
} // namespace

// Adds the consultation pages to a client form. Form.TabConsulta must already exist, since it
// becomes the parent of the new widget.
void MontarConsultasCliente(TFormCli& Form)
{
    TPaginasCliente& p = PaginasCliente();
    // The hooks are installed on the first call and then serve every client form: they capture
    // nothing and find the right widget through the form they receive.
    if (!p.AbrirConsultas) {
        p.AbrirConsultas = [](TFormCli& f, int cliente) {
            if (auto* c = consultas(f))
                c->Abrir(cliente);
        };
        p.GravarConsultas = [](TFormCli& f, int cliente, bool livroAlterado) {
            if (auto* c = consultas(f))
                c->GravarEstoque(cliente, livroAlterado);
        };
    }
    // The tab is the Qt parent, so it deletes the widget; nothing else here has to free it.
    auto* c = new TClienteConsultas(Form, Form.TabConsulta);
    // A widget can hold only one layout, so an existing one is reused.
    if (!Form.TabConsulta->layout())
        new QVBoxLayout(Form.TabConsulta);
    Form.TabConsulta->layout()->addWidget(c);
    TFormCli* f = &Form;
    // Passing c as the context object ends the connection when c is destroyed, so the lambda
    // cannot run on a dead pointer. This is what unlocks the stock grid when the client goes into
    // edit and locks it again afterwards.
    QObject::connect(&Form.DsCli, &TDataSource::stateChanged, c,
                     [f, c] { c->HabilitarEstoque(f->QueryCli.Active() && f->QueryCli.IsEditing()); });
}

} // namespace tavoren
