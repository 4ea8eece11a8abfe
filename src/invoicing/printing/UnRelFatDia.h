#pragma once
// "Imprimir Relatório de Faturamento Diário": the loads invoiced in a period (an 'FT' history row in it, not
// excluded, not yet closed - 'AT' with the gatehouse in use, 'EF' otherwise) printed as the daily invoicing report,
// the delivery manifest's text layout the company chose (printing/manifests/UnRomaneioTexto.h). See docs/printing.md.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDate>
#include <QList>

class QDateEdit;
class QToolButton;

namespace tavoren {

// The loads of the logged-in company invoiced between the dates (both included) and not closed, by code.
QList<int> CargasFaturadasPeriodo(const QDate& Inicio, const QDate& Fim);

class TFormRelFatDia : public TFormBase {
    Q_OBJECT
public:
    explicit TFormRelFatDia(QWidget* parent = nullptr);
    ~TFormRelFatDia() override;

    TConstrutorTela Componentes{this};
    QDateEdit *Dinicio = nullptr, *Dfim = nullptr;
    QToolButton *tbImprimir = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;

    void FormShow() override;
    void tbImprimirClick();
    void tbSairClick();
};

const TDeclaracaoTela& DeclaracaoFormRelFatDia();

} // namespace tavoren
