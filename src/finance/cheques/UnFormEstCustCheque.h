#pragma once
// "Estorno de custódia de cheque": the receivable cheques in custody ('CS') of every company under bound filters;
// "&Estornar" reverses each marked cheque in a transaction of its own through EstornarCustodiaCheque
// (finance/services/UnCustodiaCheques.h), under the cheque's own company: a cheque refused (its desk closed, no
// reversal account, changed by another station) is told by name and the others go on. The competence date is the
// custody's own unless the company lets the clerk choose it. See docs/cheques.md.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

class TFormEstCustCheque : public TFormBase {
    Q_OBJECT
public:
    explicit TFormEstCustCheque(QWidget* parent = nullptr);

    TQuery QueryDoc;
    TDataSource DsDoc;
    TConstrutorTela Componentes{this};

    QToolButton* tbGravar = nullptr;
    QComboBox* ComboData = nullptr;
    QDateEdit *DTPVenc1 = nullptr, *DTPVenc2 = nullptr, *DTPcompetencia = nullptr;
    QCheckBox *CheckQData = nullptr, *CBCompetencia = nullptr;
    QLineEdit *EditDoc = nullptr, *EditNF = nullptr, *EditTCCod = nullptr, *EditDev = nullptr, *EditValor = nullptr;
    QGroupBox* GroupBoxEstorno = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    TBarraStatus* StatusBar2 = nullptr;

    void ToolButton3Click();
    // Each marked cheque reversed on its own; then the list again.
    void tbGravarClick();
    void tbSairClick();
    void CBCompetenciaClick();

    void FormShow() override;

private:
    void mostrarTotal(double Total);

    TGridCustomizado* m_marcas = nullptr;
    bool m_mostrada = false;
};

const TDeclaracaoTela& DeclaracaoFormEstCustCheque();

} // namespace tavoren
