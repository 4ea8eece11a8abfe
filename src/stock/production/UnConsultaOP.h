#pragma once
// "Consulta Ordem de Produção" (TFormConsultaOP, routine "formconsultaop"): the company's production orders by code,
// creator, raw material, item made, creation day and status (ConsultaOP.h, every typed value bound), and for the
// order under the cursor its items, each item's raw materials, cost items and lots, and the order's observation.
// Read-only. See docs/production.md.

#include "ConsultaOP.h"

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QListWidget;
class QPlainTextEdit;
class QTabWidget;

namespace tavoren {

class TFormConsultaOP : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConsultaOP(QWidget* parent = nullptr);
    ~TFormConsultaOP() override;

    TQuery QOP, QOPI, QOPIMP, QOPIICP, QOPILote;
    TDataSource DsOP, DsOPI, DsOPIMP, DsOPIICP, DsOPILote;
    TConstrutorTela Componentes{this};
    QTabWidget *PageControl1 = nullptr, *PageControl2 = nullptr;
    QListWidget* clbStatus = nullptr;
    QPlainTextEdit* MemoObs = nullptr;

    // The filters as the screen holds them.
    TFiltroConsultaOP Filtro() const;
    // The codes of the checked statuses ("AA - Aberta" gives "AA").
    QStringList MontarFiltroStatus() const;

    void ToolButton3Click(); // "&Selecionar"
    void tbSairClick();
    void QOPAfterScroll();
    void QOPIAfterScroll();

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

private:
    QString texto(const char* controle) const;
    bool marcado(const char* controle) const;
};

const TDeclaracaoTela& DeclaracaoFormConsultaOP();

} // namespace tavoren
