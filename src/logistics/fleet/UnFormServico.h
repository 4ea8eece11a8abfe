#pragma once
// The fleet's services over a model (docs/registers.md): the service types (`tipo_servico`, "formtiposervico") and
// the services launched on the vehicles (`servico`, "formservico"), keyed by code and company. A company holds one
// launched ("LA") service a type until it is carried out: a second is refused, and two workstations launching one
// at once meet the table's unique key. "Copiar" opens a new, unsaved service from the one shown (key 0, launched
// now at the server's time); only "Gravar" writes it.

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloTipoServico : public ModeloBase {
public:
    explicit ModeloTipoServico(TDataSource* Fonte);
};

class ModeloServico : public ModeloBase {
public:
    explicit ModeloServico(TDataSource* Fonte);
    void AoNovoRegistro(TDataSet& DataSet) override;
    // The one-launched-service rule, then who launched it.
    void AntesGravar(TDataSet& DataSet) override;
    // The launched service's defaults: the company's, "LA", the server's date and time.
    static void Lancar(TDataSet& DataSet);
};

const TDeclaracaoTela& DeclaracaoFormTipoServico();
const TDeclaracaoTela& DeclaracaoFormServico();

class TFormTipoServico : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormTipoServico(QWidget* parent = nullptr);
};

class TFormServico : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormServico(QWidget* parent = nullptr);
    void tbCopiarClick() override;
};

} // namespace tavoren
