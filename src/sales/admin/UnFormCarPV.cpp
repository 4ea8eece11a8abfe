/*
 * Assembles a new load from marked orders and shows the saved ones, with the load's row and totals
 * held in DM and the order lists in two queries of the form. A new load starts by putting DM.QCar
 * in insert and listing the free orders; each mark then moves that order's figures in or out of
 * DM's totals. Saving gathers the marked codes, gives them to MontarCarga, discards the
 * provisional row and reopens the load under its new code. Scrolling to a load recalculates the
 * totals and refreshes descriptions, orders and buttons. The insert state of DM.QCar is what
 * permits marking and saving, so it has to be entered before either.
 */
#include "UnFormCarPV.h"

#include "UnFormExc.h"
#include "UnModeloMotorista.h"
#include "UnServicoCarregamento.h"
#include "config/UnModeloConfig.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "sales/rules/UnGravacaoPedido.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

namespace {

// The orders of the lists: mode 0 the free approved ones, mode 1 those of a load; each list by its block flag.
QString sqlPedidos(int modo, bool bloqueados)
{
    // Parameter :0 is the company and :1, present only for a load's orders, is the load. The
    // grouping gives one row per order, so weight and volume are sums over its lines: 10 units to
    // load at 2.5 each add 25. A line with no matching packaging adds nothing instead of making
    // the order disappear, whereas an order without lines is left out by the inner join. A null
    // block flag counts as 'N', so each order falls in exactly one of the two lists.
    return QStringLiteral(
               "select cast(pvopnfcod as varchar(10)) || '-' || "
               "coalesce(opnftopnfcod,'') as pvopnfcod, pvcod, pvempparcod, pvcadhorario, pvaltusuparcod, pvalthorario, "
               "pvsta, cli.parcod as clicod, cli.parfan as clides, ven.parcod as vencod, ven.parfan as vendes, "
               "pvvltotal, plpgdes, pvcbopcod, pvcarcod, case when opnftopnfcod = 'VE' then 1 else 0 end as entrega, "
               "coalesce(sum(uvepesobruto * pviqtdeatecar),0) as peso, coalesce(sum(uvevolume * pviqtdeatecar),0) as "
               "volume, pvbloq from pv join opnf on opnfcod = pvopnfcod join pvi on pvipvcod = pvcod and "
               "pvipvempparcod = pvempparcod left join uve on uvecod = f_embalagem_da_linha(pviuvecod, pviprocod, "
               "pviuvessegcod, pvempparcod) join par cli on cli.parcod = pvcliparcod left join "
               "par ven on ven.parcod = coalesce(pvrcaparcod, pvparcod) left join plpg on plpgcod = pvplpgcod where "
               "pvempparcod = :0 ")
        // A free order is offered only saved and with something loaded: one still in typing (new, or taken into
        // alteration, also by a workstation that died meanwhile) is no finished order, whatever its earlier save
        // served.
        + (modo == 0 ? QStringLiteral("and pvcarcod is null and pvsta = 'AA' and ") + QLatin1String(kPedidoForaDeDigitacao)
                           + QStringLiteral(" and exists (select 1 from pvi l where l.pvipvcod = pvcod and "
                                            "l.pvipvempparcod = pvempparcod and l.pviqtdeatecar > 0) ")
                     : QStringLiteral("and pvcarcod = :1 "))
        + (bloqueados ? QStringLiteral("and coalesce(pvbloq,'N') = 'S' ") : QStringLiteral("and coalesce(pvbloq,'N') <> 'S' "))
        + QStringLiteral("group by pvcod, pvempparcod, opnftopnfcod, cli.parcod, cli.parfan, ven.parcod, ven.parfan, "
                         "plpgdes order by pvcod desc");
}

// Text for the totals boxes: grouped thousands and two decimals, with zero written out rather than
// left blank.
QString numero(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v);
}

} // namespace

