/*
 * Invoices all the orders of one load in a single transaction. Novo picks a load through the
 * search, which moves QueryCar; its scroll event copies carrier, vehicle and driver into the
 * edits, and definirModo opens them for changes. tbFaturarClick runs the checks and questions
 * first, then faturar takes the locks, validates the orders and calls faturarPedido for each of
 * them. Messages go to MemoMensagem, and the mode is left once a run ends without an exception.
 * After a failure the mode stays on, so the data can be corrected and the run repeated.
 */
#include "UnFormFat.h"

#include "UnFaturamentoBanco.h"
#include "framework/data/DadosTela.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnExcecaoEdit.h"
#include "sales/admin/UnServicoCarregamento.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>

#include <stdexcept>

namespace tavoren {

namespace {

// The load's own driver goes before the vehicle's: with carmotparcod 0 or null and veimotcod 45
// the result is 45. The join to par repeats the same expression, so the name shown belongs to the
// code shown; the two must change together.
const char* const kCarga =
    "select carcod,carempparcod, carnum,carsta, carveicod,carparcod"
    ",case when carmotparcod > 0 then carmotparcod else veimotcod end as carmotparcod"
    ",par.pardes,veides,forn.parcod as transpcod, forn.pardes as transdes"
    " from car"
    " left join vei on veicod = carveicod"
    " left join par on parcod = case when carmotparcod > 0 then carmotparcod else veimotcod end"
    " left join par forn on forn.parcod = cartranspparcod"
    " where carcod =:0"
    " and carempparcod = :1";

// The load's summary: orders with a loaded value, their value, the gross weight and volume of their loaded lines
// (the sale packaging's), and the orders of operations that deliver ('VE').
const char* const kResumoCarga =
    "with c as (select cast(:0 as integer) as carga, cast(:1 as integer) as empresa), "
    "p as (select pv.* from pv, c where pvcarcod = c.carga and pvempparcod = c.empresa and pvvltotalatecar > 0), "
    "i as (select coalesce(sum(uvepesobruto * pviqtdeatecar), 0) as peso, coalesce(sum(uvevolume * pviqtdeatecar), 0) "
    "        as volume "
    "        from pv join c on pvcarcod = c.carga and pvempparcod = c.empresa "
    "        join pvi on pvipvcod = pvcod and pvipvempparcod = pvempparcod and pviqtdeatecar > 0 "
    "        left join uve on uvecod = f_embalagem_da_linha(pviuvecod, pviprocod, pviuvessegcod, pvempparcod)) "
    "select (select carcadhorario from car, c where carcod = c.carga and carempparcod = c.empresa), "
    "       (select count(*) from p), (select coalesce(sum(pvvltotalatecar), 0) from p), i.peso, i.volume, "
    "       (select count(*) from p join opnf on opnfcod = pvopnfcod where opnftopnfcod = 'VE') "
    "  from i";

// One name serves both to look for a running process and to start it, so the two cannot drift
// apart.
const char* const kExecutavelNFe = "NFe.exe";

// A null or zero code becomes empty text, not "0": FormClose and trazerMotorista test the edits
// with isEmpty to know whether a carrier, vehicle or driver was given.
QString texto(const TField& f)
{
    return f.IsNull() || f.AsInteger() == 0 ? QString() : QString::number(f.AsInteger());
}

} // namespace

TFormFat::TFormFat(QWidget* parent)
    : TFormBase(parent),
      QueryCar(QString::fromLatin1(kCarga)),
      DsCar(&QueryCar, false)
{
    QueryCar.Name = QStringLiteral("QueryCar");
    // The fields come from the screen's declaration. Those marked as calculated here are not
    // columns of kCarga: QueryCarCalcFields fills them, and it uses these same names. The
    // definitions must be set before QueryCar opens.
    std::vector<TFieldDef> campos = DeclaracaoFormFat().Campos(QStringLiteral("car"));
    for (TFieldDef& c : campos) {
        const QString& n = c.FieldName();
        if (n == QLatin1String("CarsDataHora"))
            c.Calculated(TFieldType::ftDateTime);
        else if (n == QLatin1String("Valor") || n == QLatin1String("Peso"))
            c.Calculated(TFieldType::ftFloat);
        else if (n == QLatin1String("Qtde") || n == QLatin1String("Volume") || n == QLatin1String("entregas"))
            c.Calculated(TFieldType::ftInteger);
    }
    QueryCar.SetFieldDefs(std::move(campos));
    QueryCar.OnCalcFields = [this](TDataSet& d) { QueryCarCalcFields(d); };
    QueryCar.AfterScroll = [this](TDataSet& d) { QueryCarAfterScroll(d); };

    // The vehicle's button and exit are the screen's (they fill the driver); the lookups are tied after them.
    Componentes.LigarLookups = false;
    Componentes.Construir(AreaCliente(), DeclaracaoFormFat(), {{"car", &DsCar}});
    connect(Componentes.Controle<QToolButton>(QStringLiteral("bbV")), &QToolButton::clicked, this, [this] {
        try {
            // Exceptions are caught inside the slot because Qt does not support letting them pass
            // through its signal delivery.
            bbVClick();
        } catch (const std::exception& e) {
            TratarExcecaoAplicacao(this, e);
        }
    });
    // Done by hand because LigarLookups was turned off above; without this loop no edit of the
    // screen would have its lookup.
    for (const auto& l : Componentes.Lookups())
        l.lookup->Ligar(l.codigo, l.descricoes, l.botao);
    setWindowTitle(QStringLiteral("Faturar Carregamento"));

    const QVariantList conf =
        AbrirConsultaValor(QStringLiteral("select conf_tipo_frete_padrao, conf_perm_alt_tipo_frete from conf where "
                                          "confempparcod = :0"),
                           Sessao().Empresa)
            .toList();
    // Any value but 1 selects option 0, also when the company has no configuration: the list is
    // then empty, value(0) converts to 0, and the group is disabled too because value(1) is not
    // "S".
    const int frete = conf.value(0).toInt() == 1 ? 1 : 0;
    if (auto* b = RGTipoDeFrete->findChild<QRadioButton*>(QStringLiteral("RGTipoDeFrete_%1").arg(frete)))
        b->setChecked(true);
    RGTipoDeFrete->setEnabled(conf.value(1).toString().trimmed() == QLatin1String("S"));
    PageControl1->setCurrentIndex(0);
    // The dates start from the server's clock, the same one tbFaturarClick validates them against,
    // so a wrong workstation date does not enter them.
    const QDateTime agora = ObterDataHoraServidor();
    DEmi->setDate(agora.date());
    DSaida->setDate(agora.date());
    HSaida->setTime(agora.time());
    // Starts idle: the edits are read-only and Faturar is disabled until a load is taken.
    definirModo(false);
}

TFormFat::~TFormFat() = default;

// Gives 0 when no load is open; callers take any value above 0 as a load.
int TFormFat::carga() const
{
    return QueryCar.Active() && !QueryCar.IsEmpty() ? QueryCar[u"carcod"].AsInteger() : 0;
}

// Collects the edits into one value, so a run works on a copy and does not read the controls
// again. Option 1 of the freight group gives "F"; option 0 or no selection gives "C".
TDadosFaturamento TFormFat::DadosFaturamento() const
{
    TDadosFaturamento d;
    d.Emissao = DEmi->date();
    d.Saida = DSaida->date();
    d.HoraSaida = HSaida->time();
    d.TipoFrete = RGTipoDeFrete->property("ItemIndex").toInt() == 1 ? QStringLiteral("F") : QStringLiteral("C");
    d.Transportadora = CodigoDigitado(EditT->text());
    d.Veiculo = CodigoDigitado(EditV->text());
    d.Motorista = CodigoDigitado(EditM->text());
    d.CobrancaBoleto = CodigoDigitado(EditBol->text());
    return d;
}

// ---- opening, modes and closing -------------------------------------------------------------------------------------

void TFormFat::FormShow()
{
    TFormBase::FormShow();
    TDadosTelaFuncoes dados;
    // This screen has no record in edit of its own, so the common routines receive functions in
    // place of a data set; this one brings QueryCar back to zero keys.
    dados.reabrirComParametrosZerados = [this] { QueryCar.Open(QVariantList{0, 0}); };
    PrepararTela(this, &dados);
}

// Switches between idle and invoicing, keeping m_faturando and the controls in step. Faturar is
// enabled exactly when Novo, the packing list and Sair are not, so another load cannot be taken
// halfway through; set the flag through here and not directly.
void TFormFat::definirModo(bool faturando)
{
    m_faturando = faturando;
    tbNovo->setEnabled(!faturando);
    tbImprRomaneio->setEnabled(!faturando);
    tbSair->setEnabled(!faturando);
    tbFaturar->setEnabled(faturando);
    for (const char* botao : {"bbT", "bbV", "bbM", "bbBol"})
        Componentes.Controle<QToolButton>(QString::fromLatin1(botao))->setEnabled(faturando);
    for (QLineEdit* e : {EditT, EditV, EditM, EditBol})
        e->setReadOnly(!faturando);
}

void TFormFat::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Esc while a load is taken asks before leaving the invoicing; idle, it closes the screen.
    TDadosTelaFuncoes dados;
    dados.edicaoPendente = [this] { return m_faturando; };
    dados.cancelarEdicao = [this] { definirModo(false); };
    TratarTeclasFormulario(&dados, Key, Shift, this, PageControl1);
}

