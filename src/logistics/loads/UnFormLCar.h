#pragma once
// "Listagem de Carregamentos" (screen key "formlcar"): what goes to whom on a mapped load of the company - the
// clients of its invoices and, for the client chosen, the invoices' items. It only reads. A load never mapped, or
// deleted ("EX", "EF"), is refused by the code check and never listed. See docs/loads.md.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLineEdit;

namespace tavoren {

class TDBGrid;

class TFormLCar : public TFormBase {
    Q_OBJECT
public:
    explicit TFormLCar(QWidget* parent = nullptr);

    TQuery QClientes, QItens;
    TDataSource DsClientes, DsItens;
    TConstrutorTela Componentes{this};
    QLineEdit *EditCarga = nullptr, *EditCargaNumero = nullptr;
    TDBGrid *DBGridClientes = nullptr, *DBGridItens = nullptr;

    // The clients of the load whose code the check accepted (none: both grids empty).
    void MostrarCarga(int Carga);
    int Carga() const { return m_carga; }

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    int m_carga = 0;
};

const TDeclaracaoTela& DeclaracaoFormLCar();

} // namespace tavoren
