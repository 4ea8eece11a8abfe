#pragma once
// The company register "Manutenção de Empresas": a company of the group is a party with an `emp` row - its status
// (head office or branch, and a branch's head office), its accountant, its tax profile for the fiscal files and its
// pricing figures. A new company row gets the company's own number sequences (seq_pc, seq_cpr and seq_pv followed
// by its code) in its save's transaction. A company still named by employees, supplier data, its configuration or
// its users cannot be deleted. Opened by the dispatcher key "formemp".

#include "framework/crud/UnFormCadastroParceiro.h"

class QGroupBox;

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormEmp();

class TFormEmp : public TFormCadastroParceiro {
    Q_OBJECT
public:
    explicit TFormEmp(QWidget* parent = nullptr);

    QTabWidget* PageControl2 = nullptr;
    QGroupBox* gbMatriz = nullptr;

    void FormShow() override;
    // The head office is chosen only for a branch.
    void DBRgStatusChange();

protected:
    void AoNovoPapel(TDataSet& Emp) override;
    void AoCarregar(int Codigo) override;
    void AntesGravarPapel(TDataSet& Emp) override;
    void AntesGravar() override;
    void GravarDependentes(bool Inclusao, int Codigo) override;
    void AposGravar() override;
    QList<TGuardaExclusao> GuardasExclusao(int Codigo) override;

private:
    bool m_empresaNova = false; // the save writes a new company row
};

} // namespace tavoren
