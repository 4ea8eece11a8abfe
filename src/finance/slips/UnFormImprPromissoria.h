#pragma once
// "Imprimir Promissórias": receivable installments not yet turned into titles and open receivable titles, of any
// company, that the filters select, none marked at first; the operator marks them and prints one promissory note
// per marked row (UnImpressaoPromissoria.h), or exports the selection to a file. Every filter value is bound. The
// screen reads only.

#include "UnImpressaoPromissoria.h"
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

class TFormImprPromissoria : public TFormBase {
    Q_OBJECT
public:
    explicit TFormImprPromissoria(QWidget* parent = nullptr);

    TQuery QDoc;
    TDataSource DsDoc;
    TConstrutorTela Componentes{this};

    QComboBox *ComboLay = nullptr, *CBSit = nullptr, *ComboData = nullptr, *ComboBoxOrdem = nullptr;
    QLineEdit *Editnfnum = nullptr, *Editpar = nullptr, *EditTcCod = nullptr, *EditCar = nullptr;
    QAbstractButton* bbCar = nullptr;
    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QCheckBox* CheckQData = nullptr;
    QAbstractButton *btnImprimir = nullptr, *btnExportar = nullptr;
    TDBGrid* DBGridDoc = nullptr;

    TFiltrosPromissoria Filtros() const;
    void Selecionar();
    void Imprimir();
    void Exportar();
    void Sair();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    void habilitar();
    TGridCustomizado* m_marcas = nullptr;
};

const TDeclaracaoTela& DeclaracaoFormImprPromissoria();

} // namespace tavoren
