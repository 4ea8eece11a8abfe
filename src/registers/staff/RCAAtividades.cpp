/*
 * Shows a sales representative's activity: clients, titles, returns, exchanges, bonuses and the
 * title portfolio. Each selection handler builds its SQL from the page's controls, binds the
 * values by position, opens its query and stores the count and total that the panel and the prints
 * use. The control names follow a pattern with a page suffix such as "Tit" or "Dev", which lets
 * periodo and ordem serve several pages. The representative is asked for through a callback at
 * each selection, print and export. MontarAtividadesRCA creates the object and moves its pages
 * into the representative form.
 */
#include "RCAAtividades.h"

#include "UnFormRCA.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/UnDMImpressao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoAtividadesRCA();

namespace {

// Appends the value and returns the placeholder for its position. With two values already in the
// list, the new one is the third and the result is ":2". The text must go into the statement that
// is opened with this same list.
QString marcador(QVariantList& p, const QVariant& v)
{
    p << v;
    return QStringLiteral(":%1").arg(p.size() - 1);
}

// Row count and the sum of a column of the rows shown.
std::pair<int, double> contarSomar(TQuery& q, const char* campo)
{
    int n = 0;
    double soma = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        ++n;
        soma += q[campo].AsFloat();
    }
    // The count leaves the query past its last row; going back puts the grid on the first one.
    q.First();
    return {n, soma};
}

QString painelTitulos(int n, double total)
{
    return QStringLiteral("Qt.Títulos: ") + FormatFloat(QStringLiteral("00"), n) + QStringLiteral("              Total: ")
           + FormatFloat(QStringLiteral("#,##0.00"), total);
}

} // namespace

// Keeps the callback, not a representative, so a selection uses the one shown at that moment.
TRCAAtividades::TRCAAtividades(std::function<TRepresentanteMostrado()> Representante, QWidget* parent)
    : QWidget(parent), dsCli(&QueryCli, false), dsTit(&QueryTit, false), dsTitCob(&QueryTitCob, false),
      dsNFDev(&QueryNFDev, false), dsDevMot(&QueryDevMot, false), dsTroca(&QueryTroca, false), DSCart(&QueryCart, false),
      DsBon(&QueryBon, false), m_rca(std::move(Representante))
{
    setObjectName(QStringLiteral("AtividadesRCA"));
    for (auto [q, nome] : {std::pair{&QueryCli, "QueryCli"}, {&QueryTit, "QueryTit"}, {&QueryTitCob, "QueryTitCob"},
                           {&QueryNFDev, "QueryNFDev"}, {&QueryDevMot, "QueryDevMot"}, {&QueryTroca, "QueryTroca"},
                           {&QueryCart, "QueryCart"}, {&QueryBon, "QueryBon"}})
        q->Name = QString::fromLatin1(nome);
    QueryTit.DeclararDinheiro({"docv", "juros"});
    QueryTitCob.DeclararDinheiro({"valor", "juros"});
    QueryNFDev.DeclararDinheiro({"valor"});
    QueryTroca.DeclararDinheiro({"fat_vl"});
    QueryBon.DeclararDinheiro({"fat_vl"});
    QueryCart.DeclararDinheiro({"creceb_vl", "juros", "creceb_vlatual"});
    auto* l = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    l->addWidget(area);
    Componentes.Construir(area, DeclaracaoAtividadesRCA(),
                          {{"cli", &dsCli}, {"tit", &dsTit}, {"titcob", &dsTitCob}, {"nfdev", &dsNFDev},
                           {"devmot", &dsDevMot}, {"troca", &dsTroca}, {"cart", &DSCart}, {"bon", &DsBon}});
    // The server's date is used, so the periods do not depend on the workstation's clock.
    const QDate hoje = ObterDataHoraServidor().date();
    // The names are joined from both lists, for example "DateIni" and "Tit" give DateIniTit. All
    // ten date edits start on today. The client page has no period.
    for (const char* s : {"Tit", "Dev", "Troca", "Cart", "Bon"})
        for (const char* d : {"DateIni", "DateFim"})
            Componentes.Controle<QDateEdit>(QLatin1String(d) + QLatin1String(s))->setDate(hoje);
    // Blocked clients of the portfolio in red.
    Componentes.Controle<TDBGrid>(QStringLiteral("DBGridCli"))->OnDrawColumnCell =
        [this](TDBGrid& g, QPainter& c, const QRect& r, int linha, int, TColumn& coluna, bool sel) {
            // The flag is read from the row being painted, because the query's current row is
            // usually another one.
            const bool bloqueado = QueryCli.RecordValue(linha, QueryCli[u"clibloq"].Index()).toString() == u"S";
            g.DefaultDrawColumnCell(c, r, linha, coluna, sel, bloqueado ? QColor(Qt::red) : QColor());
        };
}

