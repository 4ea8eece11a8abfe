#pragma once
// "Restrição de Produtos" (quantity restrictions): the company's list edited on the screen after "Alterar" and
// written whole by "Gravar" (GravarRestricoesVenda, UnRestricoesVenda.h). Components in UnFormRestrVendaTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLineEdit;
class QToolButton;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormRestrVenda();

class TFormRestrVenda : public TFormBase {
    Q_OBJECT
public:
    explicit TFormRestrVenda(QWidget* parent = nullptr);
    ~TFormRestrVenda() override;

    TQuery QRestr;
    TDataSource DsRestr;
    TConstrutorTela Componentes{this};
    TDBGrid* DBGrid1 = nullptr;
    QLineEdit *EditProcod = nullptr, *EditUvecod = nullptr, *EditProdes = nullptr, *EditUvedes = nullptr,
              *EditUn = nullptr, *EditMult = nullptr, *EditQtde = nullptr, *EditDias = nullptr;
    QToolButton *tbAlterar = nullptr, *tbGravar = nullptr, *tbSair = nullptr;

    bool Alterando() const { return m_alterando; }
    void Carregar();
    void tbAlterarClick();
    bool tbGravarClick();
    void EditProcodExit();
    // Enter in "Dias": the entry into the list (changing the row of the same product and packaging).
    bool IncluiRestr();
    void DBGrid1DblClick();

    void FormShow() override;

private:
    void modo(bool Alterando);
    void limparEntrada();
    bool m_alterando = false;
};

} // namespace tavoren
