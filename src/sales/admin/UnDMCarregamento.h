#pragma once
// The load data module, one per screen (several may live at once): the query QCar (one load by code and company)
// with cached updates and its data source DsCar, the defaults of a new load, the required vehicle and driver, and
// the five totals of a load (orders, value, weight, volume, deliveries) as calculated fields: read from the database
// for a saved load, added and taken one order at a time while a load is being assembled (IncluirTotais,
// RetirarTotais).
//
// A new load takes its code from car_carcod_seq when posted and its number from the company's load numbering
// (f_proximo_numero_carga) in the insert statement itself, so the number is taken inside the transaction that writes
// the load, under the numbering lock: two workstations inserting loads of one company get distinct numbers. A
// deletion is applied and committed at once. See docs/loads.md.

#include "framework/data/DataSet.h"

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
    explicit TDMCarregamento(QObject* Dono = nullptr, TDatabase& Banco = dbkuo());
    ~TDMCarregamento() override;

    TUpdateSQL UsCar;
    TQuery QCar;
    TDataSource DsCar;

    const TTotaisCarga& Totais() const { return m_totais; }
    // One order added to, or taken from, the totals of the load being assembled.
    void IncluirTotais(int Entregas, double Volume, double Peso, double Valor);
    void RetirarTotais(int Entregas, double Volume, double Peso, double Valor);
    // Several orders at once: their totals added (Sinal 1) or taken (-1).
    void MoverTotais(const TTotaisCarga& Totais, int Sinal);
    // The totals of the saved load shown, read again: orders with a loaded value above 0 (their count, value and
    // "VE" deliveries), and the gross weight and volume of every loaded item of the load's orders; the volume rounded
    // to whole units.
    void CalcularTotais();
    // The required fields of the record (vehicle, driver): throws TExcecaoDataSet naming the first one missing,
    // "É obrigatório o preenchimento do campo \"Veículo\"". Run by the post; screens call it to check first.
    void ValidarObrigatorios() const;

private:
    TTotaisCarga m_totais;
};

} // namespace tavoren