// Empty or non-numeric text gives 0, which the callers take as no filter.
int TRCAAtividades::codigo(const char* edit) const
{
    return Componentes.Controle<QLineEdit>(QLatin1String(edit))->text().trimmed().toInt();
}

// The chosen option is kept in the group box's ItemIndex property. Callers that use it as an array
// index bound it first.
int TRCAAtividades::opcao(const char* grupo) const
{
    return Componentes.Controle<QGroupBox>(QLatin1String(grupo))->property("ItemIndex").toInt();
}

// Returns a condition on the page's dates, or nothing when its any-date box is checked; in that
// case no value is added to the list either. The text starts with "and", so the statement must
// already have a condition before it.
QString TRCAAtividades::periodo(const char* sufixo, const QString& coluna, QVariantList& p) const
{
    if (Componentes.Controle<QCheckBox>(QLatin1String("CBQualquerData") + QLatin1String(sufixo))->isChecked())
        return QString();
    const QDate ini = Componentes.Controle<QDateEdit>(QLatin1String("DateIni") + QLatin1String(sufixo))->date();
    const QDate fim = Componentes.Controle<QDateEdit>(QLatin1String("DateFim") + QLatin1String(sufixo))->date();
    QString s = QStringLiteral(" and (cast(") + coluna + QStringLiteral(" as timestamp) between ");
    // The start is bound at 00:00:00 and the end at 23:59:59, so a period from the 5th to the 5th
    // covers that day. With two values already bound, the placeholders are :2 and :3.
    s += marcador(p, QDateTime(ini, QTime(0, 0, 0))) + QStringLiteral(" and ");
    s += marcador(p, QDateTime(fim, QTime(23, 59, 59))) + QStringLiteral(") ");
    return s;
}

// Sorts by the column whose place in the list matches the page's order option. The list must have
// at least one entry, as the first is the fallback for an index past the end.
QString TRCAAtividades::ordem(const char* sufixo, const QStringList& colunas) const
{
    // The joined name is a temporary that lives until the whole call is done, so its pointer stays
    // valid inside opcao.
    const int i = qMax(0, opcao((QByteArray("RGOrdem") + sufixo).constData()));
    QString s = QStringLiteral(" order by ") + colunas.value(i, colunas.first());
    if (!Componentes.Controle<QCheckBox>(QLatin1String("CBCrescente") + QLatin1String(sufixo))->isChecked())
        s += QStringLiteral(" desc ");
    return s;
}

