#pragma once
// The settlement reversal screens: settled titles ('BA' with a settlement date) of the company listed under the
// filters, marked, and their settlements undone.
//   - TFormBaiEstCP (payables) and TFormBaiEstCR (receivables) restore each marked title as it was, each in a
//     transaction of its own with the title locked and still settled: the settlement movement voided (on
//     receivables every live movement of the title), the earlier status back (EstornarBaixaRestaurando);
//   - TFormBaiEst (the direction handed in as "Tipo", "RECEBER" or "PAGAR") hands the marked titles to the title
//     service, which posts a counter-movement dated each row's "Dt. Estorno" and restores them in one transaction.
// Every filter value is bound. Marking, the total of the marked rows and the search by a column title are the
// grid helper's (TGridCustomizado).

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

class TFormEstornoBaixa : public TFormBase {
    Q_OBJECT
public:
    enum class TModo { RestaurarPagar, RestaurarReceber, ContraLancamento };

    TQuery QueryDoc;
    TDataSource DsDoc;
    TConstrutorTela Componentes{this};

    QComboBox* cbTipoData = nullptr;
    QDateEdit *DTPInicio = nullptr, *DTPFim = nullptr;
    QCheckBox* CheckQData = nullptr;
    QLineEdit *EditTCCod = nullptr, *EditDev = nullptr, *EditNF = nullptr, *EditDoc = nullptr, *EditValor = nullptr,
              *Editnn = nullptr, *EditObs = nullptr;
    TDBGrid* DBGridDoc = nullptr;
    QAbstractButton* tbGravar = nullptr;

    // "RECEBER" or "PAGAR".
    QString Direcao() const;
    // Rebuilds the list under the filters.
    void Selecionar();
    // Reverses the marked titles.
    void tbGravarClick();
    void tbSairClick();
    void FormShow() override;

protected:
    TFormEstornoBaixa(TModo Modo, const TDeclaracaoTela& Declaracao, QWidget* parent);

private:
    void estornarRestaurando();
    void estornarContraLancamento();
    void mostrarTotal(double total);

    TModo m_modo;
    TGridCustomizado* m_marcas = nullptr;
};

class TFormBaiEstCP : public TFormEstornoBaixa {
    Q_OBJECT
public:
    explicit TFormBaiEstCP(QWidget* parent = nullptr);
};

class TFormBaiEstCR : public TFormEstornoBaixa {
    Q_OBJECT
public:
    explicit TFormBaiEstCR(QWidget* parent = nullptr);
};

class TFormBaiEst : public TFormEstornoBaixa {
    Q_OBJECT
public:
    explicit TFormBaiEst(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormBaiEstCP();
const TDeclaracaoTela& DeclaracaoFormBaiEstCR();
const TDeclaracaoTela& DeclaracaoFormBaiEst();

} // namespace tavoren