// Opens no query. The field definitions and dataset events are set first, then the screen is
// built, and only then are the grid's events attached, because DBGridNF is null until the build.
TFormCarPV::TFormCarPV(QWidget* parent)
    : TFormBase(parent),
      DsPV(&QueryPV, false),
      DsPVBloq(&QueryPVBloq, false)
{
    QueryPV.Name = QStringLiteral("QueryPV");
    QueryPVBloq.Name = QStringLiteral("QueryPVBloq");
    // The mark is the screen's: kept with the row, never read from the database.
    QueryPV.SetFieldDefs({TFieldDef("check").InternalCalc(TFieldType::ftString, 1)});
    // CarregarPedidos reopens both queries with new SQL, so the date format is set in AfterOpen,
    // which runs again for each opening.
    for (TQuery* q : {&QueryPV, &QueryPVBloq}) {
        q->DeclararDinheiro({"pvvltotal"});
        q->AfterOpen = [](TDataSet& d) { d[u"pvcadhorario"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn")); };
    }
    // No order row is inserted in the grid.
    QueryPV.BeforeInsert = [](TDataSet&) { throw EAbort(); };
    // EAbort cancels the insertion without a message to the user.
    QueryPVBloq.BeforeInsert = [](TDataSet&) { throw EAbort(); };
    // These keys are the ones DeclaracaoFormCarPV names as sources. The build also fills DBGridNF
    // and the button pointers that atualizarEstado uses without a null check.
    Componentes.Construir(AreaCliente(), DeclaracaoFormCarPV(),
                          {{"car", &DM.DsCar}, {"pv", &DsPV}, {"pvbloq", &DsPVBloq}});
    setWindowTitle(QStringLiteral("Carregamento por Pedido"));
    // The totals are calculated first because MostrarCarga ends by writing DM's totals to the
    // screen; in the other order it would show those of the previous row.
    DM.QCar.AfterScroll = [this](TDataSet&) {
        DM.CalcularTotais();
        MostrarCarga();
    };
    DM.DsCar.OnStateChange = [this](TDataSource&) { atualizarEstado(); };
    DBGridNF->OnDblClick = [this](TDBGrid&) { AlternarPedido(); };
    DBGridNF->OnTitleClick = [this](TDBGrid&, TColumn& c) { DBGridNFTitleClick(c); };
    // The space is replaced by a null character so that the grid does not also treat it as typed
    // text.
    TEventosControle::De(DBGridNF)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == u' ') {
            k = QChar();
            AlternarPedido();
        }
    };
    m_permissoes = ObterPermissoesTela();
}

TFormCarPV::~TFormCarPV() = default;

void TFormCarPV::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, &DM.QCar);
    // The permissions were read at the end of the constructor, so the buttons can now get their
    // first state.
    atualizarEstado();
}

void TFormCarPV::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(&DM.QCar, Key, Shift, this, nullptr);
}

void TFormCarPV::FormClose(TCloseAction& Action)
{
    // A load still being typed is dropped without a question. It exists only in the dataset until
    // MontarCarga runs, so cancelling the edit and the pending updates leaves nothing behind.
    if (DM.QCar.IsEditing()) {
        DM.QCar.Cancel();
        DM.QCar.CancelUpdates();
    }
    TFormBase::FormClose(Action);
}

void TFormCarPV::tbSairClick()
{
    close();
}

// The insert state splits the screen in two: during it only saving and the entry fields are
// available, outside it the other actions. An empty or closed dataset, or a code of zero, counts
// as no load and disables deletion and printing. Saving needs no permission test of its own, as
// the insert state is reached through tbNovoClick, which requires one.
void TFormCarPV::atualizarEstado()
{
    const bool inserindo = DM.QCar.State() == TDataSetState::dsInsert;
    const bool temCarga = DM.QCar.Active() && !DM.QCar.IsEmpty() && DM.QCar[u"carcod"].AsInteger() > 0;
    tbNovo->setEnabled(!inserindo && m_permissoes.Inserir);
    tbGravar->setEnabled(inserindo);
    tbExcluir->setEnabled(!inserindo && temCarga && m_permissoes.Excluir);
    tbBuscar->setEnabled(!inserindo);
    ToolButton7->setEnabled(!inserindo && temCarga);
    // The mark "busca" is given to the lookup buttons of vehicle, driver and checker in the
    // declaration, so a new lookup with that mark follows the state without a change here.
    for (QWidget* w : Componentes.Marcados(QStringLiteral("busca")))
        w->setEnabled(inserindo);
    // The edits are found by their declared names. A renamed one is skipped silently and would
    // keep its previous read-only state.
    for (const char* nome : {"DBEditVei", "DBEditMot", "DBEditConf", "DBEditObs"})
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome)))
            e->setReadOnly(!inserindo);
}