void TFormFat::FormClose(TCloseAction& Action)
{
    // A load taken and not invoiced, with carrier and vehicle given: invoice it before leaving?
    if (m_faturando && carga() > 0 && !EditT->text().isEmpty() && !EditV->text().isEmpty()) {
        // Cancel keeps the screen open with the load still taken; No closes without invoicing.
        switch (MostrarMensagem(QStringLiteral("Deseja faturar antes de sair?"), tmConfirmaGravacao)) {
        case mrCancel:
            Action = TCloseAction::caNone;
            return;
        case mrYes:
            tbFaturarClick();
            break;
        default:
            break;
        }
    }
    QueryCar.Close();
    TFormBase::FormClose(Action);
}

void TFormFat::tbSairClick()
{
    close();
}

// ---- the load ---------------------------------------------------------------------------------------------------

void TFormFat::tbNovoClick()
{
    // Lists loads of the company whose status is neither 'EX' nor 'FT'. Where conf_usa_conf_cega
    // is 'S' the load must also have car_conf_cega_liberado at 'S'; otherwise that condition is
    // simply true. The inner join means a company without a conf row gets no loads. The code is
    // compared as text, newest first.
    const QString sql =
        QStringLiteral("select carcod, carempparcod, carnum, carsta, carobs as Observacao, mot.pardes as motorista, "
                       "veides as veiculo from car join conf on confempparcod = carempparcod left join vei on veicod = "
                       "carveicod left join par mot on mot.parcod = case when carmotparcod > 0 then carmotparcod else "
                       "veimotcod end where carsta not in ('EX','FT') and case when conf_usa_conf_cega='S' then "
                       "car_conf_cega_liberado = 'S' else true end and carempparcod = ")
        + QString::number(Sessao().Empresa)
        + QStringLiteral(" and cast(carcod as varchar(20)) like :0 order by carcod desc");
    // Both conditions are needed: the search accepted and a record really loaded. Otherwise the
    // screen stays in its present mode.
    if (!MostrarPesquisaDataSource(TConsultaBusca(sql), &DsCar, nullptr, true) || carga() <= 0)
        return;
    MostrarCodigoRegistro(this, QueryCar);
    definirModo(true);
}

