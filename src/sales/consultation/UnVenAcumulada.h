#pragma once
// "Consultar Nota Fiscal" (venda acumulada): the daily sales summary of a period, one row per day in date order, of
// the statement of VenAcumulada.h (every typed value bound). Read-only. The direction "E" it is created with gives
// the caption " - Entrada" and the partner lookup its suppliers; "S" its clients. See docs/order-consultations.md.

#include "VenAcumulada.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

namespace tavoren {

class TFormVenAcumulada : public TFormBase {
    Q_OBJECT
public:
    explicit TFormVenAcumulada(QWidget* parent = nullptr);
    ~TFormVenAcumulada() override;

    TQuery QueryPai;
    TDataSource DsPai;
    TConstrutorTela Componentes{this};
    QString TipoMovimento = QStringLiteral("E");

    TFiltroVenAcumulada Filtro() const;

    void ToolButton3Click(); // "&Selecionar"
    void tbSairClick();

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

private:
    QString texto(const char* controle) const;
    int indice(const char* controle) const;
};

const TDeclaracaoTela& DeclaracaoFormVenAcumulada();

} // namespace tavoren