void TRCAAtividades::bbSelCliClick()
{
    QVariantList p{m_rca().Codigo};
    // There is no where clause: the filters added below extend the condition of the last join. As
    // the joins are inner ones, they still restrict the rows of the result.
    QString s = QStringLiteral(
        "select parcod,pardes,clibloq,parfan,\ncliducomp,cast(now() as date)-cliducomp as dia_ult_comp,\nlocdes\n"
        "from cli join par on clircaparcod=:0 and cliparcod=parcod\njoin loc on cliloccod=loccod\n");
    // Option 0 keeps active clients and 1 inactive ones; another value adds no condition.
    const int sit = opcao("RGSitCli");
    if (sit == 0)
        s += QStringLiteral("and parsit='A'\n");
    else if (sit == 1)
        s += QStringLiteral("and parsit='I'\n");
    if (Componentes.Controle<QCheckBox>(QStringLiteral("CBBloqueados"))->isChecked())
        s += QStringLiteral("and clibloq='S'\n");
    // The representative is :0, so the place, when given, becomes :1.
    if (const int loc = codigo("EditLocCod"); loc > 0)
        s += QStringLiteral("and loccod=") + marcador(p, loc) + QLatin1Char('\n');
    s += ordem("Cli", {QStringLiteral("pardes"), QStringLiteral("locdes")});
    QueryCli.SetSQL(s);
    QueryCli.Open(p);
    m_cli = {QueryCli.RecordCount()};
    Componentes.Controle<QLabel>(QStringLiteral("PanelCli"))
        ->setText(QStringLiteral("Qt.Clientes: ") + FormatFloat(QStringLiteral("00"), m_cli.Quantidade));
}

void TRCAAtividades::bbSelTitClick()
{
    // The position matches the combo's index: 0 means no status filter, 3 gives only 'BA'. A
    // change in the combo's order must be made here too.
    static const char* const status[] = {"",
                                         "and docsta <> 'BA' ",
                                         "and docsta = 'LA' ",
                                         "and docsta = 'BA' ",
                                         "and docsta = 'AC' ",
                                         "and docsta = 'AN' ",
                                         "and docsta = 'DR' ",
                                         "and docsta = 'CS' ",
                                         "and docsta = 'DD' "};
    const int st = Componentes.Controle<QComboBox>(QStringLiteral("ComboStatusTit"))->currentIndex();
    // An index of -1, when nothing is selected, or one past the table gives an empty line instead
    // of reading outside the array.
    const QString linhaStatus = (st > 0 && st < 9) ? QLatin1String(status[st]) : QString();
    const QString colunaData = opcao("RGDataTit") == 1 ? QStringLiteral("docdvenc") : QStringLiteral("docdlan");
    // The lines both statements share after their own: status, company and representative, period, client and type.
    const auto filtros = [&](QVariantList& p) {
        // Expects a list holding exactly the company and the representative, as :0 and :1. With a
        // period, a client and a type, the dates take :2 and :3, the client :4 and the type :5;
        // without the period the client takes :2.
        QString s = linhaStatus + QStringLiteral("\nand docempparcod=:0 and docrcaparcod=:1\n")
                    + periodo("Tit", colunaData, p);
        if (const int cli = codigo("EditParCod"); cli > 0)
            s += QStringLiteral("and docdevparcod=") + marcador(p, cli) + QLatin1Char('\n');
        if (const int tc = codigo("EditTCCod"); tc > 0)
            s += QStringLiteral("and doctccod=") + marcador(p, tc) + QLatin1Char('\n');
        return s;
    };
    QVariantList p{Sessao().Empresa, m_rca().Codigo};
    QString s = QStringLiteral(
        "select\n         docdvenc,parcod,cast(pardes as varchar(30))as pardes,parfone,docv,tctdoc,docdlan,\n"
        "         doc_notafiscal,docnum,docbancod,docag,doccc,docsta,\n"
        "         f_atraso(docdbai, docdvenc, docdpag ) as atraso,\n"
        "         f_calc_juros(docempparcod,docdvenc,docv,'J') as juros\n"
        "from doc\n     join par on docdevparcod=parcod\n     join tc on tccod=doctccod\n"
        "where doctipo in ('CRC','CRO') and docsta not in ('RN','EX') \n      and doc_cart_codigo = 1\n");
    s += filtros(p);
    // The filters must already be in place, since the grouping closes the where clause and the
    // order comes last. No column is summed here, so the grouping only merges identical rows.
    s += QStringLiteral("group by docempparcod,docdvenc,doccod,docv,parcod,pardes,parfone,\n"
                        "tctdoc,docdlan,doc_notafiscal,docnum,docbancod,\ndocag,doccc,docsta,atraso\n");
    s += ordem("Tit", {QStringLiteral("cast(docdvenc as date)"), QStringLiteral("pardes"), QStringLiteral("docv")});
    QueryTit.SetSQL(s);
    QueryTit.Open(p);
    const auto [n, total] = contarSomar(QueryTit, "docv");
    m_tit = {n, total};
    Componentes.Controle<QLabel>(QStringLiteral("PanelTit"))->setText(painelTitulos(n, total));

    // The second statement needs its own list, because its placeholders are numbered from the
    // start again.
    QVariantList pc{Sessao().Empresa, m_rca().Codigo};
    // Gives one row for each title type. Every amount is rounded to two decimals before it is
    // added, so the sum agrees with the rounded titles.
    QString c = QStringLiteral("select\ntccod,tcdes,tctdoc,sum(round(docv,2)) as valor,\n"
                               "sum(round(f_calc_juros(docempparcod,docdvenc,docv,'J'),2)) as juros\n"
                               "from doc\njoin par on docdevparcod=parcod\njoin tc on tccod=doctccod\n"
                               "where doctipo in ('CRC','CRO') and docsta not in ('RN','EX')\n");
    c += filtros(pc) + QStringLiteral("group by tccod,tcdes,tctdoc\norder by valor desc");
    QueryTitCob.SetSQL(c);
    QueryTitCob.Open(pc);
}

