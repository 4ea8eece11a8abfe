#pragma once
// The statement of accounts ("Demonstrativo de Contas"): the live cash movements (status 'B') booked to a finance
// account, of every company, with the account's group and, through the movement's title, its invoice, document,
// observation and party; filtered by group, account and reconciliation period (whole days), with their count and
// total, and printed. Every typed value is bound: a code is compared as the text typed, so a code that is no number
// finds nothing.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

struct TFiltroDemContas {
    QString Grupo, Conta;     // codes as typed; empty: any
    bool QualquerData = false;
    QDate Inicio, Fim;        // the reconciliation date, both days included
    int Ordem = 0;            // "Grupo", "Conta", "Parceiro", "Valor", "Data"
    bool Crescente = true;
};

// The movements listed, and their total (one value, 0 when none).
TTrechoSQL SQLDemonstrativoContas(const TFiltroDemContas& Filtro);
TTrechoSQL SQLTotalDemonstrativoContas(const TFiltroDemContas& Filtro);

class TFormDemContas : public TFormBase {
    Q_OBJECT
public:
    explicit TFormDemContas(QWidget* parent = nullptr);

    TQuery QueryCxmv;
    TDataSource DsCxmv;
    TConstrutorTela Componentes{this};

    QLineEdit *EditGrupo = nullptr, *EditConta = nullptr;
    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QCheckBox *CBQData = nullptr, *CheckCrescente = nullptr;
    QComboBox* ComboBoxOrdenar = nullptr;
    QLabel* PanelSumario = nullptr;
    TDBGrid* DBGrid3 = nullptr;

    TFiltroDemContas Filtro() const;
    double Total() const { return m_total; }

    void ToolButton3Click();
    void tbImprimirClick();
    void tbSairClick();

    void FormShow() override;

private:
    TGridCustomizado* m_busca = nullptr;
    double m_total = 0;
    bool m_mostrada = false;
};

const TDeclaracaoTela& DeclaracaoFormDemContas();

} // namespace tavoren
