#pragma once
// The vehicles register "Manutenção de Veículos" over a model (docs/registers.md): table `vei` (code from seq_vei),
// description, plate and its state, driver, capacities, carrier registration, fleet category and type, company,
// documents, fuel. The plate is stored with letters and digits only and is unique in its state (the same plate may
// run in two states). A query page lists the vehicles by driver, fleet category, plate state, plate and company, each
// filter bound. Opened by the dispatcher key "formvei".

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

class QLineEdit;

namespace tavoren {

class TDBGrid;

class ModeloVeiculo : public ModeloBase {
public:
    explicit ModeloVeiculo(TDataSource* Fonte);
    // The plate as typed must have at least 7 characters ("Placa inválida "); then the required fields, then the
    // plate reduced to its letters and digits and refused when another vehicle holds it in the same state ("A placa
    // informada já está sendo utilizada no veículo: " and that vehicle).
    bool Validar() override;
};

const TDeclaracaoTela& DeclaracaoFormVeiculos();
const TDeclaracaoTela& DeclaracaoConsultaVeiculos();

class TFormVeiculos : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormVeiculos(QWidget* parent = nullptr);

    TQuery QueryConsulta;
    TDataSource DsConsulta;
    TConstrutorTela ComponentesConsulta{this};
    QLineEdit *EditMot = nullptr, *EditCateg = nullptr, *EditUF = nullptr, *EditPlaca = nullptr, *EditEmp = nullptr;
    TDBGrid* DBGridConsulta = nullptr;

    void bbSelecionarClick();
};

} // namespace tavoren
