#pragma once
// The payables approval screen: the pending installments ('P' of an entry 'P') of the logged-in company under the
// filters, marked in the grid (double click, or the mark column's title for all) with the count and sum of the
// marked ones; "&Aprovar" approves each marked installment in a transaction of its own (AprovarParcelaPagar): its
// title created once, whatever other workstations do, the due date typed in the grid taken by the title only.
// Approving needs the right "PERMITIR_AUTORIZAR_CONTAS_A_PAGAR_PENDENTE". Every filter value is bound.

#include "framework/data/DataSet.h"
#include "framework/data/Decimal.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

class TFormCpagAprov : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCpagAprov(QWidget* parent = nullptr);
    TQuery QueryCPRPG;
    TDataSource DsCPRPG;
    TConstrutorTela Componentes{this};

    QLineEdit *EditNF = nullptr, *EditDoc = nullptr, *EditNN = nullptr, *EditValor = nullptr, *EditParceiro = nullptr,
              *EditObs = nullptr, *EditUsuario = nullptr, *EditTC = nullptr;
    QComboBox *cbTipoData = nullptr, *cbOrdem = nullptr;
    QDateEdit *DTPInicio = nullptr, *DTPFim = nullptr;
    QCheckBox *CheckQData = nullptr, *CheckCrescente = nullptr;
    QLabel *LabelQtde = nullptr, *LabelTotal = nullptr;
    QAbstractButton* tbGravar = nullptr;
    TDBGrid* DBGridCPRPG = nullptr;

    // Rebuilds and opens the list.
    void Selecionar();
    // Approves the marked installments.
    void tbGravarClick();
    void tbSairClick();
    void FormShow() override;

    int Quantidade() const { return m_quantidade; }
    TDecimal Total() const { return m_total; }

private:
    void mostrarTotais(int quantidade, double total);
    // One installment of the list's current row; false when another workstation approved it first.
    bool AprovarParcela();

    TGridCustomizado* m_marcas = nullptr;
    int m_quantidade = 0;
    TDecimal m_total;
};

const TDeclaracaoTela& DeclaracaoFormCpagAprov();

} // namespace tavoren
