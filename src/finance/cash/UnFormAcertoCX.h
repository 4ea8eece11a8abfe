#pragma once
// The cash adjustment "Acerto de Caixa": "&Novo" reads what the desk to settle holds - its open titles per
// collection type, launched by the adjustment date, and its cash balance - every row marked; the clerk unmarks rows
// and may leave a reserve in the drawer on the money row; "&Acertar" hands the marked rows over to the receiving
// desk through AcertarCaixa (finance/services/UnAcertoCaixa.h), which refuses a row changed since "&Novo" by name.
// The notice of a shortage row turned into an employee voucher comes before the adjustment is written.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

class TFormAcertoCX : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAcertoCX(QWidget* parent = nullptr);

    TQuery QueryResumo, QueryDocumentos;
    TDataSource DsResumo, DsDocumentos;
    TConstrutorTela Componentes{this};
    QLineEdit *EditCxCod = nullptr, *EditCxDestino = nullptr;
    QDateEdit *DTPConciliacao = nullptr, *DTPAcerto = nullptr;
    TDBGrid *DBGridResumo = nullptr, *DBGridDocumentos = nullptr;
    QLabel* PanelTotal = nullptr;
    QAbstractButton *bbNovo = nullptr, *bbAcertar = nullptr;

    void bbNovoClick();
    // False when refused or answered No: the screen stays in editing.
    bool Acertar();
    void bbAcertarClick() { Acertar(); }
    void bbSairClick();
    bool Editando() const { return m_editando; }

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void mudarEstado(bool Editando);
    void aoRolarResumo();
    TGridCustomizado* m_marcas = nullptr;
    bool m_editando = false;
};

const TDeclaracaoTela& DeclaracaoFormAcertoCX();

} // namespace tavoren
