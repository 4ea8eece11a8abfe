#pragma once
// "Controle do Transporte de Notas Fiscais" (screen key "formctrltranspnf"): every company's sales invoices that are
// not cancelled, by number, series, client, driver, load, value and dates (all bound), marked in a check column and
// given a new driver in one transaction over the marked rows (AlterarMotoristaNotas). None marked says so and
// changes nothing.

#include "logistics/transport/UnServicoTransporte.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

class TFormCtrlTranspNF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCtrlTranspNF(QWidget* parent = nullptr);
    ~TFormCtrlTranspNF() override;

    TQuery QNotas;
    TDataSource DsNotas;
    TConstrutorTela Componentes{this};
    TDBGrid* DBGridNotas = nullptr;
    TGridCustomizado* Marcas = nullptr;
    QLineEdit *EditNumero = nullptr, *EditSerie = nullptr, *EditCliente = nullptr, *EditMotorista = nullptr,
              *EditCarga = nullptr, *EditValor1 = nullptr, *EditValor2 = nullptr, *EditNovoMotorista = nullptr;
    QLabel* LabelE = nullptr;
    QComboBox *ComboValor = nullptr, *ComboData = nullptr, *ComboOrdem = nullptr;
    QDateEdit *DTPInicio = nullptr, *DTPFim = nullptr;
    QCheckBox *CheckQualquerData = nullptr, *CheckCrescente = nullptr;

    TFiltroCtrlTransp Filtro() const;
    void bbSelecionarClick();
    void bbAplicarClick();
    void ComboValorChange();
    void tbSairClick();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
};

const TDeclaracaoTela& DeclaracaoFormCtrlTranspNF();

} // namespace tavoren
