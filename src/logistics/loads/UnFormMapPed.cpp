/*
 * Lists a company's orders on two pages, those waiting for separation and those already mapped,
 * and acts on the marked rows. The current page decides the query, the SQL and what the buttons
 * do. Printing from the first page checks for cuts and maps the orders before printing; from the
 * second it just prints again, and orders can also be returned. Marks live in the fetched rows, so
 * an action reads them with PedidosMarcados first and relists at the end through
 * tbSelecionarClick.
 */
#include "UnFormMapPed.h"

#include "UnFormInfoPedidoCorte.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnTiposPedido.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "sales/admin/UnServicoSeparacaoPedido.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

namespace {

// Placeholders :0 and :1 are the order situation and the company; :2 and :3 exist only for mapped
// orders limited by date. For waiting orders qualquerData has no effect: an order programmed for
// tomorrow stays out, while one with no programmed date counts as today and is listed. A null
// pvbloq counts as not blocked.
QString sqlPedidos(bool mapeados, bool qualquerData)
{
    return QStringLiteral(
               "select cast(' ' as varchar(1)) as check, pvcadhorario as pvdtlan, pvcod, round(pvvltotalate, 2) as "
               "pvvltotalate, plpgdes, pc.parcod as clicod, coalesce(pc.parfan, pc.pardes) as clides, locdes, "
               "rotades, ven.parcod as vencod, coalesce(ven.parfan, ven.pardes) as vendes from pv join par pc on "
               "pc.parcod = pvcliparcod join cli on cliparcod = pvcliparcod left join loc on cliloccod = loccod left "
               "join rota on locrotacod = rotacod left join par ven on ven.parcod = pvrcaparcod left join plpg on "
               "pvplpgcod = plpgcod where coalesce(pvbloq, 'N') = 'N' and pvsit = :0 and pvempparcod = :1 ")
        + (mapeados ? QStringLiteral("and pvsta = 'MP' ")
                          + (qualquerData ? QString()
                                          : QStringLiteral("and cast(pvcadhorario as date) between :2 and :3 "))
                    : QStringLiteral("and pvsta = 'AA' and cast(coalesce(pvdtprog, now()) as date) <= cast(now() as "
                                     "date) "))
        + QStringLiteral("order by pvcadhorario desc");
}

} // namespace

TFormMapPed::TFormMapPed(QWidget* parent)
    : TFormBase(parent), DsPV(&QueryPV, false), DsPVMap(&QueryPVMap, false)
{
    QueryPV.Name = QStringLiteral("QueryPV");
    QueryPVMap.Name = QStringLiteral("QueryPVMap");
    for (TQuery* q : {&QueryPV, &QueryPVMap}) {
        // The grids carry only the marks: never written.
        q->SetCachedUpdates(true);
        // Aborting the insert keeps a blank row from being added through the grid.
        q->BeforeInsert = [](TDataSet&) { Abort(); };
        q->DeclararDinheiro({"pvvltotalate"});
        q->AfterOpen = [](TDataSet& d) { d[u"pvdtlan"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy")); };
    }
    Componentes.Construir(AreaCliente(), DeclaracaoFormMapPed(), {{"pv", &DsPV}, {"pvmap", &DsPVMap}});
    setWindowTitle(QStringLiteral("Separação por Pedido"));
    // Column 0 is the mark and stays editable; the loop starts at 1 to lock the others.
    for (auto [grade, marcas] : {std::pair{DBGridPV, &m_marcasPV}, {DBGridPVMap, &m_marcasMap}}) {
        for (int i = 1; i < grade->ColumnCount(); ++i)
            grade->Columns(i)->SetReadOnly(true);
        *marcas = new TGridCustomizado(grade);
        (*marcas)->DefinirColunaMarcacao(grade->Columns(0));
        (*marcas)->TituloBusca = QStringLiteral("Busca de Documentos");
        (*marcas)->MensagemNaoEncontrado = QStringLiteral("Documento não encontrado.");
    }
    // Each page has its own query, so arriving at a page lists it afresh and drops marks made
    // there earlier.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] {
        tbDevolver->setEnabled(false);
        tbImprMapa->setEnabled(false);
        tbSelecionarClick();
    });
}

void TFormMapPed::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    // Both ends of the range start at the server's date, so the mapped page first shows a single
    // day.
    const QDate hoje = ObterDataHoraServidor().date();
    DTPInicio->setDate(hoje);
    DTPFim->setDate(hoje);
    // Setting the index emits no change when page 0 is already current, so the list is requested
    // explicitly below.
    PageControl->setCurrentIndex(0);
    tbSelecionarClick();
}

bool TFormMapPed::mapeados() const
{
    return PageControl->currentIndex() == 1;
}