void TRCAAtividades::bbSelDevClick()
{
    QVariantList p{Sessao().Empresa, m_rca().Codigo};
    // The join with the items repeats a note once per item; the grouping brings it back to one row
    // with the items' sum. The case turns a null sum into 0.
    QString s = QStringLiteral(
        "select nfrcaparcod,nfnum,nfserie,nfdtemi,parcod,pardes,\n"
        "case when sum(round(nfivl,2)) is null then 0 else sum(round(nfivl,2)) end as valor\nfrom nf\n"
        "join opnf on nfopnfcod=opnfcod and opnftopnfcod='DC' and opnfsta<>'C'\n"
        "and nfsta<>'EX' and nfempparcod = :0\njoin cli on clircaparcod=:1 and cliparcod=nfparcod \n"
        "join nfi on nfinfcod=nfcod\njoin par on nfparcod=parcod\n");
    // The condition 1=1 gives the period text something to follow, and keeps the statement valid
    // when that text is empty.
    s += QStringLiteral("where 1=1 ") + periodo("Dev", QStringLiteral("nfdtemi"), p);
    s += QStringLiteral("group by nfrcaparcod,nfnum,nfserie,nfdtemi,parcod,pardes\n");
    s += ordem("Dev", {QStringLiteral("nfdtemi"), QStringLiteral("pardes"), QStringLiteral("valor")});
    QueryNFDev.SetSQL(s);
    QueryNFDev.Open(p);
    const auto [n, total] = contarSomar(QueryNFDev, "valor");
    m_dev = {n, total};
    Componentes.Controle<QLabel>(QStringLiteral("PanelDev"))->setText(painelTitulos(n, total));
}

// Builds the panel text from its arguments alone, without touching the screen. The percentage is
// in whole points: 10 on a value of 200 gives a discount of 20 and a total of 180.
QString TRCAAtividades::PainelFaturado(bool Bonificacao, int Quantidade, double Valor, double PercentualDesconto)
{
    const double desconto = PercentualDesconto / 100 * Valor;
    const auto valor = [](double v) { return FormatFloat(QStringLiteral("#,##0.00"), v); };
    return AlinharTexto((Bonificacao ? QStringLiteral("Qt.Bonificações: ") : QStringLiteral("Qt.Trocas: "))
                            + FormatFloat(QStringLiteral("00"), Quantidade),
                        18, u'e', true)
           + AlinharTexto(QStringLiteral("Valor: ") + valor(Valor), 25, u'e', true)
           + AlinharTexto(QStringLiteral("Desconto: ") + valor(desconto), 25, u'e', true)
           + AlinharTexto(QStringLiteral("Total: ") + valor(Valor - desconto), 25, u'e', true);
}