// Only writes out what DM holds and calculates nothing, so it must be called after each change to
// the totals.
void TFormCarPV::mostrarTotais()
{
    const TTotaisCarga& t = DM.Totais();
    for (const auto& [nome, texto] : {std::pair{"EditQtde", QString::number(t.Qtde)}, {"EditValor", numero(t.Valor)},
                                      {"EditPeso", numero(t.Peso)}, {"EditVolume", numero(t.Volume)},
                                      {"EditEntregas", QString::number(t.Entregas)}})
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome)))
            e->setText(texto);
}

// Both lists are always reloaded together, so they describe the same mode and load. The marks are
// lost on reopening, since they exist only in the rows already read.
void TFormCarPV::CarregarPedidos(int Modo)
{
    MostrarAguarde(2);
    const int carga = DM.QCar.Active() && !DM.QCar.IsEmpty() ? DM.QCar[u"carcod"].AsInteger() : 0;
    // The number of values follows the SQL: only the text for a load's orders has a :1.
    const QVariantList parametros = Modo == 0 ? QVariantList{Sessao().Empresa} : QVariantList{Sessao().Empresa, carga};
    // Both queries are closed before their text is replaced, as the new SQL takes effect at the
    // next opening.
    QueryPV.Close();
    QueryPVBloq.Close();
    QueryPV.SetSQL(sqlPedidos(Modo, false));
    QueryPVBloq.SetSQL(sqlPedidos(Modo, true));
    QueryPV.Open(parametros);
    QueryPVBloq.Open(parametros);
    FecharAguarde();
}

void TFormCarPV::MostrarCarga()
{
    const int carga = DM.QCar.Active() && !DM.QCar.IsEmpty() ? DM.QCar[u"carcod"].AsInteger() : 0;
    // The single row comes back as a list in select order: vehicle, driver, checker. The left
    // joins keep the other names when one is missing, and with no row at all the list is empty, so
    // the loop below clears the three boxes.
    const QVariantList d =
        AbrirConsultaValor(QStringLiteral("select veides ,m.parfan as motdes ,c.parfan as conferentedes from car left "
                                          "join vei on veicod = carveicod left join par m on m.parcod = carmotparcod "
                                          "left join par c on c.parcod = carconferenteparcod where carcod=:0"),
                           carga)
            .toList();
    for (const auto& [nome, i] : {std::pair{"EditVeiDes", 0}, {"EditMotDes", 1}, {"EditConfDes", 2}})
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome)))
            e->setText(d.value(i).toString());
    // The code is padded to eight digits, so load 42 shows as 00000042; without a load the label
    // is emptied.
    if (auto* painel = findChild<QLabel*>(QStringLiteral("PanelCodigo")))
        painel->setText(carga > 0 ? QStringLiteral(" Código => ") + FormatFloat(QStringLiteral("00000000"), carga)
                                  : QString());
    // Without a saved code the lists are left alone, which keeps the free orders on screen while a
    // new load is being typed.
    if (carga > 0)
        CarregarPedidos(1);
    mostrarTotais();
    atualizarEstado();
}

void TFormCarPV::tbNovoClick()
{
    if (DM.QCar.IsEditing() || !m_permissoes.Inserir)
        return;
    // Append needs an open dataset. The parameters are load and company, the same order used when
    // a saved load is reopened.
    if (!DM.QCar.Active())
        DM.QCar.Open(QVariantList{0, 0});
    DM.QCar.Append();
    // Called after Append, so the free orders replace the list of the load shown before.
    CarregarPedidos(0);
    DM.QCar[u"carobs"].SetAsString(QStringLiteral("Carregamento por Pedido"));
    mostrarTotais();
    if (auto* w = findChild<QWidget*>(QStringLiteral("DBEditVei")))
        w->setFocus();
}

