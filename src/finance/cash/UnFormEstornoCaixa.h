#pragma once
// The bulk reversal of cash movements "Estorno de Caixa": the posted movements of the logged-in company whose posting
// day lies in a period (of one desk when one is typed), marked in the list and reversed together. Every marked row
// goes through TServicoEstornoLancamentoMovCaixa inside one transaction owned by the screen - the closed-day test,
// the closed history row, a transfer's other leg - and the reverser and the time are stamped on the movement; a
// refusal of any row (a closed day) reverses none.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

class TFormEstornoCaixa : public TFormBase {
    Q_OBJECT
public:
    explicit TFormEstornoCaixa(QWidget* parent = nullptr);

    TQuery QueryCxmv;
    TDataSource DsCxmv;
    TConstrutorTela Componentes{this};
    QDateEdit *DTPInicio = nullptr, *DTPFim = nullptr;
    QLineEdit* EditCxCod = nullptr;
    TDBGrid* DBGridCxmv = nullptr;
    QAbstractButton* bbGravar = nullptr;

    void bbSelecionarClick();
    void bbGravarClick();
    void bbSairClick();
    void FormShow() override;

private:
    void estornarMarcados();
    TGridCustomizado* m_marcas = nullptr;
};

const TDeclaracaoTela& DeclaracaoFormEstornoCaixa();

} // namespace tavoren