TQuery& TFormMapPed::query() const
{
    // The const_cast lets the const PedidosMarcados and the methods that reopen the query share
    // one choice of page.
    return const_cast<TQuery&>(mapeados() ? QueryPVMap : QueryPV);
}

void TFormMapPed::tbSelecionarClick()
{
    tbDevolver->setEnabled(false);
    tbImprMapa->setEnabled(false);
    // A refusal here leaves the buttons disabled and the rows already on screen as they were.
    if (!ConfSim(QStringLiteral("confmappv")))
        return;
    TQuery& q = query();
    const bool mp = mapeados();
    const bool qualquer = CheckQualquerData->isChecked();
    QVariantList p{ConverterTipoPedidoTexto(1), Sessao().Empresa};
    // The values must follow the placeholders of sqlPedidos, which gets the same two flags: four
    // values for mapped orders with a range, two otherwise.
    if (mp && !qualquer)
        p << DTPInicio->date() << DTPFim->date();
    try {
        q.Close();
        q.SetSQL(sqlPedidos(mp, qualquer));
        q.Open(p);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Reached only when the query opened, so after a failure both buttons remain disabled.
    tbImprMapa->setEnabled(!q.IsEmpty());
    tbDevolver->setEnabled(mp && !q.IsEmpty());
}

QList<int> TFormMapPed::PedidosMarcados() const
{
    QList<int> r;
    TQuery& q = query();
    if (!q.Active())
        return r;
    // Rows are read by index, without moving the current record. With pvcod 18, 15, 12 and marks
    // on the first and last, the result is 18, 12, in listing order.
    for (int i = 0; i < q.RecordCount(); ++i)
        if (q.RecordValue(i, q[u"check"].Index()).toString() == QLatin1String("X"))
            r << q.RecordValue(i, q[u"pvcod"].Index()).toInt();
    return r;
}

void TFormMapPed::tbImprMapaClick()
{
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja emitir o mapa de separação do(s) pedido(s) "
                                       "selecionado(s)?"),
                        tmConfirmacao)
        != mrYes)
        return;
    try {
        const QList<int> pedidos = PedidosMarcados();
        // An empty selection takes the same route as a failure: the catch shows the text as a
        // warning and the page is listed again.
        if (pedidos.isEmpty())
            throw std::runtime_error("Selecione o(s) Pedido(s).");
        // On the mapped page all marked orders are printed; on the first page this is replaced by
        // the orders actually moved.
        QList<int> impressos = pedidos;
        if (!mapeados()) {
            TFormInfoPedidoCorte corte(this);
            for (int p : pedidos)
                corte.AdicionarPedido(p);
            // Declining the cut warning returns before anything is mapped and without relisting,
            // so the marks remain.
            if (!corte.Confirmar())
                return;
            // Only the orders still approved go to separation; one loaded, invoiced or mapped meanwhile is named.
            const TSeparacaoPedidos r = MapearPedidos(Sessao().Empresa, pedidos);
            if (!r.Recusados.isEmpty())
                MostrarMensagem(AvisoPedidosRecusados(r.Recusados, QStringLiteral("mapeado")), tmAdvertencia);
            // With 5, 7 and 9 marked and only 7 refused, Movidos holds 5 and 9: the message says 2
            // and the map covers those two.
            impressos = r.Movidos;
            MostrarMensagem(QStringLiteral("Número de pedidos mapeados: ") + QString::number(impressos.size()),
                            tmInformacao);
        } else {
            MostrarMensagem(QStringLiteral("Número de pedidos impressos: ") + QString::number(impressos.size()),
                            tmInformacao);
        }
        // When every order was refused there is nothing to print, and the print manager is not
        // opened.
        if (!impressos.isEmpty())
            MostrarGerenciadorImpressao(QStringLiteral("MAPA_SEP_PED"), ParametroMapaPedidos(impressos));
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Runs after an exception too, since opening the print manager may fail when the orders have
    // already been mapped.
    tbSelecionarClick();
}

void TFormMapPed::tbDevolverClick()
{
    // Returning applies to mapped orders alone, so the page is checked here as well as in the
    // button's enabled state.
    if (!mapeados())
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja devolver os pedidos selecionados para o STATUS anterior?"),
                        tmConfirmacao)
        != mrYes)
        return;
    try {
        const QList<int> pedidos = PedidosMarcados();
        if (pedidos.isEmpty())
            throw std::runtime_error("Selecione o(s) Pedido(s).");
        const TSeparacaoPedidos r = DevolverPedidos(Sessao().Empresa, pedidos);
        if (!r.Recusados.isEmpty())
            MostrarMensagem(AvisoPedidosRecusados(r.Recusados, QStringLiteral("devolvido")), tmAdvertencia);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Relisting also follows a partial refusal, so the page shows what DevolverPedidos left
    // mapped.
    tbSelecionarClick();
}

void TFormMapPed::tbSairClick()
{
    close();
}

} // namespace tavoren