// Keeps one rule: DM's totals are the sum of the marked rows. It does nothing outside insertion,
// so a saved load's list can be browsed without altering its figures.
void TFormCarPV::AlternarPedido()
{
    if (!QueryPV.Active() || QueryPV.IsEmpty() || DM.QCar.State() != TDataSetState::dsInsert)
        return;
    const bool marcado = QueryPV[u"check"].AsString() == QLatin1String("X");
    const int entrega = QueryPV[u"entrega"].AsInteger();
    const double volume = QueryPV[u"volume"].AsFloat(), peso = QueryPV[u"peso"].AsFloat(),
                 valor = QueryPV[u"pvvltotal"].AsFloat();
    // The old mark decides the direction: marking an order worth 150.00 adds 150.00, and a second
    // toggle takes the same amount off. The delivery count moves only for orders whose operation
    // type is 'VE', as the query gives 0 for the others.
    if (marcado)
        DM.RetirarTotais(entrega, volume, peso, valor);
    else
        DM.IncluirTotais(entrega, volume, peso, valor);
    QueryPV[u"check"].SetAsString(marcado ? QString() : QStringLiteral("X"));
    mostrarTotais();
}

void TFormCarPV::DBGridNFTitleClick(TColumn& Coluna)
{
    if (Coluna.FieldName != QLatin1String("check") || !QueryPV.Active() || DM.QCar.State() != TDataSetState::dsInsert)
        return;
    // The column title remembers the last action. It starts as a blank, so the first click marks
    // every row and writes "X"; the next finds "X" and unmarks them.
    const QString nova = Coluna.TitleCaption() == QLatin1String("X") ? QString() : QStringLiteral("X");
    QueryPV.VisitarRegistros([&](bool) {
        // Rows already in the wanted state are skipped so that they are not counted twice: with 5
        // orders and 2 already marked, only the other 3 are added.
        if (QueryPV[u"check"].AsString() == nova)
            return;
        const int entrega = QueryPV[u"entrega"].AsInteger();
        const double volume = QueryPV[u"volume"].AsFloat(), peso = QueryPV[u"peso"].AsFloat(),
                     valor = QueryPV[u"pvvltotal"].AsFloat();
        if (nova.isEmpty())
            DM.RetirarTotais(entrega, volume, peso, valor);
        else
            DM.IncluirTotais(entrega, volume, peso, valor);
        QueryPV[u"check"].SetAsString(nova);
    });
    // Changed after the visit, so the next click on the title does the opposite.
    Coluna.SetTitleCaption(nova);
    mostrarTotais();
}

