#include "UnDMCarregamento.h"

#include "EventosConsulta.h"
#include "Sessao.h"
#include "UnExcecaoDataSet.h"

namespace tavoren {

TDMCarregamento::TDMCarregamento(QObject* Dono)
    : QObject(Dono),
      UsCar(TUpdateSQL::Table(QStringLiteral("car"), {QStringLiteral("carcod"), QStringLiteral("carempparcod")}, true)),
      QCar("select carcod, carcadusuparcod, carcadhorario, caraltusuparcod, caralthorario, caracao, carempparcod, "
           "carsta, cartmecod, cartf, carveicod, carparcod, carmotparcod, car_conf_cega_liberado, carobs, "
           "carconferenteparcod, carnum from car where carcod = :0 and carempparcod = :1",
           {TFieldDef("carcod"), TFieldDef("carcadusuparcod"), TFieldDef("caraltusuparcod"), TFieldDef("caralthorario"),
            TFieldDef("caracao"), TFieldDef("carempparcod"), TFieldDef("carsta").FixedChar(), TFieldDef("cartmecod"),
            TFieldDef("cartf"), TFieldDef("carparcod"), TFieldDef("car_conf_cega_liberado"),
            TFieldDef("carnum").DisplayLabel(QStringLiteral("Número")),
            TFieldDef("carveicod").DisplayLabel(QStringLiteral("Veículo")).Required(),
            TFieldDef("carmotparcod").DisplayLabel(QStringLiteral("Motorista")).Required(),
            TFieldDef("carconferenteparcod").DisplayLabel(QStringLiteral("Conferente")),
            TFieldDef("carcadhorario").DisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn")),
            TFieldDef("carobs").Size(254),
            TFieldDef("Qtde").Calculated(TFieldType::ftInteger),
            TFieldDef("Valor").Calculated(TFieldType::ftFloat).DisplayFormat(QStringLiteral("#,##0.00")),
            TFieldDef("Peso").Calculated(TFieldType::ftFloat).DisplayFormat(QStringLiteral("#,##0.00")),
            TFieldDef("Volume").Calculated(TFieldType::ftFloat).DisplayFormat(QStringLiteral("#,##0.00")),
            TFieldDef("Entregas").Calculated(TFieldType::ftInteger)},
           &UsCar),
      DsCar(&QCar, false)
{
    QCar.Name = QStringLiteral("QCar");
    QCar.SetCachedUpdates(true);
    QCar.OnNewRecord = [this](TDataSet& d) {
        d[u"carcod"].SetAsInteger(0);
        d[u"car_conf_cega_liberado"].SetAsString(QStringLiteral("N"));
        d[u"carempparcod"].SetAsInteger(Sessao().Empresa);
        m_totais = {};
    };
    QCar.BeforePost = [](TDataSet& d) {
        for (const char* c : {"carveicod", "carmotparcod"})
            if (d[c].AsInteger() <= 0)
                throw TExcecaoDataSet(QStringLiteral("É obrigatório o preenchimento do campo \"") + d[c].DisplayLabel()
                                          + QStringLiteral("\""),
                                      &d[c], true);
        if (d.State() == TDataSetState::dsEdit) {
            d[u"caraltusuparcod"].SetAsInteger(Sessao().Usuario);
            d[u"caralthorario"].SetAsDateTime(QDateTime::currentDateTime());
        }
    };
    QCar.AfterScroll = [this](TDataSet&) { CalcularTotais(); };
    QCar.OnCalcFields = [this](TDataSet& d) {
        d[u"Qtde"].SetAsInteger(m_totais.Qtde);
        d[u"Valor"].SetAsFloat(m_totais.Valor);
        d[u"Peso"].SetAsFloat(m_totais.Peso);
        d[u"Volume"].SetAsFloat(m_totais.Volume);
        d[u"Entregas"].SetAsInteger(m_totais.Entregas);
    };
}

TDMCarregamento::~TDMCarregamento() = default;

void TDMCarregamento::CalcularTotais()
{
    const int carga = QCar.Active() && !QCar.IsEmpty() ? QCar[u"carcod"].AsInteger() : 0;
    m_totais = {};
    if (carga > 0) {
        const QVariantList v =
            AbrirConsultaValor(QStringLiteral("select count(*), coalesce(sum(pvvltotalatecar),0), coalesce(sum((select "
                                              "sum(coalesce(uvepesobruto,0) * pviqtdeatecar) from pvi join uve on "
                                              "uvecod = f_embalagem_da_linha(pviuvecod, pviprocod, pviuvessegcod, "
                                              "pvempparcod) where pvipvcod = pvcod and pvipvempparcod = pvempparcod)),0), "
                                              "coalesce(sum((select sum(coalesce(uvevolume,0) * pviqtdeatecar) from pvi "
                                              "join uve on uvecod = f_embalagem_da_linha(pviuvecod, pviprocod, "
                                              "pviuvessegcod, pvempparcod) where pvipvcod = pvcod and pvipvempparcod = "
                                              "pvempparcod)),0), count(*) filter (where (select "
                                              "opnftopnfcod from opnf where opnfcod = pvopnfcod) = 'VE') from pv where "
                                              "pvcarcod = :0 and pvempparcod = :1 and pvvltotalatecar > 0"),
                               QVariantList{carga, QCar[u"carempparcod"].AsInteger()})
                .toList();
        m_totais.Qtde = v.value(0).toInt();
        m_totais.Valor = v.value(1).toDouble();
        m_totais.Peso = v.value(2).toDouble();
        m_totais.Volume = v.value(3).toDouble();
        m_totais.Entregas = v.value(4).toInt();
    }
}

void TDMCarregamento::IncluirTotais(int Entregas, double Volume, double Peso, double Valor)
{
    m_totais.Entregas += Entregas;
    m_totais.Volume += Volume;
    m_totais.Peso += Peso;
    m_totais.Valor += Valor;
    ++m_totais.Qtde;
}

void TDMCarregamento::RetirarTotais(int Entregas, double Volume, double Peso, double Valor)
{
    m_totais.Entregas -= Entregas;
    m_totais.Volume -= Volume;
    m_totais.Peso -= Peso;
    m_totais.Valor -= Valor;
    --m_totais.Qtde;
}

} // namespace tavoren
