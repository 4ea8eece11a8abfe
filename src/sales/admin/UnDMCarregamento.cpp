/*
 * Keeps one load record and its running totals in step. The query's events fill in defaults, check
 * and stamp the record on a post, and write deletions; posted changes otherwise wait in the cache
 * for an ApplyUpdates. The totals live in m_totais, which is either read from the database by
 * CalcularTotais or adjusted in memory by IncluirTotais, RetirarTotais and MoverTotais. The
 * calculated fields of QCar only copy m_totais, so whatever changed it last is what they take when
 * they are next calculated.
 */
#include "UnDMCarregamento.h"

#include "UnServicoCarregamento.h"
#include "framework/data/CamposObrigatorios.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"

#include <cmath>

namespace tavoren {

// QCar is given the address of UsCar, and DsCar the address of QCar. Members are initialised in
// the order of their declaration, so the class must keep declaring them in that order. The two
// query parameters are the load code and the company, in that sequence.
TDMCarregamento::TDMCarregamento(QObject* Dono, TDatabase& Banco)
    : QObject(Dono),
      UsCar(TUpdateSQL::Table(QStringLiteral("car"), {QStringLiteral("carcod"), QStringLiteral("carempparcod")}, true)),
      QCar("select carcod, carcadusuparcod, carcadhorario, caraltusuparcod, caralthorario, cast(caracao as "
           "varchar(254)) as caracao, carempparcod, carsta, cartmecod, cartf, carveicod, carparcod, carmotparcod, "
           "car_conf_cega_liberado, carobs, carconferenteparcod, cartranspparcod, carnum from car where carcod = :0 and carempparcod = :1",
           {TFieldDef("carcod").DisplayFormat(QStringLiteral("0000000000")), TFieldDef("carcadusuparcod"),
            TFieldDef("caraltusuparcod"), TFieldDef("caralthorario"), TFieldDef("caracao"), TFieldDef("carempparcod"),
            TFieldDef("carsta").FixedChar(), TFieldDef("cartmecod"), TFieldDef("cartf"), TFieldDef("carparcod"),
            TFieldDef("car_conf_cega_liberado"), TFieldDef("carnum").DisplayLabel(QStringLiteral("Número")),
            TFieldDef("carveicod").DisplayLabel(QStringLiteral("Veículo")).Required(),
            TFieldDef("carmotparcod").DisplayLabel(QStringLiteral("Motorista")).Required(),
            TFieldDef("carconferenteparcod").DisplayLabel(QStringLiteral("Conferente")),
            TFieldDef("cartranspparcod").DisplayLabel(QStringLiteral("Transportadora")),
            TFieldDef("carcadhorario").DisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn")),
            TFieldDef("carobs").Size(254),
            TFieldDef("Qtde").Calculated(TFieldType::ftInteger),
            TFieldDef("Valor").Calculated(TFieldType::ftFloat).DisplayFormat(QStringLiteral("#,##0.00")),
            TFieldDef("Peso").Calculated(TFieldType::ftFloat).DisplayFormat(QStringLiteral("#,##0.00")),
            TFieldDef("Volume").Calculated(TFieldType::ftInteger),
            TFieldDef("Entregas").Calculated(TFieldType::ftInteger)},
           &UsCar),
      DsCar(&QCar, false)
{
    QCar.Name = QStringLiteral("QCar");
    // The same database serves the query, the code drawn for a new load and the write of a
    // deletion.
    QCar.SetDatabase(&Banco);
    // With cached updates a post changes only the local record; the insert statement below runs
    // when the updates are applied.
    QCar.SetCachedUpdates(true);
    // The number is the numbering routine's, taken by the insert inside the saving transaction.
    UsCar.InsertSQL = QStringLiteral(
        "insert into car (carcod, carcadusuparcod, carcadhorario, caraltusuparcod, caralthorario, caracao, "
        "carempparcod, carsta, cartmecod, cartf, carveicod, carparcod, carmotparcod, car_conf_cega_liberado, carobs, "
        "carconferenteparcod, cartranspparcod, carnum) values (:carcod, :carcadusuparcod, :carcadhorario, :caraltusuparcod, "
        ":caralthorario, :caracao, :carempparcod, :carsta, :cartmecod, :cartf, :carveicod, :carparcod, :carmotparcod, "
        ":car_conf_cega_liberado, :carobs, :carconferenteparcod, :cartranspparcod, f_proximo_numero_carga(:carempparcod))");
    // Code 0 marks a load not yet posted. CalcularTotais treats it as having no saved orders, so
    // the totals of a new load start at zero and not at those of the load shown before.
    QCar.OnNewRecord = [this](TDataSet& d) {
        d[u"carcod"].SetAsInteger(0);
        d[u"car_conf_cega_liberado"].SetAsString(QStringLiteral("N"));
        d[u"carempparcod"].SetAsInteger(Sessao().Empresa);
        m_totais = {};
    };
    // The check comes first, so an incomplete record throws before it is stamped and before a load
    // code is drawn for it.
    QCar.BeforePost = [this, &Banco](TDataSet& d) {
        ValidarObrigatorios();
        // An edit stamps only the change columns and an insert only the creation columns, so the
        // original user and time survive later edits.
        if (d.State() == TDataSetState::dsEdit) {
            d[u"caraltusuparcod"].SetAsInteger(Sessao().Usuario);
            d[u"caralthorario"].SetAsDateTime(QDateTime::currentDateTime());
        } else if (d.State() == TDataSetState::dsInsert) {
            d[u"carcadusuparcod"].SetAsInteger(Sessao().Usuario);
            d[u"carcadhorario"].SetAsDateTime(QDateTime::currentDateTime());
            // Replaces the 0 set by OnNewRecord. It happens only on insert, so editing a load
            // keeps its code.
            d[u"carcod"].SetAsInteger(NovoCodigoCarga(Banco));
        }
    };
    // A deletion is written at once.
    QCar.AfterDelete = [&Banco](TDataSet& d) { Banco.ApplyUpdates({&d}); };
    // Reading the totals again on a scroll discards whatever IncluirTotais, RetirarTotais or
    // MoverTotais had accumulated in memory.
    QCar.AfterScroll = [this](TDataSet&) { CalcularTotais(); };
    QCar.OnCalcFields = [this](TDataSet& d) {
        d[u"Qtde"].SetAsInteger(m_totais.Qtde);
        d[u"Valor"].SetAsFloat(m_totais.Valor);
        d[u"Peso"].SetAsFloat(m_totais.Peso);
        // Only the displayed figure is rounded, half away from zero: 2.5 shows as 3. m_totais
        // keeps the fraction, so adding and taking orders does not pile up rounding differences.
        d[u"Volume"].SetAsInteger(int(std::lround(m_totais.Volume)));
        d[u"Entregas"].SetAsInteger(m_totais.Entregas);
    };
}

TDMCarregamento::~TDMCarregamento() = default;

void TDMCarregamento::ValidarObrigatorios() const
{
    // The list holds pointers to the fields themselves, and the exception carries the first of
    // them along with the message. A complete record passes without any effect.
    const std::vector<TField*> faltando = CamposObrigatoriosFaltando(QCar);
    if (!faltando.empty())
        throw TExcecaoDataSet(MensagemCampoObrigatorio(*faltando.front()), faltando.front(), true);
}

void TDMCarregamento::CalcularTotais()
{
    // A closed or empty query and a load still at code 0 all give 0 here, which skips the database
    // and leaves the totals cleared by the next line.
    const int carga = QCar.Active() && !QCar.IsEmpty() ? QCar[u"carcod"].AsInteger() : 0;
    m_totais = {};
    if (carga > 0) {
        // Orders count with a loaded value; weight and volume are those of every loaded item of the load's orders.
        const QVariantList v =
            AbrirConsultaValor(QCar.Database(),
                               QStringLiteral(
                                   "select (select count(*) from pv where pvcarcod = :0 and pvempparcod = :1 and "
                                   "pvvltotalatecar > 0), (select coalesce(sum(pvvltotalatecar), 0) from pv where "
                                   "pvcarcod = :2 and pvempparcod = :3 and pvvltotalatecar > 0), (select "
                                   "coalesce(sum(coalesce(uvepesobruto, 0) * pviqtdeatecar), 0) from pv join pvi on "
                                   "pvipvcod = pvcod and pvipvempparcod = pvempparcod and pviqtdeatecar > 0 join uve "
                                   "on uvecod = f_embalagem_da_linha(pviuvecod, pviprocod, pviuvessegcod, pvempparcod) "
                                   "where pvcarcod = :4), (select coalesce(sum(coalesce(uvevolume, 0) * pviqtdeatecar), "
                                   "0) from pv join pvi on pvipvcod = pvcod and pvipvempparcod = pvempparcod and "
                                   "pviqtdeatecar > 0 join uve on uvecod = f_embalagem_da_linha(pviuvecod, pviprocod, "
                                   "pviuvessegcod, pvempparcod) where pvcarcod = :5), (select count(*) from pv join opnf "
                                   "on opnfcod = pvopnfcod where pvcarcod = :6 and pvempparcod = :7 and pvvltotalatecar "
                                   "> 0 and opnftopnfcod = 'VE')"),
                               QVariantList{carga, QCar[u"carempparcod"].AsInteger(), carga,
                                            QCar[u"carempparcod"].AsInteger(), carga, carga, carga,
                                            QCar[u"carempparcod"].AsInteger()})
                .toList();
        // The positions follow the order of the five subselects, not that of the struct:
        // deliveries come first in TTotaisCarga but last in the result. A position absent from the
        // list would read as 0, because QVariantList::value returns an empty variant for it.
        m_totais.Qtde = v.value(0).toInt();
        m_totais.Valor = v.value(1).toDouble();
        m_totais.Peso = v.value(2).toDouble();
        m_totais.Volume = v.value(3).toDouble();
        m_totais.Entregas = v.value(4).toInt();
    }
}

// Each call stands for exactly one order, since Qtde goes up by one whatever the amounts are.
// Entregas is passed separately because an order need not count as a delivery.
void TDMCarregamento::IncluirTotais(int Entregas, double Volume, double Peso, double Valor)
{
    m_totais.Entregas += Entregas;
    m_totais.Volume += Volume;
    m_totais.Peso += Peso;
    m_totais.Valor += Valor;
    ++m_totais.Qtde;
}

// The sign multiplies every total, Qtde included. With Qtde 3 and Valor 150, Sinal -1 takes 3
// orders and 150 away; a factor other than 1 or -1 would scale the amounts.
void TDMCarregamento::MoverTotais(const TTotaisCarga& Totais, int Sinal)
{
    m_totais.Entregas += Sinal * Totais.Entregas;
    m_totais.Volume += Sinal * Totais.Volume;
    m_totais.Peso += Sinal * Totais.Peso;
    m_totais.Valor += Sinal * Totais.Valor;
    m_totais.Qtde += Sinal * Totais.Qtde;
}

// Undoes one IncluirTotais when given the same four values. Nothing stops at zero, so the caller
// must take out only orders already counted, with the amounts they were added with.
void TDMCarregamento::RetirarTotais(int Entregas, double Volume, double Peso, double Valor)
{
    m_totais.Entregas -= Entregas;
    m_totais.Volume -= Volume;
    m_totais.Peso -= Peso;
    m_totais.Valor -= Valor;
    --m_totais.Qtde;
}

} // namespace tavoren
