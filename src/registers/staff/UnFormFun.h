#pragma once
// The employee register (party role `fun`, one row per company the party works for): the party, its place in
// the company (department, section, cash desk, function, cost centre), the contract and, for users holding the
// right, the payroll data; the list of employees, printed in the report viewer. An employee who is the logged-in
// user, or whom purchase orders, invoices, titles or category managers name, cannot be deleted. Opened by the
// dispatcher key "formfun". How a party register is built: docs/registers.md.

#include "framework/crud/UnFormCadastroParceiro.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormFun();

class TFormFun : public TFormCadastroParceiro {
    Q_OBJECT
public:
    explicit TFormFun(QWidget* parent = nullptr);

    TQuery& QueryFun = QueryPapel;
    TDataSource& DsFun = DsPapel;
    // The list of employees ("Relação de Funcionários").
    TQuery QRel;
    TDataSource DsRel{&QRel, false};

    void tbBuscarClick();
    void tbCriarUsuarioClick();
    // "&Selecionar": the list with the page's filters, bound.
    void bbSelecionarClick();
    // "&Imprimir": the list as the report "tv_lista_funcionario".
    void bbImprimirClick();

protected:
    void AoNovoPapel(TDataSet& DataSet) override;
    void AntesGravarPapel(TDataSet& DataSet) override;
    void AoCarregar(int Codigo) override;
    void AoMudarEstado(bool Editando) override;
    QList<TGuardaExclusao> GuardasExclusao(int Codigo) override;
};

} // namespace tavoren