// Serves both exchanges and bonuses. The flag picks the query, the control suffix, the summed
// column, the operation type and the stored summary, and these must stay in step.
void TRCAAtividades::selecionarFaturado(bool bonificacao)
{
    const char* sufixo = bonificacao ? "Bon" : "Troca";
    TQuery& q = bonificacao ? QueryBon : QueryTroca;
    QVariantList p{Sessao().Empresa, m_rca().Codigo};
    // The inner select adds up the view's rows for each note. Company, representative and dates
    // are filtered outside it, so those columns have to stay in both its select list and its
    // grouping.
    QString s = QStringLiteral("select * \nfrom (   \nselect  \n");
    s += bonificacao ? QStringLiteral("fat_nf_cod,fat_nf_num,fat_nf_serie,fat_par_cod,fat_par_des,sum(fat_vl_bo) as "
                                      "fat_vl,fat_opnf_tipo,fat_emp_cod,fat_rca_cod, \n")
                     : QStringLiteral("fat_nf_cod,fat_nf_num,fat_nf_serie,fat_par_cod,fat_par_des,sum(fat_vl_tr) as "
                                      "fat_vl,fat_opnf_tipo,fat_emp_cod,fat_rca_cod, \n");
    s += QStringLiteral("fat_nf_dtemi,fat_nf_dtlan,fat_nf_dtsai  \nfrom sd.vw_fat  \n"
                        "group by fat_nf_cod,fat_par_cod,fat_par_des,fat_nf_num,fat_nf_serie,fat_opnf_tipo,fat_emp_cod,"
                        "fat_rca_cod, \nfat_nf_dtemi,fat_nf_dtlan,fat_nf_dtsai \n) as v \n"
                        "join par on fat_par_cod = parcod \n");
    s += bonificacao ? QStringLiteral("where fat_opnf_tipo='BV' and fat_emp_cod=:0 and fat_rca_cod=:1 \n")
                     : QStringLiteral("where fat_opnf_tipo='TR' and fat_emp_cod=:0 and fat_rca_cod=:1 \n");
    static const char* const datas[] = {"fat_nf_dtemi", "fat_nf_dtlan", "fat_nf_dtsai"};
    // Keeps the index within the three date columns: -1 becomes 0 and anything above 2 becomes 2.
    const int tipoData = qBound(0, opcao((QByteArray("RGData") + sufixo).constData()), 2);
    s += periodo(sufixo, QLatin1String(datas[tipoData]), p);
    s += ordem(sufixo, {QStringLiteral("fat_nf_dtemi"), QStringLiteral("fat_par_des"), QStringLiteral("fat_vl")});
    q.SetSQL(s);
    q.Open(p);
    const auto [n, valor] = contarSomar(q, "fat_vl");
    // The percentage is read when the selection runs and stored with the discount it gives. The
    // print uses these stored figures, so a percentage typed later counts from the next selection
    // on.
    const double perc = ConverterTextoNumero(
        Componentes.Controle<QLineEdit>(QLatin1String("EditPercDesc") + QLatin1String(sufixo))->text());
    (bonificacao ? m_bon : m_troca) = {n, valor, perc, perc / 100 * valor};
    Componentes.Controle<QLabel>(QLatin1String("Panel") + QLatin1String(sufixo))
        ->setText(PainelFaturado(bonificacao, n, valor, perc));
}

