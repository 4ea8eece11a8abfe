/*
 * Lists the sales orders that match a set of filters, together with the products on them, and
 * updates the prices of all the listed orders at once. ToolButton3Click builds and opens the order
 * query, then opens the product query for the order codes found. tbGravarClick works on that same
 * list through PedidosListados, so what is updated is the result of the last search and not the
 * current state of the filters. Progress and errors go to the log on the second page, and both
 * lists are read again after a successful update.
 */
#include "UnFormAtuPrecPed.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "sales/rules/UnAtualizacaoPrecoPedido.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tavoren {

namespace {

// Shared by both queries so that orders and products are limited to the same statuses. It holds no
// parameter, so appending it leaves the numbering of the others alone.
const char* const kStatus = "pvsta in ('AA', 'MP', 'FN')";

} // namespace

TFormAtuPrecPed::TFormAtuPrecPed(QWidget* parent)
    : TFormBase(parent), DsPedidos(&QueryPedidos, false), DsProdutos(&QueryProdutos, false), Tela(this)
{
    setObjectName("FormAtuPrecPed");
    setWindowTitle(QStringLiteral("Atualização de Preços de Pedido"));
    QueryPedidos.Name = QStringLiteral("QueryPedidos");
    QueryProdutos.Name = QStringLiteral("QueryProdutos");
    // The grids, dates and log used below are controls of this declaration, so the screen has to
    // be built before they are touched.
    Tela.Construir(AreaCliente(), DeclaracaoFormAtuPrecPed(), {{"pedidos", &DsPedidos}, {"produtos", &DsProdutos}});
    const QDate hoje = ObterDataHoraServidor().date();
    PVDti->setDate(hoje);
    PVDtf->setDate(hoje);
    // Index 0 filters by pvdlanc; ToolButton3Click switches to pvdprog only for index 1.
    ComboPVData->setCurrentIndex(0);
    MemoLog->setReadOnly(true);
    MarcarSomenteExibicao(MemoLog);
    for (TDBGrid* g : {DBGridPedidos, DBGridProdutos})
        g->SetReadOnly(true);
    // A title searches its column from the start of the text.
    const auto busca = [this](TDBGrid* grade) {
        auto* b = new TGridCustomizado(grade);
        b->TituloBusca = QStringLiteral("Busca de Documentos");
        b->MensagemNaoEncontrado = QStringLiteral("Documento não encontrado.");
        // The lambda captures the search helper by value, because the local variable is gone by
        // the time a title is clicked. A column without a field ignores the click.
        grade->OnTitleClick = [b](TDBGrid&, TColumn& c) {
            if (TField* f = c.Field())
                b->BuscarRegistroColuna(f);
        };
        return b;
    };
    m_buscaPedidos = busca(DBGridPedidos);
    m_buscaProdutos = busca(DBGridProdutos);
    // One handler serves both queries and goes by field name, so columns absent from the table
    // keep the label they had. The table is static and is built only once.
    QueryPedidos.AfterOpen = QueryProdutos.AfterOpen = [](TDataSet& q) {
        static const QHash<QString, QString> rotulos{
            {QStringLiteral("pvcod"), QStringLiteral("Pedido")},      {QStringLiteral("clides"), QStringLiteral("Cliente")},
            {QStringLiteral("pvvt"), QStringLiteral("Valor")},        {QStringLiteral("tcdes"), QStringLiteral("Cobrança")},
            {QStringLiteral("ppdes"), QStringLiteral("P.Pagamento")}, {QStringLiteral("rcades"), QStringLiteral("R.C.A.")},
            {QStringLiteral("prodes"), QStringLiteral("Produto")},    {QStringLiteral("valor"), QStringLiteral("Valor")}};
        for (int i = 0; i < q.FieldCount(); ++i)
            if (const auto r = rotulos.constFind(q.Fields(i).FieldName()); r != rotulos.constEnd())
                q.Fields(i).SetDisplayLabel(*r);
    };
    // Stays disabled until a search has found at least one order.
    Tela.Controle<QWidget>(QStringLiteral("tbGravar"))->setEnabled(false);
    PageControl1->setCurrentIndex(0);
}

// Goes through all the records by position, so it returns every listed order and not just the one
// selected in the grid. A query not yet opened gives an empty list.
QList<int> TFormAtuPrecPed::PedidosListados() const
{
    QList<int> pedidos;
    if (!QueryPedidos.Active())
        return pedidos;
    const int campo = QueryPedidos.FieldByName(QStringLiteral("pvcod")).Index();
    for (int i = 0; i < QueryPedidos.RecordCount(); ++i)
        pedidos << QueryPedidos.RecordValue(i, campo).toInt();
    return pedidos;
}