// The result is read by position, in the column order of kResumoCarga: time, orders, value,
// weight, volume, deliveries. Adding a column there in the middle shifts the ones after it.
void TFormFat::QueryCarCalcFields(TDataSet& d)
{
    const QVariantList r = AbrirConsultaValor(QString::fromLatin1(kResumoCarga),
                                              QVariantList{d[u"carcod"].AsInteger(), d[u"carempparcod"].AsInteger()})
                               .toList();
    d[u"CarsDataHora"].SetValue(r.value(0));
    d[u"Qtde"].SetAsInteger(r.value(1).toInt());
    d[u"Valor"].SetAsFloat(r.value(2).toDouble());
    d[u"Peso"].SetAsFloat(r.value(3).toDouble());
    // The volume is shown as a whole number, rounded and not cut: 12.4 gives 12 and 12.5 gives 13.
    d[u"Volume"].SetAsInteger(qRound(r.value(4).toDouble()));
    d[u"entregas"].SetAsInteger(r.value(5).toInt());
}

void TFormFat::QueryCarAfterScroll(TDataSet& d)
{
    const bool vazio = !d.Active() || d.IsEmpty();
    // Relies on the description edit bearing the code edit's name plus "Des": "EditV" fills
    // "EditVDes" as well. With no record both are emptied, so nothing of the previous load
    // remains.
    auto copiar = [&](const char* edit, const char* codigo, const char* descricao) {
        Componentes.Controle<QLineEdit>(QString::fromLatin1(edit))->setText(vazio ? QString() : texto(d[codigo]));
        Componentes.Controle<QLineEdit>(QString::fromLatin1(edit) + QStringLiteral("Des"))
            ->setText(vazio ? QString() : d[descricao].AsString());
    };
    copiar("EditV", "carveicod", "veides");
    copiar("EditM", "carmotparcod", "pardes");
    copiar("EditT", "transpcod", "transdes");
}