void TRCAAtividades::bbSelectClick()
{
    QVariantList p{Sessao().Empresa, m_rca().Codigo};
    // The name cli is an alias of table par here, joined by the debtor, which is why the client's
    // name and telephone are read through it.
    QString s = QStringLiteral(
        "select \ncreceb_emp_cod, \ncreceb_sta, \ncreceb_dtemi, \ncreceb_dtlan, \ncreceb_dtvenc, \ncreceb_docnum, \n"
        "cli.parcod, \ncli.pardes, \ncli.parfone, \ncreceb_tc_tdoc, \ncreceb_tc_cod, \ncreceb_tc_des, \ncreceb_vl, \n"
        "creceb_vljuros as juros, \ncreceb_vlatual, \nf_atraso(creceb_dtbai,creceb_dtvenc,creceb_dtpag) as atraso \n"
        "from sd.vw_creceb \njoin par cli on cli.parcod=creceb_dev_cod \nwhere 1=1 \nand creceb_emp_cod=:0 \n"
        // The title's representative is its own column; the client filter below is the debtor.
        "and creceb_rca_cod=:1 \n");
    // Option 0 keeps the listed statuses, option 1 only 'BA'; any other value leaves the status
    // open.
    const int sit = opcao("RGSitCart");
    if (sit == 0)
        s += QStringLiteral(" and creceb_sta in ('AC','AN','CS','DD','DR','EP','LA','NE','PT','RE') ");
    else if (sit == 1)
        s += QStringLiteral(" and creceb_sta ='BA' ");
    // The order must match the options of RGDataCart; the index is held between 0 and 2.
    static const char* const datas[] = {"creceb_dtlan", "creceb_dtvenc", "creceb_dtemi"};
    s += periodo("Cart", QLatin1String(datas[qBound(0, opcao("RGDataCart"), 2)]), p);
    if (const int cli = codigo("EditPar2"); cli > 0)
        s += QStringLiteral("and creceb_dev_cod=") + marcador(p, cli) + QLatin1Char('\n');
    if (const int tc = codigo("EditTC2"); tc > 0)
        s += QStringLiteral("and creceb_tc_cod=") + marcador(p, tc) + QLatin1Char('\n');
    s += ordem("Cart", {QStringLiteral("cast(creceb_dtvenc as date)"), QStringLiteral("cli.pardes"),
                        QStringLiteral("creceb_vl")});
    QueryCart.SetSQL(s);
    QueryCart.Open(p);
    const auto [n, total] = contarSomar(QueryCart, "creceb_vl");
    m_cart = {n, total};
    Componentes.Controle<QLabel>(QStringLiteral("PanelCart"))->setText(painelTitulos(n, total));
}

// ---- prints ------------------------------------------------------------------------------------------------------

void TRCAAtividades::imprimir(TQuery& q, const char* projeto, const QStringList& nomes, const QStringList& valores)
{
    // A query that was never opened or came back empty ends in a message, and no report is run.
    if (!q.Active() || q.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não há o que ser Impresso"), tmInformacao);
        return;
    }
    const TRepresentanteMostrado rca = m_rca();
    const QString data = LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy"));
    // Names and values are paired by position. The four common ones come first in both lists, so a
    // caller must pass its own names and values in equal number and in the same order.
    DMImpressao().ExecutarProjetoRave(
        QString::fromLatin1(projeto),
        QStringList{QStringLiteral("Data"), QStringLiteral("RcaDes"), QStringLiteral("RcaCod"), QStringLiteral("RcaFone")}
            + nomes,
        QStringList{data, rca.Nome, QString::number(rca.Codigo), rca.Celular} + valores, &q);
}

void TRCAAtividades::bbImprCliClick()
{
    imprimir(QueryCli, "RCARelCli.RAV", {QStringLiteral("QtdeClientes")}, {QString::number(m_cli.Quantidade)});
}

void TRCAAtividades::imprimirTitulos(const char* projeto)
{
    // The project name is a parameter, so different layouts can print the same titles with the
    // same total and count.
    imprimir(QueryTit, projeto, {QStringLiteral("Total"), QStringLiteral("QtdeTitulos")},
             {FloatToStr(m_tit.Valor), QString::number(m_tit.Quantidade)});
}

