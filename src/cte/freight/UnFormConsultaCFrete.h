#pragma once
// "Consultar Conhecimento de Frete" (TFormConsultaCFrete, routine "formconsultacfrete"): freight bills of every
// company and kind by period, operation, carrier, sender, CFOP, number, series, sub-series and invoices' value
// (SQLConsultaCFrete, every value bound), with the current bill's invoices and installments; the list exported. The
// screen writes no row. Components in UnFormConsultaCFreteTela.cpp.

#include "ConsultaCFrete.h"

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QTabWidget;

namespace tavoren {

class TFormConsultaCFrete : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConsultaCFrete(QWidget* parent = nullptr);
    ~TFormConsultaCFrete() override;

    TQuery QCFrete, QNotas, QParcelas;
    TDataSource DsCFrete, DsNotas, DsParcelas;
    TConstrutorTela Componentes{this};
    QTabWidget *PageControl1 = nullptr, *PageControl2 = nullptr;

    TFiltroConsultaCFrete Filtro() const;

    void tbSelecionarClick();
    void tbExportarClick();
    void tbSairClick();
    // The current bill's invoices and installments.
    void QCFreteAfterScroll();

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

private:
    QString texto(const char* controle) const;
};

const TDeclaracaoTela& DeclaracaoFormConsultaCFrete();

} // namespace tavoren