void TFormAtuPrecPed::ToolButton3Click()
{
    // The number of each parameter is its position in this list, so a condition must take its
    // number from valores.size() before its value is appended. With client 12 and load 7 filled
    // in, they become :1 and :2 after the company at :0, and the period becomes :3 and :4.
    QVariantList valores{Sessao().Empresa};
    QString sql = QStringLiteral(
        "select pvcod, pvcliparcod, c.pardes as clides, pvvt, pvdlanc, pvdprog, pvtccod, tcdes, pvppcod, ppdes, "
        "pvparcod, r.pardes as rcades from pv join par c on c.parcod = pvcliparcod left join par r on r.parcod = "
        "pvparcod left join tc on tccod = pvtccod left join pp on ppcod = pvppcod where pvempparcod = :0 and ") +
        QLatin1String(kStatus);
    // Column names come only from this fixed table; what the user types reaches the query solely
    // as a bound integer.
    static const struct {
        const char* edit;
        const char* coluna;
    } kFiltros[] = {{"EditCliCod", "pvcliparcod"}, {"EditppCod", "pvppcod"}, {"EditRcaCod", "pvparcod"},
                    {"EditTcCod", "pvtccod"},      {"EditOpnfCod", "pvopnfcod"}, {"EditCarCod", "pvcarcod"}};
    // A blank, non-numeric, zero or negative entry counts as no filter, because toInt gives 0 for
    // text it cannot read.
    for (const auto& f : kFiltros)
        if (const int codigo = Tela.Controle<QLineEdit>(QLatin1String(f.edit))->text().trimmed().toInt(); codigo > 0) {
            sql += QStringLiteral(" and ") + QLatin1String(f.coluna) + QStringLiteral(" = :") +
                   QString::number(valores.size());
            valores << codigo;
        }
    // Ticking the box drops the period altogether. Otherwise the cast to date removes the time of
    // day, so orders from any hour of the last day are included.
    if (!CBQDataAb->isChecked()) {
        sql += QStringLiteral(" and cast(%1 as date) between :%2 and :%3")
                   .arg(ComboPVData->currentIndex() == 1 ? QStringLiteral("pvdprog") : QStringLiteral("pvdlanc"))
                   .arg(valores.size())
                   .arg(valores.size() + 1);
        valores << PVDti->date() << PVDtf->date();
    }
    sql += QStringLiteral(" order by pvcod");
    // Closed before its text and parameters are replaced, as they differ from one search to the
    // next.
    QueryPedidos.Close();
    QueryPedidos.SetSQL(sql);
    QueryPedidos.SetParams(valores);
    AbrirDataSet(QueryPedidos);

    // Closed even when no order is found, so that the products of the previous search do not stay
    // on screen.
    QueryProdutos.Close();
    const QList<int> pedidos = PedidosListados();
    if (!pedidos.isEmpty()) {
        // Products are grouped by code and description. The description includes ssegdes, which
        // comes from the order item, so one product can take several rows. Two items of 100 and 50
        // in a group give valor 150, qtde 2 and media 75; a null value adds 0 but still counts in
        // the average. A group has at least one item, so the division never meets zero.
        QueryProdutos.SetSQL(QStringLiteral(
            "select pviprocod, cast(coalesce(segdes,'')||' '||coalesce(marcasdes,'')||' '||coalesce(ssegdes,'') as "
            "varchar(254)) as prodes, sum(coalesce(pvivv, 0)) as valor, count(*) as qtde, "
            "sum(coalesce(pvivv, 0)) / count(*) as media from pv join pvi on pvipvempparcod = pvempparcod and "
            "pvipvcod = pvcod join pro on procod = pviprocod left join seg on segcod = prosegcod left join marcas "
            "on marcascod = promarcascod left join sseg on ssegcod = pviuvessegcod where pvcod = any(cast(:0 as "
            "integer[])) and pvempparcod = :1 and ") + QLatin1String(kStatus) +
            QStringLiteral(" group by pviprocod, 2 order by 2"));
        QueryProdutos.SetParams(QVariantList{ListaInteiros(pedidos), Sessao().Empresa});
        AbrirDataSet(QueryProdutos);
        Tela.Controle<QWidget>(QStringLiteral("tbGravar"))->setEnabled(true);
    }
    PageControl1->setCurrentIndex(0);
}

void TFormAtuPrecPed::tbGravarClick()
{
    // Read again from the open query, so the update does not rely on the button's state. An empty
    // list ends here, before the confirmation.
    const QList<int> pedidos = PedidosListados();
    if (pedidos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos um pedido."), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja atualizar os preços dos pedidos?"), tmConfirmacao)
        != mrYes)
        return;
    // The log page is brought forward and emptied first, so the lines that follow belong to this
    // run alone.
    PageControl1->setCurrentIndex(1);
    MemoLog->clear();
    TAtualizacaoPrecoPedido atualizacao(Sessao().Empresa);
    // Each line the update reports is appended to the log; this has to be set before Atualizar is
    // called.
    atualizacao.Registrar = [this](const QString& linha) { MemoLog->appendPlainText(linha); };
    bool feito = false;
    {
        // The guard lives only inside this block, so it is released, on success or failure, before
        // the messages and the refreshes below.
        TControlesDesligados grade(QueryPedidos);
        // A failure adds its text after the lines already logged, and feito stays false. The lists
        // are then not refreshed, and the log remains on screen to show how far the run got.
        try {
            atualizacao.Atualizar(pedidos);
            feito = true;
        } catch (const std::exception& e) {
            MemoLog->appendPlainText(QString::fromUtf8(e.what()));
        }
    }
    if (!feito) {
        MostrarMensagem(QStringLiteral("Houve um erro na atualização dos preços do pedidos."), tmInformacao);
        return;
    }
    // The lists show the new values.
    QueryPedidos.Refresh();
    // Refreshed only when open, since the product query is opened only by a search that found
    // orders.
    if (QueryProdutos.Active())
        QueryProdutos.Refresh();
    MostrarMensagem(QStringLiteral("Preços atualizados com sucesso."), tmInformacao);
}

void TFormAtuPrecPed::tbSairClick()
{
    close();
}

} // namespace tavoren
