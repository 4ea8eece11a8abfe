#pragma once
// "Baixa de Vales": the logged-in company's open vouchers under the filters; the clerk marks the ones paid back
// (with their payment date) and settles them into a desk on an account through the title service (TDMDoc: the check
// with its questions, then the settlement under its locks). One row per title: the cost centre settled with it is
// the debtor's employee row of the title's own company. Every filter value is bound. See docs/vouchers.md.

#include "framework/data/DataSet.h"
#include "framework/data/Decimal.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

class TFormBaiVale : public TFormBase {
    Q_OBJECT
public:
    explicit TFormBaiVale(QWidget* parent = nullptr);

    TQuery QueryDoc;
    TDataSource DsDoc;
    TConstrutorTela Componentes{this};

    QLineEdit *EditTCCod = nullptr, *EditDev = nullptr, *EditValorAb = nullptr, *EditCxCod = nullptr,
              *Editconta = nullptr;
    QDateEdit *DTPVenc1 = nullptr, *DTPVenc2 = nullptr;
    QCheckBox* CheckQData = nullptr;
    QComboBox* ComboData = nullptr; // 0 "Dt. Lançamento", 1 "Dt. Vencimento"
    TDBGrid* DBGrid1 = nullptr;

    // "&Selecionar".
    void ToolButton3Click() { SelecionarVales(); }
    void SelecionarVales();
    // "&Gravar": the marked vouchers settled; the list selected again.
    void tbGravarClick();
    void tbSairClick();
    // Double click: the current voucher marked (paid today) or unmarked.
    void DBGrid1DblClick();
    // The mark column's title: every voucher with an account marked, or all unmarked.
    void MarcarTodos();
    // F9: one value for the focused column in every marked row.
    void AtribuirMesmoValor();

    int Quantidade() const { return m_quantidade; }
    TDecimal ValorTotal() const { return m_total; }
    TDecimal ValorPago() const { return m_pago; }

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void AjustarGrade();
    void totalizar();

    TGridCustomizado* m_busca = nullptr; // the search by a column's title
    int m_quantidade = 0;
    TDecimal m_total, m_pago;
};

const TDeclaracaoTela& DeclaracaoFormBaiVale();

} // namespace tavoren