void TFormFat::tbImprRomaneioClick()
{
    // Needs a load on screen; the mode plays no part, though the button itself is enabled when
    // idle.
    if (carga() <= 0) {
        MostrarMensagem(QStringLiteral("Fature o carregamento."), tmAdvertencia);
        return;
    }
    try {
        MostrarGerenciadorImpressao(QStringLiteral("ROMANEIO"), QStringLiteral("P_CARCOD=") + QString::number(carga()));
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// ---- vehicle and driver -----------------------------------------------------------------------------------------

void TFormFat::EditVExit()
{
    // The lookup is found as a child of the edit, so it exists only after the constructor has tied
    // the lookups. The driver is brought when the search reports a vehicle found.
    auto* lookup = EditV->findChild<TCriadorLookup*>();
    if (lookup && lookup->Pesquisar(EditV))
        trazerMotorista();
}

void TFormFat::bbVClick()
{
    auto* lookup = EditV->findChild<TCriadorLookup*>();
    if (!lookup)
        return;
    // The lookup clicks this button when the edit is left with an unknown code (its sender then the edit).
    auto* botao = Componentes.Controle<QToolButton>(QStringLiteral("bbV"));
    // The sender tells the two uses of the button apart: from the edit the typed code is searched,
    // from a real click the button is passed to Pesquisar.
    if (botao->property("RemetenteLookup").value<QObject*>() == EditV)
        EditVExit();
    else if (lookup->Pesquisar(botao))
        trazerMotorista();
}

void TFormFat::trazerMotorista()
{
    // A vehicle taken while no driver is given brings its own; a driver already given stays.
    if (!EditM->text().isEmpty())
        return;
    const int motorista = MotoristaVeiculo(CodigoDigitado(EditV->text()));
    if (motorista <= 0)
        return;
    // Setting the text in code does not make the edit lose focus, so its exit handler is called by
    // hand to treat the code as if it had been typed.
    EditM->setText(QString::number(motorista));
    if (const auto& sair = TEventosControle::De(EditM)->OnExit)
        sair(EditM);
}

// ---- invoicing ----------------------------------------------------------------------------------------------------

void TFormFat::log(const QString& linha)
{
    MemoMensagem->appendPlainText(linha);
}

// Runs the checks in order, asking the user where a choice is possible, then hands over to
// faturar. Any refusal is thrown, so the handlers at the end are the single way out for errors;
// those tied to an edit are shown by the exception itself.
void TFormFat::tbFaturarClick()
{
    const int codigo = carga();
    if (codigo <= 0)
        return;
    const int empresa = Sessao().Empresa;
    try {
        // Checks, each stopping the run before anything is written.
        const int semBanco =
            AbrirConsultaValor(QStringLiteral("select count(pvcod) from pv join tc on tccod = pvtccod where tctdoc = "
                                              "'BO' and (tcban = 0 or tcban is null) and pvcarcod = :0 and "
                                              "pvempparcod = :1"),
                               QVariantList{codigo, empresa})
                .toInt();
        // Orders whose payment condition is 'BO' without a bank can go on if a boleto charge is
        // given on screen. With two such orders and EditBol empty the run stops; with a code there
        // it continues. The first tab is brought forward so that the edit named by the exception
        // is visible.
        if (semBanco > 0 && CodigoDigitado(EditBol->text()) <= 0) {
            PageControl1->setCurrentIndex(0);
            throw TExcecaoEdit(MensagemBoletoSemBanco(),
                               EditBol);
        }
        ValidarDatasFaturamento(DEmi->date(), DSaida->date(), ObterDataHoraServidor().date());
        {
            QList<int> pedidos;
            // Inside this block the name carga is the query and hides the method of the same name.
            TQuery carga(QStringLiteral("select pvcod from pv where pvcarcod = :0 and pvempparcod = :1 order by pvcod"));
            carga.Open(QVariantList{codigo, empresa});
            for (carga.First(); !carga.Eof(); carga.Next())
                pedidos << carga[u"pvcod"].AsInteger();
            if (const QString recusa = RecusaEmitenteFaturamento(empresa, pedidos); !recusa.isEmpty())
                throw std::runtime_error(recusa.toStdString());
        }
        // The question appears when the carrier is blank; any answer but Yes stops the run with
        // the message below.
        if (EditT->text().trimmed().isEmpty()
            && MostrarMensagem(QStringLiteral("Esse faturamento não tem uma transportadora, deseja continuar mesmo "
                                              "assim?"),
                               tmConfirmacao)
                   != mrYes)
            throw std::runtime_error("Informe a transportadora para continuar.");
        // Cleared first because the exception below takes its text from the memo, which must hold
        // just the NCM messages of this run.
        MemoMensagem->clear();
        QStringList ncm;
        if (!ValidarNCMProdutosPedido(QStringLiteral("and pvcarcod = :1"), {codigo}, &ncm).isEmpty()) {
            for (const QString& l : ncm)
                log(l);
            throw std::runtime_error(MemoMensagem->toPlainText().toStdString());
        }
        // Asked before the transaction: no answer is awaited while rows are locked.
        const int atrasados =
            AbrirConsultaValor(QStringLiteral("select count(doccod) from doc where docempparcod = :0 and docdevparcod in "
                                              "(select pvcliparcod from pv where pvcarcod = :1) and docsta not in "
                                              "('FT','EX','BA','RN') and docdvenc < now()"),
                               QVariantList{empresa, codigo})
                .toInt();
        if (atrasados > 0
            && MostrarMensagem(QStringLiteral("O carregamento: ") + QString::number(codigo)
                                   + QStringLiteral(" possui clientes com títulos em atraso, deseja continuar?"),
                               tmConfirmacao)
                   != mrYes)
            throw EAbort();

        // False means that the orders were refused and the reasons logged, with no invoice made; a
        // failure comes as an exception and skips the lines below.
        const bool faturado = faturar(codigo);
        if (faturado) {
            // The issuer reads the new invoices from the database; a failure to start it leaves them invoiced.
            try {
                if (!VerificarProcessoExecucao(QString::fromLatin1(kExecutavelNFe)))
                    ExecutarAplicativoExterno(QString::fromLatin1(kExecutavelNFe), QString());
            } catch (const std::exception& e) {
                log(QString::fromUtf8(e.what()));
            }
        }
        // A refused load also leaves the invoicing mode: it has to be taken again with Novo, which
        // reads it anew. The second tab shows the messages of either outcome.
        definirModo(false);
        PageControl1->setCurrentIndex(1);
        if (faturado)
            AvisarNFeSemCertificado([this](const QString& l) { log(l); });
    } catch (const TExcecaoEdit& e) {
        e.Mostrar();
    } catch (const std::exception& e) {
        PageControl1->setCurrentIndex(1);
        const QString mensagem = QString::fromUtf8(e.what());
        log(mensagem);
        MostrarMensagem(mensagem, tmAdvertencia);
    }
}

// Makes the invoices of the whole load or none. It returns true once they are confirmed and false
// when validation refused an order; an error rolls everything back and is thrown on.
bool TFormFat::faturar(int codigo)
{
    // Read once before the transaction starts, so all invoices of the load get the same carrier,
    // vehicle, driver and departure.
    const TDadosFaturamento dados = DadosFaturamento();
    const QDateTime saida(dados.Saida, dados.HoraSaida);
    TControleTransacao::Iniciar(this);
    try {
        // The number table, then the load's orders in code order, before anything is read of them: the order in
        // which every invoicing takes its locks. A second run on the same load waits here and then finds its orders
        // invoiced.
        TDatabase& banco = TControleTransacao::ObterDatabase();
        // TravarNumeracaoNotas must stay ahead of TravarPedidosCarga: two runs taking these locks
        // in opposite orders could each wait for the other.
        TravarNumeracaoNotas(banco);
        const QList<int> travados = TravarPedidosCarga(codigo, Sessao().Empresa, banco);
        MemoMensagem->clear();
        // An order with nothing loaded would be left without its invoice on an invoiced load: it leaves the load.
        const QList<int> retirados = TServicoCarregamento(codigo, Sessao().Empresa, banco).RetirarPedidosSemCarga();
        if (!retirados.isEmpty())
            log(TServicoCarregamento::AvisoRetirados(retirados));
        // The clients after the orders and before any stock row, as an order's save takes them.
        TravarPedidosFaturamento(Sessao().Empresa, travados, banco);
        // The run goes on when this query gives no row at all, so f_validar_faturamento has to
        // return no row for an order it accepts; even a row with an empty message counts as a
        // refusal.
        TQuery recusas(QStringLiteral("select f_validar_faturamento(pvempparcod,pvcod) as mensagem from pv where "
                                      "pvcarcod = :0 and pvempparcod = :1 "));
        recusas.Open(QVariantList{codigo, Sessao().Empresa});
        if (!recusas.IsEmpty()) {
            for (recusas.First(); !recusas.Eof(); recusas.Next())
                log(recusas[u"mensagem"].AsString());
            // Confirmed and not rolled back although nothing was invoiced: the orders without load
            // withdrawn above stay out of it, as the log has already told the user.
            TControleTransacao::Confirmar(this);
            return false;
        }
        PageControl1->setCurrentIndex(1);
        // Opened after the withdrawal, so the orders taken off the load are no longer among those
        // invoiced.
        TQuery pedidos(QStringLiteral("select pvcod,pvempparcod from pv where pvcarcod=:0 order by pvcod"));
        pedidos.Open(codigo);
        for (pedidos.First(); !pedidos.Eof(); pedidos.Next())
            faturarPedido(pedidos[u"pvcod"].AsInteger(), pedidos[u"pvempparcod"].AsInteger(), dados, saida);
        // A second pass for orders with an index: with pvindice 50 on order 31, the first loop
        // invoices 31 itself, then GerarPedidoIndice(31) gives the code of its companion order,
        // which is invoiced under the same company and data.
        TQuery indices(QStringLiteral("select pvcod,pvempparcod from pv where pvindice>0 and pvcarcod = :0 order by "
                                      "pvcod"));
        indices.Open(codigo);
        for (indices.First(); !indices.Eof(); indices.Next()) {
            const int companheiro = GerarPedidoIndice(indices[u"pvcod"].AsInteger());
            faturarPedido(companheiro, indices[u"pvempparcod"].AsInteger(), dados, saida);
        }
        // The reservations are recomputed from the orders: once, after the last invoice, gives what once per order
        // gives, at a cost that does not grow with the load.
        RecalcularReservas(dbkuo(), Sessao().Empresa);
        TControleTransacao::Confirmar(this);
        return true;
    } catch (...) {
        // Covers every kind of exception, since leaving with the transaction open would keep the
        // numbering and the orders locked. The rethrow lets tbFaturarClick show the message.
        TControleTransacao::Cancelar(this);
        throw;
    }
}

// Invoices one order inside the transaction that faturar opened; it neither confirms nor cancels,
// so it must not be called outside one.
void TFormFat::faturarPedido(int pedido, int empresa, const TDadosFaturamento& dados, const QDateTime& saida)
{
    TArgumentosFaturamento a;
    a.Usuario = ObterCodigoUsuario();
    a.CobrancaBoleto = dados.CobrancaBoleto;
    a.Emissao = ObterDataHoraServidor();
    a.Saida = saida;
    a.Transportadora = dados.Transportadora;
    a.Veiculo = dados.Veiculo;
    a.Motorista = dados.Motorista;
    const TNotaFaturada nota = RealizarFaturamento(TControleTransacao::ObterDatabase(), empresa, pedido, a);
    // A code of 0 or less means the order was not invoiced and nota.Texto says why. Throwing here
    // undoes the invoices already made for the load: if the third of five orders fails, the first
    // two are rolled back as well.
    if (nota.Codigo <= 0)
        throw std::runtime_error(
            QStringLiteral("Erro no Faturamento do Pedido: %1 - %2").arg(pedido).arg(nota.Texto).toStdString());
    log(nota.LinhaLog());
}

} // namespace tavoren
