#pragma once
// The model of a manual cash movement (the screen "Manutenção de Lançamentos no Caixa"): its defaults, the checks
// before it is posted (account, the closed day on its reconciliation date, the direction from the account) and the
// status row every save writes in the save's transaction.

#include "framework/data/UnModeloBase.h"

#include <QDate>

#include <functional>

namespace tavoren {

class ModeloLancCXMV : public ModeloBase {
public:
    explicit ModeloLancCXMV(TDataSource* Fonte);
    void AoNovoRegistro(TDataSet& DataSet) override;
    // The reconciliation date of the screen, the account ("Informe a Conta."), the closed day and the direction.
    void AntesGravar(TDataSet& DataSet) override;
    // The status row of the save.
    void AntesAplicar(TDataSet& DataSet) override;

    std::function<QDate()> DataConciliacao;
};

// "Data de Conciliação não permitida. Caixa fechado." when `Dia` is on or before the desk's last closed day of the
// company.
void ValidarDiaAbertoCaixa(int Empresa, int Caixa, QDate Dia);

} // namespace tavoren
