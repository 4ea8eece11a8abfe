/*
 * Drives two removal screens from one base class. QueryCar holds the chosen load, and its
 * AfterScroll makes abrirLista read the rows of that load into QLista, where the user marks rows
 * with "X" in "check". tbRetirarClick asks for confirmation and calls the derived Retirar, which
 * collects the rows through Marcados and hands them to the removal service. The derived classes
 * supply the texts, the SQL, the load search and the meaning of the marked columns.
 */
#include "UnFormRetCar.h"

#include "UnServicoExpedicaoCarga.h"
#include "framework/data/Sessao.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QToolButton>

namespace tavoren {

namespace {

// Left joins keep a load whose carrier, vehicle or driver is missing; "par" is joined twice, once
// through carparcod and once through veimotcod. The text ends inside the where clause so that the
// constructor can append CondicaoCarga, which therefore has to start with " and" or be empty.
constexpr const char* kSQLCarga =
    "select carempparcod,carcod,carsta,t.pardes as transdes ,t.parcod as transcod,m.pardes as mdes,m.parcod as mcod "
    ",veides from car left join par t on t.parcod = carparcod left join vei on veicod = carveicod left join par m on "
    "m.parcod = veimotcod where carcod =:0";

// The invoices of a load whose receivable still has an open installment.
constexpr const char* kNotasAbertas =
    "from nf join cpr on cprdocnum = nfnum and cprdocserie = nfserie and cprdevparcod = nfparcod and cprempparcod = "
    "nfempparcod join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod and cprpgsta = 'A' ";

} // namespace

TFormRetiradaCarga::TFormRetiradaCarga(const TConfiguracao& Configuracao, QWidget* parent)
    : TFormBase(parent), QueryCar(QString::fromUtf8(kSQLCarga) + QString::fromUtf8(Configuracao.CondicaoCarga)),
      QLista(QString::fromUtf8(Configuracao.SQLLista)), DsCar(&QueryCar, false), DsLista(&QLista, false),
      m_config(Configuracao)
{
    QueryCar.Name = QStringLiteral("QueryCar");
    QLista.Name = QStringLiteral("QLista");
    QueryCar.SetFieldDefs(Configuracao.Declaracao().Campos(QStringLiteral("car")));
    // The list only carries the marks: never written.
    QLista.SetCachedUpdates(true);
    QLista.BeforeInsert = [](TDataSet&) { Abort(); };
    // Done after each opening, so that the fields of the rows just read are locked again; only
    // "check" can be edited.
    QLista.AfterOpen = [](TDataSet& d) {
        for (int i = 0; i < d.FieldCount(); ++i)
            d.Fields(i).SetReadOnly(d.Fields(i).FieldName() != u"check");
    };
    Componentes.Construir(AreaCliente(), Configuracao.Declaracao(), {{"car", &DsCar}, {"lista", &DsLista}});
    setWindowTitle(QString::fromUtf8(Configuracao.Titulo));
    // Needs the grid that Construir creates, and expects the mark column to be the first one of
    // the declaration.
    Marcas = new TGridCustomizado(DBGridLista);
    Marcas->DefinirColunaMarcacao(DBGridLista->Columns(0));
    // Assigned after the controls exist, because abrirLista uses tbRetirar.
    QueryCar.AfterScroll = [this](TDataSet&) { abrirLista(); };
}

int TFormRetiradaCarga::cargaAtual() const
{
    return QueryCar.Active() && !QueryCar.IsEmpty() ? QueryCar[u"carcod"].AsInteger() : 0;
}

void TFormRetiradaCarga::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, &QueryCar);
    // Reads the list explicitly, so the button and the rows match the load even if showing the
    // screen caused no scroll.
    abrirLista();
}

void TFormRetiradaCarga::abrirLista()
{
    const int carga = cargaAtual();
    // Closed first, so that without a load no rows of the previous one remain in view.
    QLista.Close();
    if (carga > 0)
        QLista.Open(QVariantList{carga});
    tbRetirar->setEnabled(carga > 0);
}

void TFormRetiradaCarga::tbBuscarClick()
{
    // Does not open the list itself; that follows from the AfterScroll of QueryCar.
    MostrarPesquisaDataSource(BuscaCargas(), &DsCar, nullptr, true);
}

QList<QVariantList> TFormRetiradaCarga::Marcados(const QStringList& Colunas) const
{
    QList<QVariantList> r;
    if (!QLista.Active())
        return r;
    for (int i = 0; i < QLista.RecordCount(); ++i) {
        // Reads by record index, so the current row of the grid does not move. The value is
        // trimmed because an unmarked char(1) comes back as a blank.
        if (QLista.RecordValue(i, QLista[u"check"].Index()).toString().trimmed() != QLatin1String("X"))
            continue;
        QVariantList linha;
        // Values keep the order of Colunas; the Retirar methods rely on it and read them by
        // position.
        for (const QString& c : Colunas)
            linha << QLista.RecordValue(i, QLista[c].Index());
        r << linha;
    }
    return r;
}

