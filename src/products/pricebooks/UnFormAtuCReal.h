#pragma once
// "Atualizar Custo Real" (dispatcher key "formatucreal"): the real cost of the older layout (est.estcre) of every
// product stocked by the logged-in company, typed in the grid's "Custo Real" column and saved in one transaction.
// A saved cost reaches the row of that product in the logged-in company only; rows are neither added nor removed.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

class TFormAtuCReal : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAtuCReal(QWidget* parent = nullptr);

    TUpdateSQL UsPrec;
    TQuery QueryPrec;
    TDataSource DsPrec;
    TConstrutorTela Tela;
    TDBGrid* DBGrid1 = nullptr;

    bool Alterando() const { return m_alterando; }

    void tbSelecionarClick();
    void tbAlterarClick();
    // True when saved (or nothing was pending); a failure is reported and leaves the changes pending.
    bool tbGravarClick();
    void tbSairClick();
    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    void DefinirEstado(bool Alterando);
    TGridCustomizado* m_busca = nullptr;
    bool m_alterando = false;
};

const TDeclaracaoTela& DeclaracaoFormAtuCReal();

} // namespace tavoren
