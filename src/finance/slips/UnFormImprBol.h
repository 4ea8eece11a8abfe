#pragma once
// "Imprimir Boletos" (key "formimprbol"): the installments (or, "Efetivada" "Sim", the titles) paid by bank slip
// that the filters select, every one marked at first; the operator unmarks what he keeps back and prints the marked
// ones on the banks' pre-printed forms, one printer pass per bank layout of the selection (UnImpressaoBoleto.h), or
// lists the selection through the report project "ListBol.RAV". Every filter value is bound. The screen reads only:
// printing marks nothing in the database. An error while printing closes the channel and gives the load field back.

#include "UnImpressaoBoleto.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

class TFormImprBol : public TFormBase {
    Q_OBJECT
public:
    explicit TFormImprBol(QWidget* parent = nullptr);

    TQuery QBol, QTC;
    TDataSource DsBol;
    TConstrutorTela Componentes{this};

    QLineEdit *EditCar = nullptr, *EditNf = nullptr, *EditTCCod = nullptr, *EditCli = nullptr, *EditValor = nullptr;
    QAbstractButton* bbCar = nullptr;
    QGroupBox* RGEfet = nullptr;
    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QCheckBox* CheckQData = nullptr;
    QComboBox* CBDataAb = nullptr;
    QAbstractButton *btnImprimir = nullptr, *btnListagem = nullptr;
    TDBGrid* DBGridBol = nullptr;

    // The filters as typed.
    TFiltrosBoleto Filtros() const;
    void Selecionar();
    void Imprimir();
    void Listagem();
    void Sair();

    void FormClose(TCloseAction& Action) override;

private:
    void habilitar();
    TGridCustomizado* m_marcas = nullptr;
};

const TDeclaracaoTela& DeclaracaoFormImprBol();

} // namespace tavoren