void TFormRetiradaCarga::tbRetirarClick()
{
    const int carga = cargaAtual();
    if (carga <= 0)
        return;
    if (MostrarMensagem(QString::fromUtf8(m_config.Pergunta), tmConfirmacao) != mrYes)
        return;
    try {
        // The company comes from the load record and not from the session, since the order screen
        // offers loads of any company. A true result means the load was left empty, so nothing
        // more can be removed; an exception leaves the button as it was.
        if (Retirar(QueryCar[u"carempparcod"].AsInteger(), carga))
            tbRetirar->setEnabled(false);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormRetiradaCarga::tbSairClick()
{
    close();
}

void TFormRetiradaCarga::FormClose(TCloseAction& Action)
{
    // If FecharTela refuses, the close is cancelled and the base handler is not run.
    if (!FecharTela(this, &QueryCar)) {
        Action = TCloseAction::caNone;
        return;
    }
    TFormBase::FormClose(Action);
}

// ---- orders -------------------------------------------------------------------------------------------------------

TFormRetPedCar::TFormRetPedCar(QWidget* parent)
    : TFormRetiradaCarga({"EXCLUSÃO DE PEDIDO DE CARREGAMENTO", " and carsta <> 'EX'",
                          "select cast('' as char(1)) as check, pvempparcod,pvcod,pvcliparcod,pardes,pvcadhorario from "
                          "pv left join par on parcod = pvcliparcod where pvcarcod =:0 order by pvempparcod, pvcod",
                          "Tem certeza que deseja retirar esse(s) pedido(s) desse carregamento?",
                          &DeclaracaoFormRetPedCar},
                         parent)
{
    // A click on any title marks or unmarks every order.
    DBGridLista->OnTitleClick = [this](TDBGrid&, TColumn&) { Marcas->ClicarTitulo(*DBGridLista->Columns(0)); };
}

TConsultaBusca TFormRetPedCar::BuscaCargas() const
{
    // Assembled loads of any company.
    TConsultaBusca busca({{"carcod", "Carregamento"}, {"carsta", "Status"}}, QStringLiteral("car"),
                         QStringLiteral("carsta in ('MT')"), {}, 0);
    // Column 0 is carcod, so the highest load codes come first.
    busca.BuscarPor(0, TOrdemBusca::obDescendente);
    return busca;
}

bool TFormRetPedCar::Retirar(int Empresa, int Carga)
{
    QList<TPedidoCarga> pedidos;
    // Position 0 is the company of the order and position 1 its code, matching the names
    // requested.
    for (const QVariantList& l : Marcados({QStringLiteral("pvempparcod"), QStringLiteral("pvcod")}))
        pedidos << TPedidoCarga{l.value(0).toInt(), l.value(1).toInt()};
    const TRetiradaCarga r = RetirarPedidosCarga(Empresa, Carga, pedidos);
    MostrarMensagem(QStringLiteral("Pedidos removidos do carregamento com sucesso!"), tmInformacao);
    // Reads the list again so that the removed orders disappear from it.
    abrirLista();
    if (r.Excluida) {
        // Has to come after abrirLista, which enables the button again because QueryCar still
        // holds the load.
        tbRetirar->setEnabled(false);
        MostrarMensagem(QStringLiteral("Carregamento excluido por não haver mais podidos."), tmInformacao);
    }
    return r.Excluida;
}

// ---- invoices -----------------------------------------------------------------------------------------------------

TFormRetNFCar::TFormRetNFCar(QWidget* parent)
    : TFormRetiradaCarga(
          {"Retirar Nota Fiscal de Carregamento", "", "", "Tem certeza que deseja retirar essa(s) nota(s) desse carregamento?", &DeclaracaoFormRetNFCar},
          parent)
{
    // The base received an empty list SQL; it is put together here to share kNotasAbertas with the
    // load search. The join yields one row per open installment, so "distinct" is needed: an
    // invoice with three open installments is listed once.
    QLista.SetSQL(QStringLiteral("select distinct nfempparcod,nfnum,nfparcod,nfserie,nfdemi,cast('' as char(1)) as "
                                 "check, (select pardes from par where parcod = nfparcod) as pardes ")
                  + QString::fromUtf8(kNotasAbertas) + QStringLiteral("where nfpvcarcod = :0 order by nfnum"));
    Marcas->TituloBusca = QStringLiteral("Busca de Notas");
    Marcas->MensagemNaoEncontrado = QStringLiteral("Nota não encontrada.");
}

// Uses the same join as the list, tied to the load by nfpvcarcod, so a load offered here has at
// least one invoice to show.
TConsultaBusca TFormRetNFCar::BuscaCargas() const
{
    // Invoiced loads of the company with an invoice whose receivable is still open.
    TConsultaBusca busca({{"carcod", "Carregamento"}, {"carsta", "Status"}}, QStringLiteral("car"),
                         QStringLiteral("carempparcod = :1 and carsta <> 'EX' and exists (select 1 from cars where "
                                        "carscarcod = carcod and carscarempparcod = carempparcod and carscarsta = 'FT') "
                                        "and exists (select 1 ")
                             + QString::fromUtf8(kNotasAbertas)
                             + QStringLiteral("where nfpvcarcod = carcod and nfempparcod = carempparcod)"),
                         {Sessao().Empresa}, 0);
    busca.BuscarPor(0, TOrdemBusca::obDescendente);
    return busca;
}

bool TFormRetNFCar::Retirar(int Empresa, int Carga)
{
    QList<TNotaRetirada> notas;
    // The request order is number, serie, company, partner, and the positions 0 to 3 below depend
    // on it.
    for (const QVariantList& l : Marcados({QStringLiteral("nfnum"), QStringLiteral("nfserie"),
                                           QStringLiteral("nfempparcod"), QStringLiteral("nfparcod")}))
        notas << TNotaRetirada{l.value(0).toInt(), l.value(1).toString(), l.value(2).toInt(), l.value(3).toInt()};
    const TRetiradaCarga r = RetirarNotasCarga(Empresa, Carga, notas);
    // The list is closed rather than read again, so it stays empty until abrirLista next runs.
    QLista.Close();
    return r.Excluida;
}

} // namespace tavoren
