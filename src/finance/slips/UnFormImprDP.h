#pragma once
// "Imprimir Duplicatas": the receivable installments of invoices - as titles ("Efetivados") or as installments -
// that the filters select, every one marked at first; the operator unmarks what he keeps back and prints one
// duplicata per marked row in the chosen layout (UnImpressaoDuplicata.h). Every filter value is bound. The screen
// writes only the layout of a text print, into the company's configuration (conf.conflayduplicata), once the print
// went through: a cancelled printer choice or a failing print stores nothing.

#include "UnImpressaoDuplicata.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

class TFormImprDP : public TFormBase {
    Q_OBJECT
public:
    explicit TFormImprDP(QWidget* parent = nullptr);

    TQuery QDP;
    TDataSource DsDP;
    TConstrutorTela Componentes{this};

    QLineEdit *EditCar = nullptr, *Editnfnum = nullptr, *EditSerie = nullptr, *Editpar = nullptr, *EditOpnfCod = nullptr;
    QAbstractButton* bbCar = nullptr;
    QComboBox *ComboLay = nullptr, *ComboData = nullptr, *cbEf = nullptr, *CBOrd = nullptr;
    QCheckBox *ChkCob = nullptr, *CheckQData = nullptr, *CBCresc = nullptr;
    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QAbstractButton* btnImprimir = nullptr;
    TDBGrid* DBGridDP = nullptr;

    TFiltrosDuplicata Filtros() const;
    void Selecionar();
    void Imprimir();
    void Sair();

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

private:
    void habilitar();
    TGridCustomizado* m_marcas = nullptr;
};

const TDeclaracaoTela& DeclaracaoFormImprDP();

} // namespace tavoren
