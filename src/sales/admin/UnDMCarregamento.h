#pragma once
// The load data module, one per screen: the query QCar (one load by code and company) with cached updates and its
// data source DsCar, the defaults of a new load, the required vehicle and driver, and the five totals of a load
// (orders, value, weight, volume, deliveries) as calculated fields: read from the database for a saved load, added
// and taken one order at a time while a load is being assembled (IncluirTotais, RetirarTotais). The assembly itself
// (number and orders in one transaction) is MontarCarga (UnServicoCarregamento.h).

#include "DataSet.h"

#include <QObject>

namespace tavoren {

struct TTotaisCarga {
    int Entregas = 0;
    double Volume = 0;
    double Peso = 0;
    double Valor = 0;
    int Qtde = 0;
};

class TDMCarregamento : public QObject {
    Q_OBJECT
public:
    explicit TDMCarregamento(QObject* Dono = nullptr);
    ~TDMCarregamento() override;

    TUpdateSQL UsCar;
    TQuery QCar;
    TDataSource DsCar;

    const TTotaisCarga& Totais() const { return m_totais; }
    // One order added to, or taken from, the totals of the load being assembled.
    void IncluirTotais(int Entregas, double Volume, double Peso, double Valor);
    void RetirarTotais(int Entregas, double Volume, double Peso, double Valor);
    // The totals of the saved load shown, read again.
    void CalcularTotais();

private:
    TTotaisCarga m_totais;
};

} // namespace tavoren