void TRCAAtividades::bbImprTitCobClick()
{
    imprimir(QueryTitCob, "RCARelTitAbCob.RAV", {QStringLiteral("Total")}, {FloatToStr(m_tit.Valor)});
}

void TRCAAtividades::bbImprDevClick()
{
    imprimir(QueryNFDev, "RCARelNFDev.RAV", {QStringLiteral("Total"), QStringLiteral("QtdeTitulos")},
             {FloatToStr(m_dev.Valor), QString::number(m_dev.Quantidade)});
}

void TRCAAtividades::imprimirFaturado(bool bonificacao)
{
    const TResumo& r = bonificacao ? m_bon : m_troca;
    const auto valor = [](double v) { return FormatFloat(QStringLiteral("#,##0.00"), v); };
    // The values go to the report already formatted as text. The total is worked out here as value
    // less discount, as in the panel.
    imprimir(bonificacao ? QueryBon : QueryTroca, bonificacao ? "RCARelBon.RAV" : "RCARelTrocas.RAV",
             {QStringLiteral("Valor"), QStringLiteral("Desconto"), QStringLiteral("percdesc"), QStringLiteral("Total"),
              QStringLiteral("QtdeTitulos")},
             {valor(r.Valor), valor(r.Desconto), valor(r.Percentual), valor(r.Valor - r.Desconto),
              QString::number(r.Quantidade)});
}

void TRCAAtividades::BitBtn4Click()
{
    imprimir(QueryCart, "RCARelCobCart.RAV", {QStringLiteral("Valor"), QStringLiteral("QtdeTitulos")},
             {FormatFloat(QStringLiteral("#,##0.00"), m_cart.Valor), QString::number(m_cart.Quantidade)});
}

void TRCAAtividades::exportar(TQuery& q, const char* nome)
{
    // Without a representative the export stops with a message, before the query is touched.
    if (m_rca().Codigo <= 0) {
        MostrarMensagem(QStringLiteral("Selecione o RCA e depois clique em exportar novamente."), tmInformacao);
        return;
    }
    // Folder and file name are joined as they are, with no separator added here.
    MostrarExportacaoArquivo(q, ObterPastaDesktop() + QString::fromUtf8(nome));
}

void MontarAtividadesRCA(TFormRCA& Form)
{
    TFormRCA* f = &Form;
    // The form is the parent, so Qt destroys this object with it, and the form pointer held by the
    // callback stays usable meanwhile.
    auto* a = new TRCAAtividades(
        [f] {
            TRepresentanteMostrado r;
            // While a query is closed or empty its fields keep their initial values, so the
            // callback can be used before a representative is loaded.
            if (f->QueryRCA.Active() && !f->QueryRCA.IsEmpty())
                r.Codigo = f->QueryRCA[u"rcaparcod"].AsInteger();
            if (f->QueryPar.Active() && !f->QueryPar.IsEmpty()) {
                r.Nome = f->QueryPar[u"pardes"].AsString();
                r.Celular = f->QueryPar[u"parcel"].AsString();
            }
            return r;
        },
        &Form);
    // Only the pages are shown, inside the form's tabs. The object itself stays hidden but must
    // live on, as it owns the queries and handlers behind them.
    a->hide();
    // The six pages join the screen's own tabs.
    auto* origem = a->Componentes.Controle<QTabWidget>(QStringLiteral("PageControlAtividades"));
    auto* destino = Form.Componentes.Controle<QTabWidget>(QStringLiteral("PageControl1"));
    // Taking index 0 each time keeps the order, because the remaining tabs move down after a
    // removal. The loop does nothing if either tab control is not found.
    while (origem && destino && origem->count() > 0) {
        const QString titulo = origem->tabText(0);
        QWidget* pagina = origem->widget(0);
        // removeTab takes the page out without deleting it, and addTab then gives it its new
        // parent. The title has to be read before this, while the tab still exists.
        origem->removeTab(0);
        destino->addTab(pagina, titulo);
    }
}

} // namespace tavoren
