#pragma once
// The cash side's data modules as the title services and screens use them: one cash desk (TDMCx) with the test of
// its closed days, and one cash movement (TDMCxmv) whose every save records its status in the movement's history.

#include "framework/data/UnDataModuleBase.h"

#include <QDate>

#include <functional>

namespace tavoren {

// One cash movement by its code (:0) and company (:1), every column.
QString SQLMovimentoCaixaPorCodigo();

class TDMCx : public TDataModuleBase {
    Q_OBJECT
public:
    explicit TDMCx(QObject* Dono = nullptr);

    // Desk 0 never; otherwise whether the day of `Data` falls after the desk's latest closing.
    static bool DataAposFechamento(int Caixa, QDate Data);
    // The same test; when it fails, Aviso gets "Data de Lançamento não permitida. Caixa fechado para a Data :
    // dd/mm/yyyy".
    bool ValidarDataLancamento(int Caixa, QDate Data);

    std::function<void(const QString&)> Aviso;
};

class TDMCxmv : public TDataModuleBase {
    Q_OBJECT
public:
    explicit TDMCxmv(QObject* Dono = nullptr);

    void QBeforePost(TDataSet& DataSet) override; // cxmvfunparcod := the logged-in user

protected:
    // The saved movement's history: its open status row closed and one opened for its status, in the same
    // transaction.
    void AposAplicarAtualizacoes() override;
};

} // namespace tavoren
