#pragma once
// "Relatório Financeiro": the older financial report filter screen on the report server's base, in two modes set by
// the menu bar ("Tipo": "PAGAR" from "Relatorio de Contas a Pagar", "RECEBER" from "Relatório de Contas a
// Receber"); its account search lists the accounts of the mode's side only. "&Gerar" has no report on the server
// to run: it says so and sends nothing. An open screen is brought to the front in the mode it was opened with.

#include "reports/UnFormBaseJasper.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace tavoren {

class TFormRelFin : public TFormBaseJasper {
    Q_OBJECT
public:
    explicit TFormRelFin(QWidget* parent = nullptr);

    QDateEdit *DTP1Ab = nullptr, *DTP2Ab = nullptr;
    QComboBox *ComboBoxTc = nullptr, *ComboBoxParceiro = nullptr, *ComboFlagVNF = nullptr, *ComboFlagDias = nullptr;
    QLineEdit *Edit5 = nullptr, *Edit7 = nullptr, *EditContaCod = nullptr;
    QLabel *Lblentre = nullptr, *Label16 = nullptr;

    // "PAGAR" or "RECEBER".
    QString Modo() const;
    void FormShow() override;
    // "Entre:" shows the second value; "Entre :" the second count of days.
    void ComboFlagVNFChange();
    void ComboFlagDiasChange();

protected:
    void GerarRelatorio(QString& Parametros) override;
};

const TDeclaracaoTela& DeclaracaoFormRelFin();

} // namespace tavoren
