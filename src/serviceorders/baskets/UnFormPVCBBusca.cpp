/*
 * Lists the basket orders of the session's company in a grid and returns the code of the one
 * chosen. The constructor wires formats, validators, key handling and row colours, then calls
 * Selecionar, which builds one SELECT from the filter edits and status boxes and opens it through
 * Busca. Leaving a code filter checks the code and runs Selecionar again, while a filter's list
 * button does so only when a row was taken. A double click on the grid stores the order code in
 * m_escolhido and closes with the modal result. Busca has to exist before the first Selecionar.
 */
#include "UnFormPVCBBusca.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/BuscaIncrementalGrade.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColor>
#include <QHash>
#include <QIntValidator>
#include <QLineEdit>

namespace tavoren {

namespace {

// The two ways to fill one code filter: chave checks a typed code, lista backs the search list.
// The columns of chave line up with the description edits handed to ValidarCodigoCampo, two for
// the client and one for the others, so a column added here needs its edit there.
struct TFiltroCodigo {
    const char* chave;  // the names of a code (:0)
    // Built on the same joins as chave, so a code picked from the list is also one that the typed
    // check finds.
    TConsultaBusca lista;
};

// The inner join with cli keeps out a par row that isn't a client: its code finds nothing when
// typed and isn't listed either. The static is built on the first call and then shared by the exit
// and button handlers.
const TFiltroCodigo& filtroCliente()
{
    static const TFiltroCodigo f{"select pardes, parfan from par join cli on cliparcod = parcod and parcod = :0",
                                 TConsultaBusca({TColunaBusca("parcod", nullptr, bcQualquerParte, "Código"),
                                                 TColunaBusca("pardes", "Descrição"), TColunaBusca("parfan", "Fantasia"),
                                                 TColunaBusca("parcnpjcpf", "CNPJ")},
                                                QStringLiteral("par join cli on cliparcod = parcod"))};
    return f;
}

// Same shape as the client filter, with rca as the table that decides which par rows count.
const TFiltroCodigo& filtroVendedor()
{
    static const TFiltroCodigo f{"select pardes from par join rca on rcaparcod = parcod and parcod = :0",
                                 TConsultaBusca({TColunaBusca("parcod", nullptr, bcQualquerParte, "Código"),
                                                 TColunaBusca("pardes", "Descrição"), TColunaBusca("parfan", "Fantasia"),
                                                 TColunaBusca("parcnpjcpf", "CNPJ")},
                                                QStringLiteral("par join rca on rcaparcod = parcod"))};
    return f;
}

// A load without a driver still names itself.
const TFiltroCodigo& filtroCarregamento()
{
    // The left join keeps a load whose carmotparcod matches no par row. For load 57 without a
    // driver, chave gives "57" as the name, while the list shows an empty "Motorista". The cast is
    // there because coalesce needs both values as text.
    static const TFiltroCodigo f{"select coalesce(pardes, cast(carcod as varchar(20))) from car left join par on parcod "
                                 "= carmotparcod where carcod = :0",
                                 TConsultaBusca({TColunaBusca("carcod", nullptr, bcQualquerParte, "Código"),
                                                 TColunaBusca("coalesce(pardes, '')", "Motorista"),
                                                 TColunaBusca("parfan", "Fantasia"), TColunaBusca("parcnpjcpf", "CNPJ")},
                                                QStringLiteral("car left join par on parcod = carmotparcod"))};
    return f;
}

} // namespace

TFormPVCBBusca::TFormPVCBBusca(QWidget* parent) : TFormBase(parent), DsLoc(&QueryLoc, false)
{
    QueryLoc.Name = QStringLiteral("QueryLoc");
    // Set before the first open, and run again on each later one, so the formats survive every new
    // Selecionar.
    QueryLoc.AfterOpen = [](TDataSet& d) {
        for (const char16_t* c : {u"pvvltotal", u"pvvltotalate"})
            d[c].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"pvcadhorario"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    Componentes.Construir(AreaCliente(), DeclaracaoFormPVCBBusca(), {{"loc", &DsLoc}});
    setWindowTitle(QStringLiteral("Busca - v13.11.05.1"));
    // Nine digits at most, so the toInt calls in Selecionar can't overflow an int.
    for (QLineEdit* e : {EditCliente, EditVendedor, EditCarregamento, EditNota})
        e->setValidator(new QIntValidator(0, 999999999, e));
    // Ticked before the first Selecionar below, so these statuses are part of the opening list.
    for (QCheckBox* c : {cbVenda, cbSeparando, cbNoCaixa})
        c->setChecked(true);
    Busca = TBuscaIncrementalGrade::LigarEscolha(DBGridB, QueryLoc, StatusBar1, {.ManterOrdem = true},
                                                 [this] { DBGridBDblClick(); });
    // A space in a code filter opens its list.
    const std::pair<QLineEdit*, const char*> codigos[] = {
        {EditCliente, "bbCliente"}, {EditVendedor, "bbVendedor"}, {EditCarregamento, "bbCarregamento"}};
    for (const auto& [edit, botao] : codigos) {
        QAbstractButton* b = Componentes.Controle<QAbstractButton>(QLatin1String(botao));
        // The space is offered to the list button first; the numeric filter sees the key only if
        // that call left it non-null.
        TEventosControle::De(edit)->OnKeyPress = [b](QWidget* w, QChar& Key) {
            AcionarPesquisaEspaco(w, Key, nullptr, b);
            if (!Key.isNull())
                FiltrarTeclaNumerica(Key);
        };
    }
    DBGridB->OnDrawColumnCell = [this](TDBGrid& g, QPainter& canvas, const QRect& r, int linha, int, TColumn& coluna,
                                       bool selecionada) {
        // Read by the painted row's number and not from the current record, since the grid paints
        // rows other than the current one.
        const QColor cor = CorStatus(QueryLoc.RecordValue(linha, QueryLoc[u"sta"].Index()).toString().trimmed());
        if (cor.isValid())
            g.DefaultDrawColumnCell(canvas, r, linha, coluna, selecionada, cor);
        else
            g.DefaultDrawColumnCell(canvas, r, linha, coluna, selecionada);
    };
    Selecionar();
}

// Rebuilds the whole statement from the controls each time, so no filter state is kept between
// calls. An empty or zero code edit adds no condition.
void TFormPVCBBusca::Selecionar()
{
    const int empresa = Sessao().Empresa;
    QVariantList valores;
    // The inner joins on pc and cli drop an order whose client is absent from either table; the
    // left joins keep one without rep, city, load place, collection type or plan. pvvltotalate is
    // summed from the order's lines: 3 at 10.00 and 2 at 5.50 give 41.00, and no lines give null.
    QString sql = QStringLiteral(
        "select pvcod, pvempparcod, cast(pc.pardes as varchar(100)) as Cliente, cast(pc.parfan as varchar(100)) as "
        "Fantasia, cast(rca.pardes as varchar(100)) as RCA, pvvltotal, (select sum(pviqtdeatecar*pvivlven) from pvi "
        "where pvipvempparcod=pvempparcod and pvipvcod=pvcod) as pvvltotalate, cast(case when pvsta='AP' then "
        "'ORÇAMENTO' when pvsta='AA' then 'VENDA' when pvsta='MP' then 'SEPARANDO' when pvsta='MT' then 'NO CAIXA' "
        "when pvsta='FT' then 'FATURADO' else pvsta end as varchar(20)) as sta, pvcadhorario, locdes as Localidade, "
        "mundes as Cidade, munufsigla as uf, tctdoc as Cob, plpgdes as PlPg from pv "
        "left join par rca on rca.parcod = pvrcaparcod join par pc on pc.parcod = pvcliparcod "
        "join cli on cliparcod = pvcliparcod left join mun on muncod = climuncodent "
        "left join loc on loccod = cliloccod left join tc on tccod = pvtccod left join plpg on plpgcod = pvplpgcod "
        "where cast(pvcod as varchar(254)) like :0 and pvcanal in ('BL','BR') and pvempparcod = :p1 and pvsta in ('00'");
    valores << empresa;
    // Appends the value first, so the new size is its placeholder number. The company is :p1; with
    // client 15 and invoice 300 typed, they become :p2 and :p3. :0 isn't in valores and is left to
    // Busca->Abrir.
    const auto condicao = [&](const QString& Texto, const QVariant& Valor) {
        valores << Valor;
        sql += Texto.arg(valores.size());
    };
    // The '00' already in the list keeps the SQL valid with every box cleared: in ('00'). Venda
    // and Faturado ticked give in ('00','AA','FT').
    const std::pair<QCheckBox*, const char*> caixas[] = {
        {cbOrcamento, ",'AP'"}, {cbVenda, ",'AA'"}, {cbSeparando, ",'MP'"}, {cbNoCaixa, ",'MT'"}, {cbFaturado, ",'FT'"}};
    for (const auto& [caixa, status] : caixas)
        if (caixa->isChecked())
            sql += QLatin1String(status);
    sql += QLatin1Char(')');
    if (const int c = EditCliente->text().trimmed().toInt(); c > 0)
        condicao(QStringLiteral(" and pvcliparcod = :p%1"), c);
    if (const int r = EditVendedor->text().trimmed().toInt(); r > 0)
        condicao(QStringLiteral(" and pvrcaparcod = :p%1"), r);
    if (const int car = EditCarregamento->text().trimmed().toInt(); car > 0)
        condicao(QStringLiteral(" and pvcarcod = :p%1"), car);
    // By existence: an order with two invoices of the number is still one row.
    if (const int nota = EditNota->text().trimmed().toInt(); nota > 0)
        condicao(QStringLiteral(" and exists (select 1 from nf where nfpvcod = pvcod and nfnum = :p%1)"), nota);
    // With "N", a user whose code is in rca sees just the orders where he is the rep. This adds to
    // the typed rep filter and doesn't replace it: user 12 typing rep 7 gets an empty list.
    const QString ver = AbrirConsultaValor(QStringLiteral("select confvenvispedoutven from conf where confempparcod = :0"),
                                           empresa)
                            .toString()
                            .trimmed();
    const int usuario = Sessao().Usuario;
    if (ver == QLatin1String("N") && usuario > 0
        && AbrirConsultaValor(QStringLiteral("select rcaparcod from rca where rcaparcod=:0"), usuario).toInt() > 0)
        condicao(QStringLiteral(" and pvrcaparcod = :p%1"), usuario);
    sql += QStringLiteral(" order by pvcod desc");
    Busca->Abrir(sql, valores);
}

// The keys must match the texts of the CASE in Selecionar, accents included. A status outside the
// table, such as a raw pvsta, yields an invalid QColor, and the grid then draws the row in its
// default colours.
QColor TFormPVCBBusca::CorStatus(const QString& Status)
{
    static const QHash<QString, QColor> cores{{QStringLiteral("ORÇAMENTO"), QColor(0x80, 0, 0)},
                                              {QStringLiteral("VENDA"), QColor(0, 0x80, 0x80)},
                                              {QStringLiteral("SEPARANDO"), QColor(0xFF, 0x80, 0)},
                                              {QStringLiteral("NO CAIXA"), QColor(0, 0x80, 0)},
                                              {QStringLiteral("FATURADO"), QColor(0x80, 0x80, 0x80)}};
    return cores.value(Status);
}

// The list is reloaded whatever the check's outcome, so clearing the edit also lifts the filter.
void TFormPVCBBusca::EditClienteExit()
{
    ValidarCodigoCampo(nullptr, EditCliente, {EditClienteDes, EditClienteFan}, QString::fromUtf8(filtroCliente().chave),
                       filtroCliente().lista, Componentes.Controle<QAbstractButton>(QStringLiteral("bbCliente")), true,
                       false);
    Selecionar();
}

void TFormPVCBBusca::EditVendedorExit()
{
    ValidarCodigoCampo(nullptr, EditVendedor, {EditVendedorDes}, QString::fromUtf8(filtroVendedor().chave),
                       filtroVendedor().lista, Componentes.Controle<QAbstractButton>(QStringLiteral("bbVendedor")),
                       true, false);
    Selecionar();
}

void TFormPVCBBusca::EditCarregamentoExit()
{
    ValidarCodigoCampo(nullptr, EditCarregamento, {EditMotorista}, QString::fromUtf8(filtroCarregamento().chave),
                       filtroCarregamento().lista,
                       Componentes.Controle<QAbstractButton>(QStringLiteral("bbCarregamento")), true, false);
    Selecionar();
}

// Leaving the list without a choice skips the query and keeps the grid as it is.
void TFormPVCBBusca::bbClienteClick()
{
    if (MostrarPesquisaControles({EditCliente}, {EditClienteDes, EditClienteFan}, filtroCliente().lista, true, true,
                                 false))
        Selecionar();
}

void TFormPVCBBusca::bbVendedorClick()
{
    if (MostrarPesquisaControles({EditVendedor}, {EditVendedorDes}, filtroVendedor().lista, true, true, false))
        Selecionar();
}

void TFormPVCBBusca::bbCarregamentoClick()
{
    if (MostrarPesquisaControles({EditCarregamento}, {EditMotorista}, filtroCarregamento().lista, true, true, false))
        Selecionar();
}

// On a closed or empty query m_escolhido keeps its earlier value, and only a code above zero gives
// mrOk. The result is set before close() so that it is in place when the form closes.
void TFormPVCBBusca::DBGridBDblClick()
{
    if (QueryLoc.Active() && !QueryLoc.IsEmpty())
        m_escolhido = QueryLoc[u"pvcod"].AsInteger();
    SetModalResult(m_escolhido > 0 ? mrOk : mrCancel);
    close();
}

} // namespace tavoren
