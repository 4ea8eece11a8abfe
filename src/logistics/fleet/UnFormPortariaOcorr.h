#pragma once
// The gatehouse registers over a model (docs/registers.md): the kinds of gatehouse service with their value
// (`servicoportaria`, "formservicodeportaria") and the gatehouse occurrences (`portariaocorr`, "formportariaocorr"):
// a trip that is no load, with its vehicle, driver, company and, optionally, a service whose value it copies when
// taken. An occurrence a gatehouse record refers to can be neither changed nor deleted; each save records who and
// when and its action ("INSERCAO", "ALTERACAO"). Its print is the outside report "tv_ocorrencia_portaria_duplo".

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

namespace tavoren {

class ModeloServicoPortaria : public ModeloBase {
public:
    explicit ModeloServicoPortaria(TDataSource* Fonte);
};

class ModeloPortariaOcorr : public ModeloBase {
public:
    explicit ModeloPortariaOcorr(TDataSource* Fonte);
    void AoNovoRegistro(TDataSet& DataSet) override;
    // Who and when on the row saved; the action written after it, in the save's transaction.
    void AntesGravar(TDataSet& DataSet) override;
    void AposGravar(TDataSet& DataSet) override;

private:
    QString m_acao;
};

const TDeclaracaoTela& DeclaracaoFormServicoDePortaria();
const TDeclaracaoTela& DeclaracaoFormPortariaOcorr();

class TFormServicoDePortaria : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormServicoDePortaria(QWidget* parent = nullptr);
};

class TFormPortariaOcorr : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormPortariaOcorr(QWidget* parent = nullptr);

    void tbAlterarClick() override;
    // "&Impr.Ocorr.": the occurrence's report on the desktop viewer.
    void btnImprimirClick();
    // A service taken, by its code or from the list: its value becomes the occurrence's.
    void DBEditServicoChange();

private:
    bool EmUso() const;
    int m_servicoMostrado = 0;
};

} // namespace tavoren