void TFormCarPV::tbGravarClick()
{
    if (DM.QCar.State() != TDataSetState::dsInsert)
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja montar o(s) pedido(s)?"), tmConfirmacao) != mrYes)
        return;
    try {
        // Clicking a QToolButton does not take the focus from the field being typed in, so that
        // field is checked here before its value is used.
        Componentes.ValidarCodigoExistente(focusWidget());
        QList<int> pedidos;
        if (QueryPV.Active())
            QueryPV.VisitarRegistros([&](bool) {
                // The codes are gathered from the whole list, not just the current row, and go to
                // MontarCarga in list order.
                if (QueryPV[u"check"].AsString() == QLatin1String("X"))
                    pedidos << QueryPV[u"pvcod"].AsInteger();
            });
        if (pedidos.isEmpty()) {
            MostrarMensagem(QStringLiteral("Selecione pelo menos um pedido."), tmAdvertencia);
            return;
        }
        // The vehicle and driver the load requires, checked as its post would.
        DM.ValidarObrigatorios();
        TNovaCarga nova;
        nova.Empresa = Sessao().Empresa;
        nova.Veiculo = DM.QCar[u"carveicod"].AsInteger();
        nova.Motorista = DM.QCar[u"carmotparcod"].AsInteger();
        nova.Conferente = DM.QCar[u"carconferenteparcod"].AsInteger();
        nova.Observacao = DM.QCar[u"carobs"].AsString();
        // The load is written by MontarCarga from plain values, not by posting DM.QCar. If it
        // throws, the lines below do not run, so the screen stays in insertion with its marks.
        const TCargaMontada montada = MontarCarga(nova, pedidos);
        // The provisional row is discarded so that it cannot be posted as a second load; the saved
        // one is then read back by its new code.
        DM.QCar.Cancel();
        DM.QCar.CancelUpdates();
        DM.QCar.Open(QVariantList{montada.Carga, nova.Empresa});
        MostrarMensagem(QStringLiteral("Número de pedidos montados: ") + QString::number(montada.Pedidos), tmInformacao);
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, nullptr);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // Nothing was written; the orders still listed as they were may be marked again.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormCarPV::tbBuscarClick()
{
    if (DM.QCar.IsEditing())
        return;
    // The customer column gives a name only when all the load's orders share one customer. Three
    // orders of customer 7 show that name; one more for customer 8 turns it into 'DIVERSOS', as
    // does a load with no orders. The company is an integer placed directly in the text, which
    // leaves :0 for the search. Loads in 'MP' are listed only when confexccarmap is "S", and those
    // in 'EX' never.
    const QString sql =
        QStringLiteral("select carcod, carempparcod, carnum, carsta, case when (select count(distinct pvcliparcod) from "
                       "pv where pvcarcod = carcod) = 1 then (select pardes from par where parcod = (select "
                       "max(pvcliparcod) from pv where pvcarcod = carcod)) else 'DIVERSOS' end as cliente, carobs as "
                       "Observacao, m.pardes as motorista, veides as veiculo from car left join vei on veicod = carveicod "
                       "left join par m on m.parcod = carmotparcod where carsta <> 'EX' and carempparcod = ")
        + QString::number(Sessao().Empresa) + QStringLiteral(" and cast(carcod as varchar(20)) like :0 ")
        + (ValorConf(QStringLiteral("confexccarmap"))
                   .toString()
                   .trimmed()
                   == QLatin1String("S")
               ? QString()
               : QStringLiteral("and carsta<>'MP' "))
        + QStringLiteral("order by carcod");
    MostrarPesquisaDataSource(TConsultaBusca(sql), &DM.DsCar, nullptr, true);
}

void TFormCarPV::tbExcluirClick()
{
    // Tested before anything else, so a second deletion dialog is refused even when a load is
    // selected.
    if (TFormExc::Aberta()) {
        MostrarMensagem(QStringLiteral("Apenas uma exclusão com motivo pode ser efetuada por vez!"), tmAdvertencia);
        return;
    }
    if (!DM.QCar.Active() || DM.QCar.IsEmpty() || DM.QCar[u"carcod"].AsInteger() <= 0)
        return;
    // The dialog is a local object, valid because ShowModal returns only once it is closed. It
    // works on DM's own source, so it acts on the load shown.
    TFormExc exclusao;
    exclusao.Origem = QStringLiteral("formcarpv");
    exclusao.DsOrigem = &DM.DsCar;
    exclusao.ShowModal();
}

void TFormCarPV::ToolButton7Click()
{
    const int carga = DM.QCar.Active() && !DM.QCar.IsEmpty() ? DM.QCar[u"carcod"].AsInteger() : 0;
    if (carga <= 0)
        return;
    // The values travel as one text of name=value pairs joined by "&": load 15 of company 1 gives
    // P_CARCOD=15&P_EMP=1.
    MostrarGerenciadorImpressao(QStringLiteral("MAPA_SEP_CAR"), QStringLiteral("P_CARCOD=") + QString::number(carga)
                                                                  + QStringLiteral("&P_EMP=")
                                                                  + QString::number(Sessao().Empresa));
}

void TFormCarPV::ValidarMotorista()
{
    if (DM.QCar.State() != TDataSetState::dsInsert)
        return;
    const int motorista = DM.QCar[u"carmotparcod"].AsInteger();
    // Zero days or fewer turns the check off, and an empty driver code has nothing to check; both
    // end the method before the driver is looked up.
    const int dias = ModeloConfig::LerBloqueioMotoristaPendente();
    if (motorista <= 0 || dias <= 0)
        return;
    // A driver blocked by an old unsettled load is refused; one with pending loads not yet blocked is accepted.
    const ModeloMotorista modelo(motorista);
    // Both conditions are needed to refuse: a pending settlement for the configured days and the
    // driver's block. Failing either one accepts the driver.
    if (!modelo.PossuiPendenciaAcerto(dias) || !modelo.EstaBloqueado())
        return;
    MostrarMensagem(ModeloMotorista::MensagemPendencia(dias), tmAdvertencia);
    // The code belongs to the load's row and the name to a separate edit, so each is cleared;
    // otherwise the refused driver's name would remain beside an empty code.
    DM.QCar[u"carmotparcod"].Clear();
    if (auto* e = findChild<QLineEdit*>(QStringLiteral("EditMotDes")))
        e->clear();
}

} // namespace tavoren
